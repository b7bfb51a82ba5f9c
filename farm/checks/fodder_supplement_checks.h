#pragma once
// Fodder rotation and supplement block-target checks.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

bool CheckFodderCropRotation(std::string& Message);
bool CheckSupplementBlockTargets(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
