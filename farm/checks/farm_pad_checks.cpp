/*
 * Checks the milking and pad entries of a farm and reports the outcome as a text, where an empty
 * Message means that nothing has failed so far. CheckMilkingAndPads runs the once-a-day test and
 * then its members in a fixed order, handing the same Message through all of them. The members use
 * the set-up flags to pass over structures that are not set up, give the entries to shared rule
 * functions and add a suffix that tells the user which animal type or structure the text is about.
 */
#include "farm/checks/farm_pad_checks.h"

// Reads: the farm tree, InputCheckState.AnimalClassPresent and the model's per-type set-up flags
// (FarmInputFlags). Writes: InputCheckState.PaneCode.
#include <string_view>

#include "farm/checks/animal_placement_rules.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/wintering_pad_rules.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Messages of the section.
constexpr std::string_view kMsgSelectOAD = "Select once a day milking option";
constexpr std::string_view kMsgValidOAD = "Select a valid once a day milking option";
constexpr std::string_view kMsgShedOnly = "Feeding to milking sheds only is allowed";
// Begins with a space because it is appended after ForType, giving an ending such as " for <type>
// feeding in milking shed".
constexpr std::string_view kFeedingInMilkingShed = " feeding in milking shed";
constexpr std::string_view kOnFeedPad = " for dairy on feed pad";
// Ends with a space because the animal type name is joined on directly.
constexpr std::string_view kMsgPadNotAllowed = "Wintering pad/animal shelter is not allowed for ";
constexpr std::string_view kOnWinteringPad = " on wintering pad/animal shelter";
constexpr std::string_view kMsgGoatLeftOversDairy =
    "Left overs from goat wintering pad/animal shelter fed to dairy animals but there are no dairy animals "
    "on the "
    "farm";
constexpr std::string_view kMsgGoatLeftOversSheep =
    "Left overs from goat wintering pad/animal shelter fed to sheep animals but there are no sheep animals "
    "on the "
    "farm";
constexpr std::string_view kMsgGoatLeftOversBeef =
    "Left overs from goat wintering pad/animal shelter fed to beef animals but there are no beef animals on "
    "the "
    "farm";
constexpr std::string_view kMsgGoatLeftOversDeer =
    "Left overs from goat wintering pad/animal shelter fed to deer animals but there are no deer animals on "
    "the "
    "farm";
constexpr std::string_view kMsgGoatLeftOversOther =
    "Left overs from goat wintering pad/animal shelter fed to other animals but there are no other animals "
    "on the "
    "farm";
constexpr std::string_view kMsgLeftOversNoGoats =
    "Left overs from goats fed on a animal shelter have been specified but there are no dairy goats on the "
    "farm";
constexpr std::string_view kOnStandoffPad = " for dairy on standoff/loafing pad";
constexpr std::string_view kGoatShedFeeding = " for dairy goat for feeding in the milking shed";

constexpr int kDairy = 1, kDairyGoats = 6;
// Both ends are valid options: 0 asks for a selection, 7 is refused as invalid, 1 and 6 pass.
constexpr int kMinOAD = 1, kMaxOAD = 6;

using GridValue = double (TFarmDataV6::*)(int32_t, int32_t, int32_t) const;

// Copies the two rows of twelve months of one animal type through the getter passed in, so shed,
// feed pad and standoff values share one loop.
MonthGrid GridOf(const TFarmDataV6& farm, GridValue value, int type) {
  MonthGrid grid{};
  // The getters count rows and months from 1 and the grid from 0, so row 2, month 12 lands in
  // grid[1][11].
  for (int row = 1; row <= 2; ++row)
    for (int month = 1; month <= 12; ++month) grid[row - 1][month - 1] = (farm.*value)(type, row, month);
  return grid;
}

const TFarmInputFlags& Flags() { return ModelWorkingArrays.FarmInputFlags; }

std::string ForType(int type) { return " for " + std::string(AnimalTypeName(type)); }

}  // namespace

// The once-a-day option is tested only when dairy animals are present, so a farm without them may
// leave it blank.
bool CheckMilkingAndPads(TFarmDataV6& Farm, std::string& Message) {
  const PerType<bool>& present = InputCheckState.AnimalClassPresent;
  CheckChain chain(Message);
  if (present(kDairy))
    chain.Fail(Farm.OADmilk < kMinOAD, kMsgSelectOAD).Fail(Farm.OADmilk > kMaxOAD, kMsgValidOAD);
  chain.Then([&](std::string& m) { CheckShedFeedingOfTypes(Farm, m); })
      .Then([&](std::string& m) { CheckDairyFeedPad(Farm, m); })
      .Then([&](std::string& m) { CheckWinteringPads(Farm, present, m); })
      .Then([&](std::string& m) { CheckDairyStandoffPad(Farm, m); })
      .Then([&](std::string& m) { CheckGoatShedFeeding(Farm, m); });
  // Set on success and on failure alike, since no earlier return skips it.
  InputCheckState.PaneCode = kPaneMilkingAndPads;
  return chain.Ok();
}

bool CheckShedFeedingOfTypes(TFarmDataV6& Farm, std::string& Message) {
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // A type without shed data is passed over, so its month values are not looked at.
    if (!Flags().InShedData(t)) continue;
    // Only dairy and dairy goats have a grid to check; shed data for another type is itself the
    // failure.
    if (t == kDairy || t == kDairyGoats)
      CheckMilkingShedFeeding(t, GridOf(Farm, &TFarmDataV6::GetInShedValue, t), Message);
    else
      Message = kMsgShedOnly;
    // The suffix names the animal type that failed.
    if (!AppendSuffix(Message, ForType(t) + std::string(kFeedingInMilkingShed))) break;
  }
  return Message.empty();
}

bool CheckDairyFeedPad(TFarmDataV6& Farm, std::string& Message) {
  // Without a dairy feed pad the stored feed pad entries are ignored, and the result depends only
  // on the message handed in.
  if (!Flags().FeedPadData(kDairy)) return Message.empty();
  const TFarmDataV6& f = Farm;
  CheckFeedPadInputs(f.FeedPadManureMethod_dairy, f.FeedPadSolidDisposalMethod_dairy,
                     f.FeedPadSolidStorageMethod_dairy, f.FeedPadTimeStorage_dairy,
                     f.FeedPadSolidSeparation_dairy, f.FeedPadScrapToFDE_dairy,
                     GridOf(f, &TFarmDataV6::GetFeedPadValue, kDairy), Message);
  return AppendSuffix(Message, kOnFeedPad);
}

// Stops at the first type that fails, then tests the goat left overs against the animals on the
// farm.
bool CheckWinteringPads(TFarmDataV6& Farm, const PerType<bool>& AnimalClassPresent, std::string& Message) {
  const TleftOverV6& leftOver = *Farm.GetleftOver();
  // Worked out once before the loop because the test after the loop needs it too, even when no
  // goat pad is set up.
  const bool leftOvers = HasLeftOverData(leftOver);
  const PerType<bool>& p = AnimalClassPresent;
  for (int t = 1; t <= kAnimalTypes && Message.empty(); ++t) {
    if (!Flags().WinterPadData(t)) continue;
    // These types may have no pad at all, so the pad entries are not examined and the message
    // names the type instead of the pad.
    if (t == 3 || t == 7 || t == 8) {
      Message = std::string(kMsgPadNotAllowed) + std::string(AnimalTypeName(t));
      break;
    }
    if (!CheckWinterPadInputs(FindWinterPad(Farm, t), leftOver, Message)) {
      Message += ForType(t) + std::string(kOnWinteringPad);
      break;
    }
    // Left overs are matched to their eaters only once the goat pad itself has passed. Left overs
    // fed to sheep, for example, need type 3 on the farm; the numbers given to p() are animal
    // types.
    if (t == kDairyGoats && leftOvers) {
      CheckChain chain(Message);
      chain.Fail(leftOver.LeftOverDairy > 0 && !p(1), kMsgGoatLeftOversDairy)
          .Fail(leftOver.LeftOverSheep > 0 && !p(3), kMsgGoatLeftOversSheep)
          .Fail(leftOver.LeftOverBeef > 0 && !p(4), kMsgGoatLeftOversBeef)
          .Fail(leftOver.LeftOverDeer > 0 && !p(5), kMsgGoatLeftOversDeer)
          .Fail(leftOver.LeftOverOther > 0 && !p(8), kMsgGoatLeftOversOther);
    }
  }
  if (leftOvers && !p(kDairyGoats)) Message = kMsgLeftOversNoGoats;  // replaces any message of this member
  return Message.empty();
}

bool CheckDairyStandoffPad(TFarmDataV6& Farm, std::string& Message) {
  // Works like the feed pad check: no standoff pad for dairy means that none of its entries are
  // tested.
  if (!Flags().StandOffPadData(kDairy)) return Message.empty();
  const TFarmDataV6& f = Farm;
  CheckStandOffPad(f.StandoffSawdust_dairy, f.StandoffPadSurface_dairy, f.StandoffSolidStore_dairy,
                   f.StandoffTimeStore_dairy, f.StandoffTimeUnits_dairy,
                   GridOf(f, &TFarmDataV6::GetStandoffValue, kDairy), Message);
  return AppendSuffix(Message, kOnStandoffPad);
}

bool CheckGoatShedFeeding(TFarmDataV6& Farm, std::string& Message) {
  if (!Flags().InShedData(kDairyGoats)) return Message.empty();
  // Uses the same rule function and grid as CheckShedFeedingOfTypes but ends the message with its
  // own suffix.
  CheckMilkingShedFeeding(kDairyGoats, GridOf(Farm, &TFarmDataV6::GetInShedValue, kDairyGoats), Message);
  return AppendSuffix(Message, kGoatShedFeeding);
}

}  // namespace tarvo::farm
