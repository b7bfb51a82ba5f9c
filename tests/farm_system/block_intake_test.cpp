#include "farm/system/block_intake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "farm/blocks/crop_disposal.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3, kPigs = 7;
constexpr int kN = 1;

TModelWorkingArrays& w() { return ModelWorkingArrays; }

// Pastoral blocks of 40 and 60 ha, a 10 ha crop block grazed by the dairy herd in June and July
// and a fodder-crop copy of no area.
class BlockIntake : public ::testing::Test {
 protected:
  void SetUp() override {
    static const auto blank = std::make_unique<TModelWorkingArrays>();
    ModelWorkingArrays = *blank;
    CropFeedTables = TCropFeedTables{};
    farm_.SetDefaults();
    while (ChildCountOfClass<TBlockV6>(&farm_) < 4) farm_.AddNewChild<TBlockV6>();
    w().ModelBlockCount = 4;
    const int types[] = {0, 1, 1, 5, 2};
    const double areas[] = {0, 40, 60, 10, 0};
    for (int b = 1; b <= 4; ++b) {
      w().ModelBlockTypes(b) = types[b];
      w().ModelBlockAreas(b) = areas[b];
      ChildOfClass<TBlockV6>(&farm_, b - 1)->BlockType = types[b];
    }
    w().AnimalTypePresent(kDairy) = true;
    for (int b = 1; b <= 2; ++b) {
      w().BlockAnimalTypeShare(b, kDairy) = 100;
      for (int m = 1; m <= 12; ++m) w().BlockMonthlyAnimalPresence(b, kDairy, m) = true;
    }
    w().BlockAnimalPastureEaten(1, kDairy) = 3000;  // kg DM/ha/yr
    w().BlockAnimalPastureEaten(2, kDairy) = 5000;
    for (int m = 1; m <= 12; ++m) {
      w().MonthlyPastureDemand(kDairy, m) = (m >= 6 && m <= 8 ? 10000.0 : 50000.0) * (3000 * 40 + 5000 * 60) / 570000;
      w().AnimalMonthlyME(kDairy, m) = 1e5;
    }
  }
  TFarmDataV6 farm_{nullptr};
};

// After the balancing passes each block's year of intake is its pasture eaten times its area, and
// months without animals get nothing.
TEST_F(BlockIntake, AllocationKeepsEachBlocksAnnualIntake) {
  for (int m = 1; m <= 3; ++m) w().BlockMonthlyAnimalPresence(1, kDairy, m) = false;
  AllocateIntakeToBlocks();
  for (int b = 1; b <= 2; ++b) {
    double year = 0.0;
    for (int m = 1; m <= 12; ++m) year += w().BlockPastureIntake(b, kDairy, m);
    EXPECT_NEAR(year, w().BlockAnimalPastureEaten(b, kDairy), 1e-6 * year) << b;
  }
  EXPECT_EQ(w().BlockPastureIntake(1, kDairy, 2), 0.0);
  EXPECT_GT(w().BlockPastureIntake(2, kDairy, 2), w().BlockPastureIntake(2, kDairy, 7));
}

// Excreta follow what was eaten on each block; in a month nothing was eaten on the blocks they go
// to the pastoral blocks by area, so none is lost. The pig model's cells are left alone.
TEST_F(BlockIntake, ExcretaLandOnTheBlocksWithoutLoss) {
  AllocateIntakeToBlocks();
  for (int m = 1; m <= 12; ++m) w().BlockPastureIntake(1, kDairy, m) = w().BlockPastureIntake(2, kDairy, m) = 0;
  for (int m = 2; m <= 12; ++m) w().BlockPastureIntake(1, kDairy, m) = w().BlockPastureIntake(2, kDairy, m) = 100;
  w().BlockPastureIntake(1, kDairy, 5) = 300;
  for (int m = 1; m <= 12; ++m) {
    w().AnimalDungExcreta(kDairy, kN, m) = 1000;
    w().AnimalUrineExcreta(kDairy, kN, m) = 3000;
  }
  w().ModelBlockTypes(3) = 6;  // an outdoor-pig block whose pig excreta the pig model set
  w().BlockDungExcreta(3, kPigs, 1, kN) = 7;
  SumBlockIntakes();
  DistributeExcretaToBlocks();
  EXPECT_EQ(w().BlockDungExcreta(3, kPigs, 1, kN), 7.0);
  for (int m = 1; m <= 12; ++m) {
    double dung = 0.0, urine = 0.0;
    for (int b = 1; b <= 4; ++b) {
      if (b != 3) dung += w().BlockDungExcreta(b, kDairy, m, kN) * w().ModelBlockAreas(b);
      urine += w().BlockUrineExcreta(b, kDairy, m, kN) * w().ModelBlockAreas(b);
      EXPECT_TRUE(std::isfinite(w().BlockUrineExcreta(b, kDairy, m, kN)));
    }
    EXPECT_NEAR(dung, 1000, 1e-9) << m;
    EXPECT_NEAR(urine, 3000, 1e-9) << m;
  }
  // January: nothing eaten, so by area (40 : 60); May: by intake (300 x 40 : 100 x 60).
  EXPECT_NEAR(w().BlockUrineExcreta(1, kDairy, 1, kN), 3000.0 / 100, 1e-9);
  EXPECT_NEAR(w().BlockUrineExcreta(1, kDairy, 5, kN) * 40, 3000.0 * 12000 / 18000, 1e-9);
}

// A farm of fewer blocks than the one before leaves nothing of the earlier farm's last blocks in the
// intake totals.
TEST_F(BlockIntake, FewerBlocksLeaveNoTotalsOfTheBlocksDropped) {
  for (int m = 1; m <= 12; ++m) w().BlockPastureIntake(3, kDairy, m) = 50;
  w().BlockMonthlyAnimalPresence(3, kDairy, 6) = true;
  w().ModelBlockTypes(3) = 1;
  SumBlockIntakes();
  ASSERT_GT(BlockIntakeTotals().BlockTypeMonthIntake(3, kDairy, 6), 0.0);
  ASSERT_GT(BlockIntakeTotals().BlockTypeMonthPastoralArea(3, kDairy, 6), 0.0);
  w().ModelBlockCount = 2;
  SumBlockIntakes();
  const BlockDistributionTotals& g = BlockIntakeTotals();
  for (int b = 3; b <= kMaxBlocks; ++b)
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(g.BlockTypeMonthIntake(b, kDairy, m), 0.0) << b << " " << m;
      EXPECT_EQ(g.BlockTypeMonthPastoralArea(b, kDairy, m), 0.0) << b << " " << m;
    }
  double year = 0.0;
  for (int m = 1; m <= 12; ++m) year += g.TypeMonthIntakeTotal(kDairy, m);
  EXPECT_NEAR(g.TypeAnnualIntakeTotal(kDairy), year, 1e-9 * year);
}

// Intake a farm of more blocks left on its last blocks is gone when a farm of fewer is allocated.
TEST_F(BlockIntake, FewerBlocksLeaveNoIntakeOnTheBlocksDropped) {
  AllocateIntakeToBlocks();
  ASSERT_GT(w().BlockPastureIntake(2, kDairy, 6), 0.0);
  w().ModelBlockCount = 1;
  AllocateIntakeToBlocks();
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(w().BlockPastureIntake(2, kDairy, m), 0.0) << m;
    EXPECT_GT(w().BlockPastureIntake(1, kDairy, m), 0.0) << m;
  }
}

// A second distribution replaces the first: a block the herd no longer eats on keeps no excreta,
// and the other takes all of them.
TEST_F(BlockIntake, ARepeatedDistributionReplacesTheExcretaOfTheFirst) {
  for (int m = 1; m <= 12; ++m) {
    w().BlockPastureIntake(1, kDairy, m) = w().BlockPastureIntake(2, kDairy, m) = 100;
    w().AnimalDungExcreta(kDairy, kN, m) = 1000;
    w().AnimalUrineExcreta(kDairy, kN, m) = 3000;
  }
  SumBlockIntakes();
  DistributeExcretaToBlocks();
  ASSERT_GT(w().BlockUrineExcreta(2, kDairy, 5, kN), 0.0);
  for (int m = 1; m <= 12; ++m) w().BlockPastureIntake(2, kDairy, m) = 0;
  SumBlockIntakes();
  DistributeExcretaToBlocks();
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(w().BlockDungExcreta(2, kDairy, m, kN), 0.0) << m;
    EXPECT_EQ(w().BlockUrineExcreta(2, kDairy, m, kN), 0.0) << m;
    EXPECT_NEAR(w().BlockDungExcreta(1, kDairy, m, kN) * 40, 1000.0, 1e-9) << m;
    EXPECT_NEAR(w().BlockUrineExcreta(1, kDairy, m, kN) * 40, 3000.0, 1e-9) << m;
  }
}

// Crop the herd eats on a block is intake there: grazed on the crop block in June (500 kg DM/ha of
// its 10 ha beside 100 kg/ha of pasture on 100 ha) or fed out on the first pastoral block in
// September (50 kg DM/ha), and the excreta follow it.
TEST_F(BlockIntake, CropEatenOnABlockTakesItsShareOfTheExcreta) {
  for (int m = 1; m <= 12; ++m) {
    w().BlockPastureIntake(1, kDairy, m) = w().BlockPastureIntake(2, kDairy, m) = 100;
    w().AnimalUrineExcreta(kDairy, kN, m) = 3000;
  }
  CropFeedTables.BlockCropFeedDM(3, kDairy, 6) = 500;
  CropFeedTables.BlockCropFeedDM(1, kDairy, 9) = 50;
  SumBlockIntakes();
  DistributeExcretaToBlocks();
  const auto urine = [&](int b, int m) { return w().BlockUrineExcreta(b, kDairy, m, kN) * w().ModelBlockAreas(b); };
  EXPECT_NEAR(urine(3, 6), 3000.0 * 5000 / 15000, 1e-9);
  EXPECT_NEAR(urine(1, 6) + urine(2, 6) + urine(3, 6), 3000.0, 1e-9);
  EXPECT_NEAR(urine(1, 9), urine(2, 9), 1e-9);  // 150 x 40 beside 100 x 60
  EXPECT_EQ(urine(3, 9), 0.0);
}

// A crop grazed 24 hours a day keeps all its excreta; grazed 6 hours a day it keeps a quarter, the
// rest going to the pastoral blocks.
TEST_F(BlockIntake, CropGrazingHoursDecideWhatStaysOnTheCrop) {
  TBlockV6& crop = *ChildOfClass<TBlockV6>(&farm_, 2);
  if (ChildCountOfClass<TCropBlockMonthV6>(&crop) < 24) crop.AddCropMonths();
  crop.FinalMonth = 12;  // crop months 13..24 are January..December
  for (const double hours : {24.0, 6.0}) {
    SCOPED_TRACE(hours);
    ChildOfClass<TCropBlockMonthV6>(&crop, 12 + 5)->FCGrazingTime = static_cast<int32_t>(hours);  // June
    for (int b = 1; b <= 3; ++b) {
      w().BlockUrineExcreta(b, kDairy, 6, kN) = 10;
      w().BlockDungExcreta(b, kDairy, 6, kN) = 4;
    }
    TransferCropGrazingExcreta(farm_);
    EXPECT_NEAR(w().BlockUrineExcreta(3, kDairy, 6, kN), 10 * hours / 24, 1e-9);
    EXPECT_NEAR(w().BlockDungExcreta(3, kDairy, 6, kN), 4 * hours / 24, 1e-9);
    double urine = 0.0;
    for (int b = 1; b <= 3; ++b) urine += w().BlockUrineExcreta(b, kDairy, 6, kN) * w().ModelBlockAreas(b);
    EXPECT_NEAR(urine, 10.0 * 110, 1e-9);
  }
}

// Sheep on a Merino block count for 0.66 of sheep elsewhere; a block of no area gets nothing per
// ha rather than a division by 0.
TEST_F(BlockIntake, ProductRemovalFollowsIntakeAndItsWeights) {
  w().AnimalTypePresent(kSheep) = true;
  for (int b = 1; b <= 2; ++b) {
    w().BlockAnimalTypeShare(b, kDairy) = 0;
    w().BlockAnimalTypeShare(b, kSheep) = 100;
    w().ImportedPaddockBlockDM(b) = 100;
  }
  w().ImportedPaddockBlockDM(4) = 100;
  w().BlockAnimalTypeShare(4, kSheep) = 100;
  w().BlockMerino(1) = true;
  for (int m = 1; m <= 12; ++m) w().PaddockMonthShare(kSheep, m) = 1.0 / 12;
  w().AnimalProductNutrients(kSheep, kN) = w().AnimalNetProductNutrients(kSheep, kN) = 1000;
  w().MineralSupplementNutrient(kSheep, kN) = 100;
  SumBlockIntakes();
  CalcBlockAnimalProductRemoval();
  // Intake 100 kg/ha on both: weights 0.66 x 40 and 1 x 60.
  const double y = 0.66 * 40 + 60;
  EXPECT_NEAR(w().BlockProductRemovalPerHa(1, kN), 1000 * 0.66 * 40 / y / 40, 1e-9);
  EXPECT_NEAR(w().BlockProductRemovalPerHa(2, kN), 1000 * 60 / y / 60, 1e-9);
  EXPECT_NEAR(w().BlockMineralBalancePerHa(2, kN), 100 * 60 / y / 60, 1e-9);
  EXPECT_EQ(w().BlockProductRemovalPerHa(4, kN), 0.0);
  EXPECT_EQ(w().BlockMineralBalancePerHa(4, kN), 0.0);
}

// Pastoral blocks copy their animal shares; a crop block nobody grazes has none.
TEST_F(BlockIntake, FeedingSharesOfPastoralBlocksCopyTheirShares) {
  BlockByType<double> shares{};
  shares(3, kDairy) = 55;
  CalcBlockFeedingShares(farm_, true, shares);
  EXPECT_EQ(shares(1, kDairy), 100.0);
  EXPECT_EQ(shares(3, kDairy), 55.0);  // only the pastoral rows change
  CalcBlockFeedingShares(farm_, false, shares);
  EXPECT_EQ(shares(1, kDairy), 100.0);
  EXPECT_EQ(shares(3, kDairy), 0.0);  // a crop nobody grazes
}

}  // namespace
}  // namespace tarvo::farm
