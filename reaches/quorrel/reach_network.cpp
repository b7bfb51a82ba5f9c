/*
 * Runs a reach model described by a ReachModel table: it reads parameters and reaches, routes
 * loads down the network and writes a load table and a diagnostic table. RunReachModel drives the
 * steps, and they share one ReachNetwork, where each step fills tables that later ones read. Node
 * indexing, source loads and attenuation must be complete before AccumulateLoads, which goes
 * through the reaches once per column in file order and so relies on upstream reaches being listed
 * first. Input faults travel as ReadError to RunReachModel, which reports them and stops before
 * any output file is touched.
 */
#include "reaches/quorrel/reach_network.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <unordered_map>

namespace tarvo::reaches {
namespace {

using platform::fortran::ListReader;
using platform::fortran::ReadError;

// ---------------------------------------------------------------------------------------------
// Messages (standard error), each prefixed with the library's name.

std::string CannotOpen(const char* what, std::string_view name) {
  return std::string("cannot open ") + what + " '" + std::string(name) + "'";
}
std::string CountTooLarge(const char* what, int count, int capacity) {
  return std::string(what) + " count " + std::to_string(count) + " is more than the " +
         std::to_string(capacity) + " the record layout holds";
}
std::string DecayCountTooLarge(int count, int capacity) {
  return "decay coefficient count " + std::to_string(count) + " is more than the " +
         std::to_string(capacity) + " the parameter layout holds";
}
std::string ShortRecord(int32_t seq, std::size_t values) {
  return "the record of reach " + std::to_string(seq) + " ends before its " + std::to_string(values) +
         " values";
}
std::string ParameterFileEnds(const char* what) { return std::string("the file ends before ") + what; }
// NaN and infinities are refused as a number beyond single precision is: they would reach every
// load downstream.
std::string NotFiniteText(float value) { return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf"; }
std::string NotFinite(float value) { return NotFiniteText(value) + " is not a finite number"; }
std::string NotFiniteInRecord(int32_t seq, std::size_t valueNumber, float value) {
  return "value " + std::to_string(valueNumber) + " of the record of reach " + std::to_string(seq) + " is " +
         NotFiniteText(value) + ", not a finite number";
}
std::string ListedBeforeUpstream(int32_t reach, int32_t upstream) {
  return "reach " + std::to_string(reach) + " is listed before reach " + std::to_string(upstream) +
         " that flows into it, so it receives nothing from it";
}
std::string MoreListedBeforeUpstream(std::size_t more) {
  return std::to_string(more) + " more reaches are listed before reaches that flow into them";
}
std::string CannotWrite(std::string_view name) { return "cannot write '" + std::string(name) + "'"; }
const char* const kOutOfMemory = "not enough memory for the reach network";
// The closing line of every call that ends without its load table; warnings come without it.
const char* const kNoLoadTable = "no load table written";
const char* const kUnexpected = "unexpected failure: ";

void Report(const ReachModel& model, const std::string& text) {
  std::cerr << model.library << ": " << text << '\n';
}

constexpr std::size_t kOrderWarningsShown = 10;  // further ones are only counted
constexpr float kMinReservoirLoad = 0.0000001f;  // hydraulic load of a reservoir that has none
// Without this floor a flow of 0 raised to a negative exponent would give an infinite rate.
constexpr float kMinDecayFlow = 0.0001f;         // smaller flows enter the power law as this
constexpr float kLowFlowLimit = 1.0f;            // phosphorus switch 2: k1 below this flow
constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kLabelWidth = 80;
constexpr std::size_t kFlushBytes = 1 << 20;
// Node numbers are looked up in a direct table while their range is at most this many per reach
// (plus a few), in a hash table beyond.
constexpr uint64_t kDenseNodesPerReach = 8;
constexpr uint64_t kDenseNodesExtra = 4096;

// ---------------------------------------------------------------------------------------------
// Reading

Table<float>* ScalarField(ReachNetwork& net, RecordField f) {
  // A null result means that the field is not a scalar. ReadReachFile relies on this to choose
  // between ScalarField and ArrayField, so a new field belongs in exactly one of the two.
  switch (f) {
    case RecordField::UpstreamShare:
      return &net.F;
    case RecordField::Flow:
      return &net.Q;
    case RecordField::TravelTime:
      return &net.T;
    case RecordField::HydraulicLoad:
      return &net.H;
    case RecordField::UpstreamArea:
      return &net.upstreamArea;
    case RecordField::LocalArea:
      return &net.localArea;
    case RecordField::ConcentrationFactor:
      return &net.concentrationFactor;
    case RecordField::LoadFactor:
      return &net.loadFactor;
    default:
      return nullptr;
  }
}

Columns* ArrayField(ReachNetwork& net, RecordField f) {
  switch (f) {
    case RecordField::SourceValues:
      return &net.sourceValues;
    case RecordField::DeliveryValues:
      return &net.deliveryValues;
    case RecordField::Attributes:
      return &net.attributes;
    case RecordField::ExtraLoads:
      return &net.extraLoads;
    case RecordField::ExtraAreas:
      return &net.extraAreas;
    default:
      return nullptr;
  }
}

// Values that the layout reads into an array field (attributes keep room for the 16 written).
int ValuesRead(const ReachNetwork& net, RecordField f) {
  // This count sets how far the reader moves along a record, so it must match the file and not the
  // width of the table, which can be larger for attributes.
  switch (f) {
    case RecordField::SourceValues:
      return net.n1;
    case RecordField::DeliveryValues:
      return net.n2;
    case RecordField::Attributes:
      return net.n3;
    case RecordField::ExtraLoads:
    case RecordField::ExtraAreas:
      return kExtraColumns;
    default:
      return 1;
  }
}

// Columns of the source-load tables by the model's source rule.
void ResetSourceLoads(ReachNetwork& net) {
  // One column per source when sources are kept apart, otherwise a single summed column. The class
  // tables get columns only under the linear rule; with none, the class loops have nothing to do.
  net.inc.Reset(net.model->sources == SourceRule::PerSource ? net.n1 : 1);
  const bool classes = net.model->sources == SourceRule::LinearSummed;
  net.classLoad.Reset(classes ? net.n2 : 0);
  net.classArea.Reset(classes ? net.n2 : 0);
}

// The text names the part of the file that was being read, so that the message tells where the
// parameters broke off.
void Need(ListReader& in, bool ok, const char* what) {
  if (!ok) in.Fail(ParameterFileEnds(what));
}

// One real of the parameter file; false when the file has ended.
bool ReadFinite(ListReader& in, float& value) {
  if (!in.Read(value)) return false;
  if (!std::isfinite(value)) in.Fail(NotFinite(value));
  return true;
}

// Dense numbers for the from- and to-nodes, outlet marks, and the check that every reach comes
// after the reaches that flow into it.
void IndexNodes(ReachNetwork& net) {
  const std::size_t n = net.reaches;
  net.up.assign(n, 0);
  net.down.assign(n, 0);
  // The range search below needs at least one node; an empty network keeps empty tables.
  if (n == 0) {
    net.nodes = 0;
    return;
  }
  // The bounds are 64-bit because the distance between two 32-bit node numbers can reach
  // 4294967295, which a 32-bit difference cannot hold.
  int64_t lo = std::numeric_limits<int64_t>::max(), hi = std::numeric_limits<int64_t>::min();
  for (std::size_t i = 0; i < n; ++i) {
    lo = std::min({lo, int64_t{net.fromNode[i]}, int64_t{net.toNode[i]}});
    hi = std::max({hi, int64_t{net.fromNode[i]}, int64_t{net.toNode[i]}});
  }
  // Nodes get the numbers 0, 1, 2 and so on in the order they are first met. With 1000 reaches the
  // direct table is used up to a range of 8 * 1000 + 4096 = 12096.
  uint32_t next = 0;
  // A direct table while the node numbers are not much sparser than the reaches, a hash otherwise.
  if (static_cast<uint64_t>(hi - lo) <= kDenseNodesPerReach * static_cast<uint64_t>(n) + kDenseNodesExtra) {
    // UINT32_MAX marks a node number not met yet, and the table is offset by the lowest node so
    // that negative numbers work too.
    Table<uint32_t> dense(static_cast<std::size_t>(hi - lo) + 1, UINT32_MAX);
    auto id = [&](int32_t node) {
      uint32_t& d = dense[static_cast<std::size_t>(node - lo)];
      if (d == UINT32_MAX) d = next++;
      return d;
    };
    for (std::size_t i = 0; i < n; ++i) {
      net.up[i] = id(net.fromNode[i]);
      net.down[i] = id(net.toNode[i]);
    }
  } else {
    std::unordered_map<int32_t, uint32_t> dense;
    // A reach brings at most two new nodes, so this reservation avoids rehashing.
    dense.reserve(2 * n);
    auto id = [&](int32_t node) {
      auto [it, added] = dense.try_emplace(node, next);
      if (added) ++next;
      return it->second;
    };
    for (std::size_t i = 0; i < n; ++i) {
      net.up[i] = id(net.fromNode[i]);
      net.down[i] = id(net.toNode[i]);
    }
  }
  net.nodes = next;

  // The value n stands for a node that no reach leaves.
  std::vector<std::size_t> firstLeaving(net.nodes, n);
  // Going backwards lets the lowest row overwrite later ones, which leaves the first reach out of
  // each node.
  for (std::size_t i = n; i-- > 0;) firstLeaving[net.up[i]] = i;
  net.isOutlet.assign(n, 0);
  std::size_t misordered = 0;
  for (std::size_t k = 0; k < n; ++k) {
    // Reach k is an outlet when nothing leaves its lower node. If row 2 flows into a node that row
    // 0 leaves, j is 0 and smaller than k: row 0 has already taken its inflow when row 2 delivers.
    // The run goes on with a warning, and a reach that returns to its own node (j equal to k) gets
    // none.
    std::size_t j = firstLeaving[net.down[k]];
    net.isOutlet[k] = j == n ? 1 : 0;
    if (j < k) {
      if (misordered < kOrderWarningsShown) Report(*net.model, ListedBeforeUpstream(net.seq[j], net.seq[k]));
      ++misordered;
    }
  }
  if (misordered > kOrderWarningsShown)
    Report(*net.model, MoreListedBeforeUpstream(misordered - kOrderWarningsShown));
}

// ---------------------------------------------------------------------------------------------
// Output files: written only when the call has lines for them, so a file that gets none keeps
// what it held.

// Only a plain file is removed: an output named as a device or a pipe stays.
void RemoveRegularFile(const std::string& path) {
  // symlink_status does not follow links, so a symbolic link is left in place as well. Errors go
  // into ec and are dropped, since the failed write has already been reported.
  std::error_code ec;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) std::filesystem::remove(path, ec);
}

// Buffers lines and opens the file for writing only when the first block goes out. Prepare comes
// first, then Line, then Close; the destructor releases the handle but does not write what is
// still buffered, so a result counts only after Close has returned true.
class OutputFile {
 public:
  explicit OutputFile(std::string path) : path_(std::move(path)) {}
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() {
    if (f_) std::fclose(f_);
  }
  // Creates a missing file without touching an existing one.
  bool Prepare() {
    // Append mode creates the file and proves that it can be opened for writing, while the present
    // content stays until Flush opens it again.
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    return true;
  }
  void Line(const std::string& line) {
    buf_ += line;
    buf_ += '\n';
    if (buf_.size() >= kFlushBytes) Flush();
  }
  bool Close() {
    // The last block has to go out before the handle is closed. fclose can itself report a late
    // write error, so its result counts, and clearing the pointer keeps the destructor from
    // closing twice.
    Flush();
    if (f_ && std::fclose(f_) != 0) ok_ = false;
    f_ = nullptr;
    return ok_;
  }
  const std::string& Path() const { return path_; }

 private:
  void Flush() {
    // Returning on an empty buffer is what leaves a file without lines untouched, because the open
    // below truncates. Once a write has failed ok_ stays false and nothing more is written.
    if (buf_.empty() || !ok_) return;
    if (!f_) f_ = std::fopen(path_.c_str(), "wb");
    if (!f_ || std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size()) ok_ = false;
    buf_.clear();
  }
  std::string path_;
  std::string buf_;
  std::FILE* f_ = nullptr;
  bool ok_ = true;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {
// 2097152 bytes, the size from which a table is mapped instead of taken from the heap.
constexpr std::size_t kHugePage = std::size_t{1} << 21;
// Rounds up to whole huge pages: 2097153 bytes become 4194304. AllocateTable and FreeTable both
// use it, so the length unmapped equals the length mapped.
std::size_t MappedBytes(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
}  // namespace

// The block must go back through FreeTable with the same byte count, since that count alone
// decides between heap and mapping. Mapped blocks start out zeroed and heap blocks do not, so
// callers must not count on either.
void* AllocateTable(std::size_t bytes) {
  if (bytes < kHugePage) return ::operator new(bytes);
  const std::size_t length = MappedBytes(bytes);
  // Mapped with a huge page's worth to spare, then cut to a block that starts on a huge page.
  void* map = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Reported like a failed operator new, so callers handle one kind of failure for both paths.
  if (map == MAP_FAILED) throw std::bad_alloc();
  const auto base = reinterpret_cast<std::uintptr_t>(map);
  // For a 2 MiB block, 4 MiB are mapped. If the mapping starts at 3 MiB, the block starts at 4
  // MiB; 1 MiB is returned in front of it and 1 MiB behind it.
  const std::uintptr_t aligned = (base + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > base) ::munmap(map, aligned - base);
  if (const std::size_t tail = base + length + kHugePage - (aligned + length); tail > 0)
    ::munmap(reinterpret_cast<void*>(aligned + length), tail);
  auto* block = reinterpret_cast<void*>(aligned);
  ::madvise(block, length, MADV_HUGEPAGE);  // an offer: without huge pages the block still works
  return block;
}

void FreeTable(void* p, std::size_t bytes) noexcept {
  if (p == nullptr) return;
  if (bytes < kHugePage)
    ::operator delete(p);
  else
    ::munmap(p, MappedBytes(bytes));
}

// The result points into the caller's text without copying, so it holds only as long as that text
// does. Padding is cut at the end alone: "out.dat" followed by three blanks, length 10, gives the
// seven characters of the name.
std::string_view FileNameArgument(const char* text, int32_t length) {
  if (!text || length <= 0) return {};
  std::string_view name(text, static_cast<std::size_t>(length));
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
  return name;
}

// The total over all source columns, which is the plain value when the sources were summed into
// one column and 0 when there are none.
float ReachNetwork::SumOut(std::size_t i) const {
  float s = 0;
  for (int c = 0; c < out.Count(); ++c) s += out.At(i, c);
  return s;
}

float ReachNetwork::SumInc(std::size_t i) const {
  float s = 0;
  for (int c = 0; c < inc.Count(); ++c) s += inc.At(i, c);
  return s;
}

// Fills the reach tables row by row in file order. The parameters must have been read before if
// the model computes its source loads here. All tables end with net.reaches rows, apart from
// source and delivery values that were used up during the read.
void ReadReachFile(ReachNetwork& net, ListReader& in) {
  const ReachModel& model = *net.model;
  // An array the layout does not have keeps no columns, and so no storage: it reads as 0.
  const auto has = [&](RecordField f) {
    return std::find(model.record.begin(), model.record.end(), f) != model.record.end();
  };
  net.sourceValues.Reset(has(RecordField::SourceValues) ? net.n1 : 0);
  net.deliveryValues.Reset(has(RecordField::DeliveryValues) ? net.n2 : 0);
  // Kept at least as wide as the load table needs, even when the file supplies fewer attributes.
  net.attributes.Reset(has(RecordField::Attributes) ? std::max(net.n3, kAttributesWritten) : 0);
  net.extraLoads.Reset(has(RecordField::ExtraLoads) ? kExtraColumns : 0);
  net.extraAreas.Reset(has(RecordField::ExtraAreas) ? kExtraColumns : 0);
  // Starts at 4 for the reach number, type and two nodes. The sediment layout with 5 sources and 4
  // delivery variables adds 6 scalars and 9 array values, which makes 19 values, 15 of them reals.
  std::size_t values = 4;
  for (RecordField f : model.record) values += static_cast<std::size_t>(ValuesRead(net, f));

  std::vector<float> reals(values - 4);
  // With the parameters read first, a record's source loads are its own business.
  if (model.sourcesAtRead) ResetSourceLoads(net);
  in.SkipLine();  // header, whatever it holds
  // Each value of a record takes at least two bytes, with its separator: storage is reserved
  // once for as many records as the file can hold (pages reserved and not written cost nothing).
  // A reservation the system refuses only means that the tables grow as they are filled.
  const std::size_t lines = in.BytesLeft() / (2 * values) + 1;
  // At 19 values a record takes at least 38 bytes, so 3800 bytes left lead to room for 101 rows.
  try {
    for (auto* v : {&net.seq, &net.fromNode, &net.toNode}) v->reserve(lines);
    net.type.reserve(lines);
    for (RecordField f : model.record) {
      if (Table<float>* scalar = ScalarField(net, f)) scalar->reserve(lines);
      if (Columns* array = ArrayField(net, f)) array->Reserve(lines);
    }
    if (model.sourcesAtRead)
      for (Columns* c : {&net.inc, &net.classLoad, &net.classArea}) c->Reserve(lines);
  } catch (const std::bad_alloc&) {
  }
  for (;;) {
    int32_t seq = 0, from = 0, to = 0;
    int16_t type = 0;
    // The file may end only here; once a reach number has been read, a missing value is a fault.
    if (!in.Read(seq)) break;  // end of file between records
    // Kept because a record can run over several lines, and a fault is reported where the record
    // began.
    const int startLine = in.Line();
    auto shortRecord = [&] { in.FailAt(startLine, ShortRecord(seq, values)); };
    if (!in.Read(type) || !in.Read(from) || !in.Read(to)) shortRecord();
    // The reals of the record in one read, then to their fields (an empty value stays 0).
    std::fill(reals.begin(), reals.end(), 0.0f);
    if (in.Read(std::span<float>(reals)) != reals.size()) shortRecord();
    // The first real is value 5 of the record, after the four integers, hence k + 5. Refusing the
    // record here keeps bad numbers out of every table.
    for (std::size_t k = 0; k < reals.size(); ++k)
      if (!std::isfinite(reals[k])) in.FailAt(startLine, NotFiniteInRecord(seq, k + 5, reals[k]));
    const float* next = reals.data();
    // For a model that computes loads at read these point into reals, whose content the next
    // record overwrites, so the loads have to be computed before the loop comes round.
    const float *source = nullptr, *delivery = nullptr;
    float localArea = 0.0f;
    for (RecordField f : model.record) {
      if (Table<float>* scalar = ScalarField(net, f)) {
        if (f == RecordField::LocalArea) localArea = *next;
        scalar->push_back(*next++);
      } else if (Columns* array = ArrayField(net, f)) {
        const int m = ValuesRead(net, f);
        if (model.sourcesAtRead && f == RecordField::SourceValues) {
          source = next;
        } else if (model.sourcesAtRead && f == RecordField::DeliveryValues) {
          delivery = next;
        } else {
          array->AddRow(next, m);
        }
        // The pointer moves on even when the values were only noted and not stored, or the fields
        // after them would be read from the wrong place.
        next += m;
      }
    }
    if (model.sourcesAtRead) {
      // net.reaches has not been raised yet, so it is the index of the rows added next. The row
      // pointers are taken after AddRow, as growing a table can move its storage.
      const std::size_t row = net.reaches;
      for (Columns* c : {&net.inc, &net.classLoad, &net.classArea}) c->AddRow();
      SourceLoadsOfReach(net, source, delivery, localArea, net.inc.Row(row), net.classLoad.Row(row),
                         net.classArea.Row(row));
    }
    in.EndRead();
    net.seq.push_back(seq);
    net.type.push_back(type);
    net.fromNode.push_back(from);
    net.toNode.push_back(to);
    ++net.reaches;
  }
  // Fields the layout does not have read as 0.
  for (auto* v : {&net.F, &net.Q, &net.T, &net.H, &net.upstreamArea, &net.localArea, &net.concentrationFactor,
                  &net.loadFactor})
    v->resize(net.reaches, 0.0f);
  // Source and delivery values consumed during the read were never stored, so giving them rows now
  // would only take memory.
  for (auto* c : {&net.sourceValues, &net.deliveryValues, &net.attributes, &net.extraLoads, &net.extraAreas})
    if (!model.sourcesAtRead || (c != &net.sourceValues && c != &net.deliveryValues)) c->EnsureRows(net.reaches);
}

// Follows the model's list of parameter lines step by step. The tables are sized from the counts
// before anything is read, so they have their full extent even if the file breaks off;
// RunReachModel still reads the reaches in that case.
void ReadParameterFile(ReachNetwork& net, ListReader& in) {
  ReachParameters& p = net.params;
  const ModelCapacities& cap = net.model->capacity;
  p.names.assign(static_cast<std::size_t>(net.n1), std::string());
  p.coefficient.assign(static_cast<std::size_t>(net.n1), 0.0f);
  p.factor.assign(static_cast<std::size_t>(net.n1), 0.0f);
  p.alpha.Reset(net.n2);
  p.alpha.Resize(static_cast<std::size_t>(net.n1));
  p.mean.assign(static_cast<std::size_t>(net.n2), 0.0f);
  std::string label;
  for (const ParamLine& line : net.model->parameters) {
    switch (line.step) {
      case ParamStep::Skip:
        for (int i = 0; i < line.count; ++i) Need(in, in.SkipLine(), "its heading lines");
        break;
      case ParamStep::Sources:
        for (int s = 0; s < net.n1; ++s) {
          auto si = static_cast<std::size_t>(s);
          // A source line holds name, coefficient, one alpha per delivery variable and factor: six
          // items with three variables. The chain of conditions stops at the first one that is
          // missing.
          bool ok = in.ReadText(p.names[si], kNameWidth) && ReadFinite(in, p.coefficient[si]);
          for (int d = 0; ok && d < net.n2; ++d) ok = ReadFinite(in, p.alpha.At(si, d));
          Need(in, ok && ReadFinite(in, p.factor[si]), "its source lines");
          in.EndRead();
        }
        break;
      case ParamStep::Means:
        for (int d = 0; d < net.n2; ++d) {
          Need(in, in.ReadText(label, kLabelWidth) && ReadFinite(in, p.mean[static_cast<std::size_t>(d)]),
               "its delivery-variable means");
          in.EndRead();
        }
        break;
      case ParamStep::Reservoir: {
        bool ok = in.ReadText(label, kLabelWidth);
        for (int k = 0; ok && k < line.count; ++k) ok = ReadFinite(in, p.reservoirK[k]);
        Need(in, ok, "its reservoir coefficients");
        in.EndRead();
        break;
      }
      case ParamStep::DecaySwitch:
        Need(in, in.ReadText(label, kLabelWidth) && in.Read(p.decaySwitch), "its decay switch");
        in.EndRead();
        break;
      case ParamStep::DecayCount:
        Need(in, in.ReadText(label, kLabelWidth) && in.Read(p.decayCount), "its decay coefficient count");
        // Checked before the coefficient step, which stores that many values in a fixed array.
        if (p.decayCount > cap.decayCoefficients)
          in.Fail(DecayCountTooLarge(p.decayCount, cap.decayCoefficients));
        // A negative count is taken as 0, so the loops over coefficients and thresholds do not
        // run.
        p.decayCount = std::max<int16_t>(p.decayCount, 0);
        in.EndRead();
        break;
      case ParamStep::DecayCoefficients:
      case ParamStep::UnusedDecayValues: {
        // Values of a layout line that the model has no use for still have to be read, so that the
        // next step starts at its own line.
        float unused[8];
        float* into = line.step == ParamStep::DecayCoefficients ? p.k : unused;
        bool ok = in.ReadText(label, kLabelWidth);
        for (int k = 0; ok && k < p.decayCount; ++k) ok = ReadFinite(in, into[k]);
        Need(in, ok, "its decay coefficients");
        in.EndRead();
        break;
      }
      case ParamStep::ClassThresholds: {
        // The line is expected only with switch 2; reading it otherwise would swallow whatever
        // follows. There is one threshold fewer than coefficients: three rates are separated by
        // two flows.
        if (p.decaySwitch != 2) break;
        bool ok = in.ReadText(label, kLabelWidth);
        for (int k = 0; ok && k < p.decayCount - 1; ++k) ok = ReadFinite(in, p.threshold[k]);
        Need(in, ok, "its flow-class thresholds");
        in.EndRead();
        break;
      }
    }
  }
}

// Computes one reach into rows the caller provides, so the same code serves loads computed at read
// and after it. inc needs one entry per source under the per-source rule and one otherwise; the
// class rows are written only by the linear rule.
void SourceLoadsOfReach(const ReachNetwork& net, const float* source, const float* delivery, float localArea,
                        float* inc, float* classLoad, float* classArea) {
  const ReachParameters& p = net.params;
  // Delivery of source s, exponential about the variables' means.
  auto exponentialDelivery = [&](std::size_t s) {
    // A variable at its mean contributes a factor of 1. With alpha 0.5, value 3 and mean 1 the
    // factor is exp(1), about 2.718.
    float d = 1.0f;
    for (int k = 0; k < net.n2; ++k)
      d *= std::exp(p.alpha.At(s, k) * (delivery[k] - p.mean[static_cast<std::size_t>(k)]));
    return d;
  };
  switch (net.model->sources) {
    case SourceRule::PerSource:
      for (int s = 0; s < net.n1; ++s) {
        auto si = static_cast<std::size_t>(s);
        inc[s] = p.coefficient[si] * source[s] * p.factor[si] * exponentialDelivery(si);
      }
      break;
    case SourceRule::Summed: {
      float sum = 0;
      for (int s = 0; s < net.n1; ++s) {
        auto si = static_cast<std::size_t>(s);
        sum += p.coefficient[si] * source[s] * p.factor[si] * exponentialDelivery(si);
      }
      inc[0] = sum;
      break;
    }
    case SourceRule::LinearSummed: {
      // Class loads come from the first source alone. Without sources there is no first entry to
      // read, so its parts are taken as 0 and the class loads with them.
      const float coef1 = net.n1 > 0 ? p.coefficient[0] : 0.0f;
      const float factor1 = net.n1 > 0 ? p.factor[0] : 0.0f;
      float sum = 0;
      for (int s = 0; s < net.n1; ++s) {
        auto si = static_cast<std::size_t>(s);
        float linear = 0;
        // No means and no exponential here: delivery is the sum of alpha times value. Alphas 0.5
        // and 0.25 with values 0.4 and 0.8 give 0.4; with coefficient 2, source 10 and factor 1
        // the load is 8.
        for (int d = 0; d < net.n2; ++d) linear += p.alpha.At(si, d) * delivery[d];
        sum += p.coefficient[si] * source[s] * p.factor[si] * linear;
      }
      inc[0] = sum;
      const float source1 = net.n1 > 0 ? source[0] : 0.0f;
      for (int d = 0; d < net.n2; ++d) {
        const float alpha1 = net.n1 > 0 ? p.alpha.At(0, d) : 0.0f;
        // In the same example each class gets 20 * 0.2 = 4, so the class loads add up to the total
        // when there is a single source.
        classLoad[d] = source1 * coef1 * factor1 * alpha1 * delivery[d];
        classArea[d] = localArea * delivery[d];
      }
      break;
    }
  }
}

// For models that keep their source values; it needs the parameters and all reach rows. The tables
// are resized before the loop because SourceLoadsOfReach writes straight into their rows.
void ComputeSourceLoads(ReachNetwork& net) {
  const std::size_t n = net.reaches;
  ResetSourceLoads(net);
  for (Columns* c : {&net.inc, &net.classLoad, &net.classArea}) c->Resize(n);
  for (std::size_t i = 0; i < n; ++i)
    SourceLoadsOfReach(net, net.sourceValues.Row(i), net.deliveryValues.Row(i), net.localArea[i], net.inc.Row(i),
                       net.classLoad.Row(i), net.classArea.Row(i));
}

float DecayRate(const ReachNetwork& net, float flow) {
  const ReachParameters& p = net.params;
  const DecayRule rule = net.model->decay;
  if (rule == DecayRule::None) return 0.0f;
  // K counts from 1. With K(1) 0.5 and K(2) -0.5 a flow of 4 gives 0.25, while a flow of 0 enters
  // as 0.0001 and gives 50.
  if (p.decaySwitch == 1) return p.K(1) * std::pow(std::max(flow, kMinDecayFlow), p.K(2));
  if (p.decaySwitch == 2) {
    // A flow of exactly 1 already has no decay.
    if (rule == DecayRule::PowerOrLowFlow) return flow < kLowFlowLimit ? p.K(1) : 0.0f;
    if (rule == DecayRule::PowerOrFlowClass) {
      // The last threshold exceeded decides, so they have to be listed in rising order. With
      // thresholds 10 and 50 a flow of 20 takes K(2), and so does 50 itself, because the
      // comparison is strict.
      float rate = p.K(1);
      for (int j = 1; j <= p.decayCount - 1; ++j)
        if (flow > p.T(j)) rate = p.K(j + 1);
      return rate;
    }
  }
  // Any other switch value means no decay, so the whole load survives the travel.
  return 0.0f;
}

// Works out for each reach the share b that a reservoir lets through and the share c that survives
// the travel time, and stores b, 1 - c and 1 - b * c for AccumulateLoads. A reach that is not a
// reservoir keeps b at 1.
void ComputeAttenuation(ReachNetwork& net) {
  const ReachParameters& p = net.params;
  const ReachModel& model = *net.model;
  const std::size_t n = net.reaches;
  net.b.assign(n, 1.0f);
  net.oneMinusC.assign(n, 0.0f);
  net.oneMinusBC.assign(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    float b = 1.0f;
    const int type = net.type[i];
    bool reservoir = false;
    // The passed share is H / (K + H): K 10 and H 30 give 0.75.
    float K = p.reservoirK[0], H = net.H[i];
    switch (model.reservoir) {
      case ReservoirRule::Type2:
        reservoir = type == 2;
        break;
      case ReservoirRule::Types2And3:
        reservoir = type == 2 || type == 3;
        // Type 3 has a coefficient of its own, the second one on the parameter line.
        if (type == 3) K = p.reservoirK[1];
        break;
      case ReservoirRule::Type2OrMore:
        reservoir = type >= 2;
        // Raises a missing load to a tiny positive one, so that a reservoir with a positive K
        // retains nearly everything.
        if (H <= 0) H = kMinReservoirLoad;
        break;
    }
    // A reservoir with neither coefficient nor load retains nothing rather than spreading 0/0.
    if (reservoir && K + H != 0.0f) b = H / (K + H);
    const float rate = DecayRate(net, net.Q[i]);
    // The share left after travel: rate 0.1 over time 2 gives exp(-0.2), about 0.819. The
    // precision of the product and of exp is the model's choice and shows in the last digits of
    // the loads.
    float c;
    if (model.precision == Precision::SingleDecay)
      c = std::exp(-(rate * net.T[i]));
    else
      c = static_cast<float>(std::exp(-(static_cast<double>(rate) * static_cast<double>(net.T[i]))));
    net.b[i] = b;
    // The complements are also rounded differently by model. Merging the two branches would change
    // written results slightly.
    if (model.precision == Precision::DoubleDecay) {
      net.oneMinusC[i] = 1.0f - c;
      net.oneMinusBC[i] = 1.0f - b * c;
    } else {
      net.oneMinusC[i] = static_cast<float>(1.0 - static_cast<double>(c));
      net.oneMinusBC[i] = static_cast<float>(1.0 - static_cast<double>(b) * static_cast<double>(c));
    }
  }
}

// Each column of a stage is one sweep over the reaches in file order, with A holding what has
// arrived at each node so far. A reach reads its upper node, adds its own part and delivers to its
// lower node, so the result is complete only where upstream reaches come first.
void AccumulateLoads(ReachNetwork& net) {
  const std::size_t n = net.reaches;
  Table<float> A(net.nodes);
  bool first = true;
  for (const Stage& stage : net.model->stages) {
    Columns* X = nullptr;
    Columns* R = nullptr;
    int columns = 0;
    switch (stage.input) {
      case StageInput::Incremental:
        X = &net.inc, R = &net.out;
        break;
      case StageInput::ExtraLoads:
        X = &net.extraLoads, R = &net.routedExtra;
        break;
      case StageInput::SourceValues:
        X = &net.sourceValues, R = &net.accSource;
        break;
      case StageInput::ExtraAreas:
        X = &net.extraAreas, R = &net.accExtraArea;
        break;
      case StageInput::Attributes:
        // Input and result are the same table here. That works because the sweep reads a reach's
        // own value before overwriting it and takes the upstream part from A.
        X = R = &net.attributes;
        break;
      case StageInput::ClassLoads:
        X = &net.classLoad, R = &net.routedClass;
        break;
      case StageInput::ClassAreas:
        X = &net.classArea, R = &net.accClassArea;
        break;
    }
    // The attribute table is wider than the part to be accumulated; the columns beyond must stay
    // as read.
    columns = stage.input == StageInput::Attributes ? kAccumulatedAttributes : X->Count();
    // Resetting a table that is also the input would lose its values.
    if (R != X) {
      R->Reset(columns);
      R->Resize(n);
    }
    for (int col = 0; col < columns; ++col) {
      // Without clearing, the totals of the previous column would flow into this one.
      std::fill(A.begin(), A.end(), 0.0f);
      for (std::size_t j = 0; j < n; ++j) {
        const float arrived = A[net.up[j]];
        const float own = X->At(j, col);
        // Routed, arriving load passes the share F, the reservoir and the full travel; the reach's
        // own load passes the reservoir and the square root of c, which equals half the travel
        // time. With F 1, b 0.75, c 0.64, 100 arriving and 10 of its own the result is 48 + 6 =
        // 54. The plain sum ignores F, so every reach leaving a node takes the whole total.
        float r;
        if (stage.pass == Pass::Routed)
          r = (1.0f - net.oneMinusBC[j]) * net.F[j] * arrived +
              std::sqrt(1.0f - net.oneMinusC[j]) * net.b[j] * own;
        else
          r = arrived + own;
        R->At(j, col) = r;
        // Adding rather than assigning joins the reaches that meet at a node.
        A[net.down[j]] += r;
      }
    }
    // Applied after the sweep, so the factor changes the load written for a reach but not what it
    // passed downstream. It works on net.out, which exists at this point only if the incremental
    // stage is the first.
    if (first && net.model->scaleOutByLoadFactor)
      for (std::size_t j = 0; j < n; ++j)
        for (int col = 0; col < net.out.Count(); ++col) net.out.At(j, col) *= net.loadFactor[j];
    first = false;
  }
}

void RunReachModel(const ReachModel& model, std::string_view reachFile, std::string_view paramFile,
                   std::string_view outFile, const int32_t* n1, const int32_t* n2, const int32_t* n3) {
  // Its destructor prints the closing line on every way out that did not set written. It stands
  // outside the try block, so the line follows the messages of the handlers.
  struct ClosingLine {
    const ReachModel& model;
    bool written = false;
    ~ClosingLine() {
      if (!written) Report(model, kNoLoadTable);
    }
  } closing{model};
  try {
    auto net = std::make_unique<ReachNetwork>();
    net->model = &model;
    // A negative count reads nothing.
    net->n1 = std::max(n1 ? *n1 : 0, 0);
    net->n2 = std::max(n2 ? *n2 : 0, 0);
    net->n3 = model.takesAttributeCount ? std::max(n3 ? *n3 : 0, 0) : 0;
    // The counts are checked against the layout before any file is opened, since they set how many
    // values are read per line and record.
    if (net->n1 > model.capacity.sources)
      return Report(model, CountTooLarge("source", net->n1, model.capacity.sources));
    if (net->n2 > model.capacity.delivery)
      return Report(model, CountTooLarge("delivery-variable", net->n2, model.capacity.delivery));
    if (net->n3 > model.capacity.attributes)
      return Report(model, CountTooLarge("attribute", net->n3, model.capacity.attributes));

    // Read piece by piece: a reach file is read once, front to back.
    auto reachIn = ListReader::OpenStream(std::string(reachFile));
    if (!reachIn) return Report(model, CannotOpen("reach file", reachFile));
    auto paramIn = ListReader::OpenFile(std::string(paramFile));
    if (!paramIn) return Report(model, CannotOpen("parameter file", paramFile));
    // The parameters are read first, so that a model can compute its source loads as it reads the
    // reaches; a fault in the reach file is still the one reported when both files have one.
    std::string parameterFault;
    try {
      ReadParameterFile(*net, *paramIn);
    } catch (const ReadError& e) {
      // Kept instead of reported, so that the reach file is still read and its fault can take
      // precedence. Loads computed meanwhile from incomplete parameters are thrown away by the
      // return below.
      parameterFault = e.what();
    }
    try {
      ReadReachFile(*net, *reachIn);
    } catch (const ReadError& e) {
      return Report(model, e.what());
    }
    if (!parameterFault.empty()) return Report(model, parameterFault);
    reachIn.reset();
    paramIn.reset();

    // Output files are touched only once both inputs have been read whole.
    OutputFile out{std::string(outFile)};
    if (!out.Prepare()) return Report(model, CannotOpen("output file", outFile));
    std::unique_ptr<OutputFile> diagnostic;
    // The diagnostic file has a fixed name without a directory, so it lands in the working
    // directory of the process.
    if (model.diagnosticFile) {
      diagnostic = std::make_unique<OutputFile>(model.diagnosticFile);
      if (!diagnostic->Prepare()) return Report(model, CannotOpen("diagnostic file", model.diagnosticFile));
    }

    // IndexNodes supplies the node numbers and the other two steps the loads and shares that
    // AccumulateLoads combines, so it must run last.
    IndexNodes(*net);
    if (!model.sourcesAtRead) ComputeSourceLoads(*net);
    ComputeAttenuation(*net);
    AccumulateLoads(*net);

    // The header alone already makes the load table a new file, even without reaches. The
    // diagnostic file has no header and keeps its old content in that case.
    out.Line(model.header);
    std::string line;
    for (std::size_t i = 0; i < net->reaches; ++i) {
      if (diagnostic) {
        // The line functions append, so the shared string has to be emptied before each use.
        line.clear();
        model.diagnosticLine(*net, i, line);
        diagnostic->Line(line);
      }
      line.clear();
      model.loadLine(*net, i, line);
      out.Line(line);
    }
    // A table cut short (a full disk) must not pass for a result: it is reported and removed.
    if (!out.Close()) {
      Report(model, CannotWrite(out.Path()));
      RemoveRegularFile(out.Path());
    } else {
      closing.written = true;
    }
    // A failed diagnostic file is reported and removed on its own; the load table stands and the
    // closing line is not printed for it.
    if (diagnostic && !diagnostic->Close()) {
      Report(model, CannotWrite(diagnostic->Path()));
      RemoveRegularFile(diagnostic->Path());
    }
  } catch (const std::bad_alloc&) {
    // The handlers turn exceptions from the run into messages, so that none of them passes through
    // the exported functions into the caller.
    Report(model, kOutOfMemory);
  } catch (const std::exception& e) {
    Report(model, kUnexpected + std::string(e.what()));
  } catch (...) {
    Report(model, kUnexpected);
  }
}

}  // namespace tarvo::reaches
