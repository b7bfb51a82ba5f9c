#pragma once
// The farm model's shared state as a fresh library holds it, for tests in any folder.
#include "farm/data/model_state.h"

namespace tarvo::farm::testing {

// Every shared table of the model state as a fresh library holds it, for tests that build their
// own state and must not read what an earlier test in the same program left behind.
inline void ResetSharedModelState() {
  static const auto* fresh = [] {
    struct Fresh {
      TBlockNutrientBudget budget{};
      TReportStringTables report{};
      TCaseReportTables caseReport{};
      TEffluentModelResults effluent{};
      TAnimalFeedReportTables feedReport{};
      TRunResultTables run{};
      TModelWorkingArrays working{};
    };
    return new Fresh();
  }();
  BlockNutrientBudget = fresh->budget;
  ReportStringTables = fresh->report;
  CaseReportTables = fresh->caseReport;
  EffluentModelResults = fresh->effluent;
  AnimalFeedReportTables = fresh->feedReport;
  RunResultTables = fresh->run;
  ModelWorkingArrays = fresh->working;
}

}  // namespace tarvo::farm::testing
