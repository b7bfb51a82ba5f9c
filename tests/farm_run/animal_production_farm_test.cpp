// The animal production stage on the representative catchment farms, run as the entry point runs
// them: stock units, monthly ME and production shares after a full run of case 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "platform/library_loader.h"
#include "tests/farm_run/farm_run_fixture.h"
#include "tarvo/FrvTarvo.h"

namespace tarvo::farm {
namespace {

struct FarmArgs {
  int32_t scenario = 1, region = 4, soilOrder = 1, topography = 1;
  double rainfall = 1200;
  double dairy = 0, sheep = 0, beef = 0, deer = 0;
};

class AnimalProductionFarm : public ::testing::Test {
 protected:
  // Builds the catchment farm and runs case 1; returns the run's message (empty on success).
  bool Run(const FarmArgs& a, std::string& message) {
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    farm_->SetDefaults();
    SetCatchmentEmissionFactors(*farm_);
    SetCatchmentReportSettings(*farm_);
    BuildCatchmentFarm(*farm_, a.scenario, a.region, a.soilOrder, a.topography, a.rainfall, 1, a.dairy,
                       a.sheep, a.beef, a.deer, 0, 0, 1, 0);
    int paneCode = 0, errorBlock = 0, errorCase = 0;
    return RunCatchmentFarm(*farm_, 1, 1, 1, paneCode, errorBlock, errorCase, message);
  }
  const TModelWorkingArrays& W() const { return ModelWorkingArrays; }
  // The farm's other value of a label in case 1; "missing" when the list has no such row.
  std::string OtherValue(const std::string& label) const {
    const TReportStringTables& r = ReportStringTables;
    for (int k = 1; k <= r.BlockOtherValueCount(1, 0); ++k)
      if (r.BlockOtherValueLabels(1, 0, k) == label) return r.BlockOtherValueTexts(1, 0, k);
    return "missing";
  }

  testing::ScopedWorkDir dir_;
  std::unique_ptr<TFarmDataV6> farm_;
};

constexpr double kSheepProfile[13] = {0,           0.082543869, 0.091709693, 0.092105515, 0.086270707,
                                      0.074617302, 0.083115836, 0.062899683, 0.090541699, 0.097717512,
                                      0.085458972, 0.075690136, 0.077329075};
constexpr double kBeefProfile[13] = {0,           0.098678666, 0.097303304, 0.087617663, 0.07981017,
                                     0.074020299, 0.073672426, 0.04598804,  0.044432888, 0.094480725,
                                     0.100495464, 0.100050225, 0.10345013};

TEST_F(AnimalProductionFarm, SheepAndBeefStockUnitsAndMonthlyME) {
  std::string message;
  ASSERT_TRUE(Run({.scenario = 2, .sheep = 10, .beef = 1.5}, message)) << message;
  const TModelWorkingArrays& w = W();
  // The builder's stocking rates (stock units per ha times the 100 ha) are the types' stock units.
  EXPECT_EQ(w.AnimalTypeStockUnits(3), farm_->SRSheep);
  EXPECT_EQ(w.AnimalTypeStockUnits(4), farm_->SRBeef);
  EXPECT_GT(farm_->SRSheep, 0);
  EXPECT_GT(farm_->SRBeef, 0);
  // 6000 MJ a stock unit, spread by the type's monthly profile (no grazing off on this farm); the
  // stated profiles sum to 1 within 1e-8 and are taken as shares of their sum.
  double sheepSum = 0.0, beefSum = 0.0;
  for (int m = 1; m <= 12; ++m) sheepSum += kSheepProfile[m], beefSum += kBeefProfile[m];
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(w.AnimalMonthlyME(3, m), farm_->SRSheep * 6000.0 * kSheepProfile[m] / sheepSum, 1e-6) << m;
    EXPECT_NEAR(w.AnimalMonthlyME(4, m), farm_->SRBeef * 6000.0 * kBeefProfile[m] / beefSum, 1e-6) << m;
  }
  EXPECT_NEAR(w.AnimalAnnualME(3), farm_->SRSheep * 6000.0, 1e-3);
  EXPECT_NEAR(w.AnimalAnnualME(4), farm_->SRBeef * 6000.0, 1e-3);
  EXPECT_EQ(w.AnimalAnnualME(1), 0.0);
  EXPECT_EQ(w.AnimalTypeStockUnits(1), 0.0);
  EXPECT_EQ(w.WoolProduced, farm_->WoolIn);
  // The report's rows of the animal models: liveweight per ha grazed, the monthly ME table.
  double sold = 0.0;
  for (int t = 1; t <= 8; ++t) sold += w.LiveweightSoldYoung(t) + w.LiveweightSoldCull(t);
  const double grazed = w.ModelPastoralArea + w.ModelFodderRotationArea;
  ASSERT_GT(grazed, 0.0);
  EXPECT_EQ(OtherValue("Total liveweight sold (kg/ha grazed)"), std::to_string(std::lround(sold / grazed)));
  EXPECT_NE(OtherValue("Total liveweight reared (kg/ha grazed)"), "missing");
  EXPECT_EQ(OtherValue("Milking herd size (peak cows/ha grazed)"), "missing");
  EXPECT_EQ(ReportStringTables.MonthlyMETexts(1, 3, 0), std::to_string(std::lround(w.AnimalAnnualME(3))));
}

constexpr double kDeerProfile[13] = {0,           0.109682967, 0.103030523, 0.083390515, 0.079288587,
                                     0.075757661, 0.070765134, 0.069705819, 0.067866098, 0.075973905,
                                     0.081100985, 0.075370641, 0.108067167};

TEST_F(AnimalProductionFarm, DeerFarmStockUnitsAndMonthlyME) {
  std::string message;
  ASSERT_TRUE(Run({.scenario = 5}, message)) << message;
  const TModelWorkingArrays& w = W();
  ASSERT_GT(farm_->SRDeer, 0);
  EXPECT_EQ(w.AnimalTypeStockUnits(5), farm_->SRDeer);
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += kDeerProfile[m];
  for (int m = 1; m <= 12; ++m)
    EXPECT_NEAR(w.AnimalMonthlyME(5, m), farm_->SRDeer * 6000.0 * kDeerProfile[m] / sum, 1e-6) << m;
  EXPECT_EQ(w.VelvetAntlerProduced, farm_->VelvetIn + farm_->AntlerIn > 0);
  // 24 % of the deer (2 stock units a head) are replaced each year.
  EXPECT_EQ(w.KeptBreedingNumbers(5), std::lround(0.76 * std::lround(farm_->SRDeer / 2.0)));
}

TEST_F(AnimalProductionFarm, DairyMonthlyMESumsToAnnualAndSharesToOne) {
  std::string message;
  ASSERT_TRUE(Run({.scenario = 1, .dairy = 2.8}, message)) << message;
  const TModelWorkingArrays& w = W();
  double me = 0.0, shares = 0.0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_GE(w.AnimalMonthlyME(1, m), 0.0);
    EXPECT_TRUE(std::isfinite(w.DairyMonthlyProductionRatio(m)));
    me += w.AnimalMonthlyME(1, m);
    shares += w.DairyMonthlyProductionShare(m);
  }
  EXPECT_GT(w.AnimalAnnualME(1), 0.0);
  EXPECT_NEAR(me, w.AnimalAnnualME(1), 1e-6 * w.AnimalAnnualME(1));
  EXPECT_NEAR(shares, 1.0, 1e-12);
  EXPECT_NEAR(w.AnimalTypeStockUnits(1), w.AnimalAnnualME(1) / 6000.0, 1e-9);
  EXPECT_GT(w.FarmMilkVolume, 0);
  // A cow eats some 4-6 t DM a year: between 30 and 90 GJ of ME.
  const double perCow = w.AnimalAnnualME(1) / w.ModelDairyCowNumber;
  EXPECT_GT(perCow, 30000.0);
  EXPECT_LT(perCow, 90000.0);
  EXPECT_GT(w.MilkGHGAllocation, 0.0);
  const double grazed = w.ModelPastoralArea + w.ModelFodderRotationArea;
  ASSERT_GT(grazed, 0.0);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", w.ModelDairyCowNumber / grazed);
  EXPECT_EQ(OtherValue("Milking herd size (peak cows/ha grazed)"), text);
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(farm_->MilkSolids) / w.ModelDairyCowNumber);
  EXPECT_EQ(OtherValue("Milk production per cow (kg milksolds /cow)"), text);
  EXPECT_NE(OtherValue("Default calving data"), "missing");  // the catchment farm enters no calving dates
  EXPECT_EQ(ReportStringTables.MonthlyMETexts(1, 1, 7), std::to_string(std::lround(w.AnimalMonthlyME(1, 7))));
}

// The four catchment scenarios on every region, through the shared library as the catchment driver
// calls it: the run succeeds and its losses are finite.
TEST(AnimalProductionThroughTarvoFrv, FourScenariosOnEveryRegion) {
  using Entry = TarvoFrvFunction;
  std::string error;
  platform::LoadedLibrary library =
      platform::LoadLibraryFromPath(std::string(TARVO_LIB_DIR) + "/libFrvTarvo.so", &error);
  ASSERT_TRUE(library.IsLoaded()) << error;
  const auto entry = reinterpret_cast<Entry>(library.EntryPoint("TarvoFrv"));
  ASSERT_NE(entry, nullptr);
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  for (int32_t region = 1; region <= 15; ++region)
    for (int32_t scenario : {1, 2, 3, 5}) {
      double n = -1, p = -1;
      uint8_t message[256] = {};
      const int32_t result =
          entry(scenario, region, 1, scenario == 3 ? 3 : 1, 1200, 1, 0, 0, 0, 0, 0, 0, 1, 0, &n, &p, message);
      const std::string text(reinterpret_cast<const char*>(message + 1), message[0]);
      EXPECT_EQ(result, -1) << "scenario " << scenario << " region " << region << ": " << text;
      EXPECT_TRUE(std::isfinite(n) && std::isfinite(p)) << "scenario " << scenario << " region " << region;
    }
}

}  // namespace
}  // namespace tarvo::farm
