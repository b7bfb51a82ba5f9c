// The run-time checks between the stages of a run, on fixtures of the model-state tables they read:
// each failing case with its exact message, the tolerant comparisons and the neutral divisions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "farm/checks/animal_placement_checks.h"
#include "farm/checks/feed_production_checks.h"
#include "farm/checks/fodder_supplement_checks.h"
#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

// Animal types and months are subscripts counted from 1, so (kDairy, kJune) addresses row 1, month
// 6 of a type-by-month table. The expected messages depend on these numbers, since the checks turn
// them back into words such as "dairy in June".
constexpr int kDairy = 1, kSheep = 3, kDeer = 5, kGoats = 6;
constexpr int kJune = 6;

// The checks take little through their arguments and read the rest from one shared model state.
// The fixture therefore resets that state before a test and gives the test a short name for it,
// while the presence table is passed in separately.
class RunTimeChecks : public ::testing::Test {
 protected:
  // GoogleTest calls this once before a test body. Tests that loop over rows call it again by
  // hand, because the shared tables would otherwise still hold the previous row's percentages.
  void SetUp() override { testing::ResetSharedModelState(); }
  // A reference to the shared object and not a copy, so what a test writes through it is what the
  // check reads.
  TModelWorkingArrays& w = ModelWorkingArrays;
  // Starts with no type present in any month. It belongs to the fixture object, so the SetUp call
  // inside a loop does not clear it.
  TypeByMonth<bool> presence{};
  void AllPresent(int t) {
    for (int m = 1; m <= 12; ++m) presence(t, m) = true;
  }
};

TEST_F(RunTimeChecks, AnimalsOnPadsMessages) {
  struct Case {
    const char* what;
    bool present;
    // In order: percentages grazed off, on the pad, on the feed pad, in the shed and on the
    // stand-off pad, then hours per day on the pad, feed pad and stand-off pad. The assignments in
    // the loop below fix this meaning.
    double G, P, F, I, S, PH, FH, SH;
    std::string expected;
  };
  // Shares and hours are weighed separately. Grazed off 60 plus pad 50 is 110, over 100. Pad 50 x
  // 24 plus feed pad 50 x 10 gives 1700 of the allowed 2400; 60 x 24 plus 40 x 24 gives exactly
  // 2400 and passes, while 60 x 24 plus 40 x 25 gives 2440 and fails. The row with 30 +
  // 70.000000000000014 lands just above 100 and must count as all grazed off, with that message
  // winning although the feed pad brings the sum to 110.
  const Case cases[] = {
      {"graze-off and pad over 100", true, 60, 50, 0, 0, 0, 0, 0, 0,
       "Percentage of animals on wintering pad/animal shelter or and grazed off was greater than 100% for "
       "dairy in June"},
      {"hours 1700 pass", true, 0, 50, 50, 0, 0, 24, 10, 0, ""},
      {"with 50 grazed off the shares exceed 100 first", true, 50, 50, 50, 0, 0, 24, 10, 0,
       "Percentage of animals off the pasture and on feed pad, wintering pad/animal shelter or grazed off "
       "was greater than 100% for dairy in June"},
      {"shares that add to 100 within rounding pass", true, 100.0 / 3.0, 200.0 / 3.0, 0, 0, 0, 0, 0, 0, ""},
      {"all grazed off within rounding", true, 30.0 + 70.000000000000014, 0, 10, 0, 0, 0, 0, 0,
       "All animals are grazed off but animals are also listed as being on either on the feed pad, wintering "
       "pad/animal shelter or stand off pad  for dairy in June"},
      {"stand-off with everything off pasture", true, 40, 60, 0, 0, 5, 0, 0, 0,
       "Animals are on the stand-off pad but all animals are grazed off or on wintering pad/animal shelter  "
       "for dairy in June"},
      {"hours 2400 pass", true, 0, 60, 40, 0, 0, 24, 24, 0, ""},
      {"hours over 2400", true, 0, 60, 40, 0, 0, 24, 25, 0,
       "The proportion of herd time off pasture for for each management system (feed pad, wintering "
       "pad/animal shelter, standoff pad and grazing off) is estimated as percentage of animals times the "
       "number of hours.  This has exceeded the maximum value of 100% of animals * 24 hours per day for "
       "dairy in June"},
      {"pad while absent", false, 0, 20, 0, 0, 0, 0, 0, 0,
       "Dairy animals placed on wintering pad/barn/animal shelter are not present on the farm during June.  "
       "Check stock numbers or management options "},
      {"feed pad while absent", false, 0, 0, 20, 0, 0, 0, 0, 0,
       "Dairy animals placed on feed pad are not present on the farm during June.  Check stock numbers or "
       "management options"},
      {"in shed while absent", false, 0, 0, 0, 20, 0, 0, 0, 0,
       "Dairy animals feeding in the milking shed but they are not present on the farm during June.  Check "
       "stock numbers or management options"},
      {"stand-off pad while absent names the stand-off pad", false, 0, 0, 0, 0, 20, 0, 0, 0,
       "Dairy animals on the stand-off pad but they are not present on the farm during June.  Check stock "
       "numbers or management options"},
  };
  for (const Case& c : cases) {
    // Clears the tables between rows. The presence table survives this, which is why the next two
    // statements write it again.
    SetUp();
    AllPresent(kDairy);
    // Overrides June after AllPresent has filled the year; in the opposite order the absent rows
    // would find the dairy herd present.
    presence(kDairy, kJune) = c.present;
    w.MonthlyGrazeOffPercent(kDairy, kJune) = c.G;
    w.MonthlyPadPercent(kDairy, kJune) = c.P;
    w.MonthlyFeedPadPercent(kDairy, kJune) = c.F;
    w.MonthlyInShedPercent(kDairy, kJune) = c.I;
    w.MonthlyStandOffPercent(kDairy, kJune) = c.S;
    w.MonthlyPadHours(kDairy, kJune) = c.PH;
    w.MonthlyFeedPadHours(kDairy, kJune) = c.FH;
    w.MonthlyStandOffHours(kDairy, kJune) = c.SH;
    // A non-empty start shows that a passing check empties the message and does not merely leave
    // it alone.
    std::string m = "stale";
    EXPECT_EQ(CheckAnimalsOnPads(presence, m), c.expected.empty()) << c.what;
    EXPECT_EQ(m, c.expected) << c.what;
  }
}

TEST_F(RunTimeChecks, LaterAbsentPlacementReplacesAnEarlierOne) {
  // Nothing is marked present, so both placements fail. Dairy in March comes before sheep in May
  // by type and by month, and the sheep message is the one that must remain.
  w.MonthlyPadPercent(kDairy, 3) = 10;
  w.MonthlyFeedPadPercent(kSheep, 5) = 10;
  std::string m;
  EXPECT_FALSE(CheckAnimalsOnPads(presence, m));
  EXPECT_EQ(m,
            "Sheep animals placed on feed pad are not present on the farm during May.  Check stock numbers "
            "or management options");
}

// Months outside, dairy then goats inside: the last failing month gives the message, and within a
// month the goats come after dairy.
TEST_F(RunTimeChecks, LactationFeedingKeepsTheLastFailingMonth) {
  // A production ratio above zero marks lactation, here August to November. June, July and
  // December stay at zero and so lie outside it.
  for (int m = 1; m <= 12; ++m) w.DairyMonthlyProductionRatio(m) = m >= 8 && m <= 11 ? 0.1 : 0.0;
  // June and July both fail, and the expected text names July. September has the same 10 percent
  // but adds no failure.
  w.MonthlyInShedPercent(kDairy, 6) = 10;
  w.MonthlyInShedPercent(kDairy, 7) = 10;
  w.MonthlyInShedPercent(kDairy, 9) = 10;  // in lactation
  std::string m;
  EXPECT_FALSE(CheckLactationFeeding(m));
  EXPECT_EQ(m,
            "Dairy cows can only be fed in the milking shed during the lactation period - currently animals "
            "are  in the milking shed in July which is outside the lactation period");
  // December becomes the last failing month and replaces July. The goats entered for March cannot
  // displace it, as March is visited earlier.
  w.MonthlyInShedPercent(kDairy, 12) = 10;
  w.MonthlyInShedPercent(kGoats, 3) = 5;
  EXPECT_FALSE(CheckLactationFeeding(m));
  EXPECT_EQ(m,
            "Dairy cows can only be fed in the milking shed during the lactation period - currently animals "
            "are  in the milking shed in December which is outside the lactation period");
  // Dairy and goats now share December. The text changes to the goats' wording, which shows that
  // they are tested after dairy inside the month.
  w.MonthlyInShedPercent(kGoats, 12) = 5;
  EXPECT_FALSE(CheckLactationFeeding(m));
  EXPECT_EQ(m,
            "Animals can only use the feed pad or in-shed feeding during the lactation period - currently "
            "animals are on the feed pad or in-shed feeding is occuring in December");
}

// Grazing hours while on no block name the month and the months go on; a month with the whole type
// on the pad ends that type's months, with or without a message.
TEST_F(RunTimeChecks, PadAnimalsGrazing) {
  struct Case {
    const char* what;
    // Each string holds twelve comma-separated values, January first: the percentage on the pad,
    // and the hours grazed per day.
    const char *proportions, *hours;
    int onBlocksIn;  // 0: on no block
    std::string expected;
  };
  // In the first row June (4 hours) and July (6.25 hours) both fail and July is kept; 6.25 lies
  // exactly half-way and must print as 6.3, so the tie goes up. In the last two rows May is 100
  // percent, which stops the months before the grazing hours of June and July are reached. Were
  // the months to go on, July would supply the message in both.
  const Case cases[] = {
      {"grazing in June and July on no block names July", "0,0,0,0,0,50,50,0,0,0,0,0",
       "0,0,0,0,0,4,6.25,0,0,0,0,0", 0,
       "Dairy are on winteringpad/animal shelters but are grazing for 6.3 hours, but these animals are not "
       "present on pastoral, crop or fruit blocks in July"},
      {"grazing on a block passes", "0,0,0,0,0,50,50,0,0,0,0,0", "0,0,0,0,0,0,6,0,0,0,0,0", 7, ""},
      {"all on the pad in May while on a block", "0,0,0,0,100,50,50,0,0,0,0,0", "0,0,0,0,0,4,6,0,0,0,0,0", 5,
       "For Dairy, all animals are entered as being on the winteringpad/animal shelters and not grazing "
       "pasture in May but these animals are also entered as being on blocks"},
      {"all on the pad in May ends the months", "0,0,0,0,100,50,50,0,0,0,0,0", "0,0,0,0,0,4,6,0,0,0,0,0", 0,
       ""},
  };
  for (const Case& c : cases) {
    SetUp();
    // A new farm for each row, since SetUp resets the shared tables but knows nothing of this
    // object.
    TFarmDataV6 farm(nullptr);
    TWinterPadV6& pad = *farm.GetWinterPad(kDairy);
    // The percentages and hours travel in the farm object, whereas pad use and presence on blocks
    // are set in the shared tables. A row needs both sides filled in to describe one situation.
    pad.sPadmonProp = c.proportions;
    pad.sPadmonTime = c.hours;
    w.AnimalUsesWinterPad(kDairy) = true;
    // Zero is the row's sign for no block and is not a month, so it must not be used as a
    // subscript.
    if (c.onBlocksIn > 0) w.AnimalOnBlocks(kDairy, c.onBlocksIn) = true;
    std::string m = "stale";
    EXPECT_EQ(CheckPadAnimalsGrazing(farm, m), c.expected.empty()) << c.what;
    EXPECT_EQ(m, c.expected) << c.what;
  }
}

TEST_F(RunTimeChecks, AnimalsLocatedAndForBlocks) {
  AllPresent(kSheep);
  // Sheep are on the farm all year but on blocks in every month except April, which leaves April
  // as the single month without a location.
  for (int m = 1; m <= 12; ++m) w.AnimalOnBlocks(kSheep, m) = m != 4;
  std::string m;
  EXPECT_FALSE(CheckAnimalsLocated(presence, m));
  EXPECT_EQ(
      m,
      "Sheep numbers indicate that animals are on the farm in April but they are not recorded as being "
      "grazed off (see 'Animal numbers' data pane), on a wintering pad/animal shelter (see 'Animal "
      "management' data pane),  on pasture (see 'Animals on block' data pane, including 'Monthly grazing' "
      "option if used) on crops or fodder crops, or only grazing seed crops in the harvest month");
  // Grazing off the whole flock in April counts as a location, so the same tables now pass.
  w.MonthlyGrazeOffPercent(kSheep, 4) = 100;
  EXPECT_TRUE(CheckAnimalsLocated(presence, m));

  // Two blocks, of types 7 and 1. The message names Flat, the second, so type 1 is handled as
  // pastoral. Sheep are still recorded on blocks from the first half, yet that does not count as
  // animals having been entered.
  w.ModelBlockCount = 2;
  w.ModelBlockTypes(1) = 7;
  w.ModelBlockTypes(2) = 1;
  w.ModelBlockNames(2) = "Flat";
  EXPECT_FALSE(CheckAnimalsForBlocks(m));
  EXPECT_EQ(m, "No animals have been entered - these are required for pastoral blocks: Flat");
  // From here animals do exist, which moves the check past its first message and on to the time
  // spent on the pad.
  w.AnimalTypePresent(kSheep) = true;
  w.AnimalAnnualME(kSheep) = 1000;
  for (int k = 1; k <= 12; ++k) {
    w.AnimalMonthlyME(kSheep, k) = 100;
    w.MonthlyPadPercent(kSheep, k) = 99.99999999999999;  // 100 within rounding
  }
  EXPECT_FALSE(CheckAnimalsForBlocks(m));
  EXPECT_EQ(
      m,
      "All animals are on a wintering pad/barn/animal shelter for 100% of the time.  A pastoral block "
      "requires animals on farm to be able to graze pastoral blocks for a period of time for block : Flat");
  // One month at 80 percent leaves a fifth of the flock off the pad in September, and that is
  // enough for the pastoral block to pass.
  w.MonthlyPadPercent(kSheep, 9) = 80;
  EXPECT_TRUE(CheckAnimalsForBlocks(m));
}

TEST_F(RunTimeChecks, VelvetAndAntlerNeedMaleDeer) {
  std::string m;
  // Both weights are entered, and the velvet message is the one reported. The antler message needs
  // the velvet weight to be zero, as in the next call.
  EXPECT_FALSE(CheckDeerVelvetAntler(false, 3, 2, m));
  EXPECT_EQ(m, "Velvet weight has been entered but there are no male deer on the farm");
  EXPECT_FALSE(CheckDeerVelvetAntler(false, 0, 2, m));
  EXPECT_EQ(m, "Antler weight has been entered but there are no male deer on the farm");
  // The message still holds the antler text here, so the empty string expected below shows that a
  // pass clears it.
  EXPECT_TRUE(CheckDeerVelvetAntler(true, 3, 2, m));
  EXPECT_EQ(m, "");
  (void)kDeer;
}

}  // namespace
}  // namespace tarvo::farm
