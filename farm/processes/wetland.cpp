/*
 * Estimates the nitrogen that wetlands take out of the water of their catchments and fills four
 * result tables and the wetland block report rows. CalcWetlands is the entry: it clears the
 * tables, has CalcUnmodelledBlockWater supply water and temperatures for tree and house blocks,
 * scales the catchments to the farm area and calls CalcWetland once per wetland. CalcWetland turns
 * the blocks' shares of the catchment into mean soil, water and nitrogen values, then steps a
 * small aquifer through the days of the water balance. The block budgets, areas and daily tables
 * in the shared model state must be filled before the first call.
 */
#include "farm/processes/wetland.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/defstream.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/science/climate.h"
#include "farm/processes/riparian_strip.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"
#include "farm/processes/soil_water_balance.h"
#include "platform/number_format.h"

// Inputs: each wetland's effective area, catchment area and shares, convergence, type, aquitard,
// condition and off-farm land; of every contributing block its area, daily drainage, runoff and water
// input (days 1..730), annual drainage and runoff (mm/yr), N to drainage and runoff (budget rows 27,
// 49 and 28 of N), monthly temperatures, model topography, subsoil clay, profile drainage class and
// artificial drainage. Outputs: the four wetland tables and the wetland block's report rows.

namespace tarvo::farm {

WetlandTable WetlandNRemoved;
WetlandTable WetlandNEntering;
WetlandTable WetlandNRemovedGross;
WetlandTable WetlandNEnteringGross;

namespace {

constexpr int kFodderCrop = 2, kRiparian = 8, kWetland = 9;
constexpr int kNNutrient = 1;
constexpr int kDrainageNRow = 27, kRunoffNRow = 28, kDrainageNRow2 = 49;
constexpr int kFodderRotation = 2;  // PastureBlockType of the pastoral blocks of a fodder rotation

// Slot 0 is padding. Entry sends an index outside 1..5 to slot 1, so a condition of 6 or more
// reads 0.9 here, but CalcWetland applies this factor only to conditions 1..5.
constexpr double kWetlandConditionFactor[6] = {0, 0.9, 0.75, 0.5, 0.2, 0.1};     // condition 1..5
constexpr double kWetlandConvergenceFactor[6] = {0, 1.0, 0.75, 0.5, 0.35, 0.2};  // convergence 1..5
constexpr double kWetlandAquitardDepth[6] = {3.5, 0.5, 1.5, 2.5, 4.0, 7.0};      // aquitard 0..5, m
// Slots 0 and 1 are not read as loads, because types below 2 give off-farm land the same losses as
// the farm's own blocks.
constexpr double kWetlandOffFarmLoad[6] = {0, 0, 40, 30, 20, 4};  // off-farm type 2..5, kg N/ha/yr
// Percent of the drainage that seeps to the wetland: [wetland type 1..3][area class 1..5].
constexpr double kWetlandSeepageByType[4][6] = {
    {0}, {0, 5, 15, 20, 25, 30}, {0, 3, 10, 15, 20, 25}, {0, 2, 3, 5, 10, 15}};
// [profile drainage class 1..5][aquitard 1..5], percent.
constexpr double kWetlandSeepageByDrainage[6][6] = {{0},
                                                    {0, 10, 5, 3, 1, 1},
                                                    {0, 15, 10, 5, 3, 3},
                                                    {0, 20, 15, 10, 5, 3},
                                                    {0, 25, 20, 15, 10, 5},
                                                    {0, 30, 25, 20, 15, 10}};
// Upper limits of area classes 1 to 4, each limit included. A ratio of 0.01 is class 1, 0.03 is
// class 3, and a ratio above 0.06 is class 5.
constexpr double kAreaClassLimits[4] = {0.01, 0.02, 0.04, 0.06};  // effective area / catchment
constexpr double kRainNConc = 0.2;                                // g/m3 of rain on the wetland
constexpr double kDefaultSeepageClay = 20;
// Conductivity falls steeply with clay: 20 percent gives about 0.42 m a day, 40 percent about
// 0.04.
constexpr double kSeepageA = 14611, kSeepageB = -3.4868;
constexpr double kRemovalK = 0.0179, kRemovalKT = 0.0861;
// Bounds of the daily hydraulic loading in m, which is m3 of inflow per m2 of wetland.
constexpr double kLoadingMin = 0.05, kLoadingMax = 0.8;
// The rate changes by a factor of 1.1 per degree, so 250 mg at 15 degrees becomes about 96 mg at 5
// degrees.
constexpr double kRateBase = 1.1, kRateReferenceT = 15, kRatePerM2 = 250;  // mg N/m2/day at 15 deg C
constexpr double kMaxFillForHeight = 0.99;  // V / Vmax, so the height stays finite
constexpr int kFirstConditionByFraction = 6;
constexpr double kM2PerHa = 10000, kMmPerM = 1000, kGPerKg = 1000;

// Looks up a factor by a 1-based code. A code outside the table reads entry 1, so a missing
// convergence of 0 counts as convergence 1.
template <std::size_t N>
double Entry(const double (&table)[N], int index) {
  return table[(index >= 1 && index < static_cast<int>(N)) ? index : 1];
}

// Riparian and wetland blocks are left out of a catchment's contributing land, in the shares as
// well as in the means.
bool Contributes(int blockType) { return blockType != kRiparian && blockType != kWetland; }

// The smallest of the model's count, the table size and the blocks in the farm tree. BlockOf
// dereferences its result unchecked, so loops that use it must stay within this count.
int BlockCount(TFarmDataV6& farm) {
  return std::min({ModelWorkingArrays.ModelBlockCount, kMaxBlocks, ChildCountOfClass<TBlockV6>(&farm)});
}

TBlockV6& BlockOf(TFarmDataV6& farm, int k) { return *ChildOfClass<TBlockV6>(&farm, k - 1); }

// Length of the seepage face for water table height h over an aquitard at depth aq. Compared, not
// divided: a water table drained to almost nothing would overflow aq / h.
double SeepageFaceLength(double h, double aq, double l) {
  if (h < aq) return l;
  return (1 - aq / h) * l;
}

// The catchment area (ha) on the farm's blocks: each block's ratio is a percentage, taken of its area.
double CatchmentOnBlocks(const WetlandContributions& ratios) {
  double c = 0;
  // Slot 0, the off-farm part, is not added. A ratio of 25 on a 40 ha block adds 10 ha, and slots
  // past the model's block count add nothing.
  for (int b = 1; b <= kMaxBlocks; ++b)
    c += ratios[b] / 100.0 *
         (b <= ModelWorkingArrays.ModelBlockCount ? ModelWorkingArrays.ModelBlockAreas(b) : 0.0);
  return c;
}

// Without block ratios the entered catchment counts in full. With them the smaller figure counts:
// 50 ha entered and 30 ha on blocks gives 30.
double CatchmentTotal(double onBlocks, double catchArea) {
  return IsZero(onBlocks) ? catchArea : std::min(catchArea, onBlocks);
}

WetlandContributions FarmWetlandRatios(const TFarmDataV6& farm, int w) {
  WetlandContributions r{};
  for (int b = 0; b <= kMaxBlocks; ++b) r[b] = farm.GetWetBlockRatio(b, w);
  return r;
}

WetlandContributions BlockWetlandRatios(const TBlockV6& block) {
  WetlandContributions r{};
  for (int b = 0; b <= kMaxBlocks; ++b) r[b] = block.GetWetBlockRatio(b);
  return r;
}

// Writes one label and its text. The number of rows is not kept here, so the caller must set
// BlockOtherValueCount to match.
void PutRow(int Case, int k, int row, std::string_view label, const std::string& text) {
  ReportStringTables.BlockOtherValueLabels(Case, k, row) = std::string(label);
  ReportStringTables.BlockOtherValueTexts(Case, k, row) = text;
}

}  // namespace

// The test keeps pow from raising 0 to a negative exponent, which would give infinity.
double SeepageConductivity(int clay) { return clay > 0 ? kSeepageA * std::pow(clay, kSeepageB) : 0.0; }

double WetlandSlopeTan(int topography) {
  return std::tan(StripSlopeDegreesOf(topography) * std::numbers::pi / 180);
}

// Picks the fraction of drainage that seeps to the wetland. With a wetland type of 1 or more the
// area ratio decides: 0.5 ha on 20 ha is 0.025, class 3, so type 2 gives 0.15. Without a type the
// soil decides: drainage class 3 over aquitard 2 also gives 0.15. A catchment of 0 counts as ratio
// 1, class 5.
double WetlandSeepageShare(int catchArea, int wetlandType, int aquitard, double effArea, int drainageClass) {
  const double ratio = catchArea > 0 ? effArea / catchArea : 1.0;
  int areaClass = 5;
  for (int c = 0; c < 4; ++c)
    if (ratio <= kAreaClassLimits[c]) {
      areaClass = c + 1;
      break;
    }
  // Types and classes past their tables read the last row the checks allow.
  if (wetlandType >= 1) return kWetlandSeepageByType[std::min(wetlandType, 3)][areaClass] / 100;
  return kWetlandSeepageByDrainage[std::clamp(drainageClass, 1, 5)][std::clamp(aquitard, 1, 5)] / 100;
}

// Gives the fraction of a day's N load removed, for kinds 6, 7 and, by the last curve, 8 and
// above. Lower kinds return 0, as CalcWetland handles them by a rate limit. Kind 6 at 15 degrees
// has k near 0.065 and b near 0.80, so it removes about 0.72 at the lightest loading and 0.08 at
// the heaviest.
double WetlandRemovalFraction(int kind, double temperature, double inflow, double effArea) {
  if (kind < kFirstConditionByFraction) return 0.0;
  const double t = temperature;
  const double k = kRemovalK * std::exp(kRemovalKT * t);
  double b;
  if (kind == 6)
    b = -3.6345e-4 * t * t - 0.0029189 * t + 0.92655;
  else if (kind == 7)
    b = -3.1218e-4 * t * t - 0.0047521 * t + 0.92177;
  else
    b = -2.3669e-4 * t * t - 0.007411 * t + 0.90961;
  // The lower bound keeps the negative power finite when there is almost no inflow. A wetland
  // without an area takes the heaviest loading and so the smallest fraction.
  const double h =
      effArea > 0 ? std::clamp(inflow / (effArea * kM2PerHa), kLoadingMin, kLoadingMax) : kLoadingMax;
  return k * std::pow(h, -b);
}

// Depends on BlockAnimalTypeShare, so the animal shares of the blocks must be set before any
// wetland is calculated.
double BlockArtificialDrainageFraction(const TBlockV6& block, int blockNo) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // The four fractions are the block's shares of animal types 3, 5, 6 and 8, as the block model passes them.
  return CalcArtificialDrainageFraction(
      block.DrainageMethod, block.PropDrained, block.DepthToDrain, w.BlockAnimalTypeShare(blockNo, 3),
      w.BlockAnimalTypeShare(blockNo, 5), w.BlockAnimalTypeShare(blockNo, 6),
      w.BlockAnimalTypeShare(blockNo, 8), w.BlockSubsoilClay(blockNo), block.DrainSpace);
}

// Entered contributions are used as they stand. Otherwise the shares follow from block areas: two
// undrained blocks of 30 and 50 ha in a 100 ha catchment give 30 and 50 percent, with 20 percent
// off farm.
void CalcWetlandCatchmentShares(TFarmDataV6& farm, const PerBlock<double>& blockAreas,
                                bool contributionsGiven, double catchArea,
                                const WetlandContributions& contributions, double catchmentScale,
                                WetlandShares& shares) {
  shares.fill(0.0);
  const int n = BlockCount(farm);
  if (contributionsGiven) {
    for (int k = 0; k <= n; ++k) shares[k] = contributions[k];
  } else {
    double area = 0, total = 0;
    for (int k = 1; k <= n; ++k) {
      if (!Contributes(ModelWorkingArrays.ModelBlockTypes(k))) continue;
      const TBlockV6& block = BlockOf(farm, k);
      area += blockAreas(k);
      // Artificially drained land counts only for the part its drains do not intercept: 50 ha with
      // a fraction of 0.4 weighs 30 ha.
      shares[k] = block.DrainageMethod < 1 ? blockAreas(k)
                                           : (1 - BlockArtificialDrainageFraction(block, k)) * blockAreas(k);
    }
    // The test uses full block areas, not the areas reduced for drains, so drains alone do not
    // create off-farm land.
    if (area < catchArea) shares[0] = catchArea - area;
    for (int k = 0; k <= n; ++k) total += shares[k];
    // Turns weights into percentages. With no weight at all every share is 0, which avoids
    // dividing by zero.
    for (int k = 0; k <= n; ++k) shares[k] = total > 0 ? shares[k] / total * 100 : 0.0;
  }
  // A scale of 0.8 turns shares that sum to 100 into 80 and sends the other 20 off farm. The
  // top-up also works at scale 1: entered shares that sum to 60 leave 40 off farm.
  if (catchmentScale > 0) {
    double sum = 0;
    for (int k = 0; k <= n; ++k) sum += (shares[k] *= catchmentScale);
    // What the scaled blocks no longer hold of the catchment lies off farm.
    if (sum < 100) shares[0] += 100 - sum;
  }
}

// Returns a fraction from 0 to 1. In a 40 ha catchment, a 20 ha rotation block with a 25 percent
// share and another with none give 10 / 40 = 0.25. CalcWetland uses it for the fodder-crop blocks,
// in place of their own shares.
double FodderCatchmentShare(TFarmDataV6& farm, int catchArea, const WetlandShares& shares) {
  double inCatchment = 0, area = 0;
  const int n = BlockCount(farm);
  for (int k = 1; k <= n; ++k) {
    if (BlockOf(farm, k).PastureBlockType != kFodderRotation) continue;
    inCatchment += catchArea * shares[k] / 100;
    area += ModelWorkingArrays.ModelBlockAreas(k);
  }
  return area > 0 ? std::min(1.0, inCatchment / area) : 0.0;
}

// Calculates one wetland in kg N a year. The outputs are cleared first, so each early return
// leaves zeros. A condition below 1 or an effective area that is not positive means there is
// nothing to calculate.
void CalcWetland(TFarmDataV6& farm, int Case, int condition, int wetlandType, int offFarmType, int catchArea,
                 int convergence, int aquitard, double effArea, bool contributionsGiven,
                 const WetlandContributions& contributions, double catchmentScale, double& farmRemoved,
                 double& farmIn, double& grossRemoved, double& grossIn) {
  farmRemoved = farmIn = grossRemoved = grossIn = 0.0;
  if (condition < 1 || !(effArea > 0)) return;
  const TModelWorkingArrays& wa = ModelWorkingArrays;
  const int n = BlockCount(farm);

  // Step 1: the catchment's shares of the blocks.
  WetlandShares shares{};
  CalcWetlandCatchmentShares(farm, wa.ModelBlockAreas, contributionsGiven, catchArea, contributions,
                             catchmentScale, shares);
  const double p0 = shares[0];
  const double fodderShare = FodderCatchmentShare(farm, catchArea, shares);

  // Step 2: catchment means, weighted by each block's area in the catchment.
  std::array<double, kBlockDim> r{}, ar{};
  MonthValues temperature{};
  double areaSum = 0, nDrain = 0, nRunoff = 0, drainage = 0, runoff = 0, slope = 0, conductivity = 0,
         intercepted = 0, drainageClass = 0, weight = 0;
  for (int k = 1; k <= n; ++k) {
    if (!Contributes(wa.ModelBlockTypes(k))) continue;
    const double a = wa.ModelBlockAreas(k);
    if (wa.ModelBlockTypes(k) == kFodderCrop)
      r[k] = fodderShare;
    else
      r[k] = a > 0 ? std::min(1.0, catchArea * shares[k] / 100 / a) : 0.0;
    ar[k] = a * r[k];
    // Temperatures are weighted by the whole block area and later divided by areaSum. The other
    // sums use ar and are divided by weight, so the two divisors must not be mixed.
    for (int m = 1; m <= MonthsPerYear; ++m) temperature[m] += wa.BlockMonthlyTemperature(k, m) * a;
    areaSum += a;
    // N to drainage is held in two budget rows, and both belong in the load. Multiplying by
    // hectares turns the per-hectare values into kg.
    const double nd = BlockNutrientBudget(Case, k, kNNutrient, kDrainageNRow) +
                      BlockNutrientBudget(Case, k, kNNutrient, kDrainageNRow2);
    nDrain += nd * ar[k];
    nRunoff += BlockNutrientBudget(Case, k, kNNutrient, kRunoffNRow) * ar[k];
    drainage += wa.BlockAnnualDrainage(k) * ar[k];
    runoff += wa.BlockAnnualRunoff(k) * ar[k];
    slope += WetlandSlopeTan(ModelTopographyOf(BlockOf(farm, k))) * ar[k];
    conductivity += SeepageConductivity(wa.BlockSubsoilClay(k)) * ar[k];
    intercepted += BlockArtificialDrainageFraction(BlockOf(farm, k), k) * ar[k];
    drainageClass += wa.BlockDrainageClass(k) * ar[k];
    weight += ar[k];
  }

  // The daily tables are only read here (a write through them makes a block's next water balance
  // copy its days again).
  const DailyBlockTable& dailyDrainage = DailyBlockDrainage;
  const DailyBlockTable& dailyRunoff = DailyBlockRunoff;
  const DailyBlockTable& dailyWater = DailyBlockWaterInput;

  // Step 3: the year's drainage of the catchment.
  double d = 0;
  for (int day = DaysPerYear + 1; day <= WaterBalanceDays; ++day)
    for (int k = 1; k <= n; ++k)
      if (r[k] > 0) d += dailyDrainage(day, k) * r[k];

  // Step 4: off-farm land. With the whole catchment off farm the on-farm sums are all 0 and stay so.
  double g = 1.0;
  if (p0 > 0) {
    // Stretches the on-farm sums to the whole catchment. With 20 percent off farm g is 1.25: 80 ha
    // at 300 mm sum to 24000, become 30000, and over a weight of 80 + 20 ha still average 300 mm.
    if (p0 < 100) g = 100 / (100 - p0);
    slope *= g;
    conductivity *= g;
    intercepted *= g;
    d *= g;
    drainageClass *= g;
    drainage *= g;
    runoff *= g;
    if (offFarmType < 2) {
      nDrain *= g;
      nRunoff *= g;
    } else {
      // Off-farm types 2 and up bring their own load instead of the stretched farm load. With 100
      // ha and 20 percent off farm, type 2 adds 100 * 0.2 * 40 = 800 kg to both drainage and
      // runoff, and a type above 5 adds 0.
      const double load = catchArea * p0 / 100 * (offFarmType <= 5 ? kWetlandOffFarmLoad[offFarmType] : 0.0);
      nDrain += load;
      nRunoff += load;
    }
    weight += catchArea * p0 / 100;
  }

  // Step 5: means and concentrations.
  for (int m = 1; m <= MonthsPerYear; ++m) temperature[m] = areaSum > 0 ? temperature[m] / areaSum : 0.0;
  if (weight > 0) {
    for (double* v :
         {&slope, &conductivity, &intercepted, &nDrain, &nRunoff, &drainage, &runoff, &drainageClass})
      *v /= weight;
  }
  // 1 mm on 1 ha is 10 m3, so kg/ha divided by mm needs the factor 100 to become g/m3: 30 kg/ha in
  // 300 mm is 10 g/m3.
  const double cD = drainage > 0 ? nDrain / drainage * 100 : 0.0;
  const double cR = runoff > 0 ? nRunoff / runoff * 100 : 0.0;
  // The mean of the classes is rounded back to a table row. The lower limit also covers a mean of
  // 0 when no block carries weight.
  const int dClass = std::clamp(RoundToInt(drainageClass), 1, 5);
  // Slope and conductivity are multiplied into kc, which is a divisor in step 7, so a zero mean
  // takes the value of topography 1 or of the default clay.
  if (IsZero(slope)) slope = WetlandSlopeTan(1);
  if (IsZero(conductivity)) conductivity += SeepageConductivity(kDefaultSeepageClay);
  // This must come before the daily loop, which divides by the catchment area. The outputs are
  // still 0 here.
  if (catchArea <= 0) return;  // no catchment, no water

  // Step 6: the wetland's aquifer.
  const double s = WetlandSeepageShare(catchArea, wetlandType, aquitard, effArea, dClass);
  const double kc = conductivity * slope;
  // The catchment is treated as a square of side j with flow over half its width, l. For 4 ha, j
  // is 200 m and l 100 m; over an aquitard at 2.5 m, vMax is 50000 m3.
  const double j = std::sqrt(catchArea * kM2PerHa);
  const double l = 0.5 * j;
  // Aquitard 0 has a depth of its own, 3.5 m, so this index is clamped to 0..5 rather than looked
  // up through Entry.
  const double aq = kWetlandAquitardDepth[std::clamp(aquitard, 0, 5)];
  const double vMax = j * l * aq;
  const double cv = Entry(kWetlandConvergenceFactor, convergence);
  const double kCond = Entry(kWetlandConditionFactor, condition);

  // Step 7: starting water table from the year's mean daily recharge (m a day).
  const double recharge = s * d / kMmPerM / DaysPerYear;
  // The height at which one side's outflow, h * kc * j, equals its recharge over l * j.
  double h = recharge * l / kc;
  double o = 0, v = 0;
  if (aq < h) {
    // Above the aquitard depth the height becomes the geometric mean of aq and the first estimate:
    // 2.5 m and 10 m give 5 m. The result therefore stays above aq, and the seepage face below is
    // defined.
    h = std::sqrt(aq * l * recharge / kc);
    o = SeepageFaceLength(h, aq, l);
    v = aq * j * (l + o) / 2;
  } else {
    v = j * l * h / 2;
  }

  // Step 8: the days. Each block's days lie side by side in the daily tables, so the days' sums
  // over the blocks are taken block by block; each day still adds its blocks in order.
  std::array<double, WaterBalanceDays + 1> dayDrainage{}, dayRunoff{}, dayWater{};
  for (int k = 1; k <= n; ++k) {
    // Blocks outside the catchment are skipped. The sums are in mm times hectares until the daily
    // loop divides them by the catchment area.
    if (!(ar[k] > 0)) continue;
    const double a = ar[k];
    for (int day = 1; day <= WaterBalanceDays; ++day) {
      dayDrainage[day] += dailyDrainage(day, k) * a;
      dayRunoff[day] += dailyRunoff(day, k) * a;
      dayWater[day] += dailyWater(day, k) * a;
    }
  }
  const double onFarm = p0 > 0 ? g : 1.0;
  for (int day = 1; day <= WaterBalanceDays; ++day) {
    double q = dayDrainage[day], sr = dayRunoff[day], w = dayWater[day];
    // Brings the day's sum to mm over the whole catchment, off-farm land included: 80 ha at 5 mm
    // is 400, times 1.25 over 100 ha is 5 mm again.
    q = q * onFarm / catchArea;
    sr = sr * onFarm / catchArea;
    w = w * onFarm / catchArea;
    double q1, q2;
    if (h > aq) {
      // q1 leaves through the depth aq and q2 through the water table above it. Both are m3 a day
      // for one side of the aquifer.
      q1 = j * aq * kc;
      q2 = j * kc * (h - aq);
    } else {
      q1 = h * kc * j;
      q2 = 0;
    }
    // A day's outflow is at most the water the aquifer holds. A fast-draining subsoil under a small
    // catchment would otherwise overshoot past empty and swing further every day.
    if (q1 + q2 > v) {
      // Both flows shrink by the same factor, so their proportion is kept while the store can at
      // most be emptied.
      const double f = v > 0 ? v / (q1 + q2) : 0.0;
      q1 *= f;
      q2 *= f;
    }
    v = v - (q1 + q2) + s * q / kMmPerM * (l - o) * j;
    // Millimetres over hectares become m3 here: 1 mm on 1 ha is 10 m3.
    const double runoffVolume = catchArea * sr / kMmPerM * kM2PerHa;
    // The factors of 2 add the second side of the aquifer. Drainage that falls on the seepage
    // face, 2 * o wide, leaves the same day without passing through v.
    const double seepage = 2 * q2 + j * q * s * 2 * o / kMmPerM + 2 * q1;
    // Rain on the wetland uses the catchment's mean water input, as the wetland has no daily
    // series of its own in this calculation.
    const double rain = effArea * w / kMmPerM * kM2PerHa;
    const double inflow = (1 - cv) * runoffVolume + (1 - intercepted) * seepage + rain;
    // Concentrations in g/m3 times m3 give grams, so the yearly totals are divided by 1000 to
    // reach kg.
    const double load = rain * kRainNConc + (1 - cv) * runoffVolume * cR + seepage * cD;
    // Inverts the volume formulas of step 7. Up to half of vMax the water is a wedge with h = 2v /
    // (l * j); above that, a fill of 0.75 gives h = 2 * aq. The cap of 0.99 limits h to 50 times
    // aq.
    if (0.5 * vMax >= v)
      h = v * 2 / l / j;
    else
      h = aq / ((1 - std::min(v / vMax, kMaxFillForHeight)) * 2);
    o = SeepageFaceLength(h, aq, l);
    // Without inflow, neither the load nor a removal is counted for the day.
    if (inflow > 0) {
      const double t = temperature[DayToMonth(day)];
      double removal;
      // Conditions 1 to 5 remove a fixed fraction of the load, capped by what the area can process
      // at the day's temperature. Half a hectare in condition 2 at 15 degrees can take at most
      // 5000 * 250 / 1000 * 0.75 = 937.5 g a day.
      if (condition < kFirstConditionByFraction)
        removal = std::min(load * kCond, effArea * kM2PerHa * std::pow(kRateBase, t - kRateReferenceT) *
                                             kRatePerM2 / kGPerKg * kCond);
      else
        removal = load * WetlandRemovalFraction(condition, t, inflow, effArea);
      // The first year only moves the water table on from its estimated start. Adding its days
      // would report two years as one.
      if (day > DaysPerYear) {
        grossRemoved += removal / kGPerKg;
        grossIn += load / kGPerKg;
      }
    }
  }

  // Step 9: the farm's share.
  farmRemoved = (1 - p0 / 100) * grossRemoved;
  farmIn = (1 - p0 / 100) * grossIn;
}

// Uses one block's drainage as the only inflow, with a fixed N concentration and no aquifer. An
// invalid block number leaves removed at 0.
void CalcArtificialWetlandN(int block, int wetlandKind, double& removed, double area, double share,
                            double nConc, double effArea) {
  removed = 0;
  if (block < 1 || block > kMaxBlocks) return;
  const DailyBlockTable& dailyDrainage = DailyBlockDrainage;  // read only
  for (int d = 1; d <= WaterBalanceDays; ++d) {
    // The day's inflow in m3: 10 ha with 2 mm of drainage and a share of 0.5 give 100 m3.
    const double v = area * kM2PerHa * dailyDrainage(d, block) / kMmPerM * share;
    if (!(v > 0)) continue;
    const double x =
        v * nConc *
        WetlandRemovalFraction(wetlandKind + 5,
                               ModelWorkingArrays.BlockMonthlyTemperature(block, DayToMonth(d)), v, effArea);
    if (x > 0 && d > DaysPerYear) removed += x / kGPerKg;
  }
}

// Runs all wetlands of the farm for one case. Farm wetlands fill entries 1 to 12, and wetland
// blocks are added together in entry 0.
void CalcWetlands(TFarmDataV6& Farm, int Case) {
  // Every entry is cleared: a wetland that is no longer defined, or a case run before, leaves nothing behind.
  for (WetlandTable* t : {&WetlandNRemoved, &WetlandNEntering, &WetlandNRemovedGross, &WetlandNEnteringGross})
    t->Fill(0.0);
  TModelWorkingArrays& wa = ModelWorkingArrays;
  const int n = BlockCount(Farm);
  bool farmWetland = false, wetlandBlock = false, riparianBlock = false;
  for (int w = 1; w <= FarmWetlandCount; ++w) farmWetland = farmWetland || IsWetlandDefined(Farm, w);
  for (int k = 1; k <= n; ++k) {
    const int type = wa.ModelBlockTypes(k);
    if (type == kWetland) {
      wetlandBlock = true;
      // One wetland block is enough to require the water of the unmodelled blocks, so the riparian
      // test no longer matters.
      break;
    }
    if (type == kRiparian && HasRiparianData(BlockOf(Farm, k))) riparianBlock = true;
  }
  // This has to run before the CalcWetland calls below, which read the drainage, runoff and
  // temperatures it stores.
  if (farmWetland || wetlandBlock || riparianBlock) CalcUnmodelledBlockWater(Farm);

  // Total catchment of all wetlands, against the farm area.
  double total = 0;
  for (int w = 1; w <= FarmWetlandCount; ++w)
    if (IsWetlandDefined(Farm, w))
      total += CatchmentTotal(CatchmentOnBlocks(FarmWetlandRatios(Farm, w)), Farm.GetWetCatchArea(w));
  for (int k = 1; k <= n; ++k)
    if (wa.ModelBlockTypes(k) == kWetland) {
      const TBlockV6& b = BlockOf(Farm, k);
      total += CatchmentTotal(CatchmentOnBlocks(BlockWetlandRatios(b)), b.WetCatchArea);
    }
  // Catchments that together exceed the farm are all cut by one factor: 250 ha claimed on a 200 ha
  // farm gives 0.8. The factor is never above 1.
  const double scale = total > wa.ModelTotalFarmArea && total > 0 ? wa.ModelTotalFarmArea / total : 1.0;

  TFarmInputFlags flags;
  flags.WetlandContributionData = HasWetlandContributionData(Farm);  // the one flag read here
  for (int w = 1; w <= FarmWetlandCount; ++w) {
    if (!IsWetlandDefined(Farm, w)) continue;
    // The last four arguments are table entries passed by reference, so the results land in the
    // tables directly.
    CalcWetland(Farm, Case, Farm.GetWetCondition(w), Farm.GetWetType(w), Farm.GetWetOffFarmType(w),
                Farm.GetWetCatchArea(w), Farm.GetWetConvergence(w), Farm.GetWetAquitard(w),
                Farm.GetWetEffArea(w), flags.WetlandContributionData, FarmWetlandRatios(Farm, w), scale,
                WetlandNRemoved(w), WetlandNEntering(w), WetlandNRemovedGross(w), WetlandNEnteringGross(w));
  }
  for (int k = 1; k <= n; ++k) {
    if (wa.ModelBlockTypes(k) != kWetland) continue;
    TBlockV6& b = BlockOf(Farm, k);
    const WetlandContributions ratios = BlockWetlandRatios(b);
    // Wetland blocks decide this for themselves: one positive ratio, including the off-farm slot,
    // makes their entered contributions count.
    const bool given = std::any_of(ratios.begin(), ratios.end(), [](int x) { return x > 0; });
    double removed = 0, in = 0, grossRemoved = 0, grossIn = 0;
    CalcWetland(Farm, Case, b.WetCondition, b.WetType, b.WetOffFarmType, b.WetCatchArea, b.WetConvergence,
                b.WetAquitard, b.WetEffArea, given, ratios, scale, removed, in, grossRemoved, grossIn);
    // Several wetland blocks add to the same entry, which is why the clearing at the top matters.
    // The report rows show only this block's own figures.
    WetlandNRemoved(0) += removed;
    WetlandNEntering(0) += in;
    WetlandNRemovedGross(0) += grossRemoved;
    WetlandNEnteringGross(0) += grossIn;
    PutRow(Case, k, 1, wetland_text::Removed, platform::FormatFloat("#0", removed));
    // No N entering: nothing was removed either, and the effectiveness reads 0.
    PutRow(Case, k, 2, wetland_text::Effectiveness,
           platform::FormatFloat("#0", in > 0 ? removed / in * 100 : 0.0));
    ReportStringTables.BlockOtherValueCount(Case, k) = 2;
    ReportStringTables.BlockComments(Case, k) = std::string(wetland_text::Comment);
  }
}

namespace {

constexpr int kPastoral = 1, kCutCarry = 3, kFruit = 4, kCrop = 5, kTreesScrub = 7, kHouse = 10;
constexpr int kSoilGroups = 7;
constexpr int kDrainageClassParam = 31;
constexpr int kFieldCapacityParam = 35, kWiltingPointParam = 36, kSaturationParam = 37;
constexpr int kTopsoilLayers = 6;         // the 60 cm stores of the water balance
constexpr double kRootZoneDepth = 0.6;    // m
constexpr double kFullCover = 1.0;        // trees and house gardens cover their ground all year
constexpr double kRootingDepthCm = 60.0;  // no separate profile store
constexpr int kDefaultDrainageClass = 2;

// Holds sums of value times area while AverageFarmSoil loops, and means after its final division.
// The initial values also serve a farm without any suitable block.
struct FarmAverageSoil {
  SoilLayerValues Sat{}, FC{}, WP{};
  double SoilDepth = 0, ImpededDepth = 0;  // m
  int TopsoilClay = 0, SubsoilClay = 0, DrainageClass = kDefaultDrainageClass, SoilGroup = 1;
};

FarmAverageSoil AverageFarmSoil(TFarmDataV6& farm) {
  FarmAverageSoil soil;
  const int n = BlockCount(farm);
  double area = 0, topClay = 0, subClay = 0, drainage = 0;
  std::array<double, kSoilGroups + 1> groupWeight{};
  for (int k = 1; k <= n; ++k) {
    const int type = ModelWorkingArrays.ModelBlockTypes(k);
    // Only pastoral, cut-and-carry, fruit and crop blocks bring a soil into the average.
    if (type != kPastoral && type != kCutCarry && type != kFruit && type != kCrop) continue;
    TBlockV6& b = BlockOf(farm, k);
    const TSmapSiblingV6& d = *b.GetSmapSibling();
    const double a = ModelWorkingArrays.ModelBlockAreas(k);
    int order = 0, group = 0;
    GetBlockSoilOrderAndGroup(b, order, group);
    const int clay = DefaultTopsoilClay(b.Topsoiltexture, order, group, b.clay, d.clay, b.typclay);
    SoilLayerValues sat{}, fc{}, wp{};
    CalcBlockSoilLayers(b, order, group, clay, sat, fc, wp);
    for (int i = 1; i <= SoilLayerCount; ++i) {
      soil.Sat[i] += sat[i] * a;
      soil.FC[i] += fc[i] * a;
      soil.WP[i] += wp[i] * a;
    }
    soil.SoilDepth += GetBlockSoilDepth(b) * a;
    soil.ImpededDepth += GetBlockImpededLayerDepth(b) * a;
    topClay += clay * a;
    subClay += DefaultSubsoilClay(b.TextureGroup, order, group, b.Subclay, d.Subclay, b.typclay) * a;
    drainage += RoundToInt(SoilParameter(kDrainageClassParam, order, group, b.typDrainClass,
                                         d.ProfileDrainageClass, b.ProfileDrainageClass, false)) *
                a;
    if (group >= 1 && group <= kSoilGroups) groupWeight[group] += group * a;
    area += a;
  }
  if (area > 0) {
    for (int i = 1; i <= SoilLayerCount; ++i) {
      soil.Sat[i] /= area;
      soil.FC[i] /= area;
      soil.WP[i] /= area;
    }
    soil.SoilDepth /= area;
    soil.ImpededDepth /= area;
    soil.TopsoilClay = RoundToInt(topClay / area);
    soil.SubsoilClay = RoundToInt(subClay / area);
    soil.DrainageClass = RoundToInt(drainage / area);
    // Starts at 2 because group 1 is the initial choice. On equal weights the lower group stays.
    for (int j = 2; j <= kSoilGroups; ++j)
      if (groupWeight[j] > groupWeight[soil.SoilGroup]) soil.SoilGroup = j;
    return soil;
  }
  // No block with a soil of its own: the table values of soil group 1.
  const double fc = SoilParameter(kFieldCapacityParam, 0, 1, 0, 0, 0, false);
  const double wp = SoilParameter(kWiltingPointParam, 0, 1, 0, 0, 0, false);
  const double sat = SoilParameter(kSaturationParam, 0, 1, 0, 0, 0, false);
  // Soil depth and impeded depth stay 0 on this path, so the root zone is not shortened by an
  // impeding layer.
  for (int i = 1; i <= SoilLayerCount; ++i) soil.FC[i] = fc, soil.WP[i] = wp, soil.Sat[i] = sat;
  soil.TopsoilClay = DefaultTopsoilClay(0, 0, 1, 0, 0, 0);
  soil.SubsoilClay = DefaultSubsoilClay(0, 0, 1, 0, 0, 0);
  return soil;
}

}  // namespace

void CalcUnmodelledBlockWater(TFarmDataV6& farm) {
  TModelWorkingArrays& wa = ModelWorkingArrays;
  const int n = BlockCount(farm);
  bool any = false;
  for (int k = 1; k <= n && !any; ++k)
    any = wa.ModelBlockTypes(k) == kTreesScrub || wa.ModelBlockTypes(k) == kHouse;
  if (!any) return;
  const FarmAverageSoil soil = AverageFarmSoil(farm);

  // The 60 cm stores and the root zone of the average soil.
  double sat = 0, fc = 0, wp = 0;
  for (int i = 1; i <= kTopsoilLayers; ++i) sat += soil.Sat[i], fc += soil.FC[i], wp += soil.WP[i];
  double rootDepth = kRootZoneDepth;
  // An impeded depth of 0 means no such layer and must not reduce the root zone to nothing.
  if (soil.ImpededDepth > 0 && soil.ImpededDepth < rootDepth) rootDepth = soil.ImpededDepth;
  // Rounding to three decimals removes floating-point noise. A quotient just under 6 would
  // otherwise fail the whole-layer test for layer 6.
  const double rootLayers = std::round(rootDepth / SoilLayerDepth * 1000) / 1000;
  double rootZone = 0;
  for (int i = 1; i <= SoilLayerCount; ++i) {
    const double awc = soil.FC[i] - soil.WP[i];
    // Adds whole layers, then the part of the layer the roots end in. A root zone of 4.5 layers
    // takes four in full and half of the fifth.
    if (rootLayers >= i) {
      rootZone += awc;
    } else {
      rootZone += (rootLayers - (i - 1)) * awc;
      break;
    }
  }
  const int region = RegionOfTown(farm.Region, farm.NearestTown);

  for (int k = 1; k <= n; ++k) {
    const int type = wa.ModelBlockTypes(k);
    if (type != kTreesScrub && type != kHouse) continue;
    TBlockV6& b = BlockOf(farm, k);
    DailyWaterBalanceInputs in;
    in.BlockType = type;
    in.BlockNumber = k;
    in.Topography = ModelTopographyOf(b);
    int petSeason = b.PETseason, petClass = b.PET, rainSeason = b.RainSeason;
    ClimateClassDefaults(region, in.Topography, b.AnnualPET, petSeason, petClass, rainSeason, b.Coast);
    in.PETClass = petClass;
    in.PETSeasonality = petSeason;
    in.SoilGroup = soil.SoilGroup;
    // Both stores receive the same 60 cm totals, since the averaged soil has no separate profile
    // store.
    in.SAT1 = in.SAT2 = sat;
    in.FC1 = in.FC2 = fc;
    in.WP1 = in.WP2 = wp;
    in.ConductivityClass = soil.DrainageClass;
    in.TopsoilClay = soil.TopsoilClay;
    in.SubsoilClay = soil.SubsoilClay;
    in.RainfallCategory = GetRainfallClass(b.Rain, rainSeason, 0);
    in.EnteredPET = b.AnnualPET;
    MonthValues pet{};
    double totalRain = 0, totalPET = 0;
    GetMonthlyRainfallAndPET(region, farm.NearestTown, rainSeason, petClass, petSeason, b.AnnualPET,
                             in.RainfallCategory, b.Rain, 0, ClimateStationValues{}, in.Rainfall, pet,
                             totalRain, totalPET);
    double meanTemperature = 0;
    GetMonthlyTemperatures(region, farm.NearestTown, b.Altitude, MonthValues{}, 0, 0, 0, b.Coast, b.Latitude,
                           in.Temperature, meanTemperature);
    for (int p = 1; p <= CropCalendarMonths; ++p) {
      in.RootZoneWater[p] = rootZone;
      in.Cover[p] = kFullCover;
    }
    in.RootingDepth = kRootingDepthCm;
    // The surface store holds the top layer's available water.
    in.EMIN = 0;
    // The lower limit keeps the store from going negative if the averaged wilting point exceeds
    // field capacity.
    in.EMAX = std::max(soil.FC[1] - soil.WP[1], 0.0);
    DailyWaterBalanceMonthly monthly;
    DailyWaterBalanceAnnual annual;
    CalcDailyWaterBalance(in, monthly, annual);
    // CalcWetland reads these back with the other blocks, because tree and house blocks count as
    // contributing land.
    wa.BlockAnnualDrainage(k) = annual.Drainage;
    wa.BlockAnnualRunoff(k) = annual.Runoff;
    for (int m = 1; m <= MonthsPerYear; ++m) wa.BlockMonthlyTemperature(k, m) = in.Temperature[m];
  }
}

}  // namespace tarvo::farm
