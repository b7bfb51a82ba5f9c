#pragma once
// The cut-and-carry block model (BlockType 3): pasture or lucerne that no animal grazes, all of its
// herbage cut and carried off as supplements. The pre-pass sets up the block's inputs and hands the
// nutrient row of every cut to the supplement accounting; the final pass runs every stage and writes
// the block's budget line, report rows, comments and greenhouse-gas figures.
#include "farm/blocks/cut_carry_block_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void CalcCutCarryBlock(TBlockV6& Block, int RunIndex, int BlockNo, int ClimateRegion, int NearestTown,
                       int FDELiquidDisposal, TReportSettingsV6& ReportSettings,
                       TGHGEmissionFactorsV6& GHGFactors);
// PassThroughA and PassThroughB go unchanged to the supplement accounting; UseBlockEffluent is false on
// the pre-pass before the farm effluent model and true after it.
void PrepassCutCarryBlock(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver, int BlockNo,
                          int ClimateRegion, int NearestTown, const PerBlock<bool>& PassThroughA,
                          bool UseBlockEffluent, const BlockByType<double>& PassThroughB);

// Stages of both passes, on the unit's state.
void SetupCutCarryBlock(TBlockV6& Block, int BlockNo, int ClimateRegion, int NearestTown);
void CalcCutCarryBlockSoilTestLevels(TBlockV6& Block);
void CalcCutCarryBlockGrowth(TBlockV6& Block, int BlockNo);
void CalcCutCarryBlockPlantNUptake(TBlockV6& Block, int BlockNo);
void CalcCutCarryBlockSoilRelease(TBlockV6& Block);
void LoadCutCarryBlockRemoval(int BlockNo);
void CalcCutCarryBlockLeaching(TBlockV6& Block, int BlockNo);
void CalcCutCarryBlockPoolChange(int BlockNo);

// The lime terms the herbage concentrations take: the block's own lime when its fertiliser programme
// brings none (amount in t/ha by the lime's Units, times its Ca %), else the programme's lime.
struct CutCarryLimeTerms {
  double CapitalYears = 0;
  double MgShare = 0;  // the lime's Mg content, %
  double CaAmount = 0;
};
CutCarryLimeTerms CutCarryBlockLimeTerms(TBlockV6& Block, int BlockNo);
// The 8 herbage concentrations (% of DM) of a cut from a block that is not lucerne.
PerNutrient CutCarryHerbageConc(TBlockV6& Block, int BlockNo, int ClimateRegion);

// The three irrigation amounts of the greenhouse-gas stage by IrrAppMethod (1; 2; 3 to 5); the other
// slots, and all three for any other method, are 0.
void CutCarryIrrigationSlots(int IrrAppMethod, double Irrigation, double& First, double& Second,
                             double& Third);

}  // namespace tarvo::farm
