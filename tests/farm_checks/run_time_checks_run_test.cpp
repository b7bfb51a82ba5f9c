// The run-time checks as a host meets them: representative catchment farms of every scenario and
// region run to the end with no balance message, and a farm run after another one does not carry
// what the earlier farm left in the farm line.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "farm/checks/nutrient_balance_check.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

struct Outcome {
  int32_t result = 0;
  std::string message;
};

class RunTimeChecksRun : public ::testing::Test {
 protected:
  void SetUp() override { dir_.CopyBuiltInTables(); }
  static Outcome Call(int32_t scenario, int32_t region, double cows, double sheep, double beef, double deer) {
    Outcome o;
    double n = 0, p = 0;
    uint8_t message[256] = {};
    o.result = CallTarvoFrv(scenario, region, 1, 1, 1200, 1, cows, sheep, beef, deer, 50, 0.5, 2, 0, &n, &p,
                            message);
    o.message.assign(reinterpret_cast<const char*>(message + 1), message[0]);
    return o;
  }
  static void ExpectClosed(int32_t scenario, int32_t region, double cows, double sheep, double beef,
                           double deer) {
    const Outcome o = Call(scenario, region, cows, sheep, beef, deer);
    EXPECT_EQ(o.result, -1) << "scenario " << scenario << " region " << region << ": " << o.message;
    EXPECT_EQ(o.message, "") << "scenario " << scenario << " region " << region;
    // The balance of every slot the run wrote, checked again here so that a failure names it.
    std::string balance;
    EXPECT_TRUE(CheckNutrientBalance(1, ModelWorkingArrays.ModelBlockCount, balance))
        << "scenario " << scenario << " region " << region << ": " << balance;
  }
  testing::ScopedWorkDir dir_;
};

TEST_F(RunTimeChecksRun, RepresentativeFarmsOfEveryScenarioAndRegionClose) {
  struct Scenario {
    int32_t code;
    double cows, sheep, beef, deer;
  };
  // No stock numbers: the scenario's own regional stocking; then farms stocked by the caller.
  const Scenario scenarios[] = {{1, 0, 0, 0, 0},   {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0},
                                {4, 0, 0, 0, 0},   {5, 0, 0, 0, 0}, {1, 2.8, 0, 0, 0},
                                {2, 0, 8, 1, 0},   {3, 0, 6, 0.5, 0}, {5, 0, 0, 0, 10}};
  for (const Scenario& s : scenarios)
    for (int32_t region = 1; region <= 15; ++region) ExpectClosed(s.code, region, s.cows, s.sheep, s.beef, s.deer);
}

// A farm with a house sends its sewage off the farm through the farm line's export row. Neither the
// same farm run again nor a farm without a house may find that export still there.
TEST_F(RunTimeChecksRun, AHouseFarmLeavesNoSewageExportToTheNextRun) {
  ExpectClosed(2, 4, 0, 0, 0, 0);
  const double withoutHouse = BlockNutrientBudget(1, 0, 1, 50);
  auto houseFarm = std::make_unique<TFarmDataV6>(nullptr);
  houseFarm->SetDefaults();
  BuildCatchmentFarm(*houseFarm, 2, 4, 1, 1, 1200, 1, 0, 0, 0, 0, 0, 1, 2, 0);
  houseFarm->TotalFarmArea += 1;
  TBlockV6& house = *houseFarm->AddBlock();
  house.Name = "House";
  house.BlockType = 10;
  house.Area = 1;
  house.People = 4;
  house.SewageDisposal = 2;  // reticulated: the sewage leaves the farm
  house.Rain = 1200;
  house.Coast = 25;
  double exported = 0.0;
  for (int run = 1; run <= 2; ++run) {
    int pane = 0, errorBlock = 0, errorCase = 0;
    std::string message;
    ASSERT_TRUE(RunCatchmentFarm(*houseFarm, 1, 1, 1, pane, errorBlock, errorCase, message)) << message;
    EXPECT_EQ(message, "") << "run " << run;
    const double row = BlockNutrientBudget(1, 0, 1, 50);
    EXPECT_GT(row, withoutHouse) << "run " << run;
    if (run == 2) {
      EXPECT_DOUBLE_EQ(row, exported) << "the second run counts the sewage once";
    }
    exported = row;
  }
  ExpectClosed(2, 4, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(1, 0, 1, 50), withoutHouse);
}

}  // namespace
}  // namespace tarvo::farm
