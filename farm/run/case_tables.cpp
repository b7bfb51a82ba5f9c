#include "farm/run/case_tables.h"

namespace tarvo::farm {

void GetMonthlyStockPresence(TFarmDataV6& Farm, int ClimateIndex, TypeByMonth<bool>& Flags) {
  Flags.Fill(false);
}

void BuildStockPresenceTable(TFarmDataV6& Farm, int ClimateIndex, int Case) {}

void BuildReportSubTables(int Case, double StandoffTimeUnits) {}

}  // namespace tarvo::farm
