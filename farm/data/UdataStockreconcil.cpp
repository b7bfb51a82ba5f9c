/*
 * Finds and reads the stock reconciliation data, much of which is kept as comma-separated text
 * with one list per field. Tables of member pointers turn a field, pig class, diet or feed class
 * number into the right list, and CommaInt or CommaFloat then takes one item out of it. Callers
 * count from 1 and the list helpers from 0, so one is taken off on the way. Monthly rows and the
 * pig herd are child objects instead, added on first request.
 */
#include "farm/data/UdataStockreconcil.h"

#include "farm/data/comma_list.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TStockReconV6, TDefinedStream, TStockReconV6_PROPS)
TARVO_DEFINE_CLASS(TMonthStockReconcilV6, TDefinedStream, TMonthStockReconcilV6_PROPS)
TARVO_DEFINE_CLASS(TOutDoorPigNumbersV6, TDefinedStream, TOutDoorPigNumbersV6_PROPS)

TMonthStockReconcilV6* TStockReconV6::GetMonthReconcil(int32_t ansys, int32_t columnNumber, int32_t month) {
  // The count can be taken once, since the loop adds nothing: it either returns a match or ends
  // before the new row is made.
  const int n = ChildCountOfClass<TMonthStockReconcilV6>(this);
  for (int i = 0; i < n; ++i) {
    TMonthStockReconcilV6* row = ChildOfClass<TMonthStockReconcilV6>(this, i);
    // All three keys must match. With duplicate rows the earliest child wins.
    if (row->Ansys == ansys && row->ColumnNumber == columnNumber && row->Month == month) return row;
  }
  // Asking for unknown keys changes the tree, so this is no plain read. The keys are set before
  // returning so that the next call with them finds this row.
  TMonthStockReconcilV6* row = AddNewChild<TMonthStockReconcilV6>();
  row->Ansys = ansys;
  row->ColumnNumber = columnNumber;
  row->Month = month;
  return row;
}

TOutDoorPigNumbersV6* TStockReconV6::GetOutDoorPigNumbers() {
  return GetOrCreate<TOutDoorPigNumbersV6>(this);
}

namespace {
constexpr int kGridRows = 30;
// Two class and breed lists, twelve months and nine further lists make 23.
constexpr int kGridFields = 23;
constexpr int kPigMonths = 12;
constexpr int kDietValues = 13;

// The 23 lists of one animal type's grid, in field order.
#define TARVO_GRID_FIELDS(S, t)                                                                           \
  {                                                                                                       \
    &S::stClass_##t, &S::stBreed_##t, &S::stNumberJuly_##t, &S::stNumberAug_##t, &S::stNumberSept_##t,    \
        &S::stNumberOct_##t, &S::stNumberNov_##t, &S::stNumberDec_##t, &S::stNumberJan_##t,               \
        &S::stNumberFeb_##t, &S::stNumberMarch_##t, &S::stNumberApril_##t, &S::stNumberMay_##t,           \
        &S::stNumberJune_##t, &S::stMatureWeight_##t, &S::stLiveWeightStart_##t, &S::stLiveWeightEnd_##t, \
        &S::stCarcassWeight_##t, &S::stAgeStart_##t, &S::stSystem_##t, &S::stSystem2_##t,                 \
        &S::stReplacement_##t, &S::stDataSystem_##t                                                       \
  }
using GridList = std::string TStockReconV6::*;
// One macro builds all five tables, so a field number means the same for every animal type. Field
// 3 is entry 2, the July numbers.
constexpr GridList kDairyGrid[kGridFields] = TARVO_GRID_FIELDS(TStockReconV6, dairy);
constexpr GridList kSheepGrid[kGridFields] = TARVO_GRID_FIELDS(TStockReconV6, sheep);
constexpr GridList kBeefGrid[kGridFields] = TARVO_GRID_FIELDS(TStockReconV6, beef);
constexpr GridList kDeerGrid[kGridFields] = TARVO_GRID_FIELDS(TStockReconV6, deer);
constexpr GridList kGoatGrid[kGridFields] = TARVO_GRID_FIELDS(TStockReconV6, goat);
#undef TARVO_GRID_FIELDS

// Taking the grid as a reference to an array of exactly 23 lets the compiler refuse a table of
// another size. GetSheepValue(3, 5) reads kSheepGrid[2], stNumberJuly_sheep, and from it the item
// at index 4.
int32_t GridValue(const TStockReconV6& recon, const GridList (&grid)[kGridFields], int32_t field,
                  int32_t row) {
  if (field < 1 || field > kGridFields) return 0;
  const std::string& list = recon.*grid[field - 1];
  // Most grids are left empty, and an empty list gives 0 in every row: no need to go further.
  if (list.empty()) return 0;
  return TStockReconV6::GetGridValue(list, row);
}

using PigList = std::string TOutDoorPigNumbersV6::*;
using P = TOutDoorPigNumbersV6;
// By pig class 1..5, diet 1..8 and feed class 1..10.
constexpr PigList kMonthOffLists[] = {&P::LactatingSowsOffst, &P::DrySowsOffst, &P::GiltsOffst,
                                      &P::BoarsOffst, &P::WeanersOffst};
// Diet and feed class numbers agree for 1..6 only. Diet 8 is LacatingSowFeed, but feed class 8 is
// SowMidGestAmount.
constexpr PigList kDietLists[] = {&P::CreepFeed,         &P::WeanerFeed,        &P::GrowerFeed,
                                  &P::FinisherFeed,      &P::GiltDeveloperFeed, &P::SowGeneralFeed,
                                  &P::LateGestatingFeed, &P::LacatingSowFeed};
constexpr PigList kFeedAmountLists[] = {
    &P::CreepAmount,         &P::WeanerAmount,     &P::GrowerAmount,       &P::FinisherAmount,
    &P::GiltDeveloperAmount, &P::SowGeneralAmount, &P::SowEarlyGestAmount, &P::SowMidGestAmount,
    &P::SowLateGestAmount,   &P::LacatingSowAmount};

// N comes from the table passed in, so the accepted range grows with the table. A null result
// means a bad number, which callers turn into 0.
template <size_t N>
const std::string* PickList(const TOutDoorPigNumbersV6& pigs, const PigList (&lists)[N], int32_t which) {
  if (which < 1 || which > static_cast<int32_t>(N)) return nullptr;
  return &(pigs.*lists[which - 1]);
}
}  // namespace

int32_t TStockReconV6::GetGridValue(const std::string& list, int32_t row) {
  return CommaInt(list, kGridRows, row - 1);
}
const std::string& TStockReconV6::GridList(int32_t kind, int32_t field) const {
  static const std::string kNone;
  // The type is spelled out because inside this method GridList means the method, not the alias
  // above.
  static constexpr std::string TStockReconV6::*const* kGrids[] = {kDairyGrid, kSheepGrid, kBeefGrid,
                                                                  kDeerGrid, kGoatGrid};
  // The arrays have decayed to pointers and lost their length, so this check is what bounds the
  // field. The 4 must follow the number of grids listed.
  if (kind < 0 || kind > 4 || field < 1 || field > kGridFields) return kNone;
  return this->*kGrids[kind][field - 1];
}
int32_t TStockReconV6::GetDairyValue(int32_t field, int32_t row) const {
  return GridValue(*this, kDairyGrid, field, row);
}
int32_t TStockReconV6::GetSheepValue(int32_t field, int32_t row) const {
  return GridValue(*this, kSheepGrid, field, row);
}
int32_t TStockReconV6::GetBeefValue(int32_t field, int32_t row) const {
  return GridValue(*this, kBeefGrid, field, row);
}
int32_t TStockReconV6::GetDeerValue(int32_t field, int32_t row) const {
  return GridValue(*this, kDeerGrid, field, row);
}
int32_t TStockReconV6::GetGoatValue(int32_t field, int32_t row) const {
  return GridValue(*this, kGoatGrid, field, row);
}

int32_t TOutDoorPigNumbersV6::GetMonthOff(int32_t pigClass, int32_t month) const {
  const std::string* list = PickList(*this, kMonthOffLists, pigClass);
  return list ? CommaInt(*list, kPigMonths, month - 1) : 0;
}
// Diet lists hold 13 values, not 12 months, so the second number is a position in the diet.
double TOutDoorPigNumbersV6::GetFeedValue(int32_t diet, int32_t value) const {
  const std::string* list = PickList(*this, kDietLists, diet);
  return list ? CommaFloat(*list, kDietValues, value - 1) : 0.0;
}
double TOutDoorPigNumbersV6::GetFeedAmount(int32_t feedClass, int32_t month) const {
  const std::string* list = PickList(*this, kFeedAmountLists, feedClass);
  return list ? CommaFloat(*list, kPigMonths, month - 1) : 0.0;
}

}  // namespace tarvo::farm
