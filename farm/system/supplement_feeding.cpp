#include "farm/system/supplement_feeding.h"

namespace tarvo::farm {

TSupplementFeedMeans SupplementFeedMeans;

void ClearSupplementFeedingTables() { SupplementFeedMeans = TSupplementFeedMeans{}; }

void CalcImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                            const PerBlock<bool>& AnimalBlocks, bool GoatsPresent,
                            const BlockByNutrient& FeedConcentrations, PerNutrient& Values,
                            PerNutrient& Weights, double& X, double& Y) {}

void CalcStoredSupplement(TSupStoredV6& Item, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                          const PerBlock<bool>& AnimalBlocks, bool GoatsPresent,
                          const BlockByNutrient& FeedConcentrations, PerNutrient& Values,
                          PerNutrient& Weights) {}

void CalcBlockRemovedSupplement(TBlockSuppRemovedV6& Item, TleftOverV6& LeftOver,
                                TPastleftOverV6& PastLeftOver, int ItemIndex, int BlockIndex, int PastureType,
                                bool CutAndCarry, const PerBlock<bool>& AnimalBlocks, bool GoatsPresent,
                                const BlockByNutrient& FeedConcentrations, PerNutrient& Values,
                                PerNutrient& Weights) {}

}  // namespace tarvo::farm
