#pragma once
// Farm totals that the block models accumulate during the final block pass.

#include "farm/data/model_state.h"

namespace tarvo::farm {

// Recycled border-dyke outwash input summed over the blocks, kg per nutrient.
extern PerNutrient RecycledOutwashTotals;

void ClearBlockModelTotals();

}  // namespace tarvo::farm
