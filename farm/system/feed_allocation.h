#pragma once
// Monthly feed allocation of the animal classes and the feed concentrations of each block.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/data/run_records.h"

namespace tarvo::farm {

// Animal types whose feed the allocation handles (entry 7, outdoor pigs, is set by the driver).
extern PerType<bool> FeedAllocationTypes;

void AllocateMonthlyFeed(TFeedRecord& Feed, bool Iteration, TFarmDataV6& Farm);
void ShiftFeedToPresentMonths();
void CalcBlockFeedConcentrations(TFarmDataV6& Farm, bool AfterAnimalModel,
                                 BlockByNutrient& FeedConcentrations);
void SetBlockStockRatiosIteration(TFarmDataV6& Farm, bool Flag, const BlockByNutrient& FeedConcentrations);

}  // namespace tarvo::farm
