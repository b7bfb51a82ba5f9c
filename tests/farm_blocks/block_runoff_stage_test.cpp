/*
 * Checks how a block's runoff and drainage become nutrient terms, and how drains, a riparian strip
 * and an artificial wetland then change or report them. Inputs sit in three places that must
 * agree: the block, the work state and the global arrays at the block's slot. In the work state's
 * terms, row 27 is leaching, 28 runoff, 49 extra terms and 55 what the drains carry. Tests of a
 * single step write by hand the rows and drained water that the step before it would leave.
 */
#include "farm/blocks/block_runoff_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "farm/data/UdataBlock.h"
#include "farm/data/model_state.h"
#include "farm/run/scenario_results.h"
#include "farm/processes/soil_water_balance.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 2;
constexpr int kSlot = 4;

class BlockRunoffStage : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearScenarioResults(kCase);
    ClearModelResults();
    // The wetland cap test expects an exact farm total, which an amount left by another test could
    // change, so the totals start from zero.
    ModelWorkingArrays.FarmArtificialWetlandTotals.Fill(0.0);
    block_ = std::make_unique<TBlockV6>(nullptr);
    block_->BlockType = 1;
    block_->Area = 10;
    block_->Soilorder = 4;
    block_->Olsenp = 30;
    ModelWorkingArrays.ModelBlockAreas(kSlot) = 10;
    ModelWorkingArrays.BlockTopographyClass(kSlot) = 2;
    ModelWorkingArrays.BlockAnnualRunoff(kSlot) = 80;
    ModelWorkingArrays.BlockAnnualDrainage(kSlot) = 300;
    s_.Site.AnnualRainfall = 1200;
  }
  std::unique_ptr<TBlockV6> block_;
  BlockWorkState s_;
};

// The seventeen values by role, and the five components taken from them.
TEST_F(BlockRunoffStage, PLossComponentsTakeTheirValues) {
  // Each field gets the number of the position it must land in, so v[k] == k exposes any swapped
  // pair. Positions 1..8 are the drainage side and 9..17 the runoff side.
  BlockPRunoffLoss r;
  r.EffluentDrainedP = {1, 2, 3, 4, 5};
  r.AppliedDrainedP = {6, 7};
  r.SoilDrainage = 8;
  r.EffluentP = {9, 10, 11, 12, 13};
  r.AppliedP = {14, 15};
  r.IrrigationAndSourceP = 16;
  r.SoilP = 17;
  const PLossValues v = PLossValuesOf(r);
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(v[k], k);
  // Each value must enter exactly one component: 17 + 16 + 84 + 8 + 28 = 153, the sum of 1..17.
  const auto c = PLossComponentsOf(v);
  EXPECT_EQ(c[1], 17);
  EXPECT_EQ(c[2], 16);
  EXPECT_EQ(c[3], 9 + 10 + 11 + 12 + 13 + 14 + 15);
  EXPECT_EQ(c[4], 8);
  EXPECT_EQ(c[5], 1 + 2 + 3 + 4 + 5 + 6 + 7);
}

TEST_F(BlockRunoffStage, RunoffPIsTheRunoffComponentsAndDrainedPTheDrainage) {
  block_->DrainageMethod = 1;
  block_->PropDrained = 50;
  CalcBlockRunoff(s_, *block_, kSlot, 5, 0);
  const auto& w = ModelWorkingArrays;
  EXPECT_GT(s_.Terms(28, kNutP), 0.0);
  EXPECT_DOUBLE_EQ(s_.Terms(28, kNutP), w.BlockPLossComponents(kSlot, 1) + w.BlockPLossComponents(kSlot, 2) +
                                            w.BlockPLossComponents(kSlot, 3));
  EXPECT_DOUBLE_EQ(s_.Terms(55, kNutP), w.BlockPLossComponents(kSlot, 4) + w.BlockPLossComponents(kSlot, 5));
  EXPECT_GT(s_.Terms(28, kNutN), 0.0);  // soil carried in runoff
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(std::isfinite(s_.Terms(28, n)));
}

TEST_F(BlockRunoffStage, DrainsTakeTheirShareOfLeachingExtraTermsAndDrainage) {
  block_->DrainageMethod = 1;
  block_->PropDrained = 50;  // 0.5 x 0.8 of the drainage goes to the drains
  for (int n = 1; n <= 8; ++n) s_.Terms(27, n) = 10;
  s_.Terms(49, kNutN) = 5;
  s_.Terms(49, kNutK) = 2;
  s_.Terms(49, kNutP) = 7;  // not an extra term of P: stays
  // The share is 0.4. Row 27 goes from 10 to 6 and sends 4 to row 55; N adds 0.4 x 5 = 2 from row
  // 49 and K adds 0.4 x 2 = 0.8. Drainage of 300 splits into 120 drained and 180 left. Rows and
  // drainage are changed in place, so the second call below starts from the reduced values.
  ApplyBlockDrainage(s_, *block_, kSlot);
  for (int n = 1; n <= 8; ++n) EXPECT_NEAR(s_.Terms(27, n), 6.0, 1e-12) << n;
  EXPECT_NEAR(s_.Terms(55, kNutN), 4.0 + 2.0, 1e-12);
  EXPECT_NEAR(s_.Terms(55, kNutK), 4.0 + 0.8, 1e-12);
  EXPECT_NEAR(s_.Terms(55, kNutP), 4.0, 1e-12);
  EXPECT_NEAR(s_.Terms(49, kNutN), 3.0, 1e-12);
  EXPECT_EQ(s_.Terms(49, kNutP), 7.0);
  EXPECT_NEAR(s_.Water.DrainedWater, 120.0, 1e-12);
  EXPECT_NEAR(ModelWorkingArrays.BlockAnnualDrainage(kSlot), 180.0, 1e-12);

  block_->DrainageMethod = 0;  // no drains: everything stays
  ApplyBlockDrainage(s_, *block_, kSlot);
  EXPECT_NEAR(s_.Terms(27, kNutN), 6.0, 1e-12);
  // The 120 from the first call must be overwritten, or a block without drains would still show
  // drained water.
  EXPECT_EQ(s_.Water.DrainedWater, 0.0);
}

TEST_F(BlockRunoffStage, NoStripOrNoRunoffKeepsThePRunoff) {
  s_.Terms(28, kNutP) = 1.2;
  CalcBlockRiparian(s_, *block_, kSlot);  // no strip
  EXPECT_EQ(s_.Terms(28, kNutP), 1.2);
  // The strip is now flagged, so zero annual runoff alone has to keep the P unchanged.
  ModelWorkingArrays.BlockInputFlags.PastoralRiparianData(kSlot) = true;
  ModelWorkingArrays.BlockAnnualRunoff(kSlot) = 0;
  CalcBlockRiparian(s_, *block_, kSlot);
  EXPECT_EQ(s_.Terms(28, kNutP), 1.2);
  EXPECT_EQ(s_.Riparian.PRemoved, 0.0);
}

TEST_F(BlockRunoffStage, StripOnABlockOfNoAreaRemovesNothingPerHa) {
  ModelWorkingArrays.BlockInputFlags.PastoralRiparianData(kSlot) = true;
  // The area is held both in the array and in the block; both are zeroed so that neither can serve
  // as a usable divisor.
  ModelWorkingArrays.ModelBlockAreas(kSlot) = 0;
  block_->Area = 0;
  block_->ripStripAge = 5;
  block_->ripPathLength = 10;
  // Annual runoff is still 80 from SetUp and each day has some too, so this is not the no-runoff
  // case of the test above.
  for (int d = 1; d <= WaterBalanceDays; ++d) DailyBlockRunoff(d, kSlot) = 0.5;
  s_.Terms(28, kNutP) = 1.2;
  CalcBlockRiparian(s_, *block_, kSlot);
  // A division by the zero area would show up here as an infinite or NaN value.
  EXPECT_TRUE(std::isfinite(s_.Terms(28, kNutP)));
  EXPECT_GE(s_.Terms(28, kNutP), 0.0);
  EXPECT_TRUE(std::isfinite(s_.Riparian.PRemoved));
}

TEST_F(BlockRunoffStage, WetlandRowsAndTotalsWithoutDrainedN) {
  block_->DrCondition = 1;
  block_->DrainageMethod = 1;
  block_->PropDrained = 50;
  ReportStringTables.BlockComments(kCase, kSlot) = "Earlier advice.";
  ReportBlockWetland(s_, *block_, kCase, kSlot);
  const auto& t = ReportStringTables;
  EXPECT_EQ(t.BlockOtherValueCount(kCase, kSlot), 2);
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, kSlot, 1), "Artificial wetland: Efficiency (%)");
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, kSlot, 1), "0");
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, kSlot, 2), "Artificial wetland: N removed (kg N/ha/yr)");
  // The wetland's sentence joins the block's comment; what the block was told before stays.
  EXPECT_EQ(t.BlockComments(kCase, kSlot).rfind("Earlier advice.\r\n\r\nNutrient budget does not include", 0),
            0u)
      << t.BlockComments(kCase, kSlot);
  // With the wetland switched off, the call must leave the two rows already there and add none.
  block_->DrCondition = 0;
  ReportBlockWetland(s_, *block_, kCase, kSlot);
  EXPECT_EQ(t.BlockOtherValueCount(kCase, kSlot), 2);
}

TEST_F(BlockRunoffStage, WetlandEfficiencyStopsAtNinetyPercent) {
  block_->DrCondition = 1;
  // An area this large against a 10 ha block drives the efficiency up to its limit.
  block_->DrEffectiveArea = 100000;
  block_->DrainageMethod = 1;
  block_->PropDrained = 100;
  for (int d = 1; d <= WaterBalanceDays; ++d) DailyBlockDrainage(d, kSlot) = 1.0;
  for (int m = 1; m <= 12; ++m) ModelWorkingArrays.BlockMonthlyTemperature(kSlot, m) = 15;
  s_.Terms(55, kNutN) = 40;
  s_.Water.DrainedWater = 292;
  ReportBlockWetland(s_, *block_, kCase, kSlot);
  const double e = std::stod(ReportStringTables.BlockOtherValueTexts(kCase, kSlot, 1));
  const double r = std::stod(ReportStringTables.BlockOtherValueTexts(kCase, kSlot, 2));
  EXPECT_LE(e, 90.0);
  // 90 % of 40 is 36; the extra 0.5 leaves room for rounding in the reported text.
  EXPECT_LE(r, 0.9 * 40 + 0.5);
  // 40 kg/ha x 10 ha: this total is the N drained from the block, not the N removed, which could
  // be 360 at most.
  EXPECT_NEAR(ModelWorkingArrays.FarmArtificialWetlandTotals(2), 400.0, 1e-9);
}

// The wetland's efficiency is a share of the block's drained N, whatever the block's size.
TEST_F(BlockRunoffStage, WetlandEfficiencyDoesNotDependOnTheBlockArea) {
  block_->DrCondition = 1;
  // A small wetland keeps the efficiency between 0 and the 90 % limit. At either end the two runs
  // would agree whatever the area did, which is why both bounds are checked before the comparison.
  block_->DrEffectiveArea = 1;
  block_->DrainageMethod = 1;
  block_->PropDrained = 100;
  for (int d = 1; d <= WaterBalanceDays; ++d) DailyBlockDrainage(d, kSlot) = 1.0;
  for (int m = 1; m <= 12; ++m) ModelWorkingArrays.BlockMonthlyTemperature(kSlot, m) = 15;
  s_.Terms(55, kNutN) = 20;
  s_.Water.DrainedWater = 0.8 * 365;
  double efficiency[2] = {};
  for (int k = 0; k < 2; ++k) {
    // Clearing between passes makes row 1 hold this pass's text and not the previous one's.
    ClearScenarioResults(kCase);
    block_->Area = k == 0 ? 10 : 40;
    ReportBlockWetland(s_, *block_, kCase, kSlot);
    efficiency[k] = std::stod(ReportStringTables.BlockOtherValueTexts(kCase, kSlot, 1));
  }
  EXPECT_GT(efficiency[0], 0.0);
  EXPECT_LT(efficiency[0], 90.0);
  EXPECT_EQ(efficiency[0], efficiency[1]);
}

}  // namespace
}  // namespace tarvo::farm
