#include "farm/run/catchment_lookups.h"

#include <cmath>

#include "farm/science/climate.h"
#include "farm/science/soil_parameters.h"
#include "farm/science/tolerance.h"

namespace tarvo::farm {
namespace {

// The soil-order table's key that holds the order's soil group.
constexpr int kSoilGroupKey = 45;
// Seasonal rainfall category by farm region 1..17.
constexpr int32_t kSeasonalRainfallCategory[18] = {0, 3, 3, 3, 2, 2, 3, 3, 2, 3, 3, 2, 2, 2, 2, 3, 2, 1};
constexpr int32_t kNearCoastKm = 30;

}  // namespace

int32_t CatchmentRoundToInt(double value) { return tolerance::RoundToInt(value); }

double CatchmentSoilGroupOfOrder(int32_t soilOrder) {
  return soilOrder >= 1 && soilOrder <= SoilOrderCount ? SoilOrderParameterTable[kSoilGroupKey][soilOrder]
                                                       : 0.0;
}

int32_t CatchmentSeasonalRainfallCategory(int32_t farmRegion, int32_t topography, int32_t coastKm) {
  if (farmRegion < 1 || farmRegion > 17) return 0;
  int32_t category = kSeasonalRainfallCategory[farmRegion];
  if (farmRegion == 10 && topography > 2) category = 2;
  if (coastKm < kNearCoastKm) {
    if (farmRegion == 7 || farmRegion == 12) category = 3;
    if (farmRegion == 15) category = 2;
  }
  return category;
}

int32_t CatchmentRainfallClass(int32_t roundedRainfall, int32_t seasonalCategory) {
  return GetRainfallClass(roundedRainfall, seasonalCategory, 0);
}

void CopyCatchmentSupplementFeed(TFarmSuppItemV6& item, int32_t category, int32_t type) {}

}  // namespace tarvo::farm
