#include "catchment/crop_leaching.h"

#include <gtest/gtest.h>

namespace tarvo::catchment {
namespace {

TEST(CropLeaching, TextConversionsOfTheFirstTenCharacters) {
  struct IntCase {
    const char* text;
    std::optional<int32_t> value;
  } ints[] = {{"12", 12}, {" 1 2 ", 12}, {"-7", -7}, {"", 0}, {"   ", 0}, {"12345678901", 1234567890},
              {"x1", {}}, {"1.5", {}}};
  for (const auto& c : ints) EXPECT_EQ(TextToInteger(c.text), c.value) << c.text;

  struct RealCase {
    const char* text;
    std::optional<float> value;
  } reals[] = {{"2.5", 2.5f},     {"-0.75", -0.75f},  {"2", 2e-15f},     {"15", 1.5e-14f},
               {"1.5e2", 150.0f}, {"1.5E+2", 150.0f}, {"15E2", 1500.0f}, {"", 0.0f},
               {"abc", {}},       {"1.5x", {}},       {" 3 .5", 3.5f},   {"0.000123456789", 0.00012345f}};
  for (const auto& c : reals) EXPECT_EQ(TextToReal(c.text), c.value) << c.text;
  EXPECT_EQ(UpperCase("abc-Z9é"), "ABC-Z9é");
}

TEST(CropLeaching, KeyTextJoinsTheTrimmedWordsWithOneBlank) {
  EXPECT_EQ(SoilClimateKey("BROWN   ", "WET  "), "BROWN WET");
  EXPECT_EQ(SoilClimateKey("    ", "WET"), " WET");
  EXPECT_EQ(SoilClimateKey("BROWN", ""), "BROWN ");
  // Two full words and the blank are longer than the 80 characters the key had: nothing is lost.
  EXPECT_EQ(SoilClimateKey(std::string(40, 'A'), std::string(40, 'B')).size(), 81u);
}

class CropLeachingTableTest : public ::testing::Test {
 protected:
  void Row(std::vector<std::string> fields) { table.AddRow(fields); }
  float Leach(int region, std::string w1, std::string w2) {
    ParcelValues p;
    p.Region = region;
    p.KeyWord1 = KeyWordOf(w1);
    p.KeyWord2 = KeyWordOf(w2);
    return CropLeaching(table, rec, p);
  }
  CropLeachingTable table;
  CatchmentInputRecord rec;
};

TEST_F(CropLeachingTableTest, ExactKeyRowsOnlyWhenTheRegionHasTheKey) {
  rec.Set(38, 1000);                                       // rainfall, mm
  rec.Set(42, 20000);                                      // maize 2 ha
  rec.Set(43, 10000);                                      // onion 1 ha
  rec.Set(47, 5000);                                       // grape 0.5 ha
  Row({"4", "-", "Maize", "BROWN WET", "0.01", "5.0"});    // 15 per ha
  Row({"4", "-", "Maize", "BROWN WET", "0.02", "0.0"});    // 20 per ha, same key: counts as well
  Row({"4", "-", "Onion", "BROWN WET", "-0.05", "10.0"});  // -40 per ha: absolute value
  Row({"4", "-", "Grape", "PUMICE DRY", "0.01", "0.0"});   // other key: not in the exact pass
  Row({"5", "-", "Maize", "BROWN WET", "1.0", "0.0"});     // other region
  Row({"4", "-", "Potato", "BROWN WET", "1.0", "0.0"});    // no potato area
  EXPECT_FLOAT_EQ(Leach(4, "brown", "wet"), 2 * 15 + 2 * 20 + 1 * 40);
  // No row for the key in the region: each crop takes its first row of the region, whatever the key.
  EXPECT_FLOAT_EQ(Leach(4, "gley", "wet"), 2 * 15 + 1 * 40 + 0.5f * 10);
  EXPECT_FLOAT_EQ(Leach(9, "brown", "wet"), 0);
}

TEST_F(CropLeachingTableTest, KeysAndCropNamesAreCaseSensitiveAndBlankWordsCount) {
  rec.Set(38, 0);
  rec.Set(42, 10000);
  Row({"1", "-", "Maize", "brown wet", "0.0", "100.0"});  // lower case: never the record's key
  Row({"1", "-", "Maize", " WET", "0.0", "7.0"});
  Row({"1", "-", "Maize", "BROWN", "0.0", "3.0"});
  Row({"1", "-", "maize", " WET", "0.0", "50.0"});  // lower-case crop name: never maize
  EXPECT_FLOAT_EQ(Leach(1, "", "wet"), 7);
  EXPECT_FLOAT_EQ(Leach(1, "brown", ""), 3);
  EXPECT_FLOAT_EQ(Leach(1, "brown", "wet"), 100);  // fallback: the first maize row of region 1
}

TEST_F(CropLeachingTableTest, NoCropAreaGivesNothing) {
  rec.Set(38, 1000);
  rec.Set(42, -5);
  Row({"1", "-", "Maize", "A B", "1.0", "1.0"});
  EXPECT_EQ(Leach(1, "a", "b"), 0);
}

TEST_F(CropLeachingTableTest, UnconvertibleNumbersKeepThePreviousRowsAndTheTableStopsAt600) {
  Row({"3", "-", "Maize", "K", "0.5", "2.0"});
  Row({"bad", "-", "Onion", "K", "x", "4.0"});
  ASSERT_EQ(table.Rows().size(), 2u);
  EXPECT_EQ(table.Rows()[1].Region, 3);
  EXPECT_EQ(table.Rows()[1].Slope, 0.5f);
  EXPECT_EQ(table.Rows()[1].Intercept, 4);
  EXPECT_EQ(table.Rows()[1].Crop.size(), 50u);
  for (int i = 0; i < 600; ++i) Row({"1", "-", "Maize", "K", "0.0", "0.0"});
  EXPECT_EQ(table.Rows().size(), 600u);
  EXPECT_EQ(table.Dropped(), 2);
  table.Clear();
  EXPECT_TRUE(table.Rows().empty());
}

}  // namespace
}  // namespace tarvo::catchment
