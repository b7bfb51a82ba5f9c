#pragma once
// Mineral and salt supplements of the farm.

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void CalcMineralSupplements(TFarmDataV6& Farm);

}  // namespace tarvo::farm
