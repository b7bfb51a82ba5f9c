#include "farm/checks/animal_placement_checks.h"

namespace tarvo::farm {

bool CheckAnimalsOnPads(const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckAnimalsOnBlockPresent(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckPadAnimalsGrazing(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckLactationFeeding(std::string& Message) {
  Message.clear();
  return true;
}

bool CheckAnimalsLocated(const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckAnimalsForBlocks(std::string& Message) {
  Message.clear();
  return true;
}

bool CheckDeerVelvetAntler(bool VelvetAntlerProduced, int VelvetIn, int AntlerIn, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckOutdoorPigs(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
