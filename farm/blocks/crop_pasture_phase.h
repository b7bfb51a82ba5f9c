#pragma once
// Pasture-like crops of a crop calendar (seed crops, annual ryegrass, grazed pasture, pasture):
// their monthly growth and defoliation, the continued defoliation, the stock factor and the
// defoliation plans of fodder crops, forages and specified defoliations.
#include "farm/blocks/crop_pool.h"

namespace tarvo::farm {

struct PastureCropGrowth {
  double SoilWaterPrevious = 0, SoilWater = 0, PastureNPercent = 0;
  CropVector PastureConc{};
  double YieldRatio = 1, WaterFactor = 0, TemperatureResponse = 0, PreviousDevelopment = 0;
  bool FullyDeveloped = false;
  double Development = 0;
};
// Grows one month; returns the growth G (kg DM/ha).
double GrowPastureCrop(int Code, int CropAge, CropVector& ResiduePool, CropVector& RootPool, CropVector& ForagePool,
                       CropVector& Uptake, double& ProductDM, double& ForageDM, const CropVector& RootContent,
                       const CropVector& ResidueContent, const PastureCropGrowth& w);

double CalcCropStockFactor(int BlockNo, int BlockType);

// Calendar month of the end of a continued defoliation that starts at StartMonth (25 when none
// lies ahead).
int ContinuedDefoliationEnd(const TCropBlockMonthV6& CropMonth, int StartMonth, int MonthOfYear);

// Spreads a continued defoliation over the months StartMonth..EndMonth (at most the plan's table).
void ContinueCropDefoliation(int StartMonth, int EndMonth, int MonthOfYear, const PerType<double>& AnimalShares,
                             CropDefoliationPlan& plan);

double EstimateContinuedGrazingDM(const TBlockV6& Block, int BlockNo, int StartMonth, double ProductYld,
                                  int MonthOfYear);

// The Defoliation months of the crop sown in SowingMonth, at most the plan's table.
void PlanForageDefoliations(const TBlockV6& Block, int BlockNo, int SowingMonth, int MonthOfYear,
                            CropDefoliationPlan& plan);
void PlanSpecifiedDefoliations(const TBlockV6& Block, int BlockNo, int SowingMonth, int MonthOfYear, double CropDM,
                               CropDefoliationPlan& plan);
void PlanDefoliationShares(const TBlockV6& Block, int BlockNo, int SowingMonth, int MonthOfYear, double CropDM,
                           int Count, const std::array<bool, kMaxDefoliations + 1>& Removal, int Additional,
                           CropDefoliationPlan& plan);

}  // namespace tarvo::farm
