#pragma once
// Greenhouse-gas and energy accumulators of a run.

namespace tarvo::farm {

void ResetGHGResults();

}  // namespace tarvo::farm
