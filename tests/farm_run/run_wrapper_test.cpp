#include "farm/run/run_wrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "farm/blocks/fruit_block.h"
#include "farm/data/model_state.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/catchment_farm.h"
#include "farm/system/animal_intake.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

const std::string kFixedError =
    "An error has occurred in the calculations.  Please send the FARVELIN file as an attachment to an email "
    "to "
    "tarvo.support@example.org so that the error can be fixed.  All data contained within the file will be "
    "keep "
    "confidential.";

std::unique_ptr<TFarmDataV6> DairyFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  return farm;
}

// A farm with no animals: a sheep farm's 100 ha without its sheep, of a farm type without grazing
// so that the input checks ask for no animals.
std::unique_ptr<TFarmDataV6> EmptyFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 10, 0, 0, 0, 0, 0, 0);
  farm->FarmType = 6;
  farm->SRSheep = 0;
  farm->WoolIn = 0;
  return farm;
}

// The same farm's land as an ungrazed kiwifruit orchard: a pastoral block would need animals.
std::unique_ptr<TFarmDataV6> OrchardFarm() {
  auto farm = EmptyFarm();
  TBlockV6& orchard = *ChildOfClass<TBlockV6>(farm.get(), 0);
  orchard.BlockType = 4;
  orchard.RelProduct = 0;
  orchard.HortSystem = kKiwifruit, orchard.ProductYield = 80000, orchard.FruitAge = 8, orchard.Reject = 10;
  orchard.Understorey = kFullPasture, orchard.Prunings = kPruningsMulched;
  return farm;
}

// A sheep farm: the pastoral land a fodder crop rotates through carries its animals.
std::unique_ptr<TFarmDataV6> SheepFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 10, 0, 0, 0, 0, 0, 0);
  return farm;
}

struct RunOutcome {
  bool ok;
  int paneCode, errorBlock, errorCase;
  std::string message;
};

RunOutcome RunCase(TFarmDataV6& farm, int mode, int c = 1) {
  RunOutcome out{false, -1, -1, -1, "left over"};
  out.ok = RunCatchmentFarm(farm, c, 1, mode, out.paneCode, out.errorBlock, out.errorCase, out.message);
  return out;
}

TEST(RunWrapper, FixedErrorMessageKeepsItsTwoPieces) { EXPECT_EQ(RunErrorMessage(), kFixedError); }

TEST(RunWrapper, MoreThanThirtyBlocksStopsBeforeTheChecks) {
  auto farm = EmptyFarm();
  for (int k = 0; k < 30; ++k) farm->AddBlock();
  for (int mode : {1, 3}) {
    RunOutcome out = RunCase(*farm, mode);
    EXPECT_FALSE(out.ok) << "mode " << mode;
    EXPECT_EQ(out.message, "Maximum number of 30 blocks has been exceeded");
    EXPECT_EQ(out.paneCode, 0);
    EXPECT_EQ(out.errorCase, 0);
  }
}

TEST(RunWrapper, InputChecksOnlyLeavesTheModelStateAlone) {
  auto farm = DairyFarm();
  ModelWorkingArrays.ModelRunNote = "from an earlier run";
  ModelWorkingArrays.ModelBlockNames(1) = "earlier block";
  RunOutcome out = RunCase(*farm, kInputChecksOnly);
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.message, "");
  EXPECT_EQ(ModelWorkingArrays.ModelRunNote, "from an earlier run") << "the model state was not reset";
  EXPECT_EQ(ModelWorkingArrays.ModelBlockNames(1), "earlier block") << "the set-up did not run";
}

TEST(RunWrapper, FloatingPointErrorDuringTheRunBecomesTheFixedMessage) {
  auto farm = EmptyFarm();
  // 0 x infinity in the farm budget is an invalid operation. Without an entered farm total the
  // input checks have no area to hold the block's against.
  farm->TotalFarmArea = 0;
  ChildOfClass<TBlockV6>(farm.get(), 0)->Area = std::numeric_limits<double>::infinity();
  RunOutcome out = RunCase(*farm, kFullRun);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.paneCode, kRunErrorPaneCode);
  EXPECT_EQ(out.errorCase, 0);
  EXPECT_EQ(out.message, kFixedError);
}

// The tables each mode leaves: the farm budget report rows and the block models' outwash and
// artificial-wetland totals, which the final block pass clears when it runs.
TEST(RunWrapper, RunModesStopWhereTheyShould) {
  struct Case {
    const char* what;
    bool dairy;
    int mode;
    bool blockModelsRan, budgetRan;
  } cases[] = {
      {"full run", true, kFullRun, true, true},
      {"full run without animals", false, kFullRun, true, true},
      {"stop after the animal model", true, kStopAfterAnimalModel, false, false},
      {"stop after the animal model, no animals", false, kStopAfterAnimalModel, false, false},
      {"no block models", true, kNoBlockModels, false, false},
      {"no block models, no animals", false, kNoBlockModels, false, false},
      {"no farm models", true, kNoFarmModels, true, false},
  };
  for (const Case& c : cases) {
    auto farm = c.dairy ? DairyFarm() : OrchardFarm();
    ModelWorkingArrays.RecycledOutwashTotals(1) = 7.0;
    ModelWorkingArrays.FarmArtificialWetlandTotals(4) = 3.0;
    RunOutcome out = RunCase(*farm, c.mode);
    EXPECT_TRUE(out.ok) << c.what << ": " << out.message;
    EXPECT_EQ(ModelWorkingArrays.RecycledOutwashTotals(1) == 0.0, c.blockModelsRan) << c.what;
    EXPECT_EQ(ModelWorkingArrays.FarmArtificialWetlandTotals(4) == 0.0, c.blockModelsRan) << c.what;
    EXPECT_EQ(ReportStringTables.BudgetInputRowCount(1, 0), c.budgetRan ? 4 : 0) << c.what;
    EXPECT_EQ(ReportStringTables.BudgetOutputRowCount(1, 0), c.budgetRan ? 5 : 0) << c.what;
  }
}

TEST(RunWrapper, ClearsOnlyItsOwnCase) {
  auto farm = DairyFarm();
  // A later case keeps the total area of the base case, which a check of case 1 records.
  ASSERT_TRUE(RunCase(*farm, kInputChecksOnly, 1).ok);
  ASSERT_TRUE(RunCase(*farm, kFullRun, 2).ok);
  ASSERT_EQ(ReportStringTables.BudgetInputRowCount(2, 0), 4);
  ASSERT_TRUE(RunCase(*farm, kFullRun, 1).ok);
  EXPECT_EQ(ReportStringTables.BudgetInputRowCount(2, 0), 4) << "case 2 stays as its run left it";
}

// The DM intake report a run writes is its own case's: a run of another case leaves it, and a run
// of the case that ends before the intake pass (a farm the checks refuse) leaves none of it.
TEST(RunWrapper, TheIntakeReportIsTheCaseOfTheRun) {
  const auto& report = ReportStringTables.AnimalDMIntakeReport;
  const auto caseTexts = [&](int c) {
    std::vector<std::string> texts;
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int k = 1; k <= kIntakeReportCells; ++k) texts.push_back(report(c, t, k));
    return texts;
  };
  const std::vector<std::string> none(kAnimalTypes * kIntakeReportCells);
  auto dairy = DairyFarm();
  ASSERT_TRUE(RunCase(*dairy, kInputChecksOnly, 1).ok);  // the base case's area, for case 2
  ASSERT_TRUE(RunCase(*dairy, kFullRun, 2).ok);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  double year = 0.0;
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(report(2, 1, IntakeReportCell(m, 5)), IntakeCellText(w.MonthlyPastureDemand(1, m)));
    EXPECT_EQ(report(2, 1, IntakeReportCell(m, 8)), IntakeCellText(w.AnimalMonthlyDMIntake(1, m)));
    year += w.AnimalMonthlyDMIntake(1, m);
  }
  EXPECT_NEAR(std::stod(report(2, 1, IntakeReportCell(13, 8))), year, 1e-3 * 12);
  EXPECT_EQ(report(2, 3, IntakeReportCell(1, 8)), "") << "no sheep";
  const std::vector<std::string> dairyTexts = caseTexts(2);

  auto sheep = SheepFarm();
  ASSERT_TRUE(RunCase(*sheep, kFullRun, 1).ok);
  EXPECT_EQ(caseTexts(2), dairyTexts);
  EXPECT_NE(report(1, 3, IntakeReportCell(1, 8)), "");
  EXPECT_EQ(report(1, 1, IntakeReportCell(1, 8)), "") << "no cows";
  const std::vector<std::string> sheepTexts = caseTexts(1);

  sheep->CaseName.clear();  // the checks ask for a case name
  ASSERT_FALSE(RunCase(*sheep, kFullRun, 2).ok);
  EXPECT_EQ(caseTexts(2), none);
  EXPECT_EQ(caseTexts(1), sheepTexts);
}

// A case the input checks refuse is still set up, over all its blocks, for its not-run report: a
// smaller farm run after it holds none of those blocks, as in a fresh library.
TEST(RunWrapper, ARefusedFarmLeavesNoBlocksBehind) {
  auto one = SheepFarm();
  ASSERT_EQ(ChildCountOfClass<TBlockV6>(one.get()), 1);
  ASSERT_TRUE(RunCase(*one, kFullRun).ok);

  auto refused = SheepFarm();
  TBlockV6& first = *ChildOfClass<TBlockV6>(refused.get(), 0);
  for (int k = 2; k <= 5; ++k) {
    TBlockV6& more = *refused->AddBlock();
    more.Assign(first);
    more.Name = "Refused " + std::to_string(k);
  }
  refused->CaseName.clear();  // the checks ask for a case name
  ASSERT_FALSE(RunCase(*refused, kFullRun).ok);
  ASSERT_EQ(ModelWorkingArrays.ModelBlockNames(5), "Refused 5") << "the not-run case was set up";

  auto dairy = DairyFarm();
  ASSERT_EQ(ChildCountOfClass<TBlockV6>(dairy.get()), 2);
  ASSERT_TRUE(RunCase(*dairy, kFullRun).ok);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  for (int b = 3; b <= 5; ++b) {
    EXPECT_EQ(w.ModelBlockTypes(b), 0) << "block " << b;
    EXPECT_EQ(w.ModelBlockAreas(b), 0.0) << "block " << b;
    EXPECT_EQ(w.ModelBlockNames(b), "") << "block " << b;
    EXPECT_EQ(w.BlockTopographyClass(b), 0) << "block " << b;
  }
}

TEST(BlockPasses, FodderCropBlockRunsOnACopy) {
  auto farm = SheepFarm();
  TBlockV6* fodder = farm->AddBlock();
  fodder->BlockType = 2;
  fodder->Area = 10;
  fodder->FodderRotationArea = 10;
  ChildOfClass<TBlockV6>(farm.get(), 0)->PastureBlockType = 2;  // the pastoral land the crop rotates through
  // The set-up's queries add the block's missing single children; the copy's work must add nothing.
  fodder->GetSmapSibling();
  fodder->GetSoilwatercontents();
  fodder->GetLime();
  std::vector<std::string> before, after;
  fodder->SaveToStrings(before);
  // The block passes alone: the input checks would ask for the fodder crop's calendar first.
  std::string message;
  EXPECT_TRUE(RunFarmModel(*farm, 1, kFullRun, message)) << message;
  fodder->SaveToStrings(after);
  EXPECT_EQ(before, after);
  EXPECT_EQ(ChildCountOfClass<TBlockV6>(farm.get()), 2);
}

}  // namespace
}  // namespace tarvo::farm

namespace tarvo::farm {
namespace {

TEST(BlockPasses, FarmsOfMinorAndUnknownBlockTypesRunThrough) {
  // Without animals, so no pastoral block among them.
  const int types[][3] = {{8, 9, 9}, {12, 0, 8}, {7, 10, 11}};
  for (const auto& set : types) {
    auto farm = std::make_unique<TFarmDataV6>(nullptr);
    farm->SetDefaults();
    farm->TotalFarmArea = 30;
    ChildOfClass<TBlockV6>(farm.get(), 0)->BlockType = set[0];
    ChildOfClass<TBlockV6>(farm.get(), 0)->Area = 10;
    for (int k = 1; k < 3; ++k) {
      TBlockV6* block = farm->AddBlock();
      block->BlockType = set[k];
      block->Area = 10;
    }
    // The block passes alone: the input checks refuse block types outside the list.
    std::string message;
    EXPECT_TRUE(RunFarmModel(*farm, 1, kFullRun, message))
        << set[0] << " " << set[1] << " " << set[2] << ": " << message;
    EXPECT_EQ(ReportStringTables.BudgetInputRowCount(1, 0), 4);
  }
}

}  // namespace
}  // namespace tarvo::farm
