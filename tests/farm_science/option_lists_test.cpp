/*
 * Checks the option-list tables against list lengths and captions written out here by hand, so
 * that a lost, added or reordered caption shows up as a mismatch. The lengths and their total are
 * compared first, then sample captions character for character, and last the lookups outside the
 * tables. Lists are numbered from 1 and captions within a list from 0, while lookup by code counts
 * from 1.
 */
#include "farm/science/option_lists.h"

#include <gtest/gtest.h>

namespace tarvo::farm {
namespace {

// Number of captions of lists 1..144.
constexpr int kListLengths[OptionListCount] = {
    8, 8, 8, 4, 5, 13, 3, 3, 7,  17, 30, 11, 6,  2,  7,  15, 22, 4,  3, 7, 3, 3, 7, 4, 5, 6,  4, 6,  4,
    4, 2, 4, 2, 3, 2,  2, 2, 3,  6,  2,  3,  5,  3,  24, 9,  3,  6,  5, 5, 5, 2, 3, 5, 5, 4,  8, 5,  3,
    2, 9, 3, 4, 2, 4,  5, 4, 3,  2,  4,  4,  6,  16, 4,  5,  6,  4,  3, 4, 2, 6, 9, 5, 4, 5,  6, 6,  4,
    5, 3, 4, 7, 2, 3,  6, 4, 10, 2,  4,  15, 15, 4,  5,  7,  9,  11, 9, 5, 2, 2, 4, 2, 4, 3,  4, 11, 7,
    7, 2, 3, 4, 3, 3,  2, 7, 5,  5,  3,  2,  7,  5,  23, 10, 3,  2,  4, 2, 4, 6, 2, 8, 4, 10, 8, 5};

TEST(OptionLists, EveryListHasItsCount) {
  // One entry more than there are lists: entry 0 is an empty placeholder, so that a list's number
  // can serve directly as its index.
  ASSERT_EQ(OptionLists.size(), static_cast<std::size_t>(OptionListCount + 1));
  EXPECT_TRUE(OptionLists[0].empty());
  int total = 0;
  for (int list = 1; list <= OptionListCount; ++list) {
    // kListLengths starts at 0, so list 1 is compared with element 0.
    EXPECT_EQ(OptionListLength(list), kListLengths[list - 1]) << "list " << list;
    total += OptionListLength(list);
  }
  EXPECT_EQ(total, OptionCaptionCount);
  EXPECT_EQ(RegionDefaultCalvingDate.size(), 17u);
  EXPECT_EQ(RegionPLossRiskMonths.size(), 17u);
}

TEST(OptionLists, SampleCaptionsAreExact) {
  struct Case {
    int list, index;
    std::string_view caption;
  };
  // Trailing spaces and unusual spellings are part of the expected text; tidying them here or in
  // the tables breaks the match.
  const Case cases[] = {
      {NutrientNameList, 0, "N"},
      {NutrientNameList, 7, "H"},
      {AnimalTypeNameList, 5, "dairy goat"},
      {AnimalTypeLabelList, 7, "Other non-dairy"},
      {PLossRiskCategoryList, 0, "n/a"},
      {6, 0, ""},
      {6, 12, "December"},
      {9, 4, "Crop blocks only "},
      {RegionList, 16, "High Country (> 300 m)"},
      {TownList, 29, "Chatham Islands"},
      {BlockTypeNameList, 10, "Lysimeter"},
      {SoilOrderList, 6, "Organic"},
      {TopsoilTextureList, 11, "Sand"},
      {21, 0, "Total C)"},
      {22, 2, "µg/g soil"},
      {44, 0, "None"},
      {44, 2, "Dolomite"},
      {44, 23, "User-defined"},
      {45, 2, "Corvane super"},
      {45, 8, "User-defined"},
      {ConcentrationUnitList, 2, "g/m³"},
      {IrrigationSystemList, 4, "Micro-irrigation (drip and sprinkler)"},
      {59, 0, "Outwash occurrs"},
      {DailyRainCategoryList, 0, "Default"},
      {DailyRainCategoryList, 7, "1450-2900mm, None to weak"},
      {DailyRainCategoryList, 15, "> 5850mm, Moderate"},
      {AnnualPETClassList, 5, "> 950 mm/yr"},
      {99, 1, "Ayshire"},
      {108, 0, "No hogget mating   "},
      {CropManagementList, 6, "End uptake"},
      {131, 22, "Bedform"},
      {PigFeedClassList, 5, "Sows mating and dry, boars"},
      {PigStageList, 4, "Weaners"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OptionCaption(c.list, c.index), c.caption) << c.list << "/" << c.index;
  // Code 8 is the caption at index 7, "H" in the rows above; code 11 of the block types is
  // likewise index 10.
  EXPECT_EQ(OptionCodeCaption(NutrientNameList, 8), "H");
  EXPECT_EQ(OptionCodeCaption(BlockTypeNameList, 11), "Lysimeter");
  EXPECT_EQ(SoilGroupNames[4], "Sand (High P loss)");
  EXPECT_EQ(SoilOrderCode[14], "Ultic");
  EXPECT_EQ(TopsoilTextureNames.size(), 22u);
  EXPECT_EQ(RegionCode[0], "Northland");
  EXPECT_EQ(RegionDefaultCalvingDate[0], "14th July");
  EXPECT_EQ(RegionDefaultCalvingDate[6], "26th July");
  EXPECT_EQ(RegionDefaultCalvingDate[16], "6th August");
  EXPECT_EQ(RegionPLossRiskMonths[9], "(Typically Feb, Mar, May-Sept)");
  EXPECT_EQ(RegionPLossRiskMonths[16], "(Usually no risk months)");
}

TEST(OptionLists, OutsideTheListsIsEmpty) {
  // The pairs sit just past the edges: list 1 has 8 captions, so index 8 is the first one missing,
  // and list 12 has 11, so index 11 is.
  const int calls[][2] = {{0, 0}, {145, 0}, {-1, 0}, {1, 8}, {1, -1}, {12, 11}};
  for (const auto& c : calls) EXPECT_EQ(OptionCaption(c[0], c[1]), "") << c[0] << "/" << c[1];
  // Code 0 would be index -1, and code 9 index 8 of an 8-caption list; both must give an empty
  // caption.
  EXPECT_EQ(OptionCodeCaption(NutrientNameList, 0), "");
  EXPECT_EQ(OptionCodeCaption(NutrientNameList, 9), "");
  EXPECT_EQ(OptionListLength(0), 0);
  EXPECT_EQ(OptionListLength(145), 0);
}

}  // namespace
}  // namespace tarvo::farm
