/*
 * Decides whether the stock figures of a farm hold together and gives the user a text when they do
 * not. CheckStockSection takes one of two routes, the monthly reconciliation or the plain stocking
 * rates with grazing off, and turns to other stock only after that route has passed. Failure
 * travels mostly through the message string, which the helpers extend, prefix or replace. Some
 * checks clear it on entry, so they must not run while the text of an earlier failure is still
 * wanted. The grid and other-stock loops take their limits and wording from the tables at the top.
 */
#include "farm/checks/farm_stock_checks.h"

// Reads: the farm tree, InputCheckState (UsesStockRecon, HasOtherStockData) and the model's
// grazing-off flags. Writes: InputCheckState.PaneCode.
#include <array>
#include <string_view>

#include "farm/checks/animal_placement_rules.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/farm_mob_checks.h"
#include "farm/checks/farm_pig_checks.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

namespace {

// Messages of the stock section.
constexpr std::string_view kInStockRecon = " in Advanced monthly stock reconciliation form";
constexpr std::string_view kMsgSRDairy = "Enter a valid Stocking rate for dairy animals";
constexpr std::string_view kMsgSRSheep = "Enter a valid Stocking rate for sheep animals";
constexpr std::string_view kMsgSRBeef = "Enter a valid Stocking rate for beef animals";
constexpr std::string_view kMsgSRDeer = "Enter a valid Stocking rate for deer animals";
constexpr std::string_view kMsgReplaceFate = "Select the period that replacements are grazed of farm from";
constexpr std::string_view kMsgReplacements = "Enter a valid percentage of replacemetns in milking herd";
constexpr std::string_view kMsgReplacementsHigh =
    "Percentge of replacements in milking herd must be less than 100%";
constexpr std::string_view kMsgReplacementsMin =
    "Minimum Dairy replacements as a percentage of the dairy milking herd is 5%";
constexpr std::string_view kMsgCowBreed = "Select cow breed";
constexpr std::string_view kMsgPropMale = "Enter valid percentage of beef intake by male animals";
constexpr std::string_view kMsgPropMaleHigh = "Percentage of beef intake by male animals cannot exceed 100%";
constexpr std::string_view kInOtherStock = "In other stock inputs: ";
constexpr std::string_view kGrazingOffTail = " grazing off";
constexpr std::string_view kMsgInvalidClasses =
    "Invalid classes for the following animal types and columns\r";
constexpr std::string_view kMsgDialogA = "Grazing off dialog for ";
constexpr std::string_view kMsgDialogB =
    " animals should not be used when the monthly stock reconciliation form is used";
constexpr std::string_view kMsgInvalidEntryA = "Invalid entry of ";
constexpr std::string_view kItem = " item ";
constexpr std::string_view kMsgRSURequiredA = "RSU is required for ";
constexpr std::string_view kCommaItem = ", item ";
constexpr std::string_view kMsgRSUHigh = "RSU for a stock class must be 15 or lower";
constexpr std::string_view kMsgRSUNoClass = "RSU have been defined but stock class is required for item ";
constexpr std::string_view kMsgNumberNoClass =
    "number of animals have been defined but Stock class is required for item ";

// The five grids: heading of the invalid-class list, grid, largest class.
struct ClassList {
  std::string_view heading;
  // Called as (1, mob), so the first argument stays fixed and the second walks the mobs.
  int32_t (TStockReconV6::*get)(int32_t, int32_t) const;
  // Inclusive upper limit; the lower limit is 0 for all five grids.
  int maxClass;
  // Whether a carriage return follows this grid's list of mobs; the last row of the table has none
  // after it.
  bool lineEnd;
};
constexpr std::array<ClassList, 5> kClassLists = {{
    {"Dairy: ", &TStockReconV6::GetDairyValue, 6, true},
    {"Sheep: ", &TStockReconV6::GetSheepValue, 8, true},
    {"Beef: ", &TStockReconV6::GetBeefValue, 10, true},
    {"Deer: ", &TStockReconV6::GetDeerValue, 8, true},
    {"Dairy goats: ", &TStockReconV6::GetGoatValue, 4, false},
}};

// Other-stock kinds: name in messages, prefix of the named-class messages, built-in items.
struct OtherStockKind {
  // The name goes into the negative-number message, the prefix before failures of items past the
  // built-in ones.
  std::string_view name, prefix;
  // Items 1 to this number are checked for a negative count only; the remaining ones also need a
  // matching name and RSU.
  int builtInItems;
};
// Kind k sits at index k - 1, so moving a row would pair its limits with another kind's numbers.
constexpr std::array<OtherStockKind, 4> kOtherStockKinds = {{
    {"Goats", "For goats, ", 4},
    {"Horses", "For horses, ", 7},
    {"Alpaca/Llamas", "For camelids, ", 2},
    {"User-defined stock", "For user defined, ", 0},
}};
constexpr int kOtherStockItems = 10;
// Inclusive: an RSU of 15 passes and 15.5 fails.
constexpr double kMaxClassRSU = 15;
constexpr int kMobs = 30;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// One grazing-off member: animal type, its autumn hard-grazing flag.
bool GrazingOffOf(TFarmDataV6& farm, int type, bool autumnHard, std::string& message) {
  // A type without grazing-off data adds no failure, but the result still reflects text that was
  // already in the message.
  if (!ModelWorkingArrays.FarmInputFlags.GrazeOffData(type)) return message.empty();
  MonthGrid grid{};
  // Months count from 1 and grid columns from 0, so January's value lands in column 0 of the first
  // row.
  for (int month = 1; month <= 12; ++month) grid[0][month - 1] = farm.GetGrazeOffValue(type, 1, month);
  // The shared check knows nothing of the animal, so its text is completed here with the type
  // name.
  if (!CheckGrazedOffProportion(autumnHard, grid, message))
    message += " for " + std::string(AnimalTypeName(type)) + std::string(kGrazingOffTail);
  return message.empty();
}

// One item of other stock; false with the message when it fails (a pass leaves the message as found).
bool OtherStockItem(const TOtherStockV6& stock, int kind, int item, std::string& message) {
  const OtherStockKind& k = kOtherStockKinds[kind - 1];
  const int number = stock.GetNumber(kind, item);
  // Tested before the built-in exemption, so a negative count fails for built-in items as well.
  if (number < 0) {
    message = std::string(kMsgInvalidEntryA) + std::string(k.name) + std::string(kItem) + WholeText(item);
    return false;
  }
  // For horses, items 1 to 7 stop here and 8 to 10 go on; user-defined stock has no built-in
  // items, so all ten go on.
  if (item <= k.builtInItems) return true;
  const std::string name = stock.GetName(kind, item);
  const double units = stock.GetStockUnits(kind, item);
  const bool named = !IsBlankName(name);
  // An untouched row is no error. From here on the item has a name, a positive RSU or a positive
  // count.
  if (!named && units <= 0 && number <= 0) return true;
  // The order of the cases matters: an unnamed item with an RSU of 20 is reported for its missing
  // class, not for the high RSU. The last case is left with unnamed items that have animals but no
  // positive RSU.
  std::string text;
  if (named && IsZero(units))
    text = std::string(kMsgRSURequiredA) + name + std::string(kCommaItem) + WholeText(item);
  else if (named && units > kMaxClassRSU)
    text = kMsgRSUHigh;
  else if (!named && units > 0)
    text = std::string(kMsgRSUNoClass) + WholeText(item);
  else if (!named)
    text = std::string(kMsgNumberNoClass) + WholeText(item);
  if (text.empty()) return true;
  message = std::string(k.prefix) + text;
  return false;
}

}  // namespace

// Expects an empty message, since the stocking-rate route does not clear it before starting its
// chain.
bool CheckStockSection(TFarmDataV6& Farm, std::string& Message) {
  const TInputCheckState& s = InputCheckState;
  const TFarmDataV6& f = Farm;
  bool result = true;
  if (s.UsesStockRecon) {
    result = CheckStockReconGrids(Farm, Message);
    if (!result) Message.append(kInStockRecon);
    // Runs only after the grids pass, because it clears the message and would wipe out their text.
    if (result) result = CheckGrazingOffDialogUnused(Message);
  } else {
    CheckChain chain(Message, false);
    chain.Fail(f.SRDairy < 0, kMsgSRDairy)
        .Fail(f.SRSheep < 0, kMsgSRSheep)
        .Fail(f.SRBeef < 0, kMsgSRBeef)
        .Fail(f.SRDeer < 0, kMsgSRDeer);
    // Replacement and breed entries count only when there are dairy animals. A replacement figure
    // of 0 passes, 3 fails as below the minimum, and 5 to 100 passes. The breed is not asked for
    // in express mode.
    if (f.SRDairy > 0)
      chain.Fail(!InRange(f.DairyReplaceFate, 1, 4), kMsgReplaceFate)
          .Fail(f.DairyReplacement < 0, kMsgReplacements)
          .Fail(f.DairyReplacement > 100, kMsgReplacementsHigh)
          .Fail(InRange(f.DairyReplacement, 1, 4), kMsgReplacementsMin)
          .Fail(!f.ExpressMode && !InRange(f.CowBreed, 1, 4), kMsgCowBreed);
    if (f.SRBeef > 0) chain.Fail(f.propmale < 0, kMsgPropMale).Fail(f.propmale > 100, kMsgPropMaleHigh);
    // The lambda drops the returned bool, so the outcome reaches the chain through the message
    // alone.
    chain.Then([&](std::string& m) { CheckGrazingOff(Farm, m); });
    result = chain.Ok();
  }
  // CheckOtherStock clears the message too, so it is skipped once the section has failed.
  if (result && s.HasOtherStockData && !CheckOtherStock(*Farm.GetOtherStock(), Message)) {
    Message = std::string(kInOtherStock) + Message;
    result = false;
  }
  // Set on a pass as well as on a failure.
  InputCheckState.PaneCode = kPaneStock;
  return result;
}

bool CheckGrazingOff(TFarmDataV6& Farm, std::string& Message) {
  CheckChain chain(Message, false);
  chain.Then([&](std::string& m) { CheckGrazingOffDairy(Farm, m); })
      .Then([&](std::string& m) { CheckGrazingOffSheep(Farm, m); })
      .Then([&](std::string& m) { CheckGrazingOffBeef(Farm, m); })
      .Then([&](std::string& m) { CheckGrazingOffDeer(Farm, m); });
  return chain.Ok();
}

// Types 1, 3, 4 and 5 are the ones tested for grazing off; the number must match the flag passed
// beside it, as the type also selects the months and the name in the message.
bool CheckGrazingOffDairy(TFarmDataV6& Farm, std::string& Message) {
  return GrazingOffOf(Farm, 1, Farm.GrazeoffAutumnHard_dairy, Message);
}
bool CheckGrazingOffSheep(TFarmDataV6& Farm, std::string& Message) {
  return GrazingOffOf(Farm, 3, Farm.GrazeoffAutumnHard_sheep, Message);
}
bool CheckGrazingOffBeef(TFarmDataV6& Farm, std::string& Message) {
  return GrazingOffOf(Farm, 4, Farm.GrazeoffAutumnHard_beef, Message);
}
bool CheckGrazingOffDeer(TFarmDataV6& Farm, std::string& Message) {
  return GrazingOffOf(Farm, 5, Farm.GrazeoffAutumnHard_deer, Message);
}

// Scans the classes of all five grids first and gathers the bad mobs into one text, then goes
// through the mob checks. The farm must have a reconciliation, as the pointer is used without a
// test.
bool CheckStockReconGrids(TFarmDataV6& Farm, std::string& Message) {
  const TStockReconV6& recon = *Farm.GetStockRecon();
  bool anyInvalid = false;
  for (const ClassList& list : kClassLists) {
    std::string rows;
    for (int mob = 1; mob <= kMobs; ++mob) {
      const int cls = (recon.*list.get)(1, mob);
      // Class 0 passes. In the sheep grid 8 passes and 9 fails; with 9 in mobs 2 and 5 the rows
      // read "2, 5, ".
      if (cls < 0 || cls > list.maxClass) rows += WholeText(mob) + ", ";
    }
    if (rows.empty()) continue;
    // Cleared at the first bad grid only, so later grids add their lines to it.
    if (!anyInvalid) Message.clear();
    anyInvalid = true;
    Message += std::string(list.heading) + rows + (list.lineEnd ? "\r" : "");
  }
  // The heading goes in front last, once it is known that some grid failed.
  if (anyInvalid) Message = std::string(kMsgInvalidClasses) + Message;
  CheckChain chain(Message, false);
  chain.Then([&](std::string& m) { CheckDairyMobs(Farm, m); })
      .Then([&](std::string& m) { CheckSheepMobs(Farm, m); })
      .Then([&](std::string& m) { CheckBeefMobs(Farm, m); })
      .Then([&](std::string& m) { CheckDeerMobs(Farm, m); })
      .Then([&](std::string& m) { CheckDairyGoatMobs(Farm, m); })
      .Then([&](std::string& m) { CheckOutdoorPigNumbers(*Farm.GetStockRecon()->GetOutDoorPigNumbers(), m); })
      .Then([&](std::string& m) { CheckWeanedReplacements(Farm, m); });
  return chain.Ok();
}

// The reconciliation route excludes the grazing-off dialog, so one flagged type is enough to fail;
// the lowest type number is the one named.
bool CheckGrazingOffDialogUnused(std::string& Message) {
  Message.clear();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (!ModelWorkingArrays.FarmInputFlags.GrazeOffData(t)) continue;
    Message = std::string(kMsgDialogA) + std::string(AnimalTypeName(t)) + std::string(kMsgDialogB);
    break;
  }
  return Message.empty();
}

bool CheckOtherStock(const TOtherStockV6& OtherStock, std::string& Message) {
  Message.clear();
  // A later kind still looks at its first item after a failure, and that item's failure replaces
  // the earlier message.
  for (int kind = 1; kind <= static_cast<int>(kOtherStockKinds.size()); ++kind)
    for (int item = 1; item <= kOtherStockItems; ++item) {
      // The result is not needed, as the message tells. If goats fail at item 5, item 1 of horses
      // is still tested, but not item 2. Item 1 is built in for the first three kinds, so there
      // only a negative count can replace the text.
      OtherStockItem(OtherStock, kind, item, Message);
      if (!Message.empty()) break;
    }
  return Message.empty();
}

}  // namespace tarvo::farm
