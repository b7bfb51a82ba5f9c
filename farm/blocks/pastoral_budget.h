#pragma once
// The pastoral block's budget line, its budget report lines, its other-value rows and the effluent
// texts that compare the block's effluent with its maintenance needs. The same code serves pastoral
// and outdoor-pig blocks.
#include "farm/blocks/block_state.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {

// The block's budget line as it will be written (signs of the line: rows 51 and 53 negated, row 5
// from the farm tables of other inputs, row 36 of N with the other-input addition, row 55 with the
// excreta moved off the block).
void BuildPastoralBudgetLine(int BlockNo, BlockTerms& Line);
// The rows of one nutrient of that line; the other nutrients' rows of Line are left as they are.
void BuildPastoralBudgetColumn(int BlockNo, int Nutrient, BlockTerms& Line);
// LineBalance of that column, bit for bit, without building it.
double PastoralBudgetColumnBalance(int BlockNo, int Nutrient);

void FillPastoralBlockBudget(TBlockV6& Block, int Run, int Slot);
// Returns the number of rows that did not fit the table (0 when all did).
int FillPastoralBlockOtherValues(TBlockV6& Block, TReportSettingsV6& ReportSettings, int Run, int Slot,
                                 bool FarmDCD);
void FillPastoralBlockStockingTexts(int Run, int Slot, int TargetEffluent);
void FillPastoralBlockMaintenanceTexts(int Run, int Slot);

}  // namespace tarvo::farm
