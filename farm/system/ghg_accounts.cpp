#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

void ResetGHGResults() {}

}  // namespace tarvo::farm
