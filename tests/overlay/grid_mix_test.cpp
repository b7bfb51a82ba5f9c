#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/gridmix.h"
#include "tests/support/work_dir.h"

namespace tarvo::overlay {
namespace {

using tarvo::testing::ReadFile;
using tarvo::testing::WorkDir;
using tarvo::testing::WriteFile;

using GridMixFn = gridMixFunction;

std::string Raw(const std::vector<int32_t>& values) {
  std::string bytes(values.size() * sizeof(int32_t), '\0');
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// A sequential record: its length before and after it.
std::string Framed(const std::string& record) {
  const std::string marker = Raw({static_cast<int32_t>(record.size())});
  return marker + record + marker;
}

struct ZoneRecord {
  int32_t zone = 0;
  std::array<float, 28> values{};
};

std::vector<ZoneRecord> ReadZoneTable(const std::string& path) {
  const std::string bytes = ReadFile(path);
  constexpr size_t kRecord = 4 + 28 * 4;
  std::vector<ZoneRecord> records;
  for (size_t at = 0; at + kRecord + 8 <= bytes.size(); at += kRecord + 8) {
    int32_t head = 0, tail = 0;
    std::memcpy(&head, bytes.data() + at, 4);
    std::memcpy(&tail, bytes.data() + at + 4 + kRecord, 4);
    EXPECT_EQ(head, static_cast<int32_t>(kRecord));
    EXPECT_EQ(tail, static_cast<int32_t>(kRecord));
    ZoneRecord r;
    std::memcpy(&r.zone, bytes.data() + at + 4, 4);
    std::memcpy(r.values.data(), bytes.data() + at + 8, 28 * 4);
    records.push_back(r);
  }
  EXPECT_EQ(bytes.size() % (kRecord + 8), 0u);
  return records;
}

// A table record: the numbers of columns 1..count, given as {column, value} pairs, zero elsewhere.
std::string AttributeRecord(int count, std::initializer_list<std::pair<int, double>> columns) {
  std::vector<double> v(static_cast<size_t>(count), 0.0);
  for (auto [column, value] : columns) v[static_cast<size_t>(column - 1)] = value;
  std::string line;
  for (int i = 0; i < count; ++i) {
    line += std::to_string(v[static_cast<size_t>(i)]);
    line += (i == 11 ? ",\n   " : ", ");  // a record may continue on the next line
  }
  return line + "\n";
}

constexpr int32_t kNoData = -1;
constexpr float kCellArea = 900.0f;  // the 30 m grid

// 4 x 4 base on the 30 m grid, with its no-data cell at row 3, column 2:
//   1  1  2  2
//   1  1  2  2
//   1 -1  2  2
//   1  1  2  2
// A 2 x 2 overlay whose edges lie 2 columns east and 1 row south of the base's:
//   5     -1(no data)
//  -9999   5
// so that base cells (2,3) and (3,4) become overlay class 5.
// Zones: 10 the left half, 20 the right half; the zone list also holds 15, which has no cells.
class GridMix : public ::testing::Test {
 protected:
  void SetUp() override {
    lib_ = tarvo::testing::LoadDeliverable("gridmix");
    ASSERT_TRUE(lib_.IsLoaded());
    call_ = reinterpret_cast<GridMixFn>(lib_.EntryPoint("gridMix"));
    ASSERT_NE(call_, nullptr);

    WriteFile("gmix.txt",
              "overlay.bin\n"
              "cells30.bin   this 30 m list is the one used\n"
              "cells100.bin\n"
              "'base 30.bin'\n"
              "base100.bin\n"
              "zones.txt\n"
              "baseattr.txt\n"
              "zonetable.bin\n"
              "0.0\n0.0\n"
              "1000.0   x of the 30 m grid\n"
              "5000.0\n"
              "0\n0\n4\n4\n0\n"
              "2\n2\n"
              "-1\n"
              "2\n"
              "1060.0\n"
              "4970.0\n");
    WriteFile("base 30.bin", Raw({1, 1, 2, 2, 1, 1, 2, 2, 1, kNoData, 2, 2, 1, 1, 2, 2}));
    WriteFile("overlay.bin", Raw({5, kNoData, -9999, 5}));
    std::string cells;
    // Zone 10 in no particular row order, zone 20 likewise.
    for (auto [row, column] : {std::pair{4, 1}, {1, 1}, {3, 2}, {2, 1}, {1, 2}, {3, 1}, {2, 2}, {4, 2}}) {
      cells += Framed(Raw({10, row, column}));
    }
    for (auto [row, column] : {std::pair{3, 4}, {1, 3}, {1, 4}, {2, 3}, {4, 4}, {2, 4}, {3, 3}, {4, 3}}) {
      cells += Framed(Raw({20, row, column}));
    }
    WriteFile("cells30.bin", cells);
    WriteFile("zones.txt", "10\n15\n20\n");
    WriteFile("baseattr.txt",
              "class,attributes...\n" +
                  AttributeRecord(23, {{1, 1}, {2, 100}, {10, 5}, {13, 10}, {14, 15}, {15, 20}, {21, 25}}) +
                  AttributeRecord(23, {{1, 2}, {3, 50.9}, {4, 50}}));
    WriteFile("luseattr.txt",
              AttributeRecord(28, {{1, 5}, {13, 50}, {16, 100}, {24, 1}, {25, 4.0}, {27, 2.5}}));
  }

  std::string Run() {
    const int32_t unused[2] = {0, 0};
    ::testing::internal::CaptureStderr();
    call_(&unused[0], &unused[1]);
    return ::testing::internal::GetCapturedStderr();
  }

  WorkDir dir_;
  platform::LoadedLibrary lib_;
  GridMixFn call_ = nullptr;
};

TEST_F(GridMix, OverlayAndZoneTallyByHand) {
  WriteFile("tempast.dat", "a user's file of that name");
  const std::string errors = Run();
  EXPECT_EQ(errors, "");
  const auto records = ReadZoneTable("zonetable.bin");
  ASSERT_EQ(records.size(), 3u);

  // Zone 10: seven cells of base class 1 and the no-data cell.
  std::array<float, 28> zone10{};
  zone10[0] = 8 * kCellArea;
  zone10[1] = 7 * kCellArea;           // attribute 2: 100 %
  zone10[20] = 7 * 0.75f * kCellArea;  // attribute 21: 5 + 10 + 15 + 20 + 25 %
  EXPECT_EQ(records[0].zone, 10);
  for (size_t v = 0; v < 28; ++v)
    EXPECT_FLOAT_EQ(records[0].values[v], zone10[v]) << "zone 10 value " << v + 1;

  EXPECT_EQ(records[1].zone, 15);
  for (size_t v = 0; v < 28; ++v) EXPECT_EQ(records[1].values[v], 0.0f) << "zone 15 value " << v + 1;

  // Zone 20: six cells of base class 2 (50 % and 50.9 % cut to 50 %) and two of overlay class 5.
  std::array<float, 28> zone20{};
  zone20[0] = 8 * kCellArea;
  zone20[2] = 6 * 0.5f * kCellArea;
  zone20[3] = 6 * 0.5f * kCellArea;
  zone20[15] = 2 * kCellArea;  // attribute 16 of the overlay class
  zone20[23] = 0.25f;          // flagged share
  zone20[24] = 4.0f;           // value means over the cells where they are above 0
  zone20[26] = 2.5f;
  EXPECT_EQ(records[2].zone, 20);
  for (size_t v = 0; v < 28; ++v)
    EXPECT_FLOAT_EQ(records[2].values[v], zone20[v]) << "zone 20 value " << v + 1;

  // The scratch raster is gone and did not touch the user's file of its name.
  EXPECT_EQ(ReadFile("tempast.dat"), "a user's file of that name");
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "tempast.dat" || name.rfind("tempast", 0) != 0) << name;
  }
}

TEST_F(GridMix, ClassesNotListedInALaterCallKeepNoAttributes) {
  Run();
  WriteFile("luseattr.txt", AttributeRecord(28, {{1, 6}, {16, 100}}));
  Run();
  const auto records = ReadZoneTable("zonetable.bin");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].values[15], 0.0f);  // overlay class 5 is no longer described
  EXPECT_EQ(records[2].values[23], 0.0f);
  EXPECT_FLOAT_EQ(records[2].values[2], 6 * 0.5f * kCellArea);
}

TEST_F(GridMix, BadInputEndsTheCallWithoutRecords) {
  struct Case {
    const char* what;
    const char* file;
    std::string content;  // empty: the file is removed
    const char* message;
    bool zoneTableMade;
  } cases[] = {
      {"no control file", "gmix.txt", "", "gmix.txt cannot be opened", false},
      {"seven names", "gmix.txt", "a\nb\nc\nd\ne\nf\ng\n", "before its eighth file name", false},
      {"ends within the numbers", "gmix.txt", "a\nb\nc\nd\ne\nf\ng\nzonetable.bin\n1\n2\n", "number 3",
       false},
      {"a number that is not one", "gmix.txt", "a\nb\nc\nd\ne\nf\ng\nzonetable.bin\n1\n2\nthree\n", "line 11",
       false},
      {"no base raster", "base 30.bin", "", "base 30.bin cannot be opened", true},
      {"no overlay attributes", "luseattr.txt", "", "luseattr.txt cannot be opened", true},
      {"malformed base attribute", "baseattr.txt", "h\n1,2,x\n", "baseattr.txt, line 2", true},
      {"attribute outside a 16-bit integer", "baseattr.txt",
       "h\n" + AttributeRecord(23, {{1, 1}, {2, 40000}}), "outside the range", true},
      {"record cut short", "luseattr.txt", "5, 1, 2\n", "ends after 3", true},
      {"base code that reads as an overlay cell", "base 30.bin", Raw(std::vector<int32_t>(16, 10000001)),
       "not below 10000000", true},
  };
  for (const auto& c : cases) {
    SetUp();
    std::filesystem::remove("zonetable.bin");
    if (c.content.empty()) {
      std::filesystem::remove(c.file);
    } else {
      WriteFile(c.file, c.content);
    }
    const std::string errors = Run();
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ": " << errors;
    EXPECT_EQ(std::filesystem::exists("zonetable.bin"), c.zoneTableMade) << c.what;
    if (c.zoneTableMade) {
      EXPECT_EQ(ReadFile("zonetable.bin"), "") << c.what;
    }
  }
}

// Each of these would give a zone table of zeros, or of nothing, without a word.
TEST_F(GridMix, InputsThatGiveNothingToTallyAreRefusedByName) {
  const std::string control = ReadFile("gmix.txt");
  auto replaced = [&control](const std::string& from, const std::string& to) {
    std::string changed = control;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  struct Case {
    const char* what;
    const char* file;
    std::optional<std::string> content;  // nullopt: a folder of that name
    const char* message;
  } cases[] = {
      {"overlay columns below 0", "gmix.txt", replaced("\n2\n2\n-1\n", "\n-5\n2\n-1\n"),
       "the overlay raster cannot have -5 columns and 2 rows (numbers 10 and 11)"},
      {"overlay rows below 0", "gmix.txt", replaced("\n2\n2\n-1\n", "\n2\n-5\n-1\n"),
       "the overlay raster cannot have 2 columns and -5 rows"},
      {"an empty zone-cell list", "cells30.bin", "", "cells30.bin holds no zone-cell records"},
      {"a zone-cell list cut short", "cells30.bin",
       Framed(Raw({10, 1, 1})) + Framed(Raw({10, 2, 1})).substr(0, 10),
       "cells30.bin: record of 12 bytes expected"},
      {"an empty overlay attribute table", "luseattr.txt", "", "luseattr.txt holds no class records"},
      {"a base attribute table cut to its header", "baseattr.txt", "class,attributes...\n",
       "baseattr.txt holds no class records"},
      {"a folder as the overlay raster", "overlay.bin", std::nullopt, "overlay.bin is a folder"},
  };
  for (const auto& c : cases) {
    SetUp();
    if (c.content) {
      WriteFile(c.file, *c.content);
    } else {
      std::filesystem::remove(c.file);
      std::filesystem::create_directory(c.file);
    }
    const std::string errors = Run();
    EXPECT_NE(errors.find(std::string(c.message)), std::string::npos) << c.what << ": " << errors;
    EXPECT_NE(errors.find("; the overlay ends here"), std::string::npos) << c.what << ": " << errors;
    EXPECT_TRUE(ReadZoneTable("zonetable.bin").empty()) << c.what;
    std::filesystem::remove_all(c.file);
  }
}

TEST_F(GridMix, TheZoneTableIsNoneOfItsInputs) {
  const std::string control = ReadFile("gmix.txt");
  std::filesystem::create_symlink("overlay.bin", "link.bin");
  struct Case {
    const char* name;  // of the zone table in the control file
    const char* input;
    const char* role;
  } cases[] = {
      {"overlay.bin", "overlay.bin", "the overlay raster"},
      {"link.bin", "overlay.bin", "the overlay raster"},
      {"'base 30.bin'", "base 30.bin", "the base raster"},
      {"cells30.bin", "cells30.bin", "the zone-cell list"},
      {"zones.txt", "zones.txt", "the zone list"},
      {"baseattr.txt", "baseattr.txt", "the base class attribute table"},
      {"luseattr.txt", "luseattr.txt", "the overlay class attribute table"},
      {"gmix.txt", "gmix.txt", "the control file"},
  };
  for (const auto& c : cases) {
    std::string changed = control;
    changed.replace(changed.find("zonetable.bin"), std::string("zonetable.bin").size(), c.name);
    WriteFile("gmix.txt", changed);
    const std::string before = ReadFile(c.input);
    const std::string errors = Run();
    EXPECT_NE(errors.find(std::string(" is ") + c.role + "; the overlay ends here"), std::string::npos)
        << c.name << ": " << errors;
    EXPECT_EQ(ReadFile(c.input), before) << c.name;
  }
}

TEST_F(GridMix, ColumnCountsTheRastersCannotHoldAreRefusedBeforeAnythingIsAllocated) {
  // The 30 m grid's column count (number 7) and the overlay's (number 10) with a few digits too many.
  const std::string control = ReadFile("gmix.txt");
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"base grid", "0\n0\n4\n4\n0\n", "0\n0\n2147483647\n4\n0\n",
       "base 30.bin holds less than one row of 2147483647 columns; the overlay ends here"},
      {"overlay raster", "\n2\n2\n-1\n", "\n2147483647\n2\n-1\n",
       "the overlay raster holds less than one row of 2147483647 columns; the overlay ends here"},
  };
  for (const auto& c : cases) {
    std::string changed = control;
    ASSERT_NE(changed.find(c.from), std::string::npos) << c.what;
    changed.replace(changed.find(c.from), std::string(c.from).size(), c.to);
    WriteFile("gmix.txt", changed);
    const std::string errors = Run();
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ": " << errors;
  }
}

TEST_F(GridMix, AZoneTableCutShortByAFullDiskIsAFailedCall) {
  std::string control = ReadFile("gmix.txt");
  control.replace(control.find("zonetable.bin"), std::string("zonetable.bin").size(), "/dev/full");
  WriteFile("gmix.txt", control);
  const std::string errors = Run();
  EXPECT_NE(errors.find("/dev/full cannot be written; the overlay ends here"), std::string::npos) << errors;
}

TEST_F(GridMix, ShortBaseRasterEndsTheTallyAtTheFirstMissingRow) {
  // Only rows 1 and 2 of the base: the overlay's second row (base row 3) cannot be read.
  WriteFile("base 30.bin", Raw({1, 1, 2, 2, 1, 1, 2, 2}));
  std::string errors = Run();
  EXPECT_NE(errors.find("scratch raster row 3 cannot be read"), std::string::npos) << errors;
  EXPECT_TRUE(ReadZoneTable("zonetable.bin").empty());

  // Without an overlay row there, the tally goes as far as the rows copied: zone 10 has cells in
  // rows 3 and 4, so it ends the call before any record.
  WriteFile("overlay.bin", Raw({5, kNoData}));  // one row: the overlay stops before the second
  errors = Run();
  EXPECT_NE(errors.find("stops before that row"), std::string::npos) << errors;
  EXPECT_NE(errors.find("row 4 cannot be read"), std::string::npos) << errors;
  EXPECT_TRUE(ReadZoneTable("zonetable.bin").empty());
}

}  // namespace
}  // namespace tarvo::overlay
