#pragma once
// A block's P loss to water for the report: the whole-block and per-ha loss texts, the soil,
// fertiliser and effluent risk categories and BlockPLossTotal, from the block's five P loss terms
// (BlockPLossComponents 1..5, kg P/ha/yr: 1 and 4 soil, 2 fertiliser, 3 and 5 effluent) and its
// area. Texts go to BlockPLossTexts(Run, Slot, 1..5): 1 the block's loss (kg P/yr), 2 the loss
// per ha, 3 soil risk, 4 fertiliser risk, 5 effluent risk; column 0 is the report's.
#include "farm/data/model_state.h"

namespace tarvo::farm {

// The three risk categories 1..5 of a block (indexes of RiskCategoryNames).
struct TPLossRiskCategories {
  int Soil = 1;
  int Fertiliser = 1;
  int Effluent = 1;
};

// Pastoral and outdoor-pig blocks: the P the block's grass filter strip removes (kg P/yr) comes
// off the loss, which may then be negative.
void FillPastoralBlockPLossRisk(int Run, int Slot, double FilterStripPRemoved);
// Crop and fodder-crop blocks: no categories, every risk text is "n/a".
void FillCropBlockPLossRisk(int Run, int Slot);
// Fruit-crop and cut-and-carry blocks hand the categories back for their comments.
void FillFruitBlockPLossRisk(int Run, int Slot, int& SoilRisk, int& FertiliserRisk, int& EffluentRisk);
void FillCutCarryBlockPLossRisk(int Run, int Slot, int& SoilRisk, int& FertiliserRisk, int& EffluentRisk);

// The categories of the block's terms: soil from terms 1 + 4, fertiliser from term 2, effluent
// from terms 3 + 5.
TPLossRiskCategories ClassifyBlockPLossRisk(int Slot);
// Whether the fertiliser term lies outside the range of the data behind the risk method, which
// the fertiliser risk text marks with "**".
bool FertiliserPLossOutOfRange(int Slot);

}  // namespace tarvo::farm
