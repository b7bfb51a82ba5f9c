#pragma once
// Animal production set-up of a run: monthly placement of the animals off the blocks, pad times
// and the nutrients in animal products.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Nutrients leaving the farm in animal products by animal class, kg: the removal of budget row 26 and
// the second per-class total of row 15.
extern TypeByNutrient AnimalClassProductRemoval, AnimalClassProductInputs;

void SetupFarmAnimalProduction(TFarmDataV6& Farm);
void LoadMonthlyAnimalPlacement(TFarmDataV6& Farm);
void CalcWinterPadAnimalTime(TFarmDataV6& Farm);
void CalcAnimalProductNutrients(TFarmDataV6& Farm, double ProductValue);

}  // namespace tarvo::farm
