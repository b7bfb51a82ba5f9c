#include "farm/blocks/cut_carry_block_soil_pass.h"

#include <algorithm>

#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/cut_carry_block_state.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/science/soil_nutrients.h"

// Reads: RemovedSuppBlockHarvest, BlockAnnualIrrigation; the working state's growth shares, plant N
// uptake, removed-in-cuts N (row 45), fertiliser, organic and effluent series, water balance months,
// 60 cm profile sums, temperatures and rain N (row 6); the block's pasture type, irrigation source and
// concentration and LowNMinPasture.
// Writes: BlockSoilMonthTables of the run and block, the GHG stage's monthly factor series of the
// block; the terms of rows 7, 35, 36 (N), the inorganic soil pool (row 32, N 0), the soil pass N
// leaching and immobilisation and the standing herbage N of the working state.
namespace tarvo::farm {
namespace {

constexpr double kHighProductionFrom = 10000.0;  // kg DM/ha/yr
constexpr double kHighProductionSpan = 25000.0;
constexpr double kFullProduction = 15000.0;  // kg DM/ha/yr of a production ratio of 1
constexpr double kMinProductionRatio = 0.1;
constexpr int kPastureYears = 10;
constexpr double kInitialMineralN = 10.0;    // kg N/ha
constexpr double kStartingHerbageN = 210.0;  // 6000 kg DM/ha at 3.0 % N, / 100, + 30
constexpr double kHarvestToUptake = 1.1;     // uptake of the N the cuts remove
constexpr double kLucerneRootShare = 0.1, kPastureRootShare = 0.2;
constexpr double kResidueShare = 0.1;
constexpr int kUndisturbedMonths = 120;
constexpr int kStartCultivationKind = 2, kMonthCultivationKind = 1;
constexpr double kCohortRate = 0.2;  // both cohort sets, start and every month
constexpr int kLucerne = 6;
// Decay rates of the effluent pools: representative values of our own (the pastoral pass's), per month.
constexpr double kLiquidEffluentRate = 0.5;
constexpr double kSolidEffluentRate = 0.1;

CutCarryBlockState& S() { return CutCarryState(); }

int MonthOfStep(int k) { return (k - 1) % 12 + 1; }

double MonthFertN(const BlockMonthSeries& months, int m) {
  double s = 0.0;
  for (int f = 1; f <= NFormCount; ++f) s += months.FertNForms[f][m];
  return s;
}

double IrrigationNConcOf(const TBlockV6& b, int blockNo) {
  if (!(ModelWorkingArrays.BlockAnnualIrrigation(blockNo) > 0)) return 0.0;
  return b.irrsource == 2 || b.irrsource == 3 ? b.irrconcN : DefaultIrrigationN(b.irrsource);
}

}  // namespace

CutCarryHarvestTerms CutCarryHarvestTermsOf(double RemovedDM) {
  CutCarryHarvestTerms t;
  t.HighProductionFraction = RemovedDM > kHighProductionFrom
                                 ? std::min(1.0, (RemovedDM - kHighProductionFrom) / kHighProductionSpan)
                                 : 0.0;
  t.ProductionRatio = std::max(kMinProductionRatio, RemovedDM / kFullProduction);
  return t;
}

void BuildCutCarrySoilNPoolInputs(TBlockV6& Block, int BlockNo, SoilNPoolInputs& in) {
  CutCarryBlockState& s = S();
  const CutCarryHarvestTerms h = CutCarryHarvestTermsOf(CutCarryRemovedDM(BlockNo));
  const double extraShare = Block.pasturetype == kLucerne ? kLucerneRootShare : kPastureRootShare;
  const double irrigationConc = IrrigationNConcOf(Block, BlockNo);
  const double removedN = s.Terms(45, kNutN);

  in = SoilNPoolInputs{};
  in.StartMonth = 12;
  in.LowNMinPasture = Block.LowNMinPasture;
  in.MineralisationClass = kPastureYears;
  in.InitialMineralN = kInitialMineralN;
  in.PastureMineralisationFactor = h.ProductionRatio;
  in.WithdrawalWeight = h.HighProductionFraction;
  in.PastureMode = true;
  in.MonthTemperature = s.Site.Temperature;
  in.AnnualSpreadInput = s.Terms(6, kNutN);
  // Wetness of the 60 cm store and the drainage through it; a profile without water capacity holds
  // nothing and leaches at the reference rate.
  const bool hasProfile = IsPositive(s.Water.FC60);
  in.WaterIndexFull = hasProfile ? s.Water.FC60 : 1.0;
  in.LeachIndexReference = hasProfile ? s.Water.FC60 : 1.0;
  in.RatePool1 = in.RatePool2 = in.RatePools3to5 = kLiquidEffluentRate;
  in.RatePool6 = in.RatePools7and8 = kSolidEffluentRate;
  for (int k = 0; k <= SoilNStepCount; ++k) {
    in.DisturbanceAge[k] = kUndisturbedMonths;
    in.CultivationKind[k] = k == 0 ? kStartCultivationKind : kMonthCultivationKind;
    in.AgedCohortRates[k] = kCohortRate;
    in.PlainCohortRates[k] = kCohortRate;
  }

  SoilNSteps* effluentPools[EffluentKindCount] = {&in.NPoolInput1, &in.NPoolInput2, &in.NPoolInput3,
                                                  &in.NPoolInput4, &in.NPoolInput5, &in.NPoolInput6,
                                                  &in.NPoolInput7};
  s.StandingHerbageN.fill(0.0);
  s.StandingHerbageN[0] = kStartingHerbageN;
  double checkAmount = in.AnnualSpreadInput;
  for (int k = 1; k <= SoilNStepCount; ++k) {
    const int m = MonthOfStep(k);
    const double share = s.Months.GrowthShare[m];
    const double harvested = kHarvestToUptake * removedN * share;
    const double extra = extraShare * harvested;
    const double uptake = harvested + extra;
    const double residue = kResidueShare * harvested;
    s.StandingHerbageN[k] = s.StandingHerbageN[k - 1] + uptake - extra - residue - removedN * share;

    const double irrigationN = PercentOf(irrigationConc, s.Months.Irrigation[m]);
    const double fertN = MonthFertN(s.Months, m);
    const double planned = s.Months.PlantNUptake[m];
    in.WaterIndex[k] = hasProfile ? s.Water.Monthly.MeanTopsoilStore[m] : 0.0;
    in.LeachIndex[k] = std::max(0.0, s.Water.Monthly.TopsoilDrainage[m]);
    in.MineralInputA[k] = fertN + irrigationN;
    in.RemovalA[k] = uptake;
    in.SuppressibleInput[k] = planned > 0 && planned > uptake ? uptake : planned;
    in.ImmediateShare[k] = s.Months.OrganicNApplied[m];
    in.GrossInput[k] = s.Months.OrganicNApplied[m] + s.Months.OrganicNHeld[m];
    in.GrossPoolRates[k] = s.Months.OrganicNWeighted[m];
    in.AgedCohorts[k][kNutN] = extra;  // roots added with the uptake
    in.PlainCohorts[k][kNutN] = residue;
    if (k == 12) {
      in.AgedCohorts[0][kNutN] = extra;
      in.PlainCohorts[0][kNutN] = residue;
    }
    double effluentN = 0.0;
    for (int kind = 0; kind < EffluentKindCount; ++kind) {
      (*effluentPools[kind])[k] = s.Effluent.MonthlyN[kind][m];
      effluentN += s.Effluent.MonthlyN[kind][m];
    }
    if (k > 12)
      checkAmount += fertN + irrigationN + effluentN + s.Months.OrganicNApplied[m] + s.Months.OrganicNHeld[m];
  }
  in.LeachCheckAmount = checkAmount;
  // The reported year's nitrification-inhibitor effect comes from the inhibitor stage of grazed
  // pastoral blocks alone; no inhibitor is applied on a cut-and-carry block, so it stays at none.
  in.LossReductionPercent.fill(0.0);
}

void CalcCutCarryBlockSoilMonths(TBlockV6& Block, int RunIndex, int BlockNo) {
  CutCarryBlockState& s = S();
  SoilNPoolInputs in;
  SoilNPoolResults r;
  BuildCutCarrySoilNPoolInputs(Block, BlockNo, in);
  CalcBlockSoilNPools(in, r);

  const SoilNSteps* series[14] = {&r.StepImmediateAndGross, &r.StepPoolRelease,   &r.StepSuppressedAndSpread,
                                  &r.StepMineralised,       &r.StepCohortRelease, &r.StepRemovalB,
                                  &r.StepRemovalA,          &r.StepWetLoss,       &r.StepLeached,
                                  &r.StepDeficit,           &r.StepMineralN,      &r.StepMineralInputA,
                                  &r.PlainCohortN,          &r.AgedCohortN};
  auto& tables = ReportStringTables.BlockSoilMonthTables;
  for (int t = 1; t <= 14; ++t)
    for (int k = 1; k <= SoilNStepCount; ++k) tables(RunIndex, t, BlockNo, k) = (*series[t - 1])[k];
  for (int k = 1; k <= SoilNStepCount; ++k) tables(RunIndex, 15, BlockNo, k) = s.StandingHerbageN[k];

  s.Terms(7, kNutN) = r.AnnualSuppressedInput;
  s.Terms(35, kNutN) = r.AnnualWetLoss;
  s.Terms(36, kNutN) = r.AnnualWithdrawn;
  s.SoilPassNLeaching = r.AnnualLeached;
  // N the soil pools gained over the reported year; the mineral pool's change goes with it, as the
  // inorganic soil pool of this block carries no N.
  s.SoilPassNImmobilised = r.PoolsAtStep24[kNutN] - r.PoolsAtStep12[kNutN] + r.MineralNChange;
  s.Terms(32, kNutN) = 0.0;
  StoreBlockMonthlyN2OFactors(BlockNo, s.Water.Monthly);
}

}  // namespace tarvo::farm
