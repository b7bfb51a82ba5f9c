#pragma once
// Tolerant zero tests and rounding of the science units: a double counts as zero when its magnitude is
// at most 1e-12, and rounding to a whole number sends halves to the even neighbour.
#include <cmath>

namespace tarvo::farm::tolerance {

inline constexpr double ZeroTolerance = 1e-12;

inline bool IsNonZero(double x) { return std::fabs(x) > ZeroTolerance; }
inline bool IsZero(double x) { return !IsNonZero(x); }
inline bool IsPositive(double x) { return x > ZeroTolerance; }
inline bool SameValue(double a, double b) {
  const double e = std::fmax(ZeroTolerance, std::fmin(std::fabs(a), std::fabs(b)) * ZeroTolerance);
  return std::fabs(a - b) <= e;
}
// The default floating-point rounding mode rounds halves to even.
// Values beyond the integer range saturate rather than overflow.
inline int RoundToInt(double x) {
  const double r = std::nearbyint(x);
  if (!(r > -2147483648.0)) return x != x ? 0 : -2147483647 - 1;
  if (r > 2147483647.0) return 2147483647;
  return static_cast<int>(r);
}

}  // namespace tarvo::farm::tolerance
