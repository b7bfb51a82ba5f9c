#pragma once
// Defaults for inputs left out. The model treats an input of zero or less as not entered and takes a
// default instead; each function returns the entered value unchanged when it counts as entered. All
// are pure functions of their arguments and constant tables: none reads the farm tree. An index
// outside a table (class, breed, region, town, texture, soil group, clover level, source) gives the
// stated fallback or 0.
#include <cstdint>

#include "farm/data/model_state.h"

namespace tarvo::farm {

inline constexpr int kClimateRegions = 17;
inline constexpr int kNearestTowns = 30;
inline constexpr int kDairyBreeds = 4;

// Animal dates, rates and weights (days of the year, percent, kg).
int32_t DefaultReplacementRate(int32_t animalClass);
int32_t DefaultBirthDay(int32_t animalClass);
int32_t DefaultCalvingDayOfRegion(int32_t region);
int32_t DefaultDeerBirthDay(int32_t kind);
int32_t DefaultWeaningAge(int32_t animalClass);
int32_t DefaultWeaningDay(int32_t animalClass, int32_t birthDay);
int32_t DefaultBirthPercent(int32_t animalClass);
double MaleMatureWeight(int32_t animalClass, double femaleWeight);
double DeerMaleMatureWeight(int32_t breed, double hindWeight);
double GetClass7MatureWeight(int32_t animalClass, double breedWeight);
// The breed (female) mature weight that an entered male or castrate weight follows from by the three
// forms above; 0 for a weight of 0 or less, or where no positive breed weight gives it.
double FemaleOfMaleMatureWeight(int32_t animalClass, double maleWeight);
double FemaleOfDeerMaleMatureWeight(int32_t breed, double stagWeight);
double FemaleOfClass7MatureWeight(int32_t animalClass, double weight);
int32_t MilkYieldFromSolids(double milkSolids, double milkYield, int32_t breed);
void GetGoatLactationDates(int32_t milkingSystem, int32_t lactationLength, int32_t kiddingMonth,
                           int32_t& kiddingDay, int32_t& lactationDays, int32_t kiddingDayOfMonth);

// Soil and climate.
double DefaultSoilCarbon(int32_t texture, int32_t soilOrder, int32_t soilGroup, double entered,
                         double sibling, double typical);
int32_t DefaultTopsoilClay(int32_t texture, int32_t soilOrder, int32_t soilGroup, double entered,
                           double sibling, double typical);
int32_t DefaultSubsoilClay(int32_t subsoilClass, int32_t soilOrder, int32_t soilGroup, double entered,
                           double sibling, double typical);
double DefaultSoilPH(bool flag, int32_t blockType, double entered);
int32_t EstimatePESoTest(int32_t soilGroup, double entered, double totalS, double sulphateTest);
// Tests 1..8 in nutrient order by kind (1 dairy, other kinds) and land use.
void DefaultSoilTestValues(int32_t kind, int32_t landUse, int32_t soilGroup, PerNutrient& tests);
// Structural integrity: the entered value, else an estimate from carbon, clay and anion storage,
// else the soil table value (the typical value as its candidate).
double DefaultSoilValue27(int32_t soilOrder, int32_t soilGroup, double entered, double carbon, double clay,
                          double anionStorage, double typical);
void ClimateClassDefaults(int32_t region, int32_t topography, double annualPET, int32_t& petSeason,
                          int32_t& annualPETCategory, int32_t& rainSeason, double coast);
int32_t DefaultHydrophobicCondition(int32_t region, int32_t topography, double rainfall, int32_t entered);
int32_t RegionOfTown(int32_t region, int32_t nearestTown);

// Pasture, irrigation and dairy herd.
double SumNutrientsByCloverLevel(int32_t cloverLevel, const PerNutrient& values);
// The default pasture ME (MJ/kg DM) and digestibility (%) of each month [1..12].
void DefaultMonthlyPastureDigestibility(int32_t zone, int32_t pastureType, PerMonth& me,
                                        Table<int32_t, kMonthDim>& digestibility);
double DefaultPastureUtilisation(bool finishingBeef, bool finishingDeer, bool merino, double entered,
                                 const PerType<double>& shares, bool pigBlock);
void DefaultIrrigationConcentrations(int32_t source, PerNutrient& concentrations);  // g/m3
double DefaultIrrigationN(int32_t source);

struct DairyHerdDefaults {
  double FatPercent = 0.0;
  double ProteinPercent = 0.0;
  double FatYield = 0.0;      // kg a year
  double ProteinYield = 0.0;  // kg a year
  int32_t MilkYield = 0;      // litres a year
  int32_t HerdAverageWeight = 0;
  int32_t MatureWeight = 0;
  int32_t LactationLength = 0;  // days
  int32_t CalvingDay = 0;       // day of year
};
DairyHerdDefaults CalcDairyHerdDefaults(int32_t region, double milkSolids, double milkYield, int32_t breed,
                                        double fat, int32_t lactationLength, int32_t herdAverageWeight,
                                        int32_t matureWeight);
void DefaultDairyWeights(int32_t breed, int32_t matureWeight, int32_t herdAverageWeight, int32_t& herdAverage,
                         int32_t& mature);

}  // namespace tarvo::farm
