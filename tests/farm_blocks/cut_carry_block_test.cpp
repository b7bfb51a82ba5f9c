// The cut-and-carry block model: whole farms with a cut-and-carry block run as the entry point runs
// them, and its stages on the unit's state.
#include "tests/farm_blocks/catchment_farm_fixture.h"
#include "farm/blocks/cut_carry_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "farm/blocks/block_frame.h"
#include "farm/blocks/block_input_stages.h"
#include "farm/blocks/cut_carry_block_budget.h"
#include "farm/blocks/cut_carry_block_soil_pass.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/run_wrapper.h"
#include "farm/processes/soil_n_pools.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/farm_ghg_allocation.h"
#include "farm/system/farm_ghg_report.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {
namespace {

// First index of the budget and report tables. RunFarm runs this case, so the tests read their
// results from slot 1.
constexpr int kCase = 1;
// The block type code. The block's position in the per-block tables also happens to be 3, and the
// tests write that one as a plain 3, so changing this constant must not touch those.
constexpr int kCutCarry = 3;
constexpr int kPaddocks = 1, kOffFarm = 5;
constexpr int kHay = 1, kSilage = 3;

// One farm variant. `what` labels failure messages. `vary` may be empty; otherwise it runs after
// the default cuts are on the block, so it can add to them or remove them.
struct FarmCase {
  const char* what;
  std::function<void(TBlockV6&)> vary = nullptr;
};

// A cut of `tonnes` t DM.
void AddCut(TBlockV6& block, int suppType, int destination, int tonnes) {
  testing::AddSupplementCut(block, suppType, destination, tonnes);
}

// Sets the method on the block and gives October to March an application depth of 60. The other
// six months keep what they had.
void Irrigate(TBlockV6& block, int method) {
  block.IrrAppMethod = method;
  block.IrrHasMon = true;
  for (int m : {1, 2, 3, 10, 11, 12}) {
    // Month children are found by a zero-based position, so January (m = 1) is child 0.
    TIrrManagementMonV6& irr = *ChildOfClass<TBlockMonthV6>(&block, m - 1)->GetIrrManagement();
    irr.Inputmethod = 3;
    irr.ApplicationDepth = 60;
  }
}

// A dairy catchment farm with a third block of 10 ha, cut and carried, on the main block's site.
std::unique_ptr<TFarmDataV6> BuildFarm(const FarmCase& c) {
  auto made = testing::CatchmentDairyFarmWithBlock(kCutCarry, "Cut and carry", 10);
  // The farm owns the block. Moving the unique_ptr does not move the farm object, so the block
  // pointer in `made` stays good for as long as the farm lives.
  std::unique_ptr<TFarmDataV6> farm = std::move(made.farm);
  TBlockV6& block = *made.block;
  AddCut(block, kSilage, kPaddocks, 60);
  AddCut(block, kHay, kOffFarm, 40);
  if (c.vary) c.vary(block);
  return farm;
}

// Child positions start at 0, so the third block is child 2 here but index 3 in the model's
// per-block arrays.
TBlockV6& CutBlock(TFarmDataV6& farm) { return *ChildOfClass<TBlockV6>(&farm, 2); }

// Only the message is handed back; the pane and error positions are dropped. The results stay in
// the global arrays, report tables and block state, where the next run writes over them, so read
// or copy what is needed before running another farm.
bool RunFarm(TFarmDataV6& farm, std::string& message) {
  int pane = 0, errorBlock = 0, errorCase = 0;
  return RunCatchmentFarm(farm, kCase, 1, 1, pane, errorBlock, errorCase, message);
}

// Tests pick entries 0, 6 and 7 by position. Add new farms at the end, or the wetland and 45 cm
// tests will run on the wrong farm.
const FarmCase kFarms[] = {
    {"silage and hay cuts, fed on and off the farm"},
    {"one hay cut, sent off the farm",
     [](TBlockV6& b) {
       // The two default cuts are already on the block by now and have to go first, otherwise the
       // hay would come on top of them.
       DeleteChildrenOfClasses(&b, {&TBlockSuppRemovedV6::StaticClass()});
       AddCut(b, kHay, kOffFarm, 80);
     }},
    {"lucerne", [](TBlockV6& b) { b.pasturetype = 6; }},
    {"spray irrigated", [](TBlockV6& b) { Irrigate(b, 1); }},
    {"border-dyke irrigated", [](TBlockV6& b) { Irrigate(b, 7); }},
    {"effluent applied",
     [](TBlockV6& b) { b.LiquidEffluentBlock = true, b.effapprate = 1, b.AreaEffluent = 100; }},
    {"artificial drains and wetland",
     [](TBlockV6& b) { b.DrainageMethod = 1, b.PropDrained = 60, b.DrCondition = 1, b.DrEffectiveArea = 2; }},
    {"impeded at 45 cm", [](TBlockV6& b) { b.ImpededLayerDepth = 45; }},
    {"lime of the block",
     [](TBlockV6& b) {
       TLimeV6& lime = *b.GetLime();
       lime.limematerial = 1, lime.DissolvesYear = true;
       // With Units 3 the rate counts as kg/ha, so 2000 means 2 t/ha, as the lime terms test
       // further down works out for each unit.
       lime.limerate = 2000, lime.Units = 3, lime.limeCa = 38, lime.limeMg = 1;
     }},
};

// Runs the whole list through the farm entry point. A failed ASSERT ends the test, so the farms
// after the failing one are not tried.
TEST(CutCarryBlockModel, EveryBudgetLineClosesForAllEightNutrients) {
  for (const FarmCase& c : kFarms) {
    auto farm = BuildFarm(c);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << c.what << ": " << message;
    const int b = 3;
    ASSERT_EQ(ModelWorkingArrays.ModelBlockTypes(b), kCutCarry) << c.what;
    for (int n = 1; n <= kNutrients; ++n) {
      // Checking row by row before the balance lets a failure name the row that is not finite,
      // which the summed balance could not do.
      for (int r = 1; r <= kBudgetRows; ++r)
        ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, b, n, r)))
            << c.what << ", nutrient " << n << ", row " << r;
      EXPECT_NEAR(BudgetBalance(kCase, b, n), 0.0, 1e-6) << c.what << ", nutrient " << n;
    }
    EXPECT_GT(BlockNutrientBudget(kCase, b, kNutN, 27), 0.0) << c.what << ": some N leaches";
    // Nitrogen closes through the fixation in row 7 and the organic pool in row 31, so its row 32
    // has to stay exactly zero.
    EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, b, kNutN, 32), 0.0) << c.what << ": no N in row 32";
    const TReportStringTables& t = ReportStringTables;
    EXPECT_EQ(t.BudgetOutputRows(kCase, b, 1, 0), "As supplements") << c.what;
    EXPECT_EQ(t.BudgetOutputRowCount(kCase, b), 3) << c.what;
    EXPECT_EQ(t.BudgetChangeRows(kCase, b, 3, 0), "Inorganic soil pool") << c.what;
    EXPECT_TRUE(std::isfinite(CutCarryState().NInDrainage)) << c.what;
    for (int k = 1; k <= 5; ++k)
      EXPECT_TRUE(std::isfinite(ModelWorkingArrays.BlockPLossComponents(b, k))) << c.what << ", P term " << k;
  }
}

TEST(CutCarryBlockModel, CutHerbageReachesTheSupplementTables) {
  auto farm = BuildFarm(kFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // Cuts are entered in tonnes for the block and the harvest is held in kg/ha: 60 + 40 t is 100
  // 000 kg, over 10 ha gives 10 000.
  ASSERT_DOUBLE_EQ(w.RemovedSuppBlockHarvest(3), 100000.0 / 10) << "100 t DM off 10 ha";
  for (int n = kNutN; n <= kNutNa; ++n) {
    EXPECT_GT(BlockNutrientBudget(kCase, 3, n, 45), 0.0) << "the cuts take nutrient " << n;
    EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, 3, n, 45), w.RemovedSuppBlockHarvestNutrient(3, n)) << n;
  }
  // The hay goes off the farm; the silage is fed on the pastoral blocks, whose feed row carries it.
  EXPECT_GT(w.RemovedSuppOffFarmNutrient(kNutN), 0.0);
  double fedN = 0.0;
  for (int b = 1; b <= 2; ++b) {
    EXPECT_GT(w.RemovedSuppBlockNutrient(b, kNutN), 0.0) << "block " << b;
    // Budget rows are per hectare, so each is multiplied by its block's area before blocks of
    // different size are added together.
    fedN += BlockNutrientBudget(kCase, b, kNutN, 12) * w.ModelBlockAreas(b);
  }
  EXPECT_GT(fedN, 0.0);
  // What went off the farm and what was laid on the blocks came out of the cut block.
  double laid = 0.0;
  // The amounts laid and harvested are per hectare while the off-farm amount is a farm total, so
  // the first two are scaled by area. The comparison is one-sided: N may go missing on the way,
  // but no more may arrive than was cut.
  for (int b = 1; b <= 2; ++b) laid += w.RemovedSuppBlockNutrient(b, kNutN) * w.ModelBlockAreas(b);
  EXPECT_LE(laid + w.RemovedSuppOffFarmNutrient(kNutN),
            w.RemovedSuppBlockHarvestNutrient(3, kNutN) * 10 + 1e-6);
}

// The cut crop's energy, half the block area, goes where the cuts go: the block's row of the
// category quantities (GHG and energy row 36) is that energy spread by its removed-supplement
// shares. A second run of the farm starts the block's entry afresh.
TEST(CutCarryBlockModel, CropEnergyOfTheBlockFollowsItsCuts) {
  // The same farm object is run twice. An entry that kept adding up would show 5 after the first
  // run and 10 after the second.
  auto farm = BuildFarm(kFarms[0]);
  for (int run = 1; run <= 2; ++run) {
    std::string message;
    ASSERT_TRUE(RunFarm(*farm, message)) << message;
    EXPECT_DOUBLE_EQ(ModelWorkingArrays.BlockCropEnergy(3), 0.5 * 10) << "run " << run;
    BlockGHGRows shares{};
    // Works the shares out again from the state the run has just left, so that they can be set
    // against the quantities the run itself stored.
    CalcBlocksGHG(GatherGHGAllocationInputs(), shares);
    double shareSum = 0.0, quantity = 0.0;
    for (int k = 1; k <= kGHGCategories; ++k) {
      shareSum += shares(3, k);
      quantity += GHGModelState.BlockCategoryQuantity(3, k);
    }
    // The next check rests on this one: the quantities add up to the full 5 only if the shares add
    // up to 1.
    ASSERT_NEAR(shareSum, 1.0, 1e-12) << "fed on the farm and sent off it";
    EXPECT_NEAR(quantity, 0.5 * 10, 1e-12) << "run " << run;
    EXPECT_NEAR(GHGModelState.BlockCategoryQuantity(3, 11), 0.5 * 10 * shares(3, 11), 1e-12)
        << "the hay sent off the farm takes its share";
  }
}

// A block without effluent reports three input rows. The fourth row's cells still hold "0", so the
// row count, not an empty cell, tells where the table ends.
TEST(CutCarryBlockModel, EffluentLineIsCountedOnlyWhenEffluentBringsP) {
  auto plain = BuildFarm(kFarms[0]);
  std::string message;
  ASSERT_TRUE(RunFarm(*plain, message)) << message;
  EXPECT_EQ(ReportStringTables.BudgetInputRowCount(kCase, 3), 3);
  EXPECT_EQ(ReportStringTables.BlockComments(kCase, 3).find("Maintenance nutrient requirements"),
            std::string::npos);
  EXPECT_EQ(ReportStringTables.BudgetInputRows(kCase, 3, 4, 1), "0") << "the cells are written anyway";
}

TEST(CutCarryBlockModel, ReportRowsOfTheBlock) {
  // The variant with the impeded layer at 45 cm, so the soil water labels must carry 45 instead of
  // the 60 cm default.
  auto farm = BuildFarm(kFarms[7]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const TReportStringTables& t = ReportStringTables;
  const int count = t.BlockOtherValueCount(kCase, 3);
  bool field = false, wilting = false, saturation = false;
  for (int k = 1; k <= count; ++k) {
    // Each flag stays set once its label has turned up, so the three labels may stand at any
    // position in the list.
    field = field || t.BlockOtherValueLabels(kCase, 3, k) == "Field capacity (mm to 45 cm)";
    wilting = wilting || t.BlockOtherValueLabels(kCase, 3, k) == "Wilting point (mm to 45 cm)";
    saturation = saturation || t.BlockOtherValueLabels(kCase, 3, k) == "Saturation (mm to 45 cm)";
  }
  EXPECT_TRUE(field && wilting && saturation);
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, 3, 1), "Annual average temperature (C)");
  EXPECT_EQ(t.BlockPastureReportCells(kCase, 3, 1), "0");
  EXPECT_EQ(t.BlockPastureReportCells(kCase, 3, 3), t.BlockPastureReportCells(kCase, 3, 4));
  EXPECT_FALSE(t.BlockMonthlyClimateTexts(kCase, 3, 1, 1).empty());
}

// The wetland's sentence follows the block's own advice instead of replacing it.
TEST(CutCarryBlockModel, WetlandSentenceFollowsTheBlocksAdvice) {
  auto farm = BuildFarm(kFarms[6]);
  std::string message;
  ASSERT_TRUE(RunFarm(*farm, message)) << message;
  const std::string& comment = ReportStringTables.BlockComments(kCase, 3);
  // The text begins with its own blank line, so it is meant to follow something. A position above
  // 0 shows that text stands before it, and the last check shows that the block's advice is still
  // there.
  const std::string wetland = "\r\n\r\nNutrient budget does not include any inputs or outputs";
  const std::size_t at = comment.find(wetland);
  ASSERT_NE(at, std::string::npos) << comment;
  EXPECT_GT(at, 0u) << comment;
  EXPECT_NE(comment.find("The estimated change in sampled soil test values"), std::string::npos) << comment;
}

// Depths from 1 to 59 cm are printed as they are. Both 0, for no impeded layer, and 60 give the
// full 60 cm profile.
TEST(CutCarryBlockModel, ProfileDepthTextFollowsTheImpededLayer) {
  EXPECT_EQ(CutCarryProfileDepthText(45), "(mm to 45 cm)");
  EXPECT_EQ(CutCarryProfileDepthText(1), "(mm to 1 cm)");
  EXPECT_EQ(CutCarryProfileDepthText(59), "(mm to 59 cm)");
  EXPECT_EQ(CutCarryProfileDepthText(0), "(mm to 60 cm)");
  EXPECT_EQ(CutCarryProfileDepthText(60), "(mm to 60 cm)");
}

TEST(CutCarryBlockModel, GreenhouseGasIrrigationGoesToTheSlotOfItsMethod) {
  // Method 1 fills the first slot, 2 the second, 3 and 5 the third. The other methods listed,
  // border-dyke's 7 among them, leave all three at zero.
  const struct {
    int method;
    double first, second, third;
  } cases[] = {{1, 50, 0, 0}, {2, 0, 50, 0}, {3, 0, 0, 50}, {5, 0, 0, 50},
               {0, 0, 0, 0},  {6, 0, 0, 0},  {7, 0, 0, 0}};
  for (const auto& c : cases) {
    // Starting from -1 shows that the call writes all three slots: one it skipped would keep -1
    // and not match the expected 0.
    double a = -1, b = -1, d = -1;
    CutCarryIrrigationSlots(c.method, 50, a, b, d);
    EXPECT_EQ(a, c.first) << c.method;
    EXPECT_EQ(b, c.second) << c.method;
    EXPECT_EQ(d, c.third) << c.method;
  }
}

// A month whose 60 cm store, irrigation included, stays below field capacity grows herbage of lower
// N, as on a pastoral block: irrigating the summer months keeps the cut herbage's N up (the mean of
// the months, each lower by its shortfall 1 - store / field capacity), and the cuts take more N.
TEST(CutCarryBlockModel, ADryMonthGrowsHerbageOfLowerNThanAWetOne) {
  struct Run {
    double n = 0.0, shortfall = 0.0, januaryShortfall = 0.0, removedN = 0.0;
  };
  // Copies what it needs into a Run before returning, because the second farm run replaces the
  // global state that the first one left.
  const auto run = [](bool irrigate) {
    auto farm =
        BuildFarm({"", irrigate ? [](TBlockV6& b) { Irrigate(b, 1); } : std::function<void(TBlockV6&)>()});
    std::string message;
    EXPECT_TRUE(RunFarm(*farm, message)) << message;
    const BlockSoilWater& soil = CutCarryState().Water;
    EXPECT_GT(soil.FC60, 0.0);
    Run r;
    // The mean monthly shortfall. Each month is floored at zero so that a wet month cannot make up
    // for a dry one: a store at 70% of field capacity adds 0.3 / 12 = 0.025, and one above field
    // capacity adds nothing.
    for (int m = 1; m <= 12; ++m)
      r.shortfall += std::max(0.0, 1.0 - soil.Monthly.MeanTopsoilStore[m] / soil.FC60) / 12;
    r.januaryShortfall = std::max(0.0, 1.0 - soil.Monthly.MeanTopsoilStore[1] / soil.FC60);
    // Computed after the run from the soil water it left behind, so it must be called before
    // another farm is run.
    r.n = CutCarryHerbageConc(CutBlock(*farm), 3, ModelWorkingArrays.ModelClimateIndex)(kNutN);
    r.removedN = ModelWorkingArrays.RemovedSuppBlockHarvestNutrient(3, kNutN);
    return r;
  };
  const Run dry = run(false), wet = run(true);
  EXPECT_GT(dry.januaryShortfall, wet.januaryShortfall + 0.05) << "January's irrigation wets the soil";
  EXPECT_GT(wet.n, dry.n + 0.01);
  // The N concentration falls one for one with the mean shortfall: if irrigation brings the
  // shortfall from 0.10 down to 0.04, the herbage must hold 0.06 more N.
  EXPECT_NEAR(wet.n - dry.n, dry.shortfall - wet.shortfall, 1e-9) << "nothing else tells the two apart";
  EXPECT_GT(wet.removedN, dry.removedN) << "the same cuts of richer herbage";
}

// ---------------------------------------------------------------------------------------------
// The stages on the unit's state, after a run has set the block up.

class CutCarryStages : public ::testing::Test {
 protected:
  // A full farm run gives the block state its site, water, fertiliser and monthly values. The
  // stage tests then overwrite single terms and call one stage directly. If the ASSERT fails here,
  // the test body is not run.
  void SetUp() override {
    farm_ = BuildFarm(kFarms[0]);
    std::string message;
    ASSERT_TRUE(RunFarm(*farm_, message)) << message;
  }
  TBlockV6& Block() { return CutBlock(*farm_); }
  // Kept for the whole test, because Block() returns a reference into this farm.
  std::unique_ptr<TFarmDataV6> farm_;
};

TEST(CutCarryHarvestTerms, FollowTheRemovedDryMatter) {
  // The ratio points lie on dry matter / 15 000 with a floor of 0.1: 1000 would give 0.067 and is
  // held at 0.1, while 40 000 gives 8/3 without a cap. The high production fraction is still 0 at
  // 10 000, reaches 0.4 at 20 000 and is 1 at 40 000.
  const struct {
    double dm, f, r;
  } cases[] = {
      {0, 0, 0.1}, {1000, 0, 0.1}, {10000, 0, 2.0 / 3.0}, {20000, 0.4, 4.0 / 3.0}, {40000, 1, 8.0 / 3.0}};
  for (const auto& c : cases) {
    const CutCarryHarvestTerms t = CutCarryHarvestTermsOf(c.dm);
    EXPECT_NEAR(t.HighProductionFraction, c.f, 1e-12) << c.dm;
    EXPECT_NEAR(t.ProductionRatio, c.r, 1e-12) << c.dm;
  }
}

TEST_F(CutCarryStages, ClosureLeavesEveryNutrientBalancedWhenRow32AlreadyHoldsTheSoilPool) {
  CutCarryBlockState& s = CutCarryState();
  // The soil pass has put a pool change into row 32: the closure must count it once.
  for (int n = kNutP; n <= kNutH; ++n) s.Terms(32, n) = 7.5;
  // Takes 30 more K out of the block so that the budget is truly out of balance and the closure
  // has something to put right.
  s.Terms(45, kNutK) += 30;
  CloseCutCarryBlockBudget(3);
  // This balance is taken from the block state's terms, which the test has just changed.
  // BudgetBalance in the farm tests reads the case's finished budget instead.
  for (int n = 1; n <= kNutrients; ++n) EXPECT_NEAR(CutCarryBlockBalance(3, n), 0.0, 1e-9) << n;
}

TEST_F(CutCarryStages, NitrogenClosureWorksOnTheFixation) {
  CutCarryBlockState& s = CutCarryState();
  // A surplus lowers the fixation by half of the surplus or half of the fixation, whichever is
  // less: 50 against 20 takes 10, 40 against 60 takes 20. A deficit raises it by half the deficit,
  // up to 40: 30 adds 15, while 100 would add 50 and is held at 40.
  const struct {
    const char* what;
    double fixation, imbalance, fixationAfter;
  } cases[] = {
      {"surplus above the fixation halves it", 20, 50, 10},
      {"surplus within the fixation takes half of it", 60, 40, 40},
      {"deficit of 100 raises the fixation by the cap of 40", 20, -100, 60},
      {"deficit of 30 raises the fixation by 15", 20, -30, 35},
  };
  for (const auto& c : cases) {
    // Brings the budget back into balance, so that what the previous case left behind does not
    // leak into this one.
    CloseCutCarryBlockBudget(3);
    ASSERT_NEAR(CutCarryBlockBalance(3, kNutN), 0.0, 1e-9);
    s.Terms(7, kNutN) = c.fixation;
    // Setting the fixation has itself moved the balance. Measuring it here lets the rain term make
    // up the difference: if the balance now stands at -15 and 50 is wanted, rain gets 65.
    const double balanced = CutCarryBlockBalance(3, kNutN);
    s.Terms(6, kNutN) += c.imbalance - balanced;  // rain carries the imbalance
    const double organic = s.Terms(31, kNutN);
    CloseCutCarryBlockBudget(3);
    EXPECT_NEAR(s.Terms(7, kNutN), c.fixationAfter, 1e-9) << c.what;
    // What the fixation does not absorb goes to the organic pool in row 31. For the surplus of 50
    // with fixation falling from 20 to 10, that is 50 + 10 - 20 = 40.
    EXPECT_NEAR(s.Terms(31, kNutN) - organic, c.imbalance + c.fixationAfter - c.fixation, 1e-9) << c.what;
    EXPECT_NEAR(CutCarryBlockBalance(3, kNutN), 0.0, 1e-9) << c.what;
  }
}

// K and Ca take the block's bulk density where the pastoral stage takes the parent material, Ca
// follows the K leached, S leaches with its second flag set whatever the block's dairy share, and Na
// follows the block's drainage. The irrigation water that drains takes its nutrients with it; the
// outwash of flood irrigation keeps its own row, so that no loss is counted twice.
TEST_F(CutCarryStages, LeachingTakesTheCutAndCarryArguments) {
  // Parent material and bulk density differ, and the flood flag lets the class show.
  TBlockV6& b = Block();
  b.ParentMaterial = 4;
  b.BD = 2;
  b.QtK = 8;
  CutCarryBlockState& s = CutCarryState();
  s.SoilPassNLeaching = 40.0;
  s.Water.FloodIrrigated = true;
  s.Water.IrrigationDrainage = 18.0;
  s.Water.OutwashWater = 57.6;
  // Distinct amounts for each nutrient. If the outwash in row 46 were also added to the leaching
  // row, every result below would be too high by 5n, far above the 0.1n that the drained water
  // rightly adds.
  for (int n = 1; n <= kNutrients; ++n) {
    s.IrrigationDrainageNutrients[n] = 0.1 * n;
    s.Terms(46, n) = 5.0 * n;
  }
  s.Terms(1, kNutS) = 0.0;  // without S fertiliser the second flag tells
  const double drainage = ModelWorkingArrays.BlockAnnualDrainage(3);
  ASSERT_GT(drainage, 100.0);
  // With no dairy share, a second S flag taken from that share would be false, so the S checks
  // below can tell the two rules apart.
  ASSERT_EQ(ModelWorkingArrays.BlockAnimalTypeShare(3, 1), 0.0) << "no dairy share on the block";
  CalcCutCarryBlockLeaching(b, 3);
  const auto leached = [&](int n) { return s.Terms(27, n) - 0.1 * n; };  // less the drained water's
  const int order = s.Site.SoilOrder, group = s.Site.SoilGroup;
  const double potential = CalcKLeachingPotential(RoundToInt(s.Site.AnnualRainfall), order, group,
                                                  b.KleachingPot, s.Site.SoilDepth, b.BD);
  const double k = CalcKLeaching(true, b.BD, b.QtK * 27 + s.Terms(1, kNutK), potential);
  EXPECT_DOUBLE_EQ(leached(kNutN), 40.0);
  EXPECT_DOUBLE_EQ(leached(kNutP), 0.0);
  EXPECT_DOUBLE_EQ(leached(kNutK), k);
  EXPECT_NE(k, CalcKLeaching(true, b.ParentMaterial, b.QtK * 27 + s.Terms(1, kNutK), potential));
  // The K passed on is the full row 27, including the K in the drained irrigation water, not the
  // net figure from leached(). K must therefore be finished before Ca. Mg reads the full N row in
  // the same way.
  EXPECT_DOUBLE_EQ(leached(kNutCa), CalcCaLeaching(order, group, true, s.Site.SoilDepth, b.BD,
                                                   s.Terms(27, kNutK), b.QtK, b.QTCa, b.QTMg));
  // Varies the second flag alone. The unequal check after it shows that the flag does change the
  // result with these inputs, so the equal check is not met by chance.
  const auto sLeaching = [&](bool secondFlag) {
    return CalcSLeaching(false, secondFlag, RoundToInt(drainage), 0.0, true, group, s.Site.AnionStorage,
                         ModelWorkingArrays.BlockDrainageClass(3), s.Terms(6, kNutS));
  };
  EXPECT_DOUBLE_EQ(leached(kNutS), sLeaching(true));
  EXPECT_NE(leached(kNutS), sLeaching(false));
  // Mg keeps the shared stage's parent material and N leached; Na its parent material.
  const double mgTerm = s.Fert.MgLeachingRate > 0 ? s.Fert.MgLeachingTerm / s.Fert.MgLeachingRate : 0.0;
  EXPECT_DOUBLE_EQ(leached(kNutMg), CalcMgLeaching(order, group, true, s.Site.SoilDepth, b.ParentMaterial,
                                                   s.Terms(27, kNutN), mgTerm, b.QtK, b.QTCa, b.QTMg));
  EXPECT_DOUBLE_EQ(leached(kNutNa), CalcNaLeaching(order, group, true, s.Site.SoilDepth, b.ParentMaterial,
                                                   drainage, b.QtK, b.QTCa, b.QTMg));
  // Passes the 40 kg of N leached where the drainage belongs. The drainage was asserted to be
  // above 100, so the two results have room to lie more than 10 apart.
  EXPECT_GT(leached(kNutNa), CalcNaLeaching(order, group, true, s.Site.SoilDepth, b.ParentMaterial, 40.0,
                                            b.QtK, b.QTCa, b.QTMg) +
                                 10.0)
      << "drainage, not the N leached";
  EXPECT_DOUBLE_EQ(leached(kNutH), 0.0);
}

TEST_F(CutCarryStages, LimeOfTheBlockComesInTonnesPerHectareByItsUnits) {
  TBlockV6& b = Block();
  // Programme lime takes precedence over the block's own, so it has to be zero for the unit cases
  // to be reached.
  ModelWorkingArrays.BlockFertLime(3) = 0.0;
  TLimeV6& lime = *b.GetLime();
  lime.limeCa = 40, lime.limeMg = 2, lime.LimeCapitalYears = 3;
  const double area = ModelWorkingArrays.ModelBlockAreas(3);
  ASSERT_DOUBLE_EQ(area, 10.0);
  // Unit 1 is tonnes for the block (20 / 10 ha = 2), unit 2 is kg for the block (20 000 / 1000 /
  // 10 = 2) and unit 3 is kg/ha (2000 / 1000 = 2). Unit 0 counts as no lime. At 40% Ca, 2 t/ha
  // gives a Ca amount of 80.
  const struct {
    int units;
    double rate, tonnesPerHa;
  } cases[] = {{1, 20, 2.0}, {2, 20000, 2.0}, {3, 2000, 2.0}, {0, 2000, 0.0}};
  for (const auto& c : cases) {
    lime.Units = c.units;
    lime.limerate = c.rate;
    const CutCarryLimeTerms t = CutCarryBlockLimeTerms(b, 3);
    EXPECT_DOUBLE_EQ(t.CaAmount, c.tonnesPerHa * 40) << "units " << c.units;
    EXPECT_DOUBLE_EQ(t.MgShare, 2);
    EXPECT_EQ(t.CapitalYears, 3);
  }
  // Lime in the fertiliser programme takes the place of the block's own: its Ca, and its Mg content
  // (%) as the block's own lime gives it.
  ModelWorkingArrays.BlockFertLime(3) = 2000.0;
  CutCarryState().Terms(2, kNutCa) = 600.0;
  CutCarryState().Terms(2, kNutMg) = 5.0;
  // The Ca amount now comes straight from row 2, the Mg share is 5 / 2000 x 100 = 0.25%, and the
  // block's three capital years no longer count.
  const CutCarryLimeTerms t = CutCarryBlockLimeTerms(b, 3);
  EXPECT_EQ(t.CaAmount, 600.0);
  EXPECT_DOUBLE_EQ(t.MgShare, 5.0 / 2000.0 * 100);
  EXPECT_EQ(t.CapitalYears, 0);
}

// Lime of the fertiliser programme moves the herbage Mg by its Mg content (%), which the lime terms
// hand on.
TEST_F(CutCarryStages, ProgrammeDolomiteRaisesHerbageMgAndLimeLowersIt) {
  TBlockV6& b = Block();
  CutCarryBlockState& s = CutCarryState();
  TLimeV6& lime = testing::AddProgrammeLime(b);
  // The callback has to redo the fertiliser stage before asking for the herbage: the lime reaches
  // the concentration through the state that stage fills, so a changed lime would otherwise go
  // unnoticed.
  testing::ExpectProgrammeLimeMovesPastureMg(lime, s.Site.SoilGroup, [&] {
    CalcBlockFertiliser(s, b, 3, false);
    return CutCarryHerbageConc(b, 3, ModelWorkingArrays.ModelClimateIndex)(kNutMg);
  });
  EXPECT_DOUBLE_EQ(CutCarryBlockLimeTerms(b, 3).MgShare, 0.5);
}

TEST_F(CutCarryStages, BlockWithoutAreaOrHarvestStaysFiniteAndCloses) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  TBlockV6& b = Block();
  b.Area = 0;
  w.ModelBlockAreas(3) = 0.0;
  w.RemovedSuppBlockHarvest(3) = 0.0;
  for (int n = 1; n <= kNutrients; ++n) w.RemovedSuppBlockHarvestNutrient(3, n) = 0.0;
  TLimeV6& lime = *b.GetLime();
  lime.limerate = 5, lime.Units = 1, lime.limeCa = 38;  // tonnes for a block of no area
  w.BlockFertLime(3) = 0.0;
  // Runs this block's stage alone. A whole farm run would work out the areas and harvests again
  // and undo the zeros set above.
  CalcCutCarryBlock(b, kCase, 3, w.ModelClimateIndex, farm_->NearestTown, farm_->FDELiquidDisposal,
                    *farm_->GetReportSettings(), *farm_->GetGHGEmissionFactors());
  // 5 t spread over 0 ha has no rate per hectare, so the lime must come out as zero and not as
  // infinity.
  EXPECT_EQ(CutCarryBlockLimeTerms(b, 3).CaAmount, 0.0);
  for (int n = 1; n <= kNutrients; ++n) {
    for (int r = 1; r <= kBudgetRows; ++r)
      ASSERT_TRUE(std::isfinite(BlockNutrientBudget(kCase, 3, n, r))) << "nutrient " << n << ", row " << r;
    EXPECT_NEAR(BudgetBalance(kCase, 3, n), 0.0, 1e-6) << n;
  }
  EXPECT_DOUBLE_EQ(BlockNutrientBudget(kCase, 3, kNutN, 45), 0.0);
  EXPECT_EQ(ReportStringTables.BlockPastureReportCells(kCase, 3, 3), "0");
  for (int k = 1; k <= 15; ++k)
    for (int m = 1; m <= 24; ++m)
      ASSERT_TRUE(std::isfinite(ReportStringTables.BlockSoilMonthTables(kCase, k, 3, m))) << k << ", " << m;
}

TEST_F(CutCarryStages, NInDrainageOfABlockWithoutDrainageIsZero) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  CutCarryBlockState& s = CutCarryState();
  TBlockV6& b = Block();
  // Refills the budget from the current state, so that the drainage can be changed between two
  // calls without running the farm again.
  auto fill = [&] {
    FillCutCarryBlockBudget(b, *farm_->GetReportSettings(), kCase, 3, s.Site.SoilOrder, s.Site.SoilGroup,
                            b.pasturetype, b.ImpededLayerDepth);
  };
  fill();
  ASSERT_GT(w.BlockAnnualDrainage(3), 0.0);
  // kg N/ha over mm of drainage, times 100, gives ppm: 30 kg in 400 mm is 7.5. The rounded value
  // is the one kept.
  EXPECT_DOUBLE_EQ(s.NInDrainage,
                   RoundTo(BlockNutrientBudget(kCase, 3, kNutN, 27) / w.BlockAnnualDrainage(3) * 100.0, -1));
  w.BlockAnnualDrainage(3) = 0.0;
  fill();
  EXPECT_EQ(s.NInDrainage, 0.0);
}

TEST_F(CutCarryStages, SoilPassPlantSideFollowsTheHarvestedN) {
  CutCarryBlockState& s = CutCarryState();
  TBlockV6& b = Block();
  s.Terms(45, kNutN) = 120;  // kg N/ha a year in the cuts
  // Even growth makes the months alike, so one expected figure serves all the steps checked.
  for (int m = 1; m <= 12; ++m) s.Months.GrowthShare[m] = 1.0 / 12.0;
  // 1.1 x 120 / 12 = 11 kg N a month. Pasture type 1 adds 20% (2.2, removal 13.2) and type 6,
  // lucerne, adds 10% (1.1, removal 12.1).
  const double harvested = 1.1 * 120 / 12;
  for (int type : {1, 6}) {
    b.pasturetype = type;
    SoilNPoolInputs in;
    BuildCutCarrySoilNPoolInputs(b, 3, in);
    const double extra = (type == 6 ? 0.1 : 0.2) * harvested;
    // The first and last steps of both years. Steps 12 and 13 lie on either side of the year's
    // end, where a wrong month index would show.
    for (int k : {1, 12, 13, 24}) {
      EXPECT_NEAR(in.RemovalA[k], harvested + extra, 1e-12) << type << ", step " << k;
      EXPECT_NEAR(in.AgedCohorts[k][kNutN], extra, 1e-12) << type;
      EXPECT_NEAR(in.PlainCohorts[k][kNutN], 0.1 * harvested, 1e-12) << type;
    }
    EXPECT_NEAR(in.AgedCohorts[0][kNutN], extra, 1e-12) << "month 0 starts as step 12";
    // Each month the standing herbage gains 0.9 of the harvested N and loses what the cuts take:
    // 24 x (0.99 - 1) x 10 kg N less than the 210 it starts with.
    EXPECT_NEAR(s.StandingHerbageN[24], 210.0 - 2.4, 1e-9) << type;
  }
}

TEST_F(CutCarryStages, RemovalIsWhatTheSupplementAccountingTookFromTheBlock) {
  // A different amount for each nutrient, so that two swapped columns cannot pass.
  for (int n = 1; n <= kNutrients; ++n) ModelWorkingArrays.RemovedSuppBlockHarvestNutrient(3, n) = 10.0 * n;
  LoadCutCarryBlockRemoval(3);
  for (int n = 1; n <= kNutrients; ++n) EXPECT_DOUBLE_EQ(CutCarryState().Terms(45, n), 10.0 * n) << n;
}

TEST_F(CutCarryStages, PrepassEffluentOfEffluentAndOtherBlocks) {
  TBlockV6& b = Block();
  CutCarryBlockState& s = CutCarryState();
  PerBlock<bool> flags;
  BlockByType<double> work;
  const int region = ModelWorkingArrays.ModelClimateIndex;
  // A block that takes no effluent must have an empty effluent row whichever way the `after` flag
  // is set.
  for (bool after : {false, true}) {
    PrepassCutCarryBlock(b, *farm_->GetleftOver(), *farm_->GetPastleftOver(), 3, region, farm_->NearestTown,
                         flags, after, work);
    for (int n = 1; n <= kNutrients; ++n) EXPECT_DOUBLE_EQ(s.Terms(13, n), 0.0) << "not an effluent block";
  }
  b.LiquidEffluentBlock = true;
  s.Terms(13, kNutH) = -2.5;
  PrepassCutCarryBlock(b, *farm_->GetleftOver(), *farm_->GetPastleftOver(), 3, region, farm_->NearestTown,
                       flags, false, work);
  // Fixed amounts that an effluent block starts with when the flag is false, in nutrient order
  // from N; the list is zero-based while nutrients count from 1.
  const double assumed[] = {150, 20, 120, 25, 17, 14, 12};
  for (int n = 1; n <= 7; ++n) EXPECT_DOUBLE_EQ(s.Terms(13, n), assumed[n - 1]) << n;
}

TEST_F(CutCarryStages, CommentsAtTheirThresholds) {
  CutCarryBlockState& s = CutCarryState();
  auto comment = [&](double nInDrainage) {
    // Clears the text left by the farm run and by earlier calls, so that each search sees only the
    // comment just made.
    ReportStringTables.BlockComments(kCase, 3).clear();
    CommentCutCarryBlock(kCase, 3, s.Site.SoilOrder, s.Site.SoilGroup, nInDrainage, 150, "");
    return ReportStringTables.BlockComments(kCase, 3);
  };
  for (int n = 1; n <= kNutrients; ++n) s.Terms(32, n) = 0.0;
  // The warning starts strictly above the limit: exactly 11.3 stays silent and 11.31 sets it off.
  EXPECT_EQ(comment(11.3).find("exceed 11.3 ppm"), std::string::npos);
  EXPECT_NE(comment(11.31).find("exceed 11.3 ppm"), std::string::npos);

  s.Terms(1, kNutP) = 10;
  // Exactly 20 either way brings no advice; 20.5 does. A gain in row 32 leads to advice to reduce
  // fertiliser, a loss to advice that more may be required, and nutrients sharing the same advice
  // are listed in one sentence.
  s.Terms(32, kNutP) = 20;
  s.Terms(32, kNutK) = -20;
  std::string text = comment(0);
  EXPECT_EQ(text.find("can be reduced"), std::string::npos);
  EXPECT_EQ(text.find("may be required"), std::string::npos);
  s.Terms(32, kNutP) = 20.5;
  s.Terms(32, kNutK) = -20.5;
  s.Terms(32, kNutS) = -30;
  text = comment(0);
  EXPECT_NE(text.find("fertiliser nutrients can be reduced for P."), std::string::npos) << text;
  EXPECT_NE(text.find("maintain production for K, S."), std::string::npos) << text;
}

TEST_F(CutCarryStages, EffluentParagraphWarnsAboveTheTarget) {
  CutCarryBlockState& s = CutCarryState();
  // Clears the effluent N rows left by the run, so that the total is exactly 100 + 80 = 180: above
  // the first target of 150 and below the second of 200.
  for (int r : {13, 14, 19, 20}) s.Terms(r, kNutN) = 0.0;
  s.Terms(13, kNutN) = 100;
  s.Terms(19, kNutN) = 80;
  s.Terms(1, kNutN) = 0;
  std::string text;
  CommentCutCarryBlockEffluent(3, text, 150);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // paragraph opens with the sentence.
  EXPECT_EQ(text.rfind("Maintenance nutrient requirements for this block take account of nutrients added in "
                       "effluent.\r\n\r\n",
                       0),
            0u);
  EXPECT_NE(
      text.find("You are already applying in excess of 150 kg N/ha/yr as effluent N, including effluent "
                "imported onto the farm. Please check"),
      std::string::npos)
      << text;
  // The same string is passed again on purpose: the call has to replace its contents, since
  // appended text would still hold the first call's warning.
  CommentCutCarryBlockEffluent(3, text, 200);
  EXPECT_EQ(text.find("You are already"), std::string::npos);
}

}  // namespace
}  // namespace tarvo::farm
