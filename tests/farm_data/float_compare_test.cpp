#include "farm/data/float_compare.h"

#include <gtest/gtest.h>

namespace tarvo::farm {
namespace {

TEST(FloatCompare, SameValueToleranceGrowsWithTheOperands) {
  struct Case {
    double a, b;
    int expected;
  } cases[] = {
      {1.0, 1.0 + 1e-13, 0}, {0, 1e-12, 0},         {0, 2e-12, -1}, {2e-12, 0, 1},
      {1e6, 1e6 + 5e-7, 0},  {1e6, 1e6 + 2e-6, -1}, {-5, -5, 0},    {-1e6 - 2e-6, -1e6, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareFloat(c.a, c.b), c.expected) << c.a << " vs " << c.b;

  EXPECT_TRUE(FloatGreaterOrEqual(5, 5 + 1e-13));
  EXPECT_FALSE(FloatGreaterOrEqual(5, 5 + 1e-9));
  EXPECT_TRUE(FloatLessOrEqual(5 + 1e-13, 5));
  EXPECT_FALSE(FloatLessOrEqual(5 + 1e-9, 5));
  EXPECT_TRUE(SameValue(1.0, 1.0 + 1e-13));
  EXPECT_TRUE(SameValue(0.01, 0.01005, 1e-4));
  EXPECT_FALSE(SameValue(0.01, 0.0102, 1e-4));
}

TEST(FloatCompare, ZeroAndSignTestsUseTheFixedTolerance) {
  struct Case {
    double x;
    bool nonZero, positive, negative, zeroOrNegative, zero;
  } cases[] = {
      {1e-12, false, false, false, true, true},   {1.1e-12, true, true, false, false, false},
      {2e-12, true, true, false, false, false},   {-1e-12, false, false, false, true, true},
      {-1.1e-12, true, false, true, true, false}, {-3, true, false, true, true, false},
      {0, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(IsNonZero(c.x), c.nonZero);
    EXPECT_EQ(IsPositive(c.x), c.positive);
    EXPECT_EQ(IsNegative(c.x), c.negative);
    EXPECT_EQ(IsZeroOrNegative(c.x), c.zeroOrNegative);
    EXPECT_EQ(IsZero(c.x), c.zero);
  }
  EXPECT_TRUE(IsZero(0.5e-6, 1e-6));
}

TEST(FloatCompare, RoundingSendsHalvesToTheEvenNeighbour) {
  struct IntCase {
    double x;
    int32_t expected;
  } ints[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {-3.5, -4}, {0.5, 0}, {1.5000001, 2}};
  for (const IntCase& c : ints) EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;

  struct DigitCase {
    double x;
    int8_t digits;
    double expected;
  } digits[] = {
      {0.125, -2, 0.12}, {0.375, -2, 0.38},   {25, 1, 20},          {35, 1, 40},     {7.25, 0, 7},
      {12.25, -1, 12.2}, {-0.125, -2, -0.12}, {123.456, -1, 123.5}, {1234, 2, 1200}, {0.25, -1, 0.2},
  };
  for (const DigitCase& c : digits) {
    EXPECT_EQ(RoundToDigits(c.x, c.digits), c.expected) << c.x << " to " << int(c.digits);
    EXPECT_EQ(RoundTo(c.x, c.digits), c.expected);
  }
  EXPECT_EQ(RoundTo(84.5), 84.0);
}

TEST(FloatCompare, TruncationCutsTheFifteenDigitRendering) {
  struct Case {
    int8_t digits;
    double x, expected;
  } cases[] = {
      {6, 0.0001, 0},         {6, 1.2345679, 1.234567}, {6, -1.2345679, -1.234567}, {6, 42, 42},
      {0, 3.99, 3},           {6, 0.00010001, 0.0001},  {2, 0.1 + 0.2, 0.3},        {-1, 7.9, 7},
      {6, 0.0001 + 1e-17, 0}, {3, 1.0005, 1.0},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncateToDecimals(c.digits, c.x), c.expected) << c.x;
}

TEST(FloatCompare, NextMonthWrapsAfterDecember) {
  struct Case {
    int32_t month, next;
  } cases[] = {{12, 1}, {11, 12}, {0, 1}, {1, 2}};
  for (const Case& c : cases) {
    int32_t m = c.month;
    NextMonth(m);
    EXPECT_EQ(m, c.next) << c.month;
  }
}

}  // namespace
}  // namespace tarvo::farm
