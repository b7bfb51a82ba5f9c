/*
 * Covers the two ways a list of strings is held as text, comma text and lines, and the file
 * functions built around them. Splitting is tested by tables, joining by splitting the result
 * again, and files by writing and reading in a temporary directory.
 */
#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/error.h"
#include "tests/support/work_dir.h"

namespace tarvo::platform {
namespace {

TEST(StringList, CommaTextSplitting) {
  struct Case {
    const char* name;
    // A std::string, since the last case holds a zero byte: with the length 6 given, the text
    // after the zero is really there and must be ignored.
    std::string text;
    TStringList items;
  } cases[] = {
      {"empty", "", {}},
      {"blanks only", "  \t", {}},
      {"commas", "1,2,3", {"1", "2", "3"}},
      {"comma and blank", "1, 2, 3", {"1", "2", "3"}},
      {"blanks", "1 2   3", {"1", "2", "3"}},
      {"blank before comma", "1 ,2", {"1", "2"}},
      {"two commas", "1,,3", {"1", "", "3"}},
      {"leading comma", ",1", {"", "1"}},
      {"final comma", "1,2,", {"1", "2", ""}},
      {"final comma and blank", "1,2, ", {"1", "2"}},
      {"quoted", "\"Block 1\",\"a,b\"", {"Block 1", "a,b"}},
      {"doubled quote", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"unterminated quote", "\"abc", {"abc"}},
      {"quote inside item", "ab\"c", {"ab\"c"}},
      {"control characters split", "a\tb\nc", {"a", "b", "c"}},
      {"zero ends the text", std::string("a,b\0,c", 6), {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommaText(c.text), c.items) << c.name;
}

// An empty item is written as a pair of quotes, and a tab forces quotes because control characters
// split. A quote inside a quoted item is doubled.
TEST(StringList, CommaTextQuotesWhatWouldSplit) {
  const TStringList items{"plain", "", "Block 1", "a,b", "q\"q", "tab\there"};
  const std::string text = CommaText(items);
  EXPECT_EQ(text, "plain,\"\",\"Block 1\",\"a,b\",\"q\"\"q\",\"tab\there\"");
  EXPECT_EQ(SplitCommaText(text), items);
}

// A line end closes a line and does not open another, so "a\nb\n" has two lines and a lone "\n"
// has one empty line. CR LF counts once, LF CR twice.
TEST(StringList, LinesEndAtCrLfOrCrLf) {
  struct Case {
    const char* name;
    const char* text;
    TStringList lines;
  } cases[] = {
      {"empty", "", {}},
      {"lf", "a\nb\n", {"a", "b"}},
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"cr", "a\rb", {"a", "b"}},
      {"mixed with empty lines", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"}},
      {"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
      {"lone end", "\n", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.name;
}

TEST(StringList, FilesRoundTripAndMissingFilesAreReported) {
  const tarvo::testing::TempDir dir;
  const std::string path = dir.File("string_list.txt");
  SaveFileBytes("x\r\ny\rz", path);
  EXPECT_EQ(LoadStringsFromFile(path), (TStringList{"x", "y", "z"}));
  SaveStringsToFile({"one", "", "three"}, path);
  // Every line gets a line feed, the last one included.
  EXPECT_EQ(LoadFileBytes(path), "one\n\nthree\n");
  // Removing the file makes the path a missing one for the error check below.
  std::remove(path.c_str());
  try {
    LoadStringsFromFile(path);
    FAIL() << "no error";
  } catch (const EError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\"");
  }
  EXPECT_THROW(SaveFileBytes("x", "/nonexistent-dir/file.txt"), EError);
}

}  // namespace
}  // namespace tarvo::platform
