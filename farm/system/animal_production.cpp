#include "farm/system/animal_production.h"

namespace tarvo::farm {

void ResetAnimalModelResults() {
  ModelWorkingArrays.VelvetAntlerProduced = false;
  ModelWorkingArrays.WoolProduced = 0.0;
}

bool CalcAnimalProduction(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
