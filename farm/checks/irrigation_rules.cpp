/*
 * Tests an irrigation water entry and one month's irrigation management, and reports a single
 * message through a CheckChain. The chain keeps the first failure, so the order of the Fail calls
 * decides which text the user sees, and later tests may rely on what earlier ones established. The
 * management rule splits by input method, then by irrigation system, then by soil moisture
 * assessment and use. Its branches mostly do two jobs: they ask for the values their way of
 * scheduling needs and reject values that belong to another way.
 */
#include "farm/checks/irrigation_rules.h"

#include <array>
#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/data/float_compare.h"
#include "farm/processes/block_soil_inputs.h"

namespace tarvo::farm {

namespace {

// Messages of the irrigation water rule. Nutrient order N, P, K, S, Ca, Mg, Na.
constexpr std::string_view kValidSource = "Select a valid irrigation source";
constexpr std::string_view kValidUnits = "Select valid irrigation units";
// Indexed in step with conc and kMaxConcentration in CheckIrrigationInputs, so the three arrays
// must keep the same nutrient order. One text serves both a negative value and one above its
// limit.
constexpr std::array<std::string_view, 7> kValidConcentration = {
    "Enter a valid N concentration", "Enter a valid P concentration",  "Enter a valid K concentration",
    "Enter a valid S concentration", "Enter a valid Ca concentration", "Enter a valid Ng concentration",
    "Enter a valid Na concentration"};
constexpr std::string_view kSelectDataSource = "Select source of data for irrigation nutrient concentrations";
constexpr std::string_view kSelectUnits = "Select units that irrigation nutrient concentrations are in";
constexpr std::string_view kComputerDefinedMissing =
    "Computer defined irrigation concentrations need to be set in the options dialog.  Click link";
constexpr std::string_view kEnterConcentrations = "Enter irrigation concentrations";
constexpr std::string_view kDefaultAndEntered =
    "Farvelin default was selected and irrigation nutrient concentrations entered - please clarify";
constexpr std::string_view kOutwashAndEntered =
    "Border dyke outwash was selected and entered irrigation concentrations entered - please "
    "clarify";
constexpr std::string_view kRecycledAndEntered =
    "Recycled border dyke outwash was selected and entered irrigation concentrations entered - "
    "please clarify";

// Messages of the monthly management rule.
constexpr std::string_view kEnterFrostDegrees = "Enter average degrees of frost";
constexpr std::string_view kEnterFrostHours = "Enter average number of hours of frost";
constexpr std::string_view kEnterFrostDays = "Enter number of days of frost";
constexpr std::string_view kFrostHoursLimit = "Maximum number of frost hours is 24 hours";
// Head and tail enclose the month length found in FrostAndDepthOnly, so the limit shown fits the
// month under test.
constexpr std::string_view kMaxFrostDaysHead = "Maximum number of frost days is ";
constexpr std::string_view kMaxFrostDaysTail = " days";
// Serves both directions: a depth entered with frost protection, and frost values entered with a
// bare application depth.
constexpr std::string_view kDepthAndFrost =
    "Application depth and frost protection inputs cannot be entered at the same time.";
constexpr std::string_view kFrostNotForFlood =
    "Frost protection input is not an option for controlled flood or border dyke irrigation";
constexpr std::string_view kEnterDepthWithCaution = "Enter application depth with caution";
constexpr std::string_view kSMAssessmentNotRequired = "Soil moisture assessment method is not required";
constexpr std::string_view kSMUseNotRequired = "Option soil moisture is used is not required";
constexpr std::string_view kDefaultOptionNotRequired = "Default option is not required";
constexpr std::string_view kSpecifiedDepthNotRequired =
    "Application depth Soil moisture assessment method is not required";
constexpr std::string_view kMaximumDepthNotRequiredHere =
    "Maximum application depth Soil moisture assessment method is not required";
constexpr std::string_view kReturnPeriodNotRequired = "Return period is not required";
constexpr std::string_view kCriticalMethodNotRequired = "Critical method is not required";
constexpr std::string_view kTriggerNotRequired = "Trigger point value is not required";
constexpr std::string_view kTargetValieNotRequired = "Target valie is not required";
constexpr std::string_view kTargetValueNotRequired = "Target value is not required";
constexpr std::string_view kSelectOutwash = "Select outwash management option";
constexpr std::string_view kOutwashNotForFlood =
    "Outwash management option is not required for controlled flood irrigation";
constexpr std::string_view kSelectDefinition = "Select management system definition";
constexpr std::string_view kFloodSMAssessment =
    "Soil moisture assessment method is not required for controlled flood and border dyke systems";
constexpr std::string_view kFloodSMUse =
    "Soil moisture use method is not required for controlled flood and border dyke systems";
constexpr std::string_view kMaximumApplicationDepthNotRequired = "Maximum application depth is not required";
constexpr std::string_view kEnterDepth = "Enter depth per application (mm)";
constexpr std::string_view kEnterReturnPeriod = "Enter return period (days)";
constexpr std::string_view kOutwashNotRequired = "Outwash option is not required";
constexpr std::string_view kSelectSMAssessment = "Select soil moisture assessment method";
constexpr std::string_view kSelectSMUse = "Select soil moisture use method";
constexpr std::string_view kMaximumDepthNotRequired = "Maximum depth per application is not required";
constexpr std::string_view kSelectCriticalUnits = "Select critical values units";
constexpr std::string_view kEnterTriggerPoint = "Enter Trigger point value";
constexpr std::string_view kTriggerPercentLimit = "Trigger point value must to 100% or less";
constexpr std::string_view kTriggerMmLimit = "Trigger point value must to 250mm or less";
constexpr std::string_view kEnterTargetValue = "Enter target value";
constexpr std::string_view kTargetPercentLimit = "Target value must to 100% or less";
constexpr std::string_view kTargetMmLimit = "Target value must less than 250 mm";
constexpr std::string_view kMaximumBelowMinimum =
    "Maximum depth per application must be greater than or equal to minimum depth per application";
constexpr std::string_view kSelectTriggerUnits = "Select units for trigger value";
constexpr std::string_view kEnterTriggerValue = "Enter trigger value";
constexpr std::string_view kTriggerMmTarget = "Target point value  than or equal to  250 mm";
constexpr std::string_view kTargetMmTarget = "Target point value  than or equal to 250 mm";
constexpr std::string_view kTargetBelowTrigger = "Target value must be less than trigger value";
constexpr std::string_view kTriggerPercentTarget = "Trigger point value must than or equal to 100%";
constexpr std::string_view kTargetPercentTarget = "Target value must less than or equal to 100%";
constexpr std::string_view kTargetAboveTrigger = "Target value must be greater than trigger value";
constexpr std::string_view kDepthNotRequired = "Depth per application is not required";

// Water sources.
constexpr int kModelDefaultSource = 1;
// Sources 2 and 3 need units and a nonzero concentration sum, while sources 1, 4 and 5 fail when
// concentrations were entered. The highest code, kRecycledOutwashSource, is also the upper end of
// the valid range, so a new source has to move that test too.
constexpr int kComputerDefinedSource = 2;
constexpr int kEnteredSource = 3;
constexpr int kOutwashSource = 4;
constexpr int kRecycledOutwashSource = 5;
// Upper limits in the order N, P, K, S, Ca, Mg, Na. A value equal to its limit passes: N may be
// 200, P may be 100.
constexpr std::array<double, 7> kMaxConcentration = {200, 100, 200, 100, 100, 100, 100};  // g/m3

// Management.
constexpr int kFrostProtection = 2;
constexpr int kApplicationDepthOnly = 3;
constexpr int kControlledFlood = 6;
constexpr int kBorderDyke = 7;
// Units of the trigger and target points. They select the limit that applies, 100 for percent and
// 250 for mm; 0 means that no units were chosen.
constexpr int kPercentUnits = 1;
constexpr int kMmUnits = 2;
constexpr int kMaxFrostHours = 24;
constexpr int kMaxPercent = 100;
constexpr int kMaxDeficit = 250;  // mm
// Soil moisture use codes. They pick a branch in CheckFrostAndIrrigation once the assessment
// method is above 2; with methods 1 and 2 the use is not looked at.
constexpr int kTriggerUse = 1;
constexpr int kReturnPeriodUse = 2;
constexpr int kTriggerAndTargetUse = 3;

bool Above(double value, double limit) { return CompareFloat(value, limit) > 0; }

// Adds its tests to the caller's chain and leaves the verdict to the caller. An input method other
// than 2 or 3 adds no test here.
void FrostAndDepthOnly(CheckChain& chain, int SystemType, int Month, int Inputmethod, int ApplicationDepth,
                       double FrostDegree, int FrostHours, int FrostDays) {
  if (Inputmethod == kFrostProtection) {
    const int days = DaysInMonth(Month);
    // Zero counts as not entered, so frost protection needs degrees, hours and days together.
    // Missing values are reported before values over a limit. For April, 30 frost days pass, and
    // 31 give "Maximum number of frost days is 30 days".
    chain.Fail(IsZero(FrostDegree), kEnterFrostDegrees)
        .Fail(FrostHours == 0, kEnterFrostHours)
        .Fail(FrostDays == 0, kEnterFrostDays)
        .Fail(FrostHours > kMaxFrostHours, kFrostHoursLimit)
        .FailWith(
            FrostDays > days,
            [&] { return std::string(kMaxFrostDaysHead) + WholeText(days) + std::string(kMaxFrostDaysTail); })
        .Fail(ApplicationDepth > 0, kDepthAndFrost)
        .Fail(SystemType == kControlledFlood || SystemType == kBorderDyke, kFrostNotForFlood);
  } else if (Inputmethod == kApplicationDepthOnly) {
    // The depth is the one value this method takes. A single frost value, such as 1 frost hour, is
    // enough to fail the entry.
    chain.Fail(ApplicationDepth == 0, kEnterDepthWithCaution)
        .Fail(IsNonZero(FrostDegree) || FrostHours > 0 || FrostDays > 0, kDepthAndFrost);
  }
}

}  // namespace

// Goes from the range of the codes to the range of the concentrations, and then to whether the
// source agrees with what was entered. Units is a real but is used as a code from 0 to 4.
bool CheckIrrigationInputs(int irrsource, std::string& Msg, double Units, double N, double P, double K,
                           double S, double Ca, double Mg, double Na) {
  const std::array<double, 7> conc = {N, P, K, S, Ca, Mg, Na};
  // Negative values could cancel out in this sum, but they fail the chain before the sum is
  // tested, so a wrong total cannot change the message.
  const double sum = N + P + K + S + Ca + Mg + Na;
  const bool computerOrEntered = irrsource == kComputerDefinedSource || irrsource == kEnteredSource;
  CheckChain chain(Msg);
  chain.Fail(irrsource < 0 || irrsource > kRecycledOutwashSource, kValidSource)
      .Fail(Units < 0 || Units > 4, kValidUnits);
  // Two separate loops put a negative value of one nutrient ahead of an excess of another: with N
  // at 300 and K at -1 the message is about K.
  for (int i = 0; i < 7; ++i) chain.Fail(conc[i] < 0, kValidConcentration[i]);
  for (int i = 0; i < 7; ++i) chain.Fail(Above(conc[i], kMaxConcentration[i]), kValidConcentration[i]);
  // Source 0 passes the range test above so that it gets its own request to choose a source. Units
  // are required for sources 2 and 3 alone. Source 3 with units 1 and seven zeros ends with "Enter
  // irrigation concentrations"; source 2 in the same state points to the options dialog.
  chain.Fail(irrsource == 0, kSelectDataSource)
      .Fail(computerOrEntered && IsZero(Units), kSelectUnits)
      .Fail(computerOrEntered && IsZero(sum),
            irrsource == kComputerDefinedSource ? kComputerDefinedMissing : kEnterConcentrations);
  // The remaining sources bring their own concentrations, so entered values would contradict them.
  // Source 1 with N at 5 and the rest at 0 fails with kDefaultAndEntered.
  if (IsNonZero(sum)) {
    chain.Fail(irrsource == kModelDefaultSource, kDefaultAndEntered)
        .Fail(irrsource == kOutwashSource, kOutwashAndEntered)
        .Fail(irrsource == kRecycledOutwashSource, kRecycledAndEntered);
  }
  return chain.Ok();
}

// Zero stands for "not entered" in the numeric inputs, which is why the tests compare with 0
// instead of using separate flags. An input method of 0 or 1 goes on to the scheduling tests;
// higher values return from the first branch.
bool CheckFrostAndIrrigation(int SystemType, int Month, int Inputmethod, int SMassessment, int SMuse,
                             int DefaultOption, int SpecifiedDepth, int MaximumDepth, int ReturnPeriod,
                             int CriticalMethod, int TriggerPoint, int TargetPoint, int UseOutwash,
                             int ApplicationDepth, double FrostDegree, int FrostHours, int FrostDays,
                             std::string& Msg) {
  CheckChain chain(Msg);

  // Frost protection or a bare application depth: none of the scheduling inputs apply.
  if (Inputmethod > 1) {
    // Runs ahead of the tests below, so a fault in the frost or depth values is reported before a
    // scheduling input that does not belong here.
    FrostAndDepthOnly(chain, SystemType, Month, Inputmethod, ApplicationDepth, FrostDegree, FrostHours,
                      FrostDays);
    // A leftover value from another method fails the month even when the frost or depth entry
    // itself is complete; a return period of 10 beside a valid frost entry gives "Return period is
    // not required".
    return chain.Fail(SMassessment > 0, kSMAssessmentNotRequired)
        .Fail(SMuse > 0, kSMUseNotRequired)
        .Fail(DefaultOption > 0, kDefaultOptionNotRequired)
        .Fail(SpecifiedDepth > 0, kSpecifiedDepthNotRequired)
        .Fail(MaximumDepth > 0, kMaximumDepthNotRequiredHere)
        .Fail(ReturnPeriod > 0, kReturnPeriodNotRequired)
        .Fail(CriticalMethod > 0, kCriticalMethodNotRequired)
        .Fail(TriggerPoint > 0, kTriggerNotRequired)
        .Fail(TargetPoint > 0, kTargetValieNotRequired)
        .Ok();
  }

  // Flood systems are scheduled by depth and return period, not by soil moisture.
  if (SystemType == kControlledFlood || SystemType == kBorderDyke) {
    // The outwash option is required for border dyke and refused for controlled flood, so the two
    // systems cannot share one test. DefaultOption 2 is the case in which the user supplies depth
    // and return period: border dyke with outwash option 1, DefaultOption 2 and depth 0 ends with
    // "Enter depth per application (mm)". Other nonzero options are accepted without these two
    // values.
    return chain.Fail(SystemType == kBorderDyke && UseOutwash < 1, kSelectOutwash)
        .Fail(SystemType == kControlledFlood && UseOutwash > 0, kOutwashNotForFlood)
        .Fail(DefaultOption == 0, kSelectDefinition)
        .Fail(SMassessment > 0, kFloodSMAssessment)
        .Fail(SMuse > 0, kFloodSMUse)
        .Fail(MaximumDepth > 0, kMaximumApplicationDepthNotRequired)
        .Fail(CriticalMethod > 0, kCriticalMethodNotRequired)
        .Fail(TriggerPoint > 0, kTriggerNotRequired)
        .Fail(TargetPoint > 0, kTargetValueNotRequired)
        .Fail(DefaultOption == 2 && SpecifiedDepth == 0, kEnterDepth)
        .Fail(DefaultOption == 2 && ReturnPeriod == 0, kEnterReturnPeriod)
        .Ok();
  }

  // Only systems other than 6 and 7 get this far, so an outwash option is out of place. The use is
  // demanded from assessment method 3 upwards, because methods 1 and 2 follow depth and return
  // period.
  chain.Fail(UseOutwash > 0, kOutwashNotRequired)
      .Fail(SMassessment < 1, kSelectSMAssessment)
      .Fail(SMassessment > 2 && SMuse < 1, kSelectSMUse)
      .Fail(DefaultOption == 0, kSelectDefinition);
  // A user-defined management system needs its own values; a default one brings them.
  const bool needsValues = !IsIrrigationTypeValid(SystemType, DefaultOption);

  // An assessment of 0 also enters this branch, but the chain has already failed on it and keeps
  // that message.
  if (SMassessment <= 2) {
    if (needsValues) chain.Fail(SpecifiedDepth == 0, kEnterDepth).Fail(ReturnPeriod == 0, kEnterReturnPeriod);
    // These tests stay outside needsValues: critical values have no place with methods 1 and 2,
    // whether the management system is a default or user-defined.
    chain.Fail(MaximumDepth > 0, kMaximumDepthNotRequired)
        .Fail(CriticalMethod > 0, kCriticalMethodNotRequired)
        .Fail(TriggerPoint > 0, kTriggerNotRequired)
        .Fail(TargetPoint > 0, kTargetValieNotRequired);
  } else if (SMuse == kTriggerUse) {
    // A fixed depth is applied once the trigger is reached, so depth, units and trigger are
    // needed. The units are tested before the limits, since the limit depends on them: a trigger
    // of 120 fails in percent and passes in mm.
    if (needsValues)
      chain.Fail(SpecifiedDepth == 0, kEnterDepth)
          .Fail(CriticalMethod == 0, kSelectCriticalUnits)
          .Fail(TriggerPoint == 0, kEnterTriggerPoint)
          .Fail(CriticalMethod == kPercentUnits && TriggerPoint > kMaxPercent, kTriggerPercentLimit)
          .Fail(CriticalMethod == kMmUnits && TriggerPoint > kMaxDeficit, kTriggerMmLimit);
    // With a fixed depth there is no maximum depth or target to work to, so both are refused for
    // default systems as well.
    chain.Fail(MaximumDepth > 0, kMaximumDepthNotRequired).Fail(TargetPoint > 0, kTargetValieNotRequired);
  } else if (SMuse == kReturnPeriodUse) {
    // Here the return period sets the timing and the target sets the amount. The depth limits are
    // optional, and they are compared only when both are given: a minimum of 30 with a maximum of
    // 20 fails, while a minimum of 30 with a maximum of 0 passes.
    if (needsValues)
      chain.Fail(ReturnPeriod == 0, kEnterReturnPeriod)
          .Fail(CriticalMethod == 0, kSelectCriticalUnits)
          .Fail(TargetPoint == 0, kEnterTargetValue)
          .Fail(CriticalMethod == kPercentUnits && TargetPoint > kMaxPercent, kTargetPercentLimit)
          .Fail(CriticalMethod == kMmUnits && TargetPoint > kMaxDeficit, kTargetMmLimit)
          .Fail(SpecifiedDepth > 0 && MaximumDepth > 0 && SpecifiedDepth > MaximumDepth,
                kMaximumBelowMinimum);
    // The timing comes from the return period, so a trigger has no part in this use.
    chain.Fail(TriggerPoint > 0, kTriggerNotRequired);
  } else if (SMuse == kTriggerAndTargetUse) {
    if (needsValues) {
      // Units come first because they decide the direction of the comparison below. A trigger of
      // 50 and a target of 90 pass in percent but fail in mm, where a trigger of 50 and a target
      // of 10 pass. Equal values fail in both units, as they would leave nothing to apply.
      chain.Fail(CriticalMethod == 0, kSelectTriggerUnits)
          .Fail(TriggerPoint == 0, kEnterTriggerValue)
          .Fail(TargetPoint == 0, kEnterTargetValue);
      // In mm of deficit the target lies below the trigger; in % of capacity above it.
      if (CriticalMethod == kMmUnits)
        chain.Fail(TriggerPoint > kMaxDeficit, kTriggerMmTarget)
            .Fail(TargetPoint > kMaxDeficit, kTargetMmTarget)
            .Fail(TargetPoint >= TriggerPoint, kTargetBelowTrigger);
      else
        chain.Fail(TriggerPoint > kMaxPercent, kTriggerPercentTarget)
            .Fail(TargetPoint > kMaxPercent, kTargetPercentTarget)
            .Fail(TargetPoint <= TriggerPoint, kTargetAboveTrigger);
    }
    // Trigger and target together fix both the timing and the amount, so a depth, a maximum depth
    // or a return period would be a second, competing rule.
    chain.Fail(SpecifiedDepth > 0, kDepthNotRequired)
        .Fail(MaximumDepth > 0, kMaximumDepthNotRequired)
        .Fail(ReturnPeriod > 0, kReturnPeriodNotRequired);
  }
  return chain.Ok();
}

}  // namespace tarvo::farm
