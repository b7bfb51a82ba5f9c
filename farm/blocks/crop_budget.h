#pragma once
// The crop block's budget: its 56 budget numbers per nutrient from the unit's terms, the closure of
// the budget into the soil pool rows (shared with the fruit-crop block), the greenhouse-gas category
// fractions and the crop and cultivation energy totals of the block.
#include <string>

#include "farm/blocks/crop_block_state.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

// Writes the block's line of BlockNutrientBudget for the case from the crop unit's terms. M is the
// block's model area (the cropped area of a crop block), NonCropPercent the headland and other
// land (percent of the block), Area the whole block area; every row ends per ha of Area. A block
// without area gets a line of zeros.
void FillCropBlockBudgetNumbers(int RunIndex, int BlockNo, double NonCropPercent, double Area);
void FillCropBlockBudgetNumbers(const CropBlockState& s, int RunIndex, int BlockNo, double NonCropPercent,
                                double Area, double ModelArea);

// Closes the written line per nutrient into the pool rows: N into row 31; K draws row 9 down first
// and puts the rest into row 32; an S surplus leaches (row 27), an S deficit goes to row 31; the
// other nutrients set row 32 to the balance. Row 32 of P..H must be 0 before the call (the crop and
// fruit models keep only N there).
void CloseCropBlockBudget(int RunIndex, int BlockNo);

// The 11 category values become fractions of their sum in the block's row; a row without a
// positive sum is all vegetable and arable crops (category 10 = 1, the rest 0).
void NormaliseFractions11(int BlockNo, const std::array<double, 12>& Source, BlockGHGRows& Fractions);

// Crop energy of the reporting year, for the model area: pasture-like crops a twelfth of column 41
// each month, other crops column 41 in their sowing month; into the block's entry of BlockCropEnergy.
void SumCropBlockCropEnergy(const CropBlockState& s, TBlockV6& Block, int BlockNo, double ModelArea);
// The crop's diesel per ha of the reporting year's cultivations: 35 L per sowing and 25 L per first
// direct-drilled (Defolmethod 2) harvest or defoliation after it; into the block's entry of
// BlockCultivationEnergy, which the farm fuel estimate reads as the block's crop diesel.
void SumCropBlockCultivationEnergy(TBlockV6& Block, int BlockNo);

// The block's budget report lines (inputs, outputs, changes) from its written line, and its
// other-value rows (climate, water and root-zone figures). Returns the rows that did not fit.
void FillCropBlockBudgetLines(int RunIndex, int BlockNo);
int FillCropBlockOtherValues(const CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo);
// N in the drainage below the root zone, mg/L (rows 27 and 49 over the drainage), 0 without drainage.
double CropBlockDrainageNConcentration(int RunIndex, int BlockNo);

// The block's advisory comment: the effluent advice when the block receives effluent N, and the
// drinking-water text when the N in drainage exceeds 11.3 mg/L.
void CommentCropBlockEffluent(const CropBlockState& s, int BlockNo, std::string& Text, int TargetEffluent);
void CommentCropBlock(const CropBlockState& s, int RunIndex, int BlockNo, int TargetEffluent, double NConcentration);

// The block's budget, other-value and comment rows: its budget lines, P loss texts, other values and
// monthly climate texts, and its comment at the N in its drainage.
void FillCropBlockBudget(const CropBlockState& s, const TReportSettingsV6& ReportSettings, int RunIndex,
                         int BlockNo, TBlockV6& Block);

// The end of the crop block's final pass, after its comment (M the model area the budget was scaled
// by): the fertiliser-cost rows that close the other values; for a crop block (not a fodder-crop
// copy) the soil-test change text at the end of the comment; the farm maximum of the block's soil
// N result; the artificial-wetland rows; and the block's greenhouse-gas rows in the farm crop totals.
void FinishCropBlockReport(CropBlockState& s, TBlockV6& Block, const TReportSettingsV6& ReportSettings,
                           int RunIndex, int BlockNo, double ModelArea);

// The soil-test change text of the block's written line (row 32 of P, K and Mg, samples to 15 cm).
std::string CropBlockSoilTestText(const CropBlockState& s, int RunIndex, int BlockNo);
// The farm slot of the crop result numbers keeps the largest block entry of the case.
void KeepCropBlockResultMaximum(int RunIndex, int BlockNo);
// The artificial wetland's rows and comment of the crop block.
void ReportCropBlockWetland(CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo);
// On a carbon-rich soil (default soil carbon above 10 %) a fodder-crop block, or one in grazed
// pasture (crop 51) at the start of the reporting year, adds its fraction row with weight M.
void AddCropBlockGHGRow(const CropBlockState& s, TBlockV6& Block, int BlockNo, const BlockGHGRows& Fractions,
                        double ModelArea);
// The block's residue N2O and burning CH4 (per ha of M) spread over its categories by its fractions.
void AddCropBlockResidueGHGRows(const CropBlockState& s, int BlockNo, const BlockGHGRows& Fractions,
                                double ModelArea);

}  // namespace tarvo::farm
