#include "farm/checks/wintering_pad_rules.h"

#include <string_view>

#include "farm/checks/animal_placement_rules.h"
#include "farm/checks/check_messages.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Messages of the wintering pad rules.
constexpr std::string_view kRegimeInvalid = "Select a valid pad/shelter feeding regime";
constexpr std::string_view kRegimeMissing = "Select pad/shelter feeding regime";
constexpr std::string_view kPropObsolete =
    "The percentage of animals on wintering pad or animal shelter is obsolete";
constexpr std::string_view kMonthOffObsolete = "Month animals start on the pad is obsolete";
constexpr std::string_view kMonthReturnObsolete =
    "Month animals leave the pad and return to pasture is obsolete";
constexpr std::string_view kGrazeTimeObsolete = "Number of hours animals graze for is obsolete";
constexpr std::string_view kGridMissing = "Enter proportion of animals and time on wintering pad";
constexpr std::string_view kPadTypeInvalid = "Select a valid value for pad type";
constexpr std::string_view kPadTypeMissing = "Select pad type";
constexpr std::string_view kLiningInvalid =
    "Select a valid value for material that covers the pad surface, or is used to line the bunker under the "
    "pad";
constexpr std::string_view kLiningMissing =
    "Select material that covers the pad surface, or is used to line the bunker under the pad";
constexpr std::string_view kCleaningInvalid = "Select a valid value for method that surface is cleaned";
constexpr std::string_view kCleaningMissing = "Select method that surface is cleaned";
constexpr std::string_view kBunkerTimeMissing =
    "Enter time (months) between starting to use the pad or shelter, and "
    "the removal of surface or clearing out of bunkers";
constexpr std::string_view kStackWhenFlushing = "Scraped material cannot be stored when flushing with water";
constexpr std::string_view kSeparatedTwice = "Solids cannot be separated when separation has occurred";
constexpr std::string_view kApronTimeInvalid =
    "Enter a valid value for time allowed on concrete feeding apron";
constexpr std::string_view kApronTimeOver = "Maximum time allowed on concrete feeding apron is 15 hours";
constexpr std::string_view kApronManureInvalid = "Select a valid value for bedding pad surface";
constexpr std::string_view kApronManureMissing = "Select manure removal method ";
constexpr std::string_view kApronManureWithoutTime =
    "Manure removal method selected but time on concrete feeding apron is zero";
constexpr std::string_view kApronSeparationWithoutTime =
    "Solids separated selected time on concrete feeding apron is zero";
constexpr std::string_view kApronStackWithoutTime =
    "Scraped matrial stored in stack selected time on concrete feeding apron is zero";
constexpr std::string_view kSolidsManagementInvalid =
    "Select a valid value for surface or bunker solid management";
constexpr std::string_view kSolidsStorageInvalid = "Select a valid value for stack storage method";
constexpr std::string_view kBunkerSolidsMissing = "Select method for surface or bunker solids management";
constexpr std::string_view kStackSolidsMissing = "Select method for management of stack of scraped effluent";
constexpr std::string_view kSeparatedSolidsMissing = "Select method for separated solids management";
constexpr std::string_view kSolidsStorageMissing = "Select method for storing solids";
constexpr std::string_view kStorageTimeMissing =
    "Select time (months) that solids are stored before before applying or removal";
constexpr std::string_view kTreatmentInvalid = "Select a valid treatment method";
constexpr std::string_view kTreatmentMissing = "Select liquid effluent treatment method";
constexpr std::string_view kPondSolidsMissing = "Select management method for pond solids";
constexpr std::string_view kConcreteInvalid = "Enter a valid time allowed on concrete feeding apron";
constexpr std::string_view kManureWithoutConcrete =
    "Manure removal system selected but % time on bedding is zero";
constexpr std::string_view kManureMissing = "Select manure removal system";
constexpr std::string_view kBeddingSeparatedMissing =
    "Select method for scraped surface and separated solid management under effluent management";
constexpr std::string_view kBeddingStackMissing =
    "Select management method for scraped surface and stacked scraped material from concrete feeding apron "
    "under "
    "effluent management";
constexpr std::string_view kBeddingSolidsMissing =
    "Select method for scraped surface solids management under effluent management";
constexpr std::string_view kBeddingStorageTimeMissing =
    "Select time (months) that solids are stored before disposal";
constexpr std::string_view kDailyTimeOver =
    "Maximum time grazing pasture and on the concrete feeding apron must not exceed 23 hours ";
constexpr std::string_view kLeftOverRateMissing = "Enter percentage of fed supplements that are left over";
constexpr std::string_view kLeftOverRateInvalid =
    "Enter a valid percentage of fed supplements that are left over";
constexpr std::string_view kFateMissing = "Select fate of left overs";
constexpr std::string_view kEatenMissing = "Enter percentage of left over eaten by each animal type";
constexpr std::string_view kEatenSum = "Percentage of pasture eaten by animals must add up to be 100%";
constexpr std::string_view kPlaceMissing = "Enter place left-overs are fed";
constexpr std::string_view kEatenWithEffluentFate =
    "The fate is selected as going to effluent but percent fed to animals has also been entered - please "
    "clarify";
constexpr std::string_view kPlaceWithEffluentFate =
    "The fate is selected as going to effluent but place animals are fed has been selected - please clarify";

constexpr int32_t kPadWithGrazing = 2;
constexpr int32_t kLinedOrBunkerPad = 1;
constexpr int32_t kSurfaceLining = 1;  // the only lining that is cleaned rather than cleared out
constexpr int32_t kFlushed = 1, kScraped = 2;
constexpr int32_t kScrapedToStack = 2;
constexpr int32_t kMaxApronHours = 15;
constexpr double kHoursInDay = 24.0;  // the message says 23, the limit is a whole day
constexpr int32_t kDairyGoats = 6;
constexpr int32_t kFedToAnimals = 3;

bool Outside(int32_t value, int32_t low, int32_t high) { return value < low || value > high; }
// Treatments 2 and 6 leave no pond solids to manage.
bool TreatmentHasPondSolids(int32_t treatment) { return treatment != 2 && treatment != 6; }

MonthGrid PadGrid(const TWinterPadV6& pad) {
  MonthGrid grid{};
  for (int m = 1; m <= 12; ++m) {
    grid[0][m - 1] = pad.GetPadMonthProp(m);
    grid[1][m - 1] = pad.GetPadMonthTime(m);
  }
  return grid;
}

void LinedOrBunkerPadTests(const TWinterPadV6& p, CheckChain& chain) {
  const int32_t lining = p.ASBunkerLining;
  chain.Fail(Outside(lining, 0, 3), kLiningInvalid).Fail(lining == 0, kLiningMissing);
  if (lining == kSurfaceLining)
    chain.Fail(Outside(p.ASUnlineCleaning, 0, 2), kCleaningInvalid)
        .Fail(p.ASUnlineCleaning < 1, kCleaningMissing);
  else
    chain.Fail(p.ASTimeBunker <= 0, kBunkerTimeMissing);
  chain.Fail(p.ASUnlineCleaning == kFlushed && p.ASScrapedStack, kStackWhenFlushing)
      .Fail(p.ASUnlineCleaning == kScraped && p.ASSolidSeparation && p.ASScrapedStack, kSeparatedTwice);

  chain.Fail(p.ASTimeApron < 0, kApronTimeInvalid).Fail(p.ASTimeApron > kMaxApronHours, kApronTimeOver);
  if (p.ASTimeApron > 0)
    chain.Fail(Outside(p.ASManureApron, 0, 2), kApronManureInvalid)
        .Fail(p.ASManureApron < 1, kApronManureMissing);
  else if (p.ASTimeApron == 0)
    chain.Fail(p.ASManureApron > 0, kApronManureWithoutTime)
        .Fail(p.ASSolidSepApron, kApronSeparationWithoutTime)
        .Fail(p.ASStackApron, kApronStackWithoutTime);

  if (lining != kSurfaceLining || p.ASSolidSeparation || p.ASScrapedStack || p.ASStackApron) {
    chain.Fail(Outside(p.ASsoliddisposal, 0, 2), kSolidsManagementInvalid)
        .Fail(Outside(p.ASsolidstorage, 0, 3), kSolidsStorageInvalid);
    if (p.ASsoliddisposal < 1)
      chain.Fail(true, lining != kSurfaceLining
                           ? kBunkerSolidsMissing
                           : (p.ASScrapedStack ? kStackSolidsMissing : kSeparatedSolidsMissing));
    else
      chain.Fail(p.ASsolidstorage < 1, kSolidsStorageMissing)
          .Fail(p.ASsolidstorage > 1 && p.ASTimeStorage < 1, kStorageTimeMissing);
  }

  const bool liquid = (lining == kSurfaceLining && !p.ASScrapedStack) ||
                      (lining != kSurfaceLining && p.ASLiquidDrained) ||
                      (p.ASTimeApron > 0 && (p.ASManureApron != kScrapedToStack || !p.ASStackApron));
  if (liquid) {
    chain.Fail(Outside(p.ASLiquidTreatment, 0, 6) || Outside(p.ASPondslurry, 0, 2), kTreatmentInvalid);
    if (!p.ASAddedFDE)
      chain.Fail(p.ASLiquidTreatment < 1, kTreatmentMissing)
          .Fail(p.ASPondslurry < 1 && TreatmentHasPondSolids(p.ASLiquidTreatment), kPondSolidsMissing);
  }
}

void BeddingPadTests(const TWinterPadV6& p, CheckChain& chain) {
  chain.Fail(Outside(p.surface, 0, 3), kLiningInvalid)
      .Fail(p.surface < 1, kLiningMissing)
      .Fail(p.Concrete < 0, kConcreteInvalid)
      .Fail(p.Concrete > kMaxApronHours, kApronTimeOver)
      .Fail(p.Concrete == 0 && p.manure > 0, kManureWithoutConcrete)
      .Fail(p.Concrete > 0 && p.manure < 1, kManureMissing);

  chain.Fail(Outside(p.soliddisposal, 0, 2), kSolidsManagementInvalid)
      .Fail(Outside(p.solidstorage, 0, 3), kSolidsStorageInvalid);
  if (p.soliddisposal < 1)
    chain.Fail(true, p.SolidSeparation ? kBeddingSeparatedMissing
                                       : (p.ScrapedStack ? kBeddingStackMissing : kBeddingSolidsMissing));
  else
    chain.Fail(p.solidstorage < 1, kSolidsStorageMissing)
        .Fail(p.solidstorage > 1 && p.TimeStorage < 1, kBeddingStorageTimeMissing);

  chain.Fail(Outside(p.LiquidTreatment, 0, 6) || Outside(p.pondslurry, 0, 2), kTreatmentInvalid);
  const bool liquid = p.Lined || (p.Concrete > 0 && (p.manure != kScrapedToStack || !p.ScrapedStack));
  if (liquid && !p.AddedFDE)
    chain.Fail(p.LiquidTreatment < 1, kTreatmentMissing)
        .Fail(p.pondslurry < 1 && TreatmentHasPondSolids(p.LiquidTreatment), kPondSolidsMissing);
}

}  // namespace

bool CheckWinterPadInputs(const TWinterPadV6& Pad, const TleftOverV6& LeftOver, std::string& Msg) {
  const MonthGrid grid = PadGrid(Pad);
  CheckChain chain(Msg);
  chain.Fail(Outside(Pad.GrazingMethod, 0, 2), kRegimeInvalid).Fail(Pad.GrazingMethod < 1, kRegimeMissing);
  const int kind = Pad.GrazingMethod == kPadWithGrazing ? 2 : 1;

  chain.Fail(Pad.Prop > 0, kPropObsolete)
      .Fail(Pad.Monthoff > 0, kMonthOffObsolete)
      .Fail(Pad.Monthreturn > 0, kMonthReturnObsolete)
      .Fail(Pad.grazetime > 0, kGrazeTimeObsolete)
      .Fail(!AnyMonthValue(grid), kGridMissing)
      .Then([&](std::string& m) { CheckMonthlyPlacement(false, false, kind, 0, grid, m); });

  chain.Fail(Outside(Pad.PadConstruction, 0, 2), kPadTypeInvalid)
      .Fail(Pad.PadConstruction == 0, kPadTypeMissing);
  if (chain.Ok()) {
    if (Pad.PadConstruction == kLinedOrBunkerPad)
      LinedOrBunkerPadTests(Pad, chain);
    else
      BeddingPadTests(Pad, chain);
  }

  if (chain.Ok()) {
    // Every month over a whole day replaces the message: the last one is reported.
    for (int m = 1; m <= 12; ++m)
      if (Pad.Concrete + grid[1][m - 1] + Pad.ASTimeApron > kHoursInDay)
        Msg = std::string(kDailyTimeOver).append(MonthName(m));
  }

  if (Pad.animaltype == kDairyGoats)
    chain.Then([&](std::string& m) { CheckPadLeftOvers(LeftOver, Pad.animaltype, m); });
  return chain.Ok();
}

bool CheckPadLeftOvers(const TleftOverV6& LeftOver, int32_t AnimalType, std::string& Msg) {
  Msg.clear();
  if (HasLeftOverData(LeftOver) && AnimalType == kDairyGoats)
    CheckLeftOverFate(LeftOver.LeftOverRate, LeftOver.LeftOverFate, LeftOver.LeftOverDairy,
                      LeftOver.LeftOverDairyRep, LeftOver.LeftOverSheep, LeftOver.LeftOverBeef,
                      LeftOver.LeftOverDeer, LeftOver.LeftOverOther, LeftOver.LeftOverPlace, Msg);
  return Msg.empty();
}

bool CheckLeftOverFate(int32_t LeftOverRate, int32_t LeftOverFate, int32_t LeftOverDairy,
                       int32_t LeftOverDairyRep, int32_t LeftOverSheep, int32_t LeftOverBeef,
                       int32_t LeftOverDeer, int32_t LeftOverOther, int32_t LeftOverPlace, std::string& Msg) {
  CheckChain chain(Msg, false);
  chain.Fail(LeftOverRate == 0, kLeftOverRateMissing)
      .Fail(Outside(LeftOverRate, 0, 100), kLeftOverRateInvalid)
      .Fail(LeftOverFate == 0, kFateMissing);

  // Who eats the left-overs is tested whatever the tests above gave; its failure replaces theirs.
  const int32_t sum =
      LeftOverDairy + LeftOverDairyRep + LeftOverSheep + LeftOverBeef + LeftOverDeer + LeftOverOther;
  std::string eaten;
  CheckChain later(eaten);
  if (LeftOverFate == kFedToAnimals)
    later.Fail(sum == 0, kEatenMissing).Fail(sum != 100, kEatenSum).Fail(LeftOverPlace == 0, kPlaceMissing);
  else
    later.Fail(sum > 0, kEatenWithEffluentFate).Fail(LeftOverPlace > 0, kPlaceWithEffluentFate);
  if (!eaten.empty()) Msg = eaten;
  return Msg.empty();
}

}  // namespace tarvo::farm
