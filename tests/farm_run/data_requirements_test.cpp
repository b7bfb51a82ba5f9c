#include "farm/run/data_requirements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "farm/data/model_state.h"
#include "farm/science/soil_nutrients.h"
#include "platform/number_format.h"

namespace tarvo::farm {
namespace {

// The filled rows of a case, one line a row: slot, row and the four cells, tab-separated
// (a carriage return inside a cell shown as \r).
std::string Dump(int c) {
  const TDataRequirementTable& t = ReportStringTables.DataRequirementTable;
  auto cell = [](std::string s) {
    for (size_t p; (p = s.find('\r')) != std::string::npos;) s.replace(p, 1, "\\r");
    return s;
  };
  std::ostringstream out;
  for (int slot = 0; slot <= 30; ++slot)
    for (int row = 1; row <= 35; ++row)
      if (!t.Label(c, slot, row).empty())
        out << slot << '\t' << row << '\t' << cell(t.Label(c, slot, row)) << '\t'
            << cell(t.Basis(c, slot, row)) << '\t' << cell(t.Unit(c, slot, row)) << '\t'
            << cell(t.Value(c, slot, row)) << '\n';
  return out.str();
}

std::string Expected(const std::string& name) {
  std::ifstream in(std::string(TARVO_TEST_DATA) + "/farm_data/" + name);
  EXPECT_TRUE(in) << name;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TBlockV6& FirstBlock(TFarmDataV6& farm) { return *ChildOfClass<TBlockV6>(&farm, 0); }

void MakeDairyFarm(TFarmDataV6& farm) {
  farm.SetDefaults();
  farm.Region = 3;
  farm.SRDairy = 3;
  farm.MilkSolids = 400;
  farm.CowBreed = 1;
  farm.DairyReplaceFate = 1;
  TBlockV6& b = FirstBlock(farm);
  b.Area = 100;
  b.Rain = 1200;
  b.Soilgroup = 2;
  b.topography = 1;
}

TEST(DataRequirements, DefaultDairyFarm) {
  TFarmDataV6 farm(nullptr);
  MakeDairyFarm(farm);
  FillDataRequirements(farm, 2);
  EXPECT_EQ(Dump(2), Expected("data_requirements_dairy.txt"));
}

TEST(DataRequirements, NonDairyFarmHasAnEmptyFarmColumn) {
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  farm.NearestTown = 22;
  farm.SRSheep = 8;
  farm.SRBeef = 1;
  TBlockV6& b = FirstBlock(farm);
  b.Area = 300;
  b.Rain = 800;
  b.topography = 3;
  b.Soilorder = 9;
  b.Coast = 12;
  b.IrrHasMon = true;  // irrigation source 1 from the block defaults
  TBlockV6& trees = *farm.AddBlock();
  trees.BlockType = 7;
  FillDataRequirements(farm, 1);
  EXPECT_EQ(Dump(1), Expected("data_requirements_sheep.txt"));
}

TEST(DataRequirements, RiparianAndWetlandBlocks) {
  TFarmDataV6 farm(nullptr);
  farm.Region = 1;
  farm.AddBlock()->BlockType = 8;
  farm.AddBlock()->BlockType = 9;
  FillDataRequirements(farm, 1);
  EXPECT_EQ(Dump(1), Expected("data_requirements_riparian.txt"));
}

TEST(DataRequirements, EnteredBlockNeedsOnlyTheLeachingStatus) {
  TFarmDataV6 farm(nullptr);
  farm.Region = 5;
  TBlockV6& b = *farm.AddBlock();
  b.BlockType = 1;
  b.MeanTemp = 12.5;
  b.RainSeason = 2;
  b.AnnualPET = 3;
  b.PETseason = 1;
  b.Hydrophobicity = 1;
  b.ProfileDrainageClass = 2;
  b.PESo = 9;
  b.AEC = 40;
  b.Kres = 2;
  b.KleachingPot = 2.0;
  for (int m = 0; m < 12; ++m) ChildOfClass<TBlockMonthV6>(&b, m)->PastureME = 11.0;
  FillDataRequirements(farm, 1);
  EXPECT_EQ(Dump(1),
            "1\t1\tK leaching potential status\tSelected K leaching potential\t\tHigh\n"
            "1\t2\tFinished\t\t\t\n");
}

TEST(DataRequirements, WithoutALocationTheClimateRowsNeedData) {
  TFarmDataV6 farm(nullptr);
  farm.AddBlock()->BlockType = 5;
  FillDataRequirements(farm, 1);
  const TDataRequirementTable& t = ReportStringTables.DataRequirementTable;
  EXPECT_EQ(t.Label(1, 1, 1), "Mean annual temperature");
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(t.Value(1, 1, row), "Data req'd") << row;
}

TEST(DataRequirements, MilkingRowsOfOneBreedGiveOneSetOfBreedRows) {
  TFarmDataV6 farm(nullptr);
  MakeDairyFarm(farm);
  farm.MilkYield = 4500;
  farm.Fat = 200;
  TStockReconV6& r = *farm.GetStockRecon();
  r.stClass_dairy = "1,2,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  r.stBreed_dairy = "3,3,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  r.stMatureWeight_dairy = "410,380,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  r.Count_Dairy = 250;  // as the stock reconciliation counts would set it
  FillDataRequirements(farm, 3);
  EXPECT_EQ(Dump(3).substr(0, Dump(3).find("\n1\t")),
            "0\t1\tMilk protein\tBreed (Jersey) or milksolids and milk fat\tkg protein/yr\t200\n"
            "0\t2\tMilk fat content\tBreed (Jersey) or milksolids and milk fat\t%\t4.3\n"
            "0\t3\tMilk protein content\tBreed (Jersey) or milksolids and milk fat\t%\t4.3\n"
            "0\t4\tAverage cow weight in herd\tBreed (Jersey)\tkg\t410\n"
            "0\t5\tLactation length\tRegion/nearest town\tdays\t268\n"
            "0\t6\tMean calving day\tRegion/nearest town\t\t20 Jul\n"
            "0\t7\tMilking herd replacement rate\t\t%\t23");
}

TEST(DataRequirements, ShallowSoilRaisesTheKLeachingPotential) {
  // The soil depth is taken in metres: below 0.6 m on parent materials 1..3 it raises the potential.
  const double deep = CalcKLeachingPotential(1200, 0, 2, 0, 0, 0);
  struct Case {
    int32_t depthCm, parentMaterial;
    double factor;
  };
  const Case cases[] = {{30, 1, 1 + 0.3 * 1.26}, {45, 2, 1 + 0.15 * 1.4}, {80, 1, 1}, {30, 0, 1}, {0, 1, 1}};
  for (const Case& c : cases) {
    TFarmDataV6 farm(nullptr);
    MakeDairyFarm(farm);
    TBlockV6& b = FirstBlock(farm);
    b.NonStdDepth = c.depthCm;
    b.ParentMaterial = c.parentMaterial;
    FillDataRequirements(farm, 1);
    const TDataRequirementTable& t = ReportStringTables.DataRequirementTable;
    ASSERT_EQ(t.Label(1, 1, 10), "K leaching potential");
    EXPECT_EQ(t.Value(1, 1, 10), platform::FormatFloat("0.0", deep * c.factor))
        << c.depthCm << " cm, parent material " << c.parentMaterial;
  }
}

// A case filled for a farm of three blocks and then for one of a single block holds the small farm's
// rows only, the same rows as a case filled for the small farm alone; the other cases stay as they were.
TEST(DataRequirements, ASmallerFarmLeavesNoRowOfTheLargerOneBefore) {
  TFarmDataV6 large(nullptr);
  MakeDairyFarm(large);
  for (int k = 0; k < 2; ++k) {
    TBlockV6& b = *large.AddBlock();
    b.BlockType = 1;
    b.Area = 50;
  }
  TFarmDataV6 small(nullptr);
  small.Region = 5;
  small.AddBlock()->BlockType = 7;
  FillDataRequirements(small, 4);
  const std::string alone = Dump(4);
  FillDataRequirements(large, 1);
  FillDataRequirements(large, 2);
  ASSERT_NE(Dump(2).find("\n3\t1\t"), std::string::npos);  // the third block has rows
  FillDataRequirements(small, 2);
  EXPECT_EQ(Dump(2), alone);
  EXPECT_EQ(Dump(4), alone);
  EXPECT_NE(Dump(1).find("\n3\t1\t"), std::string::npos);
  // Filling the same farm again gives the same rows.
  FillDataRequirements(large, 1);
  const std::string again = Dump(1);
  FillDataRequirements(large, 1);
  EXPECT_EQ(Dump(1), again);
}

// A run's reset empties the rows the builder wrote, whatever farm wrote them, and after a reset that
// was not a run's every row, the unused row 0 included: the builder then has nothing left to clear.
TEST(DataRequirements, ARunsResetEmptiesEveryRowTheBuilderWrote) {
  TFarmDataV6 large(nullptr);
  MakeDairyFarm(large);
  for (int k = 0; k < 2; ++k) large.AddBlock()->BlockType = 1;
  TFarmDataV6 small(nullptr);
  small.Region = 5;
  small.AddBlock()->BlockType = 7;
  FillDataRequirements(small, 3);
  const std::string alone = Dump(3);
  FillDataRequirements(large, 3);
  ASSERT_NE(Dump(3).find("\n3\t1\t"), std::string::npos);  // the third block has rows
  ClearScenarioResultsForRun(3, 1);
  EXPECT_EQ(Dump(3), "") << "after a run's reset";
  FillDataRequirements(small, 3);
  EXPECT_EQ(Dump(3), alone);

  TDataRequirementTable& t = ReportStringTables.DataRequirementTable;
  ClearScenarioResults(3);
  t.Label(3, 30, 35) = "last";
  t.Value(3, 30, 35) = "last";
  t.Unit(3, 12, 0) = "row 0";
  ClearScenarioResultsForRun(3, 1);
  EXPECT_EQ(t.Label(3, 30, 35), "");
  EXPECT_EQ(t.Value(3, 30, 35), "");
  EXPECT_EQ(t.Unit(3, 12, 0), "");
}

TEST(DataRequirements, CaseOutsideTheTableWritesNothing) {
  TFarmDataV6 farm(nullptr);
  MakeDairyFarm(farm);
  EXPECT_NO_THROW(FillDataRequirements(farm, 0));
  EXPECT_NO_THROW(FillDataRequirements(farm, 6));
}

}  // namespace
}  // namespace tarvo::farm
