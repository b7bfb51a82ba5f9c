#pragma once
// The case summary report: the text cells of one case's summary (client and consultant header,
// farm N and P summaries with benchmark ranges, overview, per-block N loss table, farm N and P
// totals after wetlands and riparian strips, effluent summary) and the irrigation report. Every
// cell is a string; labels and units are shared by all cases and written with case 1.
#include <array>
#include <string>
#include <string_view>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/processes/p_loss_risk.h"

namespace tarvo::farm {

void BuildCaseReport(TFarmDataV6& Farm, int Case);

std::string BuildClientHeader(std::string_view clientName, std::string_view propertyName,
                              std::string_view address1, std::string_view address2, std::string_view address3,
                              std::string_view refNumber, std::string_view propertyTitles);
std::string BuildConsultantHeader(std::string_view consultant, std::string_view company1,
                                  std::string_view company2);

// The builders of BuildCaseReport, in the order it calls them; each fills its tables for the case.
// BuildCaseSummaryTables: the case's greenhouse-gas and energy accounts and footprints by product
// (CalcCaseGHGAndEnergy), then the summary texts that format them.
void BuildCaseSummaryTables(TFarmDataV6& Farm, int Case);
void FillBlockMonthlyTexts(int Case);
void FillBlockNLossTable(TFarmDataV6& Farm, int Case);
void FillFarmPTotals(TFarmDataV6& Farm, int Case);
void FillFarmNSummary(int Case, int benchMarkFarm);
void FillFarmPSummary(int Case);
void FillEffluentSummary(TFarmDataV6& Farm, int Case, int targetEffluent, int effluentMethod);
void FillNonEffluentMaintenance(int Case);
void FillOverview(int Case, bool isTwoPondSystem, int targetEffluent);

}  // namespace tarvo::farm
