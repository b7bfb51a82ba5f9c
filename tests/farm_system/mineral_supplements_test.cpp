#include "farm/system/mineral_supplements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

constexpr int kN = 1, kP = 2, kK = 3, kS = 4, kCa = 5, kMg = 6, kNa = 7, kH = 8;
constexpr int kDairy = 1, kDairyRep = 2, kSheep = 3, kBeef = 4, kDeer = 5, kGoat = 6, kPigs = 7, kOther = 8;

class MineralSupplements : public ::testing::Test {
 protected:
  void SetUp() override {
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    ModelWorkingArrays.AnimalTypeStockUnits.Fill(0.0);
    ModelWorkingArrays.ModelDairyCowNumber = 0;
    ModelWorkingArrays.MineralSupplementNutrient.Fill(0.0);
  }
  void TearDown() override {
    ModelWorkingArrays.AnimalTypeStockUnits.Fill(0.0);
    ModelWorkingArrays.ModelDairyCowNumber = 0;
    ModelWorkingArrays.MineralSupplementNutrient.Fill(0.0);
  }
  void StockUnits(double sheep, double beef, double deer) {
    ModelWorkingArrays.AnimalTypeStockUnits(kSheep) = sheep;
    ModelWorkingArrays.AnimalTypeStockUnits(kBeef) = beef;
    ModelWorkingArrays.AnimalTypeStockUnits(kDeer) = deer;
  }
  double Table(int type, int nutrient) const {
    return ModelWorkingArrays.MineralSupplementNutrient(type, nutrient);
  }

  std::unique_ptr<TFarmDataV6> farm_;
};

TEST_F(MineralSupplements, NonDairyTotalsSplitByStockUnitsWithRemainderToFirstLargestShare) {
  struct Case {
    double sheep, beef, deer;
    int32_t total;
    int32_t wantSheep, wantBeef, wantDeer;
  };
  const Case cases[] = {
      {60, 30, 10, 100, 60, 30, 10},
      {1, 1, 1, 100, 34, 33, 33},  // 33 each, the lost 1 goes to sheep
      {1, 1, 1, 2, 0, 1, 1},       // rounding gave 3: the extra 1 comes off sheep
      {0, 5, 5, 7, 0, 3, 4},       // halves go to the even neighbour (4, 4), beef loses 1
  };
  for (const Case& c : cases) {
    SetUp();
    StockUnits(c.sheep, c.beef, c.deer);
    farm_->TotalMgOnondairy = c.total;
    farm_->TotalNnondairy = c.total;
    farm_->TotalMgOdairyrep = 9;  // a type without stock units is overwritten with 0
    SplitNonDairyMinerals(*farm_);
    SCOPED_TRACE(testing::Message() << c.sheep << "/" << c.beef << "/" << c.deer << " of " << c.total);
    EXPECT_EQ(farm_->TotalMgOsheep, c.wantSheep);
    EXPECT_EQ(farm_->TotalMgObeef, c.wantBeef);
    EXPECT_EQ(farm_->TotalMgOdeer, c.wantDeer);
    EXPECT_EQ(farm_->TotalNsheep, c.wantSheep);
    EXPECT_EQ(farm_->TotalMgOdairyrep, 0);
    EXPECT_EQ(farm_->TotalMgOdairygoat, 0);
    EXPECT_EQ(farm_->TotalMgOother, 0);
    EXPECT_EQ(farm_->TotalMgOdairy, 0);
  }
}

TEST_F(MineralSupplements, OutdoorPigsTakeNoShare) {
  ModelWorkingArrays.AnimalTypeStockUnits(kPigs) = 1000;
  ModelWorkingArrays.AnimalTypeStockUnits(kOther) = 10;
  ModelWorkingArrays.AnimalTypeStockUnits(kGoat) = 10;
  farm_->TotalSaltnondairy = 40;
  SplitNonDairyMinerals(*farm_);
  EXPECT_EQ(farm_->TotalSaltother, 20);
  EXPECT_EQ(farm_->TotalSaltdairygoat, 20);
}

TEST_F(MineralSupplements, ZeroNonDairyTotalKeepsEnteredPerTypeFields) {
  StockUnits(50, 50, 0);
  farm_->TotalSaltsheep = 17;
  farm_->TotalLimeFlourbeef = 23;
  farm_->TotalPnondairy = 10;
  SplitNonDairyMinerals(*farm_);
  EXPECT_EQ(farm_->TotalSaltsheep, 17);
  EXPECT_EQ(farm_->TotalLimeFlourbeef, 23);
  EXPECT_EQ(farm_->TotalPsheep, 5);
  EXPECT_EQ(farm_->TotalPbeef, 5);
}

TEST_F(MineralSupplements, DairyOnlyFarmSplitsNothing) {
  ModelWorkingArrays.AnimalTypeStockUnits(kDairy) = 300;
  farm_->TotalMgOnondairy = 100;
  farm_->TotalMgOsheep = 4;
  farm_->saltblockrate_nondairy1 = 10;
  farm_->saltblocktype_nondairy1 = 1;
  farm_->salt_nondairy1Wt = 20;
  farm_->saltblockrate_sheep1 = 3;
  farm_->salt_sheep1Wt = 5;
  CalcMineralSupplements(*farm_);
  EXPECT_EQ(farm_->TotalMgOsheep, 4);
  EXPECT_EQ(farm_->saltblockrate_sheep1, 3);
  EXPECT_EQ(farm_->salt_sheep1Wt, 5);
  EXPECT_EQ(farm_->saltblockrate_beef1, 0);
  EXPECT_DOUBLE_EQ(Table(kSheep, kMg), 2.4);
  EXPECT_DOUBLE_EQ(Table(kDairy, kMg), 0.0);
}

TEST_F(MineralSupplements, NonDairyBlocksSplitRateAndCopyValuesButNotNames) {
  StockUnits(60, 30, 10);
  farm_->saltblocktype_nondairy1 = 4;
  farm_->saltblockrate_nondairy1 = 1;  // 0.6 rounds to 1 for sheep; beef and deer get 0
  farm_->salt_nondairy1Name = "Cobalt block";
  farm_->salt_nondairy1Wt = 20;
  farm_->salt_nondairy1Mg = 4;
  farm_->salt_nondairy1Cl = 50;
  farm_->saltblocktype_beef1 = 2;  // entered per type: replaced by the split
  farm_->saltblockrate_beef1 = 8;
  farm_->salt_beef1Wt = 15;
  farm_->salt_beef1Name = "Own block";
  // block 2 of non-dairy stock left at rate 0: every non-dairy type's block 2 is cleared
  farm_->saltblocktype_deer2 = 1;
  farm_->saltblockrate_deer2 = 6;
  farm_->salt_deer2Na = 30;
  SplitNonDairyMinerals(*farm_);

  EXPECT_EQ(farm_->saltblockrate_sheep1, 1);
  EXPECT_EQ(farm_->saltblocktype_sheep1, 4);
  EXPECT_DOUBLE_EQ(farm_->salt_sheep1Wt, 20);
  EXPECT_DOUBLE_EQ(farm_->salt_sheep1Mg, 4);
  EXPECT_DOUBLE_EQ(farm_->salt_sheep1Cl, 50);
  EXPECT_EQ(farm_->salt_sheep1Name, "");

  EXPECT_EQ(farm_->saltblockrate_beef1, 0);
  EXPECT_EQ(farm_->saltblocktype_beef1, 0);
  EXPECT_DOUBLE_EQ(farm_->salt_beef1Wt, 0);
  EXPECT_EQ(farm_->salt_beef1Name, "Own block");
  EXPECT_EQ(farm_->saltblocktype_deer1, 0);

  EXPECT_EQ(farm_->saltblockrate_deer2, 0);
  EXPECT_EQ(farm_->saltblocktype_deer2, 0);
  EXPECT_DOUBLE_EQ(farm_->salt_deer2Na, 0);
}

TEST_F(MineralSupplements, TidyClearsOnlyBlocksWithoutTypeAndRate) {
  farm_->salt_dairy1Name = "Left over";
  farm_->salt_dairy1Wt = 20;
  farm_->salt_dairy1K = 3;
  farm_->saltblocktype_dairy2 = 1;  // a type but no rate: kept
  farm_->salt_dairy2Wt = 12;
  farm_->salt_nondairy1Name = "Empty";
  farm_->salt_nondairy1Mg = 5;
  farm_->saltblocktype_nondairy2 = 3;
  farm_->saltblockrate_nondairy2 = 4;
  farm_->salt_nondairy2Name = "Block two";
  farm_->salt_nondairy2Wt = 25;
  farm_->salt_nondairy2Na = 38;
  SplitNonDairyMinerals(*farm_);
  EXPECT_EQ(farm_->salt_dairy1Name, "");
  EXPECT_DOUBLE_EQ(farm_->salt_dairy1Wt, 0);
  EXPECT_DOUBLE_EQ(farm_->salt_dairy1K, 0);
  EXPECT_DOUBLE_EQ(farm_->salt_dairy2Wt, 12);
  EXPECT_EQ(farm_->salt_nondairy1Name, "");
  EXPECT_DOUBLE_EQ(farm_->salt_nondairy1Mg, 0);
  EXPECT_EQ(farm_->salt_nondairy2Name, "Block two");
  EXPECT_DOUBLE_EQ(farm_->salt_nondairy2Wt, 25);
  EXPECT_DOUBLE_EQ(farm_->salt_nondairy2Na, 38);
}

TEST_F(MineralSupplements, ProductsGiveTheirElements) {
  farm_->TotalSaltdairy = 50;
  farm_->TotalNdairy = 10;
  farm_->TotalMgOother = 10;
  farm_->TotalMgClother = 100;
  farm_->TotalMgSO4other = 100;
  farm_->TotalLimeFlourdairygoat = 100;
  farm_->TotalPdairyrep = 7;
  CalcMineralSupplements(*farm_);
  EXPECT_DOUBLE_EQ(Table(kDairy, kNa), 19.5);
  EXPECT_DOUBLE_EQ(Table(kDairy, kN), 4.6);
  EXPECT_DOUBLE_EQ(Table(kOther, kMg), 6 + 14.5 + 9.9);
  EXPECT_DOUBLE_EQ(Table(kOther, kS), 13);
  EXPECT_DOUBLE_EQ(Table(kGoat, kCa), 33);
  EXPECT_DOUBLE_EQ(Table(kDairyRep, kP), 7);
  for (int t = 1; t <= kAnimalTypes; ++t) {
    EXPECT_DOUBLE_EQ(Table(t, kK), 0);
    EXPECT_DOUBLE_EQ(Table(t, kH), 0);
  }
}

TEST_F(MineralSupplements, DairyMagnesiumDrenchBySource) {
  struct Case {
    int32_t source;
    double mg, s;
  };
  // 200 cows x 10 x 6 weeks x 7 days / 1000 = 84 kg
  const Case cases[] = {{0, 0, 0}, {1, 50.4, 0}, {2, 8.316, 10.92}, {3, 12.18, 0}, {5, 50.4, 0}};
  for (const Case& c : cases) {
    SetUp();
    ModelWorkingArrays.ModelDairyCowNumber = 200;
    farm_->Mgsourcedairy = c.source;
    farm_->Mgratedairy = 10;
    farm_->Mgweekdairy = 6;
    farm_->Mgsourcenondairy = 2;  // the non-dairy drench is not read
    farm_->Mgratenondairy = 10;
    farm_->Mgweeknondairy = 6;
    CalcMineralSupplements(*farm_);
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(Table(kDairy, kMg), c.mg, 1e-9);
    EXPECT_NEAR(Table(kDairy, kS), c.s, 1e-9);
    EXPECT_DOUBLE_EQ(Table(kDairyRep, kMg), 0);
  }
}

TEST_F(MineralSupplements, DairySaltAndLimeDrenchesAndDusting) {
  ModelWorkingArrays.ModelDairyCowNumber = 100;
  farm_->Naratedairy = 20;  // 100 x 20 x 5 x 7 / 1000 = 70 kg salt
  farm_->Naweekdairy = 5;
  farm_->Caratedairy = 50;  // 100 x 50 x 2 x 7 / 1000 = 70 kg lime flour
  farm_->Caweekdairy = 2;
  farm_->Mgdustratedairy = 10;
  farm_->Nadustratedairy = 10;
  farm_->Cadustratedairy = 10;
  CalcMineralSupplements(*farm_);
  EXPECT_NEAR(Table(kDairy, kNa), 0.39 * 80, 1e-9);
  EXPECT_NEAR(Table(kDairy, kCa), 0.33 * 80, 1e-9);
  EXPECT_NEAR(Table(kDairy, kMg), 6, 1e-9);
}

TEST_F(MineralSupplements, SaltBlocksAddTheirContentsButNoChloride) {
  farm_->saltblocktype_dairy1 = 1;
  farm_->saltblockrate_dairy1 = 12;
  farm_->salt_dairy1Wt = 20;
  farm_->salt_dairy1Mg = 4;
  farm_->salt_dairy1K = 1;
  farm_->salt_dairy1Cl = 40;
  farm_->salt_dairy1Na = -5;  // a negative content adds nothing
  farm_->saltblocktype_dairy2 = 1;
  farm_->saltblockrate_dairy2 = 12;
  farm_->salt_dairy2Wt = 0;  // no weight: nothing whatever the rate
  farm_->salt_dairy2Mg = 50;
  farm_->saltblockrate_beef2 = 2;
  farm_->saltblocktype_beef2 = 1;
  farm_->salt_beef2Wt = 10;
  farm_->salt_beef2N = 5;
  farm_->salt_beef2P = 10;
  farm_->salt_beef2S = 15;
  farm_->salt_beef2Ca = 20;
  CalcMineralSupplements(*farm_);
  EXPECT_NEAR(Table(kDairy, kMg), 9.6, 1e-9);
  EXPECT_NEAR(Table(kDairy, kK), 2.4, 1e-9);
  EXPECT_DOUBLE_EQ(Table(kDairy, kNa), 0);
  EXPECT_DOUBLE_EQ(Table(kDairy, kH), 0);
  EXPECT_NEAR(Table(kBeef, kN), 1, 1e-9);
  EXPECT_NEAR(Table(kBeef, kP), 2, 1e-9);
  EXPECT_NEAR(Table(kBeef, kS), 3, 1e-9);
  EXPECT_NEAR(Table(kBeef, kCa), 4, 1e-9);
}

TEST_F(MineralSupplements, SplitNonDairyBlockFeedsEachType) {
  StockUnits(50, 50, 0);
  farm_->saltblocktype_nondairy2 = 1;
  farm_->saltblockrate_nondairy2 = 10;
  farm_->salt_nondairy2Wt = 20;
  farm_->salt_nondairy2Mg = 4;
  CalcMineralSupplements(*farm_);
  EXPECT_NEAR(Table(kSheep, kMg), 4, 1e-9);
  EXPECT_NEAR(Table(kBeef, kMg), 4, 1e-9);
  EXPECT_DOUBLE_EQ(Table(kDeer, kMg), 0);
}

TEST_F(MineralSupplements, ClearsEarlierResultsAndZeroInputsGiveZeros) {
  ModelWorkingArrays.MineralSupplementNutrient.Fill(5.0);
  ModelWorkingArrays.ModelDairyCowNumber = 150;
  CalcMineralSupplements(*farm_);
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int n = 1; n <= kNutrients; ++n) {
      EXPECT_FALSE(std::isnan(Table(t, n)));
      EXPECT_DOUBLE_EQ(Table(t, n), 0) << t << " " << n;
    }
}

TEST(MineralShares, LargestShareFirstOfEqualAndRemainderOnlyWhenNeeded) {
  PerType<double> shares;
  shares(4) = 0.4;
  shares(6) = 0.4;
  shares(8) = 0.2;
  EXPECT_EQ(IndexOfLargestShare(shares), 4);
  shares(6) = 0.4 + 1e-6;
  EXPECT_EQ(IndexOfLargestShare(shares), 6);
  shares(6) = 0.4 + 1e-14;  // not strictly larger within the tolerance
  EXPECT_EQ(IndexOfLargestShare(shares), 4);

  PerType<int32_t> values;
  values(4) = 4;
  values(6) = 4;
  values(8) = 2;
  AddRoundingRemainder(shares, 10, values);
  EXPECT_EQ(values(4), 4);
  AddRoundingRemainder(shares, 12, values);
  EXPECT_EQ(values(4), 6);
  EXPECT_EQ(values(6), 4);
}

}  // namespace
}  // namespace tarvo::farm
