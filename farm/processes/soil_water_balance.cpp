#include "farm/processes/soil_water_balance.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/input_predicates.h"
#include "farm/science/kept_results.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/tolerance.h"
#include "platform/number_format.h"

// Inputs of a run: the block's soil water limits of the two stores (FC, WP, SAT), the surface store's
// bounds (EMIN, EMAX), root-zone water and cover by month, its climate (rain category and monthly
// rain, PET class or monthly PET, temperature, snow), effluent water, and its irrigation system with
// the monthly irrigation settings. Outputs: monthly and annual sums of the reported year, the three
// daily block tables, the daily soil water fraction and the monthly irrigation texts.

namespace tarvo::farm {

DailyBlockTable DailyBlockRunoff;
DailyBlockTable DailyBlockDrainage;
DailyBlockTable DailyBlockWaterInput;
DailyDayTable DailySoilWaterFraction;

namespace {

using tolerance::IsNonZero;
using tolerance::IsPositive;
using tolerance::IsZero;
using tolerance::RoundToInt;

constexpr double kInitialStoreFraction = 0.5657;
// Crop variant: initial store fraction by start month 1..12 (the month before crop month 1).
constexpr double kCropInitialStoreFraction[13] = {0,   0.5404, 0.7035, 0.7136, 0.9813, 1.0,   1.0,
                                                  1.0, 0.9506, 0.7831, 0.6909, 0.6133, 0.5657};
constexpr double kUpperDrainageShare = 0.75;     // UD = FC + 0.75 (SAT - FC)
constexpr double kReadilyAvailableShare = 0.5;   // RAW = 0.5 RZ
constexpr double kProfileStoreRootDepth = 60.0;  // cm: deeper roots get a profile store of their own
constexpr double kSaturationExcessFactor = 1.1;  // x SAT
constexpr double kSurfaceStoreTranspiration = 1.4;
constexpr double kBorderDykeOutwash = 0.16;       // share of the applied depth, system 7
constexpr double kControlledFloodOutwash = 0.08;  // system 6, managed months
constexpr int kControlledFlood = 6;
constexpr int kBorderDyke = 7;
constexpr double kPuggedCapacityFactor = 0.8;
constexpr double kCompactedCapacityFactor = 0.8;
constexpr double kDrainedCapacityFactor = 4.0;  // I + 4 I x drained fraction
constexpr double kFrostDepthFactor = 3.0;       // mm per hour and degree of frost a day
constexpr double kHydrophobicityCoefficient[4] = {0.0484, 0.0484, 0.2644, 0.6077};  // class 0..3
constexpr double kTopographyInfiltrationFactor[5] = {1.0, 3.0, 1.0, 0.75, 0.5};     // class 1..4
constexpr double kInfiltrationClayDecay = -0.0267;                                  // per % clay
constexpr double kInfiltrationBase = 90.54;                                         // mm a day
constexpr double kInfiltrationFieldShare = 0.75;                                    // g = 0.75 FC1
constexpr int kDaysWrap = DaysPerYear;
constexpr int kDaysPerMonthDecember = 31;

// Wetness factors
constexpr double kWetnessClayIntercept = 89.922, kWetnessClaySlope = 0.4297, kWetnessClayCap = 83.0;
constexpr double kWetnessOffsetGroup2 = 0.12, kWetnessOffsetOther = 0.19;
constexpr double kWetnessFieldShare = 0.9, kWetnessUpperStep = 0.1, kWetnessUpperLimit = 0.9;
constexpr double kWetnessTemperatureTop = 50.0, kWetnessTemperatureScale = 600.0;
constexpr double kWetnessAmplitude = 30.0, kWetnessDayScale = 600.0, kWetnessFloor = 0.004;

constexpr double kUpdateStoreStart = 0.6133;

bool IsModelledBlockType(int blockType) { return (blockType >= 1 && blockType <= 6) || blockType == 11; }

// A block with a column of the daily tables and a row of irrigation texts.
bool HasBlockColumn(int blockNumber) { return blockNumber >= 1 && blockNumber <= kMaxBlocks; }

double SafeRatio(double a, double b) { return IsPositive(b) ? a / b : 0.0; }

// `m` is a scratch month that takes every setting, so one serves all months of a run.
bool IsManagedMonth(TIrrManagementMonV6& m, const IrrigationMonthSettings& s) {
  m.Inputmethod = s.Inputmethod;
  m.SMassessment = s.SMassessment;
  m.SMuse = s.SMuse;
  m.DefaultOption = s.DefaultOption;
  m.SpecifiedDepth = s.SpecifiedDepth;
  m.MaximumDepth = s.MaximumDepth;
  m.ReturnPeriod = s.ReturnPeriod;
  m.CriticalMethod = s.CriticalMethod;
  m.TriggerPoint = s.TriggerPoint;
  m.TargetPoint = s.TargetPoint;
  m.UseOutwash = s.UseOutwash;
  m.ApplicationDepth = s.ApplicationDepth;
  m.FrostDegree = s.FrostDegree;
  m.FrostHours = s.FrostHours;
  m.FrostDays = s.FrostDays;
  return HasIrrigationMonthData(m);
}

int WrapDay(int y) { return y > kDaysWrap ? y - kDaysWrap : y; }

int FoldDay(int c) {
  while (c > DaysPerYear) c -= DaysPerYear;
  return c;
}

void ZeroExceptWetness(DailyWaterBalanceMonthly& mo) {
  for (PeriodValues* v :
       {&mo.MeanProfileStore, &mo.ProfileDrainage, &mo.MeanTopsoilStore, &mo.TopsoilDrainage,
        &mo.IrrigationApplied, &mo.Runoff, &mo.Transpiration, &mo.SoilEvaporation})
    v->fill(0.0);
}

// DayToMonth of every day the runs reach (calendar days 1..1095), looked up once rather than
// searched for each of the 730 days of a run.
constexpr int kMonthTableDays = 3 * DaysPerYear;
const std::array<int8_t, kMonthTableDays + 1>& MonthOfDayTable() {
  static const auto table = [] {
    std::array<int8_t, kMonthTableDays + 1> t{};
    for (int d = 0; d <= kMonthTableDays; ++d) t[d] = static_cast<int8_t>(DayToMonth(d));
    return t;
  }();
  return table;
}

int MonthOfDay(const std::array<int8_t, kMonthTableDays + 1>& table, int day) {
  return day >= 0 && day <= kMonthTableDays ? table[day] : DayToMonth(day);
}

// The constants of one store's drainage and runoff, worked out once a run instead of every day.
struct StoreConstants {
  double Fc = 0, Wp = 0, Ud = 0, Ksat = 0;
  double Gap = 0;                 // UD - FC
  double HalfFc = 0;              // 0.5 FC
  double HydrophobicFc = 0;       // FC x the hydrophobicity coefficient
  double SaturationExcessAt = 0;  // 1.1 SAT
  bool FcPositive = false;
  // 1 - exp(-KSAT / gap): worked out on the first day that needs it, so that a store which never
  // drains that way raises no floating-point flag that the day-by-day form would not.
  double DrainShare = 0;
  bool DrainShareKnown = false;
};

StoreConstants StoreConstantsOf(double fc, double wp, double sat, double ud, double ksat,
                                double hydrophobicityCoefficient) {
  StoreConstants k;
  k.Fc = fc, k.Wp = wp, k.Ud = ud, k.Ksat = ksat;
  k.Gap = ud - fc;
  k.HalfFc = 0.5 * fc;
  k.HydrophobicFc = fc * hydrophobicityCoefficient;
  k.SaturationExcessAt = kSaturationExcessFactor * sat;
  k.FcPositive = IsPositive(fc);
  return k;
}

bool IsPuggedMonth(int puggingOccurrence, int month) {
  return (puggingOccurrence == 3 && month >= 5 && month <= 8) || puggingOccurrence == 4;
}

// CalcLayerDrainageAndRunoff over a store's constants.
inline void DrainStore(StoreConstants& k, bool pugged, bool secondStore, double waterInput, double rain,
                       double infiltrationCapacity, double et, double runoffIn, double& runoff,
                       double& drainage, double& store) {
  const double s = store;
  const double fc = k.Fc;
  // Infiltration excess.
  if (secondStore) {
    runoff = runoffIn;
  } else if (rain > 0) {
    double capacity = 0.0;
    if (k.FcPositive) {
      const double f = SafeRatio(s, s + k.HydrophobicFc);
      const double v = std::min(((fc - s) / (std::fabs(fc - s) + k.HalfFc) + 1) / 2, 1.0);
      capacity = infiltrationCapacity * v * f;
      if (pugged) capacity *= kPuggedCapacityFactor;
    }
    runoff = std::max(waterInput - capacity, 0.0);
  } else {
    runoff = 0.0;
  }
  // Drainage above field capacity. Equal field capacity and upper drainage point (saturation at
  // field capacity) drain the whole excess or the conductivity's share at once.
  double d = 0.0;
  const double ksat = k.Ksat;
  if (s > fc && ksat > 0) {
    const double gap = k.Gap, ud = k.Ud;
    const double a = s > ud ? (s - ud) / ksat : 0.0;
    if (a <= 0) {
      if (gap > 0) {
        if (!k.DrainShareKnown) {
          k.DrainShare = 1 - std::exp(-ksat / gap);
          k.DrainShareKnown = true;
        }
        d = k.DrainShare * (s - fc);
      } else {
        d = s - fc;
      }
    } else if (a < 1) {
      d = (gap > 0 ? gap * (1 - std::exp(-ksat * (1 - a) / gap)) : 0.0) + ksat * a;
    } else {
      d = ksat;
    }
    d = std::max(d, 0.0);
  }
  drainage = d;
  // Saturation excess.
  if (s - d > k.SaturationExcessAt) runoff += s - d - k.SaturationExcessAt;
  store = std::max(s + waterInput - et - runoff - d, k.Wp);
}

// The schedule of one managed day, worked out in the day loop itself.
inline double ScheduledIrrigationDepthOf(int counter, int system, int smAssessment, double deficit,
                                         double awc1, int smUse, double specifiedDepth, double maximumDepth,
                                         int returnPeriod, int criticalMethod, double triggerPoint,
                                         double targetPoint) {
  double depth = 0.0;
  if (system == kControlledFlood || system == kBorderDyke || smAssessment == 1 || smAssessment == 2) {
    if (counter >= returnPeriod) depth = specifiedDepth;
  } else if (smUse == 1) {
    if (IsBelowTrigger(criticalMethod, triggerPoint, deficit, awc1) &&
        (returnPeriod < 1 || counter >= returnPeriod))
      depth = specifiedDepth;
  } else if (smUse == 2) {
    if (counter >= returnPeriod) {
      const double t = DepthToTarget(criticalMethod, targetPoint, deficit, awc1);
      depth = t;
      if (specifiedDepth > 0 && specifiedDepth > t) depth = specifiedDepth;
      if (maximumDepth > 0 && depth > maximumDepth) depth = maximumDepth;
    }
  } else if (smUse == 3) {
    depth = DepthFromTriggerToTarget(criticalMethod, triggerPoint, targetPoint, deficit, awc1);
  }
  if (depth < 0) depth = 0.0;
  return depth;
}

inline void ScheduleManagedDay(double lossPct, double evaporationPct, int system, double fc1, double s1,
                               double awc1, double outwashFraction, const IrrigationMonthSettings& month,
                               int& counter, double& depth, double& loss, double& evaporation,
                               double& outwash) {
  const double deficit = std::max(fc1 - s1, 0.0);
  depth = ScheduledIrrigationDepthOf(counter, system, month.SMassessment, deficit, awc1, month.SMuse,
                                     month.SpecifiedDepth, month.MaximumDepth, month.ReturnPeriod,
                                     month.CriticalMethod, month.TriggerPoint, month.TargetPoint);
  if (IsZero(depth)) {
    ++counter;
  } else {
    counter = 1;
    SplitIrrigationLosses(system, lossPct, evaporationPct, depth, outwashFraction, loss, evaporation,
                          outwash);
  }
}

// TranspirationRatio with the test of RAW against zero made once a month.
inline double TranspirationRatioOf(double r, double rwp, double raw, bool rawZero, double e, double emin,
                                   double pet) {
  const double a = r - rwp;
  if (r < rwp || rawZero) return 0.0;
  if (a < pet) return a * std::min(1.0, a / raw) / pet;
  if (e - emin > pet || a > raw) return 1.0;
  return a / raw;
}

// What a run leaves in the shared tables besides its results: the daily values of the block's
// column and of the soil water fraction, by slot, and the monthly irrigation texts.
struct DailyWaterRecord {
  std::array<double, WaterBalanceDays + 1> Runoff{}, Drainage{}, WaterInput{}, Fraction{};
  std::array<bool, WaterBalanceDays + 1> Written{};
  int WrittenCount = 0;  // slots marked in Written
  WaterRunStamp Stamp = 0;
  std::array<std::array<std::string, 3>, MonthsPerYear + 1> IrrigationTexts{};  // [month][text 1..2]
};

// One run of either variant into `mo`, `an` and `daily`; the shared tables are left alone. The crop
// variant walks calendar days from the first day of the month after the start month until crop
// month 25 would begin; the plain one walks days 1..730. The wetness factors are not worked out here.
// The reported sums of the period being walked, kept apart from the monthly tables until the walk
// leaves it: each sum starts at 0 and takes the period's days in order, as the tables would.
struct ReportedPeriodSums {
  int Period = 0;  // 0 before the first reported day
  double Runoff = 0, ProfileStore = 0, ProfileDrainage = 0, Irrigation = 0, Transpiration = 0,
         SoilEvaporation = 0, TopsoilStore = 0, TopsoilDrainage = 0, Outwash = 0, Loss = 0, Evaporation = 0;
  // Writes the sums of the period left into the tables and starts those of `next`.
  void MoveTo(int next, DailyWaterBalanceMonthly& mo, PeriodValues& outwash, PeriodValues& loss,
              PeriodValues& evaporation) {
    if (Period != 0) {
      mo.Runoff[Period] = Runoff;
      mo.MeanProfileStore[Period] = ProfileStore;
      mo.ProfileDrainage[Period] = ProfileDrainage;
      mo.IrrigationApplied[Period] = Irrigation;
      mo.Transpiration[Period] = Transpiration;
      mo.SoilEvaporation[Period] = SoilEvaporation;
      mo.MeanTopsoilStore[Period] = TopsoilStore;
      mo.TopsoilDrainage[Period] = TopsoilDrainage;
      outwash[Period] = Outwash;
      loss[Period] = Loss;
      evaporation[Period] = Evaporation;
    }
    *this = ReportedPeriodSums{};
    Period = next;
  }
};

// One body for both variants, each compiled apart so that the day loop of the plain year carries
// none of the crop calendar's tests.
template <bool Crop>
void RunWaterBalanceOf(const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& mo,
                       DailyWaterBalanceAnnual& an, DailyWaterRecord& daily) {
  constexpr bool crop = Crop;
  ZeroExceptWetness(mo);
  an = {};
  daily.Written.fill(false);
  daily.WrittenCount = 0;
  for (auto& texts : daily.IrrigationTexts)
    for (std::string& text : texts) text.clear();
  const bool modelled = IsModelledBlockType(in.BlockType);
  const bool hasColumn = HasBlockColumn(in.BlockNumber);
  const int periods = crop ? CropCalendarMonths : MonthsPerYear;
  const int firstReported = crop ? MonthsPerYear + 1 : 1;
  const int startMonth =
      (in.CropStartMonth >= 1 && in.CropStartMonth <= MonthsPerYear) ? in.CropStartMonth : 12;
  const int firstCalendarMonth = crop ? (startMonth == 12 ? 1 : startMonth + 1) : 1;
  auto calendarMonthOf = [&](int p) {
    return crop ? (firstCalendarMonth - 1 + p - 1) % MonthsPerYear + 1 : p;
  };

  // Step 1: derived values and the starting stores.
  const double awc1 = in.FC1 - in.WP1, awc2 = in.FC2 - in.WP2;
  const double ud1 = in.FC1 + kUpperDrainageShare * (in.SAT1 - in.FC1);
  const double ud2 = in.FC2 + kUpperDrainageShare * (in.SAT2 - in.FC2);
  const int system = modelled ? in.IrrigationSystem : 0;
  const double lossPct = system > 0 ? IrrigationLossPct(system, awc1) : 0.0;
  const double evapPct = system > 0 ? IrrigationEvaporationPct(system) : 0.0;
  const double ksat = 1000.0 * GetThousandthOrClassDefault(in.EnteredConductivity, in.ConductivityClass);
  const bool monthlyPET = modelled && in.UseMonthlyPET;
  double annualPET = in.EnteredPET;
  if (in.EnteredPET < 1)
    annualPET = (in.PETClass >= 1 && in.PETClass <= PETClassCount) ? DefaultAnnualPET[in.PETClass] : 0.0;
  const double petScale = CalcDailyPETScale(annualPET, in.PETClass, in.PETSeasonality, monthlyPET ? 2 : 0);
  const PETYearCurves* petCurves = monthlyPET ? nullptr : PETCurvesOf(in.PETClass, in.PETSeasonality);
  double coefficient = 0.0;
  const double infiltration =
      CalcInfiltrationCapacity(in.HydrophobicityClass, in.TopsoilClay, in.Topography, in.FC1,
                               in.TopsoilCompacted, in.DrainageFraction, coefficient);
  StoreConstants topsoil = StoreConstantsOf(in.FC1, in.WP1, in.SAT1, ud1, ksat, coefficient);
  StoreConstants profile = StoreConstantsOf(in.FC2, in.WP2, in.SAT2, ud2, ksat, coefficient);
  const bool sat1Positive = IsPositive(in.SAT1);
  // Inputs the day loop reads every day, held apart from the tables it writes.
  const double emin = in.EMIN, emax = in.EMAX, wp1 = in.WP1, sat1 = in.SAT1;
  const auto& rz = in.RootZoneWater;
  double rwp = SafeRatio(in.WP2 * rz[1], awc2);
  double raw = kReadilyAvailableShare * rz[1];
  const double f0 = crop ? kCropInitialStoreFraction[startMonth] : kInitialStoreFraction;
  double s1 = in.WP1 + f0 * awc1, s2 = in.WP2 + f0 * awc2;
  double e = in.EMIN + f0 * (in.EMAX - in.EMIN), r = rwp + f0 * rz[1];
  const bool profileStore = in.RootingDepth > kProfileStoreRootDepth;
  // The daily rain series of the block's category; another category has no rain.
  const int category = in.RainfallCategory;
  const bool rainSeries = category >= 1 && category <= DailyRainfallCategoryCount;

  // Step 2: monthly set-up.
  PeriodValues monthDepth{}, appliedSum{}, outwashSum{}, lossSum{}, evapSum{};
  std::array<bool, CropCalendarMonths + 1> managed{};
  if (modelled) {
    TIrrManagementMonV6 scratch(nullptr);
    for (int p = 1; p <= periods; ++p) {
      const IrrigationMonthSettings& s = in.Irrigation[p];
      if (s.Inputmethod == 2) {
        monthDepth[p] = FrostProtectionDepth(s.FrostHours, s.FrostDays, s.FrostDegree);
        if (p >= firstReported) an.FrostIrrigation += monthDepth[p];
      } else if (s.Inputmethod == 3) {
        monthDepth[p] = s.ApplicationDepth;
      } else {
        managed[p] = IsManagedMonth(scratch, s);
      }
    }
  }
  const IrrigationMonthSettings& dec = in.Irrigation[MonthsPerYear];
  int counter = InitialDaysSinceIrrigation(dec.ReturnPeriod, dec.SMassessment, dec.SMuse,
                                           managed[MonthsPerYear], managed[1]);

  // Steps 4..15: the day loop.
  double rainSum = 0.0, etSum = 0.0, irrigationSum = 0.0, runoffSum = 0.0, drainageSum = 0.0;
  double rainScale = 1.0, outwashFraction = 0.0;
  // Values that hold for a whole month.
  double snowOfDay = 0.0, surfaceShare = 0.0, cover = 0.0, rootZoneTop = 0.0;
  bool pugged = false, rawZero = false;
  // A month of a fixed depth puts the same depth on every day; a managed month is scheduled daily.
  bool fixedDepthMonth = false, scheduledMonth = false;
  double fixedDepth = 0.0, fixedLoss = 0.0, fixedEvaporation = 0.0, fixedOutwash = 0.0;
  // A month's rain scale depends on the month alone, and both years see each month.
  MonthValues rainScaleOf{};
  MonthFlags rainScaleKnown{};
  bool effluentPending = false;
  int prevMonth = 0, p = 0;
  std::array<double, DaysPerYear + 1> petOfDay;
  std::array<bool, DaysPerYear + 1> petKnown{};
  const auto& monthOfDay = MonthOfDayTable();
  const int firstDay = MonthStartDay[firstCalendarMonth];
  const int lastDay = crop ? firstDay + WaterBalanceDays - 1 : WaterBalanceDays;
  ReportedPeriodSums sums;
  // The day of the year of calendar day c, stepped with c.
  int y = FoldDay(firstDay) - 1;
  for (int c = firstDay, k = 1; c <= lastDay; ++c, ++k) {
    if (++y > DaysPerYear) y -= DaysPerYear;
    const int m = MonthOfDay(monthOfDay, c);
    const bool monthStart = m != prevMonth;
    if (monthStart) {
      if (crop) {
        ++p;
        if (p > CropCalendarMonths) break;
      } else {
        p = m;
      }
    }
    const bool reported = crop ? p >= firstReported : c > DaysPerYear;
    if ((crop && monthStart && p == firstReported) || (!crop && c == DaysPerYear + 1)) {
      appliedSum.fill(0.0);
      outwashSum.fill(0.0);
      lossSum.fill(0.0);
      evapSum.fill(0.0);
    }
    const IrrigationMonthSettings& s = in.Irrigation[p];
    if (monthStart) {
      prevMonth = m;
      if (!rainScaleKnown[m]) {
        rainScaleOf[m] = GetMonthRainfallScale(m, category, in.Rainfall);
        rainScaleKnown[m] = true;
      }
      rainScale = rainScaleOf[m];
      effluentPending = modelled && IsNonZero(in.EffluentWater[m]);
      outwashFraction = 0.0;
      if (system == kBorderDyke && s.UseOutwash == 1)
        outwashFraction = kBorderDykeOutwash;
      else if (system == kControlledFlood && managed[p])
        outwashFraction = kControlledFloodOutwash;
      fixedDepthMonth = modelled && (s.Inputmethod == 2 || s.Inputmethod == 3) && monthDepth[p] > 0;
      scheduledMonth = modelled && !fixedDepthMonth && s.Inputmethod == 1 && managed[p];
      if (fixedDepthMonth) {
        fixedOutwash = 0.0;
        ApplyMonthlyIrrigationDepth(m, system, lossPct, evapPct, outwashFraction, monthDepth[p], fixedDepth,
                                    fixedLoss, fixedEvaporation, fixedOutwash);
      }
      if (managed[p]) {
        if (counter == 0) counter = std::max(s.ReturnPeriod, 1);
      } else {
        counter = 0;
      }
      if (crop && p >= 2) {
        rwp = SafeRatio(in.WP2 * rz[p], awc2);
        raw = kReadilyAvailableShare * rz[p];
        r += SafeRatio(s2 * (rz[p] - rz[p - 1]), awc2);
      }
      if (modelled) snowOfDay = in.Snow[m] / MonthLength[m];
      surfaceShare = SafeRatio(rz[p], awc2);
      cover = in.Cover[p];
      rootZoneTop = rwp + rz[p];
      pugged = IsPuggedMonth(in.PuggingOccurrence, m);
      rawZero = IsZero(raw);
    }

    // Water reaching the soil.
    const double rain = (rainSeries ? DailyRainfallSeries[y][category] : 0.0) * rainScale;
    double depth = 0.0, loss = 0.0, evaporation = 0.0, outwash = 0.0, snow = 0.0, effluent = 0.0;
    // Both years see the same rain on a day of the year, and so the same PET.
    if (!petKnown[y]) {
      petOfDay[y] = monthlyPET
                        ? DailyPETFromMonthly(m, rain, in.PET[m])
                        : (petCurves != nullptr ? DailyPETOfCurves(*petCurves, y, rain) : 0.0) * petScale;
      petKnown[y] = true;
    }
    const double pet = petOfDay[y];
    if (modelled) {
      snow = snowOfDay;
      if (effluentPending) {
        const double next3 = GetDailyRainfall(WrapDay(y + 1), category) +
                             GetDailyRainfall(WrapDay(y + 2), category) +
                             GetDailyRainfall(WrapDay(y + 3), category);
        if (IsZero(next3)) {
          effluent = in.EffluentWater[m];
          effluentPending = false;
        }
      }
      if (fixedDepthMonth) {
        depth = fixedDepth, loss = fixedLoss, evaporation = fixedEvaporation, outwash = fixedOutwash;
      } else if (scheduledMonth) {
        ScheduleManagedDay(lossPct, evapPct, system, in.FC1, s1, awc1, outwashFraction, s, counter, depth,
                           loss, evaporation, outwash);
      }
      appliedSum[p] += depth;
    }
    const double w = depth - outwash + rain + snow + effluent;

    // Evaporation and transpiration.
    double soilDemand = 0.0, plantDemand = 0.0;
    SplitEvaporationDemand(soilDemand, plantDemand, pet, w, cover);
    double es = LimitSoilEvaporation(e, emin, soilDemand);
    double tr = TranspirationRatioOf(r, rwp, raw, rawZero, e, emin, pet) * plantDemand;
    double et = es + tr;
    if (s2 - et < wp1) es = tr = et = 0.0;

    // Runoff and drainage of the stores.
    double runoff = 0.0, drainage = 0.0;
    DrainStore(topsoil, pugged, false, w, rain, infiltration, et, 0.0, runoff, drainage, s1);
    double profileDrainage = drainage;
    if (profileStore) {
      double profileRunoff = 0.0;
      DrainStore(profile, pugged, true, w, rain, infiltration, et, runoff, profileRunoff, profileDrainage,
                 s2);
    } else {
      s2 = s1;
    }

    // Surface and root-zone stores.
    e = e + w - es - tr * surfaceShare * kSurfaceStoreTranspiration - runoff;
    e = std::max(std::min(e, emax), emin);
    r = r + w - es - tr - runoff;
    r = std::max(std::min(r, rootZoneTop), rwp);

    // Daily values and the reported sums.
    const int slot = crop ? CropDayArrayIndex(k, c) : c;
    daily.Runoff[slot] = runoff;
    daily.Drainage[slot] = drainage;
    daily.WaterInput[slot] = w;
    daily.Fraction[slot] = sat1Positive ? s1 / sat1 : 0.0;
    if (crop) {
      if (!daily.Written[slot]) ++daily.WrittenCount;
      daily.Written[slot] = true;
    }
    if (reported) {
      if (p != sums.Period) sums.MoveTo(p, mo, outwashSum, lossSum, evapSum);
      sums.Runoff += runoff;
      sums.ProfileStore += s2;
      sums.ProfileDrainage += profileDrainage;
      sums.Irrigation += depth;
      sums.Transpiration += tr;
      sums.SoilEvaporation += es;
      sums.TopsoilStore += s1;
      sums.TopsoilDrainage += drainage;
      sums.Outwash += outwash;
      sums.Loss += loss;
      sums.Evaporation += evaporation;
      rainSum += rain;
      runoffSum += runoff;
      drainageSum += drainage;
      etSum += et;
      irrigationSum += depth;
    }
  }

  sums.MoveTo(0, mo, outwashSum, lossSum, evapSum);

  // The plain year writes each of its days once.
  if (!crop) {
    std::fill(daily.Written.begin() + 1, daily.Written.end(), true);
    daily.WrittenCount = WaterBalanceDays;
  }

  // Step 16: end of the run.
  an.Runoff = runoffSum;
  an.Drainage = drainageSum;
  an.Evapotranspiration = etSum;
  an.GrossIrrigation = irrigationSum;
  double snowTotal = 0.0, effluentTotal = 0.0;
  for (int q = firstReported; q <= periods; ++q) {
    const int cm = calendarMonthOf(q);
    const double days = MonthLength[cm];
    mo.MeanProfileStore[q] /= days;
    if (!modelled) continue;
    mo.MeanTopsoilStore[q] /= days;
    snowTotal += in.Snow[cm];
    effluentTotal += in.EffluentWater[cm];
    // The outwash runs off out of the applied depth, so the gross irrigation adds only the losses
    // on top of it; the outwash leaves the year's water once, in the closure.
    if (monthDepth[q] > 0 || managed[q]) {
      an.IrrigatedMonthsIrrigation += mo.IrrigationApplied[q];
      an.GrossIrrigation += lossSum[q] + evapSum[q];
      an.IrrigationLoss += lossSum[q];
      an.Outwash += outwashSum[q];
    }
    if (hasColumn) {
      const int t = q - firstReported + 1;
      daily.IrrigationTexts[t][1] = platform::FormatFloat("0", appliedSum[q] + lossSum[q] + evapSum[q]);
      daily.IrrigationTexts[t][2] = platform::FormatFloat("0", mo.IrrigationApplied[q]);
    }
  }
  an.SnowWater = snowTotal;

  // Closure: the evapotranspiration that balances the year's water.
  double et = RoundToInt(rainSum + an.GrossIrrigation + snowTotal + effluentTotal -
                         (an.Drainage + an.Runoff + an.IrrigationLoss + an.Outwash));
  if (et < 0) {
    // More water out than in: the drainage gives up the difference. Without drainage there is
    // nothing to scale and the drainage stays 0.
    if (IsPositive(an.Drainage)) {
      const double scale = (an.Drainage + et) / an.Drainage;
      for (int q = firstReported; q <= periods; ++q) mo.TopsoilDrainage[q] *= scale;
      an.Drainage += et;
    }
    et = 0.0;
  }
  an.Evapotranspiration = et;
}

void RunWaterBalance(const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& mo,
                     DailyWaterBalanceAnnual& an, DailyWaterRecord& daily, bool crop) {
  if (crop)
    RunWaterBalanceOf<true>(in, mo, an, daily);
  else
    RunWaterBalanceOf<false>(in, mo, an, daily);
}

// The daily values of a run into the block's column of the daily tables and the soil water
// fraction, and its irrigation texts into the block's row (all twelve months are rewritten).
void PublishDailyRecord(const DailyWaterRecord& daily, int blockNumber) {
  const bool hasColumn = HasBlockColumn(blockNumber);
  const WaterRunStamp run = daily.Stamp;
  // Both variants write every slot 1..730 once; the mask is read only if a run wrote others.
  const bool everyDay = daily.WrittenCount == WaterBalanceDays && !daily.Written[0];
  if (everyDay) {
    // A table still holding this run is left as it is.
    if (DailySoilWaterFraction.HeldRun(0) != run) DailySoilWaterFraction.PutRun(0, &daily.Fraction[1], run);
    if (hasColumn) {
      if (DailyBlockRunoff.HeldRun(blockNumber) != run)
        DailyBlockRunoff.PutRun(blockNumber, &daily.Runoff[1], run);
      if (DailyBlockDrainage.HeldRun(blockNumber) != run)
        DailyBlockDrainage.PutRun(blockNumber, &daily.Drainage[1], run);
      if (DailyBlockWaterInput.HeldRun(blockNumber) != run)
        DailyBlockWaterInput.PutRun(blockNumber, &daily.WaterInput[1], run);
    }
  } else {
    for (int slot = 0; slot <= WaterBalanceDays; ++slot) {
      if (!daily.Written[slot]) continue;
      if (hasColumn) {
        DailyBlockRunoff(slot, blockNumber) = daily.Runoff[slot];
        DailyBlockDrainage(slot, blockNumber) = daily.Drainage[slot];
        DailyBlockWaterInput(slot, blockNumber) = daily.WaterInput[slot];
      }
      DailySoilWaterFraction(slot) = daily.Fraction[slot];
    }
    DailySoilWaterFraction.Hold(0, run);
    if (hasColumn) {
      DailyBlockRunoff.Hold(blockNumber, run);
      DailyBlockDrainage.Hold(blockNumber, run);
      DailyBlockWaterInput.Hold(blockNumber, run);
    }
  }
  if (hasColumn)
    for (int t = 1; t <= MonthsPerYear; ++t)
      for (int k = 1; k <= 2; ++k)
        RunResultTables.IrrigationMonthTexts(blockNumber, t, k) = daily.IrrigationTexts[t][k];
}

// Runs with the same inputs give the same results, and a block's water balance is asked for with
// the same inputs by the prepass, the block model and its re-run, by a block of the same soils,
// climate and management (a dairy farm's effluent block), and by the next call of a farm with the
// same soils and climate. The last few runs are kept and put back when every byte of the inputs
// matches. The block number only says where the results go, and a run reads no more of it than
// whether the block has a column (for the irrigation texts): the key keeps just that, and a run is
// put back under the block number asked for.
struct KeptRun {
  DailyWaterBalanceInputs In;  // the key: padding cleared, so that the bytes compare
  bool Crop = false;
  int Rounding = 0;  // the floating-point rounding mode of the run
  bool Valid = false;
  DailyWaterBalanceMonthly Monthly;
  DailyWaterBalanceAnnual Annual;
  DailyWaterRecord Daily;
};
constexpr std::size_t kKeptRuns = 8;  // most recent first; about 30 KB each
std::vector<std::unique_ptr<KeptRun>>& KeptRuns() {
  static std::vector<std::unique_ptr<KeptRun>> runs;
  return runs;
}

// The results of a run for the caller: the wetness factors of a block type without a soil model
// are left as the caller had them.
void CopyResults(const KeptRun& run, DailyWaterBalanceMonthly& monthly, DailyWaterBalanceAnnual& annual) {
  if (IsModelledBlockType(run.In.BlockType)) {
    monthly = run.Monthly;
  } else {
    monthly.MeanProfileStore = run.Monthly.MeanProfileStore;
    monthly.ProfileDrainage = run.Monthly.ProfileDrainage;
    monthly.MeanTopsoilStore = run.Monthly.MeanTopsoilStore;
    monthly.TopsoilDrainage = run.Monthly.TopsoilDrainage;
    monthly.IrrigationApplied = run.Monthly.IrrigationApplied;
    monthly.Runoff = run.Monthly.Runoff;
    monthly.Transpiration = run.Monthly.Transpiration;
    monthly.SoilEvaporation = run.Monthly.SoilEvaporation;
  }
  annual = run.Annual;
}

void CalcOrReuseWaterBalance(const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& monthly,
                             DailyWaterBalanceAnnual& annual, bool crop) {
  auto& runs = KeptRuns();
  // The inputs with their padding bytes cleared, so that equal inputs have equal bytes.
  static DailyWaterBalanceInputs key;
  key = in;
  key.BlockNumber = HasBlockColumn(in.BlockNumber) ? 1 : 0;
  ClearPadding(key);
  const int rounding = std::fegetround();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    KeptRun& run = *runs[i];
    if (!run.Valid || run.Crop != crop || run.Rounding != rounding ||
        std::memcmp(&run.In, &key, sizeof(DailyWaterBalanceInputs)) != 0)
      continue;
    std::rotate(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(i),
                runs.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    PublishDailyRecord(run.Daily, in.BlockNumber);
    CopyResults(run, monthly, annual);
    return;
  }

  // Not kept: the oldest run's storage takes the new one, at the front.
  if (runs.size() < kKeptRuns)
    runs.insert(runs.begin(), std::make_unique<KeptRun>());
  else
    std::rotate(runs.begin(), runs.end() - 1, runs.end());
  KeptRun& run = *runs.front();
  run.Valid = false;
  run.In = key;
  ClearPadding(run.In);
  run.Crop = crop;
  run.Rounding = rounding;
  static WaterRunStamp lastStamp = 0;
  run.Daily.Stamp = ++lastStamp;
  {
    FloatErrorScope flags;
    RunWaterBalance(in, run.Monthly, run.Annual, run.Daily, crop);
    PublishDailyRecord(run.Daily, in.BlockNumber);
    DailyWaterBalanceMonthly& mo = run.Monthly;
    if (IsModelledBlockType(in.BlockType))
      CalcMonthlySoilWetnessFactors(in.SoilGroup, in.SubsoilClay, in.Temperature, SafeRatio(in.FC1, in.SAT1),
                                    mo.WetnessARaw, mo.WetnessBRaw, mo.FractionSum, mo.WetnessANormalised,
                                    mo.WetnessBNormalised);
    run.Valid = !FloatErrorScope::Raised();
  }
  CopyResults(run, monthly, annual);
}

}  // namespace

void CalcDailyWaterBalance(const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& monthly,
                           DailyWaterBalanceAnnual& annual) {
  CalcOrReuseWaterBalance(in, monthly, annual, false);
}

void CalcDailyWaterBalanceCrop(const DailyWaterBalanceInputs& in, DailyWaterBalanceMonthly& monthly,
                               DailyWaterBalanceAnnual& annual) {
  CalcOrReuseWaterBalance(in, monthly, annual, true);
}

void UpdateSoilWaterStore(const MonthValues& rainfall, const MonthValues& soilEvaporation,
                          const MonthValues& transpiration, double minStore, double maxStore,
                          const MonthValues& irrigation, const MonthValues& runoff, const MonthValues& snow,
                          const MonthValues& /*cover*/, MonthValues& store, MonthValues& drainage) {
  double s = minStore + (maxStore - minStore) * kUpdateStoreStart;
  for (int pass = 0; pass < 2; ++pass) {
    for (int m = 1; m <= MonthsPerYear; ++m) {
      const double n =
          s + irrigation[m] + rainfall[m] + snow[m] - transpiration[m] - soilEvaporation[m] - runoff[m];
      drainage[m] = std::max(n - maxStore, 0.0);
      store[m] = std::max(n - drainage[m], minStore);
      s = store[m];
    }
  }
}

// Irrigation ---------------------------------------------------------------------------------------

double FrostProtectionDepth(int frostHours, int frostDays, double frostDegree) {
  return kFrostDepthFactor * frostHours * frostDegree * frostDays;
}

double IrrigationLossPct(int system, double awc1) {
  if (system == 1) return awc1 >= 75 ? 2.0 : 3.0;
  if (system >= 2 && system <= 5) return 3.0;
  if (system == kControlledFlood || system == kBorderDyke) return 5.0;
  return 0.0;
}

double IrrigationEvaporationPct(int system) {
  if (system == 1) return 3.0;
  if (system >= 2 && system <= 5) return 2.0;
  return 0.0;
}

int InitialDaysSinceIrrigation(int decemberReturnPeriod, int decemberSMassessment, int decemberSMuse,
                               bool decemberManaged, bool januaryManaged) {
  if (!decemberManaged || !januaryManaged) return 0;
  if (!(decemberSMassessment <= 2 || decemberSMuse == 2)) return 0;
  const int p = decemberReturnPeriod;
  // No return period: nothing carries over from December, and the first managed month starts at 1.
  if (p < 1) return 0;
  if (p > kDaysPerMonthDecember) return 1;
  if (p >= kDaysPerMonthDecember - p) return kDaysPerMonthDecember - p;
  return kDaysPerMonthDecember - p * RoundToInt(static_cast<double>(kDaysPerMonthDecember) / p);
}

void SplitIrrigationLosses(int system, double lossPct, double evaporationPct, double depth,
                           double outwashFraction, double& loss, double& evaporation, double& outwash) {
  loss = depth * lossPct / 100.0;
  evaporation = depth * evaporationPct / 100.0;
  if (system == kControlledFlood || system == kBorderDyke) outwash = depth * outwashFraction;
}

void ApplyMonthlyIrrigationDepth(int month, int system, double lossPct, double evaporationPct,
                                 double outwashFraction, double monthlyDepth, double& depth, double& loss,
                                 double& evaporation, double& outwash) {
  depth = (month >= 1 && month <= MonthsPerYear) ? monthlyDepth / MonthLength[month] : 0.0;
  SplitIrrigationLosses(system, lossPct, evaporationPct, depth, outwashFraction, loss, evaporation, outwash);
}

void ScheduleManagedIrrigation(double lossPct, double evaporationPct, int system, double fc1, double s1,
                               double awc1, double outwashFraction, const IrrigationMonthSettings& month,
                               int& counter, double& depth, double& loss, double& evaporation,
                               double& outwash) {
  ScheduleManagedDay(lossPct, evaporationPct, system, fc1, s1, awc1, outwashFraction, month, counter, depth,
                     loss, evaporation, outwash);
}

void CalcScheduledIrrigationDepth(int counter, int system, int smAssessment, double deficit, double awc1,
                                  int smUse, double specifiedDepth, double maximumDepth, int returnPeriod,
                                  int criticalMethod, double triggerPoint, double targetPoint,
                                  double& depth) {
  depth = ScheduledIrrigationDepthOf(counter, system, smAssessment, deficit, awc1, smUse, specifiedDepth,
                                     maximumDepth, returnPeriod, criticalMethod, triggerPoint, targetPoint);
}

bool IsBelowTrigger(int criticalMethod, double triggerPoint, double deficit, double awc) {
  if (criticalMethod == 1) return deficit > (1 - triggerPoint / 100.0) * awc;
  if (criticalMethod == 2) return deficit > triggerPoint;
  return false;
}

double DepthToTarget(int criticalMethod, double targetPoint, double deficit, double awc) {
  double d = 0.0;
  if (criticalMethod == 1)
    d = deficit - (1 - targetPoint / 100.0) * awc;
  else if (criticalMethod == 2)
    d = deficit - targetPoint;
  return std::max(d, 0.0);
}

double DepthFromTriggerToTarget(int criticalMethod, double triggerPoint, double targetPoint, double deficit,
                                double awc) {
  double d = 0.0;
  if (criticalMethod == 1) {
    if (deficit > (1 - triggerPoint / 100.0) * awc) d = deficit - awc * (1 - targetPoint / 100.0);
  } else if (criticalMethod == 2) {
    if (deficit > triggerPoint) d = deficit - targetPoint;
  }
  return std::max(d, 0.0);
}

// One day's evaporation, infiltration and drainage ---------------------------------------------------

void SplitEvaporationDemand(double& soilDemand, double& plantDemand, double pet, double waterInput,
                            double cover) {
  plantDemand = cover * pet;
  soilDemand = (waterInput > 0 || cover >= 1) ? 0.0 : (1 - cover) * pet;
}

double LimitSoilEvaporation(double e, double emin, double soilDemand) {
  return std::max(std::min(soilDemand, e - emin), 0.1 * soilDemand);
}

double TranspirationRatio(double r, double rwp, double raw, double e, double emin, double pet) {
  return TranspirationRatioOf(r, rwp, raw, IsZero(raw), e, emin, pet);
}

double CalcInfiltrationCapacity(int hydrophobicityClass, double topsoilClay, int topography, double fc1,
                                bool compacted, double drainageFraction, double& hydrophobicityCoefficient) {
  const int h = (hydrophobicityClass >= 0 && hydrophobicityClass <= 3) ? hydrophobicityClass : 0;
  hydrophobicityCoefficient = kHydrophobicityCoefficient[h];
  if (!IsPositive(fc1)) return 0.0;
  const double g = kInfiltrationFieldShare * fc1;
  const double v = ((fc1 - g) / (std::fabs(fc1 - g) + 0.5 * fc1) + 1) / 2;
  const double w = g / (g + hydrophobicityCoefficient * fc1);
  const int t = (topography >= 1 && topography <= 4) ? topography : 0;
  double capacity = std::exp(kInfiltrationClayDecay * topsoilClay) * kInfiltrationBase / v / w *
                    kTopographyInfiltrationFactor[t];
  if (compacted) capacity *= kCompactedCapacityFactor;
  if (drainageFraction > 0) capacity += kDrainedCapacityFactor * capacity * drainageFraction;
  return capacity;
}

void CalcLayerDrainageAndRunoff(int puggingOccurrence, int month, bool secondStore, double waterInput,
                                double rain, double infiltrationCapacity, double hydrophobicityCoefficient,
                                double fc, double wp, double sat, double ud, double ksat, double et,
                                double runoffIn, double& runoff, double& drainage, double& store) {
  StoreConstants k = StoreConstantsOf(fc, wp, sat, ud, ksat, hydrophobicityCoefficient);
  DrainStore(k, IsPuggedMonth(puggingOccurrence, month), secondStore, waterInput, rain, infiltrationCapacity,
             et, runoffIn, runoff, drainage, store);
}

// Wetness factors ----------------------------------------------------------------------------------

void CalcMonthlySoilWetnessFactors(int soilGroup, double subsoilClay, const MonthValues& temperature,
                                   double fcOverSat, MonthValues& rawA, MonthValues& rawB,
                                   MonthValues& fractionSum, MonthValues& normalisedA,
                                   MonthValues& normalisedB) {
  const double c =
      std::min(kWetnessClayIntercept - kWetnessClaySlope * subsoilClay, kWetnessClayCap) / 100.0 -
      (soilGroup == 2 ? kWetnessOffsetGroup2 : kWetnessOffsetOther);
  const double theta = std::max(c, kWetnessFieldShare * fcOverSat);
  const double thetaU = std::min(theta + kWetnessUpperStep, kWetnessUpperLimit);
  rawA.fill(0.0);
  rawB.fill(0.0);
  fractionSum.fill(0.0);
  normalisedA.fill(0.0);
  normalisedB.fill(0.0);
  MonthValues tempFactor{};
  for (int m = 1; m <= MonthsPerYear; ++m)
    tempFactor[m] = (kWetnessTemperatureTop - temperature[m]) * temperature[m] / kWetnessTemperatureScale;
  const auto& monthOfDay = MonthOfDayTable();
  const DailyDayTable& fraction = DailySoilWaterFraction;  // read only: it keeps the run it holds
  for (int y = 1; y <= DaysPerYear; ++y) {
    const int m = monthOfDay[y];
    const double f = fraction(y + DaysPerYear);
    fractionSum[m] += f;
    if (f <= theta || theta >= 1) continue;
    const double x = (f - theta) / (1 - theta);
    const double a = std::sin(x * x * std::numbers::pi / 2) * kWetnessAmplitude * tempFactor[m];
    double u;
    if (f > kWetnessUpperLimit)
      u = 0.0;
    else if (f < thetaU)
      u = 1.0;
    else
      u = SafeRatio(kWetnessUpperLimit - f, kWetnessUpperLimit - thetaU);
    rawA[m] += a / kWetnessDayScale;
    rawB[m] += a * u / kWetnessDayScale;
  }
  MonthValues weights{};
  MonthlyWeightingCurve(weights);
  double sumA = 0.0, sumB = 0.0;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    rawA[m] = std::max(rawA[m], kWetnessFloor * weights[m]);
    rawB[m] = std::max(rawB[m], kWetnessFloor * weights[m]);
    sumA += rawA[m];
    sumB += rawB[m];
  }
  const double meanA = sumA / MonthsPerYear, meanB = sumB / MonthsPerYear;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    if (meanA > 0) normalisedA[m] = rawA[m] / meanA;
    if (meanB > 0) normalisedB[m] = rawB[m] / meanB;
  }
}

int CropDayArrayIndex(int daysSoFar, int calendarDay) {
  const int year = daysSoFar / (DaysPerYear + 1);
  if (year == 0) return calendarDay <= DaysPerYear ? calendarDay : calendarDay - DaysPerYear;
  if (year == 1) return calendarDay <= 2 * DaysPerYear ? calendarDay : calendarDay - DaysPerYear;
  return 0;
}

}  // namespace tarvo::farm
