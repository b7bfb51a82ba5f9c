/*
 * Registers the supplement classes with their base and property list, and implements their
 * getters. A caller takes a block child from an item, then asks it for one slot counted from 1;
 * the slot is picked out of a comma list held as text. Block flags and block names share one slot
 * count, so the same block number reads the same index in both lists.
 */
#include "farm/data/UdataSupplement.h"

#include "farm/data/comma_list.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TSupplementMonthV6, TDefinedStream, TSupplementMonthV6_PROPS)
TARVO_DEFINE_CLASS(TBlockAppliedV6, TDefinedStream, TBlockAppliedV6_PROPS)
TARVO_DEFINE_CLASS(TBlockNamesV6, TDefinedStream, TBlockNamesV6_PROPS)
TARVO_DEFINE_CLASS(TSuppCalcItemV6, TDefinedStream, TSuppCalcItemV6_PROPS)
TARVO_DEFINE_CLASS(TSupStoredV6, TDefinedStream, TSupStoredV6_PROPS)
TARVO_DEFINE_CLASS(TBlockSuppRemovedV6, TDefinedStream, TBlockSuppRemovedV6_PROPS)
TARVO_DEFINE_CLASS(TFarmSuppItemV6, TDefinedStream, TFarmSuppItemV6_PROPS)
TARVO_DEFINE_CLASS(TFarmSuppV6, TDefinedStream, TFarmSuppV6_PROPS)

TSuppCalcItemV6* TFarmSuppItemV6::GetSuppCalcItem() { return GetOrCreate<TSuppCalcItemV6>(this); }
TBlockAppliedV6* TFarmSuppItemV6::GetBlockApplied() { return GetOrCreate<TBlockAppliedV6>(this); }
TBlockNamesV6* TFarmSuppItemV6::GetBlockNames() { return GetOrCreate<TBlockNamesV6>(this); }

TSuppCalcItemV6* TBlockSuppRemovedV6::GetSuppCalcItem() { return GetOrCreate<TSuppCalcItemV6>(this); }
TBlockAppliedV6* TBlockSuppRemovedV6::GetBlockApplied() { return GetOrCreate<TBlockAppliedV6>(this); }
TBlockNamesV6* TBlockSuppRemovedV6::GetBlockNames() { return GetOrCreate<TBlockNamesV6>(this); }

TBlockAppliedV6* TSupStoredV6::GetBlockApplied() { return GetOrCreate<TBlockAppliedV6>(this); }
TBlockNamesV6* TSupStoredV6::GetBlockNames() { return GetOrCreate<TBlockNamesV6>(this); }

namespace {
// GetApplied and GetBlockName both pass this count. Raising it would make a saved list of 30 names
// too short, and GetBlockName would then give empty text.
constexpr int kBlockSlots = 30;
constexpr int kSupplementMonths = 12;
}  // namespace

// Months count from 1, so month 1 reads index 0 and month 12 reads index 11, the last of the 12
// entries.
int32_t TSupplementMonthV6::GetMonthValue(int32_t month) const {
  return CommaInt(StSupplementMonth, kSupplementMonths, month - 1);
}
// Block 1 reads index 0 and block 30 reads index 29.
bool TBlockAppliedV6::GetApplied(int32_t block) const {
  return CommaBool(BlockAppliedst, kBlockSlots, block - 1);
}
std::string TBlockNamesV6::GetBlockName(int32_t block) const {
  return CommaName(BlockNamesst, kBlockSlots, block - 1);
}

}  // namespace tarvo::farm
