/*
 * Runs one case of a farm from input checks to model results and turns failures into a message and
 * a pane code. RunCatchmentFarm clears the case's earlier results, tests the block limit, runs the
 * checks and, unless only checks were asked for, goes on to RunFarmModel when they pass. The
 * checks get function pointers to set-up routines, among them StoreNotRunCase. Results travel
 * through shared model state, so the order of the clearing, set-up and calculation calls matters.
 */
#include "farm/run/run_wrapper.h"

#include <cfenv>
#include <exception>

#include "farm/checks/check_preparation.h"
#include "farm/checks/input_check_driver.h"
#include "farm/data/model_state.h"
#include "farm/inputs/input_predicates.h"
#include "farm/run/animal_presence.h"
#include "farm/run/block_passes.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/case_tables.h"
#include "farm/run/data_requirements.h"
#include "farm/run/model_setup.h"
#include "farm/run/scenario_results.h"
#include "farm/science/kept_results.h"
#include "farm/system/animal_intake.h"
#include "farm/system/animal_production_setup.h"
#include "farm/system/farm_effluent.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {
namespace {

constexpr const char* kMsgBlocksA = "Maximum number of ";
constexpr const char* kMsgBlocksB = " blocks has been exceeded";
constexpr const char* kMsgErrorA =
    "An error has occurred in the calculations.  Please send the FARVELIN file as an attachment to an email "
    "to ";
constexpr const char* kMsgErrorB =
    " so that the error can be fixed.  All data contained within the file will be keep confidential.";

// Thrown inside RunCatchmentFarm's own try block, so numeric trouble takes the same path as any
// other exception; the caller sees RunErrorMessage, not this text.
struct RunFloatingPointError : std::exception {
  const char* what() const noexcept override { return "floating-point error"; }
};

int FarmBlocks(TFarmDataV6& Farm) { return ChildCountOfClass<TBlockV6>(&Farm); }

// A case whose input checks failed is set up again and stored in its not-run form, so that its
// report shows the stock presence and the not-run layout.
void StoreNotRunCase(TFarmDataV6& Farm, int Case) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  NoteModelBlocksWritten(FarmBlocks(Farm));  // the set-up fills every block's rows
  CalcStockReconCounts(*Farm.GetStockRecon());
  SetupFarmModelVariables(Farm, Case);
  SetupFarmAnimalProduction(Farm);
  SetupBlockModelVariables(Farm);
  ResetFarmTotals(Farm, w.AnimalTypePresent(1), w.AnimalTypePresent(2));
  SetBlocksCarryingAnimals(Farm);
  SetBlockAnimalClassShares(Farm.BlockStockRatios);
  SetCropBlockGrazing(Farm);
  SetupMonthlyAnimalPresence(Farm);
  LoadMonthlyAnimalPlacement(Farm);
  SetAnimalOnBlockFlags(Farm);
  BuildStockPresenceTable(Farm, w.ModelClimateIndex, Case);
  StoreScenarioResults(Farm, Case, false, true, true);
  ReportStringTables.CaseBlockCount(Case) = FarmBlocks(Farm);
}

// The model set-up routines the input checks lean on.
TInputCheckRunServices InputCheckServicesOfRun() {
  TInputCheckRunServices services;
  services.TotalFarmArea = &CalcTotalFarmArea;
  services.PastoralBlockArea = &SumPastoralBlockArea;
  services.StoreNotRunCase = &StoreNotRunCase;
  return services;
}

}  // namespace

std::string RunErrorMessage() { return std::string(kMsgErrorA) + kSupportEmailAddress + kMsgErrorB; }

bool RunCatchmentFarm(TFarmDataV6& Farm, int Case, int CaseKind, int Mode, int& ErrorPaneCode,
                      int& ErrorBlock, int& ErrorCase, std::string& Message) {
  Message.clear();
  ErrorPaneCode = 0;
  ErrorCase = 0;
  try {
    // The run's own floating-point conditions are read from a clean slate.
    std::feclearexcept(FE_ALL_EXCEPT);
    ClearScenarioResultsForRun(Case, FarmBlocks(Farm));
    ModelWorkingArrays.ModelBlockCount = FarmBlocks(Farm);
    bool ok = false;
    // Too many blocks leaves a message, which skips the checks; ok stays false, so the model is
    // skipped too, and ErrorPaneCode stays 0.
    if (ModelWorkingArrays.ModelBlockCount > kMaxBlocks)
      Message = kMsgBlocksA + std::to_string(kMaxBlocks) + kMsgBlocksB;
    if (Message.empty()) {
      FillDataRequirements(Farm, Case);
      // The services must be in place before CheckFarmInputs, which relies on them.
      SetInputCheckRunServices(InputCheckServicesOfRun());
      ok = CheckFarmInputs(Farm, Case, CaseKind, ErrorPaneCode, ErrorBlock, Message);
    }
    if (ErrorPaneCode > 0) ErrorCase = Case;
    if (Mode == kInputChecksOnly) {
      ForgetCheckedFarmDataFlags();  // no set-up follows to take them
      // Floating-point flags are sticky: a bad operation sets one without stopping the code, so a
      // single test at the end covers everything since the clearing above.
      if (std::fetestexcept(kRunFloatErrorFlags)) throw RunFloatingPointError();
      return ok;
    }
    if (ok) ok = RunFarmModel(Farm, Case, Mode, Message);
    // Tested even when ok is false, so a raised flag replaces a message from the checks or the
    // model with the general error message.
    if (std::fetestexcept(kRunFloatErrorFlags)) throw RunFloatingPointError();
    return ok;
  } catch (...) {
    ForgetCheckedFarmDataFlags();  // a run that failed before its set-up leaves none behind
    // Overwrites any pane code set by the checks; ErrorCase keeps what it had, which is 0 if the
    // failure came before it was assigned.
    ErrorPaneCode = kRunErrorPaneCode;
    Message = RunErrorMessage();
    return false;
  }
}

bool RunFarmModel(TFarmDataV6& Farm, int Case, int Mode, std::string& Message) {
  // This object and intakeReset are named locals so that they live until CalculateFarm has
  // returned; unnamed temporaries would be destroyed before the calculation began.
  const TFeedPassRun feedPasses;
  ClearModelResultsForRun(FarmBlocks(Farm));
  ResetEffluentResults();
  const TIntakeRunReset intakeReset;
  ResetGHGResults();
  return CalculateFarm(Farm, Case, Mode, Message);
}

}  // namespace tarvo::farm
