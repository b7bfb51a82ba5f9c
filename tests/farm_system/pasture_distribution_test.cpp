#include "farm/system/pasture_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "farm/science/crop_table.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3;

TModelWorkingArrays& w() { return ModelWorkingArrays; }

// Two pastoral blocks of 40 and 60 ha: dairy on both, sheep sharing the second half and half.
class PastureDistribution : public ::testing::Test {
 protected:
  void SetUp() override {
    static const auto blank = std::make_unique<TModelWorkingArrays>();
    ModelWorkingArrays = *blank;
    farm_.SetDefaults();
    while (ChildCountOfClass<TBlockV6>(&farm_) < 2) farm_.AddNewChild<TBlockV6>();
    w().ModelBlockCount = 2;
    const double areas[] = {0, 40, 60};
    for (int b = 1; b <= 2; ++b) {
      TBlockV6& block = Block(b);
      block.BlockType = 1;
      block.Area = areas[b];
      w().ModelBlockTypes(b) = 1;
      w().ModelBlockAreas(b) = areas[b];
      w().BlockCarriesAnimals(b) = true;
      w().BlockRelativeYield(b) = b == 1 ? 0.5 : 1.0;
    }
    w().AnimalTypePresent(kDairy) = w().AnimalTypePresent(kSheep) = true;
    w().ModelAnimalTypeCount = 2;
    w().BlockAnimalTypeShare(1, kDairy) = 100;
    w().BlockAnimalTypeShare(2, kDairy) = 50;
    w().BlockAnimalTypeShare(2, kSheep) = 50;
    w().AnnualPastureDemand(kDairy) = 600000;
    w().AnnualPastureDemand(kSheep) = 200000;
  }
  TBlockV6& Block(int b) { return *ChildOfClass<TBlockV6>(&farm_, b - 1); }
  double EatenByType(int t) const {
    return w().BlockAnimalPastureEaten(1, t) * 40 + w().BlockAnimalPastureEaten(2, t) * 60;
  }
  TFarmDataV6 farm_{nullptr};
};

// Method 1: equal productivity, so pasture is eaten by area and animal share; every type's demand
// is eaten in full, whatever the method.
TEST_F(PastureDistribution, DemandIsEatenInFullAndByProductivity) {
  struct Case {
    const char* name;
    int method;
  } cases[] = {{"no difference", 1}, {"relative yield from the block model", 2}, {"entered", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    farm_.RelProdMethod = c.method;
    Block(1).RelProduct = 0.8;
    Block(2).RelProduct = 1.0;
    DistributeAnimalsToBlocks(farm_, 1);
    EXPECT_NEAR(EatenByType(kDairy), 600000, 1e-6 * 600000);
    EXPECT_NEAR(EatenByType(kSheep), 200000, 1e-6 * 200000);
    EXPECT_EQ(w().BlockAnimalPastureEaten(1, kSheep), 0.0);
    for (int b = 1; b <= 2; ++b) {
      EXPECT_GT(w().BlockPastureUtilisation(b), 0.0);
      EXPECT_NEAR(w().BlockPastureGrown(b), w().BlockPastureEaten(b) / w().BlockPastureUtilisation(b), 1e-6);
    }
    EXPECT_EQ(ReportStringTables.BlockPastureReportCells(1, 1, 1),
              std::to_string(static_cast<int>(std::lround(w().BlockPastureEaten(1)))));
  }
}

// The balancing rounds grow pasture on each block in proportion to its productivity.
TEST_F(PastureDistribution, GrowthFollowsRelativeYield) {
  farm_.RelProdMethod = 2;
  DistributeAnimalsToBlocks(farm_, 1);
  EXPECT_NEAR(w().BlockPastureGrown(1) / w().BlockPastureGrown(2), 0.5, 0.05);
}

// A block from which supplement is harvested grows that supplement on top of what is eaten.
TEST_F(PastureDistribution, HarvestedSupplementIsGrownToo) {
  farm_.RelProdMethod = 1;
  w().RemovedSuppBlockHarvest(2) = 2000;
  DistributeAnimalsToBlocks(farm_, 1);
  EXPECT_NEAR(EatenByType(kDairy) + EatenByType(kSheep), 800000, 1e-6 * 800000);
  EXPECT_NEAR(w().BlockPastureGrown(2), w().BlockPastureEaten(2) / w().BlockPastureUtilisation(2) + 2000, 1e-6);
  EXPECT_EQ(ReportStringTables.BlockPastureReportCells(1, 2, 3), "2000");
}

// Entered productivities that are all 0 count as equal instead of dividing by a zero maximum.
TEST_F(PastureDistribution, NoProductivityAnywhereCountsAsEqual) {
  farm_.RelProdMethod = 3;
  Block(1).RelProduct = Block(2).RelProduct = 0;
  DistributeAnimalsToBlocks(farm_, 1);
  for (int b = 1; b <= 2; ++b) {
    EXPECT_TRUE(std::isfinite(w().BlockPastureEaten(b)));
    EXPECT_TRUE(std::isfinite(w().BlockPastureGrown(b)));
  }
  EXPECT_NEAR(EatenByType(kDairy), 600000, 1e-6 * 600000);
}

TEST_F(PastureDistribution, NoGrazedBlocksLeavesEverythingAtZero) {
  farm_.RelProdMethod = 1;
  ReportStringTables.BlockPastureReportCells(1, 1, 1) = "";
  for (int b = 1; b <= 2; ++b) w().BlockCarriesAnimals(b) = false;
  DistributeAnimalsToBlocks(farm_, 1);
  EXPECT_EQ(w().BlockPastureEaten(1) + w().BlockPastureEaten(2), 0.0);
  EXPECT_EQ(ReportStringTables.BlockPastureReportCells(1, 1, 1), "");
}

// The rebalance scales the monthly intakes to the monthly demand and rebuilds the shares from them.
TEST_F(PastureDistribution, RebalanceMatchesMonthlyDemandAndRebuildsShares) {
  for (int m = 1; m <= 12; ++m) {
    w().MonthlyPastureDemand(kDairy, m) = 50000;
    w().BlockPastureIntake(1, kDairy, m) = 500;  // 20 t on block 1
    w().BlockPastureIntake(2, kDairy, m) = 500;  // 30 t on block 2
  }
  PerBlock<double> utilisation{};
  RebalanceBlockIntakes(farm_, 1, utilisation);
  EXPECT_NEAR(w().BlockPastureIntake(1, kDairy, 1) * 40 + w().BlockPastureIntake(2, kDairy, 1) * 60, 50000, 1e-6);
  EXPECT_NEAR(w().BlockAnimalTypeShare(2, kDairy), 100.0, 1e-9);
  EXPECT_EQ(w().BlockAnimalTypeShare(2, kSheep), 0.0);
  EXPECT_GT(utilisation(1), 0.0);
}

// A continued defoliation gives the crop block its pasture productivity in the months to the
// continued-defoliation month of the year it names, as the same months entered as a grazed sowing
// do. Block 2 is a crop block of dairy cows only (June the final month: crop month 13 is July);
// productivities are entered, so each block's pasture eaten per ha follows its productivity.
TEST_F(PastureDistribution, ContinuedDefoliationOfACropBlockCountsToItsDefoliationMonth) {
  struct Month {
    int month, management, crop, defolMan, contMonth, contYear;
  };
  struct Case {
    const char* name;
    std::vector<Month> months;
    double productivity;  // of the crop block, one month's growth share a twelfth
  } cases[] = {
      {"defoliated at 13 to July of the first year, which lies behind: to the end",
       {{2, 1, PastureCrop, 5, 0, 0}, {13, 4, 0, 0, 7, 1}},
       1.0},
      {"control: the same months as a grazed sowing", {{13, 1, PastureCrop, 1, 0, 0}}, 1.0},
      {"sown at 1, defoliated from 5 to February of the second year (month 20)",
       {{1, 1, PastureCrop, 5, 0, 0}, {5, 4, 0, 0, 2, 2}},
       8.0 / 12},
      {"control: a grazed sowing at 5 ended in 21",
       {{5, 1, PastureCrop, 1, 0, 0}, {21, 5, 0, 0, 0, 0}},
       8.0 / 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    farm_.RelProdMethod = 4;
    Block(1).RelProduct = 1.0;
    TBlockV6& crop = Block(2);
    crop.BlockType = 5;
    crop.FinalMonth = 6;
    crop.PreCrop = 4;
    crop.FreeCropMonths();
    crop.AddCropMonths();
    for (const Month& e : c.months) {
      TCropBlockMonthV6& m = *ChildOfClass<TCropBlockMonthV6>(&crop, e.month - 1);
      m.Cropmanagement = e.management;
      m.CropSeqNumber = e.crop;
      m.DefolMan = e.defolMan;
      m.ContDefolMonth = e.contMonth;
      m.ContDefolYear = e.contYear;
    }
    w().ModelBlockTypes(2) = 5;
    w().BlockAnimalTypeShare(2, kDairy) = 100;
    w().BlockAnimalTypeShare(2, kSheep) = 0;
    w().AnimalTypePresent(kSheep) = false;
    w().ModelAnimalTypeCount = 1;
    w().AnnualPastureDemand(kSheep) = 0;
    for (int m = 1; m <= 12; ++m) w().BlockMonthlyGrowthShare(2, m) = 1.0 / 12;
    DistributeAnimalsToBlocks(farm_, 1);
    ASSERT_GT(w().BlockPastureEaten(1), 0.0);
    EXPECT_NEAR(w().BlockPastureEaten(2) / w().BlockPastureEaten(1), c.productivity, 1e-9);
  }
}

}  // namespace
}  // namespace tarvo::farm
