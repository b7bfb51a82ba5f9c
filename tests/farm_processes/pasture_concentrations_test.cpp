/*
 * Checks pasture nutrient concentrations and relative yield against formulas written out in the
 * tests. The concentration tests start from one shared grazed block and change a single input, so
 * a difference in the result can be traced to that input. Concentrations are indexed 1 to 8 in the
 * order N, P, K, S, Ca, Mg, Na, H, with slot 0 unused, and the annual N and P values are means of
 * twelve monthly ones. The relative yield tests use slot 0 differently: it holds the product of
 * the single nutrient responses.
 */
#include "farm/processes/pasture_concentrations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::farm {
namespace {

// Allows for rounding only. Where two results must agree bit for bit, the tests use EXPECT_EQ
// instead.
constexpr double kTol = 1e-12;

// The amounts are chosen so that the supplies below come to round sums; changing one means
// reworking the literals in the tests that use this block.
PastureConcInputs GrazedBlock(int pastureType) {
  PastureConcInputs in;
  in.Monthly.PastureType = pastureType;
  in.Monthly.Region = 5;
  in.Monthly.ReferenceValue = 200;
  // The comma keeps both assignments inside the unbraced loop. Water equal to the reference value
  // of 200 puts the soil exactly at field capacity, so no month gets a dryness or wetness
  // correction.
  for (int m = 1; m <= 12; ++m) in.Monthly.PastureValues[m] = 20, in.Monthly.WaterValues[m] = 200;
  in.Monthly.AnimalPercent[1] = 60;
  in.SoilGroup = 2;
  in.SClass = 2;
  in.CloverShare = 0.2;
  //       -  N    P   K   S   Ca   Mg  Na  H
  in.R1 = {0, 0, 80, 60, 20, 120, 15, 10, 0};
  // The three rows are added for P (80 + 0 + 30 = 110), K (60 + 40 + 20 = 120) and Mg (15 + 5 + 5
  // = 25). The expected S concentration uses only the 25 from R3, and the expected H uses the N of
  // R3, 150.
  in.R2 = {0, 0, 0, 40, 0, 0, 5, 0, 0};
  in.R3 = {0, 150, 30, 20, 25, 0, 5, 0, 0};
  in.SDrainageType = 1;
  in.SDrainageA = 900;
  in.SDrainageB = 10;
  in.MgB = 3;
  in.MgS = 30;
  in.MgG = 50;
  return in;
}

TEST(PastureConc, LucerneHasFixedConcentrations) {
  PastureConcInputs in = GrazedBlock(6);
  PastureConcResults out;
  CalcPastureNutrientConc(in, out);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(out.MonthlyN[m], 3.5);
    EXPECT_EQ(out.MonthlyP[m], 0.25);
  }
  // Slot 0 is a placeholder so that k indexes both arrays. H is tested apart because it still
  // depends on the N input even for lucerne: 100 x (1.35 - 0.015) / 1000 = 0.1335.
  const double expected[] = {0, 3.5, 0.25, 1.8, 0.23, 0.8, 1.5, 0.04};
  for (int k = 1; k <= 7; ++k) EXPECT_NEAR(out.Conc[k], expected[k], kTol) << k;
  EXPECT_NEAR(out.Conc[8], 100 * (1.35 - 1e-4 * 150) / 1000, kTol);
}

TEST(PastureConc, OtherPastureTypesLoseATenthOfPToNa) {
  PastureConcResults ryegrass, other;
  CalcPastureNutrientConc(GrazedBlock(1), ryegrass);
  CalcPastureNutrientConc(GrazedBlock(2), other);
  for (int k = 2; k <= 7; ++k) EXPECT_NEAR(other.Conc[k], 0.9 * ryegrass.Conc[k], kTol) << k;
  EXPECT_EQ(other.Conc[8], ryegrass.Conc[8]);
  // Pasture type 2 dips its monthly N, but not below what the reduction class allows; N is not scaled.
  double meanN = 0;
  // The annual N is the plain mean of the months, so it is rebuilt from this run's own months
  // rather than from the ryegrass result.
  for (int m = 1; m <= 12; ++m) meanN += other.MonthlyN[m] / 12;
  EXPECT_NEAR(other.Conc[1], meanN, kTol);
}

TEST(PastureConc, SingleNutrientFormulas) {
  const PastureConcInputs in = GrazedBlock(1);
  PastureConcResults out;
  CalcPastureNutrientConc(in, out);
  EXPECT_NEAR(out.Conc[2], 0.5 * (1 - std::exp(-0.004 * 110)), kTol);
  EXPECT_NEAR(out.Conc[3], 1 + 2.5 * (1 - std::exp(-0.005756463 * 120)), kTol);
  EXPECT_NEAR(out.Conc[5], 0.8 * 0.0643 * std::pow(120, 0.2884) + 0.2 * 0.1065 * std::pow(120, 0.3157), kTol);
  // MgG of 50 enters as a small multiplier: 0.04 x 50 / 1000 x 100 / 40 = 0.005, so h = 1.005.
  const double h = 1 + 0.04 * 50 / 1000 * 100 / 40;
  EXPECT_NEAR(out.Conc[6], ((1 - std::exp(-0.01 * 25)) * 0.28 + 0.05) * std::exp(-8.4e-4 * 120) * h, kTol);
  // The K supply of 120 lowers Na: 0.056 x (1 - 48 / 130) is about 0.0353. It lowers Mg as well,
  // through the exponential in the line above.
  EXPECT_NEAR(out.Conc[7], (0.0018 * 10 + 0.038) * (1 - 0.4 * 120 / 130.0), kTol);
  const double m = CalcSDrainageClassValue(1, 900, 10);
  EXPECT_NEAR(out.Conc[4], (0.0015 - 0.0004 * std::log(m)) * 25 + 0.0106 * 2 + 0.0894, kTol);
  EXPECT_NEAR(out.Conc[8], 100 * (0.2 * (1.35 - 0.015) + 0.8 * (0.045 + 0.5)) / 1000, kTol);
  // A negative Ca supply has no response and no invalid power.
  EXPECT_EQ(CalcPastureCaConc(1, -5, 0.3), 0);
}

TEST(PastureConc, EnteredMonthlyPOverridesTheSupply) {
  PastureConcInputs a = GrazedBlock(1), b = GrazedBlock(1);
  for (int m = 1; m <= 12; ++m) a.EnteredP[m] = b.EnteredP[m] = 0.3 + 0.01 * m;
  // Raises the P supply of b alone. Both blocks have P entered for every month, so the results
  // must still be equal.
  b.R1[2] = 500;
  PastureConcResults ra, rb;
  CalcPastureNutrientConc(a, ra);
  CalcPastureNutrientConc(b, rb);
  // The mean of 0.31 to 0.42 is 0.3 + 0.01 x 6.5 = 0.365.
  EXPECT_NEAR(ra.Conc[2], 0.365, kTol);
  EXPECT_EQ(ra.Conc[2], rb.Conc[2]);
  EXPECT_EQ(rb.MonthlyP[12], 0.42);
}

// The one-nutrient form gives the full routine's bits for every nutrient, pasture type and the
// entered-P and raised-S-class forms; outside 1..8 it gives 0.
TEST(PastureConc, OneNutrientMatchesTheFullRoutine) {
  for (int type = 1; type <= 7; ++type) {
    for (int form = 0; form < 3; ++form) {
      PastureConcInputs in = GrazedBlock(type);
      if (form == 1)
        for (int m = 1; m <= 12; ++m) in.EnteredP[m] = 0.3 + 0.01 * m;
      // Form 0 is the plain block and form 1 has entered P. Form 2 mixes two entered N months with
      // ten calculated ones, so both sources feed the same annual mean.
      if (form == 2) {
        in.RaiseSClass = true;
        in.Monthly.EnteredN[1] = 4.2;
        in.Monthly.EnteredN[7] = 3.1;
        in.MgB = 8;
      }
      PastureConcResults out;
      CalcPastureNutrientConc(in, out);
      // Exact equality is intended: a change in the order of arithmetic in just one of the two
      // routines can fail here.
      for (int k = 1; k <= 8; ++k) EXPECT_EQ(CalcPastureNutrientConcOf(in, k), out.Conc[k]) << type << form << k;
      EXPECT_EQ(CalcPastureNutrientConcOf(in, 0), 0);
      EXPECT_EQ(CalcPastureNutrientConcOf(in, 9), 0);
    }
  }
}

TEST(PastureConc, MonthlyNByHand) {
  struct Case {
    const char* name;
    int type, reduction, month;
    double fertN, water, dairy, expected;
  };
  // Zone 2 (+0.12) with a dairy base of 3.8: c = 3.92. Twelve months of 20 kg N add up to 240, which
  // adds 0.14; a previous month above 10 kg N carries 0.22. Field capacity 200 mm.
  const double c = 3.92;
  // The annual totals of 120, 240 and 360 kg N add 0.02, 0.14 and 0.26. The first row is therefore
  // 0.22 + 4.116 + 0.14 = 4.476. Ten kg in a month carries 0.022 x 10 = 0.22, the same as the
  // fixed carry above 10 kg.
  const Case cases[] = {
      {"January at field capacity", 1, 1, 1, 20, 200, 60, 0.22 + 1.05 * c + 0.14},
      {"July at field capacity", 1, 1, 7, 20, 200, 60, 0.22 + 0.98 * c + 0.14},
      {"not dairy: base 3.3", 1, 1, 1, 20, 200, 40, 0.22 + 1.05 * (3.3 + 0.12) + 0.14},
      {"wetter than field capacity, dip in January", 4, 4, 1, 30, 300, 60, 0.22 + 1.05 * c + 0.4 + 0.26},
      {"wetter than field capacity, no dip in July", 4, 4, 7, 30, 300, 60, 0.22 + 0.98 * c + 0.26},
      {"soil at half field capacity", 1, 1, 3, 10, 100, 60, 0.022 * 10 + 1.05 * c - 0.5 + 0.02},
      {"little fertiliser on soil at field capacity", 1, 1, 3, 10, 200, 60, 0.022 * 10 + 1.05 * c + 0.02},
  };
  for (const Case& k : cases) {
    PastureMonthlyNInputs in;
    in.PastureType = k.type;
    in.Region = 5;
    in.ReductionClass = k.reduction;
    in.ReferenceValue = 200;
    in.AnimalPercent[1] = k.dairy;
    for (int m = 1; m <= 12; ++m) in.PastureValues[m] = k.fertN, in.WaterValues[m] = k.water;
    MonthValues n{};
    CalcPastureMonthlyN(in, n);
    EXPECT_NEAR(n[k.month], k.expected, 1e-12) << k.name;
  }
  // Without a field capacity no month falls short, however dry.
  PastureMonthlyNInputs in;
  // The reference value and the water values keep their defaults here, so a ratio of the two could
  // be undefined; the finite check below guards against that.
  in.Region = 5;
  in.AnimalPercent[1] = 60;
  for (int m = 1; m <= 12; ++m) in.PastureValues[m] = 20;
  MonthValues n{};
  CalcPastureMonthlyN(in, n);
  EXPECT_TRUE(std::isfinite(n[1]));
  EXPECT_NEAR(n[1], 0.22 + 1.05 * c + 0.14, 1e-12);
}

TEST(RelativeYield, FodderCropAndNonPastureBlocksHaveNone) {
  for (int type : {2, 7, 8, 10}) {
    NutrientValues yields{}, amounts{};
    CalcRelativeYield(type, 0, 1, yields, amounts, 10, 5, 30, 8, 10, 20, 5);
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(yields[i], 0) << type << " " << i;
  }
}

TEST(RelativeYield, ProductOfResponses) {
  // K, S and Mg saturated by large amounts: the relative yield is the P response alone.
  NutrientValues yields{}, amounts{};
  // Amounts this large drive the exponential terms to zero, which makes each of these responses 1
  // and leaves P as the only factor.
  amounts[3] = amounts[4] = amounts[6] = 1e6;
  CalcRelativeYield(1, 0, 1, yields, amounts, 10, 5, 25, 8, 10, 20, 5);
  const double level = ConvertOlsenPBySoil(0, 1, 25);
  EXPECT_GT(level, 0);
  EXPECT_NEAR(yields[2], 1 - std::exp(-0.0095941046 * level), kTol);
  EXPECT_NEAR(yields[0], yields[2], kTol);
  // An Olsen P of 0 gives a P response of 0, not an invalid number.
  CalcRelativeYield(1, 0, 1, yields, amounts, 10, 5, 0, 8, 10, 20, 5);
  // The arrays still hold the positive yields of the first call, so a zero here shows that the
  // second call overwrote them.
  EXPECT_EQ(yields[2], 0);
  EXPECT_EQ(yields[0], 0);
}

TEST(RelativeYield, SulphurResponseFromEitherTest) {
  // The third argument takes precedence when it is above zero, so the 99 is ignored. With 0 there,
  // the next line falls back to the fourth argument: 1 - exp(-1.17), about 0.69.
  EXPECT_NEAR(NutrientResponse(4, 10, 20, 99), 1 - std::exp(-0.003583 * 20 - 0.6), kTol);
  EXPECT_NEAR(NutrientResponse(4, 10, 0, 3), 1 - std::exp(-0.19 * 3 - 0.6), kTol);
  // A response of 1 is neutral in a product, so these nutrients never limit the relative yield.
  for (int k : {1, 5, 7, 8}) EXPECT_EQ(NutrientResponse(k, 0, 0, 0), 1.0);
}

}  // namespace
}  // namespace tarvo::farm
