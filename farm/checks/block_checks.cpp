/*
 * Checks the inputs of one farm block and leaves a single message in a string owned by the caller,
 * where an empty string means the block passed. CheckBlockInputs clears that string, refuses an
 * unknown block type, hands the block to the routine for its type and then, while the string is
 * still empty, runs the effluent-source, solid-effluent and DCD checks. The type routines test
 * plain fields through a CheckChain and pass climate, soil, pasture and similar sections to
 * helpers from the included headers. Control also runs through the shared InputCheckState, which
 * supplies animal classes and block tables and receives PaneCode, so the order of calls matters.
 */
#include "farm/checks/block_checks.h"

#include <array>
#include <string_view>

#include "farm/checks/block_climate_checks.h"
#include "farm/checks/block_crop_checks.h"
#include "farm/checks/block_feed_share_checks.h"
#include "farm/checks/block_fertiliser_checks.h"
#include "farm/checks/block_irrigation_checks.h"
#include "farm/checks/block_pasture_checks.h"
#include "farm/checks/block_section_checks.h"
#include "farm/checks/block_soil_checks.h"
#include "farm/checks/block_supplement_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/crop_rules.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/pasture_rules.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

// Inputs of the type checks beyond the sections: Name, Area, BlockType, topography, Coast, Rain, the
// fodder-crop FodderRotationArea, FinalMonth, FodPastureFert; the crop CultivatedArea, HeadlandArea,
// OtherArea, YIP, PreCrop and prior-pasture animals; the fruit HortSystem, ProductYield, Reject,
// FruitAge, Understorey, Prunings, HortAnimals, HortAnimalSource, HortAnimalType, HortSpray1..3; the
// house People, SewageDisposal, AreaCultivated; BushType; the wetland and riparian inputs; the
// outdoor-pig areas and covers; the effluent flags, monthly applications and solid applications.
enum BlockTypeCode : int {
  // kNoType and kLysimeter are the bounds of the range test in CheckBlockInputs. A type added
  // after 11 needs that upper bound moved as well as its own case in the switch, or it is refused
  // as an illegal block type.
  kNoType = 0,
  kPastoral = 1,
  kFodderCrop = 2,
  kCutCarry = 3,
  kFruit = 4,
  kCrop = 5,
  kOutdoorPigBlock = 6,
  kTrees = 7,
  kRiparian = 8,
  kWetland = 9,
  kHouse = 10,
  kLysimeter = 11,
};
// Topography runs from 1 to this value, so 0 fails as nothing selected.
constexpr int kMaxTopography = 4;
// Both limits are inclusive: 300 and 6000 pass, 299 and 6001 fail. Tree and house blocks test
// their Rain field against them.
constexpr int kMinRain = 300, kMaxRain = 6000;            // mm/yr
// Inclusive limits. Since the three crop areas must also add up to 100, a block that passes has at
// least 60% under cultivation.
constexpr int kMaxHeadlandArea = 20, kMaxOtherArea = 20;  // %
constexpr int kMaxYearsInPasture = 10;
// This limit and several others here are repeated as digits in the message texts below, so a
// changed number needs its message changed too.
constexpr int kMaxLanesArea = 60;        // %
constexpr int kMaxCover = 100;           // %
constexpr int kMaxHouseCultivated = 80;  // %
// An exclusive limit, unlike its neighbours: the test is >=, so 11 months pass and 12 fail.
constexpr int kMaxFodPastureFert = 12;   // months
// Position in the block's month grid that CheckFodderCropBlockInputs looks up with NthChild. That
// month must carry kSown as its crop management and kGrazedPermanentPasture as its crop number.
constexpr int kSownBackMonth = 24;
constexpr int kSown = 1;
constexpr int kGrazedPermanentPasture = 64;

constexpr std::string_view kIllegalBlockType = "Illegal block type";
constexpr std::string_view kBlockNameInvalid = "Block name invalid";
constexpr std::string_view kEnterBlockArea = "Enter block area";
constexpr std::string_view kValidCoast = "Enter valid coast distance";
constexpr std::string_view kValidCoastFruit = "Enter valid distance from coast ";
constexpr std::string_view kCoastMinimum =
    "Enter distance from coast in direction of prevailing wind - minimum value is 1";
constexpr std::string_view kCoastMinimumTrees =
    "Enter distance from coast in direction of prevailing wind (minimum value is 1)";
constexpr std::string_view kCoastMinimumHouse =
    "Enter distance to coast in the direction of the prevailing winds - minimum value is 1";
constexpr std::string_view kSelectTopography = "Select a value for Topography";
constexpr std::string_view kInFertiliserList = " in fertiliser list ";
constexpr std::string_view kValidFertMonth = "Select valid month that fertiliser is applied";
constexpr std::string_view kSelectFertMonth = "Select month that fertiliser is applied";
constexpr std::string_view kMonthWithoutFert =
    "A month of applications has been selected but no fertiliser, lime or other imputs has been selected";
constexpr std::string_view kOnLineColon = " on line: ";
constexpr std::string_view kSuppRemovalNeeded =
    "Supplement removal should be entered for cut/carry and cut graze options";
constexpr std::string_view kSuppRemovalNotAllowed =
    "Supplement removal can not be entered for this crop rotation";
constexpr std::string_view kEffluentDepthBoth =
    "Select depth effluent is applied for each application of farm dairy or wintering pad/animal shelter "
    "effluent";
constexpr std::string_view kEffluentDepthFDE =
    "Select depth effluent is applied for each application of farm dairy effluent";
constexpr std::string_view kEffluentDepthPad =
    "Select depth effluent is applied for each application of liquid effluent from the wintering pad/animal "
    "shelter";
constexpr std::string_view kValidFodderArea = "Enter valid fodder crop area for crop";
constexpr std::string_view kEnterFodderArea = "Enter rotation area for fodder crop";
constexpr std::string_view kValidFinalMonth = "Select a valid final month";
constexpr std::string_view kSelectSownBackMonth = "Select Month sown back in pasture";
constexpr std::string_view kValidFodPastureFert = "Enter valid number of months N is not applied";
constexpr std::string_view kFodPastureFertMax =
    "Number of months N as fertiliser and effluent is not applied to pasture prior to the start of the grid "
    "must "
    "be less than 12 months";
constexpr std::string_view kFinalMonthMustBeSown =
    "Final month in grid is month sown back in pasture and hence crop management must be sown";
constexpr std::string_view kFinalMonthMustBePasture =
    "Final month in grid is month sown back in pasture and hence crop must be grazed permanemt pasture";
constexpr std::string_view kSuppMadeNeeded = "Supplements made must be entered for cut and carry blocks";
constexpr std::string_view kSelectSward = "Select a Sward management method";
constexpr std::string_view kValidHortAnimalSystem = "Select a valid animal management system";
constexpr std::string_view kSelectHortAnimalSource = "Select source of information of animals grazing";
constexpr std::string_view kValidHortAnimalType = "Select a valid animal type to graze the block";
constexpr std::string_view kSelectHortAnimalType = "Select an animal type to graze the block";
constexpr std::string_view kNoFarmAnimalsForFruit =
    "Enter animals types that are on the farm and hence can graze the fruit crop block";
constexpr std::string_view kSystemWithoutAnimals =
    "An animal system and No animals has been selected - please clarify";
constexpr std::string_view kTypeWithoutAnimals =
    "An animal type and No animals has been selected - please clarify";
constexpr std::string_view kSelectFruitCrop = "Select a fruit crop";
constexpr std::string_view kValidProductYield = "Enter a valid product yield";
constexpr std::string_view kYieldAboveZero = "Product yield must be greater than zero";
constexpr std::string_view kRejectRange = "Product reject must be in the range 0-100%";
constexpr std::string_view kFruitAgeAboveZero = "Years in current fruit crop must be greater than zero";
constexpr std::string_view kSelectPrunings = "Select a Pruning/residue management method";
constexpr std::array<std::string_view, 3> kValidSprays = {"Enter a valid number of sprays 1",
                                                          "Enter a valid number of sprays 2",
                                                          "Enter a valid number of sprays 3"};
constexpr std::string_view kCropAreasTo100 =
    "Sum of percentage area under cultivation, headlands and other area must add up to 100";
constexpr std::string_view kHeadlandMax =
    "Percentage of headland and track areas (areas that are cultivated but have no crops) must be less than "
    "or "
    "equal to 20%";
constexpr std::string_view kOtherAreaMax =
    "Percentage of other areas (uncultivated area) must be less than or equal to 20%";
constexpr std::string_view kSelectGridFinalMonth = "Select grid final month";
constexpr std::string_view kValidYIP = "Select a valid number of years in pasture";
constexpr std::string_view kYIPRange = "Years in pasture has a range of 0-10 years";
constexpr std::string_view kSelectPriorLandUse = "Select prior land use on 'Crop block history' data pane";
// Ends in a space because an animal name and kPriorFedTail are joined to it, or else
// kPriorFedOther, which brings its own ending.
constexpr std::string_view kPriorFedHead =
    "During the prior permanant pasture land use in the crop history, the pasture was selected as been fed "
    "to ";
constexpr std::string_view kPriorFedTail = " animals but none exist on the farm";
constexpr std::string_view kPriorFedOther = "other animal types but none exist on the farm";
// Same order as the areas array in CheckOutdoorPigBlockInputs, which picks the text by the same
// index. Reordering one without the other would name the wrong class of pig.
constexpr std::array<std::string_view, 5> kPigAreaHeads = {
    "Maximum area used for lactating sows is ", "Maximum area used for mating sows is ",
    "Maximum area used for gestating sows is ", "Maximum area used for unmated gilts sows is ",
    "Maximum area used for growers is "};
constexpr std::string_view kEnterLanesArea = "Enter percent of area used for lanes, and support areas";
constexpr std::string_view kLanesMax = "Maximum area used for used for lanes is 60%";
constexpr std::string_view kPigAreaSumHead = "Sum of areas should be 100% (currently ";
constexpr std::array<std::string_view, 4> kSeasons = {"spring", "summer", "autumn", "winter"};
// Growers are left out on purpose of the loop: the size of this array bounds the general cover
// loop, while the growers row is tested separately because its rule depends on whether growers are
// raised.
constexpr std::array<std::string_view, 4> kCoverClasses = {"lactating sows", "sows mating", "dry sows",
                                                           "gilts"};
constexpr std::string_view kGrowerCoverTail = " for raising growers and finishers is 100%";
constexpr std::string_view kNoGrowersArea = "As there are no growers, area cannot be assigned to them";
constexpr std::string_view kNoGrowersCover =
    "There are no growers and finishers raised on outdoor blocks - cover should be zero";
constexpr std::string_view kEnterRainfall = "Enter rainfall";
constexpr std::string_view kRainfallRangeTrees =
    "Rainfall must be between 300 and 6000 mm/yr. If rainfall > 6000 mm/yr, use 6000 mm/yr";
constexpr std::string_view kSelectBushType = "Select bush type";
constexpr std::string_view kRipContributionWithoutStrip =
    "Percentage of blocks contributing to Riparian strip has been set but there is no riparian strip data";
constexpr std::string_view kValidWetEffArea = "Enter a valid wetland effective area";
constexpr std::string_view kEnterWetEffArea = "Enter wetland effective area";
constexpr std::string_view kWetEffAreaMax =
    "Effective area of wetland must be less than or equal to the block area";
constexpr std::string_view kSelectWetCondition = "Select wetland condition";
constexpr std::string_view kSelectWetType = "Select wetland type";
constexpr std::string_view kValidWetCatchArea = "Enter a valid wetland catchment area";
constexpr std::string_view kEnterWetCatchArea = "Enter wetland catchment area";
constexpr std::string_view kValidConvergence = "Select a valid catchment convergence";
constexpr std::string_view kSelectConvergence = "Select catchment convergence";
constexpr std::string_view kSelectAquitard = "Select catchment aquitard depth";
constexpr std::string_view kEnterHouseRain = "Enter annual average rainfall (mm/yr)";
constexpr std::string_view kRainfallRange =
    "Rainfall must be between 300 and 6000 mm/yr, inclusive. If rainfall > 6000 mm/yr, use 6000 mm/yr";
constexpr std::string_view kEnterPeople = "Enter number of people on farm";
constexpr std::string_view kSelectSewage = "Select sewage management method";
constexpr std::string_view kValidHouseCultivated = "Enter valid area to be cultivated";
constexpr std::string_view kHouseCultivatedMax =
    "Maximum percentage of block area under cultivation allowed is 80%";
// The effluent sources of a block.
constexpr std::string_view kNoFDE =
    "The farm has no liquid farm dairy effluent for application to land but block farm dairy effluent "
    "application "
    "has been selected";
constexpr std::string_view kNoPadLiquid =
    "The farm has no effluent from wintering pad/shelters for direct application but block wintering "
    "pad/shelters "
    "application has been selected";
constexpr std::string_view kNoImportedDairy =
    "The farm has no imported liquid dairy effluent but block imported liquid dairy effluent has been "
    "selected";
constexpr std::string_view kNoImportedPig =
    "The farm has no imported piggery effluent but block imported piggery effluent has been selected";
constexpr std::string_view kNoVillage =
    "The farm has no piggery effluent from villages but block imported piggery effluent has been selected";
constexpr std::string_view kCropNeedsMonths =
    "Monthly applications of liquid effluent must be specified for fodder crop and cropping blocks";
constexpr std::string_view kMonthsNeedSource =
    "Monthly applications of liquid effluent is only allowed if holding pond is set to spray infrequently";
constexpr std::string_view kMonthsWithoutEffluent =
    "No effluent has been applied but monthly applications of liquid effluent has been entered - please "
    "clarify";
constexpr std::string_view kSelectSolidMonth = "Select month that solid effluent is applied";
constexpr std::string_view kSelectSolidType = "Select solid effluent type that is applied";
// Indexed directly by SolidEffType, 1 to 10, and parallel to the source array in
// CheckBlockSolidEffluent. Slot 0 pads the table for a line with no type, so a new kind must be
// added at the same position in both arrays.
constexpr std::array<std::string_view, 11> kNoSolidSource = {
    "",
    "The option to add pond solids/sludge has been selected but there are no pond solids/sludge on farm",
    "The option to add solids/sludge from holding pond has been selected but there are no pond solids/sludge "
    "on farm",
    "The option to add pond solids/sludge from wintering pad/barn/animal shelter system has been selected "
    "but there "
    "are no pond solids/sludge on farm",
    "The option to add solids from wintering pad/barn/animal shelter has been selected but there are no pond "
    "solids/sludge on farm",
    "The option to add solids from feed pad has been selected but there are no pond solids/sludge on farm",
    "The option to add solids from loafing pad has been selected but there are no pond solids/sludge on farm",
    "The option to add imported dairy solids been selected but there are no pond solids/sludge on farm",
    "The option to add imported screen solids from pig effluent has been selected but there are no pond "
    "solids/sludge on farm",
    "The option to add imported pond solids/sludge from pig effluent has been selected but there are no pond "
    "solids/sludge on farm",
    "The option to add solids from outsdoor pigs has been selected but there are no outdoor pig solids on "
    "farm"};

// Both bounds belong to the valid range. Where 0 means nothing has been selected, callers pass 0
// as the low bound and test for 0 separately, which gives two wordings: a FinalMonth of 13 is an
// invalid month, while 0 asks the user to select one.
bool Outside(int x, int low, int high) { return x < low || x > high; }

// Selects message texts for CheckCoast; the tests themselves are the same for the three values.
enum class CoastWording { Standard, Fruit, Trees };

void CheckName(const TBlockV6& b, CheckChain& chain) { chain.Fail(IsBlankName(b.Name), kBlockNameInvalid); }
// Zero and negative areas share one message here, unlike the coast distance, which words them
// separately.
void CheckArea(const TBlockV6& b, CheckChain& chain) { chain.Fail(b.Area <= 0, kEnterBlockArea); }
// Fruit changes the text for a negative distance and Trees the text for zero; the remaining cases
// use the standard wording. For a fruit block, -5 gives kValidCoastFruit but 0 gives
// kCoastMinimum. A distance of 1 or more passes.
void CheckCoast(const TBlockV6& b, CheckChain& chain, CoastWording wording = CoastWording::Standard) {
  chain.Fail(b.Coast < 0, wording == CoastWording::Fruit ? kValidCoastFruit : kValidCoast)
      .Fail(b.Coast == 0, wording == CoastWording::Trees ? kCoastMinimumTrees : kCoastMinimum);
}

// Where a month's fertiliser failure lies: pastoral blocks " for month March on line 2", cut-and-carry
// and fruit blocks " for March, on line: 2".
std::string FertiliserLineSuffix(int month, int line, bool pastoral) {
  const bool named = month >= 1 && month <= 12;
  if (pastoral) return (named ? ForMonthNumberSuffix(month) : std::string()) + OnLineSuffix(line);
  return (named ? ForMonthSuffix(month) + "," : std::string()) + std::string(kOnLineColon) + WholeText(line);
}

// Walks the monthly fertiliser children in order and stops at the first message, so the line
// number in the suffix belongs to the line that failed. n counts from 1 for the user while
// ChildOfClass takes n - 1.
void CheckMonthlyFertiliser(const TBlockV6& b, bool pastoral, std::string& msg) {
  // A message from an earlier check must leave here untouched, otherwise it could be given a
  // fertiliser line number.
  if (!msg.empty()) return;
  const int count = ChildCountOfClass<TMonthFertInputV6>(&b);
  for (int n = 1; n <= count && msg.empty(); ++n) {
    const TMonthFertInputV6& item = *ChildOfClass<TMonthFertInputV6>(&b, n - 1);
    // Tells whether the line holds any fertiliser, and is then paired with the month: both or
    // neither. Month 5 with nothing entered fails, fertiliser with month 0 fails, and a line with
    // month 0 and nothing entered passes these tests as blank.
    bool entered = false;
    CheckFertiliserInputs(item, false, false, false, false, b.Area, entered, msg);
    const int m = item.Month;
    CheckChain(msg, false)
        .Fail(Outside(m, 0, 12), kValidFertMonth)
        .Fail(entered && m == 0, kSelectFertMonth)
        .Fail(!entered && m > 0, kMonthWithoutFert)
        .SuffixWith([&] { return FertiliserLineSuffix(m, n, pastoral); });
  }
}

// A block with no lime child is accepted without a check, unlike the fertiliser list and DCD
// helpers below, which run their checks even when the child is absent. Crop blocks are the callers
// that pass cropLimeTwoYears as true.
void CheckBlockLime(const TBlockV6& b, bool cropLimeTwoYears, std::string& msg) {
  const TLimeV6* lime = FindChild<TLimeV6>(&b);
  bool hasData = false;
  if (lime && msg.empty())
    CheckMonthLimeInputs(*lime, true, cropLimeTwoYears, false, false, b.Area, hasData, msg);
}

// A block with no list child is checked through a freshly built list object, so the absent case
// follows the same path as a present one and needs no branch of its own.
void CheckFertiliserListOf(const TBlockV6& b, std::string& msg, std::string_view suffix) {
  const TFertListV6* list = FindChild<TFertListV6>(&b);
  const TFertListV6 none(nullptr);
  bool hasData = false;
  // The || is control flow: the suffix is appended just when CheckFertiliserList returns false.
  // The outer test keeps an earlier message from being extended with it.
  if (msg.empty()) CheckFertiliserList(list ? *list : none, hasData, msg) || AppendSuffix(msg, suffix);
}

// Runs even when the block has no DCD child, using a freshly built object, so that the farm-level
// DCD flag is still weighed against the block. Pastoral blocks use this path; the other types are
// handled at the end of CheckBlockInputs.
void CheckBlockDCD(TBlockV6& b, bool farmDCDHasData, std::string& msg) {
  TDCDV6* dcd = FindChild<TDCDV6>(&b);
  TDCDV6 none(nullptr);
  if (msg.empty())
    CheckDCDInputs(dcd ? *dcd : none, farmDCDHasData, b.BlockType, InputCheckState.AnimalClassPresent, msg);
}

void CheckRemovedSupplements(const TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  if (msg.empty())
    CheckBlockSupplementsRemoved(b, farm.BlockCount, farm.BlockCarriesAnimals, farm.BlockNames, msg);
}

// Crop and fodder-crop blocks: supplements removed where the rotation needs them, none where it
// allows none.
void CheckCropSupplementRemoval(const TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  if (!msg.empty()) return;
  bool entered = false;
  const int count = ChildCountOfClass<TBlockSuppRemovedV6>(&b);
  // One removal with calculation data is enough, so the loop stops there. A removal without a
  // calculation child does not count as entered.
  for (int k = 0; k < count && !entered; ++k) {
    const TSuppCalcItemV6* calc = FindChild<TSuppCalcItemV6>(ChildOfClass<TBlockSuppRemovedV6>(&b, k));
    entered = calc && HasSupplementCalcData(*calc, false);
  }
  // Three outcomes follow from the rotation. Where removal is needed, entered data is checked in
  // detail and missing data fails. Where it is not allowed, entered data fails. A rotation that
  // allows removal without needing it gets no message either way.
  if (CropBlockNeedsSuppRemoval(b)) {
    if (entered)
      CheckRemovedSupplements(b, farm, msg);
    else
      msg.assign(kSuppRemovalNeeded);
  } else if (!CropBlockAllowsSuppRemoval(b) && entered) {
    msg.assign(kSuppRemovalNotAllowed);
  }
}

// Shared by the cut-and-carry and fruit checks. Effluent comes last and is skipped once
// irrigation, or something before it, has left a message.
void CheckIrrigationAndEffluent(const TBlockV6& b, std::string& msg) {
  CheckIrrigationManagement(b, msg);
  CheckBlockIrrigation(b, b.IrrHasMon, msg);
  if (msg.empty()) CheckBlockEffluentApplication(b, msg);
}

// The chain and the direct helper calls work on the same string, so a message written straight to
// msg by a helper also counts as a failure for the chain. That is why the two styles can be mixed
// here, and why the result is read from the chain at the end.
bool CheckPastoralBlockInputs(TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  // Express mode relaxes two things for a pastoral block: the area is not required, and soils go
  // through CheckBlockSoilsSimple instead of CheckBlockSoils.
  if (!farm.ExpressMode) CheckArea(b, chain);
  chain.Fail(Outside(b.topography, 1, kMaxTopography), kSelectTopography);
  CheckCoast(b, chain);
  // Set after the field tests, whether or not they passed, and before the section checks, which
  // therefore start from this pane.
  InputCheckState.PaneCode = kPanePastoralBlock;
  chain
      .Then([&](std::string& m) {
        CheckBlockClimate(b, farm.ClimateIndex, farm.NearestTown, farm.ExpressMode, m);
      })
      .Then([&](std::string& m) { farm.ExpressMode ? CheckBlockSoilsSimple(b, m) : CheckBlockSoils(b, m); })
      .Then([&](std::string& m) { CheckBlockPasture(b, m); });
  CheckRemovedSupplements(b, farm, msg);
  CheckFertiliserListOf(b, msg, kInFertiliserList);
  CheckMonthlyFertiliser(b, true, msg);
  CheckBlockLime(b, false, msg);
  CheckIrrigationManagement(b, msg);
  CheckBlockIrrigation(b, b.IrrHasMon, msg);
  chain.Then([&](std::string& m) {
    CheckBlockFeedShare(b, farm.StockRatioChoiceNeeded, farm.BlockStockRatios,
                        InputCheckState.AnimalClassPresent, InputCheckState.SheepBreed8, m);
  });
  // Placed after the feed-share check and given the animal classes from InputCheckState, which
  // must already describe the current farm when a block is checked.
  CheckBlockDCD(b, farm.FarmDCDHasData, msg);
  chain.Then([&](std::string& m) { CheckBlockEffluentApplication(b, m); });
  // Worked out once but used just when the block takes liquid effluent. An effapprate of 0 passes
  // with both flags off and gives kEffluentDepthPad with only BlockEffWPliquid set. The case with
  // both flags must be tested first, or the farm dairy branch would catch it and the message would
  // not mention the pad.
  const bool depthMissing = Outside(b.effapprate, 1, 4);
  if (b.LiquidEffluentBlock && b.BlockEffWPliquid)
    chain.Fail(depthMissing, kEffluentDepthBoth);
  else if (b.LiquidEffluentBlock)
    chain.Fail(depthMissing, kEffluentDepthFDE);
  else if (b.BlockEffWPliquid)
    chain.Fail(depthMissing, kEffluentDepthPad);
  return chain.Ok();
}

// The crop calendar, irrigation, supplement removal and effluent of a crop or fodder-crop block.
void CheckCropBlockManagement(TBlockV6& b, const BlockCheckFarmFacts& farm, CheckChain& chain,
                              std::string& msg) {
  // The crop calendar is checked before irrigation, removals and effluent, so a calendar fault is
  // the one reported when several are present. The climate index and nearest town are handed on to
  // it.
  chain.Then([&](std::string& m) { CheckCropManagement(b, farm.ClimateIndex, farm.NearestTown, m); });
  CheckIrrigationManagement(b, msg);
  CheckBlockIrrigation(b, b.IrrHasMon, msg);
  CheckCropSupplementRemoval(b, farm, msg);
  chain.Then([&](std::string& m) { CheckBlockEffluentApplication(b, m); });
}

// Uses FodderRotationArea where other types use Area, and makes no coast, climate-section or
// soil-section call of its own. After the field tests it looks at the last grid month and then
// shares the crop management steps with crop blocks.
bool CheckFodderCropBlockInputs(TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  chain.Fail(b.FodderRotationArea < 0, kValidFodderArea)
      .Fail(IsZero(b.FodderRotationArea), kEnterFodderArea)
      .Fail(Outside(b.FinalMonth, 0, 12), kValidFinalMonth)
      .Fail(b.FinalMonth == 0, kSelectSownBackMonth)
      .Fail(b.FodPastureFert < 0, kValidFodPastureFert)
      .Fail(b.FodPastureFert >= kMaxFodPastureFert, kFodPastureFertMax);
  InputCheckState.PaneCode = kPaneFodderCropBlock;
  // A grid with no such month yields 0 for both values. These match neither required constant, so
  // a short or missing grid is refused with the message about the final month being sown.
  const TCropBlockMonthV6* last = NthChild<TCropBlockMonthV6>(&b, kSownBackMonth);
  const int management = last ? last->Cropmanagement : 0;
  const int crop = last ? last->CropSeqNumber : 0;
  chain.Fail(management != kSown, kFinalMonthMustBeSown)
      .Fail(crop != kGrazedPermanentPasture, kFinalMonthMustBePasture);
  CheckCropBlockManagement(b, farm, chain, msg);
  return chain.Ok();
}

// Differs from the pastoral check in requiring at least one supplement removal. The count is
// tested before CheckRemovedSupplements, so a block with none is told to enter supplements instead
// of reaching the detailed check.
bool CheckCutCarryBlockInputs(TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  CheckArea(b, chain);
  CheckCoast(b, chain);
  InputCheckState.PaneCode = kPaneCutCarryBlock;
  chain
      .Then([&](std::string& m) {
        CheckBlockClimate(b, farm.ClimateIndex, farm.NearestTown, farm.ExpressMode, m);
      })
      .Then([&](std::string& m) { CheckBlockSoils(b, m); })
      .Then([&](std::string& m) { CheckBlockPasture(b, m); })
      .Fail(ChildCountOfClass<TBlockSuppRemovedV6>(&b) == 0, kSuppMadeNeeded);
  CheckRemovedSupplements(b, farm, msg);
  CheckFertiliserListOf(b, msg, {});
  // The pane moves on to fertiliser only if the tests so far have passed. A fault in the
  // fertiliser list or earlier keeps the pane it had, while a fault found by
  // CheckMonthlyFertiliser is left with the fertiliser pane.
  if (chain.Ok()) {
    CheckMonthlyFertiliser(b, false, msg);
    InputCheckState.PaneCode = kPaneBlockFertiliser;
  }
  // Sets the pane again after the lime check, so that it stands at fertiliser whether lime passed
  // or failed.
  if (chain.Ok()) {
    CheckBlockLime(b, false, msg);
    InputCheckState.PaneCode = kPaneBlockFertiliser;
  }
  CheckIrrigationAndEffluent(b, msg);
  return chain.Ok();
}

void CheckFruitAnimals(const TBlockV6& b, CheckChain& chain) {
  // The source decides what else must be present. With 2, the block names its own animal type from
  // 1 to 3; with 1, the animals come from the farm, so at least one animal class must be present
  // there; 0 means no source has been chosen.
  if (b.HortAnimals) {
    chain.Fail(Outside(b.HortAnimalSource, 0, 2), kValidHortAnimalSystem)
        .Fail(b.HortAnimalSource == 0, kSelectHortAnimalSource);
    if (b.HortAnimalSource == 2)
      chain.Fail(Outside(b.HortAnimalType, 0, 3), kValidHortAnimalType)
          .Fail(b.HortAnimalType == 0, kSelectHortAnimalType);
    else if (b.HortAnimalSource == 1)
      chain.Fail(!AnyAnimalClassFlag(InputCheckState.AnimalClassPresent), kNoFarmAnimalsForFruit);
  } else {
    // With animals switched off, a source or type left over from an earlier choice is reported as
    // a contradiction rather than ignored.
    chain.Fail(b.HortAnimalSource != 0, kSystemWithoutAnimals)
        .Fail(b.HortAnimalType != 0, kTypeWithoutAnimals);
  }
}

// Field tests run in two groups, sward and animals and then crop and sprays, so that the pane can
// change between them. Climate, soil, feed share, fertiliser, lime, irrigation and effluent
// follow.
bool CheckFruitBlockInputs(TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  CheckArea(b, chain);
  CheckCoast(b, chain, CoastWording::Fruit);
  chain.Fail(Outside(b.Understorey, 1, 3), kSelectSward);
  CheckFruitAnimals(b, chain);
  InputCheckState.PaneCode = kPaneFruitBlockCrop;
  // The guard keeps the crop pane in place when the sward or animal tests failed. Once this group
  // has been entered, the pane moves to sprays whatever its tests find.
  if (chain.Ok()) {
    // A zero yield is accepted for fruit up to two years old: age 2 with yield 0 passes, age 3
    // with yield 0 fails. An age of 0 or less gets past the yield test and is caught by its own
    // test further down.
    chain.Fail(Outside(b.HortSystem, 1, 5), kSelectFruitCrop)
        .Fail(b.ProductYield < 0, kValidProductYield)
        .Fail(IsZero(b.ProductYield) && b.FruitAge > 2, kYieldAboveZero)
        .Fail(Outside(b.Reject, 0, 100), kRejectRange)
        .Fail(b.FruitAge <= 0, kFruitAgeAboveZero)
        .Fail(Outside(b.Prunings, 1, 2), kSelectPrunings)
        .Fail(b.HortSpray1 < 0, kValidSprays[0])
        .Fail(b.HortSpray2 < 0, kValidSprays[1])
        .Fail(b.HortSpray3 < 0, kValidSprays[2]);
    InputCheckState.PaneCode = kPaneFruitBlockSprays;
  }
  chain
      .Then([&](std::string& m) {
        CheckBlockClimate(b, farm.ClimateIndex, farm.NearestTown, farm.ExpressMode, m);
      })
      .Then([&](std::string& m) { CheckBlockSoils(b, m); });
  // Source 1 means the farm's own animals graze the block, so its feed share must be consistent.
  // If HortAnimals were off, a nonzero source would already have failed in CheckFruitAnimals.
  if (b.HortAnimalSource == 1)
    chain.Then([&](std::string& m) {
      CheckBlockFeedShare(b, farm.StockRatioChoiceNeeded, farm.BlockStockRatios,
                          InputCheckState.AnimalClassPresent, InputCheckState.SheepBreed8, m);
    });
  CheckFertiliserListOf(b, msg, {});
  CheckMonthlyFertiliser(b, false, msg);
  CheckBlockLime(b, false, msg);
  CheckIrrigationAndEffluent(b, msg);
  return chain.Ok();
}

// Prior-pasture stock units of a class the farm does not carry (outdoor pigs are not tested).
void CheckPriorPastureAnimals(const TBlockV6& b, CheckChain& chain) {
  // Pairs a stock-unit field, held as a pointer to member, with its animal class and the name used
  // in the message. One loop can then test the six classes that share the same wording.
  struct Prior {
    int32_t TBlockV6::*units;
    int animalClass;
    std::string_view name;
  };
  static constexpr std::array<Prior, 6> kPriors = {{{&TBlockV6::PriorSUdairy, 1, "dairy"},
                                                    {&TBlockV6::PriorSUdairyrep, 2, "dairy replacement"},
                                                    {&TBlockV6::PriorSUsheep, 3, "sheep"},
                                                    {&TBlockV6::PriorSUbeef, 4, "beef"},
                                                    {&TBlockV6::PriorSUdeer, 5, "deer"},
                                                    {&TBlockV6::PriorSUDairyGoats, 6, "dairy goat"}}};
  const PerType<bool>& present = InputCheckState.AnimalClassPresent;
  // Entries are tested in table order. With PriorSUsheep at 5 and class 3 absent from the farm,
  // the text reads as the pasture having been fed to sheep animals of which none exist.
  for (const Prior& p : kPriors)
    chain.FailWith(b.*p.units > 0 && !present(p.animalClass), [&] {
      return std::string(kPriorFedHead) + std::string(p.name) + std::string(kPriorFedTail);
    });
  // Class 8 stands outside the table because its message has a different ending.
  chain.FailWith(b.PriorSUother > 0 && !present(8),
                 [] { return std::string(kPriorFedHead) + std::string(kPriorFedOther); });
}

// Works through areas, coast and final month, then climate and soils, then the land use before the
// crop, and last the crop management shared with fodder-crop blocks. The pane follows these
// stages, so the early return and the repeated pane settings belong to the order.
bool CheckCropBlockInputs(TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  CheckArea(b, chain);
  // The sum must be exactly 100. Areas of 75, 15 and 10 pass; 70, 25 and 5 also add up to 100 but
  // fail on the headland limit.
  chain.Fail(b.CultivatedArea + b.HeadlandArea + b.OtherArea != 100, kCropAreasTo100)
      .Fail(b.HeadlandArea > kMaxHeadlandArea, kHeadlandMax)
      .Fail(b.OtherArea > kMaxOtherArea, kOtherAreaMax);
  CheckCoast(b, chain);
  chain.Fail(Outside(b.FinalMonth, 0, 12), kValidFinalMonth).Fail(b.FinalMonth == 0, kSelectGridFinalMonth);
  InputCheckState.PaneCode = kPaneCropBlockAreas;
  chain
      .Then([&](std::string& m) {
        CheckBlockClimate(b, farm.ClimateIndex, farm.NearestTown, farm.ExpressMode, m);
      })
      .Then([&](std::string& m) { CheckBlockSoils(b, m); });
  // Leaves while the pane is still the block areas one. Without this return, an area, climate or
  // soil fault would be shown under prior land use, which is set further down.
  if (!chain.Ok()) return false;
  // Years in pasture from 0 to 10 pass, both ends included. Negative and too-large values have
  // separate messages.
  chain.Fail(b.YIP < 0, kValidYIP)
      .Fail(b.YIP > kMaxYearsInPasture, kYIPRange)
      .Fail(b.PreCrop == 0, kSelectPriorLandUse);
  if (chain.Ok() && HasPriorAnimalData(b)) {
    // Filled by position, so the fields must stay in the order that CropEatenShares declares.
    // Outdoor pigs are included here although CheckPriorPastureAnimals does not test them.
    const CropEatenShares shares = {b.PriorSUdairy,       b.PriorSUdairyrep, b.PriorSUsheep,
                                    b.PriorSUbeef,        b.PriorSUdeer,     b.PriorSUDairyGoats,
                                    b.PriorSUOutdoorPigs, b.PriorSUother};
    CheckAnimalSource(false, 0, b.PriorAnimalSource, b.PriorAnimalType, b.PriorFarmRatio, shares, msg);
  }
  InputCheckState.PaneCode = kPaneCropBlockPriorUse;
  if (chain.Ok()) {
    CheckPriorPastureAnimals(b, chain);
    InputCheckState.PaneCode = kPaneCropBlockPriorUse;
  }
  if (chain.Ok()) {
    // The true argument is cropLimeTwoYears, which the other block types pass as false.
    CheckBlockLime(b, true, msg);
    InputCheckState.PaneCode = kPaneCropBlockPriorUse;
  }
  CheckCropBlockManagement(b, farm, chain, msg);
  return chain.Ok();
}

// Tests the split of the block between pig classes and lanes first, then plant cover by class and
// season, and then climate and soils. Growers follow their own rule, which depends on whether the
// farm raises them outdoors.
bool CheckOutdoorPigBlockInputs(TBlockV6& b, const BlockCheckFarmFacts& farm, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  CheckArea(b, chain);
  CheckCoast(b, chain);
  // A block without the pig child is tested through a freshly built object, so the absent case
  // needs no separate branch.
  const TBlockOutDoorPigsV6* found = FindChild<TBlockOutDoorPigsV6>(&b);
  const TBlockOutDoorPigsV6 none(nullptr);
  const TBlockOutDoorPigsV6& p = found ? *found : none;
  const std::array<int, 5> areas = {p.areaSowslactating, p.areaSowsmating, p.areaSowsdry, p.areaGilts,
                                    p.areaGrowers};
  // A single class can take at most what the lanes leave. With lanes at 15 the limit is 85, so 90
  // for growers fails and the message quotes 85%.
  const int maxClassArea = 100 - p.areaLanes;
  for (std::size_t k = 0; k < areas.size(); ++k)
    chain.FailWith(areas[k] > maxClassArea,
                   [&] { return std::string(kPigAreaHeads[k]) + WholeText(maxClassArea) + "%"; });
  chain.Fail(p.areaLanes <= 0, kEnterLanesArea).Fail(p.areaLanes > kMaxLanesArea, kLanesMax);
  // Summed in a wider type so that very large entries cannot overflow int before they are compared
  // with 100. Lanes of 10 with classes of 30, 20, 20, 10 and 10 give exactly 100 and pass.
  long long sum = p.areaLanes;
  for (int a : areas) sum += a;
  chain.FailWith(sum != 100, [&] { return std::string(kPigAreaSumHead) + WholeText(sum) + "%)"; });
  // Cover by class (lactating, mating, dry, gilts, growers) and season (spring .. winter).
  const std::array<std::array<int, 4>, 5> cover = {{
      {p.CoverSpringSowslactating, p.CoverSummerSowslactating, p.CoverAutumnSowslactating,
       p.CoverWinterSowslactating},
      {p.CoverSpringSowsmating, p.CoverSummerSowsmating, p.CoverAutumnSowsmating, p.CoverWinterSowsmating},
      {p.CoverSpringSowsdry, p.CoverSummerSowsdry, p.CoverAutumnSowsdry, p.CoverWinterSowsdry},
      {p.CoverSpringGilts, p.CoverSummerGilts, p.CoverAutumnGilts, p.CoverWinterGilts},
      {p.CoverSpringGrowers, p.CoverSummerGrowers, p.CoverAutumnGrowers, p.CoverWinterGrowers},
  }};
  // Covers the first four rows of the table; row 4, the growers, is handled below. A cover of
  // exactly 100 passes.
  for (std::size_t c = 0; c < kCoverClasses.size(); ++c)
    for (std::size_t s = 0; s < kSeasons.size(); ++s)
      chain.FailWith(cover[c][s] > kMaxCover, [&] {
        return "Maximum cover in " + std::string(kSeasons[s]) + " for " + std::string(kCoverClasses[c]) +
               " is 100%";
      });
  const std::array<int, 4>& growers = cover[4];
  // With growers raised, their cover gets the same 100% limit as the other classes. Without them,
  // an area above zero is refused, and so is a seasonal cover total above zero, because there are
  // no animals to use either.
  if (farm.OutdoorGrowersRaised) {
    for (std::size_t s = 0; s < kSeasons.size(); ++s)
      chain.FailWith(growers[s] > kMaxCover, [&] {
        return "Maximum cover in " + std::string(kSeasons[s]) + std::string(kGrowerCoverTail);
      });
  } else {
    chain.Fail(p.areaGrowers > 0, kNoGrowersArea)
        .Fail(growers[0] + growers[1] + growers[2] + growers[3] > 0, kNoGrowersCover);
  }
  InputCheckState.PaneCode = kPaneOutdoorPigBlock;
  // Climate is checked with the express flag fixed at false here, where pastoral, cut-and-carry,
  // fruit and crop blocks pass the farm's setting.
  chain.Then([&](std::string& m) { CheckBlockClimate(b, farm.ClimateIndex, farm.NearestTown, false, m); })
      .Then([&](std::string& m) { CheckBlockSoils(b, m); });
  return chain.Ok();
}

bool CheckTreesBlockInputs(const TBlockV6& b, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  CheckArea(b, chain);
  CheckCoast(b, chain, CoastWording::Trees);
  // Zero rain also lies outside the range, so it is tested first to ask for a missing entry
  // instead of quoting the limits.
  chain.Fail(b.Rain == 0, kEnterRainfall)
      .Fail(Outside(b.Rain, kMinRain, kMaxRain), kRainfallRangeTrees)
      .Fail(Outside(b.BushType, 1, 2), kSelectBushType);
  InputCheckState.PaneCode = kPaneTreesBlock;
  return chain.Ok();
}

// Copies a table read by call, as in table(3), into a plain array indexed by block slot. Slot 0 is
// not read and keeps its default value. The table must accept indices up to the array size minus
// one.
template <class Array, class Table>
Array SlotsOf(const Table& table) {
  Array a{};
  for (std::size_t i = 1; i < a.size(); ++i) a[i] = table(static_cast<int>(i));
  return a;
}

// The strip details and the block contributions are separate inputs. A block with neither passes
// this part, a strip alone has its own inputs checked, and contributions without a strip are
// refused.
bool CheckRiparianBlockInputs(const TBlockV6& b, const PerBlock<bool>& takesAnimals,
                              const PerBlock<std::string>& names, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  // A negative area is refused as well: the strip model spreads the block's area over its sources.
  chain.Fail(IsZeroOrNegative(b.Area), kEnterBlockArea);
  const bool hasStrip = HasRiparianData(b);
  if (hasStrip)
    chain.Then([&](std::string& m) {
      CheckRiparianStripInputs(false, b.ripSurfaceDrain, b.ripRunoffPass, b.ripCatchArea, b.ripLengthPond,
                               b.ripStripAge, b.ripPathLength, b.ripCondition, b.ripValleyWidth,
                               b.ripStripLength, b.ripRunoffChannels, b.ripDryChannels, b.RipEntry,
                               b.Ripconditionbypass, m);
    });
  // Unlike SlotsOf, this loop fills slot 0 as well, because the getter is read from 0 up to and
  // including kMaxBlocks.
  BlockSlotInts contributions{};
  for (int slot = 0; slot <= kMaxBlocks; ++slot) contributions[slot] = b.GetRipBlockContribution(slot);
  // Sources are compared only when something contributes. The strip must exist before
  // CheckRunoffSources is worth running, since contributions with nothing to receive them are
  // already a fault.
  if (chain.Ok() && AnyFlowContribution(contributions, 0)) {
    if (!hasStrip)
      chain.Fail(true, kRipContributionWithoutStrip);
    else
      CheckRunoffSources(contributions, SlotsOf<BlockSlotFlags>(takesAnimals), SlotsOf<BlockSlotNames>(names),
                         msg);
  }
  InputCheckState.PaneCode = kPaneRiparianBlock;
  return chain.Ok();
}

// Tests the wetland's own fields first and then, if water arrives from blocks or from off the
// farm, the catchment that supplies it.
bool CheckWetlandBlockInputs(const TBlockV6& b, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  CheckArea(b, chain);
  // The effective area may equal the block area but not exceed it: 2 in a block of 2 passes, 2.5
  // fails.
  chain.Fail(b.WetEffArea < 0, kValidWetEffArea)
      .Fail(IsZero(b.WetEffArea), kEnterWetEffArea)
      .Fail(b.WetEffArea > b.Area, kWetEffAreaMax)
      // A negative condition is refused too: the wetland model leaves out a wetland of condition below 1.
      .Fail(b.WetCondition <= 0 || b.WetCondition > 4, kSelectWetCondition)
      .Fail(Outside(b.WetType, 0, 4), kSelectWetType)
      .Fail(b.WetCatchArea < 0, kValidWetCatchArea)
      .Fail(b.WetCatchArea == 0, kEnterWetCatchArea)
      .Fail(Outside(b.WetConvergence, 0, 5), kValidConvergence)
      .Fail(b.WetConvergence == 0, kSelectConvergence)
      .Fail(Outside(b.WetAquitard, 0, 5), kSelectAquitard);
  BlockSlotInts ratios{};
  for (int slot = 0; slot <= kMaxBlocks; ++slot) ratios[slot] = b.GetWetBlockRatio(slot);
  // The off-farm type is passed along with the ratios so that a catchment outside the farm is
  // considered too. The riparian check passes 0 in that position.
  if (chain.Ok() && AnyFlowContribution(ratios, b.WetOffFarmType)) {
    // Areas, types and drainage of the other blocks come from the shared state, so these tables
    // must be filled for the whole farm before a wetland block is checked.
    const TInputCheckState& s = InputCheckState;
    CheckWetlandCatchment(b.WetOffFarmType, b.WetCatchArea, ratios, SlotsOf<BlockSlotReals>(s.BlockArea),
                          SlotsOf<BlockSlotInts>(s.BlockTypeOf), SlotsOf<BlockSlotInts>(s.BlockPropDrained),
                          SlotsOf<BlockSlotInts>(s.BlockDrainageMethod), msg);
  }
  InputCheckState.PaneCode = kPaneWetlandBlock;
  return chain.Ok();
}

// House blocks have no section checks: the plain fields are tested and the pane is set, with no
// soil, climate or fertiliser helper called.
bool CheckHouseBlockInputs(const TBlockV6& b, std::string& msg) {
  CheckChain chain(msg);
  CheckName(b, chain);
  CheckArea(b, chain);
  // People and the sewage method are counts and choices: a negative one is refused like a missing one.
  chain.Fail(b.Coast <= 0, kCoastMinimumHouse)
      .Fail(b.Rain <= 0, kEnterHouseRain)
      .Fail(Outside(b.Rain, kMinRain, kMaxRain), kRainfallRange)
      .Fail(b.People <= 0, kEnterPeople)
      .Fail(b.SewageDisposal <= 0 || b.SewageDisposal > 3, kSelectSewage)
      .Fail(b.AreaCultivated < 0, kValidHouseCultivated)
      .Fail(b.AreaCultivated > kMaxHouseCultivated, kHouseCultivatedMax);
  InputCheckState.PaneCode = kPaneHouseBlock;
  return chain.Ok();
}

bool AnyEffluentMonth(const TBlockV6& b) {
  for (int m = 1; m <= 12; ++m)
    if (b.GetMonEffApp(m)) return true;
  return false;
}

}  // namespace

// Clears Message on entry, so an earlier message would be lost if this were called after a
// failure; CheckBlockInputs guards against that by testing for an empty string first.
bool CheckBlockEffluentSources(const TBlockV6& Block, bool BlockHasEffluentSource,
                               const FarmEffluentFacts& Farm, std::string& Message) {
  const TBlockV6& b = Block;
  Message.clear();
  const bool months = AnyEffluentMonth(b);
  // Decides which way the month rule works. Fodder-crop and crop blocks with liquid effluent must
  // give application months, while other types may give them only when BlockHasEffluentSource is
  // true.
  const bool cropBlock = b.BlockType == kFodderCrop || b.BlockType == kCrop;
  // The month tests in this branch write with assign, so they win over the source tests. A crop
  // block with EffVillage set, no village effluent on the farm and no months ends with
  // kCropNeedsMonths, not kNoVillage.
  if (b.LiquidEffluentBlock || b.BlockEffWPliquid || b.EffImportDairy || b.EffImportPig || b.EffVillage) {
    CheckChain(Message, false)
        .Fail(b.LiquidEffluentBlock && !Farm.FarmDairyLiquidToLand, kNoFDE)
        .Fail(b.BlockEffWPliquid && !Farm.PadLiquidToLand, kNoPadLiquid)
        .Fail(b.EffImportDairy && !Farm.ImportedDairyLiquid, kNoImportedDairy)
        .Fail(b.EffImportPig && !Farm.ImportedPiggery, kNoImportedPig)
        .Fail(b.EffVillage && !Farm.PigVillageOrBarnToLand, kNoVillage);
    // The month tests replace a missing-source message.
    if (cropBlock && !months)
      Message.assign(kCropNeedsMonths);
    else if (!cropBlock && months && !BlockHasEffluentSource)
      Message.assign(kMonthsNeedSource);
  } else if (months) {
    // Months were entered but no liquid effluent source is selected for the block, so they have
    // nothing to apply to.
    Message.assign(kMonthsWithoutEffluent);
  }
  return Message.empty();
}

// Leaves an existing message alone and returns false, in contrast to CheckBlockEffluentSources,
// which starts afresh. It must therefore be called with an empty string for its own tests to run.
bool CheckBlockSolidEffluent(const TBlockV6& Block, const FarmEffluentFacts& Farm, std::string& Message) {
  if (!Message.empty()) return false;
  // Position equals SolidEffType and must match kNoSolidSource. Kind 5, for example, reads
  // FeedPadSolids here and the feed pad text there. Slot 0 is unused padding.
  const std::array<bool, 11> source = {false,
                                       Farm.PondSolids,
                                       Farm.HoldingPondSolids,
                                       Farm.PadPondSolids,
                                       Farm.PadSolids,
                                       Farm.FeedPadSolids,
                                       Farm.LoafingPadSolids,
                                       Farm.ImportedDairySolids,
                                       Farm.ImportedPigScreenSolids,
                                       Farm.ImportedPigPondSolids,
                                       Farm.OutdoorPigSolids};
  CheckChain chain(Message, false);
  const int count = ChildCountOfClass<TSolidEffAppV6>(&Block);
  // Stops at the first line with a fault, so the suffix carries that line's number, counted from
  // 1.
  for (int n = 1; n <= count && chain.Ok(); ++n) {
    const TSolidEffAppV6& s = *ChildOfClass<TSolidEffAppV6>(&Block, n - 1);
    const int kind = s.SolidEffType;
    // Kinds beyond the list have no source to miss.
    const bool known = kind >= 1 && kind < static_cast<int>(source.size());
    // Type and month go together: type 4 with month 0 asks for a month, month 6 with type 0 asks
    // for a type, and a line with both at 0 passes. The message argument is evaluated even when
    // its test does not fail, which is why it checks known before indexing; kind 11 would
    // otherwise read past the table.
    chain.Fail(kind > 0 && s.Month == 0, kSelectSolidMonth)
        .Fail(kind == 0 && s.Month > 0, kSelectSolidType)
        .Fail(known && !source[kind], known ? kNoSolidSource[kind] : std::string_view())
        .SuffixWith([&] { return OnLineSuffix(n); });
  }
  return chain.Ok();
}

// Keeps a message that is already present and returns false at once. Otherwise the lysimeter
// inputs are checked before climate and soils, with the express flag fixed at false.
bool CheckLysimeterBlockInputs(TBlockV6& Block, int ClimateIndex, int NearestTown, std::string& Message) {
  CheckChain chain(Message, false);
  if (chain.Failed()) return false;
  chain.Then([&](std::string& m) { CheckLysimeterInputs(Block, m); })
      .Then([&](std::string& m) { CheckBlockClimate(Block, ClimateIndex, NearestTown, false, m); })
      .Then([&](std::string& m) { CheckBlockSoils(Block, m); });
  return chain.Ok();
}

// The result is read from Message alone, so a helper reports failure by leaving text in it. Farm
// and InputCheckState must both describe the same farm, since the type routines draw on each of
// them.
bool CheckBlockInputs(TBlockV6& Block, const BlockCheckFarmFacts& Farm, bool BlockHasEffluentSource,
                      std::string& Message) {
  Message.clear();
  // Types 0 to 11 are accepted. Anything else returns here, before the shared checks could run on
  // a block of unknown type.
  if (Outside(Block.BlockType, kNoType, kLysimeter)) {
    Message.assign(kIllegalBlockType);
    return false;
  }
  // The bool results of the type routines are dropped on purpose, because the same outcome is held
  // in Message and tested below.
  switch (Block.BlockType) {
    case kPastoral:
      CheckPastoralBlockInputs(Block, Farm, Message);
      break;
    case kFodderCrop:
      CheckFodderCropBlockInputs(Block, Farm, Message);
      break;
    case kCutCarry:
      CheckCutCarryBlockInputs(Block, Farm, Message);
      break;
    case kFruit:
      CheckFruitBlockInputs(Block, Farm, Message);
      break;
    case kCrop:
      CheckCropBlockInputs(Block, Farm, Message);
      break;
    case kOutdoorPigBlock:
      CheckOutdoorPigBlockInputs(Block, Farm, Message);
      break;
    case kTrees:
      CheckTreesBlockInputs(Block, Message);
      break;
    case kRiparian:
      CheckRiparianBlockInputs(Block, Farm.BlockTakesAnimals, Farm.BlockNames, Message);
      break;
    case kWetland:
      CheckWetlandBlockInputs(Block, Message);
      break;
    case kHouse:
      CheckHouseBlockInputs(Block, Message);
      break;
    case kLysimeter:
      CheckLysimeterBlockInputs(Block, Farm.ClimateIndex, Farm.NearestTown, Message);
      break;
    default:
      break;  // type 0 has no checks of its own
  }
  // The empty test protects a message from the type routine, which CheckBlockEffluentSources would
  // otherwise clear. Effluent faults are thus reported after the block's own faults have been put
  // right.
  if (Message.empty()) CheckBlockEffluentSources(Block, BlockHasEffluentSource, Farm.Effluent, Message);
  if (Message.empty()) CheckBlockSolidEffluent(Block, Farm.Effluent, Message);
  // Pastoral blocks have already had their DCD checked in CheckPastoralBlockInputs, whether or not
  // the child exists. Other types are checked only when a DCD child is present and marked as
  // applied, so one without DCD passes without a call.
  if (Message.empty() && Block.BlockType != kPastoral) {
    TDCDV6* dcd = FindChild<TDCDV6>(&Block);
    if (dcd && dcd->DCDApplied)
      CheckDCDInputs(*dcd, Farm.FarmDCDHasData, Block.BlockType, InputCheckState.AnimalClassPresent, Message);
  }
  return Message.empty();
}

}  // namespace tarvo::farm
