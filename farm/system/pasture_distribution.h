#pragma once
// Pasture demand of the animals distributed between the blocks.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void DistributeAnimalsToBlocks(TFarmDataV6& Farm, int Case);
void StoreBlockPastureReportCells(int Case, const PerBlock<double>& Utilisation);
void RebalanceBlockIntakes(TFarmDataV6& Farm, int Case, PerBlock<double>& Utilisation);

}  // namespace tarvo::farm
