#pragma once
// The preparation of a farm check: which animal classes are present, whether the farm's animals
// must be shared between blocks explicitly, and the names and animal flags of the blocks, kept in
// InputCheckState for the farm-level and block checks that follow.
#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void PrepareInputCheckFarmStructure(TFarmDataV6& Farm);

}  // namespace tarvo::farm
