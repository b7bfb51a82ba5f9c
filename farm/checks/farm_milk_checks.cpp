/*
 * Tests that the milk, wool, velvet and antler inputs are plausible and that the animals they need
 * are on the farm. CheckMilkAndProducts takes one of two routes by the dairy flag, testing the
 * amounts when dairy animals are present and demanding empty dairy inputs when they are not, then
 * tests the other products on either route. CheckInputsWithoutAnimals refuses each input that
 * makes sense only with stock. Both rely on InputCheckState having been filled in, and the second
 * also on the model's farm input flags.
 */
#include "farm/checks/farm_milk_checks.h"

// Reads: the farm tree, InputCheckState (AnimalClassPresent, UsesStockRecon) and the model's farm
// input flags. Writes: InputCheckState.PaneCode.
#include <string_view>

#include "farm/checks/animal_placement_rules.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/input_check_state.h"
#include "farm/inputs/input_predicates.h"
#include "farm/data/model_state.h"
#include "platform/number_format.h"

namespace tarvo::farm {

namespace {

// Messages of the milk and product sections.
constexpr std::string_view kMsgMilkSolids = "Enter total milk solids";
constexpr std::string_view kMsgPerCowLowA =
    "Average milk production per cow must be greater than or equal to 100 kg Milksolids/cow.  Current "
    "estimated "
    "production is ";
constexpr std::string_view kMsgPerCowLowB = " kg Milksolids/cow";
constexpr std::string_view kMsgPerCowHighA =
    "Average milk production per cow must be less than or equal to 1000 kg Milksolids/cow.  Current "
    "estimated "
    "production is ";
constexpr std::string_view kMsgPerCowHighB = " kg Milksolids/cow.";
constexpr std::string_view kMsgMilkVolume = "Enter valid milk volume";
constexpr std::string_view kMsgMilkYieldHigh = "Milk yield must be less than 20 times milk solid";
constexpr std::string_view kMsgMilkYieldLow = "Milk yield must be greater than 5 times milk solid";
constexpr std::string_view kMsgFat = "Enter valid fat yield";
constexpr std::string_view kMsgFatHigh = "Amount of fat must be less than the total amount of milksolids";
constexpr std::string_view kMsgLactShort =
    "Entered lactation length should have a value between 100 and 335 days inclusive.  This only has an "
    "effect if "
    "calving dates are cleared but should be either corrected or cleared to allow the model to work properly";
constexpr std::string_view kMsgLactLong =
    "Enter valid lactation length - a value between 100 and 335 days inclusive is allowed";
constexpr std::string_view kMsgDairyWeight = "Weight of dairy animals should be greater than 250 kg";
constexpr std::string_view kMsgNoDairyMilkSolids =
    "Milksolids production has been entered but there are no dairy animals";
constexpr std::string_view kMsgNoDairyMilkYield =
    "Milk yield has been entered but there are no dairy animals";
constexpr std::string_view kMsgNoDairyFat = "Milk fat has been entered but there are no dairy animals";
constexpr std::string_view kMsgNoDairyLact =
    "Lactation length has been entered but there are no dairy animals";
constexpr std::string_view kMsgNoDairyWeight =
    "Weight of dairy animals has been entered but there are no dairy animals";
constexpr std::string_view kMsgNoDairyCalving =
    "Calving times have been entered but there are no dairy animals";
constexpr std::string_view kMsgNoSheepWool = "Wool production has been entered but no sheep animals";
constexpr std::string_view kMsgWool = "Enter a valid wool production value";
constexpr std::string_view kMsgNoDeerVelvet = "Velvet production has been entered but no deer animals";
constexpr std::string_view kMsgNoDeerAntler = "Antler production has been entered but no deer animals";
constexpr std::string_view kMsgVelvet = "Enter a valid velvet production value";
constexpr std::string_view kMsgAntler = "Enter a valid antler production value";
constexpr std::string_view kMsgReplaceFate =
    "The period that replacements are grazed of farm from has been selected";
constexpr std::string_view kMsgReplacements = "Percentage of replacements in milking herd has been entered";
constexpr std::string_view kMsgCowBreed = "Cow breed has been selected";
constexpr std::string_view kMsgPropMale = "Percentage of male beef has been entered";
constexpr std::string_view kMsgEffluentOption = "Farm dairy effluent management option has been selected";
constexpr std::string_view kMsgSolidSeparation = "Separated solid management method has been selected";
constexpr std::string_view kMsgPondSludge = "Pond sludge management method has been selected";
constexpr std::string_view kMsgPondFrequency =
    "Frequency that the pond sludge is removed as the number of years between emptying has been entered";
constexpr std::string_view kMsgLiquidDisposal = "Liquid effluent management method has been selected";
constexpr std::string_view kHasBeenSelected = " has been selected";
constexpr std::string_view kNoAnimalsOnFarm = " but there are no animals on the farm";

// Structures and options set up per animal type, in the order they are named.
struct AnimalSetupRule {
  // Points at one per-type flag set of the model, so a single loop can ask for each structure in
  // turn and name it in the message. The table order decides which one is named when a type has
  // several.
  PerType<bool> TFarmInputFlags::*flag;
  std::string_view name;
};
constexpr AnimalSetupRule kAnimalSetupRules[] = {
    {&TFarmInputFlags::InShedData, "Milking shed feeding"},
    {&TFarmInputFlags::FeedPadData, "Feed pad"},
    {&TFarmInputFlags::WinterPadData, "Wintering pad/animal shelter"},
    {&TFarmInputFlags::StandOffPadData, "Standoff pad"},
    {&TFarmInputFlags::GrazeOffData, "Grazing off"},
    {&TFarmInputFlags::MineralSupplementData, "Animal health"},
};

constexpr double kMinMilkSolidsPerCow = 100, kMaxMilkSolidsPerCow = 1000;  // kg MS/cow
constexpr int kMaxMilkYieldRatio = 20, kMinMilkYieldRatio = 5;             // litres per kg MS
constexpr int kMaxLactLen = 335, kMinLactLen = 100;                        // days
constexpr int kMinDairyWeight = 250;                                       // kg

bool CalvingDatesEntered(const TFarmDataV6& farm) {
  return HasCalvingDates(farm, InputCheckState.UsesStockRecon);
}

bool CheckCalvingOfHerds(const TFarmDataV6& f, std::string& message) {
  // The arguments go by kind and not by herd: three calving days, three calving months, three dry
  // days, three dry months, then the three percentages. Keep that grouping when changing the call,
  // since neighbouring arguments are easily swapped unnoticed.
  return CheckCalvingDates(f.Midcarvday, f.Midcarvday2, f.Midcarvday3, f.Midcarvmonth, f.Midcarvmonth2,
                           f.Midcarvmonth3, f.dryday, f.dryday2, f.dryday3, f.drymonth, f.drymonth2,
                           f.drymonth3, f.CalvingHerdPercent, f.CalvingHerdPercent2, f.CalvingHerdPercent3,
                           InputCheckState.UsesStockRecon, message);
}

// The dairy inputs that a farm without dairy animals must leave empty.
void DairyInputsWithoutDairy(const TFarmDataV6& f, CheckChain& chain) {
  // Any value other than 0 counts as entered, negative ones included. The section without animals
  // uses these same tests, so a change here affects both callers.
  chain.Fail(f.MilkSolids != 0, kMsgNoDairyMilkSolids)
      .Fail(f.MilkYield != 0, kMsgNoDairyMilkYield)
      .Fail(f.Fat != 0, kMsgNoDairyFat)
      .Fail(f.LactLen != 0, kMsgNoDairyLact)
      .Fail(f.DairyWeight != 0, kMsgNoDairyWeight)
      .FailWith(CalvingDatesEntered(f), [] { return std::string(kMsgNoDairyCalving); });
}

// kg milk solids per cow. Without cows counted nothing produces the milk: the estimate is 0, which
// the per-cow minimum refuses (the division would fail the run).
double MilkSolidsPerCow(TFarmDataV6& f) {
  // The cows are the counted dairy stock plus SRDairy. For example 120000 kg over 400 cows gives
  // 300 kg per cow, which lies within the limits of 100 and 1000.
  const double cows = f.GetStockRecon()->Count_Dairy + f.SRDairy;
  return cows > 0 ? f.MilkSolids / cows : 0.0;
}

}  // namespace

bool CheckMilkAndProducts(TFarmDataV6& Farm, std::string& Message) {
  // Class 1 is dairy, 3 sheep and 5 deer in the tests below.
  const PerType<bool>& present = InputCheckState.AnimalClassPresent;
  const TFarmDataV6& f = Farm;
  CheckChain chain(Message);
  if (present(1)) {
    // Milk solids must be above zero before the rest makes sense, because the per-cow figure and
    // the yield limits are all derived from them.
    chain.Fail(f.MilkSolids <= 0, kMsgMilkSolids);
    if (chain.Ok()) {
      // Both limits are inclusive, so exactly 100 or 1000 kg per cow passes. The messages show the
      // estimate in whole kilograms, so a figure just under 100 can be displayed as 100 and still
      // fail.
      const double perCow = MilkSolidsPerCow(Farm);
      chain
          .FailWith(perCow < kMinMilkSolidsPerCow,
                    [&] {
                      return std::string(kMsgPerCowLowA) + platform::FormatFloat("0", perCow) +
                             std::string(kMsgPerCowLowB);
                    })
          .FailWith(perCow > kMaxMilkSolidsPerCow, [&] {
            return std::string(kMsgPerCowHighA) + platform::FormatFloat("0", perCow) +
                   std::string(kMsgPerCowHighB);
          });
    }
    // The yield limits scale with the milk solids: 50000 kg of solids allows 250000 to 1000000
    // litres, both ends included. A yield of 0 means not entered and passes, which is why the
    // lower limit is tested only for a yield above 0. Lactation length and dairy weight treat 0
    // the same way: a length of 0 passes, 99 fails, 100 and 335 pass and 336 fails.
    chain.Fail(f.MilkYield < 0, kMsgMilkVolume)
        .Fail(f.MilkYield > kMaxMilkYieldRatio * f.MilkSolids, kMsgMilkYieldHigh)
        .Fail(f.MilkYield > 0 && f.MilkYield < kMinMilkYieldRatio * f.MilkSolids, kMsgMilkYieldLow)
        .Fail(f.Fat < 0, kMsgFat)
        .Fail(f.Fat > f.MilkSolids, kMsgFatHigh)
        .Fail(f.LactLen >= 1 && f.LactLen < kMinLactLen, kMsgLactShort)
        .Fail(f.LactLen > kMaxLactLen, kMsgLactLong)
        .Fail(f.DairyWeight >= 1 && f.DairyWeight < kMinDairyWeight, kMsgDairyWeight);
    // Calving dates are optional: when none are entered there is nothing to test. The outcome of
    // the date check arrives through the text in m.
    if (chain.Ok() && CalvingDatesEntered(f)) chain.Then([&](std::string& m) { CheckCalvingOfHerds(f, m); });
  } else {
    DairyInputsWithoutDairy(f, chain);
  }
  // These tests apply with or without dairy animals. The missing animal is tested before the sign,
  // so a negative wool figure on a farm without sheep is reported as wool without sheep.
  chain.Fail(f.WoolIn != 0 && !present(3), kMsgNoSheepWool)
      .Fail(f.WoolIn < 0, kMsgWool)
      .Fail(f.VelvetIn != 0 && !present(5), kMsgNoDeerVelvet)
      .Fail(f.AntlerIn != 0 && !present(5), kMsgNoDeerAntler)
      .Fail(f.VelvetIn < 0, kMsgVelvet)
      .Fail(f.AntlerIn < 0, kMsgAntler);
  // The code is set on success too, so it replaces the pane of the section before.
  InputCheckState.PaneCode = kPaneMilkAndProducts;
  return chain.Ok();
}

// PaneCode keeps the value it had on entry, so a failure here is shown under the pane set before
// the call.
bool CheckInputsWithoutAnimals(TFarmDataV6& Farm, std::string& Message) {
  const TFarmDataV6& f = Farm;
  CheckChain chain(Message);
  // These four are choices or percentages for which a value below 1 counts as not entered.
  chain.Fail(f.DairyReplaceFate >= 1, kMsgReplaceFate)
      .Fail(f.DairyReplacement >= 1, kMsgReplacements)
      .Fail(f.CowBreed >= 1, kMsgCowBreed)
      .Fail(f.propmale >= 1, kMsgPropMale);
  DairyInputsWithoutDairy(f, chain);
  // The caller has found no animals of any class, so the animal flags are not consulted here as
  // they are in CheckMilkAndProducts.
  chain.Fail(f.WoolIn != 0, kMsgNoSheepWool)
      .Fail(f.VelvetIn != 0, kMsgNoDeerVelvet)
      .Fail(f.AntlerIn != 0, kMsgNoDeerAntler);
  // The flags are read from the model's working arrays and not from the farm, so they must match
  // the current farm before this runs.
  const TFarmInputFlags& flags = ModelWorkingArrays.FarmInputFlags;
  // Types are the outer loop and structures the inner one: all setups of type 1 are looked at
  // before any of type 2. If type 1 has a feed pad and type 2 has shed feeding, the feed pad is
  // the one reported.
  for (int t = 1; t <= kAnimalTypes && chain.Ok(); ++t) {
    for (const AnimalSetupRule& rule : kAnimalSetupRules) {
      if (!(flags.*rule.flag)(t)) continue;
      // Written straight to the string the chain works on. The break leaves the inner loop only;
      // the outer one ends because its condition asks the chain again.
      Message =
          std::string(rule.name) + " for " + std::string(AnimalTypeName(t)) + std::string(kHasBeenSelected);
      break;
    }
  }
  // The closing suffix completes the wording: a selected sludge method reads as having been
  // selected but there being no animals on the farm. The effluent messages are therefore
  // incomplete without it.
  chain.Fail(f.FDEeffmethod >= 1, kMsgEffluentOption)
      .Fail(f.FDESolidSeparation, kMsgSolidSeparation)
      .Fail(f.FDEpondsludge >= 1, kMsgPondSludge)
      .Fail(f.FDEPondFrequency >= 1, kMsgPondFrequency)
      .Fail(f.FDEsoliddisposal > 0, kMsgSolidSeparation)
      .Fail(f.FDELiquidDisposal > 0, kMsgLiquidDisposal)
      .Suffix(kNoAnimalsOnFarm);
  return chain.Ok();
}

}  // namespace tarvo::farm
