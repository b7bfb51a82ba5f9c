#include "farm/run/catchment_arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Args {
  int32_t scenario = 1, region = 4, soilOrder = 1, topography = 1;
  double rainfall = 1200;
  int32_t soilDepth = 1;
  double dairy = 2.8, sheep = 0, beef = 0, deer = 0, extraN = 0, supplement = 1;
  int32_t supplementType = 2;
};

bool Validate(const Args& a, int32_t& code, std::string& message) {
  return ValidateCatchmentArguments(a.scenario, a.region, a.soilOrder, a.topography, a.rainfall, a.soilDepth,
                                    a.dairy, a.sheep, a.beef, a.deer, a.extraN, a.supplement,
                                    a.supplementType, code, message);
}

const std::string kScenario = "Scenario number outside of range of 1-5";
const std::string kRegion = "Region number outside of range";
const std::string kSoilOrder = "Soil order number outside of range";
const std::string kTopography = "Topograghy number outside of range";
const std::string kRainfall = "Rainfall must be between 400 and 6000mm";
const std::string kSoilDepth =
    "Soil depth must be 1 (deep soil), 2 (soil matrix starting at 30 cm), 3 (stony soil starting at 30 cm) "
    "or 4 "
    "(stony soil starting at 15 cm)";
const std::string kDairyWithDrystock = "Can't have dairy scenario and sheep, beef or deer numbers";
const std::string kDrystockWithDairy = "Can't have non-dairy scenario and dairy numbers";
const std::string kStockUnits =
    "Stock numbers indicated total stock units exceed 40 - outside range of model";
const std::string kMaxDairy = "Maximum number of dairy animals is 7 cows/ha";
const std::string kMinDairy = "Minimum number of dairy animals is 0.1 cows/ha";
const std::string kExtraN = "Additional nitrogen rate is outside the allowed range (0-400)";
const std::string kSupplement = "Additional supplement rate is outside the allowed range (0-5 T/ha/yr)";
const std::string kSupplementType = "Supplement type can only be hay (1) or silage (2)";
const std::string kTableFile = "File FrvTarvo.dat is missing - please reinstall";

struct Case {
  const char* what;
  std::function<void(Args&)> change;
  int32_t code;  // 0: the arguments pass
  std::string message;
};

const Case kCases[] = {
    {"valid dairy call", [](Args&) {}, 0, ""},
    {"scenario -1", [](Args& a) { a.scenario = -1; }, 10, kScenario},
    {"scenario 6", [](Args& a) { a.scenario = 6; }, 10, kScenario},
    {"scenario 0 lets the numbers decide", [](Args& a) { a.scenario = 0; }, 0, ""},
    {"region 0", [](Args& a) { a.region = 0; }, 11, kRegion},
    {"region 16", [](Args& a) { a.region = 16; }, 11, kRegion},
    {"region 1", [](Args& a) { a.region = 1; }, 0, ""},
    {"region 15", [](Args& a) { a.region = 15; }, 0, ""},
    {"soil order 0", [](Args& a) { a.soilOrder = 0; }, 12, kSoilOrder},
    {"soil order 15", [](Args& a) { a.soilOrder = 15; }, 12, kSoilOrder},
    {"soil order 14", [](Args& a) { a.soilOrder = 14; }, 0, ""},
    {"topography 0", [](Args& a) { a.topography = 0; }, 13, kTopography},
    {"topography 5", [](Args& a) { a.topography = 5; }, 13, kTopography},
    {"topography 4", [](Args& a) { a.topography = 4; }, 0, ""},
    {"rainfall just below 400", [](Args& a) { a.rainfall = 399.999; }, 14, kRainfall},
    {"rainfall just above 6000", [](Args& a) { a.rainfall = 6000.001; }, 14, kRainfall},
    {"rainfall not a number", [](Args& a) { a.rainfall = kNaN; }, 14, kRainfall},
    {"rainfall 400", [](Args& a) { a.rainfall = 400; }, 0, ""},
    {"rainfall 6000", [](Args& a) { a.rainfall = 6000; }, 0, ""},
    {"soil depth -1", [](Args& a) { a.soilDepth = -1; }, 14, kSoilDepth},
    {"soil depth 5", [](Args& a) { a.soilDepth = 5; }, 14, kSoilDepth},
    {"soil depth 0 is deep soil", [](Args& a) { a.soilDepth = 0; }, 0, ""},
    {"soil depth 4", [](Args& a) { a.soilDepth = 4; }, 0, ""},
    {"dairy scenario with sheep and no cows", [](Args& a) { a.dairy = 0, a.sheep = 1; }, 20,
     kDairyWithDrystock},
    {"dairy scenario with deer", [](Args& a) { a.deer = 0.5; }, 20, kDairyWithDrystock},
    {"sheep scenario with cows", [](Args& a) { a.scenario = 2, a.dairy = 0.5; }, 21, kDrystockWithDairy},
    {"stock units exactly 40", [](Args& a) { a.scenario = 2, a.dairy = 0, a.sheep = 20, a.beef = 2.5; }, 0,
     ""},
    {"stock units above 40", [](Args& a) { a.scenario = 2, a.dairy = 0, a.sheep = 20, a.beef = 2.6; }, 22,
     kStockUnits},
    {"deer count twice", [](Args& a) { a.scenario = 5, a.dairy = 0, a.deer = 20.5; }, 22, kStockUnits},
    {"7 cows/ha", [](Args& a) { a.dairy = 7; }, 0, ""},
    {"more than 7 cows/ha", [](Args& a) { a.dairy = 7.01; }, 23, kMaxDairy},
    {"0.05 cows/ha", [](Args& a) { a.dairy = 0.05; }, 24, kMinDairy},
    {"0.1 cows/ha", [](Args& a) { a.dairy = 0.1; }, 0, ""},
    {"no cows on the dairy scenario", [](Args& a) { a.dairy = 0; }, 0, ""},
    {"negative cows", [](Args& a) { a.scenario = 0, a.dairy = -1; }, 25,
     "Dairy cow numbers must be 0 or more cows/ha"},
    {"negative sheep", [](Args& a) { a.scenario = 2, a.dairy = 0, a.sheep = -3; }, 25,
     "Sheep numbers must be 0 or more per ha"},
    {"negative beef", [](Args& a) { a.scenario = 2, a.dairy = 0, a.beef = -0.5; }, 25,
     "Beef numbers must be 0 or more per ha"},
    {"negative deer", [](Args& a) { a.scenario = 5, a.dairy = 0, a.deer = -2; }, 25,
     "Deer numbers must be 0 or more per ha"},
    {"extra N below 0", [](Args& a) { a.extraN = -1; }, 30, kExtraN},
    {"extra N above 400", [](Args& a) { a.extraN = 400.5; }, 30, kExtraN},
    {"extra N not a number", [](Args& a) { a.extraN = kNaN; }, 30, kExtraN},
    {"extra N 400", [](Args& a) { a.extraN = 400; }, 0, ""},
    {"supplement below 0", [](Args& a) { a.supplement = -0.1; }, 31, kSupplement},
    {"supplement above 5", [](Args& a) { a.supplement = 5.1; }, 31, kSupplement},
    {"supplement not a number", [](Args& a) { a.supplement = kNaN; }, 31, kSupplement},
    {"supplement 5", [](Args& a) { a.supplement = 5; }, 0, ""},
    {"supplement type 3", [](Args& a) { a.supplementType = 3; }, 32, kSupplementType},
    {"supplement type 0 is hay", [](Args& a) { a.supplementType = 0; }, 0, ""},
    {"negative supplement type is hay", [](Args& a) { a.supplementType = -4; }, 0, ""},
    // Two failing rules: the earlier one speaks.
    {"scenario before region", [](Args& a) { a.scenario = 9, a.region = 0; }, 10, kScenario},
    {"rainfall before soil depth", [](Args& a) { a.rainfall = 100, a.soilDepth = 9; }, 14, kRainfall},
    {"drystock mix before stock units", [](Args& a) { a.scenario = 1, a.dairy = 0, a.sheep = 50; }, 20,
     kDairyWithDrystock},
    {"stock units before cow limit", [](Args& a) { a.scenario = 0, a.dairy = 9, a.sheep = 41; }, 22,
     kStockUnits},
    {"extra N before supplement", [](Args& a) { a.extraN = 500, a.supplement = 9; }, 30, kExtraN},
};

TEST(CatchmentArguments, EachRuleFailsAloneWithItsMessageAndCode) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  for (const Case& c : kCases) {
    Args args;
    c.change(args);
    int32_t code = -7;
    std::string message = "left over";
    const bool valid = Validate(args, code, message);
    EXPECT_EQ(valid, c.code == 0) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_EQ(message, c.message) << c.what;
  }
}

TEST(CatchmentArguments, TableFileMustBePresentAndComesLast) {
  testing::ScopedWorkDir dir;  // no "FrvTarvo.dat" here
  int32_t code = 0;
  std::string message;
  EXPECT_FALSE(Validate(Args{}, code, message));
  EXPECT_EQ(code, 2);
  EXPECT_EQ(message, kTableFile);

  Args badType;
  badType.supplementType = 3;
  EXPECT_FALSE(Validate(badType, code, message));
  EXPECT_EQ(message, kSupplementType) << "an earlier rule speaks before the missing file";

  // A directory of that name is not the table file.
  std::filesystem::create_directory(dir.Path() / "FrvTarvo.dat");
  EXPECT_FALSE(Validate(Args{}, code, message));
  EXPECT_EQ(message, kTableFile);
}

}  // namespace
}  // namespace tarvo::farm

namespace tarvo::farm {
namespace {

TEST(MessageBuffer, LengthByteThenAtMost255Characters) {
  struct Case {
    size_t length, expected;
  } cases[] = {{0, 0}, {1, 1}, {255, 255}, {256, 255}, {1000, 255}};
  for (const Case& c : cases) {
    uint8_t buffer[300];
    std::memset(buffer, 0xEE, sizeof buffer);
    std::string text(c.length, 'x');
    CopyMessageToBuffer(text, buffer);
    EXPECT_EQ(buffer[0], c.expected) << c.length;
    for (size_t k = 1; k <= c.expected; ++k) ASSERT_EQ(buffer[k], 'x') << c.length;
    for (size_t k = c.expected + 1; k < sizeof buffer; ++k)
      ASSERT_EQ(buffer[k], 0xEE) << c.length << " at " << k;
  }
  CopyMessageToBuffer("no buffer", nullptr);
}

}  // namespace
}  // namespace tarvo::farm
