#pragma once
// Pasture-like crops of a crop calendar (seed crops, annual ryegrass, grazed pasture, pasture):
// their monthly growth and defoliation, the continued defoliation, the stock factor and the
// defoliation plans of fodder crops, forages and specified defoliations.
#include "farm/blocks/crop_pool.h"

namespace tarvo::farm {

// Month of year 1..12 of calendar month 0..24 of the block (month 0 is FinalMonth).
int CropMonthOfYear(const TBlockV6& Block, int CalendarMonth);

struct PastureCropGrowth {
  double SoilWaterPrevious = 0, SoilWater = 0, PastureNPercent = 0;
  CropVector PastureConc{};
  double YieldRatio = 1, WaterFactor = 0, TemperatureResponse = 0, PreviousDevelopment = 0;
  bool FullyDeveloped = false;
  double Development = 0;
};
// Grows one month; returns the growth G (kg DM/ha).
double GrowPastureCrop(int Code, int CropAge, CropVector& ResiduePool, CropVector& RootPool,
                       CropVector& ForagePool, CropVector& Uptake, double& ProductDM, double& ForageDM,
                       const CropVector& RootContent, const CropVector& ResidueContent,
                       const PastureCropGrowth& w);

double CalcCropStockFactor(int BlockNo, int BlockType);

// Spreads a continued defoliation over the months StartMonth..EndMonth by the animals' ME needs;
// returns the number of months it fills. A continued defoliation of more months than the plan's
// table is spread over the table's months and ends with them.
int ContinueCropDefoliation(int StartMonth, int EndMonth, int MonthOfYear,
                            const PerType<double>& AnimalShares, CropDefoliationPlan& plan);

double EstimateContinuedGrazingDM(const TBlockV6& Block, int BlockNo, int StartMonth, double ProductYld,
                                  int MonthOfYear);

// The Defoliation months of the crop sown in SowingMonth, at most the plan's table.
void PlanForageDefoliations(const TBlockV6& Block, int BlockNo, int SowingMonth, int MonthOfYear,
                            CropDefoliationPlan& plan);
void PlanSpecifiedDefoliations(const TBlockV6& Block, int BlockNo, int SowingMonth, int MonthOfYear,
                               double CropDM, double CropME, CropDefoliationPlan& plan);
// Defoliation i (1..Count) falls in Months[i] (0 for an added one).
void PlanDefoliationShares(const TBlockV6& Block, double CropDM, double CropME, int Count,
                           const std::array<int, kMaxDefoliations + 1>& Months,
                           const std::array<bool, kMaxDefoliations + 1>& Removal, CropDefoliationPlan& plan);

}  // namespace tarvo::farm
