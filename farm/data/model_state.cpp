#include "farm/data/model_state.h"

#include <algorithm>
#include <string>
#include <type_traits>

namespace tarvo::farm {

TBlockNutrientBudget BlockNutrientBudget;
TReportStringTables ReportStringTables;
TRunResultTables RunResultTables;
TModelWorkingArrays ModelWorkingArrays;
TCaseReportTables CaseReportTables;
TEffluentModelResults EffluentModelResults;
TFarmEffluentOutputs FarmEffluentOutputs;  // farm effluent system
TOutdoorPigBlockTables OutdoorPigBlockTables;  // outdoor pig model
TPondPartitionInputs PondPartitionInputs;      // farm effluent system
TAnimalFeedReportTables AnimalFeedReportTables;

void ThrowTableIndexError(int index, std::size_t extent) {
  throw std::out_of_range("Table index " + std::to_string(index) + " outside 0.." +
                          std::to_string(extent - 1));
}

namespace {

// Empties n elements from p: a text is cleared in place (its storage is kept for the next run),
// any other value set to its zero.
template <class T>
void ZeroRange(T* p, std::size_t n) {
  if constexpr (std::is_same_v<T, std::string>) {
    for (std::size_t k = 0; k < n; ++k) p[k].clear();
  } else {
    std::fill_n(p, n, T{});
  }
}

template <class... Ts>
void Zero(Ts&... tables) {
  (ZeroRange(tables.data(), Ts::size()), ...);
}

// One case of each case-outermost table.
template <class... Ts>
void ZeroCase(int c, Ts&... tables) {
  (
      [&](auto& t) {
        using T = std::remove_reference_t<decltype(t)>;
        const std::size_t caseStride = T::size() / T::Extent(0);
        if constexpr (kCheckedTables)
          if (c < 0 || static_cast<std::size_t>(c) >= T::Extent(0)) ThrowTableIndexError(c, T::Extent(0));
        ZeroRange(t.data() + static_cast<std::size_t>(c) * caseStride, caseStride);
      }(tables),
      ...);
}

// Slots 0..blocks of one case of case-outermost tables indexed [case][slot or block]...: the part
// that a run of at most `blocks` blocks can have written.
template <class... Ts>
void ZeroCaseSlots(int c, int blocks, Ts&... tables) {
  (
      [&](auto& t) {
        using T = std::remove_reference_t<decltype(t)>;
        static_assert(T::Extent(1) == kSlotDim, "the second index must be the slot or block");
        const std::size_t caseStride = T::size() / T::Extent(0);
        const std::size_t slotStride = caseStride / T::Extent(1);
        ZeroRange(t.data() + static_cast<std::size_t>(c) * caseStride,
                  static_cast<std::size_t>(blocks + 1) * slotStride);
      }(tables),
      ...);
}

// Blocks 0..blocks of tables indexed [block]...: the part a run of at most `blocks` blocks can have
// written.
template <class... Ts>
void ZeroBlocks(int blocks, Ts&... tables) {
  (
      [&](auto& t) {
        using T = std::remove_reference_t<decltype(t)>;
        static_assert(T::Extent(0) == kBlockDim, "the first index must be the block");
        ZeroRange(t.data(), static_cast<std::size_t>(blocks + 1) * (T::size() / T::Extent(0)));
      }(tables),
      ...);
}

int BoundedBlocks(int blocks) { return std::clamp(blocks, 0, kMaxBlocks); }

// How far each group of tables can hold anything since its last reset: [case] for the case tables,
// 0 for the case-free run tables; every block after a reset that was not a run's.
Table<int, kCaseDim> ScenarioBlocksWritten = [] {
  Table<int, kCaseDim> t;
  t.Fill(kMaxBlocks);
  return t;
}();
int ModelBlocksWritten = kMaxBlocks;
// Whether the run's tables no stage writes (LysimeterMonthA and LysimeterMonthB) can hold
// anything: only a caller after a reset that was not a run's can have written them. A stage that
// comes to write one of them takes it out of this group.
bool CallerRunTablesHeld = true;

// How much of one case's results a reset clears.
struct TScenarioReach {
  int blocks;             // slots 0..blocks of the slot- and block-indexed tables
  int stockPresenceRows;  // rows 1..stockPresenceRows of the stock presence table
  uint32_t dietTypes;     // the animal types of the diet-by-source tables
  uint32_t intakeTypes;   // the animal types of the DM intake report
  uint32_t irrigationBlocks;  // the blocks of the irrigation labels and values
  bool dataRequirementRows;  // rows 0..held of each slot of the data-requirement table, not every row
  bool callerRunTables;      // the run's tables no stage writes
};

void ClearScenarioResultsOfBlocks(int c, const TScenarioReach& reach);
void ClearModelResultsOfBlocks(int blocks);
void ClearWorkingTablesAOfBlocks(int blocks);
void ClearWorkingTablesCOfBlocks(int blocks);
void ClearWorkingTablesDOfBlocks(int blocks);
void ClearWorkingTablesEOfBlocks(int blocks);
void ClearSupplementFeedTablesOfBlocks(int blocks);
void ClearSupplementPartitionTablesOfBlocks(int blocks);
void ClearRemovedSupplementNutrientsOfBlocks(int blocks);

void ClearCaseRows(Table<std::string, kCaseDim, 10>& t, int c, int count) {
  for (int r = 0; r < count; ++r) t(c, r).clear();
}
void ClearCaseRows(Table<std::string, kCaseDim, 9>& t, int c, int count) {
  for (int r = 0; r < count; ++r) t(c, r).clear();
}

void ClearBlockInputFlags(TBlockInputFlags& f, int blocks) {
  ZeroBlocks(blocks, f.Snow, f.SoilTypeChosen, f.WetlandData, f.PastoralRiparianData, f.MonthlyPastureQuality,
       f.MonthlyPastureN, f.MonthlyPastureP, f.PastureData, f.IrrigationWaterData, f.RiparianBlockData,
            f.WetlandContributions, f.LimeData, f.PriorAnimalData, f.EffluentMonths);
}

// Swapping with an empty string frees the storage, which assigning one may keep.
void ReleaseText(std::string& text) { std::string().swap(text); }

template <class T>
void Release(T& table) {
  for (std::size_t k = 0; k < T::size(); ++k) ReleaseText(table.data()[k]);
}

}  // namespace

void ClearScenarioResults(int c) {
  ClearScenarioResultsOfBlocks(c, {kMaxBlocks, kStockPresenceRows, kAllAnimalTypes, kAllAnimalTypes,
                                  kAllIrrigationBlocks, false, true});
  if (c >= 1 && c <= kMaxCases) {
    ReportStringTables.DataRequirementRowsHeld[static_cast<std::size_t>(c)].fill(kDataRequirementRows);
    RunResultTables.FeedBalanceTableClear = false;  // the caller may write it next
    ScenarioBlocksWritten(c) = ScenarioBlocksWritten(0) = kMaxBlocks;
    CallerRunTablesHeld = true;
    ReportStringTables.StockPresenceRowsHeld[static_cast<std::size_t>(c)] = kStockPresenceRows;
    ReportStringTables.DietTypesHeld[static_cast<std::size_t>(c)] = kAllAnimalTypes;
    ReportStringTables.IntakeReportTypesHeld[static_cast<std::size_t>(c)] = kAllAnimalTypes;
    ReportStringTables.IrrigationBlocksHeld[static_cast<std::size_t>(c)] = kAllIrrigationBlocks;
  }
}

void ClearScenarioResultsForRun(int c, int blocks) {
  if (c < 1 || c > kMaxCases) return;
  const int runBlocks = BoundedBlocks(blocks);
  int& stockPresenceRows = ReportStringTables.StockPresenceRowsHeld[static_cast<std::size_t>(c)];
  uint32_t& dietTypes = ReportStringTables.DietTypesHeld[static_cast<std::size_t>(c)];
  uint32_t& intakeTypes = ReportStringTables.IntakeReportTypesHeld[static_cast<std::size_t>(c)];
  uint32_t& irrigationBlocks = ReportStringTables.IrrigationBlocksHeld[static_cast<std::size_t>(c)];
  ClearScenarioResultsOfBlocks(c, {std::max(ScenarioBlocksWritten(c), ScenarioBlocksWritten(0)), stockPresenceRows,
                                  dietTypes, intakeTypes, irrigationBlocks, true, CallerRunTablesHeld});
  irrigationBlocks = 0;
  ReportStringTables.DataRequirementRowsHeld[static_cast<std::size_t>(c)].fill(0);
  RunResultTables.FeedBalanceTableClear = true;
  stockPresenceRows = 0;  // row 0 is the builder's
  dietTypes = intakeTypes = 0;
  CallerRunTablesHeld = false;
  ScenarioBlocksWritten(c) = ScenarioBlocksWritten(0) = runBlocks;
  // Should the run write the tables of another case, those count its blocks too.
  for (int other = 1; other <= kMaxCases; ++other)
    if (other != c) ScenarioBlocksWritten(other) = std::max(ScenarioBlocksWritten(other), runBlocks);
}

namespace {

// Rows 1..rows of one case's stock presence table, every animal type and month.
void ClearStockPresenceRows(int c, int rows) {
  auto& texts = ReportStringTables.CaseStockPresenceTexts;
  const int last = std::clamp(rows, 0, kStockPresenceRows);
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int row = 1; row <= last; ++row) ZeroRange(&texts(c, t, row, 1), 12);
}

// The rows of the animal types in `types` (bit t for type t) of one case's diet-by-source tables.
void ClearDietTypes(int c, uint32_t types) {
  TReportStringTables& r = ReportStringTables;
  CaseTypeMonthTexts* const tables[] = {
      &r.DietSourceTexts1,      &r.DietSourceTexts2,      &r.DietSourceTexts3,      &r.DietSourceTexts4,
      &r.DietSourceTexts5,      &r.DietSourceShareTexts1, &r.DietSourceShareTexts2, &r.DietSourceShareTexts3,
      &r.DietSourceShareTexts4, &r.DietSourceShareTexts5, &r.DietSupplyRatioTexts};
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if ((types & (1u << t)) == 0) continue;
    for (CaseTypeMonthTexts* table : tables) ZeroRange(&(*table)(c, t, 0), 13);
  }
}

// The cells of the animal types in `types` (bit t for type t) of one case's DM intake report.
void ClearIntakeReportTypes(int c, uint32_t types) {
  auto& report = ReportStringTables.AnimalDMIntakeReport;
  for (int t = 1; t <= kAnimalTypes; ++t)
    if ((types & (1u << t)) != 0) ZeroRange(&report(c, t, 1), kIntakeReportCells);
}

// The blocks in `blocks` (bit k for block k) of one case's irrigation labels and values.
void ClearIrrigationBlocks(int c, uint32_t blocks) {
  TReportStringTables& r = ReportStringTables;
  constexpr std::size_t kPerBlock = kMonthDim * 6;
  for (int k = 0; k <= kMaxBlocks; ++k) {
    if ((blocks & (1u << k)) == 0) continue;
    ZeroRange(&r.CaseIrrigationLabels(c, k, 0, 0), kPerBlock);
    ZeroRange(&r.CaseIrrigationValues(c, k, 0, 0), kPerBlock);
  }
}

// Rows 0..held of each slot of one case's data-requirement table.
void ClearDataRequirementRows(int c) {
  TDataRequirementTable& t = ReportStringTables.DataRequirementTable;
  const auto& held = ReportStringTables.DataRequirementRowsHeld[static_cast<std::size_t>(c)];
  for (int slot = 0; slot <= kMaxBlocks; ++slot) {
    const int rows = std::clamp(held[static_cast<std::size_t>(slot)], 0, kDataRequirementRows);
    if (rows == 0) continue;
    const auto n = static_cast<std::size_t>(rows + 1);
    ZeroRange(&t.Label(c, slot, 0), n);
    ZeroRange(&t.Basis(c, slot, 0), n);
    ZeroRange(&t.Unit(c, slot, 0), n);
    ZeroRange(&t.Value(c, slot, 0), n);
  }
}

void ClearScenarioResultsOfBlocks(int c, const TScenarioReach& reach) {
  if (c < 1 || c > kMaxCases) return;  // no such case: nothing to clear
  const int n = BoundedBlocks(reach.blocks);
  ZeroCaseSlots(c, n, BlockNutrientBudget);

  TRunResultTables& run = RunResultTables;
  if (c == 1) {
    run.CaseReportMessages[0].clear();
    run.CaseReportMessages[1].clear();
    run.GHGFactorSourceNote.clear();
    run.CaseReportMessageCounts = {0, 0};
    run.ReportFertiliserCosts.Fill(0.0);
  }

  TReportStringTables& r = ReportStringTables;
  if (reach.dataRequirementRows) {
    ClearDataRequirementRows(c);
  } else {
    ZeroCaseSlots(c, n, r.DataRequirementTable.Label, r.DataRequirementTable.Basis, r.DataRequirementTable.Unit,
                  r.DataRequirementTable.Value);
  }
  ZeroCaseSlots(c, n, r.BlockOtherValueLabels, r.BlockOtherValueTexts, r.BlockOtherValueCount);
  ZeroCaseSlots(c, n, r.BudgetInputRows, r.BudgetOutputRows, r.BudgetChangeRows, r.BudgetInputRowCodes,
                r.BudgetOutputRowCodes, r.BudgetChangeRowCodes, r.BudgetInputRowCount, r.BudgetOutputRowCount,
                r.BudgetChangeRowCount);
  ZeroCaseSlots(c, n, r.BlockComments, r.BlockPLossTexts, r.BlockMaintenanceTexts, r.BlockMaintenanceMessages);
  for (int table = 0; table <= kSoilMonthTables; ++table)
    std::fill_n(&r.BlockSoilMonthTables(c, table, 0, 0), static_cast<std::size_t>(n + 1) * kMonth24Dim, 0.0);
  ClearStockPresenceRows(c, reach.stockPresenceRows);

  ZeroCase(c, r.CaseNames, r.CaseNWetlandRemoved, r.CaseNLossOffBlocks, r.CaseNLossAfterWetlands,
           r.CaseNLossAfterWetlandsPerHa, r.CasePRiparianRemoved, r.CasePLossOffBlocks,
           r.CasePLossAfterRiparian, r.CasePLossAfterRiparianPerHa);
  ZeroCase(c, r.CasePastoralArea, r.CaseBlockCount, r.CaseHasEffluentArea, r.CaseHasPondPLoss,
           r.CaseHasFodderArea, r.CaseDrainageNotApplicable, r.CaseLysimeterPLossFlag);
  ZeroCaseSlots(c, n, r.CaseBlockNames, r.CaseBlockAreaTexts, r.CaseBlockTypes);
  ZeroCase(c, r.CaseNSummaryValues, r.CaseOverviewValues, r.CaseEffluentSummary, r.CaseNonEffluentMaintenance,
           r.CaseGHGSummary, r.CaseEnergySummary, r.CaseGHGByCategory, r.CaseEnergyByCategory,
           r.CaseGHGByProduct, r.CaseEnergyByProduct);
  // All ten rows: a farm without pastoral area writes none of rows 6..9, so a kept row would show the
  // previous run's share.
  ClearCaseRows(r.CasePSummaryValues, c, 10);
  ClearCaseRows(r.CaseOverviewRanges, c, 6);
  ZeroCaseSlots(c, n, r.BlockNLossTexts, r.BlockDrainageOver113, r.CaseBlockMonthlyTexts);
  ZeroCase(c, r.MonthlyFeedTextsA, r.MonthlyFeedTextsB, r.MonthlyMETexts);
  ClearDietTypes(c, reach.dietTypes);
  ZeroCaseSlots(c, n, r.BlockStockingRates);
  ZeroCase(c, r.FarmStockingRates, r.CaseStockByType);
  ZeroCaseSlots(c, n, r.CaseIrrigationSystemNames);
  ClearIrrigationBlocks(c, reach.irrigationBlocks);
  ClearIntakeReportTypes(c, reach.intakeTypes);
  ZeroCaseSlots(c, n, r.BlockPastureReportCells, r.CropOtherValueNumbers, r.BlockEffluentMaintenanceTexts);
  ZeroCaseSlots(c, n, r.BlockMaintenanceComparisonA, r.BlockMaintenanceComparisonB, r.BlockMaintenanceKNotes,
                r.BlockMaintenanceCompareTextsA, r.BlockMaintenanceCompareTextsB, r.BlockMaintenanceNutrientTexts,
                r.BlockRelativeYieldTexts);
  ZeroCaseSlots(c, n, r.BlockMonthlyClimateTexts, r.BlockClimateSourceTexts, r.BlockLysimeterUrineFlag);
  ZeroCase(c, r.CaseGHGRows, r.CaseEnergyRows, r.CaseGHGCategoryTotals, r.CaseEnergyCategoryTotals,
           r.CaseEntericMethane);
  TCaseReportTables& report = CaseReportTables;
  report.ReportEffluentFlags(c) = false;
  ZeroCase(c, report.EffluentAreaMarkHash, report.EffluentAreaMarkBang, report.EffluentKMarkNotApplicable,
           report.EffluentKMarkStar);
  // Not touched: CaseTotalArea and BlockMaintenanceSummaryTexts (their builders overwrite them).

  // Case-free tables of the current run, whatever the case.
  ZeroBlocks(n, run.BlockMonthlySoilTerms, run.BlockMonthlyGHGA, run.BlockMonthlyGHGB, run.BlockMonthlyGHGC,
             run.BlockMonthlyNineValues, run.IrrigationMonthTexts);
  // Built only for a farm with animals whose run reached the report: no other farm's animals show.
  Zero(run.AnimalMEByLocationTexts);
  if (reach.callerRunTables) ZeroBlocks(n, run.LysimeterMonthA, run.LysimeterMonthB);
  Zero(run.AnimalFeedBalanceTable);
}

}  // namespace

// Block and per-type tables of the set-up.
void ClearWorkingTablesA() {
  ClearWorkingTablesAOfBlocks(kMaxBlocks);
  ModelBlocksWritten = kMaxBlocks;
}

namespace {
void ClearWorkingTablesAOfBlocks(int blocks) {
  const int n = BoundedBlocks(blocks);
  TModelWorkingArrays& w = ModelWorkingArrays;
  ZeroBlocks(n, w.ModelBlockNames, w.ModelBlockTypes, w.ModelBlockAreas, w.BlockSoilOrder, w.BlockSoilGroup,
       w.BlockTopographyClass, w.BlockHighSupplementRemoval, w.BlockMerino, w.BlockFinishingBeef,
       w.BlockFinishingDeer, w.BlockStreamAccess, w.BlockInFodderRotation, w.BlockReceivesLiquidEffluent,
       w.BlockCarriesAnimals, w.BlockFloodIrrigated, w.BlockSubsoilClay, w.BlockDrainageClass,
       w.BlockDrainageSelect, w.BlockSoilFactor, w.FruitLoadFlag);
  ClearBlockInputFlags(w.BlockInputFlags, n);
  ZeroBlocks(n, w.BlockAnnualDrainage, w.BlockAnnualIrrigation, w.BlockAnnualRunoff, w.BlockProfileAvailableWater,
       w.BlockAnnualGrowth, w.BlockRelativeYield,
       w.BlockUnderstoreyFactor, w.BlockSowsPerHa, w.BlockPLossTotal, w.BlockPLossComponents,
       w.BlockUrineNLoad, w.BlockDCDLeachingReduction, w.BlockDCDN2OReduction, w.BlockDirectN2O,
       w.BlockSeedWeight, w.BlockRegrassedArea, w.BlockFertLime, w.BlockExportedSupplementDM,
       w.BlockMaintenanceK, w.BlockSoilPassReportRow);
  ZeroBlocks(n, w.BlockNFertProduct, w.BlockFertProduct, w.BlockOrganicProduct, w.BlockHeldOrganicN,
       w.BlockNFertApplications, w.BlockFertApplications, w.BlockLimeApplications, w.BlockOrganicApplications);
  ZeroBlocks(n, w.BlockPastureUtilisation, w.BlockPastureEaten, w.BlockPastureGrown, w.BlockAnimalPastureEaten,
       w.BlockProductRemovalPerHa, w.BlockMineralBalancePerHa);
  // A cut-and-carry block adds to its crop energy entry.
  ZeroBlocks(n, w.BlockCropGHGFractions, w.BlockCropEnergy, w.BlockCultivationEnergy);
}
}  // namespace

// Animal type presence and the per-type tables of the animal models.
void ClearWorkingTablesB() {
  TModelWorkingArrays& w = ModelWorkingArrays;
  Zero(w.AnimalTypePresent, w.AnimalTypeStockUnits, w.AnimalAnnualME, w.WinterPadGrazingMethod,
       w.AutumnHardGrazing, w.AnimalUsesWinterPad, w.AnimalGrazedOff, w.DefaultStorageLossClass,
       w.DefaultPaddockUtilisationClass, w.DefaultFeederUtilisationClass, w.OtherStockUnits, w.PadAnimalTime,
       w.AnimalLiveweightBought, w.AnimalStandingLiveweight, w.AnimalBreedingStandingLiveweight,
       w.AnimalLiveweightSoldStore, w.AnimalLiveweightSoldWorks, w.AnimalBoughtTransport,
       w.AnimalLiveweightGrazedOff, w.AnimalGrazeOffTransport);
  w.ReplacementTransportOut = w.ReplacementTransportIn = w.ReplacementLiveweightTotal = 0.0;
  w.DeerSoldHalfLiveweight = 0.0;
  w.SheepSalesBreedingAdult = w.SheepSalesBreedingYoung = w.SheepSalesOtherAdult = w.SheepSalesOtherYoung =
      0.0;
  Zero(w.AnimalMonthlyME, w.MonthlyPastureDemand, w.PaddockMonthShare, w.RemovedPaddockMonthShare,
       w.MEMonthShare, w.MonthlyGrazeOffPercent, w.MonthlyPadPercent, w.MonthlyPadHours,
       w.MonthlyInShedPercent, w.MonthlyFeedPadPercent, w.MonthlyFeedPadHours, w.MonthlyStandOffPercent,
       w.MonthlyStandOffHours, w.MonthlyStockPresence, w.AnimalOnBlocks, w.AnimalGrazingOnBlocks,
       w.AnimalMonthlyPastureME, w.AnimalMonthlyPastureDigestibility, w.AnimalPastureMEIntake,
       w.AnimalMonthlyDMIntake, w.AnimalFarmSupplementME, w.AnimalImportedFeedMEReport,
       w.AnimalOtherImportedMEReport, w.AnimalCropME, w.AnnualPastureDemand);
  // Stock reconciliation outputs.
  w.SheepOtherLambME = w.SheepFineWoolMEShare = w.SheepMidWoolMEShare = w.SheepStrongWoolMEShare = 0.0;
  w.DeerStagME = w.GoatMilkPerDoeMonth = w.GoatMilkAllocation = 0.0;
  w.GoatMilkTotal = 0;
  Zero(w.SheepLambMonthlyME, w.GoatMonthlyProductionRatio, w.GoatMonthlyProductionShare);
  // Monthly feed allocation and feed-supply check.
  Zero(w.ShedMonthShare, w.FeedPadMonthShare, w.PadMonthShare, w.CropShedME, w.CropFeedPadME, w.CropPadME,
       w.CropPaddockME, w.CropInSituME, w.AnimalShedFeedBreakdown, w.AnimalFeedPadFeedBreakdown,
       w.AnimalPadFeedBreakdown, w.AnimalPaddockFeedBreakdown);
}

// Per-block monthly tables, shares, presence and intake.
void ClearWorkingTablesC() {
  ClearWorkingTablesCOfBlocks(kMaxBlocks);
  ModelBlocksWritten = kMaxBlocks;
}

namespace {
void ClearWorkingTablesCOfBlocks(int blocks) {
  const int n = BoundedBlocks(blocks);
  TModelWorkingArrays& w = ModelWorkingArrays;
  ZeroBlocks(n, w.BlockMonthlyPastureME, w.BlockMonthlyPastureDigestibility, w.BlockMonthlyGrowthShare,
       w.BlockMonthlyPastureN, w.BlockMonthlyPastureSecond, w.BlockMonthlyEF3, w.BlockMonthlyTemperature);
  ZeroBlocks(n, w.BlockAnimalTypePresent, w.BlockAnimalTypeShare, w.BlockPastureConc,
             w.BlockMaintenanceAmounts, w.BlockOffBlockExcreta, w.BlockOtherInputNutrientsA,
             w.BlockOtherInputNutrientsB);
  ZeroBlocks(n, w.BlockMonthlyAnimalPresence, w.BlockCropGrazingPresence, w.BlockCropGrazingTime,
       w.BlockMonthlyAnimalFraction, w.BlockClassGrazingFactor, w.BlockPastureIntake);
}
}  // namespace

// Excreta and animal products.
void ClearWorkingTablesD() {
  ClearWorkingTablesDOfBlocks(kMaxBlocks);
  ModelBlocksWritten = kMaxBlocks;
}

namespace {
void ClearWorkingTablesDOfBlocks(int blocks) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  Zero(w.AnimalDungExcreta, w.AnimalUrineExcreta, w.AnimalProductNutrients, w.AnimalBodyNutrients,
       w.AnimalNetProductNutrients);
  ZeroBlocks(BoundedBlocks(blocks), w.BlockDungExcreta, w.BlockUrineExcreta);
}
}  // namespace

// First-pass tables of the supplement feeding and the goat leftovers.
void ClearSupplementFeedTables() { ClearSupplementFeedTablesOfBlocks(BlockRowsOfRun()); }

namespace {
void ClearSupplementFeedTablesOfBlocks(int blocks) {
  const int n = BoundedBlocks(blocks);
  TModelWorkingArrays& w = ModelWorkingArrays;
  Zero(w.ImportedShedDM, w.StoredShedDM, w.RemovedShedDM, w.ImportedShedME, w.StoredShedME, w.RemovedShedME,
       w.ImportedFeedPadDM, w.StoredFeedPadDM, w.RemovedFeedPadDM, w.ImportedFeedPadME, w.StoredFeedPadME,
       w.RemovedFeedPadME, w.ImportedPadDM, w.StoredPadDM, w.RemovedPadDM, w.ImportedPadME, w.StoredPadME,
       w.RemovedPadME, w.ImportedPaddockDM, w.StoredPaddockDM, w.RemovedPaddockDM, w.ImportedPaddockME,
       w.StoredPaddockME, w.RemovedPaddockME);
  Zero(w.ImportedPaddockMonthDM, w.StoredPaddockMonthDM, w.RemovedPaddockMonthDM, w.ImportedPaddockMonthME,
       w.StoredPaddockMonthME, w.RemovedPaddockMonthME, w.ImportedPaddockMonthForageME);
  Zero(w.ImportedShedFresh, w.StoredShedFresh, w.RemovedShedFresh, w.ImportedFeedPadFresh,
       w.StoredFeedPadFresh, w.RemovedFeedPadFresh, w.ImportedPadFresh, w.StoredPadFresh, w.RemovedPadFresh,
       w.ImportedPaddockFresh, w.StoredPaddockFresh, w.RemovedPaddockFresh);
  ZeroBlocks(n, w.ImportedPaddockBlockDM, w.StoredPaddockBlockDM, w.RemovedPaddockBlockDM,
             w.RemovedSuppBlockHarvest, w.RemovedSuppItemDM, w.RemovedSuppSourceTypeDM,
             w.RemovedSuppOffFarmDM, w.RemovedSuppToStorageDM, w.SuppWrappedDM, w.BlockRemovedSuppFeeding);
  Zero(w.RemovedSuppTypeDM);
  Zero(w.LeftoverPadDM, w.LeftoverPadME, w.LeftoverPaddockDM, w.LeftoverPaddockME);
  w.RemovedSuppToStorageTotal = 0.0;  // summed anew by every feed pass
  w.ImportedPaddockFedDM = w.StoredPaddockFedDM = w.RemovedPaddockFedDM = 0.0;
}
}  // namespace

// Nutrient tables of imported and stored supplements and their leftovers, the minerals and the
// supplement residues: what the partition pass fills.
void ClearSupplementPartitionTables() { ClearSupplementPartitionTablesOfBlocks(BlockRowsOfRun()); }

namespace {
void ClearSupplementPartitionTablesOfBlocks(int blocks) {
  const int n = BoundedBlocks(blocks);
  TModelWorkingArrays& w = ModelWorkingArrays;
  Zero(w.ImportedSuppNutrient, w.StoredSuppNutrient, w.ImportedSuppStorageLoss, w.ImportedSuppShedIntake,
       w.ImportedSuppFeedPadIntake, w.ImportedSuppWinteringPadIntake, w.StoredSuppShedIntake,
       w.StoredSuppFeedPadIntake, w.StoredSuppWinteringPadIntake, w.SuppShedWaste, w.SuppFeedPadWaste,
       w.SuppWinteringPadWaste);
  ZeroBlocks(n, w.ImportedSuppBlockNutrient, w.StoredSuppBlockNutrient, w.LeftoverBlockNutrient,
             w.SuppResidueN, w.SuppResidueDM);
  Zero(w.LeftoverCompostedNutrient, w.LeftoverExportedNutrient, w.LeftoverPadNutrients,
       w.LeftoverPaddockNutrients, w.LeftoverPadWaste);
  Zero(w.MineralSupplementNutrient);
  Zero(w.ImportedSuppStackLeakage);
  SumSuppStackLeakage();
}
}  // namespace

// Nutrient tables of supplements removed from blocks: what the block pre-passes fill.
void ClearRemovedSupplementNutrients() { ClearRemovedSupplementNutrientsOfBlocks(BlockRowsOfRun()); }

namespace {
void ClearRemovedSupplementNutrientsOfBlocks(int blocks) {
  const int n = BoundedBlocks(blocks);
  TModelWorkingArrays& w = ModelWorkingArrays;
  Zero(w.RemovedSuppOffFarmNutrient, w.RemovedSuppToStorageNutrient, w.RemovedSuppStorageLoss,
       w.RemovedSuppStackLeakage, w.RemovedSuppShedIntake, w.RemovedSuppFeedPadIntake,
       w.RemovedSuppWinteringPadIntake, w.RemovedSuppShedWaste, w.RemovedSuppFeedPadWaste,
       w.RemovedSuppWinteringPadWaste);
  ZeroBlocks(n, w.RemovedSuppBlockHarvestNutrient, w.RemovedSuppBlockNutrient, w.RemovedLeftoverBlockNutrient,
             w.RemovedSuppResidueN, w.RemovedSuppResidueDM);
  Zero(w.RemovedLeftoverCompostedNutrient, w.RemovedLeftoverExportedNutrient, w.RemovedLeftoverPadNutrients,
       w.RemovedLeftoverPaddockNutrients, w.RemovedLeftoverPadWaste);
  SumSuppStackLeakage();
}
}  // namespace

void SumSuppStackLeakage() {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int n = 1; n <= kNutrients; ++n)
    w.SuppStackLeakage(n) = w.ImportedSuppStackLeakage(n) + w.RemovedSuppStackLeakage(n);
}

// Supplement and imported effluent totals.
void ClearWorkingTablesE() { ClearWorkingTablesEOfBlocks(kMaxBlocks); }

namespace {
void ClearWorkingTablesEOfBlocks(int blocks) {
  ClearSupplementFeedTablesOfBlocks(blocks);
  ClearSupplementPartitionTablesOfBlocks(blocks);
  ClearRemovedSupplementNutrientsOfBlocks(blocks);
  TModelWorkingArrays& w = ModelWorkingArrays;
  Zero(w.ImportedDairyLiquid, w.ImportedDairySolid, w.ImportedPigLiquid, w.ImportedPigScreenSolids,
       w.ImportedPigPondSolids, w.ImportedDairyLiquidMonthlyN);
}
}  // namespace

void ClearModelResults() {
  ClearModelResultsOfBlocks(kMaxBlocks);
  ModelBlocksWritten = kMaxBlocks;
  ModelWorkingArrays.FeedSupplyTablesClear = false;  // the caller may write them next
}

void ClearModelResultsForRun(int blocks) {
  ClearModelResultsOfBlocks(ModelBlocksWritten);
  ModelBlocksWritten = BoundedBlocks(blocks);
  // ClearWorkingTablesB and the feed report tables above: only the run's stages write them next.
  ModelWorkingArrays.FeedSupplyTablesClear = true;
}

void NoteModelBlocksWritten(int blocks) {
  ModelBlocksWritten = std::max(ModelBlocksWritten, BoundedBlocks(blocks));
}

int BlockRowsOfRun() {
  return std::max(ModelBlocksWritten, BoundedBlocks(ModelWorkingArrays.ModelBlockCount));
}

namespace {
void ClearModelResultsOfBlocks(int blocks) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (auto& source : AnimalFeedReportTables.FeedSources) source.Fill(0.0);
  AnimalFeedReportTables.FeedSeriesA.Fill(0.0);
  AnimalFeedReportTables.FeedSeriesB.Fill(0.0);
  AnimalFeedReportTables.ReportAnimalTypePresent.Fill(false);
  // No stage of a run writes the removed supplements' farm totals yet, but the N and P summaries
  // read them: a value left by an earlier caller must not reach this run's report.
  AnimalFeedReportTables.RemovedSupplementNutrients.Fill(0.0);
  w.ModelClimateIndex = 0;
  w.ModelBlockCount = 0;
  w.ModelTotalFarmArea = 0.0;
  w.ModelAnimalTypeCount = 0;
  w.ModelGrazedBlockCount = 0;
  w.ModelPondFrequency = 0;
  w.ModelDairyCowNumber = 0;
  w.ModelMilkingGoatNumber = 0;
  w.FarmMilkVolume = 0;
  w.GoatMilkVolume = 0;
  w.BlocksTakeFarmStockRatios = false;
  w.FarmInputFlags.StockReconEntered = false;
  w.FeedRerunFlag = false;
  w.AllocationRelaxedFlag = false;
  w.FarmHasFodderCrop = false;
  w.HasFarmAnimals = false;
  w.FeedPadAnimalTime = 0.0;
  w.FarmBeefClassPercent = 0.0;
  Zero(w.OwnAnimalIntake, w.OwnAnimalDigestibleIntake);
  w.RemovedSuppToStorageTotal = 0.0;
  w.ModelRunNote.clear();
  w.ModelOutwashNote.clear();

  ClearWorkingTablesB();
  ClearWorkingTablesAOfBlocks(blocks);
  ClearWorkingTablesCOfBlocks(blocks);
  ClearWorkingTablesDOfBlocks(blocks);
  ClearWorkingTablesEOfBlocks(blocks);
}
}  // namespace

void ReleaseReportTables() {
  TReportStringTables& r = ReportStringTables;
  Release(r.DataRequirementTable.Label);
  Release(r.DataRequirementTable.Basis);
  Release(r.DataRequirementTable.Unit);
  Release(r.DataRequirementTable.Value);
  Release(r.BlockOtherValueLabels);
  Release(r.BlockOtherValueTexts);
  Release(r.BudgetInputRows);
  Release(r.BudgetOutputRows);
  Release(r.BudgetChangeRows);
  Release(r.BlockComments);
  Release(r.BlockPLossTexts);
  Release(r.BlockMaintenanceTexts);
  Release(r.BlockMaintenanceMessages);
  Release(r.CaseStockPresenceTexts);
  Release(r.CaseNames);
  Release(r.CaseNWetlandRemoved);
  Release(r.CaseNLossOffBlocks);
  Release(r.CaseNLossAfterWetlands);
  Release(r.CaseNLossAfterWetlandsPerHa);
  Release(r.CasePRiparianRemoved);
  Release(r.CasePLossOffBlocks);
  Release(r.CasePLossAfterRiparian);
  Release(r.CasePLossAfterRiparianPerHa);
  Release(r.CaseBlockNames);
  Release(r.CaseBlockAreaTexts);
  Release(r.CaseNSummaryValues);
  Release(r.CasePSummaryValues);
  Release(r.CaseOverviewValues);
  Release(r.CaseOverviewRanges);
  Release(r.CaseEffluentSummary);
  Release(r.CaseNonEffluentMaintenance);
  Release(r.CaseGHGSummary);
  Release(r.CaseEnergySummary);
  Release(r.CaseGHGByCategory);
  Release(r.CaseEnergyByCategory);
  Release(r.CaseGHGByProduct);
  Release(r.CaseEnergyByProduct);
  Release(r.BlockNLossTexts);
  Release(r.CaseBlockMonthlyTexts);
  for (auto* t : {&r.MonthlyFeedTextsA, &r.MonthlyFeedTextsB, &r.MonthlyMETexts, &r.DietSourceTexts1,
                  &r.DietSourceTexts2, &r.DietSourceTexts3, &r.DietSourceTexts4, &r.DietSourceTexts5,
                  &r.DietSourceShareTexts1, &r.DietSourceShareTexts2, &r.DietSourceShareTexts3,
                  &r.DietSourceShareTexts4, &r.DietSourceShareTexts5, &r.DietSupplyRatioTexts})
    Release(*t);
  Release(r.CaseStockByType);
  Release(r.CaseIrrigationSystemNames);
  Release(r.CaseIrrigationLabels);
  Release(r.CaseIrrigationValues);
  Release(r.AnimalDMIntakeReport);
  Release(r.BlockPastureReportCells);
  Release(r.BlockEffluentMaintenanceTexts);
  Release(r.BlockMaintenanceComparisonA);
  Release(r.BlockMaintenanceComparisonB);
  Release(r.BlockMaintenanceKNotes);
  Release(r.BlockMaintenanceCompareTextsA);
  Release(r.BlockMaintenanceCompareTextsB);
  Release(r.BlockMaintenanceNutrientTexts);
  Release(r.BlockRelativeYieldTexts);
  Release(r.BlockMaintenanceSummaryTexts);
  Release(r.BlockMonthlyClimateTexts);
  Release(r.BlockClimateSourceTexts);

  TRunResultTables& run = RunResultTables;
  Release(run.IrrigationMonthTexts);
  Release(run.AnimalMEByLocationTexts);
  Release(run.GHGReportRowLabels);
  Release(run.EnergyReportRowLabels);
  Release(run.GHGCategoryLabels);
  for (auto& s : run.CaseReportMessages) ReleaseText(s);
  for (auto& s : run.UrineBreakpointTexts) ReleaseText(s);
  ReleaseText(run.GHGFactorSourceNote);
  ReleaseText(run.GHGNonDefaultNote);
  ReleaseText(run.FuelFactorNote);

  {  // moved out, the report's strings take their storage with them
    const TCaseReportTables released = std::move(CaseReportTables);
  }
  CaseReportTables = TCaseReportTables{};
}

void ReleaseModelWorkingArrays() {
  TModelWorkingArrays& w = ModelWorkingArrays;
  Release(w.ModelBlockNames);
  ReleaseText(w.ModelRunNote);
  ReleaseText(w.ModelOutwashNote);
}

}  // namespace tarvo::farm
