/*
 * Checks the supplements a farm stores or imports, along with animal-health supplements and goat
 * left overs, and leaves one user message for the first problem found. The two section checks walk
 * their items in order: each item gets its own entry tests, then follows one of three routes by
 * destination, namely paddocks without timing records, paddocks with them, or a feeding structure.
 * A row that passes may mark its structure as supplied for its animal type. The presence,
 * block-name and carries-animals arrays in InputCheckState must be filled beforehand, because they
 * are only read here. The text is built up on the way out, with row number and section name added
 * around the inner message.
 */
#include "farm/checks/farm_supplement_checks.h"

// Reads: the farm tree, InputCheckState (AnimalClassPresent, BlockNames, BlockCarriesAnimals), the
// model's per-type set-up and animal-health flags (FarmInputFlags) and, through the run's services,
// the pastoral block area of the farm under test. Writes: InputCheckState.ShedFeedGiven,
// FeedPadFeedGiven, WinterPadFeedGiven and PaneCode.
#include <array>
#include <string_view>

#include "farm/checks/block_supplement_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/input_check_driver.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/supplement_rules.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Messages of the supplement sections.
constexpr std::string_view kForDairyAnimals = " for dairy animals";
constexpr std::string_view kForNonDairyAnimals = " for non-dairy animals";
constexpr std::string_view kMsgHealthNoDairy =
    "Animal health supplements are fed to dairy animals but there are non on the farm";
constexpr std::string_view kMsgHealthNoNonDairy =
    "Animal health supplements are fed to non-dairy animals but there are non on the farm";
// The item number and a colon are put after this one, while kStoredPrefix is a complete prefix
// that CheckStoredSupplementItem adds itself.
constexpr std::string_view kStoredItemA = "Stored supplements ";
constexpr std::string_view kStoredPrefix = "Stored supplements: ";
constexpr std::string_view kMsgStoredNoAnimals =
    "Stored supplements: Stored supplements have been used but there are no animals on the farm to fed them "
    "to";
constexpr std::string_view kMsgGoatLeftOvers =
    "Left overs from goats have been specified but there are no dairy goats on the farm";
constexpr std::string_view kMsgLeftOversDairy =
    "Left overs fed to dairy animals but there are no dairy animals on the farm";
constexpr std::string_view kMsgLeftOversSheep =
    "Left overs fed to sheep animals but there are no sheep animals on the farm";
constexpr std::string_view kMsgLeftOversBeef =
    "Left overs fed to beef animals but there are no beef animals on the farm";
constexpr std::string_view kMsgLeftOversDeer =
    "Left overs fed to deer animals but there are no deer animals on the farm";
constexpr std::string_view kMsgLeftOversOther =
    "Left overs fed to other animals but there are no other animals on the farm";
constexpr std::string_view kImportedPrefix = "Supplements imported: ";
// Used when a failing imported row has no type name, so the user can still tell the row by its
// type number.
constexpr std::string_view kForSavedType = " for supplement saved as type ";
constexpr std::string_view kMsgImportedNoAnimals =
    "Supplements imported: Supplements have been imported but there are no animals on the farm to fed them "
    "to";
constexpr std::string_view kMsgCategory = "Select a supplement category";
constexpr std::string_view kMsgType = "Select a supplement type";
constexpr std::string_view kMsgAmount = "Enter the amount of supplement";
constexpr std::string_view kMsgDestination = "Select the destination of supplement";
constexpr std::string_view kMsgCalculator =
    "Amount of supplement differs from that estimated using the supplement calculator.  Please verify which "
    "value "
    "is correct";
constexpr std::string_view kMsgBlocksNotPasture =
    "Blocks that Supplements are fed out on have been declared but supplements not fed out on pasture";
// Join places the animal type name between the two halves. The stored form below is a single fixed
// text with no name in it.
constexpr std::string_view kMsgTypeAndBlockA = "Supplement inputs declared as going to animal type ";
constexpr std::string_view kMsgTypeAndBlockB = " and fed out on block.  Select only one option";
constexpr std::string_view kMsgStoredTypeAndBlock =
    "Supplement inputs declared as going to animal type  and fed out on block.  Select only one option";
constexpr std::string_view kMsgOutdoorPigs = "Supplements cannot be fed to outdoor pigs";
constexpr std::string_view kMsgBlockDestination = "Select a block destination";
constexpr std::string_view kMsgTypeOrBlock = "Select an Animal type or block destination";
constexpr std::string_view kMsgSelectType = "Select an Animal type";
constexpr std::string_view kMsgNoReplacements =
    "Supplement inputs declared as going to dairy replacements but no dairy animals or on-farm dairy "
    "replacements "
    "have been defined.  Note that any supplements fed pre-weaning are included with the mothers diet";
// Pieces for AnimalTypeTests, which puts the type name in twice: after this piece and again after
// kMsgNoTypeB.
constexpr std::string_view kMsgNoTypeA = "Supplement inputs declared as going to animal type ";
constexpr std::string_view kMsgNoTypeB = " but no ";
constexpr std::string_view kMsgNoTypeC =
    " animals have been defined.  Note that any supplements fed pre-weaning are included with the mothers "
    "diet";
constexpr std::string_view kMsgTimingAndBlock =
    "Supplement feeding entering using timing options   and fed out on block.  Select only one option";
constexpr std::string_view kMsgTimingAndType =
    "Supplement feeding entering using timing options   and fed to a particlar animal type.  Select only one "
    "option";
constexpr std::string_view kMsgShedNotSetUpA =
    "Supplement declared as going to the milking shed but milking shed feeding has not been set up for ";
constexpr std::string_view kMsgFeedPadNoneA =
    "Supplement declared as going to the feed pad but none exist for ";
constexpr std::string_view kMsgWinterPadNoneA =
    "Supplement declared as going to the wintering pad/animal shelter but none exist for ";
constexpr std::string_view kAnimalsTail = " animals";
// CheckSupplementKeyData joins these in order: A, B, then either the user-defined or the other
// advice, then the end piece. Each piece carries its own spaces, so a change to one affects how
// its neighbours read.
constexpr std::string_view kMsgKeyDataA =
    "Key information (DM content, ME, nutrient concentrations) about supplement is ";
constexpr std::string_view kMsgKeyDataB =
    "missing. This information is now saved with the data file.  To overcome the current problem, ";
constexpr std::string_view kMsgKeyDataUser =
    "as this is a user defined supplement, re-enter this supplement into the database";
constexpr std::string_view kMsgKeyDataOther = "try re-entering supplement data to re-load key information";
constexpr std::string_view kMsgKeyDataEnd = " and reselect supplement.";
constexpr std::string_view kSavedAsTypeA = "Saved as type ";
constexpr std::string_view kMsgImportedItemZero =
    "Item number must be greater than zero - send file for correction, do not open supplement timing dialog "
    "-";
constexpr std::string_view kMsgStoredItemZero =
    "Item number must be greater than zero - send file or correction, do not open supplement timing dialog -";
constexpr std::string_view kMsgItemBlocks = "Item number must be less than or equal to the number of blocks";
constexpr std::string_view kMsgItemAnimals =
    "Item number must be less than or equal to the number of animal enterprises";
constexpr std::string_view kMsgTimingBlock = "Monthly timing of supplements cannot be fed on block ";
// The total and a percent sign are appended to either text by CheckTiming.
constexpr std::string_view kMsgTotalBlocksA =
    "Total distribution across all blocks and months must add up to 100% - current total is ";
constexpr std::string_view kMsgTotalTypesA =
    "Total distribution across all animal types and months must add up to 100 - current total is ";

// Items of each category 1..8 in the built-in supplement table.
constexpr std::array<int, 9> kBuiltInItems = {0, 6, 9, 6, 6, 10, 10, 13, 1};
// Serves both as the highest valid category and as the choice of advice in CheckSupplementKeyData.
// It must stay a valid index of kBuiltInItems, whose entry 0 only pads the array so that
// categories index it directly.
constexpr int kUserDefinedCategory = 8;
// Destination codes as saved in the items. Stored and imported items use the same numbers, which
// lets StructureDestination serve both.
constexpr int kToPaddocks = 1, kToWinterPad = 2, kToFeedPad = 3, kToShed = 4;
constexpr int kDairyReplacements = 2, kOutdoorPigs = 7;

// Both ends are included.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }
bool IsAnimalType(int type) { return InRange(type, 1, kAnimalTypes); }
std::string_view TypeName(int type) { return AnimalTypeName(type); }
// Returns a reference to the shared state, so every test sees the array as it stands at the time
// of the call.
const PerType<bool>& Present() { return InputCheckState.AnimalClassPresent; }
// The range test comes first because the type is used as an index, and types read from an item can
// be 0 or too high.
bool IsPresent(int type) { return IsAnimalType(type) && Present()(type); }
// Every type counts here, including dairy replacements and outdoor pigs.
bool AnyAnimal() {
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (Present()(t)) return true;
  return false;
}
// A per-type set-up flag; types outside 1..8 have nothing set up.
bool SetUp(const PerType<bool>& flags, int type) { return IsAnimalType(type) && flags(type); }
// Ignores a type outside the range, so callers may pass an item's type unchecked. Marks are set
// and not cleared here, so those of several items add up.
void Mark(PerType<bool>& flags, int type) {
  if (IsAnimalType(type)) flags(type) = true;
}

// Builds a new string that owns its text, so the result stays valid after the views passed in have
// gone.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view p : parts) text.append(p);
  return text;
}

// Category and type: a type beyond the items of its category is no type, in every category.
void CategoryAndType(const TFarmSuppItemV6& item, CheckChain& chain) {
  // This must come before the type test, which uses SuppCat as an array index.
  chain.Fail(!InRange(item.SuppCat, 1, kUserDefinedCategory), kMsgCategory);
  // An item that carries a type name skips the number test. Without a name, category 3 has 6
  // items, so type 6 passes while type 7 and type 0 are refused.
  if (chain.Ok() && item.SuppTypeName.empty())
    chain.Fail(item.SuppType < 1 || kBuiltInItems[item.SuppCat] < item.SuppType, kMsgType);
}

// The animal tests of a paddock item fed to an animal type rather than out on blocks.
void AnimalTypeTests(int type, CheckChain& chain) {
  // Type 0 passes because both callers have already refused a missing type unless the item goes
  // out on blocks. They also refuse types above kAnimalTypes, so TypeName below gets a number in
  // range.
  if (type <= 0 || IsPresent(type)) return;
  // Replacements may be fed when the farm has dairy animals, even if no replacements are present
  // as a class of their own. The return keeps them from reaching the general message below.
  if (type == kDairyReplacements) {
    chain.Fail(!Present()(1) && !Present()(kDairyReplacements), kMsgNoReplacements);
    return;
  }
  chain.FailWith(true, [&] {
    return Join({kMsgNoTypeA, TypeName(type), kMsgNoTypeB, TypeName(type), kMsgNoTypeC});
  });
}

// Destinations 4, 3 and 2: the structure must be set up for the animal type; a set-up structure is
// noted for the feeding-structure check when Mark is set.
void StructureDestination(int destination, int type, bool mark, CheckChain& chain) {
  const TFarmInputFlags& flags = ModelWorkingArrays.FarmInputFlags;
  TInputCheckState& s = InputCheckState;
  // Type 0 gets a message asking for a choice. Without this test it would be reported as a
  // structure that is not set up, since SetUp is false for any type out of range.
  chain.Fail(type == 0, kMsgTypeOrBlock);
  if (!chain.Ok()) return;
  if (destination == kToShed) {
    chain.FailWith(!SetUp(flags.InShedData, type), [&] {
      return Join({kMsgShedNotSetUpA, TypeName(type), kAnimalsTail});
    });
    // The mark is made only after the set-up test has passed. Stored items ask for it here;
    // imported items pass false because CheckImportedSupplements makes the marks itself once the
    // whole row has passed.
    if (mark && chain.Ok()) Mark(s.ShedFeedGiven, type);
  } else if (destination == kToFeedPad) {
    chain.FailWith(!SetUp(flags.FeedPadData, type), [&] {
      return Join({kMsgFeedPadNoneA, TypeName(type), kAnimalsTail});
    });
    if (mark && chain.Ok()) Mark(s.FeedPadFeedGiven, type);
  } else if (destination == kToWinterPad) {
    chain.FailWith(!SetUp(flags.WinterPadData, type), [&] {
      return Join({kMsgWinterPadNoneA, TypeName(type), kAnimalsTail});
    });
    if (mark && chain.Ok()) Mark(s.WinterPadFeedGiven, type);
  }
}

// Timing records change the route of an item fed in paddocks: the records then say where the feed
// goes, instead of the item's own block or animal type.
bool HasTimingRecords(const TDefinedStream& item) { return ChildCountOfClass<TSupplementMonthV6>(&item) > 0; }

// The timing records of an item: item numbers in range, no feeding on blocks without animals, and
// 100% in all. An item number below 1 names no block or animal type and is refused like 0.
bool CheckTiming(const TDefinedStream& item, bool byBlock, std::string_view zeroMessage,
                 const PerBlock<bool>& carries, const PerBlock<std::string>& names, int blockCount,
                 std::string& message) {
  CheckChain chain(message);
  // Summed over all rows, so several rows may share the 100. Two rows whose months add to 60 and
  // 40 pass; 60 and 30 fail with a current total of 90%.
  long long total = 0;
  const int n = ChildCountOfClass<TSupplementMonthV6>(&item);
  for (int r = 0; r < n && chain.Ok(); ++r) {
    const TSupplementMonthV6& row = *ChildOfClass<TSupplementMonthV6>(&item, r);
    const int number = row.ItemNumber;
    // The upper limits protect the lookups below: number indexes carries and names, so it must not
    // exceed the farm's blocks or kMaxBlocks. Which limit applies depends on whether the rows
    // stand for blocks or for animal types.
    chain.Fail(number <= 0, zeroMessage)
        .Fail(byBlock && (number > blockCount || number > kMaxBlocks), kMsgItemBlocks)
        .Fail(!byBlock && number > kAnimalTypes, kMsgItemAnimals);
    if (!chain.Ok()) break;
    long long sum = 0;
    for (int month = 1; month <= 12; ++month) sum += row.GetMonthValue(month);
    // A row for a block without animals is refused only if it feeds something. With all twelve
    // months at 0 it is accepted and adds nothing to the total.
    if (byBlock && sum > 0 && !carries(number))
      chain.FailWith(true, [&] { return std::string(kMsgTimingBlock) + names(number); });
    else
      total += sum;
  }
  // Also reached when the loop stopped early with a partial total, so this relies on the chain
  // keeping the message of the first failure.
  chain.FailWith(total != 100, [&] {
    return std::string(byBlock ? kMsgTotalBlocksA : kMsgTotalTypesA) + WholeText(total) + "%";
  });
  return chain.Ok();
}

// The blocks an item is fed out on: still there under the names saved with it, carrying animals,
// with a distribution method. Only items fed out on blocks have them: the method test would refuse
// every item fed to an animal type or at a feeding structure, which names no method.
bool BlockNames(bool imported, const TDefinedStream& item, int method, int blockCount, std::string& message) {
  // The names and the carries-animals flags come from the shared state, so they must belong to the
  // farm being checked.
  const TInputCheckState& s = InputCheckState;
  return CheckSupplementBlockNames(imported, ChildOrEmpty<TBlockAppliedV6>(&item),
                                   ChildOrEmpty<TBlockNamesV6>(&item), method, blockCount,
                                   s.BlockCarriesAnimals, s.BlockNames, message);
}

// Either sign is enough. An item with a block category but no block applied still counts as fed on
// blocks, as does one with blocks but category 0, so incomplete entries go on to the block tests
// instead of being skipped.
bool FedOutOnBlocks(const TDefinedStream& item, int blockCategory) {
  return AnyBlockApplied(ChildOrEmpty<TBlockAppliedV6>(&item)) || blockCategory > 0;
}

void CheckPastLeftOvers(TFarmDataV6& farm, CheckChain& chain) {
  const TPastleftOverV6& l = *farm.GetPastleftOver();
  if (!HasPastLeftOverData(l)) return;
  const PerType<bool>& p = Present();
  // The left overs come from goats, so type 6 must be present whichever animals receive them. The
  // receiving types are tested only afterwards.
  chain.Fail(!p(6), kMsgGoatLeftOvers);
  chain.Then([&](std::string& m) {
    CheckLeftOvers(l.LeftOverRate, l.LeftOverDairy, l.LeftOverDairyRep, l.LeftOverSheep, l.LeftOverBeef,
                   l.LeftOverDeer, l.LeftOverOther, m);
  });
  chain.Fail(l.LeftOverDairy > 0 && !p(1), kMsgLeftOversDairy)
      .Fail(l.LeftOverSheep > 0 && !p(3), kMsgLeftOversSheep)
      .Fail(l.LeftOverBeef > 0 && !p(4), kMsgLeftOversBeef)
      .Fail(l.LeftOverDeer > 0 && !p(5), kMsgLeftOversDeer)
      .Fail(l.LeftOverOther > 0 && !p(8), kMsgLeftOversOther);
}

}  // namespace

bool CheckAnimalHealthSupplements(TFarmDataV6& Farm, int Group, const PerType<bool>& AnimalClassPresent,
                                  std::string& Message) {
  const PerType<bool>& p = AnimalClassPresent;
  // With no data for the group there is nothing to test, but Message is left as it came in. A
  // message already there on entry therefore makes the result false.
  if (!ModelWorkingArrays.FarmInputFlags.MineralSupplementData(Group)) return Message.empty();
  const TFarmDataV6& f = Farm;
  CheckChain chain(Message, false);
  // The rates are tested before the presence of animals, so a wrong rate is the problem reported
  // when both apply.
  chain.Then([&](std::string& m) {
    CheckDrenchAndMgRates(Group == 1, f.GetTotalMgO(Group), f.GetTotalMgSO4(Group), f.GetTotalMgCl(Group),
                          f.GetTotalSalt(Group), f.GetTotalLimeFlour(Group), f.GetTotalP(Group),
                          f.GetTotalN(Group), f.GetMgSource(Group), f.GetMgRate(Group), f.GetMgWeek(Group),
                          f.GetNaRate(Group), f.GetNaWeek(Group), f.GetCaRate(Group), f.GetCaWeek(Group),
                          f.GetMgDustRate(Group), f.GetNaDustRate(Group), f.GetCaDustRate(Group),
                          f.GetSaltBlockType(Group, 1), f.GetSaltBlockType(Group, 2),
                          f.GetSaltBlockRate(Group, 1), f.GetSaltBlockRate(Group, 2), m);
  });
  // Group 1 needs type 1. Any other group is met by any one of types 2 to 6 or 8, so a farm with
  // only dairy replacements passes for group 2, while one with only outdoor pigs does not.
  if (Group == 1)
    chain.Fail(!p(1), kMsgHealthNoDairy);
  else
    chain.Fail(!(p(2) || p(3) || p(4) || p(5) || p(6) || p(8)), kMsgHealthNoNonDairy);
  return chain.Ok();
}

bool CheckStoredSupplements(TFarmDataV6& Farm, std::string& Message) {
  const TFarmDataV6& f = Farm;
  const int blockCount = FarmBlockCount(Farm);
  CheckChain chain(Message, false);
  chain.Then([&](std::string& m) {
    // The suffix is added only on failure and tells the user which of the two groups the message
    // is about.
    if (!CheckAnimalHealthSupplements(Farm, 1, Present(), m)) AppendSuffix(m, kForDairyAnimals);
  });
  chain.Then([&](std::string& m) {
    if (!CheckAnimalHealthSupplements(Farm, 2, Present(), m)) AppendSuffix(m, kForNonDairyAnimals);
  });
  const int n = ChildCountOfClass<TSupStoredV6>(&Farm);
  // The loop writes Message directly and not through the chain, so its stop condition depends on
  // the chain judging by that same string. The number shown to the user starts at 1, while child
  // positions start at 0.
  for (int i = 1; i <= n && chain.Ok(); ++i) {
    TSupStoredV6& item = *ChildOfClass<TSupStoredV6>(&Farm, i - 1);
    if (!CheckStoredSupplementItem(item, blockCount, Message))
      Message = std::string(kStoredItemA) + WholeText(i) + ": " + Message;
  }
  // Farm-wide storage and utilisation figures are tested after the items, so a faulty item is
  // reported first.
  chain.Then([&](std::string& m) {
    CheckSupplementStorage(f.StorageLoss1, f.StorageLoss2, f.StorageLoss3, f.StorageLoss4, f.UtilInPaddock1,
                           f.UtilInPaddock2, f.UtilInPaddock3, f.UtilInPaddock4, f.UtilInBin1, f.UtilInBin2,
                           f.UtilInBin3, f.UtilInBin4, m);
  });
  if (chain.Ok()) CheckPastLeftOvers(Farm, chain);
  // Set whether or not a problem was found.
  InputCheckState.PaneCode = kPaneStoredSupplements;
  return chain.Ok();
}

bool CheckStoredSupplementItem(TSupStoredV6& Item, int BlockCount, std::string& Message) {
  Message.clear();
  // A row with nothing entered passes, so empty rows do not block the farm.
  if (!HasSupplementEntry(Item)) return true;
  const TInputCheckState& s = InputCheckState;
  const bool timing = HasTimingRecords(Item);
  const bool fedOnBlocks = FedOutOnBlocks(Item, Item.BlockCategory);
  CheckChain chain(Message);
  chain.Then([&](std::string& m) {
    CheckSupplementItem(Item.SupType, Item.Amount, Item.Destination, Item.Animal, Item.BlockCategory,
                        ChildOrEmpty<TBlockAppliedV6>(&Item), timing, m);
  });
  if (fedOnBlocks)
    chain.Then([&](std::string& m) { BlockNames(false, Item, Item.BlockCategory, BlockCount, m); });
  // Once this has passed, an item fed on blocks is known to go to paddocks, so the structure route
  // below deals only with items that have no blocks.
  chain.Fail(fedOnBlocks && Item.Destination != kToPaddocks, kMsgBlocksNotPasture);
  if (chain.Ok() && Item.Destination == kToPaddocks) {
    // Without timing records the item must name either blocks or one animal type, not both and not
    // neither. Type 3 with blocks is refused, type 3 alone goes on to the presence test, and type
    // 0 without blocks is asked for a choice.
    if (!timing) {
      chain.Fail(fedOnBlocks && Item.Animal > 0, kMsgStoredTypeAndBlock)
          .Fail(!fedOnBlocks && Item.Animal <= 0, kMsgTypeOrBlock)
          .Fail(!fedOnBlocks && Item.Animal > kAnimalTypes, kMsgSelectType);
      if (chain.Ok()) AnimalTypeTests(Item.Animal, chain);
    } else {
      chain.Then([&](std::string& m) {
        CheckStoredSupplementTiming(Item, s.BlockCarriesAnimals, s.BlockNames, m, BlockCount);
      });
      // The timing records already name the blocks or animal types, so a second choice on the item
      // itself would conflict with them.
      chain.Fail(fedOnBlocks, kMsgTimingAndBlock).Fail(Item.Animal > 0, kMsgTimingAndType);
    }
  } else if (chain.Ok()) {
    StructureDestination(Item.Destination, Item.Animal, true, chain);
  }
  // The prefix goes on before the last test because kMsgStoredNoAnimals already begins with it.
  if (chain.Failed()) {
    Message = std::string(kStoredPrefix) + Message;
    return false;
  }
  chain.Fail(Item.SupType > 0 && !AnyAnimal(), kMsgStoredNoAnimals);
  return chain.Ok();
}

bool CheckImportedSupplements(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  TInputCheckState& s = InputCheckState;
  const int blockCount = FarmBlockCount(Farm);
  // Worked out once for the farm and handed to each item.
  const double pastoralArea = CheckPastoralBlockArea(Farm);
  const TFarmSuppV6& list = *Farm.GetFarmSupp();
  const int n = ChildCountOfClass<TFarmSuppItemV6>(&list);
  for (int i = 1; i <= n; ++i) {
    TFarmSuppItemV6& item = *ChildOfClass<TFarmSuppItemV6>(&list, i - 1);
    // Express mode tests only category, type and amount. Destination, animal type, blocks and
    // timing are not looked at there.
    bool ok = Farm.ExpressMode ? CheckSupplementItemBasics(item, Message)
                               : CheckImportedSupplementItem(item, blockCount, pastoralArea, Message);
    // CheckSupplementKeyData starts by clearing Message, so it may run only after the row has
    // passed; otherwise it would wipe out the failure just found.
    if (ok) ok = CheckSupplementKeyData(item, Message);
    if (!ok) {
      // The row is named by its type name, or failing that by its type number. The row number
      // follows and the section prefix goes on last, so that it stands in front of the whole text.
      if (!item.SuppTypeName.empty())
        Message += " for " + item.SuppTypeName;
      else if (item.SuppType > 0)
        Message += std::string(kForSavedType) + WholeText(item.SuppType);
      Message += OnRowSuffix(i);
      Message = std::string(kImportedPrefix) + Message;
      break;
    }
    // Reached only by rows that passed. In express mode the animal type has not been tested, and
    // Mark drops one that is out of range.
    if (item.suppindestin == kToShed) Mark(s.ShedFeedGiven, item.AnimalType);
    if (item.suppindestin == kToFeedPad) Mark(s.FeedPadFeedGiven, item.AnimalType);
    if (item.suppindestin == kToWinterPad) Mark(s.WinterPadFeedGiven, item.AnimalType);
    // This message concerns the whole farm, so it replaces the text without a row number and ends
    // the loop at the first row that holds a supplement.
    if ((item.SuppCat > 0 || item.SuppType > 0) && !AnyAnimal()) {
      Message = kMsgImportedNoAnimals;
      break;
    }
  }
  s.PaneCode = kPaneImportedSupplements;
  return Message.empty();
}

bool CheckSupplementItemBasics(TFarmSuppItemV6& Item, std::string& Message) {
  CheckChain chain(Message);
  // An empty row passes, but any one of these entries makes category, type and amount all
  // required.
  if (Item.SuppCat > 0 || Item.SuppType > 0 || Item.Amount > 0 || Item.DryWeight) {
    CategoryAndType(Item, chain);
    chain.Fail(IsZeroOrNegative(Item.Amount), kMsgAmount);
  }
  return chain.Ok();
}

bool CheckImportedSupplementItem(TFarmSuppItemV6& Item, int BlockCount, double PastoralArea,
                                 std::string& Message) {
  CheckChain chain(Message);
  const TInputCheckState& s = InputCheckState;
  const bool fedOnBlocks = FedOutOnBlocks(Item, Item.BlockCategory);
  const TSuppCalcItemV6& calc = ChildOrEmpty<TSuppCalcItemV6>(&Item);
  const bool calcData = HasSupplementCalcData(calc, true);
  // Wider than the express test: a destination, an animal type, calculator data or blocks alone
  // also make the row count as entered, and the missing parts are then reported.
  const bool entered = Item.SuppCat > 0 || Item.SuppType > 0 || Item.Amount > 0 || Item.suppindestin > 0 ||
                       Item.AnimalType > 0 || Item.DryWeight || calcData || fedOnBlocks;
  if (!entered) return true;
  const int type = Item.AnimalType;
  CategoryAndType(Item, chain);
  if (chain.Ok()) {
    // The amount is asked for before the destination. Past this point the destination is known to
    // be 1 to 4, so the final branch below can only be a structure.
    if (Item.Amount > 0)
      chain.Fail(!InRange(Item.suppindestin, 1, 4), kMsgDestination);
    else
      chain.Fail(true, kMsgAmount);
  }
  if (calcData) {
    chain.Then([&](std::string& m) {
      CheckSupplementConservation(true, calc.PastureType, calc.SuppType, calc.EstimationMethod, calc.Wilted,
                                  calc.PlasticWrapped, calc.SilageStack, calc.StackContained, calc.Weight,
                                  calc.DryWeightBasis, calc.Volume, calc.Packaging, calc.Dimension1,
                                  calc.Dimension2, calc.Dimension3, calc.Bales, calc.BaleEquivalents,
                                  calc.NumberCuts, calc.NumberCutsAut, calc.AreaCut, m);
    });
    // The estimate is made only from calculator inputs that passed their own test, and is then
    // compared with the amount entered. SameValue is used because both are floating-point results.
    if (chain.Ok()) {
      std::string calculatorNote;  // the estimate's own note on a missing cut area is not reported here
      chain.Fail(!SameValue(EstimateSupplementWeight(calc, calculatorNote), Item.Amount), kMsgCalculator);
    }
  }
  if (fedOnBlocks)
    chain.Then([&](std::string& m) { BlockNames(true, Item, Item.BlockCategory, BlockCount, m); });
  chain.Fail(fedOnBlocks && Item.suppindestin != kToPaddocks, kMsgBlocksNotPasture);
  if (!chain.Ok()) return false;
  // Order matters for the messages. Outdoor pigs are refused by name before the general tests, and
  // a farm without pastoral area is told to pick a block, since an animal type alone is not
  // accepted there. Only then is a missing or too high type reported.
  if (Item.suppindestin == kToPaddocks && !HasTimingRecords(Item)) {
    chain
        .FailWith(fedOnBlocks && type > 0,
                  [&] {
                    return Join({kMsgTypeAndBlockA, TypeName(type), kMsgTypeAndBlockB});
                  })
        .Fail(type == kOutdoorPigs && !fedOnBlocks, kMsgOutdoorPigs)
        .Fail(!fedOnBlocks && IsZero(PastoralArea), kMsgBlockDestination)
        .Fail(!fedOnBlocks && type <= 0, kMsgTypeOrBlock)
        .Fail(!fedOnBlocks && type > kAnimalTypes, kMsgSelectType);
    if (chain.Ok()) AnimalTypeTests(type, chain);
  } else if (Item.suppindestin == kToPaddocks) {
    chain.Then([&](std::string& m) {
      CheckImportedSupplementTiming(Item, s.BlockCarriesAnimals, s.BlockNames, m, BlockCount);
    });
    chain.Fail(fedOnBlocks, kMsgTimingAndBlock).Fail(type > 0, kMsgTimingAndType);
  } else {
    StructureDestination(Item.suppindestin, type, false, chain);
  }
  return chain.Ok();
}

bool CheckSupplementKeyData(TFarmSuppItemV6& Item, std::string& Message) {
  Message.clear();
  const TFarmSuppItemV6& i = Item;
  // The sum is used to find out whether any nutrient is present at all. An item with SupN 2.5 and
  // the other six at 0 passes this part.
  const double nutrients = i.SupN + i.SupP + i.SupK + i.SupS + i.SupCa + i.SupMg + i.SupNa;
  // Dry matter and energy must each be non-zero, while one nutrient is enough. A row without a
  // category has no supplement chosen yet and passes.
  if (i.SuppCat <= 0 || !(IsZero(i.SupDM) || IsZero(i.SupME) || IsZero(nutrients))) return true;
  std::string prefix;
  if (!i.SuppTypeName.empty())
    prefix = i.SuppTypeName + ": ";
  else if (i.SuppType > 0)
    prefix = std::string(kSavedAsTypeA) + WholeText(i.SuppType) + ": ";
  Message =
      prefix + Join({kMsgKeyDataA, kMsgKeyDataB,
                     i.SuppCat == kUserDefinedCategory ? kMsgKeyDataUser : kMsgKeyDataOther, kMsgKeyDataEnd});
  return false;
}

bool CheckImportedSupplementTiming(TFarmSuppItemV6& Item, const PerBlock<bool>& BlockCarriesAnimals,
                                   const PerBlock<std::string>& BlockNames, std::string& Message,
                                   int BlockCount) {
  // MonSupForBlock decides whether the item numbers of the rows are read as block numbers or as
  // animal types.
  return CheckTiming(Item, Item.MonSupForBlock, kMsgImportedItemZero, BlockCarriesAnimals, BlockNames,
                     BlockCount, Message);
}

bool CheckStoredSupplementTiming(TSupStoredV6& Item, const PerBlock<bool>& BlockCarriesAnimals,
                                 const PerBlock<std::string>& BlockNames, std::string& Message,
                                 int BlockCount) {
  // Follows the same rules as for imported items; only the message for an item number below 1
  // differs.
  return CheckTiming(Item, Item.MonSupForBlock, kMsgStoredItemZero, BlockCarriesAnimals, BlockNames,
                     BlockCount, Message);
}

}  // namespace tarvo::farm
