#include "farm/data/UdataMonthlyData.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TIrrManagementMonV6, TDefinedStream, TIrrManagementMonV6_PROPS)
TARVO_DEFINE_CLASS(THortBlockMonthV6, TDefinedStream, THortBlockMonthV6_PROPS)
TARVO_DEFINE_CLASS(TCropBlockMonthV6, TDefinedStream, TCropBlockMonthV6_PROPS)
TARVO_DEFINE_CLASS(TBlockMonthV6, TDefinedStream, TBlockMonthV6_PROPS)

TIrrManagementMonV6* TBlockMonthV6::GetIrrManagement() { return GetOrCreate<TIrrManagementMonV6>(this); }
TIrrManagementMonV6* THortBlockMonthV6::GetIrrManagement() { return GetOrCreate<TIrrManagementMonV6>(this); }
TIrrManagementMonV6* TCropBlockMonthV6::GetIrrManagement() { return GetOrCreate<TIrrManagementMonV6>(this); }

TMonthFertInputV6* TCropBlockMonthV6::GetFertInput() { return GetOrCreate<TMonthFertInputV6>(this); }

TMonthFertInputV6* TCropBlockMonthV6::GetFertInput2() {
  while (ChildCountOfClass<TMonthFertInputV6>(this) < 2) AddNewChild<TMonthFertInputV6>();
  return ChildOfClass<TMonthFertInputV6>(this, 1);
}

}  // namespace tarvo::farm
