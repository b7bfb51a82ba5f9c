// Golden results of the catchment farm types: the two results (17 significant digits), the message
// and every text the run writes for the case report and its sub-tables, with the nutrient budget and
// the report's numeric companions, compared byte for byte with the files in
// tests/data/farm_run/golden/. Work on the model's speed must leave all of it unchanged.
//
// When a model change alters the results on purpose, regenerate the files and review their diff:
//   TARVO_UPDATE_GOLDEN=1 build/tests/farm_run_tests --gtest_filter='GoldenCalls.*'
// With TARVO_UPDATE_GOLDEN=1 the test writes the files instead of comparing them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "farm/data/model_state.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

// One call of the entry point. The name becomes the start of the golden file's name, and the
// numbers are handed to CallTarvoFrv in the order they stand here.
struct GoldenCall {
  const char* name;
  int32_t scenario;
  double cows, sheep, beef, deer, extraN, supplement;
};

// Each scenario with the region's own stocking and programme, and the entered-numbers forms with
// extra N and a supplement.
constexpr GoldenCall kCalls[] = {
    {"dairy", 1, 2.8, 0, 0, 0, 0, 0},
    {"dairy_extra", 1, 3.1, 0, 0, 0, 50, 0.5},
    {"sheep_beef", 2, 0, 0, 0, 0, 0, 0},
    {"sheep_beef_numbers", 2, 0, 10, 1, 0, 50, 0.5},
    {"hill", 3, 0, 0, 0, 0, 0, 0},
    {"hill_numbers", 3, 0, 7, 0.5, 0, 50, 0.5},
    {"scenario4", 4, 0, 0, 0, 0, 0, 0},
    {"deer", 5, 0, 0, 0, 0, 0, 0},
    {"deer_numbers", 5, 0, 0, 0, 12, 50, 0.5},
};
// Every call runs in each region, so nine calls and four regions make 36 golden files. A new call
// or region needs its files written before the test can pass.
constexpr int32_t kRegions[] = {1, 4, 9, 15};

// Seventeen significant digits are enough to tell any two different doubles apart, so even a
// change in the last bit shows: 0.1 is written as 0.10000000000000001. The longest result, with
// sign, point and exponent, is well within the 40 characters.
std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// Keeps each value on one line of plain ASCII, which the line-by-line comparison relies on. A line
// feed becomes \x0a and the byte E9 becomes \xe9.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  // The bytes are taken as unsigned; as signed characters, those from 0x80 up could be negative,
  // and would then pass for control characters and print as long hex numbers.
  for (const unsigned char ch : s) {
    // The backslash is escaped as well as the quote, so a text that really contains \x0a cannot be
    // mistaken for an escaped line feed.
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 0x20 || ch >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", ch);
      out += hex;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + "\"";
}

// Picks the written form from the cell's type at compile time. The bool branch must come before
// the last one, where std::to_string would turn true into 1, and floating-point cells go through
// Number because std::to_string keeps only six decimals.
template <class T>
std::string Cell(const T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    return Quoted(v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return v ? "true" : "false";
  } else if constexpr (std::is_floating_point_v<T>) {
    return Number(v);
  } else {
    return std::to_string(v);
  }
}

// Writes every cell of a table that is not at its cleared value, as "name[i,j,...] = value". With
// `onlyCase` the cells of that first index only (the case-outermost tables).
template <class TableT>
void Dump(std::ostream& out, const char* name, const TableT& t, int onlyCase = -1) {
  using T = typename TableT::value_type;
  constexpr std::size_t rank = TableT::kRank;
  // Walks the table in storage order, so the lines come out in the same order on every run.
  for (std::size_t flat = 0; flat < TableT::size(); ++flat) {
    std::size_t index[rank];
    std::size_t rest = flat;
    // Turns the flat position back into indices, the last one varying fastest. With extents 2, 3,
    // 4, position 17 gives 17 % 4 = 1 with 4 left, then 4 % 3 = 1 with 1 left, then 1: the cell
    // [1,1,1].
    for (std::size_t d = rank; d-- > 0;) {
      index[d] = rest % TableT::kExtents[d];
      rest /= TableT::kExtents[d];
    }
    if (onlyCase >= 0 && index[0] != static_cast<std::size_t>(onlyCase)) continue;
    const T& v = t.data()[flat];
    // A cell that falls back to zero or empty shows as a line gone from the dump. A NaN is not
    // equal to anything, so it is written, while a negative zero equals zero and is left out.
    if (v == T{}) continue;
    out << name << '[';
    for (std::size_t d = 0; d < rank; ++d) out << (d ? "," : "") << index[d];
    out << "] = " << Cell(v) << '\n';
  }
}

// An empty text leaves no line at all, just as a cleared cell does in Dump.
void DumpText(std::ostream& out, const char* name, const std::string& s) {
  if (!s.empty()) out << name << " = " << Quoted(s) << '\n';
}

// Everything of case 1 the report reads, and the case-free tables of the run.
std::string DumpRun(int32_t result, double n, double p, const std::string& message) {
  // These four are written even when zero or empty, and come first, so a changed result or message
  // is the first difference reported.
  std::ostringstream out;
  out << "result = " << result << "\nN = " << Number(n) << "\nP = " << Number(p) << "\nmessage = " << Quoted(message)
      << '\n';
  constexpr int c = 1;
  Dump(out, "BlockNutrientBudget", BlockNutrientBudget, c);

  const TReportStringTables& r = ReportStringTables;
// The member's name as written here becomes the label in the file. Renaming a member, or moving a
// line of this list, therefore changes the golden files although the model's results stay the
// same.
#define TARVO_DUMP_CASE(field) Dump(out, #field, r.field, c)
  TARVO_DUMP_CASE(DataRequirementTable.Label);
  TARVO_DUMP_CASE(DataRequirementTable.Basis);
  TARVO_DUMP_CASE(DataRequirementTable.Unit);
  TARVO_DUMP_CASE(DataRequirementTable.Value);
  TARVO_DUMP_CASE(BlockOtherValueLabels);
  TARVO_DUMP_CASE(BlockOtherValueTexts);
  TARVO_DUMP_CASE(BlockOtherValueCount);
  TARVO_DUMP_CASE(BudgetInputRows);
  TARVO_DUMP_CASE(BudgetOutputRows);
  TARVO_DUMP_CASE(BudgetChangeRows);
  TARVO_DUMP_CASE(BudgetInputRowCodes);
  TARVO_DUMP_CASE(BudgetOutputRowCodes);
  TARVO_DUMP_CASE(BudgetChangeRowCodes);
  TARVO_DUMP_CASE(BudgetInputRowCount);
  TARVO_DUMP_CASE(BudgetOutputRowCount);
  TARVO_DUMP_CASE(BudgetChangeRowCount);
  TARVO_DUMP_CASE(BlockComments);
  TARVO_DUMP_CASE(BlockPLossTexts);
  TARVO_DUMP_CASE(BlockMaintenanceTexts);
  TARVO_DUMP_CASE(BlockMaintenanceMessages);
  TARVO_DUMP_CASE(BlockSoilMonthTables);
  TARVO_DUMP_CASE(CaseStockPresenceTexts);
  TARVO_DUMP_CASE(CaseNames);
  TARVO_DUMP_CASE(CaseNWetlandRemoved);
  TARVO_DUMP_CASE(CaseNLossOffBlocks);
  TARVO_DUMP_CASE(CaseNLossAfterWetlands);
  TARVO_DUMP_CASE(CaseNLossAfterWetlandsPerHa);
  TARVO_DUMP_CASE(CasePRiparianRemoved);
  TARVO_DUMP_CASE(CasePLossOffBlocks);
  TARVO_DUMP_CASE(CasePLossAfterRiparian);
  TARVO_DUMP_CASE(CasePLossAfterRiparianPerHa);
  TARVO_DUMP_CASE(CasePastoralArea);
  TARVO_DUMP_CASE(CaseTotalArea);
  TARVO_DUMP_CASE(CaseBlockCount);
  TARVO_DUMP_CASE(CaseHasEffluentArea);
  TARVO_DUMP_CASE(CaseHasPondPLoss);
  TARVO_DUMP_CASE(CaseHasFodderArea);
  TARVO_DUMP_CASE(CaseDrainageNotApplicable);
  TARVO_DUMP_CASE(CaseLysimeterPLossFlag);
  TARVO_DUMP_CASE(CaseBlockNames);
  TARVO_DUMP_CASE(CaseBlockAreaTexts);
  TARVO_DUMP_CASE(CaseBlockTypes);
  TARVO_DUMP_CASE(CaseNSummaryValues);
  TARVO_DUMP_CASE(CasePSummaryValues);
  TARVO_DUMP_CASE(CaseOverviewValues);
  TARVO_DUMP_CASE(CaseOverviewRanges);
  TARVO_DUMP_CASE(CaseEffluentSummary);
  TARVO_DUMP_CASE(CaseNonEffluentMaintenance);
  TARVO_DUMP_CASE(CaseGHGSummary);
  TARVO_DUMP_CASE(CaseEnergySummary);
  TARVO_DUMP_CASE(CaseGHGByCategory);
  TARVO_DUMP_CASE(CaseEnergyByCategory);
  TARVO_DUMP_CASE(CaseGHGByProduct);
  TARVO_DUMP_CASE(CaseEnergyByProduct);
  TARVO_DUMP_CASE(BlockNLossTexts);
  TARVO_DUMP_CASE(BlockDrainageOver113);
  TARVO_DUMP_CASE(CaseBlockMonthlyTexts);
  TARVO_DUMP_CASE(MonthlyFeedTextsA);
  TARVO_DUMP_CASE(MonthlyFeedTextsB);
  TARVO_DUMP_CASE(MonthlyMETexts);
  TARVO_DUMP_CASE(DietSourceTexts1);
  TARVO_DUMP_CASE(DietSourceTexts2);
  TARVO_DUMP_CASE(DietSourceTexts3);
  TARVO_DUMP_CASE(DietSourceTexts4);
  TARVO_DUMP_CASE(DietSourceTexts5);
  TARVO_DUMP_CASE(DietSourceShareTexts1);
  TARVO_DUMP_CASE(DietSourceShareTexts2);
  TARVO_DUMP_CASE(DietSourceShareTexts3);
  TARVO_DUMP_CASE(DietSourceShareTexts4);
  TARVO_DUMP_CASE(DietSourceShareTexts5);
  TARVO_DUMP_CASE(DietSupplyRatioTexts);
  TARVO_DUMP_CASE(BlockStockingRates);
  TARVO_DUMP_CASE(FarmStockingRates);
  TARVO_DUMP_CASE(CaseStockByType);
  TARVO_DUMP_CASE(CaseIrrigationSystemNames);
  TARVO_DUMP_CASE(CaseIrrigationLabels);
  TARVO_DUMP_CASE(CaseIrrigationValues);
  TARVO_DUMP_CASE(AnimalDMIntakeReport);
  TARVO_DUMP_CASE(BlockPastureReportCells);
  TARVO_DUMP_CASE(CropOtherValueNumbers);
  TARVO_DUMP_CASE(BlockEffluentMaintenanceTexts);
  TARVO_DUMP_CASE(BlockMaintenanceComparisonA);
  TARVO_DUMP_CASE(BlockMaintenanceComparisonB);
  TARVO_DUMP_CASE(BlockMaintenanceKNotes);
  TARVO_DUMP_CASE(BlockMaintenanceCompareTextsA);
  TARVO_DUMP_CASE(BlockMaintenanceCompareTextsB);
  TARVO_DUMP_CASE(BlockMaintenanceNutrientTexts);
  TARVO_DUMP_CASE(BlockRelativeYieldTexts);
  TARVO_DUMP_CASE(BlockMaintenanceSummaryTexts);
  TARVO_DUMP_CASE(BlockMonthlyClimateTexts);
  TARVO_DUMP_CASE(BlockClimateSourceTexts);
  TARVO_DUMP_CASE(BlockLysimeterUrineFlag);
  // These rows are numbers and not formatted texts, so they show a change too small to alter a
  // rounded figure in the report.
  TARVO_DUMP_CASE(CaseGHGRows);
  TARVO_DUMP_CASE(CaseEnergyRows);
  TARVO_DUMP_CASE(CaseGHGCategoryTotals);
  TARVO_DUMP_CASE(CaseEnergyCategoryTotals);
  TARVO_DUMP_CASE(CaseEntericMethane);
#undef TARVO_DUMP_CASE

  const TCaseReportTables& report = CaseReportTables;
  DumpText(out, "ReportFileName", report.ReportFileName);
  DumpText(out, "ReportFileTitle", report.ReportFileTitle);
  DumpText(out, "ReportClientHeader", report.ReportClientHeader);
  DumpText(out, "ReportConsultantHeader", report.ReportConsultantHeader);
  // Plain members have no cleared cells to skip, so they are written whatever their value.
  out << "ReportGreenHouseUnits = " << report.ReportGreenHouseUnits
      << "\nReportTargetEffluent = " << report.ReportTargetEffluent
      << "\nReportHasPastoralArea = " << Cell(report.ReportHasPastoralArea)
      << "\nReportAnyAnimalsFlag = " << Cell(report.ReportAnyAnimalsFlag) << '\n';
// Without a case number the whole table is written, including whatever earlier runs left in it.
// The test clears the results before its first call for this reason.
#define TARVO_DUMP_ALL(owner, field) Dump(out, #field, owner.field)
  TARVO_DUMP_ALL(report, ReportEffluentFlags);
  TARVO_DUMP_ALL(report, CaseNSummaryLabels);
  TARVO_DUMP_ALL(report, CaseNSummaryUnits);
  TARVO_DUMP_ALL(report, CaseNSummaryRanges);
  TARVO_DUMP_ALL(report, CasePSummaryLabels);
  TARVO_DUMP_ALL(report, CasePSummaryUnits);
  TARVO_DUMP_ALL(report, CasePSummaryRanges);
  DumpText(out, "CasePSummaryFootnote", report.CasePSummaryFootnote);
  TARVO_DUMP_ALL(report, CaseOverviewLabels);
  TARVO_DUMP_ALL(report, CaseOverviewUnits);
  TARVO_DUMP_ALL(report, EffluentAreaMarkHash);
  TARVO_DUMP_ALL(report, EffluentAreaMarkBang);
  TARVO_DUMP_ALL(report, EffluentKMarkNotApplicable);
  TARVO_DUMP_ALL(report, EffluentKMarkStar);

  const TRunResultTables& run = RunResultTables;
  TARVO_DUMP_ALL(run, BlockMonthlySoilTerms);
  TARVO_DUMP_ALL(run, BlockMonthlyGHGA);
  TARVO_DUMP_ALL(run, BlockMonthlyGHGB);
  TARVO_DUMP_ALL(run, BlockMonthlyGHGC);
  TARVO_DUMP_ALL(run, LysimeterMonthA);
  TARVO_DUMP_ALL(run, LysimeterMonthB);
  TARVO_DUMP_ALL(run, BlockMonthlyNineValues);
  TARVO_DUMP_ALL(run, AnimalFeedBalanceTable);
  TARVO_DUMP_ALL(run, AnimalMEByLocationTexts);
  TARVO_DUMP_ALL(run, IrrigationMonthTexts);
  TARVO_DUMP_ALL(run, ReportFertiliserCosts);
  // The count is written for each entry even when its text is empty, so the two are checked
  // separately.
  for (std::size_t k = 0; k < run.CaseReportMessages.size(); ++k) {
    DumpText(out, ("CaseReportMessages[" + std::to_string(k) + "]").c_str(), run.CaseReportMessages[k]);
    out << "CaseReportMessageCounts[" << k << "] = " << run.CaseReportMessageCounts[k] << '\n';
  }
  DumpText(out, "GHGFactorSourceNote", run.GHGFactorSourceNote);
  DumpText(out, "GHGNonDefaultNote", run.GHGNonDefaultNote);
  DumpText(out, "FuelFactorNote", run.FuelFactorNote);
  TARVO_DUMP_ALL(run, UrineLeachSteps);
  TARVO_DUMP_ALL(run, UrineUptakeSteps);
  for (std::size_t k = 0; k < run.UrineBreakpointTexts.size(); ++k)
    DumpText(out, ("UrineBreakpointTexts[" + std::to_string(k) + "]").c_str(), run.UrineBreakpointTexts[k]);
  // Streaming the double directly would keep only six significant digits.
  out << "FarmN2OTotal = " << Number(run.FarmN2OTotal) << '\n';
  TARVO_DUMP_ALL(run, GHGReportRowLabels);
  TARVO_DUMP_ALL(run, EnergyReportRowLabels);
  TARVO_DUMP_ALL(run, GHGCategoryLabels);
  TARVO_DUMP_ALL(run, ProductFootprints);

  const TModelWorkingArrays& w = ModelWorkingArrays;
  DumpText(out, "ModelRunNote", w.ModelRunNote);
  DumpText(out, "ModelOutwashNote", w.ModelOutwashNote);
#undef TARVO_DUMP_ALL
  return out.str();
}

// Gives, for example, dairy_region4.txt. The test works in a scratch directory, so the data root
// has to be an absolute path.
std::filesystem::path GoldenFile(const GoldenCall& call, int32_t region) {
  return std::filesystem::path(TARVO_TEST_DATA) / "farm_run" / "golden" /
         (std::string(call.name) + "_region" + std::to_string(region) + ".txt");
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode here and in the writing branch keeps line ends as they are, so the comparison is
  // truly byte for byte. A file that cannot be opened reads as empty, so the test checks that it
  // exists first.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line where two texts part, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string la, lb;
  // The loop has no condition of its own: it ends at the first differing line or when both texts
  // run out. Texts that differ only in a final line feed split into the same lines and are
  // reported as equal.
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "texts equal";
    if (!moreA || !moreB || la != lb)
      return "line " + std::to_string(line) + "\n  golden: " + (moreA ? la : "<end>") +
             "\n  now:    " + (moreB ? lb : "<end>");
  }
}

bool UpdateGolden() {
  const char* flag = std::getenv("TARVO_UPDATE_GOLDEN");
  // An unset variable gives a null pointer, which must not reach strcmp. Values other than exactly
  // 1 leave the test comparing.
  return flag != nullptr && std::strcmp(flag, "1") == 0;
}

TEST(GoldenCalls, ResultsAndReportTextsMatchTheGoldenFiles) {
  // The dump covers every case's tables, and a run resets only its own case: start from the
  // state of a fresh process whatever tests ran before in this one.
  for (int c = 1; c <= kMaxCases; ++c) ClearScenarioResults(c);
  // The clearing is done once, before the loops. Each later call starts from what the one before
  // it left, so state that a run fails to reset would show up in the next file.
  ClearModelResults();
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  const bool update = UpdateGolden();
  for (const int32_t region : kRegions) {
    for (const GoldenCall& call : kCalls) {
      double n = 0, p = 0;
      // The message comes back with its length in the first byte and its text after it, at most
      // 255 characters, so 256 bytes always hold it. Zeroed, it reads as empty if the call writes
      // nothing.
      uint8_t message[256] = {};
      // The return value is not asserted here. It goes into the dump with the message, so a call
      // that starts to fail differs from its golden file.
      const int32_t result = CallTarvoFrv(call.scenario, region, 1, 1, 1200, 1, call.cows, call.sheep, call.beef,
                                          call.deer, call.extraN, call.supplement, 2, 0, &n, &p, message);
      const std::string text =
          DumpRun(result, n, p, std::string(reinterpret_cast<const char*>(message + 1), message[0]));
      const std::filesystem::path file = GoldenFile(call, region);
      // The update branch skips the comparison, so a run that writes the files says nothing about
      // whether they changed.
      if (update) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        continue;
      }
      // A missing file ends the test at once, whereas a differing one only records a failure and
      // lets the loops go on, so one run names every file that changed.
      ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run with TARVO_UPDATE_GOLDEN=1";
      const std::string golden = ReadFile(file);
      // Comparing to a bool keeps the two long texts out of the failure output. FirstDifference is
      // evaluated only when the check fails.
      EXPECT_TRUE(golden == text) << file.filename() << ": " << FirstDifference(golden, text);
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
