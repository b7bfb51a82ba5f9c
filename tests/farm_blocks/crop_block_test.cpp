/*
 * Checks the crop block from its 24-month calendar up to the budget, report lines and farm tables
 * it fills. Most tests describe a block as a short list of month entries, which Build writes into
 * the block's month children; Setup then derives the calendar, or CalcCropBlock and
 * PrepassCropBlock run a whole pass. Results are read back from shared global state, so the order
 * of clearing, filling and running matters. Months 1 to 12 are the first year, 13 to 24 the
 * reporting year, and index 0 stands for the time before the calendar.
 */
#include "farm/blocks/crop_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_budget.h"
#include "farm/blocks/crop_soil_pass.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

// The region must not be 0 for a calendar to be built; a test below shows that region 0 yields an
// empty one.
constexpr int kRegion = 5, kTown = 0, kRun = 2, kBlockNo = 3;
constexpr int kWheatAutumn = 8, kLettuce = 16, kKale = 59, kSheep = 3;

// One event in a block's calendar, filled by position. month counts from 1 to 24 over both years,
// while seedHarvest is a month of the year: {14, CropSown, CloverSeedCrop, false, 2} sows in month
// 14 and harvests seed in a February.
struct MonthEntry {
  int month, management, crop = 0;
  bool finalHarvest = false;
  int seedHarvest = 0, defolMan = 0;
};

// finalMonth is the month of the year in which both model years end. With 12, calendar month 1 is
// January; with 6, it is July.
struct CalendarCase {
  std::string name;
  int blockType = 5, preCrop = 4, finalMonth = 12;
  std::vector<MonthEntry> months;
};

class CropBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelWorkingArrays = TModelWorkingArrays{};
    ClearScenarioResults(kRun);
  }
  // Months are counted from 1 but children from 0. The lookup depends on AddCropMonths having run,
  // because the result is dereferenced without a check.
  static TCropBlockMonthV6& Month(TBlockV6& b, int m) { return *ChildOfClass<TCropBlockMonthV6>(&b, m - 1); }
  static void Build(TBlockV6& b, const CalendarCase& c) {
    b.BlockType = c.blockType;
    b.PreCrop = c.preCrop;
    b.FinalMonth = c.finalMonth;
    b.Area = 10.0;
    // The month children have to exist before the entries below can be written to them.
    b.AddCropMonths();
    for (const MonthEntry& e : c.months) {
      TCropBlockMonthV6& m = Month(b, e.month);
      m.Cropmanagement = e.management;
      m.CropSeqNumber = e.crop;
      m.FinalHarvest = e.finalHarvest;
      m.MonthSeedharvest = e.seedHarvest;
      m.DefolMan = e.defolMan;
    }
  }
  // Clears the shared state first so that nothing of an earlier block's calendar survives. The
  // returned reference points into that state, so the next call to Setup changes what it shows;
  // copy whatever has to be compared across calls.
  static const CropCalendar& Setup(TBlockV6& b) {
    ClearCropBlockState(CropState());
    SetupCropBlock(CropState(), b, kRegion, kTown);
    return CropState().Calendar;
  }
};

// Other tests pick cases by position: 0 is the cereal, 2 the grazed kale and 3 the fodder crop.
// Add new cases at the end, or those tests will silently run on another calendar.
const std::vector<CalendarCase>& Calendars() {
  static const std::vector<CalendarCase> cases = {
      {"cereal", 5, 4, 12, {{15, CropSown, kWheatAutumn}, {22, CropHarvest, 0, true}}},
      {"vegetable twice a year",
       5,
       4,
       12,
       {{13, CropSown, kLettuce}, {15, CropHarvest, 0, true}, {17, CropSown, kLettuce}, {19, CropHarvest, 0, true}}},
      {"grazed kale",
       5,
       1,
       12,
       {{14, CropSown, kKale}, {19, CropDefoliation, 0, false, 0, 1}, {21, CropEnd}}},
      {"fodder crop in rotation", 2, 0, 6, {{15, CropSown, kKale}, {21, CropEnd}, {22, CropSown, PastureCrop}}},
      {"clover seed", 5, 4, 12, {{14, CropSown, CloverSeedCrop, false, 2}}},
      {"ryegrass seed", 5, 5, 12, {{15, CropSown, RyegrassSeedCrop, false, 1}}},
      {"bare ground after an end", 5, 4, 12, {{13, CropSown, kLettuce}, {15, CropEnd}}},
      {"fallow", 5, 2, 12, {{16, CropCultivation}}},
  };
  return cases;
}

TEST_F(CropBlock, CalendarSowingHarvestAndEndMonths) {
  for (const CalendarCase& c : Calendars()) {
    TBlockV6 b(nullptr);
    Build(b, c);
    const CropCalendar& cal = Setup(b);
    // With finalMonth 6, month 1 gives (6 + 0) % 12 + 1 = 7, July, and month 7 gives 12 % 12 + 1 =
    // 1, January.
    for (int m = 1; m <= 24; ++m)
      EXPECT_EQ(cal.MonthOfYear[m], (c.finalMonth + m - 1) % 12 + 1) << c.name << " month " << m;
    for (const MonthEntry& e : c.months) {
      // A crop counts from its sowing month, not the month after: age and months since the event
      // are 1 at once, and the thermal time already holds that month's temperature.
      if (e.management == CropSown) {
        EXPECT_EQ(cal.CropCode[e.month], e.crop) << c.name;
        EXPECT_EQ(cal.CropAge[e.month], 1) << c.name;
        EXPECT_EQ(cal.MonthsSinceEvent[e.month], 1) << c.name;
        EXPECT_DOUBLE_EQ(cal.ThermalTime[e.month], CropState().MonthlyTemperature[cal.MonthOfYear[e.month]])
            << c.name;
        // Month 24 has no successor, and a crop that ended at once has no second month to check.
        if (e.month < 24 && cal.CropCode[e.month + 1] == e.crop) {
          EXPECT_EQ(cal.CropAge[e.month + 1], 2) << c.name;
        }
      }
      // The month of a final harvest or end still belongs to the crop; the ground turns bare in
      // the month after. Wheat harvested in month 22 leaves bare ground from month 23. When the
      // next month sows again, as after the kale that ends in month 21, there is no bare month and
      // the check is skipped.
      if ((e.finalHarvest || e.management == CropEnd) && e.month < 24 &&
          Month(b, e.month + 1).Cropmanagement != CropSown) {
        EXPECT_EQ(cal.CropCode[e.month + 1], BareGroundCrop) << c.name << " after month " << e.month;
        EXPECT_EQ(cal.CropAge[e.month + 1], 0) << c.name;
        EXPECT_DOUBLE_EQ(cal.ThermalTime[e.month + 1], 0.0) << c.name;
      }
      // Unlike an end, cultivation changes the crop code in its own month.
      if (e.management == CropCultivation) {
        EXPECT_EQ(cal.CropCode[e.month], CultivatedFallowCrop) << c.name;
        EXPECT_EQ(cal.SowingPractice[e.month], 3) << c.name;
      }
    }
    for (int m = 0; m <= 24; ++m) {
      EXPECT_TRUE(std::isfinite(cal.DevelopmentFraction[m])) << c.name << " " << m;
      EXPECT_GE(cal.DevelopmentFraction[m], 0.0) << c.name << " " << m;
      EXPECT_LE(cal.DevelopmentFraction[m], 1.0) << c.name << " " << m;
      // Month 0 is left out: its flag may be set without the fraction being 1.
      if (cal.FullyDeveloped[m] && m > 0) {
        EXPECT_DOUBLE_EQ(cal.DevelopmentFraction[m], 1.0) << c.name << " " << m;
      }
      EXPECT_TRUE(std::isfinite(cal.RegrowthDeficit[m]));
    }
  }
}

// The state at index 0 comes from PreCrop: 1 gives grazed pasture, 3 gives crop 52, 4 gives crop
// 53 and 6 gives ryegrass seed. Setup is called again for each check, which is harmless because
// every call starts from a cleared state.
TEST_F(CropBlock, CalendarStartBeforeTheFirstMonth) {
  TBlockV6 pasture(nullptr);
  Build(pasture, {"", 5, 1, 12, {{14, CropSown, kKale}}});
  EXPECT_EQ(Setup(pasture).CropAge[0], 50);
  EXPECT_EQ(Setup(pasture).CropCode[0], GrazedPastureCrop);

  // With no event at all there is no first sowing to go by, and both the age and the months since
  // the last event are 24.
  TBlockV6 empty(nullptr);
  Build(empty, {"", 5, 4, 12, {}});
  EXPECT_EQ(Setup(empty).CropAge[0], 24);
  EXPECT_EQ(Setup(empty).MonthsSinceEvent[0], 24);
  EXPECT_EQ(Setup(empty).CropCode[0], 53);

  TBlockV6 grain(nullptr);
  Build(grain, {"", 5, 3, 12, {{15, CropSown, kWheatAutumn}}});
  EXPECT_EQ(Setup(grain).CropAge[0], 4);
  EXPECT_EQ(Setup(grain).CropCode[0], 52);

  TBlockV6 fallow(nullptr);
  Build(fallow, {"", 5, 2, 12, {{15, CropSown, kWheatAutumn}}});
  EXPECT_EQ(Setup(fallow).CropAge[0], 19);
  EXPECT_TRUE(Setup(fallow).FullyDeveloped[0]);

  TBlockV6 seed(nullptr);
  Build(seed, {"", 5, 6, 12, {{15, CropSown, kWheatAutumn}}});
  EXPECT_EQ(Setup(seed).CropAge[0], 22);
  EXPECT_EQ(Setup(seed).CropCode[0], RyegrassSeedCrop);
}

// The age in month 0 is the pasture years in months: 8 * 12 = 96 without a rotation area and 9 *
// 12 = 108 for a tenth of the rotation. Zero years do not give age 0 but fall back to 24.
TEST_F(CropBlock, FodderCropStartAgeFromTheRotationClampedToTheCalendar) {
  TBlockV6 b(nullptr);
  Build(b, {"", 2, 0, 6, {{15, CropSown, kKale}}});
  TModelWorkingArrays& w = ModelWorkingArrays;
  struct Case {
    double fodder, rotation;
    int age, years;
  };
  const Case cases[] = {
      {5, 0, 96, 8},     // no rotation area
      {10, 100, 108, 9},  // a tenth of the rotation
      {100, 100, 24, 0},  // all of it: no pasture years, the calendar's own start
      {250, 100, 24, 0},  // larger than the rotation: never negative
  };
  for (const Case& c : cases) {
    w.ModelFodderCropArea = c.fodder;
    w.ModelFodderRotationArea = c.rotation;
    const CropCalendar& cal = Setup(b);
    EXPECT_EQ(cal.CropAge[0], c.age) << c.fodder << " of " << c.rotation;
    EXPECT_GE(cal.ThermalTime[0], 0.0);
    EXPECT_EQ(cal.CropCode[0], GrazedPastureCrop);
    // The years are worked out again from the same two areas, so the age and the function cannot
    // drift apart unnoticed.
    EXPECT_EQ(CropPastureYears(b, true), c.years) << c.fodder << " of " << c.rotation;
  }
}

TEST_F(CropBlock, SeedHarvestMonthsAreHarvestMonths) {
  TBlockV6 b(nullptr);
  // Clover seed sown in month 14 (February), seed harvested in February of no later year: none.
  // Ryegrass seed sown in March with its seed harvest in January: month 25 lies outside, so only
  // a month of January after the sowing can carry it.
  Build(b, {"", 5, 4, 12, {{14, CropSown, RyegrassSeedCrop, false, 1}}});
  CropMonthCodes codes{};
  CropMonthFlags developed{}, harvest{};
  GetCropBlockCalendar(b, kRegion, kTown, codes, developed, harvest);
  for (int m = 14; m <= 24; ++m) EXPECT_EQ(codes[m], RyegrassSeedCrop) << m;
  for (int m = 1; m <= 24; ++m) EXPECT_FALSE(harvest[m]) << "no January after month 14 within the calendar";

  TBlockV6 c(nullptr);
  // Sown in month 3, the crop meets its first January in month 13. Month 1 is a January too but
  // lies before the sowing, so it must not be flagged.
  Build(c, {"", 5, 4, 12, {{3, CropSown, RyegrassSeedCrop, false, 1}}});
  GetCropBlockCalendar(c, kRegion, kTown, codes, developed, harvest);
  for (int m = 1; m <= 24; ++m) EXPECT_EQ(harvest[m], m == 13) << m;
}

TEST_F(CropBlock, CalendarWithoutRegionIsEmptyAndLeavesTheUnitState) {
  TBlockV6 b(nullptr);
  Build(b, Calendars()[0]);
  const CropCalendar& cal = Setup(b);
  // This has to be a copy. cal refers to the shared state, so comparing against it later would
  // compare the state with itself.
  const CropMonthCodes before = cal.CropCode;
  CropMonthCodes codes{};
  // The outputs are filled with wrong values first, so that the zeros and false flags expected
  // below must have been written by the call.
  codes.fill(7);
  CropMonthFlags developed{}, harvest{};
  developed.fill(true);
  harvest.fill(true);
  GetCropBlockCalendar(b, 0, 0, codes, developed, harvest);
  for (int m = 1; m <= 24; ++m) {
    EXPECT_EQ(codes[m], 0);
    EXPECT_FALSE(developed[m]);
    EXPECT_FALSE(harvest[m]);
  }
  // With a region it works on a scratch state: the unit's calendar is untouched.
  TBlockV6 other(nullptr);
  Build(other, Calendars()[2]);
  GetCropBlockCalendar(other, kRegion, kTown, codes, developed, harvest);
  // Shows that the second call really built the other block's calendar; without it, the unchanged
  // state would prove nothing.
  EXPECT_EQ(codes[14], kKale);
  EXPECT_EQ(CropState().Calendar.CropCode, before);
}

// The steps change one block in turn and keep the earlier settings, so each step also shows which
// entry takes precedence over those already there.
TEST_F(CropBlock, AnimalSharesOfACropMonth) {
  TBlockV6 b(nullptr);
  b.BlockType = 5;
  b.PreCrop = 1;
  b.AddCropMonths();
  TModelWorkingArrays& w = ModelWorkingArrays;
  PerType<double> shares;

  TCropBlockMonthV6& sown = Month(b, 14);
  sown.Cropmanagement = CropSown;
  sown.FCSUdairy = 60;
  sown.FCSUsheep = 40;
  GetCropMonthAnimalShares(b, kBlockNo, 14, 2, shares);
  EXPECT_DOUBLE_EQ(shares(1), 0.6);
  EXPECT_DOUBLE_EQ(shares(3), 0.4);

  sown.DefolDestin = 5;  // not fed to animals
  GetCropMonthAnimalShares(b, kBlockNo, 14, 2, shares);
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(shares(t), 0.0);

  sown.DefolDestin = 0;
  // The ratio now comes from the animals' ME in month of year 2, 300 / 400 = 0.75 and 100 / 400 =
  // 0.25, although the entered 60 and 40 stock units are still on the month.
  sown.FCStockRatio = true;
  w.AnimalMonthlyME(1, 2) = 300.0;
  w.AnimalMonthlyME(4, 2) = 100.0;
  GetCropMonthAnimalShares(b, kBlockNo, 14, 2, shares);
  EXPECT_DOUBLE_EQ(shares(1), 0.75);
  EXPECT_DOUBLE_EQ(shares(4), 0.25);

  // Naming an animal type overrides the ME ratio, even though FCStockRatio is still set.
  sown.FCAnimalType = 3;  // sheep from elsewhere
  GetCropMonthAnimalShares(b, kBlockNo, 14, 2, shares);
  EXPECT_DOUBLE_EQ(shares(3), 1.0);
  EXPECT_DOUBLE_EQ(shares(1), 0.0);

  // A month without a sowing or defoliation has no grazing.
  GetCropMonthAnimalShares(b, kBlockNo, 16, 4, shares);
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(shares(t), 0.0);

  // Before the calendar.
  b.PriorAnimalSource = 2;
  // A prior type of 1 ends up at index 4 of the shares, so the two do not use the same numbering.
  b.PriorAnimalType = 1;
  GetCropMonthAnimalShares(b, kBlockNo, 0, 12, shares);
  EXPECT_DOUBLE_EQ(shares(4), 1.0);
  // With source 1 the shares come from the prior stock units, 30 / 100 and 70 / 100, and the prior
  // type is ignored.
  b.PriorAnimalSource = 1;
  b.PriorSUbeef = 30;
  b.PriorSUdeer = 70;
  GetCropMonthAnimalShares(b, kBlockNo, 0, 12, shares);
  EXPECT_DOUBLE_EQ(shares(4), 0.3);
  EXPECT_DOUBLE_EQ(shares(5), 0.7);
  // After this PreCrop there was no grazing, whatever the prior animal entries say.
  b.PreCrop = 3;
  GetCropMonthAnimalShares(b, kBlockNo, 0, 12, shares);
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(shares(t), 0.0);
  // A fodder block takes its prior animals from the block's shares, which are held in percent, so
  // 100.0 becomes 1.0. The PreCrop of 3 no longer matters.
  b.BlockType = 2;
  w.BlockAnimalTypeShare(kBlockNo, 2) = 100.0;
  GetCropMonthAnimalShares(b, kBlockNo, 0, 12, shares);
  EXPECT_DOUBLE_EQ(shares(2), 1.0);
}

// Below the maximum, roots grow 0.015 m per unit of thermal time: 20 gives 0.3 m, 40 gives 0.6 m
// and 80 just reaches 1.2 m, where it stays. With the last argument true the depth is 0.6 m at any
// thermal time.
TEST_F(CropBlock, RootDepthStopsAtTheCropsMaximum) {
  // Find a crop whose column 13 is 1.2 m.
  int crop = 0;
  // The crop is searched for rather than named, so the test depends only on some crop having a 1.2
  // m maximum. The seed and pasture crops are passed over; pasture's depth goes by age, as checked
  // below.
  for (int c = 1; c <= CropCount && crop == 0; ++c)
    if (CropParameter(c, 13) == 1.2 && c != CloverSeedCrop && c != RyegrassSeedCrop && c != AnnualRyegrassCrop &&
        c != GrazedPastureCrop && c != PastureCrop)
      crop = c;
  ASSERT_GT(crop, 0);
  CropCalendar cal;
  cal.CropCode[5] = crop;
  cal.CropAge[5] = 3;
  const double thermal[] = {20.0, 40.0, 80.0, 120.0, 400.0};
  const double depth[] = {0.3, 0.6, 1.2, 1.2, 1.2};
  for (int k = 0; k < 5; ++k) {
    cal.ThermalTime[5] = thermal[k];
    EXPECT_NEAR(CropRootDepth(cal, 5, false), depth[k], 1e-12) << thermal[k];
    EXPECT_DOUBLE_EQ(CropRootDepth(cal, 5, true), 0.6);
  }
  cal.CropCode[5] = PastureCrop;
  // Entry 0 is never read, as ages start at 1. Pasture reaches 30% of 0.6 m at age 1, 70% at age 2
  // and all of it from age 3.
  const double byAge[] = {0.6, 0.18, 0.42, 0.6};
  for (int age = 1; age <= 3; ++age) {
    cal.CropAge[5] = age;
    EXPECT_DOUBLE_EQ(CropRootDepth(cal, 5, false), byAge[age]);
  }
  BlockSoilWater water;
  // Each of the 15 layers holds 30 - 10 = 20 mm and is 10 cm deep. A depth of 0.6 m covers six
  // layers, 120 mm; 0.45 m takes half of the fifth, 90 mm; 3.0 m is cut off at the fifteenth, 300
  // mm.
  for (int j = 1; j <= 15; ++j) water.FC[j] = 30, water.WP[j] = 10;
  EXPECT_NEAR(RootZoneAvailableWater(water, 0.6), 120.0, 1e-9);
  EXPECT_NEAR(RootZoneAvailableWater(water, 0.45), 90.0, 1e-9);
  EXPECT_NEAR(RootZoneAvailableWater(water, 3.0), 300.0, 1e-9);
  EXPECT_DOUBLE_EQ(RootZoneAvailableWater(water, 0.0), 0.0);
}

TEST_F(CropBlock, CropNUptakeDemand) {
  EXPECT_NEAR(CropNUptakeDemand(GrazedPastureCrop, 3, 10000, 0, 0, 0), 8.775, 1e-9);
  // The last two arguments are taken off the demand, here 3.0 for 5 and 10. Ten times as much
  // would exceed the demand, and the result stops at zero instead of going negative.
  EXPECT_NEAR(CropNUptakeDemand(GrazedPastureCrop, 3, 10000, 0, 5, 10), 8.775 - 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(CropNUptakeDemand(GrazedPastureCrop, 3, 10000, 0, 50, 100), 0.0);
  EXPECT_NEAR(CropNUptakeDemand(kWheatAutumn, 3, 0, 0.5, 0, 0), 0.5 * CropParameter(kWheatAutumn, 20), 1e-9);
  // A crop other than pasture takes up N only for an increment strictly between 0 and 1; a share
  // of 1 or more counts as no growth, not as the full uptake.
  for (double increment : {0.0, -0.2, 1.0, 1.5}) EXPECT_DOUBLE_EQ(CropNUptakeDemand(kWheatAutumn, 3, 0, increment, 0, 0), 0.0);
  // A month outside 1 to 12 gives zero rather than reading past a monthly table.
  EXPECT_DOUBLE_EQ(CropNUptakeDemand(GrazedPastureCrop, 13, 10000, 0, 0, 0), 0.0);
}

TEST_F(CropBlock, PreCropConstants) {
  // With the first argument true, crop 53 gets 10 instead of its usual 30.
  EXPECT_EQ(CropPreCropConstant(true, 53), 10.0);
  EXPECT_EQ(CropPreCropConstant(false, RyegrassSeedCrop), 10.0);
  EXPECT_EQ(CropPreCropConstant(false, GrazedPastureCrop), 10.0);
  EXPECT_EQ(CropPreCropConstant(false, 53), 30.0);
  EXPECT_EQ(CropPreCropConstant(false, 52), 20.0);
  EXPECT_EQ(CropPreCropConstant(false, CultivatedFallowCrop), 15.0);
  TBlockV6 b(nullptr);
  b.PreCrop = 7;
  EXPECT_EQ(CropPastureYears(b, false), 10);
  b.PreCrop = 1;
  // The entered years in pasture are capped at 10: 14 becomes 10, while 4 is taken as it is.
  b.YIP = 14;
  EXPECT_EQ(CropPastureYears(b, false), 10);
  b.YIP = 4;
  EXPECT_EQ(CropPastureYears(b, false), 4);
}

// ---- Budget ----

TEST_F(CropBlock, NonCroppedLandFigures) {
  CropBlockState s;
  ClearCropBlockState(s);
  // 10 ha with 10% headland and 10% other land: 8 ha cropped.
  FillCropBlockBudgetNumbers(s, kRun, kBlockNo, 20, 10.0, 8.0);
  // All terms are still zero, so these figures come from the 2 ha without a crop alone. They
  // balance among themselves: the fixation of 2.2 equals 1.0 in row 33 plus 1.2 in row 27.
  EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, kNutN, 7), 2.2, 1e-12);
  EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, kNutN, 33), 1.0, 1e-12);
  EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, kNutN, 27), 1.2, 1e-12);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kRun, kBlockNo, kNutP, 7), 0.0);

  s.Terms(6, kNutS) = 5.0;
  s.Terms(1, kNutK) = 50.0;
  s.Terms(27, kNutCa) = 10.0;
  // Budget figures are per ha of the whole block. Fertiliser goes on the 8 cropped ha only and is
  // diluted, 50 * 8 / 10 = 40, while the S in rain and the Ca in row 27 keep their full values.
  FillCropBlockBudgetNumbers(s, kRun, kBlockNo, 20, 10.0, 8.0);
  EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, kNutS, 6), 5.0, 1e-12);   // rain falls on all of it
  EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, kNutK, 1), 40.0, 1e-12);  // fertiliser on the crop
  EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, kNutCa, 27), 10.0, 1e-12);
}

TEST_F(CropBlock, BlockWithoutAreaGivesZerosNotNaN) {
  CropBlockState s;
  ClearCropBlockState(s);
  for (int r = 1; r <= kBudgetRows; ++r)
    for (int n = 1; n <= kNutrients; ++n) s.Terms(r, n) = 3.0;
  // Every term is made non-zero, so a division by the zero area would show up as infinity or NaN.
  s.Model.CropExportedNutrients.fill(4.0);
  FillCropBlockBudgetNumbers(s, kRun, kBlockNo, 20, 0.0, 0.0);
  CloseCropBlockBudget(kRun, kBlockNo);
  for (int r = 1; r <= kBudgetRows; ++r)
    for (int n = 1; n <= kNutrients; ++n) {
      EXPECT_TRUE(std::isfinite(BlockNutrientBudget(kRun, kBlockNo, n, r)));
      EXPECT_EQ(BlockNutrientBudget(kRun, kBlockNo, n, r), 0.0);
    }
}

TEST_F(CropBlock, ClosureByNutrient) {
  auto row = [](int n, int r) -> double& { return BlockNutrientBudget(kRun, kBlockNo, n, r); };
  // Surpluses.
  for (int n = 1; n <= kNutrients; ++n) {
    row(n, 1) = 40.0;
    row(n, 9) = 20.0;
    row(n, 26) = 10.0;
  }
  CloseCropBlockBudget(kRun, kBlockNo);
  EXPECT_DOUBLE_EQ(row(kNutN, 31), 50.0);
  EXPECT_LT(row(kNutK, 9), 20.0) << "a K surplus draws down the soil release first";
  // Row 9 has been lowered by the closure, so the remaining surplus is 40 + row 9 - 10, which is
  // 30 plus whatever release is left.
  EXPECT_NEAR(row(kNutK, 32), 30.0 + row(kNutK, 9), 1e-12);
  EXPECT_DOUBLE_EQ(row(kNutS, 27), 50.0);
  EXPECT_DOUBLE_EQ(row(kNutS, 31), 0.0);
  for (int n : {kNutP, kNutCa, kNutMg, kNutNa, kNutH}) EXPECT_DOUBLE_EQ(row(n, 32), 50.0);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9) << n;

  // Deficits.
  ClearScenarioResults(kRun);
  // Only the output is set, so every nutrient is 10 short. S now goes to row 31 instead of row 27,
  // since leaching cannot be negative.
  for (int n = 1; n <= kNutrients; ++n) row(n, 26) = 10.0;
  CloseCropBlockBudget(kRun, kBlockNo);
  EXPECT_DOUBLE_EQ(row(kNutN, 31), -10.0);
  EXPECT_DOUBLE_EQ(row(kNutS, 31), -10.0);
  EXPECT_DOUBLE_EQ(row(kNutS, 27), 0.0);
  EXPECT_DOUBLE_EQ(row(kNutK, 32), -10.0);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9) << n;
}

// The organic pool's S: the sulphate test (rounded) and the block's pasture production weigh
// 0.00228 a unit; the solid effluent S (rows 14 and 20) / 0.03 is split by 0.9 and 30 % of it counted
// again, the liquid and imported effluent S (rows 13 and 19) / 0.03 weighs 0.00114.
TEST_F(CropBlock, OrganicSPoolWeighsTheSulphateTestPastureProductionAndEffluentS) {
  CropBlockState s;
  ClearCropBlockState(s);
  TBlockV6 b(nullptr);
  // A test of 9.6 is rounded to 10 before it is weighed. The terms are then 0.0228 for the test,
  // 13.68 for pasture, 0.0114 + 0.0342 for 100 units of solids and 0.228 for 200 units of liquid,
  // 13.9764 together.
  s.Site.SulphateTest = 9.6;
  ModelWorkingArrays.BlockPastureGrown(kBlockNo) = 6000.0;
  s.Terms(14, kNutS) = 2.0, s.Terms(20, kNutS) = 1.0;
  s.Terms(13, kNutS) = 4.0, s.Terms(19, kNutS) = 2.0;
  CalcCropBlockOrganicMatterChange(s, b, kBlockNo);
  const double solids = 3.0 / 0.03, liquid = 6.0 / 0.03;
  EXPECT_NEAR(s.Terms(31, kNutS),
              0.00228 * 10 + 0.00228 * 6000 + 0.00114 * (1 - 0.9) * solids + 0.3 * 0.00114 * solids +
                  0.00114 * liquid,
              1e-12);
}

TEST_F(CropBlock, FractionRowHoldsNothingOfAnEarlierBlock) {
  BlockGHGRows fractions;
  std::array<double, 12> source{};
  source[1] = 3.0;
  source[9] = 1.0;
  NormaliseFractions11(kBlockNo, source, fractions);
  EXPECT_DOUBLE_EQ(fractions(kBlockNo, 1), 0.75);
  EXPECT_DOUBLE_EQ(fractions(kBlockNo, 9), 0.25);
  // An empty source must still give a row that sums to 1, so all of it goes to category 10. The
  // 0.75 and 0.25 of the first call must be gone.
  source.fill(0.0);
  NormaliseFractions11(kBlockNo, source, fractions);
  double sum = 0.0;
  for (int k = 1; k <= 11; ++k) sum += fractions(kBlockNo, k);
  EXPECT_DOUBLE_EQ(sum, 1.0);
  EXPECT_DOUBLE_EQ(fractions(kBlockNo, 10), 1.0);
  EXPECT_DOUBLE_EQ(fractions(kBlockNo, 1), 0.0);
  EXPECT_DOUBLE_EQ(fractions(kBlockNo, 9), 0.0);
}

TEST_F(CropBlock, FinalPassClosesEveryCalendarsBudget) {
  TReportSettingsV6 settings(nullptr);
  TGHGEmissionFactorsV6 factors(nullptr);
  for (const CalendarCase& c : Calendars()) {
    ClearScenarioResults(kRun);
    TBlockV6 b(nullptr);
    Build(b, c);
    b.HeadlandArea = 10;
    b.OtherArea = 5;
    // The pass expects the cropped area here: 10 ha less 15% for a crop block, a plain 4 ha for
    // the fodder crop. It has to be set in each round, because the pass puts the whole block area
    // in its place for type 5, as checked below.
    ModelWorkingArrays.ModelBlockAreas(kBlockNo) = c.blockType == 5 ? b.Area * 0.85 : 4.0;
    CalcCropBlock(b, kRun, kBlockNo, kRegion, kTown, 0, settings, factors, false);
    for (int n = 1; n <= kNutrients; ++n) {
      EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9) << c.name << " nutrient " << n;
      for (int r = 1; r <= kBudgetRows; ++r)
        EXPECT_TRUE(std::isfinite(BlockNutrientBudget(kRun, kBlockNo, n, r))) << c.name << " row " << r;
    }
    EXPECT_GT(BlockNutrientBudget(kRun, kBlockNo, kNutN, 7), 0.0) << c.name << ": fixation of the headlands";
    if (c.blockType == 5) {
      EXPECT_DOUBLE_EQ(ModelWorkingArrays.ModelBlockAreas(kBlockNo), b.Area) << c.name;
    }
    double sum = 0.0;
    // Sums to 1 even for the fallow, which has no crop to assign.
    for (int k = 1; k <= 11; ++k) sum += ModelWorkingArrays.BlockCropGHGFractions(kBlockNo, k);
    EXPECT_DOUBLE_EQ(sum, 1.0) << c.name;
  }
}

TEST_F(CropBlock, FertiliserNRaisesLeaching) {
  TReportSettingsV6 settings(nullptr);
  TGHGEmissionFactorsV6 factors(nullptr);
  // Starts below any possible leaching, so the run without urea passes even if nothing is leached.
  double previous = -1.0;
  for (int urea : {0, 100, 300}) {
    ClearScenarioResults(kRun);
    // Resetting the arrays also clears the block's area and classes, so these are set again after
    // it in every round.
    ModelWorkingArrays = TModelWorkingArrays{};
    TBlockV6 b(nullptr);
    Build(b, Calendars()[0]);
    b.Rain = 1200;
    ModelWorkingArrays.ModelBlockAreas(kBlockNo) = b.Area;
    ModelWorkingArrays.BlockDrainageClass(kBlockNo) = 2;  // a soil that drains
    ModelWorkingArrays.BlockTopographyClass(kBlockNo) = 1;
    for (int m : {16, 17}) Month(b, m).GetFertInput()->GetFertForm()->Nurea = urea;
    CalcCropBlock(b, kRun, kBlockNo, kRegion, kTown, 0, settings, factors, false);
    const double leached = BlockNutrientBudget(kRun, kBlockNo, kNutN, 27);
    EXPECT_TRUE(std::isfinite(leached));
    EXPECT_NEAR(BlockNutrientBudget(kRun, kBlockNo, kNutN, 1), 2.0 * urea, 1e-6) << "fertiliser of months 16, 17";
    EXPECT_GT(leached, previous) << urea << " kg N/ha of urea twice";
    // The footprint's fertiliser rows read the block's dressings from the shared tables.
    EXPECT_EQ(ModelWorkingArrays.BlockNFertApplications(kBlockNo), urea > 0 ? 2 : 0) << urea;
    // The product is the N divided by its content of 0.46: two dressings of 100 kg N give 200 /
    // 0.46, about 434.8 kg.
    EXPECT_NEAR(ModelWorkingArrays.BlockNFertProduct(kBlockNo), 2.0 * urea / 0.46, 1e-6) << urea;
    for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9);
    previous = leached;
  }
  // Dressings of the first year feed the soil N pools but not the year's fertiliser term.
  ClearScenarioResults(kRun);
  TBlockV6 b(nullptr);
  Build(b, Calendars()[0]);
  ModelWorkingArrays.ModelBlockAreas(kBlockNo) = b.Area;
  Month(b, 5).GetFertInput()->GetFertForm()->Nurea = 100;
  CalcCropBlock(b, kRun, kBlockNo, kRegion, kTown, 0, settings, factors, false);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kRun, kBlockNo, kNutN, 1), 0.0);
  EXPECT_DOUBLE_EQ(CropState().FertiliserN[5], 100.0);
}

TEST_F(CropBlock, ReportLinesAndRemovalLabel) {
  const auto& t = ReportStringTables;
  auto row = [](int n, int r) -> double& { return BlockNutrientBudget(kRun, kBlockNo, n, r); };
  struct Case {
    // Columns for output rows 25, 40 and 45 and for the supplement N of input row 10. The label
    // depends on which of them are above zero. The last case shows that row 10 alone is enough to
    // name supplements, and that it also adds a fourth input line.
    double r25, r40, r45, supplementN;
    const char* label;
  };
  const Case cases[] = {
      {3, 2, 0, 0, "As residues and exports"}, {3, 0, 0, 0, "As crop exports"},
      {0, 2, 0, 0, "As crop residues"},        {0, 0, 4, 0, "As supplements"},
      {3, 0, 0, 5, "As supplements and exports"},
  };
  for (const Case& c : cases) {
    ClearScenarioResults(kRun);
    row(kNutN, 25) = c.r25;
    row(kNutN, 40) = c.r40;
    row(kNutN, 45) = c.r45;
    row(kNutN, 10) = c.supplementN;
    FillCropBlockBudgetLines(kRun, kBlockNo);
    EXPECT_EQ(t.BudgetOutputRowCount(kRun, kBlockNo), 4) << c.label;
    EXPECT_EQ(t.BudgetOutputRows(kRun, kBlockNo, 2, 0), c.label);
    // The removal line takes place 2 and moves the atmospheric line down to 3.
    EXPECT_EQ(t.BudgetOutputRows(kRun, kBlockNo, 3, 0), "To atmospheric");
    EXPECT_EQ(t.BudgetInputRowCount(kRun, kBlockNo), c.supplementN > 0 ? 4 : 3) << c.label;
    EXPECT_EQ(t.BudgetChangeRowCount(kRun, kBlockNo), 5);
  }
  ClearScenarioResults(kRun);
  FillCropBlockBudgetLines(kRun, kBlockNo);
  EXPECT_EQ(t.BudgetOutputRowCount(kRun, kBlockNo), 3) << "no removal line";
  EXPECT_EQ(t.BudgetChangeRows(kRun, kBlockNo, 3, 0), "Organic pool");
}

TEST_F(CropBlock, RootZoneLabelsFollowTheImpededLayer) {
  CropBlockState s;
  ClearCropBlockState(s);
  TBlockV6 b(nullptr);
  b.ImpededLayerDepth = 45;
  FillCropBlockOtherValues(s, b, kRun, kBlockNo);
  const auto& t = ReportStringTables;
  bool found45 = false, found150 = false;
  // The whole list is searched, as the position of the lines is not fixed here. Any mention of 150
  // cm is an error with a layer at 45 cm, because no depth may reach below it.
  for (int k = 1; k <= t.BlockOtherValueCount(kRun, kBlockNo); ++k) {
    const std::string& label = t.BlockOtherValueLabels(kRun, kBlockNo, k);
    found45 = found45 || label == "Field capacity (mm to 45 cm)";
    found150 = found150 || label.find("150 cm") != std::string::npos;
  }
  EXPECT_TRUE(found45);
  EXPECT_FALSE(found150);
  // A depth of 0 means no impeded layer, which brings back the standard 60 cm and 150 cm.
  b.ImpededLayerDepth = 0;
  FillCropBlockOtherValues(s, b, kRun, kBlockNo);
  found150 = false;
  bool found60 = false;
  for (int k = 1; k <= t.BlockOtherValueCount(kRun, kBlockNo); ++k) {
    const std::string& label = t.BlockOtherValueLabels(kRun, kBlockNo, k);
    found60 = found60 || label == "Profile available water (PAW) (mm to 60 cm)";
    found150 = found150 || label == "Wilting point (mm to 150 cm)";
  }
  EXPECT_TRUE(found60);
  EXPECT_TRUE(found150);
}

TEST_F(CropBlock, PrepassGrowthAndGrazingShares) {
  TGHGEmissionFactorsV6 factors(nullptr);
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int m = 1; m <= 12; ++m) w.MonthlyStockPresence(kSheep, m) = true;
  w.BlockDrainageClass(kBlockNo) = 2;
  w.BlockTopographyClass(kBlockNo) = 1;
  TBlockV6 b(nullptr);
  Build(b, {"", 5, 4, 12, {{13, CropSown, AnnualRyegrassCrop, false, 0, 1}}});
  Month(b, 13).FCAnimalSource = 1;
  Month(b, 13).FCSUsheep = 100;
  w.ModelBlockAreas(kBlockNo) = b.Area;
  PrepassCropBlock(b, kBlockNo, kRegion, kTown, factors, false);
  const double annual = w.BlockAnnualGrowth(kBlockNo);
  ASSERT_TRUE(std::isfinite(annual));
  ASSERT_GT(annual, 0.0);
  double shareSum = 0.0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_TRUE(std::isfinite(w.BlockMonthlyGrowthShare(kBlockNo, m)));
    shareSum += w.BlockMonthlyGrowthShare(kBlockNo, m);
  }
  // The upper bound leaves room for rounding when the twelve shares are added.
  EXPECT_GT(shareSum, 0.0);
  EXPECT_LE(shareSum, 1.0 + 1e-9);
  EXPECT_DOUBLE_EQ(w.BlockAnimalTypeShare(kBlockNo, kSheep), 100.0);
  EXPECT_TRUE(w.BlockAnimalTypePresent(kBlockNo, kSheep));
  EXPECT_FALSE(w.BlockAnimalTypePresent(kBlockNo, 1));

  // A crop that is never grazed leaves no shares.
  TBlockV6 cereal(nullptr);
  Build(cereal, Calendars()[0]);
  // Runs on the same block number without clearing the tables, so the pre-pass itself has to wipe
  // the sheep share and growth left by the ryegrass.
  PrepassCropBlock(cereal, kBlockNo, kRegion, kTown, factors, false);
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(w.BlockAnimalTypeShare(kBlockNo, t), 0.0);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(w.BlockMonthlyGrowthShare(kBlockNo, m), 0.0);
}

TEST_F(CropBlock, AdvisoryComment) {
  CropBlockState s;
  ClearCropBlockState(s);
  CommentCropBlock(s, kRun, kBlockNo, 150, 5.0);
  EXPECT_EQ(ReportStringTables.BlockComments(kRun, kBlockNo), "\r\n\r\n");
  CommentCropBlock(s, kRun, kBlockNo, 150, 11.4);
  // The new text must stand at position 0, so the call replaces the earlier comment instead of
  // adding to it.
  EXPECT_EQ(ReportStringTables.BlockComments(kRun, kBlockNo).rfind("N losses from the root zone from this block exceed 11.3 ppm.", 0), 0u);
  // Neither effluent term exceeds the limit of 150 by itself; only their sum of 180 does, so own
  // and imported effluent have to be added. The 20 kg of fertiliser N is what brings in the
  // further advice to stop N applications.
  s.Terms(13, kNutN) = 100;
  s.Terms(19, kNutN) = 80;
  s.Terms(1, kNutN) = 20;
  CommentCropBlock(s, kRun, kBlockNo, 150, 0.0);
  const std::string& text = ReportStringTables.BlockComments(kRun, kBlockNo);
  EXPECT_EQ(text.rfind("Maintenance nutrient requirements for this block take account of nutrients added in effluent.\r\n\r\n"
                       "You are already applying in excess of 150 kg N/ha/yr as effluent N, including effluent imported onto the farm. ",
                       0),
            0u);
  EXPECT_NE(text.find("Also consider stopping N applications to the effluent block.\r\n"), std::string::npos);
}

TEST_F(CropBlock, FodderCropTakesTheRotationsEffluentMonths) {
  TReportSettingsV6 settings(nullptr);
  TGHGEmissionFactorsV6 factors(nullptr);
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.ModelBlockCount = 2;
  w.ModelBlockTypes(1) = 1;
  w.BlockInFodderRotation(1) = true;
  w.ModelFodderRotationArea = 50.0;
  auto& rotation = w.FodderRotationTotals;
  // Rotation totals are kept for its whole area of 50 ha, so the block's figures are these divided
  // by 50: 100 a month becomes 2.
  rotation = {};
  rotation.EffluentTotals(1) = 500.0;
  for (int m = 1; m <= 12; ++m) rotation.BlockMonthlyEffluent(1, 1, m) = 100.0;
  TBlockV6 b(nullptr);
  Build(b, Calendars()[3]);  // fodder crop, FinalMonth 6
  b.FodPastureFert = 3;
  w.ModelBlockAreas(kBlockNo) = 4.0;
  CalcCropBlock(b, kRun, kBlockNo, kRegion, kTown, 0, settings, factors, false);
  const CropBlockState& s = CropState();
  // July to March (months 1..9 of the calendar) take the rotation's 100 / 50 ha; April to June none.
  for (int moy = 1; moy <= 12; ++moy)
    EXPECT_DOUBLE_EQ(s.Effluent.MonthlyN[0][moy], moy >= 4 && moy <= 6 ? 0.0 : 2.0) << moy;
  // The mean of the block's own volume and the rotation's 500 m3 over 50 ha.
  EXPECT_GE(s.EffluentWaterVolumes[0], 5.0);
  EXPECT_LT(s.EffluentWaterVolumes[0], 10.0);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9);
  rotation = {};
}

TEST_F(CropBlock, EnergyOfSowingsAndPasture) {
  TBlockV6 b(nullptr);
  Build(b, {"", 5, 4, 12, {{15, CropSown, kWheatAutumn}, {20, CropHarvest}, {22, CropSown, PastureCrop}}});
  Month(b, 20).Defolmethod = 2;
  // Only the call matters here: it fills the shared calendar that the crop energy sum reads
  // further down.
  const CropCalendar& cal = Setup(b);
  (void)cal;
  SumCropBlockCultivationEnergy(b, kBlockNo);
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockCultivationEnergy(kBlockNo), 35 + 25 + 35) << "L/ha";
  SumCropBlockCropEnergy(CropState(), b, kBlockNo, 2.0);
  double expected = 0.0;
  // Pasture is charged a twelfth of its yearly figure for each month it stands, while an arable
  // crop is charged the full figure once, in its sowing month. Only months of the reporting year
  // count.
  for (int m = 13; m <= 24; ++m) {
    const int crop = CropState().Calendar.CropCode[m];
    if (crop == PastureCrop)
      expected += 2.0 * CropParameter(crop, 41) / 12.0;
    else if (m == 15)
      expected += 2.0 * CropParameter(crop, 41);
  }
  EXPECT_NEAR(ModelWorkingArrays.BlockCropEnergy(kBlockNo), expected, 1e-9);
}

}  // namespace
}  // namespace tarvo::farm
