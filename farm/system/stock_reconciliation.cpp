/*
 * Turns the entered stock grids into monthly ME requirements, liveweight flows, off-farm feed and
 * milk allocation for dairy, sheep, beef, deer and dairy goats. One class does the work for every
 * kind, and a constant table per kind supplies the breeds, class codes and milk figures that
 * differ. A run clears the kind's outputs, reads the grid, sums herd totals over the rows, then
 * works through each row and closes with totals and checks. Results go to the shared
 * ModelWorkingArrays, so the order of steps matters: the diet is read before the ME it depends on
 * is cleared, and herd totals must be complete before a row uses them. Kinds are run one after
 * another and the first failed check ends the run.
 */
#include "farm/system/stock_reconciliation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/comma_list.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/animal_class_energy.h"
#include "farm/system/animal_production_setup.h"
#include "farm/system/footprint_shares.h"
#include "farm/system/stock_recon_helpers.h"
#include "platform/number_format.h"

namespace tarvo::farm {
namespace {

constexpr int32_t kDairy = 1, kDairyReplacements = 2, kSheep = 3, kBeef = 4, kDeer = 5, kGoats = 6;
constexpr int32_t kRows = 30;
constexpr int32_t kMaxYoungAge = 24;
constexpr int32_t kDaysInYear = 365;
// Grid fields.
constexpr int32_t kClassField = 1, kBreedField = 2, kLiveweightField = 15, kStartWeightField = 16,
                  kEndWeightField = 17, kCarcassField = 18, kAgeField = 19, kSourceField = 20,
                  kFateField = 21, kSexField = 22, kDataSystemField = 23;
// Rows with this source start at age 1 and at the weaning weight, and count as weaned animals in
// the checks.
constexpr int32_t kSourceWeaned = 3;
constexpr int32_t kMixedSex = 1, kMale = 3;  // field 22 of young stock
constexpr int32_t kMated = 1;                // field 22 of breeding replacements

// Calendar months in the order of the farm year, July to June.
constexpr std::array<int32_t, 12> kYearMonths = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
// Days of a 365-day year with index 0 unused, so a month number indexes the table directly.
constexpr std::array<int32_t, 13> kFirstDayOfMonth = {0,   1,   32,  60,  91,  121, 152,
                                                      182, 213, 244, 274, 305, 335};

// Fraction of mature weight by age in months, index 0 = birth.
constexpr std::array<double, 37> kDairyCurve = {
    0.08, 0.1,  0.12,  0.16, 0.225, 0.27, 0.31, 0.34, 0.36, 0.38, 0.4,  0.42, 0.43,
    0.435, 0.465, 0.5, 0.555, 0.61, 0.66, 0.7, 0.73, 0.755, 0.785, 0.82, 0.88, 0.9,
    0.92, 0.94, 0.96, 0.98, 1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0};
// Ends at 24 months, earlier than the other kinds; reads beyond that give the last entry, 1.0.
constexpr std::array<double, 25> kSheepCurve = {0.08, 0.14, 0.2,  0.32, 0.41, 0.5,  0.56, 0.62, 0.66,
                                                0.7,  0.71, 0.72, 0.73, 0.75, 0.77, 0.8,  0.83, 0.86,
                                                0.89, 0.92, 0.95, 0.98, 1.0,  1.0,  1.0};
// Ends at 36 months and reaches 1.0 at 35; a beef cow at 24 months stands at 0.71.
constexpr std::array<double, 37> kBeefCurve = {
    0.07, 0.09, 0.11, 0.15, 0.18, 0.21, 0.24, 0.27, 0.288, 0.305, 0.325, 0.345, 0.365,
    0.39, 0.43, 0.475, 0.515, 0.555, 0.585, 0.61, 0.63, 0.65, 0.67, 0.69, 0.71, 0.74,
    0.77, 0.8, 0.83, 0.86, 0.89, 0.92, 0.94, 0.96, 0.975, 1.0, 1.0};
// The longest curve, up to 48 months, with mature weight reached at 46.
constexpr std::array<double, 49> kGoatCurve = {
    0.042, 0.0825, 0.123, 0.196, 0.262, 0.322, 0.375, 0.423, 0.466, 0.504, 0.538, 0.569, 0.596,
    0.62,  0.641,  0.66,  0.677, 0.692, 0.706, 0.719, 0.731, 0.742, 0.752, 0.763, 0.773, 0.783,
    0.793, 0.803,  0.813, 0.824, 0.835, 0.846, 0.858, 0.87,  0.882, 0.894, 0.907, 0.919, 0.932,
    0.944, 0.955,  0.966, 0.976, 0.985, 0.993, 0.999, 1.0,   1.0,   1.0};
// One curve for each deer breed code 1 to 4, in the order of kDeerBreeds.
constexpr std::array<std::array<double, 37>, 4> kDeerCurves = {{
    {0.07, 0.185, 0.3, 0.392, 0.433, 0.467, 0.508, 0.525, 0.542, 0.575, 0.617, 0.683, 0.742,
     0.808, 0.842, 0.851, 0.852, 0.853, 0.854, 0.856, 0.857, 0.89, 0.895, 0.895, 0.895, 0.895,
     0.921, 0.95, 0.97, 0.993, 0.994, 0.995, 0.996, 0.997, 0.998, 0.999, 1.0},
    {0.066, 0.168, 0.27, 0.344, 0.381, 0.413, 0.444, 0.463, 0.481, 0.5, 0.537, 0.593, 0.662,
     0.711, 0.74, 0.778, 0.809, 0.84, 0.859, 0.878, 0.896, 0.896, 0.896, 0.896, 0.896, 0.896,
     0.921, 0.95, 0.97, 0.993, 0.994, 0.995, 0.996, 0.997, 0.998, 0.999, 1.0},
    {0.04, 0.11, 0.18, 0.214, 0.311, 0.332, 0.346, 0.361, 0.371, 0.389, 0.429, 0.458, 0.497,
     0.542, 0.564, 0.66, 0.682, 0.696, 0.71, 0.721, 0.739, 0.778, 0.807, 0.847, 0.847, 0.872,
     0.921, 0.95, 0.97, 0.993, 0.994, 0.995, 0.996, 0.997, 0.998, 0.999, 1.0},
    {0.07, 0.16, 0.25, 0.35, 0.356, 0.36, 0.37, 0.385, 0.39, 0.4, 0.407, 0.52, 0.593,
     0.61, 0.63, 0.644, 0.68, 0.72, 0.746, 0.747, 0.748, 0.749, 0.75, 0.751, 0.752, 0.8,
     0.86, 0.911, 0.92, 0.93, 0.99, 0.991, 0.992, 0.993, 0.994, 0.995, 1.0},
}};

// Breed mature weights (kg), breed codes 1..n.
constexpr std::array<double, 4> kDairyBreeds = {525, 495, 405, 415};
// These are female weights; male and castrate weights are derived from them row by row.
constexpr std::array<double, 15> kBeefBreeds = {570, 415, 640, 710, 710, 710, 640, 525,
                                                495, 570, 405, 640, 790, 710, 710};
constexpr std::array<double, 15> kSheepBreeds = {76, 50, 73, 63, 79, 82, 63, 53, 84, 60, 76, 66, 53, 79, 73};
constexpr std::array<double, 4> kDeerBreeds = {55, 100, 120, 280};
constexpr std::array<double, 5> kGoatBreeds = {61, 61, 61, 54, 61};
// Carcass weight over liveweight by deer breed, in the same order as kDeerBreeds.
constexpr std::array<double, 4> kDeerCarcassDivisor = {0.52, 0.54, 0.56, 0.58};

// Sheep breed codes that decide the wool kind of a row; all other breeds count as strong wool.
constexpr int32_t kMerino = 8, kCorriedale = 4, kPerendale = 10;
// The same 0.88 stands in the dairy curve at 24 months; bulls gain the remaining 0.12 over the
// year, scaled by the replacement rate.
constexpr double kHeiferEntryShare = 0.88;  // of mature weight: adult upkeep gain of bulls
constexpr int32_t kReplacementLactation = 273;
// Used when the farm has less than one cow and no herd weight can be averaged.
constexpr double kDefaultReplacementWeight = 495.0;
constexpr double kSheepWool = 4.5;  // kg a head and year

// One animal kind: what its routine does differently.
struct KindSpec {
  // The dairy table serves types 1 and 2; Row picks between them by class.
  int32_t Type;
  const char* Name;  // in the refusal messages
  std::span<const double> Breeds;
  // For dairy this is 3, and those classes are also the indexes of the milking herds.
  int32_t LastBreedingClass;  // classes 1..this are breeding females
  int32_t BullClass;
  int32_t YoungClass;        // young stock with a sex choice; 0 = none
  int32_t ReplacementClass;  // breeding replacements
  int32_t CastrateClass;     // wethers, steers; 0 = none
  // Tested by shifting the class code down, so a code has to lie within 0 to 31.
  uint32_t MaleClasses;      // bit per class of entire males: rams, bulls, stags, bucks
  double MilkProtein, MilkFat;
};

// Classes({4, 8}) sets bits 4 and 8, which gives 16 + 256 = 272.
constexpr uint32_t Classes(std::initializer_list<int32_t> list) {
  uint32_t bits = 0;
  for (const int32_t c : list) bits |= 1u << c;
  return bits;
}
// Milk protein and fat are 0 here because dairy works them out for each herd.
constexpr KindSpec kDairySpec{
    kDairy, "dairy", kDairyBreeds, 3, 5, 6, 4, 0, Classes({5}), 0, 0};
constexpr KindSpec kSheepSpec{
    kSheep, "sheep", kSheepBreeds, 2, 4, 5, 3, 7, Classes({4, 8}), 5.5, 6.5};
constexpr KindSpec kBeefSpec{
    kBeef, "beef", kBeefBreeds, 2, 4, 5, 3, 7, Classes({4, 8}), 3.5, 4.5};
constexpr KindSpec kDeerSpec{
    kDeer, "deer", kDeerBreeds, 2, 4, 5, 3, 0, Classes({4, 7, 8}), 10, 15};
// The 0 for the young class means that no goat row gets a sex choice or a mixed weight.
constexpr KindSpec kGoatSpec{
    kGoats, "dairy goats", kGoatBreeds, 2, 4, 0, 3, 0, Classes({4}), 3.12, 3.68};

// Dairy animals grazed on a beef farm: they grow on the dairy curve, and their share of the beef
// ME is reported to the caller.
constexpr int32_t kBeefDairyGrazingCows = 9, kBeefDairyGrazingReplacements = 10;

// A month outside 1 to 12 means no date was entered and gives the fallback. A day below 1 is read
// as the first, so 15 August is 213 + 15 - 1 = 227.
int32_t DayOfYear(int32_t month, int32_t day, int32_t fallback) {
  if (month < 1 || month > 12) return fallback;
  return kFirstDayOfMonth[static_cast<std::size_t>(month)] + std::max(day, 1) - 1;
}

// Takes off a single year, enough for the small offsets added here: day 363 plus 4 is 367, which
// becomes day 2.
int32_t WrapDay(int32_t day) { return day > kDaysInYear ? day - kDaysInYear : day; }

// Gives 0 for a zero or negative divisor, so shares of an empty total are 0 instead of undefined.
double SafeRatio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

// The 23 field lists of each kind's grid, in field order.
using FieldList = std::array<std::string TStockReconV6::*, kDataSystemField + 1>;
// The member pointers must stand in the order of the grid field numbers. The leading nullptr fills
// index 0, so field f is found at index f.
#define TARVO_GRID_FIELDS(kind)                                                                              \
  FieldList {                                                                                                \
    nullptr, &TStockReconV6::stClass_##kind, &TStockReconV6::stBreed_##kind,                                \
        &TStockReconV6::stNumberJuly_##kind, &TStockReconV6::stNumberAug_##kind,                             \
        &TStockReconV6::stNumberSept_##kind, &TStockReconV6::stNumberOct_##kind,                             \
        &TStockReconV6::stNumberNov_##kind, &TStockReconV6::stNumberDec_##kind,                              \
        &TStockReconV6::stNumberJan_##kind, &TStockReconV6::stNumberFeb_##kind,                              \
        &TStockReconV6::stNumberMarch_##kind, &TStockReconV6::stNumberApril_##kind,                          \
        &TStockReconV6::stNumberMay_##kind, &TStockReconV6::stNumberJune_##kind,                             \
        &TStockReconV6::stMatureWeight_##kind, &TStockReconV6::stLiveWeightStart_##kind,                     \
        &TStockReconV6::stLiveWeightEnd_##kind, &TStockReconV6::stCarcassWeight_##kind,                      \
        &TStockReconV6::stAgeStart_##kind, &TStockReconV6::stSystem_##kind, &TStockReconV6::stSystem2_##kind, \
        &TStockReconV6::stReplacement_##kind, &TStockReconV6::stDataSystem_##kind                            \
  }

// The lists are built once on the first call. Any type without a case of its own, dairy
// replacements included, reads the dairy grid.
const FieldList& FieldsOf(int32_t type) {
  static const FieldList dairy = TARVO_GRID_FIELDS(dairy), sheep = TARVO_GRID_FIELDS(sheep),
                         beef = TARVO_GRID_FIELDS(beef), deer = TARVO_GRID_FIELDS(deer),
                         goat = TARVO_GRID_FIELDS(goat);
  switch (type) {
    case kSheep:
      return sheep;
    case kBeef:
      return beef;
    case kDeer:
      return deer;
    case kGoats:
      return goat;
    default:
      return dairy;
  }
}
#undef TARVO_GRID_FIELDS

// Every field of a grid, [field 1..23][row 1..30], each list split once. Reads as the grid getters
// do: a list that does not hold 30 items, or an item that is not a number, gives 0.
using GridValues = std::array<std::array<int32_t, kRows + 1>, kDataSystemField + 1>;
// Splits each field's comma list once, so that reading 30 rows does not split it again for every
// cell.
void ReadGrid(const TStockReconV6& recon, int32_t type, GridValues& grid) {
  const FieldList& fields = FieldsOf(type);
  for (int32_t f = 1; f <= kDataSystemField; ++f) {
    auto& column = grid[static_cast<std::size_t>(f)];
    // Zeroed before the length test, so a skipped list leaves zeros and nothing from an earlier
    // read.
    column.fill(0);
    const std::vector<std::string> items = CommaItems(recon.*fields[static_cast<std::size_t>(f)]);
    if (static_cast<int32_t>(items.size()) != kRows) continue;
    for (int32_t row = 1; row <= kRows; ++row) {
      int32_t v = 0;
      if (platform::TryStrToInt(items[static_cast<std::size_t>(row - 1)], v)) column[static_cast<std::size_t>(row)] = v;
    }
  }
}

// One grid row read once.
struct GridRow {
  // Index 0 stays unused, so field numbers index the array as they stand.
  std::array<int32_t, 24> f{};  // fields 1..23
  PerMonth Numbers;             // grid numbers by calendar month
  int32_t Peak = 0;
  int32_t operator()(int32_t field) const { return f[static_cast<std::size_t>(field)]; }
};

// Gathers one row across the fields and files its July to June numbers under calendar months.
GridRow ReadRow(const GridValues& grid, int32_t row) {
  GridRow r;
  for (int32_t field = 1; field <= kDataSystemField; ++field)
    r.f[static_cast<std::size_t>(field)] = grid[static_cast<std::size_t>(field)][static_cast<std::size_t>(row)];
  for (int32_t l = 1; l <= 12; ++l) {
    // Fields 3 to 14 hold July to June, so the month in position l sits in field l + 2.
    const int32_t n = r(l + 2);
    r.Numbers(kYearMonths[static_cast<std::size_t>(l - 1)]) = n;
    // The largest monthly number, never below 0.
    r.Peak = std::max(r.Peak, n);
  }
  return r;
}

// Growth curve of the row, clamped at its last entry by every read.
struct Curve {
  // A view of one of the constant tables above; it owns nothing, so it must not be built over a
  // temporary.
  std::span<const double> v;
  int32_t Last() const { return static_cast<int32_t>(v.size()) - 1; }
  double operator[](int32_t age) const {
    // Ages below 0 read the birth entry and ages past the end read the last one: age 42 on the
    // sheep curve gives entry 24.
    return v[static_cast<std::size_t>(std::clamp(age, 0, Last()))];
  }
};

// Birth and weaning settings of a kind.
struct KindDates {
  // The days are days of the year; WeaningAge is in months, and ReferenceDay is the weaning day.
  int32_t BirthDay = 0, ReferenceDay = 0, BirthMonth = 1, WeaningAge = 0;
  double WeaningWeight = 0.0;  // entered; 0 = from the curve
  double BirthFigure = 100.0;
  int32_t Rate = 0;  // replacement rate, %
};

// Gathers the differently named settings of each kind into one form and fills gaps with defaults.
// For dairy only the replacement rate is set, because calving dates belong to the herds.
KindDates ReadKindDates(TFarmDataV6& farm, const TStockReconV6& recon, int32_t type) {
  KindDates d;
  int32_t birthMonth = 0, birthDay = 0, weanMonth = 0, weanDay = 0, percent = 0, rate = 0;
  switch (type) {
    case kDairy:
      rate = farm.DairyReplacement;
      break;
    case kSheep:
      birthMonth = recon.lambingmonth, birthDay = recon.lambingday, weanMonth = recon.Sheepweaningmonth;
      weanDay = recon.Sheepweaningday, d.WeaningWeight = recon.Sheepweanwt, percent = recon.lambingpercent;
      rate = recon.SheepReplacements;
      break;
    case kBeef:
      birthMonth = recon.calvingmonth, birthDay = recon.calvingday, weanMonth = recon.Beefweaningmonth;
      weanDay = recon.Beefweaningday, d.WeaningWeight = recon.Beefweanwt, percent = recon.calvingpercent;
      rate = recon.BeefReplacements;
      break;
    case kDeer:
      birthMonth = recon.fawningmonth, birthDay = recon.fawningday, weanMonth = recon.Deerweaningmonth;
      weanDay = recon.Deerweaningday, d.WeaningWeight = recon.Deerweanwt, percent = recon.fawningpercent;
      rate = recon.DeerReplacements;
      break;
    case kGoats:
      birthMonth = recon.kiddingmonth, birthDay = recon.kiddingday;
      rate = recon.GoatReplacements;
      break;
    default:
      break;
  }
  // A rate of 0 counts as not entered, so a farm cannot ask for no replacement this way.
  d.Rate = rate > 0 ? rate : DefaultReplacementRate(type);
  if (type == kDairy) return d;
  d.BirthDay = DayOfYear(birthMonth, birthDay, DefaultBirthDay(type));
  d.ReferenceDay = DayOfYear(weanMonth, weanDay, DefaultWeaningDay(type, d.BirthDay));
  // Weaning can fall in the next calendar year: birth on day 335 and weaning on day 60 gives -275
  // + 365 = 90 days, or 3 months.
  int32_t span = d.ReferenceDay - d.BirthDay;
  if (span < 0) span += kDaysInYear;
  d.WeaningAge = RoundToInt(span / 30.0);
  d.BirthMonth = DayToMonth(d.BirthDay);
  // Births per 100 females; dairy keeps the 100 set in the struct.
  d.BirthFigure = percent > 0 ? percent : DefaultBirthPercent(type);
  return d;
}

// Per-herd values of the milking herds 1..3. A herd may be entered on several rows: its grid numbers
// are added month by month, and each row holds the share of the herd that its peak is of the rows'.
struct HerdValues {
  int32_t Percent = 0, CalvingDay = 0, Lactation = 0;
  PerMonth Curve;
  PerMonth Numbers;
  double Peak = 0.0, RowPeaks = 0.0;
  // The herd's own milk, protein and fat yield times the peak number of each of its rows with
  // animals, and the sum of those peak numbers.
  double Milk = 0, Protein = 0, FatYield = 0, MilkPeaks = 0;
  // Rows with peaks of 300 and 100 hold 0.75 and 0.25 of the herd. A herd whose rows are all empty
  // gives 1.0 and avoids a division by zero.
  double RowShare(const GridRow& r) const { return RowPeaks > 0.0 ? r.Peak / RowPeaks : 1.0; }
};

// Running sums of one routine.
struct KindSums {
  // Divides the weighted sums below to give herd means in AfterRows.
  double HeadCount = 0;  // H: peak numbers of the breeding rows with animals
  double Reference = 0, Liveweight = 0;  // x peak number
  double HerdWeight = 0, HerdBreed = 0;
  // Marks the herds already added to HerdWeight and HerdBreed.
  std::array<bool, 4> HerdCounted{};
  PerMonth LactationME;
  // Filled by dairy replacement rows, by age in months; AfterRows and ReplacementPass read them
  // once all rows are done.
  AgeTable YoungByAge, YoungLiveweight, YoungWeightPerHead;
  double Entering = 0;
  double DairyGrazingME = 0;
  std::array<double, 3> WoolME{};  // fine, mid, strong
};

}  // namespace

namespace {

// The one routine of every kind: dairy (types 1 and 2), sheep, beef, deer and dairy goats.
class KindReconciliation {
 public:
  // Keeps references to the farm and its reconciliation, so both have to outlive the object. The
  // stock reconciliation is dereferenced at once and must exist.
  KindReconciliation(TFarmDataV6& farm, const KindSpec& spec, int32_t brought, int32_t grazeOff,
                     int32_t replacementDistance)
      : farm_(farm),
        recon_(*farm.GetStockRecon()),
        k_(spec),
        w_(ModelWorkingArrays),
        brought_(brought),
        grazeOff_(grazeOff),
        replacementDistance_(replacementDistance) {}

  // Returns false and fills message when a check fails. Either pointer may be null when the caller
  // has no use for that result.
  bool Run(std::string& message, bool* deerStag, double* dairyGrazingPercent);

 private:
  bool IsDairy() const { return k_.Type == kDairy; }
  bool IsBreedingClass(int32_t cls) const { return cls >= 1 && cls <= k_.LastBreedingClass; }
  Curve CurveOf(int32_t cls, int32_t breed) const;
  int32_t BreedOf(const GridRow& r) const;
  void SetUp();
  void Row(int32_t row, const GridRow& r);
  void AfterRows();
  std::string Checks();
  void ReplacementPass();
  void GoatMilk();

  TFarmDataV6& farm_;
  TStockReconV6& recon_;
  const KindSpec& k_;
  TModelWorkingArrays& w_;
  double brought_, grazeOff_, replacementDistance_;
  KindDates dates_;
  int32_t climate_ = 0;
  double rate_ = 0;
  std::array<HerdValues, 4> herds_{};
  PerMonth diet_[3];  // by routine-local type: 0 the kind's type, 1 dairy, 2 dairy replacements
  // Totals of the first walk over the rows, which the row step, the checks and the replacement
  // pass rely on.
  int32_t breedingPeak_ = 0, weaned_ = 0, needed_ = 0;
  bool bulls_ = false;
  KindSums s_;
  GoatRowMonths lactatingGoats_{};
  bool deerStag_ = false;
};

// The curve depends on the class for beef and on the breed for deer; the other kinds have a single
// curve.
Curve KindReconciliation::CurveOf(int32_t cls, int32_t breed) const {
  switch (k_.Type) {
    case kSheep:
      return {kSheepCurve};
    case kBeef:
      if (cls == kBeefDairyGrazingCows || cls == kBeefDairyGrazingReplacements) return {kDairyCurve};
      return {kBeefCurve};
    case kDeer:
      return {kDeerCurves[static_cast<std::size_t>(std::clamp(breed, 1, 4) - 1)]};
    case kGoats:
      return {kGoatCurve};
    default:
      return {kDairyCurve};
  }
}

// An empty or unknown breed code takes the first breed of the table.
int32_t KindReconciliation::BreedOf(const GridRow& r) const {
  // The result indexes the breed tables after subtracting 1, so it must never leave their range.
  const int32_t b = r(kBreedField);
  return b >= 1 && b <= static_cast<int32_t>(k_.Breeds.size()) ? b : 1;
}

// Everything a routine writes starts from zero, so a second pass of the run gives the same tables.
void ClearKindOutputs(int32_t type) {
  // Every total that the booking helpers add to has to be cleared here; one left out would grow
  // with each pass. AnimalMonthlyME is not among them, because SetUp still needs it for the diet.
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int32_t m = 1; m <= 12; ++m) w.AnimalOffFarmME(type, m) = 0.0;
  w.BreedingStockME(type) = 0.0;
  w.KeptBreedingNumbers(type) = 0;
  w.ProductShareOfKeptStock(type) = 0.0;
  w.AnimalLiveweightBought(type) = w.AnimalStandingLiveweight(type) = w.AnimalBreedingStandingLiveweight(type) =
      0.0;
  w.AnimalLiveweightSoldStore(type) = w.AnimalLiveweightSoldWorks(type) = w.AnimalBoughtTransport(type) = 0.0;
  w.AnimalLiveweightGrazedOff(type) = w.AnimalGrazeOffTransport(type) = 0.0;
  switch (type) {
    // Reached for type 1 only, while the general totals above are also cleared for type 2 by a
    // second call.
    case kDairy:
      for (int32_t y = 1; y <= 2; ++y)
        for (int32_t m = 1; m <= 12; ++m) w.ReplacementOffFarmME(y, m) = 0.0;
      w.ReplacementTransportOut = w.ReplacementTransportIn = w.ReplacementLiveweightTotal = 0.0;
      w.MilkGHGAllocation = 0.0;
      break;
    case kSheep:
      w.SheepSalesBreedingAdult = w.SheepSalesBreedingYoung = w.SheepSalesOtherAdult = w.SheepSalesOtherYoung =
          0.0;
      w.SheepOtherLambME = 0.0;
      w.SheepLambMonthlyME.Fill(0.0);
      w.SheepFineWoolMEShare = w.SheepMidWoolMEShare = w.SheepStrongWoolMEShare = 0.0;
      break;
    case kDeer:
      w.DeerSoldHalfLiveweight = 0.0;
      w.DeerStagME = 0.0;
      break;
    case kGoats:
      w.GoatMilkAllocation = 0.0;
      break;
    default:
      break;
  }
}

// The sequence is fixed: clear the outputs, work out the diet from the old ME, clear that ME, then
// read dates and rates. Goat milk comes last because it needs the kidding date.
void KindReconciliation::SetUp() {
  climate_ = w_.ModelClimateIndex;
  ClearKindOutputs(k_.Type);
  if (IsDairy()) ClearKindOutputs(kDairyReplacements);
  // The diet tables weigh the ME requirement the feed passes left; read them before it is cleared.
  if (IsDairy()) {
    if (w_.AnimalTypePresent(kDairy)) FillAnimalClassTable(kDairy, climate_, diet_[1]);
    if (w_.AnimalTypePresent(kDairyReplacements)) FillAnimalClassTable(kDairyReplacements, climate_, diet_[2]);
    // Row adds to these by month, so they have to be zero before the first row.
    for (int32_t m = 1; m <= 12; ++m) {
      w_.AnimalMonthlyME(kDairy, m) = w_.AnimalMonthlyME(kDairyReplacements, m) = 0.0;
      w_.DairyLactationMEShare(m) = w_.DairyLactationMEDistribution(m) = 0.0;
      w_.DairyBreedingCowsByMonth(m) = 0;
    }
    // Row sets the first of these flags for any kind, so dairy has to run before the other kinds
    // or their setting would be lost here.
    w_.AnimalsOffFarmFlag = w_.ReplacementsOffFarmFlag = false;
    std::array<int32_t, 3> percent{}, day{}, length{};
    // Three herds with a share of the cows, a calving day and a lactation length each; they are
    // kept under indexes 1 to 3 to match the class codes.
    GetCalvingPattern(farm_, percent, day, length);
    for (int32_t g = 1; g <= 3; ++g) {
      HerdValues& h = herds_[static_cast<std::size_t>(g)];
      h.Percent = percent[static_cast<std::size_t>(g - 1)];
      h.CalvingDay = day[static_cast<std::size_t>(g - 1)];
      h.Lactation = length[static_cast<std::size_t>(g - 1)];
      // Starts from the entered monthly proportions, which CalcLactationCurve then takes with the
      // herd's own length and calving day.
      for (int32_t m = 1; m <= 12; ++m) h.Curve(m) = farm_.GetLactationPropDairy(m);
      CalcLactationCurve(kDairy, h.Lactation, h.CalvingDay, h.Curve);
    }
  } else {
    FillAnimalClassTable(k_.Type, climate_, diet_[0]);
    // Comes after the diet table for the same reason as for dairy.
    for (int32_t m = 1; m <= 12; ++m) w_.AnimalMonthlyME(k_.Type, m) = 0.0;
  }
  dates_ = ReadKindDates(farm_, recon_, k_.Type);
  rate_ = dates_.Rate;
  if (k_.Type == kGoats) GoatMilk();
}

// Milk per lactating doe-month from the farm's goat milk and the lactating does of the grid.
void KindReconciliation::GoatMilk() {
  // The ratio and share are filled in AfterRows, once the lactation ME of all rows is known.
  w_.GoatMonthlyProductionRatio.Fill(0.0);
  w_.GoatMonthlyProductionShare.Fill(0.0);
  w_.GoatMilkTotal = RoundToInt(farm_.GoatMilkYield * 8.3);
  // The goat milk of the year, litres, that the product nutrients and the dairy quantity items read.
  w_.GoatMilkVolume = w_.GoatMilkTotal;
  // The counts stay in a member of the object; the loop below adds them up over rows and months.
  CountLactatingGoats(recon_, dates_.BirthDay, dates_.BirthMonth, lactatingGoats_);
  double doeMonths = 0.0;
  for (int32_t row = 1; row <= kRows; ++row)
    for (int32_t m = 1; m <= 12; ++m) doeMonths += lactatingGoats_(row, m);
  // 90000 over 300 doe-months gives 300; without lactating does the figure is 0.
  w_.GoatMilkPerDoeMonth = doeMonths > 0.0 ? w_.GoatMilkTotal / doeMonths : 0.0;
}

// Takes one grid row from class and breed to mature weight, birth dates, monthly numbers, age and
// gains, then has the energy of one animal worked out and multiplies it by the numbers. The ME
// goes to the type's monthly totals and the liveweight to one of the flow helpers. Rows rely on
// the herd sums made earlier in Run and leave their own sums for AfterRows.
void KindReconciliation::Row(int32_t row, const GridRow& r) {
  const int32_t cls = r(kClassField);
  const bool breeding = IsBreedingClass(cls);
  const bool bull = cls == k_.BullClass;
  const bool dairyGrazingCows = k_.Type == kBeef && cls == kBeefDairyGrazingCows;
  // Adults are maintained at about mature weight, while the other rows grow along the curve.
  const bool adult = breeding || bull || dairyGrazingCows;
  const bool young = k_.YoungClass != 0 && cls == k_.YoungClass;
  // The range test comes first because shifting by 32 or more, or by a negative count, is
  // undefined.
  const bool male = (cls >= 0 && cls < 32 && ((k_.MaleClasses >> cls) & 1u) != 0) ||
                    (young && r(kSexField) == kMale);
  const bool mixed = young && r(kSexField) == kMixedSex;
  const bool castrate = k_.CastrateClass != 0 && cls == k_.CastrateClass;
  // Young dairy stock counts as born on the farm whatever its source field says.
  const bool bornOnFarm = r(kSourceField) == kSourceWeaned || (IsDairy() && young);
  const bool monthly = r(kDataSystemField) == 1;
  const int32_t breed = BreedOf(r);
  const Curve curve = CurveOf(cls, breed);
  const int32_t last = curve.Last();
  // Type of the row's diet, energy and flows: dairy adults 1, other dairy rows 2.
  const int32_t type = IsDairy() ? (adult ? kDairy : kDairyReplacements) : k_.Type;
  // Dairy bulls differ between the two types: they eat and are fed as type 1, but their liveweight
  // is booked under type 2.
  const int32_t flowType = IsDairy() ? (breeding ? kDairy : kDairyReplacements) : k_.Type;
  const PerMonth& diet = IsDairy() ? diet_[type == kDairy ? 1 : 2] : diet_[0];

  // Mature weight of the class.
  const double femaleW = k_.Breeds[static_cast<std::size_t>(breed - 1)];
  // Deer take the breed into account as well; the other kinds derive the male weight from the kind
  // and the female weight.
  auto maleWeight = [&](double wf) {
    return k_.Type == kDeer ? DeerMaleMatureWeight(breed, wf) : MaleMatureWeight(k_.Type, wf);
  };
  double W = femaleW;
  if (male) W = maleWeight(femaleW);
  // Half males and half females: the mean of the two mature weights.
  if (mixed) W = (maleWeight(femaleW) + femaleW) / 2.0;
  if (castrate) W = GetClass7MatureWeight(k_.Type, femaleW);

  // Birth, reference day, production of the milking herds.
  int32_t D = 0, R = 0, lactation = 0;
  // L is the entered liveweight and may be 0 until the fallback to the mature weight further down.
  double L = r(kLiveweightField), Y = 0, annualMilk = 0, fatPercent = 0, proteinPercent = 0;
  double fatYield = 0, proteinYield = 0;
  PerMonth lactationCurve;
  MonthCounts expected;
  double herdCows = 0.0;
  const HerdValues* herd = nullptr;
  if (IsDairy()) {
    if (breeding) {
      // Within range because a breeding dairy class is 1, 2 or 3.
      herd = &herds_[static_cast<std::size_t>(cls)];
      const auto& setup = AnimalSetupState;
      D = herd->CalvingDay;
      lactation = herd->Lactation;
      lactationCurve = herd->Curve;
      const double herdSize = w_.ModelDairyCowNumber;
      if (!s_.HerdCounted[static_cast<std::size_t>(cls)]) {
        // Each herd counts once, however many rows it has.
        s_.HerdCounted[static_cast<std::size_t>(cls)] = true;
        // Weighted by the herd's share of the cows, so dividing the sum by the herd size later
        // gives the mean weight of the farm's cows.
        s_.HerdWeight += herdSize * W * herd->Percent / 100.0;
        s_.HerdBreed += herdSize * breed * herd->Percent / 100.0;
      }
      // The herd's part of the farm's milk solids, rounded as the milk and fat parts are.
      const double ms = RoundToInt(farm_.MilkSolids * setup.HerdMilkSolidsShare(cls));
      // Without an entered milk yield, the volume is estimated from the solids and the breed.
      Y = farm_.MilkYield != 0 ? RoundToInt(farm_.MilkYield * setup.HerdMilkShare(cls))
                               : MilkYieldFromSolids(ms, 0, breed);
      const double fat = RoundToInt(farm_.Fat * setup.HerdFatShare(cls));
      const DairyHerdDefaults d =
          CalcDairyHerdDefaults(climate_, ms, Y, breed, fat, lactation, r(kLiveweightField), 0);
      fatPercent = d.FatPercent, proteinPercent = d.ProteinPercent;
      fatYield = d.FatYield, proteinYield = d.ProteinYield;
      // The herd default replaces the entered liveweight whenever it gives one.
      if (d.HerdAverageWeight > 0) L = d.HerdAverageWeight;
      // Zero means not entered for both the length and the calving day, so each falls back to a
      // default of its own.
      if (lactation <= 0) lactation = d.LactationLength;
      if (D <= 0) D = DefaultCalvingDayOfRegion(climate_);
      // A herd with 25% of 400 cows expects 100 cows, however many the grid shows.
      herdCows = RoundToInt(herdSize * herd->Percent / 100.0);
      // What the herd should hold month by month; cows missing against it are taken to be off the
      // farm.
      CheckAnimalMonthHelper(kDairy, DayToMonth(D), herdCows, rate_, 0, expected);
      // Milk per cow: the herd's milk over the cow-months of all its rows.
      const double peak = herd->Peak;
      double spread = 0.0;
      if (peak > 0)
        for (int32_t m = 1; m <= 12; ++m) spread += ms / peak * herd->Numbers(m) * lactationCurve(m);
      // If the peak number is present all through a curve that adds up to 1, spread equals ms and
      // the result is Y / peak x 1.02, so 400000 over 100 cows gives 4080. Fewer cows in milking
      // months lower spread and raise the milk per cow.
      annualMilk = spread > 0.0 ? RoundToInt(Y / peak * 1.02 * ms / spread) : 0.0;
    } else {
      // Dairy rows outside the milking herds have no calving day of their own.
      D = DefaultCalvingDayOfRegion(climate_);
    }
    // The dairy reference day is four days after birth, wrapped at the year's end.
    R = WrapDay(D + 4);
  } else {
    D = dates_.BirthDay;
    R = dates_.ReferenceDay;
    if (breeding) {
      // Kinds other than dairy have no herd record, so the row's own peak is the number expected.
      CheckAnimalMonthHelper(k_.Type, dates_.BirthMonth, r.Peak, rate_, dates_.WeaningAge, expected);
      herdCows = r.Peak;
    }
    if (k_.Type == kGoats && breeding) {
      // Goats of class 2 milk all year; the other milking class takes the entered length.
      lactation = cls == 2 ? kDaysInYear : recon_.Goatlactlen;
      for (int32_t m = 1; m <= 12; ++m) lactationCurve(m) = 0.0;
      CalcLactationCurve(kGoats, lactation, D, lactationCurve);
      // Turns milk per doe-month into milk per doe, counting 30 days to the month.
      annualMilk = lactation * w_.GoatMilkPerDoeMonth / 30.0;
      fatPercent = k_.MilkFat, proteinPercent = k_.MilkProtein;
    } else {
      fatPercent = k_.MilkFat, proteinPercent = k_.MilkProtein;
    }
  }
  // W is already the male weight of male rows.
  if (IsZero(L)) L = W;
  const double rowShare = herd != nullptr ? herd->RowShare(r) : 1.0;  // of the herd's cows

  // Reference (weaning) weight.
  double reference = 0.0;
  // The dairy span is 4 days, so a 500 kg cow gives 500 x 0.1 - 10 + 4 x 0.5 = 42 kg.
  if (IsDairy()) {
    int32_t span = R - D;
    if (span < 0) span += kDaysInYear;
    reference = (L * 0.1 - 10.0) + span * 0.5;
  } else if (dates_.WeaningWeight > 0.0) {
    // An entered weaning weight wins over the curve.
    reference = dates_.WeaningWeight;
  } else {
    // On the curve of the breed weight that the class's entered weight stands for: a male's or a
    // castrate's weight back through its own form.
    const double entered = r(kLiveweightField);
    // The curve is applied to a female weight, so without an entered weight the breed's own
    // serves.
    double base = femaleW;
    if (entered > 0.0) {
      base = entered;
      if (male)
        base = k_.Type == kDeer ? FemaleOfDeerMaleMatureWeight(breed, entered)
                                : FemaleOfMaleMatureWeight(k_.Type, entered);
      if (castrate) base = FemaleOfClass7MatureWeight(k_.Type, entered);
    }
    // Reads the curve one month past the weaning age: sheep weaned at 3 months with a base of 60
    // kg give 60 x 0.41 = 24.6 kg.
    reference = base * curve[std::min(dates_.WeaningAge + 1, last)];
  }

  // Monthly numbers and animals off the farm.
  PerMonth N = r.Numbers, off;
  std::array<const TMonthStockReconcilV6*, kMonthDim> entries{};
  // Uses the grid numbers, also for rows whose numbers come from monthly entries below.
  if (breeding && IsDairy())
    for (int32_t m = 1; m <= 12; ++m) w_.DairyBreedingCowsByMonth(m) += r.Numbers(m);
  // Monthly entries replace the grid numbers of the row in everything that follows.
  if (monthly) {
    int32_t carry = 0;
    double previousHalf = 0.0;
    for (int32_t l = 1; l <= 12; ++l) {
      const int32_t m = kYearMonths[static_cast<std::size_t>(l - 1)];
      const TMonthStockReconcilV6* e = recon_.GetMonthReconcil(k_.Type, row, l);
      entries[static_cast<std::size_t>(m)] = e;
      // The July to June order must hold, since carry passes the closing number on to the next
      // month.
      N(m) = ReconcilMonthNumber(*e, l, carry);
      // Half of a month's net grazing off falls in that month and half in the next: 40 head sent
      // off and none after that gives 20 and 20. Negative results are cut to 0.
      const double half = RoundToInt((e->GrazeOff - e->GrazeReturn) / 2.0);
      off(m) = std::max(0.0, half + previousHalf);
      previousHalf = half;
    }
  } else if (breeding) {
    // The herd's cows short of the expected number are off the farm, shared by its rows as they hold
    // its cows in the month.
    const PerMonth& present = herd != nullptr ? herd->Numbers : N;
    for (int32_t m = 1; m <= 12; ++m)
      if (present(m) < expected(m))
        off(m) = (expected(m) - present(m)) * (present(m) > 0.0 ? N(m) / present(m) : rowShare);
  }
  // One head off in one month is enough to set the flag for the farm.
  for (int32_t m = 1; m <= 12; ++m)
    if (off(m) > 0.0) w_.AnimalsOffFarmFlag = true;

  // Age at the first month with animals and at the last.
  double S = r(kStartWeightField);
  // An entered age is kept. Without one, a start weight is placed on the curve: for sheep of L =
  // 60 kg starting at 30 kg, age 4 gives 24.6 kg and age 5 exactly 30 kg, which is not below, so
  // A0 is 4.
  int32_t A0 = bornOnFarm ? 1 : r(kAgeField);
  if (A0 == 0 && S > 0.0) {
    if (S > L * curve[last]) {
      // A weight above the end of the curve has no age on it; 42 lies past the end of the 24 and
      // 36 month curves, where reads give the last entry.
      A0 = 42;
    } else {
      A0 = 1;
      for (int32_t a = 1; a <= last; ++a)
        if (L * curve[a] < S) A0 = a;
    }
  }
  // Done before the return for empty rows, from the grid numbers and not from N.
  if (IsDairy() && !adult) AddNumbersByAge(recon_, kDairyReplacements, A0, s_.YoungByAge, row);
  // Positions in the farm year, 1 for July to 12 for June, so that ages can be counted by
  // subtraction.
  int32_t firstL = 0, lastL = 0;
  for (int32_t l = 1; l <= 12; ++l) {
    if (N(kYearMonths[static_cast<std::size_t>(l - 1)]) > 0.0) {
      if (firstL == 0) firstL = l;
      lastL = l;
    }
  }
  // Leaves before any ME or flow is added; the months found above would otherwise index outside
  // the table.
  if (firstL == 0) return;  // no animals in any month
  const int32_t firstMonth = kYearMonths[static_cast<std::size_t>(firstL - 1)];
  // Starting at age 5 in the third month and ending in the eighth gives 5 + (8 - 3) = 10. Empty
  // months in between still count.
  int32_t Alast = A0 + (lastL - firstL);

  // Pad fraction of the row's type.
  PerMonth pad;
  // Method 1 takes the pad percentage in every month, method 2 only in months without entered pad
  // hours; any other method leaves the fraction at 0.
  const double method = w_.WinterPadGrazingMethod(type);
  for (int32_t m = 1; m <= 12; ++m) {
    const bool onPad = method == 1.0 || (method == 2.0 && IsZero(w_.MonthlyPadHours(type, m)));
    pad(m) = onPad ? w_.MonthlyPadPercent(type, m) / 100.0 : 0.0;
  }

  // Liveweight gains per head and month.
  PerMonth G;
  bool mated = false;
  int32_t age = A0;
  if (breeding) {
    // Breeding rows gain what first calvers still lack at 24 months, spread over the group by the
    // replacement rate: a 500 kg dairy cow at 20% gives 0.12 x 500 x 0.2 / 12 = 1 kg a month. The
    // sheep curve is already at 1.0 there, so ewes gain nothing.
    for (int32_t m = 1; m <= 12; ++m)
      if (N(m) > 0.0) G(m) = (1.0 - curve[24]) * L * rate_ / 100.0 / 12.0;
    const int32_t Astart = std::min(A0, last);
    // An entered start weight is kept; next comes the weight on the curve at the known age, and
    // mature weight last.
    if (IsZero(S) && Astart > 0) S = L * curve[Astart];
    if (IsZero(S)) S = L;
  } else if (bull) {
    // Bulls start at their full weight, and the energy input takes age 0 for them.
    S = L;
    age = 0;
    for (int32_t m = 1; m <= 12; ++m) G(m) = (1.0 - kHeiferEntryShare) / 12.0 * L * rate_ / 100.0;
  } else {
    // Growing rows: a start weight, an end weight and the curve between them decide the monthly
    // gains. Stock born on the farm starts at the reference weight.
    S = bornOnFarm ? reference : r(kStartWeightField);
    if (age == 0 && S > 0.0) {
      for (int32_t a = 1; a <= std::min(kMaxYoungAge, last); ++a)
        if (L * curve[a] < S) age = a;
      A0 = age;
      Alast = A0 + (lastL - firstL);
    }
    // Clamped to the curve, so that both can index it and so that growth past its end counts as
    // none.
    const int32_t Astart = std::min(A0, last), Aend = std::min(Alast, last);
    if (IsZero(S)) S = Astart > 0 ? L * curve[Astart] : L;
    // Dressing share used to turn a carcass into liveweight: an 18 kg lamb carcass with a last age
    // up to 11 months stands for 18 / 0.45 = 40 kg.
    double divisor = 0.55;
    if (k_.Type == kSheep) divisor = Alast > 11 ? 0.5 : 0.45;
    if (k_.Type == kDeer) divisor = kDeerCarcassDivisor[static_cast<std::size_t>(breed - 1)];
    if (k_.Type == kGoats) divisor = 0.5;
    // The end weight is taken from the entry, then from the carcass, then from the curve.
    double F = r(kEndWeightField);
    if (IsZero(F)) F = r(kCarcassField) / divisor;
    if (IsZero(F) && Aend > 0) F = L * curve[Aend];
    // When both ages read the same curve entry there is no growth to place, so the end weight
    // gives way to the start weight.
    if (Astart == Aend) F = S;
    // Prevents negative gains when the end weight is below the start.
    if (F < S) F = S;
    const double denominator = curve[Aend] - curve[Astart];
    for (int32_t l = firstL; l <= 12; ++l) {
      const int32_t m = kYearMonths[static_cast<std::size_t>(l - 1)];
      const int32_t a = A0 + (l - firstL);
      // Months without animals get no gain, though age still moves on with l.
      if (!(N(m) > 0.0)) continue;
      if (a > 0) {
        if (denominator > 0.0) {
          // Shares the growth out in proportion to the curve's step in the month. From 30 to 40 kg
          // between ages 5 and 8 on the sheep curve, the month at age 5 gains 10 x (0.56 - 0.5) /
          // 0.16 = 3.75 kg.
          G(m) = (F - S) * (curve[std::min(a + 1, last)] - curve[std::min(a, last)]) / denominator;
        } else {
          // A flat stretch of curve gives no proportions, so the growth is spread evenly over the
          // months, or put into one when the row lasts a single month.
          G(m) = Alast - A0 < 1 ? F - S : (F - S) / (Alast - A0);
        }
      } else {
        // Reached when the age is still 0: growth in proportion to the curve's first month.
        G(m) = (F - S) * SafeRatio(curve[1], curve[Aend]);
      }
    }
    // Dairy replacements count as mated when they are older than 14 months in their first month on
    // the grid.
    if (IsDairy() && cls == k_.ReplacementClass) mated = A0 > 14;
  }
  // For the other kinds, mating is an entered choice on the replacement class.
  if (!IsDairy() && cls == k_.ReplacementClass && r(kSexField) == kMated) mated = true;

  // Replacement heifers by age: liveweight, weight per head, and those that reach the herd.
  if (IsDairy() && cls == k_.ReplacementClass) {
    PerMonth weights;
    BuildMonthlyLiveweights(N, G, S, weights);
    // Files the row under its age, so rows that hold different ages fill different parts of the
    // tables.
    for (int32_t l = firstL; l <= 12; ++l) {
      const int32_t m = kYearMonths[static_cast<std::size_t>(l - 1)];
      const int32_t a = A0 + (l - firstL);
      if (a < 1 || a > kMaxYoungAge) continue;
      s_.YoungLiveweight(a) += N(m) * weights(m);
      // Overwritten and not summed: when two rows hold the same age, the later row's weight stays.
      s_.YoungWeightPerHead(a) = weights(m);
      // Heifers still present at 24 months are those that enter the herd.
      if (a == kMaxYoungAge) s_.Entering += N(m);
    }
  }

  // Birth figure: sheep hoggets mated young have fewer lambs.
  double figure = IsDairy() ? 100.0 : dates_.BirthFigure;
  // A flock figure of 200 gives 0.641649 x 200, about 128, and 100 gives 2.3904 x exp(2.35), about
  // 25.
  if (k_.Type == kSheep && mated && A0 < 15)
    figure = figure > 160 ? 0.641649 * figure : 2.3904 * std::exp(0.0235 * figure);

  // Describes a single animal; numbers are applied after the calculation, which lets one call
  // serve the whole row.
  AnimalClassInput in;
  in.Type = type;
  in.Breed = breed;
  in.BirthDay = D;
  in.DietME = diet;
  in.PadFraction = pad;
  in.Gain = G;
  in.LactationCurve = lactationCurve;
  in.AnnualMilk = annualMilk;
  in.MilkFat = fatPercent;
  in.MilkProtein = proteinPercent;
  // Set by SetupAnimalHelper, which therefore has to run before the reconciliation.
  const double terrain = w_.AnimalTerrainFactor(type);
  in.WalkHorizontal = InterpolateTableA(terrain);
  in.WalkVertical = InterpolateTableB(terrain);
  in.TerrainFactor = terrain;
  in.Mixed = mixed, in.Male = male, in.Adult = adult, in.Mated = mated, in.Breeding = breeding;
  in.Liveweight = L;
  in.MatureWeight = W;
  in.FirstWeight = S;
  in.ReferenceWeight = reference;
  in.FirstMonth = firstMonth;
  in.OADmilk = farm_.OADmilk;
  // This is age and not A0: for bulls it is 0 even when an age was entered.
  in.Age = age;
  in.LactationLength = lactation;
  in.ReferenceDay = R;
  in.BirthFigure = figure;
  if (k_.Type == kSheep) in.Wool = kSheepWool;
  AnimalClassMonths out;
  CalcAnimalClassMonths(in, out);

  // Sums of the row.
  const bool breedingUnit = IsDairy() || k_.Type == kGoats || cls <= 4;
  double rowME = 0.0;
  for (int32_t m = 1; m <= 12; ++m) {
    double me = N(m) * out.ME(m);
    if (k_.Type == kSheep) {
      // Lambs at foot count net of the milk they drink, by births per ewe: a figure of 120 counts
      // 1.2 lambs for each ewe.
      me += (out.YoungAtFootME(m) - out.YoungMilkME(m)) * N(m) * figure / 100.0;
      if (!breedingUnit) w_.SheepOtherLambME += N(m) * out.YoungAtFootME(m);
      w_.SheepLambMonthlyME(m) += N(m) * out.YoungAtFootME(m);
    }
    w_.AnimalMonthlyME(type, m) += me;
    if (breedingUnit) w_.BreedingStockME(type) += me;
    rowME += me;
    // The part of the ME that goes into milk; it later gives the monthly milk distribution and the
    // check for a lactation.
    if (breeding) s_.LactationME(m) += out.ME(m) * out.LactationShare(m) * N(m);
    // Kept apart from the farm's own monthly ME, which covers just the animals in N.
    w_.AnimalOffFarmME(type, m) += off(m) * out.ME(m);
    // Without milk powder, calves kept as replacements drink the herd's milk, so their milk ME is
    // added to the cows' requirement by the replacement rate.
    if (IsDairy() && breeding && type == kDairy && !recon_.CalvesMilkPowder)
      w_.AnimalMonthlyME(kDairy, m) += N(m) * out.YoungMilkME(m) * rate_ / 100.0;
  }
  if (k_.Type == kSheep) {
    // Index 0 is fine, 1 mid and 2 strong wool, in the order AfterRows reads them.
    const std::size_t kind = breed == kMerino ? 0 : (breed == kCorriedale || breed == kPerendale) ? 1 : 2;
    s_.WoolME[kind] += rowME;
  }
  // Set against the year's beef ME in Run to give the dairy grazing percentage.
  if (k_.Type == kBeef && (dairyGrazingCows || cls == kBeefDairyGrazingReplacements)) s_.DairyGrazingME += rowME;
  if (k_.Type == kDeer) {
    if (male) {
      deerStag_ = true;
      w_.DeerStagME += rowME;
    } else if (mixed && A0 > 12) {
      // Mixed young deer that start above 12 months count as half stags, so half their ME goes to
      // the stag total.
      deerStag_ = true;
      w_.DeerStagME += rowME / 2.0;
    }
  }

  // Liveweight flows of the row.
  if (monthly) {
    ReconcilFlowRow f;
    f.Type = flowType;
    f.BreedingUnit = breedingUnit;
    f.Numbers = N, f.Gains = G, f.StartWeight = S;
    f.BroughtDistance = brought_, f.GrazeOffDistance = grazeOff_;
    f.StartAge = A0;
    f.Entries = entries;
    AccumulateReconcilFlows(f);
  } else if (breeding) {
    // Skips a herd or group of less than one cow, which has nothing to cull.
    if (herdCows >= 1.0) {
      BreedingFlowRow f;
      f.Type = flowType;
      f.Numbers = N, f.Gains = G, f.OffFarm = off, f.StartWeight = S;
      // The herd's cows are split over its rows, so that culling is not booked in full for each
      // one.
      f.Cows = herdCows * rowShare, f.CullWeight = L, f.RatePercent = rate_, f.GrazeOffDistance = grazeOff_;
      AccumulateBreedingFlows(f);
    }
  } else if (bull || !IsDairy()) {
    GridFlowRow f;
    f.Type = flowType;
    f.Numbers = N, f.Gains = G, f.StartWeight = S;
    f.Fate = r(kFateField), f.Source = r(kSourceField), f.BroughtDistance = brought_;
    f.StartAge = A0;
    f.BreedingUnit = breedingUnit;
    // Adults are weighed after the month's gain, growing stock at mid-month.
    if (adult) {
      AccumulateAdultFlows(f);
    } else {
      AccumulateGridFlows(f);
    }
  }
  // If a herd moves from one row of 300 to another of 300 during the year, its peak is 300 and
  // each share is 0.5, so each row weighs 150 and the cows are not counted twice.
  if (breeding && r.Peak > 0) {
    // A milking herd's rows weigh its peak cows by their share, so that they add up to the herd's.
    const double n = herd != nullptr ? herd->Peak * rowShare : r.Peak;
    if (IsDairy()) {
      HerdValues& h = herds_[static_cast<std::size_t>(cls)];
      // Yields are summed times n and divided by MilkPeaks later, which gives a mean over the
      // herd's rows and not a sum.
      h.Milk += n * Y;
      h.Protein += n * proteinYield;
      h.FatYield += n * fatYield;
      h.MilkPeaks += n;
    }
    s_.Reference += n * reference;
    s_.Liveweight += n * L;
    s_.HeadCount += n;
  }
}

// Turns the sums over rows into farm results. It needs all rows done, and its own order counts as
// well: young stock and shortfall are booked before the milk allocation reads the liveweight sold.
void KindReconciliation::AfterRows() {
  const int32_t t = k_.Type;
  const double H = s_.HeadCount;
  // Without breeding animals there are no means to form, and the outputs keep the zeros from
  // SetUp.
  if (H > 0.0) {
    const double meanReference = s_.Reference / H, meanL = s_.Liveweight / H;
    // At 25% replacement, 400 head keep 300.
    w_.KeptBreedingNumbers(t) = RoundToInt((1.0 - rate_ / 100.0) * H);
    w_.ProductShareOfKeptStock(t) = CalcShareOfIntake(breedingPeak_, meanReference, meanL, rate_);
    if (IsDairy()) {
      // Weight of a heifer entering the herd: 0.88 of the mean cow, so 440 kg for 500 kg.
      const double firstCalvers = meanL * kDairyCurve[24];
      YoungStockFlowRow y;
      // Booked under the replacement type, while the shortfall below is booked under the milking
      // type.
      y.Type = kDairyReplacements;
      y.Liveweight = s_.YoungLiveweight, y.WeightPerHead = s_.YoungWeightPerHead, y.Numbers = s_.YoungByAge;
      y.Needed = needed_, y.Entering = s_.Entering;
      y.ReplacementDistance = replacementDistance_, y.BroughtDistance = brought_;
      y.MeanReferenceWeight = meanReference;
      AccumulateYoungStockFlows(y);
      AccumulateReplacementShortfall(kDairy, needed_, s_.Entering, replacementDistance_, brought_, firstCalvers);
      // The farm's milk is the sum of its herds' (each herd's the mean over its rows).
      double milk = 0.0, protein = 0.0, fatYield = 0.0;
      for (const HerdValues& h : herds_) {
        // Passes over unused herds and index 0, which never gets any milk.
        if (!(h.MilkPeaks > 0.0)) continue;
        milk += h.Milk / h.MilkPeaks;
        protein += h.Protein / h.MilkPeaks;
        fatYield += h.FatYield / h.MilkPeaks;
      }
      const double M = milk * 1.032;
      // Fat and protein go in as percentages of the milk mass M, with the liveweight sold of cows
      // and of replacements as separate figures.
      w_.MilkGHGAllocation = CalcMilkAllocationFactor(
          SafeRatio(fatYield, M) * 100.0, SafeRatio(protein, M) * 100.0, M,
          w_.AnimalLiveweightSoldStore(kDairy) + w_.AnimalLiveweightSoldWorks(kDairy),
          w_.AnimalLiveweightSoldStore(kDairyReplacements) + w_.AnimalLiveweightSoldWorks(kDairyReplacements),
          farm_.GetGHGEmissionFactors()->AllocationDairy);
    }
  }
  if (t == kSheep) {
    double annual = 0.0;
    // Annual ME of all sheep rows; the three shares add up to 1 when it is above 0, as each row
    // counts in one wool kind.
    for (int32_t m = 1; m <= 12; ++m) annual += w_.AnimalMonthlyME(kSheep, m);
    w_.SheepFineWoolMEShare = SafeRatio(s_.WoolME[0], annual);
    w_.SheepMidWoolMEShare = SafeRatio(s_.WoolME[1], annual);
    w_.SheepStrongWoolMEShare = SafeRatio(s_.WoolME[2], annual);
  }
  if (t == kGoats) {
    double total = 0.0;
    for (int32_t m = 1; m <= 12; ++m) total += s_.LactationME(m);
    for (int32_t m = 1; m <= 12; ++m) {
      // The ratio is the milk part of the month's own ME, while the share compares the month with
      // the year's lactation ME.
      w_.GoatMonthlyProductionRatio(m) = SafeRatio(s_.LactationME(m), w_.AnimalMonthlyME(kGoats, m));
      w_.GoatMonthlyProductionShare(m) = SafeRatio(s_.LactationME(m), total);
    }
    w_.GoatMilkAllocation = CalcMilkAllocationFactor(
        3.6, 2.9, farm_.GoatMilkYield * 1.03, w_.AnimalLiveweightSoldStore(kGoats) + w_.AnimalLiveweightSoldWorks(kGoats),
        0.0, farm_.GetGHGEmissionFactors()->AllocationGoats);
  }
}

// An empty result means the checks passed. For dairy it also fills the monthly lactation shares,
// so it has to run even when no message is expected.
std::string KindReconciliation::Checks() {
  const std::string name = k_.Name;
  // Weaned stock needs mothers on the same grid.
  if (weaned_ > 0 && breedingPeak_ == 0)
    return "There are weaned animals but no breeding female animals for " + name;
  if (bulls_ && breedingPeak_ == 0) return "There are breeding bulls but no breeding female animals for " + name;
  if (!IsDairy()) return {};
  double total = 0.0;
  for (int32_t m = 1; m <= 12; ++m) {
    // Holds plain ME at first and is divided by the total below, after the test that the total is
    // not zero.
    w_.DairyLactationMEDistribution(m) = s_.LactationME(m);
    total += s_.LactationME(m);
    const double me = w_.AnimalMonthlyME(kDairy, m);
    w_.DairyLactationMEShare(m) = me > 0.0 ? s_.LactationME(m) / me : 0.0;
  }
  if (IsZero(total)) return "No dairy animals are present on the farm during the lactation period";
  for (int32_t m = 1; m <= 12; ++m) w_.DairyLactationMEDistribution(m) /= total;
  return {};
}

// Replacements the reconciliation lacks are reared off the farm: their ME by month of each year of
// rearing and the transport of those leaving and returning.
void KindReconciliation::ReplacementPass() {
  // Compares the number needed with the number held at every age from 1 to 24 months and leaves at
  // once when no age falls short.
  bool short_ = false;
  for (int32_t a = 1; a <= kMaxYoungAge; ++a)
    if (needed_ > s_.YoungByAge(a)) short_ = true;
  if (!short_) return;
  w_.ReplacementsOffFarmFlag = true;
  const int32_t D = DefaultCalvingDayOfRegion(climate_);
  const double herdSize = w_.ModelDairyCowNumber;
  // HerdWeight holds cows times weight, so this is the mean by herd share: 60% at 525 kg and 40%
  // at 495 kg give 513 kg.
  const double M = herdSize < 1.0 ? kDefaultReplacementWeight : s_.HerdWeight / herdSize;
  // Averages breed codes and rounds to one code, held within the four dairy breeds.
  const int32_t breed = herdSize < 1.0 ? 1 : std::clamp(RoundToInt(s_.HerdBreed / herdSize), 1, 4);
  const Curve c{kDairyCurve};
  AnimalClassInput in;
  in.Type = kDairyReplacements;
  in.Breed = breed;
  in.BirthDay = D;
  // Heifers off the farm are fed on pasture alone, at the climate zone's ME.
  for (int32_t m = 1; m <= 12; ++m) in.DietME(m) = PastureMEOfZone(m, climate_);
  const double terrain = w_.AnimalTerrainFactor(kDairyReplacements);
  in.WalkHorizontal = InterpolateTableA(terrain);
  in.WalkVertical = InterpolateTableB(terrain);
  in.TerrainFactor = terrain;
  // One animal of the mean cow's weight stands for all replacements; numbers come in after the
  // calculation.
  in.Liveweight = in.MatureWeight = M;
  in.ReferenceWeight = M * c[3];
  in.FirstMonth = 1;
  in.OADmilk = farm_.OADmilk;
  in.LactationLength = kReplacementLactation;
  in.BirthFigure = 100.0;
  const double needed = needed_;
  // Two passes of twelve months: ages 1 to 12 and then 13 to 24. Here m counts months within the
  // year of rearing, so m = 3 in the second year is age 15.
  for (int32_t year = 1; year <= 2; ++year) {
    const int32_t firstAge = year == 1 ? 1 : 13;
    for (int32_t m = 1; m <= 12; ++m) {
      const int32_t a = firstAge + m - 1;
      // Reads up to age 25, which the dairy curve covers.
      in.Gain(m) = (c[a + 1] - c[a]) * M;
    }
    in.FirstWeight = M * c[firstAge];
    in.Age = firstAge;
    in.ReferenceDay = year == 1 ? WrapDay(D + 90) : 30;
    AnimalClassMonths out;
    CalcAnimalClassMonths(in, out);
    for (int32_t m = 1; m <= 12; ++m) {
      const int32_t a = firstAge + m - 1;
      const double present = s_.YoungByAge(a);
      // Ages where the farm holds enough add nothing; surplus at one age does not offset a
      // shortfall at another.
      if (needed > present) w_.ReplacementOffFarmME(year, m) += (needed - present) * out.ME(m);
      // Age 1 has no earlier age to compare with, so no movement is read from it.
      if (a < 2) continue;
      const double change = present - s_.YoungByAge(a - 1);
      // A rise in the number present means heifers came back, a fall means they left; each is
      // weighed at its age on the curve.
      if (change > 0.0) w_.ReplacementTransportIn += replacementDistance_ * M * c[a] * change;
      if (change < 0.0) w_.ReplacementTransportOut += replacementDistance_ * M * c[a] * -change;
    }
  }
  // Those still missing at 24 months come to the farm as heifers of 25 months, at 0.9 of mature
  // weight.
  if (needed > s_.YoungByAge(kMaxYoungAge))
    w_.ReplacementTransportIn += replacementDistance_ * M * c[25] * (needed - s_.YoungByAge(kMaxYoungAge));
}

// Walks the rows twice. The first walk gathers herd numbers, peaks and weaned animals; the second
// needs them complete, because a row takes its share of its herd.
bool KindReconciliation::Run(std::string& message, bool* deerStag, double* dairyGrazingPercent) {
  SetUp();
  GridValues grid;
  ReadGrid(recon_, k_.Type, grid);
  std::array<GridRow, kRows + 1> rows;
  for (int32_t row = 1; row <= kRows; ++row) {
    // Kept for the second walk, so the grid is parsed just once.
    rows[static_cast<std::size_t>(row)] = ReadRow(grid, row);
    const GridRow& r = rows[static_cast<std::size_t>(row)];
    const int32_t cls = r(kClassField);
    // A row without a class is empty and is left out of both walks.
    if (cls <= 0) continue;
    if (IsBreedingClass(cls) && !IsDairy()) breedingPeak_ += r.Peak;
    if (IsDairy() && IsBreedingClass(cls)) {
      HerdValues& h = herds_[static_cast<std::size_t>(cls)];
      // Dairy numbers are added by month before a peak is taken, so that rows used at different
      // times of the year are not added up as if present together.
      for (int32_t m = 1; m <= 12; ++m) h.Numbers(m) += r.Numbers(m);
      h.RowPeaks += r.Peak;
    }
    if (cls == k_.BullClass) bulls_ = true;
    // Dairy young stock counts as weaned whatever its source.
    if (r(kSourceField) == kSourceWeaned || (IsDairy() && cls == k_.YoungClass)) weaned_ += r.Peak;
  }
  // A milking herd counts its peak cows once, however many rows it is entered on.
  for (HerdValues& h : herds_) {
    // Peak of the summed months. For kinds other than dairy these records are empty and add 0.
    for (int32_t m = 1; m <= 12; ++m) h.Peak = std::max(h.Peak, h.Numbers(m));
    breedingPeak_ += RoundToInt(h.Peak);
  }
  // 400 breeding animals at 22% need 88 replacements a year.
  needed_ = RoundToInt(breedingPeak_ * rate_ / 100.0);
  for (int32_t row = 1; row <= kRows; ++row) {
    const GridRow& r = rows[static_cast<std::size_t>(row)];
    if (r(kClassField) > 0) Row(row, r);
  }
  AfterRows();
  if (deerStag != nullptr) *deerStag = deerStag_;
  // Left as the caller set it when the beef have no ME at all.
  if (dairyGrazingPercent != nullptr) {
    double annual = 0.0;
    for (int32_t m = 1; m <= 12; ++m) annual += w_.AnimalMonthlyME(kBeef, m);
    if (annual > 0.0) *dairyGrazingPercent = s_.DairyGrazingME / annual * 100.0;
  }
  // Tested after the totals are made, so on failure the working arrays already hold this kind's
  // results.
  const std::string failed = Checks();
  if (!failed.empty()) {
    message = failed;
    return false;
  }
  // Comes after the checks, as it has no use for a farm whose dairy grid was refused.
  if (IsDairy()) ReplacementPass();
  return true;
}

// True when either the autumn switch is set or graze-off figures were entered; goats and other
// types have none.
bool GrazeOffEntered(TFarmDataV6& farm, int32_t type) {
  switch (type) {
    case kDairy:
      return farm.GrazeoffAutumnHard_dairy || ModelWorkingArrays.FarmInputFlags.GrazeOffData(type);
    case kSheep:
      return farm.GrazeoffAutumnHard_sheep || ModelWorkingArrays.FarmInputFlags.GrazeOffData(type);
    case kBeef:
      return farm.GrazeoffAutumnHard_beef || ModelWorkingArrays.FarmInputFlags.GrazeOffData(type);
    case kDeer:
      return farm.GrazeoffAutumnHard_deer || ModelWorkingArrays.FarmInputFlags.GrazeOffData(type);
    default:
      return false;
  }
}

// Tells whether the graze-off percentages apply to the whole type, in which case its ME is scaled
// down at the end.
bool ApplyGrazeOffAll(TFarmDataV6& farm, int32_t type) {
  switch (type) {
    case kDairy:
      return farm.ApplyGrazeOffAll_dairy;
    case kSheep:
      return farm.ApplyGrazeOffAll_sheep;
    case kBeef:
      return farm.ApplyGrazeOffAll_beef;
    case kDeer:
      return farm.ApplyGrazeOffAll_deer;
    default:
      return false;
  }
}

}  // namespace

// The entries by kind: the one routine with the kind's table.
bool CalcDairyStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                         std::string& Message, int32_t ReplacementDistance) {
  // Dairy is the one kind with a distance for replacements; the other entries pass 0.
  KindReconciliation k(Farm, kDairySpec, BroughtDistance, GrazeOffDistance, ReplacementDistance);
  return k.Run(Message, nullptr, nullptr);
}

bool CalcSheepStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                         std::string& Message) {
  KindReconciliation k(Farm, kSheepSpec, BroughtDistance, GrazeOffDistance, 0);
  return k.Run(Message, nullptr, nullptr);
}

bool CalcBeefStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                        std::string& Message, double& BeefDairyGrazingPercent) {
  KindReconciliation k(Farm, kBeefSpec, BroughtDistance, GrazeOffDistance, 0);
  // Writes the dairy grazing share through the reference, and only when the beef have a
  // requirement.
  return k.Run(Message, nullptr, &BeefDairyGrazingPercent);
}

bool CalcDeerStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                        std::string& Message, bool& DeerStagFlag) {
  KindReconciliation k(Farm, kDeerSpec, BroughtDistance, GrazeOffDistance, 0);
  // The flag is written even when a check fails, since Run sets it before the checks.
  return k.Run(Message, &DeerStagFlag, nullptr);
}

bool CalcGoatStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                        std::string& Message) {
  KindReconciliation k(Farm, kGoatSpec, BroughtDistance, GrazeOffDistance, 0);
  return k.Run(Message, nullptr, nullptr);
}

// Runs the kinds present on the farm with dairy first, and stops at the first that fails, so
// Message keeps that kind's text. The graze-off reduction follows only when all have passed.
bool CheckStockReconciliation(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                              std::string& Message, bool& DeerStagFlag, double& BeefDairyGrazingPercent,
                              int32_t ReplacementDistance) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  bool result = true;
  // One dairy run covers both cows and replacements, so either type being present calls for it.
  if (w.AnimalTypePresent(kDairy) || w.AnimalTypePresent(kDairyReplacements))
    result = CalcDairyStockRecon(Farm, BroughtDistance, GrazeOffDistance, Message, ReplacementDistance);
  if (result && w.AnimalTypePresent(kSheep))
    result = CalcSheepStockRecon(Farm, BroughtDistance, GrazeOffDistance, Message);
  if (result && w.AnimalTypePresent(kBeef))
    result = CalcBeefStockRecon(Farm, BroughtDistance, GrazeOffDistance, Message, BeefDairyGrazingPercent);
  if (result && w.AnimalTypePresent(kDeer))
    result = CalcDeerStockRecon(Farm, BroughtDistance, GrazeOffDistance, Message, DeerStagFlag);
  if (result && w.AnimalTypePresent(kGoats))
    result = CalcGoatStockRecon(Farm, BroughtDistance, GrazeOffDistance, Message);
  if (!result) return false;
  // Scales the finished ME by the part of the type left on the farm: 25% grazed off leaves 0.75.
  // It must come after the runs, which rebuild this ME from zero and use it for their shares.
  for (const int32_t t : {kDairy, kSheep, kBeef, kDeer}) {
    if (!GrazeOffEntered(Farm, t) || !ApplyGrazeOffAll(Farm, t)) continue;
    for (int32_t m = 1; m <= 12; ++m) w.AnimalMonthlyME(t, m) *= 1.0 - w.MonthlyGrazeOffPercent(t, m) / 100.0;
  }
  return true;
}

}  // namespace tarvo::farm
