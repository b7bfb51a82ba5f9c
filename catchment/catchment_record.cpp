/*
 * Checks a raw parcel record and turns its coded items into the bounded classes, region, rainfall
 * and key words that the farm model is run with. The caller first asks UnusableItem about the raw
 * record, then hands a copy to DeriveParcelValues, which calls the small mapping functions and
 * writes a few results back into that copy. The one value that passes from record to record is the
 * slope classification, held by the caller, so records have to be derived in input order.
 */
#include "catchment/catchment_record.h"

#include <cmath>

#include <algorithm>

namespace tarvo::catchment {
namespace {

constexpr int kDepthItem = 91;
constexpr int kLoadFactorItem = 86;
constexpr int kUnusedFlagItem = 90;
constexpr int kSlopeItem = 35;
constexpr int kRegionItem = 36;
constexpr int kRainfallItem = 38;
constexpr int kSoilOrderItem = 39;

constexpr int32_t kFallbackRegion = 11;
constexpr int32_t kRegionCount = 15;
constexpr int32_t kSoilOrderCount = 13;  // soil orders the driver passes on as they are
constexpr double kRainfallMin = 400;     // mm/yr
constexpr double kRainfallMax = 4000;    // mm/yr

// Stock per ha by region group, stock kind (dairy, sheep, beef, deer) and slope class 0..7.
constexpr float kSlopeStocking[2][4][8] = {
    {{0, 2.84f, 2.06f, 1.6f, 0.56f, 0.15f, 0, 0},
     {0, 10.98f, 8.82f, 7.42f, 4.74f, 2.14f, 0.44f, 0},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {0, 4.56f, 4.61f, 2.49f, 1.3f, 0.53f, 0.14f, 0}},
    {{0, 2.52f, 1.51f, 0.74f, 0.08f, 0, 0, 0},
     {0, 10.17f, 8.12f, 4.38f, 2.16f, 0.67f, 0.25f, 0},
     {0, 0, 0, 0, 0, 0, 0, 0},
     {0, 4.66f, 3.27f, 2.58f, 1.3f, 0.56f, 0.16f, 0}},
};

// Upper bounds of the slope classes, steepest first: s > bound gives the class and topography.
struct SlopeBand {
  float above;
  int32_t slopeClass;
  int32_t topography;
};
// The first match wins, so the bounds must stay in descending order: 22 fails 35 and 25, passes 20
// and gets class 5, topography 3. A slope equal to a bound falls to the next band, so 35 is class
// 6.
constexpr SlopeBand kSlopeBands[] = {{35, 7, 4}, {25, 6, 4}, {20, 5, 3}, {15, 4, 3}, {7, 3, 2}, {3, 2, 1}};

// Any other region, the fallback 11 included, is in group 2.
constexpr int32_t kGroupOneRegions[] = {1, 3, 4, 5, 6, 7, 9, 12, 14};

}  // namespace

// Items not named here count as Real, and UnusableItem tests exactly those for being finite.
ItemKind CatchmentItemKind(int item) {
  if ((item >= 1 && item <= 4) || item == kSoilOrderItem || item == kDepthItem) return ItemKind::Int32;
  if ((item >= 56 && item <= 75) || item == kUnusedFlagItem) return ItemKind::Int16;
  if (item == 40 || item == 41) return ItemKind::Text;
  return ItemKind::Real;
}

CatchmentInputRecord FirstRecordDefaults() {
  CatchmentInputRecord r;
  r.Set(kDepthItem, 1);
  return r;
}

// A group or class out of range gives 0 instead of reading outside the table; `kind` is not
// checked. Group 1, Sheep, class 2 gives 8.82.
float SlopeStockingRate(int regionGroup, StockKind kind, int slopeClass) {
  if (regionGroup < 1 || regionGroup > 2 || slopeClass < 0 || slopeClass > 7) return 0;
  return kSlopeStocking[regionGroup - 1][static_cast<int>(kind)][slopeClass];
}

SlopeClassification ClassifySlope(float s, SlopeClassification previous) {
  for (const auto& band : kSlopeBands)
    if (s > band.above) return {band.slopeClass, band.topography};
  if (s >= 0 && s <= 3) return {1, 1};
  return previous;  // negative or not a number
}

// Apply this once to a raw code: 4 becomes 3, but a second pass would make that 1. Codes of 1 and
// below come back unchanged.
int32_t MapSoilDepthClass(int32_t code) {
  if (code == 2 || code == 3) return 1;
  if (code == 4) return 3;
  if (code > 4) return 4;
  return code;
}

// 15.9 gives region 15, while 0.9 and 16 give 11. The negated test also sends a NaN to the
// fallback.
int32_t MapParcelRegion(float item) {
  // Compare before truncating: a huge or non-numeric value must not reach the integer conversion.
  if (!(item >= 1.0f && item < static_cast<float>(kRegionCount + 1))) return kFallbackRegion;
  return static_cast<int32_t>(item);
}

int32_t RegionGroupOf(int32_t region) {
  return std::find(std::begin(kGroupOneRegions), std::end(kGroupOneRegions), region) !=
                 std::end(kGroupOneRegions)
             ? 1
             : 2;
}

int32_t MapSoilOrder(int32_t item) { return item >= 1 && item <= kSoilOrderCount ? item : 1; }

// A NaN would pass through the clamp, so UnusableItem has to come first.
double LimitRainfall(float item) { return std::clamp(static_cast<double>(item), kRainfallMin, kRainfallMax); }

std::string KeyWordOf(const std::string& item) {
  std::string word = item.substr(0, kKeyWordLength);
  for (char& c : word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  word.resize(kKeyWordLength, ' ');
  return word;
}

ParcelValues DeriveParcelValues(CatchmentInputRecord& work, SlopeClassification& slopeCarry) {
  ParcelValues p;
  p.SoilDepthClass = MapSoilDepthClass(work.I(kDepthItem));
  work.Set(kDepthItem, p.SoilDepthClass);
  p.Region = MapParcelRegion(work.R(kRegionItem));
  p.SoilOrder = MapSoilOrder(work.I(kSoilOrderItem));
  // The carry is both input and output: a negative slope takes the last class found, or 0 and 0 if
  // there was none yet.
  slopeCarry = ClassifySlope(work.R(kSlopeItem), slopeCarry);
  p.SlopeClass = slopeCarry.SlopeClass;
  p.Topography = slopeCarry.Topography;
  p.RegionGroup = RegionGroupOf(p.Region);
  p.Rainfall = LimitRainfall(work.R(kRainfallItem));
  p.KeyWord1 = KeyWordOf(work.soilWord1);
  p.KeyWord2 = KeyWordOf(work.soilWord2);
  work.Set(kLoadFactorItem, 1.0);
  work.Set(kUnusedFlagItem, 0);
  return p;
}

// Items that hold areas in square metres.
constexpr int kAreaItems[] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 29, 31, 32, 33,
                              42, 43, 44, 45, 46, 47, 49};

// Non-finite reals are looked for first, so a NaN in item 50 is reported ahead of a negative item
// 9. Items count from 1, which leaves 0 free to mean usable.
int UnusableItem(const CatchmentInputRecord& record) {
  for (int item = 1; item <= kRecordItems; ++item)
    if (CatchmentItemKind(item) == ItemKind::Real && !std::isfinite(record.value[item])) return item;
  for (int item : kAreaItems)
    if (record.value[item] < 0) return item;
  return 0;
}

}  // namespace tarvo::catchment
