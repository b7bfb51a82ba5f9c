#include "farm/checks/animals_effluent_check.h"

namespace tarvo::farm {

bool CheckAnimalsEffluentSupplements(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                     std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
