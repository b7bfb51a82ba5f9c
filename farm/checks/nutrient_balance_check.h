#pragma once
// The post-run nutrient balance check: it only adds its message.
#include <string>

namespace tarvo::farm {

bool CheckNutrientBalance(int Case, int BlockCount, std::string& Message);

}  // namespace tarvo::farm
