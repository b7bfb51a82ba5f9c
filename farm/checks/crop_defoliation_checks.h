#pragma once
// Crop defoliation grazing checks.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

bool CheckCropDefoliationGrazing(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                 const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message);

}  // namespace tarvo::farm
