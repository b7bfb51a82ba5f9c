#pragma once
// The remaining farm sections: relative productivity of the blocks, the farm dairy effluent system,
// the farm DCD applications, the farm-scale wetlands, fuel, contracting and electricity, the other
// farm inputs and imported dairy and piggery effluent. Each sets its pane code at its end.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Called with an empty message; all but CheckEffluentManagement also clear it.
bool CheckRelativeProductivity(TFarmDataV6& Farm, std::string& Message);
bool CheckEffluentManagement(TFarmDataV6& Farm, std::string& Message);
// The DCD section of the farm (the DCD check of the block sections with block type 0).
bool CheckFarmDCD(TFarmDataV6& Farm, std::string& Message);
bool CheckWetlands(TFarmDataV6& Farm, std::string& Message);
bool CheckContractAndEnergy(TFarmDataV6& Farm, std::string& Message);
bool CheckFarmCapital(TFarmDataV6& Farm, std::string& Message);
bool CheckImportedEffluent(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
