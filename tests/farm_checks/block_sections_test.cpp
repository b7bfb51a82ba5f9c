// The block sections on their own: climate, soils, pasture and DCD, fertiliser list, irrigation and
// effluent, feed share.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "farm/checks/block_climate_checks.h"
#include "farm/checks/block_feed_share_checks.h"
#include "farm/checks/block_fertiliser_checks.h"
#include "farm/checks/block_irrigation_checks.h"
#include "farm/checks/block_pasture_checks.h"
#include "farm/checks/block_soil_checks.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

// Gives every test a fresh farm with default inputs, the first block of that farm and a cleared
// check state. The checks report in two ways: through a message text, and through a pane code left
// in the global InputCheckState. That state outlives a single test, so a pane assertion can be
// relied on only after the reset in SetUp and the check call that follows it.
class BlockSections : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed startup ends SetUp here, before the farm is built. The table tests call SetUp once
    // more per case, so startup has to keep returning true when it is repeated in one process.
    ASSERT_TRUE(FarmLibraryStartup());
    // Assigning a new farm destroys the one held before. Pointers and references taken from the
    // old farm, block included, must be fetched again after each SetUp.
    owned = std::make_unique<TFarmDataV6>(nullptr);
    owned->SetDefaults();
    block = ChildOfClass<TBlockV6>(owned.get(), 0);
    block->Area = 10;
    InputCheckState = TInputCheckState{};
  }
  // Takes a month position counted from 1, so Month(5) is child 4. The result is dereferenced
  // without a test, so m must name a month the block has.
  TBlockMonthV6& Month(int m) { return *ChildOfClass<TBlockMonthV6>(block, m - 1); }
  int Pane() const { return InputCheckState.PaneCode; }

  std::unique_ptr<TFarmDataV6> owned;
  TBlockV6* block = nullptr;
};

// Runs the climate check on an empty message and returns the text it leaves. The EXPECT ties the
// two results together: true must come with an empty message, false with a text. It is not fatal,
// so the caller still gets the text to compare.
std::string Climate(const TBlockV6& b, bool express = false) {
  std::string msg;
  const bool ok = CheckBlockClimate(b, 4, 0, express, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

// Annual values entered: an entered mean temperature must be 1 deg C or more, as the message says
// (0 means none was entered); PET is tested on entered values (0 derives it from its class).
TEST_F(BlockSections, ClimateAnnualValues) {
  struct Case {
    const char* what;
    std::function<void(TBlockV6&)> change;
    const char* message;
  } cases[] = {
      {"as set", [](TBlockV6&) {}, ""},
      {"rain 300", [](TBlockV6& b) { b.Rain = 300; }, ""},
      {"rain 6000", [](TBlockV6& b) { b.Rain = 6000; }, ""},
      {"rain 299", [](TBlockV6& b) { b.Rain = 299; },
       "Rainfall must be between 300 and 6000 mm/yr, inclusive. If rainfall > 6000 mm/yr, use 6000 mm/yr"},
      {"no rain", [](TBlockV6& b) { b.Rain = 0; }, "Enter annual rainfall"},
      {"mean 0.5", [](TBlockV6& b) { b.MeanTemp = 0.5; }, "Mean annual tempertature must be 1º C or higher"},
      {"mean -3", [](TBlockV6& b) { b.MeanTemp = -3; }, "Mean annual tempertature must be 1º C or higher"},
      // 1 deg C passes the limit; the estimate from the region then finds it far too low.
      {"mean 1", [](TBlockV6& b) { b.MeanTemp = 1; },
       "Temperature estimated using region is more than twice the entered temperature.  This may result in "
       "calculation errors"},
      {"mean 31", [](TBlockV6& b) { b.MeanTemp = 31; }, "Mean annual tempertature must be 30º C or less"},
      {"PET -1", [](TBlockV6& b) { b.PET = -1; }, "Mean annual PET must be greater than 0"},
      {"PET 0", [](TBlockV6& b) { b.PET = 0; }, ""},
      {"latitude without altitude",
       [](TBlockV6& b) {
         // A zero mean temperature counts as not entered, which sends the check to latitude and
         // altitude instead. Here latitude is 40 and altitude 0, so the altitude is asked for; the
         // next case leaves out the latitude.
         b.MeanTemp = 0;
         b.Latitude = 40;
         b.Altitude = 0;
       },
       "Enter average altitude(m)"},
      {"altitude without latitude",
       [](TBlockV6& b) {
         b.MeanTemp = 0;
         b.Latitude = 0;
         b.Altitude = 100;
       },
       "Enter average latitude South (º)"},
      {"daily rain 16", [](TBlockV6& b) { b.DailyRainCat = 16; }, "Select valid daily rainfall category"},
      {"daily rain 0", [](TBlockV6& b) { b.DailyRainCat = 0; }, "Select a daily rainfall category"},
  };
  for (const Case& c : cases) {
    // GoogleTest calls SetUp once for the whole test, so the loop calls it again. Without this, a
    // change such as Latitude = 40 would stay on the block for the cases that follow.
    SetUp();
    block->ClimateDataSource = 1;
    block->Rain = 1200;
    block->PET = 800;
    block->MeanTemp = 12;
    block->DailyRainCat = 5;
    c.change(*block);
    EXPECT_EQ(Climate(*block), c.message) << c.what;
    // Passing cases are held to the same pane, so the check has to set it on success as well as on
    // failure.
    EXPECT_EQ(Pane(), kPaneBlockClimate) << c.what;
  }
  block->DailyRainCat = 0;  // small-block mode asks for no category
  EXPECT_EQ(Climate(*block, true), "");
}

// Fills the twelve months with the same rain, PET and temperature. Annual figures follow by
// multiplying: 100 and 70 a month give 1200 rain and 840 PET a year, while the mean temperature
// equals the monthly one.
void SetStation(TBlockV6& b, double rain, double pet, double temp) {
  // The months are separate members, not an array, so each table maps an index from 0 to the
  // member numbered one higher: rains[2] is VCSRain3. A member listed twice would compile and
  // leave another month unset.
  double TBlockV6::*rains[12] = {&TBlockV6::VCSRain1,  &TBlockV6::VCSRain2,  &TBlockV6::VCSRain3,
                                 &TBlockV6::VCSRain4,  &TBlockV6::VCSRain5,  &TBlockV6::VCSRain6,
                                 &TBlockV6::VCSRain7,  &TBlockV6::VCSRain8,  &TBlockV6::VCSRain9,
                                 &TBlockV6::VCSRain10, &TBlockV6::VCSRain11, &TBlockV6::VCSRain12};
  double TBlockV6::*pets[12] = {&TBlockV6::VCSPET1,  &TBlockV6::VCSPET2,  &TBlockV6::VCSPET3,
                                &TBlockV6::VCSPET4,  &TBlockV6::VCSPET5,  &TBlockV6::VCSPET6,
                                &TBlockV6::VCSPET7,  &TBlockV6::VCSPET8,  &TBlockV6::VCSPET9,
                                &TBlockV6::VCSPET10, &TBlockV6::VCSPET11, &TBlockV6::VCSPET12};
  double TBlockV6::*temps[12] = {&TBlockV6::VCSTemp1,  &TBlockV6::VCSTemp2,  &TBlockV6::VCSTemp3,
                                 &TBlockV6::VCSTemp4,  &TBlockV6::VCSTemp5,  &TBlockV6::VCSTemp6,
                                 &TBlockV6::VCSTemp7,  &TBlockV6::VCSTemp8,  &TBlockV6::VCSTemp9,
                                 &TBlockV6::VCSTemp10, &TBlockV6::VCSTemp11, &TBlockV6::VCSTemp12};
  for (int m = 0; m < 12; ++m) {
    b.*rains[m] = rain;
    b.*pets[m] = pet;
    b.*temps[m] = temp;
  }
}

// With climate from a station, the block carries coordinates and monthly values, and the limits on
// annual rain and PET apply to what the months add up to. 250 / 12 a month gives 250 a year, under
// the 300 limit; a PET of 10 a month gives 120, under 200. February's zero PET passes, and the
// other eleven months still add up to 770.
TEST_F(BlockSections, ClimateStations) {
  struct Case {
    const char* what;
    std::function<void(TBlockV6&)> change;
    const char* message;
  } cases[] = {
      {"as set", [](TBlockV6&) {}, ""},
      {"latitude 34", [](TBlockV6& b) { b.LatitudeGR = 34; }, ""},
      {"latitude 48", [](TBlockV6& b) { b.LatitudeGR = 48; }, ""},
      {"latitude 33.9", [](TBlockV6& b) { b.LatitudeGR = 33.9; },
       "Latitude is outside allowable zone (34-48º)"},
      {"longitude 179", [](TBlockV6& b) { b.LongitudeGR = 179; }, ""},
      {"longitude 179.5", [](TBlockV6& b) { b.LongitudeGR = 179.5; },
       "Longtitude is outside allowable zone (165-179º)"},
      {"no longitude", [](TBlockV6& b) { b.LongitudeGR = 0; }, "Enter longtitude"},
      {"in the sea", [](TBlockV6& b) { b.VCSRain1 = -1; }, "Nearest virtual climate station is in the sea"},
      {"mean 0.5", [](TBlockV6& b) { b.MeanTemp = 0.5; },
       "Mean annual tempertature must zero, or be 1º C or higher"},
      {"mean 0", [](TBlockV6& b) { b.MeanTemp = 0; }, ""},
      {"rain 250", [](TBlockV6& b) { SetStation(b, 250.0 / 12, 70, 12); },
       "Rainfall must be between 300 and 6000 mm/yr, inclusive. If rainfall > 6000 mm/yr, use 6000 mm/yr"},
      {"PET 0 in March", [](TBlockV6& b) { b.VCSPET3 = 0; }, "Enter valid PETl for March"},
      {"PET 0 in February", [](TBlockV6& b) { b.VCSPET2 = 0; }, ""},
      {"annual PET 120", [](TBlockV6& b) { SetStation(b, 100, 10, 12); },
       "Annual PET must be greater than or equal to 200 mm/yr"},
      {"monthly mean 0.5", [](TBlockV6& b) { SetStation(b, 100, 70, 0.5); },
       "Mean annual tempertature must zero, or be 1º C or higher"},
  };
  for (const Case& c : cases) {
    SetUp();
    block->ClimateDataSource = 3;
    block->LatitudeGR = 40;
    block->LongitudeGR = 172;
    block->DailyRainCat = 5;
    SetStation(*block, 100, 70, 12);
    c.change(*block);
    EXPECT_EQ(Climate(*block), c.message) << c.what;
  }
}

// Starts from a text that is not empty, so a pass shows that CheckBlockSoils clears the message
// itself. If it left the old text, ok would be true beside a message and the EXPECT would fail.
std::string Soils(const TBlockV6& b) {
  std::string msg = "left over";
  const bool ok = CheckBlockSoils(b, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST_F(BlockSections, Soils) {
  struct Case {
    const char* what;
    int blockType;
    std::function<void(TBlockV6&)> change;
    const char* message;
    // The pane shows how far the check went: passing cases end on organic matter, while failing
    // ones stay on the pane of the input at fault.
    int pane;
  } cases[] = {
      {"as set", 1, [](TBlockV6&) {}, "", kPaneBlockSoilOrganicMatter},
      {"soil type 1962", 1,
       [](TBlockV6& b) {
         // With group and order cleared, the soil type alone names the soil. 1962 is accepted and
         // 1963 is refused further down, which fixes the upper limit; there the group is still 2,
         // so a valid group does not excuse a bad type.
         b.Soilgroup = 0;
         b.Soilorder = 0;
         b.typIndex = 1962;
       },
       "", kPaneBlockSoilOrganicMatter},
      // A new block's soil type is -1, unknown: with no group or order no soil is named.
      {"no soil named", 1,
       [](TBlockV6& b) {
         b.Soilgroup = 0;
         b.Soilorder = 0;
         b.typIndex = -1;
       },
       "Select a soil group, soil order or soil type", kPaneBlockSoilDescription},
      {"soil type 1963", 1, [](TBlockV6& b) { b.typIndex = 1963; }, "Select a valid value for soil type",
       kPaneBlockSoilDescription},
      {"order 2 without texture group", 1, [](TBlockV6& b) { b.Soilorder = 2; },
       "Select a soil texture group", kPaneBlockSoilDescription},
      {"order 3 with texture group", 1,
       [](TBlockV6& b) {
         b.Soilorder = 3;
         b.TextureGroup = 1;
       },
       "Soil texture group should not be selected", kPaneBlockSoilDescription},
      {"clay and default sand", 1,
       [](TBlockV6& b) {
         b.clay = 60;
         b.sand = 45;
       },
       "Total entered and default clay and sand levels exceed 100%", kPaneBlockSoilDescription},
      {"strip and drainage", 1,
       [](TBlockV6& b) {
         b.ripCatchArea = 2;
         b.ripStripLength = 100;
         b.ripPathLength = 5;
         b.ripStripAge = 3;
         b.RipEntry = 1;
         b.ripCondition = 1;
         b.ripSurfaceDrain = 50;
         b.ripRunoffPass = 20;
         b.ripLengthPond = 10;
         b.DrainageMethod = 1;
         b.PropDrained = 50;
       },
       "You can't have a drainage system and a grass filter strip on the same block",
       kPaneBlockSoilDescription},
      {"drained share missing", 1,
       [](TBlockV6& b) {
         b.DrainageMethod = 1;
         b.ripCatchArea = 2;
       },
       "Enter percentage of block drained", kPaneBlockSoilDescription},
      {"no Olsen P", 1, [](TBlockV6& b) { b.Olsenp = 0; }, "Enter Olsen P soil test", kPaneBlockSoilTests},
      {"fruit needs Olsen P", 4, [](TBlockV6& b) { b.Olsenp = 0; }, "Enter Olsen P soil test",
       kPaneBlockSoilTests},
      {"crop needs no Olsen P", 5, [](TBlockV6& b) { b.Olsenp = 0; }, "", kPaneBlockSoilOrganicMatter},
      {"crop organic S", 5, [](TBlockV6& b) { b.PESo = -1; }, "Enter valid organic S value",
       kPaneBlockSoilTests},
  };
  for (const Case& c : cases) {
    SetUp();
    TBlockV6& b = *block;
    b.BlockType = c.blockType;
    // These values pass for block types 1 and 5 alike. Type 5, a crop block, may leave Olsen P at
    // 0 but is still tested for organic S, while type 4 needs Olsen P just as type 1 does.
    b.Soilgroup = 2;
    b.Olsenp = 30;
    b.QtK = 8;
    b.QTCa = 10;
    b.QTMg = 20;
    b.QTna = 5;
    b.PESo = 10;
    c.change(b);
    EXPECT_EQ(Soils(b), c.message) << c.what;
    EXPECT_EQ(Pane(), c.pane) << c.what;
  }
}

TEST_F(BlockSections, SimpleSoils) {
  block->Soilgroup = 2;
  block->Olsenp = 30;
  block->QtK = block->QTCa = block->QTMg = block->QTna = block->PESo = 5;
  block->NImmobPotential = 4;
  std::string msg;
  EXPECT_FALSE(CheckBlockSoilsSimple(*block, msg));
  EXPECT_EQ(msg, "Select a valid N immobilisation potenital value");
  EXPECT_EQ(Pane(), kPaneBlockSoilOrganicMatter);
  block->NImmobPotential = 1;
  block->ParentMaterial = 1;
  block->NonStdDepth = -1;
  EXPECT_FALSE(CheckBlockSoilsSimple(*block, msg));
  EXPECT_EQ(msg, "Select a valid depth to non-standard layer");
}

TEST_F(BlockSections, PastureAndClover) {
  std::string msg;
  block->Cloverlevel = 0;
  EXPECT_FALSE(CheckBlockPasture(*block, msg));
  EXPECT_EQ(msg, "On pastoral blocks, clover level is required");
  EXPECT_EQ(Pane(), kPaneBlockPasture);
  // A failing monthly quality is replaced by the clover message on such a block.
  msg.clear();
  Month(4).PastureDigest = 30;
  EXPECT_FALSE(CheckBlockPasture(*block, msg));
  EXPECT_EQ(msg, "On pastoral blocks, clover level is required");
  // A cut-and-carry block with quality entered has its clover level tested.
  msg.clear();
  block->BlockType = 3;
  for (int m = 1; m <= 12; ++m) {
    Month(m).PastureDigest = 70;
    Month(m).PastureME = 11;
  }
  EXPECT_FALSE(CheckBlockPasture(*block, msg));
  EXPECT_EQ(msg, "Select a valid clover level");
}

// The second argument picks the block or the farm form of the check. With false the block pane is
// set, and 2 as the third argument is refused as not pastoral; with true the farm pane is set, and
// both 2 and 0 get past that point.
TEST_F(BlockSections, DCD) {
  PerType<bool> present;
  present(1) = true;
  TDCDV6& dcd = *block->GetDCD();
  std::string msg;
  dcd.DCDApplied = true;
  // The third application has a month and the second has none, so the gap between them is what the
  // first call reports.
  dcd.DCDApp3 = 5;
  dcd.DCDApp1 = 4;
  EXPECT_FALSE(CheckDCDInputs(dcd, false, 1, present, msg));
  EXPECT_EQ(msg, "Select month of application for second DCD application");
  EXPECT_EQ(Pane(), kPaneBlockDCD);
  EXPECT_FALSE(CheckDCDInputs(dcd, false, 2, present, msg));
  EXPECT_EQ(msg, "DCD can only be applied to pastoal blocks");
  EXPECT_FALSE(CheckDCDInputs(dcd, true, 2, present, msg));
  EXPECT_EQ(msg, "Select the animal class grazing pasture that DCD is applied to");
  EXPECT_EQ(Pane(), kPaneFarmDCD);
  dcd.DCDstockst = "0,0,0,1,0,0,0,0,0";  // sheep
  EXPECT_FALSE(CheckDCDInputs(dcd, true, 0, present, msg));
  EXPECT_EQ(msg, "DCD is applied to pasture grazed by sheep but none are present");
}

TEST_F(BlockSections, FertiliserList) {
  TFertListV6& list = *block->GetFertList();
  // Starts as true so that the false expected after the first call shows the check writes it. A
  // list without items counts as no data even with WinterN at 20.
  bool hasData = true;
  std::string msg;
  list.WinterN = 20;
  EXPECT_FALSE(CheckFertiliserList(list, hasData, msg));
  EXPECT_EQ(msg, "Winter N rate cannot be used when there are no items");
  EXPECT_FALSE(hasData);
  EXPECT_EQ(Pane(), kPaneBlockFertiliser);
  list.WinterN = 0;
  auto add = [&](const char* name, int month) {
    TFertListItemV6& i = *list.AddNewChild<TFertListItemV6>();
    i.CatIndex = 1;
    i.FertIndex = 3;
    i.FertName = name;
    i.Amount = 100;
    i.Units = 1;
    i.Month = month;
    i.FertN = 46;
    i.FertNtype = 1;
    return &i;
  };
  add("Urea", 3);
  TFertListItemV6* second = add("Super", 0);
  EXPECT_FALSE(CheckFertiliserList(list, hasData, msg));
  EXPECT_EQ(msg, "Select month that fertiliser was added for fertiliser Super on line 2");
  // Importing reverses the month rule. Urea still has month 3, which is now refused, and the
  // message concerns the whole list, so it names no line.
  list.ImportData = true;
  EXPECT_FALSE(CheckFertiliserList(list, hasData, msg));
  EXPECT_EQ(msg, "Month of application cannot be use when importing data");
  list.ImportData = false;
  second->Month = 4;
  second->Amount = 0;
  EXPECT_FALSE(CheckFertiliserList(list, hasData, msg));
  EXPECT_EQ(msg, "Enter a fertiliser amount for fertiliser Super on line 2");
  second->Amount = 100;
  // FertN is the one nutrient that add fills in. At 0 the item keeps its name and amount but has
  // no concentration from the test, which the check takes as values not saved with the file.
  second->FertN = 0;
  EXPECT_FALSE(CheckFertiliserList(list, hasData, msg));
  EXPECT_EQ(
      msg,
      "Fertiliser Super is no longer in the database, and fertiliser nutrient concentrations were not saved "
      "with the file. It is recommended that this fertiliser is added as a user defined fertiliser and the "
      "inputs in the fertiliser calculator modified for fertiliser Super on line 2");
  EXPECT_TRUE(hasData);
}

TEST_F(BlockSections, MonthlyDressingNamesItsGroup) {
  TMonthFertInputV6& input = *block->AddNewChild<TMonthFertInputV6>();
  bool hasData = false;
  std::string msg;
  EXPECT_TRUE(CheckFertiliserInputs(input, false, false, false, false, 10, hasData, msg));
  EXPECT_FALSE(hasData);  // nothing entered
  input.GetSolubleFert()->N = -5;
  input.GetFertForm()->Nurea = -1;  // not reached: the first group fails
  EXPECT_FALSE(CheckFertiliserInputs(input, false, false, false, false, 10, hasData, msg));
  EXPECT_EQ(msg, "Enter valid rate of soluble N fertiliser in 'Soluble fertiliser' inputs");
  EXPECT_TRUE(hasData);
}

TEST_F(BlockSections, IrrigationMonthsAndWater) {
  std::string msg;
  block->IrrAppMethod = 1;
  EXPECT_FALSE(CheckIrrigationManagement(*block, msg));
  EXPECT_EQ(msg, "Set up irrigation management rules for months irrigation is applied");
  msg.clear();
  block->IrrAppMethod = 0;
  block->irrconcN = 2;
  EXPECT_FALSE(CheckBlockIrrigation(*block, false, msg));
  EXPECT_EQ(msg, "Irrigation concentrations have been entered but no irrigation amount - please clarify");
  // A crop block whose grid ends in October examines its calendar from November: frost days of crop
  // month 3 (January) are limited to 31.
  msg.clear();
  block->irrconcN = 0;
  block->BlockType = 5;
  block->FinalMonth = 10;
  block->IrrAppMethod = 1;
  block->IrrHasMon = true;
  // The child index follows the crop calendar: after a final month of 10, index 0 is November, 1
  // is December and 2 is January, so the block type and final month must suit this index.
  TIrrManagementMonV6& january = *ChildOfClass<TCropBlockMonthV6>(block, 2)->GetIrrManagement();
  january.Inputmethod = 2;  // frost protection
  january.FrostDegree = 1;
  january.FrostHours = 4;
  january.FrostDays = 31;
  EXPECT_TRUE(CheckIrrigationManagement(*block, msg)) << msg;
  january.FrostDays = 32;
  EXPECT_FALSE(CheckIrrigationManagement(*block, msg));
  EXPECT_EQ(msg, "Maximum number of frost days is 31 days");
}

TEST_F(BlockSections, EffluentOnTheBlock) {
  struct Case {
    int blockType, areaEffluent;
    bool effluent;
    const char* message;
  } cases[] = {
      {5, 50, true,
       "For Crop effluent must be applied to all the block and hence percentage of block that effluent is "
       "applied "
       "to should be zero - please clarify"},
      {5, 0, true, ""},
      {5, 100, true, ""},
      {1, 0, true, "Percentage of block that effluent is applied to must be greater than zero"},
      {1, 100, true, ""},
      {1, 20, false,
       "Percentage of block that effluent is applied to should be zero when no effluent is applied - please "
       "clarify"},
  };
  // No SetUp is needed between these cases, because each one writes the three inputs that vary and
  // the rate is the same throughout.
  for (const Case& c : cases) {
    block->BlockType = c.blockType;
    block->AreaEffluent = c.areaEffluent;
    block->LiquidEffluentBlock = c.effluent;
    block->effapprate = 2;
    std::string msg;
    const bool ok = CheckBlockEffluentApplication(*block, msg);
    EXPECT_EQ(ok, msg.empty());
    EXPECT_EQ(msg, c.message) << c.blockType << " " << c.areaEffluent;
    EXPECT_EQ(Pane(), kPaneBlockEffluent);
  }
  // The loop ends on a refused combination, a share of 20 without effluent. These two lines
  // restore an accepted one, so that the solid effluent below is what fails.
  block->AreaEffluent = 100;
  block->LiquidEffluentBlock = true;
  block->AddNewChild<TSolidEffAppV6>();
  block->AddNewChild<TSolidEffAppV6>()->SolidEffType = 2;
  std::string msg;
  EXPECT_FALSE(CheckBlockEffluentApplication(*block, msg));
  EXPECT_EQ(msg, "Select month that solid effluent is applied on line 2");
}

TEST_F(BlockSections, FeedShare) {
  PerType<bool> present;
  present(1) = present(4) = true;
  std::string msg;
  // Clears the message before each call, since the block is edited step by step and an old text
  // must not be compared again. Capturing by reference lets the next call see edits to present and
  // the block.
  auto share = [&](bool needed) {
    msg.clear();
    const bool ok = CheckBlockFeedShare(*block, needed, 0, present, false, msg);
    EXPECT_EQ(ok, msg.empty());
    EXPECT_EQ(Pane(), kPaneBlockFeedShare);
    return msg;
  };
  block->StockTypeDairy = block->StockTypeBeef = true;
  block->StockUnitDairy = 60;
  block->StockUnitBeef = 40;
  EXPECT_EQ(share(true), "");
  // The shares now add up to 110, but the class that is not selected is what gets reported.
  block->StockUnitSheep = 10;
  EXPECT_EQ(
      share(true),
      "Percentage of block intake eaten by sheep has been entered but these animals are not selected as been "
      "present on the block");
  EXPECT_EQ(share(false),
            "Animal distribution is not needed if there is only 1 block, or 1 animal type, or to the "
            "distribution is "
            "the same as the farm stock ratio ('Excreta distribution data pane') for beef");  // the last
                                                                                              // class entered
  block->StockUnitSheep = 0;
  block->StockUnitDairy = block->StockUnitBeef = 0;
  block->StockTypeDairy = block->StockTypeBeef = false;
  block->StockTypeOutdoorPig = true;
  EXPECT_EQ(share(true).substr(0, 14), "Enter the perc");
  // With 100 percent given, the check gets past the missing share to the rule against pigs on
  // pastoral blocks; the two calls together show which of them is reported first.
  block->StockUnitOutdoorPig = 100;
  EXPECT_EQ(share(true), "Outdoor pigs can not be on pastoral blocks");
  block->StockTypeOutdoorPig = false;
  block->StockUnitOutdoorPig = 0;
  // Dairy goats present must graze in some month; a month grazed by all needs no per-class flag.
  present.Fill(false);
  present(6) = true;
  Month(5).MonthgrazedDeer = true;
  EXPECT_EQ(share(false),
            "Dairy goats animals that are present on block must graze the block for at least one month of "
            "the year");
  Month(5).MonthgrazedDairyGoats = true;
  EXPECT_EQ(share(false), "");
  // Takes the goats' own flag away first, so that the general flag of month 6 has to satisfy the
  // rule by itself.
  Month(5).MonthgrazedDairyGoats = false;
  Month(6).Monthgrazed = true;
  EXPECT_EQ(share(false), "");
}

}  // namespace
}  // namespace tarvo::farm
