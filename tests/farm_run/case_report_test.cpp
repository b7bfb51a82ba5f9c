/*
 * Checks the texts, marks and flags that BuildCaseReport derives from model results, along with
 * the P risk classes and the header texts. The fixture resets the global result tables and sets up
 * a small farm by hand; the tests then write the losses they need. The farm line is either summed
 * from the blocks by CalcFarmNutrientBudget before the report is built, or written directly into
 * budget slot 0. Labels, headers and the target effluent rate come with case 1, while the
 * fixture's own case is 2, so a test that needs them builds case 1 first. The last test uses a
 * full run instead.
 */
#include "farm/run/case_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/system/farm_effluent.h"
#include "farm/run/run_wrapper.h"
#include "farm/run/scenario_results.h"
#include "farm/processes/riparian_strip.h"
#include "farm/processes/wetland.h"
#include "farm/system/ghg_accounts.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int N = 1, P = 2, K = 3;

TEST(ClassifyPLossRisk, CategoryEdges) {
  struct Case {
    const char* what;
    double soil, fertiliser, effluent;
    int soilCat, fertiliserCat, effluentCat;
  };
  // The band edges fall differently. Soil bands include their lower edge: 0.7 is already 3 and 3.0
  // is 5. Fertiliser bands include their upper edge: 0.1 is still 2 and 0.5 still 4. Effluent
  // enters class 2 at 0.001 itself, but higher up its bands include the upper edge, 0.25 being 3
  // and 0.5 being 4. A negative loss is class 2 for soil and fertiliser, whose class 1 is kept for
  // exactly zero, but class 1 for effluent.
  const Case cases[] = {
      {"all exactly zero", 0.0, 0.0, 0.0, 1, 1, 1},
      {"lowest bands", 0.69, 0.1, 0.0009, 2, 2, 1},
      {"first band edges", 0.7, 0.1000001, 0.001, 3, 3, 2},
      {"middle bands", 1.4, 0.25, 0.1000001, 4, 3, 3},
      {"upper edges", 2.999, 0.2500001, 0.25, 4, 4, 3},
      {"top bands", 3.0, 0.5000001, 0.5000001, 5, 5, 5},
      {"half a kg", 1.0, 0.5, 0.5, 3, 4, 4},
      {"negative losses", -1.0, -0.2, -0.2, 2, 2, 1},
  };
  for (const Case& c : cases) {
    int soil = 0, fertiliser = 0, effluent = 0;
    ClassifyPLossRisk(soil, fertiliser, effluent, c.soil, c.fertiliser, c.effluent);
    EXPECT_EQ(soil, c.soilCat) << c.what;
    EXPECT_EQ(fertiliser, c.fertiliserCat) << c.what;
    EXPECT_EQ(effluent, c.effluentCat) << c.what;
  }
  EXPECT_EQ(RiskCategoryNames[1], "n/a");
  EXPECT_EQ(RiskCategoryNames[3], "Medium");
  EXPECT_EQ(RiskCategoryNames[5], "Extreme");
}

TEST(CaseReportHeaders, SkipEmptyPartsAndFallBackToTheirText) {
  // A header opens with a space and a carriage return, each part given ends with one, and an empty
  // part leaves no blank line. Captioned parts bring their caption only when filled. The fallback
  // text has no closing carriage return.
  EXPECT_EQ(BuildClientHeader("J Smith", "", "1 Road", "", "Town", "R42", "Lot 1"),
            " \rJ Smith\r1 Road\rTown\rClient Reference: R42\rProperty titles/valuations:\rLot 1\r");
  EXPECT_EQ(BuildClientHeader("", "", "", "", "", "", ""), " \rNo client information");
  EXPECT_EQ(BuildConsultantHeader("A Adviser", "", "Firm"), " \rA Adviser\rFirm\r");
  EXPECT_EQ(BuildConsultantHeader("", "", ""), " \rNo consultant information");
}

// A 100 ha farm of a 60 ha pastoral block in the fodder rotation (PastureBlockType 2), a 30 ha
// pastoral block and a 10 ha house block.
class CaseReport : public ::testing::Test {
 protected:
  static constexpr int kCase = 2;

  void SetUp() override {
    // The result tables are globals that outlive a test; without these resets, figures left by an
    // earlier test would enter the next report.
    for (int c = 1; c <= kMaxCases; ++c) ClearScenarioResults(c);
    ClearModelResults();
    ResetEffluentResults();  // the farm line reads the effluent losses an earlier test may leave
    AnimalFeedReportTables = TAnimalFeedReportTables{};
    WetlandNRemoved.Fill(0.0);
    RiparianStripResults = TRiparianStripResults{};
    FarmOutwashStore.Fill(0.0);
    RunResultTables.FarmN2OTotal = 0.0;
    ResetGHGResults();

    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    farm_->SetDefaults();
    farm_->AddBlock();
    farm_->AddBlock();
    farm_->CaseName = "Base";
    TReportSettingsV6& s = *farm_->GetReportSettings();
    s.BenchMarkFarm = 1;
    s.TargetEffluent = 150;
    SetBlock(1, "Milking", 1, 60, 2);
    SetBlock(2, "Runoff", 1, 30, 1);
    SetBlock(3, "House", 10, 10, 0);
    w().ModelBlockCount = 3;
    w().ModelTotalFarmArea = 100;
    w().ModelPastoralArea = 90;
    w().ModelEffectiveFarmArea = 0;  // the blocks cover the farm; set by the run, not cleared
    w().AnimalTypePresent(1) = true;
  }

  // Writes a block into the farm object (0-based child, hence k - 1) and into the 1-based model
  // arrays, so that both views of the farm agree. The name goes into the report tables of case 2
  // only, and topography class 1 lets a pastoral block show a drainage figure.
  void SetBlock(int k, const std::string& name, int type, double area, int pastureBlockType) {
    TBlockV6& block = *ChildOfClass<TBlockV6>(farm_.get(), k - 1);
    block.Name = name;
    block.BlockType = type;
    block.PastureBlockType = pastureBlockType;
    block.Area = area;
    w().ModelBlockTypes(k) = type;
    w().ModelBlockAreas(k) = area;
    w().BlockTopographyClass(k) = 1;
    ReportStringTables.CaseBlockNames(kCase, k) = name;
  }

  // The farm line from the block lines, as the farm budget leaves it.
  static void BuildFarmLine(int c = kCase) {
    bool outwash = false;
    CalcFarmNutrientBudget(c, false, 0, outwash);
  }
  void BuildFarmLineAndReport(int c = kCase) {
    BuildFarmLine(c);
    BuildCaseReport(*farm_, c);
  }

  static TModelWorkingArrays& w() { return ModelWorkingArrays; }
  // Slot 0 is the farm line and slots from 1 are the blocks; n is the nutrient and r the budget
  // row. A reference is returned, so the tests write the budget through it.
  static double& Row(int slot, int n, int r, int c = kCase) { return BlockNutrientBudget(c, slot, n, r); }
  static std::string NLoss(int slot, int column) {
    return ReportStringTables.BlockNLossTexts(kCase, slot, column);
  }
  static std::string NSummary(int row) { return ReportStringTables.CaseNSummaryValues(kCase, row); }
  static std::string PSummary(int row) { return ReportStringTables.CasePSummaryValues(kCase, row); }
  static std::string Effluent(int cell) { return ReportStringTables.CaseEffluentSummary(kCase, cell); }
  static std::string Overview(int row) { return ReportStringTables.CaseOverviewValues(kCase, row); }

  std::unique_ptr<TFarmDataV6> farm_;
};

TEST_F(CaseReport, BlockNLossTableAndFarmLine) {
  // Rows 27, 46, 49 and 55 all count towards a block's loss: the Milking block gets 20.5 + 4 =
  // 24.5 kg/ha. Its drainage concentration takes the leached 20.5 alone.
  Row(1, N, 27) = 20.5;  // leached
  Row(1, N, 46) = 4;
  Row(2, N, 49) = 10;
  Row(3, N, 55) = 3;
  Row(1, N, 1) = 100;  // fertiliser
  Row(1, N, 7) = 50;   // clover
  Row(1, N, 25) = 80;  // product
  w().BlockAnnualDrainage(1) = 200;
  w().BlockAnnualDrainage(2) = 0;  // leaching without drainage reads 1 g/m3
  WetlandNRemoved(0) = 30;
  WetlandNRemoved(12) = 20;
  BuildFarmLine();
  // Set between the two steps so that the 40 kg misses the farm line, which stays at 1800 kg, but
  // reaches the report. The loss after wetlands is then 1800 + 40 - 50 = 1790 kg, or 17.9 kg/ha,
  // shown as 18.
  FarmOutwashStore(N) = 40;  // outwash the farm line kept back
  BuildCaseReport(*farm_, kCase);

  // Block lines: kg over the block's area and kg/ha.
  EXPECT_EQ(NLoss(1, 0), "Milking ##");
  EXPECT_EQ(NLoss(1, 1), "1470");  // 24.5 x 60
  EXPECT_EQ(NLoss(1, 2), "25");    // 24.5, half away from zero
  EXPECT_EQ(NLoss(1, 3), "10.3");  // 20.5 / 200 x 100 = 10.25
  EXPECT_EQ(NLoss(1, 4), "70");    // inputs 150 less product 80
  EXPECT_EQ(NLoss(1, 5), "100");
  // No mark here: this block has PastureBlockType 1, and the ## goes to the rotation block, which
  // has 2.
  EXPECT_EQ(NLoss(2, 0), "Runoff");
  EXPECT_EQ(NLoss(2, 1), "300");
  EXPECT_EQ(NLoss(2, 3), "1.0");
  EXPECT_EQ(NLoss(2, 4), "") << "no inputs, no surplus";
  EXPECT_EQ(NLoss(2, 5), "0");
  EXPECT_EQ(NLoss(3, 0), "House");
  EXPECT_EQ(NLoss(3, 1), "30");
  // The house block has a loss but no concentration, and its fertiliser cell stays empty where the
  // pastoral Runoff block shows 0.
  EXPECT_EQ(NLoss(3, 3), "n/a");
  EXPECT_EQ(NLoss(3, 4), "");
  EXPECT_EQ(NLoss(3, 5), "");
  EXPECT_TRUE(ReportStringTables.CaseDrainageNotApplicable(kCase));

  // Farm line: the area-weighted block losses over the farm area (1470 + 300 + 30 kg on 100 ha).
  EXPECT_EQ(NLoss(0, 1), "1800");
  EXPECT_EQ(NLoss(0, 2), "18");
  EXPECT_EQ(ReportStringTables.CaseNWetlandRemoved(kCase), "50");
  EXPECT_EQ(ReportStringTables.CaseNLossOffBlocks(kCase), "40");
  EXPECT_EQ(ReportStringTables.CaseNLossAfterWetlands(kCase), "1790");
  EXPECT_EQ(ReportStringTables.CaseNLossAfterWetlandsPerHa(kCase), "18");
  EXPECT_EQ(NSummary(3), "18") << "the summary copies the farm line";
  EXPECT_EQ(Overview(0), "18");
}

TEST_F(CaseReport, DrainageFlagIsAboveTheLimitOnly) {
  w().BlockAnnualDrainage(1) = 100;
  w().BlockAnnualDrainage(2) = 100;
  Row(1, N, 27) = 11.3;
  // With a drainage of 100 the concentration equals the loss in kg/ha. 11.31 would print as 11.3
  // to one decimal, just like the block at the limit, so the flag has to be judged on the
  // unrounded figure.
  Row(2, N, 27) = 11.31;
  w().BlockTopographyClass(2) = 1;
  BuildFarmLineAndReport();
  EXPECT_EQ(NLoss(1, 3), "11.3");
  EXPECT_FALSE(ReportStringTables.BlockDrainageOver113(kCase, 1));
  EXPECT_TRUE(ReportStringTables.BlockDrainageOver113(kCase, 2));

  w().BlockTopographyClass(2) = 4;  // steep land has no drainage figure
  // Clearing the case drops its block names, so name and loss are written again, while the
  // drainage of 100 stays in the model arrays. For this block only the topography class differs
  // from the first build.
  ClearScenarioResults(kCase);
  ReportStringTables.CaseBlockNames(kCase, 2) = "Runoff";
  Row(2, N, 27) = 11.31;
  BuildFarmLineAndReport();
  EXPECT_EQ(NLoss(2, 3), "n/a");
  EXPECT_FALSE(ReportStringTables.BlockDrainageOver113(kCase, 2));
}

TEST_F(CaseReport, FarmNSummaryRoundsWholeNumbersHalfToEven) {
  Row(0, N, 7) = 2.5;
  Row(0, N, 1) = 3.5;
  Row(0, N, 11) = 7;  // not an input of "Other N added"
  Row(0, N, 5) = 6;
  Row(0, N, 44) = 0.4;
  Row(0, N, 25) = 4;
  AnimalFeedReportTables.RemovedSupplementNutrients(N) = 100;  // 1 kg/ha
  // 425 kg over 100 ha is 4.25, shown as 4.3: this one-decimal figure rounds its half away from
  // zero, unlike the whole numbers.
  GHGModelState.ExcretaN2OByType(1) = 425;  // direct N2O-N, which the footprint step totals
  BuildCaseReport(*farm_, kCase);
  EXPECT_EQ(NSummary(0), "2");
  EXPECT_EQ(NSummary(1), "4");
  EXPECT_EQ(NSummary(2), "6");  // row 5; row 11 is left out
  // 0.4 shows as 0, yet the range checked at the end appears, so its condition looks at the
  // unrounded loss.
  EXPECT_EQ(NSummary(4), "0");
  EXPECT_EQ(NSummary(5), "4.3");
  EXPECT_EQ(NSummary(6), "");
  // Inputs are 2.5 + 3.5 + 7 + 6 = 19, with row 11 counted although "Other N added" omits it.
  // Outputs are 4 of product and 1 of supplement, and 5 / 19 is 26.3 %.
  EXPECT_EQ(NSummary(7), "14");  // inputs 19 less outputs 5
  EXPECT_EQ(NSummary(8), "26");  // 5 / 19
  EXPECT_EQ(CaseReportTables.CaseNSummaryRanges(4), "3-5") << "pond loss above 0";
}

TEST_F(CaseReport, FarmPSummaryGivesTheAreaAtHighRisk) {
  // Components are added per source before the bands of ClassifyPLossRisk apply: soil 1.5 is class
  // 4, fertiliser 0.6 class 5, effluent 0.3 class 4. Areas in class 4 or 5 are taken over the 90
  // pastoral ha, not the farm's 100, so the 30 ha block gives 33 %.
  w().BlockPLossComponents(1, 1) = 1.0;  // soil 1.0 + 0.5: High
  w().BlockPLossComponents(1, 4) = 0.5;
  w().BlockPLossComponents(2, 2) = 0.6;  // fertiliser: Extreme
  w().BlockPLossComponents(2, 5) = 0.3;  // effluent: High
  w().BlockPLossTotal(1) = 60;
  w().BlockPLossTotal(2) = 12;
  Row(0, P, 1) = 30;
  Row(0, P, 10) = 5;
  Row(0, P, 44) = 0.25;
  Row(0, P, 27) = 1.2;
  // Rows 27 and 44 make 1.45 kg/ha, or 145 kg on 100 ha. Less these 8 kg, 137 kg remain, which is
  // 1.37 kg/ha and shows as 1.4.
  RiparianStripResults.Removed(2) = 8;
  BuildCaseReport(*farm_, kCase);
  EXPECT_EQ(PSummary(0), "30");
  EXPECT_EQ(PSummary(1), "5");
  EXPECT_EQ(PSummary(3), "1.5") << "the farm line (rows 27 and 44), to one decimal";
  EXPECT_EQ(PSummary(4), "0.3");
  EXPECT_EQ(PSummary(5), "35");
  EXPECT_EQ(PSummary(7), "67");  // 60 of 90 ha
  EXPECT_EQ(PSummary(8), "33");
  EXPECT_EQ(PSummary(9), "33");
  EXPECT_EQ(ReportStringTables.BlockPLossTexts(kCase, 1, 0), "Milking ##");
  EXPECT_EQ(ReportStringTables.CasePLossOffBlocks(kCase), "73");  // 145 kg - 72 kg of the blocks
  EXPECT_EQ(ReportStringTables.CasePRiparianRemoved(kCase), "8");
  EXPECT_EQ(ReportStringTables.CasePLossAfterRiparianPerHa(kCase), "1.4");
  EXPECT_EQ(CaseReportTables.CasePSummaryRanges(4), "0.5-0.8");
  EXPECT_EQ(CaseReportTables.CasePSummaryFootnote,
            "* Data for a block is outside the range of New Zealand data - use with caution");
}

// Unlike the N summary's whole numbers, the P summary and the maintenance of the blocks without
// effluent take the picture "0" as it stands: halves go away from zero.
TEST_F(CaseReport, FarmPSummaryAndNonEffluentMaintenanceRoundHalvesAwayFromZero) {
  Row(0, P, 1) = 2.5;
  Row(0, P, 10) = 0.5;
  Row(0, P, 5) = 4.5;   // other P added
  Row(0, P, 26) = 1.0;  // products: the surplus is 7.5 - 1
  ReportStringTables.BlockMaintenanceTexts(kCase, 1, 2) = "10";    // 60 ha
  ReportStringTables.BlockMaintenanceTexts(kCase, 2, 2) = "11.5";  // 30 ha: 10.5 over the 90 ha
  BuildCaseReport(*farm_, kCase);
  EXPECT_EQ(PSummary(0), "3");
  EXPECT_EQ(PSummary(1), "1");
  EXPECT_EQ(PSummary(2), "5");
  // Rounded once, from the unrounded 2.5 + 0.5 + 4.5 - 1.0 = 6.5; adding up the rounded rows would
  // give 3 + 1 + 5 - 1 = 8.
  EXPECT_EQ(PSummary(5), "7");
  EXPECT_EQ(ReportStringTables.CaseNonEffluentMaintenance(kCase, 2), "11");
}

TEST_F(CaseReport, EffluentSummaryOfABlockReceivingEffluent) {
  // 60 ha milking block: 100 kg N/ha of liquid effluent, 50 of K; maintenance K of 18 kg/ha on
  // both pastoral blocks. Case 1 brings the target rate of 150 kg N/ha.
  BuildCaseReport(*farm_, 1);
  Row(1, N, 13) = 100;
  Row(1, K, 13) = 50;
  Row(1, N, 1) = 20;
  Row(1, N, 4) = 5;
  Row(2, N, 20) = 10;  // solid effluent on the other block
  w().BlockMaintenanceK(1) = 18;
  w().BlockMaintenanceK(2) = 18;
  w().ModelEffluentArea = 60;
  w().ModelLiquidEffluentArea = 45;
  // The shares below are of 6000 kg liquid, 1700 kg further terms and 10 x 30 = 300 kg solids:
  // 8000 kg in all, giving 75, 21 and 4 %. At the target rate the liquid needs 6000 / 150 = 40 ha
  // and the solids 300 / 150 = 2 ha, hence the 42.
  EffluentModelResults.ShedYardExcreta(1, N) = 6000;
  EffluentModelResults.FurtherPadNTerms(2) = 1700;
  BuildCaseReport(*farm_, kCase);
  const std::vector<std::string> expected = {
      "60",                              // effluent area
      "45",                              // area receiving liquid effluent
      "50",                              // 45 of 90 ha
      "133",                             // 6000 kg liquid N on 45 ha
      "20",                              // fertiliser N on the blocks with liquid effluent
      "5",                               // other N there
      "42 #",                            // 6300 kg N at 150 kg N/ha
      "167*",                            // 3000 kg K at 18 kg K/ha, a low rate
      "30",                              // K / 100
      "75",   "0", "0", "0", "4", "21",  // shares of 8000 kg: shed, pads, solids, further terms
      "40",                              // liquid N area
      "2",                               // solid N area
  };
  for (int cell = 0; cell < 17; ++cell) EXPECT_EQ(Effluent(cell), expected[cell]) << "cell " << cell;
  EXPECT_TRUE(CaseReportTables.ReportEffluentFlags(kCase)) << "the rotation block gets effluent";
  EXPECT_TRUE(CaseReportTables.ReportEffluentFlags(0));
  EXPECT_TRUE(CaseReportTables.EffluentAreaMarkHash(kCase));
  EXPECT_TRUE(CaseReportTables.EffluentKMarkStar(kCase));
  EXPECT_EQ(Overview(6), "60");
  EXPECT_EQ(Overview(7), "42 #") << "the area at the target rate, not the percentage";

  ClearScenarioResults(kCase);
  EXPECT_FALSE(CaseReportTables.EffluentAreaMarkHash(kCase));
  EXPECT_FALSE(CaseReportTables.ReportEffluentFlags(kCase));
  EXPECT_TRUE(CaseReportTables.ReportEffluentFlags(0)) << "the any-case flag stays with the report";
}

TEST_F(CaseReport, FarmWithoutPastoralBlocksLeavesThePastoralRowsEmpty) {
  // The pastoral blocks become a crop and a tree block while 1000 kg of effluent N remains, so the
  // empty rows follow from the missing pastoral area and not from missing effluent.
  SetBlock(1, "Crop", 5, 60, 0);
  SetBlock(2, "Trees", 7, 30, 0);
  w().ModelPastoralArea = 0;
  w().ModelEffluentArea = 10;
  w().ModelLiquidEffluentArea = 10;
  EffluentModelResults.ShedYardExcreta(1, N) = 1000;  // effluent of the farm model, on no block
  BuildFarmLineAndReport(1);
  const TCaseReportTables& t = CaseReportTables;
  for (int row = 6; row <= 9; ++row) {
    EXPECT_EQ(t.CasePSummaryLabels(row), "") << row;
    EXPECT_EQ(ReportStringTables.CasePSummaryValues(1, row), "") << row;
  }
  for (int row = 2; row <= 7; ++row) {
    EXPECT_EQ(t.CaseOverviewLabels(row), "") << row;
    EXPECT_EQ(ReportStringTables.CaseOverviewValues(1, row), "") << row;
  }
  for (int row : {3, 7, 8}) EXPECT_EQ(t.CaseNSummaryRanges(row), "") << row;
  // Cell 2 is the liquid effluent area as a percentage of the pastoral area, which is 0 here, so a
  // text takes the place of the division.
  EXPECT_EQ(ReportStringTables.CaseEffluentSummary(1, 2), "n/a");
  EXPECT_EQ(ReportStringTables.CaseEffluentSummary(1, 7), "n/a");
  EXPECT_EQ(t.CaseOverviewLabels(8), "Total greenhouse gas emissions");
}

TEST_F(CaseReport, BenchmarkRangesFollowTheFarmKind) {
  struct Case {
    const char* what;
    int bench;
    std::vector<int> animals;
    const char* soilN;
  };
  // A benchmark setting of 1 or 2 decides alone: the drystock ranges appear even with dairy cows
  // present. With 0 the animals decide: type 1 outweighs type 5, type 5 alone gives drystock, and
  // type 7 alone gives no range.
  const Case cases[] = {
      {"dairy benchmark", 1, {}, "24-42"},
      {"drystock benchmark", 2, {1}, "5-20"},
      {"no benchmark, dairy cows", 0, {1, 5}, "24-42"},
      {"no benchmark, deer only", 0, {5}, "5-20"},
      {"no benchmark, outdoor pigs only", 0, {7}, ""},
  };
  for (const Case& c : cases) {
    farm_->GetReportSettings()->BenchMarkFarm = c.bench;
    // SetUp marks type 1 as present and the previous row's animals would linger, so the list is
    // emptied first.
    w().AnimalTypePresent.Fill(false);
    for (int a : c.animals) w().AnimalTypePresent(a) = true;
    BuildCaseReport(*farm_, 1);
    const TCaseReportTables& t = CaseReportTables;
    EXPECT_EQ(t.CaseNSummaryRanges(3), c.soilN) << c.what;
    if (std::string(c.soilN) == "5-20") {
      EXPECT_EQ(t.CaseNSummaryRanges(7), "30-80") << c.what;
      EXPECT_EQ(t.CaseNSummaryRanges(8), "15-25") << c.what;
    }
    EXPECT_EQ(ReportStringTables.CaseOverviewRanges(1, 0), c.soilN) << c.what;
  }
}

TEST_F(CaseReport, LabelsComeWithCaseOneAndServeTheLaterCases) {
  farm_->ClientName = "J Smith";
  BuildCaseReport(*farm_, 1);
  const TCaseReportTables& t = CaseReportTables;
  EXPECT_EQ(t.CaseNSummaryLabels(0), "Clover N");
  EXPECT_EQ(t.CaseNSummaryUnits(8), "%");
  EXPECT_EQ(t.CasePSummaryLabels(6),
            "For pastoral and fodder blocks, the percent of area with high or extreme:");
  EXPECT_EQ(t.CaseOverviewLabels(7), "Required to achieve application rate of 150 kg N/ha/yr");
  EXPECT_EQ(t.ReportClientHeader, " \rJ Smith\r");
  EXPECT_EQ(ReportStringTables.CaseNames(1), "Base");

  // The farm changes after case 1 has been built. The case name belongs to each case and follows
  // the change, while the client header and the label with the 150 kg rate are shared and must
  // stay.
  farm_->ClientName = "Someone else";
  farm_->CaseName = "Option";
  farm_->GetReportSettings()->TargetEffluent = 100;
  BuildCaseReport(*farm_, kCase);
  EXPECT_EQ(t.ReportClientHeader, " \rJ Smith\r") << "headers are written with case 1 only";
  EXPECT_EQ(t.CaseOverviewLabels(7), "Required to achieve application rate of 150 kg N/ha/yr");
  EXPECT_EQ(ReportStringTables.CaseNames(kCase), "Option");

  ClearScenarioResults(kCase);
  EXPECT_EQ(ReportStringTables.CaseNames(1), "Base") << "clearing one case leaves the others";
  EXPECT_EQ(ReportStringTables.CaseNames(kCase), "");
  EXPECT_EQ(ReportStringTables.CaseTotalArea(kCase), 100) << "the case's area is kept";
}

TEST_F(CaseReport, MonthlyTextsAndNonEffluentMaintenance) {
  // Twelve pastoral blocks without effluent, one with.
  farm_ = std::make_unique<TFarmDataV6>(nullptr);
  farm_->SetDefaults();
  for (int k = 2; k <= 13; ++k) farm_->AddBlock();
  for (int k = 1; k <= 13; ++k) SetBlock(k, "Paddock " + std::to_string(k), 1, k == 13 ? 50 : 10, 1);
  w().ModelBlockCount = 13;
  w().ModelTotalFarmArea = 170;
  w().ModelPastoralArea = 170;
  for (int k = 1; k <= 12; ++k) {
    ReportStringTables.BlockMaintenanceTexts(kCase, k, 2) = k <= 6 ? "20" : "40";
    // A text that is no number adds 0 but its area still counts: 11 x 12 / 12 = 11 with equal
    // areas, where leaving the block out would give 12.
    ReportStringTables.BlockMaintenanceTexts(kCase, k, 3) = k == 1 ? "not a number" : "12";
  }
  ReportStringTables.BlockMaintenanceTexts(kCase, 13, 2) = "500";
  // If this block were counted, its 500 on 50 ha would lift the mean from 3600 / 120 = 30 to (3600
  // + 25000) / 170 = 168.
  Row(13, N, 13) = 80;  // the 13th block gets liquid effluent and is left out
  // As a binary double 1.005 lies slightly below its decimal value, so plain printing to two
  // decimals would give 1.00. The expected 1.01 asks for rounding on the decimal figure, halves
  // away from zero.
  w().BlockSoilPassReportRow(1, 1) = 1.005;
  w().BlockSoilPassReportRow(1, 12) = 2.5;
  BuildCaseReport(*farm_, kCase);
  EXPECT_EQ(ReportStringTables.CaseNonEffluentMaintenance(kCase, 1), "");
  EXPECT_EQ(ReportStringTables.CaseNonEffluentMaintenance(kCase, 2), "30") << "all twelve blocks count";
  EXPECT_EQ(ReportStringTables.CaseNonEffluentMaintenance(kCase, 3), "11");  // 11 x 12 / 12
  EXPECT_EQ(ReportStringTables.CaseBlockMonthlyTexts(kCase, 1, 1), "1.01");
  EXPECT_EQ(ReportStringTables.CaseBlockMonthlyTexts(kCase, 1, 12), "2.50");

  // Once turned into a crop block, its monthly cells hold a single space, neither an empty text
  // nor 0.00.
  SetBlock(2, "Crop", 5, 10, 0);
  BuildCaseReport(*farm_, kCase);
  EXPECT_EQ(ReportStringTables.CaseBlockMonthlyTexts(kCase, 2, 6), " ");
}

// Every text of the case's report tables.
std::vector<std::string> CaseTexts(int c) {
  const TReportStringTables& r = ReportStringTables;
  std::vector<std::string> texts = {r.CaseNWetlandRemoved(c),    r.CaseNLossOffBlocks(c),
                                    r.CaseNLossAfterWetlands(c), r.CaseNLossAfterWetlandsPerHa(c),
                                    r.CasePRiparianRemoved(c),   r.CasePLossOffBlocks(c),
                                    r.CasePLossAfterRiparian(c), r.CasePLossAfterRiparianPerHa(c)};
  for (int i = 0; i < 9; ++i) texts.push_back(r.CaseNSummaryValues(c, i));
  for (int i = 0; i < 10; ++i) texts.push_back(r.CasePSummaryValues(c, i));
  for (int i = 0; i < 9; ++i) texts.push_back(r.CaseOverviewValues(c, i));
  for (int i = 0; i < 17; ++i) texts.push_back(r.CaseEffluentSummary(c, i));
  for (int n = 1; n <= 8; ++n) texts.push_back(r.CaseNonEffluentMaintenance(c, n));
  for (int s = 0; s <= 30; ++s)
    for (int col = 0; col <= 5; ++col) {
      texts.push_back(r.BlockNLossTexts(c, s, col));
      texts.push_back(r.BlockPLossTexts(c, s, col));
    }
  return texts;
}

TEST_F(CaseReport, ZeroAreaFarmGivesNoNaN) {
  // Areas go to zero while losses, effluent and N2O stay above it, so a per-hectare figure or
  // share that divides without a check would show up as nan or inf in a text.
  for (int k = 1; k <= 3; ++k) w().ModelBlockAreas(k) = 0;
  w().ModelTotalFarmArea = 0;
  w().ModelPastoralArea = 0;
  Row(1, N, 27) = 5;
  Row(1, N, 13) = 10;
  Row(0, N, 27) = 5;
  w().ModelEffluentArea = 0;
  EffluentModelResults.ShedYardExcreta(1, N) = 100;
  GHGModelState.ExcretaN2OByType(1) = 10;
  AnimalFeedReportTables.RemovedSupplementNutrients(P) = 3;
  BuildCaseReport(*farm_, kCase);
  for (const std::string& text : CaseTexts(kCase)) {
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  }
  // With no area the per-hectare loss reads 0, although row 27 of the farm line holds 5.
  EXPECT_EQ(NLoss(0, 2), "0");
}

TEST(CaseReportRun, AFullRunFillsTheReportOfItsCase) {
  testing::ScopedWorkDir dir;
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  int paneCode = 0, errorBlock = 0, errorCase = 0;
  std::string message;
  ASSERT_TRUE(RunCatchmentFarm(*farm, 1, 1, 1, paneCode, errorBlock, errorCase, message)) << message;
  const TReportStringTables& r = ReportStringTables;
  EXPECT_EQ(CaseReportTables.CaseNSummaryLabels(3), "Average N loss to water");
  EXPECT_NE(r.BlockNLossTexts(1, 0, 2), "");
  EXPECT_EQ(r.CaseNSummaryValues(1, 3), r.BlockNLossTexts(1, 0, 2));
  EXPECT_EQ(r.CaseBlockCount(1), ModelWorkingArrays.ModelBlockCount);
  EXPECT_EQ(r.CaseOverviewValues(1, 8), r.CaseGHGSummary(1, 16));
  // rfind with position 0 is a prefix test: the block line starts with the block's name and may go
  // on with a mark such as " ##".
  EXPECT_EQ(r.BlockNLossTexts(1, 1, 0).rfind(r.CaseBlockNames(1, 1), 0), 0u);
  for (const std::string& text : CaseTexts(1)) EXPECT_EQ(text.find("nan"), std::string::npos) << text;
}

}  // namespace
}  // namespace tarvo::farm
