#include "overlay_files/land_use_overlay.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "overlay_files/zone_tally.h"

namespace tarvo::overlay {
namespace {

// Beyond this many cells an offset cannot address any raster.
constexpr float kLargestOffset = 1.0e15f;

}  // namespace

bool CellOffset(float from, float to, float cellSize, int64_t& offset) {
  const float cells = (to - from) / cellSize;
  if (!std::isfinite(cells) || std::fabs(cells) > kLargestOffset) return false;
  offset = static_cast<int64_t>(cells);
  return true;
}

int64_t RegularFileBytes(std::FILE* file) {
  struct stat info {};
  if (file == nullptr || ::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<int64_t>(info.st_size);
}

bool OverlayLandUse(std::FILE* overlay, const OverlayPlacement& placement, ScratchRaster& scratch,
                    std::string& error, std::string& note) {
  note.clear();
  if (placement.columns <= 0 || placement.rows <= 0) return true;
  // The row buffer is sized from the control file's column count: a count the raster cannot hold
  // (a typing slip of a few digits) is refused before anything is allocated.
  const int64_t bytes = RegularFileBytes(overlay);
  if (bytes >= 0 && placement.columns > bytes / static_cast<int64_t>(sizeof(int32_t))) {
    error = "the overlay raster holds less than one row of " + std::to_string(placement.columns) + " columns";
    return false;
  }
  std::vector<int32_t> row(static_cast<size_t>(placement.columns));
  // The overlay columns that lie within the grid: the scratch cells under them are taken out of a
  // row, changed and put back in one write.
  const int64_t firstColumn = std::max<int64_t>(1, 1 - placement.columnOffset);
  const int64_t lastColumn = std::min<int64_t>(placement.columns, scratch.Columns() - placement.columnOffset);
  const int64_t spanColumn = placement.columnOffset + firstColumn;  // scratch column of the first
  std::vector<int32_t> span(static_cast<size_t>(std::max<int64_t>(lastColumn - firstColumn + 1, 0)));
  int64_t outside = 0;
  for (int64_t r = 1; r <= placement.rows; ++r) {
    if (std::fread(row.data(), sizeof(int32_t), row.size(), overlay) != row.size()) {
      note =
          "the overlay raster ends in its row " + std::to_string(r) + "; the overlay stops before that row";
      break;
    }
    const int64_t target = placement.rowOffset + r;
    if (target < 1 || target > scratch.Rows()) {
      outside += placement.columns;
      continue;
    }
    if (target > scratch.RowsCopied()) {
      error = "scratch raster row " + std::to_string(target) +
              " cannot be read: the base raster holds only " + std::to_string(scratch.RowsCopied()) + " rows";
      return false;
    }
    if (!span.empty()) {
      const int32_t* cells = scratch.Row(target) + (spanColumn - 1);
      std::copy(cells, cells + span.size(), span.begin());
    }
    for (int64_t c = 1; c <= placement.columns; ++c) {
      const int32_t value = row[static_cast<size_t>(c - 1)];
      if (value == kNotAClass || value == placement.noData) continue;
      if (value < 0 || value > std::numeric_limits<int32_t>::max() - kOverlayMarker) {
        error = "overlay raster row " + std::to_string(r) + ", column " + std::to_string(c) +
                " holds class " + std::to_string(value) + ", which cannot be told from a base class";
        // The cells before it are changed, as they would be one by one.
        if (!span.empty()) scratch.PutCells(target, spanColumn, span.data(), span.size());
        return false;
      }
      if (c < firstColumn || c > lastColumn) {
        ++outside;
        continue;
      }
      span[static_cast<size_t>(c - firstColumn)] = value + kOverlayMarker;
    }
    if (!span.empty()) scratch.PutCells(target, spanColumn, span.data(), span.size());
  }
  if (outside > 0) {
    if (!note.empty()) note += "; ";
    note += std::to_string(outside) + " overlay cells lie outside the base grid and are skipped";
  }
  return true;
}

}  // namespace tarvo::overlay
