#pragma once
// Monthly intake, excreta and product removal per block.

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void AllocateIntakeToBlocks();
void SumBlockIntakes();
void DistributeExcretaToBlocks();
void TransferCropGrazingExcreta(TFarmDataV6& Farm);
void CalcBlockAnimalProductRemoval();

}  // namespace tarvo::farm
