/*
 * Builds and empties the month children of a block, fetches its single children, sets starting
 * values by block type and answers questions about stock, effluent and grazing. Children live in
 * the inherited component list and are found by class, so the three kinds of month share one list
 * without mixing. Reset comes first, then BlockType is set, then SetBlockDefaults runs, because
 * the defaults depend on the type. Lists held as comma text are decoded on each call.
 */
#include "farm/data/UdataBlock.h"

#include "farm/data/comma_list.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TBlockV6, TDefinedStream, TBlockV6_PROPS)
TARVO_DEFINE_CLASS(TIrrManageSetupV6, TDefinedStream, TIrrManageSetupV6_PROPS)
TARVO_DEFINE_CLASS(TLysimeterV6, TDefinedStream, TLysimeterV6_PROPS)
TARVO_DEFINE_CLASS(TSmapSiblingV6, TDefinedStream, TSmapSiblingV6_PROPS)
TARVO_DEFINE_CLASS(TSolidEffAppV6, TDefinedStream, TSolidEffAppV6_PROPS)
TARVO_DEFINE_CLASS(TUrineParametersV6, TDefinedStream, TUrineParametersV6_PROPS)
TARVO_DEFINE_CLASS(TSoilwatercontentsV6, TDefinedStream, TSoilwatercontentsV6_PROPS)
TARVO_DEFINE_CLASS(TBlockOutDoorPigsV6, TDefinedStream, TBlockOutDoorPigsV6_PROPS)

namespace {
constexpr int kMonthsPerYear = 12;
// Two years of months, twice what the pastoral and fruit-crop sets hold.
constexpr int kCropCalendarMonths = 24;

template <class T>
void FreeChildrenOf(TDefinedStream* parent) {
  // Runs from the last child to the first because each Delete shortens the list: counting upwards
  // would skip the child that moves into the freed place. With 12 months it goes 11 down to 0, and
  // with none it starts at -1 and does nothing.
  for (int i = ChildCountOfClass<T>(parent) - 1; i >= 0; --i) ChildOfClass<T>(parent, i)->Delete();
}
}  // namespace

void TBlockV6::Reset() {
  TDefinedStream::Reset();
  // Clearing the months before adding them keeps a repeated Reset at 48 months instead of letting
  // them pile up to 96.
  FreeBlockMonths();
  FreeCropMonths();
  FreeHortMonths();
  // Makes room for all the months in one step: 2 * 12 + 24 = 48 on top of the children already
  // there.
  ReserveComponents(ComponentCount() + 2 * kMonthsPerYear + kCropCalendarMonths);
  AddBlockMonths();
  AddCropMonths();
  AddHortMonths();
  for (int i = 0; i < ChildCountOfClass<TBlockMonthV6>(this); ++i)
    ChildOfClass<TBlockMonthV6>(this, i)->PastureME = 0.0;
}

void TBlockV6::AddBlockMonths() {
  for (int m = 0; m < kMonthsPerYear; ++m) AddNewChild<TBlockMonthV6>();
}
void TBlockV6::AddCropMonths() {
  for (int m = 0; m < kCropCalendarMonths; ++m) AddNewChild<TCropBlockMonthV6>();
}
void TBlockV6::AddHortMonths() {
  for (int m = 0; m < kMonthsPerYear; ++m) AddNewChild<THortBlockMonthV6>();
}
void TBlockV6::FreeBlockMonths() { FreeChildrenOf<TBlockMonthV6>(this); }
void TBlockV6::FreeCropMonths() { FreeChildrenOf<TCropBlockMonthV6>(this); }
void TBlockV6::FreeHortMonths() { FreeChildrenOf<THortBlockMonthV6>(this); }

TDCDV6* TBlockV6::GetDCD() { return GetOrCreate<TDCDV6>(this); }
TFertListV6* TBlockV6::GetFertList() { return GetOrCreate<TFertListV6>(this); }
TLimeV6* TBlockV6::GetLime() { return GetOrCreate<TLimeV6>(this); }
// Slow path of GetSmapSibling. It stores the child together with the change count that was current
// when it was found.
TSmapSiblingV6* TBlockV6::FindSmapSibling() {
  TSmapSiblingV6* sibling = GetOrCreate<TSmapSiblingV6>(this);
  // Read after a get-or-create, so that the count includes the child it may have added.
  smapSibling_ = sibling;
  smapSiblingChanges_ = ComponentChanges();
  return sibling;
}
TBlockOutDoorPigsV6* TBlockV6::GetOutDoorPigs() { return GetOrCreate<TBlockOutDoorPigsV6>(this); }
TSoilwatercontentsV6* TBlockV6::GetSoilwatercontents() { return GetOrCreate<TSoilwatercontentsV6>(this); }
TLysimeterV6* TBlockV6::GetLysimeter() { return GetOrCreate<TLysimeterV6>(this); }
TUrineParametersV6* TBlockV6::GetUrineParameters() { return GetOrCreate<TUrineParametersV6>(this); }

// The codes do not follow the order of the fields in the property table, where StockTypeDairyRep
// is last although its code is 2. A code outside 1..8 gives false.
bool TBlockV6::GetStockType(int32_t animalType) const {
  switch (animalType) {
    case 1:
      return StockTypeDairy;
    case 2:
      return StockTypeDairyRep;
    case 3:
      return StockTypeSheep;
    case 4:
      return StockTypeBeef;
    case 5:
      return StockTypeDeer;
    case 6:
      return StockTypeDairyGoats;
    case 7:
      return StockTypeOutdoorPig;
    case 8:
      return StockTypeOther;
    default:
      return false;
  }
}

// Uses the same codes as GetStockType. An unknown code gives 0, which a caller cannot tell from a
// stock unit value of 0.
int32_t TBlockV6::GetStockUnit(int32_t animalType) const {
  switch (animalType) {
    case 1:
      return StockUnitDairy;
    case 2:
      return StockUnitDairyRep;
    case 3:
      return StockUnitSheep;
    case 4:
      return StockUnitBeef;
    case 5:
      return StockUnitDeer;
    case 6:
      return StockUnitDairyGoats;
    case 7:
      return StockUnitOutdoorPig;
    case 8:
      return StockUnitOther;
    default:
      return 0;
  }
}

void TBlockV6::SetBlockDefaults() {
  irrsource = 1;
  CultivatedArea = 0;
  FinalMonth = 0;
  RelProduct = 0.0;
  PastureBlockType = 0;
  OMstatus = 3;
  Cloverlevel = 0;
  NImmobPotential = 0;
  pasturetype = 0;

  // Soil type unknown; typDrainClass is deliberately left as it is.
  typIndex = typorder = typgroup = typASC = typBD = typclay = -1;
  typcarbon = typStruct = typkc = typhydroclass = -1.0;
  typName.clear();

  TSmapSiblingV6* smap = GetSmapSibling();
  smap->Siblingname.clear();
  smap->Soilorder = 0;
  smap->SMWP1 = smap->SMWP2 = smap->SMWP3 = 0;
  smap->SMFC1 = smap->SMFC2 = smap->SMFC3 = 0;
  smap->SMmax1 = smap->SMmax2 = smap->SMmax3 = 0;
  smap->SMAWC1 = smap->SMAWC2 = smap->SMAWC3 = 0;
  smap->MacroPorosity1 = smap->MacroPorosity2 = smap->MacroPorosity3 = 0;
  smap->ProfileDrainageClass = smap->ImpededLayerDepth = smap->AEC = smap->BD = 0;
  smap->clay = smap->sand = smap->Subclay = smap->kc = 0;
  smap->carbon = 0.0;

  // Each getter creates its child if it is absent, so after this call the block has all three,
  // freshly reset.
  GetDCD()->Reset();
  GetLime()->Reset();
  GetFertList()->Reset();

  // Has to follow the general values above, since it overrides only some of them. A crop block
  // ends with CultivatedArea 100 and FinalMonth 12 but keeps Cloverlevel 0; a type without a case
  // keeps the general values unchanged.
  switch (BlockType) {
    case 1:  // pastoral
      Cloverlevel = 3;
      NImmobPotential = 1;
      pasturetype = 1;
      RelProduct = 1.0;
      PastureBlockType = 1;
      break;
    case 6:  // outdoor pigs
      Cloverlevel = 3;
      NImmobPotential = 1;
      pasturetype = 7;
      break;
    case 11:  // lysimeter
      PastureBlockType = 1;
      break;
    case 5:  // crop
      CultivatedArea = 100;
      FinalMonth = 12;
      break;
    default:
      break;
  }
}

namespace {
constexpr int kBlockSlots = 31;  // slot 0 the farm, 1..30 the blocks
}  // namespace

// Months count from 1 and list entries from 0, so month 1 reads entry 0 and month 12 reads entry
// 11. The two slot readers below pass their index on unchanged.
bool TBlockV6::GetMonEffApp(int32_t month) const { return CommaBool(SMonEffApp, kMonthsPerYear, month - 1); }
int32_t TBlockV6::GetRipBlockContribution(int32_t slot) const {
  return CommaInt(RipBlockContributionst, kBlockSlots, slot);
}
int32_t TBlockV6::GetWetBlockRatio(int32_t slot) const {
  return CommaInt(WetBlockRatiost, kBlockSlots, slot);
}

namespace {
// Works for either month class because both have the same grazed flags; it stops at the first
// month with one set.
template <class Month>
bool AnyMonthGrazed(const TBlockV6* block) {
  const int n = ChildCountOfClass<Month>(block);
  for (int i = 0; i < n; ++i) {
    const Month* m = ChildOfClass<Month>(block, i);
    if (m->Monthgrazed || m->MonthgrazedDairy || m->MonthgrazedDairyRep || m->MonthgrazedSheep ||
        m->MonthgrazedBeef || m->MonthgrazedDeer || m->MonthgrazedDairyGoats || m->MonthgrazedOther)
      return true;
  }
  return false;
}
}  // namespace

// A reset block owns every kind of month, so BlockType, and not the presence of children, decides
// which set is read.
bool TBlockV6::HasMonthGrazing() const {
  switch (BlockType) {
    case 1:  // pastoral
    case 3:  // cut and carry
      return AnyMonthGrazed<TBlockMonthV6>(this);
    case 4:  // fruit crop
      return AnyMonthGrazed<THortBlockMonthV6>(this);
    default:
      return false;
  }
}

}  // namespace tarvo::farm
