#include "farm/run/case_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 4;

// A comma list of n values, v(i) for item i (0-based).
template <class V>
std::string List(int n, V v) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i > 0) s += ',';
    s += std::to_string(v(i));
  }
  return s;
}

class CaseTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    ClearScenarioResults(kCase);
    RunResultTables.ProductFootprints.Fill(0.0);
    // The area totals belong to the model set-up, not to the clearing routines; earlier tests
    // of the same program may have left them set.
    w().ModelPastoralArea = w().ModelFodderRotationArea = 0.0;
  }
  static TModelWorkingArrays& w() { return ModelWorkingArrays; }
  static TReportStringTables& r() { return ReportStringTables; }
};

TEST_F(CaseTables, GHGSummaryByUnits) {
  w().ModelTotalFarmArea = 50;
  r().CaseGHGRows(kCase, 1) = 5000;  // methane
  r().CaseGHGRows(kCase, 4) = 2000;  // nitrous oxide
  r().CaseGHGRows(kCase, 9) = 3000;  // carbon dioxide from inputs
  r().CaseGHGRows(kCase, 41) = 9e9;  // takes part in no column
  FillGHGSummary(kCase, 1);
  EXPECT_EQ(r().CaseGHGSummary(kCase, 0), "100");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 1), "40");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 2), "40");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 7), "60");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 8), "60");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 15), "0");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 16), "200");
  FillGHGSummary(kCase, 2);
  EXPECT_EQ(r().CaseGHGSummary(kCase, 16), "59");  // 200 / 3.4
  EXPECT_EQ(r().CaseGHGSummary(kCase, 0), "29");
  FillGHGSummary(kCase, 3);
  EXPECT_EQ(r().CaseGHGSummary(kCase, 16), "100");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 0), "50");
  EXPECT_EQ(r().CaseGHGSummary(kCase, 7), "30");
  EXPECT_DOUBLE_EQ(GHGUnitsFactor(3, 0), 1.0);
  EXPECT_DOUBLE_EQ(GHGUnitsFactor(7, 10), 1.0);
}

TEST_F(CaseTables, SummariesOfAFarmWithoutAreaStayEmpty) {
  r().CaseGHGRows(kCase, 1) = 5000;
  r().CaseEnergyRows(kCase, 9) = 100;
  FillGHGSummary(kCase, 1);
  FillEnergySummary(kCase);
  EXPECT_EQ(r().CaseGHGSummary(kCase, 16), "");
  EXPECT_EQ(r().CaseEnergySummary(kCase, 8), "");
  FillGHGSummary(kCase, 3);  // shares need no area
  EXPECT_EQ(r().CaseGHGSummary(kCase, 16), "100");
}

TEST_F(CaseTables, EnergySummaryPerHectare) {
  w().ModelTotalFarmArea = 10;
  r().CaseEnergyRows(kCase, 9) = 100;
  r().CaseEnergyRows(kCase, 19) = 50;
  r().CaseEnergyRows(kCase, 26) = 30;
  r().CaseEnergyRows(kCase, 40) = 1e6;
  FillEnergySummary(kCase);
  EXPECT_EQ(r().CaseEnergySummary(kCase, 0), "10");
  EXPECT_EQ(r().CaseEnergySummary(kCase, 3), "8");
  EXPECT_EQ(r().CaseEnergySummary(kCase, 8), "18");
}

TEST_F(CaseTables, CategoryFootprints) {
  w().ModelDairyCowNumber = 1;
  w().AnimalTypeStockUnits(3) = 200;
  w().ModelCropArea = 4;
  r().CaseGHGCategoryTotals(kCase, 1) = 3000;
  r().CaseGHGCategoryTotals(kCase, 2) = 1000;
  r().CaseGHGCategoryTotals(kCase, 3) = 5000;
  r().CaseGHGCategoryTotals(kCase, 10) = 400;
  r().CaseGHGCategoryTotals(kCase, 11) = 10;
  FillCategoryFootprints(kCase);
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 1), "4000");
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 2), "");
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 3), "25");
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 4), "");
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 9), "");
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 10), "100");
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 11), "");  // no supplements exported
  w().ModelBlockCount = 1;
  w().BlockExportedSupplementDM(1) = 8;
  FillCategoryFootprints(kCase);
  EXPECT_EQ(r().CaseGHGByCategory(kCase, 11), "1.25");
  EXPECT_EQ(r().CaseEnergyByCategory(kCase, 11), "0.0");
}

TEST_F(CaseTables, ProductFootprintsOnlyWhenPositive) {
  SetProductFootprintLabels();
  EXPECT_EQ(ProductFootprintLabels[0], "Milk (/kg milksolids)");
  EXPECT_EQ(ProductFootprintLabels[7], "");
  EXPECT_EQ(ProductFootprintLabels[18], "Pigs liveweight (/kg LWT)");
  RunResultTables.ProductFootprints(1, 1) = 8.04;  // dairy milk, greenhouse gas
  RunResultTables.ProductFootprints(8, 7) = 2.25;  // pig liveweight, energy
  FillProductFootprints(kCase);
  EXPECT_EQ(r().CaseGHGByProduct(kCase, 0), "8.0");
  EXPECT_EQ(r().CaseEnergyByProduct(kCase, 0), "");
  EXPECT_EQ(r().CaseEnergyByProduct(kCase, 18), "2.3");
  EXPECT_EQ(r().CaseGHGByProduct(kCase, 18), "");
}

TEST_F(CaseTables, GrazingTimeShare) {
  EXPECT_DOUBLE_EQ(GrazingTimeShare(1, 1), 1.0);  // never off the paddock
  w().MonthlyPadPercent(1, 6) = 50;               // half the herd on the pad 20 h a day in June
  w().MonthlyPadHours(1, 6) = 4;
  w().MonthlyStandOffPercent(1, 7) = 100;  // all stood off 2 h (units 1) or 2 days (units 2)
  w().MonthlyStandOffHours(1, 7) = 2;
  EXPECT_DOUBLE_EQ(GrazingTimeShare(1, 1), 1.0 - (30 * 10.0 + 31 * 2.0) / 8760);
  EXPECT_DOUBLE_EQ(GrazingTimeShare(1, 2), 1.0 - (30 * 10.0 + 2 * 24.0) / 8760);
}

TEST_F(CaseTables, StockByTypeWithoutGrazedArea) {
  w().ModelTotalFarmArea = 20;
  w().AnimalTypePresent(3) = true;
  w().AnimalTypeStockUnits(3) = 150;
  AnimalFeedReportTables.FeedSources[1](3, 1) = 6000 * 12;
  r().FarmStockingRates(kCase, 3) = 7.5;
  FillStockByType(kCase, 1);
  EXPECT_FALSE(CaseStockByTypeGrazedArea);
  EXPECT_EQ(r().CaseStockByType(kCase, 2, 0), "Sheep");
  EXPECT_EQ(r().CaseStockByType(kCase, 2, 1), "7.5");
  EXPECT_EQ(r().CaseStockByType(kCase, 2, 2), "");
  EXPECT_EQ(r().CaseStockByType(kCase, 2, 3), "150");
  EXPECT_EQ(r().CaseStockByType(kCase, 2, 4), "12");
  EXPECT_EQ(r().CaseStockByType(kCase, 2, 5), "150");
  EXPECT_EQ(r().CaseStockByType(kCase, 8, 0), "Total");
  EXPECT_EQ(r().CaseStockByType(kCase, 8, 2), "");
  EXPECT_EQ(r().CaseStockByType(kCase, 0, 0), "");
  w().ModelBlockCount = 1;
  CalcBlockStockingRates(kCase);
  EXPECT_DOUBLE_EQ(r().FarmStockingRates(kCase, 3), 7.5);  // left as it was
}

TEST_F(CaseTables, BlockStockingRatesShareTheTypeDemandByPastureEaten) {
  w().ModelBlockCount = 2;
  w().ModelBlockTypes(1) = 1;
  w().ModelBlockTypes(2) = 3;
  w().ModelBlockAreas(1) = 10;
  w().ModelBlockAreas(2) = 30;
  w().ModelPastoralArea = 10;
  w().AnimalTypePresent(1) = true;
  for (int b : {1, 2}) {
    w().BlockPastureIntake(b, 1, 1) = 100;
    w().BlockMonthlyPastureME(b, 1) = 11;
  }
  AnimalFeedReportTables.FeedSources[1](1, 1) = 6000 * 400;  // 400 stock units fed in January
  CalcBlockStockingRates(kCase);
  EXPECT_DOUBLE_EQ(r().BlockStockingRates(kCase, 1, 1, 1), 10.0);  // 100 of 400 on 10 ha
  EXPECT_DOUBLE_EQ(r().BlockStockingRates(kCase, 2, 1, 1), 10.0);
  EXPECT_DOUBLE_EQ(r().BlockStockingRates(kCase, 1, 1, 0), 10.0);
  EXPECT_DOUBLE_EQ(r().FarmStockingRates(kCase, 1), 10.0);  // the cut-and-carry block is not grazed area
  EXPECT_DOUBLE_EQ(r().BlockStockingRates(kCase, 1, 1, 2), 0.0);
}

TEST_F(CaseTables, FeedAndDietTables) {
  w().AnimalMonthlyME(4, 3) = 1000;
  w().AnimalAnnualME(4) = 1000;
  AnimalFeedReportTables.FeedSources[1](4, 3) = 600;
  AnimalFeedReportTables.FeedSources[2](4, 3) = 300;
  AnimalFeedReportTables.FeedSeriesA(4, 3) = 12.4;
  AnimalFeedReportTables.FeedSources[1](4, 5) = 50;  // fed in a month without demand
  BuildReportSubTables(kCase, 1);
  EXPECT_EQ(r().MonthlyFeedTextsA(kCase, 4, 3), "12");
  EXPECT_EQ(r().MonthlyMETexts(kCase, 4, 0), "1000");
  EXPECT_EQ(r().DietSourceTexts1(kCase, 4, 3), "600");
  EXPECT_EQ(r().DietSourceShareTexts2(kCase, 4, 3), "33");
  EXPECT_EQ(r().DietSupplyRatioTexts(kCase, 4, 3), "90");
  EXPECT_EQ(r().DietSourceTexts1(kCase, 4, 5), "");
  EXPECT_EQ(r().DietSourceShareTexts1(kCase, 4, 5), "100");
  EXPECT_EQ(r().DietSupplyRatioTexts(kCase, 4, 5), "");
  EXPECT_EQ(r().DietSourceTexts1(kCase, 4, 0), "650");
  EXPECT_EQ(r().DietSupplyRatioTexts(kCase, 4, 0), "95");
  EXPECT_EQ(r().DietSourceTexts1(kCase, 5, 0), "");  // nothing fed to deer
}

// The diet tables of a type fed in one run are empty after the reset of the next run, in which
// only another type is fed: the reset empties the rows of every type the builder wrote.
TEST_F(CaseTables, DietRowsOfATypeFedInTheRunBeforeAreEmptied) {
  auto feed = [](int type, double me) {
    w().AnimalMonthlyME(type, 3) = me;
    w().AnimalAnnualME(type) = me;
    AnimalFeedReportTables.FeedSources[1](type, 3) = me * 0.6;
    AnimalFeedReportTables.FeedSources[5](type, 5) = me * 0.05;  // fed in a month without demand
  };
  ClearScenarioResultsForRun(kCase, 1);  // two runs in a row
  feed(4, 1000);
  FillDietBySource(kCase);
  ASSERT_EQ(r().DietSourceTexts1(kCase, 4, 3), "600");
  ClearScenarioResultsForRun(kCase, 1);
  feed(4, 0);
  feed(3, 500);
  FillDietBySource(kCase);
  EXPECT_EQ(r().DietSourceTexts1(kCase, 3, 3), "300");
  const struct {
    const char* name;
    const CaseTypeMonthTexts& table;
    int month;
  } cells[] = {{"amount", r().DietSourceTexts1, 3},
               {"year", r().DietSourceTexts1, 0},
               {"share without demand", r().DietSourceShareTexts5, 5},
               {"ratio", r().DietSupplyRatioTexts, 3}};
  for (const auto& c : cells) EXPECT_EQ(c.table(kCase, 4, c.month), "") << c.name;
}

class StockPresence : public CaseTables {
 protected:
  void SetUp() override {
    CaseTables::SetUp();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
  }
  std::unique_ptr<TFarmDataV6> farm_;
  TypeByMonth<bool> flags_{};
};

TEST_F(StockPresence, ReconciliationClassFourIsReplacements) {
  TStockReconV6& recon = *farm_->GetStockRecon();
  recon.stClass_dairy = List(30, [](int i) { return i == 0 ? 4 : (i == 1 ? 2 : 0); });
  recon.stNumberJuly_dairy = List(30, [](int i) { return i == 0 ? 40 : 0; });
  recon.stNumberJune_dairy = List(30, [](int i) { return i == 1 ? 300 : 0; });
  w().FarmInputFlags.StockReconEntered = true;
  GetMonthlyStockPresence(*farm_, 3, flags_);
  EXPECT_TRUE(flags_(2, 7));
  EXPECT_FALSE(flags_(1, 7));
  EXPECT_TRUE(flags_(1, 6));
  EXPECT_FALSE(flags_(2, 6));
  EXPECT_FALSE(flags_(7, 1));
}

TEST_F(StockPresence, GrazedOffMonthHasNoDairyAndOtherStockIsAlwaysThere) {
  farm_->SRDairy = 300;
  farm_->DairyReplaceFate = 3;  // replacements all year
  farm_->spadmongrazeoffDairy = List(24, [](int i) { return i == 5 ? 100 : 0; });
  w().FarmInputFlags.OtherStockData = true;
  GetMonthlyStockPresence(*farm_, 0, flags_);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(flags_(1, m), m != 6);
    EXPECT_TRUE(flags_(2, m));
    EXPECT_TRUE(flags_(8, m));
    EXPECT_FALSE(flags_(3, m));
  }
}

// Replacements follow the calving groups that hold a share of the herd: a date entered for a group
// without cows calves nobody.
TEST_F(StockPresence, ReplacementsFollowOnlyTheCalvingGroupsWithCows) {
  farm_->SRDairy = 300;
  farm_->DairyReplaceFate = 1;  // four months from calving
  farm_->CalvingHerdPercent = 100, farm_->CalvingHerdPercent2 = 0;
  farm_->Midcarvmonth = 8, farm_->Midcarvday = 1;
  farm_->Midcarvmonth2 = 3, farm_->Midcarvday2 = 1;
  w().FarmInputFlags.CalvingDatesEntered = true;
  w().ModelClimateIndex = 3;
  GetMonthlyStockPresence(*farm_, 3, flags_);
  EXPECT_TRUE(flags_(2, 8));
  for (int m : {3, 4, 5}) EXPECT_FALSE(flags_(2, m)) << m;
}

TEST_F(StockPresence, TableShowsPresenceAndBlocks) {
  farm_->SRSheep = 500;
  w().ModelBlockCount = 2;
  w().ModelBlockTypes(1) = 1;
  w().ModelBlockTypes(2) = 5;
  w().BlockMonthlyAnimalPresence(1, 3, 4) = true;
  w().BlockCropGrazingPresence(2, 3, 4) = true;
  w().BlockCropGrazingTime(2, 3, 4) = true;
  w().MonthlyPadPercent(3, 4) = 30;
  r().CaseStockPresenceTexts(kCase, 3, 33, 4) = "stale";  // block 30 of an earlier run
  BuildStockPresenceTable(*farm_, 3, kCase);
  EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 3, 0, 4), "Present");
  EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 3, 3, 4), "30 g");
  EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 3, 4, 4), "Pasture");
  EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 3, 5, 4), "Crop - p");
  EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 3, 33, 4), "");
  EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 1, 0, 4), "");
  EXPECT_EQ(ChildCountOfClass<TWinterPadV6>(farm_.get()), 0);  // the table adds no pads
}

// A farm of fewer blocks after a bigger one: the bigger farm's block rows are emptied whether the
// table is built again at once or after the case's reset of a run; the cells a row-0 text and the
// smaller farm's own rows show are rewritten.
TEST_F(StockPresence, BlockRowsOfABiggerFarmBeforeAreEmptied) {
  const struct {
    const char* name;
    bool runResetBetween;
  } cases[] = {{"built again at once", false}, {"after the reset of the next run", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScenarioResults(kCase);
    w().ModelBlockCount = 6;
    for (int b = 1; b <= 6; ++b) {
      w().ModelBlockTypes(b) = 1;
      w().BlockMonthlyAnimalPresence(b, 3, 4) = true;
    }
    w().MonthlyPadPercent(3, 4) = 30;
    BuildStockPresenceTable(*farm_, 3, kCase);
    ASSERT_EQ(r().CaseStockPresenceTexts(kCase, 3, 9, 4), "Pasture");  // block 6
    if (c.runResetBetween) ClearScenarioResultsForRun(kCase, 2);
    w().ModelBlockCount = 2;
    w().BlockMonthlyAnimalPresence(2, 3, 4) = false;
    w().MonthlyPadPercent(3, 4) = 0;
    BuildStockPresenceTable(*farm_, 3, kCase);
    EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 3, 4, 4), "Pasture");
    for (int row : {3, 5, 6, 9}) EXPECT_EQ(r().CaseStockPresenceTexts(kCase, 3, row, 4), "") << "row " << row;
    for (int b = 1; b <= 6; ++b) w().BlockMonthlyAnimalPresence(b, 3, 4) = false;
  }
}

// The pad cell has the " g" suffix unless the type's first pad keeps the animals on it (method 1,
// or method 2 without pad hours); a type without a pad grazes too.
TEST_F(StockPresence, PadCellFollowsTheTypesFirstPad) {
  const struct {
    int type, method;
    double hours;
    const char* text;
  } cases[] = {{3, 1, 6, "30"}, {4, 2, 0, "30"}, {5, 2, 6, "30 g"}, {6, 3, 0, "30 g"}, {7, 0, 0, "30 g"}};
  for (const auto& c : cases) {
    if (c.method != 0) farm_->GetWinterPad(c.type)->GrazingMethod = c.method;
    w().MonthlyPadPercent(c.type, 4) = 30;
    w().MonthlyPadHours(c.type, 4) = c.hours;
  }
  farm_->AddNewChild<TWinterPadV6>()->animaltype = 3;  // a second sheep pad is not read
  BuildStockPresenceTable(*farm_, 3, kCase);
  for (const auto& c : cases) EXPECT_EQ(r().CaseStockPresenceTexts(kCase, c.type, 3, 4), c.text) << c.type;
}

}  // namespace
}  // namespace tarvo::farm
