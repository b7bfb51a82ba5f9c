#include "farm/checks/animal_placement_checks.h"

namespace tarvo::farm {

bool CheckAnimalsOnPads(const TMonthlyStockPresence& Presence, std::string& Message) {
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

bool CheckLactationFeeding(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckAnimalsLocated(const TMonthlyStockPresence& Presence, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckAnimalsForBlocks(std::string& Message) {
  Message.clear();
  return true;
}

bool CheckDeerVelvetAntler(bool DeerFlag, int VelvetIn, int AntlerIn, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckOutdoorPigs(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
