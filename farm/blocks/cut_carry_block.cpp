#include "farm/blocks/cut_carry_block.h"

namespace tarvo::farm {

void CalcCutCarryBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                       int LiquidDisposal, TReportSettingsV6& ReportSettings,
                       TGHGEmissionFactorsV6& GHGFactors) {}

void PrepassCutCarryBlock(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                          int BlockIndex, int ClimateIndex, int NearestTown,
                          const PerBlock<bool>& AnimalBlocks, bool Prepass,
                          const BlockByType<double>& Shares) {}

}  // namespace tarvo::farm
