#pragma once
// The last stages of the fruit-crop block's final pass: the block's budget line from the unit's terms
// and the farm's animal and supplement tables, its closure into the soil pools, the budget report
// lines, other values, P loss texts and climate texts, and the advisory comment.
#include <string>

#include "farm/blocks/fruit_block.h"

namespace tarvo::farm {

void FillFruitBlockBudgetNumbers(int RunIndex, int BlockNo, bool HortAnimals);
void CloseFruitBlockBudget(int RunIndex, int BlockNo);
void FillFruitBlockBudget(TBlockV6& Block, TReportSettingsV6& ReportSettings, int RunIndex, int BlockNo,
                          int SoilOrder, int SoilGroup, int ImpededLayerDepth);
void CommentFruitBlock(TBlockV6& Block, int SoilOrder, int SoilGroup, const std::string& SoilTestText,
                       int TargetEffluent, double NInDrainage, int BlockNo, int RunIndex);
void CheckFruitBlockEffluentN(int RunIndex, int BlockNo, int SoilOrder, std::string& Text, int TargetEffluent,
                              int SoilGroup);

}  // namespace tarvo::farm
