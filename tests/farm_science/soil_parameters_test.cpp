/*
 * Checks how a soil constant is looked up: a table of cases runs through one parameterised test
 * for the precedence between given values and tables, and a second test reads the tables
 * themselves. A given value wins in the order entered, soil map, typical; after that the sand
 * column, the soil order and the soil group are tried. Indexes outside the tables must give 0.
 */
#include "farm/science/soil_parameters.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tarvo::farm {
namespace {

// A readable test name from a case description.
std::string CaseName(const char* what) {
  // Test names may hold just letters, digits and underscores, so every other character becomes an
  // underscore. Names must stay unique within the suite, so two descriptions may not differ in
  // punctuation alone.
  std::string name;
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (const char* p = what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

// One lookup and its expected result. For value3 (typical) and value2 (soil map) -1 means not
// given, while for value1 (entered) it is 0.
struct SoilCase {
  const char* what;
  int param, order, group;
  double value3, value2, value1;
  bool sand;
  double expected;
};

// Has no state of its own; it ties the case type to the parameterised test.
class SoilParameterCases : public ::testing::TestWithParam<SoilCase> {};

TEST_P(SoilParameterCases, FollowsPrecedence) {
  const SoilCase& c = GetParam();
  EXPECT_DOUBLE_EQ(SoilParameter(c.param, c.order, c.group, c.value3, c.value2, c.value1, c.sand), c.expected)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, SoilParameterCases,
    ::testing::Values(SoilCase{"organic order belongs to peat", 45, 6, 0, -1, -1, 0, false, 6},
                      SoilCase{"no order: the group is its own group", 45, 0, 3, -1, -1, 0, false, 3},
                      SoilCase{"bulk density of semiarid", 9, 13, 0, -1, -1, 0, false, 1373},
                      SoilCase{"bulk density of the sand group", 9, 0, 5, -1, -1, 0, false, 1073},
                      SoilCase{"sand column wins over the order", 9, 13, 2, -1, -1, 0, true, 1073},
                      SoilCase{"drainage class: typical 0 falls through", 31, 3, 0, 0, -1, 0, false, 4},
                      SoilCase{"drainage class: typical -0.5 is not a class", 31, 3, 0, -0.5, -1, 0, false,
                               4},
                      SoilCase{"ASC: typical 0 falls through", 23, 1, 0, 0, -1, 0, false, 83},
                      SoilCase{"typical -0.5 is returned as it is", 25, 2, 1, -0.5, -1, 0, false, -0.5},
                      SoilCase{"typical -1 is not a value", 25, 2, 1, -1, -1, 0, false, 24},
                      SoilCase{"entered wins over soil map and tables", 25, 2, 1, 40, 30, 12, false, 12},
                      SoilCase{"soil map wins over typical", 25, 2, 1, 40, 30, 0, false, 30},
                      SoilCase{"unused key 33", 33, 7, 0, -1, -1, 0, false, 0},
                      SoilCase{"neither order nor group", 9, 0, 0, -1, -1, 0, false, 0},
                      SoilCase{"order below 1 uses the group", 24, -3, 6, -1, -1, 0, false, 28.7},
                      // Indexes outside the tables read nothing and give the neutral 0.
                      SoilCase{"order past 14", 9, 15, 2, -1, -1, 0, false, 0},
                      SoilCase{"group past 7", 9, 0, 8, -1, -1, 0, false, 0},
                      SoilCase{"key 0", 0, 3, 1, -1, -1, 0, false, 0},
                      SoilCase{"key 46 of an order", 46, 3, 1, -1, -1, 0, false, 0},
                      SoilCase{"key 45 of the group table", 45, 0, 0, -1, -1, 0, false, 0},
                      SoilCase{"key 45 with the sand column", 45, 0, 2, -1, -1, 0, true, 0}),
    [](const ::testing::TestParamInfo<SoilCase>& info) { return CaseName(info.param.what); });

TEST(SoilParameterTables, EveryOrderMapsToAGroupAndKeyOneIsThree) {
  // Indexed by order, with a filler at 0 because orders start at 1. The loop below runs to
  // SoilOrderCount, so a new order needs an entry here or the read goes past the end.
  const int groups[] = {0, 2, 1, 1, 2, 1, 6, 2, 7, 4, 3, 7, 7, 7, 1};
  for (int order = 1; order <= SoilOrderCount; ++order) {
    // The group argument is 0, so the group found can come from the order alone.
    EXPECT_EQ(SoilParameter(45, order, 0, -1, -1, 0, false), groups[order]) << order;
    EXPECT_EQ(SoilParameter(1, order, 0, -1, -1, 0, false), 3) << order;
  }
  for (int group = 1; group <= SoilGroupCount; ++group)
    EXPECT_EQ(SoilParameter(1, 0, group, -1, -1, 0, false), 3);
  // Spot checks of the last row and column of each table.
  EXPECT_DOUBLE_EQ(SoilGroupParameterTable[44][7], 2.074);
  // Tables are indexed by key and then by column, so a value missing or added in a row would show
  // up at its end.
  EXPECT_DOUBLE_EQ(SoilOrderParameterTable[44][14], 0.486);
  EXPECT_DOUBLE_EQ(SoilOrderParameterTable[40][7], 0.056);
}

}  // namespace
}  // namespace tarvo::farm
