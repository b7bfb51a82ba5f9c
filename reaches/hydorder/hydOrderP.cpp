// hydOrderP: reach ordering of records with four leading integers, six reals and three arrays.
#include <cstdint>
#include <cstdio>

#include "tarvo/hydOrderP.h"
#include "platform/export.h"
#include "reaches/hydorder/hydOrder.h"

TARVO_EXPORT void hydOrderP(const char* inputFile, int32_t inputLength, const char* outputFile,
                            int32_t outputLength, const int32_t* c1, const int32_t* c2, const int32_t* c3) {
  try {
    bool ordered = false;
    if (!(c1 == nullptr || c2 == nullptr || c3 == nullptr)) {
      tarvo::reaches::ReachOrderRequest request;
      request.inputFile = tarvo::reaches::FileNameArgument(inputFile, inputLength);
      request.outputFile = tarvo::reaches::FileNameArgument(outputFile, outputLength);
      request.layout = tarvo::reaches::ReachLayout::Phosphorus;
      request.c1 = *c1;
      request.c2 = *c2;
      request.c3 = *c3;
      ordered = tarvo::reaches::hydOrder(request);
    }
    // One fixed closing line tells a caller that no ordered table was written.
    if (!ordered) std::fputs("hydOrderP: the reach table could not be ordered\n", stderr);
  } catch (...) {
    std::fputs("hydOrderP: the reach table could not be ordered\n", stderr);
  }
}
