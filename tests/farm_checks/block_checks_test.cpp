/*
 * Runs the block input checks on a farm tree built in memory, spoils one input at a time and
 * compares the message and, in many tests, the pane code left in the global InputCheckState. The
 * fixture first builds the farm and then takes a snapshot of the farm facts the checks read, so
 * the order of those two steps matters. Table tests rebuild everything for each row, because both
 * the tree and the shared state would otherwise carry over. Some sections are called directly,
 * which reaches rules that earlier sections of the full block check would hide.
 */
#include "farm/checks/block_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "farm/checks/block_crop_checks.h"
#include "farm/checks/block_supplement_checks.h"
#include "farm/checks/crop_rules.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/startup.h"
#include "farm/run/catchment_farm.h"
#include "farm/science/crop_table.h"

namespace tarvo::farm {
namespace {

// The representative dairy farm of the catchment model ("Main block" and "Effluent block"), with the
// farm facts and shared check state the input-check driver prepares before its block loop.
class BlockChecks : public ::testing::Test {
 protected:
  // Table tests also call this by hand between rows. It replaces the farm, so a block reference
  // taken before such a call points into a destroyed tree and must be fetched again.
  void SetUp() override {
    ASSERT_TRUE(FarmLibraryStartup());
    owned = std::make_unique<TFarmDataV6>(nullptr);  // a fresh farm for every case
    farm = owned.get();
    farm->SetDefaults();
    BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
    Prepare();
  }
  // Puts the shared check state back to its defaults and then refills what the block checks expect
  // to find there. The facts are a snapshot: a block added or changed later does not show in them,
  // so BlockCount stays at its old value after NewBlock.
  void Prepare() {
    InputCheckState = TInputCheckState{};
    TInputCheckState& s = InputCheckState;
    GetAnimalClassFlags(*farm, false, s.AnimalClassPresent);
    s.GrazedBlocksPresent = HasGrazedBlocks(*farm);
    GetFarmDataFlags(*farm, ModelWorkingArrays.FarmInputFlags);
    facts = BlockCheckFarmFacts{};
    facts.ClimateIndex = RegionOfTown(farm->Region, farm->NearestTown);
    facts.NearestTown = farm->NearestTown;
    facts.BlockCount = ChildCountOfClass<TBlockV6>(farm);
    GetAnimalBlockFlags(*farm, facts.BlockTakesAnimals);
    // The facts and the shared state count blocks from 1, while the children of the farm count
    // from 0.
    for (int i = 1; i <= facts.BlockCount; ++i) {
      const TBlockV6& b = *ChildOfClass<TBlockV6>(farm, i - 1);
      facts.BlockNames(i) = b.Name;
      // Pastoral blocks (type 1) alone count as carrying animals here. Tests that need a block
      // without them clear the flag by hand.
      facts.BlockCarriesAnimals(i) = b.BlockType == 1;
      s.BlockArea(i) = b.Area;
      s.BlockTypeOf(i) = b.BlockType;
      s.BlockPropDrained(i) = b.PropDrained;
      s.BlockDrainageMethod(i) = b.DrainageMethod;
    }
    // Methods 1 and 3 are the ones that put farm dairy liquid on land, which the effluent section
    // needs to know before it accepts a block that takes it.
    facts.Effluent.FarmDairyLiquidToLand = farm->FDEeffmethod == 1 || farm->FDEeffmethod == 3;
  }
  // Blocks count from 1, as in the facts. The child is dereferenced without a test, so the number
  // must be that of an existing block.
  TBlockV6& Block(int i) { return *ChildOfClass<TBlockV6>(farm, i - 1); }
  TBlockV6& Main() { return Block(1); }
  // A block of its own type, appended to the farm, named and with the block's usual defaults.
  TBlockV6& NewBlock(int type) {
    TBlockV6& b = *farm->AddBlock();
    // The type is in place before the defaults are set, and the name, area and coast come after
    // them so that the defaults cannot overwrite these values. With them filled in, the tests
    // common to many block types pass and a case can reach the type's own.
    b.BlockType = type;
    b.SetBlockDefaults();
    b.Name = "Extra";
    b.Area = 5;
    b.Coast = 10;
    return b;
  }
  // The text put in beforehand proves that the full block check starts from an empty message,
  // unlike some of its sections, which keep a message they are given. The effluent source is
  // looked up on each call, so changes made to the tree since SetUp count.
  std::string Check(TBlockV6& b) {
    std::string msg = "left over";
    const bool ok = CheckBlockInputs(b, facts, BlockHasEffluentSource(*farm, b), msg);
    EXPECT_EQ(ok, msg.empty());
    return msg;
  }
  // The section the check entered last: the failing one after a fault, the final one after a pass.
  int Pane() const { return InputCheckState.PaneCode; }

  // Owns the tree; the raw pointer beside it is just a shorthand and is renewed together with it.
  std::unique_ptr<TFarmDataV6> owned;
  TFarmDataV6* farm = nullptr;
  BlockCheckFarmFacts facts;
};

TEST_F(BlockChecks, RepresentativeDairyBlocksPass) {
  EXPECT_EQ(Check(Main()), "");
  EXPECT_EQ(Pane(), kPaneBlockEffluent);  // the last section of a pastoral block
  EXPECT_EQ(Check(Block(2)), "");
}

// The values lie on either side of the list of types, so both ends of the range are tested.
TEST_F(BlockChecks, BlockTypeOutsideTheListIsIllegal) {
  for (int type : {12, -1}) {
    Main().BlockType = type;
    EXPECT_EQ(Check(Main()), "Illegal block type");
  }
  Main().BlockType = 0;  // no checks of its own, only the effluent and DCD steps
  // A blank name is refused on a pastoral block. That it passes here shows that type 0 never
  // reaches the name test.
  Main().Name = "";
  EXPECT_EQ(Check(Main()), "");
}

// A failing input of each section of a pastoral block: the first message and the section's pane.
TEST_F(BlockChecks, PastoralBlockSectionsNameTheirPane) {
  // Each change is made to the main block, which passes as built, so the message belongs to that
  // one input. The pane tells which section stopped the check, since the sections run one after
  // another.
  struct Case {
    const char* what;
    std::function<void(TBlockV6&)> change;
    const char* message;
    int pane;
  } cases[] = {
      {"blank name", [](TBlockV6& b) { b.Name = "   "; }, "Block name invalid", kPanePastoralBlock},
      {"no area", [](TBlockV6& b) { b.Area = 0; }, "Enter block area", kPanePastoralBlock},
      {"topography", [](TBlockV6& b) { b.topography = 5; }, "Select a value for Topography",
       kPanePastoralBlock},
      {"coast", [](TBlockV6& b) { b.Coast = 0; },
       "Enter distance from coast in direction of prevailing wind - minimum value is 1", kPanePastoralBlock},
      {"daily rain", [](TBlockV6& b) { b.DailyRainCat = 0; }, "Select a daily rainfall category",
       kPaneBlockClimate},
      {"soil group", [](TBlockV6& b) { b.Soilgroup = 8; }, "Select a valid value for soil group",
       kPaneBlockSoilDescription},
      {"Olsen P", [](TBlockV6& b) { b.Olsenp = 0; }, "Enter Olsen P soil test", kPaneBlockSoilTests},
      {"K leaching", [](TBlockV6& b) { b.KleachingPot = 7; }, "Select a valid value for K leaching potential",
       kPaneBlockSoilOrganicMatter},
      {"pasture type", [](TBlockV6& b) { b.pasturetype = 8; }, "Select pasture type", kPaneBlockPasture},
      {"clover", [](TBlockV6& b) { b.Cloverlevel = 0; }, "On pastoral blocks, clover level is required",
       kPaneBlockPasture},
      {"list product", [](TBlockV6& b) { b.GetFertList()->AddNewChild<TFertListItemV6>()->CatIndex = 1; },
       "Select a fertiliser product for fertiliser  on line 1 in fertiliser list ", kPaneBlockFertiliser},
      {"dressing month", [](TBlockV6& b) { ChildOfClass<TMonthFertInputV6>(&b, 0)->Month = 13; },
       "Select valid month that fertiliser is applied on line 1", kPaneBlockFertiliser},
      {"soluble N",
       [](TBlockV6& b) {
         TMonthFertInputV6& f = *ChildOfClass<TMonthFertInputV6>(&b, 1);
         f.Month = 3;
         ChildOfClass<TSolubleFertV6>(&f, 0)->N = -5;
       },
       "Enter valid rate of soluble N fertiliser in 'Soluble fertiliser' inputs for month March on line 2",
       kPaneBlockFertiliser},
      {"irrigation", [](TBlockV6& b) { b.IrrAppMethod = 1; },
       "Set up irrigation management rules for months irrigation is applied", kPaneBlockFertiliser},
      {"merino", [](TBlockV6& b) { b.Merino = true; },
       "Merinos has been selected but there are no sheep animals grazing this block", kPaneBlockFeedShare},
      {"DCD month", [](TBlockV6& b) { b.GetDCD()->DCDApplied = true; },
       "Select month for first DCD application", kPaneBlockDCD},
      {"effluent area", [](TBlockV6& b) { b.AreaEffluent = 50; },
       "Percentage of block that effluent is applied to should be zero when no effluent is applied - please "
       "clarify",
       kPaneBlockEffluent},
      {"imported dairy",
       [](TBlockV6& b) {
         // Rate and area are filled in as well, so neither can be the fault; what remains is that
         // the farm imports no such effluent.
         b.EffImportDairy = true;
         b.effapprate = 2;
         b.AreaEffluent = 100;
       },
       "The farm has no imported liquid dairy effluent but block imported liquid dairy effluent has been "
       "selected",
       kPaneBlockEffluent},
      {"months without source", [](TBlockV6& b) { b.SMonEffApp = "0,0,1,0,0,0,0,0,0,0,0,0"; },
       "No effluent has been applied but monthly applications of liquid effluent has been entered - please "
       "clarify",
       kPaneBlockEffluent},
      {"pond solids",
       [](TBlockV6& b) {
         // The item is complete in itself, with a type and a month. It fails because the farm has
         // no pond solids to spread.
         auto* s = b.AddNewChild<TSolidEffAppV6>();
         s->SolidEffType = 1;
         s->Month = 4;
       },
       "The option to add pond solids/sludge has been selected but there are no pond solids/sludge on farm "
       "on "
       "line 1",
       kPaneBlockEffluent},
  };
  for (const Case& c : cases) {
    // Without a new farm, the fault of the row before would still be in the block and could be
    // reported first.
    SetUp();
    c.change(Main());
    EXPECT_EQ(Check(Main()), c.message) << c.what;
    EXPECT_EQ(Pane(), c.pane) << c.what;
  }
}

// In this mode an area of 0 and a missing rainfall category pass, though each stops the normal
// check. The soil group is still required, but with a message of its own.
TEST_F(BlockChecks, SmallBlockModeSkipsTheAreaAndUsesTheSimpleSoils) {
  facts.ExpressMode = true;
  Main().Area = 0;
  Main().DailyRainCat = 0;  // not asked for in small-block mode
  EXPECT_EQ(Check(Main()), "");
  Main().Soilgroup = 0;
  EXPECT_EQ(Check(Main()), "Select a soil group");
  EXPECT_EQ(Pane(), kPaneBlockSoilDescription);
}

TEST_F(BlockChecks, EffluentDepthOfThePastoralBlock) {
  TBlockV6& b = Block(2);  // the effluent block takes farm dairy effluent
  // This block has an effluent source, so a rate of 0 is a missing entry and not a sign that
  // nothing is applied.
  b.effapprate = 0;
  EXPECT_EQ(Check(b), "Select a effluent application rate");
  b.BlockEffWPliquid = true;
  // The rate is put right at the same time, so the message can only concern the wintering pad
  // liquid that the farm does not have.
  b.effapprate = 2;
  EXPECT_EQ(Check(b),
            "The farm has no effluent from wintering pad/shelters for direct application but block wintering "
            "pad/shelters application has been selected");
}

// Calls the effluent section directly with no source of any kind. A crop block marked for liquid
// effluent still has to name its months, which the pastoral block is not asked for in the same
// way.
TEST_F(BlockChecks, CropBlockEffluentNeedsMonths) {
  TBlockV6& b = NewBlock(5);
  b.LiquidEffluentBlock = true;
  std::string msg;
  facts.Effluent.FarmDairyLiquidToLand = false;
  EXPECT_FALSE(CheckBlockEffluentSources(b, false, facts.Effluent, msg));
  EXPECT_EQ(msg,
            "Monthly applications of liquid effluent must be specified for fodder crop and cropping blocks");
}

TEST_F(BlockChecks, SolidEffluentStopsAtTheFirstFailingLine) {
  TBlockV6& b = Main();
  for (int kind : {0, 11, 2, 3}) {
    auto* s = b.AddNewChild<TSolidEffAppV6>();
    s->SolidEffType = kind;
    s->Month = kind == 0 ? 0 : 5;  // type and month both 0, and a kind beyond the list, pass
  }
  std::string msg;
  EXPECT_FALSE(CheckBlockSolidEffluent(b, facts.Effluent, msg));
  EXPECT_EQ(msg,
            "The option to add solids/sludge from holding pond has been selected but there are no pond "
            "solids/sludge on farm on line 3");
  // The failing line is still in the block, yet the earlier text survives: with a message on entry
  // the section fails at once and leaves it alone. Sections called in sequence thus keep the first
  // message.
  msg = "earlier";
  EXPECT_FALSE(CheckBlockSolidEffluent(b, facts.Effluent, msg));
  EXPECT_EQ(msg, "earlier");
}

// For trees, house and wetland a complete row comes first and the rows after it spoil or leave out
// one field of it. A new riparian block needs nothing beyond what NewBlock fills in.
TEST_F(BlockChecks, MinorBlockTypes) {
  struct Case {
    const char* what;
    int type;
    std::function<void(TBlockV6&)> change;
    const char* message;
    int pane;
  } cases[] = {
      {"trees", 7,
       [](TBlockV6& b) {
         // Rainfall and bush type are what a new trees block still lacks; the row without rain
         // fails for that reason.
         b.Rain = 1200;
         b.BushType = 1;
       },
       "", kPaneTreesBlock},
      {"trees coast", 7,
       [](TBlockV6& b) {
         b.Rain = 1200;
         b.BushType = 1;
         b.Coast = 0;
       },
       "Enter distance from coast in direction of prevailing wind (minimum value is 1)", kPaneTreesBlock},
      {"trees rain", 7, [](TBlockV6& b) { b.BushType = 1; }, "Enter rainfall", kPaneTreesBlock},
      {"house", 10,
       [](TBlockV6& b) {
         b.Rain = 900;
         b.People = 3;
         b.SewageDisposal = 1;
       },
       "", kPaneHouseBlock},
      {"house coast", 10,
       [](TBlockV6& b) {
         b.Rain = 900;
         b.People = 3;
         b.SewageDisposal = 1;
         b.Coast = 0;
       },
       "Enter distance to coast in the direction of the prevailing winds - minimum value is 1",
       kPaneHouseBlock},
      // Negative people and sewage methods are refused like missing ones.
      {"house people", 10,
       [](TBlockV6& b) {
         b.Rain = 900;
         b.People = -1;
         b.SewageDisposal = 1;
       },
       "Enter number of people on farm", kPaneHouseBlock},
      {"house sewage", 10,
       [](TBlockV6& b) {
         b.Rain = 900;
         b.People = 2;
         b.SewageDisposal = -1;
       },
       "Select sewage management method", kPaneHouseBlock},
      {"riparian", 8, [](TBlockV6&) {}, "", kPaneRiparianBlock},
      // A negative area is refused like none.
      {"riparian negative area", 8, [](TBlockV6& b) { b.Area = -2; }, "Enter block area", kPaneRiparianBlock},
      {"riparian sources without strip", 8,
       [](TBlockV6& b) {
         // The shares add up to 100, so the distribution itself is in order and the fault is that
         // it was given without strip data.
         b.RipBlockContributionst = "0,50,50,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
       },
       "Percentage of blocks contributing to Riparian strip has been set but there is no riparian strip data",
       kPaneRiparianBlock},
      {"wetland", 9,
       [](TBlockV6& b) {
         // The effective area of 2 fits into the 5 that NewBlock gives each block.
         b.WetEffArea = 2;
         b.WetCondition = 1;
         b.WetCatchArea = 20;
         b.WetConvergence = 1;
       },
       "", kPaneWetlandBlock},
      {"wetland condition", 9,
       [](TBlockV6& b) {
         // A negative choice is refused in the same way as one that was not made.
         b.WetEffArea = 2;
         b.WetCondition = -1;
         b.WetCatchArea = 20;
         b.WetConvergence = 1;
       },
       "Select wetland condition", kPaneWetlandBlock},
      {"wetland effective area", 9,
       [](TBlockV6& b) {
         // One more than the block area of 5, with all other wetland inputs valid.
         b.WetEffArea = 6;
         b.WetCondition = 1;
         b.WetCatchArea = 20;
         b.WetConvergence = 1;
       },
       "Effective area of wetland must be less than or equal to the block area", kPaneWetlandBlock},
  };
  for (const Case& c : cases) {
    SetUp();
    // The block has to be made after SetUp, which throws away the farm of the previous row. The
    // facts do not count it, but the check is handed the block itself.
    TBlockV6& b = NewBlock(c.type);
    c.change(b);
    EXPECT_EQ(Check(b), c.message) << c.what;
    EXPECT_EQ(Pane(), c.pane) << c.what;
  }
}

TEST_F(BlockChecks, HeaderTestsOfCropFruitFodderAndPigBlocks) {
  struct Case {
    const char* what;
    int type;
    std::function<void(TBlockV6&)> change;
    const char* message;
    int pane;
  } cases[] = {
      {"crop shares", 5,
       [](TBlockV6& b) {
         // The three shares add up to 100, so the total is in order and the headland share of 21
         // is the fault, one over its limit.
         b.CultivatedArea = 75;
         b.HeadlandArea = 21;
         b.OtherArea = 4;
       },
       "Percentage of headland and track areas (areas that are cultivated but have no crops) must be less "
       "than or "
       "equal to 20%",
       kPaneCropBlockAreas},
      {"crop final month", 5,
       [](TBlockV6& b) {
         // A headland share of exactly 20 is allowed, so the check gets as far as the missing
         // final month.
         b.CultivatedArea = 80;
         b.HeadlandArea = 20;
         b.FinalMonth = 0;
       },
       "Select grid final month", kPaneCropBlockAreas},
      {"fodder months", 2,
       [](TBlockV6& b) {
         // The rotation area of 4 fits into the block's 5. The limit of 12 months is exclusive, so
         // 12 fails here, while 11 in the next row passes and lets the following rule speak.
         b.FodderRotationArea = 4;
         b.FinalMonth = 5;
         b.FodPastureFert = 12;
       },
       "Number of months N as fertiliser and effluent is not applied to pasture prior to the start of the "
       "grid "
       "must be less than 12 months",
       kPaneFodderCropBlock},
      {"fodder sown back", 2,
       [](TBlockV6& b) {
         b.FodderRotationArea = 4;
         b.FinalMonth = 5;
         b.FodPastureFert = 11;
       },
       "Final month in grid is month sown back in pasture and hence crop management must be sown",
       kPaneFodderCropBlock},
      {"fruit yield", 4,
       [](TBlockV6& b) {
         // From age 3 a yield is required. The same block at age 2, at the end of this test, may
         // go without one.
         b.Understorey = 1;
         b.HortSystem = 1;
         b.FruitAge = 3;
         b.Prunings = 1;
       },
       "Product yield must be greater than zero", kPaneFruitBlockSprays},
      {"fruit animals", 4,
       [](TBlockV6& b) {
         b.Understorey = 1;
         b.HortAnimalType = 2;
       },
       "An animal type and No animals has been selected - please clarify", kPaneFruitBlockCrop},
      {"pigs without growers", 6,
       [](TBlockV6& b) {
         // 40 for lactating sows, four times 10 and 20 for lanes make 100. The total therefore
         // passes and the 10 given to growers, which the block does not have, is refused.
         TBlockOutDoorPigsV6& p = *b.GetOutDoorPigs();
         p.areaSowslactating = 40;
         p.areaSowsmating = p.areaSowsdry = p.areaGilts = p.areaGrowers = 10;
         p.areaLanes = 20;
       },
       "As there are no growers, area cannot be assigned to them", kPaneOutdoorPigBlock},
      {"pigs lanes", 6,
       [](TBlockV6& b) {
         // The sow areas already make up 100, so the missing lanes are not hidden by a wrong
         // total.
         TBlockOutDoorPigsV6& p = *b.GetOutDoorPigs();
         p.areaSowslactating = 50;
         p.areaSowsmating = 50;
         p.areaLanes = 0;
       },
       "Enter percent of area used for lanes, and support areas", kPaneOutdoorPigBlock},
      {"pigs cover", 6,
       [](TBlockV6& b) {
         // Four times 20 plus 20 for lanes is 100 and growers get nothing, which leaves the cover
         // of 101 % as the fault.
         TBlockOutDoorPigsV6& p = *b.GetOutDoorPigs();
         p.areaSowslactating = p.areaSowsmating = p.areaSowsdry = p.areaGilts = 20;
         p.areaLanes = 20;
         p.CoverAutumnSowsdry = 101;
       },
       "Maximum cover in autumn for dry sows is 100%", kPaneOutdoorPigBlock},
  };
  for (const Case& c : cases) {
    SetUp();
    TBlockV6& b = NewBlock(c.type);
    c.change(b);
    EXPECT_EQ(Check(b), c.message) << c.what;
    EXPECT_EQ(Pane(), c.pane) << c.what;
  }
  // A fruit block of a young crop may have no yield yet.
  SetUp();
  TBlockV6& fruit = NewBlock(4);
  fruit.Understorey = 1;
  fruit.HortSystem = 1;
  fruit.FruitAge = 2;
  fruit.Prunings = 1;
  // The sections after the fruit tests may still find inputs that are not filled in, so the test
  // excludes the yield message instead of expecting a pass.
  EXPECT_NE(Check(fruit), "Product yield must be greater than zero");
  EXPECT_NE(Pane(), kPaneFruitBlockSprays);  // the sections after the fruit tests ran
}

// Calls the lysimeter check directly, without the message reset that the full block check
// performs.
TEST_F(BlockChecks, LysimeterBlock) {
  TBlockV6& b = NewBlock(11);
  std::string msg;
  EXPECT_FALSE(CheckLysimeterBlockInputs(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "Select month experiment starts");
  b.GetLysimeter()->MonthStart = 3;
  b.GetLysimeter()->LysimeterDepth = 151;
  // This check keeps a message it finds on entry, so the text of the previous call has to be
  // removed before the next rule can be seen.
  msg.clear();
  EXPECT_FALSE(CheckLysimeterBlockInputs(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "Current maximum lysimeter depth is 150 cm (1.5 m)");
  // The limit is inclusive: 151 was refused, 150 lets the check go on.
  b.GetLysimeter()->LysimeterDepth = 150;
  msg.clear();
  CheckLysimeterBlockInputs(b, facts.ClimateIndex, facts.NearestTown, msg);
  EXPECT_EQ(msg, "Select a daily rainfall category");  // the climate section follows
  msg = "earlier";                                     // a message on entry fails the block and stays
  EXPECT_FALSE(CheckLysimeterBlockInputs(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "earlier");
}

// A removed silage item of a given dry weight (t DM) going to storage.
TBlockSuppRemovedV6& AddRemovedSilage(TBlockV6& b, int tonnes) {
  auto& item = *b.AddNewChild<TBlockSuppRemovedV6>();
  item.Destination = 6;
  TSuppCalcItemV6& c = *item.GetSuppCalcItem();
  c.SuppType = 3;
  c.EstimationMethod = 1;
  // With the weight given on a dry basis, the tonnes passed in are the dry matter directly, with
  // no conversion.
  c.Weight = tonnes;
  c.DryWeightBasis = true;
  return item;
}

TEST_F(BlockChecks, RemovedSupplementsPerHectare) {
  TBlockV6& b = Main();
  // One hectare makes tonnes per block and tonnes per hectare the same number, so the amounts
  // below can be read straight against the limit of 35.
  b.Area = 1;
  AddRemovedSilage(b, 20);
  std::string msg;
  EXPECT_TRUE(
      CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg));
  EXPECT_EQ(Pane(), kPaneBlockSupplementsRemoved);
  AddRemovedSilage(b, 20);  // each item passes, the total does not
  EXPECT_FALSE(
      CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg));
  EXPECT_EQ(msg, "Maximum amount of supplement removed must that less than or equal to 35 T DM/ha");
  // 40 t exceeds the limit on its own. The message of the single item, with its name and row, then
  // comes in place of the one for the total.
  AddRemovedSilage(b, 40);
  EXPECT_FALSE(
      CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg));
  EXPECT_EQ(
      msg,
      "Supplements made: Maximum amount of supplement removed must that less than or equal to 35 T DM/ha for "
      "supplement Silage on row 3");
  // A block without area (fodder-crop blocks have no area test) has no amount per hectare to limit.
  b.Area = 0;
  EXPECT_TRUE(
      CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg))
      << msg;
  // Three items are already there, so 14 more make 17, one over the limit of 16. They weigh little
  // and the area is 0, so the amount cannot be the fault.
  for (int k = 0; k < 14; ++k) AddRemovedSilage(b, 1);
  EXPECT_FALSE(
      CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg));
  EXPECT_EQ(msg, "Maximum number of supplement items that can be removed from a block is 16");
}

TEST_F(BlockChecks, RemovedSupplementDestinations) {
  TBlockV6& b = Main();
  TBlockSuppRemovedV6& item = AddRemovedSilage(b, 10);
  // The helper sends its items to storage, which is not possible for a direct cut supplement.
  item.GetSuppCalcItem()->SuppType = 4;  // direct feeding
  item.GetSuppCalcItem()->DryWeightBasis = true;
  std::string msg;
  // The message string is not cleared between the calls in this test; the check replaces it
  // itself. The result is left unused because the text already tells a failure from a pass.
  CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg);
  EXPECT_EQ(msg,
            "Supplements made: Direct cut supplement cannot be placed in storage for supplement Direct "
            "feeding on row 1");
  item.GetSuppCalcItem()->SuppType = 3;
  item.Destination = 4;  // milking shed
  item.AnimalType = 9;   // never an index past the animal types
  CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg);
  EXPECT_EQ(msg, "Supplements made: Select valid animal type for supplement Silage on row 1");
  item.AnimalType = 1;
  // Tells the check that shed feeding was set up for animal type 1, the same type as the item's.
  // The flag lives in a global and is put back further down to show the opposite case.
  ModelWorkingArrays.FarmInputFlags.InShedData(1) = true;
  EXPECT_TRUE(
      CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg))
      << msg;
  // A pass has a side effect: the check notes in the shared state that this animal type gets feed
  // in the shed.
  EXPECT_TRUE(InputCheckState.ShedFeedGiven(1));
  ModelWorkingArrays.FarmInputFlags.InShedData(1) = false;
  CheckBlockSupplementsRemoved(b, facts.BlockCount, facts.BlockCarriesAnimals, facts.BlockNames, msg);
  EXPECT_EQ(
      msg,
      "Supplements made: Destination of milking shed has been selected but no milking shed feeding has been "
      "set up for dairy for supplement Silage on row 1");
}

TEST_F(BlockChecks, SupplementTimingRows) {
  TBlockSuppRemovedV6& item = *Main().AddNewChild<TBlockSuppRemovedV6>();
  // Decides what the item number of a row means: a block when true, an animal enterprise when
  // false. The limit and the message change with it.
  item.MonSupForBlock = true;
  // The facts are altered, not the block, so item number 2 is a valid position but names a block
  // that cannot be fed.
  facts.BlockCarriesAnimals(2) = false;
  TSupplementMonthV6& row = *item.AddNewChild<TSupplementMonthV6>();
  // Nine months of 10 give 90 %, which is wrong for each case of the table. A bad item number or a
  // block without animals is reported in its place, so the total shows up for item 1 alone.
  row.StSupplementMonth = "10,10,10,10,10,10,10,10,10,0,0,0";
  std::string msg;
  struct Case {
    // The block count is passed separately, so a case can claim more blocks than the farm has.
    // Number 31 is refused even with 40 blocks, which shows a ceiling on the number that does not
    // depend on the count.
    int itemNumber, blockCount;
    const char* message;
  } cases[] = {
      {1, 2, "Total distribution across all blocks and months must add up to 100% - current total is 90%"},
      {0, 2,
       "Item number must be greater than zero - send file or correction, do not open supplement timing "
       "dialog -"},
      // A negative row number is refused like 0, never read as a block position.
      {-3, 2,
       "Item number must be greater than zero - send file or correction, do not open supplement timing "
       "dialog -"},
      {3, 2, "Item number must be less than or equal to the number of blocks"},
      {31, 40, "Item number must be less than or equal to the number of blocks"},
      {2, 2, "Monthly timing of supplements cannot be fed on block Effluent block"},
  };
  for (const Case& c : cases) {
    row.ItemNumber = c.itemNumber;
    EXPECT_FALSE(
        CheckSupplementRemovalMonths(item, facts.BlockCarriesAnimals, facts.BlockNames, c.blockCount, msg));
    EXPECT_EQ(msg, c.message) << c.itemNumber;
  }
  // The same row type now counts animal enterprises, and 9 lies beyond them.
  item.MonSupForBlock = false;
  row.ItemNumber = 9;
  CheckSupplementRemovalMonths(item, facts.BlockCarriesAnimals, facts.BlockNames, 2, msg);
  EXPECT_EQ(msg, "Item number must be less than or equal to the number of animal enterprises");
  row.ItemNumber = 1;
  // Ten months of 10 make the full 100 %, and with item number 1 the row passes.
  row.StSupplementMonth = "10,10,10,10,10,10,10,10,10,10,0,0";
  EXPECT_TRUE(CheckSupplementRemovalMonths(item, facts.BlockCarriesAnimals, facts.BlockNames, 2, msg));
}

// A selection is stored by position together with the names of that time. If a block has since
// been renamed or moved, the check asks the user to confirm the selection instead of using the
// wrong block.
TEST_F(BlockChecks, SupplementBlockNamesMatchTheSavedSelection) {
  TBlockAppliedV6 applied(nullptr);
  TBlockNamesV6 saved(nullptr);
  // Only the first position is selected, and there the saved name differs from the current Main
  // block.
  applied.BlockAppliedst = "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  saved.BlockNamesst = "\"Old name\"";  // a comma text: names with blanks are quoted
  // Fills the names up to 30, one for each position of the selection list.
  for (int i = 2; i <= 30; ++i) saved.BlockNamesst += ",B" + std::to_string(i);
  std::string msg;
  EXPECT_FALSE(CheckSupplementBlockNames(false, applied, saved, 1, 2, facts.BlockCarriesAnimals,
                                         facts.BlockNames, msg));
  EXPECT_EQ(msg,
            "Selected block name (Old name) does not match the current block name (Main block) in the same "
            "position.  Please open block selections, check and click OK");
}

// The checks read the tree only: no section adds a missing child (a dressing's groups, a month's
// irrigation, a block's soil description) or rewrites a property.
TEST_F(BlockChecks, ChecksLeaveTheFarmTreeAsTheyFoundIt) {
  for (int type = 1; type <= 11; ++type) NewBlock(type);
  TBlockV6& crop = Block(5);  // the crop block
  TCropBlockMonthV6& sown = *ChildOfClass<TCropBlockMonthV6>(&crop, 0);
  sown.Cropmanagement = 1;
  TMonthFertInputV6& dressing = *sown.AddNewChild<TMonthFertInputV6>();
  dressing.AddNewChild<TSolubleFertV6>()->N = 30;
  dressing.Month = 2;
  AddRemovedSilage(Main(), 5);
  std::vector<std::string> before, after;
  // The saved text stands for the whole tree, so an added child appears as extra lines and a
  // rewritten property as a changed line. A property that is not saved would escape this
  // comparison.
  farm->SaveToStrings(before);
  // Counts the blocks in the tree, because the facts still hold the number from before the blocks
  // were added.
  for (int i = 1; i <= ChildCountOfClass<TBlockV6>(farm); ++i) {
    std::string msg;
    // Message and result are ignored: many of these blocks are incomplete and fail. What matters
    // is that the check reads them without writing.
    CheckBlockInputs(Block(i), facts, BlockHasEffluentSource(*farm, Block(i)), msg);
  }
  std::string msg;
  CheckCropManagement(crop, facts.ClimateIndex, facts.NearestTown, msg);  // its header tests fail first above
  farm->SaveToStrings(after);
  // Equal lengths are required first, since the loop below uses one index for both lists.
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(before[i], after[i]) << "line " << i;
}

// A crop block sown in its first calendar month with a crop that may be cut, then defoliated month after
// month (exported, on a farm without animals).
TEST_F(BlockChecks, CropManagementCountsDefoliationsAndNamesTheMonth) {
  // Must come after Prepare, which fills these flags from the farm's animals. Without animals,
  // export is the one destination left for a cut crop.
  InputCheckState.AnimalClassPresent.Fill(false);
  TBlockV6& b = NewBlock(5);
  // The grid has 24 months and ends in June, so month 1 is July of the previous year, month 3
  // September, and month 17 November of the assessment year. The expected messages rest on this.
  b.FinalMonth = 6;
  b.PreCrop = 1;
  // A fodder crop that may be cut, kept for cutting (its end is then not looked for).
  int grain = 0;
  // Takes the first crop in the table that has the needed properties, so the test does not hang on
  // one particular crop number.
  for (int c = 1; c <= 66 && grain == 0; ++c) {
    const int category = CropCategory(c);
    if (category == 1 && IsCropDefoliable(b, c, 2)) grain = c;
  }
  // If the table had no such crop, the sowing below would use crop 0 and the failures would be
  // hard to understand.
  ASSERT_GT(grain, 0);
  // Grid months count from 1, the month children from 0.
  auto month = [&](int t) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&b, t - 1); };
  month(1).Cropmanagement = 1;
  month(1).CropSeqNumber = grain;
  month(1).CultPractice = 1;
  month(1).ResidTreatment = 1;
  // Marks the crop as kept for cutting, which is why the sowing passes below without a final
  // harvest or an end of crop.
  month(1).DefolMan = 2;
  std::string msg;
  EXPECT_TRUE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg)) << msg;
  EXPECT_EQ(Pane(), kPaneCropManagement);
  // Months 2 to 17 are 16 defoliations, one more than allowed. The limit is broken in month 17,
  // and the message names that month rather than the one of the sowing.
  for (int t = 2; t <= 17; ++t) {
    month(t).Cropmanagement = 4;
    month(t).Defolmethod = 1;
    month(t).DefolDestin = 5;
  }
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "Maximum number of defoliations for a single crop is 15 for crop sown in November of the current "
            "assessment year in Crop rotation");
  // The same failure through the block check, once the crop block's own tests pass.
  b.CultivatedArea = 100;
  b.DailyRainCat = 5;
  b.Soilgroup = 2;
  EXPECT_EQ(Check(b), msg);
  EXPECT_EQ(Pane(), kPaneCropManagement);
  // Taking the event out of month 17 leaves 15 defoliations, which is within the limit. The yield
  // left in a month without a crop is then the fault that shows.
  month(17).Cropmanagement = 0;
  month(17).Defolmethod = 0;
  month(17).DefolDestin = 0;
  month(17).ProductYld = 2;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "Yield has been entered but sequence number is zero for crop sown in November of the current "
            "assessment "
            "year in Crop rotation");
  month(17).ProductYld = 0;
  month(3).DefolDestin = 2;  // a feed pad without animals on the farm: the defoliation rule refuses it
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "For cut and carry options with no Farm animals, the only option is to export the crop for crop "
            "sown in September of the previous year in Crop rotation");
  // The destination of 2 set above stays in place. The defoliation rule now accepts the month, and
  // a separate rule on destinations refuses it with a different text.
  month(3).Defolmethod = 2;  // grazed in situ by animals from off the farm, which the rule allows
  month(3).FCAnimalSource = 2;
  month(3).FCAnimalType = 1;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(
      msg,
      "Only destination is exported when there are no animals on the farm for crop sown in September of the "
      "previous year in Crop rotation");
}

// Goes through the rules for a grid without a sowing in order: first no event at all, then
// irrigation without its monthly rules, then no crop.
TEST_F(BlockChecks, CropManagementWithoutAnyEvent) {
  TBlockV6& b = NewBlock(5);
  b.FinalMonth = 6;
  b.PreCrop = 1;
  std::string msg;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "Select crop management option");
  b.IrrAppMethod = 2;
  // Event 5 ends a crop and sows none. It gets the grid past the request for an option, so the
  // irrigation rule is reached and reported before the missing crop.
  ChildOfClass<TCropBlockMonthV6>(&b, 0)->Cropmanagement = 5;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "Set up irrigation management rules for months irrigation is applied");
  b.IrrAppMethod = 0;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "At least one crop must be entered in 'Crop rotation' data pane");
}

TEST_F(BlockChecks, FodderBlockMonthSuffixHasNoYear) {
  TBlockV6& b = NewBlock(2);
  b.FinalMonth = 5;  // month 24 is May, month 13 June
  // Child 12 is month 13, the first month of the second year. The QT K value belongs to a sowing,
  // but the month's event is 5.
  ChildOfClass<TCropBlockMonthV6>(&b, 12)->Cropmanagement = 5;
  ChildOfClass<TCropBlockMonthV6>(&b, 12)->QTK = 3;
  std::string msg;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(
      msg,
      "QT K has been entered but crop management option of sown has not been selected for crop sown in June "
      "in Crop rotation");
}

// The crop each calendar month grows, from the crop block model's calendar, decides which events
// the month may have.
TEST_F(BlockChecks, CropManagementReadsTheCalendarsCrops) {
  TBlockV6& b = NewBlock(5);
  b.FinalMonth = 6;  // month 1 is July of the previous year, month 13 July of the assessment year
  auto month = [&](int t) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&b, t - 1); };
  CropMonthCodes codes{};
  CropMonthFlags flags{};
  std::string msg;
  // A seed crop carried over from the prior land use needs no event, but its grazing animals.
  b.PreCrop = 5;
  // The test reads the same calendar as the check, so the crop name in the expected message comes
  // from the looked-up code and not from a fixed text.
  LookupBlockCrop(b, facts.ClimateIndex, facts.NearestTown, codes, flags);
  EXPECT_TRUE(codes[1] == 30 || codes[1] == 31) << codes[1];
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "When existing " + std::string(CropNameTable[codes[1]].Name) +
                     " pasture extends into the current year, the animal types grazing prior to cultivation "
                     "must be set on the crop history data pane");
  b.PriorAnimalSource = 1;
  EXPECT_TRUE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg)) << msg;
  EXPECT_EQ(Pane(), kPaneCropManagement);
  // Taken back so that the next prior land use starts without animals and has to ask for them
  // again.
  b.PriorAnimalSource = 0;

  // Grazed pasture running into the assessment year, sown in its second month.
  int grain = 0;
  for (int c = 1; c <= 66 && grain == 0; ++c)
    if (CropCategory(c) == 3) grain = c;
  b.PreCrop = 1;
  // Sowing in month 14, August of the assessment year, leaves the old pasture standing in month
  // 13. That single month is enough to make it extend into the current year.
  month(14).Cropmanagement = 1;
  month(14).CropSeqNumber = grain;
  month(14).CultPractice = 1;
  month(14).ResidTreatment = 1;
  LookupBlockCrop(b, facts.ClimateIndex, facts.NearestTown, codes, flags);
  EXPECT_EQ(codes[13], 51);
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "When existing Grazed pasture pasture extends into the current year, the animal types grazing "
            "prior to cultivation must be set on the crop history data pane");
  b.PreCrop = 7;  // an outdoor pig block
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "Outdoor pig blocks cannot extend in the assessment year for crop sown in July of the current "
            "assessment year in Crop rotation");
  b.PreCrop = 1;
  b.PriorAnimalSource = 1;
  // A pass at this point gives a valid starting grid, so the messages that follow come from the
  // event put into month 13.
  EXPECT_TRUE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg)) << msg;

  // Events the month's crop does not allow.
  month(13).Cropmanagement = 6;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "End uptake cannot occur during a pasture phase for crop sown in July of the current "
            "assessment year in Crop rotation");
  month(13).Cropmanagement = 4;
  month(13).Defolmethod = 1;
  month(13).DefolDestin = 5;
  // Guards the premise: if the crop rules allowed cutting this pasture, the message expected below
  // would have no reason to appear.
  ASSERT_FALSE(IsCropDefoliable(b, 51, 13));
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "Defoliation event is not allowed for Grazed pasture.  Please reset management option to "
            "blank for crop sown in July of the current assessment year in Crop rotation");
  // Event 2 is a harvest. The cutting method and destination are cleared with the change, so that
  // they cannot cause a fault of their own.
  month(13).Cropmanagement = 2;
  month(13).Defolmethod = 0;
  month(13).DefolDestin = 0;
  ASSERT_FALSE(IsCropEventAllowed(51, 0));
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "Harvest event is not allowed for Grazed pasture.  Please reset management option to blank "
            "for crop sown in July of the current assessment year in Crop rotation");
  month(13).Cropmanagement = 0;
  month(1).Cropmanagement = 5;  // the pasture ends: the months after it lie fallow
  LookupBlockCrop(b, facts.ClimateIndex, facts.NearestTown, codes, flags);
  // Either of two codes may stand for fallow here; the expected message is the same for both.
  ASSERT_TRUE(codes[2] == 50 || codes[2] == 55) << codes[2];
  month(2).Cropmanagement = 5;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "End crop cannot occur during a fallow period for crop sown in August of the previous year "
            "in Crop rotation");
}

// A fodder crop sown and then harvested: its end is looked for after the sowing.
TEST_F(BlockChecks, FodderCropSowingLooksForItsEnd) {
  TBlockV6& b = NewBlock(5);
  b.FinalMonth = 6;
  b.PreCrop = 2;
  auto month = [&](int t) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&b, t - 1); };
  int fodderCrop = 0;
  // Looks for a crop that may be cut in month 4, the month in which the test later cuts it.
  for (int c = 1; c <= 66 && fodderCrop == 0; ++c)
    if (CropCategory(c) == 1 && IsCropDefoliable(b, c, 4)) fodderCrop = c;
  ASSERT_GT(fodderCrop, 0);
  const std::string name(CropNameTable[fodderCrop].Name);
  // Sown in month 2, August of the previous year. Unlike in the test of the cutting limit, the
  // crop is not marked as kept for cutting, so the check goes through the later months for its
  // end.
  month(2).Cropmanagement = 1;
  month(2).CropSeqNumber = fodderCrop;
  month(2).CultPractice = 1;
  // The harvest stands in November, but the message names August: faults found while looking for
  // the end carry the month of the sowing.
  month(5).Cropmanagement = 2;
  std::string msg;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "Harvest event is not allowed for " + name +
                ".  Please reset management option to blank for crop sown in August of the previous year "
                "in Crop rotation");
  month(5).Cropmanagement = 0;
  month(8).Cropmanagement = 1;  // sown again without an end
  month(8).CropSeqNumber = fodderCrop;
  month(8).CultPractice = 1;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "For fodder and forage crops, another crop has been sown but no defoliation with a final "
            "harvest or end crop has been selected for " +
                name + " for crop sown in August of the previous year in Crop rotation");
  // All three fields go back to 0, because a crop number or cultivation left in a month without a
  // sowing could raise a fault of its own.
  month(8).Cropmanagement = 0;
  month(8).CropSeqNumber = 0;
  month(8).CultPractice = 0;
  // A cut in October without the final harvest mark: growth is never declared finished, which is
  // the next message.
  month(4).Cropmanagement = 4;  // cut and exported
  month(4).Defolmethod = 1;
  month(4).DefolDestin = 5;
  ASSERT_TRUE(IsCropDefoliable(b, fodderCrop, 4));
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "For fodder and forage crops, a final harvest should be selected to indicate when they have "
            "finished growing for " +
                name + " for crop sown in August of the previous year in Crop rotation");
  // The crop still has no final harvest, but ending the uptake after a cut is the fault reported
  // now.
  month(6).Cropmanagement = 6;
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg,
            "End uptake cannot be selected once defoliation has start as the model assumes that "
            "defoliation only occurs on mature fodder and forage crops for " +
                name + " for crop sown in August of the previous year in Crop rotation");
  month(6).Cropmanagement = 0;
  // The mark on the October cut ends the crop, so the search for its end succeeds and the grid
  // passes.
  month(4).FinalHarvest = true;
  EXPECT_TRUE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg)) << msg;
  // A cut in the month after the final harvest.
  month(5).Cropmanagement = 4;
  month(5).Defolmethod = 1;
  month(5).DefolDestin = 5;
  CropMonthCodes codes{};
  CropMonthFlags flags{};
  // Looked up again after the events have changed, since the final harvest in month 4 decides what
  // month 5 grows. The message names that crop and, being a fault of the month itself, November
  // instead of the sowing month.
  LookupBlockCrop(b, facts.ClimateIndex, facts.NearestTown, codes, flags);
  EXPECT_FALSE(CheckCropManagement(b, facts.ClimateIndex, facts.NearestTown, msg));
  EXPECT_EQ(msg, "Defoliation event is not allowed for " + std::string(CropNameTable[codes[5]].Name) +
                     ".  Please reset management option to blank or uncheck final harvest in previous month "
                     "for crop sown in November of the previous year in Crop rotation");
}

}  // namespace
}  // namespace tarvo::farm
