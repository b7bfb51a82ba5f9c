/*
 * Takes a crop block from its calendar through water balance, fertiliser, soil N pools and urine
 * patches to leaching, runoff and the annual nutrient rows. The stages share one CropBlockState,
 * and later ones read the rows and series that earlier ones left in it. Water, fertiliser,
 * effluent and the crop model's uptake must be in place before the soil months; the drain split
 * comes last among the losses, because it moves part of them to another row. Series run over
 * calendar months 1 to 24, while annual rows take the reporting year, which starts at
 * kCropReportFirstMonth.
 */
#include "farm/blocks/crop_soil_pass.h"

#include <algorithm>
#include <cmath>

#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_runoff_stage.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/processes/block_p_runoff.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/processes/soil_n_pools.h"
#include "farm/processes/soil_water_balance.h"
#include "farm/processes/urine_patch.h"
#include "farm/science/climate.h"
#include "farm/science/crop_table.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"

// Reads: the unit's calendar and site, the block's crop months, PreCrop, YIP, prior-crop animals
// and urine parameters, ModelFodderCropArea, ModelFodderRotationArea, BlockAnnualGrowth,
// BlockUrineExcreta, BlockAnnualDrainage, BeefMalePercent, ModelClimateIndex.
// Writes: the unit's monthly root-zone, stage-fraction, N uptake demand and fertiliser N uptake
// limit series, its urine-patch series and its row-18, 26, 32, 41, 42 and 47..49 terms;
// BlockDCDLeachingReduction; the block's monthly greenhouse-gas series BlockMonthlyGHGA/B/C.
namespace tarvo::farm {

namespace {

constexpr double kPrepassRootDepth = 0.6;  // m
constexpr double kRootDepthPerDegreeMonth = 0.015;
constexpr double kFirstMonthRootDepth = 0.18, kSecondMonthRootDepth = 0.42, kGrownRootDepth = 0.6;
constexpr int kMaxPastureYears = 10;
constexpr int kPastureYearsWithoutRotation = 8;
constexpr double kFertiliserNCredit = 0.2;
// Share of the year's pasture growth by month of year, January..December.
constexpr double kPastureGrowthShare[13] = {0, 0.06, 0.05, 0.09, 0.09, 0.05, 0.04, 0.04, 0.1, 0.15, 0.13, 0.12, 0.08};
constexpr double kPastureUptakeFactor = 0.15 * 0.065;

bool PastureLike(int crop) {
  return crop == CloverSeedCrop || crop == RyegrassSeedCrop || crop == AnnualRyegrassCrop ||
         crop == GrazedPastureCrop || crop == PastureCrop;
}

// Gives null for month 0, for months past the calendar and for months the block has no record of,
// so callers have to test the result.
TCropBlockMonthV6* MonthOf(TBlockV6& b, int m) {
  if (m < 1 || m > std::min(ChildCountOfClass<TCropBlockMonthV6>(&b), CropCalendarMonths)) return nullptr;
  return ChildOfClass<TCropBlockMonthV6>(&b, m - 1);
}

// Urine patches of grazed crop months.
constexpr double kCropUptakeToPatch = 1.4;         // patch uptake per kg N of crop uptake
constexpr double kDefaultPatchBaseUptake = 110.0;  // kg N/ha
constexpr double kPatchBaseUptake = 90.0;          // kg N/ha a month, before the region's zone
constexpr double kZoneUptakeDivisor = 3.8;
constexpr double kCropPatchUptake = 2.0;            // patch uptake per kg N the crop takes from the soil
constexpr double kPatchUptakeAfterCalendar = 50.0;  // kg N/ha a month
constexpr double kQTKToPool = 27.0;
constexpr double kCaPerLeachedN = 0.786;
constexpr double kAllMale = 100.0;
constexpr int kAnimalsFromElsewhere = 2, kBulls = 2;
// The fertiliser N uptake limit: no crop exponent term, the limit share of the pastoral stage.
constexpr double kUptakeCropTerm = 0.0, kUptakeLimitShare = 0.8;

constexpr double kCmPerM = 100.0;
constexpr int kPiggeryRoute = 1, kImportedDairyRoute = 2;
constexpr int kPiggeryKinds = 2, kImportedDairyKinds = 3;
constexpr double kHeldNWeight = 10.0 / 100.0;

// Adds to the row instead of setting it, so a row must be cleared before a new pass;
// CalcCropBlockFertiliser does this for the rows that dressings add to.
void AddTo(BlockTerms& t, int row, const NutrientValues& v) {
  for (int n = 1; n <= kNutrients; ++n) t(row, n) += v[n];
}

// One dressing of calendar month m.
void AddCropDressing(CropBlockState& s, TMonthFertInputV6& input, int m, int blockNo, double area,
                     bool reportYear) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockFertiliserTotals& f = s.Fert;
  FertiliserInput fert;
  SumBlockNutrientInputs(input, fert, area);
  // The monthly form series take dressings of both years, because the N pools walk the whole
  // calendar. The annual rows and totals further down take those of the reporting year alone.
  for (int k = 1; k <= NFormCount; ++k) {
    s.FertiliserForms[k][m] += fert.Forms.N[k];
    // Incorporated N is counted in both series; CropFertiliserNUptakeLimit gets the surface part
    // back as the difference.
    if (input.Incorporated == 2) s.IncorporatedForms[k][m] += fert.Forms.N[k];
  }
  for (int k = 1; k <= PFormCount; ++k) s.SecondForms[k][m] += fert.Forms.P[k];
  const TLimeV6& lime = *input.GetLime();
  const OtherInputNutrients other = CalcOtherInputNutrients(*input.GetOtherFert(), area);
  // These three stay 0 for a dressing outside the reporting year and for one that has no place in
  // the two kind tables.
  double toAir = 0.0, held = 0.0, toAirExtra = 0.0;
  if (reportYear) {
    AddTo(s.Terms, 1, fert.Nutrients);
    f.UreaAmount += fert.UreaMass;
    f.ProductAmount += fert.ProductMass;
    for (int k = 1; k <= SFormCount; ++k) f.SForms[k] += fert.Forms.S[k];
    for (int k = 1; k <= MgFormCount; ++k) f.MgForms[k] += fert.Forms.Mg[k];
    NutrientValues applied{}, carried{};
    double rate = 0.0;
    CalcBlockLimeInputs(lime, area, applied, carried, rate);
    AddTo(s.Terms, 2, applied);
    AddTo(s.Terms, 34, carried);
    f.LimeRate += rate;
    if (rate > 0) ++f.LimeApplications;
    double mgRate = 0.0;
    const double mgTerm =
        CalcAppliedMgLeachingTerm(RoundToInt(s.AverageQTMg), lime.limerate, lime.Units, area, lime.limeMg / 100.0, mgRate);
    // The term is summed weighted by its rate. CalcCropBlockFertiliserNutrients divides by the
    // summed rate, so two dressings of 100 and 300 count one to three in the mean.
    f.MgLeachingTerm += mgTerm * mgRate;
    f.MgLeachingRate += mgRate;

    const int route = other.Piggery ? kPiggeryRoute : other.ImportedDairy ? kImportedDairyRoute : 0;
    const int kind = other.EffluentForm;
    // The kind serves as an index into the block tables, so it is checked against the number of
    // kinds of its route. Whatever fails the check goes to row 4 with all its nutrients.
    const bool tabled = (route == kPiggeryRoute && kind >= 1 && kind <= kPiggeryKinds) ||
                        (route == kImportedDairyRoute && kind >= 1 && kind <= kImportedDairyKinds);
    if (tabled) {
      for (int n = 1; n <= kNutrients; ++n) {
        if (route == kPiggeryRoute)
          w.BlockOtherInputNutrientsA(blockNo, kind, n) += other.Nutrients[n];
        else
          w.BlockOtherInputNutrientsB(blockNo, kind, n) += other.Nutrients[n];
      }
      SplitInputByKind(route, kind, toAir, held, toAirExtra, other.Nutrients[kNutN]);
    } else {
      AddTo(s.Terms, 4, other.Nutrients);
    }
    f.OtherInputRate += other.Rate;
    if (other.Rate > 0) ++f.OtherInputApplications;
    s.Terms(37, kNutN) += toAir;
    s.OtherInputNToAir += toAirExtra;
    f.HeldOrganicN += held;
  }
  const double available = other.AvailableN;
  const double rest = available - (toAir + held + toAirExtra);
  // Held N starts as the part of the material's N that is not available at once: 100 kg N with 40
  // available leaves 60.
  double heldN = other.Nutrients[kNutN] - available;
  if (rest > 0)
    s.OrganicNApplied[m] += available;
  else
    heldN += rest;
  s.OrganicNHeld[m] += heldN;
  // Summed as factor times held N here and divided by the month's held N in
  // CalcCropBlockFertiliser, which leaves a weighted mean for the month.
  s.OrganicNWeighted[m] += other.MaterialFactor * kHeldNWeight * heldN;
}

}  // namespace

// Pasture-like crops go by age in months and other crops by thermal time: 40 degree-months give
// 0.6 m, unless the crop's own maximum is less. A crop without a positive maximum gets no root
// zone at all.
double CropRootDepth(const CropCalendar& c, int m, bool prepass) {
  if (prepass) return kPrepassRootDepth;
  const int crop = c.CropCode[m];
  if (PastureLike(crop)) {
    if (c.CropAge[m] == 1) return kFirstMonthRootDepth;
    if (c.CropAge[m] == 2) return kSecondMonthRootDepth;
    return kGrownRootDepth;
  }
  const double maxDepth = CropParameter(crop, 13);
  if (!(maxDepth > 0)) return 0.0;
  // The crop roots 0.015 m deeper per degree-month until it reaches its own maximum depth.
  return std::clamp(kRootDepthPerDegreeMonth * c.ThermalTime[m], 0.0, maxDepth);
}

// Adds the water between wilting point and field capacity of the whole layers, then a part of the
// next one. A depth of 3.4 layers takes layers 1 to 3 in full and 0.4 of layer 4. Depth beyond the
// last layer adds nothing.
double RootZoneAvailableWater(const BlockSoilWater& water, double depth) {
  const double layers = RoundToDigits(depth / SoilLayerDepth, -6);
  double sum = 0.0;
  for (int j = 1; j <= SoilLayerCount; ++j) {
    const double awc = water.FC[j] - water.WP[j];
    if (j <= layers) {
      sum += awc;
    } else {
      sum += std::max(0.0, layers - (j - 1)) * awc;
      break;
    }
  }
  return sum;
}

void CalcCropBlockRootZoneWater(CropBlockState& s, TBlockV6& Block, bool Prepass) {
  const CropCalendar& c = s.Calendar;
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    const TCropBlockMonthV6* month = MonthOf(Block, m);
    const int management = month != nullptr ? month->Cropmanagement : 0;
    // The pre-pass works with a full stage fraction and one fixed depth, so it depends neither on
    // crop age nor on thermal time.
    s.StageFraction[m] = Prepass ? 1.0
                                 : CalcCropStageFraction(management, c.CropCode[m], c.CropAge[m], c.ThermalTime[m],
                                                         c.RegrowthThermalTime[m]);
    double depth = TruncateToDecimals(6, CropRootDepth(c, m, Prepass));
    // The two site limits can only make the root zone shallower. A limit of 0 means there is none,
    // which is why each is tested for being positive first.
    if (s.Site.ImpededLayerDepth > 0 && s.Site.ImpededLayerDepth < depth) depth = s.Site.ImpededLayerDepth;
    if (s.Site.MaxRootDepth > 0 && s.Site.MaxRootDepth < depth) depth = s.Site.MaxRootDepth;
    s.RootDepth[m] = depth;
    s.RootZoneWater[m] = RootZoneAvailableWater(s.Water, depth);
  }
}

// Pasture spreads its annual growth over the year by month, while other crops follow the month's
// step in development; a step of 0 or less, or of 1 or more, asks for nothing. A fifth of the
// month's fertiliser and irrigation N is credited: a demand of 10 with 40 kg N applied falls to 2,
// and the result stops at 0.
double CropNUptakeDemand(int Code, int MonthOfYear, double PastureGrowth, double StageIncrement,
                         double IrrigationN, double FertiliserN) {
  double u = 0.0;
  if (Code == GrazedPastureCrop) {
    if (MonthOfYear >= 1 && MonthOfYear <= 12)
      u = PastureGrowth * kPastureUptakeFactor * kPastureGrowthShare[MonthOfYear];
  } else if (StageIncrement > 0 && StageIncrement < 1) {
    u = StageIncrement * CropParameter(Code, 20);
  }
  return std::max(0.0, u - kFertiliserNCredit * (FertiliserN + IrrigationN));
}

// A fodder crop gets the pasture years from its part of the rotation: 8 ha of crop in 40 ha gives
// 10 * (1 - 0.2) = 8 years. Other blocks use the years entered, cut to a whole number and held to
// 0 to 10, except that PreCrop 7 counts as the full ten.
int CropPastureYears(const TBlockV6& Block, bool FodderCrop) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  if (FodderCrop) {
    if (!(w.ModelFodderRotationArea > 0.0)) return kPastureYearsWithoutRotation;
    const double years =
        RoundToDigits(kMaxPastureYears * (1.0 - w.ModelFodderCropArea / w.ModelFodderRotationArea), -8);
    // A fodder area larger than the rotation leaves no pasture years, never a negative count.
    return std::clamp(RoundToInt(years), 0, kMaxPastureYears);
  }
  if (Block.PreCrop == 7) return kMaxPastureYears;
  return std::clamp(static_cast<int>(Block.YIP), 0, kMaxPastureYears);
}

// The result becomes the initial mineral N of the soil pools. A fodder crop takes 10 whatever
// stood there before, because that test comes first.
double CropPreCropConstant(bool FodderCrop, int CropCodeBefore) {
  if (FodderCrop || CropCodeBefore == RyegrassSeedCrop || CropCodeBefore == GrazedPastureCrop) return 10.0;
  if (CropCodeBefore == 53) return 30.0;
  if (CropCodeBefore == 52) return 20.0;
  return 15.0;
}

// Both dressings of a reporting month add to the same month of year. Months without a record add
// nothing.
MonthValues SumCropBlockOtherFertMonthly(const CropBlockState& s, TBlockV6& Block, double Area) {
  MonthValues water{};
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
    TCropBlockMonthV6* month = MonthOf(Block, m);
    if (month == nullptr) continue;
    const int moy = s.Calendar.MonthOfYear[m];
    for (TMonthFertInputV6* dressing : {month->GetFertInput(), month->GetFertInput2()})
      water[moy] += CalcDairyFactoryWaterDepth(*dressing->GetOtherFert(), Area);
  }
  return water;
}

void LoadCropBlockSoilAndMonths(CropBlockState& s, TBlockV6& b, int blockNo, int region, bool prepass) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockSoilWater& soil = s.Water;
  // The annual totals are cleared before the balance runs, so that a repeated pass does not keep
  // figures of the one before.
  w.BlockAnnualDrainage(blockNo) = 0.0;
  w.BlockAnnualIrrigation(blockNo) = 0.0;
  soil.IrrigationSupplied = soil.FrostIrrigation = soil.IrrigationDrainage = soil.OutwashWater = 0.0;
  soil.FloodIrrigated = b.IrrAppMethod == 6 || b.IrrAppMethod == 7;
  w.BlockFloodIrrigated(blockNo) = soil.FloodIrrigated;
  // A crop block's liquid other inputs are the crop months' dressings; it has no fertiliser list.
  const double area = blockNo >= 1 && blockNo <= kMaxBlocks ? w.ModelBlockAreas(blockNo) : 0.0;
  soil.OtherInputWater = SumCropBlockOtherFertMonthly(s, b, area);
  LoadBlockSoilProfile(s, b, blockNo);
  soil.RootZoneLayers = 6;
  // Needs the profile loaded above, since the root-zone sum reads the field capacity and wilting
  // point of each layer.
  CalcCropBlockRootZoneWater(s, b, prepass);

  // The crop calendar's own months: irrigation, root-zone water and cover over 24 months.
  soil.SnowWater.fill(0.0);
  // Supplies series of the right shape whose defaults stay in force for months without a record,
  // which the loop below skips.
  const DailyWaterBalanceInputs blank{};
  auto irrigation = blank.Irrigation;
  auto rootZoneWater = blank.RootZoneWater;
  auto cover = blank.Cover;
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    TCropBlockMonthV6* month = MonthOf(b, m);
    if (month == nullptr) continue;
    const int moy = s.Calendar.MonthOfYear[m];
    // Snow water is kept by month of year, so it is taken from the reporting year; storing both
    // years would let one overwrite the other.
    if (m >= kCropReportFirstMonth) soil.SnowWater[moy] = SnowWaterOf(month->Snow, month->SnowType);
    irrigation[m] = BlockIrrigationMonth(*month->GetIrrManagement(), b.IrrAppMethod, soil.FC60 - soil.WP60);
    rootZoneWater[m] = s.RootZoneWater[m];
    cover[m] = s.StageFraction[m];
  }
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(b, order, group);
  soil.DrainageFraction = BlockDrainageFraction(b, blockNo);
  // Fills the inputs with the block's general values. The assignments after it put the crop's
  // 24-month series in their place, so they have to stay below this call.
  DailyWaterBalanceInputs in = BlockWaterBalanceInputs(s, b, blockNo, region);
  in.Irrigation = irrigation;
  in.RootZoneWater = rootZoneWater;
  in.Cover = cover;
  in.CropStartMonth = s.FinalMonth;
  in.SoilGroup = group;
  CalcDailyWaterBalanceCrop(in, soil.Monthly, soil.Annual);

  StoreBlockWaterBalance(s, blockNo);
  // The 12 months of the reporting year by month of year.
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m)
    s.Months.Irrigation[s.Calendar.MonthOfYear[m]] = soil.Monthly.IrrigationApplied[m];
}

// Clears what the dressings add to, runs through the months, then turns the sums into means and
// monthly totals. The N pools, the K release, the leaching and the urine patches read these
// results, so the stage must run before all of them.
void CalcCropBlockFertiliser(CropBlockState& s, TBlockV6& b, int blockNo) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int row : {1, 2, 4, 34, 37})
    for (int n = 1; n <= kNutrients; ++n) s.Terms(row, n) = 0.0;
  s.OtherInputNToAir = 0.0;
  s.Fert = BlockFertiliserTotals{};
  for (auto& f : s.FertiliserForms) f.fill(0.0);
  for (auto& f : s.IncorporatedForms) f.fill(0.0);
  for (auto& f : s.SecondForms) f.fill(0.0);
  s.OrganicNApplied.fill(0.0);
  s.OrganicNHeld.fill(0.0);
  s.OrganicNWeighted.fill(0.0);
  for (int n = 1; n <= kNutrients; ++n) {
    for (int k = 1; k <= kPiggeryKinds; ++k) w.BlockOtherInputNutrientsA(blockNo, k, n) = 0.0;
    for (int k = 1; k <= kImportedDairyKinds; ++k) w.BlockOtherInputNutrientsB(blockNo, k, n) = 0.0;
  }
  const double area = blockNo >= 1 && blockNo <= kMaxBlocks ? w.ModelBlockAreas(blockNo) : 0.0;
  // A fodder-crop block takes dressings of the reporting year only; its earlier months stay at 0
  // in the monthly series as well.
  const int first = s.FodderCrop ? kCropReportFirstMonth : 1;
  for (int m = first; m <= CropCalendarMonths; ++m) {
    TCropBlockMonthV6* month = MonthOf(b, m);
    if (month == nullptr) continue;
    const bool reportYear = m >= kCropReportFirstMonth;
    // Taken before both dressings and compared after them, so a month with two urea dressings
    // counts as one urea month.
    const double urea = s.Fert.UreaAmount, product = s.Fert.ProductAmount;
    AddCropDressing(s, *month->GetFertInput(), m, blockNo, area, reportYear);
    AddCropDressing(s, *month->GetFertInput2(), m, blockNo, area, reportYear);
    if (s.Fert.UreaAmount > urea) ++s.Fert.UreaMonthCount;
    if (s.Fert.ProductAmount > product) ++s.Fert.OtherMonthCount;
  }
  for (int m = 1; m <= CropCalendarMonths; ++m)
    if (s.OrganicNHeld[m] > 0) s.OrganicNWeighted[m] /= s.OrganicNHeld[m];
  // The block's own lime: its carry-over is an annual term and counts once.
  const TLimeV6& ownLime = *b.GetLime();
  NutrientValues applied{}, carried{};
  double rate = 0.0;
  CalcBlockLimeInputs(ownLime, area, applied, carried, rate);
  AddTo(s.Terms, 34, carried);
  double mgRate = 0.0;
  const double mgTerm = CalcAppliedMgLeachingTerm(RoundToInt(s.AverageQTMg), ownLime.limerate, ownLime.Units, area,
                                                  ownLime.limeMg / 100.0, mgRate);
  s.Fert.MgLeachingTerm += mgTerm * mgRate;
  s.Fert.MgLeachingRate += mgRate;
  // Adds up the forms after all dressings are in. Month 0 belongs to the series too and is set
  // along with the rest.
  for (int m = 0; m <= CropCalendarMonths; ++m) {
    s.FertiliserN[m] = 0.0;
    for (int k = 1; k <= NFormCount; ++k) s.FertiliserN[m] += s.FertiliserForms[k][m];
  }
  StoreBlockFertiliserTotals(blockNo, s.Fert);
}

void CalcCropBlockRainInputs(CropBlockState& s, const TBlockV6& Block) {
  CalcBlockRainInputs(s, Block, s.Site.AnnualRainfall);
}

void CalcCropBlockIrrigationNutrients(CropBlockState& s, const TBlockV6& Block, int BlockNo) {
  CalcBlockIrrigationNutrients(s, Block, ModelWorkingArrays.ModelBlockAreas(BlockNo));
}

void CalcCropBlockFloodIrrigationInputs(CropBlockState& s) { CalcBlockFloodIrrigationInputs(s); }

void CalcCropBlockEffluent(CropBlockState& s, TBlockV6& Block, int BlockNo) {
  CalcBlockEffluent(s, Block, BlockNo, false);
}

void CalcCropBlockSoilProperties(CropBlockState& s, TBlockV6& Block) {
  // The crops' own K tests of the reporting year set the release, not the block's QtK.
  const double kInput = kQTKToPool * s.AverageQTK + s.Terms(1, kNutK);
  NutrientValues release{};
  CalcBlockSoilNutrientRelease(Block, release, s.AverageQTK, kInput, s.AnnualMeanTemperature,
                               s.Site.AnnualRainfall);
  for (int n = 1; n <= kNutrients; ++n) s.Terms(9, n) = release[n];
}

// Decay rates of the residue, root and effluent cohorts where the crop model hands none:
// representative values of our own, per month, as the pastoral pass uses them.
constexpr double kAgedCohortRate = 0.1, kPlainCohortRate = 0.2;
constexpr double kLiquidEffluentRate = 0.5, kSolidEffluentRate = 0.1;

// Collects 24 months of inputs for the soil N pools, runs them once, files the annual results in
// their rows and passes the pools' uptake on to the urine patches. The crop model, the water
// balance, the fertiliser stage and the effluent stage must have filled their parts of the state
// by then.
void CalcCropBlockSoilMonths(CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  const CropCalendar& c = s.Calendar;
  const bool validBlock = BlockNo >= 1 && BlockNo <= kMaxBlocks;
  const double growth = validBlock ? w.BlockAnnualGrowth(BlockNo) : 0.0;
  // Irrigation N, kg N/ha per mm of water.
  double irrigationConc = 0.0;
  // Sources 2 and 3 use the concentration entered on the block, the others a default for the
  // source. Without annual irrigation the concentration stays 0 and no irrigation N enters the
  // pools.
  if (validBlock && w.BlockAnnualIrrigation(BlockNo) > 0)
    irrigationConc = Block.irrsource == 2 || Block.irrsource == 3 ? Block.irrconcN : DefaultIrrigationN(Block.irrsource);

  SoilNPoolInputs in;
  in.StartMonth = s.FinalMonth;
  in.LowNMinPasture = Block.LowNMinPasture;
  in.MineralisationClass = CropPastureYears(Block, s.FodderCrop);
  in.InitialMineralN = CropPreCropConstant(s.FodderCrop, c.CropCode[0]);
  in.PastureMineralisationFactor = 1.0;
  in.WithdrawalWeight = 0.0;
  in.PastureMode = false;
  in.MonthTemperature = s.Site.Temperature;
  in.AnnualSpreadInput = s.Terms(6, kNutN);
  // Without a soil profile the water index stays 0 in all months and the references become 1, so a
  // zero reference is not handed on.
  const bool hasProfile = s.Water.FC60 > 0;
  in.WaterIndexFull = hasProfile ? s.Water.FC60 : 1.0;
  in.LeachIndexReference = hasProfile ? s.Water.FC60 : 1.0;
  in.RatePool1 = in.RatePool2 = in.RatePools3to5 = kLiquidEffluentRate;
  in.RatePool6 = in.RatePools7and8 = kSolidEffluentRate;
  // Ties each effluent kind to its pool series, so that one loop can fill them all. The order here
  // has to match the order of kinds in Effluent.MonthlyN.
  SoilNSteps* effluentPools[EffluentKindCount] = {&in.NPoolInput1, &in.NPoolInput2, &in.NPoolInput3,
                                                  &in.NPoolInput4, &in.NPoolInput5, &in.NPoolInput6,
                                                  &in.NPoolInput7};
  double check = in.AnnualSpreadInput;
  for (int k = 0; k <= SoilNStepCount; ++k) {
    in.DisturbanceAge[k] = c.MonthsSinceEvent[k];
    // A practice outside 1..3 (a sowing of the last two months without one) takes the pool model's
    // plain age factor.
    in.CultivationKind[k] = c.SowingPractice[k];
    const double rootRate = s.Model.RootReturnNFactor[k], residueRate = s.Model.ResidueReturnNFactor[k];
    in.AgedCohortRates[k] = rootRate > 0 ? rootRate : kAgedCohortRate;
    in.PlainCohortRates[k] = residueRate > 0 ? residueRate : kPlainCohortRate;
    in.AgedCohorts[k] = s.Model.RootReturn[k];
    in.PlainCohorts[k] = s.Model.ResidueReturn[k];
  }

  for (int m = 1; m <= CropCalendarMonths; ++m) {
    const int crop = c.CropCode[m];
    const int moy = c.MonthOfYear[m];
    // One mm on a hectare is 10 cubic metres, hence the division by 100: a concentration of 2 with
    // 300 mm gives 2 * 300 / 100 = 6 kg N/ha.
    const double irrigationN = irrigationConc * s.Water.Monthly.IrrigationApplied[m] / 100.0;
    const double uptakeN = s.Model.CropUptake[m][kNutN];
    double demand = 0.0;
    // Grazed pasture goes by its growth, clover seed by 80 % of the crop model's uptake, and other
    // crops by the month's step in development. The arguments that a branch has no use for are
    // passed as 0.
    if (crop == GrazedPastureCrop)
      demand = CropNUptakeDemand(crop, moy, growth, 0.0, irrigationN, s.FertiliserN[m]);
    else if (crop == CloverSeedCrop)
      demand = 0.8 * uptakeN;
    else
      demand = CropNUptakeDemand(crop, moy, 0.0, c.DevelopmentFraction[m] - c.DevelopmentFraction[m - 1],
                                 irrigationN, s.FertiliserN[m]);
    // The demand may not exceed what the crop model says the crop took up that month: a demand of
    // 12 against an uptake of 9 becomes 9.
    if (demand > 0) demand = std::min(demand, uptakeN);
    s.CropNUptakeDemand[m] = demand;
    s.FertiliserNUptakeLimit[m] = CropFertiliserNUptakeLimit(s, m);

    double dungN = 0.0, effluentN = 0.0;
    // Dung and effluent are stored by month of year, so calendar months 3 and 15, for example,
    // receive the same amounts.
    if (validBlock)
      for (int t = 1; t <= kAnimalTypes; ++t) dungN += w.BlockDungExcreta(BlockNo, t, moy, kNutN);
    for (int kind = 0; kind < EffluentKindCount; ++kind) {
      (*effluentPools[kind])[m] = s.Effluent.MonthlyN[kind][moy];
      effluentN += s.Effluent.MonthlyN[kind][moy];
    }
    in.WaterIndex[m] = hasProfile ? s.Water.Monthly.MeanTopsoilStore[m] : 0.0;
    in.LeachIndex[m] = std::max(0.0, s.Water.Monthly.TopsoilDrainage[m]);
    in.MineralInputA[m] = s.FertiliserN[m] + irrigationN;
    in.RemovalA[m] = uptakeN;
    in.SuppressibleInput[m] = 0.0;
    in.FixedRatePoolInput[m] = dungN;
    // The N available at once is given both as its own series and within the gross input, which
    // also holds the held part.
    in.ImmediateShare[m] = s.OrganicNApplied[m];
    in.GrossInput[m] = s.OrganicNApplied[m] + s.OrganicNHeld[m];
    in.GrossPoolRates[m] = s.OrganicNWeighted[m];
    // The amount already starts with row 6, so the loop adds the other inputs, and those of the
    // reporting year alone.
    if (m >= kCropReportFirstMonth)
      check += s.FertiliserN[m] + irrigationN + dungN + effluentN + s.OrganicNApplied[m] + s.OrganicNHeld[m];
  }
  in.LeachCheckAmount = check;

  SoilNPoolResults out;
  CalcBlockSoilNPools(in, out);
  s.Terms(7, kNutN) = out.AnnualSuppressedInput;
  s.Terms(27, kNutN) = out.AnnualLeached;
  s.Terms(35, kNutN) = out.AnnualWetLoss;
  s.Terms(36, kNutN) = out.AnnualWithdrawn;
  s.Terms(32, kNutN) = out.MineralNChange;
  // The pools at steps 12 and 24 bracket the reporting year. SumCropBlockAnnualTerms takes the
  // difference as row 42, so it has to run after this stage.
  s.RootResiduesStart = out.PoolsAtStep12;
  s.RootResiduesEnd = out.PoolsAtStep24;

  if (RunIndex >= 1 && RunIndex <= kMaxCases && validBlock) {
    // The position in this list is the table number less one, so reordering it would move results
    // between report tables. Tables past the fourteenth take the N standing in the crop.
    const SoilNSteps* series[14] = {&out.StepImmediateAndGross, &out.StepPoolRelease, &out.StepSuppressedAndSpread,
                                    &out.StepMineralised,       &out.StepCohortRelease, &out.StepRemovalB,
                                    &out.StepRemovalA,          &out.StepWetLoss,     &out.StepLeached,
                                    &out.StepDeficit,           &out.StepMineralN,    &out.StepMineralInputA,
                                    &out.PlainCohortN,          &out.AgedCohortN};
    auto& tables = ReportStringTables.BlockSoilMonthTables;
    for (int t = 1; t <= kSoilMonthTables; ++t)
      for (int k = 1; k <= SoilNStepCount; ++k)
        tables(RunIndex, t, BlockNo, k) = t <= 14 ? (*series[t - 1])[k] : s.Model.StandingCropN[k];
  }
  if (validBlock) StoreBlockMonthlyN2OFactors(BlockNo, s.Water.Monthly);
  // Hands over the removal series that the pool model returns, not the uptake the crop model asked
  // for, as the crop's uptake from the soil.
  CalcCropBlockSoilN(s, Block, BlockNo, out.StepRemovalA);
}

// Surface and incorporated N get separate limits that are added together. Of 50 kg in a form with
// 20 incorporated, 30 goes to the first and 20 to the second. A month without fertiliser N has a
// limit of 0.
double CropFertiliserNUptakeLimit(const CropBlockState& s, int m) {
  if (m < 1 || m > CropCalendarMonths || !(s.FertiliserN[m] > 0)) return 0.0;
  const int moy = s.Calendar.MonthOfYear[m];
  if (moy < 1 || moy > 12) return 0.0;
  std::array<double, NFormCount + 1> surface{}, incorporated{};
  for (int k = 1; k <= NFormCount; ++k) {
    incorporated[k] = s.IncorporatedForms[k][m];
    surface[k] = std::max(0.0, s.FertiliserForms[k][m] - incorporated[k]);
  }
  // Rain and snow water are spread over the days of the month: 62 mm in a month of 31 days gives 2
  // mm a day.
  const double water = (s.Site.Rainfall[moy] + s.Water.SnowWater[moy]) / MonthLength[moy];  // mm a day
  auto limit = [&](bool fixedShare, const std::array<double, NFormCount + 1>& n) {
    return CalcPlantNUptakeLimit(fixedShare, n[1], n[2], n[3], n[4], n[5], s.Site.Temperature[moy],
                                 s.Water.Sand, water, s.Water.FC60, kUptakeCropTerm, kUptakeLimitShare);
  };
  return limit(false, surface) + limit(true, incorporated);
}

// Gives the male percentage in force before calendar month 1, from which CalcCropBlockSoilN starts
// its walk. Only bulls from elsewhere on an earlier pasture give 100; all other cases give 0.
double CropPriorMalePercent(const TBlockV6& Block) {
  const bool pastureBefore = Block.PreCrop == 1 || Block.PreCrop == 5 || Block.PreCrop == 6;
  return pastureBefore && Block.PriorAnimalSource == kAnimalsFromElsewhere && Block.PriorAnimalType == kBulls
             ? kAllMale
             : 0.0;
}

// Carries the percentage from month to month. A grazing sets it, a sowing, harvest, cultivation or
// crop end puts it back to 0, and other months pass Current on. Grazing is tested first, so a
// harvest month that is also grazed keeps the value of its animals.
double CropGrazingMalePercent(double Current, const TCropBlockMonthV6& Month, double FarmMalePercent) {
  const bool grazed = Month.DefolMan == 1 || Month.DefolMan == 3 || Month.Cropmanagement == CropDefoliation;
  if (grazed) {
    if (Month.FCAnimalSource != kAnimalsFromElsewhere) return FarmMalePercent;
    return Month.FCAnimalType == kBulls ? kAllMale : Current;
  }
  const int event = Month.Cropmanagement;
  if (event == CropSown || event == CropHarvest || event == CropCultivation || event == CropEnd) return 0.0;
  return Current;
}

// Builds the uptake of the twelve months that follow urine dropped in calendar month c, filed by
// month of year. For c = 20, months 20 to 24 come from the calendar and the seven after them from
// what follows it. A month c outside the calendar gives zeros.
MonthValues CropPatchUptakeDemand(const CropBlockState& s, int c, double BaseUptake,
                                  const MonthValues& UptakeTerm, const MonthValues& PET,
                                  const MonthValues& WaterInput, const CropMonthValues& PoolUptakeN) {
  MonthValues demand{};
  const CropCalendar& cal = s.Calendar;
  if (c < 1 || c > CropCalendarMonths) return demand;
  // After the calendar a fodder crop, or a calendar that ends in pasture, carries on as pasture.
  const bool pastureAfter = s.FodderCrop || cal.CropCode[CropCalendarMonths] == PastureCrop;
  for (int j = 0; j < 12; ++j) {
    const int month = c + j;
    // Steps forward from the month of year of c and wraps after December, so the twelve passes
    // fill each slot exactly once.
    const int moy = (cal.MonthOfYear[c] - 1 + j) % 12 + 1;
    const double pasture = BaseUptake * UptakeTerm[moy] * CalcLimitedRatio(j == 0, PET[moy], WaterInput[moy]);
    if (month <= CropCalendarMonths) {
      const int crop = cal.CropCode[month];
      demand[moy] =
          crop == GrazedPastureCrop || crop == PastureCrop ? pasture : kCropPatchUptake * PoolUptakeN[month];
    } else {
      demand[moy] = pastureAfter ? pasture : kPatchUptakeAfterCalendar;
    }
  }
  return demand;
}

// For each reporting month and animal type, runs a patch on the urine N and collects its losses by
// month of year, then sums them to the annual rows. Urine K is spread by drainage in the same loop
// without a patch run.
void CalcCropBlockSoilN(CropBlockState& s, TBlockV6& Block, int BlockNo, const CropMonthValues& PoolUptakeN) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  const CropCalendar& c = s.Calendar;
  // Cleared before the block number is checked, so that a number out of range leaves zeros and not
  // the results of an earlier block.
  s.Row47N = s.Row48N = s.Row49N = s.Row49K = s.Row49Ca = 0.0;
  s.PatchVolatilised.fill(0.0);
  s.PatchDenitrified.fill(0.0);
  s.PatchLeached.fill(0.0);
  if (BlockNo < 1 || BlockNo > kMaxBlocks) return;
  w.BlockDCDLeachingReduction(BlockNo) = 0.0;
  const TUrineParametersV6& params = *Block.GetUrineParameters();

  // Monthly growth of a pasture and the patch uptake of a crop, by month of year.
  MonthValues growthFactor{};
  CalcMonthlyGrowthFactors(1, s.Site.Temperature, s.Site.GrowthRates, growthFactor, params.SouthIslandFactor,
                           s.Site.MeanTemperature);
  // Divides the crop's uptake below, so a base that is not positive gives way to the default.
  const double cropBase = params.BaseUptake > 0 ? params.BaseUptake : kDefaultPatchBaseUptake;
  MonthValues water{}, uptakeTerm{}, drainage{}, fertiliserN{};
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
    const int moy = c.MonthOfYear[m];
    const int crop = c.CropCode[m];
    water[moy] = s.Site.Rainfall[moy] + s.Months.Irrigation[moy];
    // Pasture uses its growth factor directly, while a crop's uptake is expressed against the
    // base: 20 kg N with a base of 110 gives 1.4 * 20 / 110, about 0.25.
    uptakeTerm[moy] = crop == AnnualRyegrassCrop || crop == GrazedPastureCrop || crop == PastureCrop
                          ? growthFactor[moy]
                          : kCropUptakeToPatch * s.Model.CropUptake[m][kNutN] / cropBase;
    drainage[moy] = std::max(0.0, s.Water.Monthly.TopsoilDrainage[m]);
    fertiliserN[moy] = s.FertiliserN[m];
  }

  // The K of the urine leaches with the drainage.
  const double kPool = kQTKToPool * s.AverageQTK + s.Terms(1, kNutK);
  const double kPotential =
      CalcKLeachingPotential(RoundToInt(s.Site.AnnualRainfall), s.Site.SoilOrder, s.Site.SoilGroup,
                             Block.KleachingPot, s.Site.SoilDepth, Block.ParentMaterial);
  const double kCoefficient =
      CalcLeachingCoefficient(s.Water.FloodIrrigated, Block.ParentMaterial, kPool, kPotential);
  // Read here while it is still the whole drainage; ApplyCropBlockWetland later takes the drained
  // part out of the same table entry.
  const double annualDrainage = w.BlockAnnualDrainage(BlockNo);

  UrinePatchNInputs in = BlockUrinePatchSiteInputs(s, Block, BlockNo);
  in.UrineParameters = &params;
  in.LowerBreakpointDriver = annualDrainage;
  in.SixMonthSeries = drainage;
  in.MonthDrainage = drainage;
  // Nitrate of the patch is immobilised faster in a warm month (as on pastoral blocks).
  for (int m = 1; m <= 12; ++m) in.MonthImmobilisationFactor[m] = TemperatureGrowthResponse(s.Site.Temperature[m]);
  in.MonthUptakeShare = uptakeTerm;
  in.MonthWaterDemand = s.Site.PET;
  in.MonthWaterSupply = water;
  in.MonthFertiliserN = fertiliserN;
  // The crop's uptake by month is known, so the patch takes it as it stands.
  in.DirectUptake = true;
  // Patches need a soil that holds water between wilting point and saturation.
  const bool patchSoil = s.Water.Sat60 > s.Water.WP60;
  const double patchBase =
      (RegionZoneOffset(w.ModelClimateIndex) / kZoneUptakeDivisor + 1.0) * kPatchBaseUptake;

  // Animal types of one weight share a patch run in a month.
  UrinePatchRunCache patches;
  double male = CropPriorMalePercent(Block);
  // Walks the first year only to find the male percentage in force when the reporting year begins,
  // since a grazing there can still count.
  for (int m = 1; m < kCropReportFirstMonth; ++m)
    if (const TCropBlockMonthV6* month = MonthOf(Block, m))
      male = CropGrazingMalePercent(male, *month, w.BeefMalePercent);
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
    if (const TCropBlockMonthV6* month = MonthOf(Block, m))
      male = CropGrazingMalePercent(male, *month, w.BeefMalePercent);
    const int moy = c.MonthOfYear[m];
    // Depends on the month in which the urine falls, so it is rebuilt for each month and then
    // shared by all animal types.
    in.MonthUptakeDemand = CropPatchUptakeDemand(s, m, patchBase, uptakeTerm, s.Site.PET, water, PoolUptakeN);
    for (int t = 1; t <= kAnimalTypes; ++t) {
      const double urineN = w.BlockUrineExcreta(BlockNo, t, moy, kNutN);
      const double urineK = w.BlockUrineExcreta(BlockNo, t, moy, kNutK);
      const double weight = GetTypeWeightingFactor(t, male);
      // A month's urine K leaches in proportion to its part of the annual drainage: 30 kg at a
      // coefficient of 0.1 and weight 1, with 40 of 200 mm, gives 0.6 kg. This stands before the
      // skip below so that it also counts where no patch is run.
      if (IsPositive(urineK) && annualDrainage > 0)
        s.Row49K += urineK * kCoefficient * weight * drainage[moy] / annualDrainage;
      if (!IsPositive(urineN) || !patchSoil) continue;
      in.StartMonth = moy;
      in.UrineNLoad = urineN;
      in.LeachScaleB = weight;
      UrinePatchNResults r;
      patches.Calc(in, r);
      s.PatchVolatilised[moy] += r.Volatilised;
      s.PatchDenitrified[moy] += r.Denitrified;
      s.PatchLeached[moy] += r.Leached;
      w.BlockDCDLeachingReduction(BlockNo) += r.AvoidedLeaching;
    }
  }
  patches.StoreLast();
  for (int moy = 1; moy <= 12; ++moy) {
    s.Row47N += s.PatchVolatilised[moy];
    s.Row48N += s.PatchDenitrified[moy];
    s.Row49N += s.PatchLeached[moy];
  }
  // Ca leaves with the leached N in a fixed ratio, so 10 kg of patch N takes 7.86 kg Ca. It has to
  // follow the loop that sums the N.
  s.Row49Ca = kCaPerLeachedN * s.Row49N;
}

// Fills row 27 for the nutrients other than N. The N of that row comes from the soil months and
// feeds the Ca, Mg and Na terms, so it must be there already.
void CalcCropBlockFertiliserNutrients(CropBlockState& s, TBlockV6& b, int blockNo) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  const bool flood = s.Water.FloodIrrigated;
  const double depth = s.Site.SoilDepth;
  const double nLeached = s.Terms(27, kNutN);
  const double qtK = s.AverageQTK, qtCa = s.AverageQTCa, qtMg = s.AverageQTMg;
  const double drainage = blockNo >= 1 && blockNo <= kMaxBlocks ? w.BlockAnnualDrainage(blockNo) : 0.0;
  const int drainageClass = blockNo >= 1 && blockNo <= kMaxBlocks ? w.BlockDrainageClass(blockNo) : 0;
  const double potential = CalcKLeachingPotential(RoundToInt(s.Site.AnnualRainfall), order, group, b.KleachingPot,
                                                  depth, b.ParentMaterial);
  s.Terms(27, kNutP) = 0.0;
  s.Terms(27, kNutK) = CalcKLeaching(flood, b.ParentMaterial, qtK * 27.0 + s.Terms(1, kNutK), potential);
  s.Terms(27, kNutS) = CalcSLeaching(s.Terms(1, kNutS) > 0, false, RoundToInt(drainage), 0.0, flood, group,
                                     s.Site.AnionStorage, drainageClass, s.Terms(6, kNutS));
  s.Terms(27, kNutCa) = CalcCaLeaching(order, group, flood, depth, b.ParentMaterial, nLeached, qtK, qtCa, qtMg);
  // The mean Mg term weighted by lime rate, or 0 when nothing was applied, which also avoids a
  // division by zero.
  const double mgTerm = s.Fert.MgLeachingRate > 0 ? s.Fert.MgLeachingTerm / s.Fert.MgLeachingRate : 0.0;
  s.Terms(27, kNutMg) =
      CalcMgLeaching(order, group, flood, depth, b.ParentMaterial, nLeached, mgTerm, qtK, qtCa, qtMg);
  s.Terms(27, kNutNa) = CalcNaLeaching(order, group, flood, depth, b.ParentMaterial, nLeached, qtK, qtCa, qtMg);
  // Comes after the assignments above, which would otherwise wipe it out. N is increased as well,
  // but only after it has served as input to the other nutrients.
  if (s.Water.IrrigationDrainage > 0)
    for (int n = 1; n <= kNutrients; ++n) s.Terms(27, n) += s.IrrigationDrainageNutrients[n];
}

// Works out the P lost in runoff and drains, despite the name, and scales the other nutrients of
// effluent and solids by it. It reads the effluent rows, the fertiliser forms and the water
// balance, and leaves runoff in row 28 and drain losses in row 55.
void CalcCropBlockIrrigation(CropBlockState& s, TBlockV6& b, int blockNo, int region, int liquidDisposal) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  if (blockNo < 1 || blockNo > kMaxBlocks) return;
  BlockPRunoffInputs in;
  in.RegionClass = region;
  in.EffluentBlockType = liquidDisposal;
  in.SoilPTest = RoundToInt(s.AverageOlsenP);
  in.AnnualIrrigation = RoundToInt(w.BlockAnnualIrrigation(blockNo));
  in.AnnualRainfall = s.Site.AnnualRainfall;
  in.WaterValues.fill(0.0);  // the crop copy has no monthly runoff series of its own
  // Spreads the irrigation P of row 8 evenly over the water supplied: 0.5 kg on 500 mm is 0.001 kg
  // per mm, so a month with 100 mm carries 0.1 kg.
  const double irrigationP =
      s.Water.IrrigationSupplied > 0 ? s.Terms(8, kNutP) / s.Water.IrrigationSupplied : 0.0;  // kg P/ha per mm
  for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) {
    const int moy = s.Calendar.MonthOfYear[m];
    for (int k = 1; k <= PFormCount && k <= PRunoffSourceSeries; ++k) in.Sources[k][moy] = s.SecondForms[k][m];
    // Fertiliser forms fill the source series from the first one up; irrigation P takes the last
    // one and is written after them.
    in.Sources[PRunoffSourceSeries][moy] = irrigationP * s.Months.Irrigation[moy];
  }
  in.AnimalsPresent = w.BlockAnimalTypeShare(blockNo, 5) > 0;
  const auto& p = s.Effluent.MonthlyP;
  // This order fixes the indices used further down, where 0, 1 and 4 are the farm's and the
  // village's liquids and 2 and 3 the imported ones.
  in.EffluentP = {p[FarmDairyLiquid], p[PadLiquid], p[ImportedDairy], p[ImportedPig], p[VillageLiquid]};
  in.AppliedP = {p[FarmSolids], p[ImportedSolids]};
  CalcBlockPRunoffLoss(b, blockNo, in, s.PRunoff);

  std::array<double, 6> c = PLossComponentsOf(PLossValuesOf(s.PRunoff));
  // Doubled before being stored, so that the block's table and the P of row 28 hold the same
  // figures. Components 4 and 5, which go to the drains, are left as they are.
  for (int k = 1; k <= 3; ++k) c[k] *= 2.0;
  for (int k = 1; k <= 5; ++k) w.BlockPLossComponents(blockNo, k) = c[k];

  NutrientValues soil{};
  CalcSoilParameterNutrientTerms(s.Site.SoilOrder, s.Site.SoilGroup, b.Topsoiltexture, soil, b.DeerPace,
                                 w.BlockAnimalTypeShare(blockNo, 5) > 0, 0.0, true,
                                 s.Terms(4, kNutN) + s.Terms(13, kNutN) + s.Terms(19, kNutN), s.Terms(1, kNutN),
                                 w.BlockAnimalTypeShare(blockNo, 1), w.BlockAnimalTypeShare(blockNo, 2),
                                 w.BlockAnimalTypeShare(blockNo, 4), w.BlockTopographyClass(blockNo),
                                 w.BlockAnnualRunoff(blockNo));
  auto rowOf = [&](int row) {
    NutrientValues v{};
    for (int n = 1; n <= kNutrients; ++n) v[n] = s.Terms(row, n);
    return v;
  };
  const BlockPRunoffLoss& r = s.PRunoff;
  NutrientValues runoffPart{}, drainPart{};
  AddNutrientsScaledByP(rowOf(13), rowOf(19), rowOf(14), rowOf(20), runoffPart, drainPart,
                        {r.EffluentP[0], r.EffluentP[1], r.EffluentP[4]},
                        {r.EffluentDrainedP[0], r.EffluentDrainedP[1], r.EffluentDrainedP[4]},
                        {r.EffluentP[2], r.EffluentP[3]}, {r.EffluentDrainedP[2], r.EffluentDrainedP[3]}, r.AppliedP[0],
                        r.AppliedDrainedP[0], r.AppliedP[1], r.AppliedDrainedP[1]);
  for (int n = 1; n <= kNutrients; ++n) {
    // Row 28 is set anew while row 55 is added to. The P that both receive in this loop is
    // replaced by the loss components right after it.
    s.Terms(28, n) = soil[n] + runoffPart[n];
    s.Terms(55, n) += drainPart[n];
  }
  s.Terms(28, kNutP) = c[1] + c[2] + c[3];
  // Replaces whatever P row 55 held, so this stage has to run before ApplyCropBlockWetland adds
  // its share to that row.
  s.Terms(55, kNutP) = c[4] + c[5];
}

// Moves the fraction f of the leached nutrients and of the urine patch losses to row 55 and lowers
// the drainage to match. With f 0.25, 40 kg in row 27 becomes 30 there and 10 in row 55. A second
// call on the same state would move a quarter of the remainder again.
void ApplyCropBlockWetland(CropBlockState& s, TBlockV6& b, int blockNo) {
  // Reset before the early return, so a block without drains reports no drained water.
  s.Water.DrainedWater = 0.0;
  const double f = s.Water.DrainageFraction;
  if (b.DrainageMethod < 1 || !(f > 0) || blockNo < 1 || blockNo > kMaxBlocks) return;
  for (int n = 1; n <= kNutrients; ++n) {
    // Added before row 27 is reduced; in the other order f would apply to what is left, and the
    // moved and remaining parts would no longer make up the whole.
    s.Terms(55, n) += f * s.Terms(27, n);
    s.Terms(27, n) *= 1 - f;
  }
  s.Terms(55, kNutN) += f * s.Row49N;
  s.Terms(55, kNutK) += f * s.Row49K;
  s.Terms(55, kNutCa) += f * s.Row49Ca;
  s.Row49N *= 1 - f;
  s.Row49K *= 1 - f;
  s.Row49Ca *= 1 - f;
  // A reference into the shared table, so the subtraction below changes the block's stored annual
  // drainage for whatever reads it afterwards.
  double& drainage = ModelWorkingArrays.BlockAnnualDrainage(blockNo);
  s.Water.DrainedWater = f * drainage;
  drainage -= s.Water.DrainedWater;
}

void CalcCropBlockOrganicMatterChange(CropBlockState& s, TBlockV6& b, int blockNo) {
  const double e = ConvertOlsenPBySoil(s.Site.SoilOrder, s.Site.SoilGroup, s.AverageOlsenP) * 0.05;
  // Anion storage is a percentage: with e at 4 and a storage of 40, the row gets 4 * 0.75 * 40 /
  // 100 = 1.2.
  s.Terms(33, kNutP) = e * 0.75 * s.Site.AnionStorage / 100.0;
  double shares = 0.0;
  if (blockNo >= 1 && blockNo <= kMaxBlocks)
    for (int m = 1; m <= 12; ++m) shares += ModelWorkingArrays.BlockMonthlyGrowthShare(blockNo, m);
  // Weighted by the block's monthly pasture growth shares, so a block number out of range, or a
  // year without pasture growth, gives 0.
  s.Terms(31, kNutP) = e * shares;
  const double production =
      blockNo >= 1 && blockNo <= kMaxBlocks ? ModelWorkingArrays.BlockPastureGrown(blockNo) : 0.0;
  s.Terms(31, kNutS) = CalcWeightedNetInput(RoundToInt(s.Site.SulphateTest), 0.9, production,
                                            (s.Terms(14, kNutS) + s.Terms(20, kNutS)) / 0.03,
                                            (s.Terms(13, kNutS) + s.Terms(19, kNutS)) / 0.03, 0.0);
  (void)b;
}

// Derives the rest of row 18 from its N, which must be set beforehand: 50 kg N gives 5 kg each of
// P and S, and the other four nutrients become 0.
void SplitCropBlockStartValue(CropBlockState& s) {
  const double n = s.Terms(18, kNutN);
  s.Terms(18, kNutP) = n / 10.0;
  s.Terms(18, kNutS) = n / 10.0;
  for (int k : {kNutK, kNutCa, kNutMg, kNutNa}) s.Terms(18, k) = 0.0;
}

// Closes the annual rows from the crop model's months and the soil pools, so both have to be
// finished. Row 26 is added to without being cleared, so a repeated call would count the harvests
// twice.
void SumCropBlockAnnualTerms(CropBlockState& s) {
  for (int n = 1; n <= kNutrients; ++n) {
    for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) s.Terms(26, n) += s.Model.HarvestedProduct[m][n];
    s.Terms(41, n) = s.Model.StandingCropAt24[n] - s.Model.StandingCropAt12[n] + s.Model.CropUptake[12][n];
    s.Terms(42, n) = s.RootResiduesEnd[n] - s.RootResiduesStart[n];
    // N is spared because its row 32 already holds the change in mineral N from the soil pools;
    // the other nutrients have no such pool here.
    if (n >= kNutP) s.Terms(32, n) = 0.0;
    // Crop residues removed, burnt off or eaten in the reporting year.
    s.Terms(40, n) = 0.0;
    for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) s.Terms(40, n) += s.Model.ResidueOfftake[m][n];
  }
}

}  // namespace tarvo::farm
