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
  // The efficacy is a share of the leaching: it never passes 1.
  EXPECT_EQ(DCDEfficacy(100, 0, 0.1, 0), 1.0);
  const double raw = DCDHalfLifeDays(60) * (1 - std::exp(-0.5)) * 0.8 * 0.5;
  ASSERT_LT(raw, 1);
  EXPECT_NEAR(DCDEfficacy(50, 60, 0.1, 60), raw, kTol);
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
