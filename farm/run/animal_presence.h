#pragma once
// Which blocks carry farm animals, which animal types are on each block in each month, and the
// shares of the animals between blocks.
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void SetBlocksCarryingAnimals(TFarmDataV6& Farm);
void SetBlockAnimalClassShares(int BlockStockRatios);
void SetCropBlockGrazing(TFarmDataV6& Farm);
void SetupMonthlyAnimalPresence(TFarmDataV6& Farm);
void SetAnimalOnBlockFlags(TFarmDataV6& Farm);
void AverageBlockValuesPerAnimalClass();
// Moves a share of the cattle excreta of pastoral blocks off the blocks.
void TransferOffBlockShare();
// True when any of the eight animal-type flags is set.
bool AnyAnimalClass(const PerType<bool>& Flags);

}  // namespace tarvo::farm
