// A host calls the farm model thousands of times in one process: every call must depend only on its
// own arguments. The four catchment scenarios on several regions, run in different orders, must give
// the same results, messages, budgets and report texts each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

struct Call {
  int32_t scenario, region;
  double cows, sheep, beef, deer;
};

struct Outcome {
  int32_t result = 0;
  double n = 0, p = 0;
  std::string message;
  std::size_t digest = 0;
  bool operator==(const Outcome&) const = default;
};

template <class TableT>
void AddTable(std::size_t& h, const TableT& t) {
  using T = std::remove_cvref_t<decltype(*t.data())>;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if constexpr (std::is_same_v<T, std::string>) {
      h = h * 1000003u ^ std::hash<std::string>{}(t.data()[i]);
    } else {
      T v = t.data()[i];
      std::size_t bits = 0;
      std::memcpy(&bits, &v, std::min(sizeof v, sizeof bits));
      h = h * 1000003u ^ bits;
    }
  }
}

// What a call leaves for the case report: the budget lines and the report texts of case 1.
std::size_t ReportDigest() {
  std::size_t h = 0;
  const auto& r = ReportStringTables;
  AddTable(h, BlockNutrientBudget);
  AddTable(h, r.BlockOtherValueTexts);
  AddTable(h, r.BlockOtherValueLabels);
  AddTable(h, r.BudgetInputRows);
  AddTable(h, r.BudgetOutputRows);
  AddTable(h, r.BudgetChangeRows);
  AddTable(h, r.BlockComments);
  AddTable(h, r.BlockPLossTexts);
  AddTable(h, r.BlockNLossTexts);
  AddTable(h, r.CaseNSummaryValues);
  AddTable(h, r.CasePSummaryValues);
  AddTable(h, r.CaseOverviewValues);
  AddTable(h, r.CaseEffluentSummary);
  AddTable(h, r.CaseGHGSummary);
  AddTable(h, r.CaseEnergySummary);
  AddTable(h, r.MonthlyMETexts);
  AddTable(h, r.CaseStockByType);
  return h;
}

Outcome CallOnce(const Call& c) {
  Outcome o;
  uint8_t message[256] = {};
  o.result = CallTarvoFrv(c.scenario, c.region, 1, 1, 1200, 1, c.cows, c.sheep, c.beef, c.deer, 50, 0.5, 2, 0, &o.n,
                          &o.p, message);
  o.message.assign(reinterpret_cast<const char*>(message + 1), message[0]);
  o.digest = ReportDigest();
  return o;
}

TEST(RepeatableCalls, OrderOfCallsChangesNothing) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  std::vector<Call> calls;
  for (int32_t region : {1, 4, 9, 15}) {
    calls.push_back({1, region, 2.8, 0, 0, 0});
    calls.push_back({2, region, 0, 10, 1, 0});
    calls.push_back({3, region, 0, 7, 0.5, 0});
    calls.push_back({5, region, 0, 0, 0, 12});
  }
  std::map<std::tuple<int32_t, int32_t>, Outcome> first;
  for (const Call& c : calls) first[{c.scenario, c.region}] = CallOnce(c);
  for (const auto& [key, o] : first) EXPECT_EQ(o.result, -1) << std::get<0>(key) << "/" << std::get<1>(key) << ": " << o.message;
  std::mt19937 shuffle(20261231);
  for (int order = 0; order < 3; ++order) {
    std::shuffle(calls.begin(), calls.end(), shuffle);
    for (const Call& c : calls) {
      const Outcome again = CallOnce(c);
      const Outcome& before = first[{c.scenario, c.region}];
      EXPECT_EQ(again.result, before.result) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.n, before.n) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.p, before.p) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.message, before.message) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.digest, before.digest) << "scenario " << c.scenario << ", region " << c.region;
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
