#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TDCDV6, TDefinedStream, TDCDV6_PROPS)
TARVO_DEFINE_CLASS(TCapitalInputsV6, TDefinedStream, TCapitalInputsV6_PROPS)
TARVO_DEFINE_CLASS(TGHGEmissionFactorsV6, TDefinedStream, TGHGEmissionFactorsV6_PROPS)
TARVO_DEFINE_CLASS(TleftOverV6, TDefinedStream, TleftOverV6_PROPS)
TARVO_DEFINE_CLASS(TPastleftOverV6, TDefinedStream, TPastleftOverV6_PROPS)
TARVO_DEFINE_CLASS(TReportSettingsV6, TDefinedStream, TReportSettingsV6_PROPS)
TARVO_DEFINE_CLASS(TScenarioSettingsV6, TDefinedStream, TScenarioSettingsV6_PROPS)
TARVO_DEFINE_CLASS(TWinterPadV6, TDefinedStream, TWinterPadV6_PROPS)

TFarmSuppItemV6* TScenarioSettingsV6::GetAddedSupplement() { return GetOrCreate<TFarmSuppItemV6>(this); }

}  // namespace tarvo::farm
