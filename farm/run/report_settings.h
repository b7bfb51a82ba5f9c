#pragma once
// Services of the case report: the fertiliser costs that price nutrient amounts of the budget, and
// the irrigation report of a case (the system of each irrigated block and its monthly settings).
#include <string_view>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/fertiliser_costs.h"

namespace tarvo::farm {

// Cost per kg of nutrient in nutrient order N, P, K, S, Ca, Mg, Na, H; used where no cost is entered.
inline constexpr double DefaultFertiliserCosts[8] = {1.48, 2.76, 1.45, 0.63, 0.1, 1.46, 0.8, 0};

// Texts of the irrigation report.
namespace irrigation_report_text {
inline constexpr std::string_view DefaultDepth = "Default application depth (mm)";
inline constexpr std::string_view DefaultMinimumDepth = "Default minimum application depth (mm)";
inline constexpr std::string_view DefaultMaximumDepth = "Default maximum application depth (mm)";
inline constexpr std::string_view DefaultReturnPeriod = "Default return period (days)";
inline constexpr std::string_view DefaultMinimumReturnPeriod = "Default minimum return period (days)";
inline constexpr std::string_view DefaultTarget = "Default target to apply to (% of PAW)";
inline constexpr std::string_view DefaultTrigger = "Default trigger to start applying  (% of PAW)";
inline constexpr std::string_view Depth = "Depth per application (mm)";
inline constexpr std::string_view ReturnPeriod = "Return period (days)";
inline constexpr std::string_view Target = "Target to apply to ";
inline constexpr std::string_view Trigger = "Trigger to start applying ";
inline constexpr std::string_view ApplicationDepth = "Application depth (mm)";
inline constexpr std::string_view FrostDegree = "Average degrees of frost (mm)";
inline constexpr std::string_view FrostHours = "Average duration of frost (hours)";
inline constexpr std::string_view FrostDays = "Average number of days of frost (days)";
inline constexpr std::string_view UnitPercentPAW = "(% of PAW)";
inline constexpr std::string_view UnitMm = "mm";
}  // namespace irrigation_report_text

// Rows of the irrigation report a block month holds; items past them are dropped.
inline constexpr int IrrigationReportRows = 5;

// ReportFertiliserCosts from the farm's report settings, or the defaults when none is above 0;
// hasCosts tells whether any was.
void LoadReportSettings(TFarmDataV6& Farm, bool& hasCosts);
void LoadReportSettings(TFarmDataV6& Farm);

// HasFertiliserCosts and CalcFertiliserCostA/B/C: farm/inputs/fertiliser_costs.h.

void FillIrrigationReport(TFarmDataV6& Farm, int Case);
void FillIrrigationMonth(const TIrrManagementMonV6& month, int Case, int block, int monthNo, int system);

}  // namespace tarvo::farm
