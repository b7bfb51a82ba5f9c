#include "farm/science/climate.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace tarvo::farm {
namespace {

double Sum12(const MonthValues& v) {
  double s = 0;
  for (int m = 1; m <= MonthsPerYear; ++m) s += v[m];
  return s;
}

struct Estimated {
  MonthValues rain{}, pet{};
  double totalRain = 0, totalPET = 0;
};

Estimated Estimate(int region, int town, int rainSeason, int petClass, double annualPET, double annualRain,
                   int source = 0, const ClimateStationValues& station = {}) {
  Estimated e;
  GetMonthlyRainfallAndPET(region, town, rainSeason, petClass, 2, annualPET, 0, annualRain, source, station,
                           e.rain, e.pet, e.totalRain, e.totalPET);
  return e;
}

TEST(ClimateClasses, BoundariesOfRainfallAndPET) {
  struct Case {
    double x;
    int band, offset, pet;
  };
  const Case cases[] = {{0, 1, 0, 1},    {499, 1, 0, 1},  {500, 1, 0, 2},  {650, 1, 0, 2},  {651, 1, 0, 3},
                        {730, 1, 0, 3},  {731, 2, 3, 3},  {950, 2, 3, 4},  {951, 2, 3, 5},  {1449, 2, 3, 5},
                        {1450, 3, 6, 5}, {2899, 3, 6, 5}, {2900, 4, 9, 5}, {5849, 4, 9, 5}, {5850, 5, 12, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetRainfallBand(c.x), c.band) << c.x;
    EXPECT_EQ(RainfallBandOffset(c.x), c.offset) << c.x;
    EXPECT_EQ(GetPETClass(c.x), c.pet) << c.x;
  }
  EXPECT_EQ(GetRainfallClass(731, 2, 0), 5);
  EXPECT_EQ(GetRainfallClass(730, 2, 0), 2);
  EXPECT_EQ(GetRainfallClass(0, 2, 0), 0);
  EXPECT_EQ(GetRainfallClass(0, 2, 7), 7);  // an entered category stands
}

TEST(ClimateTables, ShapesAndSums) {
  for (int row = 1; row <= RainfallSeasonRowCount; ++row) {
    double s = 0;
    for (int m = 1; m <= MonthsPerYear; ++m) s += RainfallSeasonPattern[row][m];
    EXPECT_NEAR(s, 1.0, 1e-6) << row;
  }
  for (int r = 1; r <= ClimateRegionCount; ++r) {
    double s = 0;
    for (int m = 1; m <= MonthsPerYear; ++m) s += RegionRainfallPattern[r][m];
    EXPECT_NEAR(s, 1.0, 1e-5) << r;
  }
  for (int t = 1; t <= NearestTownCount; ++t) {
    double s = 0;
    for (int m = 1; m <= MonthsPerYear; ++m) s += TownRainfallPattern[t][m];
    EXPECT_NEAR(s, 1.0, 1e-5) << t;
    EXPECT_GE(TownRegion[t], 1);
    EXPECT_LE(TownRegion[t], ClimateRegionCount);
  }
  EXPECT_EQ(MonthStartDay[12] + MonthLength[12] - 1, DaysPerYear);
  for (int m = 2; m <= MonthsPerYear; ++m)
    EXPECT_EQ(MonthStartDay[m], MonthStartDay[m - 1] + MonthLength[m - 1]);
  EXPECT_DOUBLE_EQ(PETHarmonics[5][2][3], -0.207);
  EXPECT_DOUBLE_EQ(RegionTemperature[1][7], 9.2);
  EXPECT_DOUBLE_EQ(TownTemperature[1][2], 20.0);
  EXPECT_EQ(RegionClimateTenths[1][12], 214);
  EXPECT_EQ(TownClimateTenths[1][1], 212);
}

TEST(MonthlyRainfall, EvenPatternOfA1000mmSite) {
  const Estimated e = Estimate(3, 0, 1, 3, 0, 1000);
  for (int m = 1; m <= MonthsPerYear; ++m) {
    const double expected = (m >= 5 && m <= 8) ? 84 : 83;
    EXPECT_NEAR(e.rain[m], expected, 1e-9) << m;
  }
  EXPECT_NEAR(e.totalRain, 1000, 1e-9);
}

TEST(MonthlyRainfall, LowSeasonalityDiffersBetweenIslands) {
  const Estimated north = Estimate(10, 0, 2, 3, 0, 1200);
  const Estimated south = Estimate(11, 0, 2, 3, 0, 1200);
  EXPECT_NEAR(north.rain[1], 1200 * RainfallSeasonPattern[2][1], 1e-9);
  EXPECT_NEAR(south.rain[1], 1200 * RainfallSeasonPattern[3][1], 1e-9);
  // Moderate and winter-drier classes take rows 4 and 5.
  EXPECT_NEAR(Estimate(10, 0, 4, 3, 0, 1200).rain[6], 1200 * RainfallSeasonPattern[5][6], 1e-9);
}

TEST(MonthlyRainfall, TownThenRegionThenNothing) {
  EXPECT_NEAR(Estimate(5, 12, 0, 3, 0, 1000).rain[2], 1000 * TownRainfallPattern[12][2], 1e-9);
  EXPECT_NEAR(Estimate(5, 0, 0, 3, 0, 1000).rain[2], 1000 * RegionRainfallPattern[5][2], 1e-9);
  const Estimated none = Estimate(0, 0, 0, 3, 0, 1000);
  EXPECT_EQ(none.totalRain, 0);
  // Out-of-range region and town codes read no table row.
  EXPECT_EQ(Estimate(18, 31, 0, 3, 0, 1000).totalRain, 0);
  EXPECT_EQ(Estimate(-1, -2, 9, 3, 0, 1000).totalRain, 0);
}

TEST(MonthlyPET, DryYearSumsToItsAnnualPET) {
  // Without rainfall every day is on the dry-day curve, which is the one scaled to the year's PET.
  for (int k = 1; k <= PETClassCount; ++k) {
    const Estimated e = Estimate(3, 0, 1, k, 0, 0);
    EXPECT_NEAR(e.totalPET, DefaultAnnualPET[k], 1e-6) << k;
    EXPECT_NEAR(Sum12(e.pet), e.totalPET, 1e-6);
    // Rain days lower the PET.
    const Estimated wet = Estimate(3, 0, 1, k, 0, 1000);
    EXPECT_LT(wet.totalPET, e.totalPET);
    EXPECT_GT(wet.totalPET, 0.8 * e.totalPET);
  }
  // An entered PET picks its own class and a dry year sums to it.
  EXPECT_NEAR(Estimate(3, 0, 1, 1, 980, 0).totalPET, 980, 1e-6);
  // No class and no PET: no curve to follow.
  EXPECT_EQ(Estimate(3, 0, 1, 0, 0, 1000).totalPET, 0);
  EXPECT_EQ(Estimate(3, 0, 1, 6, 0, 1000).totalPET, 0);
}

// A site's series is kept and put back when asked for again: the same bits each time, another
// site in between or not, and a floating-point error raised by every call that meets it.
TEST(MonthlyRainfall, RepeatedSeriesAreTheSameAndErrorsAreRaisedAgain) {
  auto bits = [](const Estimated& e) {
    std::vector<uint64_t> v(sizeof(Estimated) / sizeof(double));
    std::memcpy(v.data(), &e, sizeof(Estimated));
    return v;
  };
  const auto first = bits(Estimate(4, 0, 2, 3, 0, 1234.5));
  const auto other = bits(Estimate(4, 0, 2, 3, 0, 1234.25));
  ASSERT_NE(first, other);
  EXPECT_EQ(bits(Estimate(4, 0, 2, 3, 0, 1234.5)), first);
  EXPECT_EQ(bits(Estimate(4, 0, 2, 3, 0, 1234.25)), other);
  // A station month of the other zero is another site: its sign reaches the month's rain, which a
  // series kept for an equal-comparing +0 would lose.
  ClimateStationValues station;
  station.PETMonths[5] = 10;
  const auto plus = bits(Estimate(4, 0, 2, 3, 0, 1234.5, 2, station));
  station.RainMonths[3] = -0.0;
  const Estimated minus = Estimate(4, 0, 2, 3, 0, 1234.5, 2, station);
  EXPECT_TRUE(std::signbit(minus.rain[3]));
  EXPECT_NE(bits(minus), plus);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int pass = 0; pass < 2; ++pass) {
    std::feclearexcept(FE_ALL_EXCEPT);
    Estimate(4, 0, 2, 3, 0, nan);
    EXPECT_NE(std::fetestexcept(FE_INVALID), 0) << pass;
    // A flag raised before a call stays raised, whether the series is worked out or put back.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    Estimate(4, 0, 2, 3, 0, 987.5);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), FE_DIVBYZERO) << pass;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// The day-by-day PET of a site, as the curves, the daily rainfall of its category and the scale
// to the year's PET give it.
struct DayPET {
  MonthValues pet{};
  double total = 0;
};
DayPET WorkedDayPET(int rainSeason, int petClass, int petSeason, double annualPET, double totalRain,
                    int enteredCategory) {
  const int category = GetRainfallClass(static_cast<int>(std::llrint(totalRain)), rainSeason, enteredCategory);
  const int dayClass = annualPET != 0 ? GetPETClass(annualPET) : petClass;
  const double yearPET = annualPET != 0 ? annualPET : DefaultAnnualPET[petClass];
  const double scale = CalcDailyPETScale(yearPET, dayClass, petSeason, 0);
  const PETYearCurves& curves = *PETCurvesOf(dayClass, petSeason);
  DayPET e;
  int month = 0;
  for (int d = 1; d <= DaysPerYear; ++d) {
    if (month < MonthsPerYear && d == MonthStartDay[month + 1]) ++month;
    const double pet = DailyPETOfCurves(curves, d, GetDailyRainfall(d, category)) * scale;
    e.pet[month] += pet;
    e.total += pet;
  }
  return e;
}

// Sites of one rainfall category share their day-by-day PET, and whatever else the days read (the
// class, seasonality, scale and rounding mode) makes another PET: each call gives the bits the
// days give, asked in any order and again.
TEST(MonthlyPET, SitesOfOneRainfallCategoryShareTheirDayPET) {
  struct Case {
    int rainSeason, petClass, petSeason;
    double annualPET, annualRain;
    int enteredCategory;
  };
  const Case cases[] = {
      {2, 3, 2, 0, 1000, 0},     {2, 3, 2, 0, 1010.5, 0},  // one category
      {2, 3, 2, 0, 1450, 0},     {1, 3, 2, 0, 1000, 0},    {2, 3, 2, 0, 1010.5, 7},
      {2, 4, 2, 0, 1000, 0},     {2, 3, 1, 0, 1000, 0},    {2, 3, 3, 0, 1000, 0},
      {2, 3, 2, 700, 1000, 0},   {2, 3, 2, 700.5, 1000, 0},  // one class, two scales
      {2, 3, 2, 960, 1020, 0},   {2, 3, 2, 0, 1020, 0},
  };
  auto same = [](const MonthValues& a, const MonthValues& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_TONEAREST, FE_DOWNWARD}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (int pass = 0; pass < 2; ++pass)
      for (const Case& c : cases) {
        MonthValues rain{}, pet{};
        double totalRain = 0, totalPET = 0;
        GetMonthlyRainfallAndPET(4, 0, c.rainSeason, c.petClass, c.petSeason, c.annualPET, c.enteredCategory,
                                 c.annualRain, 0, {}, rain, pet, totalRain, totalPET);
        const DayPET expected =
            WorkedDayPET(c.rainSeason, c.petClass, c.petSeason, c.annualPET, totalRain, c.enteredCategory);
        EXPECT_TRUE(same(pet, expected.pet)) << c.annualRain << ' ' << c.annualPET << ' ' << mode;
        EXPECT_EQ(std::memcmp(&totalPET, &expected.total, sizeof totalPET), 0) << c.annualRain << ' ' << mode;
      }
  }
  std::fesetround(FE_TONEAREST);

  // An entered PET out of range raises what it raises on every site that meets it, whether its
  // days are worked out or put back.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double annualPET : {inf, 1.7e308, nan, -inf}) {
    int firstFlags = -1;
    for (const double rain : {1000.0, 1010.5, 1000.25, 1010.5}) {
      std::feclearexcept(FE_ALL_EXCEPT);
      Estimate(4, 0, 2, 3, annualPET, rain);
      const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
      if (firstFlags < 0) firstFlags = flags;
      EXPECT_EQ(flags, firstFlags) << annualPET << ' ' << rain;
    }
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(MonthlyRainfall, StationValues) {
  ClimateStationValues station;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    station.RainMonths[m] = 10 * m;
    station.PETMonths[m] = 5;
  }
  Estimated kept = Estimate(3, 0, 1, 3, 0, 999, 2, station);
  for (int m = 1; m <= MonthsPerYear; ++m) EXPECT_DOUBLE_EQ(kept.rain[m], 10 * m);
  EXPECT_DOUBLE_EQ(kept.totalRain, 780);
  EXPECT_DOUBLE_EQ(kept.totalPET, 60);

  station.Rain = 1560;
  station.PET = 120;
  const Estimated scaled = Estimate(3, 0, 1, 3, 0, 999, 3, station);
  EXPECT_DOUBLE_EQ(scaled.rain[3], 60);
  EXPECT_DOUBLE_EQ(scaled.pet[3], 10);
  EXPECT_DOUBLE_EQ(scaled.totalRain, 1560);

  // Without station PET the days follow the unscaled curve of the class.
  station.PET = 0;
  station.PETMonths.fill(0);
  const Estimated daily = Estimate(3, 0, 1, 3, 0, 999, 2, station);
  double curve = 0;
  for (int d = 1; d <= DaysPerYear; ++d)
    curve += DailyPETModel(d, 3, 2, GetDailyRainfall(d, GetRainfallClass(1560, 1, 0)));
  EXPECT_NEAR(daily.totalPET, curve, 1e-6);
}

TEST(DailyPET, RainShiftsBetweenTheCurves) {
  const double dry = DailyPETModel(200, 3, 2, 0);
  const double wet = DailyPETModel(200, 3, 2, 5);
  EXPECT_GT(dry, 0);
  EXPECT_NEAR(DailyPETModel(200, 3, 2, 2.5), dry - 0.5 * (dry - wet), 1e-12);
  EXPECT_EQ(DailyPETModel(200, 3, 2, 40), wet);
  EXPECT_EQ(DailyPETModel(200, 0, 2, 0), 0);
  EXPECT_EQ(DailyPETModel(200, 3, 4, 0), 0);

  EXPECT_DOUBLE_EQ(DailyPETFromMonthly(1, 0, 31), 1);
  EXPECT_DOUBLE_EQ(DailyPETFromMonthly(1, 6, 31), RainDayPETRatio[1]);
  EXPECT_DOUBLE_EQ(DailyPETFromMonthly(1, 2.5, 31), 1 - 0.5 * (1 - RainDayPETRatio[1]));
  EXPECT_EQ(DailyPETFromMonthly(13, 0, 31), 0);
}

TEST(DailyRainfall, LookupScaleAndRange) {
  MonthValues rain{};
  rain[2] = 100;
  double series = 0;
  for (int d = 32; d <= 59; ++d) series += GetDailyRainfall(d, 4);
  EXPECT_NEAR(GetMonthRainfallScale(2, 4, rain), 100 / series, 1e-12);
  EXPECT_EQ(GetMonthRainfallScale(3, 4, rain), 0);  // no rain that month
  EXPECT_EQ(GetMonthRainfallScale(13, 4, rain), 0);
  EXPECT_EQ(GetMonthRainfallScale(2, 0, rain), 1);  // no series: no scaling
  for (auto [day, cat] : {std::pair{0, 1}, {366, 1}, {1, 0}, {1, 16}})
    EXPECT_EQ(GetDailyRainfall(day, cat), 0);
}

// The month sums of the series are kept from one sum in the default rounding mode; a run under
// another mode gets the sum as that mode makes it.
TEST(DailyRainfall, MonthScaleIsExactInEveryRoundingMode) {
  struct RestoreRounding {
    int saved = std::fegetround();
    ~RestoreRounding() { std::fesetround(saved); }
  } restore;
  MonthValues rain{};
  for (int m = 1; m <= MonthsPerYear; ++m) rain[m] = 37.3 * m;
  // Volatile, so that no sum or quotient moves across a change of mode.
  auto seriesSum = [](int m, int c) {
    volatile double series = 0;
    for (int d = MonthStartDay[m]; d < MonthStartDay[m] + MonthLength[m]; ++d)
      series = series + GetDailyRainfall(d, c);
    return static_cast<double>(series);
  };
  int modeDependent = 0;
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
    for (int m = 1; m <= MonthsPerYear; ++m)
      for (int c = 0; c <= DailyRainfallCategoryCount + 1; ++c) {
        std::fesetround(FE_TONEAREST);
        const double nearest = seriesSum(m, c);
        std::fesetround(mode);
        const double series = seriesSum(m, c);
        volatile double expected = IsNonZero(series) ? rain[m] / series : 1.0;
        volatile double scale = GetMonthRainfallScale(m, c, rain);
        if (nearest != series) ++modeDependent;
        ASSERT_EQ(scale, expected) << "mode " << mode << " month " << m << " category " << c;
      }
  }
  EXPECT_GT(modeDependent, 0);  // the table has sums that the mode changes, so the check bites
}

TEST(Temperature, RegressionWithLatitude) {
  const double lat = 40, alt = 100, coast = 10;
  const double base = TemperatureRegression[0][5] + TemperatureRegression[1][5] * lat +
                      TemperatureRegression[2][5] * alt + TemperatureRegression[3][5] * coast +
                      TemperatureRegression[4][5] * std::exp(-0.1 * coast);
  EXPECT_NEAR(EstimateMonthlyTemperature(5, 3, 0, coast, alt, lat), base - TemperatureRegression[5][5],
              1e-12);
  EXPECT_NEAR(EstimateMonthlyTemperature(5, 13, 0, coast, alt, lat), base + TemperatureRegression[5][5],
              1e-12);
  EXPECT_DOUBLE_EQ(EstimateMonthlyTemperature(7, 4, 1, coast, alt, 0), TownTemperature[1][7]);
  EXPECT_DOUBLE_EQ(EstimateMonthlyTemperature(7, 1, 0, coast, alt, 0), 9.2);
  for (auto [region, town] : {std::pair{0, 0}, {18, 31}, {-1, -1}})
    EXPECT_EQ(EstimateMonthlyTemperature(7, region, town, coast, alt, 0), NoClimateValue);
  EXPECT_NEAR(EstimateMeanAnnualTemperature(0, 0, 0, 0, 0), NoClimateValue, 1e-9);
}

TEST(Temperature, RescaledToAnEnteredMean) {
  MonthValues months{}, none{};
  double annual = 0;
  // A high, inland site has months below 0; the rescaled months still average exactly 12.
  GetMonthlyTemperatures(17, 0, 1500, none, 0, 0, 12, 200, 46, months, annual);
  EXPECT_EQ(annual, 12);
  EXPECT_NEAR(DayWeightedAnnualMean(months), 12, 1e-9);
  MonthValues raw{};
  GetMonthlyTemperatures(17, 0, 1500, none, 0, 0, 0, 200, 46, raw, annual);
  EXPECT_LT(*std::min_element(raw.begin() + 1, raw.end()), 0);
  EXPECT_NEAR(annual, DayWeightedAnnualMean(raw), 1e-12);

  GetMonthlyTemperatures(0, 0, 0, none, 0, 0, 0, 0, 0, months, annual);
  EXPECT_EQ(months[1], NoClimateValue);
  EXPECT_NEAR(annual, NoClimateValue, 1e-9);
}

TEST(Temperature, StationMonths) {
  MonthValues station{}, months{};
  for (int m = 1; m <= MonthsPerYear; ++m) station[m] = 8 + m;
  double annual = 0;
  GetMonthlyTemperatures(1, 0, 0, station, 0, 2, 20, 0, 0, months, annual);
  EXPECT_EQ(months[4], 12);
  EXPECT_NEAR(annual, DayWeightedAnnualMean(station), 1e-12);
  GetMonthlyTemperatures(1, 0, 0, station, 10, 3, 0, 0, 0, months, annual);
  EXPECT_EQ(annual, 10);
  EXPECT_NEAR(DayWeightedAnnualMean(months), 10, 1e-9);
  EXPECT_EQ(GetMeanAnnualTemperature(1, 0, 0, station, 11, 2, 0, 0), 11);
  EXPECT_NEAR(GetMeanAnnualTemperature(1, 0, 0, station, 0, 3, 0, 0), DayWeightedAnnualMean(station), 1e-12);
  EXPECT_NEAR(GetMeanAnnualTemperature(1, 0, 0, station, 11, 1, 0, 0),
              EstimateMeanAnnualTemperature(1, 0, 0, 0, 0), 1e-12);
}

TEST(ClimateTenths, TownThenRegionThenUnknown) {
  MonthIntegers v{};
  GetTownOrRegionMonthlyValues(4, 1, v);
  EXPECT_EQ(v[1], 212);
  GetTownOrRegionMonthlyValues(1, 0, v);
  EXPECT_EQ(v[1], 220);
  for (auto [region, town] : {std::pair{0, 0}, {18, 0}, {0, 31}}) {
    GetTownOrRegionMonthlyValues(region, town, v);
    for (int m = 1; m <= MonthsPerYear; ++m) EXPECT_EQ(v[m], -99);
  }
}

TEST(ClimateTotals, RatioOfStationTotals) {
  MonthValues v{};
  for (int m = 1; m <= MonthsPerYear; ++m) v[m] = 50;
  EXPECT_DOUBLE_EQ(GetClimateTotalRatio(2, v, 1200, 7), 2);
  EXPECT_DOUBLE_EQ(GetClimateTotalRatio(3, v, 0, 7), 600);
  EXPECT_DOUBLE_EQ(GetClimateTotalRatio(1, v, 1200, 7), 7);
}

}  // namespace
}  // namespace tarvo::farm
