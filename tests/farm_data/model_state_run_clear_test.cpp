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
  RunResultTables.SlotResultValues(slot) = 2.0;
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
         RunResultTables.SlotResultValues(slot) == 0.0 && model;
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

}  // namespace
}  // namespace tarvo::farm
