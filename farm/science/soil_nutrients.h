#pragma once
// Soil side of the nutrient budget: soil test conversions, soil nutrient release, leaching of K, Ca, Mg,
// Na and S, nutrients in rain, pool draw-down, soil-test change texts and small weighting functions.
// Amounts are kg/ha (per year unless a month is named), rainfall and drainage mm.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "farm/science/climate.h"

namespace tarvo::farm {

// Nutrients 1..8 (N, P, K, S, Ca, Mg, Na, H); element 0 unused.
using NutrientValues = std::array<double, 9>;
// Flags of one entry (block) by kind 1..8 and month 1..12; index 0 of each unused.
using KindMonthFlags = std::array<std::array<std::uint8_t, 13>, 9>;

inline constexpr int NutrientCount = 8;

// Soil tests and soil levels
double ConvertOlsenPBySoil(int soilOrder, int soilGroup, double olsenP);
double MultiplyBy27(double x);
double CalcSoilCaLevel(int soilOrder, int soilGroup, double qtCa);
double CalcSoilMgLevel(int soilOrder, int soilGroup, double qtMg);
double CalcSoilNaLevel(int soilOrder, int soilGroup, double qtNa);
void CalcSoilTestLevels(int soilOrder, int soilGroup, NutrientValues& levels, double olsenP, double qtK,
                        double qtCa, double qtMg, double qtNa);
double CalcSoilNChangeFromTests(int soilGroup, int kind, double bulkDensity, double years, double u,
                                double v);
double KReserveTestFromConstant(double x);
int GetKReserveStatus(int givenClass, int soilOrder, int soilGroup, double kInput, double enteredTest,
                      double smapValue, double typicalValue);
double GetThousandthOrClassDefault(int entered, int classIndex);

// Soil test change advisory text. The three changes are written in test units.
void SoilTestChangeText(int soilOrder, int soilGroup, double acidityChange, double mgChange, double kChange,
                        double pChange, double depthCm, double& olsenPChange, double& qtKChange,
                        double& qtMgChange, std::string& text);
std::string GetSoilTestChangeText(int soilOrder, int soilGroup, double acidityChange, double mgChange,
                                  double kChange, double pChange, double depthCm);

// Soil nutrient release, kg/ha/yr
double CalcSoilCaRelease(int soilOrder, int soilGroup, double meanTemp, double annualRain, double coastKm);
double CalcSoilMgRelease(int soilOrder, int soilGroup, double meanTemp, double annualRain, double coastKm);
double CalcSoilNaRelease(int soilOrder, int soilGroup, double meanTemp, double annualRain, double coastKm);
void KReleaseCurve(int soilGroup, double test, double& a, double& b, double& c);
double CalcSoilKRelease(int kReserveClass, int soilOrder, int soilGroup, double typicalValue,
                        double smapValue, double enteredTest, double x, double kInput);

// Leaching
double CalcDrainageClassFactor(int classIndex, bool flag, double drainageFraction);
double CalcLeachingCoefficient(bool flag, int classIndex, double a, double b);
double CalcKLeachingPotential(double annualRain, int soilOrder, int soilGroup, double entered,
                              double drainageFraction, int classIndex);
double CalcKLeaching(bool flag, int classIndex, double kAmount, double b);
double CalcCaLeaching(int soilOrder, int soilGroup, bool flag, double drainageFraction, int classIndex,
                      double caInput, double g, double h, double l);
double CalcNaLeaching(int soilOrder, int soilGroup, bool flag, double drainageFraction, int classIndex,
                      double naInput, double g, double h, double l);
double CalcMgLeaching(int soilOrder, int soilGroup, bool flag, double drainageFraction, int classIndex,
                      double mgInput, double appliedMgTerm, double h, double l, double m);
double CalcAppliedMgLeachingTerm(int soilValue, int productAmount, int formType, double c, double d,
                                 double& rateCell);
double CalcSDrainageClassValue(int type, double a, double b);
double CalcSLeaching(bool sFertiliser, bool secondFlag, double a, double b, bool c, int type, double d, int e,
                     double sInput);

// Nutrients in rain
double CalcRainCoastTerm(double annualRain, double coastKm);
double CalcRainNutrientInput(int nutrient, double annualRain, double coastKm);
double CalcRainNDeposition(double annualRain);
double CalcRainfallFactor(double annualRain);

// Small functions
void DrawDownPool(double& pool, double x);
// The S the organic pool gains: weights of the sulphate test, the pasture production and the two
// effluent inputs (S / 0.03), the first input counted by the share 1 - Fraction and 30 % of it
// again; less 1.875 a.
double CalcWeightedNetInput(double SulphateTest, double Fraction, double PastureProduction, double Input1,
                            double Input2, double a);
double CalcTypeIncreaseFactor(int type, int kind, double x);
double IonicBalance(double cl, double na, double mg, double ca, double s, double k, double p);
double CalcNUptakeEstimate(int type, double yield, double c, double d);
// flags[entry]: index 0 unused; an entry outside the table marks no month.
void MarkMonthsWithAnyFlag(int entry, std::span<const KindMonthFlags> flags, MonthFlags& months);
double GetTransferredNutrientShare(int entry, int nutrient, int kind, bool flag,
                                   std::span<const NutrientValues> values, int method);
double SumPositiveNutrientExcess(int entry, int kind, int method, bool flag, std::span<const bool> entryFlags,
                                 std::span<const NutrientValues> values);
double GetSoilClassRateFactor(int soilOrder, int soilGroup, double& cell, int rateIndex);
int SelectBoundedValue(int a, int b, int c, int d);
double GetTypeWeightingFactor(int type, double percent);
void SplitInputByKind(int type, int kind, double& cell1, double& cell2, double& cell3, double x);
double CalcLimitedRatio(bool flag, double demand, double supply);
double PercentOf(double a, double b);
int DayToMonth(int day);
int DayOfMonth(int day);
double SumSeriesAndDifference(int n, std::span<const double> a, std::span<const double> b,
                              std::span<const double> c, double& sumA, double& sumB, double& sumC);

}  // namespace tarvo::farm
