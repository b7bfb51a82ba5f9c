#pragma once
// The overlay step: a second land-use raster merged into the scratch copy of the base raster. A cell
// the overlay replaces carries its overlay class plus the overlay marker, so that the tally knows
// which layer's attributes describe it.
#include <cstdint>
#include <cstdio>
#include <string>

#include "overlay_files/scratch_raster.h"

namespace tarvo::overlay {

struct OverlayPlacement {
  int64_t columns = 0;  // of the overlay raster
  int64_t rows = 0;
  int64_t columnOffset = 0;  // base column = offset + overlay column
  int64_t rowOffset = 0;     // base row = offset + overlay row
  int32_t noData = 0;
};

// Whole cells from one edge to the other, cut toward zero. False when the quotient is not a
// usable number.
bool CellOffset(float from, float to, float cellSize, int64_t& offset);

// Merges the overlay raster (a plain stream of 4-byte codes, row after row) into the scratch raster.
// An overlay that ends early stops before its incomplete row. Overlay cells outside the base grid
// are skipped and counted in `note`. A row inside the grid that the base raster did not fill ends
// the call (false, error set); so does an overlay code that cannot carry the marker.
bool OverlayLandUse(std::FILE* overlay, const OverlayPlacement& placement, ScratchRaster& scratch,
                    std::string& error, std::string& note);

// Size of an open regular file in bytes; -1 for anything else (a pipe, a device), whose size is not known.
int64_t RegularFileBytes(std::FILE* file);

}  // namespace tarvo::overlay
