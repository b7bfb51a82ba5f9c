#pragma once
// The models of the minor block types (trees and scrub, riparian, wetland, house) and the rain
// deposition that the farm budget adds for the farm area outside the blocks.

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void RunTreesAndScrubBlock(TBlockV6& Block, int Case, int BlockIndex);
void RunRiparianBlock(int Case, int BlockIndex);
void RunWetlandBlock(int Case, int BlockIndex);
void RunHouseBlock(TBlockV6& Block, int ClimateIndex, int Case, int BlockIndex);
void AddBlockRainNutrientInputs(int Case, double Area);

}  // namespace tarvo::farm
