/*
 * Starts from pad descriptions that pass the input check, changes a few fields and compares the
 * resulting message word for word, an empty message meaning the pad is accepted. PadInUse sets the
 * months and hours, and BeddingPad and LinedPad add the construction on top of it. The tables go
 * through RunCases, which gives each row its own objects, while tests with several linked steps
 * change the fixture's pad and leftOver in place. The left-over rules are also called directly,
 * without a pad.
 */
#include "farm/checks/wintering_pad_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

// A dairy pad used only in June and July, 10 hours a day.
void PadInUse(TWinterPadV6& p) {
  // With animaltype 1 the left-over rules do not apply; the left-over test below switches to 6 to
  // bring them in.
  p.animaltype = 1;
  p.GrazingMethod = 1;
  // Twelve items with January first, so the sixth and seventh are June and July. The grid cases
  // rely on this when they expect June in the message for a bad sixth item.
  p.sPadmonProp = "0,0,0,0,0,100,100,0,0,0,0,0";
  p.sPadmonTime = "0,0,0,0,0,10,10,0,0,0,0,0";
}
// A bedding pad with solids spread straight from the pad and no liquid effluent.
void BeddingPad(TWinterPadV6& p) {
  PadInUse(p);
  p.PadConstruction = 2;
  p.surface = 1;
  // A soliddisposal of 0 is refused once solids are separated or stacked. A solidstorage of 1 asks
  // for no storage time, whereas 3 does.
  p.soliddisposal = 1;
  p.solidstorage = 1;
}
// A surface-lined pad flushed with water into a pond treatment that leaves no solids.
void LinedPad(TWinterPadV6& p) {
  PadInUse(p);
  p.PadConstruction = 1;
  p.ASBunkerLining = 1;
  // Cleaning 1 is the flushing choice: it rules out a scraped stack, as a case below shows.
  p.ASUnlineCleaning = 1;
  // Treatment 2 is accepted as it stands. Value 1 would also ask for a pond solids method, and 0
  // asks for a treatment.
  p.ASLiquidTreatment = 2;
}

// The message starts as "stale" to show that CheckWinterPadInputs clears it on success: text left
// behind together with a true result fails the comparison of ok with msg.empty().
std::string Check(const TWinterPadV6& pad, const TleftOverV6& leftOver) {
  std::string msg = "stale";
  const bool ok = CheckWinterPadInputs(pad, leftOver, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

struct PadCase {
  const char* name;
  // A plain function pointer, so only lambdas without captures fit in the tables. A case has to
  // carry its values in its own body.
  void (*change)(TWinterPadV6&);
  const char* message;
};

// Each case on a pad of its own, made by `make` and then changed.
template <size_t N>
void RunCases(void (*make)(TWinterPadV6&), const PadCase (&cases)[N]) {
  for (const PadCase& c : cases) {
    // New objects for each row keep one row's change from reaching the next. The left-overs keep
    // their defaults throughout.
    TWinterPadV6 pad(nullptr);
    TleftOverV6 leftOver(nullptr);
    make(pad);
    // The change has to follow make, since the builder assigns the same fields and would overwrite
    // it.
    c.change(pad);
    EXPECT_EQ(Check(pad, leftOver), c.message) << c.name;
  }
}

// GoogleTest builds a new fixture object for each test, so changes to pad and leftOver add up
// within one test but do not carry over to another.
class WinterPad : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so a failed startup is not reported as
  // a series of wrong messages.
  void SetUp() override { ASSERT_TRUE(FarmLibraryStartup()); }
  // The qualified name is needed because this member hides the free function of the same name; an
  // unqualified call with two arguments would not compile.
  std::string Check() { return tarvo::farm::Check(pad, leftOver); }
  TWinterPadV6 pad{nullptr};
  TleftOverV6 leftOver{nullptr};
};

TEST_F(WinterPad, RegimeObsoleteFieldsAndGrid) {
  const PadCase cases[] = {
      {"regime 3", [](TWinterPadV6& p) { p.GrazingMethod = 3; }, "Select a valid pad/shelter feeding regime"},
      {"no regime", [](TWinterPadV6& p) { p.GrazingMethod = 0; }, "Select pad/shelter feeding regime"},
      {"old percentage", [](TWinterPadV6& p) { p.Prop = 50; },
       "The percentage of animals on wintering pad or animal shelter is obsolete"},
      {"old start month", [](TWinterPadV6& p) { p.Monthoff = 5; },
       "Month animals start on the pad is obsolete"},
      {"old return month", [](TWinterPadV6& p) { p.Monthreturn = 8; },
       "Month animals leave the pad and return to pasture is obsolete"},
      {"old grazing hours", [](TWinterPadV6& p) { p.grazetime = 0.5; },
       "Number of hours animals graze for is obsolete"},
      {"empty grid",
       [](TWinterPadV6& p) {
         p.sPadmonProp = "";
         p.sPadmonTime = "";
       },
       "Enter proportion of animals and time on wintering pad"},
      {"grid over 100 %", [](TWinterPadV6& p) { p.sPadmonProp = "0,0,0,0,0,120,100,0,0,0,0,0"; },
       "Percent of animals for a given month should be between 0 and 100 in month June"},
      {"pad and grazing half an hour",
       [](TWinterPadV6& p) {
         // Under regime 2 the June entry of 0.5 is reported as pasture hours and fails the one
         // hour minimum. The next row keeps regime 1 with the same hours and passes.
         p.GrazingMethod = 2;
         p.sPadmonTime = "0,0,0,0,0,0.5,10,0,0,0,0,0";
       },
       "Hours/day grazing pasture must be at least 1 hour when grazing occurrs (it is currently 0.5 hours) "
       "for month "
       "June"},
      {"pad only tests no hours", [](TWinterPadV6& p) { p.sPadmonTime = "0,0,0,0,0,0.5,10,0,0,0,0,0"; }, ""},
      {"pad type 3", [](TWinterPadV6& p) { p.PadConstruction = 3; }, "Select a valid value for pad type"},
      {"no pad type", [](TWinterPadV6& p) { p.PadConstruction = 0; }, "Select pad type"},
  };
  RunCases(BeddingPad, cases);
}

TEST_F(WinterPad, LinedOrBunkerPad) {
  const PadCase cases[] = {
      {"flushed lined pad", [](TWinterPadV6&) {}, ""},
      {"lining 4", [](TWinterPadV6& p) { p.ASBunkerLining = 4; },
       "Select a valid value for material that covers the pad surface, or is used to line the bunker under "
       "the pad"},
      {"no cleaning", [](TWinterPadV6& p) { p.ASUnlineCleaning = 0; },
       "Select method that surface is cleaned"},
      {"bunker without time",
       [](TWinterPadV6& p) {
         // Lining 2 is the bunker case: a missing cleaning method is no longer reported, but the
         // time before clearing out is.
         p.ASBunkerLining = 2;
         p.ASUnlineCleaning = 0;
       },
       "Enter time (months) between starting to use the pad or shelter, and the removal of surface or "
       "clearing out "
       "of bunkers"},
      {"stack when flushing", [](TWinterPadV6& p) { p.ASScrapedStack = true; },
       "Scraped material cannot be stored when flushing with water"},
      {"separated twice",
       [](TWinterPadV6& p) {
         // Cleaning 2 moves the pad away from the flushing rule of the row above, so the clash
         // between separation and stacking is what gets reported.
         p.ASUnlineCleaning = 2;
         p.ASSolidSeparation = true;
         p.ASScrapedStack = true;
       },
       "Solids cannot be separated when separation has occurred"},
      {"apron 16 hours", [](TWinterPadV6& p) { p.ASTimeApron = 16; },
       "Maximum time allowed on concrete feeding apron is 15 hours"},
      {"apron without manure method", [](TWinterPadV6& p) { p.ASTimeApron = 4; },
       "Select manure removal method "},
      {"apron stack without time", [](TWinterPadV6& p) { p.ASStackApron = true; },
       "Scraped matrial stored in stack selected time on concrete feeding apron is zero"},
      {"bunker solids unmanaged",
       [](TWinterPadV6& p) {
         // The 6 months answer the bunker time question, which lets the check reach the missing
         // solids method.
         p.ASBunkerLining = 2;
         p.ASTimeBunker = 6;
       },
       "Select method for surface or bunker solids management"},
      {"separated solids unmanaged", [](TWinterPadV6& p) { p.ASSolidSeparation = true; },
       "Select method for separated solids management"},
      {"stored solids without time",
       [](TWinterPadV6& p) {
         // Separation with a disposal method chosen satisfies the row above; storage 2 then needs
         // a storage time, which is still unset.
         p.ASSolidSeparation = true;
         p.ASsoliddisposal = 1;
         p.ASsolidstorage = 2;
       },
       "Select time (months) that solids are stored before before applying or removal"},
      {"no treatment", [](TWinterPadV6& p) { p.ASLiquidTreatment = 0; },
       "Select liquid effluent treatment method"},
      {"effluent to the farm system needs no treatment",
       [](TWinterPadV6& p) {
         // ASAddedFDE excuses only a missing treatment. The last row sets it with treatment 7, and
         // the value is still refused as invalid.
         p.ASLiquidTreatment = 0;
         p.ASAddedFDE = true;
       },
       ""},
      {"pond solids", [](TWinterPadV6& p) { p.ASLiquidTreatment = 1; },
       "Select management method for pond solids"},
      {"treatment 7 even with the farm system",
       [](TWinterPadV6& p) {
         p.ASLiquidTreatment = 7;
         p.ASAddedFDE = true;
       },
       "Select a valid treatment method"},
  };
  RunCases(LinedPad, cases);
}

TEST_F(WinterPad, BeddingPad) {
  const PadCase cases[] = {
      {"bedding pad", [](TWinterPadV6&) {}, ""},
      {"no surface", [](TWinterPadV6& p) { p.surface = 0; },
       "Select material that covers the pad surface, or is used to line the bunker under the pad"},
      {"apron negative", [](TWinterPadV6& p) { p.Concrete = -1; },
       "Enter a valid time allowed on concrete feeding apron"},
      {"manure without apron", [](TWinterPadV6& p) { p.manure = 1; },
       "Manure removal system selected but % time on bedding is zero"},
      {"apron without manure", [](TWinterPadV6& p) { p.Concrete = 3; }, "Select manure removal system"},
      {"separated solids unmanaged",
       [](TWinterPadV6& p) {
         p.soliddisposal = 0;
         p.SolidSeparation = true;
       },
       "Select method for scraped surface and separated solid management under effluent management"},
      {"stacked solids unmanaged",
       [](TWinterPadV6& p) {
         // Stacking and separation both need a disposal method but have separate messages, so each
         // gets its own row.
         p.soliddisposal = 0;
         p.ScrapedStack = true;
       },
       "Select management method for scraped surface and stacked scraped material from concrete feeding "
       "apron under "
       "effluent management"},
      {"stored without time", [](TWinterPadV6& p) { p.solidstorage = 3; },
       "Select time (months) that solids are stored before disposal"},
      {"lined pad needs treatment", [](TWinterPadV6& p) { p.Lined = true; },
       "Select liquid effluent treatment method"},
      {"apron scraped to stack needs none",
       [](TWinterPadV6& p) {
         // Apron time and manure method must be given together, as the rows above show for each
         // alone. With manure 2 and a stack no liquid treatment is asked for, and the builder's
         // soliddisposal covers the stacked solids.
         p.Concrete = 3;
         p.manure = 2;
         p.ScrapedStack = true;
       },
       ""},
  };
  // BeddingPad is still the builder function here: the TEST_F macro joins the test's name into a
  // longer class name, so nothing hides it.
  RunCases(BeddingPad, cases);
}

TEST_F(WinterPad, DailyTimeAllowsAWholeDayAndReportsTheLastMonth) {
  BeddingPad(pad);
  // The apron hours are added to each month's entry. July gives 19 + 5 = 24, which passes, and
  // then 20 + 5 = 25, which fails.
  pad.Concrete = 5;
  pad.manure = 2;
  pad.ScrapedStack = true;
  pad.sPadmonTime = "0,0,0,0,0,10,19,0,0,0,0,0";
  EXPECT_EQ(Check(), "");
  pad.sPadmonTime = "0,0,0,0,0,10,20,0,0,0,0,0";
  EXPECT_EQ(Check(),
            "Maximum time grazing pasture and on the concrete feeding apron must not exceed 23 hours July");
  // July and September now both reach 25 hours. The message names September, so a later month
  // replaces an earlier one.
  pad.sPadmonProp = "0,0,0,0,0,100,100,0,100,0,0,0";
  pad.sPadmonTime = "0,0,0,0,0,10,20,0,20,0,0,0";
  EXPECT_EQ(
      Check(),
      "Maximum time grazing pasture and on the concrete feeding apron must not exceed 23 hours September");
}

TEST_F(WinterPad, LeftOversOnlyOnTheDairyGoatPad) {
  BeddingPad(pad);
  // The shares add up to 50 + 40 = 90, a fault that stays hidden until the animal type brings the
  // left-over rules in.
  leftOver.LeftOverRate = 10;
  leftOver.LeftOverFate = 3;
  leftOver.LeftOverPlace = 1;
  leftOver.LeftOverDairy = 50;
  leftOver.LeftOverSheep = 40;
  EXPECT_EQ(Check(), "");  // dairy pad: left-overs are not asked about
  pad.animaltype = 6;
  EXPECT_EQ(Check(), "Percentage of pasture eaten by animals must add up to be 100%");

  // A daily-time failure stands.
  pad.Concrete = 10;
  // The manure method and stack keep the apron itself valid, so June's 15 + 10 = 25 hours is the
  // pad's failure. The shares still total 90, yet their message must not replace it.
  pad.manure = 2;
  pad.ScrapedStack = true;
  pad.sPadmonTime = "0,0,0,0,0,15,10,0,0,0,0,0";
  EXPECT_EQ(Check(),
            "Maximum time grazing pasture and on the concrete feeding apron must not exceed 23 hours June");

  std::string msg = "stale";
  // For animal type 1 the same bad shares are accepted and the old message is cleared.
  EXPECT_TRUE(CheckPadLeftOvers(leftOver, 1, msg));
  EXPECT_EQ(msg, "");
  // Untouched left-overs pass even for type 6, so entering nothing at all is allowed.
  TleftOverV6 none(nullptr);
  EXPECT_TRUE(CheckPadLeftOvers(none, 6, msg));
}

TEST(WinterPadRules, LeftOverFate) {
  struct Case {
    const char* name;
    int rate, fate, dairy, sheep, place;
    const char* message;
  } cases[] = {
      {"fed to animals", 10, 3, 60, 40, 2, ""},
      {"composted", 10, 2, 0, 0, 0, ""},
      {"no rate", 0, 3, 60, 40, 2, "Enter percentage of fed supplements that are left over"},
      {"rate over", 101, 3, 60, 40, 2, "Enter a valid percentage of fed supplements that are left over"},
      {"no fate", 10, 0, 0, 0, 0, "Select fate of left overs"},
      {"fed without shares", 10, 3, 0, 0, 2, "Enter percentage of left over eaten by each animal type"},
      {"shares 90", 10, 3, 50, 40, 2, "Percentage of pasture eaten by animals must add up to be 100%"},
      {"fed without place", 10, 3, 60, 40, 0, "Enter place left-overs are fed"},
      {"effluent with shares replaces a missing rate", 0, 1, 60, 0, 0,
       "The fate is selected as going to effluent but percent fed to animals has also been entered - please "
       "clarify"},
      {"effluent with place", 10, 1, 0, 0, 1,
       "The fate is selected as going to effluent but place animals are fed has been selected - please "
       "clarify"},
      {"shares replace a missing rate", 0, 3, 50, 40, 2,
       "Percentage of pasture eaten by animals must add up to be 100%"},
  };
  for (const Case& c : cases) {
    // CheckLeftOverFate does not clear the message, so each row needs an empty one. Within a call
    // a later finding can replace an earlier one: rate 0 with shares 50 + 40 reports the shares.
    std::string msg;
    const bool ok = CheckLeftOverFate(c.rate, c.fate, c.dairy, 0, c.sheep, 0, 0, 0, c.place, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
  std::string msg = "earlier";
  // The composted input is valid, as its row above shows, but the result is false because text
  // from before the call is still in the message.
  EXPECT_FALSE(CheckLeftOverFate(10, 2, 0, 0, 0, 0, 0, 0, 0, msg));
  EXPECT_EQ(msg, "earlier");
}

}  // namespace
}  // namespace tarvo::farm
