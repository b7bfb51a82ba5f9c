#include "farm/blocks/block_frame.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/run/scenario_results.h"
#include "platform/number_format.h"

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


// The cells written in place hold the texts of the general formatting: the same rounding of
// halves, signs and large values, under any rounding mode, with the same error flags, and a
// longer text written over a cell leaves nothing of the shorter one before it and vice versa.
TEST_F(BlockFrame, OtherValuesAndBudgetCellsHoldTheTextsOfTheGeneralFormatting) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0.0,        -0.0,          0.5,          -0.5,         1.5,   2.5,    -2.5,
                           -0.4,       12.345,        -7.25,        999.95,       1e6 + 0.5,
                           2147483647.5, 2147483648.0, -2147483648.5, 4.5e12,     1e300, -inf,   inf,
                           nan};
  const char* pictures[] = {"0", "0.0", "0.00", "#0", "##0.0", "0.#", "#,##0"};
  const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  const int errors = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  for (const int mode : modes) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const char* picture : pictures) {
      ClearBlockOtherValues(kCase, kSlot);
      for (int longFirst = 0; longFirst < 2; ++longFirst) {
        int row = 0;
        for (const double value : values) {
          std::feclearexcept(FE_ALL_EXCEPT);
          const std::string expected = std::string(picture) == "0"
                                           ? platform::FormatFloat("0", RoundTo(value))
                                           : platform::FormatFloat(picture, value);
          const int expectedFlags = std::fetestexcept(errors);
          std::feclearexcept(FE_ALL_EXCEPT);
          // Each row first holds a text of another length.
          t().BlockOtherValueTexts(kCase, kSlot, row + 1) = longFirst ? std::string(40, 'x') : "";
          ASSERT_TRUE(AppendBlockOtherValue(kCase, kSlot, "Label", picture, value));
          ++row;
          EXPECT_EQ(std::fetestexcept(errors), expectedFlags) << picture << ' ' << value << ' ' << mode;
          EXPECT_EQ(t().BlockOtherValueTexts(kCase, kSlot, row), expected) << picture << ' ' << value << ' ' << mode;
          EXPECT_EQ(t().BlockOtherValueLabels(kCase, kSlot, row), "Label");
        }
        ClearBlockOtherValues(kCase, kSlot);
      }
    }
    NutrientValues v{};
    for (const double value : values) {
      for (int n = 1; n <= kNutrients; ++n) v[n] = value;
      std::feclearexcept(FE_ALL_EXCEPT);
      const std::string whole = platform::FormatFloat("0", RoundTo(value));
      const std::string tenths = platform::FormatFloat("0.0", value);
      const int expectedFlags = std::fetestexcept(errors);
      std::feclearexcept(FE_ALL_EXCEPT);
      (void)platform::FormatFloat("0", RoundTo(value));
      const int wholeFlags = std::fetestexcept(errors);
      std::feclearexcept(FE_ALL_EXCEPT);
      EXPECT_EQ(ReportInteger(value), whole) << value << ' ' << mode;
      EXPECT_EQ(std::fetestexcept(errors), wholeFlags) << value << ' ' << mode;
      std::feclearexcept(FE_ALL_EXCEPT);
      ASSERT_TRUE(WriteBudgetReportLine(BudgetLineKind::Input, kCase, kSlot, 2, "In", v));
      EXPECT_EQ(std::fetestexcept(errors), expectedFlags) << value << ' ' << mode;
      for (int n = 1; n <= kNutrients; ++n)
        EXPECT_EQ(t().BudgetInputRows(kCase, kSlot, 2, n), n == kNutH ? tenths : whole) << value << ' ' << mode;
    }
  }
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
  // Whole numbers by the rounding mode: halves to even, and the mode's direction otherwise.
  EXPECT_EQ(ReportInteger(-0.4), "0");
  EXPECT_EQ(ReportInteger(2147483647.5), "2147483648");
  EXPECT_EQ(ReportInteger(-2147483648.5), "-2147483648");
  std::fesetround(FE_UPWARD);
  EXPECT_EQ(ReportInteger(2.1), "3");
  EXPECT_EQ(ReportInteger(-2.9), "-2");
  std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace tarvo::farm
