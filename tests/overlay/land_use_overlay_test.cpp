/*
 * Checks how a raster of overlay classes is laid over a scratch raster of base classes, and how a
 * distance in map units becomes a cell offset. Overlay fills a scratch raster from a temporary
 * base file, runs OverlayLandUse on it with a second temporary file, and returns the resulting
 * nine cells with the error and the note. Replaced cells hold the marker plus the overlay class,
 * which keeps them apart from base classes.
 */
#include "overlay_files/land_use_overlay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "overlay_files/zone_tally.h"

namespace tarvo::overlay {
namespace {

TEST(CellOffset, WholeCellsCutTowardZero) {
  struct Case {
    float from, to, cellSize;
    int64_t expected;
  } cases[] = {
      {1000.0f, 1000.0f + 29.99f * 30.0f, 30.0f, 29},  // 29.99 cells east: 29, not 30
      {1000.0f, 1060.0f, 30.0f, 2},
      {1000.0f, 1000.0f - 45.0f, 30.0f, -1},  // -1.5 cells: -1
      {5000.0f, 4900.0f, 100.0f, -1},
  };
  for (const auto& c : cases) {
    // Starts at a value that no case expects, so an offset left unwritten shows.
    int64_t offset = 99;
    ASSERT_TRUE(CellOffset(c.from, c.to, c.cellSize, offset));
    EXPECT_EQ(offset, c.expected) << c.from << " -> " << c.to;
  }
  int64_t offset = 0;
  EXPECT_FALSE(CellOffset(0.0f, 1.0f, 0.0f, offset));  // no cell size
}

// A 3 x 3 scratch raster of base class 1, overlaid by a 2 x 2 raster at the given offsets.
struct OverlayResult {
  std::vector<int32_t> cells;
  bool ok = false;
  std::string error, note;
};

OverlayResult Overlay(const std::vector<int32_t>& overlay, int64_t columnOffset, int64_t rowOffset,
                      int64_t rowsOfBase = 3) {
  ScratchRaster scratch;
  std::string error;
  EXPECT_TRUE(scratch.Create(".", 3, 3, 3, error)) << error;
  // Fewer than 3 rows here leave the last rows of the scratch raster without base cells.
  const std::vector<int32_t> base(static_cast<size_t>(3 * rowsOfBase), 1);
  std::FILE* baseFile = std::tmpfile();
  std::fwrite(base.data(), sizeof(int32_t), base.size(), baseFile);
  // Writing left the position at the end of the file, where a read would find nothing.
  std::rewind(baseFile);
  EXPECT_TRUE(scratch.CopyRows(baseFile, kOverlayMarker, error));
  std::fclose(baseFile);
  std::FILE* overlayFile = std::tmpfile();
  std::fwrite(overlay.data(), sizeof(int32_t), overlay.size(), overlayFile);
  std::rewind(overlayFile);
  OverlayResult run;
  OverlayPlacement placement{2, 2, columnOffset, rowOffset, -1};
  run.ok = OverlayLandUse(overlayFile, placement, scratch, run.error, run.note);
  std::fclose(overlayFile);
  run.cells.assign(scratch.Cells(), scratch.Cells() + 9);
  return run;
}

constexpr int32_t M = kOverlayMarker;

// The overlay's first cell falls on row 2, column 2, index 4 of the nine. Class 0 is a real class:
// it is stored as the bare marker.
TEST(OverlayLandUse, ReplacesCellsExceptNoDataAndMissingValues) {
  const OverlayResult run = Overlay({7, -1, -9999, 0}, 1, 1);
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.cells, (std::vector<int32_t>{1, 1, 1, 1, M + 7, 1, 1, 1, M + 0}));
  EXPECT_EQ(run.note, "");
}

// Row offset -1 puts 7 and 8 above the grid; 9 lands on row 1, column 3, and 10 on column 4, past
// the edge.
TEST(OverlayLandUse, CellsOutsideTheBaseGridAreSkippedAndCounted) {
  const OverlayResult run = Overlay({7, 8, 9, 10}, 2, -1);
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.cells, (std::vector<int32_t>{1, 1, M + 9, 1, 1, 1, 1, 1, 1}));
  EXPECT_NE(run.note.find("3 overlay cells lie outside the base grid"), std::string::npos) << run.note;
}

// The 9 is read but not placed: an overlay row is laid whole or left out.
TEST(OverlayLandUse, ShortOverlayStopsBeforeItsIncompleteRow) {
  const OverlayResult run = Overlay({7, 8, 9}, 0, 0);
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.cells, (std::vector<int32_t>{M + 7, M + 8, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_NE(run.note.find("ends in its row 2"), std::string::npos) << run.note;
}

TEST(OverlayLandUse, RefusedOverlays) {
  struct Case {
    const char* what;
    std::vector<int32_t> overlay;
    int64_t rowsOfBase;
    const char* error;
  } cases[] = {
      {"a row the base raster did not fill", {7, 8, 9, 10}, 1, "scratch raster row 2 cannot be read"},
      {"a negative class that would read as a base class",
       {-5, 8, 9, 10},
       3,
       "cannot be told from a base class"},
  };
  for (const auto& c : cases) {
    const OverlayResult run = Overlay(c.overlay, 0, 0, c.rowsOfBase);
    EXPECT_FALSE(run.ok) << c.what;
    EXPECT_NE(run.error.find(c.error), std::string::npos) << c.what << ": " << run.error;
  }
}

}  // namespace
}  // namespace tarvo::overlay
