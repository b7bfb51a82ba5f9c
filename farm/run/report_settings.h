#pragma once
// Report settings of the case report: fertiliser costs and the irrigation report.
#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Cost per kg of nutrient in nutrient order N, P, K, S, Ca, Mg, Na, H; used where no cost is entered.
inline constexpr double DefaultFertiliserCosts[8] = {1.48, 2.76, 1.45, 0.63, 0.1, 1.46, 0.8, 0};

void LoadReportSettings(TFarmDataV6& Farm);

}  // namespace tarvo::farm
