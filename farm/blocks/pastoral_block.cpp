#include "farm/blocks/pastoral_block.h"

#include <algorithm>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_p_loss_risk.h"
#include "farm/blocks/block_runoff_stage.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_budget.h"
#include "farm/blocks/pastoral_comments.h"
#include "farm/blocks/pastoral_growth.h"
#include "farm/blocks/pastoral_maintenance.h"
#include "farm/blocks/pastoral_pools.h"
#include "farm/blocks/pastoral_soil_pass.h"
#include "farm/data/UdataSupplement.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/processes/dcd_model.h"
#include "farm/science/runoff_growth.h"
#include "farm/system/outdoor_pigs.h"
#include "farm/system/removed_supplement_rows.h"
#include "farm/system/supplement_partition.h"

// Reads: BlockAnimalTypeShare, BlockProfileAvailableWater, BlockPastureConc, BlockPastureGrown,
// RemovedSuppBlockHarvest, BlockMonthlyAnimalPresence, BlockTopographyClass, BlockAnnualDrainage,
// BlockAnnualIrrigation, ModelBlockAreas, ModelBlockCount and the block's budget line once written.
// Writes: through its stages, the block's budget line, report rows and shared per-block tables;
// itself BlockComments (cleared), BlockMonthlyGrowthShare, BlockClassGrazingFactor,
// BlockPastureUtilisation and BlockAnnualGrowth of an outdoor-pig block, budget row 3 of N.
namespace tarvo::farm {

const double AssumedEffluentLoading[8] = {150, 20, 120, 25, 17, 14, 12, 0};

namespace {

constexpr int kOutdoorPigBlock = 6;
constexpr double kNPerDCDApplication = 6.0;  // kg N/ha of one DCD application
constexpr double kRerunShareLimit = 0.7;     // below it, removed supplements limit grazing
constexpr double kLowShare = 0.3;
constexpr double kLowShareFactor = 0.2;
constexpr double kPigCloverTerm = 0.1;
constexpr int kOutdoorPigs = 7;  // animal type
constexpr int kDairyGoats = 6;   // animal type
constexpr int kRemovedItemsPerBlock = 16;  // RemovedSuppItemDM holds 16 items per block
constexpr int kRerunFirstMonth = 9;  // the walk starts in September
constexpr int kEasyHill = 3, kSteepHill = 4;

PastoralBlockState& S() { return PastoralState(); }
TModelWorkingArrays& W() { return ModelWorkingArrays; }

void CopyClassShares(int blockNo) {
  for (int t = 0; t <= kAnimalTypes; ++t)
    S().ClassShares[t] = t == 0 ? 0.0 : W().BlockAnimalTypeShare(blockNo, t);
}

void MonthlyGrowthOf(TBlockV6& block, int blockNo) {
  CalcPastoralBlockMonthlyGrowth(block.pasturetype, block.irrsource, block.Cloverlevel,
                                 block.GetUrineParameters()->SouthIslandFactor, S().ClassShares,
                                 W().BlockProfileAvailableWater(blockNo), block.irrconcN);
}

// The N leaching per litre of drainage below the block (mg/L), 0 on hill country or without drainage.
double NInDrainage(int run, int blockNo) {
  const int topography = W().BlockTopographyClass(blockNo);
  const double drainage = W().BlockAnnualDrainage(blockNo);
  if (topography == kEasyHill || topography == kSteepHill || IsZero(drainage)) return 0.0;
  const double leached =
      BlockNutrientBudget(run, blockNo, kNutN, 27) + BlockNutrientBudget(run, blockNo, kNutN, 49);
  return RoundTo(leached / drainage * 100.0, -1);
}

// The nitrification inhibitor on the block: the count of applications gives budget row 3 of N.
void ApplyDCD(TBlockV6& block, int blockNo, TDCDV6& farmDCD) {
  PastoralBlockState& s = S();
  // The inhibitor writes and its readers read only the block's own rows.
  s.DCD.Efficacy.FillFirst(blockNo, 0.0);
  s.DCD.LongTerm.FillFirst(blockNo, 0.0);
  s.DCD.MonthEfficacy.FillFirst(blockNo, 0.0);
  DCDBlockInputs in;
  in.BlockNo = blockNo;
  for (int t = 1; t <= kAnimalTypes; ++t) in.AnimalPresence(t) = s.ClassShares[t];
  in.Temperature = s.Site.Temperature;
  for (int m = 1; m <= 12; ++m) {
    in.S[m] = s.Water.Monthly.MeanTopsoilStore[m];
    in.W[m] = s.Water.Monthly.TopsoilDrainage[m];
  }
  int count = 0;
  CalcDCDEffect(farmDCD, *block.GetDCD(), in, s.DCD, count);
  s.DCDApplications = count;
  s.Terms(3, kNutN) = kNPerDCDApplication * count;
}

// The three irrigation amounts of the greenhouse-gas stage: the block's irrigation in the slot of
// its application method (1; 2; 3 to 5), the other slots 0.
void IrrigationSlots(int method, double irrigation, double& first, double& second, double& third) {
  first = second = third = 0.0;
  if (method == 1)
    first = irrigation;
  else if (method == 2)
    second = irrigation;
  else if (method >= 3 && method <= 5)
    third = irrigation;
}

}  // namespace

double RerunGrazingFactor(double Share) {
  return Share < kLowShare ? kLowShareFactor : (1.0 - Share) * 0.75 - 0.025;
}

void CalcPastoralBlock(TBlockV6& Block, int RunIndex, int BlockNo, int Region, int NearestTown,
                       int FDELiquidDisposal, int TargetEffluent, TDCDV6& FarmDCD,
                       TReportSettingsV6& ReportSettings, TGHGEmissionFactorsV6& GHGFactors) {
  PastoralBlockState& s = S();
  // 1-2: site, cleared comments and state.
  SetupPastoralBlockSite(Block, BlockNo, Region, NearestTown);
  ReportStringTables.BlockComments(RunIndex, BlockNo).clear();
  CopyClassShares(BlockNo);
  ClearPastoralBlockState();

  // 3: soil water, soil tests and the inputs.
  LoadPastoralBlockSoilAndMonths(Block, BlockNo, Region);
  CalcPastoralBlockSoilTestLevels(Block);
  CalcPastoralBlockFertiliser(Block, BlockNo);
  CalcPastoralBlockEffluent(Block, BlockNo);
  CalcPastoralBlockRainInputs(Block);
  CalcPastoralBlockIrrigationNutrients(Block, BlockNo);
  CalcPastoralBlockFloodIrrigationInputs(BlockNo);

  // 4-5: pasture growth, N uptake and fixation, the animals' flows. On an outdoor-pig block the
  // growth factors are held back in months when the pigs want more than the block grows.
  MonthlyGrowthOf(Block, BlockNo);
  if (Block.BlockType == kOutdoorPigBlock) ScaleByMonthlyRatio(BlockNo, s.Months.GrowthFactor);
  CalcPastoralBlockGrowthSeries(BlockNo, Block.pasturetype, Block.Cloverlevel, s.ClassShares);
  LoadPastoralBlockPigInputs(BlockNo);
  CalcPastoralBlockPastureConc(Block, BlockNo, Region);
  LoadPastoralBlockTransfers(BlockNo);
  LoadPastoralBlockFeedInputs(BlockNo);

  // 6-7: nitrification inhibitor; runoff and the filter strip.
  ApplyDCD(Block, BlockNo, FarmDCD);
  CalcPastoralBlockIrrigation(Block, BlockNo, Region, FDELiquidDisposal);
  CalcPastoralBlockRiparian(Block, BlockNo);

  // 8: the nutrient loop.
  const double area = W().ModelBlockAreas(BlockNo);
  for (int n = 1; n <= kNutrients; ++n) {
    CalcPastoralBlockLossCoefficient(Block, n);
    LoadPastoralBlockAnimalFlows(BlockNo, n, area);
    if (n == kNutN) {
      CalcPastoralBlockSoilMonths(Block, RunIndex, BlockNo);
      CalcPastoralBlockOrganicMatterChange(Block);
    }
    CalcPastoralBlockFertiliserNutrients(Block, BlockNo, n);
    CalcPastoralBlockPoolChange(Block, BlockNo, n);
    AdjustPastoralBlockForCultivation(BlockNo, n, Block.pasturetype, Block.PastureCultivated);
  }

  // 9-10: urine patches, acidity, drains; then every balance goes into a pool.
  CalcPastoralBlockSoilN(Block, BlockNo);
  CalcPastoralBlockBalances(Block, BlockNo);
  ApplyPastoralBlockWetland(Block, BlockNo);
  for (int n = 1; n <= kNutrients; ++n) SettlePastoralBlockPools(BlockNo, n, Block.NImmobPotential);

  // 11-13: the budget line, greenhouse gases, report rows.
  FillPastoralBlockBudget(Block, RunIndex, BlockNo);
  double irr1 = 0, irr2 = 0, irr3 = 0;
  IrrigationSlots(Block.IrrAppMethod, W().BlockAnnualIrrigation(BlockNo), irr1, irr2, irr3);
  CalcPastoralBlockGHG(RunIndex, BlockNo, Region, NearestTown, 0, irr1, irr2, irr3, GHGFactors);
  FillPastoralBlockPLossRisk(RunIndex, BlockNo, s.Riparian.PRemoved);
  FillPastoralBlockOtherValues(Block, ReportSettings, RunIndex, BlockNo, HasDCDData(FarmDCD));
  ReportPastoralBlockWetland(Block, RunIndex, BlockNo);
  FillPastoralBlockStockingTexts(RunIndex, BlockNo, TargetEffluent);

  // 14: the maintenance solver works on the block's terms; the reported inorganic soil pool change
  // is kept whatever it does.
  NutrientValues poolChange{};
  for (int n = 1; n <= kNutrients; ++n) poolChange[n] = s.Terms(32, n);
  CalcPastoralBlockMaintenance(Block, RunIndex, BlockNo, FDELiquidDisposal, Region);
  for (int n = 1; n <= kNutrients; ++n) s.Terms(32, n) = poolChange[n];

  // 15-16: N in drainage for the advisory comments, then the maintenance texts of the effluent
  // comparison.
  s.NInDrainage = NInDrainage(RunIndex, BlockNo);
  CommentPastoralBlock(Block, RunIndex, BlockNo, s.NInDrainage, TargetEffluent, Block.NImmobPotential,
                       s.Site.SoilGroup, s.Site.SoilOrder);
  FillPastoralBlockMaintenanceTexts(RunIndex, BlockNo);
}

void PrepassPastoralBlock(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver, int BlockNo,
                          int Region, int NearestTown, const PerBlock<bool>& BlockFlags,
                          bool UseBlockEffluent, const BlockByType<double>& FeedWork) {
  PastoralBlockState& s = S();
  SetupPastoralBlockSite(Block, BlockNo, Region, NearestTown);
  LoadPastoralBlockSoilAndMonths(Block, BlockNo, Region);
  CalcPastoralBlockSoilTestLevels(Block);
  CalcPastoralBlockIrrigationNutrients(Block, BlockNo);

  CopyClassShares(BlockNo);
  MonthlyGrowthOf(Block, BlockNo);
  for (int m = 1; m <= 12; ++m) W().BlockMonthlyGrowthShare(BlockNo, m) = s.Months.GrowthShare[m];

  if (!Block.LiquidEffluentBlock && !Block.BlockEffWPliquid) {
    for (int n = 1; n <= kNutrients; ++n) s.Terms(13, n) = 0.0;
  } else if (UseBlockEffluent) {
    CalcPastoralBlockEffluent(Block, BlockNo);
  } else {
    for (int n = kNutN; n <= kNutNa; ++n) s.Terms(13, n) = AssumedEffluentLoading[n - 1];
  }

  CalcPastoralBlockFertiliser(Block, BlockNo);
  CalcPastoralBlockPastureConc(Block, BlockNo, Region);
  PerNutrient conc;
  for (int n = 1; n <= kNutrients; ++n) conc(n) = W().BlockPastureConc(BlockNo, n);
  CalcPastoralBlockRemovedSupplements(Block, LeftOver, PastLeftOver, BlockFlags, FeedWork, conc,
                                      s.Terms(1, kNutK), BlockNo);
  CalcPrepassRelativeYield(Block, BlockNo);
}

void CalcPastoralBlockRemovedSupplements(TBlockV6& Block, TleftOverV6& LeftOver,
                                         TPastleftOverV6& PastLeftOver, const PerBlock<bool>& BlockFlags,
                                         const BlockByType<double>& FeedWork, const PerNutrient& PastureConc,
                                         double KInput, int BlockNo) {
  constexpr int kLucerne = 6;
  // Supplements taken off a pastoral block may be stored first: their storage loss is taken.
  constexpr bool kWeighedAsCut = false;
  const int children = std::min(ChildCountOfClass<TBlockSuppRemovedV6>(&Block), kRemovedItemsPerBlock);
  for (int k = 0; k < children; ++k) {
    TBlockSuppRemovedV6& removed = *ChildOfClass<TBlockSuppRemovedV6>(&Block, k);
    const int type = removed.GetSuppCalcItem()->SuppType;
    PerNutrient row;
    if (Block.pasturetype == kLucerne)
      GetSupplementNutrientRow(type, KInput, row);
    else
      GetSupplementNutrientRowByType(type == 0 ? 1 : type, PastureConc, KInput, row);
    CalcRemovedSupplementNutrients(removed, LeftOver, PastLeftOver, FeedWork, BlockFlags,
                                   W().AnimalTypePresent(kDairyGoats), row, kWeighedAsCut, BlockNo,
                                   W().RemovedSuppItemDM(BlockNo, k + 1));
  }
}

void RerunPastoralBlock(TBlockV6& Block, int BlockNo, int Region, int NearestTown) {
  TModelWorkingArrays& w = W();
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m)
      w.BlockClassGrazingFactor(BlockNo, c, m) = w.BlockMonthlyAnimalPresence(BlockNo, c, m) ? 1.0 : 0.0;

  const double production = w.BlockPastureGrown(BlockNo);
  const double removed = w.RemovedSuppBlockHarvest(BlockNo);
  if (!(removed > 0) || Block.HasMonthGrazing() || w.ModelBlockCount <= 1) return;
  // A block that grows nothing leaves nothing to graze once its supplements are taken.
  const double share = SafeDivide(production - removed, production, 0.0);
  if (!(share < kRerunShareLimit)) return;

  PastoralBlockState& s = S();
  CopyClassShares(BlockNo);
  SetupPastoralBlockSite(Block, BlockNo, Region, NearestTown);
  LoadPastoralBlockSoilAndMonths(Block, BlockNo, Region);
  CalcPastoralBlockFertiliser(Block, BlockNo);
  CalcPastoralBlockEffluent(Block, BlockNo);
  MonthlyGrowthOf(Block, BlockNo);
  double total = 0.0;
  for (int m = 1; m <= 12; ++m) total += s.Months.Growth[m];

  double grown = 0.0;
  for (int step = 0, m = kRerunFirstMonth; step < 12; ++step, m = m % 12 + 1) {
    grown += SafeDivide(production * s.Months.Growth[m], total, 0.0);
    const double factor = grown >= removed ? 1.0 : RerunGrazingFactor(share);
    for (int c = 1; c <= kAnimalTypes; ++c)
      if (Block.GetStockType(c) && w.BlockMonthlyAnimalPresence(BlockNo, c, m))
        w.BlockClassGrazingFactor(BlockNo, c, m) = factor;
  }
}

void CalcOutdoorPigBlock(TBlockV6& Block, int BlockNo, int Region, int NearestTown) {
  PastoralBlockState& s = S();
  TModelWorkingArrays& w = W();
  SetupPastoralBlockSite(Block, BlockNo, Region, NearestTown);
  LoadPastoralBlockSoilAndMonths(Block, BlockNo, Region);
  CalcPastoralBlockSoilTestLevels(Block);
  // The concentrations read the block's own inputs and clover term, not what the block or call
  // before left in the working state.
  s.CloverTerm = kPigCloverTerm;
  CalcPastoralBlockFertiliser(Block, BlockNo);
  CalcPastoralBlockEffluent(Block, BlockNo);
  CalcPastoralBlockIrrigationNutrients(Block, BlockNo);
  CalcPastoralBlockPastureConc(Block, BlockNo, Region);

  PerType<double> shares;
  for (int t = 1; t <= kAnimalTypes; ++t) shares(t) = w.BlockAnimalTypeShare(BlockNo, t);
  w.BlockPastureUtilisation(BlockNo) =
      DefaultPastureUtilisation(Block.FinishingBeef, Block.FinishingDeer, Block.Merino, 0.0, shares, true) /
      100.0;

  MonthValues supply{}, demand{}, store{}, nInput{}, growth{};
  for (int m = 1; m <= 12; ++m) {
    supply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    demand[m] = s.Site.PET[m];
    store[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
  CalcMonthlyPastureGrowth(1, s.Site.Temperature, supply, growth, nInput, kPigCloverTerm,
                           w.BlockProfileAvailableWater(BlockNo), s.Water.WP60, demand, store);
  double total = 0.0;
  for (int m = 1; m <= 12; ++m) total += growth[m];
  w.BlockAnnualGrowth(BlockNo) = total;
  if (total > 0)
    for (int m = 1; m <= 12; ++m) w.BlockMonthlyGrowthShare(BlockNo, m) = growth[m] / total;
  // What the pigs can take from the block: the pasture this pass grows in each month at the pig
  // block's utilisation, grazed by the pigs' share of the block's animals.
  TOutdoorPigBlockTables& pig = OutdoorPigBlockTables;
  pig.PigGrazingShare(BlockNo) = w.BlockAnimalTypeShare(BlockNo, kOutdoorPigs) / 100.0;
  for (int m = 1; m <= 12; ++m)
    pig.PigPastureDemand(BlockNo, m) = total > 0 ? growth[m] * w.BlockPastureUtilisation(BlockNo) : 0.0;
}

}  // namespace tarvo::farm
