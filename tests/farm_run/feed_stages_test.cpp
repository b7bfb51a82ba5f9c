// The feed stages on the representative dairy farm of the catchment model: the farm and its imported
// supplement as the entry point builds them, loaded by a run that stops after the animal stages,
// then the farm feed pass, the monthly allocation and the feed-supply check. The herd's monthly ME
// and the pasture ME it grazes are fixtures until the animal and pastoral block models fill them,
// and so are the block feeding shares (all the dairy feed on the pastoral blocks).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/run/block_passes.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/feed_allocation.h"
#include "farm/system/feed_supply.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1;
constexpr double kPastureME = 11.5;  // MJ/kg DM
// Monthly ME of the herd, MJ, January..December (index 0 unused).
constexpr std::array<double, 13> kHerdME = {0,     1.5e6, 1.4e6, 1.4e6, 1.2e6, 0.9e6, 0.8e6,
                                            1.1e6, 1.5e6, 1.6e6, 1.7e6, 1.6e6, 1.55e6};

TModelWorkingArrays& w() { return ModelWorkingArrays; }

// Runs the feed stages of the catchment dairy farm with the given supplement, t DM/ha.
void RunDairyFeedStages(double supplement) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, supplement, 2, 0);
  int pane = 0, block = 0, errorCase = 0;
  std::string message;
  ASSERT_TRUE(RunCatchmentFarm(*farm, 1, 1, kStopAfterAnimalModel, pane, block, errorCase, message))
      << message;
  ASSERT_TRUE(w().AnimalTypePresent(kDairy));

  w().AnimalAnnualME(kDairy) = 0.0;
  for (int m = 1; m <= 12; ++m) {
    w().AnimalMonthlyME(kDairy, m) = kHerdME[m];
    w().AnimalAnnualME(kDairy) += kHerdME[m];
    w().AnimalMonthlyPastureME(kDairy, m) = kPastureME;
  }
  PerBlock<bool> carries;
  BlockByType<double> shares;
  for (int b = 1; b <= w().ModelBlockCount; ++b)
    if (w().ModelBlockTypes(b) == kPastoralBlockType) carries(b) = true, shares(b, kDairy) = 100.0;
  RunFarmFeedPass(*farm, w().ModelClimateIndex, farm->NearestTown, carries, shares, false);
  AllocateMonthlyFeed(w().AnimalAnnualME, false, *farm);
  message.clear();
  EXPECT_TRUE(CheckFeedSupply(w().AnimalAnnualME, message));
  EXPECT_EQ(message, "");
}

// Pasture demand x pasture ME + feed off pasture = monthly ME in every month, and pasture demand
// falls as the imported supplement rises.
TEST(FeedStages, CatchmentDairyFarmEatsPastureWhereSupplementLeavesOff) {
  testing::ScopedWorkDir dir;
  double lastAnnual = 0.0;
  for (double supplement : {0.0, 1.0, 2.0}) {
    SCOPED_TRACE(supplement);
    RunDairyFeedStages(supplement);
    const auto& x = w();
    if (supplement > 0.0) {
      EXPECT_GT(x.ImportedPaddockME(kDairy), 0.0);
    }
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(m);
      double offPasture = 0.0;
      for (int k = 2; k <= 5; ++k) offPasture += AnimalFeedReportTables.FeedSources[k](kDairy, m);
      EXPECT_NEAR(x.MonthlyPastureDemand(kDairy, m) * kPastureME + offPasture, kHerdME[m], 1e-6);
      EXPECT_NEAR(offPasture,
                  x.ImportedPaddockME(kDairy) * x.PaddockMonthShare(kDairy, m) +
                      x.ImportedPaddockMonthME(kDairy, m) +
                      x.ImportedShedME(kDairy) * x.ShedMonthShare(kDairy, m),
                  1e-6);
    }
    if (supplement > 0.0) {
      EXPECT_LT(x.AnnualPastureDemand(kDairy), lastAnnual);
    }
    lastAnnual = x.AnnualPastureDemand(kDairy);
  }
}

}  // namespace
}  // namespace tarvo::farm
