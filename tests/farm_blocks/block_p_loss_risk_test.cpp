/*
 * Loads five P loss terms and an area for one block into the global working arrays, runs the
 * pastoral, crop, fruit and cut-and-carry fills on them, and checks what they leave behind.
 * Results come back through globals: five report texts (block kg, kg per ha, then soil, fertiliser
 * and effluent risk) and an unrounded block total. The terms stay in place until replaced, so
 * several fills can run on one set.
 */
#include "farm/blocks/block_p_loss_risk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

constexpr int kRun = 2;
constexpr int kSlot = 5;

using Terms = std::array<double, 5>;  // terms 1..5, kg P/ha/yr

class BlockPLossRisk : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearScenarioResults(kRun);
    ClearModelResults();
  }
  // The array is zero-based and the table one-based, so terms[0] becomes component 1. Soil risk
  // reads components 1 + 4, fertiliser 2, and effluent 3 + 5.
  static void SetBlock(const Terms& terms, double area) {
    for (int k = 1; k <= 5; ++k) ModelWorkingArrays.BlockPLossComponents(kSlot, k) = terms[k - 1];
    ModelWorkingArrays.ModelBlockAreas(kSlot) = area;
  }
  static std::string Text(int k) { return ReportStringTables.BlockPLossTexts(kRun, kSlot, k); }
  static std::array<std::string, 5> Texts() { return {Text(1), Text(2), Text(3), Text(4), Text(5)}; }
  static double Total() { return ModelWorkingArrays.BlockPLossTotal(kSlot); }
};

using Returning = void (*)(int, int, int&, int&, int&);
// These two share a signature that returns three categories; the pastoral fill takes the strip's
// kg instead and the crop fill returns none, so those are called on their own.
constexpr std::array<Returning, 2> kReturningMembers = {FillFruitBlockPLossRisk, FillCutCarryBlockPLossRisk};

TEST_F(BlockPLossRisk, ZeroTermsGiveZeroLossAndNoRiskInEveryMember) {
  const std::array<std::string, 5> expected = {"0", "0.0", "n/a", "n/a", "n/a"};
  SetBlock({}, 10.0);
  FillPastoralBlockPLossRisk(kRun, kSlot, 0.0);
  EXPECT_EQ(Texts(), expected);
  EXPECT_EQ(Total(), 0.0);
  FillCropBlockPLossRisk(kRun, kSlot);
  EXPECT_EQ(Texts(), expected);
  for (Returning fill : kReturningMembers) {
    // Zero is not an expected category, so an output that a fill leaves unset fails below; 1 is
    // the category shown as "n/a".
    int soil = 0, fertiliser = 0, effluent = 0;
    fill(kRun, kSlot, soil, fertiliser, effluent);
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(soil, 1);
    EXPECT_EQ(fertiliser, 1);
    EXPECT_EQ(effluent, 1);
  }
}

TEST_F(BlockPLossRisk, PastoralTakesOffTheFilterStripAndClassifiesEachSource) {
  // Soil 0.5 + 0.4 Medium; fertiliser 0.3 High and a third of terms 1..3, so marked; effluent
  // 0.2 + 0.1 High. 1.5 kg/ha less the strip's 10 kg over 20 ha.
  SetBlock({0.5, 0.3, 0.2, 0.4, 0.1}, 20.0);
  FillPastoralBlockPLossRisk(kRun, kSlot, 10.0);
  EXPECT_EQ(Texts(), (std::array<std::string, 5>{"20", "1.0", "Medium", "High**", "High"}));
  EXPECT_NEAR(Total(), 20.0, 1e-9);
}

TEST_F(BlockPLossRisk, FilterStripRemovingMoreThanTheTermsGivesANegativeLoss) {
  // 0.5 kg/ha x 2 ha = 1 kg; less 3 kg that is -2 kg, or -1.0 kg/ha. The loss is not held at zero.
  SetBlock({0.3, 0.0, 0.0, 0.2, 0.0}, 2.0);
  FillPastoralBlockPLossRisk(kRun, kSlot, 3.0);
  EXPECT_EQ(Text(1), "-2");
  EXPECT_EQ(Text(2), "-1.0");
  EXPECT_NEAR(Total(), -2.0, 1e-9);
  EXPECT_EQ(Text(3), "Low");  // the risk reads the terms, not the loss
}

TEST_F(BlockPLossRisk, PastoralBlockWithoutAreaIgnoresTheStrip) {
  // With no hectares to spread the 4 kg over, the strip is left out: 0.5 kg/ha stays, and 0.5 x 0
  // ha gives 0 kg.
  SetBlock({0.5, 0.0, 0.0, 0.0, 0.0}, 0.0);
  FillPastoralBlockPLossRisk(kRun, kSlot, 4.0);
  EXPECT_EQ(Text(1), "0");
  EXPECT_EQ(Text(2), "0.5");
  EXPECT_EQ(Total(), 0.0);
  EXPECT_FALSE(std::isnan(Total()));
}

// 2.5 going to 2 and 3.5 to 4 together tell half-to-even from rounding up or truncating; per ha,
// half-to-even would turn 0.25 into 0.2.
TEST_F(BlockPLossRisk, WholeKilogramsRoundHalvesToEvenButPerHaRoundsAway) {
  SetBlock({0.25, 0.0, 0.0, 0.0, 0.0}, 10.0);  // 2.5 kg a year
  FillCropBlockPLossRisk(kRun, kSlot);
  EXPECT_EQ(Text(1), "2");
  EXPECT_EQ(Text(2), "0.3");
  SetBlock({0.35, 0.0, 0.0, 0.0, 0.0}, 10.0);  // 3.5 kg a year
  FillCropBlockPLossRisk(kRun, kSlot);
  EXPECT_EQ(Text(1), "4");
}

TEST_F(BlockPLossRisk, FertiliserMarkOnlyOutsideTheMethodsData) {
  struct Case {
    const char* what;
    Terms terms;
    bool marked;
  };
  // The mark needs term 2 above 1.5, or above 0.2 with more than a tenth of terms 1..3: 0.3 / 2.3
  // is 13 % and marked, 0.3 / 3.8 is 8 % and not. In the last case the share is 0.3 / 1.3 = 23 %;
  // counting terms 4 and 5 would bring it under 1 %.
  const Case cases[] = {
      {"exactly the floor, alone", {0.0, 0.2, 0.0, 0.0, 0.0}, false},
      {"past the ceiling, a small share", {20.0, 1.6, 0.0, 0.0, 0.0}, true},
      {"exactly the ceiling, a small share", {20.0, 1.5, 0.0, 0.0, 0.0}, false},
      {"0.3, more than a tenth", {2.0, 0.3, 0.0, 0.0, 0.0}, true},
      {"0.3, less than a tenth", {3.0, 0.3, 0.5, 0.0, 0.0}, false},
      {"terms 4 and 5 are not in the share", {1.0, 0.3, 0.0, 20.0, 20.0}, true},
  };
  for (const Case& c : cases) {
    SetBlock(c.terms, 5.0);
    EXPECT_EQ(FertiliserPLossOutOfRange(kSlot), c.marked) << c.what;
    FillPastoralBlockPLossRisk(kRun, kSlot, 0.0);
    EXPECT_EQ(Text(4).ends_with("**"), c.marked) << c.what;
    for (Returning fill : kReturningMembers) {
      int soil = 0, fertiliser = 0, effluent = 0;
      fill(kRun, kSlot, soil, fertiliser, effluent);
      // The mark exists only in the text; the returned category stays a plain index into the
      // names.
      EXPECT_EQ(Text(4), std::string(RiskCategoryNames[fertiliser]) + (c.marked ? "**" : "")) << c.what;
    }
    FillCropBlockPLossRisk(kRun, kSlot);
    EXPECT_EQ(Text(4), "n/a") << c.what;
  }
}

TEST_F(BlockPLossRisk, CropBlocksAreNotClassified) {
  // Term 2 is past the ceiling that marks other block types, so "n/a" here comes from the crop
  // fill itself and not from low values.
  SetBlock({2.0, 1.6, 0.4, 1.0, 0.6}, 4.0);
  FillCropBlockPLossRisk(kRun, kSlot);
  EXPECT_EQ(Texts(), (std::array<std::string, 5>{"22", "5.6", "n/a", "n/a", "n/a"}));
  EXPECT_NEAR(Total(), 22.4, 1e-9);
}

TEST_F(BlockPLossRisk, FruitAndCutCarryReturnTheirCategoriesWithoutAStrip) {
  // Soil 2.0 + 1.0 Extreme, fertiliser 0.05 Low, effluent 0.1 + 0.05 Medium.
  SetBlock({2.0, 0.05, 0.1, 1.0, 0.05}, 3.0);
  for (Returning fill : kReturningMembers) {
    int soil = 0, fertiliser = 0, effluent = 0;
    fill(kRun, kSlot, soil, fertiliser, effluent);
    EXPECT_EQ(soil, 5);
    EXPECT_EQ(fertiliser, 2);
    EXPECT_EQ(effluent, 3);
    EXPECT_EQ(Texts(), (std::array<std::string, 5>{"10", "3.2", "Extreme", "Low", "Medium"}));
    EXPECT_NEAR(Total(), 9.6, 1e-9);
  }
}

}  // namespace
}  // namespace tarvo::farm
