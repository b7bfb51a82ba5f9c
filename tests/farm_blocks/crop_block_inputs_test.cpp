// The crop block's input terms that reach the farm and the budget: recycled-outwash irrigation,
// soil nutrient release and the water of liquid other inputs of the crop months.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_budget.h"
#include "farm/blocks/crop_soil_pass.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/model_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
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

// A crop whose table row holds no soil tests (pasture, 64) and whose months enter none takes the
// default tests of the block's soil group by nutrient: its reporting-year Olsen P, QT K, QT Ca, QT Mg
// and QT Na are the P, K, Ca, Mg and Na tests of the defaults, of the dairy kind when the animals
// before the crops were dairy cows.
TEST_F(CropBlockInputs, ACropWithoutSoilTestsTakesTheDefaultTestsByNutrient) {
  ASSERT_EQ(CropParameter(PastureCrop, 36), 0.0) << "no Olsen P in the crop's row";
  for (int prior : {1, 3}) {
    SCOPED_TRACE(prior == 1 ? "dairy before" : "sheep before");
    TBlockV6 b(nullptr);
    b.BlockType = 5;
    b.PreCrop = 1;
    b.PriorAnimalType = prior;
    b.FinalMonth = 12;
    b.Area = 10.0;
    b.Soilorder = 4;
    b.AddCropMonths();
    Month(b, 1).Cropmanagement = CropSown;
    Month(b, 1).CropSeqNumber = PastureCrop;
    auto s = std::make_unique<CropBlockState>();
    LoadCropBlockMonths(*s, b);
    int32_t order = 0, group = 0;
    GetBlockSoilOrderAndGroup(b, order, group);
    PerNutrient tests;
    DefaultSoilTestValues(prior == 1 ? 1 : 2, 5, group > 0 ? group : 1, tests);
    ASSERT_GT(tests(kNutP), 0.0);
    EXPECT_DOUBLE_EQ(s->AverageOlsenP, tests(kNutP));
    EXPECT_DOUBLE_EQ(s->AverageQTK, tests(kNutK));
    EXPECT_DOUBLE_EQ(s->AverageQTCa, tests(kNutCa));
    EXPECT_DOUBLE_EQ(s->AverageQTMg, tests(kNutMg));
    EXPECT_DOUBLE_EQ(s->AverageQTNa, tests(kNutNa));
  }
}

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
  CalcBlockSoilNutrientRelease(b, expected, s.AverageQTK, 27.0 * s.AverageQTK + s.Terms(1, kNutK),
                               s.AnnualMeanTemperature, s.Site.AnnualRainfall);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_DOUBLE_EQ(s.Terms(9, n), expected[n]) << n;
  for (int n : {kNutP, kNutCa, kNutMg, kNutNa}) {
    EXPECT_GT(s.Terms(9, n), 0.0) << n;
    EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, n, 9), 0.85 * s.Terms(9, n), 1e-12) << n;
  }
  EXPECT_EQ(s.Terms(9, kNutN), 0.0);
  EXPECT_EQ(s.Terms(9, kNutS), 0.0);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9) << n;
}

// Liquid other inputs (dairy-factory water) dressed on the crop months of the reporting year wet
// the soil in their month of year, by rate or, without a source, from their N and K at the
// block's model area; first-year months and a stray block-level fertiliser list do not count.
TEST_F(CropBlockInputs, LiquidOtherInputsOfTheCropMonthsReachTheWaterBalance) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  auto liquid = [](TOtherFertV6& o, int source, int rate, double n, double k) {
    o.othertype = 2;
    o.source = source;
    o.rate = rate;
    o.N = n;
    o.K = k;
  };
  auto build = [&](TBlockV6& b, bool dressed) {
    BuildWheat(b);
    b.Rain = 1200;
    b.FinalMonth = 6;  // calendar month 13 is July
    w.BlockDrainageClass(kBlockNo) = 2;
    w.BlockTopographyClass(kBlockNo) = 1;
    if (!dressed) return;
    liquid(*Month(b, 16).GetFertInput2()->GetOtherFert(), 1, 400000, 0, 0);  // October, 40 mm
    liquid(*Month(b, 19).GetFertInput()->GetOtherFert(), 0, 0, 8.5 * 0.0014 * 10000 * 20,
           8.5 * 0.0015 * 10000 * 40);                                       // January, 30 mm
    liquid(*Month(b, 19).GetFertInput2()->GetOtherFert(), 1, 100000, 0, 0);  // January, 10 mm
    liquid(*Month(b, 4).GetFertInput()->GetOtherFert(), 1, 500000, 0, 0);    // first year
    TMonthFertInputV6& stray = *b.AddNewChild<TMonthFertInputV6>();
    stray.Month = 3;
    liquid(*stray.GetOtherFert(), 1, 500000, 0, 0);
  };
  TBlockV6 dry(nullptr);
  build(dry, false);
  Run(dry);
  const double drainageWithout = w.BlockAnnualDrainage(kBlockNo);

  TBlockV6 b(nullptr);
  build(b, true);
  Run(b);
  const MonthValues water = SumCropBlockOtherFertMonthly(CropState(), b, 8.5);
  const MonthValues& used = CropState().Water.OtherInputWater;
  for (int moy = 1; moy <= 12; ++moy) {
    const double expected = moy == 10 ? 40.0 : moy == 1 ? 40.0 : 0.0;
    EXPECT_NEAR(used[moy], expected, 1e-9) << moy;
    EXPECT_NEAR(water[moy], expected, 1e-9) << moy;
  }
  EXPECT_GT(w.BlockAnnualDrainage(kBlockNo), drainageWithout) << "80 mm more water on the block";
}

}  // namespace
}  // namespace tarvo::farm
