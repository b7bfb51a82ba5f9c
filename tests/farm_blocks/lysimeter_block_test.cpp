// The lysimeter block model: its entered months, its depth and a lysimeter trial run on the site
// of a catchment farm's block.
#include "farm/blocks/lysimeter_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "farm/data/model_state.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;

TEST(LysimeterInputs, EnteredMonthsFallInTheirCalendarMonths) {
  TLysimeterV6 lys(nullptr);
  lys.MonthStart = 7;
  lys.UptakeN1 = 11, lys.UptakeN7 = 17;
  lys.FertN6 = 50;
  lys.EffluentN1 = 100;
  lys.Irrigation2 = 100;
  lys.Drainage12 = 30;
  LysimeterMonthlyInputs in = LoadLysimeterMonthlyInputs(lys, 0.0);
  EXPECT_EQ(in.UptakeN[7], 11);  // entered month 1 is July
  EXPECT_EQ(in.UptakeN[1], 17);  // entered month 7 is January
  EXPECT_EQ(in.FertN[12], 50);
  EXPECT_EQ(in.Drainage[6], 30);
  EXPECT_TRUE(in.DrainageEntered);
  EXPECT_TRUE(in.UptakeEntered);
  // No irrigation N concentration on the block: 2.5 g/m3, so 100 mm bring 2.5 kg N/ha.
  EXPECT_DOUBLE_EQ(in.IrrigationN[8], 2.5);
  // Effluent type 0: 19 % inorganic.
  EXPECT_DOUBLE_EQ(in.InorganicEffluentN[7], 19.0);
  EXPECT_DOUBLE_EQ(in.OrganicEffluentN[7], 81.0);

  lys.EffluentType = 4;
  in = LoadLysimeterMonthlyInputs(lys, 4.0);
  EXPECT_DOUBLE_EQ(in.InorganicEffluentN[7], 40.0);
  EXPECT_DOUBLE_EQ(in.IrrigationN[8], 4.0);
  lys.EffluentInorg = 25;
  in = LoadLysimeterMonthlyInputs(lys, 0.0);
  EXPECT_DOUBLE_EQ(in.InorganicEffluentN[7], 25.0);

  EXPECT_EQ(LysimeterCalendarMonth(1, 12), 12);
  EXPECT_EQ(LysimeterCalendarMonth(12, 2), 1);
  EXPECT_EQ(LysimeterCalendarMonth(0, 3), 3);  // no start month counts as January
}

TEST(LysimeterInputs, LayersStayInsideTheProfile) {
  struct Case {
    int depth, layers;
  };
  for (const Case c : {Case{0, 6}, Case{45, 4}, Case{60, 6}, Case{90, 9}, Case{150, 15}, Case{155, 15},
                       Case{300, 15}, Case{-20, 6}})
    EXPECT_EQ(LysimeterLayerCount(c.depth), c.layers) << c.depth << " cm";
}

TEST(LysimeterInputs, ImmobilisationFactorOfTheProduction) {
  EXPECT_DOUBLE_EQ(LysimeterImmobilisationFactor(3000, 1), 0.8);
  EXPECT_DOUBLE_EQ(LysimeterImmobilisationFactor(3000, 2), 1.0);
  EXPECT_DOUBLE_EQ(LysimeterImmobilisationFactor(20000, 1), 0.0);
  EXPECT_DOUBLE_EQ(LysimeterImmobilisationFactor(20000, 2), 0.2);
  EXPECT_DOUBLE_EQ(LysimeterImmobilisationFactor(20000, 3), 0.0);
}

// A lysimeter trial on the site of a sheep-and-beef farm's block: a year of measured drainage
// starting in July, with a dry summer.
class LysimeterTrial : public ::testing::Test {
 protected:
  std::unique_ptr<TFarmDataV6> farm;
  std::unique_ptr<TBlockV6> block;

  void SetUp() override {
    farm = std::make_unique<TFarmDataV6>(nullptr);
    farm->SetDefaults();
    BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 0, 0, 0, 0, 1, 2, 0);
    int pane = 0, errorBlock = 0, errorCase = 0;
    std::string message;
    ASSERT_TRUE(RunCatchmentFarm(*farm, kCase, 1, 1, pane, errorBlock, errorCase, message)) << message;
    block = std::make_unique<TBlockV6>(nullptr);
    block->Assign(*ChildOfClass<TBlockV6>(farm.get(), 0));
    block->BlockType = 11;
    block->IrrAppMethod = 0;
    TLysimeterV6& lys = *block->GetLysimeter();
    lys.MonthStart = 7;
    lys.LysimeterDepth = 90;
    // Entered months 1..12 are July..June: drainage in winter and spring only.
    const int drainage[12] = {60, 70, 50, 30, 10, 0, 0, 0, 0, 5, 40, 55};
    int32_t* fields[12] = {&lys.Drainage1, &lys.Drainage2,  &lys.Drainage3,  &lys.Drainage4,
                           &lys.Drainage5, &lys.Drainage6,  &lys.Drainage7,  &lys.Drainage8,
                           &lys.Drainage9, &lys.Drainage10, &lys.Drainage11, &lys.Drainage12};
    for (int k = 0; k < 12; ++k) *fields[k] = drainage[k];
    // Measured uptake, fertiliser in September and March, effluent in October, irrigation in January.
    int32_t* uptake[12] = {&lys.UptakeN1, &lys.UptakeN2,  &lys.UptakeN3,  &lys.UptakeN4,
                           &lys.UptakeN5, &lys.UptakeN6,  &lys.UptakeN7,  &lys.UptakeN8,
                           &lys.UptakeN9, &lys.UptakeN10, &lys.UptakeN11, &lys.UptakeN12};
    const int uptakeN[12] = {8, 10, 20, 30, 35, 30, 25, 20, 20, 15, 10, 8};
    for (int k = 0; k < 12; ++k) *uptake[k] = uptakeN[k];
    lys.FertN3 = 50, lys.FertN9 = 50;
    lys.EffluentN4 = 100;
    lys.Irrigation7 = 40;
    ReportStringTables.BlockOtherValueCount(kCase, 1) = 0;
  }

  void Run() {
    CalcLysimeterBlock(*block, kCase, 1, ModelWorkingArrays.ModelClimateIndex, farm->NearestTown);
  }

  void ClearEnteredUptake() {
    TLysimeterV6& lys = *block->GetLysimeter();
    lys.UptakeN1 = lys.UptakeN2 = lys.UptakeN3 = lys.UptakeN4 = lys.UptakeN5 = lys.UptakeN6 = 0;
    lys.UptakeN7 = lys.UptakeN8 = lys.UptakeN9 = lys.UptakeN10 = lys.UptakeN11 = lys.UptakeN12 = 0;
  }

  // The pasture N of each month (% of DM) as the uptake from growth carries it.
  MonthValues PastureNFromUptake() const {
    const LysimeterBlockState& s = LysimeterState();
    const double background = block->GetUrineParameters()->Backgroundfactor > 0
                                  ? block->GetUrineParameters()->Backgroundfactor
                                  : 0.9;
    MonthValues n{};
    for (int m = 1; m <= 12; ++m)
      n[m] = s.TotalUptake[m] / (s.AnnualGrowth * background * 1.3 * s.Months.GrowthShare[m]) * 100.0;
    return n;
  }

  std::string OtherValue(const std::string& label) {
    const TReportStringTables& t = ReportStringTables;
    for (int r = 1; r <= t.BlockOtherValueCount(kCase, 1); ++r)
      if (t.BlockOtherValueLabels(kCase, 1, r) == label) return t.BlockOtherValueTexts(kCase, 1, r);
    return "missing";
  }
};

// Calendar month of each entered drainage (July first).
const double kDrainageByMonth[13] = {0, 0, 0, 0, 5, 40, 55, 60, 70, 50, 30, 10, 0};

TEST_F(LysimeterTrial, MeasuredDrainageAndLeachedNByMonth) {
  Run();
  const LysimeterBlockState& s = LysimeterState();
  const auto& tables = ReportStringTables.BlockSoilMonthTables;
  EXPECT_EQ(ModelWorkingArrays.BlockAnnualDrainage(1), 320.0);
  EXPECT_EQ(OtherValue("Annual drainage (mm/yr at 60 cm)"), "320");
  EXPECT_EQ(OtherValue("Annual drainage (mm/yr at 90 cm)"), "320");
  double leachedYear = 0.0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(s.DrainageAt60[m], kDrainageByMonth[m]) << m;
    EXPECT_EQ(s.DrainageAtDepth[m], kDrainageByMonth[m]) << m;
    EXPECT_EQ(RunResultTables.BlockMonthlySoilTerms(1, 1, m, 1), kDrainageByMonth[m]) << m;
    const double leached = tables(kCase, 9, 1, 12 + m);
    ASSERT_TRUE(std::isfinite(leached)) << m;
    EXPECT_GE(leached, 0.0) << m;
    if (kDrainageByMonth[m] == 0) {
      EXPECT_EQ(leached, 0.0) << "no drainage, no leaching in month " << m;
    }
    EXPECT_EQ(RunResultTables.BlockMonthlySoilTerms(1, 1, m, 6), leached) << m;
    leachedYear += leached;
  }
  EXPECT_GT(leachedYear, 0.0);
  // The standing pasture N never changes: nothing is grazed.
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(tables(kCase, 15, 1, k), 210.0) << k;
  EXPECT_FALSE(ReportStringTables.BlockLysimeterUrineFlag(kCase, 1));
  EXPECT_EQ(block->IrrAppMethod, 1) << "entered irrigation sets the method";
  EXPECT_EQ(OtherValue("Field capacity (mm to 90 cm)"),
            std::to_string(static_cast<int>(std::lround(s.Water.FCRoot))));
}

TEST_F(LysimeterTrial, MoreDrainageLeachesMoreN) {
  Run();
  double before = 0.0;
  for (int m = 1; m <= 12; ++m) before += ReportStringTables.BlockSoilMonthTables(kCase, 9, 1, 12 + m);
  TLysimeterV6& lys = *block->GetLysimeter();
  lys.Drainage1 *= 3, lys.Drainage2 *= 3, lys.Drainage12 *= 3;
  Run();
  double after = 0.0;
  for (int m = 1; m <= 12; ++m) after += ReportStringTables.BlockSoilMonthTables(kCase, 9, 1, 12 + m);
  EXPECT_GT(after, before);
}

TEST_F(LysimeterTrial, DeeperThanTheProfileIsModelledTo150cm) {
  block->GetLysimeter()->LysimeterDepth = 220;
  Run();
  const LysimeterBlockState& s = LysimeterState();
  EXPECT_EQ(s.Layers, 15);
  EXPECT_EQ(s.DepthCm, 150);
  double fc = 0.0;
  for (int i = 1; i <= 15; ++i) fc += s.Water.FC[i];
  EXPECT_DOUBLE_EQ(s.Water.FCRoot, fc);
  EXPECT_NE(OtherValue("Annual drainage (mm/yr at 150 cm)"), "missing");
  EXPECT_NE(OtherValue("Field capacity (mm to 150 cm)"), "missing");
  EXPECT_EQ(OtherValue("Field capacity (mm to 220 cm)"), "missing");
}

TEST_F(LysimeterTrial, ShallowAndDefaultDepthLabels) {
  block->GetLysimeter()->LysimeterDepth = 45;
  Run();
  EXPECT_NE(OtherValue("Field capacity (mm to 45 cm)"), "missing");
  EXPECT_EQ(OtherValue("Annual drainage (mm/yr at 45 cm)"), "missing");
  EXPECT_EQ(LysimeterState().Layers, 4);

  ReportStringTables.BlockOtherValueCount(kCase, 1) = 0;
  block->GetLysimeter()->LysimeterDepth = 0;
  Run();
  EXPECT_NE(OtherValue("Profile available water (PAW) (mm to 60 cm)"), "missing");
  EXPECT_EQ(LysimeterState().Layers, 6);
}

TEST_F(LysimeterTrial, UptakeEnteredOrFromGrowth) {
  TLysimeterV6& lys = *block->GetLysimeter();
  ClearEnteredUptake();
  Run();
  const LysimeterBlockState& s = LysimeterState();
  double fromGrowth = 0.0;
  for (int m = 1; m <= 12; ++m) fromGrowth += s.TotalUptake[m];
  EXPECT_GT(fromGrowth, 0.0) << "no uptake entered: the growth gives it";

  lys.UptakeN4 = 25;  // October: one entered month makes the entries the uptake, zeros included
  Run();
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(LysimeterState().TotalUptake[m], m == 10 ? 25.0 : 0.0) << m;
}

// The column's pasture N stands 0.4 x the month's factor below that of an ordinary block of the same
// fertiliser and stock, and a month whose column is drier than field capacity loses its shortfall
// (1 - soil water / field capacity) from it; irrigating a dry month gives some of that back.
TEST_F(LysimeterTrial, PastureNOnTheLoweredBaseFallsInADryMonth) {
  constexpr double kMonthFactor[13] = {0,    1.05, 1.1,  1.05, 0.91, 0.9, 0.93,
                                       0.98, 0.95, 1.06, 0.99, 1.01, 1.06};
  ClearEnteredUptake();
  auto shortfallOf = [](int m) {
    const BlockSoilWater& w = LysimeterState().Water;
    return std::max(0.0, 1.0 - w.Monthly.MeanProfileStore[m] / w.FCRoot);
  };
  Run();
  const LysimeterBlockState& s = LysimeterState();
  ASSERT_GT(s.Water.FCRoot, 0.0);
  PastureMonthlyNInputs ordinary;
  ordinary.PastureType = s.PastureType;
  ordinary.Region = ModelWorkingArrays.ModelClimateIndex;
  ordinary.PastureValues = s.Inputs.FertN;
  for (int t = 1; t <= kAnimalTypes; ++t)
    ordinary.AnimalPercent[t] = ModelWorkingArrays.BlockAnimalTypeShare(1, t);
  MonthValues plain{};
  CalcPastureMonthlyN(ordinary, plain);
  const MonthValues n = PastureNFromUptake();
  double driest = 0.0;
  for (int m = 1; m <= 12; ++m) {
    driest = std::max(driest, shortfallOf(m));
    EXPECT_NEAR(n[m], plain[m] - 0.4 * kMonthFactor[m] - shortfallOf(m), 1e-9) << "month " << m;
  }
  EXPECT_GT(driest, 0.05) << "the summer is dry";

  const double januaryShortfall = shortfallOf(1), januaryN = n[1];
  block->GetLysimeter()->Irrigation7 = 200;  // January
  Run();
  EXPECT_LT(shortfallOf(1), januaryShortfall);
  EXPECT_GT(PastureNFromUptake()[1], januaryN);
}

// The month's soil water of the column is the exponent term of the fertiliser N uptake limit: a
// soil holding any water takes (e^(-0.432 x water) + 1.187) / 2.187 of the limit of a dry one.
TEST_F(LysimeterTrial, FertiliserUptakeLimitReadsTheColumnsSoilWater) {
  Run();
  const LysimeterBlockState& s = LysimeterState();
  for (int m : {3, 9}) {  // the fertiliser months, March and September
    ASSERT_GT(s.Inputs.FertN[m], 0.0);
    const double water = s.Water.Monthly.MeanProfileStore[m];
    ASSERT_GT(water, 0.0);
    const double dry =
        CalcPlantNUptakeLimit(false, s.Inputs.FertN[m], 0, 0, 0, 0, s.Site.Temperature[m], s.Water.Sand,
                              s.Site.Rainfall[m] / MonthLength[m], s.Water.FCRoot, 0.0, 0.8);
    ASSERT_GT(dry, 0.0);
    EXPECT_NEAR(s.Months.NUptakeLimit[m], dry * (std::exp(-0.432 * water) + 1.187) / 2.187, 1e-12) << m;
  }
}

TEST_F(LysimeterTrial, UrineApplicationRunsThePatchAndTheReferenceRuns) {
  block->GetLysimeter()->UrineNApplied = 600;
  Run();
  const LysimeterBlockState& s = LysimeterState();
  EXPECT_TRUE(ReportStringTables.BlockLysimeterUrineFlag(kCase, 1));
  EXPECT_EQ(RunResultTables.BlockMonthlySoilTerms(1, 1, 1, 2), 600.0);
  EXPECT_EQ(RunResultTables.BlockMonthlySoilTerms(1, 1, 1, 4), 7.0);
  // Row k is the k-th month after the application in July.
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(RunResultTables.BlockMonthlySoilTerms(1, 1, k, 1), kDrainageByMonth[(k + 5) % 12 + 1]) << k;
  double reference = 0.0;
  for (int m = 1; m <= 12; ++m) {
    ASSERT_TRUE(std::isfinite(s.ReferenceLeaching[m])) << m;
    reference += s.ReferenceLeaching[m];
  }
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockUrineNLoad(1), reference);
  EXPECT_GT(reference, 0.0);
}

TEST_F(LysimeterTrial, PatchRunsOnTheColumnsOwnMonthlyTerms) {
  // The soil class rate factor is the patch's denitrification fraction, each month's temperature
  // response its immobilisation factor and the pasture's growth factor its uptake share: three
  // separate inputs, none standing in for another.
  block->GetLysimeter()->UrineNApplied = 600;
  struct Case {
    const char* name;
    int drainageClass;
  } cases[] = {{"well drained", 1}, {"poorly drained", 4}};
  for (const Case& c : cases) {
    ModelWorkingArrays.BlockDrainageClass(1) = c.drainageClass;
    Run();
    const LysimeterBlockState& s = LysimeterState();
    double rate = 0;
    GetSoilClassRateFactor(s.Site.SoilOrder, s.Site.SoilGroup, rate, c.drainageClass);
    const UrinePatchNInputs in = LysimeterUrinePatchInputs(*block, 1);
    EXPECT_EQ(in.DenitrificationFraction, rate) << c.name;
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(in.MonthImmobilisationFactor[m], TemperatureGrowthResponse(s.Site.Temperature[m])) << m;
      EXPECT_EQ(in.MonthUptakeShare[m], s.Months.GrowthFactor[m]) << m;
    }
  }
  EXPECT_GT(LysimeterState().Months.GrowthFactor[1], LysimeterState().Months.GrowthShare[1]);
}

TEST_F(LysimeterTrial, PatchLeachesThroughTheColumnToItsDepth) {
  // Breakpoints of a column shallower than 60 cm, or cut short by an impeded layer above the
  // lysimeter's base, come sooner; a deeper column's water contents already carry its depth.
  struct Case {
    const char* name;
    int lysimeterDepth;      // cm
    double impededLayer;     // m, 0 for none
    double breakpointScale;  // m
  } cases[] = {
      {"no depth entered", 0, 0.0, 0.6},
      {"shallow column", 45, 0.0, 0.45},
      {"impeded layer above the base", 90, 0.7, 0.7},
      {"impeded layer below the base", 90, 1.2, 0.9},
  };
  block->GetLysimeter()->UrineNApplied = 600;
  Run();
  for (const Case& c : cases) {
    block->GetLysimeter()->LysimeterDepth = c.lysimeterDepth;
    LysimeterState().Site.ImpededLayerDepth = c.impededLayer;
    EXPECT_DOUBLE_EQ(LysimeterUrinePatchInputs(*block, 1).BreakpointScale, c.breakpointScale) << c.name;
  }
}

TEST_F(LysimeterTrial, NineValueRowsCarryThePatchMonthByMonth) {
  block->GetLysimeter()->UrineNApplied = 600;
  Run();
  UrinePatchNInputs in = LysimeterUrinePatchInputs(*block, 1);
  in.StartMonth = 7;
  in.UrineNLoad = 600;
  UrinePatchNResults patch;
  CalcMonthlySoilNTransformation(in, patch);
  const auto nine = [](int b, int row, int column) {
    return RunResultTables.BlockMonthlySoilTerms(b, 1, row, column);
  };
  EXPECT_EQ(nine(1, 1, 5), patch.Leached);
  EXPECT_EQ(nine(1, 1, 6), patch.PlantUptake);
  double uptake = 0;
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(nine(1, k, 3), RunResultTables.UrineLeachSteps(k)) << k;
    EXPECT_EQ(nine(1, k, 7), RunResultTables.UrineUptakeSteps(k)) << k;
    uptake += nine(1, k, 7);
  }
  EXPECT_GT(uptake, 0);
  EXPECT_LE(uptake, patch.PlantUptake + 1e-9);
}

}  // namespace
}  // namespace tarvo::farm
