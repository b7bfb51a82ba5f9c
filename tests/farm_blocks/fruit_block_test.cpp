// The fruit-crop block model: its crop terms worked by hand, the closure of its budget line, its
// comments, and orchards and vineyards run inside whole farms as the entry point runs them.
#include "tests/farm_blocks/catchment_farm_fixture.h"
#include "farm/blocks/fruit_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/fruit_budget.h"
#include "farm/blocks/fruit_soil_pass.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/processes/soil_n_pools.h"
#include "farm/processes/urine_patch.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;

// ---------------------------------------------------------------------------------------------
// Crop terms and the small stages, on a block of its own.

struct CropCase {
  const char* what;
  int system, age, reject;
  double yield, area;
  double fruitDM, ageRatio, frameworkDM, pruningsDM;
};

TEST(FruitBlockCropTerms, FollowTheCropTableByAgeYieldAndReject) {
  const CropCase cases[] = {
      {"kiwifruit, 80000 trays on 10 ha", 1, 6, 0, 80000, 10, 80000 * 3.6 * 0.169 / 10, 1, 0.1 * 15000 / 5,
       8274},
      {"apples in their second year", 2, 2, 0, 0, 5, 0, 0.2, 3000, 972},
      {"grapes at full size frame a tenth", 3, 6, 0, 50, 5, 50 * 1000 * 0.187 / 5, 1, 0.1 * 10000 / 6, 6450},
      {"all rejected: no fruit", 1, 6, 100, 80000, 10, 0, 1, 300, 8274},
      {"20 % rejected", 5, 10, 20, 100, 4, 100 * 1000 * 0.123 * 100 / 80 / 4, 1, 100, 6825},
      {"a block without area grows no fruit", 1, 6, 0, 80000, 0, 0, 1, 300, 8274},
  };
  for (const CropCase& c : cases) {
    TBlockV6 block(nullptr);
    block.HortSystem = c.system, block.FruitAge = c.age, block.Reject = c.reject;
    block.ProductYield = c.yield, block.Area = c.area;
    CalcFruitCropTerms(block);
    const FruitBlockState& s = FruitState();
    EXPECT_NEAR(s.FruitDM, c.fruitDM, 1e-9) << c.what;
    EXPECT_NEAR(s.AgeRatio, c.ageRatio, 1e-12) << c.what;
    EXPECT_NEAR(s.FrameworkGrowthDM, c.frameworkDM, 1e-9) << c.what;
    EXPECT_NEAR(s.PruningsDM, c.pruningsDM, 1e-9) << c.what;
  }
}

TEST(FruitBlockCropTerms, CanopyCoverAndUnderstoreyShare) {
  EXPECT_DOUBLE_EQ(CanopyCoverFraction(1, 1), 1.0 / 3);
  EXPECT_DOUBLE_EQ(CanopyCoverFraction(2, 2), 0.4);
  EXPECT_DOUBLE_EQ(CanopyCoverFraction(4, 7), 0.5);
  EXPECT_DOUBLE_EQ(CanopyCoverFraction(5, 12), 1.0);
  EXPECT_DOUBLE_EQ(CanopyCoverFraction(9, 1), 1.0) << "another system is fully covered";
  EXPECT_DOUBLE_EQ(UnderstoreyShare(kFullPasture, 1.0), 0.75);
  EXPECT_DOUBLE_EQ(UnderstoreyShare(kHerbicideStrip, 0.8), 0.3);
  EXPECT_DOUBLE_EQ(UnderstoreyShare(kHerbicideStrip, 0.4), 0.0) << "never negative";
  EXPECT_DOUBLE_EQ(UnderstoreyShare(kNoPasture, 1.0), 0.0);
}

TEST(FruitBlockCropTerms, RemovalsSpraysAndEstablishment) {
  TBlockV6 block(nullptr);
  block.HortSystem = 1, block.FruitAge = 1, block.Area = 10, block.ProductYield = 80000;
  block.Prunings = kPruningsMulched, block.Cult_Est = true;
  block.HortSpray1 = 2, block.HortSpray2 = 1, block.HortSpray3 = 1;
  FruitBlockState& s = FruitState();
  s.Terms.Fill(0.0);
  CalcFruitCropTerms(block);
  CalcFruitRemoval(block);
  CalcFruitPrunings(block);
  CalcFruitEstablishmentN(block);
  CalcFruitBlockFoliarSprays(block);
  EXPECT_NEAR(s.Terms(26, kNutN), s.FruitDM * 0.934 / 100, 1e-9);
  EXPECT_DOUBLE_EQ(s.Terms(26, kNutH), 0.51) << "any fruit removes at least 0.51 kg/ha, H too";
  for (int n = 1; n <= kNutrients; ++n) EXPECT_DOUBLE_EQ(s.Terms(29, n), 0.0) << "mulched prunings stay";
  EXPECT_NEAR(s.MulchedPruningsN, s.PruningsDM * 0.87 / 100, 1e-12);
  EXPECT_DOUBLE_EQ(s.Terms(18, kNutN), 210.0);
  EXPECT_DOUBLE_EQ(s.Terms(18, kNutP), 21.0);
  EXPECT_DOUBLE_EQ(s.Terms(18, kNutS), 21.0);
  EXPECT_DOUBLE_EQ(s.Terms(18, kNutK), 0.0);
  EXPECT_NEAR(s.Terms(17, kNutN), 1.19 * 2 + 2.07 + 3, 1e-12);
  EXPECT_NEAR(s.Terms(17, kNutCa), 1.19 * 1.22 * 2 + 2.07 * 0.3, 1e-12);

  block.Prunings = kPruningsRemoved, block.FruitAge = 2, block.ProductYield = 0;
  CalcFruitCropTerms(block);
  CalcFruitRemoval(block);
  CalcFruitPrunings(block);
  CalcFruitEstablishmentN(block);
  EXPECT_DOUBLE_EQ(s.Terms(26, kNutH), 0.0) << "no fruit, no minimum";
  EXPECT_NEAR(s.Terms(29, kNutK), 0.8 * s.PruningsDM * 0.72 / 100, 1e-12);
  EXPECT_DOUBLE_EQ(s.Terms(18, kNutN), 0.0) << "only a first-year block";
}

// ---------------------------------------------------------------------------------------------
// The closure of a budget line written by hand.

TEST(FruitBlockBudget, ClosureSendsEachNutrientsBalanceToItsPool) {
  ClearScenarioResults(kCase);
  const int b = 3;
  auto row = [&](int n, int r) -> double& { return BlockNutrientBudget(kCase, b, n, r); };
  row(kNutN, 1) = 100, row(kNutN, 27) = 30;                     // N: +70
  row(kNutK, 1) = 50, row(kNutK, 9) = 40, row(kNutK, 26) = 20;  // K: +70, drawn from row 9 first
  row(kNutS, 1) = 20, row(kNutS, 26) = 5;                       // S surplus: leached
  row(kNutCa, 26) = 12;                                         // Ca deficit: row 32
  row(kNutMg, 6) = 3, row(kNutMg, 26) = 3;                      // Mg exactly balanced
  CloseFruitBlockBudget(kCase, b);
  EXPECT_DOUBLE_EQ(row(kNutN, 31), 70.0);
  EXPECT_LT(row(kNutK, 9), 40.0);
  EXPECT_DOUBLE_EQ(row(kNutK, 32), 50 + row(kNutK, 9) - 20);
  EXPECT_DOUBLE_EQ(row(kNutS, 27), 15.0);
  EXPECT_DOUBLE_EQ(row(kNutS, 31), 0.0);
  EXPECT_DOUBLE_EQ(row(kNutCa, 32), -12.0);
  EXPECT_DOUBLE_EQ(row(kNutMg, 32), 0.0);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kCase, b, n), 0.0, 1e-12) << n;
  EXPECT_DOUBLE_EQ(FruitState().PlantAvailablePool[kNutCa], -12.0);

  row(kNutS, 27) = 0, row(kNutS, 1) = 2;  // S deficit of 3: organic pool
  CloseFruitBlockBudget(kCase, b);
  EXPECT_DOUBLE_EQ(row(kNutS, 31), -3.0);
  EXPECT_NEAR(BudgetBalance(kCase, b, kNutS), 0.0, 1e-12);
}

TEST(FruitBlockBudget, ReportLinesFollowWhatTheLineHolds) {
  ClearScenarioResults(kCase);
  const int b = 4;
  TBlockV6 block(nullptr);
  TReportSettingsV6 settings(nullptr);
  FillFruitBlockBudget(block, settings, kCase, b, 1, 1, 0);
  const TReportStringTables& t = ReportStringTables;
  EXPECT_EQ(t.BudgetInputRowCount(kCase, b), 4) << "no effluent, no supplements";
  EXPECT_EQ(t.BudgetOutputRowCount(kCase, b), 4) << "no animals";
  EXPECT_EQ(t.BudgetOutputRows(kCase, b, 3, 0), "To atmosphere");
  EXPECT_EQ(t.BudgetOutputRowCodes(kCase, b, 4), 4);
  EXPECT_EQ(t.BudgetChangeRows(kCase, b, 2, 0), "Organic pool");
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, b, 6), "Field capacity (mm to 60 cm)");

  BlockNutrientBudget(kCase, b, kNutP, 19) = 1.0;  // imported effluent only
  BlockNutrientBudget(kCase, b, kNutN, 12) = 4.0;  // supplements fed on the block
  BlockNutrientBudget(kCase, b, kNutN, 52) = 2.0;  // and animals that moved nutrients
  FillFruitBlockBudget(block, settings, kCase, b, 1, 1, 45);
  EXPECT_EQ(t.BudgetInputRowCount(kCase, b), 6);
  EXPECT_EQ(t.BudgetInputRows(kCase, b, 5, 0), "Effluent added");
  EXPECT_EQ(t.BudgetInputRows(kCase, b, 6, 0), "Supplements for animals");
  EXPECT_EQ(t.BudgetOutputRows(kCase, b, 3, 0), "Net transfer by animals");
  EXPECT_EQ(t.BudgetOutputRowCount(kCase, b), 5);
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, b, 6), "Field capacity (mm to 45 cm)");
}

TEST(FruitBlockBudget, FeedingPlaceReturnsReachTheTransferRowsPerHa) {
  ClearScenarioResults(kCase);
  const int b = 5;
  TModelWorkingArrays& w = ModelWorkingArrays;
  struct AreaCase {
    const char* what;
    double area, perHa;  // kg moved per kg of each place's total
  } cases[] = {{"a 4 ha block", 4.0, 0.25}, {"a block without area", 0.0, 0.0}};
  const int rows[] = {0, 52, 56, 54, 51, 53};
  const double sign[] = {0, 1, 1, 1, -1, -1};  // the last two come back to the block
  for (const AreaCase& c : cases) {
    w.ModelBlockAreas(b) = c.area;
    for (int k = 1; k <= 5; ++k)
      for (int n = 1; n <= kNutrients; ++n) w.BlockFeedingAreaNutrients[k](b, n) = 10.0 * k + n;
    FillFruitBlockBudgetNumbers(kCase, b, false);
    for (int k = 1; k <= 5; ++k)
      for (int n : {kNutN, kNutP, kNutH})
        EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, b, n, rows[k]), sign[k] * (10.0 * k + n) * c.perHa)
            << c.what << ", place " << k << ", nutrient " << n;
    CloseFruitBlockBudget(kCase, b);
    for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kCase, b, n), 0.0, 1e-9) << c.what << n;
  }
  for (int k = 1; k <= 5; ++k) w.BlockFeedingAreaNutrients[k].Fill(0.0);
  w.ModelBlockAreas(b) = 0.0;
}

// ---------------------------------------------------------------------------------------------
// Comments.

struct CommentCase {
  const char* what;
  int age, reject;
  double yield, nInDrainage;
  bool half, drinkingWater;
};

TEST(FruitBlockComments, YieldCheckAndDrinkingWaterNote) {
  const CommentCase cases[] = {
      {"a tenth of the typical yield at 6 years", 6, 0, 8000, 0, true, false},
      {"the same at 2 years", 2, 0, 8000, 0, false, false},
      {"all rejected", 6, 100, 8000, 0, false, false},
      {"typical yield", 6, 0, 80000, 11.3, false, false},
      {"leaching above the standard", 6, 0, 80000, 11.4, false, true},
  };
  for (const CommentCase& c : cases) {
    ClearScenarioResults(kCase);
    TBlockV6 block(nullptr);
    block.HortSystem = kKiwifruit, block.FruitAge = c.age, block.Reject = c.reject;
    block.ProductYield = c.yield, block.Area = 10;
    FruitBlockState& s = FruitState();
    s.Terms.Fill(0.0);
    s.PlantAvailablePool.fill(0.0);
    CalcFruitCropTerms(block);
    CommentFruitBlock(block, 1, 1, "", 150, c.nInDrainage, 2, kCase);
    const std::string& comment = ReportStringTables.BlockComments(kCase, 2);
    EXPECT_EQ(comment.find("Product yield is half") != std::string::npos, c.half)
        << c.what << ": " << comment;
    EXPECT_EQ(comment.find("exceed 11.3 ppm") != std::string::npos, c.drinkingWater) << c.what;
    if (c.half) {
      EXPECT_EQ(comment,
                "Product yield is half of that expected typical yield for a crop of this age.  Please check "
                "yields. The entered yield is 8000 trays or 800.0 trays/ha.\r\n");
    }
  }
}

TEST(FruitBlockComments, PoolChangesListTheirNutrients) {
  ClearScenarioResults(kCase);
  TBlockV6 block(nullptr);
  block.HortSystem = 2, block.FruitAge = 10, block.Reject = 100, block.Area = 0;
  FruitBlockState& s = FruitState();
  s.Terms.Fill(0.0);
  s.PlantAvailablePool.fill(0.0);
  s.Terms(1, kNutP) = 10, s.Terms(1, kNutK) = 10, s.Terms(1, kNutS) = 10;
  s.PlantAvailablePool[kNutP] = 25;   // listed
  s.PlantAvailablePool[kNutK] = 20;   // exactly 20: not listed
  s.PlantAvailablePool[kNutCa] = 30;  // no fertiliser Ca: not listed
  s.PlantAvailablePool[kNutMg] = -21, s.PlantAvailablePool[kNutNa] = -40;
  CommentFruitBlock(block, 1, 1, "", 150, 0, 2, kCase);
  EXPECT_EQ(
      ReportStringTables.BlockComments(kCase, 2),
      "The change in inorganic soil pool indicates that fertiliser nutrients can be reduced for P.\r\n\r\n"
      "The change in inorganic soil pool indicates that additional sources of nutrients may be required to "
      "maintain production in the long term for Mg, Na.");
}

TEST(FruitBlockComments, EffluentAdviceNamesWhereTheEffluentCameFrom) {
  ClearScenarioResults(kCase);
  const int b = 2;
  BlockNutrientBudget(kCase, b, kNutN, 19) = 200;
  BlockNutrientBudget(kCase, b, kNutN, 1) = 10;
  std::string text;
  CheckFruitBlockEffluentN(kCase, b, 1, text, 150, 1);
  EXPECT_EQ(
      text,
      "Maintenance nutrient requirements for this block take account of nutrients added in effluent.\r\n\r\n"
      "You are already applying in excess of 150 kg N/ha/yr as effluent N, including effluent imported "
      "onto the farm. Please check with the relevant council for actual target and effluents to be "
      "included.\r\nConsider increasing area for effluent applicationAlso consider stopping N "
      "applications to the effluent block.\r\n");
  CheckFruitBlockEffluentN(kCase, b, 1, text, 250, 1);
  EXPECT_EQ(text,
            "Maintenance nutrient requirements for this block take account of nutrients added in "
            "effluent.\r\n\r\n");
}

// ---------------------------------------------------------------------------------------------
// Fruit blocks inside whole farms.

struct FruitFarmCase {
  const char* what;
  std::function<void(TBlockV6&)> vary;
  bool grazed = false;
  bool fedAtFeedingPlaces = false;  // farm animals that also eat and excrete off the paddocks
};

void Irrigate(TBlockV6& block) {
  block.IrrAppMethod = 1;
  block.IrrHasMon = true;
  for (int m : {1, 2, 3, 10, 11, 12}) {
    TIrrManagementMonV6& irr = *ChildOfClass<THortBlockMonthV6>(&block, m - 1)->GetIrrManagement();
    irr.Inputmethod = 3;
    irr.ApplicationDepth = 60;
  }
}

// A dairy farm of two pastoral blocks with a 10 ha fruit block taken from the main block.
std::unique_ptr<TFarmDataV6> BuildFruitFarm(const FruitFarmCase& c) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1100, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  TBlockV6& main = *ChildOfClass<TBlockV6>(farm.get(), 0);
  TBlockV6& fruit = *farm->AddBlock();
  fruit.Assign(main);
  main.Area -= 10;
  fruit.Name = "Orchard";
  fruit.BlockType = 4;
  fruit.RelProduct = 0;  // a copy of the pastoral block: relative productivity is only for pastoral blocks
  fruit.Area = 10;
  fruit.HortSystem = kKiwifruit, fruit.ProductYield = 80000, fruit.FruitAge = 8, fruit.Reject = 10;
  fruit.Understorey = kFullPasture, fruit.Prunings = kPruningsMulched;
  if (c.vary) c.vary(fruit);
  return farm;
}

const FruitFarmCase kFruitFarms[] = {
    {"mature kiwifruit, ungrazed pasture", nullptr},
    {"no pasture under the vines",
     [](TBlockV6& b) { b.Understorey = kNoPasture, b.HortSystem = 3, b.ProductYield = 50; }},
    {"herbicide strip, young apples, cultivated",
     [](TBlockV6& b) {
       b.Understorey = kHerbicideStrip, b.HortSystem = 2, b.FruitAge = 1, b.Cult_Est = true;
       b.ProductYield = 100, b.Prunings = kPruningsRemoved;
     }},
    {"young avocados grazed by the farm's animals",
     [](TBlockV6& b) {
       b.HortSystem = 4, b.FruitAge = 4, b.ProductYield = 200;
       b.HortAnimals = true, b.HortAnimalSource = 1;
     },
     false, true},  // the farm's excreta reach the block through the intake model's tables
    {"peaches grazed by the grower's sheep",
     [](TBlockV6& b) {
       b.HortSystem = 5, b.FruitAge = 3, b.ProductYield = 150;
       b.HortAnimals = true, b.HortAnimalSource = 2, b.HortAnimalType = 3;
     },
     true},
    {"irrigated and sprayed, banded N",
     [](TBlockV6& b) {
       Irrigate(b);
       b.HortSpray1 = 4, b.HortSpray2 = 2, b.HortSpray3 = 1, b.BandedNfert = true;
     }},
    {"drained into a wetland",
     [](TBlockV6& b) { b.DrainageMethod = 1, b.PropDrained = 60, b.DrCondition = 1; }},
};

// The model past the input checks: these farms are built to show what the fruit model does with
// each feature, not to be complete data entries.
bool RunFarm(TFarmDataV6& farm, std::string& message) { return RunFarmModel(farm, kCase, 1, message); }

TEST(FruitBlockModel, EveryFruitLineClosesForAllNutrientsAndReports) {
  for (const FruitFarmCase& c : kFruitFarms) {
    auto farm = BuildFruitFarm(c);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << c.what << ": " << message;
    const int b = 3;
    ASSERT_EQ(ModelWorkingArrays.ModelBlockTypes(b), 4) << c.what;
    for (int n = 1; n <= kNutrients; ++n) {
      for (int r = 1; r <= kBudgetRows; ++r)
        ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, b, n, r)))
            << c.what << ", nutrient " << n << ", row " << r;
      EXPECT_NEAR(BudgetBalance(kCase, b, n), 0.0, 1e-6) << c.what << ", nutrient " << n;
    }
    EXPECT_GT(BlockNutrientBudget(kCase, b, kNutN, 26), 0.0) << c.what << ": fruit removes N";
    EXPECT_GT(BlockNutrientBudget(kCase, b, kNutN, 27), 0.0) << c.what << ": some N leaches";

    const TReportStringTables& t = ReportStringTables;
    EXPECT_EQ(t.BudgetInputRows(kCase, b, 1, 0), "Fertiliser, lime & organic") << c.what;
    EXPECT_EQ(t.BudgetInputRows(kCase, b, 4, 0), "Foliar sprays") << c.what;
    EXPECT_GE(t.BudgetInputRowCount(kCase, b), 4) << c.what;
    EXPECT_EQ(t.BudgetOutputRows(kCase, b, 1, 0), "As product") << c.what;
    EXPECT_EQ(t.BudgetOutputRows(kCase, b, 2, 0), "As prunings") << c.what;
    const int outputs = t.BudgetOutputRowCount(kCase, b);
    EXPECT_EQ(t.BudgetOutputRows(kCase, b, outputs, 0), "To water") << c.what;
    EXPECT_EQ(t.BudgetChangeRowCount(kCase, b), 4) << c.what;
    EXPECT_EQ(t.BudgetChangeRows(kCase, b, 4, 0), "Inorganic plant available") << c.what;
    EXPECT_EQ(t.BlockOtherValueLabels(kCase, b, 1), "Annual average temperature (C)") << c.what;
    EXPECT_FALSE(t.BlockPLossTexts(kCase, b, 3).empty()) << c.what;
    EXPECT_FALSE(t.BlockMonthlyClimateTexts(kCase, b, 1, 1).empty()) << c.what;
    if (c.grazed) {
      EXPECT_GT(BlockNutrientBudget(kCase, b, kNutN, 47) + BlockNutrientBudget(kCase, b, kNutN, 49), 0.0)
          << c.what << ": the urine patches lose N";
      EXPECT_GT(BlockNutrientBudget(kCase, b, kNutN, 48), 0.0) << c.what << ": the urine patches denitrify";
    }
    // What the feeding places move for the block, as the intake model left it.
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const int rows[] = {0, 52, 56, 54, 51, 53};
    double moved = 0.0;
    for (int k = 1; k <= 5; ++k) {
      const double perHa = w.BlockFeedingAreaNutrients[k](b, kNutN) / w.ModelBlockAreas(b);
      moved += std::abs(perHa);
      EXPECT_NEAR(BlockNutrientBudget(kCase, b, kNutN, rows[k]), k <= 3 ? perHa : -perHa, 1e-12)
          << c.what << ", place " << k;
    }
    if (c.fedAtFeedingPlaces) {
      EXPECT_GT(moved, 0.0) << c.what;
      EXPECT_EQ(t.BudgetOutputRows(kCase, b, 3, 0), "Net transfer by animals") << c.what;
    }
  }
}

TEST(FruitBlockModel, OnlyAnOpenCanopyRunsTheInterRowArea) {
  std::string message;
  auto mature = BuildFruitFarm(kFruitFarms[0]);
  ASSERT_TRUE(RunFarm(*mature, message)) << message;
  const FruitBlockState& s = FruitState();
  EXPECT_DOUBLE_EQ(s.Cover, 1.0);
  EXPECT_DOUBLE_EQ(s.InterRowLeached, 0.0);
  EXPECT_DOUBLE_EQ(s.InterRowOrganicPool, 0.0);

  auto young = BuildFruitFarm(kFruitFarms[2]);
  ASSERT_TRUE(RunFarm(*young, message)) << message;
  EXPECT_DOUBLE_EQ(s.Cover, 0.2);
  EXPECT_GT(s.InterRowLeached, 0.0);
  EXPECT_GT(BlockNutrientBudget(kCase, 3, kNutN, 18), 0.0) << "a cultivated first-year block";
}

TEST(FruitBlockModel, UnderstoreyPatchesRunOnTheBlocksOwnMonthlyTerms) {
  // The soil class rate factor is the patch's denitrification fraction, the month's temperature
  // response its immobilisation factor and the understorey's growth factor its uptake share.
  auto farm = BuildFruitFarm(kFruitFarms[4]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const int b = 3;
  TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), b - 1);
  const FruitBlockState& s = FruitState();
  MonthValues response{}, growthFactor{};
  for (int m = 1; m <= 12; ++m) response[m] = 0.05 * m;  // any series: it is the caller's
  CalcMonthlyGrowthFactors(1, s.Site.Temperature, s.Site.GrowthRates, growthFactor,
                           block.GetUrineParameters()->SouthIslandFactor, s.Site.MeanTemperature);
  double rate = 0;
  GetSoilClassRateFactor(s.Site.SoilOrder, s.Site.SoilGroup, rate, ModelWorkingArrays.BlockDrainageClass(b));
  const UrinePatchNInputs in = FruitUrinePatchInputs(block, b, response);
  EXPECT_GT(rate, 0.0);
  EXPECT_EQ(in.DenitrificationFraction, rate);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(in.MonthImmobilisationFactor[m], response[m]) << m;
    EXPECT_EQ(in.MonthUptakeShare[m], growthFactor[m]) << m;
    EXPECT_GT(in.MonthUptakeShare[m], ModelWorkingArrays.BlockMonthlyGrowthShare(b, m)) << m;
  }
}

// The class factor multiplies only what a patch leaches: the same urine from dairy cows (factor 1)
// and from sheep (0.55) loses the same N to air; K leaches by the type's weighting.
TEST(FruitBlockModel, UrinePatchClassFactorScalesOnlyTheLeaching) {
  auto farm = BuildFruitFarm(kFruitFarms[4]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const int b = 3;
  TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), b - 1);
  FruitBlockState& s = FruitState();
  MonthValues response{};
  for (int m = 1; m <= 12; ++m) response[m] = TemperatureGrowthResponse(s.Site.Temperature[m]);
  const double drainage = ModelWorkingArrays.BlockAnnualDrainage(b);
  ASSERT_GT(drainage, 0.0);
  struct Losses {
    double air1, air2, water, k;
  };
  const auto patchesOf = [&](int type) {
    FruitBlockUrine urine;
    urine.BeefClassPercent = 40;
    urine.N(type, 5) = 60;
    urine.K(type, 5) = 30;
    for (int row : {47, 48, 49}) s.Terms(row, kNutN) = 0.0;
    CalcFruitBlockSoilN(block, b, urine, response);
    return Losses{s.Terms(47, kNutN), s.Terms(48, kNutN), s.Terms(49, kNutN),
                  CalcFruitUrineKLeaching(block, s.Site.SoilOrder, s.Site.SoilGroup, urine, drainage)};
  };
  const Losses dairy = patchesOf(1), sheep = patchesOf(3);
  ASSERT_GT(dairy.water, 0.0);
  ASSERT_GT(dairy.air2, 0.0);
  EXPECT_DOUBLE_EQ(sheep.air1, dairy.air1);
  EXPECT_DOUBLE_EQ(sheep.air2, dairy.air2);
  EXPECT_NEAR(sheep.water, 0.55 * dairy.water, 1e-12);
  EXPECT_NEAR(sheep.k / dairy.k, GetTypeWeightingFactor(3, 40) / GetTypeWeightingFactor(1, 40), 1e-12);
  const FruitBlockUrine none{};
  EXPECT_EQ(CalcFruitUrineKLeaching(block, s.Site.SoilOrder, s.Site.SoilGroup, none, drainage), 0.0);
}

// The fruit block's soil pass again, on the state its farm run left.
void RerunFruitSoilPass(TFarmDataV6& farm) {
  const FruitBlockState& s = FruitState();
  double cover = 0.0;
  CalcFruitBlockSoilMonths(*ChildOfClass<TBlockV6>(&farm, 2), kCase, 3, ModelWorkingArrays.ModelClimateIndex,
                           farm.NearestTown, s.Site.SoilOrder, s.Site.SoilGroup, cover);
}

MonthValues TemperatureResponseOf(const FruitBlockState& s) {
  MonthValues response{};
  for (int m = 1; m <= 12; ++m) response[m] = TemperatureGrowthResponse(s.Site.Temperature[m]);
  return response;
}

// The soil under the canopy mineralises as ground worked at establishment: unlike a pasture floor
// (the grassed inter-row of an open canopy) it withdraws nothing to air, not even from dung.
TEST(FruitBlockModel, OnlyTheInterRowSoilIsAPastureFloor) {
  for (int i : {0, 3, 4}) {  // the grazed ones return dung under the canopy too
    const FruitFarmCase& c = kFruitFarms[i];
    auto farm = BuildFruitFarm(c);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << c.what << ": " << message;
    const FruitBlockState& s = FruitState();
    EXPECT_EQ(s.Terms(36, kNutN), 0.0) << c.what;
    EXPECT_NEAR(BlockNutrientBudget(kCase, 3, kNutN, 36), s.InterRowToAir2 + s.OtherInputNToAir, 1e-12)
        << c.what;
  }
}

// Each month's urine-patch losses join the block's soil tables in the months of the first year
// (volatilised, denitrified and leached with tables 6, 8 and 9) and, summed, rows 47, 48 and 49;
// every patch run's nine results are the block's report row of its animal type and month.
TEST(FruitBlockModel, UrinePatchLossesReachTheSoilTablesAndTheReportRows) {
  auto farm = BuildFruitFarm(kFruitFarms[3]);  // the farm's animals: their urine is the intake model's
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const int b = 3;
  TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), b - 1);
  const FruitBlockState& s = FruitState();
  TModelWorkingArrays& w = ModelWorkingArrays;
  const auto& rows = RunResultTables.BlockMonthlySoilTerms;

  RerunFruitSoilPass(*farm);
  UrinePatchNInputs in = FruitUrinePatchInputs(block, b, TemperatureResponseOf(s));
  int patches = 0;
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m) {
      const double urine = w.BlockUrineExcreta(b, c, m, kNutN);
      UrinePatchNResults r;
      if (IsPositive(urine)) {
        ++patches;
        in.StartMonth = m;
        in.UrineNLoad = urine;
        in.LeachScaleA = GetResidueKindFactor(c, w.FarmBeefClassPercent);
        CalcMonthlySoilNTransformation(in, r);
      }
      const double expected[] = {r.Volatilised,
                                 r.Denitrified,
                                 r.Leached,
                                 r.InitialImmobilised,
                                 r.LaterImmobilised,
                                 r.PlantUptake,
                                 r.AvoidedVolatilisation,
                                 r.AvoidedDenitrification,
                                 r.AvoidedLeaching};
      for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(rows(b, c, m, k), expected[k - 1], 1e-9 * (1.0 + std::abs(expected[k - 1])))
            << "type " << c << ", month " << m << ", value " << k;
    }
  ASSERT_GT(patches, 0);

  const MonthValues losses[] = {s.PatchVolatilised, s.PatchDenitrified, s.PatchLeached};
  const int lossTables[] = {6, 8, 9};
  for (int i = 0; i < 3; ++i) {
    double year = 0.0;
    for (int m = 1; m <= 12; ++m) year += losses[i][m];
    EXPECT_GT(year, 0.0) << i;
    EXPECT_NEAR(s.Terms(47 + i, kNutN), year, 1e-12) << i;
  }
  const auto withPatches = ReportStringTables.BlockSoilMonthTables;
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m) w.BlockUrineExcreta(b, c, m, kNutN) = 0.0;
  RerunFruitSoilPass(*farm);
  const auto& without = ReportStringTables.BlockSoilMonthTables;
  for (int t = 1; t <= kSoilMonthTables; ++t)
    for (int k = 1; k <= SoilNStepCount; ++k) {
      double expected = 0.0;
      for (int i = 0; i < 3; ++i)
        if (t == lossTables[i] && k <= 12) expected = losses[i][k];
      EXPECT_NEAR(withPatches(kCase, t, b, k) - without(kCase, t, b, k), expected, 1e-9)
          << "table " << t << ", month " << k;
    }
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m)
      for (int k = 1; k <= 9; ++k) ASSERT_EQ(rows(b, c, m, k), 0.0) << "a soil pass starts the rows again";
}

// The patches are handed the pool model's monthly net input of the run: of a closed canopy, the
// immediate, pool and spread inputs and the direct mineral input less the uptake of each month
// of the reported year.
TEST(FruitBlockModel, UrinePatchesAreHandedThePoolsMonthlyNetInput) {
  auto farm = BuildFruitFarm(kFruitFarms[1]);  // no pasture: nothing suppressible joins the spread input
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const FruitBlockState& s = FruitState();
  ASSERT_EQ(s.Cover, 1.0);
  const UrinePatchNInputs in =
      FruitUrinePatchInputs(*ChildOfClass<TBlockV6>(farm.get(), 2), 3, TemperatureResponseOf(s));
  const auto table = [](int t, int k) { return ReportStringTables.BlockSoilMonthTables(kCase, t, 3, k); };
  double size = 0.0;
  for (int m = 1; m <= 12; ++m) {
    const int k = 12 + m;
    const double net = table(1, k) + table(2, k) + table(3, k) + table(12, k) - table(7, k);
    EXPECT_NEAR(in.MonthUptakeDemand[m], net, 1e-9) << m;
    size += std::abs(net);
  }
  EXPECT_GT(size, 0.0);
}

// An inhibitor timed with the fertiliser holds back leaching under the canopy, and the block
// reports what it held back as the canopy's run gives it, not per ha of block. A farm run gives a
// fruit block none, so it is set here by hand.
TEST(FruitBlockModel, FertiliserTimedInhibitorReportsTheLeachingItHeldBack) {
  for (int i : {0, 2}) {  // a closed canopy, and one of 0.2 whose inter-row has no inhibitor
    const FruitFarmCase& c = kFruitFarms[i];
    auto farm = BuildFruitFarm(c);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << c.what << ": " << message;
    FruitBlockState& s = FruitState();
    // Each month keeps 1 - e of its leaching under the canopy, so the run held back e / (1 - e) of
    // what it leached there: the reduction gives the canopy's leaching of the reporting year.
    const double efficacies[] = {0.4, 0.2};
    double canopyLeached[2] = {}, leached[2] = {};
    for (int e = 0; e < 2; ++e) {
      for (int m = 1; m <= 12; ++m) s.DCD.MonthEfficacy(3, m) = efficacies[e];
      ModelWorkingArrays.BlockDCDLeachingReduction(3) = 0.0;
      RerunFruitSoilPass(*farm);
      canopyLeached[e] =
          ModelWorkingArrays.BlockDCDLeachingReduction(3) * (1.0 - efficacies[e]) / efficacies[e];
      for (int k = 13; k <= SoilNStepCount; ++k)
        leached[e] += ReportStringTables.BlockSoilMonthTables(kCase, 9, 3, k);
    }
    s.DCD.MonthEfficacy.Fill(0.0);
    ASSERT_GT(leached[0], 0.0) << c.what;
    if (s.Cover == 1.0) {
      EXPECT_NEAR(canopyLeached[0], leached[0], 1e-9 * leached[0]) << c.what;
    }
    // The table holds Cover x the canopy's leaching and the inter-row's, the same in both runs.
    EXPECT_NEAR(leached[0] - leached[1], s.Cover * (canopyLeached[0] - canopyLeached[1]), 1e-9 * leached[0])
        << c.what;
  }
}

TEST(FruitBlockModel, TheGrowersSheepReturnWhatTheyEatOnTheBlock) {
  auto farm = BuildFruitFarm(kFruitFarms[4]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  double sheep = 0.0, beef = 0.0;
  for (int m = 1; m <= 12; ++m) {
    sheep += ModelWorkingArrays.BlockUrineExcreta(3, 3, m, kNutN) +
             ModelWorkingArrays.BlockDungExcreta(3, 3, m, kNutN);
    beef += ModelWorkingArrays.BlockUrineExcreta(3, 4, m, kNutN);
  }
  EXPECT_GT(sheep, 0.0);
  EXPECT_DOUBLE_EQ(beef, 0.0);
}

// What the grower's sheep eat goes to the farm's intake totals of sheep: the understorey the canopy
// lets through each month, and that intake times the month's pasture digestibility. A second run
// starts them again.
TEST(FruitBlockModel, TheGrowersSheepCountInTheFarmIntakeTotals) {
  auto farm = BuildFruitFarm(kFruitFarms[4]);
  std::string message;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  for (int run = 1; run <= 2; ++run) {
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    const int b = 3, system = 5;
    const double cover = CanopyCoverFraction(system, 3);
    double intake = 0.0, digestible = 0.0;
    for (int m = 1; m <= 12; ++m) {
      const double grown =
          w.BlockAnnualGrowth(b) * w.BlockMonthlyGrowthShare(b, m) * w.BlockUnderstoreyFactor(b);
      const double eaten = grown * ((1.0 - FruitCanopyCoverTable[system][m]) * cover + (1.0 - cover));
      intake += eaten;
      digestible += eaten * METoDigestibility(PastureMEOfZone(m, w.ModelClimateIndex));
    }
    ASSERT_GT(intake, 0.0);
    EXPECT_NEAR(w.OwnAnimalIntake(3), intake, 1e-9 * intake) << "run " << run;
    EXPECT_NEAR(w.OwnAnimalDigestibleIntake(3), digestible, 1e-9 * digestible) << "run " << run;
    for (int t : {1, 2, 4, 5, 6, 7, 8})
      EXPECT_EQ(w.OwnAnimalIntake(t) + w.OwnAnimalDigestibleIntake(t), 0.0) << t;
  }
  // The farm's own animals are counted by the intake model, not here.
  auto farmAnimals = BuildFruitFarm(kFruitFarms[3]);
  ASSERT_TRUE(RunFarm(*farmAnimals, message)) << message;
  for (int t = 1; t <= kAnimalTypes; ++t) EXPECT_EQ(w.OwnAnimalIntake(t), 0.0) << t;
}

// A month of frost-protection irrigation marks the block for the farm fuel estimate.
TEST(FruitBlockModel, FrostProtectionIrrigationSetsTheFruitLoadFlag) {
  const struct {
    const char* what;
    int inputMethod;
    bool flag;
  } cases[] = {{"frost protection in September", 2, true}, {"a monthly depth", 3, false}};
  for (const auto& c : cases) {
    auto farm = BuildFruitFarm({c.what, [&c](TBlockV6& b) {
                                  Irrigate(b);
                                  ChildOfClass<THortBlockMonthV6>(&b, 8)->GetIrrManagement()->Inputmethod =
                                      c.inputMethod;
                                }});
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << c.what << ": " << message;
    EXPECT_EQ(ModelWorkingArrays.FruitLoadFlag(3), c.flag) << c.what;
    EXPECT_FALSE(ModelWorkingArrays.FruitLoadFlag(1)) << c.what << ": a pastoral block";
  }
}

// A drained block's wetland sentence and the fruit block's own advice both stay in its comment.
TEST(FruitBlockModel, WetlandSentenceAndTheBlocksAdviceShareTheComment) {
  auto farm = BuildFruitFarm(kFruitFarms[6]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const std::string& comment = ReportStringTables.BlockComments(kCase, 3);
  EXPECT_EQ(comment.rfind("Nutrient budget does not include any inputs or outputs", 0), 0u) << comment;
  EXPECT_NE(
      comment.find("wetlands shown in the N report\r\n\r\nThe estimated change in sampled soil test values"),
      std::string::npos)
      << comment;
}

TEST(FruitBlockModel, IrrigationAndSpraysReachTheirReportLines) {
  auto farm = BuildFruitFarm(kFruitFarms[5]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  EXPECT_GT(BlockNutrientBudget(kCase, 3, kNutN, 17), 0.0);
  EXPECT_EQ(ReportStringTables.BudgetInputRows(kCase, 3, 4, 1), ReportInteger(1.19 * 4 + 2.07 * 2 + 3));
  bool irrigationRow = false;
  for (int i = 1; i <= ReportStringTables.BlockOtherValueCount(kCase, 3); ++i)
    if (ReportStringTables.BlockOtherValueLabels(kCase, 3, i) == "  added to crop (mm/yr)")
      irrigationRow = true;
  EXPECT_TRUE(irrigationRow);
}

TEST(FruitBlockModel, UnderstoreyPassOfABlockWithoutPastureClearsItsTables) {
  auto farm = BuildFruitFarm(kFruitFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  TBlockV6& fruit = *ChildOfClass<TBlockV6>(farm.get(), 2);
  const int climate = ModelWorkingArrays.ModelClimateIndex;
  CalcFruitBlockUnderstorey(fruit, 3, climate, farm->NearestTown);
  const double factor = ModelWorkingArrays.BlockUnderstoreyFactor(3);
  EXPECT_GE(factor, 0.1);
  EXPECT_LE(factor, 1.0);
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += ModelWorkingArrays.BlockMonthlyGrowthShare(3, m);
  EXPECT_NEAR(sum, 1.0, 1e-12);

  fruit.Understorey = kNoPasture;
  ModelWorkingArrays.BlockMonthlyAnimalPresence(3, 1, 5) = true;
  CalcFruitBlockUnderstorey(fruit, 3, climate, farm->NearestTown);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockUnderstoreyFactor(3), 0.0);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockAnnualGrowth(3), 0.0);
  EXPECT_FALSE(ModelWorkingArrays.BlockMonthlyAnimalPresence(3, 1, 5));
}

// Lime entered as tonnes for the block, kg for the block or kg/ha is the same lime per ha: the
// understorey's pasture concentrations do not depend on the unit it was entered in.
TEST(FruitBlockModel, OwnLimeInAnyUnitGivesTheSameUnderstoreyConcentrations) {
  auto farm = BuildFruitFarm(kFruitFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  TBlockV6& fruit = *ChildOfClass<TBlockV6>(farm.get(), 2);
  const int climate = ModelWorkingArrays.ModelClimateIndex;
  TLimeV6& lime = *fruit.GetLime();
  lime.limeCa = 38, lime.limeMg = 5, lime.LimeCapitalYears = 1;
  const std::pair<int, int> entries[] = {{1, 20}, {2, 20000}, {3, 2000}};  // 2 t/ha on 10 ha
  double mg[3] = {};
  for (int i = 0; i < 3; ++i) {
    lime.Units = entries[i].first, lime.limerate = entries[i].second;
    PrepassFruitBlock(fruit, 3, climate, farm->NearestTown, true);
    mg[i] = ModelWorkingArrays.BlockPastureConc(3, kNutMg);
    ASSERT_TRUE(std::isfinite(mg[i]));
  }
  EXPECT_DOUBLE_EQ(mg[1], mg[0]);
  EXPECT_DOUBLE_EQ(mg[2], mg[0]);
  // The amount matters, so the three agree by the unit conversion and not by chance.
  lime.Units = 3, lime.limerate = 20000;
  PrepassFruitBlock(fruit, 3, climate, farm->NearestTown, true);
  EXPECT_NE(ModelWorkingArrays.BlockPastureConc(3, kNutMg), mg[0]);
}

// Lime of the fertiliser programme moves the understorey's Mg by its Mg content.
TEST(FruitBlockModel, ProgrammeDolomiteRaisesUnderstoreyMgAndLimeLowersIt) {
  auto farm = BuildFruitFarm(kFruitFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  TBlockV6& fruit = *ChildOfClass<TBlockV6>(farm.get(), 2);
  TLimeV6& lime = testing::AddProgrammeLime(fruit);
  testing::ExpectProgrammeLimeMovesPastureMg(lime, FruitState().Site.SoilGroup, [&] {
    PrepassFruitBlock(fruit, 3, ModelWorkingArrays.ModelClimateIndex, farm->NearestTown, true);
    return ModelWorkingArrays.BlockPastureConc(3, kNutMg);
  });
}

// A month whose 60 cm store, irrigation included, stays below field capacity grows understorey
// pasture of lower N, as on a pastoral block: the pre-pass of the mature kiwifruit block, irrigated
// in its summer months or not.
TEST(FruitBlockModel, ADryMonthGrowsUnderstoreyPastureOfLowerNThanAWetOne) {
  auto farm = BuildFruitFarm(kFruitFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  TBlockV6& fruit = *ChildOfClass<TBlockV6>(farm.get(), 2);
  using Run = testing::PastureNRun;
  const auto prepass = [&](bool irrigate) {
    if (irrigate) Irrigate(fruit);
    PrepassFruitBlock(fruit, 3, ModelWorkingArrays.ModelClimateIndex, farm->NearestTown, true);
    const BlockSoilWater& soil = FruitState().Water;
    EXPECT_GT(soil.FC60, 0.0);
    Run r;
    for (int m = 1; m <= 12; ++m) {
      r.n[m] = ModelWorkingArrays.BlockMonthlyPastureN(3, m);
      r.shortfall[m] = std::max(0.0, 1.0 - soil.Monthly.MeanTopsoilStore[m] / soil.FC60);
    }
    return r;
  };
  const Run dry = prepass(false), wet = prepass(true);  // in this order: the wet run irrigates the block
  testing::ExpectPastureNFollowsTheShortfall(dry, wet);
}

// The month's soil water (the 60 cm store) is the exponent term of the fertiliser N uptake limit: a
// soil holding any water takes (e^(-0.432 x water) + 1.187) / 2.187 of the limit of a dry one.
TEST(FruitBlockModel, FertiliserUptakeLimitReadsTheMonthsSoilWater) {
  auto farm = BuildFruitFarm(kFruitFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const FruitBlockState& s = FruitState();
  const auto& nf = s.Months.FertNForms;
  int fertilised = 0;
  for (int m = 1; m <= 12; ++m) {
    const double n = nf[1][m] + nf[2][m] + nf[3][m] + nf[4][m] + nf[5][m];
    if (!(n > 0)) continue;
    ++fertilised;
    const double water = s.Water.Monthly.MeanTopsoilStore[m];
    ASSERT_GT(water, 0.0) << m;
    const double dry =
        CalcPlantNUptakeLimit(false, nf[1][m], nf[2][m], nf[3][m], nf[4][m], nf[5][m], s.Site.Temperature[m],
                              s.Water.Sand, (s.Site.Rainfall[m] + s.Water.SnowWater[m]) / MonthLength[m],
                              s.Water.FC60, 0.0, FruitCanopyCoverTable[kKiwifruit][m]);
    ASSERT_GT(dry, 0.0) << m;
    ASSERT_LT(dry, 0.8 * n) << m << ": the cap would hide the water term";
    EXPECT_NEAR(s.Months.NUptakeLimit[m], dry * (std::exp(-0.432 * water) + 1.187) / 2.187, 1e-12) << m;
  }
  EXPECT_GT(fertilised, 0) << "the block has fertiliser N";
}

// Banded fertiliser N lies along the rows: the inter-row plants take none of it, so the block has no
// uptake limit, while the same block fertilised across the rows has one in each fertilised month.
TEST(FruitBlockModel, BandedFertiliserGivesNoInterRowUptakeLimit) {
  for (const bool banded : {false, true}) {
    auto farm = BuildFruitFarm({"young apples", [banded](TBlockV6& b) {
                                  b.HortSystem = 2, b.FruitAge = 2, b.ProductYield = 100;
                                  b.BandedNfert = banded;
                                }});
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    const FruitBlockState& s = FruitState();
    ASSERT_LT(s.Cover, 1.0) << "the canopy leaves an inter-row";
    int fertilised = 0;
    for (int m = 1; m <= 12; ++m) {
      const auto& nf = s.Months.FertNForms;
      if (!(nf[1][m] + nf[2][m] + nf[3][m] + nf[4][m] + nf[5][m] > 0)) continue;
      ++fertilised;
      if (banded)
        EXPECT_EQ(s.Months.NUptakeLimit[m], 0.0) << "banded, month " << m;
      else
        EXPECT_GT(s.Months.NUptakeLimit[m], 0.0) << "across the rows, month " << m;
    }
    EXPECT_GT(fertilised, 0) << "the block has fertiliser N";
  }
}

TEST(FruitBlockModel, CodesOutsideTheirListsGiveNoCropAndStayFinite) {
  auto farm = BuildFruitFarm(
      {"unknown codes", [](TBlockV6& b) { b.HortSystem = 0, b.Understorey = 7, b.Prunings = 3; }});
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  for (int n = 1; n <= kNutrients; ++n) {
    for (int r = 1; r <= kBudgetRows; ++r)
      ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, 3, n, r))) << n << " " << r;
    EXPECT_NEAR(BudgetBalance(kCase, 3, n), 0.0, 1e-6) << n;
    EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, 3, n, 26), 0.0) << n;
  }
}

TEST(FruitBlockModel, ABlockWithoutAreaStaysFinite) {
  auto farm = BuildFruitFarm(kFruitFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  TBlockV6& fruit = *ChildOfClass<TBlockV6>(farm.get(), 2);
  fruit.Area = 0;
  TReportSettingsV6& report = *farm->GetReportSettings();
  CalcFruitBlock(fruit, kCase, 3, ModelWorkingArrays.ModelClimateIndex, farm->NearestTown,
                 farm->FDELiquidDisposal, report, *farm->GetGHGEmissionFactors());
  for (int n = 1; n <= kNutrients; ++n) {
    for (int r = 1; r <= kBudgetRows; ++r)
      ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, 3, n, r))) << n << " " << r;
    EXPECT_NEAR(BudgetBalance(kCase, 3, n), 0.0, 1e-6) << n;
  }
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, 3, kNutN, 26), 0.0) << "no area, no fruit per ha";
}

}  // namespace
}  // namespace tarvo::farm
