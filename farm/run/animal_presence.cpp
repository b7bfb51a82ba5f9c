/*
 * Works out which animal types are on which block in each month and what share of a block's
 * animals each type makes up. SetBlocksCarryingAnimals must run before SetBlockAnimalClassShares,
 * whose presence flags SetupMonthlyAnimalPresence then expands into months. The on-block flags,
 * the pasture means per type and the transfer of cattle excreta off pastoral blocks build on those
 * tables. Several methods walk the crop calendar month by month with the same kind of state
 * (grazing, count, end, endPending) but slightly different rules, so a change to one walk does not
 * carry over to the others. Results pass between the methods through the shared
 * ModelWorkingArrays.
 */
#include "farm/run/animal_presence.h"

#include <array>
#include <span>

#include "farm/blocks/crop_block.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/run/case_tables.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/science/soil_nutrients.h"

// Reads: the farm tree (blocks, their pastoral, crop-calendar and fruit months, stock
// reconciliation), and of the model state ModelBlockTypes, ModelBlockAreas, ModelBlockCount,
// AnimalTypePresent, AnimalTypeStockUnits, AnimalAnnualME, ModelGrazedBlockCount,
// ModelAnimalTypeCount, BlocksTakeFarmStockRatios, ModelFodderCropArea, ModelPastoralArea,
// BlockInFodderRotation, BlockTopographyClass, BlockStreamAccess, the block pasture quality,
// FarmInputFlags, WinterPadGrazingMethod, MonthlyStockPresence, the monthly placement tables and the
// block excreta. Writes: the block presence, share and fraction tables, the animal-on-block flags,
// the per-type pasture means and BlockOffBlockExcreta.
namespace tarvo::farm {
namespace {

// Types 3, 5 and 6 are used below as plain numbers; the reconciliation lookup reads them as sheep,
// deer and goats.
enum AnimalType : int { kDairy = 1, kReplacements = 2, kBeef = 4, kOutdoorPigs = 7, kOtherStock = 8 };
enum BlockKind : int { kPastoral = 1, kFodderCrop = 2, kFruit = 4, kCrop = 5, kOutdoorPigBlock = 6 };
enum CropManagement : int { kSown = 1, kHarvest = 2, kCultivation = 3, kDefoliation = 4, kEndCrop = 5 };
constexpr int kCalendarMonths = 24;
constexpr int kFirstReportMonth = 13;  // months 13..24 of the crop calendar are the reporting year
// A crop sown in month 22 reaches its third month in month 24, the last one. Sown any later, it
// could not count within the calendar.
constexpr int kLastSowingForGrazing = 22;
constexpr int kGrazedMonthsBeforeCounting = 2;  // a crop counts as grazed from its third month
// Start values above the two-month threshold, so a block already grazed when the calendar begins
// counts from its first month.
constexpr int kStartCount = 4, kStartShareCount = 3;
// Both numbers pass GrazeableCrop, which lets the share walk keep counting before the first
// sowing.
constexpr int kPriorGrazedCrop = 64, kPriorSeedCrop = 31;
constexpr double kAllOff = 100.0;  // percent of the animals off the blocks
constexpr int kReconRows = 30;
constexpr int kFirstReconMonth = 3, kLastReconMonth = 14;  // July .. June
constexpr int kTransferMethod = 1;                         // pastoral blocks move cattle dung off
// Urine moves at a third of the dung share.
constexpr double kUrineTransferDivisor = 3.0;
constexpr int kTransferredTypes[3] = {kDairy, kReplacements, kBeef};

TModelWorkingArrays& W() { return ModelWorkingArrays; }
TBlockRowReach PresenceRows;  // block rows of the presence and fraction tables a run can have written
int BlockCount() { return std::min(W().ModelBlockCount, kMaxBlocks); }
// The child is dereferenced unchecked, so the farm tree must hold a block for every number up to
// BlockCount.
TBlockV6& BlockOf(TFarmDataV6& farm, int b) { return *ChildOfClass<TBlockV6>(&farm, b - 1); }

bool GrazeableCrop(int crop) { return crop == 30 || crop == 31 || crop == 41 || crop == 64; }
bool GrazedDefoliation(const TCropBlockMonthV6& m) { return m.DefolMan == 1 || m.DefolMan == 3; }
// Tells whether grazing is already under way when the calendar begins: the preceding crop must be
// one of three codes and its animals must come from source 1.
bool PriorGrazed(const TBlockV6& b) {
  return (b.PreCrop == 1 || b.PreCrop == 5 || b.PreCrop == 6) && b.PriorAnimalSource == 1;
}
// Months beyond 24 are ignored, which keeps every index within the calendar arrays.
int CropMonths(const TBlockV6& b) {
  return std::min(ChildCountOfClass<TCropBlockMonthV6>(&b), kCalendarMonths);
}
const TCropBlockMonthV6& CropMonth(const TBlockV6& b, int i) {
  return *ChildOfClass<TCropBlockMonthV6>(&b, i - 1);
}
// Calendar month 1..12 of calendar index 1..24: the calendar starts the month after FinalMonth.
int CalendarMonthOf(const TBlockV6& b, int i) { return ((b.FinalMonth + i - 1) % 12 + 12) % 12 + 1; }

// Calendar index at which a continued defoliation that starts at index `start` ends; 0 when the
// month has no continued defoliation or it ends in its own month (grazed this month only); 25 when
// its month lies nowhere ahead (grazed to the end of the calendar).
int ContinuedDefoliationEnd(const TBlockV6& b, const TCropBlockMonthV6& m, int start) {
  // Callers stop grazing once i >= end, so the end month itself is no longer grazed. An end of 25
  // is never reached and keeps grazing on to month 24.
  if (m.ContDefolMonth <= 0) return 0;
  bool defoliating = false;
  int end = start;
  MonthsToDefoliationMonth(m, start, CalendarMonthOf(b, start), defoliating, end);
  return end > start ? end : 0;
}

// Harvest months of the block's crop calendar (seed harvests of the seed crops among them), by
// calendar index 1..24; index 25 stays false.
std::array<bool, kCalendarMonths + 2> SeedHarvestMonths(TFarmDataV6& farm, TBlockV6& b) {
  CropMonthCodes codes{};
  CropMonthFlags developed{}, harvest{};
  GetCropBlockCalendar(b, farm.Region, farm.NearestTown, codes, developed, harvest);
  // The array has 26 slots so that a caller can look at the month after month 24 without a bounds
  // test.
  std::array<bool, kCalendarMonths + 2> flags{};
  for (int i = 1; i <= kCalendarMonths; ++i) flags[i] = harvest[i];
  return flags;
}

// Model month of a reporting-year calendar index.
int ModelMonthOf(const TBlockV6& b, int i) {
  // With a FinalMonth of 6, index 13 gives 7 and index 24 gives 18, wrapped to 6.
  int m = i + b.FinalMonth - 12;
  while (m > 12) m -= 12;
  while (m < 1) m += 12;
  return m;
}

// The type's animals are all off the blocks in the month.
bool AllAnimalsOff(int t, int m) {
  // There are two ways to be off: grazed off completely, or grazed off and on the pad for 100
  // percent together. The second needs pad data, and also grazing method 1 or zero pad hours, so
  // 40 percent off and 60 percent on the pad is not enough by itself.
  const TModelWorkingArrays& w = W();
  const double off = w.MonthlyGrazeOffPercent(t, m);
  if (FloatGreaterOrEqual(off, kAllOff)) return true;
  if (!w.FarmInputFlags.WinterPadData(t)) return false;
  return FloatGreaterOrEqual(off + w.MonthlyPadPercent(t, m), kAllOff) &&
         (w.WinterPadGrazingMethod(t) == 1 || IsZero(w.MonthlyPadHours(t, m)));
}

// Reconciliation rows of a type that hold at least one animal in the month (model month 1..12).
bool ReconHasAnimals(TStockReconV6& r, int t, int month) {
  // January gives (1 + 5) % 12 + 3 = 9 and June gives 14, the last month field.
  const int field = (month + 5) % 12 + kFirstReconMonth;  // July is field 3
  for (int row = 1; row <= kReconRows; ++row) {
    int value = 0;
    switch (t) {
      case kDairy: {
        // Dairy cows and replacements share one sheet. The class in field 1 separates them: 1, 2,
        // 3 and 5 are dairy, 4 and 6 are replacements.
        const int cls = r.GetDairyValue(1, row);
        if (cls == 1 || cls == 2 || cls == 3 || cls == 5) value = r.GetDairyValue(field, row);
        break;
      }
      case kReplacements: {
        const int cls = r.GetDairyValue(1, row);
        if (cls == 4 || cls == 6) value = r.GetDairyValue(field, row);
        break;
      }
      case 3:
        value = r.GetSheepValue(field, row);
        break;
      case kBeef:
        value = r.GetBeefValue(field, row);
        break;
      case 5:
        value = r.GetDeerValue(field, row);
        break;
      case 6:
        value = r.GetGoatValue(field, row);
        break;
      default:
        // Types without a reconciliation sheet count as always having animals.
        return true;
    }
    if (value >= 1) return true;
  }
  return false;
}

// Pastoral and fruit-block months carry the same grazing flags.
template <class Month>
bool MonthGrazedFlag(const Month& m, int t) {
  switch (t) {
    case 1:
      return m.MonthgrazedDairy;
    case 2:
      return m.MonthgrazedDairyRep;
    case 3:
      return m.MonthgrazedSheep;
    case 4:
      return m.MonthgrazedBeef;
    case 5:
      return m.MonthgrazedDeer;
    case 6:
      return m.MonthgrazedDairyGoats;
    case 8:
      return m.MonthgrazedOther;
    default:
      // Type 7 has no monthly flag of its own, so only the month's general Monthgrazed flag can
      // mark it.
      return false;
  }
}

// Copies entered grazing months into the presence table for types already on the block. The
// general flag of a month marks all of those types. Flags are only ever set here, so the table
// must have been cleared first.
template <class Month>
void MarkEnteredGrazing(const TBlockV6& block, int b) {
  TModelWorkingArrays& w = W();
  const int n = std::min(ChildCountOfClass<Month>(&block), 12);
  for (int m = 1; m <= n; ++m) {
    const Month& month = *ChildOfClass<Month>(&block, m - 1);
    for (int t = 1; t <= kAnimalTypes; ++t)
      if (w.BlockAnimalTypePresent(b, t) && (month.Monthgrazed || MonthGrazedFlag(month, t)))
        w.BlockMonthlyAnimalPresence(b, t, m) = true;
  }
}

// The farm's rule for blocks without monthly grazing: each type on the block with ME is there in
// the months the farm has it.
void MarkFarmRule(TFarmDataV6& farm, int b, const Table<int32_t, kMonthDim>& replacementMonths) {
  TModelWorkingArrays& w = W();
  const bool recon = w.FarmInputFlags.StockReconEntered;
  TStockReconV6& r = *farm.GetStockRecon();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // A type that needs no feed energy, or that is not on the block, gets no months.
    if (!(w.AnimalAnnualME(t) > 0.0) || !w.BlockAnimalTypePresent(b, t)) continue;
    for (int m = 1; m <= 12; ++m) {
      bool present = true;
      // Without a reconciliation every type stays all year, except replacements, which need at
      // least one animal in the month.
      if (!recon)
        present = t != kReplacements || replacementMonths(m) >= 1;
      else if (t != kOutdoorPigs && t != kOtherStock)
        present = ReconHasAnimals(r, t, m);
      if (present) w.BlockMonthlyAnimalPresence(b, t, m) = true;
    }
  }
}

using TypeFlags = std::array<bool, kAnimalTypes + 1>;

TypeFlags FarmTypes() {
  TypeFlags f{};
  for (int t = 1; t <= kAnimalTypes; ++t) f[t] = W().AnimalTypePresent(t);
  return f;
}
TypeFlags BlockTypes(int b) {
  TypeFlags f{};
  for (int t = 1; t <= kAnimalTypes; ++t) f[t] = W().BlockAnimalTypePresent(b, t);
  return f;
}
TypeFlags FromPercents(const std::array<int32_t, kAnimalTypes + 1>& pct) {
  TypeFlags f{};
  for (int t = 1; t <= kAnimalTypes; ++t) f[t] = pct[t] > 0;
  return f;
}
// The order must match the animal type numbers 1 to 8; slot 0 is unused.
std::array<int32_t, kAnimalTypes + 1> FCPercents(const TCropBlockMonthV6& m) {
  return {0,          m.FCSUdairy,      m.FCSUdairyrep,    m.FCSUsheep, m.FCSUbeef,
          m.FCSUdeer, m.FCSUDairyGoats, m.FCSUOutdoorPigs, m.FCSUother};
}

// The types grazing a sown or defoliated crop month.
TypeFlags CropMonthGrazingTypes(int b, const TCropBlockMonthV6& m, bool percentRule) {
  // With the farm ratio set, the block's own types graze, or the farm's types when there is no
  // pastoral area to take shares from. Otherwise the entered percentages apply if percentRule
  // allows them, and if not, no type grazes.
  if (m.FCStockRatio) return W().ModelPastoralArea > 0.0 ? BlockTypes(b) : FarmTypes();
  return percentRule ? FromPercents(FCPercents(m)) : TypeFlags{};
}

// Presence of the animals grazing a fodder-crop or crop block, month by month of its calendar.
void MarkCropCalendarGrazing(TFarmDataV6& farm, TBlockV6& block, int b) {
  TModelWorkingArrays& w = W();
  bool grazing = false;
  int count = 0, end = 0;
  TypeFlags types{};
  if (block.BlockType == kFodderCrop) {
    grazing = true;
    count = kStartCount;
    types = BlockTypes(b);
  } else if (PriorGrazed(block)) {
    grazing = true;
    count = kStartCount;
    if (block.PriorFarmRatio)
      types = FarmTypes();
    else
      types = FromPercents({0, block.PriorSUdairy, block.PriorSUdairyrep, block.PriorSUsheep,
                            block.PriorSUbeef, block.PriorSUdeer, block.PriorSUDairyGoats,
                            block.PriorSUOutdoorPigs, block.PriorSUother});
  }
  // Harvest months are fetched once, before the walk, because each month also looks one month
  // ahead.
  const auto seed = SeedHarvestMonths(farm, block);
  bool endPending = false;
  for (int i = 1; i <= CropMonths(block); ++i) {
    const TCropBlockMonthV6& m = CropMonth(block, i);
    // The end of a crop takes effect a month late, so the month that holds the end event can still
    // count as grazed.
    if (endPending) {
      grazing = false;
      count = 0;
      types = {};
      endPending = false;
    }
    bool defoliatedWithoutEnd = false;
    if (m.Cropmanagement == kSown) {
      // Sowing drops everything known about the former crop, including a pending defoliation end,
      // before deciding whether the new crop is grazed.
      grazing = false;
      count = 0;
      end = 0;
      types = {};
      if (GrazeableCrop(m.CropSeqNumber) && GrazedDefoliation(m) && m.FCAnimalSource == 1) {
        grazing = true;
        types = CropMonthGrazingTypes(b, m, true);
      }
    } else if (m.Cropmanagement == kCultivation) {
      grazing = false;
      count = 0;
      types = {};
    } else if (m.Cropmanagement == kDefoliation && GrazeableCrop(m.CropSeqNumber)) {
      grazing = true;
      // An end of 0 means grazing in this month only. It is stopped at the bottom of the loop,
      // after the month has been counted.
      end = ContinuedDefoliationEnd(block, m, i);
      types = CropMonthGrazingTypes(b, m, m.ContDefolMonth > 0);
      defoliatedWithoutEnd = end == 0;
    } else if (m.Cropmanagement == kEndCrop) {
      endPending = true;
    }
    // This comes before the count is raised, so the month in which defoliation ends is not
    // counted.
    if (end > 0 && i >= end) {
      grazing = false;
      end = 0;
    }
    if (grazing) ++count;
    // A month counts from the third grazed month on and only in months 13 to 24. A harvest in this
    // month or the next keeps the animals off.
    if (grazing && count > kGrazedMonthsBeforeCounting && i >= kFirstReportMonth && !seed[i] &&
        !seed[i + 1]) {
      const int month = ModelMonthOf(block, i);
      for (int t = 1; t <= kAnimalTypes; ++t)
        if (types[t] && w.MonthlyStockPresence(t, month)) w.BlockMonthlyAnimalPresence(b, t, month) = true;
    }
    // Grazing stops but count is kept, so separate single-month defoliations of one crop add up
    // and the third one counts.
    if (defoliatedWithoutEnd) grazing = false;
  }
}

// Fills the number of replacement animals per model month, which MarkFarmRule tests for at least
// one. Without replacement feed energy or dairy stock every month stays 0.
void ReplacementMonths(TFarmDataV6& farm, Table<int32_t, kMonthDim>& months) {
  const TModelWorkingArrays& w = W();
  months.Fill(0);
  if (!(w.AnimalAnnualME(kReplacements) > 0.0) || farm.SRDairy <= 0) return;
  Table<int32_t, kMonthDim> one{};
  // Without entered dates one default calving day of the region stands for the herd.
  if (!w.FarmInputFlags.CalvingDatesEntered) {
    const int day = DefaultCalvingDayOfRegion(w.ModelClimateIndex);
    DistributeOverMonths(day, DayToMonth(day), farm.DairyReplaceFate, months, 100);
    return;
  }
  // Without a region the single day 201 is used. The zeros fill up the array and are skipped in
  // the loop.
  constexpr std::array<int, 3> kWithoutRegion = {201, 0, 0};
  for (int day : w.ModelClimateIndex < 1 ? kWithoutRegion : CalvingDays(farm)) {
    if (day <= 0) continue;
    DistributeOverMonths(day, DayToMonth(day), farm.DairyReplaceFate, one, 100);
    // Each calving date adds its own months, so overlapping groups sum.
    for (int m = 1; m <= 12; ++m) months(m) += one(m);
  }
}

}  // namespace

// Marks the blocks that carry animals at some time. Pastoral blocks always do and fruit blocks do
// with animal source 1, while the crop calendar decides for fodder-crop and crop blocks.
void SetBlocksCarryingAnimals(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  w.BlockCarriesAnimals.Fill(false);
  for (int b = 1; b <= BlockCount(); ++b) {
    TBlockV6& block = BlockOf(Farm, b);
    const int type = w.ModelBlockTypes(b);
    if (type == kPastoral) w.BlockCarriesAnimals(b) = true;
    if (type == kFruit) w.BlockCarriesAnimals(b) = block.HortAnimalSource == 1;
    if (type != kFodderCrop && type != kCrop) continue;
    bool grazing = type == kFodderCrop || PriorGrazed(block);
    int count = grazing ? kStartCount : 0, end = 0;
    bool endPending = false;
    for (int i = 1; i <= CropMonths(block); ++i) {
      const TCropBlockMonthV6& m = CropMonth(block, i);
      if (endPending) grazing = false, count = 0, endPending = false;
      if (m.Cropmanagement == kSown) {
        // A fodder-crop block needs no animal source for its crop. A crop block needs source 1.
        grazing = GrazeableCrop(m.CropSeqNumber) && GrazedDefoliation(m) && i <= kLastSowingForGrazing &&
                  (type == kFodderCrop || m.FCAnimalSource == 1);
        count = 0;
        end = 0;
      } else if (m.Cropmanagement == kCultivation) {
        grazing = false;
      } else if (m.Cropmanagement == kEndCrop) {
        endPending = true;
      } else if (m.Cropmanagement == kDefoliation && GrazeableCrop(m.CropSeqNumber)) {
        grazing = true;
        end = ContinuedDefoliationEnd(block, m, i);
      }
      if (end > 0 && i >= end) grazing = false, end = 0;
      // Here the count returns to 0 whenever grazing stops, so the three months must follow each
      // other, unlike in MarkCropCalendarGrazing.
      if (!grazing) {
        count = 0;
        continue;
      }
      ++count;
      if (i >= kFirstReportMonth && count > kGrazedMonthsBeforeCounting) w.BlockCarriesAnimals(b) = true;
    }
  }
}

// Sets each type's share in percent and its presence flag. When blocks do not take farm ratios,
// the shares already in the table are kept, apart from pig blocks and fodder-crop blocks that get
// the rotation's mix.
void SetBlockAnimalClassShares(int BlockStockRatios) {
  TModelWorkingArrays& w = W();
  if (w.BlocksTakeFarmStockRatios) {
    for (int b = 1; b <= kMaxBlocks; ++b) {
      // Crop blocks keep their values here; SetCropBlockGrazing derives theirs from the calendar.
      if (w.ModelBlockTypes(b) == kCrop) continue;
      for (int t = 1; t <= kAnimalTypes; ++t) {
        w.BlockAnimalTypePresent(b, t) = false;
        w.BlockAnimalTypeShare(b, t) = 0.0;
      }
    }
    // Fodder-crop blocks are excluded because they get the mix of the rotation's pastoral blocks
    // further down.
    auto takesFarmAnimals = [&](int b) {
      const int type = w.ModelBlockTypes(b);
      return w.BlockCarriesAnimals(b) && type != kFodderCrop && type != kCrop;
    };
    if (w.ModelGrazedBlockCount == 1 || BlockStockRatios > 0) {
      double total = 0.0;
      for (int t = 1; t <= kAnimalTypes; ++t) total += w.AnimalTypeStockUnits(t);
      for (int t = 1; t <= kAnimalTypes && IsPositive(total); ++t) {
        // With 600 stock units of one type and 200 of another, every block that takes farm animals
        // gets 75 and 25 percent.
        const double share = w.AnimalTypeStockUnits(t) / total * 100.0;
        if (!(share > 0.0)) continue;
        for (int b = 1; b <= BlockCount(); ++b)
          if (takesFarmAnimals(b)) {
            w.BlockAnimalTypePresent(b, t) = true;
            w.BlockAnimalTypeShare(b, t) = share;
          }
      }
    } else if (w.ModelAnimalTypeCount == 1) {
      // With a single animal type on the farm no ratio is needed, and it fills each of these
      // blocks completely.
      for (int b = 1; b <= BlockCount(); ++b)
        for (int t = 1; t <= kAnimalTypes; ++t)
          if (takesFarmAnimals(b) && w.AnimalTypePresent(t)) {
            w.BlockAnimalTypePresent(b, t) = true;
            w.BlockAnimalTypeShare(b, t) = 100.0;
          }
    }
  }
  // Runs whether or not farm ratios are used, so a pig block always holds only outdoor pigs at 100
  // percent.
  for (int b = 1; b <= BlockCount(); ++b)
    if (w.ModelBlockTypes(b) == kOutdoorPigBlock) {
      w.BlockAnimalTypePresent(b, kOutdoorPigs) = true;
      w.BlockAnimalTypeShare(b, kOutdoorPigs) = 100.0;
    }
  if (!(w.ModelFodderCropArea > 0.0)) return;
  std::array<double, kAnimalTypes + 1> sums{};
  double total = 0.0;
  for (int b = 1; b <= BlockCount(); ++b) {
    if (w.ModelBlockTypes(b) != kPastoral || !w.BlockInFodderRotation(b)) continue;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      // Weights shares by area. A 10 ha block all in one type and a 30 ha block split evenly with
      // a second give sums of 2500 and 1500, so the fodder crop gets 62.5 and 37.5 percent.
      sums[t] += w.ModelBlockAreas(b) * w.BlockAnimalTypeShare(b, t);
      total += w.ModelBlockAreas(b) * w.BlockAnimalTypeShare(b, t);
    }
  }
  // Without animals on the rotation blocks the fodder-crop shares stay as they are, and a division
  // by zero is avoided.
  if (!IsPositive(total)) return;
  for (int b = 1; b <= BlockCount(); ++b) {
    if (w.ModelBlockTypes(b) != kFodderCrop || !w.BlockCarriesAnimals(b)) continue;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      w.BlockAnimalTypeShare(b, t) = sums[t] / total * 100.0;
      w.BlockAnimalTypePresent(b, t) = sums[t] > 0.0;
    }
  }
}

// Sets the shares of fodder-crop and crop blocks from who grazes them in the reporting year. It
// overwrites what SetBlockAnimalClassShares gave a fodder-crop block, so it has to run after that
// method to have effect.
void SetCropBlockGrazing(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  for (int b = 1; b <= BlockCount(); ++b) {
    const int type = w.ModelBlockTypes(b);
    if (type != kFodderCrop && type != kCrop) continue;
    TBlockV6& block = BlockOf(Farm, b);
    std::array<double, kAnimalTypes + 1> sums{};
    bool grazing = false;
    int count = 0, crop = 0, end = 0;
    if (type == kFodderCrop) {
      grazing = true;
      count = kStartShareCount;
      crop = kPriorGrazedCrop;
    } else if (PriorGrazed(block)) {
      grazing = true;
      count = kStartShareCount;
      // The starting crop only has to be a grazeable one, so that months before the first sowing
      // are counted.
      crop = block.PreCrop == 1 ? kPriorGrazedCrop : kPriorSeedCrop;
    }
    // Starts at the month before the calendar, because the loop advances it before using it.
    int calendarMonth = block.FinalMonth;
    AnimalShares shares{};
    // Index 0 asks for the shares before the calendar starts. They hold until a grazed sowing or a
    // defoliation replaces them.
    GetGrazingAnimalShares(block, b, 0, calendarMonth, shares);
    bool endPending = false;
    for (int i = 1; i <= CropMonths(block); ++i) {
      NextMonth(calendarMonth);
      const TCropBlockMonthV6& m = CropMonth(block, i);
      if (endPending) grazing = false, endPending = false;
      bool stopAfter = false;
      if (m.Cropmanagement == kSown) {
        grazing = false;
        count = 0;
        end = 0;
        crop = m.CropSeqNumber;
        if (GrazeableCrop(crop) && GrazedDefoliation(m)) {
          grazing = true;
          GetGrazingAnimalShares(block, b, i, calendarMonth, shares);
        }
      } else if (m.Cropmanagement == kCultivation) {
        grazing = false;
      } else if (m.Cropmanagement == kDefoliation && GrazeableCrop(m.CropSeqNumber)) {
        GetGrazingAnimalShares(block, b, i, calendarMonth, shares);
        grazing = true;
        end = ContinuedDefoliationEnd(block, m, i);
        stopAfter = end == 0;
      } else if (m.Cropmanagement == kEndCrop) {
        endPending = true;
      }
      if (end > 0 && i >= end) grazing = false, end = 0;
      // This walk counts the months a grazeable crop has stood, grazed or not, where the other
      // walks count grazed months.
      if (GrazeableCrop(crop)) ++count;
      // A type adds its share only in months when the farm has it, so a type that is away loses
      // weight in the yearly mix.
      if (grazing && count > kGrazedMonthsBeforeCounting && i >= kFirstReportMonth)
        for (int t = 1; t <= kAnimalTypes; ++t)
          if (w.MonthlyStockPresence(t, calendarMonth)) sums[t] += shares[t];
      if (stopAfter) grazing = false;
    }
    double total = 0.0;
    for (int t = 1; t <= kAnimalTypes; ++t) total += sums[t];
    // A block without a counted month keeps the shares it already had.
    if (!IsPositive(total)) continue;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      // Two months at 1.0 for one type and a third split evenly with another give sums of 2.5 and
      // 0.5, or about 83 and 17 percent.
      w.BlockAnimalTypeShare(b, t) = sums[t] / total * 100.0;
      w.BlockAnimalTypePresent(b, t) = w.BlockAnimalTypeShare(b, t) > 0.0;
    }
  }
}

// Rebuilds the monthly presence of every type on every block: clear, mark by block kind, set the
// fractions, then take out animals that are away. SetAnimalOnBlockFlags and
// AverageBlockValuesPerAnimalClass read the result, so they must follow.
void SetupMonthlyAnimalPresence(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  // Only the block rows a run can have written since the last set-up hold anything.
  const int rows = PresenceRows.RowsToClear();
  ZeroBlockRows<0>(w.BlockMonthlyAnimalPresence, rows);
  ZeroBlockRows<0>(w.BlockMonthlyAnimalFraction, rows);
  ZeroBlockRows<0>(w.BlockCropGrazingPresence, rows);
  Table<int32_t, kMonthDim> replacementMonths{};
  // Calculated once for the farm and shared by every block that follows the farm rule.
  ReplacementMonths(Farm, replacementMonths);

  // Pastoral blocks with their monthly grazing entered, asked of each block once.
  std::array<bool, kMaxBlocks + 1> entered{};
  for (int b = 1; b <= BlockCount(); ++b) {
    TBlockV6& block = BlockOf(Farm, b);
    switch (w.ModelBlockTypes(b)) {
      case kPastoral:
        // The answer is kept because the last step needs it again to exempt these blocks.
        entered[b] = block.HasMonthGrazing();
        if (entered[b])
          MarkEnteredGrazing<TBlockMonthV6>(block, b);
        else
          MarkFarmRule(Farm, b, replacementMonths);
        break;
      case kOutdoorPigBlock:
        MarkFarmRule(Farm, b, replacementMonths);
        break;
      case kFruit:
        // A fruit block without animal source 1 stays empty.
        if (block.HortAnimalSource != 1) break;
        if (block.HasMonthGrazing())
          MarkEnteredGrazing<THortBlockMonthV6>(block, b);
        else
          MarkFarmRule(Farm, b, replacementMonths);
        break;
      case kFodderCrop:
      case kCrop:
        MarkCropCalendarGrazing(Farm, block, b);
        break;
      default:
        break;
    }
  }
  // Presence is complete at this point, so each present type starts with the full month.
  for (int b = 1; b <= BlockCount(); ++b)
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int m = 1; m <= 12; ++m)
        if (w.BlockMonthlyAnimalPresence(b, t, m)) w.BlockMonthlyAnimalFraction(b, t, m) = 1.0;

  // Animals all grazed off or on the pad leave every block but those with their grazing entered.
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int m = 1; m <= 12; ++m) {
      if (!AllAnimalsOff(t, m)) continue;
      for (int b = 1; b <= BlockCount(); ++b) {
        // Only pastoral blocks are exempt. A fruit block with entered grazing months is still
        // cleared when the type is away.
        if (w.ModelBlockTypes(b) == kPastoral && entered[b]) continue;
        w.BlockMonthlyAnimalPresence(b, t, m) = false;
        w.BlockMonthlyAnimalFraction(b, t, m) = 0.0;
      }
    }
}

// Sums up per type and month whether animals are on any block and whether they graze there. It
// needs the finished monthly presence, and that set-up also clears BlockCropGrazingPresence, which
// is only added to here.
void SetAnimalOnBlockFlags(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  w.AnimalOnBlocks.Fill(false);
  w.AnimalGrazingOnBlocks.Fill(false);
  for (int b = 1; b <= BlockCount(); ++b)
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int m = 1; m <= 12; ++m)
        if (w.BlockMonthlyAnimalPresence(b, t, m))
          w.AnimalOnBlocks(t, m) = w.AnimalGrazingOnBlocks(t, m) = true;

  // The second pass adds the crop calendars, which can place a type on a block in months that the
  // presence table leaves empty.
  for (int b = 1; b <= BlockCount(); ++b) {
    const int type = w.ModelBlockTypes(b);
    if (type != kFodderCrop && type != kCrop) continue;
    TBlockV6& block = BlockOf(Farm, b);
    const auto seed = SeedHarvestMonths(Farm, block);
    bool grazing = type == kFodderCrop || PriorGrazed(block);
    int count = grazing ? kStartCount : 0, end = 0, calendarMonth = block.FinalMonth;
    AnimalShares shares{};
    if (grazing) GetGrazingAnimalShares(block, b, 0, calendarMonth, shares);
    bool endPending = false, clearAfter = false;
    for (int i = 1; i <= CropMonths(block); ++i) {
      NextMonth(calendarMonth);
      const TCropBlockMonthV6& m = CropMonth(block, i);
      // The shares outlast the final harvest month itself and are dropped at the start of the next
      // month.
      if (clearAfter) shares.fill(0.0), clearAfter = false;
      if (endPending) grazing = false, count = 0, endPending = false;
      bool stopAfter = false;
      if (m.Cropmanagement == kSown) {
        grazing = false;
        count = 0;
        end = 0;
        shares.fill(0.0);
        if (GrazeableCrop(m.CropSeqNumber) && GrazedDefoliation(m)) {
          grazing = true;
          GetGrazingAnimalShares(block, b, i, calendarMonth, shares);
        }
      } else if (m.Cropmanagement == kCultivation) {
        grazing = false;
        count = 0;
      } else if (m.Cropmanagement == kDefoliation && GrazeableCrop(m.CropSeqNumber)) {
        grazing = true;
        // With method 2 the month's entered percentages are taken directly, as fractions: 40
        // becomes 0.4.
        if (m.Defolmethod == 2) {
          const auto pct = FCPercents(m);
          for (int t = 1; t <= kAnimalTypes; ++t) shares[t] = pct[t] / 100.0;
        } else {
          GetGrazingAnimalShares(block, b, i, calendarMonth, shares);
        }
        end = ContinuedDefoliationEnd(block, m, i);
        stopAfter = end == 0;
      } else if (m.Cropmanagement == kEndCrop) {
        endPending = true;
      }
      if (end > 0 && i >= end) grazing = false, end = 0;
      if (grazing) ++count;
      if (i >= kFirstReportMonth) {
        const int month = ModelMonthOf(block, i);
        const bool seedMonth = seed[i];
        for (int t = 1; t <= kAnimalTypes; ++t) {
          if (!(shares[t] > 0.0)) continue;
          // A type that still has a share while the crop is not being grazed counts as on the
          // block but not as grazing.
          if (!grazing) {
            w.AnimalOnBlocks(t, month) = true;
            w.BlockCropGrazingPresence(b, t, month) = true;
            continue;
          }
          if (count <= kGrazedMonthsBeforeCounting) continue;
          // A running continued defoliation counts without further tests. In other months, and in
          // harvest months, the type must also be on the farm and not wholly grazed off or on the
          // pad. A harvest month always fails this test.
          if (end == 0 || seedMonth) {
            const bool padRule = w.WinterPadGrazingMethod(t) == 1 || IsZero(w.MonthlyPadHours(t, month));
            const bool onFarm =
                w.MonthlyStockPresence(t, month) && !seedMonth &&
                (!padRule || w.MonthlyGrazeOffPercent(t, month) + w.MonthlyPadPercent(t, month) < kAllOff);
            if (!onFarm) continue;
          }
          w.AnimalOnBlocks(t, month) = w.AnimalGrazingOnBlocks(t, month) = true;
          w.BlockCropGrazingPresence(b, t, month) = true;
        }
        if (m.FCGrazingTime > 0) {
          const auto pct = FCPercents(m);
          for (int t = 1; t <= kAnimalTypes; ++t)
            if (pct[t] > 0) w.BlockCropGrazingTime(b, t, month) = true;
        }
      }
      // Set only after the month's flags are written, so the harvest month still uses its shares.
      if (m.FinalHarvest) clearAfter = true;
      if (stopAfter) grazing = false;
    }
  }
}

// Averages pasture ME and digestibility per type and month over the blocks the type is on,
// weighted by area times share. A weight of 20 ha at 50 percent with ME 11 and one of 30 ha at 100
// percent with ME 10 give (110 + 300) / 40 = 10.25.
void AverageBlockValuesPerAnimalClass() {
  TModelWorkingArrays& w = W();
  const int blocks = BlockCount();
  // The block's weight for the type is the same in every month; only the run's blocks are read.
  std::array<double, kMaxBlocks + 1> weights;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    for (int b = 1; b <= blocks; ++b) weights[b] = w.ModelBlockAreas(b) * w.BlockAnimalTypeShare(b, t) / 100.0;
    for (int m = 1; m <= 12; ++m) {
      double weight = 0.0, me = 0.0, digestibility = 0.0;
      for (int b = 1; b <= blocks; ++b) {
        if (!w.BlockMonthlyAnimalPresence(b, t, m)) continue;
        const double k = weights[b];
        weight += k;
        me += w.BlockMonthlyPastureME(b, m) * k;
        digestibility += w.BlockMonthlyPastureDigestibility(b, m) * k;
      }
      // A type that is on no block in the month gets 0 rather than a division by zero.
      const bool weighted = IsNonZero(weight);
      w.AnimalMonthlyPastureME(t, m) = weighted ? me / weight : 0.0;
      w.AnimalMonthlyPastureDigestibility(t, m) = weighted ? digestibility / weight : 0.0;
    }
  }
}

// Moves part of the dung and urine of dairy, replacements and beef from pastoral blocks to the
// off-block total. It changes the excreta tables in place, so a second run on the same values
// would take the share again.
void TransferOffBlockShare() {
  TModelWorkingArrays& w = W();
  // The share table by block slot and animal type, as the transfer rule reads it.
  std::array<NutrientValues, kMaxBlocks + 1> shares{};
  for (int b = 1; b <= BlockCount(); ++b)
    for (int t = 1; t <= kAnimalTypes; ++t) shares[b][t] = w.BlockAnimalTypeShare(b, t);
  const std::span<const NutrientValues> values(shares);
  for (int b = 1; b <= BlockCount(); ++b) {
    if (w.ModelBlockTypes(b) != kPastoral) continue;
    for (int t : kTransferredTypes) {
      const double d = GetTransferredNutrientShare(b, t, w.BlockTopographyClass(b), w.BlockStreamAccess(b),
                                                   values, kTransferMethod);
      if (IsZero(d)) continue;
      for (int n = 1; n <= kNutrients; ++n)
        for (int m = 1; m <= 12; ++m) {
          // Both amounts are taken before either table changes, and their sum goes to the
          // off-block total, so nothing is lost. With d at 0.12, 50 of dung and 90 of urine give 6
          // and 3.6, or 9.6 moved.
          const double g = d * w.BlockDungExcreta(b, t, m, n);
          const double f = d * w.BlockUrineExcreta(b, t, m, n) / kUrineTransferDivisor;
          w.BlockDungExcreta(b, t, m, n) -= g;
          w.BlockUrineExcreta(b, t, m, n) -= f;
          w.BlockOffBlockExcreta(b, n) += f + g;
        }
    }
  }
}

// Slot 0 is not a type and is not looked at.
bool AnyAnimalClass(const PerType<bool>& Flags) {
  for (int i = 1; i <= kAnimalTypes; ++i)
    if (Flags(i)) return true;
  return false;
}

}  // namespace tarvo::farm
