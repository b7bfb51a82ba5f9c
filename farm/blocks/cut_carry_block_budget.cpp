/*
 * Closes the nutrient balance of a cut-and-carry block, then writes its budget line, report lines,
 * other values and advisory comment. The steps share the terms held in CutCarryState(): the budget
 * line is rebuilt from them at each call, so a changed term shows in the next balance. Closure has
 * to follow the stages that set the terms and precede the fill, which reports the closed rows. The
 * fill stores the line early, because the N concentration in drainage is read back from the stored
 * table and then handed to the comment. Comment text is only appended here; the block calculation
 * empties it at its start.
 */
#include "farm/blocks/cut_carry_block_budget.h"

#include <algorithm>
#include <string_view>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_p_loss_risk.h"
#include "farm/blocks/cut_carry_block_state.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/science/option_lists.h"
#include "farm/science/soil_nutrients.h"

// Reads: the working state's terms, site, soil water and other-input N to air; the shared tables of
// other inputs by kind, BlockAnnualDrainage, BlockAnnualIrrigation, BlockAnnualRunoff,
// RemovedSuppBlockHarvest, the tenth soil month table of the run, the block's line once written,
// the report settings' fertiliser costs.
// Writes: the block's line of BlockNutrientBudget, its budget report lines, codes and counts, its P
// loss texts and risk, other-value rows, climate texts, pasture report cells and comment.
namespace tarvo::farm {
namespace {

// Number of kinds summed from BlockOtherInputNutrientsA and BlockOtherInputNutrientsB; both tables
// count their kinds from 1.
constexpr int kOtherKindsA = 2, kOtherKindsB = 3;
// Rows 19 and 20 are the imported effluent, which the effluent advice also sums separately.
constexpr int kEffluentRows[] = {13, 14, 19, 20};
constexpr int kMaxFixationRaise = 40;     // kg N/ha a deficit can add to the fixation
constexpr double kDrinkingWaterN = 11.3;  // mg N/L
constexpr double kSoilNShortfall = 10.0;  // soil month table 10 above it: supply short of uptake
constexpr int kSoilNShortfallTable = 10;
constexpr double kPoolChangeAdvice = 20.0;     // kg/ha/yr of inorganic soil pool change
constexpr double kPastureSoilTestDepth = 7.5;  // cm
// Columns of the soil month tables that belong to the reporting year; subtracting 12 gives the
// calendar month, so column 15 is March.
constexpr int kReportingYearFirst = 13, kReportingYearLast = 24;

// Rows carried straight from the unit's terms.
constexpr int kPlainRows[] = {1,  2,  4,  6,  7,  8,  9,  13, 14, 19, 20,
                              27, 28, 31, 32, 33, 34, 35, 36, 45, 46, 55};

// Texts of the report.
constexpr const char* kInputLabels[] = {"", "Fertiliser, lime & organic", "Rain/clover N fixation",
                                        "Irrigation", "Effluent added"};
constexpr const char* kOutputLabels[] = {"", "As supplements", "To atmospheric", "To water"};
constexpr const char* kChangeLabels[] = {"", "Organic pool", "Inorganic mineral", "Inorganic soil pool"};
// The code arrays run parallel to the label arrays and entry 0 is a filler, since report lines
// count from 1. A new line needs an entry in both, and a higher loop bound and line count in the
// fill.
constexpr int kInputCodes[] = {0, 1, 2, 0, 8};
constexpr int kOutputCodes[] = {0, 0, 3, 4};
constexpr int kChangeCodes[] = {0, 0, 6, 0};
constexpr const char* kClimateSources[] = {"", "Annual data", "Monthly data", "Climate station tool"};
constexpr const char* kMonthNames[] = {"",        "January",  "February", "March",  "April",
                                       "May",     "June",     "July",     "August", "September",
                                       "October", "November", "December"};
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kEffluentIntro =
    "Maintenance nutrient requirements for this block take account of nutrients added in effluent.\r\n\r\n";
// The effluent warning is put together as this start, the target as a number, one of the four
// endings below, then the council and area advice. The endings therefore open with a space and the
// unit.
constexpr std::string_view kExcessStart = "You are already applying in excess of ";
constexpr std::string_view kExcessBoth =
    " kg N/ha/yr as liquid and solid effluent N, including effluent imported onto the farm or applied as "
    "fertiliser. ";
constexpr std::string_view kExcessImported =
    " kg N/ha/yr as effluent N, including effluent imported onto the farm. ";
constexpr std::string_view kExcessAsFertiliser =
    " kg N/ha/yr as effluent N, including effluent applied as fertiliser. ";
constexpr std::string_view kExcessPlain = " kg N/ha/yr as effluent N. ";
constexpr std::string_view kCouncilAdvice =
    "Please check with the relevant council for actual target and effluents to be included.";
constexpr std::string_view kAreaAdvice = "Consider increasing area for effluent application";
constexpr std::string_view kStopNAdvice = "Also consider stopping N applications to the effluent block.";
// The list of month names goes between this text and kSoilNShortEnd, hence the trailing space here
// and the full stop that opens the other.
constexpr std::string_view kSoilNShortStart =
    "The predicted amount of soil N available for uptake was less than that required for plant uptake for "
    "the "
    "months ";
constexpr std::string_view kSoilNShortEnd =
    ".  This indicates that either fertiliser, organic or effluent N inputs have been omitted, or the model "
    "has "
    "not predicted accurately enough the rate of mineralisation of N from the soil organic pool or the "
    "timing "
    "of growth and N uptake.  Review the results and use with caution.";
constexpr std::string_view kDrinkingWater =
    "N losses from the root zone from this block exceed 11.3 ppm.  This could contribute to high drinking "
    "water "
    "levels.  The drinking water standard is 11.3 ppm. Note that the drinking water standard is not a "
    "environmental water quality standard, which is usually lower than the drinking water standard or a "
    "regulatory standard. Consider mitigation options to reduce this loss\r\n\r\n";
constexpr std::string_view kReduceStart =
    "The change in inorganic soil pool indicates that fertiliser nutrients can be reduced for ";
constexpr std::string_view kMoreStart =
    "The change in inorganic soil pool indicates that additional fertiliser nutrients may be required to "
    "maintain production for ";

CutCarryBlockState& S() { return CutCarryState(); }

// Row 5 of the budget line comes from these shared tables, not from the working state's terms. The
// effluent advice uses the same sum for N, as effluent applied as fertiliser.
double OtherInputs(int blockNo, int n) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  double s = 0.0;
  for (int k = 1; k <= kOtherKindsA; ++k) s += w.BlockOtherInputNutrientsA(blockNo, k, n);
  for (int k = 1; k <= kOtherKindsB; ++k) s += w.BlockOtherInputNutrientsB(blockNo, k, n);
  return s;
}

double Sum(const BlockTerms& t, int n, std::initializer_list<int> rows) {
  double s = 0.0;
  for (int r : rows) s += t(r, n);
  return s;
}

// Used with P to decide whether the report has an effluent line, and with N to decide whether the
// comment has effluent advice.
double EffluentSum(const BlockTerms& t, int n) {
  double s = 0.0;
  for (int r : kEffluentRows) s += t(r, n);
  return s;
}

std::string Joined(const std::string& list, std::string_view item) {
  return list.empty() ? std::string(item) : list + ", " + std::string(item);
}

}  // namespace

// Depths of 1 to 59 cm cut the profile short, so 45 gives "(mm to 45 cm)"; 0, a negative depth, or
// 60 and deeper mean the full 60 cm.
std::string CutCarryProfileDepthText(int ImpededDepth) {
  if (ImpededDepth < 1 || ImpededDepth > 59) return "(mm to 60 cm)";
  return "(mm to " + std::to_string(ImpededDepth) + " cm)";
}

// Copies the terms into a fresh line without changing them, so it can be called repeatedly during
// closure.
void BuildCutCarryBudgetLine(int BlockNo, BlockTerms& Line) {
  const CutCarryBlockState& s = S();
  // Rows that are neither in kPlainRows nor set below, such as 49, stay 0 in the line.
  Line.Fill(0.0);
  for (int n = 1; n <= kNutrients; ++n) {
    for (int r : kPlainRows) Line(r, n) = s.Terms(r, n);
    Line(5, n) = OtherInputs(BlockNo, n);
  }
  // The addition goes to the line's copy of row 36 only; adding it to the state's term would count
  // it again at the next build.
  Line(36, kNutN) += s.OtherInputNToAir;
  // Row 37 is carried for N alone, so for the other nutrients it is 0.
  Line(37, kNutN) = s.Terms(37, kNutN);
}

// Rebuilds the whole line at each call, so the result includes adjustments made to the terms just
// before. A positive balance is a surplus of inputs, a negative one a deficit.
double CutCarryBlockBalance(int BlockNo, int Nutrient) {
  BlockTerms line;
  BuildCutCarryBudgetLine(BlockNo, line);
  return LineBalance(line, Nutrient);
}

// Gives each nutrient's imbalance a place in the terms: N by way of fixation and then the organic
// pool, K by way of soil release and then the inorganic pool, S to leaching or the organic pool,
// and the rest directly to the inorganic pool.
void CloseCutCarryBlockBudget(int BlockNo) {
  BlockTerms& t = S().Terms;
  for (int n = 1; n <= kNutrients; ++n) {
    double x = CutCarryBlockBalance(BlockNo, n);
    switch (n) {
      case kNutN: {
        double& fixation = t(7, kNutN);
        // A surplus lowers fixation by half of itself, but by no more than half the fixation. With
        // 80 kg N/ha fixed, a surplus of 30 leaves 65 and a surplus of 100 leaves 40.
        if (x > 0) {
          if (x > fixation)
            fixation *= 0.5;
          else
            fixation -= 0.5 * x;
        } else if (x < 0) {
          // Half the deficit is met by extra fixation up to the cap: a balance of -60 adds 30,
          // while -100 adds 40 rather than 50.
          fixation += std::min(-0.5 * x, static_cast<double>(kMaxFixationRaise));
        }
        // The balance is taken again because fixation has just moved, and the remainder of either
        // sign goes to the organic pool. A surplus of 30 that lowered fixation by 15 leaves 15 for
        // row 31; using the old x would put in 30 and leave the line open.
        t(31, kNutN) += CutCarryBlockBalance(BlockNo, kNutN);
        break;
      }
      case kNutK:
        if (x > 0) {
          // Surplus K is first set against the soil's own release in row 9. The balance has to be
          // recomputed afterwards, or the part already taken off the release would also enter row
          // 32.
          DrawDownPool(t(9, kNutK), x);
          x = CutCarryBlockBalance(BlockNo, kNutK);
        }
        // The pool already holds what the soil pass put there: the imbalance is added, so that each
        // term counts once and the line closes.
        t(32, kNutK) += x;
        break;
      case kNutS:
        // Surplus S leaves the block as extra leaching, while a deficit, being negative, is drawn
        // from the organic pool.
        if (x > 0)
          t(27, kNutS) += x;
        else
          t(31, kNutS) += x;
        break;
      default:
        t(32, n) += x;
        break;
    }
  }
}

// Expects closed terms, because the line, the soil test text and the comment all read row 32 as
// closure left it.
void FillCutCarryBlockBudget(TBlockV6& Block, TReportSettingsV6& ReportSettings, int RunIndex, int BlockNo,
                             int SoilOrder, int SoilGroup, int PastureType, int ImpededDepth) {
  CutCarryBlockState& s = S();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int run = RunIndex, slot = BlockNo;
  BlockTerms line;
  BuildCutCarryBudgetLine(BlockNo, line);
  // Stored before anything else, since the drainage concentration below reads the leached N from
  // the shared table and not from the local line.
  WriteBlockBudgetLine(run, slot, line);

  // Index 0 of each array is unused, so that k matches the report line number and the label and
  // code arrays.
  NutrientValues in[5]{}, out[4]{}, change[4]{};
  for (int n = 1; n <= kNutrients; ++n) {
    in[1][n] = Sum(line, n, {1, 2, 4, 5});
    in[2][n] = Sum(line, n, {6, 7});
    in[3][n] = line(8, n);
    in[4][n] = EffluentSum(line, n);
    out[1][n] = line(45, n);
    out[2][n] = Sum(line, n, {35, 36, 37});
    out[3][n] = Sum(line, n, {27, 46, 28, 55});
    change[1][n] = line(31, n);
    // Release from soil minerals (row 9) is a loss to the mineral pool, so it is subtracted: 20
    // released with 5 in row 34 and nothing in row 33 shows as -15.
    change[2][n] = line(33, n) - line(9, n) + line(34, n);
    change[3][n] = line(32, n);
  }
  // P decides whether the effluent line is shown. Without it the line's code is 0, its label is
  // cleared after the loop has written it, and the input count stops at 3.
  const bool effluentLine = EffluentSum(line, kNutP) > 0;
  for (int k = 1; k <= 4; ++k)
    WriteBudgetReportLine(BudgetLineKind::Input, run, slot, k, kInputLabels[k], in[k],
                          k == 4 && !effluentLine ? 0 : kInputCodes[k]);
  if (!effluentLine) ReportStringTables.BudgetInputRows(run, slot, 4, 0).clear();
  for (int k = 1; k <= 3; ++k) {
    WriteBudgetReportLine(BudgetLineKind::Output, run, slot, k, kOutputLabels[k], out[k], kOutputCodes[k]);
    WriteBudgetReportLine(BudgetLineKind::Change, run, slot, k, kChangeLabels[k], change[k], kChangeCodes[k]);
  }
  SetBudgetReportLineCount(BudgetLineKind::Input, run, slot, effluentLine ? 4 : 3);
  SetBudgetReportLineCount(BudgetLineKind::Output, run, slot, 3);
  SetBudgetReportLineCount(BudgetLineKind::Change, run, slot, 3);

  FillCutCarryBlockPLossRisk(run, slot, s.PLossRisk.Soil, s.PLossRisk.Fertiliser, s.PLossRisk.Effluent);
  FillCutCarryBlockOtherValues(Block, ReportSettings, run, ImpededDepth, PastureType, BlockNo);

  const std::string soilText = GetSoilTestChangeText(SoilOrder, SoilGroup, 0.0, line(32, kNutMg),
                                                     line(32, kNutK), line(32, kNutP), kPastureSoilTestDepth);
  // Converts kg N/ha carried in mm of drainage to mg/L: 1 mm over a hectare is 10,000 L, hence the
  // factor 100. For example, 30 kg in 400 mm gives 7.5. A block without drainage gets 0, which
  // avoids the division and raises no drinking-water notice.
  const double drainage = w.BlockAnnualDrainage(BlockNo);
  s.NInDrainage =
      drainage > 0
          ? RoundTo((BlockNutrientBudget(run, slot, kNutN, 27) + BlockNutrientBudget(run, slot, kNutN, 49)) /
                        drainage * 100.0,
                    -1)
          : 0.0;
  CommentCutCarryBlock(run, BlockNo, SoilOrder, SoilGroup, s.NInDrainage, ReportSettings.TargetEffluent,
                       soilText);

  auto& cells = ReportStringTables.BlockPastureReportCells;
  // No animal grazes the block: production and utilisation cells read 0, both removal cells the cut DM.
  cells(run, slot, 1) = cells(run, slot, 2) = ReportInteger(0.0);
  cells(run, slot, 3) = cells(run, slot, 4) = ReportInteger(CutCarryRemovedDM(BlockNo));
}

int FillCutCarryBlockOtherValues(TBlockV6& Block, TReportSettingsV6& ReportSettings, int RunIndex,
                                 int ImpededDepth, int PastureType, int BlockNo) {
  (void)PastureType;
  const CutCarryBlockState& s = S();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int run = RunIndex, slot = BlockNo;
  // Counts the rows the report table did not accept, including those of the fertiliser costs, and
  // is the function's return value.
  int dropped = 0;
  auto add = [&](std::string_view label, std::string_view picture, double value) {
    if (!AppendBlockOtherValue(run, slot, label, picture, value)) ++dropped;
  };
  // Rows are appended one after another, so the earlier ones are cleared first; the order of the
  // add calls is the order in the report.
  ClearBlockOtherValues(run, slot);

  add("Annual average temperature (C)", "0.0", s.Site.MeanTemperature);
  add("Annual rainfall (mm/yr)", "0", s.Site.AnnualRainfall);
  if (Block.IrrHasMon) {
    add("Annual irrigation supplied  (mm/yr)", "0", s.Water.IrrigationSupplied);
    add("  added to pasture (mm/yr)", "0", w.BlockAnnualIrrigation(BlockNo));
    if (s.Water.FrostIrrigation > 0)
      add("  includes frost protection irrigation (mm/yr)", "0", s.Water.FrostIrrigation);
  }
  add("Annual AET (mm/yr)", "0", s.Water.Evapotranspiration);
  // Drainage caused by irrigation is held apart from the block's annual drainage, so the two are
  // added for the reported figure.
  add("Annual drainage (mm/yr)", "0", w.BlockAnnualDrainage(BlockNo) + s.Water.IrrigationDrainage);
  if (Block.DrainageMethod >= 1) add("Drainage discharge to stream (mm/yr)", "0", s.Water.DrainedWater);
  add("Annual runoff (mm/yr)", "0", w.BlockAnnualRunoff(BlockNo));
  if (IsNonZero(s.Water.OutwashWater)) add("Annual irrigation out wash (mm/yr)", "0", s.Water.OutwashWater);
  if (IsNonZero(s.Water.SnowAsRain)) add("Snow as rain equivalents (mm/yr)", "0", s.Water.SnowAsRain);
  const std::string depth = CutCarryProfileDepthText(ImpededDepth);
  add("Field capacity " + depth, "0", s.Water.FC60);
  add("Wilting point " + depth, "0", s.Water.WP60);
  add("Saturation " + depth, "0", s.Water.Sat60);
  dropped += AppendFertiliserCostRows(run, slot, ReportSettings);

  // The range test keeps the index inside kClimateSources; for any other source the text is left
  // as it stands.
  if (Block.ClimateDataSource >= 1 && Block.ClimateDataSource <= 3)
    ReportStringTables.BlockClimateSourceTexts(run, slot) = kClimateSources[Block.ClimateDataSource];
  for (int m = 1; m <= 12; ++m) {
    auto& texts = ReportStringTables.BlockMonthlyClimateTexts;
    texts(run, slot, m, 1) = ReportInteger(s.Site.Rainfall[m]);
    texts(run, slot, m, 2) = ReportInteger(s.Site.PET[m]);
    texts(run, slot, m, 3) = ReportValue("0.0", s.Site.Temperature[m]);
  }
  return dropped;
}

// Replaces Text with the introduction and adds the warning only if total effluent N is above the
// target; an equal total gives none. With a target of 150, 100 from the block's own effluent, 30
// imported and 40 as fertiliser make 170, which selects the ending that names both.
void CommentCutCarryBlockEffluent(int BlockNo, std::string& Text, int TargetEffluent) {
  const BlockTerms& t = S().Terms;
  Text = std::string(kEffluentIntro);
  const double imported = t(19, kNutN) + t(20, kNutN);
  const double asFertiliser = OtherInputs(BlockNo, kNutN);
  const double total = t(13, kNutN) + t(14, kNutN) + imported + asFertiliser;
  if (!(TargetEffluent < total)) return;
  std::string warning = std::string(kExcessStart) + std::to_string(TargetEffluent);
  if (imported > 0 && asFertiliser > 0)
    warning += kExcessBoth;
  else if (imported > 0)
    warning += kExcessImported;
  else if (asFertiliser > 0)
    warning += kExcessAsFertiliser;
  else
    warning += kExcessPlain;
  warning += std::string(kCouncilAdvice) + std::string(kCrLf) + std::string(kAreaAdvice);
  if (t(1, kNutN) > 0) warning += kStopNAdvice;
  Text += warning + std::string(kCrLf);
}

void CommentCutCarryBlock(int RunIndex, int BlockNo, int SoilOrder, int SoilGroup, double NInDrainage,
                          int TargetEffluent, const std::string& SoilTestText) {
  (void)SoilOrder, (void)SoilGroup;
  const BlockTerms& t = S().Terms;
  std::string& comment = ReportStringTables.BlockComments(RunIndex, BlockNo);
  // Other inputs count here too, so a block whose only effluent was applied as fertiliser still
  // gets the introduction.
  const double effluentN = EffluentSum(t, kNutN) + OtherInputs(BlockNo, kNutN);
  if (IsNonZero(effluentN)) {
    std::string text;
    CommentCutCarryBlockEffluent(BlockNo, text, TargetEffluent);
    comment += text;
  }
  comment += SoilTestText + std::string(kCrLf);

  std::string months;
  const auto& tables = ReportStringTables.BlockSoilMonthTables;
  // Needs the soil month tables already filled for this run and block. A month is named only when
  // its shortfall is strictly above 10.
  for (int k = kReportingYearFirst; k <= kReportingYearLast; ++k)
    if (tables(RunIndex, kSoilNShortfallTable, BlockNo, k) > kSoilNShortfall)
      months = Joined(months, kMonthNames[k - 12]);
  if (!months.empty()) comment += std::string(kSoilNShortStart) + months + std::string(kSoilNShortEnd);

  if (NInDrainage > kDrinkingWaterN)
    comment += std::string(kCrLf) + std::string(kCrLf) + std::string(kDrinkingWater);

  std::string reduce, more;
  for (int n = 1; n <= kNutrients; ++n) {
    const std::string_view name = OptionCaption(NutrientNameList, n - 1);  // the list counts from 0
    // Cutting fertiliser is suggested only for a nutrient that is actually applied, whereas the
    // advice to add more needs no such condition. A pool gain of 25 with 30 applied is listed
    // under reduce, a change of -25 under more, and anything from -20 to 20 under neither. Closure
    // itself puts no N or S in row 32.
    if (t(32, n) > kPoolChangeAdvice && t(1, n) > 0) reduce = Joined(reduce, name);
    if (t(32, n) < -kPoolChangeAdvice) more = Joined(more, name);
  }
  if (!reduce.empty()) {
    if (!comment.empty()) comment += "\r\n\r\n";
    comment += std::string(kReduceStart) + reduce + ".";
  }
  if (!more.empty()) {
    if (!comment.empty()) comment += "\r\n\r\n";
    comment += std::string(kMoreStart) + more + ".";
  }
}

}  // namespace tarvo::farm
