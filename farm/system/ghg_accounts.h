#pragma once
// Greenhouse-gas and energy accumulators of a run. The block models fill them during the final
// block pass and the effluent model adds its quantities; the farm accounts read them afterwards.
#include <array>

#include "farm/data/model_state.h"

namespace tarvo::farm {

inline constexpr std::size_t kGHGCategoryDim = 12;  // GHGAllocationCategory 1..11
inline constexpr int kGHGCategories = 11;
inline constexpr int kEffluentQuantityTables = 5;
inline constexpr int kProductGHGTables = 8;

// One row of the 11 allocation categories: 1..8 the animal types, 9 fruit crops, 10 vegetable
// and arable crops, 11 exported supplements.
using GHGRow = Table<double, kGHGCategoryDim>;
using BlockGHGRows = Table<double, kBlockDim, kGHGCategoryDim>;  // [block 1..30][category 1..11]

// Whole-block amounts: per-ha inputs times the block area.
struct TGHGModelState {
  PerBlock<double> BlockUreaCO2, BlockLimeCO2, BlockIrrigationEnergy;
  PerBlock<double> BlockNFertCO2, BlockNFertEnergy, BlockOtherFertCO2, BlockOtherFertEnergy;
  PerBlock<double> BlockIrrigationCapitalCO2, BlockIrrigationCapitalEnergy;
  PerBlock<double> BlockEffluentCapitalCO2, BlockEffluentCapitalEnergy;
  PerBlock<double> BlockFertiliserN2O, BlockIndirectN2O;
  BlockGHGRows BlockCategoryQuantity;
  PerType<double> ExcretaN2OByType;  // dung and urine on blocks, summed over blocks and months
  GHGRow FarmCropGHG;
  // Effluent dry matter by route: anaerobic pond, pond sludge, regularly sprayed pond, sump and
  // stored solids, storage-duration weighted.
  std::array<PerType<double>, kEffluentQuantityTables> EffluentQuantityByType;
  std::array<PerType<double>, kProductGHGTables> ProductGHGTables;
};
extern TGHGModelState GHGModelState;

// Clears every accumulator; runs once per model run before the calculation driver.
void ResetGHGResults();

}  // namespace tarvo::farm
