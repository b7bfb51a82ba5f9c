#pragma once
// One run of the catchment driver: bind the farm model, load the lookup tables, then for every
// parcel run the farm scenarios, crop leaching and economics and write the result tables.
#include <array>
#include <string>

#include "catchment/farm_scenarios.h"

namespace tarvo::catchment {

struct CatchmentFiles {
  std::string Input;
  std::array<std::string, 4> Results;  // result tables 1..4
};

struct FarmModelBinding {
  bool LibraryLoaded = false;
  TarvoFrvFunction Entry = nullptr;
};
using BindFarmModelFunction = FarmModelBinding (*)();

// How a run went, for callers that want more than the files.
struct CatchmentRunSummary {
  int Records = 0;           // parcels written to the result tables
  int RefusedScenarios = 0;  // scenarios whose loads were written as 0
  int RefusedRecords = 0;    // parcels not run: a value that is not finite, or a negative area
  bool Completed = false;    // reached the end of the input table and closed every file
};

// Runs in the current directory, which holds the lookup tables and receives the log. Never
// throws: every early end is logged (where a log is open) and every file is closed.
CatchmentRunSummary RunCatchment(const CatchmentFiles& files, BindFarmModelFunction bindFarmModel);

}  // namespace tarvo::catchment
