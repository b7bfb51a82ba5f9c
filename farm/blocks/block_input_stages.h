#pragma once
// The input stages every block model with a fertiliser programme runs: fertiliser, lime and other
// (organic) inputs with their monthly N series, the leaching of each nutrient from soil and
// inputs, and the effluent, rain, irrigation-water and outwash terms. The shared forms work on any
// block state; the pastoral entry points on the pastoral unit's state with its differences.
#include "farm/blocks/block_state.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// Lime entered for the block as t/ha, by its Units code (1 tonnes for the block, 2 kg for the
// block, 3 kg/ha); a block without area has none.
double BlockLimeTonnesPerHa(const TLimeV6& lime, double area);
// The Mg content (%) of the lime the block's fertiliser programme brings this year: the Mg of its
// lime term over the programme's lime rate (kg/ha, BlockFertLime); 0 without programme lime.
double ProgrammeLimeMgPercent(const BlockWorkState& s, double programmeLime);

// The monthly effluent N that reaches the pasture: all effluent kinds of month m.
double BlockMonthlyEffluentN(const BlockWorkState& s, int month);

// The block's fertiliser totals as the farm accounts read them: its products, lime and other-input
// rates, held organic N and application counts go to the block's entries of the shared tables.
void StoreBlockFertiliserTotals(int blockNo, const BlockFertiliserTotals& totals);
// Shared forms. withRotationTables: the pastoral copy adds its month series to the fodder-rotation
// tables of a block that takes part in the rotation.
void CalcBlockFertiliser(BlockWorkState& s, TBlockV6& block, int blockNo, bool withRotationTables);
// What a block model's leaching passes differently from the pastoral model's.
struct BlockLeachingPolicy {
  // The soil class index of the K and Ca terms: the block's BD instead of its ParentMaterial.
  bool BulkDensityClass = false;
  bool CaFollowsKLeaching = false;  // Ca leaching driven by the K leached instead of the N leached
  bool SSecondFlagSet = false;      // S leaching's second flag set, instead of the block's dairy share > 0
  bool NaFollowsDrainage = false;   // Na leaching driven by the block's annual drainage, not the N leached
};
// Leaching (row 27) of nutrient 1..8; nLeaching is the N leaching of the model's soil pass.
void CalcBlockFertiliserNutrients(BlockWorkState& s, TBlockV6& block, int blockNo, int nutrient,
                                  double nLeaching, const BlockLeachingPolicy& policy = {});
// The K leaching potential that CalcBlockFertiliserNutrients weighs the K input against: it reads
// the site and the block, no fertiliser, so a caller that asks for K's leaching at many K inputs
// takes it once and hands it to CalcBlockKLeachingWith, which sets row 27 of K as
// CalcBlockFertiliserNutrients does.
double BlockKLeachingPotential(const BlockWorkState& s, const TBlockV6& block);
void CalcBlockKLeachingWith(BlockWorkState& s, const TBlockV6& block, double potential);
// What the farm effluent and imported-effluent models have for the blocks to receive.
EffluentSources GatherEffluentSources();
void CalcBlockEffluent(BlockWorkState& s, TBlockV6& block, int blockNo, bool withRotationTables);
void CalcBlockRainInputs(BlockWorkState& s, const TBlockV6& block, double annualRainfall);
// farmTotalArea: the area that the farm's recycled-outwash total takes for the block.
void CalcBlockIrrigationNutrients(BlockWorkState& s, const TBlockV6& block, double farmTotalArea);
void CalcBlockFloodIrrigationInputs(BlockWorkState& s);

// The pastoral unit's stages.
void CalcPastoralBlockFertiliser(TBlockV6& Block, int BlockNo);
void CalcPastoralBlockFertiliserNutrients(TBlockV6& Block, int BlockNo, int Nutrient);
void CalcPastoralBlockEffluent(TBlockV6& Block, int BlockNo);
void CalcPastoralBlockRainInputs(TBlockV6& Block);
void CalcPastoralBlockIrrigationNutrients(TBlockV6& Block, int BlockNo);
void CalcPastoralBlockFloodIrrigationInputs(int BlockNo);

}  // namespace tarvo::farm
