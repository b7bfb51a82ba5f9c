#include "farm/data/float_compare.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <string>

#include "platform/number_format.h"

namespace tarvo::farm {

namespace {

constexpr double kTruncateFloor = 0.0001;  // magnitudes at or below it truncate to 0
constexpr int kMonthsPerYear = 12;

// The tolerance is formed in extended precision and kept as a double.
double SameValueTolerance(double a, double b) {
  const long double relative =
      std::min(std::fabs(static_cast<long double>(a)), std::fabs(static_cast<long double>(b))) *
      static_cast<long double>(kFloatTolerance);
  return std::max(kFloatTolerance, static_cast<double>(relative));
}

bool Same(double a, double b) {
  const long double hi = std::max(a, b);
  const long double lo = std::min(a, b);
  return hi - lo <= static_cast<long double>(SameValueTolerance(a, b));
}

// Nearest integer under the processor's round-to-nearest-even mode.
long double RoundHalfEven(long double x) { return static_cast<long double>(std::llrint(x)); }

// Read from the bits, so that no FE_INEXACT is raised for a fraction.
bool IsWholeNoFlags(double x) {
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  if (exponent >= 52) return true;  // also infinities and NaN; callers bound |x| first
  if (exponent < 0) return (bits << 1) == 0;  // only zero
  const uint64_t fraction = bits & ((uint64_t{1} << (52 - exponent)) - 1);
  return fraction == 0;
}

constexpr double kExactTenthsLimit = 562949953421312.0;  // 2^49: ten times it is below 2^53

// Tenths in double sums with the value and the flags of the extended ones. x * 10 is formed
// exactly as 8x + 2x and its rounding error; a tie of the rounded product is settled by the
// error's sign. The quotient n / 10 of an n below 2^53 is dyadic (exact both ways) or has the
// repeating fraction of a fifth, which never lies on a halfway point of a double, so rounding
// it once (double) or twice (extended, then double) agrees.
double RoundToTenths(double x) {
  const double eight = x * 8.0, two = x * 2.0;
  const double p = eight + two;
  const double error = two - (p - eight);
  long long n = std::llrint(p);
  const double off = p - static_cast<double>(n);
  if (off == 0.5 && error > 0.0) ++n;
  if (off == -0.5 && error < 0.0) --n;
  return static_cast<double>(n) / 10.0;
}

}  // namespace

int CompareFloat(double a, double b) {
  if (Same(a, b)) return 0;
  return a > b ? 1 : -1;
}

bool FloatGreaterOrEqual(double a, double b) { return Same(a, b) || a > b; }
bool FloatLessOrEqual(double a, double b) { return Same(a, b) || a < b; }

bool SameValue(double a, double b, double epsilon) {
  if (epsilon <= 0) return Same(a, b);
  return std::fabs(static_cast<long double>(a) - static_cast<long double>(b)) <=
         static_cast<long double>(epsilon);
}

int32_t RoundToInt(double x) { return static_cast<int32_t>(std::llrint(x)); }

double RoundToDigits(double x, int8_t digits) {
  // Whole numbers: the extended sums below are exact there, so these give the same value and
  // the same floating-point flags without them. llrint of a double meets the same ties, range
  // and NaN (FE_INVALID, the 64-bit indefinite) as llrint of its extended copy; the integer is
  // a double already (|x| >= 2^52 is whole) or the indefinite -2^63.
  if (digits == 0) return static_cast<double>(std::llrint(x));
  constexpr double kExactWholeLimit = 1099511627776.0;  // 2^40: times 10^6 stays below 2^63
  if (digits < 0 && digits >= -6 && std::fabs(x) < kExactWholeLimit && IsWholeNoFlags(x))
    return x + 0.0;  // -0.0 comes back as +0.0, as the integer path gives
  if (digits == -1 && std::fabs(x) < kExactTenthsLimit) return RoundToTenths(x);
  double factor = 1.0;
  for (int k = 0; k < std::abs(static_cast<int>(digits)); ++k) factor *= 10.0;
  const long double f = factor;
  if (digits < 0) return static_cast<double>(RoundHalfEven(x * f) / f);
  return static_cast<double>(RoundHalfEven(x / f) * f);
}

double RoundTo(double x, int8_t digits) { return RoundToDigits(x, digits); }

double TruncateToDecimals(int8_t digits, double x) {
  if (FloatLessOrEqual(std::fabs(x), kTruncateFloor)) return 0.0;
  std::string text = platform::FloatToStrGeneral(x);
  const size_t point = text.find('.');
  if (point != std::string::npos)
    text.resize(std::min(text.size(), point + 1 + static_cast<size_t>(std::max<int>(digits, 0))));
  double value = 0.0;
  platform::TryStrToFloat(text, value);
  return value;
}

void NextMonth(int32_t& month) {
  ++month;
  if (month > kMonthsPerYear) month = 1;
}

}  // namespace tarvo::farm
