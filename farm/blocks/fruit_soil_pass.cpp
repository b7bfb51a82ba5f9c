#include "farm/blocks/fruit_soil_pass.h"

#include <algorithm>
#include <iterator>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/science/runoff_growth.h"
#include "farm/processes/soil_n_pools.h"
#include "farm/science/soil_nutrients.h"
#include "farm/processes/urine_patch.h"
#include "farm/system/animal_production_setup.h"

// Reads: the unit's state (crop terms, rows 1, 6, 8, 13, 14, 17, 19, 20, 26, 29, 30, the monthly
// fertiliser, organic and effluent series, water balance months, soil values); BlockAnnualGrowth,
// BlockMonthlyGrowthShare, BlockUnderstoreyFactor, BlockPastureGrown, BlockMonthlyPastureN,
// BlockPastureConc, BlockMonthlyAnimalPresence, BlockDungExcreta, BlockUrineExcreta,
// BlockAnnualIrrigation, BlockAnnualDrainage, BlockAnimalTypeShare, BlockDrainageClass,
// FarmBeefClassPercent, BlockFertLime, ModelBlockAreas, ModelClimateIndex.
// Writes: BlockSoilMonthTables of the run and block (table 15 the crop N held; the urine patches'
// monthly losses added to months 1..12 of tables 6, 8 and 9), the unit's rows 7, 27, 35, 36 (N),
// 47, 48, 49 (N, K, Ca), inter-row totals, pool series and monthly patch losses;
// BlockDCDLeachingReduction (added to: the site set-up clears it); RunResultTables.BlockMonthlySoilTerms,
// the block's urine-patch rows [block][type][month][value 1..9]; BlockUrineExcreta and
// BlockDungExcreta of the grower's own animals and their OwnAnimalIntake and
// OwnAnimalDigestibleIntake; BlockPastureConc,
// BlockMonthlyPastureN, BlockMonthlyPastureSecond; RunResultTables.BlockMonthlyGHGA/B/C.
namespace tarvo::farm {

const double FruitNUptakeShareTable[kFruitSystems + 1][13] = {
    {},
    {0, 0.14, 0.08, 0.07, 0.06, 0.06, 0.04, 0, 0, 0, 0.23, 0.18, 0.13},
    {0, 0.19, 0.11, 0.09, 0.06, 0, 0, 0, 0, 0, 0.21, 0.17, 0.16},
    {0, 0.14, 0.1, 0.09, 0.08, 0, 0, 0, 0, 0, 0.14, 0.26, 0.18},
    {0, 0.15, 0.14, 0.11, 0.07, 0.03, 0.01, 0.01, 0.02, 0.06, 0.14, 0.21, 0.2},
    {0, 0.15, 0.1, 0.09, 0.07, 0.03, 0, 0, 0, 0, 0.18, 0.23, 0.15},
};
const double PruningsNReleaseTable[kFruitSystems + 1][13] = {
    {},
    {0, 0.09, 0.07, 0.06, 0.05, 0.04, 0.03, 0.07, 0.1, 0.12, 0.13, 0.12, 0.1},
    {0, 0.08, 0.06, 0.05, 0.04, 0.06, 0.08, 0.1, 0.11, 0.11, 0.11, 0.11, 0.09},
    {0, 0.08, 0.06, 0.05, 0.04, 0.05, 0.08, 0.1, 0.11, 0.11, 0.12, 0.11, 0.1},
    {0, 0.1, 0.07, 0.07, 0.05, 0.04, 0.03, 0.06, 0.1, 0.11, 0.13, 0.13, 0.11},
    {0, 0.09, 0.06, 0.06, 0.04, 0.04, 0.07, 0.09, 0.11, 0.11, 0.12, 0.12, 0.1},
};
const double FruitNPerDMTable[kFruitSystems + 1] = {0, 0.043, 0.035, 0.066, 0.075, 0.034};
const double UnderstoreyFixationMonthShare[13] = {0,    0.06, 0.05, 0.09, 0.09, 0.05, 0.04,
                                                  0.04, 0.1,  0.15, 0.13, 0.12, 0.08};

namespace {

constexpr int kRowFertiliser = 1, kRowRain = 6, kRowFixation = 7, kRowIrrigation = 8, kRowLiquidEffluent = 13,
              kRowSprays = 17, kRowFruit = 26, kRowLeaching = 27, kRowPrunings = 29, kRowFramework = 30,
              kRowToAir1 = 35, kRowToAir2 = 36, kRowPatchAir1 = 47, kRowPatchAir2 = 48, kRowPatchWater = 49;

// Initial crop N of the pool runs: N of the standing crop plus a soil term, kg N/ha.
constexpr double kStandingSoilN = 180.0, kOpenGroundN = 30.0;
constexpr int kCoveredPoolClass = 2, kCoveredCultivatedPoolClass = 6;
constexpr int kBarePoolClass = 1, kInterRowCultivatedPoolClass = 9, kInterRowPoolClass = 10;
// Pool model constants of an orchard floor, in the places of the pastoral production factor,
// production term and immobilisation factor.
constexpr double kOrchardMineralisationFactor = 0.5, kOrchardInitialMineralN = 10.0, kOrchardWithdrawal = 0.2;
constexpr double kAgedCohortRate = 0.1, kPlainCohortRate = 0.2;
constexpr double kLiquidEffluentRate = 0.5, kSolidEffluentRate = 0.1;  // as the pastoral pass
constexpr int kCultivationKind = 2;
constexpr int kMaxMonthsSinceEstablishment = 120;
constexpr double kOpenCanopyFertShare = 1.3;  // fertiliser N under an open canopy, per ha of canopy
constexpr double kInterRowFertShare = 0.5385;
constexpr double kOpenCanopyUptake = 0.9, kInterRowCropUptake = 0.1;
constexpr double kRootShare = 0.2, kGrazedTakeOff = 0.3;
constexpr double kCaPerLeachedN = 0.786;
constexpr double kEatenReturned = 0.7;       // of the nutrients the grower's animals eat
constexpr double kMinOwnAnimalLight = 0.05;  // canopy and light floors of the own-animal intake
constexpr int kOwnBeef = 4, kOwnSheep = 3;
constexpr double kPastureConcFertShare = 0.7;
constexpr double kEffluentKToPasture = 0.88, kEffluentMgToPasture = 0.13;
constexpr int kUnderstoreyCloverLevel = 3;
constexpr int kUnderstoreyPastureType = 1;
constexpr double kPercent = 100.0;  // the understorey is grazed pasture
constexpr double kKLevelFactor = 27.0;
// The soil tables the patches' monthly losses join, by fate: volatilised at deposition with the
// pool model's second removal (which no fruit pool run has), denitrified with the wet-soil loss,
// leached with the leaching.
constexpr int kPatchAir1Table = 6, kPatchAir2Table = 8, kPatchWaterTable = 9;
constexpr int kSprayMonths[] = {1, 2, 3, 10, 11, 12};
constexpr int kHarvestSteps[] = {5, 6, 17, 18};
constexpr int kPruningSteps[] = {6, 7, 18, 19};

FruitBlockState& S() { return FruitState(); }
TModelWorkingArrays& W() { return ModelWorkingArrays; }

int SystemOf(const TBlockV6& b) {
  return b.HortSystem >= 1 && b.HortSystem <= kFruitSystems ? b.HortSystem : 0;
}
int UnderstoreyOf(const TBlockV6& b) { return b.Understorey >= 1 && b.Understorey <= 3 ? b.Understorey : 0; }

double MonthFertN(const BlockMonthSeries& months, int m) {
  double s = 0.0;
  for (int f = 1; f <= NFormCount; ++f) s += months.FertNForms[f][m];
  return s;
}

template <std::size_t N>
bool IsIn(int x, const int (&list)[N]) {
  return std::find(std::begin(list), std::end(list), x) != std::end(list);
}

// What both pool runs share: the crop's annual terms and the understorey of each month.
struct FruitPoolTerms {
  double FruitN = 0, PruningsAndLeavesN = 0, Uptake = 0, UnderstoreyShareS = 0, Fixation = 0;
  double IrrigationConc = 0, SprayN = 0;
  MonthValues EffectiveGrowth{};
  MonthFlags Grazed{};
  int System = 0;
};

// The pool model inputs of one run; weight is the area share (Cover or 1 - Cover) the crop N held
// grows by, interRow the inter-row form of the run.
void BuildFruitPoolInputs(TBlockV6& b, int blockNo, const FruitPoolTerms& t, double weight, bool interRow,
                          int poolClass, SoilNPoolInputs& in) {
  FruitBlockState& s = S();
  const TModelWorkingArrays& w = W();
  in = SoilNPoolInputs{};
  in.StartMonth = 12;
  in.LowNMinPasture = b.LowNMinPasture;
  in.MineralisationClass = poolClass;
  in.InitialMineralN = kOrchardInitialMineralN;
  in.PastureMineralisationFactor = kOrchardMineralisationFactor;
  in.WithdrawalWeight = kOrchardWithdrawal;
  // Under the canopy the soil mineralises as ground worked at establishment, by the months since;
  // the inter-row is a pasture floor.
  in.PastureMode = interRow;
  in.MonthTemperature = s.Site.Temperature;
  in.AnnualSpreadInput = s.Terms(kRowRain, kNutN);
  const bool hasProfile = IsPositive(s.Water.FC60);
  in.WaterIndexFull = hasProfile ? s.Water.FC60 : 1.0;
  in.LeachIndexReference = hasProfile ? s.Water.FC60 : 1.0;
  in.RatePool1 = in.RatePool2 = in.RatePools3to5 = kLiquidEffluentRate;
  in.RatePool6 = in.RatePools7and8 = kSolidEffluentRate;

  int age = b.Cult_Est ? std::min(kMaxMonthsSinceEstablishment, std::max(0, b.FruitAge) * 12 + 6)
                       : kMaxMonthsSinceEstablishment;
  for (int k = 0; k <= SoilNStepCount; ++k) {
    in.CultivationKind[k] = kCultivationKind;
    in.AgedCohortRates[k] = kAgedCohortRate;
    in.PlainCohortRates[k] = kPlainCohortRate;
  }
  in.DisturbanceAge[0] = age;

  double fertShare = 1.0;
  if (interRow)
    fertShare = b.BandedNfert ? 0.0 : kInterRowFertShare;
  else if (!b.BandedNfert && s.Cover < 1.0)
    fertShare = kOpenCanopyFertShare;

  SoilNSteps* effluentPools[EffluentKindCount] = {&in.NPoolInput1, &in.NPoolInput2, &in.NPoolInput3,
                                                  &in.NPoolInput4, &in.NPoolInput5, &in.NPoolInput6,
                                                  &in.NPoolInput7};
  double checkAmount = in.AnnualSpreadInput;
  for (int k = 1; k <= SoilNStepCount; ++k) {
    const int m = (k - 1) % 12 + 1;
    in.DisturbanceAge[k] = age;
    age = std::min(kMaxMonthsSinceEstablishment, age + 1);

    const double share = FruitNUptakeShareTable[t.System][m];
    double crop = t.Uptake * share;
    if (interRow) {
      crop *= kInterRowCropUptake;
    } else {
      if (IsIn(m, kSprayMonths)) crop -= t.SprayN / static_cast<double>(std::size(kSprayMonths));
      crop = std::max(0.0, crop);
      if (s.Cover < 1.0) crop *= kOpenCanopyUptake;
    }
    const double mulchReturned = interRow ? 0.0 : s.MulchedPruningsN * PruningsNReleaseTable[t.System][m];

    double u = 0, r = 0, takenOff = 0, fixation = 0, dungN = 0;
    if (t.UnderstoreyShareS > 0) {
      u = t.UnderstoreyShareS * (1.0 - FruitCanopyCoverTable[t.System][m]) * t.EffectiveGrowth[m] *
          w.BlockMonthlyPastureN(blockNo, m) / 100.0;
      r = kRootShare * u;
      if (t.Grazed[m]) {
        takenOff = kGrazedTakeOff * u;
        if (!interRow)
          for (int c = 1; c <= kAnimalTypes; ++c) dungN += w.BlockDungExcreta(blockNo, c, m, kNutN);
      } else {
        takenOff = u;
      }
    }
    const double total = crop + u + r;
    if (interRow) {
      fixation = t.Fixation * UnderstoreyFixationMonthShare[m];
      if (fixation > 0) fixation = std::min(fixation, total);
    } else if (t.UnderstoreyShareS > 0) {
      fixation = t.UnderstoreyShareS * t.Fixation * UnderstoreyFixationMonthShare[m];
    }

    double& held = s.CropNHeld[k];
    held = (k == 1 ? s.CropNHeld[0] : s.CropNHeld[k - 1]) + (total - r - takenOff) * weight;
    if (IsIn(k, kHarvestSteps)) held -= t.FruitN / 2.0 * weight;
    if (IsIn(k, kPruningSteps)) held -= t.PruningsAndLeavesN / 2.0 * weight;

    const double fertN = MonthFertN(s.Months, m) * fertShare;
    const double irrigationN = PercentOf(t.IrrigationConc, s.Months.Irrigation[m]);
    in.WaterIndex[k] = hasProfile ? s.Water.Monthly.MeanTopsoilStore[m] : 0.0;
    in.LeachIndex[k] = std::max(0.0, s.Water.Monthly.TopsoilDrainage[m]);
    in.MineralInputA[k] = fertN + irrigationN;
    in.RemovalA[k] = total;
    in.SuppressibleInput[k] = fixation;
    in.FixedRatePoolInput[k] = dungN;
    in.DirectReleaseInput[k] = mulchReturned;
    in.ImmediateShare[k] = s.Months.OrganicNApplied[m] * fertShare;
    in.GrossInput[k] = (s.Months.OrganicNApplied[m] + s.Months.OrganicNHeld[m]) * fertShare;
    in.GrossPoolRates[k] = s.Months.OrganicNWeighted[m];
    in.AgedCohorts[k][kNutN] = r;
    double effluentN = 0.0;
    for (int kind = 0; kind < EffluentKindCount; ++kind) {
      (*effluentPools[kind])[k] = s.Effluent.MonthlyN[kind][m];
      effluentN += s.Effluent.MonthlyN[kind][m];
    }
    if (k > 12)
      checkAmount += fertN + irrigationN + dungN + effluentN + mulchReturned + s.Months.OrganicNApplied[m] +
                     s.Months.OrganicNHeld[m];
  }
  in.LeachCheckAmount = checkAmount;
  // The covered area reads the block's fertiliser-timed inhibitor effect as the pastoral pass does;
  // no stage of a fruit block sets one, so it holds back nothing.
  if (!interRow)
    for (int m = 1; m <= 12; ++m) in.LossReductionPercent[m] = s.DCD.MonthEfficacy(blockNo, m) * kPercent;
}

// Adds weight x the run's 24 monthly series to the block's first fourteen soil tables.
void AddPoolTables(int run, int blockNo, const SoilNPoolResults& r, double weight) {
  const SoilNSteps* series[14] = {&r.StepImmediateAndGross, &r.StepPoolRelease,   &r.StepSuppressedAndSpread,
                                  &r.StepMineralised,       &r.StepCohortRelease, &r.StepRemovalB,
                                  &r.StepRemovalA,          &r.StepWetLoss,       &r.StepLeached,
                                  &r.StepDeficit,           &r.StepMineralN,      &r.StepMineralInputA,
                                  &r.PlainCohortN,          &r.AgedCohortN};
  auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int t = 1; t <= 14; ++t)
    for (int k = 1; k <= SoilNStepCount; ++k) tables(run, t, blockNo, k) += (*series[t - 1])[k] * weight;
}

double OrganicPoolChangeOf(const SoilNPoolResults& r) {
  return r.PoolsAtStep24[kNutN] - r.PoolsAtStep12[kNutN] + r.MineralNChange;
}

// The patch step's input record of the block, without the class and month.
}  // namespace

UrinePatchNInputs FruitUrinePatchInputs(TBlockV6& b, int blockNo, const MonthValues& temperatureResponse) {
  const FruitBlockState& s = S();
  MonthValues growthFactor{};
  CalcMonthlyGrowthFactors(kUnderstoreyPastureType, s.Site.Temperature, s.Site.GrowthRates, growthFactor,
                           b.GetUrineParameters()->SouthIslandFactor, s.Site.MeanTemperature);
  UrinePatchNInputs in = BlockUrinePatchSiteInputs(s, b, blockNo);
  for (int m = 1; m <= 12; ++m) {
    in.SixMonthSeries[m] = s.Water.Monthly.TopsoilDrainage[m];
    in.MonthDrainage[m] = s.Water.Monthly.TopsoilDrainage[m];
    // Nitrate of the patch is immobilised faster in a warm month.
    in.MonthImmobilisationFactor[m] = temperatureResponse[m];
    // The understorey takes up the base uptake at the month's growth factor, not at its share of
    // the year's growth.
    in.MonthUptakeShare[m] = growthFactor[m];
    in.MonthWaterDemand[m] = s.Site.PET[m];
    in.MonthWaterSupply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    in.MonthFertiliserN[m] = MonthFertN(s.Months, m);
    in.MonthUptakeDemand[m] = s.PoolSeries[m];
  }
  return in;
}

namespace {

// The grower's own animals eat the understorey the canopy lets through, which the farm's intake
// totals of the class count, and return 70 % of what they eat as dung and urine on the block.
void AddOwnAnimalExcreta(TBlockV6& b, int blockNo, const MonthValues& effectiveGrowth) {
  TModelWorkingArrays& w = W();
  const int cls = b.HortAnimalType == 1 || b.HortAnimalType == 2 ? kOwnBeef : kOwnSheep;
  double cover = CanopyCoverFraction(b.HortSystem, b.FruitAge);
  if (IsZero(cover)) cover = kMinOwnAnimalLight;
  const int system = SystemOf(b);
  MonthValues light{};
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) {
    light[m] = (1.0 - FruitCanopyCoverTable[system][m]) * cover + (1.0 - cover);
    sum += light[m];
  }
  if (IsZero(sum)) light.fill(kMinOwnAnimalLight);
  for (int m = 1; m <= 12; ++m) {
    const double intake = effectiveGrowth[m] * light[m];  // kg DM/ha
    w.OwnAnimalIntake(cls) += intake;
    w.OwnAnimalDigestibleIntake(cls) += intake * METoDigestibility(PastureMEOfZone(m, w.ModelClimateIndex));
    const double nPercent = w.BlockMonthlyPastureN(blockNo, m);
    for (int j = 1; j <= kNutrients; ++j) {
      const double conc = j == kNutN ? nPercent : w.BlockPastureConc(blockNo, j);
      const double excreted = intake * conc / 100.0 * kEatenReturned;
      const double urine = GetUrineFraction(j, nPercent / 100.0) * excreted;
      w.BlockUrineExcreta(blockNo, cls, m, j) += urine;
      w.BlockDungExcreta(blockNo, cls, m, j) += excreted - urine;
    }
  }
}

}  // namespace

double CalcUnderstoreyNFixation(int Understorey, double CloverShare, double EffectiveGrowth) {
  if (Understorey < 2 || Understorey > 3) return 0.0;
  const FruitBlockState& s = S();
  double nInput = s.Terms(kRowFertiliser, kNutN) + s.Terms(kRowIrrigation, kNutN);
  for (int m = 1; m <= 12; ++m)
    nInput += s.Months.OrganicNApplied[m] + BlockMonthlyEffluentN(s, m) - s.Months.NUptakeLimit[m];
  return CalcNUptakeEstimate(1, CloverShare, nInput, EffectiveGrowth);
}

void CalcFruitBlockSoilMonths(TBlockV6& Block, int RunIndex, int BlockNo, int ClimateRegion, int NearestTown,
                              int SoilOrder, int SoilGroup, double& Cover) {
  (void)ClimateRegion, (void)NearestTown;
  FruitBlockState& s = S();
  TModelWorkingArrays& w = W();
  const int b = BlockNo;
  s.InterRowToAir1 = s.InterRowToAir2 = s.InterRowLeached = s.InterRowOrganicPool = s.InterRowFixation = 0.0;
  auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int t = 1; t <= kSoilMonthTables; ++t)
    for (int k = 1; k <= SoilNStepCount; ++k) tables(RunIndex, t, b, k) = 0.0;
  ClearBlockUrinePatchRows(b);

  FruitPoolTerms t;
  t.System = SystemOf(Block);
  const int understorey = UnderstoreyOf(Block);
  // Grazed months.
  const bool grown = IsNonZero(w.BlockPastureGrown(b));
  if (grown || (understorey != kNoPasture && Block.HortAnimals && Block.HortAnimalSource == 1)) {
    for (int m = 1; m <= 12; ++m)
      for (int c = 1; c <= kAnimalTypes; ++c)
        if (w.BlockMonthlyAnimalPresence(b, c, m)) t.Grazed[m] = true;
  } else if (understorey != kNoPasture && Block.HortAnimals) {
    MarkOwnAnimalGrazingMonths(Block, b, t.Grazed);
  }

  Cover = CanopyCoverFraction(Block.HortSystem, Block.FruitAge);
  s.Cover = Cover;
  const FruitCropRow& row = FruitCropTable[t.System];
  const double a = row[6] > 0 ? std::min(1.0, std::max(0, Block.FruitAge) / row[6]) : 0.0;
  t.FruitN = s.Terms(kRowFruit, kNutN);
  const double leafN = s.LeafFallDM * row[32] / 100.0;
  t.PruningsAndLeavesN = s.Terms(kRowPrunings, kNutN) + s.MulchedPruningsN + leafN;
  s.CropNHeld.fill(0.0);
  s.CropNHeld[0] = row[5] * a * row[16] / 100.0 + t.FruitN / 2.0 + row[4] * a * row[32] / 100.0 +
                   row[3] * a * row[24] / 100.0 + kStandingSoilN + (1.0 - Cover) * kOpenGroundN;
  s.CropNUptake = t.FruitN + t.PruningsAndLeavesN + s.Terms(kRowFramework, kNutN);
  s.CropNUptake = std::max(s.CropNUptake, s.FruitDM * FruitNPerDMTable[t.System]);
  t.Uptake = s.CropNUptake;
  t.UnderstoreyShareS = UnderstoreyShare(understorey, Cover);
  t.SprayN = s.Terms(kRowSprays, kNutN);

  double growth = 0.0;
  for (int m = 1; m <= 12; ++m) {
    t.EffectiveGrowth[m] =
        w.BlockAnnualGrowth(b) * w.BlockMonthlyGrowthShare(b, m) * w.BlockUnderstoreyFactor(b);
    growth += t.EffectiveGrowth[m];
  }
  t.Fixation = CalcUnderstoreyNFixation(understorey, 0.15, growth);
  s.UnderstoreyFixation = t.Fixation;
  if (w.BlockAnnualIrrigation(b) > 0)
    t.IrrigationConc =
        Block.irrsource == 2 || Block.irrsource == 3 ? Block.irrconcN : DefaultIrrigationN(Block.irrsource);

  // The canopy-covered area.
  SoilNPoolInputs in;
  SoilNPoolResults out;
  const int coveredClass = Block.Cult_Est ? kCoveredCultivatedPoolClass : kCoveredPoolClass;
  BuildFruitPoolInputs(Block, b, t, Cover, false, coveredClass, in);
  CalcBlockSoilNPools(in, out);
  AddPoolTables(RunIndex, b, out, Cover);
  s.Terms(kRowFixation, kNutN) = out.AnnualSuppressedInput * Cover;
  s.Terms(kRowToAir1, kNutN) = out.AnnualWetLoss * Cover;
  s.Terms(kRowToAir2, kNutN) = out.AnnualWithdrawn * Cover;
  s.SoilPassNLeaching = out.AnnualLeached * Cover;
  s.Terms(kRowLeaching, kNutN) = s.SoilPassNLeaching;
  // The leaching the fertiliser-timed inhibitor held back under the canopy, as that run gives it
  // (the inter-row's counts by its area). The wet-soil loss it held back is not direct N2O, which
  // the greenhouse-gas stage works out for itself, so it is not kept.
  w.BlockDCDLeachingReduction(b) += out.AvoidedLeaching;
  for (int m = 1; m <= 12; ++m) s.PoolSeries[m] = out.MonthNetInput[m] * Cover;

  // The inter-row area while the canopy is still open.
  if (Cover < 1.0) {
    const double open = 1.0 - Cover;
    const int interClass = understorey == kNoPasture || understorey == 0 ? kBarePoolClass
                           : Block.Cult_Est                              ? kInterRowCultivatedPoolClass
                                                                         : kInterRowPoolClass;
    const std::array<double, 25> coveredHeld = s.CropNHeld;
    BuildFruitPoolInputs(Block, b, t, open, true, interClass, in);
    // Both runs grow the one crop N series: the inter-row run adds its share onto the covered one.
    for (int k = 1; k <= SoilNStepCount; ++k) s.CropNHeld[k] += coveredHeld[k] - s.CropNHeld[0];
    CalcBlockSoilNPools(in, out);
    AddPoolTables(RunIndex, b, out, open);
    s.InterRowFixation = out.AnnualSuppressedInput * open;
    s.InterRowToAir1 = out.AnnualWetLoss * open;
    s.InterRowToAir2 = out.AnnualWithdrawn * open;
    s.InterRowLeached = out.AnnualLeached * open;
    s.InterRowOrganicPool = OrganicPoolChangeOf(out) * open;
    w.BlockDCDLeachingReduction(b) += out.AvoidedLeaching * open;
    for (int m = 1; m <= 12; ++m) s.PoolSeries[m] = out.MonthNetInput[m] * open;
  }
  for (int k = 1; k <= SoilNStepCount; ++k) tables(RunIndex, kSoilMonthTables, b, k) = s.CropNHeld[k];
  StoreBlockMonthlyN2OFactors(b, s.Water.Monthly);

  if (Block.HortAnimals) {
    MonthValues response{};
    for (int m = 1; m <= 12; ++m) response[m] = TemperatureGrowthResponse(s.Site.Temperature[m]);
    CalcFruitGrazingSoilN(Block, RunIndex, b, SoilOrder, SoilGroup, response, w.BlockAnnualDrainage(b),
                          t.EffectiveGrowth, t.Grazed);
  }
}

FruitBlockUrine LoadFruitBlockUrine(int BlockNo) {
  const TModelWorkingArrays& w = W();
  FruitBlockUrine u;
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m) {
      u.N(c, m) = w.BlockUrineExcreta(BlockNo, c, m, kNutN);
      u.K(c, m) = w.BlockUrineExcreta(BlockNo, c, m, kNutK);
    }
  u.BeefClassPercent = w.FarmBeefClassPercent;
  return u;
}

void CalcFruitBlockSoilN(TBlockV6& Block, int BlockNo, const FruitBlockUrine& Urine,
                         const MonthValues& TemperatureResponse) {
  FruitBlockState& s = S();
  for (int row : {kRowPatchAir1, kRowPatchAir2, kRowPatchWater}) s.Terms(row, kNutN) = 0.0;
  s.PatchVolatilised.fill(0.0);
  s.PatchDenitrified.fill(0.0);
  s.PatchLeached.fill(0.0);
  UrinePatchNInputs in = FruitUrinePatchInputs(Block, BlockNo, TemperatureResponse);
  // Patches need a soil that holds water between wilting point and saturation.
  if (!(s.Water.Sat60 > s.Water.WP60)) return;
  // Classes of one factor share one patch run a start month.
  UrinePatchRunCache patches;
  for (int c = 1; c <= kAnimalTypes; ++c) {
    // The class factor scales what the patch leaches; its losses to air are the patch's own.
    in.LeachScaleA = GetResidueKindFactor(c, Urine.BeefClassPercent);
    for (int m = 1; m <= 12; ++m) {
      if (!IsPositive(Urine.N(c, m))) continue;
      in.StartMonth = m;
      in.UrineNLoad = Urine.N(c, m);
      UrinePatchNResults r;
      patches.Calc(in, r);
      s.PatchVolatilised[m] += r.Volatilised;
      s.PatchDenitrified[m] += r.Denitrified;
      s.PatchLeached[m] += r.Leached;
      s.Terms(kRowPatchAir1, kNutN) += r.Volatilised;
      s.Terms(kRowPatchAir2, kNutN) += r.Denitrified;
      s.Terms(kRowPatchWater, kNutN) += r.Leached;
      W().BlockDCDLeachingReduction(BlockNo) += r.AvoidedLeaching;
      StoreBlockUrinePatchRow(BlockNo, c, m, r);
    }
  }
  patches.StoreLast();
}

double CalcFruitUrineKLeaching(TBlockV6& Block, int SoilOrder, int SoilGroup, const FruitBlockUrine& Urine,
                               double AnnualDrainage) {
  if (!(AnnualDrainage > 0)) return 0.0;
  const FruitBlockState& s = S();
  const double potential = CalcKLeachingPotential(RoundToInt(s.Site.AnnualRainfall), SoilOrder, SoilGroup,
                                                  Block.KleachingPot, s.Site.SoilDepth, Block.ParentMaterial);
  const double coefficient =
      CalcLeachingCoefficient(s.Water.FloodIrrigated, Block.ParentMaterial,
                              Block.QtK * kKLevelFactor + s.Terms(kRowFertiliser, kNutK), potential);
  double leached = 0.0;
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m) {
      if (!IsPositive(Urine.K(c, m))) continue;
      leached += Urine.K(c, m) * coefficient * GetTypeWeightingFactor(c, Urine.BeefClassPercent) *
                 s.Water.Monthly.TopsoilDrainage[m] / AnnualDrainage;
    }
  return leached;
}

void CalcFruitGrazingSoilN(TBlockV6& Block, int RunIndex, int BlockNo, int SoilOrder, int SoilGroup,
                           const MonthValues& TemperatureResponse, double AnnualDrainage,
                           const MonthValues& EffectiveGrowth, const MonthFlags& GrazingMonths) {
  (void)GrazingMonths;
  FruitBlockState& s = S();
  const int b = BlockNo;
  for (int row : {kRowPatchAir1, kRowPatchAir2, kRowPatchWater}) s.Terms(row, kNutN) = 0.0;
  s.Terms(kRowPatchWater, kNutK) = s.Terms(kRowPatchWater, kNutCa) = 0.0;

  if (Block.HortAnimalSource == 2) AddOwnAnimalExcreta(Block, b, EffectiveGrowth);
  const FruitBlockUrine urine = LoadFruitBlockUrine(b);
  CalcFruitBlockSoilN(Block, b, urine, TemperatureResponse);
  s.Terms(kRowPatchWater, kNutCa) += s.Terms(kRowPatchWater, kNutN) * kCaPerLeachedN;
  s.Terms(kRowPatchWater, kNutK) =
      CalcFruitUrineKLeaching(Block, SoilOrder, SoilGroup, urine, AnnualDrainage);
  auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int m = 1; m <= 12; ++m) {
    tables(RunIndex, kPatchAir1Table, b, m) += s.PatchVolatilised[m];
    tables(RunIndex, kPatchAir2Table, b, m) += s.PatchDenitrified[m];
    tables(RunIndex, kPatchWaterTable, b, m) += s.PatchLeached[m];
  }
}

void CalcFruitUnderstoreyPastureConc(TBlockV6& Block, int BlockNo, int ClimateRegion, int SoilOrder,
                                     int SoilGroup, double AnnualDrainage) {
  FruitBlockState& s = S();
  TModelWorkingArrays& w = W();
  const int b = BlockNo;
  PastureConcInputs in;
  in.Monthly.PastureType = 1;
  in.Monthly.Region = ClimateRegion;
  in.Monthly.LowerBase = Block.Merino;
  GetBlockMonthlyPastureNP(Block, in.Monthly.EnteredN, in.EnteredP);
  // A month whose 60 cm store, irrigation included, stays below field capacity grows understorey of
  // lower N, as on a pastoral block.
  for (int m = 1; m <= 12; ++m) {
    in.Monthly.PastureValues[m] = Block.BandedNfert ? 0.0 : MonthFertN(s.Months, m) * kPastureConcFertShare;
    in.Monthly.WaterValues[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
  in.Monthly.ReferenceValue = s.Water.FC60;
  for (int t = 1; t <= kAnimalTypes; ++t) in.Monthly.AnimalPercent[t] = w.BlockAnimalTypeShare(b, t);
  in.SoilGroup = SoilGroup;
  in.SClass = RoundToInt(s.Site.SulphateTest);
  in.R1 = {0, 0, s.Tests.OlsenP, s.Tests.K, 0, s.Tests.Ca, s.Tests.Mg, s.Tests.Na, 0};
  for (int n = 1; n <= kNutrients; ++n) in.R3[n] = s.Terms(kRowFertiliser, n) * kPastureConcFertShare;
  in.R3[kNutK] += kEffluentKToPasture * s.Terms(kRowLiquidEffluent, kNutK) + s.Terms(kRowIrrigation, kNutK);
  in.R3[kNutMg] +=
      kEffluentMgToPasture * s.Terms(kRowLiquidEffluent, kNutMg) + s.Terms(kRowIrrigation, kNutMg);
  PerNutrient shares;
  for (int t = 1; t <= kAnimalTypes; ++t) shares(t) = w.BlockAnimalTypeShare(b, t);
  in.CloverShare = SumNutrientsByCloverLevel(kUnderstoreyCloverLevel, shares);
  in.SDrainageType = w.BlockDrainageClass(b);
  in.SDrainageA = RoundToInt(AnnualDrainage);
  in.SDrainageB = s.Site.AnionStorage;
  // Lime: that of the fertiliser programme, else the block's own lime in t/ha; either way its Mg
  // content in %.
  const double fertLime = w.BlockFertLime(b);
  if (fertLime > 0) {
    in.MgG = s.Terms(2, kNutCa);
    in.MgS = ProgrammeLimeMgPercent(s, fertLime);
  } else {
    const TLimeV6& lime = *Block.GetLime();
    if (lime.limerate >= 1) {
      const double rate = BlockLimeTonnesPerHa(lime, w.ModelBlockAreas(b));
      in.MgG = lime.limeCa * rate;
      in.MgS = lime.limeMg;
      in.MgB = lime.LimeCapitalYears;
    }
  }
  (void)SoilOrder;
  PastureConcResults out;
  CalcPastureNutrientConc(in, out);
  for (int n = 1; n <= kNutrients; ++n) w.BlockPastureConc(b, n) = out.Conc[n];
  for (int m = 1; m <= 12; ++m) {
    w.BlockMonthlyPastureN(b, m) = out.MonthlyN[m];
    w.BlockMonthlyPastureSecond(b, m) = out.MonthlyP[m];
  }
}

}  // namespace tarvo::farm
