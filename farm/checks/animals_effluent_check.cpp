#include "farm/checks/animals_effluent_check.h"

namespace tarvo::farm {

bool CheckAnimalsEffluentSupplements(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                     const PerType<bool>& MilkingShedFeeding,
                                     const PerType<bool>& StandOffPadPresent,
                                     const PerType<bool>& AnimalUsesWinterPad,
                                     const PerType<bool>& FeedPadPresent, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
