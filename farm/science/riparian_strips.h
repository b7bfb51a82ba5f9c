#pragma once
// The farm riparian-strip model.

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void CalcRiparianStrips(TFarmDataV6& Farm, int Case);

}  // namespace tarvo::farm
