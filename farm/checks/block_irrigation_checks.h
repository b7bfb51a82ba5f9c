#pragma once
// The block sections for irrigation and for effluent spread on the block: the irrigation water, the
// monthly irrigation management of every month of the block (or of its crop calendar), and the
// farm, imported and solid effluent applied to the block.
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"

namespace tarvo::farm {

// One month's management (null when the month has none, which passes). Month 1..12; Found is set
// when the month holds irrigation management.
bool CheckIrrigationMonth(const TIrrManagementMonV6* Management, int SystemType, int Month, bool& Found,
                          std::string& Msg);
// Leaves the message as found.
bool CheckIrrigationManagement(const TBlockV6& Block, std::string& Msg);
// Leaves the message as found; called with the block's IrrHasMon.
bool CheckBlockIrrigation(const TBlockV6& Block, bool IrrHasMon, std::string& Msg);
// Leaves the message as found; sets the block effluent pane code.
bool CheckBlockEffluentApplication(const TBlockV6& Block, std::string& Msg);

}  // namespace tarvo::farm
