// The pasture production check on fixtures of the block pasture tables: the calibration range, the
// pastoral minimum, high supplement removal, and the divisions by a farm area or yield of 0; and
// catchment farms stocked so high or so low that a run ends with its message.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <string>

#include "farm/checks/feed_production_checks.h"
#include "farm/data/model_state.h"
#include "farm/run/farm_entry.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

class PastureProduction : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedModelState();
    std::feclearexcept(FE_ALL_EXCEPT);
    w.ModelBlockCount = 2;
    w.ModelBlockTypes(1) = 5;  // a crop block grows no pasture
    w.ModelBlockTypes(2) = 1;
    w.ModelBlockNames(2) = "Flat";
    w.BlockPastureGrown(2) = 9000;
    w.ModelTotalFarmArea = 10;
  }
  void TearDown() override { EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0); }
  std::string Check() {
    std::string m = "stale";
    const bool ok = CheckPastureProduction(m);
    EXPECT_EQ(ok, m.empty());
    return m;
  }
  TModelWorkingArrays& w = ModelWorkingArrays;
};

TEST_F(PastureProduction, Messages) {
  const std::string high =
      "High pasture production (estimated to be 35.1T/ha/year)) from block Flat is outside the model "
      "calibration range (35 T DM/ha/year). ";
  EXPECT_EQ(Check(), "");
  w.BlockPastureGrown(2) = 35000;  // the range's end passes
  EXPECT_EQ(Check(), "");
  w.BlockPastureGrown(2) = 35100;
  EXPECT_EQ(Check(), high +
                         " Check stock numbers,  stock distribution between blocks, relative block "
                         "productivity, supplements made and block areas");
  w.RemovedSuppBlockHarvest(2) = 20001;
  EXPECT_EQ(Check(), high +
                         " Supplement removal exceeds 20 T/ha/year Also check stock numbers,  stock "
                         "distribution between blocks, relative block productivity and block areas");
  w.AnimalTypeStockUnits(1) = 401;
  EXPECT_EQ(
      Check(),
      high +
          "Total RSU excced 40 SU and if not fed brought in supplements can lead to high pasture production. "
          "Also check  stock distribution between blocks, relative block productivity and block areas");
  w.BlockPastureGrown(2) = 200;  // the pastoral minimum passes
  EXPECT_EQ(Check(), "");
  w.BlockPastureGrown(2) = 199;
  EXPECT_EQ(Check(),
            "Minimum pasture production on a pastoral block is 200 kg DM/ha/year for Flat.  Check animal "
            "numbers, block area or the amount of supplements or crops fed ");
  w.BlockHighSupplementRemoval(2) = true;
  w.RemovedSuppBlockHarvest(2) = 100;  // pasture 199 of a yield of 299 replaces the block's message
  EXPECT_EQ(Check(),
            "On a high supplement removal block that uses number of grazings (block Flat), pasture "
            "production must be less than 50% of the block pasture yield");
}

TEST_F(PastureProduction, NoAreaAndNoYieldAreNeutral) {
  w.ModelTotalFarmArea = 0;
  w.AnimalTypeStockUnits(1) = 401;
  w.BlockPastureGrown(2) = 36000;
  EXPECT_EQ(Check(),
            "High pasture production (estimated to be 36.0T/ha/year)) from block Flat is outside the model "
            "calibration range (35 T DM/ha/year).  Check stock numbers,  stock distribution between blocks, "
            "relative block productivity, supplements made and block areas");
  w.BlockPastureGrown(2) = 500;
  w.ModelBlockTypes(1) = 3;
  w.BlockHighSupplementRemoval(1) = true;  // grew and gave nothing
  EXPECT_EQ(Check(), "");
}

// Through the entry point: the run ends (result 0) with the check's message in the caller's buffer,
// cut to its capacity; a farm inside the range runs.
TEST(PastureProductionRun, StockingOutsideTheRangeEndsTheRun) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  const std::string low =
      "Minimum pasture production on a pastoral block is 200 kg DM/ha/year for Block.  Check animal numbers, "
      "block area or the amount of supplements or crops fed ";
  const std::string high =
      "High pasture production (estimated to be 35.1T/ha/year)) from block Main block is outside the model "
      "calibration range (35 T DM/ha/year). Total RSU excced 40 SU and if not fed brought in supplements can "
      "lead to high pasture production. Also check  stock distribution between blocks, relative block "
      "productivity and block areas";
  struct Case {
    const char* what;
    int32_t scenario;
    double cows, sheep, supplement;
    int32_t result;
    std::string message;
  };
  const Case cases[] = {
      {"7 cows/ha without supplements", 1, 7, 0, 0, 0, high.substr(0, kMessageCapacity)},
      {"7 cows/ha with 5 t of supplements", 1, 7, 0, 5, -1, ""},
      {"0.2 sheep/ha", 2, 0, 0.2, 0, 0, low},
      {"40 sheep/ha", 2, 0, 40, 0, -1, ""},
  };
  for (const Case& c : cases) {
    double n = 0, p = 0;
    uint8_t message[256] = {};
    const int32_t result = CallTarvoFrv(c.scenario, 4, 1, 1, 1200, 1, c.cows, c.sheep, 0, 0, 0, c.supplement,
                                        2, 0, &n, &p, message);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(message + 1), message[0]), c.message) << c.what;
  }
}

}  // namespace
}  // namespace tarvo::farm
