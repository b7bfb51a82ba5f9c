#include "farm/system/pasture_distribution.h"

namespace tarvo::farm {

void DistributeAnimalsToBlocks(TFarmDataV6& Farm, int Case) {}

void StoreBlockPastureReportCells(int Case, const PerBlock<double>& Utilisation) {}

void RebalanceBlockIntakes(TFarmDataV6& Farm, int Case, PerBlock<double>& Utilisation) {}

}  // namespace tarvo::farm
