#include "catchment/catchment_run.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "catchment/catchment_record.h"
#include "catchment/crop_leaching.h"
#include "catchment/driver_log.h"
#include "catchment/economics.h"
#include "catchment/result_tables.h"
#include "catchment/table_reader.h"

namespace tarvo::catchment {
namespace {

namespace t = logtext;

constexpr int kCropLeachingFields = 6;
// Result tables are written in this order for every parcel; table 4, last, marks a parcel done.
constexpr int kWriteOrder[] = {3, 2, 1, 4};

// The economics tables outlive a call: a row that a later call's files do not hold keeps its value.
EconomicsTables& StaticEconomics() {
  static EconomicsTables tables;
  return tables;
}

CropLeachingTable& StaticCropLeaching() {
  static CropLeachingTable table;
  return table;
}

// The farm model writes its message here; the driver blanks the start of it once per parcel.
unsigned char* StaticMessageBuffer() {
  static unsigned char buffer[kMessageBufferSize];
  return buffer;
}

float ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  double seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  return static_cast<float>(seconds);
}

// Result tables 1..4, closed together whichever way the run ends.
struct ResultFiles {
  std::FILE* file[kResultTables + 1] = {};
  ResultFiles() = default;
  ResultFiles(const ResultFiles&) = delete;
  ResultFiles& operator=(const ResultFiles&) = delete;
  ~ResultFiles() { CloseAll(); }
  void CloseAll() {
    for (auto*& f : file) {
      if (f) std::fclose(f);
      f = nullptr;
    }
  }
};

class Run {
 public:
  Run(const CatchmentFiles& files, BindFarmModelFunction bind) : files_(files), bind_(bind) {}
  CatchmentRunSummary Execute();

 private:
  void Stop(const std::string& reason) { log_.Write(LogLine().Text(t::kRunStopped).Text(reason)); }
  bool LoadCropLeaching();
  bool LoadEconomicsPair(const char* mainFile, const char* secondFile, EconomicsTable& main,
                         EconomicsTable& second);
  bool LoadForestry();
  // One row of an economics file into its table; false at the end of the file or on a stop.
  // `usableRows` counts the rows that stored a value.
  bool ReadEconomicsRow(TableReader& reader, const char* file, EconomicsTable& table, int32_t& key,
                        int& usableRows);
  // Logs what a lookup table, read to its end, did not give the run.
  void NoteTable(const char* file, const TableReader& reader, int notNumbers, int usableRows);
  void ProcessRecord(const CatchmentInputRecord& raw);

  const CatchmentFiles& files_;
  BindFarmModelFunction bind_;
  DriverLog log_;
  ResultFiles results_;
  TarvoFrvFunction tarvoFrv_ = nullptr;
  SlopeClassification slopeCarry_;
  CatchmentRunSummary summary_;
  bool stopped_ = false;
};

bool Run::LoadCropLeaching() {
  CropLeachingTable& table = StaticCropLeaching();
  table.Clear();
  TableReader reader;
  if (!reader.Open(kCropLeachingFile)) {
    Stop(std::string(t::kCannotOpen) + kCropLeachingFile);
    return false;
  }
  std::vector<std::string> fields;  // an empty field keeps the previous row's text
  ReadStatus status;
  while ((status = reader.ReadTextRow(kCropLeachingFields, fields)) == ReadStatus::Ok) table.AddRow(fields);
  if (status == ReadStatus::Error) {
    // A row that cannot be read would leave the rest of the table out without a word.
    Stop(reader.Error());
    return false;
  }
  if (table.Dropped() > 0) log_.Write(LogLine().Text(t::kCropRowsDropped).Int(table.Dropped()));
  NoteTable(kCropLeachingFile, reader, table.Unconverted(), table.Usable());
  return true;
}

void Run::NoteTable(const char* file, const TableReader& reader, int notNumbers, int usableRows) {
  if (reader.EndedInsideRow()) log_.Write(LogLine().Text(t::kRowCutShort).Text(file));
  if (notNumbers > 0) log_.Write(LogLine().Text(t::kValuesNotNumbers).Text(file).Int(notNumbers));
  if (usableRows == 0) log_.Write(LogLine().Text(t::kNoUsableRows).Text(file));
}

bool Run::ReadEconomicsRow(TableReader& reader, const char* file, EconomicsTable& table, int32_t& key,
                           int& usableRows) {
  std::vector<std::optional<float>> values;
  switch (reader.ReadKeyedRow(table.ValuesPerRow(), key, values)) {
    case ReadStatus::EndOfFile:
      return false;
    case ReadStatus::Error:
      Stop(reader.Error());
      stopped_ = true;
      return false;
    case ReadStatus::Ok:
      break;
  }
  if (!table.StoreRow(key, values))
    log_.Write(LogLine().Text(t::kEconomicsKeyRefused).Text(file).Int(key));
  else if (std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }))
    ++usableRows;
  return true;
}

bool Run::LoadEconomicsPair(const char* mainFile, const char* secondFile, EconomicsTable& main,
                            EconomicsTable& second) {
  TableReader a, b;
  for (auto [reader, name] : {std::pair{&a, mainFile}, std::pair{&b, secondFile}}) {
    if (!reader->Open(name)) {
      Stop(std::string(t::kCannotOpen) + name);
      return false;
    }
  }
  // Two heading lines in each; a file that ends inside them gives no rows.
  bool headings = a.SkipLine() && a.SkipLine();
  headings = headings && b.SkipLine() && b.SkipLine();
  int32_t keyA = 0, keyB = 0;
  int usableA = 0, usableB = 0;
  while (headings && ReadEconomicsRow(a, mainFile, main, keyA, usableA) &&
         ReadEconomicsRow(b, secondFile, second, keyB, usableB)) {
  }
  if (stopped_) return false;
  NoteTable(mainFile, a, a.NonFiniteValues(), usableA);
  NoteTable(secondFile, b, b.NonFiniteValues(), usableB);
  return true;
}

bool Run::LoadForestry() {
  TableReader reader;
  if (!reader.Open(kForestryFile)) {
    Stop(std::string(t::kCannotOpen) + kForestryFile);
    return false;
  }
  int32_t key = 0;
  int usable = 0;
  bool headings = reader.SkipLine() && reader.SkipLine();
  while (headings && ReadEconomicsRow(reader, kForestryFile, StaticEconomics().Forestry, key, usable)) {
  }
  if (stopped_) return false;
  NoteTable(kForestryFile, reader, reader.NonFiniteValues(), usable);
  return true;
}

void Run::ProcessRecord(const CatchmentInputRecord& raw) {
  // A NaN, an infinity or a negative area would reach every result table: such a parcel is not run.
  if (const int item = UnusableItem(raw)) {
    log_.Write(LogLine()
                   .Text(t::kRecordRefused)
                   .Int(raw.I(1))
                   .Text(t::kRecordRefusedItem)
                   .Int(item)
                   .Text(t::kRecordRefusedValue)
                   .Real(raw.value[item]));
    ++summary_.RefusedRecords;
    return;
  }
  // The record as read stays untouched, so an empty item of the next record carries the raw value.
  CatchmentInputRecord work = raw;
  const ParcelValues parcel = DeriveParcelValues(work, slopeCarry_);
  log_.Line(t::kNowStarting);
  unsigned char* message = StaticMessageBuffer();
  std::memset(message, ' ', kMessageBlankedBytes);

  ParcelResults results;
  results.Loads = RunFarmScenarios(work, parcel, tarvoFrv_, message, log_);
  summary_.RefusedScenarios += results.Loads.Refused;
  results.CropLeaching = CropLeaching(StaticCropLeaching(), work, parcel);
  results.TotalLoadN = results.CropLeaching + results.Loads.FarmLoadN;
  results.Economics = ComputeEconomics(StaticEconomics(), work, parcel);
  results.Fractions = ComputeAreaFractions(work);

  for (int table : kWriteOrder) {
    const std::string lines =
        FormatResultRecord(ResultTableRecord(table, work, results), kGeneralPerLine[table]);
    std::fputs(lines.c_str(), results_.file[table]);
  }
  // Whoever watches the run sees each finished parcel in table 4 at once.
  std::fflush(results_.file[4]);
  ++summary_.Records;
}

CatchmentRunSummary Run::Execute() {
  const float startSeconds = ProcessCpuSeconds();
  if (!log_.Open(t::kLogFileName)) return summary_;

  const FarmModelBinding binding = bind_ ? bind_() : FarmModelBinding{};
  log_.Line(binding.LibraryLoaded ? t::kLibraryFound : t::kLibraryNotLoaded);
  if (!binding.Entry) {
    log_.Line(t::kEntryNotFound);
    return summary_;
  }
  tarvoFrv_ = binding.Entry;
  log_.Line(t::kEntryFound);

  for (int table = 1; table <= kResultTables; ++table) {
    results_.file[table] = std::fopen(files_.Results[table - 1].c_str(), "w");
    if (!results_.file[table]) return summary_;
  }
  for (int table = 1; table <= kResultTables; ++table) {
    std::fputs(kResultHeader, results_.file[table]);
    std::fputc('\n', results_.file[table]);
  }

  log_.Line(t::kReadingPelmor);
  if (!LoadCropLeaching()) return summary_;
  EconomicsTables& econ = StaticEconomics();
  log_.Line(t::kReadingEconomics);
  if (!LoadEconomicsPair(kEconomicsMain1File, kEconomicsSecond1File, econ.Main1, econ.Second1))
    return summary_;
  log_.Line(t::kReadingVegEconomics);
  if (!LoadEconomicsPair(kEconomicsMain2File, kEconomicsSecond2File, econ.Main2, econ.Second2))
    return summary_;
  log_.Line(t::kReadingForestry);
  if (!LoadForestry()) return summary_;

  TableReader input;
  if (!input.Open(files_.Input)) return summary_;
  if (input.SkipLine()) {
    CatchmentInputRecord raw = FirstRecordDefaults();
    for (;;) {
      ReadStatus status = input.ReadRecord(raw);
      if (status == ReadStatus::EndOfFile) break;
      if (status == ReadStatus::Error) {
        Stop(input.Error());
        return summary_;
      }
      ProcessRecord(raw);
    }
  }
  input.Close();

  const float elapsed = ProcessCpuSeconds() - startSeconds;
  if (summary_.RefusedScenarios > 0)
    log_.Write(LogLine().Text(t::kScenariosRefused).Int(summary_.RefusedScenarios));
  if (summary_.RefusedRecords > 0) log_.Write(LogLine().Text(t::kRecordsRefused).Int(summary_.RefusedRecords));
  log_.Write(LogLine().Text(t::kTimePrefix).Real(elapsed).Text(t::kTimeSuffix));
  log_.Close();
  results_.CloseAll();
  summary_.Completed = true;
  return summary_;
}

}  // namespace

CatchmentRunSummary RunCatchment(const CatchmentFiles& files, BindFarmModelFunction bindFarmModel) {
  Run run(files, bindFarmModel);
  return run.Execute();
}

}  // namespace tarvo::catchment
