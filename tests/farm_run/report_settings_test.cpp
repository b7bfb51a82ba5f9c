/*
 * Checks how fertiliser prices reach the report and how a farm's monthly irrigation settings
 * become label and value rows. The price tests load a farm's settings into the shared cost table,
 * or put known amounts into the shared budget table and price them by hand. The irrigation tests
 * use a fixture that builds a three-block farm, run the report and read the rows back from the
 * shared text tables. Those tables outlive a test, so the budget and irrigation tests clear their
 * case before writing to it.
 */
#include "farm/run/report_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_soil_inputs.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 2;

std::unique_ptr<TFarmDataV6> NewFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  return farm;
}

// Takes at least seven values, as the indexing is unchecked. Their order is that of entries 1 to 7
// of the report's cost table, so c[6], Na, is read back as entry 7.
void SetCosts(TReportSettingsV6& s, const std::vector<double>& c) {
  s.FertCostN = c[0];
  s.FertCostP = c[1];
  s.FertCostK = c[2];
  s.FertCostS = c[3];
  s.FertCostCa = c[4];
  s.FertCostMg = c[5];
  s.FertCostNa = c[6];
}

TEST(FertiliserCosts, NoCostEnteredUsesTheDefaults) {
  auto farm = NewFarm();
  SetCosts(*farm->GetReportSettings(), {0, 0, 0, 0, 0, 0, 0});
  // Starts as the opposite of the expected answer, so the check passes only if the load writes the
  // flag.
  bool hasCosts = true;
  LoadReportSettings(*farm, hasCosts);
  EXPECT_FALSE(hasCosts);
  EXPECT_FALSE(HasFertiliserCosts(*farm->GetReportSettings()));
  const double expected[8] = {1.48, 2.76, 1.45, 0.63, 0.1, 1.46, 0.8, 0};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(RunResultTables.ReportFertiliserCosts(n), expected[n - 1]) << n;
}

TEST(FertiliserCosts, EnteredCostsAreKeptAndANegativeOneIsNoCost) {
  auto farm = NewFarm();
  TReportSettingsV6& s = *farm->GetReportSettings();
  // One entered cost switches off the defaults for all nutrients: N stays at 0 here instead of
  // falling back to 1.48.
  SetCosts(s, {0, 0, 0, 0, 0, 0, 2.5});
  bool hasCosts = false;
  LoadReportSettings(*farm, hasCosts);
  EXPECT_TRUE(hasCosts);
  EXPECT_TRUE(HasFertiliserCosts(s)) << "Na alone counts";
  EXPECT_EQ(RunResultTables.ReportFertiliserCosts(1), 0.0);
  EXPECT_EQ(RunResultTables.ReportFertiliserCosts(7), 2.5);

  // The flag still holds true from the load above, so this load has to set it back to false.
  SetCosts(s, {-1, 0, 0, 0, 0, 0, 0});
  LoadReportSettings(*farm, hasCosts);
  EXPECT_FALSE(hasCosts);
  EXPECT_FALSE(HasFertiliserCosts(s));
  EXPECT_EQ(RunResultTables.ReportFertiliserCosts(1), 1.48);
}

TEST(FertiliserCosts, CostsOfAKnownProgrammePerHa) {
  ClearScenarioResults(kCase);
  auto farm = NewFarm();
  TReportSettingsV6& s = *farm->GetReportSettings();
  SetCosts(s, {2, 3, 1, 0.5, 0.1, 1, -4});
  constexpr int line = 4;
  // Nutrient first, budget row second; the returned reference lets the test write straight into
  // the shared table.
  auto row = [](int n, int r) -> double& { return BlockNutrientBudget(kCase, line, n, r); };
  row(1, 1) = 100;  // N fertiliser
  row(2, 1) = 30;
  row(4, 1) = 20;
  row(8, 1) = 1000;  // H is never priced
  row(1, 13) = 10;   // effluent rows
  row(3, 14) = 40;
  row(1, 19) = 5;
  row(7, 20) = 1;
  row(5, 4) = 500;
  row(2, 4) = 2;
  // A prices row 1 only: 200 + 90 + 10 = 300, with the 1000 of H adding nothing.
  EXPECT_DOUBLE_EQ(CalcFertiliserCostA(s, kCase, line), 100 * 2 + 30 * 3 + 20 * 0.5);
  // B adds up rows 13, 14, 19 and 20, so N is 10 + 5 = 15 and the total is 30 + 40 - 4 = 66. The
  // negative Na cost is applied as entered, although it would not count as a cost by itself.
  EXPECT_DOUBLE_EQ(CalcFertiliserCostB(s, kCase, line), 15 * 2 + 40 * 1 + 1 * -4.0);
  EXPECT_DOUBLE_EQ(CalcFertiliserCostC(s, kCase, line), 500 * 0.1 + 2 * 3);
  EXPECT_EQ(CalcFertiliserCostA(s, kCase, 0), 0.0) << "the farm line is its own line";
}

// An irrigated farm of a pastoral block (travelling irrigator), a fruit block without monthly
// settings and a house block.
class IrrigationReport : public ::testing::Test {
 protected:
  // The new farm already has one block, so two additions make three. The block count, types and
  // available water are set after the clears, so that no clear can undo them.
  void SetUp() override {
    ClearScenarioResults(kCase);
    ClearModelResults();
    farm_ = NewFarm();
    farm_->AddBlock();
    farm_->AddBlock();
    SetBlock(1, 1, true, 2);
    SetBlock(2, 4, false, 1);
    SetBlock(3, 10, true, 1);
    ModelWorkingArrays.ModelBlockCount = 3;
    ModelWorkingArrays.BlockProfileAvailableWater(1) = 120;
  }
  // Blocks count from 1. The type goes into both the farm and the model's working arrays, and the
  // two must agree.
  void SetBlock(int k, int type, bool monthly, int system) {
    TBlockV6& b = Block(k);
    b.BlockType = type;
    b.IrrHasMon = monthly;
    b.IrrAppMethod = system;
    ModelWorkingArrays.ModelBlockTypes(k) = type;
  }
  TBlockV6& Block(int k) { return *ChildOfClass<TBlockV6>(farm_.get(), k - 1); }
  TIrrManagementMonV6& Month(int k, int m) {
    return *ChildOfClass<TBlockMonthV6>(&Block(k), m - 1)->GetIrrManagement();
  }
  // Reads the five row slots of a month in order and skips those with an empty label, so a gap
  // between rows would not show.
  static std::vector<std::string> Rows(int k, int m) {
    std::vector<std::string> rows;
    for (int r = 1; r <= 5; ++r) {
      const std::string& label = ReportStringTables.CaseIrrigationLabels(kCase, k, m, r);
      if (!label.empty())
        rows.push_back(label + "=" + ReportStringTables.CaseIrrigationValues(kCase, k, m, r));
    }
    return rows;
  }

  std::unique_ptr<TFarmDataV6> farm_;
};

TEST_F(IrrigationReport, EnteredValuesOfAMonth) {
  // Travelling irrigator with default option 3 is not a default setting: the entered values show.
  Month(1, 1).DefaultOption = 3;
  Month(1, 1).ReturnPeriod = 7;
  Month(1, 2).DefaultOption = 3;
  // The critical method picks the unit of target and trigger: 2 gives mm, 1 gives % of PAW.
  Month(1, 2).CriticalMethod = 2;
  Month(1, 2).TargetPoint = 30;
  Month(1, 2).TriggerPoint = 12;
  Month(1, 3).DefaultOption = 3;
  Month(1, 3).CriticalMethod = 1;
  Month(1, 3).SpecifiedDepth = 25;
  Month(1, 3).ReturnPeriod = 10;
  Month(1, 3).TargetPoint = 90;
  Month(1, 3).TriggerPoint = 50;
  Month(1, 3).ApplicationDepth = 40;  // a sixth item does not fit
  // Depth, return period, target, trigger and application depth take the five slots, so the frost
  // days get no row.
  Month(1, 3).FrostDays = 3;
  FillIrrigationReport(*farm_, kCase);
  EXPECT_EQ(ReportStringTables.CaseIrrigationSystemNames(kCase, 1), "Travelling irrigator");
  EXPECT_EQ(Rows(1, 1), std::vector<std::string>{"Return period (days)=7"});
  EXPECT_EQ(Rows(1, 2),
            (std::vector<std::string>{"Target to apply to mm=30", "Trigger to start applying mm=12"}));
  EXPECT_EQ(Rows(1, 3), (std::vector<std::string>{"Depth per application (mm)=25", "Return period (days)=10",
                                                  "Target to apply to (% of PAW)=90",
                                                  "Trigger to start applying (% of PAW)=50",
                                                  "Application depth (mm)=40"}));
  EXPECT_TRUE(Rows(1, 4).empty()) << "a month without settings has no rows";
}

TEST_F(IrrigationReport, DefaultsOfAMonthInTheirOrder) {
  TIrrManagementMonV6& m = Month(1, 5);
  m.DefaultOption = 1;
  m.SMassessment = 3;  // measured soil moisture, scheduled by depth limits
  m.SMuse = 2;
  FillIrrigationReport(*farm_, kCase);
  // System 2 and 120 mm repeat what SetUp gave block 1. As the expected numbers come from the same
  // function, this test checks labels, order, the skipping of zeros and the cut to five rows, not
  // the defaults themselves.
  const IrrigationDefaults d = GetIrrigationDefaults(m, 2, 120);
  std::vector<std::string> expected;
  auto add = [&](const char* label, int v) {
    if (v > 0) expected.push_back(std::string(label) + "=" + std::to_string(v));
  };
  add("Default application depth (mm)", d.Depth);
  add("Default minimum application depth (mm)", d.MinimumDepth);
  add("Default maximum application depth (mm)", d.MaximumDepth);
  add("Default return period (days)", d.ReturnPeriod);
  add("Default minimum return period (days)", d.MinimumReturnPeriod);
  add("Default target to apply to (% of PAW)", d.TargetPoint);
  add("Default trigger to start applying  (% of PAW)", d.TriggerPoint);
  if (expected.size() > 5) expected.resize(5);
  // Keeps the comparison from passing on an almost empty list.
  ASSERT_GE(expected.size(), 3u);
  EXPECT_EQ(Rows(1, 5), expected);
}

TEST_F(IrrigationReport, OnlyIrrigatedBlocksOfTheModelledTypesReport) {
  // Both blocks get values to show, so silence can only come from block 2's missing monthly flag
  // and block 3's type.
  for (int k : {2, 3})
    for (int m = 1; m <= 12; ++m) {
      TIrrManagementMonV6* month = nullptr;
      if (k == 2)
        month = ChildOfClass<THortBlockMonthV6>(&Block(k), m - 1)->GetIrrManagement();
      else
        month = &Month(k, m);
      month->DefaultOption = 2;  // not a default setting of a pivot: the entered value shows
      month->ReturnPeriod = 5;
    }
  FillIrrigationReport(*farm_, kCase);
  for (int k : {2, 3}) {
    EXPECT_EQ(ReportStringTables.CaseIrrigationSystemNames(kCase, k), "") << k;
    for (int m = 1; m <= 12; ++m) EXPECT_TRUE(Rows(k, m).empty()) << k << " " << m;
  }

  Block(2).IrrHasMon = true;  // a fruit block reads its fruit-crop months
  FillIrrigationReport(*farm_, kCase);
  EXPECT_EQ(ReportStringTables.CaseIrrigationSystemNames(kCase, 2), "Linear and centre pivot");
  EXPECT_EQ(Rows(2, 12), std::vector<std::string>{"Return period (days)=5"});
}

// A run's reset empties only the blocks the report recorded: rows a run wrote are gone after the
// next run's reset, and so are rows the caller wrote after a reset that was not a run's.
TEST_F(IrrigationReport, ARunsResetEmptiesTheRowsOfEveryWriter) {
  // Looks at every block index, 0 included, not just the farm's three.
  auto noRows = [] {
    for (int k = 0; k <= kMaxBlocks; ++k)
      for (int m = 1; m <= 12; ++m)
        if (!Rows(k, m).empty()) return false;
    return true;
  };
  Month(1, 4).DefaultOption = 3;
  Month(1, 4).ReturnPeriod = 6;
  struct Case {
    const char* what;
    bool byReport;  // else the caller writes a row of block 30 after a reset that was not a run's
  };
  for (const Case& c : {Case{"written by the report", true}, Case{"written by the caller", false}}) {
    ClearScenarioResults(kCase);
    ClearScenarioResultsForRun(kCase, 3);
    if (c.byReport) {
      FillIrrigationReport(*farm_, kCase);
      ASSERT_EQ(Rows(1, 4), std::vector<std::string>{"Return period (days)=6"}) << c.what;
    } else {
      // This full clear comes between the run's reset and the direct write, so no report has
      // recorded the row. The next run's reset must still empty it, although it is told of 3
      // blocks only.
      ClearScenarioResults(kCase);
      // A label alone is enough, because Rows ignores the value of an unlabelled slot and keeps
      // any labelled one.
      ReportStringTables.CaseIrrigationLabels(kCase, kMaxBlocks, 7, 2) = "Depth";
      ASSERT_FALSE(noRows()) << c.what;
    }
    ClearScenarioResultsForRun(kCase, 3);
    EXPECT_TRUE(noRows()) << c.what;
    // The next run's report writes again what the reset emptied.
    FillIrrigationReport(*farm_, kCase);
    EXPECT_EQ(Rows(1, 4), std::vector<std::string>{"Return period (days)=6"}) << c.what;
    ClearScenarioResultsForRun(kCase, 3);
    EXPECT_TRUE(noRows()) << c.what;
  }
}

}  // namespace
}  // namespace tarvo::farm
