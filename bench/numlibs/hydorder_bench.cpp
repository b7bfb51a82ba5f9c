// Ordering a shuffled reach table of 95,000 reaches, and of 600,000 (every sequence number), with
// both ordering libraries, each against its floor in the same run: the same input parsed and as
// many fields formatted and written with the standard library only. "ratio" is the call's time
// over the floor's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/numlibs/bench_dir.h"
#include "bench/numlibs/std_floor.h"
#include "platform/library_loader.h"
#include "tarvo/hydOrderP.h"
#include "tarvo/hydOrderS.h"

namespace {

namespace tb = tarvo::bench;

constexpr int32_t kSedimentReals = 20;
constexpr int32_t kArrays[3] = {8, 3, 16};  // hydOrderP: the three array lengths
constexpr int32_t kLeadingReals = 6;

// Every sequence number 1..reaches once, shuffled; `reals` reals after the four integers.
void WriteShuffledTable(const std::string& path, int32_t reaches, int32_t reals) {
  // The fixed seed makes repeated runs of one build order the same permutation, so their times can
  // be compared.
  std::vector<int32_t> sequence(static_cast<size_t>(reaches));
  std::iota(sequence.begin(), sequence.end(), 1);
  std::shuffle(sequence.begin(), sequence.end(), std::mt19937(7));
  std::ofstream in(path);
  in << "HYDSEQ,type,from,to,values\n";
  // The single heading line and the four leading integers have to agree with the 1 and 4 that both
  // benchmarks give ParseFloor.
  for (int32_t s : sequence) {
    in << s << ",1," << s + 1 << ',' << s;
    // For s = 98 the row is 98,1,99,98 and then 0.25, 1.25, 2.25 and so on, since 98 % 97 is 1.
    for (int32_t k = 0; k < reals; ++k) in << ',' << (s % 97) * 0.25 + k;
    in << '\n';
  }
}

// The handle goes into the caller's `lib`, which has to outlive every call through the returned
// pointer. The cast checks nothing, so Fn must be the true signature of the entry; callers test
// for null and skip the benchmark.
template <class Fn>
Fn Entry(tarvo::platform::LoadedLibrary& lib, const char* deliverable, const char* name) {
  lib = tarvo::platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/lib" + deliverable + ".so");
  return reinterpret_cast<Fn>(lib.EntryPoint(name));
}

void BM_hydOrderS(benchmark::State& state) {
  tb::BenchDir dir;
  tarvo::platform::LoadedLibrary lib;
  auto order = Entry<hydOrderSFunction>(lib, "hydOrderS", "hydOrderS");
  if (order == nullptr) return state.SkipWithError("libhydOrderS.so not built");
  const auto reaches = static_cast<int32_t>(state.range(0));
  const std::string input = "reaches.csv", output = "ordered.csv";
  WriteShuffledTable(input, reaches, kSedimentReals);
  // One line takes 4 * 10 + 3 bytes of integers, 20 * 17 of reals with their commas and a line
  // end: 384 bytes, or about 36 MB for 95,000 reaches.
  const std::vector<tb::LineShape> shape{{4, 10, kSedimentReals, 16, 8, true}};
  // The table is written before this point, so its cost is in neither time. The call writes to
  // another name than its input, so each iteration reads the same shuffled rows.
  tb::TimeAgainstFloor(
      state,
      [&] {
        order(input.data(), static_cast<int32_t>(input.size()), output.data(), static_cast<int32_t>(output.size()),
              &kSedimentReals);
      },
      [&] {
        benchmark::DoNotOptimize(tb::ParseFloor(input, 1, 4));
        tb::FormatFloor(".", static_cast<size_t>(reaches), shape);
      });
  state.SetItemsProcessed(state.iterations() * reaches);
}
// Manual time is needed because TimeAgainstFloor runs the floor inside the iteration and reports
// only the call's seconds.
BENCHMARK(BM_hydOrderS)->Arg(95000)->Arg(600000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_hydOrderP(benchmark::State& state) {
  tb::BenchDir dir;
  tarvo::platform::LoadedLibrary lib;
  auto order = Entry<hydOrderPFunction>(lib, "hydOrderP", "hydOrderP");
  if (order == nullptr) return state.SkipWithError("libhydOrderP.so not built");
  const auto reaches = static_cast<int32_t>(state.range(0));
  const std::string input = "reaches.csv", output = "ordered.csv";
  // 8 + 3 + 16 = 27, so each row holds 6 + 27 = 33 reals after its integers.
  const int32_t arrays = kArrays[0] + kArrays[1] + kArrays[2];
  WriteShuffledTable(input, reaches, kLeadingReals + arrays);
  // The leading reals are fixed point and the arrays scientific, hence the second group of the
  // shape.
  tb::LineShape shape{4, 10, kLeadingReals, 15, 6};
  shape.moreReals = arrays;
  shape.moreWidth = 15;
  shape.moreDecimals = 5;
  shape.moreScientific = true;
  tb::TimeAgainstFloor(
      state,
      [&] {
        order(input.data(), static_cast<int32_t>(input.size()), output.data(), static_cast<int32_t>(output.size()),
              &kArrays[0], &kArrays[1], &kArrays[2]);
      },
      [&] {
        benchmark::DoNotOptimize(tb::ParseFloor(input, 1, 4));
        tb::FormatFloor(".", static_cast<size_t>(reaches), {shape});
      });
  state.SetItemsProcessed(state.iterations() * reaches);
}
BENCHMARK(BM_hydOrderP)->Arg(95000)->Arg(600000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
