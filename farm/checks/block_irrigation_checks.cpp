/*
 * Checks three parts of a block: the monthly irrigation management, the nutrient concentrations of
 * the irrigation water and the effluent application. The monthly part walks the block's months in
 * the class that suits its type, hands each month with data to the frost and irrigation rule, and
 * notes whether one was found. That finding is then compared with the chosen system type.
 * CheckIrrigationManagement and CheckBlockIrrigation return at once when the message is already
 * filled, so a caller can run them in turn and keep the earlier failure.
 */
#include "farm/checks/block_irrigation_checks.h"

#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/irrigation_rules.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Inputs: BlockType, FinalMonth, IrrAppMethod, IrrHasMon, irrsource, irrunits, irrconcN..irrconcNa, the
// months' irrigation management, effapprate, AreaEffluent, the five liquid-effluent flags and the
// solid effluent applications (Month, SolidEffType).
constexpr int kPastoral = 1, kFodderCrop = 2, kCutCarry = 3, kFruit = 4, kCrop = 5;
constexpr int kComputerDefinedSource = 2;
constexpr int kMaxEffAppRate = 4;
constexpr int kCalendarMonths = 24;

constexpr std::string_view kSelectSystemType = "Select irrigation system type";
constexpr std::string_view kFileCorrupted = "File is corrupted";
constexpr std::string_view kSetUpManagement =
    "Set up irrigation management rules for months irrigation is applied";
constexpr std::string_view kComputerDefinedNotSaved =
    "Computer defined irrigation concentrations have not been saved - please reset these";
constexpr std::string_view kConcentrationsWithoutAmount =
    "Irrigation concentrations have been entered but no irrigation amount - please clarify";
constexpr std::string_view kValidEffAppRate =
    "Select a valid effluent application rate for farm dairy effluent";
constexpr std::string_view kValidAreaEffluent = "Select a valid percentage of block that effluent is applied";
constexpr std::string_view kSelectEffAppRate = "Select a effluent application rate";
constexpr std::string_view kAreaEffluentAboveZero =
    "Percentage of block that effluent is applied to must be greater than zero";
constexpr std::string_view kAreaEffluentMax =
    "Percentage of block that effluent is applied to must be less than or equal to 100%";
constexpr std::string_view kWholeBlockHead = "For ";
constexpr std::string_view kWholeBlockTail =
    "effluent must be applied to all the block and hence percentage of block that effluent is applied to "
    "should be zero - please clarify";
constexpr std::string_view kAreaWithoutEffluent =
    "Percentage of block that effluent is applied to should be zero when no effluent is applied - please "
    "clarify";
constexpr std::string_view kSelectSolidMonth = "Select month that solid effluent is applied";
constexpr std::string_view kSelectSolidType = "Select solid effluent type that is applied";

bool ReceivesEffluent(const TBlockV6& b) {
  return b.BlockEffWPliquid || b.LiquidEffluentBlock || b.EffImportDairy || b.EffImportPig || b.EffVillage;
}

template <class Month>
const TIrrManagementMonV6* ManagementOf(const TBlockV6& b, int n) {
  // Null when the month is absent or holds no management; CheckIrrigationMonth accepts that.
  const Month* month = NthChild<Month>(&b, n);
  return month ? FindChild<TIrrManagementMonV6>(month) : nullptr;
}

}  // namespace

bool CheckIrrigationMonth(const TIrrManagementMonV6* Management, int SystemType, int Month, bool& Found,
                          std::string& Msg) {
  // Found is left alone for an empty month and set ahead of the rule, so it gathers over the
  // months and a failing month still counts.
  if (!Management || !HasIrrigationMonthData(*Management)) return true;
  const TIrrManagementMonV6& m = *Management;
  Found = true;
  return CheckFrostAndIrrigation(SystemType, Month, m.Inputmethod, m.SMassessment, m.SMuse, m.DefaultOption,
                                 m.SpecifiedDepth, m.MaximumDepth, m.ReturnPeriod, m.CriticalMethod,
                                 m.TriggerPoint, m.TargetPoint, m.UseOutwash, m.ApplicationDepth,
                                 m.FrostDegree, m.FrostHours, m.FrostDays, Msg);
}

bool CheckIrrigationManagement(const TBlockV6& Block, std::string& Msg) {
  if (!Msg.empty()) return false;
  const TBlockV6& b = Block;
  bool found = false;
  if (b.BlockType == kCrop || b.BlockType == kFodderCrop) {
    // The first of the 24 entries falls in the month after FinalMonth: FinalMonth 6 gives 7 for t
    // = 1 and 6 again for t = 24.
    int calMonth = b.FinalMonth;
    for (int t = 1; t <= kCalendarMonths && Msg.empty(); ++t) {
      // Adding 12 before the second % keeps a negative value in range, as % keeps the sign in C++:
      // -1 becomes 12.
      calMonth = (calMonth % 12 + 12) % 12 + 1;  // 12 wraps to 1
      CheckIrrigationMonth(ManagementOf<TCropBlockMonthV6>(b, t), b.IrrAppMethod, calMonth, found, Msg);
    }
  } else if (b.BlockType == kPastoral || b.BlockType == kCutCarry) {
    for (int m = 1; m <= 12 && Msg.empty(); ++m)
      CheckIrrigationMonth(ManagementOf<TBlockMonthV6>(b, m), b.IrrAppMethod, m, found, Msg);
  } else if (b.BlockType == kFruit) {
    for (int m = 1; m <= 12 && Msg.empty(); ++m)
      CheckIrrigationMonth(ManagementOf<THortBlockMonthV6>(b, m), b.IrrAppMethod, m, found, Msg);
  }
  // Has to follow the loops, as found is complete by then. Managed months need a system type and
  // IrrHasMon; a system type needs at least one managed month. The false keeps a message already
  // set by a month.
  CheckChain(Msg, false)
      .Fail(found && b.IrrAppMethod == 0, kSelectSystemType)
      .Fail(found && !b.IrrHasMon, kFileCorrupted)
      .Fail(!found && b.IrrAppMethod > 0, kSetUpManagement);
  return Msg.empty();
}

bool CheckBlockIrrigation(const TBlockV6& Block, bool IrrHasMon, std::string& Msg) {
  if (!Msg.empty()) return false;
  const TBlockV6& b = Block;
  const bool hasWater = HasIrrigationWaterData(b);
  const double sum =
      b.irrconcN + b.irrconcP + b.irrconcK + b.irrconcS + b.irrconcCa + b.irrconcMg + b.irrconcNa;
  // Zero concentrations with source 2 are tested first, so they are reported whether or not months
  // are irrigated. IrrHasMon is the caller's argument here, while CheckIrrigationManagement reads
  // the block's field of that name. No water data with another source passes.
  if (b.irrsource == kComputerDefinedSource && IsZero(sum))
    Msg.assign(kComputerDefinedNotSaved);
  else if (IrrHasMon && hasWater)
    CheckIrrigationInputs(b.irrsource, Msg, b.irrunits, b.irrconcN, b.irrconcP, b.irrconcK, b.irrconcS,
                          b.irrconcCa, b.irrconcMg, b.irrconcNa);
  else if (hasWater && !IrrHasMon)
    Msg.assign(kConcentrationsWithoutAmount);
  return Msg.empty();
}

bool CheckBlockEffluentApplication(const TBlockV6& Block, std::string& Msg) {
  const TBlockV6& b = Block;
  CheckChain chain(Msg, false);
  // An effapprate of 0 passes this range test because it stands for no selection; it is refused
  // further down when the block receives effluent.
  chain.Fail(b.effapprate < 0 || b.effapprate > kMaxEffAppRate, kValidEffAppRate)
      .Fail(b.AreaEffluent < 0, kValidAreaEffluent);
  if (ReceivesEffluent(b)) {
    chain.Fail(b.effapprate == 0, kSelectEffAppRate);
    // A pastoral block takes an area above 0 and up to 100. Types 2 to 5 take either 0 or 100, so
    // 50 fails for them.
    if (b.BlockType == kPastoral)
      chain.Fail(b.AreaEffluent == 0, kAreaEffluentAboveZero).Fail(b.AreaEffluent > 100, kAreaEffluentMax);
    else if (b.BlockType >= kFodderCrop && b.BlockType <= kCrop)
      chain.FailWith(b.AreaEffluent != 0 && b.AreaEffluent != 100, [&] {
        return std::string(kWholeBlockHead) + std::string(BlockTypeName(b.BlockType)) + " " +
               std::string(kWholeBlockTail);
      });
  } else {
    chain.Fail(b.AreaEffluent > 0, kAreaWithoutEffluent);
  }
  const int count = ChildCountOfClass<TSolidEffAppV6>(&b);
  for (int k = 1; k <= count && chain.Ok(); ++k) {
    const TSolidEffAppV6& s = *ChildOfClass<TSolidEffAppV6>(&b, k - 1);
    // Type and month go together: Month 3 with type 0 fails, and a line with both at 0 passes as
    // blank.
    chain.Fail(s.SolidEffType > 0 && s.Month == 0, kSelectSolidMonth)
        .Fail(s.SolidEffType == 0 && s.Month > 0, kSelectSolidType)
        .SuffixWith([&] { return OnLineSuffix(k); });
  }
  InputCheckState.PaneCode = kPaneBlockEffluent;
  return Msg.empty();
}

}  // namespace tarvo::farm
