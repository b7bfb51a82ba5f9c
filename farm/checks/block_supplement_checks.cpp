/*
 * Checks the supplements removed from a block and where they are fed. CheckBlockSupplementsRemoved
 * walks the items up to the first failure, and CheckRemovedItem takes one item through its
 * weights, its destination and the way it is shared out, by monthly timing, by blocks or by animal
 * type. Amounts per hectare add up across the items and meet the same limit as a single item.
 * Feeding at a structure also sets flags in InputCheckState, which outlive the call. The two
 * public helpers clear the message they are given, so they may be called only while it is empty.
 */
#include "farm/checks/block_supplement_checks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/supplement_rules.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Inputs: the block's Area and its TBlockSuppRemovedV6 items (Destination, AnimalType, BlockCategory,
// MonSupForBlock, the calculator item, the applied blocks and their saved names, the monthly timing
// rows with ItemNumber and twelve values); the farm's grazed-blocks flag and the model's milking-shed,
// feed-pad and wintering-pad flags per animal type.
constexpr int kMaxRemovedItems = 16;
constexpr double kMaxRemovedPerHa = 35;  // t DM/ha
constexpr int kMaxDestination = 6;
constexpr int kPaddocks = 1, kWinteringPad = 2, kFeedPad = 3, kMilkingShed = 4, kStorage = 6;
// Must match the position of "Direct feeding" in kSupplementTypeNames, since both refer to
// SuppType.
constexpr int kDirectFeeding = 4;
constexpr int kOutdoorPigs = 7;
// Indexed by SuppType; the empty entry at 0 keeps type 1 at index 1.
constexpr std::array<std::string_view, 5> kSupplementTypeNames = {"", "Hay", "Balage", "Silage",
                                                                  "Direct feeding"};

constexpr std::string_view kTooManyItems =
    "Maximum number of supplement items that can be removed from a block is 16";
constexpr std::string_view kSelectValidDestination = "Select valid destination";
constexpr std::string_view kSelectDestination = "Select destination";
constexpr std::string_view kDirectCutNotStored = "Direct cut supplement cannot be placed in storage";
constexpr std::string_view kNoAnimalsOnPaddocks =
    "Destination of supplements removed is paddocks but there are no animals on paddocks to consume the "
    "supplement.";
constexpr std::string_view kTimingAndBlock =
    "Supplement feeding entering using timing options   and fed out on block.  Select only one option";
constexpr std::string_view kTimingAndAnimalType =
    "Supplement feeding entering using timing options   and fed to a particlar animal type.  Select only one "
    "option";
constexpr std::string_view kSelectValidAnimalType = "Select valid animal type";
constexpr std::string_view kSelectAnimalType = "Select animal type";
constexpr std::string_view kNotToOutdoorPigs = "Supplements cannot be fed to outdoor pigs";
constexpr std::string_view kSelectAnimalTypeFedTo = "Select animal type supplement feed to";
constexpr std::string_view kNoShedFeeding =
    "Destination of milking shed has been selected but no milking shed feeding has been set up for ";
constexpr std::string_view kNoFeedPad =
    "Destination of feed pad has been selected but no feed pad feeding has been set up for ";
constexpr std::string_view kNoWinteringPad =
    "Destination of wintering pad/barn or animal shelter has been selected but no wintering pad/barn has "
    "been set "
    "up for ";
constexpr std::string_view kBlockOptionPaddocksOnly =
    "Block option can only be used when supplement destination is paddocks";
constexpr std::string_view kMaxRemoved =
    "Maximum amount of supplement removed must that less than or equal to 35 T DM/ha";
constexpr std::string_view kDestinationWithoutWeights =
    "Supplement destination has been selected but no supplement weights have been entered";
constexpr std::string_view kAnimalTypeWithoutWeights =
    "Supplement animal type has been selected but no supplement weights have been entered";
constexpr std::string_view kBlockWithoutWeights =
    "Supplements have been allocated to a block but no supplement weights have been entered";
constexpr std::string_view kSupplementsMade = "Supplements made: ";
constexpr std::string_view kForSupplement = " for supplement ";
constexpr std::string_view kItemNumberAboveZero =
    "Item number must be greater than zero - send file or correction, do not open supplement timing dialog -";
constexpr std::string_view kItemNumberBlocks =
    "Item number must be less than or equal to the number of blocks";
constexpr std::string_view kItemNumberEnterprises =
    "Item number must be less than or equal to the number of animal enterprises";
constexpr std::string_view kTimingNotOnBlock = "Monthly timing of supplements cannot be fed on block ";
constexpr std::string_view kBlockTimingTotal =
    "Total distribution across all blocks and months must add up to 100% - current total is ";
constexpr std::string_view kAnimalTimingTotal =
    "Total distribution across all animal types and months must add up to 100 - current total is ";
constexpr std::string_view kNameMismatchHead = "Selected block name (";
constexpr std::string_view kNameMismatchMiddle = ") does not match the current block name (";
constexpr std::string_view kNameMismatchTail =
    ") in the same position.  Please open block selections, check and click OK";
constexpr std::string_view kBlockWithoutAnimals =
    "Supplements have been fed out on a block that does not have animals grazing";

std::string Named(std::string_view head, int animalType) {
  return std::string(head) + std::string(AnimalTypeName(animalType));
}

// Destinations 2..4 feed one animal type at a structure that must be set up for it.
void CheckStructureFeeding(int at, const PerType<bool>& setUp, std::string_view missing, PerType<bool>& given,
                           CheckChain& chain) {
  // The animal type is settled first, because it is then used as an index into setUp and given.
  chain.Fail(at == 0, kSelectAnimalTypeFedTo)
      .Fail(at < 0 || at > kAnimalTypes, kSelectValidAnimalType)  // never an index outside the types
      .FailWith(chain.Ok() && !setUp(at), [&] { return Named(missing, at); });
  // Records that this animal type receives feed at the structure. It is set before the item's
  // weight limit is tested, so the flag stays set if that limit fails.
  if (chain.Ok()) given(at) = true;
}

// An item passes through its weights, its destination and its limit per hectare. The amount is
// added to total, which the caller keeps across the items of the block.
void CheckRemovedItem(const TBlockV6& block, const TBlockSuppRemovedV6& item, int blockCount,
                      const PerBlock<bool>& carries, const PerBlock<std::string>& names, double& total,
                      CheckChain& chain, std::string& msg) {
  const TSuppCalcItemV6* found = FindChild<TSuppCalcItemV6>(&item);
  // Stands in for a missing calculator record, so the item is then judged like one holding that
  // object's values.
  const TSuppCalcItemV6 none(nullptr);
  const TSuppCalcItemV6& c = found ? *found : none;
  const TBlockAppliedV6* applied = FindChild<TBlockAppliedV6>(&item);
  const bool anyApplied = applied && AnyBlockApplied(*applied);
  const int at = item.AnimalType;
  // An item without weights is acceptable only if nothing else was chosen for it. It returns here
  // either way and adds nothing to the total.
  if (!HasSupplementCalcData(c, false)) {
    chain.Fail(item.Destination > 0, kDestinationWithoutWeights)
        .Fail(at > 0, kAnimalTypeWithoutWeights)
        .Fail(anyApplied, kBlockWithoutWeights);
    return;
  }
  chain.Then([&](std::string& m) {
    CheckSupplementConservation(false, c.PastureType, c.SuppType, c.EstimationMethod, c.Wilted,
                                c.PlasticWrapped, c.SilageStack, c.StackContained, c.Weight, c.DryWeightBasis,
                                c.Volume, c.Packaging, c.Dimension1, c.Dimension2, c.Dimension3, c.Bales,
                                c.BaleEquivalents, c.NumberCuts, c.NumberCutsAut, c.AreaCut, m);
  });
  chain.Fail(item.Destination < 0 || item.Destination > kMaxDestination, kSelectValidDestination)
      .Fail(item.Destination == 0, kSelectDestination)
      .Fail(c.SuppType == kDirectFeeding && item.Destination == kStorage, kDirectCutNotStored);
  // Either a ticked block or a BlockCategory above 0 counts as using the block option, so a
  // category alone is enough to conflict with timing.
  const bool blockOption = anyApplied || item.BlockCategory > 0;
  const bool hasTiming = ChildCountOfClass<TSupplementMonthV6>(&item) > 0;
  chain.Fail(item.Destination == kPaddocks && !InputCheckState.GrazedBlocksPresent, kNoAnimalsOnPaddocks);
  // The checks for paddocks clear the message when they start. Without this guard they would wipe
  // out a failure found above.
  if (chain.Ok()) {
    const TFarmInputFlags& flags = ModelWorkingArrays.FarmInputFlags;
    switch (item.Destination) {
      case kPaddocks:
        // Paddock feeding is described in one of three ways, tried in the order timing, blocks,
        // animal type. Timing rows therefore win, and a block option or animal type beside them is
        // refused.
        if (hasTiming) {
          CheckSupplementRemovalMonths(item, carries, names, blockCount, msg);
          chain.Fail(blockOption, kTimingAndBlock).Fail(at > 0, kTimingAndAnimalType);
        } else if (blockOption) {
          const TBlockNamesV6* saved = FindChild<TBlockNamesV6>(&item);
          const TBlockAppliedV6 noBlocks(nullptr);
          const TBlockNamesV6 noNames(nullptr);
          CheckSupplementBlockNames(false, applied ? *applied : noBlocks, saved ? *saved : noNames,
                                    item.BlockCategory, blockCount, carries, names, msg);
        } else {
          // The animal type is required only when there is neither timing nor a block option. Type
          // 7 is within the range of types but is refused for paddocks.
          chain.Fail(at < 0 || at > kAnimalTypes, kSelectValidAnimalType)
              .Fail(at == 0, kSelectAnimalType)
              .Fail(at == kOutdoorPigs, kNotToOutdoorPigs);
        }
        break;
      case kMilkingShed:
        CheckStructureFeeding(at, flags.InShedData, kNoShedFeeding, InputCheckState.ShedFeedGiven, chain);
        break;
      case kFeedPad:
        CheckStructureFeeding(at, flags.FeedPadData, kNoFeedPad, InputCheckState.FeedPadFeedGiven, chain);
        break;
      case kWinteringPad:
        CheckStructureFeeding(at, flags.WinterPadData, kNoWinteringPad, InputCheckState.WinterPadFeedGiven,
                              chain);
        break;
      // Destinations 5 and 6 end here, with no animal type asked for.
      default:
        break;
    }
  }
  chain.Fail(blockOption && item.Destination != kPaddocks, kBlockOptionPaddocksOnly);
  // A block without area has no per-hectare amount: the limit is not tested and nothing is added.
  if (chain.Ok() && IsPositive(block.Area)) {
    // Receives the estimate's text, which is not passed on to the caller.
    std::string estimateNote;
    const double perHa = EstimateSupplementWeight(c, estimateNote) / block.Area;  // t DM/ha
    total += perHa;
    // The limit itself passes: 70 t DM from 2 ha is 35 and is accepted, while 72 t DM gives 36 and
    // fails.
    chain.Fail(perHa > kMaxRemovedPerHa, kMaxRemoved);
  }
}

// Names the supplement when its type is 1 to 4: type 3 on row 2 gives " for supplement Silage"
// followed by OnRowSuffix(2). Type 0, a missing calculator record or an unlisted type falls back
// to the row alone.
std::string ItemSuffix(const TBlockSuppRemovedV6& item, int k) {
  const TSuppCalcItemV6* c = FindChild<TSuppCalcItemV6>(&item);
  const int type = c ? c->SuppType : 0;
  if (type >= 1 && type < static_cast<int>(kSupplementTypeNames.size()))
    return std::string(kForSupplement) + std::string(kSupplementTypeNames[type]) + OnRowSuffix(k);
  return ForSupplementSuffix(k);
}

}  // namespace

bool CheckBlockSupplementsRemoved(const TBlockV6& Block, int BlockCount,
                                  const PerBlock<bool>& BlockCarriesAnimals,
                                  const PerBlock<std::string>& BlockNames, std::string& Msg) {
  CheckChain chain(Msg);
  const int count = ChildCountOfClass<TBlockSuppRemovedV6>(&Block);
  if (count > kMaxRemovedItems) {
    chain.Fail(true, kTooManyItems);
  } else {
    double total = 0;
    // k counts from 1 for the messages and the children from 0, hence k - 1 below. The loop ends
    // at the first failure, so one item's text is wrapped once.
    for (int k = 1; k <= count && chain.Ok(); ++k) {
      const TBlockSuppRemovedV6& item = *ChildOfClass<TBlockSuppRemovedV6>(&Block, k - 1);
      CheckRemovedItem(Block, item, BlockCount, BlockCarriesAnimals, BlockNames, total, chain, Msg);
      // The item's text is framed only here, so CheckRemovedItem and the checks it calls return
      // the bare message.
      if (chain.Failed()) Msg = std::string(kSupplementsMade) + Msg + ItemSuffix(item, k);
    }
    // Catches items that pass singly but not together: 20 and 18 t DM/ha are each under 35 and
    // make 38. This message has no row, as it belongs to no single item.
    chain.Fail(total > kMaxRemovedPerHa, kMaxRemoved);
  }
  InputCheckState.PaneCode = kPaneBlockSupplementsRemoved;
  return chain.Ok();
}

// Each row names a block or an animal type, depending on MonSupForBlock, and holds its share for
// twelve months. The shares of all rows together must make exactly 100. An item without rows
// totals 0 and fails, so the caller comes here only when there are rows.
bool CheckSupplementRemovalMonths(const TBlockSuppRemovedV6& Item, const PerBlock<bool>& BlockCarriesAnimals,
                                  const PerBlock<std::string>& BlockNames, int BlockCount, std::string& Msg) {
  CheckChain chain(Msg);
  // A row cannot name a block beyond the block table, whatever the count says.
  const int lastBlock = std::min(BlockCount, kMaxBlocks);
  long long total = 0;
  const int rows = ChildCountOfClass<TSupplementMonthV6>(&Item);
  for (int r = 0; r < rows && chain.Ok(); ++r) {
    const TSupplementMonthV6& row = *ChildOfClass<TSupplementMonthV6>(&Item, r);
    const int no = row.ItemNumber;
    // A negative item number is refused like 0: it names no block or animal type.
    chain.Fail(no <= 0, kItemNumberAboveZero);
    if (Item.MonSupForBlock)
      chain.Fail(no > lastBlock, kItemNumberBlocks);
    else
      chain.Fail(no > kAnimalTypes, kItemNumberEnterprises);
    // Leaves before the number is used as an index; a number beyond the block table must not reach
    // BlockCarriesAnimals or BlockNames.
    if (chain.Failed()) break;
    long long sum = 0;
    for (int m = 1; m <= 12; ++m) sum += row.GetMonthValue(m);
    // A row for a block without animals is tolerated while its twelve values sum to 0; it fails
    // once something is fed there.
    if (Item.MonSupForBlock && sum > 0 && !BlockCarriesAnimals(no))
      chain.FailWith(true, [&] { return std::string(kTimingNotOnBlock) + BlockNames(no); });
    else
      total += sum;
  }
  // Whole numbers are summed, so the comparison is exact: rows of 60 and 40 pass, while 60 and 39
  // fail with 99 in the message.
  if (chain.Ok() && total != 100)
    chain.FailWith(true, [&] {
      return std::string(Item.MonSupForBlock ? kBlockTimingTotal : kAnimalTimingTotal) + WholeText(total) +
             "%";
    });
  return chain.Ok();
}

// Blocks are chosen by position, so the name saved with the choice is compared with the name now
// at that position. This catches a block list that was reordered or renamed after the choice was
// made.
bool CheckSupplementBlockNames(bool IsImported, const TBlockAppliedV6& BlockApplied,
                               const TBlockNamesV6& SavedNames, int Method, int BlockCount,
                               const PerBlock<bool>& BlockCarriesAnimals,
                               const PerBlock<std::string>& CurrentNames, std::string& Msg) {
  CheckChain chain(Msg);
  // All flags start false and are filled only up to lastBlock, so a block ticked beyond the
  // current count is ignored.
  SupplementBlockFlags applied{};
  if (AnyBlockApplied(BlockApplied)) {
    const int lastBlock = std::min(BlockCount, kMaxBlocks);
    for (int i = 1; i <= lastBlock && chain.Ok(); ++i) {
      applied[i] = BlockApplied.GetApplied(i);
      if (!applied[i]) continue;
      const std::string saved = SavedNames.GetBlockName(i);
      // A choice saved as "North" at position 2 fails if that position now holds "South". The
      // names come first, since a mismatch means the animals test may be looking at a different
      // block from the one chosen.
      chain
          .FailWith(saved != CurrentNames(i),
                    [&] {
                      return std::string(kNameMismatchHead) + saved + std::string(kNameMismatchMiddle) +
                             CurrentNames(i) + std::string(kNameMismatchTail);
                    })
          .Fail(!BlockCarriesAnimals(i), kBlockWithoutAnimals);
    }
  }
  // Also runs when no block is applied, with every flag false, so that Method is still checked.
  chain.Then([&](std::string& m) { CheckSupplementDistribution(IsImported, Method, applied, m); });
  return chain.Ok();
}

}  // namespace tarvo::farm
