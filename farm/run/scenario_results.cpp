/*
 * Turns the block budgets of a case into one farm budget, then into report rows, other values and
 * a note. Blocks sit in slots 1 and up of the budget tables and the farm in slot 0, so the same
 * tables serve both. The budget is built in whole-farm amounts, corrected with farm-level terms,
 * divided by the farm area and then written as labelled rows. StoreScenarioResults chooses between
 * this budget and the list of other values, and ends with the note in both cases. The routines
 * share the global model state, so the model must have run for the case first, and the catchment
 * results need the farm budget of case 1.
 */
#include "farm/run/scenario_results.h"

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "farm/blocks/crop_block.h"
#include "farm/blocks/minor_blocks.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/inputs/input_predicates.h"
#include "farm/processes/wetland.h"
#include "farm/run/case_tables.h"
#include "farm/run/model_setup.h"
#include "farm/science/option_lists.h"
#include "farm/system/animal_intake.h"
#include "farm/system/farm_effluent.h"
#include "farm/system/outdoor_pigs.h"
#include "platform/number_format.h"

// Reads: the block lines of BlockNutrientBudget, ModelBlockCount, ModelBlockAreas, ModelTotalFarmArea,
// ModelEffectiveFarmArea, ModelSolidEffluentArea, ModelRunNote, the farm-level terms of the effluent,
// imported-effluent, supplement, house and animal-product models and RecycledOutwashTotals.
namespace tarvo::farm {

// Zeroed at the start of each farm budget, so it holds the outwash of the latest case calculated.
// It is filled before the division by area and is not divided itself.
PerNutrient FarmOutwashStore;

// Read without the get-or-create accessors: the report leaves the farm tree as it is.
bool OutdoorPigsPresent(const TFarmDataV6& farm) {
  // Both counts are tested before a child is dereferenced, so a farm with no reconciliation, or
  // one without pig numbers, gives false.
  if (ChildCountOfClass<TStockReconV6>(&farm) < 1) return false;
  const TStockReconV6* recon = ChildOfClass<TStockReconV6>(&farm, 0);
  if (ChildCountOfClass<TOutDoorPigNumbersV6>(recon) < 1) return false;
  const TOutDoorPigNumbersV6& pigs = *ChildOfClass<TOutDoorPigNumbersV6>(recon, 0);
  return pigs.NumberSows > 0 || pigs.WeanersFromOutdoor > 0 || pigs.WeanersBrought > 0;
}

namespace {

constexpr int kFarmSlot = 0;
constexpr int kNitrogen = 1;
constexpr int kHydrogen = 8;
constexpr int kBeef = 4;
constexpr int kEffluentStreams = 4;
// Also used as the index of the last term, which goes to row 32, so it can't be changed as if it
// were a plain count.
constexpr int kEffluentStreamTerms = 3;
constexpr int kGaseousLosses = 16;
constexpr const char* kParagraphBreak = "\r\n\r\n";  // two line breaks

// Messages and labels of the farm budget and the farm note.
constexpr const char* kOutwashNoteA =
    "On a farm basis, input from recycled border dyke outwash exceeded outwash outputs when summed over "
    "blocks.  ";
constexpr const char* kOutwashNoteB =
    "This may be caused by errors in block areas or irrgation rates, or due to recycled outwash being "
    "diluted with "
    "water from other sources.";

// One printed row: the sum of the budget rows in plus, less those in minus. A null label must be
// replaced before the row is written, since appending a null string is undefined.
struct BudgetLine {
  const char* label;  // null: the label is chosen by the routine
  std::initializer_list<int> plus;
  std::initializer_list<int> minus;
};

// The null label is the fourth entry, and FillFarmBudgetReportRows fills it by that position.
// Moving the line means changing the index there too.
const BudgetLine kFarmInputs[] = {
    {"Fertiliser, lime & other", {1, 2, 4, 5, 3, 17, 19, 20}, {}},
    {"Rain/clover N fixation", {6, 7}, {}},
    {"Irrigation", {8}, {}},
    {nullptr, {10, 12, 15, 16}, {}},
};
// The null label at index 2 depends on what left the farm. The rows of the last line are the same
// set as kToWaterRows in the header, so a change to one belongs in the other as well.
const BudgetLine kFarmOutputs[] = {
    {"As products", {26}, {}},
    {"Exported effluent", {50}, {}},
    {nullptr, {45, 40, 29, 25}, {}},
    {"To atmospheric", {35, 37, 36, 47, 48}, {}},
    {"To water", {27, 46, 49, 55, 44, 38, 28}, {}},
};
// Rows to be subtracted stand in the second list. With rows 41, 42 and 24 at 5, 1 and 2, plant
// material shows 5 + 1 - 2 = 4.
const BudgetLine kFarmChanges[] = {
    {"Plant material", {41, 42}, {24}},
    {"Organic pool", {31, 43}, {18}},
    {"Inorganic mineral", {33, 34}, {9}},
    {"Inorganic soil pool", {32}, {}},
};
const BudgetLine kSmallInputs[] = {
    {"Fertiliser, lime & other", {1, 2, 4, 3}, {}},
    {"Rain/clover N fixation", {6, 7}, {}},
    {"Irrigation", {8}, {}},
    {"Supplements imported", {10, 15}, {}},
    {"House imports", {16}, {}},
};
// Row 38 has its place beside row 50 under the label chosen at run time, so it is left out of the
// water line here; listing it in both would count it twice.
const BudgetLine kSmallOutputs[] = {
    {"As products", {26}, {}},
    {"As supplements", {45}, {}},
    {nullptr, {38, 50}, {}},
    {"To atmospheric", {35, 37, 36, 47, 48}, {}},
    {"To water", {27, 46, 49, 55, 28}, {}},
};
const BudgetLine kSmallChanges[] = {
    {"Organic pool", {31}, {}},
    {"Inorganic mineral", {9, 33, 34}, {}},
    {"Inorganic soil pool", {32}, {}},
};

// Report items of the other-value list: each is shown as a label beside the text "Click".
constexpr const char* kItemClick = "Click";

// Returns a reference into the shared table, so callers both read and write the farm line through
// it. In a routine with a parameter named Farm, the parameter hides this function.
double& Farm(int c, int n, int r) { return BlockNutrientBudget(c, kFarmSlot, n, r); }

// Money values: "$" followed by the "0.00" picture.
std::string MoneyText(double value) {
  std::string text = platform::FormatFloat("0.00", value);
  text.insert(text.begin(), '$');
  return text;
}

double SumRows(int c, int n, const BudgetLine& line) {
  double total = 0.0;
  for (int r : line.plus) total += Farm(c, n, r);
  for (int r : line.minus) total -= Farm(c, n, r);
  return total;
}

// Labels come apart from the lines because some are known only at run time. The shared N makes the
// compiler reject a label array of another length. The return value is the number of rows written,
// which callers store as the section's row count.
template <size_t N>
int WriteSection(int c, CaseBudgetRows& rows, const BudgetLine (&lines)[N], const char* const (&labels)[N]) {
  int line = 0;
  for (size_t k = 0; k < N; ++k) {
    ++line;
    std::string& label = rows(c, kFarmSlot, line, 0);
    label.clear();
    label.append(labels[k]);
    // Column 0 holds the label and the nutrients start at column 1. Hydrogen is shown with one
    // decimal, the other nutrients as whole numbers. The sum is taken before rounding, so 0.4 +
    // 0.4 shows as 1 and not 0.
    for (int n = 1; n <= kNutrients; ++n)
      platform::FormatFixedTo(rows(c, kFarmSlot, line, n), n == kHydrogen ? 1 : 0, SumRows(c, n, lines[k]));
  }
  return line;
}

template <size_t N>
void LabelsOf(const BudgetLine (&lines)[N], const char* (&labels)[N]) {
  // Copies null labels too; the caller has to overwrite them before WriteSection.
  for (size_t k = 0; k < N; ++k) labels[k] = lines[k].label;
}

// Label of the supplement row of the farm budget; set by StoreScenarioResults from the farm.
const char* SupplementInputLabel = "Supplements imported";

// Judged on nitrogen alone: row 45 for supplements, rows 40 and 29 for residues, row 25 for
// defoliation. With 3 in row 45, 0 in 40 and 29, and 1 in 25, the label is "As supplements and
// defoliation". When none is above 0 the last return gives "As supplements".
const char* RemovalLabel(int c) {
  const bool s = Farm(c, kNitrogen, 45) > 0;
  const bool r = Farm(c, kNitrogen, 40) + Farm(c, kNitrogen, 29) > 0;
  const bool d = Farm(c, kNitrogen, 25) > 0;
  if (s && r && d) return "As supplements, crop exports";
  if (s && r) return "As supplements and residues";
  if (s && d) return "As supplements and defoliation";
  if (r && d) return "As residues and defoliation";
  if (d) return "As exported defoliation";
  if (r) return "As crop residues";
  return "As supplements";
}

// Into the cells' own storage, which the clearing of the tables keeps.
void AddOtherValue(int c, int& count, std::string_view label, std::string_view text) {
  // count is the last line used, numbered from 1. Once the list is full, further values are
  // dropped without a message and count stays put.
  if (count >= kOtherValueLines) return;
  ++count;
  std::string& labelCell = ReportStringTables.BlockOtherValueLabels(c, kFarmSlot, count);
  std::string& textCell = ReportStringTables.BlockOtherValueTexts(c, kFarmSlot, count);
  labelCell.clear();
  labelCell.append(label.data(), label.size());
  textCell.clear();
  textCell.append(text.data(), text.size());
}

// A value through its picture, formatted straight into its cell.
void AddOtherValue(int c, int& count, std::string_view label, std::string_view picture, double value) {
  // The test is repeated here on purpose. With a full list the call below would return without
  // moving count, and the formatting after it would overwrite the text of the last line.
  if (count >= kOtherValueLines) return;
  AddOtherValue(c, count, label, std::string_view());
  platform::FormatFloatTo(ReportStringTables.BlockOtherValueTexts(c, kFarmSlot, count), picture, value);
}

// Other values of the animal models: the dairy herd and the dairy goats.
constexpr int kDairy = 1;
constexpr int kDairyGoats = 6;
constexpr const char* kDefaultKiddingDate = "15th July";
constexpr double kGoatLitresPerKgMilksolids = 8.3;

void AddDairyAndGoatValues(const TFarmDataV6& Farm, int Case, int& count) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // The same grazed area divides the liveweight values, so the per-hectare figures can be compared
  // with each other.
  const double grazedArea = w.ModelPastoralArea + w.ModelFodderRotationArea;
  if (w.AnimalTypePresent(kDairy)) {
    const int cows = w.ModelDairyCowNumber;
    // Guards the divisions. 200 cows on 80 grazed ha show as 2.5.
    if (grazedArea > 0.0) {
      AddOtherValue(Case, count, "Milking herd size (peak cows/ha grazed)", "0.0", cows / grazedArea);
      AddOtherValue(Case, count, "Milk solids (kg/ha grazed)", "0", Farm.MilkSolids / grazedArea);
    }
    // Per cow only for a herd that has cows.
    if (cows > 0)
      AddOtherValue(Case, count, "Milk production per cow (kg milksolds /cow)", "0.0",
                    static_cast<double>(Farm.MilkSolids) / cows);
    // Regions count from 1 and the table of dates from 0. The range test must come before the
    // lookup, so a region outside the table adds no line.
    const int region = w.ModelClimateIndex;
    if (!HasCalvingDates(Farm, w.FarmInputFlags.StockReconEntered) && region >= 1 &&
        region <= static_cast<int>(RegionDefaultCalvingDate.size()))
      AddOtherValue(Case, count, "Default calving data", RegionDefaultCalvingDate[region - 1]);
  }
  if (w.AnimalTypePresent(kDairyGoats)) {
    const TStockReconV6* recon =
        ChildCountOfClass<TStockReconV6>(&Farm) > 0 ? ChildOfClass<TStockReconV6>(&Farm, 0) : nullptr;
    // The null test comes first, so a farm without a reconciliation also shows the default date.
    if (recon == nullptr || recon->kiddingmonth <= 0)
      AddOtherValue(Case, count, "Dairy goat mean kidding month)", kDefaultKiddingDate);
    // The goats' milk per doe and month is kept in litres: 8.3 litres a kg of milksolids.
    const double rate = w.GoatMilkPerDoeMonth / kGoatLitresPerKgMilksolids;
    if (rate > 0.0)
      AddOtherValue(Case, count, "Dairy goat production rate (kg milksolids/animal/month)", "0.00", rate);
  }
}

// Liveweight brought, reared and sold of the year per ha grazed, when any was brought or sold.
void AddLiveweightValues(int Case, int& count) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const double grazedArea = w.ModelPastoralArea + w.ModelFodderRotationArea;
  double brought = 0.0, reared = 0.0, sold = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    brought += w.LiveweightBrought(t);
    reared += w.LiveweightReared(t);
    sold += w.LiveweightSoldYoung(t) + w.LiveweightSoldCull(t);
  }
  // Reared liveweight alone does not bring up these lines. Written as negated comparisons so that
  // a NaN area also leaves here, as does a zero area that would divide the sums.
  if (!(grazedArea > 0.0) || !(brought > 0.0 || sold > 0.0)) return;
  AddOtherValue(Case, count, "Total liveweight brought (kg/ha grazed)", "0", brought / grazedArea);
  AddOtherValue(Case, count, "Total liveweight reared (kg/ha grazed)", "0", reared / grazedArea);
  AddOtherValue(Case, count, "Total liveweight sold (kg/ha grazed)", "0", sold / grazedArea);
}

// The sows' dry matter a year and the growing pigs' feed conversion, each when above 0.
// What the farm's wetlands did with the N that reached them: W is all the N entering them, the farm's
// part of it and of what they removed is the farm's own leaching.
void AddWetlandValues(int Case, int& count) {
  double entering = 0.0, removed = 0.0, farmEntering = 0.0, farmRemoved = 0.0;
  // The bound is inclusive and index 0 is read too, so FarmWetlandCount + 1 entries are summed.
  for (int k = 0; k <= FarmWetlandCount; ++k) {
    entering += WetlandNEnteringGross(k);
    removed += WetlandNRemovedGross(k);
    farmEntering += WetlandNEntering(k);
    farmRemoved += WetlandNRemoved(k);
  }
  // With nothing entering there is nothing to report, and entering divides the first two
  // percentages. With 200 entering, 150 of it from the farm, the share from outside is (200 - 150)
  // / 200 = 25%.
  if (!(entering > 0.0)) return;
  AddOtherValue(Case, count, "Wetlands: average contribution of N outside farm (%) ", "0",
                (entering - farmEntering) / entering * 100.0);
  AddOtherValue(Case, count, "Wetlands: average efficiency (%) ", "0", removed / entering * 100.0);
  // All the nitrogen may come from outside the farm; the line then shows 0 instead of dividing by
  // zero.
  AddOtherValue(Case, count, "Wetlands: % farm leach N thru wetland removed (%)", "0",
                farmEntering > 0.0 ? farmRemoved / farmEntering * 100.0 : 0.0);
  // The farm's N loss as the case report shows it, in whole kilograms.
  const std::string& lossText = ReportStringTables.BlockNLossTexts(Case, kFarmSlot, 1);
  // The loss is read back from the report text, so the percentage agrees with the figure the
  // reader sees. That text must therefore be written before this routine runs. Leading spaces are
  // skipped by hand because from_chars does not accept them.
  const char* first = lossText.data();
  const char* last = first + lossText.size();
  while (first < last && *first == ' ') ++first;
  // Stays 0 when the text is empty or does not start with a number, and the line is then left out.
  // With a text of 42 and 10.5 removed, the result is 25%.
  long long loss = 0;
  std::from_chars(first, last, loss);
  if (loss > 0)
    AddOtherValue(Case, count, "Wetlands: % farm leach N removed (%)", "0",
                  farmRemoved / static_cast<double>(loss) * 100.0);
}

// The monthly animal tables: for each type and month the ME eaten at each place from each source,
// which together make up all the type ate, then the year's sums. Crop grazed in situ and the
// pasture eaten are the two parts the place breakdowns leave out.
constexpr int kMEParts = 16;  // the total is column 17
// The row after the twelve months.
constexpr int kYearRow = 13;

void FillAnimalMEByLocationTables() {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  auto& texts = RunResultTables.AnimalMEByLocationTexts;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // Indexed like the columns, 1 to 17 with 0 unused, and started afresh for each animal type.
    double year[kMEParts + 2] = {};
    for (int m = 1; m <= 12; ++m) {
      // The order here fixes the table columns: 1-3 shed, 4-6 feed pad, 7-10 pad, 11 crop grazed
      // in situ, 12 pasture, 13-16 paddock. The leading 0.0 only fills index 0.
      const double parts[kMEParts + 1] = {0.0,
                                          w.AnimalShedFeedBreakdown(t, m, 1),
                                          w.AnimalShedFeedBreakdown(t, m, 2),
                                          w.AnimalShedFeedBreakdown(t, m, 3),
                                          w.AnimalFeedPadFeedBreakdown(t, m, 1),
                                          w.AnimalFeedPadFeedBreakdown(t, m, 2),
                                          w.AnimalFeedPadFeedBreakdown(t, m, 3),
                                          w.AnimalPadFeedBreakdown(t, m, 1),
                                          w.AnimalPadFeedBreakdown(t, m, 2),
                                          w.AnimalPadFeedBreakdown(t, m, 3),
                                          w.AnimalPadFeedBreakdown(t, m, 4),
                                          w.CropInSituME(t, m),
                                          w.AnimalPastureMEIntake(t, m),
                                          w.AnimalPaddockFeedBreakdown(t, m, 1),
                                          w.AnimalPaddockFeedBreakdown(t, m, 2),
                                          w.AnimalPaddockFeedBreakdown(t, m, 3),
                                          w.AnimalPaddockFeedBreakdown(t, m, 4)};
      double total = 0.0;
      for (int k = 1; k <= kMEParts; ++k) {
        total += parts[k];
        // The year adds the unrounded values, so it can differ from the sum of the months as
        // printed: twelve months of 0.4 each print 0, but the year prints 5.
        year[k] += parts[k];
        platform::FormatFixedTo(texts(t, m, k), 0, parts[k]);  // the picture "0"
      }
      year[kMEParts + 1] += total;
      platform::FormatFixedTo(texts(t, m, kMEParts + 1), 0, total);
    }
    for (int k = 1; k <= kMEParts + 1; ++k) platform::FormatFixedTo(texts(t, kYearRow, k), 0, year[k]);
  }
}

void AddPigValues(TFarmDataV6& Farm, int Case, int& count) {
  // The presence test reads the tree through const lookups, so a farm without pigs leaves before
  // the accessor on the next line is called.
  if (!OutdoorPigsPresent(Farm) || ChildCountOfClass<TStockReconV6>(&Farm) == 0) return;
  const TOutDoorPigNumbersV6* pigs = ChildOfClass<TStockReconV6>(&Farm, 0)->GetOutDoorPigNumbers();
  if (pigs == nullptr) return;
  const double sow = SowDMIntakePerSow(*pigs, OutdoorPigResults);
  if (sow > 0.0) AddOtherValue(Case, count, "Sow DM intake (Tonnes/sow/year)", "0.00", sow);
  const double efficiency = PigGrowerEfficiency(OutdoorPigResults);
  if (efficiency > 0.0)
    AddOtherValue(Case, count, "Pig grower efficiency (kg DMI/kg live weight gain)", "0.00", efficiency);
}

}  // namespace

// Presence takes precedence over SubTables, and the farm budget is calculated only when both are
// false. On that path the list of other values is not filled here.
void StoreScenarioResults(TFarmDataV6& Farm, int Case, bool SubTables, bool Presence, bool ShortList) {
  bool outwash = false;
  if (Presence) {
    BuildStockPresenceTable(Farm, ModelWorkingArrays.ModelClimateIndex, Case);
    FillScenarioReportTables(Farm, Case, SubTables, Presence, ShortList);
  } else if (SubTables) {
    BuildReportSubTables(Case, Farm.StandoffTimeUnits_dairy);
    FillScenarioReportTables(Farm, Case, SubTables, Presence, ShortList);
  } else {
    // The label is a global that the row writer reads, so it has to be set before the budget call.
    // Every branch assigns it, so nothing carries over from an earlier farm.
    if (IsPigsOnlyFarm(ModelWorkingArrays.AnimalTypePresent))
      SupplementInputLabel = "Feed and straw";
    else if (OutdoorPigsPresent(Farm))
      SupplementInputLabel = "Supplements, feed and straw";
    else
      SupplementInputLabel = "Supplements imported";
    CalcFarmNutrientBudget(Case, Farm.ExpressMode, Farm.FDEPondFrequency, outwash);
  }
  // Runs on all three paths. outwash can be true only after the budget calculation, so the other
  // two write the note without the outwash text.
  AddOutwashNote(Case, outwash);
}

// Block lines are per hectare. They are multiplied by their areas, farm-level amounts are added as
// totals, and the division by farm area comes last. 20 kg/ha on 30 ha and 50 kg/ha on 10 ha make
// 1100 kg, or 27.5 kg/ha over 40 ha.
void CalcFarmNutrientBudget(int Case, bool ExpressMode, int PondFrequency, bool& Outwash) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int c = Case;
  Outwash = false;
  // The rows are accumulated with +=, so a case calculated again would otherwise add to its old
  // figures.
  for (int n = 1; n <= kNutrients; ++n)
    for (int r = 1; r <= kBudgetRows; ++r) Farm(c, n, r) = 0.0;
  for (int i = 1; i <= w.ModelBlockCount; ++i)
    for (int n = 1; n <= kNutrients; ++n)
      for (int r = 1; r <= kBudgetRows; ++r)
        Farm(c, n, r) += BlockNutrientBudget(c, i, n, r) * w.ModelBlockAreas(i);
  FarmOutwashStore.Fill(0.0);

  const TEffluentBudgetTerms& eff = EffluentBudgetTerms;
  for (int n = 1; n <= kNutrients; ++n) {
    // For these rows the sum over blocks is discarded. Some are set again below from farm-level
    // terms, and row 15 must start from 0 because the animal loop adds to it.
    for (int r : {11, 12, 13, 14, 15, 19, 20, 45, 51, 52, 53, 54, 56}) Farm(c, n, r) = 0.0;
    // Below, a plain assignment replaces what the blocks summed to, while += keeps the blocks'
    // share and adds the farm's. Exchanging the two would lose or double an amount.
    Farm(c, n, 44) = eff.PondLoss(n);
    Farm(c, n, 43) = eff.SolidStoreChange(n);
    // Makes the row the store change times (1 - frequency): a change of 12 with a frequency of 1
    // leaves 0. Without an area receiving solids the change stands whole.
    if (PondFrequency > 0 && w.ModelSolidEffluentArea(1) > 0)
      Farm(c, n, 43) -= PondFrequency * eff.SolidStoreChange(n);
    Farm(c, n, 19) = w.ImportedDairyLiquid(n) + w.ImportedPigLiquid(n);
    Farm(c, n, 20) = w.ImportedDairySolid(n) + w.ImportedPigScreenSolids(n) + w.ImportedPigPondSolids(n);
    Farm(c, n, 10) = w.ImportedSuppNutrient(n);
    // Negative when the second term is the larger. The plant material line subtracts this row.
    Farm(c, n, 24) = w.RemovedSuppToStorageNutrient(n) - w.StoredSuppNutrient(n);
    Farm(c, n, 50) = eff.ExportedA(n) + eff.ExportedB(n) + w.HouseExportedNutrients(n) +
                     w.LeftoverExportedNutrient(n) + w.RemovedLeftoverExportedNutrient(n);
    Farm(c, n, 31) += w.ImportedSuppStorageLoss(n) + w.RemovedSuppStorageLoss(n) +
                      w.LeftoverCompostedNutrient(n) + w.RemovedLeftoverCompostedNutrient(n);
    // Crop cut for the shed and the pads leaves its block's line whole; the part lost in feeding
    // out there reaches neither the animals nor the effluent, so the farm loses it here.
    Farm(c, n, 31) += CropFeedTotals.FeedingLoss(n);
    // The tolerance test keeps mere rounding differences from counting as an excess. Outwash is
    // then taken off both sides, leaving the balance unchanged: with 30 lost, 45 recycled and 100
    // in row 8, the store gets 30, row 8 becomes 70 and row 46 becomes 0. The order matters, as
    // row 46 is read twice before it is cleared. One such nutrient is enough to set Outwash.
    if (Farm(c, n, 46) < ModelWorkingArrays.RecycledOutwashTotals(n) &&
        !SameValue(Farm(c, n, 46), ModelWorkingArrays.RecycledOutwashTotals(n))) {
      FarmOutwashStore(n) = Farm(c, n, 46);
      Farm(c, n, 8) -= Farm(c, n, 46);
      Farm(c, n, 46) = 0.0;
      Outwash = true;
    }
    Farm(c, n, 27) += w.SuppStackLeakage(n);
    Farm(c, n, 45) = w.RemovedSuppOffFarmNutrient(n);
    Farm(c, n, 51) = 0.0;
    // The blocks' lines already carry the products of what was eaten on them; only the products of
    // feed eaten on pads and in the shed are added here (adding every type's products counted the
    // blocks' share twice).
    for (int a = 1; a <= kAnimalTypes; ++a) {
      Farm(c, n, 26) += w.AnimalProductNutrientsFromPad(a, n);
      Farm(c, n, 15) += w.MineralSupplementNutrient(a, n);
    }
    for (int a = 1; a <= kAnimalTypes; ++a)
      for (int s = 1; s <= kEffluentStreams; ++s) {
        // Term 1 goes to water, term 2 to the organic pool and term 3 to the inorganic soil pool,
        // on top of what the blocks brought.
        Farm(c, n, 27) += EffluentLossN(a, s, 1, n);
        Farm(c, n, 31) += EffluentLossN(a, s, 2, n);
        Farm(c, n, 32) += EffluentLossN(a, s, kEffluentStreamTerms, n);
      }
    // These losses have no nutrient index, so without this test they would be added to every
    // nutrient. Kind 1 goes to row 37 and kind 2 to row 36.
    if (n == kNitrogen)
      for (int a = 1; a <= kAnimalTypes; ++a)
        for (int g = 1; g <= kGaseousLosses; ++g) {
          Farm(c, n, 37) += EffluentGaseousN(a, g, 1);
          Farm(c, n, 36) += EffluentGaseousN(a, g, 2);
        }
  }
  // Called while the farm line still holds whole-farm amounts; after the division it would meet
  // per-hectare figures.
  AddBlockRainNutrientInputs(c, w.ModelEffectiveFarmArea);
  // With no area the line stays in whole amounts and no report rows are written. Outwash and the
  // store are already set by then.
  if (IsZero(w.ModelTotalFarmArea)) return;
  for (int n = 1; n <= kNutrients; ++n)
    for (int r = 1; r <= kBudgetRows; ++r) Farm(c, n, r) /= w.ModelTotalFarmArea;
  // The row writers read the farm line as it stands, so they come after the division.
  if (ExpressMode)
    FillSmallBlockBudgetReportRows(c);
  else
    FillFarmBudgetReportRows(c);
}

void FillFarmBudgetReportRows(int Case) {
  TReportStringTables& t = ReportStringTables;
  const char* inputs[4];
  const char* outputs[5];
  const char* changes[4];
  LabelsOf(kFarmInputs, inputs);
  LabelsOf(kFarmOutputs, outputs);
  LabelsOf(kFarmChanges, changes);
  // These overwrite the null labels and must follow LabelsOf. RemovalLabel reads the finished farm
  // line.
  inputs[3] = SupplementInputLabel;
  outputs[2] = RemovalLabel(Case);
  t.BudgetInputRowCount(Case, kFarmSlot) = WriteSection(Case, t.BudgetInputRows, kFarmInputs, inputs);
  t.BudgetOutputRowCount(Case, kFarmSlot) = WriteSection(Case, t.BudgetOutputRows, kFarmOutputs, outputs);
  t.BudgetChangeRowCount(Case, kFarmSlot) = WriteSection(Case, t.BudgetChangeRows, kFarmChanges, changes);
}

void FillSmallBlockBudgetReportRows(int Case) {
  TReportStringTables& t = ReportStringTables;
  const char* inputs[5];
  const char* outputs[5];
  const char* changes[3];
  LabelsOf(kSmallInputs, inputs);
  LabelsOf(kSmallOutputs, outputs);
  LabelsOf(kSmallChanges, changes);
  // Nitrogen in row 38 decides the label, though the printed row also includes row 50.
  outputs[2] = IsZero(Farm(Case, kNitrogen, 38)) ? "Sewage removed" : "Septic tank outflow";
  t.BudgetInputRowCount(Case, kFarmSlot) = WriteSection(Case, t.BudgetInputRows, kSmallInputs, inputs);
  t.BudgetOutputRowCount(Case, kFarmSlot) = WriteSection(Case, t.BudgetOutputRows, kSmallOutputs, outputs);
  t.BudgetChangeRowCount(Case, kFarmSlot) = WriteSection(Case, t.BudgetChangeRows, kSmallChanges, changes);
}

void FillScenarioReportTables(TFarmDataV6& Farm, int Case, bool SubTables, bool Presence, bool ShortList) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // Passed by reference through the helpers, so the lines follow each other in the order of the
  // calls.
  int count = 0;
  if (Presence) {
    AddOtherValue(Case, count, "Animal locations", kItemClick);
  } else {
    const bool beefPresent = w.AnimalTypePresent(kBeef);
    bool anyAnimals = false;
    for (int i = 1; i <= kAnimalTypes; ++i) anyAnimals = anyAnimals || w.AnimalTypePresent(i);
    if (anyAnimals) {
      // Filled only for a farm with animals; otherwise the tables are left as they were.
      FillAnimalMEByLocationTables();
      AddOtherValue(Case, count, "Stocking rate", kItemClick);
      // The pigs' stocking over the farm's pig area (the farm's entry beside the blocks').
      if (OutdoorPigsPresent(Farm))
        AddOtherValue(Case, count, "Sows per ha", "0.0", OutdoorPigResults.FarmStocking);
      for (const char* item : {"Animal energy requirements", "Animal diet (% of sources)",
                               "Animal diet (ME sources)", "Animal diet (ME by location)"})
        AddOtherValue(Case, count, item, kItemClick);
      // ShortList drops four entries in two places, which keeps the order of the remaining ones
      // the same in both lists.
      if (!ShortList) {
        AddOtherValue(Case, count, "Block pasture RSU", kItemClick);
        AddOtherValue(Case, count, "Animal diet (DM sources)", kItemClick);
      }
      AddOtherValue(Case, count, "Animal locations", kItemClick);
      if (!ShortList) {
        AddOtherValue(Case, count, "Animal DM intake", kItemClick);
        AddOtherValue(Case, count, "Animal excreta N", kItemClick);
      }
    }
    AddDairyAndGoatValues(Farm, Case, count);
    if (beefPresent && Farm.propmale <= 0 && w.BeefMalePercent > 0)
      AddOtherValue(Case, count, "Percent male beef animals", "0", w.BeefMalePercent);
    AddLiveweightValues(Case, count);
    AddPigValues(Farm, Case, count);
    // The area test protects the cost per hectare below.
    if (!SubTables && w.ModelTotalFarmArea > 0.0) {
      // The milk and the stock units come from the grazed blocks, so only their fertiliser is
      // charged to them; the cost per ha is the whole farm's.
      const TReportSettingsV6& costs = *Farm.GetReportSettings();
      const double grazed = SumGrazedBlockFertiliserCost(costs, Case);
      double stockUnits = 0.0;
      for (int i = 1; i <= kAnimalTypes; ++i) stockUnits += w.AnimalTypeStockUnits(i);
      // Milk takes precedence: a farm with both milk and stock units gets only the milksolids
      // line. A cost of 30000 on grazed blocks for 60000 kg of milksolids gives $0.50, and 36000
      // for the whole farm over 200 ha gives $180.00.
      if (Farm.MilkSolids > 0)
        AddOtherValue(Case, count, "$ on fertiliser per kg milksolids", MoneyText(grazed / Farm.MilkSolids));
      else if (IsPositive(stockUnits))
        AddOtherValue(Case, count, "$ on fertiliser per RSU", MoneyText(grazed / stockUnits));
      AddOtherValue(Case, count, "$ on fertiliser per ha",
                    MoneyText(SumFarmFertiliserCost(costs, Case) / w.ModelTotalFarmArea));
    }
    if (!SubTables) {
      const std::pair<const char*, double> allocations[] = {
          {"GHG: Allocation to milk", w.MilkGHGAllocation},
          {"GHG: Allocation to wool - breeding mob", w.WoolGHGAllocationBreeding},
          {"GHG: Allocation to wool - trading mob", w.WoolGHGAllocationTrading},
          {"GHG: Allocation to velvet and antlers", w.VelvetGHGAllocation},
      };
      // Allocations of zero are left out, so a farm without wool or velvet has no lines for them.
      for (const auto& [label, value] : allocations)
        if (IsNonZero(value)) AddOtherValue(Case, count, label, "0.00", value);
      AddWetlandValues(Case, count);
    }
  }
  // Written on every path, including a count of 0, so the count matches the lines filled by this
  // call.
  ReportStringTables.BlockOtherValueCount(Case, kFarmSlot) = count;
}

void AddOutwashNote(int Case, bool Outwash) {
  const std::string& run = ModelWorkingArrays.ModelRunNote;
  std::string& note = ReportStringTables.BlockComments(Case, kFarmSlot);  // built in the cell's storage
  // assign replaces the note of an earlier run; appending here would repeat it.
  note.assign(run);
  if (!run.empty()) note.append(kParagraphBreak);
  note.append(AnimalIntakeNote);
  if (Outwash) {
    // The break is needed only when other text comes before the outwash paragraph.
    if (!note.empty()) note.append(kParagraphBreak);
    note.append(kOutwashNoteA);
    note.append(kOutwashNoteB);
  }
}

// Reads case 1 whatever case was run last, so its budget must have been calculated before. The
// figures are the unrounded farm line, not the printed rows.
void GetCatchmentResults(double& NResult, double& PResult) {
  constexpr int kCase = 1;
  constexpr int kPhosphorus = 2;
  NResult = 0.0;
  PResult = 0.0;
  // Floating-point sums depend on the order of the terms, so reordering kToWaterRows could change
  // the last digits of the results.
  for (int r : kToWaterRows) {
    NResult += Farm(kCase, kNitrogen, r);
    PResult += Farm(kCase, kPhosphorus, r);
  }
}

}  // namespace tarvo::farm
