/*
 * Validates the entries for an outdoor pig herd and gives back one message, or an empty one when
 * the herd passes. CheckOutdoorPigNumbers is the entry point: it accepts a herd with nothing
 * entered, then goes through sows, growers, their combination and time off pasture before it hands
 * over to the feeding and effluent checks. The order carries meaning, because a blank entry is
 * reported before a range error and some later tests deliberately replace an earlier text.
 * CheckOutdoorPigFeeding clears the message when it starts, so it has to follow a pass of
 * everything before it.
 */
#include "farm/checks/farm_pig_checks.h"

// Reads: the outdoor pig herd of the stock reconciliation. Writes nothing.
#include <array>
#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "platform/number_format.h"

namespace tarvo::farm {

namespace {

// Messages of the pig checks.
constexpr std::string_view kMsgSows = "Enter number of sows";
constexpr std::string_view kMsgChopper = "Enter chopper weight (kg) at culling";
constexpr std::string_view kMsgChopperMin = "Minimum chopper weight is 60 kg";
constexpr std::string_view kMsgChopperMax = "Maximum chopper weight is 250 kg";
constexpr std::string_view kMsgReplacement = "Enter the replacement rate of sows";
constexpr std::string_view kMsgReplacementMax = "Maximum replacement rate is 60%";
constexpr std::string_view kMsgReplacementMin = "Minimum replacement rate is 30%";
constexpr std::string_view kMsgLitters = "Enter number of litters per year";
constexpr std::string_view kMsgLittersMin = "Minimum number of litters per year is 0.5";
constexpr std::string_view kMsgLittersMax = "Maximum number of litters per year is 2.5";
constexpr std::string_view kMsgLitterSize = "Enter average size of each litter at weaning";
constexpr std::string_view kMsgLitterSizeMin = "Minimum average size of each litter at weaning is 6";
constexpr std::string_view kMsgLitterSizeMax = "Maximum average size of each litter at weaning is 16";
constexpr std::string_view kMsgWeaningAge = "Enter weaning age (days)";
constexpr std::string_view kMsgWeaningAgeMin = "Minimum weaning age is 21 days (3 weeks)";
constexpr std::string_view kMsgWeaningAgeMax = "Maximum weaning age is 49 days (7 weeks)";
constexpr std::string_view kMsgDryDays =
    "The number of litters per year and weaning age indicate that for sows, there is less than 5 days "
    "between "
    "weaning and becoming pregnant.  This is outside the model range";
constexpr std::string_view kMsgWeaningWeight = "Enter weaning weight (kg)";
constexpr std::string_view kMsgWeaningWeightMin = "Minimum weaning weight is 5 kg";
constexpr std::string_view kMsgWeaningWeightMax = "Maximum weaning weight is 15";
constexpr std::string_view kMsgBoars = "Enter number of boars";
constexpr std::string_view kMsgBoarTurnover = "Enter annual turnover rate of boars (%)";
constexpr std::string_view kMsgBoarTurnoverMax = "Maximum annual turnover rate of boars is 100%";
constexpr std::string_view kMsgBoarTurnoverMin = "Minimum annual turnover rate of boars is 30%";
constexpr std::string_view kMsgGilts =
    "Enter either the the number of unmated gilts on hand or the number of  days spend growing gilts";
constexpr std::string_view kMsgGiltsBoth =
    "Only the number of unmated gilts or the number of days spend growing gilts can be entered - pleae "
    "clarify";
constexpr std::string_view kMsgGiltDays = "Maximum number of days spent growing gilts is 84 days";
constexpr std::string_view kMsgVillageTime = "Time in village (days) pre and post farrowing";
constexpr std::string_view kMsgVillagePre = "Maximum time in village pre farrowing is 42 days (6 weeks)";
constexpr std::string_view kMsgVillagePost = "Maximum time in village post farrowing is 42 days (6 weeks)";
constexpr std::string_view kMsgVillagePostWeaning =
    "Maximum time in village post farrowing must be less than weaning age";
constexpr std::string_view kMsgVillageTotal = "Maximum time in village (pre and post farrow) is 70 days";
// First half of a text that is completed with the estimated live weight and kMsgPurchaseWeightB; a
// sold carcass of 75 kg gives "(100kg live weight)".
constexpr std::string_view kMsgPurchaseWeightA =
    "Average live weight at purchase must be less than estimate live weight at sale (";
constexpr std::string_view kMsgPurchaseWeightB = "kg live weight)";
constexpr std::string_view kMsgPurchaseAge = "Enter purchase age";
constexpr std::string_view kMsgPurchaseAgeSold = "Purchase age must be less than sold age.";
constexpr std::string_view kMsgSoldWeight = "Enter average carcass weight of porkers/baconers sold";
constexpr std::string_view kMsgSoldAge = "Enter average age porkers/baconers are sold";
constexpr std::string_view kMsgSowsOrGrowers = "Either Sows or growers/weaners must be presence";
constexpr std::string_view kMsgWeanersWithoutSows = "Weaners from farm cannot be present without sows";
// The texts that end in a space are completed with a pig class or feed name, and mostly with a
// month as well.
constexpr std::string_view kMsgOffPastureA = "Enter a valid proportion of time pigs are off pasture for ";
constexpr std::string_view kMsgOffPastureMaxA = "Maximum time off pasture is 100% for ";
constexpr std::string_view kIn = " in ";
constexpr std::string_view kMsgAmountA = "The amount of feed is required for ";
constexpr std::string_view kMsgAmount12A = "Maximum amount of feed per day is 12 kg/animal for ";
constexpr std::string_view kMsgAmount10A = "Maximum amount of feed per day is 10 kg/animal for ";
constexpr std::string_view kMsgCompositionA = "The composition of feed is required for ";
constexpr std::string_view kForRow = " for row ";
constexpr std::string_view kMsgDMMax = "Maximum DM content is 1000 g/kg";
constexpr std::string_view kMsgVSMax = "Maximum volatilse solid content is 300 g/kg";
constexpr std::string_view kMsgVSBelowDM = "Votatile solids content must be less than dry matter content";
constexpr std::string_view kMsgMEMax = "Maximum ME content is 18 MJ ME/kg DM";
constexpr std::string_view kMsgCPMax = "Maximum crude protein content is 250 g/kg";
constexpr std::string_view kMsgIleal = "Ileal protein content must be less than crude protein content";
constexpr std::string_view kMsgDigestibleP = "Digestible P content must be less than total P content";
constexpr std::string_view kMsgNutrientMax = "Maximum nutrient content is 20 g/kg";
constexpr std::string_view kMsgStraw = "Enter straw used per sow per year";
constexpr std::string_view kMsgStrawMethod = "Select straw management method";
constexpr std::string_view kMsgStrawStorage = "Select straw storage method";
constexpr std::string_view kMsgStorageTime = "Enter months solids are in storage or composted";
constexpr std::string_view kMsgNoStorageTime =
    "If storage method is no storage then time in storage is not required";
constexpr std::string_view kMsgStorageNotRequired = "Straw storage not required for this management option";
constexpr std::string_view kMsgTimeNotRequired = "Time of storage is not required for this management option";
constexpr std::string_view kMsgProp2 =
    "Enter the proportion of straw managed for the second management option";
constexpr std::string_view kMsgProp2Max =
    "Maximum proportion covered by the second management should be less than 100%";
constexpr std::string_view kMsgProp2NotRequired =
    "The proportion of straw managed is not required for the second management option";
constexpr std::string_view kMsgMethod2NotRequired =
    "Straw management is not required for the second management option";
constexpr std::string_view kMsgStorage2NotRequired =
    "Straw storage not required for the second management option";
constexpr std::string_view kMsgTime2NotRequired =
    "Time of storage is not required for the second management option";
constexpr std::string_view kMsgBarnEffBedding =
    "Effluent management from barns only applies when no bedding is used";
constexpr std::string_view kMsgBarnSludgeBedding =
    "Sludge management from barns only applies when no bedding is used";
constexpr std::string_view kMsgBarnSystem = "Select effluent management system for barns";
constexpr std::string_view kMsgBarnSludge = "Select sludge management option for barn effluent management";
constexpr std::string_view kMsgBarnSludgeNotRequired =
    "Sludge management for or barn effluent management is not required";
constexpr std::string_view kMsgBarnStraw = "Straw management from barns only applies when bedding is used";
constexpr std::string_view kMsgBarnStrawStorage =
    "Straw composting method from barns only applies when bedding is used";
constexpr std::string_view kMsgBarnStrawTime =
    "Straw storage time for barns only applies when bedding is used";
constexpr std::string_view kMsgVillageSystem = "Select effluent management system for village";
constexpr std::string_view kMsgVillageSludge = "Select sludge management option for village management";
constexpr std::string_view kMsgVillageSludgeNotRequired =
    "Sludge management for village effluent is not required";
constexpr std::string_view kMsgVillageNotRequired = "Effluent management system for village is not required";
constexpr std::string_view kMsgSowFeedNotA =
    "Feeding method for dry sows while mating should not be entered - please clarify";
constexpr std::string_view kMsgSowFeedNotB =
    "Feeding method for dry sows should not be entered - please clarify";
constexpr std::string_view kMsgSowFeedNotC =
    "Feeding method for lactating sows should not be entered - please clarify";
constexpr std::string_view kMsgSowFeedNotD =
    "Feeding method for gilts should not be entered - please clarify";
constexpr std::string_view kMsgSowFeedA = "Select feeding method for dry sows while mating";
constexpr std::string_view kMsgSowFeedB = "Select feeding method for dry sows";
constexpr std::string_view kMsgSowFeedC = "Select feeding method for lactating sows";
constexpr std::string_view kMsgSowFeedD = "Select feeding method for gilts";
constexpr std::string_view kMsgGrowerFeed = "Select feeding method for growers and finishers";
constexpr std::string_view kMsgGrowerAge = "Enter age that grower feed is fed";
constexpr std::string_view kMsgFinisherAge = "Enter age that finisher feed is fed";
constexpr std::string_view kMsgGrowerFeedNot =
    "Feeding method for  growers and finishers should not be entered - please clarify";

// Names in messages.
constexpr std::array<std::string_view, 6> kOffPastureClasses = {
    "", "Sows mating", "Sows gestating", "Sows lactating", "Gilts", "Weaners"};
// Indexed by feed group 1 to 10, with a blank entry at 0 so that the group number is the index.
// The order must match the groups of GetFeedAmount and TakesPart.
constexpr std::array<std::string_view, 11> kFeedGroups = {"",
                                                          "Creeps",
                                                          "Weaners",
                                                          "Growers",
                                                          "Finishers",
                                                          "Gilt developers",
                                                          "Sows mating and dry, boars",
                                                          "Sow early gestation",
                                                          "Sow mid gestation",
                                                          "Sow late gestation",
                                                          "Lactating sow"};
// Indexed by feed 1 to 8. Entries 1 to 4 match kFeedGroups, but the sow entries differ: 7 is late
// gestation here and early gestation there, so the two tables cannot be swapped.
constexpr std::array<std::string_view, 9> kFeeds = {"",
                                                    "Creeps",
                                                    "Weaners",
                                                    "Growers",
                                                    "Finishers",
                                                    "Gilt developers",
                                                    "Sows general",
                                                    "Sow late gestation",
                                                    "Lactating sow"};

constexpr int kGestationDays = 115;
constexpr double kDaysInYear = 365;
// Divides a carcass weight to estimate the live weight at sale.
constexpr double kCarcassShareOfLiveWeight = 0.75;
constexpr int kMinDryDays = 5;
constexpr int kLactatingSowGroup = 10;
constexpr double kMaxLactatingFeed = 12, kMaxFeed = 10;  // kg/animal/day
// Rows of the composition table of one feed, also used to size the array in FeedComposition.
constexpr int kCompositionValues = 13;

// Both ends count as inside, so InRange(4, 1, 4) is true.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view p : parts) text.append(p);
  return text;
}

// Decides whether the sow checks apply. One positive entry is enough: a herd with only a boar
// count goes through SowHerd and is asked for its number of sows. Straw and effluent entries do
// not count here, but a ticked village does.
bool AnySowHerdInput(const TOutDoorPigNumbersV6& p) {
  return p.NumberSows > 0 || p.WeightCulling > 0 || p.LittersPerYear > 0 || p.AvLitterSize > 0 ||
         p.WeaningAge > 0 || p.WeaningWeight > 0 || p.NumberGilts > 0 || p.Replacementrate > 0 ||
         p.DaysGrowingGilts > 0 || p.NumberBoars > 0 || p.BoarReplacement > 0 || p.VillagePreFarrow > 0 ||
         p.VillagePostFarrow > 0 || p.FeedMethLactSows > 0 || p.FeedMethDryGestating > 0 ||
         p.FeedMethDryMating > 0 || p.FeedMethGilts > 0 || p.SowVillage;
}

// Adds the grower entries to the sow test. When this is false the whole herd is accepted without
// further checks, so a new field that should trigger checking by itself has to be listed here or
// in AnySowHerdInput.
bool AnyPigInput(const TOutDoorPigNumbersV6& p) {
  return AnySowHerdInput(p) || p.WeanersFromOutdoor > 0 || p.WeanersBrought > 0 ||
         p.AverageGrowerSoldWeight > 0 || p.AverageGrowerSoldAge > 0 || p.FeedMethGrowers > 0;
}

// Days from weaning to the next pregnancy (whole days of a litter interval, halves to even).
int DryDays(const TOutDoorPigNumbersV6& p) {
  // SowHerd evaluates this as an argument even when an earlier test has already failed, so a blank
  // litter rate must not reach the division.
  if (p.LittersPerYear <= 0) return 0;
  // With 2.5 litters a year the interval is 146 days; weaning at 28 days leaves 146 - 28 - 115 = 3
  // dry days, which is too few, while weaning at 26 days leaves 5 and passes.
  return RoundToInt(kDaysInYear / p.LittersPerYear) - p.WeaningAge - kGestationDays;
}

// Adds the sow, litter, boar and gilt tests to the caller's chain, with the tests in the order in
// which the user should see the messages.
void SowHerd(const TOutDoorPigNumbersV6& p, CheckChain& chain) {
  // The test for a blank value comes before the minimum, since 0 would fail both and "Enter ..."
  // is the more useful text. Fractional entries are compared through SameValue so that a value
  // equal to the limit within rounding, such as 0.5 litters, is accepted; the whole-number entries
  // need no such allowance. Weaning ages of 21 and 49 days are the last accepted ones.
  chain.Fail(p.NumberSows == 0, kMsgSows)
      .Fail(p.WeightCulling == 0, kMsgChopper)
      .Fail(p.WeightCulling < 60, kMsgChopperMin)
      .Fail(p.WeightCulling > 250, kMsgChopperMax)
      .Fail(p.Replacementrate == 0, kMsgReplacement)
      .Fail(p.Replacementrate > 60, kMsgReplacementMax)
      .Fail(p.Replacementrate < 30, kMsgReplacementMin)
      .Fail(IsZero(p.LittersPerYear), kMsgLitters)
      .Fail(p.LittersPerYear < 0.5 && !SameValue(p.LittersPerYear, 0.5), kMsgLittersMin)
      .Fail(p.LittersPerYear > 2.5 && !SameValue(p.LittersPerYear, 2.5), kMsgLittersMax)
      .Fail(IsZero(p.AvLitterSize), kMsgLitterSize)
      .Fail(p.AvLitterSize < 6 && !SameValue(p.AvLitterSize, 6), kMsgLitterSizeMin)
      .Fail(p.AvLitterSize > 16 && !SameValue(p.AvLitterSize, 16), kMsgLitterSizeMax)
      .Fail(p.WeaningAge == 0, kMsgWeaningAge)
      .Fail(p.WeaningAge <= 20, kMsgWeaningAgeMin)
      .Fail(p.WeaningAge >= 50, kMsgWeaningAgeMax)
      .Fail(DryDays(p) < kMinDryDays, kMsgDryDays)
      .Fail(IsZero(p.WeaningWeight), kMsgWeaningWeight)
      .Fail(p.WeaningWeight < 5 && !SameValue(p.WeaningWeight, 5), kMsgWeaningWeightMin)
      .Fail(p.WeaningWeight > 15 && !SameValue(p.WeaningWeight, 15), kMsgWeaningWeightMax)
      .Fail(p.NumberBoars == 0, kMsgBoars);
  // The turnover rate is asked for only when there are boars; 30 and 100 percent both pass.
  if (p.NumberBoars > 0)
    chain.Fail(p.BoarReplacement == 0, kMsgBoarTurnover)
        .Fail(p.BoarReplacement > 100, kMsgBoarTurnoverMax)
        .Fail(p.BoarReplacement < 30, kMsgBoarTurnoverMin);
  // Exactly one of the two gilt entries has to be given: neither fails the first test and both
  // fail the second. Growing days of 84 still pass.
  chain.Fail(IsZero(p.NumberGilts) && p.DaysGrowingGilts == 0, kMsgGilts)
      .Fail(p.NumberGilts > 0 && p.DaysGrowingGilts > 0, kMsgGiltsBoth)
      .Fail(p.DaysGrowingGilts > 84, kMsgGiltDays);
}

// The village times; a failure replaces an earlier message of the sow herd.
void VillageTimes(const TOutDoorPigNumbersV6& p, std::string& message) {
  const int pre = p.VillagePreFarrow, post = p.VillagePostFarrow;
  // The tests run on their own text, because the message may already hold a sow failure that would
  // otherwise keep these tests from reporting.
  std::string text;
  CheckChain chain(text);
  // A total of 70 days is still accepted: 42 days before and 28 after farrowing pass if weaning is
  // at 28 days or later, while 42 and 29 exceed the total. One of the two times may be 0, but not
  // both.
  chain.Fail(pre + post == 0, kMsgVillageTime)
      .Fail(pre > 42, kMsgVillagePre)
      .Fail(post > 42, kMsgVillagePost)
      .Fail(post > p.WeaningAge, kMsgVillagePostWeaning)
      .Fail(pre + post > 70, kMsgVillageTotal);
  // Copied only on failure, so that a pass leaves an earlier sow message in place.
  if (!text.empty()) message = text;
}

// Compares purchase with sale for bought weaners, then requires the sale figures for weaners from
// either source. The caller runs it only while the message is empty.
void GrowersBoughtAndSold(const TOutDoorPigNumbersV6& p, std::string& message) {
  if (p.WeanersBrought > 0) {
    // A carcass of 60 kg stands for 60 / 0.75 = 80 kg live weight, so weaners bought at 85 kg
    // fail. Dividing is needed because the purchase weight is a live weight.
    const double saleLiveWeight = p.AverageGrowerSoldWeight / kCarcassShareOfLiveWeight;  // kg
    CheckChain chain(message);
    chain
        .FailWith(
            saleLiveWeight < p.AveragePurchaseWeight && !SameValue(saleLiveWeight, p.AveragePurchaseWeight),
            [&] {
              return Join(
                  {kMsgPurchaseWeightA, platform::FormatFloat("0", saleLiveWeight), kMsgPurchaseWeightB});
            })
        .Fail(p.AveragePurchaseAge == 0, kMsgPurchaseAge)
        .Fail(p.AveragePurchaseAge >= p.AverageGrowerSoldAge, kMsgPurchaseAgeSold);
  }
  // A blank sale weight makes the estimate above 0, and a blank sale age makes the purchase age
  // look too high. Replacing the message here asks for the blank entry instead of reporting the
  // comparison it caused.
  if (p.WeanersFromOutdoor > 0 || p.WeanersBrought > 0) {
    // These replace a purchase message of this step.
    if (IsZero(p.AverageGrowerSoldWeight))
      message = kMsgSoldWeight;
    else if (p.AverageGrowerSoldAge == 0)
      message = kMsgSoldAge;
  }
}

// Goes through the five classes of kOffPastureClasses and stops after the first class with a
// failure. Within that class all twelve months are read, so with bad values in March and July the
// message names July.
void TimeOffPasture(const TOutDoorPigNumbersV6& p, std::string& message) {
  for (int c = 1; c <= 5 && message.empty(); ++c)
    for (int month = 1; month <= 12; ++month) {
      // A percentage of the month; 0 and 100 are both valid.
      const int value = p.GetMonthOff(c, month);
      // Built for a failure only.
      auto where = [&] { return Join({kOffPastureClasses[c], kIn, MonthName(month)}); };
      if (value < 0) message = std::string(kMsgOffPastureA) + where();
      if (value > 100) message = std::string(kMsgOffPastureMaxA) + where();
    }
}

// What the sale age says about the feeds the growers reach; all flags stay false for a herd
// without growers.
struct Growers {
  bool present = false, past70 = false, past112 = false;
};
// The age flags depend on present, so a sale age left behind in a herd without growers asks for no
// feed.
Growers GrowersOf(const TOutDoorPigNumbersV6& p) {
  Growers g;
  g.present = p.WeanersFromOutdoor > 0 || p.WeanersBrought > 0;
  // The limit itself is not past it: pigs sold at 70 days set neither flag, at 100 days only
  // past70, at 120 days both.
  g.past70 = g.present && p.AverageGrowerSoldAge > 70;
  g.past112 = g.present && p.AverageGrowerSoldAge > 112;
  return g;
}
// Feed group or feed 1..10 that the herd eats.
bool TakesPart(int group, const TOutDoorPigNumbersV6& p, const Growers& g) {
  // Serves feed groups and feeds alike, which works because numbers 1 to 4 mean the same in both
  // tables. Bought weaners sold at 100 days take part in 2 and 3 but not in 4. Numbers from 5 up
  // are sow, boar and gilt feeds and take the default.
  switch (group) {
    case 1:
      return p.CreepFed;
    case 2:
      return g.present;
    case 3:
      return g.past70;
    case 4:
      return g.past112;
    default:
      return true;
  }
}

// Requires all the composition rows of one feed, then tests their limits and relations. The caller
// enters with a chain that has not failed, so the suffix added at the end can only belong to this
// feed.
void FeedComposition(const TOutDoorPigNumbersV6& p, int feed, CheckChain& chain) {
  // One element larger than the row count so that v[k] is row k; v[0] is not used.
  std::array<double, kCompositionValues + 1> v{};
  for (int k = 1; k <= kCompositionValues; ++k) v[k] = p.GetFeedValue(feed, k);
  for (int k = 1; k <= kCompositionValues; ++k)
    if (IsZero(v[k])) {
      // The first blank row is named by its number. Returning here keeps the suffix off a text
      // that already names the feed, and keeps the limits from being tested on incomplete rows.
      chain.FailWith(true, [&] { return Join({kMsgCompositionA, kFeeds[feed], kForRow, WholeText(k)}); });
      return;
    }
  bool nutrientHigh = false;
  // Rows 6 to 13 share one limit of 20 g/kg, so they are folded into one flag and one message.
  for (int k = 6; k <= kCompositionValues; ++k) nutrientHigh = nutrientHigh || v[k] > 20;
  // A part must be strictly smaller than its whole: volatile solids (row 2) below dry matter (row
  // 1), ileal below crude protein (rows 5 and 4), digestible below total P (rows 7 and 6). Equal
  // values fail.
  chain.Fail(v[1] > 1000, kMsgDMMax)
      .Fail(v[2] > 300, kMsgVSMax)
      .Fail(v[1] <= v[2], kMsgVSBelowDM)
      .Fail(v[3] > 18, kMsgMEMax)
      .Fail(v[4] > 250, kMsgCPMax)
      .Fail(v[4] <= v[5], kMsgIleal)
      .Fail(v[6] <= v[7], kMsgDigestibleP)
      .Fail(nutrientHigh, kMsgNutrientMax)
      .SuffixWith([&] { return " for " + std::string(kFeeds[feed]); });
}

}  // namespace

// Returns true exactly when the message ends up empty. Each stage matters to the next, since later
// stages rely on entries that the earlier ones have required.
bool CheckOutdoorPigNumbers(const TOutDoorPigNumbersV6& Pigs, std::string& Message) {
  Message.clear();
  const TOutDoorPigNumbersV6& p = Pigs;
  // A farm without outdoor pigs leaves all of this blank and must pass.
  if (!AnyPigInput(p)) return true;
  if (AnySowHerdInput(p)) {
    CheckChain chain(Message);
    SowHerd(p, chain);
    // Runs even after a failure in SowHerd, because its message takes precedence.
    if (p.SowVillage) VillageTimes(p, Message);
  }
  // This step can overwrite the message, so it is held back while a sow failure is waiting to be
  // reported.
  if (Message.empty()) GrowersBoughtAndSold(p, Message);
  // Passing false makes this chain carry on from the message of the steps above instead of
  // starting afresh.
  CheckChain chain(Message, false);
  // A herd needs sows or bought weaners. Fifty weaners from the farm with no sows and none bought
  // fail the first test; if some are bought as well, the second test reports the farm weaners.
  chain.Fail(p.NumberSows <= 0 && p.WeanersBrought <= 0, kMsgSowsOrGrowers)
      .Fail(p.NumberSows <= 0 && p.WeanersBrought > 0 && p.WeanersFromOutdoor > 0, kMsgWeanersWithoutSows);
  if (chain.Ok()) TimeOffPasture(p, Message);
  // Feeding comes before effluent, and both wait until the numbers have passed.
  chain.Then([&](std::string& m) { CheckOutdoorPigFeeding(p, m); }).Then([&](std::string& m) {
    CheckOutdoorPigEffluent(p, m);
  });
  return chain.Ok();
}

// Checks in three stages: the feeding methods, the daily amounts by group and month, and the
// composition of the feeds in use. The sow and grower methods must be given when those animals are
// present and left blank when they are not.
bool CheckOutdoorPigFeeding(const TOutDoorPigNumbersV6& Pigs, std::string& Message) {
  Message.clear();
  const TOutDoorPigNumbersV6& p = Pigs;
  const Growers g = GrowersOf(p);
  {
    CheckChain chain(Message);
    // With no sows the four methods must be blank; with sows each needs a selection.
    if (p.NumberSows <= 0)
      chain.Fail(p.FeedMethDryMating > 0, kMsgSowFeedNotA)
          .Fail(p.FeedMethDryGestating > 0, kMsgSowFeedNotB)
          .Fail(p.FeedMethLactSows > 0, kMsgSowFeedNotC)
          .Fail(p.FeedMethGilts > 0, kMsgSowFeedNotD);
    else
      chain.Fail(p.FeedMethDryMating == 0, kMsgSowFeedA)
          .Fail(p.FeedMethDryGestating == 0, kMsgSowFeedB)
          .Fail(p.FeedMethLactSows == 0, kMsgSowFeedC)
          .Fail(p.FeedMethGilts == 0, kMsgSowFeedD);
  }
  // The grower tests replace a message of the sow tests.
  std::string growers;
  {
    // Collected in a separate text so that a grower failure is found even when the sow methods
    // have failed.
    CheckChain chain(growers);
    // The grower and finisher ages are required together with the method, whatever the sale age
    // is.
    if (g.present)
      chain.Fail(p.FeedMethGrowers == 0, kMsgGrowerFeed)
          .Fail(p.GrowerAge == 0, kMsgGrowerAge)
          .Fail(p.FinisherAge == 0, kMsgFinisherAge);
    else
      chain.Fail(p.FeedMethGrowers > 0, kMsgGrowerFeedNot);
  }
  // Copied only when there is something to report, otherwise a sow message would be lost.
  if (!growers.empty()) Message = growers;
  CheckChain chain(Message, false);
  // Daily feed of each group that eats, month by month; an amount of 0 or less is no amount.
  for (int group = 1; group <= kLactatingSowGroup && chain.Ok(); ++group) {
    // A group that eats nothing needs no amounts; creep feed, for example, is asked for only when
    // CreepFed is set.
    if (!TakesPart(group, p, g)) continue;
    // Lactating sows may get 12 kg a day, the other groups 10, and the text is chosen by the same
    // test so that it states the limit applied.
    const double limit = group == kLactatingSowGroup ? kMaxLactatingFeed : kMaxFeed;
    const std::string_view limitText = group == kLactatingSowGroup ? kMsgAmount12A : kMsgAmount10A;
    for (int month = 1; month <= 12 && chain.Ok(); ++month) {
      // The loops stop at the first failing month, so the message names the earliest month of the
      // earliest group.
      const double amount = p.GetFeedAmount(group, month);
      // Built for a failure only.
      auto where = [&] { return Join({kFeedGroups[group], kIn, MonthName(month)}); };
      // An amount equal to the limit within rounding passes: 10 kg is accepted for growers, 10.5
      // kg is not.
      chain.FailWith(IsZeroOrNegative(amount), [&] { return std::string(kMsgAmountA) + where(); })
          .FailWith(amount > limit && !SameValue(amount, limit),
                    [&] { return std::string(limitText) + where(); });
    }
  }
  // Composition is looked at only after all amounts have passed, and only for feeds in use, so an
  // unused finisher feed may stay blank.
  for (int feed = 1; feed <= 8 && chain.Ok(); ++feed)
    if (TakesPart(feed, p, g)) FeedComposition(p, feed, chain);
  return chain.Ok();
}

// Checks the straw of the sows, then the barns, then the village. Each part applies under its own
// condition, and where an entry does not belong to the chosen option it must be blank instead of
// being ignored.
bool CheckOutdoorPigEffluent(const TOutDoorPigNumbersV6& Pigs, std::string& Message) {
  const TOutDoorPigNumbersV6& p = Pigs;
  CheckChain chain(Message);
  // Straw of the sows: one management option, or two with the share of the second.
  auto strawOption = [&](int disposal, int storage, int time) {
    // Both straw options use this step and its messages, so the text does not tell which option
    // failed.
    chain.Fail(!InRange(disposal, 1, 4), kMsgStrawMethod);
    // Methods 3 and 4 involve storage. Storage 1 means no storage and must have no time, while 2
    // and 3 need a number of months: method 3 with storage 2 and time 0 asks for the time.
    if (disposal == 3 || disposal == 4)
      chain.Fail(!InRange(storage, 1, 3), kMsgStrawStorage)
          .Fail(storage > 1 && time == 0, kMsgStorageTime)
          .Fail(storage == 1 && time > 0, kMsgNoStorageTime);
    // Methods 1 and 2 have no storage stage, so a storage choice or time left from another method
    // is reported.
    if (disposal == 1 || disposal == 2)
      chain.Fail(storage > 0, kMsgStorageNotRequired).Fail(time > 0, kMsgTimeNotRequired);
  };
  // Straw entries are looked at only for a herd with sows.
  if (p.NumberSows >= 1) {
    chain.Fail(p.StrawperSow == 0, kMsgStraw);
    if (chain.Ok()) strawOption(p.StrawDisposal, p.StrawStorage, p.TimeStorage);
    if (chain.Ok() && p.Has2StrawOptions) {
      // The share of the second option must lie between the ends: 0 counts as not entered, and 100
      // would leave nothing for the first option.
      chain.Fail(p.PropOption2 == 0, kMsgProp2).Fail(p.PropOption2 >= 100, kMsgProp2Max);
      if (chain.Ok()) strawOption(p.StrawDisposal2, p.StrawStorage2, p.TimeStorage2);
    } else if (chain.Ok()) {
      // Without a second option its four entries must all be blank, so values left after the
      // option is switched off are reported.
      chain.Fail(p.PropOption2 != 0, kMsgProp2NotRequired)
          .Fail(p.StrawDisposal2 != 0, kMsgMethod2NotRequired)
          .Fail(p.StrawStorage2 != 0, kMsgStorage2NotRequired)
          .Fail(p.TimeStorage2 != 0, kMsgTime2NotRequired);
    }
  }
  // Barn entries matter only when pigs spend time off pasture.
  if (chain.Ok() && AnyPigMonthOff(p)) {
    // Bedding decides which half of the barn entries is required: straw handling with bedding,
    // effluent and sludge handling without it. The other half must be blank.
    if (p.BeddingInBarn) {
      // Barn straw has its own rules: only methods 1 and 2 exist, and both need a storage choice,
      // whereas those numbers forbid one in strawOption. The two sets of tests therefore cannot be
      // merged.
      chain.Fail(!InRange(p.StrawDisposalBarn, 1, 2), kMsgStrawMethod)
          .Fail(!InRange(p.StrawStorageBarn, 1, 3), kMsgStrawStorage)
          .Fail(p.StrawStorageBarn > 1 && p.TimeStorageBarn == 0, kMsgStorageTime)
          .Fail(p.StrawStorageBarn == 1 && p.TimeStorageBarn > 0, kMsgNoStorageTime)
          .Fail(p.BarnEffManagement > 0, kMsgBarnEffBedding)
          .Fail(p.BarnSludge > 0, kMsgBarnSludgeBedding);
    } else {
      const int system = p.BarnEffManagement;
      // Systems 1, 3, 4 and 5 need a sludge option, and 2 and 6 must not have one. System 4 with
      // no sludge option fails the second test, and system 6 with one fails the third.
      chain.Fail(!InRange(system, 1, 6), kMsgBarnSystem)
          .Fail((system == 1 || InRange(system, 3, 5)) && p.BarnSludge == 0, kMsgBarnSludge)
          .Fail((system == 2 || system == 6) && p.BarnSludge > 0, kMsgBarnSludgeNotRequired)
          .Fail(p.StrawDisposalBarn != 0, kMsgBarnStraw)
          .Fail(p.StrawStorageBarn > 0, kMsgBarnStrawStorage)
          .Fail(p.TimeStorageBarn > 0, kMsgBarnStrawTime);
    }
  }
  if (p.SowVillage) {
    const int system = p.VillageEffluent;
    // The village systems follow the same numbering as the barn systems: 1 and 3 to 5 need a
    // sludge option, 2 and 6 exclude it.
    chain.Fail(!InRange(system, 1, 6), kMsgVillageSystem)
        .Fail((system == 1 || InRange(system, 3, 5)) && p.VillagePondSlurry == 0, kMsgVillageSludge)
        .Fail((system == 2 || system == 6) && p.VillagePondSlurry > 0, kMsgVillageSludgeNotRequired);
  } else {
    // A system chosen without a village is reported, so that a leftover selection does not go
    // unnoticed.
    chain.Fail(p.VillageEffluent > 0, kMsgVillageNotRequired);
  }
  return chain.Ok();
}

}  // namespace tarvo::farm
