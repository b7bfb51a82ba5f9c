/*
 * Fills a new farm with starting values, hands out its child objects and decodes values kept as
 * comma-separated text. Child accessors look for a fitting child first and append one only when
 * there is none, so a Get call may change the tree. Value getters read a field directly or take
 * one item out of a Text property on each call, with nothing cached, so an edited list shows in
 * the next read. Callers count positions from 1, apart from block slots, and the code here turns
 * them into item indexes from 0.
 */
#include "farm/data/UdataFarm.h"

#include "farm/data/comma_list.h"

namespace tarvo::farm {

// Second use of the property list: the header expands it into fields, and here it goes into the
// class definition together with the base class. A property added to TFarmDataV6_PROPS reaches
// both without an edit here.
TARVO_DEFINE_CLASS(TFarmDataV6, TFarmV6, TFarmDataV6_PROPS)

namespace {
// Selector of the mineral getters below, compared for equality alone, so 0, 2 or a negative kind
// all select the non-dairy value. It is a different numbering from the animal classes, although
// dairy is 1 in both.
constexpr int32_t kDairyKind = 1;

// Item counts of the farm's comma lists.
constexpr int kMonthGridItems = 24;  // two rows of 12 months
constexpr int kMonths = 12;
constexpr int kWetlands = 12;
// With 12 wetlands per slot the ratio list holds 31 * 12 = 372 items; changing either constant
// changes the count that a stored list must have.
constexpr int kWetBlockSlots = 31;  // slot 0 off the blocks, 1..30 the blocks
constexpr int kContractActivities = 23;
constexpr int kCropContractActivities = 10;
constexpr int kUserContractActivities = 10;
constexpr int kNutrients = 8;

// Animal classes that have grids of their own.
constexpr int32_t kDairyClass = 1;
constexpr int32_t kSheepClass = 3;
constexpr int32_t kBeefClass = 4;
constexpr int32_t kDeerClass = 5;
constexpr int32_t kDairyGoatClass = 6;

// Row 2, month 3 is item (2 - 1) * 12 + (3 - 1) = 14. The range check has to come before this
// arithmetic: row 1, month 13 would give 12, a valid index that belongs to row 2, month 1. A null
// list stands for an animal class without such a grid and reads as 0.0.
double MonthGridValue(const std::string* list, int32_t row, int32_t month) {
  if (list == nullptr || row < 1 || row > 2 || month < 1 || month > kMonths) return 0.0;
  // The one item of the grid that ReadMonthGrid would put at (row, month), read on its own.
  return CommaFloat(*list, kMonthGridItems, (row - 1) * kMonths + (month - 1));
}

// Folds A to Z alone and leaves other bytes, including those of UTF-8 sequences, as they are.
// Unlike std::tolower it depends on no locale and takes negative char values without undefined
// behaviour.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The length test also lets the loop index b with the positions of a. "BLOCK 2" equals "Block 2",
// but a trailing blank makes the texts differ.
bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}
}  // namespace

// Expects a farm that has no block yet: AddBlock appends, so child 0 is the new block only when it
// is the first one. Farm fields not assigned here keep the value they had.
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

// Written out instead of using GetOrCreate so that the flag is set at creation alone: an existing
// record comes back untouched, and a CalvesMilkPowder that was switched off stays off.
TStockReconV6* TFarmDataV6::GetStockRecon() {
  if (ChildCountOfClass<TStockReconV6>(this) >= 1) return ChildOfClass<TStockReconV6>(this, 0);
  TStockReconV6* recon = AddNewChild<TStockReconV6>();
  recon->CalvesMilkPowder = true;
  return recon;
}

// Linear scan in which the first match wins if two pads carry the same class. Asking for a class
// adds a pad when there is none, so this cannot serve as a test for whether one exists.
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
  // Assigned after Reset so that the reset cannot discard the name. The block is already a child
  // here, so NewBlockName counts it among the farm's blocks.
  block->Name = NewBlockName();
  return block;
}

// With blocks named "Block 1" and "block 3" the result is "Block 2": gaps are filled first, so the
// number tells neither the position of a block nor how many there are.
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

// Copies row by row: item 14 lands in grid[14 / 12][14 % 12] = grid[1][2], the cell that
// MonthGridValue reaches as row 2, month 3. The items array is not initialised here, so
// ReadCommaGrid has to write all 24 entries, also for a list it rejects.
void TFarmDataV6::ReadMonthGrid(const std::string& list, MonthGrid& grid) {
  double items[kMonthGridItems];
  ReadCommaGrid(list, items);
  for (int k = 0; k < kMonthGridItems; ++k)
    grid[static_cast<size_t>(k / kMonths)][static_cast<size_t>(k % kMonths)] = items[k];
}

// Picks the list by pointer, without copying the text. Classes with no case here, such as dairy
// goats (6), leave it null and read as 0.0.
double TFarmDataV6::GetGrazeOffValue(int32_t animalClass, int32_t row, int32_t month) const {
  const std::string* list = nullptr;
  switch (animalClass) {
    case kDairyClass:
      list = &spadmongrazeoffDairy;
      break;
    case kSheepClass:
      list = &spadmongrazeoffSheep;
      break;
    case kBeefClass:
      list = &spadmongrazeoffBeef;
      break;
    case kDeerClass:
      list = &spadmongrazeoffDeer;
      break;
    default:
      break;
  }
  return MonthGridValue(list, row, month);
}

double TFarmDataV6::GetFeedPadValue(int32_t animalClass, int32_t row, int32_t month) const {
  return MonthGridValue(animalClass == kDairyClass ? &spadmonFeedPadDairy : nullptr, row, month);
}

double TFarmDataV6::GetInShedValue(int32_t animalClass, int32_t row, int32_t month) const {
  const std::string* list = animalClass == kDairyClass       ? &spadmonInShedDairy
                            : animalClass == kDairyGoatClass ? &spadmonInShedDairygoats
                                                             : nullptr;
  return MonthGridValue(list, row, month);
}

double TFarmDataV6::GetStandoffValue(int32_t animalClass, int32_t row, int32_t month) const {
  return MonthGridValue(animalClass == kDairyClass ? &spadmonStandoffDairy : nullptr, row, month);
}

int32_t TFarmDataV6::GetLactationPropDairy(int32_t month) const {
  return CommaInt(propLactationDairyst, kMonths, month - 1);
}
int32_t TFarmDataV6::GetLactationPropGoats(int32_t month) const {
  return CommaInt(propLactationDairyGoatsst, kMonths, month - 1);
}

double TFarmDataV6::GetWetEffArea(int32_t wetland) const {
  return CommaFloat(WetEffAreast, kWetlands, wetland - 1);
}
int32_t TFarmDataV6::GetWetCatchArea(int32_t wetland) const {
  return CommaInt(WetCatchAreast, kWetlands, wetland - 1);
}
int32_t TFarmDataV6::GetWetConvergence(int32_t wetland) const {
  return CommaInt(WetConvergencest, kWetlands, wetland - 1);
}
int32_t TFarmDataV6::GetWetType(int32_t wetland) const { return CommaInt(WetTypest, kWetlands, wetland - 1); }
int32_t TFarmDataV6::GetWetAquitard(int32_t wetland) const {
  return CommaInt(WetAquitardst, kWetlands, wetland - 1);
}
int32_t TFarmDataV6::GetWetCondition(int32_t wetland) const {
  return CommaInt(WetConditionst, kWetlands, wetland - 1);
}
// The list runs slot by slot, 12 wetlands each: slot 2, wetland 5 is item 2 * 12 + 5 - 1 = 28, and
// slot 30, wetland 12 is the last, 371. Without the check, wetland 13 of slot 0 would read item
// 12, which belongs to slot 1, wetland 1.
int32_t TFarmDataV6::GetWetBlockRatio(int32_t slot, int32_t wetland) const {
  if (slot < 0 || slot >= kWetBlockSlots || wetland < 1 || wetland > kWetlands) return 0;
  return CommaInt(WetBlockRatiost, kWetBlockSlots * kWetlands, slot * kWetlands + wetland - 1);
}
int32_t TFarmDataV6::GetWetOffFarmType(int32_t wetland) const {
  return CommaInt(WetoffFarmTypest, kWetlands, wetland - 1);
}

int32_t TFarmDataV6::GetAdvContracting(int32_t activity) const {
  return CommaInt(SAdvContracting, kContractActivities, activity - 1);
}
int32_t TFarmDataV6::GetFuelContracting(int32_t activity) const {
  return CommaInt(SFuelContracting, kContractActivities, activity - 1);
}
int32_t TFarmDataV6::GetAdvContractingCrop(int32_t activity) const {
  return CommaInt(SAdvContractingCrop, kCropContractActivities, activity - 1);
}
int32_t TFarmDataV6::GetFuelContractingCrop(int32_t activity) const {
  return CommaInt(SFuelContractingCrop, kCropContractActivities, activity - 1);
}
// The blank passed last is the fallback text, so a caller that tests the result with empty() does
// not notice a missing list.
std::string TFarmDataV6::GetUserContractActivity(int32_t activity) const {
  return CommaName(SUserContractActivity, kUserContractActivities, activity - 1, " ");
}
int32_t TFarmDataV6::GetUserContractFuel(int32_t activity) const {
  return CommaInt(SUserContractFuel, kUserContractActivities, activity - 1);
}
int32_t TFarmDataV6::GetUserContractArea(int32_t activity) const {
  return CommaInt(SUserContractArea, kUserContractActivities, activity - 1);
}

double TFarmDataV6::GetImportDairySolid(int32_t nutrient) const {
  return CommaFloat(ImportDairySolidst, kNutrients, nutrient - 1);
}
double TFarmDataV6::GetImportDairyLiq(int32_t nutrient) const {
  return CommaFloat(ImportDairyLiqst, kNutrients, nutrient - 1);
}
double TFarmDataV6::GetImportDairyLiqN(int32_t month) const {
  return CommaFloat(ImportDairyLiqNst, kMonths, month - 1);
}

}  // namespace tarvo::farm
