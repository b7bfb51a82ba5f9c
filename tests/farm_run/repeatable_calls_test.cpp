// A host calls the farm model thousands of times in one process: every call must depend only on its
// own arguments. The four catchment scenarios on several regions, run in different orders, must give
// the same results, messages, budgets and report texts each time; so must a farm of each block kind
// and an outdoor-pig farm, whether it is the first call of a fresh process or comes after others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "farm/blocks/crop_disposal.h"
#include "farm/blocks/fruit_block.h"
#include "farm/data/model_state.h"
#include "farm/run/block_passes.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/data_requirements.h"
#include "farm/run/run_wrapper.h"
#include "farm/run/scenario_results.h"
#include "tests/farm_blocks/catchment_farm_fixture.h"
#include "tests/farm_run/farm_run_fixture.h"
#include "tests/farm_run/goat_pig_farms.h"
#include "tests/support/farm_state.h"

namespace tarvo::farm {
namespace {

struct Call {
  int32_t scenario, region;
  double cows, sheep, beef, deer;
};

struct Outcome {
  int32_t result = 0;
  double n = 0, p = 0;
  std::string message;
  std::size_t digest = 0;
  bool operator==(const Outcome&) const = default;
};

template <class TableT>
void AddTable(std::size_t& h, const TableT& t) {
  using T = std::remove_cvref_t<decltype(*t.data())>;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if constexpr (std::is_same_v<T, std::string>) {
      h = h * 1000003u ^ std::hash<std::string>{}(t.data()[i]);
    } else {
      T v = t.data()[i];
      std::size_t bits = 0;
      std::memcpy(&bits, &v, std::min(sizeof v, sizeof bits));
      h = h * 1000003u ^ bits;
    }
  }
}

// What a call leaves for the case report: the budget lines and the report texts of case 1.
std::size_t ReportDigest() {
  std::size_t h = 0;
  const auto& r = ReportStringTables;
  AddTable(h, BlockNutrientBudget);
  AddTable(h, r.BlockOtherValueTexts);
  AddTable(h, r.BlockOtherValueLabels);
  AddTable(h, r.BudgetInputRows);
  AddTable(h, r.BudgetOutputRows);
  AddTable(h, r.BudgetChangeRows);
  AddTable(h, r.BlockComments);
  AddTable(h, r.BlockPLossTexts);
  AddTable(h, r.BlockNLossTexts);
  AddTable(h, r.CaseNSummaryValues);
  AddTable(h, r.CasePSummaryValues);
  AddTable(h, r.CaseOverviewValues);
  AddTable(h, r.CaseEffluentSummary);
  AddTable(h, r.CaseGHGSummary);
  AddTable(h, r.CaseEnergySummary);
  AddTable(h, r.MonthlyMETexts);
  for (const auto* t : {&r.DietSourceTexts1, &r.DietSourceTexts2, &r.DietSourceTexts3, &r.DietSourceTexts4,
                        &r.DietSourceTexts5, &r.DietSourceShareTexts1, &r.DietSourceShareTexts2,
                        &r.DietSourceShareTexts3, &r.DietSourceShareTexts4, &r.DietSourceShareTexts5,
                        &r.DietSupplyRatioTexts})
    AddTable(h, *t);
  AddTable(h, r.CaseStockByType);
  AddTable(h, r.CaseIrrigationSystemNames);
  AddTable(h, r.CaseIrrigationLabels);
  AddTable(h, r.CaseIrrigationValues);
  AddTable(h, r.AnimalDMIntakeReport);
  AddTable(h, r.DataRequirementTable.Label);
  AddTable(h, r.DataRequirementTable.Basis);
  AddTable(h, r.DataRequirementTable.Unit);
  AddTable(h, r.DataRequirementTable.Value);
  // The feed-supply check's tables, which a run's resets clear for its first check.
  const TModelWorkingArrays& w = ModelWorkingArrays;
  AddTable(h, w.MonthlyPastureDemand);
  AddTable(h, w.AnnualPastureDemand);
  AddTable(h, w.AnimalPastureMEIntake);
  AddTable(h, w.AnimalMonthlyDMIntake);
  AddTable(h, w.AnimalFarmSupplementME);
  AddTable(h, w.AnimalImportedFeedMEReport);
  AddTable(h, w.AnimalOtherImportedMEReport);
  AddTable(h, w.AnimalCropME);
  AddTable(h, w.AnimalShedFeedBreakdown);
  AddTable(h, w.AnimalFeedPadFeedBreakdown);
  AddTable(h, w.AnimalPadFeedBreakdown);
  AddTable(h, w.AnimalPaddockFeedBreakdown);
  AddTable(h, RunResultTables.AnimalFeedBalanceTable);
  AddTable(h, RunResultTables.AnimalMEByLocationTexts);
  for (const auto& source : AnimalFeedReportTables.FeedSources) AddTable(h, source);
  AddTable(h, AnimalFeedReportTables.FeedSeriesA);
  AddTable(h, AnimalFeedReportTables.FeedSeriesB);
  return h;
}

Outcome CallOnce(const Call& c) {
  Outcome o;
  uint8_t message[256] = {};
  o.result = CallTarvoFrv(c.scenario, c.region, 1, 1, 1200, 1, c.cows, c.sheep, c.beef, c.deer, 50, 0.5, 2, 0, &o.n,
                          &o.p, message);
  o.message.assign(reinterpret_cast<const char*>(message + 1), message[0]);
  o.digest = ReportDigest();
  return o;
}

TEST(RepeatableCalls, OrderOfCallsChangesNothing) {
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  std::vector<Call> calls;
  for (int32_t region : {1, 4, 9, 15}) {
    calls.push_back({1, region, 2.8, 0, 0, 0});
    calls.push_back({2, region, 0, 10, 1, 0});
    calls.push_back({3, region, 0, 7, 0.5, 0});
    calls.push_back({5, region, 0, 0, 0, 12});
  }
  std::map<std::tuple<int32_t, int32_t>, Outcome> first;
  for (const Call& c : calls) first[{c.scenario, c.region}] = CallOnce(c);
  for (const auto& [key, o] : first) EXPECT_EQ(o.result, -1) << std::get<0>(key) << "/" << std::get<1>(key) << ": " << o.message;
  std::mt19937 shuffle(20261231);
  for (int order = 0; order < 3; ++order) {
    std::shuffle(calls.begin(), calls.end(), shuffle);
    for (const Call& c : calls) {
      const Outcome again = CallOnce(c);
      const Outcome& before = first[{c.scenario, c.region}];
      EXPECT_EQ(again.result, before.result) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.n, before.n) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.p, before.p) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.message, before.message) << "scenario " << c.scenario << ", region " << c.region;
      EXPECT_EQ(again.digest, before.digest) << "scenario " << c.scenario << ", region " << c.region;
    }
  }
}

// A sheep farm of `pastoralBlocks` like pastoral blocks that a 10 ha fodder crop, the last block, rotates
// through: the crop takes the rotation blocks' fertiliser months.
std::unique_ptr<TFarmDataV6> BuildRotationFarm(int pastoralBlocks) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 10, 0, 0, 0, 0, 0, 0);
  TBlockV6& pasture = *ChildOfClass<TBlockV6>(farm.get(), 0);
  pasture.PastureBlockType = 2;
  pasture.Area /= pastoralBlocks;  // the farm's area shared between the pastoral blocks
  for (int k = 2; k <= pastoralBlocks; ++k) {
    TBlockV6* more = farm->AddBlock();
    more->Assign(pasture);
    more->Name = "Block " + std::to_string(k);
  }
  TBlockV6* fodder = farm->AddBlock();
  fodder->BlockType = 2;
  fodder->Area = fodder->FodderRotationArea = 10.0;
  fodder->FinalMonth = 3;
  return farm;
}

template <class T>
void AddBytes(std::size_t& h, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t k = 0; k < sizeof value; ++k) h = h * 1000003u ^ bytes[k];
}

// Everything a run leaves in the tables whose block rows the resets of a run clear only as far as a
// run can have written them, the results and report texts included.
std::size_t BlockRowTablesDigest() {
  std::size_t h = ReportDigest();
  AddTable(h, ReportStringTables.CaseStockPresenceTexts);  // a row for each block
  const TModelWorkingArrays& w = ModelWorkingArrays;
  AddBytes(h, CropFeedTables);
  AddBytes(h, w.FodderRotationTotals.BlockMonthlyEffluent);
  AddBytes(h, w.FodderRotationFertiliser);
  AddTable(h, w.ImportedPaddockBlockDM);
  AddTable(h, w.RemovedSuppItemDM);
  AddTable(h, w.RemovedSuppSourceTypeDM);
  AddTable(h, w.BlockRemovedSuppFeeding);
  AddTable(h, w.ImportedSuppBlockNutrient);
  AddTable(h, w.LeftoverBlockNutrient);
  AddTable(h, w.SuppResidueN);
  AddTable(h, w.RemovedSuppBlockNutrient);
  AddTable(h, w.RemovedLeftoverBlockNutrient);
  AddTable(h, w.RemovedSuppResidueN);
  AddTable(h, w.BlockDungExcreta);
  AddTable(h, w.BlockUrineExcreta);
  for (const auto& returns : w.BlockFeedingAreaNutrients) AddTable(h, returns);
  return h;
}

// A run of a bigger farm in between leaves nothing that a smaller farm's run shows: every table
// the smaller farm's run leaves is as its run left it before.
TEST(RepeatableCalls, ABiggerFarmInBetweenLeavesNothingBehind) {
  struct Step {
    int pastoralBlocks;
    bool ok = false;
    std::size_t digest = 0;
  };
  // From the state of a fresh library: every table whole.
  testing::ResetSharedModelState();
  ClearScenarioResults(1);
  ClearModelResults();
  ClearCropFeedTables();
  Step steps[] = {{1}, {6}, {1}, {3}, {6}, {3}};
  for (Step& step : steps) {
    auto farm = BuildRotationFarm(step.pastoralBlocks);
    std::string message;
    // The resets, the data requirements and the model of a catchment call; the farm's crop calendar
    // is left unchecked.
    ClearScenarioResultsForRun(1, ChildCountOfClass<TBlockV6>(farm.get()));
    FillDataRequirements(*farm, 1);
    step.ok = RunFarmModel(*farm, 1, 1, message);
    EXPECT_TRUE(step.ok) << step.pastoralBlocks << " pastoral blocks: " << message;
    step.digest = BlockRowTablesDigest();
    if (step.pastoralBlocks == 6) {
      // The bigger farm writes the rotation rows past the smaller farms' blocks.
      double fertiliser = 0.0;
      for (int series = 1; series <= 4; ++series)
        for (int m = 1; m <= 12; ++m) fertiliser += ModelWorkingArrays.FodderRotationFertiliser(series, 6, m);
      EXPECT_GT(fertiliser, 0.0);
    }
  }
  EXPECT_EQ(steps[2].digest, steps[0].digest) << "one pastoral block after six";
  EXPECT_EQ(steps[5].digest, steps[3].digest) << "three pastoral blocks after six";
  EXPECT_EQ(steps[4].digest, steps[1].digest) << "six pastoral blocks after three";
}

// A farm of each block kind, each on a catchment farm's site, and an outdoor-pig farm.
std::unique_ptr<TFarmDataV6> PastoralFarm() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 10, 1, 0, 0, 0, 2, 0);
  return farm;
}

std::unique_ptr<TFarmDataV6> CutAndCarryFarm() {
  testing::FarmWithBlock made = testing::CatchmentDairyFarmWithBlock(3, "Cut and carry", 10);
  testing::AddSupplementCut(*made.block, 3, 1, 60);  // silage fed on the paddocks
  testing::AddSupplementCut(*made.block, 1, 5, 40);  // hay sent off the farm
  return std::move(made.farm);
}

std::unique_ptr<TFarmDataV6> FruitFarm() {
  testing::FarmWithBlock made = testing::CatchmentDairyFarmWithBlock(4, "Orchard", 10);
  TBlockV6& b = *made.block;
  b.HortSystem = kKiwifruit, b.ProductYield = 80000, b.FruitAge = 8, b.Reject = 10;
  b.Understorey = kFullPasture, b.Prunings = kPruningsMulched;
  return std::move(made.farm);
}

// Trees and scrub, a riparian strip, a wetland and a house beside the dairy farm's blocks.
std::unique_ptr<TFarmDataV6> MinorBlocksFarm() {
  testing::FarmWithBlock made = testing::CatchmentDairyFarmWithBlock(kTreesScrubBlockType, "Bush", 5);
  for (const int type : {kRiparianBlockType, kWetlandBlockType, kHouseBlockType}) {
    TBlockV6& more = *made.farm->AddBlock();
    more.Assign(*made.block);
    more.BlockType = type;
    more.Name = "Block of type " + std::to_string(type);
    made.farm->TotalFarmArea += more.Area;
  }
  TBlockV6& house = *ChildOfClass<TBlockV6>(made.farm.get(), 5);
  house.People = 4, house.SewageDisposal = 1, house.AreaCultivated = 10;
  return std::move(made.farm);
}

// A lysimeter beside the dairy farm's blocks: a year of measured drainage and uptake from July.
std::unique_ptr<TFarmDataV6> LysimeterFarm() {
  testing::FarmWithBlock made = testing::CatchmentDairyFarmWithBlock(kLysimeterBlockType, "Lysimeter", 1);
  made.block->IrrAppMethod = 0;
  TLysimeterV6& lys = *made.block->GetLysimeter();
  lys.MonthStart = 7, lys.LysimeterDepth = 90, lys.UrineNApplied = 500;
  lys.Drainage1 = 60, lys.Drainage2 = 70, lys.Drainage3 = 50, lys.Drainage12 = 55;
  lys.UptakeN3 = 20, lys.UptakeN6 = 30, lys.FertN3 = 50, lys.EffluentN4 = 100, lys.Irrigation7 = 40;
  return std::move(made.farm);
}

std::unique_ptr<TFarmDataV6> OutdoorPigFarm() {
  auto farm = testing::DrystockFrame();
  testing::AddPigs(*farm);
  return farm;
}

struct KindFarm {
  const char* name;
  std::unique_ptr<TFarmDataV6> (*build)();
};
const KindFarm kKindFarms[] = {
    {"pastoral", PastoralFarm},
    {"fodder crop", [] { return BuildRotationFarm(1); }},
    {"crop", [] { return testing::CatchmentDairyFarmWithWheat(60); }},
    {"cut and carry", CutAndCarryFarm},
    {"fruit", FruitFarm},
    {"outdoor pigs", OutdoorPigFarm},
    {"trees, riparian, wetland and house", MinorBlocksFarm},
    {"lysimeter", LysimeterFarm},
};

// The farm run as one catchment call runs it (the resets, the data requirements and the model; its
// input checks are left out, as not every farm here is a complete data entry).
Outcome RunKindFarm(const KindFarm& kind) {
  auto farm = kind.build();
  Outcome o;
  ClearScenarioResultsForRun(1, ChildCountOfClass<TBlockV6>(farm.get()));
  FillDataRequirements(*farm, 1);
  o.result = RunFarmModel(*farm, 1, 1, o.message);
  GetCatchmentResults(o.n, o.p);
  o.digest = BlockRowTablesDigest();
  return o;
}

// An outcome as a line of text that keeps every bit, and back.
std::string OutcomeLine(const Outcome& o) {
  char line[200];
  std::snprintf(line, sizeof line, "outcome %d %a %a %zx %zx\n", o.result, o.n, o.p, o.digest,
                std::hash<std::string>{}(o.message));
  return line;
}

// Keeps what a child process wrote to its standard error.
class KeepsText : public ::testing::MatcherInterface<const std::string&> {
 public:
  explicit KeepsText(std::string* kept) : kept_(kept) {}
  bool MatchAndExplain(const std::string& text, ::testing::MatchResultListener*) const override {
    *kept_ = text;
    return true;
  }
  void DescribeTo(std::ostream* os) const override { *os << "any text"; }

 private:
  std::string* kept_;
};

// Each farm's first call in a fresh process (a child process started anew) answers as the same
// call does in this process after all the others, and after them in the other order.
TEST(RepeatableCalls, EveryBlockKindAnswersAsInAFreshProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child starts the program afresh
  testing::ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  std::vector<std::string> fresh(std::size(kKindFarms));
  // Nothing may run before these: a child runs this test up to its own farm.
  for (std::size_t k = 0; k < std::size(kKindFarms); ++k)
    EXPECT_EXIT(
        {
          std::fputs(OutcomeLine(RunKindFarm(kKindFarms[k])).c_str(), stderr);
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::Matcher<const std::string&>(new KeepsText(&fresh[k])))
        << kKindFarms[k].name;
  // The other cases' tables as a fresh library holds them: earlier tests of this program write
  // them, a call never does. The stages' own state stays as those tests left it.
  testing::ResetSharedModelState();
  std::vector<std::size_t> order(std::size(kKindFarms));
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  for (const bool reversed : {false, true}) {
    if (reversed) std::reverse(order.begin(), order.end());
    for (const std::size_t k : order) {
      const Outcome o = RunKindFarm(kKindFarms[k]);
      EXPECT_EQ(o.result, 1) << kKindFarms[k].name << ": " << o.message;
      const std::string line = OutcomeLine(o);
      EXPECT_NE(fresh[k].find(line), std::string::npos)
          << kKindFarms[k].name << (reversed ? ", in reverse order" : "") << ": here " << line
          << "first in a fresh process " << fresh[k];
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
