/*
 * Holds the regional parameter lines in one shared set and answers lookups in small fixed tables.
 * Either the built-in loader or the file reader fills a local set and assigns it to
 * CatchmentRegionTables in one step at the end, so a read that throws leaves the earlier values in
 * place. One of the two must run before At gives real figures. The soil-test, pugging and region
 * lookups use constant tables and do not depend on a load.
 */
#include "farm/run/catchment_tables.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace tarvo::farm {

// Starts as all zeros, so At called before a load returns 0 for a valid position and does not
// throw.
CatchmentRegionTableSet CatchmentRegionTables;

namespace {

// Entry 0 is padding so that the table line number is the index. Both loaders and At take their
// bounds from here, so a changed length needs the matching row of kBuiltInLines changed too.
constexpr int kLineLength[kCatchmentTableLines + 1] = {0,  15, 15, 15, 15, 15, 15, 15, 15, 15, 15,
                                                       15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15,
                                                       15, 15, 15, 15, 4,  4,  1,  1,  4};

// Built-in regional values by table line, regions 1..15 (lines 26..30: their 4, 4, 1, 1, 4 values).
// Line 1 holds whole numbers of milk solids.
constexpr float kBuiltInLines[kCatchmentTableLines][kCatchmentRegions] = {
    {730.0f, 1060.0f, 853.0f, 909.0f, 832.0f, 840.0f, 734.0f, 790.0f, 604.0f, 910.0f, 885.0f, 805.0f, 790.0f,
     734.0f, 635.0f},  // line 1
    {2.33f, 2.85f, 2.67f, 2.8f, 2.56f, 2.62f, 2.54f, 2.49f, 2.11f, 2.6f, 2.6f, 2.71f, 2.49f, 2.54f,
     2.03f},  // line 2
    {311.0f, 372.0f, 318.0f, 324.0f, 333.0f, 322.0f, 289.0f, 316.0f, 286.0f, 348.0f, 341.0f, 296.0f, 316.0f,
     289.0f, 316.0f},  // line 3
    {80.0f, 200.0f, 120.0f, 120.0f, 70.0f, 120.0f, 100.0f, 50.0f, 80.0f, 100.0f, 100.0f, 150.0f, 80.0f,
     100.0f, 150.0f},  // line 4
    {50.0f, 40.0f, 60.0f, 60.0f, 60.0f, 30.0f, 40.0f, 25.0f, 40.0f, 30.0f, 30.0f, 60.0f, 30.0f, 40.0f,
     60.0f},  // line 5
    {50.0f, 25.0f, 75.0f, 75.0f, 50.0f, 30.0f, 30.0f, 40.0f, 60.0f, 30.0f, 30.0f, 75.0f, 35.0f, 30.0f,
     100.0f},  // line 6
    {60.0f, 50.0f, 70.0f, 70.0f, 70.0f, 50.0f, 50.0f, 40.0f, 50.0f, 40.0f, 40.0f, 70.0f, 40.0f, 50.0f,
     100.0f},  // line 7
    {0.0f, 40.0f, 0.0f, 30.0f, 40.0f, 60.0f, 50.0f, 30.0f, 30.0f, 40.0f, 40.0f, 0.0f, 0.0f, 50.0f,
     30.0f},  // line 8
    {0.0f, 25.0f, 0.0f, 30.0f, 20.0f, 25.0f, 30.0f, 20.0f, 20.0f, 25.0f, 25.0f, 0.0f, 0.0f, 30.0f,
     30.0f},                                                                                       // line 9
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f},  // line 10
    {0.0f, 30.0f, 0.0f, 30.0f, 35.0f, 40.0f, 30.0f, 30.0f, 30.0f, 35.0f, 40.0f, 0.0f, 0.0f, 30.0f,
     40.0f},  // line 11
    {30.0f, 50.0f, 50.0f, 40.0f, 30.0f, 40.0f, 30.0f, 0.0f, 20.0f, 0.0f, 30.0f, 20.0f, 30.0f, 30.0f,
     30.0f},  // line 12
    {25.0f, 20.0f, 30.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 15.0f, 20.0f, 20.0f, 30.0f, 20.0f, 20.0f,
     20.0f},                                                                                      // line 13
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // line 14
    {30.0f, 35.0f, 40.0f, 30.0f, 40.0f, 35.0f, 30.0f, 30.0f, 20.0f, 35.0f, 30.0f, 30.0f, 30.0f, 30.0f,
     30.0f},                                                                                        // line 15
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},     // line 16
    {0.0f, 15.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 15.0f, 15.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // line 17
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},     // line 18
    {0.0f, 50.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 40.0f, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // line 19
    {5.17f, 8.67f, 5.17f, 5.17f, 6.53f, 6.53f, 6.53f, 8.67f, 5.17f, 12.78f, 12.78f, 5.17f, 8.67f, 5.17f,
     5.17f},  // line 20
    {6.43f, 2.13f, 6.43f, 6.43f, 5.86f, 5.86f, 5.86f, 2.13f, 6.43f, 0.72f, 0.72f, 6.43f, 2.13f, 6.43f,
     6.43f},  // line 21
    {4.94f, 4.8f, 4.94f, 4.94f, 5.4f, 5.4f, 5.4f, 4.8f, 4.94f, 5.74f, 5.74f, 4.94f, 4.8f, 4.94f,
     4.94f},  // line 22
    {6.29f, 3.2f, 6.29f, 6.29f, 4.95f, 6.69f, 6.29f, 3.2f, 4.23f, 7.48f, 7.48f, 6.29f, 3.2f, 6.29f,
     6.29f},  // line 23
    {3.71f, 3.2f, 3.71f, 3.71f, 3.85f, 3.41f, 3.71f, 3.2f, 5.57f, 1.22f, 1.22f, 3.71f, 3.2f, 3.71f,
     3.71f},  // line 24
    {4.76f, 4.52f, 4.76f, 4.76f, 4.96f, 4.6f, 4.76f, 4.52f, 5.3f, 4.97f, 4.97f, 4.76f, 4.52f, 4.76f,
     4.76f},                    // line 25
    {2.8f, 0.5f, 0.0f, 4.26f},  // line 26
    {1.3f, 0.2f, 0.0f, 4.7f},   // line 27
    {12.9f},                    // line 28
    {13.0f},                    // line 29
    {8.0f, 1.1f, 5.0f, 2.0f},   // line 30
};

// [row 1..6][kind 1 drystock, 2 dairy][soil group 1..7]
constexpr int32_t kSoilTestTable[6][2][7] = {
    {{16, 16, 17, 16, 16, 18, 16}, {30, 32, 38, 30, 30, 36, 30}},  // row 1
    {{7, 7, 5, 7, 7, 5, 7}, {7, 7, 5, 7, 7, 5, 7}},                // row 2
    {{7, 6, 5, 7, 7, 8, 7}, {9, 8, 6, 9, 9, 10, 9}},               // row 3
    {{23, 20, 15, 22, 22, 22, 23}, {21, 20, 16, 23, 23, 23, 21}},  // row 4
    {{8, 7, 5, 8, 8, 8, 8}, {8, 7, 5, 8, 8, 8, 8}},                // row 5
    {{6, 8, 4, 6, 6, 9, 6}, {8, 11, 6, 8, 8, 13, 8}},              // row 6
};

// Stored from 0 for soil orders from 1: order 3 reads entry 2 and gives 4.
constexpr int32_t kPugTable[14] = {2, 2, 4, 2, 2, 4, 2, 3, 3, 1, 1, 2, 3, 1};

// Region 1 maps to code 2 and region 9 to code 1. Regions 5 and 6 both map to 10, so a farm code
// cannot be turned back into one catchment region.
constexpr int32_t kRegionMap[kCatchmentRegions] = {2, 14, 4, 3, 10, 10, 8, 13, 1, 15, 16, 7, 12, 9, 11};

// The platform's text input ends a token at the first character below 33 and reads at most this many.
constexpr size_t kMaxTokenLength = 64;

// The cast matters where char is signed: a byte above 127, such as part of an accented letter in a
// label, would otherwise be negative and count as a separator. Tab and carriage return fall below
// 33 and do count.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) < 33; }

// A decimal real: optional sign, digits with an optional fraction (or a fraction alone), optional
// exponent. Anything else (hexadecimal, "inf", "nan", a comma) is not a number here.
bool ParseDecimalReal(std::string_view token, float& value) {
  // The length limit is tested before any scanning, so an overlong run of characters is refused
  // even when it consists of digits.
  if (token.empty() || token.size() > kMaxTokenLength) return false;
  size_t i = 0;
  if (token[i] == '+' || token[i] == '-') ++i;
  size_t digits = 0;
  while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i, ++digits;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." or a
  // lone sign fails.
  if (digits == 0) return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i, ++expDigits;
    // An exponent letter needs at least one digit after it: "1e3" passes, "1e" and "1e+" do not.
    if (expDigits == 0) return false;
  }
  // The whole token must be used up; "12kg" stops at the k and "1,5" at the comma, and both are
  // refused.
  if (i != token.size()) return false;
  // std::from_chars accepts a leading minus but not a plus, so the plus is cut off first.
  std::string_view number = token[0] == '+' ? token.substr(1) : token;
  // Straight to single precision, so that a value of the file equals the same built-in literal.
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The syntax is already checked at this point; this catches a value outside the range of float,
  // such as 1e50.
  return ec == std::errc() && end == number.data() + number.size();
}

bool IsBlank(std::string_view line) {
  for (char c : line)
    if (!IsSeparator(c)) return false;
  return true;
}

std::string Where(const std::string& fileName, int fileLine) {
  return "File " + fileName + ", line " + std::to_string(fileLine) + ": ";
}

}  // namespace

float CatchmentRegionTableSet::At(int line, int index) const {
  // The line is tested first because kLineLength is indexed with it in the last condition. The
  // limit is the line's own length, not the array's: At(28, 2) throws although the array has room
  // for it.
  if (line < 1 || line > kCatchmentTableLines || index < 1 || index > kLineLength[line])
    throw std::out_of_range("catchment table value " + std::to_string(line) + "." + std::to_string(index));
  return values[static_cast<size_t>(line)][static_cast<size_t>(index)];
}

int CatchmentTableLineLength(int line) {
  return line >= 1 && line <= kCatchmentTableLines ? kLineLength[line] : 0;
}

void LoadBuiltInCatchmentTables() {
  CatchmentRegionTableSet set;
  // The built-in table counts from 0 on both axes and the set from 1: 4.26 at [25][3] lands in
  // values[26][4]. Positions past a line's length stay 0.
  for (int line = 1; line <= kCatchmentTableLines; ++line)
    for (int k = 1; k <= kLineLength[line]; ++k)
      set.values[static_cast<size_t>(line)][static_cast<size_t>(k)] = kBuiltInLines[line - 1][k - 1];
  CatchmentRegionTables = set;
}

// Each table line takes the next non-blank line of the file: its numbers first, then a free label.
// Unlike the plain formatted reader, a value never comes from the following line and the end of the
// file never reads as zero: a short or misaligned file would otherwise build a farm from wrong numbers.
void ReadCatchmentTables(const std::string& fileName) {
  // Binary mode leaves a carriage return at the end of a line from a Windows file; IsSeparator
  // then treats it like a space.
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw CatchmentTableError("File " + fileName + " could not be opened");
  CatchmentRegionTableSet set;
  std::string text;
  int fileLine = 0;
  for (int line = 1; line <= kCatchmentTableLines; ++line) {
    do {
      if (!std::getline(in, text)) {
        // bad() tells a failed read apart from the plain end of the file, which gets its own
        // message with the number of lines seen.
        if (in.bad()) throw CatchmentTableError("File " + fileName + " could not be read");
        throw CatchmentTableError("File " + fileName + " ends after line " + std::to_string(fileLine) + ": " +
                                  std::to_string(kCatchmentTableLines) + " lines of values expected");
      }
      ++fileLine;
    } while (IsBlank(text));
    std::string_view rest(text);
    for (int k = 1; k <= kLineLength[line]; ++k) {
      size_t start = 0;
      while (start < rest.size() && IsSeparator(rest[start])) ++start;
      size_t end = start;
      while (end < rest.size() && !IsSeparator(rest[end])) ++end;
      // Nothing but separators was left. The line itself is not blank, so at least one number has
      // been read when this is reached.
      if (start == end)
        throw CatchmentTableError(Where(fileName, fileLine) + std::to_string(kLineLength[line]) +
                                  " numbers expected, " + std::to_string(k - 1) + " found");
      std::string_view token = rest.substr(start, end - start);
      float value = 0.0f;
      if (!ParseDecimalReal(token, value))
        throw CatchmentTableError(Where(fileName, fileLine) + "\"" +
                                  std::string(token.substr(0, kMaxTokenLength)) +
                                  "\" is not a number (value " + std::to_string(k) + " of " +
                                  std::to_string(kLineLength[line]) + ")");
      set.values[static_cast<size_t>(line)][static_cast<size_t>(k)] = value;
      // Cuts off the token just read; the next pass skips the separators now at the front.
      rest = rest.substr(end);
    }
  }
  CatchmentRegionTables = set;
}

// An unknown region gives 0 instead of an exception, so the caller has to test for it, unlike with
// the two lookups below.
int32_t MapCatchmentRegion(int32_t Region) {
  return Region >= 1 && Region <= kCatchmentRegions ? kRegionMap[Region - 1] : 0;
}

// For example, row 1, kind 2, soil group 3 reads [0][1][2] and gives 38. An index outside the
// table throws, so a soil group of 0 never yields a target.
int32_t CatchmentSoilTest(int row, int kind, int soilGroup) {
  if (row < 1 || row > 6 || kind < 1 || kind > 2 || soilGroup < 1 || soilGroup > 7)
    throw std::out_of_range("catchment soil test " + std::to_string(row) + "/" + std::to_string(kind) + "/" +
                            std::to_string(soilGroup));
  return kSoilTestTable[row - 1][kind - 1][soilGroup - 1];
}

int32_t CatchmentPugOccurrence(int soilOrder) {
  if (soilOrder < 1 || soilOrder > 14)
    throw std::out_of_range("pug table soil order " + std::to_string(soilOrder));
  return kPugTable[soilOrder - 1];
}

}  // namespace tarvo::farm
