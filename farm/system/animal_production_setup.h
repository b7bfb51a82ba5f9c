#pragma once
// Animal production set-up of a run: other-stock totals, the milk split of up to three milking herds
// and the farm's milk volume, the monthly placement of the animals off the blocks, pad times, the
// nutrients in animal products, and the small formulas the animal models share (calving pattern,
// lactation curves, urine share of excreta, wool, terrain interpolation).
#include <array>
#include <cstdint>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Milking herds 1..3 (the dairy grid's classes 1, 2 and 3). Each share table sums to 1 when the
// herds have any milk, else it holds 0. Refilled by every SetupFarmAnimalProduction.
struct TAnimalSetupState {
  Table<double, 4> HerdMilkSolidsShare, HerdFatShare, HerdMilkShare;
  Table<int32_t, 4> HerdPeakNumber;  // largest monthly head count of the herd, its rows added
};
extern TAnimalSetupState AnimalSetupState;

void SetupFarmAnimalProduction(TFarmDataV6& Farm);
// Clears the eight placement tables and FeedPadAnimalTime, then fills grazing off, wintering pad,
// stand-off pad, in-shed feeding and feed pad in this order.
void LoadMonthlyAnimalPlacement(TFarmDataV6& Farm);
// Adds the year's animal time (head x days, weighted by the pad's multiplier) on wintering pads.
void CalcWinterPadAnimalTime(TFarmDataV6& Farm);
// WoolProduction: the sheep wool of the year, kg.
void CalcAnimalProductNutrients(TFarmDataV6& Farm, double WoolProduction);

// Herd percentages, calving days and lactation lengths (days) of milking herds 1..3 (index 0..2).
void GetCalvingPattern(TFarmDataV6& Farm, std::array<int32_t, 3>& HerdPercent,
                       std::array<int32_t, 3>& CalvingDay, std::array<int32_t, 3>& LactationLength);
// Kind 1 dairy, 6 dairy goats (other kinds leave Monthly as it is). On entry Monthly[1..12] holds
// the entered monthly lactation proportions; on exit the monthly shares of the year's milk.
void CalcLactationCurve(int32_t Kind, int32_t LactationLength, int32_t CalvingDay, PerMonth& Monthly);
// Share of an excreted nutrient (1..8) that leaves in urine, at the diet's concentration of it.
double GetUrineFraction(int32_t Nutrient, double DietConcentration);
// Wool of the sheep, kg a year: WoolIn when entered, else from the flock shares and stock units.
double CalcWoolProduction(double WoolIn, double ShareA, double ShareB, double ShareC, double Fraction,
                          double StockUnits);
// Piecewise-linear factors of a class value 1..4 (the terrain factor).
double InterpolateTableA(double x);
double InterpolateTableB(double x);

}  // namespace tarvo::farm
