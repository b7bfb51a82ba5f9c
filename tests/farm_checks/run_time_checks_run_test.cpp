// The run-time checks as a host meets them: representative catchment farms of every scenario and
// region run to the end with no balance message.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "farm/checks/nutrient_balance_check.h"
#include "farm/data/model_state.h"
#include "farm/run/farm_entry.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

struct Outcome {
  int32_t result = 0;
  std::string message;
};

class RunTimeChecksRun : public ::testing::Test {
 protected:
  void SetUp() override { dir_.CopyBuiltInTables(); }
  static Outcome Call(int32_t scenario, int32_t region, double cows, double sheep, double beef, double deer) {
    Outcome o;
    double n = 0, p = 0;
    uint8_t message[256] = {};
    o.result = CallTarvoFrv(scenario, region, 1, 1, 1200, 1, cows, sheep, beef, deer, 50, 0.5, 2, 0, &n, &p,
                            message);
    o.message.assign(reinterpret_cast<const char*>(message + 1), message[0]);
    return o;
  }
  testing::ScopedWorkDir dir_;
};

TEST_F(RunTimeChecksRun, RepresentativeFarmsOfEveryScenarioAndRegionClose) {
  struct Scenario {
    int32_t code;
    double cows, sheep, beef, deer;
  };
  const Scenario scenarios[] = {{1, 2.8, 0, 0, 0}, {2, 0, 8, 1, 0}, {3, 0, 6, 0.5, 0}, {5, 0, 0, 0, 10}};
  for (const Scenario& s : scenarios) {
    for (int32_t region = 1; region <= 15; ++region) {
      const Outcome o = Call(s.code, region, s.cows, s.sheep, s.beef, s.deer);
      EXPECT_EQ(o.result, -1) << "scenario " << s.code << " region " << region << ": " << o.message;
      EXPECT_EQ(o.message, "") << "scenario " << s.code << " region " << region;
      // The balance of every slot the run wrote, checked again here so that a failure names it.
      std::string balance;
      EXPECT_TRUE(CheckNutrientBalance(1, ModelWorkingArrays.ModelBlockCount, balance))
          << "scenario " << s.code << " region " << region << ": " << balance;
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
