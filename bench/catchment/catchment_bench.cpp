// Parcels per second of TarvoMod on a catchment of sample parcels repeated to the size asked.
// "FarmModel" binds the real farm model; "DriverOnly" the test double that returns at once, so
// the difference of the two is the time spent inside TarvoFrv.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <memory>
#include <fstream>
#include <string>

#include "platform/library_loader.h"
#include "tarvo/TarvoMod.h"
#include "tests/support/work_dir.h"

namespace {

namespace fs = std::filesystem;


// A work folder with the sample lookup tables and an input table of `parcels` records.
fs::path MakeCatchment(long parcels) {
  const fs::path examples = TARVO_EXAMPLES_DIR;
  static std::vector<std::unique_ptr<tarvo::testing::TempDir>> made;  // removed at exit
  made.push_back(std::make_unique<tarvo::testing::TempDir>());
  const fs::path dir = made.back()->path();
  for (const auto& e : fs::directory_iterator(examples / "catchment"))
    if (e.path().extension() == ".csv") fs::copy_file(e.path(), dir / e.path().filename());
  if (fs::exists(examples / "farm" / "FrvTarvo.dat"))
    fs::copy_file(examples / "farm" / "FrvTarvo.dat", dir / "FrvTarvo.dat");
  std::ifstream sample(examples / "catchment" / "parcels.csv");
  std::string header, line;
  std::getline(sample, header);
  std::vector<std::string> records;  // each without its parcel number
  while (std::getline(sample, line))
    if (!line.empty()) records.push_back(line.substr(line.find(',')));
  std::ofstream in(dir / "catchment.csv");
  in << header << '\n';
  for (long i = 0; i < parcels; ++i) in << (i + 1) << records[i % records.size()] << '\n';
  return dir;
}

void RunCatchment(benchmark::State& state, const std::string& driverDir) {
  const long parcels = state.range(0);
  const std::string driver = driverDir + "/libTarvoMod.so";
  if (!fs::exists(driver) || !fs::exists(driverDir + "/libFrvTarvo.so")) {
    state.SkipWithError("the driver or the farm model is not built");
    return;
  }
  std::string error;
  auto lib = tarvo::platform::LoadLibraryFromPath(driver, &error);
  auto tarvoMod = reinterpret_cast<TarvoModFunction>(lib.EntryPoint("TarvoMod"));
  if (!tarvoMod) {
    state.SkipWithError(error.c_str());
    return;
  }
  const fs::path dir = MakeCatchment(parcels);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) tarvoMod("catchment.csv", 13, "r1.txt", 6, "r2.txt", 6, "r3.txt", 6, "r4.txt", 6);
  fs::current_path(previous);
  fs::remove_all(dir);
  state.counters["parcels_per_s"] =
      benchmark::Counter(static_cast<double>(parcels), benchmark::Counter::kIsIterationInvariantRate);
}

// Peak resident size of a run in a child process of its own (loading the driver, running the
// catchment), reported as "peak_rss_MiB"; flat in the number of parcels.
void PeakMemory(benchmark::State& state, const std::string& driverDir) {
  const long parcels = state.range(0);
  const std::string driver = driverDir + "/libTarvoMod.so";
  if (!fs::exists(driver) || !fs::exists(driverDir + "/libFrvTarvo.so")) {
    state.SkipWithError("the driver or the farm model is not built");
    return;
  }
  const fs::path dir = MakeCatchment(parcels);
  long peakKiB = 0;
  for (auto _ : state) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(dir.c_str()) != 0) std::_Exit(2);
      auto lib = tarvo::platform::LoadLibraryFromPath(driver);
      auto tarvoMod = reinterpret_cast<TarvoModFunction>(lib.EntryPoint("TarvoMod"));
      if (!tarvoMod) std::_Exit(3);
      tarvoMod("catchment.csv", 13, "r1.txt", 6, "r2.txt", 6, "r3.txt", 6, "r4.txt", 6);
      std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the run did not finish");
      break;
    }
    peakKiB = std::max(peakKiB, static_cast<long>(usage.ru_maxrss));
  }
  fs::remove_all(dir);
  state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

void BM_CatchmentFarmModel(benchmark::State& state) { RunCatchment(state, TARVO_LIB_DIR); }
void BM_PeakMemoryFarmModel(benchmark::State& state) { PeakMemory(state, TARVO_LIB_DIR); }
void BM_PeakMemoryDriverOnly(benchmark::State& state) { PeakMemory(state, CATCHMENT_TEST_LIBS "/fake"); }
void BM_CatchmentDriverOnly(benchmark::State& state) { RunCatchment(state, CATCHMENT_TEST_LIBS "/fake"); }

// Rates are per second of processor time, which a busy shared machine does not inflate.
BENCHMARK(BM_CatchmentFarmModel)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CatchmentDriverOnly)->Arg(10000)->Unit(benchmark::kMillisecond);
// Wall time of the child processes is not what these measure.
BENCHMARK(BM_PeakMemoryDriverOnly)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryFarmModel)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
