#pragma once
// The milking, shed-feeding and pad section of a farm with grazed blocks: once-a-day milking and
// each structure where animals are fed or held off pasture, for the animal types it is set up for.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Clears the message and sets its pane code.
bool CheckMilkingAndPads(TFarmDataV6& Farm, std::string& Message);
// The members; none clears the message, the section calls each only while it is empty.
bool CheckShedFeedingOfTypes(TFarmDataV6& Farm, std::string& Message);
bool CheckDairyFeedPad(TFarmDataV6& Farm, std::string& Message);
bool CheckWinteringPads(TFarmDataV6& Farm, const PerType<bool>& AnimalClassPresent, std::string& Message);
bool CheckDairyStandoffPad(TFarmDataV6& Farm, std::string& Message);
bool CheckGoatShedFeeding(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
