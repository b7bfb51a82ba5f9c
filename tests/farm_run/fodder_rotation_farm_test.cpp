// A sheep farm whose fodder crop rotates through its pastoral block: the farm set-up records the
// rotation, and the rotation block's N losses and clover fixation follow the cultivation it brings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/data/model_state.h"
#include "farm/run/block_passes.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1, kPastureSlot = 1, kFodderSlot = 2;
constexpr double kEnteredPastoralArea = 100.0;  // the catchment farm's one pastoral block

std::unique_ptr<TFarmDataV6> BuildSheepFarm(double fodderArea) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 10, 0, 0, 0, 0, 0, 0);
  ChildOfClass<TBlockV6>(farm.get(), 0)->PastureBlockType = 2;
  TBlockV6* fodder = farm->AddBlock();
  fodder->BlockType = 2;
  fodder->Area = fodder->FodderRotationArea = fodderArea;
  fodder->FinalMonth = 3;
  return farm;
}

struct PastureN {
  double leached = 0, toAir = 0, fixed = 0;
};

PastureN ReadPastureN() {
  auto row = [](int r) { return BlockNutrientBudget(kCase, kPastureSlot, kNutN, r); };
  return {row(27), row(36), row(7)};
}

void ExpectBlockLinesClose(const std::string& what) {
  for (int b : {kPastureSlot, kFodderSlot})
    for (int n = 1; n <= kNutrients; ++n) {
      for (int r = 1; r <= kBudgetRows; ++r)
        ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, b, n, r)))
            << what << " block " << b << " row " << r;
      EXPECT_NEAR(BudgetBalance(kCase, b, n), 0.0, 1e-6) << what << " block " << b << " nutrient " << n;
    }
}

// The rotation's cultivation scales with the entered pastoral area per fodder-crop ha, at most 5:
// its leaching and N to air fall by up to 6 % and its clover fixation rises. Rerunning the block models
// without the rotation shows the unadjusted block.
TEST(FodderRotationFarm, RotationBlockTakesTheCultivationAdjustment) {
  struct Case {
    double fodderArea, ratio;
  };
  for (const Case& c : {Case{10.0, 5.0} /* 100 / 10 capped */, Case{25.0, 4.0}}) {
    const std::string what = "fodder " + std::to_string(c.fodderArea) + " ha";
    auto farm = BuildSheepFarm(c.fodderArea);
    std::string message;
    // The run ends with the farm line's balance check.
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << what << ": " << message;
    const auto& rotation = ModelWorkingArrays.FodderRotationTotals;
    ASSERT_TRUE(rotation.RotatesThroughPastoralBlocks) << what;
    EXPECT_DOUBLE_EQ(rotation.FodderCropArea, c.fodderArea) << what;
    EXPECT_DOUBLE_EQ(rotation.RotationPastoralArea, kEnteredPastoralArea) << what;
    ExpectBlockLinesClose(what);
    // The excreta the sheep grazing the fodder-crop block drop off the paddock leave its line too.
    const double sent = ModelWorkingArrays.BlockFeedingAreaNutrients[1](kFodderSlot, kNutN);
    EXPECT_GT(sent, 0.0) << what;
    EXPECT_NEAR(BlockNutrientBudget(kCase, kFodderSlot, kNutN, 52), sent / c.fodderArea, 1e-9) << what;
    const PastureN with = ReadPastureN();
    ASSERT_GT(with.leached, 0.0) << what;
    ASSERT_GT(with.fixed, 0.0) << what;

    ModelWorkingArrays.FodderRotationTotals.RotatesThroughPastoralBlocks = false;
    RunBlockModels(*farm, kCase, false);
    ExpectBlockLinesClose(what + " unadjusted");
    const PastureN without = ReadPastureN();
    const double cut = 1.0 - c.ratio * 0.06 / 5.0, gain = 1.0 + c.ratio * 0.1 / 5.0;
    EXPECT_NEAR(with.leached, without.leached * cut, 1e-9) << what;
    EXPECT_NEAR(with.toAir, without.toAir * cut, 1e-9) << what;
    // The later urine-patch and maintenance stages work on from the raised fixation.
    EXPECT_GT(with.fixed, without.fixed) << what;
    EXPECT_LE(with.fixed, without.fixed * gain + 1e-9) << what;
  }
}

// Fodder crops without rotation blocks, or rotation blocks without fodder crops, rotate nothing.
TEST(FodderRotationFarm, NoRotationWithoutBothSides) {
  for (bool fodderCrop : {false, true}) {
    auto farm = BuildSheepFarm(10.0);
    if (fodderCrop)
      ChildOfClass<TBlockV6>(farm.get(), 0)->PastureBlockType = 1;
    else
      ChildOfClass<TBlockV6>(farm.get(), 1)->BlockType = 5;
    std::string message;
    RunFarmModel(*farm, kCase, 1, message);
    EXPECT_FALSE(ModelWorkingArrays.FodderRotationTotals.RotatesThroughPastoralBlocks) << fodderCrop;
  }
}

// The fodder crop's water balance works on the rotation block's soil: the less water that soil
// holds, the more drains from the pasture and the more leaves the crop as runoff.
TEST(FodderRotationFarm, FodderCropRunsOffThroughTheRotationSoilWater) {
  struct Profile {
    int wp, fc, sat;
  };
  double runoff[2] = {0, 0}, rotationDrainage[2] = {0, 0};
  int k = 0;
  for (const Profile& p : {Profile{10, 40, 50} /* holds much */, Profile{20, 25, 45} /* holds little */}) {
    auto farm = BuildSheepFarm(10.0);
    TSmapSiblingV6& d = *ChildOfClass<TBlockV6>(farm.get(), 0)->GetSmapSibling();
    d.SMWP1 = d.SMWP2 = d.SMWP3 = p.wp;
    d.SMFC1 = d.SMFC2 = d.SMFC3 = p.fc;
    d.SMmax1 = d.SMmax2 = d.SMmax3 = p.sat;
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    ExpectBlockLinesClose("profile " + std::to_string(k));
    runoff[k] = ModelWorkingArrays.BlockAnnualRunoff(kFodderSlot);
    rotationDrainage[k] = ModelWorkingArrays.BlockAnnualDrainage(kPastureSlot);
    ++k;
  }
  ASSERT_GT(rotationDrainage[1], rotationDrainage[0] + 10.0);
  EXPECT_GT(runoff[0], 0.0);
  EXPECT_GT(runoff[1], runoff[0] + 10.0);
}

}  // namespace
}  // namespace tarvo::farm
