#pragma once
// Consistency of animals, effluent and supplements.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

bool CheckAnimalsEffluentSupplements(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                     const PerType<bool>& MilkingShedFeeding,
                                     const PerType<bool>& StandOffPadPresent,
                                     const PerType<bool>& AnimalUsesWinterPad,
                                     const PerType<bool>& FeedPadPresent, std::string& Message);

}  // namespace tarvo::farm
