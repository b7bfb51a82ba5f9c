/*
 * Prices nutrient amounts from budget lines with the entered cost of each nutrient and adds them
 * up. The three cost functions differ only in the rows they hand to PriceRows, which takes the
 * costs from the settings on each call and keeps nothing afterwards.
 */
#include "farm/inputs/fertiliser_costs.h"

#include <array>

#include "farm/data/model_state.h"

// Reads: the seven fertiliser costs of the report settings and the line of BlockNutrientBudget.
namespace tarvo::farm {

namespace {

// Budget rows the cost functions price.
constexpr int kFertiliserRow = 1;
constexpr int kOrganicRow = 4;
constexpr int kEffluentRows[] = {13, 14, 19, 20};
template <std::size_t K>
double PriceRows(const TReportSettingsV6& settings, int c, int line, const int (&rows)[K]) {
  const auto cost = EnteredFertiliserCosts(settings);
  double total = 0.0;
  for (int n = 1; n <= kFertiliserCostNutrients; ++n) {
    double amount = 0.0;
    // The rows are summed before pricing: 2 kg in row 13 and 3 kg in row 14 at a cost of 1.5 add
    // 7.5.
    for (int r : rows) amount += BlockNutrientBudget(c, line, n, r);
    total += amount * cost[n];
  }
  return total;
}

}  // namespace

std::array<double, kFertiliserCostNutrients + 1> EnteredFertiliserCosts(const TReportSettingsV6& s) {
  // This order must follow the budget's nutrient numbers, because PriceRows multiplies cost[n] by
  // nutrient n.
  return {0.0, s.FertCostN, s.FertCostP, s.FertCostK, s.FertCostS, s.FertCostCa, s.FertCostMg, s.FertCostNa};
}

bool HasFertiliserCosts(const TReportSettingsV6& settings) {
  const auto cost = EnteredFertiliserCosts(settings);
  for (int n = 1; n <= kFertiliserCostNutrients; ++n)
    if (cost[n] > 0.0) return true;
  return false;
}

double CalcFertiliserCostA(const TReportSettingsV6& settings, int Case, int line) {
  return PriceRows(settings, Case, line, {kFertiliserRow});
}

double CalcFertiliserCostB(const TReportSettingsV6& settings, int Case, int line) {
  return PriceRows(settings, Case, line, kEffluentRows);
}

double CalcFertiliserCostC(const TReportSettingsV6& settings, int Case, int line) {
  return PriceRows(settings, Case, line, {kOrganicRow});
}

}  // namespace tarvo::farm
