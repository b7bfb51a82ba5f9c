// A file read piece by piece gives the same values, line numbers and messages as the same file read
// whole, also where a piece ends inside a record or a line is longer than a piece.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/fortran_io.h"
#include "tests/support/work_dir.h"

namespace fio = tarvo::platform::fortran;

namespace {

// Every record as `perRecord` reals (or texts), then the rest of its line dropped; the values, the
// line of each record and the message that ended the reading.
std::string Drain(fio::ListReader& in, int perRecord, bool texts) {
  std::string seen;
  try {
    if (!in.SkipLine()) return "empty";
    for (;;) {
      std::string line = std::to_string(in.Line()) + ":";
      for (int k = 0; k < perRecord; ++k) {
        bool got;
        if (texts) {
          std::string t = "=";
          got = in.ReadText(t, 8);
          line += t + ";";
        } else {
          double v = -1;
          got = in.Read(v);
          line += std::to_string(v) + ";";
        }
        if (!got) return seen + "end at " + line;
      }
      in.EndRead();
      seen += line + "\n";
    }
  } catch (const fio::ReadError& e) {
    return seen + e.what();
  }
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(ListReaderStream, ReadsAsTheWholeFile) {
  struct Case {
    const char* what;
    std::string text;
    int perRecord;
    bool texts;
  };
  std::string longLine = "head\n" + Repeat("1.25,", 80000) + "7\n2 3\n";  // 400 kB on one line
  std::string manyLines = "head\n" + Repeat("1,2.5 , 3\r\n", 60000) + "4 x 6\n";  // fails on its last line
  const Case cases[] = {
      {"records over lines, blank lines, empty values", "h\n1, 2\n\n3\n4,,6 7\n8 9 10", 3, false},
      {"last line without a line end", "h\n1 2 3\n4 5 6", 3, false},
      {"quoted texts and doubled quotes", "h\n'a b' \"c,d\" 'it''s'\nx y z\n", 3, true},
      {"open quote", "h\n'a b\n", 1, true},
      {"a line longer than a piece", longLine, 2, false},
      {"error far into the file", manyLines, 3, false},
      {"nothing but the header", "h", 1, false},
      {"nothing at all", "", 1, false},
  };
  const tarvo::testing::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("t.txt");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(c.text.data(), 1, c.text.size(), f);
    std::fclose(f);
    auto whole = fio::ListReader::OpenFile(path);
    auto stream = fio::ListReader::OpenStream(path);
    ASSERT_TRUE(whole && stream) << c.what;
    const std::string expected = Drain(*whole, c.perRecord, c.texts);
    EXPECT_EQ(Drain(*stream, c.perRecord, c.texts), expected) << c.what;
  }
  // A name that cannot be opened, or opens and cannot be read, is refused at once by both.
  for (const std::string& name : {dir.File("none.txt"), dir.path().string()}) {
    EXPECT_FALSE(fio::ListReader::OpenFile(name).has_value()) << name;
    EXPECT_FALSE(fio::ListReader::OpenStream(name).has_value()) << name;
  }
}

// Reals are parsed in one pass unless the token holds a Fortran exponent form.
TEST(ListReaderStream, RealFormsParsedOnce) {
  struct Case {
    const char* token;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"1.5q2", true, 150},   {"-.5D-1", true, -0.05}, {"+2.5", true, 2.5}, {"7.5-2", true, 0.075},
      {"++5", false, 0},      {"1.0+", false, 0},      {"2d", false, 0},    {"1.5e2x", false, 0},
      {"-", false, 0},        {"+", false, 0},
  };
  for (const Case& c : cases) {
    fio::ListReader in("t.txt", std::string(c.token) + "\n");
    double v = 0;
    try {
      ASSERT_TRUE(in.Read(v));
      EXPECT_TRUE(c.ok) << c.token << " read as " << v;
      EXPECT_DOUBLE_EQ(v, c.value) << c.token;
    } catch (const fio::ReadError&) {
      EXPECT_FALSE(c.ok) << c.token;
    }
  }
}

// Every plain decimal reads as the correctly rounded float (what std::from_chars gives), bit for
// bit, whether it takes the short-decimal path (up to seven digits and ten decimals) or not.
TEST(ListReaderStream, PlainDecimalsReadCorrectlyRounded) {
  std::mt19937 random(20261231);
  std::vector<std::string> tokens;
  for (int k = 0; k < 400000; ++k) {
    const int digits = 1 + static_cast<int>(random() % 10);
    std::string t = random() % 3 == 0 ? "-" : "";
    if (random() % 5 == 0) t += "00";  // leading zeros carry no digits
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;  // -1: none
    for (int d = 0; d < digits; ++d) {
      if (d == point) t += '.';
      t += static_cast<char>('0' + random() % 10);
    }
    if (point == digits) t += '.';
    tokens.push_back(t);
  }
  // Halfway cases of single precision written out in full: 2^24 + 1 and its neighbours.
  for (const char* t : {"16777217", "16777216.5", "0.1", "3.4028235", "1.17549435", "9999999", "0.0000000001"})
    tokens.emplace_back(t);
  std::string text;
  for (const std::string& t : tokens) text += t + ",";
  fio::ListReader in("t.txt", text + "\n");
  for (const std::string& t : tokens) {
    float expected = 0, got = -1;
    std::from_chars(t.data(), t.data() + t.size(), expected);
    ASSERT_TRUE(in.Read(got)) << t;
    ASSERT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(expected)) << t;
  }
}

}  // namespace
