#pragma once
// The farm nutrient budget of a case, its report rows and other values, the farm note, and the two
// results that the entry point returns.
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Budget rows of the farm line that make up the farm's losses to water, in the order they are added.
inline constexpr int kToWaterRows[7] = {27, 28, 55, 44, 46, 38, 49};

void StoreScenarioResults(TFarmDataV6& Farm, int Case, bool SubTables, bool Presence, bool ShortList);
void CalcFarmNutrientBudget(int Case, bool ExpressMode, int PondFrequency, bool& Outwash);
void FillFarmBudgetReportRows(int Case);
void FillSmallBlockBudgetReportRows(int Case);
void FillScenarioReportTables(TFarmDataV6& Farm, int Case, bool SubTables, bool Presence, bool ShortList);
void AddOutwashNote(int Case, bool Outwash);
// N and P losses to water of the farm line of case 1, kg/ha/yr.
void GetCatchmentResults(double& NResult, double& PResult);

// Outdoor pigs are present when the stock reconciliation holds sows or weaners.
bool OutdoorPigsPresent(const TFarmDataV6& farm);

// Outwash kept back from the farm line when the blocks recycled more than the farm lost, kg.
extern PerNutrient FarmOutwashStore;

}  // namespace tarvo::farm
