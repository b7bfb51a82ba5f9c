// The fertiliser-cost rows of the block reports: every block model prices its own written line
// with the report settings' costs and closes its other values with the same rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_budget.h"
#include "farm/blocks/cut_carry_block_budget.h"
#include "farm/blocks/cut_carry_block_state.h"
#include "farm/blocks/fruit_budget.h"
#include "farm/blocks/pastoral_budget.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

// Prices one budget line by hand and checks that the pastoral, crop, fruit and cut-and-carry
// models each report the same fertiliser-cost rows from it. The inputs go into the shared budget
// array at kRun and kSlot, a block model's fill function runs, and the rows are read back from the
// shared report string tables. Because those tables and the model states are global, each case
// must reset them before it writes its inputs. A second test calls the row writer directly on a
// nearly full table.
constexpr int kRun = 3, kSlot = 5;

using Rows = std::vector<std::pair<std::string, std::string>>;

// A label must match exactly. A new kind of cost row has to be added here too, or CostRows skips
// it, and for the pastoral kind the position check could still pass.
bool IsCostLabel(const std::string& label) {
  namespace text = fertiliser_cost_text;
  return label == text::Fertiliser || label == text::Organic || label == text::Effluent ||
         label == text::NoCosts;
}

// The cost rows of the block's other values, in order, and where the first one stands.
Rows CostRows(int& first) {
  const TReportStringTables& t = ReportStringTables;
  Rows rows;
  // Report rows count from 1, so 0 means that no cost row was found.
  first = 0;
  for (int r = 1; r <= t.BlockOtherValueCount(kRun, kSlot); ++r) {
    const std::string& label = t.BlockOtherValueLabels(kRun, kSlot, r);
    if (!IsCostLabel(label)) continue;
    if (first == 0) first = r;
    rows.emplace_back(label, t.BlockOtherValueTexts(kRun, kSlot, r));
  }
  return rows;
}

struct BlockKind {
  const char* name;
  // Selects the position check: true requires the last cost row to be the block's last row, false
  // requires other rows after it.
  bool costRowsLast;  // the pastoral rows go on with the pasture contents
  std::function<void(TBlockV6&, TReportSettingsV6&)> fill;
};

const std::vector<BlockKind>& Kinds() {
  static const std::vector<BlockKind> kinds = {
      {"pastoral", false,
       [](TBlockV6& b, TReportSettingsV6& s) {
         // The block state is global, so each fill starts from a fresh one; otherwise a case would
         // see what the one before it left.
         PastoralState() = PastoralBlockState{};
         b.BlockType = 1;
         FillPastoralBlockOtherValues(b, s, kRun, kSlot, false);
       }},
      {"crop", true,
       [](TBlockV6& b, TReportSettingsV6& s) {
         CropBlockState& st = CropState();
         ClearCropBlockState(st);
         b.BlockType = 5;
         FillCropBlockOtherValues(st, b, kRun, kSlot);
         // Only this second step receives the settings, so the crop's cost rows come from here,
         // after its other values.
         FinishCropBlockReport(st, b, s, kRun, kSlot, 1.0);
       }},
      {"fruit", true,
       [](TBlockV6& b, TReportSettingsV6& s) {
         FruitState() = FruitBlockState{};
         b.BlockType = 4;
         FillFruitBlockBudget(b, s, kRun, kSlot, 1, 1, 0);
       }},
      {"cut and carry", true,
       [](TBlockV6& b, TReportSettingsV6& s) {
         CutCarryState() = CutCarryBlockState{};
         b.BlockType = 3;
         FillCutCarryBlockOtherValues(b, s, kRun, 0, 1, kSlot);
       }},
  };
  return kinds;
}

struct CostCase {
  const char* what;
  double costN, costP;
  double organicN, effluentN, importedEffluentP;  // rows 4, 13 and 19 of the line
  Rows expected;
};

TEST(FertiliserCostRows, EveryBlockKindWritesTheRowsOfItsOwnLine) {
  namespace text = fertiliser_cost_text;
  const std::string fertiliser(text::Fertiliser), organic(text::Organic), effluent(text::Effluent);
  // With costs of 2 for N and 3 for P, row 1 gives 100 x 2 + 20 x 3 = $260.00, organic N 10 x 2 =
  // $20.00, and effluent 5 x 2 + 1 x 3 = $13.00. The first case keeps its inputs but has zero
  // costs, so a single label with an empty text is expected.
  const CostCase cases[] = {
      {"no costs entered: one row without a value", 0, 0, 10, 5, 1, {{std::string(text::NoCosts), ""}}},
      {"costs, no organic or effluent: the fertiliser row alone", 2, 3, 0, 0, 0, {{fertiliser, "$260.00"}}},
      {"costs with organic and effluent inputs: organic before effluent",
       2,
       3,
       10,
       5,
       1,
       {{fertiliser, "$260.00"}, {organic, "$20.00"}, {effluent, "$13.00"}}},
      {"effluent alone adds only its own row",
       2,
       0.5,
       0,
       0,
       4,
       {{fertiliser, "$210.00"}, {effluent, "$2.00"}}},
  };
  for (const BlockKind& kind : Kinds()) {
    for (const CostCase& c : cases) {
      ModelWorkingArrays = TModelWorkingArrays{};
      ClearScenarioResults(kRun);
      BlockNutrientBudget(kRun, kSlot, kNutN, 1) = 100;
      BlockNutrientBudget(kRun, kSlot, kNutP, 1) = 20;
      BlockNutrientBudget(kRun, kSlot, kNutH, 1) = 50;  // H is never priced
      BlockNutrientBudget(kRun, kSlot, kNutN, 4) = c.organicN;
      BlockNutrientBudget(kRun, kSlot, kNutN, 13) = c.effluentN;
      BlockNutrientBudget(kRun, kSlot, kNutP, 19) = c.importedEffluentP;
      // Read by mistake at a cost of 2, this would turn the organic row from $20.00 into $2020.00.
      BlockNutrientBudget(kRun, kSlot + 1, kNutN, 4) = 1000;  // another block's line is not priced
      TBlockV6 block(nullptr);
      TReportSettingsV6 settings(nullptr);
      settings.FertCostN = c.costN;
      settings.FertCostP = c.costP;
      kind.fill(block, settings);

      int first = 0;
      // Compares labels, texts and order at once, and sets first for the position checks below.
      EXPECT_EQ(CostRows(first), c.expected) << kind.name << ": " << c.what;
      const int count = ReportStringTables.BlockOtherValueCount(kRun, kSlot);
      // If n cost rows start at first and first + n - 1 equals the count, they are also
      // contiguous. Two rows starting at 9 must end a table of 10.
      if (kind.costRowsLast)
        EXPECT_EQ(first + static_cast<int>(c.expected.size()) - 1, count)
            << kind.name << ": the count includes the cost rows, the last ones written";
      else
        EXPECT_LT(first + static_cast<int>(c.expected.size()) - 1, count) << kind.name;
    }
  }
}

TEST(FertiliserCostRows, RowsPastTheTableAreDroppedAndCounted) {
  ClearScenarioResults(kRun);
  // Leaves room for exactly one more row.
  for (int r = 1; r <= kOtherValueLines - 1; ++r) AppendBlockOtherValue(kRun, kSlot, "Row", "0", r);
  TReportSettingsV6 settings(nullptr);
  settings.FertCostN = 1;
  BlockNutrientBudget(kRun, kSlot, kNutN, 1) = 10;
  BlockNutrientBudget(kRun, kSlot, kNutN, 4) = 10;
  BlockNutrientBudget(kRun, kSlot, kNutN, 14) = 10;
  // Budget rows 1, 4 and 14 each hold N at a cost of 1, so three cost rows are due: one fits, and
  // the return value counts the two dropped.
  EXPECT_EQ(AppendFertiliserCostRows(kRun, kSlot, settings), 2);
  EXPECT_EQ(ReportStringTables.BlockOtherValueCount(kRun, kSlot), kOtherValueLines);
  EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kRun, kSlot, kOtherValueLines),
            fertiliser_cost_text::Fertiliser);
}

}  // namespace
}  // namespace tarvo::farm
