#include "farm/blocks/lysimeter_block.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/science/climate.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/science/runoff_growth.h"
#include "farm/processes/soil_n_pools.h"
#include "farm/science/soil_nutrients.h"
#include "farm/processes/soil_water_balance.h"
#include "farm/processes/urine_patch.h"

// Reads: the block's TLysimeterV6, site, soil, climate and urine parameters; BlockTopographyClass,
// BlockPastureGrown, BlockAnimalTypeShare, BlockDrainageClass, BlockSubsoilClay.
// Writes: BlockAnnualDrainage, BlockAnnualIrrigation, BlockAnnualRunoff, BlockProfileAvailableWater,
// BlockRelativeYield, BlockDCDLeachingReduction, BlockDCDN2OReduction (0), BlockFloodIrrigated
// (false), the block's other-input tables (0), BlockSoilMonthTables of the case and block, the
// block's other-value rows, BlockLysimeterUrineFlag, the nine-value soil N rows 1..12
// (BlockMonthlySoilTerms) and BlockUrineNLoad; the block's IrrAppMethod (1) when irrigation is entered.
namespace tarvo::farm {
namespace {

constexpr int kTopLayers = 6;        // the 60 cm sums
constexpr int kDefaultDepthCm = 60;  // a lysimeter without a depth
constexpr double kCmPerLayer = 10.0;
constexpr double kCmPerM = 100.0;
constexpr double kDefaultIrrigationN = 2.5;  // g/m3 when the block gives none
constexpr double kDefaultInorganicShare = 0.19;
constexpr double kDairyShedInorganicShare = 0.4;  // effluent type 4
constexpr int kMonthlyDepthInput = 3;             // irrigation input method: a monthly depth
constexpr double kMonthlyCropFactor = 1.0;
constexpr double kCloverTerm = 0.15;
constexpr int kDefaultRegion = 2;  // pasture N of a lysimeter without a climate region
constexpr double kDefaultBackground = 0.9;
constexpr double kUptakeRootShare = 1.3;  // total uptake of the growth-based uptake
constexpr double kLucerneRootResidue = 0.15, kPastureRootResidue = 0.3, kReturnedResidue = 0.1;
constexpr double kStandingPastureN = 210.0;  // kg N/ha, nothing grazed or removed
constexpr double kFullProduction = 15000.0;
constexpr double kReferenceUrineLoad = 100.0;
constexpr int kLucerne = 6;
// Pool model constants shared with the pastoral soil pass.
constexpr double kProductionFactor = 1.0, kProductionTerm = 10.0;
constexpr int kMineralisationClass = 10, kUndisturbedMonths = 120, kCultivationKind = 2;
constexpr double kAgedCohortRate = 0.1, kPlainCohortRate = 0.2;
constexpr double kDefaultEffluentNTerm = 0.21;  // 0.021 x 10
constexpr double kUptakeLimitShare = 0.8;

using LysimeterField = int32_t TLysimeterV6::*;
constexpr LysimeterField kUptakeN[12] = {
    &TLysimeterV6::UptakeN1, &TLysimeterV6::UptakeN2,  &TLysimeterV6::UptakeN3,  &TLysimeterV6::UptakeN4,
    &TLysimeterV6::UptakeN5, &TLysimeterV6::UptakeN6,  &TLysimeterV6::UptakeN7,  &TLysimeterV6::UptakeN8,
    &TLysimeterV6::UptakeN9, &TLysimeterV6::UptakeN10, &TLysimeterV6::UptakeN11, &TLysimeterV6::UptakeN12};
constexpr LysimeterField kFertN[12] = {
    &TLysimeterV6::FertN1, &TLysimeterV6::FertN2,  &TLysimeterV6::FertN3,  &TLysimeterV6::FertN4,
    &TLysimeterV6::FertN5, &TLysimeterV6::FertN6,  &TLysimeterV6::FertN7,  &TLysimeterV6::FertN8,
    &TLysimeterV6::FertN9, &TLysimeterV6::FertN10, &TLysimeterV6::FertN11, &TLysimeterV6::FertN12};
constexpr LysimeterField kEffluentN[12] = {
    &TLysimeterV6::EffluentN1,  &TLysimeterV6::EffluentN2,  &TLysimeterV6::EffluentN3,
    &TLysimeterV6::EffluentN4,  &TLysimeterV6::EffluentN5,  &TLysimeterV6::EffluentN6,
    &TLysimeterV6::EffluentN7,  &TLysimeterV6::EffluentN8,  &TLysimeterV6::EffluentN9,
    &TLysimeterV6::EffluentN10, &TLysimeterV6::EffluentN11, &TLysimeterV6::EffluentN12};
constexpr LysimeterField kIrrigation[12] = {
    &TLysimeterV6::Irrigation1,  &TLysimeterV6::Irrigation2,  &TLysimeterV6::Irrigation3,
    &TLysimeterV6::Irrigation4,  &TLysimeterV6::Irrigation5,  &TLysimeterV6::Irrigation6,
    &TLysimeterV6::Irrigation7,  &TLysimeterV6::Irrigation8,  &TLysimeterV6::Irrigation9,
    &TLysimeterV6::Irrigation10, &TLysimeterV6::Irrigation11, &TLysimeterV6::Irrigation12};
constexpr LysimeterField kDrainage[12] = {
    &TLysimeterV6::Drainage1,  &TLysimeterV6::Drainage2,  &TLysimeterV6::Drainage3,
    &TLysimeterV6::Drainage4,  &TLysimeterV6::Drainage5,  &TLysimeterV6::Drainage6,
    &TLysimeterV6::Drainage7,  &TLysimeterV6::Drainage8,  &TLysimeterV6::Drainage9,
    &TLysimeterV6::Drainage10, &TLysimeterV6::Drainage11, &TLysimeterV6::Drainage12};

// The month tables that fill columns 2..8 of a stored nine-value row when no urine is applied:
// column 2 the N entering the mineral pool (tables 1 and 2), then mineralised N, plant uptake, wet
// loss, leached N, mineral N and standing pasture N.
constexpr int kStoredInputTables[2] = {1, 2};
constexpr int kStoredColumnTables[6] = {4, 7, 8, 9, 11, 15};

LysimeterBlockState& S() { return LysimeterState(); }

double MonthSum(const MonthValues& v) {
  double s = 0.0;
  for (int m = 1; m <= 12; ++m) s += v[m];
  return s;
}

// The site set-up of the shared stage with the climate classes of flat land, as a lysimeter reads
// them whatever the block's topography.
void SetupLysimeterSite(TBlockV6& block, int blockNo, int region, int nearestTown) {
  int& topography = ModelWorkingArrays.BlockTopographyClass(blockNo);
  const int kept = topography;
  topography = 1;
  SetupBlockSite(S(), block, blockNo, region, nearestTown);
  topography = kept;
}

// The profile sums to 60 cm (at most 6 layers) and to the lysimeter depth, and the root zone the
// water balance runs over.
void LoadLysimeterProfile(TBlockV6& block, int blockNo) {
  LysimeterBlockState& s = S();
  BlockSoilWater& soil = s.Water;
  LoadBlockSoilProfile(s, block, blockNo);
  soil.RootZoneLayers = s.Layers;
  auto sums = [&](int layers, double& sat, double& fc, double& wp) {
    sat = fc = wp = 0.0;
    for (int i = 1; i <= layers; ++i) sat += soil.Sat[i], fc += soil.FC[i], wp += soil.WP[i];
  };
  sums(std::min(s.Layers, kTopLayers), soil.Sat60, soil.FC60, soil.WP60);
  ModelWorkingArrays.BlockProfileAvailableWater(blockNo) = soil.FC60 - soil.WP60;
  if (s.Layers > kTopLayers)
    sums(s.Layers, soil.SatRoot, soil.FCRoot, soil.WPRoot);
  else
    soil.SatRoot = soil.Sat60, soil.FCRoot = soil.FC60, soil.WPRoot = soil.WP60;

  double rootDepth = s.Layers * SoilLayerDepth;
  if (s.Site.ImpededLayerDepth > 0 && s.Site.ImpededLayerDepth < rootDepth)
    rootDepth = s.Site.ImpededLayerDepth;
  if (s.Site.MaxRootDepth > 0 && s.Site.MaxRootDepth < rootDepth) rootDepth = s.Site.MaxRootDepth;
  soil.RootDepth = rootDepth;
  soil.RootLayers =
      std::round(rootDepth / SoilLayerDepth * 1000.0) / 1000.0;  // three decimals, as the shared stage
  double water = 0.0;
  for (int i = 1; i <= SoilLayerCount; ++i) {
    const double awc = soil.FC[i] - soil.WP[i];
    if (soil.RootLayers >= i) {
      water += awc;
    } else {
      water += (soil.RootLayers - (i - 1)) * awc;
      break;
    }
  }
  soil.RootZoneWater = water;
}

void LoadLysimeterBlockSoilAndMonths(TBlockV6& block, int blockNo, int region, int nearestTown) {
  LysimeterBlockState& s = S();
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockSoilWater& soil = s.Water;
  SetupLysimeterSite(block, blockNo, region, nearestTown);
  soil.IrrigationSupplied = soil.FrostIrrigation = soil.IrrigationDrainage = soil.OutwashWater = 0.0;
  soil.FloodIrrigated = false;
  soil.OtherInputWater.fill(0.0);
  soil.DrainageFraction = 0.0;
  LoadLysimeterProfile(block, blockNo);

  // Irrigation as entered: a monthly depth in each month with any.
  soil.SnowWater.fill(0.0);
  soil.Irrigation.fill(IrrigationMonthSettings{});
  const int months = ChildCountOfClass<TBlockMonthV6>(&block);
  bool irrigated = false;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    if (m <= months) {
      const TBlockMonthV6& month = *ChildOfClass<TBlockMonthV6>(&block, m - 1);
      soil.SnowWater[m] = SnowWaterOf(month.Snow, month.SnowType);
    }
    const double depth = s.Inputs.Irrigation[m];
    if (!(depth > 0)) continue;
    irrigated = true;
    soil.Irrigation[m].Inputmethod = kMonthlyDepthInput;
    // The monthly-depth method applies the month's application depth.
    soil.Irrigation[m].ApplicationDepth = RoundToInt(depth);
  }
  if (irrigated) block.IrrAppMethod = 1;

  DailyWaterBalanceInputs in = BlockWaterBalanceInputs(s, block, blockNo, region);
  in.DrainageFraction = 0.0;  // a lysimeter has no drains
  in.EffluentWater = {};      // nor liquid inputs beyond its own irrigation
  CalcDailyWaterBalance(in, soil.Monthly, soil.Annual);
  StoreBlockWaterBalance(s, blockNo);
  for (int m = 1; m <= MonthsPerYear; ++m) {
    s.DrainageAt60[m] = soil.Monthly.TopsoilDrainage[m];
    s.DrainageAtDepth[m] = soil.Monthly.ProfileDrainage[m];
  }
  // Measured drainage replaces the computed drainage of every month, at both depths.
  if (s.Inputs.DrainageEntered) {
    for (int m = 1; m <= MonthsPerYear; ++m) s.DrainageAt60[m] = s.DrainageAtDepth[m] = s.Inputs.Drainage[m];
    w.BlockAnnualDrainage(blockNo) = MonthSum(s.Inputs.Drainage);
  }
  s.RainN = CalcRainNutrientInput(kNutN, s.Site.AnnualRainfall, block.Coast);
}

void ClearLysimeterInputTables(int blockNo) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int n = 1; n <= kNutrients; ++n) {
    for (int k = 1; k <= 2; ++k) w.BlockOtherInputNutrientsA(blockNo, k, n) = 0.0;
    for (int k = 1; k <= 3; ++k) w.BlockOtherInputNutrientsB(blockNo, k, n) = 0.0;
  }
}

// The month's mean soil water of the column, down to the lysimeter depth (mm).
double ColumnSoilWater(int m) { return S().Water.Monthly.MeanProfileStore[m]; }

void CalcLysimeterUptakeLimits() {
  LysimeterBlockState& s = S();
  for (int m = 1; m <= MonthsPerYear; ++m)
    s.Months.NUptakeLimit[m] = CalcPlantNUptakeLimit(
        false, s.Inputs.FertN[m], 0, 0, 0, 0, s.Site.Temperature[m], s.Water.Sand,
        s.Site.Rainfall[m] / MonthLength[m], s.Water.FCRoot, ColumnSoilWater(m), kUptakeLimitShare);
}

// Rain and irrigation, PET and the 60 cm store of each month.
void WaterSeries(MonthValues& supply, MonthValues& demand, MonthValues& store) {
  const LysimeterBlockState& s = S();
  for (int m = 1; m <= 12; ++m) {
    supply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    demand[m] = s.Site.PET[m];
    store[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
}

void CalcLysimeterGrowth(TBlockV6& block, int blockNo) {
  LysimeterBlockState& s = S();
  BlockMonthSeries& months = s.Months;
  MonthValues supply{}, demand{}, store{}, nInput{};
  WaterSeries(supply, demand, store);
  months.Growth.fill(0.0);
  CalcMonthlyPastureGrowth(s.PastureType, s.Site.Temperature, supply, months.Growth, nInput, kCloverTerm,
                           ModelWorkingArrays.BlockProfileAvailableWater(blockNo), s.Water.WPRoot, demand,
                           store);
  months.Growth[0] = 0.0;
  months.GrowthFactor.fill(0.0);
  CalcMonthlyGrowthFactors(s.PastureType, s.Site.Temperature, s.Site.GrowthRates, months.GrowthFactor,
                           block.GetUrineParameters()->SouthIslandFactor, s.Site.MeanTemperature);
  s.AnnualGrowth = MonthSum(months.Growth);
  for (int m = 0; m <= 12; ++m)
    months.GrowthShare[m] = m >= 1 && s.AnnualGrowth > 0 ? months.Growth[m] / s.AnnualGrowth : 0.0;
}

void CalcLysimeterBlockSoilMonths(TBlockV6& block, int run, int blockNo, int region) {
  LysimeterBlockState& s = S();
  const LysimeterMonthlyInputs& e = s.Inputs;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  s.PoolSeries.fill(0.0);

  double fixationInput = 0.0;
  for (int m = 1; m <= 12; ++m)
    fixationInput += e.FertN[m] - s.Months.NUptakeLimit[m] + e.IrrigationN[m] + e.InorganicEffluentN[m];
  MonthValues supply{}, demand{}, store{};
  WaterSeries(supply, demand, store);
  double fixation = 0.0;
  s.Months.PlantNUptake.fill(0.0);
  CalcMonthlyPlantNUptake(s.PastureType, s.Site.Temperature, supply, s.Months.PlantNUptake, fixation,
                          fixationInput, s.AnnualGrowth, kCloverTerm, w.BlockProfileAvailableWater(blockNo),
                          s.Water.WPRoot, demand, store);

  // Monthly pasture N of the lysimeter's fertiliser N, on the lowered base, and lower still in a
  // month whose column stays below field capacity.
  PastureMonthlyNInputs nIn;
  nIn.PastureType = s.PastureType;
  nIn.Region = region == 0 ? kDefaultRegion : region;
  nIn.LowerBase = true;
  nIn.PastureValues = e.FertN;
  for (int m = 1; m <= 12; ++m) nIn.WaterValues[m] = ColumnSoilWater(m);
  nIn.ReferenceValue = s.Water.FCRoot;
  for (int t = 1; t <= kAnimalTypes; ++t) nIn.AnimalPercent[t] = w.BlockAnimalTypeShare(blockNo, t);
  MonthValues nPercent{};
  CalcPastureMonthlyN(nIn, nPercent);

  const double background = block.GetUrineParameters()->Backgroundfactor > 0
                                ? block.GetUrineParameters()->Backgroundfactor
                                : kDefaultBackground;
  for (int m = 1; m <= 12; ++m)
    s.TotalUptake[m] = e.UptakeEntered ? e.UptakeN[m]
                                       : s.AnnualGrowth * background * nPercent[m] / 100.0 *
                                             kUptakeRootShare * s.Months.GrowthShare[m];

  SoilNPoolInputs in;
  in.StartMonth = 12;
  in.LowNMinPasture = block.LowNMinPasture;
  in.MineralisationClass = kMineralisationClass;
  in.InitialMineralN = kProductionTerm;
  in.PastureMineralisationFactor = kProductionFactor;
  in.WithdrawalWeight =
      LysimeterImmobilisationFactor(w.BlockPastureGrown(blockNo), block.NImmobPotential);
  in.PastureMode = true;
  in.MonthTemperature = s.Site.Temperature;
  in.AnnualSpreadInput = s.RainN;
  const bool hasProfile = IsPositive(s.Water.FC60);
  in.WaterIndexFull = hasProfile ? s.Water.FC60 : 1.0;
  in.LeachIndexReference = hasProfile ? s.Water.FC60 : 1.0;
  const double effluentTerm =
      block.GetLysimeter()->NinOrg > 0 ? block.GetLysimeter()->NinOrg * 10.0 / 100.0 : kDefaultEffluentNTerm;
  in.RatePool1 = effluentTerm;
  const double rootShare = s.PastureType == kLucerne ? kLucerneRootResidue : kPastureRootResidue;
  double checkAmount = in.AnnualSpreadInput;
  for (int k = 0; k <= SoilNStepCount; ++k) {
    in.DisturbanceAge[k] = kUndisturbedMonths;
    in.CultivationKind[k] = kCultivationKind;
    in.AgedCohortRates[k] = kAgedCohortRate;
    in.PlainCohortRates[k] = kPlainCohortRate;
  }
  for (int k = 1; k <= SoilNStepCount; ++k) {
    const int m = (k - 1) % 12 + 1;
    const double total = s.TotalUptake[m];
    in.WaterIndex[k] = hasProfile ? s.Water.Monthly.MeanTopsoilStore[m] : 0.0;
    in.LeachIndex[k] = std::max(0.0, s.DrainageAt60[m]);
    in.NPoolInput1[k] = e.OrganicEffluentN[m];
    in.MineralInputB[k] = e.InorganicEffluentN[m];
    in.MineralInputA[k] = e.FertN[m] + e.IrrigationN[m];
    in.RemovalA[k] = total;
    const double uptake = s.Months.PlantNUptake[m];
    in.SuppressibleInput[k] = total > 0 && uptake > total ? total : uptake;
    in.AgedCohorts[k][kNutN] = total * rootShare;
    in.PlainCohorts[k][kNutN] = total * kReturnedResidue;
    if (k > 12)
      checkAmount += e.FertN[m] + e.IrrigationN[m] + e.OrganicEffluentN[m] + e.InorganicEffluentN[m];
  }
  in.AgedCohorts[0] = in.AgedCohorts[12];
  in.PlainCohorts[0] = in.PlainCohorts[12];
  in.LeachCheckAmount = checkAmount;

  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  const SoilNSteps* series[14] = {
      &out.StepImmediateAndGross, &out.StepPoolRelease,   &out.StepSuppressedAndSpread,
      &out.StepMineralised,       &out.StepCohortRelease, &out.StepRemovalB,
      &out.StepRemovalA,          &out.StepWetLoss,       &out.StepLeached,
      &out.StepDeficit,           &out.StepMineralN,      &out.StepMineralInputA,
      &out.PlainCohortN,          &out.AgedCohortN};
  auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int t = 1; t <= 14; ++t)
    for (int k = 1; k <= SoilNStepCount; ++k) tables(run, t, blockNo, k) = (*series[t - 1])[k];
  for (int k = 1; k <= SoilNStepCount; ++k) tables(run, kSoilMonthTables, blockNo, k) = kStandingPastureN;
  s.PoolSeries = out.MonthNetInput;
}

// Row 1..12 of the block's nine-value soil N rows: the first twelve, those of the first layer.
double& NineValue(int blockNo, int row, int column) {
  return RunResultTables.BlockMonthlySoilTerms(blockNo, 1, row, column);
}

}  // namespace

UrinePatchNInputs LysimeterUrinePatchInputs(TBlockV6& Block, int BlockNo) {
  LysimeterBlockState& s = S();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const TLysimeterV6& lys = *Block.GetLysimeter();
  double rateFactor = 0.0;
  GetSoilClassRateFactor(s.Site.SoilOrder, s.Site.SoilGroup, rateFactor, w.BlockDrainageClass(BlockNo));
  // The column ends at the lysimeter: an impeded layer below it does not count.
  const double columnDepth =
      lys.LysimeterDepth < 1 ? kDefaultDepthCm / kCmPerM : lys.LysimeterDepth / kCmPerM;
  if (s.Site.ImpededLayerDepth > 0)
    s.Site.ImpededLayerDepth = std::min(s.Site.ImpededLayerDepth, columnDepth);
  else
    s.Site.ImpededLayerDepth = columnDepth;

  UrinePatchNInputs in;
  in.UrineParameters = Block.GetUrineParameters();
  in.ClimateIndex = w.ModelClimateIndex;
  in.BlockType = Block.BlockType;
  in.NImmobPotential = Block.NImmobPotential;
  in.MonthTemperature = s.Site.Temperature;
  // The patch sees the column down to the lysimeter depth; a column shallower than the 60 cm sums
  // reaches its breakpoints sooner.
  in.WaterContentUpper = s.Water.SatRoot;
  in.WaterContentLower = s.Water.WPRoot;
  in.WaterContentMid = s.Water.FCRoot;
  in.BreakpointScale = s.Site.ImpededLayerDepth;
  in.LowerBreakpointDriver = w.BlockAnnualDrainage(BlockNo);
  in.PugOccurrence = Block.PugOccurrence;
  in.DirectUptake = s.Inputs.UptakeEntered;
  // The wetter the soil's drainage class, the more of the patch N denitrifies at deposition.
  in.DenitrificationFraction = rateFactor;
  for (int m = 1; m <= 12; ++m) {
    in.SixMonthSeries[m] = s.DrainageAtDepth[m];
    in.MonthDrainage[m] = s.DrainageAtDepth[m];
    // Nitrate of the patch is immobilised faster in a warm month.
    in.MonthImmobilisationFactor[m] = TemperatureGrowthResponse(s.Site.Temperature[m]);
    // The pasture takes up the base uptake at the month's growth factor, not at its share of the year.
    in.MonthUptakeShare[m] = s.Months.GrowthFactor[m];
    in.MonthWaterDemand[m] = s.Site.PET[m];
    in.MonthWaterSupply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    in.MonthFertiliserN[m] = s.Inputs.FertN[m];
    in.MonthUptakeDemand[m] = s.PoolSeries[m];
  }
  return in;
}

namespace {

void CalcLysimeterBlockSoilN(TBlockV6& block, int blockNo) {
  LysimeterBlockState& s = S();
  TModelWorkingArrays& w = ModelWorkingArrays;
  const TLysimeterV6& lys = *block.GetLysimeter();
  s.ReferenceLeaching.fill(0.0);
  if (lys.UrineNApplied < 1) return;

  const int start = lys.MonthStart >= 1 && lys.MonthStart <= 12 ? lys.MonthStart : 1;
  UrinePatchNInputs in = LysimeterUrinePatchInputs(block, blockNo);
  // A column that holds no water between wilting point and saturation has no patch to follow.
  if (!(s.Water.SatRoot > s.Water.WPRoot)) return;

  in.StartMonth = start;
  in.UrineNLoad = lys.UrineNApplied;
  UrinePatchNResults patch;
  CalcMonthlySoilNTransformation(in, patch);
  for (int k = 1; k <= 12; ++k) {
    const int c = LysimeterCalendarMonth(start, k);
    NineValue(blockNo, k, 1) = s.DrainageAtDepth[c];
    NineValue(blockNo, k, 3) = RunResultTables.UrineLeachSteps(k);
    NineValue(blockNo, k, 7) = RunResultTables.UrineUptakeSteps(k);
    NineValue(blockNo, k, 8) = s.Months.GrowthFactor[c];
    NineValue(blockNo, k, 9) = s.PoolSeries[c];
  }
  NineValue(blockNo, 1, 2) = lys.UrineNApplied;
  NineValue(blockNo, 1, 4) = start;
  NineValue(blockNo, 1, 5) = patch.Leached;
  NineValue(blockNo, 1, 6) = patch.PlantUptake;

  w.BlockUrineNLoad(blockNo) = 0.0;
  for (int m = 1; m <= 12; ++m) {
    in.StartMonth = m;
    in.UrineNLoad = kReferenceUrineLoad;
    UrinePatchNResults r;
    CalcMonthlySoilNTransformation(in, r);
    s.ReferenceLeaching[m] = r.Leached;
    w.BlockUrineNLoad(blockNo) += r.Leached;
  }
}

std::string DepthText(int cm) { return std::to_string(cm); }

void FillLysimeterBlockSummary(TBlockV6& block, int run, int slot) {
  const LysimeterBlockState& s = S();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int entered = block.GetLysimeter()->LysimeterDepth;
  const int depth = s.DepthCm;
  auto add = [&](const std::string& label, const char* picture, double value) {
    AppendBlockOtherValue(run, slot, label, picture, value);
  };
  add(block.MeanTemp > 0 ? "Annual average temperature (C)" : "Default annual average temperature (C)", "0.0",
      s.Site.MeanTemperature);
  add("Annual rainfall (mm/yr)", "0", s.Site.AnnualRainfall);
  if (w.BlockAnnualIrrigation(slot) > 0) {
    add("Annual irrigation supplied (mm/yr)", "0", s.Water.IrrigationSupplied);
    add("  added to pasture (mm/yr)", "0", w.BlockAnnualIrrigation(slot));
    if (s.Water.FrostIrrigation > 0)
      add("  includes frost protection irrigation (mm/yr)", "0", s.Water.FrostIrrigation);
  }
  add("Annual AET (mm/yr)", "0", s.Water.Evapotranspiration);
  add("Annual drainage (mm/yr at 60 cm)", "0", w.BlockAnnualDrainage(slot));
  if (entered >= 61)
    add("Annual drainage (mm/yr at " + DepthText(depth) + " cm)", "0", MonthSum(s.DrainageAtDepth));
  add("Annual runoff (mm/yr)", "0", w.BlockAnnualRunoff(slot));
  if (IsNonZero(s.Water.OutwashWater)) add("Annual irrigation out wash (mm/yr)", "0", s.Water.OutwashWater);
  if (IsNonZero(s.Water.SnowAsRain)) add("Snow as rain equivalents (mm/yr)", "0", s.Water.SnowAsRain);
  const std::string d60 =
      entered < 1 || entered > 59 ? std::string("(mm to 60 cm)") : "(mm to " + DepthText(entered) + " cm)";
  add("Field capacity " + d60, "0", s.Water.FC60);
  add("Wilting point " + d60, "0", s.Water.WP60);
  add("Saturation " + d60, "0", s.Water.Sat60);
  add("Profile available water (PAW) " + d60, "0", s.Water.FC60 - s.Water.WP60);
  if (entered >= 61) {
    const std::string d = "(mm to " + DepthText(depth) + " cm)";
    add("Field capacity " + d, "0", s.Water.FCRoot);
    add("Wilting point " + d, "0", s.Water.WPRoot);
    add("Saturation " + d, "0", s.Water.SatRoot);
    add("Profile available water (PAW) " + d, "0", s.Water.FCRoot - s.Water.WPRoot);
  }
}

void StoreLysimeterBlockResults(TBlockV6& block, int run, int blockNo) {
  const LysimeterBlockState& s = S();
  const bool urine = block.GetLysimeter()->UrineNApplied > 0;
  ReportStringTables.BlockLysimeterUrineFlag(run, blockNo) = urine;
  if (urine) return;
  const auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int m = 1; m <= 12; ++m) {
    const int k = 12 + m;
    NineValue(blockNo, m, 1) = s.DrainageAtDepth[m];
    NineValue(blockNo, m, 2) =
        tables(run, kStoredInputTables[0], blockNo, k) + tables(run, kStoredInputTables[1], blockNo, k);
    for (int c = 0; c < 6; ++c)
      NineValue(blockNo, m, 3 + c) = tables(run, kStoredColumnTables[c], blockNo, k);
    NineValue(blockNo, m, 9) = s.PoolSeries[m];
  }
}

}  // namespace

LysimeterBlockState& LysimeterState() {
  static LysimeterBlockState state;
  return state;
}

int LysimeterCalendarMonth(int MonthStart, int EnteredMonth) {
  const int start = MonthStart >= 1 && MonthStart <= 12 ? MonthStart : 1;
  return (start + EnteredMonth - 2) % 12 + 1;
}

double LysimeterInorganicShare(int EffluentInorg, int EffluentType) {
  if (EffluentInorg >= 1) return EffluentInorg / 100.0;
  return EffluentType == 4 ? kDairyShedInorganicShare : kDefaultInorganicShare;
}

LysimeterMonthlyInputs LoadLysimeterMonthlyInputs(const TLysimeterV6& Lysimeter, double IrrConcN) {
  LysimeterMonthlyInputs in;
  const double c = LysimeterInorganicShare(Lysimeter.EffluentInorg, Lysimeter.EffluentType);
  const double g = IsZero(IrrConcN) ? kDefaultIrrigationN : IrrConcN;
  for (int k = 1; k <= 12; ++k) {
    const int m = LysimeterCalendarMonth(Lysimeter.MonthStart, k);
    const double effluent = Lysimeter.*kEffluentN[k - 1];
    in.UptakeN[m] = Lysimeter.*kUptakeN[k - 1];
    in.FertN[m] = Lysimeter.*kFertN[k - 1];
    in.OrganicEffluentN[m] = effluent * (1.0 - c);
    in.InorganicEffluentN[m] = effluent * c;
    in.Irrigation[m] = Lysimeter.*kIrrigation[k - 1];
    in.IrrigationN[m] = in.Irrigation[m] * g / 100.0;
    in.Drainage[m] = Lysimeter.*kDrainage[k - 1];
    if (in.Drainage[m] > 0) in.DrainageEntered = true;
    if (in.UptakeN[m] != 0) in.UptakeEntered = true;
  }
  return in;
}

int LysimeterLayerCount(int LysimeterDepth) {
  const int layers = RoundToInt(LysimeterDepth / kCmPerLayer);
  if (layers <= 0) return kDefaultDepthCm / 10;
  return std::min(layers, SoilLayerCount);
}

double LysimeterImmobilisationFactor(double Production, int NImmobPotential) {
  double f = std::max(0.0, 1.0 - Production / kFullProduction);
  if (NImmobPotential == 3) return 0.0;
  if (NImmobPotential == 2) f += 0.2;
  return f;
}

void CalcLysimeterBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown) {
  LysimeterBlockState& s = LysimeterState();
  TModelWorkingArrays& w = ModelWorkingArrays;
  const TLysimeterV6& lys = *Block.GetLysimeter();
  s = LysimeterBlockState{};

  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(Block, order, group);
  s.Site.SoilOrder = order;
  s.Site.SoilGroup = group;
  s.Inputs = LoadLysimeterMonthlyInputs(lys, Block.irrconcN);
  s.Layers = LysimeterLayerCount(lys.LysimeterDepth);
  s.DepthCm =
      lys.LysimeterDepth < 1 ? kDefaultDepthCm : std::min<int>(lys.LysimeterDepth, kLysimeterMaxDepthCm);
  s.PastureType = Block.pasturetype == 0 ? 1 : Block.pasturetype;

  w.BlockRelativeYield(BlockIndex) = 0.0;
  w.BlockAnnualIrrigation(BlockIndex) = 0.0;
  w.BlockAnnualDrainage(BlockIndex) = 0.0;
  w.BlockDCDLeachingReduction(BlockIndex) = 0.0;
  w.BlockDCDN2OReduction(BlockIndex) = 0.0;
  w.BlockFloodIrrigated(BlockIndex) = false;

  LoadLysimeterBlockSoilAndMonths(Block, BlockIndex, ClimateIndex, NearestTown);
  ClearLysimeterInputTables(BlockIndex);
  CalcLysimeterUptakeLimits();
  CalcLysimeterGrowth(Block, BlockIndex);
  CalcLysimeterBlockSoilMonths(Block, Case, BlockIndex, ClimateIndex);
  CalcLysimeterBlockSoilN(Block, BlockIndex);
  FillLysimeterBlockSummary(Block, Case, BlockIndex);
  StoreLysimeterBlockResults(Block, Case, BlockIndex);
}

}  // namespace tarvo::farm
