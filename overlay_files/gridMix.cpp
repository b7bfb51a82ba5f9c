// gridMix: land-use grid overlay and zone tally under the control file "gmix.txt".
#include <cstdint>
#include <cstdio>

#include "overlay_files/dgridmix.h"
#include "tarvo/gridmix.h"
#include "platform/export.h"

// Both arguments are part of the call's form only; neither is read.
TARVO_EXPORT void gridMix(const int32_t* /*first*/, const int32_t* /*second*/) {
  try {
    tarvo::overlay::dgridmix();
  } catch (...) {
    std::fputs("gridMix: the overlay ended early\n", stderr);
  }
}
