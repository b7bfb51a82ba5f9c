#pragma once
// The mob checks of the monthly stock reconciliation, one per animal grid (dairy, sheep, beef, deer,
// dairy goats): every mob's values, class, breed, numbers, weights and options, then the herd-level
// inputs of that animal type; the month-by-month reconciliation of one mob; the date check; and the
// check that weaned young stock enter their grid in their birth or weaning month.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Each clears the message first.
bool CheckDairyMobs(TFarmDataV6& Farm, std::string& Message);
bool CheckSheepMobs(TFarmDataV6& Farm, std::string& Message);
bool CheckBeefMobs(TFarmDataV6& Farm, std::string& Message);
bool CheckDeerMobs(TFarmDataV6& Farm, std::string& Message);
bool CheckDairyGoatMobs(TFarmDataV6& Farm, std::string& Message);
// MonthIndex 1..12 (1 July); Count carries the number at the end of the previous month in and the
// number at the end of this month out.
bool CheckMonthlyReconRow(const TMonthStockReconcilV6& Row, int MonthIndex, int& Count, std::string& Message);
bool CheckMonthAndDay(int Day, int Month, std::string& Text);
bool CheckWeanedReplacements(TFarmDataV6& Farm, std::string& Message);

}  // namespace tarvo::farm
