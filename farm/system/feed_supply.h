#pragma once
// Feed supply of the animal classes against their demand.
#include <string>

#include "farm/data/model_state.h"

namespace tarvo::farm {

bool CheckFeedSupply(const PerType<double>& AnnualME, std::string& Message);

}  // namespace tarvo::farm
