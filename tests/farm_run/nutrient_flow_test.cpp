// Where the nutrients go on the representative catchment farms: the pasture demand of every type is
// eaten on the blocks, every kilogram a type eats leaves in products, at a feeding place or on the
// paddocks, and the paddock excreta all land on the blocks. Then the stocking response of the farm
// results through the loaded library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/run/calculation_driver.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/animal_intake.h"
#include "platform/library_loader.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

TModelWorkingArrays& w() { return ModelWorkingArrays; }

struct FarmCase {
  const char* name;
  int scenario;
  double cows, sheep, beef, deer, supplement;
};

constexpr FarmCase kFarms[] = {
    {"dairy", 1, 2.8, 0, 0, 0, 0},
    {"dairy with supplement", 1, 3.2, 0, 0, 0, 1.5},
    {"sheep and beef", 2, 0, 8, 1.5, 0, 0},
    {"hill sheep and beef", 3, 0, 6, 1, 0, 0},
    {"deer", 5, 0, 0, 0, 10, 0},
};

void RunCatchment(const FarmCase& c) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, c.scenario, 4, 1, 1, 1200, 1, c.cows, c.sheep, c.beef, c.deer, 0, c.supplement, 2, 0);
  int pane = 0, block = 0, errorCase = 0;
  std::string message;
  ASSERT_TRUE(RunCatchmentFarm(*farm, 1, 1, 1, pane, block, errorCase, message)) << c.name << ": " << message;
}

double Near(double expected) { return 1e-6 * std::max(1.0, std::fabs(expected)); }

TEST(NutrientFlow, CatchmentFarmsCloseTheirMassBalances) {
  for (const FarmCase& c : kFarms) {
    SCOPED_TRACE(c.name);
    RunCatchment(c);
    const int blocks = w().ModelBlockCount;
    bool anyType = false;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      if (!w().AnimalTypePresent(t) || t == 7) continue;
      anyType = true;
      SCOPED_TRACE(t);
      // The blocks' pasture intake x area is the type's pasture demand.
      double demand = 0.0, eaten = 0.0;
      for (int m = 1; m <= 12; ++m) {
        demand += w().MonthlyPastureDemand(t, m);
        for (int b = 1; b <= blocks; ++b) eaten += w().BlockPastureIntake(b, t, m) * w().ModelBlockAreas(b);
      }
      EXPECT_GT(demand, 0.0);
      EXPECT_NEAR(eaten, demand, 1e-6 * demand);
      for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        // Intake = products + the deposits off the paddocks + paddock dung + urine.
        double dung = 0.0, urine = 0.0;
        for (int m = 1; m <= 12; ++m) {
          dung += w().AnimalDungExcreta(t, n, m);
          urine += w().AnimalUrineExcreta(t, n, m);
        }
        const double deposits = w().ExcretaShedNutrients(t, n) + w().ExcretaYardNutrients(t, n) +
                                w().ExcretaPadNutrients(t, n) + w().ExcretaStandoffNutrients(t, n) +
                                w().ExcretaFeedPadNutrients(t, n);
        const double intake = AnnualNutrientIntakeOf(t, n);
        EXPECT_GT(intake, 0.0);
        EXPECT_NEAR(intake, AnnualProductNutrientsOf(t, n) + deposits + dung + urine, Near(intake));
        EXPECT_TRUE(std::isfinite(dung + urine + deposits));
      }
    }
    EXPECT_TRUE(anyType);
    // The blocks' dung and urine x area (with what was moved off the pastoral blocks) are the
    // animals' paddock excreta, nutrient by nutrient.
    for (int n = 1; n <= kNutrients; ++n) {
      double animals = 0.0, onBlocks = 0.0;
      for (int t = 1; t <= kAnimalTypes; ++t)
        for (int m = 1; m <= 12; ++m) {
          animals += w().AnimalDungExcreta(t, n, m) + w().AnimalUrineExcreta(t, n, m);
          for (int b = 1; b <= blocks; ++b)
            onBlocks += (w().BlockDungExcreta(b, t, m, n) + w().BlockUrineExcreta(b, t, m, n)) * w().ModelBlockAreas(b);
        }
      for (int b = 1; b <= blocks; ++b) onBlocks += w().BlockOffBlockExcreta(b, n) * w().ModelBlockAreas(b);
      EXPECT_NEAR(onBlocks, animals, Near(animals)) << "nutrient " << n;
    }
    // Dung alone for the types nothing is moved off the blocks for.
    for (int t : {3, 5}) {
      if (!w().AnimalTypePresent(t)) continue;
      double animals = 0.0, onBlocks = 0.0;
      for (int m = 1; m <= 12; ++m) {
        animals += w().AnimalDungExcreta(t, 1, m);
        for (int b = 1; b <= blocks; ++b) onBlocks += w().BlockDungExcreta(b, t, m, 1) * w().ModelBlockAreas(b);
      }
      EXPECT_NEAR(onBlocks, animals, Near(animals)) << "type " << t;
    }
  }
}

TEST(NutrientFlow, DairyProductsLeaveTheBlocksAndExcretaReachTheShedAndYard) {
  RunCatchment(kFarms[0]);
  double removal = 0.0;
  for (int b = 1; b <= w().ModelBlockCount; ++b) removal += w().BlockProductRemovalPerHa(b, 1) * w().ModelBlockAreas(b);
  EXPECT_GT(removal, 0.0);
  EXPECT_GT(w().ExcretaShedNutrients(1, 1) + w().ExcretaYardNutrients(1, 1), 0.0);
  double shedMonths = 0.0;
  for (int m = 1; m <= 12; ++m) shedMonths += w().ExcretaShedNMonthly(1, m);
  EXPECT_NEAR(shedMonths, w().ExcretaShedNutrients(1, 1), Near(shedMonths));
  EXPECT_GT(w().DungDMPaddock(1), 0.0);
}

// The host's view: N loss rises with stocking on the dairy and the sheep-and-beef farms, and every
// region gives finite losses.
using TarvoFrvEntry = int32_t (*)(int32_t, int32_t, int32_t, int32_t, double, int32_t, double, double, double,
                                  double, double, double, int32_t, int32_t, double*, double*, uint8_t*);

class NutrientFlowTarvoFrv : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.CopyBuiltInTables();
    std::string error;
    library_ = platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libFrvTarvo.so", &error);
    ASSERT_TRUE(library_.IsLoaded()) << error;
    entry_ = reinterpret_cast<TarvoFrvEntry>(library_.EntryPoint("TarvoFrv"));
    ASSERT_NE(entry_, nullptr);
  }
  // N and P loss, kg/ha/yr; NaN when the call fails.
  std::pair<double, double> Run(int scenario, int region, double cows, double sheep, double beef, double deer) {
    double n = std::nan(""), p = std::nan("");
    uint8_t message[256] = {};
    const int32_t r = entry_(scenario, region, 1, 1, 1200, 1, cows, sheep, beef, deer, 0, 0, 2, 0, &n, &p, message);
    EXPECT_EQ(r & 1, 1) << std::string(reinterpret_cast<const char*>(message + 1), message[0]);
    return {n, p};
  }
  testing::ScopedWorkDir dir_;
  platform::LoadedLibrary library_;
  TarvoFrvEntry entry_ = nullptr;
};

TEST_F(NutrientFlowTarvoFrv, NitrogenLossRisesWithStocking) {
  const double dairyLow = Run(1, 4, 2.0, 0, 0, 0).first, dairyHigh = Run(1, 4, 3.5, 0, 0, 0).first;
  EXPECT_GT(dairyHigh, dairyLow);
  const double sbLow = Run(2, 4, 0, 5, 0.8, 0).first, sbHigh = Run(2, 4, 0, 12, 2.0, 0).first;
  EXPECT_GT(sbHigh, sbLow);
}

TEST_F(NutrientFlowTarvoFrv, EveryRegionGivesFiniteResults) {
  for (int region = 1; region <= 15; ++region) {
    SCOPED_TRACE(region);
    for (const auto& [n, p] : {Run(1, region, 2.8, 0, 0, 0), Run(2, region, 0, 8, 1.5, 0), Run(5, region, 0, 0, 0, 10)}) {
      EXPECT_TRUE(std::isfinite(n));
      EXPECT_TRUE(std::isfinite(p));
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
