#pragma once
// Imported dairy and piggery effluent set-up of a run: turns the farm's inputs into the farm-level
// tables of imported effluent nutrients (kg a year, nutrient 1..8) that the blocks and the farm
// budget read later in the run.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Copies the dairy effluent amounts taken from another farm's file. The liquid amounts and their
// monthly N only count when a farm-link file is named; the solids always.
void SetupImportedDairyEffluent(TFarmDataV6& Farm);

// Works out the piggery effluent from the pig numbers and splits it by the treatment system into
// liquid, screened solids and pond solids. Only the tables whose flag is set are written.
void SetupPiggeryEffluent(TFarmDataV6& Farm);

}  // namespace tarvo::farm
