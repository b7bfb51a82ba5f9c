#include "farm/system/outdoor_pigs.h"

namespace tarvo::farm {

PerNutrient OutdoorPigNutrientTotals;

void RunOutdoorPigModel(TFarmDataV6& Farm) { OutdoorPigNutrientTotals.Fill(0.0); }

}  // namespace tarvo::farm
