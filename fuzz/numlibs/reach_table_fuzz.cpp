// Arbitrary bytes as a reach table of three reals per record: read, refused, or a ReadError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "reaches/hydorder/hydOrder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvo::platform::fortran::ListReader in("reaches.csv",
                                          std::string(reinterpret_cast<const char*>(data), size));
  tarvo::reaches::ReachOrderTable table(3);
  std::string error;
  try {
    (void)tarvo::reaches::ReadReachTable(in, table, nullptr, error);
  } catch (const tarvo::platform::fortran::ReadError&) {
  }
  table.ForEachInOrder([](const tarvo::reaches::ReachKey&, std::span<const float>) {});
  return 0;
}
