#pragma once
// The crop block model (crop and fodder-crop blocks): the crop pre-pass of the feed pass, the
// pre-pass of supplements removed from the block and the final pass, and the two-year crop
// calendar that they, the animal-presence set-up and the input checks read.
#include "farm/blocks/crop_block_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Crop fed to each animal type, summed by the crop pre-pass: dry matter and digestible dry matter
// (kg); the feed pass turns them into the crop's mean digestibility. FeedingLoss: the nutrients of
// crop cut for the shed and the pads lost in feeding out there (kg for the farm), which the farm
// budget counts as a loss; kept from the feed pass the animals were fed by, as the final block pass
// adds to the crop tables again.
struct TCropFeedTotals {
  PerType<double> FedDM, FedDigestDM;
  PerNutrient FeedingLoss;
};
extern TCropFeedTotals CropFeedTotals;
void ClearCropFeedTotals();
// Hands the farm crop-feed tables summed so far to the feed allocation: the crop ME by place of the
// model state (CropShedME .. CropInSituME) and the crop feed totals. Each pre-pass calls it last, so
// the tables hold every crop block of the pass.
void StoreCropFeedByPlace();

void CalcCropBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                   int LiquidDisposal, TReportSettingsV6& ReportSettings, TGHGEmissionFactorsV6& GHGFactors,
                   bool FeedIteration);
void PrepassCropBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown,
                      TGHGEmissionFactorsV6& GHGFactors, bool Iteration);
void CalcCropBlockRemovedSupplements(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                                     int BlockIndex, int ClimateIndex, int NearestTown,
                                     const PerBlock<bool>& AnimalBlocks, bool Prepass,
                                     const BlockByType<double>& Shares);

// Month of year 1..12 of calendar month 0..24: the calendar starts the month after FinalMonth.
int CropCalendarMonthOfYear(int finalMonth, int calendarMonth);
// The block's FinalMonth as the calendar takes it (12 when not a month).
int CropBlockFinalMonth(const TBlockV6& block);

// Clears the unit state of a block; builds the calendar of the block into the state.
void ClearCropBlockState(CropBlockState& s);
void SetupCropBlock(CropBlockState& s, TBlockV6& Block, int Region, int Town);
// Reporting-year averages of the soil tests of the crops in force.
void LoadCropBlockMonths(CropBlockState& s, TBlockV6& Block);

// The calendar of the block: crop code, full development and harvest (including seed-harvest)
// flags of calendar months 1..24. Without a model region everything is 0 and false. It works on a
// scratch state of its own and leaves the unit's state and the model state untouched.
void GetCropBlockCalendar(TBlockV6& Block, int Region, int Town, CropMonthCodes& Codes,
                          CropMonthFlags& FullyDevelopedFlags, CropMonthFlags& HarvestFlags);

// Fractions of the animal types that graze or are fed the crop of calendar month 1..24, or of the
// crop before the calendar for month 0.
void GetCropMonthAnimalShares(const TBlockV6& Block, int BlockNo, int CalendarMonth, int MonthOfYear,
                              PerType<double>& Shares);

}  // namespace tarvo::farm
