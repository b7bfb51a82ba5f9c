#include "farm/run/report_settings.h"

namespace tarvo::farm {

void LoadReportSettings(TFarmDataV6& Farm) {}

}  // namespace tarvo::farm
