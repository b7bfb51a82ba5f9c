/*
 * Tests one month of a crop calendar in three parts: which crop is sown, where its grazing animals
 * come from, and how it is defoliated. Each check feeds pairs of condition and message into a
 * CheckChain built on the caller's string and returns the chain's result, so nothing is kept
 * between calls. CheckCropIdentity settles crop and category first, picks the tests that suit the
 * category, and hands grazed crops on to CheckAnimalSource. CheckCropDefoliation stands apart from
 * both and splits by cut and carry or grazing in place. LookupBlockCrop tests nothing and just
 * fetches a block's monthly crop codes and flags.
 */
#include "farm/checks/crop_rules.h"

#include "farm/blocks/crop_block.h"
#include "farm/checks/check_messages.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

// Messages of the crop rules.
constexpr std::string_view kCategoryMissing = "Select crop category";
constexpr std::string_view kCropTypeMissing = "Select crop type";
constexpr std::string_view kCropNameMissing = "Crop name is required";
constexpr std::string_view kCropNameInvalid = "Invalid crop name";
constexpr std::string_view kCropNumberInvalid = "Identify a valid crop number";
constexpr std::string_view kCategoryInvalid = "Invalid crop category";
constexpr std::string_view kCultivationMissing = "Select cultivation practice at sowing";
constexpr std::string_view kCultivationInvalid = "Select a valid cultivation practice at sowing";
constexpr std::string_view kDefoliationManagementMissing = "Select defoliation management ";
constexpr std::string_view kDefoliationManagementInvalid = "Select a valid defoliation management";
constexpr std::string_view kPastureNotForPigs =
    "Permanent pasture sown in a crop rotation cannot be grazed by outdoor pigs";
constexpr std::string_view kResidueMissing = "Select residue management method";
constexpr std::string_view kResidueInvalid = "Select a valid residue management method";
constexpr std::string_view kYieldMissing = "Enter yield at final defoliation";
constexpr std::string_view kHarvestsRootCropsOnly = "Number of harvests can only be entered for root crops";
constexpr std::string_view kSeedHarvestSeedCropsOnly =
    "Month seed harvested can only be selected for seed crops";

constexpr std::string_view kAnimalSourceMissing = "Select source of animal information";
constexpr std::string_view kFarmAnimalsOnly = "Source of animal information must be farm animals";
constexpr std::string_view kSharesMustBeZero = "Percentage of pasture eaten by animals must be zero";
constexpr std::string_view kSharesMissing = "Enter percentage of pasture eaten by each animal type";
constexpr std::string_view kSharesSum = "Percentage of pasture eaten by animals must add up to be 100%";
constexpr std::string_view kTypeAndShares =
    "A generalised animal type and percentage of pasture eaten by an animal type has been selected - please "
    "clarify";
constexpr std::string_view kGeneralisedTypeMissing = "Select generalised animal type";

constexpr std::string_view kDefolMethodInvalid = "Select a valid defoliation method";
constexpr std::string_view kDestinationInvalid = "Select a valid destination of the crop";
constexpr std::string_view kSourceInvalid = "Select a valid source of animal data";
constexpr std::string_view kAnimalTypeInvalid = "Select a valid animal type";
constexpr std::string_view kDefolMethodMissing = "Select valid defoliation method";
constexpr std::string_view kAddedWithFinalHarvest =
    "Additional defolations and final harvest cannot occur in the same month";
constexpr std::string_view kAddedNotInLastMonth =
    "Additional defolations can only be entered for the final month of the grid";
constexpr std::string_view kExportOnly =
    "For cut and carry options with no Farm animals, the only option is to export "
    "the crop";
constexpr std::string_view kExportOnlyNoTypes =
    "For cut and carry options with no Farm animals, the only option is to export the crop - animal types "
    "fed to "
    "should not be specified";
// Ends in a space because CheckCropDefoliation appends the total and a percent sign, as in
// "currently 90%".
constexpr std::string_view kPlacesTotalHead =
    "Total percentage over all animal types and places plus exported must be 100% - it is currently ";
constexpr std::string_view kPlacesAndShares =
    "Place distribution and animal distribution cannot both be specified - please clarify";
constexpr std::string_view kDestinationMissing = "Select the destination of the crop";
constexpr std::string_view kExportedWithTypes =
    "For cut and carry systems where the crop is exported, then the animal types should not be specified";
constexpr std::string_view kSpecificDefolGrazingOnly =
    "The option to specific defoliation only applies to the grazing "
    "option";
constexpr std::string_view kEndMonthGrazingOnly =
    "The month defoliation ends to only applies to the grazing option";
constexpr std::string_view kEndYearGrazingOnly =
    "The year defoliation ends to only applies to the grazing option";
constexpr std::string_view kFodderFarmAnimals =
    "On fodder crop blocks, source of animals must be farm animals";
constexpr std::string_view kRestrictedGrazingOver =
    "Period of restricted grazing must be less than or equal to 20 "
    "hours";
constexpr std::string_view kGrazingTypeMissing = "Select animal type grazing pasture";
constexpr std::string_view kRestrictedGrazingOffFarm =
    "Can have period of restricted grazing with off-farm animal types";
constexpr std::string_view kEndMonthSeedCropsOnly =
    "The month defoliation ends only applies to seed crop and annual ryegrass crops";
constexpr std::string_view kEndYearSeedCropsOnly =
    "The year defoliation ends only applies to seed crop and annual ryegrass crops";
constexpr std::string_view kEndMonthWithSpecific =
    "You cannot use the month defoliation ends and a specific defoliation at the same time";
constexpr std::string_view kEndYearWithSpecific =
    "You cannot use the year defoliation ends and a specific defoliation at the same time";
constexpr std::string_view kEndMonthMissing = "Select month defoliations end";
constexpr std::string_view kEndYearMissing = "Select year defoliations end";

// Highest crop number that CheckCropIdentity accepts.
constexpr int32_t kCropCount = 66;
// Categories that steer the choice of tests in CheckCropIdentity. A category without a constant
// here falls into the last branch there, together with root crops, and so gets the cultivation and
// residue tests.
constexpr int32_t kFodderCrops = 1, kForages = 2, kGreenManure = 4, kPermanentPasture = 5, kSeedCrops = 6,
                  kRootCrops = 9;
constexpr int32_t kCloverSeed = 30, kRyegrassSeed = 31, kAnnualRyegrass = 41;
// The two defoliation management codes that involve grazing. The other accepted codes skip the
// animal source tests in CheckCropIdentity.
constexpr int32_t kGrazingOnly = 1, kGrazingAndCutting = 3;
constexpr int32_t kCutAndCarry = 1, kGrazedInSitu = 2;
constexpr int32_t kFarmAnimals = 1, kOffFarmAnimals = 2;
// The destinations with share rules of their own. With animals on the farm, any other destination
// needs eaten shares that add up to 100.
constexpr int32_t kExported = 5, kMultiplePlaces = 6;
// Serves two rules: CheckAnimalSource stops testing from this month on, and additional
// defoliations are accepted in this month alone.
constexpr int32_t kLastCalendarMonth = 24;
constexpr int32_t kMaxRestrictedGrazingHours = 20;

// Both bounds count as inside, so Outside(0, 0, 2) and Outside(2, 0, 2) are false and Outside(3,
// 0, 2) is true.
bool Outside(int32_t value, int32_t low, int32_t high) { return value < low || value > high; }

// Adds whole percentages, so callers can compare with exactly 100 and need no rounding tolerance.
int32_t SumOf(const CropEatenShares& shares) {
  int32_t sum = 0;
  for (int32_t s : shares) sum += s;
  return sum;
}

bool IsGrazed(int32_t defolMan) { return defolMan == kGrazingOnly || defolMan == kGrazingAndCutting; }

// Crops whose defoliation may run on to a chosen month and year.
bool HasDefoliationEnd(int32_t crop) {
  return crop == kCloverSeed || crop == kRyegrassSeed || crop == kAnnualRyegrass;
}

// Code 0 means nothing was chosen and has its own message; codes 1 to 3 pass and 4 fails as
// invalid.
void CultivationTests(CheckChain& chain, int32_t cultPractice) {
  chain.Fail(cultPractice == 0, kCultivationMissing).Fail(cultPractice > 3, kCultivationInvalid);
}
void ResidueTests(CheckChain& chain, int32_t residTreatment) {
  chain.Fail(residTreatment == 0, kResidueMissing).Fail(residTreatment > 4, kResidueInvalid);
}
// Codes 1 to 5 pass, although just 1 and 3 count as grazed in IsGrazed.
void DefoliationManagementTests(CheckChain& chain, int32_t defolMan) {
  chain.Fail(defolMan == 0, kDefoliationManagementMissing).Fail(defolMan > 5, kDefoliationManagementInvalid);
}

}  // namespace

void LookupBlockCrop(TBlockV6& Block, int Region, int NearestTown, CropMonthCodes& CropCodes,
                     CropMonthFlags& MonthFlags) {
  // The calendar call also wants somewhere to put harvest flags; callers of this function have no
  // use for them, so they are dropped on return.
  CropMonthFlags harvests{};
  GetCropBlockCalendar(Block, Region, NearestTown, CropCodes, MonthFlags, harvests);
}

bool CheckCropIdentity(bool IsFodderBlock, int32_t Month, int32_t CropNumber, int32_t Category,
                       int32_t CropType, std::string_view CropName, double ProductYld, int32_t CultPractice,
                       int32_t ResidTreatment, int32_t NumberHarvests, int32_t MonthSeedharvest,
                       int32_t DefolMan, int32_t FCAnimalSource, int32_t FCAnimalType, bool FCStockRatio,
                       const CropEatenShares& FCSU, std::string& Msg) {
  CheckChain chain(Msg);
  int32_t crop = CropNumber;
  int32_t category = Category;
  if (CropNumber == 0) {
    // The name supplies the crop number, while the category stays the one the caller passed in. An
    // unknown name gives 0, which fails below and also keeps the category tests from running.
    crop = CropNumberOfName(CropName);
    chain.Fail(Category <= 0, kCategoryMissing)
        .Fail(CropType <= 0, kCropTypeMissing)
        .Fail(CropName.empty(), kCropNameMissing)
        .Fail(crop == 0, kCropNameInvalid);
  } else {
    // With a crop number the category comes from the crop table and replaces the Category
    // argument, so the tests below and the two closing rules work from the table's value.
    category = CropCategory(CropNumber);
    chain.Fail(Outside(CropNumber, 0, kCropCount), kCropNumberInvalid).Fail(category == 0, kCategoryInvalid);
  }

  // Wraps the nested check in the shape that Then takes. The bool result is dropped, so a failure
  // travels back through the message string m.
  auto animalSource = [&](std::string& m) {
    CheckAnimalSource(IsFodderBlock, Month, FCAnimalSource, FCAnimalType, FCStockRatio, FCSU, m);
  };
  // The tests below depend on crop and category, so they run just when both were settled without a
  // failure.
  if (chain.Ok() && crop > 0) {
    if (category == kPermanentPasture) {
      CultivationTests(chain, CultPractice);
      DefoliationManagementTests(chain, DefolMan);
      // Element 6 is the outdoor pigs' share. The rule holds for permanent pasture under any
      // management code and on fodder blocks too, so a share of 1 percent is enough to fail.
      chain.Fail(FCSU[6] > 0, kPastureNotForPigs);
      // Fodder blocks are left out here, whereas the seed crop and annual ryegrass branch below
      // runs the source test on them as well.
      if (IsGrazed(DefolMan) && !IsFodderBlock) chain.Then(animalSource);
    } else if (category == kSeedCrops || crop == kAnnualRyegrass) {
      CultivationTests(chain, CultPractice);
      // Annual ryegrass enters this branch by its crop number and may belong to another category,
      // in which case no residue method is asked for.
      if (category == kSeedCrops) ResidueTests(chain, ResidTreatment);
      DefoliationManagementTests(chain, DefolMan);
      if (IsGrazed(DefolMan)) chain.Then(animalSource);
    } else if (category == kFodderCrops || category == kForages || category == kGreenManure) {
      // Of the three categories in this branch, forages alone need a product yield.
      if (category == kForages) chain.Fail(IsZero(ProductYld), kYieldMissing);
      CultivationTests(chain, CultPractice);
    } else {
      // Takes in root crops and every category not named above. Neither defoliation management nor
      // animal source is tested for them.
      CultivationTests(chain, CultPractice);
      ResidueTests(chain, ResidTreatment);
    }
  }
  // These two rules stand outside the block above, so they are put to the chain even when the crop
  // was not identified. Leaving a count or month at 0 satisfies them for any category.
  chain.Fail(category != kRootCrops && NumberHarvests > 0, kHarvestsRootCropsOnly)
      .Fail(category != kSeedCrops && MonthSeedharvest > 0, kSeedHarvestSeedCropsOnly);
  return chain.Ok();
}

bool CheckAnimalSource(bool IsFodderBlock, int32_t Month, int32_t FCAnimalSource, int32_t FCAnimalType,
                       bool FCStockRatio, const CropEatenShares& FCSU, std::string& Msg) {
  CheckChain chain(Msg, false);
  // Returns before any test is added, so a missing source or bad shares in month 24 add no failure
  // here.
  if (Month >= kLastCalendarMonth) return chain.Ok();
  const int32_t sum = SumOf(FCSU);
  chain.Fail(FCAnimalSource == 0, kAnimalSourceMissing);
  // Fodder blocks accept farm animals alone, and then without shares: source 1 with a sum of 0
  // passes, while source 1 with a dairy share of 50 fails.
  if (IsFodderBlock) {
    if (FCAnimalSource != kFarmAnimals)
      chain.Fail(true, kFarmAnimalsOnly);
    else
      chain.Fail(sum > 0, kSharesMustBeZero);
  } else if (FCAnimalSource == kFarmAnimals && !FCStockRatio) {
    // With FCStockRatio set this branch is skipped and the shares go untested. Otherwise 60 dairy
    // and 40 sheep pass, while 60 and 30 make 90 and fail. A sum of 0 meets the first two
    // conditions, so the test with the more specific message stands first.
    chain.Fail(sum == 0, kSharesMissing).Fail(sum != 100, kSharesSum).Fail(FCAnimalType > 0, kTypeAndShares);
  } else if (FCAnimalSource == kOffFarmAnimals) {
    // Off-farm animals are described by one general type in place of shares, the reverse of the
    // farm animal rule above.
    chain.Fail(FCAnimalType <= 0, kGeneralisedTypeMissing).Fail(sum > 0, kTypeAndShares);
  }
  return chain.Ok();
}

bool CheckCropDefoliation(bool IsFodderBlock, int32_t CropCode, int32_t Month, bool FinalHarvest,
                          int32_t Defolmethod, int32_t NumAddDefol, int32_t DefolDestin,
                          int32_t FCAnimalSource, int32_t FCAnimalType, const CropEatenShares& FCSU,
                          int32_t FCExported, int32_t FCGrazingTime, bool UseSpecificDefol,
                          int32_t ContDefolMonth, int32_t ContDefolYear, const CropPlaceGrid& PlaceGrid,
                          bool FarmHasAnimals, std::string& Msg) {
  const int32_t sum = SumOf(FCSU);
  CheckChain chain(Msg);
  // The ranges let 0 through because it means not chosen; whether a choice is required is tested
  // separately, for the method here and for the other codes in the branches below.
  chain.Fail(Outside(Defolmethod, 0, 2), kDefolMethodInvalid)
      .Fail(Outside(DefolDestin, 0, 7), kDestinationInvalid)
      .Fail(Outside(FCAnimalSource, 0, 2), kSourceInvalid)
      .Fail(Outside(FCAnimalType, 0, 3), kAnimalTypeInvalid)
      .Fail(Defolmethod == 0, kDefolMethodMissing)
      .Fail(NumAddDefol > 0 && FinalHarvest, kAddedWithFinalHarvest)
      .Fail(NumAddDefol > 0 && Month != kLastCalendarMonth, kAddedNotInLastMonth);

  if (Defolmethod == kCutAndCarry) {
    if (!FarmHasAnimals) {
      // Without farm animals the destination may be left at 0 or set to exported. If it is left at
      // 0, the shares must be 0 too.
      chain.Fail(DefolDestin > 0 && DefolDestin != kExported, kExportOnly)
          .Fail(DefolDestin <= 0 && sum > 0, kExportOnlyNoTypes);
    } else if (DefolDestin == kMultiplePlaces) {
      // The exported part counts toward the whole: 20 exported, 50 to one type and place and 30 to
      // another make 100 and pass.
      int32_t total = FCExported;
      for (const auto& places : PlaceGrid)
        for (int32_t p : places) total += p;
      // The message is given as a callable because it contains the computed total. Shares must be
      // 0 here since the grid already divides the crop by animal type.
      chain.FailWith(total != 100, [&] { return std::string(kPlacesTotalHead) + WholeText(total) + "%"; })
          .Fail(sum > 0, kPlacesAndShares);
    } else {
      // Destination 0 also differs from exported, so an unset destination goes through the share
      // tests as well.
      chain.Fail(DefolDestin == 0, kDestinationMissing);
      if (DefolDestin != kExported)
        chain.Fail(sum == 0, kSharesMissing).Fail(sum != 100, kSharesSum);
      else
        chain.Fail(sum > 0, kExportedWithTypes);
    }
    // These three inputs describe grazing, so with cut and carry they must be left unset whatever
    // the destination.
    chain.Fail(UseSpecificDefol, kSpecificDefolGrazingOnly)
        .Fail(ContDefolMonth > 0, kEndMonthGrazingOnly)
        .Fail(ContDefolYear > 0, kEndYearGrazingOnly);
  } else if (Defolmethod == kGrazedInSitu) {
    // Fodder blocks are refused off-farm animals here; an unset source is covered by the test
    // before it.
    chain.Fail(FCAnimalSource == 0, kAnimalSourceMissing)
        .Fail(IsFodderBlock && FCAnimalSource == kOffFarmAnimals, kFodderFarmAnimals);
    // Farm animals need shares and may graze for up to 20 hours, with 20 itself accepted. The else
    // branch also takes an unset source, which has already failed above, and asks for a general
    // animal type with no grazing time.
    if (FCAnimalSource == kFarmAnimals)
      chain.Fail(sum == 0, kSharesMissing)
          .Fail(sum != 100, kSharesSum)
          .Fail(FCGrazingTime > kMaxRestrictedGrazingHours, kRestrictedGrazingOver);
    else
      chain.Fail(FCAnimalType == 0, kGrazingTypeMissing).Fail(FCGrazingTime > 0, kRestrictedGrazingOffFarm);

    // An end month and year go together: both at 0 pass, but month 5 with year 0 fails for the
    // missing year. They are open to the three crops of HasDefoliationEnd, and there just when no
    // specific defoliation is used.
    if (!HasDefoliationEnd(CropCode))
      chain.Fail(ContDefolMonth > 0, kEndMonthSeedCropsOnly).Fail(ContDefolYear > 0, kEndYearSeedCropsOnly);
    else if (UseSpecificDefol)
      chain.Fail(ContDefolMonth > 0, kEndMonthWithSpecific).Fail(ContDefolYear > 0, kEndYearWithSpecific);
    else if (ContDefolMonth + ContDefolYear > 0)
      chain.Fail(ContDefolMonth == 0, kEndMonthMissing).Fail(ContDefolYear == 0, kEndYearMissing);
  }
  return chain.Ok();
}

}  // namespace tarvo::farm
