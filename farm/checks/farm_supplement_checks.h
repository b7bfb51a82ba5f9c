#pragma once
// The stored-supplement and imported-supplement sections: each item's category, type, amount and
// destination against the animals, blocks and feeding structures of the farm. Both note which
// animal types are fed in the milking shed, on the feed pad and on the wintering pad, for the
// feeding-structure check that runs after the blocks.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Stored items, animal-health supplements, storage losses and pasture left-overs; called with an
// empty message. Sets pane code 8.
bool CheckStoredSupplements(TFarmDataV6& Farm, std::string& Message);
// Imported items; clears the message. Sets pane code 9.
bool CheckImportedSupplements(TFarmDataV6& Farm, std::string& Message);
// Group 1 dairy, 2 non-dairy.
bool CheckAnimalHealthSupplements(TFarmDataV6& Farm, int Group, const PerType<bool>& AnimalClassPresent,
                                  std::string& Message);
// PastoralArea: ha of pastoral blocks of the farm under test (the paddock test needs some).
bool CheckImportedSupplementItem(TFarmSuppItemV6& Item, int BlockCount, double PastoralArea,
                                 std::string& Message);
bool CheckSupplementItemBasics(TFarmSuppItemV6& Item, std::string& Message);
bool CheckSupplementKeyData(TFarmSuppItemV6& Item, std::string& Message);
bool CheckStoredSupplementItem(TSupStoredV6& Item, int BlockCount, std::string& Message);
bool CheckImportedSupplementTiming(TFarmSuppItemV6& Item, const PerBlock<bool>& BlockCarriesAnimals,
                                   const PerBlock<std::string>& BlockNames, std::string& Message,
                                   int BlockCount);
bool CheckStoredSupplementTiming(TSupStoredV6& Item, const PerBlock<bool>& BlockCarriesAnimals,
                                 const PerBlock<std::string>& BlockNames, std::string& Message,
                                 int BlockCount);

}  // namespace tarvo::farm
