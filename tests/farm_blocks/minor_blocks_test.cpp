/*
 * Checks the wetland, riparian, trees-and-scrub and house block models, and the rain on land
 * outside the blocks, against hand-worked figures. Tests on the shared fixture set up one block
 * slot by hand, run one model and read back the nutrient budget rows, the report text and the P
 * loss totals. All of these live in global arrays, so a test that loops over cases calls SetUp
 * again before each one. The last test instead builds a four-block farm and runs setup, block pass
 * and farm budget in that order.
 */
#include "farm/blocks/minor_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/run/block_passes.h"
#include "farm/run/model_setup.h"
#include "farm/run/scenario_results.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/farm_effluent.h"
#include "platform/number_format.h"
#include "tests/support/farm_state.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 2;
constexpr int kSlot = 4;
constexpr double kRain = 1000;
constexpr double kCoast = 10;

class MinorBlocks : public ::testing::Test {
 protected:
  // Also called by the tests themselves at the top of each loop pass, so it must restore
  // everything a case can change, not just what a new process would lack.
  void SetUp() override {
    ClearScenarioResults(kCase);
    ClearModelResults();
    // House runs add to these totals rather than overwrite them, so a total left from an earlier
    // case would be counted again.
    w().HouseExportedNutrients.Fill(0.0);
    w().ModelMeanRainfall = kRain;
    w().ModelMeanCoast = kCoast;
    w().ModelMeanAnionStorage = 60;
    // A new block per case keeps a bush type, head count or disposal choice from leaking into the
    // next one.
    block_ = std::make_unique<TBlockV6>(nullptr);
  }
  static TModelWorkingArrays& w() { return ModelWorkingArrays; }
  static TReportStringTables& t() { return ReportStringTables; }
  // Returns a reference, so tests use it both to seed a budget row before a run and to read it
  // afterwards. The arguments are nutrient first, then row.
  static double& Row(int n, int r) { return BlockNutrientBudget(kCase, kSlot, n, r); }
  // Block index 0 holds the line of the whole farm; real blocks start at 1.
  static double& FarmRow(int n, int r) { return BlockNutrientBudget(kCase, 0, n, r); }
  // Column 0 of a report line is its caption and columns 1 to 8 are the nutrients; lines count
  // from 1.
  static std::string Cell(CaseBudgetRows& rows, int line, int column) {
    return rows(kCase, kSlot, line, column);
  }
  // Text 1 is the loss of the whole block in kg, text 2 the loss per ha, and texts 3 to 5 read
  // "n/a" for these blocks.
  static std::string PLossText(int k) { return t().BlockPLossTexts(kCase, kSlot, k); }

  // A house of `area` ha (entered and model area) with a tenth in garden.
  TBlockV6& House(double area, int people, int disposal, int slot = kSlot) {
    block_->BlockType = kHouseBlockType;
    block_->Area = area;
    block_->People = people;
    block_->SewageDisposal = disposal;
    // A percentage of the block: 10 on a 2 ha block gives 0.2 ha of garden.
    block_->AreaCultivated = 10;
    // Rain and coast distance differ from the model means of 1000 and 10 set in SetUp, so a house
    // model that read the means by mistake would fail the rain checks.
    block_->Rain = 1200;
    block_->Coast = 20;
    w().ModelBlockAreas(slot) = area;
    return *block_;
  }

  std::unique_ptr<TBlockV6> block_;
};

// ---------------------------------------------------------------------------------------------
// Wetland, riparian and trees-and-scrub blocks.

struct UnmanagedCase {
  // One unmanaged block type and its expected per-ha figures. The call is wrapped in a function
  // because the wetland and riparian models take no block, while trees and scrub need one for its
  // bush type.
  const char* name;
  std::function<void(TBlockV6&)> run;
  int bushType;
  double nToWater, nFixation, pToWater;
  bool hasToWaterCode;
};

TEST_F(MinorBlocks, UnmanagedBlocksTakeRainFixationAndSoilReleaseToWater) {
  const UnmanagedCase cases[] = {
      {"wetland", [](TBlockV6&) { RunWetlandBlock(kCase, kSlot); }, 0, 3.0, 1.0, 0.1, true},
      {"riparian", [](TBlockV6&) { RunRiparianBlock(kCase, kSlot); }, 0, 3.0, 1.0, 0.1, true},
      {"native bush", [](TBlockV6& b) { RunTreesAndScrubBlock(b, kCase, kSlot); }, 2, 3.0, 1.0, 0.1, false},
      {"pines", [](TBlockV6& b) { RunTreesAndScrubBlock(b, kCase, kSlot); }, 1, 2.5, 0.5, 0.12, false},
  };
  for (const UnmanagedCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    w().ModelBlockAreas(kSlot) = 8;
    Row(1, 1) = 7.0;  // a row the model does not write keeps its value
    Row(2, 6) = 0.0;
    block_->BushType = k.bushType;
    k.run(*block_);

    // Rain brings 2.0 N, and with the fixation it all leaves to water: 2.0 + 1.0 = 3.0, or 2.0 +
    // 0.5 = 2.5 under pines.
    EXPECT_DOUBLE_EQ(Row(1, 6), 2.0);
    EXPECT_DOUBLE_EQ(Row(1, 7), k.nFixation);
    EXPECT_DOUBLE_EQ(Row(1, 27), k.nToWater);
    // The same P figure stands as soil release in row 9 and as loss in row 28, so the P line
    // closes with nothing in the rain row or in row 27.
    EXPECT_DOUBLE_EQ(Row(2, 9), k.pToWater);
    EXPECT_DOUBLE_EQ(Row(2, 28), k.pToWater);
    EXPECT_EQ(Row(2, 6), 0.0);
    EXPECT_EQ(Row(2, 27), 0.0);
    // The other nutrients have no source but rain, and what arrives leaves in full through row 27.
    for (int n = 3; n <= 8; ++n) {
      SCOPED_TRACE(n);
      EXPECT_DOUBLE_EQ(Row(n, 6), CalcRainNutrientInput(n, kRain, kCoast));
      EXPECT_DOUBLE_EQ(Row(n, 27), Row(n, 6));
      EXPECT_EQ(Cell(t().BudgetOutputRows, 1, n), platform::FormatFloat("0", Row(n, 6)));
    }
    EXPECT_GT(Row(5, 27), 0.0);  // calcium does arrive in rain
    EXPECT_EQ(Row(8, 27), 0.0);
    EXPECT_EQ(Row(1, 1), 7.0);

    EXPECT_EQ(Cell(t().BudgetInputRows, 1, 0), "Rain/clover N fixation");
    EXPECT_EQ(Cell(t().BudgetOutputRows, 1, 0), "To water");
    EXPECT_EQ(Cell(t().BudgetChangeRows, 1, 0), "Inorganic mineral");
    // The expected value passes through RoundTo before formatting, as 2.5 for pines sits on a
    // rounding half where the text depends on each step.
    EXPECT_EQ(Cell(t().BudgetInputRows, 1, 1), platform::FormatFloat("0", RoundTo(k.nToWater)));
    EXPECT_EQ(Cell(t().BudgetOutputRows, 1, 1), platform::FormatFloat("0", RoundTo(k.nToWater)));
    EXPECT_EQ(Cell(t().BudgetOutputRows, 1, 2), "0");
    EXPECT_EQ(Cell(t().BudgetChangeRows, 1, 2), "0");
    EXPECT_EQ(Cell(t().BudgetChangeRows, 1, 1), "0");
    EXPECT_EQ(t().BudgetInputRowCount(kCase, kSlot), 1);
    EXPECT_EQ(t().BudgetOutputRowCount(kCase, kSlot), 1);
    EXPECT_EQ(t().BudgetChangeRowCount(kCase, kSlot), 1);
    EXPECT_EQ(t().BudgetInputRowCodes(kCase, kSlot, 1), 2);
    EXPECT_EQ(t().BudgetOutputRowCodes(kCase, kSlot, 1), k.hasToWaterCode ? 4 : 0);

    // The total is in kg for the block, so the per-ha loss is multiplied by its 8 ha: 0.8 kg, or
    // 0.96 kg under pines.
    EXPECT_DOUBLE_EQ(w().BlockPLossTotal(kSlot), k.pToWater * 8);
  }
}

TEST_F(MinorBlocks, PLossCellsRoundWholeKgHalvesToEvenAndCarryNoRisk) {
  struct {
    double area;
    int bushType;
    const char* kg;
    const char* perHa;
  } cases[] = {
      {25, 0, "2", "0.1"},    // 2.5 kg: a whole-kg cell rounds halves to even
      {12.5, 1, "2", "0.1"},  // 1.5 kg of pines
      {0.5, 0, "0", "0.1"},   // 0.05 kg
      {0, 1, "0", "0.1"},     // no area, no loss
  };
  // The kg cell is area times 0.1, or times 0.12 for pines: 12.5 ha gives 1.5 kg, which rounds up
  // to the even 2, while 2.5 kg rounds down to it. The per-ha cell does not depend on area, so it
  // stays 0.1 even at zero ha.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.area);
    SetUp();
    w().ModelBlockAreas(kSlot) = k.area;
    block_->BushType = k.bushType;
    // Seeding all five components with 9 shows which ones the run overwrites: the first three
    // become zero and the last two keep the seed.
    for (int term = 1; term <= 5; ++term) w().BlockPLossComponents(kSlot, term) = 9.0;
    RunTreesAndScrubBlock(*block_, kCase, kSlot);
    EXPECT_EQ(PLossText(1), k.kg);
    EXPECT_EQ(PLossText(2), k.perHa);
    for (int c = 3; c <= 5; ++c) EXPECT_EQ(PLossText(c), "n/a");
    EXPECT_EQ(w().BlockPLossComponents(kSlot, 1), 0.0);  // the P of row 27
    EXPECT_EQ(w().BlockPLossComponents(kSlot, 2), 0.0);
    EXPECT_EQ(w().BlockPLossComponents(kSlot, 3), 0.0);
    EXPECT_EQ(w().BlockPLossComponents(kSlot, 4), 9.0);
    EXPECT_EQ(w().BlockPLossComponents(kSlot, 5), 9.0);
  }
}

// ---------------------------------------------------------------------------------------------
// House blocks.

TEST_F(MinorBlocks, HouseSewageGoesToWaterAirSoilOrOffFarmByDisposal) {
  // Four people on 2 ha, anion storage 60 % (half of the sewage P to water is held).
  struct {
    // Rows are per ha: 16 is the sewage load, 38 goes to water, 50 leaves the farm, 36 goes to air
    // and 33 stays in the soil. One person gives 6.4 N, 0.85 P and 1.77 K, so four on 2 ha load
    // 12.8, 1.7 and 3.54. A septic tank sends 70 % of the N to water (8.96) and 30 % to air
    // (3.84). The package exports 30 % of each nutrient; of the 1.19 P left, half goes to water
    // and half is held.
    int disposal;
    double n16, n38, n50, n36;
    double p38, p50, p33;
    double k38, k50;
  } cases[] = {
      {kConventionalSepticTank, 12.8, 8.96, 0, 3.84, 0.85, 0, 0.85, 3.54, 0},
      {0, 12.8, 8.96, 0, 3.84, 0.85, 0, 0.85, 3.54, 0},  // nothing chosen: a septic tank
      {kReticulationOrCompost, 12.8, 0, 12.8, 0, 0, 1.7, 0, 0, 3.54},
      {kOnSiteSepticPackage, 12.8, 2, 3.84, 6.96, 0.595, 0.51, 0.595, 2.478, 1.062},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.disposal);
    SetUp();
    RunHouseBlock(House(2, 4, k.disposal), 1, kCase, kSlot);
    EXPECT_DOUBLE_EQ(Row(1, 16), k.n16);
    EXPECT_DOUBLE_EQ(Row(1, 38), k.n38);
    EXPECT_DOUBLE_EQ(Row(1, 50), k.n50);
    EXPECT_NEAR(Row(1, 36), k.n36, 1e-12);
    EXPECT_DOUBLE_EQ(Row(2, 16), 1.7);
    EXPECT_NEAR(Row(2, 38), k.p38, 1e-12);
    EXPECT_NEAR(Row(2, 50), k.p50, 1e-12);
    EXPECT_NEAR(Row(2, 33), k.p33, 1e-12);
    EXPECT_DOUBLE_EQ(Row(3, 16), 3.54);
    EXPECT_NEAR(Row(3, 38), k.k38, 1e-12);
    EXPECT_NEAR(Row(3, 50), k.k50, 1e-12);
    EXPECT_EQ(Row(3, 36), 0.0);  // only N goes to air, only P stays in the soil
    EXPECT_EQ(Row(3, 33), 0.0);
    EXPECT_EQ(Row(8, 16), 0.0);
    // The exported totals are in kg, so the per-ha row is multiplied by the 2 ha.
    for (int n = 1; n <= 8; ++n) EXPECT_NEAR(w().HouseExportedNutrients(n), Row(n, 50) * 2, 1e-12);
    EXPECT_EQ(Cell(t().BudgetOutputRows, 1, 1), platform::FormatFloat("0", k.n50));
    EXPECT_EQ(Cell(t().BudgetOutputRows, 2, 1), platform::FormatFloat("0", k.n36));
  }
}

TEST_F(MinorBlocks, HouseExportsAddUpOverHouseBlocks) {
  // There is no SetUp between the two runs, so the totals build up. Both calls reuse the same
  // block object with new settings and a new slot. Four people and then two make six, at 6.4 N
  // each: 38.4 kg.
  RunHouseBlock(House(2, 4, kReticulationOrCompost), 1, kCase, kSlot);
  RunHouseBlock(House(1, 2, kReticulationOrCompost, kSlot + 1), 1, kCase, kSlot + 1);
  EXPECT_DOUBLE_EQ(w().HouseExportedNutrients(1), 6.4 * 6);
  EXPECT_DOUBLE_EQ(w().HouseExportedNutrients(7), 7.68 * 6);
}

TEST_F(MinorBlocks, HouseSewagePToWaterFallsWithAnionStorage) {
  // A farm mean above zero is used as it stands; zero or a negative mean falls back to a value
  // chosen by climate region, 70 for regions 3, 4 and 7 and 40 for regions 5 and 0 here.
  struct {
    double farmMean;
    int climateRegion;
    double anion;
  } cases[] = {
      {60, 3, 60}, {0, 3, 70}, {0, 4, 70}, {0, 7, 70}, {0, 5, 40}, {0, 0, 40}, {-1, 7, 70},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.farmMean << " " << k.climateRegion);
    SetUp();
    w().ModelMeanAnionStorage = k.farmMean;
    RunHouseBlock(House(1, 1, kConventionalSepticTank), k.climateRegion, kCase, kSlot);
    // The share held by the soil is the anion storage over 120. At 60 the 0.85 splits evenly; at
    // 70 about 0.354 goes to water and 0.496 stays. The two parts must add up to the load.
    EXPECT_NEAR(Row(2, 38), 0.85 * (1 - k.anion / 120), 1e-12);
    EXPECT_NEAR(Row(2, 33), 0.85 * k.anion / 120, 1e-12);
  }
}

TEST_F(MinorBlocks, HouseLawnAndGardenLeachRainNitrogen) {
  // With no people there is no sewage, which leaves only the lawn and garden terms. The lawn is
  // what remains of the 2 ha after 0.2 ha of garden and 0.02 ha for the house itself.
  RunHouseBlock(House(2, 0, kConventionalSepticTank), 1, kCase, kSlot);
  // 0.2 ha garden, 1.78 ha lawn.
  const double leached = (4 * 1.78 + 87 * 0.2) * CalcRainNDeposition(1200 - 680.0);
  EXPECT_DOUBLE_EQ(Row(1, 6), CalcRainNutrientInput(1, 1200, 20));
  // Only the lawn fixes N, yet the row is per ha of the whole block, hence the division by 2: 1.78
  // x 48.75 / 2 = 43.3875.
  EXPECT_NEAR(Row(1, 7), 1.78 * 5000 * 0.15 * 0.065 / 2, 1e-12);
  // The second term depends on rain but not on area: 1200 x 0.51 / 1500 = 0.408.
  EXPECT_NEAR(Row(1, 27), leached / 2 + 1200 * 0.51 / 1500, 1e-12);
  // Row 18 is the balancing term: what the soil must release for rain and fixation to match the
  // leaching.
  EXPECT_NEAR(Row(1, 18), Row(1, 27) - Row(1, 6) - Row(1, 7), 1e-12);
  EXPECT_DOUBLE_EQ(Row(2, 28), 0.1);
  EXPECT_DOUBLE_EQ(Row(2, 18), 0.1);
  EXPECT_EQ(Row(2, 27), 0.0);
  for (int n = 3; n <= 8; ++n) {
    EXPECT_DOUBLE_EQ(Row(n, 6), CalcRainNutrientInput(n, 1200, 20));
    EXPECT_DOUBLE_EQ(Row(n, 27), Row(n, 6));
  }
}

TEST_F(MinorBlocks, HouseNoLargerThanTheHouseHasNoLawnAndLeachesTheFloor) {
  // At 0.02 ha, taking off the house and a tenth for garden would leave the lawn at -0.002 ha, so
  // it has to be held at zero.
  for (double area : {0.02, 0.015}) {
    SCOPED_TRACE(area);
    SetUp();
    RunHouseBlock(House(area, 0, kConventionalSepticTank), 1, kCase, kSlot);
    EXPECT_EQ(Row(1, 7), 0.0);
    // The leaching floor is 2 per ha of block, so the area cancels out and both sizes give 2 +
    // 0.408 = 2.408.
    EXPECT_NEAR(Row(1, 27), 2 * area / area + 1200 * 0.51 / 1500, 1e-12);
  }
}

TEST_F(MinorBlocks, HouseReportLinesCodesAndPLoss) {
  RunHouseBlock(House(2, 4, kConventionalSepticTank), 1, kCase, kSlot);
  const char* inputs[] = {"Rain/clover N fixation", "Sewage loading"};
  const char* outputs[] = {"Exported", "To atmosphere", "To water"};
  // The second caption is spelt with a capital O, unlike the one on the unmanaged blocks. The
  // comparison is exact, so the two captions are not interchangeable.
  const char* changes[] = {"Organic", "InOrganic mineral"};
  for (int l = 1; l <= 2; ++l) EXPECT_EQ(Cell(t().BudgetInputRows, l, 0), inputs[l - 1]);
  for (int l = 1; l <= 3; ++l) EXPECT_EQ(Cell(t().BudgetOutputRows, l, 0), outputs[l - 1]);
  for (int l = 1; l <= 2; ++l) EXPECT_EQ(Cell(t().BudgetChangeRows, l, 0), changes[l - 1]);
  EXPECT_EQ(t().BudgetInputRowCount(kCase, kSlot), 2);
  EXPECT_EQ(t().BudgetOutputRowCount(kCase, kSlot), 3);
  EXPECT_EQ(t().BudgetChangeRowCount(kCase, kSlot), 2);
  EXPECT_EQ(t().BudgetInputRowCodes(kCase, kSlot, 1), 2);
  EXPECT_EQ(t().BudgetOutputRowCodes(kCase, kSlot, 3), 4);
  EXPECT_EQ(t().BudgetOutputRowCodes(kCase, kSlot, 1), 0);

  auto f = [](double x) { return platform::FormatFloat("0", x); };
  EXPECT_EQ(Cell(t().BudgetInputRows, 1, 1), f(Row(1, 6) + Row(1, 7)));
  EXPECT_EQ(Cell(t().BudgetInputRows, 2, 1), "13");  // 12.8
  EXPECT_EQ(Cell(t().BudgetInputRows, 2, 2), "2");   // 1.7
  // Sewage and lawn or garden leaching share one report line. They are added before rounding,
  // since two separately rounded parts could differ from the rounded sum.
  EXPECT_EQ(Cell(t().BudgetOutputRows, 3, 1), f(Row(1, 38) + Row(1, 27)));
  EXPECT_EQ(Cell(t().BudgetOutputRows, 3, 2), "1");  // 0.85 + 0.1
  // Row 18 counts soil release as positive, while the report shows it as a change in the pool, so
  // the sign flips.
  EXPECT_EQ(Cell(t().BudgetChangeRows, 1, 1), f(-Row(1, 18)));
  EXPECT_EQ(Cell(t().BudgetChangeRows, 1, 2), "0");  // -0.1 shows no sign
  EXPECT_EQ(Cell(t().BudgetChangeRows, 2, 2), "1");  // 0.85 held by the soil
  EXPECT_EQ(Cell(t().BudgetChangeRows, 2, 1), "0");

  // 0.95 kg P/ha to water.
  EXPECT_NEAR(w().BlockPLossTotal(kSlot), 1.9, 1e-12);
  // The block's 2 ha turn 0.95 per ha into 1.9 kg, shown as a whole number, while the per-ha text
  // keeps one decimal.
  EXPECT_EQ(PLossText(1), "2");
  EXPECT_EQ(PLossText(2), "1.0");
  for (int c = 3; c <= 5; ++c) EXPECT_EQ(PLossText(c), "n/a");
  // The house's P leaves through rows 28 and 38 and not through row 27, so this component stays at
  // zero.
  EXPECT_EQ(w().BlockPLossComponents(kSlot, 1), 0.0);
}

TEST_F(MinorBlocks, BlocksWithoutAreaLeaveNoNaN) {
  const std::function<void()> runs[] = {
      [&] { RunHouseBlock(House(0, 3, kOnSiteSepticPackage), 1, kCase, kSlot); },
      [&] { RunWetlandBlock(kCase, kSlot); },
      [&] { RunTreesAndScrubBlock(*block_, kCase, kSlot); },
  };
  for (const auto& run : runs) {
    SetUp();
    // The wetland and tree runs take their area from here; the house run sets the same zero
    // itself.
    w().ModelBlockAreas(kSlot) = 0;
    run();
    for (int n = 1; n <= 8; ++n)
      for (int r = 1; r <= 56; ++r) EXPECT_TRUE(std::isfinite(Row(n, r))) << n << " " << r;
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(std::isfinite(w().HouseExportedNutrients(n)));
    EXPECT_EQ(w().BlockPLossTotal(kSlot), 0.0);
    EXPECT_EQ(PLossText(1), "0");
    // Parsing each cell as a number catches a NaN or blank that reached the report text even where
    // the budget rows are finite.
    double value = 0;
    for (int l = 1; l <= t().BudgetOutputRowCount(kCase, kSlot); ++l)
      for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(platform::TryStrToFloat(Cell(t().BudgetOutputRows, l, n), value));
    EXPECT_TRUE(platform::TryStrToFloat(PLossText(2), value));
  }
}

// ---------------------------------------------------------------------------------------------
// Rain on the farm area outside the blocks.

TEST_F(MinorBlocks, RainOnTheUncoveredAreaAddsToTheFarmLine) {
  // Starting the touched rows at 1 shows that the routine adds to the farm line instead of
  // replacing it, and that rows it should leave alone keep their 1.
  for (int n = 1; n <= 8; ++n)
    for (int r : {6, 7, 9, 27, 28}) FarmRow(n, r) = 1.0;
  AddBlockRainNutrientInputs(kCase, 10);
  const double n = 2 * CalcRainNDeposition(kRain - 650) * 10;
  EXPECT_DOUBLE_EQ(FarmRow(1, 6), 1 + n);
  EXPECT_DOUBLE_EQ(FarmRow(1, 7), 1.5);  // a fixed 0.5, whatever the area
  // Rain N and fixation both leave to water, so row 27 grows by the sum of what rows 6 and 7 gain.
  EXPECT_DOUBLE_EQ(FarmRow(1, 27), 1 + n + 0.5);
  EXPECT_DOUBLE_EQ(FarmRow(1, 9), 1.0);
  const double p = CalcRainfallFactor(kRain) * 0.12 * 10;
  EXPECT_DOUBLE_EQ(FarmRow(2, 9), 1 + p);
  EXPECT_DOUBLE_EQ(FarmRow(2, 28), 1 + p);
  EXPECT_DOUBLE_EQ(FarmRow(2, 6), 1.0);
  EXPECT_DOUBLE_EQ(FarmRow(2, 27), 1.0);
  for (int k = 3; k <= 8; ++k) {
    const double b = CalcRainNutrientInput(k, kRain, kCoast) * 10;
    EXPECT_DOUBLE_EQ(FarmRow(k, 6), 1 + b);
    EXPECT_DOUBLE_EQ(FarmRow(k, 27), 1 + b);
    EXPECT_DOUBLE_EQ(FarmRow(k, 7), 1.0);
    EXPECT_DOUBLE_EQ(FarmRow(k, 28), 1.0);
  }
  EXPECT_EQ(BlockNutrientBudget(kCase, 1, 1, 6), 0.0);  // block lines untouched
}

TEST_F(MinorBlocks, NoUncoveredAreaAddsNothing) {
  // An area as small as 1e-13, such as a subtraction may leave behind, counts as none, and so does
  // a negative one. Not even the fixed 0.5 of fixation is added then.
  for (double area : {0.0, 1e-13, -5.0}) {
    SCOPED_TRACE(area);
    SetUp();
    AddBlockRainNutrientInputs(kCase, area);
    for (int n = 1; n <= 8; ++n)
      for (int r = 1; r <= 56; ++r) EXPECT_EQ(FarmRow(n, r), 0.0);
  }
}

// ---------------------------------------------------------------------------------------------
// A small farm of minor blocks through the final block pass and the farm budget.

TEST(MinorBlockFarm, FinalPassAndFarmBudget) {
  constexpr int c = 1;
  testing::ResetSharedModelState();  // the farm budget reads supplement and effluent terms of earlier runs
  ClearScenarioResults(c);
  ClearModelResults();
  ResetEffluentResults();
  ModelWorkingArrays.RecycledOutwashTotals.Fill(0.0);
  TFarmDataV6 farm(nullptr);
  farm.Region = 3;
  farm.TotalFarmArea = 40;
  const struct {
    int type;
    double area;
  } blocks[] = {
      {kWetlandBlockType, 10}, {kRiparianBlockType, 4}, {kTreesScrubBlockType, 5}, {kHouseBlockType, 1}};
  // The order of adding fixes the block numbers in the model, 1 to 4, while ChildOfClass below
  // counts from 0.
  for (const auto& spec : blocks) {
    TBlockV6& b = *farm.AddNewChild<TBlockV6>();
    b.BlockType = spec.type;
    b.Area = spec.area;
  }
  TBlockV6& trees = *ChildOfClass<TBlockV6>(&farm, 2);
  trees.BushType = 1;
  TBlockV6& house = *ChildOfClass<TBlockV6>(&farm, 3);
  house.People = 2;
  house.SewageDisposal = kReticulationOrCompost;
  house.Rain = 1500;
  house.Coast = 5;

  TModelWorkingArrays& w = ModelWorkingArrays;
  w.ModelBlockCount = 4;
  SetupFarmModelVariables(farm, c);
  SetupBlockModelVariables(farm);
  ResetFarmTotals(farm, false, false);
  // The four blocks cover 10 + 4 + 5 + 1 = 20 ha of the 40, which leaves 20 ha for the uncovered
  // rain term.
  ASSERT_DOUBLE_EQ(w.ModelEffectiveFarmArea, 20.0);
  // The house's own 1500 of rain does not enter the mean, nor does its coast distance of 5 enter
  // the one below.
  ASSERT_DOUBLE_EQ(w.ModelMeanRainfall, 1200.0);  // no pastoral or crop block
  ASSERT_DOUBLE_EQ(w.ModelMeanCoast, 25.0);

  // Nitrogen totals an earlier block model or call left in these slots: the minor block models
  // have none of their own, so the final pass must start them at zero.
  for (int b = 1; b <= 4; ++b) {
    // Written after the setup and reset calls, so the zeros checked below can only come from
    // RunBlockModels.
    w.BlockUrineNLoad(b) = w.BlockDCDLeachingReduction(b) = 9.0;
    w.BlockDCDN2OReduction(b) = w.BlockDirectN2O(b) = 9.0;
  }
  RunBlockModels(farm, c, false);
  for (int b = 1; b <= 4; ++b) {
    EXPECT_EQ(w.BlockUrineNLoad(b), 0.0) << b;
    EXPECT_EQ(w.BlockDCDLeachingReduction(b), 0.0) << b;
    EXPECT_EQ(w.BlockDCDN2OReduction(b), 0.0) << b;
    EXPECT_EQ(w.BlockDirectN2O(b), 0.0) << b;
  }
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(c, 1, 1, 27), 3.0);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(c, 2, 1, 27), 3.0);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(c, 3, 1, 27), 2.5);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(c, 3, 2, 28), 0.12);
  // Two people on 1 ha give 2 x 6.4 = 12.8, and reticulation exports all of it.
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(c, 4, 1, 50), 12.8);
  EXPECT_EQ(ReportStringTables.BudgetOutputRows(c, 4, 3, 0), "To water");
  EXPECT_EQ(ReportStringTables.BlockPLossTexts(c, 1, 1), "1");
  EXPECT_DOUBLE_EQ(w.BlockPLossTotal(3), 0.6);

  bool outwash = false;
  CalcFarmNutrientBudget(c, false, 0, outwash);
  // The 0.5 of fixation is one amount for the whole uncovered area, so it stands outside the
  // multiplication by 20 ha.
  const double openN = 2 * CalcRainNDeposition(1200 - 650) * 20 + 0.5;
  const double houseN = BlockNutrientBudget(c, 4, 1, 27);
  // The farm line is a mean per ha: each block's row times its area, plus the uncovered land, over
  // all 40 ha. The first three blocks give 30 + 12 + 12.5 = 54.5.
  EXPECT_NEAR(BlockNutrientBudget(c, 0, 1, 27), (10 * 3 + 4 * 3 + 5 * 2.5 + houseN + openN) / 40, 1e-12);
  const double openP = CalcRainfallFactor(1200) * 0.12 * 20;
  // The wetland and riparian blocks together make the 14 ha at 0.1. The house adds only its 0.1 on
  // 1 ha, because its sewage P is exported.
  EXPECT_NEAR(BlockNutrientBudget(c, 0, 2, 28), (14 * 0.1 + 5 * 0.12 + 0.1 + openP) / 40, 1e-12);
  // The house's exported sewage is counted once, through the farm's export term.
  EXPECT_NEAR(BlockNutrientBudget(c, 0, 1, 50), 12.8 / 40, 1e-12);
}

}  // namespace
}  // namespace tarvo::farm
