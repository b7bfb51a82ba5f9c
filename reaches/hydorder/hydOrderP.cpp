// hydOrderP: reach ordering of records with four leading integers, six reals and three arrays.
#include <cstdint>
#include <cstdio>

#include "platform/export.h"
#include "reaches/hydorder/hydOrder.h"

TARVO_EXPORT void hydOrderP(const char* inputFile, int32_t inputLength, const char* outputFile,
                            int32_t outputLength, const int32_t* c1, const int32_t* c2, const int32_t* c3) {
  try {
    if (c1 == nullptr || c2 == nullptr || c3 == nullptr) return;
    tarvo::reaches::ReachOrderRequest request;
    request.inputFile = tarvo::reaches::FileNameArgument(inputFile, inputLength);
    request.outputFile = tarvo::reaches::FileNameArgument(outputFile, outputLength);
    request.layout = tarvo::reaches::ReachLayout::Phosphorus;
    request.c1 = *c1;
    request.c2 = *c2;
    request.c3 = *c3;
    tarvo::reaches::hydOrder(request);
  } catch (...) {
    std::fputs("hydOrderP: the reach table could not be ordered\n", stderr);
  }
}
