// The fixed-decimal pictures worked in binary give FormatFloat's text exactly: near ties, at halves
// the 15-digit rounding carries, for large, tiny, negative and not-finite values; and the text is
// written over whatever the cell held.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_format.h"

namespace tarvo::platform {
namespace {

constexpr std::string_view kPictures[4] = {"0", "0.0", "0.00", "0.000"};

std::vector<double> AwkwardValues(int decimals) {
  const double unit = std::pow(10.0, -decimals);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,     -0.0,   0.5,    -0.5,  1.5,   2.5,  0.05,  0.15,  0.25,  0.0005,
                                0.0015,  1.2345, -1.2345, 2.0005, 0.49999999999999994,
                                0.4999999999999999, 1234.5675, 999999999.9995, 999999999.5, 1e9, -1e9,
                                123456789012.3456, 1e15, 1e16, 1e-9, -1e-9, 4.35e-4, 1e300, -1e300,
                                kInf, -kInf, NAN};
  std::mt19937_64 random(static_cast<uint64_t>(25 + decimals));
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (int k = 0; k < 20000; ++k) {
    const double scale = std::pow(10.0, std::floor(uniform(random) * 12.0) - 3.0);
    const double x = (uniform(random) - 0.3) * scale;
    const double tie = std::round(x / unit) * unit + unit / 2;
    values.push_back(x);
    values.push_back(tie);
    values.push_back(std::nextafter(tie, 0.0));
    values.push_back(std::nextafter(tie, kInf));
    values.push_back(std::round(x));  // whole numbers, as rounded report values
  }
  return values;
}

TEST(FormatFixedTo, IsTheNumberPicturesText) {
  for (int decimals = 0; decimals <= 3; ++decimals) {
    const std::string_view picture = kPictures[decimals];
    std::string cell = "a longer text left in the cell before";
    for (double x : AwkwardValues(decimals)) {
      const std::string expected = FormatFloat(picture, x);
      FormatFixedTo(cell, decimals, x);
      ASSERT_EQ(cell, expected) << picture << ' ' << std::hexfloat << x;
      double units = 0.0;
      if (FixedUnits(x, decimals, units)) {
        std::string fromUnits = FormatFloat(picture, std::copysign(units, x) / std::pow(10.0, decimals));
        ASSERT_EQ(fromUnits, expected) << picture << ' ' << std::hexfloat << x;
      }
    }
  }
}

// Decimals outside 0..3 and other pictures go through the picture itself.
TEST(FormatFloatTo, GivesFormatFloatsTextForEveryPicture) {
  const std::string_view pictures[] = {"0",      "##0",  "#0.0", "##0.00", "0.000", "0.#",  "#,##0",
                                       "0.0000", "#",    "00",   "0.0 kg", "$0.00", "#0.##", ""};
  const double values[] = {0.0, -0.0, 0.5, -2.5, 12345.678, -0.04, 0.125, 999999999.9995, 1e12, NAN};
  std::string cell = "old";
  for (std::string_view picture : pictures)
    for (double x : values) {
      FormatFloatTo(cell, picture, x);
      EXPECT_EQ(cell, FormatFloat(picture, x)) << picture << ' ' << x;
    }
  for (int decimals : {-1, 4, 6}) {
    FormatFixedTo(cell, decimals, 1.23456789);
    EXPECT_EQ(cell, FormatFloat(decimals < 0 ? "0" : std::string("0.") + std::string(static_cast<size_t>(decimals), '0'),
                                1.23456789));
  }
}

// A text after the picture sends it down the general digit path, so the fixed path and the choice of
// which pictures take it are checked against that path rather than against themselves: pictures that
// are fixed ones and pictures that only nearly are give the same text either way.
TEST(FormatFloatTo, FixedPicturesGiveTheGeneralPathsText) {
  const std::string_view pictures[] = {"0",     "0.0",  "0.00", "0.000", "#0",    "##0",   "#0.0",  "###0.00",
                                       "0.",    "#0.",  "00",   "0.0000", "0.#",  "#",     "#.0",   "0.0#",
                                       "0.00 ", "0,0",  ".0",   "##",    "0.000#", "#0.00#"};
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 2.5, -2.5, 0.05, 0.125, -0.0005, 1234.5675,
                                999999999.9995, 1e9, -1e12, 1e-9, 4.35e-4, NAN, INFINITY, -INFINITY};
  std::mt19937_64 random(2501);
  std::uniform_real_distribution<double> uniform(-2000.0, 2000.0);
  for (int k = 0; k < 2000; ++k) values.push_back(uniform(random));
  std::string cell = "an old text";
  for (std::string_view picture : pictures)
    for (double x : values) {
      std::string general = FormatFloat(std::string(picture) + "|", x);
      ASSERT_FALSE(general.empty());
      if (general.back() == '|') general.pop_back();
      FormatFloatTo(cell, picture, x);
      ASSERT_EQ(cell, general) << '"' << picture << "\" " << std::hexfloat << x;
    }
}

}  // namespace
}  // namespace tarvo::platform
