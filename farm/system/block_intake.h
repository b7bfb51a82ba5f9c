#pragma once
// Feeding shares of the blocks and monthly intake, excreta and product removal per block.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void CalcBlockFeedingShares(TFarmDataV6& Farm, bool OnlyPastoral, BlockByType<double>& Shares);
void SetBlockFeedingSharesIteration(TFarmDataV6& Farm, BlockByType<double>& Shares);
void AllocateIntakeToBlocks();
void SumBlockIntakes();
void DistributeExcretaToBlocks();
void TransferCropGrazingExcreta(TFarmDataV6& Farm);
void CalcBlockAnimalProductRemoval();

}  // namespace tarvo::farm
