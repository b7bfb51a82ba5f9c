#include "farm/blocks/pastoral_soil_pass.h"

#include <algorithm>
#include <array>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_growth.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/processes/urine_patch.h"
#include "farm/science/kept_math.h"
#include "farm/science/runoff_growth.h"

// Reads: BlockPastureGrown, BlockMonthlyPastureN, BlockPastureUtilisation, BlockPastureIntake,
// BlockDungExcreta, BlockUrineExcreta, BlockMonthlyAnimalPresence, BlockAnimalTypeShare,
// AnimalUsesWinterPad, BlockAnnualIrrigation, BlockAnnualDrainage, BlockDrainageClass; the working
// state's growth shares and growth factors, plant N uptake, fertiliser, organic and effluent series, water
// balance months, soil profile sums, temperatures, rain N (row 6), supplements removed (row 45) and the DCD
// tables; the block's urine parameters, NImmobPotential, pasture type, irrigation source and effluent area.
// Writes: BlockSoilMonthTables of the run and block, BlockSoilPassReportRow, BlockUrineNLoad,
// BlockDCDLeachingReduction (added to: the site set-up clears it), BlockMonthlyGHGA/B/C, the
// block's urine-patch rows of RunResultTables.BlockMonthlySoilTerms [block][type][month]; the terms
// of rows 7, 27, 35, 36 (N), 47, 48, 49 (N, K, Ca), the soil pass N leaching, the immobilisation and
// the standing pasture N of the working state.
namespace tarvo::farm {
namespace {

constexpr double kFullProduction = 15000.0;  // kg DM/ha/yr of a production factor of 1
constexpr double kMinProductionFactor = 0.1;
constexpr double kMaxProductionTerm = 50.0;
constexpr double kImmobilisationFrom = 10000.0;  // kg DM/ha/yr
constexpr double kImmobilisationSpan = 25000.0;
constexpr double kDefaultBackground = 0.9;
constexpr double kStartingPastureN = 210.0;  // 6000 kg DM/ha at 3 % N, / 100, + 30
constexpr double kLucerneRootShare = 0.1, kPastureRootShare = 0.2;
constexpr double kPadUptakeShift = 0.1;
constexpr int kLucerne = 6;
constexpr double kPercent = 100.0;
constexpr double kReferenceUrineLoad = 100.0;  // kg N/ha of a reference patch run
constexpr double kCaPerLeachedN = 0.786;
constexpr double kHighImmobPatchLoss = 0.85, kLowImmobPatchLoss = 1.2;

// Pool model settings of a grazed pasture: representative values of our own where the pass names
// only the role (the decay rates of the effluent pools), marked as such.
constexpr int kPastureMineralisationClass = 10;
constexpr int kUndisturbedMonths = 120;
constexpr int kPastureCultivationKind = 2;
constexpr double kAgedCohortRate = 0.1, kPlainCohortRate = 0.2;
constexpr double kLiquidEffluentRate = 0.5;  // representative value of our own, per month
constexpr double kSolidEffluentRate = 0.1;   // representative value of our own, per month

PastoralBlockState& S() { return PastoralState(); }

double MonthFertN(const BlockMonthSeries& months, int m) {
  double s = 0.0;
  for (int f = 1; f <= NFormCount; ++f) s += months.FertNForms[f][m];
  return s;
}

int MonthOfStep(int k) { return (k - 1) % 12 + 1; }

bool ReceivesLiquidEffluent(const TBlockV6& block) {
  return block.LiquidEffluentBlock || block.BlockEffWPliquid;
}

// The liquid effluent kinds that go on the block's effluent area.
bool OnEffluentArea(int kind) { return kind == FarmDairyLiquid || kind == PadLiquid; }

// The pasture's total N uptake of month m after the wintering-pad shift.
double PastureUptake(int blockNo, int m, double u, bool lucerne) {
  double t = u * (1.0 + (lucerne ? kLucerneRootShare : kPastureRootShare));
  if (m < 4 || m > 7) return t;
  double present = 0.0, padded = 0.0;
  for (int c = 1; c <= kAnimalTypes; ++c) {
    if (!ModelWorkingArrays.BlockMonthlyAnimalPresence(blockNo, c, m)) continue;
    present += ModelWorkingArrays.BlockAnimalTypeShare(blockNo, c);
    if (ModelWorkingArrays.AnimalUsesWinterPad(c))
      padded += ModelWorkingArrays.BlockAnimalTypeShare(blockNo, c);
  }
  if (!IsPositive(present)) return t;
  const double shift = kPadUptakeShift * padded / present;
  return std::max(0.0, m <= 5 ? t - shift : t + shift);
}

// Adds w x the results of one run to the block's tables and terms.
void AddSoilPassResults(int run, int blockNo, const SoilNPoolResults& r, double w) {
  PastoralBlockState& s = S();
  const SoilNSteps* series[14] = {&r.StepImmediateAndGross, &r.StepPoolRelease,   &r.StepSuppressedAndSpread,
                                  &r.StepMineralised,       &r.StepCohortRelease, &r.StepRemovalB,
                                  &r.StepRemovalA,          &r.StepWetLoss,       &r.StepLeached,
                                  &r.StepDeficit,           &r.StepMineralN,      &r.StepMineralInputA,
                                  &r.PlainCohortN,          &r.AgedCohortN};
  auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int t = 1; t <= 14; ++t)
    for (int k = 1; k <= SoilNStepCount; ++k) tables(run, t, blockNo, k) += (*series[t - 1])[k] * w;
  for (int k = 1; k <= SoilNStepCount; ++k) tables(run, 15, blockNo, k) += s.StandingPastureN[k] * w;
  s.Terms(7, kNutN) += r.AnnualSuppressedInput * w;
  s.Terms(35, kNutN) += r.AnnualWetLoss * w;
  s.Terms(36, kNutN) += r.AnnualWithdrawn * w;
  s.SoilPassNLeaching += r.AnnualLeached * w;
  // N the soil pools gained over the reported year.
  s.Immobilisation += (r.PoolsAtStep24[kNutN] - r.PoolsAtStep12[kNutN] + r.MineralNChange) * w;
  // The leaching an inhibitor timed with the fertiliser held back. The wet-soil loss it held back
  // is not direct N2O, which the greenhouse-gas stage works out for itself, so it is not kept.
  ModelWorkingArrays.BlockDCDLeachingReduction(blockNo) += r.AvoidedLeaching * w;
  for (int m = 1; m <= 12; ++m)
    ModelWorkingArrays.BlockSoilPassReportRow(blockNo, m) += r.MonthNetInput[m] * w;
}

}  // namespace

PastoralSoilPassConstants PastoralSoilPassConstantsOf(double Production, double BackgroundFactor,
                                                      int NImmobPotential) {
  PastoralSoilPassConstants c;
  c.ProductionFactor = std::max(kMinProductionFactor, Production / kFullProduction);
  c.ProductionTerm = std::min(kMaxProductionTerm, kMaxProductionTerm * Production / kFullProduction);
  c.BackgroundFactor = BackgroundFactor > 0 ? BackgroundFactor : kDefaultBackground;
  double f =
      Production > kImmobilisationFrom ? (Production - kImmobilisationFrom) / kImmobilisationSpan : 0.0;
  if (NImmobPotential == 3) f = 0.0;
  if (NImmobPotential == 2) f += 0.2;
  c.ImmobilisationFactor = std::min(1.0, f);
  return c;
}

double PastoralNonEffluentShare(bool Receives, double AreaEffluent) {
  if (!Receives || !(AreaEffluent > 0) || AreaEffluent >= 100) return 1.0;
  return 1.0 - AreaEffluent / 100.0;
}

void BuildPastoralSoilNPoolInputs(TBlockV6& Block, int BlockNo, double EffluentScale, SoilNPoolInputs& in) {
  PastoralBlockState& s = S();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const double production = w.BlockPastureGrown(BlockNo);
  const PastoralSoilPassConstants c = PastoralSoilPassConstantsOf(
      production, Block.GetUrineParameters()->Backgroundfactor, Block.NImmobPotential);
  const bool lucerne = Block.pasturetype == kLucerne;
  const double irrigationN =
      w.BlockAnnualIrrigation(BlockNo) > 0 ? PastoralIrrigationN(Block.irrsource, Block.irrconcN) : 0.0;
  const double utilisation = w.BlockPastureUtilisation(BlockNo);

  in = SoilNPoolInputs{};
  in.StartMonth = 12;
  in.LowNMinPasture = Block.LowNMinPasture;
  in.MineralisationClass = kPastureMineralisationClass;
  in.InitialMineralN = c.ProductionTerm;
  in.PastureMineralisationFactor = c.ProductionFactor;
  in.WithdrawalWeight = c.ImmobilisationFactor;
  in.PastureMode = true;
  in.MonthTemperature = s.Site.Temperature;
  in.AnnualSpreadInput = s.Terms(6, kNutN);
  // Wetness of the 60 cm store and the drainage through it; a profile without water capacity
  // holds nothing and leaches at the reference rate.
  const bool hasProfile = IsPositive(s.Water.FC60);
  in.WaterIndexFull = hasProfile ? s.Water.FC60 : 1.0;
  in.LeachIndexReference = hasProfile ? s.Water.FC60 : 1.0;
  in.RatePool1 = in.RatePool2 = in.RatePools3to5 = kLiquidEffluentRate;
  in.RatePool6 = in.RatePools7and8 = kSolidEffluentRate;
  for (int k = 0; k <= SoilNStepCount; ++k) {
    in.DisturbanceAge[k] = kUndisturbedMonths;
    in.CultivationKind[k] = kPastureCultivationKind;
    in.AgedCohortRates[k] = kAgedCohortRate;
    in.PlainCohortRates[k] = kPlainCohortRate;
  }

  SoilNSteps* effluentPools[EffluentKindCount] = {&in.NPoolInput1, &in.NPoolInput2, &in.NPoolInput3,
                                                  &in.NPoolInput4, &in.NPoolInput5, &in.NPoolInput6,
                                                  &in.NPoolInput7};
  // What a step takes from the block depends only on its month of the year: worked out once a
  // month for both years.
  struct MonthTerms {
    double U = 0, Total = 0, Residue = 0, Eaten = 0, DungN = 0, UrineN = 0, IrrigationN = 0, FertN = 0;
    std::array<double, EffluentKindCount> Effluent{};
    double EffluentN = 0;
  };
  std::array<MonthTerms, 13> months{};
  for (int m = 1; m <= 12; ++m) {
    MonthTerms& t = months[m];
    const double nPercent = w.BlockMonthlyPastureN(BlockNo, m);
    t.U = production * c.BackgroundFactor * nPercent / 100.0 * s.Months.GrowthShare[m];
    t.Total = PastureUptake(BlockNo, m, t.U, lucerne);
    t.Residue = (1.0 - utilisation) * t.U;
    for (int a = 1; a <= kAnimalTypes; ++a) {
      t.Eaten += c.BackgroundFactor * nPercent * w.BlockPastureIntake(BlockNo, a, m) / 100.0;
      t.DungN += w.BlockDungExcreta(BlockNo, a, m, kNutN);
      t.UrineN += w.BlockUrineExcreta(BlockNo, a, m, kNutN);
    }
    t.IrrigationN = irrigationN * s.Months.Irrigation[m] / 100.0;
    t.FertN = MonthFertN(s.Months, m);
    for (int kind = 0; kind < EffluentKindCount; ++kind) {
      const double scale = OnEffluentArea(kind) ? EffluentScale : 1.0;
      t.Effluent[kind] = s.Effluent.MonthlyN[kind][m] * scale;
      t.EffluentN += t.Effluent[kind];
    }
  }

  double standing = kStartingPastureN;
  double checkAmount = in.AnnualSpreadInput;
  s.StandingPastureN.fill(0.0);
  for (int k = 1; k <= SoilNStepCount; ++k) {
    const int m = MonthOfStep(k);
    const MonthTerms& t = months[m];
    const double share = s.Months.GrowthShare[m];
    standing += t.U - t.Residue - s.Terms(45, kNutN) * share - t.Eaten;
    s.StandingPastureN[k] = standing;

    in.WaterIndex[k] = hasProfile ? s.Water.Monthly.MeanTopsoilStore[m] : 0.0;
    in.LeachIndex[k] = std::max(0.0, s.Water.Monthly.TopsoilDrainage[m]);
    in.MineralInputA[k] = t.FertN + t.IrrigationN;
    in.RemovalA[k] = t.Total;
    in.SuppressibleInput[k] = std::min(s.Months.PlantNUptake[m], t.Total);
    in.FixedRatePoolInput[k] = t.DungN;
    in.ImmediateShare[k] = s.Months.OrganicNApplied[m];
    in.GrossInput[k] = s.Months.OrganicNApplied[m] + s.Months.OrganicNHeld[m];
    in.GrossPoolRates[k] = s.Months.OrganicNWeighted[m];
    in.AgedCohorts[k][kNutN] = t.Total - t.U;  // roots and residue added with the uptake
    in.PlainCohorts[k][kNutN] = t.Residue;
    for (int kind = 0; kind < EffluentKindCount; ++kind) (*effluentPools[kind])[k] = t.Effluent[kind];
    if (k > 12)
      checkAmount += t.FertN + t.IrrigationN + t.DungN + t.UrineN + t.EffluentN +
                     s.Months.OrganicNApplied[m] + s.Months.OrganicNHeld[m];
  }
  in.LeachCheckAmount = checkAmount;
  // An inhibitor timed with the fertiliser holds back the wet-soil loss and leaching of the soil's
  // mineral N in the months it works.
  for (int m = 1; m <= 12; ++m) in.LossReductionPercent[m] = s.DCD.MonthEfficacy(BlockNo, m) * kPercent;
}

void CalcPastoralBlockSoilMonths(TBlockV6& Block, int RunIndex, int BlockNo) {
  PastoralBlockState& s = S();
  auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int t = 1; t <= kSoilMonthTables; ++t)
    for (int k = 1; k <= SoilNStepCount; ++k) tables(RunIndex, t, BlockNo, k) = 0.0;
  for (int m = 1; m <= 12; ++m) ModelWorkingArrays.BlockSoilPassReportRow(BlockNo, m) = 0.0;
  s.Terms(7, kNutN) = 0.0;
  s.Terms(35, kNutN) = 0.0;
  s.Terms(36, kNutN) = 0.0;
  s.SoilPassNLeaching = 0.0;
  s.Immobilisation = 0.0;

  // A block with liquid effluent on part of its area runs twice: the rest of the block without
  // that effluent, and the effluent area with the block's effluent concentrated on it.
  const double rest = PastoralNonEffluentShare(ReceivesLiquidEffluent(Block), Block.AreaEffluent);
  const bool split = rest < 1.0;
  SoilNPoolInputs in;
  SoilNPoolResults out;
  BuildPastoralSoilNPoolInputs(Block, BlockNo, split ? 0.0 : 1.0, in);
  CalcBlockSoilNPools(in, out);
  AddSoilPassResults(RunIndex, BlockNo, out, rest);
  if (split) {
    const double share = 1.0 - rest;
    BuildPastoralSoilNPoolInputs(Block, BlockNo, 1.0 / share, in);
    CalcBlockSoilNPools(in, out);
    AddSoilPassResults(RunIndex, BlockNo, out, share);
  }
  s.Terms(27, kNutN) = s.SoilPassNLeaching;
  StoreBlockMonthlyN2OFactors(BlockNo, s.Water.Monthly);
}

void CalcPastoralBlockSoilN(TBlockV6& Block, int BlockNo) {
  PastoralBlockState& s = S();
  TModelWorkingArrays& w = ModelWorkingArrays;
  // The patches' losses and extra leaching, all of them: a soil with no room for water between
  // wilting point and saturation has no patches and must not keep the last block's.
  for (int row : {47, 48, 49}) s.Terms(row, kNutN) = 0.0;
  s.Terms(49, kNutK) = s.Terms(49, kNutCa) = 0.0;
  s.UrinePatchLeaching.Fill(0.0);
  s.ReferenceUrineLeaching.fill(0.0);
  ClearBlockUrinePatchRows(BlockNo);

  const double kLeachPotential =
      CalcKLeachingPotential(RoundToInt(s.Site.AnnualRainfall), s.Site.SoilOrder, s.Site.SoilGroup,
                             Block.KleachingPot, s.Site.SoilDepth, Block.ParentMaterial);
  const double kForLeaching = s.Tests.K + s.Terms(1, kNutK);
  const double kCoefficient =
      CalcLeachingCoefficient(s.Water.FloodIrrigated, Block.ParentMaterial, kForLeaching, kLeachPotential);

  MonthValues temperatureResponse{};
  static KeptFunction<&TemperatureGrowthResponse, 16> response;  // a region's months, block after block
  for (int m = 1; m <= 12; ++m) temperatureResponse[m] = response(s.Site.Temperature[m]);

  UrinePatchNInputs in = BlockUrinePatchSiteInputs(s, Block, BlockNo);
  for (int m = 1; m <= 12; ++m) {
    in.SixMonthSeries[m] = s.Water.Monthly.TopsoilDrainage[m];
    in.MonthDrainage[m] = s.Water.Monthly.TopsoilDrainage[m];
    // Nitrate of the patch is immobilised faster in a warm month.
    in.MonthImmobilisationFactor[m] = temperatureResponse[m];
    // The pasture on the patch takes up the base uptake at the month's growth factor (its growth
    // rate against a full rate), not at its share of the year's growth, which would spread one
    // month's uptake over the whole year.
    in.MonthUptakeShare[m] = s.Months.GrowthFactor[m];
    in.MonthWaterDemand[m] = s.Site.PET[m];
    in.MonthWaterSupply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    in.MonthFertiliserN[m] = MonthFertN(s.Months, m);
  }
  // Patches need a soil that holds water between wilting point and saturation.
  if (!(s.Water.Sat60 > s.Water.WP60)) return;

  // Classes without an inhibitor, and the reference patches, share one patch run a start month.
  UrinePatchSiteRuns patches(in);
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m) {
      const double urineN = w.BlockUrineExcreta(BlockNo, c, m, kNutN);
      if (!IsPositive(urineN)) continue;
      UrinePatchNResults r;
      patches.Calc(m, urineN, s.DCD.Efficacy(BlockNo, c, m) * kPercent, r);
      s.Terms(47, kNutN) += r.Volatilised;
      s.Terms(48, kNutN) += r.Denitrified;
      s.Terms(49, kNutN) += r.Leached;
      s.UrinePatchLeaching(c, m) = r.Leached;
      w.BlockDCDLeachingReduction(BlockNo) += r.AvoidedLeaching;
      StoreBlockUrinePatchRow(BlockNo, c, m, r);
      s.Terms(49, kNutK) += w.BlockUrineExcreta(BlockNo, c, m, kNutK) * kCoefficient * temperatureResponse[m];
    }

  w.BlockUrineNLoad(BlockNo) = 0.0;
  for (int m = 1; m <= 12; ++m) {
    UrinePatchNResults r;
    patches.Calc(m, kReferenceUrineLoad, 0.0, r);
    s.ReferenceUrineLeaching[m] = r.Leached;
    w.BlockUrineNLoad(BlockNo) += r.Leached;
  }
  patches.StoreLast();

  if (Block.NImmobPotential == 2) {
    s.Terms(48, kNutN) *= kHighImmobPatchLoss;
    s.Terms(49, kNutN) *= kHighImmobPatchLoss;
  } else if (Block.NImmobPotential == 3) {
    s.Terms(48, kNutN) *= kLowImmobPatchLoss;
    s.Terms(49, kNutN) *= kLowImmobPatchLoss;
  }
  s.Terms(49, kNutCa) = kCaPerLeachedN * s.Terms(49, kNutN);
}

}  // namespace tarvo::farm
