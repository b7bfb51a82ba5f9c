/*
 * Writes the advice text of a pastoral block by testing its nutrient flows against fixed
 * thresholds and appending a stock sentence when a test holds. One driver runs the parts in
 * reading order: the maintenance K note, effluent, rising and falling soil pools, filter strip,
 * then N, P, K and the Mg, Na and lime remarks. The parts read the working state, the shared
 * tables and the printed maintenance texts, so these must be final before the driver starts. The
 * effluent part can also be produced on its own, into a text that is cleared first.
 */
#include "farm/blocks/pastoral_comments.h"

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_p_loss_risk.h"
#include "farm/blocks/block_state.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/science/option_lists.h"
#include "farm/science/soil_nutrients.h"
#include "farm/science/soil_parameters.h"

// Reads: the pastoral working state's terms and excreta transfer term (as the maintenance solver
// left them), BlockMaintenanceTexts of P, K and H, the other-input tables of the block
// (BlockOtherInputNutrientsA/B), BlockPLossComponents, the block's filter-strip flag
// (BlockInputFlags.PastoralRiparianData), BlockAnimalTypePresent, BlockFloodIrrigated; the block's
// Cloverlevel, Olsenp, QTMg and pH.
// Writes: BlockComments (appended) and BlockMaintenanceKNotes.
namespace tarvo::farm {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr int kSoilTestChangeRate = 7;  // soil parameter: kg of a nutrient per unit of soil test
constexpr double kSoilTestDepthCm = 7.5;
constexpr int kDairy = 1;
constexpr int kHighRisk = 4;  // P loss categories 4 and 5 are high and extreme

// Olsen P targets by soil group 1..7.
constexpr double kOlsenPTarget[] = {0, 30, 30, 45, 30, 30, 45, 30};

// ---- The sentences of the comment ----
constexpr std::string_view kKLowNote =
    " Use maintenance K analysis with caution as maintenance K levels were less than 10 kg K/ha.";
constexpr std::string_view kKHighNote =
    " Use maintenance K analysis with caution as maintenance K levels were greater than 100 kg K/ha.";
// An opening only: the driver adds the nutrient names and the full stop, hence the trailing blank.
// The same goes for kPoolFalling.
constexpr std::string_view kPoolRising =
    "The change in inorganic soil pool indicates that fertiliser nutrients can be reduced for ";
constexpr std::string_view kPoolFalling =
    "The change in inorganic soil pool indicates that additional fertiliser nutrients may "
    "be required to maintain production for ";
constexpr std::string_view kFilterStrip =
    "The P runoff value shown in the nutrient budget includes a reduction due to P removed by the grass "
    "filter strip";
constexpr std::string_view kDrinkingWater =
    "N losses from the root zone from this block exceed 11.3 ppm. "
    " This could contribute to high drinking water levels.  The drinking water standard is 11.3 ppm."
    " Note that the drinking water standard is not a environmental water quality standard, which is usually "
    "lower than the drinking water standard or a regulatory standard."
    " Consider mitigation options to reduce this loss";
constexpr std::string_view kLowClover =
    "Low clover growth and N fixation is depleting soil N status. "
    "Review farm system or increase N input from clover, fertiliser or supplements.  ";
constexpr std::string_view kImmobilisation =
    "Typically, N immobilisation status will move to the standard condition over time. "
    "As this occurs, N leaching and N concentrations in drainage will increase."
    "The block N concentrations suggests that when this occurs, concentrations in drainage could exceed "
    "drinking water standards.";
constexpr std::string_view kSupplementN =
    "High N removal in supplement sold. Model assumes this is replaced from "
    "increased clover growth and N fixation. "
    "If clover growth is not strong, review management and adequacy of N inputs.";
constexpr std::string_view kOlsenTargetNote =
    ").  Note that on high producing dairy farms, target Olsen P levels are higher.";
constexpr std::string_view kSoilPLoss = "Soil P loss status is high. Consider reducing Olsen P levels.";
// This and the next two openings end in a dash; kFertPLossRange supplies the rest of the sentence
// whichever was picked.
constexpr std::string_view kFertPLossAbsolute = "Fertiliser P loss is greater than 1.5 kg P/ha/yr - ";
constexpr std::string_view kFertPLossBoth =
    "Fertiliser P loss is greater than 10% of total P loss and 1.5 kg P/ha/yr - ";
constexpr std::string_view kFertPLossShare = "Fertiliser P loss is greater than 10% of total P loss - ";
constexpr std::string_view kFertPLossRange =
    "this is outside the range of data available for New Zealand "
    "and P loss data should be used with caution. ";
constexpr std::string_view kFertPLossBorderDyke =
    "Potential P loss from fertiliser is high. Losses under border dyke "
    "irrigation can be high, particularly if fertiliser is applied "
    "within 3 weeks of irrigation. Check fertiliser rates are not too high. "
    "If P is applied in high risk months consider alternative months of application or changing the form of "
    "P.";
constexpr std::string_view kFertPLoss =
    "Potential P loss from fertiliser is high.  Check fertiliser rates are not too high. "
    "If P is applied in high risk months consider alternative months of application or changing the form of "
    "P.";
constexpr std::string_view kSupplementK =
    "K input as supplements is contributing to increased soil K. "
    "Consider reducing other K inputs (see maintenance fertiliser requirements).";
constexpr std::string_view kMgDeclining =
    "Soil Mg status is slowly declining.  Mg containing fertiliser will "
    "eventually be needed to maintain current production.";
constexpr std::string_view kMgLow =
    "Low soil Mg test indicates that Mg may be limiting pasture production.  Apply fertiliser Mg or "
    "dolomite.";
constexpr std::string_view kMgSpring =
    "Low Mg availability in spring may induce hypomagnesaemia or "
    "limit milk production.  Use Mg dusting and/or drenching.";
constexpr std::string_view kNaDeclining =
    "Soil Na status is slowly declining.  Check pasture Na status,"
    "especially on pumice soil, to ascertain need for Na supplementation.";
// The maintenance lime text goes between this and kAcidifyingEnd, so the blanks at both joins
// belong to these constants.
constexpr std::string_view kAcidifying =
    "Soil is slowly acidifying and would be neutralised by "
    "a maintenance lime application of ";
constexpr std::string_view kAcidifyingEnd = " kg/ha/yr pure lime.  Review soil pH and lime requirement.";
constexpr std::string_view kHighPHLime =
    "Applying maintenance lime to soils with pH > 6.0 can lead to "
    "trace element deficiencies.  Please check with a consultant first";

constexpr std::string_view kEffluentOpening =
    "Maintenance nutrient requirements for this block take account of nutrients added in effluent.\r\n\r\n";
// The target number follows this opening, and one of the next four constants, chosen by which
// further effluent sources are present, finishes the sentence.
constexpr std::string_view kEffluentNExcess = "You are already applying in excess of ";
constexpr std::string_view kEffluentNBoth =
    " kg N/ha/yr as liquid and solid effluent N, including effluent imported onto the farm or applied as "
    "fertiliser. ";
constexpr std::string_view kEffluentNImported =
    " kg N/ha/yr as effluent N, including effluent imported onto the farm. ";
constexpr std::string_view kEffluentNOther =
    " kg N/ha/yr as effluent N, including effluent applied as fertiliser. ";
constexpr std::string_view kEffluentNOnly = " kg N/ha/yr as effluent N. ";
constexpr std::string_view kEffluentCouncil =
    "Please check with the relevant council for actual target and effluents to be included.";
constexpr std::string_view kEffluentArea = "Consider increasing area for effluent application";
constexpr std::string_view kEffluentStopN = "Also consider stopping N applications to the effluent block.";
constexpr std::string_view kEffluentPShort =
    "Effluent P insufficient for pasture requirements.  Consider applying P fertiliser at ";
constexpr std::string_view kEffluentPShortEnd = " kg P/ha/yr to maintain soil P status.";
constexpr std::string_view kEffluentPFertiliser =
    "Excess P being applied as fertiliser. "
    "Consider reducing fertiliser P applications to the effluent blocks.";
constexpr std::string_view kEffluentPImported =
    "Excess P being applied as imported of fertiliser effluent. "
    "Consider reducing fertiliser P applications to the effluent blocks.";
constexpr std::string_view kEffluentPBoth =
    "Excess P being applied as effluent and fertiliser. "
    "Consider increasing the size of the effluent block, or removing supplements from the block.";
constexpr std::string_view kEffluentPLoss =
    "Potential P loss from effluent is high.  Check effluent area is large enough. "
    "Consider reducing the rate at which effluent is applied or applying effluent in safer months.";
constexpr std::string_view kEffluentK =
    "Effluent K rate are 90 kg more than product removal, which is normally more K than is required for "
    "pasture growth.  Consider: ";
constexpr std::string_view kEffluentKArea = "   - increasing the area effluent is applied to.";
constexpr std::string_view kEffluentKAnalysis = "   - pasture analysis to check K status. ";
constexpr std::string_view kEffluentKFertiliser = "   - not applying K fertiliser to the effluent block. ";
constexpr std::string_view kEffluentKImported = "   - not applying imported effluent to the effluent block. ";
constexpr std::string_view kEffluentKOther =
    "   - not applying effluent applied as fertiliser to the effluent block. ";
constexpr std::string_view kEffluentKNote =
    "Note that high K levels can reduce Ca and Mg absorption by animals and increase "
    "the risk of hypocalcaemia and hypomagnesaemia (grass staggers).";

// Reads the shared working state at the moment of the call. As a free function it lets the
// capture-free lambdas of the driver reach the terms.
double T(int row, int n) { return PastoralState().Terms(row, n); }

// Each sentence of the comment is appended straight onto the block's own text: no part is built
// apart and copied in.
void AddLine(std::string& text, std::string_view sentence, int breaks = 1) {
  text += sentence;
  // Two breaks leave a blank line after the sentence, which sets a paragraph apart from the next.
  for (int k = 0; k < breaks; ++k) text += kCrLf;
}

// A report integer written onto the end of the text.
void AppendInteger(std::string& text, double value) { text += ReportInteger(value); }

double Rows(int n, std::initializer_list<int> rows) {
  double s = 0.0;
  for (int r : rows) s += T(r, n);
  return s;
}

// Nutrient n of the other inputs by kind of the block (the effluents applied as other inputs).
double OtherEffluent(int slot, int n) {
  // Both tables are indexed from 1, with two kinds in the first and three in the second. Row 5 of
  // the budget line is the same sum, so a kind added here belongs there too.
  const TModelWorkingArrays& w = ModelWorkingArrays;
  double s = 0.0;
  for (int k = 1; k <= 2; ++k) s += w.BlockOtherInputNutrientsA(slot, k, n);
  for (int k = 1; k <= 3; ++k) s += w.BlockOtherInputNutrientsB(slot, k, n);
  return s;
}

// The number a report text holds; an empty or unreadable text counts as 0.
double TextValue(const std::string& text) {
  // No test for an empty text is needed: from_chars fails on an empty range and the result is 0,
  // as it is for a number too large for a double.
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  double v = 0.0;
  const auto r = std::from_chars(first, last, v);
  return r.ec == std::errc() ? v : 0.0;
}

std::string& MaintenanceText(int run, int slot, int n) {
  return ReportStringTables.BlockMaintenanceTexts(run, slot, n);
}

// The names of the picked nutrients, ", " before each after the first name written, appended.
void AppendNutrientNames(std::string& text, bool (*pick)(int)) {
  // Turns true at the first name that is not empty, so the list cannot open with a comma. The
  // caption list counts from 0 while nutrients count from 1, hence n - 1 below.
  bool named = false;
  for (int n = 1; n <= kNutrients; ++n) {
    if (!pick(n)) continue;
    if (named) text += ", ";
    const std::string_view name = OptionCaption(NutrientNameList, n - 1);
    text += name;
    named = named || !name.empty();
  }
}

// Whether those names say anything.
bool AnyNutrientNamed(bool (*pick)(int)) {
  // Lets the caller ask first, so that no sentence is opened without a nutrient to finish it. A
  // picked nutrient with an empty caption does not count.
  for (int n = 1; n <= kNutrients; ++n)
    if (pick(n) && !OptionCaption(NutrientNameList, n - 1).empty()) return true;
  return false;
}

bool HighRisk(int category) { return category >= kHighRisk; }

// Each part below ends in one more line break when it wrote anything.
void CloseIfWritten(std::string& text, std::size_t start) {
  // The parts only append, so a changed length proves that something was written.
  if (text.size() != start) text += kCrLf;
}

void AppendNText(std::string& text, const TBlockV6& block, double nInDrainage, int nImmobPotential) {
  const std::size_t start = text.size();
  if (nInDrainage > 11.3) AddLine(text, kDrinkingWater, 2);
  // Both signs are needed: a clover level below 3 and a shrinking organic N pool (row 31).
  if (block.Cloverlevel < 3 && T(31, kNutN) < 0) AddLine(text, kLowClover);
  // The limit sits below the 11.3 ppm of the drinking-water warning since this sentence speaks of
  // a later rise: 10 ppm can bring it alone, 12 ppm brings both. It adds no line break of its own,
  // so a following sentence continues on the same line.
  if (nImmobPotential == 2 && nInDrainage > 9) text += kImmobilisation;
  if (T(45, kNutN) > 50) AddLine(text, kSupplementN);
  CloseIfWritten(text, start);
}

void AppendPText(std::string& text, const TBlockV6& block, int run, int slot, int soilGroup) {
  const std::size_t start = text.size();
  // A soil group without a target gives 0, which switches off the whole Olsen P section below, the
  // soil P loss sentence included.
  const double target = OlsenPTarget(soilGroup);
  const TPLossRiskCategories risk = ClassifyBlockPLossRisk(slot);
  if (target > 0 && block.Olsenp > target) {
    // All the P applied, whatever its source: fertiliser, the four effluent rows and the other
    // inputs.
    const double w = Rows(kNutP, {1, 13, 14, 19, 20}) + OtherEffluent(slot, kNutP);
    // The stored text is printed as it stands and its parsed value drives the tests, so the figure
    // shown is the one that was judged.
    const std::string& pText = MaintenanceText(run, slot, kNutP);
    const double m = TextValue(pText);
    // A margin of 10 keeps small overshoots quiet: with a maintenance of 30, inputs of 41 bring
    // the sentence and 40 do not. Failing that, fertiliser P alone is tested, and 16 is enough
    // because it exceeds half of 30.
    if (w > m + 10) {
      text += "Total P inputs of fertiliser, imported effluent and on-farm effluent (";
      AppendInteger(text, w);
      text += " kg P/ha/yr) should be lower than maintenance P (";
      text += pText;
      text += " kg P/ha/yr) when Olsen P (";
      AppendInteger(text, block.Olsenp);
      text += ") is above that required for near maximum pasture production (";
      AppendInteger(text, target);
      text += kOlsenTargetNote;
      text += kCrLf;
    } else if (T(1, kNutP) > 0.5 * m) {
      text += "Olsen P (";
      AppendInteger(text, block.Olsenp);
      text += ") is above that required for near maximum pasture production (";
      AppendInteger(text, target);
      text +=
          "). See a consultant about reducing fertiliser P inputs.  Note that on high producing dairy farms, "
          "target Olsen P levels are higher.";
      text += kCrLf;
    }
    // Asked inside the target test, so a high soil P loss goes unmentioned while Olsen P is at or
    // below target, where advice to lower it would not fit.
    if (HighRisk(risk.Soil)) AddLine(text, kSoilPLoss);
  }
  const TModelWorkingArrays& wa = ModelWorkingArrays;
  double s = 0.0;
  for (int k = 1; k <= 5; ++k) s += wa.BlockPLossComponents(slot, k);
  // Component 2 is the fertiliser's part of the total summed above.
  const double f = wa.BlockPLossComponents(slot, 2);
  // With a total of 0.2 or less a share says little, and the test also keeps the division below
  // away from 0.
  if (s > 0.2) {
    const double share = f / s;
    if (f > 1.5 || share > 0.1) {
      // The wording follows the limit that was passed. A fertiliser loss of 2 in a total of 30 is
      // a share of 0.07, so the absolute wording is used; 2 in 10 passes both limits; 0.5 in 2 is
      // a share of 0.25 but a small amount, so the share wording is used.
      if (f > 1.5 && share < 0.1)
        text += kFertPLossAbsolute;
      else if (f >= 1.5 || share <= 0.1)
        text += kFertPLossBoth;
      else
        text += kFertPLossShare;
      text += kFertPLossRange;
    }
  }
  if (HighRisk(risk.Fertiliser)) AddLine(text, wa.BlockFloodIrrigated(slot) ? kFertPLossBorderDyke : kFertPLoss);
  CloseIfWritten(text, start);
}

void AppendKText(std::string& text, int soilOrder, int soilGroup) {
  const PastoralBlockState& st = PastoralState();
  // All three must hold: a rising K pool, fertiliser K that could be cut, and more than 10 of K
  // from the supplement rows.
  if (T(32, kNutK) > 0 && T(1, kNutK) > 0 && Rows(kNutK, {10, 11, 12, 15}) > 10)
    AddLine(text, kSupplementK);
  // The excreta transfer is taken off each pool change first: a change of 30 with a transfer of 10
  // enters as 20. The amounts go in the order Mg, K, P, and as all are doubles a swap would
  // compile unnoticed.
  const std::string change = GetSoilTestChangeText(
      soilOrder, soilGroup, 0.0, T(32, kNutMg) - st.ExcretaTransfer[kNutMg],
      T(32, kNutK) - st.ExcretaTransfer[kNutK], T(32, kNutP) - st.ExcretaTransfer[kNutP], kSoilTestDepthCm);
  if (!change.empty()) AddLine(text, change, 2);
}

void AppendMgNaLimeText(std::string& text, const TBlockV6& block, int run, int slot) {
  const std::size_t start = text.size();
  const bool dairy = ModelWorkingArrays.BlockAnimalTypePresent(slot, kDairy);
  if (T(32, kNutMg) < -5) AddLine(text, kMgDeclining);
  // The low limit depends on the stock: a test of 7 is low with dairy animals on the block and
  // high enough without them.
  if ((dairy && block.QTMg < 8) || (!dairy && block.QTMg < 6)) AddLine(text, kMgLow);
  // Dairy blocks with a test under 20 also get the spring warning unless row 15 brings Mg. At 7
  // both Mg sentences can appear, at 12 just this one.
  if (dairy && block.QTMg < 20 && !(T(15, kNutMg) > 0)) AddLine(text, kMgSpring);
  if (T(32, kNutNa) < -5) AddLine(text, kNaDeclining);
  const std::string& lime = MaintenanceText(run, slot, kNutH);
  // A positive H pool change means that acidity is building up. The comparison is with exactly 0,
  // so even a little Ca in row 2 suppresses the sentence.
  if (T(32, kNutH) > 0.2 && T(2, kNutCa) == 0.0) {
    text += kAcidifying;
    text += lime;
    AddLine(text, kAcidifyingEnd);
  }
  // Asked apart from the acidifying test, so this warning can stand without that sentence. Both
  // limits are strict: a pH of 6.0, or 100 kg of lime, brings nothing.
  if (block.pH > 6 && TextValue(lime) > 100) AddLine(text, kHighPHLime);
  CloseIfWritten(text, start);
}

// The effluent part of the comment, appended.
void AppendBlockEffluentMaintenance(std::string& text, int Run, int Slot, int SoilOrder, int TargetEffluent,
                                    int SoilGroup) {
  // Written without a test: the driver has already checked that the block receives effluent N, and
  // a direct call gets this opening in any case.
  text += kEffluentOpening;

  // Rows 19 and 20 are the imported effluent, rows 13 and 14 the farm's own. i and o are kept
  // apart from the total because they also choose the wording, and the P tests further down use
  // them again.
  const double i = Rows(kNutN, {19, 20}), o = OtherEffluent(Slot, kNutN);
  const double e = Rows(kNutN, {13, 14}) + i + o;
  // Reaching the target is not an excess: 150 against a target of 150 says nothing, while 150.5
  // brings the advice.
  if (TargetEffluent < e) {
    text += kEffluentNExcess;
    // Room enough for a 32-bit int with its sign, at most 11 characters. to_chars adds no
    // terminating null, so the end is taken from written.ptr.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, TargetEffluent);
    text.append(digits, written.ptr);
    if (i > 0 && o > 0)
      text += kEffluentNBoth;
    else if (i > 0)
      text += kEffluentNImported;
    else if (o > 0)
      text += kEffluentNOther;
    else
      text += kEffluentNOnly;
    text += kEffluentCouncil;
    text += kCrLf;
    text += kEffluentArea;
    if (T(1, kNutN) > 0) text += kEffluentStopN;
    text += kCrLf;
  }

  // A soil without a test change rate says nothing about its P status from the pool change.
  const double rate = SoilParameter(kSoilTestChangeRate, SoilOrder, SoilGroup, 0, 0, 0, false);
  // The pool change in soil test units: a change of 14 at a rate of 7 per unit is 2. Where the
  // rate is 0 the result is 0, and neither the test at -1.5 nor the one at 1.5 can hold.
  const double r = SafeDivide(T(32, kNutP), rate, 0.0);
  const double poolP = T(32, kNutP);
  const std::size_t pStart = text.size();
  // At most one of these four is written, and their order decides. With a pool change of 12 and a
  // rate of 7 (r = 1.71), fertiliser P is named if there is any, then imported or other effluent;
  // the last sentence is left for blocks with neither.
  if (r < -1.5) {
    text += kEffluentPShort;
    text += MaintenanceText(Run, Slot, kNutP);
    AddLine(text, kEffluentPShortEnd);
  } else if (T(1, kNutP) > 0 && poolP > 5) {
    AddLine(text, kEffluentPFertiliser);
  } else if (i + o > 0 && poolP > 5) {
    AddLine(text, kEffluentPImported);
  } else if (r > 1.5) {
    AddLine(text, kEffluentPBoth);
  }
  // Stands outside the chain above, as the risk of loss is judged apart from the direction of the
  // soil P pool.
  if (HighRisk(ClassifyBlockPLossRisk(Slot).Effluent)) AddLine(text, kEffluentPLoss);
  CloseIfWritten(text, pStart);

  const double ik = Rows(kNutK, {19, 20}), ok = OtherEffluent(Slot, kNutK);
  // Effluent K from all sources less the K leaving in animal products (row 26): 150 applied and 40
  // removed leaves 110, which is over the limit of 90.
  if (Rows(kNutK, {13, 14}) + ik + ok - T(26, kNutK) > 90) {
    AddLine(text, kEffluentK);
    AddLine(text, kEffluentKArea);
    AddLine(text, kEffluentKAnalysis);
    // The next three suggestions each depend on the block having that K source, so the reader is
    // not told to stop something that is not being done.
    if (T(1, kNutK) > 0) AddLine(text, kEffluentKFertiliser);
    if (ik > 0) AddLine(text, kEffluentKImported);
    if (ok > 0) AddLine(text, kEffluentKOther);
    AddLine(text, kEffluentKNote);
    text += kCrLf;
  }
}

}  // namespace

// A result of 0 stands for no target. The range check also keeps the index inside the table, whose
// entry 0 is a filler.
double OlsenPTarget(int SoilGroup) {
  return SoilGroup >= 1 && SoilGroup <= 7 ? kOlsenPTarget[SoilGroup] : 0.0;
}

// Sets the note from the printed maintenance K: 9 gives the low note, 150 the high one, while 10
// to 100, or 0 and below, clears it. An empty text returns early and leaves an earlier note
// standing.
void CommentMaintenanceK(int Run, int Slot) {
  TReportStringTables& t = ReportStringTables;
  const std::string& k = t.BlockMaintenanceTexts(Run, Slot, kNutK);
  if (k.empty()) return;
  const double x = TextValue(k);
  std::string_view note;
  if (x > 0 && x < 10) note = kKLowNote;
  if (x > 100) note = kKHighNote;
  t.BlockMaintenanceKNotes(Run, Slot).assign(note);
}

// Replaces what Text held, whereas the driver lets the same builder append to the comment it is
// putting together.
void CommentBlockEffluentMaintenance(int Run, int Slot, int SoilOrder, std::string& Text, int TargetEffluent,
                                     int SoilGroup) {
  Text.clear();
  AppendBlockEffluentMaintenance(Text, Run, Slot, SoilOrder, TargetEffluent, SoilGroup);
}

// Appends to the block's comment without clearing it, so a second run would repeat the whole text;
// the stored comment must hold just what is to be kept. NInDrainage comes in by reference but is
// only read.
void CommentPastoralBlock(TBlockV6& Block, int Run, int Slot, double& NInDrainage, int TargetEffluent,
                          int NImmobPotential, int SoilGroup, int SoilOrder) {
  std::string& c = ReportStringTables.BlockComments(Run, Slot);

  // Must run before the next statements, which copy the note it sets into the comment.
  CommentMaintenanceK(Run, Slot);
  const std::string& kNote = ReportStringTables.BlockMaintenanceKNotes(Run, Slot);
  if (!kNote.empty()) AddLine(c, kNote, 2);

  // Effluent is judged present by its N, whether from the farm, imported or among the other
  // inputs.
  if (Rows(kNutN, {13, 14, 19, 20}) + OtherEffluent(Slot, kNutN) > 0)
    AppendBlockEffluentMaintenance(c, Run, Slot, SoilOrder, TargetEffluent, SoilGroup);

  // Advice to cut fertiliser makes sense only where some is applied, so row 1 must be positive
  // too. This lambda and the one for falling pools must capture nothing, as the helpers take plain
  // function pointers.
  const auto rising = [](int n) { return T(32, n) > 20 && T(1, n) > 0; };
  if (AnyNutrientNamed(rising)) {
    // The break passed as the sentence plus the one AddLine adds make two, which set the paragraph
    // apart. A comment that is still empty gets none, so the text does not open with blank lines.
    if (!c.empty()) AddLine(c, kCrLf);
    c += kPoolRising;
    AppendNutrientNames(c, rising);
    c += '.';
    c += kCrLf;
  }
  // No fertiliser condition here, since the advice is to add some. A pool change from -20 to 20
  // puts a nutrient in neither list.
  const auto falling = [](int n) { return T(32, n) < -20; };
  if (AnyNutrientNamed(falling)) {
    if (!c.empty()) AddLine(c, kCrLf);
    c += kPoolFalling;
    AppendNutrientNames(c, falling);
    c += '.';
    c += kCrLf;
    c += kCrLf;
  }
  if (ModelWorkingArrays.BlockInputFlags.PastoralRiparianData(Slot)) AddLine(c, kFilterStrip, 2);

  AppendNText(c, Block, NInDrainage, NImmobPotential);
  AppendPText(c, Block, Run, Slot, SoilGroup);
  AppendKText(c, SoilOrder, SoilGroup);
  AppendMgNaLimeText(c, Block, Run, Slot);
}

}  // namespace tarvo::farm
