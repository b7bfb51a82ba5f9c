#pragma once
// The preparation of a farm check: which animal classes are present, whether the farm's animals
// must be shared between blocks explicitly, and the names and animal flags of the blocks, kept in
// InputCheckState for the farm-level and block checks that follow.
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void PrepareInputCheckFarmStructure(TFarmDataV6& Farm);

// The farm data flags of the preparation, handed to the model set-up of the same run, which would
// otherwise walk the tree for them once more. They stay true until the set-up: between the two the
// run only reads the tree, except that get-or-create accessors add missing children (an added pad
// or section holds its declared defaults, which no flag counts), the stock reconciliation's counts
// are worked out (no flag reads them) and the set-up clears the express-mode values (nor those).
// A check forgets them when it starts, when it fails and when it is all the run does, so that
// they never outlive the run that worked them out. Take gives them once, for the farm they were
// worked out for; false when there are none.
bool TakeCheckedFarmDataFlags(const TFarmDataV6& Farm, TFarmInputFlags& Flags);
void ForgetCheckedFarmDataFlags();

}  // namespace tarvo::farm
