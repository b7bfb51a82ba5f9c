// Arbitrary bytes as the overlay's control file: it is read or refused, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "overlay_files/overlay_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvo::platform::fortran::ListReader in("gmix.txt", std::string(reinterpret_cast<const char*>(data), size));
  tarvo::overlay::OverlayControlFile control;
  std::string error;
  if (tarvo::overlay::ParseOverlayControl(in, control, error) == tarvo::overlay::ControlRead::Ok) {
    (void)tarvo::overlay::SelectGrid(control);
  }
  return 0;
}
