// Block failures as a run sees them: through the run wrapper (input checks only), with the
// " for block " suffix, the pane of the failing section and the failing block's position.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "farm/checks/input_check_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/inputs/farm_queries.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"

namespace tarvo::farm {
namespace {

// Each call returns a new farm, so a test can alter its copy without touching another. The tests
// rely on two blocks: position 1, reported as "Main block", and position 2, reported as "Effluent
// block". The unique_ptr owns the farm and must outlive references taken from it.
std::unique_ptr<TFarmDataV6> DairyFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentEmissionFactors(*farm);
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 0, 0, 0);
  return farm;
}

// Positions count from 1, as in the reported block number, while the child index counts from 0:
// position 2 looks up child 1. The result is dereferenced unchecked, so the block must exist.
TBlockV6& BlockAt(TFarmDataV6& farm, int i) { return *ChildOfClass<TBlockV6>(&farm, i - 1); }

struct Outcome {
  bool ok = false;
  int pane = -1, block = -1;
  std::string message;
};

// Runs the farm with input checks only and gathers what the run reports. The block starts at 0
// rather than the struct's -1, because a passing run is expected to show 0, meaning no failing
// block. The error case is taken only to satisfy the call and is dropped.
Outcome Check(TFarmDataV6& farm) {
  Outcome out;
  out.block = 0;
  int errorCase = 0;
  out.ok = RunCatchmentFarm(farm, 1, 1, kInputChecksOnly, out.pane, out.block, errorCase, out.message);
  return out;
}

TEST(BlockFarmChecks, RepresentativeDairyFarmPasses) {
  auto farm = DairyFarm();
  const Outcome out = Check(*farm);
  EXPECT_TRUE(out.ok) << out.message;
  EXPECT_EQ(out.block, 0);
}

// Each row makes one change to a passing farm, so the expected message, pane and position can be
// traced to that change alone. Messages are compared in full, including spelling and spacing.
TEST(BlockFarmChecks, FailingBlockSectionsThroughTheRun) {
  struct Case {
    const char* what;
    std::function<void(TFarmDataV6&)> change;
    const char* message;
    int pane, block;
  } cases[] = {
      {"Olsen P",
       [](TFarmDataV6& f) {
         // Renaming the block shows that the suffix carries its current name, which gives "for
         // block Block 1".
         BlockAt(f, 1).Name = "Block 1";
         BlockAt(f, 1).Olsenp = 0;
       },
       "Enter Olsen P soil test for block Block 1", kPaneBlockSoilTests, 1},
      {"effluent rate", [](TFarmDataV6& f) { BlockAt(f, 2).effapprate = 0; },
       "Select a effluent application rate for block Effluent block", kPaneBlockEffluent, 2},
      {"mean temperature",
       [](TFarmDataV6& f) {
         TBlockV6& b = BlockAt(f, 2);
         b.ClimateDataSource = 1;
         b.MeanTemp = 0.4;
       },
       "Mean annual tempertature must be 1º C or higher for block Effluent block", kPaneBlockClimate, 2},
      {"direct feeding stored",
       [](TFarmDataV6& f) {
         // The expected text stacks two suffixes: the supplement and its row first, then the
         // block.
         auto& item = *BlockAt(f, 1).AddNewChild<TBlockSuppRemovedV6>();
         item.Destination = 6;
         TSuppCalcItemV6& c = *item.GetSuppCalcItem();
         c.SuppType = 4;
         c.EstimationMethod = 1;
         c.Weight = 10;
         c.DryWeightBasis = true;
       },
       "Supplements made: Direct cut supplement cannot be placed in storage for supplement Direct feeding on "
       "row 1 "
       "for block Main block",
       kPaneBlockSupplementsRemoved, 1},
      {"daily rain", [](TFarmDataV6& f) { BlockAt(f, 1).DailyRainCat = 16; },
       "Select valid daily rainfall category for block Main block", kPaneBlockClimate, 1},
      {"drained share", [](TFarmDataV6& f) { BlockAt(f, 2).DrainageMethod = 1; },
       "Enter percentage of block drained for block Effluent block", kPaneBlockSoilDescription, 2},
      {"merino", [](TFarmDataV6& f) { BlockAt(f, 1).Merino = true; },
       "Merinos has been selected but there are no sheep animals grazing this block for block Main block",
       kPaneBlockFeedShare, 1},
      {"DCD month", [](TFarmDataV6& f) { BlockAt(f, 2).GetDCD()->DCDApp2 = 13; },
       "Enter valid month for DCD application 2 for block Effluent block", kPaneBlockDCD, 2},
      {"clover", [](TFarmDataV6& f) { BlockAt(f, 2).Cloverlevel = 0; },
       "On pastoral blocks, clover level is required for block Effluent block", kPaneBlockPasture, 2},
  };
  // The farm is rebuilt for every row; otherwise an earlier fault would still be present and could
  // be reported instead.
  for (const Case& c : cases) {
    auto farm = DairyFarm();
    c.change(*farm);
    const Outcome out = Check(*farm);
    EXPECT_FALSE(out.ok) << c.what;
    EXPECT_EQ(out.message, c.message) << c.what;
    EXPECT_EQ(out.pane, c.pane) << c.what;
    EXPECT_EQ(out.block, c.block) << c.what;
  }
}

// A crop block on the dairy farm whose crop is defoliated sixteen times after its sowing.
TEST(BlockFarmChecks, CropBlockFailsInItsCalendarMonth) {
  auto farm = DairyFarm();
  TBlockV6& crop = *farm->AddBlock();
  crop.BlockType = 5;
  // Defaults are applied after the type is set and before the fields below, so they cannot
  // overwrite the values chosen here.
  crop.SetBlockDefaults();
  crop.Name = "Maize";
  crop.Area = 10;
  crop.Coast = 100;
  crop.CultivatedArea = 100;
  crop.FinalMonth = 6;
  crop.DailyRainCat = 5;
  crop.Soilgroup = 2;
  crop.PreCrop = 1;
  BlockAt(*farm, 1).Area -= 10;  // the farm keeps its total area
  // A fodder crop that may be cut, kept for cutting (its end is then not looked for).
  int grain = 0;
  // Stops at the first match; 0 means that no crop has been found yet.
  for (int c = 1; c <= 66 && grain == 0; ++c) {
    const int category = CropCategory(c);
    if (category == 1 && IsCropDefoliable(crop, c, 2)) grain = c;
  }
  // An assert, not an expect, so the test ends here instead of sowing crop 0.
  ASSERT_GT(grain, 0);
  auto month = [&](int t) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&crop, t - 1); };
  month(1).Cropmanagement = 1;
  month(1).CropSeqNumber = grain;
  month(1).CultPractice = 1;
  month(1).ResidTreatment = 1;
  month(1).DefolMan = 2;
  // Months 2 to 17 give sixteen defoliations, one above the limit of 15 in the expected message.
  for (int t = 2; t <= 17; ++t) {
    month(t).Cropmanagement = 4;
    month(t).Defolmethod = 1;
    month(t).DefolDestin = 5;
  }
  Outcome out = Check(*farm);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message,
            "Maximum number of defoliations for a single crop is 15 for crop sown in November of the current "
            "assessment year in Crop rotation for block Maize");
  EXPECT_EQ(out.pane, kPaneCropManagement);
  // The added block follows the two existing ones, so it is reported at position 3.
  EXPECT_EQ(out.block, 3) << out.message;
}

// Both blocks start with a fault, and the run must report the lower position first. Mending one
// fault at a time on the same farm then reveals the second block's message and finally a pass.
TEST(BlockFarmChecks, LysimeterFarmNamesItsFirstFailingBlock) {
  auto farm = DairyFarm();
  farm->FarmType = 7;
  for (int i = 1; i <= 2; ++i) {
    TBlockV6& b = BlockAt(*farm, i);
    b.BlockType = 11;
    b.GetLysimeter()->MonthStart = 4;
  }
  BlockAt(*farm, 2).Name = "Lysimeter 2";
  BlockAt(*farm, 2).GetLysimeter()->LysimeterDepth = 151;
  BlockAt(*farm, 1).Soilgroup = 0;  // the first block also fails once the second is mended
  BlockAt(*farm, 1).Soilorder = 0;
  Outcome out = Check(*farm);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.message, "Select a soil group, soil order or soil type for block Main block");
  EXPECT_EQ(out.block, 1);
  EXPECT_EQ(out.pane, kPaneBlockSoilDescription);
  // Restoring the soil group is enough although the soil order stays 0, since the check asks for a
  // group, an order or a type.
  BlockAt(*farm, 1).Soilgroup = 2;
  out = Check(*farm);
  EXPECT_EQ(out.message, "Current maximum lysimeter depth is 150 cm (1.5 m) for block Lysimeter 2");
  EXPECT_EQ(out.block, 2);
  // The limit is inclusive: 151 fails and 150 passes.
  BlockAt(*farm, 2).GetLysimeter()->LysimeterDepth = 150;
  out = Check(*farm);
  EXPECT_TRUE(out.ok) << out.message;
}

}  // namespace
}  // namespace tarvo::farm
