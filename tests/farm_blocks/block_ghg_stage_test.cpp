/*
 * Runs CalcBlockGHG on one block and checks the emissions it leaves in the global tables. Its
 * inputs are the fixture's work state and inhibitor table, the global excreta, factor and budget
 * tables, and the entered emission factors. UseAnnualN2O takes the entered factors as they stand
 * and UseFarmN2O takes the block's monthly series; with neither set, the entered factors are
 * scaled month by month. Direct N2O is checked per ha, indirect N2O for the whole block.
 */
#include "farm/blocks/block_ghg_stage.h"

#include <gtest/gtest.h>

#include <memory>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"
#include "farm/run/scenario_results.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;
constexpr int kSlot = 3;

class BlockGHGStage : public ::testing::Test {
 protected:
  // The tables are global and outlive a test, so they are cleared before the block is set up. The
  // flat monthly series stand until a test stores its own.
  void SetUp() override {
    ClearScenarioResults(kCase);
    ClearModelResults();
    ResetGHGResults();
    factors_ = std::make_unique<TGHGEmissionFactorsV6>(nullptr);
    factors_->EFN2OUrine = 0.01;
    factors_->EFN2ODung = 0.0025;
    factors_->EFN2OFert = 0.01;
    factors_->EFN2OIndirectBkgdLeach = 0.0075;
    ModelWorkingArrays.ModelBlockAreas(kSlot) = 10;
    ModelWorkingArrays.ModelBlockTypes(kSlot) = 1;
    for (int m = 1; m <= 12; ++m) {
      RunResultTables.BlockMonthlyGHGA(kSlot, m) = 0.005;
      RunResultTables.BlockMonthlyGHGB(kSlot, m) = 1.0;
      RunResultTables.BlockMonthlyGHGC(kSlot, m) = 1.0;
    }
  }
  void Run() { CalcBlockGHG(s_, dcd_, kCase, kSlot, 0, 0, 0, *factors_); }
  std::unique_ptr<TGHGEmissionFactorsV6> factors_;
  BlockWorkState s_;
  DCDEffectTables dcd_;
};

TEST_F(BlockGHGStage, FertiliserNGivesDirectAndUreaEmissions) {
  for (int m = 1; m <= 12; ++m) s_.Months.FertNForms[1][m] = 10;  // urea
  s_.Terms(1, kNutN) = 120;
  factors_->UseAnnualN2O = true;
  // Indirect N2O reads the stored scenario budget, not s_.Terms: 30 kg/ha x 0.0075 x 10 ha = 2.25.
  BlockNutrientBudget(kCase, kSlot, kNutN, 27) = 30;
  Run();
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockDirectN2O(kSlot), 12 * 10 * 0.01);
  EXPECT_EQ(ModelWorkingArrays.BlockDCDN2OReduction(kSlot), 0.0);  // no inhibitor
  EXPECT_GT(GHGModelState.BlockUreaCO2(kSlot), 0.0);
  EXPECT_GT(GHGModelState.BlockNFertCO2(kSlot), 0.0);
  EXPECT_DOUBLE_EQ(GHGModelState.BlockIndirectN2O(kSlot), 30 * 0.0075 * 10);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(ModelWorkingArrays.BlockMonthlyEF3(kSlot, m), 0.01);
}

TEST_F(BlockGHGStage, FarmFactorGivesUrineAndDungTheSameMonthlyFactor) {
  // The monthly 0.005 replaces both entered factors, giving 140 x 0.005 = 0.7 rather than 100 x
  // 0.01 + 40 x 0.0025 = 1.1.
  factors_->UseFarmN2O = true;
  ModelWorkingArrays.BlockUrineExcreta(kSlot, 1, 6, kNutN) = 100;
  ModelWorkingArrays.BlockDungExcreta(kSlot, 1, 6, kNutN) = 40;
  Run();
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockMonthlyEF3(kSlot, 6), 0.005);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockDirectN2O(kSlot), (100 + 40) * 0.005);
}

// The soil pass's series are the water balance's wetness factors: raw A is the block's own EF3,
// normalised A weights the entered excreta factors and normalised B the entered fertiliser factor.
TEST_F(BlockGHGStage, WetnessFactorsOfTheWaterBalanceGiveTheMonthlyFactors) {
  DailyWaterBalanceMonthly water;
  // The four series have different slopes, so taking the wrong one changes the result: in month 6
  // they are 0.006, 0.003, 0.6 and 1.2.
  for (int m = 1; m <= 12; ++m) {
    water.WetnessARaw[m] = 0.001 * m;
    water.WetnessBRaw[m] = 0.0005 * m;
    water.WetnessANormalised[m] = 0.1 * m;
    water.WetnessBNormalised[m] = 0.2 * m;
  }
  StoreBlockMonthlyN2OFactors(kSlot, water);
  ModelWorkingArrays.BlockUrineExcreta(kSlot, 1, 6, kNutN) = 100;
  ModelWorkingArrays.BlockDungExcreta(kSlot, 1, 6, kNutN) = 40;
  s_.Months.FertNForms[1][9] = 50;
  struct Case {
    bool farmFactors;
    double urineEF, dungEF, fertEF;  // of months 6 and 9
  } cases[] = {{true, 0.006, 0.006, 0.009}, {false, 0.01 * 0.6, 0.0025 * 0.6, 0.01 * 1.8}};
  for (const Case& c : cases) {
    factors_->UseFarmN2O = c.farmFactors;
    // Cleared so that the second figure holds nothing of the first: 1.29 with the farm factors,
    // 1.56 with the entered ones.
    ModelWorkingArrays.BlockDirectN2O(kSlot) = 0.0;
    Run();
    EXPECT_NEAR(ModelWorkingArrays.BlockMonthlyEF3(kSlot, 6), c.urineEF, 1e-12) << c.farmFactors;
    EXPECT_NEAR(ModelWorkingArrays.BlockDirectN2O(kSlot), 100 * c.urineEF + 40 * c.dungEF + 50 * c.fertEF,
                1e-12)
        << c.farmFactors;
  }
}

TEST_F(BlockGHGStage, InhibitorReductionComesOffTheUrineN2O) {
  factors_->UseAnnualN2O = true;
  ModelWorkingArrays.BlockUrineExcreta(kSlot, 1, 6, kNutN) = 100;
  // The efficacy sits at the same slot, second index and month as the urine it acts on. Without it
  // the direct N2O would be 100 x 0.01 = 1.
  dcd_.Efficacy(kSlot, 1, 6) = 0.5;
  Run();
  EXPECT_GT(ModelWorkingArrays.BlockDCDN2OReduction(kSlot), 0.0);
  EXPECT_LT(ModelWorkingArrays.BlockDirectN2O(kSlot), 100 * 0.01);
}

// Each budget row reaches the indirect factor of its meaning, and urine and dung their own factors.
TEST_F(BlockGHGStage, ValuesReachTheCalculatorsByMeaning) {
  factors_->UseAnnualN2O = true;
  // Factors a power of ten apart make a row that reaches the wrong one visible in the sum: 0.1 +
  // 0.02 + 0.007 + 0.0018 = 0.1288 per ha, or 1.288 for the 10 ha.
  factors_->EFN2OIndirectExcrVolat = 1e-1;
  factors_->EFN2OIndirectExcrLeach = 1e-2;
  factors_->EFN2OIndirectBkgdVolat = 1e-3;
  factors_->EFN2OIndirectBkgdLeach = 1e-4;
  const int rows[] = {47, 49, 35, 37, 27, 28, 55};
  for (int k = 0; k < 7; ++k) BlockNutrientBudget(kCase, kSlot, kNutN, rows[k]) = k + 1;
  ModelWorkingArrays.BlockUrineExcreta(kSlot, 3, 2, kNutN) = 100;
  ModelWorkingArrays.BlockDungExcreta(kSlot, 3, 2, kNutN) = 40;
  Run();
  EXPECT_NEAR(GHGModelState.BlockIndirectN2O(kSlot),
              (1 * 1e-1 + 2 * 1e-2 + (3 + 4) * 1e-3 + (5 + 6 + 7) * 1e-4) * 10, 1e-12);
  EXPECT_NEAR(ModelWorkingArrays.BlockDirectN2O(kSlot), 100 * 0.01 + 40 * 0.0025, 1e-12);
}

}  // namespace
}  // namespace tarvo::farm
