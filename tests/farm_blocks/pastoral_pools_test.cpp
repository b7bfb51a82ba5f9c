#include "farm/blocks/pastoral_pools.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_budget.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_soil_inputs.h"

namespace tarvo::farm {
namespace {

constexpr int kBlock = 3;

// A working state with nothing in it but the terms a case sets; the shared tables of block 3 are 0.
class PastoralPools : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelWorkingArrays = TModelWorkingArrays{};
    PastoralState() = PastoralBlockState{};
  }
  double& T(int row, int n) { return PastoralState().Terms(row, n); }
};

TEST_F(PastoralPools, SettlementClosesEveryNutrient) {
  for (int n = 1; n <= kNutrients; ++n) {
    T(1, n) = 40.0 + n;  // fertiliser
    T(6, n) = 3.0;       // rain
    T(26, n) = 10.0;     // products
    T(27, n) = 5.0 * n;  // leaching
  }
  T(7, kNutN) = 120.0;
  T(36, kNutN) = 12.0;
  for (int immob : {0, 2, 3})
    for (int n = 1; n <= kNutrients; ++n) {
      SettlePastoralBlockPools(kBlock, n, immob);
      EXPECT_NEAR(PastoralBlockBalance(kBlock, n), 0.0, 1e-9)
          << "nutrient " << n << ", NImmobPotential " << immob;
    }
}

TEST_F(PastoralPools, NSettlementMovesTheFixationAsTheWorkedCasesSay) {
  // A surplus of 100 kg N/ha with 120 kg fixed: the fixation falls by half the surplus.
  T(7, kNutN) = 120.0;
  T(6, kNutN) = -20.0;  // with the fixation, 100 kg N/ha in and nothing out
  SettlePastoralBlockPools(kBlock, kNutN, 1);
  EXPECT_NEAR(T(7, kNutN), 70.0, 1e-9);
  EXPECT_NEAR(T(31, kNutN), 50.0, 1e-9);

  // A deficit of 100: the fixation rises by 40 only, the organic pool gives the rest.
  PastoralState() = PastoralBlockState{};
  T(7, kNutN) = 20.0;
  T(26, kNutN) = 120.0;
  SettlePastoralBlockPools(kBlock, kNutN, 1);
  EXPECT_NEAR(T(7, kNutN), 60.0, 1e-9);
  EXPECT_NEAR(T(31, kNutN), -60.0, 1e-9);
}

TEST_F(PastoralPools, LowImmobilisationSetsTheFixationToItsFloorAndTheLossesTakeTheRest) {
  // 5 kg fixed and a surplus b of 3 once the losses are raised (21 + 5 - 12 - 11): the fixation is
  // set to 10 (+5) and the losses take b - (5 - 10) = 8, shared 12 : 11, so the line closes.
  T(7, kNutN) = 5.0;
  T(1, kNutN) = 21.0;
  T(27, kNutN) = 10.0;
  T(36, kNutN) = 10.0;
  SettlePastoralBlockPools(kBlock, kNutN, 3);
  EXPECT_DOUBLE_EQ(T(7, kNutN), 10.0);
  EXPECT_NEAR(T(27, kNutN), 12.0 + 8.0 * 12.0 / 23.0, 1e-9);
  EXPECT_NEAR(T(36, kNutN), 11.0 + 8.0 * 11.0 / 23.0, 1e-9);
  EXPECT_NEAR(PastoralBlockBalance(kBlock, kNutN), 0.0, 1e-9);

  // No leaching and no loss to air to share the rest between: it all leaches, no 0/0.
  PastoralState() = PastoralBlockState{};
  T(7, kNutN) = 40.0;
  T(1, kNutN) = 60.0;
  SettlePastoralBlockPools(kBlock, kNutN, 3);
  EXPECT_DOUBLE_EQ(T(7, kNutN), 10.0);
  EXPECT_NEAR(T(27, kNutN), 70.0, 1e-9);
  EXPECT_DOUBLE_EQ(T(36, kNutN), 0.0);
}

TEST_F(PastoralPools, AcidityTermsOfABlockWithoutNInputsAreZeroNotNaN) {
  TBlockV6 block(nullptr);
  block.BlockType = 1;
  T(36, kNutN) = 4.0;
  T(27, kNutN) = 6.0;
  CalcPastoralBlockBalances(block, kBlock);
  for (int row : {7, 27, 31, 36, 49}) EXPECT_TRUE(std::isfinite(T(row, kNutH))) << "row " << row;
  EXPECT_DOUBLE_EQ(T(36, kNutH), 0.0);
  EXPECT_DOUBLE_EQ(T(27, kNutH), 0.0);
}

// The N coming in counts each imported effluent once: the solids as row 20, the imported liquids
// of row 19 as the two effluent series, dairy effluent weighted as the farm's own liquid effluent.
TEST_F(PastoralPools, AcidityTermsCountEachImportedEffluentOnce) {
  struct Case {
    const char* what;
    int row;
    EffluentKind series;
    double p, q;  // the acidifying and alkalising N of 40 kg N/ha of it
  } cases[] = {
      {"imported solids", 20, ImportedSolids, 0.0, 2.0},
      {"imported dairy effluent", 19, ImportedDairy, 0.178 * 40, 0.007 * 40 + 2.0},
      {"imported piggery effluent", 19, ImportedPig, 0.3 * 40, 0.3 * 40 + 2.0},
  };
  for (const Case& c : cases) {
    PastoralState() = PastoralBlockState{};
    TBlockV6 block(nullptr);
    block.BlockType = 1;
    T(c.row, kNutN) = 40.0;
    for (int m = 1; m <= 4; ++m) PastoralState().Effluent.MonthlyN[c.series][m] = 10.0;
    T(36, kNutN) = 5.0;
    CalcPastoralBlockBalances(block, kBlock);
    EXPECT_NEAR(T(36, kNutH), 0.07 * 5.0 * (c.q - c.p) / 40.0, 1e-12) << c.what;
  }
}

TEST_F(PastoralPools, OrganicMatterChangeByStatus) {
  struct Case {
    int status, immob;
    double change;
  } cases[] = {{1, 0, -500}, {2, 0, -250}, {4, 0, 250}, {5, 0, 500}, {3, 2, 250}, {3, 3, 0}, {0, 1, 100}};
  for (const Case& c : cases) {
    TBlockV6 block(nullptr);
    block.OMstatus = c.status;
    block.NImmobPotential = c.immob;
    CalcPastoralBlockOrganicMatterChange(block);
    EXPECT_DOUBLE_EQ(PastoralState().Site.OrganicMatterChange, c.change) << c.status << "/" << c.immob;
  }
}

TEST_F(PastoralPools, LowImmobilisationBlocksNeverImmobiliseInThePoolChange) {
  TBlockV6 block(nullptr);
  block.NImmobPotential = 3;
  PastoralState().Immobilisation = 30.0;
  PastoralState().Site.OrganicMatterChange = 500.0;
  CalcPastoralBlockPoolChange(block, kBlock, kNutN);
  EXPECT_DOUBLE_EQ(T(31, kNutN), 0.0);
  EXPECT_DOUBLE_EQ(PastoralState().Immobilisation, 0.0);
}

TEST_F(PastoralPools, CultivatedPastureLosesLessAndFixesMore) {
  T(27, kNutN) = 100.0;
  T(7, kNutN) = 100.0;
  AdjustPastoralBlockForCultivation(kBlock, kNutN, 1, true);
  EXPECT_NEAR(T(27, kNutN), 96.4, 1e-9);
  EXPECT_NEAR(T(7, kNutN), 106.0, 1e-9);
  // No rotation and no cultivation: nothing changes; a rotation of no fodder area is ratio 0.
  PastoralState() = PastoralBlockState{};
  T(27, kNutN) = 100.0;
  AdjustPastoralBlockForCultivation(kBlock, kNutN, 1, false);
  ModelWorkingArrays.FodderRotationTotals.RotatesThroughPastoralBlocks = true;
  AdjustPastoralBlockForCultivation(kBlock, kNutN, 1, false);
  EXPECT_DOUBLE_EQ(T(27, kNutN), 100.0);
}

}  // namespace
}  // namespace tarvo::farm
