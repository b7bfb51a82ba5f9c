#pragma once
// One land parcel of the catchment input table and the farm-model parameters derived from it.
#include <array>
#include <cstdint>
#include <string>

namespace tarvo::catchment {

inline constexpr int kRecordItems = 92;
inline constexpr int kKeyWordLength = 40;  // characters of each soil-climate key word

enum class ItemKind : uint8_t { Int32, Int16, Real, Text };

// Kind of item n (1-based) of a record.
ItemKind CatchmentItemKind(int item);

// The 92 items as read, indexed by item number (1..92). Numbers are kept as doubles holding the
// exact value of their item's type (single-precision reals are stored already rounded to float).
struct CatchmentInputRecord {
  std::array<double, kRecordItems + 1> value{};
  std::string soilWord1;  // item 40
  std::string soilWord2;  // item 41

  // Single-precision real item.
  float R(int item) const { return static_cast<float>(value.at(item)); }
  // Integer item (32- or 16-bit).
  int32_t I(int item) const { return static_cast<int32_t>(value.at(item)); }
  void Set(int item, double v) { value.at(item) = v; }
};

// Values of the record before the first record has been read (item 91 starts at 1).
CatchmentInputRecord FirstRecordDefaults();

// The first item that makes a record unusable: a real that is not finite, or a negative area.
// 0 when the record can be run.
int UnusableItem(const CatchmentInputRecord& record);

// Stocking rates per ha by region group (1, 2), stock kind and slope class (0..7).
enum class StockKind : int { Dairy = 0, Sheep = 1, Beef = 2, Deer = 3 };
float SlopeStockingRate(int regionGroup, StockKind kind, int slopeClass);

// Slope class and topography; a slope that fits no class keeps the previous record's values.
struct SlopeClassification {
  int32_t SlopeClass = 0;
  int32_t Topography = 0;
};
SlopeClassification ClassifySlope(float slopeDegrees, SlopeClassification previous);

int32_t MapSoilDepthClass(int32_t depthCode);
int32_t MapParcelRegion(float regionItem);
int32_t RegionGroupOf(int32_t region);
int32_t MapSoilOrder(int32_t soilOrderItem);
double LimitRainfall(float rainfallItem);
// Upper-cases a..z only and cuts or pads to the 40 characters of a key word.
std::string KeyWordOf(const std::string& item);

// Farm-model parameters of one record.
struct ParcelValues {
  int32_t SoilDepthClass = 0;
  int32_t Region = 0;
  int32_t RegionGroup = 0;
  int32_t SoilOrder = 0;
  int32_t SlopeClass = 0;
  int32_t Topography = 0;
  double Rainfall = 0;
  std::string KeyWord1;
  std::string KeyWord2;
};

// Derives the parcel values from a working copy of the record and applies what the run writes
// back into it (item 91 the depth class, item 86 the load factor 1.0, item 90 zero). The caller
// keeps the record as read, so an empty item of the next record carries the raw value.
ParcelValues DeriveParcelValues(CatchmentInputRecord& work, SlopeClassification& slopeCarry);

}  // namespace tarvo::catchment
