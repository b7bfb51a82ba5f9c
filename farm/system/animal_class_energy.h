// Energy requirement of one animal class: twelve monthly figures per head from its liveweight,
// gain, diet, reproduction, lactation, walking and wool, summed from daily energy terms.
#pragma once

#include <array>
#include <cstdint>

#include "farm/data/model_state.h"

namespace tarvo::farm {

// One animal class as its callers describe it. Monthly arrays are by calendar month 1..12.
struct AnimalClassInput {
  int32_t Type = 0;  // 1..6
  int32_t Breed = 0;
  int32_t BirthDay = 0;  // day of year of birth (calving)
  PerMonth DietME{};     // MJ/kg DM
  PerMonth PadFraction{};
  PerMonth Gain{};              // kg per head and month
  PerMonth LactationCurve{};    // share of the annual milk in each month (dairy and goats)
  double AnnualMilk = 0.0;      // per head
  double MilkFat = 0.0;         // %
  double MilkProtein = 0.0;     // %
  double WalkHorizontal = 0.0;  // km per day
  double WalkVertical = 0.0;    // km per day
  bool Mixed = false, Male = false, Adult = false, Mated = false, Breeding = false;
  double Liveweight = 0.0;       // L
  double MatureWeight = 0.0;     // W
  double FirstWeight = 0.0;      // liveweight at the first month
  double ReferenceWeight = 0.0;  // R, weaning weight; 0 = the type's default
  int32_t FirstMonth = 0;        // 0 = July
  int32_t OADmilk = 0;
  int32_t Age = 0;              // months at the first month; 0 = the type's default
  int32_t LactationLength = 0;  // days
  int32_t ReferenceDay = 0;     // day of year of weaning
  double TerrainFactor = 1.0;   // mean topography class 1..4
  double BirthFigure = 0.0;     // dairy 100; sheep the lambing percentage
  double BreedConstant = 20.3;
  double Wool = 0.0;  // sheep, kg per head and year
  // Terms of the pregnancy and milk equations the callers do not set: neutral by default.
  double ConditionFactor = 1.0;    // dam's condition; 1 leaves the conceptus weight as standard
  double MilkScale = 1.3;          // scale input of the sheep and beef milk equations
  double DamCondition = 0.0;       // condition term of the beef milk equation
  double LactationFactor = 100.0;  // % of the standard milk yield
};

// Monthly figures per head (MJ per month unless said), filled only for the months stepped.
struct AnimalClassMonths {
  PerMonth ME{}, LactationShare{}, YoungAtFootME{}, YoungMilkME{};
  PerMonth Basal{}, GrazingActivity{}, GrazingWalk{}, TerrainMovement{};
  PerMonth Growth{}, Lactation{}, Wool{}, Pregnancy{};
  Table<int32_t, kMonthDim> PregnancyDays{};
  PerMonth Liveweight{};  // at the start of the month
};

// Litter make-up and birth weights of a class, prepared once per call.
struct LitterTerms {
  double Fraction[4] = {0, 0, 0, 0};     // singles, twins, triplets, rest
  double BirthWeight[4] = {0, 0, 0, 0};  // kg
  double YoungPerBirth = 1.0;
  double BirthWeightFactor = 1.0;
};

// Set-up values of a class shared by every month.
struct ClassSetup {
  LitterTerms Litter;
  double ReferenceWeight = 0.0;
  double BreedConstant = 20.3;
  bool Mature = false;
  int32_t DaysToReference = 0;
  double Terrain = 0.0;  // terrain coefficient
  int32_t StartAge = 0;  // months at the first month
  int32_t FirstMonth = 7;
};

// Maintenance per day (MJ) and grazing activity once intake meets the requirement.
struct ClassMaintenance {
  double m0 = 0, grazing = 0;
  int rounds = 0;
};

// One month's results, per head and month.
struct ClassMonthResult {
  double ME = 0, LactationShare = 0, YoungAtFootME = 0, YoungMilkME = 0;
  double Basal = 0, GrazingActivity = 0, GrazingWalk = 0, TerrainMovement = 0;
  double Growth = 0, Lactation = 0, Wool = 0, Pregnancy = 0;
  int32_t PregnancyDays = 0;
};

// Daily state and sums of CalcClassDayEnergy.
struct DayEnergySums {
  double Basal = 0, Growth = 0, Pregnancy = 0, Lactation = 0;
  double MilkFraction = 0;  // summed over the days
  double MilkingCount = 0;
  int32_t LactatingDays = 0;
  int32_t PregnantDays = 0;
};

struct DayEnergyInput {
  int32_t Type = 0;
  double AgeDays = 0;      // at the first day
  double Weight = 0;       // at the first day
  double DailyGain = 0;    // liveweight change per day
  double EnteredGain = 0;  // entered gain per day of a dam following a liveweight cycle
  bool FollowsCycle = false;
  bool MilkFed = false;  // a young animal at foot
  bool MayBreed = false;
  bool Grows = true;
  double SexFactor = 1.0;
  double Km = 0, Kl = 0, Kg = 0;
  double MilkEnergyFactor = 0;  // EV, MJ/kg
  double MilkFigure = 0;        // deer
};

// Daily sums of the young at foot of one class by their first and last day: the same for every month
// whose lactating days are the same, so one class call works them out once.
// Each day's basal and milk terms of the young depend on that day alone, so they are worked out once
// for days 1..TermDays and summed for each span.
struct YoungAtFootCache {
  static constexpr int kEntries = 8;
  static constexpr int kTermDays = 400;
  std::array<int32_t, kEntries> First{}, Last{};
  std::array<DayEnergySums, kEntries> Sums{};
  int Count = 0;
  int32_t TermDays = 0;                     // days whose terms are worked out
  std::array<double, kTermDays + 1> Basal;  // left unset beyond TermDays
  std::array<double, kTermDays + 1> Milk;
};

// The growth terms of each growing day of one month, in day order: the growth energy of the days is
// these terms through the efficiencies of the month's diet.
struct DayGrowthTerms {
  static constexpr int kDays = 31;
  int Days = 0;
  std::array<double, kDays> Z;             // left unset beyond Days
  std::array<double, kDays> MilkFraction;  // of a young animal at foot
  std::array<bool, kDays> Lactating;
};

// The day sums of one month of a class, which neither its annual milk nor (but for deer) its diet
// enters, the diet entering only the growth: a class that differs from a kept one only in these takes
// them over instead of summing the days again, and adds the growth of its own diet.
struct ClassMonthDaySums {
  bool Known = false;  // false: CalcClassMonth sums the days and records them here
  DayEnergySums Main;   // without the growth
  DayGrowthTerms Growth;
  DayEnergySums Young;  // the young at foot, where the month has them
};

ClassSetup PrepareAnimalClass(const AnimalClassInput& in);
ClassMaintenance SolveIntake(double basal, double walk, double terrain, double km, double production,
                             double pregnancy, double md, double dmd, double weight, double c);
double TerrainCoefficient(int32_t type, double terrainFactor);
void CalcLambingSplit(int32_t breed, double& birthWeightFactor, double& youngPerBirth, double rest,
                      double triplets, double twins, double singles, double survival);
void CalcClassDayEnergy(int32_t firstDay, int32_t lastDay, const DayEnergyInput& day,
                        const AnimalClassInput& in, const ClassSetup& setup, DayEnergySums& sums);
void CalcClassMonth(int32_t month, int32_t type, int32_t ageDays, double weight, const AnimalClassInput& in,
                    const ClassSetup& setup, ClassMonthResult& out, YoungAtFootCache* cache = nullptr,
                    ClassMonthDaySums* daySums = nullptr);
void CalcAnimalClassMonths(const AnimalClassInput& in, AnimalClassMonths& out);

}  // namespace tarvo::farm
