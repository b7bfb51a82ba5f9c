/*
 * Checks the text the Fortran edit functions write and the values ListReader and the fixed-field
 * parsers read back. The formatting tests run tables of value, width and digits against exact
 * strings; one then compares thousands of generated values with std::to_chars, and another sends
 * floats through FormatE and ListReader and compares their bits. The reader tests depend on call
 * order, because a ListReader holds its position in the text: Read and ReadText take the next
 * value, while EndRead and SkipLine move on to a later line.
 */
#include "platform/fortran_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace fio = tarvo::platform::fortran;
using fio::Overflow;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct IntCase {
  const char* what;
  int64_t value;
  // w is the field width in characters; m is the least number of digits, padded with leading zeros
  // and not counting the sign, so -7 with m = 2 gives -07.
  int w, m;
  // Decides what a value wider than w becomes: Asterisks fills all w places with stars, Widen
  // writes the whole text and lets it exceed the field.
  Overflow overflow;
  const char* expected;
};

TEST(FortranFormat, IntegerEdits) {
  const IntCase cases[] = {
      {"right-aligned", 7, 8, 1, Overflow::Asterisks, "       7"},
      {"at least two digits", 7, 10, 2, Overflow::Asterisks, "        07"},
      {"more digits than the minimum", 123, 10, 2, Overflow::Asterisks, "       123"},
      {"sign before the leading zero", -7, 10, 2, Overflow::Asterisks, "       -07"},
      {"zero in Iw", 0, 5, 1, Overflow::Asterisks, "    0"},
      {"zero in Iw.0 is blank", 0, 5, 0, Overflow::Asterisks, "     "},
      {"too wide", 1234, 3, 1, Overflow::Asterisks, "***"},
      {"too wide, widened", 1234, 3, 1, Overflow::Widen, "1234"},
      {"type 10 in I1", 10, 1, 1, Overflow::Asterisks, "*"},
      {"negative in I1", -1, 1, 1, Overflow::Asterisks, "*"},
      {"most negative 32-bit", -2147483648LL, 11, 1, Overflow::Asterisks, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(fio::FormatI(c.value, c.w, c.m, c.overflow), c.expected) << c.what;
}

struct RealCase {
  const char* what;
  double value;
  // w is the whole field width. For F, d counts the digits after the point; for E and G it counts
  // significant digits, so 12.3457 with d = 6 is 0.123457E+02 in E.
  int w, d;
  Overflow overflow;
  const char* expected;
};

// Ties are judged on the exact binary value: 0.125 is a true tie and goes to 0.13, while 1.005 is
// stored slightly below the tie and stays 1.00. The zero before the point is given up only when
// that makes the text fit: 0.5 with d = 3 fits width 4 as .500, but -0.5 would still need five
// places and turns into stars. Once widened, the zero is kept, as in -0.500.
TEST(FortranFormat, FixedEdits) {
  const RealCase cases[] = {
      {"plain", 2.5, 16, 6, Overflow::Asterisks, "        2.500000"},
      {"binary tie rounds away from zero", 0.125, 8, 2, Overflow::Asterisks, "    0.13"},
      {"negative tie", -0.125, 8, 2, Overflow::Asterisks, "   -0.13"},
      {"not a tie in binary", 1.005, 8, 2, Overflow::Asterisks, "    1.00"},
      {"single precision value", static_cast<double>(0.1f), 8, 2, Overflow::Asterisks, "    0.10"},
      {"float keeps its binary digits", static_cast<double>(123456.789f), 20, 4, Overflow::Asterisks,
       "         123456.7891"},
      {"rounds to zero: no minus", -0.001, 8, 2, Overflow::Asterisks, "    0.00"},
      {"negative zero", -0.0, 8, 2, Overflow::Asterisks, "    0.00"},
      {"no decimals: trailing point", 3.0, 5, 0, Overflow::Asterisks, "   3."},
      {"no decimals, tie", 2.5, 5, 0, Overflow::Asterisks, "   3."},
      {"no decimals, negative tie", -2.5, 5, 0, Overflow::Asterisks, "  -3."},
      {"no decimals, below a half", 0.4, 5, 0, Overflow::Asterisks, "   0."},
      {"carry into a new digit", 9.9996, 7, 3, Overflow::Asterisks, " 10.000"},
      {"exact fit", 0.5, 5, 3, Overflow::Asterisks, "0.500"},
      {"leading zero dropped to fit", 0.5, 4, 3, Overflow::Asterisks, ".500"},
      {"negative does not fit", -0.5, 4, 3, Overflow::Asterisks, "****"},
      {"negative widened", -0.5, 4, 3, Overflow::Widen, "-0.500"},
      {"12.5 in F6.4", 12.5, 6, 4, Overflow::Asterisks, "******"},
      {"12.5 in F6.4 widened", 12.5, 6, 4, Overflow::Widen, "12.5000"},
      {"large area", 1234567.0, 15, 1, Overflow::Asterisks, "      1234567.0"},
      {"too large for F16.6", 1e10, 16, 6, Overflow::Asterisks, "****************"},
      {"too large, widened", 1e10, 16, 6, Overflow::Widen, "10000000000.000000"},
      {"tiny", 1e-30, 15, 4, Overflow::Asterisks, "         0.0000"},
      {"NaN", kNaN, 12, 2, Overflow::Asterisks, "         NaN"},
      {"infinity", kInf, 12, 2, Overflow::Asterisks, "    Infinity"},
      {"minus infinity", -kInf, 12, 2, Overflow::Asterisks, "   -Infinity"},
      {"infinity in a narrow field", kInf, 5, 2, Overflow::Asterisks, "  Inf"},
      {"infinity that does not fit", kInf, 2, 1, Overflow::Asterisks, "**"},
  };
  for (const auto& c : cases) EXPECT_EQ(fio::FormatF(c.value, c.w, c.d, c.overflow), c.expected) << c.what;
}

// The mantissa lies in 0.1 up to 1, so the exponent is one above the usual scientific one.
// Rounding may carry into it: 9.5 with one digit becomes 0.1E+02. An exponent of three digits
// takes the place of the letter E, which keeps the width the same; 1e-100 is still written with
// E-99, and 1e-101 is the first of the two to lose the letter.
TEST(FortranFormat, ExponentEdits) {
  const RealCase cases[] = {
      {"plain", 12.3457, 15, 6, Overflow::Asterisks, "   0.123457E+02"},
      {"zero", 0.0, 15, 6, Overflow::Asterisks, "   0.000000E+00"},
      {"negative, small", -0.00123456789, 15, 6, Overflow::Asterisks, "  -0.123457E-02"},
      {"rounds into the next decade", 9.9999996, 15, 6, Overflow::Asterisks, "   0.100000E+02"},
      {"tie of the mantissa", 1.25, 10, 2, Overflow::Asterisks, "  0.13E+01"},
      {"tie above the digits kept", 125.0, 10, 2, Overflow::Asterisks, "  0.13E+03"},
      {"tie carrying into the exponent", 9.5, 10, 1, Overflow::Asterisks, "   0.1E+02"},
      {"three-digit exponent drops the E", 1e100, 15, 6, Overflow::Asterisks, "   0.100000+101"},
      {"negative three-digit exponent", 1e-101, 15, 6, Overflow::Asterisks, "   0.100000-100"},
      {"two-digit exponent at -99", 1e-100, 15, 6, Overflow::Asterisks, "   0.100000E-99"},
      {"leading zero dropped to fit", 1.0, 11, 6, Overflow::Asterisks, ".100000E+01"},
      {"too narrow", -1.0, 11, 6, Overflow::Asterisks, "***********"},
      {"too narrow, widened", -1.0, 11, 6, Overflow::Widen, "-0.100000E+01"},
      {"largest float", static_cast<double>(std::numeric_limits<float>::max()), 15, 6, Overflow::Asterisks,
       "   0.340282E+39"},
  };
  for (const auto& c : cases) EXPECT_EQ(fio::FormatE(c.value, c.w, c.d, c.overflow), c.expected) << c.what;
}

// The form is chosen from the value after rounding to d digits. From 0.1 up to below 10 to the
// power d it is fixed with d significant digits, followed by four blanks where the exponent would
// stand: 3.14159265 shows five decimals, 123456 none. So 0.09999996 rounds up into the fixed form,
// and 999999.5 rounds to 1000000 and leaves it for the exponent form. NaN has no blanks after it
// and ends at the right edge of the field.
TEST(FortranFormat, GeneralEdit) {
  const RealCase cases[] = {
      {"zero", 0.0, 16, 6, Overflow::Asterisks, "     0.00000    "},
      {"one", 1.0, 16, 6, Overflow::Asterisks, "     1.00000    "},
      {"lower bound of the fixed form", 0.1, 16, 6, Overflow::Asterisks, "    0.100000    "},
      {"below the fixed form", 0.05, 16, 6, Overflow::Asterisks, "    0.500000E-01"},
      {"just below 0.1", 0.0999999, 16, 6, Overflow::Asterisks, "    0.999999E-01"},
      {"rounds up to 0.1", 0.09999996, 16, 6, Overflow::Asterisks, "    0.100000    "},
      {"six integer digits", 123456.0, 16, 6, Overflow::Asterisks, "     123456.    "},
      {"largest fixed", 999999.4, 16, 6, Overflow::Asterisks, "     999999.    "},
      {"tie rounds up past the fixed form", 999999.5, 16, 6, Overflow::Asterisks, "    0.100000E+07"},
      {"negative", -12.5, 16, 6, Overflow::Asterisks, "    -12.5000    "},
      {"pi", 3.14159265, 16, 6, Overflow::Asterisks, "     3.14159    "},
      {"large", 1e7, 16, 6, Overflow::Asterisks, "    0.100000E+08"},
      {"negative tiny", -1.5e-20, 16, 6, Overflow::Asterisks, "   -0.150000E-19"},
      {"NaN", kNaN, 16, 6, Overflow::Asterisks, "             NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(fio::FormatG(c.value, c.w, c.d, c.overflow), c.expected) << c.what;
}

// The line starts with one blank and its parts are joined with nothing between them, so a comma
// has to be passed as a part of its own.
TEST(FortranFormat, HeaderLine) {
  EXPECT_EQ(fio::ListTextLine({"Header.."}), " Header..");
  EXPECT_EQ(fio::ListTextLine({"\"HYDSEQ\"", ",", "\"ReachLoad\""}), " \"HYDSEQ\",\"ReachLoad\"");
}

// Nine significant digits are enough to tell any two floats apart, so reading the text back must
// give the same bits. The longest text, with a sign and a two-digit exponent, takes 16 characters
// and therefore fits the width of 17.
TEST(FortranIo, SinglePrecisionRoundTripKeepsBits) {
  std::mt19937 gen(12345);
  std::uniform_int_distribution<uint32_t> bits;
  int checked = 0;
  while (checked < 20000) {
    auto v = std::bit_cast<float>(bits(gen));
    // Random bit patterns include infinities and NaNs; these are passed over without being
    // counted, so 20000 finite values are really compared.
    if (!std::isfinite(v)) continue;
    std::string text = fio::FormatE(v, 17, 9);
    fio::ListReader in("roundtrip", text);
    float back = -1;
    ASSERT_TRUE(in.Read(back));
    ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << text;
    ++checked;
  }
}

// Away from exact ties the edits agree with the correctly rounded conversion of the library.
TEST(FortranFormat, AgreesWithCorrectlyRoundedConversion) {
  std::mt19937 gen(777);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 25), decimals(0, 9), digits(1, 9);
  for (int i = 0; i < 20000; ++i) {
    double v = mantissa(gen) * std::pow(10.0, exponent(gen));
    // Every second value is cut to single precision, so its binary digits are those of a widened
    // float rather than of a full double.
    if (i % 2) v = static_cast<float>(v);
    if (i % 3 == 0) v = -v;
    char buf[400];
    int d = decimals(gen);
    // Exact ties are rounded away from zero by the edits and to even by the library: skip them.
    auto exact = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d + 150);
    // These are the 150 digits after the d that are kept. The smallest values here are near 1e-12,
    // and a double of that size ends within about 92 decimals, so the tail holds the exact rest of
    // the value. A tie is then a 5 followed by nothing but zeros.
    std::string tail(exact.ptr - 150, exact.ptr);
    if (tail.find_first_not_of('0', 1) == std::string::npos && tail[0] == '5') continue;
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
    std::string expected(buf, r.ptr);
    // The library writes no point when there are no decimals, but the F edit keeps a trailing one,
    // as in "3.".
    if (d == 0) expected += '.';
    // A value that rounds to zero loses its minus in the F edit: -0.001 with two decimals is
    // "-0.00" from the library and "0.00" here.
    if (expected[0] == '-' && expected.find_first_of("123456789") == std::string::npos) expected.erase(0, 1);
    // Width 1 with Widen yields the bare text, with no leading blanks to strip before comparing.
    std::string got = fio::FormatF(v, 1, d, Overflow::Widen);
    ASSERT_EQ(got, expected) << v << " F." << d;

    int n = digits(gen);
    // The same tie test for the E edit: n significant digits mean n - 1 after the point in
    // scientific form, and the 150 digits checked now end at the 'e' instead of at the end of the
    // text.
    exact = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, n - 1 + 150);
    std::string sciTail(std::find(buf, exact.ptr, 'e') - 150, std::find(buf, exact.ptr, 'e'));
    if (sciTail.find_first_not_of('0', 1) == std::string::npos && sciTail[0] == '5') continue;
    // The magnitude is converted without its sign, which is put back in front of "0." when the
    // expected text is assembled.
    r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, n - 1);
    std::string sci(buf, r.ptr);
    std::size_t ep = sci.find('e');
    std::string mant;
    for (std::size_t k = 0; k < ep; ++k)
      if (sci[k] != '.') mant += sci[k];
    // Moving the point before the first digit raises the exponent by one: 1.23e+01 gives the
    // digits 123 and exponent 2, thus 0.123E+02. The generated values keep it within two digits,
    // so the form without the E is not needed here.
    int e10 = std::atoi(sci.c_str() + ep + 1) + 1;
    std::string exp =
        std::string(e10 < 0 ? "-" : "+") + (std::abs(e10) < 10 ? "0" : "") + std::to_string(std::abs(e10));
    std::string expectedE = std::string(v < 0 ? "-" : "") + "0." + mant + "E" + exp;
    ASSERT_EQ(fio::FormatE(v, 1, n, Overflow::Widen), expectedE) << v << " E." << n;
  }
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(ListReader, SeparatorsEmptyValuesAndRecordsOverLines) {
  // The values 1 to 4 use a comma, blanks and both together as separators. The text has seven
  // lines, the fifth blank and the sixth ending in CR LF.
  fio::ListReader in("t.txt", "header line, ignored\n1, 2.5  3 ,4\n,,7\n8 9\n\n10\r\n11 12 rest ignored\n");
  EXPECT_TRUE(in.SkipLine());
  int32_t a = 0;
  float b = 0;
  double c = 0;
  int16_t d = 0;
  EXPECT_TRUE(in.Read(a) && in.Read(b) && in.Read(c) && in.Read(d));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2.5f);
  EXPECT_EQ(c, 3.0);
  EXPECT_EQ(d, 4);
  // Ends the read and leaves the line the last value came from, so the next Read starts on the
  // line after it.
  in.EndRead();

  // Two empty values leave their targets as they were; the read goes on to the next line.
  int32_t e = 91, f = 92, g = 0, h = 0, i = 0;
  EXPECT_TRUE(in.Read(e) && in.Read(f) && in.Read(g) && in.Read(h) && in.Read(i));
  EXPECT_EQ(e, 91);
  EXPECT_EQ(f, 92);
  EXPECT_EQ(g, 7);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(i, 9);
  in.EndRead();

  // Blank lines are passed over while a read looks for its values; CR LF ends a line.
  int32_t j = 0;
  EXPECT_TRUE(in.Read(j));
  EXPECT_EQ(j, 10);
  // The blank fifth line is counted although it was passed over, so line numbers in messages match
  // the file.
  EXPECT_EQ(in.Line(), 6);
  in.EndRead();
  int32_t k = 0, l = 0;
  EXPECT_TRUE(in.Read(k) && in.Read(l));
  EXPECT_EQ(l, 12);
  // Drops "rest ignored" as well; without this call the reader would still be in the last line and
  // not at the end.
  in.EndRead();
  EXPECT_TRUE(in.AtEnd());
  // Running out of text is reported by a false result, not by a ReadError, which is kept for
  // malformed values.
  EXPECT_FALSE(in.Read(k));
  EXPECT_FALSE(in.ValuesTaken());
  EXPECT_FALSE(in.SkipLine());
}

// EndRead with no Read before it still uses up a line, here "a". SkipLine then takes "b", which
// leaves 3 as the next value.
TEST(ListReader, ReadOfNoValuesConsumesOneLine) {
  fio::ListReader in("t.txt", "a\nb\n3\n");
  in.EndRead();
  in.SkipLine();
  int32_t v = 0;
  EXPECT_TRUE(in.Read(v));
  EXPECT_EQ(v, 3);
}

// Inside quotes of either kind, commas and blanks belong to the text, and a doubled quote stands
// for one. The second argument is the greatest length kept; a longer text is cut to it without an
// error.
TEST(ListReader, TextsQuotedAndCut) {
  fio::ListReader in("t.txt", "'a, b' \"x y\" plain,'it''s' averyverylongname\n");
  std::string s1, s2, s3, s4, s5;
  EXPECT_TRUE(in.ReadText(s1, 20) && in.ReadText(s2, 20) && in.ReadText(s3, 20) && in.ReadText(s4, 20) &&
              in.ReadText(s5, 5));
  EXPECT_EQ(s1, "a, b");
  EXPECT_EQ(s2, "x y");
  EXPECT_EQ(s3, "plain");
  EXPECT_EQ(s4, "it's");
  EXPECT_EQ(s5, "avery");
}

TEST(ListReader, NumberForms) {
  fio::ListReader in("t.txt", "+3 -4 1.5D2 .5 5. 1e-50 -2.5e+1 0.1+101 -0.25-3\n");
  int32_t i = 0, j = 0;
  double x = 0, big = 0;
  // u starts at 1 so that the zero checked below must have been stored by the read, not left from
  // the start.
  float y = 0, z = 0, u = 1, v = 0, w = 0;
  EXPECT_TRUE(in.Read(i) && in.Read(j) && in.Read(x) && in.Read(y) && in.Read(z) && in.Read(u) &&
              in.Read(v) && in.Read(big) && in.Read(w));
  EXPECT_EQ(big, 1e100);  // exponent of three digits, written without its letter
  EXPECT_EQ(w, -0.00025f);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(j, -4);
  EXPECT_EQ(x, 150.0);
  EXPECT_EQ(y, 0.5f);
  EXPECT_EQ(z, 5.0f);
  EXPECT_EQ(u, 0.0f);  // underflows to zero
  EXPECT_EQ(v, -25.0f);
}

// Selects which Read overload, or ReadText, takes the bad value, since the same text may be valid
// for one type and not for another.
enum class Target { Real, Integer, Short, Text };

struct BadCase {
  const char* what;
  const char* text;
  Target target;
  const char* message;
};

TEST(ListReader, MalformedValuesNameFileAndLine) {
  const BadCase cases[] = {
      {"not a number", "1\n2 x\n", Target::Real, "t.txt, line 2: 'x' is not a number"},
      {"integer with a point", "1\n2 2.5\n", Target::Integer, "t.txt, line 2: '2.5' is not an integer"},
      {"16-bit overflow", "1\n2 70000\n", Target::Short,
       "t.txt, line 2: '70000' does not fit a 16-bit integer"},
      {"single precision overflow", "1\n2 1e39\n", Target::Real, "t.txt, line 2: '1e39' is not a number"},
      {"quoted number", "1\n2 '3'\n", Target::Real, "t.txt, line 2: '3' is not a number"},
      {"open quote", "1\n2 'abc\n", Target::Text, "t.txt, line 2: quoted text is not closed on its line"},
  };
  for (const auto& c : cases) {
    fio::ListReader in("t.txt", c.text);
    in.SkipLine();
    int32_t n = 0;
    ASSERT_TRUE(in.Read(n)) << c.what;
    float real = 0;
    int32_t integer = 0;
    int16_t small = 0;
    std::string text;
    try {
      switch (c.target) {
        case Target::Real:
          in.Read(real);
          break;
        case Target::Integer:
          in.Read(integer);
          break;
        case Target::Short:
          in.Read(small);
          break;
        case Target::Text:
          in.ReadText(text, 10);
          break;
      }
      // Reached only when the read did not throw; without it, a bad value that was accepted would
      // pass unnoticed.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const fio::ReadError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}

TEST(ListReader, MissingFile) {
  EXPECT_FALSE(fio::ListReader::OpenFile("/nonexistent/dir/none.txt").has_value());
}

// The second argument of ParseRealField is the number of decimals implied when the field has no
// point: "15" with 15 is 15e-15, and "25e3" with 1 is 2.5e3. A written point overrides it, so
// "2.5" stays 2.5. A blank or empty field counts as zero, while unreadable text gives nullopt, so
// callers can tell the two apart.
TEST(FixedFieldRead, ImpliedDecimalsAndBlanks) {
  EXPECT_EQ(fio::ParseIntegerField("                                  42"), 42);
  EXPECT_EQ(fio::ParseIntegerField("      "), 0);
  EXPECT_EQ(fio::ParseIntegerField("  4x"), std::nullopt);
  EXPECT_EQ(fio::ParseRealField("                                  15", 15), 1.5e-14f);
  EXPECT_EQ(fio::ParseRealField("   2.5", 15), 2.5f);
  EXPECT_EQ(fio::ParseRealField("   25e3", 1), 2500.0f);
  EXPECT_EQ(fio::ParseRealField("   -1.5E2", 15), -150.0f);
  EXPECT_EQ(fio::ParseRealField("  abc", 15), std::nullopt);
  EXPECT_EQ(fio::ParseRealField("", 15), 0.0f);
}

}  // namespace
