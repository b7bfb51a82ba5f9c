#pragma once
// The shared model state of the farm model: the per-case results (nutrient budgets, report texts
// and their numeric companions), the case-free tables of the current run, and the working arrays
// that the set-up loads and every stage reads. Tables are indexed as the model describes them:
// from 1 where it counts from 1 (one spare element 0 is declared rather than shifting indexes),
// budget slots 0 (the farm) and 1..30 (the blocks), and the case 1..5 always outermost.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarvo::farm {

// Indexes are checked in debug and sanitizer builds so that a wrong index fails a test; an
// optimised build indexes directly.
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(TARVO_CHECKED_TABLES)
inline constexpr bool kCheckedTables = true;
#else
inline constexpr bool kCheckedTables = false;
#endif

[[noreturn]] void ThrowTableIndexError(int index, std::size_t extent);

// A fixed-size table of N0 x N1 x ... elements, the last index varying fastest. Table(i, j, ...)
// reaches one element; every index runs from 0 to its extent - 1.
template <class T, std::size_t... N>
class Table {
 public:
  static constexpr std::size_t kRank = sizeof...(N);
  static constexpr std::array<std::size_t, kRank> kExtents{N...};
  static constexpr std::size_t kSize = (N * ...);
  using value_type = T;

  template <class... I>
  requires(sizeof...(I) == kRank) T& operator()(I... index) { return data_[Offset(index...)]; }
  template <class... I>
  requires(sizeof...(I) == kRank) const T& operator()(I... index) const { return data_[Offset(index...)]; }

  static constexpr std::size_t Extent(std::size_t dim) { return kExtents[dim]; }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }
  static constexpr std::size_t size() { return kSize; }

  void Fill(const T& value) { data_.fill(value); }
  // Every element whose first index is `first` (one case of a case-outermost table).
  void FillFirst(int first, const T& value) {
    const std::size_t stride = kSize / kExtents[0];
    const std::size_t at = Checked(first, 0) * stride;
    for (std::size_t k = 0; k < stride; ++k) data_[at + k] = value;
  }

 private:
  static std::size_t Checked(int index, std::size_t dim) {
    if constexpr (kCheckedTables) {
      if (index < 0 || static_cast<std::size_t>(index) >= kExtents[dim])
        ThrowTableIndexError(index, kExtents[dim]);
    }
    return static_cast<std::size_t>(index);
  }
  template <class... I>
  static std::size_t Offset(I... index) {
    const int idx[] = {static_cast<int>(index)...};
    std::size_t at = 0;
    for (std::size_t d = 0; d < kRank; ++d) at = at * kExtents[d] + Checked(idx[d], d);
    return at;
  }

  std::array<T, kSize> data_{};
};

// Extents of the shared index ranges (one spare element where the range starts at 1).
inline constexpr std::size_t kCaseDim = 6;        // case 1..5
inline constexpr std::size_t kSlotDim = 31;       // budget slot 0..30
inline constexpr std::size_t kBlockDim = 31;      // block 1..30
inline constexpr std::size_t kNutrientDim = 9;    // nutrient 1..8
inline constexpr std::size_t kAnimalDim = 9;      // animal type 1..8
inline constexpr std::size_t kMonthDim = 13;      // month 1..12
inline constexpr std::size_t kMonth24Dim = 25;    // month 1..24 of the two-year series
inline constexpr std::size_t kBudgetRowDim = 57;  // BudgetRow 1..56

inline constexpr int kMaxCases = 5;
inline constexpr int kMaxBlocks = 30;
inline constexpr int kNutrients = 8;
inline constexpr int kAnimalTypes = 8;
inline constexpr int kBudgetRows = 56;
inline constexpr int kDataRequirementRows = 35;
inline constexpr int kOtherValueLines = 35;
inline constexpr int kBudgetReportLines = 10;
inline constexpr int kSoilMonthTables = 15;

// P loss risk categories 1..5, written by the block models and the case report.
inline constexpr std::array<std::string_view, 6> RiskCategoryNames = {"",       "n/a",  "Low",
                                                                      "Medium", "High", "Extreme"};

template <class T>
using PerBlock = Table<T, kBlockDim>;
template <class T>
using PerType = Table<T, kAnimalDim>;
using PerNutrient = Table<double, kNutrientDim>;
using PerMonth = Table<double, kMonthDim>;
template <class T>
using TypeByMonth = Table<T, kAnimalDim, kMonthDim>;
using TypeByNutrient = Table<double, kAnimalDim, kNutrientDim>;
template <class T>
using BlockByMonth = Table<T, kBlockDim, kMonthDim>;
using BlockByMonth24 = Table<double, kBlockDim, kMonth24Dim>;
template <class T>
using BlockByType = Table<T, kBlockDim, kAnimalDim>;
using BlockByNutrient = Table<double, kBlockDim, kNutrientDim>;
template <class T>
using BlockByTypeByMonth = Table<T, kBlockDim, kAnimalDim, kMonthDim>;
using TypeByNutrientByMonth = Table<double, kAnimalDim, kNutrientDim, kMonthDim>;

// ---------------------------------------------------------------------------------------------
// Results kept per case.

// kg of nutrient per ha per year: [case 1..5][slot 0..30][nutrient 1..8][BudgetRow 1..56].
using TBlockNutrientBudget = Table<double, kCaseDim, kSlotDim, kNutrientDim, kBudgetRowDim>;
extern TBlockNutrientBudget BlockNutrientBudget;

template <class T>
using CaseTable = Table<T, kCaseDim>;
template <class T>
using CaseBySlot = Table<T, kCaseDim, kSlotDim>;
template <class T>
using CaseByBlock = Table<T, kCaseDim, kBlockDim>;
using CaseSlotLines = Table<std::string, kCaseDim, kSlotDim, 36>;  // [case][slot][line 1..35]
using CaseBudgetRows =
    Table<std::string, kCaseDim, kSlotDim, 11, 9>;              // [case][slot][line 1..10][column 0..8]
using CaseBudgetRowCodes = Table<int, kCaseDim, kSlotDim, 11>;  // [case][slot][line 1..10]
using CaseTypeMonthTexts =
    Table<std::string, kCaseDim, kAnimalDim, 13>;  // [case][type][0 year, 1..12 months]

// The data-requirement table of a case: four parallel columns [case][slot 0..30][row 1..35].
struct TDataRequirementTable {
  CaseSlotLines Label, Basis, Unit, Value;
};
// The last row of each slot of a case's data-requirement table that can hold text: every row after
// a reset that was not a run's; the builder, the table's one writer, records the rows it writes.
using TDataRequirementRowsHeld = std::array<std::array<int32_t, kSlotDim>, kCaseDim>;
constexpr TDataRequirementRowsHeld MakeDataRequirementRowsHeld() {
  TDataRequirementRowsHeld rows{};
  for (auto& slots : rows) slots.fill(kDataRequirementRows);
  return rows;
}

inline constexpr int kStockPresenceRows = 33;  // rows 1..33 of the stock presence table
constexpr std::array<int, kCaseDim> MakeStockPresenceRowsHeld() {
  std::array<int, kCaseDim> rows{};
  rows.fill(kStockPresenceRows);
  return rows;
}

inline constexpr uint32_t kAllAnimalTypes = ((1u << kAnimalDim) - 1u) & ~1u;  // types 1..8
constexpr std::array<uint32_t, kCaseDim> MakeTypesHeld() {
  std::array<uint32_t, kCaseDim> types{};
  types.fill(kAllAnimalTypes);
  return types;
}

// The cell of the DM intake report that holds row `Row` (months 1..12, 13 the year) and column
// `Column` (1..8) of an animal type: 1..104, row after row.
inline constexpr int kIntakeReportColumns = 8;
constexpr int IntakeReportCell(int Row, int Column) { return (Row - 1) * kIntakeReportColumns + Column; }
inline constexpr int kIntakeReportCells = IntakeReportCell(13, kIntakeReportColumns);

inline constexpr uint32_t kAllIrrigationBlocks = (1u << kBlockDim) - 1u;  // blocks 0..30
static_assert(kBlockDim < 32, "a block is one bit of the irrigation record");
constexpr std::array<uint32_t, kCaseDim> MakeIrrigationBlocksHeld() {
  std::array<uint32_t, kCaseDim> blocks{};
  blocks.fill(kAllIrrigationBlocks);
  return blocks;
}

// Per-case report texts and their numeric companions. Every table is cleared for its case by
// ClearScenarioResults except where a comment says otherwise.
struct TReportStringTables {
  TDataRequirementTable DataRequirementTable;
  TDataRequirementRowsHeld DataRequirementRowsHeld = MakeDataRequirementRowsHeld();
  CaseSlotLines BlockOtherValueLabels, BlockOtherValueTexts;
  CaseBySlot<int> BlockOtherValueCount;
  CaseBudgetRows BudgetInputRows, BudgetOutputRows, BudgetChangeRows;
  CaseBudgetRowCodes BudgetInputRowCodes, BudgetOutputRowCodes, BudgetChangeRowCodes;
  CaseBySlot<int> BudgetInputRowCount, BudgetOutputRowCount, BudgetChangeRowCount;
  CaseBySlot<std::string> BlockComments;
  Table<std::string, kCaseDim, kSlotDim, 6>
      BlockPLossTexts;  // [case][slot][column 1..5]; 0 used by the report
  Table<std::string, kCaseDim, kBlockDim, kNutrientDim> BlockMaintenanceTexts;
  CaseByBlock<std::string> BlockMaintenanceMessages;
  // Fifteen monthly soil tables [case][table 1..15][block 1..30][month 1..24].
  Table<double, kCaseDim, kSoilMonthTables + 1, kBlockDim, kMonth24Dim> BlockSoilMonthTables;
  // [case][animal type][row][month]; rows 1..33 are in use.
  Table<std::string, kCaseDim, kAnimalDim, 35, kMonthDim> CaseStockPresenceTexts;
  // The last row of each case's stock presence table that can hold text. Its builder, the table's
  // only writer, records the rows it wrote; the case's reset of a run empties no further and
  // leaves row 0 to the builder. Every row in a fresh library and after a reset that was not a
  // run's (the caller may write any row).
  std::array<int, kCaseDim> StockPresenceRowsHeld = MakeStockPresenceRowsHeld();

  // Case summary report.
  CaseTable<std::string> CaseNames, CaseNWetlandRemoved, CaseNLossOffBlocks, CaseNLossAfterWetlands,
      CaseNLossAfterWetlandsPerHa, CasePRiparianRemoved, CasePLossOffBlocks, CasePLossAfterRiparian,
      CasePLossAfterRiparianPerHa;
  CaseTable<double> CasePastoralArea;
  CaseTable<double> CaseTotalArea;  // written by the case report; not cleared per case
  CaseTable<int> CaseBlockCount;    // also set for a case that was checked but not run
  CaseTable<bool> CaseHasEffluentArea, CaseHasPondPLoss, CaseHasFodderArea, CaseDrainageNotApplicable;
  CaseTable<bool> CaseLysimeterPLossFlag;  // no stage writes it: the P-loss steps leave texts and totals
  CaseByBlock<std::string> CaseBlockNames, CaseBlockAreaTexts;
  CaseByBlock<int> CaseBlockTypes;
  Table<std::string, kCaseDim, 9> CaseNSummaryValues;    // [case][row 0..8]
  Table<std::string, kCaseDim, 10> CasePSummaryValues;   // [case][row 0..9]; all rows cleared
  Table<std::string, kCaseDim, 9> CaseOverviewValues;    // [case][row 0..8]
  Table<std::string, kCaseDim, 9> CaseOverviewRanges;    // [case][row 0..8]; rows 0..5 cleared
  Table<std::string, kCaseDim, 17> CaseEffluentSummary;  // [case][cell 0..16]
  Table<std::string, kCaseDim, kNutrientDim> CaseNonEffluentMaintenance;
  Table<std::string, kCaseDim, 17> CaseGHGSummary;                           // [case][column 0..16]
  Table<std::string, kCaseDim, 9> CaseEnergySummary;                         // [case][column 0..8]
  Table<std::string, kCaseDim, 12> CaseGHGByCategory, CaseEnergyByCategory;  // [case][category 1..11]
  Table<std::string, kCaseDim, 19> CaseGHGByProduct, CaseEnergyByProduct;    // [case][row 0..18]
  Table<std::string, kCaseDim, kSlotDim, 6> BlockNLossTexts;                 // [case][slot][column 0..5]
  CaseByBlock<bool> BlockDrainageOver113;
  Table<std::string, kCaseDim, kBlockDim, kMonthDim> CaseBlockMonthlyTexts;
  CaseTypeMonthTexts MonthlyFeedTextsA, MonthlyFeedTextsB, MonthlyMETexts;
  CaseTypeMonthTexts DietSourceTexts1, DietSourceTexts2, DietSourceTexts3, DietSourceTexts4, DietSourceTexts5;
  CaseTypeMonthTexts DietSourceShareTexts1, DietSourceShareTexts2, DietSourceShareTexts3,
      DietSourceShareTexts4, DietSourceShareTexts5;
  CaseTypeMonthTexts DietSupplyRatioTexts;
  // The animal types (bit t for type t) whose rows of the eleven diet-by-source tables above can
  // hold text: their builder records the types it wrote, and the case's reset of a run empties
  // only those. Every type in a fresh library and after a reset that was not a run's.
  std::array<uint32_t, kCaseDim> DietTypesHeld = MakeTypesHeld();
  Table<double, kCaseDim, kBlockDim, kAnimalDim, 13>
      BlockStockingRates;  // [case][block][type][0 year, 1..12]
  Table<double, kCaseDim, kAnimalDim> FarmStockingRates;
  Table<std::string, kCaseDim, 9, 6> CaseStockByType;  // [case][row 0..8][column 0..5]
  CaseByBlock<std::string> CaseIrrigationSystemNames;
  Table<std::string, kCaseDim, kBlockDim, kMonthDim, 6> CaseIrrigationLabels,
      CaseIrrigationValues;                                               // [..][row 1..5]
  // The blocks (bit k for block k) whose rows of the two irrigation tables above can hold text:
  // their one writer, the irrigation report, records the blocks it writes, and the case's reset of
  // a run empties only those. Every block in a fresh library and after a reset that was not a
  // run's (the caller may write any block).
  std::array<uint32_t, kCaseDim> IrrigationBlocksHeld = MakeIrrigationBlocksHeld();
  // The DM intake of each animal type by source, kg DM ("0.000"): [case][type][cell 1..104], the
  // cells of IntakeReportCell. The types (bit t) whose cells can hold text: the intake pass records
  // those it writes, and the case's reset of a run empties only those. Every type in a fresh
  // library and after a reset that was not a run's.
  Table<std::string, kCaseDim, kAnimalDim, kIntakeReportCells + 1> AnimalDMIntakeReport;
  std::array<uint32_t, kCaseDim> IntakeReportTypesHeld = MakeTypesHeld();
  Table<std::string, kCaseDim, kSlotDim, 5> BlockPastureReportCells;      // [case][slot][cell 1..4]
  CaseBySlot<double> CropOtherValueNumbers;
  Table<std::string, kCaseDim, kBlockDim, 15> BlockEffluentMaintenanceTexts;  // [case][block][column 1..14]
  CaseByBlock<std::string> BlockMaintenanceComparisonA, BlockMaintenanceComparisonB, BlockMaintenanceKNotes;
  Table<std::string, kCaseDim, kBlockDim, kNutrientDim> BlockMaintenanceCompareTextsA,
      BlockMaintenanceCompareTextsB;
  Table<std::string, kCaseDim, kBlockDim, 10> BlockMaintenanceNutrientTexts, BlockRelativeYieldTexts;
  // No stage writes it; not cleared per case.
  Table<std::string, kCaseDim, kBlockDim, 10> BlockMaintenanceSummaryTexts;
  Table<std::string, kCaseDim, kSlotDim, kMonthDim, 4> BlockMonthlyClimateTexts;  // [case][slot][month][1..3]
  CaseBySlot<std::string> BlockClimateSourceTexts;
  CaseByBlock<bool> BlockLysimeterUrineFlag;

  // Greenhouse-gas and energy results of a case.
  Table<double, kCaseDim, 44> CaseGHGRows, CaseEnergyRows;                      // [case][row 1..43]
  Table<double, kCaseDim, 12> CaseGHGCategoryTotals, CaseEnergyCategoryTotals;  // [case][category 1..11]
  Table<double, kCaseDim, kAnimalDim> CaseEntericMethane;                       // [case][type]
};
extern TReportStringTables ReportStringTables;

// The case summary report's own tables: report-level strings and flags, the labels, units and
// benchmark ranges written with case 1 and shared by every case, and the marks each case's
// effluent summary showed. Rewritten by the report builder; only the marks are cleared per case.
struct TCaseReportTables {
  std::string ReportFileName, ReportFileTitle, ReportClientHeader, ReportConsultantHeader;
  int ReportGreenHouseUnits = 0;
  int ReportTargetEffluent = 0;
  bool ReportHasPastoralArea = false;
  bool ReportAnyAnimalsFlag = false;
  Table<bool, kCaseDim> ReportEffluentFlags;  // 0 any case, 1..5 the case
  Table<std::string, 9> CaseNSummaryLabels, CaseNSummaryUnits, CaseNSummaryRanges;   // [row 0..8]
  Table<std::string, 10> CasePSummaryLabels, CasePSummaryUnits, CasePSummaryRanges;  // [row 0..9]
  std::string CasePSummaryFootnote;
  Table<std::string, 9> CaseOverviewLabels, CaseOverviewUnits;  // [row 0..8]
  // Which marks cell 6 (" #", " !") and cell 7 ("n/a **", "*") of the effluent summary carry.
  CaseTable<bool> EffluentAreaMarkHash, EffluentAreaMarkBang, EffluentKMarkNotApplicable, EffluentKMarkStar;
};
extern TCaseReportTables CaseReportTables;

// Results of the farm effluent and feed models that the case report reads, kg a year of the farm:
// excreta and manure by animal type and nutrient, and four further N terms of the pad routines
// (1 belongs with the wintering-pad manure, 2 and 3 are the other pad terms, 4 is not reported).
struct TEffluentModelResults {
  TypeByNutrient ShedYardExcreta, FeedPadManure, WinteringPadManure, StandOffPadManure;
  std::array<TypeByNutrient, 3> PadManureComponents;
  Table<double, 5> FurtherPadNTerms;
};
extern TEffluentModelResults EffluentModelResults;

// --- Farm effluent outputs (farm effluent system; cleared and refilled by every CalcFarmEffluent)
// What the farm effluent system has for the blocks to receive, kg a year of the farm, and the
// receiving areas in ha x application months. The block effluent stage reads these.
inline constexpr std::size_t kSolidEffluentKindDim = 12;  // solid effluent kind 1..11
struct TFarmEffluentOutputs {
  PerNutrient FarmDairyLiquid, PadLiquid, VillageLiquid;
  Table<double, kSolidEffluentKindDim, kNutrientDim> SolidsByKind;  // [kind 1..11][nutrient]
  Table<double, kMonthDim> FarmDairyMonthsA, FarmDairyMonthsB;       // liquid N by month: shed, pads
  Table<double, kAnimalDim, kMonthDim> PadMonths;                    // pad liquid N [type][month]
  double LiquidAreaMonths = 0.0, PadAreaMonths = 0.0, VillageAreaMonths = 0.0;
};
extern TFarmEffluentOutputs FarmEffluentOutputs;
// Pig grazing of the outdoor-pig blocks: the pig pasture demand of each block and month (kg DM/ha)
// and the block's pig grazing share, written by the outdoor-pig block pass; the pig model writes
// the pasture its groups eat (kg DM/ha) and the block's share of the farm's pig area.
struct TOutdoorPigBlockTables {
  BlockByMonth<double> PigPastureDemand, PigPastureEaten;
  PerBlock<double> PigGrazingShare, PigAreaFraction;
};
extern TOutdoorPigBlockTables OutdoorPigBlockTables;
// Pond partition of the farm effluent system: whether the farm's ponds are partitioned, and the
// nutrients and dry matter each animal type sends to its pond (kg a year); read as they stand.
struct TPondPartitionInputs {
  bool PondPartition = false;
  TypeByNutrient PondNutrients;
  PerType<double> PondDryMatter;
};
extern TPondPartitionInputs PondPartitionInputs;
// --- end of farm effluent outputs

// Tables of the animal and feed models that the case report reads: the removed supplements, the
// five feed sources of the feed allocation (source 1 the pasture eaten) and its two monthly feed
// series, MJ ME [type][month]. All of them are cleared by ClearModelResults.
struct TAnimalFeedReportTables {
  PerNutrient RemovedSupplementNutrients;          // kg of the farm's removed supplements
  std::array<TypeByMonth<double>, 6> FeedSources;  // [source 1..5]
  TypeByMonth<double> FeedSeriesA, FeedSeriesB;
  PerType<bool> ReportAnimalTypePresent;  // the presence flags the feed allocation last saw
};
extern TAnimalFeedReportTables AnimalFeedReportTables;

// Case-free tables: the current run and the current report only.
struct TRunResultTables {
  // Cleared by ClearScenarioResults of any case. No stage writes the two lysimeter series (the
  // lysimeter hands its two-year root and residue series straight to the soil N pools), so a run's
  // reset clears them only after a reset that was not a run's.
  // The nine-value soil N rows [block][layer 1..8][month][value 1..9]: a grazed block's urine
  // patches by animal type, the nine results of each patch run; a lysimeter block's twelve rows are
  // those of layer 1.
  Table<double, kBlockDim, kNutrientDim, kMonthDim, 10> BlockMonthlySoilTerms;
  BlockByMonth<double> BlockMonthlyGHGA, BlockMonthlyGHGB, BlockMonthlyGHGC;
  BlockByMonth24 LysimeterMonthA, LysimeterMonthB;
  // [block][month][column 1..12], of the pastoral greenhouse-gas and other-value steps; not the
  // nine-value rows above, and no stage writes it.
  Table<double, kBlockDim, kMonthDim, 13> BlockMonthlyNineValues;
  Table<double, kAnimalDim, kMonthDim, 21> AnimalFeedBalanceTable;   // [type][month][column 1..20]
  bool FeedBalanceTableClear = false;  // as a run's scenario reset left it, until the feed-supply check
  Table<std::string, kBlockDim, kMonthDim, 3> IrrigationMonthTexts;  // [block][month][text 1..2]
  // The farm report's monthly animal tables, MJ ME eaten by place and source [type][row 1..12 the
  // months, 13 the year][column 1..17]: shed, feed pad (imported, farm-grown, crop), wintering pad
  // (the same, leftovers), crop grazed in situ, pasture, paddocks (imported, farm-grown, crop fed on
  // blocks, leftovers), and the row's total.
  Table<std::string, kAnimalDim, 14, 18> AnimalMEByLocationTexts;
  // Cleared by ClearScenarioResults of case 1 only.
  PerNutrient ReportFertiliserCosts;
  std::array<std::string, 2> CaseReportMessages;
  std::array<int, 2> CaseReportMessageCounts{};
  std::string GHGFactorSourceNote;  // the one note cleared with case 1
  std::string GHGNonDefaultNote, FuelFactorNote;
  // Rewritten by their builders, never cleared.
  Table<double, kMonth24Dim> UrineLeachSteps, UrineUptakeSteps;
  std::array<std::string, 4> UrineBreakpointTexts;
  double FarmN2OTotal = 0.0;
  // Labels of the greenhouse-gas and energy report rows [row 1..43] and categories [1..11], written
  // with case 1 and shared by all cases, and the per-product footprints [table 1..8][animal type].
  Table<std::string, 44> GHGReportRowLabels, EnergyReportRowLabels;
  Table<std::string, 12> GHGCategoryLabels;
  Table<double, 9, kAnimalDim> ProductFootprints;
};
extern TRunResultTables RunResultTables;

// ---------------------------------------------------------------------------------------------
// Working state of one run.

// Outputs of GetFarmDataFlags in their order: fourteen flags and six flags per animal type.
struct TFarmInputFlags {
  bool StockReconEntered = false;
  bool FuelData = false;
  bool TransportApplicationData = false;
  bool ElectricityData = false;
  bool ChemicalsData = false;
  bool OtherStockData = false;
  bool CalvingDatesEntered = false;
  bool StoredSupplementData = false;
  bool SupplementStorageEntered = false;
  bool WetlandContributionData = false;
  bool FarmWetlandDefined = false;
  bool CapitalData = false;
  bool EmissionFactorsEdited = false;
  bool PastureLeftOverData = false;
  PerType<bool> InShedData, FeedPadData, WinterPadData, StandOffPadData, GrazeOffData, MineralSupplementData;
};

// The per-block input-section flags of GetBlockDataFlags, in its order (eighteen outputs).
struct TBlockDataFlags {
  bool Snow = false, SoilTypeChosen = false, WetlandData = false, PastoralRiparianData = false,
       SoilDescriptionData = false, SoilPropertyData = false, OrganicMatterData = false,
       MonthlyPastureQuality = false, MonthlyPastureN = false, MonthlyPastureP = false, PastureData = false,
       IrrigationWaterData = false, MonthGrazing = false, RiparianBlockData = false,
       WetlandContributions = false, LimeData = false, PriorAnimalData = false, EffluentMonths = false;
};

// The fourteen kept block flags: outputs 1..4, 8..12 and 14..18 of GetBlockDataFlags.
struct TBlockInputFlags {
  PerBlock<bool> Snow, SoilTypeChosen, WetlandData, PastoralRiparianData, MonthlyPastureQuality,
      MonthlyPastureN, MonthlyPastureP, PastureData, IrrigationWaterData, RiparianBlockData,
      WetlandContributions, LimeData, PriorAnimalData, EffluentMonths;
};

struct TModelWorkingArrays {
  // Farm scalars and flags cleared by ClearModelResults.
  int ModelClimateIndex = 0;
  int ModelBlockCount = 0;
  double ModelTotalFarmArea = 0.0;
  int ModelAnimalTypeCount = 0;
  int ModelGrazedBlockCount = 0;
  int ModelPondFrequency = 0;
  int ModelDairyCowNumber = 0;
  int ModelMilkingGoatNumber = 0;
  int FarmMilkVolume = 0;  // litres a year
  int GoatMilkVolume = 0;  // litres a year
  bool BlocksTakeFarmStockRatios = false;
  bool FeedRerunFlag = false;
  bool AllocationRelaxedFlag = false;
  bool FarmHasFodderCrop = false;
  bool HasFarmAnimals = false;
  double FeedPadAnimalTime = 0.0;
  double FarmBeefClassPercent = 0.0;
  // What the grower's own animals eat on the understorey of fruit blocks, by animal type: the intake
  // (kg DM per ha of block, summed over the months and blocks) and that intake times the month's
  // pasture digestibility (kg DM x %).
  PerType<double> OwnAnimalIntake, OwnAnimalDigestibleIntake;
  double RemovedSuppToStorageTotal = 0.0;  // kg DM before storage loss
  // DM of supplement spread on the paddocks of each kind, eaten and wasted together (kg): the DM the
  // kind's block nutrient tables were laid with.
  double ImportedPaddockFedDM = 0.0, StoredPaddockFedDM = 0.0, RemovedPaddockFedDM = 0.0;
  std::string ModelRunNote;
  std::string ModelOutwashNote;

  // Farm input flags and farm totals: set by the set-up on every run, not cleared.
  TFarmInputFlags FarmInputFlags;
  double ModelEffectiveFarmArea = 0.0;
  double ModelPastoralArea = 0.0, ModelFodderCropArea = 0.0, ModelFodderRotationArea = 0.0,
         ModelCutCarryArea = 0.0, ModelFruitArea = 0.0, ModelCropArea = 0.0, ModelOutdoorPigArea = 0.0,
         ModelTreesScrubArea = 0.0, ModelRiparianArea = 0.0, ModelHouseArea = 0.0;
  double ModelLiquidEffluentArea = 0.0, ModelPadEffluentArea = 0.0, ModelEffluentArea = 0.0,
         ModelPastoralEffluentArea = 0.0, ModelDairyImportEffluentArea = 0.0,
         ModelPigImportEffluentArea = 0.0, ModelVillageEffluentArea = 0.0;
  Table<double, 12> ModelSolidEffluentArea;  // [solid effluent kind 1..11], ha
  double ModelMeanRainfall = 0.0, ModelMeanCoast = 0.0, ModelMeanAnionStorage = 0.0;
  bool ModelNonMerinoFlag = false;
  Table<double, kAnimalDim, 3> AnimalProductFactors;  // [type][1..2]
  PerNutrient HouseExportedNutrients;                 // farm kg a year, cleared with the farm totals

  // Per animal type.
  PerType<bool> AnimalTypePresent;
  PerType<double> AnimalTypeStockUnits, AnimalAnnualME;
  PerType<double> WinterPadGrazingMethod;
  PerType<bool> AutumnHardGrazing, AnimalUsesWinterPad, AnimalGrazedOff;
  Table<int, 6> DefaultStorageLossClass, DefaultPaddockUtilisationClass,
      DefaultFeederUtilisationClass;  // [general type 1..5]
  Table<double, 5> OtherStockUnits;   // [kind 1..4]
  PerType<double> PadAnimalTime;
  PerType<double> AnimalLiveweightBought, AnimalStandingLiveweight, AnimalBreedingStandingLiveweight,
      AnimalLiveweightSoldStore, AnimalLiveweightSoldWorks, AnimalBoughtTransport;

  // Per animal type and month.
  TypeByMonth<double> AnimalMonthlyME, MonthlyPastureDemand;
  // Monthly feed allocation: the three month-fraction tables read by the block models
  // (PaddockMonthShare, RemovedPaddockMonthShare, MEMonthShare), then the place shares.
  TypeByMonth<double> PaddockMonthShare, RemovedPaddockMonthShare, MEMonthShare;
  TypeByMonth<double> ShedMonthShare, FeedPadMonthShare, PadMonthShare;
  TypeByMonth<double> MonthlyGrazeOffPercent, MonthlyPadPercent, MonthlyPadHours, MonthlyInShedPercent,
      MonthlyFeedPadPercent, MonthlyFeedPadHours, MonthlyStandOffPercent, MonthlyStandOffHours;
  TypeByMonth<bool> AnimalOnBlocks, AnimalGrazingOnBlocks;
  TypeByMonth<double> AnimalMonthlyPastureME, AnimalMonthlyPastureDigestibility;

  // Per animal type and nutrient, and by month.
  TypeByNutrient AnimalProductNutrients, AnimalBodyNutrients, AnimalNetProductNutrients;
  TypeByNutrientByMonth AnimalDungExcreta, AnimalUrineExcreta;

  // Per block.
  PerBlock<std::string> ModelBlockNames;
  PerBlock<int> ModelBlockTypes;
  PerBlock<double> ModelBlockAreas;  // ha
  PerBlock<double> BlockSoilOrder, BlockSoilGroup;
  PerBlock<int> BlockTopographyClass;
  PerBlock<bool> BlockHighSupplementRemoval, BlockMerino, BlockFinishingBeef, BlockFinishingDeer,
      BlockStreamAccess, BlockInFodderRotation, BlockReceivesLiquidEffluent, BlockCarriesAnimals,
      BlockFloodIrrigated;
  // A fruit block with a month of frost-protection irrigation, set by its soil and months stage; the
  // farm fuel estimate gives such a block less diesel.
  PerBlock<bool> FruitLoadFlag;
  PerBlock<int> BlockSubsoilClay, BlockDrainageClass, BlockDrainageSelect;
  PerBlock<double> BlockSoilFactor;
  TBlockInputFlags BlockInputFlags;
  PerBlock<double> BlockAnnualDrainage, BlockAnnualIrrigation, BlockAnnualRunoff;        // mm/yr
  PerBlock<double> BlockProfileAvailableWater;                                           // mm
  PerBlock<double> BlockAnnualGrowth;  // kg DM/ha/yr
  PerBlock<double> BlockRelativeYield, BlockUnderstoreyFactor, BlockSowsPerHa;
  PerBlock<double> BlockPLossTotal;                  // kg P a year
  Table<double, kBlockDim, 6> BlockPLossComponents;  // [block][term 1..5], kg P/ha/yr
  PerBlock<double> BlockUrineNLoad, BlockDCDLeachingReduction, BlockDCDN2OReduction, BlockDirectN2O;
  PerBlock<double> BlockSeedWeight, BlockRegrassedArea;
  // What each block's fertiliser stage leaves for the farm accounts, a year per ha of block: the
  // products of the two kinds (urea; every other fertiliser), the lime rate (also the lime product of
  // the footprint), the other (organic) input rate and the N those inputs hold; the months with
  // fertiliser of each kind, and the lime and other-input applications.
  PerBlock<double> BlockFertLime;                           // kg/ha
  PerBlock<double> BlockNFertProduct, BlockFertProduct;     // kg/ha
  PerBlock<double> BlockOrganicProduct, BlockHeldOrganicN;  // kg/ha, kg N/ha
  PerBlock<int> BlockNFertApplications, BlockFertApplications, BlockLimeApplications,
      BlockOrganicApplications;
  // Values the block models leave for the report, riparian and wetland models.
  PerBlock<double> BlockExportedSupplementDM;  // kg DM
  PerBlock<double> BlockMaintenanceK;          // kg K/ha of the pastoral maintenance step
  BlockByMonth<double> BlockSoilPassReportRow;
  // What the crop block model leaves for the farm greenhouse-gas and energy account: the crop and
  // fodder-crop blocks' 11-category fractions (each row summing to 1), per block the crop energy
  // (to which a cut-and-carry block adds its own), MJ a year of the block, and the cultivation
  // energy as the crop's diesel, L/ha a year.
  Table<double, kBlockDim, 12> BlockCropGHGFractions;  // [block][category 1..11]
  PerBlock<double> BlockCropEnergy, BlockCultivationEnergy;

  // Per block and month.
  BlockByMonth<double> BlockMonthlyPastureME;
  BlockByMonth<int> BlockMonthlyPastureDigestibility;
  BlockByMonth<double> BlockMonthlyGrowthShare, BlockMonthlyPastureN, BlockMonthlyPastureSecond,
      BlockMonthlyEF3, BlockMonthlyTemperature;

  // Per block and animal type or nutrient.
  BlockByType<bool> BlockAnimalTypePresent;
  BlockByType<double> BlockAnimalTypeShare;  // percent of the block's stock units
  BlockByNutrient BlockPastureConc, BlockMaintenanceAmounts, BlockOffBlockExcreta;
  Table<double, kBlockDim, 3, kNutrientDim> BlockOtherInputNutrientsA;  // [block][kind 1..2][nutrient]
  Table<double, kBlockDim, 4, kNutrientDim> BlockOtherInputNutrientsB;  // [block][kind 1..3][nutrient]

  // Per block, animal type and month.
  BlockByTypeByMonth<bool> BlockMonthlyAnimalPresence, BlockCropGrazingPresence, BlockCropGrazingTime;
  BlockByTypeByMonth<double> BlockMonthlyAnimalFraction, BlockClassGrazingFactor, BlockPastureIntake;
  // [block][animal type][month][nutrient], per ha of block.
  Table<double, kBlockDim, kAnimalDim, kMonthDim, kNutrientDim> BlockDungExcreta, BlockUrineExcreta;

  // Supplement passes (kg DM, MJ ME, kg fresh weight, kg nutrient).
  PerType<double> ImportedShedDM, StoredShedDM, RemovedShedDM, ImportedShedME, StoredShedME, RemovedShedME;
  PerType<double> ImportedFeedPadDM, StoredFeedPadDM, RemovedFeedPadDM, ImportedFeedPadME, StoredFeedPadME,
      RemovedFeedPadME;
  PerType<double> ImportedPadDM, StoredPadDM, RemovedPadDM, ImportedPadME, StoredPadME, RemovedPadME;
  PerType<double> ImportedPaddockDM, StoredPaddockDM, RemovedPaddockDM, ImportedPaddockME, StoredPaddockME,
      RemovedPaddockME;
  TypeByMonth<double> ImportedPaddockMonthDM, StoredPaddockMonthDM, RemovedPaddockMonthDM,
      ImportedPaddockMonthME, StoredPaddockMonthME, RemovedPaddockMonthME, ImportedPaddockMonthForageME;
  PerType<double> ImportedShedFresh, StoredShedFresh, RemovedShedFresh, ImportedFeedPadFresh,
      StoredFeedPadFresh, RemovedFeedPadFresh, ImportedPadFresh, StoredPadFresh, RemovedPadFresh,
      ImportedPaddockFresh, StoredPaddockFresh, RemovedPaddockFresh;
  PerBlock<double> ImportedPaddockBlockDM, StoredPaddockBlockDM, RemovedPaddockBlockDM,
      RemovedSuppBlockHarvest;
  Table<double, kBlockDim, 17> RemovedSuppItemDM;  // [block][item 1..16]
  PerType<double> RemovedSuppTypeDM;
  BlockByType<double> RemovedSuppSourceTypeDM;
  PerBlock<double> RemovedSuppOffFarmDM, RemovedSuppToStorageDM, SuppWrappedDM;
  BlockByTypeByMonth<bool> BlockRemovedSuppFeeding;
  TypeByMonth<double> LeftoverPadDM, LeftoverPadME, LeftoverPaddockDM, LeftoverPaddockME;
  // Crop ME eaten by place, MJ [type][month]: shed, feed pad, wintering pad, fed on blocks and
  // grazed in situ; written by the crop pre-pass of the block models.
  TypeByMonth<double> CropShedME, CropFeedPadME, CropPadME, CropPaddockME, CropInSituME;
  PerNutrient ImportedSuppNutrient, StoredSuppNutrient, RemovedSuppOffFarmNutrient,
      RemovedSuppToStorageNutrient, ImportedSuppStorageLoss, RemovedSuppStorageLoss, SuppStackLeakage;
  TypeByNutrient ImportedSuppShedIntake, ImportedSuppFeedPadIntake, ImportedSuppWinteringPadIntake,
      StoredSuppShedIntake, StoredSuppFeedPadIntake, StoredSuppWinteringPadIntake, RemovedSuppShedIntake,
      RemovedSuppFeedPadIntake, RemovedSuppWinteringPadIntake;
  TypeByNutrient SuppShedWaste, SuppFeedPadWaste, SuppWinteringPadWaste, RemovedSuppShedWaste,
      RemovedSuppFeedPadWaste, RemovedSuppWinteringPadWaste;
  BlockByNutrient RemovedSuppBlockHarvestNutrient, ImportedSuppBlockNutrient, StoredSuppBlockNutrient,
      RemovedSuppBlockNutrient;
  PerBlock<double> SuppResidueN, SuppResidueDM;
  // Supplement nutrient partition: the residues of supplements removed from blocks, kg/ha, kept
  // apart from SuppResidueN/DM so that the partition pass, which refills those, cannot wipe them.
  // No step of a block's soil pass takes either pair, and nothing else reads them.
  PerBlock<double> RemovedSuppResidueN, RemovedSuppResidueDM;
  // Supplement nutrient partition: the leakage of imported and of removed silage stacks, each
  // cleared by its own pass; SuppStackLeakage, which the farm budget reads, is kept as their sum.
  PerNutrient ImportedSuppStackLeakage, RemovedSuppStackLeakage;
  PerNutrient LeftoverCompostedNutrient, RemovedLeftoverCompostedNutrient, LeftoverExportedNutrient,
      RemovedLeftoverExportedNutrient;
  TypeByNutrientByMonth LeftoverPadNutrients, RemovedLeftoverPadNutrients, LeftoverPaddockNutrients,
      RemovedLeftoverPaddockNutrients;
  TypeByNutrient LeftoverPadWaste, RemovedLeftoverPadWaste;
  BlockByNutrient LeftoverBlockNutrient, RemovedLeftoverBlockNutrient;
  TypeByNutrient MineralSupplementNutrient;

  // Imported effluents of the run.
  PerNutrient ImportedDairyLiquid, ImportedDairySolid, ImportedPigLiquid, ImportedPigScreenSolids,
      ImportedPigPondSolids;
  PerMonth ImportedDairyLiquidMonthlyN;

  // Per animal type and month: the type has animals on the farm in the month.
  TypeByMonth<bool> MonthlyStockPresence;

  // Set or cleared by the stage that owns them, not by ClearModelResults: the block passes (fodder
  // rotation totals, recycled outwash, artificial wetlands), the production set-up (terrain factor)
  // and the animal production reset (the production results below).
  struct TFodderRotationTotals {
    bool RotatesThroughPastoralBlocks = false;
    double FodderCropArea = 0.0;        // ha of the fodder-crop blocks
    double RotationPastoralArea = 0.0;  // ha of the pastoral blocks with PastureBlockType 2
    Table<double, 5> EffluentTotals;    // [1..4]
    Table<double, 9, kBlockDim, kMonthDim> BlockMonthlyEffluent;  // [table 1..8][block][month]
  } FodderRotationTotals;
  // The fertiliser months of the pastoral blocks the fodder crops rotate through, kg for the block
  // by month of year: [1] N of the five forms, [2] applied, [3] held and [4] weighted organic N.
  // Written by the pastoral fertiliser stage, read by the fodder-crop copy, cleared with the
  // rotation totals by the block pre-pass and final pass.
  Table<double, 5, kBlockDim, kMonthDim> FodderRotationFertiliser;  // [series 1..4][block][month]
  PerNutrient RecycledOutwashTotals;             // kg, summed over the blocks in the final pass
  Table<double, 5> FarmArtificialWetlandTotals;  // [1..4]
  PerType<double> AnimalTerrainFactor;           // mean topography class of the blocks carrying the type

  // Animal production results.
  TypeByMonth<double> AnimalOffFarmME;  // MJ eaten while grazed off
  PerType<double> BreedingStockME;      // MJ a year
  PerMonth SheepTradingME;
  Table<double, 3, kMonthDim> ReplacementOffFarmME;  // [year 1..2][month], MJ
  PerMonth DairyMonthlyProductionRatio, DairyMonthlyProductionShare;
  PerMonth DairyLactationMEShare, DairyLactationMEDistribution;
  Table<int32_t, kMonthDim> DairyBreedingCowsByMonth;
  PerType<int32_t> KeptBreedingNumbers;
  PerType<double> ProductShareOfKeptStock;
  bool AnimalsOffFarmFlag = false;
  bool ReplacementsOffFarmFlag = false;
  PerType<double> LiveweightBrought, LiveweightReared, LiveweightGrown, LiveweightSoldYoung,
      LiveweightSoldCull, LiveweightGrazedOff, GrazeOffTransport;  // kg, and kg km
  double BeefMalePercent = 0.0;
  bool VelvetAntlerProduced = false;
  double WoolProduced = 0.0;  // kg a year
  double VelvetAntlerTransport = 0.0, ReplacementTransportA = 0.0, ReplacementTransportB = 0.0,
         SheepSoldLiveweightA = 0.0, SheepSoldLiveweightB = 0.0, MilkGHGAllocation = 0.0,
         WoolGHGAllocationBreeding = 0.0, WoolGHGAllocationTrading = 0.0, VelvetGHGAllocation = 0.0,
         SheepClassWoolA = 0.0, SheepClassWoolB = 0.0, SheepClassWoolC = 0.0;

  // Feed demand, pasture eaten and intake by place.
  TypeByMonth<double> AnimalPastureMEIntake, AnimalMonthlyDMIntake, AnimalFarmSupplementME,
      AnimalImportedFeedMEReport, AnimalOtherImportedMEReport, AnimalCropME;
  PerType<double> AnnualPastureDemand;                                             // kg DM
  // Feed-supply check: ME by source fed at each place [type][month][source]: shed and feed pad
  // 1 imported, 2 farm-grown supplement, 3 crop; wintering pad and paddocks add 4 leftovers.
  Table<double, kAnimalDim, kMonthDim, 4> AnimalShedFeedBreakdown, AnimalFeedPadFeedBreakdown;
  Table<double, kAnimalDim, kMonthDim, 5> AnimalPadFeedBreakdown, AnimalPaddockFeedBreakdown;
  // The tables only the feed-supply check writes (MonthlyPastureDemand, AnnualPastureDemand, the
  // ME tables above but AnimalMonthlyDMIntake, which the intake writes too, the four breakdowns, and
  // the feed sources and series) are as the model results' reset of a run left them: set by that
  // reset, taken by the check, which then need not clear them again. A reset that was not a run's
  // leaves it false: its caller may write any table.
  bool FeedSupplyTablesClear = false;
  PerBlock<double> BlockPastureUtilisation, BlockPastureEaten, BlockPastureGrown;  // fraction; kg DM/ha/yr
  BlockByType<double> BlockAnimalPastureEaten;
  BlockByNutrient BlockProductRemovalPerHa, BlockMineralBalancePerHa;  // kg/ha/yr

  // --- Animal nutrient intake and excreta (rebuilt by every CalcAnimalNutrientIntake; kg a year
  // of the farm unless said). Excreta left off the paddocks, by animal type and nutrient, for the
  // farm effluent system; their monthly N (and pad P) [type][month]; dung DM [type], kg DM.
  TypeByNutrient ExcretaShedNutrients, ExcretaYardNutrients, ExcretaFeedPadNutrients,
      ExcretaStandoffNutrients, ExcretaPadNutrients;
  TypeByMonth<double> ExcretaShedNMonthly, ExcretaFeedPadNMonthly, ExcretaStandoffNMonthly, ExcretaPadNMonthly,
      ExcretaPadPMonthly;
  PerType<double> DungDMShed, DungDMYard, DungDMFeedPad, DungDMStandoff, DungDMPad, DungDMPaddock;
  TypeByMonth<double> AnimalExcretaN;  // N excreted after products
  TypeByNutrient AnimalProductNutrientsFromPad, AnimalMineralNutrientsOnPad;
  // Nutrients the feeding places move to or from each block, kg [table 1..5][block][nutrient]; the
  // pastoral model takes them per ha as its five animal transfer terms.
  std::array<BlockByNutrient, 6> BlockFeedingAreaNutrients;
  PerMonth SheepTradingDMIntake;         // kg DM of the trading sheep
  Table<double, 5> OtherStockDMIntake;   // [kind 1..4], kg DM
  // --- end of animal nutrient intake and excreta

  // Liveweight flows of the stock reconciliation (kg, and kg km), cleared with the per-type tables.
  PerType<double> AnimalLiveweightGrazedOff, AnimalGrazeOffTransport;
  double ReplacementTransportOut = 0.0, ReplacementTransportIn = 0.0, ReplacementLiveweightTotal = 0.0,
         DeerSoldHalfLiveweight = 0.0;
  // Sheep sales in kg; adult means 9 months of age or more.
  double SheepSalesBreedingAdult = 0.0, SheepSalesBreedingYoung = 0.0, SheepSalesOtherAdult = 0.0,
         SheepSalesOtherYoung = 0.0;

  // Stock reconciliation outputs (cleared with the per-type tables; each routine clears its own).
  double SheepOtherLambME = 0.0;  // MJ a year of lambs at foot of the non-breeding rows
  PerMonth SheepLambMonthlyME;    // MJ of all lambs at foot
  double SheepFineWoolMEShare = 0.0, SheepMidWoolMEShare = 0.0, SheepStrongWoolMEShare = 0.0;  // of sheep ME
  double DeerStagME = 0.0;  // MJ a year of the male deer
  int32_t GoatMilkTotal = 0;
  double GoatMilkPerDoeMonth = 0.0;
  // The does' lactation ME of the month over the goats' ME of the month, and over the year's lactation
  // ME; 0 in months without milk production.
  PerMonth GoatMonthlyProductionRatio, GoatMonthlyProductionShare;
  double GoatMilkAllocation = 0.0;
};
extern TModelWorkingArrays ModelWorkingArrays;

// ---------------------------------------------------------------------------------------------
// Resets.

// Resets the result tables of one case (1..5) before the case is checked and run.
void ClearScenarioResults(int caseIndex);
// Resets the working state before every run.
void ClearModelResults();
void ClearWorkingTablesA();
void ClearWorkingTablesB();
void ClearWorkingTablesC();
void ClearWorkingTablesD();
// The resets of a run of a farm of `blocks` blocks. Each clears the tables indexed by slot or block
// only as far as anything can have been written since the previous reset: the blocks of the run
// before, or every block when that reset was not a run's (the plain resets above, which leave the
// tables to their callers). Farms of more than 30 blocks are refused before anything is written.
void ClearScenarioResultsForRun(int caseIndex, int blocks);
void ClearModelResultsForRun(int blocks);
// A path other than a run's that writes the working tables' rows of `blocks` blocks (the set-up of a
// case the input checks refused) records them, so that the next run's reset clears them too.
void NoteModelBlocksWritten(int blocks);
void ClearWorkingTablesE();
// The supplement tables by the pass that fills them, their block rows as far as BlockRowsOfRun;
// ClearWorkingTablesE clears all three whole.
void ClearSupplementFeedTables();
void ClearSupplementPartitionTables();
void ClearRemovedSupplementNutrients();
// SuppStackLeakage := the imported plus the removed stack leakage.
void SumSuppStackLeakage();

// The blocks a run may write until the next reset of the working tables: the farm's blocks after
// ClearModelResultsForRun, every block after any other reset; never fewer than ModelBlockCount.
int BlockRowsOfRun();
// How far the tables of a stage kept outside the working arrays can hold anything: a clear covers
// the rows of the run before as well as those of this run.
class TBlockRowReach {
 public:
  // The last block row to clear now; the rows after it are still as a reset left them.
  int RowsToClear() {
    const int run = BlockRowsOfRun();
    const int rows = std::max(written_, run);
    written_ = run;
    return rows;
  }

 private:
  int written_ = kMaxBlocks;
};
// Zeroes rows 0..rows of index Dim (0 or 1) of a table of numbers, every other index whole.
template <std::size_t Dim, class T>
void ZeroBlockRows(T& table, int rows) {
  static_assert(Dim <= 1 && T::Extent(Dim) == kBlockDim, "index Dim must be the block");
  static_assert(std::is_arithmetic_v<typename T::value_type>, "a table of numbers");
  const std::size_t n = static_cast<std::size_t>(std::clamp(rows, 0, kMaxBlocks) + 1);
  const std::size_t outer = Dim == 0 ? 1 : T::Extent(0);
  const std::size_t stride = T::size() / outer;     // one value of the index before Dim
  const std::size_t row = stride / T::Extent(Dim);  // one block row
  for (std::size_t k = 0; k < outer; ++k)
    std::fill_n(table.data() + k * stride, n * row, typename T::value_type{});
}
// Sets a struct of tables to its initial value where it stands, without a temporary of its size.
template <class T>
void ResetInPlace(T& value) {
  static_assert(std::is_trivially_destructible_v<T>, "only plain tables and numbers");
  ::new (static_cast<void*>(std::addressof(value))) T{};
}
// Shut-down: release every string the tables hold.
void ReleaseReportTables();
void ReleaseModelWorkingArrays();

}  // namespace tarvo::farm
