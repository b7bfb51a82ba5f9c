#pragma once
// The frame every block model shares: the balance of a block's budget line, the writer of that
// line into BlockNutrientBudget, the bounded writers of the block's report lines and other-value
// rows, and the guarded arithmetic and rounding of report values.
#include <string>
#include <string_view>

#include "farm/blocks/block_state.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

// Budget rows 1..23 are inputs, 24..56 outputs; rows 31..34 of the outputs are the pool changes.
inline constexpr int kFirstInputRow = 1, kLastInputRow = 23;
inline constexpr int kFirstOutputRow = 24, kLastOutputRow = 56;
inline constexpr int kFirstPoolChangeRow = 31, kLastPoolChangeRow = 34;
inline constexpr int kBudgetLinesPerKind = 10;  // report lines of each kind a block can hold

// A budget line in its written signs, Terms(row, nutrient): inputs, outputs (without the pool
// changes), pool changes, and the balance inputs - outputs - pool changes (0 when it closes).
double LineInputs(const BlockTerms& line, int nutrient);
double LineOutputs(const BlockTerms& line, int nutrient);
double LinePoolChange(const BlockTerms& line, int nutrient);
double LineBalance(const BlockTerms& line, int nutrient);

// The same balance of the block's line as written for the case: rows 1..23 minus rows 24..56.
double BudgetBalance(int run, int block, int nutrient);

// Writes all 56 rows of the 8 nutrients of the block's line for the case (rows the model leaves
// 0 are written 0), and reads them back.
void WriteBlockBudgetLine(int run, int block, const BlockTerms& line);
void ReadBlockBudgetLine(int run, int block, BlockTerms& line);

// Guarded arithmetic: a share of nothing is the neutral value, never NaN or infinity.
double SafeDivide(double numerator, double denominator, double neutral = 0.0);
double PerHa(double amount, double area);  // 0 on a block without area

// Report values: whole numbers round halves to even before the "0" picture; other pictures round
// as the picture does.
std::string ReportInteger(double value);
std::string ReportValue(std::string_view picture, double value);

// One budget report line of the block: the label in column 0 and the 8 nutrient values (N..Na
// "0", H "0.0"); code 0 writes no code. A line outside 1..10 is not written (false).
enum class BudgetLineKind { Input, Output, Change };
bool WriteBudgetReportLine(BudgetLineKind kind, int run, int slot, int line, std::string_view label,
                           const NutrientValues& values, int code = 0);
void SetBudgetReportLineCount(BudgetLineKind kind, int run, int slot, int count);

// Other-value rows of the block: appended after the rows already there; a row that would fall
// past the table's 35 rows is dropped and reported by false.
void ClearBlockOtherValues(int run, int slot);
bool AppendBlockOtherValue(int run, int slot, std::string_view label, std::string_view text);
bool AppendBlockOtherValue(int run, int slot, std::string_view label, std::string_view picture, double value);

// The block's comment keeps every sentence the block's stages give it: a later text joins what is
// there after two line breaks.
void AppendBlockComment(int run, int slot, std::string_view text);

// The fertiliser-cost rows every block model appends, pricing the block's line of the case as it
// is written: with costs entered, "$ on fertiliser per ha" and, when not zero, the organic and the
// effluent equivalents; without, one row "No fertiliser costs entered" with an empty value.
// Returns the rows that did not fit the table.
namespace fertiliser_cost_text {
inline constexpr std::string_view Fertiliser = "$ on fertiliser per ha";
inline constexpr std::string_view Organic = "$ fertiliser equivalent of organic per ha";
inline constexpr std::string_view Effluent = "$ fertiliser equivalent of effluent per ha";
inline constexpr std::string_view NoCosts = "No fertiliser costs entered";
}  // namespace fertiliser_cost_text
int AppendFertiliserCostRows(int run, int slot, const TReportSettingsV6& settings);

}  // namespace tarvo::farm
