/*
 * Runs a block's daily water balance over 730 days, a warm-up year in days 1 to 365 and a reported
 * year in days 366 to 730, and checks that the water closes and that irrigation, effluent and
 * repeated runs behave. A run leaves its results both in the monthly and annual structs passed in
 * and in tables shared by the whole program: daily values by day and block, the soil water
 * fraction by day alone, and irrigation texts. A later run overwrites those tables, so a test
 * reads or copies them before it starts the next one. Inputs that were run before are put back
 * rather than worked out again, which is why some tests need rain amounts of their own. The last
 * tests call single steps of the calculation directly, without a run.
 */
#include "farm/processes/soil_water_balance.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "farm/data/float_compare.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "platform/number_format.h"

namespace tarvo::farm {
namespace {

// Months count from 1, so slot 0 keeps the zero of the initialiser and the value goes into slots 1
// to 12.
MonthValues Filled(double v) {
  MonthValues m{};
  for (int i = 1; i <= MonthsPerYear; ++i) m[i] = v;
  return m;
}

// A pastoral block on a small two-store soil with a wet-winter climate.
DailyWaterBalanceInputs TwoStoreSoil() {
  DailyWaterBalanceInputs in;
  in.BlockType = 1;
  in.BlockNumber = 3;
  in.Topography = 2;
  in.PETClass = 3;
  in.PETSeasonality = 2;
  in.HydrophobicityClass = 1;
  in.SoilGroup = 3;
  // FC less WP gives 25 mm of available water in the first store and 70 mm in the second. Both lie
  // under the 75 mm at which the pivot's loss percentage changes, and the expected losses further
  // down rest on that.
  in.FC1 = 40, in.WP1 = 15, in.SAT1 = 55;
  in.FC2 = 120, in.WP2 = 50, in.SAT2 = 170;
  in.ConductivityClass = 3;
  in.TopsoilClay = 25;
  in.RainfallCategory = 5;
  in.SubsoilClay = 30;
  in.Temperature = Filled(12);
  // The leading 0 fills the unused slot 0. The twelve months add up to 1135 mm, with the peak of
  // 150 mm in July.
  const double rain[13] = {0, 60, 55, 70, 90, 120, 140, 150, 130, 100, 85, 70, 65};
  for (int m = 1; m <= MonthsPerYear; ++m) in.Rainfall[m] = rain[m];
  // Root zone water and cover are held by crop month, so both years of the calendar are filled. A
  // crop run reads months 13 to 24 as well, which would otherwise keep their defaults.
  for (int p = 1; p <= CropCalendarMonths; ++p) {
    in.RootZoneWater[p] = 70;
    in.Cover[p] = 0.9;
  }
  in.RootingDepth = 50;
  in.EMIN = 0, in.EMAX = 10;
  return in;
}

// The same months of settings in both years of a crop calendar.
void SetMonth(DailyWaterBalanceInputs& in, int m, const IrrigationMonthSettings& s) {
  // The month m must lie in 1 to 12, as its twin goes to m + 12. A test that wants water in the
  // warm-up year alone writes one slot directly instead.
  in.Irrigation[m] = s;
  in.Irrigation[m + 12] = s;
}

// With this method and assessment the full depth goes on whenever the return period is reached,
// whatever the soil holds. A depth of 25 with a period of 5 gives 25 mm on every fifth day, even
// at a deficit of 0.
IrrigationMonthSettings FixedSchedule(int depth, int period) {
  IrrigationMonthSettings s;
  s.Inputmethod = 1;
  s.SMassessment = 1;
  s.SpecifiedDepth = depth;
  s.ReturnPeriod = period;
  return s;
}

// The depth here belongs to the month as a whole, not to one application. Controlled flood does
// not count such a month as managed, so it loses no outwash from it even with the outwash flag
// set.
IrrigationMonthSettings MonthlyDepth(int depth, int useOutwash = 0) {
  IrrigationMonthSettings s;
  s.Inputmethod = 3;
  s.ApplicationDepth = depth;
  s.UseOutwash = useOutwash;
  return s;
}

// Both ends are included, so 366 to 730 covers the 365 days of the reported year and 366 to 396
// its January.
template <class F>
double SumDays(int first, int last, F&& f) {
  double s = 0;
  for (int d = first; d <= last; ++d) s += f(d);
  return s;
}

// A plain run reports in periods 1 to 12, a crop calendar run in 13 to 24 with zeros before them,
// so the caller has to pick the range that fits the run.
double Sum(const PeriodValues& v, int first, int last) {
  double s = 0;
  for (int p = first; p <= last; ++p) s += v[p];
  return s;
}

// Water reaching the soil in the reported year = evapotranspiration + runoff + drainage + the change
// of the topsoil store, month sums and daily tables agreeing. (With roots past 60 cm the day's
// evapotranspiration is limited by the profile store, so the topsoil store alone is no closed bucket.)
struct ClosureCase {
  // An empty summer setting stands for a block without irrigation. The rain scale multiplies the
  // base block's monthly rain, so 0.4 turns 1135 mm a year into 454 mm.
  const char* name;
  double fc1, wp1, sat1, rootingDepth;
  int rainCategory;
  double rainScale;
  int system;
  IrrigationMonthSettings summer;
};

TEST(DailyWaterBalance, ReportedYearWaterBalanceClosesOnSoilsAndClimates) {
  const ClosureCase cases[] = {
      {"loam, moderate rain", 40, 15, 55, 50, 5, 1.0, 0, {}},
      {"sand, dry climate", 20, 5, 40, 50, 2, 0.4, 0, {}},
      {"clay, very wet climate", 55, 30, 60, 50, 13, 3.0, 0, {}},
      {"saturation at field capacity", 40, 15, 40, 50, 9, 1.5, 0, {}},
      {"pivot on a fixed schedule", 40, 15, 55, 50, 2, 0.5, 1, FixedSchedule(25, 5)},
      {"border dyke with outwash", 40, 15, 55, 50, 2, 0.5, 7, MonthlyDepth(150, 1)},
  };
  for (const ClosureCase& c : cases) {
    SCOPED_TRACE(c.name);
    DailyWaterBalanceInputs in = TwoStoreSoil();
    in.FC1 = c.fc1, in.WP1 = c.wp1, in.SAT1 = c.sat1;
    in.RootingDepth = c.rootingDepth;
    in.RainfallCategory = c.rainCategory;
    for (int m = 1; m <= MonthsPerYear; ++m) in.Rainfall[m] *= c.rainScale;
    in.IrrigationSystem = c.system;
    // December is irrigated too, so the reported year opens on a store that the warm-up year's
    // irrigation has shaped. The check has to take the change of that store into account.
    for (int m : {1, 2, 3, 11, 12}) SetMonth(in, m, c.summer);
    DailyWaterBalanceMonthly mo;
    DailyWaterBalanceAnnual an;
    CalcDailyWaterBalance(in, mo, an);
    const int b = in.BlockNumber;
    // Summing starts at day 366 because the monthly and annual results cover the reported year
    // only. Including the warm-up days would roughly double the daily side of the comparison.
    const double water = SumDays(366, 730, [&](int d) { return DailyBlockWaterInput(d, b); });
    const double runoff = SumDays(366, 730, [&](int d) { return DailyBlockRunoff(d, b); });
    const double drainage = SumDays(366, 730, [&](int d) { return DailyBlockDrainage(d, b); });
    const double et = Sum(mo.Transpiration, 1, 12) + Sum(mo.SoilEvaporation, 1, 12);
    // The daily table holds the topsoil store as a fraction of saturation, so SAT1 turns it back
    // into millimetres. Day 365 is the opening store of the reported year: a rise from 0.60 to
    // 0.70 at a saturation of 55 mm means 5.5 mm kept in the soil.
    const double storeChange = (DailySoilWaterFraction(730) - DailySoilWaterFraction(365)) * in.SAT1;
    EXPECT_NEAR(water, et + runoff + drainage + storeChange, 1e-6);
    EXPECT_NEAR(Sum(mo.Runoff, 1, 12), runoff, 1e-9);
    EXPECT_NEAR(an.Runoff, runoff, 1e-9);
    EXPECT_GT(water, 0);
    for (double v : {an.Drainage, an.Evapotranspiration, an.GrossIrrigation, an.IrrigationLoss, an.Outwash})
      EXPECT_TRUE(std::isfinite(v));
    if (c.system == 7) {
      EXPECT_NEAR(an.Outwash, 0.16 * an.IrrigatedMonthsIrrigation, 1e-9);
    }
    if (c.system == 1) {
      EXPECT_GT(an.IrrigatedMonthsIrrigation, 0);
    }
  }
}

// These soils make the usual denominators zero: FC less WP in the first two, SAT less FC in all
// three, and FC itself in the second. A finite result alone is not enough, as an intermediate
// division by zero may leave no trace in the output but still sets a floating point flag.
TEST(DailyWaterBalance, DegenerateSoilsGiveFiniteResults) {
  // No available water, saturation at field capacity, no field capacity at all, no conductivity.
  const double soils[][3] = {{30, 30, 30}, {0, 0, 0}, {40, 15, 40}};
  for (const auto& s : soils) {
    // The flags are sticky and belong to the thread, so they are cleared for each soil. Otherwise
    // one failing soil would make the ones after it fail too.
    std::feclearexcept(FE_ALL_EXCEPT);
    DailyWaterBalanceInputs in = TwoStoreSoil();
    in.FC1 = s[0], in.WP1 = s[1], in.SAT1 = s[2];
    in.FC2 = s[0], in.WP2 = s[1], in.SAT2 = s[2];
    // A rooting depth beyond 60 brings in the separate profile store, so the second layer's
    // degenerate values are exercised as well.
    in.RootingDepth = 80;
    in.ConductivityClass = 0;
    DailyWaterBalanceMonthly mo;
    DailyWaterBalanceAnnual an;
    CalcDailyWaterBalance(in, mo, an);
    for (int d = 1; d <= 730; ++d) {
      ASSERT_TRUE(std::isfinite(DailyBlockDrainage(d, 3)));
      ASSERT_TRUE(std::isfinite(DailyBlockRunoff(d, 3)));
      ASSERT_TRUE(std::isfinite(DailySoilWaterFraction(d)));
    }
    for (int m = 1; m <= 12; ++m) {
      EXPECT_TRUE(std::isfinite(mo.WetnessANormalised[m]));
      EXPECT_TRUE(std::isfinite(mo.MeanProfileStore[m]));
    }
    EXPECT_TRUE(std::isfinite(an.Evapotranspiration));
    // The run wrapper fails a run that raised any of these.
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0) << s[0] << " " << s[2];
  }
}

// Sixty is the last depth at which the profile results simply repeat those of the topsoil; from 61
// on the profile has a store of its own. A change of the comparison from "above 60" to "60 and
// above" would fail here.
TEST(DailyWaterBalance, RootingDepthOfSixtyHasNoProfileStoreOfItsOwn) {
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.RootingDepth = 60;
  DailyWaterBalanceMonthly mo;
  DailyWaterBalanceAnnual an;
  CalcDailyWaterBalance(in, mo, an);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_DOUBLE_EQ(mo.ProfileDrainage[m], mo.TopsoilDrainage[m]) << m;
    EXPECT_DOUBLE_EQ(mo.MeanProfileStore[m], mo.MeanTopsoilStore[m]) << m;
  }
  in.RootingDepth = 61;
  CalcDailyWaterBalance(in, mo, an);
  // The year's sums are compared rather than single months, because the two stores need not differ
  // in each month.
  EXPECT_NE(Sum(mo.MeanProfileStore, 1, 12), Sum(mo.MeanTopsoilStore, 1, 12));
}

TEST(DailyWaterBalance, UnmodelledBlockTypesGetRainOnlyAndMonthlyStoreSums) {
  DailyWaterBalanceInputs in = TwoStoreSoil();
  // Irrigation, snow and effluent are all entered on purpose: the unmodelled types have to ignore
  // them, and the closing run with type 1 shows that the same inputs do count for a modelled
  // block.
  in.IrrigationSystem = 1;
  in.Snow = Filled(20);
  in.EffluentWater = Filled(10);
  for (int m = 1; m <= 12; ++m) SetMonth(in, m, FixedSchedule(25, 3));
  DailyWaterBalanceMonthly mo;
  DailyWaterBalanceAnnual an;
  for (int type : {7, 8, 9, 10}) {
    SCOPED_TRACE(type);
    in.BlockType = type;
    mo.WetnessARaw[4] = -7;  // left alone for these types
    CalcDailyWaterBalance(in, mo, an);
    EXPECT_EQ(an.GrossIrrigation, 0);
    EXPECT_EQ(an.SnowWater, 0);
    EXPECT_EQ(mo.WetnessARaw[4], -7);
    EXPECT_EQ(RunResultTables.IrrigationMonthTexts(3, 1, 1), "");
    double rain = 0;
    for (int d = 366; d <= 730; ++d) {
      // The rain pattern covers one year of 365 days, so a day of the reported year is brought
      // back to 1 to 365 before the lookup. Day 366 reads pattern day 1.
      const int y = d - 365;
      // A day's rain is the pattern value of its category times a factor for the month, which fits
      // the pattern to the rain entered for that month.
      rain += GetDailyRainfall(y, in.RainfallCategory) *
              GetMonthRainfallScale(DayToMonth(y), in.RainfallCategory, in.Rainfall);
    }
    EXPECT_NEAR(SumDays(366, 730, [&](int d) { return DailyBlockWaterInput(d, 3); }), rain, 1e-9);
    // January's topsoil store is a sum over its 31 days.
    EXPECT_NEAR(mo.MeanTopsoilStore[1],
                SumDays(366, 396, [](int d) { return DailySoilWaterFraction(d); }) * in.SAT1, 1e-9);
  }
  in.BlockType = 1;
  CalcDailyWaterBalance(in, mo, an);
  EXPECT_GT(an.GrossIrrigation, 0);
  // 20 mm of snow in each of twelve months makes 240. The annual figure counts one year, not the
  // warm-up as well.
  EXPECT_DOUBLE_EQ(an.SnowWater, 240);
  EXPECT_NE(RunResultTables.IrrigationMonthTexts(3, 1, 1), "");
}

// January has no schedule, so the days since the last irrigation must not hold February back until
// a full period of 7 days has gone by.
TEST(DailyWaterBalance, ManagedMonthAfterUnmanagedOneIrrigatesOnItsFirstDay) {
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.IrrigationSystem = 1;
  SetMonth(in, 2, FixedSchedule(20, 7));
  DailyWaterBalanceMonthly mo;
  DailyWaterBalanceAnnual an;
  CalcDailyWaterBalance(in, mo, an);
  // 1, 8, 15 and 22 February.
  EXPECT_DOUBLE_EQ(mo.IrrigationApplied[2], 80);
  // The schedule stays inside its month: nothing goes on in January, and the period still running
  // at the end of February brings no application in March.
  EXPECT_DOUBLE_EQ(mo.IrrigationApplied[1] + mo.IrrigationApplied[3], 0);
  const double rainFeb1 =
      GetDailyRainfall(32, in.RainfallCategory) * GetMonthRainfallScale(2, in.RainfallCategory, in.Rainfall);
  // The daily table holds the water that reaches the soil, so it shows the applied 20 mm. The
  // losses on top of it appear in the gross irrigation only. Day 32 is 1 February.
  EXPECT_NEAR(DailyBlockWaterInput(365 + 32, 3), 20 + rainFeb1, 1e-9);
  // Pivot on AWC below 75: 3 % lost and 3 % evaporated, on top of the applied depth.
  EXPECT_NEAR(an.GrossIrrigation, 80 * 1.06, 1e-9);
  EXPECT_NEAR(an.IrrigationLoss, 80 * 0.03, 1e-9);
  // Text 1 is the gross depth as a whole number: 80 x 1.06 = 84.8 becomes 85. Text 2 is the
  // applied depth, and a month without irrigation shows 0 rather than a blank.
  EXPECT_EQ(RunResultTables.IrrigationMonthTexts(3, 2, 1), "85");
  EXPECT_EQ(RunResultTables.IrrigationMonthTexts(3, 2, 2), "80");
  EXPECT_EQ(RunResultTables.IrrigationMonthTexts(3, 5, 2), "0");
}

TEST(DailyWaterBalance, OutwashOfBorderDykeAndControlledFlood) {
  struct Case {
    int system;
    IrrigationMonthSettings month;
    double share;  // of the applied depth
  };
  const Case cases[] = {
      {7, MonthlyDepth(100, 1), 0.16},   // border dyke, outwash entered
      {7, MonthlyDepth(100, 0), 0.0},    // border dyke without outwash
      {6, MonthlyDepth(100, 1), 0.0},    // controlled flood: a monthly depth is not managed
      {6, FixedSchedule(50, 10), 0.08},  // controlled flood, managed month
      {1, MonthlyDepth(100, 1), 0.0},    // pivot: no outwash at all
  };
  for (const Case& c : cases) {
    DailyWaterBalanceInputs in = TwoStoreSoil();
    in.IrrigationSystem = c.system;
    SetMonth(in, 1, c.month);
    DailyWaterBalanceMonthly mo;
    DailyWaterBalanceAnnual an;
    CalcDailyWaterBalance(in, mo, an);
    // Without this check a month that got no water would pass for any share, as 0.16 x 0 equals an
    // outwash of 0.
    ASSERT_GT(mo.IrrigationApplied[1], 0) << c.system;
    EXPECT_NEAR(an.Outwash, c.share * mo.IrrigationApplied[1], 1e-9) << c.system;
  }
}

TEST(DailyWaterBalance, OutwashIsPartOfTheAppliedDepthAndLeavesOnce) {
  // Flood systems lose 5 % on top of the applied depth and evaporate none of it; the outwash runs off
  // out of the applied depth itself. The year's evapotranspiration is then the soil's own
  // transpiration and evaporation, give or take the change of its store and the rounding.
  struct Case {
    int system;
    IrrigationMonthSettings month;
    double outwashShare;
  };
  const Case cases[] = {
      {7, MonthlyDepth(100, 1), 0.16},   // border dyke, 100 mm a month for six months
      {6, FixedSchedule(50, 10), 0.08},  // controlled flood, managed months
      {7, MonthlyDepth(100, 0), 0.0},    // border dyke without outwash
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    DailyWaterBalanceInputs in = TwoStoreSoil();
    in.IrrigationSystem = c.system;
    for (int m : {1, 2, 3, 10, 11, 12}) SetMonth(in, m, c.month);
    DailyWaterBalanceMonthly mo;
    DailyWaterBalanceAnnual an;
    CalcDailyWaterBalance(in, mo, an);
    const double applied = an.IrrigatedMonthsIrrigation;
    ASSERT_GT(applied, 0);
    EXPECT_NEAR(an.Outwash, c.outwashShare * applied, 1e-9);
    // The gross depth adds the 5 % loss but not the outwash, which is already inside the applied
    // depth. For 600 mm applied with a share of 0.16 that is 630 mm gross and 96 mm of outwash,
    // not 726 mm gross.
    EXPECT_NEAR(an.GrossIrrigation, 1.05 * applied, 1e-9);
    EXPECT_EQ(RunResultTables.IrrigationMonthTexts(3, 1, 1),
              platform::FormatFloat("0", 1.05 * mo.IrrigationApplied[1]));
    const double et = Sum(mo.Transpiration, 1, 12) + Sum(mo.SoilEvaporation, 1, 12);
    const double storeChange = (DailySoilWaterFraction(730) - DailySoilWaterFraction(365)) * in.SAT1;
    // The annual evapotranspiration is a whole number closed from the water balance, so it may sit
    // up to 0.5 from the sum of the monthly figures. It also takes in the change of the store,
    // which is why that is added here.
    EXPECT_NEAR(an.Evapotranspiration, et + storeChange, 0.5 + 1e-9);
  }
}

TEST(DailyWaterBalance, EffluentOfAMonthWithRainAlwaysAheadIsDroppedButCountsInTheClosure) {
  // A month and rain category where every day has rain within the next three days.
  int category = 0, month = 0;
  // The search stops at the first match because a month other than 0 ends both loops. The result
  // depends on the built-in rain pattern, so the test skips itself when no month qualifies.
  for (int k = 1; k <= DailyRainfallCategoryCount && !month; ++k)
    for (int m = 1; m <= 12 && !month; ++m) {
      bool always = true;
      for (int y = MonthStartDay[m]; y < MonthStartDay[m] + MonthLength[m]; ++y) {
        double next = 0;
        // The days ahead wrap round the end of the year: for day 365 and j = 1 the index is 365 %
        // 365 + 1 = 1, which is 1 January.
        for (int j = 1; j <= 3; ++j) next += GetDailyRainfall((y + j - 1) % 365 + 1, k);
        if (next == 0) always = false;
      }
      if (always) category = k, month = m;
    }
  if (!month) GTEST_SKIP() << "no month of the pattern has rain ahead of every day";
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.RainfallCategory = category;
  DailyWaterBalanceMonthly mo;
  DailyWaterBalanceAnnual dry, wet;
  CalcDailyWaterBalance(in, mo, dry);
  // The sum covers the warm-up year too, so effluent that slipped into either year would show up.
  const double waterDry = SumDays(1, 730, [&](int d) { return DailyBlockWaterInput(d, 3); });
  in.EffluentWater[month] = 30;
  CalcDailyWaterBalance(in, mo, wet);
  EXPECT_DOUBLE_EQ(SumDays(1, 730, [&](int d) { return DailyBlockWaterInput(d, 3); }), waterDry);
  // The effluent never reaches a daily table, yet the annual closure counts its 30 mm as water in.
  // With no runoff or drainage to match, the whole amount ends up as evapotranspiration.
  EXPECT_DOUBLE_EQ(wet.Evapotranspiration, dry.Evapotranspiration + 30);
}

TEST(DailyWaterBalance, EffluentGoesOnTheFirstDayWithThreeDryDaysAhead) {
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.EffluentWater[4] = 12;
  int day = 0;  // the first April day whose next three pattern days are dry
  // No wrap is needed here: April ends on day 120, so the look ahead goes no further than day 123.
  for (int y = MonthStartDay[4]; y < MonthStartDay[5] && !day; ++y)
    if (GetDailyRainfall(y + 1, 5) + GetDailyRainfall(y + 2, 5) + GetDailyRainfall(y + 3, 5) == 0) day = y;
  ASSERT_GT(day, 0);
  DailyWaterBalanceMonthly mo;
  DailyWaterBalanceAnnual an;
  CalcDailyWaterBalance(in, mo, an);
  // Both years follow the same pattern, so the effluent goes on the same calendar day in the
  // warm-up year and in the reported one.
  for (int d : {day, day + 365}) {
    const double rain = GetDailyRainfall(day, 5) * GetMonthRainfallScale(4, 5, in.Rainfall);
    EXPECT_DOUBLE_EQ(DailyBlockWaterInput(d, 3), 12 + rain);
  }
  const double waterApril = SumDays(365 + MonthStartDay[4], 364 + MonthStartDay[5],
                                    [](int d) { return DailyBlockWaterInput(d, 3); });
  // The month factor makes the daily rain of April add up to the 90 mm entered. With the 12 mm of
  // effluent applied once, the month gets 102 mm.
  EXPECT_NEAR(waterApril, in.Rainfall[4] + 12, 1e-9);
}

TEST(DailyWaterBalance, CropCalendarFromDecemberMatchesThePlainYear) {
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.IrrigationSystem = 1;
  for (int m : {1, 2, 12}) SetMonth(in, m, FixedSchedule(20, 6));
  DailyWaterBalanceMonthly plain, crop;
  DailyWaterBalanceAnnual plainYear, cropYear;
  CalcDailyWaterBalance(in, plain, plainYear);
  // This has to be a copy of the table, not a reference: the crop run below writes into the same
  // block's column, and a reference would compare that run with itself.
  const auto drainage = DailyBlockDrainage;
  // A start month of 12 makes crop month 1 a January, so crop month m + 12 is calendar month m of
  // the reported year. The wetness factors are the exception and stay on calendar months 1 to 12.
  in.CropStartMonth = 12;
  CalcDailyWaterBalanceCrop(in, crop, cropYear);
  for (int d = 1; d <= 730; ++d) ASSERT_DOUBLE_EQ(DailyBlockDrainage(d, 3), drainage(d, 3)) << d;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(crop.TopsoilDrainage[m], 0);
    EXPECT_DOUBLE_EQ(crop.TopsoilDrainage[m + 12], plain.TopsoilDrainage[m]);
    EXPECT_DOUBLE_EQ(crop.MeanTopsoilStore[m + 12], plain.MeanTopsoilStore[m]);
    EXPECT_DOUBLE_EQ(crop.IrrigationApplied[m + 12], plain.IrrigationApplied[m]);
    EXPECT_DOUBLE_EQ(crop.WetnessANormalised[m], plain.WetnessANormalised[m]);
  }
  EXPECT_DOUBLE_EQ(cropYear.Evapotranspiration, plainYear.Evapotranspiration);
  EXPECT_DOUBLE_EQ(cropYear.GrossIrrigation, plainYear.GrossIrrigation);
}

TEST(DailyWaterBalance, CropCalendarFromJuneRunsJulyToJuneAndFillsEverySlot) {
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.CropStartMonth = 6;
  // Runoff is not below 0, so -1 marks a slot that the run has not written. The days of a July to
  // June run are stored out of order, and a gap in the folding would leave a mark behind.
  for (int d = 0; d <= 730; ++d) DailyBlockRunoff(d, 3) = -1;
  DailyWaterBalanceMonthly mo;
  DailyWaterBalanceAnnual an;
  CalcDailyWaterBalanceCrop(in, mo, an);
  for (int d = 1; d <= 730; ++d) ASSERT_GE(DailyBlockRunoff(d, 3), 0) << d;
  for (int p = 1; p <= 12; ++p) EXPECT_EQ(mo.MeanProfileStore[p], 0) << p;
  for (int p = 13; p <= 24; ++p) EXPECT_GT(mo.MeanProfileStore[p], 0) << p;
  // Crop month 13 is July of the second year: its days sit in slots 547..577.
  EXPECT_NEAR(mo.Runoff[13], SumDays(547, 577, [](int d) { return DailyBlockRunoff(d, 3); }), 1e-9);
  // The days from January to June of the third calendar year are stored in slots 366 to 546, in
  // front of the July to December ones. The sum over 366 to 730 is therefore still the whole
  // reported crop year.
  EXPECT_NEAR(an.Runoff, SumDays(366, 730, [](int d) { return DailyBlockRunoff(d, 3); }), 1e-9);
}

TEST(DailyWaterBalance, MoreWaterOutThanInLowersTheDrainageAndLeavesNoEvapotranspiration) {
  // No rain and no PET; the warm-up year ends with a heavily irrigated month and the reported year
  // only drains that water away.
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.Rainfall = {};
  in.PETClass = 0;
  in.CropStartMonth = 12;
  in.IrrigationSystem = 3;
  // Only slot 12 is set, not slot 24, so the 3000 mm fall in December of the warm-up year and the
  // reported year gets no irrigation of its own.
  in.Irrigation[12] = MonthlyDepth(3000);
  DailyWaterBalanceMonthly mo;
  DailyWaterBalanceAnnual an;
  CalcDailyWaterBalanceCrop(in, mo, an);
  const double drained = SumDays(366, 730, [](int d) { return DailyBlockDrainage(d, 3); });
  const double runoff = SumDays(366, 730, [](int d) { return DailyBlockRunoff(d, 3); });
  // The expected January figure below divides by the drained amount, and the case is only of
  // interest when water really drains.
  ASSERT_GT(drained, 1);
  // With no water coming in, the closure is the outflow taken negative and rounded. If 40.3 mm
  // drained and nothing ran off, it would be -40: evapotranspiration is held at 0 and the drainage
  // is lowered to 0.3 mm.
  const double closure = RoundToInt(-(drained + runoff));
  EXPECT_EQ(an.Evapotranspiration, 0);
  EXPECT_NEAR(an.Drainage, drained + closure, 1e-9);
  EXPECT_NEAR(Sum(mo.TopsoilDrainage, 13, 24), an.Drainage, 1e-9);
  // The months are lowered by one common factor, the new annual drainage over the old, so that
  // they still add up to the annual figure. The daily table keeps the drainage as it was before
  // this correction.
  EXPECT_NEAR(
      mo.TopsoilDrainage[13],
      SumDays(366, 396, [](int d) { return DailyBlockDrainage(d, 3); }) * (drained + closure) / drained,
      1e-9);
}

// Everything a run leaves behind, as bits: its results, the block's column of the daily tables, the
// soil water fraction and the block's irrigation texts.
struct RunTrace {
  // Results are compared as bit patterns, which is stricter than comparing doubles: a NaN equals
  // itself when its bits match, and 0 differs from -0.
  std::vector<uint64_t> bits;
  std::vector<std::string> texts;
  bool operator==(const RunTrace&) const = default;
};

// The object is read as a row of doubles, so T must hold nothing else. The assertion checks only
// that its size is a multiple of a double. A single double is accepted too.
template <class T>
void AppendBits(std::vector<uint64_t>& bits, const T& doubles) {
  static_assert(sizeof(T) % sizeof(double) == 0);
  const size_t n = sizeof(T) / sizeof(double);
  const size_t at = bits.size();
  bits.resize(at + n);
  std::memcpy(bits.data() + at, &doubles, sizeof(T));
}

// The monthly results come in by value and start from zeros unless given, so two traces cannot
// differ because of what an earlier run left in a caller's struct.
RunTrace TraceRun(const DailyWaterBalanceInputs& in, bool crop, DailyWaterBalanceMonthly mo = {}) {
  DailyWaterBalanceAnnual an;
  if (crop)
    CalcDailyWaterBalanceCrop(in, mo, an);
  else
    CalcDailyWaterBalance(in, mo, an);
  RunTrace t;
  AppendBits(t.bits, mo);
  AppendBits(t.bits, an);
  for (int d = 1; d <= WaterBalanceDays; ++d)
    for (double v : {DailyBlockRunoff(d, in.BlockNumber), DailyBlockDrainage(d, in.BlockNumber),
                     DailyBlockWaterInput(d, in.BlockNumber), DailySoilWaterFraction(d)})
      AppendBits(t.bits, v);
  for (int m = 1; m <= MonthsPerYear; ++m)
    for (int k = 1; k <= 2; ++k)
      t.texts.push_back(RunResultTables.IrrigationMonthTexts(in.BlockNumber, m, k));
  return t;
}

// An irrigated, snowy block with effluent whose rain no other test uses, so that its first run is
// worked out rather than put back.
DailyWaterBalanceInputs UnusedBlock(double januaryRain) {
  // Pass a rain amount that no other call in the program uses. A repeated amount with equal
  // settings would be put back from an earlier run, and the test would no longer see the
  // calculation itself.
  DailyWaterBalanceInputs in = TwoStoreSoil();
  in.Rainfall[1] = januaryRain;
  in.RootingDepth = 90;
  in.IrrigationSystem = 1;
  in.Snow = Filled(5);
  in.EffluentWater = Filled(3);
  for (int m = 1; m <= 12; ++m) SetMonth(in, m, FixedSchedule(25, 3));
  // This comes after the loop so that it replaces July's fixed schedule. One run then covers both
  // ways of entering irrigation.
  SetMonth(in, 7, MonthlyDepth(40));
  return in;
}

TEST(DailyWaterBalance, ARepeatedRunPutsBackWhatItsFirstRunLeft) {
  struct Case {
    const char* name;
    bool crop;
    int block;  // 0: no column of its own, only the soil water fraction
    double januaryRain;
  };
  const Case cases[] = {{"plain year", false, 3, 61.125},
                        {"crop calendar", true, 3, 61.0625},
                        {"no block column", false, 0, 61.1875}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool crop = c.crop;
    DailyWaterBalanceInputs a = UnusedBlock(c.januaryRain);
    a.BlockNumber = c.block;
    a.CropStartMonth = 6;
    DailyWaterBalanceInputs b = a;
    b.Rainfall[1] += 40;
    const RunTrace first = TraceRun(a, crop);
    // The second run shares the block number, so it overwrites the daily columns and the texts of
    // the first. If nothing had been overwritten, the repeat below would pass without putting
    // anything back.
    const RunTrace other = TraceRun(b, crop);
    ASSERT_NE(first, other);
    // b overwrote the block's column; the repeat of a brings a's back.
    EXPECT_EQ(TraceRun(a, crop), first);
    // Both runs must be kept at the same time: putting the first back may not push out the second.
    EXPECT_EQ(TraceRun(b, crop), other);
  }
}

// A second block with the same inputs (a dairy farm's effluent block) gets the first block's run
// under its own number: its column, the soil water fraction and its irrigation texts as a run of
// its own leaves them, and the first block's column as it was.
TEST(DailyWaterBalance, ABlockWithAnotherBlocksInputsGetsThatRunInItsOwnColumn) {
  struct Case {
    const char* name;
    bool crop;
    double januaryRain;
  };
  const Case cases[] = {{"plain year", false, 62.125}, {"crop calendar", true, 62.0625}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DailyWaterBalanceInputs first = UnusedBlock(c.januaryRain);
    first.BlockNumber = 3;
    first.CropStartMonth = 6;
    DailyWaterBalanceInputs second = first;
    second.BlockNumber = 5;
    const RunTrace run = TraceRun(first, c.crop);
    // If the first run left blank texts, the comparison of the second block's texts would prove
    // little.
    ASSERT_FALSE(run.texts.front().empty());
    // The second block's column, its texts and the soil water fraction get values that no run
    // produces. Leftovers from an earlier test therefore cannot pass for a put-back.
    for (int d = 0; d <= WaterBalanceDays; ++d)
      DailyBlockRunoff(d, 5) = DailyBlockDrainage(d, 5) = DailyBlockWaterInput(d, 5) = -1;
    for (int m = 1; m <= MonthsPerYear; ++m)
      RunResultTables.IrrigationMonthTexts(5, m, 1) = RunResultTables.IrrigationMonthTexts(5, m, 2) = "x";
    DailySoilWaterFraction.Fill(-1);
    // The trace reads the column of the block it is given, so this compares block 5's column with
    // what block 3's held after the first run.
    EXPECT_EQ(TraceRun(second, c.crop), run);
    // Block 5 has just been matched to the first run, so equality with it shows that block 3's
    // column was not disturbed.
    for (int d = 1; d <= WaterBalanceDays; ++d) {
      ASSERT_EQ(DailyBlockRunoff(d, 3), DailyBlockRunoff(d, 5)) << d;
      ASSERT_EQ(DailyBlockDrainage(d, 3), DailyBlockDrainage(d, 5)) << d;
      ASSERT_EQ(DailyBlockWaterInput(d, 3), DailyBlockWaterInput(d, 5)) << d;
    }
  }
}

// A put-back skips the copy into a table that still holds the run; a write into the table since
// then is undone by it all the same.
TEST(DailyWaterBalance, APutBackUndoesWritesIntoTheTablesSinceTheRunWasPublished) {
  struct Case {
    const char* name;
    void (*write)();
  };
  const Case cases[] = {
      {"a runoff day", [] { DailyBlockRunoff(400, 3) = -1; }},
      {"a drainage day", [] { DailyBlockDrainage(1, 3) = -1; }},
      {"a water input day", [] { DailyBlockWaterInput(730, 3) += 1; }},
      {"a soil water fraction day", [] { DailySoilWaterFraction(365) = -1; }},
      {"the whole drainage table", [] { DailyBlockDrainage.Fill(0); }},
      {"the whole fraction table", [] { DailySoilWaterFraction.Fill(0); }},
  };
  // The first trace publishes the run. Each later trace has to repair the write made just before
  // it, so the next case starts from intact tables again.
  DailyWaterBalanceInputs in = UnusedBlock(62.375);
  in.BlockNumber = 3;
  const RunTrace run = TraceRun(in, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.write();
    EXPECT_EQ(TraceRun(in, false), run);
  }
}

// A block without a column leaves no irrigation texts, so its run is no run for a block with one.
TEST(DailyWaterBalance, ARunWithoutABlockColumnIsNotPutBackForABlockWithOne) {
  DailyWaterBalanceInputs none = UnusedBlock(62.25);
  none.BlockNumber = 0;
  DailyWaterBalanceInputs block = none;
  block.BlockNumber = 4;
  // The returned trace is dropped on purpose: the call is there only so that a run with the same
  // inputs but no column is already kept.
  TraceRun(none, false);
  for (int m = 1; m <= MonthsPerYear; ++m)
    RunResultTables.IrrigationMonthTexts(4, m, 1) = RunResultTables.IrrigationMonthTexts(4, m, 2) = "";
  const RunTrace withColumn = TraceRun(block, false);
  for (const std::string& text : withColumn.texts) EXPECT_FALSE(text.empty());
}

// Several changes touch only December, the last calendar month. A comparison of inputs that
// stopped one slot short would treat them as equal and put back the wrong run.
TEST(DailyWaterBalance, AChangeOfAnyOneInputIsAnotherRun) {
  struct Case {
    const char* name;
    void (*change)(DailyWaterBalanceInputs&);
  };
  const Case cases[] = {
      {"compacted topsoil", [](DailyWaterBalanceInputs& in) { in.TopsoilCompacted = true; }},
      {"December rain", [](DailyWaterBalanceInputs& in) { in.Rainfall[12] += 1; }},
      {"December cover", [](DailyWaterBalanceInputs& in) { in.Cover[12] = 0.5; }},
      {"December temperature", [](DailyWaterBalanceInputs& in) { in.Temperature[12] = 16; }},
      {"December frost protection",
       [](DailyWaterBalanceInputs& in) {
         in.Irrigation[12].Inputmethod = 2;
         in.Irrigation[12].FrostHours = 2, in.Irrigation[12].FrostDays = 3,
         in.Irrigation[12].FrostDegree = 1.5;
       }},
  };
  const DailyWaterBalanceInputs base = UnusedBlock(61.25);
  const RunTrace before = TraceRun(base, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DailyWaterBalanceInputs in = base;
    c.change(in);
    const RunTrace changed = TraceRun(in, false);
    EXPECT_NE(changed, before);
    // Both stay kept and come back as they were.
    EXPECT_EQ(TraceRun(base, false), before);
    EXPECT_EQ(TraceRun(in, false), changed);
  }
}

TEST(DailyWaterBalance, ARepeatOfAnUnmodelledBlockLeavesTheCallersWetnessFactors) {
  DailyWaterBalanceInputs in = UnusedBlock(61.375);
  in.BlockType = 8;
  for (int pass = 0; pass < 2; ++pass) {
    DailyWaterBalanceMonthly mo;
    // The two passes use different marks, -7 and then -8. If the repeat put back the first pass's
    // struct as a whole, the second pass would find -7 and fail.
    mo.WetnessARaw[4] = -7 - pass;
    mo.WetnessBNormalised[9] = 3 + pass;
    DailyWaterBalanceAnnual an;
    CalcDailyWaterBalance(in, mo, an);
    EXPECT_EQ(mo.WetnessARaw[4], -7 - pass) << pass;
    EXPECT_EQ(mo.WetnessBNormalised[9], 3 + pass) << pass;
  }
}

TEST(DailyWaterBalance, FloatingPointErrorsAreRaisedByEveryRunAndEarlierOnesKept) {
  // Inexact and underflow are left out, as ordinary rounding sets the inexact flag in almost any
  // calculation.
  constexpr int kErrors = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
  DailyWaterBalanceInputs bad = UnusedBlock(61.5);
  // A quiet NaN passes through plain arithmetic without a flag; ordered comparisons and
  // conversions to an integer are what raise FE_INVALID.
  bad.FC1 = std::numeric_limits<double>::quiet_NaN();
  // The first pass works the run out and the second puts it back. The flags are cleared in
  // between, so the second pass succeeds only if the put-back raises the error again.
  for (int pass = 0; pass < 2; ++pass) {
    std::feclearexcept(FE_ALL_EXCEPT);
    TraceRun(bad, false);
    EXPECT_NE(std::fetestexcept(FE_INVALID), 0) << "pass " << pass;
  }
  // A clean run, worked out or put back, neither raises an error nor clears one raised before it.
  const DailyWaterBalanceInputs good = UnusedBlock(61.75);
  for (int pass = 0; pass < 2; ++pass) {
    std::feclearexcept(FE_ALL_EXCEPT);
    TraceRun(good, false);
    EXPECT_EQ(std::fetestexcept(kErrors), 0) << "pass " << pass;
    // An error raised by other code before the run must survive it. The exact comparison below
    // also shows that the run added no flag of its own.
    std::feraiseexcept(FE_DIVBYZERO);
    TraceRun(good, false);
    EXPECT_EQ(std::fetestexcept(kErrors), FE_DIVBYZERO) << "pass " << pass;
  }
  // The flag raised above would otherwise stay set for the tests that follow in this thread.
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(CropDayArrayIndex, FoldsTheThirdCalendarYearIntoTheReportedHalf) {
  // The columns are the day of the run, the calendar day counted from the first January, and the
  // table slot. In the first 365 run days a calendar day past 365 drops by 365 (366 gives 1);
  // after that only days past 730 do (731 gives 366). Run day 732 lies beyond the calendar and
  // gives 0.
  const int cases[][3] = {{1, 1, 1},       {1, 182, 182},   {185, 366, 1},   {365, 546, 181}, {366, 366, 366},
                          {366, 547, 547}, {550, 731, 366}, {730, 911, 546}, {731, 912, 547}, {732, 913, 0}};
  for (const auto& c : cases) EXPECT_EQ(CropDayArrayIndex(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST(InitialDaysSinceIrrigation, DecemberReturnPeriodsUnderReturnPeriodSchedules) {
  // December has 31 days, so a period of 20 leaves 11 days, 10 leaves 1 and 16 leaves 15. The rows
  // for 40 and 4 give 1 and -1 where a plain remainder would give 31 and 3, so the function cannot
  // be reduced to a modulo. A period of 0 gives 0.
  const int periods[][2] = {{40, 1}, {20, 11}, {10, 1}, {6, 1}, {4, -1}, {31, 0}, {16, 15}, {0, 0}};
  for (const auto& p : periods) EXPECT_EQ(InitialDaysSinceIrrigation(p[0], 1, 1, true, true), p[1]) << p[0];
  EXPECT_EQ(InitialDaysSinceIrrigation(20, 4, 2, true, true), 11);  // depth to target
  EXPECT_EQ(InitialDaysSinceIrrigation(20, 4, 1, true, true), 0);   // trigger schedules start at 0
  EXPECT_EQ(InitialDaysSinceIrrigation(20, 1, 1, false, true), 0);
  EXPECT_EQ(InitialDaysSinceIrrigation(20, 1, 1, true, false), 0);
}

TEST(ScheduledIrrigation, DepthByScheduleAndSoilMoistureUse) {
  // With critical method 1 the trigger and target are percentages of AWC, with method 2 they are
  // deficits in mm. At a deficit of 30 the store is 10 mm; a trigger of 50 % is 20 mm and a target
  // of 90 % is 36 mm, so 26 mm goes on. At method 2 a deficit of 35 and a target of 5 give 30 mm.
  // A maximum of 0 sets no cap.
  struct Case {
    const char* name;
    int counter, system, assessment, use;
    double deficit;
    int specified, maximum, period, critical;
    double trigger, target, depth;
  };
  // AWC1 = 40 mm throughout.
  const Case cases[] = {
      {"fixed schedule, period reached", 5, 1, 1, 0, 0, 25, 0, 5, 1, 0, 0, 25},
      {"fixed schedule, too soon", 4, 1, 1, 0, 30, 25, 0, 5, 1, 0, 0, 0},
      {"border dyke ignores the soil", 7, 7, 4, 3, 0, 60, 0, 7, 1, 50, 90, 60},
      {"trigger in % of AWC: below", 1, 1, 4, 1, 21, 25, 0, 0, 1, 50, 0, 25},
      {"trigger in % of AWC: at", 1, 1, 4, 1, 20, 25, 0, 0, 1, 50, 0, 0},
      {"trigger as deficit, waiting for the period", 2, 1, 4, 1, 30, 25, 0, 3, 2, 20, 0, 0},
      {"depth to target raised to the specified depth", 3, 1, 4, 2, 20, 15, 0, 3, 1, 0, 80, 15},
      {"depth to target capped at the maximum", 3, 1, 4, 2, 35, 0, 20, 3, 2, 0, 5, 20},
      {"depth to target", 3, 1, 4, 2, 35, 0, 0, 3, 2, 0, 5, 30},
      {"trigger to target, above the trigger", 0, 1, 4, 3, 30, 0, 0, 0, 1, 50, 90, 26},
      {"trigger to target, not yet", 0, 1, 4, 3, 19, 0, 0, 0, 1, 50, 90, 0},
      {"unknown critical method", 0, 1, 4, 3, 30, 0, 0, 0, 3, 50, 90, 0},
  };
  for (const Case& c : cases) {
    // Starting from -1 makes the rows that expect 0 meaningful: the function has to write the zero
    // itself.
    double depth = -1;
    CalcScheduledIrrigationDepth(c.counter, c.system, c.assessment, c.deficit, 40, c.use, c.specified,
                                 c.maximum, c.period, c.critical, c.trigger, c.target, depth);
    EXPECT_NEAR(depth, c.depth, 1e-12) << c.name;
  }
}

TEST(ScheduledIrrigation, CounterRestartsAfterEachApplication) {
  IrrigationMonthSettings s = FixedSchedule(20, 3);
  // The counter starts at the return period, so the first day irrigates at once. It then restarts
  // at 1 and reaches 3 again on day 4 and on day 7, which leaves it at 1 after the loop.
  int counter = 3;
  double depth, loss, evap, outwash;
  std::vector<double> depths;
  for (int day = 0; day < 7; ++day) {
    loss = evap = outwash = 0;
    ScheduleManagedIrrigation(3, 3, 1, 40, 30, 25, 0, s, counter, depth, loss, evap, outwash);
    depths.push_back(depth);
  }
  EXPECT_EQ(depths, (std::vector<double>{20, 0, 0, 20, 0, 0, 20}));
  EXPECT_EQ(counter, 1);
}

TEST(SoilWetnessFactors, VeryWetDaysRaiseAButNotB) {
  // The reported year is set by hand instead of by a run: a dry base of 0.2, July at 0.95 and
  // August at 0.8. This overwrites the shared table, so nothing from an earlier run can be read
  // from it afterwards.
  for (int d = 366; d <= 730; ++d) DailySoilWaterFraction(d) = 0.2;
  for (int d = 365 + MonthStartDay[7]; d < 365 + MonthStartDay[8]; ++d) DailySoilWaterFraction(d) = 0.95;
  for (int d = 365 + MonthStartDay[8]; d < 365 + MonthStartDay[9]; ++d) DailySoilWaterFraction(d) = 0.8;
  MonthValues a, b, sum, na, nb, weights;
  CalcMonthlySoilWetnessFactors(3, 30, Filled(10), 0.6, a, b, sum, na, nb);
  MonthlyWeightingCurve(weights);
  EXPECT_GT(a[7], 0.004 * weights[7]);
  // A factor that is not raised equals 0.004 times the month's weight. July's very wet days lift A
  // above that and leave B on it, while August's 0.8 is enough to lift B.
  EXPECT_DOUBLE_EQ(b[7], 0.004 * weights[7]);
  EXPECT_GT(b[8], 0.004 * weights[8]);
  EXPECT_DOUBLE_EQ(a[1], 0.004 * weights[1]);
  // The monthly sum adds up fractions, not millimetres: 31 days at 0.95 give 29.45.
  EXPECT_DOUBLE_EQ(sum[7], 0.95 * 31);
  double meanA = 0;
  for (int m = 1; m <= 12; ++m) meanA += na[m] / 12;
  // Normalising scales the twelve monthly factors to an average of 1, so they shift weight between
  // months without changing the yearly level.
  EXPECT_NEAR(meanA, 1.0, 1e-12);
}

TEST(UpdateSoilWaterStore, NoWaterLeavesEveryStoreAtItsStart) {
  const MonthValues zero{};
  MonthValues store, drainage;
  UpdateSoilWaterStore(zero, zero, zero, 20, 120, zero, zero, zero, zero, store, drainage);
  for (int m = 1; m <= 12; ++m) {
    // The store starts at the lower limit plus 0.6133 of the range between the limits: 20 + 100 x
    // 0.6133 = 81.33.
    EXPECT_DOUBLE_EQ(store[m], 20 + 100 * 0.6133);
    EXPECT_EQ(drainage[m], 0);
  }
  // Rain above the store's room drains; the second pass starts from December's store.
  UpdateSoilWaterStore(Filled(50), zero, Filled(10), 20, 120, zero, zero, zero, zero, store, drainage);
  // The net 40 mm a month would lift the starting 81.33 to 121.33 and drain just 1.33 in January.
  // By December the store is full at 120, so the second pass drains the whole 40 mm in January,
  // which is the figure checked here.
  EXPECT_DOUBLE_EQ(store[1], 120);
  EXPECT_DOUBLE_EQ(drainage[1], 40);
}

TEST(IrrigationRules, LossesFrostDepthAndInfiltration) {
  // The step sits at an available water of 75, which itself still belongs to the lower loss; 74.9
  // is the first to lose 3 %.
  EXPECT_EQ(IrrigationLossPct(1, 75), 2);
  EXPECT_EQ(IrrigationLossPct(1, 74.9), 3);
  EXPECT_EQ(IrrigationLossPct(4, 10), 3);
  EXPECT_EQ(IrrigationLossPct(7, 10), 5);
  EXPECT_EQ(IrrigationLossPct(0, 10), 0);
  EXPECT_EQ(IrrigationEvaporationPct(1), 3);
  EXPECT_EQ(IrrigationEvaporationPct(5), 2);
  EXPECT_EQ(IrrigationEvaporationPct(6), 0);
  EXPECT_DOUBLE_EQ(FrostProtectionDepth(4, 10, 2.5), 300);
  double loss = 0, evap = 0, outwash = -1;
  // The percentages are taken from the applied depth: 3 % of 50 mm is 1.5 mm lost and 2 % is 1.0
  // mm evaporated. The outwash share of 0.16 is passed as well, but a pivot leaves that output
  // untouched.
  SplitIrrigationLosses(1, 3, 2, 50, 0.16, loss, evap, outwash);
  EXPECT_EQ(outwash, -1);  // only flood and border dyke lose outwash
  EXPECT_DOUBLE_EQ(loss, 1.5);
  EXPECT_DOUBLE_EQ(evap, 1.0);
  double coefficient = 0;
  // v = 2/3 and w = 0.75 / (0.75 + 0.2644) for every positive field capacity.
  const double expected = std::exp(-0.0267 * 20) * 90.54 / (2.0 / 3) / (0.75 / (0.75 + 0.2644)) * 0.75;
  EXPECT_NEAR(CalcInfiltrationCapacity(2, 20, 3, 35, false, 0, coefficient), expected, 1e-9);
  EXPECT_DOUBLE_EQ(coefficient, 0.2644);
  // The compaction flag and the final argument of 0.5 together multiply the capacity by 0.8 x 3 =
  // 2.4, from about 80.8 to about 193.8.
  EXPECT_NEAR(CalcInfiltrationCapacity(2, 20, 3, 35, true, 0.5, coefficient), expected * 0.8 * 3, 1e-9);
  // A field capacity of 0 must return 0 early, as the formula has no meaning there.
  EXPECT_EQ(CalcInfiltrationCapacity(2, 20, 3, 0, false, 0, coefficient), 0);
}

TEST(LayerDrainage, DrainageBandsAndSaturationExcess) {
  // FC 40, UD 50, SAT 53.33, Ksat 20; no rain so only drainage and saturation excess act.
  struct Case {
    double store, drainage, runoff;
  };
  // The gap is UD less FC, the water that drains ever more slowly. At 60 mm the 10 mm above UD
  // leave at 20 mm a day and take half the day; the other half drains 10 x (1 - exp(-1)) = 6.32
  // mm, so 16.32 mm in total. At 80 mm the whole day drains 20 mm, and what then exceeds 1.1 x
  // SAT, 60 - 58.663 = 1.337 mm, runs off.
  const double gap = 10;
  const Case cases[] = {
      {40, 0, 0},                                                 // at field capacity
      {45, (1 - std::exp(-20 / gap)) * 5, 0},                     // between FC and UD
      {60, gap * (1 - std::exp(-20 * 0.5 / gap)) + 20 * 0.5, 0},  // A = 0.5
      {80, 20, 80 - 20 - 1.1 * 53.33},                            // A >= 1, saturation excess
  };
  for (const Case& c : cases) {
    // The store is both input and output, so each case starts from its own copy. The outputs start
    // at -1 to show that zeros are really written.
    double runoff = -1, drainage = -1, store = c.store;
    CalcLayerDrainageAndRunoff(0, 1, false, 0, 0, 50, 0.05, 40, 15, 53.33, 50, 20, 0, 0, runoff, drainage,
                               store);
    EXPECT_NEAR(drainage, c.drainage, 1e-9) << c.store;
    EXPECT_NEAR(runoff, c.runoff, 1e-9) << c.store;
    // The new store is what the day's drainage and runoff leave, held at the wilting point of 15
    // or above. None of these rows gets down to that floor; the lowest ends at 40.
    EXPECT_NEAR(store, std::max(c.store - c.drainage - c.runoff, 15.0), 1e-9) << c.store;
  }
}

}  // namespace
}  // namespace tarvo::farm
