// The number pictures take the value to 15 significant digits exactly as printf's "%.14e" rounds
// it, then round to the picture's decimals with halves away from zero. An oracle built on printf
// and plain string work checks the formatter over many random values and the awkward ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/number_format.h"

namespace tarvo::platform {
namespace {

// The 15 digits and the exponent of |value| as printf gives them.
void PrintfDigits(double value, std::string& digits, int& exponent) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  digits.clear();
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  exponent = std::atoi(p + 1);
  if (digits.find_first_not_of('0') == std::string::npos) exponent = 0;
}

// A picture of `whole` zeros, then `decimals` zeros or '#' after a point, grouped or not.
std::string OracleFormat(double value, int minWhole, int decimals, int required, bool grouped) {
  std::string digits;
  int exponent = 0;
  PrintfDigits(value, digits, exponent);
  const int keep = exponent + 1 + decimals;
  std::string kept;
  if (keep > 0) kept = digits.substr(0, static_cast<size_t>(std::min(keep, 15))) + std::string(std::max(0, keep - 15), '0');
  if (keep >= 0 && keep < 15 && digits[static_cast<size_t>(keep)] >= '5') {
    int k = static_cast<int>(kept.size()) - 1;
    for (; k >= 0 && kept[static_cast<size_t>(k)] == '9'; --k) kept[static_cast<size_t>(k)] = '0';
    if (k >= 0)
      ++kept[static_cast<size_t>(k)];
    else
      kept.insert(kept.begin(), '1');
  }
  if (static_cast<int>(kept.size()) < decimals + 1) kept.insert(0, static_cast<size_t>(decimals + 1) - kept.size(), '0');
  std::string whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  std::string fraction = kept.substr(kept.size() - static_cast<size_t>(decimals));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  while (static_cast<int>(fraction.size()) > required && fraction.back() == '0') fraction.pop_back();
  const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  if (static_cast<int>(whole.size()) < minWhole) whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
  if (grouped)
    for (int k = static_cast<int>(whole.size()) - 3; k > 0; k -= 3) whole.insert(static_cast<size_t>(k), 1, ',');
  std::string out = value < 0 && !isZero ? "-" : "";
  out += whole;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

struct Picture {
  const char* text;
  int minWhole, decimals, required;
  bool grouped;
};
constexpr Picture kPictures[] = {
    {"0", 1, 0, 0, false},         {"0.0", 1, 1, 1, false},       {"0.00", 1, 2, 2, false},
    {"0.000", 1, 3, 3, false},     {"###0.00", 1, 2, 2, false},   {"0.0000", 1, 4, 4, false},
    {"#0", 1, 0, 0, false},        {"##0.0", 1, 1, 1, false},     {"0.#", 1, 1, 0, false},
    {"#,##0", 1, 0, 0, true},      {"#.##", 0, 2, 0, false},      {"0.000000", 1, 6, 6, false},
    {"0.##############", 1, 14, 0, false},
    // Around the most decimals that the integer rounding takes, and past it.
    {"0.000000000000000000", 1, 18, 18, false}, {"0.0000000000000000000", 1, 19, 19, false},
    {"0.00000000000000000000", 1, 20, 20, false}, {"#,##0.00", 1, 2, 2, true}, {"000.0###", 3, 4, 1, false},
    // Pictures with many whole zeros, on the stack and past its room.
    {"000000000000000000000000000000.0", 30, 1, 1, false},
    {"000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", 90, 0, 0, false},
};

void ExpectLikeTheOracle(double value) {
  for (const Picture& p : kPictures)
    ASSERT_EQ(FormatFloat(p.text, value), OracleFormat(value, p.minWhole, p.decimals, p.required, p.grouped))
        << p.text << " of " << std::hexfloat << value;
}

TEST(NumberPictureDigits, RandomValuesOfEveryMagnitudeMatchPrintf) {
  std::mt19937_64 random(1231);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 18);
  for (int k = 0; k < 20000; ++k) {
    const double v = mantissa(random) * std::pow(10.0, exponent(random)) * (k % 2 ? -1 : 1);
    ExpectLikeTheOracle(v);
  }
  // Any bit pattern that is a finite double.
  std::uniform_int_distribution<uint64_t> bits;
  for (int k = 0; k < 5000; ++k) {
    const uint64_t b = bits(random);
    double v = 0;
    std::memcpy(&v, &b, sizeof v);
    if (std::isfinite(v)) ExpectLikeTheOracle(v);
  }
}

TEST(NumberPictureDigits, TiesBoundariesAndTinyValuesMatchPrintf) {
  const double values[] = {
      0.0, -0.0, 0.5, 1.5, 2.5, 0.125, 0.045, 1.005, 2.675, 0.15, 0.25, 0.35,
      12345678901234.5,      // a tie in the 16th digit: printf rounds it to even
      12345678901235.5,      //
      999999999999999.5,     // carries into a 16th digit
      99999999999999.95, 9.999999999999995, 1e15, 1e15 - 1, 999999999999999.0, 1e14, 1e-8, 1e-8 * (1 + 1e-15),
      9.99999999999999e-9, 1e-9, 1e-5, 0.1, 0.2, 0.3, 1.0 / 3.0, 2.0 / 3.0, 100.0, 1000.0, 1e22, 1e23,
      std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
      std::numeric_limits<double>::max(), std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0),
      std::nextafter(10.0, 0.0), std::nextafter(0.001, 0.0), 4503599627370496.5, 4503599627370497.0,
  };
  for (double v : values) {
    ExpectLikeTheOracle(v);
    ExpectLikeTheOracle(-v);
  }
  // Every power of ten in range, and its neighbours on both sides.
  for (int e = -20; e <= 22; ++e) {
    const double p = std::pow(10.0, e);
    for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)}) ExpectLikeTheOracle(v);
  }
}

TEST(NumberPictureDigits, HalvesAtThePicturesDecimalsAndTheirNeighboursMatchPrintf) {
  // k/2 x 10^-d lands on a half of the last decimal of a picture with d decimals; most are not
  // exact in binary, so the 15-digit rounding decides, and the neighbours test the digit below.
  std::mt19937_64 random(77);
  std::uniform_int_distribution<int64_t> whole(0, 2'000'000'000);
  for (int d = 0; d <= 6; ++d) {
    for (int k = 0; k < 1000; ++k) {
      const double v = (static_cast<double>(whole(random)) * 2 + 1) / 2 / std::pow(10.0, d) / (k % 3 == 0 ? 1e6 : 1);
      for (double x : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) {
        ExpectLikeTheOracle(x);
        ExpectLikeTheOracle(-x);
      }
    }
  }
}

TEST(NumberPictureDigits, WholeNumbersAndTheEdgesOfTheIntegerRoundingMatchPrintf) {
  std::mt19937_64 random(5);
  std::uniform_int_distribution<int64_t> wide(0, int64_t{1} << 53);
  for (int k = 0; k < 5000; ++k) ExpectLikeTheOracle(static_cast<double>(wide(random)));
  // 15 digits times 10^decimals: up to 19 digits stay in 64 bits, a 20th does not.
  for (double v : {99999999999999.99, 999999999999999.9, 123456789012345.6, 98765432109876.54,
                   9999999999999.999, 1e-8, 1.5e-8, 9.5e-9, 4.99999999999999e-9, 5e-9, 1e-7})
    for (double x : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) {
      ExpectLikeTheOracle(x);
      ExpectLikeTheOracle(-x);
    }
}

std::string Affixed(std::string_view prefix, const std::string& number, std::string_view suffix) {
  std::string out(prefix);
  out.append(number).append(suffix);
  return out;
}

TEST(NumberPictureDigits, TextAroundThePictureStaysAsItIs) {
  std::mt19937_64 random(9);
  std::uniform_real_distribution<double> value(-2000.0, 2000.0);
  for (int k = 0; k < 2000; ++k) {
    const double v = value(random);
    ASSERT_EQ(FormatFloat("$ #,##0.00 kg/ha", v), Affixed("$ ", OracleFormat(v, 1, 2, 2, true), " kg/ha")) << v;
    ASSERT_EQ(FormatFloat("(0.0)", v), Affixed("(", OracleFormat(v, 1, 1, 1, false), ")")) << v;
  }
  // Not a number and the infinities ignore the picture.
  EXPECT_EQ(FormatFloat("$ 0.00 kg", std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormatFloat("$ 0.00 kg", -std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormatFloat("$ 0.00 kg", std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FormatFloat("$ 0.00 kg", -std::numeric_limits<double>::infinity()), "-INF");
}

}  // namespace
}  // namespace tarvo::platform
