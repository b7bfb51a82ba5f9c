#pragma once
// The control file "gmix.txt" of the overlay: eight file names, then fifteen numbers, each item on
// a line of its own (the rest of its line is ignored).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fortran_io.h"

namespace tarvo::overlay {

inline constexpr const char* kControlFileName = "gmix.txt";
inline constexpr std::size_t kControlNameWidth = 80;

struct OverlayControlFile {
  std::string overlayRaster;   // name 1
  std::string zoneCells30;     // name 2
  std::string zoneCells100;    // name 3
  std::string baseRaster30;    // name 4
  std::string baseRaster100;   // name 5
  std::string zoneList;        // name 6
  std::string baseAttributes;  // name 7
  std::string zoneTable;       // name 8
  float baseX100 = 0.0f, baseY100 = 0.0f, baseX30 = 0.0f, baseY30 = 0.0f;
  int32_t columns100 = 0, rows100 = 0, columns30 = 0, rows30 = 0;
  int32_t unused = 0;
  int32_t overlayColumns = 0, overlayRows = 0;
  int32_t noData = 0;
  int32_t gridSwitch = 0;  // 1: the 100 m grid; anything else the 30 m grid
  float overlayX = 0.0f, overlayY = 0.0f;
};

enum class ControlRead { Ok, TooFewNames, Refused };

// Reads the control file; `error` tells why it was refused.
ControlRead ParseOverlayControl(platform::fortran::ListReader& in, OverlayControlFile& control,
                                std::string& error);

// The grid the switch selects.
struct OverlayGrid {
  float cellSize = 0.0f;  // m
  float cellArea = 0.0f;  // m2
  float x = 0.0f, y = 0.0f;
  int32_t columns = 0, rows = 0;
  std::string zoneCells;
  std::string baseRaster;
};
OverlayGrid SelectGrid(const OverlayControlFile& control);

}  // namespace tarvo::overlay
