#pragma once
// Regional parameters of the representative catchment farms: thirty lines of single-precision values,
// filled on every call from the table file or from the built-in values, plus the small fixed tables
// of soil tests and pugging by soil order.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvo::farm {

inline constexpr int kCatchmentTableLines = 30;
inline constexpr int kCatchmentRegions = 15;

// Raised when the table file cannot be read; the message names the file and the line.
class CatchmentTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CatchmentRegionTableSet {
  // [line 1..30][value 1..15]; lines 26..30 use values 1..4 only.
  std::array<std::array<float, kCatchmentRegions + 1>, kCatchmentTableLines + 1> values{};
  // Value `index` (from 1) of table line `line` (from 1); throws std::out_of_range outside the line.
  float At(int line, int index) const;
};

// Number of values on each table line (index 1..30).
int CatchmentTableLineLength(int line);

// Library-level copy that every build overwrites.
extern CatchmentRegionTableSet CatchmentRegionTables;

void LoadBuiltInCatchmentTables();
// Reads the thirty lines from the named file (the table file in the current directory by default).
// Throws CatchmentTableError on a missing, short or malformed file; the tables are only replaced
// when the whole file has been read.
void ReadCatchmentTables(const std::string& fileName = "FrvTarvo.dat");

// Catchment region 1..15 to the farm's region code; 0 for any other value.
int32_t MapCatchmentRegion(int32_t Region);

// Soil-test targets [row 1..6][kind 1 drystock, 2 dairy][soil group 1..7].
int32_t CatchmentSoilTest(int row, int kind, int soilGroup);
// Pugging occurrence of a block by soil order 1..14.
int32_t CatchmentPugOccurrence(int soilOrder);

}  // namespace tarvo::farm
