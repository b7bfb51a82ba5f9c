#include "farm/blocks/block_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "farm/data/model_state.h"
#include "farm/run/scenario_results.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 3;
constexpr int kSlot = 5;

class BlockFrame : public ::testing::Test {
 protected:
  void SetUp() override { ClearScenarioResults(kCase); }
  static TReportStringTables& t() { return ReportStringTables; }
};

// A line with an input, an output, a pool change and a negated transfer closes when the pool
// change takes what is left.
TEST_F(BlockFrame, BalanceIsInputsLessOutputsLessPoolChange) {
  BlockTerms line;
  line(1, kNutP) = 30;    // fertiliser
  line(6, kNutP) = 0.5;   // rain
  line(26, kNutP) = 8;    // animal products
  line(28, kNutP) = 1.5;  // runoff
  line(51, kNutP) = -2;   // a transfer written negated counts as an output of -2
  EXPECT_DOUBLE_EQ(LineInputs(line, kNutP), 30.5);
  EXPECT_DOUBLE_EQ(LineOutputs(line, kNutP), 7.5);
  EXPECT_DOUBLE_EQ(LinePoolChange(line, kNutP), 0.0);
  EXPECT_DOUBLE_EQ(LineBalance(line, kNutP), 23.0);
  line(32, kNutP) = 23.0;
  EXPECT_DOUBLE_EQ(LineBalance(line, kNutP), 0.0);
  EXPECT_DOUBLE_EQ(LineBalance(line, kNutN), 0.0);  // other nutrients untouched

  WriteBlockBudgetLine(kCase, kSlot, line);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, kSlot, kNutP, 32), 23.0);
  EXPECT_DOUBLE_EQ(BudgetBalance(kCase, kSlot, kNutP), 0.0);
  BlockTerms back;
  ReadBlockBudgetLine(kCase, kSlot, back);
  for (int row = 1; row <= kBudgetRows; ++row) EXPECT_EQ(back(row, kNutP), line(row, kNutP)) << row;
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, kSlot + 1, kNutP, 1), 0.0);  // other slots untouched
}

TEST_F(BlockFrame, GuardedDivisionsGiveTheNeutralValue) {
  EXPECT_EQ(PerHa(12.0, 0.0), 0.0);
  EXPECT_EQ(PerHa(12.0, -1.0), 0.0);
  EXPECT_DOUBLE_EQ(PerHa(12.0, 4.0), 3.0);
  EXPECT_EQ(SafeDivide(1.0, 0.0), 0.0);
  EXPECT_EQ(SafeDivide(0.0, 0.0, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(SafeDivide(3.0, 4.0), 0.75);
}

TEST_F(BlockFrame, ReportIntegersRoundHalvesToEven) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {0.49, "0"}, {12.51, "13"}};
  for (const auto& c : cases) EXPECT_EQ(ReportInteger(c.value), c.text) << c.value;
  EXPECT_EQ(ReportValue("#0", 2.5), "3");  // pictures round halves away from zero
  EXPECT_EQ(ReportValue("0.0", 0.25), "0.3");
}

TEST_F(BlockFrame, BudgetReportLinesFormatHWithOneDecimalAndStayInTheTable) {
  NutrientValues v{};
  for (int n = 1; n <= 8; ++n) v[n] = n + 0.5;
  ASSERT_TRUE(WriteBudgetReportLine(BudgetLineKind::Output, kCase, kSlot, 5, "To water", v, 4));
  EXPECT_EQ(t().BudgetOutputRows(kCase, kSlot, 5, 0), "To water");
  EXPECT_EQ(t().BudgetOutputRows(kCase, kSlot, 5, 1), "2");  // 1.5 -> 2
  EXPECT_EQ(t().BudgetOutputRows(kCase, kSlot, 5, 2), "2");  // 2.5 -> 2
  EXPECT_EQ(t().BudgetOutputRows(kCase, kSlot, 5, 8), "8.5");
  EXPECT_EQ(t().BudgetOutputRowCodes(kCase, kSlot, 5), 4);
  EXPECT_FALSE(WriteBudgetReportLine(BudgetLineKind::Input, kCase, kSlot, 11, "x", v));
  EXPECT_FALSE(WriteBudgetReportLine(BudgetLineKind::Input, kCase, kSlot, 0, "x", v));
  SetBudgetReportLineCount(BudgetLineKind::Change, kCase, kSlot, 12);
  EXPECT_EQ(t().BudgetChangeRowCount(kCase, kSlot), 10);
}

// The other-value table holds 35 rows; a longer list loses its tail, never writes past the table.
TEST_F(BlockFrame, OtherValuesStopAtTheTable) {
  ClearBlockOtherValues(kCase, kSlot);
  int written = 0;
  for (int row = 1; row <= 41; ++row)
    written += AppendBlockOtherValue(kCase, kSlot, "Row " + std::to_string(row), "0", row) ? 1 : 0;
  EXPECT_EQ(written, 35);
  EXPECT_EQ(t().BlockOtherValueCount(kCase, kSlot), 35);
  EXPECT_EQ(t().BlockOtherValueLabels(kCase, kSlot, 35), "Row 35");
  EXPECT_EQ(t().BlockOtherValueTexts(kCase, kSlot, 35), "35");
  EXPECT_EQ(t().BlockOtherValueCount(kCase, kSlot + 1), 0);
}

}  // namespace
}  // namespace tarvo::farm
