/*
 * Turns the working state's terms of one block into its budget line, groups that line into the
 * report's input, output and change lines, and adds the other-value rows and effluent texts. The
 * line is built one nutrient at a time, and the balance function repeats the same rows without
 * building them, so the two must change together. Order matters between the fillers. The budget
 * must be written before the other values, which read its leaching rows back for the DCD figures,
 * and the stocking texts before the maintenance texts, which parse the numbers left there.
 */
#include "farm/blocks/pastoral_budget.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/data/model_state.h"

// Reads: the working state's terms, site, soil water and riparian values; the shared tables of
// other inputs by kind, BlockOffBlockExcreta, ModelBlockTypes, BlockRelativeYield,
// BlockAnnualIrrigation, BlockAnnualDrainage, BlockAnnualRunoff, BlockSowsPerHa,
// the riparian-strip input flag, BlockPastureConc, BlockUrineNLoad, BlockMonthlyEF3, the DCD reductions,
// BlockDirectN2O, BlockAnimalTypeShare, BlockMaintenanceTexts and BlockMaintenanceAmounts; the
// report settings' fertiliser costs.
// Writes: the block's line of BlockNutrientBudget, its budget report lines, other-value rows and
// effluent-maintenance texts.
namespace tarvo::farm {
namespace {

constexpr int kOutdoorPigBlock = 6;
// A pasture type, not a block type: it shares the number 6 with the outdoor-pig block but is
// compared with a different field.
constexpr int kLucerne = 6;
constexpr double kUrineNRiskLoad = 1200.0;  // kg N/ha of urine at a risk index of 100

// Labels of the budget report lines.
constexpr const char* kInputLabels[] = {"",           "Fertiliser, lime & organic", "Rain/clover N fixation",
                                        "Irrigation", "Supplements fed on block",   "Effluent added"};
constexpr const char* kPigFeedLabel = "Feed and straw";
constexpr const char* kOutputLabels[] = {
    "", "As animal products", "As supplements", "Net transfer by animals", "To atmospheric", "To water"};
constexpr const char* kPigTransferLabel = "Transfer to effluent";
constexpr const char* kChangeLabels[] = {"", "Organic pool", "Inorganic mineral", "Inorganic soil pool"};
// Each code goes with the label of the same index, so a line added to the labels needs its code
// here too. Entry 0 is a placeholder because the report lines count from 1.
constexpr int kInputCodes[] = {0, 1, 2, 0, 7, 8};
constexpr int kOutputCodes[] = {0, 0, 0, 9, 3, 4};
constexpr int kChangeCodes[] = {0, 0, 6, 0};

// Rows carried straight from the terms.
constexpr int kPlainRows[] = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 19,
                              20, 26, 27, 28, 31, 32, 33, 34, 35, 45, 46, 52, 54, 56};

// Row 49 is carried for N, K, Ca and H. The line builder, the balance and the report's water line
// all ask here, so they agree on which nutrients have it.
bool RowFortyNineOf(int n) { return n == kNutN || n == kNutK || n == kNutCa || n == kNutH; }

double Sum(const BlockTerms& line, int n, std::initializer_list<int> rows) {
  double s = 0.0;
  for (int r : rows) s += line(r, n);
  return s;
}

// The number a report text holds; an empty or unreadable text counts as 0.
double TextNumber(const std::string& text) {
  // from_chars does not skip blanks, hence the loop below. It stops at the first character that is
  // no part of the number, so "12 kg" reads as 12, while "< 1" reads as 0.
  double v = 0.0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first < last && *first == ' ') ++first;
  if (first == last) return 0.0;
  const auto r = std::from_chars(first, last, v);
  return r.ec == std::errc() ? v : 0.0;
}

// Hands out the stored text itself, so the same call serves to write an entry and to read it back.
std::string& EffluentText(int run, int slot, int entry) {
  return ReportStringTables.BlockEffluentMaintenanceTexts(run, slot, entry);
}

std::string DepthLabel(double impededDepth, int deepest) {
  const int depth = RoundToInt(impededDepth);
  // A layer shallower than 1 cm, or deeper than the full depth less 1 cm, counts as none. With a
  // deepest value of 60, a depth of 45.2 gives "to 45 cm", while 0 and 59.5 both give "to 60 cm".
  if (impededDepth < 1 || impededDepth > deepest - 1) return "(mm to " + std::to_string(deepest) + " cm)";
  return "(mm to " + std::to_string(depth) + " cm)";
}

// N lost to water through leaching, extra leaching and drains, as the block's line was written.
double BudgetLineSumForDCD(int run, int b) {
  double s = 0.0;
  // Read from the written table, not from the terms: row 55 there already includes the excreta
  // moved off the block.
  for (int r : {27, 49, 55}) s += BlockNutrientBudget(run, b, kNutN, r);
  return s;
}

}  // namespace

namespace {

// The rows of the line that are not plain terms.
double OtherInputsRow(int blockNo, int n) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  double other = 0.0;
  for (int k = 1; k <= 2; ++k) other += w.BlockOtherInputNutrientsA(blockNo, k, n);
  for (int k = 1; k <= 3; ++k) other += w.BlockOtherInputNutrientsB(blockNo, k, n);
  return other;
}
double ToAirRow(const PastoralBlockState& s, int n) {
  // The other inputs' loss to air is a single figure of N, so the other nutrients take the bare
  // term.
  return s.Terms(36, n) + (n == kNutN ? s.OtherInputNToAir : 0.0);
}
double ToWaterOffBlockRow(const PastoralBlockState& s, int blockNo, int n) {
  return s.Terms(55, n) + ModelWorkingArrays.BlockOffBlockExcreta(blockNo, n);
}

}  // namespace

// Sets just the rows this budget carries and leaves the rest of the column untouched, so Line must
// come in zeroed or with rows worth keeping. For P, for instance, rows 37, 47, 48 and 49 are not
// written.
void BuildPastoralBudgetColumn(int BlockNo, int Nutrient, BlockTerms& Line) {
  const PastoralBlockState& s = PastoralState();
  const int n = Nutrient;
  for (int r : kPlainRows) Line(r, n) = s.Terms(r, n);
  Line(5, n) = OtherInputsRow(BlockNo, n);
  Line(36, n) = ToAirRow(s, n);
  if (n == kNutN)
    for (int r : {37, 47, 48}) Line(r, n) = s.Terms(r, n);
  if (RowFortyNineOf(n)) Line(49, n) = s.Terms(49, n);
  // Rows 51 and 53 change sign on the way into the line: a term of 12 stands as -12 among the
  // outputs, which lowers them and raises the balance by 12.
  Line(51, n) = -s.Terms(51, n);
  Line(53, n) = -s.Terms(53, n);
  Line(55, n) = ToWaterOffBlockRow(s, BlockNo, n);
}

double PastoralBudgetColumnBalance(int BlockNo, int Nutrient) {
  // LineBalance of the column: inputs (rows 1..23) less outputs (24..30, 35..56) less the pool
  // change (31..34), each added up from 0 in row order. The rows the column leaves 0 are skipped:
  // a sum from 0 is never -0, so adding a 0 changes nothing.
  const PastoralBlockState& s = PastoralState();
  const int n = Nutrient;
  auto t = [&](int r) { return s.Terms(r, n); };
  double inputs = 0.0;
  inputs += t(1);
  inputs += t(2);
  inputs += t(3);
  inputs += t(4);
  inputs += OtherInputsRow(BlockNo, n);
  for (int r = 6; r <= 15; ++r) inputs += t(r);
  inputs += t(19);
  inputs += t(20);
  // Outputs are summed in two runs, rows 24 to 30 here and rows 35 to 56 in later, and joined at
  // the end. Floating-point addition depends on grouping, so folding both into one running sum
  // could change the last bits of the result.
  double outputs = 0.0;
  outputs += t(26);
  outputs += t(27);
  outputs += t(28);
  double later = 0.0;
  later += t(35);
  later += ToAirRow(s, n);
  if (n == kNutN) later += t(37);
  later += t(45);
  later += t(46);
  if (n == kNutN) {
    later += t(47);
    later += t(48);
  }
  if (RowFortyNineOf(n)) later += t(49);
  later += -t(51);
  later += t(52);
  later += -t(53);
  later += t(54);
  later += ToWaterOffBlockRow(s, BlockNo, n);
  later += t(56);
  double pool = 0.0;
  for (int r = 31; r <= 34; ++r) pool += t(r);
  // What remains is the part of the column the budget does not explain: inputs of 200, outputs of
  // 150 and a pool change of 30 leave 20. A closed budget gives 0.
  return inputs - (outputs + later) - pool;
}

void BuildPastoralBudgetLine(int BlockNo, BlockTerms& Line) {
  // The column builder skips rows, and the report sums and the written line need those to read 0.
  Line.Fill(0.0);
  for (int n = 1; n <= kNutrients; ++n) BuildPastoralBudgetColumn(BlockNo, n, Line);
}

// Slot serves both as the block number in the working arrays and as the place in the report
// tables, so the two must be the same.
void FillPastoralBlockBudget(TBlockV6& Block, int Run, int Slot) {
  BlockTerms line;
  BuildPastoralBudgetLine(Slot, line);
  WriteBlockBudgetLine(Run, Slot, line);

  const bool pigs = Block.BlockType == kOutdoorPigBlock;
  // Index 0 is unused in all three, so that k matches the report's line numbers, which start at 1.
  NutrientValues in[6]{}, out[6]{}, change[4]{};
  for (int n = 1; n <= kNutrients; ++n) {
    in[1][n] = Sum(line, n, {1, 2, 5, 4, 3});
    in[2][n] = Sum(line, n, {6, 7});
    in[3][n] = line(8, n);
    in[4][n] = Sum(line, n, {10, 11, 12, 15});
    in[5][n] = Sum(line, n, {13, 19, 14, 20});
    out[1][n] = line(26, n);
    out[2][n] = line(45, n);
    // Rows 51 and 53 arrive negated, so they reduce the transfer: 10 in row 52 with a term of 4 in
    // row 51 gives 6.
    out[3][n] = Sum(line, n, {52, 56, 54, 51, 53});
    out[4][n] = n == kNutN ? Sum(line, n, {35, 36, 47, 48, 37}) : Sum(line, n, {35, 36});
    out[5][n] = Sum(line, n, {27, 46, 28, 55}) + (RowFortyNineOf(n) ? line(49, n) : 0.0);
    change[1][n] = line(31, n);
    // Row 9 is an input in the line's balance but is not among the report's inputs; it is taken
    // off the mineral change instead. With 5 in row 33 and 3 in row 9 the change shows 2. Inputs
    // less outputs still match the changes, since both sides fell by 3.
    change[2][n] = line(33, n) + line(34, n) - line(9, n);
    change[3][n] = line(32, n);
  }
  // P alone decides whether the effluent line counts. The fifth input line is written either way,
  // but without effluent P the line count is set to 4.
  const bool effluentLine = Sum(line, kNutP, {13, 14, 19, 20}) > 0;
  for (int k = 1; k <= 5; ++k) {
    const char* label = k == 4 && pigs ? kPigFeedLabel : kInputLabels[k];
    WriteBudgetReportLine(BudgetLineKind::Input, Run, Slot, k, label, in[k], kInputCodes[k]);
  }
  for (int k = 1; k <= 5; ++k) {
    const char* label = k == 3 && pigs ? kPigTransferLabel : kOutputLabels[k];
    WriteBudgetReportLine(BudgetLineKind::Output, Run, Slot, k, label, out[k], kOutputCodes[k]);
  }
  for (int k = 1; k <= 3; ++k)
    WriteBudgetReportLine(BudgetLineKind::Change, Run, Slot, k, kChangeLabels[k], change[k], kChangeCodes[k]);
  SetBudgetReportLineCount(BudgetLineKind::Input, Run, Slot, effluentLine ? 5 : 4);
  SetBudgetReportLineCount(BudgetLineKind::Output, Run, Slot, 5);
  SetBudgetReportLineCount(BudgetLineKind::Change, Run, Slot, 3);
}

// Rows are appended in display order, so moving a call moves its row. A row that finds no room is
// counted and the later ones are still tried.
int FillPastoralBlockOtherValues(TBlockV6& Block, TReportSettingsV6& ReportSettings, int Run, int Slot,
                                 bool FarmDCD) {
  const PastoralBlockState& s = PastoralState();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int b = Slot;
  int dropped = 0;
  auto add = [&](std::string_view label, std::string_view picture, double value) {
    if (!AppendBlockOtherValue(Run, Slot, label, picture, value)) ++dropped;
  };
  auto addText = [&](std::string_view label, std::string_view text) {
    if (!AppendBlockOtherValue(Run, Slot, label, text)) ++dropped;
  };
  // Rows are appended, so the slot is emptied first; otherwise a second fill would add to the rows
  // of the first.
  ClearBlockOtherValues(Run, Slot);

  add("Relative yield (from soil tests & fertiliser)", "0", w.BlockRelativeYield(b) * 100.0);
  // Zero utilisation is taken as not entered, and the row then shows the default worked out from
  // the stock on the block. With a value entered the row is left out.
  if (IsZero(Block.utilisation)) {
    PerType<double> shares;
    for (int t = 1; t <= kAnimalTypes; ++t) shares(t) = w.BlockAnimalTypeShare(b, t);
    add("Pasture utilisation (%)", "0",
        DefaultPastureUtilisation(Block.FinishingBeef, Block.FinishingDeer, Block.Merino, Block.utilisation,
                                  shares, Block.BlockType == kOutdoorPigBlock));
  }
  add("Sows per ha", "0.0", w.BlockSowsPerHa(b));
  add("Annual average temperature (C)", "0.0", s.Site.MeanTemperature);
  add("Annual rainfall (mm/yr)", "0", s.Site.AnnualRainfall);
  if (Block.IrrHasMon) {
    add("Annual irrigation supplied (mm/yr)", "0", s.Water.IrrigationSupplied);
    add("  added to pasture (mm/yr)", "0", w.BlockAnnualIrrigation(b));
    if (s.Water.FrostIrrigation > 0)
      add("  includes frost protection irrigation (mm/yr)", "0", s.Water.FrostIrrigation);
  }
  add("Annual AET (mm/yr)", "0", s.Water.Evapotranspiration);
  // The drainage row shows all water leaving the root zone: what the drains took is added back.
  add("Annual drainage (mm/yr)", "0", w.BlockAnnualDrainage(b) + s.Water.DrainedWater);
  if (Block.DrainageMethod >= 1) add("Drainage discharge to stream (mm/yr)", "0", s.Water.DrainedWater);
  add("Annual runoff (mm/yr)", "0", w.BlockAnnualRunoff(b));
  if (IsNonZero(s.Water.OutwashWater)) add("Annual irrigation out wash (mm/yr)", "0", s.Water.OutwashWater);
  if (IsNonZero(s.Water.SnowAsRain)) add("Snow as rain equivalents (mm/yr)", "0", s.Water.SnowAsRain);

  // The soil water rows' labels end in their depth; they are put together in one buffer.
  std::string label;
  // Each call overwrites the one shared buffer, so the returned text holds only until the next
  // call.
  auto labelled = [&label](std::string_view start, const std::string& depth) -> const std::string& {
    label.assign(start).append(depth);
    return label;
  };
  const std::string d60 = DepthLabel(Block.ImpededLayerDepth, 60);
  add(labelled("Field capacity ", d60), "0", s.Water.FC60);
  add(labelled("Wilting point ", d60), "0", s.Water.WP60);
  add(labelled("Saturation ", d60), "0", s.Water.Sat60);
  add(labelled("Profile available water (PAW) ", d60), "0", s.Water.FC60 - s.Water.WP60);
  // Lucerne gets a second set of the four soil water rows, labelled down to 150 cm.
  if (Block.pasturetype == kLucerne) {
    const std::string d150 = DepthLabel(Block.ImpededLayerDepth, 150);
    add(labelled("Field capacity ", d150), "0", s.Water.FCRoot);
    add(labelled("Wilting point ", d150), "0", s.Water.WPRoot);
    add(labelled("Saturation ", d150), "0", s.Water.SatRoot);
    add(labelled("Profile available water (PAW) ", d150), "0", s.Water.FCRoot - s.Water.WPRoot);
  }

  if (FarmDCD || HasDCDData(*Block.GetDCD())) {
    // Both texts stay "0" when the block has no direct N2O. The reductions are measured against
    // the loss without DCD, that is what remains plus what was saved: 30 still lost and 10 saved
    // gives 10 / 40, or 25 %.
    std::string n2o = "0", leach = "0";
    if (w.BlockDirectN2O(b) > 0) {
      const double n2oShare =
          SafeDivide(w.BlockDCDN2OReduction(b), w.BlockDirectN2O(b) + w.BlockDCDN2OReduction(b));
      const double lost = BudgetLineSumForDCD(Run, b) + w.BlockDCDLeachingReduction(b);
      n2o = ReportInteger(n2oShare * 100.0);
      leach = ReportInteger(SafeDivide(w.BlockDCDLeachingReduction(b), lost) * 100.0);
    }
    addText("DCD: % reduction in direct nitrous oxide emissions", n2o);
    addText("DCD: % reduction in leaching", leach);
  }

  if (w.BlockInputFlags.PastoralRiparianData(b)) {
    const BlockRiparian& r = s.Riparian;
    add("P remove by grass filter strip (kg P)", "#0", r.PRemoved);
    if (r.PRemoved > 0) {
      // Share of the P reaching the strip that is held there. A share of 0.4 % is shown as "< 1",
      // because a rounded 0 would contradict the removal in the row above.
      const double efficiency = SafeDivide(r.PRemoved, r.PReachingStrip) * 100.0;
      addText("    Filter strip efficiency (%)",
              efficiency < 1 ? std::string("< 1") : ReportInteger(efficiency));
      // The three shares are taken of their own sum rather than of the P removed, so they add up
      // to 100: 2, 1 and 1 give 50, 25 and 25 %.
      const double parts = r.Settled + r.Infiltrated + r.Sorbed;
      if (parts > 0) {
        add("    % by settling", "#0", r.Settled / parts * 100.0);
        add("    % by infiltration", "#0", r.Infiltrated / parts * 100.0);
        add("    % by sorption", "#0", r.Sorbed / parts * 100.0);
      }
    }
  }

  dropped += AppendFertiliserCostRows(Run, Slot, ReportSettings);

  addText("Average pasture N content (%)", "Click");
  // Indexed by nutrient number. The first two stay empty because nutrients count from 1 and N has
  // its own text row above.
  constexpr const char* kContentLabels[] = {"",
                                            "",
                                            "Average pasture P content (%)",
                                            "Average pasture K content (%)",
                                            "Average pasture S content (%)",
                                            "Average pasture Ca content (%)",
                                            "Average pasture Mg content (%)",
                                            "Average pasture Na content (%)"};
  for (int n = kNutP; n <= kNutNa; ++n) add(kContentLabels[n], "0.00", w.BlockPastureConc(b, n));
  // The index is not capped: 600 kg N/ha gives 50 and 1800 gives 150.
  add("Urine N risk index", "0.0", w.BlockUrineNLoad(b) / kUrineNRiskLoad * 100.0);
  // A plain mean of the twelve months, not weighted by the N each one receives.
  double ef3 = 0.0;
  for (int m = 1; m <= 12; ++m) ef3 += w.BlockMonthlyEF3(b, m);
  add("Average N2O EF3 factor", "0.000", ef3 / 12.0);
  return dropped;
}

void FillPastoralBlockStockingTexts(int Run, int Slot, int TargetEffluent) {
  const PastoralBlockState& s = PastoralState();
  const double ne = s.Terms(13, kNutN), pe = s.Terms(13, kNutP), ke = s.Terms(13, kNutK);
  if (ne > 0) {
    // Scales the effluent of row 13 to the target N. With 100 N, 12 P, 80 K and a target of 150,
    // the factor is 1.5, so entry 1 gets 120 K and entry 4 gets 18 P.
    const double f = TargetEffluent / ne;
    EffluentText(Run, Slot, 1) = ReportInteger(ke * f);
    EffluentText(Run, Slot, 4) = ReportInteger(pe * f);
  }
  if (ke > 0) {
    EffluentText(Run, Slot, 7) = ReportInteger(ne);
    EffluentText(Run, Slot, 8) = ReportInteger(pe);
    EffluentText(Run, Slot, 9) = ReportInteger(ke);
    // The same effluent per 100 kg of K: 100 N, 12 P and 80 K give a factor of 1.25, hence 125 N
    // and 15 P. Without effluent K the entries of this branch keep what they held.
    const double f = 100.0 / ke;
    EffluentText(Run, Slot, 11) = ReportInteger(ne * f);
    EffluentText(Run, Slot, 12) = ReportInteger(pe * f);
  }
}

void FillPastoralBlockMaintenanceTexts(int Run, int Slot) {
  const PastoralBlockState& s = PastoralState();
  if (!(s.Terms(13, kNutN) > 0)) return;
  // The needs come from their printed texts, so the maintenance texts must be filled before this
  // runs.
  const double mK = TextNumber(ReportStringTables.BlockMaintenanceTexts(Run, Slot, kNutK));
  const double mP = TextNumber(ReportStringTables.BlockMaintenanceTexts(Run, Slot, kNutP));
  auto v = [&](int entry) { return TextNumber(EffluentText(Run, Slot, entry)); };
  // Effluent beyond the need gives 0 instead of a negative requirement: 40 needed and 55 supplied
  // shows 0.
  auto clamp = [](double x) { return ReportInteger(std::max(0.0, static_cast<double>(RoundToInt(x)))); };
  EffluentText(Run, Slot, 2) = ReportInteger(mK);
  EffluentText(Run, Slot, 3) = clamp(mK - v(1));
  EffluentText(Run, Slot, 5) = ReportInteger(mP);
  EffluentText(Run, Slot, 6) = clamp(mP - v(4));
  // Entries 7 and 8 keep the effluent N and P the stocking texts wrote: the maintenance amounts
  // scaled to the effluent K would overwrite them, and entry 8 is read back as the effluent P below.
  EffluentText(Run, Slot, 9) = ReportInteger(mP);
  EffluentText(Run, Slot, 10) = clamp(mP - v(8));
  EffluentText(Run, Slot, 13) = ReportInteger(mP);
  // The stocking texts fill entry 12 only when the effluent holds K. An empty text would count as
  // 0 and make entry 14 show the whole P need, so it is skipped.
  if (!EffluentText(Run, Slot, 12).empty()) EffluentText(Run, Slot, 14) = clamp(mP - v(12));
}

}  // namespace tarvo::farm
