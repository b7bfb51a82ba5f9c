#pragma once
// The input checks of a farm before a run: the single entry, the driver of ordinary farms and that
// of lysimeter farms. Only the first failure reaches the caller, with the data-entry section of the
// failing input (PaneCode) and the 1-based position of the failing block (0 when no block failed).
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// The model set-up routines the driver leans on belong to the run; the run hands them in before it
// checks a farm. Without them the total-area test compares 0 with 0, the pastoral area is 0 and a
// failed case is not stored in its not-run form.
struct TInputCheckRunServices {
  // Total farm area (ha) as the model set-up works it out.
  double (*TotalFarmArea)(TFarmDataV6& Farm, bool DairyPresent, bool ReplacementsPresent, int AnimalTypeCount,
                          int BlockCount) = nullptr;
  // ha of the farm's pastoral blocks.
  double (*PastoralBlockArea)(TFarmDataV6& Farm) = nullptr;
  // Runs the model set-up again and stores the case in its not-run form.
  void (*StoreNotRunCase)(TFarmDataV6& Farm, int Case) = nullptr;
};
void SetInputCheckRunServices(const TInputCheckRunServices& Services);
const TInputCheckRunServices& InputCheckRunServices();
// SumPastoralBlockArea of the farm through the run's services (0 without them).
double CheckPastoralBlockArea(TFarmDataV6& Farm);

// Case 1..5; the run passes CaseKind 1. PaneCode and BlockIndex are outputs only where a step sets
// them (the caller clears them first).
bool CheckFarmInputs(TFarmDataV6& Farm, int Case, int CaseKind, int& PaneCode, int& BlockIndex,
                     std::string& Message);
bool CheckFarmAndBlocks(TFarmDataV6& Farm, int Case, int CaseKind, int& PaneCode, int& BlockIndex,
                        std::string& Message);
bool CheckLysimeterFarm(TFarmDataV6& Farm, int& PaneCode, int& BlockIndex, std::string& Message);

}  // namespace tarvo::farm
