/*
 * Checks how the raw items of a catchment record become the values a farm model run uses. The
 * first tests call the classification, mapping, limiting and lookup functions one at a time,
 * mostly at their bounds and with out-of-range input. The last test runs DeriveParcelValues on a
 * whole record, where those rules act together and some results are written back into the record.
 * Slope is the one value with state between records: the previous classification goes in and is
 * kept when a slope fits no class.
 */
#include "catchment/catchment_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvo::catchment {
namespace {

// A bound belongs to the class below it: 3 gives class 1 and 3.01 gives class 2. Topography is
// coarser, so 20 and 20.5 differ in class (4 and 5) but share topography 3.
TEST(CatchmentRecord, SlopeClassesTakeTheLowerClassAtEachBound) {
  struct Case {
    float slope;
    int32_t slopeClass, topography;
  } cases[] = {
      {0, 1, 1},  {3, 1, 1},     {3.01f, 2, 1}, {7, 2, 1},     {7.5f, 3, 2}, {15, 3, 2},    {15.1f, 4, 3},
      {20, 4, 3}, {20.5f, 5, 3}, {25, 5, 3},    {25.1f, 6, 4}, {35, 6, 4},   {35.1f, 7, 4}, {89, 7, 4},
  };
  for (const auto& c : cases) {
    SlopeClassification got = ClassifySlope(c.slope, {});
    EXPECT_EQ(got.SlopeClass, c.slopeClass) << c.slope;
    EXPECT_EQ(got.Topography, c.topography) << c.slope;
  }
}

// Negative and NaN slopes return the classification passed in, here {5, 3}, so the result depends
// on record order.
TEST(CatchmentRecord, SlopeThatFitsNoClassKeepsThePreviousRecords) {
  const SlopeClassification previous{5, 3};
  for (float s : {-0.5f, -90.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SlopeClassification got = ClassifySlope(s, previous);
    EXPECT_EQ(got.SlopeClass, 5) << s;
    EXPECT_EQ(got.Topography, 3) << s;
  }
  // Before the first record both are 0, which the farm model refuses.
  EXPECT_EQ(ClassifySlope(-1, {}).SlopeClass, 0);
  EXPECT_EQ(ClassifySlope(-1, {}).Topography, 0);
}

TEST(CatchmentRecord, SoilDepthCodes) {
  // Codes below 2 pass through unchanged, even negative ones; 5 and 9 both become 4.
  const int32_t codes[][2] = {{2, 1}, {3, 1}, {4, 3}, {5, 4}, {9, 4}, {0, 0}, {1, 1}, {-2, -2}};
  for (const auto& c : codes) EXPECT_EQ(MapSoilDepthClass(c[0]), c[1]) << c[0];
}

// The fraction is dropped before the range check, so 15.9 is region 15. Zero, negative, NaN and
// values from 16 up fall back to region 11, which is in group 2.
TEST(CatchmentRecord, RegionsAndTheirGroups) {
  const struct {
    float item;
    int32_t region, group;
  } cases[] = {{0, 11, 2},
               {16, 11, 2},
               {1.5e9f, 11, 2},
               {15.9f, 15, 2},
               {-3, 11, 2},
               {1, 1, 1},
               {2, 2, 2},
               {3.7f, 3, 1},
               {12, 12, 1},
               {14, 14, 1},
               {std::numeric_limits<float>::quiet_NaN(), 11, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(MapParcelRegion(c.item), c.region) << c.item;
    EXPECT_EQ(RegionGroupOf(MapParcelRegion(c.item)), c.group) << c.item;
  }
  for (int32_t r : {1, 3, 4, 5, 6, 7, 9, 12, 14}) EXPECT_EQ(RegionGroupOf(r), 1) << r;
  for (int32_t r : {2, 8, 10, 11, 13, 15}) EXPECT_EQ(RegionGroupOf(r), 2) << r;
}

TEST(CatchmentRecord, SoilOrderOutsideThirteenBecomesOne) {
  EXPECT_EQ(MapSoilOrder(13), 13);
  EXPECT_EQ(MapSoilOrder(14), 1);
  EXPECT_EQ(MapSoilOrder(0), 1);
  EXPECT_EQ(MapSoilOrder(7), 7);
}

TEST(CatchmentRecord, RainfallIsLimitedForTheFarmModel) {
  EXPECT_EQ(LimitRainfall(100), 400);
  EXPECT_EQ(LimitRainfall(5000), 4000);
  EXPECT_EQ(LimitRainfall(1234.5f), 1234.5);
}

TEST(CatchmentRecord, StockingTableByGroupKindAndClass) {
  EXPECT_FLOAT_EQ(SlopeStockingRate(1, StockKind::Dairy, 1), 2.84f);
  EXPECT_FLOAT_EQ(SlopeStockingRate(2, StockKind::Sheep, 6), 0.25f);
  EXPECT_FLOAT_EQ(SlopeStockingRate(1, StockKind::Deer, 2), 4.61f);
  EXPECT_FLOAT_EQ(SlopeStockingRate(2, StockKind::Dairy, 4), 0.08f);
  for (int group : {1, 2})
    for (int cls = 0; cls <= 7; ++cls) EXPECT_EQ(SlopeStockingRate(group, StockKind::Beef, cls), 0);
  for (auto kind : {StockKind::Dairy, StockKind::Sheep, StockKind::Deer}) {
    EXPECT_EQ(SlopeStockingRate(1, kind, 0), 0);
    EXPECT_EQ(SlopeStockingRate(2, kind, 7), 0);
  }
}

TEST(CatchmentRecord, KeyWordsAreUpperCasedLettersOnlyAndPadded) {
  std::string w = KeyWordOf("Pallic-wet é1");
  EXPECT_EQ(w.size(), 40u);
  // Only ASCII letters change case, so the two UTF-8 bytes of é stay as they are. The literal is
  // split because a hex escape would otherwise take in the following 1.
  EXPECT_EQ(w.substr(0, 14),
            "PALLIC-WET \xC3\xA9"
            "1");
}

TEST(CatchmentRecord, DerivingWritesBackOnlyIntoTheWorkingCopy) {
  CatchmentInputRecord raw = FirstRecordDefaults();
  EXPECT_EQ(raw.I(91), 1);
  raw.Set(91, 4);
  raw.Set(86, 7.5);
  raw.Set(90, 3);
  raw.Set(35, 10);
  raw.Set(36, 4);
  raw.Set(39, 14);
  raw.Set(38, 300);
  // A separate copy, so that raw can show below that item 91 is still 4 there while work holds the
  // mapped 3.
  CatchmentInputRecord work = raw;
  SlopeClassification carry;
  ParcelValues p = DeriveParcelValues(work, carry);
  EXPECT_EQ(p.SoilDepthClass, 3);
  EXPECT_EQ(work.I(91), 3);
  EXPECT_EQ(raw.I(91), 4);
  EXPECT_EQ(work.R(86), 1.0f);
  EXPECT_EQ(work.I(90), 0);
  EXPECT_EQ(p.Region, 4);
  EXPECT_EQ(p.RegionGroup, 1);
  EXPECT_EQ(p.SoilOrder, 1);
  EXPECT_EQ(p.SlopeClass, 3);
  EXPECT_EQ(p.Topography, 2);
  EXPECT_EQ(p.Rainfall, 400);
  // The carry is updated in place: slope 10 gives class 3, which a following record without a
  // fitting slope would inherit.
  EXPECT_EQ(carry.SlopeClass, 3);
}

}  // namespace
}  // namespace tarvo::catchment
