#pragma once
// The crop block model (crop and fodder-crop blocks): the crop pre-pass of the feed pass, the
// pre-pass of supplements removed from the block and the final pass.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Crop fed to each animal type, summed by the crop pre-pass: dry matter and digestible dry matter
// (kg); the feed pass turns them into the crop's mean digestibility.
struct TCropFeedTotals {
  PerType<double> FedDM, FedDigestDM;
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
                                     const BlockByType<double>& Shares);

}  // namespace tarvo::farm
