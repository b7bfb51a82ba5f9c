#include "farm/data/UdataStockreconcil.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TStockReconV6, TDefinedStream, TStockReconV6_PROPS)
TARVO_DEFINE_CLASS(TMonthStockReconcilV6, TDefinedStream, TMonthStockReconcilV6_PROPS)
TARVO_DEFINE_CLASS(TOutDoorPigNumbersV6, TDefinedStream, TOutDoorPigNumbersV6_PROPS)

TMonthStockReconcilV6* TStockReconV6::GetMonthReconcil(int32_t ansys, int32_t columnNumber, int32_t month) {
  const int n = ChildCountOfClass<TMonthStockReconcilV6>(this);
  for (int i = 0; i < n; ++i) {
    TMonthStockReconcilV6* row = ChildOfClass<TMonthStockReconcilV6>(this, i);
    if (row->Ansys == ansys && row->ColumnNumber == columnNumber && row->Month == month) return row;
  }
  TMonthStockReconcilV6* row = AddNewChild<TMonthStockReconcilV6>();
  row->Ansys = ansys;
  row->ColumnNumber = columnNumber;
  row->Month = month;
  return row;
}

TOutDoorPigNumbersV6* TStockReconV6::GetOutDoorPigNumbers() {
  return GetOrCreate<TOutDoorPigNumbersV6>(this);
}

}  // namespace tarvo::farm
