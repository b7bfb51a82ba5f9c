/*
 * Exercises the functions that decide which animal types are on which block in which month, the
 * share each type holds there, and the pasture means and excreta transfer that build on those
 * shares. Inputs and results travel through the global ModelWorkingArrays: a test adds blocks,
 * writes the arrays directly, calls the functions and reads the same arrays back. Call order
 * therefore matters, with yearly shares set before monthly presence and the farm-wide flags last.
 * Block, animal type and month indices in these arrays start at 1.
 */
#include "farm/run/animal_presence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

// Blocks are added to the farm and to the model state's block list at once, as the set-up leaves them.
class AnimalPresence : public ::testing::Test {
 protected:
  // Tests that loop over cases call this again for each one. They count on cleared arrays and a
  // block count back at zero, so that the next Add makes block 1 of a new farm.
  void SetUp() override {
    ClearModelResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
  }
  TBlockV6& Add(int type, double area) {
    TBlockV6& b = *farm_->AddNewChild<TBlockV6>();
    b.BlockType = type;
    b.Area = area;
    b.AddBlockMonths();
    b.AddCropMonths();
    // The count is raised before it is used as the index, so the first block lands in slot 1.
    const int n = ++w().ModelBlockCount;
    w().ModelBlockTypes(n) = type;
    w().ModelBlockAreas(n) = area;
    return b;
  }
  // Takes a month counted from 1, while the child index starts at 0. The count runs on across two
  // years: 1 to 12 is the year before, 13 to 24 the reporting year.
  static TCropBlockMonthV6& CropMonth(TBlockV6& b, int i) {
    return *ChildOfClass<TCropBlockMonthV6>(&b, i - 1);
  }
  static TModelWorkingArrays& w() { return ModelWorkingArrays; }
  std::unique_ptr<TFarmDataV6> farm_;
};

// Stock units of 70 and 30 sum to 100, so types 1 and 2 get 70 and 30 percent.
TEST_F(AnimalPresence, OneGrazedBlockTakesTheFarmStockRatios) {
  Add(1, 100);
  w().BlocksTakeFarmStockRatios = true;
  w().ModelGrazedBlockCount = 1;
  w().AnimalTypeStockUnits(1) = 70;
  w().AnimalTypeStockUnits(2) = 30;
  w().BlockAnimalTypePresent(1, 3) = true;  // an entered type the farm ratios replace
  SetBlocksCarryingAnimals(*farm_);
  SetBlockAnimalClassShares(1);
  EXPECT_TRUE(w().BlockAnimalTypePresent(1, 1));
  EXPECT_TRUE(w().BlockAnimalTypePresent(1, 2));
  EXPECT_FALSE(w().BlockAnimalTypePresent(1, 3));
  EXPECT_DOUBLE_EQ(w().BlockAnimalTypeShare(1, 1), 70.0);
  EXPECT_DOUBLE_EQ(w().BlockAnimalTypeShare(1, 2), 30.0);
}

// No stock units, shares or presence flags are entered, so the full share of type 7 can only
// follow from block type 6, under either setting of the farm ratios.
TEST_F(AnimalPresence, OutdoorPigBlockAlwaysHasPigs) {
  for (bool farmRatios : {false, true}) {
    SCOPED_TRACE(farmRatios);
    SetUp();
    Add(6, 5);
    w().BlocksTakeFarmStockRatios = farmRatios;
    SetBlockAnimalClassShares(0);
    EXPECT_TRUE(w().BlockAnimalTypePresent(1, 7));
    EXPECT_DOUBLE_EQ(w().BlockAnimalTypeShare(1, 7), 100.0);
  }
}

TEST_F(AnimalPresence, FodderCropSharesFollowTheRotationBlocks) {
  Add(1, 30).PastureBlockType = 2;
  Add(1, 10).PastureBlockType = 2;
  Add(2, 4);
  w().BlockInFodderRotation(1) = w().BlockInFodderRotation(2) = true;
  w().ModelFodderCropArea = 4;
  w().BlockAnimalTypeShare(1, 1) = 100;  // dairy 3000 ha-percent
  w().BlockAnimalTypeShare(2, 3) = 100;  // sheep 1000
  SetBlocksCarryingAnimals(*farm_);
  ASSERT_TRUE(w().BlockCarriesAnimals(3));
  SetBlockAnimalClassShares(0);
  // The two rotation blocks hold 3000 + 1000 = 4000 ha-percent: 3000 / 4000 gives 75 and 1000 /
  // 4000 gives 25. Type 4 has no share on either block, so it stays absent here.
  EXPECT_DOUBLE_EQ(w().BlockAnimalTypeShare(3, 1), 75.0);
  EXPECT_DOUBLE_EQ(w().BlockAnimalTypeShare(3, 3), 25.0);
  EXPECT_TRUE(w().BlockAnimalTypePresent(3, 3));
  EXPECT_FALSE(w().BlockAnimalTypePresent(3, 4));
}

struct CalendarEntry {
  int month, management, crop, defolMan;
};
struct CalendarCase {
  const char* name;
  int blockType;
  std::vector<CalendarEntry> entries;
  bool carries;
};

TEST_F(AnimalPresence, CropCalendarDecidesWhetherABlockCarriesAnimals) {
  // The fourth and fifth rows differ only in the month the second crop is sown, 14 against 23.
  // With the two-month wait that the next test shows, month 23 would lead to 25, past the
  // reporting year's last month, 24.
  const CalendarCase cases[] = {
      {"fodder crop without entries is grazed throughout", 2, {}, true},
      {"kale sown first ends the grazing", 2, {{1, 1, 59, 1}}, false},
      {"cultivation ends the grazing", 2, {{1, 3, 0, 0}}, false},
      {"grazed forage sown in the reporting year", 2, {{1, 1, 59, 1}, {14, 1, 64, 1}}, true},
      {"forage sown too late to count", 2, {{1, 1, 59, 1}, {23, 1, 64, 1}}, false},
      {"crop block without prior grazing", 5, {}, false},
      {"crop block sown with grazed forage from farm animals", 5, {{2, 1, 41, 3}}, true},
  };
  for (const CalendarCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TBlockV6& b = Add(c.blockType, 10);
    for (const CalendarEntry& e : c.entries) {
      TCropBlockMonthV6& m = CropMonth(b, e.month);
      m.Cropmanagement = e.management;
      m.CropSeqNumber = e.crop;
      m.DefolMan = e.defolMan;
      // The same source is set on every entry, so the outcomes differ only through the fields
      // listed in the table.
      m.FCAnimalSource = 1;
    }
    SetBlocksCarryingAnimals(*farm_);
    EXPECT_EQ(w().BlockCarriesAnimals(1), c.carries);
  }
}

TEST_F(AnimalPresence, GrazedForageCropCarriesItsAnimalsFromTheThirdMonth) {
  TBlockV6& crop = Add(5, 8);
  TCropBlockMonthV6& sown = CropMonth(crop, 14);  // February of the reporting year
  sown.Cropmanagement = 1;
  sown.CropSeqNumber = 64;
  sown.DefolMan = 1;
  sown.FCAnimalSource = 1;
  sown.FCSUsheep = 100;
  // The stock is on the farm all year, so the gap expected in months 1 to 3 comes from the crop
  // alone: sown in month 14, grazed from month 16, which is month 4 of the reporting year.
  for (int m = 1; m <= 12; ++m) w().MonthlyStockPresence(3, m) = true;
  w().AnimalTypePresent(3) = true;
  SetCropBlockGrazing(*farm_);
  EXPECT_DOUBLE_EQ(w().BlockAnimalTypeShare(1, 3), 100.0);
  EXPECT_TRUE(w().BlockAnimalTypePresent(1, 3));
  SetupMonthlyAnimalPresence(*farm_);
  SetAnimalOnBlockFlags(*farm_);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(w().BlockMonthlyAnimalPresence(1, 3, m), m >= 4);
    EXPECT_EQ(w().BlockCropGrazingPresence(1, 3, m), m >= 4);
    EXPECT_EQ(w().AnimalGrazingOnBlocks(3, m), m >= 4);
    EXPECT_FALSE(w().BlockMonthlyAnimalPresence(1, 1, m));
  }
}

TEST_F(AnimalPresence, AnimalsGrazedOffLeaveEveryBlockButThoseWithGrazingEntered) {
  Add(1, 50);                      // farm rule
  TBlockV6& entered = Add(1, 50);  // monthly grazing entered
  for (int m = 0; m < 12; ++m) ChildOfClass<TBlockMonthV6>(&entered, m)->MonthgrazedSheep = true;
  for (int b : {1, 2}) w().BlockAnimalTypePresent(b, 3) = true;
  w().AnimalAnnualME(3) = 6000 * 100;
  // All sheep are away in month 7 only. The first block's fraction drops from 1 to 0 for that
  // month, while the second keeps its sheep because its own months say so.
  w().MonthlyGrazeOffPercent(3, 7) = 100;
  SetupMonthlyAnimalPresence(*farm_);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(w().BlockMonthlyAnimalPresence(1, 3, m), m != 7);
    EXPECT_DOUBLE_EQ(w().BlockMonthlyAnimalFraction(1, 3, m), m != 7 ? 1.0 : 0.0);
    EXPECT_TRUE(w().BlockMonthlyAnimalPresence(2, 3, m));
  }
  SetAnimalOnBlockFlags(*farm_);
  EXPECT_TRUE(w().AnimalOnBlocks(3, 7));  // still on the block with grazing entered
  EXPECT_FALSE(w().AnimalOnBlocks(1, 7));
}

// A farm of fewer blocks set up after one of more finds nothing of the earlier farm's last blocks.
TEST_F(AnimalPresence, FewerBlocksFindNoPresenceOnTheBlocksDropped) {
  for (int b = 1; b <= 3; ++b) {
    Add(1, 50);
    w().BlockAnimalTypePresent(b, 3) = true;
  }
  w().AnimalAnnualME(3) = 6000 * 100;
  SetupMonthlyAnimalPresence(*farm_);
  // Proves that block 3 held something to clear; otherwise the checks after the second set-up
  // would pass on an empty array.
  ASSERT_TRUE(w().BlockMonthlyAnimalPresence(3, 3, 6));
  w().BlockCropGrazingPresence(3, 3, 6) = true;  // as the crop grazing flags leave it
  // Only the count changes and the arrays are not cleared, so the second set-up itself has to wipe
  // the rows beyond the new count.
  w().ModelBlockCount = 1;
  SetupMonthlyAnimalPresence(*farm_);
  for (int b = 2; b <= 3; ++b)
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(::testing::Message() << b << " " << m);
      EXPECT_FALSE(w().BlockMonthlyAnimalPresence(b, 3, m));
      EXPECT_EQ(w().BlockMonthlyAnimalFraction(b, 3, m), 0.0);
      EXPECT_FALSE(w().BlockCropGrazingPresence(b, 3, m));
    }
  EXPECT_TRUE(w().BlockMonthlyAnimalPresence(1, 3, 6));
}

TEST_F(AnimalPresence, PastureMeansAreWeightedByAreaAndShare) {
  Add(1, 30);
  Add(1, 10);
  Add(1, 60);  // the type is not present here
  // Slot 0 is a filler that lets the block number serve as index. The 99 belongs to the block
  // without the type and would pull the mean far up if presence were ignored.
  const double me[] = {0, 10.0, 12.0, 99.0};
  for (int b = 1; b <= 3; ++b) {
    w().BlockAnimalTypeShare(b, 1) = b == 2 ? 50 : 100;
    w().BlockMonthlyPastureME(b, 5) = me[b];
    w().BlockMonthlyPastureDigestibility(b, 5) = static_cast<int>(me[b] * 6);
  }
  w().BlockMonthlyAnimalPresence(1, 1, 5) = w().BlockMonthlyAnimalPresence(2, 1, 5) = true;
  AverageBlockValuesPerAnimalClass();
  // The weight is area times share: 30 ha at 100 percent gives 30, 10 ha at 50 percent gives 5.
  // The mean is (300 + 60) / 35, about 10.29.
  EXPECT_DOUBLE_EQ(w().AnimalMonthlyPastureME(1, 5), (30 * 10.0 + 5 * 12.0) / 35);
  EXPECT_DOUBLE_EQ(w().AnimalMonthlyPastureDigestibility(1, 5), (30 * 60.0 + 5 * 72.0) / 35);
  EXPECT_DOUBLE_EQ(w().AnimalMonthlyPastureME(1, 6), 0.0);  // no block: no weight, no NaN
  EXPECT_DOUBLE_EQ(w().AnimalMonthlyPastureME(2, 5), 0.0);
}

TEST_F(AnimalPresence, CattleExcretaPartlyMovedOffPastoralBlocks) {
  Add(1, 10);
  Add(3, 10);  // cut and carry keeps its excreta
  // Both blocks get the same inputs, so only the block type can explain why block 2 loses nothing.
  for (int b : {1, 2}) {
    w().BlockTopographyClass(b) = 4;
    w().BlockStreamAccess(b) = true;
    w().BlockAnimalTypeShare(b, 1) = 100;
    w().BlockDungExcreta(b, 1, 3, 1) = 10;
    w().BlockUrineExcreta(b, 1, 3, 1) = 30;
  }
  w().BlockAnimalTypeShare(1, 3) = 100;
  w().BlockDungExcreta(1, 3, 3, 1) = 10;  // sheep excreta stay
  TransferOffBlockShare();
  // Here d is 0.026. Dung loses 0.026 x 10 = 0.26 and urine, moved at a third of that rate, 0.026
  // x 30 / 3 = 0.26. The off-block total of 0.52 equals what the two lost, so no excreta vanish.
  const double d = 100 * (0.01 + 0.016) / 100;
  EXPECT_DOUBLE_EQ(w().BlockDungExcreta(1, 1, 3, 1), 10 - d * 10);
  EXPECT_DOUBLE_EQ(w().BlockUrineExcreta(1, 1, 3, 1), 30 - d * 30 / 3);
  EXPECT_DOUBLE_EQ(w().BlockOffBlockExcreta(1, 1), d * 10 + d * 30 / 3);
  EXPECT_DOUBLE_EQ(w().BlockDungExcreta(1, 3, 3, 1), 10.0);
  EXPECT_DOUBLE_EQ(w().BlockDungExcreta(2, 1, 3, 1), 10.0);
}

TEST(AnyAnimalClassTest, AnyFlagCounts) {
  PerType<bool> flags{};
  EXPECT_FALSE(AnyAnimalClass(flags));
  // A single flag at a high type number must be enough, so a scan that stopped after the first few
  // types would fail.
  flags(8) = true;
  EXPECT_TRUE(AnyAnimalClass(flags));
}

}  // namespace
}  // namespace tarvo::farm
