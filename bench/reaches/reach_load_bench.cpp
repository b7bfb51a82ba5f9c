// Whole calls of the phosphorus and nitrogen libraries on generated networks (a binary tree of
// reaches listed leaves first), against the time it takes only to parse the same reach file and
// only to format the same number of output fields.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fortran_io.h"
#include "platform/library_loader.h"
#include "tarvo/rQuorrelN.h"
#include "tests/support/work_dir.h"
#include "tarvo/rQuorrelP.h"

namespace {

namespace fio = tarvo::platform::fortran;

using ReachLoad3 = rquorrelPFunction;
using ReachLoad2 = rQuorrelNFunction;

struct Layout {
  const char* name;
  int n1, n2, n3;
  int scalars;  // reals before the arrays
  int extras;   // extra loads and areas after them
};
constexpr Layout kPhosphorus{"P", 8, 3, 16, 7, 8};
constexpr Layout kNitrogen{"N", 4, 1, 0, 6, 4};

std::filesystem::path Scratch() {
  static const tarvo::testing::TempDir dir;
  return dir.path();
}

int Values(const Layout& l) { return 4 + l.scalars + l.n1 + l.n2 + l.n3 + l.extras; }

// Reach k (k = n .. 1) leaves node k for node k / 2; its upstream reaches 2k and 2k + 1 come first.
std::string ReachFile(const Layout& l, int reaches) {
  auto path = Scratch() / (std::string(l.name) + std::to_string(reaches) + ".csv");
  if (std::filesystem::exists(path)) return path.string();
  std::ofstream out(path);
  out << "HYDSEQ,TYPE,FROM,TO,...\n";
  for (int k = reaches, seq = 1; k >= 1; --k, ++seq) {
    out << seq << ',' << (k % 97 == 0 ? 2 : 1) << ',' << k << ',' << k / 2;
    // F, Q, T, H, (upstream area), local area, concentration factor
    out << ",1," << 0.5 + (k % 13) << ',' << 0.01 * (k % 7) << ",2.5";
    if (l.scalars == 7) out << ',' << 1000000 + k;
    out << ',' << 250000 + k % 1000 << ",1.2";
    for (int s = 0; s < l.n1; ++s) out << ',' << 0.125 * ((k + s) % 17);
    for (int d = 0; d < l.n2; ++d) out << ',' << 0.5 + 0.01 * ((k + d) % 11);
    for (int a = 0; a < l.n3; ++a) out << ',' << (k + a) % 5;
    for (int e = 0; e < l.extras; ++e) out << ',' << 0.25 * ((k + e) % 3);
    out << '\n';
  }
  return path.string();
}

std::string ParamFile(const Layout& l) {
  auto path = Scratch() / (std::string(l.name) + "params.txt");
  std::ofstream out(path);
  out << "parameters\nheading\nheading\n";
  for (int s = 0; s < l.n1; ++s) {
    out << "source" << s << " 0.8";
    for (int d = 0; d < l.n2; ++d) out << " 0.1";
    out << " 1.0\n";
  }
  out << "delivery\nheading\n";
  for (int d = 0; d < l.n2; ++d) out << "x" << d << " 0.55\n";
  out << "reservoir\nK 3.0 4.0\ndecay\nswitch 1\nnk 2\nk 0.05 -0.3\n";
  return path.string();
}

template <class Fn>
Fn Entry(const char* deliverable, const char* name) {
  static std::string error;
  auto lib =
      tarvo::platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/lib" + deliverable + ".so", &error);
  auto fn = reinterpret_cast<Fn>(lib.EntryPoint(name));
  lib.Keep();
  return fn;
}

void WholeCall(benchmark::State& state, const Layout& l) {
  const int reaches = static_cast<int>(state.range(0));
  std::string reach = ReachFile(l, reaches), param = ParamFile(l);
  std::string out = (Scratch() / "loads.csv").string();
  std::filesystem::current_path(Scratch());
  int32_t n1 = l.n1, n2 = l.n2, n3 = l.n3;
  auto len = [](const std::string& s) { return static_cast<int32_t>(s.size()); };
  if (l.n3 > 0) {
    auto fn = Entry<ReachLoad3>("rQuorrelP", "rquorrelP");
    for (auto _ : state)
      fn(reach.data(), len(reach), param.data(), len(param), out.data(), len(out), &n1, &n2, &n3);
  } else {
    auto fn = Entry<ReachLoad2>("rQuorrelN", "rQuorrelN");
    for (auto _ : state)
      fn(reach.data(), len(reach), param.data(), len(param), out.data(), len(out), &n1, &n2);
  }
  state.SetItemsProcessed(state.iterations() * reaches);
}

// Reading the reach file's values, nothing else.
void ParseOnly(benchmark::State& state, const Layout& l) {
  const int reaches = static_cast<int>(state.range(0));
  std::string reach = ReachFile(l, reaches);
  for (auto _ : state) {
    auto in = fio::ListReader::OpenFile(reach);
    in->SkipLine();
    int32_t i = 0;
    float v = 0;
    while (in->Read(i)) {
      for (int k = 1; k < 4; ++k) in->Read(i);
      for (int k = 4; k < Values(l); ++k) in->Read(v);
      in->EndRead();
    }
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(state.iterations() * reaches);
}

// Formatting and writing as many fixed-point fields as the two output tables hold.
void FormatOnly(benchmark::State& state, int fieldsPerReach) {
  const int reaches = static_cast<int>(state.range(0));
  std::string path = (Scratch() / "format.csv").string();
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::string buf;
    for (int r = 0; r < reaches; ++r) {
      fio::AppendI(buf, r, 10, 2);
      for (int k = 0; k < fieldsPerReach; ++k) {
        buf += ',';
        fio::AppendF(buf, 0.37f * static_cast<float>(r + k), 16, 6);
      }
      buf += '\n';
      if (buf.size() > (1 << 20)) {
        std::fwrite(buf.data(), 1, buf.size(), f);
        buf.clear();
      }
    }
    std::fwrite(buf.data(), 1, buf.size(), f);
    std::fclose(f);
  }
  state.SetItemsProcessed(state.iterations() * reaches);
}

BENCHMARK_CAPTURE(WholeCall, phosphorus, kPhosphorus)->Arg(95000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOnly, phosphorus, kPhosphorus)->Arg(95000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatOnly, phosphorus, 21 + 24)->Arg(95000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeCall, nitrogen, kNitrogen)->Arg(95000)->Arg(600000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseOnly, nitrogen, kNitrogen)->Arg(95000)->Arg(600000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatOnly, nitrogen, 3 + 48)->Arg(95000)->Arg(600000)->Unit(benchmark::kMillisecond);

}  // namespace
