#pragma once
// Footprints per unit of product and per animal: each animal type's greenhouse-gas and energy
// totals of a case split between its products and classes of stock.
#include <cstdint>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

// Quantities of one sheep flock that price its wool against its meat.
struct TSheepFlockQuantities {
  double LambMeat = 0.0, OtherMeat = 0.0;
  double WoolQ1 = 0.0, WoolQ2 = 0.0;
  double WoolF1 = 0.0, WoolF2 = 0.0, WoolF3 = 0.0;
};

// Figures of one animal type kept by the production and emission units for the product split.
struct TProductionUnitFigures {
  bool Present = false;
  double Production = 0.0;         // P, compared with u
  double Fraction = 0.0;           // A: first share of the remainder
  double FirstProductShare = 0.0;  // dairy and goats: share of the first product
  double SheepProductQuantity = 0.0;
  TSheepFlockQuantities AdultFlock, YoungFlock;
  double Venison = 0.0;
  double VelvetQuantity = 0.0, VelvetU = 0.0;  // deer: V and its part of u
  // Written back by AllocateGHGToProducts for the report.
  double SheepAdultShare = 0.0, SheepYoungShare = 0.0, DeerShare = 0.0;
};
extern PerType<TProductionUnitFigures> ProductionUnitFigures;

// Footprint tables of RunResultTables.ProductFootprints: 1..4 greenhouse gas, 5..8 energy.
enum ProductFootprintTable : int { kFirstProduct = 1, kFirstShare = 2, kSecondShare = 3, kYoungStock = 4 };
inline constexpr int kEnergyTableOffset = 4;

// Fills the eight footprint tables of every animal type from the category totals of the case.
// c1 (integer) is the divisor of the first share, c2 of the second share, c3 - c2 of the young
// stock; u is compared with each type's production.
void AllocateGHGToProducts(TFarmDataV6& Farm, int Case, const GHGRow& GHGTotals, const GHGRow& EnergyTotals,
                           const PerType<double>& C3, const PerType<double>& C2, const PerType<double>& U,
                           const PerType<int32_t>& C1);

}  // namespace tarvo::farm
