#include "farm/system/imported_effluent.h"

#include <array>

namespace tarvo::farm {

namespace {

constexpr int kPigClasses = 7;
constexpr int kNitrogen = 1;
constexpr int kPhosphorus = 2;
constexpr int kHydrogen = 8;

// Excretion per head, kg a year of N, P, K, S, Ca, Mg, Na, H, one row per pig count field:
// baconers, boars, dry sows, gilts, lactating sows and litters, porkers, weaners.
constexpr std::array<std::array<double, kNutrients>, kPigClasses> PigExcretionPerHead{{
    {15.8, 5.1, 4.1, 5.1, 7.1, 1.1, 1.0, 0},
    {15.0, 5.3, 3.8, 5.3, 6.7, 1.0, 1.0, 0},
    {13.9, 5.2, 3.7, 5.2, 6.2, 0.9, 0.9, 0},
    {12.0, 4.6, 4.0, 4.6, 5.4, 0.8, 0.8, 0},
    {50.0, 13.0, 11.0, 13.0, 22.5, 3.4, 3.3, 0},
    {9.6, 3.0, 6.3, 3.0, 4.3, 0.6, 0.6, 0},
    {3.9, 1.1, 1.1, 1.1, 1.8, 0.3, 0.3, 0},
}};

// Share of each nutrient left in the liquid after screening, and after screening and ponds.
constexpr std::array<double, kNutrients> PigScreenedLiquidShare{0.71, 0.43, 0.89, 0.7, 0.57, 0.65, 0.7, 0.5};
constexpr std::array<double, kNutrients> PigPondedLiquidShare{0.24, 0.21, 0.71, 0.3, 0.14, 0.4, 0.6, 0.4};

constexpr double kPigNLossBeforeSplit = 0.1;  // a tenth of the N is lost before the split
constexpr double kPondNRetained = 0.5;        // half of the N settled in ponds stays in the solids

// Treatment methods; 0 means none chosen.
constexpr int kTreatScreening = 2;
constexpr int kTreatScreeningAndPonds = 3;

// H of each pig table from its own P.
constexpr double kLiquidHPerP = -0.23 * 3;
constexpr double kScreenHPerP = -0.23 * 3;
constexpr double kPondHPerP = -0.105;

std::array<int32_t, kPigClasses> PigCounts(const TFarmDataV6& farm) {
  return {farm.PigNumber1, farm.PigNumber2, farm.PigNumber3, farm.PigNumber4,
          farm.PigNumber5, farm.PigNumber6, farm.PigNumber7};
}

}  // namespace

void SetupImportedDairyEffluent(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  const bool linked = !Farm.ImpDairyFile.empty();
  for (int m = 1; m <= 12; ++m) w.ImportedDairyLiquidMonthlyN(m) = linked ? Farm.GetImportDairyLiqN(m) : 0.0;
  for (int n = 1; n <= kNutrients; ++n) {
    w.ImportedDairyLiquid(n) = linked ? Farm.GetImportDairyLiq(n) : 0.0;
    w.ImportedDairySolid(n) = Farm.GetImportDairySolid(n);
  }
}

void SetupPiggeryEffluent(TFarmDataV6& Farm) {
  const int32_t method = Farm.PigTreatMethod;
  if (method <= 0) return;
  TModelWorkingArrays& w = ModelWorkingArrays;
  const bool liquid = Farm.PigImportLiquid;
  const bool screened = Farm.PigSeparation;
  const bool pond = Farm.PigPond;
  const auto counts = PigCounts(Farm);

  for (int n = 1; n <= kNutrients; ++n) {
    const size_t k = static_cast<size_t>(n - 1);
    double total = 0.0;
    for (size_t c = 0; c < counts.size(); ++c) total += counts[c] * PigExcretionPerHead[c][k];
    if (n == kNitrogen) total -= kPigNLossBeforeSplit * total;

    // Methods other than screening, with or without ponds, give the farm nothing.
    double l = 0.0, s = 0.0, p = 0.0;
    if (method == kTreatScreening) {
      l = PigScreenedLiquidShare[k] * total;
      s = (1 - PigScreenedLiquidShare[k]) * total;
    } else if (method == kTreatScreeningAndPonds) {
      l = PigPondedLiquidShare[k] * total;
      s = (1 - PigScreenedLiquidShare[k]) * total;
      p = (PigScreenedLiquidShare[k] - PigPondedLiquidShare[k]) * total;
      if (n == kNitrogen) p *= kPondNRetained;
    }
    if (liquid) w.ImportedPigLiquid(n) = l;
    if (screened) w.ImportedPigScreenSolids(n) = s;
    if (pond) w.ImportedPigPondSolids(n) = p;
  }

  if (liquid) w.ImportedPigLiquid(kHydrogen) = kLiquidHPerP * w.ImportedPigLiquid(kPhosphorus);
  if (screened) w.ImportedPigScreenSolids(kHydrogen) = kScreenHPerP * w.ImportedPigScreenSolids(kPhosphorus);
  if (pond) w.ImportedPigPondSolids(kHydrogen) = kPondHPerP * w.ImportedPigPondSolids(kPhosphorus);
}

}  // namespace tarvo::farm
