#include "catchment/economics.h"

#include <gtest/gtest.h>

namespace tarvo::catchment {
namespace {

constexpr int kRegion = 4;

// Sets cells of the region's row; every other cell stays 0.
void Set(EconomicsTable& t, std::initializer_list<std::pair<int, float>> cells) {
  std::vector<std::optional<float>> values(t.ValuesPerRow());
  for (int c = 2; c <= t.ColumnsRead(); ++c) values[c - 2] = t.At(kRegion, c);
  for (auto [c, v] : cells) values[c - 2] = v;
  ASSERT_TRUE(t.StoreRow(kRegion, values));
}

class EconomicsTest : public ::testing::Test {
 protected:
  EconomicResults Run() { return ComputeEconomics(tables, rec, parcel); }
  EconomicsTables tables;
  CatchmentInputRecord rec;
  ParcelValues parcel;
  void SetUp() override {
    rec.Set(86, 1.0);
    parcel.Region = kRegion;
    parcel.SlopeClass = 1;
  }
};

TEST_F(EconomicsTest, OnionAlone) {
  Set(tables.Main2, {{133, 1000}, {134, 400}, {136, 0.25f}, {137, 3}});
  Set(tables.Second2,
      {{132, 5}, {133, 6}, {134, 70}, {135, 2}, {136, 0.5f}, {137, 0.1f}, {138, 8}, {139, 9}, {140, 11}});
  // Pastoral tables with values, on land uses without area: they add nothing.
  Set(tables.Main1, {{2, 10}, {3, 5}, {4, 100}});
  rec.Set(43, 10000);  // 1 ha of onion
  EconomicResults e = Run();
  EXPECT_FLOAT_EQ(e.Revenue, 1000);
  EXPECT_FLOAT_EQ(e.Cost, 400);
  EXPECT_FLOAT_EQ(e.Margin, 600);
  const float q = 70 * 1000 / 1e6f;
  const float expected[12] = {
      0, 0.25f * 1000, 11 * 1000 / 1e6f, 3 * 1000 / 1e6f, 5 * 1000 / 1e6f, 6 * 1000 / 1e6f,
      q, 2 * q,        0.5f * 1000,      0.1f * 1000,     8 * 1000 / 1e6f, 9 * 1000 / 1e3f};
  for (int i = 1; i <= 11; ++i) EXPECT_FLOAT_EQ(e.Indicator[i], expected[i]) << "indicator " << i;
}

TEST_F(EconomicsTest, DairyScalesWithItsNShareAndUsesItsTableFixedCost) {
  // Yield 10 per ha at price 5, fixed 20 per ha, variable 1 per unit of yield.
  Set(tables.Main1, {{2, 10}, {3, 5}, {4, 20}, {5, 1}, {6, 2}});
  Set(tables.Second1, {{4, 300}});
  rec.Set(14, 40000);  // 4 ha
  rec.Set(56, 50);     // half of it counts
  rec.Set(57, 10);     // the P share does not
  EconomicResults e = Run();
  EXPECT_FLOAT_EQ(e.Revenue, 5 * 10 * 2);
  EXPECT_FLOAT_EQ(e.Cost, (20 + 1 * 10) * 2);
  EXPECT_FLOAT_EQ(e.Margin, (50 - 20 - 10) * 2);
  EXPECT_FLOAT_EQ(e.Indicator[1], 2 * 100);
  EXPECT_FLOAT_EQ(e.Indicator[6], 300 * 10 / 1000.0f * 2);
}

TEST_F(EconomicsTest, SheepAndBeefTableFollowsItem81) {
  Set(tables.Main1, {{28, 3}, {29, 100}});
  Set(tables.Main2, {{288, 3}, {289, 200}});
  rec.Set(16, 10000);
  rec.Set(60, 100);
  rec.Set(81, 0);
  EXPECT_FLOAT_EQ(Run().Revenue, 600);
  rec.Set(81, 0.5);
  EXPECT_FLOAT_EQ(Run().Revenue, 300);
  // The drystock fixed cost comes from the yield, not from the table.
  Set(tables.Main1, {{30, 1000}});
  EXPECT_FLOAT_EQ(Run().Cost, DrystockFixedCost(3));
  EXPECT_FLOAT_EQ(DrystockFixedCost(3), ((0.0827f * 3 - 0.5883f) * 3 + 10.022f) * 3 - 0.2138f);
}

TEST_F(EconomicsTest, HillAndDeerScaleWithTheirPSharesAndLandUse4WithItsWholeArea) {
  Set(tables.Main1, {{54, 1}, {55, 10}, {80, 1}, {81, 1000}, {106, 1}, {107, 100000}});
  rec.Set(17, 10000);
  rec.Set(64, 100);
  rec.Set(65, 20);
  rec.Set(15, 10000);
  rec.Set(72, 100);
  rec.Set(73, 30);
  EXPECT_FLOAT_EQ(Run().Revenue, 10 * 0.2f + 100000 * 0.3f);
  rec.Set(18, 20000);  // 2 ha of land use 4, no share
  rec.Set(68, 1);
  EXPECT_FLOAT_EQ(Run().Revenue, 10 * 0.2f + 100000 * 0.3f + 2000);
}

TEST_F(EconomicsTest, ForestryBlockBySlopeClass) {
  // Revenue per ha 100 on slopes up to class 4, 50 beyond; costs 1 + 2 + 28 x 10 / 28 + volume.
  Set(tables.Forestry,
      {{2, 100}, {3, 1}, {4, 2}, {5, 28}, {6, 2}, {7, 10}, {16, 4000}, {17, 0.5f}, {28, 50}});
  rec.Set(11, 20000);  // 2 ha
  rec.Set(80, 500);
  for (int cls : {0, 1, 4}) {
    parcel.SlopeClass = cls;
    EconomicResults e = Run();
    EXPECT_FLOAT_EQ(e.Revenue, 200) << cls;
    const float cost = (1 + 2 + 28 * 10 / 28.0f + 500 * 2 / 1000.0f * 10 / 28.0f) * 2;
    EXPECT_FLOAT_EQ(e.Cost, cost) << cls;
    EXPECT_FLOAT_EQ(e.Margin, 200 - cost) << cls;
    EXPECT_FLOAT_EQ(e.Indicator[6], 4000 * 200 / 1e6f) << cls;
    EXPECT_FLOAT_EQ(e.Indicator[7], 0.5f * 4000 * 200 / 1e6f) << cls;
  }
  parcel.SlopeClass = 5;
  EXPECT_FLOAT_EQ(Run().Revenue, 100);
  rec.Set(11, 0);
  EXPECT_FLOAT_EQ(Run().Revenue, 0);
}

TEST(EconomicsTable, KeysOutsideTheTableStoreNothingAndEmptyValuesKeepTheirCell) {
  EconomicsTable t(5, 6);
  EXPECT_FALSE(t.StoreRow(0, {1.0f, 2.0f, 3.0f, 4.0f}));
  EXPECT_FALSE(t.StoreRow(17, {1.0f, 2.0f, 3.0f, 4.0f}));
  EXPECT_TRUE(t.StoreRow(16, {1.0f, 2.0f, 3.0f, 4.0f}));
  EXPECT_TRUE(t.StoreRow(16, {std::nullopt, 9.0f, std::nullopt, std::nullopt}));
  EXPECT_EQ(t.At(16, 2), 1.0f);
  EXPECT_EQ(t.At(16, 3), 9.0f);
  EXPECT_EQ(t.At(16, 5), 4.0f);
  EXPECT_EQ(t.At(16, 6), 0.0f);  // stored but never read from a file
  EXPECT_EQ(t.At(17, 2), 0.0f);
  EXPECT_EQ(t.At(16, 7), 0.0f);
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(t.At(r, 2), 0.0f);
}

}  // namespace
}  // namespace tarvo::catchment
