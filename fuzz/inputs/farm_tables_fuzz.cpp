// Arbitrary bytes as the farm model's regional table file "FrvTarvo.dat": read whole, or refused
// with a message naming the file and line, never a crash or a table half replaced.
#include "farm/data/startup.h"
#include "farm/run/catchment_tables.h"
#include "fuzz/inputs/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvo::fuzz::WorkInScratchFolder();
  static const bool started = tarvo::farm::FarmLibraryStartup();
  (void)started;
  tarvo::fuzz::WritePieces(data, size, {"FrvTarvo.dat"});
  try {
    tarvo::farm::ReadCatchmentTables("FrvTarvo.dat");
  } catch (const tarvo::farm::CatchmentTableError&) {
  }
  return 0;
}
