#include "farm/blocks/fruit_block.h"

namespace tarvo::farm {

void CalcFruitBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                    int LiquidDisposal, TReportSettingsV6& ReportSettings,
                    TGHGEmissionFactorsV6& GHGFactors) {}

void CalcFruitBlockUnderstorey(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown) {}

void PrepassFruitBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown, bool Prepass) {}

}  // namespace tarvo::farm
