#include "farm/blocks/pastoral_growth.h"

#include <algorithm>

#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/crop_disposal.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/science/runoff_growth.h"
#include "farm/system/outdoor_pigs.h"

// Reads: the working state's site (temperatures, PET, growth rates), soil water (60 cm wilting
// point, monthly stores), monthly fertiliser, organic and effluent N, irrigation, soil tests, the
// fertiliser months' lime rate and terms 1, 2, 8, 13; the shared tables BlockPastureGrown,
// BlockProfileAvailableWater, BlockAnimalTypeShare, BlockProductRemovalPerHa,
// BlockMineralBalancePerHa and the supplement tables of the block; the block's pasture, lime and
// soil-test entries.
// Writes: the growth series and shares, growth factors, plant N uptake, clover fixation (row 7),
// animal products (26), supplements removed (45), feed inputs (10, 11, 12, 15), BlockPastureConc,
// BlockMonthlyPastureN, BlockMonthlyPastureSecond and BlockRelativeYield.
namespace tarvo::farm {

const double CloverFractionByType[9][6] = {
    {0, 0, 0, 0, 0, 0},
    {0, 0.05, 0.1, 0.17, 0.25, 0.35},      // dairy
    {0, 0.05, 0.1, 0.17, 0.25, 0.35},      // dairy replacements
    {0, 0.03, 0.08, 0.12, 0.2, 0.3},       // sheep
    {0, 0.04, 0.09, 0.145, 0.225, 0.325},  // beef
    {0, 0.03, 0.08, 0.12, 0.2, 0.3},       // deer
    {0, 0.03, 0.08, 0.12, 0.2, 0.3},       // dairy goats
    {0, 0.03, 0.08, 0.12, 0.2, 0.3},       // outdoor pigs
    {0, 0.03, 0.08, 0.12, 0.2, 0.3},       // other
};

namespace {

constexpr int kLucerne = 6;
constexpr int kOutdoorPigBlockType = 6;
constexpr int kReferenceCloverLevel = 3;
constexpr double kPastureNCeiling = 5.0;  // % N the clover raise works towards
constexpr double kEffluentKToPasture = 0.88, kEffluentMgToPasture = 0.13;

PastoralBlockState& S() { return PastoralState(); }

double MonthSum(const MonthValues& v) {
  double s = 0.0;
  for (int m = 1; m <= 12; ++m) s += v[m];
  return s;
}

double MonthFertN(const BlockMonthSeries& months, int m) {
  double s = 0.0;
  for (int f = 1; f <= NFormCount; ++f) s += months.FertNForms[f][m];
  return s;
}

double MonthEffluentN(const BlockEffluentInputs& e, int m) {
  double s = 0.0;
  for (int k = 0; k < EffluentKindCount; ++k) s += e.MonthlyN[k][m];
  return s;
}

double CloverTermOf(int cloverLevel, const AnimalShares& shares) {
  PerNutrient values;
  for (int t = 1; t <= kAnimalTypes; ++t) values(t) = shares[t];
  return SumNutrientsByCloverLevel(cloverLevel, values);
}

// Water supply of a month (rain and irrigation), its demand (PET) and the 60 cm store.
void WaterSeries(MonthValues& supply, MonthValues& demand, MonthValues& store) {
  const PastoralBlockState& s = S();
  for (int m = 1; m <= 12; ++m) {
    supply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    demand[m] = s.Site.PET[m];
    store[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
}

// The input vector of the concentration routine: effluent and irrigation K and Mg.
NutrientValues PastureInputVector() {
  const PastoralBlockState& s = S();
  NutrientValues v{};
  v[kNutK] = kEffluentKToPasture * s.Terms(13, kNutK) + s.Terms(8, kNutK);
  v[kNutMg] = kEffluentMgToPasture * s.Terms(13, kNutMg) + s.Terms(8, kNutMg);
  return v;
}

}  // namespace

double PastoralIrrigationN(int IrrSource, double IrrConcN) {
  return IrrSource == 2 || IrrSource == 3 ? IrrConcN : DefaultIrrigationN(IrrSource);
}

void CalcPastoralBlockMonthlyGrowth(int PastureType, int IrrSource, int CloverLevel, double SouthIslandFactor,
                                    const AnimalShares& ClassShares, double ProfileWater, double IrrConcN) {
  PastoralBlockState& s = S();
  BlockMonthSeries& months = s.Months;
  s.CloverTerm = CloverTermOf(CloverLevel, ClassShares);
  const double irrigationN = PastoralIrrigationN(IrrSource, IrrConcN);
  for (int m = 1; m <= 12; ++m)
    months.NInput[m] = irrigationN * months.Irrigation[m] / 100.0 + MonthFertN(months, m) +
                       months.OrganicNApplied[m] + MonthEffluentN(s.Effluent, m);
  MonthValues supply{}, demand{}, store{};
  WaterSeries(supply, demand, store);
  months.Growth.fill(0.0);
  CalcMonthlyPastureGrowth(PastureType, s.Site.Temperature, supply, months.Growth, months.NInput,
                           s.CloverTerm, ProfileWater, s.Water.WP60, demand, store);
  months.Growth[0] = 0.0;
  months.GrowthFactor.fill(0.0);
  CalcMonthlyGrowthFactors(PastureType, s.Site.Temperature, s.Site.GrowthRates, months.GrowthFactor,
                           SouthIslandFactor, s.Site.MeanTemperature);
  const double total = MonthSum(months.Growth);
  for (int m = 0; m <= 12; ++m) months.GrowthShare[m] = m >= 1 && total > 0 ? months.Growth[m] / total : 0.0;
}

void CalcPastoralBlockGrowthSeries(int BlockNo, int PastureType, int CloverLevel,
                                   const AnimalShares& ClassShares) {
  PastoralBlockState& s = S();
  BlockMonthSeries& months = s.Months;
  for (int n = kNutP; n <= kNutH; ++n) s.Terms(7, n) = 0.0;
  double fertN = 0.0, irrigationN = 0.0, effluentN = 0.0;
  for (int m = 1; m <= 12; ++m) {
    fertN += MonthFertN(months, m);
    effluentN += MonthEffluentN(s.Effluent, m);
  }
  irrigationN = s.Terms(8, kNutN);
  const double nInput =
      fertN - MonthSum(months.NUptakeLimit) + irrigationN + MonthSum(months.OrganicNApplied) + effluentN;
  MonthValues supply{}, demand{}, store{};
  WaterSeries(supply, demand, store);
  double fixation = 0.0;
  months.PlantNUptake.fill(0.0);
  CalcMonthlyPlantNUptake(
      PastureType, s.Site.Temperature, supply, months.PlantNUptake, fixation, nInput,
      ModelWorkingArrays.BlockPastureGrown(BlockNo), CloverTermOf(CloverLevel, ClassShares),
      ModelWorkingArrays.BlockProfileAvailableWater(BlockNo), s.Water.WP60, demand, store);
  s.Terms(7, kNutN) = fixation;
}

void CalcPastoralBlockPastureConc(TBlockV6& Block, int BlockNo, int Region) {
  PastoralBlockState& s = S();
  TModelWorkingArrays& w = ModelWorkingArrays;
  PastureConcInputs in;
  in.Monthly.PastureType = Block.pasturetype;
  in.Monthly.Region = Region;
  in.Monthly.LowerBase = Block.Merino;
  GetBlockMonthlyPastureNP(Block, in.Monthly.EnteredN, in.EnteredP);
  // A month whose 60 cm store, irrigation included, stays below field capacity grows pasture of
  // lower N.
  for (int m = 1; m <= 12; ++m) {
    in.Monthly.PastureValues[m] = MonthFertN(s.Months, m);
    in.Monthly.WaterValues[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
  in.Monthly.ReferenceValue = s.Water.FC60;
  for (int t = 1; t <= kAnimalTypes; ++t) in.Monthly.AnimalPercent[t] = w.BlockAnimalTypeShare(BlockNo, t);
  in.SoilGroup = s.Site.SoilGroup;
  in.SClass = RoundToInt(s.Site.SulphateTest);
  in.R1 = {0, 0, s.Tests.OlsenP, s.Tests.K, 0, s.Tests.Ca, s.Tests.Mg, s.Tests.Na, 0};
  in.R2 = PastureInputVector();
  for (int n = 1; n <= kNutrients; ++n) in.R3[n] = s.Terms(1, n);
  in.CloverShare = s.CloverTerm;
  in.SDrainageType = w.BlockDrainageClass(BlockNo);
  in.SDrainageA = RoundToInt(w.BlockAnnualDrainage(BlockNo));
  in.SDrainageB = s.Site.AnionStorage;
  SetPastoralBlockLimeTerms(s, Block.GetLime(), w.ModelBlockAreas(BlockNo), in);
  PastureConcResults out;
  CalcPastureNutrientConc(in, out);
  if (Block.pasturetype != kLucerne && Block.Cloverlevel != kReferenceCloverLevel && Block.Cloverlevel >= 1 &&
      Block.Cloverlevel <= 5) {
    double raise = 0.0;
    for (int t = 1; t <= kAnimalTypes; ++t)
      raise += (CloverFractionByType[t][Block.Cloverlevel] - CloverFractionByType[t][kReferenceCloverLevel]) *
               w.BlockAnimalTypeShare(BlockNo, t) / 100.0 * (kPastureNCeiling - out.Conc[kNutN]);
    out.Conc[kNutN] += raise;
    for (int m = 1; m <= 12; ++m) out.MonthlyN[m] += raise;
  }
  for (int n = 1; n <= kNutrients; ++n) w.BlockPastureConc(BlockNo, n) = out.Conc[n];
  for (int m = 1; m <= 12; ++m) {
    w.BlockMonthlyPastureN(BlockNo, m) = out.MonthlyN[m];
    w.BlockMonthlyPastureSecond(BlockNo, m) = out.MonthlyP[m];
  }
}

void SetPastoralBlockLimeTerms(const PastoralBlockState& s, const TLimeV6* OwnLime, double Area,
                               PastureConcInputs& In) {
  // The fertiliser months' lime takes the place of the block's own, as on the other blocks with a
  // fertiliser programme.
  if (!IsZero(s.Fert.LimeRate)) {
    In.MgS = ProgrammeLimeMgPercent(s, s.Fert.LimeRate);
    In.MgG = s.Terms(2, kNutCa);
    return;
  }
  if (OwnLime == nullptr || !(OwnLime->limerate > 0)) return;
  In.MgB = OwnLime->limematerial;
  In.MgS = OwnLime->limeMg;
  In.MgG = OwnLime->limeCa * BlockLimeTonnesPerHa(*OwnLime, Area);
}

void CalcPrepassRelativeYield(TBlockV6& Block, int BlockNo) {
  PastoralBlockState& s = S();
  NutrientValues amounts = PastureInputVector();
  for (int n = 1; n <= kNutrients; ++n) amounts[n] += s.Terms(1, n);
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(Block, order, group);
  const double sulphate = EstimatePESoTest(group, Block.PESo, Block.TotalStest, Block.QTSO4);
  NutrientValues yields{};
  CalcRelativeYield(Block.BlockType, order, group, yields, amounts, sulphate, Block.TotalStest, Block.Olsenp,
                    Block.QtK, Block.QTCa, Block.QTMg, Block.QTna);
  ModelWorkingArrays.BlockRelativeYield(BlockNo) = yields[0];
}

// The five animal transfer terms: what the feeding places move to or from the block (the intake
// model's BlockFeedingAreaNutrients 1..5, kg of the block), per ha; H counts the other way.
void LoadPastoralBlockAnimalFlowsScaled(int BlockNo, int Nutrient, double Factor, double Area) {
  PastoralBlockState& s = S();
  constexpr int kRows[6] = {0, 52, 56, 54, 51, 53};
  for (int k = 1; k <= 5; ++k) {
    const double v = Area > 0.0 ? ModelWorkingArrays.BlockFeedingAreaNutrients[k](BlockNo, Nutrient) * Factor / Area
                                : 0.0;
    s.Terms(kRows[k], Nutrient) = Nutrient == kNutH ? -v : v;
  }
  // On an outdoor-pig block the excreta of pigs off the paddocks, and the stored straw, go to the
  // barn (row 52) and the village (row 56).
  if (ModelWorkingArrays.ModelBlockTypes(BlockNo) == kOutdoorPigBlockType) {
    const double barn = OutdoorPigResults.BlockToBarn(BlockNo, Nutrient) * Factor;
    const double village = OutdoorPigResults.BlockToVillage(BlockNo, Nutrient) * Factor;
    s.Terms(52, Nutrient) += Nutrient == kNutH ? -barn : barn;
    s.Terms(56, Nutrient) += Nutrient == kNutH ? -village : village;
  }
}

void LoadPastoralBlockAnimalFlows(int BlockNo, int Nutrient, double Area) {
  LoadPastoralBlockAnimalFlowsScaled(BlockNo, Nutrient, 1.0, Area);
}

void LoadPastoralBlockPigInputs(int BlockNo) {
  const bool pigs = ModelWorkingArrays.ModelBlockTypes(BlockNo) == kOutdoorPigBlockType;
  for (int n = 1; n <= kNutrients; ++n)
    S().Terms(26, n) = ModelWorkingArrays.BlockProductRemovalPerHa(BlockNo, n) +
                       (pigs ? OutdoorPigResults.BlockGrowth(BlockNo, n) : 0.0);
}

void LoadPastoralBlockTransfers(int BlockNo) {
  for (int n = 1; n <= kNutrients; ++n) {
    const double v = ModelWorkingArrays.RemovedSuppBlockHarvestNutrient(BlockNo, n);
    S().Terms(45, n) = n == kNutH ? -v : v;
  }
}

void LoadPastoralBlockFeedInputs(int BlockNo) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  for (int n = 1; n <= kNutrients; ++n) {
    S().Terms(10, n) = w.ImportedSuppBlockNutrient(BlockNo, n) + w.LeftoverBlockNutrient(BlockNo, n) +
                       w.RemovedLeftoverBlockNutrient(BlockNo, n);
    S().Terms(11, n) = w.StoredSuppBlockNutrient(BlockNo, n);
    S().Terms(12, n) = w.RemovedSuppBlockNutrient(BlockNo, n) + BlockCropFeedNutrientPerHa(BlockNo, n);
    S().Terms(15, n) = w.BlockMineralBalancePerHa(BlockNo, n);
    // The pigs' feed and straw come onto their block from off the farm.
    if (w.ModelBlockTypes(BlockNo) == kOutdoorPigBlockType) S().Terms(10, n) += OutdoorPigResults.BlockFeedIn(BlockNo, n);
  }
}

}  // namespace tarvo::farm
