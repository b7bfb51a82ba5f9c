#pragma once
// The four result tables of a parcel: their values, the area fractions and the line layout.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catchment/catchment_record.h"
#include "catchment/economics.h"
#include "catchment/farm_scenarios.h"

namespace tarvo::catchment {

inline constexpr const char* kResultHeader = " Header..";
inline constexpr int kResultTables = 4;
// General-form values per line of tables 1..4 after the integers and the fixed-form value.
inline constexpr int kGeneralPerLine[kResultTables + 1] = {0, 29, 39, 9, 11};

struct AreaFractions {
  float F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0;
};
AreaFractions ComputeAreaFractions(const CatchmentInputRecord& record);

// What the tables of one parcel are made of.
struct ParcelResults {
  FarmLoads Loads;
  float CropLeaching = 0;
  float TotalLoadN = 0;
  EconomicResults Economics;
  AreaFractions Fractions;
};

// One record of a result table: four integers, one fixed-form value, then general-form values.
struct ResultRecord {
  std::array<int32_t, 4> Ids{};
  float Fixed = 0;
  std::vector<float> General;
};

// Record of result table 1..4. Table 3 also replaces item 33 of the working record by its
// adjusted value, as the run does before writing it.
ResultRecord ResultTableRecord(int table, CatchmentInputRecord& work, const ParcelResults& results);

// The lines of a record, each ending in a comma and a newline, n general values to a line.
std::string FormatResultRecord(const ResultRecord& record, int generalPerLine);

}  // namespace tarvo::catchment
