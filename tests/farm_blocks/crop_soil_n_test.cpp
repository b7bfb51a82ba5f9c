// The crop block's soil N of grazed crop months, its fertiliser N uptake limit and the first year
// of a fodder-crop copy.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/farm_blocks/catchment_farm_fixture.h"
#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_model.h"
#include "farm/blocks/crop_soil_pass.h"
#include "farm/checks/nutrient_balance_check.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/ghg_accounts.h"
#include "tests/support/farm_state.h"

namespace tarvo::farm {
namespace {

constexpr int kRegion = 5, kTown = 0, kRun = 2, kBlockNo = 3;
constexpr int kWheatAutumn = 8, kKale = 59;
constexpr int kDairy = 1, kBeef = 4;

class CropSoilN : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A fresh model state with a block slot on a soil that drains.
  static void Fresh() {
    testing::ResetSharedModelState();
    ClearScenarioResults(kRun);
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelClimateIndex = kRegion;
    w.BlockDrainageClass(kBlockNo) = 2;  // a soil that drains
    w.BlockTopographyClass(kBlockNo) = 1;
  }
  static void OnAWetSoil(TBlockV6& b) {
    b.Rain = 1200;
    b.Soilorder = 1;
  }
  static TCropBlockMonthV6& Month(TBlockV6& b, int m) { return *ChildOfClass<TCropBlockMonthV6>(&b, m - 1); }
  // Kale sown in February of the reporting year, grazed in situ in July, ended in September.
  static void BuildKale(TBlockV6& b) {
    b.BlockType = 5;
    b.PreCrop = 4;
    b.FinalMonth = 12;
    b.Area = 10.0;
    OnAWetSoil(b);
    b.AddCropMonths();
    Month(b, 14).Cropmanagement = CropSown;
    Month(b, 14).CropSeqNumber = kKale;
    Month(b, 19).Cropmanagement = CropDefoliation;
    Month(b, 19).DefolMan = 1;
    Month(b, 19).Defolmethod = 2;
    Month(b, 19).FCAnimalSource = 1;
    Month(b, 21).Cropmanagement = CropEnd;
    ModelWorkingArrays.ModelBlockAreas(kBlockNo) = b.Area;
  }
  static void Run(TBlockV6& b, double fertiliserEF = 0.0) {
    TReportSettingsV6 settings(nullptr);
    TGHGEmissionFactorsV6 factors(nullptr);
    factors.EFN2OFert = fertiliserEF;
    factors.UseAnnualN2O = true;  // the entered factor in every month, not weighted by the soil's wetness
    CalcCropBlock(b, kRun, kBlockNo, kRegion, kTown, 0, settings, factors, false);
  }
  static double Row(int n, int r) { return BlockNutrientBudget(kRun, kBlockNo, n, r); }
};

TEST_F(CropSoilN, UrineOfGrazedMonthsLosesNToAirAndWaterAndTheBudgetCloses) {
  struct Case {
    const char* name;
    double urineN, urineK;
  };
  const Case cases[] = {
      {"no urine", 0, 0}, {"urine N only", 60, 0}, {"urine N and K", 60, 70}, {"more urine N", 180, 70}};
  double previousLeached = -1.0;
  for (const Case& c : cases) {
    Fresh();
    TBlockV6 b(nullptr);
    BuildKale(b);
    // Cows graze the kale in July: their urine on the block's 10 ha.
    ModelWorkingArrays.BlockUrineExcreta(kBlockNo, kDairy, 7, kNutN) = c.urineN;
    ModelWorkingArrays.BlockUrineExcreta(kBlockNo, kDairy, 7, kNutK) = c.urineK;
    Run(b);
    const CropBlockState& s = CropState();
    for (int n = 1; n <= kNutrients; ++n) {
      EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9) << c.name << " nutrient " << n;
      for (int r = 1; r <= kBudgetRows; ++r)
        ASSERT_TRUE(std::isfinite(Row(n, r))) << c.name << " nutrient " << n << " row " << r;
    }
    if (c.urineN == 0) {
      for (int r : {47, 48, 49}) EXPECT_EQ(Row(kNutN, r), 0.0) << c.name << " row " << r;
    } else {
      // The patches lose N to air by volatilisation and denitrification, and to water.
      for (int r : {47, 48, 49}) EXPECT_GT(Row(kNutN, r), 0.0) << c.name << " row " << r;
      EXPECT_LT(Row(kNutN, 47) + Row(kNutN, 48) + Row(kNutN, 49), c.urineN) << c.name;
      EXPECT_GE(Row(kNutN, 49), previousLeached) << c.name << ": more urine leaches more";
      previousLeached = Row(kNutN, 49);
      // Only the grazed month has patches.
      for (int moy = 1; moy <= 12; ++moy) {
        if (moy != 7) {
          EXPECT_EQ(s.PatchLeached[moy], 0.0) << c.name << " month " << moy;
        }
      }
    }
    EXPECT_NEAR(Row(kNutCa, 49), 0.786 * Row(kNutN, 49), 1e-9) << c.name;
    EXPECT_EQ(Row(kNutK, 49) > 0, c.urineK > 0) << c.name;
    EXPECT_EQ(Row(kNutH, 49), 0.0) << c.name;
  }
}

// The soil's drainage class sets the share of the patch N that denitrifies at deposition: the
// wetter the class, the more goes to air, and never more than the urine.
TEST_F(CropSoilN, PatchDenitrificationFollowsTheSoilsDrainageClass) {
  constexpr double kUrineN = 60.0;
  double previousRate = -1.0, previousDenitrified = -1.0;
  for (int drainageClass = 1; drainageClass <= 5; ++drainageClass) {
    Fresh();
    ModelWorkingArrays.BlockDrainageClass(kBlockNo) = drainageClass;
    TBlockV6 b(nullptr);
    BuildKale(b);
    ModelWorkingArrays.BlockUrineExcreta(kBlockNo, kDairy, 7, kNutN) = kUrineN;
    Run(b);
    const CropBlockState& s = CropState();
    double rate = 0.0;
    GetSoilClassRateFactor(s.Site.SoilOrder, s.Site.SoilGroup, rate, drainageClass);
    const double denitrified = Row(kNutN, 48);
    EXPECT_GT(denitrified, 0.0) << "class " << drainageClass;
    EXPECT_LT(denitrified + Row(kNutN, 47) + Row(kNutN, 49), kUrineN) << "class " << drainageClass;
    ASSERT_GT(rate, previousRate) << "class " << drainageClass;
    EXPECT_GE(denitrified, previousDenitrified) << "class " << drainageClass;
    for (int n = 1; n <= kNutrients; ++n)
      EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9) << "class " << drainageClass << " nutrient " << n;
    previousRate = rate;
    previousDenitrified = denitrified;
  }
  EXPECT_GT(previousDenitrified, 0.0);
}

TEST_F(CropSoilN, UrineKLeachesWithTheMonthsShareOfTheDrainage) {
  TBlockV6 b(nullptr);
  BuildKale(b);
  double k[3] = {};
  int i = 0;
  for (int type : {kDairy, kBeef, 3}) {
    Fresh();
    ModelWorkingArrays.BlockUrineExcreta(kBlockNo, type, 7, kNutK) = 70.0;
    Run(b);
    k[i++] = CropState().Row49K;
  }
  ASSERT_GT(k[0], 0.0);
  // Beef and sheep urine K counts by the type's weighting (no male stock: 0.85 and 0.75 of dairy).
  EXPECT_NEAR(k[1] / k[0], 0.85, 1e-9);
  EXPECT_NEAR(k[2] / k[0], 0.75, 1e-9);

  // Without drainage the urine K stays in the soil.
  Fresh();
  TBlockV6 dry(nullptr);
  BuildKale(dry);
  dry.Rain = 0;
  ModelWorkingArrays.BlockUrineExcreta(kBlockNo, kDairy, 7, kNutK) = 70.0;
  Run(dry);
  ASSERT_FALSE(ModelWorkingArrays.BlockAnnualDrainage(kBlockNo) > 0);
  EXPECT_EQ(CropState().Row49K, 0.0);
}

TEST_F(CropSoilN, MalePercentageFollowsTheCropMonthsGrazing) {
  TBlockV6 b(nullptr);
  b.AddCropMonths();
  TCropBlockMonthV6& m = Month(b, 5);
  struct Case {
    int defolMan, management, source, animalType;
    double before, expected;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 0, 40},                 // farm animals graze: the farm's male percentage
      {3, 0, 0, 0, 100, 40},               // grazing and cutting, source not given: the farm's
      {0, CropDefoliation, 2, 2, 0, 100},  // bulls from elsewhere
      {1, 0, 2, 1, 25, 25},                // other stock from elsewhere leaves it
      {0, CropSown, 1, 0, 40, 0},          // a sowing without grazing clears it
      {0, CropHarvest, 0, 0, 40, 0},
      {0, CropEnd, 0, 0, 40, 0},
      {0, CropCultivation, 0, 0, 40, 0},
      {0, 6, 0, 0, 40, 40},  // an end of uptake carries it
      {0, 0, 0, 0, 40, 40},
  };
  for (const Case& c : cases) {
    m.DefolMan = c.defolMan;
    m.Cropmanagement = c.management;
    m.FCAnimalSource = c.source;
    m.FCAnimalType = c.animalType;
    EXPECT_DOUBLE_EQ(CropGrazingMalePercent(c.before, m, 40.0), c.expected)
        << "DefolMan " << c.defolMan << " management " << c.management << " source " << c.source;
  }
  b.PreCrop = 1;
  b.PriorAnimalSource = 2;
  b.PriorAnimalType = 2;
  EXPECT_DOUBLE_EQ(CropPriorMalePercent(b), 100.0);
  b.PriorAnimalSource = 1;
  EXPECT_DOUBLE_EQ(CropPriorMalePercent(b), 0.0);
  b.PriorAnimalSource = 2;
  b.PreCrop = 3;
  EXPECT_DOUBLE_EQ(CropPriorMalePercent(b), 0.0);
}

TEST_F(CropSoilN, PatchUptakeOfTheTwelveMonthsFromAGrazedMonth) {
  CropBlockState s;
  ClearCropBlockState(s);
  s.FinalMonth = 12;
  CropCalendar& c = s.Calendar;
  for (int m = 1; m <= 24; ++m) {
    c.MonthOfYear[m] = (m - 1) % 12 + 1;
    c.CropCode[m] = m >= 20 ? PastureCrop : kKale;
  }
  CropMonthValues poolUptake{};
  for (int m = 1; m <= 24; ++m) poolUptake[m] = m;
  MonthValues term{}, pet{}, water{};
  for (int moy = 1; moy <= 12; ++moy) {
    term[moy] = 0.5;
    pet[moy] = 100;
    water[moy] = 40;  // the water ratio of a month after the first is 0.4
  }
  water[10] = 150;  // a wet October: no water shortage
  // From July (calendar month 19): July is kale, August..December pasture, then past the calendar.
  MonthValues u = CropPatchUptakeDemand(s, 19, 90.0, term, pet, water, poolUptake);
  EXPECT_DOUBLE_EQ(u[7], 2.0 * 19) << "a crop month: twice the soil pass's crop uptake";
  EXPECT_DOUBLE_EQ(u[8], 90.0 * 0.5 * 0.4) << "a pasture month: base x term x water ratio";
  EXPECT_DOUBLE_EQ(u[10], 90.0 * 0.5 * 1.0);
  // The calendar ends in pasture, so the months past it carry on as pasture.
  for (int moy = 1; moy <= 6; ++moy) EXPECT_DOUBLE_EQ(u[moy], 90.0 * 0.5 * 0.4) << moy;

  // A calendar that ends in a crop: 50 kg N/ha a month past its end.
  for (int m = 20; m <= 24; ++m) c.CropCode[m] = kKale;
  u = CropPatchUptakeDemand(s, 24, 90.0, term, pet, water, poolUptake);
  EXPECT_DOUBLE_EQ(u[12], 2.0 * 24);
  for (int moy = 1; moy <= 11; ++moy) EXPECT_DOUBLE_EQ(u[moy], 50.0) << moy;
  // ... unless the block is a fodder crop, which goes back to pasture.
  s.FodderCrop = true;
  u = CropPatchUptakeDemand(s, 24, 90.0, term, pet, water, poolUptake);
  EXPECT_DOUBLE_EQ(u[1], 90.0 * 0.5 * 0.4);
  // The first of the twelve months takes the water ratio's halved shortfall.
  s.FodderCrop = false;
  for (int m = 13; m <= 24; ++m) c.CropCode[m] = GrazedPastureCrop;
  u = CropPatchUptakeDemand(s, 13, 90.0, term, pet, water, poolUptake);
  EXPECT_DOUBLE_EQ(u[1], 90.0 * 0.5 * CalcLimitedRatio(true, 100, 40));
  EXPECT_DOUBLE_EQ(u[2], 90.0 * 0.5 * 0.4);
}

TEST_F(CropSoilN, FertiliserNUptakeLimitOfSurfaceAndIncorporatedDressings) {
  TBlockV6 b(nullptr);
  BuildKale(b);
  auto dressing = [&](int m) -> TMonthFertInputV6& { return *Month(b, m).GetFertInput(); };
  dressing(16).GetFertForm()->Nurea = 100;
  dressing(17).GetFertForm()->Nurea = 100;
  dressing(17).Incorporated = 2;
  GHGModelState.BlockFertiliserN2O(kBlockNo) = 0.0;
  Run(b, 0.01);
  const CropBlockState& s = CropState();
  const double surface = s.FertiliserNUptakeLimit[16], incorporated = s.FertiliserNUptakeLimit[17];
  EXPECT_GT(surface, 0.0);
  EXPECT_GT(incorporated, 0.0);
  EXPECT_LT(incorporated, surface) << "incorporated urea is held at the fixed share";
  EXPECT_LE(surface, 0.8 * 100 + 1e-9);
  for (int m = 1; m <= 24; ++m) {
    if (m != 16 && m != 17) {
      EXPECT_EQ(s.FertiliserNUptakeLimit[m], 0.0) << "no fertiliser in month " << m;
    }
  }
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9);
  // The fertiliser N2O of the 10 ha counts only the urea the limit leaves.
  EXPECT_NEAR(GHGModelState.BlockFertiliserN2O(kBlockNo), (200.0 - surface - incorporated) * 0.01 * 10.0,
              1e-9);
}

TEST_F(CropSoilN, SowingWithoutAPracticeCountsAsTheFirstExceptAtTheEnd) {
  TBlockV6 b(nullptr);
  BuildKale(b);
  Month(b, 14).CultPractice = 0;
  Month(b, 23).Cropmanagement = CropSown;
  Month(b, 23).CropSeqNumber = kKale;
  Month(b, 23).CultPractice = 0;
  Run(b);
  const CropCalendar& c = CropState().Calendar;
  for (int m = 14; m <= 22; ++m) EXPECT_EQ(c.SowingPractice[m], 1) << m;
  for (int m = 23; m <= 24; ++m) EXPECT_EQ(c.SowingPractice[m], 0) << m;
  EXPECT_EQ(c.SowingPractice[0], 1);
}

TEST_F(CropSoilN, FodderCropTakesTheRotationsFertiliserOfTheFirstYear) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.ModelBlockCount = 3;
  for (int p : {1, 2}) {
    w.ModelBlockTypes(p) = 1;
    w.BlockInFodderRotation(p) = true;
  }
  w.ModelFodderRotationArea = 50.0;
  w.ModelFodderCropArea = 4.0;
  // Block 1 (30 ha) has 60 kg N/ha in every month, block 2 (20 ha) none; a cut-and-carry block
  // flagged by mistake does not count.
  for (int m = 1; m <= 12; ++m) {
    w.FodderRotationFertiliser(1, 1, m) = 60.0 * 30.0;
    w.FodderRotationFertiliser(2, 1, m) = 10.0 * 30.0;
    w.FodderRotationFertiliser(1, 3, m) = 1000.0;
  }
  TBlockV6 b(nullptr);
  b.BlockType = 2;
  b.FinalMonth = 6;
  b.FodPastureFert = 3;
  b.Area = 4.0;
  OnAWetSoil(b);
  b.AddCropMonths();
  Month(b, 15).Cropmanagement = CropSown;
  Month(b, 15).CropSeqNumber = kKale;
  Month(b, 21).Cropmanagement = CropEnd;
  w.ModelBlockAreas(kBlockNo) = 4.0;
  Run(b);
  const CropBlockState& s = CropState();
  // Calendar months 1..9 (July..March) take the rotation's mean 36 kg N/ha; the last three none.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_DOUBLE_EQ(s.FertiliserN[m], m <= 9 ? 36.0 : 0.0) << m;
    EXPECT_DOUBLE_EQ(s.OrganicNApplied[m], m <= 9 ? 6.0 : 0.0) << m;
  }
  EXPECT_DOUBLE_EQ(Row(kNutN, 1), 0.0) << "the first year is not the reporting year's fertiliser";
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kRun, kBlockNo, n), 0.0, 1e-9);

  // The soil N pools take it as mineral N of those months.
  for (int m = 1; m <= 12; ++m)
    EXPECT_DOUBLE_EQ(ReportStringTables.BlockSoilMonthTables(kRun, 12, kBlockNo, m), m <= 9 ? 36.0 : 0.0)
        << m;
}

// A dairy farm whose third block grows kale after grazed pasture and is resown to pasture in
// June, grazed by the cows from late winter: their urine on the block's pasture months loses N
// through the patches, and the block's line closes.
TEST(CropSoilNFarm, CowsGrazingTheCropBlocksPastureLoseUrineNThroughPatches) {
  constexpr int kCase = 1, kSlot = 3;
  auto made = testing::CatchmentDairyFarmWithBlock(5, "Kale", 10);
  std::unique_ptr<TFarmDataV6> farm = std::move(made.farm);
  TBlockV6& block = *made.block;
  block.PreCrop = 1;
  block.FinalMonth = 12;
  block.AddCropMonths();
  auto month = [&](int m) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&block, m - 1); };
  month(14).Cropmanagement = CropSown;
  month(14).CropSeqNumber = kKale;
  month(17).Cropmanagement = CropEnd;
  month(18).Cropmanagement = CropSown;
  month(18).CropSeqNumber = PastureCrop;
  month(18).DefolMan = 1;
  month(18).FCAnimalSource = 1;
  month(18).FCSUdairy = 100;
  std::string message;
  // The model past the input checks: the farm is built to show the soil N of the grazed months.
  ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
  double urineN = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int m = 1; m <= 12; ++m) urineN += ModelWorkingArrays.BlockUrineExcreta(kSlot, t, m, kNutN);
  ASSERT_GT(urineN, 0.0) << "the cows return urine to the block";
  auto row = [&](int n, int r) { return BlockNutrientBudget(kCase, kSlot, n, r); };
  EXPECT_GT(row(kNutN, 47), 0.0);
  EXPECT_GT(row(kNutN, 49), 0.0);
  EXPECT_LT(row(kNutN, 47) + row(kNutN, 48) + row(kNutN, 49), urineN);
  EXPECT_NEAR(row(kNutCa, 49), 0.786 * row(kNutN, 49), 1e-9);
  EXPECT_GT(row(kNutK, 49), 0.0);
  for (int n = 1; n <= kNutrients; ++n) {
    for (int r = 1; r <= kBudgetRows; ++r) ASSERT_TRUE(std::isfinite(row(n, r))) << n << " row " << r;
    EXPECT_NEAR(BudgetBalance(kCase, kSlot, n), 0.0, 1e-6) << "nutrient " << n;
  }
}

// A sheep farm whose pastoral block carries a fodder crop in rotation: the fodder-crop copy takes
// the pastoral block's fertiliser of its first year, once per run however often the passes repeat.
TEST(CropSoilNFarm, FodderCropCopyTakesThePastoralBlocksFertiliserOncePerRun) {
  constexpr int kCase = 1;
  auto build = [](int urea) {
    auto farm = std::make_unique<TFarmDataV6>(nullptr);
    farm->SetDefaults();
    BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 10, 0, 0, 0, 0, 0, 0);
    TBlockV6& pasture = *ChildOfClass<TBlockV6>(farm.get(), 0);
    pasture.PastureBlockType = 2;
    TMonthFertInputV6& september = *pasture.AddNewChild<TMonthFertInputV6>();
    september.Month = 9;
    september.GetFertForm()->Nurea = urea;
    TBlockV6* fodder = farm->AddBlock();
    fodder->BlockType = 2;
    fodder->Area = 10;
    fodder->FodderRotationArea = 10;
    fodder->FinalMonth = 3;  // back in pasture in March
    fodder->FodPastureFert = 2;
    return farm;
  };
  // September is calendar month 6 of a calendar that starts in April.
  constexpr int kSeptember = 6;
  double without = 0.0;
  for (int urea : {0, 50}) {
    auto farm = build(urea);
    std::string message;
    for (int run = 1; run <= 2; ++run) {
      // The block passes alone: the input checks would ask for the fodder crop's calendar first.
      ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
      const CropBlockState& s = CropState();
      ASSERT_TRUE(s.FodderCrop);
      if (urea == 0) {
        without = s.FertiliserN[kSeptember];
      } else {
        EXPECT_NEAR(s.FertiliserN[kSeptember], without + 50.0, 1e-9) << "run " << run;
      }
      for (int m = 11; m <= 12; ++m) EXPECT_EQ(s.FertiliserN[m], 0.0) << "the last two months get none";
      for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(BudgetBalance(kCase, 2, n), 0.0, 1e-6) << n;
    }
  }
}

}  // namespace
}  // namespace tarvo::farm

namespace tarvo::farm {
namespace {

// A sheep farm with a fodder crop rotating through its pastoral block, the fodder block with or
// without a crop calendar of its own: the sheep graze the copy's pasture (and its kale), the excreta
// they leave at the feeding places are counted on the copy's line as on the pastoral one, and the
// farm line, which adds the feeding places' side, closes through the post-run balance check.
TEST(CropSoilNFarm, FodderCropRotationClosesTheFarmLine) {
  constexpr int kCase = 1, kFodderSlot = 2;
  struct Case {
    const char* name;
    bool kale;
  };
  const Case cases[] = {{"pasture until the crop ends, no calendar", false},
                        {"kale sown in November, grazed June to August, ended in September", true}};
  for (const Case& c : cases) {
    auto farm = std::make_unique<TFarmDataV6>(nullptr);
    farm->SetDefaults();
    BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, c.kale ? 15 : 10, 0, 0, 0, 0, 0, 0);
    ChildOfClass<TBlockV6>(farm.get(), 0)->PastureBlockType = 2;
    TBlockV6& fodder = *farm->AddBlock();
    fodder.BlockType = 2;
    fodder.Area = c.kale ? 4 : 10;
    fodder.FodderRotationArea = 10;
    fodder.FinalMonth = c.kale ? 9 : 3;
    if (c.kale) {
      // The calendar starts in October: November is calendar month 14, June 21, September 24.
      auto month = [&](int m) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&fodder, m - 1); };
      month(14).Cropmanagement = CropSown;
      month(14).CropSeqNumber = kKale;
      month(21).Cropmanagement = CropDefoliation;
      month(21).DefolMan = 1;
      month(21).Defolmethod = 2;
      month(21).FCAnimalSource = 1;
      month(21).FCSUsheep = 100;
      month(21).ContDefolMonth = 8;  // grazed on until August
      month(21).ContDefolYear = 2;
      month(24).Cropmanagement = CropEnd;
    }
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << c.name << ": " << message;
    if (c.kale) {
      EXPECT_EQ(CropState().Calendar.CropCode[15], kKale) << c.name << ": the copy keeps the block's calendar";
    }
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const double area = w.ModelBlockAreas(kFodderSlot);
    ASSERT_GT(w.BlockFeedingAreaNutrients[1](kFodderSlot, kNutN), 0.0) << c.name;
    struct Transfer {
      int table, row;
      double sign;
    };
    for (const Transfer& t : {Transfer{1, 52, 1.0}, Transfer{2, 56, 1.0}, Transfer{3, 54, 1.0},
                              Transfer{4, 51, -1.0}, Transfer{5, 53, -1.0}})
      for (int n = 1; n <= kNutrients; ++n)
        EXPECT_NEAR(BlockNutrientBudget(kCase, kFodderSlot, n, t.row) * area,
                    t.sign * w.BlockFeedingAreaNutrients[t.table](kFodderSlot, n), 1e-9)
            << c.name << " row " << t.row << " nutrient " << n;
    for (int n = 1; n <= kNutrients; ++n) {
      EXPECT_NEAR(BudgetBalance(kCase, kFodderSlot, n), 0.0, 1e-6) << c.name << " nutrient " << n;
      if (n < kNutH) {
        EXPECT_NEAR(NutrientBudgetImbalance(kCase, 0, n), 0.0, 1e-6) << c.name << " nutrient " << n;
      }
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
