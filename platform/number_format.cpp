#include "platform/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/error.h"

namespace tarvo::platform {

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kFixedExponentLow = -5;  // exponents above this and below 15 are written in full

// The decimal digits of |value| to 15 significant places: value = 0.digits x 10^(exponent + 1).
struct Decimal {
  std::string digits;  // 15 digits, first one non-zero unless the value is 0
  int exponent = 0;    // power of ten of the first digit
};

Decimal ToDecimal(double value) {
  // The exact decimal expansion correctly rounded to 15 digits, as printf's "%.14e" gives it, at a
  // fraction of its cost (report cells format hundreds of numbers a call).
  char buf[40];
  const auto written =
      std::to_chars(buf, buf + sizeof(buf) - 1, std::fabs(value), std::chars_format::scientific, kSignificantDigits - 1);
  *written.ptr = '\0';
  Decimal d;
  d.digits.reserve(kSignificantDigits);
  const char* p = buf;
  for (; *p != 'e' && *p != '\0'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) d.digits += *p;
  d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  if (d.digits.find_first_not_of('0') == std::string::npos) d.exponent = 0;
  return d;
}

// Digits of |value| rounded half away from zero to `decimals` places: whole part and fraction.
void RoundDecimal(double value, int decimals, std::string& whole, std::string& fraction) {
  const Decimal d = ToDecimal(value);
  // Digit k of d.digits has place value 10^(exponent - k); keep those down to 10^-decimals.
  const int keep = d.exponent + 1 + decimals;
  std::string kept;
  if (keep > 0) {
    kept = d.digits.substr(0, static_cast<size_t>(std::min(keep, kSignificantDigits)));
    kept.append(static_cast<size_t>(std::max(0, keep - kSignificantDigits)), '0');
  }
  int scale = decimals;  // kept holds the value times 10^decimals
  const bool roundUp = keep >= 0 && keep < kSignificantDigits && d.digits[static_cast<size_t>(keep)] >= '5';
  if (roundUp) {
    int k = static_cast<int>(kept.size()) - 1;
    for (; k >= 0 && kept[static_cast<size_t>(k)] == '9'; --k) kept[static_cast<size_t>(k)] = '0';
    if (k >= 0)
      ++kept[static_cast<size_t>(k)];
    else
      kept.insert(kept.begin(), '1');
  }
  if (static_cast<int>(kept.size()) < scale + 1)
    kept.insert(0, static_cast<size_t>(scale + 1) - kept.size(), '0');
  whole = kept.substr(0, kept.size() - static_cast<size_t>(scale));
  fraction = kept.substr(kept.size() - static_cast<size_t>(scale));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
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

}  // namespace

std::string FormatFloat(std::string_view picture, double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const size_t first = std::min(
      picture.size(),
      static_cast<size_t>(std::find_if(picture.begin(), picture.end(), IsPictureChar) - picture.begin()));
  size_t last = first;
  while (last < picture.size() && IsPictureChar(picture[last])) ++last;
  const std::string_view prefix = picture.substr(0, first);
  const std::string_view body = picture.substr(first, last - first);
  const std::string_view suffix = picture.substr(last);

  const size_t point = body.find('.');
  const std::string_view wholePart = body.substr(0, point);
  const std::string_view fractionPart =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  const int minWhole = static_cast<int>(std::count(wholePart.begin(), wholePart.end(), '0'));
  const bool grouped = wholePart.find(',') != std::string_view::npos;
  int required = 0;
  int decimals = 0;
  for (char c : fractionPart) {
    if (c != '0' && c != '#') continue;
    ++decimals;
    if (c == '0') required = decimals;
  }

  std::string whole;
  std::string fraction;
  RoundDecimal(value, decimals, whole, fraction);
  while (static_cast<int>(fraction.size()) > required && fraction.back() == '0') fraction.pop_back();
  const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  if (static_cast<int>(whole.size()) < minWhole)
    whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
  if (grouped)
    for (int k = static_cast<int>(whole.size()) - 3; k > 0; k -= 3)
      whole.insert(static_cast<size_t>(k), 1, ',');

  std::string out(prefix);
  if (value < 0 && !isZero) out += '-';
  out += whole;
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  out += suffix;
  return out;
}

std::string FloatToStrGeneral(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const Decimal d = ToDecimal(value);
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 && digits != "0" ? "-" : "";
  if (digits == "0") return "0";
  if (d.exponent > kFixedExponentLow && d.exponent < kSignificantDigits) {
    if (d.exponent < 0) {
      out.append("0.").append(static_cast<size_t>(-d.exponent - 1), '0').append(digits);
    } else {
      const size_t wholeDigits = static_cast<size_t>(d.exponent) + 1;
      if (digits.size() <= wholeDigits)
        out.append(digits).append(wholeDigits - digits.size(), '0');
      else
        out.append(digits, 0, wholeDigits).append(1, '.').append(digits, wholeDigits);
    }
    return out;
  }
  out.append(digits, 0, 1);
  if (digits.size() > 1) out.append(1, '.').append(digits, 1);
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
