#pragma once
// Feed supply against demand: for every animal type and month the feed off pasture (milking shed,
// feed pad, wintering pad, crops and supplements fed on paddocks) is set against the month's ME
// requirement; what is left is the type's pasture ME intake and, through the ME concentration of
// the pasture it grazes, its pasture demand in kg DM. Implausible months give an advisory message.
//
// Reads (model working arrays): AnimalMonthlyME, the annual supplement ME by source and place, the
// monthly paddock feed, the crop ME by place, the month shares of the feed allocation,
// AnimalGrazingOnBlocks, AnimalUsesWinterPad, WinterPadGrazingMethod, MonthlyPadPercent,
// MonthlyPadHours, MonthlyGrazeOffPercent, AnimalMonthlyPastureME, ImportedPaddockMonthForageME;
// FeedPassResults.ImportedForageFactor.
// Writes: AnimalPastureMEIntake, MonthlyPastureDemand, AnnualPastureDemand, AnimalFarmSupplementME,
// AnimalImportedFeedMEReport, AnimalOtherImportedMEReport, AnimalCropME, the four feed breakdowns,
// columns 6..10 of RunResultTables.AnimalFeedBalanceTable (all 20 cleared), AnimalMonthlyDMIntake
// (cleared) and the feed sources and series of AnimalFeedReportTables.
#include <string>
#include <string_view>

#include "farm/data/model_state.h"

namespace tarvo::farm {

// True when the message is empty at the end; a message present on entry stops every builder and
// makes the result false, but the tables are filled whatever happens.
bool CheckFeedSupply(const PerType<double>& AnnualME, std::string& Message);

// The unit's fixed texts, in the order the builders use them.
namespace feed_supply_text {
inline constexpr std::string_view kFor = "For ";
inline constexpr std::string_view kIn = " in ";
inline constexpr std::string_view kPadNoFeed = ", no feed was assigned to wintering pad/animal shelter.";
inline constexpr std::string_view kPadNoFeedExcess =
    " ME supplied by supplements fed in the milking shed or on the feed pad, or as crops were more than the "
    "animal ME requirements.";
inline constexpr std::string_view kOffPastureExcess =
    ", ME supplied in feed fed in the shed, on pads and as crops exceeded animal ME requirements by ";
inline constexpr std::string_view kPercentEnd = "%.  ";
inline constexpr std::string_view kFromCropStorage =
    "The feed was predominately from crop.  Note that storage losses are not included.  ";
inline constexpr std::string_view kCheckCropGrazing =
    "Check crop yield, distribution of crops to animals or consider increasing grazing time on fodder crop "
    "if this message persists";
inline constexpr std::string_view kFromImported = "The feed was predominately from imported supplements.  ";
inline constexpr std::string_view kFromFarmGrown =
    "The feed was predominately from farm-grown supplements.  ";
inline constexpr std::string_view kFromFarmStored =
    "The feed was predominately from farm-grown stored supplements.  ";
inline constexpr std::string_view kCheckSupplements = "Check supplement rates and supplement utilisation";
inline constexpr std::string_view kCheckSupplementsOrCropsDot =
    "Check supplement rates and supplement utilisation, or crop yield and distribution of crops to animals.";
inline constexpr std::string_view kPadNoFeedSentence =
    "No feed was assigned to the wintering pad/animal shelter. ";
inline constexpr std::string_view kFromCrops = "The feed was predominately from crops. ";
inline constexpr std::string_view kFedInShed = "The feed was predominately fed in the milking shed ";
inline constexpr std::string_view kFedOnFeedPad = "The feed was predominately fed on the feed pad ";
inline constexpr std::string_view kFedOnPad =
    "The feed was predominately fed on the wintering pad/animal shelter ";
inline constexpr std::string_view kCheckSupplementsOrCrops =
    "Check supplement rates and supplement utilisation, or crop yield and distribution of crops to animals";
inline constexpr std::string_view kFedInStructures =
    "The feed was predominately fed in the milking shed, or on the feed pad or wintering pad/animal "
    "shelter. ";
inline constexpr std::string_view kCheckSupplementsOrCropShare =
    "Check supplement rates and supplement utilisation, or crop yield and distribution of crops (";
inline constexpr std::string_view kOfFeedForMonth = "% of feed for month)";
inline constexpr std::string_view kCheckCrops = "Check crop yield and distribution of crops";
inline constexpr std::string_view kAndPossiblySupplements =
    " and possibly supplement rates and utilisation (";
inline constexpr std::string_view kSourceImported = "from imported supplements.  ";
inline constexpr std::string_view kSourceFarmGrown = "from farm-grown supplements.  ";
inline constexpr std::string_view kSourceFarmStored = "from farm-grown stored supplements.  ";
inline constexpr std::string_view kShedCropWords = "from crops.  ";
inline constexpr std::string_view kFeedPadCropWords = " from crops.  ";
inline constexpr std::string_view kPadCropWords = "from crops.  ";
inline constexpr std::string_view kShedClosing =
    "Check supplement rates and supplement utilisation, or crop yield and distribution of crops to the "
    "milking shed";
inline constexpr std::string_view kFeedPadClosing =
    "Check supplement rates and supplement utilisation, or crop yield and distribution of crops to the "
    "feedpad";
inline constexpr std::string_view kPadClosing =
    "Check supplement rates and supplement utilisation, or crop yield and distribution of crops to wintering "
    "pads/animal shelters";
inline constexpr std::string_view kPaddockExcess =
    "Supplements and crops fed on pads and in the paddock are more than estimated animal intakes for ";
inline constexpr std::string_view kSourceOfFeed = " (Source of supplementary feed: ";
inline constexpr std::string_view kFedOn = "Supplements and crops feed on: ";
inline constexpr std::string_view kOnShed = "milking shed ";
inline constexpr std::string_view kOnShedEnd = "%,  ";
inline constexpr std::string_view kOnFeedPad = "feed pad ";
inline constexpr std::string_view kOnPad = "wintering pad/animal shelter ";
inline constexpr std::string_view kPartEnd = "%, ";
inline constexpr std::string_view kCropsOnBlocks = " Crops in situ or on blocks: ";
inline constexpr std::string_view kSupplements = "Supplements: ";
inline constexpr std::string_view kBroughtIn = " brought in ";
inline constexpr std::string_view kFromStorage = " from storage ";
inline constexpr std::string_view kFarmGrown = " farm grown ";
inline constexpr std::string_view kPercent = "%";
inline constexpr std::string_view kClose = ")";
inline constexpr std::string_view kCheckBroughtIn =
    " Check the amount of supplements brought in and fed on pasture, timing of that feeding (Advanced "
    "pasture supplement feeding, imported options), ";
inline constexpr std::string_view kOrTimeOffPasture =
    " or time that animals are removed from pasture (wintering pad/animal shelter or grazing off), and "
    "supplement utilisation. ";
inline constexpr std::string_view kCheckFromStorage =
    "Also check the amount of supplements from storage and timing of that feeding (Advanced pasture "
    "supplement feeding, internal options), ";
inline constexpr std::string_view kConsiderReducing =
    "Consider reducing supplement inputs if this message persists.  Note that animal requirements are met "
    "first from supplements fed on pads - if these are changed then supplements fed on pasture may also need "
    "to be modified. ";
inline constexpr std::string_view kInsufficientOffPasture = "Insufficient feed has been supplied to ";
inline constexpr std::string_view kTooMuchOffPasture = "Too much feed has been supplied to ";
inline constexpr std::string_view kWhenNotOnPasture = " when not on pasture for the month of ";
inline constexpr std::string_view kOnly = ". Only ";
inline constexpr std::string_view kWasSupplied = "% was supplied.";
inline constexpr std::string_view kSentenceEnd = ". ";
inline constexpr std::string_view kTotalFeedFor = "Total feed for ";
inline constexpr std::string_view kOverEstimated = " is over-estimated as it is ";
inline constexpr std::string_view kUnderEstimated = " is under-estimated as it is only ";
inline constexpr std::string_view kOfRequirements = "% of animal ME requirements";
inline constexpr std::string_view kPadOnlyShortage = "Insufficient feed supplied to ";
inline constexpr std::string_view kPadOnlyRegime =
    " on wintering pad/animal shelter when the 'Pad/shelter only' feeding regime is selected.  Only ";
inline constexpr std::string_view kPadOnlyDivert =
    "% were supplied.  Supplements need to be diverted to the wintering pad/animal shelter.";
inline constexpr std::string_view kNoBlock =
    "Animals are defined as been on blocks but they are not allocated to any block for ";
inline constexpr std::string_view kForTheMonthOf = " for the month of ";
inline constexpr std::string_view kCheckGrazingOption = ".  Check monthly grazing option for each block";
}  // namespace feed_supply_text

}  // namespace tarvo::farm
