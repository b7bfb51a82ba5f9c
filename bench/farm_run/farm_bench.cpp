// Time of one TarvoFrv call for the catchment farm types, run in a folder holding "FrvTarvo.dat".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/library_loader.h"
#include "tests/support/work_dir.h"
#include "tarvo/FrvTarvo.h"

namespace {

using TarvoFrvEntry = TarvoFrvFunction;

struct FarmModel {
  FarmModel() {
    std::filesystem::copy_file(std::string(TARVO_EXAMPLES_DIR) + "/farm/FrvTarvo.dat", dir.path() / "FrvTarvo.dat");
    library = tarvo::platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libFrvTarvo.so");
    if (library.IsLoaded()) entry = reinterpret_cast<TarvoFrvEntry>(library.EntryPoint("TarvoFrv"));
  }
  tarvo::testing::WorkDir dir;  // the model reads FrvTarvo.dat from the current folder
  tarvo::platform::LoadedLibrary library;
  TarvoFrvEntry entry = nullptr;
};

FarmModel& Model() {
  static FarmModel model;
  return model;
}

// With `newParcelEachCall` the rainfall and stocking rate change every call, so no result of an
// earlier call can be put back (the catchment driver's worst case; parcels alike gain more).
void RunFarm(benchmark::State& state, int32_t scenario, double dairy, double sheep, double beef, double deer,
             int32_t tableSource, bool newParcelEachCall = false) {
  TarvoFrvEntry entry = Model().entry;
  if (entry == nullptr) {
    state.SkipWithError("libFrvTarvo.so not loaded");
    return;
  }
  double n = 0, p = 0;
  uint8_t message[256];
  int64_t k = 0;
  for (auto _ : state) {
    double rainfall = 1200, stocking = dairy;
    if (newParcelEachCall) {
      rainfall = 900 + static_cast<double>(k % 600);
      if (dairy > 0) stocking = dairy + 0.001 * static_cast<double>(k % 500);
      ++k;
    }
    const int32_t result = entry(scenario, 4, 1, 1, rainfall, 1, stocking, sheep, beef, deer, 0, 1, 2, tableSource,
                                 &n, &p, message);
    if (result != -1) {
      state.SkipWithError("TarvoFrv failed");
      break;
    }
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(p);
  }
  // Calls a second of one core, the figure the catchment driver's throughput follows.
  state.counters["calls_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DairyFarm(benchmark::State& state) { RunFarm(state, 1, 2.8, 0, 0, 0, 0); }
void BM_DairyFarmNewParcelEachCall(benchmark::State& state) { RunFarm(state, 1, 2.8, 0, 0, 0, 0, true); }
void BM_SheepAndBeefFarmNewParcelEachCall(benchmark::State& state) { RunFarm(state, 2, 0, 0, 0, 0, 0, true); }
void BM_DairyFarmFromTableFile(benchmark::State& state) { RunFarm(state, 1, 2.8, 0, 0, 0, 1); }
void BM_SheepAndBeefFarm(benchmark::State& state) { RunFarm(state, 2, 0, 0, 0, 0, 0); }
void BM_DeerFarm(benchmark::State& state) { RunFarm(state, 5, 0, 0, 0, 0, 0); }

// Medians over repetitions: the pastoral model now runs every stage of both catchment farms.
BENCHMARK(BM_DairyFarm)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DairyFarmNewParcelEachCall)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DairyFarmFromTableFile);
BENCHMARK(BM_SheepAndBeefFarm)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SheepAndBeefFarmNewParcelEachCall)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeerFarm);

}  // namespace
