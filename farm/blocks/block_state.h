#pragma once
// The private working state of a block model, by role: the block's site, its soil water profile
// and the water balance it ran, its soil test levels, its 12-month series, the annual per-nutrient
// terms that become its budget line, the single terms, the riparian strip results and the values
// the maintenance evaluation varies. Every pass overwrites what it sets; nothing here is cleared
// between blocks unless a stage says so. All amounts are per ha of block and year unless a comment
// says otherwise.
#include <array>

#include "farm/data/model_state.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/processes/block_p_runoff.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/science/climate.h"
#include "farm/processes/dcd_model.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/processes/soil_water_balance.h"

namespace tarvo::farm {

// Nutrient indexes of the terms.
inline constexpr int kNutN = 1, kNutP = 2, kNutK = 3, kNutS = 4, kNutCa = 5, kNutMg = 6, kNutNa = 7,
                     kNutH = 8;

// One 8-nutrient vector per budget row: Terms(row 1..56, nutrient 1..8), kg/ha/yr. The row of a
// term is the budget row it feeds. Rows 37, 47 and 48 hold N only; row 49 holds the N, K, Ca and H
// extra leaching. Rows 51 and 53 hold the animal transfer terms as the animal model gives them: the
// budget line carries them negated.
using BlockTerms = Table<double, kBudgetRowDim, kNutrientDim>;

// Site: climate, depths and soil chemistry constants.
struct BlockSite {
  int SoilOrder = 0, SoilGroup = 0;
  int RainSeason = 0, AnnualPETClass = 0, PETSeason = 0;          // climate classes 1..
  MonthValues Rainfall{}, PET{}, Temperature{};                   // mm a month; deg C
  double AnnualRainfall = 0, AnnualPET = 0;                       // mm/yr
  double MeanTemperature = 0;                                     // day-weighted, deg C
  std::array<int, 13> GrowthRates{};                              // kg DM/ha/day of the town or region
  double SoilDepth = 0, ImpededLayerDepth = 0, MaxRootDepth = 0;  // m
  double SulphateTest = 0;
  double AnionStorage = 0;         // %, a whole number
  double OrganicMatterChange = 0;  // kg/ha/yr
};

// The 15-layer profile (0.1 m layers, volume % = mm a layer) and what the water balance gives.
struct BlockSoilWater {
  SoilLayerValues FC{}, WP{}, Sat{};           // layers 1..15
  int RootZoneLayers = 6;                      // 15 for lucerne
  double Sat60 = 0, FC60 = 0, WP60 = 0;        // mm over the top 6 layers
  double SatRoot = 0, FCRoot = 0, WPRoot = 0;  // mm over the root zone
  double RootDepth = 0;                        // m
  double RootLayers = 0;                       // layers, three decimals
  double RootZoneWater = 0;                    // plant-available water of the root zone, mm
  double TopsoilCarbon = 0, TopsoilClay = 0, Sand = 0, BulkDensity = 0;
  double DrainageFraction = 0;  // share of the drainage the artificial drains take
  bool FloodIrrigated = false;
  MonthValues SnowWater{};        // mm a month
  MonthValues OtherInputWater{};  // mm a month of liquid other inputs
  std::array<IrrigationMonthSettings, CropCalendarMonths + 1> Irrigation{};  // months 1..12
  // Water totals, mm/yr.
  double IrrigationSupplied = 0, FrostIrrigation = 0, IrrigationDrainage = 0, OutwashWater = 0,
         Evapotranspiration = 0, SnowAsRain = 0;
  DailyWaterBalanceMonthly Monthly;  // the two-year run's monthly series (reported year)
  DailyWaterBalanceAnnual Annual;
  MonthValues Store{}, StoreDrainage{};  // the monthly bucket
  double DrainedWater = 0;               // mm/yr to the artificial drains
};

// Soil test levels.
struct BlockSoilTests {
  double OlsenP = 0;  // converted by soil
  double K = 0;       // QtK x 27
  double Ca = 0, Mg = 0, Na = 0;
};

// The 12-month series of the input and growth stages.
struct BlockMonthSeries {
  MonthValues Growth{}, GrowthShare{};  // kg DM/ha a month; shares sum to 1 (or are all 0)
  MonthValues GrowthFactor{};
  MonthValues PlantNUptake{};
  MonthValues NInput{};                                       // kg N/ha a month reaching the pasture
  std::array<MonthValues, NFormCount + 1> FertNForms{};       // forms 1..5 (1 urea)
  std::array<MonthValues, PFormCount + 1> FertSecondForms{};  // forms 1..4
  MonthValues NUptakeLimit{};
  MonthValues OrganicNApplied{}, OrganicNHeld{}, OrganicNWeighted{};
  MonthFlags UreaMonths{}, OtherMonths{};
  MonthValues Irrigation{};  // mm a month applied
};

// Fertiliser stage totals of the block.
struct BlockFertiliserTotals {
  double UreaAmount = 0, ProductAmount = 0;  // kg/ha/yr of the month inputs and list items
  double LimeRate = 0;                       // kg/ha/yr
  double OtherInputRate = 0;                 // kg/ha/yr
  double HeldOrganicN = 0;
  int LimeApplications = 0, OtherInputApplications = 0;
  int UreaMonthCount = 0, OtherMonthCount = 0;
  std::array<double, SFormCount + 1> SForms{};
  std::array<double, MgFormCount + 1> MgForms{};
  double MgLeachingTerm = 0;  // rate-weighted applied-Mg term of the block's lime
  double MgLeachingRate = 0;
};

// Riparian strip results of the block.
struct BlockRiparian {
  double PRemoved = 0;                              // kg P for the block
  double Settled = 0, Infiltrated = 0, Sorbed = 0;  // kg P
  double PReachingStrip = 0;                        // kg P carried into the strip
};

struct BlockWorkState {
  BlockSite Site;
  BlockSoilWater Water;
  BlockSoilTests Tests;
  BlockMonthSeries Months;
  BlockFertiliserTotals Fert;

  BlockTerms Terms;
  // Single terms.
  double OtherInputNToAir = 0;  // N added to budget row 36 from other inputs
  double Immobilisation = 0;    // kg N/ha/yr of the soil pass
  NutrientValues IrrigationDrainageNutrients{};
  NutrientValues MaintenanceExcess{};  // 0 outside the maintenance evaluation

  // Effluent the block receives: vectors, monthly series and water depths.
  BlockEffluentInputs Effluent;
  std::array<double, 4> EffluentWaterVolumes{};  // m3/ha/yr

  // Runoff.
  BlockPRunoffLoss PRunoff;
  BlockRiparian Riparian;

  AnimalShares ClassShares{};  // percent of the block's stock units by animal type
  int DCDApplications = 0;
  DCDEffectTables DCD;  // the nitrification inhibitor's reductions of the block pass
};

// The pastoral unit's one working state: the shared frame plus what only the pastoral stages keep.
struct PastoralBlockState : BlockWorkState {
  // ---- Pastoral stages (soil pass, growth, pools, budget, maintenance) ----
  double PastureFeedShare = 0;
  NutrientValues ExcretaTransfer{};
  double CloverTerm = 0;  // clover-and-grazing term of the class shares, 0..1
  // Standing pasture N after each step of the soil pass (0 before step 1), kg N/ha.
  std::array<double, 25> StandingPastureN{};
  // Leaching of the urine patches by class and month, and of the reference runs by month (kg N/ha).
  Table<double, kAnimalDim, kMonthDim> UrinePatchLeaching;
  MonthValues ReferenceUrineLeaching{};
  double SoilPassNLeaching = 0;  // kg N/ha/yr: the N leaching the fertiliser-nutrient stage takes
  double NInDrainage = 0;        // mg N/L of the block's drainage, for the advisory comments
};

PastoralBlockState& PastoralState();

// Start of the final pass: every per-nutrient term to 0 except the four effluent terms (rows 13,
// 14, 19, 20), which the effluent stage sets, the patch N losses and extra leaching (rows 47..49)
// and the maintenance excess.
void ClearPastoralBlockState(PastoralBlockState& state = PastoralState());

}  // namespace tarvo::farm
