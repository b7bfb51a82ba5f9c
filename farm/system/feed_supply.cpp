#include "farm/system/feed_supply.h"

namespace tarvo::farm {

bool CheckFeedSupply(const PerType<double>& AnnualME, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
