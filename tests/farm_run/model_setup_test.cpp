/*
 * Checks how farm inputs become the figures the rest of the model reads. Each test builds a small
 * farm, changes block or farm fields, calls Load, then compares the global ModelWorkingArrays with
 * hand-worked values. Inputs must be set before Load, because the setup functions read the farm at
 * that moment. That global state outlives a test, so SetUp clears it and starts an empty farm;
 * tests holding several cases call SetUp again themselves. The last tests adapt a copy of a
 * fodder-crop block after Load and check that the farm's own block is untouched.
 */
#include "farm/run/model_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "farm/data/model_state.h"
#include "farm/processes/block_soil_inputs.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

// Load files the report strings under this case, so checks on ReportStringTables must read with
// the same number.
constexpr int kCase = 2;

// The type codes used here are 1 pastoral, 2 fodder crop, 3 cut and carry, 5 crop, and 7 trees and
// scrub. A pastureBlockType of 2 puts a pastoral block in the fodder rotation. The defaulted
// members let a case list only the leading values it needs.
struct BlockSpec {
  int type;
  double area;
  bool dairy = false;
  int pastureBlockType = 0;
  bool merino = false;
};

// A farm of bare blocks (no new-farm defaults), loaded into the model state as the driver does.
class ModelSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
  }
  TBlockV6& Add(const BlockSpec& s) {
    TBlockV6& b = *farm_->AddNewChild<TBlockV6>();
    // The count is taken after the child is added, so names start at B1 and match the 1-based
    // block index used in the working arrays.
    b.Name = std::string(1, 'B').append(std::to_string(ChildCountOfClass<TBlockV6>(farm_.get())));
    b.BlockType = s.type;
    b.Area = s.area;
    b.StockTypeDairy = s.dairy;
    b.PastureBlockType = s.pastureBlockType;
    b.Merino = s.merino;
    return b;
  }
  // Does not clear earlier results; a test may change an input and call it again on the same farm.
  // ResetFarmTotals comes last because its arguments are animal-presence flags read from the
  // working arrays after the two setup calls.
  void Load() {
    w().ModelBlockCount = ChildCountOfClass<TBlockV6>(farm_.get());
    SetupFarmModelVariables(*farm_, kCase);
    SetupBlockModelVariables(*farm_);
    ResetFarmTotals(*farm_, w().AnimalTypePresent(1), w().AnimalTypePresent(2));
  }
  static TModelWorkingArrays& w() { return ModelWorkingArrays; }
  std::unique_ptr<TFarmDataV6> farm_;
};

// A 30-row grid column with the given values in its first rows.
std::string Column(std::vector<int> top) {
  std::string s;
  // Rows past the given values are padded with zeros, so {40, 99} becomes "40,99,0,..." with 30
  // entries.
  for (int row = 0; row < 30; ++row) {
    if (row > 0) s += ',';
    s += std::to_string(row < static_cast<int>(top.size()) ? top[row] : 0);
  }
  return s;
}

TEST_F(ModelSetup, StockUnitsAndHerdSizesFromTheStockReconciliation) {
  Add({1, 100, true});
  TStockReconV6& r = *farm_->GetStockRecon();
  r.stClass_dairy = Column({1, 1, 2, 4});
  r.stNumberJuly_dairy = Column({100, 200, 30, 500});
  r.stNumberAug_dairy = Column({250, 0, 0, 0});
  r.stClass_goat = Column({1, 3});
  r.stNumberJuly_goat = Column({40, 99});
  r.Count_Dairy = 250;
  r.Count_sheep = 10;
  TOutDoorPigNumbersV6& pigs = *r.GetOutDoorPigNumbers();
  pigs.NumberSows = 10;
  pigs.NumberBoars = 1;
  pigs.NumberGilts = 2.5;
  pigs.WeanersFromOutdoor = 100;
  farm_->MilkSolids = 99999;  // not used with a reconciliation
  Load();
  ASSERT_TRUE(w().FarmInputFlags.StockReconEntered);
  EXPECT_DOUBLE_EQ(w().AnimalTypeStockUnits(1), 250 * 7.0);
  EXPECT_DOUBLE_EQ(w().AnimalTypeStockUnits(3), 10 * 1.2);
  // Sows, boars and gilts count one unit each (10 + 1 + 2.5 = 13.5) and weaners 0.6 each, giving
  // 73.5.
  EXPECT_DOUBLE_EQ(w().AnimalTypeStockUnits(7), 13.5 + 100 * 0.6);
  // Largest month of each milking herd, its rows added (herd 1: 100 + 200 in July, 250 in August);
  // class 4 rears.
  EXPECT_EQ(w().ModelDairyCowNumber, 300 + 30);
  // Only the class 1 row counts; the 99 goats of class 3 are left out.
  EXPECT_EQ(w().ModelMilkingGoatNumber, 40);
}

struct AreaCase {
  const char* name;
  // Zero means no total was entered, so the area is built up from the blocks.
  double enteredTotal;
  std::vector<BlockSpec> blocks;
  double expectedTotal;
};

// Lanes add 1.5% to a dairy block (100 becomes 101.5) and 1% to a dry stock block (60 becomes
// 60.6). The 8 ha fodder crop adds nothing to the total, while the 40 ha crop block counts at its
// plain area.
TEST_F(ModelSetup, TotalFarmAreaAddsLanesUnlessEntered) {
  const AreaCase cases[] = {
      {"dairy block and fodder crop", 0, {{1, 100, true}, {2, 8}}, 101.5},
      {"dry stock block", 0, {{1, 100}}, 101.0},
      {"merino block takes no lanes", 0, {{1, 100, false, 0, true}}, 100.0},
      {"crop block takes no lanes", 0, {{5, 40}, {1, 60}}, 40 + 60.6},
      {"entered total wins", 250, {{1, 100, true}}, 250.0},
      {"no blocks", 0, {}, 0.0},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp once per test, so each case needs its own call to drop the previous
    // case's blocks and results.
    SetUp();
    farm_->TotalFarmArea = c.enteredTotal;
    for (const BlockSpec& b : c.blocks) Add(b);
    Load();
    EXPECT_NEAR(w().ModelTotalFarmArea, c.expectedTotal, 1e-9);
  }
}

TEST_F(ModelSetup, EffectiveAreaIsTheEnteredTotalOutsideTheBlocks) {
  Add({1, 60});
  Add({2, 30});  // fodder crops lie inside the pastoral area
  farm_->TotalFarmArea = 70;
  Load();
  // 70 entered less 60 pastoral. Subtracting the 30 ha of fodder crop as well would take the
  // result below zero.
  EXPECT_DOUBLE_EQ(w().ModelEffectiveFarmArea, 10.0);
  farm_->TotalFarmArea = 50;
  // An entered total smaller than the 60 ha of blocks gives zero, not -10. A total of 0, tried
  // next, also gives zero.
  EXPECT_DOUBLE_EQ(CalcEffectiveFarmArea(*farm_), 0.0);
  farm_->TotalFarmArea = 0;
  EXPECT_DOUBLE_EQ(CalcEffectiveFarmArea(*farm_), 0.0);
  EXPECT_DOUBLE_EQ(SumPastoralBlockArea(*farm_), 60.0);
}

TEST_F(ModelSetup, StockUnitsFromMilkSolidsAndStockingRates) {
  Add({1, 100, true});
  farm_->MilkSolids = 1000;
  farm_->DairyReplaceFate = 2;
  farm_->SRDairy = 280;
  farm_->SRSheep = 120;
  Load();
  // With fate 2 the replacements are 4% of the milking herd's units: 25.025 x 0.04 = 1.001.
  EXPECT_NEAR(w().AnimalTypeStockUnits(1), 25.025, 1e-9);
  EXPECT_NEAR(w().AnimalTypeStockUnits(2), 1.001, 1e-9);
  // The entered sheep figure is used as it stands, not multiplied by the 100 ha. The cow number
  // below likewise equals SRDairy.
  EXPECT_DOUBLE_EQ(w().AnimalTypeStockUnits(3), 120.0);
  for (int t = 1; t <= kAnimalTypes; ++t)
    EXPECT_DOUBLE_EQ(w().AnimalAnnualME(t), w().AnimalTypeStockUnits(t) * 6000);
  EXPECT_EQ(w().ModelDairyCowNumber, 280);
  EXPECT_EQ(w().ModelMilkingGoatNumber, 0);
}

TEST_F(ModelSetup, ReplacementShareFollowsTheirFate) {
  const struct {
    int fate;
    double share;
  } cases[] = {{1, 0.01}, {2, 0.04}, {3, 0.17}, {4, 0.0}, {0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fate);
    SetUp();
    Add({1, 100, true});
    farm_->MilkSolids = 6000;
    farm_->DairyReplaceFate = c.fate;
    Load();
    // Compared as a ratio to type 1, so the check doesn't depend on how milk solids turn into
    // stock units. Fates 4 and 0 give no replacement units.
    EXPECT_NEAR(w().AnimalTypeStockUnits(2), w().AnimalTypeStockUnits(1) * c.share, 1e-12);
  }
}

TEST_F(ModelSetup, FodderCropsTakeTheirAreaFromTheRotationBlocks) {
  Add({1, 30, false, 2});
  Add({1, 70, false, 2});
  Add({1, 50});  // not in the rotation
  TBlockV6& fodder = Add({2, 999});
  // This area replaces the block's own 999 ha. The 10 ha come off the 100 ha of rotation blocks in
  // proportion, so each keeps 90%: 30 becomes 27 and 70 becomes 63. The 50 ha block outside the
  // rotation is unchanged.
  fodder.FodderRotationArea = 10;
  Load();
  EXPECT_DOUBLE_EQ(w().ModelBlockAreas(1), 27.0);
  EXPECT_DOUBLE_EQ(w().ModelBlockAreas(2), 63.0);
  EXPECT_DOUBLE_EQ(w().ModelBlockAreas(3), 50.0);
  EXPECT_DOUBLE_EQ(w().ModelBlockAreas(4), 10.0);
  EXPECT_DOUBLE_EQ(w().ModelPastoralArea, 140.0);
  EXPECT_DOUBLE_EQ(w().ModelFodderCropArea, 10.0);
  EXPECT_DOUBLE_EQ(w().ModelFodderRotationArea, 100.0);
  EXPECT_TRUE(w().FarmHasFodderCrop);
}

TEST_F(ModelSetup, CropBlockAreaIsNetOfHeadlandsAndOtherArea) {
  TBlockV6& crop = Add({5, 10});
  crop.HeadlandArea = 5;
  crop.OtherArea = 10;
  Add({7, 4});
  Load();
  // Headlands and other area are percentages of the full block and are added before being taken
  // off: 10 x (1 - 0.15) = 8.5. Taking them one after the other would give 8.55.
  EXPECT_DOUBLE_EQ(w().ModelBlockAreas(1), 8.5);
  EXPECT_DOUBLE_EQ(w().ModelCropArea, 8.5);
  EXPECT_DOUBLE_EQ(w().ModelTreesScrubArea, 4.0);
  EXPECT_EQ(w().BlockTopographyClass(2), 3);
  // The report shows the entered area, not the net 8.5 ha used by the model.
  EXPECT_EQ(ReportStringTables.CaseBlockAreaTexts(kCase, 1), "10.0");
  EXPECT_EQ(ReportStringTables.CaseBlockNames(kCase, 2), "B2");
  EXPECT_EQ(ReportStringTables.CaseBlockTypes(kCase, 2), 7);
}

TEST_F(ModelSetup, SiteMeansAreAreaWeightedWithDefaultsWithoutBlocks) {
  Add({7, 20});  // trees and scrub count for no mean
  Load();
  EXPECT_DOUBLE_EQ(w().ModelMeanRainfall, 1200.0);
  EXPECT_DOUBLE_EQ(w().ModelMeanCoast, 25.0);
  EXPECT_DOUBLE_EQ(w().ModelMeanAnionStorage, 50.0);

  SetUp();
  TBlockV6& a = Add({1, 30});
  a.Rain = 1000;
  a.Coast = 10;
  TBlockV6& b = Add({3, 70});  // cut and carry: coast but not rainfall
  b.Rain = 5000;
  b.Coast = 40;
  Load();
  EXPECT_DOUBLE_EQ(w().ModelMeanRainfall, 1000.0);
  // (30 x 10 + 70 x 40) / 100 = 31. Rainfall stays at 1000 because only the pastoral block is
  // weighed; with both blocks it would be 3800.
  EXPECT_DOUBLE_EQ(w().ModelMeanCoast, 31.0);
}

// With every area zero, the rotation share and the weighted means have zero denominators. The
// results must stay finite, and mean rainfall falls back to the same 1200 as on a farm with no
// counted blocks.
TEST_F(ModelSetup, ZeroAreasLeaveNoNaN) {
  Add({1, 0, false, 2});
  Add({5, 0});
  TBlockV6& fodder = Add({2, 0});
  fodder.FodderRotationArea = 0;
  Load();
  const double values[] = {w().ModelTotalFarmArea,    w().ModelMeanRainfall, w().ModelMeanCoast,
                           w().ModelMeanAnionStorage, w().ModelPastoralArea, w().ModelBlockAreas(1)};
  for (double v : values) EXPECT_TRUE(std::isfinite(v));
  EXPECT_DOUBLE_EQ(w().ModelMeanRainfall, 1200.0);
}

TEST_F(ModelSetup, EffluentAreasTakeThePastoralShare) {
  TBlockV6& p = Add({1, 40});
  // A percentage of the block: 25% of 40 ha is 10 ha. The second block counts with its full 10 ha,
  // so the two add up to 20.
  p.AreaEffluent = 25;
  p.LiquidEffluentBlock = true;
  p.EffImportDairy = true;
  TBlockV6& c = Add({3, 10});
  c.BlockEffWPliquid = true;
  c.EffVillage = true;
  c.AddNewChild<TSolidEffAppV6>()->SolidEffType = 4;
  Load();
  EXPECT_DOUBLE_EQ(w().ModelLiquidEffluentArea, 10.0);
  EXPECT_DOUBLE_EQ(w().ModelPadEffluentArea, 10.0);
  EXPECT_DOUBLE_EQ(w().ModelEffluentArea, 20.0);
  EXPECT_DOUBLE_EQ(w().ModelPastoralEffluentArea, 10.0);
  EXPECT_DOUBLE_EQ(w().ModelDairyImportEffluentArea, 10.0);
  EXPECT_DOUBLE_EQ(w().ModelVillageEffluentArea, 10.0);
  EXPECT_DOUBLE_EQ(w().ModelSolidEffluentArea(4), 10.0);
  EXPECT_TRUE(w().BlockReceivesLiquidEffluent(1));
  EXPECT_TRUE(w().BlockReceivesLiquidEffluent(2));
}

TEST_F(ModelSetup, StandardSupplementClassesWithoutStorageInputs) {
  farm_->SetDefaults();  // storage losses and utilisation at their standard values
  Load();
  ASSERT_FALSE(w().FarmInputFlags.SupplementStorageEntered);
  const int paddock[] = {2, 2, 3, 3, 2};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(w().DefaultStorageLossClass(k), 3);
    EXPECT_EQ(w().DefaultPaddockUtilisationClass(k), paddock[k - 1]);
    EXPECT_EQ(w().DefaultFeederUtilisationClass(k), 1);
  }
  // The fourth input group feeds supplement classes 3 and 4 together. Paddock utilisation was not
  // changed, so class 3 keeps its standard 3.
  farm_->StorageLoss4 = 1;  // concentrates and whole grain
  farm_->UtilInBin4 = 4;
  Load();
  ASSERT_TRUE(w().FarmInputFlags.SupplementStorageEntered);
  EXPECT_EQ(w().DefaultStorageLossClass(3), 1);
  EXPECT_EQ(w().DefaultStorageLossClass(4), 1);
  EXPECT_EQ(w().DefaultFeederUtilisationClass(4), 4);
  EXPECT_EQ(w().DefaultPaddockUtilisationClass(3), 3);
}

TEST_F(ModelSetup, AnimalProductFactorsFollowTheMilkingRegime) {
  Add({1, 10, false, 0, true});  // merino only
  farm_->OADmilk = 2;
  Load();
  // The second milking regime scales the two type 1 factors differently, by 0.8 and by 0.7. After
  // the fresh SetUp below, OADmilk is not set and the first factor is zero.
  EXPECT_DOUBLE_EQ(w().AnimalProductFactors(1, 1), 0.078 * 0.8);
  EXPECT_DOUBLE_EQ(w().AnimalProductFactors(1, 2), 0.035 * 0.7);
  EXPECT_DOUBLE_EQ(w().AnimalProductFactors(6, 1), 0.035);
  EXPECT_DOUBLE_EQ(w().AnimalProductFactors(3, 2), 0.0);  // no non-merino block
  SetUp();
  Add({1, 10});
  Load();
  EXPECT_DOUBLE_EQ(w().AnimalProductFactors(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(w().AnimalProductFactors(3, 2), 0.01);
}

TEST_F(ModelSetup, FarmStockRatiosWhenOneGrazedBlockOrChosen) {
  Add({1, 10});
  Add({1, 10});
  farm_->SRSheep = 100;
  farm_->SRBeef = 50;
  Load();
  EXPECT_EQ(w().ModelGrazedBlockCount, 2);
  EXPECT_FALSE(w().BlocksTakeFarmStockRatios);
  // Two grazed blocks do not take the farm ratios by themselves; this choice turns them on.
  farm_->BlockStockRatios = 1;
  Load();
  EXPECT_TRUE(w().BlocksTakeFarmStockRatios);
}

TEST_F(ModelSetup, FodderCropCopyTakesTheRotationSite) {
  TBlockV6& small = Add({1, 30, false, 2});
  TBlockV6& large = Add({1, 70, false, 2});
  TBlockV6& fodder = Add({2, 10});
  fodder.FodderRotationArea = 10;
  const double coast[] = {10, 20}, olsen[] = {20, 40};
  int k = 0;
  for (TBlockV6* b : {&small, &large}) {
    b->Soilorder = k == 0 ? 3 : 5;
    b->Coast = coast[k];
    b->Olsenp = olsen[k];
    b->ClimateDataSource = 2;
    b->VCSRain = 1200;
    // Twelve months of 100 add up to the annual 1200, which the copy's Rain must show.
    b->VCSRain1 = b->VCSRain2 = b->VCSRain3 = b->VCSRain4 = b->VCSRain5 = b->VCSRain6 = 100;
    b->VCSRain7 = b->VCSRain8 = b->VCSRain9 = b->VCSRain10 = b->VCSRain11 = b->VCSRain12 = 100;
    ++k;
  }
  Load();
  TBlockV6 copy(nullptr);
  copy.Assign(fodder);
  // Changes the copy and also block 3's entry in the working arrays, which is why the soil order
  // is checked in both places.
  SetFodderBlockSiteFromPastoralBlocks(*farm_, copy, 3);
  EXPECT_EQ(copy.Soilorder, 5);  // the order of the larger area
  EXPECT_EQ(copy.Coast, 17 /* (27 x 10 + 63 x 20) / 90 */);
  EXPECT_EQ(copy.Olsenp, 34);
  EXPECT_EQ(copy.PreCrop, 1);
  EXPECT_EQ(copy.ClimateDataSource, 2);
  EXPECT_DOUBLE_EQ(copy.VCSRain1, 100.0);
  EXPECT_EQ(copy.Rain, 1200);
  EXPECT_EQ(w().BlockSoilOrder(3), 5.0);
  EXPECT_EQ(fodder.Soilorder, 0) << "the farm's own block stays as entered";
}

// One rotation block's water contents come from its soil map, the other's are entered: the copy's
// soil map holds their area-weighted means (27 and 63 ha) and no restricting layers, whatever the
// fodder-crop block's own soil map held.
TEST_F(ModelSetup, FodderCropCopyTakesTheRotationSoilWater) {
  TBlockV6& mapped = Add({1, 30, false, 2});
  TBlockV6& entered = Add({1, 70, false, 2});
  TBlockV6& fodder = Add({2, 10});
  fodder.FodderRotationArea = 10;
  mapped.Soilorder = entered.Soilorder = 5;
  TSmapSiblingV6& m = *mapped.GetSmapSibling();
  m.SMWP1 = 10, m.SMWP2 = 12, m.SMWP3 = 14;
  m.SMFC1 = 30, m.SMFC2 = 32, m.SMFC3 = 34;
  m.SMmax1 = 50, m.SMmax2 = 52, m.SMmax3 = 54;
  TSoilwatercontentsV6& e = *entered.GetSoilwatercontents();
  e.SMWP1 = 20, e.SMWP2 = 22, e.SMWP3 = 24;
  e.SMFC1 = 40, e.SMFC2 = 42, e.SMFC3 = 44;
  e.SMmax1 = 60, e.SMmax2 = 62, e.SMmax3 = 64;
  TSmapSiblingV6& own = *fodder.GetSmapSibling();
  // Values that must not survive: the copy's soil order, water contents and both depths are all
  // replaced.
  own.Soilorder = 3, own.SMWP1 = 5, own.SMWP3 = 5, own.ImpededLayerDepth = 40, own.MaxRootDepth = 50;
  Load();
  TBlockV6 copy(nullptr);
  copy.Assign(fodder);
  SetFodderBlockSiteFromPastoralBlocks(*farm_, copy, 3);
  const TSmapSiblingV6& d = *copy.GetSmapSibling();
  EXPECT_EQ(d.Soilorder, copy.Soilorder);
  EXPECT_EQ(d.Soilorder, 5);
  const int wp[] = {d.SMWP1, d.SMWP2, d.SMWP3}, fc[] = {d.SMFC1, d.SMFC2, d.SMFC3},
            sat[] = {d.SMmax1, d.SMmax2, d.SMmax3};
  for (int layer = 0; layer < 3; ++layer) {
    // Layer 1 is (27 x 10 + 63 x 20) / 90 = 17. Both blocks rise by 2 per layer, so the mean does
    // too; the other two rows follow the same pattern from 37 and 57.
    EXPECT_EQ(wp[layer], 17 + 2 * layer) << "layer " << layer + 1;
    EXPECT_EQ(fc[layer], 37 + 2 * layer) << "layer " << layer + 1;
    EXPECT_EQ(sat[layer], 57 + 2 * layer) << "layer " << layer + 1;
  }
  EXPECT_EQ(d.ImpededLayerDepth, 0);
  EXPECT_EQ(d.MaxRootDepth, 0);
  EXPECT_EQ(GetBlockSoilWaterSource(copy), 1);
  EXPECT_EQ(fodder.GetSmapSibling()->SMWP1, 5) << "the farm's own block stays as entered";
}

// The pastoral block is outside the rotation, so there is no site to average and the entered coast
// of 7 stays. The fodder block has no soil entered, and the working arrays hold order 2, group 1
// and drainage class 2 for it.
TEST_F(ModelSetup, FodderCropCopyWithoutRotationKeepsItsSite) {
  Add({1, 30});
  TBlockV6& fodder = Add({2, 10});
  fodder.Coast = 7;
  Load();
  TBlockV6 copy(nullptr);
  copy.Assign(fodder);
  SetFodderBlockSiteFromPastoralBlocks(*farm_, copy, 2);
  EXPECT_EQ(copy.Coast, 7);
  EXPECT_EQ(w().BlockSoilOrder(2), 2.0);
  EXPECT_EQ(w().BlockSoilGroup(2), 1.0);
  EXPECT_EQ(w().BlockDrainageClass(2), 2);
  EXPECT_EQ(w().BlockDrainageSelect(2), 2);
}

}  // namespace
}  // namespace tarvo::farm
