/*
 * Checks the stock reconciliation mob by mob, then the herd inputs that depend on which classes
 * were found. MobLoop drives each of the five grids: it scans a mob's fields and month rows, skips
 * the mob if it is empty, runs the grid's own tests and records the class in a GridSummary, which
 * the herd tests then read. CheckWeanedReplacements stands apart and compares the months in which
 * weaned young stock have numbers with the birth or weaning month. Failures travel as text in
 * Message, and the first one ends the work on a grid.
 */
#include "farm/checks/farm_mob_checks.h"

// Reads: the farm tree (the five stock-reconciliation grids, their month rows, the herd inputs),
// InputCheckState.AnimalClassPresent and the model's climate index. Writes nothing.
#include <array>
#include <string_view>

#include "farm/checks/animal_placement_rules.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

namespace {

// Messages of the mob checks.
constexpr std::string_view kMsgNegativeA = "Negative value entered for mob ";
constexpr std::string_view kMsgNegativeB = " and row ";
constexpr std::string_view kForMob = " for mob ";
constexpr std::string_view kMsgInvalidClass = "Invalid animal class";
constexpr std::string_view kMsgSelectClass = "Select animal class";
constexpr std::string_view kMsgSelectBreed = "Select animal breed";
constexpr std::string_view kMsgEnterNumbers = "Enter stock numbers for each month";
constexpr std::string_view kMsgCarcassHigh = "Carcass weight should be less than 70% of final weight";
constexpr std::string_view kMsgCarcassLow = "Carcass weight should be greater than 30% of final weight";
constexpr std::string_view kMsgHerdOnceA = "Milking herd ";
constexpr std::string_view kMsgHerdOnceB = " can only be selected once";
// The wordings of this request differ only in capitals and a doubled blank, and the grid and class
// decide which one is used. Merging them would change the text that users see.
constexpr std::string_view kMsgAgeLowerTwoBlanks =
    "Enter age (months) or live weight start (kg)  for the first month numbers are entered";
constexpr std::string_view kMsgAgeLower =
    "Enter age (months) or live weight start (kg) for the first month numbers are entered";
constexpr std::string_view kMsgAgeCapital =
    "Enter Age (months) or live weight start (kg) for the first month numbers are entered";
constexpr std::string_view kMsgAgeCapitalTwoBlanks =
    "Enter Age (months) or Live weight start (kg)  for the first month numbers are entered";
constexpr std::string_view kMsgReplacementAge =
    "Start age of dairy replacement animals must be less than 36 months";
constexpr std::string_view kMsgSource = "Select source of animals";
constexpr std::string_view kMsgFateCalves = "Select fate of calves";
constexpr std::string_view kMsgSexCalves = "Select sex of calves";
constexpr std::string_view kMsgSexOption = "Invalid sex option";
constexpr std::string_view kMsgFate = "Select fate of animals";
constexpr std::string_view kMsgHoggetOption = "Invalid hogget lambing option";
constexpr std::string_view kMsgSexLambs = "Select sex of lambs";
constexpr std::string_view kMsgHeiferOption = "Invalid heifer calving option";
constexpr std::string_view kMsgSexWeaners = "Select sex of weaners";
constexpr std::string_view kMsgStartNumber = "Enter valid start number";
constexpr std::string_view kMsgFromMob = "Enter valid number transferred from another mob";
constexpr std::string_view kMsgToMob = "Enter valid number transferred to another mob";
constexpr std::string_view kMsgGrazeReturn = "Enter valid number returned from grazing off";
constexpr std::string_view kMsgGrazeOff = "Enter valid number grazed off";
constexpr std::string_view kMsgDeaths = "Enter valid number of deaths";
constexpr std::string_view kMsgBrought = "Enter valid number brought";
constexpr std::string_view kMsgSoldStore = "Enter valid number sold to store";
constexpr std::string_view kMsgSoldWorks = "Enter valid number sold to works";
constexpr std::string_view kMsgEndNumber = "Change in numbers at end of the month must be greater than zero";
constexpr std::string_view kMsgValidMonth = "Enter valid month (1-12)";
constexpr std::string_view kMsgValidDayA = "Enter valid day number for ";
constexpr std::string_view kMsgEnterMonth = "Enter a month";
constexpr std::string_view kMsgEnterDay = "Enter a day";
constexpr std::string_view kMsgDayRangeA = "Enter a valid day (less than ";
constexpr std::string_view kMsgDayRangeB = " days for ";
constexpr std::string_view kMsgMilkSolidsYield = "Enter total milk solids yield";
constexpr std::string_view kMsgMilkVolume = "Enter valid milk volume";
constexpr std::string_view kMsgFat = "Enter valid fat yield";
constexpr std::string_view kMsgLactRange =
    "Enter valid lactation length - a value between 100 and 335 days inclusive is allowed";
constexpr std::string_view kMsgLactShort =
    "Lactation length should have a value between 100 and 335 days inclusive";
constexpr std::string_view kMsgReplacementRange =
    "Dairy replacement rate as a percentage of the dairy milking herd should be between 0 and 100% inclusive";
constexpr std::string_view kMsgReplacementMin =
    "Minimum dairy replacements as a percentage of the dairy milking herd is 5%/year";
constexpr std::string_view kMsgCalvingMonth = "Enter calving month";
constexpr std::string_view kMsgHerd2Dates =
    "Calving date for a milking herd 2 has been entered in 'Calving times' dialog but no cows have been "
    "allocated "
    "to milking herd 2 - please clarify";
constexpr std::string_view kMsgHerd3Dates =
    "Calving date for a milking herd 3 has been entered in 'Calving times' dialog but no cows have been "
    "allocated "
    "to milking herd 3 - please clarify";
constexpr std::string_view kMsgHerd1None =
    "Calving data has been entered for at least one milking herd but none had been entered for milking herd "
    "1";
constexpr std::string_view kMsgHerd2None =
    "Calving data has been entered for at least one milking herd but none had been entered for milking herd "
    "2";
constexpr std::string_view kMsgHerd3None =
    "Calving data has been entered for at least one milking herd but none had been entered for milking herd "
    "3";
constexpr std::string_view kMsgNoMilkers =
    "Dairy system requires at least 1 dairy milker mob. For farms running dairy replacements only, enter "
    "these "
    "under beef animals";
constexpr std::string_view kMsgLambing = "Enter a valid lambing percentage";
constexpr std::string_view kMsgLambingHigh = "Lambing percentage must be less than or equal 400%";
constexpr std::string_view kMsgEweReplacements =
    "Ewe replacements as a percentage of the ewe breeding herd should be between 5 and 100% inclusive";
constexpr std::string_view kForLambingDate = " for lambing date";
constexpr std::string_view kForLambWeaningDate = " for lamb weaning date";
constexpr std::string_view kMsgLambWeight = "Enter a valid lamb weaning weight";
constexpr std::string_view kMsgLambWeightHigh = "Enter a valid lamb weaning weight (< 100 kg)";
constexpr std::string_view kMsgWool = "Enter a valid wool production value";
constexpr std::string_view kMsgWoolNoSheep = "Wool production has been entererd but no sheep numbers";
constexpr std::string_view kMsgBreedingFemales = "Breeding mob requires breeding females";
constexpr std::string_view kMsgLambingEnter = "Enter lambing percentage";
constexpr std::string_view kMsgEweRate =
    "Enter ewe replacement rate (%/year) as a percentage of the ewe breeding herd";
constexpr std::string_view kMsgEweRateMin =
    "Minimum ewe replacement rate as a percentage of the ewe breeding herd is 2%/year";
constexpr std::string_view kMsgCalving = "Enter a valid calving percentage";
constexpr std::string_view kMsgCowReplacement = "Enter a valid breeding cow replacement percentage per year";
constexpr std::string_view kMsgCowReplacementHigh =
    "Breeding cow replacement percentage per year must be 100% or lower";
constexpr std::string_view kForBeefCalvingDate = " for beef calving date";
constexpr std::string_view kForBeefWeaningDate = " for beef weaning date";
constexpr std::string_view kMsgCalfWeight = "Enter a valid calf weaning weight";
constexpr std::string_view kMsgCalfWeightHigh = "Enter a valid calf weaning weight (< 300 kg)";
constexpr std::string_view kMsgCalvingEnter = "Enter calving percentage";
constexpr std::string_view kMsgBeefRate =
    "Enter beef replacement rate (%/year) as a percentage of the beef breeding herd";
constexpr std::string_view kMsgBeefRateMin =
    "Minimum beef replacement rate as a percentage of the beef breeding herd is 2%/year";
constexpr std::string_view kMsgFawning = "Enter a valid fawning percentage";
constexpr std::string_view kMsgHindReplacement =
    "Enter a valid breeding hind replacement percentage per year";
constexpr std::string_view kMsgHindReplacementHigh =
    "Breeding hind replacement percentage per year must be 100% or lower";
constexpr std::string_view kForDeerFawningDate = " for deer fawning date";
constexpr std::string_view kForDeerWeaningDate = " for deer weaning date";
constexpr std::string_view kMsgFawnWeight = "Enter a valid fawn weaning weight";
constexpr std::string_view kMsgFawnWeightHigh = "Enter a valid fawn weaning weight (< 150 kg)";
constexpr std::string_view kMsgVelvet = "Enter a valid velvet production value";
constexpr std::string_view kMsgAntler = "Enter a valid antler production value";
constexpr std::string_view kMsgVelvetNoDeer = "Velvet production has been entered but no deer animals";
constexpr std::string_view kMsgAntlerNoDeer = "Antler production has been entered but no deer animals";
constexpr std::string_view kMsgFawningEnter = "Enter fawning percentage";
constexpr std::string_view kMsgDeerRate =
    "Enter deer replacement rate (%/year) as a percentage of the deer breeding herd";
constexpr std::string_view kMsgDeerRateMin =
    "Minimum deer replacement rate as a percentage of the deer breeding herd is 2%";
constexpr std::string_view kMsgGoatMilk = "Enter a valid milk yield for goats";
constexpr std::string_view kMsgGoatReplacement = "Enter a valid milking goat replacement percentage per year";
constexpr std::string_view kMsgGoatReplacementHigh =
    "Milking goat replacement percentage per year must be 100% or lower";
constexpr std::string_view kForGoatKiddingDate = " for dairy goats fawning date";
constexpr std::string_view kMsgGoatMilkEnter = "Enter total milk solids (kg/ha)";
constexpr std::string_view kMsgGoatRate =
    "Enter milking goat replacement rate (%/year) as a percentage of the milking herd";
constexpr std::string_view kMsgGoatRateMin =
    "Minimum dairy goats replacements as a percentage of the milking herd is 5%";
constexpr std::string_view kMsgMilkingMob = "A milking mob must be entered";
constexpr std::string_view kMsgWeanedBirthA =
    "When source 'Weaned' is selected, numbers must be entered for birth month of ";
constexpr std::string_view kMsgWeanedBirthB = " (month weaned from mother)";
constexpr std::string_view kMsgCalvesBirthA = "Calves are assumed to start from birth month of ";
constexpr std::string_view kMsgCalvesBirthB =
    "  (month weaned from mother).  Therefore, enter number for birth month";
constexpr std::string_view kMsgWeanedWeaningA =
    "When source 'Weaned' is selected, numbers must be entered for weaning month of ";
constexpr std::string_view kMsgPriorBirthA = "Numbers of replacements are entered prior to birth month of ";
constexpr std::string_view kMsgPriorWeaningA =
    "Numbers of replacements are entered prior to weaning month of ";
constexpr std::string_view kInColumn = " in column ";

// Grid fields of a mob.
constexpr int kClass = 1, kBreed = 2, kFirstMonth = 3, kLastMonth = 14, kWeightStart = 16, kWeightEnd = 17,
              kCarcass = 18, kAgeStart = 19, kSource = 20, kFate = 21, kSex = 22, kDataSystem = 23;
// Fields 1..19 decide whether a mob has data and are searched for negative values. Source, fate,
// sex and data system lie beyond them, so a mob with nothing but a source chosen still counts as
// empty.
constexpr int kScannedFields = 19;
constexpr int kMobs = 30;
constexpr int kWeaned = 3;        // source: weaned on the farm
constexpr int kMonthByMonth = 1;  // data system: numbers kept in month rows
constexpr double kMaxCarcassShare = 0.7, kMinCarcassShare = 0.3;

using GridGetter = int32_t (TStockReconV6::*)(int32_t, int32_t) const;

// Describes one animal type's grid, so that the scan, the mob loop and the weaning checks are
// written once for all five. The getter takes the field first and the mob second.
struct Grid {
  int animalType;
  std::string_view word;  // W of the messages
  GridGetter get;
  // The highest class and breed codes the grid accepts, both inclusive.
  int maxClass, maxBreed;
};
constexpr Grid kDairyGrid{1, "dairy", &TStockReconV6::GetDairyValue, 6, 4};
constexpr Grid kSheepGrid{3, "sheep", &TStockReconV6::GetSheepValue, 8, 15};
constexpr Grid kBeefGrid{4, "beef", &TStockReconV6::GetBeefValue, 10, 15};
constexpr Grid kDeerGrid{5, "deer", &TStockReconV6::GetDeerValue, 8, 4};
constexpr Grid kGoatGrid{6, "dairy goats", &TStockReconV6::GetGoatValue, 4, 5};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }
// True when value equals one of the listed codes; the fold expands to one comparison for each.
template <class... T>
bool OneOf(int value, T... set) {
  return ((value == set) || ...);
}

// One mob's fields 1..23 and what the scan found.
struct Mob {
  int number = 0;
  // One slot more than the 23 fields, so the field constants index it directly and slot 0 stays
  // unused.
  std::array<int32_t, 24> v{};
  bool hasData = false, numbersEntered = false;
  int at(int field) const { return v[field]; }
  int cls() const { return v[kClass]; }
};

// What the mob loop gathers for the herd-level tests.
struct GridSummary {
  bool hasData = false;
  // Has answers false for a class outside 0..10, so callers can ask without testing the range
  // first.
  std::array<bool, 11> classSeen{};  // classes 0..10 among mobs with data
  bool Has(int cls) const { return InRange(cls, 0, 10) && classSeen[cls]; }
};

// The breeding classes (1..4) of a grid need its females (1, 2). True when the grid has females: the
// caller then tests the rates they need.
bool HasFemalesOrFails(const GridSummary& s, CheckChain& chain) {
  const bool females = s.Has(1) || s.Has(2);
  // For example a grid with a class 3 mob and no class 1 or 2 fails. A grid with none of the
  // classes 1..4 passes, and its birth and replacement rates are not asked for.
  if (!females && (s.Has(3) || s.Has(4))) chain.Fail(true, kMsgBreedingFemales);
  return females;
}

// A herd with females needs its birth percentage and a replacement rate above 1 %.
CheckChain& BirthAndReplacementRates(CheckChain& chain, double births, std::string_view birthsMissing,
                                     double replacements, std::string_view rateMissing,
                                     std::string_view rateTooLow) {
  // The zero tests come first so that an empty rate is reported as missing and not as too low.
  // Negative values and upper limits are left to the callers, which test them before coming here.
  return chain.Fail(births == 0, birthsMissing)
      .Fail(replacements == 0, rateMissing)
      .Fail(replacements == 1, rateTooLow);
}

// Fills the mob and runs its month rows; false with the message when a value fails.
bool ScanMob(TStockReconV6& recon, const Grid& g, int number, Mob& mob, std::string& message) {
  // Starting from a fresh Mob clears what an earlier scan left behind, so the flags describe this
  // mob alone.
  mob = Mob{};
  mob.number = number;
  for (int field = 1; field <= kDataSystem; ++field) mob.v[field] = (recon.*g.get)(field, number);
  // Carries the animal count from one month to the next for a mob kept in month rows, and starts
  // again at 0 for each mob.
  int count = 0;
  for (int field = 1; field <= kScannedFields; ++field) {
    const int value = mob.v[field];
    if (value > 0) mob.hasData = true;
    // A negative class or breed is not reported here. If the mob has other data, the range tests
    // in ClassBreedNumbers catch it.
    if (value < 0 && field >= kFirstMonth) {
      message = std::string(kMsgNegativeA) + WholeText(number) + std::string(kMsgNegativeB) +
                WholeText(field) + " for " + std::string(g.word);
      return false;
    }
    if (field < kFirstMonth || field > kLastMonth) continue;
    // A mob kept in month rows takes its numbers from those rows, while other mobs have them in
    // the grid fields themselves. The month rows do not set hasData, so such a mob still needs a
    // positive value among the scanned fields to be tested further.
    if (mob.at(kDataSystem) == kMonthByMonth) {
      // Field 3 is month index 1 and field 14 is index 12. The fields must be visited in rising
      // order, because each month starts from the count that the one before left.
      const int monthIndex = field - 2;
      if (!CheckMonthlyReconRow(FindMonthReconcil(recon, g.animalType, number, monthIndex), monthIndex, count,
                                message))
        return false;
      // One month ending with animals is enough for the mob to count as having numbers.
      if (count > 0) mob.numbersEntered = true;
    } else if (value > 0) {
      mob.numbersEntered = true;
    }
  }
  return true;
}

void ClassBreedNumbers(const Mob& m, const Grid& g, CheckChain& chain) {
  // Class 0 lies inside the first range on purpose, so that a class not yet chosen gets the
  // request to select one and not the message for an invalid code.
  chain.Fail(!InRange(m.cls(), 0, g.maxClass), kMsgInvalidClass)
      .Fail(m.cls() == 0, kMsgSelectClass)
      .Fail(!InRange(m.at(kBreed), 1, g.maxBreed), kMsgSelectBreed)
      .Fail(!m.numbersEntered, kMsgEnterNumbers);
}

// Source not weaned and neither a start weight nor a start age.
bool LacksAgeAndWeight(const Mob& m) {
  // One of the two values is enough. Weaned animals need neither.
  return m.at(kSource) != kWeaned && m.at(kWeightStart) == 0 && m.at(kAgeStart) == 0;
}

void CarcassTests(const Mob& m, CheckChain& chain) {
  // The test is left out unless both weights are above zero. With a final weight of 500 kg the
  // carcass must lie between 150 and 350 kg, and SameValue lets through a carcass that misses a
  // limit by rounding alone.
  const double carcass = m.at(kCarcass), final = m.at(kWeightEnd);
  if (carcass <= 0 || final <= 0) return;
  const double high = kMaxCarcassShare * final, low = kMinCarcassShare * final;
  chain.Fail(carcass > high && !SameValue(carcass, high), kMsgCarcassHigh)
      .Fail(carcass < low && !SameValue(carcass, low), kMsgCarcassLow);
}

// The mob tests of each member, after the class, breed and numbers tests.
void DairyMobTests(const Mob& m, CheckChain& chain) {
  // Class 4 is the replacements and class 6 the calves. The milking herds, classes 1 to 3, have no
  // tests of their own here apart from the carcass weight.
  const int c = m.cls();
  chain.Fail(c == 4 && LacksAgeAndWeight(m), kMsgAgeLowerTwoBlanks)
      .Fail(OneOf(c, 4, 6) && m.at(kAgeStart) > 36, kMsgReplacementAge);
  // The carcass test stands between the age and the source tests, so a mob that fails both carcass
  // and source shows the carcass message.
  CarcassTests(m, chain);
  chain.Fail(c == 4 && m.at(kSource) == 0, kMsgSource)
      .Fail(c == 6 && m.at(kFate) == 0, kMsgFateCalves)
      .Fail(c == 6 && m.at(kSex) == 0, kMsgSexCalves)
      .Fail(c == 6 && m.at(kSex) > 3, kMsgSexOption);
}

void SheepMobTests(const Mob& m, CheckChain& chain) {
  const int c = m.cls();
  // Classes 1 and 4 are asked for no start age or weight. The remaining ones are split over two
  // tests because their messages are worded differently.
  chain.Fail(OneOf(c, 3, 5) && LacksAgeAndWeight(m), kMsgAgeLower)
      .Fail(OneOf(c, 2, 6, 7, 8) && LacksAgeAndWeight(m), kMsgAgeCapital);
  CarcassTests(m, chain);
  chain.Fail((c == 3 || InRange(c, 5, 8)) && m.at(kSource) == 0, kMsgSource)
      .Fail(InRange(c, 5, 8) && m.at(kFate) == 0, kMsgFate)
      .Fail(c == 3 && m.at(kSex) > 1, kMsgHoggetOption)
      .Fail(c == 5 && m.at(kSex) == 0, kMsgSexLambs)
      .Fail(c == 5 && m.at(kSex) > 3, kMsgSexOption);
}

void BeefMobTests(const Mob& m, CheckChain& chain) {
  const int c = m.cls();
  // Class 10 needs a start age or weight but is not asked for a source or fate below, whereas
  // classes 5 to 8 need all of them.
  chain.Fail(OneOf(c, 3, 5, 2, 6, 7, 8, 10) && LacksAgeAndWeight(m), kMsgAgeLower);
  CarcassTests(m, chain);
  chain.Fail((c == 3 || InRange(c, 5, 8)) && m.at(kSource) == 0, kMsgSource)
      .Fail(InRange(c, 5, 8) && m.at(kFate) == 0, kMsgFate)
      .Fail(c == 3 && m.at(kSex) > 1, kMsgHeiferOption)
      .Fail(c == 5 && m.at(kSex) == 0, kMsgSexWeaners)
      .Fail(c == 5 && m.at(kSex) > 3, kMsgSexOption);
}

// The message parameter must be the same string that the chain was built on, since the last tests
// write to it directly.
void DeerMobTests(const Mob& m, CheckChain& chain, std::string& message) {
  const int c = m.cls();
  chain.Fail(OneOf(c, 3, 5) && LacksAgeAndWeight(m), kMsgAgeLower)
      .Fail(OneOf(c, 2, 6, 8) && LacksAgeAndWeight(m), kMsgAgeCapitalTwoBlanks);
  CarcassTests(m, chain);
  // The source, fate and sex tests run even after an earlier failure of the mob and replace it.
  if (OneOf(c, 3, 5, 6, 8) && m.at(kSource) == 0)
    message = kMsgSource;
  else if (OneOf(c, 5, 6, 8) && m.at(kFate) == 0)
    message = kMsgFate;
  else if (c == 5 && m.at(kSex) == 0)
    message = kMsgSexWeaners;
  else if (c == 5 && m.at(kSex) > 3)
    message = kMsgSexOption;
}

void GoatMobTests(const Mob& m, CheckChain& chain, std::string& message) {
  // Class 3 is the only goat class with tests of its own beyond class, breed, numbers and carcass.
  const int c = m.cls();
  chain.Fail(c == 3 && LacksAgeAndWeight(m), kMsgAgeCapitalTwoBlanks);
  CarcassTests(m, chain);
  if (c == 3 && m.at(kSource) == 0) message = kMsgSource;  // replaces an earlier failure of the mob
}

// The mob loop of a grid; the member's own tests run after the shared ones. False when a mob failed.
template <class MobTests>
bool MobLoop(TFarmDataV6& farm, const Grid& g, GridSummary& summary, std::string& message,
             MobTests&& mobTests) {
  // The reconciliation is dereferenced untested, so the farm must have one.
  TStockReconV6& recon = *farm.GetStockRecon();
  for (int number = 1; number <= kMobs; ++number) {
    Mob mob;
    // Scanning comes before the test for data, so a negative value or a faulty month row ends the
    // loop even in a mob that would otherwise be skipped.
    if (!ScanMob(recon, g, number, mob, message)) return false;
    // An empty slot between two used ones is allowed: the loop goes on to the next mob and does
    // not stop.
    if (!mob.hasData) continue;
    summary.hasData = true;
    CheckChain chain(message);
    // The class is recorded after the mob's own tests, so the summary they see holds earlier mobs
    // only. Recording it first would make each milking herd look like a duplicate of itself.
    mobTests(mob, summary, chain);
    if (InRange(mob.cls(), 0, 10)) summary.classSeen[mob.cls()] = true;
    // The string is tested and not the chain, because the deer and goat tests may have written to
    // it directly. The mob and grid are added here once for all the tests, which therefore leave
    // them out of their own messages.
    if (!message.empty()) {
      message += std::string(kForMob) + WholeText(number) + " for " + std::string(g.word);
      return false;
    }
  }
  return true;
}

std::string ForWord(const Grid& g) { return " for " + std::string(g.word); }

// A date check whose failure names the date.
void DateTest(int day, int month, std::string_view which, CheckChain& chain) {
  // The date's name is added only if CheckMonthAndDay fails, and the step runs only while nothing
  // earlier has failed.
  chain.Then([&](std::string& m) {
    if (!CheckMonthAndDay(day, month, m)) m.append(which);
  });
}

bool OtherHerdCalvingData(const TFarmDataV6& f) {
  // Besides the dates of herds 2 and 3 this covers dryday and drymonth, which carry no herd
  // number. A farm with nothing but Midcarvday and Midcarvmonth filled in gives false.
  for (int v : {f.dryday, f.drymonth, f.Midcarvday2, f.Midcarvmonth2, f.dryday2, f.drymonth2, f.Midcarvday3,
                f.Midcarvmonth3, f.dryday3, f.drymonth3})
    if (v >= 1) return true;
  return false;
}
bool AllHerdCalvingData(const TFarmDataV6& f) {
  // This holds whenever OtherHerdCalvingData does, so the two differ only on a farm whose sole
  // entries are Midcarvday and Midcarvmonth.
  return f.Midcarvday >= 1 || f.Midcarvmonth >= 1 || OtherHerdCalvingData(f);
}

}  // namespace

// Count is both input and output: it brings in the animals left from the month before and takes
// away the number at the end of this one. Call it for months 1 to 12 in order with the same
// variable.
bool CheckMonthlyReconRow(const TMonthStockReconcilV6& Row, int MonthIndex, int& Count,
                          std::string& Message) {
  // The row's own start number is used in the first month alone; later months ignore theirs and go
  // on from Count.
  const int start = MonthIndex == 1 ? Row.StartNumber : Count;
  CheckChain chain(Message);
  chain.Fail(start < 0, kMsgStartNumber)
      .Fail(Row.FromAnotherMob < 0, kMsgFromMob)
      .Fail(Row.ToAnotherMob < 0, kMsgToMob)
      .Fail(Row.GrazeReturn < 0, kMsgGrazeReturn)
      .Fail(Row.GrazeOff < 0, kMsgGrazeOff)
      .Fail(Row.Deaths < 0, kMsgDeaths)
      .Fail(Row.broughtOn < 0, kMsgBrought)
      .Fail(Row.SoldStore < 0, kMsgSoldStore)
      .Fail(Row.SoldWorks < 0, kMsgSoldWorks);
  // For example a start of 100 with 20 brought on, 5 deaths and 30 sold to works ends at 85, and
  // the next month starts from 85. Ending at exactly 0 is allowed.
  const int end = start + Row.FromAnotherMob - Row.ToAnotherMob + Row.GrazeReturn - Row.GrazeOff -
                  Row.Deaths + Row.broughtOn - Row.SoldStore - Row.SoldWorks;
  chain.Fail(end < 0, kMsgEndNumber);
  // Count is updated on failure too, so it is meaningful to the caller only when the result is
  // true.
  Count = end;
  return chain.Ok();
}

// Day 0 with month 0 means no date was entered and passes. Once either is given, both are needed.
bool CheckMonthAndDay(int Day, int Month, std::string& Text) {
  CheckChain chain(Text);
  // The month range is tested first because the later tests use the month to look up its name and
  // its length.
  chain.Fail(!InRange(Month, 0, 12), kMsgValidMonth).FailWith(Day < 0, [&] {
    return std::string(kMsgValidDayA) + std::string(MonthName(Month));
  });
  if (chain.Ok() && (Month > 0 || Day > 0))
    chain.Fail(Month == 0, kMsgEnterMonth)
        .Fail(Day == 0, kMsgEnterDay)
        .FailWith(Day > DaysInMonth(Month), [&] {
          // The limit is the month's own length, so 31 April is refused with a limit of 30 while
          // 30 April passes.
          return std::string(kMsgDayRangeA) + WholeText(DaysInMonth(Month)) + std::string(kMsgDayRangeB) +
                 std::string(MonthName(Month)) + ")";
        });
  return chain.Ok();
}

// Tests the mobs first and then the herd inputs against the milking classes found. Classes 1, 2
// and 3 are milking herds 1, 2 and 3, and the calving dates are matched to them by number.
bool CheckDairyMobs(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  GridSummary s;
  const bool mobsOk =
      MobLoop(Farm, kDairyGrid, s, Message, [](const Mob& m, GridSummary& sum, CheckChain& chain) {
        const int c = m.cls();
        // The duplicate test comes before the shared tests. If mobs 2 and 5 are both class 1, mob
        // 2 passes and mob 5 is reported, because the summary already holds class 1 by then.
        chain.FailWith(OneOf(c, 1, 2, 3) && sum.Has(c), [&] {
          return std::string(kMsgHerdOnceA) + WholeText(c) + std::string(kMsgHerdOnceB);
        });
        ClassBreedNumbers(m, kDairyGrid, chain);
        DairyMobTests(m, chain);
      });
  if (!mobsOk) return false;
  const TFarmDataV6& f = Farm;
  const bool milkers = s.Has(1) || s.Has(2) || s.Has(3);
  const bool allCalving = AllHerdCalvingData(f), otherCalving = OtherHerdCalvingData(f);
  CheckChain chain(Message);
  if (milkers) {
    // Milk, lactation and replacement inputs are tested only when at least one milking herd
    // exists.
    chain.Fail(f.MilkSolids == 0, kMsgMilkSolidsYield)
        .Fail(f.MilkYield < 0, kMsgMilkVolume)
        .Fail(f.Fat < 0, kMsgFat)
        .Fail(f.LactLen < 0 || f.LactLen > 335, kMsgLactRange)
        .Fail(InRange(f.LactLen, 1, 99), kMsgLactShort)
        .Fail(!InRange(f.DairyReplacement, 0, 100), kMsgReplacementRange)
        .Fail(InRange(f.DairyReplacement, 1, 4), kMsgReplacementMin);
    // As soon as there is calving data beyond the first herd's calving date, the full date check
    // runs on all three herds. With that one date alone, it is enough that its day and month are
    // entered together.
    if (otherCalving && allCalving)
      chain.Then([&](std::string& m) {
        CheckCalvingDates(f.Midcarvday, f.Midcarvday2, f.Midcarvday3, f.Midcarvmonth, f.Midcarvmonth2,
                          f.Midcarvmonth3, f.dryday, f.dryday2, f.dryday3, f.drymonth, f.drymonth2,
                          f.drymonth3, f.CalvingHerdPercent, f.CalvingHerdPercent2, f.CalvingHerdPercent3,
                          true, m);
      });
    else if (!otherCalving)
      chain.Fail((f.Midcarvday > 0 && f.Midcarvmonth == 0) || (f.Midcarvday == 0 && f.Midcarvmonth > 0),
                 kMsgCalvingMonth);
  }
  // Runs with or without milking herds, in two directions: a calving month for a herd that has no
  // cows, then a herd with cows that lacks its month when other calving data exists. With cows in
  // herds 1 and 2 and a date for herd 1 only, otherCalving is false and herd 2 is not asked for a
  // date.
  chain.Fail(!s.Has(2) && f.Midcarvmonth2 > 0, kMsgHerd2Dates)
      .Fail(!s.Has(3) && f.Midcarvmonth3 > 0, kMsgHerd3Dates)
      .Fail(allCalving && s.Has(1) && f.Midcarvmonth == 0, kMsgHerd1None)
      .Fail(otherCalving && s.Has(2) && f.Midcarvmonth2 == 0, kMsgHerd2None)
      .Fail(otherCalving && s.Has(3) && f.Midcarvmonth3 == 0, kMsgHerd3None)
      .Suffix(ForWord(kDairyGrid));
  // Added after the suffix, so this message stands without the grid's name. An empty dairy grid
  // passes.
  chain.Fail(s.hasData && !milkers, kMsgNoMilkers);
  return chain.Ok();
}

// The herd inputs are range-tested even when the grid is empty; the lambing and replacement rates
// are required only when breeding females exist.
bool CheckSheepMobs(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  GridSummary s;
  if (!MobLoop(Farm, kSheepGrid, s, Message, [](const Mob& m, GridSummary&, CheckChain& chain) {
        ClassBreedNumbers(m, kSheepGrid, chain);
        SheepMobTests(m, chain);
      }))
    return false;
  const TStockReconV6& r = *Farm.GetStockRecon();
  CheckChain chain(Message);
  // Zero passes here as not entered, and whether it is allowed is decided further down, once the
  // females are known.
  chain.Fail(r.lambingpercent < 0, kMsgLambing)
      .Fail(r.lambingpercent > 400, kMsgLambingHigh)
      .Fail(!InRange(r.SheepReplacements, 0, 100), kMsgEweReplacements);
  DateTest(r.lambingday, r.lambingmonth, kForLambingDate, chain);
  DateTest(r.Sheepweaningday, r.Sheepweaningmonth, kForLambWeaningDate, chain);
  chain.Fail(r.Sheepweanwt < 0, kMsgLambWeight)
      .Fail(r.Sheepweanwt > 100, kMsgLambWeightHigh)
      .Fail(Farm.WoolIn < 0, kMsgWool)
      .Fail(Farm.WoolIn > 0 && !s.hasData, kMsgWoolNoSheep)
      .Suffix(ForWord(kSheepGrid));
  // Returning here keeps the suffix below from being added a second time to a message that already
  // has it.
  if (!chain.Ok()) return false;
  // The missing-females message is complete in itself, so the suffix is added only on the route
  // where the rates are tested.
  if (HasFemalesOrFails(s, chain))
    BirthAndReplacementRates(chain, r.lambingpercent, kMsgLambingEnter, r.SheepReplacements, kMsgEweRate,
                             kMsgEweRateMin)
        .Suffix(ForWord(kSheepGrid));
  return chain.Ok();
}

// Follows the same course as the sheep: mobs, ranges of the herd inputs, then the rates that
// breeding females need.
bool CheckBeefMobs(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  GridSummary s;
  if (!MobLoop(Farm, kBeefGrid, s, Message, [](const Mob& m, GridSummary&, CheckChain& chain) {
        ClassBreedNumbers(m, kBeefGrid, chain);
        BeefMobTests(m, chain);
      }))
    return false;
  const TStockReconV6& r = *Farm.GetStockRecon();
  CheckChain chain(Message);
  chain.Fail(r.calvingpercent < 0, kMsgCalving)
      .Fail(r.BeefReplacements < 0, kMsgCowReplacement)
      .Fail(r.BeefReplacements > 100, kMsgCowReplacementHigh);
  DateTest(r.calvingday, r.calvingmonth, kForBeefCalvingDate, chain);
  DateTest(r.Beefweaningday, r.Beefweaningmonth, kForBeefWeaningDate, chain);
  // The weaning weight may be 0, which passes as not entered, and up to 300 kg inclusive.
  chain.Fail(r.Beefweanwt < 0, kMsgCalfWeight)
      .Fail(r.Beefweanwt > 300, kMsgCalfWeightHigh)
      .Suffix(ForWord(kBeefGrid));
  // As with the sheep, the early return guards against a doubled suffix.
  if (!chain.Ok()) return false;
  if (HasFemalesOrFails(s, chain))
    BirthAndReplacementRates(chain, r.calvingpercent, kMsgCalvingEnter, r.BeefReplacements, kMsgBeefRate,
                             kMsgBeefRateMin)
        .Suffix(ForWord(kBeefGrid));
  return chain.Ok();
}

bool CheckDeerMobs(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  GridSummary s;
  // Message is captured because DeerMobTests may overwrite it after the chain has already failed.
  if (!MobLoop(Farm, kDeerGrid, s, Message, [&Message](const Mob& m, GridSummary&, CheckChain& chain) {
        ClassBreedNumbers(m, kDeerGrid, chain);
        DeerMobTests(m, chain, Message);
      }))
    return false;
  const TStockReconV6& r = *Farm.GetStockRecon();
  const TFarmDataV6& f = Farm;
  CheckChain chain(Message);
  chain.Fail(r.fawningpercent < 0, kMsgFawning)
      .Fail(r.DeerReplacements < 0, kMsgHindReplacement)
      .Fail(r.DeerReplacements > 100, kMsgHindReplacementHigh);
  DateTest(r.fawningday, r.fawningmonth, kForDeerFawningDate, chain);
  DateTest(r.Deerweaningday, r.Deerweaningmonth, kForDeerWeaningDate, chain);
  chain.Fail(r.Deerweanwt < 0, kMsgFawnWeight)
      .Fail(r.Deerweanwt > 150, kMsgFawnWeightHigh)
      .Fail(f.VelvetIn < 0, kMsgVelvet)
      .Fail(f.AntlerIn < 0, kMsgAntler)
      .Fail(f.VelvetIn > 0 && !s.hasData, kMsgVelvetNoDeer)
      .Fail(f.AntlerIn > 0 && !s.hasData, kMsgAntlerNoDeer)
      .Suffix(ForWord(kDeerGrid));
  // This flag comes from InputCheckState and not from the scan above, so it must have been set for
  // the current farm beforehand.
  const bool deer = InputCheckState.AnimalClassPresent(5);
  if (!chain.Ok()) return false;
  if (HasFemalesOrFails(s, chain)) {
    BirthAndReplacementRates(chain, r.fawningpercent, kMsgFawningEnter, r.DeerReplacements, kMsgDeerRate,
                             kMsgDeerRateMin)
        .Fail(f.VelvetIn != 0 && !deer, kMsgVelvetNoDeer)
        .Fail(f.AntlerIn != 0 && !deer, kMsgAntlerNoDeer)
        .Fail(f.VelvetIn < 0, kMsgVelvet)
        .Fail(f.AntlerIn < 0, kMsgAntler)
        .Suffix(ForWord(kDeerGrid));
  }
  return chain.Ok();
}

bool CheckDairyGoatMobs(TFarmDataV6& Farm, std::string& Message) {
  // Needed although the chain clears it later: a farm without goats returns before that chain is
  // built.
  Message.clear();
  GridSummary s;
  if (!MobLoop(Farm, kGoatGrid, s, Message, [&Message](const Mob& m, GridSummary&, CheckChain& chain) {
        ClassBreedNumbers(m, kGoatGrid, chain);
        GoatMobTests(m, chain, Message);
      }))
    return false;
  // Without goats the herd inputs are not looked at, so a leftover milk yield or kidding date is
  // not reported here.
  if (!s.hasData) return true;
  const TStockReconV6& r = *Farm.GetStockRecon();
  const TFarmDataV6& f = Farm;
  CheckChain chain(Message);
  chain.Fail(f.GoatMilkYield < 0, kMsgGoatMilk)
      .Fail(r.GoatReplacements < 0, kMsgGoatReplacement)
      .Fail(r.GoatReplacements > 100, kMsgGoatReplacementHigh);
  DateTest(r.kiddingday, r.kiddingmonth, kForGoatKiddingDate, chain);
  chain.Suffix(ForWord(kGoatGrid));
  // Asking the chain as well avoids a second suffix on a message that already names the grid. When
  // a milking class exists but the chain has failed, neither branch runs and the earlier message
  // stands.
  if ((s.Has(1) || s.Has(2)) && chain.Ok())
    chain.Fail(f.GoatMilkYield == 0, kMsgGoatMilkEnter)
        .Fail(r.GoatReplacements == 0, kMsgGoatRate)
        .Fail(InRange(r.GoatReplacements, 1, 4), kMsgGoatRateMin)
        .Suffix(ForWord(kGoatGrid));
  else if (!s.Has(1) && !s.Has(2))
    Message = kMsgMilkingMob;  // replaces any earlier message
  // The string is tested and not the chain, because the missing-mob message was written to it
  // directly.
  return Message.empty();
}

// ---------------------------------------------------------------------------------------------
// Weaned young stock.

namespace {

constexpr int kJuly = 7;

// Grid field of month 1..12 (the grids run July..June).
int FieldOfMonth(int month) { return month <= 6 ? month + 8 : month - 4; }

// Day of year of a (day, month) pair; the month has been tested to lie in 1..12.
int DayOfYear(int day, int month) { return FirstDayOfMonth(month) + day - 1; }

// The reference month of a type from its birth and weaning dates (0 when the grid is skipped).
struct Reference {
  // Month 0 tells CheckWeanedGrid that no reference is known and the grid is to be skipped,
  // whereas badMonth makes it report a failure.
  int month = 0;
  bool badMonth = false;  // a date month outside 1..12 that would name no month
};

// The calving date decides when a month is entered; otherwise the default of the climate region
// does. With neither, the day stays 0, so the month stays 0 and dairy is not checked.
Reference DairyReference(const TFarmDataV6& f) {
  Reference ref;
  // Refused before the month is used, since DayOfYear relies on one no higher than 12.
  if (f.Midcarvmonth > 12) {
    ref.badMonth = true;
    return ref;
  }
  int day = 0;
  if (f.Midcarvmonth > 0)
    day = DayOfYear(f.Midcarvday, f.Midcarvmonth);
  else if (ModelWorkingArrays.ModelClimateIndex > 0)
    day = DefaultCalvingDayOfRegion(ModelWorkingArrays.ModelClimateIndex);
  if (day > 0) ref.month = DayToMonth(day);
  return ref;
}

// Three sources in order of preference: the weaning date itself, a default weaning day worked out
// from the entered birth date, or the same worked out from the type's default birth day.
Reference WeaningReference(int type, int birthDay, int birthMonth, int weaningDay, int weaningMonth) {
  Reference ref;
  // Both months are tested, so a bad birth month fails even when the weaning month would have been
  // enough.
  if (birthMonth > 12 || weaningMonth > 12) {
    ref.badMonth = true;
    return ref;
  }
  if (weaningMonth > 0) {
    ref.month = DayToMonth(DayOfYear(weaningDay, weaningMonth));
    return ref;
  }
  const int birth = birthMonth > 0 ? DayOfYear(birthDay, birthMonth) : DefaultBirthDay(type);
  ref.month = DayToMonth(DefaultWeaningDay(type, birth));
  return ref;
}

Reference GoatReference(const TStockReconV6& r) {
  Reference ref;
  if (r.kiddingmonth > 12) {
    ref.badMonth = true;
    return ref;
  }
  // Goats are compared with their kidding month and not with a weaning month, so the caller passes
  // true for birthMonth. Without an entered month the default birth day of type 6 is used.
  ref.month = DayToMonth(r.kiddingmonth > 0 ? DayOfYear(r.kiddingday, r.kiddingmonth) : DefaultBirthDay(6));
  return ref;
}

// The weaned mobs of one grid; birthMonth names the reference "birth" (dairy, goats) or "weaning".
void CheckWeanedGrid(TStockReconV6& recon, const Grid& g, const Reference& ref, bool birthMonth,
                     std::string& message) {
  // Reported even if the grid holds no weaned mob, because the date is wrong in any case.
  if (ref.badMonth) {
    message = std::string(kMsgValidMonth) + " for " + std::string(g.word);
    return;
  }
  if (!InRange(ref.month, 1, 12)) return;
  const std::string month(MonthName(ref.month));
  // The grids run from July to June: July is field 3, December 8, January 9 and June 14. A higher
  // field is therefore always a later month of the same year.
  const int refField = FieldOfMonth(ref.month);
  for (int mob = 1; mob <= kMobs && message.empty(); ++mob) {
    const bool weaned = (recon.*g.get)(kSource, mob) == kWeaned;
    // Dairy calves are held to the birth month whatever their source. In the other grids only mobs
    // with the weaned source are tested.
    const bool calves = g.animalType == 1 && (recon.*g.get)(kClass, mob) == 6;
    if (!weaned && !calves) continue;
    // Young stock must be present in the reference month. The wording depends on the grid, and a
    // dairy mob that is both weaned and of class 6 gets the text for weaned animals.
    if ((recon.*g.get)(refField, mob) == 0) {
      if (g.animalType == 1 && weaned)
        message = std::string(kMsgWeanedBirthA) + month + std::string(kMsgWeanedBirthB);
      else if (g.animalType == 1)
        message = std::string(kMsgCalvesBirthA) + month + std::string(kMsgCalvesBirthB);
      else if (birthMonth)
        message = std::string(kMsgWeanedBirthA) + month;
      else
        message = std::string(kMsgWeanedWeaningA) + month;
    } else {
      // No numbers may stand before the reference month, as the animals had not yet been born or
      // weaned. For lambs weaned in December, field 8 must be filled and fields 3 to 7, July to
      // November, must be empty. July is the first field, so nothing can come before it.
      for (int field = kFirstMonth; field < refField && ref.month != kJuly; ++field)
        if ((recon.*g.get)(field, mob) > 0) {
          message = std::string(birthMonth ? kMsgPriorBirthA : kMsgPriorWeaningA) + month;
          break;
        }
    }
    // The mob number is the grid column. The loop condition then ends the walk, so one mob is
    // reported at a time.
    if (!message.empty()) message += " for " + std::string(g.word) + std::string(kInColumn) + WholeText(mob);
  }
}

}  // namespace

// Goes through the grids in the order dairy, sheep, beef, deer, goats and stops at the first that
// leaves a message. CheckWeanedGrid does not clear the text itself, and its mob loop runs only
// while the text is empty, so it must be cleared here first.
bool CheckWeanedReplacements(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  TStockReconV6& r = *Farm.GetStockRecon();
  // Dairy and goats are held to the birth month; sheep, beef and deer to the weaning month.
  CheckWeanedGrid(r, kDairyGrid, DairyReference(Farm), true, Message);
  if (Message.empty())
    CheckWeanedGrid(r, kSheepGrid,
                    WeaningReference(3, r.lambingday, r.lambingmonth, r.Sheepweaningday, r.Sheepweaningmonth),
                    false, Message);
  if (Message.empty())
    CheckWeanedGrid(r, kBeefGrid,
                    WeaningReference(4, r.calvingday, r.calvingmonth, r.Beefweaningday, r.Beefweaningmonth),
                    false, Message);
  if (Message.empty())
    CheckWeanedGrid(r, kDeerGrid,
                    WeaningReference(5, r.fawningday, r.fawningmonth, r.Deerweaningday, r.Deerweaningmonth),
                    false, Message);
  if (Message.empty()) CheckWeanedGrid(r, kGoatGrid, GoatReference(r), true, Message);
  return Message.empty();
}

}  // namespace tarvo::farm
