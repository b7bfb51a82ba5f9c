#pragma once
// The farm-level chain of an ordinary farm: every farm section in its fixed order, stopping at the
// first failure; and the checks it and the driver call directly: the block list, the explanation
// added when animals are required but none are entered, the report settings and the scenario's
// N-response settings.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

bool CheckFarmLevelInputs(TFarmDataV6& Farm, std::string& Message);
bool CheckFarmStructure(TFarmDataV6& Farm, std::string& Message);
// Why the farm needs animals, or empty.
void AnimalsRequiredReason(TFarmDataV6& Farm, std::string& Text);
// Neither clears the message: the caller hands them an empty one.
bool CheckReportSettings(const TReportSettingsV6& Settings, std::string& Message);
bool CheckNResponse(const TScenarioSettingsV6& Settings, std::string& Message);

}  // namespace tarvo::farm
