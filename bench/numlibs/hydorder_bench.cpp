// Ordering a shuffled reach table of 95,000 reaches, and of 600,000 (every sequence number).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/numlibs/bench_dir.h"
#include "platform/library_loader.h"
#include "tarvo/hydOrderS.h"

namespace {

using HydOrderS = hydOrderSFunction;
constexpr int32_t kReals = 20;

void BM_hydOrderS(benchmark::State& state) {
  tarvo::bench::BenchDir dir;
  auto lib = tarvo::platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libhydOrderS.so");
  auto order = reinterpret_cast<HydOrderS>(lib.EntryPoint("hydOrderS"));
  if (order == nullptr) {
    state.SkipWithError("libhydOrderS.so not built");
    return;
  }
  const auto reaches = static_cast<int32_t>(state.range(0));
  std::vector<int32_t> sequence(static_cast<size_t>(reaches));
  std::iota(sequence.begin(), sequence.end(), 1);
  std::shuffle(sequence.begin(), sequence.end(), std::mt19937(7));
  {
    std::ofstream in("reaches.csv");
    in << "HYDSEQ,type,from,to,values\n";
    for (int32_t s : sequence) {
      in << s << ",1," << s + 1 << ',' << s;
      for (int32_t k = 0; k < kReals; ++k) in << ',' << (s % 97) * 0.25 + k;
      in << '\n';
    }
  }
  const std::string input = "reaches.csv", output = "ordered.csv";
  for (auto _ : state) {
    order(input.data(), static_cast<int32_t>(input.size()), output.data(),
          static_cast<int32_t>(output.size()), &kReals);
  }
  state.SetItemsProcessed(state.iterations() * reaches);
}
BENCHMARK(BM_hydOrderS)->Arg(95000)->Arg(600000)->Unit(benchmark::kMillisecond);

}  // namespace
