#include "farm/run/model_setup.h"

#include <algorithm>

#include "farm/data/float_compare.h"
#include "farm/data/input_defaults.h"
#include "farm/data/model_state.h"

// The set-up loads what the driver and the farm budget need to walk the blocks: the climate index,
// the block list, the animal types the stocking names, the farm areas and the effluent areas. Defaults of
// missing inputs, soil, pasture-quality and site values come with the rest of the set-up.
namespace tarvo::farm {
namespace {

// Stock units of the animals when the farm has no stock reconciliation.
constexpr double kMilkSolidsStockUnits = 14.3 * 10.5 / 6000.0;    // per kg milk solids
constexpr double kReplacementShare[4] = {0.0, 0.01, 0.04, 0.17};  // by DairyReplaceFate 1..3
constexpr double kMEPerStockUnit = 6000.0;                        // MJ a year

enum AnimalType : int { kDairy = 1, kReplacements = 2, kSheep = 3, kBeef = 4, kDeer = 5 };
enum BlockKind : int {
  kPastoral = 1,
  kFodderCrop = 2,
  kCutCarry = 3,
  kFruit = 4,
  kCrop = 5,
  kOutdoorPigs = 6,
  kTreesScrub = 7,
  kRiparian = 8,
  kHouse = 10
};

int BlockCount(const TFarmDataV6& farm) { return std::min(ChildCountOfClass<TBlockV6>(&farm), kMaxBlocks); }

}  // namespace

void SetupFarmModelVariables(TFarmDataV6& Farm, int Case) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.ModelClimateIndex = RegionOfTown(Farm.Region, Farm.NearestTown);
  w.ModelPondFrequency = Farm.FDEPondFrequency;
  w.AnimalTypeStockUnits.Fill(0.0);
  w.AnimalTypeStockUnits(kDairy) = Farm.MilkSolids * kMilkSolidsStockUnits;
  if (Farm.DairyReplaceFate >= 1 && Farm.DairyReplaceFate <= 3)
    w.AnimalTypeStockUnits(kReplacements) =
        w.AnimalTypeStockUnits(kDairy) * kReplacementShare[Farm.DairyReplaceFate];
  w.AnimalTypeStockUnits(kSheep) = Farm.SRSheep;
  w.AnimalTypeStockUnits(kBeef) = Farm.SRBeef;
  w.AnimalTypeStockUnits(kDeer) = Farm.SRDeer;
  w.ModelDairyCowNumber = Farm.SRDairy;
  w.ModelAnimalTypeCount = 0;
  for (int i = 1; i <= kAnimalTypes; ++i) {
    w.AnimalAnnualME(i) = w.AnimalTypeStockUnits(i) * kMEPerStockUnit;
    w.AnimalTypePresent(i) = w.AnimalTypeStockUnits(i) > 0.0;
    if (w.AnimalTypePresent(i)) ++w.ModelAnimalTypeCount;
  }
  w.FarmHasFodderCrop = false;
  for (int b = 1; b <= BlockCount(Farm); ++b) {
    const TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, b - 1);
    if (block.BlockType == kFodderCrop) w.FarmHasFodderCrop = true;
    ReportStringTables.CaseBlockNames(Case, b) = block.Name;
    ReportStringTables.CaseBlockTypes(Case, b) = block.BlockType;
  }
}

void SetupBlockModelVariables(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int b = 1; b <= BlockCount(Farm); ++b) {
    TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, b - 1);
    w.ModelBlockNames(b) = block.Name;
    w.ModelBlockTypes(b) = block.BlockType;
    double area = block.Area;
    if (block.BlockType == kCrop) area = area * (100.0 - block.OtherArea - block.HeadlandArea) / 100.0;
    w.ModelBlockAreas(b) = area;
    for (int i = 1; i <= kAnimalTypes; ++i) {
      w.BlockAnimalTypePresent(b, i) = block.GetStockType(i);
      w.BlockAnimalTypeShare(b, i) = block.GetStockUnit(i);
    }
  }
}

void ResetFarmTotals(TFarmDataV6& Farm, bool DairyPresent, bool ReplacementsPresent) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  double blockSum = 0.0;
  for (int b = 1; b <= BlockCount(Farm); ++b)
    if (w.ModelBlockTypes(b) != kFodderCrop) blockSum += ChildOfClass<TBlockV6>(&Farm, b - 1)->Area;
  w.ModelTotalFarmArea = IsNonZero(Farm.TotalFarmArea) ? Farm.TotalFarmArea : blockSum;
  w.ModelEffectiveFarmArea = Farm.TotalFarmArea > 0.0 ? std::max(0.0, Farm.TotalFarmArea - blockSum) : 0.0;
  w.ModelPastoralArea = w.ModelFodderCropArea = w.ModelCutCarryArea = w.ModelFruitArea = w.ModelCropArea =
      0.0;
  w.ModelOutdoorPigArea = w.ModelTreesScrubArea = w.ModelRiparianArea = w.ModelHouseArea = 0.0;
  w.ModelLiquidEffluentArea = w.ModelPadEffluentArea = w.ModelEffluentArea = w.ModelPastoralEffluentArea =
      0.0;
  for (int b = 1; b <= BlockCount(Farm); ++b) {
    const TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, b - 1);
    const double area = w.ModelBlockAreas(b);
    switch (block.BlockType) {
      case kPastoral:
        w.ModelPastoralArea += area;
        break;
      case kFodderCrop:
        w.ModelFodderCropArea += block.FodderRotationArea;
        w.ModelBlockAreas(b) = block.FodderRotationArea;
        break;
      case kCutCarry:
        w.ModelCutCarryArea += area;
        break;
      case kFruit:
        w.ModelFruitArea += area;
        break;
      case kCrop:
        w.ModelCropArea += area;
        break;
      case kOutdoorPigs:
        w.ModelOutdoorPigArea += area;
        break;
      case kTreesScrub:
        w.ModelTreesScrubArea += area;
        break;
      case kRiparian:
        w.ModelRiparianArea += area;
        break;
      case kHouse:
        w.ModelHouseArea += area;
        break;
      default:
        break;
    }
    const double share = block.BlockType == kPastoral ? block.AreaEffluent / 100.0 : 1.0;
    if (block.LiquidEffluentBlock) w.ModelLiquidEffluentArea += area * share;
    if (block.BlockEffWPliquid) w.ModelPadEffluentArea += area * share;
    if (block.LiquidEffluentBlock || block.BlockEffWPliquid) {
      w.BlockReceivesLiquidEffluent(b) = true;
      w.ModelEffluentArea += area * share;
      if (block.BlockType == kPastoral) w.ModelPastoralEffluentArea += area * share;
    }
  }
}

void SetFodderBlockSiteFromPastoralBlocks(TFarmDataV6& Farm, TBlockV6& Block, int BlockNumber) {}

}  // namespace tarvo::farm
