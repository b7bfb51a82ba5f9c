// Arbitrary bytes as both class attribute tables: every record lands in its layer or the table is
// refused; no class code, however large or negative, reaches outside the layer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "overlay_files/class_attributes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto table = std::make_unique<tarvo::overlay::ClassAttributeTable>();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  tarvo::platform::fortran::ListReader overlay("luseattr.txt", text);
  (void)tarvo::overlay::ReadOverlayAttributes(overlay, table->overlay, error);
  tarvo::platform::fortran::ListReader base("baseattr.txt", text);
  (void)tarvo::overlay::ReadBaseAttributes(base, table->base, error);
  return 0;
}
