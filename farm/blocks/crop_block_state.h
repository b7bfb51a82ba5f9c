#pragma once
// The crop unit's one working state (crop and fodder-crop blocks): the shared block frame plus the
// two-year crop calendar that the set-up builds and the stages of the monthly crop model, the soil
// pass and the budget read. Calendar series run over months 0..24; month 0 is the state before
// the calendar, months 13..24 are the reporting year.
#include <array>

#include "farm/blocks/block_state.h"
#include "farm/blocks/crop_disposal.h"
#include "farm/science/crop_table.h"

namespace tarvo::farm {

inline constexpr int kCropReportFirstMonth = 13;

struct CropCalendar {
  CropMonthCodes CropCode{};          // crop code in force
  CropMonthCodes CropAge{};           // months since sowing, 0 without a crop
  CropMonthCodes MonthsSinceEvent{};  // months since the last sowing or cultivation
  CropMonthCodes SowingPractice{};    // cultivation practice of the last sowing, 3 after a cultivation
  CropMonthFlags FullyDeveloped{};
  CropMonthValues ThermalTime{};  // sum of monthly mean temperatures since sowing
  CropMonthValues DevelopmentFraction{};
  CropMonthValues RegrowthThermalTime{}, RegrowthDeficit{};
  CropMonthFlags HarvestFlag{};         // a harvest or crop-end month
  CropMonthFlags DefoliationEnded{};    // the month ends a defoliation
  CropMonthValues RegrowthRatio{}, RegrowthComplement{};
  // Month of year of each calendar month (0 for month 0).
  CropMonthCodes MonthOfYear{};
};

struct CropBlockState : BlockWorkState {
  CropCalendar Calendar;
  int FinalMonth = 12;
  bool FodderCrop = false;
  double AnnualMeanTemperature = 0;  // deg C
  MonthValues MonthlyTemperature{};  // by month of year

  // Reporting-year averages of the soil tests of the crops in force.
  double AverageOlsenP = 0, AverageQTK = 0, AverageQTCa = 0, AverageQTMg = 0, AverageQTNa = 0;

  // Per calendar month: fertiliser of the five N forms (two tables: every dressing, incorporated
  // dressings), their sum, and the soil pass's root-zone water, stage fraction, crop N uptake
  // demand and fertiliser N uptake limit.
  std::array<CropMonthValues, 6> FertiliserForms{}, IncorporatedForms{};
  std::array<CropMonthValues, 5> SecondForms{};  // the four second (P) forms
  CropMonthValues FertiliserN{};
  CropMonthValues OrganicNApplied{}, OrganicNHeld{}, OrganicNWeighted{};
  CropMonthValues RootDepth{}, RootZoneWater{}, StageFraction{};
  CropMonthValues CropNUptakeDemand{}, FertiliserNUptakeLimit{};
  MonthValues EffluentN{};  // the 12 monthly effluent N values

  // What the monthly crop model leaves for the soil pass, the budget and the greenhouse-gas rows.
  CropModelOutputs Model;
  std::array<NutrientValues, 13> MonthlyInputs{};  // inputs of the monthly model, months 1..12
  // Root and stover residues the soil N pool model returns at the start and end of the year.
  NutrientValues RootResiduesStart{}, RootResiduesEnd{};

  // N scalars of rows 47..49 and the K and Ca of row 49.
  double Row47N = 0, Row48N = 0, Row49N = 0, Row49K = 0, Row49Ca = 0;
  // The urine patches of the reporting year by month of year: N volatilised, denitrified, leached.
  MonthValues PatchVolatilised{}, PatchDenitrified{}, PatchLeached{};

  // Crop feed of each animal type and block the pre-pass leaves for the feed allocation.
  BlockByType<double> CropFeed;
};

CropBlockState& CropState();

}  // namespace tarvo::farm
