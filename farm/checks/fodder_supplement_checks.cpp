#include "farm/checks/fodder_supplement_checks.h"

namespace tarvo::farm {

bool CheckFodderCropRotation(std::string& Message) {
  Message.clear();
  return true;
}

bool CheckSupplementBlockTargets(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
