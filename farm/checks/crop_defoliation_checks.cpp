/*
 * Tests whether the animals said to eat a crop, or to have grazed the pasture before it, are where
 * the inputs need them to be. CheckCropDefoliationGrazing first runs the prior-pasture check over
 * the farm, then walks the defoliation months of the reporting year on each fodder-crop and crop
 * block. Each month goes to DefoliationMonth, which picks the test by method, storage and
 * destination and returns the end of the message, or an empty text for a pass. The first failure
 * stops the walk. Much of what is compared sits in ModelWorkingArrays, which must be filled for
 * this farm beforehand.
 */
#include "farm/checks/crop_defoliation_checks.h"

#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/float_compare.h"

// Reads (model state): MonthlyStockPresence, AnimalTypePresent, MonthlyPadPercent, MonthlyPadHours,
// MonthlyFeedPadPercent, MonthlyInShedPercent, AnimalGrazingOnBlocks, FarmInputFlags (InShedData,
// FeedPadData), AnimalUsesWinterPad, BlockAnimalTypeShare, ModelBlockNames; the crop months of the
// farm's fodder-crop and crop blocks.
namespace tarvo::farm {
namespace {

constexpr int kFodderCrop = 2, kCrop = 5;
constexpr int kFarmAnimals = 1;
constexpr int kDefoliation = 4;
constexpr int kCutAndCarry = 1, kGrazedInSitu = 2;
constexpr int kToShed = 1, kToFeedPad = 2, kToWinterPad = 3, kToPastoralBlocks = 4;
// Crop months run over two years: 1..12 come before the reporting year and 13..24 are the
// reporting year itself.
constexpr int kFirstReportMonth = 13, kLastCropMonth = 24;
constexpr double kAll = 100.0;
constexpr int kCropTypes[] = {1, 2, 3, 4, 5, 6, 8};  // outdoor pigs are not part of these checks
constexpr int kMinStockUnits = 1;

// Texts in A and B pairs enclose the list of failing animal types, except this pair, where the
// list comes first and the block name last.
constexpr std::string_view kMsgPriorA =
    " are selected as grazing prior land use 'Grazed pasture' in the reporting year";
constexpr std::string_view kMsgPriorB =
    " but these animals are not on the farm in the months that prior land use 'Grazed pasture' is grazed for "
    "block ";
// A full message reads: For block North, for crop defoliation in July, then the tail from
// DefoliationMonth. The tails therefore begin with a comma, or with the storage words placed
// before that comma.
constexpr std::string_view kMsgPrefixA = "For block ";
constexpr std::string_view kMsgPrefixB = ", for crop defoliation in ";
constexpr std::string_view kMsgInSituA = ", animals grazing in-situ is selected for ";
constexpr std::string_view kMsgInSituB = " but these animals are not present on the farm";
constexpr std::string_view kMsgHoursA =
    ", hours crop grazed is entered implying that animals are also on pasture.  However, ";
constexpr std::string_view kMsgHoursB = " animals could not be found on pasture";
constexpr std::string_view kMsgAllOnPadA = ", all ";
constexpr std::string_view kMsgAllOnPadB = " animals are on wintering pad without grazing";
constexpr std::string_view kMsgUsingStorage = " using storage";
constexpr std::string_view kMsgStoredPastoralA =
    ", cut and carry and feeding on pastoral blocks is selected for ";
constexpr std::string_view kMsgStoredPastoralB = " but these animals are not present on the farm.";
constexpr std::string_view kMsgStoredShedA = ", cut and carry and feeding in milking sheds is selected for ";
constexpr std::string_view kMsgStoredShedB = " but these animals are not fed in the milking shed.";
constexpr std::string_view kMsgStoredFeedPadA = ", cut and carry and feeding on feed pads is selected for ";
constexpr std::string_view kMsgStoredFeedPadB = " but these animals are not on a feed pad.";
constexpr std::string_view kMsgStoredPadA =
    ", cut and carry and feeding on  wintering pad/animal shelters is selected for ";
constexpr std::string_view kMsgStoredPadB = " but these animals are not on a wintering pad/animal shelter.";
constexpr std::string_view kMsgFreshPastoralA =
    ", cut and carry and feeding on pastoral blocks is selected for ";
constexpr std::string_view kMsgFreshPastoralB =
    " but these animals are not fed on pastuoral blocks for that month.";
constexpr std::string_view kMsgFreshShedA = ", cut and carry and feeding in milking sheds is selected for ";
constexpr std::string_view kMsgFreshShedB =
    " but these animals are not fed in a milking shed for that month.";
constexpr std::string_view kMsgFreshFeedPadA = ", cut and carry and feeding on feed pads is selected for ";
constexpr std::string_view kMsgFreshFeedPadB =
    " but these animals are not on a feed pad only for that month.";
constexpr std::string_view kMsgFreshPadA =
    ", cut and carry and feeding on wintering pad/animal shelters is selected for ";
constexpr std::string_view kMsgFreshPadB =
    " but these animals are not on a wintering pad/animal shelter for that month.";

const TModelWorkingArrays& W() { return ModelWorkingArrays; }

bool IsCropBlock(const TBlockV6& b) { return b.BlockType == kFodderCrop || b.BlockType == kCrop; }

// Calendar month of a crop month of the reporting year: month 13 is the month after FinalMonth.
int CalendarMonth(const TBlockV6& b, int cropMonth) {
  // With FinalMonth 6, crop month 13 gives (6 + 1 - 1) % 12 = 6, returned as 7 (July), and crop
  // month 24 gives 17 % 12 = 5, returned as 6 (June).
  int m = (b.FinalMonth + (cropMonth - 12) - 1) % 12;
  // The remainder of a negative number is negative in C++. Crop month 1 with FinalMonth 6 gives
  // -6, which becomes 6 and is returned as July.
  if (m < 0) m += 12;
  return m + 1;
}

int CropStockUnits(const TCropBlockMonthV6& c, int t) {
  switch (t) {
    case 1:
      return c.FCSUdairy;
    case 2:
      return c.FCSUdairyrep;
    case 3:
      return c.FCSUsheep;
    case 4:
      return c.FCSUbeef;
    case 5:
      return c.FCSUdeer;
    case 6:
      return c.FCSUDairyGoats;
    case 8:
      return c.FCSUother;
    default:
      // A type without a field here counts as no stock units, so it falls below kMinStockUnits and
      // is never listed.
      return 0;
  }
}

// Read only for crop blocks whose prior grazing does not follow the farm's own animals; see the
// choice in CheckPriorGrazedPasture.
int PriorStockUnits(const TBlockV6& b, int t) {
  switch (t) {
    case 1:
      return b.PriorSUdairy;
    case 2:
      return b.PriorSUdairyrep;
    case 3:
      return b.PriorSUsheep;
    case 4:
      return b.PriorSUbeef;
    case 5:
      return b.PriorSUdeer;
    case 6:
      return b.PriorSUDairyGoats;
    case 8:
      return b.PriorSUother;
    default:
      return 0;
  }
}

// Takes a calendar month, so convert a crop month with CalendarMonth first.
bool OnPasture(int t, int m) { return W().AnimalGrazingOnBlocks(t, m); }

// The types that eat the crop month and fail the condition, lower case, in type order.
template <class Fails>
std::string FailingTypes(const TCropBlockMonthV6& c, Fails&& fails) {
  std::string list;
  for (const int t : kCropTypes)
    AppendTypeNameIf(list, t, CropStockUnits(c, t) >= kMinStockUnits && fails(t));
  return list;
}

// The message of one defoliation month, empty when it passes.
std::string DefoliationMonth(const TCropBlockMonthV6& c, int month, const PerType<bool>& present,
                             const TypeByMonth<bool>& onFarm) {
  const auto& w = W();
  auto text = [](std::string_view a, const std::string& list, std::string_view b) {
    return std::string(a) + list + std::string(b);
  };
  if (c.Defolmethod == kGrazedInSitu) {
    // The three grazing tests run from general to specific: on the farm at all, then on pasture,
    // then not wholly on the pad. Only the first that fails is reported.
    std::string list = FailingTypes(c, [&](int t) { return !onFarm(t, month); });
    if (!list.empty()) return text(kMsgInSituA, list, kMsgInSituB);
    // Only a part of the day on the crop, 1 to 23 hours, implies that the animals spend the rest
    // on pasture. A value of 0 or 24 skips this test.
    if (c.FCGrazingTime >= 1 && c.FCGrazingTime <= 23) {
      list = FailingTypes(c, [&](int t) { return !OnPasture(t, month); });
      if (!list.empty()) return text(kMsgHoursA, list, kMsgHoursB);
    }
    list = FailingTypes(c, [&](int t) {
      // Both parts must hold: 100 percent on the pad and no pad hours entered for the month. A
      // type at 100 percent with hours entered passes.
      return CompareFloat(w.MonthlyPadPercent(t, month), kAll) == 0 && IsZero(w.MonthlyPadHours(t, month));
    });
    if (!list.empty()) return text(kMsgAllOnPadA, list, kMsgAllOnPadB);
    return {};
  }
  // Other defoliation methods put no demand on where animals are, so they pass.
  if (c.Defolmethod != kCutAndCarry) return {};
  // A stored crop is judged by flags that hold for the whole farm, because it need not be fed in
  // the month it is cut. A crop fed fresh is judged further down on the month itself.
  if (c.CropStored) {
    std::string list;
    switch (c.DefolDestin) {
      case kToPastoralBlocks:
        list = FailingTypes(c, [&](int t) { return !present(t); });
        // The empty list doubles as the pass result, so no message text is built around it.
        return list.empty()
                   ? list
                   : std::string(kMsgUsingStorage) + text(kMsgStoredPastoralA, list, kMsgStoredPastoralB);
      case kToShed:
        list = FailingTypes(c, [&](int t) { return !w.FarmInputFlags.InShedData(t); });
        return list.empty() ? list
                            : std::string(kMsgUsingStorage) + text(kMsgStoredShedA, list, kMsgStoredShedB);
      case kToFeedPad:
        list = FailingTypes(c, [&](int t) { return !w.FarmInputFlags.FeedPadData(t); });
        return list.empty()
                   ? list
                   : std::string(kMsgUsingStorage) + text(kMsgStoredFeedPadA, list, kMsgStoredFeedPadB);
      case kToWinterPad:
        list = FailingTypes(c, [&](int t) { return !w.AnimalUsesWinterPad(t); });
        return list.empty() ? list
                            : std::string(kMsgUsingStorage) + text(kMsgStoredPadA, list, kMsgStoredPadB);
      // A destination outside the four known ones is not tested and passes.
      default:
        return {};
    }
  }
  std::string list;
  switch (c.DefolDestin) {
    case kToPastoralBlocks:
      // Fresh feeding needs the animals at the destination in this very month: grazing on blocks
      // here, and a share above zero for the shed, feed pad and wintering pad.
      list = FailingTypes(c, [&](int t) { return !OnPasture(t, month); });
      return list.empty() ? list : text(kMsgFreshPastoralA, list, kMsgFreshPastoralB);
    case kToShed:
      list = FailingTypes(c, [&](int t) { return IsZero(w.MonthlyInShedPercent(t, month)); });
      return list.empty() ? list : text(kMsgFreshShedA, list, kMsgFreshShedB);
    case kToFeedPad:
      list = FailingTypes(c, [&](int t) { return IsZero(w.MonthlyFeedPadPercent(t, month)); });
      return list.empty() ? list : text(kMsgFreshFeedPadA, list, kMsgFreshFeedPadB);
    case kToWinterPad:
      list = FailingTypes(c, [&](int t) { return IsZero(w.MonthlyPadPercent(t, month)); });
      return list.empty() ? list : text(kMsgFreshPadA, list, kMsgFreshPadB);
    default:
      return {};
  }
}

}  // namespace

void AppendTypeNameIf(std::string& List, int AnimalType, bool Condition) {
  if (!Condition) return;
  // The separator goes in only between names, so a list with one type carries no comma.
  if (!List.empty()) List += ", ";
  List += AnimalTypeName(AnimalType);
}

bool CheckPriorGrazedPasture(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  const auto& w = W();
  const int count = FarmBlockCount(Farm);
  for (int n = 1; n <= count && n <= kMaxBlocks; ++n) {
    const TBlockV6& b = BlockAt(Farm, n);
    // Blocks pass untested unless the prior land use is one of these three codes and was grazed by
    // the farm's own animals.
    if (!IsCropBlock(b) || !(b.PreCrop == 1 || b.PreCrop == 5 || b.PreCrop == 6) ||
        b.PriorAnimalSource != kFarmAnimals)
      continue;
    const int months = ChildCountOfClass<TCropBlockMonthV6>(&b);
    std::string list;
    for (const int t : kCropTypes) {
      bool grazedPrior;
      // Where the prior grazing is recorded depends on the block: fodder-crop blocks use the
      // type's share of the block, crop blocks either the types present on the farm or the stock
      // units entered for the block.
      if (b.BlockType == kFodderCrop)
        grazedPrior = w.BlockAnimalTypeShare(n, t) > 0;
      else if (b.PriorFarmRatio)
        grazedPrior = w.AnimalTypePresent(t);
      else
        grazedPrior = PriorStockUnits(b, t) > 0;
      if (!grazedPrior) continue;
      bool accounted = false;
      // The search ends at the first month that accounts for the type. Stock presence counts only
      // from month 13, and months beyond the block's own records have a null c and rest on
      // presence alone.
      for (int i = 1; i <= kLastCropMonth && !accounted; ++i) {
        const TCropBlockMonthV6* c = i <= months ? ChildOfClass<TCropBlockMonthV6>(&b, i - 1) : nullptr;
        accounted = (c != nullptr && c->Cropmanagement > 0) ||
                    (i >= kFirstReportMonth && w.MonthlyStockPresence(t, CalendarMonth(b, i)));
      }
      if (accounted) continue;
      // The list opens the message, so its first type takes the capitalised label and later ones
      // the lower-case name.
      if (list.empty())
        list = AnimalTypeLabel(t);
      else
        AppendTypeNameIf(list, t, true);
    }
    if (!list.empty()) {
      Message = list + std::string(kMsgPriorA) + std::string(kMsgPriorB) + b.Name;
      return false;
    }
  }
  return true;
}

bool CheckCropDefoliationGrazing(TFarmDataV6& Farm, const PerType<bool>& AnimalTypePresent,
                                 const TypeByMonth<bool>& MonthlyStockPresence, std::string& Message) {
  // This call also clears Message, which nothing else here does, so it must stay ahead of the
  // loop. It reads the presence arrays from the model state, not the two passed in.
  if (!CheckPriorGrazedPasture(Farm, Message)) return false;
  const int count = FarmBlockCount(Farm);
  for (int n = 1; n <= count && n <= kMaxBlocks; ++n) {
    const TBlockV6& b = BlockAt(Farm, n);
    if (!IsCropBlock(b)) continue;
    const int months = ChildCountOfClass<TCropBlockMonthV6>(&b);
    // The bound on months keeps the child lookup below from going past the last record: a block
    // with 18 crop months is tested for 13 to 18, one with 12 or fewer not at all.
    for (int i = kFirstReportMonth; i <= kLastCropMonth && i <= months; ++i) {
      const TCropBlockMonthV6& c = *ChildOfClass<TCropBlockMonthV6>(&b, i - 1);
      if (c.Cropmanagement != kDefoliation) continue;
      const int month = CalendarMonth(b, i);
      const std::string tail = DefoliationMonth(c, month, AnimalTypePresent, MonthlyStockPresence);
      if (tail.empty()) continue;
      // The block name is taken from the model state rather than from b.Name, so ModelBlockNames
      // must already be set for this farm.
      Message = std::string(kMsgPrefixA) + W().ModelBlockNames(n) + std::string(kMsgPrefixB) +
                std::string(MonthName(month)) + tail;
      return false;
    }
  }
  return true;
}

}  // namespace tarvo::farm
