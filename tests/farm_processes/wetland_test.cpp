#include "farm/processes/wetland.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>
#include <string>

#include "farm/data/defstream.h"
#include "farm/processes/soil_water_balance.h"
#include "platform/number_format.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 2;

TEST(WetlandTables, SeepageShareByAreaClassTypeAndDrainage) {
  struct Case {
    int catchArea, type, aquitard;
    double effArea;
    int drainageClass;
    double share;
  };
  const Case cases[] = {
      {100, 1, 2, 1.0, 3, 0.05},  // 1 %: class 1
      {100, 1, 2, 3.0, 3, 0.20},  // 3 %: class 3 (up to 4 %)
      {100, 1, 2, 5.0, 3, 0.25},  // 5 %: class 4
      {100, 2, 2, 6.5, 3, 0.25},  // above 6 %: class 5
      {100, 3, 2, 2.0, 3, 0.03},  // 2 %: class 2
      {100, 0, 2, 3.0, 3, 0.15},  // by drainage class 3 and aquitard 2
      {100, 0, 0, 3.0, 5, 0.30},  // aquitard 0 reads as 1
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(WetlandSeepageShare(c.catchArea, c.type, c.aquitard, c.effArea, c.drainageClass),
                     c.share)
        << c.type << " " << c.effArea;
  EXPECT_DOUBLE_EQ(SeepageConductivity(20), 14611 * std::pow(20.0, -3.4868));
  EXPECT_EQ(SeepageConductivity(0), 0);
  EXPECT_DOUBLE_EQ(WetlandSlopeTan(0), std::tan(4 * std::numbers::pi / 180));
  EXPECT_DOUBLE_EQ(WetlandSlopeTan(4), std::tan(31 * std::numbers::pi / 180));
}

TEST(WetlandTables, RemovalFractionClampsTheInflowLoading) {
  EXPECT_EQ(WetlandRemovalFraction(5, 12, 1000, 1), 0);
  const double k = 0.0179 * std::exp(0.0861 * 12);
  const double b6 = -3.6345e-4 * 144 - 0.0029189 * 12 + 0.92655;
  // h = inflow / 10000 per ha of wetland, kept within 0.05..0.8.
  EXPECT_DOUBLE_EQ(WetlandRemovalFraction(6, 12, 4000, 1), k * std::pow(0.4, -b6));
  EXPECT_DOUBLE_EQ(WetlandRemovalFraction(6, 12, 1, 1), k * std::pow(0.05, -b6));
  EXPECT_DOUBLE_EQ(WetlandRemovalFraction(6, 12, 1e9, 1), k * std::pow(0.8, -b6));
  EXPECT_NE(WetlandRemovalFraction(7, 12, 4000, 1), WetlandRemovalFraction(8, 12, 4000, 1));
  EXPECT_TRUE(std::isfinite(WetlandRemovalFraction(6, 12, 4000, 0)));
}

// Blocks 1 and 2 pastoral (40 and 60 ha) with drainage and runoff every tenth day, block 3 a wetland
// block, block 4 a riparian block that never contributes.
class WetlandFarm : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    ClearScenarioResults(kCase);
    DailyBlockDrainage.Fill(0);
    DailyBlockRunoff.Fill(0);
    DailyBlockWaterInput.Fill(0);
    AddBlock(1, 40);
    AddBlock(1, 60);
    TBlockV6& wet = AddBlock(9, 2);
    wet.WetEffArea = 2;
    wet.WetCatchArea = 50;
    wet.WetConvergence = 2;
    wet.WetType = 1;
    wet.WetAquitard = 2;
    wet.WetCondition = 2;
    wet.WetOffFarmType = 1;
    AddBlock(8, 1);
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 4;
    w.ModelTotalFarmArea = 103;
    for (int b = 1; b <= 4; ++b) {
      w.BlockAnnualDrainage(b) = 300;
      w.BlockAnnualRunoff(b) = 30;
      w.BlockSubsoilClay(b) = 25;
      w.BlockDrainageClass(b) = 3;
      for (int m = 1; m <= 12; ++m) w.BlockMonthlyTemperature(b, m) = 11;
      BlockNutrientBudget(kCase, b, 1, 27) = 25;
      BlockNutrientBudget(kCase, b, 1, 49) = 5;
      BlockNutrientBudget(kCase, b, 1, 28) = 2;
      for (int d = 5; d <= 730; d += 10) {
        DailyBlockDrainage(d, b) = 8;
        DailyBlockRunoff(d, b) = 1;
        DailyBlockWaterInput(d, b) = 20;
      }
    }
  }

  TBlockV6& AddBlock(int type, double area) {
    TBlockV6& b = *farm_.AddBlock();
    b.BlockType = type;
    b.Area = area;
    b.topography = 2;
    const int k = ChildCountOfClass<TBlockV6>(&farm_);
    ModelWorkingArrays.ModelBlockTypes(k) = type;
    ModelWorkingArrays.ModelBlockAreas(k) = area;
    return b;
  }
  void Run(int condition, int offFarmType, const WetlandContributions& c, bool given, double out[4]) {
    CalcWetland(farm_, kCase, condition, 1, offFarmType, 50, 2, 2, 2.0, given, c, 1.0, out[0], out[1], out[2],
                out[3]);
  }

  TFarmDataV6 farm_{nullptr};
};

TEST_F(WetlandFarm, CatchmentSharesFromAreasOrFromTheList) {
  WetlandContributions given{};
  given[0] = 20, given[1] = 30, given[2] = 50;
  WetlandShares shares{};
  CalcWetlandCatchmentShares(farm_, ModelWorkingArrays.ModelBlockAreas, true, 50, given, 1.0, shares);
  EXPECT_EQ(shares[0], 20);
  EXPECT_EQ(shares[2], 50);
  // By area: the catchment (150 ha) is larger than the contributing blocks (100 ha).
  CalcWetlandCatchmentShares(farm_, ModelWorkingArrays.ModelBlockAreas, false, 150, given, 0, shares);
  EXPECT_NEAR(shares[0], 50.0 / 150 * 100, 1e-12);
  EXPECT_NEAR(shares[1], 40.0 / 150 * 100, 1e-12);
  EXPECT_EQ(shares[3], 0);
  EXPECT_EQ(shares[4], 0);
  // Scaled down, the remainder lies off farm and the shares still make the whole catchment.
  CalcWetlandCatchmentShares(farm_, ModelWorkingArrays.ModelBlockAreas, true, 50, given, 0.5, shares);
  EXPECT_DOUBLE_EQ(shares[1], 15);
  EXPECT_DOUBLE_EQ(shares[0] + shares[1] + shares[2], 100);
}

TEST_F(WetlandFarm, RemovalStaysWithinTheConditionShareOfTheLoad) {
  WetlandContributions c{};
  c[1] = 50, c[2] = 50;
  double out[4];
  Run(2, 1, c, true, out);
  EXPECT_GT(out[3], 0);
  EXPECT_GT(out[2], 0);
  EXPECT_LE(out[2], 0.75 * out[3] + 1e-9);  // never more than N x 0.75 on any day
  EXPECT_DOUBLE_EQ(out[0], out[2]);         // nothing off farm: the farm's share is the whole
  for (double v : out) EXPECT_TRUE(std::isfinite(v));
  double none[4];
  Run(0, 1, c, true, none);
  for (double v : none) EXPECT_EQ(v, 0);
  CalcWetland(farm_, kCase, 2, 1, 1, 50, 2, 2, 0.0, true, c, 1.0, none[0], none[1], none[2], none[3]);
  for (double v : none) EXPECT_EQ(v, 0);
}

TEST_F(WetlandFarm, OffFarmLandScalesOrAddsItsLoad) {
  WetlandContributions c{};
  c[0] = 40, c[1] = 30, c[2] = 30;
  double scaled[4], loaded[4];
  Run(2, 1, c, true, scaled);  // type 1: the on-farm N stands for the whole catchment
  Run(2, 3, c, true, loaded);  // type 3: 30 kg N/ha/yr on the off-farm 20 ha
  EXPECT_NEAR(scaled[1], 0.6 * scaled[3], 1e-9);
  EXPECT_NE(scaled[3], loaded[3]);
  for (double v : loaded) EXPECT_TRUE(std::isfinite(v));
  // A catchment all off farm has no farm share and no NaN.
  WetlandContributions off{};
  off[0] = 100;
  double all[4];
  Run(2, 3, off, true, all);
  EXPECT_EQ(all[0], 0);
  EXPECT_EQ(all[1], 0);
  for (double v : all) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(WetlandFarm, DryCatchmentRemovesNothing) {
  DailyBlockDrainage.Fill(0);
  DailyBlockRunoff.Fill(0);
  DailyBlockWaterInput.Fill(0);
  WetlandContributions c{};
  c[1] = 100;
  double out[4];
  Run(3, 1, c, true, out);
  for (double v : out) EXPECT_EQ(v, 0);
}

TEST_F(WetlandFarm, WetlandBlockRowsAndClearedTables) {
  WetlandNRemoved(7) = 9;  // left from an earlier case
  CalcWetlands(farm_, kCase);
  EXPECT_EQ(WetlandNRemoved(7), 0);
  EXPECT_GT(WetlandNRemoved(0), 0);
  EXPECT_GT(WetlandNEntering(0), WetlandNRemoved(0));
  const TReportStringTables& t = ReportStringTables;
  EXPECT_EQ(t.BlockOtherValueCount(kCase, 3), 2);
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, 3, 1), "Farm N removed in wetland (kg N/year)");
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, 3, 1), platform::FormatFloat("#0", WetlandNRemoved(0)));
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, 3, 2), "Effectiveness (%)");
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, 3, 2),
            platform::FormatFloat("#0", WetlandNRemoved(0) / WetlandNEntering(0) * 100));
  EXPECT_EQ(t.BlockComments(kCase, 3).substr(0, 37), "Nutrient budget for a wetland block d");
  // With no contributing block the wetland only gets its own rain, and no N reaches it.
  for (int b : {1, 2}) ModelWorkingArrays.ModelBlockTypes(b) = 8;
  CalcWetlands(farm_, kCase);
  EXPECT_EQ(WetlandNEntering(0), 0);
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, 3, 2), "0");
}

TEST_F(WetlandFarm, CatchmentsOnTheFarmAreTheirPercentagesOfTheBlocks) {
  // Two farm wetlands of 60 ha catchment, each half on the 60 ha block and half off the farm: 30 ha
  // each on a farm of 100 ha, which is not scaled down.
  for (int k : {3, 4}) ModelWorkingArrays.ModelBlockTypes(k) = 8;  // neither wetland nor contributing
  ModelWorkingArrays.ModelTotalFarmArea = 100;
  auto twoOf = [](const char* value) {
    std::string list = std::string(value) + "," + value;
    for (int w = 3; w <= 12; ++w) list += ",0";
    return list;
  };
  farm_.WetEffAreast = twoOf("2");
  farm_.WetCatchAreast = twoOf("60");
  farm_.WetConditionst = twoOf("2");
  farm_.WetConvergencest = twoOf("2");
  farm_.WetTypest = twoOf("1");
  farm_.WetAquitardst = twoOf("2");
  farm_.WetoffFarmTypest = twoOf("1");
  std::string ratios = twoOf("50");  // off the farm
  for (int slot = 1; slot <= 30; ++slot) ratios.append(",").append(twoOf(slot == 2 ? "50" : "0"));
  farm_.WetBlockRatiost = ratios;
  CalcWetlands(farm_, kCase);
  WetlandContributions c{};
  c[0] = 50, c[2] = 50;
  double alone[4];
  CalcWetland(farm_, kCase, 2, 1, 1, 60, 2, 2, 2.0, true, c, 1.0, alone[0], alone[1], alone[2], alone[3]);
  ASSERT_GT(alone[0], 0);
  for (int w : {1, 2}) {
    EXPECT_DOUBLE_EQ(WetlandNRemoved(w), alone[0]) << w;
    EXPECT_DOUBLE_EQ(WetlandNEntering(w), alone[1]) << w;
  }
}

TEST_F(WetlandFarm, ZeroAreasAndCatchmentsRaiseNoFloatingPointFault) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (int b = 1; b <= 4; ++b) ModelWorkingArrays.ModelBlockAreas(b) = 0;
  ModelWorkingArrays.ModelTotalFarmArea = 0;
  CalcWetlands(farm_, kCase);
  ChildOfClass<TBlockV6>(&farm_, 2)->WetCatchArea = 0;
  CalcWetlands(farm_, kCase);
  WetlandContributions c{};
  double out[4];
  CalcWetland(farm_, kCase, 7, 0, 1, 0, 1, 0, 1.0, false, c, 0, out[0], out[1], out[2], out[3]);
  for (double v : out) EXPECT_EQ(v, 0);
  for (int w = 0; w <= FarmWetlandCount; ++w)
    EXPECT_TRUE(std::isfinite(WetlandNRemoved(w) + WetlandNEntering(w)));
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

// A sandy subsoil on steep land empties a small catchment's aquifer faster than within a day. The
// store must not swing past empty into absurd loads, and a water table that drains away to almost
// nothing must not overflow.
TEST_F(WetlandFarm, FastDrainingAquiferOfASmallCatchmentStaysWithinItsWater) {
  struct Case {
    int subsoilClay, catchArea;
  };
  const Case cases[] = {{3, 1}, {3, 5}, {5, 1}, {25, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clay " << c.subsoilClay << ", " << c.catchArea << " ha");
    for (int b : {1, 2}) {
      ChildOfClass<TBlockV6>(&farm_, b - 1)->topography = 4;
      ModelWorkingArrays.BlockSubsoilClay(b) = c.subsoilClay;
    }
    WetlandContributions in{};
    in[1] = 100;
    double out[4];
    std::feclearexcept(FE_ALL_EXCEPT);
    CalcWetland(farm_, kCase, 2, 1, 1, c.catchArea, 2, 2, 0.05 * c.catchArea, true, in, 1.0, out[0], out[1],
                out[2], out[3]);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
    // The catchment sends 32 kg N/ha a year to water; rain on the wetland adds well under 1 kg.
    EXPECT_GT(out[3], 0);
    EXPECT_LE(out[3], 33.0 * c.catchArea);
    EXPECT_LE(out[2], 0.75 * out[3] + 1e-9);
  }
}

TEST_F(WetlandFarm, ArtificialWetlandCountsTheReportedYearOnly) {
  DailyBlockDrainage.Fill(0);
  DailyBlockDrainage(100, 1) = 5;  // warm-up year
  double removed = -1;
  CalcArtificialWetlandN(1, 1, removed, 10, 0.5, 8, 0.5);
  EXPECT_EQ(removed, 0);
  DailyBlockDrainage(500, 1) = 5;
  CalcArtificialWetlandN(1, 1, removed, 10, 0.5, 8, 0.5);
  const double v = 10 * 10000 * 5 / 1000.0 * 0.5;  // 250 m3
  EXPECT_NEAR(removed, v * 8 * WetlandRemovalFraction(6, 11, v, 0.5) / 1000, 1e-12);
}

}  // namespace
}  // namespace tarvo::farm

namespace tarvo::farm {
namespace {

// Trees and house blocks have no block model: the wetland stage gives them a water balance on the
// farm's average soil when a wetland or a riparian strip with data needs their runoff.
class UnmodelledBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    ClearScenarioResults(kCase);
    DailyBlockWaterInput.Fill(-1);
    farm_.Region = 3;
    Add(1, 50).Rain = 1200;
    Add(7, 10).Rain = 1200;
    Add(8, 1);
    ModelWorkingArrays.ModelBlockCount = 3;
    ModelWorkingArrays.ModelTotalFarmArea = 61;
  }
  TBlockV6& Add(int type, double area) {
    TBlockV6& b = *farm_.AddBlock();
    b.BlockType = type;
    b.Area = area;
    const int k = ChildCountOfClass<TBlockV6>(&farm_);
    ModelWorkingArrays.ModelBlockTypes(k) = type;
    ModelWorkingArrays.ModelBlockAreas(k) = area;
    return b;
  }
  TFarmDataV6 farm_{nullptr};
};

TEST_F(UnmodelledBlocks, RiparianStripWithDataRunsTheTreesBlock) {
  CalcWetlands(farm_, kCase);
  EXPECT_EQ(DailyBlockWaterInput(400, 2), -1);  // nothing asked for it
  ChildOfClass<TBlockV6>(&farm_, 2)->RipEntry = 1;
  CalcWetlands(farm_, kCase);
  double water = 0;
  for (int d = 366; d <= 730; ++d) water += DailyBlockWaterInput(d, 2);
  EXPECT_GT(water, 0);
  EXPECT_EQ(DailyBlockWaterInput(400, 1), -1);  // modelled blocks keep their own columns
  EXPECT_TRUE(std::isfinite(ModelWorkingArrays.BlockAnnualDrainage(2)));
  EXPECT_GE(ModelWorkingArrays.BlockAnnualRunoff(2), 0);
  EXPECT_GT(ModelWorkingArrays.BlockMonthlyTemperature(2, 1),
            ModelWorkingArrays.BlockMonthlyTemperature(2, 7));
}

TEST_F(UnmodelledBlocks, FarmWithoutSoilBlocksUsesTheTableSoil) {
  ModelWorkingArrays.ModelBlockTypes(1) = 2;  // a fodder crop has no soil of its own here
  CalcUnmodelledBlockWater(farm_);
  for (int d = 1; d <= 730; ++d) ASSERT_TRUE(std::isfinite(DailyBlockDrainage(d, 2))) << d;
  EXPECT_TRUE(std::isfinite(ModelWorkingArrays.BlockAnnualDrainage(2)));
}

}  // namespace
}  // namespace tarvo::farm
