/*
 * Prepares two things for a case's report: the prices used to cost nutrients and the text rows
 * describing monthly irrigation. Both go into shared report tables, not back to the caller.
 * FillIrrigationReport walks the irrigated blocks, fetches their 12 months through
 * IrrigationMonthOf and hands them to FillIrrigationMonth, which writes rows through a MonthRows
 * counter. The block count, block types and available water are read from the working arrays, so
 * they must be filled first.
 */
#include "farm/run/report_settings.h"

#include <array>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/defstream.h"
#include "farm/inputs/input_predicates.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/science/option_lists.h"
#include "platform/number_format.h"

// Reads: the farm's report settings, ModelBlockCount, ModelBlockTypes,
// BlockProfileAvailableWater and the blocks' monthly irrigation settings.
// Writes: ReportFertiliserCosts, CaseIrrigationSystemNames, CaseIrrigationLabels, CaseIrrigationValues
// (recording their blocks in IrrigationBlocksHeld).

namespace tarvo::farm {

namespace {

namespace text = irrigation_report_text;

// Block types with an irrigation report, and where their months come from.
constexpr int kPastoral = 1, kFodderCrop = 2, kCutCarry = 3, kFruit = 4, kCrop = 5;
constexpr int kReportingYearOffset = 12;  // crop months 13..24 are the reported year

// Rows of one block month, filled from row 1; items past the table are dropped.
class MonthRows {
 public:
  // One object serves one block month: its row count starts at 0, so a second object for the same
  // month would write over the rows from the top.
  MonthRows(int c, int block, int month) : c_(c), block_(block), month_(month) {}
  void Add(std::string_view label, double value) {
    // A value of zero or less uses up no row, so later items move up and a label has no fixed row
    // number.
    if (value <= 0.0 || row_ >= IrrigationReportRows) return;
    ++row_;
    TReportStringTables& r = ReportStringTables;
    r.CaseIrrigationLabels(c_, block_, month_, row_) = std::string(label);
    r.CaseIrrigationValues(c_, block_, month_, row_) = platform::FormatFloat("0", value);
    // The case's reset of a run empties the blocks recorded here.
    r.IrrigationBlocksHeld[static_cast<std::size_t>(c_)] |= 1u << block_;
  }

 private:
  int c_, block_, month_;
  int row_ = 0;
};

// The block's month of the report, or null when the block does not hold it.
template <class Month>
const TIrrManagementMonV6* MonthAt(TBlockV6& block, int index) {
  // A block with too few months is an ordinary case, answered with null before the child is
  // fetched; index counts from 0.
  if (index >= ChildCountOfClass<Month>(&block)) return nullptr;
  return ChildOfClass<Month>(&block, index)->GetIrrManagement();
}

const TIrrManagementMonV6* IrrigationMonthOf(TBlockV6& block, int type, int m) {
  switch (type) {
    case kPastoral:
    case kCutCarry:
      return MonthAt<TBlockMonthV6>(block, m - 1);
    case kFodderCrop:
    case kCrop:
      // With the zero-based index, m = 1 reads 12 + 1 - 1 = 12, the 13th crop month, and m = 12
      // reads 23, the 24th.
      return MonthAt<TCropBlockMonthV6>(block, kReportingYearOffset + m - 1);
    case kFruit:
      return MonthAt<THortBlockMonthV6>(block, m - 1);
    default:
      return nullptr;
  }
}

}  // namespace

void LoadReportSettings(TFarmDataV6& Farm, bool& hasCosts) {
  PerNutrient& costs = RunResultTables.ReportFertiliserCosts;
  costs.Fill(0.0);
  const auto entered = EnteredFertiliserCosts(*Farm.GetReportSettings());
  for (int n = 1; n <= kFertiliserCostNutrients; ++n) costs(n) = entered[n];
  hasCosts = false;
  // One price above zero keeps the whole entered set: with N at 2.00 and the rest 0, P stays 0 and
  // does not take its default of 2.76.
  for (int n = 1; n <= kNutrients; ++n) hasCosts = hasCosts || costs(n) > 0.0;
  if (!hasCosts)
    for (int n = 1; n <= kNutrients; ++n) costs(n) = DefaultFertiliserCosts[n - 1];
}

void LoadReportSettings(TFarmDataV6& Farm) {
  bool hasCosts = false;
  LoadReportSettings(Farm, hasCosts);
}

void FillIrrigationReport(TFarmDataV6& Farm, int Case) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int blocks = ChildCountOfClass<TBlockV6>(&Farm);
  for (int k = 1; k <= w.ModelBlockCount && k <= kMaxBlocks && k <= blocks; ++k) {
    TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, k - 1);
    if (block.BlockType < kPastoral || block.BlockType > kCrop || !block.IrrHasMon) continue;
    ReportStringTables.CaseIrrigationSystemNames(Case, k) =
        std::string(OptionCaption(IrrigationSystemList, block.IrrAppMethod));
    for (int m = 1; m <= 12; ++m) {
      const TIrrManagementMonV6* month = IrrigationMonthOf(block, w.ModelBlockTypes(k), m);
      if (month != nullptr) FillIrrigationMonth(*month, Case, k, m, block.IrrAppMethod);
    }
  }
}

void FillIrrigationMonth(const TIrrManagementMonV6& month, int Case, int block, int monthNo, int system) {
  if (!HasIrrigationMonthData(month)) return;
  MonthRows rows(Case, block, monthNo);
  // A valid default option takes precedence: the month then shows only the derived defaults, and
  // the return below keeps the entered settings out of the rows.
  if (IsIrrigationTypeValid(system, month.DefaultOption)) {
    const IrrigationDefaults d =
        GetIrrigationDefaults(month, system, ModelWorkingArrays.BlockProfileAvailableWater(block));
    rows.Add(text::DefaultDepth, d.Depth);
    rows.Add(text::DefaultMinimumDepth, d.MinimumDepth);
    rows.Add(text::DefaultMaximumDepth, d.MaximumDepth);
    rows.Add(text::DefaultReturnPeriod, d.ReturnPeriod);
    rows.Add(text::DefaultMinimumReturnPeriod, d.MinimumReturnPeriod);
    rows.Add(text::DefaultTarget, d.TargetPoint);
    rows.Add(text::DefaultTrigger, d.TriggerPoint);
    return;
  }
  const std::string unit(month.CriticalMethod == 1 ? text::UnitPercentPAW : text::UnitMm);
  // The order decides what survives the row limit. With depth 20, return period 0, target 90 and
  // trigger 50, rows 1 to 3 hold depth, target and trigger; an application depth would take row 4,
  // leaving one row for the three frost items.
  rows.Add(text::Depth, month.SpecifiedDepth);
  rows.Add(text::ReturnPeriod, month.ReturnPeriod);
  rows.Add(std::string(text::Target) + unit, month.TargetPoint);
  rows.Add(std::string(text::Trigger) + unit, month.TriggerPoint);
  rows.Add(text::ApplicationDepth, month.ApplicationDepth);
  rows.Add(text::FrostDegree, month.FrostDegree);
  rows.Add(text::FrostHours, month.FrostHours);
  rows.Add(text::FrostDays, month.FrostDays);
}

}  // namespace tarvo::farm
