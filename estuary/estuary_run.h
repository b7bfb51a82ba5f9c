#pragma once
// One call of the estuary model: look the estuary up, classify it with the caller's values, compute
// its dilution factor and time result, and write the report "testuary.out" in the current directory.
#include <cstdio>

namespace tarvo::estuary {

// Dilution factor of an estuary that is not in the table, or whose values give no finite result.
inline constexpr float kNoDilution = -1.0f;

struct EstuaryArguments {
  float number = 0.0f;  // matched within 0.01
  float Q = 0.0f;       // river flow, volume per second
  float V = 0.0f;       // volume
  float P = 0.0f;       // tidal prism
  float b = 0.0f;       // return-flow fraction; negative: computed
};

// Sets D and, when a dilution was computed, R (hours). Messages go to `out`.
void RunEstuary(const EstuaryArguments& args, float& D, float& R, std::FILE* out = stdout);

}  // namespace tarvo::estuary
