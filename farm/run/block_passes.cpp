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
#include "farm/data/feed_pass_tables.h"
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

// Feed of one source summed over its items: digestible dry matter and dry matter per animal type.
struct FedSum {
  PerType<double> dm, digestDM;
  void Add(const PerType<double>& fedDM, const PerType<double>& fedDigestDM) {
    for (int t = 1; t <= kAnimalTypes; ++t) {
      dm(t) += fedDM(t);
      digestDM(t) += fedDigestDM(t);
    }
  }
  // Mean digestibility of the source per type, 0 for a type fed none of it.
  void DigestInto(PerType<double>& digest) const {
    for (int t = 1; t <= kAnimalTypes; ++t) digest(t) = IsPositive(dm(t)) ? digestDM(t) / dm(t) : 0.0;
  }
};

template <class... T>
void Zero(T&... tables) {
  (tables.Fill(0.0), ...);
}

TBlockRowReach FodderRotationBlockRows;

// The tables the pastoral blocks of the fodder-crop rotation fill for the fodder-crop copy: each
// block pass starts them afresh, their block rows as far as a run can have written them.
void ClearFodderRotationTables() {
  auto& rotation = ModelWorkingArrays.FodderRotationTotals;
  const int rows = FodderRotationBlockRows.RowsToClear();
  rotation.EffluentTotals.Fill(0.0);
  ZeroBlockRows<1>(rotation.BlockMonthlyEffluent, rows);
  ZeroBlockRows<1>(ModelWorkingArrays.FodderRotationFertiliser, rows);
}

// Only the crop models of crop and fodder-crop blocks write the crop feed tables. Within a run, a
// feed pass after one that cleared them, with no crop model run since, finds them clear already.
bool InFeedPassRun = false;
bool CropFeedTablesClearInRun = false;

void ClearCropFeedTablesOfPass() {
  if (InFeedPassRun && CropFeedTablesClearInRun) return;
  ClearCropFeedTables();
  CropFeedTablesClearInRun = InFeedPassRun;
}

// First-pass tables of the supplement feeding, the goat leftovers and the crop feed.
void ClearFeedPassTables() {
  ClearSupplementFeedTables();
  ClearCropFeedTotals();
  ClearCropFeedTablesOfPass();
}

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
  FedSum crop;
  crop.Add(CropFeedTotals.FedDM, CropFeedTotals.FedDigestDM);
  crop.DigestInto(FeedPassResults.CropDigest);
}

void CropPrepass(TFarmDataV6& farm, int i, int climateIndex, int nearestTown, bool fodderIteration,
                 bool cropIteration, bool byModelType) {
  const int type = byModelType ? ModelTypeOf(i) : BlockOf(farm, i).BlockType;
  TGHGEmissionFactorsV6& ghg = *farm.GetGHGEmissionFactors();
  if (type == kFodderCropBlockType || type == kCropBlockType) CropFeedTablesClearInRun = false;
  if (type == kFodderCropBlockType)
    OnFodderCropCopy(farm, BlockOf(farm, i), i, [&](TBlockV6& copy) {
      PrepassCropBlock(copy, i, climateIndex, nearestTown, ghg, fodderIteration);
    });
  else if (type == kCropBlockType)
    PrepassCropBlock(BlockOf(farm, i), i, climateIndex, nearestTown, ghg, cropIteration);
}

}  // namespace

void RunFarmFeedPass(TFarmDataV6& Farm, int ClimateIndex, int NearestTown, const PerBlock<bool>& Carries,
                     const BlockByType<double>& Shares, bool FeedIteration) {
  ClearFeedPassTables();
  TleftOverV6& padLeftovers = *Farm.GetleftOver();
  TPastleftOverV6& pastureLeftovers = *Farm.GetPastleftOver();

  FedSum imported, stored, removed;
  double itemME = 0.0, forageME = 0.0;
  ForEachImportedItem(Farm, [&](TFarmSuppItemV6& item) {
    PerType<double> fedDM, fedDigestDM;
    double me = 0.0, forage = 0.0;
    CalcImportedSupplement(item, padLeftovers, pastureLeftovers, Shares, GoatsPresent(), Carries, me, forage,
                           fedDM, fedDigestDM);
    imported.Add(fedDM, fedDigestDM);
    itemME += me;
    forageME += forage;
  });
  FeedPassResults.ImportedForageFactor = IsPositive(itemME) ? forageME / itemME : 0.0;
  imported.DigestInto(FeedPassResults.ImportedSupplementDigest);

  for (int i = 1; i <= BlockCount(); ++i) {
    TBlockV6& block = BlockOf(Farm, i);
    for (int j = 0; j < ChildCountOfClass<TBlockSuppRemovedV6>(&block); ++j) {
      PerType<double> fedDM, fedDigestDM;
      CalcBlockRemovedSupplement(*ChildOfClass<TBlockSuppRemovedV6>(&block, j), padLeftovers,
                                 pastureLeftovers, Shares, GoatsPresent(), Carries,
                                 ModelTypeOf(i) == kCutCarryBlockType, block.pasturetype, i, j + 1, fedDM,
                                 fedDigestDM);
      removed.Add(fedDM, fedDigestDM);
    }
  }

  ForEachStoredItem(Farm, [&](TSupStoredV6& item) {
    PerType<double> fedDM, fedDigestDM;
    CalcStoredSupplement(item, padLeftovers, pastureLeftovers, Shares, GoatsPresent(), Carries, fedDM,
                         fedDigestDM);
    stored.Add(fedDM, fedDigestDM);
  });
  stored.DigestInto(FeedPassResults.StoredSupplementDigest);

  for (int i = 1; i <= BlockCount(); ++i) {
    if (ModelTypeOf(i) == kFruitCropBlockType)
      CalcFruitBlockUnderstorey(BlockOf(Farm, i), i, ClimateIndex, NearestTown);
    else
      CropPrepass(Farm, i, ClimateIndex, NearestTown, false, FeedIteration, true);
  }
  CropFeedMeans();
  removed.DigestInto(FeedPassResults.RemovedSupplementDigest);
}

TFeedPassRun::TFeedPassRun() {
  InFeedPassRun = true;
  CropFeedTablesClearInRun = false;
}
TFeedPassRun::~TFeedPassRun() { InFeedPassRun = CropFeedTablesClearInRun = false; }

void RerunCropFeedPass(TFarmDataV6& Farm, int ClimateIndex, int NearestTown) {
  ClearCropFeedTotals();
  ClearCropFeedTablesOfPass();
  for (int i = 1; i <= BlockCount(); ++i) CropPrepass(Farm, i, ClimateIndex, NearestTown, true, true, false);
  CropFeedMeans();
}

void RunBlockPrepass(TFarmDataV6& Farm, bool Prepass, const PerBlock<bool>& AnimalBlocks,
                     const BlockByType<double>& FeedConcentrations) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  ClearRemovedSupplementNutrients();
  ClearFodderRotationTables();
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
      RerunPastoralBlock(BlockOf(Farm, i), i, ModelWorkingArrays.ModelClimateIndex, Farm.NearestTown);
}

void RunOutdoorPigBlocks(TFarmDataV6& Farm) {
  for (int i = 1; i <= BlockCount(); ++i)
    if (BlockOf(Farm, i).BlockType == kOutdoorPigsBlockType)
      CalcOutdoorPigBlock(BlockOf(Farm, i), i, ModelWorkingArrays.ModelClimateIndex, Farm.NearestTown);
}

void RunSupplementPartitionPass(TFarmDataV6& Farm, const PerBlock<bool>& Carries,
                                const BlockByType<double>& Shares) {
  ClearSupplementPartitionTables();
  TleftOverV6& padLeftovers = *Farm.GetleftOver();
  TPastleftOverV6& pastureLeftovers = *Farm.GetPastleftOver();
  ForEachImportedItem(Farm, [&](TFarmSuppItemV6& item) {
    PartitionImportedSupplement(item, padLeftovers, pastureLeftovers, Shares, Carries, GoatsPresent());
  });
  ForEachStoredItem(Farm, [&](TSupStoredV6& item) {
    PartitionStoredSupplement(item, padLeftovers, pastureLeftovers, Shares, Carries, GoatsPresent());
  });
  CalcMineralSupplements(Farm);
}

void RunBlockModels(TFarmDataV6& Farm, int Case, bool FeedIteration) {
  // Farm totals the block models add to: each run's final pass starts them afresh.
  ModelWorkingArrays.RecycledOutwashTotals.Fill(0.0);
  ModelWorkingArrays.FarmArtificialWetlandTotals.Fill(0.0);
  // The crop blocks' grazing by animals from off the farm: the last feed pass summed it too.
  CropFeedTables.NonFarmGrazedDM.Fill(0.0);
  CropFeedTables.NonFarmGrazedIndigestibleDM.Fill(0.0);
  ClearFodderRotationTables();
  const int climate = ModelWorkingArrays.ModelClimateIndex;
  const int town = Farm.NearestTown;
  const int disposal = Farm.FDELiquidDisposal;
  TReportSettingsV6& report = *Farm.GetReportSettings();
  TGHGEmissionFactorsV6& ghg = *Farm.GetGHGEmissionFactors();
  TDCDV6& dcd = *Farm.GetDCD();
  auto pastoral = [&](TBlockV6& block, int i) {
    CalcPastoralBlock(block, Case, i, climate, town, disposal, report.TargetEffluent, dcd, report, ghg);
  };
  // Every pastoral block is modelled before any other block. Each block's nitrogen totals, which
  // its soil N and greenhouse-gas stages add to, start at zero, whether or not its model has them.
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int i = 1; i <= BlockCount(); ++i) {
    w.BlockUrineNLoad(i) = w.BlockDCDLeachingReduction(i) = 0.0;
    w.BlockDCDN2OReduction(i) = w.BlockDirectN2O(i) = 0.0;
    if (BlockOf(Farm, i).BlockType == kPastoralBlockType) pastoral(BlockOf(Farm, i), i);
  }
  for (int i = 1; i <= BlockCount(); ++i) {
    TBlockV6& block = BlockOf(Farm, i);
    switch (block.BlockType) {
      case kFodderCropBlockType:
        CropFeedTablesClearInRun = false;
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
        CropFeedTablesClearInRun = false;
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
