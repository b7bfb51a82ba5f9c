/*
 * Checks the nutrient rows of supplements, built either from the feed table's lucerne records or
 * by scaling a pasture row with a factor per supplement type and nutrient. In both, the eighth
 * value is an ionic balance worked out from the other nutrients and a chloride level that depends
 * on the potassium input. The feed table must be filled before the built-in records are read,
 * which the suite does once.
 */
#include "farm/system/removed_supplement_rows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/data/model_state.h"
#include "farm/data/product_tables.h"

namespace tarvo::farm {
namespace {

class RemovedSupplementRows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillSupplementFeedTable(); }
};

TEST_F(RemovedSupplementRows, LucerneBlockRowsFromBuiltInRecords) {
  struct Case {
    int suppType;
    double n, k;
  };
  // hay for type 1, silage for any other (0 included)
  const Case cases[] = {{1, 2.88, 2.2}, {0, 3.68, 2.4}, {2, 3.68, 2.4}, {3, 3.68, 2.4}, {4, 3.68, 2.4}};
  for (const Case& c : cases) {
    PerNutrient row;
    GetSupplementNutrientRow(c.suppType, 20, row);
    SCOPED_TRACE(c.suppType);
    EXPECT_DOUBLE_EQ(row(1), c.n);
    EXPECT_DOUBLE_EQ(row(2), 0.3);
    EXPECT_DOUBLE_EQ(row(3), c.k);
    EXPECT_DOUBLE_EQ(row(4), 0.3);
    EXPECT_DOUBLE_EQ(row(5), 1.4);
    EXPECT_DOUBLE_EQ(row(6), 0.3);
    EXPECT_DOUBLE_EQ(row(7), 0.15);
  }
}

TEST_F(RemovedSupplementRows, ChlorideOfIonicBalanceFollowsPotassiumInput) {
  PerNutrient high, low;
  GetSupplementNutrientRow(1, 20, high);
  GetSupplementNutrientRow(1, 10, low);  // 10 is not above 10
  // lucerne hay: 10 x (2 Mg/24.305 + 2 Ca/40.08 + Na/22.9898 + S/32.064 - P/30.9738 - 2 K/39.102 - Cl/35.453)
  // / 10
  EXPECT_NEAR(high(8), -0.0428113, 1e-6);
  // Only chloride differs between the rows: 1.1 above the threshold and 0.5 at or below it, so the
  // balances lie 0.6 / 35.453 = 0.0169 apart.
  EXPECT_NEAR(low(8), -0.0258875, 1e-6);
  PerNutrient justAbove;
  GetSupplementNutrientRow(1, 10.001, justAbove);
  // Equality with the row for 20 shows a step at 10, not a gradual rise.
  EXPECT_DOUBLE_EQ(justAbove(8), high(8));
}

TEST_F(RemovedSupplementRows, PastureRowScaledBySupplementType) {
  PerNutrient pasture;
  for (int n = 1; n <= 8; ++n) pasture(n) = 1.0;
  pasture(1) = 3.5;
  pasture(4) = 0.4;
  PerNutrient silage, hay;
  GetSupplementNutrientRowByType(3, pasture, 20, silage);
  GetSupplementNutrientRowByType(1, pasture, 20, hay);
  EXPECT_NEAR(silage(1), 2.38, 1e-12);
  EXPECT_NEAR(hay(4), 0.5, 1e-12);
  EXPECT_GT(hay(4), pasture(4));
  // H comes from the scaled row, not from the pasture's own eighth value
  PerNutrient other = pasture;
  other(8) = 99;
  PerNutrient hay2;
  GetSupplementNutrientRowByType(1, other, 20, hay2);
  EXPECT_DOUBLE_EQ(hay2(8), hay(8));
  EXPECT_LT(std::abs(hay(8)), 1.0);
}

TEST_F(RemovedSupplementRows, TypeNutrientFactors) {
  struct Case {
    int suppType, nutrient;
    double factor;
  };
  // Types 0 and 9 take the factors of type 1, hay, whereas GetSupplementNutrientRow reads type 0
  // as silage. Nutrient 8 has factor 1 because the balance is recomputed, not scaled.
  const Case cases[] = {{1, 1, 0.46}, {1, 4, 1.25}, {1, 7, 0.83}, {2, 5, 0.73}, {2, 6, 0.56},
                        {3, 1, 0.68}, {3, 5, 0.76}, {4, 3, 0.67}, {4, 6, 0.6},  {1, 8, 1.0},
                        {2, 8, 1.0},  {4, 8, 1.0},  {0, 4, 1.25}, {9, 1, 0.46}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(GetSupplementTypeNutrient(c.suppType, c.nutrient, 2.0), 2.0 * c.factor)
        << c.suppType << " " << c.nutrient;
  EXPECT_DOUBLE_EQ(GetSupplementTypeNutrient(3, 8, -0.37), -0.37);
}

TEST_F(RemovedSupplementRows, ZeroPastureGivesFiniteRow) {
  PerNutrient pasture, row;
  GetSupplementNutrientRowByType(2, pasture, 0, row);
  for (int n = 1; n <= 7; ++n) EXPECT_DOUBLE_EQ(row(n), 0);
  EXPECT_TRUE(std::isfinite(row(8)));
  // With the other nutrients at zero only the low chloride level of 0.5 remains, and it enters the
  // balance with a minus sign.
  EXPECT_NEAR(row(8), -0.5 / 35.453, 1e-12);
}

}  // namespace
}  // namespace tarvo::farm
