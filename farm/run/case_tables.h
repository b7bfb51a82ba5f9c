#pragma once
// Case report tables: monthly stock presence, the stock presence table and the report sub-tables.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void GetMonthlyStockPresence(TFarmDataV6& Farm, int ClimateIndex, TypeByMonth<bool>& Flags);
void BuildStockPresenceTable(TFarmDataV6& Farm, int ClimateIndex, int Case);
void BuildReportSubTables(int Case, double StandoffTimeUnits);

}  // namespace tarvo::farm
