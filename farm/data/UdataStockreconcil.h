/*
 * Declares the farm's stock reconciliation: a parent record with five text grids, and two kinds of
 * child record, the monthly rows and the outdoor pig herd. A grid is stored by column, with one
 * comma-separated text per field and one item per row, so reading a cell means choosing the text
 * first and the item second. The value getters do both steps, while GridList and GetGridValue
 * offer them separately. Monthly rows are found by their three keys, and both kinds of child are
 * reached through the parent, which adds them when needed.
 */
#pragma once
// Stock reconciliation: per-animal-type grids, monthly reconciliation rows and the outdoor pig herd.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TStockReconV6_PROPS(PROP_) \
  PROP_(Double, Count_Dairy, 0, 0) \
  PROP_(Double, Count_Dairyrepl, 0, 0) \
  PROP_(Text, stClass_dairy, 0, 0) \
  PROP_(Text, stBreed_dairy, 0, 0) \
  PROP_(Text, stNumberJuly_dairy, 0, 0) \
  PROP_(Text, stNumberAug_dairy, 0, 0) \
  PROP_(Text, stNumberSept_dairy, 0, 0) \
  PROP_(Text, stNumberOct_dairy, 0, 0) \
  PROP_(Text, stNumberNov_dairy, 0, 0) \
  PROP_(Text, stNumberDec_dairy, 0, 0) \
  PROP_(Text, stNumberJan_dairy, 0, 0) \
  PROP_(Text, stNumberFeb_dairy, 0, 0) \
  PROP_(Text, stNumberMarch_dairy, 0, 0) \
  PROP_(Text, stNumberApril_dairy, 0, 0) \
  PROP_(Text, stNumberMay_dairy, 0, 0) \
  PROP_(Text, stNumberJune_dairy, 0, 0) \
  PROP_(Text, stMatureWeight_dairy, 0, 0) \
  PROP_(Text, stLiveWeightStart_dairy, 0, 0) \
  PROP_(Text, stLiveWeightEnd_dairy, 0, 0) \
  PROP_(Text, stCarcassWeight_dairy, 0, 0) \
  PROP_(Text, stAgeStart_dairy, 0, 0) \
  PROP_(Text, stSystem_dairy, 0, 0) \
  PROP_(Text, stSystem2_dairy, 0, 0) \
  PROP_(Text, stReplacement_dairy, 0, 0) \
  PROP_(Text, stDataSystem_dairy, 0, 0) \
  PROP_(Double, Count_sheep, 0, 0) \
  PROP_(Text, stClass_sheep, 0, 0) \
  PROP_(Text, stBreed_sheep, 0, 0) \
  PROP_(Text, stNumberJuly_sheep, 0, 0) \
  PROP_(Text, stNumberAug_sheep, 0, 0) \
  PROP_(Text, stNumberSept_sheep, 0, 0) \
  PROP_(Text, stNumberOct_sheep, 0, 0) \
  PROP_(Text, stNumberNov_sheep, 0, 0) \
  PROP_(Text, stNumberDec_sheep, 0, 0) \
  PROP_(Text, stNumberJan_sheep, 0, 0) \
  PROP_(Text, stNumberFeb_sheep, 0, 0) \
  PROP_(Text, stNumberMarch_sheep, 0, 0) \
  PROP_(Text, stNumberApril_sheep, 0, 0) \
  PROP_(Text, stNumberMay_sheep, 0, 0) \
  PROP_(Text, stNumberJune_sheep, 0, 0) \
  PROP_(Text, stMatureWeight_sheep, 0, 0) \
  PROP_(Text, stLiveWeightStart_sheep, 0, 0) \
  PROP_(Text, stLiveWeightEnd_sheep, 0, 0) \
  PROP_(Text, stCarcassWeight_sheep, 0, 0) \
  PROP_(Text, stAgeStart_sheep, 0, 0) \
  PROP_(Text, stSystem_sheep, 0, 0) \
  PROP_(Text, stSystem2_sheep, 0, 0) \
  PROP_(Text, stReplacement_sheep, 0, 0) \
  PROP_(Text, stDataSystem_sheep, 0, 0) \
  PROP_(Double, Count_beef, 0, 0) \
  PROP_(Text, stClass_beef, 0, 0) \
  PROP_(Text, stBreed_beef, 0, 0) \
  PROP_(Text, stNumberJuly_beef, 0, 0) \
  PROP_(Text, stNumberAug_beef, 0, 0) \
  PROP_(Text, stNumberSept_beef, 0, 0) \
  PROP_(Text, stNumberOct_beef, 0, 0) \
  PROP_(Text, stNumberNov_beef, 0, 0) \
  PROP_(Text, stNumberDec_beef, 0, 0) \
  PROP_(Text, stNumberJan_beef, 0, 0) \
  PROP_(Text, stNumberFeb_beef, 0, 0) \
  PROP_(Text, stNumberMarch_beef, 0, 0) \
  PROP_(Text, stNumberApril_beef, 0, 0) \
  PROP_(Text, stNumberMay_beef, 0, 0) \
  PROP_(Text, stNumberJune_beef, 0, 0) \
  PROP_(Text, stMatureWeight_beef, 0, 0) \
  PROP_(Text, stLiveWeightStart_beef, 0, 0) \
  PROP_(Text, stLiveWeightEnd_beef, 0, 0) \
  PROP_(Text, stCarcassWeight_beef, 0, 0) \
  PROP_(Text, stAgeStart_beef, 0, 0) \
  PROP_(Text, stSystem_beef, 0, 0) \
  PROP_(Text, stSystem2_beef, 0, 0) \
  PROP_(Text, stReplacement_beef, 0, 0) \
  PROP_(Text, stDataSystem_beef, 0, 0) \
  PROP_(Double, Count_deer, 0, 0) \
  PROP_(Text, stClass_deer, 0, 0) \
  PROP_(Text, stBreed_deer, 0, 0) \
  PROP_(Text, stNumberJuly_deer, 0, 0) \
  PROP_(Text, stNumberAug_deer, 0, 0) \
  PROP_(Text, stNumberSept_deer, 0, 0) \
  PROP_(Text, stNumberOct_deer, 0, 0) \
  PROP_(Text, stNumberNov_deer, 0, 0) \
  PROP_(Text, stNumberDec_deer, 0, 0) \
  PROP_(Text, stNumberJan_deer, 0, 0) \
  PROP_(Text, stNumberFeb_deer, 0, 0) \
  PROP_(Text, stNumberMarch_deer, 0, 0) \
  PROP_(Text, stNumberApril_deer, 0, 0) \
  PROP_(Text, stNumberMay_deer, 0, 0) \
  PROP_(Text, stNumberJune_deer, 0, 0) \
  PROP_(Text, stMatureWeight_deer, 0, 0) \
  PROP_(Text, stLiveWeightStart_deer, 0, 0) \
  PROP_(Text, stLiveWeightEnd_deer, 0, 0) \
  PROP_(Text, stCarcassWeight_deer, 0, 0) \
  PROP_(Text, stAgeStart_deer, 0, 0) \
  PROP_(Text, stSystem_deer, 0, 0) \
  PROP_(Text, stSystem2_deer, 0, 0) \
  PROP_(Text, stReplacement_deer, 0, 0) \
  PROP_(Text, stDataSystem_deer, 0, 0) \
  PROP_(Double, Count_goats, 0, 0) \
  PROP_(Double, Count_goatRep, 0, 0) \
  PROP_(Text, stClass_goat, 0, 0) \
  PROP_(Text, stBreed_goat, 0, 0) \
  PROP_(Text, stNumberJuly_goat, 0, 0) \
  PROP_(Text, stNumberAug_goat, 0, 0) \
  PROP_(Text, stNumberSept_goat, 0, 0) \
  PROP_(Text, stNumberOct_goat, 0, 0) \
  PROP_(Text, stNumberNov_goat, 0, 0) \
  PROP_(Text, stNumberDec_goat, 0, 0) \
  PROP_(Text, stNumberJan_goat, 0, 0) \
  PROP_(Text, stNumberFeb_goat, 0, 0) \
  PROP_(Text, stNumberMarch_goat, 0, 0) \
  PROP_(Text, stNumberApril_goat, 0, 0) \
  PROP_(Text, stNumberMay_goat, 0, 0) \
  PROP_(Text, stNumberJune_goat, 0, 0) \
  PROP_(Text, stMatureWeight_goat, 0, 0) \
  PROP_(Text, stLiveWeightStart_goat, 0, 0) \
  PROP_(Text, stLiveWeightEnd_goat, 0, 0) \
  PROP_(Text, stCarcassWeight_goat, 0, 0) \
  PROP_(Text, stAgeStart_goat, 0, 0) \
  PROP_(Text, stSystem_goat, 0, 0) \
  PROP_(Text, stSystem2_goat, 0, 0) \
  PROP_(Text, stReplacement_goat, 0, 0) \
  PROP_(Text, stDataSystem_goat, 0, 0) \
  PROP_(Bool, CalvesMilkPowder, 0, 0) \
  PROP_(Int32, lambingpercent, 0, 0) \
  PROP_(Int32, SheepReplacements, 0, 0) \
  PROP_(Int32, lambingday, 0, 0) \
  PROP_(Int32, lambingmonth, 0, 0) \
  PROP_(Int32, Sheepweaningday, 0, 0) \
  PROP_(Int32, Sheepweaningmonth, 0, 0) \
  PROP_(Double, Sheepweanwt, 0, 0) \
  PROP_(Int32, calvingpercent, 0, 0) \
  PROP_(Int32, BeefReplacements, 0, 0) \
  PROP_(Int32, calvingday, 0, 0) \
  PROP_(Int32, calvingmonth, 0, 0) \
  PROP_(Int32, Beefweaningday, 0, 0) \
  PROP_(Int32, Beefweaningmonth, 0, 0) \
  PROP_(Double, Beefweanwt, 0, 0) \
  PROP_(Int32, fawningpercent, 0, 0) \
  PROP_(Int32, DeerReplacements, 0, 0) \
  PROP_(Int32, fawningday, 0, 0) \
  PROP_(Int32, fawningmonth, 0, 0) \
  PROP_(Int32, Deerweaningday, 0, 0) \
  PROP_(Int32, Deerweaningmonth, 0, 0) \
  PROP_(Double, Deerweanwt, 0, 0) \
  PROP_(Int32, GoatReplacements, 0, 0) \
  PROP_(Int32, kiddingday, 0, 0) \
  PROP_(Int32, kiddingmonth, 0, 0) \
  PROP_(Int32, Goatlactlen, 0, 0)

// The first three entries are the keys that GetMonthReconcil compares and the rest are the data of
// the row. The last five names ending in Dist pair with GrazeOff, GrazeReturn, broughtOn,
// SoldStore and SoldWorks.
#define TMonthStockReconcilV6_PROPS(PROP_) \
  PROP_(Int32, Ansys, 0, 0) \
  PROP_(Int32, ColumnNumber, 0, 0) \
  PROP_(Int32, Month, 0, 0) \
  PROP_(Int32, StartNumber, 0, 0) \
  PROP_(Int32, EndNumber, 0, 0) \
  PROP_(Int32, GrazeOff, 0, 0) \
  PROP_(Int32, GrazeReturn, 0, 0) \
  PROP_(Int32, Deaths, 0, 0) \
  PROP_(Int32, FromAnotherMob, 0, 0) \
  PROP_(Int32, ToAnotherMob, 0, 0) \
  PROP_(Int32, broughtOn, 0, 0) \
  PROP_(Int32, SoldStore, 0, 0) \
  PROP_(Int32, SoldWorks, 0, 0) \
  PROP_(Int32, GrazeOffDist, 0, 0) \
  PROP_(Int32, GrazeReturnDist, 0, 0) \
  PROP_(Int32, broughtOnDist, 0, 0) \
  PROP_(Int32, SoldStoreDist, 0, 0) \
  PROP_(Int32, SoldWorksDist, 0, 0)

// Plain settings of the herd come first and the Text lists last. Those lists fall into three
// groups with different item counts: the Offst lists and the Amount lists are read as 12 months,
// the Feed lists as 13 values. Some names have unusual spellings, such as LacatingSowFeed, and the
// tables in the .cpp use them exactly as they stand.
#define TOutDoorPigNumbersV6_PROPS(PROP_) \
  PROP_(Int32, NumberSows, 0, 0) \
  PROP_(Int32, WeightCulling, 0, 0) \
  PROP_(Double, LittersPerYear, 0, 0) \
  PROP_(Double, AvLitterSize, 0, 0) \
  PROP_(Int32, WeaningAge, 0, 0) \
  PROP_(Double, WeaningWeight, 0, 0) \
  PROP_(Int32, Replacementrate, 0, 0) \
  PROP_(Double, NumberGilts, 0, 0) \
  PROP_(Int32, DaysGrowingGilts, 0, 0) \
  PROP_(Int32, NumberBoars, 0, 0) \
  PROP_(Int32, BoarReplacement, 0, 0) \
  PROP_(Int32, WeanersFromOutdoor, 0, 0) \
  PROP_(Int32, WeanersBrought, 0, 0) \
  PROP_(Double, AveragePurchaseWeight, 0, 0) \
  PROP_(Int32, AveragePurchaseAge, 0, 0) \
  PROP_(Double, AverageGrowerSoldWeight, 0, 0) \
  PROP_(Int32, AverageGrowerSoldAge, 0, 0) \
  PROP_(Bool, SowVillage, 0, 0) \
  PROP_(Int32, VillagePreFarrow, 0, 0) \
  PROP_(Int32, VillagePostFarrow, 0, 0) \
  PROP_(Int32, StrawperSow, 0, 0) \
  PROP_(Int32, StrawDisposal, 0, 0) \
  PROP_(Int32, StrawStorage, 0, 0) \
  PROP_(Int32, TimeStorage, 0, 0) \
  PROP_(Bool, Has2StrawOptions, 0, 0) \
  PROP_(Int32, PropOption2, 0, 0) \
  PROP_(Int32, StrawDisposal2, 0, 0) \
  PROP_(Int32, StrawStorage2, 0, 0) \
  PROP_(Int32, TimeStorage2, 0, 0) \
  PROP_(Bool, BeddingInBarn, 0, 0) \
  PROP_(Int32, StrawDisposalBarn, 0, 0) \
  PROP_(Int32, StrawStorageBarn, 0, 0) \
  PROP_(Int32, TimeStorageBarn, 0, 0) \
  PROP_(Int32, BarnEffManagement, 0, 0) \
  PROP_(Int32, BarnSludge, 0, 0) \
  PROP_(Int32, VillageEffluent, 0, 0) \
  PROP_(Int32, VillagePondSlurry, 0, 0) \
  PROP_(Int32, FeedMethLactSows, 0, 0) \
  PROP_(Int32, FeedMethDryGestating, 0, 0) \
  PROP_(Int32, FeedMethDryMating, 0, 0) \
  PROP_(Int32, FeedMethGilts, 0, 0) \
  PROP_(Int32, FeedMethGrowers, 0, 0) \
  PROP_(Bool, FeedPelletLactSows, 0, 0) \
  PROP_(Bool, FeedPelletSowsGestating, 0, 0) \
  PROP_(Bool, FeedPelletDryMating, 0, 0) \
  PROP_(Bool, FeedPelletGilts, 0, 0) \
  PROP_(Bool, FeedPelletGrowers, 0, 0) \
  PROP_(Bool, NoBirdLoss, 0, 0) \
  PROP_(Bool, CreepFed, 0, 0) \
  PROP_(Int32, GrowerAge, 0, 0) \
  PROP_(Int32, FinisherAge, 0, 0) \
  PROP_(Text, LactatingSowsOffst, 0, 0) \
  PROP_(Text, DrySowsOffst, 0, 0) \
  PROP_(Text, GiltsOffst, 0, 0) \
  PROP_(Text, BoarsOffst, 0, 0) \
  PROP_(Text, WeanersOffst, 0, 0) \
  PROP_(Text, CreepFeed, 0, 0) \
  PROP_(Text, WeanerFeed, 0, 0) \
  PROP_(Text, GrowerFeed, 0, 0) \
  PROP_(Text, FinisherFeed, 0, 0) \
  PROP_(Text, GiltDeveloperFeed, 0, 0) \
  PROP_(Text, SowGeneralFeed, 0, 0) \
  PROP_(Text, LateGestatingFeed, 0, 0) \
  PROP_(Text, LacatingSowFeed, 0, 0) \
  PROP_(Text, GrassFeed, 0, 0) \
  PROP_(Text, CreepAmount, 0, 0) \
  PROP_(Text, WeanerAmount, 0, 0) \
  PROP_(Text, GrowerAmount, 0, 0) \
  PROP_(Text, FinisherAmount, 0, 0) \
  PROP_(Text, GiltDeveloperAmount, 0, 0) \
  PROP_(Text, SowGeneralAmount, 0, 0) \
  PROP_(Text, SowEarlyGestAmount, 0, 0) \
  PROP_(Text, SowMidGestAmount, 0, 0) \
  PROP_(Text, SowLateGestAmount, 0, 0) \
  PROP_(Text, LacatingSowAmount, 0, 0)

// clang-format on

namespace tarvo::farm {

// The parent's methods return pointers to the two child classes before those are defined, so the
// names have to be declared first.
class TStockReconV6;
class TMonthStockReconcilV6;
class TOutDoorPigNumbersV6;

// Stock reconciliation of the farm.
class TStockReconV6 : public TDefinedStream {
  // The definition that goes with this is the TARVO_DEFINE_CLASS line for the same class in the
  // .cpp, which takes the same property list.
  TARVO_CLASS(TStockReconV6)
 public:
  // Creates no monthly rows and no pig herd itself; those appear when their getters are first
  // called.
  explicit TStockReconV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // Each grid list becomes a std::string member named by field and animal, such as stBreed_deer.
  // The .cpp builds those names by pasting the animal's suffix onto the field name, so all 23
  // fields must exist for each of the five suffixes, or the tables stop compiling.
  TARVO_FIELDS(TStockReconV6_PROPS)

  // Field 1..23 of the grid (1 class, 2 breed, 3..14 numbers July..June, 15 mature weight, 16 and 17 live
  // weight at start and end, 18 carcass weight, 19 age at start, 20 system, 21 second system,
  // 22 replacement, 23 data system), row 1..30; 0 for a field outside 1..23.
  int32_t GetDairyValue(int32_t field, int32_t row) const;
  // Field and row numbers mean the same as in GetDairyValue; only the grid differs. Field 14, row
  // 1 is the first item of stNumberJune_sheep.
  int32_t GetSheepValue(int32_t field, int32_t row) const;
  // An empty list gives 0 for any row, just as a stored 0 does, so a caller cannot tell a blank
  // column from a real zero by the value.
  int32_t GetBeefValue(int32_t field, int32_t row) const;
  // The text is parsed again at each call and no result is kept. A caller that goes through many
  // rows of one field can fetch the text once with GridList and pass it to GetGridValue.
  int32_t GetDeerValue(int32_t field, int32_t row) const;
  // The suffix of these lists is goat in the singular, though the head count fields beside them
  // are Count_goats and Count_goatRep. GridList reaches the same lists as kind 4.
  int32_t GetGoatValue(int32_t field, int32_t row) const;
  // Row 1..30 of a 30-item integer list.
  static int32_t GetGridValue(const std::string& list, int32_t row);
  // The list text of field 1..23 of a kind's grid (0 dairy, 1 sheep, 2 beef, 3 deer, 4 goats);
  // an empty text outside those.
  const std::string& GridList(int32_t kind, int32_t field) const;

  // The first row with these keys, appended with them when there is none.
  TMonthStockReconcilV6* GetMonthReconcil(int32_t ansys, int32_t columnNumber, int32_t month);
  // Not const, because it may add the herd record to this object. Calling it merely to look can
  // therefore change what the farm holds.
  TOutDoorPigNumbersV6* GetOutDoorPigNumbers();
};

// One month's stock movements for one column. Ansys, ColumnNumber and Month together identify the
// row; the class does not enforce that they are unique, but GetMonthReconcil adds a row only after
// finding no match. Changing a key afterwards makes the row answer to the new keys, and a later
// request for the old ones appends another row.
class TMonthStockReconcilV6 : public TDefinedStream {
  TARVO_CLASS(TMonthStockReconcilV6)
 public:
  // Leaves the keys to the caller: GetMonthReconcil fills them in right after adding the row. A
  // row made in another way needs them set too before it can be found.
  explicit TMonthStockReconcilV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // StartNumber and EndNumber are stored values like the movements between them. Nothing here
  // works one out from the others or checks that they balance.
  TARVO_FIELDS(TMonthStockReconcilV6_PROPS)
};

// The outdoor pig herd.
class TOutDoorPigNumbersV6 : public TDefinedStream {
  // Its getters take numbers counted from 1 and give 0 when the pig class, diet or feed class is
  // out of range. The month or value number is not checked in these methods but handed on, less
  // one, to the list helper.
  TARVO_CLASS(TOutDoorPigNumbersV6)
 public:
  // Usually made through GetOutDoorPigNumbers of the reconciliation record, which passes itself on
  // as the parent.
  explicit TOutDoorPigNumbersV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // The Text members are what the three getters read; the numeric and Bool members are used
  // directly by name. GetMonthOff(2, 1), for example, takes the first item of DrySowsOffst, and
  // GetFeedAmount(10, 12) the twelfth item of LacatingSowAmount.
  TARVO_FIELDS(TOutDoorPigNumbersV6_PROPS)

  // Pig class 1..5, month 1..12.
  int32_t GetMonthOff(int32_t pigClass, int32_t month) const;
  // Diet 1..8, value 1..13.
  double GetFeedValue(int32_t diet, int32_t value) const;
  // Feed class 1..10, month 1..12.
  double GetFeedAmount(int32_t feedClass, int32_t month) const;
};

}  // namespace tarvo::farm
