#pragma once
// Monthly climate of a block: rainfall, potential evapotranspiration (PET) and temperature, from
// climate-station values entered on the block or estimated from annual rainfall and location.
#include <array>

#include "farm/data/float_compare.h"

namespace tarvo::farm {

// Months 1..12 (January..December); element 0 is unused so that month numbers index directly.
using MonthValues = std::array<double, 13>;
using MonthIntegers = std::array<int, 13>;
using MonthFlags = std::array<bool, 13>;

inline constexpr int MonthsPerYear = 12;
inline constexpr int DaysPerYear = 365;
inline constexpr int ClimateRegionCount = 17;
inline constexpr int NearestTownCount = 30;
inline constexpr int RainfallSeasonRowCount = 5;
inline constexpr int DailyRainfallCategoryCount = 15;
inline constexpr int PETClassCount = 5;
inline constexpr int PETSeasonCount = 3;
inline constexpr int PETHarmonicTerms = 10;
inline constexpr double NoClimateValue = -99.0;  // no location known

extern const int MonthLength[13];
extern const int MonthStartDay[13];
extern const int TownRegion[NearestTownCount + 1];

extern const double RainfallSeasonPattern[RainfallSeasonRowCount + 1][13];
extern const double RegionRainfallPattern[ClimateRegionCount + 1][13];
extern const double TownRainfallPattern[NearestTownCount + 1][13];
extern const int DefaultAnnualPET[PETClassCount + 1];                                       // mm
extern const double PETHarmonics[PETClassCount + 1][PETSeasonCount + 1][PETHarmonicTerms];  // mm/day, rad
extern const double DailyRainfallSeries[DaysPerYear + 1][DailyRainfallCategoryCount + 1];   // mm
extern const double RainDayPETRatio[13];
extern const double TemperatureRegression[6][13];
extern const double RegionTemperature[ClimateRegionCount + 1][13];  // deg C
extern const double TownTemperature[NearestTownCount + 1][13];      // deg C
extern const int RegionClimateTenths[ClimateRegionCount + 1][13];
extern const int TownClimateTenths[NearestTownCount + 1][13];

// Climate-station values of a block, used for climate data sources 2 and 3.
struct ClimateStationValues {
  double Rain = 0;           // VCSRain, mm/yr (0 = not entered)
  double PET = 0;            // VCSPET, mm/yr
  double MeanTemp = 0;       // VCSMeanTemp, deg C
  MonthValues RainMonths{};  // VCSRain1..12
  MonthValues PETMonths{};   // VCSPET1..12
  MonthValues TempMonths{};  // VCSTemp1..12
};

bool IsStationClimateSource(int climateDataSource);

int GetRainfallBand(double annualRain);
int RainfallBandOffset(double annualRain);
int GetPETClass(double annualPET);
int GetRainfallClass(int roundedAnnualRain, int rainSeason, int enteredCategory);
double GetDailyRainfall(int day, int category);
double GetMonthRainfallScale(int month, int category, const MonthValues& monthRain);
double DayWeightedAnnualMean(const MonthValues& months);
double DailyPETModel(int day, int petClass, int petSeason, double rainfall);

inline constexpr double PETHeavyRainDay = 5.0;  // mm: at or above, the rain-day PET curve holds
// The rain-day (Base) and dry-day PET curves of a class and seasonality over days 1..365, mm a day.
struct PETYearCurves {
  std::array<double, DaysPerYear + 1> Base{}, Dry{};
};
// Worked out once for every class and seasonality; null for a pair outside the tables.
const PETYearCurves* PETCurvesOf(int petClass, int petSeason);
// DailyPETModel of day 1..365 from the curves of its class and seasonality.
inline double DailyPETOfCurves(const PETYearCurves& curves, int day, double rainfall) {
  const double base = curves.Base[day], dry = curves.Dry[day];
  if (rainfall >= PETHeavyRainDay) return base;
  if (!IsNonZero(rainfall)) return dry;
  return dry - (rainfall / PETHeavyRainDay) * (dry - base);
}
double CalcDailyPETScale(double annualPET, int petClass, int petSeason, int climateDataSource);
double DailyPETFromMonthly(int month, double dayRainfall, double monthPET);
double GetClimateTotalRatio(int climateDataSource, const MonthValues& months, double enteredTotal,
                            double fallback);

void GetMonthlyRainfallAndPET(int region, int town, int rainSeason, int petClass, int petSeason,
                              double annualPET, int dailyRainCategory, double annualRain,
                              int climateDataSource, const ClimateStationValues& station,
                              MonthValues& monthRain, MonthValues& monthPET, double& totalRain,
                              double& totalPET);

double EstimateMonthlyTemperature(int month, int region, int town, double coast, double altitude,
                                  double latitude);
double EstimateMeanAnnualTemperature(int region, int town, double altitude, double coast, double latitude);
void GetMonthlyTemperatures(int region, int town, double altitude, const MonthValues& stationMonths,
                            double stationMeanTemp, int climateDataSource, double meanTemp, double coast,
                            double latitude, MonthValues& months, double& annualMean);
double GetMeanAnnualTemperature(int region, int town, double altitude, const MonthValues& stationMonths,
                                double enteredAnnual, int climateDataSource, double coast, double latitude);
void GetTownOrRegionMonthlyValues(int region, int town, MonthIntegers& values);

}  // namespace tarvo::farm
