/*
 * Runs one overlay call from control file to zone table. The control file selects a grid and names
 * the files; the base raster goes into a scratch raster, overlay classes are written over it with
 * a marker added, and the tally then reads those cells with both attribute tables, the zone list
 * and the zone-cell list. The order matters: the zone table is compared with the inputs before it
 * is opened, and the base rows must be in the scratch raster before the overlay is merged. Helpers
 * report a failure through one message object and return false, which ends the call.
 */
#include "overlay_files/dgridmix.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "overlay_files/class_attributes.h"
#include "overlay_files/land_use_overlay.h"
#include "overlay_files/overlay_control.h"
#include "overlay_files/scratch_raster.h"
#include "overlay_files/sequential_records.h"
#include "overlay_files/zone_tally.h"
#include "platform/fortran_io.h"

namespace tarvo::overlay {
namespace {

namespace fio = tarvo::platform::fortran;

constexpr const char* kOverlayAttributesFile = "luseattr.txt";
constexpr const char* kScratchDirectory = ".";
constexpr size_t kZoneCellBytes = 3 * sizeof(int32_t);
// A zone number followed by 28 reals: 4 + 28 * 4 = 116 bytes, before any record framing is added.
constexpr size_t kZoneRecordBytes = sizeof(int32_t) + kAttributeColumns * sizeof(float);
constexpr size_t kWriteChunk = 1 << 20;  // bytes of zone records built before they are written

// Owns one stdio stream. Copying is deleted because two owners would close the same stream twice.
// A failed open leaves the stream null, so callers test the object before using it.
class File {
 public:
  File(const std::string& name, const char* mode) : file_(std::fopen(name.c_str(), mode)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (file_ != nullptr) std::fclose(file_);
  }
  std::FILE* get() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }
  // Closes now and says whether everything buffered reached the file.
  bool Close() {
    const bool closed = file_ != nullptr && std::fclose(file_) == 0;
    // Cleared even when the close failed, because the stream is gone either way and the destructor
    // must not close it again.
    file_ = nullptr;
    return closed;
  }

 private:
  std::FILE* file_;
};

// The zone-cell list, whose read errors name it.
class FileZoneCells : public ZoneCellSource {
 public:
  FileZoneCells(std::FILE* file, std::string name) : records_(file), name_(std::move(name)) {}
  int Next(ZoneCell& cell, std::string& error) override {
    int32_t fields[3];
    const int status = records_.Next(fields, kZoneCellBytes, error);
    // The cell is filled only on status 1; on any other status the caller's cell keeps its old
    // contents.
    if (status == 1) cell = {fields[0], fields[1], fields[2]};
    return Named(status, error);
  }
  size_t NextBlock(ZoneCell* cells, size_t capacity, int& status, std::string& error) override {
    // Records are read straight into the caller's cells without a field-by-field copy, so this
    // must hold if ZoneCell ever gains a field or padding.
    static_assert(sizeof(ZoneCell) == kZoneCellBytes && std::is_trivially_copyable_v<ZoneCell>,
                  "a zone cell is laid out as its record");
    const size_t count = records_.NextMany<kZoneCellBytes>(cells, capacity, status, error);
    Named(status, error);
    return count;
  }

 private:
  int Named(int status, std::string& error) const {
    if (status < 0) error = name_ + ": " + error;
    return status;
  }

  SequentialRecordReader records_;  // many records a read
  std::string name_;
};

// Fail returns false so that a caller can report and leave in one statement. Note drops empty
// text, which lets callers pass on a note without checking whether there is one.
struct Messages {
  std::FILE* out;
  bool Fail(const std::string& what) const {
    Note(what + "; the overlay ends here");
    return false;
  }
  void Note(const std::string& what) const {
    if (out != nullptr && !what.empty()) std::fprintf(out, "gridMix: %s\n", what.c_str());
  }
};

// An input that is there but is a folder opens as a file that ends at once; it is refused.
bool OpenInput(const std::string& name, File& file, const Messages& m) {
  struct stat info {};
  if (!file) return m.Fail(name + " cannot be opened");
  if (::fstat(::fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
    return m.Fail(name + " is a folder");
  return true;
}

// The zone table is created before any input is read: it must be none of them.
bool ZoneTableIsNoInput(const OverlayControlFile& control, const OverlayGrid& grid, const Messages& m) {
  // Device and inode are compared rather than names, so another spelling, a symbolic link or a
  // hard link to an input is recognised too. Opening the table for writing would empty that input.
  struct stat table {};
  if (::stat(control.zoneTable.c_str(), &table) != 0) return true;  // made new: no input
  const std::pair<const char*, std::string> inputs[] = {
      {"the control file", kControlFileName},
      {"the overlay raster", control.overlayRaster},
      {"the zone-cell list", grid.zoneCells},
      {"the base raster", grid.baseRaster},
      {"the zone list", control.zoneList},
      {"the base class attribute table", control.baseAttributes},
      {"the overlay class attribute table", kOverlayAttributesFile}};
  for (const auto& [role, path] : inputs) {
    struct stat input {};
    // An input that cannot be examined is passed over here; opening it later reports it.
    if (::stat(path.c_str(), &input) == 0 && input.st_dev == table.st_dev && input.st_ino == table.st_ino)
      return m.Fail("the zone table " + control.zoneTable + " is " + role);
  }
  return true;
}

bool ReadText(const std::string& name, std::optional<fio::ListReader>& reader, const Messages& m) {
  reader = fio::ListReader::OpenFile(name);
  if (!reader) m.Fail(name + " cannot be opened");
  return reader.has_value();
}

// Zones are kept in list order, duplicates included. An empty list is not refused here.
bool ReadZoneList(const std::string& name, std::vector<int32_t>& zones, const Messages& m) {
  std::optional<fio::ListReader> in;
  if (!ReadText(name, in, m)) return false;
  try {
    int32_t zone = 0;
    while (in->Read(zone)) {
      zones.push_back(zone);
      in->EndRead();
    }
  } catch (const fio::ReadError& e) {
    return m.Fail(e.what());
  }
  return true;
}

bool WriteZoneTable(std::FILE* table, const std::vector<ZoneLandUseRecord>& records) {
  std::string bytes;
  // Once a write has failed, the short-circuit skips all further writes and the result stays
  // false.
  bool written = true;
  for (const ZoneLandUseRecord& r : records) {
    char record[kZoneRecordBytes];
    std::memcpy(record, &r.zone, sizeof r.zone);
    std::memcpy(record + sizeof r.zone, r.values.data(), r.values.size() * sizeof(float));
    AppendSequentialRecord(bytes, record, sizeof record);
    if (bytes.size() >= kWriteChunk) {
      written = written && std::fwrite(bytes.data(), 1, bytes.size(), table) == bytes.size();
      bytes.clear();
    }
  }
  // Writes what is left below one chunk. With no records this is a write of zero bytes, which
  // counts as success and leaves an empty table.
  return written && std::fwrite(bytes.data(), 1, bytes.size(), table) == bytes.size();
}

}  // namespace

bool dgridmix(std::FILE* messages) {
  const Messages m{messages};
  // Every table is filled afresh, so that no class keeps attributes from an earlier call.
  auto attributes = std::make_unique<ClassAttributeTable>();

  std::optional<fio::ListReader> controlText;
  if (!ReadText(kControlFileName, controlText, m)) return false;
  OverlayControlFile control;
  std::string error;
  const ControlRead read = ParseOverlayControl(*controlText, control, error);
  if (read != ControlRead::Ok) return m.Fail(error);

  const OverlayGrid grid = SelectGrid(control);
  // Must stay ahead of the next open, which truncates the table. From there on, an early return
  // leaves an empty zone table behind.
  if (!ZoneTableIsNoInput(control, grid, m)) return false;
  File zoneTable(control.zoneTable, "wb");
  if (!zoneTable) return m.Fail(control.zoneTable + " cannot be written");

  File zoneCells(grid.zoneCells, "rb");
  if (!OpenInput(grid.zoneCells, zoneCells, m)) return false;
  // Without a record no zone is tallied: every zone would get a record of zeros.
  if (RegularFileBytes(zoneCells.get()) == 0) return m.Fail(grid.zoneCells + " holds no zone-cell records");

  // Declared outside the block because the tally still needs it, while the base raster is closed
  // as soon as its rows are copied.
  ScratchRaster scratch;
  {
    File base(grid.baseRaster, "rb");
    if (!OpenInput(grid.baseRaster, base, m)) return false;
    // Rows the base raster cannot hold are never copied, so the scratch copy has no room for them;
    // a column count that not even one row of the raster holds is a slip in the control file.
    int64_t rowsHeld = grid.rows;
    // A size of -1 means the base is not a regular file, so the control file's row count stands.
    // Otherwise whole rows are counted: with 1000 columns a row takes 4000 bytes, and a file of
    // 10000 bytes holds 2 rows.
    if (const int64_t bytes = RegularFileBytes(base.get()); bytes >= 0 && grid.columns > 0) {
      const int64_t rowBytes = grid.columns * static_cast<int64_t>(sizeof(int32_t));
      if (grid.rows > 0 && bytes < rowBytes)
        return m.Fail(grid.baseRaster + " holds less than one row of " + std::to_string(grid.columns) + " columns");
      rowsHeld = bytes / rowBytes;
    }
    if (!scratch.Create(kScratchDirectory, grid.columns, grid.rows, rowsHeld, error)) return m.Fail(error);
    if (!scratch.CopyRows(base.get(), kOverlayMarker, error)) return m.Fail(error);
    // A short base raster is only noted here, but the merge fails if an overlay row falls on a
    // grid row that was not copied.
    if (scratch.RowsCopied() < scratch.Rows()) {
      m.Note(grid.baseRaster + " holds " + std::to_string(scratch.RowsCopied()) + " of its " +
             std::to_string(scratch.Rows()) + " rows");
    }
  }

  {
    File overlay(control.overlayRaster, "rb");
    if (!OpenInput(control.overlayRaster, overlay, m)) return false;
    // Zero columns or rows pass this test, and the merge then changes nothing.
    if (control.overlayColumns < 0 || control.overlayRows < 0)
      return m.Fail("the overlay raster cannot have " + std::to_string(control.overlayColumns) +
                    " columns and " + std::to_string(control.overlayRows) + " rows (numbers 10 and 11)");
    OverlayPlacement placement;
    placement.columns = control.overlayColumns;
    placement.rows = control.overlayRows;
    placement.noData = control.noData;
    // The arguments swap between the axes because rows count downward while y grows upward. With
    // cell size 100, grid x 1000 and overlay x 1250 give 2.5, cut to 2, so overlay column 1 lands
    // on grid column 3. Grid y 5000 and overlay y 4700 give 3, so overlay row 1 lands on grid row
    // 4.
    if (!CellOffset(grid.x, control.overlayX, grid.cellSize, placement.columnOffset) ||
        !CellOffset(control.overlayY, grid.y, grid.cellSize, placement.rowOffset)) {
      return m.Fail("the overlay raster's edges give no cell offset");
    }
    std::string note;
    if (!OverlayLandUse(overlay.get(), placement, scratch, error, note)) return m.Fail(error);
    m.Note(note);
  }

  std::optional<fio::ListReader> table;
  if (!ReadText(kOverlayAttributesFile, table, m)) return false;
  if (!ReadOverlayAttributes(*table, attributes->overlay, error)) return m.Fail(error);
  if (!ReadText(control.baseAttributes, table, m)) return false;
  if (!ReadBaseAttributes(*table, attributes->base, error)) return m.Fail(error);

  std::vector<int32_t> zones;
  if (!ReadZoneList(control.zoneList, zones, m)) return false;

  // Reads through the stream opened near the start, which therefore has to stay open until the
  // tally is done.
  FileZoneCells cells(zoneCells.get(), grid.zoneCells);
  RasterView raster{scratch.Cells(), scratch.Columns(), scratch.Rows(), scratch.RowsCopied()};
  std::vector<ZoneLandUseRecord> records;
  std::string note;
  // The result is held back until the table is written, so a failed tally still delivers its
  // finished zones.
  const bool tallied =
      TallyZones(zones, cells, raster, *attributes, {grid.cellArea, control.noData}, records, error, note);
  m.Note(note);
  // Records of the zones tallied before a failure stay in the table.
  // A table cut short (a full disk) is found only when the file is closed.
  const bool written = WriteZoneTable(zoneTable.get(), records);
  // Close comes first in the test so that it runs even after a failed write. A write failure is
  // reported in place of a tally failure when both occur.
  if (!zoneTable.Close() || !written) return m.Fail(control.zoneTable + " cannot be written");
  if (!tallied) return m.Fail(error);
  return true;
}

}  // namespace tarvo::overlay
