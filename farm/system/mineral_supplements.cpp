#include "farm/system/mineral_supplements.h"

namespace tarvo::farm {

void CalcMineralSupplements(TFarmDataV6& Farm) {}

}  // namespace tarvo::farm
