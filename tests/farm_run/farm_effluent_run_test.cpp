// The farm effluent system in a whole run of the representative dairy farm: its effluent block
// receives the farm dairy effluent of the shed and yard, and the effluent tables are rewritten by
// every run.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/effluent_steps.h"
#include "farm/system/farm_effluent.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kN = 1, kLiquidEffluentRow = 13;

struct TDairyRun {
  bool ok = false;
  std::string message;
  int effluentBlock = 0;
  double blockN = 0.0, blockArea = 0.0, appliedN = 0.0;
};

TDairyRun RunDairy(double stocking) {
  TDairyRun r;
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, stocking, 0, 0, 0, 0, 0, 2, 0);
  int pane = 0, block = 0, errorCase = 0;
  r.ok = RunCatchmentFarm(*farm, 1, 1, kFullRun, pane, block, errorCase, r.message);
  for (int b = 1; b <= ModelWorkingArrays.ModelBlockCount; ++b)
    if (ChildOfClass<TBlockV6>(farm.get(), b - 1)->LiquidEffluentBlock) r.effluentBlock = b;
  if (r.effluentBlock > 0) {
    r.blockN = BlockNutrientBudget(1, r.effluentBlock, kN, kLiquidEffluentRow);
    r.blockArea = ModelWorkingArrays.ModelBlockAreas(r.effluentBlock);
  }
  r.appliedN = FarmEffluentOutputs.FarmDairyLiquid(kN);
  return r;
}

TEST(FarmEffluentRun, TheDairyEffluentBlockReceivesTheShedEffluentItsModelApplies) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  const TDairyRun r = RunDairy(2.8);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_GT(r.effluentBlock, 0);
  EXPECT_GT(r.appliedN, 0.0);
  EXPECT_GT(r.blockN, 0.0);
  // The one effluent block takes all the liquid the effluent model sends to land.
  EXPECT_NEAR(r.blockN * r.blockArea, r.appliedN, 1e-6 * r.appliedN);
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(std::isfinite(EffluentBudgetTerms.SolidStoreChange(n)));
  // A second run of the same farm gives the same effluent.
  const TDairyRun again = RunDairy(2.8);
  EXPECT_EQ(again.blockN, r.blockN);
  EXPECT_EQ(again.appliedN, r.appliedN);
}

TEST(FarmEffluentRun, MoreCowsMoreShedEffluentOnTheEffluentBlock) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  const TDairyRun low = RunDairy(2.0), high = RunDairy(3.5);
  ASSERT_TRUE(low.ok) << low.message;
  ASSERT_TRUE(high.ok) << high.message;
  EXPECT_GT(high.blockN, low.blockN);
}

}  // namespace
}  // namespace tarvo::farm
