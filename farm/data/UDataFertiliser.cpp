#include "farm/data/UDataFertiliser.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TOtherFertV6, TDefinedStream, TOtherFertV6_PROPS)
TARVO_DEFINE_CLASS(TLimeV6, TDefinedStream, TLimeV6_PROPS)
TARVO_DEFINE_CLASS(TFertFormV6, TDefinedStream, TFertFormV6_PROPS)
TARVO_DEFINE_CLASS(TSolubleFertV6, TDefinedStream, TSolubleFertV6_PROPS)
TARVO_DEFINE_CLASS(TFertV6, TDefinedStream, TFertV6_PROPS)
TARVO_DEFINE_CLASS(TFertItemV6, TDefinedStream, TFertItemV6_PROPS)
TARVO_DEFINE_CLASS(TMonthFertInputV6, TDefinedStream, TMonthFertInputV6_PROPS)
TARVO_DEFINE_CLASS(TFertListV6, TDefinedStream, TFertListV6_PROPS)
TARVO_DEFINE_CLASS(TFertListItemV6, TDefinedStream, TFertListItemV6_PROPS)

TFertV6* TMonthFertInputV6::GetFert() { return GetOrCreate<TFertV6>(this); }
TFertFormV6* TMonthFertInputV6::GetFertForm() { return GetOrCreate<TFertFormV6>(this); }
TOtherFertV6* TMonthFertInputV6::GetOtherFert() { return GetOrCreate<TOtherFertV6>(this); }
TLimeV6* TMonthFertInputV6::GetLime() { return GetOrCreate<TLimeV6>(this); }
TSolubleFertV6* TMonthFertInputV6::GetSolubleFert() { return GetOrCreate<TSolubleFertV6>(this); }

}  // namespace tarvo::farm
