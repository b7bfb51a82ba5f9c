#pragma once
// The farm wetland model.

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void CalcWetlands(TFarmDataV6& Farm, int Case);

}  // namespace tarvo::farm
