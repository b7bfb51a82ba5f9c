#pragma once
// Animal numbers, energy requirements and production of the farm: the monthly ME of the eight animal
// types, their annual ME and stock units, and the production figures of the greenhouse-gas accounts,
// either from the monthly stock reconciliation or from the milk inputs and stocking rates.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Zeroes the production results of the animal model (not AnimalMonthlyME, AnimalTypeStockUnits,
// BeefMalePercent, VelvetAntlerProduced or DairyMonthlyProductionShare).
void ResetAnimalModelResults();
// Clears Message and runs the production model; false with the message of a failing stock
// reconciliation check.
bool CalcAnimalProduction(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
