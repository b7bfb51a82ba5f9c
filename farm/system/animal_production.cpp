#include "farm/system/animal_production.h"

namespace tarvo::farm {

bool AnimalModelDeerFlag = false;
double AnimalModelProductValue = 0.0;

void ResetAnimalModelResults() {
  AnimalModelDeerFlag = false;
  AnimalModelProductValue = 0.0;
}

bool CalcAnimalProduction(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
