/*
 * Turns the fruit block's working state and the run's shared arrays into one nutrient budget line,
 * closes it, and then reports and comments on it. The steps depend on each other: the numbers are
 * written first, the closure books each nutrient's remaining balance to a pool or loss row, and
 * the report lines are read back from the closed line. The closure also copies the plant-available
 * row into the unit's state, where the advice looks for surpluses and shortages. That state holds
 * one block at a time, so the steps for a block must be finished before the next block overwrites
 * it.
 */
#include "farm/blocks/fruit_budget.h"

#include <initializer_list>
#include <string_view>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_p_loss_risk.h"
#include "farm/blocks/crop_disposal.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/science/soil_nutrients.h"

// Reads: the unit's terms, inter-row totals, site and water values; BlockOtherInputNutrientsA/B,
// ImportedSuppBlockNutrient, LeftoverBlockNutrient, RemovedLeftoverBlockNutrient,
// StoredSuppBlockNutrient, RemovedSuppBlockNutrient, the crop fed out on the block,
// BlockMineralBalancePerHa, BlockProductRemovalPerHa, BlockFeedingAreaNutrients 1..5,
// BlockAnnualIrrigation, BlockAnnualDrainage, BlockAnnualRunoff, BlockPLossComponents,
// ModelBlockAreas; the report settings' fertiliser costs.
// Writes: the block's line of BlockNutrientBudget, its budget report lines, other-value rows, P loss
// texts, climate texts and its advice, appended to BlockComments; the unit's plant-available pool
// vector.
namespace tarvo::farm {
namespace {

constexpr int kRowFertiliser = 1, kRowRelease = 9, kRowLeaching = 27, kRowOrganicPool = 31,
              kRowPlantAvailable = 32;
// The inter-row run yields N only, so its Ca, P and S are scaled from N. 10 kg N/ha leached there
// adds 7.86 kg Ca/ha to leaching, and 10 kg N/ha into the organic pool adds 1 kg/ha each of P and
// S.
constexpr double kCaPerLeachedN = 0.786, kInterRowPSShare = 0.1;
constexpr double kPoolChangeNote = 20.0;  // kg/ha/yr of a pool change worth a comment
constexpr double kDrinkingWaterN = 11.3;  // ppm

// Budget rows of the intake model's five feeding-place totals, in the totals' order.
constexpr int kFeedingPlaces = 5, kFeedingPlacesOut = 3;
// Entry 0 is padding so that the feeding place can index 1..5 directly. The rows are not in
// ascending order, and sorting them would book totals to the wrong place. Places 1..3 (rows 52,
// 56, 54) keep their sign; places 4 and 5 (rows 51, 53) are negated.
constexpr int kFeedingPlaceRows[kFeedingPlaces + 1] = {0, 52, 56, 54, 51, 53};

// Rows carried straight from the unit's terms.
constexpr int kTermRows[] = {1, 2, 4, 6, 7, 8, 9, 13, 14, 17, 18, 19, 20, 26, 27, 28, 29, 30, 31, 33, 34, 55};

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kTwiceYield =
    "Product yield is twice that of a typical yield for this group.  Please check yields.";
constexpr std::string_view kHalfYield =
    "Product yield is half of that expected typical yield for a crop of this age.  Please check yields.";
constexpr std::string_view kDrinkingWaterNote =
    "N losses from the root zone from this block exceed 11.3 ppm.  This could contribute to high drinking "
    "water levels.  The drinking water standard is 11.3 ppm. Note that the drinking water standard is not a "
    "environmental water quality standard, which is usually lower than the drinking water standard or a "
    "regulatory standard. Consider mitigation options to reduce this loss";
constexpr std::string_view kReduceFertiliser =
    "The change in inorganic soil pool indicates that fertiliser nutrients can be reduced for ";
constexpr std::string_view kAddNutrients =
    "The change in inorganic soil pool indicates that additional sources of nutrients may "
    "be required to maintain production in the long term for ";
constexpr std::string_view kEffluentMaintenance =
    "Maintenance nutrient requirements for this block take account of nutrients added in effluent.";
constexpr std::string_view kEffluentExcess = "You are already applying in excess of ";
constexpr std::string_view kEffluentBoth =
    " kg N/ha/yr as liquid and solid effluent N, including effluent imported onto the farm or applied as "
    "fertiliser. ";
constexpr std::string_view kEffluentImported =
    " kg N/ha/yr as effluent N, including effluent imported onto the farm. ";
constexpr std::string_view kEffluentAsFertiliser =
    " kg N/ha/yr as effluent N, including effluent applied as fertiliser. ";
constexpr std::string_view kEffluentPlain = " kg N/ha/yr as effluent N. ";
constexpr std::string_view kCouncilNote =
    "Please check with the relevant council for actual target and effluents to be included.";
constexpr std::string_view kIncreaseArea = "Consider increasing area for effluent application";
constexpr std::string_view kStopN = "Also consider stopping N applications to the effluent block.";
// Indexed by nutrient number, so the order must match the kNut codes; entry 0 is unused.
constexpr const char* kNutrientNames[] = {"", "N", "P", "K", "S", "Ca", "Mg", "Na", "H"};
// Indexed by the block's ClimateDataSource, 1..3; the caller checks the range before indexing.
constexpr const char* kClimateSourceTexts[] = {"", "Annual data", "Monthly data", "Climate station tool"};

// Reads the stored budget line, not the working state, so the result depends on whether the
// closure has already run.
double Row(int run, int b, int n, int row) { return BlockNutrientBudget(run, b, n, row); }

double Sum(int run, int b, int n, std::initializer_list<int> rows) {
  double s = 0.0;
  for (int r : rows) s += Row(run, b, n, r);
  return s;
}

// The N of the other inputs that are effluents: piggery kinds 1..2, imported dairy kinds 1..3.
double OtherInputEffluentN(int b) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  double s = 0.0;
  for (int k = 1; k <= 2; ++k) s += w.BlockOtherInputNutrientsA(b, k, kNutN);
  for (int k = 1; k <= 3; ++k) s += w.BlockOtherInputNutrientsB(b, k, kNutN);
  return s;
}

// Labels a depth with the impeding layer when that layer lies inside the profile, else with the
// full depth. With a deepest of 60, an impeded depth of 45 gives "(mm to 45 cm)", while 0, 60 or
// 100 all give "(mm to 60 cm)"; with a deepest of 150, the 100 is kept.
std::string DepthLabel(int impededDepth, int deepest) {
  if (impededDepth < 1 || impededDepth > deepest - 1) return "(mm to " + std::to_string(deepest) + " cm)";
  return "(mm to " + std::to_string(impededDepth) + " cm)";
}

// Builds a comma-separated list of the nutrients whose pool change passes the threshold, or an
// empty string, which the caller takes as no advice. The limit is strict, so a change of exactly
// 20 is not listed. N and S do not turn up, because the closure books their balance to other rows
// and leaves their plant-available value at zero.
std::string NutrientList(const NutrientValues& pool, const BlockTerms& terms, bool surplus) {
  std::string list;
  for (int n = 1; n <= kNutrients; ++n) {
    // A surplus counts only where row 1 of the terms shows fertiliser was applied, since the
    // advice is to reduce it. A shortage needs no such test: a pool of -25 is listed with or
    // without fertiliser.
    const bool listed =
        surplus ? pool[n] > kPoolChangeNote && terms(kRowFertiliser, n) > 0 : pool[n] < -kPoolChangeNote;
    if (!listed) continue;
    if (!list.empty()) list += ", ";
    list += kNutrientNames[n];
  }
  return list;
}

}  // namespace

// Assembles the whole line locally and stores it in one write, before the closure. Values are per
// hectare of block; row 32 stays at zero here because the closure needs the other rows complete to
// work it out.
void FillFruitBlockBudgetNumbers(int RunIndex, int BlockNo, bool HortAnimals) {
  const FruitBlockState& s = FruitState();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int b = BlockNo;
  BlockTerms line;
  // Rows that nothing below assigns are stored as zero, for example 47 to 49 on a block without
  // animals.
  line.Fill(0.0);
  for (int n = 1; n <= kNutrients; ++n) {
    // Plain assignment, so this copy has to come before the additions to rows 7, 26, 27 and 31
    // further down; run later, it would wipe out the product removal and the inter-row amounts.
    for (int r : kTermRows) line(r, n) = s.Terms(r, n);
    double other = 0.0;
    for (int k = 1; k <= 2; ++k) other += w.BlockOtherInputNutrientsA(b, k, n);
    for (int k = 1; k <= 3; ++k) other += w.BlockOtherInputNutrientsB(b, k, n);
    line(5, n) = other;
    line(10, n) = w.ImportedSuppBlockNutrient(b, n) + w.LeftoverBlockNutrient(b, n) +
                  w.RemovedLeftoverBlockNutrient(b, n);
    line(11, n) = w.StoredSuppBlockNutrient(b, n);
    line(12, n) = w.RemovedSuppBlockNutrient(b, n) + BlockCropFeedNutrientPerHa(b, n);
    line(15, n) = w.BlockMineralBalancePerHa(b, n);
    line(26, n) += w.BlockProductRemovalPerHa(b, n);
    line(kRowPlantAvailable, n) = 0.0;  // set by the closure
    // What the feeding places move to or from the block, per ha; the last two count the other way.
    for (int k = 1; k <= kFeedingPlaces; ++k) {
      // The feeding-place totals are for the whole block, hence the division by area. A total of
      // 500 kg on 10 ha becomes 50 in row 52 for place 1, but -50 in row 51 for place 4.
      const double perHa = PerHa(w.BlockFeedingAreaNutrients[k](b, n), w.ModelBlockAreas(b));
      line(kFeedingPlaceRows[k], n) = k <= kFeedingPlacesOut ? perHa : -perHa;
    }
  }
  // From here the inter-row run's N is merged in. The atmospheric rows 35 to 37 are not among the
  // rows copied above, so they are assigned from the terms; leaching, fixation and organic pool
  // already hold their terms and are added to.
  line(35, kNutN) = s.Terms(35, kNutN) + s.InterRowToAir1;
  line(36, kNutN) = s.Terms(36, kNutN) + s.OtherInputNToAir + s.InterRowToAir2;
  line(37, kNutN) = s.Terms(37, kNutN);
  line(kRowLeaching, kNutN) += s.InterRowLeached;
  line(7, kNutN) += s.InterRowFixation;
  line(kRowOrganicPool, kNutN) += s.InterRowOrganicPool;
  line(kRowLeaching, kNutCa) += kCaPerLeachedN * s.InterRowLeached;
  line(kRowOrganicPool, kNutP) += kInterRowPSShare * s.InterRowOrganicPool;
  line(kRowOrganicPool, kNutS) += kInterRowPSShare * s.InterRowOrganicPool;
  // Animal losses are taken over only when the block carries animals. Row 49 is the one that also
  // has K and Ca; rows 47 and 48 are N only.
  if (HortAnimals) {
    for (int r : {47, 48, 49}) line(r, kNutN) = s.Terms(r, kNutN);
    line(49, kNutK) = s.Terms(49, kNutK);
    line(49, kNutCa) = s.Terms(49, kNutCa);
  }
  WriteBlockBudgetLine(RunIndex, b, line);
}

// Books what is left of each nutrient's balance so that the line closes. N goes wholly to the
// organic pool, S to leaching or the organic pool by its sign, and K and the remaining nutrients
// to the plant-available row. Needs the stored line of this run and block, and must run before the
// report and the advice.
void CloseFruitBlockBudget(int RunIndex, int BlockNo) {
  FruitBlockState& s = FruitState();
  const int run = RunIndex, b = BlockNo;
  for (int n = 1; n <= kNutrients; ++n) {
    double balance = BudgetBalance(run, b, n);
    switch (n) {
      case kNutN:
        // Either sign is booked here, so a negative balance lowers the organic pool.
        BlockNutrientBudget(run, b, n, kRowOrganicPool) += balance;
        break;
      case kNutK:
        // A K surplus is first set against the soil release, which is handed over by reference.
        // The balance is then taken again, because the release row is part of the line, and only
        // the remainder reaches the plant-available row. A K deficit skips this and is booked
        // directly.
        if (balance > 0) {
          DrawDownPool(BlockNutrientBudget(run, b, n, kRowRelease), balance);
          balance = BudgetBalance(run, b, n);
        }
        BlockNutrientBudget(run, b, n, kRowPlantAvailable) = balance;
        break;
      case kNutS:
        // A surplus of S is treated as leached, while a deficit is drawn from the organic pool: +4
        // raises row 27 by 4, -4 lowers row 31 by 4.
        if (balance > 0)
          BlockNutrientBudget(run, b, n, kRowLeaching) += balance;
        else
          BlockNutrientBudget(run, b, n, kRowOrganicPool) += balance;
        break;
      default:
        BlockNutrientBudget(run, b, n, kRowPlantAvailable) = balance;
        break;
    }
    // The advice reads this copy rather than the budget line. It is set for every nutrient, N and
    // S included, so that no value of the previous block survives in the shared state.
    s.PlantAvailablePool[n] = BlockNutrientBudget(run, b, n, kRowPlantAvailable);
  }
}

// Writes the report of one block from its closed budget line: input, output and change lines, then
// the site and water values and the monthly climate texts. Run before the closure, it would show
// the pool changes without the booked balances.
void FillFruitBlockBudget(TBlockV6& Block, TReportSettingsV6& ReportSettings, int RunIndex, int BlockNo,
                          int SoilOrder, int SoilGroup, int ImpededLayerDepth) {
  (void)SoilOrder, (void)SoilGroup;
  const FruitBlockState& s = FruitState();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int run = RunIndex, b = BlockNo;
  // Evaluates a per-nutrient formula for each nutrient and returns the vector a report line needs;
  // index 0 stays zero.
  auto values = [&](auto&& of) {
    NutrientValues v{};
    for (int n = 1; n <= kNutrients; ++n) v[n] = of(n);
    return v;
  };

  // The counter is raised as each line is written, so an optional line that is skipped leaves no
  // gap. The input section has four fixed lines and up to two more, and the count stored
  // afterwards tells how many are valid. It restarts at zero for each section.
  int line = 0;
  auto input = [&](const char* label, int code, auto&& of) {
    WriteBudgetReportLine(BudgetLineKind::Input, run, b, ++line, label, values(of), code);
  };
  input("Fertiliser, lime & organic", 1, [&](int n) { return Sum(run, b, n, {1, 2, 3, 4, 5}); });
  input("Rain/clover N fixation", 2, [&](int n) { return Sum(run, b, n, {6, 7}); });
  input("Irrigation", 0, [&](int n) { return Row(run, b, n, 8); });
  input("Foliar sprays", 0, [&](int n) { return Row(run, b, n, 17); });
  if (Sum(run, b, kNutP, {13, 14, 19, 20}) > 0)
    input("Effluent added", 8, [&](int n) { return Sum(run, b, n, {13, 14, 19, 20}); });
  if (Sum(run, b, kNutN, {10, 11, 12, 15}) > 0)
    input("Supplements for animals", 7, [&](int n) { return Sum(run, b, n, {10, 15, 11, 12}); });
  SetBudgetReportLineCount(BudgetLineKind::Input, run, b, line);

  line = 0;
  auto output = [&](const char* label, int code, auto&& of) {
    WriteBudgetReportLine(BudgetLineKind::Output, run, b, ++line, label, values(of), code);
  };
  output("As product", 0, [&](int n) { return Row(run, b, n, 26); });
  output("As prunings", 0, [&](int n) { return Row(run, b, n, 29); });
  // Each row is tested on its own because the rows carry opposite signs. With +5 in row 52 and -5
  // in row 51 the sum is zero, yet the transfer line is still shown.
  bool transfers = false;
  for (int r : {51, 52, 53, 54, 56})
    if (IsNonZero(Row(run, b, kNutN, r))) transfers = true;
  if (transfers)
    output("Net transfer by animals", 9, [&](int n) { return Sum(run, b, n, {51, 52, 53, 54, 56}); });
  output("To atmosphere", 3, [&](int n) { return Sum(run, b, n, {35, 36, 37, 47, 48}); });
  output("To water", 4, [&](int n) { return Sum(run, b, n, {27, 28, 46, 49, 55}); });
  SetBudgetReportLineCount(BudgetLineKind::Output, run, b, line);

  line = 0;
  auto change = [&](const char* label, int code, auto&& of) {
    WriteBudgetReportLine(BudgetLineKind::Change, run, b, ++line, label, values(of), code);
  };
  change("Crop framework", 0, [&](int n) { return Row(run, b, n, 30); });
  // Rows 39 and 18 are subtracted, so the line shows the net change of the pool rather than the
  // gross gain of row 31.
  change("Organic pool", 5,
         [&](int n) { return Row(run, b, n, 31) - Row(run, b, n, 39) - Row(run, b, n, 18); });
  // Release leaves the mineral pool, so it counts negatively: 3 and 2 in rows 33 and 34 against a
  // release of 12 give a change of -7.
  change("Inorganic mineral", 6, [&](int n) { return Sum(run, b, n, {33, 34}) - Row(run, b, n, 9); });
  change("Inorganic plant available", 0, [&](int n) { return Row(run, b, n, 32); });
  SetBudgetReportLineCount(BudgetLineKind::Change, run, b, line);

  int soilRisk = 1, fertiliserRisk = 1, effluentRisk = 1;
  FillFruitBlockPLossRisk(run, b, soilRisk, fertiliserRisk, effluentRisk);

  // The rows below are appended, so without clearing, filling the same run and block again would
  // list them twice.
  ClearBlockOtherValues(run, b);
  AppendBlockOtherValue(run, b, "Annual average temperature (C)", "0.0", s.Site.MeanTemperature);
  AppendBlockOtherValue(run, b, "Annual rainfall (mm/yr)", "0", s.Site.AnnualRainfall);
  if (Block.IrrHasMon) {
    AppendBlockOtherValue(run, b, "Annual irrigation supplied (mm/yr)", "0", s.Water.IrrigationSupplied);
    AppendBlockOtherValue(run, b, "  added to crop (mm/yr)", "0", w.BlockAnnualIrrigation(b));
    if (s.Water.FrostIrrigation > 0)
      AppendBlockOtherValue(run, b, "  includes frost protection irrigation (mm/yr)", "0",
                            s.Water.FrostIrrigation);
  }
  AppendBlockOtherValue(run, b, "Annual AET (mm/yr)", "0", s.Water.Evapotranspiration);
  // Drainage caused by irrigation is kept apart in the water values and has to be added for the
  // annual figure.
  AppendBlockOtherValue(run, b, "Annual drainage (mm/yr)", "0",
                        w.BlockAnnualDrainage(b) + s.Water.IrrigationDrainage);
  if (Block.DrainageMethod > 0)
    AppendBlockOtherValue(run, b, "Drainage discharge to stream (mm/yr)", "0", s.Water.DrainedWater);
  AppendBlockOtherValue(run, b, "Annual runoff (mm/yr)", "0", w.BlockAnnualRunoff(b));
  const std::string d60 = DepthLabel(ImpededLayerDepth, 60);
  AppendBlockOtherValue(run, b, "Field capacity " + d60, "0", s.Water.FC60);
  AppendBlockOtherValue(run, b, "Wilting point " + d60, "0", s.Water.WP60);
  AppendBlockOtherValue(run, b, "Saturation " + d60, "0", s.Water.Sat60);
  // Available water is field capacity less wilting point: 200 mm and 90 mm give 110 mm.
  AppendBlockOtherValue(run, b, "Profile available water (PAW) " + d60, "0", s.Water.FC60 - s.Water.WP60);
  double fc = 0, wp = 0, sat = 0;
  // The 60 cm values come ready from the water values, whereas those of the full profile are
  // summed here over the soil layers, counted from 1.
  for (int i = 1; i <= SoilLayerCount; ++i) fc += s.Water.FC[i], wp += s.Water.WP[i], sat += s.Water.Sat[i];
  const std::string d150 = DepthLabel(ImpededLayerDepth, 150);
  AppendBlockOtherValue(run, b, "Field capacity " + d150, "0", fc);
  AppendBlockOtherValue(run, b, "Wilting point " + d150, "0", wp);
  AppendBlockOtherValue(run, b, "Saturation " + d150, "0", sat);
  AppendBlockOtherValue(run, b, "Profile available water (PAW) " + d150, "0", fc - wp);
  AppendFertiliserCostRows(run, b, ReportSettings);

  // Keeps the index inside the text table; for any other code the stored text is left as it is.
  if (Block.ClimateDataSource >= 1 && Block.ClimateDataSource <= 3)
    ReportStringTables.BlockClimateSourceTexts(run, b) = kClimateSourceTexts[Block.ClimateDataSource];
  // The last index is the climate column: 1 rainfall, 2 PET, 3 temperature.
  for (int m = 1; m <= 12; ++m) {
    ReportStringTables.BlockMonthlyClimateTexts(run, b, m, 1) = ReportValue("0", s.Site.Rainfall[m]);
    ReportStringTables.BlockMonthlyClimateTexts(run, b, m, 2) = ReportValue("0", s.Site.PET[m]);
    ReportStringTables.BlockMonthlyClimateTexts(run, b, m, 3) = ReportValue("0.0", s.Site.Temperature[m]);
  }
}

// Replaces Text with the maintenance sentence and, if effluent N exceeds the target, adds the
// advice. The effluent N is rows 13, 14, 19 and 20 of the stored line plus the effluent kinds
// among the other inputs, which the line holds only as part of row 5.
void CheckFruitBlockEffluentN(int RunIndex, int BlockNo, int SoilOrder, std::string& Text, int TargetEffluent,
                              int SoilGroup) {
  (void)SoilOrder, (void)SoilGroup;
  const int run = RunIndex, b = BlockNo;
  Text = std::string(kEffluentMaintenance) + std::string(kLineBreak) + std::string(kLineBreak);
  const double other = OtherInputEffluentN(b);
  const double effluent = Sum(run, b, kNutN, {13, 14, 19, 20}) + other;
  const double imported = Sum(run, b, kNutN, {19, 20});
  // An amount equal to the target is not an excess: with a target of 150, 150.0 stops here and
  // 150.1 goes on.
  if (!(TargetEffluent < effluent)) return;
  std::string advice = std::string(kEffluentExcess) + std::to_string(TargetEffluent);
  // The wording depends on where the N came from: rows 19 and 20 count as imported, the other
  // inputs as applied as fertiliser. The case with both must be tested first, or the imported
  // wording would hide it.
  if (imported > 0 && other > 0)
    advice += kEffluentBoth;
  else if (imported > 0)
    advice += kEffluentImported;
  else if (other > 0)
    advice += kEffluentAsFertiliser;
  else
    advice += kEffluentPlain;
  advice += std::string(kCouncilNote) + std::string(kLineBreak) + std::string(kIncreaseArea);
  if (Row(run, b, kNutN, kRowFertiliser) > 0) advice += kStopN;
  Text += advice + std::string(kLineBreak);
}

// Gathers the block's advice in one string and appends it once. It relies on the unit's state
// still holding this block and on the closure having set the plant-available pool.
void CommentFruitBlock(TBlockV6& Block, int SoilOrder, int SoilGroup, const std::string& SoilTestText,
                       int TargetEffluent, double NInDrainage, int BlockNo, int RunIndex) {
  const FruitBlockState& s = FruitState();
  const int run = RunIndex, b = BlockNo;
  // The block's own advice joins what the block's earlier stages said (the wetland's sentence).
  std::string comment;

  // The typical yield is divided by the share not rejected, so a reject of 100 % or more has to be
  // kept out.
  if (Block.Reject < 100) {
    // An unknown system code falls back to row 0, which keeps the lookup inside the table.
    const int system = Block.HortSystem >= 1 && Block.HortSystem <= kFruitSystems ? Block.HortSystem : 0;
    const FruitCropRow& t = FruitCropTable[system];
    // Units per hectare times kg per unit times dry-matter fraction gives kg DM/ha, scaled up to
    // include rejected fruit so that it compares with FruitDM. A reject of 20 % multiplies it by
    // 100 / 80 = 1.25.
    const double typical = t[2] * t[1] * t[7] * 100.0 / (100.0 - Block.Reject);
    // The expected yield grows linearly to full size and is capped there. At age 3 of 6 years the
    // share is 0.5, so the low-yield message appears below a quarter of the typical yield. Blocks
    // aged 2 or less do not get it, and the high-yield test ignores age.
    const double ageShare = t[6] > 0 ? std::min(1.0, Block.FruitAge / t[6]) : 0.0;
    std::string_view message;
    if (s.FruitDM > 2.0 * typical)
      message = kTwiceYield;
    else if (s.FruitDM < 0.5 * typical * ageShare && Block.FruitAge > 2)
      message = kHalfYield;
    if (!message.empty()) {
      const std::string perHa = ReportValue("0.0", PerHa(Block.ProductYield, Block.Area));
      comment = std::string(message) + " The entered yield is " + ReportValue("0", Block.ProductYield);
      // Kiwifruit yields are entered in trays, those of the other systems in tonnes.
      comment += system == kKiwifruit ? " trays or " + perHa + " trays/ha." : " T or " + perHa + " T/ha.";
      comment += kLineBreak;
    }
  }
  comment += SoilTestText;
  if (Sum(run, b, kNutN, {13, 14, 19, 20}) + OtherInputEffluentN(b) > 0) {
    std::string text;
    CheckFruitBlockEffluentN(run, b, SoilOrder, text, TargetEffluent, SoilGroup);
    comment += text;
  }
  // The limit is exclusive: a concentration of exactly 11.3 adds no note.
  if (NInDrainage > kDrinkingWaterN)
    comment += std::string(kLineBreak) + std::string(kLineBreak) + std::string(kDrinkingWaterNote) +
               std::string(kLineBreak) + std::string(kLineBreak);
  const std::string reduce = NutrientList(s.PlantAvailablePool, s.Terms, true);
  if (!reduce.empty()) {
    // The blank line is only a separator, so it is left out when this advice opens the comment.
    if (!comment.empty()) comment += std::string(kLineBreak) + std::string(kLineBreak);
    comment += std::string(kReduceFertiliser) + reduce + ".";
  }
  const std::string add = NutrientList(s.PlantAvailablePool, s.Terms, false);
  if (!add.empty()) {
    if (!comment.empty()) comment += std::string(kLineBreak) + std::string(kLineBreak);
    comment += std::string(kAddNutrients) + add + ".";
  }
  AppendBlockComment(run, b, comment);
}

}  // namespace tarvo::farm
