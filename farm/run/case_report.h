#pragma once
// The case summary report.

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void BuildCaseReport(TFarmDataV6& Farm, int Case);

}  // namespace tarvo::farm
