#pragma once
// The walks of the calculation driver over the farm's supplements and blocks: each clears the tables
// it fills, then calls the model entry of each block's type for that pass.
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

enum BlockTypeCode : int {
  kPastoralBlockType = 1,
  kFodderCropBlockType = 2,
  kCutCarryBlockType = 3,
  kFruitCropBlockType = 4,
  kCropBlockType = 5,
  kOutdoorPigsBlockType = 6,
  kTreesScrubBlockType = 7,
  kRiparianBlockType = 8,
  kWetlandBlockType = 9,
  kHouseBlockType = 10,
  kLysimeterBlockType = 11,
};

// Carries: the blocks that carry farm animals; Shares: percent of the feed eaten on each block that
// each animal type eats [block][type].
void RunFarmFeedPass(TFarmDataV6& Farm, int ClimateIndex, int NearestTown, const PerBlock<bool>& Carries,
                     const BlockByType<double>& Shares, bool FeedIteration);
void RerunCropFeedPass(TFarmDataV6& Farm, int ClimateIndex, int NearestTown);
void RunBlockPrepass(TFarmDataV6& Farm, bool Prepass, const PerBlock<bool>& AnimalBlocks,
                     const BlockByType<double>& FeedConcentrations);
void RerunPastoralBlocks(TFarmDataV6& Farm);
void RunSupplementPartitionPass(TFarmDataV6& Farm, const PerBlock<bool>& Carries,
                                const BlockByType<double>& Shares);
void RunOutdoorPigBlocks(TFarmDataV6& Farm);
void RunBlockModels(TFarmDataV6& Farm, int Case, bool FeedIteration);
// The length of one run of the farm model: within it a feed pass leaves out the crop feed clear that
// no crop model has made necessary since the last one; outside it every feed pass clears them.
struct TFeedPassRun {
  TFeedPassRun();
  ~TFeedPassRun();
  TFeedPassRun(const TFeedPassRun&) = delete;
  TFeedPassRun& operator=(const TFeedPassRun&) = delete;
};

}  // namespace tarvo::farm
