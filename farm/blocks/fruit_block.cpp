/*
 * Works out a fruit block's yearly nutrient terms in three passes that share one working state.
 * CalcFruitBlock is the final pass: site and water balance, then the crop's inputs and removals as
 * numbered rows of Terms, then the soil pass, pool changes, leaching and runoff, and last the
 * budget, gases and comments. CalcFruitBlockUnderstorey finds how much pasture grows beneath the
 * canopy and when stock graze it, and PrepassFruitBlock prepares the understorey's pasture
 * concentrations. A pass with work to do first resets the state with SetupFruitBlockSite and then
 * loads soil and months, because the later steps read what these leave behind. Crop figures come
 * from tables indexed by fruit system, with row 0 for a system out of range.
 */
#include "farm/blocks/fruit_block.h"

#include <algorithm>
#include <cmath>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_ghg_stage.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_runoff_stage.h"
#include "farm/blocks/block_site_stage.h"
#include "farm/blocks/fruit_budget.h"
#include "farm/blocks/fruit_soil_pass.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/defstream.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/processes/block_nutrient_inputs.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"
#include "farm/processes/soil_water_balance.h"

// Reads: the block's fruit, understorey, animal, spray, soil, climate, irrigation and fertiliser
// entries and its 12 THortBlockMonthV6 months; BlockAnimalTypePresent, MonthlyStockPresence,
// ModelBlockTypes, ModelBlockCount, BlockProfileAvailableWater, BlockPastureGrown,
// BlockAnnualIrrigation, BlockAnnualDrainage, BlockTopographyClass, BlockSubsoilClay,
// BlockDrainageClass, BlockAnimalTypeShare.
// Writes: the unit's state; BlockUnderstoreyFactor, BlockAnnualGrowth, BlockMonthlyGrowthShare,
// BlockMonthlyAnimalPresence and BlockClassGrazingFactor of the block (understorey pass);
// FruitLoadFlag of a block with frost-protection irrigation; through the
// shared stages the block's water, P loss, budget, report and greenhouse-gas tables.
namespace tarvo::farm {

namespace {

// Lays one crop out so that nutrient i (1 to 8) is found at a fixed offset: fruit at 7 + i,
// framework at 15 + i, prunings at 23 + i and leaves at 31 + i. The stages below use these offsets
// directly, so a change of layout must be made in all of them.
constexpr FruitCropRow MakeFruitRow(std::array<double, 7> head, std::array<double, 8> fruit,
                                    std::array<double, 8> framework, std::array<double, 8> leaves) {
  // The zero fill matters for element 0, which none of the loops sets.
  FruitCropRow r{};
  for (int i = 0; i < 7; ++i) r[1 + i] = head[i];
  for (int i = 0; i < 8; ++i) {
    r[8 + i] = fruit[i];
    r[16 + i] = framework[i];
    r[24 + i] = framework[i];  // prunings are framework wood
    r[32 + i] = leaves[i];
  }
  return r;
}

// Rows of the state's Terms that this unit fills or reads. Row 33 carries the mineral P pool here,
// although the cut-and-carry unit keeps the same row at 0.
constexpr int kRowFertiliser = 1, kRowFixation = 7, kRowRelease = 9, kRowLiquidEffluent = 13,
              kRowSolidEffluentA = 14, kRowSprays = 17, kRowEstablishment = 18, kRowImportedEffluent = 19,
              kRowSolidEffluentB = 20, kRowFruit = 26, kRowLeaching = 27, kRowPrunings = 29,
              kRowFramework = 30, kRowOrganicPool = 31, kRowMineralPool = 33, kRowToAir1 = 35,
              kRowToAir2 = 36;

constexpr double kMinFruitRemoval = 0.51;  // kg/ha of each nutrient once there is any fruit
// Foliar sprays, kg/ha a spray of each kind: N, and Ca of the first two kinds.
constexpr double kSprayN[] = {0, 1.19, 2.07, 3.0};
// Ca follows from the N of the same spray through a fixed ratio, so a change to an N rate above
// must be repeated here.
constexpr double kSprayCa[] = {0, 1.19 * 1.22, 2.07 * 0.3, 0.0};
// Establishment of a cultivated first-year block, kg/ha.
constexpr double kEstablishmentN = 210.0, kEstablishmentP = 21.0, kEstablishmentS = 21.0;
constexpr double kFrameworkMatureShare = 0.1;  // framework growth of a full-size crop, of T5 / T6
constexpr double kMulchToPool = 0.66, kLeafToPool = 0.2, kFertNToPool = 0.3, kFixationToPool = 0.25;
constexpr double kOlsenPToPool = 0.05, kMineralPShare = 0.75;
constexpr double kSulphateWeight = 0.9, kEffluentSShare = 0.03;
constexpr double kKLevelFactor = 27.0;
constexpr int kAnionStorageParam = 23;
constexpr int kPastoralType = 1;
constexpr double kUnderstoreyLightFloor = 0.6;  // understorey light of a grazed month, above it
constexpr double kUnderstoreyCloverShare = 0.15;
constexpr int kUnderstoreyPastureType = 1;
constexpr double kMinUnderstoreyFactor = 0.1;
constexpr int kOwnBeef = 4, kOwnSheep = 3;
constexpr double kCmPerM = 100.0;
constexpr int kFrostProtectionInput = 2;  // Inputmethod of a month's irrigation

FruitBlockState& S() { return FruitState(); }
TModelWorkingArrays& W() { return ModelWorkingArrays; }

// Folds a system out of range to 0, which keeps the table lookups in bounds and lands on the zero
// rows of the crop and canopy tables.
int SystemOf(const TBlockV6& b) {
  return b.HortSystem >= 1 && b.HortSystem <= kFruitSystems ? b.HortSystem : 0;
}
int UnderstoreyOf(const TBlockV6& b) { return b.Understorey >= 1 && b.Understorey <= 3 ? b.Understorey : 0; }
int PruningsOf(const TBlockV6& b) { return b.Prunings >= 1 && b.Prunings <= 2 ? b.Prunings : 0; }
const FruitCropRow& RowOf(const TBlockV6& b) { return FruitCropTable[SystemOf(b)]; }
// The canopy's share in a month for a closed canopy. It takes no account of tree age; callers that
// need age multiply it by CanopyCoverFraction.
double CanopyOf(const TBlockV6& b, int m) { return FruitCanopyCoverTable[SystemOf(b)][m]; }

double MonthFertN(const BlockMonthSeries& months, int m) {
  double s = 0.0;
  for (int f = 1; f <= NFormCount; ++f) s += months.FertNForms[f][m];
  return s;
}

// Leaves a block without understorey with zero growth and no grazing, so that figures from an
// earlier run of the pass can't linger in the shared tables.
void ClearUnderstoreyTables(int blockNo) {
  TModelWorkingArrays& w = W();
  w.BlockUnderstoreyFactor(blockNo) = 0.0;
  w.BlockAnnualGrowth(blockNo) = 0.0;
  for (int m = 1; m <= 12; ++m) w.BlockMonthlyGrowthShare(blockNo, m) = 0.0;
  for (int c = 1; c <= kAnimalTypes; ++c)
    for (int m = 1; m <= 12; ++m) {
      w.BlockMonthlyAnimalPresence(blockNo, c, m) = false;
      w.BlockClassGrazingFactor(blockNo, c, m) = 0.0;
    }
}

// Whether a pastoral block of the farm other than blockNo carries animal type k.
bool OtherPastoralBlockCarries(int blockNo, int k) {
  // The second bound keeps the loop inside the block tables should the count exceed kMaxBlocks.
  for (int j = 1; j <= W().ModelBlockCount && j <= kMaxBlocks; ++j)
    if (j != blockNo && W().ModelBlockTypes(j) == kPastoralType && W().BlockAnimalTypePresent(j, k))
      return true;
  return false;
}

// The three irrigation amounts of the greenhouse-gas stage by application method (1; 2; 3 to 5).
void IrrigationSlots(int method, double irrigation, double& first, double& second, double& third) {
  // A method outside 1 to 5, such as flood irrigation (6 and 7), leaves all three amounts at 0.
  first = second = third = 0.0;
  if (method == 1)
    first = irrigation;
  else if (method == 2)
    second = irrigation;
  else if (method >= 3 && method <= 5)
    third = irrigation;
}

// Reads rows 27 and 49 of the stored budget, not the working Terms, so the budget must be filled
// first. 1 kg/ha dissolved in 1 mm of water is 100 mg/L, hence the factor: 30 kg N/ha in 400 mm
// gives 7.5 mg/L. A block without drainage reports 0 and avoids the division.
double NInDrainageOf(int run, int blockNo) {
  const double drainage = W().BlockAnnualDrainage(blockNo);
  if (!(drainage > 0)) return 0.0;
  const double leached =
      BlockNutrientBudget(run, blockNo, kNutN, 27) + BlockNutrientBudget(run, blockNo, kNutN, 49);
  return RoundTo(leached / drainage * 100.0, -1);
}

}  // namespace

// Of the seven head values, 1 and 7 turn yield units into dry matter, 3 to 5 are the prunings,
// leaf fall and framework dry matter of a full-size crop, and 6 is the years to reach full size.
// The nutrient contents that follow are percentages of dry matter. Row 0 is all zeros, so an
// unknown system yields no crop terms.
const FruitCropRow FruitCropTable[kFruitSystems + 1] = {
    FruitCropRow{},
    MakeFruitRow({3.6, 8000, 8274, 4726, 15000, 5, 0.169},
                 {0.934, 0.236, 1.959, 0.129, 0.153, 0.177, 0.029, 0},
                 {0.87, 0.12, 0.72, 0.14, 0.67, 0.13, 0.02, 0}, {2.48, 0.2, 2.12, 0.34, 3.24, 0.35, 0.02, 0}),
    MakeFruitRow({1000, 90, 4860, 6140, 30000, 10, 0.161},
                 {0.189, 0.044, 0.716, 0.004, 0.044, 0.031, 0.03, 0},
                 {0.75, 0.1, 0.43, 0.12, 0.29, 0.11, 0.02, 0}, {2.14, 0.17, 1.28, 0.28, 1.41, 0.3, 0.02, 0}),
    MakeFruitRow({1000, 10, 6450, 3883, 10000, 6, 0.187}, {0.539, 0.053, 1.021, 0.14, 0.075, 0.027, 0.011, 0},
                 {0.31, 0.2, 0.65, 0.14, 0.39, 0.19, 0.1, 0}, {0.89, 0.32, 1.94, 0.32, 1.87, 0.5, 0.1, 0}),
    MakeFruitRow(
        {1000, 36, 10282, 2173, 106000, 30, 0.257}, {1.231, 0.159, 2.328, 0.955, 0.043, 0.152, 0.039, 0},
        {0.77, 0.09, 0.41, 0.15, 0.36, 0.17, 0.02, 0}, {2.19, 0.14, 1.22, 0.35, 1.73, 0.45, 0.02, 0}),
    MakeFruitRow({1000, 20, 6825, 3175, 10000, 10, 0.123}, {0.908, 0.097, 1.596, 0.14, 0.041, 0.057, 0.03, 0},
                 {1.4, 0.13, 0.51, 0.13, 0.48, 0.26, 0.02, 0}, {4, 0.2, 1.5, 0.3, 2.35, 0.7, 0.02, 0}),
};

// Element 0 of each row is padding, so the months run from 1 to 12. Row 0 is zero, which makes an
// unknown system fully open to light.
const double FruitCanopyCoverTable[kFruitSystems + 1][13] = {
    {},
    {0, 1, 1, 1, 1, 1, 0.51, 0.2, 0.2, 0.22, 0.5, 0.87, 1},
    {0, 1, 1, 0.97, 0.8, 0.4, 0.3, 0.15, 0.24, 0.45, 0.8, 1, 1},
    {0, 0.77, 0.76, 0.71, 0.6, 0.09, 0.06, 0.05, 0.06, 0.09, 0.18, 0.52, 0.71},
    {0, 0.96, 0.96, 0.94, 0.91, 0.86, 0.65, 0.6, 0.61, 0.64, 0.74, 0.85, 0.93},
    {0, 1, 1, 1, 0.96, 0.44, 0.17, 0.16, 0.18, 0.28, 0.67, 0.98, 1},
};

// Indexed by the prunings choice: 0 and 1 leave everything on the block, while 2 takes 80 % away
// and leaves 20 % as mulch.
const double PruningsRemovedFraction[3] = {0, 0, 0.8};
const double UnderstoreyPastureShare[4] = {0, 0, 0.5, 0.75};
// The share of fertiliser N that counts towards the organic pool, by understorey code. Code 0 has
// no share, so an entry out of range adds nothing.
const double UnderstoreyFertNShare[4] = {0, 0.3, 0.75, 1.0};

// One instance serves every fruit block and every pass, so blocks must be worked one after another
// and nothing kept here outlives the next set-up.
FruitBlockState& FruitState() {
  static FruitBlockState state;
  return state;
}

// Grows in a straight line with tree age and stops at 1. System 4 closes in 14 years, so trees of
// 7 years cover 0.5. An unknown system returns 1 before the table is read, which also avoids
// dividing by the zero in element 0.
double CanopyCoverFraction(int HortSystem, int FruitAge) {
  // Years until the canopy closes.
  constexpr double kYearsToCover[] = {0, 3, 5, 5, 14, 5};
  if (HortSystem < 1 || HortSystem > kFruitSystems) return 1.0;
  return std::clamp(FruitAge / kYearsToCover[HortSystem], 0.0, 1.0);
}

// Takes the uncovered share of the ground off the understorey's table share, with a floor of 0.
// Code 3 at a cover of 0.8 gives 0.75 - 0.2 = 0.55, while code 2 at a cover of 0.4 would be
// negative and gives 0.
double UnderstoreyShare(int Understorey, double Cover) {
  const int u = Understorey >= 1 && Understorey <= 3 ? Understorey : 0;
  return std::max(0.0, UnderstoreyPastureShare[u] - (1.0 - Cover));
}

// Marks the months in which each animal type may graze beneath the trees. A Class of 0 or less
// asks for the types present on the block, a positive one for that type alone. Both tables are
// emptied first, so types not asked for stay unmarked.
void MarkUnderstoreyGrazingMonths(int BlockNo, int HortSystem, int Class, TypeMonthFlags& Flags,
                                  TypeMonthFactors& Factors, double Cover) {
  Flags.Fill(false);
  Factors.Fill(0.0);
  const int system = HortSystem >= 1 && HortSystem <= kFruitSystems ? HortSystem : 0;
  for (int k = 1; k <= kAnimalTypes; ++k) {
    const bool asked = Class <= 0 ? W().BlockAnimalTypePresent(BlockNo, k) : k == Class;
    if (!asked) continue;
    bool any = false;
    if (OtherPastoralBlockCarries(BlockNo, k)) {
      for (int m = 1; m <= 12; ++m) {
        // This equals 1 - Cover × canopy. For system 1 at full cover, June lets through 0.49 and
        // is refused, while July to September let through 0.78 to 0.8 and are marked.
        const double light = 1.0 - Cover + Cover * (1.0 - FruitCanopyCoverTable[system][m]);
        if (light > kUnderstoreyLightFloor) {
          Flags(k, m) = true;
          Factors(k, m) = 1.0;
          any = true;
        }
      }
    }
    // Falls back to the whole year when no other pastoral block carries the type, or when no month
    // is light enough. System 4 at full cover ends here, as its lightest month lets through just
    // 0.4. An asked type therefore never comes back without a month.
    if (!any)
      for (int m = 1; m <= 12; ++m) {
        Flags(k, m) = true;
        Factors(k, m) = 1.0;
      }
  }
}

// Covers stock that belongs to the orchard itself (source 2). Animal types 1 and 2 graze as beef
// and 3 as sheep; any other source or type leaves every month false. The caller's flags are
// cleared before the first return, so no old values survive.
void MarkOwnAnimalGrazingMonths(TBlockV6& Block, int BlockNo, MonthFlags& MonthFlags) {
  MonthFlags.fill(false);
  if (Block.HortAnimalSource != 2) return;
  const int cls = Block.HortAnimalType == 1 || Block.HortAnimalType == 2 ? kOwnBeef
                  : Block.HortAnimalType == 3                            ? kOwnSheep
                                                                         : 0;
  if (cls == 0) return;
  TypeMonthFlags flags;
  TypeMonthFactors factors;
  MarkUnderstoreyGrazingMonths(BlockNo, Block.HortSystem, cls, flags, factors,
                               CanopyCoverFraction(Block.HortSystem, Block.FruitAge));
  for (int m = 1; m <= 12; ++m)
    for (int k = 1; k <= kAnimalTypes; ++k)
      if (flags(k, m)) MonthFlags[m] = true;
}

void SetupFruitBlockSite(TBlockV6& Block, int BlockNo, int ClimateRegion, int NearestTown) {
  FruitBlockState& s = S();
  // The shared set-up also clears the block's four nitrogen result slots and copies the monthly
  // temperatures to the shared table.
  SetupBlockSite(s, Block, BlockNo, ClimateRegion, NearestTown);
  W().BlockRelativeYield(BlockNo) = 0.0;
  // The state still holds the previous block's figures. Later stages add to some rows with += and
  // read others before this pass writes them, so the rows must start at 0.
  s.Terms.Fill(0.0);
  s.OtherInputNToAir = 0.0;
  s.IrrigationDrainageNutrients.fill(0.0);
  s.InterRowToAir1 = s.InterRowToAir2 = s.InterRowLeached = s.InterRowOrganicPool = s.InterRowFixation = 0.0;
  s.PlantAvailablePool.fill(0.0);
  s.SoilPassNLeaching = 0.0;
  s.NInDrainage = 0.0;
  // The fruit pass hands these tables to the greenhouse-gas stage, so values left from another
  // block must not remain.
  s.DCD.Efficacy.Fill(0.0);
  s.DCD.LongTerm.Fill(0.0);
  s.DCD.MonthEfficacy.Fill(0.0);
}

// Loads soil, climate and the month entries, then runs the daily water balance.
// SetupFruitBlockSite must have run. Everything that reads drainage, the soil store or the soil
// order and group has to come after this call.
void LoadFruitBlockSoilAndMonths(TBlockV6& b, int blockNo, int region, bool finalPass) {
  FruitBlockState& s = S();
  TModelWorkingArrays& w = W();
  BlockSoilWater& soil = s.Water;
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(b, order, group);
  s.Site.SoilOrder = order;
  s.Site.SoilGroup = group;
  // The annual totals restart at 0, so a repeated pass can't build on the figures of the one
  // before.
  w.BlockAnnualDrainage(blockNo) = 0.0;
  w.BlockAnnualIrrigation(blockNo) = 0.0;
  soil.IrrigationSupplied = soil.FrostIrrigation = soil.IrrigationDrainage = soil.OutwashWater = 0.0;
  soil.FloodIrrigated = b.IrrAppMethod == 6 || b.IrrAppMethod == 7;
  w.BlockFloodIrrigated(blockNo) = soil.FloodIrrigated;
  soil.OtherInputWater = LiquidOtherInputWater(b);
  SetBlockClimateClasses(s, b, blockNo, region);
  soil.DrainageFraction = BlockDrainageFraction(b, blockNo);
  LoadBlockSoilProfile(s, b, blockNo);

  // A block may hold fewer than twelve month entries. Months without one keep the zero snow water
  // and the default irrigation settings assigned just below.
  const int months = ChildCountOfClass<THortBlockMonthV6>(&b);
  soil.SnowWater.fill(0.0);
  soil.Irrigation.fill(IrrigationMonthSettings{});
  for (int m = 1; m <= MonthsPerYear && m <= months; ++m) {
    THortBlockMonthV6& month = *ChildOfClass<THortBlockMonthV6>(&b, m - 1);
    soil.SnowWater[m] = SnowWaterOf(month.Snow, month.SnowType);
    const TIrrManagementMonV6& irrigation = *month.GetIrrManagement();
    // The available water of the 60 cm store, FC60 less WP60, goes into the month's settings, so
    // this loop has to stay after the soil profile is loaded.
    soil.Irrigation[m] = BlockIrrigationMonth(irrigation, b.IrrAppMethod, soil.FC60 - soil.WP60);
    // The flag is set here and not cleared, so a single month with frost protection is enough to
    // mark the block.
    if (irrigation.Inputmethod == kFrostProtectionInput) w.FruitLoadFlag(blockNo) = true;
  }

  DailyWaterBalanceInputs in = BlockWaterBalanceInputs(s, b, blockNo, region);
  // The final pass sees the canopy's share of the month; the understorey passes the full sward.
  for (int m = 1; m <= MonthsPerYear; ++m) in.Cover[m] = finalPass ? CanopyOf(b, m) : 1.0;
  CalcDailyWaterBalance(in, soil.Monthly, soil.Annual);
  StoreBlockWaterBalance(s, blockNo);
}

// Derives the dry matter of fruit, prunings, leaf fall and framework growth, kg/ha. The nutrient
// steps for removal, prunings, framework and pools build on these, so this must run before them.
void CalcFruitCropTerms(TBlockV6& b) {
  FruitBlockState& s = S();
  const FruitCropRow& t = RowOf(b);
  // The yield counts marketed fruit, and dividing by the marketed share adds the rejects back. For
  // system 1, a yield of 8000 on 1 ha with 10 % rejects is 8000 × 3.6 × 0.169 / 0.9 = 5408 kg
  // DM/ha.
  const double marketed = 100.0 - b.Reject;
  // No fruit without a marketed share or an area to spread it over.
  s.FruitDM =
      marketed > 0 && IsPositive(b.Area) ? b.ProductYield * t[1] * t[7] * 100.0 / marketed / b.Area : 0.0;
  const double years = t[6];
  // A young crop builds its framework evenly over the years to full size and scales prunings and
  // leaf fall by age. System 1 at age 2 has a ratio of 0.4 and grows 15000 / 5 = 3000 kg DM/ha.
  // From age 5 the ratio is 1 and growth drops to a tenth, 300.
  if (b.FruitAge < years) {
    s.AgeRatio = SafeDivide(std::max(0.0, static_cast<double>(b.FruitAge)), years);
    s.FrameworkGrowthDM = SafeDivide(t[5], years);
  } else {
    s.AgeRatio = 1.0;
    s.FrameworkGrowthDM = SafeDivide(kFrameworkMatureShare * t[5], years);
  }
  s.PruningsDM = t[3] * s.AgeRatio;
  s.LeafFallDM = t[4] * s.AgeRatio;
}

// Turns the soil-test readings into the levels the pool stages use. The conversions depend on soil
// order and group, so the soil must be loaded first.
void CalcFruitBlockSoilTestLevels(TBlockV6& b) {
  FruitBlockState& s = S();
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  s.Tests.OlsenP = ConvertOlsenPBySoil(order, group, b.Olsenp);
  s.Tests.K = b.QtK * kKLevelFactor;
  s.Tests.Ca = b.QTCa * SoilParameter(20, order, group, 0, 0, 0, false);
  s.Tests.Mg = b.QTMg * SoilParameter(21, order, group, 0, 0, 0, false);
  s.Tests.Na = b.QTna * SoilParameter(22, order, group, 0, 0, 0, false);
}

void CalcFruitBlockFertiliser(TBlockV6& b, int blockNo, bool finalPass) {
  (void)finalPass;
  FruitBlockState& s = S();
  CalcBlockFertiliser(s, b, blockNo, false);
  // The N a month's fertiliser leaves for the inter-row plants follows the canopy's share of the
  // month and the month's soil water (the 60 cm store, the exponent term). Banded fertiliser lies
  // along the rows, so the inter-row plants take none of it.
  BlockMonthSeries& ms = s.Months;
  // The limits are zeroed before the return because the monthly series is shared, and the
  // inter-row plants would otherwise see another block's values.
  if (b.BandedNfert) {
    ms.NUptakeLimit.fill(0.0);
    return;
  }
  for (int m = 1; m <= MonthsPerYear; ++m) {
    const auto& nf = ms.FertNForms;
    // Rain and snow water as a mean per day: 62 in a 31-day month becomes 2. The month's mean soil
    // store comes from the water balance, which must already have run.
    const double water = (s.Site.Rainfall[m] + s.Water.SnowWater[m]) / MonthLength[m];
    ms.NUptakeLimit[m] = CalcPlantNUptakeLimit(false, nf[1][m], nf[2][m], nf[3][m], nf[4][m], nf[5][m],
                                               s.Site.Temperature[m], s.Water.Sand, water, s.Water.FC60,
                                               s.Water.Monthly.MeanTopsoilStore[m], CanopyOf(b, m));
  }
}

// Fills row 9. The K level passed on includes this year's fertiliser K, so the fertiliser step has
// to come first.
void CalcFruitBlockSoilRelease(TBlockV6& b) {
  FruitBlockState& s = S();
  NutrientValues release{};
  CalcBlockSoilNutrientRelease(b, release, b.QtK, b.QtK * kKLevelFactor + s.Terms(kRowFertiliser, kNutK),
                               s.Site.MeanTemperature, s.Site.AnnualRainfall);
  for (int n = 1; n <= kNutrients; ++n) s.Terms(kRowRelease, n) = release[n];
  // N and S are set to 0 whatever the shared routine returned, so neither gets a release in this
  // row.
  s.Terms(kRowRelease, kNutN) = s.Terms(kRowRelease, kNutS) = 0.0;
}

// Multiplies the number of sprays of each kind by its rate. Two of the first kind and one of the
// second give 2 × 1.19 + 2.07 = 4.45 kg N/ha and 2 × 1.4518 + 0.621 = 3.52 kg Ca/ha.
void CalcFruitBlockFoliarSprays(TBlockV6& b) {
  FruitBlockState& s = S();
  const int sprays[] = {0, b.HortSpray1, b.HortSpray2, b.HortSpray3};
  double n = 0.0, ca = 0.0;
  for (int k = 1; k <= 3; ++k) {
    n += kSprayN[k] * sprays[k];
    ca += kSprayCa[k] * sprays[k];
  }
  for (int i = 1; i <= kNutrients; ++i) s.Terms(kRowSprays, i) = 0.0;
  s.Terms(kRowSprays, kNutN) = n;
  s.Terms(kRowSprays, kNutCa) = ca;
}

// Nutrients leaving in the fruit, rejects included. The minimum applies once there is any crop: 40
// kg DM/ha at 0.934 % N would be 0.37 kg and is raised to 0.51. With no fruit the row stays at 0.
void CalcFruitRemoval(TBlockV6& b) {
  FruitBlockState& s = S();
  const FruitCropRow& t = RowOf(b);
  for (int i = 1; i <= kNutrients; ++i) {
    double v = s.FruitDM * t[7 + i] / 100.0;
    if (s.FruitDM > 0) v = std::max(v, kMinFruitRemoval);
    s.Terms(kRowFruit, i) = v;
  }
}

// Splits the prunings between what leaves the block (row 29) and the N in the mulch, which is kept
// in the state. A full-size system 1 crop with choice 2 loses 0.8 × 8274 = 6619 kg DM/ha holding
// 57.6 kg N, and 14.4 kg N stays behind.
void CalcFruitPrunings(TBlockV6& b) {
  FruitBlockState& s = S();
  const FruitCropRow& t = RowOf(b);
  const double fraction = PruningsRemovedFraction[PruningsOf(b)];
  s.RemovedPruningsDM = fraction * s.PruningsDM;
  for (int i = 1; i <= kNutrients; ++i)
    s.Terms(kRowPrunings, i) = s.RemovedPruningsDM > 0 ? s.RemovedPruningsDM * t[23 + i] / 100.0 : 0.0;
  s.MulchedPruningsN = (1.0 - fraction) * s.PruningsDM * t[24] / 100.0;
}

void CalcFruitFrameworkGrowth(TBlockV6& b) {
  FruitBlockState& s = S();
  const FruitCropRow& t = RowOf(b);
  for (int i = 1; i <= kNutrients; ++i)
    s.Terms(kRowFramework, i) = s.FrameworkGrowthDM > 0 ? s.FrameworkGrowthDM * t[15 + i] / 100.0 : 0.0;
}

void CalcFruitEstablishmentN(TBlockV6& b) {
  FruitBlockState& s = S();
  for (int i = 1; i <= kNutrients; ++i) s.Terms(kRowEstablishment, i) = 0.0;
  // A single credit for the first year after cultivation; a block of another age, or one not
  // cultivated, keeps the zeros set above.
  if (b.FruitAge != 1 || !b.Cult_Est) return;
  s.Terms(kRowEstablishment, kNutN) = kEstablishmentN;
  s.Terms(kRowEstablishment, kNutP) = kEstablishmentP;
  s.Terms(kRowEstablishment, kNutS) = kEstablishmentS;
}

// Fills the organic pool (row 31) and mineral P (row 33). It reads the rows of fertiliser,
// fixation and effluent, so it must follow the effluent step and the soil pass.
void CalcFruitBlockPoolChange(TBlockV6& b, int blockNo) {
  FruitBlockState& s = S();
  const FruitCropRow& t = RowOf(b);
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  const double asc =
      SoilParameter(kAnionStorageParam, order, group, b.typASC, b.GetSmapSibling()->AEC, b.AEC, false);
  const double op = s.Tests.OlsenP;
  const int u = UnderstoreyOf(b);
  const double mulchedDM = (1.0 - PruningsRemovedFraction[PruningsOf(b)]) * s.PruningsDM;
  for (int i = 1; i <= kNutrients; ++i) {
    s.Terms(kRowOrganicPool, i) = 0.0;
    s.Terms(kRowMineralPool, i) = 0.0;
  }
  // With an Olsen P level of 20 and a storage value of 40 this is 20 × 0.05 × 0.75 × 40 / 100 =
  // 0.3 kg P/ha.
  s.Terms(kRowMineralPool, kNutP) = op * kOlsenPToPool * kMineralPShare * asc / 100.0;
  // N is gathered from mulch, fertiliser and fixation, without leaf fall. With 14.4 kg N in mulch,
  // 100 kg of fertiliser N under understorey code 2 and 40 kg fixed, it is 9.5 + 22.5 + 10 = 42 kg
  // N/ha.
  s.Terms(kRowOrganicPool, kNutN) =
      kMulchToPool * mulchedDM * t[24] / 100.0 +
      std::max(0.0, kFertNToPool * s.Terms(kRowFertiliser, kNutN) * UnderstoreyFertNShare[u]) +
      kFixationToPool * s.Terms(kRowFixation, kNutN);
  for (int i : {kNutP, kNutS})
    s.Terms(kRowOrganicPool, i) =
        kMulchToPool * mulchedDM * t[23 + i] / 100.0 + kLeafToPool * s.LeafFallDM * t[31 + i] / 100.0;
  s.Terms(kRowOrganicPool, kNutP) += op * kOlsenPToPool * UnderstoreyPastureShare[u];
  const double sulphate = RoundToInt(s.Site.SulphateTest);
  // Dividing the effluent S by its S share scales it back to the amount that carried it, so 6 kg S
  // counts as 200. Liquid and solid effluent are passed separately.
  s.Terms(kRowOrganicPool, kNutS) += CalcWeightedNetInput(
      sulphate, kSulphateWeight, W().BlockPastureGrown(blockNo),
      (s.Terms(kRowLiquidEffluent, kNutS) + s.Terms(kRowImportedEffluent, kNutS)) / kEffluentSShare,
      (s.Terms(kRowSolidEffluentA, kNutS) + s.Terms(kRowSolidEffluentB, kNutS)) / kEffluentSShare, 0.0);
}

void CalcFruitBlockLeaching(TBlockV6& b, int blockNo) {
  FruitBlockState& s = S();
  // The shared leaching of P to H adds the nutrients of drained irrigation water; N gets its share
  // after Ca, Mg and Na have read the soil pass's N leaching.
  for (int n = kNutP; n <= kNutH; ++n) CalcBlockFertiliserNutrients(s, b, blockNo, n, 0.0);
  if (s.Water.IrrigationDrainage > 0) s.Terms(kRowLeaching, kNutN) += s.IrrigationDrainageNutrients[kNutN];
}

// Runs the final pass for one block. The order of calls is part of the calculation, since each
// stage reads rows of Terms or water figures left by earlier ones.
void CalcFruitBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                    int LiquidDisposal, TReportSettingsV6& ReportSettings,
                    TGHGEmissionFactorsV6& GHGFactors) {
  FruitBlockState& s = S();
  const int b = BlockIndex;
  ReportStringTables.BlockComments(Case, b).clear();
  // 1-4: site, soil water and the crop's own terms.
  SetupFruitBlockSite(Block, b, ClimateIndex, NearestTown);
  LoadFruitBlockSoilAndMonths(Block, b, ClimateIndex, true);
  CalcFruitBlockSoilTestLevels(Block);
  CalcFruitCropTerms(Block);
  // 5-13: the inputs and removals.
  CalcFruitBlockFertiliser(Block, b, true);
  CalcBlockRainInputs(s, Block, RoundToInt(s.Site.AnnualRainfall));
  CalcFruitBlockSoilRelease(Block);
  CalcBlockIrrigationNutrients(s, Block, Block.Area);
  CalcFruitBlockFoliarSprays(Block);
  CalcFruitRemoval(Block);
  CalcBlockEffluent(s, Block, b, false);
  CalcFruitPrunings(Block);
  CalcFruitFrameworkGrowth(Block);
  // 14-18: the soil pass, then the pools and leaching that read it.
  for (int n = kNutP; n <= kNutH; ++n) s.Terms(kRowToAir1, n) = s.Terms(kRowToAir2, n) = 0.0;
  // The soil pass needs the fertiliser, effluent and crop terms already in place. The losses to
  // air of the nutrients other than N were zeroed just before it.
  CalcFruitBlockSoilMonths(Block, Case, b, ClimateIndex, NearestTown, s.Site.SoilOrder, s.Site.SoilGroup,
                           s.Cover);
  CalcFruitEstablishmentN(Block);
  CalcFruitBlockPoolChange(Block, b);
  CalcFruitBlockLeaching(Block, b);
  // 19-20: runoff with the P loss terms; the drains.
  CalcBlockRunoff(s, Block, b, ClimateIndex, LiquidDisposal);
  // An orchard counts half of the soil P runoff term in its P loss.
  W().BlockPLossComponents(b, 1) *= 0.5;
  ApplyBlockDrainage(s, Block, b);
  // 21-22: the budget line, its closure and report rows; the artificial wetland.
  FillFruitBlockBudgetNumbers(Case, b, Block.HortAnimals);
  // The closure has to come before the report rows, so that they show the budget after it has been
  // balanced.
  CloseFruitBlockBudget(Case, b);
  FillFruitBlockBudget(Block, ReportSettings, Case, b, s.Site.SoilOrder, s.Site.SoilGroup,
                       RoundToInt(Block.ImpededLayerDepth));
  ReportBlockWetland(s, Block, Case, b);
  // 23: greenhouse gases and energy, with the fruit system code.
  double irr1 = 0, irr2 = 0, irr3 = 0;
  IrrigationSlots(Block.IrrAppMethod, W().BlockAnnualIrrigation(b), irr1, irr2, irr3);
  BlockGHGPolicy policy;
  policy.FruitSystem = Block.HortSystem;
  // The block's monthly EF3 factors are the pastoral report's: the fruit pass leaves them as they are.
  MonthValues ef3{};
  for (int m = 1; m <= 12; ++m) ef3[m] = W().BlockMonthlyEF3(b, m);
  CalcBlockGHG(s, s.DCD, Case, b, irr1, irr2, irr3, GHGFactors, policy);
  // Puts back the factors saved before the greenhouse-gas stage, which may overwrite them in the
  // shared table.
  for (int m = 1; m <= 12; ++m) W().BlockMonthlyEF3(b, m) = ef3[m];
  // 24-26: the soil-test text, N in drainage and the comments.
  const std::string soilText =
      GetSoilTestChangeText(s.Site.SoilOrder, s.Site.SoilGroup, 0.0, s.PlantAvailablePool[kNutMg],
                            s.PlantAvailablePool[kNutK], s.PlantAvailablePool[kNutP], 15.0);
  // Placed after the budget is filled, because the concentration is taken from its stored leaching
  // rows.
  s.NInDrainage = NInDrainageOf(Case, b);
  CommentFruitBlock(Block, s.Site.SoilOrder, s.Site.SoilGroup, soilText, ReportSettings.TargetEffluent,
                    s.NInDrainage, b, Case);
}

// Estimates the sward's growth as if unshaded, then stores the shading as a separate factor, so
// readers must combine the two to get growth beneath the trees.
void CalcFruitBlockUnderstorey(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown) {
  FruitBlockState& s = S();
  TModelWorkingArrays& w = W();
  const int b = BlockIndex;
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(Block, order, group);
  if (UnderstoreyOf(Block) == kNoPasture || UnderstoreyOf(Block) == 0) {
    ClearUnderstoreyTables(b);
    return;
  }
  SetupFruitBlockSite(Block, b, ClimateIndex, NearestTown);
  LoadFruitBlockSoilAndMonths(Block, b, ClimateIndex, false);
  CalcFruitBlockFertiliser(Block, b, false);

  // Irrigation sources 2 and 3 carry a concentration entered for the block; the others use the
  // default of their source.
  const double irrigationN =
      Block.irrsource == 2 || Block.irrsource == 3 ? Block.irrconcN : DefaultIrrigationN(Block.irrsource);
  MonthValues supply{}, nInput{}, demand{}, store{}, growth{};
  for (int m = 1; m <= 12; ++m) {
    supply[m] = s.Site.Rainfall[m] + s.Months.Irrigation[m];
    // A concentration in mg/L times mm of water, over 100, is kg/ha: 5 mg/L in 40 mm brings 2 kg
    // N/ha.
    nInput[m] = PercentOf(irrigationN, s.Months.Irrigation[m]) + MonthFertN(s.Months, m) +
                s.Months.OrganicNApplied[m];
    demand[m] = s.Site.PET[m];
    store[m] = s.Water.Monthly.MeanTopsoilStore[m];
  }
  CalcMonthlyPastureGrowth(kUnderstoreyPastureType, s.Site.Temperature, supply, growth, nInput,
                           kUnderstoreyCloverShare, w.BlockProfileAvailableWater(b), s.Water.WP60, demand,
                           store);
  double total = 0.0;
  for (int m = 1; m <= 12; ++m) total += growth[m];
  w.BlockAnnualGrowth(b) = total;
  // The shares add up to 1, or are all 0 when nothing grows.
  for (int m = 1; m <= 12; ++m) w.BlockMonthlyGrowthShare(b, m) = total > 0 ? growth[m] / total : 0.0;

  const double cover = CanopyCoverFraction(Block.HortSystem, Block.FruitAge);
  double factor = 0.0;
  if (total > 0) {
    double through = 0.0;
    // Weights each month's light by its growth. With full cover and growth split evenly between a
    // month of canopy 1 and one of 0.2, the factor is 0.5 × 0 + 0.5 × 0.8 = 0.4. The floor of 0.1
    // holds while there is growth; without growth the factor is 0.
    for (int m = 1; m <= 12; ++m) through += growth[m] * (1.0 - cover * CanopyOf(Block, m));
    factor = std::max(through / total, kMinUnderstoreyFactor);
  }
  w.BlockUnderstoreyFactor(b) = factor;

  // Without animals, or where grazing is entered by month, the presence tables are left as they
  // stand.
  if (!Block.HortAnimals || Block.HasMonthGrazing()) return;
  if (Block.HortAnimalSource == 1) {
    TypeMonthFlags flags;
    TypeMonthFactors factors;
    MarkUnderstoreyGrazingMonths(b, Block.HortSystem, 0, flags, factors, cover);
    for (int c = 1; c <= kAnimalTypes; ++c)
      for (int m = 1; m <= 12; ++m) {
        // A month counts when it is marked for grazing and the farm has that stock in the month,
        // which also trims the whole-year fallback to months with animals.
        const bool present = flags(c, m) && w.MonthlyStockPresence(c, m);
        w.BlockMonthlyAnimalPresence(b, c, m) = present;
        w.BlockClassGrazingFactor(b, c, m) = present ? factors(c, m) : 0.0;
      }
  } else {
    for (int c = 1; c <= kAnimalTypes; ++c)
      for (int m = 1; m <= 12; ++m) {
        w.BlockMonthlyAnimalPresence(b, c, m) = false;
        w.BlockClassGrazingFactor(b, c, m) = 0.0;
      }
  }
}

// Prepares what the understorey's pasture concentrations depend on: water, soil tests, irrigation,
// effluent and fertiliser. A block without understorey returns before the shared state is touched.
void PrepassFruitBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown, bool Prepass) {
  FruitBlockState& s = S();
  const int b = BlockIndex;
  if (UnderstoreyOf(Block) == kNoPasture || UnderstoreyOf(Block) == 0) return;
  SetupFruitBlockSite(Block, b, ClimateIndex, NearestTown);
  LoadFruitBlockSoilAndMonths(Block, b, ClimateIndex, false);
  CalcFruitBlockSoilTestLevels(Block);
  CalcBlockIrrigationNutrients(s, Block, Block.Area);

  // A block that takes no liquid effluent gets a zero row. Otherwise Prepass chooses between the
  // calculated effluent and the assumed loading.
  if (!Block.LiquidEffluentBlock && !Block.BlockEffWPliquid) {
    for (int n = 1; n <= kNutrients; ++n) s.Terms(kRowLiquidEffluent, n) = 0.0;
  } else if (Prepass) {
    CalcBlockEffluent(s, Block, b, false);
  } else {
    // Before the farm effluent model has run, the block is taken to receive a typical loading.
    constexpr double kAssumedLoading[] = {0, 150, 20, 120, 25, 17, 14, 12, 0};
    // The loading is indexed by nutrient with element 0 as padding, so N, the first nutrient, gets
    // 150 kg/ha.
    for (int n = 1; n <= kNutrients; ++n) s.Terms(kRowLiquidEffluent, n) = kAssumedLoading[n];
  }
  CalcFruitBlockFertiliser(Block, b, false);
  double drainage = 0.0;
  // Adds up the twelve months of drainage from the water balance, which ran here under a full
  // sward and not under the canopy's monthly share.
  for (int m = 1; m <= 12; ++m) drainage += s.Water.Monthly.TopsoilDrainage[m];
  CalcFruitUnderstoreyPastureConc(Block, b, ClimateIndex, s.Site.SoilOrder, s.Site.SoilGroup, drainage);
}

}  // namespace tarvo::farm
