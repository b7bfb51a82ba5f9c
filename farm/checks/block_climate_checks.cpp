/*
 * Tests the climate entries of a block and leaves the first failure as text in the caller's
 * message. CheckBlockClimate picks the tests by ClimateDataSource and runs them through one chain
 * on that message, then tests the daily rainfall category, and last calls CheckClimateValues for
 * the sources that carry monthly figures. That last step tests nothing once a message is set, so
 * the order of the tests decides which failure the user reads. The shared InputCheckState receives
 * the climate pane code on success and failure alike.
 */
#include "farm/checks/block_climate_checks.h"

#include <array>
#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/checks/farm_structure_checks.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/pasture_rules.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Inputs: ClimateDataSource, DailyRainCat, Rain, PET, MeanTemp, RainSeason, AnnualPET, PETseason,
// Altitude, Latitude, Coast, LatitudeGR, LongitudeGR, VCSRain1..12, VCSTemp1..12, VCSPET1..12 and the
// block's snow months.
constexpr int kAnnualValues = 1, kStationValues = 2, kVirtualStation = 3;
// The entry is a positive number although it means degrees South, so 41 passes and -41 fails as
// outside the zone.
constexpr double kMinLatitudeGR = 34, kMaxLatitudeGR = 48;      // degrees South
constexpr double kMinLongitudeGR = 165, kMaxLongitudeGR = 179;  // degrees East
constexpr int kMinRain = 300, kMaxRain = 6000;                  // mm/yr
constexpr double kMinMeanTemp = 1, kMaxMeanTemp = 30;           // deg C, 0 = not entered
constexpr double kMaxLatitude = 90;                             // degrees South
constexpr double kMinAnnualPET = 200;                           // mm/yr
constexpr int kMaxDailyRainCat = 15;
constexpr int kFebruary = 2;

constexpr std::string_view kSelectDailyRainCategory = "Select daily rain category";
constexpr std::string_view kEnterLatitude = "Enter latitude";
constexpr std::string_view kLatitudeOutsideZone = "Latitude is outside allowable zone (34-48º)";
constexpr std::string_view kEnterLongitude = "Enter longtitude";
constexpr std::string_view kLongitudeOutsideZone = "Longtitude is outside allowable zone (165-179º)";
constexpr std::string_view kStationInSea = "Nearest virtual climate station is in the sea";
constexpr std::string_view kMeanTempZeroOrAbove1 = "Mean annual tempertature must zero, or be 1º C or higher";
constexpr std::string_view kMeanTempAbove1 = "Mean annual tempertature must be 1º C or higher";
constexpr std::string_view kMeanTempMax = "Mean annual tempertature must be 30º C or less";
constexpr std::string_view kEnterAnnualRainfall = "Enter annual rainfall";
constexpr std::string_view kRainfallRange =
    "Rainfall must be between 300 and 6000 mm/yr, inclusive. If rainfall > 6000 mm/yr, use 6000 mm/yr";
constexpr std::string_view kPETAboveZero = "Mean annual PET must be greater than 0";
constexpr std::string_view kValidRainSeason = "Select a valid value for seasonal variation in rainfall";
constexpr std::string_view kValidAnnualPET = "Select a valid value for range in annual PET";
constexpr std::string_view kValidPETSeason = "Select a valid value for seasonal variation in PET";
constexpr std::string_view kLatitudeSouth = "Latitude should be degrees South, and hence greater than zero";
constexpr std::string_view kMaxLatitudeText = "Maximum latitude is 90º South";
constexpr std::string_view kEnterAltitude = "Enter average altitude(m)";
constexpr std::string_view kEnterLatitudeSouth = "Enter average latitude South (º)";
constexpr std::string_view kValidDailyRainCategory = "Select valid daily rainfall category";
constexpr std::string_view kSelectADailyRainCategory = "Select a daily rainfall category";
constexpr std::string_view kEnterValidRainfallFor = "Enter valid rainfall for ";
constexpr std::string_view kAnnualPETMin = "Annual PET must be greater than or equal to 200 mm/yr";
constexpr std::string_view kEnterValidPETFor = "Enter valid PETl for ";

// A mean temperature of 0 means none was entered; an entered one must be 1 deg C or more, as the
// messages say (a mean of 0.5 or -2 is refused, not let through as "not below 0").
bool MeanTempTooLow(double meanTemp) { return IsNonZero(meanTemp) && meanTemp < kMinMeanTemp; }

// Gathers twelve separate fields through pointers to members. Slot 0 holds month 1, so loops that
// count months from 1 must subtract one.
std::array<double, 12> Months(const TBlockV6& b, double TBlockV6::*const (&fields)[12]) {
  std::array<double, 12> values{};
  for (int m = 0; m < 12; ++m) values[m] = b.*fields[m];
  return values;
}

// The position in the table is the month, January first. Swapping two entries would keep the
// yearly sum right but name the wrong month in a message.
double TBlockV6::*const kRainFields[12] = {&TBlockV6::VCSRain1,  &TBlockV6::VCSRain2,  &TBlockV6::VCSRain3,
                                           &TBlockV6::VCSRain4,  &TBlockV6::VCSRain5,  &TBlockV6::VCSRain6,
                                           &TBlockV6::VCSRain7,  &TBlockV6::VCSRain8,  &TBlockV6::VCSRain9,
                                           &TBlockV6::VCSRain10, &TBlockV6::VCSRain11, &TBlockV6::VCSRain12};
double TBlockV6::*const kTempFields[12] = {&TBlockV6::VCSTemp1,  &TBlockV6::VCSTemp2,  &TBlockV6::VCSTemp3,
                                           &TBlockV6::VCSTemp4,  &TBlockV6::VCSTemp5,  &TBlockV6::VCSTemp6,
                                           &TBlockV6::VCSTemp7,  &TBlockV6::VCSTemp8,  &TBlockV6::VCSTemp9,
                                           &TBlockV6::VCSTemp10, &TBlockV6::VCSTemp11, &TBlockV6::VCSTemp12};
double TBlockV6::*const kPETFields[12] = {&TBlockV6::VCSPET1,  &TBlockV6::VCSPET2,  &TBlockV6::VCSPET3,
                                          &TBlockV6::VCSPET4,  &TBlockV6::VCSPET5,  &TBlockV6::VCSPET6,
                                          &TBlockV6::VCSPET7,  &TBlockV6::VCSPET8,  &TBlockV6::VCSPET9,
                                          &TBlockV6::VCSPET10, &TBlockV6::VCSPET11, &TBlockV6::VCSPET12};

// CompareFloat keeps a rounding difference at a limit from refusing the entry; both limits count
// as inside.
bool OutsideTolerant(double x, double low, double high) {
  return CompareFloat(x, low) < 0 || CompareFloat(x, high) > 0;
}

// A zero latitude or longitude is tested before its range, because 0 would also fail the range and
// give the less helpful text. A negative January rainfall marks a station in the sea and is tested
// here so that it is reported ahead of the rainfall total in CheckClimateValues.
void CheckVirtualStation(const TBlockV6& b, CheckChain& chain) {
  chain.Fail(b.DailyRainCat < 0, kSelectDailyRainCategory)
      .Fail(IsZero(b.LatitudeGR), kEnterLatitude)
      .Fail(OutsideTolerant(b.LatitudeGR, kMinLatitudeGR, kMaxLatitudeGR), kLatitudeOutsideZone)
      .Fail(IsZero(b.LongitudeGR), kEnterLongitude)
      .Fail(OutsideTolerant(b.LongitudeGR, kMinLongitudeGR, kMaxLongitudeGR), kLongitudeOutsideZone)
      .Fail(b.VCSRain1 < 0, kStationInSea)
      .Fail(MeanTempTooLow(b.MeanTemp), kMeanTempZeroOrAbove1)
      .Fail(b.MeanTemp > kMaxMeanTemp, kMeanTempMax);
}

void CheckAnnualValues(const TBlockV6& b, int climateIndex, int nearestTown, CheckChain& chain) {
  // A category below 0 fails here, while 0 passes and is left to CheckBlockClimate, which does not
  // ask for it in express mode.
  chain.Fail(b.DailyRainCat < 0, kSelectDailyRainCategory)
      .Fail(b.Rain == 0, kEnterAnnualRainfall)
      .Fail(b.Rain < kMinRain || b.Rain > kMaxRain, kRainfallRange)
      .Then([&](std::string& msg) { CheckSnowInputs(b, msg); });
  chain.Fail(b.PET < 0, kPETAboveZero)
      .Fail(MeanTempTooLow(b.MeanTemp), kMeanTempAbove1)
      .Fail(b.MeanTemp > kMaxMeanTemp, kMeanTempMax)
      .Fail(b.RainSeason < 0 || b.RainSeason > 4, kValidRainSeason)
      .Fail(b.AnnualPET < 0 || b.AnnualPET > 5, kValidAnnualPET)
      .Fail(b.PETseason < 0 || b.PETseason > 4, kValidPETSeason)
      .Fail(b.Latitude < 0, kLatitudeSouth)
      .Fail(b.Latitude > kMaxLatitude, kMaxLatitudeText);
  // Without a mean temperature, latitude and altitude are needed as a pair. Latitude 41 with
  // altitude 0 asks for the altitude, and altitude 120 with latitude 0 asks for the latitude; both
  // at 0 pass here and go on to CheckTemperatureEstimate.
  if (IsZero(b.MeanTemp))
    chain.Fail(b.Latitude > 0 && b.Altitude == 0, kEnterAltitude)
        .Fail(b.Latitude == 0 && b.Altitude > 0, kEnterLatitudeSouth);
  chain.Then([&](std::string& msg) {
    CheckTemperatureEstimate(climateIndex, nearestTown, b.Altitude, b.MeanTemp, b.Latitude, b.Coast, msg);
  });
}

}  // namespace

bool CheckBlockClimate(const TBlockV6& Block, int ClimateIndex, int NearestTown, bool ExpressMode,
                       std::string& Msg) {
  CheckChain chain(Msg, false);
  if (Block.ClimateDataSource == kVirtualStation) CheckVirtualStation(Block, chain);
  if (Block.ClimateDataSource == kAnnualValues) CheckAnnualValues(Block, ClimateIndex, NearestTown, chain);
  // For annual values and virtual stations a category below 0 has already failed, so the second
  // test adds the refusal of 0; for station values it is the first lower limit. Categories 1 to 15
  // pass.
  if (!ExpressMode)
    chain.Fail(Block.DailyRainCat > kMaxDailyRainCat, kValidDailyRainCategory)
        .Fail(Block.DailyRainCat <= 0, kSelectADailyRainCategory);
  if (Block.ClimateDataSource == kStationValues || Block.ClimateDataSource == kVirtualStation)
    CheckClimateValues(Block, Msg);
  InputCheckState.PaneCode = kPaneBlockClimate;
  return Msg.empty();
}

bool CheckClimateValues(const TBlockV6& Block, std::string& Msg) {
  if (!Msg.empty()) return false;
  const std::array<double, 12> rain = Months(Block, kRainFields);
  const std::array<double, 12> pet = Months(Block, kPETFields);
  const std::array<double, 12> temp = Months(Block, kTempFields);
  double sumRain = 0, sumPET = 0, sumTemp = 0;
  for (int m = 0; m < 12; ++m) {
    sumRain += rain[m];
    sumPET += pet[m];
    sumTemp += temp[m];
  }
  CheckChain chain(Msg, false);
  // The limits apply to the yearly sum: 25 mm in each month gives 300 and passes, 24 gives 288 and
  // fails. Single months are searched for a negative value only when the sum is in range.
  if (sumRain < kMinRain || sumRain > kMaxRain) {
    chain.Fail(true, kRainfallRange);
  } else {
    for (int m = 1; m <= 12 && chain.Ok(); ++m)
      chain.FailWith(rain[m - 1] < 0,
                     [&] { return std::string(kEnterValidRainfallFor) + std::string(MonthName(m)); });
  }
  // A PET sum of 0 skips both PET tests, so PET may be left out. Months of 16 mm add to 192 and
  // are refused; 17 mm gives 204 and goes on to the monthly test.
  if (sumPET > 0 && sumPET < kMinAnnualPET) chain.Fail(true, kAnnualPETMin);
  if (sumPET > 0) {
    for (int m = 1; m <= 12 && chain.Ok(); ++m) {
      // February may be 0; the other eleven months must be above 0 once the year has a PET sum.
      const bool fails = m == kFebruary ? pet[m - 1] < 0 : pet[m - 1] <= 0;
      chain.FailWith(fails, [&] { return std::string(kEnterValidPETFor) + std::string(MonthName(m)); });
    }
  }
  // The limits are for the mean: a sum of 6 gives 0.5 and is refused, 144 gives 12 and passes, and
  // a sum of 0 counts as not entered.
  const double mean = sumTemp / 12;
  chain.Fail(MeanTempTooLow(mean), kMeanTempZeroOrAbove1).Fail(mean > kMaxMeanTemp, kMeanTempMax);
  return chain.Ok();
}

}  // namespace tarvo::farm
