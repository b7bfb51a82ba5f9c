#pragma once
// The models of the minor block types (trees and scrub, riparian, wetland, house) and the rain
// deposition that the farm budget adds for the farm area outside the blocks. Each block model
// writes its block's budget line from fixed per-ha amounts, rain and (house) sewage, its budget
// report lines, its P loss report cells and its P loss terms. None keeps state or raises.

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Budget amounts of a wetland or riparian block, kg/ha/yr.
inline constexpr double kWetlandRainN = 2.0;
inline constexpr double kWetlandFixationN = 1.0;
inline constexpr double kWetlandSoilReleaseP = 0.1;
// Trees and scrub of BushType 1 ("Pines") fix less N and release more P.
inline constexpr int kPinesBushType = 1;
inline constexpr double kPinesFixationN = 0.5;
inline constexpr double kPinesSoilReleaseP = 0.12;

// SewageDisposal codes of a house block.
enum : int {
  kConventionalSepticTank = 1,
  kReticulationOrCompost = 2,
  kOnSiteSepticPackage = 3,
};

void RunTreesAndScrubBlock(TBlockV6& Block, int RunIndex, int BlockNo);
void RunRiparianBlock(int RunIndex, int BlockNo);
void RunWetlandBlock(int RunIndex, int BlockNo);
void RunHouseBlock(TBlockV6& Block, int ClimateRegion, int RunIndex, int BlockNo);
// Adds the rain on `Area` ha that no block covers to the farm line (whole-farm kg) of the run.
void AddBlockRainNutrientInputs(int RunIndex, double Area);

}  // namespace tarvo::farm
