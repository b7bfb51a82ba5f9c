#include "farm/system/feed_allocation.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kSheep = 3, kBeef = 4, kDeer = 5;

// Monthly ME of a dairy herd of about 280 cows, MJ, January..December (index 0 unused).
constexpr std::array<double, 13> kDairyME = {0,     1.5e6, 1.4e6, 1.4e6, 1.2e6, 0.9e6, 0.8e6,
                                             1.1e6, 1.5e6, 1.6e6, 1.7e6, 1.6e6, 1.55e6};

TModelWorkingArrays& w() { return ModelWorkingArrays; }

double RowSum(const TypeByMonth<double>& table, int t) {
  double s = 0.0;
  for (int m = 1; m <= 12; ++m) s += table(t, m);
  return s;
}

class FeedAllocation : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    w().ModelBlockCount = 2;
  }
  void TearDown() override { ClearModelResults(); }

  // A present type with the monthly ME profile times the factor.
  void Present(int t, double factor) {
    w().AnimalTypePresent(t) = true;
    w().AnimalAnnualME(t) = 0.0;
    for (int m = 1; m <= 12; ++m) {
      w().AnimalMonthlyME(t, m) = kDairyME[m] * factor;
      w().AnimalAnnualME(t) += w().AnimalMonthlyME(t, m);
    }
  }
  void FlatME(int t, double perMonth) {
    w().AnimalTypePresent(t) = true;
    for (int m = 1; m <= 12; ++m) w().AnimalMonthlyME(t, m) = perMonth;
    w().AnimalAnnualME(t) = 12 * perMonth;
  }
  void FedOnBlock(int t, int from, int to) {
    for (int m = from; m <= to; ++m) w().BlockRemovedSuppFeeding(1, t, m) = true;
  }
  void Allocate(bool remaining = false) { AllocateMonthlyFeed(w().AnimalAnnualME, remaining, *farm_); }

  std::unique_ptr<TFarmDataV6> farm_;
};

// A mixed farm: every present type's shares of every place it is fed in add up to 1.
TEST_F(FeedAllocation, EveryPresentTypesMonthSharesSumToOne) {
  Present(kDairy, 1.0);
  for (int m = 1; m <= 12; ++m)
    if (m != 6 && m != 7) w().MonthlyInShedPercent(kDairy, m) = 100;
  w().ImportedShedME(kDairy) = 3e5;
  for (int m = 9; m <= 11; ++m) w().MonthlyFeedPadPercent(kDairy, m) = 50;
  w().StoredFeedPadME(kDairy) = 1e5;
  w().MonthlyPadPercent(kDairy, 6) = w().MonthlyPadPercent(kDairy, 7) = 100;
  w().MonthlyPadPercent(kDairy, 5) = 50, w().MonthlyPadHours(kDairy, 5) = 12;
  w().RemovedPadME(kDairy) = 2e5;
  w().ImportedPaddockME(kDairy) = 1e6;
  w().StoredPaddockME(kDairy) = 1e5;
  w().RemovedPaddockME(kDairy) = 2e5;
  FedOnBlock(kDairy, 3, 8);
  w().CropInSituME(kDairy, 7) = 1e5;

  Present(kSheep, 0.3);
  w().ImportedPaddockME(kSheep) = 2e5;
  w().RemovedPaddockME(kSheep) = 1e5;
  FedOnBlock(kSheep, 1, 12);
  w().MonthlyGrazeOffPercent(kSheep, 6) = 30;

  Present(kBeef, 0.2);  // no supplement at all

  // Deer without any ME requirement: shares from the entered percentages.
  w().AnimalTypePresent(kDeer) = true;
  w().MonthlyPadPercent(kDeer, 6) = 50, w().MonthlyPadPercent(kDeer, 7) = 100;
  w().ImportedPadME(kDeer) = 1e4;
  w().RemovedPaddockME(kDeer) = 1e4;
  FedOnBlock(kDeer, 1, 12);

  Allocate();

  struct Row {
    const char* name;
    const TypeByMonth<double>& table;
    std::array<bool, 9> fed;  // by type
  };
  const Row rows[] = {
      {"shed", w().ShedMonthShare, {false, true}},
      {"feed pad", w().FeedPadMonthShare, {false, true}},
      {"wintering pad", w().PadMonthShare, {false, true, false, false, false, true}},
      {"imported paddock", w().PaddockMonthShare, {false, true, false, true}},
      {"removed paddock", w().RemovedPaddockMonthShare, {false, true, false, true, false, true}},
      {"ME", w().MEMonthShare, {false, true, false, true, true, true}},
  };
  for (const Row& r : rows)
    for (int t = 1; t <= kAnimalTypes; ++t) {
      SCOPED_TRACE(std::string(r.name) + " type " + std::to_string(t));
      for (int m = 1; m <= 12; ++m) {
        EXPECT_TRUE(std::isfinite(r.table(t, m)));
        EXPECT_GE(r.table(t, m), 0.0);
      }
      EXPECT_NEAR(RowSum(r.table, t), r.fed[t] ? 1.0 : 0.0, 1e-12);
    }
  for (int t : {kDairy, kSheep, kBeef, kDeer}) EXPECT_TRUE(AnimalFeedReportTables.ReportAnimalTypePresent(t));

  // Removed supplement reaches only the months it is fed in.
  for (int m : {1, 2, 9, 10, 11, 12}) EXPECT_EQ(w().RemovedPaddockMonthShare(kDairy, m), 0.0);
  // Without an ME requirement: pad shares follow the percentages, ME shares are even, and removed
  // supplement goes mostly to the winter months.
  EXPECT_NEAR(w().PadMonthShare(kDeer, 6), 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(w().PadMonthShare(kDeer, 7), 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(w().MEMonthShare(kDeer, 3), 1.0 / 12.0, 1e-12);
  EXPECT_NEAR(w().RemovedPaddockMonthShare(kDeer, 6), 0.2, 1e-12);
  EXPECT_NEAR(w().RemovedPaddockMonthShare(kDeer, 1), 2.0 / 45.0, 1e-12);
  // ME shares follow the requirement.
  EXPECT_NEAR(w().MEMonthShare(kDairy, 10), kDairyME[10] / w().AnimalAnnualME(kDairy), 1e-12);
}

TEST_F(FeedAllocation, AbsentTypesGetNoSharesAndKeepNoEarlierOnes) {
  Present(kBeef, 0.2);
  w().ImportedPaddockME(kBeef) = 1e5;
  Allocate();
  EXPECT_NEAR(RowSum(w().PaddockMonthShare, kBeef), 1.0, 1e-12);
  w().AnimalTypePresent(kBeef) = false;
  Allocate();
  EXPECT_EQ(RowSum(w().PaddockMonthShare, kBeef), 0.0);
  EXPECT_EQ(RowSum(w().MEMonthShare, kBeef), 0.0);
  EXPECT_FALSE(AnimalFeedReportTables.ReportAnimalTypePresent(kBeef));
}

// Dairy paddock supplement stays out of April to June unless the other months cannot take it.
TEST_F(FeedAllocation, DairyPaddockSupplementSkipsAprilToJuneUnlessTheRestCannotTakeIt) {
  Present(kDairy, 1.0);
  double others = 0.0;
  for (int m = 1; m <= 12; ++m)
    if (m < 4 || m > 6) others += kDairyME[m];
  struct Case {
    const char* name;
    double imported;
    bool winterFed;
  } cases[] = {{"fits in the other months", 0.5 * others, false},
               {"more than the other months need", 1.5 * others, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w().ImportedPaddockME(kDairy) = c.imported;
    Allocate();
    for (int m = 4; m <= 6; ++m) EXPECT_EQ(w().PaddockMonthShare(kDairy, m) > 0.0, c.winterFed);
    const double base = c.winterFed ? w().AnimalAnnualME(kDairy) : others;
    EXPECT_NEAR(w().PaddockMonthShare(kDairy, 10), kDairyME[10] / base, 1e-12);
  }
}

// Full-time pad months are fed first; part-time months share what is left by their demand.
TEST_F(FeedAllocation, FullTimePadMonthsAreFedFirst) {
  FlatME(kBeef, 1e5);
  w().MonthlyPadPercent(kBeef, 6) = 100;  // full time
  w().MonthlyPadPercent(kBeef, 7) = 100, w().MonthlyPadHours(kBeef, 7) = 12;
  w().MonthlyPadPercent(kBeef, 8) = 50, w().MonthlyPadHours(kBeef, 8) = 8;
  struct Case {
    double padME;
    double june, july, august;
  } cases[] = {{8e4, 1.0, 0.0, 0.0}, {1.6e5, 0.625, 0.25, 0.125}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.padME);
    w().StoredPadME(kBeef) = c.padME;
    Allocate();
    EXPECT_NEAR(w().PadMonthShare(kBeef, 6), c.june, 1e-12);
    EXPECT_NEAR(w().PadMonthShare(kBeef, 7), c.july, 1e-12);
    EXPECT_NEAR(w().PadMonthShare(kBeef, 8), c.august, 1e-12);
  }
}

// Feed-pad feed is set against the paddock months only when there is wintering-pad feed too.
TEST_F(FeedAllocation, FeedPadFeedCountsForPaddocksOnlyWithPadFeed) {
  FlatME(kBeef, 1e5);
  for (int m = 1; m <= 3; ++m) w().MonthlyFeedPadPercent(kBeef, m) = 100;
  w().StoredFeedPadME(kBeef) = 1.5e5;  // 50,000 MJ in each of January to March
  w().ImportedPaddockME(kBeef) = 1e5;
  w().MonthlyPadPercent(kBeef, 12) = 10;
  Allocate();
  EXPECT_NEAR(w().PaddockMonthShare(kBeef, 1), 1.0 / 12.0, 1e-12);

  w().ImportedPadME(kBeef) = 1e4;  // pad feed in December only
  Allocate();
  // Weights: 50,000 in January..March, 100,000 in April..November, 90,000 in December.
  const double sum = 3 * 5e4 + 8 * 1e5 + (1e5 - 1e4);
  EXPECT_NEAR(w().PaddockMonthShare(kBeef, 1), 5e4 / sum, 1e-12);
  EXPECT_NEAR(w().PaddockMonthShare(kBeef, 12), 9e4 / sum, 1e-12);
}

// Where removed supplement lands: by the rules for no requirement, a year wholly off the paddocks,
// the remaining demand of the pasture iteration and the winter-first placement.
TEST_F(FeedAllocation, RemovedSupplementPlacement) {
  struct Case {
    const char* name;
    void (*setup)();
    bool remaining;
    std::array<double, 13> expected;
  };
  const Case cases[] = {
      {"a year wholly off the paddocks takes it by ME",
       [] {
         w().MonthlyGrazeOffPercent(kBeef, 1) = 60;
         w().MonthlyGrazeOffPercent(kBeef, 2) = 40;
       },
       false,
       {0, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12,
        1.0 / 12, 1.0 / 12}},
      {"winter first, up to 0.4 a month", [] {}, false, {0, 0, 0, 0, 0, 0.4, 0.4, 0.2, 0, 0, 0, 0, 0}},
      {"the pasture iteration takes the remaining demand",
       [] {
         for (int m = 1; m <= 6; ++m) w().MonthlyInShedPercent(kBeef, m) = 100;
         w().ImportedShedME(kBeef) = 3e5;  // half of each of January..June
       },
       true,
       {0, 0.5 / 9, 0.5 / 9, 0.5 / 9, 0.5 / 9, 0.5 / 9, 0.5 / 9, 1.0 / 9, 1.0 / 9, 1.0 / 9, 1.0 / 9, 1.0 / 9,
        1.0 / 9}},
      {"feed off pasture above the requirement spreads it by ME",
       [] {
         for (int m = 1; m <= 12; ++m) w().MonthlyInShedPercent(kBeef, m) = 100;
         w().ImportedShedME(kBeef) = 2e6;
       },
       false,
       {0, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12, 1.0 / 12,
        1.0 / 12, 1.0 / 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearModelResults();
    w().ModelBlockCount = 1;
    FlatME(kBeef, 1e5);
    FedOnBlock(kBeef, 1, 12);
    w().RemovedPaddockME(kBeef) = 1e4;
    c.setup();
    Allocate(c.remaining);
    for (int m = 1; m <= 12; ++m)
      EXPECT_NEAR(w().RemovedPaddockMonthShare(kBeef, m), c.expected[m], 1e-12) << m;
  }
}

// Awkward farms never give a share that is not a number, and removed supplement that some month
// takes is never lost: its shares still add up to 1.
TEST_F(FeedAllocation, AwkwardFarmsGiveFiniteSharesWithoutFloatingPointFaults) {
  struct Case {
    const char* name;
    void (*setup)();
  };
  const Case cases[] = {
      {"other feed meets every month's demand exactly",
       [] {
         for (int m = 1; m <= 12; ++m) w().MonthlyInShedPercent(kBeef, m) = 100;
         w().ImportedShedME(kBeef) = w().AnimalAnnualME(kBeef);
       }},
      {"pad all day in the winter months",
       [] {
         for (int m = 5; m <= 7; ++m)
           w().MonthlyPadPercent(kBeef, m) = 50, w().MonthlyPadHours(kBeef, m) = 24;
       }},
      {"no requirement in the winter months",
       [] {
         for (int m = 4; m <= 8; ++m) w().AnimalMonthlyME(kBeef, m) = 0.0;
         w().AnimalAnnualME(kBeef) = 7 * 1e5;
       }},
      {"removed supplement far above the demand", [] { w().RemovedPaddockME(kBeef) = 1e9; }},
      {"demand left only in months the supplement is not fed",
       [] {
         w().BlockRemovedSuppFeeding.Fill(false);
         w().BlockRemovedSuppFeeding(1, kBeef, 6) = true;
         w().MonthlyInShedPercent(kBeef, 6) = 100;
         w().ImportedShedME(kBeef) = 2e5;  // June's requirement twice over
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearModelResults();
    w().ModelBlockCount = 1;
    FlatME(kBeef, 1e5);
    FedOnBlock(kBeef, 1, 12);
    w().RemovedPaddockME(kBeef) = 1e4;
    w().ImportedPaddockME(kBeef) = 1e4;
    c.setup();
    std::feclearexcept(FE_ALL_EXCEPT);
    Allocate();
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
    for (const TypeByMonth<double>* table :
         {&w().ShedMonthShare, &w().FeedPadMonthShare, &w().PadMonthShare, &w().PaddockMonthShare,
          &w().RemovedPaddockMonthShare, &w().MEMonthShare})
      for (int m = 1; m <= 12; ++m) EXPECT_TRUE(std::isfinite((*table)(kBeef, m)));
    EXPECT_NEAR(RowSum(w().RemovedPaddockMonthShare, kBeef), 1.0, 1e-12);
  }
}

// The year's leftovers end in the months on pasture, all of them: 1 + off / sum of the year would
// keep only 1 - (off / sum)^2 of them.
TEST_F(FeedAllocation, PaddockLeftoversMoveToTheMonthsOnPastureWithNothingLost) {
  for (int m = 1; m <= 12; ++m) {
    w().LeftoverPaddockME(kSheep, m) = 10.0;
    w().LeftoverPaddockDM(kSheep, m) = 1.0;
    w().LeftoverPaddockNutrients(kSheep, 1, m) = 0.03;
    w().AnimalGrazingOnBlocks(kSheep, m) = m <= 4;
  }
  w().LeftoverPaddockME(kBeef, 3) = 5.0;  // never on pasture: nowhere to move them
  ShiftFeedToPresentMonths();
  for (int m = 1; m <= 12; ++m) {
    EXPECT_DOUBLE_EQ(w().LeftoverPaddockME(kSheep, m), m <= 4 ? 30.0 : 0.0);
    EXPECT_DOUBLE_EQ(w().LeftoverPaddockDM(kSheep, m), m <= 4 ? 3.0 : 0.0);
    EXPECT_DOUBLE_EQ(w().LeftoverPaddockNutrients(kSheep, 1, m), m <= 4 ? 0.09 : 0.0);
  }
  EXPECT_EQ(w().LeftoverPaddockME(kBeef, 3), 5.0);
}

}  // namespace
}  // namespace tarvo::farm
