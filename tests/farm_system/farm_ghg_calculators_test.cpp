/*
 * Compares the farm-level calculators of methane, electricity, capital, chemicals and per-head or
 * per-area items with results worked out by hand. The calculators are called directly with small
 * inputs, and results are rows by category, often in pairs of emission and energy. The methane
 * factors in the fixture differ from each other, so a result shows which one was used. Capital
 * builds up in layers: default items feed CalcCapitalInputs, whose totals CalcFarmCapital uses in
 * place of the structure capital when capital data are entered. Empty inputs are passed too,
 * because shares, areas and stock totals serve as divisors.
 */
#include "farm/system/farm_ghg_calculators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-9;

// A division by a zero total gives NaN or infinity, and isfinite rejects both; the category in the
// message tells which entry broke.
void ExpectFinite(const GHGRow& row) {
  for (int k = 1; k <= kGHGCategories; ++k) EXPECT_TRUE(std::isfinite(row(k))) << "category " << k;
}
void ExpectFinite(const GHGRowPair& pair) {
  ExpectFinite(pair.Emission);
  ExpectFinite(pair.Energy);
}
double Sum(const GHGRow& row) {
  double s = 0.0;
  for (int k = 1; k <= kGHGCategories; ++k) s += row(k);
  return s;
}

class FarmGHGCalculators : public ::testing::Test {
 protected:
  FarmGHGCalculators() : ef(nullptr) {
    ef.methaneDMIDairy = 21.6;
    ef.methaneDMIDairyrep = 20.0;
    ef.methaneDMISheep = 16.8;
    ef.methaneDMIyoungsheep = 10.5;
    ef.methaneDMIBeef = 20.9;
    ef.methaneDMIDeer = 21.25;
    ef.methaneDMIGoats = 18.0;
    ef.methaneDMICamelids = 17.0;
    ef.methaneDMIHorses = 19.0;
    ef.methaneDMIUserDefined = 15.0;
    // Apart from type 7, which has no factor here, each dung factor equals its animal type number,
    // so a wrong mapping is visible in the result.
    ef.methaneDungDairy = 1.0;
    ef.methaneDungDairyrep = 2.0;
    ef.methaneDungSheep = 3.0;
    ef.methaneDungBeef = 4.0;
    ef.methaneDungDeer = 5.0;
    ef.methaneDungDairyGoats = 6.0;
    ef.methaneDungOther = 8.0;
    ef.EFCO2Electricity = 0.271;
    ef.EFEnergyElectricity = 3.6;
  }
  TGHGEmissionFactorsV6 ef;
};

TEST_F(FarmGHGCalculators, EntericMethaneByType) {
  EntericIntakes in;
  for (int m = 1; m <= 12; ++m) {
    in.MonthlyDMIntake(1, m) = 1000.0;
    in.MonthlyDMIntake(3, m) = 300.0;
    // The young sheep intake is part of the sheep's 300, not on top of it: 200 a month goes at
    // 16.8 and 100 at 10.5. The further intake of 200 takes the adult factor, which makes 56.28 in
    // all.
    in.YoungSheepIntake(m) = 100.0;
    in.MonthlyDMIntake(7, m) = 999.0;  // pigs come from their own model
  }
  in.FurtherIntake(1) = 500.0;
  in.FurtherIntake(3) = 200.0;
  // The four entries are goats, camelids, horses and user-defined stock in that order, each with
  // its own factor, and together they form row 8: 18 + 34 + 57 + 60 = 169.
  in.OtherStockIntake = {1000.0, 2000.0, 3000.0, 4000.0};
  in.OutdoorPigMethane = 7.5;
  const GHGRow row = CalcEntericMethane(in, ef);
  EXPECT_NEAR(row(1), (12000.0 * 21.6 + 500.0 * 21.6) / 1000.0, kTol);
  EXPECT_NEAR(row(3), (12 * (200.0 * 16.8 + 100.0 * 10.5) + 200.0 * 16.8) / 1000.0, kTol);
  EXPECT_NEAR(row(7), 7.5, kTol);
  EXPECT_NEAR(row(8), (1000.0 * 18.0 + 2000.0 * 17.0 + 3000.0 * 19.0 + 4000.0 * 15.0) / 1000.0, kTol);
  for (int k : {2, 4, 5, 6, 9, 10, 11}) EXPECT_EQ(row(k), 0.0) << k;
}

TEST_F(FarmGHGCalculators, DungFactorsAndOutdoorPigs) {
  const double expected[] = {0, 1, 2, 3, 4, 5, 6, 0, 8};
  // Type 0 and type 9 lie outside the animal types and must give 0; the condition also keeps the
  // index inside the nine expected values.
  for (int t = 0; t <= 9; ++t) EXPECT_EQ(GetMethaneDungFactor(t, ef), t <= 8 ? expected[t] : 0.0) << t;
  PerType<double> a, b;
  for (int t = 1; t <= 8; ++t) a(t) = b(t) = 1000.0;
  // The two dung tables are added before the factor is applied, so sheep get 2000 x 3 / 1000 = 6.
  // Category 7 takes the given 0.25 and ignores its table entries.
  const GHGRow row = CalcDungMethane(ef, a, b, 0.25);
  EXPECT_NEAR(row(3), 6.0, kTol);
  EXPECT_NEAR(row(7), 0.25, kTol);
  EXPECT_NEAR(row(8), 16.0, kTol);
}

TEST_F(FarmGHGCalculators, EffluentMethanePondFrequency) {
  std::array<PerType<double>, kEffluentQuantityTables> q{};
  for (auto& t : q)
    for (int a = 1; a <= 8; ++a) t(a) = 0.0;
  q[1](1) = 1000.0;  // pond sludge of dairy, factor 1
  struct Case {
    int frequency;
    double sludge;
  };
  // At frequencies 1 and 5 the sludge methane is divided by the frequency, 43 and 8.6; at 6 and 9
  // the pond sludge gives nothing.
  for (const Case c : {Case{1, 43.0}, Case{5, 43.0 / 5.0}, Case{6, 0.0}, Case{9, 0.0}}) {
    const GHGRow row = CalcEffluentMethane(ef, c.frequency, q, 0.0, 0.0, 0.0);
    EXPECT_NEAR(row(1), c.sludge, kTol) << c.frequency;
  }
  // The other routes, the imported piggery effluent on every type, and category 7 from the pig model.
  for (auto& t : q) t.Fill(0.0);
  q[0](2) = 100.0;
  q[2](3) = 1000.0;
  q[3](3) = 1000.0;
  q[4](3) = 1000.0;
  // Pig effluent in the tables must not count, however large, because category 7 takes the 0.125
  // passed in.
  q[0](7) = 1e6;
  const GHGRow row = CalcEffluentMethane(ef, 6, q, 2.0, 3.0, 0.125);
  // The two piggery amounts weigh differently: the 2.0 counts ten times, so (3 + 20) x 1.071 /
  // 1000 = 0.024633 is added to each animal type checked below.
  const double piggery = 3.0 * 1.071 / 1000.0 + 2.0 * 10.0 * 1.071 / 1000.0;
  EXPECT_NEAR(row(1), piggery, kTol);
  EXPECT_NEAR(row(2), 100.0 * 0.92 * 0.24 * 0.67 * 0.74 + piggery, kTol);
  // Tables 2, 3 and 4 each bring 1000 x 3 / 1000 = 3 for sheep, hence 9.
  EXPECT_NEAR(row(3), 9.0 + piggery, kTol);
  EXPECT_NEAR(row(7), 0.125, kTol);
  EXPECT_NEAR(row(8), piggery, kTol);
  EXPECT_EQ(row(9), 0.0);
}

TEST_F(FarmGHGCalculators, ElectricityEstimateAndEnteredUse) {
  BlockGHGRows shares{};
  PerBlock<double> irrigation{};
  shares(1, 1) = 0.5;
  shares(1, 10) = 0.5;
  irrigation(1) = 1000.0;
  irrigation(2) = 500.0;  // beyond the block count
  PerType<double> su{};
  su(3) = 100.0;
  const GHGRow e = EstimateElectricityUse(1, shares, irrigation, su, 10, 16);
  // Ten cows use 163 each, and half of the irrigation of block 1 is added. The 16 passed for goats
  // weighs as much as 2 cows, which gives the 326 below.
  EXPECT_NEAR(e(1), 1630.0 + 500.0, kTol);
  EXPECT_NEAR(e(3), 114.0, kTol);
  EXPECT_NEAR(e(6), 326.0, kTol);
  EXPECT_NEAR(e(10), 500.0, kTol);

  GHGRow dairyOnly{}, noDairy{}, mixed{}, noShares{};
  dairyOnly(1) = 1.0;
  noDairy(3) = 0.5;
  noDairy(4) = 0.5;
  mixed(1) = 0.25;
  mixed(6) = 0.25;
  mixed(3) = 0.5;
  struct Case {
    int unit;
    const GHGRow* shares;
    double expected;
  };
  // Unit 1 returns the entered use unchanged. Unit 2 takes off 25 percent for the dairy share,
  // cows and goats together, and 40 percent for the rest, so the mixed farm keeps 6750 of 10000. A
  // farm without shares is treated like one without dairy.
  for (const Case c : {Case{2, &dairyOnly, 7500.0}, Case{2, &noDairy, 6000.0},
                       Case{2, &mixed, 10000.0 - 10000.0 * (0.5 * 0.25 + 0.5 * 0.4)},
                       Case{1, &dairyOnly, 10000.0}, Case{2, &noShares, 6000.0}})
    EXPECT_NEAR(ElectricityForFarm(10000.0, c.unit, *c.shares), c.expected, kTol) << c.unit;

  // Without entered use the estimate is reported; with it the estimate only gives the split.
  const GHGRowPair estimate = CalcElectricityEnergy(1, shares, irrigation, su, 10, 16, 0.0, 1, dairyOnly, ef);
  for (int k = 1; k <= kGHGCategories; ++k) {
    EXPECT_NEAR(estimate.Emission(k), e(k) * 0.271, 1e-9);
    EXPECT_NEAR(estimate.Energy(k), e(k) * 3.6, 1e-9);
  }
  const GHGRowPair entered =
      CalcElectricityEnergy(1, shares, irrigation, su, 10, 16, 5000.0, 1, dairyOnly, ef);
  EXPECT_NEAR(Sum(entered.Energy), 5000.0 * 3.6, 1e-6);
  // The estimate adds up to 2130 + 114 + 326 + 500 = 3070, so sheep get 114 / 3070 of the entered
  // 5000 while the total stays at 5000.
  EXPECT_NEAR(entered.Energy(3), 5000.0 * 114.0 / Sum(e) * 3.6, 1e-6);
}

TEST_F(FarmGHGCalculators, ElectricityWithoutEstimateFollowsMeanShares) {
  BlockGHGRows shares{};
  PerBlock<double> irrigation{};
  PerType<double> su{};
  GHGRow mean{};
  mean(9) = 1.0;
  // With no blocks, cows or stock units the estimate is 0 and cannot give a split, so the entered
  // 100 follows the mean shares: 100 x 3.6 = 360 on category 9.
  const GHGRowPair r = CalcElectricityEnergy(0, shares, irrigation, su, 0, 0, 100.0, 1, mean, ef);
  EXPECT_NEAR(r.Energy(9), 360.0, kTol);
  // Here even the mean shares are empty. The rows stay 0 and finite rather than dividing by 0.
  const GHGRowPair none = CalcElectricityEnergy(0, shares, irrigation, su, 0, 0, 100.0, 2, GHGRow{}, ef);
  ExpectFinite(none);
  EXPECT_EQ(Sum(none.Energy), 0.0);
}

TEST(FarmCapital, StructureCapital) {
  PerType<double> p{};
  p(1) = 300.0;  // x = max(0.8, 3.2 - 2.7)
  p(6) = 100.0;  // x = max(0.8, 2 - 0.3) = 1.7
  p(3) = 200.0;
  p(4) = 200.0;  // N = 400, w = max(0.5, 0.8)
  // Dairy and goat capital per hectare falls with area down to a floor: 3.2 - 2.7 = 0.5 is lifted
  // to 0.8 for dairy, while 1.7 for goats stands. Types 3 and 4 divide by their joint area, 200 x
  // 0.8 x 1000 / 400 = 400 each.
  const GHGRowPair r = CalcStructureCapital(p);
  EXPECT_NEAR(r.Energy(1), 0.8 * 1000.0 * 300.0, 1e-6);
  EXPECT_NEAR(r.Emission(1), 0.8 * 1000.0 * 300.0 * 0.107, 1e-6);
  EXPECT_NEAR(r.Energy(6), 1.7 * 1000.0 * 100.0, 1e-6);
  EXPECT_NEAR(r.Energy(3), 200.0 * 0.8 * 1000.0 / 400.0, 1e-9);
  EXPECT_NEAR(r.Emission(4), 200.0 * 0.8 * 1000.0 * 0.107 / 400.0, 1e-9);
  EXPECT_EQ(r.Energy(2), 0.0);
  ExpectFinite(CalcStructureCapital(PerType<double>{}));
}

TEST(FarmCapital, DefaultItems) {
  EXPECT_NEAR(DefaultCapitalItem9(20.0, 100.0), 1.9, kTol);
  EXPECT_NEAR(DefaultCapitalItem10(100.0), 7.0, kTol);
  // The third argument is the result of item 9, so that item must be worked out first; with 0 the
  // logarithm has to be left out, as log(0) is minus infinity.
  EXPECT_NEAR(DefaultCapitalItem11(20.0, 100.0, 1.9), 18.7, kTol);
  EXPECT_NEAR(DefaultCapitalItem11(20.0, 100.0, 0.0), 18.5, kTol);  // no logarithm term
  for (double v :
       {DefaultCapitalItem9(20.0, 0.0), DefaultCapitalItem10(0.0), DefaultCapitalItem11(20.0, 0.0, 1.0)})
    EXPECT_EQ(v, 0.0);
}

// Builds the 18-item comma-separated text that the capital inputs hold. Items count from 1, so
// item 0 matches nothing: the default second item is left out, and CapitalList(0, 0.0) gives a
// list of zeros.
std::string CapitalList(int item, double value, int item2 = 0, double value2 = 0.0) {
  std::string s;
  for (int i = 1; i <= 18; ++i) {
    if (i > 1) s += ",";
    s += i == item ? std::to_string(value) : (i == item2 ? std::to_string(value2) : "0");
  }
  return s;
}

TEST(FarmCapital, CapitalInputsWithDefaults) {
  TCapitalInputsV6 capital(nullptr);
  capital.Paddocks = 20;
  capital.SCapital = CapitalList(1, 1.0);
  PerType<double> su{};
  const CapitalInputTotals t = CalcCapitalInputs(capital, su, 100.0);
  // Items 9, 10 and 11 are not entered, so their defaults for 20 paddocks on 100 ha step in: 1.9,
  // 7.0 and 18.7. Just the first of the three is still divided by 30 below; the other two already
  // contain their divisor.
  const double u = 1.9 * 1000.0 * 75.0, b = 7.0 * 1000.0 * 20.0 / 25.0, d = 18.7 * 1000.0 * 20.0 / 25.0;
  EXPECT_NEAR(t.Emission, 189.97 * 12.8 / 15.0 + u * 0.09 / 30.0 + b * 0.09 + d * 0.09, 1e-6);
  EXPECT_NEAR(t.Energy, 189.97 * 160.0 / 15.0 + u / 30.0 + b + d, 1e-6);

  // Entered items replace the defaults; deer lift fences; three-wire electric fences are lighter.
  capital.SCapital = CapitalList(9, 2.0, 11, 10.0);
  capital.Capital3WireElectric = true;
  su(1) = 50.0;
  su(5) = 50.0;
  const CapitalInputTotals e = CalcCapitalInputs(capital, su, 100.0);
  const double m = 293.0 * 1000.0 / 20.0;
  // Item 10 is still a default, raised by 15 percent because half of the stock units are deer. The
  // entered item 11 goes at the three-wire rate, 10 x 1000 x 4.5 / 15 = 3000. Item 1 is gone from
  // the new list, so its term drops out.
  const double b2 = b * 1.15, d2 = 10.0 * 1000.0 * 4.5 / 15.0;
  EXPECT_NEAR(e.Energy, 2.0 * 75000.0 / 30.0 + b2 + d2 + m, 1e-6);

  // Imported shares by their weights.
  TCapitalInputsV6 imported(nullptr);
  imported.SCapitalImp = CapitalList(9, 2.0);
  // An area of 0 leaves the defaults at 0, so the imported item stands alone: 2 x 2000 x 80 / 20 =
  // 16000.
  const CapitalInputTotals i = CalcCapitalInputs(imported, PerType<double>{}, 0.0);
  EXPECT_NEAR(i.Energy, 2.0 * 2000.0 * 80.0 / 20.0, 1e-9);
  EXPECT_NEAR(i.Emission, 2.0 * 2000.0 * 7.2 / 20.0, 1e-9);
}

TEST(FarmCapital, FarmCapitalRows) {
  FarmCapitalInputs farm;
  farm.Region = 4;
  farm.PastoralTypeArea(1) = 300.0;
  farm.Cows = 100;
  farm.SU(1) = 800.0;
  farm.SU(6) = 16.0;
  farm.SU(3) = 80.0;
  farm.WinterPadOrShelter(1) = true;
  farm.FeedPad(1) = true;
  farm.StandOffPad(3) = true;
  farm.EffluentMethod = 3;
  TCapitalInputsV6 none(nullptr);
  GHGRowPair block{};
  block.Energy(1) = 10.0;
  block.Emission(6) = 2.0;
  const GHGRowPair r = CalcFarmCapital(farm, none, block);
  const double pond = 6.9 * 100.0 * 100.0 / 30.0;
  // The dairy row adds up four sources: structures at 0.8 x 1000 x 300 = 240000, the 10 handed in
  // from the blocks, the pads for 100 cows and the effluent pond.
  EXPECT_NEAR(r.Energy(1), 240000.0 + 10.0 + 12.5 * 100.0 * 590.0 / 30.0 + pond, 1e-6);
  EXPECT_NEAR(r.Emission(1), 240000.0 * 0.107 + 12.5 * 100.0 * 59.0 / 30.0 + pond * 0.08, 1e-6);
  // Pad capital for sheep goes by stock units, with 80 counted as 10 animals.
  EXPECT_NEAR(r.Energy(3), 3.5 * 10.0 * 590.0 / 30.0, 1e-9);
  EXPECT_NEAR(r.Energy(6), 21845.0, 1e-9);
  EXPECT_NEAR(r.Emission(6), 2.0 + 2184.5, 1e-9);

  EXPECT_NEAR(CalcPondCapital(4, 2, 30).Energy(1), 1460.0, 1e-9);
  // Method 1 has no pond capital, whatever the other arguments.
  EXPECT_EQ(CalcPondCapital(4, 1, 30).Energy(1), 0.0);

  // Entered capital replaces the structures, spread like them; without structures, by stock units.
  TCapitalInputsV6 data(nullptr);
  data.SCapital = CapitalList(3, 1.0, 9, 1.0);
  data.SCapitalImp = CapitalList(0, 0.0);
  FarmCapitalInputs plain;
  plain.Area = 100.0;
  plain.PastoralTypeArea(1) = 300.0;
  plain.SU(1) = 10.0;
  const CapitalInputTotals totals = CalcCapitalInputs(data, plain.SU, plain.Area);
  const GHGRowPair replaced = CalcFarmCapital(plain, data, GHGRowPair{});
  // Structures alone would give 240000 here. With capital data that figure serves just as the key
  // for the split, and as dairy is the sole type with area, it gets the whole total.
  EXPECT_NEAR(replaced.Energy(1), totals.Energy, 1e-6);
  EXPECT_NEAR(replaced.Emission(1), totals.Emission, 1e-6);
  plain.PastoralTypeArea(1) = 0.0;
  plain.SU(3) = 30.0;
  const GHGRowPair bySU = CalcFarmCapital(plain, data, GHGRowPair{});
  // Without pastoral area there are no structures to split by, so stock units take over: 30 of 40
  // gives sheep 0.75. The totals are worked out again because the stock units have changed.
  EXPECT_NEAR(bySU.Energy(3), CalcCapitalInputs(data, plain.SU, 100.0).Energy * 0.75, 1e-6);
  ExpectFinite(CalcFarmCapital(FarmCapitalInputs{}, data, GHGRowPair{}));
}

TEST(FarmChemicals, ExtraDairyTerm) {
  GHGRow mean{}, types{};
  mean(1) = 0.5;
  mean(6) = 0.5;
  types(1) = 0.5;
  types(6) = 0.5;
  struct Case {
    double aa, oc;
    double x;  // extra amount shared by cows and goats
  };
  // H = 100 x 3.5 + 16 / 8 x 3.5 = 357
  for (const Case c : {Case{0, 0, 357.0}, Case{10, 0, 337.0}, Case{0, 100, 257.0}, Case{200, 0, 0.0}}) {
    const GHGRowPair r = CalcChemicalEnergy(c.aa, 0.0, c.oc, mean, types, 100, 16);
    const double base = c.oc * 0.5 * 0.5 + 2.0 * c.aa * 0.5 * 0.5;
    EXPECT_NEAR(r.Emission(1), c.aa * 0.3 + base * 13.0 + c.x * 6.5 * 350.0 / 357.0, 1e-9) << c.aa;
    EXPECT_NEAR(r.Energy(6), base * 220.0 + c.x * 110.0 * 7.0 / 357.0, 1e-9) << c.aa;
  }
  ExpectFinite(CalcChemicalEnergy(1.0, 1.0, 1.0, GHGRow{}, GHGRow{}, 0, 0));
}

TEST(FarmPerHead, FactorsMilkAndMinerals) {
  PerType<double> su{};
  su(1) = 70.0;
  su(3) = 12.0;
  // Stock units become heads first: 70 / 7 = 10 cows and 12 / 1.2 = 10 sheep.
  const GHGRowPair heads = SumWithFactors(su);
  EXPECT_NEAR(heads.Emission(1), 10.0 * 0.005604, kTol);
  EXPECT_NEAR(heads.Energy(3), 10.0 * 0.276667, kTol);

  EXPECT_EQ(MilkMonthDivisor(1, 1), 10.52);
  EXPECT_EQ(MilkMonthDivisor(4, 12), 10.89);
  EXPECT_EQ(MilkMonthDivisor(5, 1), 10.5);
  EXPECT_EQ(MilkMonthDivisor(10, 13), 10.44);  // second year wraps
  EXPECT_EQ(MilkMonthDivisor(17, 24), 10.78);
  Month24Values v{};
  v(1) = 1052.0;
  v(13) = 1044.0;
  const GHGRowPair cooling = CalcMilkCooling(10, v);
  // Months 1 and 13 are the same calendar month and share the divisor 10.44, so the second year
  // adds 1044 / 10.44 = 100 to the first.
  EXPECT_NEAR(cooling.Emission(1), (1052.0 / 10.44 + 100.0) * 0.0574, 1e-9);
  TypeByMonth<double> byType{};
  byType(6, 2) = 1039.0;
  EXPECT_NEAR(CalcMilkByType(5, byType).Energy(6), 100.0 * 0.308, 1e-9);

  TypeByNutrient m{};
  m(2, 6) = 1.0;  // Mg
  m(2, 7) = 1.0;  // Na
  m(2, 5) = 1.0;  // Ca
  m(2, 1) = 1.0;  // N
  m(2, 2) = 1.0;  // P
  const GHGRowPair minerals = CalcMineralManufacture(m);
  // Each nutrient is 1.0, so the row is the plain sum of the factors, listed in the same order as
  // the inputs above.
  EXPECT_NEAR(minerals.Emission(2), 3.08 + 0.02 + 0.004 + 2.3 + 5.57, kTol);
  EXPECT_NEAR(minerals.Energy(2), 14.5 + 0.5 + 0.091 + 64.1 + 82.1, kTol);
}

TEST(FarmAreaItems, AreaSilageDairyAndRegrassing) {
  GHGRow s{};
  s(1) = 10.0;
  s(2) = 10.0;
  s(9) = 1.0;
  s(10) = 2.0;
  PerBlock<int> types{};
  types(1) = 2;
  types(2) = 1;
  BlockGHGRows shares{}, removed{};
  shares(1, 10) = 1.0;
  removed(2, 1) = 0.5;
  removed(2, 11) = 0.5;
  PerBlock<double> silage{};
  silage(2) = 1000.0;
  const GHGRowPair r = CalcAreaAndSilageItems(s, 2, types, shares, silage, removed);
  // The area part is 10 x 1.26 = 12.6. Silage is 1000 on block 2, spread by the removed supplement
  // row: 500 each to category 1 and to export, category 11.
  EXPECT_NEAR(r.Emission(1), 12.6 + 500.0 * 0.01237, 1e-9);
  EXPECT_NEAR(r.Energy(2), 64.54761904761905, 1e-9);
  EXPECT_NEAR(r.Emission(9), 115.92, 1e-9);
  EXPECT_NEAR(r.Energy(10), 2.0 * 1450.385 + 241.279, 1e-9);
  EXPECT_NEAR(r.Energy(11), 500.0 * 0.2792, 1e-9);

  const GHGRowPair dairy = CalcDairyQuantityItems(1000, 2000);
  EXPECT_NEAR(dairy.Emission(1), 2.371, kTol);
  EXPECT_NEAR(dairy.Energy(6), 0.256, kTol);

  GHGRow t{};
  t(1) = 0.75;
  t(3) = 0.25;
  PerBlock<double> regrass{};
  regrass(1) = 2.0;
  regrass(3) = 100.0;  // beyond the block count
  const GHGRowPair g = CalcRegrassing(2, regrass, t);
  // The 2.0 on block 1 is spread by the animal shares: 0.75 x 2 x 495 = 742.5 for dairy. Counting
  // the 100 on block 3 would make the result 51 times as large.
  EXPECT_NEAR(g.Emission(1), 0.75 * 2.0 * 495.0, 1e-9);
  EXPECT_NEAR(g.Energy(3), 0.25 * 2.0 * 3700.0, 1e-9);
  EXPECT_EQ(Sum(CalcRegrassing(2, PerBlock<double>{}, t).Energy), 0.0);
}

}  // namespace
}  // namespace tarvo::farm
