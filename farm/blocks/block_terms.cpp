/*
 * Holds the farm-wide recycled outwash totals and resets them to zero.
 */
#include "farm/blocks/block_terms.h"

namespace tarvo::farm {

PerNutrient RecycledOutwashTotals;

void ClearBlockModelTotals() { RecycledOutwashTotals.Fill(0.0); }

}  // namespace tarvo::farm
