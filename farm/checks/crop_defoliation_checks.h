#pragma once
// Crop defoliation grazing checks.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// The animals that eat a fodder or crop block's crops in the reporting year are on the farm, and
// where the crop is fed, in the months concerned; runs CheckPriorGrazedPasture first.
bool CheckCropDefoliationGrazing(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                 const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message);
// The animals that grazed a crop block's prior pasture are on the farm in the months it is grazed.
bool CheckPriorGrazedPasture(TFarmDataV6& Farm, std::string& Message);
// Appends the lower-case type name to the list (", " between names) when the condition holds.
void AppendTypeNameIf(std::string& List, int AnimalType, bool Condition);

}  // namespace tarvo::farm
