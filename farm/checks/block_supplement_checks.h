#pragma once
// Supplements made on a block (hay, balage, silage, direct feeding): up to 16 items, each with its
// weight estimate, destination, animal type and either blocks to feed it on or a monthly timing.
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Clears the message; records the animal types fed in the milking shed, on the feed pad and on the
// wintering pad in the shared check state, and sets the supplements-removed pane code.
bool CheckBlockSupplementsRemoved(const TBlockV6& Block, int BlockCount,
                                  const PerBlock<bool>& BlockCarriesAnimals,
                                  const PerBlock<std::string>& BlockNames, std::string& Msg);
// The monthly timing rows of one item. Clears the message.
bool CheckSupplementRemovalMonths(const TBlockSuppRemovedV6& Item, const PerBlock<bool>& BlockCarriesAnimals,
                                  const PerBlock<std::string>& BlockNames, int BlockCount, std::string& Msg);
// The blocks chosen to receive a supplement still exist under the same names and carry animals.
// Clears the message. Method is the item's BlockCategory.
bool CheckSupplementBlockNames(bool IsImported, const TBlockAppliedV6& BlockApplied,
                               const TBlockNamesV6& SavedNames, int Method, int BlockCount,
                               const PerBlock<bool>& BlockCarriesAnimals,
                               const PerBlock<std::string>& CurrentNames, std::string& Msg);

}  // namespace tarvo::farm
