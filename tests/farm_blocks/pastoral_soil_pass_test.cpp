#include "farm/blocks/pastoral_soil_pass.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_block.h"
#include "farm/data/model_state.h"
#include "farm/processes/urine_patch.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {
namespace {

TEST(PastoralSoilPass, ConstantsOfThePass) {
  struct Case {
    double production;
    int immob;
    double factor, term, immobilisation;
  } cases[] = {
      {900, 0, 0.1, 3.0, 0.0},  // a low producer keeps the floor of 0.1, not 0.06
      {20000, 0, 20000.0 / 15000, 50, 0.4},
      {20000, 2, 20000.0 / 15000, 50, 0.6},
      {20000, 3, 20000.0 / 15000, 50, 0.0},
      {40000, 0, 40000.0 / 15000, 50, 1.0},
  };
  for (const Case& c : cases) {
    const PastoralSoilPassConstants k = PastoralSoilPassConstantsOf(c.production, 0, c.immob);
    EXPECT_NEAR(k.ProductionFactor, c.factor, 1e-12) << c.production;
    EXPECT_NEAR(k.ProductionTerm, c.term, 1e-12) << c.production;
    EXPECT_NEAR(k.ImmobilisationFactor, c.immobilisation, 1e-12) << c.production << "/" << c.immob;
    EXPECT_DOUBLE_EQ(k.BackgroundFactor, 0.9);
  }
  EXPECT_DOUBLE_EQ(PastoralSoilPassConstantsOf(10000, 0.7, 0).BackgroundFactor, 0.7);
}

TEST(PastoralSoilPass, EffluentAreaSplit) {
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, 50), 0.5);
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, 100), 1.0);
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(false, 50), 1.0);
  // No effluent area named: the block runs unsplit, with its effluent, rather than dividing by 0.
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, 0), 1.0);
  EXPECT_DOUBLE_EQ(PastoralNonEffluentShare(true, -5), 1.0);
}

constexpr int kBlockNo = 2;
constexpr int kDairy = 1;

// A dairy block whose cows leave 20 kg urine N/ha in every month, on a soil that holds 160 mm
// between wilting point and saturation in its top 60 cm and drains in winter; rain always meets the
// evaporative demand, so the water ratio of the patch's uptake is 1.
class PastoralSoilN : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelWorkingArrays = TModelWorkingArrays{};
    PastoralState() = PastoralBlockState{};
    block.BlockType = 1;
    block.NImmobPotential = 1;
    ModelWorkingArrays.ModelClimateIndex = 1;  // zone offset 0: base uptake 90 kg N/ha a month
    PastoralBlockState& s = PastoralState();
    s.Site.SoilOrder = 1;
    s.Water.Sat60 = 280;
    s.Water.FC60 = 210;
    s.Water.WP60 = 120;
    for (int m = 1; m <= 12; ++m) {
      s.Site.Temperature[m] = 8 + 1.2 * std::abs(m - 7);  // 8 deg C in July, 15.2 in January
      s.Site.PET[m] = 60;
      s.Site.Rainfall[m] = 100;
      s.Water.Monthly.TopsoilDrainage[m] = (m >= 5 && m <= 9) ? 80 : 0;
      s.Months.GrowthShare[m] = 1.0 / 12;
      s.Months.GrowthFactor[m] = 0.6;
      ModelWorkingArrays.BlockUrineExcreta(kBlockNo, kDairy, m, kNutN) = 20;
    }
    ModelWorkingArrays.BlockAnnualDrainage(kBlockNo) = 400;
  }
  double PatchN(int row) { return PastoralState().Terms(row, kNutN); }
  TBlockV6 block{nullptr};
};

TEST_F(PastoralSoilN, PatchPastureTakesTheBaseUptakeAtTheMonthsGrowthFactor) {
  // The last reference run starts in December; from its second step (January) on the pasture
  // draws 90 kg N/ha a month times the month's growth factor. Spreading one month's uptake over
  // the year by the growth share (1/12) would leave the patch nearly all its nitrate to leach.
  CalcPastoralBlockSoilN(block, kBlockNo);
  EXPECT_NEAR(RunResultTables.UrineUptakeSteps(1), 90 * 0.6 / 2, 1e-9);
  EXPECT_NEAR(RunResultTables.UrineUptakeSteps(2), 90 * 0.6, 1e-9);
  const double slowGrowth = PatchN(49);
  for (int m = 1; m <= 12; ++m) PastoralState().Months.GrowthFactor[m] = 1.0;
  CalcPastoralBlockSoilN(block, kBlockNo);
  EXPECT_NEAR(RunResultTables.UrineUptakeSteps(2), 90.0, 1e-9);
  EXPECT_LT(PatchN(49), slowGrowth);
}

TEST_F(PastoralSoilN, DrainageClassSetsThePatchDenitrification) {
  struct Case {
    const char* name;
    int soilOrder, drainageClass;
    double rateFactor, denitrified;  // fraction of the urine N
  } cases[] = {
      {"well drained", 1, 1, 0.04, 0.04},
      {"very poorly drained", 1, 5, 0.2, 0.2},
      {"imperfect on a class-4 soil: capped", 6, 3, 0.48, 0.35},
      {"very poor on a class-5 soil: capped", 9, 5, 1.0, 0.35},
  };
  for (const Case& c : cases) {
    PastoralState().Site.SoilOrder = c.soilOrder;
    ModelWorkingArrays.BlockDrainageClass(kBlockNo) = c.drainageClass;
    double rate = 0;
    ASSERT_NEAR(GetSoilClassRateFactor(c.soilOrder, 0, rate, c.drainageClass), c.rateFactor, 1e-12) << c.name;
    CalcPastoralBlockSoilN(block, kBlockNo);
    EXPECT_NEAR(PatchN(48), 12 * 20 * c.denitrified, 1e-9) << c.name;
  }
}

TEST_F(PastoralSoilN, PatchImmobilisationFollowsTheMonthsTemperatureResponse) {
  // The block's patches are the library's patches run with the block's values: the drainage class
  // as the denitrification fraction, the temperature response of each month as its immobilisation
  // factor and the growth factors as the uptake shares.
  ModelWorkingArrays.BlockDrainageClass(kBlockNo) = 2;
  CalcPastoralBlockSoilN(block, kBlockNo);
  const PastoralBlockState& s = PastoralState();
  UrinePatchNInputs in;
  in.UrineParameters = block.GetUrineParameters();
  in.ClimateIndex = 1;
  in.BlockType = 1;
  in.NImmobPotential = 1;
  in.MonthTemperature = s.Site.Temperature;
  in.WaterContentUpper = 280;
  in.WaterContentLower = 120;
  in.WaterContentMid = 210;
  in.LowerBreakpointDriver = 400;
  in.DenitrificationFraction = 0.08;
  for (int m = 1; m <= 12; ++m) {
    in.SixMonthSeries[m] = in.MonthDrainage[m] = s.Water.Monthly.TopsoilDrainage[m];
    in.MonthImmobilisationFactor[m] = TemperatureGrowthResponse(s.Site.Temperature[m]);
    in.MonthUptakeShare[m] = 0.6;
    in.MonthWaterDemand[m] = 60;
    in.MonthWaterSupply[m] = 100;
  }
  double leached = 0, denitrified = 0;
  for (int m = 1; m <= 12; ++m) {
    in.StartMonth = m;
    in.UrineNLoad = 20;
    UrinePatchNResults r;
    CalcMonthlySoilNTransformation(in, r);
    leached += r.Leached;
    denitrified += r.Denitrified;
  }
  EXPECT_GT(leached, 0);
  EXPECT_NEAR(PatchN(49), leached, 1e-9);
  EXPECT_NEAR(PatchN(48), denitrified, 1e-9);
}

TEST_F(PastoralSoilN, FertiliserTimedInhibitorHoldsBackTheSoilsLeachingInItsMonth) {
  // The block's month table of the inhibitor timed with its fertiliser (a share of the leaching
  // avoided) is the pool model's loss reduction of that month, in percent.
  PastoralBlockState& s = PastoralState();
  ModelWorkingArrays.BlockPastureGrown(kBlockNo) = 12000;
  for (int m = 1; m <= 12; ++m) {
    s.Water.Monthly.MeanTopsoilStore[m] = 190;
    s.Months.FertNForms[1][m] = 15;
    ModelWorkingArrays.BlockMonthlyPastureN(kBlockNo, m) = 3.5;
  }
  constexpr int kRun = 1, kLeachedTable = 9, kJuly = 7;
  auto leached = [&](int k) {
    return ReportStringTables.BlockSoilMonthTables(kRun, kLeachedTable, kBlockNo, k);
  };
  CalcPastoralBlockSoilMonths(block, kRun, kBlockNo);
  const double annual = s.SoilPassNLeaching;
  SoilNSteps plain{};
  for (int k = 1; k <= SoilNStepCount; ++k) plain[k] = leached(k);
  ASSERT_GT(plain[kJuly], 0.0);

  s.DCD.MonthEfficacy(kBlockNo, kJuly) = 0.4;
  CalcPastoralBlockSoilMonths(block, kRun, kBlockNo);
  for (int k = 1; k < kJuly; ++k) EXPECT_EQ(leached(k), plain[k]) << "step " << k;
  // 40 % of the month's leaching is held back; the annual check then takes the same small amount
  // from every step of either run.
  EXPECT_LT(leached(kJuly), 0.7 * plain[kJuly]);
  EXPECT_GT(leached(kJuly), 0.5 * plain[kJuly]);
  EXPECT_LT(leached(12 + kJuly), plain[12 + kJuly]);
  EXPECT_LT(s.SoilPassNLeaching, annual);
  EXPECT_EQ(s.Terms(27, kNutN), s.SoilPassNLeaching);

  // What it held back is the block's DCD leaching reduction: that of the reported July alone, as
  // the year's leaching it is set against (40 % of the July's leaching before the inhibitor, not
  // the warm-up July's as well); the urine patches, with no inhibitor of their own, add nothing to
  // it and do not clear it.
  const double held = ModelWorkingArrays.BlockDCDLeachingReduction(kBlockNo);
  EXPECT_NEAR(held, leached(12 + kJuly) * 0.4 / 0.6, 1e-9);
  CalcPastoralBlockSoilN(block, kBlockNo);
  EXPECT_GT(PatchN(49), 0.0);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockDCDLeachingReduction(kBlockNo), held);
}

TEST_F(PastoralSoilN, EachPatchRunKeepsItsNineResultsInTheBlocksRowOfItsTypeAndMonth) {
  constexpr int kSheep = 3;
  auto row = [](int type, int month, int value) {
    return RunResultTables.BlockMonthlySoilTerms(kBlockNo, type, month, value);
  };
  RunResultTables.BlockMonthlySoilTerms(kBlockNo, kSheep, 3, 5) = 7.0;  // an earlier block's row
  CalcPastoralBlockSoilN(block, kBlockNo);
  const PastoralBlockState& s = PastoralState();
  double volatilised = 0, denitrified = 0, leached = 0;
  for (int m = 1; m <= 12; ++m) {
    volatilised += row(kDairy, m, 1);
    denitrified += row(kDairy, m, 2);
    leached += row(kDairy, m, 3);
    EXPECT_EQ(row(kDairy, m, 3), s.UrinePatchLeaching(kDairy, m)) << m;
    EXPECT_GT(row(kDairy, m, 4), 0.0) << m;  // immobilised at deposition (patch)
    EXPECT_GT(row(kDairy, m, 6), 0.0) << m;  // taken up (patch)
    for (int k = 7; k <= 9; ++k) EXPECT_EQ(row(kDairy, m, k), 0.0) << m << "/" << k;  // no inhibitor
  }
  EXPECT_NEAR(volatilised, PatchN(47), 1e-9);
  EXPECT_NEAR(denitrified, PatchN(48), 1e-9);
  EXPECT_NEAR(leached, PatchN(49), 1e-9);
  EXPECT_EQ(row(kSheep, 3, 5), 0.0);
}

TEST_F(PastoralSoilN, ASoilWithoutRoomForWaterKeepsNoPatchLossesOfTheBlockBefore) {
  CalcPastoralBlockSoilN(block, kBlockNo);
  PastoralBlockState& s = PastoralState();
  ASSERT_GT(s.Terms(49, kNutCa), 0.0);
  s.Water.Sat60 = s.Water.WP60;  // the next block: no patches at all
  CalcPastoralBlockSoilN(block, kBlockNo);
  for (int row : {47, 48, 49}) EXPECT_EQ(PatchN(row), 0.0) << row;
  EXPECT_EQ(s.Terms(49, kNutK), 0.0);
  EXPECT_EQ(s.Terms(49, kNutCa), 0.0);
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(RunResultTables.BlockMonthlySoilTerms(kBlockNo, kDairy, m, 3), 0.0) << m;
}

TEST(PastoralRerun, GrazingFactorOfTheShareLeft) {
  EXPECT_DOUBLE_EQ(RerunGrazingFactor(0.2), 0.2);
  EXPECT_DOUBLE_EQ(RerunGrazingFactor(0.0), 0.2);
  EXPECT_NEAR(RerunGrazingFactor(0.5), 0.35, 1e-12);
}

}  // namespace
}  // namespace tarvo::farm
