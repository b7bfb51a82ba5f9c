#pragma once
// The post-run nutrient balance check: it only adds its message.
#include <string>

namespace tarvo::farm {

// Every block budget line of the case and the farm line close (rows 1..23 minus rows 24..56 within
// 0.0001 kg/ha for each nutrient; H on pastoral blocks only), else the message names the highest
// failing slot and its nutrients; a passing balance passes on the first maintenance-solver warning.
bool CheckNutrientBalance(int Case, int BlockCount, std::string& Message);

// Rows 1..23 minus rows 24..56 of one slot (0 the farm) and nutrient of the case.
double NutrientBudgetImbalance(int Case, int Slot, int Nutrient);

}  // namespace tarvo::farm
