#include "farm/data/UdataFertiliserVersion5.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TCompostV5, TDefinedStream, TCompostV5_PROPS)
TARVO_DEFINE_CLASS(TFertItemV5, TDefinedStream, TFertItemV5_PROPS)
TARVO_DEFINE_CLASS(TFertV5, TDefinedStream, TFertV5_PROPS)
TARVO_DEFINE_CLASS(TFodderFertItemV51, TDefinedStream, TFodderFertItemV51_PROPS)
TARVO_DEFINE_CLASS(TFodderFertV51, TDefinedStream, TFodderFertV51_PROPS)
TARVO_DEFINE_CLASS(TMonthFertInputV5, TDefinedStream, TMonthFertInputV5_PROPS)

// A stream leaves a property out when it equals its declared default, so the constructor must start
// each such property at that default for a load to give back what was saved.
TFertV5::TFertV5(platform::TComponent* owner) : TDefinedStream(owner) { PerHa = true; }

TMonthFertInputV5::TMonthFertInputV5(platform::TComponent* owner) : TDefinedStream(owner) {
  NType = -1;
  Incorporated = -1;
}

TFodderFertItemV51::TFodderFertItemV51(platform::TComponent* owner) : TDefinedStream(owner) {
  fodderfertNtype = 1;
  fodderfertUseCal = false;
  fodderfertGridPo = -1;
}

}  // namespace tarvo::farm
