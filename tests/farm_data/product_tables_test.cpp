// Built-in product tables as the start-up fills them.
#include "farm/data/product_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

// The product tables are globals, so a product stored by one test would otherwise be seen by the
// tests that run after it.
class ProductTablesTest : public ::testing::Test {
 protected:
  // Tests change the tables through the store operations: each starts from freshly filled ones.
  void SetUp() override {
    // Start-up does nothing when the library is already running, so it can't undo changes of an
    // earlier test; the fill calls below do that. If it fails, the fatal assertion keeps the test
    // body from running.
    ASSERT_TRUE(FarmLibraryStartup());
    FillFertiliserTable();
    FillLimeTable();
    FillMineralBlockTable();
    FillSupplementFeedTable();
    FillWheyTable();
  }
};

TEST_F(ProductTablesTest, CountsPerCategoryAndGroup) {
  const std::vector<int32_t> feeds = {6, 9, 6, 6, 10, 10, 13, 1};
  const std::vector<int32_t> ferts = {38, 42, 12, 43, 43, 32, 33, 0, 75};
  // Element 0 of the count arrays is skipped because categories and groups are numbered from 1.
  EXPECT_EQ(std::vector<int32_t>(SupplementFeedCount.begin() + 1, SupplementFeedCount.end()), feeds);
  EXPECT_EQ(std::vector<int32_t>(FertiliserProductCount.begin() + 1, FertiliserProductCount.end()), ferts);

  // Filled items run from 1 without gaps; the rest are empty.
  int feedRows = 0, fertRows = 0;
  for (int c = 1; c <= kSupplementCategories; ++c)
    for (int i = 1; i <= kSupplementItems; ++i) {
      const bool filled = !SupplementFeedTable[c][i].Name.empty();
      // Compares in both directions: a gap before the count fails, and so does a named item after
      // it. In category 1, with a count of 6, items 1 to 6 must have a name and item 7 onwards
      // must not.
      EXPECT_EQ(filled, i <= SupplementFeedCount[c]) << c << "/" << i;
      feedRows += filled;
    }
  for (int g = 1; g <= kFertiliserGroups; ++g)
    for (int p = 1; p <= kFertiliserProducts; ++p) {
      const bool filled = !FertiliserProductTable[g][p].Name.empty();
      EXPECT_EQ(filled, p <= FertiliserProductCount[g]) << g << "/" << p;
      fertRows += filled;
    }
  // The totals are the sums of the lists above: 6 + 9 + 6 + 6 + 10 + 10 + 13 + 1 = 61 feeds, and
  // 318 fertilisers with group 8 adding none.
  EXPECT_EQ(feedRows, 61);
  EXPECT_EQ(fertRows, 318);
}

TEST_F(ProductTablesTest, UnfilledPositionsAreEmpty) {
  // Both positions come directly after the last filled item: category 1 holds six feeds and
  // category 8 holds one.
  for (auto [c, i] : {std::pair{1, 7}, {8, 2}}) {
    const TSupplement_rec& r = SupplementFeedTable[c][i];
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(r.DryMatter, 0.0);
    EXPECT_EQ(r.GeneralType, 0);
    EXPECT_EQ(r.N, 0.0);
  }
  for (int p = 1; p <= kFertiliserProducts; ++p) EXPECT_EQ(FertiliserProductTable[8][p].Name, "");
  EXPECT_EQ(WheyTable[4].Name, "");
  EXPECT_EQ(WheyTable[4].N, 0.0);
}

TEST_F(ProductTablesTest, SupplementRowsReadByTheModels) {
  struct Row {
    // The rows below are filled by position, so the order of these fields matters. Swapping two of
    // the doubles would still compile and would compare the wrong nutrients.
    int c, i;
    const char* name;
    double dm, digest, me, co2, energy;
    int32_t type;
    double n, p, k, s, ca, mg, na, cl;
  };
  // The last row, "None", is a real entry with a name and general type 1 although its amounts are
  // zero. That sets it apart from an unfilled position, which has no name and type 0.
  const Row rows[] = {
      {1, 1, "Pasture good quality hay", 85, 63, 9.2, 0.129, 1.329, 1, 2.4, 0.36, 2.0, 0.31, 0.5, 0.2, 0.15,
       0.5},
      {1, 2, "Pasture average quality hay", 85, 58, 8.5, 0.129, 1.329, 1, 1.6, 0.39, 1.8, 0.34, 0.53, 0.2,
       0.15, 0.5},
      {1, 5, "Lucerne average quality hay", 85, 58, 8.5, 0.129, 1.329, 1, 2.88, 0.3, 2.2, 0.3, 1.4, 0.3, 0.15,
       0.5},
      {2, 2, "Pasture average quality silage", 25, 68, 10, 0.15, 1.781, 1, 2.4, 0.3, 2.0, 0.23, 0.52, 0.18,
       0.14, 0.5},
      {2, 4, "Baleage", 35, 68, 10, 0.15, 1.781, 1, 1.6, 0.3, 2.0, 0.23, 0.5, 0.17, 0.14, 0.4},
      {2, 8, "Lucerne silage", 28, 68, 10, 0.15, 1.781, 1, 3.68, 0.3, 2.4, 0.3, 1.4, 0.3, 0.15, 0.5},
      {3, 2, "Wheat straw", 85, 51, 7.5, 0.025, 0.187, 1, 0.64, 0.07, 0.18, 0.17, 0.3, 0.23, 0.14, 0.4},
      {7, 11, "Fishmeal", 88, 75, 11, 6.681, 50.011, 5, 11.09, 4.17, 0.91, 0.53, 8.02, 0.2, 0.85, 0.55},
      {8, 1, "None", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& e : rows) {
    SCOPED_TRACE(e.name);
    const TSupplement_rec& r = SupplementFeedTable[e.c][e.i];
    EXPECT_EQ(r.Name, e.name);
    const std::vector<double> got = {r.DryMatter,
                                     r.Digestibility,
                                     r.Energy,
                                     r.CO2Factor,
                                     r.EnergyFactor,
                                     r.N,
                                     r.P,
                                     r.K,
                                     r.S,
                                     r.Ca,
                                     r.Mg,
                                     r.Na,
                                     r.Cl};
    const std::vector<double> want = {e.dm, e.digest, e.me, e.co2, e.energy, e.n, e.p,
                                      e.k,  e.s,      e.ca, e.mg,  e.na,     e.cl};
    // The comparison is exact, without a tolerance, so the table must hold the very same literals.
    // Comparing whole lists prints all the values of a row when one differs.
    EXPECT_EQ(got, want);
    EXPECT_EQ(r.GeneralType, e.type);
  }
}

TEST_F(ProductTablesTest, GeneralTypesByRow) {
  struct Case {
    int c, i;
    int32_t type;
  };
  // The general type does not follow from the category. Category 2 mixes types 1 and 2, and in
  // category 4 rows 1, 4 and 5 are type 4 while row 6 is type 5.
  const Case cases[] = {{1, 6, 1}, {2, 1, 1}, {2, 3, 1}, {2, 5, 2},  {2, 6, 2},
                        {2, 7, 2}, {2, 9, 2}, {3, 6, 1}, {4, 1, 4},  {4, 4, 4},
                        {4, 5, 4}, {4, 6, 5}, {5, 1, 5}, {6, 10, 5}, {7, 13, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(SupplementFeedTable[c.c][c.i].GeneralType, c.type) << SupplementFeedTable[c.c][c.i].Name;
  // These are the last rows of their categories, so a feed dropped or inserted before them would
  // shift the names and show up here.
  EXPECT_EQ(SupplementFeedTable[4][6].Name, "Soya bean meal (extracted)");
  EXPECT_EQ(SupplementFeedTable[7][13].Name, "Corn grits/hominy");
}

TEST_F(ProductTablesTest, LimeMineralBlockAndWheyTables) {
  EXPECT_EQ(LimeProductTable[1].Name, "Lime (good quality)");
  EXPECT_EQ(LimeProductTable[1].Ca, 35.0);
  EXPECT_EQ(LimeProductTable[1].Mg, 0.36);
  EXPECT_EQ(LimeProductTable[2].Name, "Dolomite");
  EXPECT_EQ(LimeProductTable[2].Mg, 11.0);
  // The user-defined lime has a name but no calcium of its own, so a named product can't be
  // assumed to carry nutrients.
  EXPECT_EQ(LimeProductTable[23].Name, "User-defined");
  EXPECT_EQ(LimeProductTable[23].Ca, 0.0);
  for (int k = 1; k <= kLimeProducts; ++k) {
    const TFert_rec& l = LimeProductTable[k];
    EXPECT_FALSE(l.Name.empty()) << k;
    EXPECT_EQ(l.Na, 0.0);
    EXPECT_EQ(l.Cl, 0.0);
    // One sum stands for four checks: with codes that are never negative it is zero only if each
    // of them is zero.
    EXPECT_EQ(l.NitrogenForm + l.PhosphorusForm + l.ElementalSulphur + l.MagnesiumForm, 0) << k;
  }

  // Mineral blocks are counted from 0, where the entry "None" sits, unlike the other product
  // tables. The loop below therefore starts at 1 and stops before kMineralBlocks.
  EXPECT_EQ(MineralBlockTable[0].Name, "None");
  EXPECT_EQ(MineralBlockTable[0].Weight, 0.0);
  for (int k = 1; k < kMineralBlocks; ++k) {
    const double w = MineralBlockTable[k].Weight;
    // Comparing doubles with == works here because 20, 25 and 2.5 are held exactly in binary.
    EXPECT_TRUE(w == 20 || w == 25 || w == 2.5) << k;
  }

  EXPECT_EQ(WheyTable[1].Name, "Lactic acid whey");
  EXPECT_EQ(WheyTable[2].S, 0.088);
  EXPECT_EQ(WheyTable[3].Name, "Cheese whey");
  EXPECT_EQ(WheyTable[3].Na, 0.055);
}

TEST_F(ProductTablesTest, StoreOperationsKeepFieldsNotGivenAndIgnorePositionsOutside) {
  // The list is read in field order, weight first and then nitrogen. It ends after two values, so
  // the later fields are not overwritten.
  AddMineralBlock(9, "Short", {5.0, 1.0});
  EXPECT_EQ(MineralBlockTable[9].Weight, 5.0);
  EXPECT_EQ(MineralBlockTable[9].N, 1.0);
  EXPECT_NE(MineralBlockTable[9].Cl, 0.0);  // kept from the fill
  // Each of these calls misses the valid range by one: group 10 of 9, product 101, category 0,
  // mineral block 10 after the last at 9, whey kind 5 and lime 0. They must return without
  // writing, since a write past an array would damage its neighbours.
  AddFertiliserProduct(10, 1, "x", {1}, 0, 0, 0, 0);
  AddFertiliserProduct(1, 101, "x", {1}, 0, 0, 0, 0);
  AddSupplementFeed(0, 1, "x", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  AddMineralBlock(10, "x", {1});
  AddWheyKind(5, "x", 1, 1, 1, 1, 1, 1, 1, 1);
  AddLimeProduct(0, "x", {1}, 0, 0, 0);
  EXPECT_EQ(FertiliserProductTable[1][0].Name, "");
  EXPECT_EQ(LimeProductTable[0].Name, "");
}

TEST_F(ProductTablesTest, ShutDownReleasesTheNames) {
  FarmLibraryShutdown();
  EXPECT_EQ(SupplementFeedTable[1][1].Name, "");
  EXPECT_EQ(FertiliserProductTable[1][1].Name, "");
  EXPECT_EQ(LimeProductTable[1].Name, "");
  EXPECT_EQ(MineralBlockTable[0].Name, "");
  EXPECT_EQ(WheyTable[1].Name, "");
  // No fill function is called before the next check, so the name can only have come back through
  // start-up itself. It also leaves the library running for later tests.
  ASSERT_TRUE(FarmLibraryStartup());
  EXPECT_EQ(SupplementFeedTable[1][1].Name, "Pasture good quality hay");
}

}  // namespace
}  // namespace tarvo::farm
