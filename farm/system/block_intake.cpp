#include "farm/system/block_intake.h"

namespace tarvo::farm {

void CalcBlockFeedingShares(TFarmDataV6& Farm, bool OnlyPastoral, BlockByType<double>& Shares) {
  Shares.Fill(0.0);
}

void SetBlockFeedingSharesIteration(TFarmDataV6& Farm, BlockByType<double>& Shares) {}

void AllocateIntakeToBlocks() {}

void SumBlockIntakes() {}

void DistributeExcretaToBlocks() {}

void TransferCropGrazingExcreta(TFarmDataV6& Farm) {}

void CalcBlockAnimalProductRemoval() {}

}  // namespace tarvo::farm
