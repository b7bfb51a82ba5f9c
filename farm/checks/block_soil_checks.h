#pragma once
// The soil sections of a block: how the soil is identified, its profile and physical properties,
// drainage, a drained wetland area and a grass filter strip inside the block, the soil tests and the
// organic matter. Each sets the pane code of the sub-section it last examined.
#include <string>

#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// The full section (pastoral, cut-and-carry, fruit, crop, outdoor-pig and lysimeter blocks). Clears
// the message.
bool CheckBlockSoils(const TBlockV6& Block, std::string& Msg);
// The reduced section of a pastoral block in small-block mode. Clears the message.
bool CheckBlockSoilsSimple(const TBlockV6& Block, std::string& Msg);
// Topsoil clay and sand, entered or by default, together at most 100 %. Its test runs whatever the
// message holds and replaces it on failure.
bool CheckSoilTextureDefaults(const TBlockV6& Block, std::string& Msg);

}  // namespace tarvo::farm
