#include "farm/blocks/block_runoff_stage.h"

#include <algorithm>
#include <string_view>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_p_runoff.h"
#include "farm/processes/riparian_strip.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/processes/wetland.h"
#include "farm/system/outdoor_pigs.h"

// Reads: the block's soil, drainage, riparian, wetland and effluent entries; the block state's
// site, water, fertiliser, effluent and leaching terms; BlockAnimalTypeShare, BlockTopographyClass,
// BlockStreamAccess, BlockAnnualRunoff, BlockAnnualIrrigation, the riparian-strip flag of the set-up
// (BlockInputFlags.PastoralRiparianData), BlockSubsoilClay. Writes: the block state's rows 27, 28, 49 and 55,
// its P runoff record, riparian results and drained water; BlockPLossComponents and BlockAnnualDrainage of
// the block; the farm's artificial wetland totals; the block's wetland other-value rows and the sentence
// it adds to the block's comment.
namespace tarvo::farm {

namespace {

constexpr int kOutdoorPigBlockType = 6;

constexpr int kRowLeaching = 27, kRowRunoff = 28, kRowExtraLeaching = 49, kRowDrained = 55;
constexpr int kRowOtherInput = 4, kRowFertiliser = 1, kRowLiquidEffluent = 13, kRowSolidEffluentA = 14,
              kRowImportedEffluent = 19, kRowSolidEffluentB = 20;
constexpr int kDairy = 1, kDairyReplacements = 2, kBeef = 4, kDeer = 5;
// Nutrients whose extra leaching follows the drains with the leaching.
constexpr int kExtraLeachingNutrients[] = {kNutN, kNutK, kNutCa, kNutH};
constexpr double kRiparianShareOfRunoff = 100.0;  // percent of the block's runoff through its own strip
constexpr double kMaxWetlandEfficiency = 0.9;
constexpr double kConcPerKgPerMm = 100.0;  // g/m3 of 1 kg/ha in 1 mm of water

constexpr std::string_view kWetlandEfficiencyLabel = "Artificial wetland: Efficiency (%)";
constexpr std::string_view kWetlandRemovedLabel = "Artificial wetland: N removed (kg N/ha/yr)";
constexpr std::string_view kWetlandComment =
    "Nutrient budget does not include any inputs or outputs of nutrients from drainage or runoff entering or "
    "leaving the artificial wetland area.  The amount of N lost to the atmosphere is shown in the output "
    "report "
    "for this block, and is included in the total N lost from wetlands shown in the N report";

double Share(int blockNo, int type) { return ModelWorkingArrays.BlockAnimalTypeShare(blockNo, type); }

NutrientValues RowOf(const BlockTerms& t, int row) {
  NutrientValues v{};
  for (int n = 1; n <= kNutrients; ++n) v[n] = t(row, n);
  return v;
}


}  // namespace

PLossValues PLossValuesOf(const BlockPRunoffLoss& r) {
  PLossValues v{};
  for (int k = 0; k < PRunoffEffluentKinds; ++k) {
    v[1 + k] = r.EffluentDrainedP[k];
    v[9 + k] = r.EffluentP[k];
  }
  for (int k = 0; k < PRunoffAppliedSeries; ++k) {
    v[6 + k] = r.AppliedDrainedP[k];
    v[14 + k] = r.AppliedP[k];
  }
  v[8] = r.SoilDrainage;
  v[16] = r.IrrigationAndSourceP;
  v[17] = r.SoilP;
  return v;
}

std::array<double, 6> PLossComponentsOf(const PLossValues& v) {
  std::array<double, 6> c{};
  c[1] = v[17];
  c[2] = v[16];
  for (int k = 9; k <= 15; ++k) c[3] += v[k];
  c[4] = v[8];
  for (int k = 1; k <= 7; ++k) c[5] += v[k];
  return c;
}

void CalcBlockRunoff(BlockWorkState& s, TBlockV6& b, int blockNo, int region, int liquidDisposal) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockPRunoffInputs in;
  in.RegionClass = region;
  in.EffluentBlockType = liquidDisposal;
  in.SoilPTest = b.Olsenp;
  in.AnnualIrrigation = RoundToInt(w.BlockAnnualIrrigation(blockNo));
  in.AnnualRainfall = s.Site.AnnualRainfall;
  in.WaterValues = s.Months.Irrigation;
  // Sources 1..4 the P of the fertiliser forms by month, 5 the P of the irrigation water.
  const double irrigationP = s.Water.IrrigationSupplied > 0 ? s.Terms(8, kNutP) / s.Water.IrrigationSupplied
                                                            : 0.0;  // kg P/ha per mm
  for (int m = 1; m <= MonthsPerYear; ++m) {
    for (int k = 1; k <= PFormCount && k <= PRunoffSourceSeries; ++k)
      in.Sources[k][m] = s.Months.FertSecondForms[k][m];
    in.Sources[PRunoffSourceSeries][m] = irrigationP * s.Months.Irrigation[m];
  }
  in.AnimalsPresent = Share(blockNo, kDeer) > 0;
  const auto& p = s.Effluent.MonthlyP;
  in.EffluentP = {p[FarmDairyLiquid], p[PadLiquid], p[ImportedDairy], p[ImportedPig], p[VillageLiquid]};
  in.AppliedP = {p[FarmSolids], p[ImportedSolids]};
  CalcBlockPRunoffLoss(b, blockNo, in, s.PRunoff);

  // An outdoor-pig block's soil P runoff (value 17) follows its ground cover.
  PLossValues v = PLossValuesOf(s.PRunoff);
  if (b.BlockType == kOutdoorPigBlockType) v[17] = AdjustForPigGroundCover(b, v[17]);
  const std::array<double, 6> c = PLossComponentsOf(v);
  for (int k = 1; k <= 5; ++k) w.BlockPLossComponents(blockNo, k) = c[k];

  NutrientValues soil{};
  CalcSoilParameterNutrientTerms(s.Site.SoilOrder, s.Site.SoilGroup, b.Topsoiltexture, soil, b.DeerPace,
                                 Share(blockNo, kDeer) > 0, 0.0, w.BlockStreamAccess(blockNo),
                                 s.Terms(kRowOtherInput, kNutN) + s.Terms(kRowLiquidEffluent, kNutN) +
                                     s.Terms(kRowImportedEffluent, kNutN),
                                 s.Terms(kRowFertiliser, kNutN), Share(blockNo, kDairy),
                                 Share(blockNo, kDairyReplacements), Share(blockNo, kBeef),
                                 w.BlockTopographyClass(blockNo), w.BlockAnnualRunoff(blockNo));

  // Effluent nutrients go with the effluent P: liquid kinds (farm dairy, pad, village), imported
  // kinds (dairy, pig), then the two solid records.
  const BlockPRunoffLoss& r = s.PRunoff;
  NutrientValues runoffPart{}, drainPart{};
  AddNutrientsScaledByP(RowOf(s.Terms, kRowLiquidEffluent), RowOf(s.Terms, kRowImportedEffluent),
                        RowOf(s.Terms, kRowSolidEffluentA), RowOf(s.Terms, kRowSolidEffluentB), runoffPart,
                        drainPart, {r.EffluentP[0], r.EffluentP[1], r.EffluentP[4]},
                        {r.EffluentDrainedP[0], r.EffluentDrainedP[1], r.EffluentDrainedP[4]},
                        {r.EffluentP[2], r.EffluentP[3]}, {r.EffluentDrainedP[2], r.EffluentDrainedP[3]},
                        r.AppliedP[0], r.AppliedDrainedP[0], r.AppliedP[1], r.AppliedDrainedP[1]);
  for (int n = 1; n <= kNutrients; ++n) {
    s.Terms(kRowRunoff, n) = soil[n] + runoffPart[n];
    s.Terms(kRowDrained, n) += drainPart[n];
  }
  s.Terms(kRowRunoff, kNutP) = c[1] + c[2] + c[3];
  s.Terms(kRowDrained, kNutP) = c[4] + c[5];
}

void CalcBlockRiparian(BlockWorkState& s, TBlockV6& b, int blockNo) {
  BlockRiparian& rip = s.Riparian;
  rip = BlockRiparian{};
  const double runoff = ModelWorkingArrays.BlockAnnualRunoff(blockNo);
  if (!ModelWorkingArrays.BlockInputFlags.PastoralRiparianData(blockNo) || !(runoff > 0)) return;
  double lengthFraction = 0, flowThrough = 0, pondLength = 0, sorption = 0;
  GetRiparianStripFactors(b, lengthFraction, flowThrough, pondLength, sorption);
  double& pRunoff = s.Terms(kRowRunoff, kNutP);
  const double conc = pRunoff / runoff * kConcPerKgPerMm;  // g/m3
  CalcRiparianPRemoval(b, b.RipEntry, b.ripStripAge, s.Site.AnnualRainfall, lengthFraction, flowThrough,
                       pondLength, sorption, b.ripPathLength, b.ripCatchArea, b.ripCondition, blockNo,
                       blockNo, 0, static_cast<int>(kRiparianShareOfRunoff), conc, rip.PRemoved, rip.Settled,
                       rip.Infiltrated, rip.Sorbed, rip.PReachingStrip);
  // The strip cannot take more than the block's runoff carries: per ha of a block without area it
  // takes nothing, and what it takes beyond the runoff P is not counted as removed.
  const double area = ModelWorkingArrays.ModelBlockAreas(blockNo);
  const double removedPerHa = PerHa(rip.PRemoved, area);
  if (removedPerHa >= pRunoff) {
    rip.PRemoved = std::max(pRunoff, 0.0) * area;
    pRunoff = 0.0;
  } else {
    pRunoff -= removedPerHa;
  }
}

void ApplyBlockDrainage(BlockWorkState& s, TBlockV6& b, int blockNo) {
  s.Water.DrainedWater = 0.0;
  if (b.DrainageMethod < 1) return;
  const double f = BlockDrainageFraction(b, blockNo);
  if (!(f > 0)) return;
  for (int n = 1; n <= kNutrients; ++n) {
    s.Terms(kRowDrained, n) += f * s.Terms(kRowLeaching, n);
    s.Terms(kRowLeaching, n) *= 1 - f;
  }
  for (int n : kExtraLeachingNutrients) {
    s.Terms(kRowDrained, n) += f * s.Terms(kRowExtraLeaching, n);
    s.Terms(kRowExtraLeaching, n) *= 1 - f;
  }
  double& drainage = ModelWorkingArrays.BlockAnnualDrainage(blockNo);
  s.Water.DrainedWater = f * drainage;
  drainage -= s.Water.DrainedWater;
}

void ReportBlockWetland(BlockWorkState& s, TBlockV6& b, int run, int blockNo) {
  if (b.DrCondition <= 0) return;
  const double f = BlockDrainageFraction(b, blockNo);
  const double drainedN = s.Terms(kRowDrained, kNutN);  // kg N/ha
  // kg/ha in mm of water to g/m3.
  const double conc = s.Water.DrainedWater > 0 ? drainedN / s.Water.DrainedWater * kConcPerKgPerMm : 0.0;
  double removed = 0.0;  // kg N for the block
  CalcArtificialWetlandN(blockNo, b.DrCondition, removed, b.Area, f, conc, b.DrEffectiveArea);
  double e = 0.0, r = 0.0;
  const double drainedForBlock = drainedN * b.Area;
  if (IsNonZero(drainedN) && IsNonZero(drainedForBlock)) {
    e = std::min(removed / drainedForBlock, kMaxWetlandEfficiency);
    r = drainedN * e;
  }
  Table<double, 5>& totals = ModelWorkingArrays.FarmArtificialWetlandTotals;
  totals(1) += r * b.Area;
  totals(2) += drainedN * b.Area;
  totals(3) += r * b.Area;
  totals(4) += drainedN * b.Area;
  AppendBlockOtherValue(run, blockNo, kWetlandEfficiencyLabel, "#0", e * 100);
  AppendBlockOtherValue(run, blockNo, kWetlandRemovedLabel, "#0", r);
  AppendBlockComment(run, blockNo, kWetlandComment);
}

void CalcPastoralBlockIrrigation(TBlockV6& Block, int BlockNo, int Region, int FDELiquidDisposal) {
  CalcBlockRunoff(PastoralState(), Block, BlockNo, Region, FDELiquidDisposal);
}

void CalcPastoralBlockRiparian(TBlockV6& Block, int BlockNo) {
  CalcBlockRiparian(PastoralState(), Block, BlockNo);
}

void ApplyPastoralBlockWetland(TBlockV6& Block, int BlockNo) {
  ApplyBlockDrainage(PastoralState(), Block, BlockNo);
}

void ReportPastoralBlockWetland(TBlockV6& Block, int RunIndex, int BlockNo) {
  ReportBlockWetland(PastoralState(), Block, RunIndex, BlockNo);
}

}  // namespace tarvo::farm
