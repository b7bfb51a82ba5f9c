#include "farm/blocks/crop_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/blocks/crop_block_state.h"
#include "farm/blocks/crop_pasture_phase.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/defstream.h"
#include "farm/inputs/farm_queries.h"
#include "farm/system/block_ghg.h"

namespace tarvo::farm {
namespace {

constexpr int kBlock = 1;

// A crop block of 10 ha whose calendar the case writes month by month; sheep graze it all year.
class CropModel : public ::testing::Test {
 protected:
  void SetUp() override {
    ModelWorkingArrays = TModelWorkingArrays{};
    GHGModelState = TGHGModelState{};
    ClearCropFeedTables();
    CropDefoliationStore = TCropDefoliationStore{};
    out = CropModelOutputs{};
    auto& w = ModelWorkingArrays;
    w.ModelBlockCount = 1;
    w.ModelBlockTypes(kBlock) = 5;
    w.ModelBlockAreas(kBlock) = 10;
    for (int m = 1; m <= 12; ++m) {
      w.AnimalMonthlyME(3, m) = 1000;
      w.BlockMonthlyAnimalPresence(kBlock, 3, m) = true;
      w.BlockMonthlyGrowthShare(kBlock, m) = 1.0 / 12;
    }
    w.AnimalAnnualME(3) = 12000;
    w.AnimalTypePresent(3) = true;
    w.BlockAnnualGrowth(kBlock) = 9000;
    block.AddCropMonths();
    block.BlockType = 5;
    block.FinalMonth = 12;
    run.BlockNo = kBlock;
    run.StoreResults = run.FinalPass = true;
    run.UseFarmN2O = true;
    cal.Area = 10;
    for (int m = 0; m <= 24; ++m) cal.CropCode[m] = BareGroundCrop;
    for (int m = 1; m <= 12; ++m) {
      cal.Temperature[m] = 12;
      cal.Rainfall[m] = 100;
      cal.PastureN[m] = 3.5;
      cal.WaterDemand[m] = 10;
    }
    const double conc[9] = {0, 3.5, 0.4, 2.5, 0.3, 0.5, 0.2, 0.1, 0};
    for (int k = 1; k <= 8; ++k) cal.PastureConc[k] = conc[k];
  }
  TCropBlockMonthV6& M(int m) { return *ChildOfClass<TCropBlockMonthV6>(&block, m - 1); }
  // A crop sown in month `sown` and grown to full development `grow` months later; it stands
  // until month `last`.
  void Crop(int code, int sown, int grow, int last) {
    M(sown).Cropmanagement = CropSown;
    M(sown).CropSeqNumber = code;
    for (int m = sown; m <= last; ++m) {
      cal.CropCode[m] = code;
      cal.CropAge[m] = m - sown + 1;
      cal.MonthsSinceEvent[m] = m - sown;
      cal.DevelopmentFraction[m] = std::min(1.0, double(m - sown + 1) / grow);
    }
  }
  void Run() { RunCropBlockMonths(block, run, cal, out); }

  // Taken up in months 1..24 against what left the crop or still stands at the end; what left by
  // another way (ash of burnt residues, products and excreta of grazed residues) is passed in.
  double Imbalance(int k, double elsewhere = 0) const {
    double in = 0, left = elsewhere;
    for (int m = 1; m <= 24; ++m) {
      in += out.CropUptake[m][k];
      left += out.HarvestedProduct[m][k] + out.ResidueOfftake[m][k] + out.ResidueReturn[m][k] +
              out.RootReturn[m][k] + out.Defoliated[m][k];
    }
    return in - left - out.StandingCropAt24[k];
  }
  // The products and the block's excreta of nutrient k.
  double GrazedProductsAndExcreta(int k) const {
    double v = out.GrazedAnimalProduct[k];
    for (int t = 1; t <= 8; ++t)
      for (int moy = 1; moy <= 12; ++moy)
        v += ModelWorkingArrays.BlockDungExcreta(kBlock, t, moy, k) +
             ModelWorkingArrays.BlockUrineExcreta(kBlock, t, moy, k);
    return v;
  }
  double Total(const CropMonthVectors& t, int k) const {
    double s = 0;
    for (int m = 1; m <= 24; ++m) s += t[m][k];
    return s;
  }

  TBlockV6 block{nullptr};
  CropModelRun run;
  CropCalendarInputs cal;
  CropModelOutputs out;
};

TEST(CropPool, GrazingNeverGivesMoreThanWasEaten) {
  for (double digestibility : {0.0, 3.0, 5.0, 60.0, 100.0, 120.0}) {
    CropVector pool{0, 40, 5, 30, 3, 4, 2, 1, -2};
    double dm = 2000;
    CropGrazing g;
    GrazeCropPool(dm, pool, g, digestibility, 11, 0.5);
    for (int k = 1; k <= 8; ++k) {
      const double parts = g.ToProduct[k] + g.Dung[k] + g.Urine[k] + g.Indigestible[k];
      EXPECT_NEAR(parts, g.Eaten[k], 1e-12) << "digestibility " << digestibility << " nutrient " << k;
      EXPECT_LE(std::abs(g.ToProduct[k]), std::abs(g.Eaten[k]) * 0.05 + 1e-12);
    }
    EXPECT_NEAR(g.Eaten[1], 20, 1e-12);
    EXPECT_NEAR(pool[1], 20, 1e-12);
    EXPECT_NEAR(dm, 1000, 1e-12);
    if (digestibility == 5.0) {
      EXPECT_EQ(g.Dung[1] + g.Urine[1], 0.0);
      EXPECT_NEAR(g.ToProduct[1], g.Digestible[1], 1e-12);
    }
  }
}

TEST(CropPool, ResidueRemovalFeedDigestibilityAndGrowthShare) {
  CropVector pool{0, 10, 2, 8, 1, 1, 1, 1, 0}, removed{}, kept{};
  double dm = 1000, cut = 0;
  SplitCropResidueRemoval(dm, cut, pool, removed, kept, 100, 0.4);
  EXPECT_DOUBLE_EQ(cut, 400);
  EXPECT_DOUBLE_EQ(removed[1], 4);
  EXPECT_EQ(kept[1], 0.0);
  EXPECT_DOUBLE_EQ(pool[1], 6);
  EXPECT_EQ(CropFeedDigestibility(PerType<double>{}), 85.0);
  EXPECT_DOUBLE_EQ(GetCropFraction(8, 1, false, 0.97, 0), 1.0);
  EXPECT_NEAR(GetCropFraction(8, 3, false, 0.97, 0.90), 0.10, 1e-12);
  EXPECT_EQ(GetCropFraction(8, 3, false, 0.5, 0.6), 0.0);
  EXPECT_EQ(GetCropFraction(BareGroundCrop, 1, false, 1, 0), 0.0);
  EXPECT_EQ(GetCropFraction(GrazedPastureCrop, 3, false, 0, 0), 1.0);
}

TEST_F(CropModel, DisposalByTreatment) {
  CropDisposalContext ctx{out, kBlock, true};
  struct Case {
    int treatment;
    double offtake, returned;
  } cases[] = {{3, 6, 0}, {4, 9, 1}, {1, 0, 10}};
  for (const Case& c : cases) {
    ClearCropModelOutputs(out);
    CropVector pool{0, 10, 0, 0, 0, 0, 0, 0, 0};
    double dm = 500;
    DisposeCropPool(ctx, 8, 14, c.treatment, pool, dm, 80, 11, PerType<double>{}, 2);
    EXPECT_NEAR(out.ResidueOfftake[14][1], c.offtake, 1e-12) << c.treatment;
    EXPECT_NEAR(out.ResidueReturn[15][1], c.returned, 1e-12) << c.treatment;
    EXPECT_EQ(pool[1], 0.0);
    EXPECT_EQ(dm, 0.0);
  }
  // Grazed at digestibility 80, 10 kg N eaten: 0.5 to products, 2 returned as residue and 7.5 of
  // dung and urine, which sheep of the share given leave on the block and take away otherwise.
  // Every part is filed once: the flows add up to the pool.
  for (double sheep : {0.6, 1.0}) {
    ClearCropModelOutputs(out);
    ModelWorkingArrays.BlockDungExcreta.Fill(0.0);
    ModelWorkingArrays.BlockUrineExcreta.Fill(0.0);
    PerType<double> shares;
    shares(3) = sheep;
    CropVector pool{0, 10, 0, 0, 0, 0, 0, 0, 0};
    double dm = 500;
    DisposeCropPool(ctx, 8, 14, 2, pool, dm, 80, 11, shares, 2);
    const double placed = ModelWorkingArrays.BlockDungExcreta(kBlock, 3, 2, 1) +
                          ModelWorkingArrays.BlockUrineExcreta(kBlock, 3, 2, 1);
    EXPECT_NEAR(out.GrazedAnimalProduct[1], 0.5, 1e-12) << sheep;
    EXPECT_NEAR(out.ResidueReturn[15][1], 2.0, 1e-12) << sheep;
    EXPECT_NEAR(placed, sheep * 7.5, 1e-12) << sheep;
    EXPECT_NEAR(out.ResidueOfftake[14][1], (1 - sheep) * 7.5, 1e-12) << sheep;
    EXPECT_NEAR(out.GrazedAnimalProduct[1] + out.ResidueReturn[15][1] + placed + out.ResidueOfftake[14][1],
                10, 1e-12)
        << sheep;
  }
  // Annual ryegrass residues: factor 2.8 x 10 / 100 per kg N returned, an N-weighted mean after.
  ClearCropModelOutputs(out);
  CropVector pool{0, 20, 0, 0, 0, 0, 0, 0, 0};
  GetCropCodeFactor(out, AnnualRyegrassCrop, 5, pool);
  EXPECT_NEAR(out.ResidueReturnNFactor[6], 5.6, 1e-12);
  ScaleResidueNFactors(out);
  EXPECT_NEAR(out.ResidueReturnNFactor[6], 0.28, 1e-12);
  // Month 24 returns nothing (no row 25).
  CropVector late{0, 5, 0, 0, 0, 0, 0, 0, 0};
  AddCropNutrientRow(out, 8, 24, late);
  GetCropCodeFactor(out, 8, 24, late);
  EXPECT_EQ(late[1], 0.0);
}

// Cut crops sent to each destination: the share of every animal type stays within the cut, the
// exported part goes to row 11, and destinations 6 and 7 read only the four places there are.
TEST_F(CropModel, CutSupplementDestinations) {
  const CropVector cut{0, 30, 4, 25, 2, 3, 1, 1, 0};
  M(15).FCSUsheep = 100;
  M(15).FCExported = 40;
  for (int stored = 0; stored <= 1; ++stored)
    for (int dest = 1; dest <= 7; ++dest) {
      M(15).CropStored = stored == 1;  // a stored cut is fed out over the year: still counted whole
      out = CropModelOutputs{};
      ClearCropFeedTables();
      CalcCropSupplementsMade(out, M(15), kBlock, 15, PerType<double>{}, false, 10, cut, 70, 5000, 11000,
                              1000, dest, 5, 3);
      double typed = 0;
      for (int t = 1; t <= 8; ++t) typed += out.CropGHGCategoryRow[t];
      const double exported = dest == 5 ? 1.0 : (dest >= 6 ? 0.4 : 0.0);
      EXPECT_NEAR(out.CropGHGCategoryRow[11], 10000 * exported, 1e-9) << dest;
      EXPECT_LE(typed, 10000 * (1 - exported) + 1e-9) << dest;
      // 30 kg N/ha cut on 10 ha: kg for the block.
      EXPECT_NEAR(out.CropCutSupplementNutrients[1], 300 * (1 - exported), 1e-9) << dest;
      EXPECT_NEAR(out.CropExportedNutrients[1], 300 * exported, 1e-9) << dest;
      EXPECT_NEAR(CropFeedTables.ExportedSupplementNutrients(1), 300 * exported, 1e-9) << dest;
      if (dest <= 4) {
        EXPECT_NEAR(out.CropGHGCategoryRow[3], 10000, 1e-9) << dest;
      }
    }
  // Cut before the reporting year: no supplements at all.
  out = CropModelOutputs{};
  CalcCropSupplementsMade(out, M(10), kBlock, 10, PerType<double>{}, false, 10, cut, 70, 5000, 11000, 1000, 5,
                          5, 3);
  EXPECT_EQ(out.CropGHGCategoryRow[11], 0.0);
  EXPECT_EQ(out.CropCutSupplementNutrients[1], 0.0);
}

TEST_F(CropModel, DefoliationPlansStopAtFifteen) {
  Crop(59, 1, 3, 24);
  for (int m = 2; m <= 24; ++m) {
    M(m).Cropmanagement = CropDefoliation;
    M(m).FCSUsheep = 100;
    M(m).Defolmethod = 2;
    M(m).DefolDestin = 4;
  }
  CropDefoliationPlan plan;
  PlanForageDefoliations(block, kBlock, 1, 1, plan);
  EXPECT_EQ(plan.Planned, 15);
  double sum = 0;
  for (int i = 1; i <= 15; ++i) sum += plan.Share[i];
  EXPECT_NEAR(sum, 1.0, 1e-12);
  plan.Next = 0;
  EXPECT_EQ(plan.NextShare(), 1.0);
  plan.Next = 16;
  EXPECT_EQ(plan.NextShare(), 0.0);
  EXPECT_EQ(&plan.NextAnimalShares(plan.AnimalShares[0]), &plan.AnimalShares[0]);

  // Ten Defoliation months and ten added ones: fifteen, the whole crop shared out.
  for (int m = 12; m <= 24; ++m) M(m).Cropmanagement = m == 12 ? CropEnd : 0;
  M(24).NumAddDefol = 10;
  CropDefoliationPlan specified;
  PlanForageDefoliations(block, kBlock, 1, 1, specified);
  EXPECT_EQ(specified.Planned, 10);
  PlanSpecifiedDefoliations(block, kBlock, 1, 1, 6000, 11, specified);
  EXPECT_EQ(specified.Planned, 15);
  sum = 0;
  for (int i = 1; i <= 15; ++i) {
    EXPECT_GT(specified.Share[i], 0) << i;
    sum += specified.Share[i];
  }
  EXPECT_NEAR(sum, 1.0, 1e-12);

  // A continued defoliation over 24 months fills the fifteen entries there are.
  CropDefoliationPlan continued;
  PerType<double> sheep;
  sheep(3) = 1;
  EXPECT_EQ(ContinueCropDefoliation(1, 24, 1, sheep, continued), 15);
  sum = 0;
  for (int i = 1; i <= 15; ++i) sum += continued.Share[i];
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

// A plan of specified defoliations allots each type the requirement its supplements leave unmet;
// an allotment that eats into the reserve of 200 kg DM is revised by 0.8 and, where that leaves
// more than it needs, by 1.1 (six passes at most). Two cuts for the milking shed (utilisation 0.85)
// in February (month 14) and April (month 16), where the sheep need 1000 kg DM of a crop of 10 MJ/kg.
TEST_F(CropModel, DefoliationPlanAllotsTheRequirementLeftByOtherFeed) {
  struct Case {
    const char* what;
    double februaryME, supplementME, sheepShare, februaryShare;
  };
  // 400 kg DM, 60 % of it for this cut: 240, then x 0.8, 1.1, 0.8, 1.1, 1.1, 0.8; April's 1000 kg
  // DM gives 800 after one revision.
  const double revised = 240 * std::pow(0.8, 3) * std::pow(1.1, 3);
  const Case cases[] = {
      {"supplements meet a third of February's 3000 kg DM", 30000, 10000, 1.0, 1600.0 / (1600 + 800)},
      {"a shared cut revised down and up", 4000, 0, 0.6, revised / (revised + 800)},
  };
  for (const Case& c : cases) {
    SetUp();
    auto& w = ModelWorkingArrays;
    for (int m : {14, 16}) {
      M(m).Cropmanagement = CropDefoliation;
      M(m).Defolmethod = 1;
      M(m).DefolDestin = 1;
    }
    w.AnimalMonthlyME(3, 2) = c.februaryME;
    w.AnimalMonthlyME(3, 4) = 10000;
    w.AnimalFarmSupplementME(3, 2) = c.supplementME;
    CropDefoliationPlan plan;
    plan.AnimalShares[1](3) = c.sheepShare;
    plan.AnimalShares[2](3) = 1.0;
    std::array<int, kMaxDefoliations + 1> months{};
    months[1] = 14;
    months[2] = 16;
    const std::array<bool, kMaxDefoliations + 1> removal{};
    PlanDefoliationShares(block, 1000, 10, 2, months, removal, plan);
    EXPECT_EQ(plan.Planned, 2) << c.what;
    EXPECT_NEAR(plan.Share[1], c.februaryShare, 1e-12) << c.what;
    EXPECT_NEAR(plan.Share[2], 1 - c.februaryShare, 1e-12) << c.what;
  }
}

TEST_F(CropModel, StockFactorAndGrowthEdgeCases) {
  auto& w = ModelWorkingArrays;
  w.BlockPastureGrown(kBlock) = 3.1 * 9000;
  EXPECT_DOUBLE_EQ(CalcCropStockFactor(kBlock, 5), 2.0);
  w.BlockPastureGrown(kBlock) = 0.2 * 9000;
  EXPECT_DOUBLE_EQ(CalcCropStockFactor(kBlock, 5), 0.6);
  // A fodder-crop block with no rotation pasture and no growth: neutral, not NaN.
  w.BlockAnnualGrowth(kBlock) = 0;
  EXPECT_DOUBLE_EQ(CalcCropStockFactor(kBlock, 2), 1.0);
  EXPECT_DOUBLE_EQ(RotationPastureMean(kBlock), 1.0);

  CropVector residue{}, root{}, forage{}, uptake{}, content{};
  double productDM = 0, forageDM = 0;
  PastureCropGrowth g;
  g.TemperatureResponse = 1.0;
  g.WaterFactor = 1.0;
  g.YieldRatio = 1.0;
  EXPECT_NEAR(GrowPastureCrop(RyegrassSeedCrop, 4, residue, root, forage, uptake, productDM, forageDM,
                              content, content, g),
              960, 1e-9);
  g.TemperatureResponse = 0.0;
  EXPECT_EQ(GrowPastureCrop(AnnualRyegrassCrop, 1, residue, root, forage, uptake, productDM, forageDM,
                            content, content, g),
            10.0);
}

// Nutrients taken up come out as product, offtake, returns, defoliations and what still stands.
TEST_F(CropModel, CerealConservesItsNutrientsAndBurnsByCategory) {
  for (int treatment : {1, 2, 3, 4}) {
    SetUp();
    Crop(8, 13, 5, 20);
    M(20).Cropmanagement = CropHarvest;
    M(13).ResidTreatment = treatment;
    // Grazed residues: sheep of half the block's stock leave their dung and urine on it.
    if (treatment == 2) ModelWorkingArrays.BlockAnimalTypeShare(kBlock, 3) = 50;
    Run();
    double ash = 0;
    if (treatment == 3) ash = Total(out.ResidueOfftake, 1) / 0.6 * 0.4;
    EXPECT_NEAR(Imbalance(1, ash + GrazedProductsAndExcreta(1)), 0.0, 1e-9) << treatment;
    if (treatment != 3) {
      for (int k = 2; k <= 8; ++k)
        EXPECT_NEAR(Imbalance(k, GrazedProductsAndExcreta(k)), 0.0, 1e-9) << treatment << " nutrient " << k;
    }
    EXPECT_GT(out.HarvestedProduct[20][1], 0);
    EXPECT_GT(out.RootReturn[21][1], 0);
    EXPECT_EQ(out.StandingCropN[21], 0.0);
    // The product's dry matter counts once, although a later sowing would terminate the crop.
    CropYieldParts parts;
    CalcCropYieldPartition(8, 3, false, parts, 0, 0, 0);
    EXPECT_NEAR(out.CropGHGCategoryRow[10], parts.ProductDM, 1e-9);
    if (treatment == 3) {
      double n2o = 0, ch4 = 0;
      CalcResidueBurningGHG(CropCategory(8), 3, parts.ResidueDM, parts.Residue[1], n2o, ch4);
      EXPECT_NEAR(out.ResidueBurningCH4, ch4, 1e-9);
      EXPECT_NEAR(out.ResidueN2ON, n2o, 1e-9);
      double n2oCode = 0, ch4Code = 0;
      CalcResidueBurningGHG(8, 3, parts.ResidueDM, parts.Residue[1], n2oCode, ch4Code);
      EXPECT_NE(out.ResidueBurningCH4, ch4Code);
    }
  }
}

// Burnt residues are an annual block amount: a cereal harvested and burnt in the year before the
// reporting year adds no emissions, one harvested in the reporting year its own once, and two
// crops (one in each year) only the second's.
TEST_F(CropModel, ResidueEmissionsCountTheReportingYearOnly) {
  CropYieldParts parts;
  CalcCropYieldPartition(8, 3, false, parts, 0, 0, 0);
  double n2o = 0, ch4 = 0;
  CalcResidueBurningGHG(CropCategory(8), 3, parts.ResidueDM, parts.Residue[1], n2o, ch4);
  ASSERT_GT(ch4, 0.0);
  struct Case {
    const char* what;
    bool earlyCrop, lateCrop;
    double crops;  // reporting-year crops burnt
  };
  for (const Case& c : {Case{"previous year", true, false, 0}, Case{"reporting year", false, true, 1},
                        Case{"both years", true, true, 1}}) {
    SetUp();
    if (c.earlyCrop) {
      Crop(8, 1, 5, 8);
      M(8).Cropmanagement = CropHarvest;
      M(1).ResidTreatment = 3;
    }
    if (c.lateCrop) {
      Crop(8, 13, 5, 20);
      M(20).Cropmanagement = CropHarvest;
      M(13).ResidTreatment = 3;
    }
    Run();
    EXPECT_NEAR(out.ResidueBurningCH4, c.crops * ch4, 1e-9) << c.what;
    EXPECT_NEAR(out.ResidueN2ON, c.crops * n2o, 1e-9) << c.what;
  }
}

TEST_F(CropModel, LegumeSowingAddsItsFixedNitrogenTerm) {
  Crop(18, 13, 3, 16);
  M(16).Cropmanagement = CropHarvest;
  Run();
  double expected = 0;
  GHGModelState = TGHGModelState{};
  AddBlockFertN2O(true, 10, CropParameter(18, 20), 0);
  expected = GHGModelState.FarmCropGHG(10);
  EXPECT_GT(expected, 0);
  GHGModelState = TGHGModelState{};
  Run();
  EXPECT_NEAR(GHGModelState.FarmCropGHG(10), expected, 1e-12);
}

TEST_F(CropModel, VegetableWithTwoCropsAYear) {
  Crop(16, 13, 2, 15);
  M(15).Cropmanagement = CropHarvest;
  M(13).ResidTreatment = 4;
  Crop(16, 17, 2, 19);
  M(19).Cropmanagement = CropHarvest;
  M(17).ResidTreatment = 1;
  Run();
  for (int k = 1; k <= 8; ++k) EXPECT_NEAR(Imbalance(k), 0.0, 1e-9) << k;
  EXPECT_GT(out.HarvestedProduct[15][1], 0);
  EXPECT_NEAR(out.HarvestedProduct[19][1], out.HarvestedProduct[15][1], 1e-9);
  EXPECT_GT(out.ResidueOfftake[15][1], 0);    // removed
  EXPECT_EQ(out.ResidueOfftake[19][1], 0.0);  // retained
  EXPECT_GT(out.ResidueReturn[20][1], 0);
}

// Kale grazed three times by the farm's sheep ends with its third defoliation.
TEST_F(CropModel, KaleGrazedByPlan) {
  Crop(59, 13, 3, 22);
  for (int m : {16, 18, 20}) {
    M(m).Cropmanagement = CropDefoliation;
    M(m).Defolmethod = 2;
    M(m).DefolDestin = 4;
    M(m).FCSUsheep = 100;
    M(m).FCAnimalSource = 1;
  }
  M(22).Cropmanagement = CropEnd;
  for (int m = 13; m <= 22; ++m) cal.MonthAnimalShares[m](3) = 1.0;
  Run();
  for (int k = 1; k <= 8; ++k) EXPECT_NEAR(Imbalance(k), 0.0, 1e-9) << k;
  EXPECT_GT(out.Defoliated[16][1], 0);
  EXPECT_GT(out.Defoliated[20][1], 0);
  EXPECT_GT(out.RootReturn[21][1], 0);  // the crop ended in month 20
  EXPECT_GT(out.CropGHGCategoryRow[3], 0);
  EXPECT_GT(CropFeedTables.CropFeedDM(3, 4), 0);  // month 16 is April

  // The final pass reads back the pre-pass's plan of three: with month 18 no longer a Defoliation
  // month the crop lasts to its end in month 22 (a new plan of two would end it in month 20).
  run.FinalPass = false;
  Run();
  M(18).Cropmanagement = 0;
  run.FinalPass = true;
  Run();
  EXPECT_GT(out.Defoliated[20][1], 0);
  EXPECT_EQ(out.RootReturn[21][1], 0.0);
  EXPECT_GT(out.RootReturn[23][1], 0);
}

TEST_F(CropModel, SeedCropsHarvestTheirSeedFromTheStandingCrop) {
  for (int code : {CloverSeedCrop, RyegrassSeedCrop}) {
    SetUp();
    Crop(code, 13, 6, 21);
    M(13).DefolMan = 1;
    M(13).ResidTreatment = 1;
    M(20).Cropmanagement = CropHarvest;
    M(21).Cropmanagement = CropEnd;
    for (int m = 13; m <= 21; ++m) cal.MonthAnimalShares[m](3) = 1.0;
    Run();
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(Imbalance(k), 0.0, 1e-9) << code << " nutrient " << k;
    EXPECT_GT(out.HarvestedProduct[20][1], 0) << code;
    EXPECT_GT(Total(out.Defoliated, 1), 0) << code;  // grazed from month 17 on
    EXPECT_EQ(out.Defoliated[16][1], 0.0) << code;   // not before it is established
    EXPECT_EQ(out.StandingCropN[21], 0.0) << code;
    EXPECT_GT(ModelWorkingArrays.BlockSeedWeight(kBlock), 0) << code;
  }
}

TEST_F(CropModel, BareGroundAndFallowTakeNothingUp) {
  for (int code : {BareGroundCrop, CultivatedFallowCrop}) {
    SetUp();
    for (int m = 0; m <= 24; ++m) cal.CropCode[m] = code;
    M(13).Cropmanagement = CropCultivation;
    Run();
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(Total(out.CropUptake, k), 0.0);
      EXPECT_EQ(out.StandingCropAt24[k], 0.0);
      EXPECT_EQ(Total(out.ResidueReturn, k), 0.0);
    }
    EXPECT_EQ(out.StandingCropN[24], 0.0);
  }
}

TEST_F(CropModel, PigInputsAddTheBlocksAnimalProducts) {
  CropState().Model = CropModelOutputs{};
  ModelWorkingArrays.BlockProductRemovalPerHa(kBlock, 1) = 4;
  AddCropBlockPigInputs(kBlock);
  AddCropBlockPigInputs(kBlock);
  AddCropBlockPigInputs(0);
  EXPECT_DOUBLE_EQ(CropState().Model.AnimalProductTotal[1], 8);
}

TEST_F(CropModel, GrazedPastureBeforeTheCalendarReturnsItsFixedAmounts) {
  cal.CropCode[0] = GrazedPastureCrop;
  Run();
  EXPECT_DOUBLE_EQ(out.ResidueReturn[0][1], 20);
  EXPECT_DOUBLE_EQ(out.RootReturn[0][3], 28);
  EXPECT_DOUBLE_EQ(out.ResidueReturnNFactor[0], 0.2);
  EXPECT_DOUBLE_EQ(out.RootReturnNFactor[0], 0.1);
  // Its pools stay standing: the bare ground after it takes nothing up.
  EXPECT_EQ(out.CropUptake[1][1], 0.0);
}

}  // namespace
}  // namespace tarvo::farm
