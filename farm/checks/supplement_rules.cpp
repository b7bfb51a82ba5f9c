/*
 * Validates what a user enters about supplements (leftovers, distribution, single items,
 * conservation, storage) and about animal-health minerals, and reports one message at a time. The
 * checks are independent of each other and share only the message texts, the code constants and
 * Outside. Inside a check the tests run through a CheckChain in order of priority, with bad codes
 * and negative amounts mostly ahead of missing values, and clashes between inputs after that.
 * Those later tests can rely on the earlier ones, because a later finding does not replace an
 * earlier one. CheckSupplementConservation is the largest: it picks its tests by estimation method
 * and then adds rules that hold for each method.
 */
#include "farm/checks/supplement_rules.h"

#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Messages of the supplement and animal-health rules.
constexpr std::string_view kLeftOverRateMissing = "Enter percentage of fed supplements that are left over";
constexpr std::string_view kLeftOverRateInvalid =
    "Enter a valid percentage of fed supplements that are left over";
constexpr std::string_view kEatenMissing = "Enter percentage of pasture eaten by each animal type";
constexpr std::string_view kEatenSum = "Percentage of pasture eaten by animals must add up to be 100%";
constexpr std::string_view kMethodInvalid =
    "Select a valid method for distributing supplements around blocks";
constexpr std::string_view kMethodMissing = "Select a method for distributing supplements between blocks";
constexpr std::string_view kMethodNotForImported =
    "When importing supplements, the options of 'This block' and 'Not this block' are not valid";
constexpr std::string_view kNoBlockSelected =
    "The option to feed supplements to a specific block has been selected but no blocks have been selected";
constexpr std::string_view kBlocksWithoutMethod =
    "Specific blocks to feed supplements have been selected but the option to apply supplements to a "
    "specific block "
    "was not - please clarify";
constexpr std::string_view kSupTypeInvalid = "Select a valid supplement type";
constexpr std::string_view kAmountInvalid = "Enter a valid supplement amount";
constexpr std::string_view kSupTypeMissing = "Select a supplement type";
constexpr std::string_view kAmountMissing = "Enter a supplement amount";
constexpr std::string_view kDestinationInvalid = "Select a valid supplement destination";
constexpr std::string_view kDestinationMissing = "Select a supplement destination";
constexpr std::string_view kAnimalInvalid = "Select a valid animal type";
constexpr std::string_view kBlockCategoryInvalid = "Select a valid block category";
constexpr std::string_view kPaddockTargetMissing = "Select an animal type or block(s) to feed on";
constexpr std::string_view kAnimalMissing = "Select an animal type";

constexpr std::string_view kConservationInvalid = "Select valid conservation type";
constexpr std::string_view kEstimationInvalid = "Select valid supplement estimation method";
constexpr std::string_view kConservationMissing = "Select conservation type";
constexpr std::string_view kWeightInvalid = "Enter valid number for weight";
constexpr std::string_view kWeightMissing = "Enter weight";
constexpr std::string_view kCutMethodInvalid = "Select valid silage cutting method";
constexpr std::string_view kCutMethodMissing = "Select silage cutting method";
constexpr std::string_view kCutMethodNotWanted =
    "Can't have silage cut method except when removing silage on a wet weight basis";
// Texts for the weight method when a value of another method is filled in as well. The volume,
// bales and cuts methods have similar groups below, so a new input of one method needs a text in
// the groups of the others.
constexpr std::string_view kWeightAndVolume =
    "Can't have a weight and weight at the same time - please clarify";
constexpr std::string_view kWeightAndBales =
    "Can't have have number of bales and weight at the same time - please clarify";
constexpr std::string_view kWeightAndEquivalents =
    "Can't have number of bale equivalents and weight at the same time - please clarify";
constexpr std::string_view kWeightAndCuts =
    "Can't have number of cuts and weight at the same time - please clarify";
constexpr std::string_view kWeightAndHeight =
    "Can't have bale height and weight at the same time - please clarify";
constexpr std::string_view kWeightAndWidth =
    "Can't have bale width and weight at the same time - please clarify";
// Stands in for kWeightAndWidth when the packaging is not rectangular, because Dimension2 holds a
// width for rectangular bales and a diameter for round ones.
constexpr std::string_view kWeightAndDiameter =
    "Can't have bale diameter and weight at the same time - please clarify";
constexpr std::string_view kWeightAndDepth =
    "Can't have bale depth and weight at the same time - please clarify";
constexpr std::string_view kWeightAndAutumnCuts =
    "Can't have autumn number of cuts and weight at the same time - please clarify";
constexpr std::string_view kVolumeInvalid = "Enter valid number for volume";
constexpr std::string_view kVolumeMissing = "Enter volume of supplement (m3)";
constexpr std::string_view kPackagingInvalid = "Select a valid packaging method";
constexpr std::string_view kPackagingMissing = "Select a packaging method";
constexpr std::string_view kPackagingWithStack = "You can't have a packaging method with a silage stack";
constexpr std::string_view kVolumeAndWeight =
    "Can't have a weight and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndBales =
    "Can't have have number of bales and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndEquivalents =
    "Can't have number of bale equivalents and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndCuts =
    "Can't have number of cuts and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndHeight =
    "Can't have bale height and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndWidth =
    "Can't have  bale width and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndDiameter =
    "Can't have  bale diameter and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndDepth =
    "Can't have  bale depth and volume at the same time - please clarify";
constexpr std::string_view kVolumeAndAutumnCuts =
    "Can't have autumn number of cuts and volume at the same time - please clarify";
constexpr std::string_view kBalesInvalid = "Enter valid number for Bales";
constexpr std::string_view kEquivalentsInvalid = "Enter valid number for bale equivalents";
constexpr std::string_view kHeightInvalid = "Enter valid number for height";
constexpr std::string_view kWidthInvalid = "Enter valid number for width";
constexpr std::string_view kDiameterInvalid = "Enter valid number for diameter";
constexpr std::string_view kBalesMissing = "Enter number of bales";
// This text and the next cover the two ways to miss an either-or choice: neither form of bale size
// given, or both.
constexpr std::string_view kBaleSizeMissing =
    "Enter either number of bale equivalents, or enter the dimensions of the bales";
constexpr std::string_view kBaleSizeTwice =
    "Enter either number of bale equivalents, or enter the dimensions of the bales, not both";
constexpr std::string_view kHeightMissing = "Enter height (cm)";
constexpr std::string_view kWidthMissing = "Enter width (cm)";
constexpr std::string_view kDepthMissing = "Enter depth (cm)";
constexpr std::string_view kDiameterMissing = "Enter diameter (cm)";
constexpr std::string_view kRoundBaleDepth = "Entered a third dimension for round bales - unsure of intent?";
constexpr std::string_view kBalesAndWeight =
    "Can't have a weight and number of bales at the same time - please clarify";
constexpr std::string_view kBalesAndVolume =
    "Can't have a weight and number of bales  at the same time - please clarify";
constexpr std::string_view kCutsInvalid = "Enter valid number for cuts";
constexpr std::string_view kCutsOver = "Maximum number of cuts in 8";
constexpr std::string_view kCutsMissing = "Enter number for cuts";
constexpr std::string_view kAutumnCutsLucerneOnly = "Autumn number of cuts only applies to lucerne";
constexpr std::string_view kAreaCutMissing = "Enter area cut (ha)";
constexpr std::string_view kCutsAndWeight =
    "Can't have a weigth and number of cuts at the same time - please clarify";
constexpr std::string_view kCutsAndBales =
    "Can't have have number of bales and number of cuts at the same time - please clarify";
constexpr std::string_view kCutsAndEquivalents =
    "Can't have number of bale equivalents and number of cuts at the same time - please clarify";
constexpr std::string_view kCutsAndHeight =
    "Can't have bale height and number of cuts at the same time - please clarify";
constexpr std::string_view kCutsAndWidth =
    "Can't have  bale width and number of cuts at the same time - please clarify";
constexpr std::string_view kCutsAndDiameter =
    "Can't have  bale diameter and number of cuts at the same time - please clarify";
constexpr std::string_view kCutsAndDepth =
    "Can't have  bale depth and number of cuts at the same time - please clarify";
// Not messages but names, placed inside the sentences that CheckSupplementConservation builds for
// supplements without packaging.
constexpr std::string_view kDirectFeeding = "direct feeding";
constexpr std::string_view kSilageStackName = "silage stack";
constexpr std::string_view kImportedStack = "You cannot have silage stack for imported supplements";
constexpr std::string_view kContainedWithoutStack =
    "You cannot have effluent from the silage stack contained without the presence of a silage stack";

// Element i belongs to supplement type i + 1.
constexpr std::string_view kStorageCondition[4] = {
    "Select storage condition for supplement type 1", "Select storage condition for supplement type 2",
    "Select storage condition for supplement type 3", "Select storage condition for supplement type 4"};
// One entry fewer than the storage and bin tables, so a loop over this one must stop at 3.
constexpr std::string_view kPaddockCondition[3] = {
    "Select feeding out conditions in paddock for supplement type 1",
    "Select feeding out conditions in paddock for supplement type 2",
    "Select feeding out conditions in paddock for supplement type 3"};
constexpr std::string_view kBinCondition[4] = {"Select feeding out conditions in bins for supplement type 1",
                                               "Select feeding out conditions in bins for supplement type 2",
                                               "Select feeding out conditions in bins for supplement type 3",
                                               "Select feeding out conditions in bins for supplement type 4"};

constexpr std::string_view kTotalMgONegative = "Enter valid total Magnesium oxide rate";
constexpr std::string_view kTotalMgSO4Negative = "Enter valid total Magnesium sulphate rate";
constexpr std::string_view kTotalMgClNegative = "Enter valid total Magnesium chloride rate";
constexpr std::string_view kTotalSaltNegative = "Enter valid total salt rate";
constexpr std::string_view kTotalLimeFlourNegative = "Enter valid total lime flour rate";
constexpr std::string_view kTotalPNegative = "Enter valid total P rate";
constexpr std::string_view kTotalNNegative = "Enter valid total N rate";
constexpr std::string_view kMgSourceInvalid = "Select a valid Mg source for drenching";
constexpr std::string_view kMgRateNegative = "Enter a valid salt drenching Mg";
constexpr std::string_view kMgWeekNegative = "Enter a valid number of weeks for drenching Mg";
constexpr std::string_view kNaRateNegative = "Enter a valid salt drenching rate";
constexpr std::string_view kNaWeekNegative = "Enter a valid number of weeks for drenching Salt";
constexpr std::string_view kCaRateNegative = "Enter a valid salt drenching lime flour";
constexpr std::string_view kCaWeekNegative = "Enter a valid number of weeks for drenching lime flour";
constexpr std::string_view kSaltBlockType1Invalid = "Enter a valid salt block type for block 1";
constexpr std::string_view kSaltBlockType2Invalid = "Enter a valid salt block type for block 2";
constexpr std::string_view kSaltBlockRate1Negative = "Enter a valid salt block rate for block 1";
constexpr std::string_view kSaltBlockRate2Negative = "Enter a valid salt block rate for block 2";
constexpr std::string_view kTotalsAndDrenching =
    "Total rate and drenching regime cannot be entered at the same time";
constexpr std::string_view kMgSourceMissing = "Enter a valid Mg drenching rate";
constexpr std::string_view kMgRateMissing = "Enter drenching rate";
constexpr std::string_view kMgWeekMissing = "Enter number of weeks that drenching of Mg occurred";
constexpr std::string_view kMgWeekOver =
    "Number of weeks of drenching with Mg must be less than or equal to 52";
constexpr std::string_view kNaRateMissing = "Enter salt drenching rate";
constexpr std::string_view kNaWeekMissing = "Enter number of weeks for drenching salt";
constexpr std::string_view kNaWeekOver =
    "Number of weeks of drenching with salt must be less than or equal to 52";
constexpr std::string_view kCaRateMissing = "Enter lime flour drenching rate";
constexpr std::string_view kCaWeekMissing = "Enter number of weeks for drenching lime flour";
constexpr std::string_view kCaWeekOver =
    "Number of weeks of drenching with lime flour must be less than or equal to 52";
constexpr std::string_view kSaltBlockType1Missing = "Enter stock block type for the first line";
constexpr std::string_view kSaltBlockRate1Missing = "Enter number of salt blocks or bags for the first line";
constexpr std::string_view kSaltBlockType2Missing = "Enter stock block type for the second line";
constexpr std::string_view kSaltBlockRate2Missing = "Enter number of salt blocks or bags for the second line";

// Blocks sit at positions 1 to 30, so the flags passed in need at least 31 elements.
constexpr int kBlockSlots = 30;
// The destination for which blocks are offered as a target in the message; for the others the text
// asks for an animal type.
constexpr int32_t kPaddocks = 1;
// Values of Packaging. They decide how Dimension2 is named and whether a third dimension is
// required or refused.
constexpr int32_t kRectangularBales = 1, kRoundBales = 2;
constexpr int32_t kSilage = 3, kDirectFeedingType = 4;
// Values of EstimationMethod and the case labels in CheckSupplementConservation. A further method
// needs a case there and a wider range test, otherwise it is refused as invalid.
constexpr int32_t kByWeight = 1, kByVolume = 2, kByBales = 3, kByCuts = 4;
constexpr int32_t kLucerne = 6;
// Applies to ordinary and autumn cuts added together.
constexpr int32_t kMaxCuts = 8;
constexpr int32_t kWeeksInYear = 52;
constexpr int32_t kMaxSaltBlockType = 9;

// Both limits count as inside. Many callers pass 0 as the low limit although 0 means missing, so
// that a blank gets past this test and reaches the test with the better text.
bool Outside(int32_t value, int32_t low, int32_t high) { return value < low || value > high; }

}  // namespace

// The rate is tested on its own, the six shares only through their sum. The chain is opened with
// false and so keeps a message that Msg already holds.
bool CheckLeftOvers(int32_t LeftOverRate, int32_t LeftOverDairy, int32_t LeftOverDairyRep,
                    int32_t LeftOverSheep, int32_t LeftOverBeef, int32_t LeftOverDeer, int32_t LeftOverOther,
                    std::string& Msg) {
  // Shares are whole percentages and must meet 100 exactly: 60 + 40 passes, 60 + 30 gives
  // kEatenSum. A sum of 0 is tested before that, so that an untouched form is asked for its values
  // instead of being told that they do not add up.
  const int32_t sum =
      LeftOverDairy + LeftOverDairyRep + LeftOverSheep + LeftOverBeef + LeftOverDeer + LeftOverOther;
  CheckChain chain(Msg, false);
  chain.Fail(LeftOverRate == 0, kLeftOverRateMissing)
      .Fail(Outside(LeftOverRate, 0, 100), kLeftOverRateInvalid)
      .Fail(sum == 0, kEatenMissing)
      .Fail(sum != 100, kEatenSum);
  return chain.Ok();
}

// Method 2 and the block flags depend on each other: the method needs at least one flagged block,
// and a flagged block needs the method. Imported supplements can use methods 1 and 2 only.
bool CheckSupplementDistribution(bool IsImported, int32_t Method, const SupplementBlockFlags& BlockFlags,
                                 std::string& Msg) {
  bool anyBlock = false;
  // Starts at 1, so slot 0 is not read and a flag set there does not count as a selected block.
  for (int i = 1; i <= kBlockSlots; ++i) anyBlock = anyBlock || BlockFlags[i];
  CheckChain chain(Msg);
  // An imported supplement with method 3 and a flagged block breaks two rules;
  // kMethodNotForImported comes first, and the blocks are only judged once the method is allowed.
  chain.Fail(Outside(Method, 0, 4), kMethodInvalid)
      .Fail(Method == 0, kMethodMissing)
      .Fail(IsImported && Method > 2, kMethodNotForImported)
      .Fail(Method == 2 && !anyBlock, kNoBlockSelected)
      .Fail(anyBlock && Method != 2, kBlocksWithoutMethod);
  return chain.Ok();
}

// An item needs a type, an amount, a destination and something that eats it. The last can be
// monthly feeding, an applied block, a block category or an animal type; one of them is enough.
bool CheckSupplementItem(int32_t SupType, int32_t Amount, int32_t Destination, int32_t Animal,
                         int32_t BlockCategory, const TBlockAppliedV6& BlockApplied, bool HasMonthlyFeeding,
                         std::string& Msg) {
  // Worked out ahead of the chain but reported last, when the animal and category codes are known
  // to be in range. With destination 1 and no target the text is kPaddockTargetMissing, with
  // destination 2 it is kAnimalMissing.
  const bool noTarget =
      !HasMonthlyFeeding && !AnyBlockApplied(BlockApplied) && BlockCategory <= 0 && Animal == 0;
  CheckChain chain(Msg);
  chain.Fail(Outside(SupType, 0, 4), kSupTypeInvalid)
      .Fail(Amount < 0, kAmountInvalid)
      .Fail(SupType == 0, kSupTypeMissing)
      .Fail(Amount == 0, kAmountMissing)
      .Fail(Outside(Destination, 0, 4), kDestinationInvalid)
      .Fail(Destination == 0, kDestinationMissing)
      .Fail(Outside(Animal, 0, 8), kAnimalInvalid)
      .Fail(Outside(BlockCategory, 0, 4), kBlockCategoryInvalid)
      .Fail(noTarget, Destination == kPaddocks ? kPaddockTargetMissing : kAnimalMissing);
  return chain.Ok();
}

// Each estimation method requires its own inputs and refuses those of the other methods, so a
// value left over from an earlier choice is reported instead of being silently ignored. Dimension1
// is the bale height, Dimension2 the width or diameter and Dimension3 the depth.
bool CheckSupplementConservation(bool IsImported, int32_t PastureType, int32_t SuppType,
                                 int32_t EstimationMethod, int32_t Wilted, bool PlasticWrapped,
                                 bool SilageStack, bool StackContained, int32_t Weight, bool DryWeightBasis,
                                 int32_t Volume, int32_t Packaging, int32_t Dimension1, int32_t Dimension2,
                                 int32_t Dimension3, int32_t Bales, double BaleEquivalents,
                                 int32_t NumberCuts, int32_t NumberCutsAut, double AreaCut,
                                 std::string& Msg) {
  (void)PlasticWrapped;  // recorded with the item, asks nothing of it
  // Hay, balage, and silage counted in bales come in packages; a silage stack and direct feeding do not.
  const bool packaged =
      !((SuppType == kSilage && EstimationMethod != kByBales) || SuppType == kDirectFeedingType);
  // Chooses between the width and diameter texts only. With no packaging selected it is false, and
  // the diameter text is used.
  const bool rectangular = Packaging == kRectangularBales;
  const bool anyDimension = Dimension1 > 0 || Dimension2 > 0 || Dimension3 > 0;
  CheckChain chain(Msg);
  // The estimation method has no separate text for a blank: its range starts at 1, so 0 is
  // reported as invalid. The supplement type does have one, hence its range from 0.
  chain.Fail(Outside(SuppType, 0, 4), kConservationInvalid)
      .Fail(Outside(EstimationMethod, 1, 4), kEstimationInvalid)
      .Fail(SuppType == 0, kConservationMissing);

  // Shared by the volume and cuts methods, which call it between their own inputs and the clashes.
  // It captures by reference and adds to the same chain, so the place of the call sets the
  // priority of its findings.
  auto packagingTests = [&] {
    if (packaged)
      chain.Fail(Outside(Packaging, 0, 2), kPackagingInvalid).Fail(Packaging == 0, kPackagingMissing);
    else
      chain.Fail(Packaging > 0, kPackagingWithStack);
  };

  switch (EstimationMethod) {
    // Packaging is not asked for here. For silage by weight or direct feeding it is looked at
    // after the switch, where a selected packaging is refused.
    case kByWeight:
      chain.Fail(Weight < 0, kWeightInvalid).Fail(Weight == 0, kWeightMissing);
      // The cutting method is compulsory for silage weighed wet and refused in other cases. Silage
      // on a wet basis with Wilted 0 gives kCutMethodMissing; the same silage on a dry basis with
      // Wilted 1 gives kCutMethodNotWanted.
      if (SuppType == kSilage && !DryWeightBasis)
        chain.Fail(Outside(Wilted, 0, 2), kCutMethodInvalid).Fail(Wilted == 0, kCutMethodMissing);
      else
        chain.Fail(Wilted > 0, kCutMethodNotWanted);
      chain.Fail(Volume > 0, kWeightAndVolume)
          .Fail(Bales > 0, kWeightAndBales)
          .Fail(BaleEquivalents > 0, kWeightAndEquivalents)
          .Fail(NumberCuts > 0, kWeightAndCuts)
          .Fail(Dimension1 > 0, kWeightAndHeight)
          .Fail(Dimension2 > 0, rectangular ? kWeightAndWidth : kWeightAndDiameter)
          .Fail(Dimension3 > 0, kWeightAndDepth)
          .Fail(NumberCutsAut > 0, kWeightAndAutumnCuts);
      break;
    case kByVolume:
      chain.Fail(Volume < 0, kVolumeInvalid).Fail(Volume == 0, kVolumeMissing);
      packagingTests();
      // A value of 0 counts as not entered, so these clashes fire only on amounts above 0.
      chain.Fail(Weight > 0, kVolumeAndWeight)
          .Fail(Bales > 0, kVolumeAndBales)
          .Fail(BaleEquivalents > 0, kVolumeAndEquivalents)
          .Fail(NumberCuts > 0, kVolumeAndCuts)
          .Fail(Dimension1 > 0, kVolumeAndHeight)
          .Fail(Dimension2 > 0, rectangular ? kVolumeAndWidth : kVolumeAndDiameter)
          .Fail(Dimension3 > 0, kVolumeAndDepth)
          .Fail(NumberCutsAut > 0, kVolumeAndAutumnCuts);
      break;
    case kByBales:
      // Negative values must be ruled out before the size test further down. It adds the
      // dimensions and the bale equivalents and looks for 0, and a height of 10 with a width of
      // -10 would otherwise cancel out and look like a missing size. BaleEquivalents stands second
      // in that sum, which makes the whole addition run in double.
      chain.Fail(Bales < 0, kBalesInvalid)
          .Fail(BaleEquivalents < 0, kEquivalentsInvalid)
          .Fail(Dimension1 < 0, kHeightInvalid)
          .Fail(Dimension2 < 0, rectangular ? kWidthInvalid : kDiameterInvalid)
          .Fail(Dimension3 < 0, kHeightInvalid)
          .Fail(Bales == 0, kBalesMissing)
          .Fail(Outside(Packaging, 0, 2), kPackagingInvalid)
          .Fail(Packaging == 0, kPackagingMissing)
          .Fail(IsZero(Dimension1 + BaleEquivalents + Dimension2 + Dimension3), kBaleSizeMissing)
          .Fail(IsNonZero(BaleEquivalents) && anyDimension, kBaleSizeTwice);
      // Rectangular bales need all three dimensions, round ones a height and a diameter.
      // Dimensions 120, 150 and 0 pass for round bales; for rectangular ones they give
      // kDepthMissing. When only bale equivalents are given, anyDimension is false and neither
      // branch applies.
      if (anyDimension && Packaging == kRectangularBales)
        chain.Fail(Dimension1 == 0, kHeightMissing)
            .Fail(Dimension2 == 0, kWidthMissing)
            .Fail(Dimension3 == 0, kDepthMissing);
      else if (anyDimension && Packaging == kRoundBales)
        chain.Fail(Dimension1 == 0, kHeightMissing)
            .Fail(Dimension2 == 0, kDiameterMissing)
            .Fail(Dimension3 > 0, kRoundBaleDepth);
      chain.Fail(Weight > 0, kBalesAndWeight)
          .Fail(Volume > 0, kBalesAndVolume)
          .Fail(NumberCuts > 0, kVolumeAndCuts)
          .Fail(NumberCutsAut > 0, kVolumeAndAutumnCuts);
      break;
    case kByCuts: {
      // The limit and the test for a missing number look at both kinds of cut together: 5 ordinary
      // and 4 autumn cuts make 9 and give kCutsOver, while autumn cuts alone are enough for
      // lucerne.
      const int32_t cuts = NumberCuts + NumberCutsAut;
      chain.Fail(NumberCuts < 0, kCutsInvalid)
          .Fail(cuts > kMaxCuts, kCutsOver)
          .Fail(cuts == 0, kCutsMissing)
          .Fail(PastureType != kLucerne && NumberCutsAut > 0, kAutumnCutsLucerneOnly);
      packagingTests();
      // The area cut is asked for only with imported supplements; for others AreaCut is not looked
      // at.
      chain.Fail(cuts > 0 && IsImported && IsZero(AreaCut), kAreaCutMissing)
          .Fail(Weight > 0 || Volume > 0, kCutsAndWeight)
          .Fail(Bales > 0, kCutsAndBales)
          .Fail(BaleEquivalents > 0, kCutsAndEquivalents)
          .Fail(Dimension1 > 0, kCutsAndHeight)
          .Fail(Dimension2 > 0, rectangular ? kCutsAndWidth : kCutsAndDiameter)
          .Fail(Dimension3 > 0, kCutsAndDepth);
      break;
    }
    // Reached only with a method outside 1 to 4, for which the range test above has already
    // failed.
    default:
      break;
  }

  // Applies to direct feeding, and to silage not counted in bales. For the weight method this is
  // the first look at Packaging. Direct feeding counted in bales cannot pass at all: the bales
  // case demands packaging and a number of bales, and this block refuses them.
  if (!packaged) {
    // A std::string, because a literal and a string_view cannot be joined with +. The message
    // builders below capture it by reference and therefore have to run before this block ends.
    const std::string name(SuppType == kDirectFeedingType ? kDirectFeeding : kSilageStackName);
    chain.FailWith(Packaging > 0, [&] { return "You can have " + name + " and packaging at the same time"; })
        .FailWith(Bales > 0 || BaleEquivalents > 0 || anyDimension, [&] {
          return "You can have " + name + " and data to estimate bale size at the same time";
        });
  }
  // These two hold for each estimation method, which is why they stand outside the switch.
  // Contained effluent requires a stack, and an imported supplement cannot have one, so an import
  // with contained effluent fails either way.
  chain.Fail(IsImported && SilageStack, kImportedStack)
      .Fail(StackContained && !SilageStack, kContainedWithoutStack);
  // Comes after the last test, so that it covers a finding from whichever branch made it.
  chain.Suffix(kInSupplementCalculator);
  return chain.Ok();
}

// The ranges start at 1, so 0 is refused and each tested condition must be selected, whether or
// not its supplement type is in use. The chain keeps a message already in Msg.
bool CheckSupplementStorage(int32_t StorageLoss1, int32_t StorageLoss2, int32_t StorageLoss3,
                            int32_t StorageLoss4, int32_t Paddock1, int32_t Paddock2, int32_t Paddock3,
                            int32_t Paddock4, int32_t Bin1, int32_t Bin2, int32_t Bin3, int32_t Bin4,
                            std::string& Msg) {
  (void)Paddock4;  // the fourth type is never fed out in paddocks
  const int32_t storage[4] = {StorageLoss1, StorageLoss2, StorageLoss3, StorageLoss4};
  const int32_t paddock[3] = {Paddock1, Paddock2, Paddock3};
  const int32_t bin[4] = {Bin1, Bin2, Bin3, Bin4};
  CheckChain chain(Msg, false);
  // Storage is gone through for all types before paddocks, and paddocks before bins. With storage
  // for type 4 and the paddock for type 1 both blank, the storage text is the one shown.
  for (int i = 0; i < 4; ++i) chain.Fail(Outside(storage[i], 1, 4), kStorageCondition[i]);
  for (int i = 0; i < 3; ++i) chain.Fail(Outside(paddock[i], 1, 3), kPaddockCondition[i]);
  for (int i = 0; i < 4; ++i) chain.Fail(Outside(bin[i], 1, 3), kBinCondition[i]);
  return chain.Ok();
}

// Minerals are given either as yearly totals or as a drenching regime, and the two exclude each
// other. Salt blocks are a separate input that may accompany either. With IsDairy false, drenching
// inputs are refused altogether.
bool CheckDrenchAndMgRates(bool IsDairy, int32_t TotalMgO, int32_t TotalMgSO4, int32_t TotalMgCl,
                           int32_t TotalSalt, int32_t TotalLimeFlour, int32_t TotalP, int32_t TotalN,
                           int32_t MgSource, double MgRate, int32_t MgWeek, double NaRate, int32_t NaWeek,
                           double CaRate, int32_t CaWeek, int32_t MgDustRate, int32_t NaDustRate,
                           int32_t CaDustRate, int32_t SaltBlockType1, int32_t SaltBlockType2,
                           int32_t SaltBlockRate1, int32_t SaltBlockRate2, std::string& Msg) {
  // Dusting rates count as drenching for the exclusion, though the completeness tests further down
  // do not ask anything of them.
  const bool drenching = MgSource > 0 || IsNonZero(MgRate) || MgWeek > 0 || IsNonZero(NaRate) || NaWeek > 0 ||
                         IsNonZero(CaRate) || CaWeek > 0 || MgDustRate > 0 || NaDustRate > 0 ||
                         CaDustRate > 0;
  // TotalP and TotalN are left out on purpose of the exclusion: they are tested for negative
  // values but may be entered beside a drenching regime.
  const bool totals = TotalMgO > 0 || TotalMgSO4 > 0 || TotalMgCl > 0 || TotalSalt > 0 || TotalLimeFlour > 0;
  CheckChain chain(Msg);
  // Signs and codes are settled first, so the tests after this chain can treat a rate that is not
  // positive as simply missing.
  chain.Fail(TotalMgO < 0, kTotalMgONegative)
      .Fail(TotalMgSO4 < 0, kTotalMgSO4Negative)
      .Fail(TotalMgCl < 0, kTotalMgClNegative)
      .Fail(TotalSalt < 0, kTotalSaltNegative)
      .Fail(TotalLimeFlour < 0, kTotalLimeFlourNegative)
      .Fail(TotalP < 0, kTotalPNegative)
      .Fail(TotalN < 0, kTotalNNegative)
      .Fail(Outside(MgSource, 0, 3), kMgSourceInvalid)
      .Fail(IsNegative(MgRate), kMgRateNegative)
      .Fail(MgWeek < 0, kMgWeekNegative)
      .Fail(IsNegative(NaRate), kNaRateNegative)
      .Fail(NaWeek < 0, kNaWeekNegative)
      .Fail(IsNegative(CaRate), kCaRateNegative)
      .Fail(CaWeek < 0, kCaWeekNegative)
      .Fail(Outside(SaltBlockType1, 0, kMaxSaltBlockType), kSaltBlockType1Invalid)
      .Fail(Outside(SaltBlockType2, 0, kMaxSaltBlockType), kSaltBlockType2Invalid)
      .Fail(SaltBlockRate1 < 0, kSaltBlockRate1Negative)
      .Fail(SaltBlockRate2 < 0, kSaltBlockRate2Negative)
      .Fail(totals && drenching, kTotalsAndDrenching)
      .Fail(!IsDairy && drenching, kTotalsAndDrenching);

  if (!totals) {
    // One Mg input makes source, rate and weeks compulsory. Source 1 with a rate of 12.5 and 0
    // weeks gives kMgWeekMissing; 52 weeks pass and 53 give kMgWeekOver. Salt and lime flour
    // follow the same pattern below, without a source.
    if (MgSource > 0 || MgWeek > 0 || IsPositive(MgRate))
      chain.Fail(MgSource == 0, kMgSourceMissing)
          .Fail(IsZero(MgRate), kMgRateMissing)
          .Fail(MgWeek == 0, kMgWeekMissing)
          .Fail(MgWeek > kWeeksInYear, kMgWeekOver);
    if (NaWeek > 0 || IsPositive(NaRate))
      chain.Fail(IsZero(NaRate), kNaRateMissing)
          .Fail(NaWeek == 0, kNaWeekMissing)
          .Fail(NaWeek > kWeeksInYear, kNaWeekOver);
    if (CaWeek > 0 || IsPositive(CaRate))
      chain.Fail(IsZero(CaRate), kCaRateMissing)
          .Fail(CaWeek == 0, kCaWeekMissing)
          .Fail(CaWeek > kWeeksInYear, kCaWeekOver);
  }

  // Type and number of each line are needed together: type 3 with 0 blocks gives
  // kSaltBlockRate1Missing, and an empty line is skipped. The second line is tested by itself and
  // may be filled while the first is empty.
  if (SaltBlockType1 > 0 || SaltBlockRate1 > 0)
    chain.Fail(SaltBlockType1 == 0, kSaltBlockType1Missing).Fail(SaltBlockRate1 == 0, kSaltBlockRate1Missing);
  if (SaltBlockType2 > 0 || SaltBlockRate2 > 0)
    chain.Fail(SaltBlockType2 == 0, kSaltBlockType2Missing).Fail(SaltBlockRate2 == 0, kSaltBlockRate2Missing);
  return chain.Ok();
}

}  // namespace tarvo::farm
