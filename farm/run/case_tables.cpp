/*
 * Turns one case's model results into its report tables: greenhouse-gas and energy summaries,
 * footprints per animal, area and product, stock units, feed and diet, and a month-by-month
 * picture of which stock is where. The routines read the shared working arrays and feed tables and
 * write into the shared report tables at the case's index, so the model's values must already be
 * those of that case. An empty cell means there was nothing to show or no divisor, which keeps it
 * apart from a computed zero. Animal types count from 1 and months from 1 to 12, with position 0
 * of a month table holding the year. For the presence table, GetMonthlyStockPresence first settles
 * which types are on the farm in each month, and BuildStockPresenceTable then combines those flags
 * with pads, graze-off and blocks.
 */
#include "farm/run/case_tables.h"

#include <algorithm>
#include <string_view>

#include "farm/data/UdataStockreconcil.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/animal_production_setup.h"
#include "platform/number_format.h"

// Reads: the case's greenhouse-gas and energy rows and category totals, the product footprints,
// AnimalTypePresent, AnimalTypeStockUnits, AnimalMonthlyME, AnimalAnnualME, BlockPastureIntake,
// the block pasture ME, the feed tables of the feed allocation, the monthly placement tables, the
// farm areas and block types, ModelDairyCowNumber, BlockExportedSupplementDM, BlockMonthlyAnimalPresence,
// BlockCropGrazingPresence and BlockCropGrazingTime; the farm's stock reconciliation, graze-off grids
// and wintering pads. Writes: the report tables of the case named in each routine.
namespace tarvo::farm {

// Set by FillStockByType: true when the farm has grazed area, so the per-grazed-hectare column was
// filled. It is not kept per case and reflects the last case processed.
bool CaseStockByTypeGrazedArea = false;
std::array<std::string, 19> ProductFootprintLabels;

namespace {

// Texts of the tables.
constexpr std::string_view kAnimalTypeNames[9] = {
    "",     "Dairy",       "Dairy replacements", "Sheep",          "Beef",
    "Deer", "Dairy goats", "Outdoor pigs",       "Other non-dairy"};
constexpr std::string_view kTotalLabel = "Total";
constexpr std::string_view kPresentText = "Present";
constexpr std::string_view kGrazingSuffix = " g";
constexpr std::string_view kPastureText = "Pasture";
constexpr std::string_view kCropPartialText = "Crop - p";
constexpr std::string_view kCropText = "Crop";
// Entry i names the product in row i of kRows in FillProductFootprints, so the two lists must
// change together. Entry 7, the main product of beef, has no label.
constexpr std::string_view kProductLabels[19] = {"Milk (/kg milksolids)",      "Dairy calf weaned (/animal)",
                                                 "Cull cows (/kg LWT)",        "Wool (/kg wool)",
                                                 "Lamb weaned (/animal)",      "Cull sheep (/kg LWT)",
                                                 "Sheep LWT reared (/kg LWT)", "",
                                                 "Beef calf weaned (/animal)", "Cull beef (/kg LWT)",
                                                 "Beef LWT reared (/kg LWT)",  "Velvet and antlers (/kg)",
                                                 "Fawns weaned (/animal)",     "Cull deer (/kg LWT)",
                                                 "Deer LWT reared (/kg LWT)",  "Milk (/kg total milksolids)",
                                                 "Goats weaned (/animal)",     "Cull goats (/kg LWT)",
                                                 "Pigs liveweight (/kg LWT)"};

constexpr double kMEPerStockUnit = 6000.0;  // MJ a year
constexpr double kHoursPerYear = 8760.0;
constexpr double kHoursPerDay = 24.0;
// The days add up to 365, which matches kHoursPerYear: 24 hours off the paddock on every day gives
// exactly 8760 hours and a grazing share of 0.
constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kMonthStartDay[13] = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr double kGHGUnitsCO2e = 1.0 / 3.4;  // units 2
// Totals and percentages are taken over rows 1 to 39 only; the later greenhouse-gas rows stay
// outside them.
constexpr int kGHGRows = 43, kGHGTotalRows = 39, kCategories = 11;
constexpr int kReconRows = 30;
constexpr int kFirstReconMonth = 3, kLastReconMonth = 14;  // July .. June
constexpr double kAllGrazedOff = 100.0;
constexpr int kDefaultClimateIndex = 3;
// Rows 0 to 3 of the presence table describe the whole farm. Block b sits in row 3 + b, so row 33
// belongs to block 30.
constexpr int kFirstBlockRow = 4, kLastPresenceRow = 33;
enum AnimalType : int {
  kDairy = 1,
  kReplacements = 2,
  kSheep = 3,
  kBeef = 4,
  kDeer = 5,
  kGoats = 6,
  kPigs = 7
};
enum BlockKind : int { kPastoral = 1, kFodderCrop = 2, kCrop = 5 };

TModelWorkingArrays& W() { return ModelWorkingArrays; }
TReportStringTables& R() { return ReportStringTables; }
// The cap keeps block loops inside the local arrays, which have kMaxBlocks + 1 places because
// blocks count from 1.
int BlockCount() { return std::min(W().ModelBlockCount, kMaxBlocks); }
std::string Whole(double x) { return std::to_string(RoundToInt(x)); }
std::string Picture(std::string_view picture, double x) {
  std::string text;
  platform::FormatFloatTo(text, picture, x);
  return text;
}
// The "0" and "0.0" pictures written over the cell's text.
void SetWhole(std::string& cell, double x) { platform::FormatFixedTo(cell, 0, x); }
void SetTenths(std::string& cell, double x) { platform::FormatFixedTo(cell, 1, x); }
double GrazedArea() { return W().ModelPastoralArea + W().ModelFodderRotationArea; }

// The six placement tables of the animal model in their order, and the seventh shown first in the
// stock presence table.
const TypeByMonth<double>& Placement(int k) {
  const TModelWorkingArrays& w = W();
  switch (k) {
    case 1:
      return w.MonthlyPadPercent;
    case 2:
      return w.MonthlyPadHours;
    case 3:
      return w.MonthlyFeedPadPercent;
    case 4:
      return w.MonthlyFeedPadHours;
    case 5:
      return w.MonthlyStandOffPercent;
    case 6:
      return w.MonthlyStandOffHours;
    // Placement(7) relies on this default for the graze-off table; a number outside 1 to 6 ends up
    // here too.
    default:
      return w.MonthlyGrazeOffPercent;
  }
}

// Sources run from 1 to 5. Source 1 is the one shared out over blocks by pasture intake and
// counted as pasture in the stock table.
double FeedSource(int s, int t, int m) { return AnimalFeedReportTables.FeedSources[s](t, m); }

// Model month 1..12 of a reconciliation month column 3..14 (column 3 is July).
int MonthOfReconColumn(int column) { return (column - kFirstReconMonth + 6) % 12 + 1; }

// Spreads a nominal 100 from the given day according to the fate and marks each month that
// receives part of it; the amounts themselves are dropped. Flags are only ever set here, so calls
// for several calving days add up.
void MarkReplacementMonths(int day, int fate, TypeByMonth<bool>& flags) {
  MonthAmounts values{};
  DistributeOverMonths(day, DayToMonth(day), fate, values, 100);
  for (int m = 1; m <= 12; ++m)
    if (values(m) > 0) flags(kReplacements, m) = true;
}

// GrazingMethod of each type's first wintering pad, in one pass over the pads; a type without one
// adds no pad to the farm (0).
std::array<int, kAnimalTypes + 1> PadGrazingMethods(const TFarmDataV6& farm) {
  std::array<int, kAnimalTypes + 1> methods{};
  std::array<bool, kAnimalTypes + 1> found{};
  const int n = ChildCountOfClass<TWinterPadV6>(&farm);
  for (int i = 0; i < n; ++i) {
    const TWinterPadV6* pad = ChildOfClass<TWinterPadV6>(&farm, i);
    const int type = pad->animaltype;
    // A separate found flag is needed because 0 is also a possible method: testing methods[type]
    // for 0 would let a later pad replace a first pad whose method is 0.
    if (type < 1 || type > kAnimalTypes || found[type]) continue;
    found[type] = true;
    methods[type] = pad->GrazingMethod;
  }
  return methods;
}

// The graze-off month grid of a stocked type, as GetGrazeOffValue reads it.
const std::string& GrazeOffList(const TFarmDataV6& farm, int type) {
  switch (type) {
    case kDairy:
      return farm.spadmongrazeoffDairy;
    case kSheep:
      return farm.spadmongrazeoffSheep;
    case kBeef:
      return farm.spadmongrazeoffBeef;
    // The caller passes dairy, sheep, beef or deer, so this branch stands for deer.
    default:
      return farm.spadmongrazeoffDeer;
  }
}

}  // namespace

// Gives the multiplier from stored rows to the chosen units. Units 3 are percentages of the total:
// with a total of 250 the factor is 0.4, and a row of 50 becomes 20. A total of zero or less gives
// 1, which avoids the division.
double GHGUnitsFactor(int Units, double Total) {
  switch (Units) {
    case 2:
      return kGHGUnitsCO2e;
    case 3:
      return Total > 0.0 ? 100.0 / Total : 1.0;
    default:
      return 1.0;
  }
}

void FillGHGSummary(int Case, int GreenHouseUnits) {
  std::array<double, kGHGRows + 1> r{};
  double total = 0.0;
  // The total is summed from unscaled rows first, because the percentage factor depends on it.
  for (int i = 1; i <= kGHGTotalRows; ++i) total += R().CaseGHGRows(Case, i);
  const double f = GHGUnitsFactor(GreenHouseUnits, total);
  const bool perHa = GreenHouseUnits == 1 || GreenHouseUnits == 2;
  const double area = W().ModelTotalFarmArea;
  // Clearing before the area test makes the early return leave blanks instead of texts from a
  // previous run.
  for (int c = 0; c <= 16; ++c) R().CaseGHGSummary(Case, c).clear();
  if (perHa && !IsNonZero(area)) return;  // no area to share the farm's emissions over
  for (int i = 1; i <= kGHGRows; ++i) r[i] = R().CaseGHGRows(Case, i) * f / (perHa ? area : 1.0);
  // The total goes through the same scaling as the rows, so with units 3 a positive total becomes
  // 100.
  total = total * f / (perHa ? area : 1.0);
  auto sum = [&](int from, int to) {
    double s = 0.0;
    for (int i = from; i <= to; ++i) s += r[i];
    return s;
  };
  // Columns 0, 1 and 7 add up to the total in column 16. Columns 2 to 6 break down column 1, with
  // row 8 placed before row 7, and columns 8 to 15 break down column 7, covering rows 9 to 39 once
  // each. Every cell is rounded separately, so the printed parts can differ slightly from their
  // sum.
  const double columns[17] = {
      sum(1, 3),   sum(4, 8),   r[4],        r[5],        r[6],        r[8],
      r[7],        sum(9, 39),  r[9],        r[10],       sum(14, 17), sum(18, 20) + sum(25, 27),
      sum(21, 24), sum(28, 31), sum(11, 13), sum(32, 39), total};
  for (int c = 0; c <= 16; ++c) R().CaseGHGSummary(Case, c) = Whole(columns[c]);
}

// Works like the greenhouse-gas summary but has no choice of units: values are always per hectare
// of the total farm area, and without area the cells stay empty.
void FillEnergySummary(int Case) {
  for (int c = 0; c <= 8; ++c) R().CaseEnergySummary(Case, c).clear();
  const double area = W().ModelTotalFarmArea;
  if (!IsNonZero(area)) return;
  auto sum = [&](int from, int to) {
    double s = 0.0;
    for (int i = from; i <= to; ++i) s += R().CaseEnergyRows(Case, i);
    return s / area;
  };
  // Columns 0 to 7 cover rows 9 to 39 once each. The last column sums from row 1, so it also
  // contains rows 1 to 8, which have no column of their own.
  const double columns[9] = {sum(9, 9),   sum(10, 10), sum(14, 17), sum(18, 20) + sum(25, 27),
                             sum(21, 24), sum(28, 31), sum(11, 13), sum(32, 39),
                             sum(1, 39)};
  for (int c = 0; c <= 8; ++c) R().CaseEnergySummary(Case, c) = Whole(columns[c]);
}

// Divides each category's total by its own measure: cows for dairy, stock units for other animals,
// hectares for fruit and crops, and kg DM for exported supplements. A category whose measure is
// zero stays empty.
void FillCategoryFootprints(int Case) {
  const TModelWorkingArrays& w = W();
  double exported = 0.0;  // kg DM
  for (int b = 1; b <= BlockCount(); ++b) exported += w.BlockExportedSupplementDM(b);
  // Binds the output cells, totals and number format of one account, so greenhouse gas and energy
  // share the same loop. The members are references, so writes go straight to the report tables.
  struct Target {
    Table<std::string, kCaseDim, 12>& cells;
    const Table<double, kCaseDim, 12>& totals;
    std::string_view exportPicture;
  };
  const Target targets[2] = {{R().CaseGHGByCategory, R().CaseGHGCategoryTotals, "0.00"},
                             {R().CaseEnergyByCategory, R().CaseEnergyCategoryTotals, "0.0"}};
  for (const Target& x : targets) {
    for (int k = 1; k <= kCategories; ++k) x.cells(Case, k).clear();
    // Replacements are added to the cows' total: 90,000 for dairy and 10,000 for replacements over
    // 400 cows prints 250.
    if (w.ModelDairyCowNumber >= 1)
      x.cells(Case, 1) = Whole((x.totals(Case, 1) + x.totals(Case, 2)) / w.ModelDairyCowNumber);
    // Category 2 stays empty: dairy replacements are counted with dairy.
    for (int k = 3; k <= 8; ++k)
      if (w.AnimalTypeStockUnits(k) > 0.0)
        x.cells(Case, k) = Whole(x.totals(Case, k) / w.AnimalTypeStockUnits(k));
    if (w.ModelFruitArea > 0.0) x.cells(Case, 9) = Whole(x.totals(Case, 9) / w.ModelFruitArea);
    if (w.ModelCropArea > 0.0) x.cells(Case, 10) = Whole(x.totals(Case, 10) / w.ModelCropArea);
    if (IsNonZero(exported)) x.cells(Case, 11) = Picture(x.exportPicture, x.totals(Case, 11) / exported);
  }
}

void SetProductFootprintLabels() {
  // The labels never change: a label already in place is left as it is.
  for (int i = 0; i <= 18; ++i)
    if (ProductFootprintLabels[i] != kProductLabels[i]) ProductFootprintLabels[i] = kProductLabels[i];
}

void FillProductFootprints(int Case) {
  // Rows of the tables: animal type and product (1 main, 2 weaned young, 3 culls, 4 liveweight reared).
  struct Row {
    int type, product;
  };
  constexpr Row kRows[19] = {{kDairy, 1}, {kDairy, 2}, {kDairy, 3}, {kSheep, 1}, {kSheep, 2},
                             {kSheep, 3}, {kSheep, 4}, {kBeef, 1},  {kBeef, 2},  {kBeef, 3},
                             {kBeef, 4},  {kDeer, 1},  {kDeer, 2},  {kDeer, 3},  {kDeer, 4},
                             {kGoats, 1}, {kGoats, 2}, {kGoats, 3}, {kPigs, 4}};
  // Footprint tables 1..4 hold greenhouse gas by product, 5..8 energy.
  for (int row = 0; row <= 18; ++row) {
    // ProductFootprints has no case index, so it must hold this case's results when the routine
    // runs.
    const double ghg = RunResultTables.ProductFootprints(kRows[row].product, kRows[row].type);
    const double energy = RunResultTables.ProductFootprints(kRows[row].product + 4, kRows[row].type);
    std::string& ghgCell = R().CaseGHGByProduct(Case, row);
    std::string& energyCell = R().CaseEnergyByProduct(Case, row);
    if (ghg > 0.0)
      SetTenths(ghgCell, ghg);
    else
      ghgCell.clear();
    if (energy > 0.0)
      SetTenths(energyCell, energy);
    else
      energyCell.clear();
  }
}

// Splits the pasture energy each type eats in a month over the blocks, in proportion to the
// pasture energy taken from each, and expresses it as stock units per hectare. Results are stored
// as numbers, by month and with the year in position 0. Types that are not present are skipped and
// their cells left as they were.
void CalcBlockStockingRates(int Case) {
  TModelWorkingArrays& w = W();
  const double grazedArea = GrazedArea();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (!w.AnimalTypePresent(t)) continue;
    std::array<double, kMaxBlocks + 1> annual{};
    double farmSum = 0.0;
    for (int m = 1; m <= 12; ++m) {
      std::array<double, kMaxBlocks + 1> v{};
      double total = 0.0;
      for (int b = 1; b <= BlockCount(); ++b) {
        // Intake and energy content are multiplied by block area to give a block total, so large
        // blocks weigh more in the split.
        v[b] = w.BlockPastureIntake(b, t, m) * w.BlockMonthlyPastureME(b, m) * w.ModelBlockAreas(b);
        total += v[b];
      }
      for (int b = 1; b <= BlockCount(); ++b) {
        // Skips blocks that contribute nothing or have no area. With no negative intakes, a
        // positive v[b] also means total is positive, so the divisions below have non-zero
        // divisors.
        if (!(v[b] > 0.0) || !IsPositive(w.ModelBlockAreas(b))) continue;
        // For example, 60,000 MJ from pasture in a month, with 30 percent of it from a 10 ha
        // block, gives 18,000 / 6000 / 10 = 0.3 stock units per hectare. This is the month's part
        // of a yearly rate: twelve such months make 3.6.
        const double r = FeedSource(1, t, m) * v[b] / total / kMEPerStockUnit / w.ModelBlockAreas(b);
        R().BlockStockingRates(Case, b, t, m) = RoundTo(r, -1);
        // The year and farm sums use the unrounded rate, so monthly rounding does not build up in
        // them.
        annual[b] += r;
        const int type = w.ModelBlockTypes(b);
        // Only these two block types count, to match GrazedArea, the divisor of the farm rate.
        // Multiplying by area turns the rate back into stock units before they are added.
        if (type == kPastoral || type == kFodderCrop) farmSum += r * w.ModelBlockAreas(b);
      }
    }
    for (int b = 1; b <= BlockCount(); ++b) R().BlockStockingRates(Case, b, t, 0) = RoundTo(annual[b], -1);
    if (grazedArea > 0.0) R().FarmStockingRates(Case, t) = RoundTo(farmSum / grazedArea, -1);
  }
}

// Returns the fraction of the year a type spends on the paddock: 1 less the hours on pads, feed
// pads and stand-off areas over the hours in a year. Percentages weight the hours by the part of
// the herd involved.
double GrazingTimeShare(int AnimalType, int Units) {
  double hours = 0.0;
  for (int m = 1; m <= 12; ++m) {
    auto p = [&](int k) { return Placement(k)(AnimalType, m); };
    // The pad hours are hours away from the pad, so they are taken from 24, while feed pad hours
    // count directly. Half the herd on the pad with 4 hours off it gives (24 - 4) * 50 / 100 = 10
    // hours a day, or 310 in July.
    const double h = (kHoursPerDay - p(2)) * p(1) / 100.0 + p(4) * p(3) / 100.0;
    // With units 2 the stand-off figure is days in the month, so it is multiplied by 24 and not by
    // the month's length: 10 days for the whole herd is 240 hours. Otherwise it is hours a day and
    // needs the days of the month.
    if (Units == 2)
      hours += kMonthDays[m] * h + p(6) * kHoursPerDay * p(5) / 100.0;
    else
      hours += kMonthDays[m] * (h + p(6) * p(5) / 100.0);
  }
  return 1.0 - hours / kHoursPerYear;
}

// Type t goes in row t - 1 and the total in row 8. The columns are name, stock units per farm
// hectare, per grazed hectare, stock units, those fed by pasture, and those on the paddock.
void FillStockByType(int Case, int StandoffTimeUnits) {
  const TModelWorkingArrays& w = W();
  for (int row = 0; row <= 7; ++row)
    for (int c = 0; c <= 5; ++c) R().CaseStockByType(Case, row, c).clear();
  const double grazedArea = GrazedArea();
  CaseStockByTypeGrazedArea = grazedArea > 0.0;
  const bool farmArea = IsNonZero(w.ModelTotalFarmArea);
  double su = 0.0, pasture = 0.0, paddock = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (!w.AnimalTypePresent(t)) continue;
    const int row = t - 1;
    const double units = w.AnimalTypeStockUnits(t);
    double fed = 0.0;
    for (int m = 1; m <= 12; ++m) fed += FeedSource(1, t, m);
    // Scales stock units by time on the paddock: 1000 units with a share of 0.9 count as 900.
    const double onPaddock = GrazingTimeShare(t, StandoffTimeUnits) * units;
    R().CaseStockByType(Case, row, 0) = kAnimalTypeNames[t];
    if (farmArea) SetTenths(R().CaseStockByType(Case, row, 1), units / w.ModelTotalFarmArea);
    if (CaseStockByTypeGrazedArea) SetTenths(R().CaseStockByType(Case, row, 2), units / grazedArea);
    SetWhole(R().CaseStockByType(Case, row, 3), units);
    SetWhole(R().CaseStockByType(Case, row, 4), fed / kMEPerStockUnit);
    SetWhole(R().CaseStockByType(Case, row, 5), onPaddock);
    // Totals add the unrounded values, so they can differ slightly from the sum of the printed
    // rows.
    su += units;
    pasture += fed / kMEPerStockUnit;
    paddock += onPaddock;
  }
  R().CaseStockByType(Case, 8, 0) = kTotalLabel;
  // The total row is not among the rows cleared above.
  if (farmArea)
    SetTenths(R().CaseStockByType(Case, 8, 1), su / w.ModelTotalFarmArea);
  else
    R().CaseStockByType(Case, 8, 1).clear();
  if (CaseStockByTypeGrazedArea)
    SetTenths(R().CaseStockByType(Case, 8, 2), su / grazedArea);
  else
    R().CaseStockByType(Case, 8, 2).clear();
  SetWhole(R().CaseStockByType(Case, 8, 3), su);
  SetWhole(R().CaseStockByType(Case, 8, 4), pasture);
  SetWhole(R().CaseStockByType(Case, 8, 5), paddock);
}

// Writes every type, present or not, so absent stock shows the value in the tables rather than a
// blank. The year in position 0 is summed from the raw months, not from the rounded texts.
void FillMonthlyFeedTables(int Case) {
  struct Series {
    CaseTypeMonthTexts& texts;
    const TypeByMonth<double>& values;
  };
  const Series series[3] = {{R().MonthlyFeedTextsA, AnimalFeedReportTables.FeedSeriesA},
                            {R().MonthlyFeedTextsB, AnimalFeedReportTables.FeedSeriesB},
                            {R().MonthlyMETexts, W().AnimalMonthlyME}};
  for (const Series& s : series)
    for (int t = 1; t <= kAnimalTypes; ++t) {
      double year = 0.0;
      for (int m = 1; m <= 12; ++m) {
        SetWhole(s.texts(Case, t, m), s.values(t, m));
        year += s.values(t, m);
      }
      SetWhole(s.texts(Case, t, 0), year);
    }
}

// For each type and month, writes the energy from five feed sources, their shares of the supply,
// and supply as a percentage of demand. The year follows from the accumulated months.
void FillDietBySource(int Case) {
  const TModelWorkingArrays& w = W();
  // Position 0 is a null placeholder so that the index equals the source number; the loops over
  // these arrays start at 1.
  CaseTypeMonthTexts* amounts[6] = {nullptr,
                                    &R().DietSourceTexts1,
                                    &R().DietSourceTexts2,
                                    &R().DietSourceTexts3,
                                    &R().DietSourceTexts4,
                                    &R().DietSourceTexts5};
  CaseTypeMonthTexts* shares[6] = {nullptr,
                                   &R().DietSourceShareTexts1,
                                   &R().DietSourceShareTexts2,
                                   &R().DietSourceShareTexts3,
                                   &R().DietSourceShareTexts4,
                                   &R().DietSourceShareTexts5};
  uint32_t typesHeld = 0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    std::array<double, 6> yearSources{};
    double yearDemand = 0.0;
    // Position 0 is the year; it is written after the months from their sums.
    for (int m = 1; m <= 13; ++m) {
      const int at = m == 13 ? 0 : m;
      std::array<double, 6> s{};
      double supply = 0.0, demand = 0.0;
      if (at > 0) {
        for (int k = 1; k <= 5; ++k) s[k] = FeedSource(k, t, m), yearSources[k] += s[k];
        demand = w.AnimalMonthlyME(t, m);
        yearDemand += demand;
      } else {
        s = yearSources;
        demand = yearDemand;
      }
      for (int k = 1; k <= 5; ++k) supply += s[k];
      const bool year = at == 0;
      // A year without supply has no shares or ratio to divide, so its cells are not written at
      // all.
      if (year && !(supply > 0.0)) continue;
      if (demand > 0.0 || year || supply > 0.0) typesHeld |= 1u << t;  // a cell of the type is written
      for (int k = 1; k <= 5; ++k) {
        // Amounts depend on demand but shares on supply, so a month can have one without the
        // other. A source of 30 in a supply of 120 prints a share of 25.
        if (demand > 0.0 || year) SetWhole((*amounts[k])(Case, t, at), s[k]);
        if (supply > 0.0) SetWhole((*shares[k])(Case, t, at), s[k] / supply * 100.0);
      }
      const bool ratio = demand > 0.0 && supply > 0.0 && (!year || w.AnimalAnnualME(t) > 0.0);
      if (ratio) SetWhole(R().DietSupplyRatioTexts(Case, t, at), supply / demand * 100.0);
    }
  }
  // Bit t stands for type t. The bits are combined with those already held because this routine
  // clears no cells: types written by an earlier run may still have text.
  R().DietTypesHeld[static_cast<size_t>(Case)] |= typesHeld;
}

void BuildReportSubTables(int Case, int StandoffTimeUnits) {
  FillStockByType(Case, StandoffTimeUnits);
  FillMonthlyFeedTables(Case);
  FillDietBySource(Case);
}

std::array<int, 3> CalvingDays(TFarmDataV6& Farm) {
  std::array<int32_t, 3> percent{}, day{}, lactation{};
  GetCalvingPattern(Farm, percent, day, lactation);
  return {day[0], day[1], day[2]};
}

// Finds the months with replacements from calving days. Once dates count as entered, only positive
// days are used, and there is no fall back to the regional default even if none is positive.
void AddReplacementPresence(TFarmDataV6& Farm, int ClimateIndex, TypeByMonth<bool>& Flags) {
  if (W().FarmInputFlags.CalvingDatesEntered) {
    for (int day : CalvingDays(Farm))
      if (day > 0) MarkReplacementMonths(day, Farm.DairyReplaceFate, Flags);
    return;
  }
  // Index 0 means no climate was given and is replaced by the default index before the lookup.
  const int climate = ClimateIndex == 0 ? kDefaultClimateIndex : ClimateIndex;
  MarkReplacementMonths(DefaultCalvingDayOfRegion(climate), Farm.DairyReplaceFate, Flags);
}

// Derives presence from the stock reconciliation when one was entered, otherwise from stocking
// rates and graze-off percentages. The flags are reset first, so the caller's earlier contents do
// not matter.
void GetMonthlyStockPresence(TFarmDataV6& Farm, int ClimateIndex, TypeByMonth<bool>& Flags) {
  const TModelWorkingArrays& w = W();
  Flags.Fill(false);
  if (w.FarmInputFlags.StockReconEntered) {
    TStockReconV6& r = *Farm.GetStockRecon();
    for (int row = 1; row <= kReconRows; ++row) {
      // The class in column 1 applies to the whole row and decides whether its dairy counts mark
      // dairy or replacements. The other species use the same row number in their own grids.
      const int cls = r.GetDairyValue(1, row);
      const int dairyType = cls == 1 || cls == 2 || cls == 3 || cls == 5 ? kDairy : kReplacements;
      for (int column = kFirstReconMonth; column <= kLastReconMonth; ++column) {
        // The reconciliation year starts in July: column 3 gives 7, column 8 gives 12, column 9
        // wraps to 1 and column 14 gives 6.
        const int m = MonthOfReconColumn(column);
        if (r.GetDairyValue(column, row) > 0) Flags(dairyType, m) = true;
        if (r.GetSheepValue(column, row) > 0) Flags(kSheep, m) = true;
        if (r.GetBeefValue(column, row) > 0) Flags(kBeef, m) = true;
        if (r.GetDeerValue(column, row) > 0) Flags(kDeer, m) = true;
        if (r.GetGoatValue(column, row) > 0) Flags(kGoats, m) = true;
      }
    }
    // Pigs are not read from the reconciliation grids here, so their presence in the model marks
    // all twelve months.
    if (w.AnimalTypePresent(kPigs))
      for (int m = 1; m <= 12; ++m) Flags(kPigs, m) = true;
  } else {
    const struct {
      int rate, type;
    } stocked[4] = {
        {Farm.SRDairy, kDairy}, {Farm.SRSheep, kSheep}, {Farm.SRBeef, kBeef}, {Farm.SRDeer, kDeer}};
    for (const auto& s : stocked) {
      if (s.rate == 0) continue;
      MonthGrid grazeOff{};  // the list is read once for its twelve months
      TFarmDataV6::ReadMonthGrid(GrazeOffList(Farm, s.type), grazeOff);
      // Anything short of 100 percent grazed off leaves some animals on the farm: 60 marks the
      // month, 100 does not. The grid counts months from 0, hence m - 1.
      for (int m = 1; m <= 12; ++m)
        if (grazeOff[0][static_cast<size_t>(m - 1)] < kAllGrazedOff) Flags(s.type, m) = true;
      // Replacements are derived from the dairy herd, so they are considered only when a dairy
      // stocking rate is set.
      if (s.type == kDairy) AddReplacementPresence(Farm, ClimateIndex, Flags);
    }
  }
  // Applies on top of either route above, since type 8 is set by neither.
  if (w.FarmInputFlags.OtherStockData)
    for (int m = 1; m <= 12; ++m) Flags(8, m) = true;
}

namespace {
// A cell of the stock presence table written whole: its text, or empty.
void SetTextOrEmpty(std::string& cell, bool shown, std::string_view text) {
  if (shown)
    cell = text;
  else
    cell.clear();
}
void SetWholeOrEmpty(std::string& cell, double x) {
  if (x > 0.0)
    SetWhole(cell, x);
  else
    cell.clear();
}
}  // namespace

void BuildStockPresenceTable(TFarmDataV6& Farm, int ClimateIndex, int Case) {
  const TModelWorkingArrays& w = W();
  TypeByMonth<bool> flags{};
  GetMonthlyStockPresence(Farm, ClimateIndex, flags);
  const std::array<int, kAnimalTypes + 1> padMethods = PadGrazingMethods(Farm);
  // Rows 0..3 and the rows of this farm's blocks are written whole, text or empty; the block rows
  // an earlier, bigger farm left up to the last row the table records are emptied.
  const int lastRow = kFirstBlockRow + BlockCount() - 1;
  // Held by reference: the loops need the last row of the previous fill of this case, and the new
  // value is stored through it at the end.
  int& rowsHeld = R().StockPresenceRowsHeld[static_cast<size_t>(Case)];
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const int grazingMethod = padMethods[t];
    for (int m = 1; m <= 12; ++m) {
      auto cell = [&](int row) -> std::string& { return R().CaseStockPresenceTexts(Case, t, row, m); };
      SetTextOrEmpty(cell(0), flags(t, m), kPresentText);
      SetWholeOrEmpty(cell(1), Placement(7)(t, m));
      SetWholeOrEmpty(cell(2), Placement(3)(t, m));
      if (Placement(1)(t, m) > 0.0) {
        // The suffix marks stock that also grazes while using the pad, as in "60 g". It is left
        // out for method 1, and for method 2 when the hours off the pad are zero.
        const bool padOnly = grazingMethod == 1 || (grazingMethod == 2 && IsZero(Placement(2)(t, m)));
        SetWhole(cell(3), Placement(1)(t, m));
        if (!padOnly) cell(3) += kGrazingSuffix;
      } else {
        cell(3).clear();
      }
      for (int b = 1; b <= BlockCount(); ++b) {
        std::string& text = cell(kFirstBlockRow + b - 1);
        const int type = w.ModelBlockTypes(b);
        // Crop grazing takes precedence on fodder crop and crop blocks. Without it, these blocks
        // fall through to the pasture test like any other block.
        if ((type == kFodderCrop || type == kCrop) && w.BlockCropGrazingPresence(b, t, m))
          text = w.BlockCropGrazingTime(b, t, m) ? kCropPartialText : kCropText;
        else
          SetTextOrEmpty(text, w.BlockMonthlyAnimalPresence(b, t, m), kPastureText);
      }
      // If the earlier farm had 10 blocks (last row 13) and this one has 6 (last row 9), rows 10
      // to 13 are emptied.
      for (int row = lastRow + 1; row <= std::min(rowsHeld, kLastPresenceRow); ++row) cell(row).clear();
    }
  }
  // Must stay after the loops: updating it sooner would stop the remaining types and months from
  // clearing their old rows.
  rowsHeld = lastRow;
}

}  // namespace tarvo::farm
