#pragma once
// The representative 100 ha farm built from the catchment parameters: one or two pastoral blocks,
// their stocking, an imported supplement, soil description, soil tests and a fertiliser programme.
#include <cstdint>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Fills Farm (new, with its defaults and one pastoral block) from the validated catchment
// arguments. The regional tables come from "FrvTarvo.dat" when TableSource is 1 or more, else from
// the built-in values; a table file that cannot be read raises CatchmentTableError.
void BuildCatchmentFarm(TFarmDataV6& Farm, int32_t Scenario, int32_t Region, int32_t SoilOrder,
                        int32_t Topography, double Rainfall, int32_t SoilDepth, double DairyCows,
                        double Sheep, double Beef, double Deer, double ExtraN, double Supplement,
                        int32_t SupplementType, int32_t TableSource);

void BuildCatchmentDairyFarm(TFarmDataV6& Farm, int32_t Region, int32_t SoilOrder, int32_t Topography,
                             int32_t RainfallClass, double Rainfall, int32_t SoilDepth, double DairyCows,
                             double ExtraN, double Supplement, int32_t SupplementType);
void BuildCatchmentDrystockFarm(TFarmDataV6& Farm, int32_t Scenario, int32_t Region, int32_t SoilOrder,
                                int32_t Topography, int32_t RainfallClass, double Rainfall, int32_t SoilDepth,
                                double Sheep, double Beef, double Deer, double ExtraN, double Supplement,
                                int32_t SupplementType);

// One imported supplement of Amount t DM/ha for the whole farm; nothing when Amount is not above 0.
void AddCatchmentSupplement(TFarmDataV6& Farm, int32_t SupplementType, double Amount);
// The block's N dressings (spread over up to six months plus a winter dressing) and one dressing of
// the other elements in November; amounts in kg/ha/yr.
void AddCatchmentFertiliser(TBlockV6& Block, double N, double P, double K, double S, double Ca, double Mg,
                            double Na, double WinterN);
// Soil tests of the block's soil group; Kind 1 drystock, 2 dairy.
void SetCatchmentSoilTests(TBlockV6& Block, int32_t Kind);

// Farm kinds of the soil-test table.
inline constexpr int32_t kDrystockSoilTests = 1;
inline constexpr int32_t kDairySoilTests = 2;

}  // namespace tarvo::farm
