#pragma once
// The lysimeter block model (BlockType 11): a measured soil column whose monthly plant N uptake,
// fertiliser N, effluent N, irrigation and drainage are entered instead of modelled. It runs the
// block's water balance down to the lysimeter depth, its pasture growth and soil N pools, the urine
// patch of a urine application, and writes the block's monthly soil tables, its nine-value monthly
// soil N rows and its climate and water rows. No nutrient budget, P loss texts or comments.
#include "farm/blocks/block_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/processes/urine_patch.h"

namespace tarvo::farm {

// The deepest lysimeter the 15-layer profile (0.1 m layers) holds, cm; a deeper one is modelled to
// this depth and reported at it.
inline constexpr int kLysimeterMaxDepthCm = SoilLayerCount * 10;

// The entered months of a lysimeter, in calendar months 1..12.
struct LysimeterMonthlyInputs {
  MonthValues UptakeN{}, FertN{}, OrganicEffluentN{}, InorganicEffluentN{}, IrrigationN{}, Irrigation{},
      Drainage{};
  bool DrainageEntered = false;  // any month above 0
  bool UptakeEntered = false;    // any month non-zero
};

// The unit's working state: the shared frame plus the lysimeter's own series.
struct LysimeterBlockState : BlockWorkState {
  LysimeterMonthlyInputs Inputs;
  int Layers = 6;    // layers of the profile down to the lysimeter depth
  int DepthCm = 60;  // the modelled lysimeter depth
  int PastureType = 1;
  double RainN = 0;                               // kg N/ha/yr
  double AnnualGrowth = 0;                        // kg DM/ha/yr
  MonthValues DrainageAt60{}, DrainageAtDepth{};  // mm a month
  MonthValues TotalUptake{};                      // kg N/ha a month taken by the pasture
  MonthValues PoolSeries{};                       // the pool model's twelve-month result series
  MonthValues ReferenceLeaching{};                // kg N/ha of a 100 kg N/ha patch started in month m
};

LysimeterBlockState& LysimeterState();

void CalcLysimeterBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown);

// Entered month k of the lysimeter belongs to calendar month MonthStart + k - 1, wrapping.
int LysimeterCalendarMonth(int MonthStart, int EnteredMonth);
LysimeterMonthlyInputs LoadLysimeterMonthlyInputs(const TLysimeterV6& Lysimeter, double IrrConcN);
// Share of effluent N that is inorganic.
double LysimeterInorganicShare(int EffluentInorg, int EffluentType);
// Layers of the profile down to LysimeterDepth (cm): 6 for no depth, never more than the profile's 15.
int LysimeterLayerCount(int LysimeterDepth);
// Immobilisation factor of the lysimeter's soil N pools for a pasture production (kg DM/ha/yr).
double LysimeterImmobilisationFactor(double Production, int NImmobPotential);
// The urine patch of the lysimeter as the soil N stage runs it (start month and N load left to the
// caller), from the unit's state after the soil pass; lowers the impeded-layer depth to the column.
UrinePatchNInputs LysimeterUrinePatchInputs(TBlockV6& Block, int BlockNo);

}  // namespace tarvo::farm
