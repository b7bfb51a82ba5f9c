/*
 * Checks the P a block loses in runoff, split into soil, irrigation and source, effluent and
 * applied P, and the monthly irrigation flags. A shared fixture gives nonzero P inputs for a
 * sloping pastoral block, and a test then changes the block or one input and reruns the
 * calculation. Most expectations concern which parts are zero, positive or finite rather than
 * exact amounts.
 */
#include "farm/processes/block_p_runoff.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

class BlockPRunoffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FarmLibraryStartup());
    ClearModelResults();
    block = farm.AddBlock();
    block->BlockType = 1;
    block->Soilorder = 5;
    block->Topsoiltexture = 3;
    // Topography is read from the global arrays by block number, the same 1 that the tests pass to
    // the calculation.
    ModelWorkingArrays.BlockTopographyClass(1) = 2;
    in.RegionClass = 4;
    in.EffluentBlockType = 1;
    in.SoilPTest = 30;
    in.AnnualRainfall = 1200;
    in.AnimalsPresent = true;
    for (int m = 1; m <= 12; ++m) {
      in.WaterValues[m] = m >= 5 && m <= 9 ? 40 : 2;
      in.Sources[1][m] = 2;
      in.Sources[5][m] = 1;
      // Taken by reference so that the inputs themselves are filled. All effluent kinds get P, so
      // a zero loss later comes from the block's flags.
      for (auto& kind : in.EffluentP) kind[m] = 1.5;
      in.AppliedP[0][m] = 0.5;
    }
  }
  TFarmDataV6 farm{nullptr};
  TBlockV6* block = nullptr;
  BlockPRunoffInputs in;
  BlockPRunoffLoss out;
};

TEST_F(BlockPRunoffTest, HouseAndTreeBlocksLoseAFixedSoilP) {
  for (int type : {7, 10}) {
    block->BlockType = type;
    // Effluent is switched on to show that these block types ignore it.
    block->LiquidEffluentBlock = true;
    CalcBlockPRunoffLoss(*block, 1, in, out);
    EXPECT_EQ(out.SoilP, 0.1) << type;
    EXPECT_EQ(out.IrrigationAndSourceP, 0) << type;
    EXPECT_EQ(out.EffluentP[0], 0) << type;
    EXPECT_EQ(out.AppliedP[0], 0) << type;
  }
}

TEST_F(BlockPRunoffTest, EffluentRunoffOnlyForFlaggedKinds) {
  CalcBlockPRunoffLoss(*block, 1, in, out);
  EXPECT_GT(out.SoilP, 0);
  EXPECT_TRUE(std::isfinite(out.SoilP));
  EXPECT_GT(out.IrrigationAndSourceP, 0);
  EXPECT_GT(out.AppliedP[0], 0);
  // Only the first kind of applied P was filled by the fixture.
  EXPECT_EQ(out.AppliedP[1], 0);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(out.EffluentP[k], 0) << k;
    EXPECT_EQ(out.EffluentDrainedP[k], 0) << k;
  }
  // Switches on kind 3 alone; kind 0 has the same P but must stay at zero.
  block->EffImportPig = true;
  block->effapprate = 2;
  block->DrainageMethod = 1;
  block->PropDrained = 100;
  CalcBlockPRunoffLoss(*block, 1, in, out);
  EXPECT_GT(out.EffluentP[3], 0);
  EXPECT_GT(out.EffluentDrainedP[3], 0);
  EXPECT_EQ(out.EffluentP[0], 0);
  EXPECT_GT(out.SoilDrainage, 0);
}

TEST_F(BlockPRunoffTest, NoSoilTestGivesNoInvalidNumber) {
  in.SoilPTest = 0;
  CalcBlockPRunoffLoss(*block, 1, in, out);
  // Rejects both NaN and infinity.
  EXPECT_TRUE(std::isfinite(out.SoilP));
  EXPECT_TRUE(std::isfinite(out.IrrigationAndSourceP));
}

TEST_F(BlockPRunoffTest, CropCalendarIrrigationFollowsTheFinalMonth) {
  block->BlockType = 5;
  block->FinalMonth = 6;
  // Children count from 0, so index 12 is crop month 13. With a final month of June the second
  // year runs from July to June: month 13 falls in July and month 24 in June.
  ChildOfClass<TCropBlockMonthV6>(block, 12)->GetIrrManagement()->SMuse = 1;  // month 13
  ChildOfClass<TCropBlockMonthV6>(block, 23)->GetIrrManagement()->SMuse = 1;  // month 24
  ChildOfClass<TCropBlockMonthV6>(block, 2)->GetIrrManagement()->SMuse = 1;   // first year: not read
  MonthFlags irrigated{};
  MarkIrrigatedMonths(*block, irrigated);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(irrigated[m], m == 7 || m == 6) << m;
  // A pastoral block reads its own months in calendar order.
  block->BlockType = 1;
  // An assessment setting marks the month as irrigated too, even with no SMuse. Index 2 is March.
  ChildOfClass<TBlockMonthV6>(block, 2)->GetIrrManagement()->SMassessment = 2;
  // The flags still hold June and July from the crop block, so this also shows that the call
  // clears them.
  MarkIrrigatedMonths(*block, irrigated);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(irrigated[m], m == 3) << m;
  block->BlockType = 8;
  MarkIrrigatedMonths(*block, irrigated);
  EXPECT_FALSE(irrigated[3]);
}

}  // namespace
}  // namespace tarvo::farm
