/*
 * Checks the stages that turn a block's entered inputs into nutrient terms: fertiliser,
 * irrigation, outwash, rain, effluent and leaching. The stages share one BlockWorkState and write
 * kg/ha into rows of s_.Terms; some also fill global tables that the farm accounts use. Leaching
 * adds drainage nutrients already in the state, so those must be set before it runs. Several tests
 * run a stage twice on the same state to show that a pass replaces what the one before it left.
 */
#include "farm/blocks/block_input_stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/defstream.h"
#include "farm/data/model_state.h"
#include "farm/run/scenario_results.h"

namespace tarvo::farm {
namespace {

constexpr int kSlot = 2;

class BlockInputStages : public ::testing::Test {
 protected:
  // RecycledOutwashTotals is added to by the irrigation stage, so it has to start from zero. The
  // block's area is held twice, in the block and in ModelBlockAreas, and the two are kept alike.
  void SetUp() override {
    ClearModelResults();
    ModelWorkingArrays.RecycledOutwashTotals.Fill(0.0);
    block_ = std::make_unique<TBlockV6>(nullptr);
    block_->BlockType = 1;
    block_->Area = 10;
    block_->Soilorder = 4;
    block_->Coast = 20;
    ModelWorkingArrays.ModelBlockAreas(kSlot) = 10;
    s_.Site.AnnualRainfall = 1000;
    for (int m = 1; m <= 12; ++m) s_.Site.Temperature[m] = 12, s_.Site.Rainfall[m] = 80;
  }
  // Adds a new input even when the month already has one, which is how a test makes two dressings
  // in one month. Month 0 stands for an unspecified month. The input belongs to the block, so the
  // reference must not be used once block_ is replaced.
  TMonthFertInputV6& AddMonthInput(int month) {
    TMonthFertInputV6& input = *block_->AddNewChild<TMonthFertInputV6>();
    input.Month = month;
    return input;
  }
  std::unique_ptr<TBlockV6> block_;
  BlockWorkState s_;
};

// Lime entered for the block in tonnes or kg, or per ha in kg: t/ha by the Units code.
TEST_F(BlockInputStages, LimeAmountConvertsByItsUnitsCode) {
  // 20 t over 10 ha, 20000 kg over 10 ha and 2000 kg/ha are the same 2 t/ha. With no area the two
  // whole-block amounts give 0 instead of a division by zero, while the per-ha amount doesn't need
  // the area. Units code 0 gives 0.
  const struct {
    int units;
    int rate;
    double area, tonnesPerHa;
  } cases[] = {{1, 20, 10, 2.0},   {2, 20000, 10, 2.0}, {3, 2000, 10, 2.0}, {1, 20, 0, 0.0},
               {2, 20000, 0, 0.0}, {3, 2000, 0, 2.0},   {0, 2000, 10, 0.0}};
  for (const auto& c : cases) {
    TLimeV6 lime(nullptr);
    lime.Units = c.units;
    lime.limerate = c.rate;
    EXPECT_DOUBLE_EQ(BlockLimeTonnesPerHa(lime, c.area), c.tonnesPerHa) << c.units << " " << c.area;
  }
}

TEST_F(BlockInputStages, BlockWithoutInputsHasNoFertiliserTermsOrSeries) {
  CalcBlockFertiliser(s_, *block_, kSlot, true);
  for (int row : {1, 2, 4, 34, 37})
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(s_.Terms(row, n), 0.0) << row << " " << n;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(s_.Months.FertNForms[1][m], 0.0);
    EXPECT_EQ(s_.Months.NUptakeLimit[m], 0.0);
    EXPECT_EQ(s_.Months.OrganicNHeld[m], 0.0);
  }
}

TEST_F(BlockInputStages, UnspecifiedMonthCountsInTheYearButInNoMonth) {
  // The year gets 50 + 30 = 80 but the months just the 30 of month 3. Urea is 46 % N, so 80 kg of
  // N is about 173.9 kg of product; that amount includes the undated dressing, while the month
  // count leaves it out.
  AddMonthInput(0).GetFertForm()->Nurea = 50;
  AddMonthInput(3).GetFertForm()->Nurea = 30;
  CalcBlockFertiliser(s_, *block_, kSlot, true);
  EXPECT_DOUBLE_EQ(s_.Terms(1, kNutN), 80.0);
  double monthly = 0;
  for (int m = 1; m <= 12; ++m) monthly += s_.Months.FertNForms[1][m];
  EXPECT_DOUBLE_EQ(monthly, 30.0);
  EXPECT_DOUBLE_EQ(s_.Months.FertNForms[1][3], 30.0);
  EXPECT_GT(s_.Months.NUptakeLimit[3], 0.0);
  EXPECT_EQ(s_.Months.NUptakeLimit[4], 0.0);
  EXPECT_DOUBLE_EQ(s_.Fert.UreaAmount, 80.0 / 0.46);
  EXPECT_EQ(s_.Fert.UreaMonthCount, 1);
}

// The farm accounts read the block's year of fertiliser from the stage: products of the two kinds,
// months with each kind (two dressings in one month are one), lime and other-input rates and their
// applications. A second pass without the inputs leaves nothing of the first behind.
TEST_F(BlockInputStages, FertiliserTotalsGoToTheSharedTables) {
  TFertItemV6& urea = *AddMonthInput(3).GetFert()->AddNewChild<TFertItemV6>();
  urea.Units = 3;
  urea.Amount = 100;  // kg/ha
  urea.FertN = 46;
  urea.FertNtype = 1;
  AddMonthInput(3).GetSolubleFert()->N = 23;  // 50 kg/ha of urea in the same month
  AddMonthInput(9).GetFertForm()->K = 50;     // 100 kg/ha of potash
  TLimeV6& lime = *AddMonthInput(5).GetLime();
  lime.Units = 1;
  lime.limerate = 20;  // tonnes for the 10 ha
  lime.limeCa = 38;
  TOtherFertV6& compost = *AddMonthInput(7).GetOtherFert();
  compost.othertype = 1;
  compost.rate = 30;  // tonnes for the block
  compost.DMcontent = 50;
  compost.N = 1;
  block_->GetLime()->limerate = 5;  // the block's own lime is no application of the programme
  block_->GetLime()->Units = 1;
  CalcBlockFertiliser(s_, *block_, kSlot, true);

  const TModelWorkingArrays& w = ModelWorkingArrays;
  // 100 kg/ha entered as product plus 23 / 0.46 = 50 from the nutrient entry, both in month 3 and
  // so one application. Lime is 20 t / 10 ha = 2000 kg/ha; the block's own 5 t would have made it
  // 2500.
  EXPECT_DOUBLE_EQ(w.BlockNFertProduct(kSlot), 150.0);
  EXPECT_EQ(w.BlockNFertApplications(kSlot), 1);
  EXPECT_DOUBLE_EQ(w.BlockFertProduct(kSlot), 100.0);
  EXPECT_EQ(w.BlockFertApplications(kSlot), 1);
  EXPECT_DOUBLE_EQ(w.BlockFertLime(kSlot), 2000.0);  // kg/ha
  EXPECT_EQ(w.BlockLimeApplications(kSlot), 1);
  EXPECT_DOUBLE_EQ(w.BlockOrganicProduct(kSlot), 3000.0);
  EXPECT_EQ(w.BlockOrganicApplications(kSlot), 1);
  EXPECT_EQ(w.BlockHeldOrganicN(kSlot), 0.0);
  EXPECT_EQ(w.BlockFertLime(kSlot + 1), 0.0) << "only the block's own entries";

  // The new block has no inputs and the tables aren't cleared in between, so the stage itself must
  // zero its entries for the slot. w refers to the global tables and therefore shows the second
  // pass.
  block_ = std::make_unique<TBlockV6>(nullptr);
  block_->Area = 10;
  CalcBlockFertiliser(s_, *block_, kSlot, true);
  for (double v : {w.BlockNFertProduct(kSlot), w.BlockFertProduct(kSlot), w.BlockFertLime(kSlot),
                   w.BlockOrganicProduct(kSlot)})
    EXPECT_EQ(v, 0.0);
  for (int n : {w.BlockNFertApplications(kSlot), w.BlockFertApplications(kSlot),
                w.BlockLimeApplications(kSlot), w.BlockOrganicApplications(kSlot)})
    EXPECT_EQ(n, 0);
}

// Piggery effluent goes to the farm table of its form; a form the table has no column for stays
// on the block rather than being lost.
TEST_F(BlockInputStages, OtherInputsGoToTheFarmTableOfTheirKind) {
  TOtherFertV6& pig = *AddMonthInput(5).GetOtherFert();
  pig.othertype = 3;
  pig.EffForm = 1;
  pig.N = 500;  // kg for the block
  pig.P = 100;
  CalcBlockFertiliser(s_, *block_, kSlot, true);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockOtherInputNutrientsA(kSlot, 1, kNutN), 50.0);
  EXPECT_EQ(s_.Terms(4, kNutN), 0.0);

  // 500 kg over 10 ha is 50 kg/ha in either place. The second pass must also take the first pass's
  // 50 out of the farm table, or the N would count twice.
  pig.EffForm = 3;
  CalcBlockFertiliser(s_, *block_, kSlot, true);
  EXPECT_EQ(ModelWorkingArrays.BlockOtherInputNutrientsA(kSlot, 1, kNutN), 0.0);
  EXPECT_DOUBLE_EQ(s_.Terms(4, kNutN), 50.0);
}

TEST_F(BlockInputStages, IrrigationWaterBringsItsConcentrations) {
  block_->irrsource = 2;
  block_->irrconcN = 5;
  block_->irrconcP = 0.1;
  s_.Water.IrrigationSupplied = 300;
  s_.Water.IrrigationDrainage = 40;
  // One mm of water at 1 g/m3 brings 0.01 kg/ha, so N gets 300 x 5 / 100 = 15, of which 40 x 5 /
  // 100 = 2 drains.
  CalcBlockIrrigationNutrients(s_, *block_, 10);
  EXPECT_DOUBLE_EQ(s_.Terms(8, kNutN), 15.0);
  EXPECT_DOUBLE_EQ(s_.Terms(8, kNutP), 0.3);
  EXPECT_EQ(s_.Terms(8, kNutH), 0.0);
  EXPECT_DOUBLE_EQ(s_.IrrigationDrainageNutrients[kNutN], 2.0);

  s_.Water.IrrigationSupplied = 0;  // no irrigation: nothing, whatever the concentrations
  CalcBlockIrrigationNutrients(s_, *block_, 10);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(s_.Terms(8, n), 0.0);
  EXPECT_EQ(s_.IrrigationDrainageNutrients[kNutN], 0.0);
}

TEST_F(BlockInputStages, RecycledOutwashIrrigationAddsToTheFarmTotal) {
  // No concentrations are entered here: for source 5 the stage supplies its own, 11 kg/ha of N per
  // 100 mm. The farm total takes the whole block, 11 x 10 ha = 110.
  block_->irrsource = 5;
  s_.Water.IrrigationSupplied = 100;
  CalcBlockIrrigationNutrients(s_, *block_, 10);
  EXPECT_DOUBLE_EQ(s_.Terms(8, kNutN), 11.0);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.RecycledOutwashTotals(kNutN), 110.0);
}

TEST_F(BlockInputStages, BorderDykeOutwashCarriesRecycledWaterConcentrations) {
  s_.Water.FloodIrrigated = true;
  s_.Water.OutwashWater = 200;
  CalcBlockFloodIrrigationInputs(s_);
  // Index 0 is padding for the 1-based nutrients. N is 22 for 200 mm, the same rate as for source
  // 5 irrigation.
  const double expected[] = {0, 22, 4.2, 26.2, 20, 53.8, 19, 75, 0};
  for (int n = 1; n <= 8; ++n) EXPECT_NEAR(s_.Terms(46, n), expected[n], 1e-12) << n;
  s_.Water.FloodIrrigated = false;  // solid set: no outwash
  CalcBlockFloodIrrigationInputs(s_);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(s_.Terms(46, n), 0.0);
}

TEST_F(BlockInputStages, RainBringsNoAcidity) {
  CalcBlockRainInputs(s_, *block_, 1000);
  EXPECT_DOUBLE_EQ(s_.Terms(6, kNutN), 2.0);
  EXPECT_GT(s_.Terms(6, kNutNa), 0.0);
  EXPECT_EQ(s_.Terms(6, kNutH), 0.0);
}

TEST_F(BlockInputStages, LeachingTakesTheSoilPassNAndNeverPAndAddsIrrigationDrainage) {
  s_.Terms(1, kNutK) = 50;
  s_.Water.IrrigationDrainage = 10;
  s_.IrrigationDrainageNutrients[kNutN] = 1.5;
  // The 20 is passed for every nutrient but counts as leached N: 20 + 1.5 = 21.5, while P stays at
  // 0.
  for (int n = 1; n <= 8; ++n) CalcBlockFertiliserNutrients(s_, *block_, kSlot, n, 20.0);
  EXPECT_DOUBLE_EQ(s_.Terms(27, kNutN), 21.5);
  EXPECT_EQ(s_.Terms(27, kNutP), 0.0);
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(std::isfinite(s_.Terms(27, n))) << n;
}

// A block of no area: every input stage gives finite terms.
TEST_F(BlockInputStages, ZeroAreaBlockGivesFiniteTerms) {
  // Whole-block amounts such as 5 t of lime divided by 0 ha would give infinity, and 0 / 0 a NaN,
  // which would spread through later sums. The area is zeroed in both places that hold it.
  block_->Area = 0;
  ModelWorkingArrays.ModelBlockAreas(kSlot) = 0;
  TMonthFertInputV6& input = AddMonthInput(4);
  input.GetLime()->limerate = 5;
  input.GetLime()->Units = 1;
  input.GetOtherFert()->othertype = 2;
  input.GetOtherFert()->N = 100;
  CalcBlockFertiliser(s_, *block_, kSlot, true);
  CalcBlockEffluent(s_, *block_, kSlot, true);
  for (int n = 1; n <= 8; ++n) CalcBlockFertiliserNutrients(s_, *block_, kSlot, n, 0.0);
  for (int row = 1; row <= 56; ++row)
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(std::isfinite(s_.Terms(row, n))) << row << " " << n;
}

}  // namespace
}  // namespace tarvo::farm
