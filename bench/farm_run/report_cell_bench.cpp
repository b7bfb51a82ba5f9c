// Report cells: one number through a picture, against printf's "%.14e" (the 15-digit rounding the
// pictures start from) as a floor that is independent of the project's formatter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/number_format.h"

namespace {

// Values as report cells meet them: results of the model arithmetic over a few magnitudes, a
// quarter of them zero.
std::vector<double> CellValues() {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> value(0.0, 1.0);
  std::vector<double> values(1024);
  for (size_t k = 0; k < values.size(); ++k) values[k] = k % 4 == 0 ? 0.0 : value(random) * (k % 3 == 0 ? 1000 : 10);
  return values;
}

void BM_ReportCell(benchmark::State& state, const char* picture) {
  const std::vector<double> values = CellValues();
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tarvo::platform::FormatFloat(picture, values[k++ % values.size()]));
  }
}

// The fixed-decimal pictures written over a cell's text, as the report tables write them.
void BM_FixedCell(benchmark::State& state, int decimals) {
  const std::vector<double> values = CellValues();
  size_t k = 0;
  std::string cell;
  for (auto _ : state) {
    tarvo::platform::FormatFixedTo(cell, decimals, values[k++ % values.size()]);
    benchmark::DoNotOptimize(cell.data());
  }
}

void BM_PrintfFloor(benchmark::State& state) {
  const std::vector<double> values = CellValues();
  size_t k = 0;
  char text[40];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "%.14e", values[k++ % values.size()]);
    benchmark::DoNotOptimize(text);
  }
}

BENCHMARK_CAPTURE(BM_ReportCell, whole, "0");
BENCHMARK_CAPTURE(BM_ReportCell, three_decimals, "0.000");
BENCHMARK_CAPTURE(BM_ReportCell, grouped, "#,##0");
BENCHMARK_CAPTURE(BM_FixedCell, whole, 0);
BENCHMARK_CAPTURE(BM_FixedCell, three_decimals, 3);
BENCHMARK(BM_PrintfFloor);

}  // namespace
