// The daily water balance is the inner loop of every block: 730 days of one block per call. A run
// with the inputs of one of the last few runs is put back rather than worked out again, so the
// benchmarks of the computation give each call another block column and January rain (30 of them,
// more than are kept) and one benchmark measures the put-back run alone.
#include <benchmark/benchmark.h>

#include "farm/processes/soil_water_balance.h"

namespace tarvo::farm {
namespace {

DailyWaterBalanceInputs IrrigatedBlock(double rootingDepth) {
  DailyWaterBalanceInputs in;
  in.BlockNumber = 1;
  in.Topography = 2;
  in.PETClass = 3;
  in.PETSeasonality = 2;
  in.SoilGroup = 3;
  in.FC1 = 40, in.WP1 = 15, in.SAT1 = 55;
  in.FC2 = 120, in.WP2 = 50, in.SAT2 = 170;
  in.ConductivityClass = 3;
  in.TopsoilClay = 25;
  in.RainfallCategory = 5;
  in.SubsoilClay = 30;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    in.Temperature[m] = 12;
    in.Rainfall[m] = 80;
  }
  for (int p = 1; p <= CropCalendarMonths; ++p) {
    in.RootZoneWater[p] = 70;
    in.Cover[p] = 0.9;
    in.Irrigation[p].Inputmethod = 1;
    in.Irrigation[p].SMassessment = 4;
    in.Irrigation[p].SMuse = 1;
    in.Irrigation[p].CriticalMethod = 1;
    in.Irrigation[p].TriggerPoint = 50;
    in.Irrigation[p].SpecifiedDepth = 20;
  }
  in.RootingDepth = rootingDepth;
  in.EMAX = 10;
  in.IrrigationSystem = 1;
  return in;
}

// The next block column, with a January rain of its own: blocks that differ in their number alone
// share one run, and so no two of the last kMaxBlocks runs have the same inputs.
void NextBlock(DailyWaterBalanceInputs& in) {
  in.BlockNumber = in.BlockNumber % kMaxBlocks + 1;
  in.Rainfall[1] = 80 + 0.5 * in.BlockNumber;
}

void BM_DailyWaterBalance(benchmark::State& state) {
  DailyWaterBalanceInputs in = IrrigatedBlock(static_cast<double>(state.range(0)));
  DailyWaterBalanceMonthly monthly;
  DailyWaterBalanceAnnual annual;
  for (auto _ : state) {
    NextBlock(in);
    CalcDailyWaterBalance(in, monthly, annual);
    benchmark::DoNotOptimize(annual);
  }
  state.SetItemsProcessed(state.iterations() * WaterBalanceDays);
}
BENCHMARK(BM_DailyWaterBalance)->Arg(50)->Arg(90);

void BM_DailyWaterBalanceCrop(benchmark::State& state) {
  DailyWaterBalanceInputs in = IrrigatedBlock(90);
  in.CropStartMonth = 6;
  DailyWaterBalanceMonthly monthly;
  DailyWaterBalanceAnnual annual;
  for (auto _ : state) {
    NextBlock(in);
    CalcDailyWaterBalanceCrop(in, monthly, annual);
    benchmark::DoNotOptimize(annual);
  }
  state.SetItemsProcessed(state.iterations() * WaterBalanceDays);
}
BENCHMARK(BM_DailyWaterBalanceCrop);

// The same block again and again: every run after the first is put back from the kept runs.
void BM_DailyWaterBalanceRepeated(benchmark::State& state) {
  const DailyWaterBalanceInputs in = IrrigatedBlock(90);
  DailyWaterBalanceMonthly monthly;
  DailyWaterBalanceAnnual annual;
  for (auto _ : state) {
    CalcDailyWaterBalance(in, monthly, annual);
    benchmark::DoNotOptimize(annual);
  }
  state.SetItemsProcessed(state.iterations() * WaterBalanceDays);
}
BENCHMARK(BM_DailyWaterBalanceRepeated);

}  // namespace
}  // namespace tarvo::farm
