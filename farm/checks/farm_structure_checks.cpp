/*
 * Compares entries that are plausible alone but may contradict each other: temperature with
 * region, stock with area and farm type, feeding places with feed, crop destinations with animals,
 * and catchments with block areas. The checks report one failure each, picked by the order of
 * their tests and then by the lowest animal type or block position. Some clear the message on
 * entry, while the stocking-rate and feeding-structure checks leave that to the caller. The two
 * catchment checks share one method: they add up hectares per block over all sources, then compare
 * the sums with what the block has available.
 */
#include "farm/checks/farm_structure_checks.h"

// Reads: the farm tree and, through the run's services (directly or as the check preparation kept
// it in InputCheckState), the pastoral block area of the farm under test.
#include <algorithm>
#include <array>
#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/checks/farm_check_support.h"
#include "farm/checks/input_check_driver.h"
#include "farm/checks/input_check_state.h"
#include "farm/data/float_compare.h"
#include "farm/science/climate.h"
#include "platform/number_format.h"

namespace tarvo::farm {

namespace {

// Messages of these checks.
constexpr std::string_view kMsgTempTwice =
    "Temperature estimated using region is more than twice the entered temperature.  This may result in "
    "calculation errors";
constexpr std::string_view kMsgTempHalf =
    "Temperature estimated using region is less than half the entered temperature.  This may result in "
    "calculation errors";
constexpr std::string_view kMsgCowsHigh = "Cow numbers on pasture area must be less than 20 cows/ha";
constexpr std::string_view kMsgCowsLow = "Cow numbers on pasture area must be greater than 0.1 cows/ha";
constexpr std::string_view kMsgRSUHigh =
    "Total number of RSU of sheep, beef and deer should be less than 40 RSU/ha";
constexpr std::string_view kMsgStockingRate = "Enter a stocking rate";
constexpr std::string_view kMsgDairyRate = "Enter a dairy stock rate as the farm type is dairying";
constexpr std::string_view kMsgNonDairyRates =
    "Enter stocking rates for sheep, beef, deer, dairy goats or other animals as the farm type is "
    "non-dairying";
constexpr std::string_view kMsgFruitCropFarm =
    "Animal stock data entered but farm type is fruit or cropping only";
constexpr std::string_view kMsgShedA = "Feeding in the milking shed has been defined for ";
constexpr std::string_view kMsgShedB =
    " but no supplementary feed or fodder crop has been allocated to feeding in the milking shed.";
constexpr std::string_view kMsgFeedPadA = "Feed pad has been defined for ";
constexpr std::string_view kMsgFeedPadB =
    " but no supplementary feed or fodder crop has been allocated to the feed pad.";
constexpr std::string_view kMsgWinterPadA = "Wintering pad, barn or animal shelter has been defined for ";
constexpr std::string_view kMsgWinterPadB =
    " but no supplementary feed or crop has been allocated to the wintering pad.";
constexpr std::string_view kAnimals = " animals";
constexpr std::string_view kAnimalsWithApron = " animals with a concrete feeding apron";
constexpr std::string_view kMsgCropShedA =
    "Cut and carry defoliated crop was selected to be fed in the milking shed for ";
constexpr std::string_view kMsgCropShedB = " animals but this has not been set up for these animals ";
constexpr std::string_view kMsgCropFeedPadDairy =
    "Crops can only be fed on a feed pad if dairy animals are present on the farm";
constexpr std::string_view kMsgCropFeedPadA =
    "Cut and carry defoliated crop was selected to be fed on a feed pad for ";
constexpr std::string_view kMsgCropNoneB = " animals but none exist for these animals ";
constexpr std::string_view kMsgCropWinterPadA =
    "Cut and carry defoliated crop was selected to be fed on a wintering pad/barn/animal shelter for ";
constexpr std::string_view kMsgCropPastoral =
    "Cut and carry defoliated crop was selected to be fed on pastoral blocks but there are no pastoral "
    "blocks on "
    "the farm";
constexpr std::string_view kMsgCropEatenA = "The crop was selected to be eaten by ";
constexpr std::string_view kMsgCropEatenB = " but these animals are not on the farm";
constexpr std::string_view kMsgWetlandAreaA = "The total wetland catchment area allocated to ";
constexpr std::string_view kMsgWetlandAreaB = " using the 'Contribution of blocks to Wetland flows' dialog ";
constexpr std::string_view kFromBoth = " from both farm scale and wetland blocks of ";
constexpr std::string_view kFromFarmScale = " from farm scale wetlands of ";
constexpr std::string_view kFromWetlandBlocks = " from wetland blocks of ";
constexpr std::string_view kMsgRiparianAreaA = "The total riparian catchment area allocated to ";
constexpr std::string_view kMsgRiparianAreaB =
    " using the 'Distribution of source of riparian runoff' dialog ";
constexpr std::string_view kHaExceeds = " ha) exceeds";
constexpr std::string_view kBlockAreaOf = " block area of ";
constexpr std::string_view kNonDrainedAreaOf = " non-drained block area of ";

// The limits themselves are allowed; the tests using them let a value equal to the limit pass.
constexpr double kMaxCowsPerHa = 20, kMinCowsPerHa = 0.1, kMaxRSUPerHa = 40;
constexpr double kMaxTempRatio = 2, kMinTempRatio = 0.5;
constexpr int kFarmWetlands = 12;
constexpr int kRiparianBlock = 8, kWetlandBlock = 9;
constexpr int kCutAndCarry = 1;
// Values of DefolDestin; another value gets no test of its feeding place, but the eaters must
// still be on the farm.
constexpr int kToShed = 1, kToFeedPad = 2, kToWinterPad = 3, kToPastoral = 4;

// Crop-month stock units of animal types 1..8.
constexpr std::array<int32_t TCropBlockMonthV6::*, 9> kCropStockUnits = {
    nullptr,
    &TCropBlockMonthV6::FCSUdairy,
    &TCropBlockMonthV6::FCSUdairyrep,
    &TCropBlockMonthV6::FCSUsheep,
    &TCropBlockMonthV6::FCSUbeef,
    &TCropBlockMonthV6::FCSUdeer,
    &TCropBlockMonthV6::FCSUDairyGoats,
    &TCropBlockMonthV6::FCSUOutdoorPigs,
    &TCropBlockMonthV6::FCSUother,
};

// Joins the parts in order. The parts may view temporaries such as Ha(total), because the text is
// copied before the calling expression ends.
std::string Text(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view p : parts) text.append(p);
  return text;
}

std::string_view TypeName(int type) { return AnimalTypeName(type); }

// ha of a block that a catchment may take: its area, less the drained share when it is drained.
double AvailableArea(const TBlockV6& block) {
  // PropDrained is a percentage: 10 ha with 40 drained leaves 10 * (1 - 0.4) = 6 ha. Without a
  // drainage method the percentage is ignored.
  return block.DrainageMethod > 0 ? block.Area * (1 - block.PropDrained / 100.0) : block.Area;
}
std::string_view AreaWording(const TBlockV6& block) {
  // Speaks of the non-drained area only when a drainage method is set and less than 100% is
  // drained.
  return block.DrainageMethod <= 0 || block.PropDrained >= 100 ? kBlockAreaOf : kNonDrainedAreaOf;
}
// Shares that add up to the whole block can land a rounding error above it; SameValue keeps such a
// sum from failing.
bool Exceeds(double total, double available) { return total > available && !SameValue(total, available); }
// For messages only. The comparison uses unrounded values, so a small excess can print as two
// equal figures.
std::string Ha(double value) { return platform::FormatFloat("0.0", value); }

}  // namespace

// Checks the entered mean temperature against the regional estimate. The altitude and latitude
// parameters are unnamed and take no part in the result.
bool CheckTemperatureEstimate(int ClimateIndex, int NearestTown, int /*Altitude*/, double MeanTemp,
                              double /*Latitude*/, int Coast, std::string& Message) {
  Message.clear();
  // Without a positive entry there is nothing to compare, and the division below needs a non-zero
  // divisor.
  if (MeanTemp <= 0) return true;
  const double estimate = EstimateMeanAnnualTemperature(ClimateIndex, NearestTown, 0.0, Coast, 0.0);
  // With an estimate of 13, an entry of 6 gives about 2.17 and fails as more than twice, 6.5 gives
  // 2 and passes, and 30 gives about 0.43 and fails as less than half.
  const double ratio = estimate / MeanTemp;
  CheckChain chain(Message);
  chain.Fail(ratio > kMaxTempRatio && !SameValue(ratio, kMaxTempRatio), kMsgTempTwice)
      .Fail(ratio < kMinTempRatio && !SameValue(ratio, kMinTempRatio), kMsgTempHalf);
  return chain.Ok();
}

// Tests density first, then whether the animals present suit the farm type. The message is not
// cleared here, so the caller should pass it empty.
bool CheckStockingRates(TFarmDataV6& Farm, bool FromStockRecon, bool GrazedBlocks,
                        const PerType<bool>& AnimalClassPresent, std::string& Message) {
  CheckChain chain(Message, false);
  // Densities come from the simple stocking rates, so they are skipped when the stock comes from
  // the reconciliation.
  if (!FromStockRecon) {
    const double area = CheckPastoralBlockArea(Farm);  // ha
    // Guards the divisions; a farm without pastoral area gets no density test.
    if (area > 0) {
      if (AnimalClassPresent(1)) {
        // SRDairy is a total for the farm: 300 cows on 100 ha give 3 cows/ha and pass, on 10 ha
        // they give 30 and fail.
        const double cows = Farm.SRDairy / area;
        chain.Fail(cows > kMaxCowsPerHa && !SameValue(cows, kMaxCowsPerHa), kMsgCowsHigh)
            .Fail(cows < kMinCowsPerHa && !SameValue(cows, kMinCowsPerHa), kMsgCowsLow);
      }
      // The three rates are summed before dividing, so 25 RSU/ha of sheep and 20 of beef fail
      // together though each is below 40.
      const double rsu = (Farm.SRSheep + Farm.SRBeef + Farm.SRDeer) / area;
      chain.Fail(rsu > kMaxRSUPerHa && !SameValue(rsu, kMaxRSUPerHa), kMsgRSUHigh);
    }
  }
  // These tests need only the presence flags, so they apply to both ways of entering stock.
  if (GrazedBlocks) {
    const PerType<bool>& p = AnimalClassPresent;
    bool any = false;
    for (int t = 1; t <= kAnimalTypes; ++t) any = any || p(t);
    // Farm type 2 needs animal type 1. Farm type 3 needs one of types 3, 4, 5, 6 or 8, so dairy
    // replacements (2) or outdoor pigs (7) alone do not satisfy it.
    chain.Fail(!any, kMsgStockingRate)
        .Fail(Farm.FarmType == 2 && !p(1), kMsgDairyRate)
        .Fail(Farm.FarmType == 3 && !(p(3) || p(4) || p(5) || p(6) || p(8)), kMsgNonDairyRates)
        .Fail(Farm.FarmType == 4 || Farm.FarmType == 5, kMsgFruitCropFarm);
  }
  return chain.Ok();
}

// Looks for a feeding place that is set up but gets no feed. The message must come in empty: all
// three loops run only while it is, so a leftover text would skip the tests and return false. That
// same condition gives the shed priority over the feed pad, and the feed pad over the wintering
// pad.
bool CheckFeedingStructuresSupplied(TFarmDataV6& Farm, const PerType<bool>& MilkingShedFeeding,
                                    const PerType<bool>& FeedPadPresent,
                                    const PerType<bool>& AnimalUsesWinterPad,
                                    const PerType<bool>& ShedFeedGiven, const PerType<bool>& FeedPadFeedGiven,
                                    const PerType<bool>& WinterPadFeedGiven, bool CropFedInShed,
                                    bool CropFedOnFeedPad, bool CropFedOnWinterPad, std::string& Message) {
  // Supplement is tracked per animal type, but the crop flag is one for the whole farm: a crop fed
  // in the shed satisfies all types at once.
  for (int t = 1; t <= kAnimalTypes && Message.empty(); ++t)
    if (MilkingShedFeeding(t) && !ShedFeedGiven(t) && !CropFedInShed)
      Message = Text({kMsgShedA, TypeName(t), kAnimals, kMsgShedB});
  for (int t = 1; t <= kAnimalTypes && Message.empty(); ++t)
    if (FeedPadPresent(t) && !FeedPadFeedGiven(t) && !CropFedOnFeedPad)
      Message = Text({kMsgFeedPadA, TypeName(t), kAnimals, kMsgFeedPadB});
  for (int t = 1; t <= kAnimalTypes && Message.empty(); ++t) {
    // The pad is looked up only for a type that uses one and has neither supplement nor crop for
    // it.
    if (!AnimalUsesWinterPad(t) || WinterPadFeedGiven(t) || CropFedOnWinterPad) continue;
    const TWinterPadV6& pad = FindWinterPad(Farm, t);
    // Grazing method 1 always needs feed. With other methods feed is required only if there is an
    // apron, shown by a positive Concrete or ASTimeApron; otherwise the pad passes unfed.
    if (pad.GrazingMethod == 1)
      Message = Text({kMsgWinterPadA, TypeName(t), kAnimals, kMsgWinterPadB});
    else if (pad.Concrete > 0 || pad.ASTimeApron > 0)
      Message = Text({kMsgWinterPadA, TypeName(t), kAnimalsWithApron, kMsgWinterPadB});
  }
  return Message.empty();
}

// Returns the name of the lowest animal type that eats the crop but lacks the flag, or an empty
// string if there is none. With sheep and beef eating and only sheep flagged, the result is the
// name of beef.
std::string FirstCropEaterWithout(const TCropBlockMonthV6& Month, const PerType<bool>& Flags) {
  // Must start at 1, as slot 0 of the member table is null.
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (Month.*kCropStockUnits[t] > 0 && !Flags(t)) return std::string(TypeName(t));
  return {};
}

// Tests one crop month in two stages: first whether the destination exists for the animals eating
// the crop, then whether those animals are on the farm at all.
bool CheckCutCarryFeeding(const TCropBlockMonthV6& Month, const PerType<bool>& AnimalClassPresent,
                          const PerType<bool>& MilkingShedFeeding, const PerType<bool>& FeedPadPresent,
                          const PerType<bool>& AnimalUsesWinterPad, std::string& Message) {
  Message.clear();
  // Other defoliation methods have no destination to test here.
  if (Month.Defolmethod != kCutAndCarry) return true;
  std::string eater;
  switch (Month.DefolDestin) {
    case kToShed:
      eater = FirstCropEaterWithout(Month, MilkingShedFeeding);
      if (!eater.empty()) Message = Text({kMsgCropShedA, eater, kMsgCropShedB});
      break;
    case kToFeedPad:
      // Comes first because a feed pad requires dairy animals, whichever animals eat the crop.
      if (!AnimalClassPresent(1)) {
        Message = kMsgCropFeedPadDairy;
        break;
      }
      eater = FirstCropEaterWithout(Month, FeedPadPresent);
      if (!eater.empty()) Message = Text({kMsgCropFeedPadA, eater, kMsgCropNoneB});
      break;
    case kToWinterPad:
      eater = FirstCropEaterWithout(Month, AnimalUsesWinterPad);
      if (!eater.empty()) Message = Text({kMsgCropWinterPadA, eater, kMsgCropNoneB});
      break;
    // Uses the area kept in InputCheckState, which must have been filled for this farm beforehand.
    case kToPastoral:
      // The model's pastoral total belongs to the last run, not to this farm.
      if (IsZero(InputCheckState.PastoralBlockArea)) Message = kMsgCropPastoral;
      break;
    default:
      break;
  }
  // Reached when the destination itself raised nothing. A type whose winter pad flag is set but
  // which is absent from the farm is caught here. Pastoral feeding skips this stage.
  if (Message.empty() && Month.DefolDestin != kToPastoral) {
    for (int t = 1; t <= kAnimalTypes; ++t) {
      if (t == 7) continue;  // outdoor pigs are not tested here
      if (Month.*kCropStockUnits[t] > 0 && !AnimalClassPresent(t)) {
        Message = Text({kMsgCropEatenA, TypeName(t), kMsgCropEatenB});
        break;
      }
    }
  }
  return Message.empty();
}

// Adds up the catchment hectares that wetlands claim from each block and fails at the first block
// asked for more than it has.
bool CheckWetlandCatchmentArea(TFarmDataV6& Farm, bool FarmWetlandsEntered, std::string& Message) {
  Message.clear();
  // The cap keeps block positions at or below kMaxBlocks.
  const int n = std::min(FarmBlockCount(Farm), kMaxBlocks);
  // Kept apart so that the message can tell which source the claim came from. The sums below rely
  // on both starting at zero.
  PerBlock<double> farmScale, fromBlocks;  // ha per block position
  // Ratios are percentages of the wetland's catchment: 25 of a 40 ha catchment claims 10 ha of
  // block k.
  if (FarmWetlandsEntered)
    for (int w = 1; w <= kFarmWetlands; ++w)
      for (int k = 1; k <= n; ++k)
        farmScale(k) += Farm.GetWetBlockRatio(k, w) * Farm.GetWetCatchArea(w) / 100.0;
  // Here i is the wetland block that claims and k the block claimed from.
  for (int i = 1; i <= n; ++i) {
    const TBlockV6& wetland = BlockAt(Farm, i);
    if (wetland.BlockType != kWetlandBlock) continue;
    for (int k = 1; k <= n; ++k) fromBlocks(k) += wetland.GetWetBlockRatio(k) * wetland.WetCatchArea / 100.0;
  }
  for (int k = 1; k <= n; ++k) {
    const TBlockV6& block = BlockAt(Farm, k);
    // Both sources draw on the same land, so 4 ha from each overrun a block with 6 ha available
    // though neither does alone.
    const double total = farmScale(k) + fromBlocks(k);
    const double available = AvailableArea(block);
    if (!Exceeds(total, available)) continue;
    // Names both sources only when both claim something from this block.
    const std::string_view from = farmScale(k) > 0 && fromBlocks(k) > 0 ? kFromBoth
                                  : farmScale(k) > 0                    ? kFromFarmScale
                                                                        : kFromWetlandBlocks;
    // In that case the text ends "(8.0 ha) exceeds block area of (6.0 ha)." for an undrained
    // block.
    Message = Text({kMsgWetlandAreaA, block.Name, kMsgWetlandAreaB, from, "(", Ha(total), kHaExceeds,
                    AreaWording(block), "(", Ha(available), " ha)."});
    break;
  }
  return Message.empty();
}

// Same method as for wetlands, but with riparian blocks as the only source, so the message needs
// no wording for where the claim came from.
bool CheckRiparianCatchmentArea(TFarmDataV6& Farm, std::string& Message) {
  Message.clear();
  const int n = std::min(FarmBlockCount(Farm), kMaxBlocks);
  PerBlock<double> total;  // ha per block position
  for (int i = 1; i <= n; ++i) {
    const TBlockV6& riparian = BlockAt(Farm, i);
    if (riparian.BlockType != kRiparianBlock) continue;
    // Claims of several riparian blocks add up: 50% of 8 ha and 25% of 16 ha take 4 + 4 = 8 ha
    // from block k.
    for (int k = 1; k <= n; ++k)
      total(k) += riparian.GetRipBlockContribution(k) * riparian.ripCatchArea / 100.0;
  }
  for (int k = 1; k <= n; ++k) {
    const TBlockV6& block = BlockAt(Farm, k);
    // Drained land is left out here as well, so a 10 ha block with 40% drained fails at 8 ha.
    const double available = AvailableArea(block);
    if (!Exceeds(total(k), available)) continue;
    Message = Text({kMsgRiparianAreaA, block.Name, kMsgRiparianAreaB, "(", Ha(total(k)), kHaExceeds,
                    AreaWording(block), "(", Ha(available), " ha)."});
    break;
  }
  return Message.empty();
}

}  // namespace tarvo::farm
