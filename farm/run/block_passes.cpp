#include "farm/run/block_passes.h"

#include <memory>

#include "farm/blocks/crop_block.h"
#include "farm/blocks/cut_carry_block.h"
#include "farm/blocks/fruit_block.h"
#include "farm/blocks/lysimeter_block.h"
#include "farm/blocks/minor_blocks.h"
#include "farm/blocks/pastoral_block.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/float_compare.h"
#include "farm/run/model_setup.h"
#include "farm/system/mineral_supplements.h"
#include "farm/system/supplement_feeding.h"
#include "farm/system/supplement_partition.h"

// Reads: ModelBlockCount, ModelBlockTypes, AnimalTypePresent (dairy goats), the farm's supplement
// list, stored supplements, leftover settings, DCD, report and greenhouse-gas settings.
namespace tarvo::farm {
namespace {

constexpr int kDairyGoats = 6;

TBlockV6& BlockOf(TFarmDataV6& farm, int i) { return *ChildOfClass<TBlockV6>(&farm, i - 1); }
int BlockCount() { return ModelWorkingArrays.ModelBlockCount; }
int ModelTypeOf(int i) { return ModelWorkingArrays.ModelBlockTypes(i); }
bool GoatsPresent() { return ModelWorkingArrays.AnimalTypePresent(kDairyGoats); }

// The fodder-crop block models run on a copy that takes its site from the rotation's pastoral
// blocks; the farm's own block stays as entered.
template <class Run>
void OnFodderCropCopy(TFarmDataV6& farm, TBlockV6& block, int i, Run&& run) {
  auto copy = std::make_unique<TBlockV6>(nullptr);
  copy->Assign(block);
  copy->AddCropMonths();
  SetFodderBlockSiteFromPastoralBlocks(farm, *copy, i);
  run(*copy);
}

// Weighted mean of one supplement source, summed over its items.
struct WeightedSum {
  PerNutrient sum, weight;
  void Add(const PerNutrient& values, const PerNutrient& weights) {
    for (int n = 1; n <= kNutrients; ++n)
      if (weights(n) > 0.0) {
        sum(n) += values(n);
        weight(n) += weights(n);
      }
  }
  void MeanInto(PerNutrient& mean) const {
    for (int n = 1; n <= kNutrients; ++n) mean(n) = IsPositive(weight(n)) ? sum(n) / weight(n) : 0.0;
  }
};

// Supplement items of the farm's list, without creating the list when the farm has none.
template <class Visit>
void ForEachImportedItem(TFarmDataV6& farm, Visit&& visit) {
  if (ChildCountOfClass<TFarmSuppV6>(&farm) < 1) return;
  TFarmSuppV6* list = ChildOfClass<TFarmSuppV6>(&farm, 0);
  for (int k = 0; k < ChildCountOfClass<TFarmSuppItemV6>(list); ++k)
    visit(*ChildOfClass<TFarmSuppItemV6>(list, k));
}

template <class Visit>
void ForEachStoredItem(TFarmDataV6& farm, Visit&& visit) {
  for (int k = 0; k < ChildCountOfClass<TSupStoredV6>(&farm); ++k)
    visit(*ChildOfClass<TSupStoredV6>(&farm, k));
}

void CropFeedMeans() {
  for (int n = 1; n <= kNutrients; ++n)
    CropFeedTotals.Mean(n) =
        IsPositive(CropFeedTotals.Weight(n)) ? CropFeedTotals.Value(n) / CropFeedTotals.Weight(n) : 0.0;
}

void CropPrepass(TFarmDataV6& farm, int i, int climateIndex, int nearestTown, bool fodderIteration,
                 bool cropIteration, bool byModelType) {
  const int type = byModelType ? ModelTypeOf(i) : BlockOf(farm, i).BlockType;
  TGHGEmissionFactorsV6& ghg = *farm.GetGHGEmissionFactors();
  if (type == kFodderCropBlockType)
    OnFodderCropCopy(farm, BlockOf(farm, i), i, [&](TBlockV6& copy) {
      PrepassCropBlock(copy, i, climateIndex, nearestTown, ghg, fodderIteration);
    });
  else if (type == kCropBlockType)
    PrepassCropBlock(BlockOf(farm, i), i, climateIndex, nearestTown, ghg, cropIteration);
}

}  // namespace

void RunFarmFeedPass(TFarmDataV6& Farm, int ClimateIndex, int NearestTown, const PerBlock<bool>& AnimalBlocks,
                     const BlockByNutrient& FeedConcentrations, bool FeedIteration) {
  ClearSupplementFeedingTables();
  ClearCropFeedTotals();
  ModelWorkingArrays.ImportedSuppNutrient.Fill(0.0);
  ModelWorkingArrays.StoredSuppNutrient.Fill(0.0);
  TleftOverV6& leftOver = *Farm.GetleftOver();
  TPastleftOverV6& pastLeftOver = *Farm.GetPastleftOver();

  WeightedSum imported, stored, removed;
  double sumX = 0.0, sumY = 0.0;
  ForEachImportedItem(Farm, [&](TFarmSuppItemV6& item) {
    PerNutrient values, weights;
    double x = 0.0, y = 0.0;
    CalcImportedSupplement(item, leftOver, pastLeftOver, AnimalBlocks, GoatsPresent(), FeedConcentrations,
                           values, weights, x, y);
    imported.Add(values, weights);
    sumX += x;
    sumY += y;
  });
  SupplementFeedMeans.ImportedRatio = IsPositive(sumY) ? sumX / sumY : 0.0;
  imported.MeanInto(SupplementFeedMeans.Imported);

  ForEachStoredItem(Farm, [&](TSupStoredV6& item) {
    PerNutrient values, weights;
    CalcStoredSupplement(item, leftOver, pastLeftOver, AnimalBlocks, GoatsPresent(), FeedConcentrations,
                         values, weights);
    stored.Add(values, weights);
  });
  stored.MeanInto(SupplementFeedMeans.Stored);

  for (int i = 1; i <= BlockCount(); ++i) {
    TBlockV6& block = BlockOf(Farm, i);
    for (int j = 0; j < ChildCountOfClass<TBlockSuppRemovedV6>(&block); ++j) {
      PerNutrient values, weights;
      CalcBlockRemovedSupplement(*ChildOfClass<TBlockSuppRemovedV6>(&block, j), leftOver, pastLeftOver, j + 1,
                                 i, block.pasturetype, ModelTypeOf(i) == kCutCarryBlockType, AnimalBlocks,
                                 GoatsPresent(), FeedConcentrations, values, weights);
      removed.Add(values, weights);
    }
  }

  for (int i = 1; i <= BlockCount(); ++i) {
    if (ModelTypeOf(i) == kFruitCropBlockType)
      CalcFruitBlockUnderstorey(BlockOf(Farm, i), i, ClimateIndex, NearestTown);
    else
      CropPrepass(Farm, i, ClimateIndex, NearestTown, false, FeedIteration, true);
  }
  CropFeedMeans();
  removed.MeanInto(SupplementFeedMeans.Removed);
}

void RerunCropFeedPass(TFarmDataV6& Farm, int ClimateIndex, int NearestTown) {
  ClearCropFeedTotals();
  for (int i = 1; i <= BlockCount(); ++i) CropPrepass(Farm, i, ClimateIndex, NearestTown, true, true, false);
  CropFeedMeans();
}

void RunBlockPrepass(TFarmDataV6& Farm, bool Prepass, const PerBlock<bool>& AnimalBlocks,
                     const BlockByNutrient& FeedConcentrations) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.RemovedSuppTypeDM.Fill(0.0);
  w.RemovedSuppSourceTypeDM.Fill(0.0);
  TleftOverV6& leftOver = *Farm.GetleftOver();
  TPastleftOverV6& pastLeftOver = *Farm.GetPastleftOver();
  const int climate = w.ModelClimateIndex;
  const int town = Farm.NearestTown;
  for (int i = 1; i <= BlockCount(); ++i) {
    TBlockV6& block = BlockOf(Farm, i);
    switch (block.BlockType) {
      case kPastoralBlockType:
        PrepassPastoralBlock(block, leftOver, pastLeftOver, i, climate, town, AnimalBlocks, Prepass,
                             FeedConcentrations);
        break;
      case kCutCarryBlockType:
        PrepassCutCarryBlock(block, leftOver, pastLeftOver, i, climate, town, AnimalBlocks, Prepass,
                             FeedConcentrations);
        break;
      case kFodderCropBlockType:
      case kCropBlockType:
        CalcCropBlockRemovedSupplements(block, leftOver, pastLeftOver, i, climate, town, AnimalBlocks,
                                        Prepass, FeedConcentrations);
        break;
      case kFruitCropBlockType:
        PrepassFruitBlock(block, i, climate, town, Prepass);
        break;
      default:
        break;
    }
  }
}

void RerunPastoralBlocks(TFarmDataV6& Farm) {
  for (int i = 1; i <= BlockCount(); ++i)
    if (BlockOf(Farm, i).BlockType == kPastoralBlockType)
      RerunPastoralBlock(BlockOf(Farm, i), i, ModelWorkingArrays.ModelClimateIndex);
}

void RunOutdoorPigBlocks(TFarmDataV6& Farm) {
  for (int i = 1; i <= BlockCount(); ++i)
    if (BlockOf(Farm, i).BlockType == kOutdoorPigsBlockType)
      CalcOutdoorPigBlock(BlockOf(Farm, i), i, ModelWorkingArrays.ModelClimateIndex, Farm.NearestTown);
}

void RunSupplementPartitionPass(TFarmDataV6& Farm, const PerBlock<bool>& AnimalBlocks,
                                const BlockByNutrient& FeedConcentrations) {
  ClearSupplementPartitionTables();
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.SuppResidueN.Fill(0.0);
  w.SuppResidueDM.Fill(0.0);
  TleftOverV6& leftOver = *Farm.GetleftOver();
  TPastleftOverV6& pastLeftOver = *Farm.GetPastleftOver();
  ForEachImportedItem(Farm, [&](TFarmSuppItemV6& item) {
    PartitionImportedSupplement(item, leftOver, pastLeftOver, GoatsPresent(), AnimalBlocks,
                                FeedConcentrations);
  });
  ForEachStoredItem(Farm, [&](TSupStoredV6& item) {
    PartitionStoredSupplement(item, leftOver, pastLeftOver, GoatsPresent(), AnimalBlocks, FeedConcentrations);
  });
  CalcMineralSupplements(Farm);
}

void RunBlockModels(TFarmDataV6& Farm, int Case, bool FeedIteration) {
  ModelWorkingArrays.RecycledOutwashTotals.Fill(0.0);
  const int climate = ModelWorkingArrays.ModelClimateIndex;
  const int town = Farm.NearestTown;
  const int disposal = Farm.FDELiquidDisposal;
  TReportSettingsV6& report = *Farm.GetReportSettings();
  TGHGEmissionFactorsV6& ghg = *Farm.GetGHGEmissionFactors();
  TDCDV6& dcd = *Farm.GetDCD();
  auto pastoral = [&](TBlockV6& block, int i) {
    CalcPastoralBlock(block, Case, i, climate, town, disposal, report.TargetEffluent, dcd, report, ghg);
  };
  // Every pastoral block is modelled before any other block.
  for (int i = 1; i <= BlockCount(); ++i)
    if (BlockOf(Farm, i).BlockType == kPastoralBlockType) pastoral(BlockOf(Farm, i), i);
  for (int i = 1; i <= BlockCount(); ++i) {
    TBlockV6& block = BlockOf(Farm, i);
    switch (block.BlockType) {
      case kFodderCropBlockType:
        OnFodderCropCopy(Farm, block, i, [&](TBlockV6& copy) {
          CalcCropBlock(copy, Case, i, climate, town, disposal, report, ghg, FeedIteration);
        });
        break;
      case kCutCarryBlockType:
        CalcCutCarryBlock(block, Case, i, climate, town, disposal, report, ghg);
        break;
      case kFruitCropBlockType:
        CalcFruitBlock(block, Case, i, climate, town, disposal, report, ghg);
        break;
      case kCropBlockType:
        CalcCropBlock(block, Case, i, climate, town, disposal, report, ghg, FeedIteration);
        break;
      case kOutdoorPigsBlockType:
        pastoral(block, i);
        break;
      case kTreesScrubBlockType:
        RunTreesAndScrubBlock(block, Case, i);
        break;
      case kRiparianBlockType:
        RunRiparianBlock(Case, i);
        break;
      case kWetlandBlockType:
        RunWetlandBlock(Case, i);
        break;
      case kHouseBlockType:
        RunHouseBlock(block, climate, Case, i);
        break;
      case kLysimeterBlockType:
        CalcLysimeterBlock(block, Case, i, climate, town);
        break;
      default:
        break;
    }
  }
}

}  // namespace tarvo::farm
