// Arbitrary bytes as the estuary table: parsed or refused with a line number.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "estuary/estuary_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<tarvo::estuary::EstuaryInputRecord> records;
  std::string error;
  (void)tarvo::estuary::ParseEstuaryTable(std::string_view(reinterpret_cast<const char*>(data), size),
                                          records, error);
  return 0;
}
