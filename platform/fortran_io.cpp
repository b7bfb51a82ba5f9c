#include "platform/fortran_io.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/decimal_powers.h"

namespace tarvo::platform::fortran {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool IsSeparator(char c) { return IsBlank(c) || c == ',' || c == '\n'; }

std::string Quoted(std::string_view token) {
  constexpr std::size_t kShown = 40;  // long tokens are cut in messages
  std::string s = "'";
  s.append(token.substr(0, kShown));
  if (token.size() > kShown) s += "...";
  return s + "'";
}

// Fortran writes exponents with D (and Q) as well as E, and three-digit exponents without a
// letter (0.1+100); a '+' may stand before the mantissa.
std::string_view NormaliseExponent(std::string_view token, std::string& buffer) {
  std::size_t bare = std::string_view::npos;  // a sign that starts an exponent without a letter
  for (std::size_t i = 1; i < token.size(); ++i) {
    const char before = token[i - 1];
    if ((token[i] == '+' || token[i] == '-') &&
        (std::isdigit(static_cast<unsigned char>(before)) || before == '.')) {
      bare = i;
      break;
    }
  }
  if (bare == std::string_view::npos && token.find_first_of("dDqQ") == std::string_view::npos) return token;
  buffer.assign(token);
  if (bare != std::string_view::npos) buffer.insert(bare, 1, 'e');
  for (char& c : buffer)
    if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'e';
  return buffer;
}

std::string_view NormaliseReal(std::string_view token, std::string& buffer) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  return NormaliseExponent(token, buffer);
}

template <class Real>
bool ParseReal(std::string_view token, Real& value) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  Real v{};
  const char* last = token.data() + token.size();
  std::from_chars_result parsed = std::from_chars(token.data(), last, v);
  std::string buffer;
  if (parsed.ptr != last) {
    // Only a token that the plain parse stops inside can hold a Fortran exponent form: it is
    // normalised then, so that the common token is scanned once.
    const std::string_view normal = NormaliseExponent(token, buffer);
    if (normal.data() == token.data()) return false;  // nothing to normalise: not a number
    token = normal;
    last = token.data() + token.size();
    parsed = std::from_chars(token.data(), last, v);
  }
  const auto [end, ec] = parsed;
  if (token.empty()) return false;
  if (ec == std::errc::result_out_of_range && end == last) {
    // Too small a value underflows to zero or a subnormal, as on input in Fortran; too large a
    // value is refused.
    double wide = std::strtod(std::string(token).c_str(), nullptr);
    if (std::fabs(wide) >= 1.0) return false;
    value = static_cast<Real>(wide);
    return true;
  }
  if (ec != std::errc() || end != last) return false;
  value = v;
  return true;
}

template <class Int>
bool ParseInteger(std::string_view token, Int& value) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return false;
  Int v{};
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || end != token.data() + token.size()) return false;
  value = v;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ListReader

ListReader::ListReader(std::string source, std::string text)
    : source_(std::move(source)), text_(std::move(text)) {}

ListReader::ListReader(std::string source, FileHandle stream)
    : source_(std::move(source)), stream_(std::move(stream)) {}

std::optional<ListReader> ListReader::OpenFile(const std::string& path) {
  FileHandle f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return std::nullopt;
  std::string text;
  // One read of the file's size; whatever else it holds (a pipe, a file still growing) after it.
  struct stat info {};
  if (::fstat(::fileno(f.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    text.resize(static_cast<std::size_t>(info.st_size));
    text.resize(std::fread(text.data(), 1, text.size(), f.get()));
  }
  char buf[1 << 16];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) text.append(buf, n);
  if (std::ferror(f.get())) return std::nullopt;
  return ListReader(path, std::move(text));
}

std::optional<ListReader> ListReader::OpenStream(const std::string& path) {
  FileHandle f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return std::nullopt;
  ListReader reader(path, std::move(f));
  struct stat info {};
  if (::fstat(::fileno(reader.stream_.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    reader.unread_ = static_cast<std::size_t>(info.st_size);
  try {
    reader.Refill();  // a name that opens but cannot be read (a folder) is refused as OpenFile does
  } catch (const ReadError&) {
    return std::nullopt;
  }
  return reader;
}

bool ListReader::Refill() {
  if (!stream_) return false;
  constexpr std::size_t kPiece = 1 << 18;
  text_.clear();
  pos_ = 0;
  piece_.resize(kPiece);  // kept from one refill to the next
  for (;;) {
    const std::size_t n = std::fread(piece_.data(), 1, piece_.size(), stream_.get());
    unread_ -= std::min(unread_, n);
    if (n == 0) {
      if (std::ferror(stream_.get())) Fail("the file cannot be read");
      stream_.reset();
      text_.swap(pending_);  // a last line without a line end
      pending_ = std::string();
      piece_ = std::string();
      unread_ = 0;
      return !text_.empty();
    }
    const std::string_view got(piece_.data(), n);
    const std::size_t lineEnd = got.rfind('\n');
    if (lineEnd == std::string_view::npos) {
      pending_.append(got);  // a line longer than the piece
      continue;
    }
    text_.swap(pending_);
    text_.append(got.substr(0, lineEnd + 1));
    pending_.assign(got.substr(lineEnd + 1));
    return true;
  }
}

std::size_t ListReader::BytesLeft() const {
  return (pos_ < text_.size() ? text_.size() - pos_ : 0) + pending_.size() + unread_;
}

void ListReader::FailAt(int line, std::string_view what) const {
  throw ReadError(source_ + ", line " + std::to_string(line) + ": " + std::string(what));
}

bool ListReader::SkipLine() {
  if (AtEnd()) return false;
  started_ = false;
  EndRead();
  return true;
}

void ListReader::EndRead() {
  // Both a read that took values and one that took none end by leaving their line.
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  if (pos_ < text_.size()) {
    ++pos_;
    ++line_;
  }
  afterValue_ = false;
  taken_ = false;
  started_ = false;
}

ListReader::Token ListReader::StartValue() {
  started_ = true;
  auto skipBlanks = [this] {
    for (;;) {
      while (pos_ < text_.size() && (IsBlank(text_[pos_]) || text_[pos_] == '\n')) {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
      }
      // The text holds whole lines, so a token never runs past its end.
      if (pos_ < text_.size() || !Refill()) return;
    }
  };
  skipBlanks();
  if (afterValue_ && pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;  // the separator of the previous value
    skipBlanks();
  }
  afterValue_ = true;
  if (pos_ >= text_.size()) {
    afterValue_ = false;
    return Token::End;
  }
  taken_ = true;
  if (text_[pos_] == ',') return Token::Empty;  // this comma ends the empty value
  return Token::Value;
}

ListReader::Token ListReader::NextToken(std::string_view& token, bool& quoted) {
  quoted = false;
  const Token start = StartValue();
  if (start != Token::Value) return start;
  return TakeToken(token, quoted);
}

ListReader::Token ListReader::TakeToken(std::string_view& token, bool& quoted) {
  quoted = false;
  char c = text_[pos_];
  if (c == '\'' || c == '"') {
    quoted = true;
    scratch_.clear();
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("quoted text is not closed on its line");
      if (text_[pos_] == c) {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == c) {
          scratch_ += c;
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      scratch_ += text_[pos_++];
    }
    token = scratch_;
    return Token::Value;
  }
  std::size_t start = pos_;
  while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
  token = std::string_view(text_).substr(start, pos_ - start);
  return Token::Value;
}

bool ListReader::StartNumberAtOnce() {
  if (pos_ + 1 >= text_.size()) return false;
  auto numberStart = [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; };
  std::size_t at = pos_;
  if (afterValue_) {
    if (text_[at] != ',') return false;
    ++at;
  }
  if (!numberStart(text_[at])) return false;
  pos_ = at;
  started_ = taken_ = afterValue_ = true;
  return true;
}

namespace {

// A plain decimal of at most seven significant digits and ten decimals ("-12.5", "0.0625", "7"),
// the common single-precision value of a table: m / 10^k with m and 10^k both exact floats, whose
// quotient, taken in double precision and rounded once to single, is the correctly rounded value
// (double has more than twice the digits of single). nullptr for anything else.
const char* ParseShortDecimal(const char* p, const char* end, float& value) {
  constexpr uint32_t kExactMantissa = 1u << 24;
  constexpr int kMaxDecimals = 10;  // 10^10 = 2^10 x 5^10 is still an exact float
  constexpr double kPow10[kMaxDecimals + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  uint32_t m = 0;
  int decimals = 0;
  bool digits = false, point = false;
  for (; p < end; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9') {
      m = m * 10 + static_cast<uint32_t>(c - '0');
      if (m >= kExactMantissa) return nullptr;
      digits = true;
      if (point && ++decimals > kMaxDecimals) return nullptr;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return nullptr;
  const auto v = static_cast<float>(static_cast<double>(m) / kPow10[decimals]);
  value = negative ? -v : v;
  return p;
}

template <class Number>
std::from_chars_result ParseNumber(const char* at, const char* end, Number& value) {
  if constexpr (std::is_same_v<Number, float>) {
    if (const char* stop = ParseShortDecimal(at, end, value)) return {stop, std::errc()};
  }
  return std::from_chars(at, end, value);
}

}  // namespace

template <class Number>
bool ListReader::ParseInPlace(Number& value) {
  // The common value is parsed where it stands, in one pass; anything else (a sign, an exponent
  // form, a value out of range, a quote, a malformed token) goes the way of the whole token.
  const char* at = text_.data() + pos_;
  const char* end = text_.data() + text_.size();
  Number v{};
  const auto [stop, ec] = ParseNumber(at, end, v);
  if (ec != std::errc() || (stop != end && !IsSeparator(*stop))) return false;
  value = v;
  pos_ = static_cast<std::size_t>(stop - text_.data());
  return true;
}

ListReader::Token ListReader::StartNumber() { return StartNumberAtOnce() ? Token::Value : StartValue(); }

template <class Int>
bool ListReader::ReadInteger(Int& value) {
  std::string_view token;
  bool quoted;
  const Token start = StartNumber();
  if (start != Token::Value) return start == Token::Empty;
  if (ParseInPlace(value)) return true;
  TakeToken(token, quoted);
  if (quoted || !ParseInteger(token, value)) {
    long long wide;
    if (!quoted && ParseInteger(token, wide))
      Fail(Quoted(token) + " does not fit a " + std::to_string(sizeof(Int) * 8) + "-bit integer");
    Fail(Quoted(token) + " is not an integer");
  }
  return true;
}

template <class Real>
bool ListReader::ReadReal(Real& value) {
  std::string_view token;
  bool quoted;
  const Token start = StartNumber();
  if (start != Token::Value) return start == Token::Empty;
  if (ParseInPlace(value)) return true;
  TakeToken(token, quoted);
  if (quoted || !ParseReal(token, value)) Fail(Quoted(token) + " is not a number");
  return true;
}

std::size_t ListReader::Read(std::span<float> values) {
  std::size_t k = 0;
  while (k < values.size() && ReadReal(values[k])) ++k;
  return k;
}

bool ListReader::Read(int32_t& value) { return ReadInteger(value); }
bool ListReader::Read(int16_t& value) { return ReadInteger(value); }
bool ListReader::Read(float& value) { return ReadReal(value); }
bool ListReader::Read(double& value) { return ReadReal(value); }

bool ListReader::ReadText(std::string& value, std::size_t width) {
  std::string_view token;
  bool quoted;
  switch (NextToken(token, quoted)) {
    case Token::End:
      return false;
    case Token::Empty:
      return true;
    case Token::Value:
      break;
  }
  value.assign(token.substr(0, width));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Fixed-width field reads

std::optional<int32_t> ParseIntegerField(std::string_view field) {
  std::string packed;
  for (char c : field)
    if (!IsBlank(c)) packed += c;
  if (packed.empty()) return 0;
  int32_t v = 0;
  if (!ParseInteger(std::string_view(packed), v)) return std::nullopt;
  return v;
}

std::optional<float> ParseRealField(std::string_view field, int decimals) {
  std::string packed;
  for (char c : field)
    if (!IsBlank(c)) packed += c;
  if (packed.empty()) return 0.0f;
  std::string buffer;
  std::string_view token = NormaliseReal(packed, buffer);
  std::string text(token);
  if (text.find('.') == std::string::npos) {
    // Implied decimals: shift the decimal exponent by the field's decimal count.
    std::size_t e = text.find_first_of("eE");
    long exponent = 0;
    if (e != std::string::npos) {
      int32_t ex = 0;
      if (!ParseInteger(std::string_view(text).substr(e + 1), ex)) return std::nullopt;
      exponent = ex;
      text.resize(e);
    }
    if (text.empty() || text == "-" || text == "+") return std::nullopt;
    text += 'e';
    text += std::to_string(exponent - decimals);
  }
  float v = 0;
  if (!ParseReal(std::string_view(text), v)) return std::nullopt;
  return v;
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// Whether |v| x 10^k lies exactly halfway between two integers. With |v| = m x 2^e (m odd),
// 2 |v| 10^k = m 5^k 2^(e+k+1) is an odd integer only when e + k + 1 = 0 and, for k < 0,
// 5^-k divides m.
bool IsHalfway(double v, int k) {
  if (v == 0 || !std::isfinite(v)) return false;
  int e2;
  double f = std::frexp(std::fabs(v), &e2);
  auto m = static_cast<uint64_t>(std::ldexp(f, 53));
  int e = e2 - 53;
  int tz = std::countr_zero(m);
  m >>= tz;
  e += tz;
  if (e + k + 1 != 0) return false;
  if (k >= 0) return true;
  if (-k > 22) return false;  // 5^23 exceeds any 53-bit mantissa
  uint64_t p = 1;
  for (int i = 0; i < -k; ++i) p *= 5;
  return m % p == 0;
}

// Adds one unit in the last digit of a digit string (a '.' is passed over); a carry out of the
// first digit prepends a '1'.
void IncrementDigits(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] != '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  s.insert(s.begin(), '1');
}

std::string ToChars(double a, std::chars_format fmt, int precision) {
  // Up to 309 integer digits of a double, the point, the decimals and an exponent.
  std::string buf(340 + static_cast<std::size_t>(precision), '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, fmt, precision);
  buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
  return buf;
}

using u128 = UInt128;  // exact rounding of scaled values

int BitLength(u128 x) {
  auto hi = static_cast<uint64_t>(x >> 64);
  return hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(static_cast<uint64_t>(x));
}

// round(a x 10^k), halves away from zero, computed exactly from a = m 2^e in 128-bit integers;
// false when the numbers do not fit (the caller then takes the slower decimal conversion).
bool RoundScaled(double a, int k, u128& q) {
  constexpr int kMaxPow = 38;  // 10^38 < 2^127
  if (a == 0) {
    q = 0;
    return true;
  }
  if (k > kMaxPow || k < -kMaxPow) return false;
  int e2;
  double f = std::frexp(a, &e2);
  u128 m = static_cast<uint64_t>(std::ldexp(f, 53));
  int e = e2 - 53;
  if (k >= 0) {
    // a x 10^k = m 10^k 2^e: a shift, with the bits shifted out deciding the rounding.
    if (BitLength(m) + BitLength(Pow10Wide(k)) > 127) return false;
    u128 num = m * Pow10Wide(k);
    if (e >= 0) {
      if (BitLength(num) + e > 127) return false;
      q = num << e;
      return true;
    }
    if (-e > 127) {
      q = 0;  // below 2^-127 of a unit: m 10^k < 2^127 cannot reach a half
      return true;
    }
    const u128 half = u128{1} << (-e - 1);
    q = num >> -e;
    if ((num & ((half << 1) - 1)) >= half) ++q;
    return true;
  }
  u128 num = m, den = Pow10Wide(-k);  // a x 10^k = num / den
  if (e >= 0) {
    if (BitLength(num) + e > 127) return false;
    num <<= e;
  } else {
    if (BitLength(den) - e > 127) {
      // So small a value that it rounds to 0 whenever the shift would overflow the divisor.
      if (BitLength(num) + 2 < BitLength(den) - e) {
        q = 0;
        return true;
      }
      return false;
    }
    den <<= -e;
  }
  q = num / den;
  u128 r = num % den;
  if (r >= den - r) ++q;  // 2r >= den: a half or more rounds up
  return true;
}

std::string Decimal(u128 q) {
  if (static_cast<uint64_t>(q >> 64) == 0) return std::to_string(static_cast<uint64_t>(q));
  char buf[40];
  char* p = buf + sizeof buf;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(q % 10));
    q /= 10;
  } while (q != 0);
  return std::string(p, buf + sizeof buf);
}


// round(a x 10^d) for finite a >= 0 and 0 <= d <= 19 when the result fits 64 bits; the common
// case of fixed-point fields, without division.
bool RoundScaledFast(double a, int d, uint64_t& q) {
  const auto bits = std::bit_cast<uint64_t>(a);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t m = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  const u128 num = static_cast<u128>(m) * kPow10[d];  // below 2^117
  u128 r;
  if (e >= 0) {
    if (e > 63 || BitLength(num) + e > 64) return false;
    r = num << e;
  } else if (-e > 120) {
    r = 0;  // num < 2^117 stays below a half
  } else {
    const u128 half = u128{1} << (-e - 1);
    r = num >> -e;
    if ((num & ((half << 1) - 1)) >= half) ++r;
  }
  if (static_cast<uint64_t>(r >> 64) != 0) return false;
  q = static_cast<uint64_t>(r);
  return true;
}

// |a| rounded to d decimals, halves away from zero: "123.45" (d = 0: "123").
std::string FixedDigits(double a, int d) {
  u128 q;
  if (RoundScaled(a, d, q)) {
    std::string digits = Decimal(q);
    if (d == 0) return digits;
    const auto dd = static_cast<std::size_t>(d);
    std::string s;
    s.reserve(digits.size() + dd + 2);
    if (digits.size() <= dd) {
      s += "0.";
      s.append(dd - digits.size(), '0');
      s += digits;
    } else {
      s.append(digits, 0, digits.size() - dd);
      s += '.';
      s.append(digits, digits.size() - dd, dd);
    }
    return s;
  }
  if (!IsHalfway(a, d)) return ToChars(a, std::chars_format::fixed, d);
  std::string s = ToChars(a, std::chars_format::fixed, d + 1);  // exact, ends in 5
  s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  IncrementDigits(s);
  return s;
}

// |a| rounded to n significant digits, halves away from zero, as 0.DIGITS x 10^exp10.
void SignificantDigits(double a, int n, std::string& digits, int& exp10) {
  n = std::max(n, 1);  // a mantissa has at least one digit
  digits.clear();
  if (a == 0) {
    digits.assign(static_cast<std::size_t>(n), '0');
    exp10 = 0;
    return;
  }
  {
    // a lies in [2^(e2-1), 2^e2): the estimate of its decimal exponent is off by at most one.
    int e2;
    std::frexp(a, &e2);
    int e = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120));
    const u128 low = n <= 20 ? u128{kPow10[n - 1]} : Pow10Wide(n - 1);
    const u128 high = n <= 19 ? u128{kPow10[n]} : Pow10Wide(n);
    for (int attempt = 0; attempt < 3; ++attempt) {
      u128 q;
      const int k = n - 1 - e;
      uint64_t fast;
      if (k >= 0 && k <= 19 && RoundScaledFast(a, k, fast))
        q = fast;
      else if (!RoundScaled(a, k, q))
        break;
      if (q < low) {
        --e;
      } else if (q > high) {
        ++e;
      } else if (q == high) {  // rounded up to the next power of ten
        digits.assign(static_cast<std::size_t>(n), '0');
        digits[0] = '1';
        exp10 = e + 2;
        return;
      } else {
        digits = Decimal(q);
        exp10 = e + 1;
        return;
      }
    }
  }
  // The exponent of the unrounded value: 17 significant digits never round a double up to the
  // next power of ten.
  std::string wide = ToChars(a, std::chars_format::scientific, 16);
  int e = std::atoi(wide.c_str() + wide.find('e') + 1);
  int k = (n - 1) - e;
  std::string s;
  if (IsHalfway(a, k)) {
    s = ToChars(a, std::chars_format::scientific, n);  // exact, n + 1 digits ending in 5
    std::size_t ep = s.find('e');
    std::string mant = s.substr(0, ep);
    mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
    IncrementDigits(mant);
    for (char c : mant)
      if (c != '.') digits += c;
    if (digits.size() > static_cast<std::size_t>(n)) {  // 9.99..5 became 10.00..
      digits.pop_back();
      ++e;
    }
  } else {
    s = ToChars(a, std::chars_format::scientific, n - 1);
    std::size_t ep = s.find('e');
    for (std::size_t i = 0; i < ep; ++i)
      if (s[i] != '.') digits += s[i];
    e = std::atoi(s.c_str() + ep + 1);
  }
  exp10 = e + 1;
}

void Emit(std::string& out, const std::string& text, int w, Overflow overflow) {
  auto len = static_cast<int>(text.size());
  if (len > w) {
    if (overflow == Overflow::Asterisks)
      out.append(static_cast<std::size_t>(std::max(w, 0)), '*');
    else
      out += text;
    return;
  }
  out.append(static_cast<std::size_t>(w - len), ' ');
  out += text;
}

bool EmitNonFinite(std::string& out, double v, int w, Overflow overflow) {
  if (std::isfinite(v)) return false;
  if (std::isnan(v)) {
    Emit(out, "NaN", w, overflow);
  } else {
    std::string longForm = v < 0 ? "-Infinity" : "Infinity";
    std::string shortForm = v < 0 ? "-Inf" : "Inf";
    Emit(out, static_cast<int>(longForm.size()) <= w ? longForm : shortForm, w, overflow);
  }
  return true;
}

std::string Signed(bool negative, std::string_view body) {
  std::string text;
  text.reserve(body.size() + 1);
  if (negative) text.push_back('-');
  text.append(body);
  return text;
}

bool AllZero(std::string_view digits) {
  for (char c : digits)
    if (c >= '1' && c <= '9') return false;
  return true;
}

}  // namespace

void AppendI(std::string& out, int64_t value, int w, int m, Overflow overflow) {
  if (m == 0 && value == 0) {
    out.append(static_cast<std::size_t>(std::max(w, 0)), ' ');
    return;
  }
  uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  {
    // A value that fits its field, built in place.
    char digits[24];
    const auto nd = static_cast<int>(std::to_chars(digits, digits + sizeof digits, mag).ptr - digits);
    const int zeros = std::max(m - nd, 0);
    const int len = (value < 0 ? 1 : 0) + zeros + nd;
    if (len <= w) {
      out.append(static_cast<std::size_t>(w - len), ' ');
      if (value < 0) out += '-';
      out.append(static_cast<std::size_t>(zeros), '0');
      out.append(digits, static_cast<std::size_t>(nd));
      return;
    }
  }
  std::string digits = std::to_string(mag);
  if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  if (value < 0) digits.insert(digits.begin(), '-');
  Emit(out, digits, w, overflow);
}

void AppendF(std::string& out, double value, int w, int d, Overflow overflow) {
  if (EmitNonFinite(out, value, w, overflow)) return;
  uint64_t q;
  if (d >= 0 && d <= 19 && RoundScaledFast(std::fabs(value), d, q)) {
    char digits[24];
    const auto nd = static_cast<int>(std::to_chars(digits, digits + sizeof digits, q).ptr - digits);
    const int intDigits = nd > d ? nd - d : 0;  // 0: the integer part is the optional zero
    const bool negative = std::signbit(value) && q != 0;
    const int bare = (negative ? 1 : 0) + intDigits + 1 + d;  // without an optional zero
    const bool zero = intDigits == 0 && (overflow == Overflow::Widen || bare + 1 <= w || d == 0);
    const int len = bare + (zero ? 1 : 0);
    if (len > w && overflow == Overflow::Asterisks) {
      out.append(static_cast<std::size_t>(std::max(w, 0)), '*');
      return;
    }
    char text[48];  // sign, 20 digits, point, up to 19 decimals
    char* p = text;
    if (negative) *p++ = '-';
    if (zero) *p++ = '0';
    p = std::copy(digits, digits + intDigits, p);
    *p++ = '.';
    if (nd < d) p = std::fill_n(p, d - nd, '0');
    p = std::copy(digits + (nd - std::min(nd, d)), digits + nd, p);
    if (len < w) out.append(static_cast<std::size_t>(w - len), ' ');
    out.append(text, static_cast<std::size_t>(p - text));
    return;
  }
  std::string s = FixedDigits(std::fabs(value), d);
  if (d == 0) s += '.';
  bool negative = std::signbit(value) && !AllZero(s);
  std::string text = Signed(negative, s);
  // The zero before the point is optional: drop it rather than overflow the field (a widened
  // field keeps it).
  if (static_cast<int>(text.size()) > w && overflow == Overflow::Asterisks && s.size() > 1 && s[0] == '0' &&
      s[1] == '.')
    text = Signed(negative, std::string_view(s).substr(1));
  Emit(out, text, w, overflow);
}

void AppendE(std::string& out, double value, int w, int d, Overflow overflow) {
  if (EmitNonFinite(out, value, w, overflow)) return;
  std::string digits;
  int exp10;
  SignificantDigits(std::fabs(value), d, digits, exp10);
  int ae = std::abs(exp10);
  std::string body = ".";
  body += digits;
  if (ae <= 99) body += 'E';  // three-digit exponents take the place of the E
  body += exp10 < 0 ? '-' : '+';
  if (ae < 10) body += '0';
  body += std::to_string(ae);
  bool negative = std::signbit(value) && value != 0;
  std::string text = Signed(negative, "0" + body);
  if (static_cast<int>(text.size()) > w && overflow == Overflow::Asterisks) text = Signed(negative, body);
  Emit(out, text, w, overflow);
}

void AppendG(std::string& out, double value, int w, int d, Overflow overflow) {
  if (EmitNonFinite(out, value, w, overflow)) return;
  constexpr int kTrailingBlanks = 4;
  std::string digits;
  int exp10;
  SignificantDigits(std::fabs(value), d, digits, exp10);
  if (value == 0) exp10 = 1;  // zero: d - 1 decimals
  if (exp10 < 0 || exp10 > d) {
    AppendE(out, value, w, d, overflow);
    return;
  }
  std::string fixed = exp10 == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(exp10));
  fixed += '.';
  fixed += digits.substr(static_cast<std::size_t>(exp10));
  bool negative = std::signbit(value) && value != 0;
  std::string text = Signed(negative, fixed);
  int fw = w - kTrailingBlanks;
  if (static_cast<int>(text.size()) > fw && overflow == Overflow::Asterisks) {
    out.append(static_cast<std::size_t>(std::max(w, 0)), '*');
    return;
  }
  Emit(out, text, fw, overflow);
  out.append(kTrailingBlanks, ' ');
}

std::string ListTextLine(std::initializer_list<std::string_view> texts) {
  std::string line = " ";
  for (std::string_view t : texts) line += t;
  return line;
}

}  // namespace tarvo::platform::fortran
