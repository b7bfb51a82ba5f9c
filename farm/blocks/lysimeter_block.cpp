#include "farm/blocks/lysimeter_block.h"

namespace tarvo::farm {

void CalcLysimeterBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown) {}

}  // namespace tarvo::farm
