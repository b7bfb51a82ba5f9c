/*
 * Takes one case of the farm model through its stages in a fixed order and ends the run at the
 * first stage that reports failure. The stages pass data through the farm, the global working
 * arrays and the members of one Calculation object, above all the feeding shares and the
 * ok/message pair. After a failed check the later checks are skipped, so the first failure's
 * message stands, while several table-filling steps still run so that there is something to store.
 * A farm without animals takes a short branch, with one feed pass and one block prepass, and then
 * joins the final stages.
 */
#include "farm/run/calculation_driver.h"

#include "farm/checks/animal_placement_checks.h"
#include "farm/checks/animals_effluent_check.h"
#include "farm/checks/crop_defoliation_checks.h"
#include "farm/checks/feed_production_checks.h"
#include "farm/checks/fodder_supplement_checks.h"
#include "farm/checks/nutrient_balance_check.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"
#include "farm/data/model_state.h"
#include "farm/run/animal_presence.h"
#include "farm/run/block_passes.h"
#include "farm/run/case_report.h"
#include "farm/run/case_tables.h"
#include "farm/run/model_setup.h"
#include "farm/run/report_settings.h"
#include "farm/run/scenario_results.h"
#include "farm/processes/riparian_strip.h"
#include "farm/processes/wetland.h"
#include "farm/system/animal_intake.h"
#include "farm/system/animal_production.h"
#include "farm/system/animal_production_setup.h"
#include "farm/system/block_intake.h"
#include "farm/system/case_ghg_report.h"
#include "farm/system/farm_effluent.h"
#include "farm/system/feed_allocation.h"
#include "farm/system/feed_supply.h"
#include "farm/system/imported_effluent.h"
#include "farm/system/outdoor_pigs.h"
#include "farm/system/pasture_distribution.h"

namespace tarvo::farm {
namespace {

// The limit is typed out in this text, while the test uses kMaxBlocks, so the two have to change
// together.
constexpr const char* kMsgTooManyBlocks =
    "Maximum number of blocks of 30 has been exceeded.  Please delete or merge some";
// Index into AnimalTypePresent, not a block type: the pig block type is 6, the pig animal type 7.
constexpr int kOutdoorPigs = 7;
constexpr int kDairy = 1;
constexpr int kReplacements = 2;

// The working state of one calculation.
class Calculation {
 public:
  // The message must arrive empty, because SetupStages takes text in it as a failure. w_ refers to
  // the one global set of working arrays, so two calculations cannot run at the same time.
  Calculation(TFarmDataV6& farm, int c, int mode, std::string& message)
      : farm_(farm), case_(c), mode_(mode), message_(message), w_(ModelWorkingArrays) {}

  bool Run();

 private:
  // When ok, ok := the check applied with the run's message.
  template <class CheckFn>
  void Check(CheckFn&& check) {
    // Once a check has failed, later ones are not even called, so whatever they would have written
    // besides the message is missing too.
    if (ok_) ok_ = check(message_);
  }
  int Climate() const { return w_.ModelClimateIndex; }
  int BlockCount() const { return ChildCountOfClass<TBlockV6>(&farm_); }
  bool PigsPresent() const { return OutdoorPigsPresent(farm_); }
  void Store(bool subTables, bool presence, bool shortList) {
    StoreScenarioResults(farm_, case_, subTables, presence, shortList);
  }
  // Hands over the shares and the iteration flag as they stand at the call, so both have to be
  // updated before it, not after.
  void FeedPass() {
    RunFarmFeedPass(farm_, Climate(), farm_.NearestTown, animalBlocks_, feedingShares_, feedIterationDone_);
  }
  void SetupStages();     // stages 1..4
  bool AnimalStages();    // stages 5..8; false when the run ends
  bool FeedStages();      // stages 9..11; false when the run ends
  bool PigAndEffluent();  // stages 13..15; false when the run ends
  void FinalStages();     // stages 17..18

  TFarmDataV6& farm_;
  const int case_;
  const int mode_;
  std::string& message_;
  TModelWorkingArrays& w_;
  bool ok_ = true;
  // Set when the feed supply check failed and the feed was allocated again; it then goes to the
  // later feed pass and to the block models.
  bool feedIterationDone_ = false;
  bool otherAnimals_ = false;  // animals other than outdoor pigs at stage 9
  bool effluentRan_ = false;
  PerBlock<std::string> blockNames_;
  PerBlock<bool> animalBlocks_;
  BlockByType<double> feedingShares_;  // [block][type], percent of the feed eaten on the block
};

// The checks here report through ok_ only; Run decides what is stored after a failure.
void Calculation::SetupStages() {
  CalcStockReconCounts(*farm_.GetStockRecon());
  w_.ModelBlockCount = BlockCount();
  if (w_.ModelBlockCount > kMaxBlocks) message_ = kMsgTooManyBlocks;
  ok_ = message_.empty();
  if (ok_) {
    SetupFarmModelVariables(farm_, case_);
    SetupFarmAnimalProduction(farm_);
    SetupBlockModelVariables(farm_);
    ResetFarmTotals(farm_, w_.AnimalTypePresent(kDairy), w_.AnimalTypePresent(kReplacements));
    SetBlocksCarryingAnimals(farm_);
    Check([&](std::string& m) { return CheckFodderCropRotation(m); });
    Check([&](std::string& m) { return CheckSupplementBlockTargets(farm_, m); });
  }
  // Outside the ok test: these tables are filled after a failed check as well, before Run stores
  // the partial results.
  GetMonthlyStockPresence(farm_, Climate(), w_.MonthlyStockPresence);
  SetBlockAnimalClassShares(farm_.BlockStockRatios);
  SetCropBlockGrazing(farm_);
  LoadMonthlyAnimalPlacement(farm_);
  SetupMonthlyAnimalPresence(farm_);
  SetAnimalOnBlockFlags(farm_);
}

// Runs the animal model once, and a second time if the feed or the stock ratios have to follow its
// results. When this returns true, ok_ is true as well, which Run relies on when it stops after
// the animal model.
bool Calculation::AnimalStages() {
  Check([&](std::string& m) { return CheckAnimalsOnPads(w_.MonthlyStockPresence, m); });
  Check([&](std::string& m) { return CheckAnimalsOnBlockPresent(farm_, m); });
  Check([&](std::string& m) {
    return CheckCropDefoliationGrazing(farm_, w_.AnimalTypePresent, w_.MonthlyStockPresence, m);
  });
  Check([&](std::string& m) { return CheckPadAnimalsGrazing(farm_, m); });
  // Built before ok_ is tested, so that a run ending here has the table too.
  BuildStockPresenceTable(farm_, Climate(), case_);
  if (!ok_) {
    Store(false, true, false);
    return false;
  }
  // First feed pass.
  ListBlockNamesAndFlags(farm_, animalBlocks_, blockNames_);
  CalcBlockFeedingShares(farm_, false, feedingShares_);
  FeedPass();
  AllocateMonthlyFeed(w_.AnimalAnnualME, false, farm_);
  SetupImportedDairyEffluent(farm_);
  SetupPiggeryEffluent(farm_);
  // Animal model.
  AverageBlockValuesPerAnimalClass();
  Check([&](std::string& m) { return CalcAnimalProduction(farm_, m); });
  Check([&](std::string& m) { return CheckLactationFeeding(m); });
  // Presence flags, stock presence table and monthly feed were set before the animal model; they
  // are set again now that it has run, and the location checks below come after that.
  if (ok_) {
    SetAnimalOnBlockFlags(farm_);
    ShiftFeedToPresentMonths();
    BuildStockPresenceTable(farm_, Climate(), case_);
    AllocateMonthlyFeed(w_.AnimalAnnualME, false, farm_);
    SumLiquidEffluentArea(farm_);
    SumVillageEffluentArea(farm_);
    Check([&](std::string& m) { return CheckAnimalsLocated(w_.MonthlyStockPresence, m); });
    Check([&](std::string& m) { return CheckAnimalsForBlocks(m); });
    Check([&](std::string& m) {
      return CheckDeerVelvetAntler(w_.VelvetAntlerProduced, farm_.VelvetIn, farm_.AntlerIn, m);
    });
  }
  if (!ok_) {
    Store(true, false, true);
    return false;
  }
  // Re-passes after the animal model.
  if (w_.BlocksTakeFarmStockRatios) {
    SetBlockAnimalClassShares(farm_.BlockStockRatios);
    SetCropBlockGrazing(farm_);
    CalcBlockFeedingShares(farm_, false, feedingShares_);
  }
  // Run cleared FeedRerunFlag before this stage, so it is true here only if a step since then
  // raised it. The shares above are recalculated first so that this pass works on the new ones.
  if (w_.FeedRerunFlag) FeedPass();
  bool pastureQuality = false;
  for (int i = 1; i <= w_.ModelBlockCount; ++i)
    pastureQuality = pastureQuality || w_.BlockInputFlags.MonthlyPastureQuality(i);
  // Pasture quality alone is not enough: one block with monthly quality causes a second animal
  // pass only if a stock reconciliation was entered too, whereas either of the first two flags
  // does so by itself.
  if (w_.BlocksTakeFarmStockRatios || w_.FeedRerunFlag ||
      (w_.FarmInputFlags.StockReconEntered && pastureQuality)) {
    AverageBlockValuesPerAnimalClass();
    // Takes the text of the repeated call, so ok_ and message_ keep the outcome of the first one.
    std::string unused;
    CalcAnimalProduction(farm_, unused);  // the second pass only refreshes the figures
    AllocateMonthlyFeed(w_.AnimalAnnualME, false, farm_);
    SetBlockAnimalClassShares(farm_.BlockStockRatios);
    SetCropBlockGrazing(farm_);
    CalcBlockFeedingShares(farm_, true, feedingShares_);
    if (w_.FeedRerunFlag) FeedPass();
  }
  return true;
}

// Checks the feed supply, with one retry, and then spreads animals and intake over the blocks.
bool Calculation::FeedStages() {
  Check([&](std::string& m) { return CheckStockUnitsAndWool(farm_.WoolIn, m); });
  Check([&](std::string& m) { return CheckFeedMEBalance(w_.AnimalAnnualME, m); });
  if (!ok_) {
    AllocateMonthlyFeed(w_.AnimalAnnualME, false, farm_);
    CalcBlockFeedingShares(farm_, true, feedingShares_);
    FeedPass();
    // The verdict is dropped and the text goes to a scratch string, so the failure that led here
    // remains the one reported.
    std::string scratch;
    CheckFeedSupply(w_.AnimalAnnualME, scratch);
    Store(true, false, true);
    return false;
  }
  Check([&](std::string& m) { return CheckFeedSupply(w_.AnimalAnnualME, m); });
  // ok_ was true before the supply check, so only that check can have failed here, and clearing
  // its message loses nothing else.
  if (!ok_ && w_.FeedRerunFlag) {
    AllocateMonthlyFeed(w_.AnimalAnnualME, true, farm_);
    SetBlockFeedingSharesIteration(farm_, feedingShares_);
    // Has to be set before FeedPass, which passes it on.
    feedIterationDone_ = true;
    FeedPass();
    RerunCropFeedPass(farm_, Climate(), farm_.NearestTown);
    message_.clear();
    // Called directly, since Check would skip it while ok_ is still false.
    ok_ = CheckFeedSupply(w_.AnimalAnnualME, message_);
  }
  Check([&](std::string& m) { return CheckSupplementMonthlyDistribution(m); });
  Check([&](std::string& m) { return CheckFeedTiming(m); });
  if (!ok_) {
    Store(true, false, true);
    return false;
  }
  // Distribution to blocks.
  RunBlockPrepass(farm_, false, animalBlocks_, feedingShares_);
  DistributeAnimalsToBlocks(farm_, case_);
  RerunPastoralBlocks(farm_);
  AllocateIntakeToBlocks();
  // The flag is the opposite of the call's result: a false return sets it and has the intakes
  // rebalanced before they are summed.
  w_.AllocationRelaxedFlag = !NotePastureAllocationRelaxed();
  if (w_.AllocationRelaxedFlag) RebalanceBlockIntakes(farm_, case_, w_.BlockPastureUtilisation);
  SumBlockIntakes();
  RunSupplementPartitionPass(farm_, animalBlocks_, feedingShares_);
  Check([&](std::string& m) { return CheckGoatLeftovers(m); });
  if (ok_) {
    CalcAnimalProductNutrients(farm_, w_.WoolProduced);
    // Reports failure through the message alone, so ok_ is derived from its being empty.
    CalcAnimalNutrientIntake(farm_, case_, w_.AnimalAnnualME, message_);
    ok_ = message_.empty();
  }
  // True even if the goat check or the intake failed: ok_ then holds back the effluent work and
  // the block models, while FinalStages still fills its report cells.
  return true;
}

// Runs the pig model, then the effluent, which is worked out a second time when it has an area to
// go to.
bool Calculation::PigAndEffluent() {
  if (ok_ && PigsPresent()) {
    w_.AnimalTypePresent(kOutdoorPigs) = true;
    AnimalFeedReportTables.ReportAnimalTypePresent(kOutdoorPigs) = true;
    Store(true, true, true);
    Check([&](std::string& m) { return CheckOutdoorPigs(farm_, m); });
    if (ok_) {
      RunOutdoorPigBlocks(farm_);
      RunOutdoorPigModel(farm_);
    }
    w_.AnimalTypePresent(kOutdoorPigs) = true;
  }
  // Does not end the run, so FinalStages is still reached with ok_ false.
  if (!ok_) return true;
  effluentRan_ = true;
  CalcWinterPadAnimalTime(farm_);
  CalcFarmEffluent(farm_);  // which leaves the pad effluent area summed as well
  if (w_.ModelEffluentArea > 0.0) {
    RunBlockPrepass(farm_, true, animalBlocks_, feedingShares_);
    if (farm_.RelProdMethod == 2) {
      DistributeAnimalsToBlocks(farm_, case_);
      RerunPastoralBlocks(farm_);
      AllocateIntakeToBlocks();
      // A rebalance in the first distribution is repeated without asking again; otherwise the
      // question is put once more for the new intakes.
      if (w_.AllocationRelaxedFlag) {
        RebalanceBlockIntakes(farm_, case_, w_.BlockPastureUtilisation);
      } else {
        w_.AllocationRelaxedFlag = !NotePastureAllocationRelaxed();
        if (w_.AllocationRelaxedFlag) RebalanceBlockIntakes(farm_, case_, w_.BlockPastureUtilisation);
      }
      if (ok_) {
        SumBlockIntakes();
        CalcAnimalProductNutrients(farm_, w_.WoolProduced);
      }
    }
    if (ok_) {
      CalcAnimalNutrientIntake(farm_, case_, w_.AnimalAnnualME, message_);
      ok_ = message_.empty();
      // Repeats the effluent on the nutrient intake just recalculated, which may differ from the
      // one the first pass used.
      if (ok_) CalcFarmEffluent(farm_);
    }
  }
  // An intake failure of the second pass ends the run like the first one did; the pasture check
  // would otherwise clear its message and let the run go on without the second effluent pass.
  if (ok_) ok_ = CheckPastureProduction(message_);
  if (!ok_) {
    Store(true, false, false);
    return false;
  }
  DistributeExcretaToBlocks();
  TransferCropGrazingExcreta(farm_);
  TransferOffBlockShare();
  CalcBlockAnimalProductRemoval();
  return true;
}

void Calculation::FinalStages() {
  StoreBlockPastureReportCells(case_, w_.BlockPastureUtilisation);
  if (PigsPresent()) {
    // Adds to the running totals, so a second call within one run would count the pig nutrients
    // twice.
    for (int n = 1; n <= kNutrients; ++n) w_.ImportedSuppNutrient(n) += OutdoorPigNutrientTotals(n);
    w_.AnimalTypePresent(kOutdoorPigs) = true;
    SetupMonthlyAnimalPresence(farm_);
    AnimalFeedReportTables.ReportAnimalTypePresent(kOutdoorPigs) = true;
    Store(true, true, true);
    // A failure of an earlier stage stands: the second pig check does not clear it.
    Check([&](std::string& m) { return CheckOutdoorPigs(farm_, m); });
    if (ok_) {
      RunOutdoorPigBlocks(farm_);
      RunOutdoorPigModel(farm_);
      Store(true, false, false);
    } else {
      FillScenarioReportTables(farm_, case_, true, false, true);
    }
  }
  if (mode_ == kNoBlockModels || !ok_) return;
  LoadReportSettings(farm_);
  RunBlockModels(farm_, case_, feedIterationDone_);
  // Stops after the block models, before wetlands, riparian strips and the case report.
  if (mode_ == kNoFarmModels) return;
  CalcWetlands(farm_, case_);
  CalcRiparianStrips(farm_, case_);
  // A farm without area gets no case report, but the run still counts as successful.
  if (IsZero(w_.ModelTotalFarmArea)) return;
  Store(false, false, false);
  BuildCaseReport(farm_, case_);
  FillScenarioReportTables(farm_, case_, false, false, false);
  CheckNutrientBalance(case_, w_.ModelBlockCount, message_);  // a balance complaint only leaves its message
}

bool Calculation::Run() {
  SetupStages();
  if (ok_) {
    ResetAnimalModelResults();
    Check([&](std::string& m) {
      return CheckAnimalsEffluentSupplements(farm_, w_.AnimalTypePresent, w_.FarmInputFlags.InShedData,
                                             w_.FarmInputFlags.StandOffPadData, w_.AnimalUsesWinterPad,
                                             w_.FarmInputFlags.FeedPadData, m);
    });
  }
  if (!ok_) {
    // Above the block limit none of these tables is written and only the message tells of the
    // failure.
    if (BlockCount() <= kMaxBlocks) {
      BuildStockPresenceTable(farm_, Climate(), case_);
      Store(false, true, true);
      ReportStringTables.CaseBlockCount(case_) = BlockCount();
    }
    return false;
  }
  ReportStringTables.CaseBlockCount(case_) = BlockCount();
  w_.HasFarmAnimals = AnyAnimalClass(w_.AnimalTypePresent);
  w_.FeedRerunFlag = false;
  if (w_.HasFarmAnimals) {
    if (!AnimalStages()) return false;
    if (mode_ == kStopAfterAnimalModel) return true;
    w_.AnimalTypePresent(kOutdoorPigs) = false;  // outdoor pigs have their own passes below
    // Taken after the pig flag is cleared, so a farm with type 7 alone skips FeedStages and one
    // with types 1 and 7 goes through it.
    otherAnimals_ = AnyAnimalClass(w_.AnimalTypePresent);
    if (otherAnimals_ && !FeedStages()) return false;
    if (!PigAndEffluent()) return false;
  } else {
    CalcBlockFeedingShares(farm_, true, feedingShares_);
    FeedPass();
    // Without animals mode 2 still stops after the feed pass, before anything reaches the blocks.
    if (mode_ == kStopAfterAnimalModel) return true;
    RunBlockPrepass(farm_, true, animalBlocks_, feedingShares_);
  }
  FinalStages();
  // ok_ alone decides, so a nutrient balance complaint can leave text in the message of a
  // successful run.
  return ok_;
}

}  // namespace

// The Calculation object lives for this call only; the results stay in the global tables and in
// Message.
bool CalculateFarm(TFarmDataV6& Farm, int Case, int Mode, std::string& Message) {
  return Calculation(Farm, Case, Mode, Message).Run();
}

}  // namespace tarvo::farm
