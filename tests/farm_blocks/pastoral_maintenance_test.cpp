// The maintenance fertiliser solver: on whole catchment farms (the last pastoral block of the final
// pass is the one the working state still holds), and its root search, lime and message on their own.
#include "farm/blocks/pastoral_maintenance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_growth.h"
#include "farm/blocks/pastoral_pools.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "tests/farm_blocks/catchment_farm_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;

struct Farm {
  std::unique_ptr<TFarmDataV6> tree;
  int block = 0;  // the last pastoral block: the one the working state holds
  TBlockV6& Block() const { return *ChildOfClass<TBlockV6>(tree.get(), block - 1); }
};

Farm RunFarm(int scenario, const std::function<void(TBlockV6&)>& vary = nullptr) {
  Farm f;
  f.tree = std::make_unique<TFarmDataV6>(nullptr);
  f.tree->SetDefaults();
  BuildCatchmentFarm(*f.tree, scenario, 4, 1, 1, 1200, 1, scenario == 1 ? 2.8 : 0, 0, 0, 0, 0, 1, 2, 0);
  const int count = ChildCountOfClass<TBlockV6>(f.tree.get());
  if (vary)
    for (int k = 0; k < count; ++k) vary(*ChildOfClass<TBlockV6>(f.tree.get(), k));
  int pane = 0, errorBlock = 0, errorCase = 0;
  std::string message;
  EXPECT_TRUE(RunCatchmentFarm(*f.tree, kCase, 1, 1, pane, errorBlock, errorCase, message)) << message;
  for (int b = 1; b <= ModelWorkingArrays.ModelBlockCount; ++b)
    if (ModelWorkingArrays.ModelBlockTypes(b) == 1) f.block = b;
  return f;
}

// The final pass's stages of one nutrient run again with the fertiliser input set to Amount, up to
// the settlement: the inorganic soil pool change the block would then report. The amount table holds
// the solution without the block's effluent where it has any, so the re-run leaves that out too.
double SettledPoolChange(const Farm& f, int n, double amount) {
  PastoralBlockState& s = PastoralState();
  TBlockV6& block = f.Block();
  const double effluent = s.Terms(13, n);
  s.Terms(1, n) = amount;
  s.Terms(13, n) = 0.0;
  s.Terms(32, n) = 0.0;
  CalcPastoralBlockLossCoefficient(block, n);
  LoadPastoralBlockAnimalFlows(f.block, n, ModelWorkingArrays.ModelBlockAreas(f.block));
  CalcPastoralBlockFertiliserNutrients(block, f.block, n);
  CalcPastoralBlockPoolChange(block, f.block, n);
  AdjustPastoralBlockForCultivation(f.block, n, block.pasturetype, block.PastureCultivated);
  SettlePastoralBlockPools(f.block, n, block.NImmobPotential);
  s.Terms(13, n) = effluent;
  return s.Terms(32, n);
}

struct SteadyCase {
  const char* what;
  int scenario;
  bool cultivated;
};

TEST(PastoralMaintenance, SolvedRatesHoldTheSoilTestsSteady) {
  for (const SteadyCase& c :
       {SteadyCase{"dairy effluent block", 1, false}, SteadyCase{"sheep and beef", 2, false},
        SteadyCase{"cultivated sheep and beef", 2, true}}) {
    const Farm f = RunFarm(c.scenario, [&](TBlockV6& b) { b.PastureCultivated = c.cultivated; });
    ASSERT_GT(f.block, 0);
    EXPECT_EQ(ReportStringTables.BlockMaintenanceMessages(kCase, f.block), "") << c.what;
    int solved = 0;
    // P, K and Mg: the trial fertiliser changes the pasture the animals eat, so their flows move with
    // it and only the solver's own balance holds at the root. Ca and Na: the animals' flows stay as
    // the block has them, and the final pass's stages at the solved rate leave the pools unchanged.
    for (int n : {kNutP, kNutK, kNutCa, kNutMg, kNutNa}) {
      const double amount = ModelWorkingArrays.BlockMaintenanceAmounts(f.block, n);
      ASSERT_TRUE(std::isfinite(amount)) << c.what << ", nutrient " << n;
      const bool withoutEffluent = PastoralState().Terms(13, n) > 0;
      const bool intakeMoves = n == kNutP || n == kNutK || n == kNutMg;
      const double change = intakeMoves
                                ? EvaluateMaintenanceBalance(f.Block(), f.block, n, withoutEffluent, amount)
                                : SettledPoolChange(f, n, amount);
      if (amount > 0) {
        ++solved;
        // The search stops within 2e-5 x the amount + 5e-6 of the root; the balance moves by at
        // most about a kg per kg of fertiliser.
        EXPECT_NEAR(change, 0.0, 2e-3) << c.what << ", nutrient " << n << " at " << amount;
      } else {
        EXPECT_GE(change, -1e-4) << c.what << ", nutrient " << n << ": no fertiliser needed";
      }
    }
    EXPECT_GE(solved, 3) << c.what;
  }
}

// What is cut from a block and carried away must be replaced: the solver's balance takes the cut's
// nutrients at each trial pasture, so a block with silage cut needs more P and K.
TEST(PastoralMaintenance, SupplementsCutFromTheBlockRaiseItsMaintenance) {
  auto cutSilage = [](TBlockV6& b) {
    constexpr int kSilage = 3, kOffFarm = 5;
    if (b.BlockType == 1) testing::AddSupplementCut(b, kSilage, kOffFarm, 30);
  };
  const Farm plain = RunFarm(1);
  PerNutrient without;
  for (int n : {kNutP, kNutK}) without(n) = ModelWorkingArrays.BlockMaintenanceAmounts(plain.block, n);
  const Farm cut = RunFarm(1, cutSilage);
  ASSERT_EQ(cut.block, plain.block);
  ASSERT_GT(ModelWorkingArrays.RemovedSuppItemDM(cut.block, 1), 0.0);
  for (int n : {kNutP, kNutK})
    EXPECT_GT(ModelWorkingArrays.BlockMaintenanceAmounts(cut.block, n), without(n) + 1.0) << "nutrient " << n;
}

TEST(PastoralMaintenance, TheAnimalsFlowsFollowTheTrialPasture) {
  // At the solved rate the final pass's stages, whose animal flows are those of the block's own
  // pasture, miss exactly what the solver's balance adds: the flows scaled by the intake factor
  // and the excreta returned above the block's own.
  for (int scenario : {1, 2}) {
    const Farm f = RunFarm(scenario);
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const double area = w.ModelBlockAreas(f.block);
    for (int n : {kNutP, kNutMg}) {
      const double amount = w.BlockMaintenanceAmounts(f.block, n);
      ASSERT_GT(amount, 0) << scenario << ", " << n;
      double conc = 0.0;
      const double effluent = PastoralState().Terms(13, n);
      if (effluent > 0) PastoralState().Terms(13, n) = 0.0;
      CalcMaintenancePastureConc(f.Block(), f.block, n, conc, amount);
      PastoralState().Terms(13, n) = effluent;
      const double g = 1.0 + (conc / w.BlockPastureConc(f.block, n) - 1.0) * PastoralState().PastureFeedShare;
      const auto& flows = w.BlockFeedingAreaNutrients;
      const double net = (flows[1](f.block, n) + flows[2](f.block, n) + flows[3](f.block, n) -
                          flows[4](f.block, n) - flows[5](f.block, n)) / area;
      double excreta = 0.0;
      for (int t = 1; t <= kAnimalTypes; ++t)
        for (int m = 1; m <= 12; ++m)
          excreta += w.BlockDungExcreta(f.block, t, m, n) + w.BlockUrineExcreta(f.block, t, m, n);
      const double expected = (g - 1.0) * net + std::max(0.0, g - 1.0) * excreta;
      EXPECT_NEAR(SettledPoolChange(f, n, amount), expected, 2e-3) << scenario << ", " << n << ", g " << g;
    }
  }
}

// At the block's own fertiliser the solver's balance is the one the block reports: its animals eat
// the block's own pasture, whatever share of their feed that pasture is.
TEST(PastoralMaintenance, TheBlocksOwnFertiliserGivesBackItsReportedPoolChange) {
  for (int scenario : {1, 2}) {
    const Farm f = RunFarm(scenario);
    PastoralBlockState& s = PastoralState();
    ASSERT_LT(s.PastureFeedShare, 1.0) << scenario << ": the animals are fed more than pasture";
    for (int n : {kNutP, kNutK, kNutCa, kNutMg, kNutNa}) {
      const double reported = BlockNutrientBudget(kCase, f.block, n, 32);
      EXPECT_NEAR(EvaluateMaintenanceBalance(f.Block(), f.block, n, false, s.Terms(1, n)), reported, 1e-9)
          << scenario << ", nutrient " << n;
    }
  }
}

TEST(PastoralMaintenance, CultivatedBlockNeedsTheTwoKilogramsOfItsPoolTerm) {
  // The organic P pool of a cultivated block takes 2 kg P/ha more; the solved rate includes it, as
  // the block's reported budget does.
  const Farm plain = RunFarm(2);
  const double p = ModelWorkingArrays.BlockMaintenanceAmounts(plain.block, kNutP);
  const Farm cultivated = RunFarm(2, [](TBlockV6& b) { b.PastureCultivated = true; });
  const double pc = ModelWorkingArrays.BlockMaintenanceAmounts(cultivated.block, kNutP);
  ASSERT_GT(p, 0);
  EXPECT_NEAR(pc - p, 2.0, 1e-3);
}

TEST(PastoralMaintenance, TextsAmountsAndTheReportedPoolChange) {
  const Farm f = RunFarm(1);
  const int b = f.block;
  PastoralBlockState& s = PastoralState();
  // The solver works on the terms but the reported pool change stays as the budget has it.
  for (int n = 1; n <= kNutrients; ++n) EXPECT_EQ(s.Terms(32, n), BlockNutrientBudget(kCase, b, n, 32)) << n;
  // Outside an evaluation the balances see no excess.
  for (int n = 1; n <= kNutrients; ++n) EXPECT_EQ(s.MaintenanceExcess[n], 0.0) << n;
  EXPECT_EQ(ModelWorkingArrays.BlockMaintenanceK(b), ModelWorkingArrays.BlockMaintenanceAmounts(b, kNutK));
  EXPECT_EQ(ReportStringTables.BlockMaintenanceTexts(kCase, b, kNutN), "0");
  // The text is the rate with the block's effluent; the amount the rate without it where the block
  // has effluent of the nutrient, else the same rate.
  int withEffluent = 0;
  for (int n = kNutP; n <= kNutNa; ++n) {
    std::string fail, unreliable;
    const bool effluent = s.Terms(13, n) > 0;
    withEffluent += effluent;
    const double with = MaintenanceRequirement(f.Block(), b, n, fail, unreliable, false);
    EXPECT_EQ(ReportStringTables.BlockMaintenanceTexts(kCase, b, n), ReportInteger(with)) << n;
    const double amount = effluent ? MaintenanceRequirement(f.Block(), b, n, fail, unreliable, true) : with;
    EXPECT_EQ(fail + unreliable, "") << n;
    EXPECT_NEAR(ModelWorkingArrays.BlockMaintenanceAmounts(b, n), amount, 1e-9) << n;
    if (effluent) {
      EXPECT_GE(amount, with) << n << ": the effluent stands in for fertiliser";
    }
  }
  EXPECT_GT(withEffluent, 0) << "the dairy block receives the farm's effluent";
}

TEST(PastoralMaintenance, EffluentBlockReportsBothSolutions) {
  const Farm f = RunFarm(1);
  PastoralBlockState& s = PastoralState();
  s.Terms(13, kNutP) = 20.0;  // 20 kg P/ha of effluent on the block
  CalcPastoralBlockMaintenance(f.Block(), kCase, f.block, 0, 4);
  const double without = ModelWorkingArrays.BlockMaintenanceAmounts(f.block, kNutP);
  const std::string text = ReportStringTables.BlockMaintenanceTexts(kCase, f.block, kNutP);
  std::string fail, unreliable;
  s.Terms(13, kNutP) = 20.0;
  const double with = MaintenanceRequirement(f.Block(), f.block, kNutP, fail, unreliable, false);
  EXPECT_EQ(text, ReportInteger(with));
  // Each is the root of its own balance. Effluent P does not enrich the pasture as fertiliser P
  // does, so the animals' P flows differ between the two roots and they lie about, not exactly, the
  // 20 kg apart.
  EXPECT_NEAR(EvaluateMaintenanceBalance(f.Block(), f.block, kNutP, true, without), 0.0, 2e-3);
  EXPECT_NEAR(EvaluateMaintenanceBalance(f.Block(), f.block, kNutP, false, with), 0.0, 2e-3);
  EXPECT_GT(without - with, 19.0);
  EXPECT_LT(without - with, 21.0);
  EXPECT_EQ(s.Terms(13, kNutP), 20.0) << "the effluent term is put back";
}

TEST(PastoralMaintenance, NoPastureConcentrationKeepsTheIntakeFactorFinite) {
  const Farm f = RunFarm(1);
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int m = 1; m <= 12; ++m) w.BlockDungExcreta(f.block, 1, m, kNutP) = 1.0;  // 12 kg P/ha returned
  const double reference = EvaluateMaintenanceBalance(f.Block(), f.block, kNutP, false, 50.0);
  w.BlockPastureConc(f.block, kNutP) = 0.0;
  const double r = EvaluateMaintenanceBalance(f.Block(), f.block, kNutP, false, 50.0);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_TRUE(std::isfinite(reference));
  for (int n = 1; n <= kNutrients; ++n) EXPECT_TRUE(std::isfinite(PastoralState().ExcretaTransfer[n])) << n;
  // Pasture richer in P than the block's own makes the animals return more P: an output.
  w.BlockPastureConc(f.block, kNutP) = 0.01;
  EXPECT_LT(EvaluateMaintenanceBalance(f.Block(), f.block, kNutP, false, 50.0), r);
}

TEST(PastoralMaintenance, SolvesOnTheFarmsBlockWithoutAddingToIt) {
  // The solver reads the farm's own block: one that has lost its lime child is solved as a copy of
  // it would be, and gets no new child.
  const Farm f = RunFarm(1);
  TBlockV6& block = f.Block();
  ASSERT_EQ(ChildCountOfClass<TLimeV6>(&block), 1);
  DeleteChildrenOfClasses(&block, {&TLimeV6::StaticClass()});
  TBlockV6 copy(nullptr);
  copy.Assign(block);
  PastoralBlockState& s = PastoralState();
  const BlockTerms terms = s.Terms;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  CalcPastoralBlockMaintenance(copy, kCase, f.block, 0, 4);
  double onCopy[kNutrients + 1] = {};
  for (int n = 1; n <= kNutrients; ++n) onCopy[n] = w.BlockMaintenanceAmounts(f.block, n);
  const NutrientValues excretaOnCopy = s.ExcretaTransfer;
  s.Terms = terms;
  const int children = block.ChildCount();
  CalcPastoralBlockMaintenance(block, kCase, f.block, 0, 4);
  EXPECT_EQ(block.ChildCount(), children);
  EXPECT_EQ(ChildCountOfClass<TLimeV6>(&block), 0);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_EQ(w.BlockMaintenanceAmounts(f.block, n), onCopy[n]) << n;
  for (int n = 1; n <= kNutrients; ++n) EXPECT_EQ(s.ExcretaTransfer[n], excretaOnCopy[n]) << n;
}

TEST(PastoralMaintenance, RequirementIsTheBalanceAtZeroThenTheSearch) {
  // Each trial's balance as the search asks for it, whatever the search did before: H trials
  // recompute the acidity terms from what the trial before left (an organic N pool that falls
  // takes its acidity off again each time), so none of them is skipped.
  const Farm f = RunFarm(2);
  PastoralBlockState& s = PastoralState();
  s.Terms(31, kNutN) = -40.0;
  s.Terms(31, kNutH) = 50.0;  // H short at no fertiliser: the search runs
  const BlockTerms terms = s.Terms;
  for (int n : {kNutP, kNutK, kNutS, kNutMg, kNutH}) {
    std::string fail, unreliable;
    s.Terms = terms;
    const double solved = MaintenanceRequirement(f.Block(), f.block, n, fail, unreliable, false);
    const BlockTerms after = s.Terms;
    s.Terms = terms;
    double reference = 0.0;
    std::string refFail, refUnreliable;
    if (MaintenanceBalance(f.Block(), f.block, n, false, 0.0) < 0)
      reference = BrentRoot(f.Block(), f.block, n, refFail, refUnreliable, 1e-5, 200, 0, false);
    EXPECT_EQ(solved, reference) << n;
    EXPECT_EQ(fail + "|" + unreliable, refFail + "|" + refUnreliable) << n;
    for (int row = 1; row <= kBudgetRows; ++row)
      for (int k = 1; k <= kNutrients; ++k)
        ASSERT_EQ(after(row, k), s.Terms(row, k)) << n << ": " << row << ", " << k;
  }
  s.Terms = terms;
}

TEST(PastoralMaintenance, ASolveFindsWhatTrialsWorkedOutAfreshFind) {
  // One solve keeps, from trial to trial, what no trial's amount moves (the leaching of P, Ca, Mg
  // and Na, S's by whether the trial puts S on, K's leaching potential, the pool terms of P and S);
  // a search whose every trial starts a fresh evaluation keeps nothing. Both find the same rate bit
  // for bit and leave the same terms.
  for (int scenario : {1, 2}) {
    const Farm f = RunFarm(scenario);
    ASSERT_GT(f.block, 0);
    PastoralBlockState& s = PastoralState();
    const BlockTerms terms = s.Terms;
    for (bool withoutEffluent : {false, true})
      for (int n : {kNutP, kNutK, kNutS, kNutCa, kNutMg, kNutNa}) {
        std::string fail, unreliable, refFail, refUnreliable;
        s.Terms = terms;
        const double solved = MaintenanceRequirement(f.Block(), f.block, n, fail, unreliable, withoutEffluent);
        const BlockTerms after = s.Terms;
        s.Terms = terms;
        auto afresh = [&](double x) {
          return EvaluateMaintenanceBalance(f.Block(), f.block, n, withoutEffluent, x);
        };
        const double reference =
            afresh(0.0) < 0 ? BrentRootOf(afresh, n, refFail, refUnreliable, 1e-5, 200, 0) : 0.0;
        EXPECT_EQ(solved, reference) << scenario << ", " << withoutEffluent << ", nutrient " << n;
        EXPECT_EQ(fail + "|" + unreliable, refFail + "|" + refUnreliable) << n;
        for (int row = 1; row <= kBudgetRows; ++row)
          for (int k = 1; k <= kNutrients; ++k)
            ASSERT_EQ(after(row, k), s.Terms(row, k)) << scenario << ", " << n << ": " << row << ", " << k;
      }
    s.Terms = terms;
  }
}

TEST(PastoralMaintenance, OutdoorPigBlocksAndNitrogenNeedNoSearch) {
  const Farm f = RunFarm(1);
  std::string fail, unreliable;
  EXPECT_EQ(MaintenanceRequirement(f.Block(), f.block, kNutN, fail, unreliable, false), 0.0);
  TBlockV6 pigs(nullptr);
  pigs.Assign(f.Block());
  pigs.BlockType = 6;
  for (int n = kNutP; n <= kNutNa; ++n) {
    EXPECT_EQ(MaintenanceBalance(pigs, f.block, n, false, 0.0), 0.0) << n;
    EXPECT_EQ(MaintenanceRequirement(pigs, f.block, n, fail, unreliable, false), 0.0) << n;
  }
  EXPECT_EQ(fail, "");
}

TEST(PastoralMaintenance, BrentRootBracketsWidensAndFails) {
  struct Case {
    const char* what;
    int nutrient;
    std::function<double(double)> f;
    double root;  // NaN: no root found
    const char* fail;
  };
  const double none = std::nan("");
  const Case cases[] = {
      {"linear balance", kNutP, [](double x) { return x - 30.0; }, 30.0, ""},
      {"curved balance", kNutMg, [](double x) { return x * x - 400.0; }, 20.0, ""},
      {"K searched to 400", kNutK, [](double x) { return x - 350.0; }, 350.0, ""},
      {"widened once past 200", kNutS, [](double x) { return x - 250.0; }, 250.0, ""},
      {"never closes", kNutCa, [](double) { return -5.0; }, none, "Ca"},
      {"falls further with fertiliser", kNutNa, [](double x) { return -5.0 - x; }, none, "Na"},
  };
  for (const Case& c : cases) {
    std::string fail = "x", unreliable = "x";
    const double r = BrentRootOf(c.f, c.nutrient, fail, unreliable, 1e-5, 200, 0);
    EXPECT_EQ(fail, c.fail) << c.what;
    EXPECT_EQ(unreliable, "") << c.what;
    if (std::isnan(c.root))
      EXPECT_EQ(r, 0.0) << c.what;
    else
      EXPECT_NEAR(r, c.root, 2e-5 * c.root + 1e-5) << c.what;
  }
  EXPECT_EQ(SignOf(-3, 0), 3);
  EXPECT_EQ(SignOf(3, -1), -3);
}

TEST(PastoralMaintenance, LimeIsAWholeTenAndNeverNegative) {
  EXPECT_EQ(MaintenanceLime(1.0, 0.0, 0.0), 50.0);   // 1 / 20 x 100 = 5 tens
  EXPECT_EQ(MaintenanceLime(1.26, 0.2, 0.0), 50.0);  // 5.3 tens: the lime applied counts off
  EXPECT_EQ(MaintenanceLime(0.5, 0.0, 0.44), 50.0);  // carry-over adds
  EXPECT_EQ(MaintenanceLime(-1.0, 0.0, 0.0), 0.0);
}

TEST(PastoralMaintenance, MessageNamesFailedAndUnreliableNutrients) {
  const std::string closing =
      "\rPlease sent frv file in confidence to tarvo.support@example.org so that improvements can be made.";
  EXPECT_EQ(MaintenanceMessage("", ""), "");
  EXPECT_EQ(MaintenanceMessage("P", "K"),
            "Maintenance recommendations could not be calculated for P.\r"
            "Maximum iterations were exceeded. Maintenance recommendations were unreliable for K." +
                closing);
  EXPECT_EQ(MaintenanceMessage("", "K"),
            "Maximum iterations were exceeded. Maintenance recommendations were unreliable for K." + closing);
  EXPECT_EQ(MaintenanceMessage("P, S", ""),
            "Maintenance recommendations could not be calculated for P, S." + closing);
}

}  // namespace
}  // namespace tarvo::farm
