/*
 * Checks the parameters of a catchment farm against a fixed list of rules and reports the first
 * one that fails as a message and a code. ValidateCatchmentArguments works out the outcome of
 * every rule into one table and then walks it in order, so the place of a rule decides which
 * message wins when several fail. The test for the regional table file stands outside that table
 * and touches the disk only after the others have passed. No state is kept between calls.
 */
#include "farm/run/catchment_arguments.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace tarvo::farm {
namespace {

// Every message of the argument rules, in rule order.
constexpr const char* kMsgScenario = "Scenario number outside of range of 1-5";
constexpr const char* kMsgRegion = "Region number outside of range";
constexpr const char* kMsgSoilOrder = "Soil order number outside of range";
constexpr const char* kMsgTopography = "Topograghy number outside of range";
constexpr const char* kMsgRainfall = "Rainfall must be between 400 and 6000mm";
constexpr const char* kMsgSoilDepth =
    "Soil depth must be 1 (deep soil), 2 (soil matrix starting at 30 cm), 3 (stony soil starting at 30 cm) "
    "or 4 (stony soil starting at 15 cm)";
constexpr const char* kMsgDairyWithDrystock = "Can't have dairy scenario and sheep, beef or deer numbers";
constexpr const char* kMsgDrystockWithDairy = "Can't have non-dairy scenario and dairy numbers";
constexpr const char* kMsgStockUnits =
    "Stock numbers indicated total stock units exceed 40 - outside range of model";
constexpr const char* kMsgMaxDairy = "Maximum number of dairy animals is 7 cows/ha";
constexpr const char* kMsgMinDairy = "Minimum number of dairy animals is 0.1 cows/ha";
constexpr const char* kMsgNegativeDairy = "Dairy cow numbers must be 0 or more cows/ha";
constexpr const char* kMsgNegativeSheep = "Sheep numbers must be 0 or more per ha";
constexpr const char* kMsgNegativeBeef = "Beef numbers must be 0 or more per ha";
constexpr const char* kMsgNegativeDeer = "Deer numbers must be 0 or more per ha";
constexpr const char* kMsgExtraN = "Additional nitrogen rate is outside the allowed range (0-400)";
constexpr const char* kMsgSupplement =
    "Additional supplement rate is outside the allowed range (0-5 T/ha/yr)";
constexpr const char* kMsgSupplementType = "Supplement type can only be hay (1) or silage (2)";
constexpr const char* kMsgTableFile = "File FrvTarvo.dat is missing - please reinstall";

// Range rules on reals fail on NaN as well as outside the limits (the limits themselves pass).
bool OutsideRange(double value, double low, double high) {
  // Both comparisons are false for NaN, so without the explicit test a NaN rainfall or rate would
  // count as inside the range.
  return std::isnan(value) || value < low || value > high;
}

// A stock number below zero, or one that is not a number at all, would build a farm of negative
// animals: the stocking rules alone let those through.
bool NotAStockNumber(double value) { return std::isnan(value) || value < 0.0; }

// The error_code overload keeps a file system error from throwing: a path that cannot be examined
// gives false, as does a directory of that name, and both end in the missing-file message.
bool TableFileExists() {
  std::error_code error;
  return std::filesystem::is_regular_file(kCatchmentTableFile, error);
}

// One row of the rule table. The condition is already evaluated when the row is built, so it has
// to be harmless to compute for any input, even when an earlier row has failed.
struct Rule {
  bool failed;
  const char* message;
  int32_t code;
};

}  // namespace

bool ValidateCatchmentArguments(int32_t Scenario, int32_t Region, int32_t SoilOrder, int32_t Topography,
                                double Rainfall, int32_t SoilDepth, double DairyCows, double Sheep,
                                double Beef, double Deer, double ExtraN, double Supplement,
                                int32_t SupplementType, int32_t& Code, std::string& Message) {
  Message.clear();
  Code = kArgumentsValid;
  // A NaN in any of the three numbers makes this sum NaN, and the comparisons on it are then
  // false. Such input passes the scenario and stock unit rules and is caught by the
  // NotAStockNumber rows further down.
  const double drystockHead = Sheep + Beef + Deer;
  // Beef counts 8 and deer 2 against 1 for a sheep; dairy cows are left out and have their own
  // limits. 10 sheep, 3 beef and 3 deer give 10 + 24 + 6 = 40, which still passes because the rule
  // asks for more than 40.
  const double stockUnits = Sheep + 8.0 * Beef + 2.0 * Deer;
  // The file test comes last and only runs when every other rule has passed.
  const Rule rules[] = {
      {Scenario < 0 || Scenario > 5, kMsgScenario, kScenarioOutOfRange},
      {Region < 1 || Region > 15, kMsgRegion, kRegionOutOfRange},
      {SoilOrder < 1 || SoilOrder > 14, kMsgSoilOrder, kSoilOrderOutOfRange},
      {Topography < 1 || Topography > 4, kMsgTopography, kTopographyOutOfRange},
      {OutsideRange(Rainfall, 400.0, 6000.0), kMsgRainfall, kRainfallOrDepthOutOfRange},
      {SoilDepth < 0 || SoilDepth > 4, kMsgSoilDepth, kRainfallOrDepthOutOfRange},
      {Scenario == 1 && drystockHead > 0.0, kMsgDairyWithDrystock, kDairyScenarioWithDrystock},
      {Scenario > 1 && DairyCows > 0.0, kMsgDrystockWithDairy, kDrystockScenarioWithDairy},
      {stockUnits > 40.0, kMsgStockUnits, kStockUnitsTooHigh},
      {DairyCows > 7.0, kMsgMaxDairy, kTooManyDairyCows},
      {DairyCows > 0.0 && DairyCows < 0.1, kMsgMinDairy, kTooFewDairyCows},
      {NotAStockNumber(DairyCows), kMsgNegativeDairy, kNegativeStockNumber},
      {NotAStockNumber(Sheep), kMsgNegativeSheep, kNegativeStockNumber},
      {NotAStockNumber(Beef), kMsgNegativeBeef, kNegativeStockNumber},
      {NotAStockNumber(Deer), kMsgNegativeDeer, kNegativeStockNumber},
      {OutsideRange(ExtraN, 0.0, 400.0), kMsgExtraN, kExtraNOutOfRange},
      {OutsideRange(Supplement, 0.0, 5.0), kMsgSupplement, kSupplementOutOfRange},
      {SupplementType > 2, kMsgSupplementType, kSupplementTypeOutOfRange},
  };
  for (const Rule& rule : rules) {
    if (rule.failed) {
      Message = rule.message;
      // Some codes are shared, such as kNegativeStockNumber by four rules, so only the message
      // tells which input failed.
      Code = rule.code;
      return false;
    }
  }
  if (!TableFileExists()) {
    Message = kMsgTableFile;
    Code = kTableFileMissing;
    return false;
  }
  return true;
}

}  // namespace tarvo::farm
