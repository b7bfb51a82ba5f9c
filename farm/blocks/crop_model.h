#pragma once
// The monthly crop model of a crop or fodder-crop block: one walk over the 24 months of the
// block's two-year calendar that grows the crop in force, takes off what defoliations and
// harvests remove, hands residues, roots and grazed material to their destinations and records
// the uptake, the N standing in the crop and the plant material at the end of each year.
#include "farm/blocks/crop_pool.h"
#include "farm/science/climate.h"

namespace tarvo::farm {

// What the calendar set-up and the soil pass hand the crop model, calendar months 0..24.
struct CropCalendarInputs {
  CropMonthCodes CropCode{}, CropAge{}, MonthsSinceEvent{}, SowingPractice{};
  CropMonthFlags FullyDeveloped{}, HarvestFlag{};
  CropMonthValues DevelopmentFraction{}, RegrowthDeficit{}, RatioSeriesA{}, RatioSeriesB{};
  // Animal-type fractions of each calendar month's grazing or feeding (month 0: the crop before).
  std::array<PerType<double>, CropCalendarMonths + 1> MonthAnimalShares{};
  MonthValues Temperature{};    // deg C, month of year
  MonthValues Rainfall{};       // mm, month of year
  MonthValues Irrigation{};     // mm, month of year
  CropMonthValues SoilWater{};  // soil water term of the five top layers, calendar month
  // The water supply terms of the block (see CalcWaterSupplyFactor): plant-available and wilting
  // water of the root zone, the month's stored water (calendar month) and demand (month of year).
  double WaterAvailable = 0, WaterWilting = 0;
  CropMonthValues WaterStored{};
  MonthValues WaterDemand{};
  double Area = 0;  // ha of the block
  // The block's pasture: concentrations (% of DM) and the two monthly series.
  CropVector PastureConc{};
  MonthValues PastureN{}, PastureSecond{};
};

struct CropModelRun {
  int BlockNo = 0, Region = 0;
  bool StoreResults = false, UseFarmN2O = false, UseAnnualN2O = false, Flag = false, FinalPass = false;
};

// The crop model of the block in the crop unit's state: reads its calendar and site, writes
// CropState().Model.
void CalcCropBlockMonths(TBlockV6& Block, int BlockNo, int Region, bool StoreResults, bool UseFarmN2O,
                         bool UseAnnualN2O, bool Flag, bool FinalPass);

// Adds the block's animal-product removal (its row of BlockProductRemovalPerHa, kg/ha) to
// CropState().Model.AnimalProductTotal, which the budget's products row takes.
void AddCropBlockPigInputs(int BlockNo);

// The same walk on explicit inputs.
void RunCropBlockMonths(const TBlockV6& Block, const CropModelRun& run, const CropCalendarInputs& cal,
                        CropModelOutputs& out);

}  // namespace tarvo::farm
