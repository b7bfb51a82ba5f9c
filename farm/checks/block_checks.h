#pragma once
// The checks of one block before a run: the block type, the tests of that type with the sections of
// the inputs it has, the effluent sources it draws on and, for blocks other than pastoral ones, its
// DCD. The farm-level facts every block needs are worked out once per farm check by the caller.
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// What the farm offers in effluent, in the order the block effluent checks read it.
struct FarmEffluentFacts {
  bool FarmDairyLiquidToLand = false;    // FDEeffmethod 1 or 3
  bool PadLiquidToLand = false;          // a winter pad with (AS)LiquidTreatment 2..5
  bool ImportedDairyLiquid = false;      // first import entry with liquid (excludes the solid fact)
  bool ImportedPiggery = false;          // PigNumber1..7 above 0
  bool PigVillageOrBarnToLand = false;   // VillageEffluent or BarnEffManagement 2..5
  bool PondSolids = false;               // FDEpondsludge 1
  bool HoldingPondSolids = false;        // FDEsoliddisposal 1
  bool PadPondSolids = false;            // a winter pad with (AS)Pondslurry 1
  bool PadSolids = false;                // a winter pad with (AS)soliddisposal 1
  bool FeedPadSolids = false;            // FeedPadSolidDisposalMethod_dairy 1
  bool LoafingPadSolids = false;         // StandoffSawdust_dairy 1
  bool ImportedDairySolids = false;      // first import entry with solids and no liquid
  bool ImportedPigScreenSolids = false;  // PigSeparation
  bool ImportedPigPondSolids = false;    // PigPond
  bool OutdoorPigSolids = false;         // straw disposal 3, barn straw 1 or village pond slurry 1
};

// The farm-level inputs of every block check, filled once before the block loop.
struct BlockCheckFarmFacts {
  int ClimateIndex = 0;  // RegionOfTown of the farm's Region and NearestTown
  int NearestTown = 0;
  bool ExpressMode = false;
  bool StockRatioChoiceNeeded = false;
  int BlockStockRatios = 0;
  int BlockCount = 0;
  PerBlock<bool> BlockCarriesAnimals;  // [1..30], ListBlockNamesAndFlags
  PerBlock<bool> BlockTakesAnimals;    // [1..30], GetAnimalBlockFlags
  PerBlock<std::string> BlockNames;    // [1..30]
  bool FarmDCDHasData = false;         // HasDCDData of the farm's DCD
  FarmEffluentFacts Effluent;
  bool OutdoorGrowersRaised = false;  // WeanersFromOutdoor + WeanersBrought above 0
};

// Clears the message and checks one block; BlockHasEffluentSource is BlockHasEffluentSource of the
// farm and this block. Reads the animal-class flags, the sheep-breed flag and the per-block copies of
// the shared check state and sets its pane code. True when the message is empty.
bool CheckBlockInputs(TBlockV6& Block, const BlockCheckFarmFacts& Farm, bool BlockHasEffluentSource,
                      std::string& Message);

// The liquid effluent sources a block draws on exist on the farm (facts 1..5); clears the message.
bool CheckBlockEffluentSources(const TBlockV6& Block, bool BlockHasEffluentSource,
                               const FarmEffluentFacts& Farm, std::string& Message);
// Each solid effluent application has its kind and month and its source on the farm (facts 6..15).
// Runs only on an empty message; " on line " and the line end the first failure.
bool CheckBlockSolidEffluent(const TBlockV6& Block, const FarmEffluentFacts& Farm, std::string& Message);

// The lysimeter block: called with an empty message (a message on entry fails it). ClimateIndex is
// the farm's Region when a lysimeter farm is checked.
bool CheckLysimeterBlockInputs(TBlockV6& Block, int ClimateIndex, int NearestTown, std::string& Message);

}  // namespace tarvo::farm
