#include "farm/system/supplement_partition.h"

namespace tarvo::farm {

TSupplementBudgetTerms SupplementBudgetTerms;

void ClearSupplementPartitionTables() { SupplementBudgetTerms = TSupplementBudgetTerms{}; }

void PartitionImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                                 bool GoatsPresent, const PerBlock<bool>& AnimalBlocks,
                                 const BlockByNutrient& FeedConcentrations) {}

void PartitionStoredSupplement(TSupStoredV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                               bool GoatsPresent, const PerBlock<bool>& AnimalBlocks,
                               const BlockByNutrient& FeedConcentrations) {}

}  // namespace tarvo::farm
