/*
 * Takes one case of a farm through its input checks in a fixed order and stops at the first
 * failure. CheckFarmInputs looks after the farm data flags, and CheckFarmInputsOf tests the farm
 * type and picks the path: a short check for lysimeter farms, or the structure, area, farm-level,
 * block and feeding checks of CheckFarmAndBlocks. InputCheckState carries values between the
 * sections, among them the pane, the block tables, the feeding flags and the base-case area. Case
 * 1 sets that area, so it has to be checked before later cases of the same farm.
 */
#include "farm/checks/input_check_driver.h"

// Reads: the farm tree; InputCheckState (filled here and by the sections it calls). Writes: the
// model's climate index, block count and farm input flags (ModelWorkingArrays), InputCheckState.
#include <string_view>

#include "farm/checks/block_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/check_preparation.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/farm_level_checks.h"
#include "farm/checks/farm_structure_checks.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/system/animal_production_setup.h"

namespace tarvo::farm {

namespace {

// Messages of the driver.
constexpr std::string_view kMsgSelectFarmType = "Select a farm type";
constexpr std::string_view kMsgBlocksExceededA = "Maximum number of ";
constexpr std::string_view kMsgBlocksExceededB = " blocks has been exceeded.  Please delete or merge some";
constexpr std::string_view kMsgCaseName = "Farm must have a case name";
constexpr std::string_view kMsgExpressCase = "Only current farm allowed for small block model";
constexpr std::string_view kMsgAreaA = "Total area in case ";
constexpr std::string_view kMsgAreaB = " should be the same as the base case";
constexpr std::string_view kMsgSelectRegionOrTown = "Select region or nearest town";
constexpr std::string_view kMsgValidRegion = "Select a valid region";
constexpr std::string_view kMsgValidTown = "Select a valid nearest town";
constexpr std::string_view kMsgRegionOrTown = "Select either the region or nearest town";

// Also the upper end of the farm types CheckFarmInputsOf accepts, so a type of 8 is rejected with
// kMsgSelectFarmType.
constexpr int kLysimeterFarm = 7;
constexpr int kMaxRegion = 17;
constexpr int kMaxTown = 30;

// Shared by the checks until it is set again. The pointers start as null, so each one is tested
// before it is called.
TInputCheckRunServices RunServices;

// " for block North", or " for block 3" when the name is blank (the name itself is not trimmed).
std::string BlockSuffix(const TBlockV6& block, int position) {
  return IsBlankName(block.Name) ? ForBlockSuffix(WholeText(position)) : ForBlockSuffix(block.Name);
}

// Case kinds whose total area must match the base case.
bool KeepsBaseCaseArea(int caseKind) { return caseKind == 1 || caseKind == 2 || caseKind == 4; }

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The facts about the farm's effluent and pigs that every block check receives.
FarmEffluentFacts EffluentFacts(TFarmDataV6& farm) {
  FarmEffluentFacts f;
  f.FarmDairyLiquidToLand = farm.FDEeffmethod == 1 || farm.FDEeffmethod == 3;
  for (int entry = 1; entry <= kNutrients; ++entry) {
    if (farm.GetImportDairyLiq(entry) > 0) {
      f.ImportedDairyLiquid = true;
      break;
    }
    if (farm.GetImportDairySolid(entry) > 0) {
      f.ImportedDairySolids = true;
      break;
    }
  }
  f.ImportedPiggery = farm.PigNumber1 + farm.PigNumber2 + farm.PigNumber3 + farm.PigNumber4 +
                          farm.PigNumber5 + farm.PigNumber6 + farm.PigNumber7 >
                      0;
  const WinterPadsByType pads = FindWinterPads(farm);
  for (int type = 1; type <= kAnimalTypes; ++type) {
    const TWinterPadV6& pad = *pads[static_cast<size_t>(type)];
    // The pad flags are only ever turned on in this loop, so one pad is enough for the whole farm:
    // a LiquidTreatment of 4 for a single animal type sets PadLiquidToLand whatever the other
    // types hold.
    if (InRange(pad.ASLiquidTreatment, 2, 5) || InRange(pad.LiquidTreatment, 2, 5)) f.PadLiquidToLand = true;
    if (pad.ASsoliddisposal == 1 || pad.soliddisposal == 1) f.PadSolids = true;
    if (pad.ASPondslurry == 1 || pad.pondslurry == 1) f.PadPondSolids = true;
  }
  const TOutDoorPigNumbersV6& pigs = *farm.GetStockRecon()->GetOutDoorPigNumbers();
  f.PigVillageOrBarnToLand = InRange(pigs.VillageEffluent, 2, 5) || InRange(pigs.BarnEffManagement, 2, 5);
  f.PondSolids = farm.FDEpondsludge == 1;
  f.HoldingPondSolids = farm.FDEsoliddisposal == 1;
  f.FeedPadSolids = farm.FeedPadSolidDisposalMethod_dairy == 1;
  f.LoafingPadSolids = farm.StandoffSawdust_dairy == 1;
  f.ImportedPigScreenSolids = farm.PigSeparation;
  f.ImportedPigPondSolids = farm.PigPond;
  // The code that counts differs by field: 3 for the first two straw fields, but 1 for the barn
  // straw and the village pond slurry.
  f.OutdoorPigSolids = pigs.StrawDisposal == 3 || pigs.StrawDisposal2 == 3 || pigs.StrawDisposalBarn == 1 ||
                       pigs.VillagePondSlurry == 1;
  return f;
}

// Call this only after the climate index and the shared state have been filled for this farm; it
// reads both as they stand and works out only the effluent, DCD and pig facts itself.
BlockCheckFarmFacts BlockFacts(TFarmDataV6& farm, int blockCount) {
  const TInputCheckState& s = InputCheckState;
  BlockCheckFarmFacts f;
  f.ClimateIndex = ModelWorkingArrays.ModelClimateIndex;
  f.NearestTown = farm.NearestTown;
  f.ExpressMode = farm.ExpressMode;
  f.StockRatioChoiceNeeded = s.StockRatioChoiceNeeded;
  f.BlockStockRatios = s.BlockStockRatios;
  f.BlockCount = blockCount;
  f.BlockCarriesAnimals = s.BlockCarriesAnimals;
  f.BlockTakesAnimals = s.BlockTakesAnimals;
  f.BlockNames = s.BlockNames;
  f.FarmDCDHasData = HasDCDData(*farm.GetDCD());
  f.Effluent = EffluentFacts(farm);
  const TOutDoorPigNumbersV6& pigs = *farm.GetStockRecon()->GetOutDoorPigNumbers();
  // Weaners from either source are enough, since the two counts are added before the test.
  f.OutdoorGrowersRaised = pigs.WeanersFromOutdoor + pigs.WeanersBrought > 0;
  return f;
}

// Copies of each block's area, type and drainage for the sections that compare blocks.
void CopyBlockValues(const TFarmDataV6& farm, int blockCount) {
  // The tables are filled from position 1, the same numbering BlockAt uses. The count is not
  // limited here: the caller gets this far only when it is within kMaxBlocks.
  TInputCheckState& s = InputCheckState;
  for (int i = 1; i <= blockCount; ++i) {
    const TBlockV6& block = BlockAt(farm, i);
    s.BlockArea(i) = block.Area;
    s.BlockTypeOf(i) = block.BlockType;
    s.BlockPropDrained(i) = block.PropDrained;
    s.BlockDrainageMethod(i) = block.DrainageMethod;
  }
}

// Has to run before the farm-level and block sections. These flags are read after the last block,
// in CheckFeedingStructuresSupplied, and a value left over from the previous case would otherwise
// count as feed given in this one.
void ClearFeedingFlags() {
  TInputCheckState& s = InputCheckState;
  s.CropDestinationUsed.Fill(false);
  s.ShedFeedGiven.Fill(false);
  s.FeedPadFeedGiven.Fill(false);
  s.WinterPadFeedGiven.Fill(false);
}

bool CheckFarmInputsOf(TFarmDataV6& Farm, int Case, int CaseKind, int& PaneCode, int& BlockIndex,
                       std::string& Message) {
  Message.clear();
  if (!InRange(Farm.FarmType, 1, kLysimeterFarm)) Message = kMsgSelectFarmType;
  // Done before the message is tested, so the index belongs to this farm even when its type is
  // rejected.
  ModelWorkingArrays.ModelClimateIndex = RegionOfTown(Farm.Region, Farm.NearestTown);
  if (!Message.empty()) return false;
  if (Farm.FarmType == kLysimeterFarm) return CheckLysimeterFarm(Farm, PaneCode, BlockIndex, Message);
  return CheckFarmAndBlocks(Farm, Case, CaseKind, PaneCode, BlockIndex, Message);
}

}  // namespace

// Replaces all three services together, so a pointer left null in the argument switches that
// service off.
void SetInputCheckRunServices(const TInputCheckRunServices& Services) { RunServices = Services; }
const TInputCheckRunServices& InputCheckRunServices() { return RunServices; }

double CheckPastoralBlockArea(TFarmDataV6& Farm) {
  return RunServices.PastoralBlockArea ? RunServices.PastoralBlockArea(Farm) : 0.0;
}

bool CheckFarmInputs(TFarmDataV6& Farm, int Case, int CaseKind, int& PaneCode, int& BlockIndex,
                     std::string& Message) {
  // Only a passing check hands its farm data flags on to the model set-up.
  ForgetCheckedFarmDataFlags();
  bool passed = false;
  // An exception can leave flags behind from a half-finished check, so they are dropped before it
  // goes on to the caller.
  try {
    passed = CheckFarmInputsOf(Farm, Case, CaseKind, PaneCode, BlockIndex, Message);
  } catch (...) {
    ForgetCheckedFarmDataFlags();
    throw;
  }
  if (!passed) ForgetCheckedFarmDataFlags();
  return passed;
}

// Up to the farm-level checks an empty message means the case still passes; from there on result
// takes over, and a step is skipped once it is false. BlockIndex is cleared at the start, but
// PaneCode is written only from the farm-level checks onward, so an earlier failure leaves the
// caller's value in it.
bool CheckFarmAndBlocks(TFarmDataV6& Farm, int Case, int CaseKind, int& PaneCode, int& BlockIndex,
                        std::string& Message) {
  TInputCheckState& s = InputCheckState;
  TModelWorkingArrays& w = ModelWorkingArrays;
  Message.clear();
  s.PaneCode = kPaneNone;
  BlockIndex = 0;

  w.ModelClimateIndex = RegionOfTown(Farm.Region, Farm.NearestTown);
  const int blockCount = FarmBlockCount(Farm);
  w.ModelBlockCount = blockCount;

  // The message set here also keeps the later steps from running, among them the copying into
  // per-block tables, which are indexed by block position.
  if (blockCount > kMaxBlocks) {
    Message.assign(kMsgBlocksExceededA);
    Message += WholeText(kMaxBlocks);
    Message.append(kMsgBlocksExceededB);
  }
  if (Message.empty()) {
    if (Farm.CaseName.empty()) Message = kMsgCaseName;
    if (Farm.ExpressMode && Case > 1) Message = kMsgExpressCase;  // replaces the case-name message
  }
  if (Message.empty()) {
    PrepareInputCheckFarmStructure(Farm);
    const double area =
        RunServices.TotalFarmArea
            ? RunServices.TotalFarmArea(Farm, s.AnimalClassPresent(1), s.AnimalClassPresent(2),
                                        CountAnimalClasses(s.AnimalClassPresent), blockCount)
            : 0.0;
    // The area stays in the shared state between calls. With a base case of 120 ha, a later case
    // of kind 1 with 118 ha fails below, while one of kind 3 is not compared at all.
    if (Case == 1) s.BaseCaseArea = area;
    // A later case of the same farm keeps the base case's area; a difference within the rounding of
    // the areas is no difference.
    if (Case > 1 && KeepsBaseCaseArea(CaseKind) && !SameValue(area, s.BaseCaseArea)) {
      Message.assign(kMsgAreaA);
      Message += Farm.CaseName;
      Message.append(kMsgAreaB);
      return false;
    }
  }
  if (w.ModelClimateIndex == 0) Message = kMsgSelectRegionOrTown;  // replaces any earlier message

  bool result = Message.empty();
  if (result) {
    ClearFeedingFlags();
    CopyBlockValues(Farm, blockCount);
    // The farm input flags are those the structure preparation read: nothing since has changed the
    // tree, and a passing case always went through it.
    LoadMonthlyAnimalPlacement(Farm);
    result = CheckReportSettings(*Farm.GetReportSettings(), Message);
    if (result) result = CheckFarmLevelInputs(Farm, Message);
    // Copied whether or not the checks passed. If the blocks pass as well, the pane is reset
    // before the feeding structures are checked.
    PaneCode = s.PaneCode;
  }

  if (result) {
    // Built once, after the farm-level checks and before the first block, so that each block is
    // judged against the same facts.
    const BlockCheckFarmFacts facts = BlockFacts(Farm, blockCount);
    for (int i = 1; i <= blockCount; ++i) {
      TBlockV6& block = BlockAt(Farm, i);
      result = CheckBlockInputs(block, facts, BlockHasEffluentSource(Farm, block), Message);
      if (result) continue;
      // In express mode the message gets no block name, BlockIndex stays 0 and PaneCode keeps the
      // value it had after the farm-level checks. The loop ends at the failing block either way.
      if (!Farm.ExpressMode) {
        PaneCode = s.PaneCode;
        BlockIndex = i;
        Message += BlockSuffix(block, i);
      }
      break;
    }
  }

  if (result && Case == 1) result = CheckNResponse(*Farm.GetScenarioSettings(), Message);

  if (result) {
    PaneCode = kPaneNone;
    const TFarmInputFlags& flags = w.FarmInputFlags;
    // Compares the feeding structures the farm has data for with the feed given to them. It has to
    // follow the block loop, because the flags are complete only when the last block has been
    // checked.
    result = CheckFeedingStructuresSupplied(Farm, flags.InShedData, flags.FeedPadData, flags.WinterPadData,
                                            s.ShedFeedGiven, s.FeedPadFeedGiven, s.WinterPadFeedGiven,
                                            s.CropDestinationUsed(1), s.CropDestinationUsed(2),
                                            s.CropDestinationUsed(3), Message);
  }

  // A failed case is stored in its not-run form so that its report shows the stock presence.
  if (!result && blockCount <= kMaxBlocks && RunServices.StoreNotRunCase)
    RunServices.StoreNotRunCase(Farm, Case);

  if (result) result = CheckWetlandCatchmentArea(Farm, s.HasWetlandData, Message);
  if (result) result = CheckRiparianCatchmentArea(Farm, Message);
  return result;
}

bool CheckLysimeterFarm(TFarmDataV6& Farm, int& PaneCode, int& BlockIndex, std::string& Message) {
  // In both ranges 0 stands for not given, so it passes alone but not twice. Region 0 with town 12
  // is accepted, region 18 or town 31 is out of range, and region 0 with town 0 gets
  // kMsgRegionOrTown.
  CheckChain chain(Message, false);
  chain.Fail(!InRange(Farm.Region, 0, kMaxRegion), kMsgValidRegion)
      .Fail(!InRange(Farm.NearestTown, 0, kMaxTown), kMsgValidTown)
      .Fail(Farm.Region == 0 && Farm.NearestTown == 0, kMsgRegionOrTown);
  // Set ahead of the block checks, so a block failure that names no pane of its own is reported
  // under the farm pane.
  InputCheckState.PaneCode = kPaneFarm;
  if (!Message.empty()) return false;
  const int blockCount = FarmBlockCount(Farm);
  for (int i = 1; i <= blockCount; ++i) {
    TBlockV6& block = BlockAt(Farm, i);
    if (CheckLysimeterBlockInputs(block, Farm.Region, Farm.NearestTown, Message)) continue;
    PaneCode = InputCheckState.PaneCode;
    BlockIndex = i;
    Message += BlockSuffix(block, i);
    break;
  }
  // A failing block always leaves text here, because the block suffix is added to its message
  // before the loop ends.
  return Message.empty();
}

}  // namespace tarvo::farm
