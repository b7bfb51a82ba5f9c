#include "farm/checks/crop_defoliation_checks.h"

namespace tarvo::farm {

bool CheckCropDefoliationGrazing(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                 const TMonthlyStockPresence& Presence, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
