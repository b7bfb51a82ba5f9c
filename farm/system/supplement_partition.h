#pragma once
// Supplement nutrient partition: the eight nutrients of each supplement by destination, animal type,
// block and month (the second supplement pass). Every kilogram of an item's nutrients ends in one
// place: eaten or wasted at a structure, laid on blocks, lost in storage, sent off the farm or to the
// store, or, for goat leftovers, passed on by their fate.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void PartitionImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& PadLeftovers,
                                 TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                 const PerBlock<bool>& Carries, bool GoatsPresent);
void PartitionStoredSupplement(TSupStoredV6& Item, TleftOverV6& PadLeftovers,
                               TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                               const PerBlock<bool>& Carries, bool GoatsPresent);
// Called by the block pre-passes with the item's nutrient row (% of DM, the eighth the ionic-balance
// term) and its DM before storage loss (kg, RemovedSuppItemDM of the first pass).
void CalcRemovedSupplementNutrients(TBlockSuppRemovedV6& Item, TleftOverV6& PadLeftovers,
                                    TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                    const PerBlock<bool>& Carries, bool GoatsPresent, const PerNutrient& Row,
                                    bool NoStorageLoss, int SourceBlock, double ItemDM);

}  // namespace tarvo::farm
