/*
 * Declares eight run-time checks that return a bool and take the caller's string last; the farm,
 * where passed, comes by non-const reference, and two of them read stock presence from an argument
 * by animal type and month.
 */
#pragma once
// Run-time checks of where the animals are.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

bool CheckAnimalsOnPads(const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message);
bool CheckAnimalsOnBlockPresent(TFarmDataV6& Farm, std::string& Message);
bool CheckPadAnimalsGrazing(TFarmDataV6& Farm, std::string& Message);
bool CheckLactationFeeding(std::string& Message);
bool CheckAnimalsLocated(const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message);
bool CheckAnimalsForBlocks(std::string& Message);
bool CheckDeerVelvetAntler(bool VelvetAntlerProduced, int VelvetIn, int AntlerIn, std::string& Message);
bool CheckOutdoorPigs(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
