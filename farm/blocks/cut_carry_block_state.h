#pragma once
// The cut-and-carry unit's one working state: the shared block frame plus what only the cut-and-carry
// stages keep. Terms rows are those of the budget line they feed (per ha of block and year): 1
// fertiliser, 2 lime, 4 other inputs outside the farm tables, 6 rain, 7 N fixation, 8 irrigation
// water, 9 soil release, 13/14/19/20 effluent, 27 leaching, 28 runoff, 31 organic pool, 32 inorganic
// soil pool, 33 (stays 0), 34 fertiliser pool, 35/36 losses to air, 37 N to air from other inputs,
// 45 removed in the cuts, 46 flood-irrigation outwash, 55 taken by the artificial drains.
#include <array>

#include "farm/blocks/block_p_loss_risk.h"
#include "farm/blocks/block_state.h"

namespace tarvo::farm {

struct CutCarryBlockState : BlockWorkState {
  // ---- Cut-and-carry stages (soil pass, budget, comments) ----
  double SoilPassNLeaching = 0;     // kg N/ha/yr the leaching stage takes as row 27 N
  double SoilPassNImmobilised = 0;  // kg N/ha/yr the pool-change stage adds to row 31 N
  // Standing herbage N after each step of the soil pass (element 0 the start), kg N/ha.
  std::array<double, 25> StandingHerbageN{};
  double NInDrainage = 0;  // mg N/L of the block's drainage, for the comments
  TPLossRiskCategories PLossRisk;
};

CutCarryBlockState& CutCarryState();

// The DM the cuts take off the block, kg DM/ha/yr: what the first supplement pass sums per block.
inline double CutCarryRemovedDM(int blockNo) { return ModelWorkingArrays.RemovedSuppBlockHarvest(blockNo); }

}  // namespace tarvo::farm
