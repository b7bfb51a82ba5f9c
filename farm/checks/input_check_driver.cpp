#include "farm/checks/input_check_driver.h"

namespace tarvo::farm {

bool CheckFarmInputs(TFarmDataV6& Farm, int Case, int CaseKind, int& ErrorPaneCode, int& ErrorBlock,
                     std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
