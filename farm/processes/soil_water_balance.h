#pragma once
// Daily soil water balance of one block over two years (days 1..365 warm-up, 366..730 reported) on a
// topsoil store and a profile store, with irrigation scheduled by the block's monthly settings, and
// the monthly bucket of the pastoral model. Amounts are mm unless a comment says otherwise.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "farm/data/model_state.h"
#include "farm/science/climate.h"
#include "farm/science/crop_table.h"  // CropCalendarMonths

namespace tarvo::farm {

inline constexpr int WaterBalanceDays = 730;

// Monthly series of one run: months 1..12, or crop months 1..24 in the crop variant.
using PeriodValues = std::array<double, CropCalendarMonths + 1>;

// The number of a water balance run worked out, its own within the process; 0 is no run.
using WaterRunStamp = std::uint64_t;

// Shared daily tables, kept from one block to the next (never cleared). Each column has its days
// 0..730 side by side, so that a run's days are written in one stroke, and remembers which run it
// holds as that run left it. Every use of the writable accessors forgets that (a reference taken
// from them is written through at once, never kept past the next run), so that a column is copied
// again unless it still holds the run put back.
template <std::size_t Columns>
class DailyTable {
 public:
  double& At(int column, int day) {
    double& value = days_(column, day);
    held_(column) = 0;
    return value;
  }
  const double& At(int column, int day) const { return days_(column, day); }
  void Fill(double value) {
    days_.Fill(value);
    held_.Fill(0);
  }
  WaterRunStamp HeldRun(int column) const { return held_(column); }
  // Days 1..730 from `days` (day 1 first), held as run `run`'s.
  void PutRun(int column, const double* days, WaterRunStamp run) {
    std::memcpy(&days_(column, 1), days, WaterBalanceDays * sizeof(double));
    held_(column) = run;
  }
  void Hold(int column, WaterRunStamp run) { held_(column) = run; }

 private:
  Table<double, Columns, WaterBalanceDays + 1> days_;
  Table<WaterRunStamp, Columns> held_;
};

// (day 0..730, block 0..30)
class DailyBlockTable : public DailyTable<kBlockDim> {
 public:
  double& operator()(int day, int block) { return At(block, day); }
  const double& operator()(int day, int block) const { return At(block, day); }
};
// (day 0..730)
class DailyDayTable : public DailyTable<1> {
 public:
  double& operator()(int day) { return At(0, day); }
  const double& operator()(int day) const { return At(0, day); }
};

extern DailyBlockTable DailyBlockRunoff;      // surface runoff of the topsoil store
extern DailyBlockTable DailyBlockDrainage;    // drainage below the topsoil store
extern DailyBlockTable DailyBlockWaterInput;  // water reaching the soil
// Topsoil store over its saturation content, of the block run last: [day 1..730].
extern DailyDayTable DailySoilWaterFraction;

// The irrigation settings of one month, defaults already filled in by the caller.
struct IrrigationMonthSettings {
  int Inputmethod = 0;  // 1 managed, 2 frost protection, 3 a monthly depth
  int SMassessment = 0;
  int SMuse = 0;
  int DefaultOption = 0;
  int SpecifiedDepth = 0;  // mm
  int MaximumDepth = 0;    // mm
  int ReturnPeriod = 0;    // days
  int CriticalMethod = 0;  // 1 points in % of AWC1, 2 points as a deficit in mm
  int TriggerPoint = 0;
  int TargetPoint = 0;
  int UseOutwash = 0;
  int ApplicationDepth = 0;  // mm a month
  double FrostDegree = 0;
  int FrostHours = 0;
  int FrostDays = 0;
};

struct DailyWaterBalanceInputs {
  int BlockType = 1;
  int BlockNumber = 1;  // column of the daily tables
  int Topography = 1;   // 1 flat .. 4 steep hill
  int PETClass = 1;
  int PETSeasonality = 1;
  int HydrophobicityClass = 0;  // 0..3
  int CropStartMonth = 12;      // crop variant: the month before crop month 1
  int SoilGroup = 1;
  double DrainageFraction = 0;  // share intercepted by artificial drains
  bool TopsoilCompacted = false;
  int PuggingOccurrence = 0;  // 3 May to August, 4 all year
  double FC2 = 0, WP2 = 0, SAT2 = 0, FC1 = 0, WP1 = 0, SAT1 = 0;
  int ConductivityClass = 0;
  double TopsoilClay = 0;  // %
  bool UseMonthlyPET = false;
  int RainfallCategory = 1;
  MonthValues Snow{};  // mm a month
  double SubsoilClay = 0;
  int EnteredConductivity = 0;  // mm a day, below 1 not entered
  MonthValues Temperature{};    // deg C
  MonthValues PET{};            // mm a month, read only with monthly PET data
  MonthValues EffluentWater{};  // mm a month
  int EnteredPET = 0;           // mm a year, below 1 not entered
  MonthValues Rainfall{};       // mm a month
  // By month, or by crop month in the crop variant.
  PeriodValues RootZoneWater{};
  PeriodValues Cover{};     // plant cover 0..1
  double RootingDepth = 0;  // cm
  double EMIN = 0, EMAX = 0;
  int IrrigationSystem = 0;  // 0 none .. 7 border dyke
  std::array<IrrigationMonthSettings, CropCalendarMonths + 1> Irrigation{};
};

struct DailyWaterBalanceMonthly {
  // Calendar months 1..12 in both variants.
  MonthValues WetnessARaw{}, WetnessBRaw{}, FractionSum{}, WetnessANormalised{}, WetnessBNormalised{};
  // By month, or by crop month in the crop variant.
  PeriodValues MeanProfileStore{}, ProfileDrainage{}, MeanTopsoilStore{}, TopsoilDrainage{},
      IrrigationApplied{}, Runoff{}, Transpiration{}, SoilEvaporation{};
};

struct DailyWaterBalanceAnnual {
  double Runoff = 0, Drainage = 0, Evapotranspiration = 0, GrossIrrigation = 0, IrrigatedMonthsIrrigation = 0,
         FrostIrrigation = 0, IrrigationLoss = 0, Outwash = 0, SnowWater = 0;
};

// A run whose inputs match, byte for byte, those of one of the last few runs is not worked out
// again: its results, daily table values and irrigation texts are put back as that run left them.
void CalcDailyWaterBalance(const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& monthly,
                           DailyWaterBalanceAnnual& annual);
// The crop calendar's variant: starts with the calendar month after in.CropStartMonth and runs 24
// crop months, reporting crop months 13..24.
void CalcDailyWaterBalanceCrop(const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& monthly,
                               DailyWaterBalanceAnnual& annual);

// Monthly bucket of the pastoral model over the reported year's sums.
void UpdateSoilWaterStore(const MonthValues& rainfall, const MonthValues& soilEvaporation,
                          const MonthValues& transpiration, double minStore, double maxStore,
                          const MonthValues& irrigation, const MonthValues& runoff, const MonthValues& snow,
                          const MonthValues& cover, MonthValues& store, MonthValues& drainage);

// Irrigation
double FrostProtectionDepth(int frostHours, int frostDays, double frostDegree);  // mm a month
double IrrigationLossPct(int system, double awc1);
double IrrigationEvaporationPct(int system);
int InitialDaysSinceIrrigation(int decemberReturnPeriod, int decemberSMassessment, int decemberSMuse,
                               bool decemberManaged, bool januaryManaged);
void SplitIrrigationLosses(int system, double lossPct, double evaporationPct, double depth,
                           double outwashFraction, double& loss, double& evaporation, double& outwash);
void ApplyMonthlyIrrigationDepth(int month, int system, double lossPct, double evaporationPct,
                                 double outwashFraction, double monthlyDepth, double& depth, double& loss,
                                 double& evaporation, double& outwash);
void ScheduleManagedIrrigation(double lossPct, double evaporationPct, int system, double fc1, double s1,
                               double awc1, double outwashFraction, const IrrigationMonthSettings& month,
                               int& counter, double& depth, double& loss, double& evaporation,
                               double& outwash);
void CalcScheduledIrrigationDepth(int counter, int system, int smAssessment, double deficit, double awc1,
                                  int smUse, double specifiedDepth, double maximumDepth, int returnPeriod,
                                  int criticalMethod, double triggerPoint, double targetPoint, double& depth);
bool IsBelowTrigger(int criticalMethod, double triggerPoint, double deficit, double awc);
double DepthToTarget(int criticalMethod, double targetPoint, double deficit, double awc);
double DepthFromTriggerToTarget(int criticalMethod, double triggerPoint, double targetPoint, double deficit,
                                double awc);

// Evaporation, infiltration and drainage of one day
void SplitEvaporationDemand(double& soilDemand, double& plantDemand, double pet, double waterInput,
                            double cover);
double LimitSoilEvaporation(double e, double emin, double soilDemand);
double TranspirationRatio(double r, double rwp, double raw, double e, double emin, double pet);
// mm a day; a topsoil field capacity of 0 or less gives 0 (the soil takes no water in).
double CalcInfiltrationCapacity(int hydrophobicityClass, double topsoilClay, int topography, double fc1,
                                bool compacted, double drainageFraction, double& hydrophobicityCoefficient);
void CalcLayerDrainageAndRunoff(int puggingOccurrence, int month, bool secondStore, double waterInput,
                                double rain, double infiltrationCapacity, double hydrophobicityCoefficient,
                                double fc, double wp, double sat, double ud, double ksat, double et,
                                double runoffIn, double& runoff, double& drainage, double& store);

// Wetness factors of the reported year from DailySoilWaterFraction[366..730].
void CalcMonthlySoilWetnessFactors(int soilGroup, double subsoilClay, const MonthValues& temperature,
                                   double fcOverSat, MonthValues& rawA, MonthValues& rawB,
                                   MonthValues& fractionSum, MonthValues& normalisedA,
                                   MonthValues& normalisedB);
// Slot of the daily tables in the crop variant; daysSoFar counts the current day (1 on the first).
int CropDayArrayIndex(int daysSoFar, int calendarDay);

}  // namespace tarvo::farm
