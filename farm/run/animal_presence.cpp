#include "farm/run/animal_presence.h"

namespace tarvo::farm {

void SetBlocksCarryingAnimals(TFarmDataV6& Farm) { ModelWorkingArrays.BlockCarriesAnimals.Fill(false); }

void SetBlockAnimalClassShares(int BlockStockRatios) {}

void SetCropBlockGrazing(TFarmDataV6& Farm) {}

void SetupMonthlyAnimalPresence(TFarmDataV6& Farm) {}

void SetAnimalOnBlockFlags(TFarmDataV6& Farm) {}

void AverageBlockValuesPerAnimalClass() {}

void TransferOffBlockShare() {}

bool AnyAnimalClass(const PerType<bool>& Flags) {
  for (int i = 1; i <= kAnimalTypes; ++i)
    if (Flags(i)) return true;
  return false;
}

}  // namespace tarvo::farm
