#include "overlay_files/zone_tally.h"

#include <algorithm>
#include <cstddef>

namespace tarvo::overlay {
namespace {

constexpr float kPercent = 100.0f;

// What a cell adds to the sums of its zone, one value a sum: the percentage columns in the order of
// kPercentColumns, then the flagged area, the area where each value attribute is above 0, and each
// value attribute times that area. A cell adds the whole row, so that a sum a class does not add to
// gets 0: exact, since such a sum starts at +0 and so never holds -0, the one value that adding +0
// would change. Padded to whole vector registers.
constexpr size_t kFlagSum = kPercentColumns.size();
constexpr size_t kValueAreaSums = kFlagSum + 1;
constexpr size_t kValueSums = kValueAreaSums + kValueAttributes;
constexpr size_t kSums = 32;
static_assert(kValueSums + kValueAttributes <= kSums);

struct alignas(32) SumRow {
  std::array<float, kSums> v{};
};

// The row of a class: attribute / 100 x cell area for each percentage column, cell area or 0 for
// the flag and for each value's area, value x cell area or 0 for the value sums (the same
// single-precision quotients and products as a cell-by-cell sum).
SumRow RowOf(const ClassAttributes& a, float cellArea) {
  SumRow row;
  for (size_t i = 0; i < kPercentColumns.size(); ++i)
    row.v[i] = static_cast<float>(a.percent[static_cast<size_t>(kPercentColumns[i])]) / kPercent * cellArea;
  if (a.flag > 0) row.v[kFlagSum] = cellArea;
  for (size_t k = 0; k < a.value.size(); ++k) {
    if (a.value[k] > 0.0f) {
      row.v[kValueAreaSums + k] = cellArea;
      row.v[kValueSums + k] = a.value[k] * cellArea;
    }
  }
  return row;
}

// Running sums of the zone being tallied.
struct ZoneSums {
  float zoneArea = 0.0f;
  SumRow sums;

  void Add(const SumRow& row) {
    for (size_t i = 0; i < kSums; ++i) sums.v[i] += row.v[i];
  }
};

ZoneLandUseRecord RecordOf(int32_t zone, const ZoneSums& z) {
  ZoneLandUseRecord r;
  r.zone = zone;
  r.values[0] = z.zoneArea;
  for (size_t i = 0; i < kPercentColumns.size(); ++i)
    r.values[static_cast<size_t>(kPercentColumns[i] - 1)] = z.sums.v[i];
  r.values[kFlagColumn - 1] = z.sums.v[kFlagSum] / z.zoneArea;
  for (size_t k = 0; k < kValueAttributes; ++k) {
    const float area = z.sums.v[kValueAreaSums + k];
    r.values[kFirstValueColumn - 1 + k] = area > 0.0f ? z.sums.v[kValueSums + k] / area : 0.0f;
  }
  return r;
}

// The rows of one layer's classes, each worked out when a cell of its class is first met rather
// than once a cell.
class LayerRows {
 public:
  LayerRows(const ClassAttributeLayer& layer, float cellArea)
      : layer_(layer),
        cellArea_(cellArea),
        slot_(layer.DirectCodes(), kNotYet),
        unlisted_(RowOf(ClassAttributes{}, cellArea)) {}

  // The row of a code in 1..280000 that Find has already worked out, or of one above every code
  // listed; null for any other code.
  const SumRow* Known(int32_t code) const {
    if (code < 1 || code > kMaxDirectClassCode) return nullptr;
    if (static_cast<size_t>(code) >= slot_.size()) return &unlisted_;
    const int32_t slot = slot_[static_cast<size_t>(code)];
    return slot == kNotYet ? nullptr : &rows_[static_cast<size_t>(slot)];
  }

  // Null for a code that no table lists and that lies outside 1..280000.
  const SumRow* Find(int32_t code) {
    if (code >= 1 && code <= kMaxDirectClassCode) {
      if (static_cast<size_t>(code) >= slot_.size()) return &unlisted_;
      int32_t& slot = slot_[static_cast<size_t>(code)];
      if (slot == kNotYet) {
        slot = static_cast<int32_t>(rows_.size());
        rows_.push_back(RowOf(*layer_.Find(code), cellArea_));
      }
      return &rows_[static_cast<size_t>(slot)];
    }
    const ClassAttributes* a = layer_.Find(code);
    if (a == nullptr) return nullptr;
    other_ = RowOf(*a, cellArea_);
    return &other_;
  }

 private:
  static constexpr int32_t kNotYet = -1;
  const ClassAttributeLayer& layer_;
  const float cellArea_;
  std::vector<int32_t> slot_;  // by code: the row's place in rows_
  std::vector<SumRow> rows_;
  const SumRow unlisted_;  // a code in 1..280000 above every code listed
  SumRow other_;  // the row of the last code found outside slot_
};

ZoneLandUseRecord ZeroRecord(int32_t zone) {
  ZoneLandUseRecord r;
  r.zone = zone;
  return r;
}

// Zone-cell records read a block at a time, with the raster cell of every record of the block
// read before the block is tallied: the cells are scattered over the raster, and a loop that does
// nothing else keeps many of those reads in flight at once, where a tally that waited for each one
// in turn would spend its time in memory latency. The records, their statuses and messages come
// out exactly in file order.
class BlockedCells {
 public:
  BlockedCells(ZoneCellSource& source, const RasterView& raster)
      : source_(source), raster_(raster), cells_(kBlock), place_(kBlock), codes_(kBlock) {}

  // As ZoneCellSource::Next; `code` is the record's raster cell when the record lies within the
  // rows copied.
  int Next(ZoneCell& cell, int32_t& code, std::string& error) {
    while (at_ == count_) {
      if (status_ != 1) {
        error = error_;
        return status_;
      }
      Refill();
    }
    cell = cells_[at_];
    code = codes_[at_];
    ++at_;
    return 1;
  }

  // The records read but not yet taken (and their codes), without reading more.
  size_t Buffered(const ZoneCell*& cells, const int32_t*& codes) const {
    cells = cells_.data() + at_;
    codes = codes_.data() + at_;
    return count_ - at_;
  }
  void Take(size_t records) { at_ += records; }

 private:
  static constexpr size_t kBlock = 4096;
  static constexpr size_t kAhead = 64;
  static constexpr uint64_t kOutside = ~uint64_t{0};  // a record outside the rows copied

  void Refill() {
    count_ = source_.NextBlock(cells_.data(), kBlock, status_, error_);
    at_ = 0;
    const int32_t* raster = raster_.cells;
    const auto columns = static_cast<uint64_t>(std::max<int64_t>(raster_.columns, 0));
    const auto rows = static_cast<uint64_t>(std::max<int64_t>(raster_.rowsCopied, 0));
    for (size_t k = 0; k < count_; ++k) {
      const auto row = static_cast<uint64_t>(static_cast<int64_t>(cells_[k].row) - 1);
      const auto column = static_cast<uint64_t>(static_cast<int64_t>(cells_[k].column) - 1);
      place_[k] = row < rows && column < columns ? row * columns + column : kOutside;
    }
    for (size_t k = 0; k < count_; ++k) {
      // The cell some records on is asked of memory now, so that it has arrived when it is read.
      if (k + kAhead < count_ && place_[k + kAhead] != kOutside) __builtin_prefetch(raster + place_[k + kAhead]);
      codes_[k] = place_[k] != kOutside ? raster[place_[k]] : 0;
    }
  }

  ZoneCellSource& source_;
  const RasterView& raster_;
  std::vector<ZoneCell> cells_;
  std::vector<uint64_t> place_;  // of each record's cell in the raster
  std::vector<int32_t> codes_;
  size_t count_ = 0;
  size_t at_ = 0;
  int status_ = 1;
  std::string error_;
};

class Tally {
 public:
  Tally(const std::vector<int32_t>& zoneList, const RasterView& raster, const ClassAttributeTable& attributes,
        const TallySettings& settings, std::vector<ZoneLandUseRecord>& records)
      : zoneList_(zoneList),
        raster_(raster),
        settings_(settings),
        records_(records),
        baseRows_(attributes.base, settings.cellArea),
        overlayRows_(attributes.overlay, settings.cellArea) {}

  // `code`: the cell's class in the scratch raster, read ahead of the tally.
  bool AddCell(const ZoneCell& cell, int32_t code, std::string& error) {
    if (cell.row < 1 || cell.row > raster_.gridRows || cell.column < 1 || cell.column > raster_.columns) {
      error = "zone-cell record of zone " + std::to_string(cell.zone) + " at row " +
              std::to_string(cell.row) + ", column " + std::to_string(cell.column) +
              " lies outside the base grid";
      return false;
    }
    if (cell.row > raster_.rowsCopied) {
      error = "scratch raster row " + std::to_string(cell.row) +
              " cannot be read: the base raster holds only " + std::to_string(raster_.rowsCopied) + " rows";
      return false;
    }
    sums_.zoneArea += settings_.cellArea;
    if (const SumRow* row = RowFor(code)) sums_.Add(*row);
    return true;
  }

  // Adds the leading cells of the current zone that AddCell would add without an error and whose
  // row is known already, all in one loop that calls nothing, so that the sums stay in registers;
  // returns how many. The cell it stops at is AddCell's.
  size_t AddRun(const ZoneCell* cells, const int32_t* codes, size_t count) {
    const float cellArea = settings_.cellArea;
    const auto rows = static_cast<uint64_t>(std::max<int64_t>(std::min(raster_.rowsCopied, raster_.gridRows), 0));
    const auto columns = static_cast<uint64_t>(std::max<int64_t>(raster_.columns, 0));
    ZoneSums sums = sums_;
    size_t k = 0;
    for (; k < count; ++k) {
      const ZoneCell& cell = cells[k];
      if (cell.zone != current_ || static_cast<uint64_t>(static_cast<int64_t>(cell.row) - 1) >= rows ||
          static_cast<uint64_t>(static_cast<int64_t>(cell.column) - 1) >= columns) {
        break;
      }
      bool known = false;
      const SumRow* row = KnownRowFor(codes[k], known);
      if (!known) break;
      sums.zoneArea += cellArea;
      if (row != nullptr) sums.Add(*row);
    }
    sums_ = sums;
    return k;
  }

  void Start(int32_t zone) {
    current_ = zone;
    sums_ = ZoneSums{};
  }

  // Writes zero records for the zone-list entries before the current zone, then its own record.
  bool Close(std::string& error) {
    size_t at = next_;
    while (at < zoneList_.size() && zoneList_[at] != current_) ++at;
    if (at == zoneList_.size()) {
      error = "zone " + std::to_string(current_) +
              " of the zone-cell list is not in the zone list, or not in the zone list's order";
      return false;
    }
    while (next_ < at) records_.push_back(ZeroRecord(zoneList_[next_++]));
    records_.push_back(RecordOf(current_, sums_));
    ++next_;
    return true;
  }

  bool ListEnded() const { return next_ == zoneList_.size(); }
  int32_t Current() const { return current_; }

  void ZeroRest() {
    while (next_ < zoneList_.size()) records_.push_back(ZeroRecord(zoneList_[next_++]));
  }

 private:
  // RowFor's row when it needs no working out (`known`); `known` false otherwise.
  const SumRow* KnownRowFor(int32_t code, bool& known) const {
    const LayerRows* layer = &baseRows_;
    if (code >= kOverlayMarker) {
      code -= kOverlayMarker;
      layer = &overlayRows_;
    }
    if (code == kNotAClass || code == settings_.noData) {
      known = true;
      return nullptr;
    }
    const SumRow* row = layer->Known(code);
    known = row != nullptr;
    return row;
  }

  // The row a cell of raster code `code` adds; null for a cell that adds only to the zone's area.
  const SumRow* RowFor(int32_t code) {
    LayerRows* layer = &baseRows_;
    if (code >= kOverlayMarker) {
      code -= kOverlayMarker;
      layer = &overlayRows_;
    }
    if (code == kNotAClass || code == settings_.noData) return nullptr;
    return layer->Find(code);
  }

  const std::vector<int32_t>& zoneList_;
  const RasterView& raster_;
  const TallySettings& settings_;
  std::vector<ZoneLandUseRecord>& records_;
  LayerRows baseRows_;
  LayerRows overlayRows_;
  size_t next_ = 0;  // first zone-list entry not yet written
  int32_t current_ = 0;
  ZoneSums sums_;
};

}  // namespace

size_t ZoneCellSource::NextBlock(ZoneCell* cells, size_t capacity, int& status, std::string& error) {
  size_t count = 0;
  status = 1;
  while (count < capacity && (status = Next(cells[count], error)) == 1) ++count;
  return count;
}

bool TallyZones(const std::vector<int32_t>& zoneList, ZoneCellSource& source, const RasterView& raster,
                const ClassAttributeTable& attributes, const TallySettings& settings,
                std::vector<ZoneLandUseRecord>& records, std::string& error, std::string& note) {
  records.clear();
  note.clear();
  BlockedCells cells(source, raster);
  Tally tally(zoneList, raster, attributes, settings, records);
  ZoneCell cell;
  int32_t code = 0;
  int status = cells.Next(cell, code, error);
  if (status < 0) return false;
  if (status == 0) {
    // No zone has a cell: every zone of the list gets its zero record.
    tally.ZeroRest();
    return true;
  }
  tally.Start(cell.zone);
  if (!tally.AddCell(cell, code, error)) return false;
  for (;;) {
    const ZoneCell* run = nullptr;
    const int32_t* runCodes = nullptr;
    const size_t buffered = cells.Buffered(run, runCodes);
    cells.Take(tally.AddRun(run, runCodes, buffered));
    status = cells.Next(cell, code, error);
    if (status < 0) return false;
    if (status == 0) return tally.Close(error);  // later zone-list entries get no record
    if (cell.zone == tally.Current()) {
      if (!tally.AddCell(cell, code, error)) return false;
      continue;
    }
    if (!tally.Close(error)) return false;
    if (tally.ListEnded()) {
      note = "the zone list ends before zone " + std::to_string(cell.zone) +
             " of the zone-cell list; its cells and those after them are not tallied";
      return true;
    }
    tally.Start(cell.zone);
    if (!tally.AddCell(cell, code, error)) return false;
  }
}

}  // namespace tarvo::overlay
