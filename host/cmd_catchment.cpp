// `tarvo catchment`: runs the catchment driver TarvoMod on an input table, in the directory that
// holds its lookup tables, showing progress while it runs and a summary when it ends.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catchment/driver_log.h"
#include "host/command.h"
#include "host/file_checks.h"
#include "platform/fortran_io.h"
#include "tarvo/TarvoMod.h"

namespace tarvo::host {
namespace {

namespace fs = std::filesystem;
namespace logtext = catchment::logtext;
constexpr int kRecordItems = 92;
// What the driver and the farm model read in the table folder; the farm model refuses every
// scenario without its regional table file.
constexpr const char* kFarmModelTable = "FrvTarvo.dat";
constexpr const char* kLookupTables[] = {"pelmor5.csv",    "tarvo_tbl1.csv",  "tarvo_tbl1b.csv",
                                         "tarvo_tbl2.csv", "tarvo_tbl2b.csv", "tarvo_forestry.csv",
                                         kFarmModelTable};
constexpr auto kProgressInterval = std::chrono::milliseconds(200);
constexpr auto kLogProgressInterval = std::chrono::seconds(5);  // when standard error is not a terminal

struct Options {
  std::string input;
  std::vector<std::string> results;
  std::string dir = ".";
};

// The input table as the driver reads it: a header line, then records of 92 free-format items,
// the rest of the line that ends a record dropped.
struct InputShape {
  long records = -1;   // -1: the table cannot be read
  int cutItems = 0;    // items of a last record that the end of the file cut short
  long multiLine = 0;  // records whose items run over more than one line
};

InputShape ReadInputShape(const std::string& path) {
  InputShape shape;
  auto in = platform::fortran::ListReader::OpenStream(path);  // a long table is not held whole
  if (!in) return shape;
  shape.records = 0;
  try {
    if (!in->SkipLine()) return shape;
    std::string item;
    for (;;) {
      int firstLine = 0;
      for (int i = 0; i < kRecordItems; ++i) {
        if (!in->ReadText(item, 1)) {
          if (in->ValuesTaken()) shape.cutItems = i;
          return shape;
        }
        if (i == 0) firstLine = in->Line();
      }
      if (in->Line() != firstLine) ++shape.multiLine;
      in->EndRead();
      ++shape.records;
    }
  } catch (const platform::fortran::ReadError&) {
    return shape;  // the driver stops there and says why
  }
}

// Lines written so far to a growing file, read incrementally.
class LineCounter {
 public:
  explicit LineCounter(fs::path path) : path_(std::move(path)) {}
  long Count() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return lines_;
    in.seekg(offset_);
    char buf[1 << 14];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
      for (std::streamsize i = 0; i < in.gcount(); ++i) lines_ += buf[i] == '\n';
      offset_ += in.gcount();
    }
    return lines_;
  }

 private:
  fs::path path_;
  std::streamoff offset_ = 0;
  long lines_ = 0;
};

// On a terminal one line is rewritten in place; elsewhere a line now and then, and the last.
class ProgressDisplay {
 public:
  ProgressDisplay(long total, bool tty) : total_(total), tty_(tty) {}
  void Show(long done) {
    if (done == shown_ || total_ <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (!tty_ && done != total_ && now - lastLine_ < kLogProgressInterval) return;
    std::cerr << (tty_ ? "\r" : "") << "parcels " << done << " of " << total_ << (tty_ ? "" : "\n")
              << std::flush;
    shown_ = done;
    lastLine_ = now;
  }
  void End() {
    if (tty_ && shown_ >= 0) std::cerr << '\n';
  }

 private:
  long total_;
  bool tty_;
  long shown_ = -1;
  std::chrono::steady_clock::time_point lastLine_{};
};

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// A log line as the driver writes it: one blank, then the text.
std::string LogLineOf(const char* text) { return std::string(" ") + text; }

// The driver does not check its own writes; a table that is missing or does not end with a whole
// line (a full disk) is no result.
std::string UnfinishedResultTable(const std::vector<std::string>& results) {
  for (std::size_t i = 0; i < results.size(); ++i) {
    std::ifstream in(results[i], std::ios::binary | std::ios::ate);
    if (!in) return results[i] + " is missing";
    const std::streamoff size = in.tellg();
    char last = 0;
    if (size > 0) {
      in.seekg(size - 1);
      in.get(last);
    }
    if (size <= 0 || last != '\n' || !in) return results[i] + " was not written whole";
  }
  return {};
}

// Empties the result tables and the log that exist, so that nothing of an earlier run passes for
// this run's: all are opened first, and none is emptied unless every one can be written.
std::string EmptyOutputs(const std::vector<NamedFile>& outputs) {
  std::vector<std::pair<int, const NamedFile*>> opened;
  std::string failed;
  auto fail = [&failed](const NamedFile& f) {
    failed = f.role + " (" + f.path + ") cannot be written: " + std::strerror(errno);
  };
  for (const NamedFile& f : outputs) {
    const int fd = ::open(f.path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
      opened.emplace_back(fd, &f);
    } else if (errno != ENOENT) {
      fail(f);
      break;
    }
  }
  for (const auto& [fd, f] : opened) {
    if (failed.empty() && ::ftruncate(fd, 0) != 0) fail(*f);
    ::close(fd);
  }
  return failed;
}

// What the driver's log says of a run.
struct LogSummary {
  bool finished = false;
  std::string refused = "0", refusedRecords = "0";
  std::vector<std::string> tableNotes;  // lookup tables that gave the run less than they hold
  std::vector<std::string> unusable;    // tables without a usable row
  std::vector<std::string> last;        // its last two lines
};

LogSummary ReadLog(const fs::path& path) {
  // The log has lines for every parcel: it is read line by line.
  LogSummary s;
  std::ifstream logFile(path);
  for (std::string line; std::getline(logFile, line);) {
    if (StartsWith(line, LogLineOf(logtext::kTimePrefix))) s.finished = true;
    if (StartsWith(line, LogLineOf(logtext::kScenariosRefused))) s.refused = line.substr(line.rfind(' ') + 1);
    if (StartsWith(line, LogLineOf(logtext::kRecordsRefused)))
      s.refusedRecords = line.substr(line.rfind(' ') + 1);
    for (const char* note : logtext::kTableNotes)
      if (StartsWith(line, LogLineOf(note))) s.tableNotes.push_back(line.substr(1));
    if (StartsWith(line, LogLineOf(logtext::kNoUsableRows)))
      s.unusable.push_back(line.substr(LogLineOf(logtext::kNoUsableRows).size()));
    if (s.last.size() == 2) s.last.erase(s.last.begin());
    s.last.push_back(std::move(line));
  }
  return s;
}

// Why a run did not finish, from the line the driver wrote last: it says nothing more when one of
// its own files cannot be opened.
std::string WhyUnfinished(const std::vector<std::string>& log) {
  if (log.empty()) return "no log written";
  std::string reason = log.back().substr(1);
  if (log.back() == LogLineOf(logtext::kEntryFound)) reason = "a result table cannot be created";
  if (log.back() == LogLineOf(logtext::kReadingForestry)) reason = "the input table cannot be opened";
  // The log keeps the driver's own words, which name Windows library files; say what was loaded.
  if (log.back() == LogLineOf(logtext::kEntryNotFound))
    reason = "the farm model libFrvTarvo.so beside libTarvoMod.so has no entry point TarvoFrv";
  if (log.size() >= 2 && log[log.size() - 2] == LogLineOf(logtext::kLibraryNotLoaded))
    reason = "the farm model libFrvTarvo.so cannot be loaded from the folder of libTarvoMod.so";
  return reason;
}

int RunCatchmentCommand(const Options& opt) {
  constexpr const char* kCommand = "tarvo catchment: ";
  // Names are taken from where the command was run; the driver itself runs in the table folder.
  std::error_code ec;
  if (opt.input.empty()) {
    std::cerr << kCommand << "the input table has no name\n";
    return kExitUsage;
  }
  const fs::path input = fs::absolute(opt.input, ec);
  const fs::path dir = fs::weakly_canonical(fs::absolute(opt.dir, ec), ec);
  if (ec || !fs::is_directory(dir, ec)) {
    std::cerr << kCommand << opt.dir << " is not a directory\n";
    return kExitUsage;
  }
  const fs::path logPath = dir / logtext::kLogFileName;
  std::vector<NamedFile> outputs = {{"the log", logPath.string()}};
  std::vector<std::string> results;
  for (std::size_t i = 0; i < opt.results.size(); ++i) {
    results.push_back(opt.results[i].empty() ? std::string() : fs::absolute(opt.results[i], ec).string());
    outputs.push_back({"result table " + std::to_string(i + 1), results.back()});
  }
  std::vector<NamedFile> inputs = {{"the input table", input.string()}};
  for (const char* table : kLookupTables)
    inputs.push_back({std::string("the lookup table ") + table, (dir / table).string()});
  if (const std::string refused = RefusedOutput(outputs, inputs, OutputKind::RegularFile); !refused.empty()) {
    std::cerr << kCommand << refused << "; nothing was run or removed\n";
    return kExitUsage;
  }
  // A table that is there but is no file would keep the driver (or the record count) reading for
  // ever; the farm model refuses every scenario without its own table.
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    bool missing = false;
    const std::string why = NotARegularFile(inputs[i].path, missing);
    if (why.empty() || (i == 0 && missing)) continue;  // a missing input table the driver reports
    if (missing && inputs[i].path != (dir / kFarmModelTable).string()) {
      std::cerr << kCommand << "warning: " << inputs[i].path << " is missing\n";
      continue;
    }
    std::cerr << kCommand << (i == 0 ? "the input table cannot be opened: " : "") << inputs[i].path << ' '
              << why << (missing ? ": the farm model refuses every scenario without it" : "")
              << "; nothing was run\n";
    return kExitFailed;
  }

  std::string error;
  auto lib = LoadDeliverable("TarvoMod", error);
  auto* tarvoMod = reinterpret_cast<TarvoModFunction>(lib.EntryPoint("TarvoMod"));
  if (!tarvoMod) {
    std::cerr << kCommand << "cannot load the catchment driver: " << error << '\n';
    return kExitUsage;
  }

  const InputShape shape = ReadInputShape(input.string());
  const long total = shape.records;
  fs::current_path(dir, ec);
  if (ec) {
    std::cerr << kCommand << "cannot work in " << dir.string() << ": " << ec.message() << '\n';
    return kExitUsage;
  }
  if (const std::string failed = EmptyOutputs(outputs); !failed.empty()) {
    std::cerr << kCommand << failed << "; nothing was run\n";
    return kExitFailed;
  }
  // Table 4 gets one line per parcel, after its header, and is the last table written for it.
  LineCounter table4(results[3]);
  ProgressDisplay display(total, isatty(STDERR_FILENO) != 0);
  // The watcher sleeps on a condition, so a short run ends when the driver returns, not a
  // progress interval later.
  std::mutex m;
  std::condition_variable stopped;
  bool running = true;
  std::thread progress([&] {
    std::unique_lock lock(m);
    while (!stopped.wait_for(lock, kProgressInterval, [&] { return !running; })) {
      lock.unlock();
      display.Show(std::max(0L, table4.Count() - 1));
      lock.lock();
    }
  });

  const auto start = std::chrono::steady_clock::now();
  const std::string in = input.string();
  auto len = [](const std::string& s) { return static_cast<int32_t>(s.size()); };
  tarvoMod(in.data(), len(in), results[0].data(), len(results[0]), results[1].data(), len(results[1]),
           results[2].data(), len(results[2]), results[3].data(), len(results[3]));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  {
    std::lock_guard lock(m);
    running = false;
  }
  stopped.notify_all();
  progress.join();
  const long done = std::max(0L, table4.Count() - 1);
  display.Show(done);
  display.End();

  const LogSummary log = ReadLog(logPath);
  const std::string logNote = " (log " + logPath.string() + ")\n";
  for (const std::string& note : log.tableNotes)
    std::cerr << kCommand << "the driver logged: " << note << '\n';
  if (!log.finished) {
    std::cerr << kCommand << "the run did not finish: " << WhyUnfinished(log.last) << logNote;
    return kExitFailed;
  }
  if (const std::string unfinished = UnfinishedResultTable(results); !unfinished.empty()) {
    std::cerr << kCommand << "the run finished but " << unfinished << logNote;
    return kExitFailed;
  }
  if (shape.multiLine > 0)
    std::cerr << kCommand << "warning: " << shape.multiLine << " of the " << total << " records of " << in
              << " run over more than one line (a record is " << kRecordItems
              << " items; the rest of the line that ends one is not read)\n";
  // Every record read must be in table 4 or refused by the driver: a table that changed under the
  // run, or ends inside a record, leaves parcels out.
  if (shape.cutItems > 0) {
    std::cerr << kCommand << in << " ends inside its record " << total + 1 << " (" << shape.cutItems
              << " of its " << kRecordItems << " items); that parcel was not run" << logNote;
    return kExitFailed;
  }
  long refusedRecords = 0;
  std::from_chars(log.refusedRecords.data(), log.refusedRecords.data() + log.refusedRecords.size(),
                  refusedRecords);
  if (done + refusedRecords != total) {
    std::cerr << kCommand << "the run wrote " << done << " and refused " << refusedRecords << " of the "
              << total << " records of " << in << ": the table changed during the run" << logNote;
    return kExitFailed;
  }
  if (!log.unusable.empty()) {
    std::cerr << kCommand << "the lookup table " << log.unusable.front()
              << " has no usable rows: the results are not produced" << logNote;
    return kExitFailed;
  }
  std::cout << kCommand << done << " of " << total << " parcels in " << seconds << " s, " << log.refused
            << " farm scenarios refused, " << log.refusedRecords << " records refused; log "
            << logPath.string() << '\n';
  return kExitOk;
}

CommandRegistration reg(200, [](CLI::App& app) {
  static Options opt;
  auto* cmd =
      app.add_subcommand("catchment", "Run the catchment driver TarvoMod on an input table of land parcels");
  cmd->add_option("input", opt.input, "Catchment input table: a header line, then 92 items per parcel")
      ->required();
  cmd->add_option("results", opt.results, "The four result tables to write (existing files are rewritten)")
      ->required()
      ->expected(4);
  cmd->add_option(
      "--dir", opt.dir,
      "Folder holding the lookup tables (pelmor5.csv, tarvo_tbl*.csv, tarvo_forestry.csv) and the "
      "farm model's FrvTarvo.dat; the log tarvmod_test.txt is written there (default: .)");
  cmd->footer(
      "File names are taken relative to the folder the command is run from. The result tables and the log "
      "are regular files (those that exist are emptied before the run) and may not name the input, a lookup "
      "table or each other.\nExit status: 0 the run finished and wrote a line for every parcel, 1 it did not "
      "or a lookup table gave it no usable row (the reason is on standard error), 2 bad arguments or the "
      "driver cannot be loaded.");
  cmd->callback([] { SetExitCode(RunCatchmentCommand(opt)); });
});

}  // namespace
}  // namespace tarvo::host
