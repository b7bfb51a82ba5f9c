#pragma once
// Supplement nutrient partition: the eight nutrients of each supplement by destination, animal type,
// block and month (the second supplement pass).

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void PartitionImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& PadLeftovers,
                                 TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                 const PerBlock<bool>& Carries, bool GoatsPresent);
void PartitionStoredSupplement(TSupStoredV6& Item, TleftOverV6& PadLeftovers,
                               TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                               const PerBlock<bool>& Carries, bool GoatsPresent);

}  // namespace tarvo::farm
