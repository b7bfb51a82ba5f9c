#pragma once
// Supplement nutrient partition: the eight nutrients of each supplement by destination, animal type,
// block and month (the second supplement pass).

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// The supplement terms of the farm budget, kg for the farm.
struct TSupplementBudgetTerms {
  PerNutrient PlantRemoved, PlantStored;   // row 24: removed less stored
  PerNutrient ExportedA, ExportedB;        // two of the terms of row 50
  Table<double, 5, kNutrientDim> Organic;  // row 31 [term 1..4]
  PerNutrient ToWater;                     // row 27
  PerNutrient Removed;                     // row 45
};
extern TSupplementBudgetTerms SupplementBudgetTerms;

void ClearSupplementPartitionTables();
void PartitionImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                                 bool GoatsPresent, const PerBlock<bool>& AnimalBlocks,
                                 const BlockByNutrient& FeedConcentrations);
void PartitionStoredSupplement(TSupStoredV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                               bool GoatsPresent, const PerBlock<bool>& AnimalBlocks,
                               const BlockByNutrient& FeedConcentrations);

}  // namespace tarvo::farm
