#include "farm/data/UdataFarmStructure.h"

#include "farm/data/comma_list.h"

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

namespace {
constexpr int kDCDClasses = 9;     // 0 all stock, 1..8 the animal classes
constexpr int kOldDCDClasses = 8;  // lists written before the ninth class
constexpr int kPadMonths = 12;
}  // namespace

bool TDCDV6::GetDCDStock(int32_t animalClass) {
  if (DCDstockst.empty()) return false;  // enters no class, and there is no old list to bring up to date
  // An old list lacks the last class: it takes the value of the class before it.
  if (CommaCount(DCDstockst) == kOldDCDClasses)
    AppendCommaItem(DCDstockst, CommaName(DCDstockst, kOldDCDClasses, kOldDCDClasses - 1));
  return CommaBool(DCDstockst, kDCDClasses, animalClass);
}

void TCapitalInputsV6::ReadCapitalList(const std::string& list, double (&grid)[kCapitalItems]) {
  ReadCommaGrid(list, grid);
}

double TCapitalInputsV6::GetCapital(int32_t item) const {
  if (item < 1 || item > kCapitalItems) return 0.0;
  double grid[kCapitalItems];
  ReadCapitalList(SCapital, grid);
  return grid[item - 1];
}

int32_t TCapitalInputsV6::GetCapitalImp(int32_t item) const {
  if (item < 1 || item > kCapitalItems) return 0;
  double grid[kCapitalItems];
  ReadCapitalList(SCapitalImp, grid);
  const double value = grid[item - 1];
  // Truncation of a value outside the integer range would be undefined.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return 0;
  return static_cast<int32_t>(value);
}

int32_t TWinterPadV6::GetPadMonthProp(int32_t month) const {
  return CommaInt(sPadmonProp, kPadMonths, month - 1);
}
double TWinterPadV6::GetPadMonthTime(int32_t month) const {
  return CommaFloat(sPadmonTime, kPadMonths, month - 1);
}

}  // namespace tarvo::farm
