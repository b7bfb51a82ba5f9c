#include "farm/blocks/cut_carry_block.h"

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_runoff_stage.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/blocks/cut_carry_block_budget.h"
#include "farm/blocks/cut_carry_block_soil_pass.h"
#include "farm/data/UdataSupplement.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"
#include "farm/system/removed_supplement_rows.h"
#include "farm/system/supplement_partition.h"

// Reads: the block's soil tests, pasture type, irrigation source and concentration, lime, effluent
// flags, removed supplements and IrrAppMethod; BlockAnimalTypeShare, BlockProfileAvailableWater,
// RemovedSuppBlockHarvest, BlockPastureGrown, BlockFertLime, BlockAnnualDrainage,
// BlockDrainageClass, BlockAnnualIrrigation, RemovedSuppBlockHarvestNutrient (the nutrients the
// supplement accounting took from the block in its cuts), ModelBlockAreas, AnimalTypePresent.
// Writes: through the shared stages and its own, the block's budget line, report rows, comments,
// greenhouse-gas figures and per-block water tables; itself BlockRelativeYield (to 0),
// BlockPLossComponents 1 at half its value, and adds the block's crop energy to BlockCropEnergy.
namespace tarvo::farm {

CutCarryBlockState& CutCarryState() {
  static CutCarryBlockState state;
  return state;
}

namespace {

constexpr int kLucerne = 6;
constexpr double kCloverTerm = 0.15;  // the growth, uptake and concentration routines' term
constexpr double kEffluentKToHerbage = 0.88, kEffluentMgToHerbage = 0.13;
constexpr int kSoilCaFactor = 20, kSoilMgFactor = 21, kSoilNaFactor = 22;
constexpr double kOlsenPToOrganicPool = 0.04;  // of converted Olsen P, kg P/ha/yr
constexpr double kSToInput = 0.03;             // kg S per unit of the weighted S input
constexpr double kSulphateWeight = 0.9;
constexpr double kPLossComponent1Share = 0.5;  // the soil P in runoff of an ungrazed block
constexpr double kCropEnergyPerHa = 0.5;       // MJ a year per ha of the cut and carried crop
constexpr int kMaxCuts = 16;                   // removed-supplement amounts kept per block
constexpr int kDairyGoats = 6;

// The assumed effluent loading of an effluent block before the farm effluent model has run,
// kg/ha/yr of N, P, K, S, Ca, Mg, Na; H is left as it stands.
constexpr double kAssumedEffluentLoading[] = {0, 150, 20, 120, 25, 17, 14, 12};

CutCarryBlockState& S() { return CutCarryState(); }
TModelWorkingArrays& W() { return ModelWorkingArrays; }

double MonthFertN(const BlockMonthSeries& months, int m) {
  double s = 0.0;
  for (int f = 1; f <= NFormCount; ++f) s += months.FertNForms[f][m];
  return s;
}

double MonthSum(const MonthValues& v) {
  double s = 0.0;
  for (int m = 1; m <= 12; ++m) s += v[m];
  return s;
}

// The two monthly effluent N series that reach the herbage: the effluent stage's kinds, and the
// other (organic) inputs applied as fertiliser.
double MonthEffluentN(const CutCarryBlockState& s, int m) {
  return BlockMonthlyEffluentN(s, m) + s.Months.OrganicNApplied[m];
}

// Water supply of a month (rain and irrigation), its demand (PET) and the 60 cm store.
void WaterSeries(MonthValues& supply, MonthValues& demand, MonthValues& store) {
  const CutCarryBlockState& s = S();
  for (int m = 1; m <= 12; ++m) {
    supply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    demand[m] = s.Site.PET[m];
    store[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
}

double IrrigationNConc(const TBlockV6& b) {
  if (b.irrsource == 2 || b.irrsource == 3) return b.irrconcN;
  PerNutrient conc;
  DefaultIrrigationConcentrations(b.irrsource, conc);
  return conc(kNutN);
}

void ZeroRow(int row) {
  for (int n = 1; n <= kNutrients; ++n) S().Terms(row, n) = 0.0;
}

// Effluent of the pre-pass: none on a block that takes no liquid effluent; the assumed loading
// before the farm effluent model has run; the block's real effluent after it.
void PrepassEffluent(TBlockV6& b, int blockNo, bool useBlockEffluent) {
  CutCarryBlockState& s = S();
  if (!b.LiquidEffluentBlock && !b.BlockEffWPliquid) {
    ZeroRow(13);
  } else if (useBlockEffluent) {
    CalcBlockEffluent(s, b, blockNo, false);
  } else {
    for (int n = kNutN; n <= kNutNa; ++n) s.Terms(13, n) = kAssumedEffluentLoading[n];
  }
}

// The second supplement pass of one cut: its nutrients by destination into the farm supplement
// tables, and what it took from the block. Cut-and-carry cuts are weighed as cut (no storage loss).
void HandCutToSupplementAccounting(TBlockSuppRemovedV6& cut, TleftOverV6& leftOver,
                                   TPastleftOverV6& pastLeftOver, const PerBlock<bool>& passThroughA,
                                   const BlockByType<double>& passThroughB, const PerNutrient& row,
                                   int blockNo, int cutNo) {
  constexpr bool kWeighedAsCut = true;
  CalcRemovedSupplementNutrients(cut, leftOver, pastLeftOver, passThroughB, passThroughA,
                                 W().AnimalTypePresent(kDairyGoats), row, kWeighedAsCut, blockNo,
                                 W().RemovedSuppItemDM(blockNo, cutNo));
}

// Every cut of the block, in child order, with its nutrient row (% of DM) for the supplement
// accounting.
void RemovedSupplementRows(TBlockV6& b, TleftOverV6& leftOver, TPastleftOverV6& pastLeftOver,
                           const PerBlock<bool>& passThroughA, const BlockByType<double>& passThroughB,
                           int blockNo, int climateRegion) {
  const int cuts = ChildCountOfClass<TBlockSuppRemovedV6>(&b);
  if (cuts < 1) return;
  const double kInput = S().Terms(1, kNutK);
  const bool lucerne = b.pasturetype == kLucerne;
  const PerNutrient conc = lucerne ? PerNutrient{} : CutCarryHerbageConc(b, blockNo, climateRegion);
  for (int k = 0; k < cuts && k < kMaxCuts; ++k) {
    TBlockSuppRemovedV6& cut = *ChildOfClass<TBlockSuppRemovedV6>(&b, k);
    const int type = cut.GetSuppCalcItem()->SuppType;
    PerNutrient row;
    if (lucerne)
      GetSupplementNutrientRow(type, kInput, row);
    else
      GetSupplementNutrientRowByType(type == 0 ? 1 : type, conc, kInput, row);
    HandCutToSupplementAccounting(cut, leftOver, pastLeftOver, passThroughA, passThroughB, row, blockNo,
                                  k + 1);
  }
}

}  // namespace

void CutCarryIrrigationSlots(int IrrAppMethod, double Irrigation, double& First, double& Second,
                             double& Third) {
  First = Second = Third = 0.0;
  if (IrrAppMethod == 1)
    First = Irrigation;
  else if (IrrAppMethod == 2)
    Second = Irrigation;
  else if (IrrAppMethod >= 3 && IrrAppMethod <= 5)
    Third = Irrigation;
}

void SetupCutCarryBlock(TBlockV6& Block, int BlockNo, int ClimateRegion, int NearestTown) {
  CutCarryBlockState& s = S();
  s.Terms.Fill(0.0);
  s.OtherInputNToAir = 0.0;
  s.SoilPassNLeaching = s.SoilPassNImmobilised = 0.0;
  s.StandingHerbageN.fill(0.0);
  s.NInDrainage = 0.0;
  s.PLossRisk = TPLossRiskCategories{};
  s.Water.DrainedWater = 0.0;
  W().BlockRelativeYield(BlockNo) = 0.0;
  // Site, depths and climate; the per-block N results of the soil and greenhouse-gas stages to 0.
  SetupBlockSite(s, Block, BlockNo, ClimateRegion, NearestTown);
  // The drainage, irrigation and flood flag of the block, then its water balance.
  LoadBlockSoilAndMonths(s, Block, BlockNo, ClimateRegion);
}

void CalcCutCarryBlockSoilTestLevels(TBlockV6& Block) {
  CutCarryBlockState& s = S();
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  auto param = [&](int key) { return SoilParameter(key, order, group, 0, 0, 0, false); };
  s.Tests.OlsenP = ConvertOlsenPBySoil(order, group, Block.Olsenp);
  s.Tests.K = MultiplyBy27(Block.QtK);
  s.Tests.Ca = param(kSoilCaFactor) * Block.QTCa;
  s.Tests.Mg = param(kSoilMgFactor) * Block.QTMg;
  s.Tests.Na = param(kSoilNaFactor) * Block.QTna;
}

void CalcCutCarryBlockGrowth(TBlockV6& Block, int BlockNo) {
  CutCarryBlockState& s = S();
  BlockMonthSeries& months = s.Months;
  const double conc = IrrigationNConc(Block);
  for (int m = 1; m <= 12; ++m)
    months.NInput[m] = MonthFertN(months, m) + PercentOf(conc, months.Irrigation[m]) + MonthEffluentN(s, m);
  MonthValues supply{}, demand{}, store{};
  WaterSeries(supply, demand, store);
  months.Growth.fill(0.0);
  CalcMonthlyPastureGrowth(Block.pasturetype, s.Site.Temperature, supply, months.Growth, months.NInput,
                           kCloverTerm, W().BlockProfileAvailableWater(BlockNo), s.Water.WP60, demand, store);
  months.Growth[0] = 0.0;
  const double total = MonthSum(months.Growth);
  for (int m = 0; m <= 12; ++m) months.GrowthShare[m] = m >= 1 && total > 0 ? months.Growth[m] / total : 0.0;
}

void CalcCutCarryBlockPlantNUptake(TBlockV6& Block, int BlockNo) {
  CutCarryBlockState& s = S();
  BlockMonthSeries& months = s.Months;
  for (int n = kNutP; n <= kNutH; ++n) s.Terms(7, n) = 0.0;
  double effluentN = 0.0;
  for (int m = 1; m <= 12; ++m) effluentN += MonthEffluentN(s, m);
  const double available = s.Terms(1, kNutN) - MonthSum(months.NUptakeLimit) + s.Terms(8, kNutN) + effluentN;
  MonthValues supply{}, demand{}, store{};
  WaterSeries(supply, demand, store);
  double fixation = 0.0;
  months.PlantNUptake.fill(0.0);
  CalcMonthlyPlantNUptake(Block.pasturetype, s.Site.Temperature, supply, months.PlantNUptake, fixation,
                          available, CutCarryRemovedDM(BlockNo), kCloverTerm,
                          W().BlockProfileAvailableWater(BlockNo), s.Water.WP60, demand, store);
  s.Terms(7, kNutN) = fixation;
}

void CalcCutCarryBlockSoilRelease(TBlockV6& Block) {
  CutCarryBlockState& s = S();
  const double kAvailable = s.Tests.K + s.Terms(1, kNutK) + s.Terms(8, kNutK) - s.Terms(46, kNutK);
  NutrientValues release{};
  CalcBlockSoilNutrientRelease(Block, release, Block.QtK, kAvailable, s.Site.MeanTemperature,
                               s.Site.AnnualRainfall);
  for (int n = 1; n <= kNutrients; ++n) s.Terms(9, n) = release[n];
}

void LoadCutCarryBlockRemoval(int BlockNo) {
  for (int n = 1; n <= kNutrients; ++n) S().Terms(45, n) = W().RemovedSuppBlockHarvestNutrient(BlockNo, n);
}

void CalcCutCarryBlockLeaching(TBlockV6& Block, int BlockNo) {
  CutCarryBlockState& s = S();
  // The shared leaching of the fertiliser stage, nutrient by nutrient (Mg follows the N leached and
  // Ca the K leached, so N and K go first); it adds the nutrients of the irrigation water that
  // drains. The outwash of flood irrigation is not added: it leaves in its own row (46), which the
  // balance and the "To water" line count already. The block's bulk density stands in the place of
  // the parent material of K and Ca, S leaches as from a dairy block, and Na follows the drainage.
  BlockLeachingPolicy policy;
  policy.BulkDensityClass = true;
  policy.CaFollowsKLeaching = true;
  policy.SSecondFlagSet = true;
  policy.NaFollowsDrainage = true;
  for (int n = 1; n <= kNutrients; ++n)
    CalcBlockFertiliserNutrients(s, Block, BlockNo, n, s.SoilPassNLeaching, policy);
}

void CalcCutCarryBlockPoolChange(int BlockNo) {
  CutCarryBlockState& s = S();
  ZeroRow(31);
  s.Terms(31, kNutN) += s.SoilPassNImmobilised;
  s.Terms(31, kNutP) += kOlsenPToOrganicPool * s.Tests.OlsenP;
  const auto& t = s.Terms;
  s.Terms(31, kNutS) = CalcWeightedNetInput(
      s.Site.SulphateTest, kSulphateWeight, W().BlockPastureGrown(BlockNo),
      (t(14, kNutS) + t(20, kNutS)) / kSToInput, (t(13, kNutS) + t(19, kNutS)) / kSToInput, 0.0);
}

CutCarryLimeTerms CutCarryBlockLimeTerms(TBlockV6& Block, int BlockNo) {
  const CutCarryBlockState& s = S();
  CutCarryLimeTerms terms;
  const double programme = W().BlockFertLime(BlockNo);
  if (programme > 0) {
    const double ca = s.Terms(2, kNutCa);
    terms.CaAmount = ca;
    terms.MgShare = ProgrammeLimeMgPercent(s, programme);
    return terms;
  }
  TLimeV6& lime = *Block.GetLime();
  if (!(lime.limerate > 0)) return terms;
  terms.CaAmount = BlockLimeTonnesPerHa(lime, W().ModelBlockAreas(BlockNo)) * lime.limeCa;
  terms.MgShare = lime.limeMg;
  terms.CapitalYears = lime.LimeCapitalYears;
  return terms;
}

PerNutrient CutCarryHerbageConc(TBlockV6& Block, int BlockNo, int ClimateRegion) {
  const CutCarryBlockState& s = S();
  const TModelWorkingArrays& w = W();
  PastureConcInputs in;
  in.Monthly.PastureType = Block.pasturetype;
  in.Monthly.Region = ClimateRegion;
  in.Monthly.LowerBase = Block.Merino;
  GetBlockMonthlyPastureNP(Block, in.Monthly.EnteredN, in.EnteredP);
  // A month whose 60 cm store, irrigation included, stays below field capacity grows herbage of
  // lower N, as on a pastoral block.
  for (int m = 1; m <= 12; ++m) {
    in.Monthly.PastureValues[m] = MonthFertN(s.Months, m);
    in.Monthly.WaterValues[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
  in.Monthly.ReferenceValue = s.Water.FC60;
  for (int t = 1; t <= kAnimalTypes; ++t) in.Monthly.AnimalPercent[t] = w.BlockAnimalTypeShare(BlockNo, t);
  in.SoilGroup = s.Site.SoilGroup;
  in.SClass = RoundToInt(s.Site.SulphateTest);
  in.R1 = {0, 0, s.Tests.OlsenP, s.Tests.K, 0, s.Tests.Ca, s.Tests.Mg, s.Tests.Na, 0};
  in.R2[kNutK] = kEffluentKToHerbage * s.Terms(13, kNutK) + s.Terms(8, kNutK);
  in.R2[kNutMg] = kEffluentMgToHerbage * s.Terms(13, kNutMg) + s.Terms(8, kNutMg);
  for (int n = 1; n <= kNutrients; ++n) in.R3[n] = s.Terms(1, n);
  in.CloverShare = kCloverTerm;
  in.SDrainageType = w.BlockDrainageClass(BlockNo);
  in.SDrainageA = RoundToInt(w.BlockAnnualDrainage(BlockNo));
  in.SDrainageB = s.Site.AnionStorage;
  const CutCarryLimeTerms lime = CutCarryBlockLimeTerms(Block, BlockNo);
  in.MgB = lime.CapitalYears;
  in.MgS = lime.MgShare;
  in.MgG = lime.CaAmount;
  PastureConcResults out;
  CalcPastureNutrientConc(in, out);
  PerNutrient conc;
  for (int n = 1; n <= kNutrients; ++n) conc(n) = out.Conc[n];
  return conc;
}

void PrepassCutCarryBlock(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver, int BlockNo,
                          int ClimateRegion, int NearestTown, const PerBlock<bool>& PassThroughA,
                          bool UseBlockEffluent, const BlockByType<double>& PassThroughB) {
  CutCarryBlockState& s = S();
  SetupCutCarryBlock(Block, BlockNo, ClimateRegion, NearestTown);
  CalcCutCarryBlockSoilTestLevels(Block);
  CalcBlockIrrigationNutrients(s, Block, W().ModelBlockAreas(BlockNo));
  PrepassEffluent(Block, BlockNo, UseBlockEffluent);
  CalcBlockFertiliser(s, Block, BlockNo, false);
  RemovedSupplementRows(Block, LeftOver, PastLeftOver, PassThroughA, PassThroughB, BlockNo, ClimateRegion);
}

void CalcCutCarryBlock(TBlockV6& Block, int RunIndex, int BlockNo, int ClimateRegion, int NearestTown,
                       int FDELiquidDisposal, TReportSettingsV6& ReportSettings,
                       TGHGEmissionFactorsV6& GHGFactors) {
  CutCarryBlockState& s = S();
  TModelWorkingArrays& w = W();
  ReportStringTables.BlockComments(RunIndex, BlockNo).clear();

  // Site, soil water and the inputs.
  SetupCutCarryBlock(Block, BlockNo, ClimateRegion, NearestTown);
  CalcCutCarryBlockSoilTestLevels(Block);
  CalcBlockFertiliser(s, Block, BlockNo, false);
  CalcBlockEffluent(s, Block, BlockNo, false);
  CalcBlockRainInputs(s, Block, s.Site.AnnualRainfall);
  CalcBlockIrrigationNutrients(s, Block, w.ModelBlockAreas(BlockNo));
  CalcBlockFloodIrrigationInputs(s);

  // The herbage, the soil and what the cuts take.
  CalcCutCarryBlockGrowth(Block, BlockNo);
  CalcCutCarryBlockPlantNUptake(Block, BlockNo);
  CalcCutCarryBlockSoilRelease(Block);
  LoadCutCarryBlockRemoval(BlockNo);
  CalcCutCarryBlockSoilMonths(Block, RunIndex, BlockNo);
  CalcCutCarryBlockLeaching(Block, BlockNo);

  // Runoff with the P loss components, pool change, artificial drains.
  CalcBlockRunoff(s, Block, BlockNo, ClimateRegion, FDELiquidDisposal);
  w.BlockPLossComponents(BlockNo, 1) *= kPLossComponent1Share;
  CalcCutCarryBlockPoolChange(BlockNo);
  ApplyBlockDrainage(s, Block, BlockNo);

  // Closure, the budget line and report rows, the wetland rows, greenhouse gases.
  CloseCutCarryBlockBudget(BlockNo);
  FillCutCarryBlockBudget(Block, ReportSettings, RunIndex, BlockNo, s.Site.SoilOrder, s.Site.SoilGroup,
                          Block.pasturetype, Block.ImpededLayerDepth);
  ReportBlockWetland(s, Block, RunIndex, BlockNo);
  double irr1 = 0, irr2 = 0, irr3 = 0;
  CutCarryIrrigationSlots(Block.IrrAppMethod, w.BlockAnnualIrrigation(BlockNo), irr1, irr2, irr3);
  // No excreta reach the block, so no nitrification inhibitor works on it.
  s.DCD.Efficacy.Fill(0.0);
  s.DCD.LongTerm.Fill(0.0);
  s.DCD.MonthEfficacy.Fill(0.0);
  BlockGHGPolicy policy;
  policy.ExcretaLoop = false;
  CalcBlockGHG(s, s.DCD, RunIndex, BlockNo, irr1, irr2, irr3, GHGFactors, policy);
  w.BlockCropEnergy(BlockNo) += kCropEnergyPerHa * w.ModelBlockAreas(BlockNo);
}

}  // namespace tarvo::farm
