/*
 * Checks the block greenhouse gas and energy calculations against sums written out beside each
 * test. Some calls hand results back through reference arguments, while others write to slots of
 * the global GHGModelState, which the tests read through s. Fertiliser CO2 and energy, input
 * energy and indirect N2O are assigned afresh by each call, whereas excreta N2O, fertiliser N2O
 * and the farm crop totals add up from call to call. The adding kind needs ResetGHGResults before
 * a new run, and the closing tests compare whole states to check that.
 */
#include "farm/system/block_ghg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-9;

// The model state is global and outlives each test, so it is reset on both sides: before, to start
// from zero, and after, to leave nothing for other tests in the same program.
class BlockGHG : public ::testing::Test {
 protected:
  void SetUp() override { ResetGHGResults(); }
  void TearDown() override { ResetGHGResults(); }
  TGHGModelState& s = GHGModelState;
};

TEST_F(BlockGHG, ResidueEmissionsByManagementAndCropGroup) {
  struct Case {
    const char* what;
    int group, code;
    double n2o, ch4;
  };
  const double dm = 2000, n = 40;
  // For the groups with 0.4567 this is 2000 x 0.4567 x 0.9 x 0.005 x 1.333 = 5.479.
  auto burnt = [&](double f) { return dm * f * 0.9 * 0.005 * 1.333; };
  // Nine tenths of the nitrogen goes at 0.007 and the remaining tenth at 0.01, the rate of residue
  // left in place: 0.252 + 0.04 = 0.292.
  const double burntN2O = n * 0.9 * 0.007 + n * 0.1 * 0.01;
  // Codes 1 and 3 give emissions; 0, 2 and 4 give none. Among the burnt rows the crop group
  // changes the CH4 factor but not the N2O.
  const Case cases[] = {
      {"left in place", 7, 1, n * 0.01, 0},
      {"burnt cereal group 1", 1, 3, burntN2O, burnt(0.4567)},
      {"burnt group 6", 6, 3, burntN2O, burnt(0.4567)},
      {"burnt group 7", 7, 3, burntN2O, burnt(0.4853)},
      {"burnt group 8", 8, 3, burntN2O, burnt(0.4853)},
      {"burnt group 2", 2, 3, burntN2O, burnt(0.4662)},
      {"grazed", 1, 2, 0, 0},
      {"removed", 1, 4, 0, 0},
      {"no code", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting from -1 shows that the call writes both outputs even when the result is 0, as for
    // grazed residue.
    double n2o = -1, ch4 = -1;
    CalcResidueBurningGHG(c.group, c.code, dm, n, n2o, ch4);
    EXPECT_NEAR(n2o, c.n2o, kTol) << c.what;
    EXPECT_NEAR(ch4, c.ch4, kTol) << c.what;
  }
}

TEST_F(BlockGHG, FertiliserEmissionsAndEnergyAreWholeBlockAmounts) {
  NFertFormMonths nfert;
  // Urea is spread over two months, so the expected 46 also covers the summing over months.
  nfert(1, 3) = 20;  // urea
  nfert(1, 9) = 26;
  nfert(2, 5) = 100;  // a form with no manufacturing cost
  nfert(3, 5) = 10;
  nfert(5, 12) = 4;
  OtherFertMonths other;
  other(1, 2) = 10;
  other(4, 7) = 2;
  OtherFertExtraAmounts extra;
  extra(1) = 50;  // costs nothing
  extra(2) = 3;
  MinorInputAmounts minor;
  minor(1) = 100;
  minor(3) = 200;  // dolomite
  minor(4) = 1;
  PerNutrient nutrients;
  nutrients(3) = 30;  // K
  nutrients(5) = 80;  // Ca: no manufacturing term
  nutrients(7) = 5;   // Na
  const double area = 12.5, ca = 400, mg = 20;

  // Another block's slots stay untouched.
  s.BlockUreaCO2(2) = 7;
  CalcBlockFertiliserGHG(3, nfert, other, extra, minor, nutrients, ca, mg, area);

  // 200 x 0.477 / 0.277 = 344.4 per ha, expected both in the lime CO2 and in the other-fertiliser
  // CO2.
  const double dolomite = 200 * 0.477 / 0.277;
  // 46 x 0.733 / 0.46 = 73.3 per ha, times 12.5 ha = 916.25. The 100 of form 2 adds nothing here.
  EXPECT_NEAR(s.BlockUreaCO2(3), 46 * 0.733 / 0.46 * area, kTol);
  EXPECT_NEAR(s.BlockLimeCO2(3), (ca * 0.44 / 0.4 + mg * 0.477 / 0.277 + dolomite) * area, kTol);
  // Forms 3 and 5 share one factor, so they enter as 10 + 4 = 14: (105.8 + 100.1) x 12.5 =
  // 2573.75.
  EXPECT_NEAR(s.BlockNFertCO2(3), (46 * 2.3 + 14 * 7.15) * area, kTol);
  EXPECT_NEAR(s.BlockNFertEnergy(3), (46 * 64.1 + 14 * 54.7) * area, kTol);
  EXPECT_NEAR(
      s.BlockOtherFertCO2(3),
      (10 * 2.37 + 2 * 5.57 + 3 * 2.33 + 100 * 0.11 + 200 * 0.004 + 6.05 + 30 * 1.16 + 5 * 0.02 + dolomite) *
          area,
      kTol);
  EXPECT_NEAR(s.BlockOtherFertEnergy(3),
              (10 * 28.4 + 2 * 82.1 + 3 * 3.24 + 100 * 1.7 + 200 * 0.091 + 25.5 + 30 * 17.8 + 5 * 0.5) * area,
              kTol);
  EXPECT_EQ(s.BlockUreaCO2(2), 7);

  // A second pass assigns the block's slots afresh.
  CalcBlockFertiliserGHG(3, NFertFormMonths{}, OtherFertMonths{}, OtherFertExtraAmounts{},
                         MinorInputAmounts{}, PerNutrient{}, 0, 0, area);
  for (double v : {s.BlockUreaCO2(3), s.BlockLimeCO2(3), s.BlockNFertCO2(3), s.BlockNFertEnergy(3),
                   s.BlockOtherFertCO2(3), s.BlockOtherFertEnergy(3)})
    EXPECT_EQ(v, 0);
}

TEST_F(BlockGHG, CategoryQuantitiesByBlockType) {
  PerType<double> shares;
  for (int t = 1; t <= kAnimalTypes; ++t) shares(t) = 10 * t;  // 10 % .. 80 %
  struct Case {
    const char* what;
    int type, fruit;
    int category;  // the one category expected non-zero, 0 for none
    double perHa;
  };
  // Fruit systems 1 to 5 fill category 9 with area times a fixed amount per ha, kiwifruit giving 4
  // x 179 = 716. A system outside that range gives 0 rather than a neighbour's value.
  const Case cases[] = {
      {"fruit kiwifruit", 4, 1, 9, 179}, {"fruit apples", 4, 2, 9, 267},
      {"fruit grapes", 4, 3, 9, 82},     {"fruit avocados", 4, 4, 9, 232},
      {"fruit peaches", 4, 5, 9, 339},   {"fruit system 0", 4, 0, 0, 0},
      {"fruit system 6", 4, 6, 0, 0},    {"crop", 5, 0, 0, 0},
      {"outdoor pigs", 6, 0, 0, 0},      {"cut and carry", 3, 0, 0, 0},
  };
  const double area = 4;
  // Each row reuses block 5, so the call must also clear what it doesn't fill: peaches leave 4 x
  // 339 = 1356 in category 9, and the next row expects 0 there.
  for (const Case& c : cases) {
    CalcBlockInputEnergy(5, c.type, c.fruit, shares, 0, 0, 0, 0, false, false, area);
    for (int k = 1; k <= kGHGCategories; ++k)
      EXPECT_NEAR(s.BlockCategoryQuantity(5, k), k == c.category ? area * c.perHa : 0.0, kTol)
          << c.what << " category " << k;
  }

  CalcBlockInputEnergy(5, 1, 0, shares, 0, 0, 0, 0, false, false, area);
  // On a pastoral block category k follows the share of animal type k, with 1.9 for type 1 and 0.5
  // for the others tested: category 1 is 4 x 1.9 x 10 / 100 = 0.76 and category 8 is 4 x 0.5 x 80
  // / 100 = 1.6.
  EXPECT_NEAR(s.BlockCategoryQuantity(5, 1), area * 1.9 * 10 / 100, kTol);
  for (int k : {2, 3, 4, 5, 6, 8})
    EXPECT_NEAR(s.BlockCategoryQuantity(5, k), area * 0.5 * 10 * k / 100, kTol) << k;
  // Type 7 has a share of 70 here, so the zero comes from leaving that type out, not from an empty
  // share.
  EXPECT_EQ(s.BlockCategoryQuantity(5, 7), 0) << "outdoor pigs on a pastoral block";
  for (int k = 9; k <= 11; ++k) EXPECT_EQ(s.BlockCategoryQuantity(5, k), 0) << k;
}

TEST_F(BlockGHG, IrrigationPumpingAndCapital) {
  struct Case {
    const char* what;
    int type;
    double m1, m2, m3, amount;
    bool flood, effluent;
    double pumping, irrCapital, effCapital;  // energy per ha
  };
  // Pumping follows the three method amounts, each times 10 and its own factor: 300 x 10 x 0.202 =
  // 606 per ha. Irrigation capital depends on the total amount instead, which is why the flood row
  // has capital without pumping. Block types 3, 4 and 5 add a fixed 10 even with no irrigation.
  const Case cases[] = {
      {"centre pivot pastoral", 1, 300, 0, 0, 300, false, false, 3000 * 0.202, 12500.0 / 30, 0},
      {"travelling irrigator", 1, 0, 200, 0, 200, false, false, 2000 * 0.444, 12500.0 / 30, 0},
      {"sprayline with effluent", 1, 0, 0, 100, 100, false, true, 1000 * 0.166, 12500.0 / 30, 12500.0 / 30},
      {"flood irrigated", 1, 0, 0, 0, 250, true, false, 0, 25000.0 / 30, 0},
      {"flood method, no irrigation", 1, 0, 0, 0, 0, true, false, 0, 0, 0},
      {"effluent only", 1, 0, 0, 0, 0, false, true, 0, 0, 12500.0 / 30},
      {"crop fixed term", 5, 0, 0, 0, 0, false, false, 10, 0, 0},
      {"fruit fixed term and pivot", 4, 50, 0, 0, 50, false, false, 10 + 500 * 0.202, 12500.0 / 30, 0},
      {"cut and carry fixed term", 3, 0, 0, 0, 0, false, false, 10, 0, 0},
      {"outdoor pigs: no fixed term", 6, 0, 0, 0, 0, false, false, 0, 0, 0},
  };
  const double area = 3;
  for (const Case& c : cases) {
    CalcBlockInputEnergy(2, c.type, 0, PerType<double>{}, c.m1, c.m2, c.m3, c.amount, c.flood, c.effluent,
                         area);
    EXPECT_NEAR(s.BlockIrrigationEnergy(2), c.pumping * area, 1e-9) << c.what;
    EXPECT_NEAR(s.BlockIrrigationCapitalEnergy(2), c.irrCapital * area, 1e-9) << c.what;
    // Capital CO2 is 0.06 of the capital energy: 12500 / 30 x 3 ha = 1250 gives 75.
    EXPECT_NEAR(s.BlockIrrigationCapitalCO2(2), c.irrCapital * area * 0.06, 1e-9) << c.what;
    EXPECT_NEAR(s.BlockEffluentCapitalEnergy(2), c.effCapital * area, 1e-9) << c.what;
    EXPECT_NEAR(s.BlockEffluentCapitalCO2(2), c.effCapital * area * 0.06, 1e-9) << c.what;
  }
}

TEST_F(BlockGHG, ExcretaN2OReductionAndAccumulation) {
  struct Case {
    const char* what;
    double pct, reduction;
  };
  const double urineN = 20, dungN = 10, efU = 0.01, efD = 0.0025, area = 6;
  const double urineTerm = urineN * efU, dungTerm = dungN * efD;
  // The reduction acts on the urine term (0.2) alone, so the dung term (0.025) remains even at 100
  // %. A negative percentage counts as 0 and can't raise the emission.
  const Case cases[] = {
      {"no reduction", 0, 0},
      {"negative percentage", -30, 0},
      {"half", 50, urineTerm * 0.5},
      {"whole urine term", 100, urineTerm},
  };
  // Nothing is reset between rows, so the state must hold the running sum of net emission times
  // area: (0.225 + 0.225 + 0.125 + 0.025) x 6 = 3.6 after the last.
  double total = 0;
  for (const Case& c : cases) {
    double reduction = -1, net = -1;
    CalcBlockEmission(4, area, c.pct, urineN, dungN, efU, efD, reduction, net);
    EXPECT_NEAR(reduction, c.reduction, kTol) << c.what;
    EXPECT_NEAR(net, urineTerm + dungTerm - c.reduction, kTol) << c.what;
    total += net * area;
    EXPECT_NEAR(s.ExcretaN2OByType(4), total, kTol) << c.what;
  }
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (t != 4) {
      EXPECT_EQ(s.ExcretaN2OByType(t), 0) << t;
    }
  }
}

TEST_F(BlockGHG, FertiliserN2ONeverCountsANegativeAmount) {
  struct Case {
    const char* what;
    double forms123, deduction, form4, form5, pct;
    double v;  // before the reduction, with EFFert 0.01
  };
  // The deduction comes off forms 1 to 3 and stops at 0, so an excess isn't carried over to forms
  // 4 and 5. In the third row 5 - 40 counts as 0, leaving 0.15 + 0.24 = 0.39.
  const Case cases[] = {
      {"deduction below forms 1 to 3", 30, 10, 0, 0, 0, 20 * 0.01},
      {"deduction above forms 1 to 3", 5, 40, 0, 0, 0, 0},
      {"forms 4 and 5 still count", 5, 40, 10, 20, 0, 10 * 0.01 * 1.5 + 20 * 0.01 * 1.2},
      {"reduced by a quarter", 30, 0, 10, 0, 25, 30 * 0.01 + 10 * 0.015},
      {"negative percentage", 30, 0, 0, 0, -5, 30 * 0.01},
  };
  const double area = 2;
  double total = 0;
  for (const Case& c : cases) {
    double reduction = -1, net = -1;
    CalcBlockN2O(9, area, c.forms123, c.deduction, c.form4, c.form5, 0.01, c.pct, reduction, net);
    // In the fourth row 0.45 x 25 / 100 = 0.1125 is taken off, for a net of 0.3375.
    const double expectedReduction = c.pct > 0 ? c.v * c.pct / 100 : 0.0;
    EXPECT_NEAR(reduction, expectedReduction, kTol) << c.what;
    EXPECT_NEAR(net, c.v - expectedReduction, kTol) << c.what;
    total += net * area;
    EXPECT_NEAR(s.BlockFertiliserN2O(9), total, kTol) << c.what;
  }
}

TEST_F(BlockGHG, IndirectN2OIsAssigned) {
  CalcBlockIndirectN2O(1, 5, 10, 20, 30, 40, 50, 0.01, 0.0075, 0.02, 0.03);
  // (0.1 + 0.15 + 0.6 + 0.8 + 1.5) x 5 = 15.75; the third and fourth amounts share the factor
  // 0.02.
  const double v = (10 * 0.01 + 20 * 0.0075 + 30 * 0.02 + 40 * 0.02 + 50 * 0.03) * 5;
  EXPECT_NEAR(s.BlockIndirectN2O(1), v, kTol);
  // The same call again must leave 15.75; adding would give 31.5.
  CalcBlockIndirectN2O(1, 5, 10, 20, 30, 40, 50, 0.01, 0.0075, 0.02, 0.03);
  EXPECT_NEAR(s.BlockIndirectN2O(1), v, kTol);
}

TEST_F(BlockGHG, CropTotalsFromFertiliserN2OAndBlockRows) {
  AddBlockFertN2O(true, 4, 2, 9000);  // farm factor: B x 0.01
  EXPECT_NEAR(s.FarmCropGHG(10), 4 * 2 * 0.01, kTol);
  // Without the farm factor the harvested DM sets the amount, 4 x 9000 x 0.03 x 0.01 = 10.8, which
  // joins the 0.08 already in category 10.
  AddBlockFertN2O(false, 4, 2, 9000);  // harvested DM x 0.03 x 0.01
  EXPECT_NEAR(s.FarmCropGHG(10), 4 * 2 * 0.01 + 4 * 9000 * 0.03 * 0.01, kTol);
  const double before = s.FarmCropGHG(10);
  // A third argument of 0 or less adds nothing on either path, even with 9000 of harvested DM.
  AddBlockFertN2O(false, 4, 0, 9000);
  AddBlockFertN2O(true, 4, -1, 9000);
  EXPECT_EQ(s.FarmCropGHG(10), before);

  ResetGHGResults();
  BlockGHGRows rows;
  for (int k = 1; k <= kGHGCategories; ++k) rows(7, k) = k;
  rows(8, 1) = 1000;  // another block's row is not read
  // One call with weight 1 raises each total by eight times the row's value: category 2 goes from
  // 0 to 16.
  AddBlockGHGRow(7, rows, 1);
  for (int k = 1; k <= kGHGCategories; ++k) EXPECT_NEAR(s.FarmCropGHG(k), 8.0 * k, kTol) << k;
  // Here the weight and the count multiply, 0.5 x 3 = 1.5, so category 2 goes from 16 to 19.
  AddBlockGHGRows(7, rows, 0.5, 3);
  for (int k = 1; k <= kGHGCategories; ++k) EXPECT_NEAR(s.FarmCropGHG(k), 8.0 * k + 1.5 * k, kTol) << k;
}

// One block's calls as a block stage makes them, so that two runs can be compared.
void RunOneBlock() {
  NFertFormMonths nfert;
  nfert(1, 4) = 30;
  PerNutrient nutrients;
  nutrients(3) = 10;
  PerType<double> shares;
  shares(1) = 100;
  CalcBlockFertiliserGHG(1, nfert, OtherFertMonths{}, OtherFertExtraAmounts{}, MinorInputAmounts{}, nutrients,
                         50, 5, 10);
  CalcBlockInputEnergy(1, 1, 0, shares, 100, 0, 0, 100, false, true, 10);
  double r = 0, n = 0;
  for (int m = 1; m <= 12; ++m) {
    CalcBlockEmission(1, 10, 20, 5, 3, 0.01, 0.0025, r, n);
    CalcBlockN2O(1, 10, 2, 0, 0, 0, 0.01, 0, r, n);
  }
  CalcBlockIndirectN2O(1, 10, 1, 1, 1, 1, 1, 0.01, 0.01, 0.01, 0.01);
  AddBlockFertN2O(true, 10, 1, 0);
}

bool SameState(const TGHGModelState& a, const TGHGModelState& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t i = 0; i < sizeof a; ++i)
    if (pa[i] != pb[i]) return false;
  return true;
}

TEST_F(BlockGHG, ResetKeepsRunsApart) {
  RunOneBlock();
  // Two table entries are set by hand, so that the reset is also checked on fields outside the
  // calls' results.
  s.EffluentQuantityByType[4](2) = 3;
  s.ProductGHGTables[7](8) = 1;
  // This has to be a copy: s refers to the live state, which the reset below clears.
  const TGHGModelState first = s;
  // Without these checks two runs that computed nothing would also compare as equal.
  EXPECT_GT(first.ExcretaN2OByType(1), 0);
  EXPECT_GT(first.BlockFertiliserN2O(1), 0);

  ResetGHGResults();
  EXPECT_TRUE(SameState(s, TGHGModelState{}));
  RunOneBlock();
  s.EffluentQuantityByType[4](2) = 3;
  s.ProductGHGTables[7](8) = 1;
  EXPECT_TRUE(SameState(s, first));
}

TEST_F(BlockGHG, ZeroInputsGiveZeroNotNaN) {
  CalcBlockFertiliserGHG(1, NFertFormMonths{}, OtherFertMonths{}, OtherFertExtraAmounts{},
                         MinorInputAmounts{}, PerNutrient{}, 0, 0, 0);
  CalcBlockInputEnergy(1, 4, 3, PerType<double>{}, 0, 0, 0, 0, true, true, 0);
  double r = -1, n = -1;
  CalcBlockEmission(1, 0, 0, 0, 0, 0, 0, r, n);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(n, 0);
  CalcBlockN2O(1, 0, 0, 0, 0, 0, 0, 0, r, n);
  EXPECT_EQ(n, 0);
  double n2o = -1, ch4 = -1;
  CalcResidueBurningGHG(1, 3, 0, 0, n2o, ch4);
  EXPECT_EQ(n2o, 0);
  EXPECT_EQ(ch4, 0);
  // The byte comparison would also catch a NaN or a -0.0 left in a slot that isn't checked by
  // name.
  EXPECT_TRUE(SameState(s, TGHGModelState{}));
}

}  // namespace
}  // namespace tarvo::farm
