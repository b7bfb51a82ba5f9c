/*
 * Registers the version-4 classes and gives a starting value to the three item classes whose
 * property list declares a default of -1. The other classes keep the inline constructors of the
 * header.
 */
#include "farm/data/UdataVersion4.h"

namespace tarvo::farm {

// The second argument names the direct base and has to agree with the class in the header:
// TCropFarm and TPastoralFarm name TFarm, while THortFarm names TDefinedStream.
TARVO_DEFINE_CLASS(TBlock, TDefinedStream, TBlock_PROPS)
TARVO_DEFINE_CLASS(TCrop, TDefinedStream, TCrop_PROPS)
TARVO_DEFINE_CLASS(TFarm, TDefinedStream, TFarm_PROPS)
TARVO_DEFINE_CLASS(TCropFarm, TFarm, TCropFarm_PROPS)
TARVO_DEFINE_CLASS(TCropFert, TDefinedStream, TCropFert_PROPS)
TARVO_DEFINE_CLASS(TCropFertItem, TDefinedStream, TCropFertItem_PROPS)
TARVO_DEFINE_CLASS(TFarmSupp, TDefinedStream, TFarmSupp_PROPS)
TARVO_DEFINE_CLASS(TFarmSuppItem, TDefinedStream, TFarmSuppItem_PROPS)
TARVO_DEFINE_CLASS(TFert, TDefinedStream, TFert_PROPS)
TARVO_DEFINE_CLASS(TFertItem, TDefinedStream, TFertItem_PROPS)
TARVO_DEFINE_CLASS(THortBlock, TDefinedStream, THortBlock_PROPS)
TARVO_DEFINE_CLASS(THortFarm, TDefinedStream, THortFarm_PROPS)
TARVO_DEFINE_CLASS(TPastoralBlock, TDefinedStream, TPastoralBlock_PROPS)
TARVO_DEFINE_CLASS(TPastoralFarm, TFarm, TPastoralFarm_PROPS)
TARVO_DEFINE_CLASS(TSupp, TDefinedStream, TSupp_PROPS)
TARVO_DEFINE_CLASS(TSuppItem, TDefinedStream, TSuppItem_PROPS)

// These classes declare a default of -1 that a stream leaves out; starting at the default keeps a
// saved -1 from reading back as 0.
TCropFertItem::TCropFertItem(platform::TComponent* owner) : TDefinedStream(owner) { NType = -1; }
// An item saved with NType 3 has an entry that overwrites the -1; an item saved with -1 has no
// entry and stays as set here.
TFertItem::TFertItem(platform::TComponent* owner) : TDefinedStream(owner) { NType = -1; }
// Dest is the property with the declared default in this class; BlockIndex has none and is not set
// here.
TSuppItem::TSuppItem(platform::TComponent* owner) : TDefinedStream(owner) { Dest = -1; }

}  // namespace tarvo::farm
