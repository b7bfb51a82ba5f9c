#include "farm/processes/soil_n_pools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "farm/science/runoff_growth.h"

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-9;

double Sum(const SoilNSteps& v, int from = 1, int to = 24) {
  double s = 0;
  for (int i = from; i <= to; ++i) s += v[i];
  return s;
}

// A block at 15 deg C with a moist soil, leaching index around its reference.
SoilNPoolInputs MoistBlock() {
  SoilNPoolInputs in;
  in.MineralisationClass = 5;
  in.InitialMineralN = 20;
  in.WaterIndexFull = 100;
  in.LeachIndexReference = 50;
  in.LeachCheckAmount = 300;
  for (int m = 1; m <= 12; ++m) in.MonthTemperature[m] = 15;
  for (int s = 1; s <= 24; ++s) {
    in.WaterIndex[s] = 90;
    in.LeachIndex[s] = (s % 12 >= 4 && s % 12 <= 9) ? 80 : 10;
    in.DisturbanceAge[s] = s;
    in.CultivationKind[s] = 3;
  }
  in.CultivationKind[0] = 3;
  return in;
}

TEST(SoilNPoolSizeAndRate, ClassesOutsideOneToTenAreClamped) {
  struct Case {
    int cls;
    bool low;
    double size, rate;
  };
  const Case cases[] = {{0, false, 4100, 0.00045},
                        {-4, false, 4100, 0.00045},
                        {25, false, 5000, 0.0045},
                        {5, false, 4500, 0.00225},
                        {5, true, 4500, 0.001125}};
  for (const Case& c : cases) {
    double size = 0, rate = 0;
    CalcSoilNPoolSizeAndRate(c.cls, c.low, size, rate);
    EXPECT_DOUBLE_EQ(size, c.size) << c.cls;
    EXPECT_NEAR(rate, c.rate, 1e-15) << c.cls;
  }
}

TEST(ReleaseFromPool, RatesRemaindersAndOtherNutrients) {
  struct Case {
    const char* name;
    int nutrient;
    double pool, rate, water, temp, age;
    double released, left;
  };
  const Case cases[] = {
      {"N at a total factor of 0.1", 1, 100, 0.5, 0.4, 1, 0.5, 10, 90},
      {"remainder below 0.1 goes too", 1, 0.15, 0.5, 1, 1, 1, 0.15, 0},
      {"S uses the rate", 4, 20, 0.25, 1, 1, 1, 5, 15},
      {"K releases half whatever the factors", 3, 10, 0.001, 0.1, 0.1, 0.1, 5, 5},
      {"H releases half", 8, 10, 0, 0, 0, 0, 5, 5},
      {"empty pool", 1, 0, 0.5, 1, 1, 1, 0, 0},
      {"negative pool stays", 2, -2, 0.5, 1, 1, 1, 0, -2},
  };
  for (const Case& c : cases) {
    double pool = c.pool;
    EXPECT_NEAR(ReleaseFromPool(c.nutrient, pool, c.rate, c.water, c.temp, c.age), c.released, kTol)
        << c.name;
    EXPECT_NEAR(pool, c.left, kTol) << c.name;
  }
}

TEST(SoilNPools, CohortDecaysAtHalfTemperatureFactorInItsFirstStep) {
  SoilNPoolInputs in = MoistBlock();
  in.PlainCohorts[3][1] = 100;
  in.PlainCohortRates[3] = 0.2;
  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  const double t = TemperatureGrowthResponse(15);
  const double w = 0.9;
  const double first = 100 * 0.2 * w * t / 2;
  EXPECT_NEAR(out.StepCohortRelease[2], 0, kTol);
  EXPECT_NEAR(out.StepCohortRelease[3], first, kTol);
  EXPECT_NEAR(out.StepCohortRelease[4], (100 - first) * 0.2 * w * t, kTol);
  EXPECT_NEAR(out.PlainCohortN[3], 100 - first, kTol);
  EXPECT_NEAR(out.AgedCohortN[3], 0, kTol);
}

TEST(SoilNPools, NitrogenOnlyPoolsReleaseIntoTheirOwnFlows) {
  // Rates far above 1 empty every pool in the step it enters, so each input shows up whole in the
  // flow it belongs to; each input has its own power of two so a misplaced one cannot hide.
  SoilNPoolInputs in = MoistBlock();
  in.GrossPoolRates.fill(1e6);
  in.RatePool1 = in.RatePool2 = in.RatePool6 = in.RatePools3to5 = in.RatePools7and8 = 1e6;
  in.ImmediateInput[5] = 1;
  in.ImmediateShare[5] = 2;
  in.GrossInput[5] = 36;  // 34 above the immediate share decays
  in.NPoolInput1[5] = 64;
  in.NPoolInput2[5] = 128;
  in.NPoolInput3[5] = 256;
  in.NPoolInput4[5] = 512;
  in.NPoolInput5[5] = 1024;
  in.NPoolInput6[5] = 2048;
  in.NPoolInput7[5] = 4096;
  in.NPoolInput8[5] = 8192;
  in.MineralInputB[5] = 16384;
  in.DirectReleaseInput[5] = 32768;
  in.ImmediateShare[7] = 5;  // more than the gross input: nothing decays
  in.GrossInput[7] = 1;
  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  constexpr double kWhole = 1e-6;
  EXPECT_NEAR(out.StepImmediateAndGross[5], 3 + 34, kWhole);
  EXPECT_NEAR(out.StepCohortRelease[5], 64 + 32768, kWhole);
  EXPECT_NEAR(out.StepPoolRelease[5], 128 + 256 + 512 + 1024 + 2048 + 4096 + 8192 + 16384, kWhole);
  EXPECT_NEAR(out.StepImmediateAndGross[6], 0, kWhole);
  EXPECT_NEAR(out.StepCohortRelease[6], 0, kWhole);
  EXPECT_NEAR(out.StepPoolRelease[6], 0, kWhole);
  EXPECT_NEAR(out.StepImmediateAndGross[7], 5, kWhole);
}

TEST(SoilNPools, EachPoolReleasesWhenItAloneHoldsN) {
  // Only the pool of the case holds N and only its own rate is set: a pool followed at the wrong
  // rate, or not at all, releases nothing.
  struct Case {
    const char* name;
    SoilNSteps SoilNPoolInputs::*pool;
    double SoilNPoolInputs::*rate;
    SoilNSteps SoilNPoolResults::*flow;
  };
  const Case cases[] = {
      {"pool 1", &SoilNPoolInputs::NPoolInput1, &SoilNPoolInputs::RatePool1,
       &SoilNPoolResults::StepCohortRelease},
      {"pool 2", &SoilNPoolInputs::NPoolInput2, &SoilNPoolInputs::RatePool2,
       &SoilNPoolResults::StepPoolRelease},
      {"pool 3", &SoilNPoolInputs::NPoolInput3, &SoilNPoolInputs::RatePools3to5,
       &SoilNPoolResults::StepPoolRelease},
      {"pool 4", &SoilNPoolInputs::NPoolInput4, &SoilNPoolInputs::RatePools3to5,
       &SoilNPoolResults::StepPoolRelease},
      {"pool 5", &SoilNPoolInputs::NPoolInput5, &SoilNPoolInputs::RatePools3to5,
       &SoilNPoolResults::StepPoolRelease},
      {"pool 6", &SoilNPoolInputs::NPoolInput6, &SoilNPoolInputs::RatePool6,
       &SoilNPoolResults::StepPoolRelease},
      {"pool 7", &SoilNPoolInputs::NPoolInput7, &SoilNPoolInputs::RatePools7and8,
       &SoilNPoolResults::StepPoolRelease},
      {"pool 8", &SoilNPoolInputs::NPoolInput8, &SoilNPoolInputs::RatePools7and8,
       &SoilNPoolResults::StepPoolRelease},
  };
  for (const Case& c : cases) {
    SoilNPoolInputs in = MoistBlock();
    (in.*c.pool)[5] = 100;
    in.*c.rate = 1e6;
    SoilNPoolResults out;
    CalcBlockSoilNPools(in, out);
    EXPECT_NEAR((out.*c.flow)[5], 100, 1e-6) << c.name;
    EXPECT_NEAR(Sum(out.StepCohortRelease) + Sum(out.StepPoolRelease), 100, 1e-6) << c.name;
  }
}

TEST(SoilNPools, CohortNutrientsBesidesNKeepTheirOwnAmounts) {
  // P decays at the cohort rate, K halves every step, and an amount below zero stays as it is; the
  // pools at steps 12 and 24 report each.
  SoilNPoolInputs in = MoistBlock();
  in.PlainCohorts[12][2] = 50;
  in.PlainCohortRates[12] = 0.2;
  in.AgedCohorts[11][3] = 8;
  in.AgedCohorts[0][5] = -3;
  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  const double t = TemperatureGrowthResponse(15);
  EXPECT_NEAR(out.PoolsAtStep12[2], 50 - 50 * 0.2 * 0.9 * t / 2, kTol);
  EXPECT_NEAR(out.PoolsAtStep12[3], 2, kTol);  // released at steps 11 and 12
  EXPECT_EQ(out.PoolsAtStep12[5], -3);
  EXPECT_EQ(out.PoolsAtStep24[5], -3);
  EXPECT_EQ(out.PoolsAtStep24[3], 0);
  EXPECT_EQ(out.PoolsAtStep12[1], 0);
}

TEST(SoilNPools, FixedRatePoolStartsWithTheFirstStepsInputAsCohortZero) {
  // Step 1 releases cohort 0 (at the full temperature factor) and cohort 1 (at half), both holding
  // step 1's input, at twice the age factor of each.
  SoilNPoolInputs in = MoistBlock();
  in.CultivationKind[1] = 1;  // age factor 0.5 for cohorts 0 and 1
  in.FixedRatePoolInput[1] = 10;
  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  const double t = TemperatureGrowthResponse(15), w = 0.9;
  EXPECT_NEAR(out.StepCohortRelease[1], 10 * 0.0835 * w * t * 1.0 + 10 * 0.0835 * w * (t / 2) * 1.0, kTol);
}

TEST(SoilNPools, CarriedMineralNSuppressesTheSuppressibleInput) {
  struct Case {
    bool pasture;
    double carried, expected;
  };
  // Pasture mode at carried N 70: C = 1.18 - 1.26 is raised to 0.1.
  const Case cases[] = {{false, 200, 0}, {false, 100, 5}, {false, 50, 10},
                        {false, 10, 10}, {true, 70, 0.8}, {true, 5, 10}};
  for (const Case& c : cases) {
    SoilNPoolInputs in = MoistBlock();
    in.PastureMode = c.pasture;
    in.InitialMineralN = c.carried;
    in.SuppressibleInput[1] = 10;
    SoilNPoolResults out;
    CalcBlockSoilNPools(in, out);
    EXPECT_NEAR(out.StepSuppressedAndSpread[1], c.expected, kTol)
        << c.carried << (c.pasture ? " pasture" : "");
  }
}

TEST(SoilNPools, NegativeAndTinyRemaindersBecomeDeficit) {
  SoilNPoolInputs in = MoistBlock();
  in.InitialMineralN = 0;
  for (int m = 1; m <= 12; ++m) in.MonthTemperature[m] = 0;  // no mineralisation, no wet loss
  for (int s = 1; s <= 24; ++s) in.LeachIndex[s] = 0;        // no leaching
  in.RemovalA[1] = 3;
  in.MineralInputA[2] = 0.0005;
  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  EXPECT_NEAR(out.StepDeficit[1], 3, kTol);
  EXPECT_EQ(out.StepMineralN[1], 0);
  EXPECT_NEAR(out.StepDeficit[2], 3 - 0.0005, kTol);
  EXPECT_EQ(out.StepMineralN[2], 0);
}

TEST(SoilNPools, SoilInDeficitLeachesItsShareOfTheNetInput) {
  // Removals beyond all the N there is: the leaching is the net input's share, 0.1 x G x f, which is
  // below 0 with the net removal, and the deficit carried is the shortfall less it: the step still
  // closes. The year's leaching is not below 0, in either mode.
  const double f = 0.131696 * std::pow(80.0 / 50, 0.6);
  for (bool pasture : {false, true}) {
    SCOPED_TRACE(pasture ? "pasture" : "plain");
    SoilNPoolInputs in = MoistBlock();
    in.PastureMode = pasture;
    in.InitialMineralN = 0;
    for (int m = 1; m <= 12; ++m) in.MonthTemperature[m] = 0;  // no mineralisation, no wet loss
    in.RemovalA[1] = 30;
    in.RemovalA[14] = 30;
    in.LeachIndex[1] = in.LeachIndex[14] = 80;
    SoilNPoolResults out;
    CalcBlockSoilNPools(in, out);
    for (int s : {1, 14}) {
      EXPECT_NEAR(out.StepLeached[s], 0.1 * -30 * f, kTol) << s;
      EXPECT_NEAR(out.StepDeficit[s], 30 - 3 * f, kTol) << s;
      EXPECT_EQ(out.StepMineralN[s], 0) << s;
    }
    EXPECT_LT(Sum(out.StepLeached, 13, 24), 0);
    EXPECT_GE(out.AnnualLeached, 0);
  }
}

TEST(SoilNPools, LossReductionKeepsNAndReportsIt) {
  SoilNPoolInputs in = MoistBlock();
  in.MineralInputA[14] = 60;
  SoilNPoolResults plain;
  CalcBlockSoilNPools(in, plain);
  for (int m = 1; m <= 12; ++m) in.LossReductionPercent[m] = 30;
  SoilNPoolResults reduced;
  CalcBlockSoilNPools(in, reduced);
  EXPECT_GT(reduced.AvoidedLeaching, 0);
  EXPECT_GT(reduced.AvoidedWetLoss, 0);
  EXPECT_LT(reduced.AnnualLeached, plain.AnnualLeached);
  EXPECT_GT(reduced.StepMineralN[24], plain.StepMineralN[24]);
}

// The leaching held back is the reporting year's, as the annual leaching it is set against: an
// inhibitor working every July holds back the July of step 19, not that of the warm-up year too.
TEST(SoilNPools, AvoidedLeachingIsThatOfTheReportingYear) {
  SoilNPoolInputs in = MoistBlock();
  constexpr int kJuly = 7;
  constexpr double kPercentHeld = 40;
  in.LossReductionPercent[kJuly] = kPercentHeld;
  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  ASSERT_GT(out.AnnualLeached, 5.0);  // the annual check leaves the steps as they are
  ASSERT_GT(out.StepLeached[kJuly], 0.0);
  EXPECT_NEAR(out.AvoidedLeaching, out.StepLeached[12 + kJuly] * kPercentHeld / (100 - kPercentHeld), kTol);
}

TEST(AdjustAnnualNLeaching, ChecksOfTheAnnualFigure) {
  struct Case {
    const char* name;
    bool pasture;
    double initialN, annual, check, expected;
  };
  const Case cases[] = {
      {"pasture, low initial N caps", true, 3.33, 10, 100, 4},
      {"pasture, low initial N below 3 stays", true, 3.33, 2, 300, 2},
      {"pasture, initial N 6.66 raises to 5", true, 6.66, 3, 300, 5},
      {"pasture, little to check", true, 10, 20, 30, 1},
      {"plain, little to check", false, 10, 20, 30, 1},
      {"plain, raised to 5", false, 10, 2, 300, 5},
      {"ratio floor", true, 3.33, 4, 190, 4.75},
      {"ratio above floor", false, 10, 6, 190, 6},
      {"pasture, low initial N, a year below 0 leached nothing", true, 3.33, -2, 300, 0},
  };
  for (const Case& c : cases) {
    SoilNSteps leached{}, mineralised{};
    double t = c.annual;
    AdjustAnnualNLeaching(c.pasture, t, leached, mineralised, c.check, c.initialN);
    EXPECT_NEAR(t, c.expected, kTol) << c.name;
  }
}

TEST(AdjustAnnualNLeaching, LoweredSeriesAddUpToTheAnnualFigure) {
  // Annual 10 lowered to 4: every step keeps 4/10 of its leaching and gives the cut up from its
  // mineralisation, so the reported months still add up to the annual figure.
  SoilNSteps leached{}, mineralised{};
  for (int s = 1; s <= 24; ++s) {
    leached[s] = s > 12 ? (s % 2 ? 0.5 : 1.5) : 2;
    mineralised[s] = 3;
  }
  ASSERT_NEAR(Sum(leached, 13, 24), 12, kTol);
  double t = 12;
  AdjustAnnualNLeaching(true, t, leached, mineralised, 100, 3.33);
  EXPECT_NEAR(t, 4, kTol);
  EXPECT_NEAR(Sum(leached, 13, 24), t, kTol);
  EXPECT_NEAR(leached[13], 0.5 * 4 / 12, kTol);
  EXPECT_NEAR(mineralised[13], 3 - 0.5 * 8 / 12, kTol);
  EXPECT_NEAR(mineralised[1], 3 - 2 * 8 / 12.0, kTol);

  // A month below 0 (12 - 0.5 - 1.5 = 10 for the year) keeps its share too, and takes back from the
  // mineralisation what it gives up.
  for (int s = 1; s <= 24; ++s) {
    leached[s] = s > 12 ? (s % 2 ? 0.5 : 1.5) : 2;
    mineralised[s] = 3;
  }
  leached[13] = -1.5;
  t = 10;
  AdjustAnnualNLeaching(true, t, leached, mineralised, 100, 3.33);
  EXPECT_NEAR(t, 4, kTol);
  EXPECT_NEAR(Sum(leached, 13, 24), t, kTol);
  EXPECT_NEAR(leached[13], -1.5 * 4 / 10, kTol);
  EXPECT_NEAR(mineralised[13], 3 + 1.5 * 6 / 10, kTol);
}

TEST(AdjustAnnualNLeaching, RaisedFigureLeavesTheSeries) {
  SoilNSteps leached{}, mineralised{};
  leached[13] = 2;
  mineralised[13] = 7;
  double t = 2;
  AdjustAnnualNLeaching(false, t, leached, mineralised, 300, 10);
  EXPECT_EQ(t, 5);
  EXPECT_EQ(leached[13], 2);
  EXPECT_EQ(mineralised[13], 7);
}

// Inputs of the conservation table.
struct BalanceCase {
  std::string name;
  SoilNPoolInputs in;
  bool onlyCohorts;  // no nitrogen-only pools: the whole store can be closed
  bool checkLowers = false;
};

std::vector<BalanceCase> BalanceCases() {
  std::vector<BalanceCase> cases;
  {
    BalanceCase c{"bare soil, plain mode", MoistBlock(), true};
    cases.push_back(c);
  }
  {
    BalanceCase c{"crop residues and fertiliser, plain mode", MoistBlock(), true};
    for (int k = 1; k <= 8; ++k) {
      c.in.AgedCohorts[0][k] = 40;
      c.in.PlainCohorts[6][k] = 25;
      c.in.AgedCohorts[18][k] = 30;
    }
    c.in.AgedCohortRates.fill(0.05);
    c.in.PlainCohortRates.fill(0.3);
    c.in.CultivationKind[5] = 1;
    c.in.DisturbanceAge[6] = 1;
    c.in.MineralInputA[4] = 50;
    c.in.MineralInputA[16] = 50;
    c.in.RemovalA[8] = 15;
    c.in.RemovalB[9] = 12;
    c.in.SuppressibleInput[3] = 20;
    c.in.DirectReleaseInput[10] = 4;
    c.in.ImmediateInput[15] = 6;
    c.in.AnnualSpreadInput = 24;
    cases.push_back(c);
  }
  {
    BalanceCase c{"grazed pasture with pools and loss reduction", MoistBlock(), false};
    c.in.PastureMode = true;
    c.in.WithdrawalWeight = 0.6;
    c.in.PastureMineralisationFactor = 1.2;
    c.in.MineralisationClass = 9;
    c.in.InitialMineralN = 30;
    for (int s = 1; s <= 24; ++s) {
      c.in.ImmediateInput[s] = 8;
      c.in.ImmediateShare[s] = 3;
      c.in.GrossInput[s] = 10;
      c.in.FixedRatePoolInput[s] = 2;
      c.in.NPoolInput1[s] = 1;
      c.in.NPoolInput2[s] = 2;
      c.in.NPoolInput3[s] = 1;
      c.in.NPoolInput6[s] = 1.5;
      c.in.NPoolInput8[s] = 0.5;
      c.in.RemovalB[s] = 5;
      c.in.MineralInputB[s] = 1;
      c.in.SuppressibleInput[s] = 4;
    }
    c.in.GrossPoolRates.fill(0.2);
    c.in.RatePool1 = 0.1;
    c.in.RatePool2 = 0.15;
    c.in.RatePool6 = 0.05;
    c.in.RatePools3to5 = 0.3;
    c.in.RatePools7and8 = 0.08;
    for (int m = 5; m <= 8; ++m) c.in.LossReductionPercent[m] = 40;
    c.in.LeachCheckAmount = 250;
    cases.push_back(c);
  }
  {
    BalanceCase c{"pasture whose leaching the annual check lowers", MoistBlock(), true, true};
    c.in.PastureMode = true;
    c.in.MineralisationClass = 10;
    c.in.InitialMineralN = 3.33;
    c.in.LeachCheckAmount = 100;
    for (int s = 1; s <= 24; ++s) c.in.LeachIndex[s] = 40;
    cases.push_back(c);
  }
  return cases;
}

TEST(SoilNPools, TwentyFourMonthsClose) {
  for (const BalanceCase& c : BalanceCases()) {
    SCOPED_TRACE(c.name);
    const SoilNPoolInputs& in = c.in;
    SoilNPoolResults out;
    CalcBlockSoilNPools(in, out);
    if (c.checkLowers) {
      EXPECT_NEAR(out.AnnualLeached, 3 + 2 * in.InitialMineralN / 6.66, 1e-9);
    }
    double carried = in.InitialMineralN, previousImmediate = 0, yearChange = 0, withdrawnYear = 0;
    for (int s = 1; s <= 24; ++s) {
      EXPECT_EQ(out.StepDeficit[s], 0) << s;
      const double immediate = in.ImmediateInput[s] + in.ImmediateShare[s];
      const double rp = out.StepPoolRelease[s] - in.MineralInputB[s];
      double withdrawn = 0;
      if (in.PastureMode) {
        const double w = in.WithdrawalWeight;
        withdrawn = 0.102 * in.RemovalB[s] * w + (0.35 + 0.15 * (1 - w)) * rp +
                    0.3 * in.FixedRatePoolInput[s] +
                    (previousImmediate > 0 ? 0.05 : 0.25 + 0.1 * (1 - w)) * immediate;
      }
      previousImmediate = immediate;
      const double in_ = out.StepSuppressedAndSpread[s] + out.StepMineralInputA[s] +
                         out.StepImmediateAndGross[s] + out.StepCohortRelease[s] + out.StepMineralised[s] +
                         out.StepPoolRelease[s];
      const double out_ =
          out.StepRemovalA[s] + out.StepRemovalB[s] + out.StepWetLoss[s] + out.StepLeached[s] + withdrawn;
      EXPECT_NEAR(out.StepMineralN[s] - carried, in_ - out_, 1e-8) << "step " << s;
      if (s > 12) {
        yearChange += in_ - out_;
        withdrawnYear += withdrawn;
      }
      carried = out.StepMineralN[s];
    }
    EXPECT_NEAR(out.MineralNChange, yearChange, 1e-8);
    EXPECT_NEAR(out.AnnualLeached, Sum(out.StepLeached, 13, 24), 1e-8);
    EXPECT_NEAR(out.AnnualWithdrawn, withdrawnYear, 1e-8);
    if (c.onlyCohorts) {
      // Store = mineral N + cohort N: what entered less what left is what the store gained.
      double cohortN = 0;
      for (int j = 0; j <= 24; ++j) cohortN += in.AgedCohorts[j][1] + in.PlainCohorts[j][1];
      const double left = out.AgedCohortN[24] + out.PlainCohortN[24];
      const double inputs = Sum(out.StepSuppressedAndSpread) + Sum(out.StepMineralInputA) +
                            Sum(out.StepImmediateAndGross) + Sum(in.DirectReleaseInput) +
                            Sum(out.StepMineralised) + Sum(out.StepPoolRelease);
      const double outputs =
          Sum(out.StepRemovalA) + Sum(out.StepRemovalB) + Sum(out.StepWetLoss) + Sum(out.StepLeached);
      EXPECT_NEAR((out.StepMineralN[24] + left) - (in.InitialMineralN + cohortN), inputs - outputs, 1e-8);
      EXPECT_NEAR(out.PoolsAtStep24[1], left, 1e-8);
    }
  }
}

TEST(SoilNPools, CallerInputsAreLeftAsTheyWere) {
  SoilNPoolInputs in = MoistBlock();
  in.AgedCohorts[0][1] = 40;
  in.AgedCohortRates.fill(0.1);
  in.NPoolInput2[1] = 5;
  in.RatePool2 = 0.2;
  const SoilNPoolInputs copy = in;
  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  EXPECT_EQ(in.AgedCohorts[0][1], copy.AgedCohorts[0][1]);
  EXPECT_EQ(in.NPoolInput2[1], copy.NPoolInput2[1]);
  // A second call on the same results gives the same annual figures: nothing carries over.
  const double leached = out.AnnualLeached;
  CalcBlockSoilNPools(in, out);
  EXPECT_EQ(out.AnnualLeached, leached);
}

}  // namespace
}  // namespace tarvo::farm
