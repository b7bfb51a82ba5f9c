#pragma once
// The few lookups of the lower layers that the catchment farm builder uses, behind one small face so
// that the builder reads as its steps.
#include <cstdint>

#include "farm/data/UdataSupplement.h"

namespace tarvo::farm {

// Rounds halves to the even neighbour.
int32_t CatchmentRoundToInt(double value);
// The soil group (1..7) that a soil order 1..14 belongs to.
double CatchmentSoilGroupOfOrder(int32_t soilOrder);
// Seasonal rainfall category of a farm region, for a farm that enters none.
int32_t CatchmentSeasonalRainfallCategory(int32_t farmRegion, int32_t topography, int32_t coastKm);
// Daily rainfall class of a rounded annual rainfall in a seasonal rainfall category.
int32_t CatchmentRainfallClass(int32_t roundedRainfall, int32_t seasonalCategory);
// Copies the name, dry matter, energy, digestibility, nutrients and emission factors of one record of
// the built-in supplement feed table into the item.
void CopyCatchmentSupplementFeed(TFarmSuppItemV6& item, int32_t category, int32_t type);

}  // namespace tarvo::farm
