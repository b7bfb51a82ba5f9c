#pragma once
// The driver's log "tarvmod_test.txt": its texts, kept together, and free-format log lines.
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvo::catchment {

namespace logtext {
inline constexpr const char* kLogFileName = "tarvmod_test.txt";
inline constexpr const char* kLibraryFound = "TarvoV6 dll found...";
inline constexpr const char* kLibraryNotLoaded = "error opening Tarvo.dll";
inline constexpr const char* kEntryFound = "TarvoFrv found ok..";
inline constexpr const char* kEntryNotFound = "Error occurred finding TarvoFrv in FrvTarvo.dll";
inline constexpr const char* kReadingPelmor = "Reading in pelmor...";
inline constexpr const char* kReadingEconomics = "Reading in economics...";
inline constexpr const char* kReadingVegEconomics = "Reading in veg economics...";
inline constexpr const char* kReadingForestry = "Reading in forstry economics...";
inline constexpr const char* kNowStarting = "Now starting..";
inline constexpr const char* kDairy = "Dairy ws: ";
inline constexpr const char* kSheepBeef = "Sheep&beef ws: ";
inline constexpr const char* kHill = "Sheep&beefHill ws: ";
inline constexpr const char* kDeer = "Deer ws: ";
inline constexpr const char* kError = "error ";
inline constexpr const char* kRecalculating = "Recalculating.. ";
inline constexpr const char* kRecalculatingTail = "..with sheep=30,beef=0";
inline constexpr const char* kHillError = "error.. ";
inline constexpr const char* kHillRecalculatingTail = "recalculating..with sheep=30,beef=0";
inline constexpr const char* kRecalculateOk = "recalculate ok";
inline constexpr const char* kGivingUp = "Error in Lstock..giving up.";
inline constexpr const char* kTimePrefix = "Time of operation was ";
inline constexpr const char* kTimeSuffix = " seconds";
// Our own lines: why a run ended early, and how many scenarios the farm model refused.
inline constexpr const char* kRunStopped = "Run stopped: ";
inline constexpr const char* kCannotOpen = "cannot open ";
inline constexpr const char* kScenariosRefused = "Farm scenarios refused (loads written as 0): ";
inline constexpr const char* kCropRowsDropped = "pelmor5.csv rows beyond 600 ignored: ";
inline constexpr const char* kEconomicsKeyRefused = "economics row ignored, key outside 1..16: ";
inline constexpr const char* kRecordRefused = "Record refused (not written): parcel ";
inline constexpr const char* kRecordRefusedItem = "item";
inline constexpr const char* kRecordRefusedValue = "is";
inline constexpr const char* kRecordsRefused = "Records refused (not written): ";
// What a lookup table gave the run, when it gave less than it holds: the run goes on, and its
// host can tell from these lines that its results rest on a damaged table.
inline constexpr const char* kRowCutShort = "Table ends inside a row, the row not read: ";
inline constexpr const char* kValuesNotNumbers = "Values that are not numbers, left as before: ";
inline constexpr const char* kNoUsableRows = "Table without usable rows: ";
inline constexpr const char* kTableNotes[] = {kCropRowsDropped, kEconomicsKeyRefused, kRowCutShort,
                                              kValuesNotNumbers, kNoUsableRows};
}  // namespace logtext

// One free-format log line: a leading blank, texts as they stand, numbers in their shortest
// exact form, a blank between neighbouring items unless a text already ends or begins with one.
class LogLine {
 public:
  LogLine& Text(std::string_view text);
  LogLine& Int(long long value);
  LogLine& Real(double value);
  LogLine& Real(float value);
  const std::string& str() const { return line_; }

 private:
  void Separate(bool nextIsText, std::string_view next);
  std::string line_ = " ";
  bool empty_ = true;
};

class DriverLog {
 public:
  DriverLog() = default;
  DriverLog(const DriverLog&) = delete;
  DriverLog& operator=(const DriverLog&) = delete;
  ~DriverLog() { Close(); }

  bool Open(const char* path);
  bool IsOpen() const { return file_ != nullptr; }
  void Write(const LogLine& line);
  void Line(std::string_view text) { Write(LogLine().Text(text)); }
  void Flush();
  void Close();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace tarvo::catchment
