#pragma once
// Tolerant comparison and rounding of doubles: the one convention of the farm model.
//  - Two values are the same when they differ by at most max(1e-12, 1e-12 x the smaller magnitude).
//  - A value is zero when its magnitude is at most 1e-12.
//  - Rounding to a whole number, or to a power of ten, sends halves to the even neighbour.
// All are pure functions.
#include <cmath>
#include <cstdint>

namespace tarvo::farm {

inline constexpr double kFloatTolerance = 1e-12;

// 0 when A and B are the same, else 1 when A > B and -1 when A < B.
int CompareFloat(double a, double b);
bool FloatGreaterOrEqual(double a, double b);  // same, or A > B
bool FloatLessOrEqual(double a, double b);     // same, or A < B

// Inline: the model stages ask these in their inner loops.
inline bool IsNonZero(double x) { return std::fabs(x) > kFloatTolerance; }                   // |x| > 1e-12
inline bool IsPositive(double x) { return IsNonZero(x) && x > 0; }                           // x > 1e-12
inline bool IsNegative(double x) { return IsNonZero(x) && x < 0; }                           // x < -1e-12
inline bool IsZeroOrNegative(double x) { return std::fabs(x) <= kFloatTolerance || x < 0; }  // x <= 1e-12
// |x| <= epsilon; an epsilon of 0 or less means 1e-12.
inline bool IsZero(double x, double epsilon = 0.0) {
  return std::fabs(x) <= (epsilon > 0 ? epsilon : kFloatTolerance);
}
// |a - b| <= epsilon; an epsilon of 0 or less means the tolerance of CompareFloat.
bool SameValue(double a, double b, double epsilon = 0.0);

// Nearest whole number, halves to even; callers keep x inside the 32-bit range.
int32_t RoundToInt(double x);
// x rounded to a multiple of 10^digits (digits -2 gives hundredths), halves to even.
double RoundToDigits(double x, int8_t digits);
// The same rounding under the name the model stages use; digits 0 rounds to a whole number.
double RoundTo(double x, int8_t digits = 0);
// x cut (not rounded) to `digits` decimals of its 15-digit rendering; 0 when |x| <= 0.0001.
double TruncateToDecimals(int8_t digits, double x);
// 1..12, and 1 after 12 (or after anything above 11).
void NextMonth(int32_t& month);

}  // namespace tarvo::farm
