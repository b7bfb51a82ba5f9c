/*
 * Turns the finished figures of one case into the text cells, labels and flags of its report.
 * BuildCaseReport drives it: the loss tables are formatted first, the N and P summaries copy cells
 * from them, and the overview copies cells from the summaries, so the order of the calls matters.
 * Case 1 also loads the report settings and writes the row labels that the cases share, so it has
 * to be built before the others. Nutrient budget rows are rates per hectare, with slot 0 for the
 * farm and slot k for block k, and are multiplied by area where kilograms are needed.
 */
#include "farm/run/case_report.h"

#include <initializer_list>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/processes/riparian_strip.h"
#include "farm/processes/wetland.h"
#include "farm/run/case_tables.h"
#include "farm/run/report_settings.h"
#include "farm/run/scenario_results.h"
#include "farm/system/emission_factor_notes.h"
#include "farm/system/farm_ghg_report.h"
#include "platform/number_format.h"

// Reads: BlockNutrientBudget (farm line and block lines), ModelWorkingArrays (block count, types,
// names, areas, topography, drainage, P loss terms and totals, maintenance K, monthly soil row,
// farm areas, animal types present), the wetland and riparian results, FarmOutwashStore, the
// farm N2O total, the effluent and feed model results, BlockMaintenanceTexts, the greenhouse-gas
// summary, and the farm's report settings, client details and case name.
// Writes: the case report tables of ReportStringTables and CaseReportTables, ReportFertiliserCosts
// and the emission-factor notes.

namespace tarvo::farm {

namespace {

// Texts of the report.
namespace text {
constexpr char kCarriageReturn = '\r';
constexpr std::string_view ClientReference = "Client Reference: ";
constexpr std::string_view PropertyTitles = "Property titles/valuations:";
constexpr std::string_view NoClient = "No client information";
constexpr std::string_view NoConsultant = "No consultant information";
// The marks begin with a space because they are appended straight to a name or a number.
constexpr std::string_view BlockOnRotation = " ##";
constexpr std::string_view NotApplicable = "n/a";
constexpr std::string_view NotApplicableKRate = "n/a **";
constexpr std::string_view KRateLow = "*";
constexpr std::string_view LiquidOnPastoral = " #";
constexpr std::string_view NoLiquidOnPastoral = " !";
constexpr std::string_view NoMonthlyValue = " ";
constexpr std::string_view PFootnote =
    "* Data for a block is outside the range of New Zealand data - use with caution";
constexpr std::string_view KgNPerHa = "kg N/ha/yr";
constexpr std::string_view KgPPerHa = "kg P/ha/yr";
constexpr std::string_view Percent = "%";

struct LabelUnit {
  std::string_view label, unit;
};
// The position is the row number in the case's N summary values. Row 6 is a spacer: it has no
// label and FillFarmNSummary writes no value for it.
constexpr LabelUnit NSummary[9] = {{"Clover N", KgNPerHa},
                                   {"Fertiliser N", KgNPerHa},
                                   {"Other N added", KgNPerHa},
                                   {"Average N loss to water", KgNPerHa},
                                   {"   N lost from effluent pond", KgNPerHa},
                                   {"N2O emissions", KgNPerHa},
                                   {"", ""},
                                   {"Farm N surplus", KgNPerHa},
                                   {"N conversion efficiency", Percent}};
// Row 6 is a heading for the three risk rows below it and gets no value.
constexpr LabelUnit PSummary[10] = {
    {"P added as fertiliser", KgPPerHa},
    {"P imported as supplements", KgPPerHa},
    {"Other P added", KgPPerHa},
    {"Average P loss to water", KgPPerHa},
    {"   P lost from effluent pond", KgPPerHa},
    {"P surplus", KgPPerHa},
    {"For pastoral and fodder blocks, the percent of area with high or extreme:", ""},
    {"  Soil P loss risk category", Percent},
    {"  Fertiliser P loss risk category", Percent},
    {"  Effluent P loss risk category", Percent}};
// Rows 6 to 9 are labelled only once a case with pastoral area has been built.
constexpr int kFirstPastoralPRow = 6;
// Overview rows; those from kFirstPastoralOverviewRow to kLastPastoralOverviewRow carry a label only
// with pastoral area, and row kTargetRow's label is built from the target rate.
constexpr LabelUnit Overview[9] = {{"Loss to water", KgNPerHa},
                                   {"  ", KgPPerHa},
                                   {" includes loss from effluent pond of:", KgNPerHa},
                                   {"", KgPPerHa},
                                   {"Farm N surplus (pastoral)", KgNPerHa},
                                   {"N conversion efficiency (pastoral)", Percent},
                                   {"Currently receiving effluent", "ha"},
                                   {"", "ha"},
                                   {"Total greenhouse gas emissions", "CO2e/ha/yr"}};
constexpr int kFirstPastoralOverviewRow = 2, kLastPastoralOverviewRow = 7, kTargetRow = 7;
constexpr std::string_view TargetLabelStart = "Required to achieve application rate of ";
constexpr std::string_view TargetLabelEnd = " kg N/ha/yr";

// Benchmark ranges of N summary rows 3, 7 and 8.
constexpr std::string_view DairyRanges[3] = {"24-42", "123-191", "27-35"};
constexpr std::string_view DrystockRanges[3] = {"5-20", "30-80", "15-25"};
constexpr std::string_view NPondRange = "3-5";
constexpr std::string_view PPondRange = "0.5-0.8";
}  // namespace text

constexpr int N = 1, P = 2, K = 3;
// The sums over inputs stop at this row; the loss and export lists below use rows from 25 up.
constexpr int kLastInputRow = 23;
constexpr int kFertiliserRow = 1, kCloverRow = 7, kSupplementRow = 10, kEffluentLiquidRow = 13;
constexpr int kPondLossRow = 44;
// Contains the pond row 44, so the pond loss shown in the summaries is a part of the loss to water
// and must not be added to it.
constexpr std::initializer_list<int> kLossToWaterRows = {27, 28, 38, 44, 46, 49, 55};
constexpr std::initializer_list<int> kDrainageRows = {27, 49};
constexpr std::initializer_list<int> kExportRows = {25, 26, 45, 50};
// The liquid and the solid rows below split this list in two without overlap; a row added here
// belongs in one of them as well.
constexpr std::initializer_list<int> kEffluentRows = {13, 14, 19, 20};
constexpr std::initializer_list<int> kLiquidEffluentRows = {13, 19};
constexpr std::initializer_list<int> kSolidEffluentRows = {14, 20};
constexpr std::initializer_list<int> kBlockSurplusOutRows = {25, 26, 45, 51, 52, 53, 54, 56};
constexpr std::initializer_list<int> kBlockAddedRows = {1, 2, 4, 5, 13, 14, 19, 20};
// Leaves out fertiliser row 1 and the liquid rows 13 and 19, so the fertiliser, liquid and other N
// rates of the effluent blocks count no row twice.
constexpr std::initializer_list<int> kOtherEffluentBlockNRows = {3, 4, 8, 14, 20};

constexpr int kPastoral = 1, kCutCarry = 3, kTreesScrub = 7, kHouse = 10;
constexpr int kRotationPasture = 2;             // PastureBlockType of a block in the fodder rotation
constexpr int kSteepTopography = 3;             // topography classes 3 and 4 have no drainage figure
constexpr double kDrainageNLimit = 11.3;        // g N/m3 in drainage
// One mm on one hectare is 10 m3, so 1 kg/ha in 1 mm is 1000 g in 10 m3, or 100 g/m3. For example,
// 20 kg N/ha in 400 mm gives 20 / 400 * 100 = 5 g/m3.
constexpr double kMmHaToConcentration = 100.0;  // kg N/ha over mm of drainage to g/m3
constexpr double kShedNRetained = 1.0 - 0.06;   // shed and yard excreta N that reaches the effluent
constexpr double kEffluentNRetained = 1.0 - 0.02;
// With the next limit this makes three bands: up to 0.9 the area reads n/a, above 0.9 and up to 20
// it is given with a star, and above 20 it stands unmarked.
constexpr double kKRateNotApplicable = 0.9;  // kg K/ha of maintenance at or below which no area is given
constexpr double kKRateLow = 20.0;
constexpr int kCasesKept = kMaxCases;

double FarmRow(int c, int n, int r) { return BlockNutrientBudget(c, 0, n, r); }

// Slot 0 gives the farm line and slot k block k. A row listed twice would be counted twice.
double SumRows(int c, int slot, int n, std::initializer_list<int> rows) {
  double s = 0.0;
  for (int r : rows) s += BlockNutrientBudget(c, slot, n, r);
  return s;
}

// Input rows 1..23 except the listed ones.
double SumInputsExcept(int c, int slot, int n, std::initializer_list<int> excluded) {
  // Leaving out rows 9, 16 and 18, for example, adds up the other 20 of the 23 rows. An excluded
  // number outside 1 to 23 changes nothing.
  double s = 0.0;
  for (int r = 1; r <= kLastInputRow; ++r) {
    bool skip = false;
    for (int e : excluded) skip = skip || e == r;
    if (!skip) s += BlockNutrientBudget(c, slot, n, r);
  }
  return s;
}

// The report is built only for a farm with area; a zero area still gives no NaN.
double PerHa(double kg) {
  const double area = ModelWorkingArrays.ModelTotalFarmArea;
  return IsZero(area) ? 0.0 : kg / area;
}

// A fixed text over a cell that mostly holds it already from the last run: written only when it
// differs.
void SetText(std::string& cell, std::string_view text) {
  if (cell == text) return;
  cell.clear();
  cell.append(text.data(), text.size());
}

// The same texts written straight over a cell.
void SetPicture(std::string& cell, std::string_view picture, double v) {
  platform::FormatFloatTo(cell, picture, v);
}
// Rounds before formatting, so a half goes to the even neighbour: 2.5 reads 2 here, while
// SetPicture with the picture "0" makes it 3. Swapping the two helpers changes printed figures.
void SetWhole(std::string& cell, double v) { platform::FormatFixedTo(cell, 0, RoundTo(v)); }
// A whole number: rounded halves to even first.
std::string Whole(double v) {
  std::string text;
  platform::FormatFixedTo(text, 0, RoundTo(v));
  return text;
}

// Held to kMaxBlocks so that the loops over blocks stay within the tables even if the model
// counted more.
int BlockCount() {
  const int count = ModelWorkingArrays.ModelBlockCount;
  return count < kMaxBlocks ? count : kMaxBlocks;
}

// Blocks are numbered from 1 here, but children of the farm from 0, hence k - 1. A number past the
// farm's own blocks is not an error and simply gives false.
bool IsRotationBlock(TFarmDataV6& farm, int k) {
  if (k > ChildCountOfClass<TBlockV6>(&farm)) return false;
  return ChildOfClass<TBlockV6>(&farm, k - 1)->PastureBlockType == kRotationPasture;
}

// The block's name, marked when the block is on the fodder rotation, written into its cell.
void PutBlockLabel(std::string& cell, TFarmDataV6& farm, int c, int k) {
  // The name table must already hold this case's names when the loss tables are filled.
  const std::string& name = ReportStringTables.CaseBlockNames(c, k);
  if (!IsRotationBlock(farm, k)) {
    cell = name;
    return;
  }
  cell.clear();
  cell.reserve(name.size() + text::BlockOnRotation.size());
  cell.append(name).append(text::BlockOnRotation);
}

// Cuts after the last slash, backslash or colon, so "C:\farms\north.dat" and "C:north.dat" both
// give "north.dat". A path without any of them comes back whole, and one ending in a separator
// gives an empty name. The result points into the argument, so the caller copies it.
std::string_view FileNamePart(std::string_view path) {
  const std::size_t cut = path.find_last_of("/\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// Empty parts are skipped so that an address line left blank makes no gap in the header.
void AppendLine(std::string& out, std::string_view part) {
  if (part.empty()) return;
  out += part;
  out += text::kCarriageReturn;
}

// The header starts with a line holding one space. An empty body becomes, for example, that line
// followed by "No client information".
std::string FinishHeader(std::string body, std::string_view whenEmpty) {
  if (body.empty()) body = whenEmpty;
  return std::string(" ") + text::kCarriageReturn + body;
}

// Called for case 1 only, so the units, the target rate, the costs and the headers of case 1's
// farm hold for the later cases too.
void CopyReportSettings(TFarmDataV6& farm) {
  TCaseReportTables& t = CaseReportTables;
  const TReportSettingsV6& s = *farm.GetReportSettings();
  PerNutrient& costs = RunResultTables.ReportFertiliserCosts;
  // The order is that of the nutrient numbers 1 to 7, because the loop below stores the costs by
  // position.
  const double entered[] = {s.FertCostN,  s.FertCostP,  s.FertCostK, s.FertCostS,
                            s.FertCostCa, s.FertCostMg, s.FertCostNa};
  for (int n = 1; n <= 7; ++n) costs(n) = entered[n - 1];
  // The eighth nutrient has no entered cost; the zero replaces what an earlier report may have
  // left.
  costs(8) = 0.0;
  t.ReportGreenHouseUnits = s.GreenHouseUnits;
  t.ReportTargetEffluent = s.TargetEffluent;
  t.ReportFileName = s.FileName;
  t.ReportFileTitle = std::string(FileNamePart(s.FileName));
  t.ReportClientHeader = BuildClientHeader(farm.ClientName, farm.PropertyName, farm.Address1, farm.Address2,
                                           farm.Address3, farm.Ref_Number, farm.PropertyTitles);
  t.ReportConsultantHeader = BuildConsultantHeader(farm.Consultant, farm.Company1, farm.Company2);
  SetProductFootprintLabels();
  // Slot 0 stands for all cases together. It and the animals flag are cleared here and afterwards
  // only raised, so one case with effluent or animals is enough to set them for the report.
  t.ReportEffluentFlags(0) = false;
  t.ReportAnyAnimalsFlag = false;
}

bool AnyAnimalType(std::initializer_list<int> types) {
  for (int t : types)
    if (ModelWorkingArrays.AnimalTypePresent(t)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string BuildClientHeader(std::string_view clientName, std::string_view propertyName,
                              std::string_view address1, std::string_view address2, std::string_view address3,
                              std::string_view refNumber, std::string_view propertyTitles) {
  std::string out;
  for (std::string_view part : {clientName, propertyName, address1, address2, address3})
    AppendLine(out, part);
  // The test is needed here: with the label in front the line is never empty, so AppendLine would
  // not skip it.
  if (!refNumber.empty()) AppendLine(out, std::string(text::ClientReference) + std::string(refNumber));
  // The heading goes on a line of its own, so it too is written only if there are titles to
  // follow.
  if (!propertyTitles.empty()) {
    AppendLine(out, text::PropertyTitles);
    AppendLine(out, propertyTitles);
  }
  return FinishHeader(std::move(out), text::NoClient);
}

std::string BuildConsultantHeader(std::string_view consultant, std::string_view company1,
                                  std::string_view company2) {
  std::string out;
  for (std::string_view part : {consultant, company1, company2}) AppendLine(out, part);
  return FinishHeader(std::move(out), text::NoConsultant);
}

// Writes each month's cell of each block, with a blank for the block types without monthly
// figures, so no text of an earlier run stays behind.
void FillBlockMonthlyTexts(int c) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  for (int k = 1; k <= BlockCount(); ++k) {
    const bool monthly = w.ModelBlockTypes(k) == kPastoral || w.ModelBlockTypes(k) == kCutCarry;
    for (int m = 1; m <= 12; ++m) {
      std::string& cell = ReportStringTables.CaseBlockMonthlyTexts(c, k, m);
      if (monthly)
        platform::FormatFixedTo(cell, 2, w.BlockSoilPassReportRow(k, m));  // "0.00"
      else
        cell = std::string(text::NoMonthlyValue);
    }
  }
}

// Fills one row per block: label, kg, kg/ha, N concentration in drainage, surplus and N added in
// columns 0 to 5. Row 0 holds the farm totals. The kg of the blocks are summed on the way, to find
// what the farm loses outside them.
void FillBlockNLossTable(TFarmDataV6& Farm, int c) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& r = ReportStringTables;
  double blockSum = 0.0;  // kg N
  for (int k = 1; k <= BlockCount(); ++k) {
    const double loss = SumRows(c, k, N, kLossToWaterRows);  // kg N/ha
    // A loss of 25 kg N/ha on 40 ha gives 1000 kg, which joins the block sum before any early exit
    // below.
    const double kg = loss * w.ModelBlockAreas(k);
    blockSum += kg;
    PutBlockLabel(r.BlockNLossTexts(c, k, 0), Farm, c, k);
    SetPicture(r.BlockNLossTexts(c, k, 1), "##0", kg);
    SetPicture(r.BlockNLossTexts(c, k, 2), "##0", loss);
    const int type = w.ModelBlockTypes(k);
    // Block types 7 to 10 have no drainage concentration, and for them the surplus and added
    // columns are not written either. Their kg is already in the block sum.
    if (type >= kTreesScrub && type <= kHouse) {
      r.BlockNLossTexts(c, k, 3) = text::NotApplicable;
      r.CaseDrainageNotApplicable(c) = true;
      continue;
    }
    // Unlike the types above, steep blocks lose only the concentration; surplus and N added are
    // still worked out.
    if (w.BlockTopographyClass(k) >= kSteepTopography) {
      r.BlockNLossTexts(c, k, 3) = text::NotApplicable;
      r.CaseDrainageNotApplicable(c) = true;
    } else {
      const double leached = SumRows(c, k, N, kDrainageRows);
      const double drainage = w.BlockAnnualDrainage(k);  // mm/yr
      // Without drainage there is nothing to divide by: no leached N gives 0, and any other amount
      // the fixed figure 1.0, which stays below the limit and so raises no flag.
      double concentration = 0.0;
      if (drainage > 0.0)
        concentration = leached / drainage * kMmHaToConcentration;
      else
        concentration = IsZero(leached) ? 0.0 : 1.0;
      SetPicture(r.BlockNLossTexts(c, k, 3), "##0.0", concentration);
      // Compares the unrounded figure, so 11.32 is flagged although its cell reads 11.3.
      r.BlockDrainageOver113(c, k) = concentration > kDrainageNLimit;
    }
    const double inputs = SumInputsExcept(c, k, N, {9, 16, 18});
    // Without inputs no surplus is written.
    if (inputs > 0.0)
      SetPicture(r.BlockNLossTexts(c, k, 4), "0", inputs - SumRows(c, k, N, kBlockSurplusOutRows));
    SetPicture(r.BlockNLossTexts(c, k, 5), "0", SumRows(c, k, N, kBlockAddedRows));
  }

  const double farmKg = SumRows(c, 0, N, kLossToWaterRows) * w.ModelTotalFarmArea;
  SetPicture(r.BlockNLossTexts(c, 0, 1), "##0", farmKg);
  // Goes back through PerHa so that a farm without area reads 0.
  SetPicture(r.BlockNLossTexts(c, 0, 2), "#0", PerHa(farmKg));
  // The sum starts at index 0 and includes FarmWetlandCount itself, one entry more than the count.
  double wetlands = 0.0;
  for (int i = 0; i <= FarmWetlandCount; ++i) wetlands += WetlandNRemoved(i);
  const double outwash = FarmOutwashStore(N);
  SetPicture(r.CaseNWetlandRemoved(c), "0", wetlands);
  // With 1200 kg for the farm, 50 kg of outwash and 1000 kg from the blocks, 250 kg is lost off
  // the blocks. Wetland removal is not taken off here, only in the next two figures.
  SetPicture(r.CaseNLossOffBlocks(c), "0", farmKg + outwash - blockSum);
  SetPicture(r.CaseNLossAfterWetlands(c), "0", farmKg + outwash - wetlands);
  SetPicture(r.CaseNLossAfterWetlandsPerHa(c), "#0", PerHa(farmKg + outwash - wetlands));
}

// Writes the block labels and the farm row. Block P losses are added as they stand, without an
// area, unlike the N rates. The riparian strip results must be in place beforehand, since their
// removal is subtracted here.
void FillFarmPTotals(TFarmDataV6& Farm, int c) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& r = ReportStringTables;
  double blockKg = 0.0, riparian = 0.0;
  for (int k = 1; k <= BlockCount(); ++k) {
    PutBlockLabel(r.BlockPLossTexts(c, k, 0), Farm, c, k);
    blockKg += w.BlockPLossTotal(k);
    riparian += RiparianStripResults.Removed(k);
  }
  const double farmKg = SumRows(c, 0, P, kLossToWaterRows) * w.ModelTotalFarmArea;
  const double outwash = FarmOutwashStore(P);
  SetPicture(r.BlockPLossTexts(c, 0, 1), "##0", farmKg);
  SetPicture(r.BlockPLossTexts(c, 0, 2), "#0.0", PerHa(farmKg));
  SetPicture(r.CasePLossOffBlocks(c), "0", farmKg + outwash - blockKg);
  SetPicture(r.CasePRiparianRemoved(c), "0", riparian);
  SetPicture(r.CasePLossAfterRiparian(c), "0", farmKg + outwash - riparian);
  SetPicture(r.CasePLossAfterRiparianPerHa(c), "#0.0", PerHa(farmKg + outwash - riparian));
}

// Surplus and efficiency share the same inputs and outputs: 200 kg/ha in and 60 out give a surplus
// of 140 and an efficiency of 30 percent. Supplements removed are held in kg, so they go through
// PerHa before joining the export rows.
void FillFarmNSummary(int c, int benchMarkFarm) {
  TReportStringTables& r = ReportStringTables;
  TCaseReportTables& t = CaseReportTables;
  const double inputs = SumInputsExcept(c, 0, N, {9, 16, 18});
  const double outputs =
      SumRows(c, 0, N, kExportRows) + PerHa(AnimalFeedReportTables.RemovedSupplementNutrients(N));
  SetWhole(r.CaseNSummaryValues(c, 0), FarmRow(c, N, kCloverRow));
  SetWhole(r.CaseNSummaryValues(c, 1), FarmRow(c, N, kFertiliserRow));
  // Fertiliser row 1 and clover row 7 are left out because they have lines of their own above.
  SetWhole(r.CaseNSummaryValues(c, 2), SumInputsExcept(c, 0, N, {1, 7, 9, 11, 16, 18}));
  // Copies finished text, so FillBlockNLossTable must have run for this case; the two tables then
  // cannot differ in rounding.
  r.CaseNSummaryValues(c, 3) = r.BlockNLossTexts(c, 0, 2);
  SetWhole(r.CaseNSummaryValues(c, 4), FarmRow(c, N, kPondLossRow));
  SetPicture(r.CaseNSummaryValues(c, 5), "0.0", PerHa(RunResultTables.FarmN2OTotal));
  SetWhole(r.CaseNSummaryValues(c, 7), inputs - outputs);
  // Skipped without inputs, which would make the division meaningless.
  if (inputs > 0.0) SetWhole(r.CaseNSummaryValues(c, 8), outputs / inputs * 100.0);

  // Labels, units and ranges are shared by the cases, so they are set up once and the ranges start
  // empty.
  if (c == 1) {
    for (int row = 0; row < 9; ++row) {
      SetText(t.CaseNSummaryLabels(row), text::NSummary[row].label);
      SetText(t.CaseNSummaryUnits(row), text::NSummary[row].unit);
      t.CaseNSummaryRanges(row).clear();
    }
    // The benchmark setting wins. With any value other than 1 or 2 the animals decide, type 1
    // first, so a farm with types 1 and 3 gets the dairy ranges. Without a match, or without
    // pastoral area, the ranges stay empty.
    const std::string_view* ranges = nullptr;
    if (benchMarkFarm == 1)
      ranges = text::DairyRanges;
    else if (benchMarkFarm == 2)
      ranges = text::DrystockRanges;
    else if (ModelWorkingArrays.AnimalTypePresent(1))
      ranges = text::DairyRanges;
    else if (AnyAnimalType({1, 3, 4, 5, 6}))
      ranges = text::DrystockRanges;
    if (ranges != nullptr && t.ReportHasPastoralArea) {
      t.CaseNSummaryRanges(3) = ranges[0];
      t.CaseNSummaryRanges(7) = ranges[1];
      t.CaseNSummaryRanges(8) = ranges[2];
    }
  }
  // Outside the case 1 branch, so a pond loss in a later case still brings in the range, which
  // then stays for the whole report.
  if (FarmRow(c, N, kPondLossRow) > 0.0) t.CaseNSummaryRanges(4) = text::NPondRange;
}

void FillFarmPSummary(int c) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& r = ReportStringTables;
  TCaseReportTables& t = CaseReportTables;
  // The P summary takes its picture straight: halves go away from zero, unlike the N summary's.
  SetPicture(r.CasePSummaryValues(c, 0), "0", FarmRow(c, P, kFertiliserRow));
  SetPicture(r.CasePSummaryValues(c, 1), "0", FarmRow(c, P, kSupplementRow));
  // Fertiliser row 1 and supplement row 10 are left out because they have lines of their own.
  SetPicture(r.CasePSummaryValues(c, 2), "0", SumInputsExcept(c, 0, P, {1, 7, 9, 10, 16, 18}));
  // Taken from the farm row that FillFarmPTotals formatted, which therefore has to run first.
  r.CasePSummaryValues(c, 3) = r.BlockPLossTexts(c, 0, 2);
  SetPicture(r.CasePSummaryValues(c, 4), "0.0", FarmRow(c, P, kPondLossRow));
  SetPicture(r.CasePSummaryValues(c, 5), "0",
             SumInputsExcept(c, 0, P, {9, 11, 16, 18}) -
                 (SumRows(c, 0, P, kExportRows) + PerHa(AnimalFeedReportTables.RemovedSupplementNutrients(P))));

  if (c == 1) {
    for (int row = 0; row < 10; ++row) {
      // The pastoral rows start blank with case 1 and are labelled below by any case that has
      // pastoral area. A later case without it does not blank them again.
      const bool pastoralOnly = row >= text::kFirstPastoralPRow;
      SetText(t.CasePSummaryLabels(row), pastoralOnly ? std::string_view() : text::PSummary[row].label);
      SetText(t.CasePSummaryUnits(row), pastoralOnly ? std::string_view() : text::PSummary[row].unit);
      t.CasePSummaryRanges(row).clear();
    }
  }
  if (t.ReportHasPastoralArea) {
    for (int row = text::kFirstPastoralPRow; row < 10; ++row) {
      SetText(t.CasePSummaryLabels(row), text::PSummary[row].label);
      SetText(t.CasePSummaryUnits(row), text::PSummary[row].unit);
    }
    // Each sum collects the hectares of pastoral blocks whose risk class is 4 or higher. A block
    // may count in all three, so the shares need not add up to 100.
    double soilArea = 0.0, fertiliserArea = 0.0, effluentArea = 0.0;
    for (int k = 1; k <= BlockCount(); ++k) {
      if (w.ModelBlockTypes(k) != kPastoral) continue;
      int soil = 0, fertiliser = 0, effluent = 0;
      // The five loss terms are grouped by source: 1 and 4 for soil, 2 for fertiliser, 3 and 5 for
      // effluent.
      ClassifyPLossRisk(
          soil, fertiliser, effluent, w.BlockPLossComponents(k, 1) + w.BlockPLossComponents(k, 4),
          w.BlockPLossComponents(k, 2), w.BlockPLossComponents(k, 3) + w.BlockPLossComponents(k, 5));
      const double area = w.ModelBlockAreas(k);
      if (soil >= 4) soilArea += area;
      if (fertiliser >= 4) fertiliserArea += area;
      if (effluent >= 4) effluentArea += area;
    }
    // BuildCaseReport stores this area before the summaries. With 30 ha at risk out of 120 ha, the
    // share is 25 percent.
    const double pastoral = r.CasePastoralArea(c);
    auto share = [pastoral](double area) { return pastoral > 0.0 ? area / pastoral * 100.0 : 0.0; };
    SetPicture(r.CasePSummaryValues(c, 7), "0", share(soilArea));
    SetPicture(r.CasePSummaryValues(c, 8), "0", share(fertiliserArea));
    SetPicture(r.CasePSummaryValues(c, 9), "0", share(effluentArea));
  }
  if (FarmRow(c, P, kPondLossRow) > 0.0) t.CasePSummaryRanges(4) = text::PPondRange;
  SetText(t.CasePSummaryFootnote, text::PFootnote);
}

// Adds up the effluent nutrients on the pastoral blocks, falls back on the effluent model if there
// are none, and turns them into areas, rates and shares. Both ways out fill the maintenance
// figures of the blocks without liquid effluent.
void FillEffluentSummary(TFarmDataV6& Farm, int c, int targetEffluent, int /*effluentMethod*/) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& r = ReportStringTables;
  TCaseReportTables& t = CaseReportTables;
  // Cleared first because they are only raised below; a mark from an earlier run would otherwise
  // call up a footnote that no longer applies.
  t.ReportEffluentFlags(c) = false;
  t.EffluentAreaMarkHash(c) = t.EffluentAreaMarkBang(c) = false;
  t.EffluentKMarkNotApplicable(c) = t.EffluentKMarkStar(c) = false;

  // Kilograms over the pastoral blocks: ke is effluent K, ne effluent N, and nl and ns the liquid
  // and solid parts of ne.
  double ke = 0.0, ne = 0.0, nl = 0.0, ns = 0.0;
  bool liquidOnPastoral = false;
  for (int k = 1; k <= BlockCount(); ++k) {
    if (w.ModelBlockTypes(k) != kPastoral) continue;
    const double a = w.ModelBlockAreas(k);
    const double effluentN = SumRows(c, k, N, kEffluentRows);
    ke += a * SumRows(c, k, K, kEffluentRows);
    ne += a * effluentN;
    nl += a * SumRows(c, k, N, kLiquidEffluentRows);
    ns += a * SumRows(c, k, N, kSolidEffluentRows);
    if (effluentN != 0.0 && IsRotationBlock(Farm, k)) t.ReportEffluentFlags(c) = true;
    // Looks at row 13 alone, so N in row 19 by itself does not make a block count as receiving
    // liquid effluent.
    if (BlockNutrientBudget(c, k, N, kEffluentLiquidRow) != 0.0) liquidOnPastoral = true;
  }

  // Share terms of the effluent N (kg), each over the eight animal types.
  const TEffluentModelResults& e = EffluentModelResults;
  double shedN = 0.0, feedPadN = 0.0, winterPadN = 0.0, standOffN = 0.0;
  for (int a = 1; a <= kAnimalTypes; ++a) {
    shedN += e.ShedYardExcreta(a, N);
    feedPadN += e.FeedPadManure(a, N);
    winterPadN += e.WinteringPadManure(a, N);
    standOffN += e.StandOffPadManure(a, N);
  }

  // No effluent N or K on the pastoral blocks: the amounts the effluent model produced are used
  // instead. Shed N is cut by 6 percent, then all N by 2 percent, while K is taken whole. 100 kg
  // of shed N and 50 kg of feed pad N give (94 + 50) * 0.98 = 141.12 kg.
  if (IsZero(ke + ne)) {
    double modelK = 0.0, modelN = 0.0;
    for (int a = 1; a <= kAnimalTypes; ++a) {
      modelK += e.ShedYardExcreta(a, K) + e.FeedPadManure(a, K) + e.WinteringPadManure(a, K) +
                e.StandOffPadManure(a, K);
      modelN += e.ShedYardExcreta(a, N) * kShedNRetained + e.FeedPadManure(a, N) +
                e.WinteringPadManure(a, N) + e.StandOffPadManure(a, N);
      for (const TypeByNutrient& pad : e.PadManureComponents) {
        modelK += pad(a, K);
        modelN += pad(a, N);
      }
    }
    ke = modelK;
    ne = modelN * kEffluentNRetained;
  }
  // Written as a negation so that a NaN takes this exit too. No summary cell is written on this
  // path.
  if (!(ne > 0.0)) {
    FillNonEffluentMaintenance(c);
    return;
  }

  t.ReportEffluentFlags(0) = true;
  // ar is the area of the pastoral blocks with liquid effluent; fn, on and ln are their
  // fertiliser, other and liquid N in kg. kd becomes the mean maintenance K of the pastoral
  // blocks.
  double ar = 0.0, fn = 0.0, on = 0.0, ln = 0.0, kd = 0.0;
  for (int k = 1; k <= BlockCount(); ++k) {
    if (w.ModelBlockTypes(k) != kPastoral) continue;
    const double a = w.ModelBlockAreas(k);
    // Stands before the skip below because the mean covers pastoral blocks without effluent as
    // well.
    kd += a * w.BlockMaintenanceK(k);
    if (BlockNutrientBudget(c, k, N, kEffluentLiquidRow) == 0.0) continue;
    ar += a;
    fn += a * BlockNutrientBudget(c, k, N, kFertiliserRow);
    on += a * SumRows(c, k, N, kOtherEffluentBlockNRows);
    ln += a * SumRows(c, k, N, kLiquidEffluentRows);
  }
  const double pastoral = w.ModelPastoralArea;
  if (pastoral > 0.0) kd /= pastoral;

  auto cell = [&](int i) -> std::string& { return r.CaseEffluentSummary(c, i); };
  const double effluentArea = w.ModelEffluentArea;
  const double liquidArea = w.ModelLiquidEffluentArea;
  const bool noLiquid = IsZero(liquidArea);
  SetWhole(cell(0), effluentArea);
  cell(1) = noLiquid ? "0" : Whole(liquidArea);
  if (IsZero(pastoral))
    cell(2) = text::NotApplicable;
  else
    cell(2) = noLiquid ? "0" : Whole(liquidArea / pastoral * 100.0);
  // Rates on the area receiving liquid effluent; a rate over no receiving pastoral block reads n/a.
  auto rate = [&](double amount, double area) -> std::string {
    // The order of the tests matters: no liquid area at all reads 0, and only then does a missing
    // divisor read n/a.
    if (noLiquid) return "0";
    if (!(effluentArea > 0.0) || IsZero(area)) return std::string(text::NotApplicable);
    return Whole(amount / area);
  };
  // Liquid N is spread over the model's liquid effluent area, the two rates below over the
  // receiving pastoral blocks.
  cell(3) = rate(ln, liquidArea);
  cell(4) = rate(fn, ar);
  cell(5) = rate(on, ar);
  // Areas at the target rate need a target; without one the cells stay empty.
  if (targetEffluent != 0) {
    // 3000 kg of effluent N at a target of 150 kg N/ha needs 20 ha and reads "20 #" if liquid
    // effluent goes on pastoral blocks, otherwise "20 !".
    cell(6) = Whole(ne / targetEffluent) +
              std::string(liquidOnPastoral ? text::LiquidOnPastoral : text::NoLiquidOnPastoral);
    (liquidOnPastoral ? t.EffluentAreaMarkHash(c) : t.EffluentAreaMarkBang(c)) = true;
  }
  // Both tests keep kd away from zero before the division: without pastoral area it was never
  // averaged, and a very low demand would give a huge area.
  if (IsZero(pastoral)) {
    cell(7) = text::NotApplicable;
  } else if (kd <= kKRateNotApplicable) {
    cell(7) = text::NotApplicableKRate;
    t.EffluentKMarkNotApplicable(c) = true;
  } else {
    SetPicture(cell(7), "0", RoundTo(ke / kd, -2));
    // The star is added after the number is formatted: 3000 kg K at a demand of 15 kg/ha reads
    // "200*".
    if (kd <= kKRateLow) {
      cell(7) += text::KRateLow;
      t.EffluentKMarkStar(c) = true;
    }
  }
  SetWhole(cell(8), ke / 100.0);
  // The order of the terms is that of cells 9 to 14. Each share is rounded by itself, so three
  // equal terms read 33, 33 and 33 and add up to 99.
  const double terms[6] = {shedN,     feedPadN, winterPadN + e.FurtherPadNTerms(1),
                           standOffN, ns,       e.FurtherPadNTerms(2) + e.FurtherPadNTerms(3)};
  double g = 0.0;
  for (double term : terms) g += term;
  if (g > 0.0)
    for (int i = 0; i < 6; ++i) SetWhole(cell(9 + i), terms[i] / g * 100.0);
  if (targetEffluent != 0) {
    if (nl != 0.0) SetWhole(cell(15), nl / targetEffluent);
    if (ns != 0.0) SetWhole(cell(16), ns / targetEffluent);
  }
  FillNonEffluentMaintenance(c);
}

// Gives the area-weighted mean maintenance rate of the pastoral blocks without liquid effluent: 30
// ha at 20 and 10 ha at 40 make (600 + 400) / 40 = 25.
void FillNonEffluentMaintenance(int c) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& r = ReportStringTables;
  double area = 0.0;
  double sums[kNutrients + 1] = {};
  for (int k = 1; k <= BlockCount(); ++k) {
    if (w.ModelBlockTypes(k) != kPastoral || BlockNutrientBudget(c, k, N, kEffluentLiquidRow) != 0.0)
      continue;
    const double a = w.ModelBlockAreas(k);
    area += a;
    for (int n = 1; n <= kNutrients; ++n) {
      double v = 0.0;
      // The rates are read back from report text, so BlockMaintenanceTexts must be filled first. A
      // cell that is no number counts as 0, but its block's area stays in the divisor.
      if (!platform::TryStrToFloat(r.BlockMaintenanceTexts(c, k, n), v)) v = 0.0;
      sums[n] += a * v;
    }
  }
  for (int n = 1; n <= kNutrients; ++n) {
    // Cleared first, so N, which is never given, and a farm without such blocks show empty cells.
    r.CaseNonEffluentMaintenance(c, n).clear();
    if (n != N && area > 0.0) SetPicture(r.CaseNonEffluentMaintenance(c, n), "0", sums[n] / area);
  }
}

// Copies cells that are already formatted, so it has to follow the N, P, effluent and
// greenhouse-gas summaries.
void FillOverview(int c, bool /*isTwoPondSystem*/, int targetEffluent) {
  TReportStringTables& r = ReportStringTables;
  TCaseReportTables& t = CaseReportTables;
  const bool pastoral = t.ReportHasPastoralArea;
  r.CaseOverviewValues(c, 0) = r.CaseNSummaryValues(c, 3);
  r.CaseOverviewValues(c, 1) = r.CasePSummaryValues(c, 3);
  if (pastoral) {
    r.CaseOverviewValues(c, 2) = r.CaseNSummaryValues(c, 4);
    r.CaseOverviewValues(c, 3) = r.CasePSummaryValues(c, 4);
    r.CaseOverviewValues(c, 4) = r.CaseNSummaryValues(c, 7);
    r.CaseOverviewValues(c, 5) = r.CaseNSummaryValues(c, 8);
    r.CaseOverviewValues(c, 6) = r.CaseEffluentSummary(c, 0);
    // The row is an area at the target rate, which is cell 6 (cell 2 is a percentage).
    r.CaseOverviewValues(c, 7) = r.CaseEffluentSummary(c, 6);
  }
  r.CaseOverviewValues(c, 8) = r.CaseGHGSummary(c, 16);

  if (c == 1) {
    // Set with case 1 only, so the labels follow the pastoral area and target rate of that case.
    for (int row = 0; row < 9; ++row) {
      const bool pastoralRow =
          row >= text::kFirstPastoralOverviewRow && row <= text::kLastPastoralOverviewRow;
      // Written into the cells' own storage.
      std::string& label = t.CaseOverviewLabels(row);
      if (pastoralRow && !pastoral) {
        label.clear();
      } else if (row == text::kTargetRow) {
        // A target of 150 gives "Required to achieve application rate of 150 kg N/ha/yr".
        label.assign(text::TargetLabelStart)
            .append(std::to_string(targetEffluent))
            .append(text::TargetLabelEnd);
      } else {
        SetText(label, text::Overview[row].label);
      }
      SetText(t.CaseOverviewUnits(row), text::Overview[row].unit);
    }
  }
  // Taken from the shared range tables as they stand now, so a pond range that a later case brings
  // in does not reach the overview of an earlier one.
  r.CaseOverviewRanges(c, 0) = t.CaseNSummaryRanges(3);
  r.CaseOverviewRanges(c, 1) = t.CasePSummaryRanges(3);
  r.CaseOverviewRanges(c, 2) = t.CaseNSummaryRanges(4);
  r.CaseOverviewRanges(c, 3) = t.CasePSummaryRanges(4);
  r.CaseOverviewRanges(c, 4) = t.CaseNSummaryRanges(7);
  r.CaseOverviewRanges(c, 5) = t.CaseNSummaryRanges(8);
}

void BuildCaseSummaryTables(TFarmDataV6& Farm, int Case) {
  // The greenhouse-gas and energy accounts of the case come from the emission models; the report
  // tables format what they left.
  CalcCaseGHGAndEnergy(Farm, Case);
  // The unit choice was loaded with case 1's report settings.
  FillGHGSummary(Case, CaseReportTables.ReportGreenHouseUnits);
  FillCategoryFootprints(Case);
  FillEnergySummary(Case);
  FillProductFootprints(Case);
}

// Expects the model run of the case to be finished, as it reads the global results and does not
// run the block models itself.
void BuildCaseReport(TFarmDataV6& Farm, int Case) {
  // A case number outside the tables is ignored without a message.
  if (Case < 1 || Case > kCasesKept) return;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TReportStringTables& r = ReportStringTables;
  TCaseReportTables& t = CaseReportTables;
  if (Case == 1) CopyReportSettings(Farm);

  r.CaseTotalArea(Case) = w.ModelTotalFarmArea;
  r.CasePastoralArea(Case) = w.ModelPastoralArea;
  // Overwritten for each case, and read by both summaries and the overview, so it has to be set
  // before they run.
  t.ReportHasPastoralArea = w.ModelPastoralArea > 0.0;
  r.CaseNames(Case) = Farm.CaseName;
  r.CaseBlockCount(Case) = w.ModelBlockCount;
  r.CaseHasEffluentArea(Case) = w.ModelEffluentArea > 0.0;
  if (!t.ReportAnyAnimalsFlag) t.ReportAnyAnimalsFlag = AnyAnimalType({1, 2, 3, 4, 5, 6, 7, 8});

  // Comes early because the last overview row copies a greenhouse-gas cell filled here.
  BuildCaseSummaryTables(Farm, Case);
  BuildEmissionFactorNote(Case, Farm.CaseName, *Farm.GetGHGEmissionFactors());

  FillBlockMonthlyTexts(Case);
  FillBlockNLossTable(Farm, Case);
  FillFarmPTotals(Farm, Case);
  // Tests the budget figure and not the formatted cell, so a small loss that prints as 0.0 still
  // sets the flag.
  r.CaseHasPondPLoss(Case) = FarmRow(Case, P, kPondLossRow) > 0.0;
  r.CaseHasFodderArea(Case) = w.ModelFodderRotationArea > 0.0;

  const TReportSettingsV6& settings = *Farm.GetReportSettings();
  FillFarmNSummary(Case, settings.BenchMarkFarm);
  FillFarmPSummary(Case);
  FillEffluentSummary(Farm, Case, t.ReportTargetEffluent, Farm.FDEeffmethod);
  FillOverview(Case, Farm.FDEeffmethod == 2, t.ReportTargetEffluent);

  BuildReportSubTables(Case, Farm.StandoffTimeUnits_dairy);
  FillIrrigationReport(Farm, Case);
  CalcBlockStockingRates(Case);
}

}  // namespace tarvo::farm
