#pragma once
// The crop block model (crop and fodder-crop blocks): the crop pre-pass of the feed pass, the
// pre-pass of supplements removed from the block and the final pass.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Crop feed offered to animals, summed by the crop pre-pass: value and weight per nutrient; the feed
// pass turns them into Mean.
struct TCropFeedTotals {
  PerNutrient Value, Weight, Mean;
};
extern TCropFeedTotals CropFeedTotals;
void ClearCropFeedTotals();

void CalcCropBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                   int LiquidDisposal, TReportSettingsV6& ReportSettings, TGHGEmissionFactorsV6& GHGFactors,
                   bool FeedIteration);
void PrepassCropBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown,
                      TGHGEmissionFactorsV6& GHGFactors, bool Iteration);
void CalcCropBlockRemovedSupplements(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                                     int BlockIndex, int ClimateIndex, int NearestTown,
                                     const PerBlock<bool>& AnimalBlocks, bool Prepass,
                                     const BlockByNutrient& FeedConcentrations);

}  // namespace tarvo::farm
