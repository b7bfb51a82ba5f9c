/*
 * Checks how AllocateGHGToProducts divides per-type GHG and energy totals over a first product,
 * two stock groups and young stock, then turns each part into a per-unit figure. A test fills the
 * global ProductionUnitFigures, the farm and the fixture's per-type arrays, calls Run and reads
 * RunResultTables.ProductFootprints, where tables 1 to 4 hold GHG and 5 to 8 the matching energy
 * figures. The ratio t, u over production and at most 1, goes to product and stock, the rest to
 * young stock. A missing count must give 0.
 */
#include "farm/system/product_footprints.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {
namespace {

// Shares such as 0.85 x 0.8 are not exact in binary, so computed figures get a tolerance, while
// figures that must be zero are compared exactly.
constexpr double kTol = 1e-9;
constexpr int kCase = 1;

class ProductFootprints : public ::testing::Test {
 protected:
  TFarmDataV6 farm{nullptr};
  GHGRow ghg{}, energy{};
  PerType<double> c3{}, c2{}, u{};
  PerType<int32_t> c1{};

  // Both tables are global and outlive a test, unlike the fixture's members, which GoogleTest
  // builds anew each time. Without this reset, a Present flag from one test would reach the next.
  void SetUp() override {
    RunResultTables.ProductFootprints.Fill(0.0);
    for (int t = 1; t <= 8; ++t) ProductionUnitFigures(t) = TProductionUnitFigures{};
  }
  void Run() { AllocateGHGToProducts(farm, kCase, ghg, energy, c3, c2, u, c1); }
  static double G(int table, int type) { return RunResultTables.ProductFootprints(table, type); }
  static double E(int table, int type) { return RunResultTables.ProductFootprints(table + 4, type); }
  static void ExpectAllZero(int type) {
    for (int table = 1; table <= 8; ++table)
      EXPECT_EQ(RunResultTables.ProductFootprints(table, type), 0.0) << table;
  }
  static void ExpectNoNaN() {
    for (int table = 1; table <= 8; ++table)
      for (int t = 1; t <= 8; ++t) EXPECT_FALSE(std::isnan(RunResultTables.ProductFootprints(table, t)));
  }
};

TEST_F(ProductFootprints, DairyAddsReplacementsAndSplitsMilkAndStock) {
  TProductionUnitFigures& d = ProductionUnitFigures(1);
  d.Present = true;
  d.Production = 80;
  d.Fraction = 0.7;
  d.FirstProductShare = 0.85;
  ProductionUnitFigures(2).Production = 20;  // P = 100
  u(1) = 60;
  u(2) = 20;  // u = 80: t = 0.8
  ghg(1) = 1000;
  energy(1) = 500;
  farm.MilkSolids = 400;
  c1(1) = 10;
  c2(1) = 4;
  c3(1) = 9;
  Run();
  // Milk takes 0.85 x 0.8 x 1000 = 680. The other 0.15 x 0.8 x 1000 = 120 is parted by Fraction
  // into 84 and 36, and the remaining 200 falls on 9 - 4 = 5 young stock.
  EXPECT_NEAR(G(1, 1), 680.0 / 400, kTol);
  EXPECT_NEAR(E(1, 1), 340.0 / 400, kTol);
  EXPECT_NEAR(G(2, 1), 84.0 / 10, kTol);
  EXPECT_NEAR(G(3, 1), 36.0 / 4, kTol);
  EXPECT_NEAR(G(4, 1), 200.0 / 5, kTol);
  EXPECT_NEAR(E(4, 1), 100.0 / 5, kTol);
  ExpectAllZero(2);  // replacements are carried by dairy
}

TEST_F(ProductFootprints, DairyGoatsUseGoatShareAndMilkYield) {
  TProductionUnitFigures& g = ProductionUnitFigures(6);
  g.Present = true;
  g.Production = 10;
  g.Fraction = 1.0;
  g.FirstProductShare = 0.5;
  u(6) = 5;  // t = 0.5
  ghg(6) = 200;
  energy(6) = 40;
  farm.GoatMilkYield = 25;
  c1(6) = 2;
  Run();
  EXPECT_NEAR(G(1, 6), 50.0 / 25, kTol);
  EXPECT_NEAR(E(1, 6), 10.0 / 25, kTol);
  EXPECT_NEAR(G(2, 6), 50.0 / 2, kTol);
  EXPECT_EQ(G(3, 6), 0.0);  // no second-share count
}

TEST_F(ProductFootprints, AbsentOrNonProducingTypesAreClearedOfEarlierCases) {
  struct Case {
    bool present;
    double production;
  };
  for (const Case c : {Case{true, 0.0}, Case{false, 10.0}, Case{true, -1.0}}) {
    // The 99s act as results of an earlier case, so the run has to overwrite them and not merely
    // skip the type.
    RunResultTables.ProductFootprints.Fill(99.0);
    for (int t : {1, 3, 4, 5, 6}) {
      ProductionUnitFigures(t).Present = c.present;
      ProductionUnitFigures(t).Production = c.production;
      ghg(t) = energy(t) = 100;
      u(t) = c1(t) = c2(t) = 1;
      c3(t) = 2;
    }
    ProductionUnitFigures(2).Production = 0;
    // With these quantities and the counts above non-zero, a zero result is not just the effect of
    // a missing divisor.
    farm.MilkSolids = farm.GoatMilkYield = farm.VelvetIn = 1;
    Run();
    for (int t = 1; t <= 8; ++t) ExpectAllZero(t);
  }
}

TEST_F(ProductFootprints, SheepEnteredAllocationGivesBothFlocksTheWoolShare) {
  farm.GetGHGEmissionFactors()->AllocationSheep = 60;
  TProductionUnitFigures& s = ProductionUnitFigures(3);
  s.Present = true;
  s.Production = 10;
  s.Fraction = 0.5;
  s.SheepProductQuantity = 120;
  s.AdultFlock.LambMeat = 50;  // quantities that price differently are overridden by the entry
  s.YoungFlock.WoolQ1 = 5;
  u(3) = 20;  // u above P: t = 1
  ghg(3) = 600;
  c1(3) = 4;
  c2(3) = 6;
  c3(3) = 10;
  Run();
  EXPECT_NEAR(s.SheepAdultShare, 0.6, kTol);
  EXPECT_NEAR(s.SheepYoungShare, 0.6, kTol);
  // The first product gets 0.6 x 600 = 360, and Fraction halves the other 240. With t held at 1
  // nothing is left for young stock, although c3 - c2 = 4 is a usable count.
  EXPECT_NEAR(G(1, 3), 360.0 / 120, kTol);
  EXPECT_NEAR(G(2, 3), 120.0 / 4, kTol);
  EXPECT_NEAR(G(3, 3), 120.0 / 6, kTol);
  EXPECT_EQ(G(4, 3), 0.0);  // no young-stock remainder
  EXPECT_EQ(E(1, 3), 0.0);  // zero energy total
  ExpectNoNaN();
}

TEST_F(ProductFootprints, DeerWithoutVelvetPutsEverythingOnStock) {
  TProductionUnitFigures& d = ProductionUnitFigures(5);
  d.Present = true;
  d.Production = 20;
  d.Fraction = 0.5;
  farm.GetGHGEmissionFactors()->AllocationDeer = 25;  // not used without velvet
  farm.AntlerIn = 5;                                  // a product quantity, yet no first product
  u(5) = 10;                                          // t = 0.5
  ghg(5) = 400;
  energy(5) = 80;
  c1(5) = 2;
  c2(5) = 1;
  c3(5) = 3;
  Run();
  EXPECT_EQ(G(1, 5), 0.0);
  EXPECT_EQ(E(1, 5), 0.0);
  EXPECT_NEAR(G(2, 5), 100.0 / 2, kTol);
  EXPECT_NEAR(G(3, 5), 100.0 / 1, kTol);
  EXPECT_NEAR(G(4, 5), 200.0 / 2, kTol);
  EXPECT_NEAR(G(2, 5) * 2 + G(3, 5) * 1 + G(4, 5) * 2, 400.0, kTol);
  EXPECT_NEAR(E(4, 5), 40.0 / 2, kTol);
}

TEST_F(ProductFootprints, DeerWithVelvetSharesTheWholeTotalsTwice) {
  TProductionUnitFigures& d = ProductionUnitFigures(5);
  d.Present = true;
  d.Production = 50;
  d.Fraction = 0.6;
  d.VelvetQuantity = 10;
  d.VelvetU = 10;
  farm.GetGHGEmissionFactors()->AllocationDeer = 25;
  farm.VelvetIn = 8;
  farm.AntlerIn = 2;  // Q = 10
  u(5) = 40;          // second split: m = 30, o = 40, t = 0.75
  ghg(5) = 1000;
  energy(5) = 200;
  c1(5) = 5;
  c2(5) = 3;
  c3(5) = 8;
  Run();
  EXPECT_NEAR(d.DeerShare, 0.25, kTol);
  EXPECT_NEAR(G(1, 5), 250.0 / 10, kTol);
  EXPECT_NEAR(E(1, 5), 50.0 / 10, kTol);
  // Velvet comes off both sides of the second ratio, (40 - 10) / (50 - 10) = 0.75. That ratio
  // applies to the full 1000, not to the 750 left after velvet: 750 is parted 0.6 to 0.4 into 450
  // and 300, and young stock gets 250.
  EXPECT_NEAR(G(2, 5), 450.0 / 5, kTol);
  EXPECT_NEAR(G(3, 5), 300.0 / 3, kTol);
  EXPECT_NEAR(G(4, 5), 250.0 / 5, kTol);
  EXPECT_NEAR(E(2, 5), 90.0 / 5, kTol);
  EXPECT_NEAR(E(3, 5), 60.0 / 3, kTol);
  EXPECT_NEAR(E(4, 5), 50.0 / 5, kTol);
}

TEST_F(ProductFootprints, DeerWithAllProductionAsVelvetLeavesStockEmpty) {
  TProductionUnitFigures& d = ProductionUnitFigures(5);
  d.Present = true;
  d.Production = d.VelvetQuantity = 10;  // o of the stock split is 0
  farm.GetGHGEmissionFactors()->AllocationDeer = 40;
  farm.VelvetIn = 4;
  u(5) = 10;
  ghg(5) = 100;
  c1(5) = c2(5) = 1;
  c3(5) = 2;
  Run();
  EXPECT_NEAR(G(1, 5), 40.0 / 4, kTol);
  // The stock counts are all non-zero here, so these zeros come from the split itself: 10 - 10
  // leaves a zero denominator.
  for (int table = 2; table <= 4; ++table) EXPECT_EQ(G(table, 5), 0.0) << table;
}

TEST_F(ProductFootprints, BeefHasNoProductAndMissingCountsGiveZeros) {
  TProductionUnitFigures& b = ProductionUnitFigures(4);
  b.Present = true;
  b.Production = 5;
  b.Fraction = 0.5;
  u(4) = 0;  // t = 0: all to young stock
  ghg(4) = energy(4) = 100;
  c2(4) = 3;
  // The difference of -2 must be treated as no count, or the 100 put on young stock would come out
  // as -50 each.
  c3(4) = 1;  // c3 below c2: no young-stock count
  Run();
  ExpectAllZero(4);
  ExpectNoNaN();
}

TEST_F(ProductFootprints, PigsPerSowAndUnsplitTypesKeepZeros) {
  for (int t : {2, 7, 8}) {
    ghg(t) = 90;
    energy(t) = 30;
    c1(t) = 1;
    c2(t) = 1;
    c3(t) = 3;
    ProductionUnitFigures(t).Present = true;
    ProductionUnitFigures(t).Production = 10;
    u(t) = 5;
  }
  Run();
  // Pigs are not split: the whole 90 over c3 = 3 gives 30, without taking off c2 or applying u.
  EXPECT_NEAR(G(4, 7), 30.0, kTol);
  EXPECT_NEAR(E(4, 7), 10.0, kTol);
  for (int table = 1; table <= 3; ++table) EXPECT_EQ(G(table, 7), 0.0);
  ExpectAllZero(2);
  ExpectAllZero(8);

  // The second run must also clear the 30 that the first one left in table 4.
  c3(7) = 0;
  Run();
  ExpectAllZero(7);
}

}  // namespace
}  // namespace tarvo::farm
