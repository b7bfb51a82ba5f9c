#include "farm/system/animal_intake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/data/feed_pass_tables.h"
#include "farm/data/model_state.h"
#include "farm/system/block_intake.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3;
constexpr int kN = 1, kP = 2, kNa = 7;
// Pasture and supplement contents, % of DM, N..Na.
constexpr double kPastureConc[9] = {0, 3.5, 0.4, 2.8, 0.3, 0.5, 0.2, 0.08, 0};
constexpr double kSuppConc[9] = {0, 1.8, 0.3, 1.5, 0.2, 0.4, 0.2, 0.05, 0};

TModelWorkingArrays& w() { return ModelWorkingArrays; }

// A dairy herd on two pastoral blocks of 40 and 60 ha, eating 8 t DM of pasture a month, with stored
// feed in the milking shed, imported feed on the feed pad and harvested feed on a wintering pad in
// May to July, standing off 10 % of the herd six hours a day; milk from August to April.
class AnimalIntake : public ::testing::Test {
 protected:
  void SetUp() override {
    static const auto blank = std::make_unique<TModelWorkingArrays>();
    ModelWorkingArrays = *blank;
    FeedPassResults = TFeedPassResults{};
    w().ModelBlockCount = 2;
    const double areas[] = {0, 40, 60};
    for (int b = 1; b <= 2; ++b) {
      w().ModelBlockTypes(b) = 1;
      w().ModelBlockAreas(b) = areas[b];
      w().BlockAnimalTypeShare(b, kDairy) = 100;
      for (int n = 1; n <= 7; ++n) w().BlockPastureConc(b, n) = kPastureConc[n];
      for (int m = 1; m <= 12; ++m) {
        w().BlockMonthlyPastureN(b, m) = kPastureConc[kN];
        w().BlockMonthlyPastureSecond(b, m) = kPastureConc[kP];
        w().BlockMonthlyAnimalPresence(b, kDairy, m) = true;
        w().BlockPastureIntake(b, kDairy, m) = 8000.0 / 100.0;
      }
    }
    w().AnimalTypePresent(kDairy) = true;
    w().AnimalProductFactors(kDairy, 1) = 0.078;
    w().AnimalProductFactors(kDairy, 2) = 0.035;
    for (int m = 1; m <= 12; ++m) {
      const bool milking = m >= 8 || m <= 4;
      w().MonthlyStockPresence(kDairy, m) = true;
      w().AnimalMonthlyME(kDairy, m) = 1e5;
      w().MonthlyPastureDemand(kDairy, m) = 8000;
      w().ShedMonthShare(kDairy, m) = w().FeedPadMonthShare(kDairy, m) = 1.0 / 12.0;
      w().MonthlyInShedPercent(kDairy, m) = 100;
      w().MonthlyFeedPadPercent(kDairy, m) = 20;
      w().MonthlyFeedPadHours(kDairy, m) = 4;
      w().MonthlyStandOffPercent(kDairy, m) = 10;
      w().MonthlyStandOffHours(kDairy, m) = 6;
      w().DairyMonthlyProductionRatio(m) = milking ? 0.5 : 0.0;
      w().DairyMonthlyProductionShare(m) = milking ? 1.0 / 9.0 : 0.0;
      w().AnimalMonthlyPastureDigestibility(kDairy, m) = 75;
    }
    for (int m = 5; m <= 7; ++m) {
      w().PadMonthShare(kDairy, m) = 1.0 / 3.0;
      w().MonthlyPadPercent(kDairy, m) = 50;
      w().MonthlyPadHours(kDairy, m) = 8;
    }
    w().AnimalUsesWinterPad(kDairy) = true;
    w().WinterPadGrazingMethod(kDairy) = 1;
    w().AnimalAnnualME(kDairy) = 1.2e6;
    w().StoredShedDM(kDairy) = 12000;
    w().ImportedFeedPadDM(kDairy) = 6000;
    w().RemovedPadDM(kDairy) = 6000;
    for (int n = 1; n <= 7; ++n) {
      w().StoredSuppShedIntake(kDairy, n) = 12000 * kSuppConc[n] / 100;
      w().ImportedSuppFeedPadIntake(kDairy, n) = 6000 * kSuppConc[n] / 100;
      w().RemovedSuppWinteringPadIntake(kDairy, n) = 6000 * kSuppConc[n] / 100;
      w().AnimalProductNutrients(kDairy, n) = 40 * kSuppConc[n];
      w().AnimalBodyNutrients(kDairy, n) = 4 * kSuppConc[n];
    }
    w().MineralSupplementNutrient(kDairy, kNa) = 50;
    FeedPassResults.ImportedSupplementDigest(kDairy) = 70;
    FeedPassResults.StoredSupplementDigest(kDairy) = 65;
    FeedPassResults.RemovedSupplementDigest(kDairy) = 60;
    farm_.StandoffTimeUnits_dairy = 1;
    SumBlockIntakes();
  }
  std::string Run() {
    std::string message;
    CalcAnimalNutrientIntake(farm_, w().AnimalAnnualME, message);
    return message;
  }
  double Deposits(int t, int n) const {
    return w().ExcretaShedNutrients(t, n) + w().ExcretaYardNutrients(t, n) + w().ExcretaPadNutrients(t, n) +
           w().ExcretaStandoffNutrients(t, n) + w().ExcretaFeedPadNutrients(t, n);
  }
  double Paddock(int t, int n) const {
    double x = 0.0;
    for (int m = 1; m <= 12; ++m) x += w().AnimalDungExcreta(t, n, m) + w().AnimalUrineExcreta(t, n, m);
    return x;
  }
  TFarmDataV6 farm_{nullptr};
};

// Every nutrient eaten leaves in products, at a feeding place or on the paddocks, whichever way the
// herd is fed on the wintering pad.
TEST_F(AnimalIntake, IntakeEqualsProductsDepositsAndPaddockExcreta) {
  struct Case {
    const char* name;
    double method, padHours;
  } cases[] = {{"pad only", 1, 8}, {"pad and grazing, no pad hours", 2, 0}, {"pad and grazing, 8 pad hours", 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    w().WinterPadGrazingMethod(kDairy) = c.method;
    for (int m = 5; m <= 7; ++m) w().MonthlyPadHours(kDairy, m) = c.padHours;
    ASSERT_EQ(Run(), "");
    for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(n);
      const double intake = AnnualNutrientIntakeOf(kDairy, n);
      EXPECT_GT(intake, 0.0);
      EXPECT_NEAR(intake, AnnualProductNutrientsOf(kDairy, n) + Deposits(kDairy, n) + Paddock(kDairy, n),
                  1e-9 * intake);
      EXPECT_GT(w().ExcretaShedNutrients(kDairy, n), 0.0);
      EXPECT_GT(w().ExcretaFeedPadNutrients(kDairy, n), 0.0);
      EXPECT_GT(w().ExcretaStandoffNutrients(kDairy, n), 0.0);
      EXPECT_GT(w().ExcretaPadNutrients(kDairy, n), 0.0);
    }
    // Milk and growth over the year are the type's products.
    EXPECT_NEAR(AnnualProductNutrientsOf(kDairy, kN), w().AnimalProductNutrients(kDairy, kN), 1e-9);
    // Phosphorus never goes to urine.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(w().AnimalUrineExcreta(kDairy, kP, m), 0.0);
    double padMonths = 0.0, pMonths = 0.0;
    for (int m = 1; m <= 12; ++m) padMonths += w().ExcretaPadNMonthly(kDairy, m), pMonths += w().ExcretaPadPMonthly(kDairy, m);
    EXPECT_NEAR(padMonths, w().ExcretaPadNutrients(kDairy, kN), 1e-9);
    EXPECT_NEAR(pMonths, w().ExcretaPadNutrients(kDairy, kP), 1e-9);
  }
}

// Stored feed in the shed is digested like stored feed: a herd fed only pasture and stored feed
// leaves (100 - 75) % of its pasture and (100 - 65) % of its stored feed as dung DM.
TEST_F(AnimalIntake, DungDryMatterCountsEveryFeedAtItsDigestibility) {
  w().ImportedFeedPadDM(kDairy) = w().RemovedPadDM(kDairy) = 0;
  for (int n = 1; n <= 7; ++n) w().ImportedSuppFeedPadIntake(kDairy, n) = w().RemovedSuppWinteringPadIntake(kDairy, n) = 0;
  for (int m = 1; m <= 12; ++m) w().MonthlyFeedPadPercent(kDairy, m) = 0;
  ASSERT_EQ(Run(), "");
  const double dung = w().DungDMShed(kDairy) + w().DungDMYard(kDairy) + w().DungDMFeedPad(kDairy) +
                      w().DungDMStandoff(kDairy) + w().DungDMPad(kDairy) + w().DungDMPaddock(kDairy);
  EXPECT_NEAR(dung, 0.25 * 12 * 8000 + 0.35 * 12000, 1e-6);
  EXPECT_GT(w().DungDMShed(kDairy), 0.0);
}

TEST_F(AnimalIntake, MonthWithoutFeedEndsTheRunWithItsMessage) {
  w().MonthlyPastureDemand(kDairy, 3) = 0;
  w().ShedMonthShare(kDairy, 3) = w().FeedPadMonthShare(kDairy, 3) = 0;
  w().MonthlyInShedPercent(kDairy, 3) = w().MonthlyFeedPadPercent(kDairy, 3) = 0;
  EXPECT_EQ(Run(),
            "There was no DM available for the month of March to feed to dairy animals. This may occur if growth "
            "rates or pasture or crops are zero between harvests, and no supplements are been fed.");
}

// Products above intake set the excreta of that nutrient to 0 and leave a note, not a message, when
// the shortfall is small; a large one in a month is a message.
TEST_F(AnimalIntake, ProductsAboveIntakeLeaveNoExcretaAndANote) {
  const double intake = [&] {
    Run();
    return AnnualNutrientIntakeOf(kDairy, kP);
  }();
  // Growth products, spread by ME like the intake: 10 % above it in every month.
  w().AnimalProductNutrients(kDairy, kP) = w().AnimalBodyNutrients(kDairy, kP) = intake * 1.1;
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(w().AnimalDungExcreta(kDairy, kP, 1), 0.0);  // January: no pad feed, intake below products
  EXPECT_GT(w().AnimalDungExcreta(kDairy, kP, 6), 0.0);  // June: the pad feed lifts intake above them
  EXPECT_NE(AnimalIntakeNote.find("Total product loss is greater than nutrient intake for:\r\n   Dairy and nutrient P"),
            std::string::npos);
  w().AnimalBodyNutrients(kDairy, kP) = 0;  // all milk, in the nine milking months
  EXPECT_EQ(Run(),
            "Estimated product loss exceeded nutrient intake.  Please check nutrient contents of supplements and "
            "crops for P for the month of January for dairy animals.");
}

// The feeding places' transfers go to the blocks by what the type ate there (40 : 60).
TEST_F(AnimalIntake, FeedingPlaceTransfersFollowTheIntakeOnEachBlock) {
  ASSERT_EQ(Run(), "");
  for (int k : {1, 4, 5}) {
    const auto& table = w().BlockFeedingAreaNutrients[k];
    EXPECT_GT(table(1, kN), 0.0) << k;
    EXPECT_NEAR(table(1, kN) / table(2, kN), 40.0 / 60.0, 1e-9) << k;
  }
  // Types not present, and outdoor pigs, are left alone.
  EXPECT_EQ(AnnualNutrientIntakeOf(kSheep, kN), 0.0);
}

}  // namespace
}  // namespace tarvo::farm
