#pragma once
// Fortran-style text I/O of the numerical libraries: the free-format (list-directed) reader of
// their input files and one formatter per edit descriptor of their output tables.
//
// Reading, in short:
//   auto in = fortran::ListReader::OpenFile("reaches.csv");   // nullopt: cannot be opened
//   (OpenStream reads the same way, a few lines at a time, for tables too long to hold whole)
//   in->SkipLine();                                         // a read of no values
//   int32_t seq; float q;
//   if (!in->Read(seq)) ...;                                // end of file before the value
//   if (!in->Read(q)) in->Fail("record ends early");       // throws ReadError "file, line N: ..."
//   in->EndRead();                                          // rest of the line is dropped
// Values are separated by commas and/or blanks (tabs and carriage returns count as blanks); a read
// goes on into the following lines until it has all its values; an empty value between two commas
// leaves its target unchanged. Texts are one token or a quoted string ('..' or ".."; a doubled
// quote inside stands for one), cut to their field width. A malformed value throws ReadError
// naming the file and line.
//
// Writing, in short (each call appends one field to a line being built):
//   std::string line;
//   fortran::AppendI(line, 7, 10, 2);      // I10.2  -> "        07"
//   fortran::AppendF(line, 2.5, 16, 6);    // F16.6  -> "        2.500000"
//   fortran::AppendE(line, 12.3457, 15, 6);// E15.6  -> "   0.123457E+02"
//   fortran::AppendG(line, 0.05, 16, 6);   // G16.6  -> "    0.500000E-01"
// Values are rounded from their exact binary value to the field's digits, halves away from zero.
// A value that rounds to zero is written without a minus sign. A value too wide for its field is
// written as w asterisks (Overflow::Asterisks) or in the narrowest wider field that holds it
// (Overflow::Widen, for comma-separated tables whose readers split on commas). Non-finite values
// are written "NaN", "Infinity" / "-Infinity" ("Inf" / "-Inf" in narrow fields), right-aligned.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvo::platform::fortran {

// ---------------------------------------------------------------------------------------------
// Reading

class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ListReader {
 public:
  // `source` names the text in messages (normally the file name).
  ListReader(std::string source, std::string text);
  // Reads the whole file; nullopt when it cannot be opened or read.
  static std::optional<ListReader> OpenFile(const std::string& path);
  // Reads the file piece by piece as the reads go on, a few whole lines at a time, so that a long
  // table costs no more memory than a short one; nullopt when it cannot be opened. A read error
  // later throws ReadError.
  static std::optional<ListReader> OpenStream(const std::string& path);

  // True when no line is left for a read to start on.
  bool AtEnd() { return pos_ >= text_.size() && !Refill(); }
  // A read of no values: consumes one line. False when there was no line left.
  bool SkipLine();

  // One value of the current read. False when the text ends before the value is found (the
  // target is unchanged); true for a value or an empty value (target unchanged). Throws ReadError
  // for a token that is not a value of the target's type or does not fit it.
  bool Read(int32_t& value);
  bool Read(int16_t& value);
  bool Read(float& value);
  bool Read(double& value);
  // As many reads of one value each as `values` holds, in one call; the count taken before the
  // text ended (values past it are unchanged).
  std::size_t Read(std::span<float> values);
  // A text of at most `width` characters; longer texts keep their leading characters.
  bool ReadText(std::string& value, std::size_t width);
  // Ends the current read: the rest of the line it stopped in is dropped and the next read starts
  // on the following line. A read that took no value consumes one line.
  void EndRead();

  // True once the current read has taken at least one value (empty values included).
  bool ValuesTaken() const { return taken_; }
  // Bytes from the reader's position to the end of the file (as the file stood when it was
  // opened), for sizing storage.
  std::size_t BytesLeft() const;
  // Line number (1-based) of the position the reader stands at.
  int Line() const { return line_; }
  const std::string& Source() const { return source_; }
  // Throws ReadError "<source>, line <n>: <what>" for the current line or a given one (such as the
  // line a record began on).
  [[noreturn]] void Fail(std::string_view what) const { FailAt(line_, what); }
  [[noreturn]] void FailAt(int line, std::string_view what) const;

 private:
  using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
  ListReader(std::string source, FileHandle stream);
  // Streaming only: replaces the text, all of which has been read, by the next whole lines of
  // the file. False at the end of the file (and always when not streaming).
  bool Refill();

  enum class Token { Value, Empty, End };
  // Passes over blanks, line ends and the separator of the previous value to the start of the
  // next value; TakeToken from there takes the token (NextToken does both).
  Token StartValue();
  // StartValue for the common case of a number right after its comma (or first on its line), where
  // nothing else is to be skipped; false, with nothing consumed, for anything else.
  bool StartNumberAtOnce();
  // The start of the next number by either road: End at the end of input, Empty for an empty field.
  Token StartNumber();
  Token TakeToken(std::string_view& token, bool& quoted);
  Token NextToken(std::string_view& token, bool& quoted);
  // A plain number parsed where the reader stands; false (nothing consumed) for anything else.
  template <class Number>
  bool ParseInPlace(Number& value);
  template <class Int>
  bool ReadInteger(Int& value);
  template <class Real>
  bool ReadReal(Real& value);

  std::string source_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool afterValue_ = false;  // a value was taken and its separator is not yet consumed
  bool taken_ = false;
  bool started_ = false;
  std::string scratch_;  // unquoted text of a quoted token
  FileHandle stream_{nullptr, &std::fclose};
  std::string pending_;  // streaming: what was read after the last line end of text_
  std::string piece_;    // streaming: the buffer of each read
  std::size_t unread_ = 0;  // streaming: bytes of the file not yet read, by its size when opened
};

// Fixed-width field reads (edits Iw and Fw.d on input): blanks are ignored and an all-blank
// field is 0; a real written without a decimal point is a count of 10^-decimals units ("15"
// in a field with 15 decimals reads as 1.5e-14). nullopt when the field is not a number.
std::optional<int32_t> ParseIntegerField(std::string_view field);
std::optional<float> ParseRealField(std::string_view field, int decimals);

// ---------------------------------------------------------------------------------------------
// Writing

enum class Overflow { Asterisks, Widen };

// Iw.m: integer right-aligned in w characters with at least m digits (Iw is Iw.1; with m = 0
// the value 0 is written as blanks).
void AppendI(std::string& out, int64_t value, int w, int m = 1, Overflow overflow = Overflow::Asterisks);
// Fw.d: fixed point with d decimals, right-aligned in w characters ("0." before a fraction when
// there is room for it; with d = 0 the point ends the number).
void AppendF(std::string& out, double value, int w, int d, Overflow overflow = Overflow::Asterisks);
// Ew.d: mantissa 0.ddd (d digits), then E and a signed two-digit exponent; exponents of three
// digits drop the E (0.123457+100).
void AppendE(std::string& out, double value, int w, int d, Overflow overflow = Overflow::Asterisks);
// Gw.d: a value whose magnitude rounded to d significant digits lies in [0.1, 10^d) is written
// in fixed point with d significant digits in w - 4 characters followed by 4 blanks (zero as
// 0.000.. with d - 1 decimals); any other value as Ew.d.
void AppendG(std::string& out, double value, int w, int d, Overflow overflow = Overflow::Asterisks);

inline std::string FormatI(int64_t v, int w, int m = 1, Overflow o = Overflow::Asterisks) {
  std::string s;
  AppendI(s, v, w, m, o);
  return s;
}
inline std::string FormatF(double v, int w, int d, Overflow o = Overflow::Asterisks) {
  std::string s;
  AppendF(s, v, w, d, o);
  return s;
}
inline std::string FormatE(double v, int w, int d, Overflow o = Overflow::Asterisks) {
  std::string s;
  AppendE(s, v, w, d, o);
  return s;
}
inline std::string FormatG(double v, int w, int d, Overflow o = Overflow::Asterisks) {
  std::string s;
  AppendG(s, v, w, d, o);
  return s;
}

// A free-format line of texts: one blank, then the texts with nothing between them.
std::string ListTextLine(std::initializer_list<std::string_view> texts);

}  // namespace tarvo::platform::fortran
