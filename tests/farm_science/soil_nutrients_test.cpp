/*
 * Checks the soil nutrient functions against expected values that are mostly worked out again in
 * the test from the written formula, with the soil constants read through P so that a changed
 * table entry moves both sides together. A changed coefficient, by contrast, must be changed here
 * too. Many functions return part of their result through reference arguments, so several tests
 * reuse or prefill those variables to show that a call overwrites them. Soil is given as an order
 * and a group, where 0 stands for none. Besides the formulas, the cases probe the limits: the
 * value on each side of a threshold, caps and floors, and indexes outside a table.
 */
#include "farm/science/soil_nutrients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "farm/science/soil_parameters.h"

namespace tarvo::farm {
namespace {

// Reads the plain table value: -1 for the typical and soil map values and 0 for the entered one
// count as absent, so nothing overrides the table.
double P(int key, int order, int group) { return SoilParameter(key, order, group, -1, -1, 0, false); }

TEST(DrawDownPool, RemovesAtMostThreeQuartersOfThePool) {
  double pool = 100;
  // A draw of zero or less must leave the pool exactly as it was, hence the exact comparison.
  DrawDownPool(pool, 0);
  EXPECT_EQ(pool, 100);
  DrawDownPool(pool, -5);
  EXPECT_EQ(pool, 100);
  // With the pool at 100 the limit is 0.75 * (1 - exp(-0.03 * draw)) of it, so a draw of 1000
  // takes about 75 and leaves about 25.
  DrawDownPool(pool, 1000);
  EXPECT_NEAR(pool, 100 - 100 * (0.75 - 0.75 * std::exp(-30.0)), 1e-9);
  pool = 100;
  DrawDownPool(pool, 1);  // a small draw is taken whole
  // The curve would allow about 2.22 here, so the smaller figure, the draw of 1 itself, decides
  // and 99 stays.
  EXPECT_NEAR(pool, 100 - std::min(1.0, (0.75 - 0.75 * std::exp(-0.03)) * 100), 1e-12);
}

TEST(SoilRelease, CationReleaseFormula) {
  const int group = 1;
  const double T = 12, R = 1200, c = 30;
  // The part shared by Ca, Mg and Na, which differ just in their own key (10, 11 or 12) and the
  // closing multiplier. At 1200 mm the rainfall term 12 - 4 = 8 is already held at its cap of 6.
  const double common = P(13, 0, group) * std::exp(0.0165 * c) * (P(14, 0, group) / P(16, 0, group)) *
                        std::pow(std::min(6.0, R / 100 - 4), 0.78) * (P(15, 0, group) / P(16, 0, group)) *
                        std::exp(0.084 * T);
  EXPECT_NEAR(CalcSoilCaRelease(0, group, T, R, c), common * P(10, 0, group) / P(16, 0, group) * 12, 1e-9);
  EXPECT_NEAR(CalcSoilMgRelease(0, group, T, R, c), common * P(11, 0, group) / P(16, 0, group) * 12, 1e-9);
  EXPECT_NEAR(CalcSoilNaRelease(0, group, T, R, c), common * P(12, 0, group) / P(16, 0, group) * 23, 1e-9);
  // Coast distance counts up to 100 km, rainfall between 500 and 1000 mm of the bounded term.
  EXPECT_DOUBLE_EQ(CalcSoilCaRelease(0, group, T, R, 100), CalcSoilCaRelease(0, group, T, R, 250));
  // At 500 mm the term is 5 - 4 = 1, its lower bound. Without that bound 400 mm would give 0 and
  // wipe out the whole release.
  EXPECT_DOUBLE_EQ(CalcSoilCaRelease(0, group, T, 400, c), CalcSoilCaRelease(0, group, T, 500, c));
  EXPECT_DOUBLE_EQ(CalcSoilCaRelease(0, group, T, 1000, c), CalcSoilCaRelease(0, group, T, 3000, c));
  // With neither order nor group every soil constant reads as 0, so the quotients by key 16 would
  // be 0 / 0; the function has to answer 0 before that.
  EXPECT_EQ(CalcSoilCaRelease(0, 0, T, R, c), 0);  // no soil
}

TEST(SoilRelease, KReleaseCurvePoints) {
  struct Case {
    double t, a;
  };
  // The points fall on different pieces of the curve for a. The line gives 9.9997 at 0.1, 0.6
  // gives a flat 90, and the quadratic gives 109.9968 at 1. A test of 10 is read as 4, hence the
  // factors 16 and 4, and gives 289.6428.
  for (const Case& k : {Case{0.1, 33.33 * 0.1 + 6.6667}, Case{0.6, 90}, Case{1, 2.9088 + 45.338 + 61.75},
                        Case{10, 2.9088 * 16 + 45.338 * 4 + 61.75}}) {
    double a = 0, b = 0, c = 0;
    KReleaseCurve(2, k.t, a, b, c);
    EXPECT_NEAR(a, k.a, 1e-9) << k.t;
    // b is held at the same upper test of 4, and being near 0.005 it needs a far tighter tolerance
    // than a.
    EXPECT_NEAR(b, 5.0203e-4 * std::log(std::min(k.t, 4.0)) + 0.0051146, 1e-15) << k.t;
    EXPECT_EQ(c, 10);
  }
  // Starting from 1 shows that the 0 found in c was written by the call and not left over.
  double a = 1, b = 1, c = 1;
  KReleaseCurve(4, 0.5, a, b, c);
  EXPECT_EQ(c, 0);  // podzols release no base K
  // A test of 0 has no logarithm, so a and b are set to 0 while the base release of 10 remains.
  KReleaseCurve(2, 0, a, b, c);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 10);
  a = b = c = 0;
  // A negative test differs from a test of 0 in that it yields no base release either.
  KReleaseCurve(2, -1, a, b, c);
  EXPECT_EQ(a + b + c, 0);
}

TEST(SoilRelease, KReleaseSources) {
  // An entered test less the K input's share.
  double a = 0, b = 0, c = 0;
  // 0.07 of the K input of 10 comes off the entered test of 1.5, so the curve is read at 0.8. The
  // entered test also takes precedence over the class 2 passed in the same call.
  KReleaseCurve(1, 1.5 - 0.07 * 10, a, b, c);
  EXPECT_NEAR(CalcSoilKRelease(2, 0, 1, 0.9, 0, 1.5, 50, 10), a * std::exp(-b * 50) + c, 1e-12);
  // A class from the class curves.
  EXPECT_NEAR(CalcSoilKRelease(2, 0, 1, 0.9, 0, 0, 50, 10), 150 * std::exp(-0.005281 * 50) + 10, 1e-12);
  // Class 5 has no term that declines with the input, which leaves just the base release of 10.
  EXPECT_NEAR(CalcSoilKRelease(5, 0, 1, 0, 0, 0, 0, 0), 10, 1e-12);
  // The soil's reserve constant.
  KReleaseCurve(1, KReserveTestFromConstant(P(28, 0, 1)), a, b, c);
  EXPECT_NEAR(CalcSoilKRelease(0, 0, 1, 0, 0, 0, 50, 10), a * std::exp(-b * 50) + c, 1e-12);
  // A class past 5 names no curve and is read as no class.
  EXPECT_EQ(CalcSoilKRelease(6, 0, 1, 0, 0, 0, 50, 10), CalcSoilKRelease(0, 0, 1, 0, 0, 0, 50, 10));
}

TEST(SoilTests, KReserveStatusAndConversions) {
  // The status number runs against the reserve: the tests 2.5, 1.0, 0.5 and 0.19 fall into
  // statuses 1 to 4.
  EXPECT_EQ(GetKReserveStatus(0, 0, 1, 0, 2.5, 0, 0), 1);
  EXPECT_EQ(GetKReserveStatus(0, 0, 1, 0, 1.0, 0, 0), 2);
  EXPECT_EQ(GetKReserveStatus(0, 0, 1, 0, 0.5, 0, 0), 3);
  EXPECT_EQ(GetKReserveStatus(0, 0, 1, 0, 0.19, 0, 0), 4);
  EXPECT_EQ(GetKReserveStatus(3, 0, 1, 10, 0.5, 0, 0), 3);  // test used up by the input: given class
  EXPECT_EQ(GetKReserveStatus(2, 0, 1, 0, 0, 0, 0), 2);
  EXPECT_EQ(GetKReserveStatus(0, 0, 1, 0, 0, 0, 3), 1);  // typical value
  // Group 7 constant 0.5 gives a test of 10.993 * 0.5^2.3555 (about 2.15).
  EXPECT_EQ(GetKReserveStatus(0, 0, 7, 0, 0, 0, 0), 2);

  const double p5 = P(5, 0, 2), p6 = P(6, 0, 2);
  // Key 5 acts as a factor and key 6 as an exponent that is inverted here; were key 6 equal to 1,
  // the 200 would drop out and the result would be 20 * p5.
  EXPECT_NEAR(ConvertOlsenPBySoil(0, 2, 20), std::pow(20 * p5 / std::pow(200, 1 - p6), 1 / p6), 1e-9);
  EXPECT_EQ(ConvertOlsenPBySoil(0, 0, 20), 0);
  // A negative base raised to a fractional power is NaN, so negative figures must be turned into 0
  // first. The same holds for the negative constant on the next line.
  EXPECT_EQ(ConvertOlsenPBySoil(0, 2, -5), 0);
  EXPECT_EQ(KReserveTestFromConstant(-0.5), 0);
  NutrientValues levels{};
  CalcSoilTestLevels(4, 0, levels, 20, 8, 10, 20, 5);
  EXPECT_NEAR(levels[2], ConvertOlsenPBySoil(4, 0, 20), 1e-12);
  EXPECT_EQ(levels[3], 216);
  EXPECT_NEAR(levels[5], 1900, 1e-9);
  EXPECT_NEAR(levels[6], 152, 1e-9);
  EXPECT_NEAR(levels[7], 45.5, 1e-9);
  // Entries 1, 4 and 8 receive no level from these tests and stay at 0.
  EXPECT_EQ(levels[1] + levels[4] + levels[8], 0);

  // The second argument picks the method. Here 0.1 equals (0.5 - 0.3) / 2, and a fourth argument
  // of 0 has to give 0 instead of a division by zero, as checked at the end of this group.
  EXPECT_DOUBLE_EQ(CalcSoilNChangeFromTests(1, 1, 1000, 2, 0.5, 0.3), 750000 * 0.1);
  EXPECT_DOUBLE_EQ(CalcSoilNChangeFromTests(1, 2, 1000, 2, 0.5, 0.3), 750);
  // Method 3 applies a yearly rate chosen by the first argument: 750 * 0.0021 = 1.575 for 2,
  // 1.0125 for 5 and 2.025 for 1.
  EXPECT_DOUBLE_EQ(CalcSoilNChangeFromTests(2, 3, 1000, 2, 0.5, 0.3), 750 * 0.0021);
  EXPECT_DOUBLE_EQ(CalcSoilNChangeFromTests(5, 3, 1000, 2, 0.5, 0.3), 750 * 0.00135);
  EXPECT_DOUBLE_EQ(CalcSoilNChangeFromTests(1, 3, 1000, 2, 0.5, 0.3), 750 * 0.0027);
  EXPECT_EQ(CalcSoilNChangeFromTests(1, 1, 1000, 0, 0.5, 0.3), 0);

  // A given figure is divided by 1000 and takes precedence over the class. Without one the class
  // default is used, for which 9 is still valid while 0 and 10 give 0.
  EXPECT_DOUBLE_EQ(GetThousandthOrClassDefault(250, 3), 0.25);
  EXPECT_DOUBLE_EQ(GetThousandthOrClassDefault(0, 1), 0.50806805);
  EXPECT_DOUBLE_EQ(GetThousandthOrClassDefault(0, 9), 0.6077);
  EXPECT_EQ(GetThousandthOrClassDefault(0, 0), 0);
  EXPECT_EQ(GetThousandthOrClassDefault(0, 10), 0);
}

TEST(SoilTestChangeText, WordsRoundingAndDepth) {
  const double p7 = P(7, 0, 1), p8 = P(8, 0, 1);
  double op = 0, qk = 0, qm = 0;
  std::string text = "unchanged";
  SoilTestChangeText(0, 0, 1, 1, 1, 1, 7.5, op, qk, qm, text);
  EXPECT_EQ(text, "unchanged");  // no soil group: nothing to say

  // Over 15 cm (m = 2): Olsen P +2.5 (rounds to 2), QT K -0.5 and QT Mg -9 / (9 m) = -0.5 (no change).
  SoilTestChangeText(0, 1, -1, -9, -0.5 * p8 * 2, 2.5 * p7 * 2, 15, op, qk, qm, text);
  // The reference arguments keep the unrounded changes; rounding applies to the text alone.
  EXPECT_NEAR(op, 2.5, 1e-12);
  EXPECT_NEAR(qk, -0.5, 1e-12);
  EXPECT_NEAR(qm, -0.5, 1e-12);
  EXPECT_EQ(text,
            "The estimated change in sampled soil test values are:\r\n"
            "- Increase in Olsen P test of 2 units.\r\n"
            "- No change in QT K test.\r\n"
            "- No change in QT Mg test.\r\n"
            "- Gain in acidity indicates that soil pH will slowly decrease over time\r\n"
            "for samples taken to 15 cm.");

  // At 7.5 cm the depth multiple is 1, so Mg changes by -27 / 9 = -3. Halves go to the even
  // neighbour: 3.5 is written as 4, 2.5 was written as 2 above, and 0.5 becomes 0 and so reads as
  // no change.
  EXPECT_EQ(GetSoilTestChangeText(0, 1, 2, -27, 3.5 * p8, 0.5 * p7, 7.5),
            "The estimated change in sampled soil test values are:\r\n"
            "- No change in Olsen P test.\r\n"
            "- Increase in QT K test of 4 units.\r\n"
            "- Decrease in QT Mg test of 3 units.\r\n"
            "- Gain in alkalinity (loss in acidity) indicates that soil pH will slowly increase over time\r\n"
            "for samples taken to 7.5 cm.");
  // The depth rounds its half upwards, unlike the units: 7.25 is exact in binary, and rounding to
  // even would print 7.2.
  EXPECT_NE(GetSoilTestChangeText(0, 1, 0, 0, 0, 0, 7.25).find("taken to 7.3 cm."), std::string::npos);
  // A change past the integer range is written saturated, not wrapped.
  EXPECT_NE(GetSoilTestChangeText(0, 1, 0, 0, 0, 1e300, 7.5).find("of 2147483647 units."), std::string::npos);
  // Both the loss and the gain wording contain this word, so one search shows that a zero balance
  // adds neither line.
  EXPECT_EQ(GetSoilTestChangeText(0, 1, 0, 0, 0, 0, 7.5).find("acidity"), std::string::npos);
}

TEST(Leaching, DrainageClassFactorAndCoefficients) {
  EXPECT_DOUBLE_EQ(CalcDrainageClassFactor(1, false, 0), 1);
  // The 0.4 is 0.6 - 0.2, the shortfall below 0.6, weighted by the drainage class. A figure of 0.7
  // has no shortfall and gives 1, and so does 0, which is not treated as the largest shortfall.
  EXPECT_DOUBLE_EQ(CalcDrainageClassFactor(1, false, 0.2), 1 + 0.4 * 1.26);
  EXPECT_DOUBLE_EQ(CalcDrainageClassFactor(2, true, 0.2), (1 + 0.4 * 1.4) * 1.25);
  EXPECT_DOUBLE_EQ(CalcDrainageClassFactor(3, false, 0.7), 1);
  EXPECT_DOUBLE_EQ(CalcDrainageClassFactor(5, true, 0.2), 0.5);
  EXPECT_DOUBLE_EQ(CalcDrainageClassFactor(7, true, 0.2), 1);  // no such class
  // The flag adds the factor 1.13, giving 0.02825; the K case below runs without it and gives 100
  // * 0.0125 * 2 = 2.5.
  EXPECT_DOUBLE_EQ(CalcLeachingCoefficient(true, 1, 100, 2), (5e-3 + 0.0075) * 2 * 1.13);
  EXPECT_DOUBLE_EQ(CalcKLeaching(false, 1, 100, 2), 100 * (5e-3 + 0.0075) * 2);
}

TEST(Leaching, KLeachingPotentialBounds) {
  // The threshold is exclusive: 400 mm still gives nothing and 401 mm is the first to leach.
  EXPECT_EQ(CalcKLeachingPotential(400, 0, 1, 0, 0.5, 1), 0);
  EXPECT_GT(CalcKLeachingPotential(401, 0, 1, 0, 0.5, 1), 0);
  EXPECT_EQ(CalcKLeachingPotential(2000, 0, 0, 0, 0.5, 1), 0);
  // A given potential of 3.3 is returned as it is, even with low rainfall and no soil, both of
  // which give 0 otherwise.
  EXPECT_EQ(CalcKLeachingPotential(100, 0, 0, 3.3, 0.5, 1), 3.3);
  for (double rain : {1000.0, 3000.0, 9000.0})
    for (int group = 1; group <= SoilGroupCount; ++group)
      EXPECT_LE(CalcKLeachingPotential(rain, 0, group, 0, 0.01, 2), 6.0);
  // The loop above would also pass if every result stayed far below 6, so this case shows that the
  // cap is really reached.
  EXPECT_EQ(CalcKLeachingPotential(9000, 0, 4, 0, 0.01, 2), 6.0);
}

TEST(Leaching, CationAndSulphurLeaching) {
  const double p17 = P(17, 0, 1);
  // The drainage factor for 0.4 in class 1: 1 + (0.6 - 0.4) * 1.26 = 1.252.
  const double m = 1 + 0.2 * 1.26;
  // Dividing 0.786 * 50 by m inside the bracket cancels the outer m, so drainage does not scale
  // that part. The same 39.3 is the floor of the result.
  EXPECT_NEAR(CalcCaLeaching(0, 1, false, 0.4, 1, 50, 100, 30, 70),
              std::max(m * (7.68 * 30 - 33.7 - p17 + 0.786 * 50 / m + 112.8 * 100 / 200), 0.786 * 50), 1e-9);
  EXPECT_DOUBLE_EQ(CalcCaLeaching(0, 1, false, 0.4, 1, 50, 0, 0, 1), 0.786 * 50);  // the floor
  const double r = std::max(1.0, 0.3 - P(19, 0, 1) + 0.06 * 40 + 118.6 * 0.5);
  // Drainage raises just the 0.06 * 40 part, by 2.4 * 0.252 = 0.6048, and it is added after the
  // minimum of 1 has been applied. With 0.7 on the next line m is 1 and the addition vanishes.
  EXPECT_NEAR(CalcNaLeaching(0, 1, false, 0.4, 1, 40, 100, 30, 70), r + 0.06 * 40 * (m - 1), 1e-9);
  EXPECT_NEAR(CalcNaLeaching(0, 1, false, 0.7, 1, 40, 100, 30, 70), r, 1e-9);
  const double rm = std::max(1.0, 41.3 - 39.8 * 50 / 200 - P(18, 0, 1) + 0.02 * 30 + 2);
  EXPECT_NEAR(CalcMgLeaching(0, 1, false, 0.7, 1, 30, 2, 100, 50, 50), rm, 1e-9);

  // Starting at -1 shows that the variable is reset to 0 even when nothing was applied.
  double cell = -1;
  EXPECT_EQ(CalcAppliedMgLeachingTerm(1, 0, 1, 10, 1, cell), 0);
  EXPECT_EQ(cell, 0);
  EXPECT_DOUBLE_EQ(CalcAppliedMgLeachingTerm(1, 2000, 3, 10, 1, cell), 1.2 * 2);
  EXPECT_DOUBLE_EQ(cell, 2);
  EXPECT_DOUBLE_EQ(CalcAppliedMgLeachingTerm(1, 20, 1, 10, 0.05, cell), 0.8 * 2);
  // The amount is held at 25 before it is multiplied, so the term ends at 30.
  EXPECT_DOUBLE_EQ(CalcAppliedMgLeachingTerm(1, 90000, 2, 1, 1, cell), 1.2 * 25);  // capped
  EXPECT_EQ(CalcAppliedMgLeachingTerm(8, 2000, 3, 10, 1, cell), 0);

  EXPECT_DOUBLE_EQ(CalcSDrainageClassValue(1, 100, 10), 1.3 + 0.2 - 0.498 + 5.2051);
  // Class 0 is read as class 1.
  EXPECT_DOUBLE_EQ(CalcSDrainageClassValue(0, 100, 10), CalcSDrainageClassValue(1, 100, 10));
  EXPECT_DOUBLE_EQ(CalcSDrainageClassValue(2, 100, 10), 1.3 + 0.2 - 0.498 + 4.6151);
  EXPECT_DOUBLE_EQ(CalcSDrainageClassValue(5, 100, 10), 1.3 + 0.2 - 0.498 + 4.0251);
  // The subtracted part outgrows the constants at 200, and the value stops at 0 instead of turning
  // negative.
  EXPECT_EQ(CalcSDrainageClassValue(1, 0, 200), 0);
  // m = 0 gives w + 2; with b = 0 that is 2.
  EXPECT_DOUBLE_EQ(CalcSLeaching(true, false, 0, 0, false, 1, 200, 1, 30), 2);
  // A worked S-fertilised case: m = 6.0072.
  const double mm = CalcSDrainageClassValue(1, 0, 10);
  const double v = -0.0038 * mm * mm * mm + 0.0517 * mm * mm - 0.1042 * mm + 0.0189;
  // With v about 0.435 the parts are roughly 8.01 + 6 + 1.30 + 5.25, or 20.56 in all.
  EXPECT_NEAR(CalcSLeaching(true, false, 0, 3, false, 1, 10, 1, 30), mm * 8 / 6 + 6 + 3 * v + 0.25 * 0.7 * 30,
              1e-9);
}

TEST(Rain, NutrientInputsAndFactors) {
  // Nutrient 1 receives the same 2 whatever the rainfall and the distance from the coast.
  EXPECT_EQ(CalcRainNutrientInput(1, 500, 5), 2);
  EXPECT_EQ(CalcRainNutrientInput(1, 3000, 100), 2);
  EXPECT_EQ(CalcRainNutrientInput(2, 1000, 5), 0);
  EXPECT_EQ(CalcRainNutrientInput(8, 1000, 5), 0);
  EXPECT_EQ(CalcRainNutrientInput(9, 1000, 5), 0);
  EXPECT_DOUBLE_EQ(CalcRainNutrientInput(3, 1000, 5), CalcRainCoastTerm(1000, 5) / 2);
  EXPECT_DOUBLE_EQ(CalcRainNutrientInput(4, 1000, 5), CalcRainCoastTerm(1000, 5));
  EXPECT_DOUBLE_EQ(CalcRainNutrientInput(7, 1000, 0), 1000 * 6.6551 / 100);
  EXPECT_DOUBLE_EQ(CalcRainCoastTerm(3000, 0), std::exp(1.4 + 2.001 - 1.0092));
  // The curve itself would give 0 without rain, so 0.05 is a floor.
  EXPECT_DOUBLE_EQ(CalcRainNDeposition(0), 0.05);
  EXPECT_DOUBLE_EQ(CalcRainNDeposition(550), 1.6 - 1.6 * std::exp(-0.0018 * 550));
  // The second curve takes over just above 550 mm and reads the rainfall plus 680, here 1231. The
  // two nearly meet, at about 1.0055 and 1.0060.
  EXPECT_DOUBLE_EQ(CalcRainNDeposition(551), 1.6 - 1.6 * std::exp(-8.05e-4 * 1231));
  EXPECT_DOUBLE_EQ(CalcRainfallFactor(681), 0.1);
  // The exponential used at 1501 would give about 2.48 here, so the 2 shows that another branch
  // still applies at 1281.
  EXPECT_DOUBLE_EQ(CalcRainfallFactor(1281), 2);
  EXPECT_DOUBLE_EQ(CalcRainfallFactor(1501), 4.6 - 4.6 * std::exp(-6.03e-4 * 1501));
}

TEST(SmallFunctions, RatiosFactorsAndShares) {
  // The ratio of the third argument to the second is kept between 0.1 and 1: 0.5 / 10 = 0.05 is
  // raised to 0.1 and 20 / 10 is cut to 1. With the flag, 0.5 becomes 0.75, halfway to 1.
  EXPECT_DOUBLE_EQ(CalcLimitedRatio(false, 10, 0), 0.1);
  EXPECT_DOUBLE_EQ(CalcLimitedRatio(false, 10, 20), 1);
  EXPECT_DOUBLE_EQ(CalcLimitedRatio(false, 10, 5), 0.5);
  EXPECT_DOUBLE_EQ(CalcLimitedRatio(true, 10, 5), 0.75);
  EXPECT_DOUBLE_EQ(CalcLimitedRatio(false, 10, 0.5), 0.1);

  EXPECT_DOUBLE_EQ(CalcTypeIncreaseFactor(2, 4, 8), 1 + 2 * 0.5);
  EXPECT_DOUBLE_EQ(CalcTypeIncreaseFactor(9, 4, 80), 1 + 10);
  // Type 4 gives 2.5 with a second argument of 3 but 1.8 with 1, so the increase depends on both
  // selectors.
  EXPECT_DOUBLE_EQ(CalcTypeIncreaseFactor(4, 3, 8), 1 + 2 * 0.75);
  EXPECT_DOUBLE_EQ(CalcTypeIncreaseFactor(4, 1, 8), 1.8);
  EXPECT_DOUBLE_EQ(CalcTypeIncreaseFactor(3, 1, 8), 1.4);
  EXPECT_DOUBLE_EQ(CalcTypeIncreaseFactor(1, 1, 8), 1);

  // The balance of all zeros is not 0: a constant 1.1 over 35.453 is still subtracted, which gives
  // about -0.31.
  EXPECT_DOUBLE_EQ(IonicBalance(0, 0, 0, 0, 0, 0, 0), -10 * 1.1 / 35.453);
  EXPECT_DOUBLE_EQ(
      IonicBalance(2, 1, 2, 4, 3, 20, 4),
      10 * (4 / 24.305 + 8 / 40.08 + 1 / 22.9898 + 3 / 32.064 - 4 / 30.9738 - 40 / 39.102 - 2 / 35.453));
  EXPECT_DOUBLE_EQ(CalcNUptakeEstimate(1, 10, 5, 1000), 650 - 2);
  EXPECT_DOUBLE_EQ(CalcNUptakeEstimate(6, 10, 5, 1000), 42.5 - 2);
  EXPECT_DOUBLE_EQ(CalcNUptakeEstimate(1, 0, 5, 1000), 8);

  EXPECT_EQ(SelectBoundedValue(5, 1, 0, 60), 5);
  EXPECT_EQ(SelectBoundedValue(5, 0, 3, 60), 5);
  EXPECT_EQ(SelectBoundedValue(5, 1, 3, 60), 3);
  EXPECT_EQ(SelectBoundedValue(5, 1, 3, 50), 5);
  // Here 2 becomes 3, so the third argument replaces the value and is no upper limit. It does so
  // when it and the second argument are non-zero and the fourth is high enough: 60 is, 50 is not.
  EXPECT_EQ(SelectBoundedValue(2, 1, 3, 60), 3);

  // Each row holds type, percentage and expected weight. Type 4 blends two weights by its
  // percentage, 0.85 * 0.6 + 0.75 * 0.4 = 0.81, and the unknown types 0 and 9 weigh 0.
  const double weights[][3] = {
      {1, 0, 1}, {2, 0, 0.85}, {3, 0, 0.75}, {8, 0, 0.75}, {4, 40, 0.85 * 0.6 + 0.75 * 0.4},
      {0, 0, 0}, {9, 0, 0}};
  for (const auto& w : weights) EXPECT_DOUBLE_EQ(GetTypeWeightingFactor(static_cast<int>(w[0]), w[1]), w[2]);

  // The 9s must disappear, as each call sets all three parts. Kind 2 divides by the 50 percent,
  // turning 1 into 2, while kind 1 leaves the 1 alone.
  double a = 9, b = 9, c = 9;
  SplitInputByKind(2, 1, a, b, c, 50);
  EXPECT_DOUBLE_EQ(a, 2);
  EXPECT_EQ(b + c, 0);
  SplitInputByKind(1, 1, a, b, c, 50);
  EXPECT_DOUBLE_EQ(a, 1);
  SplitInputByKind(3, 1, a, b, c, 50);
  EXPECT_EQ(a + b + c, 0);

  // Sulphate test 10, a pasture taking 80 %, 12000 kg DM/ha, inputs of 15 and 6 kg S (/ 0.03): the
  // share split off is of the first input; each input adds to the pool, at most its own S.
  EXPECT_NEAR(CalcWeightedNetInput(10, 0.8, 12000, 500, 200, 1),
              0.0228 + 0.228 + 27.36 + 0.00114 * 0.2 * 500 + 0.171 - 1.875, 1e-12);
  // The two calls differ in the second input alone, so their difference isolates what it adds: for
  // 200 between 0 and 6.
  for (double input : {0.0, 200.0, 2000.0}) {
    const double added =
        CalcWeightedNetInput(10, 0.8, 12000, 500, input, 0) - CalcWeightedNetInput(10, 0.8, 12000, 500, 0, 0);
    EXPECT_GE(added, 0.0) << input;
    EXPECT_LE(added, input * 0.03) << input;
  }
  EXPECT_DOUBLE_EQ(PercentOf(250, 8), 20);
}

TEST(SmallFunctions, SoilClassRateFactor) {
  double cell = 0;
  // Soil order 9 (Podzol) has rate class 5.
  EXPECT_NEAR(GetSoilClassRateFactor(9, 0, cell, 3), 0.12 * 5, 1e-12);
  EXPECT_NEAR(cell, 0.6, 1e-12);
  // Outside the range of the fourth argument, as with 0 and 6, the result falls back to 0.04
  // whatever the soil.
  EXPECT_DOUBLE_EQ(GetSoilClassRateFactor(9, 0, cell, 0), 0.04);
  EXPECT_DOUBLE_EQ(GetSoilClassRateFactor(9, 0, cell, 6), 0.04);
  EXPECT_DOUBLE_EQ(GetSoilClassRateFactor(0, 0, cell, 3), 0.04);  // no soil: no class
}

TEST(SmallFunctions, NutrientSharesAndMonthFlags) {
  // Just entry 1 is filled. The first argument indexes this vector, so 5 and 7 further down lie
  // past its three entries and must read nothing.
  std::vector<NutrientValues> values(3);
  for (int n = 1; n <= NutrientCount; ++n) values[1][n] = 1000;
  // Transfer kind 4: 0.01 % and 0.016 % more with the flag, for N, P and S only.
  EXPECT_DOUBLE_EQ(GetTransferredNutrientShare(1, 1, 4, false, values, 1), 0.1);
  EXPECT_DOUBLE_EQ(GetTransferredNutrientShare(1, 4, 4, true, values, 1), 0.26);
  EXPECT_EQ(GetTransferredNutrientShare(1, 3, 4, true, values, 1), 0);
  EXPECT_EQ(GetTransferredNutrientShare(1, 1, 4, true, values, 2), 0);
  EXPECT_EQ(GetTransferredNutrientShare(1, 1, 5, true, values, 1), 0);
  EXPECT_EQ(GetTransferredNutrientShare(5, 1, 4, true, values, 1), 0);

  // Kind 8 keeps N 0.16 %, P 0.5 %, K 0.5 %, S 0.48 %, Ca 0.5 %, less the kind-4 transfers of N, P and S.
  EXPECT_NEAR(SumPositiveNutrientExcess(1, 8, 1, false, std::span<const bool>(), values),
              (1.6 - 0.1) + (5 - 0.1) + 5 + (4.8 - 0.1) + 5, 1e-9);
  // Kind 5 has no transfers, so nothing comes off its 3.2 although the flag is set.
  EXPECT_NEAR(SumPositiveNutrientExcess(1, 5, 1, true, std::span<const bool>(), values),
              0.2 + 0.5 + 1.5 + 0.5 + 0.5, 1e-9);
  EXPECT_EQ(SumPositiveNutrientExcess(1, 8, 2, false, std::span<const bool>(), values), 0);
  EXPECT_EQ(SumPositiveNutrientExcess(1, 4, 1, false, std::span<const bool>(), values), 0);
  EXPECT_EQ(SumPositiveNutrientExcess(7, 8, 1, false, std::span<const bool>(), values), 0);

  std::vector<KindMonthFlags> table(3);
  // Two different kinds of the same entry set months 3 and 12; a month counts as marked when one
  // kind has it.
  table[2][8][3] = 1;
  table[2][1][12] = 1;
  MonthFlags months{};
  MarkMonthsWithAnyFlag(2, table, months);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(months[m], m == 3 || m == 12) << m;
  // Index 3 lies past the table, and the call must still clear the marks left by the call before.
  MarkMonthsWithAnyFlag(3, table, months);
  for (int m = 1; m <= 12; ++m) EXPECT_FALSE(months[m]);
}

TEST(Calendar, DayToMonthAndDayOfMonth) {
  // Days run on through three years of 365 days, so 366 is January again and 1095 the last
  // December. Days outside that span have month 0.
  const int cases[][2] = {{0, 0},    {1, 1},    {31, 1},    {32, 2},   {59, 2},
                          {60, 3},   {334, 11}, {335, 12},  {365, 12}, {366, 1},
                          {730, 12}, {731, 1},  {1095, 12}, {1096, 0}, {-4, 0}};
  for (const auto& c : cases) EXPECT_EQ(DayToMonth(c[0]), c[1]) << c[0];
  // Day 60 is 1 March because February has 28 days. Days off the calendar still give a usable day:
  // 0 gives 1 and 900 gives 31.
  const int dom[][2] = {{1, 1},    {31, 31}, {32, 1}, {60, 1},  {365, 31},
                        {366, 31}, {367, 2}, {0, 1},  {900, 31}};
  for (const auto& c : dom) EXPECT_EQ(DayOfMonth(c[0]), c[1]) << c[0];
}

TEST(SmallFunctions, SumSeriesAndDifference) {
  const double a[] = {1, 2, 3}, b[] = {10, 20, 30}, c[] = {5, 5, 5};
  double sa = 0, sb = 0, sc = 0;
  // The result is the second sum less the first, 30 - 3 = 27; the third is summed but does not
  // enter it.
  EXPECT_DOUBLE_EQ(SumSeriesAndDifference(2, a, b, c, sa, sb, sc), 27);
  EXPECT_EQ(sa, 3);
  EXPECT_EQ(sc, 10);
  // The count of 9 is cut to 3 entries. The sums also restart with each call: 60 - 6 = 54, where
  // carrying on from the previous call would give 81.
  EXPECT_DOUBLE_EQ(SumSeriesAndDifference(9, a, b, c, sa, sb, sc), 54);  // only what the arrays hold
  EXPECT_DOUBLE_EQ(SumSeriesAndDifference(-1, a, b, c, sa, sb, sc), 0);
}

}  // namespace
}  // namespace tarvo::farm
