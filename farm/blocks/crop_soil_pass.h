#pragma once
// The crop block's monthly soil stages: the root zone of each calendar month, the crop's N uptake
// demand, the pasture years and pre-crop constant of the soil N pool model, and the annual terms
// the budget takes from the monthly crop model.
#include "farm/blocks/crop_block_state.h"
#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// Root depth (m) of calendar month m before the soil's limits: 0.6 in the pre-pass; pasture-like
// crops by age (0.18, 0.42, then 0.6); other crops 0.015 m per degree-month of thermal time, never
// deeper than the crop's maximum root depth (column 13).
double CropRootDepth(const CropCalendar& c, int m, bool prepass);
// Plant-available water (mm) of the top `depth` m of the profile, a part layer counted by its share.
double RootZoneAvailableWater(const BlockSoilWater& water, double depth);
// Per calendar month: stage fraction, root depth (within the impeded layer and the maximum rooting
// depth) and root-zone available water.
void CalcCropBlockRootZoneWater(CropBlockState& s, TBlockV6& Block, bool Prepass);

// Root zone, snow, irrigation settings and the two-year daily water balance of the crop calendar
// (the site stage has run). Prepass: every month roots to 0.6 m.
void LoadCropBlockSoilAndMonths(CropBlockState& s, TBlockV6& Block, int BlockNo, int Region, bool Prepass);

// Fertiliser, lime and other inputs of the crop months' two dressings: the calendar's monthly N
// forms (every dressing; incorporated ones again in the second table) and, from months 13..24
// (all a fodder-crop block has), the annual fertiliser, lime and other-input terms.
void CalcCropBlockFertiliser(CropBlockState& s, TBlockV6& Block, int BlockNo);

// Crop N uptake demand of a month (kg N/ha), less a fifth of the fertiliser and irrigation N.
double CropNUptakeDemand(int Code, int MonthOfYear, double PastureGrowth, double StageIncrement,
                         double IrrigationN, double FertiliserN);

// Years of pasture before the calendar for the soil N pool model, 0..10.
int CropPastureYears(const TBlockV6& Block, bool FodderCrop);
double CropPreCropConstant(bool FodderCrop, int CropCodeBefore);

// The monthly soil pass of the final pass: the root zone and crop N uptake demand of every month.
void CalcCropBlockSoilMonths(CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo);

// Leaching of K, S, Ca, Mg and Na (row 27) from the reporting-year soil tests of the crops in
// force; N stays as the soil pass set it, P is 0; irrigation drainage adds its nutrients.
void CalcCropBlockFertiliserNutrients(CropBlockState& s, TBlockV6& Block, int BlockNo);

// Runoff of the crop block: the P runoff model with the calendar's P fertiliser forms of the
// reporting year and the crops' Olsen P, the first three P loss components doubled, and the soil
// terms of a cropped soil; rows 28 and 55.
void CalcCropBlockIrrigation(CropBlockState& s, TBlockV6& Block, int BlockNo, int Region, int LiquidDisposal);

// Artificial drains take their share of the leaching (row 27) and of the N, K and Ca extra
// leaching of row 49 into the drained leaching (row 55), and of the drainage water.
void ApplyCropBlockWetland(CropBlockState& s, TBlockV6& Block, int BlockNo);

// Organic matter change of P and S: the row-33 and row-31 P terms from the crops' Olsen P and the
// block's anion storage and growth shares, the row-31 S term from the sulphate test and the
// effluent S.
void CalcCropBlockOrganicMatterChange(CropBlockState& s, TBlockV6& Block, int BlockNo);

// In the row-18 term, P and S become a tenth of the N; K, Ca, Mg and Na 0; H stays.
void SplitCropBlockStartValue(CropBlockState& s);
// Annual sums: harvested products (row 26), standing plant material (row 41), root and stover
// residues (row 42), residues removed, burnt or eaten (row 40); row 32 keeps only N.
void SumCropBlockAnnualTerms(CropBlockState& s);

}  // namespace tarvo::farm
