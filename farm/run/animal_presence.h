#pragma once
// Which blocks carry farm animals, which animal types are on each block in each month, and the
// shares of the animals between blocks.
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void SetBlocksCarryingAnimals(TFarmDataV6& Farm);
// Block shares of the farm's stock units where the blocks take the farm's stock ratios.
void SetBlockAnimalClassShares(int BlockStockRatios);
// Shares of fodder-crop and crop blocks from the animals grazing their crop calendar.
void SetCropBlockGrazing(TFarmDataV6& Farm);
void SetupMonthlyAnimalPresence(TFarmDataV6& Farm);
void SetAnimalOnBlockFlags(TFarmDataV6& Farm);
// Pasture ME and digestibility each type meets on the blocks where it is present.
void AverageBlockValuesPerAnimalClass();
// Moves a share of the cattle excreta of pastoral blocks off the blocks.
void TransferOffBlockShare();
// True when any of the eight animal-type flags is set.
bool AnyAnimalClass(const PerType<bool>& Flags);

}  // namespace tarvo::farm
