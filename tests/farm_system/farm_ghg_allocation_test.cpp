/*
 * Builds small farms block by block and compares the greenhouse gas allocation with values worked
 * out by hand. CalcBlocksGHG turns the block inputs into a row of shares per block, and later
 * steps multiply block amounts by those rows or average them over the farm. Several tests fill the
 * share rows by hand, so that one step can be followed without the earlier ones. Block amounts of
 * CO2, energy and N2O travel through the global GHGModelState, not through the inputs, so the
 * fixture resets it around each test.
 */
#include "farm/system/farm_ghg_allocation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/run/block_passes.h"

namespace tarvo::farm {
namespace {

// Shares come from divisions and need a tolerance; values that must be exactly 0 are compared with
// EXPECT_EQ, so that even a tiny leak into a wrong category fails.
constexpr double kTol = 1e-12;

double RowSum(const BlockGHGRows& Rows, int Block) {
  double sum = 0.0;
  for (int k = 1; k <= kGHGCategories; ++k) sum += Rows(Block, k);
  return sum;
}

class FarmGHGAllocation : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object, and so a fresh input set, for every test, but
  // GHGModelState is global and outlives them. Without the resets, block amounts from one test
  // would enter the rows of the next.
  void SetUp() override { ResetGHGResults(); }
  void TearDown() override { ResetGHGResults(); }

  int AddBlock(int Type, double Area, int Topography = 1) {
    // The count is raised before it is used, so the first block gets number 1 and the returned
    // number can index the share rows directly.
    const int b = ++in.BlockCount;
    in.BlockTypes(b) = Type;
    in.BlockAreas(b) = Area;
    in.BlockTopography(b) = Topography;
    return b;
  }
  TGHGAllocationInputs in;
};

// The stages add to the same inputs, so their order matters: first no removed amount, then removed
// with recorded uses, then also the farm tables that place the stored part.
TEST_F(FarmGHGAllocation, RemovedSupplementRowFollowsItsUses) {
  const int b = AddBlock(kPastoralBlockType, 10);
  GHGRow row;
  // Nothing removed: the row stays 0 even when uses are recorded.
  in.RemovedSuppExported(b) = 100;
  CalcRemovedSuppRow(in, b, row);
  EXPECT_EQ(row(11), 0.0);

  // Removed and used, but the farm tables of fed supplement are empty: only the export share.
  in.RemovedSuppDM(b) = 500;
  in.RemovedSuppToStorage(b) = 200;
  in.RemovedSuppFedByType(b, 1) = 150;
  in.RemovedSuppFedByType(b, 2) = 50;  // T = 100 + 200 + 200 = 500
  CalcRemovedSuppRow(in, b, row);
  EXPECT_NEAR(row(11), 0.2, kTol);
  EXPECT_EQ(row(1), 0.0);

  // Stored supplement follows the farm's fed supplements: types 1 and 2 at 3:1 over four tables.
  in.RemovedSuppFedTables[0](1) = 200;
  // The tables are summed by type before the ratio is taken: type 1 has 200 + 100 = 300 and type 2
  // has 100. The 200 in storage, 0.4 of T, therefore splits into 0.3 and 0.1.
  in.RemovedSuppFedTables[3](1) = 100;
  in.RemovedSuppFedTables[2](2) = 100;
  CalcRemovedSuppRow(in, b, row);
  EXPECT_NEAR(row(1), 150.0 / 500 + 0.4 * 0.75, kTol);
  EXPECT_NEAR(row(2), 50.0 / 500 + 0.4 * 0.25, kTol);
  EXPECT_NEAR(row(11), 0.2, kTol);
  double sum = 0.0;
  for (int k = 1; k <= kGHGCategories; ++k) sum += row(k);
  EXPECT_NEAR(sum, 1.0, kTol);
}

TEST_F(FarmGHGAllocation, BlockSharesByBlockType) {
  const int pastoral = AddBlock(kPastoralBlockType, 10);
  in.BlockDMTotal(pastoral) = 8000;
  in.ClassShares(pastoral, 1) = 60;
  in.ClassShares(pastoral, 3) = 20;  // shares short of 100: normalisation must lift them
  const int cutCarryEmpty = AddBlock(kCutCarryBlockType, 5);
  const int fruit = AddBlock(kFruitCropBlockType, 2);
  const int crop = AddBlock(kCropBlockType, 4);
  // Crop rows are weights, not shares: 3 and 1 are divided by their sum 4, giving 0.75 and 0.25.
  in.CropBlockRows(crop, 10) = 3;
  in.CropBlockRows(crop, 2) = 1;
  const int house = AddBlock(kHouseBlockType, 1);
  const int fodder = AddBlock(kFodderCropBlockType, 3);  // row left all 0
  const int removing = AddBlock(kPastoralBlockType, 10);
  in.BlockDMTotal(removing) = 10000;
  in.ClassShares(removing, 1) = 100;
  // With 2500 of 10000 removed, grazing keeps 1 - 0.25 = 0.75 and the removed quarter follows its
  // uses. All of it is exported, so category 11 gets 0.25 and the row still sums to 1.
  in.RemovedSuppDM(removing) = 2500;  // g = 0.75
  in.RemovedSuppExported(removing) = 2500;

  BlockGHGRows shares;
  // The table may be reused between calls, so a row without shares has to be written too;
  // otherwise the 7 would stay behind as a share of the house block.
  shares(house, 1) = 7;  // cleared first
  CalcBlocksGHG(in, shares);

  // The entered 60 and 20 add up to 80, hence 60 / 80 and 20 / 80.
  EXPECT_NEAR(shares(pastoral, 1), 0.75, kTol);
  EXPECT_NEAR(shares(pastoral, 3), 0.25, kTol);
  EXPECT_EQ(RowSum(shares, cutCarryEmpty), 0.0);
  EXPECT_EQ(shares(fruit, 9), 1.0);
  EXPECT_NEAR(RowSum(shares, fruit), 1.0, kTol);
  EXPECT_NEAR(shares(crop, 10), 0.75, kTol);
  EXPECT_NEAR(shares(crop, 2), 0.25, kTol);
  EXPECT_EQ(RowSum(shares, house), 0.0);
  EXPECT_EQ(RowSum(shares, fodder), 0.0);
  EXPECT_NEAR(shares(removing, 1), 0.75, kTol);
  EXPECT_NEAR(shares(removing, 11), 0.25, kTol);
}

TEST_F(FarmGHGAllocation, CutAndCarryBlockCarriesOnlyItsRemovedSupplement) {
  const int b = AddBlock(kCutCarryBlockType, 5);
  in.BlockDMTotal(b) = 9000;  // ignored: a cut-and-carry block is not grazed
  in.ClassShares(b, 1) = 100;
  in.RemovedSuppDM(b) = 9000;
  in.RemovedSuppFedByType(b, 4) = 3000;
  // The farm table must hold type 4 as well: while those tables are empty, the fed part of a row
  // stays 0 and just the export share is left.
  in.RemovedSuppFedTables[1](4) = 3000;
  in.RemovedSuppExported(b) = 1000;
  BlockGHGRows shares, removed;
  CalcBlocksGHG(in, shares);
  EXPECT_EQ(shares(b, 1), 0.0);
  // The shares divide by the recorded uses, 3000 fed + 1000 exported = 4000, and not by the
  // removed 9000.
  EXPECT_NEAR(shares(b, 4), 0.75, kTol);
  EXPECT_NEAR(shares(b, 11), 0.25, kTol);

  const int pastoral = AddBlock(kPastoralBlockType, 5);
  in.RemovedSuppDM(pastoral) = 10;
  in.RemovedSuppExported(pastoral) = 10;
  const int crop = AddBlock(kCropBlockType, 5);
  in.RemovedSuppDM(crop) = 10;
  in.RemovedSuppExported(crop) = 10;
  // Rows of removed supplement are filled for pastoral and cut-and-carry blocks; the crop block
  // stays at 0 although it has the same 10 removed and exported.
  CalcBlocksEnergy(in, removed);
  EXPECT_NEAR(removed(b, 4), 0.75, kTol);
  EXPECT_NEAR(removed(pastoral, 11), 1.0, kTol);
  EXPECT_EQ(RowSum(removed, crop), 0.0);
}

TEST_F(FarmGHGAllocation, FarmMeanAndAnimalTypeShares) {
  BlockGHGRows shares;
  const int a = AddBlock(kPastoralBlockType, 30);
  shares(a, 1) = 1.0;
  const int f = AddBlock(kFruitCropBlockType, 10);
  shares(f, 9) = 1.0;
  const int pigs = AddBlock(kOutdoorPigsBlockType, 60);  // not in the mean
  shares(pigs, 7) = 1.0;
  GHGRow mean, sum, animal;
  // The sum keeps shares times area, 30 for category 1, while the mean divides it by the 40 ha
  // that count. Had the pig block counted, the mean would be 30 / 100 = 0.3.
  MeanBlockValues(in, shares, mean, sum);
  EXPECT_NEAR(mean(1), 0.75, kTol);
  EXPECT_NEAR(mean(9), 0.25, kTol);
  EXPECT_EQ(mean(7), 0.0);
  EXPECT_NEAR(sum(1), 30.0, kTol);
  // Fruit is dropped and the animal categories are scaled back to a total of 1: 0.75 / 0.75.
  DistributeAnimalTotals(mean, animal);
  EXPECT_NEAR(animal(1), 1.0, kTol);
  EXPECT_EQ(animal(9), 0.0);

  // No area among blocks of types 1..5, and no animal share: everything 0, nothing divides by 0.
  TGHGAllocationInputs empty;
  // The mean and animal rows still hold the values from above, so the zeros below also show that
  // both calls overwrite their outputs.
  MeanBlockValues(empty, shares, mean, sum);
  DistributeAnimalTotals(mean, animal);
  for (int k = 1; k <= kGHGCategories; ++k) {
    EXPECT_EQ(mean(k), 0.0);
    EXPECT_EQ(animal(k), 0.0);
  }
}

TEST_F(FarmGHGAllocation, FarmAreaShares) {
  struct Case {
    const char* what;
    bool pastoral;
    std::array<double, kFarmAreaTotals> totals;
    double easy, steep, other;
  };
  const Case cases[] = {
      {"no area at all", false, {0, 0, 0, 0}, 0, 0, 0},
      {"no pastoral blocks, other areas", false, {5, 0, 3, 2}, 0, 0, 1},
      {"pastoral by topography", true, {10, 0, 0, 0}, 20.0 / 100, 40.0 / 100, 40.0 / 100},
  };
  // The last case has 30 + 20 + 40 pastoral plus 10 from the totals, 100 in all. Topography 3
  // gives the easy 20, topography 4 the steep 40, and the remaining 40 is the flat block and the
  // 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in = TGHGAllocationInputs{};
    if (c.pastoral) {
      const int flat = AddBlock(kPastoralBlockType, 30, 1);
      in.ClassShares(flat, 1) = 50;
      in.ClassShares(flat, 2) = 50;
      const int easy = AddBlock(kPastoralBlockType, 20, 3);
      in.ClassShares(easy, 2) = 100;
      // Without class shares this block counts in the topography areas but adds nothing to the
      // area by animal type.
      AddBlock(kPastoralBlockType, 40, 4);
      AddBlock(kFruitCropBlockType, 50, 4);  // only pastoral blocks count
    }
    PerType<double> typeArea;
    // No share can be -1, so an output that the call leaves unset fails even where 0 is expected.
    double easy = -1, steep = -1, other = -1;
    SumFarmAreaTotals(in, c.totals, typeArea, easy, steep, other);
    EXPECT_NEAR(easy, c.easy, kTol);
    EXPECT_NEAR(steep, c.steep, kTol);
    EXPECT_NEAR(other, c.other, kTol);
    if (c.pastoral) {
      EXPECT_NEAR(typeArea(1), 15.0, kTol);
      // Block area times class share: type 2 gets 30 x 0.5 = 15 from the flat block and all 20 of
      // the easy one.
      EXPECT_NEAR(typeArea(2), 35.0, kTol);
    }
  }
}

TEST_F(FarmGHGAllocation, FertiliserAndLimeRowsFollowTheShares) {
  BlockGHGRows shares;
  const int fruit = AddBlock(kFruitCropBlockType, 4);
  const int pastoral = AddBlock(kPastoralBlockType, 10);
  in.BlockDMTotal(pastoral) = 1000;
  in.ClassShares(pastoral, 1) = 50;
  in.ClassShares(pastoral, 2) = 50;
  const int house = AddBlock(kHouseBlockType, 1);
  // The shares have to exist before the sums below, which spread each block amount by its row:
  // fruit wholly to category 9, pastoral half each to types 1 and 2.
  CalcBlocksGHG(in, shares);

  auto& s = GHGModelState;
  s.BlockUreaCO2(fruit) = 100;
  s.BlockUreaCO2(pastoral) = 40;
  s.BlockLimeCO2(pastoral) = 60;
  s.BlockLimeCO2(fruit) = -5;  // not positive: skipped
  s.BlockNFertCO2(fruit) = 10;
  s.BlockNFertEnergy(fruit) = 20;
  s.BlockOtherFertCO2(pastoral) = 30;
  s.BlockOtherFertEnergy(pastoral) = 40;
  s.BlockUreaCO2(house) = 1000;  // a house block has no shares and contributes nothing

  GHGRow urea, lime, nCO2, nEnergy, oCO2, oEnergy;
  SumBlockGHG(in.BlockCount, shares, urea, lime);
  EXPECT_NEAR(urea(9), 100, kTol);
  EXPECT_NEAR(urea(1), 20, kTol);
  EXPECT_NEAR(urea(2), 20, kTol);
  EXPECT_NEAR(lime(1), 30, kTol);
  EXPECT_EQ(lime(9), 0.0);

  SplitEnergyToBlocks(in.BlockCount, shares, nCO2, nEnergy, oCO2, oEnergy);
  EXPECT_NEAR(nCO2(9), 10, kTol);
  EXPECT_NEAR(nEnergy(9), 20, kTol);
  EXPECT_EQ(nCO2(1), 0.0);
  EXPECT_NEAR(oCO2(2), 15, kTol);
  EXPECT_NEAR(oEnergy(1), 20, kTol);

  PerBlock<double> limeProduct;
  limeProduct(fruit) = 500;  // kg/ha on 4 ha
  limeProduct(pastoral) = -1;
  GHGRow limeCO2, limeEnergy;
  CalcLimeManufacture(in.BlockCount, in.BlockAreas, limeProduct, shares, limeCO2, limeEnergy);
  // The product is a rate per hectare, so the area comes in first: 500 x 4 = 2000 kg, which gives
  // 8 of CO2 and 182 of energy. The negative pastoral rate adds nothing.
  EXPECT_NEAR(limeCO2(9), 2000 * 0.004, kTol);
  EXPECT_NEAR(limeEnergy(9), 2000 * 0.091, kTol);
  EXPECT_EQ(limeCO2(1), 0.0);
}

TEST_F(FarmGHGAllocation, CategoryQuantityEnergy) {
  BlockGHGRows shares;
  const int pastoral = AddBlock(kPastoralBlockType, 10);
  const int crop = AddBlock(kCropBlockType, 5);
  const int pigs = AddBlock(kOutdoorPigsBlockType, 5);
  shares(crop, 10) = 0.5;
  shares(crop, 2) = 0.5;
  // This refers to the global table, which CalcBlockTypeEnergy both reads and rewrites: the crop
  // row becomes 4 x 0.5 = 2 in categories 10 and 2, and code that reads the table later sees that
  // new row.
  auto& q = GHGModelState.BlockCategoryQuantity;
  q(pastoral, 1) = 2.0;
  q(crop, 1) = 99;  // replaced by the crop quantity spread by the shares
  q(pigs, 3) = 5;   // outside the block types that count
  PerBlock<double> cropQuantity;
  cropQuantity(crop) = 4;
  GHGRow energy, quantity;
  CalcBlockTypeEnergy(in, shares, cropQuantity, energy, quantity);
  EXPECT_NEAR(quantity(1), 2.0, kTol);
  EXPECT_NEAR(quantity(10), 2.0, kTol);
  EXPECT_NEAR(quantity(2), 2.0, kTol);
  EXPECT_EQ(quantity(3), 0.0);
  // The energy is a line with a negative constant, here 57.646 - 1.0295 = 56.6165, cut off at 0 so
  // that an empty category does not get negative energy.
  EXPECT_NEAR(energy(1), 2.0 * 28.823 - 1.0295, kTol);
  EXPECT_EQ(energy(3), 0.0);  // 28.823 x 0 - 1.0295 < 0
  EXPECT_EQ(energy(11), 0.0);
  EXPECT_EQ(q(crop, 1), 0.0);
  EXPECT_NEAR(q(crop, 10), 2.0, kTol);
}

TEST_F(FarmGHGAllocation, CapitalRowsSplitEffluentSystemBetweenDairyAndGoats) {
  struct Case {
    const char* what;
    double dairy, goats, toDairy, toGoats;
  };
  const Case cases[] = {
      {"dairy only", 300, 0, 100, 0},
      {"dairy goats only", 0, 50, 0, 100},
      {"both", 300, 100, 75, 25},
      {"neither", 0, 0, 0, 0},
  };
  BlockGHGRows shares;
  const int b = AddBlock(kPastoralBlockType, 10);
  shares(b, 3) = 0.4;
  shares(b, 9) = 0.6;  // irrigation capital goes to the animal categories only
  auto& s = GHGModelState;
  s.BlockIrrigationCapitalCO2(b) = 10;
  s.BlockIrrigationCapitalEnergy(b) = 20;
  // Effluent capital ignores the block's shares. This block has none for types 1 and 6, yet its
  // whole 100 goes to them by stock units: 300 / 400 gives 75 and 100 / 400 gives 25.
  s.BlockEffluentCapitalCO2(b) = 100;
  s.BlockEffluentCapitalEnergy(b) = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PerType<double> su;
    su(1) = c.dairy;
    su(6) = c.goats;
    GHGRow co2, energy;
    CalcBlockCapitalRows(in.BlockCount, shares, su, co2, energy);
    EXPECT_NEAR(co2(1), c.toDairy, kTol);
    EXPECT_NEAR(co2(6), c.toGoats, kTol);
    EXPECT_NEAR(energy(1), 2 * c.toDairy, kTol);
    EXPECT_NEAR(energy(6), 2 * c.toGoats, kTol);
    // Irrigation capital uses the shares as they stand, 10 x 0.4 = 4; the 0.6 of category 9 is
    // dropped, not moved to the animals.
    EXPECT_NEAR(co2(3), 4, kTol);
    EXPECT_NEAR(energy(3), 8, kTol);
    EXPECT_EQ(co2(9), 0.0);
    // With neither dairy nor goats the split would be 0 / 0, so both rows must come out as 0.
    EXPECT_FALSE(std::isnan(co2(1)) || std::isnan(co2(6)));
  }
}

TEST_F(FarmGHGAllocation, NitrousOxideRows) {
  BlockGHGRows shares;
  const int b = AddBlock(kPastoralBlockType, 10);
  shares(b, 2) = 0.25;
  shares(b, 10) = 0.75;
  auto& s = GHGModelState;
  s.ExcretaN2OByType(2) = 7;
  s.BlockFertiliserN2O(b) = 3;
  s.BlockIndirectN2O(b) = 8;
  PerBlock<double> second;
  second(b) = 1;
  EffluentGaseousTable gas;
  EffluentLossTable loss;
  // The last index of the gas table picks the use: entries at 3 make up the effluent row, 0.5 +
  // 0.25, while those at 1 count as indirect, 100 + 100 = 200.
  gas(2, 1, 3) = 0.5;
  gas(2, 16, 3) = 0.25;
  gas(2, 4, 1) = 100;
  gas(2, 16, 1) = 100;
  loss(2, 1, 1, 1) = 10;
  loss(2, 4, 1, 1) = 30;
  loss(2, 4, 2, 1) = 1000;  // second row: not a leaching loss
  loss(2, 4, 1, 2) = 1000;  // phosphorus
  GHGRow paddock, effluent, fert, indirect;
  SumAnimalGHG(in.BlockCount, shares, second, gas, loss, 0.01, 0.1, paddock, effluent, fert, indirect);
  EXPECT_EQ(paddock(2), 7.0);
  EXPECT_EQ(paddock(10), 0.0);
  EXPECT_NEAR(effluent(2), 0.75, kTol);
  // Both fertiliser sources are added before the split: (3 + 1) x 0.25 = 1.
  EXPECT_NEAR(fert(2), 1.0, kTol);
  EXPECT_NEAR(fert(10), 3.0, kTol);
  // Three parts meet here: the block share 8 x 0.25 = 2, the gas loss 0.01 x 200 = 2 and the
  // leaching loss 0.1 x (10 + 30) = 4. Category 10 has no effluent and gets just its block share.
  EXPECT_NEAR(indirect(2), 2.0 + 0.01 * 200 + 0.1 * 40, kTol);
  EXPECT_NEAR(indirect(10), 6.0, kTol);
}

TEST_F(FarmGHGAllocation, EmptyFarmGivesZeroRowsWithoutNaN) {
  // Raising the count without AddBlock makes the loops visit blocks whose areas and totals are all
  // 0, where each mean or share would divide by 0.
  in.BlockCount = 3;  // blocks with no type, area or dry matter
  BlockGHGRows shares, removed;
  GHGRow mean, sum, animal, a, b;
  CalcBlocksGHG(in, shares);
  CalcBlocksEnergy(in, removed);
  MeanBlockValues(in, shares, mean, sum);
  DistributeAnimalTotals(mean, animal);
  CalcBlockTypeEnergy(in, shares, PerBlock<double>{}, a, b);
  for (int block = 1; block <= 3; ++block) EXPECT_EQ(RowSum(shares, block), 0.0);
  for (int k = 1; k <= kGHGCategories; ++k) {
    EXPECT_EQ(mean(k), 0.0);
    EXPECT_EQ(animal(k), 0.0);
    EXPECT_EQ(a(k), 0.0);
  }
  in.BlockTypes(1) = kPastoralBlockType;
  in.RemovedSuppDM(1) = 100;  // removed but with no recorded use: T = 0
  CalcBlocksGHG(in, shares);
  EXPECT_EQ(RowSum(shares, 1), 0.0);
}

}  // namespace
}  // namespace tarvo::farm
