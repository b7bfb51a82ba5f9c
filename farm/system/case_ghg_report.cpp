#include "farm/system/case_ghg_report.h"

namespace tarvo::farm {

void ListBlockNamesAndFlags(TFarmDataV6& Farm, PerBlock<bool>& AnimalBlocks,
                            PerBlock<std::string>& BlockNames) {}

}  // namespace tarvo::farm
