/*
 * Marks cells in the shared model tables, calls a clear or a release, and reads the cells back to
 * see how far it reached. The tables are globals that keep their values from one test to the next,
 * so a test writes whatever it later compares. A clear of one case must spare the other cases,
 * while the clear of the working arrays must leave nothing of a larger farm behind. Further tests
 * pin the memory layout, the index checks and the freeing of string storage.
 */
#include "farm/data/model_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::farm {
namespace {

// Marks a few result tables of a case so that a clear can be seen.
void FillCase(int c, double v) {
  // Slot 0 is marked along with blocks 1 to 30, because the table has 31 slots per case. Nutrients
  // and rows count from 1, so their index 0 stays unmarked.
  for (int s = 0; s <= 30; ++s)
    for (int n = 1; n <= 8; ++n)
      for (int r = 1; r <= 56; ++r) BlockNutrientBudget(c, s, n, r) = v;
  auto& t = ReportStringTables;
  t.BudgetInputRows(c, 3, 10, 8) = std::string("row");
  t.BlockComments(c, 30) = std::string("comment");
  t.DataRequirementTable.Label(c, 0, 35) = std::string("label");
  // Rows 33 and 34 are neighbours that the clear treats differently: 33 is emptied and 34
  // survives. The pair therefore catches a clear that runs one row too far or stops one short.
  t.CaseStockPresenceTexts(c, 8, 33, 12) = std::string("x");
  t.CaseStockPresenceTexts(c, 8, 34, 12) = std::string("kept");
  t.CaseTotalArea(c) = 100.0;
  t.BlockSoilMonthTables(c, 15, 30, 24) = v;
}

TEST(ModelState, ClearingOneCaseLeavesTheOthers) {
  FillCase(1, 1.5);
  FillCase(2, 2.5);
  RunResultTables.CaseReportMessages[0] = std::string("message");
  RunResultTables.ReportFertiliserCosts(1) = 1.48;
  RunResultTables.IrrigationMonthTexts(30, 12, 2) = std::string("irr");
  RunResultTables.AnimalMEByLocationTexts(8, 13, 17) = std::string("1234");

  ClearScenarioResults(2);
  EXPECT_EQ(BlockNutrientBudget(1, 30, 8, 56), 1.5);
  EXPECT_EQ(BlockNutrientBudget(1, 0, 1, 1), 1.5);
  EXPECT_EQ(ReportStringTables.BudgetInputRows(1, 3, 10, 8), "row");
  EXPECT_EQ(ReportStringTables.BlockComments(1, 30), "comment");
  // The message and the cost sit among the run tables but go with case 1, so clearing case 2 must
  // spare them. Messages are counted from 0, which makes element 0 that of case 1, while costs are
  // indexed by the case number.
  EXPECT_EQ(RunResultTables.CaseReportMessages[0], "message");
  EXPECT_EQ(RunResultTables.ReportFertiliserCosts(1), 1.48);
  // Case 2 is gone, except the total area its report rewrites; the run tables go with any case.
  EXPECT_EQ(BlockNutrientBudget(2, 30, 8, 56), 0.0);
  EXPECT_EQ(ReportStringTables.BudgetInputRows(2, 3, 10, 8), "");
  EXPECT_EQ(ReportStringTables.DataRequirementTable.Label(2, 0, 35), "");
  EXPECT_EQ(ReportStringTables.CaseStockPresenceTexts(2, 8, 33, 12), "");
  EXPECT_EQ(ReportStringTables.CaseStockPresenceTexts(2, 8, 34, 12), "kept");
  EXPECT_EQ(ReportStringTables.CaseTotalArea(2), 100.0);
  EXPECT_EQ(ReportStringTables.BlockSoilMonthTables(2, 15, 30, 24), 0.0);
  EXPECT_EQ(RunResultTables.IrrigationMonthTexts(30, 12, 2), "");
  EXPECT_EQ(RunResultTables.AnimalMEByLocationTexts(8, 13, 17), "");

  ClearScenarioResults(1);
  for (int s = 0; s <= 30; ++s)
    for (int n = 1; n <= 8; ++n)
      for (int r = 1; r <= 56; ++r) ASSERT_EQ(BlockNutrientBudget(1, s, n, r), 0.0);
  EXPECT_EQ(RunResultTables.CaseReportMessages[0], "");
  EXPECT_EQ(RunResultTables.ReportFertiliserCosts(1), 0.0);
  EXPECT_EQ(ReportStringTables.BlockComments(1, 30), "");
}

TEST(ModelState, CaseOutsideOneToFiveClearsNothing) {
  // The first dimension has six entries, 0 to 5. Case 0 is thus a real but unused row and case 6
  // lies just past the end; both calls must return without touching case 1.
  BlockNutrientBudget(1, 1, 1, 1) = 7.0;
  ClearScenarioResults(0);
  ClearScenarioResults(6);
  EXPECT_EQ(BlockNutrientBudget(1, 1, 1, 1), 7.0);
}

TEST(ModelState, ClearModelResultsLeavesNoBlockOfAnEarlierRun) {
  auto& w = ModelWorkingArrays;
  for (int b = 1; b <= 30; ++b) {
    w.ModelBlockTypes(b) = 1;
    w.ModelBlockAreas(b) = 10.0;
    w.ModelBlockNames(b) = std::string("Block");
    w.BlockInputFlags.Snow(b) = true;
    w.BlockUrineExcreta(b, 8, 12, 8) = 3.0;
    w.BlockMonthlyAnimalPresence(b, 8, 12) = true;
  }
  w.ModelBlockCount = 30;
  w.ModelRunNote = std::string("relaxed");
  w.AnimalTypePresent(7) = true;
  w.ModelEffectiveFarmArea = 12.0;  // a farm total, set by the set-up on every run
  w.ImportedDairyLiquidMonthlyN(12) = 1.0;

  ClearModelResults();
  // A later run of a smaller farm loads only its own blocks.
  w.ModelBlockCount = 2;
  // Only blocks 1 and 2 are loaded again, so whatever shows up in blocks 3 to 30 below could only
  // come from the 30-block farm marked above.
  w.ModelBlockTypes(1) = w.ModelBlockTypes(2) = 5;
  for (int b = 3; b <= 30; ++b) {
    EXPECT_EQ(w.ModelBlockTypes(b), 0);
    EXPECT_EQ(w.ModelBlockAreas(b), 0.0);
    EXPECT_EQ(w.ModelBlockNames(b), "");
    EXPECT_FALSE(w.BlockInputFlags.Snow(b));
    EXPECT_EQ(w.BlockUrineExcreta(b, 8, 12, 8), 0.0);
    EXPECT_FALSE(w.BlockMonthlyAnimalPresence(b, 8, 12));
  }
  EXPECT_EQ(w.ModelRunNote, "");
  EXPECT_FALSE(w.AnimalTypePresent(7));
  EXPECT_EQ(w.ImportedDairyLiquidMonthlyN(12), 0.0);
  EXPECT_EQ(w.ModelEffectiveFarmArea, 12.0);
}

TEST(ModelState, TableLayoutIsLastIndexFastest) {
  Table<int, 2, 3, 4> t;
  t(1, 2, 3) = 9;
  // With extents 2, 3 and 4, one step of the first index skips 3 x 4 = 12 elements and one of the
  // second skips 4. Element (1, 2, 3) is 12 + 8 + 3 = 23, the last of 24.
  EXPECT_EQ(t.data()[1 * 12 + 2 * 4 + 3], 9);
  EXPECT_EQ(TBlockNutrientBudget::size(), 6u * 31 * 9 * 57);
}

TEST(ModelState, IndexOutsideATableFailsInCheckedBuilds) {
  if (!kCheckedTables) GTEST_SKIP() << "indexes are checked only in debug and sanitizer builds";
  EXPECT_THROW(BlockNutrientBudget(6, 0, 1, 1), std::out_of_range);
  EXPECT_THROW(BlockNutrientBudget(1, 31, 1, 1), std::out_of_range);
  EXPECT_THROW(ModelWorkingArrays.ModelBlockTypes(-1), std::out_of_range);
  // Months end at 12, so 13 is one past the third dimension. The index has to be checked per
  // dimension, since the flat offset would still fall inside the table.
  EXPECT_THROW(ModelWorkingArrays.BlockDungExcreta(1, 1, 13, 1), std::out_of_range);
}

// Each text longer than a string keeps in place: released, it gives its storage back.
TEST(ModelState, ReleaseEmptiesEveryHeldStringAndFreesItsStorage) {
  constexpr std::size_t kLong = 40;
  std::string* const texts[] = {&ReportStringTables.BlockComments(5, 30),
                                &ReportStringTables.DataRequirementTable.Value(5, 30, 35),
                                &RunResultTables.GHGReportRowLabels(43),
                                &RunResultTables.FuelFactorNote,
                                &CaseReportTables.CasePSummaryFootnote,
                                &ModelWorkingArrays.ModelBlockNames(30),
                                &ModelWorkingArrays.ModelRunNote};
  for (std::string* text : texts) *text = std::string(kLong, 'x');
  ReleaseReportTables();
  ReleaseModelWorkingArrays();
  for (const std::string* text : texts) {
    EXPECT_EQ(*text, "");
    // An empty text alone proves little, since clearing a string usually keeps its buffer. A
    // capacity below the 40 characters assigned shows that the buffer was given back.
    EXPECT_LT(text->capacity(), kLong);
  }
}

}  // namespace
}  // namespace tarvo::farm
