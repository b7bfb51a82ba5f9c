/*
 * Works out which animal classes eat on a block, then tests the block's other grazing inputs
 * against that set. When the stock ratio choice is needed, the set comes from the block's own
 * percentages, which have to add up to 100. Otherwise the block must carry no percentages and the
 * caller's class flags supply the set. The animal options and then the months are compared with
 * it, so the set has to be settled first. An empty message at the end means the block passed.
 */
#include "farm/checks/block_feed_share_checks.h"

#include <array>
#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/UdataMonthlyData.h"

namespace tarvo::farm {

namespace {

// Inputs: BlockType, the per-class flags and shares (GetStockType, GetStockUnit), Merino,
// FinishingBeef, FinishingDeer, StreamAccess, DeerWallow, DeerPace and the month-grazed flags of the
// block's pastoral months (fruit blocks: their fruit-crop months).
constexpr int kPastoral = 1, kFruit = 4, kOutdoorPigBlock = 6;
constexpr int kDairy = 1, kDairyRep = 2, kSheep = 3, kBeef = 4, kDeer = 5, kOutdoorPigs = 7;

constexpr std::string_view kValidShare = "Enter valid percentage of block feed comsuned by ";
constexpr std::string_view kShareNotSelectedHead = "Percentage of block intake eaten by ";
constexpr std::string_view kShareNotSelectedTail =
    " has been entered but these animals are not selected as been present on the block";
constexpr std::string_view kEnterShare = "Enter the percentage of block intake eaten by ";
constexpr std::string_view kEnterShares =
    "Enter percentage of intake for animal classes that are present on the block";
constexpr std::string_view kSharesTo100 = "Percentage of intake for animal must add up to 100%";
constexpr std::string_view kShareNotNeeded =
    "Animal distribution is not needed if there is only 1 block, or 1 animal type, or to the distribution is "
    "the "
    "same as the farm stock ratio ('Excreta distribution data pane') for ";
constexpr std::string_view kNoPigsOnPastoral = "Outdoor pigs can not be on pastoral blocks";
constexpr std::string_view kPigsOnPigBlocksOnly = "Outdoor pigs can only graze pasture on outdoor pig blocks";
constexpr std::string_view kMerinoNoSheep =
    "Merinos has been selected but there are no sheep animals grazing this block";
constexpr std::string_view kMerinoNoBreed =
    "Merinos has been selected but there are no merino animals selected in stock reconciliation";
constexpr std::string_view kFinishingBeefNoBeef =
    "Finishing beef has been selected but there are no beef animals grazing this block";
constexpr std::string_view kFinishingDeerNoDeer =
    "Finishing deer has been selected but there are no deer animals grazing this block";
constexpr std::string_view kStreamAccessNoCattle =
    "Dairy or beef animals can access streams has been selected but there are no dairy, dairy replacements "
    "or "
    "beef animals grazing this block";
constexpr std::string_view kDeerPaceNoDeer =
    "Deer pace fence line has been selected but there are no deer animals grazing this block";
constexpr std::string_view kDeerWallowNoDeer =
    "Deer wallows has been selected but there are no deer animals grazing this block";
constexpr std::string_view kMustGrazeTail =
    " animals that are present on block must graze the block for at least one month of the year";

// The class flag of a month, classes 1..6 and 8 (outdoor pigs have none).
template <class Month>
bool MonthFlag(const Month& m, int animalClass) {
  switch (animalClass) {
    case 1:
      return m.MonthgrazedDairy;
    case 2:
      return m.MonthgrazedDairyRep;
    case 3:
      return m.MonthgrazedSheep;
    case 4:
      return m.MonthgrazedBeef;
    case 5:
      return m.MonthgrazedDeer;
    case 6:
      return m.MonthgrazedDairyGoats;
    case 8:
      return m.MonthgrazedOther;
    default:
      return false;
  }
}

// Each present class must graze in some month, unless a month is marked grazed by all; every failing
// class replaces the message, so the last one is reported.
template <class Month>
void CheckMonthGrazing(const TBlockV6& b, const PerType<bool>& present, std::string& msg) {
  // A month the block does not hold stays null and counts as not grazed, so both loops test the
  // pointer before reading it.
  std::array<const Month*, 12> months{};
  bool anyGeneral = false;
  for (int m = 1; m <= 12; ++m) {
    months[m - 1] = NthChild<Month>(&b, m);
    if (months[m - 1] && months[m - 1]->Monthgrazed) anyGeneral = true;
  }
  if (anyGeneral) return;
  for (int i = 1; i <= 8; ++i) {
    if (i == kOutdoorPigs || !present(i)) continue;
    bool grazes = false;
    // With classes 1 and 3 present and the months flagged for class 1 alone, class 3 ends with
    // grazes false and its message is set.
    for (const Month* m : months) grazes = grazes || (m && MonthFlag(*m, i));
    if (!grazes) msg = std::string(AnimalTypeLabel(i)) + std::string(kMustGrazeTail);
  }
}

}  // namespace

bool CheckBlockFeedShare(const TBlockV6& Block, bool StockRatioChoiceNeeded, int BlockStockRatios,
                         const PerType<bool>& AnimalClassPresent, bool SheepBreed8, std::string& Msg) {
  (void)BlockStockRatios;
  const TBlockV6& b = Block;
  PerType<bool> present;
  CheckChain chain(Msg, false);
  if (StockRatioChoiceNeeded) {
    // Once a class has passed, a share above 0 and a selected class go together, so present can be
    // taken from the share alone. Shares of 60 and 40 give a sum of 100 and pass; 60 and 30 give
    // 90 and fail. A failing class ends the loop and leaves the sum partial, but the chain then
    // already holds a message.
    long long sum = 0;
    for (int i = 1; i <= 8 && chain.Ok(); ++i) {
      const int share = b.GetStockUnit(i);
      const std::string name(AnimalTypeName(i));
      chain.FailWith(share < 0 || share > 100, [&] { return std::string(kValidShare) + name; })
          .FailWith(
              share > 0 && !b.GetStockType(i),
              [&] { return std::string(kShareNotSelectedHead) + name + std::string(kShareNotSelectedTail); })
          .FailWith(share == 0 && b.GetStockType(i), [&] { return std::string(kEnterShare) + name; });
      if (chain.Ok()) {
        sum += share;
        present(i) = share > 0;
      }
    }
    // A sum of 0 also differs from 100, so the request to enter shares has to be tested first.
    chain.Fail(sum == 0, kEnterShares).Fail(sum != 100, kSharesTo100);
  } else {
    // A share or a selection is unwanted here. Writing straight to Msg without leaving the loop
    // means the highest-numbered class with an entry is the one named: entries for classes 2 and 5
    // report class 5.
    for (int i = 1; i <= 8; ++i)
      if (b.GetStockUnit(i) > 0 || b.GetStockType(i))
        Msg = std::string(kShareNotNeeded) + std::string(AnimalTypeName(i));
    if (chain.Ok()) present = AnimalClassPresent;
  }
  // Either a share or a selection is enough to count as pigs. A pastoral block would also meet the
  // second condition below, so its own message comes first; other block types except 6 get the
  // general one.
  const bool pigs = b.GetStockUnit(kOutdoorPigs) > 0 || b.GetStockType(kOutdoorPigs);
  chain.Fail(b.BlockType == kPastoral && pigs, kNoPigsOnPastoral)
      .Fail(pigs && b.BlockType != kOutdoorPigBlock, kPigsOnPigBlocksOnly)
      .Fail(b.Merino && !present(kSheep), kMerinoNoSheep)
      .Fail(b.Merino && !SheepBreed8, kMerinoNoBreed)
      .Fail(b.FinishingBeef && !present(kBeef), kFinishingBeefNoBeef)
      .Fail(b.FinishingDeer && !present(kDeer), kFinishingDeerNoDeer)
      .Fail(b.StreamAccess && !present(kDairy) && !present(kDairyRep) && !present(kBeef),
            kStreamAccessNoCattle)
      .Fail(b.DeerPace && !present(kDeer), kDeerPaceNoDeer)
      .Fail(b.DeerWallow && !present(kDeer), kDeerWallowNoDeer);
  // Runs after everything else has passed, because CheckMonthGrazing overwrites the message and
  // would replace an earlier failure. The month class has to match the block type, since fruit
  // blocks keep their grazing flags in another type of month.
  if (chain.Ok() && b.HasMonthGrazing()) {
    if (b.BlockType == kFruit)
      CheckMonthGrazing<THortBlockMonthV6>(b, present, Msg);
    else
      CheckMonthGrazing<TBlockMonthV6>(b, present, Msg);
  }
  InputCheckState.PaneCode = kPaneBlockFeedShare;
  return Msg.empty();
}

}  // namespace tarvo::farm
