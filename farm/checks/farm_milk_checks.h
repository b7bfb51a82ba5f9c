#pragma once
// The milk and animal-product section of a farm with grazed blocks, and the section that refuses
// animal inputs on a farm with neither grazed blocks nor animals.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Both clear the message; CheckMilkAndProducts sets its pane code, CheckInputsWithoutAnimals none.
bool CheckMilkAndProducts(TFarmDataV6& Farm, std::string& Message);
bool CheckInputsWithoutAnimals(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
