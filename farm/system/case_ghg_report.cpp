#include "farm/system/case_ghg_report.h"

#include <algorithm>

#include "farm/blocks/crop_block.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/input_defaults.h"

namespace tarvo::farm {

namespace {

constexpr int kPastoral = 1, kFodderCrop = 2, kFruitCrop = 4, kCrop = 5;
constexpr int kFirstReportMonth = 13, kLastReportMonth = 24;
constexpr int kFarmAnimals = 1;  // HortAnimalSource, FCAnimalSource and PriorAnimalSource: the farm's animals

// Crops growing at the start of the reporting year that the farm's prior animals graze.
bool IsPriorGrazedCrop(int cropCode) { return cropCode == 30 || cropCode == 31 || cropCode == 51; }

bool ReportYearFedByFarmAnimals(const TBlockV6& block) {
  const int months = std::min(ChildCountOfClass<TCropBlockMonthV6>(&block), kLastReportMonth);
  for (int k = kFirstReportMonth; k <= months; ++k)
    if (ChildOfClass<TCropBlockMonthV6>(&block, k - 1)->FCAnimalSource == kFarmAnimals) return true;
  return false;
}

// The crop growing at the start of the reporting year, from the crop block model's calendar (region is
// the farm's climate index, as the block model is given it).
int CropCodeAtReportStart(TBlockV6& block, int region, int nearestTown) {
  CropMonthCodes codes{};
  CropMonthFlags developed{}, harvests{};
  GetCropBlockCalendar(block, region, nearestTown, codes, developed, harvests);
  return codes[kFirstReportMonth];
}

bool BlockCarriesFarmAnimals(const TFarmDataV6& farm, TBlockV6& block) {
  switch (block.BlockType) {
    case kPastoral:
      return true;
    case kFruitCrop:
      return block.HortAnimalSource == kFarmAnimals;
    case kFodderCrop:
    case kCrop:
      return ReportYearFedByFarmAnimals(block) ||
             (IsPriorGrazedCrop(CropCodeAtReportStart(block, RegionOfTown(farm.Region, farm.NearestTown),
                                                      farm.NearestTown)) &&
              block.PriorAnimalSource == kFarmAnimals);
    default:
      return false;
  }
}

}  // namespace

void ListBlockNamesAndFlags(TFarmDataV6& Farm, PerBlock<bool>& AnimalBlocks,
                            PerBlock<std::string>& BlockNames) {
  const int n = ChildCountOfClass<TBlockV6>(&Farm);
  for (int i = 1; i <= kMaxBlocks; ++i) {
    AnimalBlocks(i) = false;
    BlockNames(i).clear();
    if (i > n) continue;
    TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, i - 1);
    BlockNames(i) = block.Name;
    AnimalBlocks(i) = BlockCarriesFarmAnimals(Farm, block);
  }
}

}  // namespace tarvo::farm
