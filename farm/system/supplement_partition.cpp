#include "farm/system/supplement_partition.h"

namespace tarvo::farm {

void PartitionImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& PadLeftovers,
                                 TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                 const PerBlock<bool>& Carries, bool GoatsPresent) {}

void PartitionStoredSupplement(TSupStoredV6& Item, TleftOverV6& PadLeftovers,
                               TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                               const PerBlock<bool>& Carries, bool GoatsPresent) {}

}  // namespace tarvo::farm
