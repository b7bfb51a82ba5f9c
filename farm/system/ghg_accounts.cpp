/*
 * Holds the run's emission accumulators and resets them by replacing the whole object.
 */
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

TGHGModelState GHGModelState;

void ResetGHGResults() { GHGModelState = TGHGModelState{}; }

}  // namespace tarvo::farm
