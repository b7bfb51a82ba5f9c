/*
 * Checks tolerant comparison, rounding with halves to even, truncation to decimals and the step to
 * the next month, mostly from tables of inputs and expected results. Rounding is tested a second
 * time against a long double routine kept here as the reference. Outcome runs either routine
 * between clearing and reading the floating-point flags, so both the result bits and the flags can
 * be compared.
 */
#include "farm/data/float_compare.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace tarvo::farm {
namespace {

// Near 1e6 a gap of 5e-7 still counts as equal and 2e-6 does not, while near 0 a gap of 2e-12
// already separates the values.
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
  // The third argument replaces the default tolerance: the gap of 0.00005 lies within 1e-4, the
  // gap of 0.0002 does not.
  EXPECT_TRUE(SameValue(0.01, 0.01005, 1e-4));
  EXPECT_FALSE(SameValue(0.01, 0.0102, 1e-4));
}

// The limit itself belongs to zero: 1e-12 is neither non-zero nor positive, while 1.1e-12 is both.
// A tiny positive value therefore also passes as zero or negative.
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

  // digits is a power of ten: -2 rounds to hundredths and 2 to hundreds. 25 with 1 becomes 2.5,
  // then 2, then 20, while 35 becomes 3.5, then 4, then 40.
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
  // Without a second argument the rounding is to whole numbers, and 84.5 goes to the even 84.
  EXPECT_EQ(RoundTo(84.5), 84.0);
}

// The rounding done entirely in extended precision, as it was before the whole-number shortcuts.
[[gnu::noinline]] double ExtendedRoundToDigits(double x, int8_t digits) {
  double factor = 1.0;
  // Builds the scale by magnitude alone; the sign of digits later picks multiplying or dividing.
  // For -2 the factor is 100, so 0.125 becomes 12.5, rounds to 12 and returns as 0.12.
  for (int k = 0; k < std::abs(static_cast<int>(digits)); ++k) factor *= 10.0;
  const long double f = factor;
  // llrint follows the current rounding mode, by default to nearest with halves to even. Passing
  // through an integer also drops the sign of a zero result.
  if (digits < 0) return static_cast<double>(static_cast<long double>(std::llrint(x * f)) / f);
  return static_cast<double>(static_cast<long double>(std::llrint(x / f)) * f);
}

// Bits are kept instead of a double because == treats -0.0 and 0.0 as equal and a NaN as unequal
// to itself.
struct RoundingOutcome {
  uint64_t bits;
  int flags;
};

template <class Round>
RoundingOutcome Outcome(Round round, double x, int8_t digits) {
  // volatile keeps the compiler from working out the result beforehand or moving the calculation
  // away from the flag calls around it.
  volatile double in = x;
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile double out = round(in, digits);
  // Read before any other arithmetic can raise flags of its own.
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  return {std::bit_cast<uint64_t>(static_cast<double>(out)), flags};
}

TEST(FloatCompare, RoundingMatchesTheExtendedRoutineBitForBitWithTheSameFlags) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,     -0.0,    0.5,      -0.5,     1.5,     2.5,      -2.5,  0.49999999999999994,
                                4503599627370495.5, 4503599627370496.0, 9007199254740993.0, 9.2233720368547748e18,
                                -9.2233720368547758e18, 9.2233720368547758e18, 1e19, -1e19, 1e300, -1e300, inf, -inf,
                                std::numeric_limits<double>::quiet_NaN(), 5e-324, -5e-324, 2.2250738585072014e-308,
                                1099511627775.0, 1099511627776.0, -1099511627775.0, 123456789012.0, 0.05, 0.15, 12.25};
  // The fixed seed repeats the same values on each run, so a mismatch can be reproduced.
  std::mt19937_64 rng(20261231);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  // Scaling by up to 2^70 goes past the 64-bit integer range, so conversions that overflow are
  // covered too.
  std::uniform_int_distribution<int> exponent(-20, 70);
  for (int i = 0; i < 4000; ++i) {
    const double scaled = std::ldexp(unit(rng), exponent(rng));
    values.push_back(scaled);
    values.push_back(std::nearbyint(scaled));              // whole
    values.push_back(std::nearbyint(scaled * 10) / 10.0);  // tenths, near the ties of -1
    values.push_back(std::floor(scaled) + 0.5);            // ties of 0
    const double tenthsTie = (std::floor(scaled * 10) + 0.5) / 10.0;  // near the ties of -1
    // The doubles on either side of a tie must round apart, which is where a shortcut would first
    // differ from the reference.
    values.push_back(std::nextafter(tenthsTie, -inf));
    values.push_back(std::nextafter(tenthsTie, inf));
  }
  for (double x : {0.05, 0.15, 0.25, 0.35, -0.25, 1e-310, 562949953421311.9, 562949953421312.0, 281474976710655.75})
    for (double y : {x, std::nextafter(x, -inf), std::nextafter(x, inf)}) values.push_back(y);
  for (double x : values)
    for (int d = -7; d <= 3; ++d) {
      const int8_t digits = static_cast<int8_t>(d);
      const RoundingOutcome expected = Outcome(ExtendedRoundToDigits, x, digits);
      const RoundingOutcome fast = Outcome(RoundToDigits, x, digits);
      // Asserted, so the first mismatch ends the test; six values from each of 4000 rounds, times
      // 11 digit settings, could otherwise flood the log.
      ASSERT_EQ(fast.bits, expected.bits) << x << " to " << d;
      ASSERT_EQ(fast.flags, expected.flags) << x << " to " << d;
      ASSERT_EQ(std::bit_cast<uint64_t>(RoundTo(x, digits)), expected.bits) << x << " to " << d;
    }
  // Out of range and NaN give the indefinite integer and raise FE_INVALID, as before.
  EXPECT_NE(Outcome(RoundToDigits, 1e19, 0).flags & FE_INVALID, 0);
  EXPECT_NE(Outcome(RoundToDigits, std::numeric_limits<double>::quiet_NaN(), 0).flags & FE_INVALID, 0);
  // 1e19 does not fit a 64-bit integer, and the expected result is the lowest such integer, -2^63,
  // as a double.
  EXPECT_EQ(RoundTo(1e19), -9.2233720368547758e18);
  // Zero bits mean +0.0: the minus sign must be gone for -0.0 and also for -0.4, which rounds to
  // zero.
  EXPECT_EQ(std::bit_cast<uint64_t>(RoundTo(-0.0)), 0u);
  EXPECT_EQ(std::bit_cast<uint64_t>(RoundTo(-0.0, -2)), 0u);
  EXPECT_EQ(std::bit_cast<uint64_t>(RoundTo(-0.4)), 0u);
}

// Cutting goes toward zero, so -1.2345679 gives -1.234567. The sum 0.1 + 0.2 lies slightly above
// 0.3 but is 0.3 in fifteen digits, and a digit count of -1 cuts 7.9 to 7.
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
    // NextMonth changes its argument in place, so it gets a copy of the constant case. 12 wraps to
    // 1, and 0 also steps to 1.
    int32_t m = c.month;
    NextMonth(m);
    EXPECT_EQ(m, c.next) << c.month;
  }
}

}  // namespace
}  // namespace tarvo::farm
