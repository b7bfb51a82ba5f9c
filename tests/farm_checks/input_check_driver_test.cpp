// The input checks of whole farms: small farms that each fail one section, through the run wrapper
// (input checks only) or the check entry, and the representative catchment farms, which must pass.
#include "farm/checks/input_check_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "farm/checks/check_preparation.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/model_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

std::unique_ptr<TFarmDataV6> CatchmentFarm(int scenario, double dairy = 2.8, double sheep = 0,
                                           double beef = 0, double deer = 0) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentEmissionFactors(*farm);
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, scenario, 4, 1, 1, 1200, 1, dairy, sheep, beef, deer, 0, 0, 0, 0);
  return farm;
}
std::unique_ptr<TFarmDataV6> DairyFarm() { return CatchmentFarm(1); }
std::unique_ptr<TFarmDataV6> SheepFarm() { return CatchmentFarm(2, 0, 10, 0, 0); }

struct Outcome {
  bool ok = false;
  int pane = -1, block = -1;
  std::string message;
};

// The run wrapper with input checks only, as a run makes them.
Outcome Check(TFarmDataV6& farm, int c = 1) {
  Outcome out;
  out.block = 0;  // as the run's own caller sets it
  int errorCase = 0;
  out.ok = RunCatchmentFarm(farm, c, 1, kInputChecksOnly, out.pane, out.block, errorCase, out.message);
  return out;
}
// The check entry itself; the caller's pane and block outputs start at 0, as the run wrapper sets them.
Outcome CheckEntry(TFarmDataV6& farm, int c = 1, int caseKind = 1) {
  Outcome out;
  out.pane = 0, out.block = 0;
  out.ok = CheckFarmInputs(farm, c, caseKind, out.pane, out.block, out.message);
  return out;
}

TBlockV6& BlockAt(TFarmDataV6& farm, int i) { return *ChildOfClass<TBlockV6>(&farm, i - 1); }

std::string Grid(int first) {
  std::string list = std::to_string(first);
  for (int row = 2; row <= 30; ++row) list += ",0";
  return list;
}

TEST(InputCheckDriver, CatchmentFarmsOfEveryScenarioAndRegionPass) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  struct Stocking {
    int32_t scenario;
    double dairy, sheep, beef, deer;
  } stockings[] = {{1, 0, 0, 0, 0}, {1, 3.2, 0, 0, 0}, {2, 0, 0, 0, 0}, {2, 0, 12, 1.5, 0},
                   {3, 0, 0, 0, 0}, {3, 0, 6, 0.5, 0}, {5, 0, 0, 0, 0}, {5, 0, 0, 0, 9}};
  for (const Stocking& s : stockings)
    for (int32_t region = 1; region <= 15; ++region)
      for (int32_t topography = 1; topography <= 4; ++topography)
        for (int32_t soil : {1, 6, 11, 14})
          for (int32_t table : {0, 1}) {
            double n = 0, p = 0;
            uint8_t message[256] = {};
            const int32_t result = CallTarvoFrv(s.scenario, region, soil, topography, 1200, 1, s.dairy,
                                                s.sheep, s.beef, s.deer, 0, 0, 0, table, &n, &p, message);
            const std::string text(reinterpret_cast<const char*>(message + 1), message[0]);
            EXPECT_EQ(result, -1) << "scenario " << s.scenario << " region " << region << " topography "
                                  << topography << " soil " << soil << " table " << table << ": " << text;
            EXPECT_EQ(text, "") << "scenario " << s.scenario << " region " << region;
          }
}

TEST(InputCheckDriver, APassingFarmLeavesNoPaneAndNoBlock) {
  std::unique_ptr<TFarmDataV6> farms[] = {DairyFarm(), SheepFarm(), CatchmentFarm(3, 0, 6, 0.5),
                                          CatchmentFarm(5, 0, 0, 0, 9)};
  for (auto& farm : farms) {
    Outcome out = Check(*farm);
    EXPECT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.pane, 0);
    EXPECT_EQ(out.block, 0);
  }
}

// Small farms, each spoilt in one section: the first message, the section and the failing block.
TEST(InputCheckDriver, EachSpoiltSectionGivesItsMessagePaneAndBlock) {
  struct Case {
    const char* what;
    std::unique_ptr<TFarmDataV6> (*base)();
    void (*spoil)(TFarmDataV6&);
    std::string message;
    int pane, block;
  } cases[] = {
      {"no farm type", DairyFarm, [](TFarmDataV6& f) { f.FarmType = 0; }, "Select a farm type", 0, 0},
      {"farm type 8", DairyFarm, [](TFarmDataV6& f) { f.FarmType = 8; }, "Select a farm type", 0, 0},
      {"no case name", DairyFarm, [](TFarmDataV6& f) { f.CaseName.clear(); }, "Farm must have a case name", 0,
       0},
      {"no region or town", DairyFarm, [](TFarmDataV6& f) { f.Region = 0, f.NearestTown = 0; },
       "Select region or nearest town", 0, 0},
      {"bench mark", DairyFarm, [](TFarmDataV6& f) { f.GetReportSettings()->BenchMarkFarm = 3; },
       "Select a valid bench mark  gas units", 1, 0},
      {"fertiliser cost", DairyFarm, [](TFarmDataV6& f) { f.GetReportSettings()->FertCostMg = -1; },
       "Enter valid fertiliser Mg cost", 1, 0},
      {"region out of range", DairyFarm, [](TFarmDataV6& f) { f.Region = 18, f.NearestTown = 1; },
       "Select a valid region", 2, 0},
      {"block type out of range", DairyFarm, [](TFarmDataV6& f) { BlockAt(f, 2).BlockType = 12; },
       "Select block type for block " + std::string("Effluent block") + " on 'Farm block' data pane", 3, 0},
      {"blank block name", DairyFarm, [](TFarmDataV6& f) { BlockAt(f, 2).Name = "  "; },
       "Enter block name for block 2 on 'Farm block' data pane", 3, 0},
      {"blocks larger than the farm", DairyFarm, [](TFarmDataV6& f) { f.TotalFarmArea = 99.9; },
       "Sum of the block areas must be less than or equal to total farm area", 3, 0},
      {"pastoral farm without animals", DairyFarm,
       [](TFarmDataV6& f) { f.SRDairy = 0, f.MilkSolids = 0, f.CowBreed = 0, f.DairyReplaceFate = 0; },
       "Animals are required on farm but none have been entered.  Animals are required for pastoral and "
       "fodder blocks",
       2, 0},
      {"invalid dairy class in a mob grid", DairyFarm,
       [](TFarmDataV6& f) {
         TStockReconV6& r = *f.GetStockRecon();
         r.stClass_dairy = "1,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7";
         r.stNumberJuly_dairy = Grid(280);
         r.Count_Dairy = 280;
       },
       "Invalid classes for the following animal types and columns\rDairy: 2, 30, \r in Advanced monthly "
       "stock "
       "reconciliation form",
       4, 0},
      {"negative stocking rate", SheepFarm, [](TFarmDataV6& f) { f.SRDeer = -1; },
       "Enter a valid Stocking rate for deer animals", 4, 0},
      {"too many cows per hectare", DairyFarm, [](TFarmDataV6& f) { f.SRDairy = 2100; },
       "Cow numbers on pasture area must be less than 20 cows/ha", 4, 0},
      {"milk solids below the per-cow minimum", DairyFarm, [](TFarmDataV6& f) { f.MilkSolids = 20000; },
       "Average milk production per cow must be greater than or equal to 100 kg Milksolids/cow.  Current "
       "estimated "
       "production is 71 kg Milksolids/cow",
       5, 0},
      {"wool without sheep", DairyFarm, [](TFarmDataV6& f) { f.WoolIn = 5; },
       "Wool production has been entered but no sheep animals", 5, 0},
      {"once-a-day milking", DairyFarm, [](TFarmDataV6& f) { f.OADmilk = 7; },
       "Select a valid once a day milking option", 6, 0},
      {"relative productivity", DairyFarm, [](TFarmDataV6& f) { f.RelProdMethod = 0; },
       "Select a Relative Productivity assessment method", 7, 0},
      {"effluent option", DairyFarm, [](TFarmDataV6& f) { f.FDEeffmethod = 5; },
       "Select farm dairy effluent management option", 10, 0},
      {"effluent on a sheep farm", SheepFarm, [](TFarmDataV6& f) { f.FDEpondsludge = 1; },
       "Effluent management system can only be selected for dairy or dairy goat systems", 10, 0},
      {"storage loss", DairyFarm, [](TFarmDataV6& f) { f.StorageLoss2 = 9; }, "", 8, 0},
      {"electricity without its unit", DairyFarm, [](TFarmDataV6& f) { f.electricity = 5000; }, "", 13, 0},
      {"negative pig number", DairyFarm, [](TFarmDataV6& f) { f.PigNumber4 = -1; }, "Enter value for Gilts",
       14, 0},
      {"N response", DairyFarm, [](TFarmDataV6& f) { f.GetScenarioSettings()->NResponseNfert = -0.1; },
       "N response to applied N fertiliser must be greater than 0", 14, 0},
      {"milk ratio", DairyFarm, [](TFarmDataV6& f) { f.GetScenarioSettings()->NumberMilkratio = 101; },
       "The ratio animal numbers : milk on scenario settings tab must be less than or equal to 100", 14, 0},
  };
  for (const Case& c : cases) {
    auto farm = c.base();
    c.spoil(*farm);
    Outcome out = Check(*farm);
    EXPECT_FALSE(out.ok) << c.what;
    if (!c.message.empty()) {
      EXPECT_EQ(out.message, c.message) << c.what;
    }
    EXPECT_FALSE(out.message.empty()) << c.what;
    EXPECT_EQ(out.pane, c.pane) << c.what << ": " << out.message;
    EXPECT_EQ(out.block, c.block) << c.what << ": " << out.message;
  }
}

TEST(InputCheckDriver, ThirtyOneBlocksExceedTheLimitUnlessTheRegionIsMissing) {
  auto farm = DairyFarm();
  while (ChildCountOfClass<TBlockV6>(farm.get()) < 31) farm->AddBlock()->Area = 1;
  Outcome out = CheckEntry(*farm);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "Maximum number of 30 blocks has been exceeded.  Please delete or merge some");
  EXPECT_EQ(out.pane, 0);
  EXPECT_EQ(out.block, 0);
  farm->Region = 0, farm->NearestTown = 0;
  out = CheckEntry(*farm);
  EXPECT_EQ(out.message, "Select region or nearest town");
}

TEST(InputCheckDriver, FarmTypeFailureStillStoresTheClimateIndex) {
  auto farm = DairyFarm();
  farm->FarmType = 0;
  ModelWorkingArrays.ModelClimateIndex = 0;
  Outcome out = CheckEntry(*farm);
  EXPECT_EQ(out.message, "Select a farm type");
  EXPECT_EQ(ModelWorkingArrays.ModelClimateIndex, farm->Region) << "the region, no town being given";
  EXPECT_GT(ModelWorkingArrays.ModelClimateIndex, 0);
}

TEST(InputCheckDriver, AFailingBlockIsNamedWithItsPosition) {
  struct Case {
    std::string name, suffix;
  } cases[] = {{"", " for block 2"}, {"  North", " for block   North"}};
  for (const Case& c : cases) {
    auto farm = DairyFarm();
    farm->ExpressMode = true;  // the block list tests, which would refuse a blank name, are not made
    BlockAt(*farm, 2).Name = c.name;
    BlockAt(*farm, 2).topography = 0;
    Outcome express = Check(*farm);
    EXPECT_FALSE(express.ok);
    EXPECT_EQ(express.block, 0) << "no block suffix in the small block model: " << express.message;
    EXPECT_EQ(express.message.find(" for block "), std::string::npos) << express.message;
    farm->ExpressMode = false;
    if (c.name.empty()) continue;  // a blank name is refused by the block list first
    Outcome out = Check(*farm);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.block, 2) << out.message;
    ASSERT_GE(out.message.size(), c.suffix.size());
    EXPECT_EQ(out.message.substr(out.message.size() - c.suffix.size()), c.suffix) << out.message;
    EXPECT_EQ(out.message, express.message + c.suffix);
    EXPECT_EQ(out.pane, InputCheckState.PaneCode);
    EXPECT_GT(out.pane, 14) << "a block section";
  }
}

TEST(InputCheckDriver, LaterCasesKeepTheBaseCaseAreaWithinTheTolerance) {
  auto farm = DairyFarm();
  ASSERT_TRUE(Check(*farm, 1).ok);
  farm->CaseName = "Second";
  farm->TotalFarmArea = 100 * (1 + 1e-14);  // the same area, written a little differently
  EXPECT_TRUE(Check(*farm, 2).ok);
  farm->TotalFarmArea = 100.1;
  Outcome out = Check(*farm, 2);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "Total area in case Second should be the same as the base case");
  EXPECT_EQ(out.pane, 0);
  EXPECT_TRUE(CheckEntry(*farm, 2, 3).ok) << "another kind of case may change the area";
}

TEST(InputCheckDriver, LysimeterFarmChecksRegionAndTown) {
  auto farm = DairyFarm();
  farm->FarmType = 7;
  farm->Region = 18;
  Outcome out = CheckEntry(*farm);
  EXPECT_EQ(out.message, "Select a valid region");
  EXPECT_EQ(InputCheckState.PaneCode, 2);
  farm->Region = 0, farm->NearestTown = 31;
  EXPECT_EQ(CheckEntry(*farm).message, "Select a valid nearest town");
  farm->NearestTown = 0;
  EXPECT_EQ(CheckEntry(*farm).message, "Select either the region or nearest town");
}

TEST(InputCheckDriver, LysimeterFarmNamesTheFirstFailingBlock) {
  auto farm = DairyFarm();
  farm->FarmType = 7;
  Outcome out = CheckEntry(*farm);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.block, 1) << out.message;
  const std::string suffix = " for block " + BlockAt(*farm, 1).Name;
  ASSERT_GT(out.message.size(), suffix.size());
  EXPECT_EQ(out.message.substr(out.message.size() - suffix.size()), suffix);
}

TEST(InputCheckDriver, AFailedCaseIsStoredInItsNotRunForm) {
  auto farm = DairyFarm();
  farm->OADmilk = 7;
  ReportStringTables.CaseBlockCount(1) = 0;
  EXPECT_FALSE(Check(*farm).ok);
  EXPECT_EQ(ReportStringTables.CaseBlockCount(1), 2);
}

TEST(InputCheckDriver, ChecksOfAPassingFarmLeaveTheFarmTreeAsTheyFoundIt) {
  auto farm = DairyFarm();
  // The farm's single settings children are made on first use by the data tree's own accessors.
  farm->GetStockRecon()->GetOutDoorPigNumbers();
  farm->GetOtherStock(), farm->GetleftOver(), farm->GetPastleftOver(), farm->GetFarmSupp(), farm->GetDCD();
  farm->GetReportSettings(), farm->GetScenarioSettings(), farm->GetCapitalInputs(),
      farm->GetGHGEmissionFactors();
  std::vector<std::string> before, after;
  farm->SaveToStrings(before);
  Check(*farm);
  farm->SaveToStrings(after);
  EXPECT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
    if (before[i] != after[i]) {
      ADD_FAILURE() << "line " << i << ": " << before[i] << " became " << after[i];
      break;
    }
}

// A passing check hands its farm data flags to the set-up of its own run, once and for its own farm;
// nothing else leaves any behind.
TEST(InputCheckDriver, OnlyAPassingCheckHandsItsFarmDataFlagsOn) {
  struct Case {
    const char* name;
    std::function<void(TFarmDataV6& farm, TFarmDataV6& other)> run;
    bool handedOn;
  };
  auto passes = [](TFarmDataV6& farm) { ASSERT_TRUE(CheckEntry(farm).ok) << CheckEntry(farm).message; };
  const Case cases[] = {
      {"APassingCheck", [&](TFarmDataV6& farm, TFarmDataV6&) { passes(farm); }, true},
      {"AFailingCheck",
       [](TFarmDataV6& farm, TFarmDataV6&) {
         farm.OADmilk = 7;
         EXPECT_FALSE(CheckEntry(farm).ok);
       },
       false},
      {"ARunOfChecksOnly", [](TFarmDataV6& farm, TFarmDataV6&) { EXPECT_TRUE(Check(farm).ok); }, false},
      {"AWholeRunTookThem",
       [](TFarmDataV6& farm, TFarmDataV6&) {
         int pane = 0, block = 0, errorCase = 0;
         std::string message;
         EXPECT_TRUE(RunCatchmentFarm(farm, 1, 1, 1, pane, block, errorCase, message)) << message;
       },
       false},
      {"ALaterCheckOfAnotherFarm",
       [&](TFarmDataV6& farm, TFarmDataV6& other) {
         passes(farm);
         other.FarmType = 0;
         EXPECT_FALSE(CheckEntry(other).ok);
       },
       false},
      {"ALaterPassingCheckOfAnotherFarm",
       [&](TFarmDataV6& farm, TFarmDataV6& other) {
         passes(farm);
         passes(other);
       },
       false},
  };
  for (const Case& c : cases) {
    auto farm = DairyFarm(), other = SheepFarm();
    ForgetCheckedFarmDataFlags();
    c.run(*farm, *other);
    TFarmInputFlags kept, fresh;
    EXPECT_EQ(TakeCheckedFarmDataFlags(*farm, kept), c.handedOn) << c.name;
    if (c.handedOn) {
      GetFarmDataFlags(*farm, fresh);
      EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << c.name;
      EXPECT_FALSE(TakeCheckedFarmDataFlags(*farm, kept)) << c.name << ": given once";
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
