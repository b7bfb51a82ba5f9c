#pragma once
// Animal numbers, energy requirements and production of the farm.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Set by the animal model: deer are farmed for velvet or antler, and the value handed to the
// animal-product nutrients.
extern bool AnimalModelDeerFlag;
extern double AnimalModelProductValue;

void ResetAnimalModelResults();
bool CalcAnimalProduction(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
