/*
 * Checks how a parcel's input items and computed results become the records of the four result
 * tables, and how such a record is laid out as text. Most tests fill a record so that item n holds
 * n, pass it through ResultTableRecord and compare either the values or the lines from
 * FormatResultRecord. The area fractions are tested separately, on a small parcel worked out by
 * hand.
 */
#include "catchment/result_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::catchment {
namespace {

// An unfinished last line would be dropped by the loop, so the check below makes it a failure.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  EXPECT_EQ(start, text.size()) << "text must end with a line end";
  return lines;
}

// Identifiers are eight wide, so nine digits turn into stars. With 4 values per line, six general
// values give a line of four and a line of two.
TEST(ResultTables, RecordLayoutFieldByField) {
  ResultRecord r;
  r.Ids = {1, -22, 123456789, 0};
  r.Fixed = 0.5f;
  r.General = {123.456f, -2.5f, 0.0123f, 2500000.0f, 0.0f, 1.0f};
  EXPECT_EQ(FormatResultRecord(r, 4),
            "       1,     -22,********,       0,0.5000,"
            "     123.456    ,    -2.50000    ,    0.123000E-01,    0.250000E+07,\n"
            "     0.00000    ,     1.00000    ,\n");
  // 12.5000 takes seven characters. With no general values there is no second line either.
  r.Fixed = 12.5f;  // too wide for F6.4
  r.General.clear();
  EXPECT_EQ(FormatResultRecord(r, 4), "       1,     -22,********,       0,******,\n");
}

// A record where item n holds n, so each column shows which item it came from.
CatchmentInputRecord NumberedRecord() {
  CatchmentInputRecord rec;
  for (int i = 1; i <= kRecordItems; ++i) rec.Set(i, i);
  return rec;
}

TEST(ResultTables, ValuesPerLineOfEachTable) {
  ParcelResults res;
  res.Loads.DeerN = 4000;
  const struct {
    int table;
    // Four identifiers and the fixed value come before the general ones: table 1 has 5 + 29 = 34
    // fields and 1 left over, table 3 has 5 + 9 = 14 and 2 left over.
    size_t firstLineFields, secondLineFields;
  } cases[] = {{1, 34, 1}, {2, 44, 1}, {3, 14, 2}, {4, 16, 0}};
  for (const auto& c : cases) {
    // Built anew for each table, because making a table-3 record changes item 33.
    CatchmentInputRecord work = NumberedRecord();
    std::vector<std::string> lines =
        Lines(FormatResultRecord(ResultTableRecord(c.table, work, res), kGeneralPerLine[c.table]));
    ASSERT_EQ(lines.size(), c.secondLineFields ? 2u : 1u) << "table " << c.table;
    auto fields = [](const std::string& line) {
      return static_cast<size_t>(std::count(line.begin(), line.end(), ','));
    };
    EXPECT_EQ(fields(lines[0]), c.firstLineFields) << "table " << c.table;
    if (c.secondLineFields) {
      EXPECT_EQ(fields(lines[1]), c.secondLineFields) << "table " << c.table;
    }
    EXPECT_EQ(lines[0].back(), ',');
  }
  // The second line of a table-1 record is the deer N load in tonnes; of table 3, items 27 and 92.
  CatchmentInputRecord work = NumberedRecord();
  EXPECT_EQ(Lines(FormatResultRecord(ResultTableRecord(1, work, res), 29))[1], "     4.00000    ,");
  EXPECT_EQ(Lines(FormatResultRecord(ResultTableRecord(3, work, res), 9))[1],
            "     27.0000    ,     92.0000    ,");
}

TEST(ResultTables, ColumnsOfTables3And4AndTheAdjustedItem33) {
  CatchmentInputRecord work = NumberedRecord();
  work.Set(11, 2000000);
  work.Set(76, 25);
  work.Set(33, 5000000);
  ParcelResults res;
  res.Fractions = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  ResultRecord t3 = ResultTableRecord(3, work, res);
  EXPECT_EQ(t3.Ids, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(t3.Fixed, 5);
  // Item 76 takes 25 percent off item 11: (5000000 - 2000000 + 1500000) / 1e6 = 4.5.
  const float adjusted = (5000000 - 2000000 + 2000000 * 0.75f) / 1e6f;
  EXPECT_EQ(t3.General,
            (std::vector<float>{6, 7, 8, 9, 13 / 1e6f, 32 / 1e6f, adjusted, 34, 38 / 1e3f, 27, 92}));
  // The adjusted value is stored back into the caller's record, so a working copy must be passed,
  // not the input itself.
  EXPECT_FLOAT_EQ(work.R(33), adjusted);
  ResultRecord t4 = ResultTableRecord(4, work, res);
  EXPECT_EQ(t4.General, (std::vector<float>{6, 7, 8, 9, 48, 25, 0.1f, 0.2f, 0.3f, 0.4f, 1.0f}));
}

// Column c sits at index c - 6, since the identifiers and the fixed value fill columns 1 to 5.
TEST(ResultTables, LoadsAndEconomicsInTables1And2) {
  CatchmentInputRecord work = NumberedRecord();
  ParcelResults res;
  res.Loads.DairyN = 1000;
  res.Loads.SheepBeefN = 2000;
  res.Loads.HillN = 3000;
  res.Loads.DeerN = 4000;
  res.Loads.DairyP = 100;
  res.Loads.SheepBeefP = 200;
  res.Loads.HillP = 300;
  res.Loads.DeerP = 400;
  res.Loads.FarmLoadP = 1000;
  res.TotalLoadN = 12000;
  res.Economics.Revenue = 11;
  res.Economics.Cost = 22;
  res.Economics.Margin = 33;
  for (int i = 1; i <= 11; ++i) res.Economics.Indicator[i] = 100.0f + i;
  res.Fractions.F5 = 0.5f;
  std::vector<float> t1 = ResultTableRecord(1, work, res).General;
  ASSERT_EQ(t1.size(), 30u);
  // Columns 24 (F5 x item 22) and 27 to 35, counted from column 6.
  EXPECT_FLOAT_EQ(t1[24 - 6], 0.5f * 22);
  // Table 1 gives the total N load in tonnes, while table 2 gives the same 12000 in kg at column
  // 36.
  EXPECT_FLOAT_EQ(t1[27 - 6], 12);
  EXPECT_FLOAT_EQ(t1[28 - 6], 1);
  EXPECT_FLOAT_EQ(t1[15 - 6], 56 * 14 / 1e6f / 100);
  // Item 11 less the 76 percent in item 76.
  EXPECT_FLOAT_EQ(t1[12 - 6], 11 / 1e6f * (100 - 76) / 100);
  EXPECT_EQ((std::vector<float>(t1.end() - 4, t1.end())), (std::vector<float>{1, 2, 3, 4}));
  std::vector<float> t2 = ResultTableRecord(2, work, res).General;
  ASSERT_EQ(t2.size(), 40u);
  EXPECT_FLOAT_EQ(t2[9 - 6], 28);
  EXPECT_FLOAT_EQ(t2[10 - 6], 9);
  EXPECT_FLOAT_EQ(t2[13 - 6], 1);
  EXPECT_FLOAT_EQ(t2[22 - 6], 11);
  EXPECT_FLOAT_EQ(t2[24 - 6], 33);
  EXPECT_FLOAT_EQ(t2[25 - 6], 101);
  // Indicators 1 to 11 fill columns 25 to 35; index 0 is not used here.
  EXPECT_FLOAT_EQ(t2[35 - 6], 111);
  EXPECT_FLOAT_EQ(t2[36 - 6], 12000);
  EXPECT_FLOAT_EQ(t2[37 - 6], 1000);
  EXPECT_FLOAT_EQ(t2[41 - 6], 0.4f);
  EXPECT_FLOAT_EQ(t2[45 - 6], 15 / 1e6f);
}

TEST(ResultTables, AreaFractions) {
  CatchmentInputRecord r;
  r.Set(9, 1000);
  r.Set(10, 100);
  r.Set(11, 200);
  r.Set(76, 50);
  r.Set(77, 2);
  r.Set(12, 50);
  r.Set(14, 300);
  r.Set(59, 10);
  r.Set(57, 20);
  r.Set(20, 40);
  r.Set(49, 10);
  r.Set(29, 5);
  AreaFractions f = ComputeAreaFractions(r);
  // Combined area 100 + 200 x 0.5 + 50 = 250.
  EXPECT_FLOAT_EQ(f.F1, 0.25f);
  // (-100 + 200 + 30) / 1000 = 0.13, where 30 is 10 percent (item 59) of the 300 in item 14.
  EXPECT_FLOAT_EQ(f.F2, (-100 + 2 * 100 + 30) / 1000.0f);
  EXPECT_FLOAT_EQ(f.F3, 0.04f);
  EXPECT_FLOAT_EQ(f.F4, 1 - 0.04f - 0.25f - 0.3f - 0.01f);
  EXPECT_FLOAT_EQ(f.F5, (250 + 10 + 60 + 5) / 1000.0f);
  // Unlimited, F4 would be 1 - 0.04 - 0.25 - 3 - 0.01 = -2.3.
  r.Set(14, 3000);  // more pasture than parcel: F4 stays at 0
  EXPECT_EQ(ComputeAreaFractions(r).F4, 0);
  // A parcel without area must give zeros, not a division by zero; a nan in any fraction would
  // make the sum below unequal to 0.
  r.Set(9, 0);
  f = ComputeAreaFractions(r);
  EXPECT_EQ(f.F1 + f.F2 + f.F3 + f.F4 + f.F5, 0);
}

}  // namespace
}  // namespace tarvo::catchment
