#include "farm/system/stock_reconciliation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "farm/data/UdataStockreconcil.h"
#include "farm/system/animal_production_setup.h"
#include "farm/system/footprint_shares.h"
#include "farm/system/stock_recon_helpers.h"

namespace tarvo::farm {
namespace {

constexpr int kJul = 7, kAug = 8, kSep = 9, kOct = 10, kJan = 1, kJun = 6;
constexpr std::array<int, 12> kYear = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};

#define TARVO_GRID_FIELDS(kind)                                                                           \
  {                                                                                                       \
    nullptr, &TStockReconV6::stClass_##kind, &TStockReconV6::stBreed_##kind,                             \
        &TStockReconV6::stNumberJuly_##kind, &TStockReconV6::stNumberAug_##kind,                          \
        &TStockReconV6::stNumberSept_##kind, &TStockReconV6::stNumberOct_##kind,                          \
        &TStockReconV6::stNumberNov_##kind, &TStockReconV6::stNumberDec_##kind,                           \
        &TStockReconV6::stNumberJan_##kind, &TStockReconV6::stNumberFeb_##kind,                           \
        &TStockReconV6::stNumberMarch_##kind, &TStockReconV6::stNumberApril_##kind,                       \
        &TStockReconV6::stNumberMay_##kind, &TStockReconV6::stNumberJune_##kind,                          \
        &TStockReconV6::stMatureWeight_##kind, &TStockReconV6::stLiveWeightStart_##kind,                  \
        &TStockReconV6::stLiveWeightEnd_##kind, &TStockReconV6::stCarcassWeight_##kind,                   \
        &TStockReconV6::stAgeStart_##kind, &TStockReconV6::stSystem_##kind,                               \
        &TStockReconV6::stSystem2_##kind, &TStockReconV6::stReplacement_##kind,                           \
        &TStockReconV6::stDataSystem_##kind                                                               \
  }

using FieldList = std::array<std::string TStockReconV6::*, 24>;
const FieldList kDairyFields = TARVO_GRID_FIELDS(dairy);
const FieldList kSheepFields = TARVO_GRID_FIELDS(sheep);
const FieldList kBeefFields = TARVO_GRID_FIELDS(beef);
const FieldList kDeerFields = TARVO_GRID_FIELDS(deer);
const FieldList kGoatFields = TARVO_GRID_FIELDS(goat);

// One grid row as the tests describe it.
struct RowSpec {
  int cls = 0, breed = 1;
  std::array<int, 12> numbers{};  // July to June
  int liveweight = 0, start = 0, end = 0, carcass = 0, age = 0, source = 0, fate = 0, sex = 0, data = 0;
};

std::array<int, 12> All(int n) {
  std::array<int, 12> a{};
  a.fill(n);
  return a;
}

// Writes the rows into the grid of one kind: row i of the list is grid row i + 1.
void WriteGrid(TStockReconV6& recon, const FieldList& fields, const std::vector<RowSpec>& rows) {
  std::array<std::array<int, 31>, 24> v{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowSpec& r = rows[i];
    auto& row = v;
    const std::size_t n = i + 1;
    row[1][n] = r.cls, row[2][n] = r.breed;
    for (int l = 1; l <= 12; ++l) row[static_cast<std::size_t>(l + 2)][n] = r.numbers[static_cast<std::size_t>(l - 1)];
    row[15][n] = r.liveweight, row[16][n] = r.start, row[17][n] = r.end, row[18][n] = r.carcass;
    row[19][n] = r.age, row[20][n] = r.source, row[21][n] = r.fate, row[22][n] = r.sex, row[23][n] = r.data;
  }
  for (std::size_t f = 1; f <= 23; ++f) {
    std::string s;
    for (std::size_t n = 1; n <= 30; ++n) {
      if (n > 1) s.push_back(',');
      s.append(std::to_string(v[f][n]));
    }
    recon.*fields[f] = s;
  }
}

class StockReconciliation : public ::testing::Test {
 protected:
  StockReconciliation() { NewFarm(); }
  void NewFarm() {
    ClearModelResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    w.ModelClimateIndex = 1;
    w.AnimalTerrainFactor.Fill(1.0);
  }
  ~StockReconciliation() override { ClearModelResults(); }

  TStockReconV6& Recon() { return *farm_->GetStockRecon(); }
  // A milking herd of 100 Friesian cows in every month, 500 kg, five years old.
  RowSpec Herd(int cows = 100) {
    RowSpec r;
    r.cls = 1, r.numbers = All(cows), r.liveweight = 500, r.start = 480, r.age = 60;
    return r;
  }
  void Present(std::initializer_list<int> types) {
    for (int t : types) w.AnimalTypePresent(t) = true;
  }
  void DairyFarm(const std::vector<RowSpec>& rows) {
    Present({1, 2});
    WriteGrid(Recon(), kDairyFields, rows);
    w.FarmInputFlags.StockReconEntered = true;
    farm_->MilkSolids = 40000;
    farm_->DairyReplacement = 0;  // 23 %
    SetupFarmAnimalProduction(*farm_);
    w.ModelDairyCowNumber = 100;
  }
  bool Run() {
    message_.clear();
    return CheckStockReconciliation(*farm_, 20, 30, message_, stag_, dairyGrazing_, 50);
  }
  double Annual(int type) const {
    double s = 0.0;
    for (int m = 1; m <= 12; ++m) s += w.AnimalMonthlyME(type, m);
    return s;
  }
  static bool AllFinite(const TypeByMonth<double>& t) {
    for (int a = 1; a <= kAnimalTypes; ++a)
      for (int m = 1; m <= 12; ++m)
        if (!std::isfinite(t(a, m))) return false;
    return true;
  }

  TModelWorkingArrays& w = ModelWorkingArrays;
  std::unique_ptr<TFarmDataV6> farm_;
  std::string message_;
  bool stag_ = false;
  double dairyGrazing_ = -1.0;
};

TEST_F(StockReconciliation, DairyHerdNumbersLiveweightsAndME) {
  DairyFarm({Herd()});
  ASSERT_TRUE(Run()) << message_;
  EXPECT_TRUE(message_.empty());
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(w.DairyBreedingCowsByMonth(m), 100);
    EXPECT_GT(w.AnimalMonthlyME(1, m), 0.0);
    EXPECT_EQ(w.AnimalMonthlyME(2, m), 0.0);
  }
  // Every dairy row is breeding unit; calves' milk is powder by default.
  EXPECT_NEAR(w.BreedingStockME(1), Annual(1), 1e-6 * Annual(1));
  // Adult gain (1 - 0.88) x 500 x 23 % / 12 = 1.15 kg a month from 480 kg: weights 481.15 .. 493.8.
  EXPECT_NEAR(w.AnimalStandingLiveweight(1), 100.0 * (12 * 480.0 + 1.15 * 78.0), 1e-6);
  // Culled: 100 cows x 500 kg x 23 %.
  EXPECT_NEAR(w.AnimalLiveweightSoldWorks(1), 11500.0, 1e-9);
  EXPECT_EQ(w.KeptBreedingNumbers(1), 77);
  double distribution = 0.0;
  for (int m = 1; m <= 12; ++m) {
    distribution += w.DairyLactationMEDistribution(m);
    EXPECT_GE(w.DairyLactationMEShare(m), 0.0);
    EXPECT_LE(w.DairyLactationMEShare(m), 1.0);
  }
  EXPECT_NEAR(distribution, 1.0, 1e-12);
  // ME scales with the herd: half the cows, half the ME.
  const double full = Annual(1);
  DairyFarm({Herd(50)});
  farm_->MilkSolids = 20000;  // the same milk per cow
  w.ModelDairyCowNumber = 50;
  ASSERT_TRUE(Run()) << message_;
  EXPECT_NEAR(Annual(1), full / 2.0, 1e-9 * full);
}

TEST_F(StockReconciliation, DairyReplacementsShortAreRearedOffTheFarm) {
  // 23 replacements needed (100 x 23 %), present on the farm only at ages 10 to 21.
  RowSpec heifers;
  heifers.cls = 4, heifers.numbers = All(23), heifers.age = 10, heifers.start = 180, heifers.end = 380;
  heifers.liveweight = 500;
  DairyFarm({Herd(), heifers});
  ASSERT_TRUE(Run()) << message_;
  EXPECT_TRUE(w.ReplacementsOffFarmFlag);
  for (int a = 1; a <= 12; ++a) {
    SCOPED_TRACE(a);
    // Year 1 is ages 1..12, year 2 ages 13..24.
    EXPECT_EQ(w.ReplacementOffFarmME(1, a) > 0.0, a <= 9);
    EXPECT_EQ(w.ReplacementOffFarmME(2, a) > 0.0, a >= 10);
  }
  // The heifers' own ME goes to type 2, grown from 180 kg to 380 kg over the year.
  EXPECT_GT(Annual(2), 0.0);
  EXPECT_TRUE(AllFinite(w.AnimalMonthlyME));
  EXPECT_GT(w.ReplacementTransportIn, 0.0);
  EXPECT_GT(w.ReplacementTransportOut, 0.0);
}

TEST_F(StockReconciliation, AHerdOfTwoRowsWeighsItsReplacementsOnce) {
  // The replacements reared off the farm grow to the herd's mature weight whether the herd is one
  // row of 100 cows or two rows of 50.
  DairyFarm({Herd()});
  ASSERT_TRUE(Run()) << message_;
  Table<double, 3, kMonthDim> oneRow = w.ReplacementOffFarmME;
  DairyFarm({Herd(50), Herd(50)});
  ASSERT_TRUE(Run()) << message_;
  for (int y = 1; y <= 2; ++y)
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(w.ReplacementOffFarmME(y, m), oneRow(y, m), 1e-9 * oneRow(y, m));
  EXPECT_GT(oneRow(1, 1), 0.0);
}

TEST_F(StockReconciliation, AHerdOnSeveralRowsIsTheSameHerdAsOnOne) {
  // 100 cows, 20 of them grazed off in July and August: one row, or the herd split over rows.
  auto split = [&](std::vector<int> cows) {
    std::vector<RowSpec> rows;
    for (const int n : cows) {
      RowSpec r = Herd(n);
      r.numbers[0] = r.numbers[1] = n * 4 / 5;
      rows.push_back(r);
    }
    return rows;
  };
  // Rows whose cows move between them over the year, 60 and 40 from July, 40 and 60 from January:
  // each row peaks at 60, the herd at 100.
  RowSpec a = Herd(60), b = Herd(40);
  for (std::size_t l = 6; l < 12; ++l) a.numbers[l] = 40, b.numbers[l] = 60;
  a.numbers[0] = a.numbers[1] = 48;
  b.numbers[0] = b.numbers[1] = 32;
  // The ME of the replacements the herd needs and does not rear.
  const auto replacementME = [&] {
    double sum = 0.0;
    for (int year = 1; year <= 2; ++year)
      for (int m = 1; m <= 12; ++m) sum += w.ReplacementOffFarmME(year, m);
    return sum;
  };
  DairyFarm(split({100}));
  ASSERT_TRUE(Run()) << message_;
  const TypeByMonth<double> me = w.AnimalMonthlyME, off = w.AnimalOffFarmME;
  const PerMonth lactationShare = w.DairyLactationMEShare;
  const double culled = w.AnimalLiveweightSoldWorks(1), standing = w.AnimalStandingLiveweight(1),
               grazedOff = w.AnimalLiveweightGrazedOff(1), productShare = w.ProductShareOfKeptStock(1),
               replacements = replacementME();
  const int kept = w.KeptBreedingNumbers(1);
  // The expected 100 cows in July and August less the 80 on the farm.
  EXPECT_GT(off(1, kJul), 0.0);
  EXPECT_NEAR(off(1, kAug) / 20.0, me(1, kAug) / 80.0, 1e-9 * me(1, kAug));
  EXPECT_EQ(off(1, kSep), 0.0);
  EXPECT_NEAR(culled, 11500.0, 1e-9);
  EXPECT_GT(replacements, 0.0);
  const struct {
    const char* what;
    std::vector<RowSpec> rows;
  } cases[] = {{"two rows of 50", split({50, 50})},
               {"rows of 60 and 40", split({60, 40})},
               {"rows that peak in different months", {a, b}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DairyFarm(c.rows);
    ASSERT_TRUE(Run()) << message_;
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(m);
      // The same milk per cow, so the same ME and lactation share.
      EXPECT_NEAR(w.AnimalMonthlyME(1, m), me(1, m), 1e-12 * me(1, m));
      EXPECT_NEAR(w.DairyLactationMEShare(m), lactationShare(m), 1e-12);
      // No cows off the farm that the other rows hold.
      EXPECT_NEAR(w.AnimalOffFarmME(1, m), off(1, m), 1e-12 * me(1, m));
    }
    EXPECT_NEAR(w.AnimalLiveweightSoldWorks(1), culled, 1e-9);
    EXPECT_NEAR(w.AnimalStandingLiveweight(1), standing, 1e-9 * standing);
    EXPECT_NEAR(w.AnimalLiveweightGrazedOff(1), grazedOff, 1e-9 * grazedOff);
    // The herd's replacements and kept cows are those of its 100 cows.
    EXPECT_EQ(w.KeptBreedingNumbers(1), kept);
    EXPECT_NEAR(w.ProductShareOfKeptStock(1), productShare, 1e-12);
    EXPECT_NEAR(replacementME(), replacements, 1e-9 * replacements);
  }
}

TEST_F(StockReconciliation, TwoMilkingHerdsAllocateTheFarmsMilk) {
  // 60 Friesian and 40 Jersey cows giving the farm's 400,000 l, 18,000 kg fat and 40,000 kg milk
  // solids: as two herds, or as the same cows in one herd of two rows.
  auto farm = [&](int secondHerd) {
    RowSpec friesian = Herd(60), jersey = Herd(40);
    jersey.cls = secondHerd, jersey.breed = 3;
    DairyFarm({friesian, jersey});
    farm_->MilkYield = 400000;
    farm_->Fat = 18000;
    EXPECT_TRUE(Run()) << message_;
  };
  farm(1);
  const double oneHerd = w.MilkGHGAllocation;
  // The farm's milk against the meat sold.
  const double M = 400000 * 1.032;
  EXPECT_NEAR(oneHerd,
              CalcMilkAllocationFactor(18000 / M * 100.0, 22000 / M * 100.0, M,
                                       w.AnimalLiveweightSoldStore(1) + w.AnimalLiveweightSoldWorks(1),
                                       w.AnimalLiveweightSoldStore(2) + w.AnimalLiveweightSoldWorks(2), 0),
              1e-12);
  ASSERT_GT(oneHerd, 0.5);
  ASSERT_LT(oneHerd, 0.95);
  farm(2);
  // The herds' milk adds up to the farm's (each herd's rounded to whole litres and kg).
  EXPECT_NEAR(w.MilkGHGAllocation, oneHerd, 1e-5);
}

TEST_F(StockReconciliation, DairyDietTableReadsTheRequirementBeforeClearingIt) {
  // Shed feed of high ME for the whole year: it only counts where there is a requirement to meet.
  DairyFarm({Herd()});
  w.ImportedShedME(1) = 12.0 * 1.0e5;
  w.ImportedShedDM(1) = 12.0 * 1.0e5 / 13.0;
  for (int m = 1; m <= 12; ++m) w.ShedMonthShare(1, m) = 1.0 / 12.0;
  ASSERT_TRUE(Run());
  const double withoutRequirement = Annual(1);
  // A first pass left a requirement: the diet now weighs the shed feed and the cows need less.
  DairyFarm({Herd()});
  for (int m = 1; m <= 12; ++m) w.AnimalMonthlyME(1, m) = 2.0e5;
  ASSERT_TRUE(Run());
  EXPECT_LT(Annual(1), withoutRequirement);
}

TEST_F(StockReconciliation, GrazingOffReducesTheMonthOnce) {
  DairyFarm({Herd()});
  ASSERT_TRUE(Run());
  const double june = w.AnimalMonthlyME(1, kJun), may = w.AnimalMonthlyME(1, 5);
  DairyFarm({Herd()});
  farm_->ApplyGrazeOffAll_dairy = true;
  w.FarmInputFlags.GrazeOffData(1) = true;
  w.MonthlyGrazeOffPercent(1, kJun) = 10.0;
  ASSERT_TRUE(Run());
  EXPECT_NEAR(w.AnimalMonthlyME(1, kJun), 0.9 * june, 1e-9 * june);
  EXPECT_NEAR(w.AnimalMonthlyME(1, 5), may, 1e-9 * may);
}

TEST_F(StockReconciliation, MonthlyReconciliationGrazesHalfOffEachMonth) {
  RowSpec r = Herd();
  r.data = 1;
  DairyFarm({r});
  TMonthStockReconcilV6& july = *Recon().GetMonthReconcil(1, 1, 1);
  july.StartNumber = 100;
  Recon().GetMonthReconcil(1, 1, 2)->GrazeOff = 10;  // August
  ASSERT_TRUE(Run()) << message_;
  EXPECT_TRUE(w.AnimalsOffFarmFlag);
  // 100 in July, 95 in August (half the month gone), 90 from September; half of the 10 are counted
  // off the farm in August and half in September.
  EXPECT_EQ(w.AnimalOffFarmME(1, kJul), 0.0);
  EXPECT_NEAR(w.AnimalOffFarmME(1, kAug) / 5.0, w.AnimalMonthlyME(1, kAug) / 95.0, 1e-9 * w.AnimalMonthlyME(1, kAug));
  EXPECT_NEAR(w.AnimalOffFarmME(1, kSep) / 5.0, w.AnimalMonthlyME(1, kSep) / 90.0, 1e-9 * w.AnimalMonthlyME(1, kSep));
  EXPECT_EQ(w.AnimalOffFarmME(1, kOct), 0.0);
}

TEST_F(StockReconciliation, RefusalsAndTheirMessages) {
  RowSpec calves;
  calves.cls = 6, calves.numbers = All(20), calves.liveweight = 500;
  RowSpec bulls;
  bulls.cls = 5, bulls.numbers = All(3), bulls.liveweight = 800;
  struct Case {
    std::vector<RowSpec> rows;
    const char* message;
  };
  RowSpec dryHerd = Herd();
  const Case cases[] = {
      {{calves, bulls}, "There are weaned animals but no breeding female animals for dairy"},
      {{bulls}, "There are breeding bulls but no breeding female animals for dairy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    DairyFarm(c.rows);
    EXPECT_FALSE(Run());
    EXPECT_EQ(message_, c.message);
  }
  // A herd on the farm only in June, when it is dry.
  dryHerd.numbers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100};
  DairyFarm({dryHerd});
  EXPECT_FALSE(Run());
  EXPECT_EQ(message_, "No dairy animals are present on the farm during the lactation period");
  // Nothing divided by a zero sum on the way.
  EXPECT_TRUE(AllFinite(w.AnimalMonthlyME));
  EXPECT_TRUE(std::isfinite(w.MilkGHGAllocation));
  for (int m = 1; m <= 12; ++m) {
    EXPECT_TRUE(std::isfinite(w.DairyLactationMEShare(m)));
    EXPECT_EQ(w.DairyLactationMEDistribution(m), 0.0);  // not normalised
  }
  // A failing dairy routine stops the chain: sheep are not reckoned.
  DairyFarm({bulls});
  Present({3});
  RowSpec ewes;
  ewes.cls = 1, ewes.numbers = All(100);
  WriteGrid(Recon(), kSheepFields, {ewes});
  EXPECT_FALSE(Run());
  EXPECT_EQ(Annual(3), 0.0);
  // The other kinds use the same wording.
  ClearModelResults();
  farm_ = std::make_unique<TFarmDataV6>(nullptr);
  Present({5});
  RowSpec stags;
  stags.cls = 4, stags.breed = 2, stags.numbers = All(5);
  WriteGrid(Recon(), kDeerFields, {stags});
  EXPECT_FALSE(Run());
  EXPECT_EQ(message_, "There are breeding bulls but no breeding female animals for deer");
  ClearModelResults();
  farm_ = std::make_unique<TFarmDataV6>(nullptr);
  Present({6});
  RowSpec kids;
  kids.cls = 3, kids.numbers = All(5), kids.source = 3;
  WriteGrid(Recon(), kGoatFields, {kids});
  EXPECT_FALSE(Run());
  EXPECT_EQ(message_, "There are weaned animals but no breeding female animals for dairy goats");
}

TEST_F(StockReconciliation, SheepFlockWithLambing) {
  Present({3});
  RowSpec ewes;
  ewes.cls = 1, ewes.breed = 8, ewes.numbers = All(1000), ewes.start = 50, ewes.age = 30;  // Merino 53 kg
  RowSpec lambs;
  lambs.cls = 5, lambs.breed = 8, lambs.source = 3, lambs.fate = 2, lambs.sex = 1;
  lambs.numbers = {0, 0, 0, 1200, 1200, 1200, 1200, 0, 0, 0, 0, 0};  // October to January
  lambs.end = 35;
  WriteGrid(Recon(), kSheepFields, {ewes, lambs});
  ASSERT_TRUE(Run()) << message_;
  for (int m = 1; m <= 12; ++m) EXPECT_GT(w.AnimalMonthlyME(3, m), 0.0);
  EXPECT_TRUE(AllFinite(w.AnimalMonthlyME));
  // All Merino: the fine-wool share is the whole flock.
  EXPECT_NEAR(w.SheepFineWoolMEShare, 1.0, 1e-12);
  EXPECT_EQ(w.SheepStrongWoolMEShare, 0.0);
  // Only the ewes are the breeding unit.
  EXPECT_LT(w.BreedingStockME(3), Annual(3));
  EXPECT_GT(w.BreedingStockME(3), 0.0);
  // The lambs are sold to works in February at their end weight or less.
  EXPECT_GT(w.AnimalLiveweightSoldWorks(3), 0.0);
  // Expected ewes rise by a quarter of the 20 % replacements after weaning: 50 counted off the farm.
  EXPECT_TRUE(w.AnimalsOffFarmFlag);
  EXPECT_EQ(w.KeptBreedingNumbers(3), 800);
  // By hand: ewes grow by (1 - curve[24] = 0) and stand at 50 kg; 20 % of 1000 x 53 kg culled.
  // Lambs born mid September, weaned 84 days later at 3 months: start 53 x curve[4] = 21.73 kg, aged
  // 1..4 from October to January, end 35 kg: gains 13.27 x (0.06, 0.12, 0.09, 0.09) / 0.27, mid-month
  // weights 23.20445, 27.6278, 32.78835, 37.21165, sold to works in February at 39.4233 kg.
  const double start = 53.0 * 0.41, f = (35.0 - start) / 0.27;
  const double oct = f * 0.06, nov = f * 0.12, dec = f * 0.09, jan = f * 0.09;
  const double wOct = start + oct / 2, wNov = wOct + (oct + nov) / 2, wDec = wNov + (nov + dec) / 2,
               wJan = wDec + (dec + jan) / 2, wFeb = wJan + jan / 2;
  EXPECT_NEAR(wFeb, 39.4233, 1e-4);
  EXPECT_NEAR(w.AnimalStandingLiveweight(3), 1000.0 * 50.0 * 12.0 + 1200.0 * (wOct + wNov + wDec + wJan), 1e-6);
  EXPECT_NEAR(w.AnimalLiveweightSoldWorks(3), 10600.0 + 1200.0 * wFeb, 1e-6);
  EXPECT_NEAR(w.SheepSalesOtherYoung, 1200.0 * wFeb, 1e-6);
  EXPECT_NEAR(w.SheepSalesBreedingAdult, 10600.0, 1e-9);
}

TEST_F(StockReconciliation, BeefHerdWithDairyGrazing) {
  Present({4});
  RowSpec cows;
  cows.cls = 1, cows.breed = 1, cows.numbers = All(100);  // Angus 570 kg
  WriteGrid(Recon(), kBeefFields, {cows});
  ASSERT_TRUE(Run()) << message_;
  // By hand: cows start at 570 kg and gain (1 - 0.71) x 570 x 15 % / 12 = 2.06625 kg a month; 15 % culled.
  EXPECT_NEAR(w.AnimalStandingLiveweight(4), 100.0 * (12 * 570.0 + 2.06625 * 78.0), 1e-6);
  EXPECT_NEAR(w.AnimalLiveweightSoldWorks(4), 8550.0, 1e-9);
  EXPECT_EQ(w.KeptBreedingNumbers(4), 85);
  EXPECT_EQ(dairyGrazing_, 0.0);
  // Dairy replacements grazed on the farm: their share of the beef ME, on the dairy growth curve.
  RowSpec grazers;
  grazers.cls = 10, grazers.numbers = All(50), grazers.age = 10, grazers.start = 200, grazers.end = 320;
  grazers.liveweight = 500;
  WriteGrid(Recon(), kBeefFields, {cows, grazers});
  ASSERT_TRUE(Run()) << message_;
  EXPECT_TRUE(AllFinite(w.AnimalMonthlyME));
  EXPECT_GT(dairyGrazing_, 0.0);
  EXPECT_NEAR(dairyGrazing_, (Annual(4) - w.BreedingStockME(4)) / Annual(4) * 100.0, 1e-9);
  // 100 steers in July only, 300 kg at start and end: no gain, sold to works in August at 300 kg.
  RowSpec steers;
  steers.cls = 7, steers.numbers = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  steers.start = 300, steers.end = 300, steers.age = 12, steers.fate = 2;
  WriteGrid(Recon(), kBeefFields, {steers});
  ASSERT_TRUE(Run()) << message_;
  EXPECT_NEAR(w.AnimalStandingLiveweight(4), 30000.0, 1e-9);
  EXPECT_NEAR(w.AnimalLiveweightSoldWorks(4), 30000.0, 1e-9);
  EXPECT_GT(w.AnimalMonthlyME(4, kJul), 0.0);
  EXPECT_EQ(w.AnimalMonthlyME(4, kAug), 0.0);
}

TEST_F(StockReconciliation, DeerStagsSetTheFlag) {
  Present({5});
  RowSpec hinds;
  hinds.cls = 1, hinds.breed = 2, hinds.numbers = All(200);
  RowSpec stags;
  stags.cls = 4, stags.breed = 2, stags.numbers = All(5);
  WriteGrid(Recon(), kDeerFields, {hinds, stags});
  ASSERT_TRUE(Run()) << message_;
  EXPECT_TRUE(stag_);
  EXPECT_GT(w.DeerStagME, 0.0);
  EXPECT_LT(w.DeerStagME, Annual(5));
  // By hand: Red hinds at 100 kg gain (1 - 0.896) x 100 x 18 % / 12 = 0.156 kg a month; stags weigh
  // 3.0442 x 100 - 61.253 = 243.167 kg and gain 0.12 / 12 x 243.167 x 18 % a month.
  const double stag = 243.167, stagGain = 0.01 * stag * 0.18;
  EXPECT_NEAR(w.AnimalStandingLiveweight(5), 200.0 * (1200.0 + 0.156 * 78.0) + 5.0 * (12 * stag + 78.0 * stagGain),
              1e-6);
  EXPECT_NEAR(w.AnimalLiveweightSoldWorks(5), 200.0 * 100.0 * 0.18, 1e-9);
  // Without stags the flag stays down.
  WriteGrid(Recon(), kDeerFields, {hinds});
  ASSERT_TRUE(Run());
  EXPECT_FALSE(stag_);
  EXPECT_EQ(w.DeerStagME, 0.0);
}

TEST_F(StockReconciliation, DairyGoatsMilkAndLactation) {
  Present({6});
  RowSpec does;
  does.cls = 2, does.numbers = All(100);
  WriteGrid(Recon(), kGoatFields, {does});
  farm_->GoatMilkYield = 100000;
  ASSERT_TRUE(Run()) << message_;
  EXPECT_EQ(w.GoatMilkTotal, 830000);
  // Does milking all year: 1200 doe-months.
  EXPECT_NEAR(w.GoatMilkPerDoeMonth, 830000.0 / 1200.0, 1e-9);
  double distribution = 0.0;
  for (int m = 1; m <= 12; ++m) distribution += w.GoatMonthlyProductionShare(m);
  EXPECT_NEAR(distribution, 1.0, 1e-9);
  EXPECT_TRUE(AllFinite(w.AnimalMonthlyME));
  // By hand: Alpine does at 61 kg gain (1 - 0.773) x 61 x 18 % / 12 a month; 18 % culled.
  EXPECT_NEAR(w.AnimalStandingLiveweight(6), 100.0 * (12 * 61.0 + 78.0 * 0.227 * 61.0 * 0.015), 1e-6);
  EXPECT_NEAR(w.AnimalLiveweightSoldWorks(6), 1098.0, 1e-9);
  EXPECT_GE(w.GoatMilkAllocation, 0.5);
  EXPECT_LE(w.GoatMilkAllocation, 0.95);
  for (int m = 1; m <= 12; ++m) EXPECT_GT(w.GoatMonthlyProductionRatio(m), 0.0);
  // Does kidding 1 August milk 300 days: August to April whole and 27 of May's 31 days.
  does.cls = 1;
  WriteGrid(Recon(), kGoatFields, {does});
  Recon().kiddingmonth = kAug, Recon().kiddingday = 1, Recon().Goatlactlen = 300;
  ASSERT_TRUE(Run()) << message_;
  EXPECT_NEAR(w.GoatMilkPerDoeMonth, 830000.0 / (900.0 + 100.0 * 27.0 / 31.0), 1e-9);
}

// Young stock weaned on the farm start at the weaning weight: the growth curve of the female mature
// weight that the row's entered weight stands for (the breed's when none is entered).
TEST_F(StockReconciliation, WeaningWeightFollowsTheEnteredWeight) {
  constexpr int kMaleYoung = 3, kFemaleYoung = 2;
  struct Case {
    const char* what;
    int type;
    const FieldList* fields;
    int cls, breed, sex, entered;
    double female, curve;  // female mature weight, kg; curve at the weaning age + 1
  } cases[] = {
      // Sheep wean at 3 months, beef at 6, deer at 3.
      {"ram lambs", 3, &kSheepFields, 5, 8, kMaleYoung, 104, 104 / 1.3, 0.41},
      {"wethers", 3, &kSheepFields, 7, 8, 0, 69, (69 - 0.2115) / 1.1464, 0.41},
      {"ewe lambs", 3, &kSheepFields, 5, 8, kFemaleYoung, 60, 60, 0.41},
      {"ewe lambs without an entered weight: Merino", 3, &kSheepFields, 5, 8, kFemaleYoung, 0, 53, 0.41},
      {"bull weaners", 4, &kBeefFields, 5, 1, kMaleYoung, 705, (705 - 9.8131) / 1.3902, 0.27},
      {"steers", 4, &kBeefFields, 7, 1, 0, 564, (564 - 7.8505) / 1.1121, 0.27},
      {"red stag weaners", 5, &kDeerFields, 5, 2, kMaleYoung, 213, (213 + 61.253) / 3.0442, 0.381},
      {"elk stag weaners", 5, &kDeerFields, 5, 4, kMaleYoung, 333, 333 / 1.33, 0.356},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewFarm();
    Present({c.type});
    RowSpec dams;
    dams.cls = 1, dams.breed = c.breed, dams.numbers = All(100);
    RowSpec young;
    young.cls = c.cls, young.breed = c.breed, young.sex = c.sex, young.liveweight = c.entered;
    young.source = 3, young.numbers = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // July only: no gain
    WriteGrid(Recon(), *c.fields, {dams});
    ASSERT_TRUE(Run()) << message_;
    const double damsOnly = w.AnimalStandingLiveweight(c.type);
    WriteGrid(Recon(), *c.fields, {dams, young});
    ASSERT_TRUE(Run()) << message_;
    EXPECT_NEAR(w.AnimalStandingLiveweight(c.type) - damsOnly, 10.0 * c.female * c.curve, 1e-9);
  }
}

TEST_F(StockReconciliation, EmptyBreedAndEmptyRowsStayInsideTheTables) {
  // Breed code 0 takes the first breed; a row without animals adds nothing and divides by nothing.
  Present({3, 4, 5, 6});
  RowSpec none;
  none.cls = 1, none.breed = 0;
  RowSpec ewes;
  ewes.cls = 1, ewes.breed = 0, ewes.numbers = All(10);
  WriteGrid(Recon(), kSheepFields, {none, ewes});
  WriteGrid(Recon(), kBeefFields, {none});
  WriteGrid(Recon(), kDeerFields, {none});
  WriteGrid(Recon(), kGoatFields, {none});
  ASSERT_TRUE(Run()) << message_;
  EXPECT_TRUE(AllFinite(w.AnimalMonthlyME));
  EXPECT_GT(Annual(3), 0.0);
  EXPECT_EQ(Annual(4), 0.0);
  EXPECT_EQ(dairyGrazing_, -1.0);  // no beef ME: left as it was
  EXPECT_TRUE(std::isfinite(w.SheepStrongWoolMEShare));
  EXPECT_NEAR(w.SheepStrongWoolMEShare, 1.0, 1e-12);  // breed 1, "Border Leicester"
}

}  // namespace
}  // namespace tarvo::farm
