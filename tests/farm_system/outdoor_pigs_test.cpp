/*
 * Checks the outdoor pig model at two levels. The herd tests call the calculation functions
 * directly and compare them with hand-worked numbers. The run tests build a farm with two pig
 * blocks, call RunOutdoorPigModel and read the outcome from global tables, so their fixture clears
 * those tables before entering inputs. Most run tests rest on a mass balance: the herd's excreta
 * must turn up on the blocks, in the barn, in the village or as an off-block remainder.
 */
#include "farm/system/outdoor_pigs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "farm/data/float_compare.h"
#include "farm/data/product_tables.h"
#include "farm/system/effluent_steps.h"
#include "farm/system/farm_effluent.h"
#include "farm/system/ghg_accounts.h"
#include "farm/system/pig_straw_effluent.h"
#include "platform/number_format.h"

namespace tarvo::farm {
namespace {

constexpr int kPigs = 7;

// Starts from one copy and appends the rest, so there is no trailing comma, and a count of 1 or
// less still gives one value.
std::string Repeat(const std::string& v, int count) {
  std::string s = v;
  for (int i = 1; i < count; ++i) s += "," + v;
  return s;
}
// DM 880 g/kg, digestible DM 700, 14 MJ, CP 180 and digestible CP 150, P 6 and 3, K, S, Ca, Mg,
// Na, element 8 in g/kg.
const std::string kFeed = "880,700,14,180,150,6,3,7,2,8,1.5,1.5,0";

// Cases that vary this herd must write their changes after the call, which would otherwise
// overwrite them. NumberGilts and AveragePurchaseWeight are left alone here.
void SetHerd(TOutDoorPigNumbersV6& p) {
  p.NumberSows = 100;
  p.LittersPerYear = 2.2;
  p.AvLitterSize = 10;
  p.WeaningAge = 28;
  p.WeaningWeight = 8;
  p.Replacementrate = 40;
  p.DaysGrowingGilts = 100;
  p.NumberBoars = 5;
  p.BoarReplacement = 40;
  p.WeightCulling = 150;
  p.WeanersFromOutdoor = 20;
  p.WeanersBrought = 10;
  p.AveragePurchaseAge = 35;
  p.AverageGrowerSoldWeight = 75;
  p.AverageGrowerSoldAge = 160;
  p.FinisherAge = 110;
  p.GrowerAge = 70;
}

TEST(OutdoorPigHerd, WorkedHerdAndGrowingStages) {
  TOutDoorPigNumbersV6 p(nullptr);
  SetHerd(p);
  const TPigHerd h = CalcPigHerd(p);
  EXPECT_EQ(h.Gestating, 69);  // cycle RoundToInt(365 / 2.2) = 166 days
  // 28 days of lactation in a cycle of 166 give 100 x 28 / 166 = 16.9 sows, rounded to 17. The dry
  // sows are the remainder: 100 - 69 - 17 = 14.
  EXPECT_EQ(h.Lactating, 17);
  EXPECT_EQ(h.DrySows, 14);
  EXPECT_EQ(h.DevelopingGilts, 11);
  EXPECT_EQ(h.GiltDays, 100);
  EXPECT_EQ(h.PigletsPerYear, 2200);
  EXPECT_EQ(h.BoarsReplaced, 2);
  EXPECT_NEAR(h.ReplacementBoarsPresent, 2.0 / 365 * 100, 1e-12);
  EXPECT_NEAR(h.WeanersPerYear, 30.0 / 7 * 365, 1e-9);
  // The entry age is weighted by origin: (20 x 28 + 10 x 35) / 30 = 30.3, so 30. The stage lengths
  // below are 160 - 110, 110 - 70 and 70 - 30 days.
  EXPECT_EQ(h.EntryAge, 30);
  EXPECT_EQ(h.FinisherDays, 50);
  EXPECT_EQ(h.GrowerDays, 40);
  EXPECT_EQ(h.WeanerDays, 40);
  const TPigStageShares s = SplitGrowingStages(p);
  // The shares count from weaning at 28 days, not from the mixed entry age of 30, hence 42 weaner
  // days here against 40 above and a span of 160 - 28 = 132.
  EXPECT_NEAR(s.Finisher, 50.0 / 132, 1e-12);
  EXPECT_NEAR(s.Grower, 40.0 / 132, 1e-12);
  EXPECT_NEAR(s.Weaner, 42.0 / 132, 1e-12);
}

// Weaning at 200 days in a 166-day cycle would put 100 x 200 / 166 = 120 sows in lactation, so the
// count is held to the herd size and the dry sows to at least 0. The other cases take a rate, an
// age span or a weight down to zero, where a plain quotient could become infinite or NaN.
TEST(OutdoorPigHerd, EdgesOfTheHerdStayFinite) {
  struct Case {
    const char* what;
    void (*set)(TOutDoorPigNumbersV6&);
  } cases[] = {
      {"weaning longer than the cycle", [](TOutDoorPigNumbersV6& p) { p.WeaningAge = 200; }},
      {"no litters", [](TOutDoorPigNumbersV6& p) { p.LittersPerYear = 0; }},
      {"no replacements with gilts entered",
       [](TOutDoorPigNumbersV6& p) {
         p.Replacementrate = 0;
         p.NumberGilts = 10;
       }},
      {"sold at weaning age",
       [](TOutDoorPigNumbersV6& p) { p.AverageGrowerSoldAge = p.GrowerAge = p.WeaningAge; }},
      {"no sale weight", [](TOutDoorPigNumbersV6& p) { p.AverageGrowerSoldWeight = 0; }},
  };
  for (const Case& c : cases) {
    TOutDoorPigNumbersV6 p(nullptr);
    SetHerd(p);
    p.AveragePurchaseWeight = 20;
    c.set(p);
    const TPigHerd h = CalcPigHerd(p);
    EXPECT_LE(h.Lactating, p.NumberSows) << c.what;
    EXPECT_GE(h.DrySows, 0) << c.what;
    const TPigStageShares s = SplitGrowingStages(p);
    const PigGroupValues gain = CalcPigLiveweights(p, h);
    for (double v : gain) EXPECT_TRUE(std::isfinite(v)) << c.what;
    EXPECT_TRUE(std::isfinite(s.Weaner + s.Grower + s.Finisher)) << c.what;
    EXPECT_TRUE(std::isfinite(h.GiltDays)) << c.what;
  }
}

// The liveweight leaving a group less what enters it is the group's gain: for each breeding group,
// and for the weaners, growers and finishers together.
TEST(OutdoorPigHerd, LiveweightGainIsOutLessIn) {
  struct Case {
    const char* what;
    void (*set)(TOutDoorPigNumbersV6&);
  } cases[] = {
      {"home-bred and bought weaners", [](TOutDoorPigNumbersV6&) {}},
      {"bought at a purchase weight, past the grower age",
       [](TOutDoorPigNumbersV6& p) {
         p.AveragePurchaseWeight = 30;  // G = RoundToInt(30 / 100 x 160) = 48
         p.GrowerAge = 40;
       }},
      {"sold before the finisher age", [](TOutDoorPigNumbersV6& p) { p.FinisherAge = 200; }},
      {"gilts entered, no bought weaners",
       [](TOutDoorPigNumbersV6& p) {
         p.NumberGilts = 12;
         p.WeanersBrought = 0;
       }},
  };
  for (const Case& c : cases) {
    TOutDoorPigNumbersV6 p(nullptr);
    SetHerd(p);
    c.set(p);
    const TPigHerd h = CalcPigHerd(p);
    PigGroupValues out{}, in{};
    const PigGroupValues gain = CalcPigLiveweights(p, h, &out, &in);
    for (int g = 5; g <= 10; ++g)
      EXPECT_NEAR(gain[g], out[g] - in[g], 1e-6 * (1 + out[g])) << c.what << " " << g;
    // Weaners, growers and finishers pass pigs on to each other, so only their sum is compared;
    // the liveweight out and in for the three together stands at index 2.
    const double growing = gain[2] + gain[3] + gain[4];
    EXPECT_GT(growing, 0.0) << c.what;
    EXPECT_NEAR(growing, out[2] - in[2], 1e-6 * out[2]) << c.what;
    EXPECT_EQ(gain[1], 0.0) << c.what;
  }
}

// The last call starts with waste still at 0.05 from the call before, so a sum of 0 shows that
// method 0 writes its outputs instead of leaving them.
TEST(OutdoorPigHerd, FeedLossesByMethod) {
  double waste = 0, birds = 0;
  CalcPigFeedLosses(1, false, false, waste, birds);
  EXPECT_EQ(waste, 0.20);
  EXPECT_EQ(birds, 0.05);
  CalcPigFeedLosses(6, true, true, waste, birds);
  EXPECT_EQ(waste, 0.05);
  EXPECT_EQ(birds, 0.0);
  CalcPigFeedLosses(0, true, false, waste, birds);
  EXPECT_EQ(waste + birds, 0.0);
}

// Protein is 16 % N, so 1000 kg of feed with 180 g/kg protein holds 28.8 kg N, and the 30 g/kg
// left undigested gives 4.8 kg in dung. Growth takes 3650 x 30 / 365 = 300 kg of gain at 2.2 % N,
// or 6.6 kg. Urine gets the remaining 17.4 kg, well above its floor of 15 % of intake.
TEST(OutdoorPigHerd, GroupExcretaSplitsIntakeAndKeepsUrineNAboveItsFloor) {
  TOutDoorPigNumbersV6 p(nullptr);
  p.SowGeneralFeed = kFeed;
  PerNutrient pasture;
  const TPigExcreta x = CalcPigGroupExcreta(p, 6, 1000.0, pasture, 3650.0, 30);
  EXPECT_NEAR(x.Intake(1), 1000 * 0.16 * 0.18, 1e-9);
  EXPECT_NEAR(x.Dung(1), 1000 * 0.16 * 0.03, 1e-9);
  for (int n = 1; n <= 7; ++n) EXPECT_NEAR(x.Dung(n) + x.Urine(n) + x.Growth(n), x.Intake(n), 1e-9) << n;
  EXPECT_GE(x.Urine(1), 0.15 * x.Intake(1) - 1e-12);
  // Growth far above intake: urine N held at its floor, growth at most halved.
  const TPigExcreta lean = CalcPigGroupExcreta(p, 6, 10.0, pasture, 36500.0, 30);
  // Intake is only 0.288 kg N, so the floor is 0.0432 kg. Growth is cut from 66 kg to 33, still
  // more than was eaten, so the balance checked above does not apply to this case.
  EXPECT_NEAR(lean.Urine(1), 0.15 * lean.Intake(1), 1e-12);
  EXPECT_NEAR(lean.Growth(1), 3000 * 0.022 / 2, 1e-9);
}

TEST(OutdoorPigHerd, GroundCoverAndEntericMethane) {
  TBlockV6 block(nullptr);
  block.Rain = 1200;
  TBlockOutDoorPigsV6& pig = *block.GetOutDoorPigs();
  pig.areaSowsdry = 100;
  pig.CoverSpringSowsdry = pig.CoverSummerSowsdry = pig.CoverAutumnSowsdry = pig.CoverWinterSowsdry = 100;
  EXPECT_NEAR(AdjustForPigGroundCover(block, 2.0), 2.0 + 0.2, 1e-12);
  pig.CoverSpringSowsdry = pig.CoverSummerSowsdry = pig.CoverAutumnSowsdry = pig.CoverWinterSowsdry = 0;
  // Bare ground doubles the 2.0 that full cover leaves as it is. The 0.2 is added after the
  // doubling, or the result would be 4.4.
  EXPECT_NEAR(AdjustForPigGroundCover(block, 2.0), 4.0 + 0.2, 1e-12);

  TOutDoorPigNumbersV6 p(nullptr);
  SetHerd(p);
  const TPigHerd h = CalcPigHerd(p);
  EXPECT_NEAR(CalcPigEntericMethane(p, h),
              69 * 1.58 + 14 * 1.58 + 17 * 5.21 + 5 * 1.58 + 2200 * 0.18 + h.WeanersPerYear * 1.55, 1e-9);
}

// farm owns the data, while pigs is a plain pointer obtained through it and must be fetched again
// whenever SetUp replaces farm.
class OutdoorPigRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillSupplementFeedTable(); }
  // One test also calls this by hand between its cases, so it rebuilds both the globals and the
  // farm. The clearing has to come first, because the inputs are then written into the same global
  // tables.
  void SetUp() override {
    ClearModelResults();
    ResetEffluentResults();
    ResetGHGResults();
    OutdoorPigBlockTables = TOutdoorPigBlockTables{};
    farm = std::make_unique<TFarmDataV6>(nullptr);
    while (ChildCountOfClass<TBlockV6>(farm.get()) < 2) farm->AddNewChild<TBlockV6>();
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 2;
    for (int b = 1; b <= 2; ++b) {
      TBlockV6& blk = *ChildOfClass<TBlockV6>(farm.get(), b - 1);
      blk.BlockType = 6;
      w.ModelBlockTypes(b) = 6;
      w.ModelBlockAreas(b) = 10.0 * b;
      TBlockOutDoorPigsV6& a = *blk.GetOutDoorPigs();
      a.areaSowslactating = a.areaSowsmating = a.areaSowsdry = a.areaGilts = a.areaGrowers = 20;
      a.areaLanes = 10;
      // Only these two covers are entered, so the dry sows find pasture in spring and the growers
      // in winter; a later check relies on January having none.
      a.CoverSpringSowsdry = a.CoverWinterGrowers = 50;
      for (int n = 1; n <= 8; ++n) w.BlockPastureConc(b, n) = 1.0;
      OutdoorPigBlockTables.PigGrazingShare(b) = 1.0;
      for (int m = 1; m <= 12; ++m) OutdoorPigBlockTables.PigPastureDemand(b, m) = 30.0;
    }
    pigs = farm->GetStockRecon()->GetOutDoorPigNumbers();
    SetHerd(*pigs);
    pigs->CreepFed = true;
    for (std::string* f :
         {&pigs->CreepFeed, &pigs->WeanerFeed, &pigs->GrowerFeed, &pigs->FinisherFeed,
          &pigs->GiltDeveloperFeed, &pigs->SowGeneralFeed, &pigs->LateGestatingFeed, &pigs->LacatingSowFeed})
      *f = kFeed;
    for (std::string* a :
         {&pigs->CreepAmount, &pigs->WeanerAmount, &pigs->GrowerAmount, &pigs->FinisherAmount,
          &pigs->GiltDeveloperAmount, &pigs->SowGeneralAmount, &pigs->SowEarlyGestAmount,
          &pigs->SowMidGestAmount, &pigs->SowLateGestAmount, &pigs->LacatingSowAmount})
      *a = Repeat("2", 12);
    // A percentage of time off the blocks for each month; at 100 throughout, it is what brings
    // excreta into the barn.
    pigs->BoarsOffst = Repeat("100", 12);  // the gilts are never out
    pigs->SowVillage = true;
    pigs->VillagePreFarrow = 10;
    pigs->VillagePostFarrow = 14;
    pigs->VillageEffluent = 2;
  }
  // Pig excreta on the blocks (kg), inside (barn and village) and with no block, against the herd's.
  void ExpectExcretaAccountedFor(const char* what) {
    const TModelWorkingArrays& w = ModelWorkingArrays;
    const TOutdoorPigResults& r = OutdoorPigResults;
    for (int n = 1; n <= 8; ++n) {
      // Block excreta are stored per hectare, so the area turns them into kg like the herd totals.
      // A block of no area therefore adds nothing, and the balance closes only if its excreta are
      // counted elsewhere.
      double onBlocks = 0.0;
      for (int b = 1; b <= 2; ++b)
        for (int m = 1; m <= 12; ++m)
          onBlocks += (w.BlockDungExcreta(b, kPigs, m, n) + w.BlockUrineExcreta(b, kPigs, m, n)) *
                      w.ModelBlockAreas(b);
      const double total = r.Dung(n) + r.Urine(n);
      const double accounted =
          onBlocks + PigInsideExcreta.Barn(n) + PigInsideExcreta.Village(n) + r.OffBlocks(n);
      EXPECT_NEAR(accounted, total, 1e-9 * (1 + total)) << what << ", nutrient " << n;
      EXPECT_TRUE(std::isfinite(accounted)) << what;
    }
  }
  std::unique_ptr<TFarmDataV6> farm;
  TOutDoorPigNumbersV6* pigs = nullptr;
};

TEST_F(OutdoorPigRun, ExcretaReachTheBlocksTheBarnAndTheVillage) {
  RunOutdoorPigModel(*farm);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const TOutdoorPigResults& r = OutdoorPigResults;
  EXPECT_GT(r.Dung(1), 0.0);
  EXPECT_GT(PigInsideExcreta.Village(1), 0.0);
  EXPECT_GT(PigInsideExcreta.Barn(1), 0.0);            // the gilts' excreta, all in the barn
  EXPECT_GT(w.BlockPastureIntake(1, kPigs, 10), 0.0);  // spring: the dry sows' cover
  EXPECT_EQ(w.BlockPastureIntake(1, kPigs, 1), 0.0);   // no summer cover
  EXPECT_GT(w.BlockSowsPerHa(2), 0.0);
  EXPECT_NEAR(r.OffBlocks(1), 0.0, 1e-9);
  ExpectExcretaAccountedFor("two pig blocks");
  // The sprayed village effluent and the barn's pond liquid are what the village blocks receive.
  EXPECT_NEAR(FarmEffluentOutputs.VillageLiquid(1), PigEffluentResults.Liquid(1), 1e-9);
  // Spraying leaves 98 % of the village N, so a larger figure shows that liquid from the barn has
  // been added.
  EXPECT_GT(FarmEffluentOutputs.VillageLiquid(1), PigInsideExcreta.Village(1) * 0.98);
  EXPECT_GT(OutdoorPigNutrientTotals(1), 0.0);
}

TEST_F(OutdoorPigRun, NoPigAreaNoPastureOrAllLanesLeaveNeutralValues) {
  struct Case {
    const char* what;
    void (*set)(TFarmDataV6&);
  } cases[] = {
      {"blocks of no area",
       [](TFarmDataV6&) {
         ModelWorkingArrays.ModelBlockAreas(1) = ModelWorkingArrays.ModelBlockAreas(2) = 0;
       }},
      {"no pasture demand", [](TFarmDataV6&) { OutdoorPigBlockTables.PigPastureDemand.Fill(0.0); }},
      {"all lanes",
       [](TFarmDataV6& f) {
         for (int b = 0; b < 2; ++b) ChildOfClass<TBlockV6>(&f, b)->GetOutDoorPigs()->areaLanes = 100;
       }},
      {"no outdoor-pig blocks",
       [](TFarmDataV6& f) {
         for (int b = 0; b < 2; ++b) ChildOfClass<TBlockV6>(&f, b)->BlockType = 1;
       }},
  };
  for (const Case& c : cases) {
    // gtest runs SetUp once per test, so the loop repeats it to undo the changes of the case
    // before.
    SetUp();
    c.set(*farm);
    RunOutdoorPigModel(*farm);
    ExpectExcretaAccountedFor(c.what);
    for (int b = 1; b <= 2; ++b) EXPECT_TRUE(std::isfinite(ModelWorkingArrays.BlockSowsPerHa(b))) << c.what;
    EXPECT_TRUE(std::isfinite(OutdoorPigResults.FarmStocking)) << c.what;
  }
}

TEST_F(OutdoorPigRun, WithoutSowsOnlyTheGrowingGroupsExist) {
  // The weekly weaner numbers are entered, not derived from the sows, so groups 2 to 4 still hold
  // pigs.
  pigs->NumberSows = 0;
  pigs->NumberBoars = 0;
  RunOutdoorPigModel(*farm);
  const TOutdoorPigResults& r = OutdoorPigResults;
  for (int g : {1, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(r.Numbers[g], 0.0) << g;
  for (int g : {2, 3, 4}) EXPECT_GT(r.Numbers[g], 0.0) << g;
  ExpectExcretaAccountedFor("weaners only");
}

TEST_F(OutdoorPigRun, ASecondRunReplacesTheFirst) {
  RunOutdoorPigModel(*farm);
  // These must be copies: references would compare the second run with itself. A table that is
  // added to instead of replaced would show up doubled.
  const auto dung = ModelWorkingArrays.BlockDungExcreta;
  const PerNutrient totals = OutdoorPigNutrientTotals;
  const TEffluentDestinations dest = EffluentDestinations;
  RunOutdoorPigModel(*farm);
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(ModelWorkingArrays.BlockDungExcreta(1, kPigs, m, 1), dung(1, kPigs, m, 1));
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(OutdoorPigNutrientTotals(n), totals(n));
    EXPECT_EQ(EffluentDestinations.LiquidToBlocks(kPigs, n), dest.LiquidToBlocks(kPigs, n));
  }
}

// The pig report adds each group's months into its sums, the blocks' cells carry their pig
// pasture intake, and the two herd figures of the report follow the DM eaten.
TEST_F(OutdoorPigRun, ReportLinesCellsAndHerdFigures) {
  RunOutdoorPigModel(*farm);
  const TOutdoorPigResults& r = OutdoorPigResults;
  const TModelWorkingArrays& w = ModelWorkingArrays;
  double offered = 0.0, eaten = 0.0, lines = 0.0;
  for (int m = 1; m <= 12; ++m) offered += r.FeedOffered(m), eaten += r.FeedEaten(m);
  for (int g = 1; g <= 10; ++g) {
    double months = 0.0;
    // Index 13 holds the year's total, behind the twelve months.
    for (int m = 1; m <= 12; ++m) months += r.Report.Feed[g][m];
    EXPECT_NEAR(r.Report.Feed[g][13], months, 1e-9 * (1 + months)) << g;
    lines += r.Report.Feed[g][13];
  }
  EXPECT_NEAR(lines, offered, 1e-9 * offered);
  // January: 14 dry sows and 5 boars on 2 kg a day.
  EXPECT_EQ(r.Report.Lines[6][1][1], platform::FormatFloat("0.000", r.Report.Feed[6][1]));
  // Group 6 combines the dry sows and the boars: 2 x 19 x 31 = 1178 kg.
  EXPECT_NEAR(r.Report.Feed[6][1], 2.0 * (14 + 5) * 31, 1e-9);
  for (int b = 1; b <= 2; ++b) {
    double year = 0.0;
    for (int m = 1; m <= 12; ++m) year += w.BlockPastureIntake(b, kPigs, m);
    EXPECT_GT(year, 0.0) << b;
    EXPECT_NEAR(r.BlockPastureEaten(b), year, 1e-12) << b;
    EXPECT_EQ(r.Report.BlockCells(b), platform::FormatFloat("0", RoundToInt(year))) << b;
  }
  EXPECT_GT(r.SowDMIntake, 0.0);
  EXPECT_NEAR(SowDMIntakePerSow(*pigs, r), r.SowDMIntake / 100 / 1000, 1e-12);
  EXPECT_NEAR(PigGrowerEfficiency(r), r.GrowerDMIntake / (r.Gain[2] + r.Gain[3] + r.Gain[4]), 1e-12);
  double pasture = 0.0;
  for (int b = 1; b <= 2; ++b) pasture += r.BlockPastureEaten(b) * w.ModelBlockAreas(b);
  // The sow and grower intakes are parts of what the herd ate, so their sum is bounded by the
  // total and not matched to it.
  EXPECT_LE(r.SowDMIntake + r.GrowerDMIntake, eaten + pasture + 1e-9);
  // Without sows there is no sow intake to report.
  pigs->NumberSows = 0;
  RunOutdoorPigModel(*farm);
  EXPECT_EQ(SowDMIntakePerSow(*pigs, OutdoorPigResults), 0.0);
  EXPECT_GT(PigGrowerEfficiency(OutdoorPigResults), 0.0);
}

TEST_F(OutdoorPigRun, PigDemandAboveTheSupplyScalesTheBlockDown) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  RunOutdoorPigModel(*farm);  // sets the blocks' shares of the pig area (1/3 and 2/3)
  w.BlockAnnualGrowth(1) = 120;
  for (int m = 1; m <= 12; ++m) w.BlockMonthlyGrowthShare(1, m) = 1.0 / 12;
  std::array<double, 13> values{};
  values.fill(1.0);
  ScaleByMonthlyRatio(1, values);
  // Supply 10 kg/ha / (1/3) = 30 against a demand of 30: unchanged; half the growth halves it.
  EXPECT_NEAR(values[5], 1.0, 1e-12);
  w.BlockAnnualGrowth(1) = 60;
  // values still holds 1.0 from the unchanged first call, so the result is the ratio itself: 60 /
  // 12 = 5, divided by 1/3 is 15, against a demand of 30.
  ScaleByMonthlyRatio(1, values);
  EXPECT_NEAR(values[5], 0.5, 1e-12);
  // The scaling works in place, so the array is refilled before the next check.
  values.fill(1.0);
  OutdoorPigBlockTables.PigAreaFraction(1) = 0.0;  // no pig area: left as it is
  ScaleByMonthlyRatio(1, values);
  EXPECT_EQ(values[5], 1.0);
}

}  // namespace
}  // namespace tarvo::farm
