// An overlay of a square base raster (10,000 x 10,000 at full size) with a 1,000 x 1,000 overlay and
// a zone-cell list that is not sorted by row within its zones: the scratch raster is mapped, so a
// cell is read without reading its row. Timed against its floor in the same run (the rasters mapped
// or read and each zone cell's base cell read, nothing copied or tallied); "ratio" is call / floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/numlibs/bench_dir.h"
#include "bench/numlibs/std_floor.h"
#include "platform/library_loader.h"
#include "tarvo/gridmix.h"

namespace {

using GridMixFn = gridMixFunction;

void WriteInts(std::FILE* f, const std::vector<int32_t>& v) {
  std::fwrite(v.data(), sizeof(int32_t), v.size(), f);
}

// The floor: the base raster mapped and every cell of it read, the overlay raster read whole, and
// the zone-cell list read whole with the mapped base cell of each record read.
int64_t MapAndReadRasters(int32_t side, int32_t overlaySide) {
  int64_t sum = 0;
  const int fd = ::open("base.bin", O_RDONLY);
  const size_t bytes = static_cast<size_t>(side) * static_cast<size_t>(side) * sizeof(int32_t);
  void* map = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return -1;
  const auto* cells = static_cast<const int32_t*>(map);
  for (size_t k = 0; k < bytes / sizeof(int32_t); ++k) sum += cells[k];
  std::vector<int32_t> overlay(static_cast<size_t>(overlaySide) * static_cast<size_t>(overlaySide));
  if (std::FILE* f = std::fopen("overlay.bin", "rb")) {
    sum += static_cast<int64_t>(std::fread(overlay.data(), sizeof(int32_t), overlay.size(), f));
    std::fclose(f);
  }
  const std::string list = tarvo::bench::ReadWholeFile("cells.bin");
  for (size_t at = 0; at + 5 * sizeof(int32_t) <= list.size(); at += 5 * sizeof(int32_t)) {
    int32_t record[5];
    std::memcpy(record, list.data() + at, sizeof record);
    sum += cells[static_cast<size_t>(record[2] - 1) * static_cast<size_t>(side) + static_cast<size_t>(record[3] - 1)];
  }
  ::munmap(map, bytes);
  return sum;
}

void BM_gridMix(benchmark::State& state) {
  tarvo::bench::BenchDir dir;
  auto lib = tarvo::platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libgridmix.so");
  auto gridMix = reinterpret_cast<GridMixFn>(lib.EntryPoint("gridMix"));
  if (gridMix == nullptr) {
    state.SkipWithError("libgridmix.so not built");
    return;
  }
  const auto side = static_cast<int32_t>(state.range(0));
  const int32_t overlaySide = side / 10;
  constexpr int32_t kZones = 100;
  constexpr int32_t kCellsPerZone = 20000;
  constexpr int32_t kClasses = 50;
  {
    std::FILE* base = std::fopen("base.bin", "wb");
    std::vector<int32_t> row(static_cast<size_t>(side));
    for (int32_t r = 0; r < side; ++r) {
      for (int32_t c = 0; c < side; ++c) row[static_cast<size_t>(c)] = 1 + (r / 50 + c / 50) % kClasses;
      WriteInts(base, row);
    }
    std::fclose(base);
    std::FILE* overlay = std::fopen("overlay.bin", "wb");
    row.assign(static_cast<size_t>(overlaySide), 3);
    for (int32_t r = 0; r < overlaySide; ++r) WriteInts(overlay, row);
    std::fclose(overlay);
    std::FILE* cells = std::fopen("cells.bin", "wb");
    std::mt19937 random(11);
    std::uniform_int_distribution<int32_t> cell(1, side);
    const int32_t marker = 12;
    for (int32_t z = 1; z <= kZones; ++z) {
      for (int32_t k = 0; k < kCellsPerZone; ++k)
        WriteInts(cells, {marker, z, cell(random), cell(random), marker});
    }
    std::fclose(cells);
    std::ofstream zones("zones.txt");
    for (int32_t z = 1; z <= kZones; ++z) zones << z << '\n';
    std::ofstream baseAttributes("baseattr.txt");
    baseAttributes << "header\n";
    std::ofstream overlayAttributes("luseattr.txt");
    for (int32_t k = 1; k <= kClasses; ++k) {
      baseAttributes << k;
      for (int column = 2; column <= 23; ++column) baseAttributes << ',' << (k + column) % 100;
      baseAttributes << '\n';
      overlayAttributes << k;
      for (int column = 2; column <= 28; ++column) overlayAttributes << ',' << (k * column) % 100;
      overlayAttributes << '\n';
    }
    std::ofstream control("gmix.txt");
    control << "overlay.bin\ncells.bin\ncells.bin\nbase.bin\nbase.bin\nzones.txt\nbaseattr.txt\nzones.bin\n"
            << "0\n"
            << 100.0 * side << "\n0\n0\n"
            << side << '\n'
            << side << "\n0\n0\n0\n"
            << overlaySide << '\n'
            << overlaySide << "\n-1\n1\n"
            << 100.0 * side / 4 << '\n'
            << 100.0 * side * 3 / 4 << '\n';
  }
  const int32_t unused[2] = {0, 0};
  tarvo::bench::TimeAgainstFloor(state, [&] { gridMix(&unused[0], &unused[1]); },
                                 [&] { benchmark::DoNotOptimize(MapAndReadRasters(side, overlaySide)); });
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(side) * side);
}
BENCHMARK(BM_gridMix)->Arg(2000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
