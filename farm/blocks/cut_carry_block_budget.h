#pragma once
// The last stages of the cut-and-carry final pass: the balance of one nutrient from the unit's terms,
// the closure that puts each nutrient's imbalance into one chosen term, the block's budget line and
// report lines, its P loss risk, other values, climate texts, pasture cells and advisory comments.
#include <string>

#include "farm/blocks/block_state.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {

// The block's budget line as it is written: the unit's terms of rows 1, 2, 4, 6..9, 13, 14, 19, 20,
// 27, 28, 31..37, 45, 46 and 55, row 5 from the farm tables of other inputs, row 36 of N with the
// other-input addition.
void BuildCutCarryBudgetLine(int BlockNo, BlockTerms& Line);
// Inputs less outputs and pool changes of one nutrient, kg/ha/yr.
double CutCarryBlockBalance(int BlockNo, int Nutrient);
void CloseCutCarryBlockBudget(int BlockNo);

void FillCutCarryBlockBudget(TBlockV6& Block, TReportSettingsV6& ReportSettings, int RunIndex, int BlockNo,
                             int SoilOrder, int SoilGroup, int PastureType, int ImpededDepth);
// Returns the number of rows that did not fit the table (0 when all did).
int FillCutCarryBlockOtherValues(TBlockV6& Block, TReportSettingsV6& ReportSettings, int RunIndex,
                                 int ImpededDepth, int PastureType, int BlockNo);
void CommentCutCarryBlock(int RunIndex, int BlockNo, int SoilOrder, int SoilGroup, double NInDrainage,
                          int TargetEffluent, const std::string& SoilTestText);
void CommentCutCarryBlockEffluent(int BlockNo, std::string& Text, int TargetEffluent);

// The depth text of the profile water rows: "(mm to 60 cm)", or "(mm to D cm)" for an impeded layer
// at D cm between 1 and 59.
std::string CutCarryProfileDepthText(int ImpededDepth);

}  // namespace tarvo::farm
