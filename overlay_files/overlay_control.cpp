/*
 * Reads the overlay's control file into one struct, then picks from it the values of the grid in
 * use. ParseOverlayControl takes the items strictly in file order, since an item is known only by
 * its position. SelectGrid works on the filled struct and checks nothing, so the counts and
 * origins reach its caller just as they were read.
 */
#include "overlay_files/overlay_control.h"

#include "platform/fortran_io.h"

namespace tarvo::overlay {
namespace {

namespace fio = tarvo::platform::fortran;

struct GridConstants {
  float cellSize;  // m
  float cellArea;  // m2
};
// The area is the square of the cell size (30 x 30 = 900), so the two fields must change together.
constexpr GridConstants k100mGrid = {100.0f, 10000.0f};
constexpr GridConstants k30mGrid = {30.0f, 900.0f};
constexpr int32_t k100mSwitch = 1;

template <class T>
void ReadItem(fio::ListReader& in, T& value, const char* what) {
  if (!in.Read(value)) in.Fail(std::string("the control file ends before ") + what);
  in.EndRead();
}

}  // namespace

ControlRead ParseOverlayControl(fio::ListReader& in, OverlayControlFile& control, std::string& error) {
  // The 30 m names come before the 100 m ones here, while the numbers below put 100 m first.
  std::string* names[] = {&control.overlayRaster,  &control.zoneCells30,   &control.zoneCells100,
                          &control.baseRaster30,   &control.baseRaster100, &control.zoneList,
                          &control.baseAttributes, &control.zoneTable};
  try {
    for (std::string* name : names) {
      if (!in.ReadText(*name, kControlNameWidth)) {
        error = in.Source() + " ends before its eighth file name";
        return ControlRead::TooFewNames;
      }
      in.EndRead();
    }
    ReadItem(in, control.baseX100, "number 1");
    ReadItem(in, control.baseY100, "number 2");
    ReadItem(in, control.baseX30, "number 3");
    ReadItem(in, control.baseY30, "number 4");
    ReadItem(in, control.columns100, "number 5");
    ReadItem(in, control.rows100, "number 6");
    ReadItem(in, control.columns30, "number 7");
    ReadItem(in, control.rows30, "number 8");
    // Read although unused: without this call number 9 would land in overlayColumns and every
    // later item would shift by one.
    ReadItem(in, control.unused, "number 9");
    ReadItem(in, control.overlayColumns, "number 10");
    ReadItem(in, control.overlayRows, "number 11");
    ReadItem(in, control.noData, "number 12");
    ReadItem(in, control.gridSwitch, "number 13");
    ReadItem(in, control.overlayX, "number 14");
    ReadItem(in, control.overlayY, "number 15");
  } catch (const fio::ReadError& e) {
    // Items read before the failure stay in `control`, so it is partly filled on this return.
    error = e.what();
    return ControlRead::Refused;
  }
  return ControlRead::Ok;
}

OverlayGrid SelectGrid(const OverlayControlFile& c) {
  OverlayGrid g;
  const bool grid100 = c.gridSwitch == k100mSwitch;
  const GridConstants& k = grid100 ? k100mGrid : k30mGrid;
  g.cellSize = k.cellSize;
  g.cellArea = k.cellArea;
  g.x = grid100 ? c.baseX100 : c.baseX30;
  g.y = grid100 ? c.baseY100 : c.baseY30;
  g.columns = grid100 ? c.columns100 : c.columns30;
  g.rows = grid100 ? c.rows100 : c.rows30;
  g.zoneCells = grid100 ? c.zoneCells100 : c.zoneCells30;
  g.baseRaster = grid100 ? c.baseRaster100 : c.baseRaster30;
  return g;
}

}  // namespace tarvo::overlay
