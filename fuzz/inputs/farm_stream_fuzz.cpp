// Arbitrary bytes as a saved farm: the object stream read into the real farm classes, the current
// ones and an older version's, and written back. Any outcome but a load or an EError is a fault.
#include <vector>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataVersion5.h"
#include "farm/data/startup.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarvo;
  static const bool started = farm::FarmLibraryStartup();
  (void)started;
  const std::vector<uint8_t> bytes(data, data + size);
  try {
    farm::TFarmDataV6 farm(nullptr);
    farm.LoadFromStream(bytes);
    std::vector<uint8_t> again;
    farm.SaveToStream(again);
  } catch (const platform::EError&) {
  }
  try {
    farm::TFarmV5 older(nullptr);
    older.LoadFromStream(bytes);
    std::vector<uint8_t> again;
    older.SaveToStream(again);
  } catch (const platform::EError&) {
  }
  return 0;
}
