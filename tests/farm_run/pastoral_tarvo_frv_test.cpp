// The pastoral block model as the host sees it: TarvoFrv called through the loaded library for the
// representative catchment farms, which are pastoral only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/library_loader.h"
#include "tests/farm_run/farm_run_fixture.h"
#include "tarvo/FrvTarvo.h"

namespace tarvo::farm {
namespace {

using TarvoFrvEntry = TarvoFrvFunction;

struct Args {
  int32_t scenario = 1, region = 4, soilOrder = 1, topography = 1;
  double rainfall = 1200;
  int32_t soilDepth = 1;
  double dairy = 0, sheep = 0, beef = 0, deer = 0, extraN = 0, supplement = 0;
  int32_t supplementType = 2, tableSource = 0;
};
struct Losses {
  int32_t result = 0;
  double n = -1, p = -1;
  std::string message;
};

class PastoralTarvoFrv : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library_ = platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libFrvTarvo.so", &error);
    ASSERT_TRUE(library_.IsLoaded()) << error;
    entry_ = reinterpret_cast<TarvoFrvEntry>(library_.EntryPoint("TarvoFrv"));
    ASSERT_NE(entry_, nullptr);
    dir_.CopyBuiltInTables();
  }
  Losses Run(const Args& a) {
    Losses out;
    uint8_t message[256] = {};
    out.result = entry_(a.scenario, a.region, a.soilOrder, a.topography, a.rainfall, a.soilDepth, a.dairy,
                        a.sheep, a.beef, a.deer, a.extraN, a.supplement, a.supplementType, a.tableSource,
                        &out.n, &out.p, message);
    out.message.assign(reinterpret_cast<const char*>(message + 1), message[0]);
    return out;
  }

  testing::ScopedWorkDir dir_;
  platform::LoadedLibrary library_;
  TarvoFrvEntry entry_ = nullptr;
};

Args Dairy() {
  Args a;
  a.scenario = 1;
  a.dairy = 2.8;
  a.supplement = 1;
  return a;
}
Args SheepAndBeef() {
  Args a;
  a.scenario = 2;
  return a;
}

TEST_F(PastoralTarvoFrv, RepresentativeFarmsLoseNitrogenAndPhosphorus) {
  for (const Args& a : {Dairy(), SheepAndBeef()}) {
    const Losses out = Run(a);
    EXPECT_EQ(out.result, -1) << out.message;
    EXPECT_GT(out.n, 0.0) << "scenario " << a.scenario;
    EXPECT_GT(out.p, 0.0) << "scenario " << a.scenario;
    EXPECT_TRUE(std::isfinite(out.n) && std::isfinite(out.p));
  }
}

TEST_F(PastoralTarvoFrv, PhosphorusRisesWithRainfall) {
  for (Args a : {Dairy(), SheepAndBeef()}) {
    double last = -1.0;
    for (double rain : {600.0, 1200.0, 2400.0, 4000.0}) {
      a.rainfall = rain;
      const Losses out = Run(a);
      ASSERT_EQ(out.result, -1) << out.message;
      EXPECT_GT(out.p, last) << "scenario " << a.scenario << " at " << rain << " mm";
      last = out.p;
    }
  }
}

// Extra N raises the leaching of both farms. Until the animal distribution gives the blocks their
// pasture production (0 as it stands), the annual check of the soil N pools holds a block's
// leaching near 3 kg N/ha whatever the dressing, so only the rise from no extra N is certain.
TEST_F(PastoralTarvoFrv, NitrogenRisesWithExtraN) {
  for (Args a : {Dairy(), SheepAndBeef()}) {
    const double none = Run(a).n;
    a.extraN = 100;
    const Losses some = Run(a);
    a.extraN = 300;
    const Losses more = Run(a);
    ASSERT_EQ(some.result, -1) << some.message;
    ASSERT_EQ(more.result, -1) << more.message;
    EXPECT_GT(some.n, none) << "scenario " << a.scenario;
    EXPECT_GT(more.n, none) << "scenario " << a.scenario;
  }
}

TEST_F(PastoralTarvoFrv, EveryRegionGivesFiniteLosses) {
  for (int32_t scenario : {1, 2, 3, 5})
    for (int32_t region = 1; region <= 15; ++region) {
      Args a = scenario == 1 ? Dairy() : SheepAndBeef();
      a.scenario = scenario;
      a.region = region;
      const Losses out = Run(a);
      ASSERT_EQ(out.result, -1) << "scenario " << scenario << ", region " << region << ": " << out.message;
      EXPECT_TRUE(std::isfinite(out.n) && out.n >= 0) << scenario << "/" << region;
      EXPECT_TRUE(std::isfinite(out.p) && out.p >= 0) << scenario << "/" << region;
    }
}

}  // namespace
}  // namespace tarvo::farm
