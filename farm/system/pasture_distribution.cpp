#include "farm/system/pasture_distribution.h"

namespace tarvo::farm {

void DistributeAnimalsToBlocks(TFarmDataV6& Farm, int Case) {}

void StoreBlockPastureReportCells(int Case, TBlockPastureTable& Pasture) {}

void RebalanceBlockIntakes(TFarmDataV6& Farm, int Case, TBlockPastureTable& Pasture) {}

}  // namespace tarvo::farm
