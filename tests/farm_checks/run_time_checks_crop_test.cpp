// The crop defoliation grazing checks on a crop block of the reporting year and fixtures of the
// presence and placement tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/checks/crop_defoliation_checks.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3, kBeef = 4;

// Sets up one crop block and a presence table in which every type is on the farm all year, so each
// test takes away only what it needs. The block's name is written both to the farm tree and to the
// working arrays.
class CropDefoliation : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedModelState();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    block_ = farm_->AddNewChild<TBlockV6>();
    block_->Name = "Kale";
    block_->BlockType = 5;
    block_->FinalMonth = 4;  // crop month 13 is May
    while (ChildCountOfClass<TCropBlockMonthV6>(block_) < 24) block_->AddNewChild<TCropBlockMonthV6>();
    w.ModelBlockNames(1) = "Kale";
    for (int t = 1; t <= 8; ++t)
      for (int m = 1; m <= 12; ++m) presence_(t, m) = true;
  }
  // Crop months count from 1 and run across two years: with month 13 as May, month 14 is June.
  TCropBlockMonthV6& CropMonth(int i) { return *ChildOfClass<TCropBlockMonthV6>(block_, i - 1); }
  std::string Check() {
    std::string m = "stale";
    const bool ok = CheckCropDefoliationGrazing(*farm_, w.AnimalTypePresent, presence_, m);
    EXPECT_EQ(ok, m.empty());
    return m;
  }
  // Refers to the shared arrays, not to a copy, so values set through w are seen by the checks and
  // must be reset between tests.
  TModelWorkingArrays& w = ModelWorkingArrays;
  TypeByMonth<bool> presence_{};
  std::unique_ptr<TFarmDataV6> farm_;
  TBlockV6* block_ = nullptr;
};

// Walks through the in-situ rules by mending one fault at a time: presence on the farm, then
// pasture, then the wintering pad. Each step relies on the values left by the one before.
TEST_F(CropDefoliation, GrazedInSitu) {
  TCropBlockMonthV6& june = CropMonth(14);
  june.Cropmanagement = 4;
  june.Defolmethod = 2;
  june.FCSUsheep = 5;
  june.FCSUbeef = 2;
  presence_(kSheep, 6) = presence_(kBeef, 6) = false;
  EXPECT_EQ(
      Check(),
      "For block Kale, for crop defoliation in June, animals grazing in-situ is selected for sheep, beef but "
      "these animals are not present on the farm");
  presence_(kSheep, 6) = presence_(kBeef, 6) = true;
  // Six hours on the crop imply that the rest of the day is spent on pasture, which brings in the
  // pasture test. Sheep are named along with beef although only beef is set here, as no grazing
  // was entered for sheep.
  june.FCGrazingTime = 6;
  w.AnimalGrazingOnBlocks(kBeef, 6) = false;
  EXPECT_EQ(
      Check(),
      "For block Kale, for crop defoliation in June, hours crop grazed is entered implying that animals are "
      "also on pasture.  However, sheep, beef animals could not be found on pasture");
  june.FCGrazingTime = 24;  // the whole day on the crop: no pasture test
  w.MonthlyPadPercent(kSheep, 6) = 100;
  EXPECT_EQ(
      Check(),
      "For block Kale, for crop defoliation in June, all sheep animals are on wintering pad without grazing");
  // Grazing hours entered for animals that are on the pad 100 % of the month lift the objection.
  w.MonthlyPadHours(kSheep, 6) = 4;
  EXPECT_EQ(Check(), "");
}

// The destination decides which facility is looked for: 1 asks for feeding in the milking shed, 3
// for the wintering pad. Stored crop adds "using storage" to the message.
TEST_F(CropDefoliation, CutAndCarryByDestination) {
  TCropBlockMonthV6& may = CropMonth(13);
  may.Cropmanagement = 4;
  may.Defolmethod = 1;
  may.FCSUdairy = 3;
  may.DefolDestin = 1;
  may.CropStored = true;
  EXPECT_EQ(Check(),
            "For block Kale, for crop defoliation in May using storage, cut and carry and feeding in milking "
            "sheds is "
            "selected for dairy but these animals are not fed in the milking shed.");
  w.FarmInputFlags.InShedData(kDairy) = true;
  EXPECT_EQ(Check(), "");
  may.CropStored = false;
  may.DefolDestin = 3;
  EXPECT_EQ(
      Check(),
      "For block Kale, for crop defoliation in May, cut and carry and feeding on wintering pad/animal "
      "shelters "
      "is selected for dairy but these animals are not on a wintering pad/animal shelter for that month.");
  // A share of 30 % on the pad in May is enough; the animals need not be there all month.
  w.MonthlyPadPercent(kDairy, 5) = 30;
  EXPECT_EQ(Check(), "");
}

TEST_F(CropDefoliation, PriorGrazedPasture) {
  block_->PreCrop = 1;
  block_->PriorAnimalSource = 1;
  block_->PriorSUsheep = 4;
  block_->PriorSUdairy = 2;
  for (int m = 1; m <= 12; ++m) presence_(kDairy, m) = presence_(kSheep, m) = false;
  // This check takes no presence argument, unlike the defoliation check, so the table has to be
  // placed in the shared arrays.
  w.MonthlyStockPresence = presence_;
  std::string m;
  EXPECT_FALSE(CheckPriorGrazedPasture(*farm_, m));
  EXPECT_EQ(
      m,
      "Dairy, sheep are selected as grazing prior land use 'Grazed pasture' in the reporting year but these "
      "animals are not on the farm in the months that prior land use 'Grazed pasture' is grazed for block "
      "Kale");
  CropMonth(1).Cropmanagement = 1;  // a crop in the first month accounts for every prior type
  EXPECT_TRUE(CheckPriorGrazedPasture(*farm_, m));
}

}  // namespace
}  // namespace tarvo::farm
