// The monthly distribution check of supplements fed on paddocks: on fixtures of the annual paddock
// DM and its month shares, and through a run of a farm that feeds its own hay on its paddocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/checks/feed_production_checks.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3, kBeef = 4;

// The expected texts end in "for " so that the rows can append the name of the animal type.
const std::string kImportedNone =
    "Supplements have been brought in and fed on the block but no monthly distribution has been entered in "
    "the animal supplement options for ";
const std::string kFarmGrownNone =
    "Farm-grown supplements have been fed on the block but no monthly distribution has been entered in the "
    "animal supplement options for ";
const std::string kFarmGrownNotWhole =
    "The distribution for farm-grown supplements does not add up to 100% for ";

// Works on the shared arrays directly, without a farm: the check takes nothing but the message, so
// the annual amounts and month shares must be in place before it is called.
class SupplementMonthlyDistribution : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedModelState(); }
  // Divides the total evenly over the first months and writes zero to the others: a total of 1
  // over 4 months gives 0.25 for January to April. Writing all twelve months also wipes an earlier
  // spread of the same type.
  static void Spread(TypeByMonth<double>& shares, int t, double total, int months = 4) {
    for (int m = 1; m <= 12; ++m) shares(t, m) = m <= months ? total / months : 0.0;
  }
  static std::string Check() {
    std::string m = "left by an earlier check";
    const bool ok = CheckSupplementMonthlyDistribution(m);
    EXPECT_EQ(ok, m.empty());
    return m;
  }
  TModelWorkingArrays& w = ModelWorkingArrays;
};

// Imported feed only needs some share to be entered, so a total of 0.5 passes. Farm-grown shares
// must come to the whole within about one per cent: 0.99 and 1.01 pass, 0.98 and 1.02 fail. They
// are tested even when no farm-grown feed was used, as the row with 0.5 and no DM shows.
TEST_F(SupplementMonthlyDistribution, MessagesOfTheFirstTypeWithoutAWholeDistribution) {
  struct Case {
    const char* what;
    double importedDM, importedShares, farmGrownDM, farmGrownShares;
    std::string message;
  };
  const Case cases[] = {
      {"nothing fed on paddocks", 0, 0, 0, 0, ""},
      {"imported and spread", 5000, 1, 0, 0, ""},
      {"imported without shares", 5000, 0, 0, 0, kImportedNone + "beef"},
      {"imported shares short of the whole are not its concern", 5000, 0.5, 0, 0, ""},
      {"farm-grown without shares", 0, 0, 3000, 0, kFarmGrownNone + "beef"},
      {"farm-grown shares of 99 %", 0, 0, 3000, 0.99, ""},
      {"farm-grown shares of 101 %", 0, 0, 3000, 1.01, ""},
      {"farm-grown shares of 98 %", 0, 0, 3000, 0.98, kFarmGrownNotWhole + "beef"},
      {"farm-grown shares of 102 %", 0, 0, 3000, 1.02, kFarmGrownNotWhole + "beef"},
      {"shares with nothing fed", 0, 0, 0, 0.5, kFarmGrownNotWhole + "beef"},
      {"the imported fault comes first", 5000, 0, 3000, 0, kImportedNone + "beef"},
  };
  for (const Case& c : cases) {
    // Clears the amounts and shares of the previous row, as the framework runs SetUp only once for
    // the whole table.
    SetUp();
    w.ImportedPaddockDM(kBeef) = c.importedDM;
    Spread(w.PaddockMonthShare, kBeef, c.importedShares);
    w.RemovedPaddockDM(kBeef) = c.farmGrownDM;
    Spread(w.RemovedPaddockMonthShare, kBeef, c.farmGrownShares, 3);
    EXPECT_EQ(Check(), c.message) << c.what;
  }
}

// Beef is entered first but dairy is reported, so the type number sets the order. Sheep pass
// because their imported feed is fully spread. Once dairy adds up to 1, the walk gets as far as
// beef.
TEST_F(SupplementMonthlyDistribution, TypesAreWalkedInOrder) {
  w.RemovedPaddockDM(kBeef) = 3000;  // beef without shares
  w.ImportedPaddockDM(kSheep) = 100;
  Spread(w.PaddockMonthShare, kSheep, 1);
  w.RemovedPaddockDM(kDairy) = 10;
  Spread(w.RemovedPaddockMonthShare, kDairy, 0.5);
  EXPECT_EQ(Check(), kFarmGrownNotWhole + "dairy");
  Spread(w.RemovedPaddockMonthShare, kDairy, 1);
  EXPECT_EQ(Check(), kFarmGrownNone + "beef");
}

// A sheep and beef farm that makes 5 t DM of hay on its block and feeds it to the sheep on the block:
// the run spreads it over the months and goes on.
TEST(SupplementMonthlyDistributionRun, HayFedOnThePaddocksIsSpreadOverTheYear) {
  // Declared first so that it outlives the farm and the run, which work with the tables copied
  // into it.
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 0, 0, 0, 0, 1, 2, 0);
  TBlockSuppRemovedV6& hay = *ChildOfClass<TBlockV6>(farm.get(), 0)->AddNewChild<TBlockSuppRemovedV6>();
  hay.Destination = 1;  // paddocks
  hay.AnimalType = kSheep;
  TSuppCalcItemV6& calc = *hay.GetSuppCalcItem();
  calc.SuppType = 1;
  calc.EstimationMethod = 1;  // by weight
  calc.Weight = 5;
  // The weight of 5 is taken as dry matter, so no moisture content has to be supplied.
  calc.DryWeightBasis = true;
  int pane = 0, errorBlock = 0, errorCase = 0;
  std::string message;
  EXPECT_TRUE(RunCatchmentFarm(*farm, 1, 1, 1, pane, errorBlock, errorCase, message)) << message;
  EXPECT_EQ(message, "");
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // Shows that hay really reached the paddocks; a farm that fed nothing would also finish without
  // a message.
  EXPECT_GT(w.RemovedPaddockDM(kSheep), 0.0);
  double shares = 0.0;
  for (int m = 1; m <= 12; ++m) shares += w.RemovedPaddockMonthShare(kSheep, m);
  // Allows the same one per cent that the check itself tolerates.
  EXPECT_NEAR(shares, 1.0, 0.01);
}

}  // namespace
}  // namespace tarvo::farm
