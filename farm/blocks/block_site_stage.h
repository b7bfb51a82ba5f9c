#pragma once
// The site and soil-water stages every block model with a soil runs at the start of a pass: the
// block's climate series, soil depths and chemistry constants, its 15-layer soil water profile,
// the month settings, and the daily water balance of the two-year run. The pastoral entry points
// work on the pastoral unit's state; the other block models call the shared forms with their own.
#include "farm/blocks/block_state.h"
#include "farm/data/UdataBlock.h"
#include "farm/processes/urine_patch.h"

namespace tarvo::farm {

// Shared forms.
void SetupBlockSite(BlockWorkState& s, TBlockV6& block, int blockNo, int region, int nearestTown);
// Steps of the soil water stage that every model takes as they stand.
MonthValues LiquidOtherInputWater(TBlockV6& block);  // mm a month
void LoadBlockSoilProfile(BlockWorkState& s, TBlockV6& block, int blockNo);
IrrigationMonthSettings BlockIrrigationMonth(const TIrrManagementMonV6& month, int system, double awc60);
double SnowWaterOf(int snow, int snowType);  // mm
// The block's climate classes, entered or by default.
void SetBlockClimateClasses(BlockWorkState& s, const TBlockV6& block, int blockNo, int region);
// Share of the block's drainage that its artificial drains take.
double BlockDrainageFraction(const TBlockV6& block, int blockNo);
// The daily water balance of a block as its state and profile describe it (a full crop cover every
// month); callers with a cover, drains or liquid inputs of their own change those fields.
DailyWaterBalanceInputs BlockWaterBalanceInputs(const BlockWorkState& s, const TBlockV6& block, int blockNo,
                                                int region);
// The water balance's annual results into the block's shared tables and the state's water totals.
void StoreBlockWaterBalance(BlockWorkState& s, int blockNo);

// The urine-patch inputs every block kind takes from its site: the block's urine parameters, the
// climate, the 60 cm water contents, the annual drainage, pugging and the soil class's
// denitrification; the caller adds its monthly series.
UrinePatchNInputs BlockUrinePatchSiteInputs(const BlockWorkState& s, TBlockV6& block, int blockNo);
// The block's urine-patch rows of the nine-value soil N table (BlockMonthlySoilTerms): one row of
// each animal type and month holds the nine results of that patch run, in the order of the result
// record; a soil N stage clears the block's rows before its patch runs.
void ClearBlockUrinePatchRows(int blockNo);
void StoreBlockUrinePatchRow(int blockNo, int animalType, int month, const UrinePatchNResults& r);
// The whole stage over the block's 12 TBlockMonthV6 months, running CalcDailyWaterBalance.
void LoadBlockSoilAndMonths(BlockWorkState& s, TBlockV6& block, int blockNo, int region);

// The pastoral unit's stages.
void SetupPastoralBlockSite(TBlockV6& Block, int BlockNo, int Region, int NearestTown);
void LoadPastoralBlockSoilAndMonths(TBlockV6& Block, int BlockNo, int Region);

}  // namespace tarvo::farm
