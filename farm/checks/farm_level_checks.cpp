/*
 * Runs the input checks of a whole farm as one chain: the first failure writes its text and the
 * sections after it are skipped. CheckFarmLevelInputs tests the farm's own fields, hands the
 * blocks to CheckFarmStructure, then picks the stock sections or the no-animals section by whether
 * blocks are grazed and animals are present. The sections share InputCheckState, whose
 * AnimalClassPresent must be filled in before the chain starts and whose PaneCode is overwritten
 * along the way. The report settings and the N-response settings have their own short chains.
 */
#include "farm/checks/farm_level_checks.h"

// Reads: the farm tree and InputCheckState. Writes: InputCheckState.GrazedBlocksPresent, PaneCode.
#include <algorithm>
#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/farm_milk_checks.h"
#include "farm/checks/farm_other_checks.h"
#include "farm/checks/farm_pad_checks.h"
#include "farm/checks/farm_stock_checks.h"
#include "farm/checks/farm_structure_checks.h"
#include "farm/checks/farm_supplement_checks.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Messages of the farm chain and its direct checks.
constexpr std::string_view kMsgSelectFarmType = "Select a farm type";
constexpr std::string_view kMsgValidRegion = "Select a valid region";
constexpr std::string_view kMsgValidTown = "Select a valid nearest town";
constexpr std::string_view kMsgRegionOrTown = "Select either the region or nearest town";
constexpr std::string_view kMsgNoAnimals = "Animals are required on farm but none have been entered";
constexpr std::string_view kMsgBlocksExceededA = "Maximum number of ";
constexpr std::string_view kMsgBlocksExceededB = " blocks has been exceeded.  Please delete or merge some";
constexpr std::string_view kMsgNoBlock = "At least one block must be defined";
constexpr std::string_view kMsgValidFarmArea = "Enter a valid farm area";
constexpr std::string_view kMsgFarmArea = "Enter a farm area";
constexpr std::string_view kMsgBlockName = "Enter block name";
constexpr std::string_view kMsgBlockType = "Select block type";
constexpr std::string_view kMsgBlockArea = "Enter block area";
constexpr std::string_view kFarmBlockPane = " on 'Farm block' data pane";
constexpr std::string_view kMsgMainBlockType =
    "One of the following block types must be present on the farm : \rPastoral, Fruit crop, Crop, Cut and "
    "Carry";
constexpr std::string_view kMsgBlockSum =
    "Sum of the block areas must be less than or equal to total farm area";
constexpr std::string_view kReasonPastoral = ".  Animals are required for pastoral and fodder blocks";
constexpr std::string_view kReasonFruit =
    ".  Animals are required for fruit blocks with farm animal source for block";
constexpr std::string_view kReasonPrior = ".  Farm animals are required for prior animals for block";
constexpr std::string_view kReasonSownPasture = ".  Farm animals are required for sown pasture in ";
constexpr std::string_view kReasonSeedCrops =
    ".  Farm animals are required for sown seed crops or annual ryegrass without specific defoliation in ";
constexpr std::string_view kReasonDefoliation = ".  Farm animals are required for defoliation in ";
constexpr std::string_view kForBlockNoBlank = " for block";
constexpr std::string_view kPreviousYear = " of the previous year";
constexpr std::string_view kCurrentYear = " of the current year";
constexpr std::string_view kForFarmDCD = " for farm DCD applications";
constexpr std::string_view kMsgBenchMark = "Select a valid bench mark  gas units";
constexpr std::string_view kMsgGreenhouseUnits = "Select a valid greenhouse gas units";
constexpr std::string_view kMsgNResponseFert = "N response to applied N fertiliser must be greater than 0";
constexpr std::string_view kMsgNResponseSup =
    "N response to applied fertiliser when substituting supplements must be greater than 0";
constexpr std::string_view kMsgNResponseSaved =
    "N response to N saved from leaching through the use of DCD must be greater than 0";
constexpr std::string_view kMsgMilkRatio =
    "The ratio animal numbers : milk on scenario settings tab must be less than or equal to 100";
constexpr std::string_view kMsgSupplementCost = "Supplement costs must be greater than 0";

// Fertiliser costs of the report settings in the order they are tested.
struct FertCostRule {
  // The pointer to member lets one loop in CheckReportSettings read each cost from the settings
  // object it is given. A further cost needs one more row in the table and no new code.
  double TReportSettingsV6::*cost;
  std::string_view message;
};
constexpr FertCostRule kFertCostRules[] = {
    {&TReportSettingsV6::FertCostN, "Enter valid fertiliser N cost"},
    {&TReportSettingsV6::FertCostP, "Enter valid fertiliser P cost"},
    {&TReportSettingsV6::FertCostK, "Enter valid fertiliser K cost"},
    {&TReportSettingsV6::FertCostS, "Enter valid fertiliser S cost"},
    {&TReportSettingsV6::FertCostCa, "Enter valid fertiliser Ca cost"},
    {&TReportSettingsV6::FertCostMg, "Enter valid fertiliser Mg cost"},
    {&TReportSettingsV6::FertCostNa, "Enter valid fertiliser Na cost"},
};

// The limits are inclusive: region 17 passes and 18 fails. Region and town also accept 0, which
// means not chosen, because either of the two is enough; both at 0 is a failure of its own.
constexpr int kLastFarmType = 7, kMaxRegion = 17, kMaxTown = 30, kLastBlockType = 11;
constexpr int kFodderCrop = 2, kFruitCrop = 4, kCrop = 5, kBlockType11 = 11;
constexpr int kCalendarMonths = 24;
constexpr int kSownPasture = 64;
constexpr int kFarmAnimals = 1;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

std::string BlocksExceeded() {
  std::string text(kMsgBlocksExceededA);
  text += WholeText(kMaxBlocks);
  text.append(kMsgBlocksExceededB);
  return text;
}

// Block types that make a farm a farm: pastoral, fruit crop, crop, cut and carry and the rest of the
// main list; ExpressMode counts types 1 and 3..7.
bool IsMainBlockType(int type, bool expressMode) {
  // Type 7 counts in ExpressMode alone and type 11 in ordinary mode alone. Fodder crop, type 2,
  // counts in neither, so a farm with nothing but fodder crop blocks fails the main-type test.
  if (expressMode) return type == 1 || InRange(type, 3, 7);
  return type == 1 || InRange(type, 3, 6) || type == kBlockType11;
}

// The reason a crop block needs the farm's animals in one of its 24 crop months, or empty.
std::string CropMonthReason(const TBlockV6& block) {
  // Month rows after the 24th are ignored, and a block with fewer rows is read as far as they go.
  const int months = std::min(ChildCountOfClass<TCropBlockMonthV6>(&block), kCalendarMonths);
  for (int k = 1; k <= months; ++k) {
    const TCropBlockMonthV6& m = *ChildOfClass<TCropBlockMonthV6>(&block, k - 1);
    // Months fed by another animal source give no reason. Among the others the crop is tested
    // before the defoliation method, so a sown pasture month that is also defoliated is reported
    // as sown pasture.
    if (m.FCAnimalSource != kFarmAnimals) continue;
    std::string_view head;
    if (m.CropSeqNumber == kSownPasture)
      head = kReasonSownPasture;
    else if (m.CropSeqNumber == 30 || m.CropSeqNumber == 31 || m.CropSeqNumber == 41)
      head = kReasonSeedCrops;
    else if (m.Defolmethod == 2)
      head = kReasonDefoliation;
    else
      continue;
    // Row k counts on from the month after FinalMonth. With FinalMonth 6, k = 1 gives 6 % 12 + 1 =
    // 7 (July), k = 12 gives 17 % 12 + 1 = 6 (June), and k = 13 is July again, now named as the
    // current year. Adding 12 before the second remainder keeps the result in 1..12 even for a
    // negative FinalMonth.
    const int calendarMonth = ((block.FinalMonth + k - 1) % 12 + 12) % 12 + 1;
    std::string text(head);
    text.append(MonthName(calendarMonth));
    text.append(kForBlockNoBlank);
    text += block.Name;
    text.append(k <= 12 ? kPreviousYear : kCurrentYear);
    return text;
  }
  return {};
}

}  // namespace

bool CheckFarmLevelInputs(TFarmDataV6& Farm, std::string& Message) {
  TInputCheckState& s = InputCheckState;
  // Building the chain empties Message, so text left by an earlier check cannot count as a failure
  // here.
  CheckChain chain(Message);
  chain.Fail(!InRange(Farm.FarmType, 1, kLastFarmType), kMsgSelectFarmType)
      .Fail(!InRange(Farm.Region, 0, kMaxRegion), kMsgValidRegion)
      .Fail(!InRange(Farm.NearestTown, 0, kMaxTown), kMsgValidTown)
      .Fail(Farm.Region == 0 && Farm.NearestTown == 0, kMsgRegionOrTown);
  // CheckFarmStructure changes this code only when it fails, so after a good block list the farm
  // pane stands until a later section sets its own.
  s.PaneCode = kPaneFarm;
  // The bool that a section returns is dropped here and below: the text it leaves in m is what
  // tells the chain of a failure.
  chain.Then([&](std::string& m) { CheckFarmStructure(Farm, m); });
  // This runs outside the chain, so the flag is brought up to date even when an earlier test has
  // failed.
  s.GrazedBlocksPresent = HasGrazedBlocks(Farm);
  const bool animals = AnyAnimalClassFlag(s.AnimalClassPresent);
  if (s.GrazedBlocksPresent) {
    // A farm without animals whose first block is pastoral gets the opening sentence followed by
    // the reason for pastoral and fodder blocks. When no block gives a reason, the opening
    // sentence stands alone.
    chain.FailWith(!animals, [&] {
      std::string reason;
      AnimalsRequiredReason(Farm, reason);
      return std::string(kMsgNoAnimals) + reason;
    });
    // Stocking rates are tested after the stock section, and milk, pads, productivity and effluent
    // follow. Moving a section changes which message appears when two of them would fail.
    chain.Then([&](std::string& m) { CheckStockSection(Farm, m); })
        .Then([&](std::string& m) {
          CheckStockingRates(Farm, s.UsesStockRecon, s.GrazedBlocksPresent, s.AnimalClassPresent, m);
        })
        .Then([&](std::string& m) { CheckMilkAndProducts(Farm, m); })
        .Then([&](std::string& m) { CheckMilkingAndPads(Farm, m); })
        .Then([&](std::string& m) { CheckRelativeProductivity(Farm, m); })
        .Then([&](std::string& m) { CheckEffluentManagement(Farm, m); });
  } else if (!animals) {
    // A farm that has animals but no grazed blocks takes neither branch and goes straight on to
    // the supplements.
    chain.Then([&](std::string& m) { CheckInputsWithoutAnimals(Farm, m); });
  }
  chain.Then([&](std::string& m) { CheckStoredSupplements(Farm, m); }).Then([&](std::string& m) {
    CheckImportedSupplements(Farm, m);
  });
  chain.Then([&](std::string& m) {
    // The DCD check does not say which application its message belongs to, so the farm is named
    // here, on failure only.
    if (!CheckFarmDCD(Farm, m)) AppendSuffix(m, kForFarmDCD);
  });
  chain.Then([&](std::string& m) { CheckWetlands(Farm, m); })
      .Then([&](std::string& m) { CheckContractAndEnergy(Farm, m); })
      .Then([&](std::string& m) { CheckFarmCapital(Farm, m); })
      .Then([&](std::string& m) { CheckImportedEffluent(Farm, m); });
  return chain.Ok();
}

bool CheckFarmStructure(TFarmDataV6& Farm, std::string& Message) {
  const int n = FarmBlockCount(Farm);
  CheckChain chain(Message);
  chain.FailWith(n > kMaxBlocks, BlocksExceeded).Fail(n == 0, kMsgNoBlock);
  bool mainType = false;
  double blockSum = 0.0;  // ha
  // ExpressMode tests the total area and the block types but no block's name or area. The block
  // sum stays 0 there, so the sum test at the end cannot fail.
  if (chain.Ok() && Farm.ExpressMode) {
    chain.Fail(Farm.TotalFarmArea < 0, kMsgValidFarmArea).Fail(IsZero(Farm.TotalFarmArea), kMsgFarmArea);
    for (int i = 1; i <= n; ++i) mainType = mainType || IsMainBlockType(BlockAt(Farm, i).BlockType, true);
  } else if (chain.Ok()) {
    for (int i = 1; i <= n && chain.Ok(); ++i) {
      const TBlockV6& block = BlockAt(Farm, i);
      const bool blank = IsBlankName(block.Name);
      // Fodder crop blocks and type 11 may have no area. The other types need one above zero.
      chain.Fail(blank, kMsgBlockName)
          .Fail(!InRange(block.BlockType, 0, kLastBlockType), kMsgBlockType)
          .Fail(block.BlockType != kFodderCrop && block.BlockType != kBlockType11 &&
                    IsZeroOrNegative(block.Area),
                kMsgBlockArea);
      if (chain.Failed()) {
        // A block without a name is identified by its position, so an unnamed third block is
        // reported as block 3.
        chain.Suffix(ForBlockSuffix(blank ? WholeText(i) : block.Name) + std::string(kFarmBlockPane));
        break;
      }
      // Fodder crop area is left out of the sum: 60 ha pastoral, 40 ha crop and 10 ha fodder crop
      // add up to 100 ha and fit a 100 ha farm.
      if (block.BlockType != kFodderCrop) blockSum += block.Area;
      mainType = mainType || IsMainBlockType(block.BlockType, false);
    }
  }
  // When the loop has stopped early, mainType may be false merely because later blocks were not
  // read. The block's own message is already in place then and is kept.
  chain.Fail(!mainType, kMsgMainBlockType)
      .Fail(
          Farm.TotalFarmArea > 0 && blockSum > Farm.TotalFarmArea && !SameValue(blockSum, Farm.TotalFarmArea),
          kMsgBlockSum);
  if (chain.Failed()) InputCheckState.PaneCode = kPaneFarmStructure;
  return chain.Ok();
}

// Walks the blocks in order and stops at the first one that gives a reason, so later blocks that
// also need animals are not mentioned. Text is emptied first and stays empty when no block needs
// them.
void AnimalsRequiredReason(TFarmDataV6& Farm, std::string& Text) {
  Text.clear();
  const int n = FarmBlockCount(Farm);
  for (int i = 1; i <= n && Text.empty(); ++i) {
    const TBlockV6& block = BlockAt(Farm, i);
    if (block.BlockType == 1 || block.BlockType == kFodderCrop) {
      Text = kReasonPastoral;
    } else if (block.BlockType == kFruitCrop && block.HortAnimalSource == kFarmAnimals) {
      Text = std::string(kReasonFruit) + block.Name;
    } else if (block.BlockType == kCrop) {
      const bool priorAnimals = (block.PreCrop == 1 || block.PreCrop == 5 || block.PreCrop == 6) &&
                                block.PriorAnimalSource == kFarmAnimals;
      // Prior animals take precedence over the crop months, which are searched only when the
      // block's previous crop does not already call for farm animals.
      Text = priorAnimals ? std::string(kReasonPrior) + block.Name : CropMonthReason(block);
    }
  }
}

bool CheckReportSettings(const TReportSettingsV6& Settings, std::string& Message) {
  // With false the chain leaves Message as the caller passed it.
  CheckChain chain(Message, false);
  chain.Fail(!InRange(Settings.BenchMarkFarm, 0, 2), kMsgBenchMark)
      .Fail(!InRange(Settings.GreenHouseUnits, 0, 3), kMsgGreenhouseUnits);
  // A cost of 0 passes; only a negative one is refused.
  for (const FertCostRule& rule : kFertCostRules) chain.Fail(Settings.*rule.cost < 0, rule.message);
  // The pane code is set whether or not a test failed.
  InputCheckState.PaneCode = kPaneReportSettings;
  return chain.Ok();
}

bool CheckNResponse(const TScenarioSettingsV6& Settings, std::string& Message) {
  CheckChain chain(Message, false);
  chain.Fail(Settings.NResponseNfert < 0, kMsgNResponseFert)
      .Fail(Settings.NResponseSup < 0, kMsgNResponseSup)
      .Fail(Settings.NresponseSaved < 0, kMsgNResponseSaved)
      .Fail(Settings.NumberMilkratio > 100, kMsgMilkRatio)
      .Fail(Settings.SupplementCost < 0, kMsgSupplementCost);
  // These settings belong to no farm pane, so a code left by an earlier check is replaced on
  // success as well as on failure.
  InputCheckState.PaneCode = kPaneNone;
  return chain.Ok();
}

}  // namespace tarvo::farm
