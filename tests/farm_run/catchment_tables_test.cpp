/*
 * Checks the regional tables behind the farm builder, both as compiled in and as read from
 * FrvTarvo.dat in the current directory. Loading and reading both fill the one global
 * CatchmentRegionTables, so the tests first take a copy of the built-in values and compare the
 * global with it after a read. Altered copies of the built-in lines show which deviations the
 * reader accepts and which it rejects by line number. The last tests build whole farms from either
 * source and check the small lookup functions.
 */
#include "farm/run/catchment_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm/run/catchment_farm.h"
#include "tests/farm_run/farm_run_fixture.h"

namespace tarvo::farm {
namespace {

using testing::BuiltInTableLines;
using testing::JoinLines;
using testing::ScopedWorkDir;

// Returns a copy by value, so a later read that replaces the global tables leaves the reference
// values alone. It also resets the global to the built-in numbers.
CatchmentRegionTableSet BuiltIn() {
  LoadBuiltInCatchmentTables();
  return CatchmentRegionTables;
}

// Lines and values count from 1, and each line has its own length. Floats are compared exactly, as
// both sides should come from the same decimal text. The assertion leaves only this helper, at the
// first difference; the calling test goes on.
void ExpectSameTables(const CatchmentRegionTableSet& a, const CatchmentRegionTableSet& b) {
  for (int line = 1; line <= kCatchmentTableLines; ++line)
    for (int k = 1; k <= CatchmentTableLineLength(line); ++k)
      ASSERT_EQ(a.At(line, k), b.At(line, k)) << "line " << line << " value " << k;
}

TEST(CatchmentTables, BuiltInValuesAtTheCornersOfTheTable) {
  const CatchmentRegionTableSet t = BuiltIn();
  EXPECT_EQ(t.At(1, 1), 730.0f);
  EXPECT_EQ(t.At(1, 15), 635.0f);
  // The f suffix matters: 5.3 as a double differs from the stored float, and the comparison would
  // fail.
  EXPECT_EQ(t.At(25, 9), 5.3f);
  EXPECT_EQ(t.At(26, 4), 4.26f);
  EXPECT_EQ(t.At(29, 1), 13.0f);
  EXPECT_EQ(t.At(30, 3), 5.0f);
  EXPECT_THROW(t.At(26, 5), std::out_of_range);
  EXPECT_THROW(t.At(31, 1), std::out_of_range);
  EXPECT_EQ(CatchmentTableLineLength(25), 15);
  EXPECT_EQ(CatchmentTableLineLength(28), 1);
}

TEST(CatchmentTables, FileOfTheBuiltInValuesReadsTheSameNumbers) {
  ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  const CatchmentRegionTableSet builtIn = BuiltIn();
  ReadCatchmentTables("FrvTarvo.dat");
  ExpectSameTables(CatchmentRegionTables, builtIn);
}

TEST(CatchmentTables, ReadingRulesThatStillGiveTheBuiltInNumbers) {
  const CatchmentRegionTableSet builtIn = BuiltIn();
  struct Case {
    const char* what;
    std::string text;
  };
  auto lines = BuiltInTableLines();
  auto crlf = lines;
  for (auto& l : crlf) l += "\r";
  auto spaced = lines;
  spaced.insert(spaced.begin() + 10, "   \t ");
  auto extra = lines;
  extra[27] = "12.9 99 98 extra numbers are part of the label";
  auto noLabel = lines;
  noLabel[29] = "8\t1.1\t5\t2";
  auto exponent = lines;
  exponent[28] = "1.3e1 written with an exponent";
  const Case cases[] = {
      {"CR LF line ends", JoinLines(crlf)},
      {"a blank line between table lines", JoinLines(spaced)},
      {"more numbers than the line holds", JoinLines(extra)},
      {"tabs and no label", JoinLines(noLabel)},
      {"an exponent", JoinLines(exponent)},
  };
  for (const Case& c : cases) {
    ScopedWorkDir dir;
    dir.Write("FrvTarvo.dat", c.text);
    ASSERT_NO_THROW(ReadCatchmentTables("FrvTarvo.dat")) << c.what;
    ExpectSameTables(CatchmentRegionTables, builtIn);
  }
}

TEST(CatchmentTables, ShortOrMalformedFilesFailNamingTheLine) {
  auto lines = BuiltInTableLines();
  auto shortFile = lines;
  shortFile.resize(27);
  auto fewNumbers = lines;
  fewNumbers[25] = "2.8 0.5 0 scenario 3 with three numbers";
  auto comma = lines;
  comma[2] = "311,372 318 324 333 322 289 316 286 348 341 296 316 289 316";
  auto missingValues = lines;
  missingValues[4] = "50 40 60";
  auto word = lines;
  word[0] = "730 1060 853 nine 832 840 734 790 604 910 885 805 790 734 635 label";
  struct Case {
    const char* what;
    std::string text;
    std::string expected;  // part of the message
  } cases[] = {
      {"a file that ends early", JoinLines(shortFile), "ends after line 27"},
      {"an empty file", "", "ends after line 0"},
      {"a label where a number belongs", JoinLines(fewNumbers), "line 26"},
      {"a comma inside a number", JoinLines(comma), "line 3"},
      {"a line with too few numbers and no label", JoinLines(missingValues), "line 5"},
      {"a word among the numbers", JoinLines(word), "\"nine\" is not a number"},
  };
  const CatchmentRegionTableSet builtIn = BuiltIn();
  for (const Case& c : cases) {
    ScopedWorkDir dir;
    dir.Write("FrvTarvo.dat", c.text);
    try {
      ReadCatchmentTables("FrvTarvo.dat");
      ADD_FAILURE() << c.what << " was read";
    } catch (const CatchmentTableError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("FrvTarvo.dat"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
    ExpectSameTables(CatchmentRegionTables, builtIn);  // a failed read replaces nothing
  }
  ScopedWorkDir empty;
  // A missing file raises the same error type as a malformed one, so callers need a single
  // handler.
  EXPECT_THROW(ReadCatchmentTables("FrvTarvo.dat"), CatchmentTableError);
}

// The farm built from the file is the farm built from the built-in tables, node for node.
TEST(CatchmentTables, TableSourceOneBuildsTheSameFarmAsTableSourceZero) {
  ScopedWorkDir dir;
  dir.CopyBuiltInTables();
  struct Case {
    int32_t scenario, region;
    double dairy, sheep, rainfall;
  } cases[] = {{1, 2, 0, 0, 1200}, {1, 7, 3.1, 0, 2000}, {2, 10, 0, 0, 900}, {3, 5, 0, 0, 650},
               {4, 15, 0, 0, 800}, {5, 13, 0, 0, 1500},  {0, 3, 0, 12, 1000}};
  // The rows cover scenarios 1 to 5 from the tables, plus entered cows and entered sheep. Only the
  // table source differs between the two builds, and comparing the saved text covers the whole
  // tree rather than chosen fields.
  for (const auto& c : cases) {
    std::vector<std::string> trees[2];
    for (int source = 0; source <= 1; ++source) {
      TFarmDataV6 farm(nullptr);
      farm.SetDefaults();
      BuildCatchmentFarm(farm, c.scenario, c.region, 3, 2, c.rainfall, 1, c.dairy, c.sheep, 0, 0, 25, 1.5, 2,
                         source);
      farm.SaveToStrings(trees[source]);
    }
    EXPECT_EQ(trees[0], trees[1]) << "scenario " << c.scenario << " region " << c.region;
  }
}

TEST(CatchmentTables, RegionMapAndSmallTables) {
  // The index is the catchment region and the value the farm region. Regions 5 and 6 both map to
  // 10, so the map cannot be inverted; 0, 16 and negative numbers give 0.
  const int32_t expected[] = {0, 2, 14, 4, 3, 10, 10, 8, 13, 1, 15, 16, 7, 12, 9, 11, 0};
  for (int r = 0; r <= 16; ++r) EXPECT_EQ(MapCatchmentRegion(r), expected[r]) << "region " << r;
  EXPECT_EQ(MapCatchmentRegion(-3), 0);
  EXPECT_EQ(CatchmentPugOccurrence(3), 4);
  EXPECT_EQ(CatchmentPugOccurrence(14), 1);
  EXPECT_EQ(CatchmentSoilTest(1, 2, 3), 38);
  EXPECT_EQ(CatchmentSoilTest(6, 1, 6), 9);
  EXPECT_THROW(CatchmentSoilTest(1, 1, 0), std::out_of_range);
}

}  // namespace
}  // namespace tarvo::farm
