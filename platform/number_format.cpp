#include "platform/number_format.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/decimal_powers.h"
#include "platform/error.h"

namespace tarvo::platform {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kFixedExponentLow = -5;  // exponents above this and below 15 are written in full

// The decimal digits of |value| to 15 significant places: value = 0.digits x 10^(exponent + 1).
struct Decimal {
  char digits[kSignificantDigits];  // first one non-zero unless the value is 0
  int exponent = 0;                 // power of ten of the first digit
};

using Wide = UInt128;

// The exact decimal expansion correctly rounded to 15 digits (ties to even), as printf's "%.14e"
// gives it, as an integer: |value| ~ digits x 10^(exponent - 14), 10^14 <= digits < 10^15 (digits
// and exponent 0 for a zero). Values from 1e-8 to below 1e15 are worked in 128-bit integers:
// |value| = m x 2^-s exactly, so digits = m x 10^(14 - exponent) / 2^s, rounded on its exact
// remainder. False for any other value.
bool ToDigitsExact(double value, uint64_t& digits, int& exponentOut) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  bits &= ~(uint64_t{1} << 63);
  if (bits == 0) {  // either zero
    digits = 0;
    exponentOut = 0;
    return true;
  }
  const double a = std::fabs(value);
  if (!(a >= 1e-8 && a < 1e15)) return false;
  // A normal double here: a = m / 2^shift with the implicit leading bit, 3 <= shift <= 80.
  const int biased = static_cast<int>(bits >> 52);
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int shift = 1075 - biased;
  // floor(log10(2^(binary exponent))), a first guess that is exact or one too low.
  const int binaryExponent = biased - 1023;
  // 78913 / 2^18 is log10(2) to within 1e-6, and the shift rounds towards minus infinity.
  int exponent = (binaryExponent * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = kSignificantDigits - 1 - exponent;  // -1..22
    if (scale < 0 || scale > 22) return false;
    const Wide n = static_cast<Wide>(m) * Pow10Wide(scale);
    Wide q = n >> shift;
    const Wide rest = n - (q << shift);
    if (q < kPow10[kSignificantDigits - 1]) {
      --exponent;  // the estimate of the exponent was one too high
      continue;
    }
    if (q >= kPow10[kSignificantDigits]) {
      ++exponent;
      continue;
    }
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    if (q == kPow10[kSignificantDigits]) {
      q = kPow10[kSignificantDigits - 1];
      ++exponent;
    }
    digits = static_cast<uint64_t>(q);
    exponentOut = exponent;
    return true;
  }
  return false;
}

// Writes the decimal digits of n ending just before `end`, at least `minDigits` of them (zeros in
// front); returns the first one written. A number below 2^32 is worked in narrow arithmetic.
template <class Unsigned>
[[gnu::always_inline]] inline char* WriteDigitsBackwardsOf(Unsigned n, int minDigits, char* end) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* p = end;
  while (n >= 100) {
    const unsigned pair = static_cast<unsigned>(n % 100);
    n /= 100;
    p -= 2;
    std::memcpy(p, kPairs + 2 * pair, 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * n, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  while (end - p < minDigits) *--p = '0';
  return p;
}

inline char* WriteDigitsBackwards(uint64_t n, int minDigits, char* end) {
  return WriteDigitsBackwardsOf<uint64_t>(n, minDigits, end);
}
inline char* WriteDigitsBackwards32(uint32_t n, char* end) { return WriteDigitsBackwardsOf<uint32_t>(n, 1, end); }

Decimal ToDecimal(double value) {
  Decimal d;
  uint64_t digits = 0;
  if (ToDigitsExact(value, digits, d.exponent)) {
    char buf[kSignificantDigits];
    WriteDigitsBackwards(digits, kSignificantDigits, buf + kSignificantDigits);
    std::memcpy(d.digits, buf, sizeof d.digits);
    return d;
  }
  char buf[40];
  const auto written = std::to_chars(buf, buf + sizeof(buf) - 1, std::fabs(value), std::chars_format::scientific,
                                     kSignificantDigits - 1);
  *written.ptr = '\0';
  int count = 0;
  const char* p = buf;
  bool allZero = true;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (count < kSignificantDigits) d.digits[count++] = *p;
    if (*p != '0') allZero = false;
  }
  for (; count < kSignificantDigits; ++count) d.digits[count] = '0';
  d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  if (allZero) d.exponent = 0;
  return d;
}

// Room that RoundDecimal needs beyond the decimals: 309 whole digits, a carry and the spare places.
constexpr int kRoundRoom = 320;

// Digits of |value| rounded half away from zero to `decimals` places, written to `out` as the whole
// part without leading zeros followed by exactly `decimals` fraction digits; returns the length of
// the whole part. `out` and `scratch` each hold decimals + kRoundRoom characters. Works on the
// digit characters, for any value and any number of decimals.
int RoundDecimal(double value, int decimals, char* out, char* scratch) {
  const Decimal d = ToDecimal(value);
  // Digit k of d.digits has place value 10^(exponent - k); keep those down to 10^-decimals.
  const int keep = d.exponent + 1 + decimals;
  char* kept = scratch + 1;  // the value times 10^decimals, one spare place in front for a carry
  int length = 0;
  if (keep > 0) {
    length = std::min(keep, kSignificantDigits);
    std::memcpy(kept, d.digits, static_cast<size_t>(length));
    for (; length < keep; ++length) kept[length] = '0';
  }
  if (keep >= 0 && keep < kSignificantDigits && d.digits[keep] >= '5') {
    int k = length - 1;
    for (; k >= 0 && kept[k] == '9'; --k) kept[k] = '0';
    if (k >= 0) {
      ++kept[k];
    } else {
      --kept;
      kept[0] = '1';
      ++length;
    }
  }
  // At least one whole digit, zeros padded in front.
  const int total = std::max(length, decimals + 1);
  const int pad = total - length;
  const int wholeDigits = total - decimals;
  int w = 0;
  for (int k = 0; k < wholeDigits; ++k) {
    const char c = k < pad ? '0' : kept[k - pad];
    if (w == 0 && c == '0') continue;
    out[w++] = c;
  }
  for (int k = wholeDigits; k < total; ++k) out[w + k - wholeDigits] = k < pad ? '0' : kept[k - pad];
  return w;
}

// Most report values: the 15 digits and the rounded result both fit a 64-bit integer. The same
// rounding as RoundDecimal in integer arithmetic: `scaled` = |value| x 10^decimals rounded half away
// from zero on the 15 digits. False where the value or the number of decimals is out of its reach.
constexpr int kFastDecimals = 18;
bool ScaleDecimalFast(double value, int decimals, uint64_t& scaled) {
  if (decimals > kFastDecimals) return false;
  uint64_t fifteen = 0;
  int exponent = 0;
  if (!ToDigitsExact(value, fifteen, exponent)) return false;
  scaled = 0;
  if (fifteen == 0) return true;
  const int keep = exponent + 1 + decimals;  // digits of the 15 down to 10^-decimals
  if (keep > 19) return false;               // 10^19 is the last power of ten under 2^64
  const int drop = kSignificantDigits - keep;
  if (drop <= 0) {
    scaled = fifteen * kPow10[-drop];
  } else if (drop <= kSignificantDigits) {
    const uint64_t unit = kPow10[drop];
    scaled = fifteen / unit;
    if (fifteen - scaled * unit >= unit / 2) ++scaled;  // the first dropped digit is 5 or more
  }
  return true;
}

// Decimal digits of n; 0 for 0 (callers give a zero its own text).
int DigitCount(uint64_t n) {
  const int estimate = (std::bit_width(n | 1) * 1233) >> 12;  // 1233 / 2^12 is just above log10(2)
  return estimate - (n < kPow10[estimate] ? 1 : 0) + 1;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsPictureChar(char c) { return c == '0' || c == '#' || c == ',' || c == '.'; }

// FormatFloat worked on the decimal digits, for any picture.
std::string FormatByDigits(std::string_view picture, double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // The picture in one pass: text before, the run of picture characters, text after.
  size_t first = 0;
  while (first < picture.size() && !IsPictureChar(picture[first])) ++first;
  size_t last = first;
  int minWhole = 0, decimals = 0, required = 0;
  bool grouped = false, inFraction = false;
  for (; last < picture.size() && IsPictureChar(picture[last]); ++last) {
    const char c = picture[last];
    if (inFraction) {
      if (c != '0' && c != '#') continue;
      ++decimals;
      if (c == '0') required = decimals;
    } else if (c == '.') {
      inFraction = true;
    } else if (c == '0') {
      ++minWhole;
    } else if (c == ',') {
      grouped = true;
    }
  }
  const std::string_view prefix = picture.substr(0, first);
  const std::string_view suffix = picture.substr(last);

  uint64_t scaled = 0;
  const bool isFast = ScaleDecimalFast(value, decimals, scaled);
  // The common cell: no grouping, a few decimals and a value that the integer rounding takes. Its
  // text is written in place on the stack, the digits from the last one back.
  char text[96];
  // Room: the affixes, a sign, the whole part (at most 20 digits or the picture's zeros), a point and
  // at most kFastDecimals decimals.
  if (isFast && !grouped &&
      prefix.size() + suffix.size() + static_cast<size_t>(std::max(minWhole, 20) + 2 + kFastDecimals) <= sizeof text) {
    const int digitCount = DigitCount(scaled);
    const int wholeLength = scaled == 0 ? 0 : std::max(0, digitCount - decimals);
    // Trailing zeros of the fraction are dropped down to the required decimals.
    int fractionLength = decimals;
    uint64_t shown = scaled;
    while (fractionLength > required && shown % 10 == 0) {
      shown /= 10;
      --fractionLength;
    }
    char* p = text;
    if (!prefix.empty()) p = std::copy(prefix.begin(), prefix.end(), p);
    if (scaled != 0 && value < 0) *p++ = '-';
    for (int k = wholeLength; k < minWhole; ++k) *p++ = '0';
    char* const end = p + wholeLength + (fractionLength > 0 ? 1 + fractionLength : 0);
    char* q = end;
    for (int k = 0; k < fractionLength; ++k) {
      *--q = static_cast<char>('0' + shown % 10);
      shown /= 10;
    }
    if (fractionLength > 0) *--q = '.';
    if (wholeLength > 0) WriteDigitsBackwards(shown, wholeLength, q);
    p = end;
    if (!suffix.empty()) p = std::copy(suffix.begin(), suffix.end(), p);
    return std::string(text, static_cast<size_t>(p - text));
  }

  // Any other: the digits as characters, then the text built in place and copied out once.
  constexpr int kSmall = 64;
  char outSmall[kSmall + kRoundRoom];
  std::string outLarge;
  const char* digits = outSmall;
  int wholeLength = 0;
  if (isFast) {
    char* const digitsEnd = outSmall + sizeof outSmall;
    const char* firstDigit = WriteDigitsBackwards(scaled, decimals + 1, digitsEnd);
    const char* fractionStart = digitsEnd - decimals;
    while (firstDigit < fractionStart && *firstDigit == '0') ++firstDigit;
    digits = firstDigit;
    wholeLength = static_cast<int>(fractionStart - firstDigit);
  } else {
    char scratchSmall[kSmall + kRoundRoom];
    std::string scratchLarge;
    char* out = outSmall;
    char* scratch = scratchSmall;
    if (decimals > kSmall) {
      outLarge.resize(static_cast<size_t>(decimals + kRoundRoom));
      scratchLarge.resize(static_cast<size_t>(decimals + kRoundRoom));
      out = outLarge.data();
      scratch = scratchLarge.data();
    }
    wholeLength = RoundDecimal(value, decimals, out, scratch);
    digits = out;
  }
  const char* fraction = digits + wholeLength;
  int fractionLength = decimals;
  while (fractionLength > required && fraction[fractionLength - 1] == '0') --fractionLength;
  bool isZero = wholeLength == 0;
  for (int k = 0; k < fractionLength && isZero; ++k) isZero = fraction[k] == '0';
  const int wholeZeros = std::max(0, minWhole - wholeLength);
  const int wholeWritten = wholeZeros + wholeLength;
  const size_t length = prefix.size() + 1 + static_cast<size_t>(wholeWritten + wholeWritten / 3 + 1 + fractionLength) +
                        suffix.size();
  std::string out(length, '\0');
  char* p = out.data();
  p = std::copy(prefix.begin(), prefix.end(), p);
  if (value < 0 && !isZero) *p++ = '-';
  // The whole part, with a ',' before every group of three counted from the right when grouped.
  for (int k = 0; k < wholeWritten; ++k) {
    if (grouped && k > 0 && (wholeWritten - k) % 3 == 0) *p++ = ',';
    *p++ = k < wholeZeros ? '0' : digits[k - wholeZeros];
  }
  if (fractionLength > 0) {
    *p++ = '.';
    p = std::copy(fraction, fraction + fractionLength, p);
  }
  p = std::copy(suffix.begin(), suffix.end(), p);
  out.resize(static_cast<size_t>(p - out.data()));
  return out;
}

constexpr double kFixedDirectLimit = 1e9;
constexpr double kFixedTieMargin = 1e-3;  // units of the last decimal
constexpr double kFixedScale[4] = {1.0, 10.0, 100.0, 1000.0};
constexpr std::string_view kFixedPictures[4] = {"0", "0.0", "0.00", "0.000"};

// The decimals of a fixed picture, leading '#' allowed ("##0" writes what "0" writes); -1 for any
// other picture.
inline int FixedPictureDecimals(std::string_view picture) {
  const char* p = picture.data();
  size_t n = picture.size();
  while (n > 0 && *p == '#') ++p, --n;
  // Then "0", or "0." and one to three '0' and nothing else: read by character, as this runs for
  // every report cell.
  if (n == 0 || p[0] != '0') return -1;
  if (n == 1) return 0;
  if (n < 3 || n > 5 || p[1] != '.') return -1;
  for (size_t k = 2; k < n; ++k)
    if (p[k] != '0') return -1;
  return static_cast<int>(n) - 2;
}

// The units of FixedUnits as an integer; decimals 0..3. Below 1e12 the scaled value converts to
// its whole part exactly and the fraction left is exact.
bool FixedUnitsWhole(double value, int decimals, uint64_t& units) {
  const double a = std::fabs(value);
  if (!(a < kFixedDirectLimit)) return false;
  const double scaled = a * kFixedScale[decimals];
  const auto whole = static_cast<int64_t>(scaled);  // signed: the cheaper conversions
  const double fraction = scaled - static_cast<double>(whole);
  if (!(std::fabs(fraction - 0.5) > kFixedTieMargin)) return false;
  units = static_cast<uint64_t>(fraction > 0.5 ? whole + 1 : whole);
  return true;
}

}  // namespace

std::string FormatFloat(std::string_view picture, double value) {
  const int decimals = FixedPictureDecimals(picture);
  if (decimals < 0) return FormatByDigits(picture, value);
  std::string text;
  FormatFixedTo(text, decimals, value);
  return text;
}

bool FixedUnits(double value, int decimals, double& units) {
  if (decimals < 0 || decimals > 3) return false;
  uint64_t whole = 0;
  if (!FixedUnitsWhole(value, decimals, whole)) return false;
  units = static_cast<double>(whole);
  return true;
}

namespace {

// The fixed pictures' rare cases, kept out of the common path: decimals outside 0..3, and values the
// binary path refuses.
[[gnu::cold, gnu::noinline]] void FormatFixedByPicture(std::string& out, int decimals, double value) {
  if (decimals < 0 || decimals > 3) {
    std::string picture = "0";
    if (decimals > 0) picture.append(1, '.').append(static_cast<size_t>(decimals), '0');
    out = FormatFloat(picture, value);
    return;
  }
  out = FormatByDigits(kFixedPictures[decimals], value);
}

}  // namespace

void detail::FormatFixedOutOfLine(std::string& out, int decimals, double value) {
  if (decimals < 0 || decimals > 3) return FormatFixedByPicture(out, decimals, value);
  // The text goes over the cell as clear() and append(): the cell keeps its storage, and the short
  // append is far cheaper than a general assign.
  if (value == 0.0) {  // either zero has no sign
    out.clear();
    out.append(kFixedPictures[decimals].data(), kFixedPictures[decimals].size());
    return;
  }
  uint64_t units = 0;
  if (!FixedUnitsWhole(value, decimals, units)) return FormatFixedByPicture(out, decimals, value);
  uint64_t k = units;  // below 1e12: at most 13 digits, a point and a sign
  char text[16];
  char* const end = text + sizeof text;
  char* p = end;
  for (int d = 0; d < decimals; ++d, k /= 10) *--p = static_cast<char>('0' + k % 10);
  if (decimals > 0) *--p = '.';
  if (k <= UINT32_MAX)  // nearly every cell: narrow arithmetic
    p = WriteDigitsBackwards32(static_cast<uint32_t>(k), p);
  else
    p = WriteDigitsBackwards(k, 1, p);
  if (value < 0 && units != 0) *--p = '-';
  out.clear();
  out.append(p, static_cast<size_t>(end - p));
}

void FormatFloatTo(std::string& out, std::string_view picture, double value) {
  const int decimals = FixedPictureDecimals(picture);
  if (decimals >= 0)
    FormatFixedTo(out, decimals, value);
  else
    out = FormatByDigits(picture, value);
}

std::string FloatToStrGeneral(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const Decimal d = ToDecimal(value);
  int count = kSignificantDigits;
  while (count > 1 && d.digits[count - 1] == '0') --count;
  const std::string_view digits(d.digits, static_cast<size_t>(count));
  if (digits == "0") return "0";
  std::string out = value < 0 ? "-" : "";
  if (d.exponent > kFixedExponentLow && d.exponent < kSignificantDigits) {
    if (d.exponent < 0) {
      out.append("0.").append(static_cast<size_t>(-d.exponent - 1), '0').append(digits);
    } else {
      const size_t wholeDigits = static_cast<size_t>(d.exponent) + 1;
      if (digits.size() <= wholeDigits)
        out.append(digits).append(wholeDigits - digits.size(), '0');
      else
        out.append(digits.substr(0, wholeDigits)).append(1, '.').append(digits.substr(wholeDigits));
    }
    return out;
  }
  out.append(digits.substr(0, 1));
  if (digits.size() > 1) out.append(1, '.').append(digits.substr(1));
  out.append(1, 'E').append(std::to_string(d.exponent));
  return out;
}

bool TryStrToInt(std::string_view text, int32_t& value) {
  std::string_view s = TrimBlanks(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (!s.empty() && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty() || s[0] == '+' || s[0] == '-') return false;
  if (base == 16) {
    uint32_t u = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), u, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    value = static_cast<int32_t>(negative ? 0u - u : u);
    return true;
  }
  int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if (negative) v = -v;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool TryStrToFloat(std::string_view text, double& value) {
  std::string_view s = TrimBlanks(text);
  std::string clean;
  size_t k = 0;
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
    if (s[k] == '-') clean += '-';
    ++k;
  }
  size_t mantissaDigits = 0;
  for (; k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); ++k, ++mantissaDigits) clean += s[k];
  if (k < s.size() && s[k] == '.') {
    clean += '.';
    for (++k; k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); ++k, ++mantissaDigits)
      clean += s[k];
  }
  if (mantissaDigits == 0) return false;
  if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
    clean += 'e';
    ++k;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) clean += s[k++];
    size_t exponentDigits = 0;
    for (; k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); ++k, ++exponentDigits)
      clean += s[k];
    if (exponentDigits == 0) return false;
  }
  if (k != s.size()) return false;
  double v = 0;
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) return false;
  value = v;
  return true;
}

bool TryStrToBool(std::string_view text, bool& value) {
  const std::string_view s = TrimBlanks(text);
  if (SameLetters(s, "True")) {
    value = true;
    return true;
  }
  if (SameLetters(s, "False")) {
    value = false;
    return true;
  }
  double number = 0;
  if (!TryStrToFloat(s, number)) return false;
  value = number != 0;
  return true;
}

int32_t StrToInt(std::string_view text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) throw EError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

double StrToFloat(std::string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value))
    throw EError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}

}  // namespace tarvo::platform
