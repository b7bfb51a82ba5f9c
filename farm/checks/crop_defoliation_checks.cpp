#include "farm/checks/crop_defoliation_checks.h"

namespace tarvo::farm {

bool CheckCropDefoliationGrazing(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                 const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
