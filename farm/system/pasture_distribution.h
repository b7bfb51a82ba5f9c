#pragma once
// Pasture demand of the animals distributed between the blocks.

#include "farm/data/UdataFarm.h"
#include "farm/data/run_records.h"

namespace tarvo::farm {

void DistributeAnimalsToBlocks(TFarmDataV6& Farm, int Case);
void StoreBlockPastureReportCells(int Case, TBlockPastureTable& Pasture);
void RebalanceBlockIntakes(TFarmDataV6& Farm, int Case, TBlockPastureTable& Pasture);

}  // namespace tarvo::farm
