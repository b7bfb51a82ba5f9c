#pragma once
// The outdoor pig model.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Nutrients the outdoor pig model brings onto the farm in feed and straw, kg.
extern PerNutrient OutdoorPigNutrientTotals;

void RunOutdoorPigModel(TFarmDataV6& Farm);

}  // namespace tarvo::farm
