// Helpers of the stock reconciliation: terrain factor of each animal type, expected monthly numbers
// of a breeding group, the month number of a monthly reconciliation entry, young stock by age, and the
// bookkeeping of liveweight entering, standing on and leaving the farm with its transport (kg x km).
// Monthly arrays are indexed by calendar month 1..12; walks run July to June.
#pragma once

#include <array>
#include <cstdint>

#include "farm/data/UdataStockreconcil.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

using AgeTable = Table<double, 25>;  // [age in months 1..24]
using MonthCounts = Table<int32_t, kMonthDim>;

// Monthly diet ME concentration (MJ/kg DM) of the type: its ME requirement over the dry matter of the
// pasture and supplements it eats, at least 7; months without a requirement take the pasture ME. A
// pasture ME of 0 is first set from the climate zone's pasture ME.
void FillAnimalClassTable(int32_t Type, int32_t ClimateIndex, PerMonth& DietME);

// AnimalTerrainFactor: area-weighted mean topography class of the blocks carrying each type.
void SetupAnimalHelper();

// Expected numbers of a breeding group by calendar month; returns the number of the last month.
int32_t CheckAnimalMonthHelper(int32_t Type, int32_t StartMonth, double PeakNumber, double RatePercent,
                               int32_t MonthOffset, MonthCounts& Expected);

// Mid-month number of one monthly reconciliation entry; Carry holds the number at the month's end.
int32_t ReconcilMonthNumber(const TMonthStockReconcilV6& Entry, int32_t MonthIndex, int32_t& Carry);

// Adds the monthly numbers of grid row Row of the type to ByAge, ageing from StartAge.
void AddNumbersByAge(const TStockReconV6& StockRecon, int32_t Type, int32_t StartAge, AgeTable& ByAge,
                     int32_t Row);

// Lactating does by goat row 1..30 and calendar month: all-year milkers every month, other milking does
// for the recorded lactation length from the kidding day BirthDay (day of the year) in FirstMonth.
using GoatRowMonths = Table<double, 31, kMonthDim>;
void CountLactatingGoats(TStockReconV6& StockRecon, int32_t BirthDay, int32_t FirstMonth,
                         GoatRowMonths& Numbers);

// Start-of-month-gain weights: the first month with animals gets StartWeight + its gain.
void BuildMonthlyLiveweights(const PerMonth& Numbers, const PerMonth& Gains, double StartWeight,
                             PerMonth& Weights);

// Adds Kg to the sheep sale total chosen by breeding unit and by Age >= 9.
void AddSheepSales(int32_t Age, bool BreedingUnit, double Kg);

// One breeding row of a grid.
struct BreedingFlowRow {
  int32_t Type = 0;
  PerMonth Numbers, Gains, OffFarm;  // head; kg a month; head grazed off
  double StartWeight = 0.0;          // kg
  double Cows = 0.0;                 // head of the group culled from
  double CullWeight = 0.0;           // kg a head culled
  double RatePercent = 0.0;          // culling
  double GrazeOffDistance = 0.0;     // km
};
void AccumulateBreedingFlows(const BreedingFlowRow& Row);

// One other grid row.
struct GridFlowRow {
  int32_t Type = 0;
  PerMonth Numbers, Gains;
  double StartWeight = 0.0;
  int32_t Fate = 0;    // field 21: 1 sold store, 2 sold to works
  int32_t Source = 0;  // field 20: 1 bought in
  double BroughtDistance = 0.0;
  int32_t StartAge = 0;  // months, for the sheep sale totals
  bool BreedingUnit = false;
};
// Adult rows: weights from BuildMonthlyLiveweights, standing also counted as breeding.
void AccumulateAdultFlows(const GridFlowRow& Row);
// Other rows: mid-month weights.
void AccumulateGridFlows(const GridFlowRow& Row);

// One row kept by the monthly reconciliation.
struct ReconcilFlowRow {
  int32_t Type = 0;
  bool BreedingUnit = false;
  PerMonth Numbers, Gains;
  double StartWeight = 0.0;
  double BroughtDistance = 0.0, GrazeOffDistance = 0.0;           // km, used where an entry gives none
  int32_t StartAge = 0;                                           // months, for the sheep sale totals
  std::array<const TMonthStockReconcilV6*, kMonthDim> Entries{};  // [calendar month], null for none
};
void AccumulateReconcilFlows(const ReconcilFlowRow& Row);

// Young stock by age in months 1..24; the dairy fields are read for dairy types only.
struct YoungStockFlowRow {
  int32_t Type = 0;
  AgeTable Liveweight, WeightPerHead, Numbers;              // kg by age; kg a head; head
  double Needed = 0.0, Entering = 0.0;                      // replacements needed; heifers entering the herd
  double ReplacementDistance = 0.0, BroughtDistance = 0.0;  // km
  double MeanReferenceWeight = 0.0;                         // kg a head
};
void AccumulateYoungStockFlows(const YoungStockFlowRow& Row);

// Replacements bought in when fewer heifers enter the herd than are needed.
void AccumulateReplacementShortfall(int32_t Type, double Needed, double Entering, double ReplacementDistance,
                                    double BroughtDistance, double Weight);

}  // namespace tarvo::farm
