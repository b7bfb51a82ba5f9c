#pragma once
// Consistency of animals, effluent and supplements.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Animals on blocks exist, every animal type has somewhere to graze, effluent choices have
// receiving blocks and no block takes effluent it cannot, and paddock supplements reach animals.
bool CheckAnimalsEffluentSupplements(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                     const PerType<bool>& MilkingShedFeeding,
                                     const PerType<bool>& StandOffPadPresent,
                                     const PerType<bool>& AnimalUsesWinterPad,
                                     const PerType<bool>& FeedPadPresent, std::string& Message);

// Animals are allocated block by block unless the blocks take the farm's stock ratios (1 or 2),
// one block is grazed, or one of the first six animal types is present.
bool AnimalsAllocatedPerBlock(int BlockStockRatios, int GrazedBlocks, const PerType<bool>& AnimalTypePresent);

// Every supplement fed on paddocks reaches a pastoral block carrying its animal type, blocks with
// animals, or animals on blocks in the months it is fed.
bool CheckSupplementFeedingTargets(TFarmDataV6& Farm, const PerType<bool>& OnPastoralBlock,
                                   std::string& Message);

}  // namespace tarvo::farm
