// Arbitrary bytes as the catchment driver's input table and lookup tables ("pelmor5.csv", the four
// economics tables and the forestry table), run through the driver with a farm model that always
// answers. Every refusal must close the run cleanly; nothing may crash or write out of bounds.
#include <cstdint>

#include "catchment/catchment_run.h"
#include "fuzz/inputs/fuzz_files.h"

namespace {

int32_t AnsweringFarmModel(int32_t, int32_t, int32_t, int32_t, double, int32_t, double, double, double, double,
                           double, double, int32_t, int32_t, double* n, double* p, uint8_t* message) {
  *n = 10;
  *p = 1;
  message[0] = 0;
  return -1;
}

tarvo::catchment::FarmModelBinding Bind() { return {true, &AnsweringFarmModel}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvo::fuzz::WorkInScratchFolder();
  tarvo::fuzz::WritePieces(data, size,
                           {"parcels.csv", "pelmor5.csv", "tarvo_tbl1.csv", "tarvo_tbl1b.csv", "tarvo_tbl2.csv",
                            "tarvo_tbl2b.csv", "tarvo_forestry.csv"});
  tarvo::catchment::CatchmentFiles files;
  files.Input = "parcels.csv";
  files.Results = {"r1.txt", "r2.txt", "r3.txt", "r4.txt"};
  (void)tarvo::catchment::RunCatchment(files, &Bind);
  return 0;
}
