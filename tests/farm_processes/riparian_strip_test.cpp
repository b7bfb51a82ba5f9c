/*
 * Tests how much phosphorus a riparian strip takes out of the runoff from contributing blocks. The
 * small geometric factors are checked first, then the removal for one contributing block, and last
 * the whole farm run, which adds up the blocks and writes report rows. The farm tests get their
 * expected values by calling the single-block routine directly, so they depend on the hand-worked
 * test of that routine. Inputs and results live in global tables, which the fixture resets before
 * each test; blocks are numbered from 1 in those tables.
 */
#include "farm/processes/riparian_strip.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>

#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/processes/soil_water_balance.h"

namespace tarvo::farm {
namespace {

// Scenario index used for the budget, the results and the report tables alike.
constexpr int kCase = 1;

// A farm of 100 ha: block 1 pastoral on rolling land (60 ha), block 2 the riparian strip, block 3 a
// pastoral block of 0.4 % of the farm. Every block has one runoff day in the reported year.
class RiparianFarm : public ::testing::Test {
 protected:
  // The tables are global and outlive a test, so they are cleared before the farm is built.
  // Otherwise runoff days or report rows from an earlier test would be added in.
  void SetUp() override {
    ClearModelResults();
    ClearScenarioResults(kCase);
    DailyBlockRunoff.Fill(0);
    DailyBlockWaterInput.Fill(0);
    AddBlock(1, 60, 2);
    TBlockV6& strip = AddBlock(8, 2, 1);
    strip.RipEntry = 1;
    // Age 5, path length 10 and catchment 20 appear again as plain arguments in the direct calls
    // to CalcRiparianPRemoval. A change here must be made there too, or the expected values no
    // longer describe this strip.
    strip.ripStripAge = 5;
    strip.ripPathLength = 10;
    strip.ripCatchArea = 20;
    strip.ripCondition = 1;
    strip.ripSurfaceDrain = 50;
    strip.ripRunoffPass = 80;
    strip.ripLengthPond = 50;
    strip.ripStripLength = 200;
    AddBlock(1, 0.4, 2);
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 3;
    w.ModelTotalFarmArea = 100;
    for (int b = 1; b <= 3; ++b) {
      // 50 mm over a hectare is 500 m3, and 0.5 kg in 500 m3 gives the 1 g/m3. Because of this, a
      // volume in m3 equals its P load in grams throughout the hand calculation.
      w.BlockAnnualRunoff(b) = 50;                 // mm/yr
      BlockNutrientBudget(kCase, b, 2, 28) = 0.5;  // kg P/ha/yr in runoff: 1 g/m3
      // A single day with runoff makes the yearly sum equal to that one day's result, which is
      // what lets it be worked by hand.
      DailyBlockRunoff(400, b) = 8;
      DailyBlockWaterInput(400, b) = 32;
    }
  }

  TBlockV6& AddBlock(int type, double area, int topography) {
    TBlockV6& b = *farm_.AddBlock();
    b.BlockType = type;
    b.Area = area;
    b.topography = topography;
    b.Soilorder = 1;
    b.GetSmapSibling()->MacroPorosity1 = 4;
    // The block has already been added, so the child count is its own 1-based number. The order of
    // the AddBlock calls in SetUp therefore decides which block is 1, 2 and 3.
    ModelWorkingArrays.ModelBlockTypes(ChildCountOfClass<TBlockV6>(&farm_)) = type;
    ModelWorkingArrays.ModelBlockAreas(ChildCountOfClass<TBlockV6>(&farm_)) = area;
    return b;
  }
  // Takes the 1-based block number of the model tables; the child list itself counts from 0.
  TBlockV6& Block(int k) { return *ChildOfClass<TBlockV6>(&farm_, k - 1); }

  TFarmDataV6 farm_{nullptr};
};

TEST(StripFactors, LengthFlowThroughAndSorption) {
  // A first argument above zero is a percentage and wins over the lengths: 40 gives 0.4, not 10 /
  // 100. Without it the fraction is length over width, held at 1 when the strip is longer than the
  // valley is wide.
  EXPECT_DOUBLE_EQ(StripLengthFraction(40, 10, 100), 0.4);
  EXPECT_DOUBLE_EQ(StripLengthFraction(0, 50, 100), 0.5);
  EXPECT_DOUBLE_EQ(StripLengthFraction(0, 200, 100), 1.0);
  EXPECT_DOUBLE_EQ(StripLengthFraction(0, 200, 0), 0.0);  // no valley width: no share of the flow
  struct Case {
    int channels, dry, condition, pass;
    bool bypass;
    double factor;
  };
  // Every row passes 60, so a result of 0.6 can only come from the last rule. The order of the
  // rows follows the order of precedence.
  const Case cases[] = {
      {2, 1, 1, 60, true, 0.75},                            // channels first
      {5, 0, 0, 60, false, 0.0},                            // all runoff in channels
      {0, 1, 1, 60, true, 0.25},                            // then dry channels
      {0, 2, 1, 60, true, 0.75}, {0, 0, 2, 60, true, 0.5},  // then the condition's bypass
      {0, 0, 0, 60, true, 0.9},                             // condition 0 reads the first bypass share
      {0, 0, 3, 60, false, 0.6},                            // else the runoff that passes
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(StripFlowThroughFactor(c.channels, c.dry, c.condition, c.pass, c.bypass), c.factor)
        << c.channels << c.dry << c.condition << c.bypass;
  // 100 x 0.8 x 10 x 2.5 = 2000.
  EXPECT_DOUBLE_EQ(StripSorptionCapacity(100, 10, 2.5), 2000);
}

// One runoff day on entry 1 (settling only), worked by hand from the strip's geometry.
TEST_F(RiparianFarm, SettlingOfOneRunoffDay) {
  double lf, ft, pond, sorption;
  GetRiparianStripFactors(Block(2), lf, ft, pond, sorption);
  EXPECT_DOUBLE_EQ(lf, 0.5);
  EXPECT_DOUBLE_EQ(ft, 0.8);
  EXPECT_DOUBLE_EQ(pond, 100);
  // Has the same form as the capacity check above, with 2.45 in place of 2.5: about 1960.
  EXPECT_DOUBLE_EQ(sorption, 100 * 0.8 * 10 * 2.4504422698000385);

  double removed = 0, settled = 0, infiltrated = 0, sorbed = 0, in = 0;
  CalcRiparianPRemoval(Block(1), 1, 5, 1000, lf, ft, pond, sorption, 10, 20, 1, 2, 1, 0, 100, 1.0, removed,
                       settled, infiltrated, sorbed, in);
  // Storm length grows with the square root of the runoff share: 8 of 32 mm is a quarter, so half
  // of 24 hours.
  const double duration = std::sqrt(8.0 / 32) * 24;  // 12 h
  // Depth in metres times the 20 ha catchment in m2. The contributing block's own area plays no
  // part here.
  const double vc = 8.0 / 1000 * 20 * 10000;         // 1600 m3
  // Flow through the strip (0.8) times the share of the flow reaching it (0.5) leaves 40 % of the
  // 1600 m3.
  const double vin = 0.8 * 0.5 * vc;                 // 640 m3
  // Flow per metre of ponding length: 640 m3 over 43200 s and 100 m is about 0.00015 m2/s.
  const double q = vin / (duration * 3600 * 100);
  const double tanS = std::tan(11 * std::numbers::pi / 180);
  // Depth of the water sheet in metres, about 0.0035 here. It sets both the stored volume and the
  // settling distance below.
  const double y = std::pow(q * 0.24 / std::sqrt(tanS), 0.6);
  // a1 is the water lying on the 10 m path, about 3.5 m3. a2 is the wedge ponded against the
  // slope, about 0.003 m3.
  const double a1 = y * 100 * 10, a2 = y / tanS * y * 100 / 2;
  // Residence time is stored volume over inflow, with the wedge counted up to the size of a1 at
  // most. Here a2 is far smaller, so the plain sum applies.
  const double t = (a2 > a1 ? 2 * a1 : a1 + a2) / vin;
  // A quarter of the load settles slowly and three quarters quickly. What is still suspended is
  // subtracted from the inflow: 640 - (147 + 6), about 487 g.
  const double s = vin - (vin * 0.25 * std::exp(-0.0555 * t / y) + vin * 0.75 * std::exp(-2.803 * t / y));
  // The cap is 0.8 x 640 = 512 g, so it does not bind in this case; about 0.487 kg is settled.
  const double cappedS = std::min(s, 0.8 * vin);
  EXPECT_NEAR(settled, cappedS / 1000, 1e-12);
  EXPECT_NEAR(removed, settled, 1e-15);
  EXPECT_EQ(infiltrated, 0);
  EXPECT_EQ(sorbed, 0);
  EXPECT_NEAR(in, vc / 1000, 1e-12);
  // The results are added to, and the contribution scales them.
  CalcRiparianPRemoval(Block(1), 1, 5, 1000, lf, ft, pond, sorption, 10, 20, 1, 2, 1, 0, 50, 1.0, removed,
                       settled, infiltrated, sorbed, in);
  // The outputs still hold the first call at 100 %, and the second adds half as much again.
  // Callers must therefore zero them before the first block.
  EXPECT_NEAR(settled, 1.5 * cappedS / 1000, 1e-12);
}

TEST_F(RiparianFarm, FlatEntryAddsInfiltrationAndSorptionWithinTheCap) {
  double lf, ft, pond, sorption;
  GetRiparianStripFactors(Block(2), lf, ft, pond, sorption);
  // Slots follow the output order: removed, settled, infiltrated, sorbed, carried in.
  double hill[5] = {}, flat[5] = {};
  CalcRiparianPRemoval(Block(1), 2, 5, 1000, lf, ft, pond, sorption, 10, 20, 1, 2, 1, 0, 100, 1.0, hill[0],
                       hill[1], hill[2], hill[3], hill[4]);
  CalcRiparianPRemoval(Block(1), 3, 5, 1000, lf, ft, pond, sorption, 10, 20, 1, 2, 1, 0, 100, 1.0, flat[0],
                       flat[1], flat[2], flat[3], flat[4]);
  // Entry 2 has settling alone, like entry 1; infiltration and sorption appear only with entry 3.
  EXPECT_EQ(hill[2] + hill[3], 0);
  EXPECT_GT(flat[2], 0);
  EXPECT_GE(flat[3], 0);
  EXPECT_NEAR(flat[0], flat[1] + flat[2] + flat[3], 1e-12);
  // Removal is capped at 80 % of the P that enters the strip (0.8 x 0.5 of the P carried in).
  EXPECT_LE(flat[0], 0.8 * 0.4 * flat[4] + 1e-12);
}

TEST_F(RiparianFarm, StripsWithoutAgeWidthOrPondingAddNothing) {
  struct Case {
    const char* name;
    int age;
    double lengthFraction, pond, catchment;
  };
  // Each row breaks one input and leaves the other three valid, so each condition is shown to be
  // enough by itself.
  const Case cases[] = {{"zero age", 0, 0.5, 100, 20},
                        {"no share of the flow", 5, 0.0, 100, 20},
                        {"no ponding length", 5, 0.5, 0, 20},
                        {"no catchment", 5, 0.5, 100, 0}};
  for (const Case& c : cases) {
    double r[5] = {};
    CalcRiparianPRemoval(Block(1), 3, c.age, 1000, c.lengthFraction, 0.8, c.pond, 100, 10, c.catchment, 1, 2,
                         1, 0, 100, 1.0, r[0], r[1], r[2], r[3], r[4]);
    // Slot 4 is included: a strip that cannot work does not count the P carried in either.
    for (double v : r) EXPECT_EQ(v, 0) << c.name;
  }
}

TEST_F(RiparianFarm, FarmStripTakesBlocksByAreaShareAndReportsItsRows) {
  CalcRiparianStrips(farm_, kCase);
  const TRiparianStripResults& res = RiparianStripResults;
  // Block 1 counts 60 % (its share of the farm), block 3 rounds to 0 % and the strip itself never
  // contributes.
  double lf, ft, pond, sorption, expected[5] = {};
  // The rainfall argument is 0 in the next call because it matters only for sorption, which entry
  // 1 does not have. The 60 is block 1's area share, 60 of 100 ha.
  GetRiparianStripFactors(Block(2), lf, ft, pond, sorption);
  CalcRiparianPRemoval(Block(1), 1, 5, 0, lf, ft, pond, sorption, 10, 20, 1, 2, 1, 0, 60, 1.0, expected[0],
                       expected[1], expected[2], expected[3], expected[4]);
  EXPECT_GT(expected[0], 0);
  EXPECT_DOUBLE_EQ(res.Removed(2), expected[0]);
  EXPECT_DOUBLE_EQ(res.CarriedIn(2), expected[4]);
  EXPECT_EQ(res.Removed(1), 0);

  const TReportStringTables& t = ReportStringTables;
  // Five rows: the total, the efficiency and three shares of the removal.
  EXPECT_EQ(t.BlockOtherValueCount(kCase, 2), 5);
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, 2, 1), "P remove by riparian blocks (kg P)");
  // 60 % of about 0.487 kg is 0.29 kg, which rounds to 0. The shares are still reported, so they
  // must come from the unrounded amount.
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, 2, 1), "0");  // a fraction of a kg
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, 2, 2), "    Strip efficiency (%)");
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, 2, 2), std::to_string(RoundToInt(expected[0] / expected[4] * 100)));
  EXPECT_EQ(t.BlockOtherValueLabels(kCase, 2, 3), "    % by settling");
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, 2, 3), "100");
  EXPECT_EQ(t.BlockOtherValueTexts(kCase, 2, 5), "0");
  // The prefix is exactly 40 characters long, so only the opening of the comment is fixed and the
  // rest may change.
  EXPECT_EQ(t.BlockComments(kCase, 2).substr(0, 40), "The nutrient budget for a riparian block");
}

TEST_F(RiparianFarm, SorptionTakesTheContributingBlocksAnnualRainfallInMillimetres) {
  // 1200 mm a year (band 2) from the station's annual total over its months, from the months alone,
  // or from the block's own rainfall; on a flat entry the band sets the sorption.
  struct Case {
    const char* name;
    int source;
    double stationTotal, stationMonth;
  };
  // In the first row the months add up to only 600 mm, so reaching 1200 shows that the annual
  // total wins over them. In the second the total is 0 and twelve months of 100 mm supply it. In
  // the third the station months would give 600, the wrong figure for an estimated climate.
  const Case cases[] = {{"station total over its months", 2, 1200, 50},
                        {"station months only", 3, 0, 100},
                        {"estimated climate", 1, 0, 50}};
  Block(2).RipEntry = 3;
  double lf, ft, pond, sorption, expected[5] = {}, band1[5] = {};
  GetRiparianStripFactors(Block(2), lf, ft, pond, sorption);
  CalcRiparianPRemoval(Block(1), 3, 5, 1200, lf, ft, pond, sorption, 10, 20, 1, 2, 1, 0, 60, 1.0, expected[0],
                       expected[1], expected[2], expected[3], expected[4]);
  CalcRiparianPRemoval(Block(1), 3, 5, 700, lf, ft, pond, sorption, 10, 20, 1, 2, 1, 0, 60, 1.0, band1[0],
                       band1[1], band1[2], band1[3], band1[4]);
  // Without these two checks the loop could pass for any rainfall, because zero sorption or equal
  // bands would hide a wrong value.
  ASSERT_GT(expected[3], 0);
  ASSERT_NE(expected[3], band1[3]);
  for (const Case& c : cases) {
    TBlockV6& source = Block(1);
    source.ClimateDataSource = c.source;
    source.Rain = 1200;
    source.VCSRain = c.stationTotal;
    // The monthly values are separate fields, not an array, so they are set through a list of
    // pointers.
    for (double* month : {&source.VCSRain1, &source.VCSRain2, &source.VCSRain3, &source.VCSRain4,
                          &source.VCSRain5, &source.VCSRain6, &source.VCSRain7, &source.VCSRain8,
                          &source.VCSRain9, &source.VCSRain10, &source.VCSRain11, &source.VCSRain12})
      *month = c.stationMonth;
    // Runs three times without clearing in between. Each run must replace the strip's removal and
    // sorption, or the second case would give double the expected amount.
    CalcRiparianStrips(farm_, kCase);
    EXPECT_DOUBLE_EQ(RiparianStripResults.Sorbed(2), expected[3]) << c.name;
    EXPECT_DOUBLE_EQ(RiparianStripResults.Removed(2), expected[0]) << c.name;
  }
}

TEST_F(RiparianFarm, ContributionListAndReportRowsAfterEarlierRows) {
  // The position in the list, counted from 0, is the block number, so the 100 belongs to block 3.
  // A given list replaces the area shares completely: block 1 drops from 60 % to nothing.
  Block(2).RipBlockContributionst = "0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  // The existing count decides where the strip's rows start: three rows are kept and five more
  // follow, giving 8.
  ReportStringTables.BlockOtherValueCount(kCase, 2) = 3;  // rows the block model wrote
  ReportStringTables.BlockOtherValueLabels(kCase, 2, 3) = "earlier";
  CalcRiparianStrips(farm_, kCase);
  // Only block 3, at 100 %: the same removal per block as block 1 at 100 %.
  double lf, ft, pond, sorption, expected[5] = {};
  GetRiparianStripFactors(Block(2), lf, ft, pond, sorption);
  CalcRiparianPRemoval(Block(3), 1, 5, 0, lf, ft, pond, sorption, 10, 20, 1, 2, 3, 0, 100, 1.0, expected[0],
                       expected[1], expected[2], expected[3], expected[4]);
  EXPECT_DOUBLE_EQ(RiparianStripResults.Removed(2), expected[0]);
  EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kCase, 2, 3), "earlier");
  EXPECT_EQ(ReportStringTables.BlockOtherValueLabels(kCase, 2, 4), "P remove by riparian blocks (kg P)");
  EXPECT_EQ(ReportStringTables.BlockOtherValueCount(kCase, 2), 8);
}

TEST_F(RiparianFarm, ZeroAreasAndStripSizesRaiseNoFloatingPointFault) {
  // Exception flags stay set until cleared, so anything raised earlier would otherwise be blamed
  // on the call below.
  std::feclearexcept(FE_ALL_EXCEPT);
  ModelWorkingArrays.ModelTotalFarmArea = 0;
  TBlockV6& strip = Block(2);
  strip.ripStripAge = 0;
  strip.ripSurfaceDrain = 0;
  strip.ripValleyWidth = 0;
  strip.ripLengthPond = 0;
  strip.ripCatchArea = 0;
  // Gives block 1 a full contribution despite the zero farm area, so that the zero strip sizes are
  // not hidden behind a block that contributes nothing.
  strip.RipBlockContributionst = "0,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  CalcRiparianStrips(farm_, kCase);
  EXPECT_EQ(RiparianStripResults.Removed(2), 0);
  // Inexact results are left out of the mask, since ordinary rounding raises that flag.
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

TEST_F(RiparianFarm, NoRunoffGivesOneZeroRowAndNoNaN) {
  DailyBlockRunoff.Fill(0);
  CalcRiparianStrips(farm_, kCase);
  EXPECT_EQ(RiparianStripResults.Removed(2), 0);
  EXPECT_EQ(RiparianStripResults.CarriedIn(2), 0);
  // With nothing carried in and nothing removed, efficiency and shares would be 0 / 0, so only the
  // total is written.
  EXPECT_EQ(ReportStringTables.BlockOtherValueCount(kCase, 2), 1);
  EXPECT_EQ(ReportStringTables.BlockOtherValueTexts(kCase, 2, 1), "0");
  EXPECT_EQ(ReportStringTables.BlockComments(kCase, 2), "");
  // A strip whose data were cleared is left out altogether.
  ClearScenarioResults(kCase);
  // Clearing the scenario first matters: the single row from the run above would otherwise still
  // be counted. A working strip without runoff gives one row, a strip without data gives none.
  TBlockV6& strip = Block(2);
  strip.RipEntry = strip.ripStripAge = strip.ripPathLength = strip.ripCondition = strip.ripSurfaceDrain = 0;
  strip.ripRunoffPass = strip.ripLengthPond = strip.ripStripLength = 0;
  strip.ripCatchArea = 0;
  CalcRiparianStrips(farm_, kCase);
  EXPECT_EQ(ReportStringTables.BlockOtherValueCount(kCase, 2), 0);
}

}  // namespace
}  // namespace tarvo::farm
