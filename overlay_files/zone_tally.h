#pragma once
// Zone tally: the land-use composition of every zone of a zone list, from the zone's cells in the
// scratch raster and the class attributes of the two layers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "overlay_files/class_attributes.h"

namespace tarvo::overlay {

// Cells replaced by the overlay carry their overlay class plus this marker.
inline constexpr int32_t kOverlayMarker = 10000000;
inline constexpr int32_t kNotAClass = -9999;

struct ZoneCell {
  int32_t zone = 0;
  int32_t row = 0;     // base grid row, from 1
  int32_t column = 0;  // base grid column, from 1
};

// One record of the zone table: the zone and 28 values, value n belonging to attribute column n.
struct ZoneLandUseRecord {
  int32_t zone = 0;
  std::array<float, kAttributeColumns> values{};
};

// Zone-cell records in file order.
class ZoneCellSource {
 public:
  virtual ~ZoneCellSource() = default;
  // 1: a record; 0: end of the list; -1: the list cannot be read (error set).
  virtual int Next(ZoneCell& cell, std::string& error) = 0;
  // The next records, up to `capacity` of them, into `cells`; returns how many. `status` is what
  // Next would return after the last of them: 1 while more may follow, else 0 or -1 (error set).
  virtual size_t NextBlock(ZoneCell* cells, size_t capacity, int& status, std::string& error);
};

// The scratch raster as the tally sees it: the rows copied from the base raster, row by row.
struct RasterView {
  const int32_t* cells = nullptr;
  int64_t columns = 0;
  int64_t gridRows = 0;    // rows of the grid
  int64_t rowsCopied = 0;  // rows that exist in the scratch raster (at most gridRows)
};

struct TallySettings {
  float cellArea = 0.0f;  // m2
  int32_t noData = 0;
};

// Fills `records` in zone-table order. Returns false with `error` set when the call must end
// without output; `note` tells of zone-cell records that the zone list leaves out.
bool TallyZones(const std::vector<int32_t>& zoneList, ZoneCellSource& cells, const RasterView& raster,
                const ClassAttributeTable& attributes, const TallySettings& settings,
                std::vector<ZoneLandUseRecord>& records, std::string& error, std::string& note);

}  // namespace tarvo::overlay
