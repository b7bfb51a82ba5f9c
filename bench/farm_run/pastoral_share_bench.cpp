// The pastoral model inside one TarvoFrv call: the same call made in-process on the static farm
// library, with the daily soil water balance timed on the way (the link wraps its one entry), so
// that the share of the call spent in the water balance is reported beside the call's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "farm/run/farm_entry.h"
#include "farm/science/soil_water_balance.h"

namespace {

double gWaterBalanceSeconds = 0.0;
int64_t gWaterBalanceCalls = 0;

}  // namespace

// The linker sends every call of the water balance here (-Wl,--wrap of its mangled name).
extern "C" void
__real__ZN5tarvo4farm21CalcDailyWaterBalanceERKNS0_23DailyWaterBalanceInputsERNS0_24DailyWaterBalanceMonthlyERNS0_23DailyWaterBalanceAnnualE(
    const tarvo::farm::DailyWaterBalanceInputs&, tarvo::farm::DailyWaterBalanceMonthly&,
    tarvo::farm::DailyWaterBalanceAnnual&);
extern "C" void
__wrap__ZN5tarvo4farm21CalcDailyWaterBalanceERKNS0_23DailyWaterBalanceInputsERNS0_24DailyWaterBalanceMonthlyERNS0_23DailyWaterBalanceAnnualE(
    const tarvo::farm::DailyWaterBalanceInputs& in, tarvo::farm::DailyWaterBalanceMonthly& monthly,
    tarvo::farm::DailyWaterBalanceAnnual& annual) {
  const auto start = std::chrono::steady_clock::now();
  __real__ZN5tarvo4farm21CalcDailyWaterBalanceERKNS0_23DailyWaterBalanceInputsERNS0_24DailyWaterBalanceMonthlyERNS0_23DailyWaterBalanceAnnualE(
      in, monthly, annual);
  gWaterBalanceSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++gWaterBalanceCalls;
}

namespace {

void InFolderWithTables() {
  static const bool ready = [] {
    const auto dir = std::filesystem::temp_directory_path() / "tarvo_pastoral_bench";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(TARVO_EXAMPLES_DIR) + "/farm/FrvTarvo.dat", dir / "FrvTarvo.dat",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(dir);
    return tarvo::farm::StartFarmModelLibrary();
  }();
  (void)ready;
}

void RunInProcess(benchmark::State& state, int32_t scenario, double dairy) {
  InFolderWithTables();
  double n = 0, p = 0;
  uint8_t message[256];
  gWaterBalanceSeconds = 0.0;
  gWaterBalanceCalls = 0;
  double total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int32_t result =
        tarvo::farm::CallTarvoFrv(scenario, 4, 1, 1, 1200, 1, dairy, 0, 0, 0, 0, 1, 2, 0, &n, &p, message);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != -1) {
      state.SkipWithError("TarvoFrv failed");
      break;
    }
    benchmark::DoNotOptimize(n);
  }
  const double calls = static_cast<double>(state.iterations());
  state.counters["water_balance_share"] = total > 0 ? gWaterBalanceSeconds / total : 0.0;
  state.counters["water_balances_per_call"] = calls > 0 ? gWaterBalanceCalls / calls : 0.0;
}

void BM_DairyFarmInProcess(benchmark::State& state) { RunInProcess(state, 1, 2.8); }
void BM_SheepAndBeefFarmInProcess(benchmark::State& state) { RunInProcess(state, 2, 0); }

BENCHMARK(BM_DairyFarmInProcess)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SheepAndBeefFarmInProcess)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
