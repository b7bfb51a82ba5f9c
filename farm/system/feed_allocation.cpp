#include "farm/system/feed_allocation.h"

namespace tarvo::farm {

PerType<bool> FeedAllocationTypes;

void AllocateMonthlyFeed(const PerType<double>& AnnualME, bool UseRemainingDemand, TFarmDataV6& Farm) {}

void ShiftFeedToPresentMonths() {}

}  // namespace tarvo::farm
