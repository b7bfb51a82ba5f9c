#pragma once
// Run-time checks of where the animals are.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/run_records.h"

namespace tarvo::farm {

bool CheckAnimalsOnPads(const TMonthlyStockPresence& Presence, std::string& Message);
bool CheckAnimalsOnBlockPresent(TFarmDataV6& Farm, std::string& Message);
bool CheckPadAnimalsGrazing(TFarmDataV6& Farm, std::string& Message);
bool CheckLactationFeeding(TFarmDataV6& Farm, std::string& Message);
bool CheckAnimalsLocated(const TMonthlyStockPresence& Presence, std::string& Message);
bool CheckAnimalsForBlocks(std::string& Message);
bool CheckDeerVelvetAntler(bool DeerFlag, int VelvetIn, int AntlerIn, std::string& Message);
bool CheckOutdoorPigs(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
