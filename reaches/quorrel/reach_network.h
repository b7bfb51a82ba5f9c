#pragma once
// The reach-network kernel shared by the four reach-load libraries: read a reach file and a
// parameter file, compute each reach's incremental load (`ComputeSourceLoads`) and attenuation
// (`ComputeAttenuation`, `DecayRate`), route the loads downstream through node accumulators in file
// order (`AccumulateLoads`), and write the load table and the diagnostic table.
//
// A constituent (phosphorus, nitrogen, E. coli, sediment) is a `ReachModel`: its record layout,
// parameter-file layout, source, reservoir and decay rules, accumulation stages, capacities and the
// writers of its two output lines. Storage is sized from the input: any number of reaches and any
// 32-bit node numbers; only the counts that the model's layout fixes are limited.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_io.h"

namespace tarvo::reaches {

// The fields of a reach record after the four leading integers (sequence number, reach type,
// from-node, to-node), in file order.
enum class RecordField : uint8_t {
  UpstreamShare,        // F
  Flow,                 // Q
  TravelTime,           // T
  HydraulicLoad,        // H
  UpstreamArea,         // total upstream area
  LocalArea,            //
  ConcentrationFactor,  //
  SourceValues,         // n1 reals
  DeliveryValues,       // n2 reals
  Attributes,           // n3 reals
  ExtraLoads,           // 4 reals
  ExtraAreas,           // 4 reals
  LoadFactor,           // 1 real
};

// One step of a parameter file; every step starts on a new line.
enum class ParamStep : uint8_t {
  Skip,               // `count` skipped lines
  Sources,            // per source: name, coefficient, n2 delivery coefficients, source factor
  Means,              // per delivery variable: label, mean
  Reservoir,          // label, `count` reservoir coefficients
  DecaySwitch,        // label, decay switch
  DecayCount,         // label, NK
  DecayCoefficients,  // label, NK coefficients
  UnusedDecayValues,  // label, NK values that are read and not used
  ClassThresholds,    // only with decay switch 2: label, NK - 1 thresholds
};
struct ParamLine {
  ParamStep step;
  int count = 0;
};

enum class SourceRule : uint8_t {
  PerSource,     // one incremental load per source, exponential delivery
  Summed,        // the per-source terms summed into one load
  LinearSummed,  // one load with linear delivery, plus class loads and areas per delivery variable
};
enum class ReservoirRule : uint8_t {
  Type2,        // type 2 with the first coefficient
  Types2And3,   // type 2 with the first coefficient, type 3 with the second
  Type2OrMore,  // every type of 2 or more, a hydraulic load of 0 or less counting as 1e-7
};
enum class DecayRule : uint8_t {
  PowerOrLowFlow,    // switch 1 power law; switch 2: k1 below a flow of 1, else 0
  PowerOrFlowClass,  // switch 1 power law; switch 2: the rate of the highest flow class exceeded
  PowerOnly,         // switch 1 power law; every other switch 0
  None,              // always 0
};
enum class Precision : uint8_t {
  DoubleDecay,        // c in double, complements 1 - c and 1 - bc in single
  DoubleComplements,  // c in double, complements in double, all rounded to single
  SingleDecay,        // c in single, complements in double
};

// Columns a stage routes or accumulates, and where its results go.
enum class StageInput : uint8_t {
  Incremental,   // INC -> OUT
  ExtraLoads,    // extra loads -> routed extra loads
  SourceValues,  // source values -> accumulated source values
  ExtraAreas,    // extra areas -> accumulated extra areas
  Attributes,    // attributes 1..14, written back in place
  ClassLoads,    // Y -> routed class loads
  ClassAreas,    // Z -> accumulated class areas
};
enum class Pass : uint8_t { Routed, Plain };
struct Stage {
  Pass pass;
  StageInput input;
};

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCheckedColumns = true;  // a wrong index fails in tests, not silently
#else
inline constexpr bool kCheckedColumns = false;
#endif

// Storage of the per-reach tables. A block of 2 MiB or more is mapped on its own and offered huge
// pages: a network of a million reaches fills tens of megabytes, and a first write to every 4 KiB
// page would cost more than reading the file. Smaller blocks come from the heap.
void* AllocateTable(std::size_t bytes);
void FreeTable(void* p, std::size_t bytes) noexcept;

template <class T>
struct TableAllocator {
  using value_type = T;
  TableAllocator() = default;
  template <class U>
  TableAllocator(const TableAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateTable(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeTable(p, n * sizeof(T)); }
  friend bool operator==(const TableAllocator&, const TableAllocator&) { return true; }
};
template <class T>
using Table = std::vector<T, TableAllocator<T>>;

// Row-major table of floats with a fixed column count; columns past the count read as 0.
class Columns {
 public:
  void Reset(int columns) {
    cols_ = columns < 0 ? 0 : columns;
    v_.clear();
  }
  void Resize(std::size_t rows) { v_.assign(rows * static_cast<std::size_t>(cols_), 0.0f); }
  void EnsureRows(std::size_t rows) { v_.resize(rows * static_cast<std::size_t>(cols_), 0.0f); }
  void AddRow() { v_.resize(v_.size() + static_cast<std::size_t>(cols_), 0.0f); }
  // A row of `count` values (at most the column count), the columns after them 0.
  void AddRow(const float* values, int count) {
    if constexpr (kCheckedColumns) {
      if (count < 0 || count > cols_) std::abort();
    }
    v_.insert(v_.end(), values, values + count);
    if (count < cols_) v_.insert(v_.end(), static_cast<std::size_t>(cols_ - count), 0.0f);
  }
  void Reserve(std::size_t rows) { v_.reserve(rows * static_cast<std::size_t>(cols_)); }
  int Count() const { return cols_; }
  // The values of a row; null when the table has no columns.
  float* Row(std::size_t row) { return cols_ > 0 ? &At(row, 0) : nullptr; }
  float& At(std::size_t row, int col) { return v_[Index(row, col)]; }
  float At(std::size_t row, int col) const { return v_[Index(row, col)]; }
  // 1-based column as the tables name them; 0 beyond the count.
  float Col(std::size_t row, int col1) const { return col1 >= 1 && col1 <= cols_ ? At(row, col1 - 1) : 0.0f; }

 private:
  std::size_t Index(std::size_t row, int col) const {
    const std::size_t at = row * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    if constexpr (kCheckedColumns) {
      if (col < 0 || col >= cols_ || at >= v_.size()) std::abort();
    }
    return at;
  }
  Table<float> v_;
  int cols_ = 0;
};

struct ReachNetwork;

struct ModelCapacities {
  int sources;
  int delivery;
  int attributes;
  int decayCoefficients;
};

// Line writers of a constituent: one load-table line (without the line end) and one diagnostic
// line for reach i (0-based).
using LineWriter = void (*)(const ReachNetwork& net, std::size_t i, std::string& line);

struct ReachModel {
  const char* library;  // name in messages
  std::span<const RecordField> record;
  std::span<const ParamLine> parameters;
  SourceRule sources;
  ReservoirRule reservoir;
  DecayRule decay;
  Precision precision;
  std::span<const Stage> stages;
  bool scaleOutByLoadFactor;  // after the first stage, OUT is multiplied by the reach's load factor
  bool takesAttributeCount;   // the entry point passes a third count
  // The source loads are computed as each record is read and its source and delivery values are
  // not kept: the model reads them for nothing else.
  bool sourcesAtRead;
  ModelCapacities capacity;
  const char* header;          // first line of the load table
  const char* diagnosticFile;  // null: no diagnostic table
  LineWriter loadLine;
  LineWriter diagnosticLine;
};

// Number of attributes accumulated downstream, and the two written as read after them.
constexpr int kAccumulatedAttributes = 14;
constexpr int kAttributesWritten = 16;
constexpr int kExtraColumns = 4;

// Parameters of one call, as read from the parameter file.
struct ReachParameters {
  std::vector<std::string> names;
  std::vector<float> coefficient, factor;
  Columns alpha;  // per source, one column per delivery variable
  std::vector<float> mean;
  float reservoirK[2] = {0, 0};
  int16_t decaySwitch = 0;
  int16_t decayCount = 0;
  float k[8] = {};          // decay coefficients k1.. (1-based through K(j))
  float threshold[8] = {};  // class thresholds t1..
  float K(int j) const { return j >= 1 && j <= 8 ? k[j - 1] : 0.0f; }
  float T(int j) const { return j >= 1 && j <= 8 ? threshold[j - 1] : 0.0f; }
};

// Everything one call reads and computes; sized from the input.
struct ReachNetwork {
  const ReachModel* model = nullptr;
  int n1 = 0, n2 = 0, n3 = 0;
  std::size_t reaches = 0;

  // The reach file.
  Table<int32_t> seq;
  Table<int16_t> type;
  Table<int32_t> fromNode, toNode;
  Table<float> F, Q, T, H, upstreamArea, localArea, concentrationFactor, loadFactor;
  Columns sourceValues, deliveryValues, attributes, extraLoads, extraAreas;

  ReachParameters params;

  // Dense node numbering of the from- and to-nodes.
  Table<uint32_t> up, down;
  std::size_t nodes = 0;

  // Working quantities.
  Columns inc, out, routedExtra, accSource, accExtraArea, classLoad, classArea, routedClass, accClassArea;
  Table<float> b, oneMinusC, oneMinusBC;
  Table<uint8_t> isOutlet;  // no reach leaves from this reach's to-node

  // Derived line values.
  float SumOut(std::size_t i) const;
  float SumInc(std::size_t i) const;
  int TransmitFlag(std::size_t i) const { return oneMinusBC[i] == 1.0f ? 0 : 1; }
};

// The kernel's stages, in the order the entry points call them.
void ComputeSourceLoads(ReachNetwork& net);
// The source loads of one reach (inc, and for linear delivery the class loads and areas) from its
// n1 source values and n2 delivery values; what ComputeSourceLoads does for every reach.
void SourceLoadsOfReach(const ReachNetwork& net, const float* source, const float* delivery, float localArea,
                        float* inc, float* classLoad, float* classArea);
float DecayRate(const ReachNetwork& net, float flow);
void ComputeAttenuation(ReachNetwork& net);
void AccumulateLoads(ReachNetwork& net);

// Reading. Both throw platform::fortran::ReadError naming the file and line of a fault.
void ReadReachFile(ReachNetwork& net, platform::fortran::ListReader& in);
void ReadParameterFile(ReachNetwork& net, platform::fortran::ListReader& in);

// One whole call of a reach-load library: counts as the caller passed them (null: 0), file names
// as address and length. Never throws; faults go to standard error and leave no partial output.
void RunReachModel(const ReachModel& model, std::string_view reachFile, std::string_view paramFile,
                   std::string_view outFile, const int32_t* n1, const int32_t* n2, const int32_t* n3);

// A file name passed as address and length: read within the length, trailing blanks trimmed.
std::string_view FileNameArgument(const char* text, int32_t length);

}  // namespace tarvo::reaches
