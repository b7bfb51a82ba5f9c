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

// Water (mm) of the liquid other inputs of the reporting year by month of year: both dressings of
// crop months 13..24, at the block's model area Area (ha).
MonthValues SumCropBlockOtherFertMonthly(const CropBlockState& s, TBlockV6& Block, double Area);

// Root zone, snow, irrigation settings and the two-year daily water balance of the crop calendar
// (the site stage has run). Prepass: every month roots to 0.6 m.
void LoadCropBlockSoilAndMonths(CropBlockState& s, TBlockV6& Block, int BlockNo, int Region, bool Prepass);

// Fertiliser, lime and other inputs of the crop months' two dressings: the calendar's monthly N
// forms (every dressing; incorporated ones again in the second table) and, from months 13..24
// (all a fodder-crop block has), the annual fertiliser, lime and other-input terms.
void CalcCropBlockFertiliser(CropBlockState& s, TBlockV6& Block, int BlockNo);

// The crop copies of the shared input stages: rain nutrients at the site's annual rainfall (row 6),
// the nutrients of the irrigation water (row 8), the flood-irrigation outwash (row 46) and the
// effluent, of which a crop block stores no fodder-rotation totals.
void CalcCropBlockRainInputs(CropBlockState& s, const TBlockV6& Block);
void CalcCropBlockIrrigationNutrients(CropBlockState& s, const TBlockV6& Block, int BlockNo);
void CalcCropBlockFloodIrrigationInputs(CropBlockState& s);
void CalcCropBlockEffluent(CropBlockState& s, TBlockV6& Block, int BlockNo);

// Soil nutrient release (row 9) from the reporting-year average K test of the crops in force;
// the fertiliser stage has run (row 1 K).
void CalcCropBlockSoilProperties(CropBlockState& s, TBlockV6& Block);

// Crop N uptake demand of a month (kg N/ha), less a fifth of the fertiliser and irrigation N.
double CropNUptakeDemand(int Code, int MonthOfYear, double PastureGrowth, double StageIncrement,
                         double IrrigationN, double FertiliserN);

// Years of pasture before the calendar for the soil N pool model, 0..10.
int CropPastureYears(const TBlockV6& Block, bool FodderCrop);
double CropPreCropConstant(bool FodderCrop, int CropCodeBefore);

// Fertiliser N of calendar month m the plants take before it is lost (kg N/ha): the dressings
// left on the surface by the soluble-form rule, the incorporated ones by the fixed-share rule; 0
// in a month without fertiliser N.
double CropFertiliserNUptakeLimit(const CropBlockState& s, int m);

// The monthly soil pass of the final pass: the root zone, crop N uptake demand and fertiliser N
// uptake limit of every month, one run of the soil N pools, then the urine patches.
void CalcCropBlockSoilMonths(CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo);

// Male percentage of the animals grazing a crop month, carried from the month before: set by a
// grazed month (the farm's own stock, or bulls from elsewhere) and cleared by a sowing, harvest,
// cultivation or crop end without grazing.
double CropGrazingMalePercent(double Current, const TCropBlockMonthV6& Month, double FarmMalePercent);
// Male percentage before the calendar: 100 after a prior crop grazed by bulls from elsewhere.
double CropPriorMalePercent(const TBlockV6& Block);

// The patch N uptake, by month of year, of the 12 months from reporting month c (13..24): twice
// the soil pass's crop uptake in crop months of the calendar, 50 kg N/ha past its end, and the
// base uptake x the month's uptake term x its water ratio in pasture months (and past the end of
// a fodder crop or of a calendar that ends in pasture). UptakeTerm, PET and WaterInput are by
// month of year; PoolUptakeN by calendar month.
MonthValues CropPatchUptakeDemand(const CropBlockState& s, int c, double BaseUptake,
                                  const MonthValues& UptakeTerm, const MonthValues& PET,
                                  const MonthValues& WaterInput, const CropMonthValues& PoolUptakeN);

// The urine patches of the grazed crop months of the reporting year: N to air and water (rows 47,
// 48, 49 N, Ca as 0.786 of the N leached) and the K of the urine leached with the month's share of
// the drainage (row 49 K). PoolUptakeN is the soil pass's crop N uptake by calendar month.
void CalcCropBlockSoilN(CropBlockState& s, TBlockV6& Block, int BlockNo, const CropMonthValues& PoolUptakeN);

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
