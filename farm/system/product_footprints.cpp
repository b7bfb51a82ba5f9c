/*
 * Divides each animal type's greenhouse-gas and energy totals between its products and stock
 * classes, then expresses each part per unit of product or per animal. AllocateGHGToProducts reads
 * the figures in ProductionUnitFigures, which must be filled beforehand, and writes the sheep and
 * deer shares back there. Split computes the parts and Store puts them in
 * RunResultTables.ProductFootprints, with each energy cell four tables after its greenhouse-gas
 * cell.
 */
#include "farm/system/product_footprints.h"

#include <algorithm>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/float_compare.h"
#include "farm/system/footprint_shares.h"

namespace tarvo::farm {

PerType<TProductionUnitFigures> ProductionUnitFigures;

namespace {

constexpr int kDairy = 1, kDairyReplacements = 2, kSheep = 3, kBeef = 4, kDeer = 5, kDairyGoats = 6,
              kOutdoorPigs = 7;

double& Cell(int table, int type) { return RunResultTables.ProductFootprints(table, type); }

// Splits T and W of a type (zero outputs when o is not positive).
struct Split {
  ProductSplit ghg{}, energy{};
  // The called function wants W before T, v before r and energy before ghg, the reverse of the
  // order here. The inputs are all doubles, so the compiler would not notice a swap.
  Split(double T, double W, double A, double r, double v, double m, double o) {
    SplitProductEmissions(W, T, A, v, r, m, o, energy, ghg);
  }
};

void Store(int type, int table, const Split& s, int part, double divisor) {
  // A divisor of zero or less leaves the cell at the zero written at the start of the type's pass.
  if (!IsPositive(divisor)) return;
  Cell(table, type) = s.ghg(part) / divisor;
  Cell(table + kEnergyTableOffset, type) = s.energy(part) / divisor;
}

void StoreRemainders(int type, const Split& s, int32_t c1, double c2, double d) {
  Store(type, kFirstShare, s, 2, static_cast<double>(c1));
  Store(type, kSecondShare, s, 3, c2);
  Store(type, kYoungStock, s, 4, d);
}

double SheepShare(const TGHGEmissionFactorsV6& f, const TSheepFlockQuantities& q) {
  return CalcSheepProductShare(f.PriceUse, q.LambMeat, q.OtherMeat, q.WoolQ1, q.WoolQ2, q.WoolF1, q.WoolF2,
                               q.WoolF3, f.PriceMeatOther, f.PriceMeatLamb, f.PriceWoolOther, f.PriceWoolLamb,
                               f.AllocationSheep);
}

}  // namespace

void AllocateGHGToProducts(TFarmDataV6& Farm, int Case, const GHGRow& GHGTotals, const GHGRow& EnergyTotals,
                           const PerType<double>& C3, const PerType<double>& C2, const PerType<double>& U,
                           const PerType<int32_t>& C1) {
  (void)Case;  // the totals passed in are already those of the case
  const TGHGEmissionFactorsV6& f = *Farm.GetGHGEmissionFactors();
  for (int i = 1; i <= kAnimalTypes; ++i) {
    for (int table = 1; table <= 2 * kEnergyTableOffset; ++table) Cell(table, i) = 0.0;
    const double T = GHGTotals(i), W = EnergyTotals(i);
    // Clamped so that C2 above C3 gives 0 rather than a negative divisor; with C3 at 120 and C2 at
    // 100 it is 20.
    const double d = std::max(0.0, C3(i) - C2(i));
    if (i == kOutdoorPigs) {
      // Pigs: everything per sow.
      if (IsPositive(C3(i))) {
        Cell(kYoungStock, i) = T / C3(i);
        Cell(kYoungStock + kEnergyTableOffset, i) = W / C3(i);
      }
      continue;
    }
    if (i != kDairy && i != kSheep && i != kBeef && i != kDeer && i != kDairyGoats) continue;
    TProductionUnitFigures& p = ProductionUnitFigures(i);
    double P = p.Production, u = U(i);
    if (i == kDairy) {
      // Replacements are carried by the dairy herd.
      P += ProductionUnitFigures(kDairyReplacements).Production;
      u += U(kDairyReplacements);
    }
    if (!p.Present || !IsPositive(P)) continue;
    double r = 0.0, v = 0.0, Q = 0.0;
    switch (i) {
      case kDairy:
        r = p.FirstProductShare;
        Q = Farm.MilkSolids;
        break;
      case kSheep:
        r = p.SheepAdultShare = SheepShare(f, p.AdultFlock);
        v = p.SheepYoungShare = SheepShare(f, p.YoungFlock);
        Q = p.SheepProductQuantity;
        break;
      case kDeer:
        Q = static_cast<double>(Farm.VelvetIn) + static_cast<double>(Farm.AntlerIn);
        break;
      case kDairyGoats:
        r = p.FirstProductShare;
        Q = Farm.GoatMilkYield;
        break;
      // Q stays 0 here, so Store skips the first-product cells and they remain zero.
      default:  // beef: no product quantity, all to stock
        break;
    }
    if (i == kDeer && IsPositive(p.VelvetQuantity)) {
      // Velvet and antler take their share of the whole totals; the whole totals are then shared
      // again between the stock classes by the production other than velvet.
      r = v = p.DeerShare = CalcDeerProductShare(f.PriceUse, p.Venison, Farm.AntlerIn, Farm.VelvetIn,
                                                 f.PriceVenison, f.PriceVelvet, f.AllocationDeer);
      // Only part 1 of this split is used; the stock parts come from the second split below.
      const Split product(T, W, 0.0, r, v, p.VelvetQuantity, p.VelvetQuantity);
      Store(i, kFirstProduct, product, 1, Q);
      // Velvet is taken out of both sides: with P 100, velvet 8, u 90 and VelvetU 5, stock is
      // split on 85 against 92.
      const Split stock(T, W, p.Fraction, 0.0, 0.0, u - p.VelvetU, P - p.VelvetQuantity);
      StoreRemainders(i, stock, C1(i), C2(i), d);
      continue;
    }
    // Resets the reported share, which could otherwise still hold the value of an earlier call.
    if (i == kDeer) p.DeerShare = 0.0;
    const Split s(T, W, p.Fraction, r, v, u, P);
    Store(i, kFirstProduct, s, 1, Q);
    StoreRemainders(i, s, C1(i), C2(i), d);
  }
}

}  // namespace tarvo::farm
