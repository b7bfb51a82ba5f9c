#pragma once
// The input checks of a farm before a run.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

bool CheckFarmInputs(TFarmDataV6& Farm, int Case, int CaseKind, int& ErrorPaneCode, int& ErrorBlock,
                     std::string& Message);

}  // namespace tarvo::farm
