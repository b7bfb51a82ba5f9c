// The crop feed tables are cleared where they stand: every table, and every block row that the
// run before or this run can have written.
#include "farm/blocks/crop_disposal.h"

#include <gtest/gtest.h>

#include <cstring>

#include "farm/data/model_state.h"
#include "tests/support/farm_state.h"

namespace tarvo::farm {
namespace {

bool AllZero(const TCropFeedTables& f) {
  static const TCropFeedTables zero{};
  return std::memcmp(&f, &zero, sizeof f) == 0;
}

void MarkEveryTable(int block) {
  TCropFeedTables& f = CropFeedTables;
  f.BlockCropFeedDM(block, 1, 6) = 1;
  f.CropFeedDM(2, 3) = f.CropFeedME(2, 3) = 1;
  f.CropFeedNutrients(1, 1, 1) = 1;
  f.SuppFedDM(4, 8, 12) = f.SuppFedME(1, 1, 1) = 1;
  f.SuppFedNutrients(4, 8, 12, 8) = 1;
  f.SuppFeedingLoss(3, 8) = 1;
  f.DigestibleFeedTotal = 1;
  f.ExportedSupplementNutrients(8) = 1;
  f.NonFarmGrazedDM(1) = f.NonFarmGrazedIndigestibleDM(1) = f.FedCropFreshA(1) = f.FedCropFreshB(1) = 1;
  f.FedDMTotal(8) = f.FedDigestDMTotal(8) = 1;
  f.BlockCropFeedNutrients(block, 8) = 1;
  ModelWorkingArrays.CropInSituME(8, 12) = 1;
}

TEST(ClearCropFeedTables, ClearsEveryTableAndTheRowsOfTheRunBefore) {
  struct Case {
    const char* name;
    int runBefore, run, row;  // blocks of the two runs (0: a plain reset), the row written before
  } cases[] = {
      {"after a plain reset, the last block", 0, 0, 30},
      {"a run of two blocks after one of ten, block ten", 10, 2, 10},
      {"a run of two blocks after one of two, block two", 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedModelState();
    ClearModelResults();
    ClearCropFeedTables();
    if (c.runBefore > 0) {
      ClearModelResultsForRun(c.runBefore);
      ClearCropFeedTables();
    }
    MarkEveryTable(c.row);
    if (c.run > 0) ClearModelResultsForRun(c.run);
    ClearCropFeedTables();
    EXPECT_TRUE(AllZero(CropFeedTables));
    EXPECT_EQ(ModelWorkingArrays.CropInSituME(8, 12), 0.0);
  }
}

}  // namespace
}  // namespace tarvo::farm
