#pragma once
// Fodder rotation and supplement block-target checks.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Fodder crops need pastoral land to rotate through, at least 4 ha of it for every ha of crop. The
// message is not cleared first.
bool CheckFodderCropRotation(std::string& Message);
// Every supplement fed on paddocks has pastoral land (or its named blocks) to be fed on; sets
// FeedRerunFlag when a block's supplement goes to paddocks. The carries-farm-animals flags are those of
// ListBlockNamesAndFlags.
bool CheckSupplementBlockTargets(TFarmDataV6& Farm, std::string& Message);

// The rules of one paddock supplement; CarriesAnimals is indexed by block position.
bool CheckImportedSupplementTarget(const TFarmSuppItemV6& Item, const PerBlock<bool>& CarriesAnimals,
                                   std::string& Message);
bool CheckStoredSupplementTarget(const TSupStoredV6& Item, const PerBlock<bool>& CarriesAnimals,
                                 std::string& Message);
bool CheckMadeSupplementTarget(const TBlockSuppRemovedV6& Item, int BlockNumber,
                               const PerBlock<bool>& CarriesAnimals, std::string& Message);

}  // namespace tarvo::farm
