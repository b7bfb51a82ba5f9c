/*
 * Sums and balances a block's nutrient budget line, copies it to and from the shared budget table,
 * and fills the block's report cells. The line functions work on a BlockTerms in memory, while
 * BudgetBalance works on the copy that WriteBlockBudgetLine has stored. Report writers check their
 * row against the table's limits before touching a cell and return false when it does not fit.
 * Budget report lines are placed by number and counted separately; other-value rows are appended
 * through a count kept in the table itself.
 */
#include "farm/blocks/block_frame.h"

#include <cmath>

#include "farm/data/float_compare.h"
#include "farm/inputs/fertiliser_costs.h"
#include "platform/number_format.h"

// Reads and writes: the block's line of BlockNutrientBudget, its budget report lines, codes and
// counts, its other-value rows and count; the fertiliser costs of the report settings.
namespace tarvo::farm {

namespace {

// A text written over a report cell: cleared and appended, the cell keeps its storage (cheaper than
// a general assign).
void SetCell(std::string& cell, std::string_view text) {
  cell.clear();
  cell.append(text.data(), text.size());
}

double SumRows(const BlockTerms& line, int nutrient, int first, int last) {
  double sum = 0.0;
  for (int row = first; row <= last; ++row) sum += line(row, nutrient);
  return sum;
}

CaseBudgetRows& LinesOf(BudgetLineKind kind) {
  TReportStringTables& t = ReportStringTables;
  switch (kind) {
    case BudgetLineKind::Input:
      return t.BudgetInputRows;
    case BudgetLineKind::Output:
      return t.BudgetOutputRows;
    default:
      return t.BudgetChangeRows;
  }
}

CaseBudgetRowCodes& CodesOf(BudgetLineKind kind) {
  TReportStringTables& t = ReportStringTables;
  switch (kind) {
    case BudgetLineKind::Input:
      return t.BudgetInputRowCodes;
    case BudgetLineKind::Output:
      return t.BudgetOutputRowCodes;
    default:
      return t.BudgetChangeRowCodes;
  }
}

CaseBySlot<int>& CountOf(BudgetLineKind kind) {
  TReportStringTables& t = ReportStringTables;
  switch (kind) {
    case BudgetLineKind::Input:
      return t.BudgetInputRowCount;
    case BudgetLineKind::Output:
      return t.BudgetOutputRowCount;
    default:
      return t.BudgetChangeRowCount;
  }
}

}  // namespace

double LineInputs(const BlockTerms& line, int nutrient) {
  return SumRows(line, nutrient, kFirstInputRow, kLastInputRow);
}

// The pool changes lie inside the output range, so the sum runs over rows 24..30 and 35..56 and
// steps over 31..34. LineBalance subtracts those four rows on their own; including them here would
// count them twice.
double LineOutputs(const BlockTerms& line, int nutrient) {
  return SumRows(line, nutrient, kFirstOutputRow, kFirstPoolChangeRow - 1) +
         SumRows(line, nutrient, kLastPoolChangeRow + 1, kLastOutputRow);
}

double LinePoolChange(const BlockTerms& line, int nutrient) {
  return SumRows(line, nutrient, kFirstPoolChangeRow, kLastPoolChangeRow);
}

double LineBalance(const BlockTerms& line, int nutrient) {
  return LineInputs(line, nutrient) - LineOutputs(line, nutrient) - LinePoolChange(line, nutrient);
}

// Subtracting rows 24..56 in one pass takes the pool changes along, which gives the same balance
// as LineBalance: inputs of 100, outputs of 70 and a pool change of 30 leave 0 either way.
double BudgetBalance(int run, int block, int nutrient) {
  double balance = 0.0;
  for (int row = kFirstInputRow; row <= kLastInputRow; ++row)
    balance += BlockNutrientBudget(run, block, nutrient, row);
  for (int row = kFirstOutputRow; row <= kLastOutputRow; ++row)
    balance -= BlockNutrientBudget(run, block, nutrient, row);
  return balance;
}

void WriteBlockBudgetLine(int run, int block, const BlockTerms& line) {
  // The table is indexed nutrient first and row second, the line the other way round.
  for (int n = 1; n <= kNutrients; ++n)
    for (int row = 1; row <= kBudgetRows; ++row) BlockNutrientBudget(run, block, n, row) = line(row, n);
}

void ReadBlockBudgetLine(int run, int block, BlockTerms& line) {
  // Clearing first keeps an earlier block's figures out of cells the loops below do not reach.
  line.Fill(0.0);
  for (int n = 1; n <= kNutrients; ++n)
    for (int row = 1; row <= kBudgetRows; ++row) line(row, n) = BlockNutrientBudget(run, block, n, row);
}

double SafeDivide(double numerator, double denominator, double neutral) {
  return IsNonZero(denominator) ? numerator / denominator : neutral;
}

// Unlike SafeDivide, which divides by a negative denominator, this gives 0 for a negative area as
// well as for none.
double PerHa(double amount, double area) { return IsPositive(area) ? amount / area : 0.0; }

// Rounding comes before formatting so that the formatter meets a whole number and its own
// treatment of halves plays no part: 2.5 becomes "2" and 3.5 becomes "4".
std::string ReportInteger(double value) {
  std::string text;
  platform::FormatFixedTo(text, 0, RoundTo(value));
  return text;
}

std::string ReportValue(std::string_view picture, double value) {
  return picture == "0" ? ReportInteger(value) : platform::FormatFloat(picture, value);
}

bool WriteBudgetReportLine(BudgetLineKind kind, int run, int slot, int line, std::string_view label,
                           const NutrientValues& values, int code) {
  // The check precedes the first write, so a refused line leaves the label, values and code of the
  // table as they were.
  if (line < 1 || line > kBudgetLinesPerKind) return false;
  CaseBudgetRows& rows = LinesOf(kind);
  SetCell(rows(run, slot, line, 0), label);
  // The texts of ReportValue("0.0") and ReportInteger, written over the cells' storage.
  for (int n = 1; n <= kNutrients; ++n) {
    if (n == kNutH)
      platform::FormatFixedTo(rows(run, slot, line, n), 1, values[n]);
    else
      platform::FormatFixedTo(rows(run, slot, line, n), 0, RoundTo(values[n]));
  }
  // With code 0 the cell keeps the code it already had.
  if (code != 0) CodesOf(kind)(run, slot, line) = code;
  return true;
}

void SetBudgetReportLineCount(BudgetLineKind kind, int run, int slot, int count) {
  // WriteBudgetReportLine does not touch this count, so it has to be set by its own call. It is
  // clamped to the table: -1 is stored as 0 and 14 as 10.
  CountOf(kind)(run, slot) = count < 0 ? 0 : (count > kBudgetLinesPerKind ? kBudgetLinesPerKind : count);
}

void ClearBlockOtherValues(int run, int slot) {
  TReportStringTables& t = ReportStringTables;
  // Texts are cleared in the whole table, not just up to the count, so no old row survives behind
  // a reset count.
  for (int row = 1; row <= kOtherValueLines; ++row) {
    t.BlockOtherValueLabels(run, slot, row).clear();
    t.BlockOtherValueTexts(run, slot, row).clear();
  }
  t.BlockOtherValueCount(run, slot) = 0;
}

namespace {

// The next row of a block's other values, its label written; 0 when the rows are full.
int NextOtherValueRow(int run, int slot, std::string_view label) {
  TReportStringTables& t = ReportStringTables;
  // A reference into the table, so the increment below is the stored count. Rows start at 1, which
  // frees 0 to mean full: a count of 34 yields row 35, and the next call yields 0.
  int& count = t.BlockOtherValueCount(run, slot);
  if (count < 0) count = 0;
  if (count >= kOtherValueLines) return 0;
  ++count;
  SetCell(t.BlockOtherValueLabels(run, slot, count), label);
  return count;
}

}  // namespace

bool AppendBlockOtherValue(int run, int slot, std::string_view label, std::string_view text) {
  const int row = NextOtherValueRow(run, slot, label);
  if (row == 0) return false;
  SetCell(ReportStringTables.BlockOtherValueTexts(run, slot, row), text);
  return true;
}

bool AppendBlockOtherValue(int run, int slot, std::string_view label, std::string_view picture,
                           double value) {
  // A value that is not a number goes the general way, whose test of it raises no flag.
  if (std::isnan(value)) return AppendBlockOtherValue(run, slot, label, ReportValue(picture, value));
  // The label is written as the row is claimed, so the value has to follow in the same call.
  const int row = NextOtherValueRow(run, slot, label);
  if (row == 0) return false;
  // The text of ReportValue, written over the cell's storage.
  std::string& text = ReportStringTables.BlockOtherValueTexts(run, slot, row);
  if (picture == "0")
    platform::FormatFloatTo(text, "0", RoundTo(value));
  else
    platform::FormatFloatTo(text, picture, value);
  return true;
}

void AppendBlockComment(int run, int slot, std::string_view text) {
  constexpr std::string_view kBetweenTexts = "\r\n\r\n";
  std::string& comment = ReportStringTables.BlockComments(run, slot);
  // The break goes in only between two non-empty texts, so a comment never starts or ends with one
  // because of an empty text.
  if (!comment.empty() && !text.empty()) comment += kBetweenTexts;
  comment += text;
}

// Rows that do not fit are counted and the work goes on, so the caller learns how many are
// missing. The fertiliser row is written even at zero cost; the organic and effluent rows need a
// non-zero one.
int AppendFertiliserCostRows(int run, int slot, const TReportSettingsV6& settings) {
  namespace text = fertiliser_cost_text;
  int dropped = 0;
  auto add = [&](std::string_view label, std::string_view value) {
    if (!AppendBlockOtherValue(run, slot, label, value)) ++dropped;
  };
  auto dollars = [](double cost) {
    std::string text(1, '$');
    text += platform::FormatFloat("0.00", cost);
    return text;
  };
  if (!HasFertiliserCosts(settings)) {
    add(text::NoCosts, "");
    return dropped;
  }
  add(text::Fertiliser, dollars(CalcFertiliserCostA(settings, run, slot)));
  // The letters of the cost functions do not follow the row order: organic comes from C and
  // effluent from B.
  const double organic = CalcFertiliserCostC(settings, run, slot);
  if (IsNonZero(organic)) add(text::Organic, dollars(organic));
  const double effluent = CalcFertiliserCostB(settings, run, slot);
  if (IsNonZero(effluent)) add(text::Effluent, dollars(effluent));
  return dropped;
}

}  // namespace tarvo::farm
