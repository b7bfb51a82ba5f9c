/*
 * The wetland step returns at once, leaving Farm unchanged for every Case.
 */
#include "farm/science/wetlands.h"

namespace tarvo::farm {

void CalcWetlands(TFarmDataV6& Farm, int Case) {}

}  // namespace tarvo::farm
