// The feed, pasture and production checks on fixtures of the feed tables: exact messages, and the
// divisions by a requirement, a pad need, a farm area or a yield of 0, which give a neutral result
// and raise no floating-point condition.
#include <gtest/gtest.h>

#include <cfenv>
#include <string>

#include "farm/checks/feed_production_checks.h"
#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

// Drives the feed and stock checks by writing a few values into the shared model arrays, calling
// one check and comparing its verdict and its text. The arrays are reset before each test, but
// inside a test every assignment stays in force until it is overwritten. The steps therefore build
// on one another, and moving or dropping one changes what the later calls see. Most steps sit at
// or just past a limit, so the expected percentages can be worked out from the numbers set above
// them.
constexpr int kDairy = 1, kSheep = 3, kBeef = 4, kGoats = 6;
// Inexact and underflow are left out: ordinary rounding, as in 10 / 101, raises the inexact flag
// and would fail correct code.
constexpr int kFloatErrors = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

class FeedChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedModelState();
    // The flags are sticky, so whatever ran earlier on this thread must be cleared, or TearDown
    // would blame this test for it.
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  void TearDown() override {
    // Looks at the whole test body at once: a failure here says that some call raised a flag, not
    // which one.
    EXPECT_EQ(std::fetestexcept(kFloatErrors), 0) << "a check raised a floating-point error";
  }
  // A reference to the global object the checks read, not a copy, so a value set through it
  // reaches them without being passed in.
  TModelWorkingArrays& w = ModelWorkingArrays;
};

TEST_F(FeedChecks, StockUnitsAndWool) {
  w.ModelPastoralArea = 101;
  // 10 units on 101 ha is 0.099 per ha, just under the limit; the 100 ha set further down gives
  // exactly 0.1, which passes.
  w.AnimalTypeStockUnits(kSheep) = 10;
  std::string m;
  EXPECT_FALSE(CheckStockUnitsAndWool(0, m));
  EXPECT_EQ(m, "Total SU must be greater than or equal to 0.1 RSU/ha on grazed area of farm");
  w.ModelPastoralArea = 100;
  // 150 kg over 10 sheep units is 15 and passes; 151 gives 15.1 and fails.
  EXPECT_TRUE(CheckStockUnitsAndWool(150, m));
  EXPECT_FALSE(CheckStockUnitsAndWool(151, m));
  EXPECT_EQ(m, "Total wool production must be less than 15 kg/RSU sheep");
  w.ModelPastoralArea = 0;  // no grazed area: nothing to divide by
  // The same wool figure failed at 100 ha, so a zero area switches off the wool limit along with
  // the stocking limit.
  EXPECT_TRUE(CheckStockUnitsAndWool(151, m));
}

TEST_F(FeedChecks, SupplementExcessNamesTheSourceAndItsPlaces) {
  w.AnimalAnnualME(kBeef) = 1000;
  w.ImportedPaddockME(kBeef) = 1050;  // exactly 105 % passes
  std::string m;
  EXPECT_TRUE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  // 795 + 265 = 1060 against a need of 1000 is the 6% excess; 795 / 1060 is 75% and 265 / 1060 is
  // 25%.
  w.ImportedPaddockME(kBeef) = 795;
  w.ImportedFeedPadME(kBeef) = 265;  // 106 %, three quarters on pasture
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(
      m,
      "ME content of imported supplements is 6% greater than estimated ME requirements for beef.  Please "
      "either decrease supplements brought on, or increase stocking rate to get a valid nutrient budget. "
      "Distribution of supplements are: 75 % on pasture; 25 % on feed pad; ");
  // The imports must go first: they still exceed the need and would be reported again instead of
  // the stored feed.
  w.ImportedPaddockME(kBeef) = w.ImportedFeedPadME(kBeef) = 0;
  // Twice the need of 1000, hence 100% greater, with the whole amount on one place.
  w.StoredPadME(kBeef) = 2000;
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(
      m,
      "ME content of stored supplements is 100% greater than ME intake for beef.  Please either decrease "
      "supplements made, or increase stocking rate to get a valid nutrient budget. Distribution of "
      "supplements are: 100 % on wintering pad/animal shelter");
}

TEST_F(FeedChecks, TypesWithoutRequirementOrPadNeedGiveNeutralResults) {
  // Supplements and crops fed to a type that needs no ME: no share of nothing is computed.
  w.ImportedPaddockME(kSheep) = 500;
  w.CropPaddockME(kSheep, 3) = 500;
  // A pad-only type fed on its pad in months it needs nothing there.
  w.AnimalUsesWinterPad(kDairy) = true;
  w.WinterPadGrazingMethod(kDairy) = 1;
  w.AnimalAnnualME(kDairy) = 1000;
  w.ImportedPaddockME(kDairy) = 2000;
  // Imports come to 2100 against 1000, so 110% over, split 95.2% and 4.8% before rounding. With no
  // monthly need on the pad, its supplied share is reported as 0%.
  w.ImportedPadME(kDairy) = 100;
  std::string m;
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(
      m,
      "ME content of imported supplements is 110% greater than estimated ME requirements for dairy.  Please "
      "either decrease supplements brought on, or increase stocking rate to get a valid nutrient budget. "
      "Distribution of supplements are: 95 % on pasture; 5 % on wintering pad/animal shelter.  Note that "
      "supplements directed to the wintering pad/animal shelter supplied 0% of animal requirements required "
      "while on the wintering pad/animal shelter.");
  w.ImportedPaddockME(kDairy) = 0;
  // Sheep feed without a requirement and the 100 on the dairy pad are both still set, and neither
  // produces a message.
  EXPECT_TRUE(CheckFeedMEBalance(w.AnimalAnnualME, m)) << m;
}

TEST_F(FeedChecks, PadSupplyAndUnusedPlaces) {
  w.AnimalAnnualME(kDairy) = 1200;
  for (int k = 1; k <= 12; ++k) w.AnimalMonthlyME(kDairy, k) = 100;
  w.MonthlyPadPercent(kDairy, 6) = w.MonthlyPadPercent(kDairy, 7) = 100;  // needs 200 on the pad
  w.AnimalUsesWinterPad(kDairy) = true;
  w.WinterPadGrazingMethod(kDairy) = 1;
  std::string m;
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(m,
            "A dairy wintering pad/animal shelter has been defined but no supplements are being fed on it");
  // 100 of the 200 needed on the pad is 50%.
  w.StoredPadME(kDairy) = 100;
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(m,
            "Insufficient feed supplied to dairy on wintering pad/animal shelter when the 'Pad/shelter only' "
            "feeding "
            "regime is selected.  Only 50% were supplied.  Supplements need to be diverted to the wintering "
            "pad/animal shelter.");
  // Shed feed of the pad months counts first; the pad's own supply is tested after it.
  w.StoredShedME(kDairy) = 200;
  // The shed adds 200 x 0.1 = 20, so 120 of 200 gives 60%, and the wording now mentions in shed
  // feeding.
  w.ShedMonthShare(kDairy, 6) = 0.1;  // 20 eaten in a pad month
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(
      m,
      "Insufficient feed supplied, including that from in shed feeding, to dairy on wintering pad/animal "
      "shelter when the 'Pad/shelter only' feeding regime is selected.  Only 60% were supplied.  "
      "Supplements need to be diverted to the wintering pad/animal shelter.");
  w.ShedMonthShare(kDairy, 6) = 0.5;  // with 100 from the shed the supply is whole, the pad's still half
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(m,
            "Insufficient feed supplied to dairy on wintering pad/animal shelter when the 'Pad/shelter only' "
            "feeding regime is selected.  Only 50% were supplied.  Supplements need to be diverted to the "
            "wintering pad/animal shelter.");
  // Clearing the shed leaves the pad's 300 against 200, which is 50% extra, while the year's total
  // of 300 stays far below the 1200 required.
  w.StoredShedME(kDairy) = 0;
  w.StoredPadME(kDairy) = 300;
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(
      m,
      "More supplement have been fed on the wintering pad/animal shelter to dairy animals than required to "
      "meet "
      "their intake requirements.  About 50% extra was fed.  This could indicate that utilisation is lower "
      "than the current setting.  Please check");
  // Supply now equals the pad need exactly, which silences both pad messages and lets the unused
  // feed pad show.
  w.StoredPadME(kDairy) = 200;
  w.FarmInputFlags.FeedPadData(kDairy) = true;
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(m, "A dairy feed pad has been defined but no supplements are being fed on it");
  // Crops are weighed on their own: 1500 / 1200 is 25% over, whereas adding the stored 200 would
  // give about 42%.
  w.CropFeedPadME(kDairy, 2) = 1500;
  EXPECT_FALSE(CheckFeedMEBalance(w.AnimalAnnualME, m));
  EXPECT_EQ(m,
            "ME content of crops fed is 25% greater than estimated ME requirements for dairy.  Please either "
            "decrease "
            "crop yield or area, or increase stocking rate to get a valid nutrient budget. ");
}

TEST_F(FeedChecks, FeedTimingAgainstPresence) {
  for (int k = 1; k <= 12; ++k) w.MonthlyStockPresence(kSheep, k) = w.AnimalOnBlocks(kSheep, k) = true;
  // February is the single gap, and the feed below falls in it. Presence on the farm and presence
  // on blocks are broken one at a time so that each message is seen alone.
  w.MonthlyStockPresence(kSheep, 2) = false;
  w.StoredPaddockMonthME(kSheep, 2) = 10;
  std::string m;
  EXPECT_FALSE(CheckFeedTiming(m));
  EXPECT_EQ(m,
            "Supplements fed from store are described as having been fed to the sheep enterprise in "
            "February. However, "
            "no animals are recorded on farm that month.  Please check animals are on farm that month and "
            "the timing "
            "of supplements fed out.");
  w.MonthlyStockPresence(kSheep, 2) = true;
  w.AnimalOnBlocks(kSheep, 2) = false;
  EXPECT_FALSE(CheckFeedTiming(m));
  EXPECT_EQ(
      m,
      "Stored supplements are declared as been fed to sheep in paddocks in in supplement block feeding or "
      "timing "
      "options but these animals are not present on any block as indicated in the Monthly grazing option on "
      "'Animals on Block' data pane for February.  Please check supplement feeding timings and Monthly "
      "grazing "
      "options.");
}

TEST_F(FeedChecks, PastureAllocationNote) {
  w.ModelBlockAreas(1) = 10;
  w.MonthlyPastureDemand(kSheep, 3) = 1000;
  w.BlockPastureIntake(1, kSheep, 3) = 100;  // 1000 allocated
  EXPECT_TRUE(NotePastureAllocationRelaxed());
  EXPECT_EQ(w.ModelRunNote, "");
  // 90 x 10 ha allocates 900 of the 1000 demanded, enough of a shortfall to write the note.
  w.BlockPastureIntake(1, kSheep, 3) = 90;
  // The expected note names sheep alone, which shows that goats with demand but no intake are
  // passed over.
  w.MonthlyPastureDemand(kGoats, 1) = 5;  // nothing allocated: no ratio
  EXPECT_FALSE(NotePastureAllocationRelaxed());
  EXPECT_EQ(
      w.ModelRunNote,
      "Initially, pasture DM could not be allocated to blocks as the model could not find a solution given "
      "the "
      "entered block relative productivity, animal distribution between blocks, and monthly distribution of "
      "animals on blocks for sheep.  A solution based on relaxing the block relativity has been adopted to "
      "enable nutrient budgets to be produced.");
}

TEST_F(FeedChecks, GoatLeftovers) {
  w.LeftoverPadDM(kGoats, 8) = 3;
  std::string m;
  EXPECT_FALSE(CheckGoatLeftovers(m));
  EXPECT_EQ(
      m,
      "Dairy goat leftovers from the wintering pad/animal shelter are been left to  dairy goat in August but "
      "dairy goat are not on a wintering pad/animal shelter at this time");
  // A pad share in August settles the first complaint, so the January paddock leftovers set next
  // are what gets reported.
  w.MonthlyPadPercent(kGoats, 8) = 50;
  w.LeftoverPaddockDM(kGoats, 1) = 3;
  w.ModelBlockCount = 1;
  w.ModelBlockTypes(1) = 1;
  EXPECT_FALSE(CheckGoatLeftovers(m));
  EXPECT_EQ(m,
            "Dairy goat leftovers from the wintering pad/animal shelter are been left to  dairy goat in "
            "January but "
            "dairy goat are not on blocks at this time");
  // January itself stays unset; presence in a neighbouring month is enough, and the search wraps
  // round the year end.
  w.BlockMonthlyAnimalPresence(1, kGoats, 12) = true;  // December is next to January
  EXPECT_TRUE(CheckGoatLeftovers(m));
}

}  // namespace
}  // namespace tarvo::farm
