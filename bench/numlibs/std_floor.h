#pragma once
// The floor a library benchmark is set against: the same input files read and parsed, and the
// same number of output fields formatted and written, with the standard library only (one sized
// read, std::from_chars, std::to_chars), so that the floor does not move with the project's own
// reader and writer. A benchmark times its library call and its floor in the same run and reports
// "floor_ms" and "ratio" (library time / floor time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tarvo::bench {

// The whole file in one read of its size.
inline std::string ReadWholeFile(const std::string& path) {
  std::string text;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return text;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  return text;
}

// Parses every record of a comma-separated file after `headerLines` lines: `ints` integers, then
// reals up to the line end. Returns a sum of what was read, so that nothing is optimised away.
inline double ParseFloor(const std::string& path, int headerLines, int ints) {
  const std::string text = ReadWholeFile(path);
  const char* p = text.data();
  const char* end = p + text.size();
  for (int h = 0; h < headerLines && p < end; ++h) {
    const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    p = nl != nullptr ? static_cast<const char*>(nl) + 1 : end;
  }
  double sum = 0;
  while (p < end) {
    int field = 0;
    while (p < end && *p != '\n') {
      while (p < end && (*p == ' ' || *p == ',')) ++p;
      if (p >= end || *p == '\n' || *p == '\r') break;
      if (field < ints) {
        int32_t v = 0;
        p = std::from_chars(p, end, v).ptr;
        sum += v;
      } else {
        float v = 0;
        p = std::from_chars(p, end, v).ptr;
        sum += static_cast<double>(v);
      }
      ++field;
      while (p < end && *p != ',' && *p != ' ' && *p != '\n') ++p;  // whatever the parse left
    }
    if (p < end) ++p;
  }
  return sum;
}

// Fields of one output line: `ints` integers of width `intWidth`, then `reals` reals in fixed
// point with `decimals` decimals in fields of `realWidth` (or scientific when `scientific`).
struct LineShape {
  int ints;
  int intWidth;
  int reals;
  int realWidth;
  int decimals;
  bool scientific = false;
  // A second group of reals after the first, with its own edit.
  int moreReals = 0;
  int moreWidth = 0;
  int moreDecimals = 0;
  bool moreScientific = false;
};

inline void PutField(std::string& out, const char* text, std::size_t len, int width) {
  if (static_cast<int>(len) < width) out.append(static_cast<std::size_t>(width) - len, ' ');
  out.append(text, len);
}

// Formats `lines` lines of each shape (one output file per shape) and writes them.
inline void FormatFloor(const std::string& directory, std::size_t lines, const std::vector<LineShape>& shapes) {
  int file = 0;
  for (const LineShape& shape : shapes) {
    const std::string path = directory + "/floor" + std::to_string(file++) + ".txt";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::string out;
    out.reserve(1 << 20);
    char buf[64];
    for (std::size_t r = 0; r < lines; ++r) {
      for (int k = 0; k < shape.ints; ++k) {
        if (k > 0) out += ',';
        const char* e = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(r + 1)).ptr;
        PutField(out, buf, static_cast<std::size_t>(e - buf), shape.intWidth);
      }
      auto reals = [&](int count, int width, int decimals, bool scientific) {
        for (int k = 0; k < count; ++k) {
          out += ',';
          const double v = 0.37 * static_cast<double>(static_cast<float>(r + static_cast<std::size_t>(k)));
          const char* e =
              std::to_chars(buf, buf + sizeof buf, v,
                            scientific ? std::chars_format::scientific : std::chars_format::fixed, decimals)
                  .ptr;
          PutField(out, buf, static_cast<std::size_t>(e - buf), width);
        }
      };
      reals(shape.reals, shape.realWidth, shape.decimals, shape.scientific);
      reals(shape.moreReals, shape.moreWidth, shape.moreDecimals, shape.moreScientific);
      out += '\n';
      if (out.size() >= (1 << 20)) {
        std::fwrite(out.data(), 1, out.size(), f);
        out.clear();
      }
    }
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
  }
}

// Times `call` as the benchmark's iteration (manual time) and `floor` beside it in every
// iteration; reports the floor and the ratio of the two.
template <class Call, class Floor>
void TimeAgainstFloor(benchmark::State& state, Call&& call, Floor&& floor) {
  using Clock = std::chrono::steady_clock;
  double callSeconds = 0, floorSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    call();
    const auto t1 = Clock::now();
    floor();
    const auto t2 = Clock::now();
    const double c = std::chrono::duration<double>(t1 - t0).count();
    callSeconds += c;
    floorSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(c);
  }
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["floor_ms"] = floorSeconds / n * 1e3;
  state.counters["ratio"] = floorSeconds > 0 ? callSeconds / floorSeconds : 0.0;
}

}  // namespace tarvo::bench
