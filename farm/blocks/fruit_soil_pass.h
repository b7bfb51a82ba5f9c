#pragma once
// The nitrogen side of the fruit-crop block: the two-year soil N pool runs for the canopy-covered
// area and, while the canopy is incomplete, for the inter-row area; the urine patches of animals
// grazing the understorey; and the understorey pasture concentrations of the pre-pass.
#include "farm/blocks/fruit_block.h"
#include "farm/processes/urine_patch.h"

namespace tarvo::farm {

// [system 1..5][month 1..12].
extern const double FruitNUptakeShareTable[kFruitSystems + 1][13];
extern const double PruningsNReleaseTable[kFruitSystems + 1][13];
extern const double FruitNPerDMTable[kFruitSystems + 1];  // kg N per kg fruit DM
extern const double UnderstoreyFixationMonthShare[13];

// Runs the pool model and the patch N of grazing animals; Cover returns the canopy cover.
void CalcFruitBlockSoilMonths(TBlockV6& Block, int RunIndex, int BlockNo, int ClimateRegion, int NearestTown,
                              int SoilOrder, int SoilGroup, double& Cover);
void CalcFruitGrazingSoilN(TBlockV6& Block, int RunIndex, int BlockNo, int SoilOrder, int SoilGroup,
                           const MonthValues& TemperatureResponse, double AnnualDrainage,
                           const MonthValues& EffectiveGrowth, const MonthFlags& GrazingMonths);
// The urine patch of animals grazing the understorey (start month and N load left to the caller),
// from the unit's state after the block's water balance.
UrinePatchNInputs FruitUrinePatchInputs(TBlockV6& Block, int BlockNo, const MonthValues& TemperatureResponse);
// The urine on the block: its N and K by animal type and month (kg/ha of block), and the farm's
// beef-class percentage that weighs the types.
struct FruitBlockUrine {
  TypeByMonth<double> N, K;
  double BeefClassPercent = 0;
};
FruitBlockUrine LoadFruitBlockUrine(int BlockNo);
// The urine patches of each type and month: their losses to air and to water by month and, summed
// over the year, as the N of rows 47, 48 and 49; their avoided leaching added to the block's
// BlockDCDLeachingReduction; each patch run's nine results as the block's row of its type and month
// in the urine-patch report table (the soil pass clears the block's rows).
void CalcFruitBlockSoilN(TBlockV6& Block, int BlockNo, const FruitBlockUrine& Urine,
                         const MonthValues& TemperatureResponse);
// K of the urine leached with each month's share of the annual drainage (kg K/ha/yr).
double CalcFruitUrineKLeaching(TBlockV6& Block, int SoilOrder, int SoilGroup, const FruitBlockUrine& Urine,
                               double AnnualDrainage);
// The understorey's annual N fixation (kg N/ha) from its clover share and effective growth, with the
// block's N inputs as the unit's state holds them.
double CalcUnderstoreyNFixation(int Understorey, double CloverShare, double EffectiveGrowth);
void CalcFruitUnderstoreyPastureConc(TBlockV6& Block, int BlockNo, int ClimateRegion, int SoilOrder,
                                     int SoilGroup, double AnnualDrainage);

}  // namespace tarvo::farm
