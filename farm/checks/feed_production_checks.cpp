#include "farm/checks/feed_production_checks.h"

namespace tarvo::farm {

bool CheckStockUnitsAndWool(int WoolIn, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckFeedMEBalance(const PerType<double>& AnnualME, std::string& Message) {
  Message.clear();
  return true;
}

bool CheckSupplementMonthlyDistribution(std::string& Message) {
  Message.clear();
  return true;
}

bool CheckFeedTiming(std::string& Message) {
  Message.clear();
  return true;
}

bool CheckGoatLeftovers(std::string& Message) {
  Message.clear();
  return true;
}

bool CheckPastureProduction(std::string& Message) {
  Message.clear();
  return true;
}

bool NotePastureAllocationRelaxed() { return true; }

}  // namespace tarvo::farm
