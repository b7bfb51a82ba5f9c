// Stock reconciliation animal model: turns every row of the monthly stock reconciliation grids into
// monthly numbers, liveweights and energy requirements and sums them per animal type and month.
#pragma once

#include <cstdint>
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// The routine of one kind: dairy with dairy replacements (types 1 and 2), sheep, beef, deer, dairy
// goats. Each returns true when its checks pass, leaving Message untouched; otherwise Message holds the
// failing check's text. The distances are the driver's.
bool CalcDairyStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                         std::string& Message, int32_t ReplacementDistance);
bool CalcSheepStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                         std::string& Message);
bool CalcBeefStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                        std::string& Message, double& BeefDairyGrazingPercent);
bool CalcDeerStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                        std::string& Message, bool& DeerStagFlag);
bool CalcGoatStockRecon(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                        std::string& Message);

// Runs the per-type routines of the present types (dairy, sheep, beef, deer, dairy goats, in this order)
// and then the grazing-off reduction. Distances in km: BroughtDistance and GrazeOffDistance serve monthly
// entries that give none of their own, ReplacementDistance dairy replacements reared off the farm.
// Returns true when no check failed; otherwise Message holds the first failing check's text.
// DeerStagFlag is set by the deer routine, BeefDairyGrazingPercent by the beef routine.
bool CheckStockReconciliation(TFarmDataV6& Farm, int32_t BroughtDistance, int32_t GrazeOffDistance,
                              std::string& Message, bool& DeerStagFlag, double& BeefDairyGrazingPercent,
                              int32_t ReplacementDistance);

}  // namespace tarvo::farm
