#pragma once
// The pastoral block model: its pre-pass for the animal distribution, its re-run once the animals
// are placed, the outdoor-pig block pass and the final pass that writes the block's budget line.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void CalcPastoralBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                       int LiquidDisposal, int TargetEffluent, TDCDV6& DCD, TReportSettingsV6& ReportSettings,
                       TGHGEmissionFactorsV6& GHGFactors);
void PrepassPastoralBlock(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                          int BlockIndex, int ClimateIndex, int NearestTown,
                          const PerBlock<bool>& AnimalBlocks, bool Prepass,
                          const BlockByType<double>& Shares);
void RerunPastoralBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex);
void CalcOutdoorPigBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown);

}  // namespace tarvo::farm
