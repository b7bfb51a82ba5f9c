#pragma once
// Imported dairy and piggery effluent set-up of a run.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void SetupImportedDairyEffluent(TFarmDataV6& Farm);
void SetupPiggeryEffluent(TFarmDataV6& Farm);

}  // namespace tarvo::farm
