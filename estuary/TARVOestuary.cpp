// TARVOestuary: dilution factor and time result of one estuary.
#include <cstdio>

#include "estuary/estuary_run.h"
#include "tarvo/TARVOestuary2016.h"
#include "platform/export.h"

TARVO_EXPORT void TARVOestuary(const float* number, const float* Q, const float* V, const float* P,
                               const float* b, float* D, float* R) {
  // A null pointer ends the call before anything is read or written, so the caller's results keep
  // their old values.
  if (number == nullptr || Q == nullptr || V == nullptr || P == nullptr || b == nullptr || D == nullptr ||
      R == nullptr) {
    return;
  }
  // No exception leaves this function; a failure shows as kNoDilution in D, while R is not reset.
  try {
    tarvo::estuary::RunEstuary({*number, *Q, *V, *P, *b}, *D, *R);
  } catch (...) {
    *D = tarvo::estuary::kNoDilution;
    std::fputs("TARVOestuary: no dilution computed\n", stderr);
  }
}
