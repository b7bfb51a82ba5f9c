#include "farm/system/feed_supply.h"

namespace tarvo::farm {

bool CheckFeedSupply(TFeedRecord& Feed, std::string& Message) {
  Message.clear();
  return true;
}

}  // namespace tarvo::farm
