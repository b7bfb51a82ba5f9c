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

// What SumBlockIntakes keeps for the excreta, product and feeding-place steps of the same run.
struct BlockDistributionTotals {
  BlockByTypeByMonth<double> BlockTypeMonthIntake;        // kg DM eaten on the block
  BlockByTypeByMonth<double> BlockTypeMonthPastoralArea;  // ha of the pastoral blocks the type is on
  TypeByMonth<double> TypeMonthIntakeTotal, TypeMonthPastoralArea;
  PerType<double> TypeAnnualIntakeTotal;
};
const BlockDistributionTotals& BlockIntakeTotals();

}  // namespace tarvo::farm
