/*
 * Models a crop or fodder-crop block over a 24-month calendar, in a feed pre-pass and a final pass
 * that share one static working state. Both passes clear that state, build the calendar, load the
 * monthly soil tests and set up the site before anything else, because the later stages read what
 * these steps leave. The pre-pass estimates pasture growth, the months it falls in and the animals
 * that graze it, then runs the monthly crop model and publishes the crop feed. The final pass runs
 * the whole chain through to the budget, greenhouse gases and energy. Index 0 of the calendar
 * holds the state before month 1, and months 13 to 24 are the reporting year.
 */
#include "farm/blocks/crop_block.h"

#include <algorithm>
#include <utility>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/blocks/crop_budget.h"
#include "farm/blocks/crop_model.h"
#include "farm/blocks/crop_soil_pass.h"
#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/science/climate.h"
#include "farm/science/crop_table.h"
#include "farm/science/runoff_growth.h"
#include "farm/system/supplement_partition.h"

// Reads: the block's crop months, PreCrop and prior-crop settings, climate and soil entries;
// ModelFodderCropArea, ModelFodderRotationArea, ModelBlockAreas, BlockAnimalTypeShare,
// AnimalMonthlyME, AnimalTypeStockUnits; the fodder-rotation effluent and fertiliser tables.
// Writes: the unit state; BlockMonthlyTemperature, the block's budget line, its crop greenhouse-gas
// fractions and energy totals; the crop block's model area is set back to its whole area at the
// end of the final pass.
namespace tarvo::farm {

// StoreCropFeedByPlace overwrites these farm totals from CropFeedTables, and ClearCropFeedTotals
// zeroes them.
TCropFeedTotals CropFeedTotals;

// The static is built on the first call, and both passes work in this one instance. On entry it
// still holds the previous block's values, so a pass has to clear it before use.
CropBlockState& CropState() {
  static CropBlockState state;
  return state;
}

void ClearCropFeedTotals() {
  CropFeedTotals.FedDM.Fill(0.0);
  CropFeedTotals.FedDigestDM.Fill(0.0);
  CropFeedTotals.FeedingLoss.Fill(0.0);
}

namespace {

constexpr int kPastoralBlock = 1, kFodderCropBlock = 2, kCropBlock = 5;
constexpr int kBeef = 4, kSheep = 3;
constexpr int kMonthsPerYear = 12;
// The same age as 8 of the 10 rotation years, which FodderStartAge also finds when a fifth of the
// rotation is in fodder crop.
constexpr int kFodderStartAgeWithoutRotation = 96;  // months
constexpr int kPastureStartAge = 50;                // months of a crop block after grazed pasture
constexpr int kMaxRotationYears = 10;
constexpr double kRegrowthShare = 0.7;
// Keeps the regrowth deficit above zero for a crop that has already passed its regrowth scale.
constexpr double kMinRegrowthDeficit = 0.001;
constexpr int kDestinationNotFed = 5;
constexpr int kDairyGoats = 6;
constexpr int kRemovedItemsPerBlock = 16;  // RemovedSuppItemDM holds 16 items per block

TModelWorkingArrays& W() { return ModelWorkingArrays; }

// Month records beyond the 24 calendar months are ignored, which keeps loops over this count
// inside the calendar arrays.
int CalendarMonthsOf(const TBlockV6& b) {
  return std::min(ChildCountOfClass<TCropBlockMonthV6>(&b), CropCalendarMonths);
}
// Calendar months count from 1 and the block's children from 0, hence the m - 1. Month 0 and
// months past the last record give null, so a caller has to test the result unless its own loop
// bounds rule that out.
const TCropBlockMonthV6* MonthOf(const TBlockV6& b, int m) {
  if (m < 1 || m > CalendarMonthsOf(b)) return nullptr;
  return ChildOfClass<TCropBlockMonthV6>(&b, m - 1);
}

bool IsSeed(int crop) { return crop == CloverSeedCrop || crop == RyegrassSeedCrop; }

// Gives the crop code for calendar index 0. Settings 5 and 6 share a code and differ in
// CropStartAge, where 6 is a year older. A setting not listed gives 0, which the calendar treats
// as no crop.
int PreCropCode(int preCrop) {
  switch (preCrop) {
    case 1:
    case 7:
      return GrazedPastureCrop;
    case 2:
      return CultivatedFallowCrop;
    case 3:
      return 52;
    case 4:
      return 53;
    case 5:
    case 6:
      return RyegrassSeedCrop;
    default:
      return 0;
  }
}

// Months of pasture before the calendar of a fodder crop: the rotation's pastoral years left after
// the fodder crop's share, clamped to 0..10 years so that a fodder area larger than the rotation
// cannot give a negative age.
int FodderStartAge() {
  const TModelWorkingArrays& w = W();
  // Guards the division below; written as a negated test, it also catches an area that is not a
  // number.
  if (!(w.ModelFodderRotationArea > 0.0)) return kFodderStartAgeWithoutRotation;
  // A fodder area of 2 in a rotation of 10 gives 10 * (1 - 0.2) = 8 years, or 96 months. A fodder
  // area of 10 or more gives 0, which SetupCropBlock then turns into 24 months.
  const int years = RoundToInt(kMaxRotationYears * (1.0 - w.ModelFodderCropArea / w.ModelFodderRotationArea));
  return std::clamp(years, 0, kMaxRotationYears) * kMonthsPerYear;
}

// Finds the age in months of what stood on the block before calendar month 1. Except after grazed
// pasture, this needs a first month with an event other than the end of uptake. Without one the
// result is 0, and SetupCropBlock replaces it with 24.
int CropStartAge(const TBlockV6& b, int finalMonth) {
  if (b.PreCrop == 1) return kPastureStartAge;
  int first = 0;
  for (int m = 1; m <= CalendarMonthsOf(b) && first == 0; ++m) {
    const int code = MonthOf(b, m)->Cropmanagement;
    if (code > 0 && code != CropEndUptake) first = m;
  }
  if (first == 0) return 0;
  switch (b.PreCrop) {
    case 2:
      // The age grows with the wait for the first event: a first event in month 3 gives 7 here and
      // 24 in the default case.
      return first + 4;
    case 3:
      if (finalMonth > 3 && finalMonth < 9) return finalMonth - 3;
      if (finalMonth <= 3) return finalMonth - 2;
      return finalMonth - 8;
    case 4:
      return 1;
    case 5:
    case 6: {
      // Counts on from a start in month 2: a final month of 3 gives 1, 12 gives 10, 1 gives 11 and
      // 2 gives 12. Setting 6 adds a year, so a final month of 3 gives 13.
      const int age = finalMonth == 1 ? 11 : finalMonth == 2 ? 12 : finalMonth - 2;
      return b.PreCrop == 6 ? age + 12 : age;
    }
    default:
      return first + 21;
  }
}

MonthValues StationTemperatures(const TBlockV6& b) {
  // The leading 0 pads the list so that index m is month m.
  const double t[] = {0,         b.VCSTemp1, b.VCSTemp2, b.VCSTemp3,  b.VCSTemp4,  b.VCSTemp5, b.VCSTemp6,
                      b.VCSTemp7, b.VCSTemp8, b.VCSTemp9, b.VCSTemp10, b.VCSTemp11, b.VCSTemp12};
  MonthValues v{};
  for (int m = 1; m <= kMonthsPerYear; ++m) v[m] = t[m];
  return v;
}

// Unlike crop code and age, these values do not carry over from the month before by default.
// SetupCropBlock sets them again where the month's event or a running regrowth calls for it.
void ClearCalendarMonth(CropCalendar& c, int m) {
  c.RegrowthThermalTime[m] = c.RegrowthDeficit[m] = 0.0;
  c.HarvestFlag[m] = c.DefoliationEnded[m] = false;
}

// The greenhouse-gas stage over the reporting year: the calendar's fertiliser forms of months
// 13..24 by month of year, the block's irrigation by application method.
void CalcCropBlockGHG(CropBlockState& s, TBlockV6& b, int run, int blockNo, const TGHGEmissionFactorsV6& factors) {
  // Twelve consecutive calendar months meet each month of the year exactly once, so no slot is
  // missed or written twice.
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
    const int moy = s.Calendar.MonthOfYear[m];
    for (int k = 1; k <= NFormCount; ++k) s.Months.FertNForms[k][moy] = s.FertiliserForms[k][m];
    for (int k = 1; k <= PFormCount; ++k) s.Months.FertSecondForms[k][moy] = s.SecondForms[k][m];
    s.Months.NUptakeLimit[moy] = s.FertiliserNUptakeLimit[m];
  }
  const double irrigation = W().BlockAnnualIrrigation(blockNo);
  // The year's irrigation goes into one of three arguments, for method 1, method 2 or methods 3 to
  // 5; with another method all three are 0.
  const int method = b.IrrAppMethod;
  CalcBlockGHG(s, s.DCD, run, blockNo, method == 1 ? irrigation : 0.0, method == 2 ? irrigation : 0.0,
               method >= 3 && method <= 5 ? irrigation : 0.0, factors);
}

// The fodder-crop copy takes its effluent, and the first year's fertiliser N, from the pastoral
// blocks the fodder crops rotate through; FodPastureFert months at the end of that year get none.
void UpdateFodderCropMonths(CropBlockState& s, int finalMonth, int fodPastureFert) {
  const TModelWorkingArrays& w = W();
  const auto& rotation = w.FodderRotationTotals;
  const double area = w.ModelFodderRotationArea;
  // Without a rotation area there is nothing to average or to spread.
  if (!(area > 0)) return;
  // Averages the block's own volume with the rotation's volume per unit area: 40 of its own and a
  // rotation total of 600 over an area of 10 give (40 + 60) / 2 = 50.
  for (int k = 0; k < 4; ++k)
    s.EffluentWaterVolumes[k] = (s.EffluentWaterVolumes[k] + rotation.EffluentTotals(k + 1) / area) / 2.0;
  const int months = kMonthsPerYear - std::clamp(fodPastureFert, 0, kMonthsPerYear);
  if (months <= 0) return;
  // The rotation's amounts are added up below, so the block's own have to be zeroed first. The
  // fertiliser arrays are cleared for calendar months 1 to 12 and keep their second year. The
  // effluent arrays are indexed by month of year, so they have no separate second year to keep.
  for (int m = 1; m <= kMonthsPerYear; ++m) {
    s.FertiliserN[m] = s.OrganicNApplied[m] = s.OrganicNHeld[m] = s.OrganicNWeighted[m] = 0.0;
    for (int kind = 0; kind < EffluentKindCount; ++kind) s.Effluent.MonthlyN[kind][m] = 0.0;
    s.Effluent.LiquidNLost[m] = 0.0;
  }
  const auto& fertiliser = w.FodderRotationFertiliser;
  for (int k = 1; k <= months; ++k) {
    // Two indexes run side by side: fertiliser is stored by calendar month k, while effluent and
    // the rotation tables use month of year a. With a final month of 6, k = 1 reads a = 7.
    const int a = CropCalendarMonthOfYear(finalMonth, k);
    for (int b = 1; b <= std::min(w.ModelBlockCount, kMaxBlocks); ++b) {
      if (w.ModelBlockTypes(b) != kPastoralBlock || !w.BlockInFodderRotation(b)) continue;
      // Dividing by the area of the whole rotation, not of block b, spreads the blocks' sum
      // evenly: 300 from one block and 200 from another over an area of 10 add up to 50.
      s.FertiliserN[k] += fertiliser(1, b, a) / area;
      s.OrganicNApplied[k] += fertiliser(2, b, a) / area;
      s.OrganicNHeld[k] += fertiliser(3, b, a) / area;
      s.OrganicNWeighted[k] += fertiliser(4, b, a) / area;
      for (int kind = 0; kind < EffluentKindCount; ++kind)
        s.Effluent.MonthlyN[kind][a] += rotation.BlockMonthlyEffluent(kind + 1, b, a) / area;
      s.Effluent.LiquidNLost[a] += rotation.BlockMonthlyEffluent(8, b, a) / area;
    }
  }
}

}  // namespace

// Calendar months 12 and 24 both fall on the final month. With a final month of 6, month 1 gives 6
// % 12 + 1 = 7 and month 12 gives 17 % 12 + 1 = 6. Adding 12 before the second modulo brings a
// negative remainder back into 1 to 12.
int CropCalendarMonthOfYear(int finalMonth, int calendarMonth) {
  return ((finalMonth + calendarMonth - 1) % kMonthsPerYear + kMonthsPerYear) % kMonthsPerYear + 1;
}

// A final month outside 1 to 12 falls back to 12, so that the calendar starts in month 1 of the
// year.
int CropBlockFinalMonth(const TBlockV6& block) {
  return block.FinalMonth >= 1 && block.FinalMonth <= kMonthsPerYear ? block.FinalMonth : kMonthsPerYear;
}

// The cast assigns the base part alone, so the fields that CropBlockState adds are reset one by
// one. The state object is reused from block to block, so a new accumulating field needs its own
// line here or it starts with the previous block's value.
void ClearCropBlockState(CropBlockState& s) {
  static_cast<BlockWorkState&>(s) = BlockWorkState{};
  s.Calendar = CropCalendar{};
  for (auto& f : s.FertiliserForms) f.fill(0.0);
  for (auto& f : s.IncorporatedForms) f.fill(0.0);
  s.FertiliserN.fill(0.0);
  s.RootDepth.fill(0.0);
  s.RootZoneWater.fill(0.0);
  s.StageFraction.fill(0.0);
  s.CropNUptakeDemand.fill(0.0);
  s.FertiliserNUptakeLimit.fill(0.0);
  s.EffluentN.fill(0.0);
  s.Model = CropModelOutputs{};
  for (auto& v : s.MonthlyInputs) v.fill(0.0);
  s.RootResiduesStart.fill(0.0);
  s.RootResiduesEnd.fill(0.0);
  s.Row47N = s.Row48N = s.Row49N = s.Row49K = s.Row49Ca = 0.0;
  s.PatchVolatilised.fill(0.0);
  s.PatchDenitrified.fill(0.0);
  s.PatchLeached.fill(0.0);
  s.CropFeed.Fill(0.0);
  s.AverageOlsenP = s.AverageQTK = s.AverageQTCa = s.AverageQTMg = s.AverageQTNa = 0.0;
}

// Builds the calendar in one forward sweep, then passes it to the calendar functions for
// development and harvest marks. Temperatures come first because thermal time is a sum of them.
// Index 0 has to be complete before the sweep, since month 1 is copied from it.
void SetupCropBlock(CropBlockState& s, TBlockV6& b, int Region, int Town) {
  CropCalendar& c = s.Calendar;
  s.FodderCrop = b.BlockType == kFodderCropBlock;
  s.FinalMonth = CropBlockFinalMonth(b);
  const int finalMonth = s.FinalMonth;

  // 1. Temperatures.
  GetMonthlyTemperatures(Region, Town, b.Altitude, StationTemperatures(b), b.VCSMeanTemp, b.ClimateDataSource,
                         b.MeanTemp, b.Coast, b.Latitude, s.MonthlyTemperature, s.AnnualMeanTemperature);

  // 2..5. The state before the calendar.
  c.CropCode[0] = s.FodderCrop ? GrazedPastureCrop : PreCropCode(b.PreCrop);
  c.SowingPractice[0] = 1;
  c.CropAge[0] = s.FodderCrop ? FodderStartAge() : CropStartAge(b, finalMonth);
  // The monthly loop does not advance an age of 0, so a starting age that could not be found
  // becomes the full calendar length of 24 months.
  if (c.CropAge[0] == 0) c.CropAge[0] = CropCalendarMonths;
  c.MonthsSinceEvent[0] = c.CropAge[0];
  c.FullyDeveloped[0] = c.CropCode[0] == CultivatedFallowCrop;
  // Thermal time gains one mean temperature per month, so 50 months at an annual mean of 12 start
  // at 600.
  c.ThermalTime[0] = c.CropAge[0] * s.AnnualMeanTemperature;
  c.DevelopmentFraction[0] = CalcCropLogisticFraction(c.CropCode[0], c.FullyDeveloped[0], c.ThermalTime[0]);
  c.MonthOfYear[0] = 0;

  // 6..9. Month by month.
  CropMonthCodes management{}, seedHarvest{};
  // A month starts as a copy of the one before, and its events then override the copy. The order
  // of the tests matters: last month's harvest bares the ground first, so a sowing or cultivation
  // this month still takes effect.
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    const int moy = CropCalendarMonthOfYear(finalMonth, m);
    c.MonthOfYear[m] = moy;
    ClearCalendarMonth(c, m);
    c.MonthsSinceEvent[m] = c.MonthsSinceEvent[m - 1] + 1;
    // Age 0 means that nothing is growing and stays 0 until a sowing.
    c.CropAge[m] = c.CropAge[m - 1] > 0 ? c.CropAge[m - 1] + 1 : 0;
    c.CropCode[m] = c.CropCode[m - 1];
    c.SowingPractice[m] = c.SowingPractice[m - 1];
    c.FullyDeveloped[m] = c.FullyDeveloped[m - 1];
    const TCropBlockMonthV6* month = MonthOf(b, m);
    if (month == nullptr) continue;  // a calendar shorter than 24 months carries its last month
    const int code = month->Cropmanagement;
    management[m] = code;
    seedHarvest[m] = month->MonthSeedharvest;
    const double temperature = s.MonthlyTemperature[moy];
    if (m > 1) {
      // The previous record cannot be null here, because this month has one and m is above 1.
      const TCropBlockMonthV6& previous = *MonthOf(b, m - 1);
      const bool harvested = previous.Cropmanagement == CropHarvest &&
                             IsCropEventAllowed(c.CropCode[m - 1], month->DefolMan) && !IsSeed(c.CropCode[m]);
      // The ground turns bare in the month after the event, so the crop still stands in the event
      // month itself. A seed crop is exempt from the plain harvest test, but a final harvest or an
      // end event still removes it.
      if (harvested || previous.FinalHarvest || previous.Cropmanagement == CropEnd) {
        c.CropCode[m] = BareGroundCrop;
        c.CropAge[m] = 0;
      }
    }
    if (code == CropSown) {
      c.MonthsSinceEvent[m] = 1;
      // Sowing starts at age 1 because an age of 0 holds thermal time at 0. The sowing month drops
      // the earlier sum and counts its own temperature: sown at 14 and followed by a month at 12,
      // the crop has 14 and then 26.
      c.CropAge[m] = 1;
      c.CropCode[m] = month->CropSeqNumber;
      c.SowingPractice[m] = month->CultPractice;
    } else if (code == CropCultivation) {
      c.MonthsSinceEvent[m] = 1;
      // Cultivation restarts the count of months since an event but leaves no crop, so thermal
      // time also falls to 0.
      c.CropAge[m] = 0;
      c.SowingPractice[m] = 3;
      c.CropCode[m] = CultivatedFallowCrop;
    }

    // 7. Thermal time since sowing.
    c.ThermalTime[m] = c.CropAge[m] > 0 ? temperature + (code == CropSown ? 0.0 : c.ThermalTime[m - 1]) : 0.0;

    // 8. Regrowth after a defoliation.
    if (c.CropCode[m] > 0) {
      const int crop = c.CropCode[m];
      if (code == CropDefoliation) {
        // Regrowth needs parameter 40 above 0 and a crop that is in category 3 or grown for seed.
        // For other crops the zeros from ClearCalendarMonth stay in place, which also breaks off a
        // regrowth already running.
        if (CropParameter(crop, 40) > 0 && (CropCategory(crop) == 3 || IsSeed(crop))) {
          c.RegrowthThermalTime[m] = temperature;
          // A crop without a thermal-time scale has nothing to regrow: the floor.
          const double scale = kRegrowthShare * CropParameter(crop, 16);
          // The deficit is the part of the scale not yet reached at defoliation. With parameter 16
          // at 1000 the scale is 700: a thermal time of 350 gives 0.5, while 900 gives a negative
          // value that is raised to 0.001.
          c.RegrowthDeficit[m] =
              scale > 0 ? std::max((scale - c.ThermalTime[m]) / scale, kMinRegrowthDeficit) : kMinRegrowthDeficit;
        }
      } else if (code == CropSown || code == CropHarvest || code == CropCultivation || code == CropEnd ||
                 month->FinalHarvest) {
        c.RegrowthThermalTime[m] = c.RegrowthDeficit[m] = 0.0;
      } else if (m > 1) {
        // Regrowth stops in the month after a defoliation has ended. Until then it gains each
        // month's temperature, while the deficit keeps the value set in the defoliation month.
        if (c.DefoliationEnded[m - 1]) {
          c.RegrowthThermalTime[m] = c.RegrowthDeficit[m] = 0.0;
        } else if (c.RegrowthThermalTime[m - 1] > 0) {
          c.RegrowthThermalTime[m] = c.RegrowthThermalTime[m - 1] + temperature;
          c.RegrowthDeficit[m] = c.RegrowthDeficit[m - 1];
        }
      }
    }

    // 9. The month ends a defoliation.
    if (month->FinalHarvest) {
      c.DefoliationEnded[m] = true;
    } else if (code == CropHarvest || code == CropDefoliation) {
      // The last calendar month has no successor to look at, so the defoliation is taken to end
      // there.
      if (m == CropCalendarMonths) {
        c.DefoliationEnded[m] = true;
      } else if (const TCropBlockMonthV6* next = MonthOf(b, m + 1)) {
        // The defoliation ends this month if the next one sows or harvests. When the block has no
        // record for the next month, the mark stays false.
        c.DefoliationEnded[m] = next->Cropmanagement == CropSown || next->Cropmanagement == CropHarvest;
      }
    }
  }

  // 10. Development, full development, harvest months and seed harvests.
  // The pass fills months 1..24; the state before the calendar stays as steps 2..5 set it.
  const bool developedBefore = c.FullyDeveloped[0];
  const double fractionBefore = c.DevelopmentFraction[0];
  CalcCropCalendarMonths(management, c.ThermalTime, c.RegrowthThermalTime, c.RegrowthDeficit, c.DefoliationEnded,
                         c.CropAge, c.CropCode, c.DevelopmentFraction, c.HarvestFlag, c.FullyDeveloped);
  c.FullyDeveloped[0] = developedBefore;
  c.DevelopmentFraction[0] = fractionBefore;
  c.HarvestFlag[0] = false;
  // Full development needs a fraction of 1, with 1e-9 allowed for rounding. This loop can withdraw
  // the mark but does not grant it.
  for (int m = 1; m <= CropCalendarMonths; ++m)
    if (c.DevelopmentFraction[m] < 1.0 && !IsZero(c.DevelopmentFraction[m] - 1.0, 1e-9))
      c.FullyDeveloped[m] = false;
  CropMonthFlags regrowing{};
  for (int m = 0; m <= CropCalendarMonths; ++m) regrowing[m] = c.RegrowthThermalTime[m] > 0;
  CalcCropCalendarRatios(c.CropCode, regrowing, c.RegrowthDeficit, c.RegrowthRatio, c.RegrowthComplement);
  CropMonthFlags seedFlags{};
  MarkCropCalendarMonths(CropCalendarMonthOfYear(finalMonth, 1), management, c.CropCode, seedFlags, seedHarvest,
                         b.PriorMonthSeedHarvest);
  // Seed harvests are marked in an array of their own and joined here, so harvest months found by
  // the calendar pass are kept.
  for (int m = 1; m <= CropCalendarMonths; ++m) c.HarvestFlag[m] = c.HarvestFlag[m] || seedFlags[m];
}

// Averages five soil tests over the reporting year. The current values live outside the loop, so a
// month without a record, or with fallow or grazed pasture, repeats the last ones. The first year
// has to be walked too, because month 13 may inherit its tests from there.
void LoadCropBlockMonths(CropBlockState& s, TBlockV6& b) {
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(b, order, group);
  double olsen = 0, k = 0, ca = 0, mg = 0, na = 0;
  double sums[5] = {0, 0, 0, 0, 0};
  // Follows the sowings and not the calendar's crop code, so a harvested crop's tests stay in
  // force until the next sowing.
  int crop = s.Calendar.CropCode[0];
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    const TCropBlockMonthV6* month = MonthOf(b, m);
    if (month != nullptr) {
      if (month->Cropmanagement == CropSown) crop = month->CropSeqNumber;
      if (crop >= 1 && crop != CultivatedFallowCrop && crop != GrazedPastureCrop) {
        // An entered 0 counts as not entered and takes the crop table's value. Sodium falls back
        // to a fixed 8 instead.
        auto orTable = [&](double entered, double table) { return entered != 0 ? entered : table; };
        olsen = orTable(month->OlsenP, CropParameter(crop, 36));
        k = orTable(month->QTK, CropParameter(crop, 37));
        ca = orTable(month->QTCa, CropParameter(crop, 38));
        mg = orTable(month->QTMg, CropParameter(crop, 39));
        na = orTable(month->QTNa, 8.0);
        // Olsen P is still 0 when neither the month nor the crop table supplies it. All five tests
        // are then replaced as a set, including entered values of the other four.
        if (olsen == 0) {
          PerNutrient tests;
          DefaultSoilTestValues(b.PriorAnimalType == 1 ? 1 : 2, 5, group > 0 ? group : 1, tests);
          // The default tests are in nutrient order, so P, K, Ca, Mg and Na sit at 2, 3, 5, 6 and 7.
          olsen = tests(kNutP);
          k = tests(kNutK);
          ca = tests(kNutCa);
          mg = tests(kNutMg);
          na = tests(kNutNa);
        }
      }
    }
    if (m >= kCropReportFirstMonth) {
      sums[0] += olsen;
      sums[1] += k;
      sums[2] += ca;
      sums[3] += mg;
      sums[4] += na;
    }
  }
  // The sums cover the 12 reporting months: six months at 20 and six at 30 add up to 300 and
  // average 25.
  s.AverageOlsenP = sums[0] / kMonthsPerYear;
  s.AverageQTK = sums[1] / kMonthsPerYear;
  s.AverageQTCa = sums[2] / kMonthsPerYear;
  s.AverageQTMg = sums[3] / kMonthsPerYear;
  s.AverageQTNa = sums[4] / kMonthsPerYear;
}

// Builds a calendar for a caller outside the two passes. It works in its own static scratch state,
// so the shared one from CropState keeps its contents. For a town without a region it returns
// early with zero codes and false flags.
void GetCropBlockCalendar(TBlockV6& Block, int Region, int Town, CropMonthCodes& Codes,
                          CropMonthFlags& FullyDevelopedFlags, CropMonthFlags& HarvestFlags) {
  Codes.fill(0);
  FullyDevelopedFlags.fill(false);
  HarvestFlags.fill(false);
  if (RegionOfTown(Region, Town) <= 0) return;
  static CropBlockState scratch;
  ClearCropBlockState(scratch);
  SetupCropBlock(scratch, Block, Region, Town);
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    Codes[m] = scratch.Calendar.CropCode[m];
    FullyDevelopedFlags[m] = scratch.Calendar.FullyDeveloped[m];
    HarvestFlags[m] = scratch.Calendar.HarvestFlag[m];
  }
}

// Fills Shares with fractions per animal type, where calendar month 0 asks for the stock before
// the calendar. The shares are zeroed first and left so when no rule applies, so a caller has to
// expect a sum of 0.
void GetCropMonthAnimalShares(const TBlockV6& Block, int BlockNo, int CalendarMonth, int MonthOfYear,
                              PerType<double>& Shares) {
  const TModelWorkingArrays& w = W();
  Shares.Fill(0.0);
  const bool validBlock = BlockNo >= 1 && BlockNo <= kMaxBlocks;
  // The farm's stock ratios of a month: the types' shares of the month's energy requirement, or of
  // the stock units when the month has none.
  auto farmRatios = [&](int month) {
    // Negative amounts count as 0 in the total and in the shares alike, so the shares add up to 1:
    // requirements of 300 and 100 give 0.75 and 0.25. If the stock units are also 0, the shares
    // stay 0.
    double total = 0.0;
    const bool byMonth = month >= 1 && month <= kMonthsPerYear;
    if (byMonth)
      for (int t = 1; t <= kAnimalTypes; ++t) total += std::max(0.0, w.AnimalMonthlyME(t, month));
    if (total > 0) {
      for (int t = 1; t <= kAnimalTypes; ++t) Shares(t) = std::max(0.0, w.AnimalMonthlyME(t, month)) / total;
      return;
    }
    for (int t = 1; t <= kAnimalTypes; ++t) total += std::max(0.0, w.AnimalTypeStockUnits(t));
    if (total > 0)
      for (int t = 1; t <= kAnimalTypes; ++t) Shares(t) = std::max(0.0, w.AnimalTypeStockUnits(t)) / total;
  };
  auto percents = [&](const std::array<int32_t, kAnimalTypes + 1>& p) {
    // Index 0 of the list is padding, which lines the percentages up with the types from 1. They
    // are not rescaled: 60 and 30 give 0.6 and 0.3.
    for (int t = 1; t <= kAnimalTypes; ++t) Shares(t) = p[t] / 100.0;
  };
  auto bySpecies = [&](int type) {
    // Types 1 and 2 both count as beef, and a type outside 1 to 3 leaves the shares at 0.
    if (type == 1 || type == 2) Shares(kBeef) = 1.0;
    if (type == 3) Shares(kSheep) = 1.0;
  };

  if (CalendarMonth == 0) {
    if (Block.BlockType == kFodderCropBlock) {
      if (validBlock)
        for (int t = 1; t <= kAnimalTypes; ++t) Shares(t) = w.BlockAnimalTypeShare(BlockNo, t) / 100.0;
    } else if (Block.PreCrop == 1 || Block.PreCrop == 5 || Block.PreCrop == 6) {
      if (Block.PriorAnimalSource == 1) {
        if (Block.PriorFarmRatio)
          farmRatios(MonthOfYear);
        else
          percents({0, Block.PriorSUdairy, Block.PriorSUdairyrep, Block.PriorSUsheep, Block.PriorSUbeef,
                    Block.PriorSUdeer, Block.PriorSUDairyGoats, Block.PriorSUOutdoorPigs, Block.PriorSUother});
      } else {
        bySpecies(Block.PriorAnimalType);
      }
    }
    return;
  }
  const TCropBlockMonthV6* m = MonthOf(Block, CalendarMonth);
  if (m == nullptr) return;
  // An animal type of 1 to 3 settles the shares before the month's event is looked at.
  if (m->FCAnimalType >= 1 && m->FCAnimalType <= 3) {
    bySpecies(m->FCAnimalType);
    return;
  }
  // Entered shares count in a sowing or defoliation month whose cut is fed; otherwise the shares
  // stay 0.
  if (m->Cropmanagement != CropSown && m->Cropmanagement != CropDefoliation) return;
  if (m->DefolDestin == kDestinationNotFed) return;
  if (m->FCStockRatio)
    farmRatios(MonthOfYear);
  else
    percents({0, m->FCSUdairy, m->FCSUdairyrep, m->FCSUsheep, m->FCSUbeef, m->FCSUdeer, m->FCSUDairyGoats,
              m->FCSUOutdoorPigs, m->FCSUother});
}

// ---- Entry points ----

void CalcCropBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                   int LiquidDisposal, TReportSettingsV6& ReportSettings, TGHGEmissionFactorsV6& GHGFactors,
                   bool FeedIteration) {
  if (BlockIndex < 1 || BlockIndex > kMaxBlocks) return;
  CropBlockState& s = CropState();
  TModelWorkingArrays& w = W();
  ClearCropBlockState(s);
  SetupCropBlock(s, Block, ClimateIndex, NearestTown);
  // The state is cleared for the next block, so the temperatures are copied to a table that
  // outlasts it.
  for (int m = 1; m <= kMonthsPerYear; ++m) w.BlockMonthlyTemperature(BlockIndex, m) = s.MonthlyTemperature[m];
  LoadCropBlockMonths(s, Block);
  SetupBlockSite(s, Block, BlockIndex, ClimateIndex, NearestTown);
  CalcCropBlockFertiliser(s, Block, BlockIndex);
  LoadCropBlockSoilAndMonths(s, Block, BlockIndex, ClimateIndex, false);
  CalcCropBlockRainInputs(s, Block);
  CalcCropBlockIrrigationNutrients(s, Block, BlockIndex);
  CalcCropBlockFloodIrrigationInputs(s);
  CalcCropBlockSoilProperties(s, Block);
  CalcCropBlockEffluent(s, Block, BlockIndex);
  // Has to follow the block's own fertiliser and effluent stages, since it averages or replaces
  // their results, and to precede the monthly model that comes next.
  if (s.FodderCrop) UpdateFodderCropMonths(s, s.FinalMonth, Block.FodPastureFert);
  CalcCropBlockMonths(Block, BlockIndex, ClimateIndex, true, GHGFactors.UseFarmN2O, GHGFactors.UseAnnualN2O,
                      FeedIteration, true);
  AddCropBlockPigInputs(BlockIndex);
  CalcCropBlockSoilMonths(s, Block, Case, BlockIndex);
  CalcCropBlockFertiliserNutrients(s, Block, BlockIndex);
  CalcCropBlockIrrigation(s, Block, BlockIndex, ClimateIndex, LiquidDisposal);
  SplitCropBlockStartValue(s);
  SumCropBlockAnnualTerms(s);
  CalcCropBlockOrganicMatterChange(s, Block, BlockIndex);
  ApplyCropBlockWetland(s, Block, BlockIndex);

  const bool crop = Block.BlockType == kCropBlock;
  // A crop block reports on its whole area and a fodder-crop block on its model area. The model
  // area is also read separately, because the two can differ for a crop block.
  const double area = crop ? Block.Area : w.ModelBlockAreas(BlockIndex);
  const double modelArea = w.ModelBlockAreas(BlockIndex);
  FillCropBlockBudgetNumbers(s, Case, BlockIndex, Block.HeadlandArea + Block.OtherArea, area, modelArea);
  CloseCropBlockBudget(Case, BlockIndex);
  CalcCropBlockGHG(s, Block, Case, BlockIndex, GHGFactors);

  SumCropBlockCropEnergy(s, Block, BlockIndex, modelArea);
  SumCropBlockCultivationEnergy(Block, BlockIndex);
  NormaliseFractions11(BlockIndex, s.Model.CropGHGCategoryRow, w.BlockCropGHGFractions);
  FillCropBlockBudget(s, ReportSettings, Case, BlockIndex, Block);
  FinishCropBlockReport(s, Block, ReportSettings, Case, BlockIndex, modelArea);

  // Has to stay below the reading of modelArea: an earlier reset would make it equal to the whole
  // area for a crop block.
  if (crop) w.ModelBlockAreas(BlockIndex) = Block.Area;
}

namespace {

bool GrazedCrop(int crop) {
  return crop == CloverSeedCrop || crop == RyegrassSeedCrop || crop == AnnualRyegrassCrop || crop == PastureCrop;
}

// Pasture growth of the reporting year (kg DM/ha by month of year) of the block's site, the crop
// months' water and the month's N reaching the soil.
MonthValues PrepassPastureGrowth(CropBlockState& s, TBlockV6& b, int blockNo) {
  const TModelWorkingArrays& w = W();
  // Sources 2 and 3 use the concentration entered on the block, and other sources take a default.
  const double conc = b.irrsource == 2 || b.irrsource == 3 ? b.irrconcN : DefaultIrrigationN(b.irrsource);
  MonthValues supply{}, demand{}, nInput{}, store{}, growth{};
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
    // The growth inputs are held by month of year, so the reporting year is re-indexed: with a
    // final month of 6, calendar month 13 fills slot 7.
    const int moy = s.Calendar.MonthOfYear[m];
    const double irrigation = s.Water.Monthly.IrrigationApplied[m];
    supply[moy] = s.Site.Rainfall[moy] + irrigation;
    demand[moy] = s.Site.PET[moy];
    store[moy] = s.Water.Monthly.MeanTopsoilStore[m];
    double effluentN = 0.0;
    for (int kind = 0; kind < EffluentKindCount; ++kind) effluentN += s.Effluent.MonthlyN[kind][moy];
    // A concentration of 5 in an application of 40 adds 5 * 40 / 100 = 2. Effluent is read by
    // month of year, but fertiliser by calendar month.
    nInput[moy] = conc * irrigation / 100.0 + effluentN + s.FertiliserN[m] + s.OrganicNApplied[m];
  }
  CalcMonthlyPastureGrowth(1, s.MonthlyTemperature, supply, growth, nInput, 0.15,
                           w.BlockProfileAvailableWater(blockNo), s.Water.WP60, demand, store);
  growth[0] = 0.0;
  return growth;
}

// The animal types grazing the crop block's pasture-like crops over the reporting year, as
// percentages of the block's stock.
void PrepassGrazingShares(CropBlockState& s, TBlockV6& b, int blockNo, const MonthValues& growth) {
  TModelWorkingArrays& w = W();
  const CropCalendar& c = s.Calendar;
  const double annual = w.BlockAnnualGrowth(blockNo);
  // Three variables drive the sweep. grazed tells whether stock is on the crop, counter numbers
  // the months from 1 at sowing, and pending marks a sowing or defoliation whose grazing has not
  // yet been closed. endMonth is the closing month, or 0 if none is set.
  bool grazed = false, pending = false;
  int counter = 0, endMonth = 0, sowingDefolMan = 0;
  double previousFactor = 1.0;
  PerType<double> shares, sums;
  if (c.CropCode[0] == CloverSeedCrop || c.CropCode[0] == RyegrassSeedCrop || c.CropCode[0] == GrazedPastureCrop) {
    grazed = true;
    // Starting at 4 treats the standing pasture as established: it gets the full growth factor and
    // its stock counts at once.
    counter = 4;
    if (b.PriorAnimalSource == 1) GetCropMonthAnimalShares(b, blockNo, 0, c.MonthOfYear[1], shares);
  }
  auto reset = [&] {
    grazed = false;
    counter = 0;
    endMonth = 0;
    shares.Fill(0.0);
  };
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    const TCropBlockMonthV6* month = MonthOf(b, m);
    if (month == nullptr) break;
    const int moy = c.MonthOfYear[m];
    const int crop = c.CropCode[m];
    if (month->Cropmanagement == CropSown) {
      reset();
      pending = true;
      sowingDefolMan = 0;
      if (GrazedCrop(crop)) {
        counter = 1;
        sowingDefolMan = month->DefolMan;
        if (month->DefolMan == 1 || month->DefolMan == 3) {
          grazed = true;
          if (month->FCAnimalSource == 1) GetCropMonthAnimalShares(b, blockNo, m, moy, shares);
        }
        // With DefolMan 5 all twelve shares take the growth pattern, scaled by the previous
        // month's factor. Grazed reporting months reached later in the sweep overwrite their own
        // share.
        if (crop != PastureCrop && month->DefolMan == 5 && annual > 0)
          for (int k = 1; k <= kMonthsPerYear; ++k)
            w.BlockMonthlyGrowthShare(blockNo, k) = growth[k] / annual * previousFactor;
      }
    } else if (month->Cropmanagement == CropCultivation) {
      reset();
    } else if (grazed && m > 1 && MonthOf(b, m - 1)->Cropmanagement == CropEnd) {
      // Grazing lasts through the month of the end event and stops in the next one.
      reset();
    } else if (month->Cropmanagement == CropDefoliation && GrazedCrop(crop)) {
      endMonth = 0;
      pending = true;
      // A continuing defoliation gets its last month here. Otherwise endMonth stays 0, and the
      // check at the foot of the loop ends the grazing in this same month.
      if (month->ContDefolMonth > 0) {
        bool defoliating = false;
        MonthsToDefoliationMonth(*month, m, moy, defoliating, endMonth);
      }
      if (month->FCAnimalSource == 1) GetCropMonthAnimalShares(b, blockNo, m, moy, shares);
      if (month->DefolMan == 1 || month->DefolMan == 3) grazed = true;
    }
    // New pasture gives a quarter of its growth in the sowing month and half in the next. From
    // then on, and while counter is 0, the factor is 1.
    const double factor = counter == 1 ? 0.25 : counter == 2 ? 0.5 : 1.0;
    const bool pastureLike = GrazedCrop(crop) || crop == GrazedPastureCrop;
    // Stock is kept off in the harvest month and in the month before it. The bound on m stops m +
    // 1 from passing the calendar's end.
    const bool harvest = c.HarvestFlag[m] || (m < CropCalendarMonths && c.HarvestFlag[m + 1]);
    if (m >= kCropReportFirstMonth && grazed && pastureLike && !harvest) {
      double& share = w.BlockMonthlyGrowthShare(blockNo, moy);
      // With an annual growth of 12000, a month of 1200 that is the second after sowing gives 0.1
      // * 0.5 = 0.05.
      share = IsZero(growth[moy]) && sowingDefolMan == 5 ? 0.01 : SafeDivide(growth[moy], annual) * factor;
      // Stock counts from the third month, the sowing month being the first. Each type is weighted
      // by the month's growth share, with a floor of 0.05 so that a month of little growth still
      // counts.
      if (counter > 2)
        for (int t = 1; t <= kAnimalTypes; ++t)
          if (shares(t) > 0 && w.MonthlyStockPresence(t, moy)) sums(t) += shares(t) * std::max(share, 0.05);
    }
    previousFactor = factor;
    if (counter > 0) ++counter;
    if (pending) {
      // Checked after the month has been added up, so the last month of a defoliation is still
      // grazed.
      if (endMonth > 0 && m == endMonth) {
        grazed = false;
        pending = false;
        endMonth = 0;
      } else if (endMonth == 0 && month->Cropmanagement == CropDefoliation) {
        grazed = false;
        pending = false;
      }
    }
  }
  double total = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) total += sums(t);
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // Sums of 0.3 and 0.1 become 75 and 25 percent. Every type is written, even when the total is
    // 0, so shares from an earlier run do not linger.
    w.BlockAnimalTypeShare(blockNo, t) = total > 0 ? sums(t) / total * 100.0 : 0.0;
    w.BlockAnimalTypePresent(blockNo, t) = w.BlockAnimalTypeShare(blockNo, t) > 0;
  }
}

}  // namespace

// Feed pass for one block. It stores annual growth, monthly growth shares and, for a crop block
// with growth, the grazing animals; then it runs the monthly model and publishes the feed. Like
// the final pass, it starts by clearing the shared state.
void PrepassCropBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown,
                      TGHGEmissionFactorsV6& GHGFactors, bool Iteration) {
  if (BlockIndex < 1 || BlockIndex > kMaxBlocks) return;
  CropBlockState& s = CropState();
  TModelWorkingArrays& w = W();
  ClearCropBlockState(s);
  SetupCropBlock(s, Block, ClimateIndex, NearestTown);
  LoadCropBlockMonths(s, Block);
  SetupBlockSite(s, Block, BlockIndex, ClimateIndex, NearestTown);
  LoadCropBlockSoilAndMonths(s, Block, BlockIndex, ClimateIndex, true);
  // Has to come before the growth estimate, which reads the fertiliser N set here.
  CalcCropBlockFertiliser(s, Block, BlockIndex);

  const MonthValues growth = PrepassPastureGrowth(s, Block, BlockIndex);
  double annual = 0.0;
  for (int m = 1; m <= kMonthsPerYear; ++m) annual += growth[m];
  w.BlockAnnualGrowth(BlockIndex) = annual;
  // The branches below write some months and skip others, so shares from an earlier run have to be
  // cleared first.
  for (int m = 1; m <= kMonthsPerYear; ++m) w.BlockMonthlyGrowthShare(BlockIndex, m) = 0.0;

  // A block without pasture growth has no pasture to share out (never a division by 0).
  if (annual > 0) {
    if (Block.BlockType == kCropBlock) {
      PrepassGrazingShares(s, Block, BlockIndex, growth);
    } else {
      for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
        const int crop = s.Calendar.CropCode[m];
        // Pasture on a fodder-crop block gets a growth share from an age of 3 months; younger
        // pasture keeps the 0 set above.
        if ((crop == GrazedPastureCrop || crop == PastureCrop) && s.Calendar.CropAge[m] > 2)
          w.BlockMonthlyGrowthShare(BlockIndex, s.Calendar.MonthOfYear[m]) = growth[s.Calendar.MonthOfYear[m]] / annual;
      }
    }
  }

  // Loads the months again once growth and its shares are stored, now with the last argument false
  // as in the final pass.
  LoadCropBlockSoilAndMonths(s, Block, BlockIndex, ClimateIndex, false);
  CalcCropBlockIrrigationNutrients(s, Block, BlockIndex);
  CalcCropBlockMonths(Block, BlockIndex, ClimateIndex, false, GHGFactors.UseFarmN2O, GHGFactors.UseAnnualN2O,
                      Iteration, false);
  StoreCropFeedByPlace();
}

// Copies the crop feed tables into the farm's arrays. It assigns and does not add, so calling it
// after each block replaces the earlier copy and counts nothing twice.
void StoreCropFeedByPlace() {
  TModelWorkingArrays& w = W();
  // Pairs each target table with its feeding place, so one loop fills all five; a new place needs
  // just another pair.
  const std::pair<TypeByMonth<double>*, int> places[] = {{&w.CropShedME, PlaceMilkingShed},
                                                         {&w.CropFeedPadME, PlaceFeedPad},
                                                         {&w.CropPadME, PlaceWinteringPad},
                                                         {&w.CropPaddockME, PlaceOnPastoralBlocks},
                                                         {&w.CropInSituME, PlaceInSitu}};
  for (const auto& [table, place] : places)
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int m = 1; m <= kMonthsPerYear; ++m) (*table)(t, m) = CropFedME(place, t, m);
  for (int t = 1; t <= kAnimalTypes; ++t) {
    CropFeedTotals.FedDM(t) = CropFeedTables.FedDMTotal(t);
    CropFeedTotals.FedDigestDM(t) = CropFeedTables.FedDigestDMTotal(t);
  }
  for (int n = 1; n <= kNutrients; ++n) {
    double loss = 0.0;
    // Feeding losses are summed for three places; the paddock and in-situ places are not part of
    // this total.
    for (int place : {PlaceMilkingShed, PlaceFeedPad, PlaceWinteringPad}) loss += CropFeedTables.SuppFeedingLoss(place, n);
    CropFeedTotals.FeedingLoss(n) = loss;
  }
}

void CalcCropBlockRemovedSupplements(TBlockV6& Block, TleftOverV6& LeftOver, TPastleftOverV6& PastLeftOver,
                                     int BlockIndex, int ClimateIndex, int NearestTown,
                                     const PerBlock<bool>& AnimalBlocks, bool Prepass,
                                     const BlockByType<double>& Shares) {
  // The region, town and pre-pass flag of the block pre-pass are not used by a crop block.
  (void)ClimateIndex, (void)NearestTown, (void)Prepass;
  if (BlockIndex < 1 || BlockIndex > kMaxBlocks) return;
  TModelWorkingArrays& w = W();
  // Supplements cut from the crop carry the concentrations of the crop's pasture that the monthly
  // crop model of the feed pass left; they are weighed as cut (no storage loss on the block).
  constexpr bool kWeighedAsCut = true;
  PerNutrient row;
  // One row of concentrations serves all items of the block, so BlockPastureConc has to be filled
  // before this runs.
  for (int n = 1; n <= kNutrients; ++n) row(n) = w.BlockPastureConc(BlockIndex, n);
  // Items past the sixteenth are skipped, which keeps the item index j within RemovedSuppItemDM.
  const int items = std::min(ChildCountOfClass<TBlockSuppRemovedV6>(&Block), kRemovedItemsPerBlock);
  for (int j = 1; j <= items; ++j)
    CalcRemovedSupplementNutrients(*ChildOfClass<TBlockSuppRemovedV6>(&Block, j - 1), LeftOver, PastLeftOver,
                                   Shares, AnimalBlocks, w.AnimalTypePresent(kDairyGoats), row, kWeighedAsCut,
                                   BlockIndex, w.RemovedSuppItemDM(BlockIndex, j));
}

}  // namespace tarvo::farm
