// Whole runs of farms the catchment builder does not make: a small dairy-goat farm and a drystock
// farm of outdoor pigs. Every block's budget line closes, the results are finite, the
// goats' intake leaves in products, deposits and excreta, and the pigs graze their block.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/model_state.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/animal_intake.h"
#include "farm/system/outdoor_pigs.h"
#include "platform/number_format.h"
#include "tests/farm_run/farm_run_fixture.h"
#include "tests/farm_run/goat_pig_farms.h"

namespace tarvo::farm {
namespace {

constexpr int kGoats = 6, kPigs = 7;
constexpr int kInputRows = 23, kRows = 56;

using testing::AddPigs;
using testing::Column;
using testing::DrystockFrame;

TModelWorkingArrays& w() { return ModelWorkingArrays; }

// Milking does all year in the stock reconciliation.
void AddGoats(TFarmDataV6& farm, int does) {
  TStockReconV6& r = *farm.GetStockRecon();
  r.stClass_goat = Column({2});
  r.stBreed_goat = Column({1});
  for (std::string TStockReconV6::*month :
       {&TStockReconV6::stNumberJuly_goat, &TStockReconV6::stNumberAug_goat,
        &TStockReconV6::stNumberSept_goat, &TStockReconV6::stNumberOct_goat, &TStockReconV6::stNumberNov_goat,
        &TStockReconV6::stNumberDec_goat, &TStockReconV6::stNumberJan_goat, &TStockReconV6::stNumberFeb_goat,
        &TStockReconV6::stNumberMarch_goat, &TStockReconV6::stNumberApril_goat,
        &TStockReconV6::stNumberMay_goat, &TStockReconV6::stNumberJune_goat})
    r.*month = Column({does});
  r.Count_goats = does;
  r.GoatReplacements = 20;
  farm.GoatMilkYield = does * 60;
  // The milking shed's effluent is sprayed from a sump onto a fifth of the block.
  farm.FDEeffmethod = 1;
  farm.FDELiquidDisposal = 1;
  TBlockV6& block = *ChildOfClass<TBlockV6>(&farm, 0);
  block.LiquidEffluentBlock = true;
  block.AreaEffluent = 20;
  block.effapprate = 2;
}

bool RunFarm(TFarmDataV6& farm, std::string& message) {
  int pane = 0, block = 0, errorCase = 0;
  return RunCatchmentFarm(farm, 1, 1, kFullRun, pane, block, errorCase, message);
}

// Every block's line: rows 1..23 in, 24..56 out, for every nutrient; all finite.
void ExpectBlockLinesClose() {
  for (int b = 1; b <= w().ModelBlockCount; ++b)
    for (int n = 1; n <= kNutrients; ++n) {
      double in = 0.0, out = 0.0, size = 0.0;
      for (int r = 1; r <= kRows; ++r) {
        const double v = BlockNutrientBudget(1, b, n, r);
        ASSERT_TRUE(std::isfinite(v)) << "block " << b << " nutrient " << n << " row " << r;
        (r <= kInputRows ? in : out) += v;
        size += std::fabs(v);
      }
      EXPECT_NEAR(in, out, 1e-6 * std::max(1.0, size)) << "block " << b << " nutrient " << n;
    }
}

// A milking-goat farm of the stock reconciliation: the does' products are their milk and their
// liveweight gain (not their standing weight summed over the months), their milk volume comes from
// the farm's goat milk, and every balance closes.
TEST(GoatPigFarm, ADairyGoatFarmRunsAndItsBalancesClose) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  auto farm = DrystockFrame();
  AddGoats(*farm, 600);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  ASSERT_TRUE(w().AnimalTypePresent(kGoats));
  double demand = 0.0, eaten = 0.0;
  for (int m = 1; m <= 12; ++m) {
    demand += w().MonthlyPastureDemand(kGoats, m);
    for (int b = 1; b <= w().ModelBlockCount; ++b)
      eaten += w().BlockPastureIntake(b, kGoats, m) * w().ModelBlockAreas(b);
  }
  EXPECT_GT(demand, 0.0);
  EXPECT_NEAR(eaten, demand, 1e-6 * demand);
  for (int n = 1; n <= 7; ++n) {
    double dung = 0.0, urine = 0.0;
    for (int m = 1; m <= 12; ++m) {
      dung += w().AnimalDungExcreta(kGoats, n, m);
      urine += w().AnimalUrineExcreta(kGoats, n, m);
    }
    const double deposits = w().ExcretaShedNutrients(kGoats, n) + w().ExcretaYardNutrients(kGoats, n) +
                            w().ExcretaPadNutrients(kGoats, n) + w().ExcretaStandoffNutrients(kGoats, n) +
                            w().ExcretaFeedPadNutrients(kGoats, n);
    const double intake = AnnualNutrientIntakeOf(kGoats, n);
    EXPECT_GT(intake, 0.0) << n;
    EXPECT_NEAR(intake, AnnualProductNutrientsOf(kGoats, n) + deposits + dung + urine, 1e-6 * intake) << n;
  }
  EXPECT_EQ(w().GoatMilkVolume, 600 * 60 * 83 / 10);
  EXPECT_NEAR(w().AnimalProductNutrients(kGoats, 1) - w().AnimalBodyNutrients(kGoats, 1),
              w().GoatMilkVolume * 1.032 * 0.0057, 1e-6);
  EXPECT_EQ(message, "");  // no balance message beside the results
  // Milk leaves the farm: the goats' products take N off the blocks.
  EXPECT_GT(AnnualProductNutrientsOf(kGoats, 1), 0.0);
  EXPECT_GT(BlockNutrientBudget(1, 1, 1, 26), 0.0);
  ExpectBlockLinesClose();
  for (int n = 1; n <= kNutrients; ++n)
    for (int r = 1; r <= kRows; ++r) EXPECT_TRUE(std::isfinite(BlockNutrientBudget(1, 0, n, r)));
}

TEST(GoatPigFarm, OutdoorPigsGrazeTheirBlockAndLeaveTheirExcretaAndMethane) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  auto farm = DrystockFrame();
  AddPigs(*farm);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const int pig = w().ModelBlockCount;
  ASSERT_EQ(w().ModelBlockTypes(pig), 6);
  double pasture = 0.0, dung = 0.0;
  for (int m = 1; m <= 12; ++m) {
    pasture += w().BlockPastureIntake(pig, kPigs, m);
    dung += w().BlockDungExcreta(pig, kPigs, m, 1);
    EXPECT_LE(w().BlockPastureIntake(pig, kPigs, m),
              w().BlockAnnualGrowth(pig) * w().BlockMonthlyGrowthShare(pig, m) + 1e-9)
        << "the pigs eat no more than the block grows, month " << m;
  }
  EXPECT_GT(pasture, 0.0);
  EXPECT_GT(dung, 0.0);
  EXPECT_NEAR(OutdoorPigResults.BlockPastureEaten(pig), pasture, 1e-9);
  EXPECT_GT(w().BlockSowsPerHa(pig), 0.0);
  // The pig methane reaches the case's enteric methane of outdoor pigs.
  EXPECT_GT(ReportStringTables.CaseEntericMethane(1, kPigs), 0.0);
  ExpectBlockLinesClose();
}

// The pig block's line brings the feed and straw in (row 10) and takes the pigs' gain out as
// products (row 26) and what the sows leave in their village out to effluent (row 56); the farm line,
// whose row 10 is the farm's pig feed, closes with it (no balance message beside the results).
TEST(GoatPigFarm, APigFarmsBlockAndFarmLinesCarryThePigsFeedProductsAndEffluent) {
  struct Case {
    const char* name;
    bool village;
  };
  for (const Case c : {Case{"paddocks only", false}, Case{"sow village, effluent exported", true}}) {
    SCOPED_TRACE(c.name);
    testing::ScopedWorkDir dir;
    dir.CopyBuiltInTables();
    auto farm = DrystockFrame();
    AddPigs(*farm);
    if (c.village) {
      TOutDoorPigNumbersV6& p = *farm->GetStockRecon()->GetOutDoorPigNumbers();
      p.SowVillage = true;
      p.VillagePreFarrow = 30;
      p.VillagePostFarrow = 10;
      p.VillageEffluent = 6;
    }
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    EXPECT_EQ(message, "");
    const int pig = w().ModelBlockCount;
    const double area = w().ModelBlockAreas(pig);
    ASSERT_GT(area, 0.0);
    for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(n);
      EXPECT_GT(BlockNutrientBudget(1, pig, n, 10), 0.0);
      EXPECT_NEAR(BlockNutrientBudget(1, pig, n, 10), OutdoorPigNutrientTotals(n) / area, 1e-9);
      EXPECT_NEAR(BlockNutrientBudget(1, pig, n, 26), OutdoorPigResults.Growth(n) / area, 1e-9);
      EXPECT_GT(BlockNutrientBudget(1, pig, n, 26), 0.0);
      EXPECT_EQ(BlockNutrientBudget(1, pig, n, 56) > 0.0, c.village);
    }
    ExpectBlockLinesClose();
    // The farm's other values give the pigs' stocking over the pig area, the sows' intake and the
    // growers' conversion.
    const TOutDoorPigNumbersV6& pigs = *farm->GetStockRecon()->GetOutDoorPigNumbers();
    const struct {
      std::string label, picture;
      double value;
    } rows[] = {
        {"Sows per ha", "0.0", OutdoorPigResults.FarmStocking},
        {"Sow DM intake (Tonnes/sow/year)", "0.00", SowDMIntakePerSow(pigs, OutdoorPigResults)},
        {"Pig grower efficiency (kg DMI/kg live weight gain)", "0.00",
         PigGrowerEfficiency(OutdoorPigResults)}};
    for (const auto& [label, picture, value] : rows) {
      ASSERT_GT(value, 0.0) << label;
      std::string text = "(missing)";
      for (int i = 1; i <= kOtherValueLines; ++i)
        if (ReportStringTables.BlockOtherValueLabels(1, 0, i) == label)
          text = ReportStringTables.BlockOtherValueTexts(1, 0, i);
      EXPECT_EQ(text, platform::FormatFloat(picture, value)) << label;
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
