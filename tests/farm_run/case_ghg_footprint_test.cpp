// The case footprint as a host call leaves it: the representative dairy and sheep-and-beef farms run
// through TarvoFrv, then the report's greenhouse-gas and energy rows, totals and products are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "farm/data/model_state.h"
#include "farm/run/case_report.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/system/farm_ghg_report.h"
#include "farm/system/product_footprints.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;

// Only the arguments the tests vary are held here; Run fixes the others and passes the same values
// to the entry and to the builder.
struct Call {
  int32_t scenario = 1, region = 4;
  double cows = 0, sheep = 0, beef = 0, deer = 0, extraN = 0, supplement = 0;
};

// Positional, in the field order of Call: scenario 1, region 4, 2.8 cows, no sheep, beef or deer,
// 50 extra N, supplement 1. A new field in the middle of Call would shift these values.
Call Dairy() { return {1, 4, 2.8, 0, 0, 0, 50, 1}; }
Call SheepAndBeef() { return {2, 4, 0, 10, 1, 0, 30, 0}; }

// One numbering serves both tables: Ghg(row) and Energy(row) read the same row of the
// greenhouse-gas and the energy report.
enum Row : int {
  kEnteric = 1,
  kExcretaPaddock = 4,
  kExcretaEffluent = 5,
  kFertiliserN2O = 6,
  kElectricity = 9,
  kFuel = 10,
  kIndirect = 8,
  kFertNManufacture = 14,
  kUreaDissolution = 15,
  kCapital = 43,
  kImportedEffluents = 40,
};

class CaseGHGFootprint : public ::testing::Test {
 protected:
  void SetUp() override { dir_.CopyBuiltInTables(); }
  void Run(const Call& c) {
    double n = 0, p = 0;
    uint8_t message[256] = {};
    const int32_t result = CallTarvoFrv(c.scenario, c.region, 1, 1, 1200, 1, c.cows, c.sheep, c.beef, c.deer,
                                        c.extraN, c.supplement, 2, 0, &n, &p, message);
    // The entry returns -1 on success. The message is a length byte followed by the text, hence
    // the offset of 1 and the count taken from message[0].
    ASSERT_EQ(result, -1) << std::string(reinterpret_cast<const char*>(message + 1), message[0]);
    // A farm is built again from the same arguments, because BuildCaseReport takes one and the
    // footprint test reads its MilkSolids. It must match the call above, or the rebuilt report
    // would mix two farms.
    farm_ = std::make_unique<TFarmDataV6>(nullptr);
    farm_->SetDefaults();
    SetCatchmentEmissionFactors(*farm_);
    SetCatchmentReportSettings(*farm_);
    BuildCatchmentFarm(*farm_, c.scenario, c.region, 1, 1, 1200, 1, c.cows, c.sheep, c.beef, c.deer, c.extraN,
                       c.supplement, 2, 0);
  }
  // The intake and excreta model has not landed: its tables stand at zero after a run. These stand in
  // for it on the run's state (pasture eaten on every block by the types grazing it, intake from the
  // feed eaten, excreta N2O), and the case report is built again.
  void RunWithIntakeFixture(const Call& c) {
    // Run must come first, since the values written below derive from the block shares, monthly ME
    // and stock units it leaves. Intake follows ME and excreta N2O follows stock units, so both
    // grow with stocking, which the test of rising emissions relies on.
    Run(c);
    TModelWorkingArrays& w = ModelWorkingArrays;
    for (int b = 1; b <= w.ModelBlockCount; ++b)
      for (int t = 1; t <= 8; ++t)
        for (int m = 1; m <= 12; ++m) w.BlockPastureIntake(b, t, m) = w.BlockAnimalTypeShare(b, t) * 10.0;
    for (int t = 1; t <= 8; ++t) {
      for (int m = 1; m <= 12; ++m) w.AnimalMonthlyDMIntake(t, m) = w.AnimalMonthlyME(t, m) / 11.0;
      GHGModelState.ExcretaN2OByType(t) = w.AnimalTypeStockUnits(t) * 0.05;
    }
    BuildCaseReport(*farm_, kCase);
  }
  static double Ghg(int row) { return ReportStringTables.CaseGHGRows(kCase, row); }
  static double Energy(int row) { return ReportStringTables.CaseEnergyRows(kCase, row); }
  static double GhgTotal(int k) { return ReportStringTables.CaseGHGCategoryTotals(kCase, k); }
  static double EnergyTotal(int k) { return ReportStringTables.CaseEnergyCategoryTotals(kCase, k); }
  static double FarmGhg() {
    double s = 0;
    for (int k = 1; k <= 11; ++k) s += GhgTotal(k);
    return s;
  }
  static void ExpectTotalsAreTheCountedRows() {
    double ghgRows = 0, energyRows = 0, energyTotals = 0;
    for (int row = 1; row <= kGHGReportRows; ++row) {
      // Rows 11, 29, 38 and 43 are reported but stay out of the category totals. The capital row
      // (43) is above zero after a run, so counting it here would break the balance.
      if (row == 11 || row == 29 || row == 38 || row == 43) continue;
      ghgRows += Ghg(row);
      energyRows += Energy(row);
    }
    for (int k = 1; k <= 11; ++k) energyTotals += EnergyTotal(k);
    EXPECT_NEAR(FarmGhg(), ghgRows, 1e-9 * std::max(1.0, ghgRows));
    EXPECT_NEAR(energyTotals, energyRows, 1e-9 * std::max(1.0, energyRows));
    // Replacements are reported with the herd in the greenhouse-gas totals only.
    EXPECT_EQ(GhgTotal(2), 0.0);
  }

  testing::ScopedWorkDir dir_;
  std::unique_ptr<TFarmDataV6> farm_;
};

TEST_F(CaseGHGFootprint, RepresentativeFarmsCarryTheirInputRowsAfterARun) {
  for (const Call& c : {Dairy(), SheepAndBeef()}) {
    SCOPED_TRACE(c.scenario);
    Run(c);
    for (int row : {kElectricity, kFuel, kCapital}) {
      EXPECT_GT(Ghg(row), 0.0) << "row " << row;
      EXPECT_GT(Energy(row), 0.0) << "row " << row;
    }
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(Energy(row), 0.0) << "row " << row;
    EXPECT_EQ(Ghg(25), 0.0);
    // The farm has no imported effluent.
    EXPECT_EQ(Ghg(kImportedEffluents), 0.0);
    for (int row = 1; row <= kGHGReportRows; ++row) {
      EXPECT_TRUE(std::isfinite(Ghg(row))) << "row " << row;
      EXPECT_TRUE(std::isfinite(Energy(row))) << "row " << row;
    }
    ExpectTotalsAreTheCountedRows();
    EXPECT_EQ(RunResultTables.GHGReportRowLabels(9), "Electricty");
    EXPECT_EQ(RunResultTables.EnergyReportRowLabels(43), "Capital");
    EXPECT_EQ(RunResultTables.GHGCategoryLabels(1), "  Dairy (per cow)");
  }
}

TEST_F(CaseGHGFootprint, WithIntakeTheMethaneFertiliserAndN2ORowsFill) {
  for (const Call& c : {Dairy(), SheepAndBeef()}) {
    SCOPED_TRACE(c.scenario);
    RunWithIntakeFixture(c);
    for (int row : {kEnteric, kExcretaPaddock, kIndirect, kElectricity, kFuel, kFertNManufacture, kUreaDissolution}) {
      EXPECT_GT(Ghg(row), 0.0) << "row " << row;
    }
    EXPECT_GT(Energy(kFertNManufacture), 0.0);
    ExpectTotalsAreTheCountedRows();
    double enteric = 0;
    for (int t = 1; t <= 8; ++t) enteric += ReportStringTables.CaseEntericMethane(kCase, t);
    EXPECT_NEAR(enteric, Ghg(kEnteric), 1e-9 * Ghg(kEnteric));
    EXPECT_GT(RunResultTables.FarmN2OTotal, 0.0);
    EXPECT_NE(ReportStringTables.CaseNSummaryValues(kCase, 5), "0.0");
  }
  // The loop ends on the sheep-and-beef farm, so the dairy farm is run again for its own
  // categories. Category 2 carries energy here although its greenhouse-gas total is zero, because
  // only the gas totals merge it into category 1.
  RunWithIntakeFixture(Dairy());
  EXPECT_GT(EnergyTotal(2), 0.0);
  EXPECT_GT(GhgTotal(1), 0.0);
}

TEST_F(CaseGHGFootprint, EmissionsRiseWithStockingAndFertiliserN) {
  for (const Call& base : {Dairy(), SheepAndBeef()}) {
    SCOPED_TRACE(base.scenario);
    RunWithIntakeFixture(base);
    // Copied before the next run, which overwrites the global tables these helpers read.
    const double baseTotal = FarmGhg(), baseFertN = Ghg(kFertNManufacture);
    Call more = base;
    more.cows *= 1.3;
    more.sheep *= 1.3;
    more.beef *= 1.3;
    RunWithIntakeFixture(more);
    EXPECT_GT(FarmGhg(), baseTotal) << "stocking";
    Call fertilised = base;
    fertilised.extraN += 80;
    RunWithIntakeFixture(fertilised);
    EXPECT_GT(Ghg(kFertNManufacture), baseFertN);
    EXPECT_GT(FarmGhg(), baseTotal) << "fertiliser N";
  }
}

// The parts of a type's footprint, times their divisors, add back to the type's total.
double SplitBack(int type, double q, double c1, double c2, double c3) {
  // Rows 1 to 4 hold the greenhouse-gas parts, rows 5 to 8 the same four parts for energy. The
  // last divisor is the amount by which c3 exceeds c2, floored at 0.
  const auto& f = RunResultTables.ProductFootprints;
  return f(1, type) * q + f(2, type) * c1 + f(3, type) * c2 + f(4, type) * std::max(0.0, c3 - c2);
}

TEST_F(CaseGHGFootprint, ProductFootprintsShareOutTheTypesTotal) {
  for (const Call& c : {Dairy(), SheepAndBeef()}) {
    SCOPED_TRACE(c.scenario);
    RunWithIntakeFixture(c);
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const int type = c.scenario == 1 ? 1 : 3;
    const double q = type == 1 ? farm_->MilkSolids : w.WoolProduced;
    double su = w.AnimalTypeStockUnits(type), me = w.AnimalAnnualME(type), u = w.BreedingStockME(type);
    // For dairy, type 2 is added to the stock units, ME and breeding ME, since its emissions are
    // counted under type 1.
    if (type == 1) {
      su += w.AnimalTypeStockUnits(2);
      me += w.AnimalAnnualME(2);
      u += w.BreedingStockME(2);
    }
    // Breeding ME over total ME splits the stock units: with su 1000 and u/me 0.4, c2 is 400 and
    // the last part is divided by 600. The cap at 1 keeps c2 from exceeding su.
    const double c2 = su * std::min(1.0, u / me);
    // A zero divisor would multiply its part back to nothing, and the parts could no longer add up
    // to the total.
    ASSERT_GT(q, 0.0);
    ASSERT_GT(w.KeptBreedingNumbers(type), 0);
    ASSERT_GT(c2, 0.0);
    EXPECT_GT(RunResultTables.ProductFootprints(1, type), 0.0);
    EXPECT_NEAR(SplitBack(type, q, w.KeptBreedingNumbers(type), c2, su), GhgTotal(type), 1e-6 * GhgTotal(type));
    const auto& f = RunResultTables.ProductFootprints;
    const double energyBack = f(5, type) * q + f(6, type) * w.KeptBreedingNumbers(type) + f(7, type) * c2 +
                              f(8, type) * std::max(0.0, su - c2);
    EXPECT_NEAR(energyBack, EnergyTotal(type), 1e-6 * EnergyTotal(type));
  }
}

}  // namespace
}  // namespace tarvo::farm
