#pragma once
// Mineral and salt supplements of the farm: the non-dairy inputs split among the non-dairy animal
// types by stock units, then one table of nutrient inputs per animal type.

#include <cstdint>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Clears MineralSupplementNutrient, splits the non-dairy inputs and fills the table (kg a year).
void CalcMineralSupplements(TFarmDataV6& Farm);

// Tidies the four dairy and non-dairy salt-block records and writes the per-type mineral and
// salt-block fields of the non-dairy types from the non-dairy fields, in proportion to stock units.
void SplitNonDairyMinerals(TFarmDataV6& Farm);

// Values[2..8] are the rounded parts of Total; what rounding lost or gained goes to the largest share.
void AddRoundingRemainder(const PerType<double>& Shares, double Total, PerType<int32_t>& Values);

// The type 2..8 of the largest share; of equal largest shares the first wins.
int IndexOfLargestShare(const PerType<double>& Shares);

}  // namespace tarvo::farm
