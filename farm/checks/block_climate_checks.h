#pragma once
// The climate section of a block: annual values entered, monthly values of a climate station, or a
// virtual climate station picked from the map; the block's snow and its daily rainfall category.
#include <string>

#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// Leaves the message as found (callers hand it empty). ClimateIndex and NearestTown are the farm's;
// lysimeter and outdoor-pig blocks pass ExpressMode false. Sets the climate pane code.
bool CheckBlockClimate(const TBlockV6& Block, int ClimateIndex, int NearestTown, bool ExpressMode,
                       std::string& Msg);
// The twelve monthly rainfall, PET and temperature values; tests only when the message is empty.
bool CheckClimateValues(const TBlockV6& Block, std::string& Msg);

}  // namespace tarvo::farm
