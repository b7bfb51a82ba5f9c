#pragma once
// Animal production set-up of a run: monthly placement of the animals off the blocks, pad times
// and the nutrients in animal products.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void SetupFarmAnimalProduction(TFarmDataV6& Farm);
void LoadMonthlyAnimalPlacement(TFarmDataV6& Farm);
void CalcWinterPadAnimalTime(TFarmDataV6& Farm);
void CalcAnimalProductNutrients(TFarmDataV6& Farm, double WoolProduction);

}  // namespace tarvo::farm
