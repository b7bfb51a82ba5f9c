/*
 * Registers the version-5 and 5.1 classes and supplies the one constructor that does more than
 * pass on its owner. That constructor belongs to the crop fertiliser item, whose NType has a
 * declared default other than 0.
 */
#include "farm/data/UdataVersion5.h"

namespace tarvo::farm {

// Base names must follow the header. Both pastoral farms, the crop farm and the horticultural farm
// name TFarmV5, so TPastoralFarmV51 is registered beside TPastoralFarmV5 and not below it. The
// lower-case v in TPastoralBlockv5 is part of the class name and has to be typed that way here and
// in the header.
TARVO_DEFINE_CLASS(TBlockV5, TDefinedStream, TBlockV5_PROPS)
TARVO_DEFINE_CLASS(TCropBlockMonthV5, TDefinedStream, TCropBlockMonthV5_PROPS)
TARVO_DEFINE_CLASS(TCropBlockV5, TDefinedStream, TCropBlockV5_PROPS)
TARVO_DEFINE_CLASS(TFarmV5, TDefinedStream, TFarmV5_PROPS)
TARVO_DEFINE_CLASS(TCropFarmV5, TFarmV5, TCropFarmV5_PROPS)
TARVO_DEFINE_CLASS(TCropFertItemV5, TDefinedStream, TCropFertItemV5_PROPS)
TARVO_DEFINE_CLASS(TCropFertV5, TDefinedStream, TCropFertV5_PROPS)
TARVO_DEFINE_CLASS(TCropV5, TDefinedStream, TCropV5_PROPS)
TARVO_DEFINE_CLASS(TFarmSuppItemV5, TDefinedStream, TFarmSuppItemV5_PROPS)
TARVO_DEFINE_CLASS(TFarmSuppV5, TDefinedStream, TFarmSuppV5_PROPS)
TARVO_DEFINE_CLASS(THortBlockMonthV5, TDefinedStream, THortBlockMonthV5_PROPS)
TARVO_DEFINE_CLASS(THortBlockV5, TDefinedStream, THortBlockV5_PROPS)
TARVO_DEFINE_CLASS(THortFarmV5, TFarmV5, THortFarmV5_PROPS)
TARVO_DEFINE_CLASS(TOtherStock, TDefinedStream, TOtherStock_PROPS)
TARVO_DEFINE_CLASS(TPastoralBlockv5, TDefinedStream, TPastoralBlockv5_PROPS)
TARVO_DEFINE_CLASS(TPastoralFarmV5, TFarmV5, TPastoralFarmV5_PROPS)
TARVO_DEFINE_CLASS(TPastoralFarmV51, TFarmV5, TPastoralFarmV51_PROPS)
TARVO_DEFINE_CLASS(TStockReconV5, TDefinedStream, TStockReconV5_PROPS)
TARVO_DEFINE_CLASS(TSUCalcV5, TDefinedStream, TSUCalcV5_PROPS)

// NType declares a default of -1 that a stream leaves out; starting at the default keeps a saved -1
// from reading back as 0.
TCropFertItemV5::TCropFertItemV5(platform::TComponent* owner) : TDefinedStream(owner) { NType = -1; }

}  // namespace tarvo::farm
