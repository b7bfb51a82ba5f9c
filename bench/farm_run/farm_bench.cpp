// Time of one TarvoFrv call for the catchment farm types, run in a folder holding "FrvTarvo.dat".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/library_loader.h"

namespace {

using TarvoFrvEntry = int32_t (*)(int32_t, int32_t, int32_t, int32_t, double, int32_t, double, double, double,
                                  double, double, double, int32_t, int32_t, double*, double*, uint8_t*);

struct FarmModel {
  FarmModel() {
    const auto dir = std::filesystem::temp_directory_path() / "tarvo_farm_bench";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(TARVO_EXAMPLES_DIR) + "/farm/FrvTarvo.dat", dir / "FrvTarvo.dat",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(dir);
    library = tarvo::platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libFrvTarvo.so");
    if (library.IsLoaded()) entry = reinterpret_cast<TarvoFrvEntry>(library.EntryPoint("TarvoFrv"));
  }
  tarvo::platform::LoadedLibrary library;
  TarvoFrvEntry entry = nullptr;
};

FarmModel& Model() {
  static FarmModel model;
  return model;
}

void RunFarm(benchmark::State& state, int32_t scenario, double dairy, double sheep, double beef, double deer,
             int32_t tableSource) {
  TarvoFrvEntry entry = Model().entry;
  if (entry == nullptr) {
    state.SkipWithError("libFrvTarvo.so not loaded");
    return;
  }
  double n = 0, p = 0;
  uint8_t message[256];
  for (auto _ : state) {
    const int32_t result =
        entry(scenario, 4, 1, 1, 1200, 1, dairy, sheep, beef, deer, 0, 1, 2, tableSource, &n, &p, message);
    if (result != -1) {
      state.SkipWithError("TarvoFrv failed");
      break;
    }
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(p);
  }
}

void BM_DairyFarm(benchmark::State& state) { RunFarm(state, 1, 2.8, 0, 0, 0, 0); }
void BM_DairyFarmFromTableFile(benchmark::State& state) { RunFarm(state, 1, 2.8, 0, 0, 0, 1); }
void BM_SheepAndBeefFarm(benchmark::State& state) { RunFarm(state, 2, 0, 0, 0, 0, 0); }
void BM_DeerFarm(benchmark::State& state) { RunFarm(state, 5, 0, 0, 0, 0, 0); }

// Medians over repetitions: the pastoral model now runs every stage of both catchment farms.
BENCHMARK(BM_DairyFarm)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DairyFarmFromTableFile);
BENCHMARK(BM_SheepAndBeefFarm)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeerFarm);

}  // namespace
