#include "farm/blocks/crop_block.h"

namespace tarvo::farm {

TCropFeedTotals CropFeedTotals;

void ClearCropFeedTotals() {
  CropFeedTotals.FedDM.Fill(0.0);
  CropFeedTotals.FedDigestDM.Fill(0.0);
}

void CalcCropBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                   int LiquidDisposal, TReportSettingsV6& ReportSettings, TGHGEmissionFactorsV6& GHGFactors,
                   bool FeedIteration) {}

void PrepassCropBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown,
                      TGHGEmissionFactorsV6& GHGFactors, bool Iteration) {}

void CalcCropBlockRemovedSupplements(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                                     int BlockIndex, int ClimateIndex, int NearestTown,
                                     const PerBlock<bool>& AnimalBlocks, bool Prepass,
                                     const BlockByType<double>& Shares) {}

}  // namespace tarvo::farm
