// hydOrderS: reach ordering of records with four leading integers and n reals.
#include <cstdint>
#include <cstdio>

#include "tarvo/hydOrderS.h"
#include "platform/export.h"
#include "reaches/hydorder/hydOrder.h"

TARVO_EXPORT void hydOrderS(const char* inputFile, int32_t inputLength, const char* outputFile,
                            int32_t outputLength, const int32_t* n) {
  try {
    bool ordered = false;
    if (!(n == nullptr)) {
      tarvo::reaches::ReachOrderRequest request;
      request.inputFile = tarvo::reaches::FileNameArgument(inputFile, inputLength);
      request.outputFile = tarvo::reaches::FileNameArgument(outputFile, outputLength);
      request.layout = tarvo::reaches::ReachLayout::Sediment;
      request.n = *n;
      ordered = tarvo::reaches::hydOrder(request);
    }
    // One fixed closing line tells a caller that no ordered table was written.
    if (!ordered) std::fputs("hydOrderS: the reach table could not be ordered\n", stderr);
  } catch (...) {
    std::fputs("hydOrderS: the reach table could not be ordered\n", stderr);
  }
}
