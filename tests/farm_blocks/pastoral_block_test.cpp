// The pastoral block model run inside whole farms: the representative catchment farms built from
// their arguments, varied one feature at a time, run as the entry point runs them.
#include "farm/blocks/pastoral_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/block_state.h"
#include "farm/blocks/pastoral_growth.h"
#include "farm/blocks/pastoral_maintenance.h"
#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"
#include "farm/run/run_wrapper.h"
#include "tests/farm_blocks/catchment_farm_fixture.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

constexpr int kCase = 1;

struct FarmCase {
  const char* what;
  int scenario = 1;
  double rainfall = 1200;
  std::function<void(TFarmDataV6&)> vary = nullptr;
};

std::unique_ptr<TFarmDataV6> BuildFarm(const FarmCase& c) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  const double dairy = c.scenario == 1 ? 2.8 : 0;
  BuildCatchmentFarm(*farm, c.scenario, 4, 1, 1, c.rainfall, 1, dairy, 0, 0, 0, 0, 1, 2, 0);
  if (c.vary) c.vary(*farm);
  return farm;
}

TBlockV6& FirstBlock(TFarmDataV6& farm) { return *ChildOfClass<TBlockV6>(&farm, 0); }
TBlockV6& LastBlock(TFarmDataV6& farm) {
  return *ChildOfClass<TBlockV6>(&farm, ChildCountOfClass<TBlockV6>(&farm) - 1);
}

bool RunFarm(TFarmDataV6& farm, std::string& message) {
  int pane = 0, errorBlock = 0, errorCase = 0;
  return RunCatchmentFarm(farm, kCase, 1, 1, pane, errorBlock, errorCase, message);
}

// The model alone, past the input checks: for farms the checks refuse but the model must still
// survive (an effluent block with no effluent area).
bool RunModelUnchecked(TFarmDataV6& farm, std::string& message) { return RunFarmModel(farm, kCase, 1, message); }

void Irrigate(TBlockV6& block) {
  block.IrrAppMethod = 1;
  block.IrrHasMon = true;
  for (int m : {1, 2, 3, 10, 11, 12}) {
    TIrrManagementMonV6& irr = *ChildOfClass<TBlockMonthV6>(&block, m - 1)->GetIrrManagement();
    irr.Inputmethod = 3;
    irr.ApplicationDepth = 60;
  }
}

const FarmCase kFarms[] = {
    {"dairy, main and effluent block"},
    {"sheep and beef", 2},
    {"dry dairy", 1, 450},
    {"wet sheep and beef", 2, 3500},
    {"well drained dairy", 1, 1200, [](TFarmDataV6& f) { FirstBlock(f).ProfileDrainageClass = 1; }},
    {"moderately well drained", 2, 1200, [](TFarmDataV6& f) { FirstBlock(f).ProfileDrainageClass = 2; }},
    {"imperfectly drained", 1, 1200, [](TFarmDataV6& f) { FirstBlock(f).ProfileDrainageClass = 3; }},
    {"poorly drained", 2, 1200, [](TFarmDataV6& f) { FirstBlock(f).ProfileDrainageClass = 4; }},
    {"very poorly drained", 1, 1200, [](TFarmDataV6& f) { FirstBlock(f).ProfileDrainageClass = 5; }},
    {"irrigated dairy", 1, 700, [](TFarmDataV6& f) { Irrigate(FirstBlock(f)); }},
    {"half the effluent block under effluent", 1, 1200,
     [](TFarmDataV6& f) { LastBlock(f).AreaEffluent = 50; }},
    // A spray-from-sump system would have no block to receive its effluent: the pond discharges it.
    {"effluent block with no effluent area", 1, 1200,
     [](TFarmDataV6& f) {
       LastBlock(f).AreaEffluent = 0;
       f.FDEeffmethod = 2, f.FDEpondsludge = 2, f.FDEPondFrequency = 0;
     }},
    {"riparian strip on easy hill", 2, 1500,
     [](TFarmDataV6& f) {
       TBlockV6& b = FirstBlock(f);
       b.topography = 3;
       b.ripCatchArea = 20, b.ripStripAge = 5, b.ripPathLength = 30, b.ripCondition = 1, b.RipEntry = 1;
       b.ripSurfaceDrain = 80, b.ripRunoffPass = 80, b.ripLengthPond = 50, b.ripStripLength = 200;
     }},
    {"artificial drains and wetland", 1, 1200,
     [](TFarmDataV6& f) {
       TBlockV6& b = FirstBlock(f);
       b.DrainageMethod = 1, b.PropDrained = 60, b.DrCondition = 1, b.DrEffectiveArea = 2;
     }},
    {"DCD on the main block", 1, 1200,
     [](TFarmDataV6& f) {
       TDCDV6& d = *FirstBlock(f).GetDCD();
       d.DCDApp1 = 5, d.DCDApp2 = 6, d.DCDApp3 = 7;
     }},
    {"low immobilisation", 2, 1200, [](TFarmDataV6& f) { FirstBlock(f).NImmobPotential = 3; }},
    {"high immobilisation", 1, 1200, [](TFarmDataV6& f) { FirstBlock(f).NImmobPotential = 2; }},
    {"imported dairy solids on the effluent block", 1, 1200,
     [](TFarmDataV6& f) {
       f.ImpDairyFile = "neighbour.dairy", f.DairyImportSolid = true;
       f.ImportDairySolidst = "500,80,60,100,120,30,10,-20";  // kg a year
       TSolidEffAppV6& app = *LastBlock(f).AddNewChild<TSolidEffAppV6>();
       app.SolidEffType = 7, app.Month = 9;
     }},
};
const FarmCase& kImportedSolids = kFarms[std::size(kFarms) - 1];

TEST(PastoralBlockModel, EveryBlockLineClosesForAllNutrients) {
  for (const FarmCase& c : kFarms) {
    auto farm = BuildFarm(c);
    std::string message;
    ASSERT_TRUE(RunModelUnchecked(*farm, message)) << c.what << ": " << message;
    const int blocks = ModelWorkingArrays.ModelBlockCount;
    for (int b = 1; b <= blocks; ++b) {
      if (ModelWorkingArrays.ModelBlockTypes(b) != 1) continue;
      for (int n = 1; n <= kNutrients; ++n) {
        for (int r = 1; r <= kBudgetRows; ++r)
          ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, b, n, r)))
              << c.what << ", block " << b << ", nutrient " << n << ", row " << r;
        EXPECT_NEAR(BudgetBalance(kCase, b, n), 0.0, 1e-6) << c.what << ", block " << b << ", nutrient " << n;
      }
      EXPECT_GT(BlockNutrientBudget(kCase, b, kNutN, 27), 0.0) << c.what << ": some N leaches";
      EXPECT_GT(BlockNutrientBudget(kCase, b, kNutP, 28) + BlockNutrientBudget(kCase, b, kNutP, 55), 0.0)
          << c.what << ": some P runs off";
    }
  }
}

TEST(PastoralBlockModel, GrowthSharesOfEveryPastoralBlockSumToOne) {
  for (const FarmCase& c : {kFarms[0], kFarms[1], kFarms[3]}) {
    auto farm = BuildFarm(c);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    for (int b = 1; b <= ModelWorkingArrays.ModelBlockCount; ++b) {
      double sum = 0.0;
      for (int m = 1; m <= 12; ++m) sum += ModelWorkingArrays.BlockMonthlyGrowthShare(b, m);
      EXPECT_NEAR(sum, 1.0, 1e-12) << c.what << ", block " << b;
    }
  }
}

TEST(PastoralBlockModel, ThreeDCDApplicationsAddEighteenKilogramsOfN) {
  auto farm = BuildFarm(kFarms[14]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, 1, kNutN, 3), 18.0);
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, 2, kNutN, 3), 0.0);
}

TEST(PastoralBlockModel, EffluentBlockWithoutEffluentAreaRunsUnsplit) {
  // The pond discharges the effluent, so the block runs whole as an ordinary block: no effluent, a
  // finite leaching term and a closed line.
  auto none = BuildFarm(kFarms[11]);
  std::string message;
  ASSERT_TRUE(RunModelUnchecked(*none, message)) << message;
  EXPECT_EQ(BlockNutrientBudget(kCase, 2, kNutN, 13), 0.0);
  const double leached = BlockNutrientBudget(kCase, 2, kNutN, 27);
  EXPECT_TRUE(std::isfinite(leached) && leached > 0.0) << leached;
  // The input checks refuse such a block before a run.
  EXPECT_FALSE(RunFarm(*none, message));
  EXPECT_EQ(message, "Percentage of block that effluent is applied to must be greater than zero for block Effluent block");
}

TEST(PastoralBlockModel, PrepassOfAnEffluentBlockAssumesTheLoadingBeforeTheEffluentModel) {
  auto farm = BuildFarm(kFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  PastoralBlockState& s = PastoralState();
  s.Terms(13, kNutH) = -3.5;
  PerBlock<bool> flags;
  BlockByType<double> work;
  PrepassPastoralBlock(LastBlock(*farm), *farm->GetleftOver(), *farm->GetPastleftOver(), 2,
                       ModelWorkingArrays.ModelClimateIndex, farm->NearestTown, flags, false, work);
  const double expected[] = {150, 20, 120, 25, 17, 14, 12};
  for (int n = 1; n <= 7; ++n) EXPECT_DOUBLE_EQ(s.Terms(13, n), expected[n - 1]) << n;
  EXPECT_DOUBLE_EQ(s.Terms(13, kNutH), -3.5) << "H is left as it stands";
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += ModelWorkingArrays.BlockMonthlyGrowthShare(2, m);
  EXPECT_NEAR(sum, 1.0, 1e-12);

  PrepassPastoralBlock(FirstBlock(*farm), *farm->GetleftOver(), *farm->GetPastleftOver(), 1,
                       ModelWorkingArrays.ModelClimateIndex, farm->NearestTown, flags, false, work);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_DOUBLE_EQ(s.Terms(13, n), 0.0) << "no effluent on block 1";
}

TEST(PastoralBlockModel, NInDrainageIsZeroOnHillCountry) {
  auto farm = BuildFarm({"hill", 2, 1200, [](TFarmDataV6& f) { FirstBlock(f).topography = 4; }});
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  ASSERT_EQ(ModelWorkingArrays.BlockTopographyClass(1), 4);
  EXPECT_DOUBLE_EQ(PastoralState().NInDrainage, 0.0);
  auto flat = BuildFarm(kFarms[1]);
  ASSERT_TRUE(RunFarm(*flat, message)) << message;
  EXPECT_GT(PastoralState().NInDrainage, 0.0);
  EXPECT_TRUE(std::isfinite(PastoralState().NInDrainage));
}

TEST(PastoralBlockModel, RerunLimitsGrazingUntilTheRemovedSupplementsAreGrown) {
  auto farm = BuildFarm(kFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  TModelWorkingArrays& w = ModelWorkingArrays;
  TBlockV6& block = FirstBlock(*farm);
  block.StockTypeDairy = true;
  ASSERT_TRUE(block.GetStockType(1));
  for (int m = 1; m <= 12; ++m) {
    w.BlockMonthlyAnimalPresence(1, 1, m) = true;
    w.BlockMonthlyAnimalPresence(1, 2, m) = false;
  }
  auto rerun = [&](double production, double removed) {
    w.BlockPastureGrown(1) = production;
    w.RemovedSuppBlockHarvest(1) = removed;
    RerunPastoralBlock(block, 1, w.ModelClimateIndex, farm->NearestTown);
  };

  rerun(10000, 8000);  // S = 0.2
  EXPECT_DOUBLE_EQ(w.BlockClassGrazingFactor(1, 1, 9), 0.2) << "September grows less than is removed";
  EXPECT_DOUBLE_EQ(w.BlockClassGrazingFactor(1, 1, 8), 1.0) << "by August the whole year has been grown";
  EXPECT_DOUBLE_EQ(w.BlockClassGrazingFactor(1, 2, 9), 0.0) << "a type not present";

  rerun(10000, 5000);  // S = 0.5
  EXPECT_NEAR(w.BlockClassGrazingFactor(1, 1, 9), 0.35, 1e-12);

  // A block that grows nothing and has supplements taken: nothing is left to graze, no NaN.
  rerun(0, 500);
  for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(w.BlockClassGrazingFactor(1, 1, m), 0.2) << m;

  rerun(10000, 2000);  // S = 0.8: only the presence factors are rebuilt
  for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(w.BlockClassGrazingFactor(1, 1, m), 1.0) << m;
}

// Silage cut from the main pastoral block: the block pre-pass hands it to the supplement accounting,
// so what it takes leaves the block's line (row 45) and reaches where the silage goes.
TEST(PastoralBlockModel, SupplementsCutFromTheBlockLeaveItAndReachTheirDestination) {
  constexpr int kSilage = 3, kPaddocks = 1, kOffFarm = 5, kTonnes = 30;
  for (int destination : {kPaddocks, kOffFarm}) {
    auto farm = BuildFarm(kFarms[0]);
    testing::AddSupplementCut(FirstBlock(*farm), kSilage, destination, kTonnes);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << destination << ": " << message;
    const TModelWorkingArrays& w = ModelWorkingArrays;
    ASSERT_GT(w.RemovedSuppItemDM(1, 1), 0.0) << destination;
    for (int n = kNutN; n <= kNutNa; ++n) {
      EXPECT_GT(BlockNutrientBudget(kCase, 1, n, 45), 0.0) << destination << ": the cut takes nutrient " << n;
      EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, 1, n, 45), w.RemovedSuppBlockHarvestNutrient(1, n)) << n;
      EXPECT_NEAR(BudgetBalance(kCase, 1, n), 0.0, 1e-6) << destination << ", nutrient " << n;
    }
    if (destination == kOffFarm)
      EXPECT_GT(w.RemovedSuppOffFarmNutrient(kNutN), 0.0);
    else
      EXPECT_GT(w.RemovedSuppBlockNutrient(1, kNutN) + w.RemovedSuppBlockNutrient(2, kNutN), 0.0)
          << "fed on the pastoral blocks";
  }
}

TEST(PastoralBlockModel, ABlockWithAFilterStripSaysSoInItsComments) {
  const std::string sentence = "includes a reduction due to P removed by the grass filter strip";
  for (bool strip : {false, true}) {
    auto farm = BuildFarm({"filter strip", 1, 1200, [&](TFarmDataV6& f) {
                             if (!strip) return;
                             TBlockV6& b = FirstBlock(f);
                             b.ripCatchArea = 5, b.ripStripLength = 200, b.ripPathLength = 10, b.ripStripAge = 5;
                             b.RipEntry = 1, b.ripCondition = 1, b.ripSurfaceDrain = 50, b.ripRunoffPass = 20;
                             b.ripLengthPond = 10;
                           }});
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    EXPECT_EQ(ReportStringTables.BlockComments(kCase, 1).find(sentence) != std::string::npos, strip) << strip;
  }
}

TEST(PastoralBlockModel, CloverLevelRaisesThePastureNOfADairyBlock) {
  auto farm = BuildFarm(kFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  TModelWorkingArrays& w = ModelWorkingArrays;
  TBlockV6& block = FirstBlock(*farm);
  for (int t = 1; t <= kAnimalTypes; ++t) w.BlockAnimalTypeShare(1, t) = t == 1 ? 100.0 : 0.0;
  auto nConcAt = [&](int pastureType, int cloverLevel) {
    block.pasturetype = pastureType;
    block.Cloverlevel = cloverLevel;
    CalcPastoralBlockPastureConc(block, 1, w.ModelClimateIndex);
    return w.BlockPastureConc(1, kNutN);
  };
  const double reference = nConcAt(1, 3);
  EXPECT_NEAR(nConcAt(1, 5), reference + (0.35 - 0.17) * (5.0 - reference), 1e-12);
  EXPECT_DOUBLE_EQ(nConcAt(6, 5), nConcAt(6, 3)) << "lucerne keeps its concentration";
}

// Neither dung S returned to a block nor the S of effluent solids spread on it drains its organic S
// pool: neither the pool's change nor the leaching the settlement gives S exceeds the S that comes
// in (the soil's release among it).
TEST(PastoralBlockModel, SulphurPoolChangeAndLeachingStayWithinTheInputs) {
  for (const FarmCase& c : {kFarms[0], kFarms[1], kImportedSolids}) {
    auto farm = BuildFarm(c);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    for (int b = 1; b <= ModelWorkingArrays.ModelBlockCount; ++b) {
      double inputs = 0.0;
      for (int r = 1; r <= 23; ++r) inputs += BlockNutrientBudget(kCase, b, kNutS, r);
      const double leached = BlockNutrientBudget(kCase, b, kNutS, 27);
      EXPECT_GE(leached, 0.0) << c.what << ", block " << b;
      EXPECT_LE(leached, inputs) << c.what << ", block " << b;
      EXPECT_LE(std::fabs(BlockNutrientBudget(kCase, b, kNutS, 31)), inputs) << c.what << ", block " << b;
    }
  }
}

// With the catchment's factors every grazed block takes its own monthly EF3, the wetness of its
// soil, and its urine gives direct N2O.
TEST(PastoralBlockModel, GrazedBlocksEmitDirectN2OAtTheirOwnMonthlyFactors) {
  for (const FarmCase& c : {kFarms[0], kFarms[1], kFarms[3], kFarms[14]}) {
    auto farm = BuildFarm(c);
    SetCatchmentEmissionFactors(*farm);
    ASSERT_TRUE(farm->GetGHGEmissionFactors()->UseFarmN2O);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    for (int b = 1; b <= ModelWorkingArrays.ModelBlockCount; ++b) {
      double urine = 0.0;
      for (int t = 1; t <= kAnimalTypes; ++t)
        for (int m = 1; m <= 12; ++m) urine += ModelWorkingArrays.BlockUrineExcreta(b, t, m, kNutN);
      ASSERT_GT(urine, 0.0) << c.what << ", block " << b;
      EXPECT_GT(ModelWorkingArrays.BlockDirectN2O(b), 0.0) << c.what << ", block " << b;
      for (int m = 1; m <= 12; ++m)
        EXPECT_GT(ModelWorkingArrays.BlockMonthlyEF3(b, m), 0.0)
            << c.what << ", block " << b << ", month " << m;
    }
  }
}

// The pig pass works out its block's pasture from the block's own inputs and clover term, whatever
// the block before it left in the working state.
TEST(PastoralBlockModel, OutdoorPigPassPastureIsTheSameWhateverRanBefore) {
  constexpr int kPigBlock = 3, kEffluentBlock = 2;
  testing::FarmWithBlock made = testing::CatchmentDairyFarmWithBlock(6, "Pigs", 10);
  TFarmDataV6& farm = *made.farm;
  std::string message;
  ASSERT_TRUE(RunModelUnchecked(farm, message)) << message;
  auto pigPasture = [&] {
    CalcOutdoorPigBlock(*made.block, kPigBlock, ModelWorkingArrays.ModelClimateIndex, farm.NearestTown);
    std::array<double, kNutrients + 1> conc{};
    for (int n = 1; n <= kNutrients; ++n) conc[n] = ModelWorkingArrays.BlockPastureConc(kPigBlock, n);
    return conc;
  };
  PastoralState() = PastoralBlockState{};
  const auto clean = pigPasture();
  PerBlock<bool> flags;
  BlockByType<double> work;
  PrepassPastoralBlock(LastBlock(farm), *farm.GetleftOver(), *farm.GetPastleftOver(), kEffluentBlock,
                       ModelWorkingArrays.ModelClimateIndex, farm.NearestTown, flags, false, work);
  PastoralState().CloverTerm = 0.9;
  const auto afterEffluentBlock = pigPasture();
  for (int n = 1; n <= kNutrients; ++n) EXPECT_DOUBLE_EQ(afterEffluentBlock[n], clean[n]) << n;
}

// A month whose soil stays below field capacity grows pasture of lower N; irrigation that keeps the
// soil wetter keeps its N up. The effluent block (the last, whose working state the run leaves) on
// 700 mm, with and without irrigation in its summer months.
TEST(PastoralBlockModel, ADryMonthGrowsPastureOfLowerNThanAWetOne) {
  using Run = testing::PastureNRun;
  auto run = [](bool irrigate) {
    auto farm = BuildFarm({"dry dairy", 1, 700, [&](TFarmDataV6& f) {
                             if (irrigate) Irrigate(LastBlock(f));
                           }});
    std::string message;
    EXPECT_TRUE(RunFarm(*farm, message)) << message;
    const int b = ChildCountOfClass<TBlockV6>(farm.get());
    const BlockSoilWater& soil = PastoralState().Water;
    EXPECT_GT(soil.FC60, 0.0);
    Run r;
    for (int m = 1; m <= 12; ++m) {
      r.n[m] = ModelWorkingArrays.BlockMonthlyPastureN(b, m);
      r.shortfall[m] = std::max(0.0, 1.0 - soil.Monthly.MeanTopsoilStore[m] / soil.FC60);
    }
    return r;
  };
  const Run dry = run(false), wet = run(true);  // in this order: the wet run irrigates the block
  testing::ExpectPastureNFollowsTheShortfall(dry, wet);
}

// The dairy farm's effluent block after a run, for the lime terms of its pasture Mg.
class PastoralBlockLime : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string message;
    ASSERT_TRUE(RunFarm(*farm_, message)) << message;
    region = ModelWorkingArrays.ModelClimateIndex;
  }
  std::unique_ptr<TFarmDataV6> farm_ = BuildFarm({"dairy"});
  const int b = ChildCountOfClass<TBlockV6>(farm_.get());
  TBlockV6& block = LastBlock(*farm_);
  const PastoralBlockState& s = PastoralState();
  int region = 0;
};

// The block's own lime reaches the Mg routine as the crop, cut-and-carry and fruit blocks pass it:
// the routine's first lime term (the lime's form; above 5 it has no effect), its Mg content (%:
// above 10 a dolomite raises pasture Mg, below it a lime lowers it slightly) and the Ca of the
// dressing (t/ha x % Ca, which the routine turns into lime at 40 % Ca): Mg x (1 + q x Ca / 400).
// The maintenance solver's concentration at the block's own fertiliser is the block's own.
TEST_F(PastoralBlockLime, OwnLimeMovesPastureMgByItsFormMgAndCa) {
  ASSERT_DOUBLE_EQ(s.Fert.LimeRate, 0.0) << "no lime in the fertiliser months";
  TLimeV6& lime = *block.GetLime();
  const auto mgWith = [&](int material, double rate, double ca, double mg) {
    lime.limematerial = material, lime.Units = 3, lime.limerate = rate;  // kg/ha
    lime.limeCa = ca, lime.limeMg = mg;
    CalcPastoralBlockPastureConc(block, b, region);
    return ModelWorkingArrays.BlockPastureConc(b, kNutMg);
  };
  const double none = mgWith(1, 0, 35, 0.36);
  ASSERT_GT(none, 0.0);
  const double q = s.Site.SoilGroup == 3 ? 0.112 : 0.04;
  EXPECT_NEAR(mgWith(2, 2500, 23, 11), none * (1 + q * 23 * 2.5 / 400), 1e-12) << "dolomite, 2.5 t/ha";
  double conc = 0.0;
  CalcMaintenancePastureConc(block, b, kNutMg, conc, s.Terms(1, kNutMg));
  EXPECT_DOUBLE_EQ(conc, ModelWorkingArrays.BlockPastureConc(b, kNutMg)) << "the solver's dolomite";
  EXPECT_NEAR(mgWith(1, 2500, 35, 0.36), none * (1 - 0.003 * 35 * 2.5 / 400), 1e-12) << "lime, 2.5 t/ha";
  EXPECT_DOUBLE_EQ(mgWith(10, 2500, 35, 11), none) << "a form above 5";
}

// Lime of the fertiliser months takes the place of the block's own in the pasture Mg routine, as on
// the other blocks with a fertiliser programme: its Ca (kg/ha) and its Mg content (%). The maintenance
// solver's concentration at the block's own fertiliser is the block's own.
TEST_F(PastoralBlockLime, ProgrammeLimeMovesPastureMgInPlaceOfTheBlocksOwn) {
  const auto mg = [&] {
    CalcPastoralBlockFertiliser(block, b);
    CalcPastoralBlockPastureConc(block, b, region);
    double conc = 0.0;
    CalcMaintenancePastureConc(block, b, kNutMg, conc, s.Terms(1, kNutMg));
    EXPECT_DOUBLE_EQ(conc, ModelWorkingArrays.BlockPastureConc(b, kNutMg)) << "the solver's";
    return ModelWorkingArrays.BlockPastureConc(b, kNutMg);
  };
  TLimeV6& programme = testing::AddProgrammeLime(block);
  testing::ExpectProgrammeLimeMovesPastureMg(programme, s.Site.SoilGroup, mg);
  // The block's own dolomite counts only without the programme's lime.
  const double programmeOnly = mg();
  TLimeV6& own = *block.GetLime();
  own.limematerial = 2, own.Units = 3, own.limerate = 2500, own.limeCa = 23, own.limeMg = 11;
  EXPECT_DOUBLE_EQ(mg(), programmeOnly);
  programme.limerate = 0;
  EXPECT_GT(mg(), programmeOnly);
}

// The varied features reach the block: each case of the table changes what it names.
TEST(PastoralBlockModel, VariedFeaturesTakeEffect) {
  std::string message;
  auto irrigated = BuildFarm(kFarms[9]);
  ASSERT_TRUE(RunFarm(*irrigated, message)) << message;
  EXPECT_GT(ModelWorkingArrays.BlockAnnualIrrigation(1), 0.0);
  EXPECT_GT(BlockNutrientBudget(kCase, 1, kNutN, 8), 0.0) << "irrigation water brings N";

  auto riparian = BuildFarm(kFarms[12]);
  ASSERT_TRUE(RunFarm(*riparian, message)) << message;
  EXPECT_GT(PastoralState().Riparian.PRemoved, 0.0);
  EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kCase, 1, 13), "P remove by grass filter strip (kg P)")
      << "the strip's rows follow the soil water rows";

  auto drained = BuildFarm(kFarms[13]);
  ASSERT_TRUE(RunFarm(*drained, message)) << message;
  EXPECT_GT(BlockNutrientBudget(kCase, 1, kNutN, 55), 0.0) << "the drains take part of the leaching";
  EXPECT_GT(ModelWorkingArrays.FarmArtificialWetlandTotals(2), 0.0);
}

}  // namespace
}  // namespace tarvo::farm
