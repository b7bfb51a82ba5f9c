// The pastoral model inside one TarvoFrv call: the same call made in-process on the static farm
// library, with the daily soil water balance, the pastoral pre-pass and final pass, the soil N
// pools and the urine patches timed on the way (the link wraps them), so that the share of the
// call spent in each is reported beside the call's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "farm/blocks/pastoral_block.h"
#include "farm/run/farm_entry.h"
#include "farm/processes/soil_n_pools.h"
#include "farm/processes/soil_water_balance.h"
#include "farm/processes/urine_patch.h"
#include "tests/support/work_dir.h"

namespace {

// Time spent in a wrapped routine and the number of its calls, since the last reset.
struct Timed {
  double seconds = 0.0;
  int64_t calls = 0;
};
Timed gWaterBalance, gFinalPass, gPrepass, gSoilPools, gUrinePatches;

template <class F>
void TimeInto(Timed& t, F&& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++t.calls;
}

}  // namespace

// The linker sends every call of these routines here (-Wl,--wrap of their mangled names); each
// wrapper times the real routine.
#define TARVO_WRAP(mangled, timed, params, args)     \
  extern "C" void __real_##mangled params;           \
  extern "C" void __wrap_##mangled params {          \
    TimeInto(timed, [&] { __real_##mangled args; }); \
  }

using namespace tarvo::farm;
TARVO_WRAP(
    _ZN5tarvo4farm21CalcDailyWaterBalanceERKNS0_23DailyWaterBalanceInputsERNS0_24DailyWaterBalanceMonthlyERNS0_23DailyWaterBalanceAnnualE,
    gWaterBalance,
    (const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& monthly, DailyWaterBalanceAnnual& annual),
    (in, monthly, annual))
TARVO_WRAP(
    _ZN5tarvo4farm17CalcPastoralBlockERNS0_8TBlockV6EiiiiiiRNS0_6TDCDV6ERNS0_17TReportSettingsV6ERNS0_21TGHGEmissionFactorsV6E,
    gFinalPass,
    (TBlockV6 & b, int r, int n, int g, int t, int d, int e, TDCDV6& dcd, TReportSettingsV6& rs,
     TGHGEmissionFactorsV6& f),
    (b, r, n, g, t, d, e, dcd, rs, f))
TARVO_WRAP(
    _ZN5tarvo4farm20PrepassPastoralBlockERNS0_8TBlockV6ERNS0_11TleftOverV6ERNS0_15TPastleftOverV6EiiiRKNS0_5TableIbJLm31EEEEbRKNS7_IdJLm31ELm9EEEE,
    gPrepass,
    (TBlockV6 & b, TleftOverV6& l, TPastleftOverV6& pl, int n, int g, int t, const PerBlock<bool>& f, bool u,
     const BlockByType<double>& w),
    (b, l, pl, n, g, t, f, u, w))
TARVO_WRAP(_ZN5tarvo4farm19CalcBlockSoilNPoolsERKNS0_15SoilNPoolInputsERNS0_16SoilNPoolResultsE, gSoilPools,
           (const SoilNPoolInputs& in, SoilNPoolResults& out), (in, out))
TARVO_WRAP(
    _ZN5tarvo4farm30CalcMonthlySoilNTransformationERKNS0_17UrinePatchNInputsERNS0_18UrinePatchNResultsE,
    gUrinePatches, (const UrinePatchNInputs& in, UrinePatchNResults& out), (in, out))

namespace {

void InFolderWithTables() {
  static const bool ready = [] {
    static const tarvo::testing::WorkDir dir;  // the model reads FrvTarvo.dat from the current folder
    std::filesystem::copy_file(std::string(TARVO_EXAMPLES_DIR) + "/farm/FrvTarvo.dat", dir.path() / "FrvTarvo.dat");
    return tarvo::farm::StartFarmModelLibrary();
  }();
  (void)ready;
}

void RunInProcess(benchmark::State& state, int32_t scenario, double dairy) {
  InFolderWithTables();
  double n = 0, p = 0;
  uint8_t message[256];
  for (Timed* t : {&gWaterBalance, &gFinalPass, &gPrepass, &gSoilPools, &gUrinePatches}) *t = Timed{};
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
  auto share = [&](const Timed& t) { return total > 0 ? t.seconds / total : 0.0; };
  state.counters["water_balance_share"] = share(gWaterBalance);
  state.counters["water_balances_per_call"] = calls > 0 ? gWaterBalance.calls / calls : 0.0;
  state.counters["final_pass_share"] = share(gFinalPass);
  state.counters["prepass_share"] = share(gPrepass);
  state.counters["soil_n_pools_share"] = share(gSoilPools);
  state.counters["urine_patch_share"] = share(gUrinePatches);
}

void BM_DairyFarmInProcess(benchmark::State& state) { RunInProcess(state, 1, 2.8); }
void BM_SheepAndBeefFarmInProcess(benchmark::State& state) { RunInProcess(state, 2, 0); }

BENCHMARK(BM_DairyFarmInProcess)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SheepAndBeefFarmInProcess)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
