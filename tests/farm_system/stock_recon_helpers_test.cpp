#include "farm/system/stock_recon_helpers.h"
#include "tests/support/farm_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::farm {
namespace {

constexpr int kJul = 7, kAug = 8, kSep = 9, kDec = 12, kJan = 1, kJun = 6;

// A 30-row grid list with n in row 2.
std::string GridList(int n) {
  std::string s = "0," + std::to_string(n);
  for (int r = 3; r <= 30; ++r) s += ",0";
  return s;
}

// A 30-row grid list starting with three given rows.
std::string Grid3(std::string s) {
  for (int r = 4; r <= 30; ++r) s += ",0";
  return s;
}

class StockReconHelpers : public ::testing::Test {
 protected:
  StockReconHelpers() { Reset(); }
  ~StockReconHelpers() override { Reset(); }
  static void Reset() {
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 0;
    w.ModelBlockTypes.Fill(0);
    w.ModelBlockAreas.Fill(0.0);
    w.BlockTopographyClass.Fill(0);
    w.BlockAnimalTypePresent.Fill(false);
    w.AnimalTerrainFactor.Fill(0.0);
    for (auto* t :
         {&w.AnimalLiveweightBought, &w.AnimalStandingLiveweight, &w.AnimalBreedingStandingLiveweight,
          &w.AnimalLiveweightSoldStore, &w.AnimalLiveweightSoldWorks, &w.AnimalBoughtTransport,
          &w.AnimalLiveweightGrazedOff, &w.AnimalGrazeOffTransport})
      t->Fill(0.0);
    w.ReplacementTransportOut = w.ReplacementTransportIn = w.ReplacementLiveweightTotal = 0.0;
    w.DeerSoldHalfLiveweight = 0.0;
    w.SheepSalesBreedingAdult = w.SheepSalesBreedingYoung = w.SheepSalesOtherAdult = w.SheepSalesOtherYoung =
        0.0;
  }
  TModelWorkingArrays& w = ModelWorkingArrays;
};

TEST_F(StockReconHelpers, TerrainFactorIsAreaWeightedAndOneWithoutBlocks) {
  w.ModelBlockCount = 3;
  w.ModelBlockTypes(1) = 1;
  w.ModelBlockAreas(1) = 30.0;
  w.BlockTopographyClass(1) = 1;
  w.ModelBlockTypes(2) = 1;
  w.ModelBlockAreas(2) = 10.0;
  w.BlockTopographyClass(2) = 4;
  w.ModelBlockTypes(3) = 6;  // outdoor pigs count as flat
  w.ModelBlockAreas(3) = 5.0;
  w.BlockTopographyClass(3) = 3;
  w.BlockAnimalTypePresent(1, 1) = true;
  w.BlockAnimalTypePresent(2, 1) = true;
  w.BlockAnimalTypePresent(2, 3) = true;
  SetupAnimalHelper();
  EXPECT_DOUBLE_EQ(w.AnimalTerrainFactor(1), (30.0 + 40.0) / 40.0);
  EXPECT_DOUBLE_EQ(w.AnimalTerrainFactor(3), 4.0);
  EXPECT_DOUBLE_EQ(w.AnimalTerrainFactor(7), 1.0);
  EXPECT_DOUBLE_EQ(w.AnimalTerrainFactor(4), 1.0);  // carried by no block
  EXPECT_DOUBLE_EQ(w.AnimalTerrainFactor(8), 1.0);
}

TEST_F(StockReconHelpers, ExpectedDairyNumbersFollowTheCullingRate) {
  struct Case {
    double rate;
    int beforeSixth, fromSixth, fromNinth;
  };
  for (const Case c : {Case{6.0, 200, 188, 188}, Case{20.0, 200, 188, 160}, Case{3.0, 200, 194, 194}}) {
    MonthCounts e;
    const int last = CheckAnimalMonthHelper(1, kAug, 200.0, c.rate, 0, e);
    SCOPED_TRACE(c.rate);
    for (int i = 1; i <= 12; ++i) {
      const int m = (kAug - 1 + i - 1) % 12 + 1;
      const int want = i < 6 ? c.beforeSixth : i < 9 ? c.fromSixth : c.fromNinth;
      EXPECT_EQ(e(m), want) << "month " << i;
    }
    EXPECT_EQ(last, c.fromNinth);
  }
}

TEST_F(StockReconHelpers, ExpectedNumbersOfOtherTypes) {
  MonthCounts e;
  // Sheep: a quarter of the rate added from the month after the offset, taken away from the tenth month.
  EXPECT_EQ(CheckAnimalMonthHelper(3, kJul, 1000.0, 20.0, 2, e), 1000);
  EXPECT_EQ(e(kJul), 1000);
  EXPECT_EQ(e(kAug), 1000);
  EXPECT_EQ(e(kSep), 1050);
  EXPECT_EQ(e(3), 1050);                                             // ninth month
  EXPECT_EQ(e(4), 1000);                                             // tenth month
  EXPECT_EQ(CheckAnimalMonthHelper(4, kJan, 40.5, 50.0, 0, e), 40);  // halves to even
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(e(m), 40);
  for (const int type : {2, 7, 8, 0}) {
    EXPECT_EQ(CheckAnimalMonthHelper(type, kJul, 100.0, 10.0, 0, e), 0);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(e(m), 0);
  }
}

TEST_F(StockReconHelpers, MonthNumberIsStartPlusHalfTheNetChange) {
  TMonthStockReconcilV6 entry(nullptr);
  entry.StartNumber = 100;
  entry.GrazeOff = 10;
  int32_t carry = -1;
  EXPECT_EQ(ReconcilMonthNumber(entry, 1, carry), 95);
  EXPECT_EQ(carry, 90);
  // Later months start from the carried number; every movement counts with its sign.
  TMonthStockReconcilV6 next(nullptr);
  next.StartNumber = 500;  // ignored after the first month
  next.FromAnotherMob = 4;
  next.GrazeReturn = 10;
  next.broughtOn = 3;
  next.ToAnotherMob = 2;
  next.Deaths = 1;
  next.SoldStore = 5;
  next.SoldWorks = 6;
  EXPECT_EQ(ReconcilMonthNumber(next, 2, carry), 92);  // net 3, half rounds to even
  EXPECT_EQ(carry, 93);
}

TEST_F(StockReconHelpers, NumbersByAgeStartAtTheFirstMonthWithAnimals) {
  TStockReconV6 recon(nullptr);
  recon.stNumberSept_sheep = GridList(7);
  recon.stNumberOct_sheep = GridList(7);
  recon.stNumberNov_sheep = GridList(6);
  recon.stNumberDec_sheep = GridList(0);
  recon.stNumberJan_sheep = GridList(5);
  AgeTable byAge;
  AddNumbersByAge(recon, 3, 22, byAge, 2);
  EXPECT_DOUBLE_EQ(byAge(22), 7.0);
  EXPECT_DOUBLE_EQ(byAge(23), 7.0);
  EXPECT_DOUBLE_EQ(byAge(24), 6.0);  // ageing stops past 24 months
  double sum = 0.0;
  for (int a = 1; a <= 24; ++a) sum += byAge(a);
  EXPECT_DOUBLE_EQ(sum, 20.0);
  AddNumbersByAge(recon, 3, 0, byAge, 2);  // no start age: nothing
  AddNumbersByAge(recon, 3, 1, byAge, 1);  // empty row: nothing
  EXPECT_DOUBLE_EQ(byAge(1), 0.0);
}

TEST_F(StockReconHelpers, LactatingGoatsByClass) {
  TStockReconV6 recon(nullptr);
  recon.stClass_goat = Grid3("9,1,2");  // row 2 milks from kidding, row 3 all year, row 1 is no milker
  recon.Goatlactlen = 90;
  for (auto* list : {&recon.stNumberJuly_goat, &recon.stNumberAug_goat, &recon.stNumberSept_goat,
                     &recon.stNumberOct_goat, &recon.stNumberNov_goat, &recon.stNumberDec_goat,
                     &recon.stNumberJan_goat, &recon.stNumberFeb_goat, &recon.stNumberMarch_goat,
                     &recon.stNumberApril_goat, &recon.stNumberMay_goat, &recon.stNumberJune_goat})
    *list = Grid3("5,62,7");
  // The kidding day is a day of the year; 90 days of lactation from it.
  struct Case {
    const char* what;
    int kiddingDay, month;
    std::array<double, 13> days;  // lactating days of row 2 by calendar month, of the month's days
  } cases[] = {
      {"1 January", 1, kJan, {0, 31, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // August and September whole, 29 of October's 31 days.
      {"1 August", 213, kAug, {0, 0, 0, 0, 0, 0, 0, 0, 31, 30, 29, 0, 0}},
      // The first 16 days count towards the 90, the month's number counts whole.
      {"16 August", 228, kAug, {0, 0, 0, 0, 0, 0, 0, 0, 31, 30, 31, 13, 0}},
  };
  constexpr std::array<double, 13> kMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoatRowMonths n;
    CountLactatingGoats(recon, c.kiddingDay, c.month, n);
    for (int m = 1; m <= 12; ++m) {
      const auto i = static_cast<std::size_t>(m);
      EXPECT_DOUBLE_EQ(n(2, m), 62.0 * c.days[i] / kMonthDays[i]) << m;
      EXPECT_DOUBLE_EQ(n(3, m), 7.0);
      EXPECT_DOUBLE_EQ(n(1, m), 0.0);
    }
  }
}

TEST_F(StockReconHelpers, MonthlyLiveweightsGrowFromTheFirstMonthWithAnimals) {
  PerMonth n, g, wt;
  n(kSep) = 10.0;
  n(kJan) = 10.0;
  for (int m = 1; m <= 12; ++m) g(m) = m;
  BuildMonthlyLiveweights(n, g, 100.0, wt);
  EXPECT_DOUBLE_EQ(wt(kJul), 0.0);
  EXPECT_DOUBLE_EQ(wt(kAug), 0.0);
  EXPECT_DOUBLE_EQ(wt(kSep), 109.0);
  EXPECT_DOUBLE_EQ(wt(kDec), 109.0 + 10 + 11 + 12);
  EXPECT_DOUBLE_EQ(wt(kJan), 143.0);  // December wraps to January
  EXPECT_DOUBLE_EQ(wt(kJun), 143.0 + 2 + 3 + 4 + 5 + 6);
  PerMonth none;
  BuildMonthlyLiveweights(none, g, 100.0, wt);
  for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(wt(m), 0.0);
}

TEST_F(StockReconHelpers, SheepSalesChooseTheirTotal) {
  AddSheepSales(9, true, 1.0);
  AddSheepSales(8, true, 2.0);
  AddSheepSales(30, false, 4.0);
  AddSheepSales(0, false, 8.0);
  EXPECT_DOUBLE_EQ(w.SheepSalesBreedingAdult, 1.0);
  EXPECT_DOUBLE_EQ(w.SheepSalesBreedingYoung, 2.0);
  EXPECT_DOUBLE_EQ(w.SheepSalesOtherAdult, 4.0);
  EXPECT_DOUBLE_EQ(w.SheepSalesOtherYoung, 8.0);
}

TEST_F(StockReconHelpers, BreedingFlowsBookCullsStandingAndGrazingOff) {
  BreedingFlowRow r;
  r.Type = 3;
  for (int m = 1; m <= 12; ++m) r.Numbers(m) = 100.0;
  r.OffFarm(kJun) = 20.0;
  r.StartWeight = 60.0;
  r.Cows = 100.0;
  r.CullWeight = 60.0;
  r.RatePercent = 25.0;
  r.GrazeOffDistance = 10.0;
  AccumulateBreedingFlows(r);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightSoldWorks(3), 1500.0);
  EXPECT_DOUBLE_EQ(w.SheepSalesBreedingAdult, 1500.0);
  EXPECT_DOUBLE_EQ(w.AnimalStandingLiveweight(3), 12 * 6000.0);
  EXPECT_DOUBLE_EQ(w.AnimalBreedingStandingLiveweight(3), 12 * 6000.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightGrazedOff(3), 1200.0);
  EXPECT_DOUBLE_EQ(w.AnimalGrazeOffTransport(3), 12000.0);
}

TEST_F(StockReconHelpers, GridFlowsSellFallsAndBuyRises) {
  GridFlowRow r;
  r.Type = 5;
  r.Fate = 2;
  r.Source = 1;
  r.BroughtDistance = 50.0;
  r.StartWeight = 100.0;
  for (int m = 1; m <= 12; ++m) r.Gains(m) = 2.0;
  r.Numbers(kJul) = 10.0;
  r.Numbers(kAug) = 12.0;
  r.Numbers(kSep) = 4.0;  // 8 sold, the rest stays to June
  for (int m : {10, 11, 12, 1, 2, 3, 4, 5, 6}) r.Numbers(m) = 4.0;
  AccumulateGridFlows(r);
  // Mid-month weights: July 102, August 104, September 106, June 124.
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(5), 10 * 102.0 + 2 * 104.0);
  EXPECT_DOUBLE_EQ(w.AnimalBoughtTransport(5), 50.0 * (10 * 102.0 + 2 * 104.0));
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightSoldWorks(5), 8 * 106.0 + 4 * 124.0);
  EXPECT_DOUBLE_EQ(w.DeerSoldHalfLiveweight, (8 * 106.0 + 4 * 124.0) / 2.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightSoldStore(5), 0.0);
  EXPECT_DOUBLE_EQ(w.AnimalBreedingStandingLiveweight(5), 0.0);
  double standing = 10 * 102.0 + 12 * 104.0;
  for (int l = 3; l <= 12; ++l) standing += 4 * (100.0 + 2.0 * l);
  EXPECT_DOUBLE_EQ(w.AnimalStandingLiveweight(5), standing);
}

TEST_F(StockReconHelpers, AdultFlowsCountAsBreedingAndKeepUnsoldRows) {
  GridFlowRow r;
  r.Type = 3;
  r.Fate = 0;    // neither sold store nor to works
  r.Source = 2;  // bred on the farm
  r.StartWeight = 50.0;
  for (int m = 1; m <= 12; ++m) r.Numbers(m) = 10.0;
  r.Numbers(kJun) = 5.0;
  AccumulateAdultFlows(r);
  EXPECT_DOUBLE_EQ(w.AnimalStandingLiveweight(3), 11 * 500.0 + 250.0);
  EXPECT_DOUBLE_EQ(w.AnimalBreedingStandingLiveweight(3), 11 * 500.0 + 250.0);
  EXPECT_DOUBLE_EQ(
      w.AnimalLiveweightBought(3) + w.AnimalLiveweightSoldStore(3) + w.AnimalLiveweightSoldWorks(3), 0.0);
  EXPECT_DOUBLE_EQ(w.SheepSalesOtherAdult + w.SheepSalesOtherYoung, 0.0);
}

TEST_F(StockReconHelpers, ReconcilFlowsUseMeanWeightsAndEntryDistances) {
  ReconcilFlowRow r;
  r.Type = 3;
  r.BreedingUnit = true;
  r.StartWeight = 40.0;
  r.StartAge = 4;
  r.BroughtDistance = 20.0;
  r.GrazeOffDistance = 30.0;
  for (int m = 1; m <= 12; ++m) r.Gains(m) = 1.0;
  r.Numbers(kJan) = 10.0;
  r.Numbers(3) = 10.0;
  TMonthStockReconcilV6 jan(nullptr), mar(nullptr);
  jan.broughtOn = 2;
  jan.GrazeOff = 3;
  jan.GrazeOffDist = 100;  // the entry's own distance wins
  mar.SoldStore = 4;
  mar.SoldWorks = 1;
  mar.broughtOn = 1;
  r.Entries[kJan] = &jan;
  r.Entries[3] = &mar;
  AccumulateReconcilFlows(r);
  // Mean weights: January 41, March 43.
  EXPECT_DOUBLE_EQ(w.AnimalStandingLiveweight(3), 410.0 + 430.0);
  EXPECT_DOUBLE_EQ(w.AnimalBreedingStandingLiveweight(3), 840.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(3), 82.0 + 43.0);
  EXPECT_DOUBLE_EQ(w.AnimalBoughtTransport(3), 20.0 * (82.0 + 43.0));
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightGrazedOff(3), 123.0);
  EXPECT_DOUBLE_EQ(w.AnimalGrazeOffTransport(3), 12300.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightSoldStore(3), 172.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightSoldWorks(3), 43.0);
  EXPECT_DOUBLE_EQ(w.SheepSalesBreedingAdult, 215.0);  // March is the ninth month from July: age 12
}

TEST_F(StockReconHelpers, YoungStockFlowsSellFallsAndBuyRisesByAge) {
  YoungStockFlowRow r;
  r.Type = 2;
  r.Needed = 30.0;
  r.Entering = 25.0;
  r.ReplacementDistance = 10.0;
  r.BroughtDistance = 5.0;
  r.MeanReferenceWeight = 300.0;
  for (int a = 1; a <= 24; ++a) r.WeightPerHead(a) = 10.0 * a;
  r.Numbers(1) = 40.0;
  r.Numbers(2) = 20.0;  // 20 sold at 10 kg, 10 short of the needed
  r.Numbers(3) = 35.0;  // 15 bought at 20 kg
  r.Liveweight(1) = 400.0;
  r.Liveweight(2) = 400.0;
  AccumulateYoungStockFlows(r);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightSoldStore(2), 200.0 + 35.0 * 30.0);  // all of age 3 gone by age 4
  EXPECT_DOUBLE_EQ(w.ReplacementTransportOut, 10.0 * 10.0 * 10.0 + 10.0 * 30.0 * 30.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(2), 300.0);
  EXPECT_DOUBLE_EQ(w.AnimalBoughtTransport(2), 1500.0);
  EXPECT_DOUBLE_EQ(w.ReplacementTransportIn, 3000.0);
  EXPECT_DOUBLE_EQ(w.AnimalStandingLiveweight(2), 800.0 + 9000.0);
  EXPECT_DOUBLE_EQ(w.AnimalBreedingStandingLiveweight(2), 800.0);
  // Without heifers entering, dairy replacements go to the farm total instead.
  r.Entering = 0.0;
  r.Numbers.Fill(0.0);
  r.Liveweight.Fill(0.0);
  AccumulateYoungStockFlows(r);
  EXPECT_DOUBLE_EQ(w.ReplacementLiveweightTotal, 9000.0);
  EXPECT_DOUBLE_EQ(w.AnimalStandingLiveweight(2), 9800.0);
}

TEST_F(StockReconHelpers, DietMEWeighsPastureAndFedFeedAtLeastSeven) {
  testing::ResetSharedModelState();  // the diet reads every feed table of the type
  const int t = 3;
  for (int m = 1; m <= 12; ++m) {
    w.AnimalMonthlyPastureME(t, m) = 0.0;
    w.AnimalMonthlyME(t, m) = 0.0;
    w.ShedMonthShare(t, m) = 0.0;
  }
  w.AnimalMonthlyPastureME(t, kJan) = 11.0;
  w.AnimalMonthlyME(t, kJan) = 1000.0;  // 500 MJ from 50 kg DM of shed feed, the rest pasture at 11
  w.AnimalMonthlyME(t, kJul) = 100.0;   // 500 MJ of poor feed at 5 MJ/kg: more than needed, 7 at least
  w.ImportedShedME(t) = 1000.0;
  w.ImportedShedDM(t) = 100.0;
  w.ShedMonthShare(t, kJan) = 0.5;
  w.ImportedPaddockMonthME(t, kJul) = 500.0;
  w.ImportedPaddockMonthDM(t, kJul) = 100.0;
  PerMonth diet;
  FillAnimalClassTable(t, 1, diet);
  EXPECT_NEAR(diet(kJan), 1000.0 / (50.0 + 500.0 / 11.0), 1e-12);
  EXPECT_EQ(diet(kJul), 7.0);
  // No requirement: the pasture ME, taken from the climate zone where none was set.
  EXPECT_GT(w.AnimalMonthlyPastureME(t, kAug), 0.0);
  EXPECT_EQ(diet(kAug), w.AnimalMonthlyPastureME(t, kAug));
  w.ImportedShedME(t) = w.ImportedShedDM(t) = 0.0;
  w.ImportedPaddockMonthME(t, kJul) = w.ImportedPaddockMonthDM(t, kJul) = 0.0;
  w.AnimalMonthlyME(t, kJan) = w.AnimalMonthlyME(t, kJul) = 0.0;
}

TEST_F(StockReconHelpers, YoungStockBoughtBeyondTheNeededIsNoReplacementReturn) {
  // The previous age already holds more than the 10 replacements needed: the rise is a plain
  // purchase and brings no replacements back from rearing off the farm (never a negative term).
  YoungStockFlowRow r;
  r.Type = 2;
  r.Needed = 10.0;
  r.Entering = 10.0;
  r.ReplacementDistance = 100.0;
  r.BroughtDistance = 5.0;
  for (int a = 1; a <= 24; ++a) r.WeightPerHead(a) = 10.0 * a;
  r.Numbers(2) = 30.0;
  r.Numbers(3) = 40.0;  // 10 bought at 20 kg
  r.Numbers(4) = 40.0;
  AccumulateYoungStockFlows(r);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(2), 200.0);
  EXPECT_DOUBLE_EQ(w.AnimalBoughtTransport(2), 1000.0);
  EXPECT_EQ(w.ReplacementTransportIn, 0.0);
  EXPECT_GE(w.ReplacementTransportOut, 0.0);
}

TEST_F(StockReconHelpers, ReplacementShortfallIsBoughtIn) {
  AccumulateReplacementShortfall(2, 50.0, 40.0, 100.0, 30.0, 400.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(2), 4000.0);
  EXPECT_DOUBLE_EQ(w.AnimalBoughtTransport(2), 120000.0);
  EXPECT_DOUBLE_EQ(w.ReplacementTransportIn, 400000.0);
  AccumulateReplacementShortfall(2, 10.0, 0.0, 1.0, 30.0, 400.0);  // no heifers enter: farm total
  EXPECT_DOUBLE_EQ(w.ReplacementLiveweightTotal, 4000.0);
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(2), 4000.0);
  AccumulateReplacementShortfall(4, 10.0, 5.0, 100.0, 2.0, 300.0);  // beef: no replacement transport
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(4), 1500.0);
  EXPECT_DOUBLE_EQ(w.AnimalBoughtTransport(4), 3000.0);
  EXPECT_DOUBLE_EQ(w.ReplacementTransportIn, 400000.0 + 4000.0);
  AccumulateReplacementShortfall(4, 5.0, 5.0, 100.0, 2.0, 300.0);  // enough enter: nothing
  EXPECT_DOUBLE_EQ(w.AnimalLiveweightBought(4), 1500.0);
}

}  // namespace
}  // namespace tarvo::farm
