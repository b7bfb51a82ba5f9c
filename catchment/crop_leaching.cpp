/*
 * Turns rows of text fields into regression lines and sums the nitrogen a parcel's crops leach by
 * them. AddRow cuts, pads and converts the fields and keeps the row; CropLeaching later builds the
 * parcel's key, adds the lines of matching rows and, when no row has that key, falls back on the
 * region alone. Rows are searched in stored order, so load order decides which row the fallback
 * takes.
 */
#include "catchment/crop_leaching.h"

#include <cmath>

#include "platform/fortran_io.h"

namespace tarvo::catchment {
namespace {

constexpr int kRainfallItem = 38;
constexpr float kSquareMetresPerHa = 10000;
constexpr int kImpliedDecimals = 15;  // a real field read with 15 implied decimals

struct Crop {
  const char* name;
  int areaItem;
};
constexpr Crop kCrops[] = {{"Maize", 42},     {"Onion", 43}, {"Potato", 44},
                           {"Kiwifruit", 45}, {"Apple", 46}, {"Grape", 47}};

std::string_view TrimTrailingBlanks(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

std::string Padded(std::string_view text) {
  std::string s(text.substr(0, kCropFieldLength));
  s.resize(kCropTextLength, ' ');
  return s;
}

}  // namespace

std::optional<int32_t> TextToInteger(std::string_view text) {
  return platform::fortran::ParseIntegerField(text.substr(0, kConvertedCharacters));
}

std::optional<float> TextToReal(std::string_view text) {
  std::string_view field = text.substr(0, kConvertedCharacters);
  // A number with an exponent but no decimal point counts as written, not in implied decimals.
  bool exponentOnly =
      field.find('.') == std::string_view::npos && field.find_first_of("eEdD") != std::string_view::npos;
  // Without a point or exponent, "25" reads as 25e-15; "2E1" is passed with no implied decimals
  // and reads as 20.
  return platform::fortran::ParseRealField(field, exponentOnly ? 0 : kImpliedDecimals);
}

std::string UpperCase(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void CropLeachingTable::AddRow(const std::vector<std::string>& fields) {
  if (static_cast<int>(rows_.size()) >= kCropLeachingRows) {
    ++dropped_;
    return;
  }
  auto field = [&](size_t i) -> std::string_view {
    return i < fields.size() ? fields[i] : std::string_view();
  };
  // Starting from the previous row supplies the value a failed conversion keeps; before the first
  // row that is 0.
  CropLeachingRow row = previous_;
  const int unconvertedBefore = unconverted_;
  auto take = [&](auto converted, auto& into) {
    if (converted)
      into = *converted;
    else
      ++unconverted_;
  };
  take(TextToInteger(field(0)), row.Region);
  row.Crop = Padded(field(2));
  row.Key = Padded(field(3));
  take(TextToReal(field(4)), row.Slope);
  take(TextToReal(field(5)), row.Intercept);
  if (unconverted_ == unconvertedBefore) ++usable_;
  rows_.push_back(row);
  // Saved even when a field failed, so an older value carries on: after a slope of 0.02, two bad
  // slopes in a row both become 0.02.
  previous_ = row;
}

std::string SoilClimateKey(const std::string& word1, const std::string& word2) {
  // Built in a string of its own size: two full words and the blank do not fit 80 characters.
  std::string key(TrimTrailingBlanks(word1));
  key += ' ';
  key += TrimTrailingBlanks(word2);
  return key;
}

float CropLeaching(const CropLeachingTable& table, const CatchmentInputRecord& rec,
                   const ParcelValues& parcel) {
  bool anyCrop = false;
  for (const auto& crop : kCrops) anyCrop = anyCrop || rec.R(crop.areaItem) > 0;
  if (!anyCrop) return 0;

  const float x = rec.R(kRainfallItem);
  const std::string key = SoilClimateKey(parcel.KeyWord1, parcel.KeyWord2);
  const std::string_view keyText = TrimTrailingBlanks(key);
  // The line gives kg per ha, made positive: slope 0.01, rainfall 1000 and intercept 5 give 15,
  // and 20000 square metres turn that into 30.
  auto lineValue = [&](const CropLeachingRow& row, float area) {
    return std::fabs(row.Slope * x + row.Intercept) * area / kSquareMetresPerHa;
  };

  float leaching = 0;
  bool found = false;
  for (const auto& row : table.Rows()) {
    if (row.Region != parcel.Region || TrimTrailingBlanks(row.Key) != keyText) continue;
    // Set before the crops are compared: a key match rules out the fallback, even for a grown crop
    // that has no row under that key.
    found = true;
    for (const auto& crop : kCrops)
      if (TrimTrailingBlanks(row.Crop) == crop.name && rec.R(crop.areaItem) > 0)
        leaching += lineValue(row, rec.R(crop.areaItem));
  }
  if (found) return leaching;

  // No row under the record's key: each crop takes the first row of its name in the region.
  bool counted[std::size(kCrops)] = {};
  for (const auto& row : table.Rows()) {
    if (row.Region != parcel.Region) continue;
    for (size_t c = 0; c < std::size(kCrops); ++c) {
      if (counted[c] || TrimTrailingBlanks(row.Crop) != kCrops[c].name || rec.R(kCrops[c].areaItem) <= 0)
        continue;
      leaching += lineValue(row, rec.R(kCrops[c].areaItem));
      // Later rows of this crop in the region are then skipped, whereas the keyed search above
      // adds each matching row.
      counted[c] = true;
    }
  }
  return leaching;
}

}  // namespace tarvo::catchment
