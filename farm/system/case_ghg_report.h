#pragma once
// Case greenhouse-gas and energy report tables.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void ListBlockNamesAndFlags(TFarmDataV6& Farm, PerBlock<bool>& AnimalBlocks,
                            PerBlock<std::string>& BlockNames);

}  // namespace tarvo::farm
