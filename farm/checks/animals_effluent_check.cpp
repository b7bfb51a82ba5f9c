/*
 * Cross-checks animals, supplements and effluent settings against the blocks and facilities they
 * depend on, and reports one problem as text. CheckAnimalsEffluentSupplements drives the steps in
 * a fixed order over one shared message, and a step's finding holds back the later ones. Its block
 * loop also gathers which animal types graze somewhere, and which do so on pastoral blocks; the
 * grazing and paddock-supplement steps read those sets afterwards. Areas and monthly presence come
 * from the global model state through W(), so that state has to be filled before the checks run.
 */
#include "farm/checks/animals_effluent_check.h"

#include <array>
#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"

// Reads (model state): the farm totals ModelPastoralArea, ModelCropArea, ModelCutCarryArea,
// ModelFruitArea, ModelLiquidEffluentArea, ModelPadEffluentArea, ModelDairyImportEffluentArea,
// ModelPigImportEffluentArea, ModelVillageEffluentArea and ModelSolidEffluentArea;
// MonthlyStockPresence, MonthlyGrazeOffPercent, MonthlyPadPercent, MonthlyPadHours,
// BlockMonthlyAnimalPresence, BlockCropGrazingPresence, AnimalOnBlocks, ModelBlockCount and
// ModelBlockNames; the farm's blocks, pads, effluent, pig and supplement inputs.
namespace tarvo::farm {
namespace {

// Animal type numbers, usable directly as index in the PerType arrays, which count from 1.
constexpr int kDairy = 1, kReplacements = 2, kDairyGoats = 6, kOutdoorPigs = 7;
constexpr int kPastoral = 1, kFodderCrop = 2, kFruitCrop = 4, kCrop = 5;
constexpr int kFirstNonFarmBlock = 7, kLastNonFarmBlock = 10;  // trees, riparian, wetland, house
// Where a supplement is fed. Items for the paddocks are judged by CheckSupplementFeedingTargets;
// the other three need a facility, which CheckBlock asks for in the case of supplements made on a
// block.
constexpr int kToPaddocks = 1, kToWinterPad = 2, kToFeedPad = 3, kToShed = 4;
// The BlockCategory of an item that lists its blocks in a TBlockAppliedV6 child.
constexpr int kSpecificBlocks = 2;
constexpr int kFarmAnimals = 1;
constexpr double kAll = 100.0;
constexpr int kPadTypes[] = {1, 2, 4, 5, 6};

constexpr std::string_view kMsgSelectedA = " have been selected ";
constexpr std::string_view kMsgSelectedB =
    " to be on the block ('Animals on block' data pane) but stocking rates or numbers have not been entered "
    "for these animals ('Animal numbers' data pane)";
constexpr std::string_view kMsgReplacementsAlone =
    "Dairy replacements have been added but dairy animals have not been entered.  If dairy replacements are "
    "brought on to the farm in the absence of a milking herd, enter these as beef animals";
constexpr std::string_view kMsgPastoralNoAnimals =
    "A pastoral block has been defined but no animal numbers have been entered";
constexpr std::string_view kMsgFruitNoAnimals =
    "Farm sources animals have have defined for a fruit crop block but no animal numbers have been entered";
constexpr std::string_view kMsgCropNoAnimals =
    "A cropping block defoliation that requires farm source animals has been defined but no animal numbers "
    "have been entered";
constexpr std::string_view kMsgCropFirstYearNoAnimals =
    "A cropping block defoliation, pasture sown or pre-crop pasture that requires farm source animals has "
    "been defined in the first 12 months but no animal numbers have been entered.  Note that generalised "
    "animal type might be an option";
// One of the leads from here to kMsgSolidA is joined with the block type's name and
// kMsgNotAllowed, so each ends in an article and a blank.
constexpr std::string_view kMsgEffluentA = "Effluent is selected to be applied to a ";
constexpr std::string_view kMsgPadEffluentA =
    "Effluent from wintering pad/barn is selected to be applied to a ";
constexpr std::string_view kMsgDairyImportA =
    "Effluent from importing dairy effluent using the farm-link option is selected to be applied to a ";
constexpr std::string_view kMsgPigImportA =
    "Effluent from importing piggery effluent using the farm-link option is selected to be applied to a ";
constexpr std::string_view kMsgVillageA =
    "Effluent from an outdoor pig village is selected to be applied to a ";
constexpr std::string_view kMsgSolidA = "Solid effluent has been applied to a ";
constexpr std::string_view kMsgNotAllowed = ", which is not currently allowed";
constexpr std::string_view kMsgSupplement = "Supplement ";
constexpr std::string_view kMsgNoShed = " is fed in a milking shed but this option has not been set up";
constexpr std::string_view kMsgNoFeedPad = " is fed to a feed pad but none exists";
constexpr std::string_view kMsgNoWinterPad = " is fed on a wintering pad/animal shelter but none exists";
constexpr std::string_view kMsgGrazingA = "Animal numbers for ";
constexpr std::string_view kMsgGrazingB = " have been entered ('Stock numbers' data pane) ";
constexpr std::string_view kMsgGrazingC =
    "but no blocks to graze these animals has been set up. A least one block carrying stock is required "
    "(Pastoral block, or fruit or crop block grazing farm based animals), otherwise all stock must be "
    "deleted.";
constexpr std::string_view kMsgUnallocatedB =
    " have been entered ('Stock numbers' data pane) but the option to make the animal classes distribution "
    "the same across all blocks to be the same as the farm distribution has been unchecked ('Animal excreta "
    "distribution' data pane) and no animals of this type have been allocated to blocks ('Animals on Block' "
    "data pane).";
constexpr std::string_view kMsgSpraySump =
    "The effluent management system was set as 'Spray from sump' on the 'Farm dairy effluent system' data "
    "pane but no blocks to receive farm dairy effluent have been set";
constexpr std::string_view kMsgHoldingPond =
    "A holding pond liquid management system that required spray effluent blocks was set up on the 'Farm "
    "dairy effluent system' data pane but no blocks to receive farm dairy effluent have been set";
constexpr std::string_view kMsgBlocksWithoutSystem =
    "Blocks to receive effluent have been set up but the effluent management system on the 'Farm dairy "
    "effluent system' data pane was not 'Spray from sump' or a holding pond liquid management system that "
    "required spray effluent blocks";
constexpr std::string_view kMsgFDENoDairy = "Farm dairy effluent block set up but no dairy animals";
constexpr std::string_view kMsgPadLiquidA =
    "The Liquid effluent management method of a wintering pad/animal shelter for ";
constexpr std::string_view kMsgPadLiquidB =
    " means that effluent is applied to blocks. However, the block or blocks on which liquid effluent from "
    "wintering pads are applied have not been specified using the block's Effluent page";
constexpr std::string_view kMsgPadFDEA =
    "The liquid effluent management method of a wintering pad/animal shelter for ";
constexpr std::string_view kMsgPadFDEB =
    " is described as added to farm dairy effluent system but none exists.  Either select a treatment "
    "method, or add in dairy cow or dairy goat numbers and define a farm effluent treatment system.";
constexpr std::string_view kMsgTwoPondSolids =
    "Pond solids management for 2 pond system was selected as Spread on selected blocks but blocks to apply "
    "pond solids to have not been selected (see Defaults data pane for a summary or select a block in the "
    "'Effluent application' data pane)";
constexpr std::string_view kMsgHoldingPondSolids =
    "Pond solids management for a holding pond is described as Spread on selected blocks However, the block "
    "or blocks on which pond solids are applied have not been specified using the block's Effluent page";
constexpr std::string_view kMsgSeparatedSolids =
    "Solids separation management for a holding pond is described as Spread on selected blocks However, the "
    "block or blocks on which holding pond separated solids are applied have not been specified using the "
    "block's Effluent page";
constexpr std::string_view kMsgPadSolids =
    "Solids management of a wintering pad/animal shelter is described as Spread on selected blocks However, "
    "the block or blocks on which solids are applied have not been specified using the block's Effluent page";
constexpr std::string_view kMsgFeedPadSolids =
    "Solids management of feeding pads is described as Spread on selected blocks However, the block or "
    "blocks on which solids are applied have not been specified using the block's Effluent page";
constexpr std::string_view kMsgPadSolidDisposalA =
    "The Solids management method of a wintering pad/animal shelter for ";
constexpr std::string_view kMsgPadSolidDisposalB =
    " is described as Spread on selected blocks. However, the block or blocks on which effluent are applied "
    "have not been specified using the block's Effluent page";
constexpr std::string_view kMsgStandoffSolids =
    "The Solids management method of a loafing/standoff pad is described as Spread on selected blocks. "
    "However, the block or blocks on which effluent are applied have not been specified using the block's "
    "Effluent page";
constexpr std::string_view kMsgPigEffluentNoBlocks =
    "Effluents from outdoor pig blocks can only be applied to pasotral, cut and carry, fodder crop, cropping "
    "or fruit crop blocks, but none of these exist.";
constexpr std::string_view kMsgDairyLiquidImport =
    "Liquid dairy effluent has been imported through the farm-link option but none has been applied to "
    "blocks";
constexpr std::string_view kMsgDairySolidImport =
    "Solid dairy effluent has been imported through the farm-link option but none has been applied to blocks";
constexpr std::string_view kMsgPigLiquidImport =
    "Liquid piggery effluent has been imported through the farm-link option but none has been applied to "
    "blocks";
constexpr std::string_view kMsgPigScreenImport =
    "Solid piggery effluent from screening has been imported through the farm-link option but none has been "
    "applied to blocks";
constexpr std::string_view kMsgPigPondImport =
    "Solid piggery effluent from ponds has been imported through the farm-link option but none has been "
    "applied to blocks";
constexpr std::string_view kMsgHutCompost =
    "Composted solids from outdoor pig huts is selected as applied on blocks but no blocks have been "
    "selected to receive this effluent";
constexpr std::string_view kMsgHutCompost2 =
    "Composted solids from outdoor pig huts (second option) is selected as applied on blocks but no blocks "
    "have been selected to receive this effluent";
constexpr std::string_view kMsgBarnCompost =
    "Composted solids from outdoor pig barns is selected as applied on blocks but no blocks have been "
    "selected to receive this effluent";
constexpr std::string_view kMsgBarnSpray =
    "Effluent from barns is selected as apply as spray on blocks but none has been applied to blocks";
constexpr std::string_view kMsgBarnSludge =
    "Pond solids from outdoor pig barns is selected as applied on blocks but no blocks have been selected to "
    "receive this effluent";
constexpr std::string_view kMsgVillageSpray =
    "Effluent from a pig village is selected as apply as spray on blocks but none has been applied to blocks";
constexpr std::string_view kMsgVillageSlurry =
    "Pond solids from outdoor pig village effluent system or barn pond slurry is selected as applied on "
    "blocks but no blocks have been selected to receive this effluent";
// The label pieces put an item's number in brackets: the second stored item is introduced as
// "Stored supplements (2) ". The texts from kMsgFedToTypeA on follow such a label.
constexpr std::string_view kMsgImportedLabelA = "Imported supplements (";
constexpr std::string_view kMsgStoredLabelA = "Stored supplements (";
constexpr std::string_view kMsgLabelB = ") ";
constexpr std::string_view kMsgBlockLabelA = "Block supplements (Block: ";
constexpr std::string_view kMsgBlockLabelB = ", supplement ";
constexpr std::string_view kMsgFedToTypeA = " have been fed to animal type ";
constexpr std::string_view kMsgFedToTypeB =
    " on a pastoral block but these animals are not allocated to any pastoral blocks";
constexpr std::string_view kMsgFedOnBlockA = " have been fed on block ";
constexpr std::string_view kMsgFedOnBlockB = " but animals are not present on the block";
constexpr std::string_view kMsgMonthBlockB = " but no animals are on this block ";
constexpr std::string_view kMsgIn = " in ";
constexpr std::string_view kMsgMonthTypeB = " on blocks in ";
constexpr std::string_view kMsgMonthTypeC =
    " but these animals are not allocated to any blocks for that month";

// Read-only access to the one global model state. The results of the checks therefore depend on
// more than their arguments.
const TModelWorkingArrays& W() { return ModelWorkingArrays; }
// Written as a negated comparison so that a NaN area also counts as no area.
bool NoArea(double area) { return !(area > 0); }
// The solid effluent areas are kept per kind of solid; the callers pass the kind number.
bool NoSolids(int kind) { return NoArea(W().ModelSolidEffluentArea(kind)); }

// The trimmed block name, or the block's number when that is empty.
std::string BlockLabel(const TBlockV6& b, int n) {
  const std::string_view name = TrimmedName(b.Name);
  return name.empty() ? WholeText(n) : std::string(name);
}

bool AnyTypePresent(const PerType<bool>& present) {
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (present(t)) return true;
  return false;
}
bool Any(const PerType<bool>& flags) { return AnyTypePresent(flags); }

// Blocks 1..n of the farm tree as the model state holds them.
std::string_view BlockName(int b) { return W().ModelBlockNames(b); }

// The block (1..30) has some animal type in the month, grazing or on its crops.
bool BlockHasAnimals(int b, int m) {
  // Either kind of presence is enough, so a crop block that is only grazed in June has animals in
  // June and in no other month.
  const auto& w = W();
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (w.BlockMonthlyAnimalPresence(b, t, m) || w.BlockCropGrazingPresence(b, t, m)) return true;
  return false;
}
bool BlockHasAnimalsSomeMonth(int b) {
  for (int m = 1; m <= 12; ++m)
    if (BlockHasAnimals(b, m)) return true;
  return false;
}

// The per-block steps b to f of one block; true when they leave a message.
void CheckBlock(const TBlockV6& b, bool anyPresent, const PerType<bool>& present, const PerType<bool>& shed,
                const PerType<bool>& winterPad, const PerType<bool>& feedPad, std::string& message) {
  // A type ticked on the block needs animal numbers on the farm. Replacements are passed over here
  // because the next test judges them by the dairy herd instead. The loop stops at the first type
  // that fails, so the lowest type number is reported.
  for (int t = 1; t <= kAnimalTypes && message.empty(); ++t) {
    if (t == kReplacements || !b.GetStockType(t) || present(t)) continue;
    message = std::string(AnimalTypeLabel(t)) + std::string(kMsgSelectedA) + std::string(kMsgSelectedB);
  }
  CheckChain chain(message, false);
  // Replacements depend on dairy animals being present, whether or not replacement numbers were
  // entered themselves.
  chain.Fail(b.GetStockType(kReplacements) && !present(kDairy), kMsgReplacementsAlone);
  // With no animals on the whole farm, a block whose use relies on farm animals is a
  // contradiction. Fruit blocks count only when their animals come from the farm, and crop blocks
  // only when one of the two crop queries says so.
  if (!anyPresent) {
    const bool crop = b.BlockType == kFodderCrop || b.BlockType == kCrop;
    chain.Fail(b.BlockType == kPastoral, kMsgPastoralNoAnimals)
        .Fail(b.BlockType == kFruitCrop && b.HortAnimalSource == kFarmAnimals, kMsgFruitNoAnimals)
        .Fail(crop && CropBlockGrazedByFarmAnimals(b), kMsgCropNoAnimals)
        .Fail(crop && CropBlockUsesFarmAnimalsFirstYear(b), kMsgCropFirstYearNoAnimals);
  } else if (b.BlockType >= kFirstNonFarmBlock && b.BlockType <= kLastNonFarmBlock && chain.Ok()) {
    // The first source that applies, in this order, names the message. A riparian block with both
    // farm dairy effluent and solid effluent is reported for the dairy effluent only.
    std::string_view lead;
    if (b.LiquidEffluentBlock)
      lead = kMsgEffluentA;
    else if (b.BlockEffWPliquid)
      lead = kMsgPadEffluentA;
    else if (b.EffImportDairy)
      lead = kMsgDairyImportA;
    else if (b.EffImportPig)
      lead = kMsgPigImportA;
    else if (b.EffVillage)
      lead = kMsgVillageA;
    else if (ChildCountOfClass<TSolidEffAppV6>(&b) > 0)
      lead = kMsgSolidA;
    // An empty lead means that the block receives none of these effluents.
    if (!lead.empty())
      message = std::string(lead) + std::string(BlockTypeName(b.BlockType)) + std::string(kMsgNotAllowed);
  }
  // The loop below assigns the message without looking at it, so an earlier finding has to leave
  // here or it could be overwritten.
  if (!message.empty()) return;
  // Every supplement of the block is tested; the last failing one stands.
  const int items = ChildCountOfClass<TBlockSuppRemovedV6>(&b);
  for (int k = 1; k <= items; ++k) {
    // Supplements are numbered from 1 in the message but fetched from 0.
    const int destination = ChildOfClass<TBlockSuppRemovedV6>(&b, k - 1)->Destination;
    std::string_view tail;
    // The facility has to exist for some animal type; which type eats the supplement is not
    // compared. A feed pad used by one type satisfies the items of all others.
    if (destination == kToShed && !Any(shed))
      tail = kMsgNoShed;
    else if (destination == kToFeedPad && !Any(feedPad))
      tail = kMsgNoFeedPad;
    else if (destination == kToWinterPad && !Any(winterPad))
      tail = kMsgNoWinterPad;
    if (!tail.empty()) message = std::string(kMsgSupplement) + WholeText(k) + std::string(tail);
  }
}

// The animal model has not run yet, so its monthly ME is still zero here. It gives a type ME to
// eat on the farm exactly in the months the type is on the farm and not all grazed off, so those
// are the months that count. Outdoor pigs get no monthly ME from it: the pig model feeds them.
bool EatsOnFarm(int t, int m) {
  // Exactly 100 percent grazed off takes the type off the farm for that month; at 90 percent the
  // rest still has to eat here.
  const auto& w = W();
  return t != kOutdoorPigs && w.MonthlyStockPresence(t, m) &&
         CompareFloat(w.MonthlyGrazeOffPercent(t, m), kAll) < 0;
}

// True when in at least one month the pad does not take the whole herd for the whole time. A pad
// percentage of 100 with 0 hours needs no grazing, 100 with 8 hours does, and so does 60 with 0
// hours. One such month in the year is enough.
bool NeedsGrazing(int t) {
  const auto& w = W();
  for (int m = 1; m <= 12; ++m)
    if (EatsOnFarm(t, m) &&
        (CompareFloat(w.MonthlyPadPercent(t, m), kAll) < 0 || IsNonZero(w.MonthlyPadHours(t, m))))
      return true;
  return false;
}

// Collects two things in one pass over the types: the present types without a grazing block, and
// whether some type that must graze has none. The first alone is no finding, as animals kept on a
// pad all year need no block.
void CheckGrazing(const PerType<bool>& present, const PerType<bool>& onGrazingBlock, bool perBlock,
                  std::string& message) {
  std::string list;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    const bool unallocated = present(t) && !onGrazingBlock(t);
    if (unallocated) {
      if (list.empty())
        list = AnimalTypeLabel(t);
      else
        list += ", " + std::string(AnimalTypeName(t));
    }
    // Assigned anew for each failing type, so the highest type number is the one named.
    if (NeedsGrazing(t) && !onGrazingBlock(t))
      message = std::string(kMsgGrazingA) + std::string(AnimalTypeName(t)) + std::string(kMsgGrazingB) +
                std::string(kMsgGrazingC);
  }
  // When animals are allocated block by block, the missing allocation is the more useful cause, so
  // the text is replaced by one naming the whole list. If types 1 and 5 are unallocated and only
  // type 1 must graze, both are named. An empty list leaves the general text in place.
  if (!message.empty() && perBlock && !list.empty())
    message = std::string(kMsgGrazingA) + list + std::string(kMsgUnallocatedB);
}

// The management method and the blocks that receive liquid effluent must agree in both directions.
// Method 1, and method 3 unless its disposal is 4, need a receiving area; an area with another
// method, or with method 3 and disposal 4, is refused. Method 3 with disposal 2 and no area gets
// the holding pond text, while method 2 with an area gets the last one.
void CheckDairyEffluentBlocks(const TFarmDataV6& farm, CheckChain& chain) {
  const int E = farm.FDEeffmethod;
  const bool blocks = W().ModelLiquidEffluentArea > 0;
  chain.Fail(E == 1 && !blocks, kMsgSpraySump)
      .Fail(E == 3 && farm.FDELiquidDisposal != 4 && !blocks, kMsgHoldingPond)
      .Fail(blocks && ((E != 1 && E != 3) || (E == 3 && farm.FDELiquidDisposal == 4)),
            kMsgBlocksWithoutSystem);
}

// The farm's pad of each animal type 1..8, looked up once for the several tests over them.
using PadsByType = WinterPadsByType;
PadsByType PadsOf(const TFarmDataV6& farm) { return FindWinterPads(farm); }

// The lower-case names of the types whose pad meets the test, ", " between them.
template <class Test>
std::string PadTypes(const PadsByType& pads, std::initializer_list<int> types, Test&& test) {
  // Entries are looked up by animal type number and dereferenced at once, so the lookup must hold
  // a pad object for each type that is asked for. An empty result means no pad met the test, and
  // callers use it as a yes or no.
  std::string list;
  for (const int t : types) {
    if (!test(*pads[t])) continue;
    if (!list.empty()) list += ", ";
    list += AnimalTypeName(t);
  }
  return list;
}

// Goes from conflicts about liquids to those about solids. The early tests assign the message and
// return, so it must be entered with an empty message; the later ones run as a chain.
void CheckSolidsAndPads(const TFarmDataV6& farm, const PerType<bool>& present, std::string& message) {
  const auto& w = W();
  // Either dairy cows or dairy goats justify a farm dairy effluent system; replacements alone do
  // not.
  const bool dairyAnimals = present(kDairy) || present(kDairyGoats);
  // The liquid and slurry tests cover these types only; the solids disposal test further down
  // names all eight.
  const std::initializer_list<int> tested{1, 2, 4, 5, 6};
  if (w.ModelLiquidEffluentArea > 0 && !dairyAnimals) {
    message = kMsgFDENoDairy;
    return;
  }
  const PadsByType pads = PadsOf(farm);
  // A pad has two sets of treatment fields, and a value from 2 to 5 in either set means that its
  // liquid goes to blocks. The names of the pads found are kept for the message.
  const std::string liquid = PadTypes(pads, tested, [](const TWinterPadV6& p) {
    return (p.LiquidTreatment >= 2 && p.LiquidTreatment <= 5) ||
           (p.ASLiquidTreatment >= 2 && p.ASLiquidTreatment <= 5);
  });
  // One area serves all pads: once some block receives pad effluent, no single pad is reported.
  if (!liquid.empty() && NoArea(w.ModelPadEffluentArea)) {
    message = std::string(kMsgPadLiquidA) + liquid + std::string(kMsgPadLiquidB);
    return;
  }
  const std::string addedFDE =
      PadTypes(pads, tested, [](const TWinterPadV6& p) { return p.AddedFDE || p.ASAddedFDE; });
  // Pad liquid can only be added to the farm dairy effluent system if there are dairy animals to
  // have one for.
  if (!addedFDE.empty() && !dairyAnimals) {
    message = std::string(kMsgPadFDEA) + addedFDE + std::string(kMsgPadFDEB);
    return;
  }
  // Only whether there is such a pad matters here, as the message names no animal type.
  const bool padSlurry = !PadTypes(pads, tested, [](const TWinterPadV6& p) {
                            return p.pondslurry == 1 || p.ASPondslurry == 1;
                          }).empty();
  const std::string padSolids = PadTypes(pads, {1, 2, 3, 4, 5, 6, 7, 8}, [](const TWinterPadV6& p) {
    return p.soliddisposal == 1 || p.ASsoliddisposal == 1;
  });
  // Pond solids go to blocks only when both settings are 1; either one alone demands no receiving
  // area.
  const bool pondSolidsSpread = farm.FDEpondsludge == 1 && farm.FDEPondFrequency == 1;
  CheckChain chain(message, false);
  // The first two tests differ only in the method. With method 2 the two-pond text is used, and
  // any other method falls through to the holding pond text. Each later test pairs one spreading
  // choice with the area of its own solid kind, so solids spread from another source do not
  // satisfy it.
  chain.Fail(farm.FDEeffmethod == 2 && pondSolidsSpread && NoSolids(1), kMsgTwoPondSolids)
      .Fail(pondSolidsSpread && NoSolids(1), kMsgHoldingPondSolids)
      .Fail(farm.FDEsoliddisposal == 1 && NoSolids(2), kMsgSeparatedSolids)
      .Fail(padSlurry && NoSolids(3), kMsgPadSolids)
      .Fail(farm.FeedPadSolidDisposalMethod_dairy == 1 && NoSolids(5), kMsgFeedPadSolids)
      .FailWith(
          !padSolids.empty() && NoSolids(4),
          [&] { return std::string(kMsgPadSolidDisposalA) + padSolids + std::string(kMsgPadSolidDisposalB); })
      .Fail(farm.StandoffSawdust_dairy == 1 && NoSolids(6), kMsgStandoffSolids);
}

// Both ends belong to the range.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Compares the outdoor-pig and imported effluent settings with the areas that receive them. The
// tests run from general to specific: first that there is a block able to take pig effluent at
// all, then each source by itself.
void CheckPigAndImportedEffluent(const TFarmDataV6& farm, CheckChain& chain) {
  const auto& w = W();
  // The pig numbers hang below the stock reconciliation, so they are reached in two steps. Both
  // are bound as references, and the tests below read the fields without a null test.
  const TStockReconV6& recon = ChildOrEmpty<TStockReconV6>(&farm);
  const TOutDoorPigNumbersV6& p = ChildOrEmpty<TOutDoorPigNumbersV6>(&recon);
  // The four areas are added so that one test covers them all; a single pastoral hectare is enough
  // to make it false.
  const bool noReceivingBlocks =
      IsZero(w.ModelPastoralArea + w.ModelCropArea + w.ModelCutCarryArea + w.ModelFruitArea);
  // Gathers the settings that send pig effluent to blocks. For the barn that is management 1 to 5,
  // with 1 tested separately at the end; for the village it is 2 to 5.
  const bool pigEffluentOnBlocks = p.StrawDisposal == 3 || p.StrawDisposal2 == 3 ||
                                   p.StrawDisposalBarn == 1 || InRange(p.VillageEffluent, 2, 5) ||
                                   InRange(p.BarnEffManagement, 2, 5) || p.VillagePondSlurry == 1 ||
                                   p.BarnEffManagement == 1;
  auto none = [](double area) { return IsZero(area); };
  // Some sources share an area: kind 10 takes the composts of both hut options and the barns, and
  // kind 11 the barn sludge and the village slurry. A block that receives one of them therefore
  // satisfies the tests of the others. The village area is likewise shared by barn and village
  // spray.
  const auto& solids = w.ModelSolidEffluentArea;
  chain.Fail(noReceivingBlocks && pigEffluentOnBlocks, kMsgPigEffluentNoBlocks)
      .Fail(none(w.ModelDairyImportEffluentArea) && farm.DairyImportLiquid, kMsgDairyLiquidImport)
      .Fail(none(solids(7)) && farm.DairyImportSolid, kMsgDairySolidImport)
      .Fail(none(w.ModelPigImportEffluentArea) && farm.PigImportLiquid, kMsgPigLiquidImport)
      .Fail(none(solids(8)) && farm.PigSeparation, kMsgPigScreenImport)
      .Fail(none(solids(9)) && farm.PigPond, kMsgPigPondImport)
      .Fail(none(solids(10)) && p.StrawDisposal == 3, kMsgHutCompost)
      .Fail(none(solids(10)) && p.StrawDisposal2 == 3, kMsgHutCompost2)
      .Fail(none(solids(10)) && p.StrawDisposalBarn == 1, kMsgBarnCompost)
      .Fail(none(w.ModelVillageEffluentArea) && InRange(p.BarnEffManagement, 2, 5), kMsgBarnSpray)
      .Fail(none(solids(11)) && p.BarnSludge == 1, kMsgBarnSludge)
      .Fail(none(w.ModelVillageEffluentArea) && InRange(p.VillageEffluent, 2, 5), kMsgVillageSpray)
      .Fail(none(solids(11)) && p.VillagePondSlurry == 1, kMsgVillageSlurry);
}

// The type of an item fed on pastoral blocks is allocated to some pastoral block.
bool CheckFedAnimalTypeOnPasture(int AnimalType, const PerType<bool>& OnPastoralBlock,
                                 const std::string& Label, std::string& Message) {
  Message.clear();
  // A type number outside 1 to kAnimalTypes is passed over, not reported, which also keeps the
  // lookup within its array.
  if (AnimalType >= 1 && AnimalType <= kAnimalTypes && !OnPastoralBlock(AnimalType))
    Message = Label + std::string(kMsgFedToTypeA) + std::string(AnimalTypeName(AnimalType)) +
              std::string(kMsgFedToTypeB);
  return Message.empty();
}

// Every block the item is applied to has animals in some month.
bool CheckFedBlocksHaveAnimals(const TBlockAppliedV6* Applied, const std::string& Label,
                               std::string& Message) {
  Message.clear();
  // A null list of blocks skips the loop and passes. The block number is bounded by the model's
  // count and by kMaxBlocks, since both the list and the presence arrays are read with it.
  for (int b = 1; Applied != nullptr && b <= W().ModelBlockCount && b <= kMaxBlocks; ++b) {
    // One month with animals anywhere in the year is enough here, because an item without monthly
    // records does not say when it is fed.
    if (!Applied->GetApplied(b) || BlockHasAnimalsSomeMonth(b)) continue;
    Message = Label + std::string(kMsgFedOnBlockA) + std::string(BlockName(b)) + std::string(kMsgFedOnBlockB);
    return false;
  }
  return true;
}

// Block i of a monthly record has animals in every month it is fed; the first month without stands.
bool CheckMonthlyFedBlocksHaveAnimals(const TSupplementMonthV6& Record, const std::string& Label,
                                      std::string& Message) {
  Message.clear();
  // In these records the item number is a block number.
  const int i = Record.ItemNumber;
  const bool known = i >= 1 && i <= kMaxBlocks;
  for (int m = 1; m <= 12; ++m) {
    // A month counts as fed only with a value above 0. An unknown block number can have no
    // animals, so its first fed month fails, with an empty block name in the text. If a block is
    // fed in May and July but stocked only in May, July is reported.
    if (!(Record.GetMonthValue(m) > 0) || (known && BlockHasAnimals(i, m))) continue;
    Message = Label + std::string(kMsgFedOnBlockA) + std::string(known ? BlockName(i) : std::string_view{}) +
              std::string(kMsgMonthBlockB) + std::string(kMsgIn) + std::string(MonthName(m));
    return false;
  }
  return true;
}

// Animal type i of a monthly record is on some block in every month it is fed; the first month
// without stands.
bool CheckMonthlyFedAnimalTypesOnBlocks(const TSupplementMonthV6& Record, const std::string& Label,
                                        std::string& Message) {
  Message.clear();
  // Here the item number is an animal type, not a block. A number outside the known types fails in
  // its first fed month, and the range test comes first so that the presence array is not read
  // with it.
  const int i = Record.ItemNumber;
  for (int m = 1; m <= 12; ++m) {
    if (!(Record.GetMonthValue(m) > 0) || (i >= 1 && i <= kAnimalTypes && W().AnimalOnBlocks(i, m))) continue;
    Message = Label + std::string(kMsgFedToTypeA) + std::string(AnimalTypeName(i)) +
              std::string(kMsgMonthTypeB) + std::string(MonthName(m)) + std::string(kMsgMonthTypeC);
    return false;
  }
  return true;
}

// One paddock item: the checks of an item without monthly records, then of its monthly records.
std::string CheckFedItem(const TDefinedStream& item, int category, int animalType,
                         const PerType<bool>& onPastoral, const std::string& label) {
  // The monthly records, when there are some, replace the choice of category and animal type made
  // on the item itself; the two are not combined.
  std::string message;
  const int records = ChildCountOfClass<TSupplementMonthV6>(&item);
  if (records == 0) {
    // The category is tested first: a type is looked at only when no category was chosen. Other
    // combinations, such as a category above 2, are not tested and return an empty message.
    if (category <= 0 && animalType > 0)
      CheckFedAnimalTypeOnPasture(animalType, onPastoral, label, message);
    else if (category == kSpecificBlocks)
      CheckFedBlocksHaveAnimals(FindChild<TBlockAppliedV6>(&item), label, message);
    return message;
  }
  // The flag decides whether the item numbers of the records mean blocks or animal types. It is
  // declared separately in the three item classes, so the actual class has to be found first; an
  // item of another class is read by animal type.
  const bool forBlock = [&] {
    if (const auto* s = dynamic_cast<const TFarmSuppItemV6*>(&item)) return s->MonSupForBlock;
    if (const auto* s = dynamic_cast<const TSupStoredV6*>(&item)) return s->MonSupForBlock;
    if (const auto* s = dynamic_cast<const TBlockSuppRemovedV6*>(&item)) return s->MonSupForBlock;
    return false;
  }();
  // Stops at the first record with a finding, as each record check clears the message on entry and
  // would drop it.
  for (int r = 0; r < records && message.empty(); ++r) {
    const TSupplementMonthV6& record = *ChildOfClass<TSupplementMonthV6>(&item, r);
    if (forBlock)
      CheckMonthlyFedBlocksHaveAnimals(record, label, message);
    else
      CheckMonthlyFedAnimalTypesOnBlocks(record, label, message);
  }
  return message;
}

}  // namespace

// Decides whether the ticks on the blocks say where animals are, or the farm's distribution holds
// for every block. With ratios 3, four grazed blocks and types 1 and 4 present the result is true;
// take away type 4 and it is false, as a single type leaves nothing to distribute.
bool AnimalsAllocatedPerBlock(int BlockStockRatios, int GrazedBlocks,
                              const PerType<bool>& AnimalTypePresent) {
  int present = 0;
  // Only types 1 to 6 are counted, so pigs, type 7, do not turn a one-type farm into a mixed one.
  for (int t = 1; t <= 6; ++t) present += AnimalTypePresent(t) ? 1 : 0;
  return !(BlockStockRatios == 1 || BlockStockRatios == 2 || GrazedBlocks == 1 || present == 1);
}

// Tests the paddock-fed items in the order imported, stored, made on a block, and ends at the
// first finding. OnPastoralBlock has to be complete, as it is the evidence that a fed type can
// reach the feed.
bool CheckSupplementFeedingTargets(TFarmDataV6& Farm, const PerType<bool>& OnPastoralBlock,
                                   std::string& Message) {
  // Starts the message afresh, so it must not be called once an earlier step has left a finding
  // there.
  Message.clear();
  if (const TFarmSuppV6* supplements = FindChild<TFarmSuppV6>(&Farm)) {
    const int count = ChildCountOfClass<TFarmSuppItemV6>(supplements);
    for (int k = 1; k <= count; ++k) {
      const TFarmSuppItemV6& item = *ChildOfClass<TFarmSuppItemV6>(supplements, k - 1);
      // Skipped items still use up their number, so the number in the label is the item's position
      // in the whole list and not among the paddock items.
      if (item.suppindestin != kToPaddocks) continue;
      Message = CheckFedItem(item, item.BlockCategory, item.AnimalType, OnPastoralBlock,
                             std::string(kMsgImportedLabelA) + WholeText(k) + std::string(kMsgLabelB));
      if (!Message.empty()) return false;
    }
  }
  const int stored = ChildCountOfClass<TSupStoredV6>(&Farm);
  for (int k = 1; k <= stored; ++k) {
    const TSupStoredV6& item = *ChildOfClass<TSupStoredV6>(&Farm, k - 1);
    if (item.Destination != kToPaddocks) continue;
    Message = CheckFedItem(item, item.BlockCategory, item.Animal, OnPastoralBlock,
                           std::string(kMsgStoredLabelA) + WholeText(k) + std::string(kMsgLabelB));
    if (!Message.empty()) return false;
  }
  // Supplements made on a block are named by block and by their number within that block, since
  // the numbering starts again at 1 on each.
  const int blocks = FarmBlockCount(Farm);
  for (int n = 1; n <= blocks; ++n) {
    const TBlockV6& block = BlockAt(Farm, n);
    const int made = ChildCountOfClass<TBlockSuppRemovedV6>(&block);
    for (int k = 1; k <= made; ++k) {
      const TBlockSuppRemovedV6& item = *ChildOfClass<TBlockSuppRemovedV6>(&block, k - 1);
      if (item.Destination != kToPaddocks) continue;
      Message = CheckFedItem(item, item.BlockCategory, item.AnimalType, OnPastoralBlock,
                             std::string(kMsgBlockLabelA) + block.Name + std::string(kMsgBlockLabelB) +
                                 WholeText(k) + std::string(kMsgLabelB));
      if (!Message.empty()) return false;
    }
  }
  return true;
}

bool CheckAnimalsEffluentSupplements(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                     const PerType<bool>& MilkingShedFeeding,
                                     const PerType<bool>& StandOffPadPresent,
                                     const PerType<bool>& AnimalUsesWinterPad,
                                     const PerType<bool>& FeedPadPresent, std::string& Message) {
  (void)StandOffPadPresent;  // passed with the other pad flags; no rule reads it
  Message.clear();
  const auto& w = W();
  const bool anyPresent = AnyTypePresent(AnimalTypePresent);
  // Has to be settled before the loop, because it decides whether the loop fills the two sets or
  // leaves them as they are set below.
  const bool perBlock =
      AnimalsAllocatedPerBlock(Farm.BlockStockRatios, CountGrazedBlocks(Farm), AnimalTypePresent);
  PerType<bool> onGrazingBlock{}, onPastoralBlock{};
  // Without allocation per block, each type present is taken to be on the pastoral blocks,
  // provided there is pastoral area; the ticks on the blocks are then not used. Otherwise both
  // sets start empty.
  if (!perBlock && w.ModelPastoralArea > 0) onGrazingBlock = onPastoralBlock = AnimalTypePresent;
  // 2. Block by block.
  const int count = FarmBlockCount(Farm);
  // Ends at the first block with a finding, which leaves the two sets incomplete. The steps that
  // read them run only when the message is still empty, so they see the ticks of all blocks.
  for (int n = 1; n <= count && Message.empty(); ++n) {
    const TBlockV6& b = BlockAt(Farm, n);
    // A block counts as grazed if it is pastoral, if it is a fruit block with the farm's own
    // animals, or if it is a crop block that farm animals graze.
    const bool grazing =
        b.BlockType == kPastoral || (b.BlockType == kFruitCrop && b.HortAnimalSource == kFarmAnimals) ||
        ((b.BlockType == kFodderCrop || b.BlockType == kCrop) && CropBlockGrazedByFarmAnimals(b));
    if (perBlock && grazing) {
      for (int t = 1; t <= kAnimalTypes; ++t) {
        if (!b.GetStockType(t)) continue;
        // The sets only gain entries: one grazed block with the type is enough for the whole farm.
        onGrazingBlock(t) = true;
        // The narrower set is for the supplement step, whose message speaks of pastoral blocks; a
        // type ticked only on a crop block is in the first set alone.
        if (b.BlockType == kPastoral) onPastoralBlock(t) = true;
      }
    }
    CheckBlock(b, anyPresent, AnimalTypePresent, MilkingShedFeeding, AnimalUsesWinterPad, FeedPadPresent,
               Message);
    // The block is named here, once for all findings of CheckBlock, which does not know the
    // block's number.
    if (!Message.empty()) Message += ForBlockSuffix(BlockLabel(b, n));
  }
  // 3. Somewhere to graze.
  if (Message.empty()) CheckGrazing(AnimalTypePresent, onGrazingBlock, perBlock, Message);
  // 4. Farm dairy effluent against its receiving blocks.
  CheckChain chain(Message, false);
  // The order decides what the user sees first: receiving blocks, then paddock supplements, solids
  // and pads, and last pig and imported effluent.
  CheckDairyEffluentBlocks(Farm, chain);
  // 5. Paddock supplements.
  chain.Then([&](std::string& m) { CheckSupplementFeedingTargets(Farm, onPastoralBlock, m); });
  // 6. Solids and pads.
  chain.Then([&](std::string& m) { CheckSolidsAndPads(Farm, AnimalTypePresent, m); });
  // 7, 8. Outdoor-pig and imported effluent.
  if (chain.Ok()) CheckPigAndImportedEffluent(Farm, chain);
  return chain.Ok();
}

}  // namespace tarvo::farm
