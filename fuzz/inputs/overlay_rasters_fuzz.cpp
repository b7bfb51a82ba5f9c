// Arbitrary bytes as the overlay's rasters, zone cells, zone list and attribute tables, under a
// fixed control file of a 4 x 4 base grid and a 2 x 2 overlay: the overlay and tally end with a
// zone table or a refusal, never a crash, a read outside a raster or unbounded memory.
#include "fuzz/inputs/fuzz_files.h"
#include "overlay_files/dgridmix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvo::fuzz::WorkInScratchFolder();
  static const bool control = [] {
    tarvo::fuzz::WriteFile("gmix.txt",
                           "overlay.bin\ncells30.bin\ncells100.bin\nbase30.bin\nbase100.bin\nzones.txt\n"
                           "baseattr.txt\nzonetable.bin\n0.0\n0.0\n1000.0\n5000.0\n0\n0\n4\n4\n0\n2\n2\n-1\n2\n"
                           "1060.0\n4970.0\n");
    return true;
  }();
  (void)control;
  // Rasters and zone cells hold zero bytes (class 1, a record length of 12): the files are framed
  // by their lengths, not split at NUL bytes.
  tarvo::fuzz::WriteFramedPieces(
      data, size, {"base30.bin", "overlay.bin", "cells30.bin", "zones.txt", "baseattr.txt", "luseattr.txt"});
  (void)tarvo::overlay::dgridmix(nullptr);
  return 0;
}
