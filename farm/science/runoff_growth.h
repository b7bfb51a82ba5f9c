#pragma once
// Runoff, growth and soil water equations: phosphorus runoff terms of a block and the nutrients carried
// with them, the artificial-drainage fraction, pasture growth and plant N uptake by month, the default
// pasture energy content and the water limits of the 15 soil layers of 0.1 m. Amounts are kg/ha,
// rainfall and drainage mm, water contents volume %.
#include <array>

#include "farm/science/climate.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

inline constexpr int SoilLayerCount = 15;      // layers of 0.1 m, 1..15
inline constexpr double SoilLayerDepth = 0.1;  // m

// Layers 1..15; element 0 unused.
using SoilLayerValues = std::array<double, SoilLayerCount + 1>;

// Artificial drainage
double CalcArtificialDrainageFraction(int drainageMethod, double propDrained, int depthToDrain, double s1,
                                      double s2, double s3, double s4, double soilValue, double drainSpace);

// Soil runoff risk
double CalcSoilRunoffRiskFraction(int soilOrder, int soilGroup, int topsoilTexture, double hydrologicalValue,
                                  double drainedShare, double asc, double clay, int classJ, int classI,
                                  int drainageMethod);
double CalcSoilRunoffRiskFactor(int soilOrder, int soilGroup, int topsoilTexture, double hydrologicalValue,
                                double drainedShare, double asc, double clay, int classJ, int classI,
                                int drainageMethod, int rateIndex);
double CalcSlopeFactor(int topography, double slope);
void MarkWetMonths(int region, double annualRain, int rainClass, MonthFlags& wet, const MonthValues& values);

// Phosphorus runoff terms (sums over the 12 months; a wet month counts 7 times)
double CalcEffluentPRunoff(const MonthValues& pAmounts, const MonthFlags& wet, bool drained,
                           double& drainageCell, int blockType, int appRateClass, double drainedShare,
                           bool activeManagement, double slopeFactor, double riskFactor);
double CalcAppliedPRunoff(const MonthValues& pAmounts, const MonthFlags& wet, bool drained,
                          double& drainageCell, double drainedShare, double slopeFactor, double riskFactor);
double CalcMonthlyPRunoff(const MonthValues& p, const MonthValues& q, bool irrigationMethod, double soilP,
                          double slopeFactor, double rainfallFactor, double riskFactor, const MonthFlags& wet,
                          const MonthFlags& irrigated);
double CalcSoilPRunoff(double rainfall, double irrigation, bool animals, double& drainageCell,
                       double& soilPCell, double& rainfallFactorCell, int classD, double slopeFactor,
                       double riskFactor, double structuralIntegrity, bool deerPace, bool deerWallow,
                       double bulkDensity, double asc, double soilPTest, double drainedShare,
                       int drainageMethod);

// Nutrients moved with runoff. The first and second P amounts of C1 are sums of three amounts, of C2
// sums of two, of C3 and C4 single amounts.
void AddNutrientsScaledByP(const NutrientValues& c1, const NutrientValues& c2, const NutrientValues& c3,
                           const NutrientValues& c4, NutrientValues& u, NutrientValues& v,
                           const std::array<double, 3>& c1First, const std::array<double, 3>& c1Second,
                           const std::array<double, 2>& c2First, const std::array<double, 2>& c2Second,
                           double c3First, double c3Second, double c4First, double c4Second);
void CalcSoilParameterNutrientTerms(int soilOrder, int soilGroup, int topsoilTexture, NutrientValues& result,
                                    bool f1, bool f2, double a, bool f3, double b, double c, double s1,
                                    double s2, double s3, int slopeClass, double runoff);

// Growth and uptake. The water supply factor of a month is
// CalcWaterSupplyFactor(available water, wilting point, month's third term, month's demand, month's supply).
double TemperatureGrowthResponse(double meanTemp);
double CalcWaterSupplyFactor(double a, double b, double c, double demand, double supply);
double CalcMonthlyGrowthRate(int month, int type, double rainTypeValue, double meanTemp);
void CalcMonthlyGrowthFactors(int type, const MonthValues& temps, const MonthIntegers& rainTypeValues,
                              MonthValues& factors, double percent, double meanAnnualTemp);
void CalcMonthlyPastureGrowth(int pastureType, const MonthValues& temps, const MonthValues& supply,
                              MonthValues& growth, const MonthValues& grazingTerm, double cloverShare,
                              double availableWater, double wiltingPoint, const MonthValues& demand,
                              const MonthValues& thirdTerm);
void CalcMonthlyPlantNUptake(int pastureType, const MonthValues& temps, const MonthValues& supply,
                             MonthValues& uptake, double& annualUptake, double b, double c, double d,
                             double availableWater, double wiltingPoint, const MonthValues& demand,
                             const MonthValues& thirdTerm);
// The month's pasture ME by climate zone without the pasture-type factor and bounds (MJ ME/kg DM).
double PastureMEOfZone(int month, int region);
double GetDefaultPastureME(int month, int region, int pastureType, double& value);
void MonthlyWeightingCurve(MonthValues& weights);

// Soil water limits of the 15 layers
void SplitLayerByDepths(bool& passedFirst, bool& passedSecond, double& upper, double& middle, double& lower,
                        double c, double d, double layerBottom);
void CalcSoilLayerWaterLimits(int soilOrder, int soilGroup, int textureGroup, SoilLayerValues& sat,
                              SoilLayerValues& fc, SoilLayerValues& wp, double c, double d, int materialType,
                              double organicMatter, double sand, double clay, double bulkDensity,
                              bool compacted, bool stony);
// bands: three values (for the three results) of each of the three depth bands, band after band.
void FillSoilLayersByDepthBand(bool flag, SoilLayerValues& r1, SoilLayerValues& r2, SoilLayerValues& r3,
                               double rootDepth, const std::array<double, 9>& bands);
double CalcBoundedSqrtIndex(double asc, double carbon, double clay);

}  // namespace tarvo::farm
