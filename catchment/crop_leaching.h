#pragma once
// Nitrogen leached under horticultural and arable crops, from the regression table "pelmor5.csv".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catchment/catchment_record.h"

namespace tarvo::catchment {

inline constexpr const char* kCropLeachingFile = "pelmor5.csv";
inline constexpr int kCropLeachingRows = 600;
inline constexpr int kCropTextLength = 50;       // stored crop names and keys, blank-padded
inline constexpr int kCropFieldLength = 40;      // characters of a field as read
inline constexpr int kConvertedCharacters = 10;  // leading characters of a numeric field that count

// Integer of a text read as a 36-character right-adjusted field, blanks ignored; nullopt when
// it does not convert (the caller then keeps its previous value).
std::optional<int32_t> TextToInteger(std::string_view text);
// Single-precision real of a 36-character field with 15 implied decimals: a number without a
// decimal point or exponent counts units of 1e-15.
std::optional<float> TextToReal(std::string_view text);
// a..z to A..Z, every other byte unchanged.
std::string UpperCase(std::string_view text);

struct CropLeachingRow {
  int32_t Region = 0;
  std::string Crop;  // 50 characters, blank-padded
  std::string Key;   // 50 characters, blank-padded
  float Slope = 0;
  float Intercept = 0;
};

class CropLeachingTable {
 public:
  void Clear() {
    rows_.clear();
    previous_ = {};
    dropped_ = 0;
    unconverted_ = 0;
    usable_ = 0;
  }
  // Adds a row of six fields as read; a numeric field that does not convert keeps the previous
  // row's value. Rows beyond the table's 600 are counted and dropped.
  void AddRow(const std::vector<std::string>& fields);
  const std::vector<CropLeachingRow>& Rows() const { return rows_; }
  int Dropped() const { return dropped_; }
  // Region, slope and intercept fields that did not convert.
  int Unconverted() const { return unconverted_; }
  // Rows whose region, slope and intercept all converted: rows that hold a line of their own.
  int Usable() const { return usable_; }

 private:
  std::vector<CropLeachingRow> rows_;
  CropLeachingRow previous_;
  int dropped_ = 0;
  int unconverted_ = 0;
  int usable_ = 0;
};

// The key text: first word and second word without their trailing blanks, one blank between.
std::string SoilClimateKey(const std::string& word1, const std::string& word2);

// Crop leaching of a record, kg N per year (rainfall is item 38 as read).
float CropLeaching(const CropLeachingTable& table, const CatchmentInputRecord& record,
                   const ParcelValues& parcel);

}  // namespace tarvo::catchment
