/*
 * Builds representative farms with BuildCatchmentFarm and checks the resulting tree of farm,
 * blocks, dressings and supplements against worked figures. A test fills an argument set and hands
 * it to the fixture, which makes a farm with defaults, runs the builder on it and keeps it for
 * reading back. One test instead calls the fertiliser step on bare blocks. Fertiliser is compared
 * as a flat list, so the order of the dressings counts as well as their amounts. The fixture owns
 * one farm at a time, so references into a farm end with the next build.
 */
#include "farm/run/catchment_farm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/product_tables.h"
#include "farm/run/catchment_tables.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

// The defaulted equality compares month and all four nutrients exactly. Comparing two vectors of
// dressings uses it element by element, so a difference of one unit, or two dressings swapped,
// fails a test.
struct Dressing {
  int month, n, p, k, s;
  bool operator==(const Dressing&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup and prints a failed list through it;
// without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Dressing& d) {
  return os << "{month " << d.month << ": N " << d.n << " P " << d.p << " K " << d.k << " S " << d.s << "}";
}

// Walks the block's monthly inputs in child order, not calendar order, and reads the first soluble
// fertiliser under each. That child is dereferenced unchecked, so an input without one must not
// reach this helper.
std::vector<Dressing> DressingsOf(const TBlockV6& block) {
  std::vector<Dressing> out;
  for (int k = 0; k < ChildCountOfClass<TMonthFertInputV6>(&block); ++k) {
    const auto* input = ChildOfClass<TMonthFertInputV6>(&block, k);
    const auto* f = ChildOfClass<TSolubleFertV6>(input, 0);
    out.push_back({input->Month, f->N, f->P, f->K, f->S});
  }
  return out;
}

// The defaults describe a scenario 1 dairy farm in region 1 with no stock numbers, which makes the
// builder take its stocking from the tables. A test changes just the members it is about.
struct Args {
  int32_t scenario = 1, region = 1, soilOrder = 1, topography = 1;
  double rainfall = 1200;
  int32_t soilDepth = 1;
  double dairy = 0, sheep = 0, beef = 0, deer = 0, extraN = 0, supplement = 0;
  int32_t supplementType = 1, tableSource = 0;
};

class CatchmentFarm : public ::testing::Test {
 protected:
  // Assigning farm_ destroys the farm of the previous call, so finish with one farm's blocks and
  // items before building the next.
  TFarmDataV6& Build(const Args& a) {
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    // Defaults come first because the builder does not always replace them: with no usable
    // scenario the default block is what remains.
    farm_->SetDefaults();
    // The numbers convert into one another silently, so two swapped arguments would still compile;
    // keep this order in step with the builder's declaration.
    BuildCatchmentFarm(*farm_, a.scenario, a.region, a.soilOrder, a.topography, a.rainfall, a.soilDepth,
                       a.dairy, a.sheep, a.beef, a.deer, a.extraN, a.supplement, a.supplementType,
                       a.tableSource);
    return *farm_;
  }
  // Counts from 0 among the farm's blocks only, skipping other children. The result is
  // dereferenced at once, so k must be below Blocks().
  TBlockV6& Block(int k) { return *ChildOfClass<TBlockV6>(farm_.get(), k); }
  int Blocks() { return ChildCountOfClass<TBlockV6>(farm_.get()); }

  std::unique_ptr<TFarmDataV6> farm_;
};

TEST_F(CatchmentFarm, DairyFarmHasAMainAndAnEffluentBlock) {
  Args a;
  a.region = 4;  // farm region 3
  TFarmDataV6& farm = Build(a);
  EXPECT_EQ(farm.Region, 3);
  EXPECT_EQ(farm.TotalFarmArea, 100.0);
  EXPECT_EQ(farm.CaseName, "TarvoNonDairy");
  EXPECT_EQ(farm.GetReportSettings()->FileName, "Tarvo");
  EXPECT_TRUE(farm.UpdateStockRatios);
  EXPECT_EQ(farm.CowBreed, 2);
  EXPECT_EQ(farm.OADmilk, 1);
  EXPECT_EQ(farm.DairyReplaceFate, 2);
  EXPECT_EQ(farm.FDEeffmethod, 1);
  ASSERT_EQ(Blocks(), 2);
  TBlockV6& main = Block(0);
  TBlockV6& effluent = Block(1);
  EXPECT_EQ(main.Name, "Main block");
  EXPECT_EQ(main.Area, 86.0);
  EXPECT_EQ(effluent.Name, "Effluent block");
  // The effluent block is taken out of the farm's 100 ha, not added to it: 86 + 14 = 100.
  EXPECT_EQ(effluent.Area, 14.0);
  for (TBlockV6* block : {&main, &effluent}) {
    EXPECT_EQ(block->BlockType, 1);
    EXPECT_EQ(block->topography, 1);
    EXPECT_EQ(block->Coast, 100);
    EXPECT_EQ(block->Rain, 1200);
    EXPECT_EQ(block->DailyRainCat, 6) << "seasonal category 3 of farm region 3, plus 3 for 731..1449 mm";
    EXPECT_EQ(block->Soilorder, 1);
    EXPECT_EQ(block->Soilgroup, 2) << "the effluent block keeps the main block's soil";
  }
  EXPECT_FALSE(main.LiquidEffluentBlock);
  EXPECT_TRUE(effluent.LiquidEffluentBlock);
  EXPECT_EQ(effluent.effapprate, 2);
  EXPECT_EQ(effluent.AreaEffluent, 100);
}

// The effluent block is the main block's copy without its dressings; the main block's dressings,
// set aside for the copy, are back in their places: after every other child, as the builder adds
// them, each owned by and knowing the main block.
TEST_F(CatchmentFarm, TheEffluentBlockCopiesTheMainBlockButItsDressings) {
  Build(Args{});
  ASSERT_EQ(Blocks(), 2);
  // Turns the child list into a string such as "oooddd" and collects the class names of the
  // children that are not dressings. With three others, the first 'd' must stand at index 3 and
  // the last 'o' at index 2, which together prove that no dressing sits among them.
  auto layout = [](TBlockV6& block, std::vector<std::string>& others) {
    std::string dressingsAt;  // "o" another child, "d" a dressing, in list order
    for (int k = 0; k < block.ChildCount(); ++k) {
      TDefinedStream* child = block.GetChild(k);
      EXPECT_EQ(child->Owner(), &block);
      EXPECT_EQ(child->Parent, &block);
      const bool dressing = child->InheritsFrom(TMonthFertInputV6::StaticClass());
      dressingsAt += dressing ? 'd' : 'o';
      if (!dressing) others.push_back(child->ClassName());
    }
    return dressingsAt;
  };
  std::vector<std::string> mainOthers, effluentOthers;
  const std::string main = layout(Block(0), mainOthers);
  const std::string effluent = layout(Block(1), effluentOthers);
  EXPECT_EQ(mainOthers, effluentOthers);
  // Has to stop the test here, since size() - 1 below would wrap around for an empty list.
  ASSERT_FALSE(mainOthers.empty());
  EXPECT_EQ(main.find_first_of('d'), mainOthers.size()) << main;
  EXPECT_EQ(main.find_last_of('o'), mainOthers.size() - 1) << main;
  EXPECT_EQ(effluent.find_last_of('o'), effluentOthers.size() - 1) << effluent;
  EXPECT_FALSE(DressingsOf(Block(0)).empty());
  EXPECT_FALSE(DressingsOf(Block(1)).empty());
}

TEST_F(CatchmentFarm, DairyStockingFromCowsOrFromTheRegionalTable) {
  Args withCows;
  withCows.dairy = 3;
  TFarmDataV6& a = Build(withCows);
  // 3 cows per hectare on 100 ha.
  EXPECT_EQ(a.SRDairy, 300);
  EXPECT_EQ(a.MilkSolids, 93300);  // 300 x 311

  Args regional;
  TFarmDataV6& b = Build(regional);
  EXPECT_EQ(b.SRDairy, 233);
  // Without cow numbers the milk solids come from the region's own figure, 730 per hectare times
  // 100 ha, and not from the herd: 233 x 311 would give 72463.
  EXPECT_EQ(b.MilkSolids, 73000);
}

// The year's N is split into dressings of about 35: 80 / 35 rounds to two of 40, 175 gives five.
// With 400 extra the main block gets 80 + 400 = 480, of which 60 goes to winter and 420 into six
// dressings of 70. The effluent block gets 20 + 400 = 420: 52 in winter, and 368 as six of 61 with
// the 2 left over added to the first, 63. P, K and S share one November dressing; the effluent
// block has half the P and S and no K.
TEST_F(CatchmentFarm, FertiliserDressingsByMonth) {
  struct Case {
    const char* what;
    int32_t region;
    double extraN;
    std::vector<Dressing> main, effluent;
  } cases[] = {
      {"region 1: winter N below 20 is left out",
       1,
       0,
       {{9, 40, 0, 0, 0}, {3, 40, 0, 0, 0}, {11, 0, 50, 50, 60}},
       {{9, 20, 0, 0, 0}, {11, 0, 25, 0, 30}}},
      {"region 2: five dressings of 35 and a winter dressing",
       2,
       0,
       {{9, 35, 0, 0, 0},
        {3, 35, 0, 0, 0},
        {10, 35, 0, 0, 0},
        {11, 35, 0, 0, 0},
        {4, 35, 0, 0, 0},
        {6, 25, 0, 0, 0},
        {11, 0, 40, 25, 50}},
       {{9, 50, 0, 0, 0}, {11, 0, 20, 0, 25}}},
      {"region 1 with 400 kg extra N: six dressings at most, the remainder on the first",
       1,
       400,
       {{9, 70, 0, 0, 0},
        {3, 70, 0, 0, 0},
        {10, 70, 0, 0, 0},
        {11, 70, 0, 0, 0},
        {4, 70, 0, 0, 0},
        {8, 70, 0, 0, 0},
        {6, 60, 0, 0, 0},
        {11, 0, 50, 50, 60}},
       {{9, 63, 0, 0, 0},
        {3, 61, 0, 0, 0},
        {10, 61, 0, 0, 0},
        {11, 61, 0, 0, 0},
        {4, 61, 0, 0, 0},
        {8, 61, 0, 0, 0},
        {6, 52, 0, 0, 0},
        {11, 0, 25, 0, 30}}},
  };
  for (const Case& c : cases) {
    Args a;
    a.region = c.region;
    a.extraN = c.extraN;
    Build(a);
    EXPECT_EQ(DressingsOf(Block(0)), c.main) << c.what;
    EXPECT_EQ(DressingsOf(Block(1)), c.effluent) << c.what;
  }
}

TEST_F(CatchmentFarm, DressingsAddUpToTheRoundedProgramme) {
  TBlockV6 block(nullptr);
  // The remainder may be negative: 3 x 34 is 102, one more than 101, so the first dressing drops
  // to 33 and the sum stays exact.
  AddCatchmentFertiliser(block, 101, 0.4, 0, 0, 0, 0, 0, 0);
  // 101 / 35 rounds to 3 dressings of 34: the first takes the remainder.
  EXPECT_EQ(DressingsOf(block),
            (std::vector<Dressing>{{9, 33, 0, 0, 0}, {3, 34, 0, 0, 0}, {10, 34, 0, 0, 0}, {11, 0, 1, 0, 0}}))
      << "a P rate between 0 and 1 is raised to 1";
  TBlockV6 nothing(nullptr);
  // 30 is above the winter limit of 20, so it is the lack of any other nutrient that leaves the
  // block empty.
  AddCatchmentFertiliser(nothing, 0, 0, 0, 0, 0, 0, 0, 30);
  EXPECT_TRUE(DressingsOf(nothing).empty()) << "winter N alone adds nothing";
}

// Entered animals are turned into stock units per hectare, 1.1 a sheep, 5 a beef animal and 2 a
// deer, and stored for 100 ha: 10 sheep and 1 beef give 11 + 5 = 16, stored as 1100 and 500. Wool
// follows the sheep units at a rate that varies by row: 1100 x 4.94 = 5434, while the dry hill
// farm has 280 x 4.26, rounded to 1193. Rows with 700 and 699 mm stand on either side of the wet
// and dry limit, with 700 counting as wet.
TEST_F(CatchmentFarm, DrystockStockingWoolAndFertiliserKind) {
  struct Case {
    const char* what;
    int32_t scenario, region, topography;
    double rainfall, sheep, beef, deer;
    int32_t srSheep, srBeef, srDeer, wool;
    std::vector<Dressing> fertiliser;
  } cases[] = {
      {"10 sheep and 1 beef: 16 stock units, kind 2", 2, 1, 1, 1200, 10, 1, 0, 1100, 500, 0, 5434, {}},
      {"30 sheep count as 33: the scenario tables take over", 2, 1, 1, 1200, 30, 0, 0, 517, 643, 0, 2554, {}},
      {"scenario 2 from the tables, kind 2",
       2,
       2,
       1,
       1200,
       0,
       0,
       0,
       867,
       213,
       0,
       4162,
       {{9, 40, 0, 0, 0}, {11, 0, 25, 0, 30}}},
      {"hill, wet", 3, 1, 1, 700, 0, 0, 0, 629, 371, 0, 2994, {{9, 30, 0, 0, 0}, {11, 0, 25, 0, 30}}},
      {"hill, dry", 3, 1, 1, 699, 0, 0, 0, 280, 50, 0, 1193, {{9, 30, 0, 0, 0}, {11, 0, 25, 0, 30}}},
      {"lowest stocking, kind 4", 4, 2, 1, 1200, 0, 0, 0, 130, 20, 0, 611, {{11, 0, 15, 0, 50}}},
      {"deer in a low region on flat land take kind 2",
       5,
       5,
       1,
       1200,
       0,
       0,
       0,
       0,
       0,
       1290,
       0,
       {{9, 40, 0, 0, 0}, {11, 0, 20, 0, 35}}},
      {"deer in a high region on hills take kind 3",
       5,
       10,
       2,
       1200,
       0,
       0,
       0,
       0,
       0,
       1300,
       0,
       {{11, 0, 20, 0, 35}}},
      {"2 deer per ha: kind 4", 0, 1, 1, 1200, 0, 0, 2, 0, 0, 400, 0, {}},
  };
  for (const Case& c : cases) {
    Args a;
    a.scenario = c.scenario, a.region = c.region, a.topography = c.topography, a.rainfall = c.rainfall;
    a.sheep = c.sheep, a.beef = c.beef, a.deer = c.deer;
    TFarmDataV6& farm = Build(a);
    EXPECT_EQ(farm.SRSheep, c.srSheep) << c.what;
    EXPECT_EQ(farm.SRBeef, c.srBeef) << c.what;
    EXPECT_EQ(farm.SRDeer, c.srDeer) << c.what;
    EXPECT_EQ(farm.WoolIn, c.wool) << c.what;
    // Drystock farms have no effluent block, so one block carries the whole 100 ha.
    ASSERT_EQ(Blocks(), 1) << c.what;
    EXPECT_EQ(Block(0).Name, "Block") << c.what;
    EXPECT_EQ(Block(0).Area, 100.0) << c.what;
    // An empty list in the table is a real expectation: those region 1 programmes must add no
    // dressing at all, not even one with zero amounts.
    EXPECT_EQ(DressingsOf(Block(0)), c.fertiliser) << c.what;
  }
}

// Extra N joins the programme's own N before the split, so it changes the number of dressings and
// not just their size. For kind 2, 40 + 50 = 90, and 90 / 35 rounds to three of 30. Kind 4 has no
// N of its own, yet still gains a September dressing.
TEST_F(CatchmentFarm, ExtraNlandsOnEveryDrystockProgramme) {
  struct Case {
    int32_t scenario;
    double sheep;
    std::vector<Dressing> dressings;
  } cases[] = {
      {2,
       0,
       {{9, 30, 0, 0, 0},
        {3, 30, 0, 0, 0},
        {10, 30, 0, 0, 0},
        {11, 0, 25, 0, 30}}},  // kind 2 of region 2: 40 + 50
      {3, 0, {{9, 34, 0, 0, 0}, {3, 33, 0, 0, 0}, {10, 33, 0, 0, 0}, {11, 0, 20, 0, 35}}},  // kind 3: 50 + 50
      {4, 0, {{9, 50, 0, 0, 0}, {11, 0, 15, 0, 50}}},                                       // kind 4: 0 + 50
  };
  for (const Case& c : cases) {
    Args a;
    a.scenario = c.scenario, a.region = 2, a.extraN = 50;
    Build(a);
    EXPECT_EQ(DressingsOf(Block(0)), c.dressings) << "scenario " << c.scenario;
  }
}

// Soil order is not the soil group: order 1 gives group 2 and order 12 gives group 7. A
// NonStdDepth of 0 marks deep soil, from depth classes 0 and 1; class 2 gives 15 cm, and classes 3
// and 4 both give 30.
TEST_F(CatchmentFarm, SoilOfTheBlock) {
  struct Case {
    int32_t soilOrder, soilDepth;
    int32_t group, texture, pug, parent, depth, olsen, qtk, pes;
  } cases[] = {
      {1, 1, 2, 0, 2, 0, 0, 32, 8, 8},  // allophanic, deep
      {2, 0, 1, 2, 2, 0, 0, 30, 9, 8},  // texture group 2; depth class 0 is deep soil
      {12, 4, 7, 2, 2, 2, 30, 30, 9, 8}, {10, 3, 3, 0, 1, 3, 30, 38, 6, 6}, {6, 2, 6, 0, 4, 3, 15, 36, 10, 6},
  };
  for (const Case& c : cases) {
    Args a;
    a.soilOrder = c.soilOrder, a.soilDepth = c.soilDepth, a.dairy = 2;
    Build(a);
    const TBlockV6& b = Block(0);
    const std::string what = "soil order " + std::to_string(c.soilOrder);
    EXPECT_EQ(b.Soilgroup, c.group) << what;
    EXPECT_EQ(b.TextureGroup, c.texture) << what;
    EXPECT_EQ(b.PugOccurrence, c.pug) << what;
    EXPECT_EQ(b.ParentMaterial, c.parent) << what;
    EXPECT_EQ(b.NonStdDepth, c.depth) << what;
    EXPECT_EQ(b.Olsenp, c.olsen) << what;
    EXPECT_EQ(b.QtK, c.qtk) << what;
    EXPECT_EQ(b.PESo, c.pes) << what;
  }
}

// No supplement means no supplement list under the farm, not an empty one.
TEST_F(CatchmentFarm, SupplementGoesIntoTheFarmsSupplementList) {
  Args none;
  none.supplement = 0;
  TFarmDataV6& a = Build(none);
  EXPECT_EQ(ChildCountOfClass<TFarmSuppV6>(&a), 0);

  Args silage;
  silage.supplement = 1.5;
  silage.supplementType = 2;
  TFarmDataV6& b = Build(silage);
  ASSERT_EQ(ChildCountOfClass<TFarmSuppItemV6>(b.GetFarmSupp()), 1);
  const auto* item = ChildOfClass<TFarmSuppItemV6>(b.GetFarmSupp(), 0);
  EXPECT_EQ(item->SuppCat, 2);
  EXPECT_EQ(item->SuppType, 2);
  // The argument is per hectare and the item holds the farm's total: 1.5 x 100 ha.
  EXPECT_DOUBLE_EQ(item->Amount, 150.0);
  EXPECT_TRUE(item->DryWeight);
  EXPECT_EQ(item->suppindestin, 1);
  EXPECT_EQ(item->BlockCategory, 1);
  const TSupplement_rec& silageFeed = SupplementFeedTable[2][2];
  // Guards the comparisons below, which a blank table entry could otherwise satisfy.
  EXPECT_FALSE(silageFeed.Name.empty());
  EXPECT_EQ(item->SuppTypeName, silageFeed.Name);
  EXPECT_EQ(item->SupDM, silageFeed.DryMatter);
  EXPECT_EQ(item->SupME, silageFeed.Energy);
  EXPECT_EQ(item->SupN, silageFeed.N);
  EXPECT_EQ(item->GeneralType, silageFeed.GeneralType);

  Args hay;
  hay.supplement = 1;
  // Type 0 is accepted by the builder and stored as hay, category 1.
  hay.supplementType = 0;
  EXPECT_EQ(ChildOfClass<TFarmSuppItemV6>(Build(hay).GetFarmSupp(), 0)->SuppCat, 1);
}

// Scenario 0 alone does not cause this, since 2 deer per hectare build a farm under it. Here dairy
// and sheep numbers cancel each other, which leaves neither animals nor a scenario to build from.
TEST_F(CatchmentFarm, ScenarioOutsideTheTablesKeepsTheDefaultFarm) {
  Args a;
  a.scenario = 0;
  a.dairy = 2;
  a.sheep = 3;  // both kinds of number: both are dropped
  TFarmDataV6& farm = Build(a);
  EXPECT_EQ(farm.SRDairy, 0);
  EXPECT_EQ(farm.SRSheep, 0);
  ASSERT_EQ(Blocks(), 1);
  EXPECT_EQ(Block(0).Name, "Block 1");
  EXPECT_EQ(farm.TotalFarmArea, 100.0);
  EXPECT_EQ(farm.Region, 2);
}

}  // namespace
}  // namespace tarvo::farm
