/*
 * Pins down the text that numbers turn into and the numbers that text turns into, each as a table
 * of literal cases. Pictures and the general form cover the way out. On the way in, the Try
 * functions answer with a bool and fill an output argument, while StrToInt and StrToFloat raise
 * EError with the offending text in the message.
 */
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/error.h"

namespace tarvo::platform {
namespace {

// 1.005 is stored slightly below the half, yet gives 1.01: the value is first taken to 15
// significant digits, 1.00500000000000, and only then rounded to the picture's decimals. A result
// that rounds to zero loses its minus sign, so -0.04 under 0.0 is 0.0.
TEST(NumberFormat, PicturesRoundHalvesAwayFromZero) {
  struct Case {
    const char* picture;
    double value;
    const char* expected;
  } cases[] = {
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0", 3.5, "4"},
      {"0", 0.4999, "0"},
      {"0", -0.4, "0"},
      {"0", 0, "0"},
      {"0", 1234567, "1234567"},
      {"0.0", 0.05, "0.1"},
      {"0.0", -0.05, "-0.1"},
      {"0.0", 12, "12.0"},
      {"0.0", -0.04, "0.0"},
      {"0.00", 0.125, "0.13"},
      {"0.00", 2.675, "2.68"},
      {"0.00", 1.005, "1.01"},
      {"0.00", 9.995, "10.00"},
      {"0.000", 0.0005, "0.001"},
      {"0.0000", 1.23456, "1.2346"},
      {"#0", 0.3, "0"},
      {"#0", 99.5, "100"},
      {"##0", 7, "7"},
      {"#0.0", 0.25, "0.3"},
      {"##0.0", 1000.04, "1000.0"},
      {"0.#", 12, "12"},
      {"0.#", 12.25, "12.3"},
      {"0.#", 12.04, "12"},
      {"0.#", 0.96, "1"},
      {"#.#", 0.5, ".5"},
      {"#.#", 0, ""},
      {"#,##0", 1234567.5, "1,234,568"},
      {"#,##0", 999, "999"},
      {"0 kg", 4.5, "5 kg"},
      {"0", 1e20, "100000000000000000000"},
      {"0.00", 1e-20, "0.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(c.picture, c.value), c.expected) << c.picture << " " << c.value;
  EXPECT_EQ(FormatFloat("0", std::numeric_limits<double>::infinity()), "INF");
}

TEST(NumberFormat, GeneralFormHasFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {42, "42"},
      {-1.2345679, "-1.2345679"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {-2.5e-7, "-2.5E-7"},
      {1.5e20, "1.5E20"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStrGeneral(c.value), c.expected) << c.value;
}

// Hexadecimal text is taken as a 32-bit pattern, so $FFFFFFFF is -1, but decimal 2147483648 is one
// past the largest int32_t and is refused.
TEST(NumberFormat, ConversionsReportBadText) {
  struct IntCase {
    const char* text;
    bool ok;
    int32_t value;
  } ints[] = {
      {"12", true, 12},   {" -7", true, -7},   {"+5", true, 5},         {"$1F", true, 31},
      {"0x10", true, 16}, {"-$10", true, -16}, {"$FFFFFFFF", true, -1}, {"2147483648", false, 0},
      {"12a", false, 0},  {"", false, 0},      {"1.0", false, 0},       {"$", false, 0},
      {"--1", false, 0},  {"1 2", false, 0},
  };
  for (const IntCase& c : ints) {
    int32_t v = 0;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
    // The value counts only after success; nothing is expected of v when the conversion fails.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  struct FloatCase {
    const char* text;
    bool ok;
    double value;
  } floats[] = {
      {"1.5", true, 1.5}, {"-.5", true, -0.5}, {"3.", true, 3},     {"+2e3", true, 2000},
      {" 7 ", true, 7},   {"1e", false, 0},    {".", false, 0},     {"abc", false, 0},
      {"1,5", false, 0},  {"inf", false, 0},   {"1e999", false, 0},
  };
  for (const FloatCase& c : floats) {
    double v = 0;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  bool b = false;
  EXPECT_TRUE(TryStrToBool("tRuE", b));
  EXPECT_TRUE(b);
  // b is still true from the line before, so the false that follows proves that "0" was written to
  // it.
  EXPECT_TRUE(TryStrToBool("0", b));
  EXPECT_FALSE(b);
  EXPECT_FALSE(TryStrToBool("yes", b));

  EXPECT_EQ(StrToInt(" 12"), 12);
  EXPECT_EQ(StrToFloat("2.5"), 2.5);
  struct Raise {
    std::function<void()> call;
    const char* message;
  } raises[] = {
      {[] { StrToInt("1.5"); }, "'1.5' is not a valid integer value"},
      {[] { StrToFloat("x1"); }, "'x1' is not a valid floating point value"},
  };
  for (const Raise& r : raises) {
    try {
      r.call();
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << r.message;
    } catch (const EError& e) {
      EXPECT_STREQ(e.what(), r.message);
    }
  }
}

}  // namespace
}  // namespace tarvo::platform
