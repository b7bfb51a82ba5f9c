// `tarvo catchment`: runs the catchment driver TarvoMod on an input table, in the directory that
// holds its lookup tables, showing progress while it runs and a summary when it ends.
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/command.h"
#include "platform/fortran_io.h"
#include "tarvo/TarvoMod.h"

namespace tarvo::host {
namespace {

namespace fs = std::filesystem;


constexpr int kRecordItems = 92;
constexpr const char* kLogFile = "tarvmod_test.txt";
// What the driver and the farm model read in the table folder; the farm model refuses every
// scenario without its regional table file.
constexpr const char* kLookupTables[] = {"pelmor5.csv",     "tarvo_tbl1.csv", "tarvo_tbl1b.csv",
                                         "tarvo_tbl2.csv",  "tarvo_tbl2b.csv", "tarvo_forestry.csv",
                                         "FrvTarvo.dat"};
constexpr auto kProgressInterval = std::chrono::milliseconds(200);
constexpr auto kLogProgressInterval = std::chrono::seconds(5);  // when standard error is not a terminal

struct Options {
  std::string input;
  std::vector<std::string> results;
  std::string dir = ".";
};

// Records of the input table (header line skipped), counted the way the driver reads them: 92
// free-format items, the rest of the last line dropped. -1 when the table cannot be read.
long CountRecords(const std::string& path) {
  auto in = platform::fortran::ListReader::OpenStream(path);  // a long table is not held whole
  if (!in) return -1;
  long count = 0;
  try {
    if (!in->SkipLine()) return 0;
    std::string item;
    for (;;) {
      for (int i = 0; i < kRecordItems; ++i)
        if (!in->ReadText(item, 1)) return count;
      in->EndRead();
      ++count;
    }
  } catch (const platform::fortran::ReadError&) {
    return count;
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

// One file whether named twice, through a link or by another path.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// The result tables are removed before the run: none of them may be an input, a lookup table,
// the log or another result table. Empty when they are all distinct.
std::string ResultPathClash(const fs::path& input, const std::vector<std::string>& results, const fs::path& dir) {
  for (std::size_t i = 0; i < results.size(); ++i) {
    const fs::path r = results[i];
    if (fs::is_directory(r)) return "result table " + std::to_string(i + 1) + " (" + r.string() + ") is a folder";
    if (SameFile(r, input)) return "result table " + std::to_string(i + 1) + " (" + r.string() + ") is the input table";
    for (const char* table : kLookupTables)
      if (SameFile(r, dir / table))
        return "result table " + std::to_string(i + 1) + " (" + r.string() + ") is the lookup table " + table;
    if (SameFile(r, dir / kLogFile)) return "result table " + std::to_string(i + 1) + " (" + r.string() + ") is the log";
    for (std::size_t j = 0; j < i; ++j)
      if (SameFile(r, results[j]))
        return "result tables " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " name one file (" +
               r.string() + ")";
  }
  return {};
}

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

int RunCatchmentCommand(const Options& opt) {
  // Names are taken from where the command was run; the driver itself runs in the table folder.
  const fs::path input = fs::absolute(opt.input);
  std::vector<std::string> results;
  for (const auto& r : opt.results) results.push_back(fs::absolute(r).string());
  std::error_code ec;
  const fs::path dir = fs::weakly_canonical(fs::absolute(opt.dir), ec);
  if (ec || !fs::is_directory(dir)) {
    std::cerr << "tarvo catchment: " << opt.dir << " is not a directory\n";
    return 2;
  }
  for (const char* table : kLookupTables)
    if (!fs::exists(dir / table))
      std::cerr << "tarvo catchment: warning: " << (dir / table).string() << " is missing\n";
  if (const std::string clash = ResultPathClash(input, results, dir); !clash.empty()) {
    std::cerr << "tarvo catchment: " << clash << "; nothing was run or removed\n";
    return 2;
  }

  std::string error;
  auto lib = LoadDeliverable("TarvoMod", error);
  auto* tarvoMod = reinterpret_cast<TarvoModFunction>(lib.EntryPoint("TarvoMod"));
  if (!tarvoMod) {
    std::cerr << "tarvo catchment: cannot load the catchment driver: " << error << '\n';
    return 2;
  }

  const long total = CountRecords(input.string());
  fs::current_path(dir, ec);
  if (ec) {
    std::cerr << "tarvo catchment: cannot work in " << dir.string() << ": " << ec.message() << '\n';
    return 2;
  }
  // Old tables would pass for results of this run when it ends early; the run replaces them anyway.
  for (const auto& r : results) fs::remove(r, ec);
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

  // The log has lines for every parcel: it is read line by line, keeping its last two lines.
  std::vector<std::string> log;
  bool finished = false;
  std::string refused = "0", refusedRecords = "0";
  {
    std::ifstream logFile(dir / kLogFile);
    for (std::string line; std::getline(logFile, line);) {
      if (StartsWith(line, " Time of operation was ")) finished = true;
      if (StartsWith(line, " Farm scenarios refused")) refused = line.substr(line.rfind(' ') + 1);
      if (StartsWith(line, " Records refused (not written): "))
        refusedRecords = line.substr(line.rfind(' ') + 1);
      if (log.size() == 2) log.erase(log.begin());
      log.push_back(std::move(line));
    }
  }
  if (!finished) {
    // The driver says nothing more when one of its own files cannot be opened; the line it wrote
    // last tells which one.
    std::string reason = log.empty() ? "no log written" : log.back().substr(1);
    if (!log.empty() && log.back() == " TarvoFrv found ok..") reason = "a result table cannot be created";
    if (!log.empty() && log.back() == " Reading in forstry economics...")
      reason = "the input table cannot be opened";
    // The log keeps the driver's own words, which name Windows library files; say what was loaded.
    if (!log.empty() && log.back() == " Error occurred finding TarvoFrv in FrvTarvo.dll")
      reason = "the farm model libFrvTarvo.so beside libTarvoMod.so has no entry point TarvoFrv";
    if (log.size() >= 2 && log[log.size() - 2] == " error opening Tarvo.dll")
      reason = "the farm model libFrvTarvo.so cannot be loaded from the folder of libTarvoMod.so";
    std::cerr << "tarvo catchment: the run did not finish: " << reason << " (log "
              << (dir / kLogFile).string() << ")\n";
    return 1;
  }
  if (const std::string unfinished = UnfinishedResultTable(results); !unfinished.empty()) {
    std::cerr << "tarvo catchment: the run finished but " << unfinished << " (log " << (dir / kLogFile).string()
              << ")\n";
    return 1;
  }
  std::cout << "tarvo catchment: " << done << " of " << total << " parcels in " << seconds << " s, "
            << refused << " farm scenarios refused, " << refusedRecords << " records refused; log "
            << (dir / kLogFile).string() << '\n';
  return 0;
}

CommandRegistration reg(200, [](CLI::App& app) {
  static Options opt;
  auto* cmd =
      app.add_subcommand("catchment", "Run the catchment driver TarvoMod on an input table of land parcels");
  cmd->add_option("input", opt.input, "Catchment input table: a header line, then 92 items per parcel")
      ->required();
  cmd->add_option("results", opt.results, "The four result tables to write (existing files are replaced)")
      ->required()
      ->expected(4);
  cmd->add_option(
      "--dir", opt.dir,
      "Folder holding the lookup tables (pelmor5.csv, tarvo_tbl*.csv, tarvo_forestry.csv) and the "
      "farm model's FrvTarvo.dat; the log tarvmod_test.txt is written there (default: .)");
  cmd->footer(
      "File names are taken relative to the folder the command is run from. The result tables may not name "
      "the input, a lookup table, the log or each other.\nExit status: 0 the run finished and wrote its "
      "tables, 1 it did not (the reason is on standard error), 2 bad arguments or the driver cannot be loaded.");
  cmd->callback([] { SetExitCode(RunCatchmentCommand(opt)); });
});

}  // namespace
}  // namespace tarvo::host
