/*
 * Powers up to 10^19 come straight from a 64-bit table, and larger ones, up to 10^38, are
 * multiplied together from its entries in 128 bits.
 */
#pragma once
// Exact powers of ten for the integer decimal arithmetic of the number readers and writers.
#include <cstdint>

namespace tarvo::platform {

// Ends at 10^19, the largest power of ten below 2^64, so an index must stay within 0 to 19.
inline constexpr uint64_t kPow10[20] = {1ull,
                                        10ull,
                                        100ull,
                                        1000ull,
                                        10000ull,
                                        100000ull,
                                        1000000ull,
                                        10000000ull,
                                        100000000ull,
                                        1000000000ull,
                                        10000000000ull,
                                        100000000000ull,
                                        1000000000000ull,
                                        10000000000000ull,
                                        100000000000000ull,
                                        1000000000000000ull,
                                        10000000000000000ull,
                                        100000000000000000ull,
                                        1000000000000000000ull,
                                        10000000000000000000ull};

__extension__ using UInt128 = unsigned __int128;  // GCC and Clang on 64-bit targets

// 10^39 would exceed 2^128 and wrap silently, and a negative n would index before the table.
inline UInt128 Pow10Wide(int n) {  // 0 <= n <= 38
  UInt128 p = 1;
  // Leaves n between 0 and 18, a valid index: 25 becomes 10^19 x 10^6, and 38 takes two passes and
  // ends on kPow10[0].
  for (; n >= 19; n -= 19) p *= kPow10[19];
  return p * kPow10[n];
}

}  // namespace tarvo::platform
