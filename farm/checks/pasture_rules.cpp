/*
 * Holds the input rules for pasture, snow, runoff sources, wetlands and riparian strips, which
 * report the first failure as a message and return true when there is none. Some rules clear the
 * message on entry, while others keep one that is already there, so that several can be run in a
 * row on one string. Per-block arrays use positions 1 to 30, and slot 0 holds the share from
 * outside the farm. The rules read their arguments and change nothing but the message.
 */
#include "farm/checks/pasture_rules.h"

#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Messages of the pasture, snow, wetland and riparian rules.
constexpr std::string_view kCloverInvalid = "Select a valid clover level";
constexpr std::string_view kUtilisationNegative = "Enter a valid utilisation value";
constexpr std::string_view kUtilisationOver = "Utilisation must be 100% or lower";
constexpr std::string_view kPastureNNegative = "Enter a valid pasture N value";
constexpr std::string_view kPastureNRange =
    "Average annual pasture N concentrations should be between 2.50% and 5.00% inclusive";
constexpr std::string_view kDigestOver = "Digestibility must be less than or equal to 100%";
constexpr std::string_view kDigestUnder = "Digestibility must be 40% or higher";
constexpr std::string_view kMEOver = "ME must be less than or equal to 14.8 MJ ME/kg DM";
constexpr std::string_view kMEUnder = "ME must be greater than 5.8 MJ ME/kg DM";
constexpr std::string_view kNOver = "Pasture N concentration must be less than or equal to 6.0%";
constexpr std::string_view kNUnder = "Pasture N concentration must be greater than or equal to 1.0%";
constexpr std::string_view kPOver = "Pasture P concentration must be less than or equal to 1.0%";
constexpr std::string_view kPUnder = "Pasture P concentration must be greater than or equal to 0.05%";
// This text and the next three end in "for " because CheckSnowInputs joins the month name to them.
constexpr std::string_view kSnowDepthInvalid = "Enter valid snow depth for ";
constexpr std::string_view kSnowTypeInvalid = "Enter valid snow conversion ratio for ";
constexpr std::string_view kSnowTypeMissing = "A snow conversion is required for ";
constexpr std::string_view kSnowDepthMissing = "Snow depth (cm) is required for ";
constexpr std::string_view kSnowNotPermitted =
    "Snow data is not permitted for blocks other than pastoral or cut and carry";
constexpr std::string_view kPercentInvalid = "Enter a valid percentage";
constexpr std::string_view kPercentOver = "Maximum percentage contribution of 100% was exceeded";
constexpr std::string_view kSourceNotAllowed =
    "Riparian runoff has been sourced from a block that is not allowed to contribute to riparian runoff";
constexpr std::string_view kSourcesSum =
    "Sum of percentage contibution of runoff sources must add up to 100%";
constexpr std::string_view kOffFarmOver =
    "At least 20% of the flow must come from within the farm.  Hence the off-farm area must be less than 80% "
    "of "
    "total catchment area";
constexpr std::string_view kWetlandArea = "Enter wetland area";
constexpr std::string_view kWetlandCondition = "Select wetland condition";
// One of these two names is worked into the messages of CheckRiparianStripInputs, so they must
// read well in the middle of a sentence.
constexpr std::string_view kGrassFilterStrip = "grass filter strip";
constexpr std::string_view kRiparianStrip = "riparian strip";
constexpr std::string_view kEntryCondition = "Select entry condition";
constexpr std::string_view kStripCondition = "Select riparian strip type and condition";
constexpr std::string_view kRunoffNotInChannels =
    "Enter percentage of runoff that is intercepted by the strip or runoff that is not in channels.  "
    "Alternatively "
    "estimate the amount of runoff carried by channels during a runoff event, or the presence of channels";
constexpr std::string_view kRatioRange =
    "Percentage of wetland catchment within a block must be in the range 0-100";
constexpr std::string_view kRatioMitigationBlock =
    "Catchment areas cannot include riparian or wetland block areas";
constexpr std::string_view kRatioFodderBlock =
    "Fodder block areas are included in the catchment area via pastoral blocks they rotate around";
constexpr std::string_view kRatioMissing = "Enter percentage of wetland catchment within a block";
constexpr std::string_view kRatioSumOver =
    "Total percentage of the wetland catchment area that is in each block or is off-farm must add up to less "
    "than 100";
constexpr std::string_view kOffFarmNegative =
    "The off-farm area contributing runoff to the wetland is less than zero indicating that more than 100% "
    "of the "
    "catchment area was allocated to blocks on farm";
constexpr std::string_view kOffFarmTypeInvalid = "Select a valid off farm type";
constexpr std::string_view kOffFarmTypeMissing = "Select catchment type for catchment area that was off-farm";
constexpr std::string_view kOffFarmTypeUnused =
    "An outside farm source was selected but the total catchment area allocated to blocks equals or exceeds "
    "the "
    "catchment area";
constexpr std::string_view kWetlandOffFarmOver =
    "At least 10% of the flow must come from within the farm.  Hence the off-farm area must be less than 90% "
    "of "
    "total catchment area";
constexpr std::string_view kBlockAreaExceeded =
    "Catchment area * the percentage of the wetland catchment area is greater than the allowed block area";

// The last block position, not the array length: loops run up to and including 30, so the slot
// arrays need 31 elements.
constexpr int kBlockSlots = 30;
constexpr int32_t kPastoralBlock = 1, kFodderCropBlock = 2, kCutCarryBlock = 3, kRiparianBlock = 8,
                  kWetlandBlock = 9;

std::string Joined(std::string_view a, std::string_view b) {
  std::string text(a);
  text += b;
  return text;
}

// One group of monthly limits: the first month over or under its limit ends the rule.
template <class T>
bool FailMonthlyLimits(const std::array<T, 12>& values, bool over(T), std::string_view overText,
                       bool under(T), std::string_view underText, std::string& Msg) {
  // An earlier message stops the loop before its first month, so calls can follow one another
  // without extra tests and the first failure survives.
  for (int m = 1; m <= 12 && Msg.empty(); ++m) {
    const T v = values[m - 1];
    if (over(v))
      Msg = overText;
    else if (under(v))
      Msg = underText;
    // This runs for passing months too, so the loop relies on AppendSuffix leaving an empty
    // message empty.
    AppendSuffix(Msg, ForMonthSuffix(m));
  }
  return Msg.empty();
}

}  // namespace

bool CheckPastureInputs(int32_t Cloverlevel, int32_t utilisation, std::string& Msg, double pastureN) {
  CheckChain chain(Msg, false);
  // A pasture N of 0 means not entered and passes. Otherwise 2.5 and 5.0 are still accepted, while
  // 2.4 fails. The clover level has no such empty value: 0 is refused.
  chain.Fail(Cloverlevel < 1 || Cloverlevel > 5, kCloverInvalid)
      .Fail(utilisation < 0, kUtilisationNegative)
      .Fail(utilisation > 100, kUtilisationOver)
      .Fail(pastureN < 0, kPastureNNegative)
      .Fail(pastureN > 0 && (pastureN < 2.5 || pastureN > 5.0), kPastureNRange);
  return chain.Ok();
}

// The three flags choose the groups to test. A month left at 0 falls below every lower limit here,
// so a group that was not entered must have its flag off.
bool CheckPastureQuality(const MonthInts& Digest, const MonthReals& ME, const MonthReals& N,
                         const MonthReals& P, bool TestQuality, bool TestN, bool TestP, std::string& Msg) {
  if (!Msg.empty()) return false;
  if (TestQuality) {
    // The type is named explicitly because it cannot be deduced from lambdas passed as function
    // pointers. Digestibility of 40 and of 100 both pass.
    FailMonthlyLimits<int32_t>(
        Digest, [](int32_t v) { return v > 100; }, kDigestOver, [](int32_t v) { return v < 40; },
        kDigestUnder, Msg);
    // The lower ME limit is exclusive and the upper one inclusive: 5.8 fails and 14.8 passes. The
    // N and P limits below accept both ends.
    FailMonthlyLimits<double>(
        ME, [](double v) { return v > 14.8; }, kMEOver, [](double v) { return v <= 5.8; }, kMEUnder, Msg);
  }
  if (TestN)
    FailMonthlyLimits<double>(
        N, [](double v) { return v > 6.0; }, kNOver, [](double v) { return v < 1.0; }, kNUnder, Msg);
  if (TestP)
    FailMonthlyLimits<double>(
        P, [](double v) { return v > 1.0; }, kPOver, [](double v) { return v < 0.05; }, kPUnder, Msg);
  return Msg.empty();
}

// Snow depth and conversion type must be given together or not at all, and only on pastoral and
// cut and carry blocks.
bool CheckSnowInputs(const TBlockV6& Block, std::string& Msg) {
  if (!Msg.empty()) return false;
  const int months = ChildCountOfClass<TBlockMonthV6>(&Block);
  if (Block.BlockType == kPastoralBlock || Block.BlockType == kCutCarryBlock) {
    for (int i = 0; i < months && i < 12 && Msg.empty(); ++i) {
      // The position among the block's month children serves as the calendar month, so the
      // children must be in order from January.
      const TBlockMonthV6* month = ChildOfClass<TBlockMonthV6>(&Block, i);
      const std::string_view name = MonthName(i + 1);
      // Range faults come first, so the two pairing tests can work with valid values. A depth of 5
      // with type 0 asks for a conversion; a depth of 0 with type 2 asks for the depth.
      if (month->Snow < 0)
        Msg = Joined(kSnowDepthInvalid, name);
      else if (month->SnowType < 0 || month->SnowType > 3)
        Msg = Joined(kSnowTypeInvalid, name);
      else if (month->Snow > 0 && month->SnowType == 0)
        Msg = Joined(kSnowTypeMissing, name);
      else if (month->Snow == 0 && month->SnowType > 0)
        Msg = Joined(kSnowDepthMissing, name);
    }
  } else {
    // No month name is added here, since the fault lies with the block type and not with a month.
    for (int i = 0; i < months && Msg.empty(); ++i) {
      const TBlockMonthV6* month = ChildOfClass<TBlockMonthV6>(&Block, i);
      if (month->Snow > 0 || month->SnowType > 0) Msg = kSnowNotPermitted;
    }
  }
  return Msg.empty();
}

// Takes the percentage of runoff from outside the farm in slot 0 and from the blocks in slots 1 to
// 30. Single entries are tested before the total, so a wrong slot is named rather than a wrong
// sum.
bool CheckRunoffSources(const BlockSlotInts& Percent, const BlockSlotFlags& MayContribute,
                        const BlockSlotNames& BlockNames, std::string& Msg) {
  if (!Msg.empty()) return false;
  int32_t sum = 0;
  for (int i = 0; i <= kBlockSlots; ++i) {
    const int32_t p = Percent[i];
    // MayContribute is not asked about slot 0, which is no block. A block that may not contribute
    // still passes with 0 percent.
    if (p < 0)
      Msg = kPercentInvalid;
    else if (p > 100)
      Msg = kPercentOver;
    else if (i > 0 && p > 0 && !MayContribute[i])
      Msg = kSourceNotAllowed;
    if (!Msg.empty()) {
      AppendSuffix(Msg, i == 0 ? std::string(kForOutsideFarm) : ForBlockSuffix(BlockNames[i]));
      return false;
    }
    sum += p;
  }
  CheckChain chain(Msg, false);
  // A sum of 0 means that no sources were entered and passes. Shares of 30, 50 and 20 pass; 30 and
  // 50 alone add up to 80 and fail. An off-farm share of 80 is accepted and 81 is not.
  chain.Fail(sum > 0 && sum != 100, kSourcesSum).Fail(Percent[0] > 80, kOffFarmOver);
  return chain.Ok();
}

bool CheckWetlandInputs(int32_t DrCondition, std::string& Msg, double DrEffectiveArea) {
  // Set up before the early return below, because this clears the message; otherwise an old
  // message could stay behind a result of true.
  CheckChain chain(Msg);
  // Nothing entered: no wetland inside the block.
  if (DrCondition <= 0 && DrEffectiveArea <= 0) return true;
  // One of the two values is present at this point, so the other becomes required. An area of 0.5
  // with condition 0 ends with "Select wetland condition".
  chain.Fail(DrEffectiveArea <= 0, kWetlandArea).Fail(DrCondition < 1 || DrCondition > 3, kWetlandCondition);
  return chain.Ok();
}

// Serves grass filter strips and riparian strips with the same tests; IsGrassFilter changes only
// the wording.
bool CheckRiparianStripInputs(bool IsGrassFilter, int32_t ripSurfaceDrain, int32_t ripRunoffPass,
                              double ripCatchArea, int32_t ripLengthPond, int32_t ripStripAge,
                              int32_t ripPathLength, int32_t ripCondition, int32_t ripValleyWidth,
                              int32_t ripStripLength, int32_t ripRunoffChannels, int32_t ripDryChannels,
                              int32_t RipEntry, bool Ripconditionbypass, std::string& Msg) {
  // The lambdas below capture this string by reference, so it has to live as long as the chain is
  // in use.
  const std::string strip(IsGrassFilter ? kGrassFilterStrip : kRiparianStrip);
  CheckChain chain(Msg);
  // The size and state of the strip are asked for first, then the flow through it. Zero means not
  // entered. For runoff in channels, one of ripRunoffChannels, ripDryChannels and ripRunoffPass is
  // enough, and Ripconditionbypass lifts that requirement.
  chain.FailWith(IsZero(ripCatchArea), [&] { return "Enter catchment area (ha) for the " + strip; })
      .FailWith(ripStripLength == 0, [&] { return "Enter length of " + strip + " (m)"; })
      .FailWith(ripPathLength == 0, [&] { return "Enter width of " + strip + " (m)"; })
      .FailWith(ripStripAge == 0, [&] { return "Enter age or " + strip + ", in years"; })
      .Fail(RipEntry == 0, kEntryCondition)
      .Fail(ripCondition == 0, kStripCondition)
      .FailWith(ripSurfaceDrain > 100,
                [&] {
                  return "Percentage of surface flow that drains through " + strip + " must be less than 100";
                })
      .FailWith(ripValleyWidth == 0 && ripSurfaceDrain == 0,
                [&] {
                  // Drainage percentage and valley width are alternatives: this text appears when
                  // both are 0, and either value alone satisfies the test.
                  return "Enter the percentage of surface flow that drains through " + strip +
                         ", or the width of the valley (m)";
                })
      .FailWith(ripRunoffPass > 100,
                [&] {
                  return "Percentage of runoff that passes through the " + strip +
                         " in channels must be less than 100";
                })
      .Fail(ripRunoffChannels == 0 && ripDryChannels == 0 && ripRunoffPass == 0 && !Ripconditionbypass,
            kRunoffNotInChannels)
      .FailWith(ripLengthPond == 0,
                [&] { return "Enter percentage of length of " + strip + " that ponds water"; });
  return chain.Ok();
}

// Works in three stages: the share of each block, the off-farm share with its type, and finally
// the catchment area in each block against the area that block can offer. A failure in one stage
// keeps the later ones from replacing the message.
bool CheckWetlandCatchment(int32_t WetOffFarmType, int32_t WetCatchArea, const BlockSlotInts& Ratio,
                           const BlockSlotReals& BlockArea, const BlockSlotInts& BlockType,
                           const BlockSlotInts& PropDrained, const BlockSlotInts& DrainageMethod,
                           std::string& Msg) {
  Msg.clear();
  int32_t sum = 0;
  // Slot 0 is included, so the sum covers the whole catchment and an off-farm share alone is
  // enough to count as entered.
  for (int i = 0; i <= kBlockSlots; ++i) sum += Ratio[i];

  if (sum > 0) {
    for (int i = 1; i <= kBlockSlots && Msg.empty(); ++i) {
      const int32_t r = Ratio[i];
      const int32_t type = BlockType[i];
      // The range is tested before the block type, so the type tests deal with shares from 1 to
      // 100. A riparian, wetland or fodder block is accepted as long as its share is 0.
      if (r < 0 || r > 100)
        Msg = kRatioRange;
      else if (r > 0 && (type == kRiparianBlock || type == kWetlandBlock))
        Msg = kRatioMitigationBlock;
      else if (r > 0 && type == kFodderCropBlock)
        Msg = kRatioFodderBlock;
      // Called for passing blocks as well; an empty message has to stay empty here or the loop
      // would end early.
      AppendSuffix(Msg, ForBlockPositionSuffix(i));
    }
  } else if (WetCatchArea > 0) {
    // Without a catchment area, missing shares are no fault, because there is nothing to divide
    // among the blocks.
    Msg = kRatioMissing;
  }

  // The drained part of a block does not drain to the wetland; fodder crops count through the
  // pastoral blocks they rotate around.
  BlockSlotReals allowed{};
  // Works out the area each block can give to the catchment. A drained block of 10 ha with
  // PropDrained 40 offers 10 * (1 - 0.4) = 6 ha. PropDrained is ignored when no drainage method is
  // set.
  for (int i = 1; i <= kBlockSlots; ++i) {
    const int32_t type = BlockType[i];
    if (type == kFodderCropBlock || type == kRiparianBlock || type == kWetlandBlock)
      allowed[i] = 0.0;
    else if (DrainageMethod[i] > 0)
      allowed[i] = BlockArea[i] * (1.0 - PropDrained[i] / 100.0);
    else
      allowed[i] = BlockArea[i];
  }

  // Passing false keeps the message of the share tests above; clearing it here would lose their
  // result.
  CheckChain chain(Msg, false);
  // An off-farm share and an off-farm type must come together: a share of 20 with type 0 asks for
  // the type, and a share of 0 with type 2 is refused. Type 0 lies within the valid range because
  // it means none was chosen. A share of 90 is accepted and 91 is not.
  chain.Fail(sum > 100, kRatioSumOver)
      .Fail(Ratio[0] < 0, kOffFarmNegative)
      .Fail(WetOffFarmType < 0 || WetOffFarmType > 5, kOffFarmTypeInvalid)
      .Fail(Ratio[0] > 0 && WetOffFarmType < 1, kOffFarmTypeMissing)
      .Fail(Ratio[0] == 0 && WetOffFarmType > 0, kOffFarmTypeUnused)
      .Fail(Ratio[0] > 90, kWetlandOffFarmOver);

  for (int i = 1; i <= kBlockSlots && Msg.empty(); ++i) {
    // Dividing by 100.0 keeps the fraction that integer division would drop. With a catchment of
    // 50 ha, a share of 30 takes 15 ha, which fails against an allowed 6 ha. Blocks with an
    // allowed area of 0 pass here, because their share is 0 too.
    if (CompareFloat(Ratio[i] / 100.0 * WetCatchArea, allowed[i]) > 0)
      Msg = Joined(kBlockAreaExceeded, ForBlockOnLineSuffix(i));
  }
  return Msg.empty();
}

}  // namespace tarvo::farm
