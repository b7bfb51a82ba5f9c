#pragma once
// exp and pow with their last results kept by the bits of the arguments, for the few places that
// ask for the same arguments block after block and call after call (the months' temperatures of a
// region, a farm's soil tests and fertiliser dressings). A kept result is the very value the
// function gave. Only a finite result of finite arguments is kept: it raised none of the error
// flags the farm model's run wrapper looks for (an invalid operation gives NaN, a division by zero
// or an overflow an infinity), so putting it back hides no error of a later run. Results are kept
// only under the default rounding, under which an overflow always gives an infinity.
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tarvo::farm {

namespace kept_math_detail {

inline constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;

inline bool Keepable(double r) { return std::isfinite(r) && std::fegetround() == FE_TONEAREST; }

template <std::size_t Slots>
std::size_t SlotOf(std::uint64_t key) {
  static_assert(Slots >= 2 && (Slots & (Slots - 1)) == 0, "a power of two");
  return static_cast<std::size_t>((key * kMix) >> (64 - std::countr_zero(Slots)));
}

}  // namespace kept_math_detail

// One place's pow: each slot keeps one pair of arguments, a later pair in its slot replaces it.
template <std::size_t Slots = 32>
class KeptPow {
 public:
  double operator()(double x, double y) {
    const std::uint64_t bx = std::bit_cast<std::uint64_t>(x), by = std::bit_cast<std::uint64_t>(y);
    Slot& slot = slots_[kept_math_detail::SlotOf<Slots>(bx ^ std::rotl(by, 29))];
    if (slot.known && slot.x == bx && slot.y == by) return slot.value;
    const double r = std::pow(x, y);
    if (std::isfinite(x) && std::isfinite(y) && kept_math_detail::Keepable(r)) slot = {bx, by, r, true};
    return r;
  }

 private:
  struct Slot {
    std::uint64_t x = 0, y = 0;
    double value = 0;
    bool known = false;
  };
  std::array<Slot, Slots> slots_{};
};

// One place's calls of a pure function of one double whose errors all show in its result (NaN
// after an invalid operation, an infinity after a division by zero or an overflow), as KeptPow.
template <double (*Function)(double), std::size_t Slots = 32>
class KeptFunction {
 public:
  double operator()(double x) {
    const std::uint64_t bx = std::bit_cast<std::uint64_t>(x);
    Slot& slot = slots_[kept_math_detail::SlotOf<Slots>(bx)];
    if (slot.known && slot.x == bx) return slot.value;
    const double r = Function(x);
    if (std::isfinite(x) && kept_math_detail::Keepable(r)) slot = {bx, r, true};
    return r;
  }

 private:
  struct Slot {
    std::uint64_t x = 0;
    double value = 0;
    bool known = false;
  };
  std::array<Slot, Slots> slots_{};
};

namespace kept_math_detail {
inline double Exp(double x) { return std::exp(x); }
}  // namespace kept_math_detail

// One place's exp, as KeptPow.
template <std::size_t Slots = 32>
using KeptExp = KeptFunction<kept_math_detail::Exp, Slots>;

}  // namespace tarvo::farm
