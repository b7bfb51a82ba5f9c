// The post-run nutrient balance check over budget fixtures: which slot and nutrients it names, the
// tolerance, H on pastoral blocks only, and the maintenance warning of a balanced run.
#include <gtest/gtest.h>

#include <string>

#include "farm/checks/nutrient_balance_check.h"
#include "farm/data/model_state.h"
#include "farm/data/support_address.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;
// Opening shared by every imbalance message. It takes the address from the same constant as the
// program, so changing that constant does not break the expectations.
const std::string kFixed = std::string("Internal calculation problem - please save file and send to ") +
                           kSupportEmailAddress + ". Not balancing";

// Starts each test from budgets that balance, so a message can come only from what the test
// changes. The budgets and block types live in shared model state, which has to be reset before it
// is filled.
class NutrientBalance : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedModelState();
    // Six blocks of every kind the balance covers (pastoral, crop, fruit, cut-and-carry, fodder crop,
    // outdoor pigs), each line closed: 10 in (row 3), 10 out (row 40) for every nutrient; the farm
    // line the same.
    const int types[] = {0, 1, 5, 4, 3, 2, 6};
    for (int slot = 0; slot <= 6; ++slot) {
      // Slot 0 is the farm line and has no block type; the leading 0 in types only keeps the
      // indexes aligned.
      if (slot > 0) ModelWorkingArrays.ModelBlockTypes(slot) = types[slot];
      for (int n = 1; n <= kNutrients; ++n) {
        BlockNutrientBudget(kCase, slot, n, 3) = 10.0;
        BlockNutrientBudget(kCase, slot, n, 40) = 10.0;
      }
    }
  }
  // Changes the input row alone, so the line is out by exactly this amount, with its sign. Calls
  // add up.
  static void Off(int slot, int nutrient, double by) { BlockNutrientBudget(kCase, slot, nutrient, 3) += by; }
  // Hands over old text to show that the balance check clears it when nothing is wrong.
  static std::string Check(int count = 6) {
    std::string m = "left by an earlier stage";
    const bool ok = CheckNutrientBalance(kCase, count, m);
    EXPECT_EQ(ok, m.empty());
    return m;
  }
};

TEST_F(NutrientBalance, ClosedBudgetsOfEveryBlockKindPass) { EXPECT_EQ(Check(), ""); }

// The tolerance lies between 0.00005, which passes, and 0.0002, which fails. Differences are
// printed with four decimals, so -1.23456 reads -1.2346. When blocks 1 and 4 are both out, only
// block 4 is expected, whereas two nutrients of one block are listed together.
TEST_F(NutrientBalance, NamesTheFailingSlotAndNutrients) {
  struct Case {
    const char* what;
    int slot, nutrient;
    double by;
    int slot2, nutrient2;
    double by2;
    std::string expected;
  };
  const Case cases[] = {
      {"N of block 3 off by 0.0002", 3, 1, 0.0002, 0, 0, 0, kFixed + " for block 3 for nut: N 0.0002"},
      {"N off by 0.00005 passes", 3, 1, 0.00005, 0, 0, 0, ""},
      {"two nutrients of one block", 2, 2, 0.001, 2, 3, -0.002,
       kFixed + " for block 2 for nut: P 0.0010, K -0.0020"},
      {"farm line alone", 0, 4, 0.5, 0, 0, 0, kFixed + " on farm for nut: S 0.5000"},
      {"the higher block only", 1, 1, 0.01, 4, 7, 0.02, kFixed + " for block 4 for nut: Na 0.0200"},
      {"H of a pastoral block", 1, 8, 0.003, 0, 0, 0, kFixed + " for block 1 for nut: H 0.0030"},
      {"H of a crop block is not tested", 2, 8, 5.0, 0, 0, 0, ""},
      {"H of the farm line is not tested", 0, 8, 5.0, 0, 0, 0, ""},
      {"fruit block Mg", 3, 6, -1.23456, 0, 0, 0, kFixed + " for block 3 for nut: Mg -1.2346"},
      {"cut-and-carry block Ca", 4, 5, 0.0002, 0, 0, 0, kFixed + " for block 4 for nut: Ca 0.0002"},
      {"fodder-crop block N", 5, 1, -0.0002, 0, 0, 0, kFixed + " for block 5 for nut: N -0.0002"},
      {"outdoor-pig block K", 6, 3, 0.25, 0, 0, 0, kFixed + " for block 6 for nut: K 0.2500"},
      {"H of an outdoor-pig block is not tested", 6, 8, 5.0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // The framework calls SetUp once per test, not per row; without this call the offsets of
    // earlier rows would remain.
    SetUp();
    Off(c.slot, c.nutrient, c.by);
    // Nutrient 0 marks the absence of a second offset. Slot 0 could not serve for that, as it is
    // the farm line.
    if (c.nutrient2 > 0) Off(c.slot2, c.nutrient2, c.by2);
    EXPECT_EQ(Check(), c.expected) << c.what;
  }
}

TEST_F(NutrientBalance, BlocksBeyondTheCountAreNotRead) {
  // Block 6 is clearly out of balance, but a count of 5 ends the walk before it.
  Off(6, 1, 1.0);
  EXPECT_EQ(Check(5), "");
}

TEST_F(NutrientBalance, PassesOnTheFirstMaintenanceWarningOfABalancedRun) {
  ReportStringTables.CaseBlockNames(kCase, 2) = "Flat";
  ReportStringTables.CaseBlockNames(kCase, 4) = "Hill";
  // Entered before the text of block 2 to show that the lowest block number decides, not the order
  // of writing. The warning also makes the check return false, because Check() ties the result to
  // an empty message.
  ReportStringTables.BlockMaintenanceMessages(kCase, 4) = "Later warning";
  ReportStringTables.BlockMaintenanceMessages(kCase, 2) = "Maintenance could not be solved";
  EXPECT_EQ(Check(), "Maintenance could not be solved for block: Flat");
  Off(1, 1, 0.01);  // an imbalance wins over the warning
  EXPECT_EQ(Check(), kFixed + " for block 1 for nut: N 0.0100");
}

}  // namespace
}  // namespace tarvo::farm
