// The animals, effluent and supplement consistency check on small farm trees: block messages with
// their suffix, grazing for every type, effluent systems without receiving blocks, and paddock
// supplements without animals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/checks/animals_effluent_check.h"
#include "farm/checks/check_messages.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3, kBeef = 4;

class AnimalsEffluent : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedModelState();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    block_ = farm_->AddNewChild<TBlockV6>();
    block_->Name = "Flat";
    block_->BlockType = 1;
    w.ModelBlockCount = 1;
    w.ModelBlockTypes(1) = 1;
    w.ModelBlockNames(1) = "Flat";
    w.ModelPastoralArea = 50;
  }
  std::string Check() {
    std::string m = "stale";
    const bool ok = CheckAnimalsEffluentSupplements(*farm_, present_, none_, none_, none_, none_, m);
    EXPECT_EQ(ok, m.empty());
    return m;
  }
  TModelWorkingArrays& w = ModelWorkingArrays;
  PerType<bool> present_{}, none_{};
  std::unique_ptr<TFarmDataV6> farm_;
  TBlockV6* block_ = nullptr;
};

TEST_F(AnimalsEffluent, BlockMessages) {
  EXPECT_EQ(Check(),
            "A pastoral block has been defined but no animal numbers have been entered for block Flat");
  present_(kBeef) = true;
  block_->StockTypeSheep = true;
  EXPECT_EQ(Check(),
            "Sheep have been selected  to be on the block ('Animals on block' data pane) but stocking rates "
            "or numbers "
            "have not been entered for these animals ('Animal numbers' data pane) for block Flat");
  block_->StockTypeSheep = false;
  block_->StockTypeDairyRep = true;
  EXPECT_EQ(
      Check(),
      "Dairy replacements have been added but dairy animals have not been entered.  If dairy replacements "
      "are "
      "brought on to the farm in the absence of a milking herd, enter these as beef animals for block Flat");
  block_->StockTypeDairyRep = false;
  TBlockV6& house = *farm_->AddNewChild<TBlockV6>();
  house.BlockType = 10;
  house.Name = "  ";
  house.LiquidEffluentBlock = true;
  EXPECT_EQ(Check(),
            "Effluent is selected to be applied to a House, which is not currently allowed for block 2");
  house.LiquidEffluentBlock = false;
  block_->AddNewChild<TBlockSuppRemovedV6>()->Destination = 4;
  block_->AddNewChild<TBlockSuppRemovedV6>()->Destination = 3;
  EXPECT_EQ(Check(), "Supplement 2 is fed to a feed pad but none exists for block Flat");
  block_->Name = "  North\t ";
  EXPECT_EQ(Check(), "Supplement 2 is fed to a feed pad but none exists for block North");
}

TEST_F(AnimalsEffluent, GrazingForEveryType) {
  present_(kBeef) = true;
  farm_->BlockStockRatios = 1;  // the farm's ratios on every block: every present type is allocated
  EXPECT_EQ(Check(), "");
  w.ModelPastoralArea = 0;
  block_->BlockType = 7;
  // The check runs before the animal model: the months the type is on the farm say it eats there.
  for (int m = 1; m <= 12; ++m) w.MonthlyStockPresence(kBeef, m) = true;
  const std::string noGrazing =
      "Animal numbers for beef have been entered ('Stock numbers' data pane) but no blocks to graze these "
      "animals "
      "has been set up. A least one block carrying stock is required (Pastoral block, or fruit or crop block "
      "grazing farm based animals), otherwise all stock must be deleted.";
  EXPECT_EQ(Check(), noGrazing);
  for (int m = 1; m <= 12; ++m) w.MonthlyGrazeOffPercent(kBeef, m) = 100;  // eats nothing on the farm
  EXPECT_EQ(Check(), "");
  w.MonthlyGrazeOffPercent(kBeef, 3) = 40;
  EXPECT_EQ(Check(), noGrazing);
  for (int m = 1; m <= 12; ++m)
    w.MonthlyPadPercent(kBeef, m) = 100;  // on the pad all the time, no grazing hours
  EXPECT_EQ(Check(), "");
  // Outdoor pigs are fed by their own model and graze no block.
  present_(7) = true;
  for (int m = 1; m <= 12; ++m) w.MonthlyStockPresence(7, m) = true;
  EXPECT_EQ(Check(), "");
}

TEST_F(AnimalsEffluent, EffluentSystemsNeedReceivingBlocks) {
  present_(kDairy) = true;
  block_->StockTypeDairy = true;
  farm_->FDEeffmethod = 1;
  EXPECT_EQ(Check(),
            "The effluent management system was set as 'Spray from sump' on the 'Farm dairy effluent system' "
            "data pane "
            "but no blocks to receive farm dairy effluent have been set");
  w.ModelLiquidEffluentArea = 10;
  EXPECT_EQ(Check(), "");
  farm_->DairyImportLiquid = true;
  EXPECT_EQ(Check(),
            "Liquid dairy effluent has been imported through the farm-link option but none has been applied "
            "to blocks");
}

// The pad messages name each tested type whose first pad meets the rule; later pads of a type and
// the untested types are not looked at.
TEST_F(AnimalsEffluent, PadLiquidEffluentNamesTheTypesOfTheFirstPads) {
  present_(kDairy) = true;
  block_->StockTypeDairy = true;
  farm_->FDEeffmethod = 1;
  w.ModelLiquidEffluentArea = 10;
  auto addPad = [&](int type, int liquid, int asLiquid) {
    TWinterPadV6* pad = farm_->AddNewChild<TWinterPadV6>();
    pad->animaltype = type;
    pad->LiquidTreatment = liquid;
    pad->ASLiquidTreatment = asLiquid;
  };
  addPad(kBeef, 3, 0);
  addPad(kSheep, 3, 0);
  addPad(kDairy, 0, 2);
  addPad(kDairy, 0, 0);  // a second dairy pad: the first one stands
  addPad(6, 0, 0);
  addPad(6, 4, 0);  // the goats' second pad is not looked at
  const std::string names = std::string(AnimalTypeName(kDairy)) + ", " + std::string(AnimalTypeName(kBeef));
  EXPECT_EQ(Check(), "The Liquid effluent management method of a wintering pad/animal shelter for " + names +
                         " means that effluent is applied to blocks. However, the block or blocks on which "
                         "liquid effluent from wintering pads are applied have not been specified using the "
                         "block's Effluent page");
  w.ModelPadEffluentArea = 5;
  EXPECT_EQ(Check(), "");
}

TEST_F(AnimalsEffluent, PaddockSupplementsNeedAnimals) {
  present_(kDairy) = present_(kSheep) = true;
  block_->StockTypeDairy = true;
  block_->StockTypeSheep = true;
  farm_->AddNewChild<TSupStoredV6>()->Destination = 2;
  TSupStoredV6& second = *farm_->AddNewChild<TSupStoredV6>();
  second.Destination = 1;
  TSupplementMonthV6& record = *second.AddNewChild<TSupplementMonthV6>();
  record.ItemNumber = kSheep;
  record.StSupplementMonth = "0,0,0,5,0,0,0,0,0,0,0,0";
  EXPECT_EQ(Check(),
            "Stored supplements (2)  have been fed to animal type sheep on blocks in April but these animals "
            "are not "
            "allocated to any blocks for that month");
  w.AnimalOnBlocks(kSheep, 4) = true;
  EXPECT_EQ(Check(), "");
}

// One item of each kind the paddock walk tests: a type fed on pasture, blocks fed without monthly
// records, and a block fed in a month. The first failing item ends the walk.
TEST_F(AnimalsEffluent, PaddockSupplementTargetsOfEachKind) {
  PerType<bool> onPastoral{};
  std::string m;
  TFarmSuppItemV6& imported = *farm_->GetFarmSupp()->AddNewChild<TFarmSuppItemV6>();
  imported.suppindestin = 1;
  imported.AnimalType = kSheep;
  EXPECT_FALSE(CheckSupplementFeedingTargets(*farm_, onPastoral, m));
  EXPECT_EQ(
      m,
      "Imported supplements (1)  have been fed to animal type sheep on a pastoral block but these animals "
      "are not allocated to any pastoral blocks");
  onPastoral(kSheep) = true;
  TSupStoredV6& stored = *farm_->AddNewChild<TSupStoredV6>();
  stored.Destination = 1;
  stored.BlockCategory = 2;
  stored.AddNewChild<TBlockAppliedV6>()->BlockAppliedst =
      "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  EXPECT_FALSE(CheckSupplementFeedingTargets(*farm_, onPastoral, m));
  EXPECT_EQ(m,
            "Stored supplements (1)  have been fed on block Flat but animals are not present on the block");
  w.BlockMonthlyAnimalPresence(1, kSheep, 2) = true;
  TBlockSuppRemovedV6& made = *block_->AddNewChild<TBlockSuppRemovedV6>();
  made.Destination = 1;
  made.MonSupForBlock = true;
  TSupplementMonthV6& record = *made.AddNewChild<TSupplementMonthV6>();
  record.ItemNumber = 1;
  record.StSupplementMonth = "0,0,0,0,5,0,0,6,0,0,0,0";
  EXPECT_FALSE(CheckSupplementFeedingTargets(*farm_, onPastoral, m));
  EXPECT_EQ(
      m,
      "Block supplements (Block: Flat, supplement 1)  have been fed on block Flat but no animals are on "
      "this block  in May");
  w.BlockCropGrazingPresence(1, kSheep, 5) = true;
  w.BlockMonthlyAnimalPresence(1, kBeef, 8) = true;
  EXPECT_TRUE(CheckSupplementFeedingTargets(*farm_, onPastoral, m)) << m;
}

}  // namespace
}  // namespace tarvo::farm
