#include "farm/run/scenario_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"
#include "farm/processes/wetland.h"
#include "farm/system/animal_intake.h"
#include "farm/system/farm_effluent.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 3;

// Two blocks of 86 and 14 ha on a 100 ha farm, every farm-level term zero.
class FarmBudget : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedModelState();
    // The budget's supplement label is the one the last stored case chose: store a case without pigs.
    TFarmDataV6 farm(nullptr);
    farm.SetDefaults();
    StoreScenarioResults(farm, kCase, false, false, false);
    ClearScenarioResults(kCase);
    ClearModelResults();
    ResetEffluentResults();
    AnimalIntakeNote.clear();
    ModelWorkingArrays.RecycledOutwashTotals.Fill(0.0);
    w().ModelBlockCount = 2;
    w().ModelBlockAreas(1) = 86;
    w().ModelBlockAreas(2) = 14;
    w().ModelTotalFarmArea = 100;
  }
  static TModelWorkingArrays& w() { return ModelWorkingArrays; }
  static double& Block(int b, int n, int r) { return BlockNutrientBudget(kCase, b, n, r); }
  static double Farm(int n, int r) { return BlockNutrientBudget(kCase, 0, n, r); }
  static std::string Cell(CaseBudgetRows& rows, int line, int column) { return rows(kCase, 0, line, column); }
};

TEST_F(FarmBudget, FarmLineIsTheAreaWeightedMeanOfTheBlockLines) {
  Block(1, 1, 6) = 100;  // N fixation
  Block(2, 1, 6) = 30;
  Block(1, 2, 33) = 5;
  Block(2, 8, 2) = 50;
  Block(1, 1, 11) = 999;  // a row the farm line sets to 0
  bool outwash = true;
  CalcFarmNutrientBudget(kCase, false, 0, outwash);
  EXPECT_FALSE(outwash);
  EXPECT_DOUBLE_EQ(Farm(1, 6), (86 * 100 + 14 * 30) / 100.0);
  EXPECT_DOUBLE_EQ(Farm(2, 33), 86 * 5 / 100.0);
  EXPECT_DOUBLE_EQ(Farm(8, 2), 14 * 50 / 100.0);
  EXPECT_EQ(Farm(1, 11), 0.0);
}

TEST_F(FarmBudget, FarmLevelTermsGoIntoTheirRows) {
  EffluentBudgetTerms.PondLoss(1) = 50;
  EffluentBudgetTerms.SolidStoreChange(2) = 40;
  w().ImportedDairyLiquid(1) = 10;
  w().ImportedPigLiquid(1) = 20;
  w().ImportedPigPondSolids(3) = 30;
  w().ImportedSuppNutrient(1) = 200;
  w().RemovedSuppToStorageNutrient(1) = 70;
  w().StoredSuppNutrient(1) = 20;
  w().RemovedSuppOffFarmNutrient(4) = 9;
  EffluentLossN(1, 2, 1, 1) = 3;   // to water, row 27
  EffluentGaseousN(4, 16, 2) = 8;  // row 36
  bool outwash = false;
  CalcFarmNutrientBudget(kCase, false, 2, outwash);
  EXPECT_DOUBLE_EQ(Farm(1, 44), 0.5);
  EXPECT_DOUBLE_EQ(Farm(2, 43), 0.4) << "no solid effluent area: the pond-cleaning share is not taken";
  EXPECT_DOUBLE_EQ(Farm(1, 19), 0.3);
  EXPECT_DOUBLE_EQ(Farm(3, 20), 0.3);
  EXPECT_DOUBLE_EQ(Farm(1, 10), 2.0);
  EXPECT_DOUBLE_EQ(Farm(1, 24), 0.5);
  EXPECT_DOUBLE_EQ(Farm(4, 45), 0.09);
  EXPECT_DOUBLE_EQ(Farm(1, 27), 0.03);
  EXPECT_DOUBLE_EQ(Farm(1, 36), 0.08);

  w().ModelSolidEffluentArea(1) = 5;
  CalcFarmNutrientBudget(kCase, false, 2, outwash);
  EXPECT_DOUBLE_EQ(Farm(2, 43), (40 - 2 * 40) / 100.0);
}

TEST_F(FarmBudget, RecycledOutwashAboveTheFarmsOutwashLossMovesToTheStore) {
  Block(1, 2, 46) = 1;  // 86 kg P outwash lost on the farm
  Block(1, 2, 8) = 10;  // 860 kg P in irrigation
  ModelWorkingArrays.RecycledOutwashTotals(2) = 100;
  ModelWorkingArrays.RecycledOutwashTotals(1) = 0;
  bool outwash = false;
  CalcFarmNutrientBudget(kCase, false, 0, outwash);
  EXPECT_TRUE(outwash);
  EXPECT_DOUBLE_EQ(FarmOutwashStore(2), 86);
  EXPECT_EQ(Farm(2, 46), 0.0);
  EXPECT_DOUBLE_EQ(Farm(2, 8), (860 - 86) / 100.0);

  AddOutwashNote(kCase, outwash);
  EXPECT_EQ(
      ReportStringTables.BlockComments(kCase, 0),
      "On a farm basis, input from recycled border dyke outwash exceeded outwash outputs when summed over "
      "blocks.  This may be caused by errors in block areas or irrgation rates, or due to recycled outwash "
      "being diluted with water from other sources.");
}

TEST_F(FarmBudget, FarmNoteJoinsRunNoteIntakeNoteAndOutwash) {
  struct Case {
    const char* run;
    const char* intake;
    bool outwash;
    std::string expected;
  } cases[] = {
      {"", "", false, ""},
      {"Run.", "", false, "Run.\r\n\r\n"},
      {"", "Intake.", false, "Intake."},
      {"Run.", "Intake.", false, "Run.\r\n\r\nIntake."},
      {"", "Intake.", true, "Intake.\r\n\r\nOn a farm basis"},
  };
  for (const Case& c : cases) {
    w().ModelRunNote = c.run;
    AnimalIntakeNote = c.intake;
    AddOutwashNote(kCase, c.outwash);
    EXPECT_EQ(ReportStringTables.BlockComments(kCase, 0).substr(0, c.expected.size()), c.expected)
        << c.run << c.intake;
  }
}

TEST_F(FarmBudget, ReportRowsAndTheirLabels) {
  Block(1, 1, 1) = 100;  // fertiliser
  Block(1, 1, 27) = 10;  // to water
  Block(1, 1, 28) = 5.4;
  Block(1, 8, 35) = 1.25;  // H keeps one decimal
  Block(1, 1, 41) = 3;
  Block(1, 1, 24) = 1;
  Block(2, 1, 25) = 50;  // defoliation on the small block
  w().ModelBlockAreas(2) = 14;
  bool outwash = false;
  CalcFarmNutrientBudget(kCase, false, 0, outwash);
  TReportStringTables& t = ReportStringTables;
  EXPECT_EQ(t.BudgetInputRowCount(kCase, 0), 4);
  EXPECT_EQ(t.BudgetOutputRowCount(kCase, 0), 5);
  EXPECT_EQ(t.BudgetChangeRowCount(kCase, 0), 4);
  EXPECT_EQ(Cell(t.BudgetInputRows, 1, 0), "Fertiliser, lime & other");
  EXPECT_EQ(Cell(t.BudgetInputRows, 1, 1), "86");
  EXPECT_EQ(Cell(t.BudgetInputRows, 4, 0), "Supplements imported");
  EXPECT_EQ(Cell(t.BudgetOutputRows, 3, 0), "As exported defoliation");
  EXPECT_EQ(Cell(t.BudgetOutputRows, 4, 8), "1.1") << "1.075 shown with one decimal";
  EXPECT_EQ(Cell(t.BudgetOutputRows, 5, 0), "To water");
  EXPECT_EQ(Cell(t.BudgetOutputRows, 5, 1), "13");  // (860 + 464.4) / 100 = 13.244
  EXPECT_EQ(Cell(t.BudgetChangeRows, 1, 1),
            "3");  // 2.58: row 24 is the supplement accounting's, not the blocks'

  CalcFarmNutrientBudget(kCase, true, 0, outwash);  // express mode: the small-block report
  EXPECT_EQ(t.BudgetInputRowCount(kCase, 0), 5);
  EXPECT_EQ(t.BudgetChangeRowCount(kCase, 0), 3);
  EXPECT_EQ(Cell(t.BudgetInputRows, 5, 0), "House imports");
  EXPECT_EQ(Cell(t.BudgetOutputRows, 3, 0), "Sewage removed");
  Block(1, 1, 38) = 1;
  CalcFarmNutrientBudget(kCase, true, 0, outwash);
  EXPECT_EQ(Cell(t.BudgetOutputRows, 3, 0), "Septic tank outflow");
}

// The supplement input line names feed and straw when outdoor pigs are kept; the "other" animal type
// does not stop a farm from counting as one of pigs only.
TEST_F(FarmBudget, SupplementInputLabelFollowsTheOutdoorPigs) {
  struct Case {
    const char* what;
    bool sows;
    std::vector<int> types;
    const char* label;
  } cases[] = {
      {"no pigs", false, {1}, "Supplements imported"},
      {"pigs only", true, {7}, "Feed and straw"},
      {"pigs and other animals", true, {7, 8}, "Feed and straw"},
      {"pigs and sheep", true, {3, 7}, "Supplements, feed and straw"},
  };
  for (const Case& c : cases) {
    TFarmDataV6 farm(nullptr);
    farm.SetDefaults();
    farm.GetStockRecon()->GetOutDoorPigNumbers()->NumberSows = c.sows ? 40 : 0;
    w().AnimalTypePresent.Fill(false);
    for (int t : c.types) w().AnimalTypePresent(t) = true;
    StoreScenarioResults(farm, kCase, false, false, false);
    EXPECT_EQ(Cell(ReportStringTables.BudgetInputRows, 4, 0), c.label) << c.what;
  }
}

TEST_F(FarmBudget, RemovalLabelFollowsTheNitrogenRemovals) {
  struct Case {
    double supplements, residues, defoliation;
    const char* label;
  } cases[] = {
      {1, 1, 1, "As supplements, crop exports"},
      {1, 1, 0, "As supplements and residues"},
      {1, 0, 1, "As supplements and defoliation"},
      {0, 1, 1, "As residues and defoliation"},
      {0, 0, 1, "As exported defoliation"},
      {0, 1, 0, "As crop residues"},
      {0, 0, 0, "As supplements"},
  };
  for (const Case& c : cases) {
    ModelWorkingArrays.RemovedSuppOffFarmNutrient(1) =
        c.supplements * 100;  // row 45 comes from the supplement terms
    Block(1, 1, 29) = c.residues;
    Block(1, 1, 25) = c.defoliation;
    bool outwash = false;
    CalcFarmNutrientBudget(kCase, false, 0, outwash);
    EXPECT_EQ(Cell(ReportStringTables.BudgetOutputRows, 3, 0), c.label);
  }
}

TEST_F(FarmBudget, ZeroFarmAreaLeavesTheFarmLineInKilograms) {
  w().ModelTotalFarmArea = 0;
  Block(1, 1, 6) = 1;
  bool outwash = false;
  CalcFarmNutrientBudget(kCase, false, 0, outwash);
  EXPECT_DOUBLE_EQ(Farm(1, 6), 86);
  EXPECT_EQ(ReportStringTables.BudgetInputRowCount(kCase, 0), 0);
}

TEST(CatchmentResults, SumTheToWaterRowsOfCaseOne) {
  ClearScenarioResults(1);
  for (int r = 1; r <= kBudgetRows; ++r) {
    BlockNutrientBudget(1, 0, 1, r) = 1000;  // rows outside the "To water" line must not count
    BlockNutrientBudget(1, 0, 2, r) = 1000;
  }
  double n = 0, p = 0;
  const double nRows[] = {1, 2, 4, 8, 16, 32, 64};
  int k = 0;
  for (int r : kToWaterRows) {
    BlockNutrientBudget(1, 0, 1, r) = nRows[k++];
    BlockNutrientBudget(1, 0, 2, r) = 0.5;
  }
  BlockNutrientBudget(2, 0, 1, 27) = 7777;  // another case
  GetCatchmentResults(n, p);
  EXPECT_DOUBLE_EQ(n, 127);
  EXPECT_DOUBLE_EQ(p, 3.5);
}

}  // namespace
}  // namespace tarvo::farm

namespace tarvo::farm {
namespace {

std::vector<std::string> OtherValueLabels(int c) {
  std::vector<std::string> labels;
  for (int k = 1; k <= ReportStringTables.BlockOtherValueCount(c, 0); ++k)
    labels.push_back(ReportStringTables.BlockOtherValueLabels(c, 0, k) + " = " +
                     ReportStringTables.BlockOtherValueTexts(c, 0, k));
  return labels;
}

// The wetland results of whatever farm ran before: none.
void ClearWetlandResults() {
  for (WetlandTable* t : {&WetlandNRemoved, &WetlandNEntering, &WetlandNRemovedGross, &WetlandNEnteringGross})
    t->Fill(0.0);
}

TEST(ScenarioReportTables, ItemListAndFertiliserCosts) {
  testing::ResetSharedModelState();
  ClearWetlandResults();
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  farm.MilkSolids = 1000;
  TReportSettingsV6& costs = *farm.GetReportSettings();
  costs.FertCostN = 2.0;
  costs.FertCostP = 1.0;
  ClearScenarioResults(2);
  ClearModelResults();
  TModelWorkingArrays& w = ModelWorkingArrays;
  // A grazed block and a crop block: the milk and the stock units bear only the grazed block's cost.
  w.ModelBlockCount = 2;
  w.ModelBlockTypes(1) = 1;
  w.ModelBlockAreas(1) = 50;
  w.ModelBlockTypes(2) = 5;
  w.ModelBlockAreas(2) = 20;
  w.ModelTotalFarmArea = 100;
  BlockNutrientBudget(2, 1, 1, 1) = 10;  // 500 kg N at $2
  BlockNutrientBudget(2, 1, 2, 1) = 4;   // 200 kg P at $1
  BlockNutrientBudget(2, 2, 1, 1) = 25;  // 500 kg N at $2 on the crop
  w.AnimalTypePresent(1) = true;

  FillScenarioReportTables(farm, 2, false, false, true);
  EXPECT_EQ(OtherValueLabels(2),
            (std::vector<std::string>{
                "Stocking rate = Click", "Animal energy requirements = Click",
                "Animal diet (% of sources) = Click", "Animal diet (ME sources) = Click",
                "Animal diet (ME by location) = Click", "Animal locations = Click",
                "$ on fertiliser per kg milksolids = $1.20", "$ on fertiliser per ha = $22.00"}));

  FillScenarioReportTables(farm, 2, false, false, false);
  EXPECT_EQ(ReportStringTables.BlockOtherValueCount(2, 0), 12) << "the long list adds four items";

  FillScenarioReportTables(farm, 2, true, true, true);
  EXPECT_EQ(OtherValueLabels(2), (std::vector<std::string>{"Animal locations = Click"}));

  w.AnimalTypePresent(1) = false;
  farm.MilkSolids = 0;
  w.AnimalTypeStockUnits(3) = 350;
  FillScenarioReportTables(farm, 2, false, false, true);
  EXPECT_EQ(OtherValueLabels(2),
            (std::vector<std::string>{"$ on fertiliser per RSU = $3.43", "$ on fertiliser per ha = $22.00"}));

  // Model values that only show when they are there.
  w.AnimalTypePresent(4) = true;
  w.BeefMalePercent = 47.6;
  w.MilkGHGAllocation = 0.855;
  w.VelvetGHGAllocation = 0;
  FillScenarioReportTables(farm, 2, false, false, true);
  const auto labels = OtherValueLabels(2);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Percent male beef animals = 48"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "GHG: Allocation to milk = 0.86"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "GHG: Allocation to velvet and antlers = 0.00"),
            labels.end());
  farm.propmale = 50;  // entered: the model's share is not reported
  FillScenarioReportTables(farm, 2, false, false, true);
  const auto entered = OtherValueLabels(2);
  EXPECT_EQ(std::find(entered.begin(), entered.end(), "Percent male beef animals = 48"), entered.end());
}

// The monthly animal tables: sixteen parts of the ME a type ate in a month, by place and source,
// then their total; the year's row sums each column over the months. Every cell takes the picture
// "0", halves away from zero.
TEST(ScenarioReportTables, MonthlyAnimalTablesSplitTheMEEatenByPlaceAndSource) {
  testing::ResetSharedModelState();
  ClearWetlandResults();
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  ClearScenarioResults(2);
  ClearModelResults();
  TModelWorkingArrays& w = ModelWorkingArrays;
  constexpr int kSheep = 3;
  w.AnimalTypePresent(kSheep) = true;
  // Part k of month m is 1000 k + m MJ, in the columns' order.
  auto part = [](int k, int m) { return 1000.0 * k + m; };
  for (int m = 1; m <= 12; ++m) {
    for (int j = 1; j <= 3; ++j) {
      w.AnimalShedFeedBreakdown(kSheep, m, j) = part(j, m);
      w.AnimalFeedPadFeedBreakdown(kSheep, m, j) = part(3 + j, m);
    }
    for (int j = 1; j <= 4; ++j) w.AnimalPadFeedBreakdown(kSheep, m, j) = part(6 + j, m);
    w.CropInSituME(kSheep, m) = part(11, m);
    w.AnimalPastureMEIntake(kSheep, m) = part(12, m);
    for (int j = 1; j <= 4; ++j) w.AnimalPaddockFeedBreakdown(kSheep, m, j) = part(12 + j, m);
  }
  w.AnimalPastureMEIntake(kSheep, 7) = 12006.5;  // shown as 12007
  w.CropInSituME(kSheep, 7) = 11007.25;          // the total 136111.75 shows as 136112

  FillScenarioReportTables(farm, 2, false, false, true);
  const auto& texts = RunResultTables.AnimalMEByLocationTexts;
  auto cell = [&](int m, int column) { return std::stod(texts(kSheep, m, column)); };
  for (int m = 1; m <= 12; ++m) {
    double parts = 0.0;
    for (int k = 1; k <= 16; ++k) parts += cell(m, k);
    EXPECT_EQ(cell(m, 17), parts) << "month " << m;
    EXPECT_EQ(cell(m, 17), 136000.0 + 16 * m) << "month " << m;  // all the ME eaten in the month
  }
  EXPECT_EQ(texts(kSheep, 7, 11), "11007");
  EXPECT_EQ(texts(kSheep, 7, 12), "12007");
  EXPECT_EQ(texts(kSheep, 3, 1), "1003");
  EXPECT_EQ(texts(kSheep, 3, 16), "16003");
  for (int k = 1; k <= 17; ++k) {
    double months = 0.0;
    for (int m = 1; m <= 12; ++m) months += cell(m, k);
    EXPECT_EQ(cell(13, k), months) << "column " << k;
  }
  EXPECT_EQ(texts(kSheep, 13, 17), "1633248");  // 12 x 136000 + 16 x 78
  // Every type has its rows, nothing eaten where a type has no animals.
  EXPECT_EQ(texts(1, 6, 17), "0");
  EXPECT_EQ(texts(8, 13, 1), "0");

  // The sub-tables of a run that stops early show them too; the stock presence alone does not.
  ClearScenarioResults(2);
  FillScenarioReportTables(farm, 2, true, false, true);
  EXPECT_EQ(texts(kSheep, 13, 17), "1633248");
  ClearScenarioResults(2);
  FillScenarioReportTables(farm, 2, false, true, true);
  EXPECT_EQ(texts(kSheep, 13, 17), "");
}

TEST(ScenarioReportTables, WetlandsSayWhatTheyTookOutOfTheFarmsN) {
  testing::ResetSharedModelState();
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  ClearScenarioResults(2);
  ClearModelResults();
  ClearWetlandResults();
  FillScenarioReportTables(farm, 2, false, false, true);
  for (const std::string& line : OtherValueLabels(2)) EXPECT_EQ(line.find("Wetlands:"), std::string::npos) << line;

  // A farm wetland whose catchment is half off the farm, and a wetland block.
  WetlandNEnteringGross(3) = 300, WetlandNRemovedGross(3) = 90;
  WetlandNEntering(3) = 150, WetlandNRemoved(3) = 45;
  WetlandNEnteringGross(0) = 100, WetlandNRemovedGross(0) = 10;
  WetlandNEntering(0) = 100, WetlandNRemoved(0) = 10;
  ReportStringTables.BlockNLossTexts(2, 0, 1) = "  1100";
  FillScenarioReportTables(farm, 2, false, false, true);
  EXPECT_EQ(OtherValueLabels(2),
            (std::vector<std::string>{"Wetlands: average contribution of N outside farm (%)  = 38",
                                      "Wetlands: average efficiency (%)  = 25",
                                      "Wetlands: % farm leach N thru wetland removed (%) = 22",
                                      "Wetlands: % farm leach N removed (%) = 5"}));
  // Without a farm N loss the last row is left out; in the sub-tables none of them shows.
  ReportStringTables.BlockNLossTexts(2, 0, 1) = "0";
  FillScenarioReportTables(farm, 2, false, false, true);
  EXPECT_EQ(OtherValueLabels(2).size(), 3u);
  FillScenarioReportTables(farm, 2, true, false, true);
  EXPECT_TRUE(OtherValueLabels(2).empty());
  ClearWetlandResults();
}

}  // namespace
}  // namespace tarvo::farm
