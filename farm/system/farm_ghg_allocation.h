#pragma once
// Allocation of the farm's greenhouse-gas and energy accumulators to the 11 categories (1..8 the
// animal types, 9 fruit crops, 10 vegetable and arable crops, 11 exported supplements). Every
// routine clears its output rows first and then adds; nothing here fails or reports.
#include <array>

#include "farm/data/model_state.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

inline constexpr int kFarmAreaTotals = 4;
inline constexpr int kRemovedSuppFedTables = 4;
inline constexpr int kEffluentStages = 16;
inline constexpr int kEffluentLossItems = 4;

// What the footprint step knows of the farm's blocks and of the supplements removed from them.
struct TGHGAllocationInputs {
  int BlockCount = 0;
  PerBlock<int> BlockTypes;         // BlockTypeCode
  PerBlock<double> BlockAreas;      // ha
  PerBlock<int> BlockTopography;    // 1 flat, 2 rolling, 3 easy hill, 4 steep hill
  BlockByType<double> ClassShares;  // percent of the block's stock units by animal type
  PerType<double> AnimalTypeStockUnits;
  BlockGHGRows CropBlockRows;      // the crop and fodder-crop blocks' own rows
  PerBlock<double> BlockDMTotal;   // pasture and crop dry matter of the block
  PerBlock<double> RemovedSuppDM;  // dry matter removed from the block as supplements
  PerBlock<double> RemovedSuppExported, RemovedSuppToStorage;
  BlockByType<double> RemovedSuppFedByType;
  std::array<PerType<double>, kRemovedSuppFedTables> RemovedSuppFedTables;  // farm, by destination
};

// Where one block's removed supplements go; all 0 unless the block removed some and its uses sum
// to more than 0.
void CalcRemovedSuppRow(const TGHGAllocationInputs& In, int Block, GHGRow& Row);
// Category shares of a pastoral or cut-and-carry block with dry-matter total E (not normalised).
void CalcBlockShareRow(const TGHGAllocationInputs& In, int Block, double E, GHGRow& Row);
// Each block's shares, every row summing to 1 or all 0.
void CalcBlocksGHG(const TGHGAllocationInputs& In, BlockGHGRows& Shares);
// Area-weighted mean of the shares of blocks of types 1..5; Sum is the area-weighted sum.
void MeanBlockValues(const TGHGAllocationInputs& In, const BlockGHGRows& Shares, GHGRow& FarmMean,
                     GHGRow& Sum);
// Shares among the animal types only (categories 9..11 stay 0).
void DistributeAnimalTotals(const GHGRow& FarmMean, GHGRow& AnimalTypeShares);
// Removed-supplement rows of the pastoral and cut-and-carry blocks; other blocks get 0.
void CalcBlocksEnergy(const TGHGAllocationInputs& In, BlockGHGRows& BlockRemovedSuppRows);
// Pastoral area by animal type and the easy-hill, steep-hill and other shares of the farm area.
void SumFarmAreaTotals(const TGHGAllocationInputs& In,
                       const std::array<double, kFarmAreaTotals>& FarmAreaTotals,
                       PerType<double>& PastoralTypeArea, double& EasyHillShare, double& SteepHillShare,
                       double& OtherShare);

// The rows below spread the block accumulators of GHGModelState by the block shares.
void SumBlockGHG(int BlockCount, const BlockGHGRows& Shares, GHGRow& UreaRow, GHGRow& LimeRow);
void SplitEnergyToBlocks(int BlockCount, const BlockGHGRows& Shares, GHGRow& NFertCO2, GHGRow& NFertEnergy,
                         GHGRow& OtherFertCO2, GHGRow& OtherFertEnergy);
// LimeProduct in kg per ha.
void CalcLimeManufacture(int BlockCount, const PerBlock<double>& BlockAreas,
                         const PerBlock<double>& LimeProduct, const BlockGHGRows& Shares, GHGRow& Emissions,
                         GHGRow& Energy);
// Replaces the category quantity rows of crop, fodder-crop and cut-and-carry blocks by their crop
// quantity spread by the shares, then sums: Energy = max(0, 28.823 Q - 1.0295), Quantity = Q.
void CalcBlockTypeEnergy(const TGHGAllocationInputs& In, const BlockGHGRows& Shares,
                         const PerBlock<double>& CropQuantity, GHGRow& Energy, GHGRow& Quantity);
// Irrigation capital by the shares of the animal types; effluent system capital to dairy cows and
// dairy goats by their stock units.
void CalcBlockCapitalRows(int BlockCount, const BlockGHGRows& Shares,
                          const PerType<double>& AnimalTypeStockUnits, GHGRow& Emissions, GHGRow& Energy);

using EffluentGaseousTable = Table<double, kAnimalDim, 17, 4>;
using EffluentLossTable = Table<double, kAnimalDim, 5, 4, kNutrientDim>;
// The four N2O rows: excreta on paddocks, excreta through the effluent system, fertiliser and
// indirect. SecondFertN2O is the second fertiliser term of each block.
void SumAnimalGHG(int BlockCount, const BlockGHGRows& Shares, const PerBlock<double>& SecondFertN2O,
                  const EffluentGaseousTable& GaseousN, const EffluentLossTable& LossN, double EFBkgdVolat,
                  double EFBkgdLeach, GHGRow& PaddockRow, GHGRow& EffluentRow, GHGRow& FertiliserRow,
                  GHGRow& IndirectRow);

}  // namespace tarvo::farm
