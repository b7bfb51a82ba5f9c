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
inline int RoundToInt(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace tarvo::farm::tolerance
