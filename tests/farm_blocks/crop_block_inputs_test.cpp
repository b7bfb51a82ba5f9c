// The crop block's input terms that reach the farm and the budget: recycled-outwash irrigation,
// soil nutrient release and the water of liquid other inputs of the crop months.
#include <gtest/gtest.h>

#include <cmath>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_budget.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_soil_inputs.h"

namespace tarvo::farm {
namespace {

constexpr int kRegion = 5, kTown = 0, kRun = 2, kBlockNo = 3;
constexpr int kWheatAutumn = 8;
constexpr int kRecycledOutwash = 5;

class CropBlockInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelWorkingArrays = TModelWorkingArrays{};
    ClearScenarioResults(kRun);
  }
  static TCropBlockMonthV6& Month(TBlockV6& b, int m) { return *ChildOfClass<TCropBlockMonthV6>(&b, m - 1); }
  // A 10 ha wheat block with 15% headlands and other land, so that its model area is 8.5 ha.
  static void BuildWheat(TBlockV6& b) {
    b.BlockType = 5;
    b.PreCrop = 4;
    b.FinalMonth = 12;
    b.Area = 10.0;
    b.HeadlandArea = 10;
    b.OtherArea = 5;
    b.AddCropMonths();
    Month(b, 15).Cropmanagement = CropSown;
    Month(b, 15).CropSeqNumber = kWheatAutumn;
    Month(b, 22).Cropmanagement = CropHarvest;
    Month(b, 22).FinalHarvest = true;
    ModelWorkingArrays.ModelBlockAreas(kBlockNo) = b.Area * 0.85;
  }
  static void IrrigateEveryMonth(TBlockV6& b) {
    b.IrrAppMethod = 1;
    b.IrrHasMon = true;
    for (int m = 1; m <= 24; ++m) {
      TIrrManagementMonV6& irr = *Month(b, m).GetIrrManagement();
      irr.Inputmethod = 3;
      irr.ApplicationDepth = 60;
    }
  }
  static void Run(TBlockV6& b) {
    TReportSettingsV6 settings(nullptr);
    TGHGEmissionFactorsV6 factors(nullptr);
    CalcCropBlock(b, kRun, kBlockNo, kRegion, kTown, 0, settings, factors, false);
  }
};

// Recycled outwash put on a crop adds the block's own share to the farm total, whatever the farm's
// size, in the pre-pass as in the final pass.
TEST_F(CropBlockInputs, RecycledOutwashIrrigationCountsTheBlocksArea) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (bool prepass : {true, false}) {
    SCOPED_TRACE(prepass ? "pre-pass" : "final pass");
    ClearScenarioResults(kRun);
    w.RecycledOutwashTotals.Fill(0.0);
    w.ModelTotalFarmArea = 250.0;
    TBlockV6 b(nullptr);
    BuildWheat(b);
    IrrigateEveryMonth(b);
    b.irrsource = kRecycledOutwash;
    const double modelArea = w.ModelBlockAreas(kBlockNo);
    if (prepass) {
      TGHGEmissionFactorsV6 factors(nullptr);
      PrepassCropBlock(b, kBlockNo, kRegion, kTown, factors, false);
    } else {
      Run(b);
    }
    const double perHa = CropState().Terms(8, kNutN);
    ASSERT_GT(perHa, 0.0) << "the block is irrigated";
    for (int n = 1; n <= kNutrients; ++n)
      EXPECT_NEAR(w.RecycledOutwashTotals(n), modelArea * CropState().Terms(8, n), 1e-9) << n;
  }
}

// The soil of a crop block releases nutrients (row 9) by the crops' own K tests of the reporting
// year, with the K fertiliser of the year; the budget line carries the release of the cropped area.
TEST_F(CropBlockInputs, SoilReleaseOfTheCroppedArea) {
  TBlockV6 b(nullptr);
  BuildWheat(b);
  b.Soilorder = 4;
  b.QtK = 2;  // the block's own test is not the crops'
  for (int m = 13; m <= 24; ++m) Month(b, m).QTK = 9;
  Month(b, 15).GetFertInput()->GetFertForm()->K = 60;
  Run(b);
  const CropBlockState& s = CropState();
  ASSERT_GT(s.AverageQTK, 2.0);
  ASSERT_GT(s.Terms(1, kNutK), 0.0);
  NutrientValues expected{};
  CalcBlockSoilNutrientRelease(b, expected, s.AverageQTK, 27.0 * s.AverageQTK + s.Terms(1, kNutK), s.AnnualMeanTemperature,
                               s.Site.AnnualRainfall);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_DOUBLE_EQ(s.Terms(9, n), expected[n]) << n;
  for (int n : {kNutP, kNutCa, kNutMg, kNutNa}) {
    EXPECT_GT(s.Terms(9, n), 0.0) << n;
    EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, n, 9), 0.85 * s.Terms(9, n), 1e-12) << n;
  }
  EXPECT_EQ(s.Terms(9, kNutN), 0.0);
  EXPECT_EQ(s.Terms(9, kNutS), 0.0);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9) << n;
}

}  // namespace
}  // namespace tarvo::farm
