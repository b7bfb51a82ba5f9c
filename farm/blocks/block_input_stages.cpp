/*
 * Fills the input and leaching rows of a block's budget line from its fertiliser, lime, effluent,
 * rain and irrigation. The stages share the BlockWorkState and depend on each other: the leaching
 * stage reads the fertiliser and rain rows, the lime Mg term and the irrigation drainage
 * nutrients, so the stages producing these have to run before it. Most rows are cleared or
 * overwritten by their stage, while the fodder-rotation tables and the recycled outwash totals are
 * added to across calls. The CalcPastoral functions run the same stages on the shared pastoral
 * state.
 */
#include "farm/blocks/block_input_stages.h"

#include <array>

#include "farm/data/UdataMonthlyData.h"
#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/data/model_state.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/science/climate.h"
#include "farm/science/soil_nutrients.h"

// Reads: the block's fertiliser months with their products, lime and other inputs, its own lime and
// fertiliser list, its soil tests, effluent flags and solid applications, irrigation source and
// concentrations; the block state's site and water values; the imported-effluent tables and the
// effluent areas of the farm; BlockAnimalTypeShare, BlockAnnualDrainage, BlockDrainageClass,
// ModelBlockAreas.
// Writes: the block state's rows 1, 2, 4, 6, 8, 13, 14, 19, 20, 27, 34, 37 and 46, the other-input
// addition to row 36, the monthly fertiliser, organic and uptake-limit series and the fertiliser
// totals; BlockOtherInputNutrientsA/B of the block and its fertiliser totals for the farm accounts
// (BlockNFertProduct, BlockFertProduct, BlockFertLime, BlockOrganicProduct, BlockHeldOrganicN and the
// four application counts); RecycledOutwashTotals; the fodder-rotation effluent totals and
// FodderRotationFertiliser.
namespace tarvo::farm {

namespace {

// Row numbers of the budget line. Rows 1..23 count as inputs and 24..56 as outputs in the balance,
// with 34 among the pool changes, so moving a term to another row can change its sign.
constexpr int kRowFertiliser = 1, kRowLime = 2, kRowOtherInput = 4, kRowRain = 6, kRowIrrigation = 8,
              kRowLiquidEffluent = 13, kRowSolidEffluentA = 14, kRowImportedEffluent = 19,
              kRowSolidEffluentB = 20, kRowLeaching = 27, kRowLimeCarryOver = 34, kRowOtherInputToAir = 37,
              kRowOutwash = 46;

constexpr double kKLevelFactor = 27.0;  // QtK to kg K/ha
constexpr double kKgPerTonne = 1000.0;
constexpr double kPercent = 100.0;
constexpr int kLimeTonnesForBlock = 1, kLimeKgForBlock = 2, kLimeKgPerHa = 3;

// Routes of an other input: none (the block's other-input term), piggery effluent (the first farm
// table, kinds 1..2) and imported dairy effluent (the second farm table, kinds 1..3).
constexpr int kPiggeryRoute = 1, kImportedDairyRoute = 2;
// Column counts of the two farm tables; they bound both the clearing and the filling in
// CalcBlockFertiliser.
constexpr int kPiggeryKinds = 2, kImportedDairyKinds = 3;
// Weight of the N held in an other input by its material factor.
constexpr double kHeldNWeight = 10.0 / 100.0;

// Uptake limit of the fertiliser N of a month: no crop factor, the limit share of the pasture.
constexpr bool kNoCropFactor = false;
constexpr double kUptakeCropTerm = 0.0;
constexpr double kUptakeLimitShare = 0.8;

constexpr int kDairy = 1;
constexpr int kRecycledOutwashSource = 5;
// Outwash water of flood irrigation carries the concentrations of recycled water, g/m3.
constexpr std::array<double, 9> kOutwashConcentration = {0, 11, 2.1, 13.1, 10, 26.9, 9.5, 37.5, 0};
constexpr double kM3PerMmHa = 10.0;  // 1 mm of water on 1 ha

// Solid effluent kinds brought onto the farm.
constexpr int kImportedDairySolids = 7, kImportedPigScreenSolids = 8, kImportedPigPondSolids = 9;
constexpr int kRotationEffluentTables = 8;
constexpr int kRotationPastureType = 2;  // PastureBlockType of a block in the fodder-crop rotation

// Accumulates, so the row must have been zeroed for the block beforehand; SetRow replaces and
// needs no clearing.
void AddTo(BlockTerms& t, int row, const NutrientValues& v) {
  for (int n = 1; n <= kNutrients; ++n) t(row, n) += v[n];
}
void SetRow(BlockTerms& t, int row, const NutrientValues& v) {
  for (int n = 1; n <= kNutrients; ++n) t(row, n) = v[n];
}
void ZeroRow(BlockTerms& t, int row) {
  for (int n = 1; n <= kNutrients; ++n) t(row, n) = 0.0;
}

// The lime's applied-Mg leaching term and its rate (t/ha) as weight.
void AddLimeMgTerm(BlockFertiliserTotals& f, const TLimeV6& lime, int soilMgTest, double area) {
  // The call sets the rate through its last argument. Term times rate and rate are summed apart,
  // and the Mg case of the leaching stage divides them into a weighted mean: a term of 0.2 at 1
  // t/ha and 0.5 at 2 t/ha give 1.2 / 3 = 0.4.
  double rate = 0.0;
  const double term =
      CalcAppliedMgLeachingTerm(soilMgTest, lime.limerate, lime.Units, area, lime.limeMg / 100.0, rate);
  f.MgLeachingTerm += term * rate;
  f.MgLeachingRate += rate;
}

}  // namespace

// Brings the three entry units to t/ha: 10 t on a 5 ha block is 2, 5000 kg on the same block is 1,
// and 1500 kg/ha is 1.5. An unknown unit, or a per-block amount without area, counts as no lime.
double BlockLimeTonnesPerHa(const TLimeV6& lime, double area) {
  switch (lime.Units) {
    case kLimeTonnesForBlock:
      return IsPositive(area) ? lime.limerate / area : 0.0;
    case kLimeKgForBlock:
      return IsPositive(area) ? lime.limerate / kKgPerTonne / area : 0.0;
    case kLimeKgPerHa:
      return lime.limerate / kKgPerTonne;
    default:
      return 0.0;
  }
}

// Reads the Mg of the lime row, so CalcBlockFertiliser must have filled it. A row value of 20
// against 1000 of lime is 2 percent; without lime the result is 0.
double ProgrammeLimeMgPercent(const BlockWorkState& s, double programmeLime) {
  return IsPositive(programmeLime) ? s.Terms(kRowLime, kNutMg) / programmeLime * kPercent : 0.0;
}

double BlockMonthlyEffluentN(const BlockWorkState& s, int month) {
  double n = 0.0;
  // Effluent kinds are stored from index 0, months from 1.
  for (int k = 0; k < EffluentKindCount; ++k) n += s.Effluent.MonthlyN[k][month];
  return n;
}

void StoreBlockFertiliserTotals(int blockNo, const BlockFertiliserTotals& f) {
  // A block number outside the tables is skipped without a message.
  if (blockNo < 1 || blockNo > kMaxBlocks) return;
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.BlockNFertProduct(blockNo) = f.UreaAmount;
  w.BlockFertProduct(blockNo) = f.ProductAmount;
  w.BlockFertLime(blockNo) = f.LimeRate;
  w.BlockOrganicProduct(blockNo) = f.OtherInputRate;
  w.BlockHeldOrganicN(blockNo) = f.HeldOrganicN;
  w.BlockNFertApplications(blockNo) = f.UreaMonthCount;
  w.BlockFertApplications(blockNo) = f.OtherMonthCount;
  w.BlockLimeApplications(blockNo) = f.LimeApplications;
  w.BlockOrganicApplications(blockNo) = f.OtherInputApplications;
}

// Works in a fixed order: clear, add up the monthly inputs, add the block's own lime and its
// fertiliser list, then derive the uptake limits and store the totals. The limits need the N of
// both fertiliser sources, so they can't move ahead of the list. Clearing first lets the stage be
// run again for a block without doubling its rows and series.
void CalcBlockFertiliser(BlockWorkState& s, TBlockV6& b, int blockNo, bool withRotationTables) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  BlockMonthSeries& ms = s.Months;
  BlockFertiliserTotals& f = s.Fert;
  const double area = b.Area;

  for (int row : {kRowFertiliser, kRowLime, kRowLimeCarryOver, kRowOtherInput, kRowOtherInputToAir})
    ZeroRow(s.Terms, row);
  s.OtherInputNToAir = 0.0;
  for (auto& series : ms.FertNForms) series.fill(0.0);
  for (auto& series : ms.FertSecondForms) series.fill(0.0);
  ms.NUptakeLimit.fill(0.0);
  ms.OrganicNApplied.fill(0.0);
  ms.OrganicNHeld.fill(0.0);
  ms.OrganicNWeighted.fill(0.0);
  ms.UreaMonths.fill(false);
  ms.OtherMonths.fill(false);
  f = BlockFertiliserTotals{};
  for (int n = 1; n <= kNutrients; ++n) {
    for (int k = 1; k <= kPiggeryKinds; ++k) w.BlockOtherInputNutrientsA(blockNo, k, n) = 0.0;
    for (int k = 1; k <= kImportedDairyKinds; ++k) w.BlockOtherInputNutrientsB(blockNo, k, n) = 0.0;
  }

  const int inputs = ChildCountOfClass<TMonthFertInputV6>(&b);
  for (int i = 0; i < inputs; ++i) {
    TMonthFertInputV6& input = *ChildOfClass<TMonthFertInputV6>(&b, i);
    const int m = input.Month;
    // An input with a month outside 1..12 still counts in the yearly rows and totals, but is left
    // out of the monthly series, whose index it would overrun.
    const bool inYear = m >= 1 && m <= MonthsPerYear;

    FertiliserInput fert;
    SumBlockNutrientInputs(input, fert, area);
    if (inYear) {
      for (int k = 1; k <= NFormCount; ++k) ms.FertNForms[k][m] += fert.Forms.N[k];
      for (int k = 1; k <= PFormCount; ++k) ms.FertSecondForms[k][m] += fert.Forms.P[k];
      // A flag per month rather than a count: two urea dressings in the same month make one
      // application in UreaMonthCount.
      if (fert.UreaMass > 0) ms.UreaMonths[m] = true;
      if (fert.ProductMass > 0) ms.OtherMonths[m] = true;
    }
    AddTo(s.Terms, kRowFertiliser, fert.Nutrients);
    f.UreaAmount += fert.UreaMass;
    f.ProductAmount += fert.ProductMass;
    for (int k = 1; k <= SFormCount; ++k) f.SForms[k] += fert.Forms.S[k];
    for (int k = 1; k <= MgFormCount; ++k) f.MgForms[k] += fert.Forms.Mg[k];

    const TLimeV6& lime = *input.GetLime();
    NutrientValues applied{}, carried{};
    double rate = 0.0;
    CalcBlockLimeInputs(lime, area, applied, carried, rate);
    AddTo(s.Terms, kRowLime, applied);
    AddTo(s.Terms, kRowLimeCarryOver, carried);
    f.LimeRate += rate;
    // Counted for each input that has lime, so two limings in one month count twice, unlike the
    // fertiliser months.
    if (rate > 0) ++f.LimeApplications;
    AddLimeMgTerm(f, lime, b.QTMg, area);

    const OtherInputNutrients other = CalcOtherInputNutrients(*input.GetOtherFert(), area);
    // Piggery takes precedence should both flags be set; 0 keeps the input on the block.
    const int route = other.Piggery ? kPiggeryRoute : other.ImportedDairy ? kImportedDairyRoute : 0;
    const int kind = other.EffluentForm;
    // A kind the farm tables have no column for stays on the block, so that nothing is lost.
    const bool tabled = (route == kPiggeryRoute && kind >= 1 && kind <= kPiggeryKinds) ||
                        (route == kImportedDairyRoute && kind >= 1 && kind <= kImportedDairyKinds);
    // These stay 0 for an input kept on the block, so its whole available N passes the test
    // further down.
    double toAir = 0.0, held = 0.0, toAirExtra = 0.0;
    if (tabled) {
      for (int n = 1; n <= kNutrients; ++n) {
        if (route == kPiggeryRoute)
          w.BlockOtherInputNutrientsA(blockNo, kind, n) += other.Nutrients[n];
        else
          w.BlockOtherInputNutrientsB(blockNo, kind, n) += other.Nutrients[n];
      }
      // Divides the input's N into a part to the air, a held part and a further part to the air,
      // which go to different places below.
      SplitInputByKind(route, kind, toAir, held, toAirExtra, other.Nutrients[kNutN]);
    } else {
      AddTo(s.Terms, kRowOtherInput, other.Nutrients);
    }
    f.OtherInputRate += other.Rate;
    if (other.Rate > 0) ++f.OtherInputApplications;
    s.Terms(kRowOtherInputToAir, kNutN) += toAir;
    // Kept out of row 37 and held in the state as a term of its own.
    s.OtherInputNToAir += toAirExtra;
    f.HeldOrganicN += held;

    if (inYear) {
      const double available = other.AvailableN;
      // Splits the N between applied and held. With 100 N of which 40 available, and 20 already
      // split off, rest is 20, so 40 is applied and 60 held. With 15 available, rest is -5:
      // nothing is applied and held becomes 85 - 5 = 80, the total less the part split off.
      const double rest = available - (toAir + held + toAirExtra);
      double heldN = other.Nutrients[kNutN] - available;
      if (rest > 0)
        ms.OrganicNApplied[m] += available;
      else
        heldN += rest;
      ms.OrganicNHeld[m] += heldN;
      // Summed as factor times held N and turned into a mean after the loop. Held amounts of 60 at
      // factor 1 and 20 at factor 2 give 6 + 4 = 10, and 10 / 80 = 0.125.
      ms.OrganicNWeighted[m] += other.MaterialFactor * kHeldNWeight * heldN;
    }
  }
  // Has to wait until every input is in, since the divisor is the month's full held N. Months
  // without held N are passed over, which avoids a division by zero.
  for (int m = 1; m <= MonthsPerYear; ++m)
    if (ms.OrganicNHeld[m] > 0) ms.OrganicNWeighted[m] /= ms.OrganicNHeld[m];

  const TLimeV6& ownLime = *b.GetLime();
  NutrientValues applied{}, carried{};
  double rate = 0.0;
  CalcBlockLimeInputs(ownLime, area, applied, carried, rate);
  // Of the block's own lime, the carried part enters row 34 and the Mg term its weighted mean. Its
  // applied nutrients and its rate are not added to row 2 or LimeRate, which hold the monthly
  // inputs' lime.
  AddTo(s.Terms, kRowLimeCarryOver, carried);
  AddLimeMgTerm(f, ownLime, b.QTMg, area);

  BlockFertiliserList list;
  CalcBlockFertiliserItems(*b.GetFertList(), area, list);
  AddTo(s.Terms, kRowFertiliser, list.Nutrients);
  for (int m = 1; m <= MonthsPerYear; ++m) {
    for (int k = 1; k <= NFormCount; ++k) ms.FertNForms[k][m] += list.NFormMonths[k][m];
    for (int k = 1; k <= PFormCount; ++k) ms.FertSecondForms[k][m] += list.PFormMonths[k][m];
    // Sets flags that may already be set by the monthly inputs, so a month served by both sources
    // counts once.
    if (list.UreaMonths[m]) ms.UreaMonths[m] = true;
    if (list.OtherMonths[m]) ms.OtherMonths[m] = true;
  }
  for (int k = 1; k <= SFormCount; ++k) f.SForms[k] += list.SForms[k];
  for (int k = 1; k <= MgFormCount; ++k) f.MgForms[k] += list.MgForms[k];

  for (int m = 1; m <= MonthsPerYear; ++m) {
    const auto& nf = ms.FertNForms;
    // Rain and snow water as a daily mean: 93 mm in a month of 31 days is 3 mm a day.
    const double water = (s.Site.Rainfall[m] + s.Water.SnowWater[m]) / MonthLength[m];
    ms.NUptakeLimit[m] = CalcPlantNUptakeLimit(kNoCropFactor, nf[1][m], nf[2][m], nf[3][m], nf[4][m],
                                               nf[5][m], s.Site.Temperature[m], s.Water.Sand, water,
                                               s.Water.FC60, kUptakeCropTerm, kUptakeLimitShare);
    if (ms.UreaMonths[m]) ++f.UreaMonthCount;
    if (ms.OtherMonths[m]) ++f.OtherMonthCount;
  }
  f.UreaAmount += list.UreaProduct;
  f.ProductAmount += list.OtherProduct;
  // Comes after the last addition to the totals, because the store copies the values as they
  // stand.
  StoreBlockFertiliserTotals(blockNo, f);
  // A pastoral block the fodder crops rotate through keeps its months for the fodder-crop copy.
  if (withRotationTables && b.PastureBlockType == kRotationPastureType && blockNo >= 1 &&
      blockNo <= kMaxBlocks) {
    auto& rotation = w.FodderRotationFertiliser;
    for (int m = 1; m <= MonthsPerYear; ++m) {
      double n = 0.0;
      for (int k = 1; k <= NFormCount; ++k) n += ms.FertNForms[k][m];
      // Per-hectare figures times the block's area, so that blocks of different size can be
      // compared and combined as amounts. These tables are added to and not cleared here.
      rotation(1, blockNo, m) += n * area;
      rotation(2, blockNo, m) += ms.OrganicNApplied[m] * area;
      rotation(3, blockNo, m) += ms.OrganicNHeld[m] * area;
      // The series is already a mean at this point, not a sum of N, so this entry is that mean
      // weighted by area.
      rotation(4, blockNo, m) += ms.OrganicNWeighted[m] * area;
    }
  }
}

namespace {

// The class index is a parameter because the leaching stage may use the bulk-density class in
// place of the parent material; rainfall goes in as a whole number.
double KLeachingPotentialOfClass(const BlockWorkState& s, const TBlockV6& b, int classIndex) {
  return CalcKLeachingPotential(RoundToInt(s.Site.AnnualRainfall), s.Site.SoilOrder, s.Site.SoilGroup,
                                b.KleachingPot, s.Site.SoilDepth, classIndex);
}

}  // namespace

double BlockKLeachingPotential(const BlockWorkState& s, const TBlockV6& b) {
  return KLeachingPotentialOfClass(s, b, b.ParentMaterial);
}

namespace {

// The soil's K and the year's fertiliser K act together: a QtK of 8 is 216 kg/ha, and with 50
// kg/ha applied the calculator receives 266. The fertiliser row must be complete by then.
double KLeachingAt(const BlockWorkState& s, const TBlockV6& b, double potential, int classIndex) {
  return CalcKLeaching(s.Water.FloodIrrigated, classIndex,
                       b.QtK * kKLevelFactor + s.Terms(kRowFertiliser, kNutK), potential);
}

void AddIrrigationDrainage(BlockWorkState& s, int n) {
  // Adds what CalcBlockIrrigationNutrients left in the state, so that stage has to come first.
  // Callers set the row before this, or repeated calls would pile up.
  if (s.Water.IrrigationDrainage > 0) s.Terms(kRowLeaching, n) += s.IrrigationDrainageNutrients[n];
}

}  // namespace

// Takes a potential chosen by the caller instead of deriving one, and overwrites the K leaching of
// row 27, including the irrigation part, which is then added afresh.
void CalcBlockKLeachingWith(BlockWorkState& s, const TBlockV6& b, double potential) {
  s.Terms(kRowLeaching, kNutK) = KLeachingAt(s, b, potential, b.ParentMaterial);
  AddIrrigationDrainage(s, kNutK);
}

// Handles one nutrient per call, and the order of calls matters. N comes before Ca, Mg and Na,
// which may be driven by the N leached, and K before Ca when the policy lets Ca follow K. The
// drivers are read from row 27 and so include the irrigation drainage added at the end of the
// earlier call.
void CalcBlockFertiliserNutrients(BlockWorkState& s, TBlockV6& b, int blockNo, int n, double nLeaching,
                                  const BlockLeachingPolicy& policy) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  const bool flood = s.Water.FloodIrrigated;
  const double depth = s.Site.SoilDepth;
  const double nLeached = s.Terms(kRowLeaching, kNutN);
  const int soilClass = policy.BulkDensityClass ? b.BD : b.ParentMaterial;  // of the K and Ca terms
  double& leaching = s.Terms(kRowLeaching, n);
  switch (n) {
    case kNutN:
      leaching = nLeaching;
      break;
    case kNutP:
      // The drainage added at the end is then the whole P of this row.
      leaching = 0.0;
      break;
    case kNutK:
      leaching = KLeachingAt(s, b, KLeachingPotentialOfClass(s, b, soilClass), soilClass);
      break;
    case kNutS: {
      // Set by the policy or by any dairy share on the block.
      const bool secondFlag = policy.SSecondFlagSet || w.BlockAnimalTypeShare(blockNo, kDairy) > 0;
      leaching = CalcSLeaching(s.Terms(kRowFertiliser, kNutS) > 0, secondFlag,
                               RoundToInt(w.BlockAnnualDrainage(blockNo)), 0.0, flood, group,
                               s.Site.AnionStorage, w.BlockDrainageClass(blockNo), s.Terms(kRowRain, kNutS));
      break;
    }
    case kNutCa: {
      const double caDriver = policy.CaFollowsKLeaching ? s.Terms(kRowLeaching, kNutK) : nLeached;
      leaching = CalcCaLeaching(order, group, flood, depth, soilClass, caDriver, b.QtK, b.QTCa, b.QTMg);
      break;
    }
    case kNutMg: {
      // The mean of the lime terms weighted by rate, from the sums gathered by AddLimeMgTerm; 0
      // when no lime was given.
      const double mgTerm =
          IsPositive(s.Fert.MgLeachingRate) ? s.Fert.MgLeachingTerm / s.Fert.MgLeachingRate : 0.0;
      leaching = CalcMgLeaching(order, group, flood, depth, b.ParentMaterial, nLeached, mgTerm, b.QtK, b.QTCa,
                                b.QTMg);
      break;
    }
    case kNutNa: {
      const double naDriver = policy.NaFollowsDrainage ? w.BlockAnnualDrainage(blockNo) : nLeached;
      leaching =
          CalcNaLeaching(order, group, flood, depth, b.ParentMaterial, naDriver, b.QtK, b.QTCa, b.QTMg);
      break;
    }
    // H has no case: its row value is kept and the irrigation drainage added to it.
    default:
      break;
  }
  AddIrrigationDrainage(s, n);
}

// Collects the farm-wide effluent amounts, areas and monthly series into one value, so that the
// block calculator takes them as an argument. They are read at the time of the call, so the tables
// must be filled before.
EffluentSources GatherEffluentSources() {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  EffluentSources src;
  // The farm effluent model's own amounts (farm dairy, pad, village and farm solids) are those it
  // leaves in the shared tables; the imported effluents are set up before it.
  const TFarmEffluentOutputs& fe = FarmEffluentOutputs;
  src.FarmDairy.Area = fe.LiquidAreaMonths;  // ha x application months
  src.Pad.Area = fe.PadAreaMonths;
  src.Village.Area = fe.VillageAreaMonths;
  for (int n = 1; n <= kNutrients; ++n) {
    src.FarmDairy.Amounts[n] = fe.FarmDairyLiquid(n);
    src.Pad.Amounts[n] = fe.PadLiquid(n);
    src.Village.Amounts[n] = fe.VillageLiquid(n);
    for (int k = 1; k <= SolidEffluentKinds; ++k) src.SolidAmounts[k][n] = fe.SolidsByKind(k, n);
  }
  for (int m = 1; m <= MonthsPerYear; ++m) {
    src.FarmDairyMonthsA[m] = fe.FarmDairyMonthsA(m);
    src.FarmDairyMonthsB[m] = fe.FarmDairyMonthsB(m);
    for (int t = 1; t <= kAnimalTypes; ++t) src.PadMonths(t, m) = fe.PadMonths(t, m);
  }
  src.PondSolidsFraction = 1.0;  // pond sludge is spread as it is taken out
  src.ImportDairy.Area = w.ModelDairyImportEffluentArea;
  src.ImportPig.Area = w.ModelPigImportEffluentArea;
  for (int n = 1; n <= kNutrients; ++n) {
    src.ImportDairy.Amounts[n] = w.ImportedDairyLiquid(n);
    src.ImportPig.Amounts[n] = w.ImportedPigLiquid(n);
    // Assigned after the loop over the farm's solids, so for kinds 7..9 the imported amounts
    // replace what that loop copied.
    src.SolidAmounts[kImportedDairySolids][n] = w.ImportedDairySolid(n);
    src.SolidAmounts[kImportedPigScreenSolids][n] = w.ImportedPigScreenSolids(n);
    src.SolidAmounts[kImportedPigPondSolids][n] = w.ImportedPigPondSolids(n);
  }
  for (int m = 1; m <= MonthsPerYear; ++m) src.ImportDairyMonthlyN[m] = w.ImportedDairyLiquidMonthlyN(m);
  for (int k = 1; k <= SolidEffluentKinds; ++k) src.SolidAreas[k] = w.ModelSolidEffluentArea(k);
  return src;
}

void CalcBlockEffluent(BlockWorkState& s, TBlockV6& b, int blockNo, bool withRotationTables) {
  // Everything below uses the result of this call, so it has to stay first. The four rows are
  // replaced, not added to.
  CalcBlockEffluentInputs(b, blockNo, GatherEffluentSources(), s.Effluent);
  SetRow(s.Terms, kRowLiquidEffluent, s.Effluent.Liquid);
  SetRow(s.Terms, kRowSolidEffluentA, s.Effluent.FarmSolidsRecord);
  SetRow(s.Terms, kRowImportedEffluent, s.Effluent.Imported);
  SetRow(s.Terms, kRowSolidEffluentB, s.Effluent.ImportedSolidsRecord);
  // Depth to volume per hectare: 5 mm is 50 m3/ha, which on a 4 ha block adds 200 m3 to the
  // rotation totals below.
  for (int k = 0; k < 4; ++k) s.EffluentWaterVolumes[k] = s.Effluent.WaterDepths[k] * kM3PerMmHa;

  if (!withRotationTables || b.PastureBlockType != 2) return;
  auto& rotation = ModelWorkingArrays.FodderRotationTotals;
  for (int k = 0; k < 4; ++k) rotation.EffluentTotals(k + 1) += s.EffluentWaterVolumes[k] * b.Area;
  // Tables 1..7 the N of each effluent kind reaching the pasture, 8 the N lost from the liquid kinds.
  for (int m = 1; m <= MonthsPerYear; ++m) {
    // Tables count from 1 and effluent kinds from 0, hence t - 1.
    for (int t = 1; t < kRotationEffluentTables; ++t)
      rotation.BlockMonthlyEffluent(t, blockNo, m) += s.Effluent.MonthlyN[t - 1][m] * b.Area;
    rotation.BlockMonthlyEffluent(kRotationEffluentTables, blockNo, m) += s.Effluent.LiquidNLost[m] * b.Area;
  }
}

void CalcBlockRainInputs(BlockWorkState& s, const TBlockV6& b, double annualRainfall) {
  for (int n = 1; n <= kNutrients; ++n)
    s.Terms(kRowRain, n) = CalcRainNutrientInput(n, annualRainfall, b.Coast);
}

void CalcBlockIrrigationNutrients(BlockWorkState& s, const TBlockV6& b, double farmTotalArea) {
  // Cleared before the early return, so a block without irrigation does not keep figures from an
  // earlier pass.
  ZeroRow(s.Terms, kRowIrrigation);
  s.IrrigationDrainageNutrients.fill(0.0);
  const double supplied = s.Water.IrrigationSupplied;
  if (!(supplied > 0)) return;
  PerNutrient conc;
  // These two sources use the concentrations entered for the block; the others take defaults by
  // source.
  if (b.irrsource == 2 || b.irrsource == 3) {
    // Ordered by nutrient number: index 0 is unused and the last entry, H, is 0.
    const double own[] = {0,           b.irrconcN,  b.irrconcP,  b.irrconcK, b.irrconcS,
                          b.irrconcCa, b.irrconcMg, b.irrconcNa, 0};
    for (int n = 1; n <= kNutrients; ++n) conc(n) = own[n];
  } else {
    DefaultIrrigationConcentrations(b.irrsource, conc);
  }
  for (int n = 1; n <= kNutrients; ++n) {
    // One mm on 1 ha is 10 m3, so g/m3 times mm over 100 is kg/ha: 2 g/m3 in 300 mm brings 6
    // kg/ha.
    s.Terms(kRowIrrigation, n) = PercentOf(conc(n), supplied);
    if (b.irrsource == kRecycledOutwashSource)
      ModelWorkingArrays.RecycledOutwashTotals(n) += farmTotalArea * s.Terms(kRowIrrigation, n);
    // The same concentration applied to the part that drains; the leaching stage adds it to row
    // 27.
    s.IrrigationDrainageNutrients[n] = PercentOf(conc(n), s.Water.IrrigationDrainage);
  }
}

// Concentration times outwash depth, in the same units as the irrigation row: 13.1 g/m3 of K in
// 200 mm is 26.2 kg/ha. Writing 0 without flood irrigation clears an earlier value.
void CalcBlockFloodIrrigationInputs(BlockWorkState& s) {
  for (int n = 1; n <= kNutrients; ++n)
    s.Terms(kRowOutwash, n) =
        s.Water.FloodIrrigated ? PercentOf(s.Water.OutwashWater, kOutwashConcentration[n]) : 0.0;
}

void CalcPastoralBlockFertiliser(TBlockV6& Block, int BlockNo) {
  CalcBlockFertiliser(PastoralState(), Block, BlockNo, true);
}

// Uses the N leaching of the soil pass held in the state and the default policy, so the state must
// have been through that pass.
void CalcPastoralBlockFertiliserNutrients(TBlockV6& Block, int BlockNo, int Nutrient) {
  PastoralBlockState& s = PastoralState();
  CalcBlockFertiliserNutrients(s, Block, BlockNo, Nutrient, s.SoilPassNLeaching);
}

void CalcPastoralBlockEffluent(TBlockV6& Block, int BlockNo) {
  CalcBlockEffluent(PastoralState(), Block, BlockNo, true);
}

void CalcPastoralBlockRainInputs(TBlockV6& Block) {
  PastoralBlockState& s = PastoralState();
  CalcBlockRainInputs(s, Block, s.Site.AnnualRainfall);
}

void CalcPastoralBlockIrrigationNutrients(TBlockV6& Block, int BlockNo) {
  // The area passed is the block's own, so the recycled outwash totals grow by this block's
  // amount.
  CalcBlockIrrigationNutrients(PastoralState(), Block, ModelWorkingArrays.ModelBlockAreas(BlockNo));
}

void CalcPastoralBlockFloodIrrigationInputs(int BlockNo) { CalcBlockFloodIrrigationInputs(PastoralState()); }

}  // namespace tarvo::farm
