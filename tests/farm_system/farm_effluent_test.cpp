/*
 * Feeds made-up effluent sources through the farm effluent model and checks that the mass comes
 * out again, by destination, by loss and by receiving block. The fixture fills src and two blocks,
 * a test adjusts the farm, src or the working arrays, and CalcFarmEffluentFrom then writes its
 * results to global tables such as EffluentDestinations, EffluentLossN and FarmEffluentOutputs.
 * Applied, Exported and Lost read those tables back while In sums the source side, so a balance
 * compares the two. The tables are shared between tests, so SetUp clears results first, and
 * settings must be in place before the calculation call.
 */
#include "farm/system/farm_effluent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "farm/blocks/block_input_stages.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/product_tables.h"
#include "farm/processes/block_soil_inputs.h"
#include "farm/system/effluent_steps.h"
#include "farm/system/ghg_accounts.h"
#include "farm/system/pig_straw_effluent.h"

namespace tarvo::farm {
namespace {

// Animal types and nutrients are 1-based indices into the model's tables, type first and nutrient
// second; the tests loop over both from 1 to 8.
constexpr int kDairy = 1, kBeef = 4, kPigs = 7;
constexpr int kN = 1, kP = 2, kK = 3;

// Builds the list of twelve True/False words that a block's month setting takes: {1, 2} gives
// "True,True,False,..." up to December. The order of months and duplicates make no difference, and
// numbers outside 1 to 12 are ignored, because the outer loop goes by calendar month.
std::string MonthFlags(std::initializer_list<int> months) {
  std::string s;
  for (int m = 1; m <= 12; ++m) {
    bool on = false;
    for (int x : months) on = on || x == m;
    // The comma goes before each entry but the first, so the list has eleven commas and no
    // trailing one.
    if (m > 1) s.push_back(',');
    s.append(on ? "True" : "False");
  }
  return s;
}

// Every destination of the effluent model, summed over the animal types, for one nutrient.
double Applied(int n) {
  const TEffluentDestinations& d = EffluentDestinations;
  double s = 0.0;
  for (int t = 1; t <= 8; ++t) s += d.LiquidToBlocks(t, n) + d.SludgeSpread(t, n) + d.SolidsSpread(t, n);
  return s;
}
// Sums the same three streams as Applied, but the part that leaves the farm. Applied, Exported and
// Lost must cover separate tables, or the balance would count mass twice.
double Exported(int n) {
  const TEffluentDestinations& d = EffluentDestinations;
  double s = 0.0;
  for (int t = 1; t <= 8; ++t) s += d.LiquidExported(t, n) + d.SludgeExported(t, n) + d.SolidsExported(t, n);
  return s;
}
// Adds up what neither reaches land nor is exported: the discharge, the loss table over its four
// systems and three rows, and the gases. A new loss system, row or gas stage in the model must be
// added to these loop bounds, or the balance tests come out short.
double Lost(int n) {
  double s = 0.0;
  for (int t = 1; t <= 8; ++t) {
    s += EffluentDestinations.Discharged(t, n);
    for (int i = 1; i <= 4; ++i)
      for (int r = 1; r <= 3; ++r) s += EffluentLossN(t, i, r, n);
    // Gases carry N only, so other nutrients skip them. Just the first two gas columns count: in
    // the pond partition test the third holds 0.1 that is not part of the 1000 kg split.
    if (n == kN)
      for (int g = 1; g <= 16; ++g) s += EffluentGaseousN(t, g, 1) + EffluentGaseousN(t, g, 2);
  }
  return s;
}

// Owns a farm with two 20 ha blocks and the source amounts. Tests work on src and the farm
// directly, and read results from the globals.
class FarmEffluentTest : public ::testing::Test {
 protected:
  // Also called by hand inside the case loop below. It replaces the farm but rewrites only the
  // dairy shed and yard entries of src, so pad and waste amounts set by one case are still there
  // in the next; In reads src afresh and therefore stays in step.
  void SetUp() override {
    ClearModelResults();
    ResetEffluentResults();
    ResetGHGResults();
    // A new farm drops the pad and block settings of the previous one. Its constructor may already
    // supply blocks, so the loop tops them up to two instead of adding two.
    farm = std::make_unique<TFarmDataV6>(nullptr);
    while (ChildCountOfClass<TBlockV6>(farm.get()) < 2) farm->AddNewChild<TBlockV6>();
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 2;
    for (int b = 1; b <= 2; ++b) {
      Block(b).BlockType = 1;
      // A percentage of the block's area: 100 counts all 20 ha, while the area test sets 50 and
      // gets 10 ha.
      Block(b).AreaEffluent = 100;
      w.ModelBlockAreas(b) = 20.0;
      w.ModelBlockTypes(b) = 1;
    }
    farm->FDEeffmethod = 1;
    // Amounts grow with the nutrient index, so two nutrients swapped inside the model would upset
    // the balance. Nutrient 3 enters as 300 + 60 = 360, nutrient 4 as 480.
    for (int n = 1; n <= 8; ++n) {
      src.Shed(kDairy, n) = 100.0 * n;
      src.Yard(kDairy, n) = 20.0 * n;
    }
  }
  // Turns the 1-based block number into the 0-based child index. The result is dereferenced at
  // once, so b must be a block that exists.
  TBlockV6& Block(int b) { return *ChildOfClass<TBlockV6>(farm.get(), b - 1); }
  // The source side of the balance: five places where effluent arises plus the waste tables in
  // PadTotals. ShedN is not included, since it holds shed N by month, and pig inputs are not
  // either, since they do not pass through src.
  double In(int n) const {
    double s = 0.0;
    for (int t = 1; t <= 8; ++t) {
      s += src.Shed(t, n) + src.Yard(t, n) + src.FeedPad(t, n) + src.Standoff(t, n) + src.Pad(t, n);
      for (const TypeByNutrient& p : src.PadTotals) s += p(t, n);
    }
    return s;
  }
  std::unique_ptr<TFarmDataV6> farm;
  TEffluentSources src;
};

// Effluent in = applied + exported + lost, nutrient by nutrient, over the farm's effluent systems.
TEST_F(FarmEffluentTest, EveryNutrientInIsAppliedStoredExportedOrLost) {
  // One farm set-up: set edits the farm, the sources and the working arrays after SetUp has run,
  // and what labels a failure.
  struct Case {
    const char* what;
    std::function<void(TFarmDataV6&, TEffluentSources&, TModelWorkingArrays&)> set;
  };
  const Case cases[] = {
      {"dairy shed, spray from sump", [](auto&, auto&, auto&) {}},
      {"2 ponds and discharge, sludge exported",
       [](TFarmDataV6& f, auto&, auto&) {
         f.FDEeffmethod = 2;
         f.FDEpondsludge = 2;
       }},
      {"holding pond, separated solids stored openly, stirred",
       [](TFarmDataV6& f, TEffluentSources& s, auto&) {
         f.FDEeffmethod = 3;
         f.FDESolidSeparation = true;
         f.FDESepSolidStorage = 3;
         f.FDESepSolidStorageTime = 5;
         f.FDELiquidDisposal = 2;
         s.PadTotals[0](kDairy, kN) = 40;  // shed supplement waste
       }},
      {"holding pond, liquid exported",
       [](TFarmDataV6& f, auto&, auto&) {
         f.FDEeffmethod = 3;
         f.FDELiquidDisposal = 4;
       }},
      {"no system: all exported", [](TFarmDataV6& f, auto&, auto&) { f.FDEeffmethod = 0; }},
      {"wintering pad unscraped, drained, liquid to two ponds",
       [](TFarmDataV6& f, TEffluentSources& s, TModelWorkingArrays& w) {
         // The input flag marks the animal type as having this pad; the pad cases switch it on
         // together with the pad's own data.
         w.FarmInputFlags.WinterPadData(kBeef) = true;
         TWinterPadV6& p = *f.GetWinterPad(kBeef);
         p.PadConstruction = 2;
         p.Concrete = 6;
         p.manure = 2;
         p.SolidSeparation = true;
         p.LiquidTreatment = 1;
         p.solidstorage = 3;
         p.TimeStorage = 4;
         for (int n = 1; n <= 8; ++n) s.Pad(kBeef, n) = 50.0 * n;
         // Waste N comes on top of the 50 kg in Pad. In counts both, so the model has to route
         // both for the case to balance.
         s.PadTotals[2](kBeef, kN) = 30;
       }},
      {"lined wintering pad, undrained surface, liquid to the farm dairy effluent",
       [](TFarmDataV6& f, TEffluentSources& s, TModelWorkingArrays& w) {
         w.FarmInputFlags.WinterPadData(kDairy) = true;
         TWinterPadV6& p = *f.GetWinterPad(kDairy);
         p.PadConstruction = 2;
         p.Scraped = true;
         p.Lined = true;
         p.surface = 2;
         p.AddedFDE = true;
         p.soliddisposal = 2;
         for (int n = 1; n <= 8; ++n) s.Pad(kDairy, n) = 30.0 * n;
       }},
      {"animal shelter, unlined bunker and stacked apron, pond split",
       [](TFarmDataV6& f, TEffluentSources& s, TModelWorkingArrays& w) {
         w.FarmInputFlags.WinterPadData(kBeef) = true;
         TWinterPadV6& p = *f.GetWinterPad(kBeef);
         // Cases with PadConstruction 1 describe the pad through the AS fields, those with 2
         // through the plain ones. Keep the two sets apart when adding a case.
         p.PadConstruction = 1;
         p.ASBunkerLining = 1;
         p.ASTimeBunker = 6;
         p.ASTimeApron = 8;
         p.ASManureApron = 2;
         p.ASStackApron = true;
         p.ASLiquidTreatment = 4;
         p.ASsolidstorage = 3;
         p.ASTimeStorage = 2;
         for (int n = 1; n <= 8; ++n) s.Pad(kBeef, n) = 40.0 * n;
         s.PadTotals[2](kBeef, kP) = 5;
       }},
      {"lined shelter bunker drained, liquid exported",
       [](TFarmDataV6& f, TEffluentSources& s, TModelWorkingArrays& w) {
         w.FarmInputFlags.WinterPadData(kBeef) = true;
         TWinterPadV6& p = *f.GetWinterPad(kBeef);
         p.PadConstruction = 1;
         p.ASBunkerLining = 3;
         p.ASLiquidDrained = true;
         p.ASLiquidTreatment = 6;
         for (int n = 1; n <= 8; ++n) s.Pad(kBeef, n) = 40.0 * n;
       }},
      {"feed pad separated and stand-off pad unscraped and lined",
       [](TFarmDataV6& f, TEffluentSources& s, TModelWorkingArrays& w) {
         w.FarmInputFlags.FeedPadData(kDairy) = true;
         w.FarmInputFlags.StandOffPadData(kDairy) = true;
         f.FeedPadSolidSeparation_dairy = true;
         f.FeedPadSolidStorageMethod_dairy = 3;
         f.FeedPadTimeStorage_dairy = 3;
         f.Standofflined_dairy = true;
         f.StandoffSolidStore_dairy = 2;
         f.StandoffTimeStore_dairy = 6;
         for (int n = 1; n <= 8; ++n) {
           s.FeedPad(kDairy, n) = 60.0 * n;
           s.Standoff(kDairy, n) = 25.0 * n;
         }
         s.PadTotals[1](kDairy, kK) = 12;  // feed-pad waste joins the separated solids
       }},
      {"feed pad scraped to solids, stand-off pad undrained",
       [](TFarmDataV6& f, TEffluentSources& s, TModelWorkingArrays& w) {
         w.FarmInputFlags.FeedPadData(kDairy) = true;
         w.FarmInputFlags.StandOffPadData(kDairy) = true;
         f.FeedPadManureMethod_dairy = 2;
         f.StandoffScraped_dairy = true;
         f.StandoffPadSurface_dairy = 2;
         for (int n = 1; n <= 8; ++n) {
           s.FeedPad(kDairy, n) = 60.0 * n;
           s.Standoff(kDairy, n) = 25.0 * n;
         }
       }},
  };
  for (const Case& c : cases) {
    // The new farm must exist before set runs, because set writes to it; the calculation comes
    // last, as it reads everything set has changed.
    SetUp();
    c.set(*farm, src, ModelWorkingArrays);
    CalcFarmEffluentFrom(*farm, src);
    for (int n = 1; n <= 8; ++n) {
      // The tolerance is relative with a floor of 1e-9, so an input of 0 can still be compared. An
      // input of 120 allows a difference of about 1.2e-7.
      const double in = In(n), out = Applied(n) + Exported(n) + Lost(n);
      EXPECT_NEAR(out, in, 1e-9 * (1 + in)) << c.what << ", nutrient " << n;
      EXPECT_TRUE(std::isfinite(out)) << c.what;
      // What is applied reaches the blocks' tables or stays in store.
      const TFarmEffluentOutputs& o = FarmEffluentOutputs;
      // A second view of the applied amount, split by origin: three liquids plus eleven kinds of
      // solids. Kinds 10 and 11 are the pig streams, so the loop must run to 11.
      double kinds = o.FarmDairyLiquid(n) + o.PadLiquid(n) + o.VillageLiquid(n);
      for (int k = 1; k <= 11; ++k) kinds += o.SolidsByKind(k, n);
      EXPECT_NEAR(kinds, Applied(n), 1e-9 * (1 + in)) << c.what << ", nutrient " << n;
      EXPECT_GE(EffluentBudgetTerms.PondLoss(n), 0.0) << c.what;
    }
  }
}

// The pig routing runs first and the farm pass second. The farm pass replaces its own results but
// must leave the pig streams in the shared tables; if it cleared them, the balance would lack the
// straw and village amounts.
TEST_F(FarmEffluentTest, PigVillageAndStrawStreamsSurviveTheFarmPassAndBalance) {
  FillSupplementFeedTable();
  TOutDoorPigNumbersV6 pigs(nullptr);
  pigs.NumberSows = 50;
  pigs.StrawDisposal = 3;
  pigs.VillageEffluent = 1;  // two ponds
  pigs.VillagePondSlurry = 1;
  TPigStraw straw;
  // Only N and P are given for the pigs. With the dairy sources, N in is 120 + 80 + 200 = 400 and
  // P in is 240 + 9 + 40 = 289.
  straw.Nutrients(kN) = 80;
  straw.Nutrients(kP) = 9;
  TPigInsideExcreta inside;
  inside.Village(kN) = 200;
  inside.Village(kP) = 40;
  TPigEffluentResults results;
  RoutePigStrawAndBarn(pigs, straw, inside, results);
  CalcFarmEffluentFrom(*farm, src);
  for (int n : {kN, kP}) {
    // In knows only src, so the two pig inputs are added by hand.
    const double in = In(n) + straw.Nutrients(n) + inside.Village(n);
    EXPECT_NEAR(Applied(n) + Exported(n) + Lost(n), in, 1e-9 * in) << n;
  }
  // Compares two pig streams with what the pig routing itself reported, so a stream that was kept
  // but booked under another kind would still fail.
  EXPECT_NEAR(FarmEffluentOutputs.SolidsByKind(10, kN), results.StrawSolidsSpread(kN), 1e-12);
  EXPECT_NEAR(FarmEffluentOutputs.SolidsByKind(11, kP), results.SludgeSpread(kP), 1e-12);
  EXPECT_GT(EffluentBudgetTerms.PondLoss(kN), 0.0);
}

// Pond partition of 1000 kg N, 100 kg of P to Na and 2 kg of element 8 under 1200 mm of rain:
// the curve at (1200 - 680) x 0.8 = 416 mm is 1.6 - 1.6 e^(-0.0018 x 416) = 0.843306.
TEST_F(FarmEffluentTest, PondPartitionSharesThePondInputs) {
  // Both blocks get the same rain, so the farm figure is 1200 mm however the blocks are weighted.
  for (int b = 1; b <= 2; ++b) Block(b).Rain = 1200;
  TPondPartitionInputs& p = PondPartitionInputs;
  p.PondNutrients(kDairy, kN) = 1000;
  for (int n = 2; n <= 7; ++n) p.PondNutrients(kDairy, n) = 100;
  p.PondNutrients(kDairy, 8) = 2;
  p.PondDryMatter(kDairy) = 500;
  // This first run has inputs but no flag. It shows that the partition stays off, and it gives the
  // baseline for the dry matter check at the end.
  CalcFarmEffluentFrom(*farm, src);
  for (int r = 1; r <= 3; ++r)  // no partition without the farm's flag
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(EffluentLossN(kDairy, 1, r, n), 0.0);
  const double solidsBefore = GHGModelState.EffluentQuantityByType[3](kDairy);

  p.PondPartition = true;
  CalcFarmEffluentFrom(*farm, src);
  auto row = [](int r, int n) { return EffluentLossN(kDairy, 1, r, n); };
  // 15 % of the 1000 kg of N times the rain curve: about 126.5 kg.
  const double leachedN = 1000 * 0.15 * 0.8433060274491132;
  EXPECT_NEAR(row(1, kN), leachedN, 1e-9);
  EXPECT_NEAR(EffluentGaseousN(kDairy, 7, 1), 20.0, 1e-12);
  EXPECT_NEAR(EffluentGaseousN(kDairy, 7, 2), 0.2, 1e-12);
  EXPECT_NEAR(EffluentGaseousN(kDairy, 7, 3), 0.1, 1e-12);
  // The second row takes the N that is left: 1000 - 20 - 0.2 - 126.5, about 853.3 kg. The 0.1 in
  // the third gas column is not deducted.
  EXPECT_NEAR(row(2, kN), 1000 - 20 - 0.2 - leachedN, 1e-9);
  // As 100 kg of each of these nutrients goes in, a percentage is also the expected kg. The shares
  // of a nutrient add up to 100, so nothing is lost between the rows.
  struct Share {
    int n, first, second, third;  // % of the input in each row
  } shares[] = {{kP, 30, 70, 0}, {kK, 0, 0, 0},  {4, 70, 30, 0},
                {5, 20, 0, 80},  {6, 20, 0, 80}, {7, 20, 0, 80}};
  for (const Share& x : shares) {
    // K has no fixed percentages; its zeros are placeholders, and its rows are checked by formula
    // below.
    if (x.n == kK) continue;
    EXPECT_NEAR(row(1, x.n), x.first, 1e-9) << x.n;
    EXPECT_NEAR(row(2, x.n), x.second, 1e-9) << x.n;
    EXPECT_NEAR(row(3, x.n), x.third, 1e-9) << x.n;
  }
  // 100 x 0.0081 x 6 = 4.86 kg in the first row, and the other 95.14 kg in the third.
  EXPECT_NEAR(row(1, kK), 100 * 0.0081 * 6, 1e-9);
  EXPECT_NEAR(row(3, kK), 100 - 100 * 0.0081 * 6, 1e-9);
  // Element 8 follows the leached N, more than the pond holds: the remainder is 0, not negative.
  EXPECT_NEAR(row(1, 8), (0.02492 + 0.05705) * leachedN, 1e-9);
  EXPECT_EQ(row(3, 8), 0.0);
  // The table also holds solids from the dairy effluent, so only the rise over the baseline is
  // compared; it equals the 500 kg of pond dry matter.
  EXPECT_NEAR(GHGModelState.EffluentQuantityByType[3](kDairy) - solidsBefore, 500, 1e-9);
}

// The supplement and leftover waste N the pad routines take in is reported in full: the wintering
// pad's with it, the feed pad's and the farm dairy effluent's as the other two, the rest apart.
TEST_F(FarmEffluentTest, FurtherPadNTermsAccountForTheWasteN) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  w.FarmInputFlags.WinterPadData(kBeef) = true;
  w.FarmInputFlags.WinterPadData(kDairy) = false;  // the flags outlive a clearing of the results
  w.FarmInputFlags.FeedPadData(kDairy) = true;
  farm->GetWinterPad(kBeef)->PadConstruction = 2;
  // Separation gives the feed pad a solids stream, which its waste N can join.
  farm->FeedPadSolidSeparation_dairy = true;
  for (int n = 1; n <= 8; ++n) {
    src.Pad(kBeef, n) = 10;
    src.FeedPad(kDairy, n) = 10;
  }
  src.PadTotals[0](kDairy, kN) = 40;  // shed waste: into the farm dairy effluent
  src.PadTotals[1](kDairy, kN) = 25;  // feed-pad waste: joins the separated solids
  src.PadTotals[2](kBeef, kN) = 30;   // wintering-pad waste
  src.PadTotals[2](kDairy, kN) = 7;   // a type without a pad: taken by none
  CalcFarmEffluentFrom(*farm, src);
  // A reference into the global results, not a copy, so after the second call below it shows the
  // new values.
  const auto& f = EffluentModelResults.FurtherPadNTerms;
  EXPECT_NEAR(f(1), 30, 1e-12);
  EXPECT_NEAR(f(2), 25, 1e-12);
  EXPECT_NEAR(f(3), 40, 1e-12);  // the feed pad took its own waste first
  EXPECT_NEAR(f(4), 7, 1e-12);
  CalcFarmEffluentFrom(*farm, src);  // a second call replaces the first
  // 30 + 25 + 40 + 7 = 102. Terms that were added to instead of replaced would give 204.
  EXPECT_NEAR(f(1) + f(2) + f(3) + f(4), 102, 1e-12);
}

// Routing depends on the type's N: with N at 0, the 30 kg of P and 50 kg of K in the shed are
// neither applied nor exported.
TEST_F(FarmEffluentTest, ATypeWithoutFarmDairyEffluentNRoutesNothing) {
  // Undoes the amounts SetUp gave the shed and the yard, before P and K are put back without N.
  for (int n = 1; n <= 8; ++n) src.Shed(kDairy, n) = src.Yard(kDairy, n) = 0.0;
  src.Shed(kDairy, kP) = 30;
  src.Shed(kDairy, kK) = 50;
  CalcFarmEffluentFrom(*farm, src);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(Applied(n), 0.0);
    EXPECT_EQ(Exported(n), 0.0);
  }
  // The case report still sees what the shed held.
  EXPECT_EQ(EffluentModelResults.ShedYardExcreta(kDairy, kK), 50.0);
}

// The stored amount is multiplied by a weight that depends on method and months, and is added to
// the fifth quantity table. For method 2 the weight is twice the months: 7 months give 14, so an
// amount of 2.0 adds 28. Method 1 at 10 months gives 7.
TEST_F(FarmEffluentTest, AddStorageDurationWeights) {
  struct Case {
    int method, months;
    double weight;
  } cases[] = {{2, 7, 14}, {2, 5, 10}, {1, 10, 7}, {3, 4, 4}, {2, 0, 0}};
  for (const Case c : cases) {
    // AddStorageDuration adds to its table, so without this reset a case would include the ones
    // before it.
    ResetGHGResults();
    AddStorageDuration(kDairy, c.method, c.months, 2.0);
    EXPECT_EQ(GHGModelState.EffluentQuantityByType[4](kDairy), 2.0 * c.weight) << c.method << " " << c.months;
  }
}

TEST_F(FarmEffluentTest, LinedWinteringPadSendsItsUnderPadAmountIntoTheLiquid) {
  ModelWorkingArrays.FarmInputFlags.WinterPadData(kBeef) = true;
  TWinterPadV6& p = *farm->GetWinterPad(kBeef);
  p.PadConstruction = 2;
  p.Scraped = true;
  p.surface = 2;
  p.LiquidTreatment = 2;  // spray
  src.Pad(kBeef, kK) = 100;
  CalcFarmEffluentFrom(*farm, src);
  EXPECT_NEAR(EffluentLossN(kBeef, 4, 1, kK), 90.0, 1e-9);  // 90 % of K not kept goes under the pad
  EXPECT_EQ(FarmEffluentOutputs.PadLiquid(kK), 0.0);
  // p refers to the farm's own pad, so this one change is all that differs between the two runs.
  // The same 90 kg moves from the loss row to the pad liquid.
  p.Lined = true;
  CalcFarmEffluentFrom(*farm, src);
  EXPECT_EQ(EffluentLossN(kBeef, 4, 1, kK), 0.0);
  EXPECT_NEAR(FarmEffluentOutputs.PadLiquid(kK), 90.0, 1e-9);
}

// The losses on concrete scale with the N on hard surfaces; they never take more than the pad holds.
TEST_F(FarmEffluentTest, HardSurfaceLossesNeverMakeAPadNegative) {
  ModelWorkingArrays.FarmInputFlags.WinterPadData(kDairy) = true;
  ModelWorkingArrays.FarmInputFlags.FeedPadData(kDairy) = true;
  TWinterPadV6& p = *farm->GetWinterPad(kDairy);
  p.PadConstruction = 2;
  p.Concrete = 24;
  p.AddedFDE = true;
  // Concrete losses follow the N on hard surfaces, so this amount asks for far more than the 1 kg
  // each pad holds and forces the limit to act.
  src.Shed(kDairy, kN) = 1e6;  // a great deal of N on the yard
  src.Pad(kDairy, kN) = 1.0;
  src.FeedPad(kDairy, kN) = 1.0;
  CalcFarmEffluentFrom(*farm, src);
  // Checked entry by entry, because a negative stream could be hidden by an equally large positive
  // one in the balance below.
  for (int t = 1; t <= 8; ++t)
    for (int n = 1; n <= 8; ++n) {
      EXPECT_GE(EffluentDestinations.LiquidToBlocks(t, n), 0.0);
      EXPECT_GE(EffluentDestinations.SolidsSpread(t, n), 0.0);
    }
  EXPECT_NEAR(Applied(kN) + Exported(kN) + Lost(kN), In(kN), 1e-6);
}

TEST_F(FarmEffluentTest, AreaSumsCountHaTimesMonthsAtTheEffluentShare) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  Block(1).LiquidEffluentBlock = true;
  Block(1).AreaEffluent = 50;
  Block(2).LiquidEffluentBlock = true;
  Block(2).EffVillage = true;
  Block(2).SMonEffApp = MonthFlags({9, 10, 11});
  // Marks block 2 as having its own months; block 1 has none and follows the months in which shed
  // N arises.
  w.BlockInputFlags.EffluentMonths(2) = true;
  // No effluent yet: only the block with its own months counts.
  EXPECT_EQ(SumLiquidEffluentArea(*farm), 20.0 * 3);
  EXPECT_EQ(SumVillageEffluentArea(*farm), 20.0 * 3);
  src.ShedN(kDairy, 1) = 10;
  src.ShedN(kDairy, 2) = 10;
  CalcFarmEffluentFrom(*farm, src);
  // Block 1 counts 20 ha x 50 % x 2 months = 20, block 2 counts 20 ha x 3 months = 60, together
  // 80.
  EXPECT_EQ(FarmEffluentOutputs.LiquidAreaMonths, 20.0 * 0.5 * 2 + 20.0 * 3);
  EXPECT_EQ(SumPadEffluentArea(*farm), 0.0);
}

// Farm dairy effluent spread over the effluent blocks by their areas and months adds up to what
// the effluent model sends to land; liquid with no monthly pattern is applied evenly.
TEST_F(FarmEffluentTest, BlocksReceiveWhatTheEffluentModelApplies) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  Block(1).LiquidEffluentBlock = true;
  Block(1).AreaEffluent = 50;
  Block(2).LiquidEffluentBlock = true;
  Block(2).SMonEffApp = MonthFlags({1, 2, 3, 4});
  w.BlockInputFlags.EffluentMonths(2) = true;
  CalcFarmEffluentFrom(*farm, src);
  // Gathered after the farm calculation, since the block step spreads the totals that calculation
  // leaves behind.
  const EffluentSources sources = GatherEffluentSources();
  for (int n = 1; n <= 8; ++n) {
    double received = 0.0;
    for (int b = 1; b <= 2; ++b) {
      BlockEffluentInputs in;
      CalcBlockEffluentInputs(Block(b), b, sources, in);
      // The block inputs are per hectare, so they are multiplied by the area. Element 8 is held
      // there with the opposite sign and is turned back before summing.
      received += (n == 8 ? -1.0 : 1.0) * in.Liquid[n] * w.ModelBlockAreas(b);
      for (int m = 1; m <= 12; ++m) EXPECT_TRUE(std::isfinite(in.MonthlyN[FarmDairyLiquid][m]));
    }
    EXPECT_NEAR(received, FarmEffluentOutputs.FarmDairyLiquid(n), 1e-9 * (1 + received)) << n;
  }
  // Without this, a model that applied nothing and blocks that received nothing would agree at 0.
  EXPECT_GT(FarmEffluentOutputs.FarmDairyLiquid(kN), 0.0);
}

// SetUp marks no block as a liquid effluent block, so the whole farm dairy liquid has to appear as
// a change in store.
TEST_F(FarmEffluentTest, LiquidWithNoReceivingBlockStaysInStore) {
  CalcFarmEffluentFrom(*farm, src);
  for (int n = 1; n <= 8; ++n)
    EXPECT_NEAR(EffluentBudgetTerms.SolidStoreChange(n), FarmEffluentOutputs.FarmDairyLiquid(n), 1e-12);
}

TEST_F(FarmEffluentTest, ASecondCallReplacesTheFirst) {
  ModelWorkingArrays.FarmInputFlags.FeedPadData(kDairy) = true;
  farm->FDEeffmethod = 3;
  farm->FDESolidSeparation = true;
  farm->FDESepSolidStorageTime = 3;
  for (int n = 1; n <= 8; ++n) src.FeedPad(kDairy, n) = 10.0 * n;
  CalcFarmEffluentFrom(*farm, src);
  // A copy by value, needed because the second call overwrites the global table.
  const TEffluentDestinations first = EffluentDestinations;
  const auto gas = EffluentGaseousN;
  const auto q = GHGModelState.EffluentQuantityByType;
  CalcFarmEffluentFrom(*farm, src);
  for (int t = 1; t <= 8; ++t)
    for (int n = 1; n <= 8; ++n) {
      // Exact equality is intended: the same inputs go through the same arithmetic, so any
      // difference means something was carried over from the first call.
      EXPECT_EQ(EffluentDestinations.LiquidToBlocks(t, n), first.LiquidToBlocks(t, n));
      EXPECT_EQ(EffluentDestinations.SolidsSpread(t, n), first.SolidsSpread(t, n));
    }
  for (int s = 1; s <= 16; ++s) EXPECT_EQ(EffluentGaseousN(kDairy, s, 1), gas(kDairy, s, 1));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(GHGModelState.EffluentQuantityByType[k](kDairy), q[k](kDairy));
}

}  // namespace
}  // namespace tarvo::farm
