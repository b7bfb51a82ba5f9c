// Whole calls of the four reach-load libraries on generated networks (a binary tree of reaches
// listed leaves first), each against its floor in the same run: the same reach file read and
// parsed, and as many output fields as the library's tables hold formatted and written, with the
// standard library only. "ratio" is the call's time over the floor's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/numlibs/std_floor.h"
#include "platform/library_loader.h"
#include "tarvo/rQuorrelE.h"
#include "tarvo/rQuorrelN.h"
#include "tarvo/rQuorrelP.h"
#include "tarvo/rQuorrelS.h"
#include "tests/support/work_dir.h"

namespace {

namespace tb = tarvo::bench;

using ReachLoad3 = rquorrelPFunction;
using ReachLoad2 = rQuorrelNFunction;

struct Layout {
  const char* name;  // library
  const char* entry;
  int n1, n2, n3;
  int scalars;  // reals before the arrays
  int extras;   // reals after them (extra loads and areas, load factor)
  std::vector<tb::LineShape> output;  // load table, then the diagnostic table
};
const Layout kPhosphorus{"rQuorrelP", "rquorrelP", 8, 3, 16, 7, 8, {{2, 8, 20, 16, 6}, {1, 10, 24, 15, 4}}};
const Layout kNitrogen{"rQuorrelN", "rQuorrelN", 4, 1, 0, 6, 4, {{1, 10, 3, 20, 4}, {1, 10, 48, 15, 4}}};
const Layout kEColi{"rQuorrelE", "rQuorrelE", 8, 3, 0, 5, 0, {{1, 10, 2, 19, 5}}};
const Layout kSediment{"rQuorrelS", "rQuorrelS", 4, 4, 0, 5, 1, {{1, 10, 2, 15, 4}, {1, 10, 16, 15, 4}}};

std::filesystem::path Scratch() {
  static const tarvo::testing::TempDir dir;
  return dir.path();
}

// Reach k (k = n .. 1) leaves node k for node k / 2; its upstream reaches 2k and 2k + 1 come first.
std::string ReachFile(const Layout& l, int reaches) {
  auto path = Scratch() / (std::string(l.name) + std::to_string(reaches) + ".csv");
  if (std::filesystem::exists(path)) return path.string();
  std::ofstream out(path);
  out << "HYDSEQ,TYPE,FROM,TO,...\n";
  for (int k = reaches, seq = 1; k >= 1; --k, ++seq) {
    out << seq << ',' << (k % 97 == 0 ? 2 : 1) << ',' << k << ',' << k / 2;
    // F, Q, T, H, (upstream area), local area, (concentration factor)
    out << ",1," << 0.5 + (k % 13) << ',' << 0.01 * (k % 7) << ",2.5";
    if (l.scalars == 7) out << ',' << 1000000 + k;
    out << ',' << 250000 + k % 1000;
    if (l.scalars >= 6) out << ",1.2";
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
  auto sources = [&] {
    for (int s = 0; s < l.n1; ++s) {
      out << "source" << s << " 0.8";
      for (int d = 0; d < l.n2; ++d) out << " 0.1";
      out << " 1.0\n";
    }
  };
  auto means = [&] {
    for (int d = 0; d < l.n2; ++d) out << "x" << d << " 0.55\n";
  };
  if (l.name == kEColi.name || l.name == kSediment.name) {
    out << "parameters\nheading\n";
    sources();
    out << "reservoir\nheading\nK 3.0\n";
    means();
    if (l.name == kEColi.name) out << "decay\nswitch 1\nnk 2\nk 0.05 -0.3\nunused 1 2\n";
  } else {
    out << "parameters\nheading\nheading\n";
    sources();
    out << "delivery\nheading\n";
    means();
    out << "reservoir\nK 3.0 4.0\ndecay\nswitch 1\nnk 2\nk 0.05 -0.3\n";
  }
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
  auto floor = [&] {
    benchmark::DoNotOptimize(tb::ParseFloor(reach, 1, 4));
    tb::FormatFloor(Scratch().string(), static_cast<std::size_t>(reaches), l.output);
  };
  if (l.n3 > 0) {
    auto fn = Entry<ReachLoad3>(l.name, l.entry);
    if (fn == nullptr) return state.SkipWithError("library not built");
    tb::TimeAgainstFloor(
        state, [&] { fn(reach.data(), len(reach), param.data(), len(param), out.data(), len(out), &n1, &n2, &n3); },
        floor);
  } else {
    auto fn = Entry<ReachLoad2>(l.name, l.entry);
    if (fn == nullptr) return state.SkipWithError("library not built");
    tb::TimeAgainstFloor(
        state, [&] { fn(reach.data(), len(reach), param.data(), len(param), out.data(), len(out), &n1, &n2); },
        floor);
  }
  state.SetItemsProcessed(state.iterations() * reaches);
}

BENCHMARK_CAPTURE(WholeCall, phosphorus, kPhosphorus)->Arg(95000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeCall, nitrogen, kNitrogen)->Arg(95000)->Arg(600000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeCall, ecoli, kEColi)->Arg(95000)->Arg(600000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeCall, sediment, kSediment)->Arg(95000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
