/*
 * Writes small text tables into fresh folders and reads them back through TableReader as input
 * records, as rows of texts, and as rows of an integer key followed by floats. Reads fill the
 * caller's object in place and return Ok, EndOfFile or Error, and Error() then holds the words for
 * a failure. That object is input too, since an empty item of a record or text row leaves what it
 * held. Open comes before any read, and one reader can be opened again on another file.
 */
#include "catchment/table_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/catchment/test_files.h"

namespace tarvo::catchment {
namespace {

using testing::FreshDirectory;
using testing::WriteFile;

// A record of 92 items: item n holds n, except the soil words and the 16-bit shares.
std::string RecordLine(int firstItem = 1) {
  std::string s;
  for (int i = 1; i <= kRecordItems; ++i) {
    if (i > 1) s += ',';
    // Quoted because the text holds a blank, which would end an unquoted one; wet in item 41 needs
    // no quotes.
    if (i == 40)
      s += "'Brown soil'";
    else if (i == 41)
      s += "wet";
    else
      s += std::to_string(i == 1 ? firstItem : i);
  }
  return s;
}

TEST(TableReader, RecordSpreadOverLinesAndTheRestOfItsLastLineSkipped) {
  auto dir = FreshDirectory();
  std::string line = RecordLine();
  // Break the record after item 50 and put junk behind its last item.
  size_t cut = 0;
  // The loop's own ++cut still runs after the fiftieth comma is counted, so cut ends just past it
  // and item 51 begins the second line.
  for (int commas = 0; commas < 50; ++cut)
    if (line[cut] == ',') ++commas;
  WriteFile(dir / "in.txt", "heading\n" + line.substr(0, cut) + "\n  " + line.substr(cut) + " 93 94 junk\n" +
                                RecordLine(7) + "\n");
  TableReader r;
  ASSERT_TRUE(r.Open((dir / "in.txt").string()));
  ASSERT_TRUE(r.SkipLine());
  CatchmentInputRecord rec = FirstRecordDefaults();
  ASSERT_EQ(r.ReadRecord(rec), ReadStatus::Ok) << r.Error();
  EXPECT_EQ(rec.I(1), 1);
  EXPECT_EQ(rec.R(50), 50.0f);
  EXPECT_EQ(rec.R(51), 51.0f);
  EXPECT_EQ(rec.I(92), 92);
  EXPECT_EQ(rec.soilWord1, "Brown soil");
  EXPECT_EQ(rec.soilWord2, "wet");
  ASSERT_EQ(r.ReadRecord(rec), ReadStatus::Ok) << r.Error();
  // Item 1 is 7 only if the junk was dropped and the second record began on a new line.
  EXPECT_EQ(rec.I(1), 7);
  EXPECT_EQ(r.ReadRecord(rec), ReadStatus::EndOfFile);
}

TEST(TableReader, EmptyItemsKeepTheValueTheyHeld) {
  auto dir = FreshDirectory();
  std::string second = RecordLine(2);
  // Items 2 and 3 left empty: "2,,,4,...".
  second.replace(second.find(",2,3,"), 5, ",,,");
  WriteFile(dir / "in.txt", RecordLine(1) + "\n" + second + "\n");
  TableReader r;
  ASSERT_TRUE(r.Open((dir / "in.txt").string()));
  CatchmentInputRecord rec = FirstRecordDefaults();
  rec.Set(3, 33);
  ASSERT_EQ(r.ReadRecord(rec), ReadStatus::Ok) << r.Error();
  // The first record has just written 2 and 3 into these items. With 22 and 33 a kept value
  // differs from one read afresh.
  rec.Set(2, 22);
  rec.Set(3, 33);
  ASSERT_EQ(r.ReadRecord(rec), ReadStatus::Ok) << r.Error();
  EXPECT_EQ(rec.I(1), 2);
  EXPECT_EQ(rec.I(2), 22);
  EXPECT_EQ(rec.I(3), 33);
  EXPECT_EQ(rec.I(4), 4);
}

TEST(TableReader, SeparatorsAndTexts) {
  auto dir = FreshDirectory();
  // Blanks, tabs and a comma between blanks all separate; an unquoted text ends at a blank; a long
  // text is cut to 40 characters; a doubled quote inside quotes is one quote.
  WriteFile(dir / "t.csv",
            "1 , two\tthree 'it''s' " + std::string(45, 'x') + " six extra\n\"a, b\",,c d e f\n");
  TableReader r;
  ASSERT_TRUE(r.Open((dir / "t.csv").string()));
  std::vector<std::string> f;
  ASSERT_EQ(r.ReadTextRow(6, f), ReadStatus::Ok);
  EXPECT_EQ(f, (std::vector<std::string>{"1", "two", "three", "it's", std::string(40, 'x'), "six"}));
  // f still holds the first row, and the empty second text leaves its "two" in place.
  ASSERT_EQ(r.ReadTextRow(6, f), ReadStatus::Ok);
  EXPECT_EQ(f, (std::vector<std::string>{"a, b", "two", "c", "d", "e", "f"}));
  EXPECT_EQ(r.ReadTextRow(6, f), ReadStatus::EndOfFile);
}

TEST(TableReader, KeyedRowsAndWhatDoesNotConvert) {
  auto dir = FreshDirectory();
  WriteFile(dir / "k.csv", "3, 1.5, -2e3, 4.\n4 ,, 1d2\n 7\n5 x 1 2\n");
  TableReader r;
  ASSERT_TRUE(r.Open((dir / "k.csv").string()));
  int32_t key = 0;
  std::vector<std::optional<float>> v;
  ASSERT_EQ(r.ReadKeyedRow(3, key, v), ReadStatus::Ok);
  EXPECT_EQ(key, 3);
  EXPECT_EQ(v, (std::vector<std::optional<float>>{1.5f, -2000.0f, 4.0f}));
  // A row runs on to the next line when it is short.
  ASSERT_EQ(r.ReadKeyedRow(3, key, v), ReadStatus::Ok);
  EXPECT_EQ(key, 4);
  // Here an empty value becomes nullopt and does not keep the 1.5 of the row before. 1d2 is 1 x
  // 10^2 with the Fortran exponent letter, and 7 comes from the next line.
  EXPECT_EQ(v, (std::vector<std::optional<float>>{std::nullopt, 100.0f, 7.0f}));
  EXPECT_EQ(r.ReadKeyedRow(3, key, v), ReadStatus::Error);
  EXPECT_NE(r.Error().find("k.csv, line 4"), std::string::npos) << r.Error();
  EXPECT_NE(r.Error().find("'x'"), std::string::npos) << r.Error();
}

TEST(TableReader, NonFiniteValuesAreCountedAndARowCutByTheEndOfTheFileIsTold) {
  auto dir = FreshDirectory();
  WriteFile(dir / "k.csv", "3, nan, ,-inf\n4, 1, 2\n");
  TableReader r;
  ASSERT_TRUE(r.Open((dir / "k.csv").string()));
  int32_t key = 0;
  std::vector<std::optional<float>> v;
  ASSERT_EQ(r.ReadKeyedRow(3, key, v), ReadStatus::Ok);
  EXPECT_EQ(v, (std::vector<std::optional<float>>{std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(r.NonFiniteValues(), 2);  // the empty value is no number that failed
  EXPECT_FALSE(r.EndedInsideRow());
  // Three values are wanted and only 1 and 2 are there. EndedInsideRow tells this end from one
  // that falls between rows.
  EXPECT_EQ(r.ReadKeyedRow(3, key, v), ReadStatus::EndOfFile);
  EXPECT_TRUE(r.EndedInsideRow());

  WriteFile(dir / "whole.csv", "3, 1, 2, 3\n\n");
  ASSERT_TRUE(r.Open((dir / "whole.csv").string()));
  ASSERT_EQ(r.ReadKeyedRow(3, key, v), ReadStatus::Ok);
  EXPECT_EQ(r.ReadKeyedRow(3, key, v), ReadStatus::EndOfFile);
  // The blank last line does not count as the start of a row, and the true of the file before is
  // gone.
  EXPECT_FALSE(r.EndedInsideRow());
}

TEST(TableReader, IntegerItemsOutsideTheirRangeAreErrors) {
  auto dir = FreshDirectory();
  std::string line = RecordLine();
  line.replace(line.find(",56,"), 4, ",40000,");  // a 16-bit share
  WriteFile(dir / "in.txt", line + "\n");
  TableReader r;
  ASSERT_TRUE(r.Open((dir / "in.txt").string()));
  CatchmentInputRecord rec;
  // 40000 is above 32767, the largest signed 16-bit value, and must fail rather than wrap to
  // -25536.
  EXPECT_EQ(r.ReadRecord(rec), ReadStatus::Error);
  EXPECT_NE(r.Error().find("item 56"), std::string::npos) << r.Error();
}

TEST(TableReader, EmptyFileAndMissingFile) {
  auto dir = FreshDirectory();
  WriteFile(dir / "empty.txt", "");
  TableReader r;
  EXPECT_FALSE(r.Open((dir / "missing.txt").string()));
  // A failed Open leaves the reader fit to open the next file.
  ASSERT_TRUE(r.Open((dir / "empty.txt").string()));
  EXPECT_FALSE(r.SkipLine());
  CatchmentInputRecord rec;
  EXPECT_EQ(r.ReadRecord(rec), ReadStatus::EndOfFile);
}

}  // namespace
}  // namespace tarvo::catchment
