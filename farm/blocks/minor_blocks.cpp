#include "farm/blocks/minor_blocks.h"

namespace tarvo::farm {

void RunTreesAndScrubBlock(TBlockV6& Block, int Case, int BlockIndex) {}

void RunRiparianBlock(int Case, int BlockIndex) {}

void RunWetlandBlock(int Case, int BlockIndex) {}

void RunHouseBlock(TBlockV6& Block, int ClimateIndex, int Case, int BlockIndex) {}

void AddBlockRainNutrientInputs(int Case, double Area) {}

}  // namespace tarvo::farm
