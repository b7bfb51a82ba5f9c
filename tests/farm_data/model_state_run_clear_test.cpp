// The resets of a run clear the block-indexed tables only as far as anything can have been written
// since the previous reset: the blocks of the run before, or every block after any other reset.
#include <gtest/gtest.h>

#include "farm/data/model_state.h"
#include "tests/support/farm_state.h"

namespace tarvo::farm {
namespace {

// Marks slot `slot` of case 1 and of the case-free and working tables.
void Mark(int slot) {
  BlockNutrientBudget(1, slot, 1, 1) = 1.0;
  ReportStringTables.BlockComments(1, slot) = "left";
  RunResultTables.BlockMonthlyGHGA(slot, 1) = 2.0;
  if (slot >= 1) {
    ModelWorkingArrays.ModelBlockAreas(slot) = 3.0;
    ModelWorkingArrays.BlockUrineExcreta.data()[slot * (decltype(ModelWorkingArrays.BlockUrineExcreta)::size() /
                                                        kBlockDim)] = 4.0;
  }
}

bool Cleared(int slot) {
  const bool model = slot < 1 || (ModelWorkingArrays.ModelBlockAreas(slot) == 0.0 &&
                                  ModelWorkingArrays.BlockUrineExcreta.data()[slot * (decltype(
                                      ModelWorkingArrays.BlockUrineExcreta)::size() / kBlockDim)] == 0.0);
  return BlockNutrientBudget(1, slot, 1, 1) == 0.0 && ReportStringTables.BlockComments(1, slot).empty() &&
         RunResultTables.BlockMonthlyGHGA(slot, 1) == 0.0 && model;
}

void RunResets(int blocks) {
  ClearScenarioResultsForRun(1, blocks);
  ClearModelResultsForRun(blocks);
}

TEST(RunResets, ClearWhatTheRunBeforeCanHaveWritten) {
  struct Case {
    const char* name;
    void (*before)();  // what happened since the last reset of a run
    int slot;          // a slot written since
  } cases[] = {
      {"a plain reset leaves every block to its caller",
       [] {
         ClearScenarioResults(1);
         ClearModelResults();
       },
       30},
      {"a run of five blocks wrote up to block 5", [] { RunResets(5); }, 5},
      {"the farm slot", [] { RunResets(1); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedModelState();
    c.before();
    Mark(c.slot);
    RunResets(2);
    EXPECT_TRUE(Cleared(c.slot));
  }
}

TEST(RunResets, ARunOfAnotherCaseCountsForEveryCase) {
  testing::ResetSharedModelState();
  RunResets(1);
  ClearScenarioResultsForRun(2, 6);  // a run of case 2 with six blocks
  BlockNutrientBudget(1, 6, 1, 1) = 1.0;
  ClearScenarioResultsForRun(1, 1);
  EXPECT_EQ(BlockNutrientBudget(1, 6, 1, 1), 0.0);
}

// After a plain reset a caller may have written any table: the next run's reset, of that case or
// (for the tables of the run) of any case, clears the tables no stage writes and every type of the
// case's intake report.
TEST(RunResets, TablesNoStageWritesAreClearedAfterAPlainReset) {
  struct Case {
    const char* name;
    int plainCase, runCase;
    bool caseTable;  // the case's table, or one of the run
  } cases[] = {
      {"the case's intake texts", 1, 1, true},
      {"the run's lysimeter series, after a plain reset of another case", 1, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedModelState();
    RunResets(1);
    ClearScenarioResults(c.plainCase);
    if (c.caseTable)
      ReportStringTables.AnimalDMIntakeReport(c.runCase, 8, 104) = "left";
    else
      RunResultTables.LysimeterMonthA(30, 24) = RunResultTables.LysimeterMonthB(30, 24) = 1.0;
    ClearScenarioResultsForRun(c.runCase, 1);
    EXPECT_EQ(ReportStringTables.AnimalDMIntakeReport(c.runCase, 8, 104), "");
    EXPECT_EQ(RunResultTables.LysimeterMonthA(30, 24), 0.0);
    EXPECT_EQ(RunResultTables.LysimeterMonthB(30, 24), 0.0);
  }
}

TEST(RunResets, BlockRowsOfARunAndTheReachOfAStage) {
  testing::ResetSharedModelState();
  ClearModelResults();
  TBlockRowReach reach;  // a stage's tables as a fresh library holds them: every row may be written
  EXPECT_EQ(BlockRowsOfRun(), kMaxBlocks);
  EXPECT_EQ(reach.RowsToClear(), kMaxBlocks);
  ClearModelResultsForRun(10);
  EXPECT_EQ(BlockRowsOfRun(), 10);
  EXPECT_EQ(reach.RowsToClear(), kMaxBlocks) << "the plain reset's rows";
  EXPECT_EQ(reach.RowsToClear(), 10);
  ClearModelResultsForRun(2);
  EXPECT_EQ(reach.RowsToClear(), 10) << "the rows of the run before";
  EXPECT_EQ(reach.RowsToClear(), 2);
  ModelWorkingArrays.ModelBlockCount = 4;  // a caller that counts more blocks than the reset
  EXPECT_EQ(BlockRowsOfRun(), 4);
  EXPECT_EQ(reach.RowsToClear(), 4);
  ModelWorkingArrays.ModelBlockCount = 31;  // refused before anything is written
  EXPECT_EQ(BlockRowsOfRun(), kMaxBlocks);
}

// The supplement passes clear the block rows of the run; the run's reset those of the run before;
// ClearWorkingTablesE every row.
TEST(RunResets, SupplementTablesClearTheBlockRowsARunCanHaveWritten) {
  auto& w = ModelWorkingArrays;
  auto mark = [&w](int b) {
    w.RemovedSuppItemDM(b, 3) = 1.0;
    w.BlockRemovedSuppFeeding(b, 1, 6) = true;
    w.SuppWrappedDM(b) = 1.0;
    w.ImportedSuppBlockNutrient(b, 2) = 1.0;
    w.SuppResidueDM(b) = 1.0;
    w.RemovedSuppBlockHarvestNutrient(b, 1) = 1.0;
    w.RemovedSuppResidueN(b) = 1.0;
  };
  auto cleared = [&w](int b) {
    return w.RemovedSuppItemDM(b, 3) == 0.0 && !w.BlockRemovedSuppFeeding(b, 1, 6) &&
           w.SuppWrappedDM(b) == 0.0 && w.ImportedSuppBlockNutrient(b, 2) == 0.0 &&
           w.SuppResidueDM(b) == 0.0 && w.RemovedSuppBlockHarvestNutrient(b, 1) == 0.0 &&
           w.RemovedSuppResidueN(b) == 0.0;
  };
  auto stages = [] {
    ClearSupplementFeedTables();
    ClearSupplementPartitionTables();
    ClearRemovedSupplementNutrients();
  };
  struct Case {
    const char* name;
    int runBlocks, row;
    void (*clear)();
  } cases[] = {
      {"the passes of a run of six blocks, its last block", 6, 6, stages},
      {"the passes after a plain reset, any block", 0, 30, stages},
      {"the reset of the next run, the last block of the run before", 6, 6,
       [] { ClearModelResultsForRun(1); }},
      {"ClearWorkingTablesE after a run of one block, any block", 1, 30, ClearWorkingTablesE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedModelState();
    ClearModelResults();
    if (c.runBlocks > 0) ClearModelResultsForRun(c.runBlocks);
    mark(c.row);
    mark(1);
    c.clear();
    EXPECT_TRUE(cleared(c.row));
    EXPECT_TRUE(cleared(1));
  }
}

}  // namespace
}  // namespace tarvo::farm
