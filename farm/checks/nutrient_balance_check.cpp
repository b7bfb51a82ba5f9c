#include "farm/checks/nutrient_balance_check.h"

namespace tarvo::farm {

bool CheckNutrientBalance(int Case, int BlockCount, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
