/*
 * Turns a block's entries into the values its models start from: soil depths and texture, water
 * limits by soil layer, nutrient release, irrigation defaults, effluent nutrients and a yearly
 * value spread over 24 months. Depths and texture take the block's own entry first and the
 * soil-map description second, while water contents take the soil map first. StoreBlockSmapValues
 * writes into that description, so it changes what the depth, texture and water lookups return
 * afterwards. Layers worked out from soil properties are kept in a small store that lasts between
 * calls and is keyed by their inputs.
 */
#include "farm/processes/block_soil_inputs.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/science/kept_results.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {

namespace {

constexpr double kCmPerM = 100;
constexpr int kPhosphorusRelease = 1;  // soil parameter key

// Soil water source.
constexpr int kSmapWaterContents = 1, kBlockWaterContents = 2, kNoWaterContents = 3;

// Soil-map layer bands: layers 1..3, 4..6 and the (at most nine) layers from 7 on.
constexpr int kTopBandFirst = 1, kMidBandFirst = 4, kLowBandFirst = 7, kLowBandLast = SoilLayerCount,
              kBandLayers = 3;

// Effluent: N lost from the liquid kinds and the share that stays.
constexpr double kDairyLiquidNLoss = 0.19, kPigLiquidNLoss = 0.4;
constexpr double kEffluentWaterDepth = 0.021;
constexpr int kPondSolidsKind = 1;

// Irrigation systems and the settings that ask for defaults.
constexpr int kAssessedFrom = 3;  // SMassessment from which the soil moisture is measured
constexpr int kUseBoth = 3;       // SMuse below which the depth and return period are fixed

// A description counts as present only when it has a soil order above 0; without one its depths,
// texture and stoniness are ignored even if they are filled in.
TSmapSiblingV6* PresentDescription(TBlockV6& block) {
  TSmapSiblingV6* d = block.GetSmapSibling();
  return d->Soilorder > 0 ? d : nullptr;
}

// An own entry of 0 or less means not entered, so a block cannot use 0 to override the
// description. The result is 0 when neither has a value.
int32_t WithFallback(int32_t own, const TSmapSiblingV6* d, int32_t TSmapSiblingV6::*field) {
  if (own > 0) return own;
  return d != nullptr ? d->*field : 0;
}

// Mean of layers first..last of an array, stopping at the first zero wilting point; n the layers used.
double BandMean(const SoilLayerValues& values, const SoilLayerValues& wp, int first, int last, int& n) {
  double sum = 0;
  n = 0;
  for (int layer = first; layer <= last; ++layer) {
    // The wilting point marks the end of the profile for each property averaged, so that all the
    // means of a band cover the same layers. Wilting points of 10, 14 and 0 from layer 7 on give n
    // = 2 and a mean of 12.
    if (wp[layer] == 0) break;
    sum += values[layer];
    ++n;
  }
  // A band whose first layer is already empty gives n = 0 and a mean of 0; callers look at n to
  // tell this from a real mean.
  return n > 0 ? sum / n : 0.0;
}

// Divides by three whatever the layers hold, so a zero layer pulls the mean down, unlike in
// BandMean.
double PlainMean(const SoilLayerValues& values, int first) {
  double sum = 0;
  for (int layer = first; layer < first + kBandLayers; ++layer) sum += values[layer];
  return sum / kBandLayers;
}

// Table A: default depth (mm) and return period (days) by system and available water (mm).
void DepthAndReturnPeriod(int system, int option, double awc, int& depth, int& returnPeriod) {
  // Zeroed first, so a system outside 1..7 gives no depth and no return period.
  depth = returnPeriod = 0;
  switch (system) {
    case 1:
      if (awc < 55) {
        depth = 15;
        returnPeriod = 3;
      } else if (awc < 75) {
        depth = 22;
        returnPeriod = 4;
      } else {
        depth = 25;
        returnPeriod = 5;
      }
      break;
    case 2:
      depth = awc < 65 ? 45 : awc < 85 ? 50 : awc < 110 ? 55 : 60;
      // The return period changes at more limits than the depth. Available water of 80 mm gives 50
      // mm every 8 days, while 70 mm gives the same 50 mm every 7 days.
      returnPeriod = awc < 65 ? 6 : awc < 75 ? 7 : awc < 85 ? 8 : awc < 95 ? 9 : awc < 110 ? 10 : 12;
      // Option 2 halves both values, so 50 mm every 8 days becomes 25 mm every 4. Dividing by 2.0
      // keeps the half of an odd value for RoundToInt to settle, where integer division would cut
      // it off.
      if (option == 2) {
        depth = RoundToInt(depth / 2.0);
        returnPeriod = RoundToInt(returnPeriod / 2.0);
      }
      break;
    case 3:
      depth = option == 1 ? 65 : 33;
      returnPeriod = option == 1 ? 14 : 7;
      break;
    case 4:
    case 5:
      depth = 65;
      returnPeriod = 7;
      break;
    case 6:
    case 7:
      depth = 85;
      returnPeriod = 14;
      break;
    default:
      break;
  }
}

// Table B: trigger point (percent of available water) by system and available water (mm).
int TriggerPointOf(int system, int option, double awc) {
  switch (system) {
    case 1:
      return awc < 65    ? 50
             : awc < 75  ? 53
             : awc < 85  ? 56
             : awc < 95  ? 61
             : awc < 110 ? 63
             : awc < 130 ? 67
             : awc < 150 ? 70
                         : 71;
    case 2:
      return awc < 105 ? 50 : awc < 125 ? 62 : awc < 145 ? 67 : 72;
    case 3:
      // System 3 has limits of its own only for options other than 1; with option 1 it shares
      // those of systems 4 and 5.
      if (option != 1) return awc < 125 ? 50 : awc < 145 ? 55 : 60;
      [[fallthrough]];
    case 4:
    case 5:
      return awc < 45 ? 50 : awc < 55 ? 55 : 60;
    case 6:
    case 7:
      return 50;
    default:
      return 0;
  }
}

bool IsSprinklerSystem(int system) { return system == 1 || system == 3; }  // pivots and spraylines
bool IsLargeDoseSystem(int system) { return system == 2 || system == 4 || system == 5; }

// Adds `scale` x a kind's amounts to a record.
void AddPerHa(NutrientValues& record, const NutrientValues& amounts, double scale) {
  for (int k = 1; k <= NutrientCount; ++k) record[k] += scale * amounts[k];
}

}  // namespace

// The stored depths are whole centimetres and the result is in metres: 45 gives 0.45. The result
// is 0 when no depth is known.
double GetBlockSoilDepth(TBlockV6& block) {
  return WithFallback(block.NonStdDepth, PresentDescription(block), &TSmapSiblingV6::NonStdDepth) / kCmPerM;
}
double GetBlockImpededLayerDepth(TBlockV6& block) {
  return WithFallback(block.ImpededLayerDepth, PresentDescription(block),
                      &TSmapSiblingV6::ImpededLayerDepth) /
         kCmPerM;
}
double GetBlockMaxRootDepth(TBlockV6& block) {
  return WithFallback(block.MaxRootDepth, PresentDescription(block), &TSmapSiblingV6::MaxRootDepth) / kCmPerM;
}

void GetBlockSoilTexture(TBlockV6& block, int32_t& textureGroup, bool& topStony, int32_t& parentMaterial) {
  const TSmapSiblingV6* d = PresentDescription(block);
  textureGroup = WithFallback(block.TextureGroup, d, &TSmapSiblingV6::TextureGroup);
  parentMaterial = WithFallback(block.ParentMaterial, d, &TSmapSiblingV6::ParentMaterial);
  // Either source can make the topsoil stony. A false on the block does not cancel a true in the
  // description, unlike the two numbers above, where the block's own entry wins.
  topStony = block.TopStony || (d != nullptr && d->TopStony);
}

// A first-band wilting point above 0 stands for the whole set of water contents being filled in.
// CalcBlockSoilLayers makes the same choice itself, so the two must change together.
int GetBlockSoilWaterSource(TBlockV6& block) {
  if (block.GetSmapSibling()->SMWP1 > 0) return kSmapWaterContents;
  if (block.GetSoilwatercontents()->SMWP1 > 0) return kBlockWaterContents;
  return kNoWaterContents;
}

// Condenses the layer arrays into the three depth bands of the block's soil-map description, which
// LayersFromBands can later spread over the layers again. A positive rounded first wilting point
// makes the soil map the block's water source from then on.
void StoreBlockSmapValues(TBlockV6& block, int32_t soilOrder, const SoilLayerValues& wiltingPoint,
                          double impededLayerDepth, double maxRootDepth, const SoilLayerValues& fieldCapacity,
                          const SoilLayerValues& saturation) {
  TSmapSiblingV6& d = *block.GetSmapSibling();
  d.SMWP1 = RoundToInt(PlainMean(wiltingPoint, kTopBandFirst));
  d.SMFC1 = RoundToInt(PlainMean(fieldCapacity, kTopBandFirst));
  d.SMmax1 = RoundToInt(PlainMean(saturation, kTopBandFirst));
  d.SMWP2 = RoundToInt(PlainMean(wiltingPoint, kMidBandFirst));
  d.SMFC2 = RoundToInt(PlainMean(fieldCapacity, kMidBandFirst));
  d.SMmax2 = RoundToInt(PlainMean(saturation, kMidBandFirst));
  int n = 0;
  const double wp3 = BandMean(wiltingPoint, wiltingPoint, kLowBandFirst, kLowBandLast, n);
  // When layer 7 has no wilting point the third band is not written and keeps what it held before.
  if (n > 0) {
    d.SMWP3 = RoundToInt(wp3);
    d.SMFC3 = RoundToInt(BandMean(fieldCapacity, wiltingPoint, kLowBandFirst, kLowBandLast, n));
    d.SMmax3 = RoundToInt(BandMean(saturation, wiltingPoint, kLowBandFirst, kLowBandLast, n));
  }
  // A soil order above 0 makes the description present, so the depth and texture lookups start to
  // fall back on it.
  d.Soilorder = soilOrder;
  // Back to whole centimetres, the reverse of the depth lookups: 0.456 m is stored as 46, and the
  // millimetres are lost.
  d.ImpededLayerDepth = RoundToInt(impededLayerDepth * kCmPerM);
  d.MaxRootDepth = RoundToInt(maxRootDepth * kCmPerM);
}

void GetBlockMonthlyPastureNP(TBlockV6& block, MonthValues& n, MonthValues& p) {
  n.fill(0);
  p.fill(0);
  if (block.BlockType != 1 && block.BlockType != 3) return;
  // Counted once: the months are read many times a run, by the maintenance solver among others.
  const int months = ChildCountOfClass<TBlockMonthV6>(&block);
  // A pasture block without month entries leaves with zeros, even when it has a yearly pasture N
  // figure.
  if (months < 1) return;
  const TBlockMonthV6* first = ChildOfClass<TBlockMonthV6>(&block, 0);
  // The first month decides for the whole year. If its N is zero, each month takes the block's
  // figure; if not, the months' own values are used, including a zero in a later month. P is
  // decided separately and has no block figure to fall back on, so it becomes 0.
  const bool ownN = IsZero(first->PastureN);
  const bool noP = IsZero(first->PastureP);
  for (int m = 1; m <= MonthsPerYear; ++m) {
    // Months beyond the number of children get null, and so the block's N and no P.
    const TBlockMonthV6* month = m == 1        ? first
                                 : m <= months ? ChildOfClass<TBlockMonthV6>(&block, m - 1)
                                               : nullptr;
    n[m] = ownN || month == nullptr ? block.pastureN : month->PastureN;
    p[m] = noP || month == nullptr ? 0.0 : month->PastureP;
  }
}

// N (1) and S (4) are set to 0 as no soil release is counted for them. H (8) is not written, so
// the caller's value stays in place.
void CalcBlockSoilNutrientRelease(TBlockV6& block, NutrientValues& release, double x, double kInput,
                                  double meanTemp, double annualRain) {
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(block, order, group);
  release[1] = 0;
  release[4] = 0;
  release[2] = SoilParameter(kPhosphorusRelease, order, group, 0, 0, 0, false);
  release[3] = CalcSoilKRelease(block.Kres, order, group, block.typkc, block.GetSmapSibling()->kc,
                                block.KreserveTest, x, kInput);
  release[5] = CalcSoilCaRelease(order, group, meanTemp, annualRain, block.Coast);
  release[6] = CalcSoilMgRelease(order, group, meanTemp, annualRain, block.Coast);
  release[7] = CalcSoilNaRelease(order, group, meanTemp, annualRain, block.Coast);
}

// Gives one nutrient without working out the others. The cases repeat the calls of
// CalcBlockSoilNutrientRelease and must be kept in step with them; N, S and H come out as 0.
double CalcBlockSoilNutrientReleaseOf(TBlockV6& block, int nutrient, double x, double kInput, double meanTemp,
                                      double annualRain) {
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(block, order, group);
  switch (nutrient) {
    case 2:
      return SoilParameter(kPhosphorusRelease, order, group, 0, 0, 0, false);
    case 3:
      return CalcSoilKRelease(block.Kres, order, group, block.typkc, block.GetSmapSibling()->kc,
                              block.KreserveTest, x, kInput);
    case 5:
      return CalcSoilCaRelease(order, group, meanTemp, annualRain, block.Coast);
    case 6:
      return CalcSoilMgRelease(order, group, meanTemp, annualRain, block.Coast);
    case 7:
      return CalcSoilNaRelease(order, group, meanTemp, annualRain, block.Coast);
    default:
      return 0.0;
  }
}

// Lists only the pairs that are ruled out, so an option of 0 or a system outside 1..7 passes. Such
// a system then finds no entry in the tables and gets zeros.
bool IsIrrigationTypeValid(int system, int defaultOption) {
  if (system == 1 && defaultOption == 2) return false;
  if ((system == 2 || system == 3) && defaultOption == 3) return false;
  if (system >= 4 && system <= 7 && defaultOption == 2) return false;
  return true;
}

IrrigationDefaults GetIrrigationDefaults(const TIrrManagementMonV6& month, int system, double awc) {
  IrrigationDefaults d;
  // An application depth or a frost setting entered for the month rules out defaults, and the
  // record goes back as it was constructed.
  if (month.ApplicationDepth != 0 || IsNonZero(month.FrostDegree) || month.FrostHours != 0 ||
      month.FrostDays != 0)
    return d;
  // Only the scheduling settings count: the input method, frost and depth are left out, so the month
  // has data when one of them is entered (at least 1).
  const bool scheduled = month.SMassessment >= 1 || month.SMuse >= 1 || month.DefaultOption >= 1 ||
                         month.SpecifiedDepth >= 1 || month.MaximumDepth >= 1 || month.ReturnPeriod >= 1 ||
                         month.CriticalMethod >= 1 || month.TriggerPoint >= 1 || month.TargetPoint >= 1 ||
                         month.UseOutwash >= 1;
  const int option = month.DefaultOption;
  if (!scheduled || !IsIrrigationTypeValid(system, option)) return d;

  const bool assessed = month.SMassessment >= kAssessedFrom;
  const int use = month.SMuse;
  // Must come before the two blocks below, which clear one of the two table values again. For a
  // measured system 1 with 60 mm of water the table gives 22 mm every 4 days; use 1 keeps the 22
  // mm and use 2 keeps the 4 days.
  if (use < kUseBoth) DepthAndReturnPeriod(system, option, awc, d.Depth, d.ReturnPeriod);
  // Use 2 fixes the return period and lets the depth vary, so the depth becomes a range, 5 to 40
  // mm for systems 1 and 3, with a target point to fill to.
  if (assessed && use == 2) {
    d.Depth = 0;
    d.MinimumDepth = IsSprinklerSystem(system) ? 5 : IsLargeDoseSystem(system) ? 10 : 0;
    d.MaximumDepth = IsSprinklerSystem(system) ? 40 : IsLargeDoseSystem(system) ? 60 : 0;
  }
  // Use 1 fixes the depth and lets the timing vary, so the return period gives way to a shortest
  // interval and a trigger point. With use 3 neither comes from the table, and both the trigger
  // and the target are set.
  if (assessed && use == 1) {
    d.ReturnPeriod = 0;
    d.MinimumReturnPeriod = IsSprinklerSystem(system) ? 3 : IsLargeDoseSystem(system) ? 5 : 0;
  }
  if (assessed && (use == 2 || use == 3)) d.TargetPoint = system >= 1 && system <= 5 ? 95 : 0;
  if (assessed && (use == 1 || use == 3)) d.TriggerPoint = TriggerPointOf(system, option, awc);
  d.CriticalMethod = assessed ? 1 : 0;
  return d;
}

void GetIrrigationDefaults(const TIrrManagementMonV6& month, int system, int& depth, double awc,
                           int& returnPeriod, int& minimumDepth, int& maximumDepth, int& minimumReturnPeriod,
                           int& targetPoint, int& triggerPoint, int& criticalMethod) {
  const IrrigationDefaults d = GetIrrigationDefaults(month, system, awc);
  depth = d.Depth;
  returnPeriod = d.ReturnPeriod;
  minimumDepth = d.MinimumDepth;
  maximumDepth = d.MaximumDepth;
  minimumReturnPeriod = d.MinimumReturnPeriod;
  targetPoint = d.TargetPoint;
  triggerPoint = d.TriggerPoint;
  criticalMethod = d.CriticalMethod;
}

// Gathers the effluent reaching the block as yearly records per hectare and as monthly N and P by
// kind. Liquids and imports come first, then the N loss is taken from their monthly series, then
// solids are added, so solids bear no such loss.
void CalcBlockEffluentInputs(TBlockV6& block, int blockNo, const EffluentSources& sources,
                             BlockEffluentInputs& out) {
  out = BlockEffluentInputs{};
  // On a block of type 1 only the effluent area receives liquid, so amounts are scaled to the
  // whole block: with 40 percent, 500 kg over a 10 ha source area becomes 0.4 x 500 / 10 = 20
  // kg/ha. Other types count in full.
  const double a = block.BlockType == 1 ? block.AreaEffluent / 100.0 : 1.0;
  const bool blockMonths = ModelWorkingArrays.BlockInputFlags.EffluentMonths(blockNo);
  // When the block has application months of its own, they replace the model's months for each
  // liquid and imported kind.
  auto applies = [&](int m, bool modelMonth) { return blockMonths ? block.GetMonEffApp(m) : modelMonth; };

  // Liquid kinds: a kind with no receiving area has nothing to give the block.
  auto liquid = [&](const LiquidEffluentSource& src, EffluentKind kind, auto modelMonth) {
    if (!IsPositive(src.Area)) return;
    for (int m = 1; m <= MonthsPerYear; ++m) {
      if (!applies(m, modelMonth(m))) continue;
      // The amounts of a liquid source are taken as those of one month and added for each month
      // that applies, so three application months add them three times. The imported kinds below
      // hold yearly amounts instead.
      AddPerHa(out.Liquid, src.Amounts, a / src.Area);
      out.MonthlyN[kind][m] = a * src.Amounts[1] / src.Area;
      out.MonthlyP[kind][m] = a * src.Amounts[2] / src.Area;
    }
  };
  if (block.LiquidEffluentBlock)
    liquid(sources.FarmDairy, FarmDairyLiquid, [&](int m) {
      return IsNonZero(sources.FarmDairyMonthsA[m]) || IsNonZero(sources.FarmDairyMonthsB[m]);
    });
  if (block.BlockEffWPliquid)
    liquid(sources.Pad, PadLiquid, [&](int m) {
      // The pad gives effluent in a month when its entries summed over the animal types are above
      // 0.
      double sum = 0;
      for (int t = 1; t <= kAnimalTypes; ++t) sum += sources.PadMonths(t, m);
      return sum > 0;
    });
  if (block.EffVillage) liquid(sources.Village, VillageLiquid, [](int) { return true; });

  // An imported kind enters the record once, in its first application month; a block with no
  // application month receives none of it.
  if (block.EffImportDairy && IsPositive(sources.ImportDairy.Area)) {
    const LiquidEffluentSource& src = sources.ImportDairy;
    const double annualN = src.Amounts[1];
    bool added = false;
    for (int m = 1; m <= MonthsPerYear; ++m) {
      if (!applies(m, true)) continue;
      if (!added) AddPerHa(out.Imported, src.Amounts, a / src.Area);
      added = true;
      out.MonthlyN[ImportedDairy][m] = a * sources.ImportDairyMonthlyN[m] / src.Area;
      // P follows the monthly N pattern; without N to follow it is spread evenly.
      const double share =
          IsPositive(annualN) ? sources.ImportDairyMonthlyN[m] / annualN : 1.0 / MonthsPerYear;
      // With 24 kg P a year on 10 ha, the whole block covered and 30 of the year's 120 kg N in
      // this month, the share is 0.25 and the month gets 0.6 kg/ha.
      out.MonthlyP[ImportedDairy][m] = a * src.Amounts[2] / src.Area * share;
    }
  }
  if (block.EffImportPig && IsPositive(sources.ImportPig.Area)) {
    const LiquidEffluentSource& src = sources.ImportPig;
    bool added = false;
    for (int m = 1; m <= MonthsPerYear; ++m) {
      if (!applies(m, true)) continue;
      if (!added) AddPerHa(out.Imported, src.Amounts, a / src.Area);
      added = true;
      // Each application month gets a twelfth of the yearly amount, however many months apply.
      out.MonthlyN[ImportedPig][m] = a * src.Amounts[1] / MonthsPerYear / src.Area;
      out.MonthlyP[ImportedPig][m] = a * src.Amounts[2] / MonthsPerYear / src.Area;
    }
  }

  for (int m = 1; m <= MonthsPerYear; ++m) {
    auto& n = out.MonthlyN;
    // The loss has to be read before the series are reduced below. Of 10 kg N from dairy 1.9 is
    // lost and 8.1 stays; of 10 kg from pigs 4 is lost and 6 stays. The yearly records keep the N
    // before this loss.
    out.LiquidNLost[m] = kDairyLiquidNLoss * (n[FarmDairyLiquid][m] + n[PadLiquid][m] + n[ImportedDairy][m]) +
                         kPigLiquidNLoss * (n[ImportedPig][m] + n[VillageLiquid][m]);
    for (EffluentKind k : {FarmDairyLiquid, PadLiquid, ImportedDairy}) n[k][m] *= 1 - kDairyLiquidNLoss;
    for (EffluentKind k : {ImportedPig, VillageLiquid}) n[k][m] *= 1 - kPigLiquidNLoss;
  }

  const int solids = ChildCountOfClass<TSolidEffAppV6>(&block);
  for (int i = 0; i < solids; ++i) {
    const TSolidEffAppV6& app = *ChildOfClass<TSolidEffAppV6>(&block, i);
    const int kind = app.SolidEffType;
    // The kind indexes the source arrays, so one out of range is skipped, as is a kind with no
    // receiving area, which would otherwise divide by zero.
    if (kind < 1 || kind > SolidEffluentKinds || !IsPositive(sources.SolidAreas[kind])) continue;
    const bool imported = kind >= 7 && kind <= 9;
    NutrientValues& record = imported ? out.ImportedSolidsRecord : out.FarmSolidsRecord;
    const EffluentKind series = imported ? ImportedSolids : FarmSolids;
    const double fraction = kind == kPondSolidsKind ? sources.PondSolidsFraction : 1.0;
    // An application without a valid month still counts in the yearly record but appears in no
    // monthly series.
    const bool inYear = app.Month >= 1 && app.Month <= MonthsPerYear;
    for (int k = 1; k <= NutrientCount; ++k) {
      const double share = sources.SolidAmounts[kind][k] / sources.SolidAreas[kind] * fraction;
      // Written as a negation so that a share that is not a number is dropped together with zero
      // and negative ones.
      if (!(share > 0)) continue;
      record[k] += share;
      if (inYear && k == 1) out.MonthlyN[series][app.Month] += share;
      if (inYear && k == 2) out.MonthlyP[series][app.Month] += share;
    }
  }

  // H is summed with the sign the sources give and turned round once here. Anything added to these
  // records after this point must already carry the turned sign.
  for (NutrientValues* r : {&out.Liquid, &out.Imported, &out.FarmSolidsRecord, &out.ImportedSolidsRecord})
    (*r)[8] = -(*r)[8];
  out.WaterDepths.fill(kEffluentWaterDepth);
}

// Spreads the block's second value over months 13..24 in proportion to the animals' monthly
// pattern summed over the types. A first value of 0 or less leaves the 24 months at 0, whatever
// the second value is.
void DistributeBlockValueByMonth(int blockNo, int blockKind, int startMonth, const BlockMonthPattern& pattern,
                                 BlockMonth24& values, double& ratio) {
  values.fill(0);
  ratio = 0;
  MonthValues sums{};
  double total = 0;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    for (int t = 1; t <= kAnimalTypes; ++t)
      sums[m] += pattern.A(t) * pattern.FeedShare1(t, m) + pattern.B(t, m) + pattern.C(t, m) +
                 pattern.D(t) * pattern.FeedShare3(t, m) + pattern.E(t, m) +
                 pattern.F(t) * pattern.FeedShare2(t, m) + pattern.G(t, m);
    total += sums[m];
  }
  const double first = pattern.FirstValues(blockNo), second = pattern.SecondValues(blockNo);
  if (first > 0) {
    // The start month is the one before the first month filled. With 6, values[13] takes the share
    // of month 7 and values[24] that of month 6. A start outside 1..12 counts as 12, so the year
    // runs from month 1.
    int m = startMonth >= 1 && startMonth <= MonthsPerYear ? startMonth : MonthsPerYear;
    for (int k = 1; k <= MonthsPerYear; ++k) {
      m = m >= MonthsPerYear ? 1 : m + 1;
      // Without an animal pattern the value is spread evenly.
      const double share = IsPositive(total) ? sums[m] / total : 1.0 / MonthsPerYear;
      values[12 + k] = second * share;
      // Block kinds 1 and 4 repeat the same year in months 1..12; for other kinds those months
      // stay 0.
      if (blockKind == 1 || blockKind == 4) values[k] = values[12 + k];
    }
  }
  // Stays 0 unless the first value is the larger. First 100 and second 4 give 0.4, while second 20
  // gives 2, which is capped at 0.5.
  if (first > second && IsPositive(first)) ratio = std::min(second * 10 / first, 0.5);
}

namespace {

constexpr int kSandParam = 26, kBulkDensityParam = 9;

template <class Contents>
void LayersFromBands(const Contents& c, SoilLayerValues& sat, SoilLayerValues& fc, SoilLayerValues& wp) {
  // The bands are read by position: saturation, field capacity and wilting point of each band from
  // the top down. The casts are needed because a braced list does not accept a run-time integer as
  // a double.
  const std::array<double, 9> bands = {double(c.SMmax1), double(c.SMFC1), double(c.SMWP1),
                                       double(c.SMmax2), double(c.SMFC2), double(c.SMWP2),
                                       double(c.SMmax3), double(c.SMFC3), double(c.SMWP3)};
  FillSoilLayersByDepthBand(false, sat, fc, wp, 0.0, bands);
}

}  // namespace

BlockSoilConstants GetBlockSoilConstants(TBlockV6& b, int order, int group) {
  const TSmapSiblingV6& d = *b.GetSmapSibling();
  BlockSoilConstants c;
  c.Carbon = DefaultSoilCarbon(b.Topsoiltexture, order, group, b.carbon, d.carbon, b.typcarbon);
  // Zeros stand in for the block's values, so sand depends on soil order and group alone, while
  // bulk density below also takes the typical, soil-map and entered values.
  c.Sand = RoundToInt(SoilParameter(kSandParam, order, group, 0, 0, 0, false));
  c.BulkDensity = RoundToInt(SoilParameter(kBulkDensityParam, order, group, b.typBD, d.BD, b.BD, false));
  return c;
}

namespace {

// Every input of one soil's worked-out layers, compared by its bytes.
struct SoilLayerArgs {
  // Part of the key because the same inputs can give slightly different doubles under another
  // rounding mode.
  int Rounding = 0;  // the floating-point rounding mode
  // Whatever the layer calculation reads from the block or its description must have a field here;
  // otherwise two soils that differ only in that value would share one set of layers.
  int Order = 0, Group = 0, TopsoilClay = 0, TextureGroup = 0, Material = 0;
  int Topsoiltexture = 0, TypicalBD = 0, SiblingBD = 0, EnteredBD = 0;
  bool Stony = false, Compacted = false;
  double Depth = 0, ImpededDepth = 0;
  double EnteredCarbon = 0, SiblingCarbon = 0, TypicalCarbon = 0;
};

struct KeptSoilLayers {
  SoilLayerArgs Args;
  SoilLayerValues Sat{}, FC{}, WP{};
};

// The layers of the last few soils: each block load of a call asks for its soil's layers, the
// wetlands ask again, and the next call of a farm asks for the same soils. Most recent first.
KeptResults<KeptSoilLayers, 8>& KeptLayers() {
  // Lives until the program ends and serves blocks of different farms alike; no block number is
  // stored, so equal soils share an entry.
  static KeptResults<KeptSoilLayers, 8> kept;
  return kept;
}

}  // namespace

// Entered water contents are spread over the layers directly, and order, group and topsoil clay
// then have no effect. Only a block without them has its limits worked out from soil properties
// and kept.
void CalcBlockSoilLayers(TBlockV6& b, int order, int group, int topsoilClay, SoilLayerValues& sat,
                         SoilLayerValues& fc, SoilLayerValues& wp) {
  // The soil-map water contents first, then the block's own, as GetBlockSoilWaterSource chooses.
  const TSmapSiblingV6& sibling = *b.GetSmapSibling();
  const TSoilwatercontentsV6* own = sibling.SMWP1 > 0 ? nullptr : b.GetSoilwatercontents();
  switch (own == nullptr ? kSmapWaterContents : own->SMWP1 > 0 ? kBlockWaterContents : kNoWaterContents) {
    case kSmapWaterContents:
      LayersFromBands(sibling, sat, fc, wp);
      return;
    case kBlockWaterContents:
      LayersFromBands(*own, sat, fc, wp);
      return;
    default: {
      const TSmapSiblingV6* d = sibling.Soilorder > 0 ? &sibling : nullptr;
      SoilLayerArgs args;
      args.Rounding = std::fegetround();
      args.Order = order, args.Group = group, args.TopsoilClay = topsoilClay;
      args.TextureGroup = WithFallback(b.TextureGroup, d, &TSmapSiblingV6::TextureGroup);
      args.Material = WithFallback(b.ParentMaterial, d, &TSmapSiblingV6::ParentMaterial);
      args.Stony = b.TopStony || (d != nullptr && d->TopStony);
      args.Compacted = b.TopCompacted;
      args.Depth = WithFallback(b.NonStdDepth, d, &TSmapSiblingV6::NonStdDepth) / kCmPerM;
      args.ImpededDepth = WithFallback(b.ImpededLayerDepth, d, &TSmapSiblingV6::ImpededLayerDepth) / kCmPerM;
      // The inputs of GetBlockSoilConstants are stored here rather than its results, so a kept
      // soil also saves the carbon, sand and bulk density lookups.
      args.Topsoiltexture = b.Topsoiltexture;
      args.TypicalBD = b.typBD, args.SiblingBD = sibling.BD, args.EnteredBD = b.BD;
      args.EnteredCarbon = b.carbon, args.SiblingCarbon = sibling.carbon, args.TypicalCarbon = b.typcarbon;
      // The struct has gaps between its bools and doubles whose bytes are not set by the
      // assignments. Left as they are, they could make equal inputs look different when the bytes
      // are compared.
      ClearPadding(args);
      // Declared outside the branch because layers may point at it until the copies at the end are
      // done.
      KeptSoilLayers fresh;
      const KeptSoilLayers* layers = KeptLayers().Find(args);
      if (layers == nullptr) {
        KeptLayers().WorkOut(args, fresh, [&](KeptSoilLayers& e) {
          const BlockSoilConstants c = GetBlockSoilConstants(b, order, group);
          CalcSoilLayerWaterLimits(order, group, args.TextureGroup, e.Sat, e.FC, e.WP, args.Depth,
                                   args.ImpededDepth, args.Material, c.Carbon, c.Sand, topsoilClay,
                                   c.BulkDensity, args.Compacted, args.Stony);
        });
        layers = &fresh;
      }
      // In the order the layer routine writes them, so that arrays given twice end as it leaves them.
      fc = layers->FC;
      wp = layers->WP;
      sat = layers->Sat;
    }
  }
}

}  // namespace tarvo::farm
