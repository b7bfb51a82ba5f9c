// The fodder rotation and supplement block-target checks on small farm trees and model-state
// fixtures: exact messages with their row and block suffixes, and the tree left as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/checks/fodder_supplement_checks.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

class SupplementTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedModelState();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    block_ = farm_->AddNewChild<TBlockV6>();
    block_->Name = "Crop";
    block_->BlockType = 5;
    w.ModelBlockCount = 1;
    w.ModelBlockTypes(1) = 5;
    w.ModelBlockAreas(1) = 20;
  }
  std::string Check() {
    std::string m = "stale";
    const bool ok = CheckSupplementBlockTargets(*farm_, m);
    EXPECT_EQ(ok, m.empty());
    return m;
  }
  TFarmSuppItemV6& Imported() {
    return *GetOrCreate<TFarmSuppV6>(farm_.get())->AddNewChild<TFarmSuppItemV6>();
  }
  // Two years of crop months, the first of the report year fed by the farm's animals.
  void FedByFarmAnimalsInReportYear() {
    for (int i = 1; i <= 24; ++i) block_->AddNewChild<TCropBlockMonthV6>()->FCAnimalSource = i == 13 ? 1 : 0;
  }
  TModelWorkingArrays& w = ModelWorkingArrays;
  std::unique_ptr<TFarmDataV6> farm_;
  TBlockV6* block_ = nullptr;
};

TEST_F(SupplementTargets, FodderRotation) {
  struct Case {
    double crop, rotation;
    std::string expected;
  };
  const Case cases[] = {
      {25, 100, ""},
      {26, 100,
       "Fodder crop blocks must be less than or equal to 25% of pastoral block area that has fodder crops "
       "rotating through them"},
      {0, 0, ""},
      {5, 0,
       "A fodder crop block has been set up but no pastoral blocks through which a fodder crop can rotate "
       "has been specified"},
      {0, 40,
       "The option to allow fodder crops to rotate through pastoral blocks has been selected but no fodder "
       "crops are defined"},
  };
  for (const Case& c : cases) {
    w.ModelFodderCropArea = c.crop;
    w.ModelFodderRotationArea = c.rotation;
    std::string m;
    EXPECT_EQ(CheckFodderCropRotation(m), c.expected.empty());
    EXPECT_EQ(m, c.expected) << c.crop << " ha on " << c.rotation;
  }
}

TEST_F(SupplementTargets, ImportedItemOnRowTwoWithoutPastoralBlocks) {
  Imported().suppindestin = 2;  // fed in the shed: not tested
  TFarmSuppItemV6& hay = Imported();
  hay.suppindestin = 1;
  hay.AnimalType = 3;
  hay.SuppTypeName = "Meadow hay";
  EXPECT_EQ(
      Check(),
      "Supplements imported: Animal type supplement is fed to is selected but there are no pastoral blocks "
      "with sheep on them for Meadow hay on row 2");
  hay.AnimalType = 0;
  hay.BlockCategory = 1;
  hay.SuppTypeName = "";
  hay.SuppType = 3;
  EXPECT_EQ(
      Check(),
      "Supplements imported: Supplement blocks selected as 'Evenly across all pastoral blocks or in no fixed "
      "pattern' but there are no pastoral blocks for supplement saved as type 3 on row 2");
  hay.AddNewChild<TSupplementMonthV6>();  // monthly records: the category is not tested
  EXPECT_EQ(Check(), "");
  EXPECT_EQ(ChildCountOfClass<TBlockAppliedV6>(&hay), 0);  // nothing was added to the tree
}

TEST_F(SupplementTargets, StoredAndMadeItems) {
  TSupStoredV6& first = *farm_->AddNewChild<TSupStoredV6>();
  first.Destination = 1;
  first.BlockCategory = 2;  // specific blocks, none applied
  farm_->AddNewChild<TSupStoredV6>()->Destination = 3;
  EXPECT_EQ(
      Check(),
      "Stored supplements 1: Blocks supplement fed on selected as 'Select specific blocks' but there are no "
      "pastoral blocks");
  first.Destination = 4;
  TBlockSuppRemovedV6& made = *block_->AddNewChild<TBlockSuppRemovedV6>();
  made.Destination = 1;
  made.BlockCategory = 4;
  EXPECT_EQ(
      Check(),
      "Supplements made: Supplements are removed from a non-allowed block for supplement 1 for block Crop");
  EXPECT_TRUE(w.FeedRerunFlag);
  made.BlockCategory = 3;
  made.AddNewChild<TSuppCalcItemV6>()->SuppType = 3;
  EXPECT_EQ(
      Check(),
      "Supplements made: Blocks supplement fed on selected as 'All other pastoral blocks except this block "
      "(Not this block)' but there are no pastoral blocks for supplement Silage on row 1 for block Crop");
  FedByFarmAnimalsInReportYear();
  made.BlockCategory = 4;
  EXPECT_EQ(Check(), "");
}

// Whether a crop block carries farm animals comes from the farm's own inputs (a report-year month fed
// by the farm's animals), not from the grazing table the model set-up fills, which counts only
// grazed months after sowing and so disagrees for crop blocks.
TEST_F(SupplementTargets, CarriesAnimalsFlagsComeFromTheBlockInputs) {
  struct Case {
    bool fedInReportYear, modelTableSays;
    bool passes;
  };
  const Case cases[] = {{true, false, true}, {false, true, false}};
  for (const Case& c : cases) {
    SetUp();
    if (c.fedInReportYear) FedByFarmAnimalsInReportYear();
    w.BlockCarriesAnimals(1) = c.modelTableSays;
    TBlockSuppRemovedV6& made = *block_->AddNewChild<TBlockSuppRemovedV6>();
    made.Destination = 1;
    made.BlockCategory = 4;  // fed on the block it was made on
    EXPECT_EQ(Check(), c.passes ? ""
                                : "Supplements made: Supplements are removed from a non-allowed block for "
                                  "supplement 1 for block Crop")
        << c.fedInReportYear;
    made.Destination = 3;
    TFarmSuppItemV6& item = Imported();
    item.suppindestin = 1;
    item.BlockCategory = 2;  // specific blocks: the crop block alone
    std::string list = "1";
    for (int k = 2; k <= 30; ++k) list += ",0";
    item.GetBlockApplied()->BlockAppliedst = list;
    EXPECT_EQ(Check(), c.passes ? ""
                                : "Supplements imported: Blocks supplement fed on selected as 'Select specific "
                                  "blocks' but there are no pastoral blocks on row 1")
        << c.fedInReportYear;
  }
}

}  // namespace
}  // namespace tarvo::farm
