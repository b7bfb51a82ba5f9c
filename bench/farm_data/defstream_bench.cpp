// The farm builder and the maintenance solver copy blocks on every model run, every call builds
// and frees a farm, the model stages look up children by class and read comma-list elements
// inside their monthly loops.
#include <benchmark/benchmark.h>

#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/comma_list.h"
#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

TBlockV6* FirstBlock(TFarmDataV6& farm) { return ChildOfClass<TBlockV6>(&farm, 0); }

void BM_AssignBlock(benchmark::State& state) {
  FarmLibraryStartup();
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  TBlockV6* source = FirstBlock(farm);
  TBlockV6 copy(nullptr);
  for (auto _ : state) {
    copy.Assign(*source);
    benchmark::DoNotOptimize(copy.ChildCount());
  }
}
BENCHMARK(BM_AssignBlock);

// A new farm with its defaults, built and freed: what every model call does around its run.
void BM_NewFarmWithDefaults(benchmark::State& state) {
  FarmLibraryStartup();
  for (auto _ : state) {
    TFarmDataV6 farm(nullptr);
    farm.SetDefaults();
    benchmark::DoNotOptimize(farm.ChildCount());
  }
}
BENCHMARK(BM_NewFarmWithDefaults);

// Look-ups of several classes in turn among one block's children, as the model stages make them.
void BM_BlockChildLookups(benchmark::State& state) {
  FarmLibraryStartup();
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  TBlockV6* block = FirstBlock(farm);
  for (auto _ : state) {
    for (int m = 0; m < 12; ++m) {
      benchmark::DoNotOptimize(ChildOfClass<TBlockMonthV6>(block, m));
      benchmark::DoNotOptimize(ChildOfClass<TCropBlockMonthV6>(block, m));
      benchmark::DoNotOptimize(ChildOfClass<THortBlockMonthV6>(block, m));
      benchmark::DoNotOptimize(block->GetSmapSibling());
      benchmark::DoNotOptimize(block->GetLime());
    }
  }
}
BENCHMARK(BM_BlockChildLookups);

void BM_FarmStreamRoundTrip(benchmark::State& state) {
  FarmLibraryStartup();
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  std::vector<uint8_t> stream;
  TFarmDataV6 target(nullptr);
  for (auto _ : state) {
    farm.SaveToStream(stream);
    target.LoadFromStream(stream);
    benchmark::DoNotOptimize(stream.size());
  }
}
BENCHMARK(BM_FarmStreamRoundTrip);

void BM_CommaFloatOfTwelve(benchmark::State& state) {
  const char list[] = "1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5";
  int month = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CommaFloat(list, 12, month));
    month = (month + 1) % 12;
  }
}
BENCHMARK(BM_CommaFloatOfTwelve);

}  // namespace
}  // namespace tarvo::farm
