#include "farm/system/feed_allocation.h"

namespace tarvo::farm {

PerType<bool> FeedAllocationTypes;

void AllocateMonthlyFeed(TFeedRecord& Feed, bool Iteration, TFarmDataV6& Farm) {}

void ShiftFeedToPresentMonths() {}

void CalcBlockFeedConcentrations(TFarmDataV6& Farm, bool AfterAnimalModel,
                                 BlockByNutrient& FeedConcentrations) {
  FeedConcentrations.Fill(0.0);
}

void SetBlockStockRatiosIteration(TFarmDataV6& Farm, bool Flag, const BlockByNutrient& FeedConcentrations) {}

}  // namespace tarvo::farm
