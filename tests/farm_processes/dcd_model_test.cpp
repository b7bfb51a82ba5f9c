#include "farm/processes/dcd_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-12;

DCDBlockInputs Block3() {
  DCDBlockInputs in;
  in.BlockNo = 3;
  in.AnimalPresence(1) = 0.7;  // dairy
  in.AnimalPresence(3) = 0.3;  // sheep
  for (int m = 1; m <= 12; ++m) {
    in.Temperature[m] = 8 + m % 6;
    in.S[m] = 30 + m;
    in.W[m] = 50 + 5 * m;
  }
  return in;
}

TEST(DCD, Terms) {
  EXPECT_NEAR(DCDHalfLifeDays(10), 168 * std::exp(-0.84), kTol);
  EXPECT_EQ(DCDDrainageTerm(0, 0.1), 1.0);
  EXPECT_NEAR(DCDDrainageTerm(60, 0.1), 1 - std::exp(-0.5), kTol);
  EXPECT_EQ(DCDEfficacy(0, 60, 0.1, 10), 0.0);
  EXPECT_EQ(DCDLongTermEffect(50), 35.0);
  // The efficacy in percent is 0.8 % a day of persistence; as a share of the leaching it never
  // passes 1, which only a soil near freezing would reach.
  EXPECT_NEAR(DCDEfficacy(50, 60, 0.1, 10), DCDHalfLifeDays(10) * (1 - std::exp(-0.5)) * 0.8 * 0.5 / 100,
              kTol);
  EXPECT_EQ(DCDEfficacy(100, 0, 0.1, 0), 1.0);
}

TEST(DCD, ApplicationMonthAvoidsPartOfTheUrineLeachingMoreInColderSoil) {
  // Full long-term effect, a 150 mm topsoil store and 50 mm of drainage the month after: a share
  // below 1 that rises as the soil cools.
  TDCDV6 farm(nullptr), block(nullptr);
  block.DCDApplied = true;
  block.DCDNfertTime = true;
  block.DCDLongterm = 100;
  block.DCDApp1 = 6;
  double warmer = 0;
  for (double t : {20.0, 15.0, 10.0, 5.0}) {
    SCOPED_TRACE(t);
    DCDBlockInputs in = Block3();
    in.Temperature[6] = t;
    in.S[6] = 150;
    in.W[7] = 50;
    DCDEffectTables tables;
    int count = 0;
    CalcDCDEffect(farm, block, in, tables, count);
    const double e = tables.Efficacy(3, 1, 6);
    EXPECT_LT(e, 1);
    EXPECT_GT(e, warmer);
    EXPECT_EQ(tables.MonthEfficacy(3, 6), e);
    warmer = e;
  }
  // 72.5 days of persistence at 10 deg C: 0.8 x 72.5 x (1 - e^-1.5) = 45 % of the urine N leaching.
  EXPECT_NEAR(DCDEfficacy(100, 50, 150.0 / 600, 10), 0.4508, 1e-4);
}

TEST(DCD, NoDataChangesNothing) {
  TDCDV6 farm(nullptr), block(nullptr);
  DCDEffectTables tables;
  tables.Efficacy(3, 1, 5) = 0.25;
  int count = 9;
  CalcDCDEffect(farm, block, Block3(), tables, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(tables.Efficacy(3, 1, 5), 0.25);
  EXPECT_EQ(tables.MonthEfficacy(3, 5), 0);
}

TEST(DCD, BlockApplicationsRaiseThePresentClasses) {
  TDCDV6 farm(nullptr), block(nullptr);
  block.DCDApplied = true;
  block.DCDNfertTime = true;
  block.DCDLongterm = 2;
  block.DCDApp1 = 5;
  block.DCDApp2 = 5;
  block.DCDApp3 = 12;
  const DCDBlockInputs in = Block3();
  DCDEffectTables tables;
  tables.Efficacy(3, 3, 5) = 0.95;  // already higher: kept
  int count = 0;
  CalcDCDEffect(farm, block, in, tables, count);
  EXPECT_EQ(count, 3);
  const double e5 = DCDEfficacy(2, in.W[6], in.S[5] / 600, in.Temperature[5]);
  const double e12 = DCDEfficacy(2, in.W[1], in.S[12] / 600, in.Temperature[12]);  // W wraps to January
  ASSERT_LT(e5, 0.95);
  EXPECT_NEAR(tables.Efficacy(3, 1, 5), e5, kTol);
  EXPECT_EQ(tables.Efficacy(3, 3, 5), 0.95);
  EXPECT_NEAR(tables.Efficacy(3, 1, 12), e12, kTol);
  EXPECT_EQ(tables.Efficacy(3, 2, 5), 0);  // class not on the block
  EXPECT_NEAR(tables.LongTerm(3, 1, 5), 1.4, kTol);
  EXPECT_NEAR(tables.MonthEfficacy(3, 5), e5, kTol);
  EXPECT_EQ(tables.Efficacy(3, 1, 6), 0);
}

TEST(DCD, FarmRotationCountsTheFirstMonthFullyThenDecays) {
  TDCDV6 farm(nullptr), block(nullptr);
  farm.DCDApplied = true;
  farm.DCDNfertTime = true;
  farm.DCDLongterm = 2;
  farm.DCDApp1 = 3;
  farm.DCDRotlength1 = 10;                // shorter than March: raised to 31 days
  farm.DCDstockst = "0,1,0,0,0,0,0,0,0";  // dairy only
  block.DCDApplied = true;                // the farm's settings win
  block.DCDApp1 = 7;
  const DCDBlockInputs in = Block3();
  DCDEffectTables tables;
  int count = 0;
  CalcDCDEffect(farm, block, in, tables, count);
  EXPECT_EQ(count, 1);
  auto e = [&](int m) { return DCDEfficacy(2, in.W[m == 12 ? 1 : m + 1], in.S[m] / 600, in.Temperature[m]); };
  auto decay = [&](int m) {
    return DCDDrainageTerm(in.W[m + 1], in.S[m] / 600) *
           (1 - MonthLength[m] / (2 * DCDHalfLifeDays(in.Temperature[m])));
  };
  EXPECT_NEAR(tables.Efficacy(3, 1, 3), e(3), kTol);
  const double c4 = decay(4), c5 = c4 * decay(5);
  EXPECT_NEAR(tables.Efficacy(3, 1, 4), c4 * e(4), kTol);
  EXPECT_NEAR(tables.Efficacy(3, 1, 5), c5 * e(5), kTol);
  EXPECT_LT(tables.Efficacy(3, 1, 5), e(5));
  EXPECT_EQ(tables.Efficacy(3, 3, 3), 0);  // sheep not selected
  EXPECT_NEAR(tables.MonthEfficacy(3, 3), e(3), kTol);
  EXPECT_NEAR(tables.LongTerm(3, 1, 3), 1.4, kTol);
  EXPECT_NEAR(tables.LongTerm(3, 1, 4), c4 * 1.4, kTol);
}

}  // namespace
}  // namespace tarvo::farm
