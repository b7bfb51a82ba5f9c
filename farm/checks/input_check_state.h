#pragma once
// The working state of the input checks: one record for the library, refilled on every check of a
// farm (not re-entrant). The sections read what the preparation and the earlier sections found,
// and each section leaves its data-entry section number in PaneCode when its tests end.
#include <string>

#include "farm/data/model_state.h"

namespace tarvo::farm {

// Data-entry section numbers kept in PaneCode (the error pane code of a failing input).
enum ErrorPaneCode : int {
  kPaneNone = 0,
  kPaneReportSettings = 1,
  kPaneFarm = 2,
  kPaneFarmStructure = 3,
  kPaneStock = 4,
  kPaneMilkAndProducts = 5,
  kPaneMilkingAndPads = 6,
  kPaneRelativeProductivity = 7,
  kPaneStoredSupplements = 8,
  kPaneImportedSupplements = 9,
  kPaneEffluentManagement = 10,
  kPaneFarmDCD = 11,
  kPaneWetlands = 12,
  kPaneOtherFarmInputs = 13,
  kPaneImportedEffluent = 14,
  kPanePastoralBlock = 15,
  kPaneBlockClimate = 16,
  kPaneBlockSoilDescription = 17,
  kPaneBlockSoilOrganicMatter = 18,
  kPaneBlockSoilTests = 19,
  kPaneBlockPasture = 20,
  kPaneBlockSupplementsRemoved = 21,
  kPaneBlockFertiliser = 22,
  kPaneBlockFeedShare = 24,
  kPaneBlockDCD = 25,
  kPaneBlockEffluent = 26,
  kPaneFodderCropBlock = 27,
  kPaneCutCarryBlock = 28,
  kPaneTreesBlock = 29,
  kPaneRiparianBlock = 30,
  kPaneWetlandBlock = 31,
  kPaneHouseBlock = 32,
  kPaneFruitBlockCrop = 33,
  kPaneFruitBlockSprays = 34,
  kPaneCropBlockAreas = 35,
  kPaneCropBlockPriorUse = 36,
  kPaneCropManagement = 37,
  kPaneOutdoorPigBlock = 58,
  kPaneCalculationError = 999,
};

struct TInputCheckState {
  int PaneCode = kPaneNone;
  bool UsesStockRecon = false;
  PerType<bool> AnimalClassPresent;  // [1..8] by animal type
  bool SheepBreed8 = false;
  // Farm sections that hold any value (the farm data flags).
  bool HasElectricityData = false;
  bool HasFuelInputs = false;
  bool HasTransportOrApplicationData = false;
  bool HasOtherInputData = false;
  bool HasOtherStockData = false;
  bool HasStoredSupplementData = false;
  bool HasStorageLossData = false;
  // The four greenhouse-gas flags: a farm wetland defined, capital items, edited emission factors,
  // pasture left-overs.
  bool HasFarmWetlandDefined = false;
  bool HasCapitalData = false;
  bool HasEditedEmissionFactors = false;
  bool HasPastureLeftOverData = false;
  bool HasWetlandData = false;
  bool GrazedBlocksPresent = false;
  bool StockRatioChoiceNeeded = false;
  int BlockStockRatios = 0;
  PerBlock<bool> BlockCarriesAnimals;  // [1..30] by block position
  PerBlock<bool> BlockTakesAnimals;
  PerBlock<std::string> BlockNames;
  double PastoralBlockArea = 0.0;  // ha, of the farm under test (the model's total is a past run's)
  Table<bool, 4> CropDestinationUsed;  // [1..3] milking shed, feed pad, wintering pad
  PerType<bool> ShedFeedGiven, FeedPadFeedGiven, WinterPadFeedGiven;
  PerBlock<double> BlockArea;  // ha
  PerBlock<int> BlockTypeOf, BlockPropDrained, BlockDrainageMethod;
  double BaseCaseArea = 0.0;  // ha, total farm area of case 1
};

extern TInputCheckState InputCheckState;

}  // namespace tarvo::farm
