#include "farm/system/feed_supply.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/feed_pass_tables.h"
#include "farm/data/model_state.h"
#include "farm/system/feed_allocation.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3, kPigs = 7;
constexpr int kJune = 6, kJuly = 7;
constexpr double kPastureME = 11.5;     // MJ/kg DM of the pasture grazed
constexpr double kSupplementME = 10.5;  // MJ/kg DM of the imported supplement
constexpr double kFarmArea = 100.0;     // ha
constexpr double kKgPerTonne = 1000.0;

// Monthly ME of a dairy herd of about 280 cows, MJ, January..December (index 0 unused).
constexpr std::array<double, 13> kDairyME = {0,     1.5e6, 1.4e6, 1.4e6, 1.2e6, 0.9e6, 0.8e6,
                                             1.1e6, 1.5e6, 1.6e6, 1.7e6, 1.6e6, 1.55e6};

TModelWorkingArrays& w() { return ModelWorkingArrays; }

class FeedSupply : public ::testing::Test {
 public:
  void SetUp() override {
    ClearModelResults();
    FeedPassResults = {};
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    w().ModelBlockCount = 1;
  }
  void TearDown() override {
    ClearModelResults();
    FeedPassResults = {};
  }

  // A type whose whole requirement falls in June, grazing there on pasture of 11.5 MJ/kg DM.
  void JuneOnly(int t, double me, bool onPasture) {
    w().AnimalTypePresent(t) = true;
    w().AnimalMonthlyME(t, kJune) = me;
    w().AnimalAnnualME(t) = me;
    w().AnimalGrazingOnBlocks(t, kJune) = onPasture;
    w().AnimalMonthlyPastureME(t, kJune) = onPasture ? kPastureME : 0.0;
  }
  void ShedFeed(int t, int m, double me) {
    w().MonthlyInShedPercent(t, m) = 100;
    w().ImportedShedME(t) += me;
  }
  void WinterPad(int t, int m, double percent, double grazeOff, double me) {
    w().AnimalUsesWinterPad(t) = true;
    w().WinterPadGrazingMethod(t) = 1;
    w().MonthlyPadPercent(t, m) = percent;
    w().MonthlyGrazeOffPercent(t, m) = grazeOff;
    w().StoredPadME(t) = me;
  }
  // The representative dairy farm: 100 ha, the herd grazing all year, shed feed in lactation, a
  // crop grazed in July and the given imported paddock supplement.
  void DairyFarm(double tonnesPerHa) {
    w().AnimalTypePresent(kDairy) = true;
    for (int m = 1; m <= 12; ++m) {
      w().AnimalMonthlyME(kDairy, m) = kDairyME[m];
      w().AnimalAnnualME(kDairy) += kDairyME[m];
      w().AnimalGrazingOnBlocks(kDairy, m) = true;
      w().AnimalMonthlyPastureME(kDairy, m) = kPastureME;
      if (m < 5 || m > 7) w().MonthlyInShedPercent(kDairy, m) = 100;
    }
    w().ImportedShedME(kDairy) = 2e5;
    w().CropInSituME(kDairy, kJuly) = 5e4;
    w().ImportedPaddockME(kDairy) = tonnesPerHa * kFarmArea * kKgPerTonne * kSupplementME;
    FeedPassResults.ImportedForageFactor = 0.6;
  }
  bool Run(std::string& message) {
    AllocateMonthlyFeed(w().AnimalAnnualME, false, *farm_);
    return CheckFeedSupply(w().AnimalAnnualME, message);
  }
  std::string RunMessage() {
    std::string message;
    const bool ok = Run(message);
    EXPECT_EQ(ok, message.empty());
    return message;
  }

  std::unique_ptr<TFarmDataV6> farm_;
};

// Feed off pasture of the month, from the month shares as the allocation left them.
double OffPasture(int t, int m) {
  const auto& x = w();
  return (x.ImportedShedME(t) + x.RemovedShedME(t) + x.StoredShedME(t)) * x.ShedMonthShare(t, m) +
         (x.ImportedFeedPadME(t) + x.RemovedFeedPadME(t) + x.StoredFeedPadME(t)) * x.FeedPadMonthShare(t, m) +
         (x.ImportedPadME(t) + x.RemovedPadME(t) + x.StoredPadME(t)) * x.PadMonthShare(t, m) +
         x.ImportedPaddockME(t) * x.PaddockMonthShare(t, m) + x.StoredPaddockME(t) * x.MEMonthShare(t, m) +
         x.RemovedPaddockME(t) * x.RemovedPaddockMonthShare(t, m) + x.CropShedME(t, m) +
         x.CropFeedPadME(t, m) + x.CropPadME(t, m) + x.CropPaddockME(t, m) + x.CropInSituME(t, m) +
         x.ImportedPaddockMonthME(t, m) + x.StoredPaddockMonthME(t, m) + x.RemovedPaddockMonthME(t, m) +
         x.LeftoverPadME(t, m) + x.LeftoverPaddockME(t, m);
}

// Pasture demand times pasture ME plus the feed off pasture gives the month's ME, and pasture
// demand falls as the imported supplement rises.
TEST_F(FeedSupply, PastureMeetsWhatFeedOffPastureLeavesAndFallsAsSupplementRises) {
  double lastAnnual = 0.0;
  std::array<double, 13> lastMonthly{};
  const double levels[] = {0.0, 0.5, 1.0, 2.0};  // t DM/ha of imported supplement
  for (double level : levels) {
    SCOPED_TRACE(level);
    ClearModelResults();
    DairyFarm(level);
    std::string message;
    EXPECT_TRUE(Run(message));
    EXPECT_EQ(message, "");
    const auto& report = AnimalFeedReportTables;
    double annual = 0.0;
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(m);
      const double me = kDairyME[m], demand = w().MonthlyPastureDemand(kDairy, m);
      EXPECT_NEAR(demand * kPastureME + OffPasture(kDairy, m), me, 1e-6);
      EXPECT_NEAR(w().AnimalPastureMEIntake(kDairy, m), demand * kPastureME, 1e-6);
      double sources = 0.0;
      for (int k = 1; k <= 5; ++k) sources += report.FeedSources[k](kDairy, m);
      EXPECT_NEAR(sources, me, 1e-6);
      EXPECT_NEAR(
          report.FeedSources[1](kDairy, m) + report.FeedSeriesA(kDairy, m) + report.FeedSeriesB(kDairy, m),
          me, 1e-6);
      // Imported feed split by the forage share of the feed pass.
      const double imported = w().ImportedShedME(kDairy) * w().ShedMonthShare(kDairy, m) +
                              w().ImportedPaddockME(kDairy) * w().PaddockMonthShare(kDairy, m);
      EXPECT_NEAR(report.FeedSources[2](kDairy, m), 0.6 * imported, 1e-6);
      EXPECT_NEAR(report.FeedSources[2](kDairy, m) + report.FeedSources[3](kDairy, m), imported, 1e-6);
      EXPECT_NEAR(RunResultTables.AnimalFeedBalanceTable(kDairy, m, 7),
                  w().AnimalPaddockFeedBreakdown(kDairy, m, 1), 1e-9);
      EXPECT_NEAR(RunResultTables.AnimalFeedBalanceTable(kDairy, m, 10), report.FeedSeriesA(kDairy, m), 1e-9);
      if (level > 0.0) {
        EXPECT_LE(demand, lastMonthly[m] + 1e-9);
      }
      lastMonthly[m] = demand;
      annual += demand;
    }
    EXPECT_NEAR(w().AnnualPastureDemand(kDairy), annual, 1e-6);
    if (level > 0.0) {
      // Every kg DM of supplement eaten replaces 10.5 / 11.5 kg DM of pasture.
      EXPECT_LT(w().AnnualPastureDemand(kDairy), lastAnnual);
      EXPECT_NEAR(w().AnnualPastureDemand(kDairy),
                  (w().AnimalAnnualME(kDairy) - 2e5 - 5e4 - w().ImportedPaddockME(kDairy)) / kPastureME,
                  1e-3);
    }
    lastAnnual = w().AnnualPastureDemand(kDairy);
  }
}

// Every message of the balance, each on the smallest farm that raises it.
TEST_F(FeedSupply, OverAndUnderFedFarmsGetTheirMessages) {
  const std::string paddockExcess =
      "Supplements and crops fed on pads and in the paddock are more than estimated animal intakes for sheep "
      "in "
      "June (Source of supplementary feed: Supplements:  brought in 100%,  from storage 0%,  farm grown 0%) "
      "Check "
      "the amount of supplements brought in and fed on pasture, timing of that feeding (Advanced pasture "
      "supplement feeding, imported options),  or time that animals are removed from pasture (wintering "
      "pad/animal shelter or grazing off), and supplement utilisation. Also check the amount of supplements "
      "from "
      "storage and timing of that feeding (Advanced pasture supplement feeding, internal options),  or time "
      "that "
      "animals are removed from pasture (wintering pad/animal shelter or grazing off), and supplement "
      "utilisation. Consider reducing supplement inputs if this message persists.  Note that animal "
      "requirements "
      "are met first from supplements fed on pads - if these are changed then supplements fed on pasture may "
      "also need to be modified. ";
  struct Case {
    const char* name;
    void (*setup)(FeedSupply&);
    std::string expected;
  };
  const Case cases[] = {
      {"over-fed off pasture",
       [](FeedSupply& f) {
         f.JuneOnly(kDairy, 1e5, false);
         f.ShedFeed(kDairy, kJune, 1.5e5);
       },
       "Total feed for dairy in June is over-estimated as it is 150% of animal ME requirements"},
      {"under-fed off pasture",
       [](FeedSupply& f) {
         f.JuneOnly(kDairy, 1e5, false);
         f.ShedFeed(kDairy, kJune, 0.5e5);
       },
       "Total feed for dairy in June is under-estimated as it is only 50% of animal ME requirements"},
      {"over-fed in the shed while grazing",
       [](FeedSupply& f) {
         f.JuneOnly(kDairy, 1e5, true);
         f.ShedFeed(kDairy, kJune, 1.5e5);
       },
       "For dairy in June, ME supplied in feed fed in the shed, on pads and as crops exceeded animal ME "
       "requirements by 150%.  The feed was predominately fed in the milking shed from imported supplements. "
       " "
       "Check supplement rates and supplement utilisation"},
      {"over-fed on the paddocks",
       [](FeedSupply& f) {
         f.JuneOnly(kSheep, 1e5, true);
         w().ImportedPaddockME(kSheep) = 1.5e5;
       },
       paddockExcess},
      {"under-fed on a pad-only regime",
       [](FeedSupply& f) {
         f.JuneOnly(kDairy, 1e5, true);
         f.WinterPad(kDairy, kJune, 50, 50, 0.3e5);
       },
       "Insufficient feed supplied to dairy on wintering pad/animal shelter when the 'Pad/shelter only' "
       "feeding "
       "regime is selected.  Only 30% were supplied.  Supplements need to be diverted to the wintering "
       "pad/animal "
       "shelter."},
      {"all on the pad without pad feed",
       [](FeedSupply& f) {
         f.JuneOnly(kDairy, 1e5, false);
         f.WinterPad(kDairy, kJune, 100, 0, 0.0);
       },
       "For dairy in June, no feed was assigned to wintering pad/animal shelter."},
      {"grazing but on no block",
       [](FeedSupply& f) {
         f.JuneOnly(kDairy, 1e5, true);
         w().AnimalMonthlyPastureME(kDairy, kJune) = 0.0;
       },
       "Animals are defined as been on blocks but they are not allocated to any block for dairy for the "
       "month of "
       "June.  Check monthly grazing option for each block"},
      {"fed a little over on the paddocks",
       [](FeedSupply& f) {
         f.JuneOnly(kSheep, 1e5, true);
         w().ImportedPaddockME(kSheep) = 1.15e5;
       },
       ""},
      {"fed a little over off pasture",
       [](FeedSupply& f) {
         f.JuneOnly(kDairy, 1e5, true);
         f.ShedFeed(kDairy, kJune, 1.15e5);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearModelResults();
    c.setup(*this);
    EXPECT_EQ(RunMessage(), c.expected);
  }
}

// The share of a pad-fed type on the pad or grazed off says nothing of the feed it gets: a month off
// pasture is refused only when the feed itself is out of bounds.
TEST_F(FeedSupply, OffPastureMonthIsJudgedOnTheFeedNotOnThePlacementPercentages) {
  struct Case {
    double padPercent, grazeOff, fed;  // fed: share of the requirement on the pad
    std::string expected;
  } cases[] = {
      {60, 0, 1.0, ""},  // placement sums to 60 %: "Too much feed ... 167% was supplied." when read literally
      {100, 50, 1.0, ""},  // 150 %: "Insufficient feed ... Only 67% was supplied." when read literally
      {100, 50, 0.5,
       "Insufficient feed has been supplied to dairy when not on pasture for the month of June. Only 50% was "
       "supplied."},
      {60, 0, 1.5,
       "Too much feed has been supplied to dairy when not on pasture for the month of June. 150% was "
       "supplied."},
      {100, 0, 0.5,
       "Total feed for dairy in June is under-estimated as it is only 50% of animal ME requirements"},
      {100, 0, 1.25,
       "Total feed for dairy in June is over-estimated as it is 125% of animal ME requirements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.padPercent) + " / " + std::to_string(c.grazeOff) + " / " +
                 std::to_string(c.fed));
    ClearModelResults();
    JuneOnly(kDairy, 1e5, false);
    WinterPad(kDairy, kJune, c.padPercent, c.grazeOff, c.fed * 1e5);
    EXPECT_EQ(RunMessage(), c.expected);
    EXPECT_EQ(w().MonthlyPastureDemand(kDairy, kJune), 0.0);
  }
}

// With the shed alone meeting a pad-only month's need the pad has nothing to supply: no shortage,
// and no 0 / 0 on the way.
TEST_F(FeedSupply, PadOnlyMonthMetElsewhereIsNoShortage) {
  JuneOnly(kDairy, 1e5, true);
  WinterPad(kDairy, kJune, 50, 50, 0.0);
  ShedFeed(kDairy, kJune, 1e5);
  std::feclearexcept(FE_ALL_EXCEPT);
  std::string message;
  EXPECT_TRUE(Run(message));
  EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
  EXPECT_EQ(message, "");
  EXPECT_EQ(w().MonthlyPastureDemand(kDairy, kJune), 0.0);
}

TEST_F(FeedSupply, AMessageOnEntryStopsTheBuildersButTheTablesAreStillFilled) {
  JuneOnly(kDairy, 1e5, false);
  ShedFeed(kDairy, kJune, 0.5e5);  // would be under-fed
  std::string message = "earlier";
  EXPECT_FALSE(Run(message));
  EXPECT_EQ(message, "earlier");
  EXPECT_DOUBLE_EQ(
      w().AnimalImportedFeedMEReport(kDairy, kJune) + w().AnimalOtherImportedMEReport(kDairy, kJune), 0.5e5);
}

// A small paddock surplus raises no message but ends the search: a later month's fault goes unsaid.
TEST_F(FeedSupply, ASmallPaddockSurplusEndsTheSearchSilently) {
  JuneOnly(kSheep, 1e5, true);
  w().AnimalMonthlyME(kSheep, kJuly) = 1e5;
  w().AnimalAnnualME(kSheep) = 2e5;
  w().AnimalGrazingOnBlocks(kSheep, kJuly) = true;  // grazing, but on no block
  w().ImportedPaddockMonthME(kSheep, kJune) = 1.1e5;
  EXPECT_EQ(RunMessage(), "");
  EXPECT_EQ(w().AnimalPastureMEIntake(kSheep, kJune), 0.0);
  EXPECT_EQ(w().AnimalPastureMEIntake(kSheep, kJuly), 1e5);
  EXPECT_EQ(w().MonthlyPastureDemand(kSheep, kJuly), 0.0);
}

TEST_F(FeedSupply, OutdoorPigsAreNeverBalancedHere) {
  JuneOnly(kPigs, 1e5, true);
  JuneOnly(kDairy, 1e5, true);
  w().MonthlyPastureDemand(kPigs, kJune) = 7.0;  // left by an earlier call
  EXPECT_EQ(RunMessage(), "");
  EXPECT_EQ(w().MonthlyPastureDemand(kPigs, kJune), 0.0);
  EXPECT_EQ(w().AnimalPastureMEIntake(kPigs, kJune), 0.0);
  EXPECT_EQ(AnimalFeedReportTables.FeedSources[1](kPigs, kJune), 0.0);
  EXPECT_NEAR(w().MonthlyPastureDemand(kDairy, kJune), 1e5 / kPastureME, 1e-9);
}

// Every check starts from clear tables: after the resets of a run its tables hold nothing of an
// earlier check (which the first check after them then need not clear), and a check after a check,
// after a reset that was not a run's or after fresh tables clears them itself. The cells are the dairy
// herd's, which a June sheep flock's check never writes, and balance column 1, which no check writes.
TEST_F(FeedSupply, EveryCheckStartsFromClearTables) {
  struct Cell {
    const char* table;
    double& (*at)();
  };
  const Cell cells[] = {
      {"MonthlyPastureDemand", []() -> double& { return w().MonthlyPastureDemand(kDairy, 3); }},
      {"AnnualPastureDemand", []() -> double& { return w().AnnualPastureDemand(kDairy); }},
      {"AnimalPastureMEIntake", []() -> double& { return w().AnimalPastureMEIntake(kDairy, 3); }},
      {"AnimalMonthlyDMIntake", []() -> double& { return w().AnimalMonthlyDMIntake(kDairy, 3); }},
      {"AnimalCropME", []() -> double& { return w().AnimalCropME(kDairy, 3); }},
      {"AnimalShedFeedBreakdown", []() -> double& { return w().AnimalShedFeedBreakdown(kDairy, 3, 1); }},
      {"AnimalPaddockFeedBreakdown", []() -> double& { return w().AnimalPaddockFeedBreakdown(kDairy, 3, 4); }},
      {"FeedSources", []() -> double& { return AnimalFeedReportTables.FeedSources[5](kDairy, 3); }},
      {"FeedSeriesB", []() -> double& { return AnimalFeedReportTables.FeedSeriesB(kDairy, 3); }},
      {"AnimalFeedBalanceTable", []() -> double& { return RunResultTables.AnimalFeedBalanceTable(kDairy, 3, 1); }},
  };
  auto setAll = [&] {
    for (const Cell& c : cells) c.at() = 1.0;
  };
  auto expectClear = [&](const char* when) {
    for (const Cell& c : cells) EXPECT_EQ(c.at(), 0.0) << c.table << ", " << when;
  };
  auto sheepCheck = [&] {
    w().AnimalTypePresent(kDairy) = false;
    w().AnimalAnnualME(kDairy) = 0.0;
    for (int m = 1; m <= 12; ++m) w().AnimalMonthlyME(kDairy, m) = 0.0;
    JuneOnly(kSheep, 1e5, true);
    RunMessage();
  };

  // The dairy farm's own check writes its cells; the resets of a run, then a check of the flock.
  DairyFarm(0.5);
  RunMessage();
  ASSERT_GT(w().AnimalPastureMEIntake(kDairy, 3), 0.0);
  RunResultTables.AnimalFeedBalanceTable(kDairy, 3, 1) = 1.0;
  ClearScenarioResultsForRun(1, 1);
  ClearModelResultsForRun(1);
  sheepCheck();
  expectClear("a run's resets, then a check");

  setAll();
  sheepCheck();
  expectClear("a check after a check");

  ClearScenarioResults(1);
  ClearModelResults();
  setAll();
  sheepCheck();
  expectClear("a check after resets that were not a run's");

  // Tables copied fresh hold nothing, yet a check after them clears what is set since.
  ModelWorkingArrays = TModelWorkingArrays{};
  RunResultTables = TRunResultTables{};
  setAll();
  sheepCheck();
  expectClear("a check after fresh tables");
}

}  // namespace
}  // namespace tarvo::farm
