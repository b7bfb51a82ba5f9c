/*
 * Checks reading and writing of comma lists, where a reader is told how many items to expect and
 * gives a default if the list holds another number. The tables pin down how items are split,
 * counted and converted. The last test sends written lists back through the readers, so quoting
 * and number formatting must agree on both sides.
 */
#include "farm/data/comma_list.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tarvo::farm {
namespace {

// Position k holds k + 1, so a reader that is off by one place shows up at once.
const char kTwelve[] = "1,2,3,4,5,6,7,8,9,10,11,12";

// Positions count from 0. A trailing comma adds an item: after eleven numbers it makes the
// expected twelve and position 10 reads 11, but after twelve it makes thirteen and even position 0
// reads 0.
TEST(CommaList, ExactCountRule) {
  struct Case {
    const char* name;
    const char* list;
    int count;
    int position;
    int32_t expected;
  } cases[] = {
      {"plain", kTwelve, 12, 11, 12},
      {"comma and blank", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12", 12, 4, 5},
      {"blanks alone", "1 2 3 4 5 6 7 8 9 10 11 12", 12, 0, 1},
      {"short", "1,2,3,4,5,6,7,8,9,10,11", 12, 0, 0},
      {"long", "1,2,3,4,5,6,7,8,9,10,11,12,13", 12, 0, 0},
      {"trailing comma", "1,2,3,4,5,6,7,8,9,10,11,12,", 12, 0, 0},
      {"trailing comma counts an item", "1,2,3,4,5,6,7,8,9,10,11,", 12, 10, 11},
      {"two commas make an empty item", "1,,3,4,5,6,7,8,9,10,11,12", 12, 2, 3},
      {"empty item reads as 0", "1,,3,4,5,6,7,8,9,10,11,12", 12, 1, 0},
      {"letters read as 0", "1,abc,3,4,5,6,7,8,9,10,11,12", 12, 1, 0},
      {"neighbour of letters", "1,abc,3,4,5,6,7,8,9,10,11,12", 12, 2, 3},
      {"hexadecimal", "$1F,2", 2, 0, 31},
      {"signs", "-4,+5", 2, 0, -4},
      {"plus sign", "-4,+5", 2, 1, 5},
      {"quoted number", "\"7\",8", 2, 0, 7},
      {"float is not an integer", "1.5,2", 2, 0, 0},
      {"leading control characters", "\t\r\n 1,2", 2, 0, 1},
      {"position past the count", "1,2", 2, 2, 0},
      {"negative position", "1,2", 2, -1, 0},
      {"empty list", "", 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CommaInt(c.list, c.count, c.position), c.expected) << c.name;
  EXPECT_EQ(CommaCount(""), 0);
  EXPECT_EQ(CommaCount("a,"), 2);
  // Only a comma that is the very last character adds an empty item.
  EXPECT_EQ(CommaCount(","), 2);
  EXPECT_EQ(CommaCount("a, "), 1);
}

TEST(CommaList, BooleanFloatAndNameElements) {
  struct BoolCase {
    const char* item;
    bool expected;
  } bools[] = {{"True", true}, {"true", true}, {"TRUE", true}, {"False", false}, {"1", true},
               {"0", false},   {"-2", true},   {"0.0", false}, {"yes", false},   {"\"\"", false}};
  for (const BoolCase& c : bools) {
    // The leading item puts the tested one at position 1 of 2. The words true and false match in
    // any case, and otherwise a number other than zero counts as true.
    const std::string list = std::string("False,") + c.item;
    EXPECT_EQ(CommaBool(list, 2, 1), c.expected) << c.item;
  }

  EXPECT_EQ(CommaFloat("1.5, -2.25e1, x, .5", 4, 1), -22.5);
  EXPECT_EQ(CommaFloat("1.5, -2.25e1, x, .5", 4, 2), 0.0);
  EXPECT_EQ(CommaFloat("1.5, -2.25e1, x, .5", 4, 3), 0.5);
  // The first item is a valid 1.5, but four items against an expected 3 make the whole list
  // unusable.
  EXPECT_EQ(CommaFloat("1.5, -2.25e1, x, .5", 3, 0), 0.0);

  // A name with a blank must be quoted; unquoted the blank splits it and every name is empty.
  EXPECT_EQ(CommaName("\"Block 1\",\"Block \"\"2\"\"\"", 2, 1), "Block \"2\"");
  // The blanks split this into four items, which does not match the expected 2.
  EXPECT_EQ(CommaName("Block 1,Block 2", 2, 0), "");
  EXPECT_EQ(CommaName("", 10, 0, " "), " ");
}

TEST(CommaList, GridsAreZeroUnlessTheCountIsRight) {
  std::array<double, 24> grid{};
  std::vector<double> values(24);
  // Multiples of 0.5 are exact in binary, so the comparison needs no tolerance.
  for (int k = 0; k < 24; ++k) values[static_cast<size_t>(k)] = k * 0.5;
  ReadCommaGrid(CommaListOf(std::span<const double>(values)), grid);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(grid[static_cast<size_t>(k)], k * 0.5);
  // The grid still holds the values read above. Twelve items for 24 places must set it all to
  // zero, not leave old numbers standing.
  ReadCommaGrid(kTwelve, grid);
  for (double v : grid) EXPECT_EQ(v, 0.0);
}

TEST(CommaList, WrittenListsReadBackItemForItem) {
  // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int
  // before the minus sign is applied.
  const std::vector<int32_t> ints{0, -1, 2147483647, -2147483647 - 1};
  const std::string intList = CommaListOf(std::span<const int32_t>(ints));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(CommaInt(intList, 4, k), ints[static_cast<size_t>(k)]);

  // Neither 0.1 nor a third is exact in binary, so equality holds only if enough digits are
  // written to restore the same double.
  const std::vector<double> floats{0.1, -1e-300, 1.0 / 3.0, 123456789.125};
  const std::string floatList = CommaListOf(std::span<const double>(floats));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(CommaFloat(floatList, 4, k), floats[static_cast<size_t>(k)]);

  const bool flags[] = {true, false, true};
  const std::string flagList = CommaListOfBools(flags);
  EXPECT_EQ(flagList, "True,False,True");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(CommaBool(flagList, 3, k), flags[k]);

  // Blanks, commas and quotes inside a name would break the split unless the writer quotes them,
  // and the empty name must still count as an item.
  const std::vector<std::string> names{"Block 1", "", "a,b", "say \"hi\"", "plain"};
  const std::string nameList = CommaListOfNames(names);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(CommaName(nameList, 5, k), names[static_cast<size_t>(k)]);

  std::string list = "True,False,False,False,False,False,False,True";
  // The list grows from eight items to nine, so it must now be read with count 9, the new item
  // being at position 8.
  AppendCommaItem(list, "True");
  EXPECT_EQ(CommaCount(list), 9);
  EXPECT_TRUE(CommaBool(list, 9, 8));
}

}  // namespace
}  // namespace tarvo::farm
