#include "farm/run/case_report.h"

namespace tarvo::farm {

void BuildCaseReport(TFarmDataV6& Farm, int Case) {}

}  // namespace tarvo::farm
