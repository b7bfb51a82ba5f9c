#pragma once
// The outdoor pig herd of the stock reconciliation: sows, gilts, boars, weaners and growers, their
// time off pasture, their feeding, and the straw and effluent management of villages and barns.
#include <string>

#include "farm/data/UdataStockreconcil.h"

namespace tarvo::farm {

// Each clears the message first.
bool CheckOutdoorPigNumbers(const TOutDoorPigNumbersV6& Pigs, std::string& Message);
bool CheckOutdoorPigFeeding(const TOutDoorPigNumbersV6& Pigs, std::string& Message);
bool CheckOutdoorPigEffluent(const TOutDoorPigNumbersV6& Pigs, std::string& Message);

}  // namespace tarvo::farm
