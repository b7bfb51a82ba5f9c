// The run-time checks as a host meets them: representative catchment farms of every scenario and
// region run to the end with no balance message, and a farm run after another one does not carry
// what the earlier farm left in the farm line.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "farm/checks/nutrient_balance_check.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "farm/science/crop_table.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

struct Outcome {
  int32_t result = 0;
  std::string message;
};

class RunTimeChecksRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 1; c <= kMaxCases; ++c) ClearScenarioResults(c);
    ClearModelResults();
    dir_.CopyBuiltInTables();
  }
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
  const Scenario scenarios[] = {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0},   {3, 0, 0, 0, 0},
                                {4, 0, 0, 0, 0}, {5, 0, 0, 0, 0},   {1, 2.8, 0, 0, 0},
                                {2, 0, 8, 1, 0}, {3, 0, 6, 0.5, 0}, {5, 0, 0, 0, 10}};
  for (const Scenario& s : scenarios)
    for (int32_t region = 1; region <= 15; ++region)
      ExpectClosed(s.code, region, s.cows, s.sheep, s.beef, s.deer);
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

// A dairy farm with a block of every other kind the balance tests: orchard, cut-and-carry and
// crop blocks beside the two pastoral blocks. Every block line and the farm line close.
TEST_F(RunTimeChecksRun, AFarmOfEveryBlockKindCloses) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  const TBlockV6& main = *ChildOfClass<TBlockV6>(farm.get(), 0);
  auto addBlock = [&](const char* name, int type) -> TBlockV6& {
    TBlockV6& block = *farm->AddBlock();
    block.Assign(main);
    block.Name = name;
    block.BlockType = type;
    block.Area = 10;
    block.RelProduct = 0;
    block.LiquidEffluentBlock = false;
    block.BlockEffWPliquid = false;
    block.StockUnitDairy = block.StockUnitDairyRep = block.StockUnitSheep = block.StockUnitBeef = 0;
    farm->TotalFarmArea += block.Area;
    return block;
  };
  TBlockV6& orchard = addBlock("Orchard", 4);
  orchard.HortSystem = 1, orchard.ProductYield = 80000, orchard.FruitAge = 8, orchard.Reject = 10;
  orchard.Understorey = 3, orchard.Prunings = 1;

  TBlockV6& cut = addBlock("Cut and carry", 3);
  TBlockSuppRemovedV6& silage = *cut.AddNewChild<TBlockSuppRemovedV6>();
  silage.Destination = 1;  // fed on the paddocks
  silage.AnimalType = 1;
  TSuppCalcItemV6& weight = *silage.GetSuppCalcItem();
  weight.SuppType = 3, weight.EstimationMethod = 1, weight.Weight = 60, weight.DryWeightBasis = true;

  TBlockV6& crop = addBlock("Wheat", 5);
  crop.HeadlandArea = 5;
  crop.PreCrop = 4;
  crop.FinalMonth = 12;
  crop.AddCropMonths();
  auto month = [&](int m) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&crop, m - 1); };
  constexpr int kWheatAutumn = 8;
  for (int sown : {3, 15}) {
    month(sown).Cropmanagement = CropSown;
    month(sown).CropSeqNumber = kWheatAutumn;
    month(sown + 7).Cropmanagement = CropHarvest;
    month(sown + 7).FinalHarvest = true;
  }

  std::string message;
  ASSERT_TRUE(RunFarmModel(*farm, 1, 1, message)) << message;
  EXPECT_EQ(message, "");
  const int types[] = {1, 1, 4, 3, 5};
  ASSERT_EQ(ModelWorkingArrays.ModelBlockCount, 5);
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(ModelWorkingArrays.ModelBlockTypes(b), types[b - 1]) << b;
}

// Sheep numbers on a dairy farm whose blocks carry only the dairy herd: the run stops at the check
// that every type has somewhere to graze, before any animal model runs.
TEST_F(RunTimeChecksRun, SheepOnNoBlockOfADairyFarmHaveNowhereToGraze) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  farm->SRSheep = 200;
  farm->BlockStockRatios = 0;  // animals allocated block by block
  for (int i = 0; i < ChildCountOfClass<TBlockV6>(farm.get()); ++i) {
    TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), i);
    block.StockTypeDairy = block.StockTypeDairyRep = true;
  }
  std::string message;
  EXPECT_FALSE(RunFarmModel(*farm, 1, 1, message));
  EXPECT_EQ(
      message,
      "Animal numbers for Sheep have been entered ('Stock numbers' data pane) but the option to make the "
      "animal classes distribution the same across all blocks to be the same as the farm distribution "
      "has been unchecked ('Animal excreta distribution' data pane) and no animals of this type have "
      "been allocated to blocks ('Animals on Block' data pane).");
}

}  // namespace
}  // namespace tarvo::farm
