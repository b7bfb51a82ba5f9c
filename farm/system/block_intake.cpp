#include "farm/system/block_intake.h"

namespace tarvo::farm {

void AllocateIntakeToBlocks() {}

void SumBlockIntakes() {}

void DistributeExcretaToBlocks() {}

void TransferCropGrazingExcreta(TFarmDataV6& Farm) {}

void CalcBlockAnimalProductRemoval() {}

}  // namespace tarvo::farm
