/*
 * Runs the site set-up and then the soil and month loading for one block, and checks the root zone
 * water, climate, water balance and flood flag that result. Results land in the work state and
 * partly in the global block tables, which must agree. Snow water and the water of liquid inputs
 * are checked through direct calls, without that sequence.
 */
#include "farm/blocks/block_site_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/defstream.h"
#include "farm/data/model_state.h"
#include "farm/run/scenario_results.h"

namespace tarvo::farm {
namespace {

constexpr int kSlot = 3;
constexpr int kRegion = 5;

// A pastoral block of 10 ha whose water contents are entered by depth band: layers 1..3 hold 40/15
// (field capacity / wilting point), layers 4..6 35/20 and the deeper layers 30/20.
class BlockSiteStage : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    block_ = std::make_unique<TBlockV6>(nullptr);
    TBlockV6& b = *block_;
    b.BlockType = 1;
    b.Area = 10;
    b.Soilorder = 4;
    b.Rain = 1000;
    b.Coast = 20;
    b.pasturetype = 1;
    TSoilwatercontentsV6& c = *b.GetSoilwatercontents();
    c.SMmax1 = 50, c.SMFC1 = 40, c.SMWP1 = 15;
    c.SMmax2 = 45, c.SMFC2 = 35, c.SMWP2 = 20;
    c.SMmax3 = 40, c.SMFC3 = 30, c.SMWP3 = 20;
    for (int m = 1; m <= 12; ++m) b.AddNewChild<TBlockMonthV6>();
    ModelWorkingArrays.ModelBlockAreas(kSlot) = 10;
    ModelWorkingArrays.BlockTopographyClass(kSlot) = 1;
    ModelWorkingArrays.BlockDrainageClass(kSlot) = 2;  // as the set-up gives it
  }
  // Site set-up comes first, then the loading, both on the same state. The returned reference is
  // to the fixture's own state, so a second Run overwrites what an earlier reference shows.
  BlockWorkState& Run() {
    SetupBlockSite(state_, *block_, kSlot, kRegion, 0);
    LoadBlockSoilAndMonths(state_, *block_, kSlot, kRegion);
    return state_;
  }
  std::unique_ptr<TBlockV6> block_;
  BlockWorkState state_;
};

TEST_F(BlockSiteStage, PastureSumsItsProfileTo60cmAndLucerneTo150cm) {
  const BlockWorkState& s = Run();
  EXPECT_EQ(s.Water.RootZoneLayers, 6);
  // Six layers reach 60 cm, so a layer is 10 cm: 225 at field capacity less 105 at wilting point
  // leaves 120 available.
  EXPECT_DOUBLE_EQ(s.Water.FC60, 3 * 40 + 3 * 35);
  EXPECT_DOUBLE_EQ(s.Water.WP60, 3 * 15 + 3 * 20);
  EXPECT_DOUBLE_EQ(s.Water.FCRoot, s.Water.FC60);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockProfileAvailableWater(kSlot), 120.0);
  EXPECT_DOUBLE_EQ(s.Water.RootZoneWater, 120.0);

  block_->pasturetype = 6;
  const BlockWorkState& lucerne = Run();
  // Pasture type 6 roots through 15 layers, adding nine deep ones of 30/20: 495 - 285 = 210
  // available.
  EXPECT_EQ(lucerne.Water.RootZoneLayers, 15);
  EXPECT_DOUBLE_EQ(lucerne.Water.FCRoot, 225.0 + 9 * 30);
  EXPECT_DOUBLE_EQ(lucerne.Water.WPRoot, 105.0 + 9 * 20);
  EXPECT_DOUBLE_EQ(lucerne.Water.RootZoneWater, 120.0 + 9 * 10);
}

TEST_F(BlockSiteStage, ImpededLayerLimitsTheRootZoneToPartOfALayer) {
  block_->ImpededLayerDepth = 45;  // cm
  const BlockWorkState& s = Run();
  EXPECT_DOUBLE_EQ(s.Site.ImpededLayerDepth, 0.45);
  EXPECT_DOUBLE_EQ(s.Water.RootLayers, 4.5);
  // Layers 1..3 hold 25 each, layer 4 holds 15 and layer 5 counts by half: 75 + 15 + 7.5 = 97.5.
  EXPECT_DOUBLE_EQ(s.Water.RootZoneWater, 3 * 25 + 15 + 0.5 * 15);
}

TEST_F(BlockSiteStage, SiteGivesClimateAndTheWaterBalanceFillsTheBlockTables) {
  const BlockWorkState& s = Run();
  double rain = 0;
  for (int m = 1; m <= 12; ++m) rain += s.Site.Rainfall[m];
  // The monthly split must add up to the annual figure, with a tolerance for summing twelve
  // fractions.
  EXPECT_NEAR(rain, s.Site.AnnualRainfall, 1e-6);
  EXPECT_GT(s.Site.AnnualRainfall, 0);
  for (int m = 1; m <= 12; ++m)
    EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockMonthlyTemperature(kSlot, m), s.Site.Temperature[m]);
  EXPECT_GT(ModelWorkingArrays.BlockAnnualDrainage(kSlot), 0);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockAnnualDrainage(kSlot), s.Water.Annual.Drainage);
  EXPECT_EQ(ModelWorkingArrays.BlockAnnualIrrigation(kSlot), 0);
  EXPECT_FALSE(s.Water.FloodIrrigated);
  EXPECT_TRUE(std::isfinite(s.Water.Evapotranspiration));
}

TEST_F(BlockSiteStage, FloodFlagFollowsTheIrrigationSystem) {
  for (int method : {6, 7}) {
    block_->IrrAppMethod = method;
    EXPECT_TRUE(Run().Water.FloodIrrigated) << method;
    EXPECT_TRUE(ModelWorkingArrays.BlockFloodIrrigated(kSlot));
  }
  // The state still carries the flag set by method 7, so this also proves that a run clears it.
  block_->IrrAppMethod = 5;
  EXPECT_FALSE(Run().Water.FloodIrrigated);
}

// Types 1, 2 and 3 give 0.4, 1.0 and 1.3 of water per unit of snow, so 10 of type 1 is 4.0. Types
// outside 1..3, negative ones included, give zero.
TEST(BlockSnowWater, SnowTypeGivesTheWaterOfItsDepth) {
  const struct {
    int snow, type;
    double water;
  } cases[] = {{10, 1, 4.0}, {10, 2, 10.0}, {10, 3, 13.0}, {10, 0, 0.0}, {10, -1, 0.0}, {10, 4, 0.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SnowWaterOf(c.snow, c.type), c.water) << c.type;
}

TEST_F(BlockSiteStage, LiquidOtherInputAddsItsWaterToItsMonth) {
  TMonthFertInputV6& input = *block_->AddNewChild<TMonthFertInputV6>();
  input.Month = 4;
  TOtherFertV6& other = *input.GetOtherFert();
  other.othertype = 2;
  other.source = 1;
  other.rate = 50000;
  const MonthValues water = LiquidOtherInputWater(*block_);
  // 50000 / 10000 = 5.0, credited to month 4 alone.
  EXPECT_DOUBLE_EQ(water[4], 5.0);
  EXPECT_DOUBLE_EQ(water[3], 0.0);
  // The input is a reference to the block's own child, so this edit is seen by the next call,
  // while the water already returned is a separate copy.
  input.Month = 0;  // an unspecified month adds no water
  EXPECT_DOUBLE_EQ(LiquidOtherInputWater(*block_)[4], 0.0);
}

}  // namespace
}  // namespace tarvo::farm
