/*
 * Keeps one pastoral working state for the whole program run, built on first use, and zeroes its
 * budget terms except in the rows KeptByClear names.
 */
#include "farm/blocks/block_state.h"

namespace tarvo::farm {

PastoralBlockState& PastoralState() {
  static PastoralBlockState state;
  return state;
}

namespace {
bool KeptByClear(int row) {
  return row == 13 || row == 14 || row == 19 || row == 20 || (row >= 47 && row <= 49);
}
}  // namespace

void ClearPastoralBlockState(PastoralBlockState& state) {
  for (int row = 1; row <= kBudgetRows; ++row) {
    if (KeptByClear(row)) continue;
    for (int n = 1; n <= kNutrients; ++n) state.Terms(row, n) = 0.0;
  }
}

}  // namespace tarvo::farm
