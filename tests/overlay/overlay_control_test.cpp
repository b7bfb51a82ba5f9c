/*
 * Parses a control file of eight names and fifteen numbers from memory, then checks which of them
 * SelectGrid takes for the 100 m and the 30 m grid. Names and numbers are found by position alone,
 * so the test text gives each its own value.
 */
#include "overlay_files/overlay_control.h"

#include <gtest/gtest.h>

namespace tarvo::overlay {
namespace {

// Every item distinct, so that a name or number taken from the wrong place shows.
std::string Control(int gridSwitch) {
  return "n1\nn2  comment\n'n 3'\n\"n,4\"\nn5\nn6\nn7\nn8\n"
         "1.5\n2.5\n3.5\n4.5\n5\n6\n7\n8\n9\n10\n11\n-12\n" +
         std::to_string(gridSwitch) + "\n14.5\n15.5\n";
}

TEST(OverlayControl, SwitchSelectsTheGridsNamesAndNumbers) {
  struct Case {
    int gridSwitch;
    float cellSize, cellArea, x, y;
    int32_t columns, rows;
    const char *zoneCells, *baseRaster;
  } cases[] = {
      {1, 100.0f, 10000.0f, 1.5f, 2.5f, 5, 6, "n 3", "n5"},
      {2, 30.0f, 900.0f, 3.5f, 4.5f, 7, 8, "n2", "n,4"},
      {0, 30.0f, 900.0f, 3.5f, 4.5f, 7, 8, "n2", "n,4"},
  };
  for (const auto& c : cases) {
    // A reader moves forward through its text, so each case gets a new one.
    platform::fortran::ListReader in("gmix.txt", Control(c.gridSwitch));
    OverlayControlFile control;
    std::string error;
    ASSERT_EQ(ParseOverlayControl(in, control, error), ControlRead::Ok) << error;
    EXPECT_EQ(control.overlayRaster, "n1");
    EXPECT_EQ(control.zoneList, "n6");
    EXPECT_EQ(control.baseAttributes, "n7");
    EXPECT_EQ(control.zoneTable, "n8");
    EXPECT_EQ(control.overlayColumns, 10);
    EXPECT_EQ(control.overlayRows, 11);
    EXPECT_EQ(control.noData, -12);
    EXPECT_EQ(control.overlayX, 14.5f);
    EXPECT_EQ(control.overlayY, 15.5f);
    const OverlayGrid g = SelectGrid(control);
    EXPECT_EQ(g.cellSize, c.cellSize) << c.gridSwitch;
    EXPECT_EQ(g.cellArea, c.cellArea) << c.gridSwitch;
    EXPECT_EQ(g.x, c.x) << c.gridSwitch;
    EXPECT_EQ(g.y, c.y) << c.gridSwitch;
    EXPECT_EQ(g.columns, c.columns) << c.gridSwitch;
    EXPECT_EQ(g.rows, c.rows) << c.gridSwitch;
    EXPECT_EQ(g.zoneCells, c.zoneCells) << c.gridSwitch;
    EXPECT_EQ(g.baseRaster, c.baseRaster) << c.gridSwitch;
  }
}

TEST(OverlayControl, NamesLongerThanTheirFieldAreCut) {
  // substr(3) drops "n1" and its line end, so the 90 letters become the first name; 80 of them are
  // kept.
  platform::fortran::ListReader in("gmix.txt", std::string(90, 'a') + "\n" + Control(1).substr(3));
  OverlayControlFile control;
  std::string error;
  ASSERT_EQ(ParseOverlayControl(in, control, error), ControlRead::Ok) << error;
  EXPECT_EQ(control.overlayRaster, std::string(80, 'a'));
}

}  // namespace
}  // namespace tarvo::overlay
