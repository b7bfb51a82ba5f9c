#pragma once
// The crop management section of a crop or fodder-crop block: the calendar month by month (the
// event, the crop sown, its defoliations and their destinations, values entered where no event needs
// them, the month's fertiliser and irrigation), then the block's irrigation set-up and crop history.
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"

namespace tarvo::farm {

// Clears the message; Region and NearestTown are the farm's climate index and nearest town. Records
// the crop destinations used in the shared check state and sets the crop management pane code.
bool CheckCropManagement(TBlockV6& Block, int Region, int NearestTown, std::string& Msg);
// The stored-then-fed-out distribution of a defoliated crop month.
bool CheckCropStorage(const TCropBlockMonthV6& CropMonth, std::string& Msg);

}  // namespace tarvo::farm
