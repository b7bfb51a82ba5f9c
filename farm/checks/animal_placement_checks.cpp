/*
 * Tests whether the places entered for the farm's animals agree with each other: pads, feed pads,
 * milking shed, stand-off, grazing off and blocks. Each check stands alone, returns true when its
 * inputs agree and otherwise leaves one sentence for the user in Message, so several faults in one
 * check still give one text. Some checks stop at the first fault while others run on and let a
 * later fault replace an earlier one, so loop order decides what the user reads. Most placement
 * tests work by animal type and month on tables of the shared model state, which must be filled
 * before the checks run. The checks read that state through a const reference and do not write to
 * it.
 */
#include "farm/checks/animal_placement_checks.h"

#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/float_compare.h"
#include "platform/number_format.h"

// Reads (model state): the monthly placement tables MonthlyGrazeOffPercent, MonthlyPadPercent,
// MonthlyFeedPadPercent, MonthlyInShedPercent, MonthlyStandOffPercent and their hours,
// AnimalOnBlocks, BlockMonthlyAnimalPresence, BlockAnimalTypePresent, ModelBlockTypes,
// ModelBlockNames, ModelBlockCount, AnimalTypePresent, AnimalUsesWinterPad, AnimalAnnualME,
// AnimalMonthlyME, DairyMonthlyProductionRatio, GoatMonthlyProductionRatio; the farm's wintering pads and
// outdoor-pig inputs.
namespace tarvo::farm {
namespace {

constexpr double kAll = 100.0;         // percent of the animals
// Unit is percent times hours: 100 % x 24 h = 2400. The hours test in OverPlaced sums its products
// in this unit without dividing by 100.
constexpr double kAllDayAll = 2400.0;  // 100 % of the animals for 24 hours
constexpr double kHoursPerDay = 24.0;
// Compared for equality with a whole-number sum of twelve monthly percentages: eleven months at
// 100 and one at 99 give 1199, which does not count as all year.
constexpr int kBarnAllYear = 1200;  // 12 months of 100 % in barns
constexpr int kDairy = 1, kDairyGoats = 6, kOutdoorPigs = 7;
constexpr int kPastoral = 1, kFodderCrop = 2, kFruitCrop = 4, kCrop = 5, kOutdoorPigBlock = 6;
// The types CheckPadAnimalsGrazing goes through. Types 3 and 7 are not in the list, so their pad
// entries are not looked at there.
constexpr int kPadTypes[] = {1, 2, 4, 5, 6};

// Messages.
constexpr std::string_view kMsgPadNotOnFarm =
    " animals placed on wintering pad/barn/animal shelter are not present on the farm during ";
constexpr std::string_view kMsgFeedPadNotOnFarm =
    " animals placed on feed pad are not present on the farm during ";
constexpr std::string_view kMsgInShedNotOnFarm =
    " animals feeding in the milking shed but they are not present on the farm during ";
// The stand-off branch names the stand-off pad (the feed pad has its own branch above).
constexpr std::string_view kMsgStandOffNotOnFarm =
    " animals on the stand-off pad but they are not present on the farm during ";
// Stands between the month name and the closing sentence in PlacedButAbsent.
constexpr std::string_view kMsgCheckStockA = ". ";
constexpr std::string_view kMsgCheckStockPad = " Check stock numbers or management options ";
constexpr std::string_view kMsgCheckStock = " Check stock numbers or management options";
// This text and the other results of OverPlaced end in "for " because CheckAnimalsOnPads appends
// the animal name and month directly. A new text needs the same ending.
constexpr std::string_view kMsgAllGrazedOff =
    "All animals are grazed off but animals are also listed as being on either on the feed pad, wintering "
    "pad/animal shelter or stand off pad  for ";
constexpr std::string_view kMsgStandOffAllOff =
    "Animals are on the stand-off pad but all animals are grazed off or on wintering pad/animal shelter  "
    "for ";
constexpr std::string_view kMsgPadFeedGrazeOver =
    "Percentage of animals off the pasture and on feed pad, wintering pad/animal shelter or grazed off was "
    "greater than 100% for ";
constexpr std::string_view kMsgPadGrazeOver =
    "Percentage of animals on wintering pad/animal shelter or and grazed off was greater than 100% for ";
constexpr std::string_view kMsgFeedGrazeOver =
    "Percentage of animals on feed pads and grazed off was greater than 100% for ";
constexpr std::string_view kMsgStandOffGrazeOver =
    "Percentage of animals on standoff pads and grazed off was greater than 100% for ";
constexpr std::string_view kMsgHoursOver =
    "The proportion of herd time off pasture for for each management system (feed pad, wintering pad/animal "
    "shelter, standoff pad and grazing off) is estimated as percentage of animals times the number of hours. "
    " This has exceeded the maximum value of 100% of animals * 24 hours per day for ";
constexpr std::string_view kMsgOnBlockA = " are selected as been on block ";
constexpr std::string_view kMsgIn = " in ";
constexpr std::string_view kMsgNotOnFarm = " but they are not on the farm";
constexpr std::string_view kMsgAllGrazedOffMonth = " but are all grazed off in that month";
constexpr std::string_view kMsgAllOnPadMonth = " but are all on wintering pad/animal shelters in that month";
constexpr std::string_view kMsgAllOffAndPadMonth =
    " but are all grazed off and on wintering pad/animal shelters in that month";
// The two halves enclose the formatted grazing hours, and the month name follows the second half.
constexpr std::string_view kMsgPadGrazingA = " are on winteringpad/animal shelters but are grazing for ";
constexpr std::string_view kMsgPadGrazingB =
    " hours, but these animals are not present on pastoral, crop or fruit blocks in ";
constexpr std::string_view kMsgPadAllA = "For ";
constexpr std::string_view kMsgPadAllB =
    ", all animals are entered as being on the winteringpad/animal shelters and not grazing pasture in ";
constexpr std::string_view kMsgPadAllC = " but these animals are also entered as being on blocks";
constexpr std::string_view kMsgDairyShedOutsideLactation =
    "Dairy cows can only be fed in the milking shed during the lactation period - currently animals are  in "
    "the milking shed in ";
constexpr std::string_view kMsgOutsideLactationB = " which is outside the lactation period";
constexpr std::string_view kMsgGoatShedOutsideLactation =
    "Animals can only use the feed pad or in-shed feeding during the lactation period - currently animals "
    "are on the feed pad or in-shed feeding is occuring in ";
// The parts A to E are joined into one sentence, with the month between A and B. Each later part
// names one more place where the animals could have been entered.
constexpr std::string_view kMsgNotLocatedA = " numbers indicate that animals are on the farm in ";
constexpr std::string_view kMsgNotLocatedB =
    " but they are not recorded as being grazed off (see 'Animal numbers' data pane),";
constexpr std::string_view kMsgNotLocatedC =
    " on a wintering pad/animal shelter (see 'Animal management' data pane), ";
constexpr std::string_view kMsgNotLocatedD =
    " on pasture (see 'Animals on block' data pane, including 'Monthly grazing' option if used)";
constexpr std::string_view kMsgNotLocatedE =
    " on crops or fodder crops, or only grazing seed crops in the harvest month";
// The texts for CheckAnimalsForBlocks end in a colon and a space because the block's name is
// appended as it stands.
constexpr std::string_view kMsgNoAnimalsPastoral =
    "No animals have been entered - these are required for pastoral blocks: ";
constexpr std::string_view kMsgAllPadPastoral =
    "All animals are on a wintering pad/barn/animal shelter for 100% of the time.  A pastoral block requires "
    "animals on farm to be able to graze pastoral blocks for a period of time for block : ";
constexpr std::string_view kMsgNoAnimalsFodder =
    "No animals have been entered - these are required for fodder blocks: ";
constexpr std::string_view kMsgAllPadFodder =
    "All animals are on a wintering pad/barn/animal shelter for 100% of the time.  A fodder crop block that "
    "is part of a pastoral system requires animals on farm to be able to graze pastoral blocks for a period "
    "of time for block : ";
constexpr std::string_view kMsgNoAnimalsFruit =
    "No animals have been entered - these are required for fruit blocks that have animals grazing them for "
    "block : ";
constexpr std::string_view kMsgNoAnimalsCrop =
    "No animals have been entered - these are required for cropping blocks that have animals grazing them "
    "for block : ";
constexpr std::string_view kMsgAllPadFruit =
    "All animals are on a wintering pad/barn/animal shelter for 100% of the time.  A fruit crop block that "
    "has animals grazing requires animals to be available to graze the block for a period of time for block "
    ": ";
constexpr std::string_view kMsgAllPadCrop =
    "All animals are on a wintering pad/barn/animal shelter for 100% of the time.  A cropping block that has "
    "animals grazing requires animals to be available to graze the block for a period of time for block : ";
constexpr std::string_view kMsgVelvet =
    "Velvet weight has been entered but there are no male deer on the farm";
constexpr std::string_view kMsgAntler =
    "Antler weight has been entered but there are no male deer on the farm";
constexpr std::string_view kMsgMatingInBarns =
    "Mating sows that are in barns all the time can not also be on blocks";
constexpr std::string_view kMsgDryInBarns =
    "Gestating sows that are in barns all the time can not also be on blocks";
constexpr std::string_view kMsgLactatingInBarns =
    "Lactating sows that are in barns all the time can not also be on blocks";
constexpr std::string_view kMsgGiltsInBarns =
    "Gilts and boars that are in barns all the time can not also be on blocks";
constexpr std::string_view kMsgLactatingNoSows =
    "Area entered for lactating sows but these are not on the farm";
constexpr std::string_view kMsgMatingNoSows = "Area entered for mating sows but these are not on the farm";
constexpr std::string_view kMsgDryNoSows = "Area entered for gestating sows but these are not on the farm";
constexpr std::string_view kMsgGiltsNoSows =
    "Area entered for acclimatisation of gilts and replacement boars but these are not on the farm";
constexpr std::string_view kMsgLactatingArea =
    "Enter percent of area used for lactating sows in at least one outdoor pig block";
constexpr std::string_view kMsgMatingArea =
    "Enter percent of area used for mating sows in at least one outdoor pig block";
constexpr std::string_view kMsgDryArea =
    "Enter percent of area used for gestating sows in at least one outdoor pig block";
constexpr std::string_view kMsgGiltsArea =
    "Enter percent of area used for acclimatisation of gilts and replacement boars in at least one outdoor "
    "pig block";
constexpr std::string_view kMsgGrowersNotOnFarm =
    "Area entered for growers and finishers but these are not on the farm";
constexpr std::string_view kMsgGrowersArea =
    "Enter percent of area used for growers and finishers in at least one outdoor pig block";

// Const access: the checks in this namespace can read the model state through it but cannot change
// it by accident.
const TModelWorkingArrays& W() { return ModelWorkingArrays; }

// Percentages and percent-hours are real numbers: compared within tolerance.
bool Above(double x, double limit) { return CompareFloat(x, limit) > 0; }
// A sum that misses the limit only by rounding counts as equal to it, so it is neither Above nor
// Below. Shares meant to total 100 therefore do not fail for a stray last digit.
bool Below(double x, double limit) { return CompareFloat(x, limit) < 0; }
// Takes in values equal to the limit within tolerance, where Above leaves them out.
bool AtLeast(double x, double limit) { return FloatGreaterOrEqual(x, limit); }
bool Same(double x, double limit) { return CompareFloat(x, limit) == 0; }

// For the start of a message; NameInMonth uses the other form of the name, for use inside or at
// the end of a sentence.
std::string Capitalised(int t) { return std::string(AnimalTypeLabel(t)); }
std::string Month(int m) { return std::string(MonthName(m)); }
std::string NameInMonth(int t, int m) {
  return std::string(AnimalTypeName(t)) + std::string(kMsgIn) + Month(m);
}

// One type's entries for one month: percent grazed off (G), on the wintering pad (P), on the feed
// pad (F), in the milking shed (I) and on stand-off (S), then the hours for pad, feed pad and
// stand-off. The milking shed has no hours here and grazing off counts as a full day.
struct Placement {
  double G, P, F, I, S, PH, FH, SH;
};
Placement PlacementOf(int t, int m) {
  const auto& w = W();
  // Filled by position, and all members are doubles, so a changed order in Placement would compile
  // and silently swap values. Change both together.
  return {w.MonthlyGrazeOffPercent(t, m), w.MonthlyPadPercent(t, m),      w.MonthlyFeedPadPercent(t, m),
          w.MonthlyInShedPercent(t, m),   w.MonthlyStandOffPercent(t, m), w.MonthlyPadHours(t, m),
          w.MonthlyFeedPadHours(t, m),    w.MonthlyStandOffHours(t, m)};
}

// Step 1: animals placed somewhere while the type is not on the farm.
std::string PlacedButAbsent(int t, int m, const Placement& p) {
  // Default closing; only the wintering pad branch replaces it.
  std::string_view text, closing = kMsgCheckStock;
  // The first place with animals gives the text. With 0 % on the pad, 30 % on the feed pad and 20
  // % on stand-off, only the feed pad is named.
  if (p.P > 0) {
    text = kMsgPadNotOnFarm;
    closing = kMsgCheckStockPad;
  } else if (p.F > 0) {
    text = kMsgFeedPadNotOnFarm;
  } else if (p.I > 0) {
    text = kMsgInShedNotOnFarm;
  } else if (p.S > 0) {
    text = kMsgStandOffNotOnFarm;
  } else {
    // Nothing placed gives an empty text, which the caller takes as no fault.
    return {};
  }
  return Capitalised(t) + std::string(text) + Month(m) + std::string(kMsgCheckStockA) + std::string(closing);
}

// Step 2: shares and hours off pasture that cannot add up.
std::string_view OverPlaced(const Placement& p) {
  // Nothing off pasture cannot add up to more than all of the animals (nor can its hours).
  if (p.G == 0 && p.P == 0 && p.F == 0 && p.S == 0) return {};
  // Must come before the sum tests: with 100 % grazed off and 10 % on the pad, the test of pad
  // plus grazing off would also fail, but with a less exact text. The milking shed share is not
  // part of any test in this function.
  if (Same(p.G, kAll) && (p.P > 0 || p.F > 0 || p.S > 0)) return kMsgAllGrazedOff;
  // Reaching 100 is enough here, since nobody is left for stand-off: 60 % grazed off and 40 % on
  // the pad fail with 10 % on stand-off, though no share exceeds 100.
  if (AtLeast(p.P + p.G, kAll) && p.S > 0) return kMsgStandOffAllOff;
  // The three-way test names both pads: with either of them empty one of the two-way tests below
  // says which shares overlap.
  if (p.P > 0 && p.F > 0 && Above(p.P + p.F + p.G, kAll)) return kMsgPadFeedGrazeOver;
  // Example: 70 % on the pad and 40 % grazed off make 110. If 20 % were also on the feed pad, the
  // three-way test above would have answered first with 130.
  if (Above(p.P + p.G, kAll)) return kMsgPadGrazeOver;
  if (Above(p.F + p.G, kAll)) return kMsgFeedGrazeOver;
  // Stand-off is added only to grazing off, not to the pads, because the same animals may use both
  // on one day. Such overlaps are left to the hours test.
  if (Above(p.S + p.G, kAll)) return kMsgStandOffGrazeOver;
  // Catches days that are too long although the shares fit. With 50 % grazed off, 40 % on the pad
  // for 24 h and 50 % on stand-off for 12 h, the share sums are 90 and 100, but the hours give
  // 1200 + 960 + 600 = 2760, above 2400.
  if (Above(p.S * p.SH + p.F * p.FH + p.G * kHoursPerDay + p.P * p.PH, kAllDayAll)) return kMsgHoursOver;
  return {};
}

// True when the type is on at least one block in the month, whichever block that is.
bool OnSomeBlock(int t, int m) { return W().AnimalOnBlocks(t, m); }

}  // namespace

// Runs two tests on each type and month: placed while absent, then shares or hours that add up to
// too much. The absence test goes on after a failure and the last one wins. The second test runs
// only while there is no message, so an overlap found for type 1 is still replaced if type 2 is
// placed while absent.
bool CheckAnimalsOnPads(const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message) {
  Message.clear();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    for (int m = 1; m <= 12; ++m) {
      const Placement p = PlacementOf(t, m);
      // Only animals placed somewhere can be placed while absent.
      const bool placed = p.P > 0 || p.F > 0 || p.I > 0 || p.S > 0;
      // An absent type is let through when all its animals are on the pad or all are grazed off;
      // the comparison with 100 is within tolerance.
      if (!MonthlyStockPresence(t, m) && placed && Below(p.P, kAll) && Below(p.G, kAll)) {
        std::string text = PlacedButAbsent(t, m, p);
        if (!text.empty()) Message = std::move(text);  // a later failure replaces an earlier one
      }
      // Any standing message, also one from an earlier type, switches the overlap test off for the
      // rest of the run.
      if (!Message.empty()) continue;
      const std::string_view over = OverPlaced(p);
      if (!over.empty()) {
        Message = std::string(over) + NameInMonth(t, m);
        // Leaves only this type's months. The types after it are still tested for absence.
        break;
      }
    }
  }
  return Message.empty();
}

// Stops at the first block and type at fault. It reads the presence table of the model state,
// whereas CheckAnimalsOnPads and CheckAnimalsLocated get theirs from the caller.
bool CheckAnimalsOnBlockPresent(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  const auto& w = W();
  const int count = FarmBlockCount(Farm);
  // The count comes from the farm's inputs, so the second bound keeps n within the block tables.
  for (int n = 1; n <= count && n <= kMaxBlocks; ++n) {
    const TBlockV6& block = BlockAt(Farm, n);
    // Only pastoral and fruit blocks with monthly grazing entered are tested; other blocks pass.
    if ((block.BlockType != kPastoral && block.BlockType != kFruitCrop) || !block.HasMonthGrazing()) continue;
    const std::string& name = w.ModelBlockNames(n);
    for (int t = 1; t <= kAnimalTypes; ++t) {
      std::string months;
      for (int m = 1; m <= 12; ++m) {
        // Collects every month in which the type is on this block but not on the farm, so one
        // message lists them all, such as "May, June".
        if (!w.BlockMonthlyAnimalPresence(n, t, m) || w.MonthlyStockPresence(t, m)) continue;
        if (!months.empty()) months += ", ";
        months += Month(m);
      }
      if (!months.empty()) {
        Message = Capitalised(t) + std::string(kMsgOnBlockA) + name + std::string(kMsgIn) + months +
                  std::string(kMsgNotOnFarm);
        return false;
      }
      for (int m = 1; m <= 12; ++m) {
        const double G = w.MonthlyGrazeOffPercent(t, m), P = w.MonthlyPadPercent(t, m);
        if (w.MonthlyStockPresence(t, m) || !Same(G + P, kAll)) continue;
        const std::string_view tail = Same(G, kAll)
                                          ? kMsgAllGrazedOffMonth
                                          : (Same(P, kAll) ? kMsgAllOnPadMonth : kMsgAllOffAndPadMonth);
        Message = Capitalised(t) + std::string(kMsgOnBlockA) + name + std::string(kMsgIn) + Month(m) +
                  std::string(tail);
        return false;
      }
    }
  }
  return true;
}

// Compares each pad's entries with the blocks: animals that leave the pad to graze need a block,
// and animals that are on it all day must not be on one. The last fault found gives the message.
bool CheckPadAnimalsGrazing(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  for (const int t : kPadTypes) {
    if (!W().AnimalUsesWinterPad(t)) continue;
    const TWinterPadV6& pad = FindWinterPad(Farm, t);
    for (int m = 1; m <= 12; ++m) {
      const double hours = pad.GetPadMonthTime(m);
      // Grazing while on no block names the month and the later months go on; a type all on the
      // pad ends its months.
      if (hours > 0 && !OnSomeBlock(t, m)) {
        Message = Capitalised(t) + std::string(kMsgPadGrazingA) + platform::FormatFloat("#.#", hours) +
                  std::string(kMsgPadGrazingB) + Month(m);
      } else if (Same(pad.GetPadMonthProp(m), kAll)) {
        // Being on a block is a contradiction only with zero grazing hours. All animals on the pad
        // with some grazing hours and a block to graze is a valid entry.
        if (IsZero(hours) && OnSomeBlock(t, m))
          Message = std::string(kMsgPadAllA) + Capitalised(t) + std::string(kMsgPadAllB) + Month(m) +
                    std::string(kMsgPadAllC);
        // Leaves the months of this type whether or not a message was set; the next type still
        // runs.
        break;
      }
    }
  }
  return Message.empty();
}

bool CheckLactationFeeding(std::string& Message) {
  Message.clear();
  const auto& w = W();
  // Month by month, dairy then goats: the last failing month gives the message. The goats' lactation
  // share of the month's ME is 0 outside their lactation, as the dairy ratio is.
  for (int m = 1; m <= 12; ++m) {
    // A ratio of zero marks a month without milk production. If dairy cows and goats both fail in
    // the same month, the goats' text stands because their test runs second.
    if (w.MonthlyInShedPercent(kDairy, m) > 0 && IsZero(w.DairyMonthlyProductionRatio(m)))
      Message = std::string(kMsgDairyShedOutsideLactation) + Month(m) + std::string(kMsgOutsideLactationB);
    if (w.MonthlyInShedPercent(kDairyGoats, m) > 0 && IsZero(w.GoatMonthlyProductionRatio(m)))
      Message = std::string(kMsgGoatShedOutsideLactation) + Month(m);
  }
  return Message.empty();
}

// Looks for animals that are on the farm but nowhere in the entries, and returns at the first such
// type and month.
bool CheckAnimalsLocated(const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message) {
  Message.clear();
  const auto& w = W();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    for (int m = 1; m <= 12; ++m) {
      // With 30 % grazed off and 40 % on the pad, the other 30 % must be somewhere, so the type
      // has to be on a block. At 100 % nobody is left to place and the month passes. The share on
      // the block itself is not compared.
      if (!MonthlyStockPresence(t, m) ||
          !Below(w.MonthlyGrazeOffPercent(t, m) + w.MonthlyPadPercent(t, m), kAll) || OnSomeBlock(t, m))
        continue;
      Message = Capitalised(t) + std::string(kMsgNotLocatedA) + Month(m) + std::string(kMsgNotLocatedB) +
                std::string(kMsgNotLocatedC) + std::string(kMsgNotLocatedD) + std::string(kMsgNotLocatedE);
      return false;
    }
  }
  return true;
}

// Returns at the first block that needs grazing animals the farm cannot supply. The farm-wide
// flags are worked out once, before the blocks are gone through.
bool CheckAnimalsForBlocks(std::string& Message) {
  Message.clear();
  const auto& w = W();
  bool anyME = false, anyPresent = false, anyGrazing = false;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // Outdoor pigs do not count as grazing stock: a farm with pigs alone fails on its first
    // pastoral block.
    if (t == kOutdoorPigs) continue;
    anyME = anyME || w.AnimalAnnualME(t) > 0;
    anyPresent = anyPresent || w.AnimalTypePresent(t);
    for (int m = 1; m <= 12; ++m)
      anyGrazing = anyGrazing || (w.AnimalMonthlyME(t, m) > 0 && (Below(w.MonthlyPadPercent(t, m), kAll) ||
                                                                  IsNonZero(w.MonthlyPadHours(t, m))));
  }
  // Needs a type that is present, so a farm with no animals does not count as having them all on
  // the pad.
  const bool allOnPad = anyPresent && !anyGrazing;
  for (int n = 1; n <= w.ModelBlockCount && n <= kMaxBlocks; ++n) {
    const int type = w.ModelBlockTypes(n);
    std::string_view text;
    if (type == kPastoral) {
      // Missing animals are tested before animals kept on the pad, so the user is told the more
      // basic fault first. An empty text means the block passes.
      text = !anyME ? kMsgNoAnimalsPastoral : (allOnPad ? kMsgAllPadPastoral : std::string_view{});
    } else if (type == kFodderCrop) {
      text = !anyME ? kMsgNoAnimalsFodder : (allOnPad ? kMsgAllPadFodder : std::string_view{});
    } else if (type == kFruitCrop || type == kCrop) {
      bool grazed = false;
      for (int t = 1; t <= kAnimalTypes; ++t) grazed = grazed || w.BlockAnimalTypePresent(n, t);
      // Fruit and crop blocks need animals only if some type is entered on them; pastoral and
      // fodder blocks need them regardless.
      if (!grazed) continue;
      const bool fruit = type == kFruitCrop;
      if (!anyME)
        text = fruit ? kMsgNoAnimalsFruit : kMsgNoAnimalsCrop;
      else if (allOnPad)
        text = fruit ? kMsgAllPadFruit : kMsgAllPadCrop;
    }
    // Block types without a branch above keep an empty text and pass.
    if (!text.empty()) {
      Message = std::string(text) + w.ModelBlockNames(n);
      return false;
    }
  }
  return true;
}

// With VelvetAntlerProduced true neither weight is tested. Otherwise any weight above zero is a
// fault; zero counts as not entered.
bool CheckDeerVelvetAntler(bool VelvetAntlerProduced, int VelvetIn, int AntlerIn, std::string& Message) {
  CheckChain chain(Message);
  if (!VelvetAntlerProduced) chain.Fail(VelvetIn > 0, kMsgVelvet).Fail(AntlerIn > 0, kMsgAntler);
  return chain.Ok();
}

// Works in two stages: each outdoor pig block is tested against classes kept in barns all year,
// then the areas summed over the blocks are tested against the pigs on the farm. The second stage
// runs only if every block passes the first.
bool CheckOutdoorPigs(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  const TStockReconV6& recon = ChildOrEmpty<TStockReconV6>(&Farm);
  const TOutDoorPigNumbersV6& pigs = ChildOrEmpty<TOutDoorPigNumbersV6>(&recon);
  // Entry 0 is unused so that the index equals the pig class: 1 mating, 2 gestating, 3 lactating,
  // 4 gilts and boars.
  int inBarns[5] = {};  // [class 1..4]: the 12 monthly percentages in barns
  for (int k = 1; k <= 4; ++k)
    for (int m = 1; m <= 12; ++m) inBarns[k] += pigs.GetMonthOff(k, m);
  const bool matingInBarns = inBarns[1] == kBarnAllYear, dryInBarns = inBarns[2] == kBarnAllYear,
             lactatingInBarns = inBarns[3] == kBarnAllYear, giltsInBarns = inBarns[4] == kBarnAllYear;
  // Sums of area percentages over blocks, so they may exceed 100. They serve only to tell whether
  // a class has any area at all.
  long long lactating = 0, mating = 0, dry = 0, gilts = 0, growers = 0;
  const int count = FarmBlockCount(Farm);
  for (int n = 1; n <= count; ++n) {
    const TBlockV6& block = BlockAt(Farm, n);
    if (block.BlockType != kOutdoorPigBlock) continue;
    const TBlockOutDoorPigsV6* area = FindChild<TBlockOutDoorPigsV6>(&block);
    // A pig block without area inputs adds nothing to the sums and is not tested itself.
    if (area == nullptr) continue;
    lactating += area->areaSowslactating;
    mating += area->areaSowsmating;
    dry += area->areaSowsdry;
    gilts += area->areaGilts;
    growers += area->areaGrowers;
    // A new chain for each block. Its suffix lambda holds a reference to this step's block, so the
    // chain must not outlive the loop step.
    CheckChain chain(Message);
    chain.Fail(matingInBarns && area->areaSowsmating >= 1, kMsgMatingInBarns)
        .Fail(dryInBarns && area->areaSowsdry > 0, kMsgDryInBarns)
        .Fail(lactatingInBarns && area->areaSowslactating > 0, kMsgLactatingInBarns)
        .Fail(giltsInBarns && area->areaGilts > 0, kMsgGiltsInBarns)
        .SuffixWith([&] { return ForBlockSuffix(block.Name); });
    if (chain.Failed()) return false;
  }
  CheckChain chain(Message);
  // Gilts and boars depend on the number of sows as well: without sows, any area entered for one
  // of the four classes is a fault.
  if (pigs.NumberSows < 1) {
    chain.Fail(lactating >= 1, kMsgLactatingNoSows)
        .Fail(mating >= 1, kMsgMatingNoSows)
        .Fail(dry >= 1, kMsgDryNoSows)
        .Fail(gilts > 0, kMsgGiltsNoSows);
  } else {
    // One block with some area is enough for a class: 40 on one block and 0 on another sum to 40
    // and pass. A class in barns all year needs none.
    chain.Fail(lactating < 1 && !lactatingInBarns, kMsgLactatingArea)
        .Fail(mating < 1 && !matingInBarns, kMsgMatingArea)
        .Fail(dry < 1 && !dryInBarns, kMsgDryArea)
        .Fail(gilts < 1 && !giltsInBarns, kMsgGiltsArea);
  }
  // Growers are judged by weaners, kept from the outdoor herd or brought in, and not by sows. A
  // farm that only buys weaners therefore still needs an area for growers.
  const bool growersRaised = pigs.WeanersFromOutdoor + pigs.WeanersBrought >= 1;
  // Tests both directions: area without growers, and growers without area.
  chain.Fail(!growersRaised && growers > 0, kMsgGrowersNotOnFarm)
      .Fail(growersRaised && growers < 1, kMsgGrowersArea);
  return chain.Ok();
}

}  // namespace tarvo::farm
