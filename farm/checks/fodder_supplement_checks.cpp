/*
 * Tests fodder crop area against the land it rotates through, and supplements fed on paddocks
 * against the blocks that could take them. CheckSupplementBlockTargets gets the animal flags of
 * the blocks, then goes through imported items, stored items and the supplements made on each
 * block, and stops at the first failure. The per-item rules write only the bare reason; the loops
 * around them add the heading, the row and the block name. Areas, block types and block count come
 * from ModelWorkingArrays and must be filled beforehand: a pastoral area still at zero would make
 * valid items fail.
 */
#include "farm/checks/fodder_supplement_checks.h"

#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/system/case_ghg_report.h"

// Reads (model state): ModelFodderCropArea, ModelFodderRotationArea, ModelPastoralArea,
// ModelBlockAreas, ModelBlockTypes and ModelBlockCount; the farm's imported, stored and block
// supplements, and its blocks for ListBlockNamesAndFlags (the carries-farm-animals flag of each block
// position). Writes FeedRerunFlag.
namespace tarvo::farm {
namespace {

constexpr double kMaxFodderShare = 0.25;  // of the pastoral area fodder crops rotate through
constexpr int kPaddocks = 1;
constexpr int kPastoral = 1;
// Block choices of a supplement. A value of 0 or less is no choice, and the animal type, when
// given, decides the rule instead. Imported and stored items have a separate area rule for
// kSpecificBlocks only; kOtherPastoralBlocks and kThisBlock have rules of their own just for
// supplements made on a block.
constexpr int kEvenly = 1, kSpecificBlocks = 2, kOtherPastoralBlocks = 3, kThisBlock = 4;

constexpr std::string_view kMsgNoRotationLand =
    "A fodder crop block has been set up but no pastoral blocks through which a fodder crop can rotate has "
    "been specified";
constexpr std::string_view kMsgNoFodderCrops =
    "The option to allow fodder crops to rotate through pastoral blocks has been selected but no fodder "
    "crops are defined";
constexpr std::string_view kMsgFodderShare =
    "Fodder crop blocks must be less than or equal to 25% of pastoral block area that has fodder crops "
    "rotating through them";
constexpr std::string_view kMsgTypeNoPastoralA =
    "Animal type supplement is fed to is selected but there are no pastoral blocks with ";
constexpr std::string_view kMsgTypeNoPastoralB = " on them";
constexpr std::string_view kMsgSpecificBlocks =
    "Blocks supplement fed on selected as 'Select specific blocks' but there are no pastoral blocks";
constexpr std::string_view kMsgEvenly =
    "Supplement blocks selected as 'Evenly across all pastoral blocks or in no fixed pattern' but there are "
    "no pastoral blocks";
constexpr std::string_view kMsgNoPastoral = "There are no pastoral blocks to feed supplements on";
constexpr std::string_view kMsgOtherBlocks =
    "Blocks supplement fed on selected as 'All other pastoral blocks except this block (Not this block)' but "
    "there are no pastoral blocks";
constexpr std::string_view kMsgNotAllowedBlock = "Supplements are removed from a non-allowed block";
constexpr std::string_view kMsgImported = "Supplements imported: ";
constexpr std::string_view kMsgStoredA = "Stored supplements ";
constexpr std::string_view kMsgStoredB = ": ";
constexpr std::string_view kMsgMade = "Supplements made: ";
constexpr std::string_view kMsgFor = " for ";
constexpr std::string_view kMsgSavedAsType = " for supplement saved as type ";
constexpr std::string_view kMsgForSupplement = " for supplement ";
// Slot 0 is an empty filler so that kinds 1 to 4 index the table directly; a new kind needs an
// entry here and a higher limit in SupplementKindName.
constexpr std::string_view kSupplementKindNames[] = {"", "Hay", "Balage", "Silage", "Direct feeding"};

std::string_view SupplementKindName(int kind) {
  return kind >= 1 && kind <= 4 ? kSupplementKindNames[kind] : "";
}

const TModelWorkingArrays& W() { return ModelWorkingArrays; }
bool NoPastoralArea() { return IsZero(W().ModelPastoralArea); }

// Area of the blocks the item applies to that carry farm animals.
double AppliedAnimalBlockArea(const TDefinedStream& item, const PerBlock<bool>& carries) {
  // An item without an applied-blocks child counts as applied to no block, so the area is 0 and a
  // choice of specific blocks fails.
  const TBlockAppliedV6* applied = FindChild<TBlockAppliedV6>(&item);
  if (applied == nullptr) return 0.0;
  double s = 0.0;
  // The second limit keeps b within the block positions the tables are made for. With blocks of
  // 12, 8 and 5 ha all applied, and only the first and third carrying animals, the sum is 17.
  for (int b = 1; b <= W().ModelBlockCount && b <= kMaxBlocks; ++b)
    if (carries(b) && applied->GetApplied(b)) s += W().ModelBlockAreas(b);
  return s;
}

std::string AnimalTypeRule(int animalType) {
  if (!NoPastoralArea()) return {};
  return std::string(kMsgTypeNoPastoralA) + std::string(AnimalTypeName(animalType)) +
         std::string(kMsgTypeNoPastoralB);
}

// The rules of an imported or stored item fed on paddocks.
void CheckFarmItemTarget(const TDefinedStream& item, int destination, int animalType, int category,
                         const PerBlock<bool>& carries, std::string& message) {
  message.clear();
  // An item with month entries passes here without a block test, as does one that does not go to
  // paddocks; the message stays empty.
  if (destination != kPaddocks || ChildCountOfClass<TSupplementMonthV6>(&item) > 0) return;
  if (category <= 0 && animalType >= 1) {
    message = AnimalTypeRule(animalType);
  } else if (category == kSpecificBlocks) {
    if (IsZero(AppliedAnimalBlockArea(item, carries))) message = kMsgSpecificBlocks;
  } else if (NoPastoralArea()) {
    // An item with neither a category nor an animal type also ends up here and gets the general
    // message.
    message = category == kEvenly ? kMsgEvenly : kMsgNoPastoral;
  }
}

}  // namespace

bool CheckFodderCropRotation(std::string& Message) {
  const auto& w = W();
  CheckChain chain(Message, false);
  // The test for an area above zero comes before the division, so a rotation area of 0 is never a
  // divisor. A crop of 10 ha rotating through 40 ha gives 0.25 and passes; 11 ha gives 0.275 and
  // fails.
  chain.Fail(w.ModelFodderCropArea > 0 && IsZero(w.ModelFodderRotationArea), kMsgNoRotationLand)
      .Fail(IsZero(w.ModelFodderCropArea) && w.ModelFodderRotationArea > 0, kMsgNoFodderCrops)
      .Fail(w.ModelFodderRotationArea > 0 &&
                CompareFloat(w.ModelFodderCropArea / w.ModelFodderRotationArea, kMaxFodderShare) > 0,
            kMsgFodderShare);
  return chain.Ok();
}

bool CheckImportedSupplementTarget(const TFarmSuppItemV6& Item, const PerBlock<bool>& CarriesAnimals,
                                   std::string& Message) {
  CheckFarmItemTarget(Item, Item.suppindestin, Item.AnimalType, Item.BlockCategory, CarriesAnimals, Message);
  return Message.empty();
}

bool CheckStoredSupplementTarget(const TSupStoredV6& Item, const PerBlock<bool>& CarriesAnimals,
                                 std::string& Message) {
  CheckFarmItemTarget(Item, Item.Destination, Item.Animal, Item.BlockCategory, CarriesAnimals, Message);
  return Message.empty();
}

bool CheckMadeSupplementTarget(const TBlockSuppRemovedV6& Item, int BlockNumber,
                               const PerBlock<bool>& CarriesAnimals, std::string& Message) {
  Message.clear();
  if (Item.Destination != kPaddocks) return true;
  // Set before the rules are tried, so it holds even when the item then fails. Nothing here clears
  // it, so one paddock item is enough.
  ModelWorkingArrays.FeedRerunFlag = true;
  const auto& w = W();
  if (Item.BlockCategory < 1 && Item.AnimalType > 0) {
    Message = AnimalTypeRule(Item.AnimalType);
  } else if (Item.BlockCategory == kSpecificBlocks) {
    if (IsZero(AppliedAnimalBlockArea(Item, CarriesAnimals))) Message = kMsgSpecificBlocks;
  } else if (Item.BlockCategory == kOtherPastoralBlocks) {
    // Leaves out the block the supplement was made on. With block 1 pastoral at 20 ha and block 2
    // not pastoral, an item from block 1 finds 0 and fails, while one from block 2 finds 20 and
    // passes.
    double s = 0.0;
    for (int b = 1; b <= w.ModelBlockCount && b <= kMaxBlocks; ++b)
      if (b != BlockNumber && w.ModelBlockTypes(b) == kPastoral) s += w.ModelBlockAreas(b);
    if (IsZero(s)) Message = kMsgOtherBlocks;
  } else if (Item.BlockCategory == kThisBlock) {
    // The range test comes first so that a block number outside the table is never used as an
    // index; it counts as a block without animals.
    const bool carries = BlockNumber >= 1 && BlockNumber <= kMaxBlocks && CarriesAnimals(BlockNumber);
    if (!carries) Message = kMsgNotAllowedBlock;
  }
  return Message.empty();
}

bool CheckSupplementBlockTargets(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  // The flags of the farm's own inputs, as the checks before the run and the feed passes use them; the
  // grazing-based table of the model set-up differs for crop and fodder-crop blocks.
  PerBlock<bool> carries;
  PerBlock<std::string> names;
  ListBlockNamesAndFlags(Farm, carries, names);
  if (const TFarmSuppV6* supplements = FindChild<TFarmSuppV6>(&Farm)) {
    const int count = ChildCountOfClass<TFarmSuppItemV6>(supplements);
    for (int k = 1; k <= count; ++k) {
      // Rows count from 1 in the messages but children from 0, hence k - 1 here and k in the
      // suffix.
      const TFarmSuppItemV6& item = *ChildOfClass<TFarmSuppItemV6>(supplements, k - 1);
      if (CheckImportedSupplementTarget(item, carries, Message)) continue;
      // A type name takes precedence over the saved type number; with neither, only the row
      // identifies the item.
      if (!item.SuppTypeName.empty())
        Message += std::string(kMsgFor) + item.SuppTypeName;
      else if (item.SuppType > 0)
        Message += std::string(kMsgSavedAsType) + WholeText(item.SuppType);
      Message = std::string(kMsgImported) + Message + OnRowSuffix(k);
      return false;
    }
  }
  const int stored = ChildCountOfClass<TSupStoredV6>(&Farm);
  for (int k = 1; k <= stored; ++k) {
    if (CheckStoredSupplementTarget(*ChildOfClass<TSupStoredV6>(&Farm, k - 1), carries, Message)) continue;
    Message = std::string(kMsgStoredA) + WholeText(k) + std::string(kMsgStoredB) + Message;
    return false;
  }
  const int blocks = FarmBlockCount(Farm);
  for (int n = 1; n <= blocks; ++n) {
    const TBlockV6& block = BlockAt(Farm, n);
    const int made = ChildCountOfClass<TBlockSuppRemovedV6>(&block);
    for (int k = 1; k <= made; ++k) {
      const TBlockSuppRemovedV6& item = *ChildOfClass<TBlockSuppRemovedV6>(&block, k - 1);
      if (CheckMadeSupplementTarget(item, n, carries, Message)) continue;
      const TSuppCalcItemV6* calc = FindChild<TSuppCalcItemV6>(&item);
      // Without a calculation child the kind is 0, and the message identifies the supplement by
      // its row alone.
      const int kind = calc == nullptr ? 0 : calc->SuppType;
      Message = std::string(kMsgMade) + Message;
      if (kind <= 0)
        Message += ForSupplementSuffix(k);
      else
        Message += std::string(kMsgForSupplement) + std::string(SupplementKindName(kind)) + OnRowSuffix(k);
      Message += ForBlockSuffix(block.Name);
      return false;
    }
  }
  return true;
}

}  // namespace tarvo::farm
