#pragma once
// The pasture of a pastoral or cut-and-carry block, the settings of a lysimeter block, and the
// nitrification inhibitor (DCD) applications of a block or of the whole farm.
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Leaves the message as found; sets the pasture pane code.
bool CheckBlockPasture(const TBlockV6& Block, std::string& Msg);
// Leaves the message as found; sets no pane code.
bool CheckLysimeterInputs(const TBlockV6& Block, std::string& Msg);
// Clears the message. FarmDCDHasData: the farm's own DCD holds data; BlockType 0 when the farm's DCD
// is checked. Sets the farm DCD pane code when FarmDCDHasData, else the block DCD pane code.
bool CheckDCDInputs(TDCDV6& DCD, bool FarmDCDHasData, int BlockType, const PerType<bool>& AnimalClassPresent,
                    std::string& Msg);

}  // namespace tarvo::farm
