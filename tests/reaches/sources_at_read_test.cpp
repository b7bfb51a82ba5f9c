// A model that computes its source loads as it reads each reach gives, bit for bit, the loads of
// the whole-table computation after the read; and when both files are faulty the reach file's
// fault is still the one reported.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "reaches/quorrel/reach_network.h"
#include "tests/reaches/reach_library.h"

namespace tarvo::reaches {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// After its four leading numbers, a reach line holds these fields in this order. With n1 = 5 and
// n2 = 3 that is five single numbers, five source values and three delivery values, as the first
// test writes them.
constexpr RecordField kRecord[] = {
    RecordField::UpstreamShare, RecordField::Flow,           RecordField::TravelTime, RecordField::HydraulicLoad,
    RecordField::LocalArea,     RecordField::SourceValues,   RecordField::DeliveryValues,
};
constexpr ParamLine kParameters[] = {{ParamStep::Skip, 1}, {ParamStep::Sources}, {ParamStep::Means}};
constexpr Stage kStages[] = {{Pass::Routed, StageInput::Incremental}};

// Every source-load value of a reach and its routed load, exactly (hexadecimal floats).
void LoadLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  char buf[64];
  // Differing bits print as differing text, so comparing two tables as strings catches a change in
  // the last bit and tells -0 from 0, which == on floats would not.
  for (const Columns* c : {&net.inc, &net.classLoad, &net.classArea, &net.out})
    for (int k = 0; k < c->Count(); ++k) {
      std::snprintf(buf, sizeof buf, " %a", static_cast<double>(c->At(i, k)));
      line += buf;
    }
}

// Two models of the same rule differ only in atRead, so any difference in their tables comes from
// it. The capacity of 8 sources and 4 delivery values must cover the counts the tests pass, at
// most 5 and 3.
ReachModel Model(SourceRule rule, bool atRead) {
  return ReachModel{.library = "test",
                    .record = kRecord,
                    .parameters = kParameters,
                    .sources = rule,
                    .reservoir = ReservoirRule::Type2,
                    .decay = DecayRule::None,
                    .precision = Precision::SingleDecay,
                    .stages = kStages,
                    .scaleOutByLoadFactor = false,
                    .takesAttributeCount = false,
                    .sourcesAtRead = atRead,
                    .capacity = {.sources = 8, .delivery = 4, .attributes = 0, .decayCoefficients = 0},
                    .header = "loads",
                    .diagnosticFile = nullptr,
                    .loadLine = LoadLine,
                    .diagnosticLine = nullptr};
}

class SourcesAtRead : public testing::ScratchDirTest {
 protected:
  std::string Run(const ReachModel& model, int32_t n1, int32_t n2) {
    // The last argument is null because the model takes no attribute count.
    return Stderr([&] { RunReachModel(model, "reaches.csv", "params.txt", "loads.csv", &n1, &n2, nullptr); });
  }
};

TEST_F(SourcesAtRead, SameLoadsAsTheWholeTable) {
  constexpr int n1 = 5, n2 = 3, kReaches = 300;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> value(-2.0f, 3.0f);
  std::ostringstream reaches, params;
  reaches << "header\n";
  // Reach k runs from node k to node k/2 and k counts down, so the reaches entering a node come
  // before the one leaving it: 2 and 3 both end at node 1 and precede reach 1. Sequence numbers
  // still rise, from 1 for k = 300.
  for (int k = kReaches; k >= 1; --k) {
    reaches << kReaches - k + 1 << ' ' << (k % 5 == 0 ? 2 : 1) << ' ' << k << ' ' << k / 2 << " 1 2 0.5 1 " << 1000 + k;
    for (int v = 0; v < n1 + n2; ++v) {
      reaches << ',';
      // For k = 7 the third source value is left out, giving two commas in a row.
      if (k % 7 != 0 || v != 2) reaches << value(random);  // else an empty value
    }
    reaches << '\n';
  }
  WriteFile("reaches.csv", reaches.str());
  params << "sources\n";
  for (int s = 0; s < n1; ++s) {
    params << "src" << s << ' ' << value(random);
    for (int d = 0; d < n2; ++d) params << ' ' << value(random) / 4;
    params << ' ' << value(random) << '\n';
  }
  for (int d = 0; d < n2; ++d) params << 'x' << d << ' ' << value(random) << '\n';
  WriteFile("params.txt", params.str());
  for (SourceRule rule : {SourceRule::PerSource, SourceRule::Summed, SourceRule::LinearSummed}) {
    ASSERT_EQ(Run(Model(rule, false), n1, n2), "");
    // The next run writes the same file, so the first table must be read before it.
    const std::string wholeTable = ReadFile("loads.csv");
    ASSERT_EQ(Run(Model(rule, true), n1, n2), "");
    EXPECT_EQ(ReadFile("loads.csv"), wholeTable) << static_cast<int>(rule);
    // Two empty tables would also be equal; requiring more than 6000 bytes for the 300 reaches
    // rules that out.
    EXPECT_GT(wholeTable.size(), static_cast<size_t>(kReaches) * 20);
  }
}

TEST_F(SourcesAtRead, ReachFileFaultIsReportedBeforeAParameterFault) {
  const ReachModel model = Model(SourceRule::Summed, true);
  struct Case {
    const char* what;
    const char* reaches;
    const char* params;
    const char* message;
  };
  // In the first case the source line is faulty too: with one delivery value it needs three
  // numbers after the name and has two.
  const Case cases[] = {
      {"both faulty", "h\n1 1 1 0 1 1 1 1 1 x 1\n", "sources\ns 1 1\n", "reaches.csv, line 2: 'x' is not a number"},
      {"parameters faulty", "h\n1 1 1 0 1 1 1 1 1 1 1\n", "sources\ns 1 y 1\n",
       "params.txt, line 2: 'y' is not a number"},
  };
  for (const Case& c : cases) {
    WriteFile("reaches.csv", c.reaches);
    WriteFile("params.txt", c.params);
    std::string expected = "test: ";
    expected += c.message;
    expected += "\ntest: no load table written\n";
    // All of standard error is compared, so an added message about the other file would fail as
    // well.
    EXPECT_EQ(Run(model, 1, 1), expected) << c.what;
  }
}

}  // namespace
}  // namespace tarvo::reaches
