#pragma once
// Case report tables: greenhouse-gas and energy summaries and footprints, stocking rates, the
// stocking, feed and diet tables by animal type and month, and the monthly stock presence.
#include <array>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Pastoral plus fodder-rotation area of the last stocking table is above zero.
extern bool CaseStockByTypeGrazedArea;

// Greenhouse-gas and energy tables of a case from its report rows and category totals.
double GHGUnitsFactor(int Units, double Total);
void FillGHGSummary(int Case, int GreenHouseUnits);
void FillEnergySummary(int Case);
void FillCategoryFootprints(int Case);
void SetProductFootprintLabels();
void FillProductFootprints(int Case);
extern std::array<std::string, 19> ProductFootprintLabels;

// Stock units per ha by block, type and month, and of the farm's grazed area by type.
void CalcBlockStockingRates(int Case);

void BuildReportSubTables(int Case, int StandoffTimeUnits);
void FillStockByType(int Case, int StandoffTimeUnits);
void FillMonthlyFeedTables(int Case);
void FillDietBySource(int Case);
// Share of the year the type spends on the paddock.
double GrazingTimeShare(int AnimalType, int Units);

// Flags [type 1..8][month 1..12]: the type has animals on the farm in the month.
void GetMonthlyStockPresence(TFarmDataV6& Farm, int ClimateIndex, TypeByMonth<bool>& Flags);
void AddReplacementPresence(TFarmDataV6& Farm, int ClimateIndex, TypeByMonth<bool>& Flags);
void BuildStockPresenceTable(TFarmDataV6& Farm, int ClimateIndex, int Case);

// Mid-calving days of the year of the three calving groups (0 where a group has none), as the
// farm's calving pattern gives them: groups with a share of the herd, at their entered date or the
// region's default day.
std::array<int, 3> CalvingDays(TFarmDataV6& Farm);

}  // namespace tarvo::farm
