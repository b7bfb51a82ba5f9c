/*
 * The riparian-strip step does nothing: a call leaves Farm as it was.
 */
#include "farm/science/riparian_strips.h"

namespace tarvo::farm {

void CalcRiparianStrips(TFarmDataV6& Farm, int Case) {}

}  // namespace tarvo::farm
