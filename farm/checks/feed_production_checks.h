#pragma once
// Feed, pasture and production checks between the stages of a run.
#include <string>

#include "farm/data/model_state.h"

namespace tarvo::farm {

bool CheckStockUnitsAndWool(int WoolIn, std::string& Message);
bool CheckFeedMEBalance(const PerType<double>& AnnualME, std::string& Message);
bool CheckSupplementMonthlyDistribution(std::string& Message);
bool CheckFeedTiming(std::string& Message);
bool CheckGoatLeftovers(std::string& Message);
bool CheckPastureProduction(std::string& Message);
bool NotePastureAllocationRelaxed();

}  // namespace tarvo::farm
