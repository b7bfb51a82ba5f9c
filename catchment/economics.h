#pragma once
// Economic figures of a parcel from the regional economics tables.
#include <array>
#include <optional>
#include <vector>

#include "catchment/catchment_record.h"

namespace tarvo::catchment {

inline constexpr int kEconomicsRows = 16;  // keys 1..16

// One regional table: 16 rows keyed 1..16, columns 2..ColumnsRead() as single-precision reals.
// Column 1 holds the key in the file and is not stored.
class EconomicsTable {
 public:
  EconomicsTable(int columnsRead, int columnStorage)
      : columnsRead_(columnsRead),
        columnStorage_(columnStorage),
        cells_(static_cast<size_t>(kEconomicsRows + 1) * (columnStorage + 1), 0.0f) {}

  int ColumnsRead() const { return columnsRead_; }
  // Values a row of the file holds after its key.
  int ValuesPerRow() const { return columnsRead_ - 1; }
  // Stores the values of columns 2.. of the row of that key (an empty value leaves its cell as it
  // was); false for a key outside 1..16, which stores nothing.
  bool StoreRow(int key, const std::vector<std::optional<float>>& values);
  // Column c of row r; 0 outside the table.
  float At(int row, int column) const;

 private:
  int columnsRead_;
  int columnStorage_;
  std::vector<float> cells_;
};

struct EconomicsTables {
  EconomicsTable Main1{131, 136}, Second1{131, 136};  // "tarvo_tbl1.csv", "tarvo_tbl1b.csv"
  EconomicsTable Main2{365, 365}, Second2{365, 365};  // "tarvo_tbl2.csv", "tarvo_tbl2b.csv"
  EconomicsTable Forestry{53, 53};                    // "tarvo_forestry.csv"
};

inline constexpr const char* kEconomicsMain1File = "tarvo_tbl1.csv";
inline constexpr const char* kEconomicsSecond1File = "tarvo_tbl1b.csv";
inline constexpr const char* kEconomicsMain2File = "tarvo_tbl2.csv";
inline constexpr const char* kEconomicsSecond2File = "tarvo_tbl2b.csv";
inline constexpr const char* kForestryFile = "tarvo_forestry.csv";

struct EconomicResults {
  float Revenue = 0, Cost = 0, Margin = 0;
  std::array<float, 12> Indicator{};  // 1..11
};

EconomicResults ComputeEconomics(const EconomicsTables& tables, const CatchmentInputRecord& record,
                                 const ParcelValues& parcel);

// Fixed cost per ha of the drystock land uses from their yield.
float DrystockFixedCost(float yield);

}  // namespace tarvo::catchment
