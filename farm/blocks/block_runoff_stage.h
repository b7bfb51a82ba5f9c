#pragma once
// The stages that move nutrients along the paths water takes off a block: runoff with the P loss
// components, the grass filter strip's P removal, the artificial drains' share of the leaching and
// drainage, and the N an artificial wetland takes from the drain water with its report rows.
#include "farm/blocks/block_state.h"
#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// The seventeen P loss values of the block's P runoff model (kg P/ha/yr), 1-based: 1..5 the drained
// P of the five liquid effluent kinds, 6..7 of the two applied (solid effluent) series, 8 the soil P
// in drainage, 9..13 the P of the effluent kinds in runoff, 14..15 of the applied series, 16 the P of
// irrigation and the monthly fertiliser sources, 17 the soil P in runoff.
using PLossValues = std::array<double, 18>;
PLossValues PLossValuesOf(const BlockPRunoffLoss& loss);
// BlockPLossComponents 1..5 from the seventeen values.
std::array<double, 6> PLossComponentsOf(const PLossValues& v);

// Shared forms.
void CalcBlockRunoff(BlockWorkState& s, TBlockV6& block, int blockNo, int region, int liquidDisposal);
void CalcBlockRiparian(BlockWorkState& s, TBlockV6& block, int blockNo);
void ApplyBlockDrainage(BlockWorkState& s, TBlockV6& block, int blockNo);
void ReportBlockWetland(BlockWorkState& s, TBlockV6& block, int run, int blockNo);

// The pastoral unit's stages.
void CalcPastoralBlockIrrigation(TBlockV6& Block, int BlockNo, int Region, int FDELiquidDisposal);
void CalcPastoralBlockRiparian(TBlockV6& Block, int BlockNo);
void ApplyPastoralBlockWetland(TBlockV6& Block, int BlockNo);
void ReportPastoralBlockWetland(TBlockV6& Block, int RunIndex, int BlockNo);

}  // namespace tarvo::farm
