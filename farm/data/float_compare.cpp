#include "farm/data/float_compare.h"

#include <algorithm>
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
