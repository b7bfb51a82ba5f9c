/*
 * Splits farm greenhouse gas and energy amounts over a fixed set of categories, in which the
 * animal types come first and products such as fruit and exported supplements follow.
 * CalcBlocksGHG builds one share row per block, and most later functions multiply a block's
 * amounts by that row and add the products over the blocks, so it has to run before them. The
 * block amounts come from GHGModelState, which must be filled beforehand; CalcBlockTypeEnergy also
 * writes to it. Result rows passed in are cleared first, so a call replaces earlier results
 * instead of adding to them. Blocks, types and categories are counted from 1.
 */
#include "farm/system/farm_ghg_allocation.h"

#include <algorithm>

namespace tarvo::farm {

namespace {

// Block types as the model state holds them (ModelBlockTypes).
constexpr int kPastoralBlockType = 1, kFodderCropBlockType = 2, kCutCarryBlockType = 3, kFruitCropBlockType = 4,
              kCropBlockType = 5;
// Category columns of a GHGRow. Columns 1 to kAnimalTypes belong to the animal types, so category
// numbers like these must lie above that range.
constexpr int kExportedSuppCategory = 11;
constexpr int kFruitCategory = 9;
constexpr int kDairyType = 1;
constexpr int kDairyGoatType = 6;
constexpr int kEasyHillTopography = 3;
constexpr int kSteepHillTopography = 4;
// Third index of the effluent gaseous N table, so these must follow its column order.
constexpr int kGaseousN2OColumn = 3;
constexpr int kGaseousVolatilisedColumn = 1;
constexpr int kNitrogen = 1;

// Lime manufacture per kg of lime: kg CO2 and MJ.
constexpr double kLimeManufactureCO2 = 0.004;
constexpr double kLimeManufactureEnergy = 0.091;
// Energy of the category quantities: slope and intercept of the fit.
constexpr double kQuantityEnergySlope = 28.823;
constexpr double kQuantityEnergyIntercept = 1.0295;

void ClearRow(GHGRow& Row) { Row.Fill(0.0); }

// Keeps loops inside the per-block tables: a count above kMaxBlocks is cut to it, and a negative
// count gives no passes.
int BlockLimit(int BlockCount) { return std::clamp(BlockCount, 0, kMaxBlocks); }

}  // namespace

void CalcRemovedSuppRow(const TGHGAllocationInputs& In, int Block, GHGRow& Row) {
  ClearRow(Row);
  const double stored = In.RemovedSuppToStorage(Block);
  const double exported = In.RemovedSuppExported(Block);
  double total = stored + exported;
  for (int type = 1; type <= kAnimalTypes; ++type) total += In.RemovedSuppFedByType(Block, type);
  // Guards the divisions by total; the row stays all zero when nothing was removed.
  if (In.RemovedSuppDM(Block) <= 0.0 || total <= 0.0) return;
  Row(kExportedSuppCategory) = exported / total;
  PerType<double> fed;
  double fedTotal = 0.0;
  for (int type = 1; type <= kAnimalTypes; ++type) {
    for (const auto& table : In.RemovedSuppFedTables) fed(type) += table(type);
    fedTotal += fed(type);
  }
  if (fedTotal <= 0.0) return;
  for (int type = 1; type <= kAnimalTypes; ++type)
    Row(type) = In.RemovedSuppFedByType(Block, type) / total + (stored / total) * fed(type) / fedTotal;
}

// Weights grazing against removed supplements by dry matter, E being the block's total. With E
// 10000 and 2000 removed, grazed is 0.8: a type with a class share of 50 percent gets 0.4, and the
// supplement row is scaled by 0.2. With E at zero, grazed stays 0 and the supplement row counts in
// full, which is how cut and carry blocks use it.
void CalcBlockShareRow(const TGHGAllocationInputs& In, int Block, double E, GHGRow& Row) {
  ClearRow(Row);
  const double removed = In.RemovedSuppDM(Block);
  double grazed = 0.0;
  if (E > 0.0) {
    grazed = (E - removed) / E;
    for (int type = 1; type <= kAnimalTypes; ++type) Row(type) = grazed * In.ClassShares(Block, type) / 100.0;
  }
  if (removed > 0.0) {
    GHGRow supp;
    CalcRemovedSuppRow(In, Block, supp);
    for (int k = 1; k <= kGHGCategories; ++k) Row(k) += (1.0 - grazed) * supp(k);
  }
}

void CalcBlocksGHG(const TGHGAllocationInputs& In, BlockGHGRows& Shares) {
  Shares.Fill(0.0);
  for (int block = 1; block <= BlockLimit(In.BlockCount); ++block) {
    // The fruit and default cases don't clear the row, so they depend on a new GHGRow holding
    // zeros.
    GHGRow row;
    switch (In.BlockTypes(block)) {
      case kPastoralBlockType:
        CalcBlockShareRow(In, block, In.BlockDMTotal(block), row);
        break;
      case kCutCarryBlockType:
        CalcBlockShareRow(In, block, 0.0, row);
        break;
      case kFodderCropBlockType:
      case kCropBlockType:
        for (int k = 1; k <= kGHGCategories; ++k) row(k) = In.CropBlockRows(block, k);
        break;
      case kFruitCropBlockType:
        row(kFruitCategory) = 1.0;
        break;
      default:
        break;
    }
    double sum = 0.0;
    for (int k = 1; k <= kGHGCategories; ++k) sum += row(k);
    // Scales the row to add up to 1, so a block's amounts are handed out once. A row without a
    // positive sum is copied as it is, which avoids dividing by zero.
    for (int k = 1; k <= kGHGCategories; ++k) Shares(block, k) = sum > 0.0 ? row(k) / sum : row(k);
  }
}

// Gives the area-weighted sum of the share rows and their mean. Areas of 30 and 10 with shares of
// 1.0 and 0.2 in a category give a sum of 32 and a mean of 0.8.
void MeanBlockValues(const TGHGAllocationInputs& In, const BlockGHGRows& Shares, GHGRow& FarmMean,
                     GHGRow& Sum) {
  ClearRow(FarmMean);
  ClearRow(Sum);
  double area = 0.0;
  for (int block = 1; block <= BlockLimit(In.BlockCount); ++block) {
    const int type = In.BlockTypes(block);
    if (type < kPastoralBlockType || type > kCropBlockType) continue;
    const double a = In.BlockAreas(block);
    for (int k = 1; k <= kGHGCategories; ++k) Sum(k) += a * Shares(block, k);
    // A block with an all-zero row still adds its area, so the means can add up to less than 1.
    area += a;
  }
  if (area <= 0.0) return;
  for (int k = 1; k <= kGHGCategories; ++k) FarmMean(k) = Sum(k) / area;
}

// Rescales the animal part of the farm mean to add up to 1, leaving out the other categories:
// means of 0.6 and 0.2 become 0.75 and 0.25. The two arguments must be different rows, because the
// output is cleared before the input is read.
void DistributeAnimalTotals(const GHGRow& FarmMean, GHGRow& AnimalTypeShares) {
  ClearRow(AnimalTypeShares);
  double sum = 0.0;
  for (int type = 1; type <= kAnimalTypes; ++type) sum += FarmMean(type);
  if (sum <= 0.0) return;
  for (int type = 1; type <= kAnimalTypes; ++type) AnimalTypeShares(type) = FarmMean(type) / sum;
}

// Keeps the removed supplement rows unscaled, without the grazing weight of CalcBlockShareRow.
// Other block types keep zero rows.
void CalcBlocksEnergy(const TGHGAllocationInputs& In, BlockGHGRows& BlockRemovedSuppRows) {
  BlockRemovedSuppRows.Fill(0.0);
  for (int block = 1; block <= BlockLimit(In.BlockCount); ++block) {
    const int type = In.BlockTypes(block);
    if (type != kPastoralBlockType && type != kCutCarryBlockType) continue;
    GHGRow row;
    CalcRemovedSuppRow(In, block, row);
    for (int k = 1; k <= kGHGCategories; ++k) BlockRemovedSuppRows(block, k) = row(k);
  }
}

// Finds the pastoral area of each animal type and the slope shares of the whole farm area. Blocks
// that aren't pastoral count only through FarmAreaTotals. With 100 pastoral, 30 of it easy hill
// and 20 steep, and 50 in FarmAreaTotals, the shares are 0.2, 0.133 and 0.667.
void SumFarmAreaTotals(const TGHGAllocationInputs& In,
                       const std::array<double, kFarmAreaTotals>& FarmAreaTotals,
                       PerType<double>& PastoralTypeArea, double& EasyHillShare, double& SteepHillShare,
                       double& OtherShare) {
  PastoralTypeArea.Fill(0.0);
  EasyHillShare = SteepHillShare = OtherShare = 0.0;
  double pastoral = 0.0, easyHill = 0.0, steepHill = 0.0;
  for (int block = 1; block <= BlockLimit(In.BlockCount); ++block) {
    if (In.BlockTypes(block) != kPastoralBlockType) continue;
    const double a = In.BlockAreas(block);
    for (int type = 1; type <= kAnimalTypes; ++type)
      PastoralTypeArea(type) += a * In.ClassShares(block, type) / 100.0;
    pastoral += a;
    if (In.BlockTopography(block) == kEasyHillTopography) easyHill += a;
    if (In.BlockTopography(block) == kSteepHillTopography) steepHill += a;
  }
  double total = pastoral;
  for (double a : FarmAreaTotals) total += a;
  if (total <= 0.0) return;
  EasyHillShare = easyHill / total;
  SteepHillShare = steepHill / total;
  // The remainder includes pastoral land of other topography as well as the FarmAreaTotals areas.
  OtherShare = std::max(0.0, total - easyHill - steepHill) / total;
}

void SumBlockGHG(int BlockCount, const BlockGHGRows& Shares, GHGRow& UreaRow, GHGRow& LimeRow) {
  ClearRow(UreaRow);
  ClearRow(LimeRow);
  const auto& s = GHGModelState;
  for (int block = 1; block <= BlockLimit(BlockCount); ++block) {
    const double urea = s.BlockUreaCO2(block), lime = s.BlockLimeCO2(block);
    for (int k = 1; k <= kGHGCategories; ++k) {
      if (urea > 0.0) UreaRow(k) += urea * Shares(block, k);
      if (lime > 0.0) LimeRow(k) += lime * Shares(block, k);
    }
  }
}

void SplitEnergyToBlocks(int BlockCount, const BlockGHGRows& Shares, GHGRow& NFertCO2, GHGRow& NFertEnergy,
                         GHGRow& OtherFertCO2, GHGRow& OtherFertEnergy) {
  ClearRow(NFertCO2);
  ClearRow(NFertEnergy);
  ClearRow(OtherFertCO2);
  ClearRow(OtherFertEnergy);
  const auto& s = GHGModelState;
  for (int block = 1; block <= BlockLimit(BlockCount); ++block) {
    for (int k = 1; k <= kGHGCategories; ++k) {
      const double share = Shares(block, k);
      NFertCO2(k) += s.BlockNFertCO2(block) * share;
      NFertEnergy(k) += s.BlockNFertEnergy(block) * share;
      OtherFertCO2(k) += s.BlockOtherFertCO2(block) * share;
      OtherFertEnergy(k) += s.BlockOtherFertEnergy(block) * share;
    }
  }
}

void CalcLimeManufacture(int BlockCount, const PerBlock<double>& BlockAreas,
                         const PerBlock<double>& LimeProduct, const BlockGHGRows& Shares, GHGRow& Emissions,
                         GHGRow& Energy) {
  ClearRow(Emissions);
  ClearRow(Energy);
  for (int block = 1; block <= BlockLimit(BlockCount); ++block) {
    const double lime = LimeProduct(block);
    if (lime <= 0.0) continue;
    // The product is a rate per unit of area, so it is multiplied up to the block: 1000 on an area
    // of 10 makes 10000, which gives 40 for emissions and 910 for energy before the split.
    const double kg = lime * BlockAreas(block);
    for (int k = 1; k <= kGHGCategories; ++k) {
      Emissions(k) += kg * kLimeManufactureCO2 * Shares(block, k);
      Energy(k) += kg * kLimeManufactureEnergy * Shares(block, k);
    }
  }
}

// Refreshes the category quantities of the crop, fodder crop and cut and carry blocks in
// GHGModelState, then adds up the farm. Pastoral and fruit rows are only read here, so they must
// already be in place.
void CalcBlockTypeEnergy(const TGHGAllocationInputs& In, const BlockGHGRows& Shares,
                         const PerBlock<double>& CropQuantity, GHGRow& Energy, GHGRow& Quantity) {
  ClearRow(Energy);
  ClearRow(Quantity);
  auto& rows = GHGModelState.BlockCategoryQuantity;
  for (int block = 1; block <= BlockLimit(In.BlockCount); ++block) {
    const int type = In.BlockTypes(block);
    if (type == kFodderCropBlockType || type == kCutCarryBlockType || type == kCropBlockType) {
      for (int k = 1; k <= kGHGCategories; ++k) rows(block, k) = CropQuantity(block) * Shares(block, k);
    } else if (type != kPastoralBlockType && type != kFruitCropBlockType) {
      continue;
    }
    for (int k = 1; k <= kGHGCategories; ++k) Quantity(k) += rows(block, k);
  }
  // The fit is applied to the farm sum, so the intercept comes off once per category and not once
  // per block. A quantity of 1 gives 27.7935; below about 0.036 the result would be negative and
  // is held at zero.
  for (int k = 1; k <= kGHGCategories; ++k)
    Energy(k) = std::max(0.0, Quantity(k) * kQuantityEnergySlope - kQuantityEnergyIntercept);
}

// Irrigation capital follows the block shares of the animal types, while effluent capital goes
// whole to dairy cows and dairy goats by stock units, whatever the block's shares. With 300 cow
// units and 100 goat units, c is 0.75 and the goats take 0.25. With neither present, no effluent
// capital is assigned.
void CalcBlockCapitalRows(int BlockCount, const BlockGHGRows& Shares,
                          const PerType<double>& AnimalTypeStockUnits, GHGRow& Emissions, GHGRow& Energy) {
  ClearRow(Emissions);
  ClearRow(Energy);
  const auto& s = GHGModelState;
  const double dairy = AnimalTypeStockUnits(kDairyType), goats = AnimalTypeStockUnits(kDairyGoatType);
  // Without dairy goats the dairy cows carry the whole effluent system; dairy + goats > 0 here.
  const double c = goats == 0.0 ? 1.0 : dairy / (dairy + goats);
  for (int block = 1; block <= BlockLimit(BlockCount); ++block) {
    for (int type = 1; type <= kAnimalTypes; ++type) {
      Emissions(type) += s.BlockIrrigationCapitalCO2(block) * Shares(block, type);
      Energy(type) += s.BlockIrrigationCapitalEnergy(block) * Shares(block, type);
    }
    if (dairy > 0.0) {
      Emissions(kDairyType) += c * s.BlockEffluentCapitalCO2(block);
      Energy(kDairyType) += c * s.BlockEffluentCapitalEnergy(block);
    }
    if (goats > 0.0) {
      Emissions(kDairyGoatType) += (1.0 - c) * s.BlockEffluentCapitalCO2(block);
      Energy(kDairyGoatType) += (1.0 - c) * s.BlockEffluentCapitalEnergy(block);
    }
  }
}

// Fills four nitrous oxide rows. Paddock and effluent amounts are already held by animal type and
// need no shares; fertiliser and the indirect amounts of the blocks are split by them.
void SumAnimalGHG(int BlockCount, const BlockGHGRows& Shares, const PerBlock<double>& SecondFertN2O,
                  const EffluentGaseousTable& GaseousN, const EffluentLossTable& LossN, double EFBkgdVolat,
                  double EFBkgdLeach, GHGRow& PaddockRow, GHGRow& EffluentRow, GHGRow& FertiliserRow,
                  GHGRow& IndirectRow) {
  ClearRow(PaddockRow);
  ClearRow(EffluentRow);
  ClearRow(FertiliserRow);
  ClearRow(IndirectRow);
  const auto& s = GHGModelState;
  for (int type = 1; type <= kAnimalTypes; ++type) {
    PaddockRow(type) = s.ExcretaN2OByType(type);
    for (int stage = 1; stage <= kEffluentStages; ++stage)
      EffluentRow(type) += GaseousN(type, stage, kGaseousN2OColumn);
  }
  for (int block = 1; block <= BlockLimit(BlockCount); ++block) {
    const double fert = s.BlockFertiliserN2O(block) + SecondFertN2O(block);
    for (int k = 1; k <= kGHGCategories; ++k) {
      FertiliserRow(k) += fert * Shares(block, k);
      IndirectRow(k) += s.BlockIndirectN2O(block) * Shares(block, k);
    }
  }
  for (int type = 1; type <= kAnimalTypes; ++type) {
    double volatilised = 0.0, leached = 0.0;
    for (int stage = 1; stage <= kEffluentStages; ++stage)
      volatilised += GaseousN(type, stage, kGaseousVolatilisedColumn);
    for (int item = 1; item <= kEffluentLossItems; ++item) leached += LossN(type, item, 1, kNitrogen);
    // Adds the indirect part from effluent to the block part summed above: N volatilised over all
    // stages and N lost over all items, each with its own factor. With 100 volatilised, 50 leached
    // and factors of 0.01 and 0.008, the type gains 1.4.
    IndirectRow(type) += EFBkgdVolat * volatilised + EFBkgdLeach * leached;
  }
}

}  // namespace tarvo::farm
