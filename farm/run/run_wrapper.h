#pragma once
// The run wrapper: runs one built farm as one case and is the one place where errors raised during
// a run become a fixed message.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/support_address.h"

namespace tarvo::farm {

// Error pane code of a run that raised an error.
inline constexpr int kRunErrorPaneCode = 999;

// True when the input checks (and, unless Mode is 3, the run) passed.
bool RunCatchmentFarm(TFarmDataV6& Farm, int Case, int CaseKind, int Mode, int& ErrorPaneCode,
                      int& ErrorBlock, int& ErrorCase, std::string& Message);
// Resets the model state and runs the calculation driver.
bool RunFarmModel(TFarmDataV6& Farm, int Case, int Mode, std::string& Message);

// The fixed message of a run that raised an error.
std::string RunErrorMessage();

}  // namespace tarvo::farm
