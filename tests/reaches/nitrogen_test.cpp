// The nitrogen library through its entry point: the six-reach network of the phosphorus test
// with a type-2 reservoir (K2) above the tributary and a type-3 reservoir (K3) below it, nineteen
// sources (coefficients and factors 1, so each incremental load is the source value) and the
// extra loads that the diagnostic table shows in place of sources 5 to 8.
#include <cstring>
#include <map>

#include "tests/reaches/reach_library.h"

namespace tarvo::reaches::testing {
namespace {

constexpr int32_t kSources = 19;

std::string Record(const std::string& lead, const std::map<int, const char*>& sources,
                   const std::string& extra) {
  std::string s = lead;
  for (int k = 1; k <= kSources; ++k) {
    auto it = sources.find(k);
    s += ' ';
    s += it == sources.end() ? "0" : it->second;
  }
  return s + ' ' + extra + '\n';
}

// seq type from to F Q T H localArea concFactor
std::string Reaches() {
  return "HYDSEQ ...\n" +
         Record("1 1 10 12 1 1 0 0 1000000 0.0315576",
                {{1, "2"}, {12, "1"}, {15, "0.5"}, {17, "3"}, {19, "0.25"}}, "1 0.5 0.25 0.125") +
         Record("2 1 11 12 1 1 0 0 1000000 0.0315576", {{1, "4"}, {17, "1"}}, "1 1 0 0") +
         Record("3 2 12 13 1 1 0 1 1000000 0.0315576", {}, "0 0 0 0") +
         Record("4 1 14 13 1 1 0 0 1000000 0.0315576", {{1, "1"}}, "0 0 0 0") +
         Record("5 3 13 15 1 1 0 1 1000000 0.0315576", {}, "0 0 0 0") +
         Record("6 1 15 16 1 1 0 0 2000000 0.0315576", {}, "0 0 0 0");
}

// K2 = 1 (b = 1/2 at H = 1), K3 = 3 (b = 1/4); decay switch 2 with all rates 0.
std::string Parameters() {
  std::string p = "nitrogen\nparameters\nsources\n";
  for (int k = 1; k <= kSources; ++k) p += "source" + std::to_string(k) + " 1.0 1.0\n";
  p += "delivery\nmeans\nreservoirs\nK 1.0 3.0\ndecay\nswitch 2\nnk 3\nk 0 0 0\nthresholds 1 10\n";
  return p;
}

class Nitrogen : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    entry_ = Load<ReachLoad2>("rQuorrelN", "rQuorrelN");
  }
  std::string Run(int32_t n1 = kSources, int32_t n2 = 0) {
    std::string reach = "reaches.csv", param = "params.txt", out = "loads.csv";
    return Stderr([&] {
      entry_(reach.data(), static_cast<int32_t>(reach.size()), param.data(),
             static_cast<int32_t>(param.size()), out.data(), static_cast<int32_t>(out.size()), &n1, &n2);
    });
  }
  ReachLoad2 entry_ = nullptr;
};

TEST_F(Nitrogen, SixReachNetwork) {
  WriteFile("reaches.csv", Reaches());
  WriteFile("params.txt", Parameters());
  EXPECT_EQ(Run(), "");
  // SumOUT by hand: reach 3 passes half of everything at node 12, reach 5 a quarter of node 13.
  EXPECT_EQ(ReadFile("loads.csv"),
            " \"HYDSEQ\",\"ReachLoad\"\n"
            "         1,              6.7500,             67.5000,            6.750000\n"
            "         2,              5.0000,             50.0000,            5.000000\n"
            "         3,              5.8750,              0.0000,            5.875000\n"
            "         4,              1.0000,             10.0000,            1.000000\n"
            "         5,              1.7188,              0.0000,            1.718750\n"
            "         6,              1.7188,              0.0000,            1.718750\n");

  auto diag = ReadLines("quorreln.dat");
  ASSERT_EQ(diag.size(), 6u);
  auto values = [&](int reach) {
    auto f = SplitCommas(diag[static_cast<std::size_t>(reach - 1)]);
    EXPECT_EQ(f.size(), 49u);
    return f;
  };
  auto r1 = values(1);
  EXPECT_EQ(r1[0], "        01");
  // Pairs (load x 1000, source value x 100) for columns 1..12.
  const char* const incoming[12][2] = {
      {"2000.0000", "200.0000"},
      {"0.0000", "0.0000"},
      {"0.0000", "0.0000"},
      {"0.0000", "0.0000"},
      {"1000.0000", "0.0000"},  // extra load 1
      {"125.0000", "0.0000"},   // extra load 4
      {"500.0000", "0.0000"},   // extra load 2
      {"250.0000", "0.0000"},   // extra load 3
      {"0.0000", "0.0000"},
      {"0.0000", "0.0000"},
      {"0.0000", "0.0000"},
      // 1 + 0.5 + 0.25 + (3 - 1.875); the local area of 100 ha is smaller than 100 x 3
      {"2875.0000", "100.0000"},
  };
  for (int s = 0; s < 12; ++s) {
    EXPECT_EQ(r1[1 + 2 * s], std::string(15 - std::strlen(incoming[s][0]), ' ') + incoming[s][0]) << s + 1;
    EXPECT_EQ(r1[2 + 2 * s], std::string(15 - std::strlen(incoming[s][1]), ' ') + incoming[s][1]) << s + 1;
  }
  auto trim = [](const std::string& s) { return s.substr(s.find_first_not_of(' ')); };
  // Reach 2: source 17 is smaller than its extra loads and adds nothing to column 12.
  EXPECT_EQ(trim(values(2)[23]), "0.0000");
  // Reach 5 (b = 1/4 from K3): routed source 1 is 1/4 x (3 + 1), routed extra load 1 is 1/4 x 1.
  auto r5 = values(5);
  EXPECT_EQ(trim(r5[25]), "1000.0000");
  EXPECT_EQ(trim(r5[26]), "700.0000");  // accumulated source 1: 2 + 4 + 1
  EXPECT_EQ(trim(r5[33]), "250.0000");
  // Routed column 12 at reach 5: sources 12, 15 and 19 routed, (1 + 0.5 + 0.25) / 8, plus routed
  // source 17, 4 / 8, less the routed extra loads 2/8, 1/64, 1.5/8 and 1/32.
  EXPECT_EQ(trim(r5[47]), "234.3750");
  // Reach 6: a local area of 200 ha with no sources counts in column 12.
  EXPECT_EQ(trim(values(6)[24]), "20000.0000");
}

TEST_F(Nitrogen, CountsBeyondTheLayoutAreRefused) {
  WriteFile("reaches.csv", Reaches());
  WriteFile("params.txt", Parameters());
  EXPECT_NE(Run(21, 0).find("rQuorrelN: source count 21 is more than the 20"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("loads.csv"));
}

}  // namespace
}  // namespace tarvo::reaches::testing
