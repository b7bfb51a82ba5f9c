/*
 * Walks the crop calendar of a block month by month and stops at the first entry that does not
 * fit. CheckCropManagement first has LookupBlockCrop work out which crop stands in each month,
 * then passes every month through the event, defoliation, unused-entry, feeding, fertiliser and
 * irrigation tests, carrying the state of the current crop from one month to the next. The helpers
 * share one message, and a failure gets the month and year added before the walk ends. The
 * animal-class flags and the farm input flags are read from shared state, so they must be filled
 * beforehand.
 */
#include "farm/checks/block_crop_checks.h"

#include <array>
#include <string_view>

#include "farm/checks/block_fertiliser_checks.h"
#include "farm/checks/block_irrigation_checks.h"
#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/crop_rules.h"
#include "farm/checks/farm_structure_checks.h"
#include "farm/checks/input_check_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_predicates.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/science/crop_table.h"

namespace tarvo::farm {

namespace {

// Inputs: BlockType, FinalMonth, PreCrop, IrrAppMethod, IrrHasMon, Area and the 24 crop months
// (Cropmanagement, CropSeqNumber, ProductYld, ChineseCut, CultPractice, ResidTreatment, the soil tests,
// the defoliation properties, the two fertiliser dressings and the irrigation management).
constexpr int kFodderCrop = 2;
// Months 1 to 12 are the previous year and 13 to 24 the assessment year. Fodder crop blocks are
// walked from month 13 only.
constexpr int kCalendarMonths = 24, kFirstAssessmentMonth = 13;
// Codes of Cropmanagement, the single event a month can hold; a value below 1 means no event.
constexpr int kSown = 1, kHarvest = 2, kFinalHarvest = 3, kDefoliated = 4, kEndCrop = 5, kEndUptake = 6;
// These two are codes of DefolDestin, not of Cropmanagement.
constexpr int kStoredThenFed = 7, kExported = 5;
// Counted per sown crop, not per block: the 15th defoliation passes and the 16th fails.
constexpr int kMaxDefoliations = 15;
constexpr int kSpecifyDefoliation = 5;
// Incorporated runs from 0 to this value, where 0 means that no method was selected.
constexpr int kMaxIncorporated = 2;

constexpr std::string_view kSelectCropManagement = "Select crop management option";
constexpr std::string_view kPreviousYear = " of the previous year ";
constexpr std::string_view kCurrentYear = " of the current assessment year ";
constexpr std::string_view kInCropRotation = "in Crop rotation";
constexpr std::string_view kSpecifyNoLongerAllowed =
    "File has Specify defoliation option which is no longer allowed";
constexpr std::string_view kFromFarmNoAnimals =
    "Source of animals defoliated the crop is selected as from the fram but there are no animals on the farm "
    "- "
    "please clarify";
constexpr std::string_view kAnimalDataNoAnimals =
    "Animal data has been entered but there is no animals on the farm - please clarify";
constexpr std::string_view kOnlyExported =
    "Only destination is exported when there are no animals on the farm";
constexpr std::string_view kMaxDefoliationsHead = "Maximum number of defoliations for a single crop is ";
constexpr std::string_view kValidFertMonth = "Select valid month that fertiliser is applied";
constexpr std::string_view kValidNMethod = "Select valid N application method";
constexpr std::string_view kSelectNMethod = "Select application method for N fertiliser";
constexpr std::string_view kSecondInput = " for second fertiliser input";
constexpr std::string_view kSecondInputNMethod =
    "Select application method for N fertiliser  for second fertiliser input";
constexpr std::string_view kSelectIrrMethod = "Select irrigation application method";
constexpr std::string_view kValidIrrMethod = "Select valid irrigation application method";
constexpr std::string_view kFileCorrupted = "File is corrupted";
constexpr std::string_view kSetUpIrrigation =
    "Set up irrigation management rules for months irrigation is applied";
constexpr std::string_view kCropNeeded = "At least one crop must be entered in 'Crop rotation' data pane";
// Values entered in a month without an event.
constexpr std::string_view kNoSequenceTail = " has been entered but sequence number is zero";
// Values of a sowing entered in a month that is not sown.
constexpr std::string_view kNotSownTail = " crop management option of sown has not been selected";
// Paired by position with the entered array in CheckUnusedEntries, so a text added or moved here
// needs the same change there.
constexpr std::array<std::string_view, 10> kNotSownHeads = {
    "Crop sequence number, defined from selected category or type, is entered but",
    "Yield has been entered but",
    "Chinese cut has been selected but",
    "Culitvation practice has been selected but",
    "Residue treatment has been selected but",
    "Olsen P has been entered but",
    "QT K has been entered but",
    "QT Ca has been entered but",
    "QT Mg has been entered but",
    "QT Na has been entered but"};
// Defoliation values entered in a month that is not defoliated.
constexpr std::string_view kNotDefoliatedFinalHarvest =
    "Crop category has been selected but crop management option of defoliation has not been selected";
constexpr std::string_view kNotDefoliatedMethod =
    "Crop defoliation method has been selected but crop management  option of defoliation has not been "
    "selected";
constexpr std::string_view kNotDefoliatedDestination =
    "Crop defoliation destination has been selected but crop management option of defoliation has not been "
    "selected";
constexpr std::string_view kNotDefoliatedGrazingTime =
    "Grazing time has been entered but crop management option of defoliation has not been selected";
constexpr std::string_view kSpecifyTail = " specify defoliations has been selected";
constexpr std::string_view kNotPastureTail =
    " crops sown of pasture, seed crops, or annual ryegrass has not been selected";
constexpr std::string_view kStockRatioTail = " option to base allocation on animal intake has been selected";
constexpr std::string_view kNoDefoliationTail =
    " crop management option of defoliation has not been selected";
constexpr std::string_view kAnimalSourceBut = "Animal source has been entered but";
constexpr std::string_view kAnimalTypeBut = "Animal type has been entered but";
constexpr std::string_view kAnimalTypeButCrop = "Animal type has been entered but crop";
// Indexed by shareIndex in CheckUnusedEntries: 0 to 3 are dairy, replacements, sheep and beef, 4
// is dairy goats and 5 is other. Deer have no text.
constexpr std::array<std::string_view, 6> kPastureConsumedBy = {
    "Proportion of pasture consumed by dairy animals has been entered but",
    "Proportion of pasture consumed by dairy replacements has been entered but",
    "Proportion of pasture consumed by sheep animals has been entered but",
    "Proportion of pasture consumed by beef animals has been entered but",
    "Proportion of pasture consumed by dairy goats has been entered but",
    "Proportion of pasture consumed by other animals has been entered but"};
// Same animal order as the pasture texts, paired by position with the shares array in
// CheckUnusedEntries.
constexpr std::array<std::string_view, 6> kCropConsumedBy = {
    "Proportion of crop consumed by dairy animals has been entered ",
    "Proportion of crop consumed by dairy replacements has been entered",
    "Proportion of crop consumed by sheep animals has been entered but",
    "Proportion of crop consumed by beef animals has been entered but",
    "Proportion of crop consumed by dairy goats has been entered but",
    "Proportion of crop consumed by other animals has been entered"};
constexpr std::string_view kGrazingTimeBut = "Grazing time has been entered but";
// The stored-then-fed-out crop.
constexpr std::string_view kValidStoredShare =
    "Enter valid percentage of crop eaten by each animal type or exported";
constexpr std::string_view kEnterStoredShare =
    "Enter percentage of crop eaten by each animal type or exported";
constexpr std::string_view kStoredShareTo100 =
    "Total percentage of crop eaten by each animal type or exported must add up to 100%.";
constexpr std::string_view kStorageTo100 =
    "Total percentage of crop eaten by each animal type over months and places of feeding must add up to "
    "100%.";
constexpr std::string_view kStorageEnterFor =
    "Total percentage of crop eaten by each animal type over months and places of feeding should be entered "
    "for ";

constexpr std::string_view kPigsCannotExtend = "Outdoor pig blocks cannot extend in the assessment year";
constexpr std::string_view kNotAllowedTail = ".  Please reset management option to blank";
constexpr std::string_view kUncheckFinalHarvest = " or uncheck final harvest in previous month";
constexpr std::string_view kEndUptakeAfterDefoliation =
    "End uptake cannot be selected once defoliation has start as the model assumes that defoliation only "
    "occurs on mature fodder and forage crops for ";
constexpr std::string_view kSelectFinalHarvest =
    "For fodder and forage crops, a final harvest should be selected to indicate when they have finished "
    "growing for ";
constexpr std::string_view kSownAgainWithoutEnd =
    "For fodder and forage crops, another crop has been sown but no defoliation with a final harvest or end "
    "crop has been selected for ";
constexpr std::string_view kEndCropFallow = "End crop cannot occur during a fallow period";
constexpr std::string_view kEndUptakeFallow = "End uptake cannot occur during a fallow period";
constexpr std::string_view kEndUptakePasture = "End uptake cannot occur during a pasture phase";
constexpr std::string_view kEndUptakeSeed = "End uptake cannot be used for seed crop growth";
constexpr std::string_view kEndUptakeRyegrass = "End uptake cannot be used for annual ryegrass growth";
constexpr std::string_view kPrePastureAfterCrop =
    "Crop pre pasture, arable or vegetable systems prior to cropping are not allowed once a crop has been "
    "entered";
constexpr std::string_view kPriorAnimalsForPasture =
    "Type of animals grazing land prior to cropping must be selected if pasture Prior land use extends into "
    "the current year.";
constexpr int kOutdoorPigPrior = 7;
constexpr int kArableCrop = 52, kCropsCrop = 53;

// A code outside the table gives an empty name instead of a read past its ends, so a message about
// a month without a known crop simply lacks the name.
std::string CropName(int crop) {
  return crop >= 1 && crop <= CropCount ? std::string(CropNameTable[crop].Name) : std::string();
}

bool IsSeedCrop(int crop) { return crop == CloverSeedCrop || crop == RyegrassSeedCrop; }
bool IsFallowCrop(int crop) { return crop == CultivatedFallowCrop || crop == BareGroundCrop; }

// The getter counts groups and places from 1 and the grid from 0, so group 1, place 2 lands in
// [0][1].
CropPlaceGrid PlaceGridOf(const TCropBlockMonthV6& m) {
  CropPlaceGrid grid{};
  for (int a = 1; a <= TCropBlockMonthV6::kCropGroups; ++a)
    for (int p = 1; p <= TCropBlockMonthV6::kCropPlaces; ++p) grid[a - 1][p - 1] = m.GetCropMonPlace(a, p);
  return grid;
}

// The end of a fodder or forage crop sown in month t, looked for in the months after it.
void CheckFodderCropEnd(TBlockV6& b, int t, int crop, CheckChain& chain) {
  // Scans forward until the crop ends or another is sown, collecting what happened on the way; the
  // order-dependent failures are judged after the loop.
  const TCropBlockMonthV6* sown = NthChild<TCropBlockMonthV6>(&b, t);
  // A crop sown in month 24 has no later month to search, and defoliation managements 1 to 3 need
  // no explicit end.
  if (!sown || t >= kCalendarMonths || (sown->DefolMan >= 1 && sown->DefolMan <= 3)) return;
  bool ended = false, defoliated = false, endUptake = false, sownAgain = false;
  int sownAgainMonth = 0;
  for (int i = t + 1; i <= kCalendarMonths && chain.Ok(); ++i) {
    const TCropBlockMonthV6* m = NthChild<TCropBlockMonthV6>(&b, i);
    if (!m) break;
    const TCropBlockMonthV6* before = NthChild<TCropBlockMonthV6>(&b, i - 1);
    // A sowing in the month right after a defoliation ends the earlier crop without a final
    // harvest. Defoliated in month 16 and sown in 17 counts as ended; with month 17 left blank and
    // the sowing in 18, it counts as sown again without an end.
    const bool defoliatedThenSown =
        i > 3 && before && before->Cropmanagement == kDefoliated && m->Cropmanagement == kSown;
    // This test has to come before the one for a new sowing below, or a sowing straight after a
    // defoliation would be taken for a crop left without an end.
    if (m->FinalHarvest || m->NumAddDefol > 0 || m->Cropmanagement == kFinalHarvest ||
        m->Cropmanagement == kEndCrop || defoliatedThenSown) {
      ended = true;
      break;
    }
    // Stops here so that the events of the next crop are not charged to this one.
    if (m->Cropmanagement == kSown) {
      sownAgain = true;
      sownAgainMonth = i;
      break;
    }
    // The flag is set before the end-uptake test reads it, but a month holds one event, so end
    // uptake counts only when it follows an earlier defoliated month.
    if (m->Cropmanagement == kDefoliated) defoliated = true;
    if (m->Cropmanagement == kEndUptake && defoliated) endUptake = true;
    // A harvest fails the chain, which also ends the loop through its condition.
    chain.FailWith(m->Cropmanagement == kHarvest, [&] {
      return "Harvest event is not allowed for " + CropName(crop) + std::string(kNotAllowedTail);
    });
  }
  const int defolMan = sown->DefolMan;
  // The end-uptake fault is reported first, then a defoliated crop without an end, then a second
  // sowing. Managements 1 to 3 have returned at the top, so the exemption in the second test
  // matters for 4 alone. A new sowing in month 24 itself is let through.
  chain.FailWith(endUptake, [&] { return std::string(kEndUptakeAfterDefoliation) + CropName(crop); })
      .FailWith(defoliated && !ended && !(defolMan >= 1 && defolMan <= 4),
                [&] { return std::string(kSelectFinalHarvest) + CropName(crop); })
      .FailWith(sownAgain && sownAgainMonth < kCalendarMonths && !ended,
                [&] { return std::string(kSownAgainWithoutEnd) + CropName(crop); });
}

// For a sown crop outside these four codes CheckUnusedEntries refuses an animal source, an animal
// type and shares eaten.
bool IsSpecifyCrop(int crop) { return crop == 30 || crop == 31 || crop == 41 || crop == 64; }

// The order must follow the animal group numbers used by GetCropMonStorage and AnimalTypeName,
// because CheckCropStorage matches element a - 1 with group a. The exported share is no animal
// group and is left out.
CropEatenShares SharesOf(const TCropBlockMonthV6& m) {
  return {m.FCSUdairy, m.FCSUdairyrep,   m.FCSUsheep,       m.FCSUbeef,
          m.FCSUdeer,  m.FCSUDairyGoats, m.FCSUOutdoorPigs, m.FCSUother};
}

// Runs for months without an event, ahead of CheckUnusedEntries, so these texts win over the ones
// about a missing sowing. CropSeqNumber is not tested here; a number without an event is left to
// CheckUnusedEntries.
void CheckValuesWithoutEvent(const TCropBlockMonthV6& m, CheckChain& chain) {
  auto text = [](std::string_view what) { return std::string(what) + std::string(kNoSequenceTail); };
  chain.FailWith(m.ProductYld > 0, [&] { return text("Yield"); })
      .FailWith(m.ChineseCut,
                [] { return std::string("Chinese cut has been selected but sequence number is zero"); })
      .FailWith(
          m.CultPractice >= 1,
          [] { return std::string("Culitvation practice has been selected but sequence number is zero"); })
      .FailWith(m.ResidTreatment > 0,
                [] { return std::string("Residue treatment has been selected but sequence number is zero"); })
      .FailWith(m.OlsenP > 0, [&] { return text("Olsen P"); })
      .FailWith(m.QTK > 0, [&] { return text("QT K"); })
      .FailWith(m.QTCa > 0, [&] { return text("QT Ca"); })
      .FailWith(m.QTMg > 0, [&] { return text("QT Mg"); })
      .FailWith(m.QTNa > 0, [&] { return text("QT Na"); });
}

// The caller passes in the defoliation count of the current crop, which goes up only when the
// destination has passed its tests.
void CheckDefoliationDestination(const TCropBlockMonthV6& m, int& defolCount, CheckChain& chain) {
  if (m.DefolDestin == kStoredThenFed) chain.Then([&](std::string& msg) { CheckCropStorage(m, msg); });
  if (!chain.Ok()) return;
  // On a farm with animals, destinations 1 to 3 are noted in the shared check state, so the marks
  // outlast this call. Without animals nothing is noted: a missing destination must come with no
  // animal data, and a chosen one must be export.
  if (AnyAnimalClassFlag(InputCheckState.AnimalClassPresent)) {
    if (m.DefolDestin >= 1 && m.DefolDestin <= 3) InputCheckState.CropDestinationUsed(m.DefolDestin) = true;
  } else if (m.DefolDestin < 1) {
    // Any share or grazing time left over in the month is enough to fail, because no animal on the
    // farm could use it.
    const bool animalData = m.FCSUdairy > 0 || m.FCSUdairyrep > 0 || m.FCSUsheep > 0 || m.FCSUbeef > 0 ||
                            m.FCSUdeer > 0 || m.FCSUDairyGoats > 0 || m.FCSUother > 0 || m.FCGrazingTime > 0;
    chain.Fail(m.FCAnimalSource == 1, kFromFarmNoAnimals).Fail(animalData, kAnimalDataNoAnimals);
  } else {
    chain.Fail(m.DefolDestin != kExported, kOnlyExported);
  }
  if (chain.Ok()) {
    ++defolCount;
    chain.FailWith(defolCount > kMaxDefoliations,
                   [] { return std::string(kMaxDefoliationsHead) + WholeText(kMaxDefoliations); });
  }
}

// Values the month's event does not use.
void CheckUnusedEntries(const TCropBlockMonthV6& m, int defolManagement, CheckChain& chain,
                        std::string& msg) {
  const int event = m.Cropmanagement;
  // Both flags are read once because they gate the tests by event first and then decide whether
  // the animal entries need a look at all.
  const bool hasMgmt = HasCropMonthManagementData(m);
  const bool hasDefol = HasCropDefoliationData(m);
  if (event != kSown && hasMgmt) {
    // Keep this order equal to kNotSownHeads; the index picks the text.
    const std::array<bool, 10> entered = {
        m.CropSeqNumber >= 1, m.ProductYld > 0, m.ChineseCut, m.CultPractice > 0, m.ResidTreatment > 0,
        m.OlsenP > 0,         m.QTK > 0,        m.QTCa > 0,   m.QTMg > 0,         m.QTNa > 0};
    for (std::size_t k = 0; k < entered.size(); ++k)
      chain.FailWith(entered[k], [&] { return std::string(kNotSownHeads[k]) + std::string(kNotSownTail); });
  }
  if (event != kDefoliated && hasDefol)
    chain.Fail(m.FinalHarvest, kNotDefoliatedFinalHarvest)
        .Fail(m.Defolmethod >= 1, kNotDefoliatedMethod)
        .Fail(m.DefolDestin > 0, kNotDefoliatedDestination)
        .Fail(m.FCGrazingTime > 0, kNotDefoliatedGrazingTime);
  // A month with neither kind of data has nothing left to contradict its event.
  if (!chain.Ok() || !(hasMgmt || hasDefol)) return;
  auto with = [](std::string_view head, std::string_view tail) {
    return std::string(head) + std::string(tail);
  };
  if (event == kSown) {
    // The tail completes the message with the reason the entry is unused. An empty tail means that
    // animal entries belong to this crop, so the function leaves without testing them.
    std::string_view tail = IsSpecifyCrop(m.CropSeqNumber)
                                ? (m.DefolMan == kSpecifyDefoliation ? kSpecifyTail : std::string_view())
                                : kNotPastureTail;
    if (tail.empty()) return;
    chain.FailWith(m.FCAnimalSource > 0, [&] { return with(kAnimalSourceBut, tail); });
    // The animal type is looked at only when no source is entered, so one wrong source does not
    // hide behind a type message.
    if (m.FCAnimalSource <= 0) chain.FailWith(m.FCAnimalType > 0, [&] { return with(kAnimalTypeBut, tail); });
    // Changes the reason for the share texts below only; the source and type tests above have
    // already used the earlier tail.
    if (m.FCStockRatio) tail = kStockRatioTail;
    // The first share entered replaces the message (deer are not tested here).
    const std::array<int, 4> first = {m.FCSUdairy, m.FCSUdairyrep, m.FCSUsheep, m.FCSUbeef};
    // Stays at -1 when no share is found, and then the message is left as it is.
    int shareIndex = -1;
    for (int k = 0; k < 4 && shareIndex < 0; ++k)
      if (first[k] >= 1) shareIndex = k;
    // Goats and other animals are considered only when the first four shares are all exactly 0.
    if (shareIndex < 0 && first == std::array<int, 4>{}) {
      if (m.FCSUDairyGoats > 0)
        shareIndex = 4;
      else if (m.FCSUother > 0)
        shareIndex = 5;
    }
    // Assigns the message directly, past the chain, which is why the caller must not come here
    // with a failure already recorded: its text would be lost.
    if (shareIndex >= 0) msg = with(kPastureConsumedBy[shareIndex], tail);
  } else if (event != kDefoliated) {
    // The reason depends on the management chosen when the current crop was sown, which the caller
    // carries forward from that month.
    const std::string_view tail = defolManagement == kSpecifyDefoliation ? kSpecifyTail : kNoDefoliationTail;
    const std::array<int, 6> shares = {m.FCSUdairy, m.FCSUdairyrep,   m.FCSUsheep,
                                       m.FCSUbeef,  m.FCSUDairyGoats, m.FCSUother};
    chain.FailWith(m.FCAnimalSource >= 1, [&] { return with(kAnimalSourceBut, tail); })
        .FailWith(m.FCAnimalType > 0, [&] { return with(kAnimalTypeButCrop, tail); });
    for (std::size_t k = 0; k < shares.size(); ++k)
      chain.FailWith(shares[k] > 0, [&] { return with(kCropConsumedBy[k], tail); });
    chain.FailWith(m.FCGrazingTime > 0, [&] { return with(kGrazingTimeBut, tail); });
  }
}

// Fertiliser N of a dressing (kg/ha), as SumBlockNutrientInputs adds it up, from the groups the
// dressing holds (its get-or-create children would add the missing ones to the tree).
double FertiliserN(const TMonthFertInputV6& input, double area) {
  // Position of nitrogen in the Nutrients arrays of all three calculations.
  constexpr int kN = 1;
  double n = 0;
  if (const auto* f = FindChild<TSolubleFertV6>(&input)) n += CalcSolubleFertNutrients(*f).Nutrients[kN];
  if (const auto* f = FindChild<TFertFormV6>(&input)) n += CalcFertFormNutrients(*f).Nutrients[kN];
  // This is the only one of the three groups whose calculation takes the block area.
  if (auto* f = FindChild<TFertV6>(&input)) n += CalcFertItemNutrients(*f, area).Nutrients[kN];
  return n;
}

// One fertiliser dressing of a crop month; the second names itself in its messages.
void CheckCropMonthFertiliser(TMonthFertInputV6* input, int t, double area, bool second, CheckChain& chain,
                              std::string& msg) {
  // A dressing that does not exist is no fault, and an earlier failure is kept by leaving before
  // CheckFertiliserInputs gets the message.
  if (!input || !chain.Ok()) return;
  bool hasData = false;
  const bool previousYear = t < kFirstAssessmentMonth;
  CheckFertiliserInputs(*input, previousYear, false, previousYear, !previousYear, area, hasData, msg);
  // An empty dressing is not asked for a month or a method.
  if (!hasData || !chain.Ok()) return;
  const std::string_view tail = second ? kSecondInput : std::string_view();
  // Month 0 passes this test; values below 0 or above 12 are refused.
  if (input->Month < 0 || input->Month > 12) {
    chain.FailWith(true, [&] { return std::string(kValidFertMonth) + std::string(tail); });
  } else if (input->Incorporated < 0 || input->Incorporated > kMaxIncorporated) {
    chain.FailWith(true, [&] { return std::string(kValidNMethod) + std::string(tail); });
  } else if (input->Incorporated == 0) {
    // The missing method is a fault only if the dressing supplies nitrogen, so one that adds up to
    // 0 kg N passes with no method selected.
    chain.Fail(FertiliserN(*input, area) > 0, second ? kSecondInputNMethod : kSelectNMethod);
  }
}

}  // namespace

// Works on two levels: the shares of the crop by animal type and export must total 100, and then
// each animal type that eats some must have its own feeding grid totalling 100.
bool CheckCropStorage(const TCropBlockMonthV6& CropMonth, std::string& Msg) {
  const TCropBlockMonthV6& m = CropMonth;
  CheckChain chain(Msg, false);
  // The cast on the first term makes the whole sum 64-bit, so large entries cannot overflow an int
  // before they are refused.
  const long long share = static_cast<long long>(m.FCSUdairy) + m.FCSUdairyrep + m.FCSUsheep + m.FCSUbeef +
                          m.FCSUdeer + m.FCSUDairyGoats + m.FCSUother + m.FCExported;
  // Dairy 60, sheep 30 and exported 10 pass. A total of 0 gets its own text ahead of the general
  // one, since it means nothing was entered.
  chain.Fail(share < 0, kValidStoredShare)
      .Fail(share == 0, kEnterStoredShare)
      .Fail(share != 100, kStoredShareTo100);
  // A crop that is exported whole feeds nobody, so no feeding months are asked for.
  if (!chain.Ok() || m.FCExported >= 100) return chain.Ok();
  // Each animal type that eats a share of the stored crop has its months and places of feeding
  // entered, adding to 100 % of its share; types that eat none are not asked for.
  const CropEatenShares eaten = SharesOf(m);
  for (int a = 1; a <= TCropBlockMonthV6::kCropGroups && chain.Ok(); ++a) {
    if (eaten[a - 1] <= 0) continue;
    // The grid holds percentages of this animal type's own share, not of the crop: dairy eating 60
    // % of the crop still needs months and places adding to 100, not to 60.
    long long grid = 0;
    for (int month = 1; month <= TCropBlockMonthV6::kStorageMonths; ++month)
      for (int place = 1; place <= TCropBlockMonthV6::kCropPlaces; ++place)
        grid += m.GetCropMonStorage(a, month, place);
    // An empty grid names the animal type, so the user knows which one to fill in; a wrong total
    // gives the general text.
    chain.FailWith(grid == 0, [&] { return std::string(kStorageEnterFor) + std::string(AnimalTypeName(a)); })
        .Fail(grid != 100, kStorageTo100);
  }
  return chain.Ok();
}

bool CheckCropManagement(TBlockV6& Block, int Region, int NearestTown, std::string& Msg) {
  TBlockV6& b = Block;
  CheckChain chain(Msg);
  const bool fodder = b.BlockType == kFodderCrop;
  const int start = fodder ? kFirstAssessmentMonth : 1;
  // On blocks other than fodder ones, either code counts as a crop already entered before the
  // first sowing, which satisfies the final test that the rotation has a crop.
  const bool priorSeedCrop = b.PreCrop == 5 || b.PreCrop == 6;
  bool cropEntered = !fodder && priorSeedCrop;
  CropMonthCodes cropCode{};
  CropMonthFlags monthFlags{};
  // Must run before the loops: cropCode gives the crop standing in each month, indexed from 1, and
  // the event tests below judge by it rather than by the number entered in the month.
  LookupBlockCrop(b, Region, NearestTown, cropCode, monthFlags);
  bool anyEvent = false;
  for (int t = start; t <= kCalendarMonths; ++t) {
    // A month without a record counts as a month without an event.
    const TCropBlockMonthV6* m = NthChild<TCropBlockMonthV6>(&b, t);
    anyEvent = anyEvent || (m && m->Cropmanagement > 0);
  }
  // A seed crop carried over from the prior land use may fill the calendar without any event.
  bool allSeed = true;
  for (int t = 1; t <= kCalendarMonths; ++t) allSeed = allSeed && IsSeedCrop(cropCode[t]);
  // An empty calendar is refused unless a seed crop from the prior land use fills all 24 months.
  chain.Fail(!anyEvent && !(priorSeedCrop && allSeed), kSelectCropManagement);
  const bool farmHasAnimals = AnyAnimalClassFlag(InputCheckState.AnimalClassPresent);
  // State carried through the walk: irrigationEntered and pastureExtends are judged after it,
  // while priorSeed holds until the first sowing.
  bool irrigationEntered = false, pastureExtends = false, priorSeed = priorSeedCrop;
  int defolManagement = 0, defolCount = 0;
  // Month t of the calendar is the month t months after FinalMonth (for fodder blocks too).
  int calMonth = ((b.FinalMonth + start - 1) % 12 + 12) % 12;
  // The walk ends with the first month that fails, so the month named in the message is the one at
  // fault.
  for (int t = start; t <= kCalendarMonths && chain.Ok(); ++t) {
    TCropBlockMonthV6* found = NthChild<TCropBlockMonthV6>(&b, t);
    // A blank month stands in for a missing record, so the tests by event still run for it. It has
    // no parent, and the fertiliser and irrigation tests below go by found instead.
    const TCropBlockMonthV6 none(nullptr);
    const TCropBlockMonthV6& m = found ? *found : none;
    const int crop = cropCode[t];
    // Advanced before use. With FinalMonth 6 the walk starts from 6, so month 1 of the calendar is
    // July and month 12 is June; starting at month 13 gives July as well. With FinalMonth 12 it
    // starts from 0 and month 1 is January.
    calMonth = calMonth % 12 + 1;
    const std::string_view yearText =
        fodder ? " " : (t < kFirstAssessmentMonth ? kPreviousYear : kCurrentYear);
    if (m.Cropmanagement < 1) {
      CheckValuesWithoutEvent(m, chain);
      chain.Fail(t == kFirstAssessmentMonth && crop == GrazedPastureCrop && b.PreCrop == kOutdoorPigPrior,
                 kPigsCannotExtend);
    }
    // A sowing starts a new crop: the defoliation count begins again, and a seed crop carried over
    // from before no longer needs prior animals.
    if (m.Cropmanagement == kSown) {
      cropEntered = true;
      priorSeed = false;
      defolCount = 0;
      // Kept for the months that follow, because only the sowing month holds the management that
      // the harvest and unused-entry tests need.
      defolManagement = m.DefolMan;
      chain.Then([&](std::string& msg) {
        CheckCropIdentity(fodder, t, m.CropSeqNumber, 0, 0, "", m.ProductYld, m.CultPractice,
                          m.ResidTreatment, m.NumberHarvests, m.MonthSeedharvest, m.DefolMan,
                          m.FCAnimalSource, m.FCAnimalType, m.FCStockRatio, SharesOf(m), msg);
      });
      // Only these two categories have their end looked for; for others a missing final harvest is
      // no fault here.
      const int category = CropCategory(crop);
      if (chain.Ok() && (category == 1 || category == 2)) CheckFodderCropEnd(b, t, crop, chain);
      chain.Fail(IsSpecifyCrop(m.CropSeqNumber) && m.DefolMan == kSpecifyDefoliation,
                 kSpecifyNoLongerAllowed);
    }
    // Judged by the crop standing in the month and the management set at its sowing, so this
    // depends on the earlier sowing month having been walked.
    if (m.Cropmanagement == kHarvest)
      chain.FailWith(!IsCropEventAllowed(crop, defolManagement), [&] {
        return "Harvest event is not allowed for " + CropName(crop) + std::string(kNotAllowedTail);
      });
    if (m.Cropmanagement == kDefoliated) {
      if (IsCropDefoliable(b, crop, t)) {
        chain.Then([&](std::string& msg) {
          CheckCropDefoliation(fodder, crop, t, m.FinalHarvest, m.Defolmethod, m.NumAddDefol, m.DefolDestin,
                               m.FCAnimalSource, m.FCAnimalType, SharesOf(m), m.FCExported, m.FCGrazingTime,
                               m.UseSpecificDefol, m.ContDefolMonth, m.ContDefolYear, PlaceGridOf(m),
                               farmHasAnimals, msg);
        });
      } else {
        // When the month before could be defoliated and was marked as the final harvest, that mark
        // may be why the crop is gone, so the message also offers to uncheck it. Month 1 has no
        // month before.
        const TCropBlockMonthV6* before = t > 1 ? NthChild<TCropBlockMonthV6>(&b, t - 1) : nullptr;
        const bool endedBefore =
            before && IsCropDefoliable(b, cropCode[t - 1], t - 1) && before->FinalHarvest;
        chain.FailWith(true, [&] {
          return "Defoliation event is not allowed for " + CropName(crop) + std::string(kNotAllowedTail) +
                 (endedBefore ? std::string(kUncheckFinalHarvest) : std::string());
        });
      }
      // Runs after the defoliation entries have passed, so a faulty event neither marks a
      // destination nor counts towards the limit.
      if (chain.Ok()) CheckDefoliationDestination(m, defolCount, chain);
    }
    // An end event needs a growing crop to act on, and a fallow month has none.
    if (m.Cropmanagement == kEndCrop) chain.Fail(IsFallowCrop(crop), kEndCropFallow);
    if (m.Cropmanagement == kEndUptake)
      chain.Fail(IsFallowCrop(crop), kEndUptakeFallow)
          .Fail(crop == GrazedPastureCrop || crop == PastureCrop, kEndUptakePasture)
          .Fail(IsSeedCrop(crop), kEndUptakeSeed)
          .Fail(crop == AnnualRyegrassCrop, kEndUptakeRyegrass);
    // Only noted here; whether the prior animals are entered is asked once, after the walk.
    if (!fodder && t >= kFirstAssessmentMonth && crop == GrazedPastureCrop) pastureExtends = true;
    // The guard is needed because CheckUnusedEntries can write straight into Msg and would replace
    // an earlier failure.
    if (chain.Ok()) CheckUnusedEntries(m, defolManagement, chain, Msg);
    if (chain.Ok()) {
      const TFarmInputFlags& flags = ModelWorkingArrays.FarmInputFlags;
      CheckCutCarryFeeding(m, InputCheckState.AnimalClassPresent, flags.InShedData, flags.FeedPadData,
                           flags.WinterPadData, Msg);
    }
    if (found) {
      // A month holds up to two dressings, taken by position; either may be absent.
      CheckCropMonthFertiliser(NthChild<TMonthFertInputV6>(found, 1), t, b.Area, false, chain, Msg);
      CheckCropMonthFertiliser(NthChild<TMonthFertInputV6>(found, 2), t, b.Area, true, chain, Msg);
      if (chain.Ok())
        CheckIrrigationMonth(FindChild<TIrrManagementMonV6>(found), b.IrrAppMethod, calMonth,
                             irrigationEntered, Msg);
    }
    // Once a crop has been entered, a month whose lookup falls back to one of these land uses from
    // before cropping is refused.
    chain.Fail(cropEntered && (crop == GrazedPastureCrop || crop == kArableCrop || crop == kCropsCrop),
               kPrePastureAfterCrop);
    // Adds the month and year to a failure from the tests above. The test on prior animals comes
    // after it, so its text, which points to another data pane, stays without this ending.
    chain.SuffixWith(
        [&] { return ForCropSownInSuffix(calMonth) + std::string(yearText) + std::string(kInCropRotation); });
    // Pasture or a seed crop carried into the calendar is grazed by the animals of the crop history.
    if (chain.Ok() && !fodder &&
        ((t == kFirstAssessmentMonth && crop == GrazedPastureCrop) || (IsSeedCrop(crop) && priorSeed)))
      chain.FailWith(!HasPriorAnimalData(b), [&] {
        return "When existing " + CropName(crop) +
               " pasture extends into the current year, the animal types grazing prior to cultivation must "
               "be set on the crop history data pane";
      });
  }
  // The application method and the monthly management must agree in both directions: irrigated
  // months need a method, and a method needs at least one irrigated month. This can be judged only
  // after all months have been seen.
  if (irrigationEntered)
    chain.Fail(b.IrrAppMethod == 0, kSelectIrrMethod)
        .Fail(b.IrrAppMethod < 0, kValidIrrMethod)
        .Fail(!b.IrrHasMon, kFileCorrupted);
  else
    chain.Fail(b.IrrAppMethod > 0, kSetUpIrrigation);
  // After a failure in the walk these tests add nothing, so an incomplete walk cannot lead to a
  // false report of a missing crop.
  chain.Fail(!cropEntered, kCropNeeded)
      .Fail(pastureExtends && !HasPriorAnimalData(b), kPriorAnimalsForPasture);
  // Set whatever the result, so the caller knows which pane a message belongs to.
  InputCheckState.PaneCode = kPaneCropManagement;
  return chain.Ok();
}

}  // namespace tarvo::farm
