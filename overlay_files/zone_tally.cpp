#include "overlay_files/zone_tally.h"

#include <cstddef>

namespace tarvo::overlay {
namespace {

constexpr float kPercent = 100.0f;

// Running sums of the zone being tallied.
struct ZoneSums {
  float zoneArea = 0.0f;
  std::array<float, kAttributeColumns + 1> percent{};  // by attribute column
  float flaggedArea = 0.0f;
  std::array<float, kValueAttributes> valueArea{};
  std::array<float, kValueAttributes> valueSum{};
};

constexpr size_t kAttributeValues = 65536;  // every 16-bit attribute
constexpr int kLowestAttribute = -32768;

// attribute / 100 x cell area for every 16-bit attribute, worked out once a call rather than once
// a cell and column (the same single-precision quotient and product either way).
std::vector<float> PercentAreas(float cellArea) {
  std::vector<float> t(kAttributeValues);
  for (size_t k = 0; k < kAttributeValues; ++k)
    t[k] = static_cast<float>(static_cast<int>(k) + kLowestAttribute) / kPercent * cellArea;
  return t;
}

void AddClass(ZoneSums& sums, const ClassAttributes& a, const std::vector<float>& percentArea, float cellArea) {
  for (int column : kPercentColumns) {
    sums.percent[static_cast<size_t>(column)] +=
        percentArea[static_cast<size_t>(a.percent[static_cast<size_t>(column)] - kLowestAttribute)];
  }
  if (a.flag > 0) sums.flaggedArea += cellArea;
  for (size_t k = 0; k < a.value.size(); ++k) {
    if (a.value[k] > 0.0f) {
      sums.valueArea[k] += cellArea;
      sums.valueSum[k] += a.value[k] * cellArea;
    }
  }
}

ZoneLandUseRecord RecordOf(int32_t zone, const ZoneSums& sums) {
  ZoneLandUseRecord r;
  r.zone = zone;
  r.values[0] = sums.zoneArea;
  for (int column : kPercentColumns) {
    r.values[static_cast<size_t>(column - 1)] = sums.percent[static_cast<size_t>(column)];
  }
  r.values[kFlagColumn - 1] = sums.flaggedArea / sums.zoneArea;
  for (size_t k = 0; k < sums.valueArea.size(); ++k) {
    r.values[kFirstValueColumn - 1 + k] =
        sums.valueArea[k] > 0.0f ? sums.valueSum[k] / sums.valueArea[k] : 0.0f;
  }
  return r;
}

ZoneLandUseRecord ZeroRecord(int32_t zone) {
  ZoneLandUseRecord r;
  r.zone = zone;
  return r;
}

// Zone-cell records read a few ahead of the tally, with the raster cell of each one asked of
// memory as it is read: the cells are scattered over the raster, and a tally that waited for each
// one in turn would spend its time in memory latency. The records, their statuses and messages
// come out exactly in file order.
class LookaheadCells {
 public:
  LookaheadCells(ZoneCellSource& source, const RasterView& raster) : source_(source), raster_(raster) {}

  int Next(ZoneCell& cell, std::string& error) {
    while (!ended_ && count_ < kAhead) ReadOne();
    if (count_ == 0) {
      error = error_;
      return endStatus_;
    }
    cell = ring_[head_];
    head_ = (head_ + 1) % kAhead;
    --count_;
    return 1;
  }

 private:
  static constexpr size_t kAhead = 32;

  void ReadOne() {
    ZoneCell cell;
    const int status = source_.Next(cell, error_);
    if (status != 1) {
      ended_ = true;
      endStatus_ = status;
      return;
    }
    if (cell.row >= 1 && cell.row <= raster_.rowsCopied && cell.column >= 1 && cell.column <= raster_.columns) {
      __builtin_prefetch(raster_.cells + static_cast<size_t>(cell.row - 1) * static_cast<size_t>(raster_.columns) +
                         static_cast<size_t>(cell.column - 1));
    }
    ring_[(head_ + count_) % kAhead] = cell;
    ++count_;
  }

  ZoneCellSource& source_;
  const RasterView& raster_;
  std::array<ZoneCell, kAhead> ring_{};
  size_t head_ = 0;
  size_t count_ = 0;
  bool ended_ = false;
  int endStatus_ = 0;
  std::string error_;
};

class Tally {
 public:
  Tally(const std::vector<int32_t>& zoneList, const RasterView& raster, const ClassAttributeTable& attributes,
        const TallySettings& settings, std::vector<ZoneLandUseRecord>& records)
      : zoneList_(zoneList),
        raster_(raster),
        attributes_(attributes),
        settings_(settings),
        records_(records),
        percentArea_(PercentAreas(settings.cellArea)) {}

  bool AddCell(const ZoneCell& cell, std::string& error) {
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
    const size_t at = static_cast<size_t>(cell.row - 1) * static_cast<size_t>(raster_.columns) +
                      static_cast<size_t>(cell.column - 1);
    int32_t code = raster_.cells[at];
    sums_.zoneArea += settings_.cellArea;
    const ClassAttributeLayer* layer = &attributes_.base;
    if (code >= kOverlayMarker) {
      code -= kOverlayMarker;
      layer = &attributes_.overlay;
    }
    if (code == kNotAClass || code == settings_.noData) return true;
    if (const ClassAttributes* a = layer->Find(code)) AddClass(sums_, *a, percentArea_, settings_.cellArea);
    return true;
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
  const std::vector<int32_t>& zoneList_;
  const RasterView& raster_;
  const ClassAttributeTable& attributes_;
  const TallySettings& settings_;
  std::vector<ZoneLandUseRecord>& records_;
  const std::vector<float> percentArea_;
  size_t next_ = 0;  // first zone-list entry not yet written
  int32_t current_ = 0;
  ZoneSums sums_;
};

}  // namespace

bool TallyZones(const std::vector<int32_t>& zoneList, ZoneCellSource& source, const RasterView& raster,
                const ClassAttributeTable& attributes, const TallySettings& settings,
                std::vector<ZoneLandUseRecord>& records, std::string& error, std::string& note) {
  records.clear();
  note.clear();
  LookaheadCells cells(source, raster);
  Tally tally(zoneList, raster, attributes, settings, records);
  ZoneCell cell;
  int status = cells.Next(cell, error);
  if (status < 0) return false;
  if (status == 0) {
    // No zone has a cell: every zone of the list gets its zero record.
    tally.ZeroRest();
    return true;
  }
  tally.Start(cell.zone);
  if (!tally.AddCell(cell, error)) return false;
  for (;;) {
    status = cells.Next(cell, error);
    if (status < 0) return false;
    if (status == 0) return tally.Close(error);  // later zone-list entries get no record
    if (cell.zone == tally.Current()) {
      if (!tally.AddCell(cell, error)) return false;
      continue;
    }
    if (!tally.Close(error)) return false;
    if (tally.ListEnded()) {
      note = "the zone list ends before zone " + std::to_string(cell.zone) +
             " of the zone-cell list; its cells and those after them are not tallied";
      return true;
    }
    tally.Start(cell.zone);
    if (!tally.AddCell(cell, error)) return false;
  }
}

}  // namespace tarvo::overlay
