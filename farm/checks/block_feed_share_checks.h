#pragma once
// The feed share of a pastoral or fruit block: which animal classes eat on the block and in which
// shares, the block options that need particular animals, and that every class present grazes the
// block in at least one month.
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Called with the shared check state's fields of the same names; leaves the message as found
// (callers hand it empty). BlockStockRatios is not used. Sets the feed-share pane code.
bool CheckBlockFeedShare(const TBlockV6& Block, bool StockRatioChoiceNeeded, int BlockStockRatios,
                         const PerType<bool>& AnimalClassPresent, bool SheepBreed8, std::string& Msg);

}  // namespace tarvo::farm
