#pragma once
// What the fertiliser costs of the farm's report settings make of a budget line: whether any cost
// was entered, and the dollars per ha of the line's fertiliser, effluent and other organic inputs.
// The block models write these as other-value rows and the run's report reads them too.
#include <array>

#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {

inline constexpr int kFertiliserCostNutrients = 7;  // N..Na; H has no price

// The entered cost per kg of nutrients 1..7 (element 0 unused).
std::array<double, kFertiliserCostNutrients + 1> EnteredFertiliserCosts(const TReportSettingsV6& settings);

// True when any of the seven costs N..Na is above 0.
bool HasFertiliserCosts(const TReportSettingsV6& settings);

// Cost per ha of a budget line (0 the farm, 1..30 the blocks) of the case, priced with the settings'
// costs: A the fertiliser row, B the effluent rows (13, 14, 19, 20), C the other organic inputs (row 4).
double CalcFertiliserCostA(const TReportSettingsV6& settings, int Case, int line);
double CalcFertiliserCostB(const TReportSettingsV6& settings, int Case, int line);
double CalcFertiliserCostC(const TReportSettingsV6& settings, int Case, int line);

}  // namespace tarvo::farm
