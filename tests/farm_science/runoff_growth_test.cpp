/*
 * Compares the runoff, pasture growth and soil layer routines with values worked out here from the
 * same equations, or with fixed table values. Monthly arrays use entries 1 to 12 and layer arrays
 * entries 1 to 15, which leaves entry 0 outside the results. Many routines write through reference
 * arguments, so several tests put stale values there first to show whether a call overwrites, adds
 * or leaves them. The two tests of kept results demand exact equality and also read the
 * floating-point error flags, which they clear before each ask and once more at the end.
 */
#include "farm/science/runoff_growth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <utility>

#include "farm/science/soil_parameters.h"

namespace tarvo::farm {
namespace {

// Entry 0 stays 0, so a routine that wrongly counted it in a yearly sum would not be caught by
// arrays made here.
MonthValues Filled(double v) {
  MonthValues m{};
  for (int i = 1; i <= MonthsPerYear; ++i) m[i] = v;
  return m;
}

MonthFlags AllFlags(bool v) {
  MonthFlags f{};
  for (int i = 1; i <= MonthsPerYear; ++i) f[i] = v;
  return f;
}

// With method 1 the result is 0.8 times the drained share, 0.8 * 0.6 = 0.48 at 60 %, whatever the
// spacing. Methods 0 and -1 give exactly 0.
TEST(ArtificialDrainage, FractionIsCappedAndMethodOneIgnoresSpacing) {
  for (double spacing : {0.0, 1.0, 5.0, 40.0})
    EXPECT_DOUBLE_EQ(CalcArtificialDrainageFraction(1, 60, 3, 10, 10, 10, 10, 20, spacing), 0.8 * 0.6);
  EXPECT_EQ(CalcArtificialDrainageFraction(0, 60, 3, 10, 10, 10, 10, 20, 10), 0);
  EXPECT_EQ(CalcArtificialDrainageFraction(-1, 60, 3, 10, 10, 10, 10, 20, 10), 0);
  // The sweep includes spacings where L / S is far above 1. For depth class 2 at spacing 10, L is
  // about 36.4 and the quotient about 3.6, so at 100 % drained the result stays within 0.8 only if
  // q is limited.
  for (int depth = 0; depth <= 9; ++depth)
    for (double spacing : {0.0, 1.0, 2.0, 10.0, 100.0})
      for (double p : {0.0, 50.0, 100.0}) {
        const double f = CalcArtificialDrainageFraction(2, p, depth, 20, 20, 20, 20, 10, spacing);
        EXPECT_LE(f, 0.8);
        EXPECT_GE(f, 0);
      }
  // Shallow drains: L = 2 * 26.168 e^(-0.0364 x), q = L / S.
  const double L = 2 * 26.168 * std::exp(-0.0364 * 20);
  // L is about 25.27, so at spacing 100 q is about 0.253 and the fraction about 0.101.
  EXPECT_NEAR(CalcArtificialDrainageFraction(2, 50, 2, 0, 0, 0, 0, 20, 100), 0.8 * 0.5 * L / 100, 1e-12);
  // No depth class: L = 0.6 sigma + 20 (1 - sigma / 100) = 0.6 * 40 + 12 = 36.
  EXPECT_NEAR(CalcArtificialDrainageFraction(2, 50, 0, 10, 10, 10, 10, 0, 72), 0.8 * 0.5 * 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(CalcArtificialDrainageFraction(2, 50, 0, 10, 10, 10, 10, 0, 0), 0.4);  // no spacing: q = 1
}

TEST(RunoffRisk, FractionBranches) {
  struct Case {
    const char* what;
    int order, group, texture;
    double h, a, asc, clay;
    int j, i, method;
    double expected;
  };
  // In h, -1 means that no hydrological value is given; 0.35 is used as it stands. The clay rows
  // fit clay * 0.0196 held between 0.2 and 1: 60 gives 1.176 and becomes 1.0, 5 gives 0.098 and
  // becomes 0.2, and 30 gives 0.588 unchanged. In the class difference row, j = 4 and i = 2 lift
  // the texture factor 0.4 to 0.52.
  const Case cases[] = {
      {"sand group with ASC 25 takes the texture factor", 0, 5, 3, -1, 0, 25, 0, 2, 2, 0, 0.4},
      {"texture 0 and clay 60", 0, 1, 0, -1, 0, 40, 60, 2, 2, 0, 1.0},
      {"texture 0 and clay 5", 0, 1, 0, -1, 0, 40, 5, 2, 2, 0, 0.2},
      {"soil fallback of the soil order", 3, 0, 0, -1, 0, 40, 0, 2, 2, 0, 0.64},
      {"hydrological value before the fallback", 3, 0, 0, 0.35, 0, 40, 0, 2, 2, 0, 0.35},
      {"sandy soil, wet class", 0, 5, 0, -1, 0, 10, 0, 2, 2, 0, 1.0},
      {"sandy soil, undrained", 0, 5, 0, -1, 0, 10, 0, 3, 3, 0, 0.5},
      {"sandy soil, 40 % drained", 0, 5, 0, -1, 40, 10, 0, 3, 3, 1, 0.8},
      {"sand texture on peat", 0, 6, 11, -1, 0, 10, 0, 2, 2, 0, 0.4},
      {"sand texture on podzol", 0, 4, 11, -1, 0, 10, 0, 2, 2, 0, 0.6},
      {"sand texture on a brown soil: texture factor", 2, 1, 11, -1, 0, 10, 0, 2, 2, 0, 0.2},
      {"sand texture on a recent soil", 12, 7, 11, -1, 0, 10, 0, 1, 1, 0, 1.0},
      {"class difference raises the factor", 0, 1, 3, -1, 0, 40, 0, 4, 2, 0, 0.4 + 0.2 * 0.6},
      {"texture past the table uses clay", 0, 1, 22, -1, 0, 40, 30, 2, 2, 0, 30 * 0.0196},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(
        CalcSoilRunoffRiskFraction(c.order, c.group, c.texture, c.h, c.a, c.asc, c.clay, c.j, c.i, c.method),
        c.expected, 1e-12)
        << c.what;
  // The factor is the larger of the class rate and the fraction times the soil multiplier.
  double cell = 0;
  // The rate and the soil multiplier come from the library itself, so this checks how they are
  // combined, not their own values. The 0.64 is the soil order 3 fallback from the table above.
  const double rate = GetSoilClassRateFactor(3, 0, cell, 2);
  EXPECT_DOUBLE_EQ(CalcSoilRunoffRiskFactor(3, 0, 0, -1, 0, 40, 0, 2, 2, 0, 2),
                   std::max(rate, 0.64 * SoilParameter(30, 3, 0, -1, -1, 0, false)));
}

TEST(RunoffRisk, SlopeFactorAndWetMonths) {
  const double byClass[] = {0.15, 0.5, 0.75, 1.0, 3.0, 1.0, 0.75, 0.5};
  for (int t = 0; t <= 7; ++t) EXPECT_DOUBLE_EQ(CalcSlopeFactor(t, 0), byClass[t]);
  // Classes outside 0 to 7 get the factor of class 0.
  EXPECT_DOUBLE_EQ(CalcSlopeFactor(8, 0), 0.15);
  EXPECT_DOUBLE_EQ(CalcSlopeFactor(-2, 0), 0.15);
  // A slope other than 0 takes precedence over the class: class 3 alone gives 1.0, but 0.372 with
  // slope 10.
  EXPECT_DOUBLE_EQ(CalcSlopeFactor(3, 10), 0.372);
  EXPECT_DOUBLE_EQ(CalcSlopeFactor(3, 60), 1.5);

  const MonthValues dry = Filled(0);
  MonthFlags wet{};
  MarkWetMonths(10, 900, 2, wet, dry);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(wet[m], m == 2 || m == 3 || (m >= 5 && m <= 9)) << m;
  // The flags are not cleared between these calls. February and March, set by the call with 900,
  // must be false again here, so the routine has to write false as well as true for a known
  // region.
  MarkWetMonths(10, 1200, 2, wet, dry);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(wet[m], m >= 5 && m <= 9) << m;
  MarkWetMonths(15, 1200, 2, wet, dry);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(wet[m], m == 8) << m;
  MonthValues oneWet = dry;
  // January holds the only nonzero value in the array and is the only month expected to be marked.
  oneWet[1] = 11;
  MarkWetMonths(13, 1200, 2, wet, oneWet);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(wet[m], m == 1) << m;
  // No region (or one past the table): flags stay as they were.
  wet = AllFlags(true);
  MarkWetMonths(0, 1200, 2, wet, dry);
  MarkWetMonths(18, 1200, 2, wet, dry);
  for (int m = 1; m <= 12; ++m) EXPECT_TRUE(wet[m]);
}

TEST(PRunoff, EffluentAndAppliedTerms) {
  MonthValues p = Filled(2);
  // A zero month leaves 11 months of 2, which is where the yearly 22 in the expected values comes
  // from.
  p[4] = 0;
  double dryDrain = 0, wetDrain = 0;
  const double dry = CalcEffluentPRunoff(p, AllFlags(false), true, dryDrain, 1, 3, 0.5, false, 0.75, 0.6);
  const double wet = CalcEffluentPRunoff(p, AllFlags(true), true, wetDrain, 1, 3, 0.5, false, 0.75, 0.6);
  // This is 0.1 * 22 * 0.75 * 0.6 * 0.7 = 0.693. Marking every month wet multiplies both the
  // runoff and the drain term by 7.
  EXPECT_NEAR(dry, 0.1 * 22 * 0.75 * 0.6 * 0.7, 1e-12);
  EXPECT_NEAR(wet, 7 * dry, 1e-12);
  // The drain share is 1.25 * 0.5 - 0.1 = 0.525, against 0.1 for the runoff, so the cell receives
  // about 3.638.
  EXPECT_NEAR(dryDrain, (1.25 * 0.5 - 0.1) * 22 * 0.75 * 0.6 * 0.7, 1e-12);
  EXPECT_NEAR(wetDrain, 7 * dryDrain, 1e-12);
  double drain = 0;
  // With the third argument false nothing goes to the drain cell, which must still hold its
  // starting 0.
  EXPECT_NEAR(CalcEffluentPRunoff(p, AllFlags(false), false, drain, 2, 3, 0.5, true, 0.75, 0.6),
              dry * 0.7 * 0.4, 1e-12);
  EXPECT_EQ(drain, 0);
  // Values 5 and 0 of the sixth argument both switch the term off, where 3 gave a result above.
  EXPECT_EQ(CalcEffluentPRunoff(p, AllFlags(false), true, drain, 1, 5, 0.5, false, 0.75, 0.6), 0);
  EXPECT_EQ(CalcEffluentPRunoff(p, AllFlags(false), true, drain, 1, 0, 0.5, false, 0.75, 0.6), 0);

  drain = 1;  // the cell adds to what it holds
  // The runoff is 22 * 0.01 * 0.75 * 0.6 = 0.099, and the cell goes from 1 to 1 + 0.525 * 0.099 =
  // 1.051975.
  EXPECT_NEAR(CalcAppliedPRunoff(p, AllFlags(false), true, drain, 0.5, 0.75, 0.6), 22 * 0.01 * 0.75 * 0.6,
              1e-12);
  EXPECT_NEAR(drain, 1 + 0.525 * 22 * 0.01 * 0.75 * 0.6, 1e-12);
}

TEST(PRunoff, MonthlyAndSoilTerms) {
  const MonthValues p = Filled(12), q = Filled(100);
  MonthFlags wet = AllFlags(false), irrigated = AllFlags(false);
  wet[7] = true;
  irrigated[1] = true;
  // f = 0.18. Without the irrigation switch the year is 2.16 from q, 2.376 from eleven ordinary
  // months and 0.648 from the wet July, 5.184 in all. January's irrigation flag changes nothing in
  // that call.
  const double f = 0.6 * 0.75 * 2 / 5;
  EXPECT_NEAR(CalcMonthlyPRunoff(p, q, false, 2, 0.75, 1.5, 0.6, wet, irrigated),
              12 * f * 0.01 * 100 + 11 * f * 0.1 * 12 + f * 0.3 * 12, 1e-9);
  // With the switch on, January gives 0.9 and each of the ten ordinary months 0.216, while July
  // keeps its wet rate of 0.648. With the unchanged 2.16 from q the year comes to 5.868.
  const double irrigatedMonth = 1.5 * 0.6 * 12 / 12, wetMonth = f * 0.3 * 12,
               otherMonth = 1.5 * 0.6 * 12 / 50;
  EXPECT_NEAR(CalcMonthlyPRunoff(p, q, true, 2, 0.75, 1.5, 0.6, wet, irrigated),
              irrigatedMonth + wetMonth + 10 * otherMonth + 12 * f * 0.01 * 100, 1e-9);
  EXPECT_EQ(CalcMonthlyPRunoff(Filled(0), Filled(0), true, 2, 0.75, 1.5, 0.6, wet, irrigated), 0);

  double drainage = 0, soilP = 0, rainFactor = 0;
  const double g = CalcSoilPRunoff(1000, 200, false, drainage, soilP, rainFactor, 2, 0.75, 0.6, 0.7, false,
                                   false, 900, 40, 25, 30, 1);
  // The rainfall factor is taken at 1200, the sum of the first two arguments, 1000 and 200.
  EXPECT_DOUBLE_EQ(rainFactor, CalcRainfallFactor(1200));
  EXPECT_DOUBLE_EQ(drainage, 0.3125 * 30);
  // The 900 enters the exponent as 0.9, and w comes to about 30.86. The soil P term is then about
  // 1.299 times the rainfall factor.
  const double w = std::exp((std::log(25.0) + 1.69 - 0.0057 * 40 - 0.895 * 0.9) / 1.13);
  EXPECT_NEAR(soilP, (0.022 * w / 40 + 0.022) / 0.03 * rainFactor, 1e-12);
  EXPECT_NEAR(g, ((w * 0.7 / 2 + soilP) / 2 * 0.6 * 0.75) * rainFactor, 1e-12);
  // The same inputs with the switches on give 1 + 1.06 times the earlier result.
  EXPECT_NEAR(CalcSoilPRunoff(1000, 200, true, drainage, soilP, rainFactor, 2, 0.75, 0.6, 0.7, true, true,
                              900, 40, 25, 30, 2),
              1 + 1.06 * g, 1e-12);
  // The cell held 9.375 from the first call, so a 0 here shows that it is assigned and not added
  // to.
  EXPECT_EQ(drainage, 0);
  // No soil P test: nothing of the soil's own P.
  EXPECT_TRUE(std::isfinite(CalcSoilPRunoff(1000, 0, false, drainage, soilP, rainFactor, 2, 1, 1, 0.7, false,
                                            false, 900, 0, 0, 0, 0)));
}

TEST(RunoffNutrients, ScaledByPAndSoilTerms) {
  NutrientValues c1{}, c2{}, c3{}, c4{}, u{}, v{};
  for (int n = 1; n <= 8; ++n) c1[n] = n;  // P content 2
  c3[1] = 5;                               // no P: ignored
  // Entry 2 is the P content that the scaling divides by. The expected factor of 2 fits the terms
  // 1 + 2 + 1 = 4 over c1's P content of 2. c3 has a nonzero entry 1 but no P, so using it would
  // mean a division by 0.
  AddNutrientsScaledByP(c1, c2, c3, c4, u, v, {1, 2, 1}, {0, 0, 0}, {9, 9}, {9, 9}, 7, 7, 0, 0);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_DOUBLE_EQ(u[n], n * 2.0) << n;
    EXPECT_EQ(v[n], 0) << n;
  }

  NutrientValues terms{};
  // Filled with 3 beforehand, so the zeros checked below, entry 0 included, must have been written
  // by the call.
  terms.fill(3);
  CalcSoilParameterNutrientTerms(1, 0, 0, terms, true, true, 100, false, 10, 10, 10, 10, 10, 2, 10);
  for (double t : terms) EXPECT_EQ(t, 0);

  CalcSoilParameterNutrientTerms(0, 2, 0, terms, false, false, 6000 * 15 / 10.5, false, 100, 50, 10, 20, 30,
                                 2, 100);
  // u2 is 0.4 + 0.66 = 1.06 and eN is 0.002364, so the first N part is 100 * 2 * eN * u2, about
  // 0.501, before hN is added and the sum is multiplied by z.
  const double u2 = 1 - 0.6 + 0.6 * 1.1, z = 0.6;
  const double eN = 0.00197 * (1 + 0.002 * 100);
  const double hN = 100 * SoilParameter(38, 0, 2, -1, -1, 0, false) / 20;
  EXPECT_NEAR(terms[1], (100 * 2 * eN * u2 + hN) * z, 1e-12);
  // P has only the table part; there is no counterpart to the eN part of the N term.
  EXPECT_NEAR(terms[2], (100 * SoilParameter(39, 0, 2, -1, -1, 0, false) / 20) * z, 1e-12);
  EXPECT_EQ(terms[8], 0);
  // The sand texture reads the sand column; both flags add the fixed and H terms.
  CalcSoilParameterNutrientTerms(0, 2, 11, terms, true, true, 0, true, 0, 0, 0, 0, 0, 4, 100);
  // The group passed is 2, yet the multiplier is read for group 5, because texture 11 overrides
  // the group in this lookup.
  const double hK = 100 * SoilParameter(40, 0, 5, -1, -1, 0, false) / 20;
  EXPECT_NEAR(terms[3], (100 * 2 * 0.00947 * 1.5 + hK) * 0.25 + 0.25 * (5 + 1.06 * hK), 1e-12);
}

TEST(Growth, TemperatureResponseAndRates) {
  // The inner value a is 0 near 0.866 degrees, where the two exponentials cancel. At 0.8 it is
  // about -0.072 and their difference would be slightly negative, so the response is held at 0.
  EXPECT_EQ(TemperatureGrowthResponse(0.8), 0);
  EXPECT_EQ(TemperatureGrowthResponse(-5), 0);
  const double a = 1.0972 * 15 - 0.9499;
  EXPECT_NEAR(TemperatureGrowthResponse(15),
              std::exp(0.57 - 0.024 * a + 0.002 * a * a) - std::exp(0.57 - 0.042 * a - 0.0051 * a * a),
              1e-15);

  // The supply of 60 exceeds the demand of 50, so the factor must be exactly 1. With the same soil
  // water, a supply of 25 gives 0.5 and no supply 0.25.
  EXPECT_EQ(CalcWaterSupplyFactor(100, 10, 60, 50, 60), 1);
  EXPECT_DOUBLE_EQ(CalcWaterSupplyFactor(100, 10, 60, 50, 0), 0.25);
  EXPECT_DOUBLE_EQ(CalcWaterSupplyFactor(100, 10, 60, 50, 25), 0.5);

  // At 20 degrees the temperature term is 1: 80 kg DM/ha/day in summer.
  EXPECT_NEAR(CalcMonthlyGrowthRate(3, 1, 0, 20), 80, 1e-9);
  EXPECT_NEAR(CalcMonthlyGrowthRate(7, 5, 50, 1), 2, 1e-12);  // h = 2 T beats l = 0
  // g is 1.3 * 1.483, about 1.928. The line in the rate gives 0.6594 * 150 - 54.248 = 44.662,
  // below the limit of 80 and just above 80 * l, about 43.46, so the expected rate is about 86.1.
  const double g = std::max(1.0, 1.3 * (-0.0367 * 100 + 7.94 - 2.787));
  const double l = std::pow(8.0, 1.5) * 22 / (12 * std::pow(18.0, 1.5));
  EXPECT_NEAR(CalcMonthlyGrowthRate(7, 1, 150, 10),
              g * std::max(std::min(80.0, 0.6594 * 150 - 54.248), 80 * l), 1e-9);
  // At 20 degrees the response less 0.7 is about 1.8, so the limit of 1.2 applies and the rate is
  // 1.2 * 1900 / 30 = 76.
  EXPECT_NEAR(CalcMonthlyGrowthRate(1, 6, 0, 20),
              std::min(1.2, TemperatureGrowthResponse(20) - 0.7) * 1900 / 30, 1e-9);

  MonthValues factors{};
  MonthIntegers rain{};
  // The rate at 20 degrees is 80, which makes the capped part 1. Percent 0 counts as a share of
  // 0.2 and a mean of 9 gives the full cold share, hence 1.2. A mean of 11.7 gives a cold share of
  // 0.5, hence 1 + 0.5 * 0.3 = 1.15, and a mean of 13 gives none.
  CalcMonthlyGrowthFactors(1, Filled(20), rain, factors, 0, 9);
  EXPECT_NEAR(factors[3], 1.2, 1e-9);
  CalcMonthlyGrowthFactors(1, Filled(20), rain, factors, 30, 11.7);
  EXPECT_NEAR(factors[3], 1 + 0.5 * 0.3, 1e-9);
  CalcMonthlyGrowthFactors(1, Filled(20), rain, factors, 30, 13);
  EXPECT_NEAR(factors[3], 1, 1e-9);
}

TEST(Growth, KeptGrowthFactorsAreThoseOfTheirOwnArguments) {
  // The factors as the rates give them, worked out here month by month.
  auto expected = [](int type, const MonthValues& temps, const MonthIntegers& rates, double percent,
                     double mean) {
    // The cold share falls from 1 at a mean of 10.7 to 0 at 12.7.
    const double cold = std::clamp(6.35 - 0.5 * mean, 0.0, 1.0);
    const double extra = cold * (percent < 1 ? 0.2 : percent / 100.0);
    MonthValues f{};
    // The limit of 1 applies before the extra is added, so a factor can end above 1.
    for (int m = 1; m <= MonthsPerYear; ++m)
      f[m] = std::min(1.0, CalcMonthlyGrowthRate(m, type, rates[m], temps[m]) / 80.0) + extra;
    return f;
  };
  MonthValues temps{};
  MonthIntegers rates{};
  for (int m = 1; m <= MonthsPerYear; ++m) {
    temps[m] = 3.0 + 1.7 * m;
    rates[m] = 60 + 9 * m;
  }
  struct Case {
    const char* name;
    int type;
    double temp9;
    int rate9;
    double percent, mean;
  };
  // Each row after the first changes one argument; repeats come back from the kept sets, among
  // more sets than are kept.
  const Case cases[] = {
      {"first", 1, 18.3, 141, 30, 11.0},           {"type", 6, 18.3, 141, 30, 11.0},
      {"temperature", 1, 9.5, 141, 30, 11.0},      {"rate", 1, 18.3, 20, 30, 11.0},
      {"percent", 1, 18.3, 141, 0, 11.0},          {"mean", 1, 18.3, 141, 30, 12.2},
      {"first again", 1, 18.3, 141, 30, 11.0},     {"type 5", 5, 18.3, 141, 30, 11.0},
      {"type 2", 2, 18.3, 141, 30, 11.0},          {"type 3", 3, 18.3, 141, 30, 11.0},
      {"type 4", 4, 18.3, 141, 30, 11.0},          {"type 7", 7, 18.3, 141, 30, 11.0},
      {"type 8", 8, 18.3, 141, 30, 11.0},          {"first once more", 1, 18.3, 141, 30, 11.0},
      {"temperature again", 1, 9.5, 141, 30, 11.0}};
  for (const Case& c : cases) {
    MonthValues t = temps;
    MonthIntegers r = rates;
    t[9] = c.temp9;
    r[9] = c.rate9;
    MonthValues factors{};
    factors[0] = -7;  // month 0 is not the routine's
    CalcMonthlyGrowthFactors(c.type, t, r, factors, c.percent, c.mean);
    const MonthValues want = expected(c.type, t, r, c.percent, c.mean);
    // Equality is exact, so the lambda above must do its arithmetic in the same order as the
    // routine; a regrouped sum could differ in the last bit.
    for (int m = 1; m <= MonthsPerYear; ++m) EXPECT_EQ(factors[m], want[m]) << c.name << ", month " << m;
    EXPECT_EQ(factors[0], -7) << c.name;
  }

  // A set whose working out overflows is not kept: asked again, it raises the flag again.
  MonthValues hot = temps;
  hot[4] = 1e200;
  for (int round = 0; round < 2; ++round) {
    // With the flags cleared in each round, the second round sees an overflow only if the factors
    // are worked out again.
    std::feclearexcept(FE_ALL_EXCEPT);
    MonthValues factors{};
    CalcMonthlyGrowthFactors(1, hot, rates, factors, 30, 11.0);
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0) << "round " << round;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Growth, KeptPastureGrowthIsThatOfItsOwnArguments) {
  // The series as the growth equations give it, worked out here month by month.
  struct Args {
    int type = 1;
    MonthValues temps{}, supply{}, grazing{}, demand{}, third{};
    double clover = 0.3, water = 90, wilting = 20;
  };
  auto expected = [](const Args& a) {
    MonthValues g{};
    for (int m = 1; m <= MonthsPerYear; ++m) {
      // W multiplies the temperature part before the limits of 1.2 and 1.4 apply, so a warm month
      // can reach its limit even when water is short. The grazing term is added after those
      // limits.
      const double W = CalcWaterSupplyFactor(a.water, a.wilting, a.third[m], a.demand[m], a.supply[m]);
      const double R = TemperatureGrowthResponse(a.temps[m]);
      const double legume = 1.9 * std::min(1.2, std::max(0.0, R - 0.7) * W);
      const double grass = 1.2 * std::min(1.4, std::max(0.0, R - 0.2) * W);
      const double share = a.type == 6   ? legume
                           : a.type == 7 ? grass
                                         : a.clover * legume + (1.0 - a.clover) * grass;
      g[m] = share * 1000.0;
      if (a.grazing[m] > 0) g[m] += a.grazing[m] * 15.0 * (a.temps[m] - 2.0) / 20.0 * W;
    }
    return g;
  };
  Args base;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    base.temps[m] = 4.0 + 1.3 * m;
    base.supply[m] = 20.0 + 11.0 * m;
    // Every third month has no grazing, so both sides of the test on grazing are taken within one
    // series.
    base.grazing[m] = m % 3 == 0 ? 0.0 : 4.0 * m;
    base.demand[m] = 140.0 - 8.0 * m;
    base.third[m] = 25.0 + m;
  }
  using Change = void (*)(Args&);
  // Each row changes one argument of the one before it; repeats come back from the kept series,
  // among more series than are kept.
  const std::pair<const char*, Change> changes[] = {
      {"first", [](Args&) {}},
      {"lucerne", [](Args& a) { a.type = 6; }},
      {"grass only", [](Args& a) { a.type = 7; }},
      {"mixed again", [](Args& a) { a.type = 1; }},
      {"temperature", [](Args& a) { a.temps[5] = 17.5; }},
      {"supply", [](Args& a) { a.supply[8] = 3; }},
      {"grazing term", [](Args& a) { a.grazing[2] = 0; }},
      {"demand", [](Args& a) { a.demand[11] = 0; }},
      {"third term", [](Args& a) { a.third[1] = 60; }},
      {"clover", [](Args& a) { a.clover = 0.6; }},
      {"water", [](Args& a) { a.water = 0; }},
      {"wilting point", [](Args& a) { a.wilting = 35; }},
      {"same again", [](Args&) {}},
  };
  // The changes pile up on this one copy. "mixed again" therefore returns to the arguments of the
  // first row, and the last row repeats the row before it unchanged.
  Args a = base;
  for (const auto& [name, change] : changes) {
    change(a);
    MonthValues growth{};
    growth[0] = -7;  // month 0 is not the routine's
    CalcMonthlyPastureGrowth(a.type, a.temps, a.supply, growth, a.grazing, a.clover, a.water, a.wilting,
                             a.demand, a.third);
    const MonthValues want = expected(a);
    for (int m = 1; m <= MonthsPerYear; ++m) EXPECT_EQ(growth[m], want[m]) << name << ", month " << m;
    EXPECT_EQ(growth[0], -7) << name;
  }
  // The first series once more, after the others pushed it out of the kept ones.
  MonthValues growth{};
  CalcMonthlyPastureGrowth(base.type, base.temps, base.supply, growth, base.grazing, base.clover, base.water,
                           base.wilting, base.demand, base.third);
  // The whole array is compared, entry 0 too: growth starts zeroed and the expected series leaves
  // its entry 0 at 0.
  EXPECT_EQ(growth, expected(base));

  // A series whose working out overflows is not kept: asked again, it raises the flag again.
  Args hot = base;
  // 1e307 * 15 still fits in a double, but multiplying by June's 11.8 - 2 = 9.8 does not, so the
  // overflow comes before the division by 20.
  hot.grazing[6] = 1e307;
  for (int round = 0; round < 2; ++round) {
    std::feclearexcept(FE_ALL_EXCEPT);
    CalcMonthlyPastureGrowth(hot.type, hot.temps, hot.supply, growth, hot.grazing, hot.clover, hot.water,
                             hot.wilting, hot.demand, hot.third);
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0) << "round " << round;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Growth, PastureGrowthAndNUptake) {
  // The supply of 100 covers the demand of 50, so the water factor is 1 and drops out of the
  // expected values below.
  const MonthValues temps = Filled(15), supply = Filled(100), demand = Filled(50), third = Filled(0),
                    none = Filled(0);
  const double R = TemperatureGrowthResponse(15);
  MonthValues growth{};
  CalcMonthlyPastureGrowth(6, temps, supply, growth, none, 0.3, 100, 10, demand, third);
  // R is about 1.701 at 15 degrees, so the lucerne part stays just under its limit, at about
  // 1.001, while the grass part of about 1.501 is cut to 1.4.
  EXPECT_NEAR(growth[1], 1900 * std::min(1.2, R - 0.7), 1e-9);
  CalcMonthlyPastureGrowth(7, temps, supply, growth, none, 0.3, 100, 10, demand, third);
  EXPECT_NEAR(growth[1], 1200 * std::min(1.4, R - 0.2), 1e-9);
  CalcMonthlyPastureGrowth(1, temps, supply, growth, Filled(2), 0.3, 100, 10, demand, third);
  EXPECT_NEAR(growth[1],
              0.3 * 1900 * std::min(1.2, R - 0.7) + 0.7 * 1200 * std::min(1.4, R - 0.2) + 2 * 15 * 13 / 20.0,
              1e-9);

  // The stale 5s and the 9 show that a call giving no uptake clears both the months and the total.
  MonthValues uptake = Filled(5);
  double total = 9;
  CalcMonthlyPlantNUptake(7, temps, supply, uptake, total, 0, 1000, 0.3, 100, 10, demand, third);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(uptake[6], 0);
  CalcMonthlyPlantNUptake(1, temps, supply, uptake, total, 10, 10000, 0.3, 100, 10, demand, third);
  // The total is 195 - 4 = 191, and the monthly values must add up to it. For type 6 it is 275 - 8
  // = 267.
  EXPECT_NEAR(total, 0.065 * 10000 * 0.3 - 4, 1e-9);
  double sum = 0;
  for (int m = 1; m <= 12; ++m) sum += uptake[m];
  EXPECT_NEAR(sum, total, 1e-9);
  CalcMonthlyPlantNUptake(6, temps, supply, uptake, total, 10, 10000, 0.3, 100, 10, demand, third);
  EXPECT_NEAR(total, 10000 * 25 / 1000.0 * 1.1 - 8, 1e-9);
}

TEST(Growth, DefaultPastureMEAndWeighting) {
  struct Case {
    int month, region, type;
    double expected;
  };
  const Case cases[] = {
      {5, 3, 4, 10.61},                             // type 4 is not reduced in May
      {3, 3, 4, 10.39 * 0.9},                       // but is in March
      {1, 0, 2, 10.65 * 0.95},                      // no region: row 0
      {9, 7, 1, 11.28},                             // zone 2
      {12, 17, 5, 10.78 * 0.85}, {6, 12, 6, 10.6},  // lucerne
      {6, 18, 1, 10.91},                            // a region past the table reads row 0
      {6, 5, 9, 11.0},                              // an unknown pasture type keeps the zone value
  };
  for (const Case& c : cases) {
    // 0 in the cell asks for the default, which is both returned and written back to the cell; a
    // nonzero value, such as the 9.5 below, is returned as entered.
    double value = 0;
    EXPECT_NEAR(GetDefaultPastureME(c.month, c.region, c.type, value), c.expected, 1e-12)
        << c.month << "/" << c.region << "/" << c.type;
    EXPECT_NEAR(value, c.expected, 1e-12);
  }
  double entered = 9.5;
  EXPECT_EQ(GetDefaultPastureME(1, 1, 1, entered), 9.5);
  double noMonth = 0;
  EXPECT_EQ(GetDefaultPastureME(13, 1, 1, noMonth), 0);

  MonthValues w{};
  MonthlyWeightingCurve(w);
  double sum = 0;
  for (int m = 1; m <= 12; ++m) sum += w[m];
  // The twelve weights average 1, so applying them to equal monthly values changes their spread
  // but not their yearly sum.
  EXPECT_NEAR(sum, 12, 1e-12);
  EXPECT_GT(w[7], w[1]);
}

TEST(SoilLayers, SplitByDepths) {
  bool first = false, second = false;
  double o = 0, u = 0, x = 0;
  // The last argument is the bottom of a layer 0.1 m thick. The layer from 0.2 to 0.3 m is cut at
  // 0.25, half soil and half material; the one from 0.4 to 0.5 m is cut at 0.45, half material and
  // half below. Each flag turns true once its depth has been reached.
  SplitLayerByDepths(first, second, o, u, x, 0.25, 0.45, 0.3);
  EXPECT_NEAR(o, 0.5, 1e-12);
  EXPECT_NEAR(u, 0.5, 1e-12);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  SplitLayerByDepths(first, second, o, u, x, 0.25, 0.45, 0.5);
  EXPECT_NEAR(u, 0.5, 1e-12);
  EXPECT_NEAR(x, 0.5, 1e-12);
  EXPECT_TRUE(second);
  SplitLayerByDepths(first, second, o, u, x, 0, 0, 1.5);  // no depths: all soil
  EXPECT_NEAR(o, 1, 1e-12);
  SplitLayerByDepths(first, second, o, u, x, 0.25, 0, 1.5);  // no second depth: material to the bottom
  EXPECT_NEAR(u, 1, 1e-12);
}

TEST(SoilLayers, WaterLimits) {
  SoilLayerValues sat{}, fc{}, wp{};
  // Peat takes its top layer from the soil table even with clay and sand entered.
  CalcSoilLayerWaterLimits(0, 6, 2, sat, fc, wp, 0, 0, 0, 5, 30, 20, 400, false, false);
  EXPECT_DOUBLE_EQ(fc[1], 48.5);
  EXPECT_DOUBLE_EQ(wp[1], 15.2);
  EXPECT_DOUBLE_EQ(sat[1], 68.3);
  EXPECT_DOUBLE_EQ(fc[2], 31);
  EXPECT_DOUBLE_EQ(wp[15], 15);
  EXPECT_DOUBLE_EQ(sat[15], 50);

  // A mineral topsoil from clay, sand and bulk density; soil to 0.35 m over gravel to 0.55 m.
  CalcSoilLayerWaterLimits(0, 1, 0, sat, fc, wp, 0.35, 0.55, 2, 4, 30, 20, 1000, false, false);
  const double m = 20, v = 50;
  // The sum comes to 37.06, and the matching wilting point is 0.05 * 50 + 0.5 * 20 = 12.5, above
  // its lower limit of 5.
  const double expFC = 0.35 * 4 + 30 - 12 + 0.23 * v + 0.373 * m - 0.0013 * m * v;
  EXPECT_NEAR(fc[1], expFC, 1e-12);
  EXPECT_NEAR(wp[1], std::max(5.0, 0.05 * v + 0.5 * m), 1e-12);
  EXPECT_NEAR(sat[1], 0.35 * 4 + 59.204 - 22.661 + 0.145 * v + 0.263 * m - 0.0021 * m * v, 1e-12);
  EXPECT_NEAR(fc[3], 35.3, 1e-12);                  // soil table of group 1
  EXPECT_NEAR(fc[4], 0.5 * 35.3 + 0.5 * 7, 1e-12);  // half soil, half gravel
  EXPECT_NEAR(fc[6], 0.5 * 7, 1e-12);               // half gravel, half below
  EXPECT_EQ(fc[7], 0);

  SoilLayerValues plainFC = fc;
  CalcSoilLayerWaterLimits(0, 1, 0, sat, fc, wp, 0.35, 0.55, 2, 4, 30, 20, 1000, true, true);
  // The first switch's effect shows as 12 * 1.1, giving 35.86; then (35.86 - 5) * 0.65 is about
  // 20.06. Layer 5 must stay as it was without the switches.
  const double compactedFC = 0.35 * 4 + 30 - 12 * 1.1 + 0.23 * v + 0.373 * m - 0.0013 * m * v;
  EXPECT_NEAR(fc[1], (compactedFC - 5) * 0.65, 1e-12);
  EXPECT_EQ(fc[5], plainFC[5]);

  // A very shallow soil: the top layer is scaled by its soil and material shares.
  CalcSoilLayerWaterLimits(0, 1, 1, sat, fc, wp, 0.02, 0.06, 1, 4, 30, 20, 1000, false, false);
  // Within the top 0.1 m, soil takes 0.02 m and material the next 0.04 m, so 0.2 + 0.4 = 0.6 of
  // the value remains. Layer 2 starts below both and gets 0.
  EXPECT_NEAR(fc[1], expFC * 0.6, 1e-12);
  EXPECT_EQ(fc[2], 0);
}

TEST(SoilLayers, DepthBandsAndStructureIndex) {
  SoilLayerValues a{}, b{}, c{};
  // The nine values are three per depth band, one each for a, b and c: a takes 1, 4 and 7, b takes
  // 2, 5 and 8, c takes 3, 6 and 9. Layer 3 is still in the first band and layer 4 in the second.
  const std::array<double, 9> bands{1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Depth 0 sets no limit, so even layer 15 is filled. A depth above 0 cuts the layers off whether
  // the flag is set or not, as the call with 0.3 shows.
  FillSoilLayersByDepthBand(false, a, b, c, 0, bands);
  EXPECT_EQ(a[3], 1);
  EXPECT_EQ(b[4], 5);
  EXPECT_EQ(c[15], 9);
  FillSoilLayersByDepthBand(true, a, b, c, 0.45, bands);
  EXPECT_EQ(a[4], 4);
  EXPECT_NEAR(a[5], 0.5 * 4, 1e-12);  // the half of layer 5 above the roots
  EXPECT_EQ(a[6], 0);
  EXPECT_EQ(c[15], 0);
  // With the flag set, b and c of layer 1 are lowered by 5, which can make them negative: 2 - 5 =
  // -3.
  EXPECT_EQ(b[1], 2 - 5);
  EXPECT_EQ(c[1], 3 - 5);
  FillSoilLayersByDepthBand(false, a, b, c, 0.3, bands);
  EXPECT_EQ(a[3], 1);
  EXPECT_EQ(a[4], 0);

  // The root of 49 is 7, and the index comes to about 0.685. All zeros would give 1 + 0.7 / 2.3,
  // about 1.30, which is held at 1; the large inputs fall below the lower limit and give 0.01.
  EXPECT_NEAR(CalcBoundedSqrtIndex(49, 4, 20), 1 - (0.4 + 0.2 + 7 / 8.5 - 0.7) / 2.3, 1e-12);
  EXPECT_EQ(CalcBoundedSqrtIndex(0, 0, 0), 1);
  EXPECT_EQ(CalcBoundedSqrtIndex(400, 100, 100), 0.01);
}

}  // namespace
}  // namespace tarvo::farm
