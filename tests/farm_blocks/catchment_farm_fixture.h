#pragma once
// The block tests' whole farm: the dairy farm of the catchment builder (region 4, 1,200 mm, 2.8
// cows/ha) with a third block of another kind copied from its main block, so that the new block
// shares the main block's site and only its own entries differ.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataSupplement.h"
#include "farm/run/catchment_farm.h"
#include "farm/science/climate.h"
#include "farm/science/crop_table.h"

namespace tarvo::farm::testing {

struct FarmWithBlock {
  std::unique_ptr<TFarmDataV6> farm;
  TBlockV6* block = nullptr;
};

// The added block carries no stock units, receives no effluent and has no entered relative
// productivity (that is for pastoral blocks); the farm's total area grows by its area.
inline FarmWithBlock CatchmentDairyFarmWithBlock(int blockType, const std::string& name, double area) {
  FarmWithBlock f{std::make_unique<TFarmDataV6>(nullptr)};
  f.farm->SetDefaults();
  BuildCatchmentFarm(*f.farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  TBlockV6& main = *ChildOfClass<TBlockV6>(f.farm.get(), 0);
  TBlockV6& block = *f.farm->AddNewChild<TBlockV6>();
  block.Assign(main);
  block.BlockType = blockType;
  block.Name = name;
  block.Area = area;
  block.RelProduct = 0;
  f.farm->TotalFarmArea += area;
  block.LiquidEffluentBlock = block.BlockEffWPliquid = false;
  block.StockUnitDairy = block.StockUnitDairyRep = block.StockUnitSheep = block.StockUnitBeef = 0;
  f.block = &block;
  return f;
}

// That farm with a third block of 10 ha of wheat (5 % headland), sown in months 3 and 15 and
// harvested seven months later, with `urea` kg N/ha in each of months 16 and 17 and the residue
// treatment given (0: as the block holds it).
inline std::unique_ptr<TFarmDataV6> CatchmentDairyFarmWithWheat(int urea, int residueTreatment = 0) {
  constexpr int kCropBlock = 5, kWheatAutumn = 8;
  FarmWithBlock made = CatchmentDairyFarmWithBlock(kCropBlock, "Wheat", 10);
  TBlockV6& block = *made.block;
  block.HeadlandArea = 5;
  block.PreCrop = 4;
  block.FinalMonth = 12;
  block.AddCropMonths();
  auto month = [&](int m) -> TCropBlockMonthV6& { return *ChildOfClass<TCropBlockMonthV6>(&block, m - 1); };
  for (int sown : {3, 15}) {
    month(sown).Cropmanagement = CropSown;
    month(sown).CropSeqNumber = kWheatAutumn;
    if (residueTreatment != 0) month(sown).ResidTreatment = residueTreatment;
    month(sown + 7).Cropmanagement = CropHarvest;
    month(sown + 7).FinalHarvest = true;
  }
  for (int m : {16, 17}) month(m).GetFertInput()->GetFertForm()->Nurea = urea;
  return std::move(made.farm);
}

// A supplement cut from the block: `tonnes` t DM of the supplement type, weighed dry, sent to the
// destination for the dairy herd.
inline TBlockSuppRemovedV6& AddSupplementCut(TBlockV6& block, int suppType, int destination, double tonnes) {
  TBlockSuppRemovedV6& cut = *block.AddNewChild<TBlockSuppRemovedV6>();
  cut.Destination = destination;
  cut.AnimalType = 1;
  TSuppCalcItemV6& item = *cut.GetSuppCalcItem();
  item.SuppType = suppType;
  item.EstimationMethod = 1;  // by weight
  item.Weight = tonnes;
  item.DryWeightBasis = true;
  return cut;
}

// Lime of the block's fertiliser programme (a May month) in place of the block's own lime.
inline TLimeV6& AddProgrammeLime(TBlockV6& block) {
  block.GetLime()->limerate = 0;
  TMonthFertInputV6& may = *block.AddNewChild<TMonthFertInputV6>();
  may.Month = 5;
  return *may.GetLime();
}

// Programme lime moves the pasture Mg that `mg` works out by its Mg content as the block's own lime
// does: a dolomite (above 10 % Mg) raises it and a lime lowers it slightly, each by the Ca the
// programme's lime brings (kg/ha): Mg x (1 + q x Ca / 1000 x 100 / 40).
inline void ExpectProgrammeLimeMovesPastureMg(TLimeV6& lime, int soilGroup, const std::function<double()>& mg) {
  const auto mgWith = [&](double rate, double ca, double mgContent) {
    lime.Units = 3, lime.limerate = rate, lime.limeCa = ca, lime.limeMg = mgContent;  // kg/ha
    return mg();
  };
  const double none = mgWith(0, 23, 11);
  ASSERT_GT(none, 0.0);
  const double q = soilGroup == 3 ? 0.112 : 0.04;
  EXPECT_NEAR(mgWith(2500, 23, 11), none * (1 + q * 2500 * 0.23 / 1000 * 100 / 40), 1e-12)
      << "dolomite, 2.5 t/ha";
  EXPECT_NEAR(mgWith(2500, 38, 0.5), none * (1 - 0.003 * 2500 * 0.38 / 1000 * 100 / 40), 1e-12)
      << "lime, 2.5 t/ha";
}

// A block's monthly pasture N and its water shortfall (1 - soil water / field capacity), run once
// dry and once irrigated.
struct PastureNRun {
  MonthValues n{}, shortfall{};
};

// Irrigation that keeps January's soil wetter keeps its pasture N up, and nothing but the soil water
// tells the two runs apart: each month's N differs by the shortfall's change.
inline void ExpectPastureNFollowsTheShortfall(const PastureNRun& dry, const PastureNRun& wet) {
  EXPECT_GT(dry.shortfall[1], wet.shortfall[1] + 0.05) << "January's irrigation wets the soil";
  EXPECT_GT(wet.n[1], dry.n[1] + 0.05);
  for (int m = 1; m <= 12; ++m)
    EXPECT_NEAR(wet.n[m] - dry.n[m], dry.shortfall[m] - wet.shortfall[m], 1e-9) << "month " << m;
}

}  // namespace tarvo::farm::testing
