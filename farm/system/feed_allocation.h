#pragma once
// Monthly feed allocation of the animal classes.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Animal types whose feed the allocation handles (entry 7, outdoor pigs, is set by the driver).
extern PerType<bool> FeedAllocationTypes;

void AllocateMonthlyFeed(const PerType<double>& AnnualME, bool UseRemainingDemand, TFarmDataV6& Farm);
void ShiftFeedToPresentMonths();

}  // namespace tarvo::farm
