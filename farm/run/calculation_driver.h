#pragma once
// The calculation driver: every stage of the farm model for one case in its fixed order, with the
// run-time checks between the stages.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Run modes of a calculation.
enum RunMode : int {
  kFullRun = 1,
  kStopAfterAnimalModel = 2,
  kInputChecksOnly = 3,
  kNoBlockModels = 4,
  kNoFarmModels = 5,
};

// True when the run went through; otherwise Message holds the first failure.
bool CalculateFarm(TFarmDataV6& Farm, int Case, int Mode, std::string& Message);

}  // namespace tarvo::farm
