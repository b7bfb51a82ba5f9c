// The preparation of a farm check: block names and the blocks that carry farm animals, which
// animal classes are present and whether the farm must share its animals between blocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/checks/check_preparation.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/system/case_ghg_report.h"

namespace tarvo::farm {
namespace {

TBlockV6& AddBlock(TFarmDataV6& farm, const char* name, int type) {
  TBlockV6& block = *farm.AddBlock();
  block.Name = name;
  block.BlockType = type;
  block.Area = 10;
  return block;
}

TEST(BlockNamesAndFlags, BlocksThatCarryFarmAnimals) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();  // "Block 1", pastoral
  AddBlock(*farm, "Orchard", 4).HortAnimalSource = 1;
  AddBlock(*farm, "Vines", 4).HortAnimalSource = 2;
  TBlockV6& lateGrazed = AddBlock(*farm, "Turnips", 5);
  lateGrazed.AddCropMonths();
  ChildOfClass<TCropBlockMonthV6>(&lateGrazed, 14 - 1)->FCAnimalSource = 1;
  TBlockV6& earlyGrazed = AddBlock(*farm, "Barley", 5);
  earlyGrazed.AddCropMonths();
  ChildOfClass<TCropBlockMonthV6>(&earlyGrazed, 3 - 1)->FCAnimalSource = 1;  // the year before: not counted
  TBlockV6& fodder = AddBlock(*farm, "Kale", 2);
  fodder.AddCropMonths();
  ChildOfClass<TCropBlockMonthV6>(&fodder, 24 - 1)->FCAnimalSource = 1;
  AddBlock(*farm, "House", 10);
  AddBlock(*farm, "Gully", 8);

  PerBlock<bool> flags;
  PerBlock<std::string> names;
  flags.Fill(true);
  names.Fill("stale");
  ListBlockNamesAndFlags(*farm, flags, names);
  const struct {
    const char* name;
    bool carries;
  } expected[] = {{"Block 1", true}, {"Orchard", true}, {"Vines", false}, {"Turnips", true},
                  {"Barley", false}, {"Kale", true},    {"House", false}, {"Gully", false}};
  int i = 1;
  for (const auto& e : expected) {
    EXPECT_EQ(names(i), e.name);
    EXPECT_EQ(flags(i), e.carries) << e.name;
    ++i;
  }
  for (; i <= kMaxBlocks; ++i) {
    EXPECT_EQ(names(i), "") << i;
    EXPECT_FALSE(flags(i)) << i;
  }
}

// Pasture still growing when the reporting year starts (the crop block calendar's month 13) is
// grazed by the animals of the crop history.
TEST(BlockNamesAndFlags, PastureIntoTheReportingYearCarriesItsPriorAnimals) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  farm->Region = 1;
  auto cropBlock = [&](const char* name, int priorSource) -> TBlockV6& {
    TBlockV6& b = AddBlock(*farm, name, 5);
    b.SetBlockDefaults();
    b.FinalMonth = 6;
    b.PreCrop = 1;  // grazed pasture
    b.PriorAnimalSource = priorSource;
    return b;
  };
  cropBlock("Pasture, farm stock", 1);
  cropBlock("Pasture, grazier's stock", 2);
  TBlockV6& ended = cropBlock("Pasture ended", 1);
  ChildOfClass<TCropBlockMonthV6>(&ended, 0)->Cropmanagement = 5;  // ends in the year before
  PerBlock<bool> flags;
  PerBlock<std::string> names;
  ListBlockNamesAndFlags(*farm, flags, names);
  EXPECT_TRUE(flags(2)) << names(2);
  EXPECT_FALSE(flags(3)) << names(3);
  EXPECT_FALSE(flags(4)) << names(4);
  farm->Region = 0;  // without a region the calendar has no crops
  ListBlockNamesAndFlags(*farm, flags, names);
  EXPECT_FALSE(flags(2));
}

TEST(CheckPreparation, SharingBetweenBlocksIsNeededForSeveralBlocksAndAnimalClasses) {
  struct Case {
    int blocks, stockRatios, sheep, beef;
    bool needed;
  } cases[] = {{2, 0, 10, 5, true},  {2, 1, 10, 5, false}, {2, 2, 10, 5, false},
               {1, 0, 10, 5, false}, {2, 0, 10, 0, false}, {3, 3, 10, 5, true}};
  for (const Case& c : cases) {
    auto farm = std::make_unique<TFarmDataV6>(nullptr);
    farm->SetDefaults();
    for (int b = 2; b <= c.blocks; ++b) AddBlock(*farm, "More", 1);
    farm->BlockStockRatios = c.stockRatios;
    farm->SRSheep = c.sheep, farm->SRBeef = c.beef;
    PrepareInputCheckFarmStructure(*farm);
    const TInputCheckState& s = InputCheckState;
    EXPECT_EQ(s.StockRatioChoiceNeeded, c.needed) << c.blocks << " " << c.stockRatios << " " << c.beef;
    EXPECT_EQ(s.BlockStockRatios, c.stockRatios);
    EXPECT_TRUE(s.AnimalClassPresent(3));
    EXPECT_EQ(s.AnimalClassPresent(4), c.beef > 0);
    EXPECT_TRUE(s.SheepBreed8) << "without the stock reconciliation every sheep may be merino";
    EXPECT_EQ(s.BlockNames(1), "Block 1");
    EXPECT_TRUE(s.BlockCarriesAnimals(1));
    EXPECT_TRUE(s.BlockTakesAnimals(1));
    EXPECT_FALSE(s.BlockTakesAnimals(c.blocks + 1));
  }
}

// The walk over all pads finds what the look-up of each type finds: the first pad of a type, the
// empty pad for a type without one, and nothing for pads of types outside 1..8.
TEST(CheckSupport, AllPadsAtOnceAsEachTypeAlone) {
  TFarmDataV6 farm(nullptr);
  const int types[] = {3, 1, 3, 9, 0, 8};
  int n = 0;
  for (int type : types) {
    TWinterPadV6* pad = farm.AddNewChild<TWinterPadV6>();
    pad->animaltype = type;
    pad->Prop = ++n;  // tells the two pads of type 3 apart
  }
  const WinterPadsByType pads = FindWinterPads(farm);
  for (int t = 1; t <= kAnimalTypes; ++t) EXPECT_EQ(pads[t], &FindWinterPad(farm, t)) << t;
  EXPECT_EQ(pads[3]->Prop, 1);
  EXPECT_EQ(pads[2]->Prop, 0);  // the empty pad
  EXPECT_EQ(pads[8]->Prop, 6);
}

}  // namespace
}  // namespace tarvo::farm
