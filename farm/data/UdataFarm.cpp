#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TFarmDataV6, TFarmV6, TFarmDataV6_PROPS)

namespace {
constexpr int32_t kDairyKind = 1;

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}
}  // namespace

void TFarmDataV6::SetDefaults() {
  FarmType = 1;
  BlockStockRatios = 1;
  RelProdMethod = 1;
  ApplyGrazeOffAll_dairy = ApplyGrazeOffAll_sheep = ApplyGrazeOffAll_beef = ApplyGrazeOffAll_deer = false;
  StorageLoss1 = StorageLoss2 = StorageLoss3 = StorageLoss4 = 3;
  UtilInPaddock1 = UtilInPaddock2 = UtilInPaddock3 = 2;
  UtilInPaddock4 = 3;
  UtilInBin1 = UtilInBin2 = UtilInBin3 = UtilInBin4 = 1;
  AddBlock();
  TBlockV6* block = ChildOfClass<TBlockV6>(this, 0);
  block->Name = "Block 1";
  block->BlockType = 1;
  block->SetBlockDefaults();
}

TCapitalInputsV6* TFarmDataV6::GetCapitalInputs() { return GetOrCreate<TCapitalInputsV6>(this); }
TDCDV6* TFarmDataV6::GetDCD() { return GetOrCreate<TDCDV6>(this); }
TGHGEmissionFactorsV6* TFarmDataV6::GetGHGEmissionFactors() {
  return GetOrCreate<TGHGEmissionFactorsV6>(this);
}
TleftOverV6* TFarmDataV6::GetleftOver() { return GetOrCreate<TleftOverV6>(this); }
TPastleftOverV6* TFarmDataV6::GetPastleftOver() { return GetOrCreate<TPastleftOverV6>(this); }
TReportSettingsV6* TFarmDataV6::GetReportSettings() { return GetOrCreate<TReportSettingsV6>(this); }
TScenarioSettingsV6* TFarmDataV6::GetScenarioSettings() { return GetOrCreate<TScenarioSettingsV6>(this); }
TOtherStockV6* TFarmDataV6::GetOtherStock() { return GetOrCreate<TOtherStockV6>(this); }
TFarmSuppV6* TFarmDataV6::GetFarmSupp() { return GetOrCreate<TFarmSuppV6>(this); }

TStockReconV6* TFarmDataV6::GetStockRecon() {
  if (ChildCountOfClass<TStockReconV6>(this) >= 1) return ChildOfClass<TStockReconV6>(this, 0);
  TStockReconV6* recon = AddNewChild<TStockReconV6>();
  recon->CalvesMilkPowder = true;
  return recon;
}

TWinterPadV6* TFarmDataV6::GetWinterPad(int32_t animalClass) {
  const int n = ChildCountOfClass<TWinterPadV6>(this);
  for (int i = 0; i < n; ++i) {
    TWinterPadV6* pad = ChildOfClass<TWinterPadV6>(this, i);
    if (pad->animaltype == animalClass) return pad;
  }
  TWinterPadV6* pad = AddNewChild<TWinterPadV6>();
  pad->animaltype = animalClass;
  return pad;
}

TBlockV6* TFarmDataV6::AddBlock() {
  TBlockV6* block = AddNewChild<TBlockV6>();
  block->Reset();
  block->Name = NewBlockName();
  return block;
}

std::string TFarmDataV6::NewBlockName() const {
  const int n = ChildCountOfClass<TBlockV6>(this);
  // n + 1 candidates cannot all be taken by n blocks.
  for (int k = 1;; ++k) {
    const std::string candidate = "Block " + std::to_string(k);
    bool taken = false;
    for (int i = 0; i < n && !taken; ++i)
      taken = SameTextIgnoringCase(ChildOfClass<TBlockV6>(this, i)->Name, candidate);
    if (!taken) return candidate;
  }
}
int32_t TFarmDataV6::GetCaDustRate(int32_t kind) const {
  return kind == kDairyKind ? Cadustratedairy : Cadustratenondairy;
}
int32_t TFarmDataV6::GetCaRate(int32_t kind) const {
  return kind == kDairyKind ? Caratedairy : Caratenondairy;
}
int32_t TFarmDataV6::GetCaWeek(int32_t kind) const {
  return kind == kDairyKind ? Caweekdairy : Caweeknondairy;
}
int32_t TFarmDataV6::GetTotalMgO(int32_t kind) const {
  return kind == kDairyKind ? TotalMgOdairy : TotalMgOnondairy;
}
int32_t TFarmDataV6::GetTotalMgSO4(int32_t kind) const {
  return kind == kDairyKind ? TotalMgSO4dairy : TotalMgSO4nondairy;
}
int32_t TFarmDataV6::GetTotalMgCl(int32_t kind) const {
  return kind == kDairyKind ? TotalMgCldairy : TotalMgClnondairy;
}
int32_t TFarmDataV6::GetTotalSalt(int32_t kind) const {
  return kind == kDairyKind ? TotalSaltdairy : TotalSaltnondairy;
}
int32_t TFarmDataV6::GetTotalLimeFlour(int32_t kind) const {
  return kind == kDairyKind ? TotalLimeFlourdairy : TotalLimeFlournondairy;
}
int32_t TFarmDataV6::GetTotalP(int32_t kind) const {
  return kind == kDairyKind ? TotalPdairy : TotalPnondairy;
}
int32_t TFarmDataV6::GetTotalN(int32_t kind) const {
  return kind == kDairyKind ? TotalNdairy : TotalNnondairy;
}
int32_t TFarmDataV6::GetMgDustRate(int32_t kind) const {
  return kind == kDairyKind ? Mgdustratedairy : Mgdustratenondairy;
}
int32_t TFarmDataV6::GetMgRate(int32_t kind) const {
  return kind == kDairyKind ? Mgratedairy : Mgratenondairy;
}
int32_t TFarmDataV6::GetMgWeek(int32_t kind) const {
  return kind == kDairyKind ? Mgweekdairy : Mgweeknondairy;
}
int32_t TFarmDataV6::GetNaDustRate(int32_t kind) const {
  return kind == kDairyKind ? Nadustratedairy : Nadustratenondairy;
}
int32_t TFarmDataV6::GetNaRate(int32_t kind) const {
  return kind == kDairyKind ? Naratedairy : Naratenondairy;
}
int32_t TFarmDataV6::GetNaWeek(int32_t kind) const {
  return kind == kDairyKind ? Naweekdairy : Naweeknondairy;
}
int32_t TFarmDataV6::GetMgSource(int32_t kind) const {
  return kind == kDairyKind ? Mgsourcedairy : Mgsourcenondairy;
}

int32_t TFarmDataV6::GetSaltBlockType(int32_t kind, int32_t blockNumber) const {
  if (blockNumber == 1) return kind == kDairyKind ? saltblocktype_dairy1 : saltblocktype_nondairy1;
  return kind == kDairyKind ? saltblocktype_dairy2 : saltblocktype_nondairy2;
}

int32_t TFarmDataV6::GetSaltBlockRate(int32_t kind, int32_t blockNumber) const {
  if (blockNumber == 1) return kind == kDairyKind ? saltblockrate_dairy1 : saltblockrate_nondairy1;
  return kind == kDairyKind ? saltblockrate_dairy2 : saltblockrate_nondairy2;
}

}  // namespace tarvo::farm
