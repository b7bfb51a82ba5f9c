#pragma once
// The stock section of a farm with grazed blocks: the monthly stock reconciliation or the simple
// stocking rates with their grazing off, then the other stock (goats, horses, camelids and
// user-defined stock).
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataOtherStock.h"

namespace tarvo::farm {

// Called with an empty message; sets its pane code.
bool CheckStockSection(TFarmDataV6& Farm, std::string& Message);
bool CheckGrazingOff(TFarmDataV6& Farm, std::string& Message);
bool CheckGrazingOffDairy(TFarmDataV6& Farm, std::string& Message);
bool CheckGrazingOffSheep(TFarmDataV6& Farm, std::string& Message);
bool CheckGrazingOffBeef(TFarmDataV6& Farm, std::string& Message);
bool CheckGrazingOffDeer(TFarmDataV6& Farm, std::string& Message);
bool CheckStockReconGrids(TFarmDataV6& Farm, std::string& Message);
bool CheckGrazingOffDialogUnused(std::string& Message);
bool CheckOtherStock(const TOtherStockV6& OtherStock, std::string& Message);

}  // namespace tarvo::farm
