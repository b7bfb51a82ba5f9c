// Whole catchment farms with a crop block, run as the entry point runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/crop_block.h"
#include "farm/blocks/crop_block_state.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "farm/system/farm_ghg_allocation.h"
#include "farm/system/farm_ghg_report.h"
#include "farm/system/ghg_accounts.h"
#include "tests/farm_blocks/catchment_farm_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1, kCropBlockType = 5, kCropSlot = 3;
constexpr int kArableCategory = 10;

// The dairy farm with a third block of 10 ha in pasture (64) sown in calendar month 1 for grazing
// only, by the farm's dairy cows when `dairy` (by none otherwise), with `urea` kg N/ha in each month
// of the reporting year.
std::unique_ptr<TFarmDataV6> PastureCropFarm(int urea, bool dairy) {
  testing::FarmWithBlock made = testing::CatchmentDairyFarmWithBlock(kCropBlockType, "Pasture", 10);
  TBlockV6& block = *made.block;
  block.PreCrop = 1;
  block.FinalMonth = 12;
  block.AddCropMonths();
  for (int m = 1; m <= 24; ++m) {
    TCropBlockMonthV6& month = *ChildOfClass<TCropBlockMonthV6>(&block, m - 1);
    month.FCAnimalSource = dairy ? 1 : 0;
    month.FCSUdairy = dairy ? 100 : 0;
    if (m >= 13) month.GetFertInput()->GetFertForm()->Nurea = urea;
  }
  TCropBlockMonthV6& sown = *ChildOfClass<TCropBlockMonthV6>(&block, 0);
  sown.Cropmanagement = CropSown;
  sown.CropSeqNumber = PastureCrop;
  sown.DefolMan = 1;
  return std::move(made.farm);
}

// The pasture N shortfall of each month of the reporting year (by month of year) of the crop block
// the working state holds: 1 - the month's mean 60 cm store / field capacity, 0 when wetter.
MonthValues CropBlockShortfall() {
  const CropBlockState& s = CropState();
  MonthValues g{};
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m)
    g[s.Calendar.MonthOfYear[m]] = std::max(0.0, 1.0 - s.Water.Monthly.MeanTopsoilStore[m] / s.Water.FC60);
  return g;
}

TEST(CropBlockFarm, CropBlockClosesAndLeachesMoreWithFertiliser) {
  double previous = -1.0;
  for (int urea : {0, 60, 150}) {
    auto farm = testing::CatchmentDairyFarmWithWheat(urea);
    std::string message;
    // The model past the input checks: the farm is built to show the crop model's response.
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    ASSERT_EQ(ModelWorkingArrays.ModelBlockTypes(kCropSlot), kCropBlockType);
    for (int n = 1; n <= kNutrients; ++n) {
      for (int r = 1; r <= kBudgetRows; ++r)
        ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, kCropSlot, n, r)))
            << "nutrient " << n << " row " << r;
      EXPECT_NEAR(BudgetBalance(kCase, kCropSlot, n), 0.0, 1e-6) << urea << " urea, nutrient " << n;
    }
    const double leached = BlockNutrientBudget(kCase, kCropSlot, kNutN, 27);
    EXPECT_GT(leached, previous) << urea << " kg N/ha of urea in two months";
    EXPECT_NEAR(BlockNutrientBudget(kCase, kCropSlot, kNutN, 1), 2.0 * urea * 0.95, 1e-6)
        << "fertiliser on the cropped 95 %";
    EXPECT_DOUBLE_EQ(ModelWorkingArrays.ModelBlockAreas(kCropSlot), 10.0)
        << "whole area after the final pass";
    EXPECT_GT(BlockNutrientBudget(kCase, kCropSlot, kNutP, 28), 0.0) << "P runs off";
    EXPECT_GT(BlockNutrientBudget(kCase, kCropSlot, kNutN, 26), 50.0) << "the harvested wheat takes N off";
    const TReportStringTables& t = ReportStringTables;
    EXPECT_EQ(t.BlockPLossTexts(kCase, kCropSlot, 3), "n/a");
    EXPECT_EQ(t.BudgetOutputRows(kCase, kCropSlot, 1, 0), "As product");
    EXPECT_FALSE(t.BlockMonthlyClimateTexts(kCase, kCropSlot, 1, 1).empty());
    previous = leached;
  }
}

// Wheat residues grazed instead of retained, with no animal type holding a share of the block (so
// grazed at the digestibility of 85): of what the animals eat, 5 % leaves in their products, the
// 80 % of dung and urine that no animal leaves on the block goes with them as crop residues, and
// the indigestible 15 % returns to the soil. Each part counts once: the soil's change lines (with
// the organic pool) are the retained case's less what the animals took off and the changed losses.
TEST(CropBlockFarm, GrazedResiduesLeaveOnceWithTheAnimals) {
  BlockTerms rows[3]{};
  for (int treatment : {1, 2}) {
    auto farm = testing::CatchmentDairyFarmWithWheat(60, treatment);
    std::string message;
    ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    for (int r = 1; r <= kBudgetRows; ++r)
      rows[treatment](r, kNutN) = BlockNutrientBudget(kCase, kCropSlot, kNutN, r);
    if (treatment == 2) {
      const TReportStringTables& t = ReportStringTables;
      int line = 1;
      while (line < t.BudgetOutputRowCount(kCase, kCropSlot) &&
             t.BudgetOutputRows(kCase, kCropSlot, line, 0) != "As crop residues")
        ++line;
      ASSERT_EQ(t.BudgetOutputRows(kCase, kCropSlot, line, 0), "As crop residues");
      EXPECT_EQ(t.BudgetOutputRows(kCase, kCropSlot, line, kNutN), ReportValue("0", rows[2](40, kNutN)));
    }
  }
  const auto N = [&](int treatment, std::initializer_list<int> list) {
    double v = 0.0;
    for (int r : list) v += rows[treatment](r, kNutN);
    return v;
  };
  const double products = N(2, {26}) - N(1, {26});
  ASSERT_GT(products, 0.0);
  EXPECT_EQ(N(1, {40}), 0.0) << "retained residues are not taken off";
  EXPECT_NEAR(N(2, {40}), 16.0 * products, 1e-9) << "the dung and urine taken away, not all that was eaten";
  const auto changes = [&](int t) { return N(t, {31, 42, 33, 34, 32, 41}) - N(t, {39, 18, 9}); };
  const auto losses = [&](int t) { return N(t, {35, 37, 36, 47, 48, 27, 46, 28, 55, 49}); };
  EXPECT_NEAR(changes(2), changes(1) - (N(2, {40}) + products) - (losses(2) - losses(1)), 1e-9);
}

// A pasture-phase crop block's pasture takes its N from the reporting year's fertiliser by month
// (40 kg urea N/ha a month: 0.22 carried from each month before and 0.001 x (480 - 100) for the
// year) on the dairy base of 3.8 % and the monthly factors (mean 11.99 / 12); its S class is that
// of the default soil tests of the grazing's kind, dairy ones when the cows hold most of it.
// A month that is drier than field capacity lowers it by its shortfall (the mean of them here).
TEST(CropBlockFarm, PastureOfACropBlockFollowsItsMonthlyFertiliserAndGrazing) {
  struct Pasture {
    PerNutrient conc;
    double shortfall = 0.0;
  };
  const auto pasture = [](int urea, bool dairy) {
    auto farm = PastureCropFarm(urea, dairy);
    std::string message;
    EXPECT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    Pasture p;
    for (int n = 1; n <= kNutrients; ++n) p.conc(n) = ModelWorkingArrays.BlockPastureConc(kCropSlot, n);
    for (int m = 1; m <= 12; ++m) p.shortfall += CropBlockShortfall()[m] / 12;
    return p;
  };
  const double base = 3.8 * 11.99 / 12;
  const Pasture none = pasture(0, true), fertilised = pasture(40, true), ungrazed = pasture(40, false);
  EXPECT_NEAR(none.conc(kNutN), base - none.shortfall, 1e-9);
  EXPECT_NEAR(fertilised.conc(kNutN), base + 0.22 + 0.001 * (480 - 100) - fertilised.shortfall, 1e-9);
  EXPECT_NE(fertilised.conc(kNutS), ungrazed.conc(kNutS)) << "dairy and other default soil tests";
}

// A month of the crop block's reporting year whose 60 cm store, irrigation included, stays below
// field capacity grows pasture of lower N, as on a pastoral block: the pasture crop block,
// irrigated in its summer months or not.
TEST(CropBlockFarm, ADryMonthGrowsCropBlockPastureOfLowerNThanAWetOne) {
  using Run = testing::PastureNRun;
  const auto run = [](bool irrigate) {
    auto farm = PastureCropFarm(0, true);
    if (irrigate) {
      TBlockV6& block = *ChildOfClass<TBlockV6>(farm.get(), kCropSlot - 1);
      block.IrrAppMethod = 1;
      block.IrrHasMon = true;
      for (int m = 1; m <= 24; ++m) {
        const int moy = (m - 1) % 12 + 1;  // FinalMonth 12: calendar month 1 is January
        if (moy > 3 && moy < 10) continue;
        TIrrManagementMonV6& irr = *ChildOfClass<TCropBlockMonthV6>(&block, m - 1)->GetIrrManagement();
        irr.Inputmethod = 3;
        irr.ApplicationDepth = 60;
      }
    }
    std::string message;
    EXPECT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
    EXPECT_GT(CropState().Water.FC60, 0.0);
    Run r;
    r.shortfall = CropBlockShortfall();
    for (int m = 1; m <= 12; ++m) r.n[m] = ModelWorkingArrays.BlockMonthlyPastureN(kCropSlot, m);
    return r;
  };
  const Run dry = run(false), wet = run(true);  // in this order: the wet run irrigates the block
  testing::ExpectPastureNFollowsTheShortfall(dry, wet);
}

// The animal products that the farm's cows take off the crop block they graze come into its
// products row once, through the crop unit's animal-product total.
TEST(CropBlockFarm, AnimalProductsOfAGrazedCropBlockReachItsProductsRow) {
  auto farm = PastureCropFarm(0, true);
  std::string message;
  ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
  const CropModelOutputs& model = CropState().Model;
  for (int n : {kNutN, kNutP}) {
    const double removal = ModelWorkingArrays.BlockProductRemovalPerHa(kCropSlot, n);
    EXPECT_GT(removal, 0.0) << n;
    EXPECT_DOUBLE_EQ(model.AnimalProductTotal[n], removal) << n;
    EXPECT_NEAR(BlockNutrientBudget(kCase, kCropSlot, n, 26), removal + model.GrazedAnimalProduct[n], 1e-9)
        << n;
  }
}

// The crop block's own category fractions become its shares of the farm footprint, and its crop
// energy, spread by them, is its row of the category quantities (GHG and energy row 36).
TEST(CropBlockFarm, CropBlockTakesItsShareOfTheFarmFootprint) {
  auto farm = testing::CatchmentDairyFarmWithWheat(60);
  std::string message;
  ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const double cropEnergy = w.BlockCropEnergy(kCropSlot);
  ASSERT_GT(cropEnergy, 0.0) << "wheat sown in the reporting year";

  BlockGHGRows shares{};
  CalcBlocksGHG(GatherGHGAllocationInputs(), shares);
  double shareSum = 0.0, quantity = 0.0;
  for (int k = 1; k <= kGHGCategories; ++k) {
    EXPECT_DOUBLE_EQ(shares(kCropSlot, k), w.BlockCropGHGFractions(kCropSlot, k)) << "category " << k;
    shareSum += shares(kCropSlot, k);
    quantity += GHGModelState.BlockCategoryQuantity(kCropSlot, k);
  }
  EXPECT_NEAR(shareSum, 1.0, 1e-12);
  EXPECT_NEAR(quantity, cropEnergy, 1e-9 * cropEnergy);
  EXPECT_GT(shares(kCropSlot, kArableCategory), 0.0) << "wheat is an arable crop";
  EXPECT_GT(ReportStringTables.CaseEnergyCategoryTotals(kCase, kArableCategory), 0.0)
      << "the arable crops carry the energy of their block";
}

// Without fuel entered the footprint estimates it: the wheat sown in the reporting year adds 35 L of
// diesel per ha of its 10 ha block (headlands included) to the fuel row, the row of the farm's fuel.
TEST(CropBlockFarm, CropDieselReachesTheFarmFuelEstimate) {
  constexpr int kFuelRow = 10;
  auto farm = testing::CatchmentDairyFarmWithWheat(60);
  SetCatchmentEmissionFactors(*farm);
  std::string message;
  ASSERT_TRUE(RunFarmModel(*farm, kCase, 1, message)) << message;
  EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockCultivationEnergy(kCropSlot), 35.0);
  const auto fuel = [&] {
    CalcCaseGHGAndEnergy(*farm, kCase);
    return ReportStringTables.CaseGHGRows(kCase, kFuelRow);
  };
  const double withCrop = fuel();
  ModelWorkingArrays.BlockCultivationEnergy(kCropSlot) = 0.0;
  const double without = fuel();
  const TGHGEmissionFactorsV6& ef = *farm->GetGHGEmissionFactors();
  ASSERT_GT(ef.EFCO2Diesel, 0.0);
  const double diesel = 10 * 35.0;
  EXPECT_NEAR(withCrop - without, diesel * ef.EFCO2Diesel + diesel * 0.01 * 0.79, 1e-9 * withCrop);
}

}  // namespace
}  // namespace tarvo::farm
