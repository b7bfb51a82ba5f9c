/*
 * Checks TallyZones, which walks a list of zone cells in file order, looks up each cell's class in
 * a raster and sums area, attribute shares, flagged share and value means into one record per
 * zone. ListedCells feeds it from memory, and Fixture holds a small raster with its attribute
 * table. The zone list and the cell list advance together, so the tests cover zones without cells,
 * zones missing from the list, and errors met partway. The last test repeats the sums cell by cell
 * and compares them exactly.
 */
#include "overlay_files/zone_tally.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace tarvo::overlay {
namespace {

class ListedCells : public ZoneCellSource {
 public:
  explicit ListedCells(std::vector<ZoneCell> cells) : cells_(std::move(cells)) {}
  // Returns 1 with a cell and 0 at the end of the list; a source that fails returns -1 and sets
  // the error, as FailingCells does below.
  int Next(ZoneCell& cell, std::string&) override {
    if (at_ == cells_.size()) return 0;
    cell = cells_[at_++];
    return 1;
  }
  size_t Read() const { return at_; }

 private:
  std::vector<ZoneCell> cells_;
  size_t at_ = 0;
};

constexpr int32_t kNoData = -1;
constexpr float kCellArea = 900.0f;

// A 2 x 3 scratch raster: base classes 1 and 2, overlay class 5 (marked), one no-data and one -9999
// cell.   row 1: 1, 2, 10000005
//         row 2: -1, -9999, 10000005
struct Fixture {
  std::vector<int32_t> cells = {1, 2, kOverlayMarker + 5, kNoData, kNotAClass, kOverlayMarker + 5};
  // Columns, rows, then rows copied from the base. The view points into cells, so cells must be
  // declared before it and must not be resized while it is in use.
  RasterView raster{cells.data(), 3, 2, 2};
  std::unique_ptr<ClassAttributeTable> attributes = std::make_unique<ClassAttributeTable>();
  TallySettings settings{kCellArea, kNoData};

  Fixture() {
    ClassAttributes& base1 = attributes->base.Slot(1);
    // percent is indexed by the attribute number itself, while a record's values start at 0:
    // attribute 21 here is values[20] in the record.
    base1.percent[2] = 100;
    base1.percent[21] = 50;
    ClassAttributes& base2 = attributes->base.Slot(2);
    base2.percent[2] = 50;
    base2.percent[3] = 50;
    ClassAttributes& over5 = attributes->overlay.Slot(5);
    over5.percent[16] = 100;
    over5.flag = 1;
    over5.value = {4.0f, 0.0f, 2.0f, 0.0f};
    // The base layer's class 5 must never be used for the marked overlay cells.
    attributes->base.Slot(5).percent[2] = 100;
  }

  // For tallies that must succeed; a zone list that ends early is still a success and shows in the
  // note alone.
  std::vector<ZoneLandUseRecord> Run(const std::vector<int32_t>& zones, std::vector<ZoneCell> list,
                                     std::string* noteOut = nullptr) {
    ListedCells source(std::move(list));
    std::vector<ZoneLandUseRecord> records;
    std::string error, note;
    EXPECT_TRUE(TallyZones(zones, source, raster, *attributes, settings, records, error, note)) << error;
    if (noteOut) *noteOut = note;
    return records;
  }
};

TEST(TallyZones, SumsAreaAttributesFlagAndValueMeans) {
  Fixture f;
  // Zone 7: base 1, base 2, overlay 5 and the overlay cell again (each record counts).
  auto records = f.Run({7}, {{7, 1, 1}, {7, 1, 2}, {7, 1, 3}, {7, 2, 3}});
  // The two overlay cells have value 4 and the two base cells 0. The mean is 2 * 4 * 900 / (2 *
  // 900) = 4; dividing by the whole zone's area would give 2.
  ASSERT_EQ(records.size(), 1u);
  const auto& r = records[0];
  EXPECT_EQ(r.zone, 7);
  EXPECT_FLOAT_EQ(r.values[0], 4 * kCellArea);
  EXPECT_FLOAT_EQ(r.values[1], 1.5f * kCellArea);   // attribute 2: 100% + 50%
  EXPECT_FLOAT_EQ(r.values[2], 0.5f * kCellArea);   // attribute 3: 50%
  EXPECT_FLOAT_EQ(r.values[15], 2 * kCellArea);     // attribute 16 of the overlay class, twice
  EXPECT_FLOAT_EQ(r.values[20], 0.5f * kCellArea);  // attribute 21 of base class 1
  EXPECT_FLOAT_EQ(r.values[23], 0.5f);              // half the zone is flagged
  EXPECT_FLOAT_EQ(r.values[24], 4.0f);              // mean over cells where it is above 0
  EXPECT_FLOAT_EQ(r.values[25], 0.0f);              // no cell above 0
  EXPECT_FLOAT_EQ(r.values[26], 2.0f);
  for (int v : {13, 14, 15}) EXPECT_EQ(r.values[static_cast<size_t>(v - 1)], 0.0f) << v;
}

TEST(TallyZones, NoDataCellsCountOnlyForArea) {
  Fixture f;
  // The two cells are the no-data cell and the -9999 cell. Both add 900 to the area, so they would
  // also lower a flagged share, which is taken over the whole area.
  auto records = f.Run({3}, {{3, 2, 1}, {3, 2, 2}});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FLOAT_EQ(records[0].values[0], 2 * kCellArea);
  for (size_t v = 1; v < records[0].values.size(); ++v) EXPECT_EQ(records[0].values[v], 0.0f) << v + 1;
}

// A listed zone gets an empty record when a later zone has cells. Once the cells run out after
// some zone, the zones listed behind it get none: cells for zone 1 alone give one record, not
// three. With no cells at all, every listed zone gets an empty record.
TEST(TallyZones, ZoneListDecidesWhichRecordsAreWritten) {
  struct Case {
    const char* what;
    std::vector<int32_t> cellZones;
    std::vector<int32_t> expectedZones;
    std::vector<bool> expectedEmpty;
  } cases[] = {
      {"cells for zones 1 and 3", {1, 3}, {1, 2, 3}, {false, true, false}},
      {"cells only for zone 1", {1}, {1}, {false}},
      {"cells only for zone 3", {3}, {1, 2, 3}, {true, true, false}},
      {"no cells at all", {}, {1, 2, 3}, {true, true, true}},
  };
  for (const auto& c : cases) {
    Fixture f;
    std::vector<ZoneCell> list;
    for (int32_t z : c.cellZones) list.push_back({z, 1, 1});
    auto records = f.Run({1, 2, 3}, list);
    ASSERT_EQ(records.size(), c.expectedZones.size()) << c.what;
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].zone, c.expectedZones[i]) << c.what;
      EXPECT_EQ(records[i].values[0] == 0.0f, c.expectedEmpty[i]) << c.what << " record " << i;
    }
  }
}

TEST(TallyZones, ZoneListEndingEarlyStopsTheTallyWithANote) {
  Fixture f;
  std::string note;
  // Zone 1 is complete before the list runs out at zone 2, so its record stays and the call
  // succeeds.
  auto records = f.Run({1}, {{1, 1, 1}, {2, 1, 2}, {2, 1, 3}}, &note);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].zone, 1);
  EXPECT_NE(note.find("zone 2"), std::string::npos) << note;
}

// Rows and columns count from 1, so in this raster of 2 rows and 3 columns, row 0 and column 4 lie
// outside. A cell of zone 1 against a list that starts at 2 is an error, unlike a list that has
// merely run out.
TEST(TallyZones, RefusesCellsOutsideTheGridAndZonesNotInTheList) {
  struct Case {
    const char* what;
    std::vector<int32_t> zones;
    ZoneCell cell;
    const char* expected;
  } cases[] = {
      {"column past the grid", {1}, {1, 1, 4}, "outside the base grid"},
      {"row 0", {1}, {1, 0, 1}, "outside the base grid"},
      {"zone not listed", {2}, {1, 1, 1}, "not in the zone list"},
  };
  for (const auto& c : cases) {
    Fixture f;
    ListedCells source({c.cell});
    std::vector<ZoneLandUseRecord> records;
    std::string error, note;
    EXPECT_FALSE(TallyZones(c.zones, source, f.raster, *f.attributes, f.settings, records, error, note))
        << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(records.empty()) << c.what;
  }
}

TEST(TallyZones, RowsNotCopiedFromTheBaseEndTheTallyKeepingEarlierRecords) {
  Fixture f;
  // Row 2 is inside the grid but was not filled from the base, so the cell of zone 2 passes the
  // grid check and still cannot be tallied.
  f.raster.rowsCopied = 1;
  ListedCells source({{1, 1, 1}, {2, 2, 1}});
  std::vector<ZoneLandUseRecord> records;
  std::string error, note;
  EXPECT_FALSE(TallyZones({1, 2}, source, f.raster, *f.attributes, f.settings, records, error, note));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].zone, 1);
  EXPECT_NE(error.find("row 2"), std::string::npos) << error;
}

// Records are read many at a time ahead of the tally: a list longer than one such read still
// reports, of a tally error and a later read error, the one met first, and keeps the records
// tallied before it.
TEST(TallyZones, ErrorsOfALongListComeInFileOrder) {
  class FailingCells : public ListedCells {
   public:
    using ListedCells::ListedCells;
    int Next(ZoneCell& cell, std::string& error) override {
      const int status = ListedCells::Next(cell, error);
      // Turns the end of the list into a read error, so the failure comes after the last good
      // record.
      if (status == 0) error = "the list cannot be read";
      return status == 0 ? -1 : status;
    }
  };
  constexpr int kLong = 10000;
  struct Case {
    const char* what;
    int32_t badRowAt;  // a record at this place lies outside the grid; -1: none
    const char* expected;
    size_t records;
  } cases[] = {
      {"read error after the last record", -1, "the list cannot be read", 1},
      {"a cell outside the grid in the second zone", kLong + 5000, "outside the base grid", 1},
      {"a cell outside the grid in the first zone", 5000, "outside the base grid", 0},
  };
  for (const auto& c : cases) {
    Fixture f;
    std::vector<ZoneCell> list(kLong, {1, 1, 1});
    for (int k = 0; k < kLong; ++k) list.push_back({2, 1, 2});
    // The raster has 2 rows.
    if (c.badRowAt >= 0) list[static_cast<size_t>(c.badRowAt)].row = 3;
    FailingCells source(list);
    std::vector<ZoneLandUseRecord> records;
    std::string error, note;
    EXPECT_FALSE(TallyZones({1, 2}, source, f.raster, *f.attributes, f.settings, records, error, note)) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    ASSERT_EQ(records.size(), c.records) << c.what;
    if (!records.empty()) {
      // 10000 * 900 = 9000000 is below 2^24, so the float sum of whole areas is exact.
      EXPECT_FLOAT_EQ(records[0].values[0], kLong * kCellArea) << c.what;
    }
  }
}

// Long zones whose cells meet classes for the first time far into a run, mixed with overlay cells,
// no-data and -9999 cells, a listed class outside the directly indexed codes, unlisted codes in and
// out of that range: every value is the one a cell-by-cell sum in file order gives, bit for bit.
TEST(TallyZones, LongZonesSumAsCellByCellInFileOrder) {
  constexpr int64_t kColumns = 60, kRows = 50;
  constexpr int32_t kFar = 300001;  // listed, outside the directly indexed codes
  auto attributes = std::make_unique<ClassAttributeTable>();
  for (int32_t code = 1; code <= 40; ++code) {
    for (ClassAttributeLayer* layer : {&attributes->base, &attributes->overlay}) {
      // Base classes are 1 to 40 and overlay classes 4 to 43, so a lookup in the wrong layer gives
      // other numbers or no class.
      ClassAttributes& a = layer->Slot(layer == &attributes->base ? code : code + 3);
      for (const int column : kPercentColumns)
        a.percent[static_cast<size_t>(column)] = static_cast<int16_t>((code * column) % 37);
      a.flag = static_cast<int16_t>(code % 3 == 0);
      const auto f = static_cast<float>(code);
      // The values include zeros and a constant -1, which must stay out of both sum and area of
      // their means; the third mean is therefore 0 in every zone.
      a.value = {0.1f * f, code % 2 == 0 ? 0.0f : 1.7f, -1.0f, 0.33f * static_cast<float>(code % 5)};
    }
  }
  attributes->base.Slot(kFar).percent[5] = 30;
  attributes->base.Slot(kFar).value[1] = 9.5f;
  // A fixed seed gives the same raster and list on every run. Unsigned arithmetic wraps by
  // definition, and the shift drops the low bits, which repeat soonest in such a generator.
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  std::vector<int32_t> cells(static_cast<size_t>(kColumns * kRows));
  for (int32_t& code : cells) {
    switch (next(10)) {
      // Draws 0 to 44, of which 0 to 3 and 44 are not listed in the overlay layer.
      case 0: code = kOverlayMarker + static_cast<int32_t>(next(45)); break;  // overlay, some unlisted
      case 1: code = kNoData; break;
      case 2: code = kNotAClass; break;
      case 3: code = next(2) == 0 ? kFar : 400000; break;                    // far listed, far unlisted
      case 4: code = 250000; break;                                          // above every code listed
      default: code = 1 + static_cast<int32_t>(next(40));                   // met in no particular order
    }
  }
  const RasterView raster{cells.data(), kColumns, kRows, kRows};
  const TallySettings settings{kCellArea, kNoData};
  const std::vector<int32_t> zones = {4, 5, 6};
  std::vector<ZoneCell> list;
  // 9000 records per zone over 3000 cells, so cells repeat, and each repeat counts again. Braces
  // evaluate from left to right, which fixes the row as the first number drawn.
  for (const int32_t zone : zones)
    for (int k = 0; k < 9000; ++k)
      list.push_back({zone, 1 + static_cast<int32_t>(next(kRows)), 1 + static_cast<int32_t>(next(kColumns))});

  ListedCells source(list);
  std::vector<ZoneLandUseRecord> records;
  std::string error, note;
  ASSERT_TRUE(TallyZones(zones, source, raster, *attributes, settings, records, error, note)) << error;
  ASSERT_EQ(records.size(), zones.size());
  for (size_t z = 0; z < zones.size(); ++z) {
    // Float addition rounds at each step, so these sums must be floats built in file order;
    // doubles or sums grouped by class could differ in the last bits.
    float area = 0.0f, flagged = 0.0f;
    // One element more than there are columns, since columns are indexed from 1.
    std::array<float, kAttributeColumns + 1> percent{};
    std::array<float, kValueAttributes> valueArea{}, valueSum{};
    for (const ZoneCell& cell : list) {
      if (cell.zone != zones[z]) continue;
      // Added before the class is looked at, so no-data cells and unlisted classes count for area.
      area += kCellArea;
      // Row-major with both numbers from 1: row 2, column 3 is (2 - 1) * 60 + 3 - 1 = 62.
      int32_t code = cells[static_cast<size_t>((cell.row - 1) * kColumns + cell.column - 1)];
      // The layer is chosen while the code still has its marker; after the subtraction, overlay
      // class 5 would look like base class 5.
      const ClassAttributeLayer& layer = code >= kOverlayMarker ? attributes->overlay : attributes->base;
      if (code >= kOverlayMarker) code -= kOverlayMarker;
      if (code == kNotAClass || code == kNoData) continue;
      const ClassAttributes* a = layer.Find(code);
      if (a == nullptr) continue;
      for (const int column : kPercentColumns) {
        const auto c = static_cast<size_t>(column);
        // Dividing before multiplying is part of the expected result, as the other order can round
        // differently.
        percent[c] += static_cast<float>(a->percent[c]) / 100.0f * kCellArea;
      }
      if (a->flag > 0) flagged += kCellArea;
      for (size_t v = 0; v < kValueAttributes; ++v) {
        // Each value keeps its own area, because a class can have one value above 0 and another
        // not.
        if (a->value[v] > 0.0f) {
          valueArea[v] += kCellArea;
          valueSum[v] += a->value[v] * kCellArea;
        }
      }
    }
    const ZoneLandUseRecord& r = records[z];
    EXPECT_EQ(r.zone, zones[z]);
    // EXPECT_EQ and not EXPECT_FLOAT_EQ, which would let a difference of a few units in the last
    // place through.
    EXPECT_EQ(r.values[0], area) << "zone " << zones[z];
    for (const int column : kPercentColumns) {
      const auto c = static_cast<size_t>(column);
      EXPECT_EQ(r.values[c - 1], percent[c]) << "zone " << zones[z] << ", column " << column;
    }
    EXPECT_EQ(r.values[kFlagColumn - 1], flagged / area);
    for (size_t v = 0; v < kValueAttributes; ++v) {
      // Without the test for area, a value that is nowhere above 0 would give 0 / 0, and NaN
      // compares equal to nothing.
      const float mean = valueArea[v] > 0.0f ? valueSum[v] / valueArea[v] : 0.0f;
      EXPECT_EQ(r.values[kFirstValueColumn - 1 + v], mean) << "zone " << zones[z] << ", value " << v + 1;
    }
  }
}

}  // namespace
}  // namespace tarvo::overlay
