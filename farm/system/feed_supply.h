#pragma once
// Feed supply of the animal classes against their demand.
#include <string>

#include "farm/data/run_records.h"

namespace tarvo::farm {

bool CheckFeedSupply(TFeedRecord& Feed, std::string& Message);

}  // namespace tarvo::farm
