// The methane rows of a whole sheep-and-beef catchment farm that also runs horses: the intake and
// excreta model's paddock dung and its young-sheep and other-stock intakes reach the case report.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataOtherStock.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/farm_ghg_calculators.h"
#include "farm/system/farm_ghg_report.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;

TEST(FarmGHGMethane, PaddockDungYoungSheepAndOtherStockReachTheCaseRows) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentEmissionFactors(*farm);
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 8, 1.5, 0, 0, 0, 2, 0);
  TOtherStockV6& other = *farm->GetOtherStock();
  other.horses1 = 4;
  other.SUhorses1 = 6;
  int pane = 0, block = 0, errorCase = 0;
  std::string message;
  ASSERT_TRUE(RunCatchmentFarm(*farm, kCase, 1, 1, pane, block, errorCase, message)) << message;

  const TModelWorkingArrays& w = ModelWorkingArrays;
  const TGHGEmissionFactorsV6& ef = *farm->GetGHGEmissionFactors();
  const double gwp = ChooseGlobalWarmingPotentials(ef).Methane;
  ASSERT_GT(gwp, 0.0);
  // Horses are the third entry of the other-stock intakes.
  ASSERT_GT(w.OtherStockDMIntake(3), 0.0);
  EXPECT_EQ(w.OtherStockDMIntake(1) + w.OtherStockDMIntake(2) + w.OtherStockDMIntake(4), 0.0);
  EXPECT_NEAR(ReportStringTables.CaseEntericMethane(kCase, 8),
              w.OtherStockDMIntake(3) * ef.methaneDMIHorses / 1000.0 * gwp, 1e-9);

  // Sheep: the trading mob eats at the young-sheep factor.
  double sheep = 0.0, young = 0.0;
  for (int m = 1; m <= 12; ++m) {
    sheep += w.AnimalMonthlyDMIntake(3, m);
    young += w.SheepTradingDMIntake(m);
  }
  ASSERT_GT(young, 0.0);
  EXPECT_NEAR(ReportStringTables.CaseEntericMethane(kCase, 3),
              ((sheep - young) * ef.methaneDMISheep + young * ef.methaneDMIyoungsheep) / 1000.0 * gwp,
              1e-9 * sheep);

  // Dung methane is the paddock dung of every grazing type, the shed, yard and pad dung not.
  double dung = 0.0;
  for (int t = 1; t <= 8; ++t) dung += GetMethaneDungFactor(t, ef) / 1000.0 * w.DungDMPaddock(t);
  EXPECT_GT(w.DungDMPaddock(8), 0.0);
  EXPECT_GT(dung, 0.0);
  EXPECT_NEAR(ReportStringTables.CaseGHGRows(kCase, 2), dung * gwp, 1e-9 * dung * gwp);
}

}  // namespace
}  // namespace tarvo::farm
