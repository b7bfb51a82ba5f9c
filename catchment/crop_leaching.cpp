#include "catchment/crop_leaching.h"

#include <charconv>
#include <cmath>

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

// The numeric field as the formatted read sees it: its first characters, blanks ignored.
std::string FieldDigits(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, kConvertedCharacters))
    if (c != ' ') out += c;
  return out;
}

std::string Padded(std::string_view text) {
  std::string s(text.substr(0, kCropFieldLength));
  s.resize(kCropTextLength, ' ');
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int32_t> TextToInteger(std::string_view text) {
  std::string s = FieldDigits(text);
  if (s.empty()) return 0;  // an all-blank field reads as zero
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (*first == '+') ++first;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

std::optional<float> TextToReal(std::string_view text) {
  std::string s = FieldDigits(text);
  if (s.empty()) return 0.0f;
  size_t i = 0;
  std::string mantissa;
  if (s[i] == '+' || s[i] == '-') mantissa += s[i++];
  bool point = false;
  int digits = 0;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      mantissa += s[i];
      ++digits;
    } else if (s[i] == '.' && !point) {
      mantissa += '.';
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  std::string exponent;
  if (i < s.size()) {
    char c = s[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q')
      ++i;
    else if (c != '+' && c != '-')
      return std::nullopt;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent += s[i++];
    if (i == s.size()) return std::nullopt;
    for (; i < s.size(); ++i) {
      if (!IsDigit(s[i])) return std::nullopt;
      exponent += s[i];
    }
  }
  std::string number = mantissa;
  if (!exponent.empty())
    number += "e" + exponent;
  else if (!point)
    number += "e-" + std::to_string(kImpliedDecimals);
  if (number[0] == '+') number.erase(0, 1);
  float value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
  return value;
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
  CropLeachingRow row = previous_;
  if (auto v = TextToInteger(field(0))) row.Region = *v;
  row.Crop = Padded(field(2));
  row.Key = Padded(field(3));
  if (auto v = TextToReal(field(4))) row.Slope = *v;
  if (auto v = TextToReal(field(5))) row.Intercept = *v;
  rows_.push_back(row);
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
  auto lineValue = [&](const CropLeachingRow& row, float area) {
    return std::fabs(row.Slope * x + row.Intercept) * area / kSquareMetresPerHa;
  };

  float leaching = 0;
  bool found = false;
  for (const auto& row : table.Rows()) {
    if (row.Region != parcel.Region || TrimTrailingBlanks(row.Key) != keyText) continue;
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
      counted[c] = true;
    }
  }
  return leaching;
}

}  // namespace tarvo::catchment
