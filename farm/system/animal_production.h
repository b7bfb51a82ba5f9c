#pragma once
// Animal numbers, energy requirements and production of the farm.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void ResetAnimalModelResults();
bool CalcAnimalProduction(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
