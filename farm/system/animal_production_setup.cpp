/*
 * Prepares the figures the animal models start from and turns their results into the nutrients
 * that products carry. SetupFarmAnimalProduction comes first: it fills AnimalSetupState, whose
 * peak herd numbers GetCalvingPattern reads back, and sets FarmMilkVolume, which
 * CalcAnimalProductNutrients multiplies by milk contents. Calving days and lactation lengths pass
 * through CalcLactationCurve to become monthly milk shares, and these weight the split between
 * herds. LoadMonthlyAnimalPlacement has to run before CalcWinterPadAnimalTime, because it clears
 * the pad totals and loads the percentages that function adds up. Results travel through the
 * global ModelWorkingArrays, so the order of calls matters as much as the arguments.
 */
#include "farm/system/animal_production_setup.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataOtherStock.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/comma_list.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "platform/number_format.h"

// Reads: AnimalTypePresent, FarmInputFlags (stock reconciliation, calving dates, pads, grazing off,
// in-shed feeding), ModelClimateIndex, ModelDairyCowNumber, ModelMilkingGoatNumber, GoatMilkVolume,
// AnimalTypeStockUnits, the stock reconciliation's liveweight flows, ModelBlockCount, ModelBlockAreas,
// BlockAnimalTypeShare, BlockPastureConc, BlockPastureGrown.
// Writes: OtherStockUnits, FarmMilkVolume, the monthly placement tables, FeedPadAnimalTime,
// PadAnimalTime, AnimalProductNutrients, AnimalBodyNutrients, AnimalNetProductNutrients.

namespace tarvo::farm {

// One instance serves the whole program, so setting up another farm replaces the herds of the one
// before.
TAnimalSetupState AnimalSetupState;

namespace {

// The values are the 1-based type indexes of the working arrays and of kBodyContent. Type 8 has no
// name here, but the loops up to kAnimalTypes still handle it.
enum AnimalType : int { kDairy = 1, kReplacements = 2, kSheep = 3, kBeef = 4, kDeer = 5, kGoats = 6, kOutdoorPigs = 7 };
constexpr int kHerds = 3;
constexpr int kReconRows = 30;
constexpr int kOtherStockKinds = 4;
constexpr int kOtherStockItems = 10;
constexpr int kDaysInYear = 365;
constexpr int kDairyBreeds = 4;
constexpr int kRegions = 17;

// Per cow and year by dairy breed 1..4 ("Friesian", "F x J cross", "Jersey", "Ayrshire").
constexpr std::array<double, 5> kMilkSolidsPerCow = {0, 329, 291, 329, 295};  // kg
// The three per-cow tables act as weights between herds: SetupFarmAnimalProduction divides by the
// totals, so scaling a whole table by one factor leaves the shares unchanged.
constexpr std::array<double, 5> kFatPerCow = {0, 180, 169, 185, 162};         // kg
constexpr std::array<double, 5> kMilkPerCow = {0, 4169, 2975, 3773, 3695};    // litres
// By climate region 1..17.
constexpr std::array<int32_t, kRegions + 1> kDefaultCalvingDay = {
    0, 195, 201, 201, 201, 201, 201, 207, 209, 209, 209, 218, 218, 218, 218, 218, 218, 218};
// Used when a herd has neither a dry-off date nor an entered LactLen. Index 0 is a filler in both
// regional tables, since RegionRow returns 1..17.
constexpr std::array<int32_t, kRegions + 1> kDefaultLactationDays = {
    0, 264, 268, 268, 264, 264, 268, 266, 270, 270, 270, 268, 268, 268, 268, 268, 268, 268};
// Day of the year on which each month starts, for a 365-day year without 29 February. It must
// agree with kMonthDays, because LactationCurveOfDays walks the days of a month from both tables.
constexpr std::array<int32_t, 13> kMonthFirstDay = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr std::array<int32_t, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Dairy lactation: the 42 days around calving ramp up to the curve's day 21.
constexpr int kRampBefore = 20, kRampAfter = 21, kRampDays = kRampBefore + kRampAfter + 1;

constexpr double kMilkKgPerLitre = 1.032;
constexpr double kMilkHPerLitre = -5.4e-5;       // kg H per litre of milk
constexpr double kPastureHUptake = -0.15;        // share of the pasture's H
// For example, 70 milking goats count as 70 x 1.2 / 7 = 12 head on a pad.
constexpr double kPadHeadPerGoatSU = 1.2 / 7.0;  // goat stock units per head over a cow's
constexpr double kCowStockUnits = 7.0;

// kg of nutrient per kg of product; N, P, K, S, Ca, Mg, Na, H.
using NutrientRow = std::array<double, 9>;
// The last column, H, is 0 in the product and body tables because CalcAnimalProductNutrients works
// H out separately, from milk volume or pasture growth.
constexpr NutrientRow kCowMilk = {0, 0.0057, 0.00095, 0.0014, 0.0003, 0.0012, 0.00012, 0.0004, 0};
constexpr NutrientRow kWool = {0, 0.132, 0.00016, 0.0022, 0.023, 0.0004, 0.0001, 0.005, 0};
constexpr NutrientRow kAntler = {0, 0.148, 0.102, 0.0009, 0.0377, 0.18, 0.002, 0.0035, 0};
constexpr NutrientRow kVelvet = {0, 0.092, 0.052, 0.0023, 0.0196, 0.009, 0.0012, 0.002, 0};
constexpr NutrientRow kGoatMilk = {0, 0.0057, 0.00095, 0.0014, 0.0003, 0.0012, 0.00012, 0.0004, 0};
// % of liveweight by animal type 1..8.
constexpr NutrientRow kCattleBody = {0, 3.26, 0.8, 0.22, 0.39, 1.64, 0.04, 0.09, 0};
constexpr NutrientRow kSmallStockBody = {0, 3.4, 0.7, 0.23, 0.4, 1.44, 0.04, 0.1, 0};
constexpr NutrientRow kDeerBody = {0, 3.71, 0.9, 0.22, 0.41, 1.85, 0.04, 0.1, 0};
constexpr NutrientRow kPigBody = {0, 2.2, 0.43, 0.09, 0.1, 0.74, 0.02, 0.06, 0};
// Indexed by animal type: 1, 2 and 4 use the cattle row, 3, 6 and 8 the small-stock row, 5 deer
// and 7 pigs. Entry 0 is a filler that keeps the index 1-based.
constexpr std::array<const NutrientRow*, 9> kBodyContent = {&kCattleBody,     &kCattleBody, &kCattleBody,
                                                            &kSmallStockBody, &kCattleBody, &kDeerBody,
                                                            &kSmallStockBody, &kPigBody,    &kSmallStockBody};

constexpr std::array<double, 4> kTableA = {0.5, 1.0, 1.5, 2.0};
constexpr std::array<double, 4> kTableB = {0.0, 0.1, 0.15, 0.2};

TModelWorkingArrays& W() { return ModelWorkingArrays; }

// An empty or unknown breed reads the first row of the breed tables.
int DairyBreedRow(int32_t breed) { return breed >= 1 && breed <= kDairyBreeds ? breed : 1; }
// A region outside the tables reads the first row.
int RegionRow(int32_t region) { return region >= 1 && region <= kRegions ? region : 1; }

// Fields 1..14 of the dairy grid by row 1..30, each comma list split once; as the grid getters read
// them, a list that does not hold 30 items, or an item that is not a number, gives 0.
using DairyGrid = Table<int32_t, 15, kReconRows + 1>;
using T = TStockReconV6;
constexpr std::array<std::string T::*, 15> kDairyGridFields = {nullptr,
                                                               &T::stClass_dairy,
                                                               &T::stBreed_dairy,
                                                               &T::stNumberJuly_dairy,
                                                               &T::stNumberAug_dairy,
                                                               &T::stNumberSept_dairy,
                                                               &T::stNumberOct_dairy,
                                                               &T::stNumberNov_dairy,
                                                               &T::stNumberDec_dairy,
                                                               &T::stNumberJan_dairy,
                                                               &T::stNumberFeb_dairy,
                                                               &T::stNumberMarch_dairy,
                                                               &T::stNumberApril_dairy,
                                                               &T::stNumberMay_dairy,
                                                               &T::stNumberJune_dairy};
// The result is indexed (field, row), both from 1. A class that reads as 0 makes
// SetupFarmAnimalProduction pass over the row, so a malformed class list takes the whole grid out
// of the milk split.
DairyGrid ReadDairyGrid(const TStockReconV6& recon) {
  DairyGrid grid{};
  for (int f = 1; f <= 14; ++f) {
    const std::vector<std::string> items = CommaItems(recon.*kDairyGridFields[f]);
    // The field keeps the zeros the grid was initialised with; a list of the wrong length cannot
    // be matched to rows.
    if (static_cast<int>(items.size()) != kReconRows) continue;
    for (int row = 1; row <= kReconRows; ++row) {
      int32_t v = 0;
      grid(f, row) = platform::TryStrToInt(items[row - 1], v) ? v : 0;
    }
  }
  return grid;
}

// Calendar month of a grid month field 3..14 (field 3 is July).
int MonthOfGridField(int field) { return (field - 3 + 6) % 12 + 1; }

// Day of year 1..365 of any day number, wrapping over the year end both ways.
int WrapDay(int day) { return ((day - 1) % kDaysInYear + kDaysInYear) % kDaysInYear + 1; }

// The month is clamped so that it cannot index outside the table, but the day is taken as given.
// 10 August gives 213 + 10 - 1 = 222, and January with day 0 gives 0.
int DayOfMonthDate(int32_t month, int32_t day) { return kMonthFirstDay[std::clamp(month, 1, 12)] + day - 1; }


// One herd's mid-calving and dry-off dates; a month of 0 or less means that the date was not
// entered.
struct HerdDates {
  int32_t calvingMonth, calvingDay, dryMonth, dryDay;
};

// Lactation length from the dry-off date, or the entered or regional length without one.
int32_t LactationLengthOf(const TFarmDataV6& farm, const HerdDates& d, int32_t calvingDay, int region) {
  // A dry-off date at or before calving belongs to the next calendar year. Calving on day 213 and
  // drying off on day 151 gives 151 + 365 - 213 = 303 days; equal days give a full 365.
  const int32_t dry = d.dryMonth > 0 ? DayOfMonthDate(d.dryMonth, d.dryDay) : 0;
  if (dry > 0) return dry > calvingDay ? dry - calvingDay : dry + kDaysInYear - calvingDay;
  return farm.LactLen > 0 ? farm.LactLen : kDefaultLactationDays[region];
}

// Daily dairy curve of length L over 365 days, summing to 1 (zeros when L is not positive).
std::array<double, kDaysInYear + 1> DairyDailyCurve(int32_t length) {
  // Index 0 stays unused, so that c[d] is the d-th day in milk.
  std::array<double, kDaysInYear + 1> c{};
  if (length <= 0) return c;
  const int days = std::min(length, kDaysInYear);
  double sum = 0.0;
  for (int d = 1; d <= days; ++d) {
    const double x = static_cast<double>(d);
    // The quadratic turns negative from day 362, and the lower bound keeps late days of long
    // lactations in milk. The factor 263 / length would cancel in the division by the sum if the
    // bound did not apply, so it decides how early the bound takes over.
    c[d] = std::max(0.001489, (-3.891e-8 * x * x + 1.6361e-6 * x + 0.0044999) * 263.0 / length);
    sum += c[d];
  }
  // No test for zero is needed: there is at least one day, and each is at least 0.001489.
  for (int d = 1; d <= days; ++d) c[d] /= sum;
  return c;
}

std::array<double, kDaysInYear + 1> GoatDailyCurve(int32_t length) {
  std::array<double, kDaysInYear + 1> c{};
  if (length <= 0) return c;
  const int days = std::min(length, kDaysInYear);
  // A lactation of exactly 365 days gets the higher lower bound. LactationCurveOfDays cuts longer
  // ones to 365 first, so they get it too.
  const double floor = length == kDaysInYear ? 0.003 : 0.0005;
  double sum = 0.0;
  for (int d = 1; d <= days; ++d) {
    const double x = static_cast<double>(d);
    const double v =
        -4.1603e-6 * x * x * x * x + 1.0616e-4 * x * x * x - 0.001035 * x * x + 0.0042948 * x - 0.0020866;
    c[d] = std::max(floor, v);
    sum += c[d];
  }
  // Each day is at least the lower bound, so the sum is positive here.
  for (int d = 1; d <= days; ++d) c[d] /= sum;
  return c;
}

// The four values belong to x = 1, 2, 3 and 4, and x outside that range takes the nearest end. For
// kTableA and x = 2.5, k is 2 and the result is 1.0 + (1.5 - 1.0) x 0.5 = 1.25.
double Interpolate(const std::array<double, 4>& values, double x) {
  if (x <= 1.0) return values[0];
  if (x >= 4.0) return values[3];
  const int k = x <= 2.0 ? 1 : (x <= 3.0 ? 2 : 3);
  return values[k - 1] + (values[k] - values[k - 1]) * (x - k);
}

}  // namespace

// Works out herd shares and milk volume by one of three routes: no dairy cows, farm totals alone,
// or the reconciliation's dairy grid. Other-stock units are summed before the routes part, so a
// farm without dairy cows gets them as well.
void SetupFarmAnimalProduction(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  TAnimalSetupState& s = AnimalSetupState;
  const TOtherStockV6& other = *Farm.GetOtherStock();
  for (int k = 1; k <= kOtherStockKinds; ++k) {
    double units = 0.0;
    for (int i = 1; i <= kOtherStockItems; ++i) units += other.GetNumber(k, i) * other.GetStockUnits(k, i);
    w.OtherStockUnits(k) = units;
  }
  // Cleared before the early returns below, so that a farm without a dairy grid does not keep the
  // herds of an earlier one.
  s.HerdMilkSolidsShare.Fill(0.0);
  s.HerdFatShare.Fill(0.0);
  s.HerdMilkShare.Fill(0.0);
  s.HerdPeakNumber.Fill(0);

  if (!w.AnimalTypePresent(kDairy)) {
    w.FarmMilkVolume = 0;
    return;
  }
  if (!w.FarmInputFlags.StockReconEntered) {
    // Without a breed there is nothing to convert the solids with, and FarmMilkVolume keeps the
    // value it had on entry.
    if (Farm.CowBreed >= 1)
      w.FarmMilkVolume = MilkYieldFromSolids(Farm.MilkSolids, Farm.MilkYield, Farm.CowBreed);
    return;
  }

  const DairyGrid grid = ReadDairyGrid(*Farm.GetStockRecon());
  // The peaks must be stored before GetCalvingPattern is called, because with a reconciliation it
  // derives the herd percentages from them.
  for (int h = 1; h <= kHerds; ++h) s.HerdPeakNumber(h) = DairyHerdPeakNumber(*Farm.GetStockRecon(), h);
  std::array<int32_t, 3> percent{}, calvingDay{}, lactation{};
  GetCalvingPattern(Farm, percent, calvingDay, lactation);
  // The monthly milk shares of each herd's lactation.
  std::array<PerMonth, kHerds + 1> herdShares{};
  for (int h = 1; h <= kHerds; ++h) {
    // CalcLactationCurve reads the entered proportions from the same table it returns its shares
    // in. Each herd therefore needs its own fresh copy; a shared one would hand the first herd's
    // curve to the next herd as if it had been entered.
    for (int m = 1; m <= 12; ++m) herdShares[h](m) = Farm.GetLactationPropDairy(m);
    CalcLactationCurve(kDairy, lactation[h - 1], calvingDay[h - 1], herdShares[h]);
  }

  // Breed of each herd, taken from its last row in the grid. A herd without a row stays at 0 and
  // is left out of the volume sum at the end.
  std::array<int32_t, kHerds + 1> breed{};
  double solidsTotal = 0.0, fatTotal = 0.0, milkTotal = 0.0;
  for (int row = 1; row <= kReconRows; ++row) {
    const int h = grid(1, row);
    // Rows of other classes, and empty rows that read as 0, are not milking herds.
    if (h < 1 || h > kHerds) continue;
    breed[h] = grid(2, row);
    const int b = DairyBreedRow(breed[h]);
    const PerMonth& shares = herdShares[h];
    for (int f = 3; f <= 14; ++f) {
      const int n = grid(f, row);
      if (n <= 0) continue;
      // Cow numbers change through the year, so each month's head count is weighted by the part of
      // the lactation falling in that month. 100 cows of breed 1 in a month with a share of 0.1
      // add 100 x 329 x 0.1 = 3290 kg of milk solids.
      const double share = shares(MonthOfGridField(f));
      const double solids = n * kMilkSolidsPerCow[b] * share;
      const double fat = n * kFatPerCow[b] * share;
      const double milk = n * kMilkPerCow[b] * share;
      s.HerdMilkSolidsShare(h) += solids;
      s.HerdFatShare(h) += fat;
      s.HerdMilkShare(h) += milk;
      solidsTotal += solids;
      fatTotal += fat;
      milkTotal += milk;
    }
  }
  // The sums become fractions of the farm total. Without any milk the totals are 0, the division
  // is skipped and the shares stay 0.
  for (int h = 1; h <= kHerds; ++h) {
    if (solidsTotal > 0.0) s.HerdMilkSolidsShare(h) /= solidsTotal;
    if (fatTotal > 0.0) s.HerdFatShare(h) /= fatTotal;
    if (milkTotal > 0.0) s.HerdMilkShare(h) /= milkTotal;
  }
  // An entered yield takes precedence over the conversion from solids. The test comes after the
  // herd loop so that the herd shares are filled either way.
  if (Farm.MilkYield > 0) {
    w.FarmMilkVolume = Farm.MilkYield;
    return;
  }
  // Reset because the herds are added up below. The farm's solids are divided by herd share and
  // converted at each herd's breed: with 100000 kg and a share of 0.6, the herd converts 60000 kg.
  w.FarmMilkVolume = 0;
  for (int h = 1; h <= kHerds; ++h)
    if (breed[h] > 0)
      w.FarmMilkVolume +=
          MilkYieldFromSolids(RoundToInt(Farm.MilkSolids * s.HerdMilkSolidsShare(h)), 0, breed[h]);
}

// The percentages come first, as they decide which herds get dates: from the peak numbers with a
// reconciliation, from the entered percentages with calving dates, otherwise a single herd of 100
// %. The reconciliation route needs HerdPeakNumber from the current farm's set-up.
void GetCalvingPattern(TFarmDataV6& Farm, std::array<int32_t, 3>& HerdPercent,
                       std::array<int32_t, 3>& CalvingDay, std::array<int32_t, 3>& LactationLength) {
  const TModelWorkingArrays& w = W();
  const TAnimalSetupState& s = AnimalSetupState;
  if (w.FarmInputFlags.StockReconEntered) {
    // Each percentage is rounded by itself, so the three need not add up to 100: equal peaks give
    // 33, 33 and 33. A sum of 0 gives 0 for each herd.
    const int sum = s.HerdPeakNumber(1) + s.HerdPeakNumber(2) + s.HerdPeakNumber(3);
    for (int h = 1; h <= kHerds; ++h)
      HerdPercent[h - 1] = sum > 0 ? RoundToInt(static_cast<double>(s.HerdPeakNumber(h)) / sum * 100.0) : 0;
  } else if (w.FarmInputFlags.CalvingDatesEntered) {
    HerdPercent = {Farm.CalvingHerdPercent, Farm.CalvingHerdPercent2, Farm.CalvingHerdPercent3};
  } else {
    HerdPercent = {100, 0, 0};
  }
  CalvingDay = {0, 0, 0};
  LactationLength = {0, 0, 0};
  const int region = RegionRow(w.ModelClimateIndex);
  const HerdDates dates[kHerds] = {{Farm.Midcarvmonth, Farm.Midcarvday, Farm.drymonth, Farm.dryday},
                                   {Farm.Midcarvmonth2, Farm.Midcarvday2, Farm.drymonth2, Farm.dryday2},
                                   {Farm.Midcarvmonth3, Farm.Midcarvday3, Farm.drymonth3, Farm.dryday3}};
  // Herds 2 and 3 without a percentage keep day 0 and length 0, which CalcLactationCurve turns
  // into a curve without milk unless monthly proportions were entered.
  for (int k = 0; k < kHerds; ++k) {
    if (HerdPercent[k] > 0) {
      const HerdDates& d = dates[k];
      CalvingDay[k] =
          d.calvingMonth > 0 ? DayOfMonthDate(d.calvingMonth, d.calvingDay) : kDefaultCalvingDay[region];
      // Day 0 arises from January with day 0; the third herd then takes the regional day.
      if (k == 2 && CalvingDay[k] == 0) CalvingDay[k] = kDefaultCalvingDay[region];
      LactationLength[k] = LactationLengthOf(Farm, d, CalvingDay[k], region);
    } else if (k == 0) {
      // The first herd gets a calving day and a length even at 0 %, so callers find usable values
      // in index 0. Its entered dates are not consulted in this case.
      CalvingDay[k] = kDefaultCalvingDay[region];
      LactationLength[k] = Farm.LactLen > 0 ? Farm.LactLen : kDefaultLactationDays[region];
    }
  }
}

namespace {
void LactationCurveOfDays(int32_t Kind, int32_t LactationLength, int32_t CalvingDay, PerMonth& Monthly);
}  // namespace

// Entered proportions win over the computed curve and make kind, length and calving day
// irrelevant, apart from the check on the kind.
void CalcLactationCurve(int32_t Kind, int32_t LactationLength, int32_t CalvingDay, PerMonth& Monthly) {
  if (Kind != kDairy && Kind != kGoats) return;
  double entered = 0.0;
  for (int m = 1; m <= 12; ++m) entered += Monthly(m);
  // The entries may be on any scale, as they are divided by their sum: 50 in a month out of a
  // total of 200 becomes 0.25.
  if (IsNonZero(entered)) {
    for (int m = 1; m <= 12; ++m) Monthly(m) /= entered;
    return;
  }
  // The curve's months depend on the kind, length and calving day alone (and their sums raise no
  // floating-point error): both animal passes and a farm called again ask for the same ones.
  struct KeptCurve {
    int32_t kind = 0, length = 0, calvingDay = 0;
    PerMonth monthly{};
  };
  // These statics are shared by all callers and have no lock, so calls must not run on several
  // threads at once.
  static std::array<KeptCurve, 4> kept{};
  static int keptCount = 0, keptNext = 0;
  // The search stops at keptCount, so an unused slot with its zero key is never taken for a stored
  // curve.
  for (int i = 0; i < keptCount; ++i) {
    const KeptCurve& k = kept[static_cast<std::size_t>(i)];
    if (k.kind == Kind && k.length == LactationLength && k.calvingDay == CalvingDay) {
      for (int m = 1; m <= 12; ++m) Monthly(m) = k.monthly(m);
      return;
    }
  }
  // This point is reached with no entered proportions, so the stored result depends on the three
  // key values alone. Anything else that comes to influence the curve has to join the key.
  LactationCurveOfDays(Kind, LactationLength, CalvingDay, Monthly);
  KeptCurve& k = kept[static_cast<std::size_t>(keptNext)];
  k.kind = Kind, k.length = LactationLength, k.calvingDay = CalvingDay;
  for (int m = 1; m <= 12; ++m) k.monthly(m) = Monthly(m);
  keptCount = std::max(keptCount, keptNext + 1);
  // Slots are replaced in turn: the fifth distinct curve overwrites the first.
  keptNext = (keptNext + 1) % static_cast<int>(kept.size());
}

namespace {

// Spreads the daily curve over the calendar from the calving day, wrapping at the year end, and
// adds up the months. With fewer than 21 days, c[21] is 0 and the tail length negative, so no
// dairy milk results.
void LactationCurveOfDays(int32_t Kind, int32_t LactationLength, int32_t CalvingDay, PerMonth& Monthly) {
  // Longer lactations lie outside the 365-day curves and are cut to a year.
  const int32_t length = std::min(LactationLength, kDaysInYear);
  std::array<double, kDaysInYear + 1> daily{};
  if (Kind == kDairy) {
    const auto c = DairyDailyCurve(length);
    // The ramp runs from 20 days before calving to 21 days after it and rises evenly to c[21],
    // where the tail takes over. Calving on day 10 starts it at day -10, which WrapDay turns into
    // day 355.
    for (int j = 1; j <= kRampDays; ++j)
      daily[WrapDay(CalvingDay - kRampBefore + j - 1)] = j * c[kRampAfter] / kRampDays;
    // The tail stops before it would reach the ramp again, so that each day of the year counts once.
    const int tail = std::min(length - kRampAfter, kDaysInYear - kRampDays);
    // A 264-day lactation has a tail of 243 days. At 365 days, the 344 left after day 21 are cut
    // to the 323 that the ramp leaves free.
    for (int k = 1; k <= tail; ++k) daily[WrapDay(CalvingDay + kRampAfter + k)] = c[kRampAfter + k];
  } else {
    const auto c = GoatDailyCurve(length);
    // Goats have no ramp: day 1 of the curve falls on the calving day itself.
    for (int k = 1; k <= length; ++k) daily[WrapDay(CalvingDay + k - 1)] = c[k];
  }
  // The dairy ramp replaces the first 21 days of the curve, so the daily values no longer sum to 1
  // and the months have to be divided by their own total.
  PerMonth sums{};
  double total = 0.0;
  for (int m = 1; m <= 12; ++m) {
    for (int d = kMonthFirstDay[m]; d < kMonthFirstDay[m] + kMonthDays[m]; ++d) sums(m) += daily[d];
    total += sums(m);
  }
  // A lactation that puts no day in milk gives no month any milk.
  for (int m = 1; m <= 12; ++m) Monthly(m) = total > 0.0 ? sums(m) / total : 0.0;
}

}  // namespace

// ModelDairyCowNumber must be set beforehand, since the feed pad time is worked out here. Types
// without the matching input flag keep 0 in the tables.
void LoadMonthlyAnimalPlacement(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  const TFarmInputFlags& flags = w.FarmInputFlags;
  for (auto* table :
       {&w.MonthlyGrazeOffPercent, &w.MonthlyPadPercent, &w.MonthlyPadHours, &w.MonthlyInShedPercent,
        &w.MonthlyFeedPadPercent, &w.MonthlyFeedPadHours, &w.MonthlyStandOffPercent, &w.MonthlyStandOffHours})
    table->Fill(0.0);
  // Both totals are built up by addition, PadAnimalTime later in CalcWinterPadAnimalTime, so they
  // must start from 0 on each run.
  w.FeedPadAnimalTime = 0.0;
  w.PadAnimalTime.Fill(0.0);
  for (int m = 1; m <= 12; ++m) {
    for (int t = 1; t <= kAnimalTypes; ++t)
      if (flags.GrazeOffData(t)) w.MonthlyGrazeOffPercent(t, m) = Farm.GetGrazeOffValue(t, 1, m);
    for (int t : {kDairy, kReplacements, kBeef, kDeer, kGoats}) {
      if (!flags.WinterPadData(t)) continue;
      const TWinterPadV6& pad = *Farm.GetWinterPad(t);
      w.MonthlyPadPercent(t, m) = pad.GetPadMonthProp(m);
      w.MonthlyPadHours(t, m) = pad.GetPadMonthTime(m);
    }
    if (flags.StandOffPadData(kDairy)) {
      w.MonthlyStandOffPercent(kDairy, m) = Farm.GetStandoffValue(kDairy, 1, m);
      w.MonthlyStandOffHours(kDairy, m) = Farm.GetStandoffValue(kDairy, 2, m);
    }
    for (int t = 1; t <= kAnimalTypes; ++t)
      if (flags.InShedData(t)) w.MonthlyInShedPercent(t, m) = Farm.GetInShedValue(t, 1, m);
    if (flags.FeedPadData(kDairy)) {
      w.MonthlyFeedPadPercent(kDairy, m) = Farm.GetFeedPadValue(kDairy, 1, m);
      w.MonthlyFeedPadHours(kDairy, m) = Farm.GetFeedPadValue(kDairy, 2, m);
      // Counted in cow-hours: 400 cows, 50 % of them on the pad for 2 hours a day, add 400 x 0.5 x
      // 2 x 31 = 12400 in January.
      w.FeedPadAnimalTime += w.ModelDairyCowNumber * w.MonthlyFeedPadPercent(kDairy, m) / 100.0 *
                             w.MonthlyFeedPadHours(kDairy, m) * kMonthDays[m];
    }
  }
}

// Adds to PadAnimalTime without clearing it, so it should run once after each
// LoadMonthlyAnimalPlacement; a second run would double the time.
void CalcWinterPadAnimalTime(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (!w.FarmInputFlags.WinterPadData(t)) continue;
    // Types that match none of the branches keep 0 head and add no time.
    double head = 0.0;
    if (t == kDairy)
      head = w.ModelDairyCowNumber;
    else if (t == kGoats)
      head = w.ModelMilkingGoatNumber * kPadHeadPerGoatSU;
    else if (t == kReplacements || t == kBeef || t == kDeer)
      head = w.AnimalTypeStockUnits(t) / kCowStockUnits;
    const TWinterPadV6& pad = *Farm.GetWinterPad(t);
    // The multiplier comes from a different field of the pad depending on its construction. With a
    // multiplier of 0.5, 100 head and 50 % on the pad, a 30-day month adds 0.5 x 50 x 30 = 750.
    const double multiplier = pad.PadConstruction == 1 ? pad.ASTimeApron : pad.Concrete;
    for (int m = 1; m <= 12; ++m)
      w.PadAnimalTime(t) += multiplier * (head * w.MonthlyPadPercent(t, m) / 100.0) * kMonthDays[m];
  }
}

namespace {
// The liveweight a type puts on in the year, which is what its intake retains beside its products.
// The pig model writes the herd's gain into the standing-liveweight table; for the reconciled types
// that table sums head x kg over twelve months (about twelve times the herd's weight, more than the
// herd eats), so their gain is the liveweight leaving the farm less that brought on.
double LiveweightGain(int t) {
  const TModelWorkingArrays& w = W();
  if (t == kOutdoorPigs) return w.AnimalStandingLiveweight(t);
  // Sales of 30000 kg to works and 5000 kg as store, less 8000 kg bought, give 27000 kg. A farm
  // that buys more than it sells counts as no gain, not a negative one.
  return std::max(0.0, w.AnimalLiveweightSoldWorks(t) + w.AnimalLiveweightSoldStore(t) - w.AnimalLiveweightBought(t));
}
}  // namespace

// Fills three tables by type and nutrient: milk, wool, velvet and antler plus liveweight gain, the
// liveweight gain alone, and products plus net liveweight sold. FarmMilkVolume, GoatMilkVolume and
// the liveweight flows must be final by then.
void CalcAnimalProductNutrients(TFarmDataV6& Farm, double WoolProduction) {
  TModelWorkingArrays& w = W();
  w.AnimalProductNutrients.Fill(0.0);
  w.AnimalBodyNutrients.Fill(0.0);
  w.AnimalNetProductNutrients.Fill(0.0);
  const auto present = [&](int t) { return w.AnimalTypePresent(t); };
  for (int n = 1; n <= 7; ++n) {
    PerType<double> product{};
    if (present(kDairy)) product(kDairy) = w.FarmMilkVolume * kMilkKgPerLitre * kCowMilk[n];
    if (present(kSheep)) product(kSheep) = WoolProduction * kWool[n];
    if (present(kDeer)) product(kDeer) = Farm.VelvetIn * kVelvet[n] + Farm.AntlerIn * kAntler[n];
    if (present(kGoats)) product(kGoats) = w.GoatMilkVolume * kMilkKgPerLitre * kGoatMilk[n];
    for (int t = 1; t <= kAnimalTypes; ++t) {
      // The body tables hold percentages: 1000 kg of cattle at 3.26 % N contain 32.6 kg.
      const double l = (*kBodyContent[t])[n] / 100.0;
      // Purchases count in full here, so this figure can be negative, whereas LiveweightGain below
      // stops at 0 for the reconciled types. For pigs the two also differ, as their gain comes
      // from another table.
      w.AnimalNetProductNutrients(t, n) =
          product(t) +
          (w.AnimalLiveweightSoldWorks(t) + w.AnimalLiveweightSoldStore(t) - w.AnimalLiveweightBought(t)) * l;
      w.AnimalBodyNutrients(t, n) = LiveweightGain(t) * l;
      w.AnimalProductNutrients(t, n) = product(t) + w.AnimalBodyNutrients(t, n);
    }
  }
  constexpr int kH = 8;
  // H is written to AnimalProductNutrients alone; in the other two tables it stays 0. The factor
  // is negative: 10000 litres give -0.54 kg.
  if (present(kDairy)) w.AnimalProductNutrients(kDairy, kH) = w.FarmMilkVolume * kMilkHPerLitre;
  if (present(kGoats)) w.AnimalProductNutrients(kGoats, kH) = w.GoatMilkVolume * kMilkHPerLitre;
  // The clamp keeps the loop inside the block tables whatever the count says.
  const int blocks = std::clamp(w.ModelBlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= blocks; ++b) {
    const double k = kPastureHUptake * w.BlockPastureConc(b, kH) / 100.0 * w.BlockPastureGrown(b) *
                     w.ModelBlockAreas(b);
    // Dairy cows and milking goats already have their H from milk above, so pasture H goes to the
    // other types, by their percentage of the block.
    for (int t = 1; t <= kAnimalTypes; ++t)
      if (t != kDairy && t != kGoats)
        w.AnimalProductNutrients(t, kH) += k * w.BlockAnimalTypeShare(b, t) / 100.0;
  }
}

double GetUrineFraction(int32_t Nutrient, double DietConcentration) {
  const double x = DietConcentration;
  double f = 0.0;
  switch (Nutrient) {
    case 1:
      // The share rises linearly with the concentration, which is a fraction here: 0.03 gives
      // 0.357 + 0.299 = 0.656. The cap of 0.8 takes effect from about 0.042.
      f = std::min(0.8, (x * 11.9 * 100.0 + 29.9) / 100.0);
      break;
    case 3:
      f = 0.88;
      break;
    case 4:
      // An amount of 0.00114 per unit of diet is kept out of urine: 0.003 gives 0.62. Below
      // 0.00114 the result is negative and the final max makes it 0. The test on x also prevents a
      // division by zero.
      f = x > 0.0 ? (x - 0.00114) / x : 0.9;
      break;
    case 5:
      f = 0.04;
      break;
    case 6:
      f = 0.13;
      break;
    case 7:
      f = 0.65;
      break;
    // Nutrients 2 and 8, and any other index, have no urine share.
    default:
      f = 0.0;
  }
  return std::max(0.0, f);
}

double CalcWoolProduction(double WoolIn, double ShareA, double ShareB, double ShareC, double Fraction,
                          double StockUnits) {
  if (WoolIn > 0.0) return WoolIn;
  const double g = 4.83 * ShareA + 4.46 * ShareB + 5.1 * ShareC;
  // The given fraction of the stock yields 80 % of the full rate. With ShareA 1, Fraction 0.25 and
  // 1000 stock units, 4.83 x (0.75 + 0.25 x 0.8) x 1000 = 4588.5 kg.
  return ((1.0 - Fraction) * g + Fraction * g * 0.8) * StockUnits;
}

double InterpolateTableA(double x) { return Interpolate(kTableA, x); }
double InterpolateTableB(double x) { return Interpolate(kTableB, x); }

}  // namespace tarvo::farm
