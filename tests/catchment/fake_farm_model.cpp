// Test double of libFrvTarvo.so for the catchment driver's tests.
#include "tests/catchment/fake_farm_model.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/export.h"

namespace {

using tarvo::catchment::fake::Call;
using tarvo::catchment::fake::Refusal;
using tarvo::catchment::fake::ScenarioSetup;

ScenarioSetup g_setup[6];
// The calls since the last look, the first kKept of them kept: a long run (a memory test) must not
// grow the double.
constexpr size_t kKept = 4096;
std::vector<Call> g_calls;
int32_t g_count = 0;

}  // namespace

TARVO_EXPORT void FakeFarmModelSetup(const ScenarioSetup* byScenario) {
  for (int s = 0; s < 6; ++s) g_setup[s] = byScenario[s];
  g_calls.clear();
  g_count = 0;
}

TARVO_EXPORT int32_t FakeFarmModelCalls(Call* out, int32_t max) {
  const int32_t n = g_count;
  for (int32_t i = 0; i < static_cast<int32_t>(g_calls.size()) && i < max; ++i) out[i] = g_calls[i];
  g_calls.clear();
  g_count = 0;
  return n;
}

TARVO_EXPORT int32_t TarvoFrv(int32_t scenario, int32_t region, int32_t soilOrder, int32_t topography,
                              double rainfall, int32_t soilDepth, double dairy, double sheep, double beef,
                              double deer, double extraN, double supplement, int32_t supplementType,
                              int32_t tableSource, double* n, double* p, unsigned char* message) {
  // A user who empties the input table while the run reads it, as the environment asks.
  if (const char* input = std::getenv(tarvo::catchment::fake::kEmptiesInput);
      input != nullptr && g_count == 0)
    (void)::truncate(input, 0);
  ++g_count;
  if (g_calls.size() < kKept)
    g_calls.push_back({scenario, region, soilOrder, topography, rainfall, soilDepth, dairy, sheep, beef, deer,
                     extraN, supplement, supplementType, tableSource});
  const ScenarioSetup& s = g_setup[scenario >= 0 && scenario < 6 ? scenario : 0];
  bool refuse = s.refusal == Refusal::Always ||
                (s.refusal == Refusal::UnlessRetryStocking && !(sheep == 30 && beef == 0));
  if (refuse) {
    size_t len = std::strlen(s.message);
    message[0] = static_cast<unsigned char>(len);
    std::memcpy(message + 1, s.message, len);
    *n = 999;  // the driver must not take the cells of a refused call
    *p = 999;
    return 0;
  }
  message[0] = 0;
  *n = s.N;
  *p = s.P;
  return -1;
}
