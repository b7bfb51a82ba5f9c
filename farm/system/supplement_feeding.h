#pragma once
// Supplement feeding: dry matter and energy of each supplement by destination, animal type, block and
// month (the first supplement pass).

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Weighted mean nutrient contents of each supplement source, and the imported-supplement ratio.
struct TSupplementFeedMeans {
  PerNutrient Imported, Stored, Removed;
  double ImportedRatio = 0.0;
};
extern TSupplementFeedMeans SupplementFeedMeans;

void ClearSupplementFeedingTables();
void CalcImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                            const PerBlock<bool>& AnimalBlocks, bool GoatsPresent,
                            const BlockByNutrient& FeedConcentrations, PerNutrient& Values,
                            PerNutrient& Weights, double& X, double& Y);
void CalcStoredSupplement(TSupStoredV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                          const PerBlock<bool>& AnimalBlocks, bool GoatsPresent,
                          const BlockByNutrient& FeedConcentrations, PerNutrient& Values,
                          PerNutrient& Weights);
void CalcBlockRemovedSupplement(TBlockSuppRemovedV6& Item, TleftOverV6& LeftOver,
                                TPastleftOverV6& PastLeftOver, int ItemIndex, int BlockIndex, int PastureType,
                                bool CutAndCarry, const PerBlock<bool>& AnimalBlocks, bool GoatsPresent,
                                const BlockByNutrient& FeedConcentrations, PerNutrient& Values,
                                PerNutrient& Weights);

}  // namespace tarvo::farm
