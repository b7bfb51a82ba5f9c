#include "farm/system/supplement_feeding.h"

namespace tarvo::farm {

void CalcImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& PadLeftovers,
                            TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                            bool GoatsPresent, const PerBlock<bool>& Carries, double& ItemME,
                            double& ForageME, PerType<double>& FedDM, PerType<double>& FedDigestDM) {}

void CalcStoredSupplement(TSupStoredV6& Item, TleftOverV6& PadLeftovers, TPastleftOverV6& PastureLeftovers,
                          const BlockByType<double>& Shares, bool GoatsPresent, const PerBlock<bool>& Carries,
                          PerType<double>& FedDM, PerType<double>& FedDigestDM) {}

void CalcBlockRemovedSupplement(TBlockSuppRemovedV6& Item, TleftOverV6& PadLeftovers,
                                TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                bool GoatsPresent, const PerBlock<bool>& Carries, bool NoStorageLoss,
                                int SourcePastureType, int SourceBlock, int ItemIndex, PerType<double>& FedDM,
                                PerType<double>& FedDigestDM) {}

}  // namespace tarvo::farm
