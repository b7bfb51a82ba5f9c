/*
 * Thin adapters over the rounding, soil, climate, rainfall and feed-table lookups of the lower
 * layers. They keep no state, so they can be called in any order.
 */
#include "farm/run/catchment_lookups.h"

#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/product_tables.h"
#include "farm/science/climate.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {
namespace {

// The soil-order table's key that holds the order's soil group.
constexpr int kSoilGroupKey = 45;

}  // namespace

int32_t CatchmentRoundToInt(double value) { return RoundToInt(value); }

// The range test comes before the table access; an order such as 0 or 15 gives 0.0, a group that
// CatchmentSoilTest rejects.
double CatchmentSoilGroupOfOrder(int32_t soilOrder) {
  return soilOrder >= 1 && soilOrder <= SoilOrderCount ? SoilOrderParameterTable[kSoilGroupKey][soilOrder]
                                                       : 0.0;
}

int32_t CatchmentSeasonalRainfallCategory(int32_t farmRegion, int32_t topography, int32_t coastKm) {
  // The three categories start at "not entered"; no annual PET is known.
  int32_t petSeason = 0, annualPETCategory = 0, rainSeason = 0;
  // The call fills three categories by reference; only the rainfall one is returned and the other
  // two are dropped.
  ClimateClassDefaults(farmRegion, topography, 0.0, petSeason, annualPETCategory, rainSeason, coastKm);
  return rainSeason;
}

int32_t CatchmentRainfallClass(int32_t roundedRainfall, int32_t seasonalCategory) {
  return GetRainfallClass(roundedRainfall, seasonalCategory, 0);
}

void CopyCatchmentSupplementFeed(TFarmSuppItemV6& item, int32_t category, int32_t type) {
  // A negative category or type turns into a huge size_t, so at() throws before the item is
  // touched.
  const TSupplement_rec& feed =
      SupplementFeedTable.at(static_cast<size_t>(category)).at(static_cast<size_t>(type));
  item.SuppTypeName = feed.Name;
  item.SupDM = feed.DryMatter;
  item.SupME = feed.Energy;
  item.SupDigest = feed.Digestibility;
  item.SupN = feed.N;
  item.SupP = feed.P;
  item.SupK = feed.K;
  item.SupS = feed.S;
  item.SupCa = feed.Ca;
  item.SupMg = feed.Mg;
  item.SupNa = feed.Na;
  item.SupCl = feed.Cl;
  item.EFCO2 = feed.CO2Factor;
  item.EFEnergy = feed.EnergyFactor;
  item.GeneralType = feed.GeneralType;
}

}  // namespace tarvo::farm
