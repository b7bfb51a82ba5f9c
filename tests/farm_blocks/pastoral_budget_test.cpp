/*
 * Checks the nutrient budget of a pastoral block by writing its terms into shared working state,
 * running one build or fill step and reading the result back. The build steps hand a signed line
 * or column to the caller, while the fill steps write texts and numbers to global report tables.
 * As this state is global, the fixture resets it before each test. The stocking texts have to be
 * filled before the maintenance texts, which build on them.
 */
#include "farm/blocks/pastoral_budget.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_state.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

constexpr int kRun = 2, kBlock = 4;

class PastoralBudget : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelWorkingArrays = TModelWorkingArrays{};
    PastoralState() = PastoralBlockState{};
    ClearScenarioResults(kRun);
  }
  double& T(int row, int n) { return PastoralState().Terms(row, n); }
  std::string& Entry(int k) { return ReportStringTables.BlockEffluentMaintenanceTexts(kRun, kBlock, k); }
};

TEST_F(PastoralBudget, LineCarriesTheRowsInTheirWrittenSigns) {
  for (int n = 1; n <= kNutrients; ++n) {
    // The five rows get different values, so a swapped row or a lost sign shows. Row 55 takes the
    // off-block excreta on top, 1.0 + 0.5 = 1.5, and row 5 sums the two kinds of other input, 1.0
    // + 2.0 = 3.0.
    T(51, n) = 2.0;
    T(53, n) = 3.0;
    T(55, n) = 1.0;
    T(47, n) = 4.0;
    T(49, n) = 5.0;
    ModelWorkingArrays.BlockOffBlockExcreta(kBlock, n) = 0.5;
    ModelWorkingArrays.BlockOtherInputNutrientsA(kBlock, 2, n) = 1.0;
    ModelWorkingArrays.BlockOtherInputNutrientsB(kBlock, 3, n) = 2.0;
  }
  PastoralState().OtherInputNToAir = 7.0;
  BlockTerms line;
  BuildPastoralBudgetLine(kBlock, line);
  for (int n = 1; n <= kNutrients; ++n) {
    EXPECT_DOUBLE_EQ(line(51, n), -2.0);
    EXPECT_DOUBLE_EQ(line(53, n), -3.0);
    EXPECT_DOUBLE_EQ(line(55, n), 1.5);
    EXPECT_DOUBLE_EQ(line(5, n), 3.0);
    EXPECT_DOUBLE_EQ(line(47, n), n == kNutN ? 4.0 : 0.0) << "row 47 holds N only";
    const bool row49 = n == kNutN || n == kNutK || n == kNutCa || n == kNutH;
    EXPECT_DOUBLE_EQ(line(49, n), row49 ? 5.0 : 0.0) << "nutrient " << n;
  }
  EXPECT_DOUBLE_EQ(line(36, kNutN), 7.0);
  EXPECT_DOUBLE_EQ(line(36, kNutP), 0.0);
}

TEST_F(PastoralBudget, ColumnBalanceIsTheBalanceOfTheBuiltColumnBitForBit) {
  // Every row of the terms filled, the rows the column leaves out too, with values of mixed sign
  // and size whose sums round, zeros of both signs, and the farm tables of the special rows.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (int trial = 0; trial < 200; ++trial) {
    PastoralState() = PastoralBlockState{};
    for (int n = 1; n <= kNutrients; ++n) {
      for (int r = 1; r <= kBudgetRows; ++r) {
        // Two of the eight kinds are zeros, one of either sign. The other six are scaled by 1 up
        // to 1,000,000, so adding the same terms in another order can round differently.
        const int kind = static_cast<int>(random() % 8);
        T(r, n) = kind == 0 ? 0.0 : kind == 1 ? -0.0 : value(random) * std::pow(10.0, random() % 7);
      }
      ModelWorkingArrays.BlockOffBlockExcreta(kBlock, n) = value(random) * 30;
      for (int k = 1; k <= 2; ++k) ModelWorkingArrays.BlockOtherInputNutrientsA(kBlock, k, n) = value(random);
      for (int k = 1; k <= 3; ++k) ModelWorkingArrays.BlockOtherInputNutrientsB(kBlock, k, n) = value(random);
    }
    PastoralState().OtherInputNToAir = trial % 5 == 0 ? 0.0 : value(random) * 10;
    for (int n = 1; n <= kNutrients; ++n) {
      BlockTerms line;
      BuildPastoralBudgetColumn(kBlock, n, line);
      // Comparing bits is stricter than comparing doubles, since 0.0 == -0.0 holds although their
      // bits differ. A change to the order of the additions in either function can alter the last
      // bit and fail here, even where the result is equal for practical purposes.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(PastoralBudgetColumnBalance(kBlock, n)),
                std::bit_cast<std::uint64_t>(LineBalance(line, n)))
          << "trial " << trial << ", nutrient " << n;
    }
  }
}

TEST_F(PastoralBudget, ReportLinesAndTheEffluentLineCount) {
  TBlockV6 block(nullptr);
  block.BlockType = 1;
  T(13, kNutN) = 100.0;  // effluent N but no effluent P: four input lines
  T(36, kNutH) = 1.25;
  FillPastoralBlockBudget(block, kRun, kBlock);
  const auto& t = ReportStringTables;
  EXPECT_EQ(t.BudgetInputRowCount(kRun, kBlock), 4);
  // The effluent line is stored at row 5 although the count stops at 4, so a reader of the table
  // has to respect the count. Column 0 is the label and column 1 the N value.
  EXPECT_EQ(t.BudgetInputRows(kRun, kBlock, 5, 0), "Effluent added");
  EXPECT_EQ(t.BudgetInputRows(kRun, kBlock, 5, 1), "100");
  EXPECT_EQ(t.BudgetInputRows(kRun, kBlock, 4, 0), "Supplements fed on block");
  // 1.25 is exact in binary, so this is a true tie, and it has to round up to 1.3, not to the even
  // 1.2.
  EXPECT_EQ(t.BudgetOutputRows(kRun, kBlock, 4, 8), "1.3");
  EXPECT_EQ(t.BudgetOutputRowCodes(kRun, kBlock, 3), 9);
  EXPECT_EQ(t.BudgetChangeRowCodes(kRun, kBlock, 2), 6);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kRun, kBlock, kNutN, 13), 100.0);

  T(13, kNutP) = 10.0;
  block.BlockType = 6;
  // Fills the same tables again without a reset, so the new count and labels must replace the old
  // ones. Effluent P now brings the fifth line into the count.
  FillPastoralBlockBudget(block, kRun, kBlock);
  EXPECT_EQ(t.BudgetInputRowCount(kRun, kBlock), 5);
  EXPECT_EQ(t.BudgetInputRows(kRun, kBlock, 4, 0), "Feed and straw");
  EXPECT_EQ(t.BudgetOutputRows(kRun, kBlock, 3, 0), "Transfer to effluent");
}

TEST_F(PastoralBudget, MaintenanceTextsKeepTheEffluentNAndPTheStockingTextsWrote) {
  T(13, kNutN) = 150.0;
  T(13, kNutP) = 20.0;
  T(13, kNutK) = 120.0;
  FillPastoralBlockStockingTexts(kRun, kBlock, 100);
  // The last argument, 100, is the target N loading, while the effluent carries 150. The other
  // nutrients scale by 100/150: K 120 becomes 80, and P 20 becomes 13.33, shown as 13. The 125
  // further down equals 150 * 100 / 120.
  EXPECT_EQ(Entry(1), "80");  // K at the target N loading
  EXPECT_EQ(Entry(4), "13");
  EXPECT_EQ(Entry(7), "150");
  EXPECT_EQ(Entry(8), "20");
  EXPECT_EQ(Entry(11), "125");
  ReportStringTables.BlockMaintenanceTexts(kRun, kBlock, kNutK) = "60";
  ReportStringTables.BlockMaintenanceTexts(kRun, kBlock, kNutP) = "30";
  ModelWorkingArrays.BlockMaintenanceAmounts(kBlock, kNutP) = 999.0;
  FillPastoralBlockMaintenanceTexts(kRun, kBlock);
  EXPECT_EQ(Entry(7), "150");
  EXPECT_EQ(Entry(8), "20");
  // K needs 60 but gets 80 at the target loading, a difference of -20. For P, 30 less 13.33 is
  // shown as 17; the amount of 999 must play no part.
  EXPECT_EQ(Entry(3), "0") << "a negative shortfall is shown as 0";
  EXPECT_EQ(Entry(6), "17");
  EXPECT_EQ(Entry(10), "10") << "the P need less the effluent's own P";
  EXPECT_EQ(Entry(14), "13");
}

TEST_F(PastoralBudget, OtherValuesStayInsideTheTableAndHoldNoNaN) {
  TBlockV6 block(nullptr);
  block.BlockType = 1;
  block.pasturetype = 6;
  block.IrrHasMon = true;
  block.DrainageMethod = 1;
  block.ImpededLayerDepth = 45;
  PastoralBlockState& s = PastoralState();
  s.Water.FrostIrrigation = 5;
  s.Water.OutwashWater = 3;
  s.Water.SnowAsRain = 2;
  s.Riparian.PRemoved = 0.005;  // kg P with nothing recorded as reaching the strip
  s.Riparian.Settled = 1;
  ModelWorkingArrays.BlockInputFlags.PastoralRiparianData(kBlock) = true;
  block.GetDCD()->DCDApplied = true;
  TReportSettingsV6 settings(nullptr);
  const int dropped = FillPastoralBlockOtherValues(block, settings, kRun, kBlock, false);
  const int count = ReportStringTables.BlockOtherValueCount(kRun, kBlock);
  EXPECT_LE(count, kOtherValueLines);
  // The function returns the number of rows that did not fit, so kept plus dropped is the number
  // due: 35 + 4 = 39.
  EXPECT_EQ(count + dropped, 39) << "every optional row, with the one row of no fertiliser costs";
  EXPECT_EQ(dropped, 4) << "the last rows are the ones dropped";
  EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kRun, kBlock, 15), "Field capacity (mm to 45 cm)");
  EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kRun, kBlock, 30), "No fertiliser costs entered");
  for (int r = 1; r <= count; ++r) {
    const std::string& v = ReportStringTables.BlockOtherValueTexts(kRun, kBlock, r);
    EXPECT_EQ(v.find("nan"), std::string::npos) << r;
    EXPECT_EQ(v.find("inf"), std::string::npos) << r;
  }

  // With costs and organic and effluent inputs all 41 rows are due; the table keeps 35.
  settings.FertCostN = 1.5;
  BlockNutrientBudget(kRun, kBlock, kNutN, 1) = 40;
  BlockNutrientBudget(kRun, kBlock, kNutN, 4) = 20;
  BlockNutrientBudget(kRun, kBlock, kNutN, 13) = 10;
  const int droppedWithCosts = FillPastoralBlockOtherValues(block, settings, kRun, kBlock, false);
  EXPECT_EQ(ReportStringTables.BlockOtherValueCount(kRun, kBlock), kOtherValueLines);
  EXPECT_EQ(droppedWithCosts, 6);
  // Three cost rows replace the single one, 39 - 1 + 3 = 41. Each is an N input times the price:
  // 40 * 1.5, 20 * 1.5 and 10 * 1.5.
  EXPECT_EQ(ReportStringTables.BlockOtherValueTexts(kRun, kBlock, 30), "$60.00");
  EXPECT_EQ(ReportStringTables.BlockOtherValueTexts(kRun, kBlock, 31), "$30.00");
  EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kRun, kBlock, 32), "$ fertiliser equivalent of effluent per ha");
  EXPECT_EQ(ReportStringTables.BlockOtherValueTexts(kRun, kBlock, 32), "$15.00");
}

}  // namespace
}  // namespace tarvo::farm
