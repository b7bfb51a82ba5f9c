/*
 * Turns the crop unit's per-hectare terms into one block's nutrient budget, then into its report
 * lines, advisory comment, energy totals and greenhouse-gas rows. FillCropBlockBudgetNumbers
 * writes the line to the shared BlockNutrientBudget table, and CloseCropBlockBudget then books the
 * remaining balance into pool rows. The report functions read the table back rather than the
 * unit's terms, so both steps have to come first. FillCropBlockBudget sets the block comment and
 * starts the other values afresh, while FinishCropBlockReport appends to both, so it runs after
 * it. Nutrients, rows, blocks and months count from 1.
 */
#include "farm/blocks/crop_budget.h"

#include <algorithm>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_p_loss_risk.h"
#include "farm/blocks/block_runoff_stage.h"
#include "farm/blocks/crop_disposal.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_defaults.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/block_ghg.h"

// Reads: the crop unit's terms, ModelBlockAreas, the block's other-input, supplement, mineral-balance,
// removed-supplement and feeding-place transfer tables, the report settings' fertiliser costs. Writes:
// the block's line of BlockNutrientBudget for the case, its report lines, other values and comment,
// CropOtherValueNumbers, BlockCropGHGFractions, BlockCropEnergy, BlockCultivationEnergy
// and FarmCropGHG.
namespace tarvo::farm {

namespace {

// Figures of the headlands and other non-cropped land, kg/ha/yr.
constexpr double kNonCropNFixation = 11.0;
// The 11 kg N fixed on non-cropped land equals these 5 kg plus the 6 kg leached, so changing one
// of the three figures alone would shift the block's N balance.
constexpr double kNonCropNToOrganic = 5.0;
constexpr double kNonCropNLeaching = 6.0;
constexpr int kVegetableCategory = 10;
constexpr double kSowingDiesel = 35.0, kDirectDrillDiesel = 25.0;  // L/ha

// Rows that are the model area times the unit's term.
constexpr int kScaledRows[] = {1, 2, 4, 8, 9, 13, 14, 18, 19, 20, 28, 31, 32, 34, 35, 39, 40, 41, 42, 46, 55};

bool PastureLike(int crop) {
  return crop == CloverSeedCrop || crop == RyegrassSeedCrop || crop == AnnualRyegrassCrop ||
         crop == GrazedPastureCrop || crop == PastureCrop;
}

// A block may hold fewer months than the two-year calendar. Taking the smaller number keeps both
// the child lookup and the calendar arrays in range; below 13 months the reporting-year loops do
// not run at all.
int CalendarMonths(TBlockV6& b) { return std::min(ChildCountOfClass<TCropBlockMonthV6>(&b), CropCalendarMonths); }

}  // namespace

// Builds the line in kg for the block and divides by the whole area at the end. Cropped-land terms
// are therefore diluted by the headlands: with Area 10 ha, 10 % non-crop and ModelArea 9 ha, a
// term of 100 kg/ha gives 900 kg and ends as 90 kg/ha.
void FillCropBlockBudgetNumbers(const CropBlockState& s, int RunIndex, int BlockNo, double NonCropPercent,
                                double Area, double ModelArea) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const double M = ModelArea;
  const double X = NonCropPercent / 100.0 * Area;
  BlockTerms line;
  // Rows that get no value below, row 3 for example, go out as 0, as do the nutrients other than N
  // in rows 37, 47 and 48.
  line.Fill(0.0);
  for (int n = 1; n <= kNutrients; ++n) {
    const auto T = [&](int row) { return s.Terms(row, n); };
    // Row 32 is one of these rows. The unit's terms must hold 0 there for P to H, because
    // CloseCropBlockBudget later overwrites that row with the balance instead of adding to it.
    for (int r : kScaledRows) line(r, n) = M * T(r);
    double other = 0.0;
    for (int k = 1; k <= 2; ++k) other += w.BlockOtherInputNutrientsA(BlockNo, k, n);
    for (int k = 1; k <= 3; ++k) other += w.BlockOtherInputNutrientsB(BlockNo, k, n);
    line(5, n) = M * other;
    // Rain falls on cropped and non-cropped land at the same rate. With 9 ha cropped, 1 ha not and
    // a term of 2 kg/ha, the block gets 18 + 2 = 20 kg, which is 2 kg/ha again over 10 ha.
    line(6, n) = M * T(6) + X * T(6);
    // Non-cropped land has its own fixation figure for N and none for the other nutrients: 1 ha of
    // it adds 11 kg, or 1.1 kg/ha on a 10 ha block.
    line(7, n) = M * T(7) + (n == kNutN ? kNonCropNFixation * X : 0.0);
    line(10, n) = M * (w.ImportedSuppBlockNutrient(BlockNo, n) + w.LeftoverBlockNutrient(BlockNo, n) +
                       w.RemovedLeftoverBlockNutrient(BlockNo, n));
    line(11, n) = M * w.StoredSuppBlockNutrient(BlockNo, n);
    line(12, n) = M * (w.RemovedSuppBlockNutrient(BlockNo, n) + BlockCropFeedNutrientPerHa(BlockNo, n));
    line(15, n) = M * w.BlockMineralBalancePerHa(BlockNo, n);
    // The exported nutrients are already kg for the block, so they are not multiplied by the model
    // area. Scaling them like the neighbouring rows would count the area twice.
    line(25, n) = s.Model.CropExportedNutrients[n];
    line(26, n) = (s.Model.AnimalProductTotal[n] + s.Model.GrazedAnimalProduct[n]) * M + M * T(26);
    line(27, n) = M * T(27);
    // On the non-cropped land N leaches at its fixed rate, while the other nutrients leach at the
    // rate of the cropped land.
    if (X > 0) line(27, n) += n == kNutN ? kNonCropNLeaching * X : X * T(27);
    line(33, n) = M * T(33) + (n == kNutN ? kNonCropNToOrganic * X : 0.0);
    line(36, n) = M * (T(36) + (n == kNutN ? s.OtherInputNToAir : 0.0));
    const double removed = w.RemovedSuppBlockHarvestNutrient(BlockNo, n);
    // Mixes two units: the cut supplements are block totals, the removed supplements are per
    // hectare and need the model area. H enters with the opposite sign, so with 9 ha a removed
    // figure of 4 adds 36 for the other nutrients and takes 36 off for H.
    line(45, n) = s.Model.CropCutSupplementNutrients[n] + M * (n == kNutH ? -removed : removed);
  }
  line(37, kNutN) = M * s.Terms(37, kNutN);
  line(47, kNutN) = M * s.Row47N;
  line(48, kNutN) = M * s.Row48N;
  line(49, kNutN) = M * s.Row49N;
  line(49, kNutK) = M * s.Row49K;
  line(49, kNutCa) = M * s.Row49Ca;
  // What the feeding places move off the block (rows 52, 54, 56) or onto it (rows 51, 53), kg for the
  // block: the intake step's five tables go to the same rows as on a pastoral block, so the farm line
  // finds them again in the effluent streams.
  for (int n = 1; n <= kNutrients; ++n) {
    // The table index k does not follow the row order, so each row names its table. Tables 4 and 5
    // are negated because they bring nutrients onto the block while these rows are reported as
    // outputs. The values are block totals and take no model area.
    const auto T = [&](int k) { return w.BlockFeedingAreaNutrients[k](BlockNo, n); };
    line(51, n) = -T(4);
    line(52, n) = T(1);
    line(53, n) = -T(5);
    line(54, n) = T(3);
    line(56, n) = T(2);
  }

  // Per ha of the whole block; a block without area has nothing to spread.
  for (int n = 1; n <= kNutrients; ++n)
    for (int r = 1; r <= kBudgetRows; ++r) line(r, n) = PerHa(line(r, n), Area);
  WriteBlockBudgetLine(RunIndex, BlockNo, line);
}

// Uses the unit's shared working state and the stored model area of the block, so both must
// already belong to this block when it is called.
void FillCropBlockBudgetNumbers(int RunIndex, int BlockNo, double NonCropPercent, double Area) {
  FillCropBlockBudgetNumbers(CropState(), RunIndex, BlockNo, NonCropPercent, Area,
                             ModelWorkingArrays.ModelBlockAreas(BlockNo));
}

// Works on the written line in place. The balance is taken from the table for each nutrient just
// before it is booked, so any row changed after this call leaves the budget open again.
void CloseCropBlockBudget(int RunIndex, int BlockNo) {
  auto row = [&](int n, int r) -> double& { return BlockNutrientBudget(RunIndex, BlockNo, n, r); };
  for (int n = 1; n <= kNutrients; ++n) {
    double b = BudgetBalance(RunIndex, BlockNo, n);
    switch (n) {
      case kNutN:
        row(n, 31) += b;
        break;
      case kNutK:
        if (b > 0) {
          // Drawing on row 9 changes the balance, so it is computed again before the remainder
          // goes to row 32. Keeping the earlier figure would book the amount taken from row 9
          // twice. A K deficit skips this and goes straight to row 32.
          DrawDownPool(row(n, 9), b);
          b = BudgetBalance(RunIndex, BlockNo, n);
        }
        row(n, 32) = b;
        break;
      case kNutS:
        if (b > 0)
          row(n, 27) += b;
        else
          row(n, 31) += b;
        break;
      default:
        row(n, 32) = b;
        break;
    }
  }
}

// Element 0 of Source is not used. Category values of 2 and 6 with the rest 0 become 0.25 and
// 0.75. The fallback avoids dividing by zero and still gives the block a full weight of 1 to
// spread its emissions by. A block number out of range leaves the table untouched.
void NormaliseFractions11(int BlockNo, const std::array<double, 12>& Source, BlockGHGRows& Fractions) {
  if (BlockNo < 1 || BlockNo > kMaxBlocks) return;
  double sum = 0.0;
  for (int k = 1; k <= kGHGCategories; ++k) sum += Source[k];
  for (int k = 1; k <= kGHGCategories; ++k) {
    if (sum > 0)
      Fractions(BlockNo, k) = Source[k] / sum;
    else
      Fractions(BlockNo, k) = k == kVegetableCategory ? 1.0 : 0.0;
  }
}

// Pasture is charged for each month it is in force, other crops once at sowing. With 10 ha and a
// column 41 value of 1200, six months of pasture give 6 x 10 x 1200 / 12 = 6000. A non-pasture
// crop sown in month 12 adds nothing, although it still grows in the reporting year.
void SumCropBlockCropEnergy(const CropBlockState& s, TBlockV6& Block, int BlockNo, double ModelArea) {
  double& e = ModelWorkingArrays.BlockCropEnergy(BlockNo);
  e = 0.0;
  for (int m = kCropReportFirstMonth; m <= CalendarMonths(Block); ++m) {
    const int crop = s.Calendar.CropCode[m];
    const double energy = CropParameter(crop, 41);
    // The calendar arrays hold month m at index m, but the block's month children count from 0,
    // hence m - 1 in the lookup below.
    if (PastureLike(crop))
      e += ModelArea * energy / 12.0;
    else if (ChildOfClass<TCropBlockMonthV6>(&Block, m - 1)->Cropmanagement == CropSown)
      e += ModelArea * energy;
  }
}

// The result stays per hectare, unlike the crop energy above, which includes the model area. A
// sowing, a harvest with method 2 and a later defoliation with method 2 give 35 + 25 + 0 = 60
// L/ha.
void SumCropBlockCultivationEnergy(TBlockV6& Block, int BlockNo) {
  double& e = ModelWorkingArrays.BlockCultivationEnergy(BlockNo);
  e = 0.0;
  // Starts as true so that a crop sown before the reporting year can still have its first harvest
  // or defoliation counted.
  bool sown = true;
  for (int m = kCropReportFirstMonth; m <= CalendarMonths(Block); ++m) {
    const TCropBlockMonthV6& month = *ChildOfClass<TCropBlockMonthV6>(&Block, m - 1);
    if (month.Cropmanagement == CropSown) {
      e += kSowingDiesel;
      sown = true;
    } else if ((month.Cropmanagement == CropHarvest || month.Cropmanagement == CropDefoliation) && sown) {
      if (month.Defolmethod == 2) e += kDirectDrillDiesel;
      // Cleared whatever the method was: if the first harvest after a sowing is not
      // direct-drilled, a later one with method 2 adds nothing until the next sowing.
      sown = false;
    }
  }
}

namespace {

double RowSum(int run, int block, int n, std::initializer_list<int> rows) {
  double v = 0.0;
  for (int r : rows) v += BlockNutrientBudget(run, block, n, r);
  return v;
}

// Labels the depth a water figure reaches. An impeding layer at 45 cm gives "45 cm"; one at 80 cm
// gives "60 cm" when deepest is 60 but "80 cm" when it is 150. A depth below 1, such as 0 for no
// layer, gives the full depth.
std::string DepthText(double impededDepth, int deepest) {
  if (impededDepth < 1 || impededDepth > deepest - 1) return "(mm to " + std::to_string(deepest) + " cm)";
  return "(mm to " + std::to_string(RoundToInt(impededDepth)) + " cm)";
}

}  // namespace

// Optional lines are skipped without leaving gaps, because the line number rises only when a line
// is written. The count stored after each group tells how many of its lines are in use for this
// case.
void FillCropBlockBudgetLines(int RunIndex, int BlockNo) {
  const int run = RunIndex, b = BlockNo;
  auto values = [&](std::initializer_list<int> rows) {
    NutrientValues v{};
    for (int n = 1; n <= kNutrients; ++n) v[n] = RowSum(run, b, n, rows);
    return v;
  };
  auto N = [&](int row) { return BlockNutrientBudget(run, b, kNutN, row); };

  int line = 0;
  WriteBudgetReportLine(BudgetLineKind::Input, run, b, ++line, "Fertiliser, lime & organic", values({1, 2, 3, 4, 5}), 1);
  WriteBudgetReportLine(BudgetLineKind::Input, run, b, ++line, "Rain/clover N fixation", values({6, 7}), 2);
  WriteBudgetReportLine(BudgetLineKind::Input, run, b, ++line, "Irrigation", values({8}));
  // P alone decides whether the effluent line appears; once it does, it shows all nutrients of
  // these rows.
  if (RowSum(run, b, kNutP, {13, 14, 19, 20}) > 0)
    WriteBudgetReportLine(BudgetLineKind::Input, run, b, ++line, "Effluent added", values({13, 14, 19, 20}), 8);
  // Ca and Mg of the mineral balance (row 15) are part of the test because minerals can be fed
  // without any N, and the line would otherwise be missing.
  const bool supplements = RowSum(run, b, kNutN, {10, 15, 11, 12}) + BlockNutrientBudget(run, b, kNutCa, 15) +
                               BlockNutrientBudget(run, b, kNutMg, 15) >
                           0;
  if (supplements)
    WriteBudgetReportLine(BudgetLineKind::Input, run, b, ++line, "Supplements", values({10, 15, 11, 12}), 7);
  SetBudgetReportLineCount(BudgetLineKind::Input, run, b, line);

  line = 0;
  WriteBudgetReportLine(BudgetLineKind::Output, run, b, ++line, "As product", values({26}));
  bool transfers = false;
  // Each row is tested on its own, since rows 51 and 53 carry the opposite sign: transfers of +3
  // and -3 sum to 0 but still deserve a line.
  for (int r : {51, 52, 53, 54, 56}) transfers = transfers || IsNonZero(N(r));
  if (transfers)
    WriteBudgetReportLine(BudgetLineKind::Output, run, b, ++line, "As transfers", values({51, 56, 52, 53, 54}), 9);
  if (N(45) > 0 || N(40) > 0 || N(25) > 0) {
    const char* label = "As supplements";
    if (supplements && (N(40) > 0 || N(25) > 0))
      label = "As supplements and exports";
    else if (N(25) > 0 && N(40) > 0)
      label = "As residues and exports";
    else if (N(25) > 0)
      label = "As crop exports";
    else if (N(40) > 0)
      label = "As crop residues";
    WriteBudgetReportLine(BudgetLineKind::Output, run, b, ++line, label, values({45, 40, 25}), 11);
  }
  WriteBudgetReportLine(BudgetLineKind::Output, run, b, ++line, "To atmospheric", values({35, 37, 36, 47, 48}), 3);
  WriteBudgetReportLine(BudgetLineKind::Output, run, b, ++line, "To water", values({27, 46, 28, 55, 49}), 4);
  SetBudgetReportLineCount(BudgetLineKind::Output, run, b, line);

  NutrientValues organic{}, mineral{};
  for (int n = 1; n <= kNutrients; ++n) {
    // Pool changes are shown net, gains less releases. With 20 in row 31, 4 in row 39 and 6 in row
    // 18, the organic pool changes by 10. Row 31 holds its closing amount only after
    // CloseCropBlockBudget.
    organic[n] = RowSum(run, b, n, {31}) - RowSum(run, b, n, {39, 18});
    mineral[n] = RowSum(run, b, n, {33, 34}) - RowSum(run, b, n, {9});
  }
  WriteBudgetReportLine(BudgetLineKind::Change, run, b, 1, "Standing plant material", values({41}));
  WriteBudgetReportLine(BudgetLineKind::Change, run, b, 2, "Root and stover residues", values({42}));
  WriteBudgetReportLine(BudgetLineKind::Change, run, b, 3, "Organic pool", organic, 5);
  WriteBudgetReportLine(BudgetLineKind::Change, run, b, 4, "Inorganic mineral", mineral, 6);
  WriteBudgetReportLine(BudgetLineKind::Change, run, b, 5, "Inorganic plant available", values({32}));
  SetBudgetReportLineCount(BudgetLineKind::Change, run, b, 5);
}

int FillCropBlockOtherValues(const CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  int dropped = 0;
  auto add = [&](std::string_view label, std::string_view picture, double value) {
    if (!AppendBlockOtherValue(RunIndex, BlockNo, label, picture, value)) ++dropped;
  };
  // Clearing first lets the block be reported again without piling up rows. It also removes
  // anything appended earlier, so the fertiliser-cost rows have to be added after this function.
  ClearBlockOtherValues(RunIndex, BlockNo);
  add("Annual average temperature (C)", "0.0", s.AnnualMeanTemperature);
  add("Annual rainfall (mm/yr)", "0", s.Site.AnnualRainfall);
  if (Block.IrrHasMon) {
    add("Annual irrigation supplied (mm/yr)", "0", s.Water.IrrigationSupplied);
    add("  added to crop (mm/yr)", "0", w.BlockAnnualIrrigation(BlockNo));
    if (s.Water.FrostIrrigation > 0) add("  includes frost protection irrigation (mm/yr)", "0", s.Water.FrostIrrigation);
  }
  add("Annual AET (mm/yr)", "0", s.Water.Evapotranspiration);
  add("Annual drainage (mm/yr)", "0", w.BlockAnnualDrainage(BlockNo) + s.Water.IrrigationDrainage);
  if (Block.DrainageMethod > 0) add("Drainage discharge to stream (mm/yr)", "0", s.Water.DrainedWater);
  add("Annual runoff (mm/yr)", "0", w.BlockAnnualRunoff(BlockNo));
  if (IsNonZero(s.Water.OutwashWater)) add("Annual irrigation out wash (mm/yr)", "0", s.Water.OutwashWater);
  if (IsNonZero(s.Water.SnowAsRain)) add("Snow as rain equivalents (mm/yr)", "0", s.Water.SnowAsRain);
  const std::string d60 = DepthText(Block.ImpededLayerDepth, 60);
  add("Field capacity " + d60, "0", s.Water.FC60);
  add("Wilting point " + d60, "0", s.Water.WP60);
  add("Profile available water (PAW) " + d60, "0", s.Water.FC60 - s.Water.WP60);
  // The deeper figures are given only if the profile goes below 60 cm, that is with a deeper
  // impeding layer or none (0). With a layer at 45 cm they would add nothing to the rows above.
  if (Block.ImpededLayerDepth > 60 || Block.ImpededLayerDepth == 0) {
    double fc = 0.0, wp = 0.0;
    for (int j = 1; j <= 15; ++j) fc += s.Water.FC[j], wp += s.Water.WP[j];
    const std::string d150 = DepthText(Block.ImpededLayerDepth, 150);
    add("Field capacity " + d150, "0", fc);
    add("Wilting point " + d150, "0", wp);
    add("Profile available water (PAW) " + d150, "0", fc - wp);
  }
  constexpr const char* kClimateSourceTexts[] = {"", "Annual data", "Monthly data", "Climate station tool"};
  TReportStringTables& t = ReportStringTables;
  // The range test keeps the index inside the four texts. For any other source value the text
  // already in the table stays.
  if (Block.ClimateDataSource >= 1 && Block.ClimateDataSource <= 3)
    t.BlockClimateSourceTexts(RunIndex, BlockNo) = kClimateSourceTexts[Block.ClimateDataSource];
  for (int m = 1; m <= 12; ++m) {
    t.BlockMonthlyClimateTexts(RunIndex, BlockNo, m, 1) = ReportValue("0", s.Site.Rainfall[m]);
    t.BlockMonthlyClimateTexts(RunIndex, BlockNo, m, 2) = ReportValue("0", s.Site.PET[m]);
    t.BlockMonthlyClimateTexts(RunIndex, BlockNo, m, 3) = ReportValue("0.0", s.MonthlyTemperature[m]);
  }
  return dropped;
}

// 1 kg/ha in 1 mm of drainage is 1 kg in 10 m3, or 100 mg/L, which is where the factor 100 comes
// from: 30 kg N/ha in 400 mm gives 7.5 mg/L. The test also returns 0 for a drainage that is not a
// number.
double CropBlockDrainageNConcentration(int RunIndex, int BlockNo) {
  const double drainage = ModelWorkingArrays.BlockAnnualDrainage(BlockNo);
  if (!(drainage > 0)) return 0.0;
  const double n = BlockNutrientBudget(RunIndex, BlockNo, kNutN, 27) + BlockNutrientBudget(RunIndex, BlockNo, kNutN, 49);
  return RoundToDigits(n / drainage * 100.0, -1);
}

namespace {

constexpr const char* kCrLf = "\r\n";
// The same figure is written out in the text below, so the two must be changed together.
constexpr double kDrinkingWaterN = 11.3;  // mg/L
constexpr const char* kDrinkingWaterText =
    "N losses from the root zone from this block exceed 11.3 ppm.  This could contribute to high drinking water "
    "levels.  The drinking water standard is 11.3 ppm. Note that the drinking water standard is not a "
    "environmental water quality standard, which is usually lower than the drinking water standard or a "
    "regulatory standard. Consider mitigation options to reduce this loss";

// Adds up the N of the same five input kinds that make up budget row 5, here per hectare of
// cropped land and before any scaling.
double OtherInputKindN(int blockNo) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  double e = 0.0;
  for (int k = 1; k <= 2; ++k) e += w.BlockOtherInputNutrientsA(blockNo, k, kNutN);
  for (int k = 1; k <= 3; ++k) e += w.BlockOtherInputNutrientsB(blockNo, k, kNutN);
  return e;
}

}  // namespace

// Appends to Text. The target is compared with N per hectare of cropped land, not with the budget
// line, which is per hectare of the whole block. With 100 from rows 13 and 14, 40 from rows 19 and
// 20 and 20 from other inputs, the total is 160: a target of 150 brings the warning, a target of
// 160 does not.
void CommentCropBlockEffluent(const CropBlockState& s, int BlockNo, std::string& Text, int TargetEffluent) {
  Text += "Maintenance nutrient requirements for this block take account of nutrients added in effluent.";
  Text += kCrLf;
  Text += kCrLf;
  const double e1 = s.Terms(19, kNutN) + s.Terms(20, kNutN);
  const double e2 = OtherInputKindN(BlockNo);
  const double total = s.Terms(13, kNutN) + s.Terms(14, kNutN) + e1 + e2;
  if (!(TargetEffluent < total)) return;
  Text += "You are already applying in excess of " + std::to_string(TargetEffluent);
  if (e1 > 0 && e2 > 0)
    Text += " kg N/ha/yr as liquid and solid effluent N, including effluent imported onto the farm or applied as fertiliser. ";
  else if (e1 > 0)
    Text += " kg N/ha/yr as effluent N, including effluent imported onto the farm. ";
  else if (e2 > 0)
    Text += " kg N/ha/yr as effluent N, including effluent applied as fertiliser. ";
  else
    Text += " kg N/ha/yr as effluent N. ";
  Text += "Please check with the relevant council for actual target and effluents to be included.";
  Text += kCrLf;
  Text += "Consider increasing area for effluent application";
  if (s.Terms(1, kNutN) > 0) Text += "Also consider stopping N applications to the effluent block.";
  Text += kCrLf;
}

// Replaces the block's comment, so text added by others must come later. Even with no advice to
// give, the comment holds two line breaks, which separate it from the soil-test text that
// FinishCropBlockReport may append.
void CommentCropBlock(const CropBlockState& s, int RunIndex, int BlockNo, int TargetEffluent, double NConcentration) {
  std::string text;
  const double effluentN =
      s.Terms(13, kNutN) + s.Terms(14, kNutN) + s.Terms(19, kNutN) + s.Terms(20, kNutN) + OtherInputKindN(BlockNo);
  if (effluentN > 0) CommentCropBlockEffluent(s, BlockNo, text, TargetEffluent);
  if (NConcentration > kDrinkingWaterN) {
    text += kDrinkingWaterText;
    text += kCrLf;
    text += kCrLf;
  }
  text += kCrLf;
  text += kCrLf;
  ReportStringTables.BlockComments(RunIndex, BlockNo) = text;
}

// The budget numbers must be written and closed before this call; the lines and the drainage
// concentration are both read from the table.
void FillCropBlockBudget(const CropBlockState& s, const TReportSettingsV6& ReportSettings, int RunIndex,
                         int BlockNo, TBlockV6& Block) {
  FillCropBlockBudgetLines(RunIndex, BlockNo);
  FillCropBlockPLossRisk(RunIndex, BlockNo);
  FillCropBlockOtherValues(s, Block, RunIndex, BlockNo);
  CommentCropBlock(s, RunIndex, BlockNo, ReportSettings.TargetEffluent,
                   CropBlockDrainageNConcentration(RunIndex, BlockNo));
}

namespace {

constexpr int kCropBlockType = 5;
constexpr double kCropSoilTestDepth = 15.0;   // cm
constexpr double kCarbonRichSoil = 10.0;      // % soil carbon
// Has to equal kCropReportFirstMonth, which the energy sums use for the same month.
constexpr int kReportYearStart = 13;          // the calendar month the reporting year starts with

}  // namespace

// Row 32 holds the change in plant-available nutrient only once the budget is closed. The
// nutrients are passed in the order Mg, K, P; as all are plain doubles, the compiler would not
// notice a swap.
std::string CropBlockSoilTestText(const CropBlockState& s, int RunIndex, int BlockNo) {
  auto row32 = [&](int n) { return BlockNutrientBudget(RunIndex, BlockNo, n, 32); };
  return GetSoilTestChangeText(s.Site.SoilOrder, s.Site.SoilGroup, 0.0, row32(kNutMg), row32(kNutK), row32(kNutP),
                               kCropSoilTestDepth);
}

// Slot 0 is the farm entry. It can only rise here, so a block recalculated to a lower figure does
// not bring it down; it has to be reset before a case is run again.
void KeepCropBlockResultMaximum(int RunIndex, int BlockNo) {
  CaseBySlot<double>& numbers = ReportStringTables.CropOtherValueNumbers;
  numbers(RunIndex, 0) = std::max(numbers(RunIndex, 0), numbers(RunIndex, BlockNo));
}

void ReportCropBlockWetland(CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo) {
  ReportBlockWetland(s, Block, RunIndex, BlockNo);
}

// The carbon limit is strict, so exactly 10 % adds nothing. A fodder-crop block qualifies whatever
// its crop, any other block only by the crop in force in month 13.
void AddCropBlockGHGRow(const CropBlockState& s, TBlockV6& Block, int BlockNo, const BlockGHGRows& Fractions,
                        double ModelArea) {
  const double carbon = DefaultSoilCarbon(Block.Topsoiltexture, s.Site.SoilOrder, s.Site.SoilGroup, Block.carbon,
                                          Block.GetSmapSibling()->carbon, Block.typcarbon);
  if (carbon > kCarbonRichSoil && (s.FodderCrop || s.Calendar.CropCode[kReportYearStart] == GrazedPastureCrop))
    AddBlockGHGRow(BlockNo, Fractions, ModelArea);
}

void AddCropBlockResidueGHGRows(const CropBlockState& s, int BlockNo, const BlockGHGRows& Fractions,
                                double ModelArea) {
  AddBlockGHGRows(BlockNo, Fractions, s.Model.ResidueN2ON, ModelArea);
  AddBlockGHGRows(BlockNo, Fractions, s.Model.ResidueBurningCH4, ModelArea);
}

// Needs the block's row of BlockCropGHGFractions to be filled beforehand, since the residue
// emissions are spread by it. ModelArea must be the one the budget was scaled with, or the
// emissions and the budget would describe different areas.
void FinishCropBlockReport(CropBlockState& s, TBlockV6& Block, const TReportSettingsV6& ReportSettings,
                           int RunIndex, int BlockNo, double ModelArea) {
  if (BlockNo < 1 || BlockNo > kMaxBlocks) return;
  AppendFertiliserCostRows(RunIndex, BlockNo, ReportSettings);
  if (Block.BlockType == kCropBlockType)
    ReportStringTables.BlockComments(RunIndex, BlockNo) += CropBlockSoilTestText(s, RunIndex, BlockNo);
  KeepCropBlockResultMaximum(RunIndex, BlockNo);
  ReportCropBlockWetland(s, Block, RunIndex, BlockNo);
  const BlockGHGRows& fractions = ModelWorkingArrays.BlockCropGHGFractions;
  AddCropBlockGHGRow(s, Block, BlockNo, fractions, ModelArea);
  AddCropBlockResidueGHGRows(s, BlockNo, fractions, ModelArea);
}

}  // namespace tarvo::farm
