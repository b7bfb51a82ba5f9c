#pragma once
// A test double of the farm model: fixed losses per scenario, refusals on demand, every call kept.
#include <cstdint>

namespace tarvo::catchment::fake {

enum class Refusal : int32_t {
  Never = 0,
  UnlessRetryStocking = 1,  // refuses every call but the one with 30 sheep and no beef
  Always = 2,
};

struct ScenarioSetup {
  double N = 0, P = 0;  // kg per ha per year
  Refusal refusal = Refusal::Never;
  char message[200] = {};  // written on a refusal
};

struct Call {
  int32_t scenario, region, soilOrder, topography;
  double rainfall;
  int32_t soilDepth;
  double dairy, sheep, beef, deer, extraN, supplement;
  int32_t supplementType, tableSource;
};

// An environment variable: the double empties the file it names at its first call.
inline constexpr const char* kEmptiesInput = "TARVO_FAKE_FARM_EMPTIES";

// Exported by the double beside TarvoFrv; the tests find them through the same handle.
using SetupFunction = void (*)(const ScenarioSetup* byScenario);  // 6 entries, index = scenario code
using CallsFunction = int32_t (*)(Call* out, int32_t max);        // returns the count, clears the record

}  // namespace tarvo::catchment::fake
