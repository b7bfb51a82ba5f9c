// The end of the crop block's report: its fertiliser costs, soil-test text, farm maximum, wetland
// rows and greenhouse-gas rows, on the unit and through a whole farm with a wheat block.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_budget.h"
#include "farm/blocks/crop_soil_pass.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/ghg_accounts.h"
#include "tests/farm_blocks/catchment_farm_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kRun = 2, kBlockNo = 4;
constexpr int kCropBlockType = 5, kFodderCropBlockType = 2;
constexpr const char* kSoilTestStart = "The estimated change in sampled soil test values are:";
constexpr const char* kSoilTestEnd = "for samples taken to 15 cm.";
// The wetland test compares the block comment as a whole, so the double spaces between these
// sentences are part of the expected text.
constexpr const char* kWetlandSentence =
    "Nutrient budget does not include any inputs or outputs of nutrients from drainage or runoff entering or "
    "leaving the artificial wetland area.  The amount of N lost to the atmosphere is shown in the output "
    "report for this block, and is included in the total N lost from wetlands shown in the N report";

// The size check has to come first: for a tail longer than s the unsigned subtraction would wrap
// around and compare would throw.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Works on the unit's shared state rather than a copy. The reference s is bound when the fixture
// is built, and SetUp then clears the object behind it, so values set through s are the ones any
// later CropState() call sees.
class CropBlockReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelWorkingArrays = TModelWorkingArrays{};
    ClearScenarioResults(kRun);
    ResetGHGResults();
    ClearCropBlockState(s);
    // The soil order and group are set after the clear, which would otherwise be free to wipe
    // them.
    s.Site.SoilOrder = 1;
    s.Site.SoilGroup = 1;
  }
  CropBlockState& s = CropState();
};

TEST_F(CropBlockReport, FarmSlotKeepsTheLargestBlockResult) {
  auto& numbers = ReportStringTables.CropOtherValueNumbers;
  // The steps build on each other and must stay in this order. Block 5 lifts the farm value from
  // 3.0 to 7.5, and the smaller 1.0 and 0.0 that follow must leave it there.
  const struct {
    int block;
    double value, farm;
  } steps[] = {{2, 3.0, 3.0}, {5, 7.5, 7.5}, {6, 1.0, 7.5}, {7, 0.0, 7.5}};
  for (const auto& step : steps) {
    numbers(kRun, step.block) = step.value;
    KeepCropBlockResultMaximum(kRun, step.block);
    // Index 0 of a run's row is the farm slot; the blocks start at 1.
    EXPECT_EQ(numbers(kRun, 0), step.farm) << "block " << step.block;
  }
  EXPECT_EQ(numbers(kRun + 1, 0), 0.0) << "another case keeps its own maximum";
}

TEST_F(CropBlockReport, SoilTestTextEndsTheCommentOfACropBlockOnly) {
  BlockNutrientBudget(kRun, kBlockNo, kNutP, 32) = 12.0;
  BlockNutrientBudget(kRun, kBlockNo, kNutK, 32) = -20.0;
  TReportSettingsV6 settings(nullptr);
  // Both passes see the same soil changes in row 32, P up by 12 and K down by 20, so a missing
  // text in the second pass can only come from the block type or the FodderCrop flag.
  for (int type : {kCropBlockType, kFodderCropBlockType}) {
    TBlockV6 block(nullptr);
    block.BlockType = type;
    s.FodderCrop = type == kFodderCropBlockType;
    ClearBlockOtherValues(kRun, kBlockNo);
    // The comment is seeded anew in each pass; otherwise the text added for the crop block would
    // still be there when the fodder crop is checked.
    ReportStringTables.BlockComments(kRun, kBlockNo) = "Earlier advice.\r\n\r\n";
    FinishCropBlockReport(s, block, settings, kRun, kBlockNo, 1.0);
    const std::string& comment = ReportStringTables.BlockComments(kRun, kBlockNo);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(comment.rfind("Earlier advice.\r\n\r\n", 0), 0u) << "the comment keeps what came before";
    if (type == kCropBlockType) {
      EXPECT_NE(comment.find(kSoilTestStart), std::string::npos);
      EXPECT_TRUE(EndsWith(comment, kSoilTestEnd)) << comment;
    } else {
      EXPECT_EQ(comment, "Earlier advice.\r\n\r\n") << "a fodder-crop copy has no soil-test text";
    }
    EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kRun, kBlockNo, 1), "No fertiliser costs entered");
  }
}

TEST_F(CropBlockReport, WetlandRowsFollowTheCostRowsAndItsSentenceEndsTheComment) {
  TBlockV6 block(nullptr);
  block.BlockType = kCropBlockType;
  block.Area = 10;
  block.DrainageMethod = 1;
  block.PropDrained = 50;
  block.DrCondition = 2;
  block.DrEffectiveArea = 1;
  ModelWorkingArrays.BlockAnnualDrainage(kBlockNo) = 300;
  s.Terms(27, kNutN) = 40;
  s.Water.DrainageFraction = 0.4;
  // This must run before the report is finished: it fills row 55 from the 40 kg of N leached in
  // row 27, and the assertion below makes sure there is a wetland result to report.
  ApplyCropBlockWetland(s, block, kBlockNo);
  ASSERT_GT(s.Terms(55, kNutN), 0.0) << "the drains carry part of the leaching";
  TReportSettingsV6 settings(nullptr);
  // A single entered price is enough to replace the "No fertiliser costs entered" line by a cost
  // row. No fertiliser was applied, so the cost is $0.00, and with the two wetland rows the count
  // is 3.
  settings.FertCostN = 1;
  FinishCropBlockReport(s, block, settings, kRun, kBlockNo, 10.0);
  const TReportStringTables& t = ReportStringTables;
  EXPECT_EQ(t.BlockOtherValueCount(kRun, kBlockNo), 3);
  EXPECT_EQ(t.BlockOtherValueLabels(kRun, kBlockNo, 1), "$ on fertiliser per ha");
  EXPECT_EQ(t.BlockOtherValueTexts(kRun, kBlockNo, 1), "$0.00");
  EXPECT_EQ(t.BlockOtherValueLabels(kRun, kBlockNo, 2), "Artificial wetland: Efficiency (%)");
  EXPECT_EQ(t.BlockOtherValueLabels(kRun, kBlockNo, 3), "Artificial wetland: N removed (kg N/ha/yr)");
  // The soil-test text stays; the wetland's sentence follows it.
  EXPECT_EQ(t.BlockComments(kRun, kBlockNo),
            CropBlockSoilTestText(s, kRun, kBlockNo) + "\r\n\r\n" + kWetlandSentence);
  EXPECT_GT(ModelWorkingArrays.FarmArtificialWetlandTotals(2), 0.0);
}

TEST_F(CropBlockReport, GreenhouseGasRowsOfCarbonRichSoilsAndOfResidues) {
  // Each row changes one condition of the soil row. Carbon of 12 qualifies and exactly 10 does
  // not; above that, either the fodder flag or crop 51 in month 13, the first of the reporting
  // year, is needed. A qualifying case gives 8 * 4.0 = 32, of which category 3 gets 0.25 * 32 = 8
  // and category 10 gets 24.
  const struct {
    const char* what;
    double carbon;
    bool fodder;
    int cropAtReportStart;
    double expectedSoilRow;  // FarmCropGHG of each category per unit of its fraction
  } cases[] = {
      {"fodder crop on a carbon-rich soil", 12, true, 8, 8 * 4.0},
      {"grazed pasture (51) when the reporting year starts", 12, false, 51, 8 * 4.0},
      {"an arable crop adds no soil row", 12, false, 8, 0.0},
      {"a soil of 10 % carbon is not carbon-rich", 10, true, 51, 0.0},
  };
  BlockGHGRows fractions;
  fractions.Fill(0.0);
  fractions(kBlockNo, 3) = 0.25;
  fractions(kBlockNo, 10) = 0.75;
  for (const auto& c : cases) {
    ResetGHGResults();
    TBlockV6 block(nullptr);
    block.carbon = c.carbon;
    s.FodderCrop = c.fodder;
    s.Calendar.CropCode[13] = c.cropAtReportStart;
    AddCropBlockGHGRow(s, block, kBlockNo, fractions, 4.0);
    EXPECT_DOUBLE_EQ(GHGModelState.FarmCropGHG(3), 0.25 * c.expectedSoilRow) << c.what;
    EXPECT_DOUBLE_EQ(GHGModelState.FarmCropGHG(10), 0.75 * c.expectedSoilRow) << c.what;
    // Category 1 has a zero fraction, so it must stay empty even when a soil row is added.
    EXPECT_EQ(GHGModelState.FarmCropGHG(1), 0.0) << c.what;
  }

  // The residue rows go into the same farm totals, so these start again from zero. N2O and CH4 add
  // up to 0.5 + 2.0 = 2.5 per ha, or 10 on 4 ha: 2.5 for category 3 and 7.5 for category 10.
  ResetGHGResults();
  s.Model.ResidueN2ON = 0.5;  // per ha of the cropped area
  s.Model.ResidueBurningCH4 = 2.0;
  AddCropBlockResidueGHGRows(s, kBlockNo, fractions, 4.0);
  EXPECT_DOUBLE_EQ(GHGModelState.FarmCropGHG(3), 0.25 * 2.5 * 4.0);
  EXPECT_DOUBLE_EQ(GHGModelState.FarmCropGHG(10), 0.75 * 2.5 * 4.0);
}

TEST(CropBlockReportFarm, FertiliserCostsSoilTextAndGreenhouseGasRowsOfAWheatBlock) {
  constexpr int kCase = 1, kCropSlot = 3;
  for (int urea : {0, 60}) {
    auto farm = testing::CatchmentDairyFarmWithWheat(urea, 3);  // residues burnt
    farm->GetReportSettings()->FertCostN = 1.5;
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    // The checks below address the wheat block by its slot. If the farm were laid out differently
    // they would read another block's results, so the test stops here.
    ASSERT_EQ(ModelWorkingArrays.ModelBlockTypes(kCropSlot), kCropBlockType);
    const TReportStringTables& t = ReportStringTables;
    // The cost row is looked up as the last one because a full run may list other values before
    // it, unlike the unit tests above where it is row 1.
    const int count = t.BlockOtherValueCount(kCase, kCropSlot);
    ASSERT_GT(count, 0);
    // 2 x urea kg N/ha on the cropped 95 %, at $1.50 a kg of N.
    EXPECT_EQ(t.BlockOtherValueLabels(kCase, kCropSlot, count), "$ on fertiliser per ha") << urea;
    EXPECT_EQ(t.BlockOtherValueTexts(kCase, kCropSlot, count), urea == 0 ? "$0.00" : "$171.00");
    const std::string& comment = t.BlockComments(kCase, kCropSlot);
    EXPECT_NE(comment.find(kSoilTestStart), std::string::npos) << comment;
    EXPECT_TRUE(EndsWith(comment, kSoilTestEnd)) << comment;

    double cropGHG = 0.0;
    for (int k = 1; k <= kGHGCategories; ++k) {
      ASSERT_TRUE(std::isfinite(GHGModelState.FarmCropGHG(k))) << k;
      cropGHG += GHGModelState.FarmCropGHG(k);
    }
    // This holds for the run without urea as well, since burning does not depend on fertiliser.
    EXPECT_GT(cropGHG, 0.0) << urea << ": the burnt residues reach the farm crop totals";
    const TGHGModelState& g = GHGModelState;
    // Comparing the two conditions tests both directions: with urea the figure must be positive,
    // and without it nothing may be left over from the earlier run.
    EXPECT_EQ(g.BlockUreaCO2(kCropSlot) > 0, urea > 0) << urea;
    EXPECT_EQ(g.BlockNFertCO2(kCropSlot) > 0, urea > 0) << urea;
    EXPECT_EQ(g.BlockNFertEnergy(kCropSlot) > 0, urea > 0) << urea;
  }
}

}  // namespace
}  // namespace tarvo::farm
