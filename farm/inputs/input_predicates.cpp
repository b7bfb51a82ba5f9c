/*
 * Answers, for one group of inputs at a time, whether anything has been entered in it, and works
 * out typical animal numbers from the monthly stock grids. Most predicates hand their fields to
 * AnyAbove0 or AnyAtLeast1, while a field whose default is not 0 is compared with that default
 * instead. Inputs kept as text lists are mostly tested for being empty first, so that parsing is
 * done only where there is something to read. CalcStockReconCounts is the one function here that
 * assigns to model fields: it reads the grids as they stand, so its counts stay at their old
 * values after a grid edit until it runs again.
 */
#include "farm/inputs/input_predicates.h"

#include <algorithm>
#include <iterator>

#include "farm/data/comma_list.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/other_stock_items.h"

namespace tarvo::farm {

namespace {

// Rows are numbered 1..30 in the grid getters, so loops over them start at 1 and include this
// value.
constexpr int kGridRows = 30;
constexpr int kFirstMonthField = 3;     // July
constexpr int kLastMonthField = 14;     // June
// 2 + 12 + 5 = 19 lists a kind. With five kinds the member table below has 5 * 19 = 95 entries,
// and its size must follow any change to the macro.
constexpr int kEnteredGridFields = 19;  // class, breed, 12 months and the 5 following fields
constexpr int kGridKinds = 5;           // dairy, sheep, beef, deer, goats
constexpr int kFarmWetlands = 12;
// 31 * 12 = 372 positions. AnyCommaIntAbove0 compares this with the length of the list exactly, so
// it has to match the stored layout and is more than an upper bound.
constexpr int kWetBlockRatios = 31 * kFarmWetlands;  // slots 0..30 of each farm wetland

// Any value above 0; flags count when set.
template <class... T>
bool AnyAbove0(T... values) {
  // Negative values do not count as entered. All arguments are evaluated before the call, so a
  // getter passed here runs even when an earlier value already decides the answer.
  return ((values > 0) || ...);
}
// Any value of at least 1 (the same as above 0 for integers).
template <class... T>
bool AnyAtLeast1(T... values) {
  // Differs from AnyAbove0 only for fractions: 0.5 counts there but not here, so swapping the two
  // helpers changes the answer for a floating-point field.
  return ((values >= 1) || ...);
}

using GridReader = int32_t (TStockReconV6::*)(int32_t, int32_t) const;

// The entered lists of the grids, kind by kind (dairy, sheep, beef, deer, goats) in field order 1..19,
// read as members: this test runs several times a call and most of its lists are empty.
using GridMember = std::string TStockReconV6::*;
// The argument is pasted onto each member name, so it must be the suffix that the members carry,
// for example goat and not goats. The order within the macro decides only which list is tested
// first, because the loop that uses the table treats every entry alike.
#define TARVO_ENTERED_GRID_FIELDS(t)                                                                         \
  &TStockReconV6::stClass_##t, &TStockReconV6::stBreed_##t, &TStockReconV6::stNumberJuly_##t,                \
      &TStockReconV6::stNumberAug_##t, &TStockReconV6::stNumberSept_##t, &TStockReconV6::stNumberOct_##t,    \
      &TStockReconV6::stNumberNov_##t, &TStockReconV6::stNumberDec_##t, &TStockReconV6::stNumberJan_##t,     \
      &TStockReconV6::stNumberFeb_##t, &TStockReconV6::stNumberMarch_##t, &TStockReconV6::stNumberApril_##t, \
      &TStockReconV6::stNumberMay_##t, &TStockReconV6::stNumberJune_##t, &TStockReconV6::stMatureWeight_##t, \
      &TStockReconV6::stLiveWeightStart_##t, &TStockReconV6::stLiveWeightEnd_##t,                            \
      &TStockReconV6::stCarcassWeight_##t, &TStockReconV6::stAgeStart_##t
constexpr GridMember kEnteredGridLists[kGridKinds * kEnteredGridFields] = {
    TARVO_ENTERED_GRID_FIELDS(dairy), TARVO_ENTERED_GRID_FIELDS(sheep), TARVO_ENTERED_GRID_FIELDS(beef),
    TARVO_ENTERED_GRID_FIELDS(deer), TARVO_ENTERED_GRID_FIELDS(goat)};
#undef TARVO_ENTERED_GRID_FIELDS
// A table with too many entries fails to compile by itself, but one with too few is filled up with
// null member pointers, and reading through one of those is undefined. This check turns a name
// dropped from the macro into a compile error.
static_assert(std::find(std::begin(kEnteredGridLists), std::end(kEnteredGridLists), nullptr) ==
                  std::end(kEnteredGridLists),
              "every entered list of every kind is named");

// The mineral supplement inputs of the dairy (1) and the other kinds, as the farm's Get..(kind)
// getters read them, in the order they are tested: the entries that count from 1, then the rates.
constexpr int32_t kDairyMineralKind = 1;
using MineralMember = int32_t TFarmDataV6::*;
// Row 0 holds the dairy members and row 1 the non-dairy ones. Each row must name all 18, since a
// short row would be filled with null member pointers that HasMineralSupplementData then reads
// through.
constexpr MineralMember kMineralEntries[2][18] = {
    {&TFarmDataV6::TotalSaltdairy, &TFarmDataV6::TotalLimeFlourdairy, &TFarmDataV6::TotalPdairy,
     &TFarmDataV6::TotalNdairy, &TFarmDataV6::Mgsourcedairy, &TFarmDataV6::Mgweekdairy,
     &TFarmDataV6::Naweekdairy, &TFarmDataV6::Caweekdairy, &TFarmDataV6::Mgdustratedairy,
     &TFarmDataV6::Nadustratedairy, &TFarmDataV6::Cadustratedairy, &TFarmDataV6::saltblocktype_dairy1,
     &TFarmDataV6::saltblockrate_dairy1, &TFarmDataV6::saltblocktype_dairy2,
     &TFarmDataV6::saltblockrate_dairy2, &TFarmDataV6::TotalMgCldairy, &TFarmDataV6::TotalMgSO4dairy,
     &TFarmDataV6::TotalMgOdairy},
    {&TFarmDataV6::TotalSaltnondairy, &TFarmDataV6::TotalLimeFlournondairy, &TFarmDataV6::TotalPnondairy,
     &TFarmDataV6::TotalNnondairy, &TFarmDataV6::Mgsourcenondairy, &TFarmDataV6::Mgweeknondairy,
     &TFarmDataV6::Naweeknondairy, &TFarmDataV6::Caweeknondairy, &TFarmDataV6::Mgdustratenondairy,
     &TFarmDataV6::Nadustratenondairy, &TFarmDataV6::Cadustratenondairy,
     &TFarmDataV6::saltblocktype_nondairy1, &TFarmDataV6::saltblockrate_nondairy1,
     &TFarmDataV6::saltblocktype_nondairy2, &TFarmDataV6::saltblockrate_nondairy2,
     &TFarmDataV6::TotalMgClnondairy, &TFarmDataV6::TotalMgSO4nondairy, &TFarmDataV6::TotalMgOnondairy}};
// Kept apart from the entries because the test differs: a rate counts when it is not zero, so a
// negative rate counts too, while an entry has to reach 1.
constexpr MineralMember kMineralRates[2][3] = {
    {&TFarmDataV6::Mgratedairy, &TFarmDataV6::Naratedairy, &TFarmDataV6::Caratedairy},
    {&TFarmDataV6::Mgratenondairy, &TFarmDataV6::Naratenondairy, &TFarmDataV6::Caratenondairy}};

// Any row of a grid list above 0 (an empty list holds no number in any row).
bool AnyGridRowAbove0(const std::string& list) {
  if (list.empty()) return false;
  for (int row = 1; row <= kGridRows; ++row)
    if (TStockReconV6::GetGridValue(list, row) > 0) return true;
  return false;
}

}  // namespace

// The common last step for monthly grids, whether they come from a parsed list or are built from
// getters. One positive cell in any row is enough, and negative cells are passed over.
bool AnyMonthValue(const MonthGrid& grid) {
  for (const auto& row : grid)
    for (double v : row)
      if (v > 0) return true;
  return false;
}

bool HasMonthlyValues(const MonthGrid& grid) { return AnyMonthValue(grid); }

// Parses the whole list into a grid, so callers here test their plain fields first and come to
// this only when those are all unset.
bool AnyMonthGridValue(const std::string& list) {
  if (list.empty()) return false;
  MonthGrid grid;
  TFarmDataV6::ReadMonthGrid(list, grid);
  return AnyMonthValue(grid);
}

// The list must have exactly count positions. With count 372, a list of 371 numbers gives false
// even if all of them are positive.
bool AnyCommaIntAbove0(const std::string& list, int count) {
  if (list.empty() || CommaCount(list) != count) return false;  // every position reads 0
  for (int position = 0; position < count; ++position)
    if (CommaInt(list, count, position) > 0) return true;
  return false;
}

bool AnyMonthPositive(const std::array<double, 12>& values) {
  for (double v : values)
    if (v > 0) return true;
  return false;
}

bool AnyOf12Flags(const std::array<bool, 12>& flags) {
  for (bool f : flags)
    if (f) return true;
  return false;
}

// Slot 0 is tested along with slots 1..30, so a contribution held there alone gives true.
bool AnyBlockContribution(const std::array<int32_t, 31>& contributions) {
  for (int32_t v : contributions)
    if (v > 0) return true;
  return false;
}

bool AnyFlowContribution(const std::array<int32_t, 31>& contributions, int32_t offFarmType) {
  return AnyBlockContribution(contributions) || offFarmType > 0;
}

// Either measure is enough in any month: a digestibility for one month with no ME at all still
// counts as entered.
bool HasMonthlyPastureQuality(const std::array<int32_t, 12>& digest, const std::array<double, 12>& me) {
  for (int m = 0; m < 12; ++m)
    if (digest[m] > 0 || me[m] > 0) return true;
  return false;
}

// Goes from the grids to the single reproduction, weaning and replacement inputs, and last to the
// outdoor pig numbers, stopping at the first value found. The Count_ fields that
// CalcStockReconCounts fills are not looked at, so calculated results cannot make the inputs look
// entered.
bool HasStockReconInputs(TStockReconV6& recon) {
  const TStockReconV6& r = recon;
  // Down each list in turn: a list is split once for its thirty rows instead of once a row.
  for (GridMember list : kEnteredGridLists)
    if (AnyGridRowAbove0(r.*list)) return true;
  if (AnyAbove0(r.lambingpercent, r.SheepReplacements, r.lambingday, r.lambingmonth, r.Sheepweaningday,
                r.Sheepweaningmonth, r.Sheepweanwt, r.calvingpercent, r.BeefReplacements, r.calvingday,
                r.calvingmonth, r.Beefweaningday, r.Beefweaningmonth, r.Beefweanwt, r.fawningpercent,
                r.DeerReplacements, r.fawningday, r.fawningmonth, r.Deerweaningday, r.Deerweaningmonth,
                r.Deerweanwt, r.GoatReplacements, r.kiddingday, r.kiddingmonth))
    return true;
  const TOutDoorPigNumbersV6& p = *recon.GetOutDoorPigNumbers();
  return AnyAbove0(p.NumberSows, p.WeightCulling, p.LittersPerYear, p.AvLitterSize, p.WeaningAge,
                   p.WeaningWeight, p.Replacementrate, p.NumberGilts, p.DaysGrowingGilts, p.NumberBoars,
                   p.BoarReplacement, p.WeanersFromOutdoor, p.WeanersBrought, p.AverageGrowerSoldWeight,
                   p.AverageGrowerSoldAge);
}

// The two fields with defaults count whenever they differ from them, so a 0 in NImmobPotential or
// OMstatus also gives true.
bool HasSoilOrganicMatterData(const TBlockV6& b) {
  // NImmobPotential defaults to 1 and OMstatus to 3.
  return b.NImmobPotential != 1 || b.OMstatus != 3 ||
         AnyAbove0(b.OMchangeyears, b.OMChange, b.OMchange1, b.OMchange2, b.Ctype) || !IsZero(b.pH);
}

bool HasSoilPropertyData(const TBlockV6& b) {
  return AnyAbove0(b.BD, b.carbon, b.clay, b.sand, b.structinteg, b.Subclay);
}

bool HasMineralSupplementData(const TFarmDataV6& f, int32_t kind) {
  // Any kind other than 1, including 0, reads the non-dairy row.
  const int k = kind == kDairyMineralKind ? 0 : 1;
  for (MineralMember entered : kMineralEntries[k])
    if (f.*entered >= 1) return true;
  for (MineralMember rate : kMineralRates[k])
    if (!IsZero(f.*rate)) return true;
  return false;
}

bool HasCalvingDates(const TFarmDataV6& f, bool flag) {
  if (AnyAtLeast1(f.Midcarvday, f.Midcarvmonth, f.dryday, f.drymonth, f.Midcarvday2, f.Midcarvmonth2,
                  f.dryday2, f.drymonth2, f.Midcarvday3, f.Midcarvmonth3, f.dryday3, f.drymonth3))
    return true;
  // With flag set only the dates count. A herd percentage of 60 with no dates gives true when flag
  // is false and false when it is true.
  return !flag && AnyAbove0(f.CalvingHerdPercent, f.CalvingHerdPercent2, f.CalvingHerdPercent3);
}

// The three getters number their items from 1, with 23 items in the first group and 10 in each of
// the others.
bool HasContractingData(const TFarmDataV6& f) {
  for (int i = 1; i <= 23; ++i)
    if (f.GetAdvContracting(i) > 0) return true;
  for (int i = 1; i <= 10; ++i)
    if (f.GetAdvContractingCrop(i) > 0) return true;
  for (int i = 1; i <= 10; ++i)
    if (f.GetUserContractArea(i) > 0) return true;
  return false;
}

bool HasCropDefoliationData(const TCropBlockMonthV6& m) {
  if (AnyAbove0(m.FinalHarvest, m.Defolmethod, m.NumAddDefol, m.DefolDestin, m.FCExported, m.FCGrazingTime,
                m.UseSpecificDefol, m.ContDefolMonth, m.ContDefolYear))
    return true;
  // Groups and places are both numbered from 1, and the last of each is included. This scan of all
  // pairs runs only when none of the single fields above is set.
  for (int group = 1; group <= TCropBlockMonthV6::kCropGroups; ++group)
    for (int place = 1; place <= TCropBlockMonthV6::kCropPlaces; ++place)
      if (m.GetCropMonPlace(group, place) > 0) return true;
  return false;
}

bool HasPriorAnimalData(const TBlockV6& b) {
  return AnyAbove0(b.PriorAnimalSource, b.PriorAnimalType, b.PriorFarmRatio, b.PriorSUdairy,
                   b.PriorSUdairyrep, b.PriorSUsheep, b.PriorSUbeef, b.PriorSUdeer, b.PriorSUDairyGoats,
                   b.PriorSUOutdoorPigs, b.PriorSUother);
}

bool HasCropMonthManagementData(const TCropBlockMonthV6& m) {
  return AnyAbove0(m.ChineseCut, m.CultPractice, m.ResidTreatment, m.FCSUdairy, m.FCSUdairyrep, m.FCSUsheep,
                   m.FCSUbeef, m.FCSUdeer, m.FCSUDairyGoats, m.FCSUOutdoorPigs, m.FCSUother, m.FCStockRatio,
                   m.FCAnimalType, m.FCAnimalSource, m.QTNa, m.QTMg, m.QTCa, m.QTK, m.OlsenP, m.DefolMan,
                   m.MonthSeedharvest, m.NumberHarvests, m.ProductYld, m.CropSeqNumber);
}

bool HasDCDData(TDCDV6& d) {
  if (d.DCDApplied || d.DCDNfertTime) return true;
  // Both 0 and 100 pass as nothing entered. A value of 80, for example, counts.
  if (d.DCDLongterm != 0 && d.DCDLongterm != 100) return true;
  if (AnyAbove0(d.DCDApp1, d.DCDApp2, d.DCDApp3, d.DCDRotlength1, d.DCDRotlength2, d.DCDRotlength3))
    return true;
  for (int animalClass = 1; animalClass <= 8; ++animalClass)  // flag 0 (all stock) is not looked at
    if (d.GetDCDStock(animalClass)) return true;
  return false;
}

bool HasWetlandBlockData(const TBlockV6& b) { return AnyAbove0(b.DrCondition, b.DrEffectiveArea); }

bool HasFeedPadData(const TFarmDataV6& f) {
  if (AnyAbove0(f.FeedPadManureMethod_dairy, f.FeedPadSolidDisposalMethod_dairy,
                f.FeedPadSolidStorageMethod_dairy, f.FeedPadTimeStorage_dairy, f.FeedPadSolidSeparation_dairy,
                f.FeedPadScrapToFDE_dairy))
    return true;
  // The monthly list is the last resort: a feed pad with only monthly values and none of the
  // settings above still counts.
  return AnyMonthGridValue(f.spadmonFeedPadDairy);
}

bool HasFertApplicationData(const TFarmDataV6& f) {
  return AnyAbove0(f.FertAppFlatN, f.FertAppFlatFert, f.FertAppFlatLime, f.FertAppEasyN, f.FertAppEasyFert,
                   f.FertAppEasyLime, f.FertAppRollN, f.FertAppRollFert, f.FertAppRollLime, f.FertAppHillN,
                   f.FertAppHillFert, f.FertAppHillLime);
}

bool HasFertFormData(const TFertFormV6& x) {
  return AnyAbove0(x.Nurea, x.NDAP, x.NotherNH4, x.NNO3, x.PSuper, x.PDAP, x.Prock, x.Pother, x.Ssulphate,
                   x.Selemental, x.K, x.Ca, x.MgSerp, x.MgOxide, x.MgDolomite, x.MgOther, x.Na);
}

bool HasOtherFertData(const TOtherFertV6& x) {
  return AnyAbove0(x.othertype, x.rate, x.source, x.DMcontent, x.N, x.P, x.S, x.K, x.Ca, x.Mg, x.Na,
                   x.EffForm, x.InorganicN);
}

bool HasSolubleFertData(const TSolubleFertV6& x) { return AnyAbove0(x.N, x.P, x.K, x.S, x.Ca, x.Mg, x.Na); }

// Amounts count from 1 here, so a fuel use below one unit is treated as not entered.
bool HasFuelData(const TFarmDataV6& f) {
  return AnyAtLeast1(f.petrol, f.diesel, f.Aviation, f.FuelOnFarmAnimals, f.FuelOnFarmOrg, f.FuelOnFarmLime,
                     f.FuelOnFarmFert, f.FuelOnFarmN, f.FuelOnFarmSup);
}

bool HasOtherTransportFuel(const TFarmDataV6& f) {
  return AnyAbove0(f.FuelOtherTransport1, f.FuelOtherTransport2, f.FuelOtherTransport3,
                   f.FuelOtherTransport4);
}

bool HasElectricityData(const TFarmDataV6& f) { return AnyAbove0(f.unitelectricity, f.electricity); }

bool HasCapitalData(const TCapitalInputsV6& c) {
  if (AnyAbove0(c.Capital3WireElectric, c.CapitalReticulated, c.Paddocks)) return true;
  // The capital list is read once for all its items; an empty improvements list reads as zeros.
  double capital[TCapitalInputsV6::kCapitalItems];
  // Item i of the list lands at index i - 1 of the array, while GetCapitalImp takes the item
  // number itself. The loop below therefore uses both forms for the same item.
  TCapitalInputsV6::ReadCapitalList(c.SCapital, capital);
  for (int i = 1; i <= TCapitalInputsV6::kCapitalItems; ++i)
    if (capital[i - 1] > 0 || (!c.SCapitalImp.empty() && c.GetCapitalImp(i) > 0)) return true;
  return false;
}

// The flag alone is enough, even when the grid is all zeros.
bool HasGrazeOffData(bool autumnHard, const MonthGrid& grid) { return autumnHard || AnyMonthValue(grid); }

bool HasIrrigationWaterData(const TBlockV6& b) {
  // A source of 0 differs from the default as well, so it gives true without a look at the units
  // or concentrations.
  if (b.irrsource != 1) return true;  // 1 is the block default
  return AnyAbove0(b.irrunits, b.irrconcN, b.irrconcP, b.irrconcK, b.irrconcS, b.irrconcCa, b.irrconcMg,
                   b.irrconcNa);
}

bool HasIrrigationMonthData(const TIrrManagementMonV6& m) {
  // Methods 0 and 1 both pass as not entered, and 2 or more counts. This differs from irrsource
  // above, where 0 counts.
  if (m.Inputmethod > 1) return true;  // 1 is its default
  // FrostDegree is tested apart from the others because it counts from above 0: 0.5 is an entry
  // there, whereas the other fields need at least 1.
  return AnyAtLeast1(m.SMassessment, m.SMuse, m.DefaultOption, m.SpecifiedDepth, m.MaximumDepth,
                     m.ReturnPeriod, m.CriticalMethod, m.TriggerPoint, m.TargetPoint, m.UseOutwash,
                     m.ApplicationDepth, m.FrostHours, m.FrostDays) ||
         m.FrostDegree > 0;
}

bool HasLimeData(const TLimeV6& l) { return AnyAbove0(l.limematerial, l.limerate, l.LimeCapitalYears); }

bool HasLeftOverData(const TleftOverV6& l) {
  return AnyAtLeast1(l.LeftOverRate, l.LeftOverFate, l.LeftOverDairy, l.LeftOverDairyRep, l.LeftOverSheep,
                     l.LeftOverBeef, l.LeftOverDeer, l.LeftOverOther, l.LeftOverPlace);
}

bool HasPastLeftOverData(const TPastleftOverV6& l) {
  return AnyAbove0(l.LeftOverRate, l.LeftOverDairy, l.LeftOverDairyRep, l.LeftOverSheep, l.LeftOverBeef,
                   l.LeftOverDeer, l.LeftOverOther);
}

bool HasSoilDescriptionData(const TSmapSiblingV6& s) {
  // A sibling name is enough, even with no soil values beside it.
  if (!s.Siblingname.empty()) return true;
  // Carbon is left out of this group and tested against 0, so a carbon of 0.4 counts while a value
  // of 0.4 in the group would not.
  return AnyAtLeast1(s.Soilorder, s.SMWP1, s.SMWP2, s.SMWP3, s.SMFC1, s.SMFC2, s.SMFC3, s.SMmax1, s.SMmax2,
                     s.SMmax3, s.SMAWC1, s.SMAWC2, s.SMAWC3, s.SMpropIndex, s.MacroPorosity1,
                     s.MacroPorosity2, s.MacroPorosity3, s.ProfileDrainageClass, s.MaxRootDepth,
                     s.ImpededLayerDepth, s.AEC, s.BD, s.clay, s.sand, s.Subclay, s.kc) ||
         s.carbon > 0;
}

bool HasChemicalsData(const TFarmDataV6& f) {
  return f.AcidAlkali + f.AnRemedies + f.OtherChem + f.SeedWeight + f.RaceAggre != 0;
}

bool HasOtherStockData(const TOtherStockV6& o) {
  using namespace other_stock;
  // Animal numbers count for every item of every kind, whether or not the user names the item.
  for (const auto& numbers : kNumbers)
    for (int32_t TOtherStockV6::*number : numbers)
      if (o.*number > 0) return true;
  // Items of these ranges are named by the user, so a name or stock units alone count.
  constexpr int kFirstNamedItem[kKinds] = {5, 8, 3, 1};
  // The table holds item numbers from 1, so the inner loop starts one lower: from index 4, 7, 2
  // and 0 for the four kinds. Items before the start count only through their numbers, and in the
  // last kind every item can count by its name or stock units.
  for (int kind = 0; kind < kKinds; ++kind)
    for (int item = kFirstNamedItem[kind] - 1; item < kItems; ++item)
      if (!(o.*kNames[kind][item]).empty() || o.*kStockUnits[kind][item] > 0) return true;
  return false;
}

bool HasPastureData(const TBlockV6& b) {
  // Clover level 3 is the standard level.
  return (b.Cloverlevel != 0 && b.Cloverlevel != 3) || AnyAbove0(b.utilisation, b.pastureN);
}

bool HasSnowData(const TBlockV6& b) {
  // Blocks of other types give false even if their months hold snow values.
  if (b.BlockType != 1 && b.BlockType != 3) return false;
  const int count = ChildCountOfClass<TBlockMonthV6>(&b);
  for (int i = 0; i < count; ++i) {
    // The index runs over the children of this class only, matching the count above, so children
    // of other classes do not shift it.
    const TBlockMonthV6& m = *ChildOfClass<TBlockMonthV6>(&b, i);
    if (m.Snow > 0 || m.SnowType > 0) return true;
  }
  return false;
}

bool HasSoilWaterContents(const TSoilwatercontentsV6& s) {
  return AnyAbove0(s.SMWP1, s.SMWP2, s.SMWP3, s.SMFC1, s.SMFC2, s.SMFC3, s.SMmax1, s.SMmax2, s.SMmax3);
}

bool HasRiparianData(const TBlockV6& b) {
  return AnyAbove0(b.ripCatchArea, b.ripSurfaceDrain, b.ripRunoffPass, b.ripLengthPond, b.ripStripAge,
                   b.ripPathLength, b.ripCondition, b.ripValleyWidth, b.ripStripLength, b.ripRunoffChannels,
                   b.ripDryChannels, b.RipEntry, b.Ripconditionbypass);
}

bool HasStandOffPadData(const TFarmDataV6& f) {
  if (AnyAbove0(f.StandoffSawdust_dairy, f.StandoffPadSurface_dairy, f.StandoffSolidStore_dairy,
                f.StandoffTimeStore_dairy, f.Standofflined_dairy, f.StandoffScraped_dairy))
    return true;
  return AnyMonthGridValue(f.spadmonStandoffDairy);
}

// Blocks are numbered from 1, and the first one applied ends the search.
bool AnyBlockApplied(const TBlockAppliedV6& applied) {
  if (applied.BlockAppliedst.empty()) return false;  // every block reads False
  for (int block = 1; block <= 30; ++block)
    if (applied.GetApplied(block)) return true;
  return false;
}

bool HasSupplementEntry(TSupStoredV6& s) {
  // This test has to come before the one for monthly children. An item with both an amount and
  // monthly amounts is an entry, but in the other order it would be taken for a left-over timing.
  if (AnyAbove0(s.SupType, s.Amount, s.Destination)) return true;
  // An item with monthly amounts but no type, amount or destination is a left-over timing only.
  if (ChildCountOfClass<TSupplementMonthV6>(&s) > 0) return false;
  // Reached only by items without monthly children. An animal, a block category or one applied
  // block is then enough.
  return AnyAbove0(s.Animal, s.BlockCategory) || AnyBlockApplied(*s.GetBlockApplied());
}

bool HasSupplementCalcData(const TSuppCalcItemV6& c, bool flag) {
  // Estimation method 1 passes as not entered, like 0. Only 2 or more counts.
  if (c.SuppType > 0 || c.EstimationMethod > 1 || c.Wilted > 0) return true;
  if (c.PlasticWrapped || c.SilageStack || c.StackContained || c.DryWeightBasis) return true;
  if (AnyAbove0(c.Weight, c.Volume, c.Packaging, c.Dimension1, c.Dimension2, c.Dimension3, c.Bales,
                c.BaleEquivalents, c.NumberCuts, c.NumberCutsAut))
    return true;
  // The cut area counts only when the caller asks for it. With flag false, an item that holds
  // nothing but an area gives false.
  return flag && c.AreaCut > 0;
}

// Compares with the standard values instead of 0, so an untouched farm gives false only if its
// fields hold exactly these standards. A field left at 0 counts as entered.
bool HasSupplementStorageData(const TFarmDataV6& f) {
  // Standard values: storage loss 3, paddock utilisation 2, 2, 2, 3, feeder utilisation 1.
  return f.StorageLoss1 != 3 || f.StorageLoss2 != 3 || f.StorageLoss3 != 3 || f.StorageLoss4 != 3 ||
         f.UtilInPaddock1 != 2 || f.UtilInPaddock2 != 2 || f.UtilInPaddock3 != 2 || f.UtilInPaddock4 != 3 ||
         f.UtilInBin1 != 1 || f.UtilInBin2 != 1 || f.UtilInBin3 != 1 || f.UtilInBin4 != 1;
}

bool HasTransportDistanceData(const TFarmDataV6& f) {
  return AnyAbove0(f.DistFert, f.DistLime, f.Distorg, f.DistWinOff, f.DistRep, f.DistAnBrought, f.DistAnWorks,
                   f.DistAnStore, f.DistOtherSupp, f.DistSilage);
}

bool IsWetlandDefined(const TFarmDataV6& f, int32_t w) {
  // The wetland number starts at 1. Numbers outside 1..12 give false before any getter is called.
  if (w < 1 || w > kFarmWetlands) return false;
  // Empty lists read 0 at every position: a farm without wetlands answers without reading them.
  if (f.WetConditionst.empty() && f.WetTypest.empty() && f.WetCatchAreast.empty() &&
      f.WetConvergencest.empty() && f.WetEffAreast.empty())
    return false;
  return AnyAbove0(f.GetWetCondition(w), f.GetWetType(w), f.GetWetCatchArea(w), f.GetWetConvergence(w),
                   f.GetWetEffArea(w));
}

// Answers for the farm as a whole, not for one wetland. A ratio list whose length is not 372 adds
// nothing, and the off-farm types then decide.
bool HasWetlandContributionData(const TFarmDataV6& f) {
  // The ratios of all wetlands are one list: a ratio of any slot of any wetland counts.
  if (AnyCommaIntAbove0(f.WetBlockRatiost, kWetBlockRatios)) return true;
  if (f.WetoffFarmTypest.empty()) return false;  // every wetland's off-farm type reads 0
  for (int w = 1; w <= kFarmWetlands; ++w)
    if (f.GetWetOffFarmType(w) > 0) return true;
  return false;
}

bool HasWinterPadData(const TWinterPadV6& p) {
  if (AnyAbove0(p.GrazingMethod, p.Prop, p.Monthoff, p.Monthreturn, p.grazetime, p.PadConstruction,
                p.ASBunkerLining, p.ASUnlineCleaning, p.ASTimeBunker, p.ASsoliddisposal, p.ASsolidstorage,
                p.ASTimeStorage, p.ASTimeApron, p.ASManureApron, p.ASLiquidTreatment, p.ASPondslurry,
                p.surface, p.soliddisposal, p.TimeStorage, p.solidstorage, p.manure, p.LiquidTreatment,
                p.pondslurry, p.Concrete))
    return true;
  if (p.AutumnHard || p.ASSolidSeparation || p.ASScrapedStack || p.ASLiquidDrained || p.ASSolidSepApron ||
      p.ASStackApron || p.ASAddedFDE || p.Lined || p.Scraped || p.SolidSeparation || p.AddedFDE ||
      p.ScrapedStack)
    return true;
  if (p.sPadmonProp.empty() && p.sPadmonTime.empty()) return false;  // both rows read as zeros
  // Only rows 0 and 1 are filled below, while AnyMonthValue looks at every row of the grid, so the
  // grid has to start as zeros.
  MonthGrid grid{};
  for (int m = 1; m <= 12; ++m) {
    grid[0][m - 1] = p.GetPadMonthProp(m);
    grid[1][m - 1] = p.GetPadMonthTime(m);
  }
  return AnyMonthValue(grid);
}

namespace {

// One kind's running sum of monthly numbers, rows with numbers and cells with numbers.
struct HeadCount {
  double sum = 0.0;
  int rows = 0;
  int cells = 0;

  // The getter comes in as a member pointer, so one routine serves all the kinds. It must take the
  // field first and the row second. A row is counted once however many of its months hold animals,
  // while cells goes up for each such month.
  void AddRow(const TStockReconV6& recon, GridReader read, int row) {
    bool any = false;
    for (int field = kFirstMonthField; field <= kLastMonthField; ++field) {
      const int32_t n = (recon.*read)(field, row);
      sum += n;
      if (n > 0) {
        ++cells;
        any = true;
      }
    }
    if (any) ++rows;
  }
  // The average over months that hold animals, times the rows that have any. Rows of 100 for 12
  // months and 40 for 6 months give a sum of 1440 in 18 cells, so 80 * 2 rows = 160. Empty months
  // do not lower the average, and a kind without numbers gives 0 instead of a division by zero.
  // The double sum keeps the division from truncating.
  double Typical() const { return cells > 0 ? sum / cells * rows : 0.0; }
};

// Milking dairy classes and dairy replacement classes; other classes hold no stock of either.
bool IsMilkingDairyClass(int32_t c) { return c == 1 || c == 2 || c == 3 || c == 5; }
// Shares no class with the milking set, so a row adds to at most one of the two dairy counts.
// Class 0 or 7, for example, adds to neither.
bool IsDairyReplacementClass(int32_t c) { return c == 4 || c == 6; }

// Whether any month list of a kind (0 dairy .. 4 goats) holds text: a kind whose twelve month lists
// are empty has no numbers, and its rows add nothing.
bool AnyMonthList(const TStockReconV6& recon, int kind) {
  for (int field = kFirstMonthField; field <= kLastMonthField; ++field)
    if (!recon.GridList(kind, field).empty()) return true;
  return false;
}

}  // namespace

// Makes one pass over the 30 rows with a separate running count for each result. Checking the
// month lists beforehand spares a kind without numbers the getter calls for every row and month.
void CalcStockReconCounts(TStockReconV6& recon) {
  HeadCount dairy, dairyRepl, sheep, beef, deer, goats, goatRep;
  const bool dairyMonths = AnyMonthList(recon, 0), sheepMonths = AnyMonthList(recon, 1),
             beefMonths = AnyMonthList(recon, 2), deerMonths = AnyMonthList(recon, 3),
             goatMonths = AnyMonthList(recon, 4);
  for (int row = 1; row <= kGridRows; ++row) {
    // Sums, rows and cells use the same class sets, so that a row of an unknown class cannot add
    // animals to a kind without adding its months.
    if (dairyMonths) {
      // Field 1 of a grid is the class. It is read once a row and decides which dairy count, if
      // any, the row goes to.
      const int32_t dairyClass = recon.GetDairyValue(1, row);
      if (IsMilkingDairyClass(dairyClass)) dairy.AddRow(recon, &TStockReconV6::GetDairyValue, row);
      if (IsDairyReplacementClass(dairyClass)) dairyRepl.AddRow(recon, &TStockReconV6::GetDairyValue, row);
    }
    // Sheep, beef and deer have one count each, so their rows are added whatever the class, even
    // when none is entered.
    if (sheepMonths) sheep.AddRow(recon, &TStockReconV6::GetSheepValue, row);
    if (beefMonths) beef.AddRow(recon, &TStockReconV6::GetBeefValue, row);
    if (deerMonths) deer.AddRow(recon, &TStockReconV6::GetDeerValue, row);
    if (goatMonths) {
      const int32_t goatClass = recon.GetGoatValue(1, row);
      // Classes 1 and 2 go to the goat count and 3 or more to the replacements. A row with class 0
      // is left out of both, even if it has monthly numbers.
      if (goatClass == 1 || goatClass == 2) goats.AddRow(recon, &TStockReconV6::GetGoatValue, row);
      if (goatClass >= 3) goatRep.AddRow(recon, &TStockReconV6::GetGoatValue, row);
    }
  }
  // All seven results are assigned on every call, so a kind whose numbers have been removed goes
  // back to 0 and does not keep its earlier count.
  recon.Count_Dairy = dairy.Typical();
  recon.Count_Dairyrepl = dairyRepl.Typical();
  recon.Count_sheep = sheep.Typical();
  recon.Count_beef = beef.Typical();
  recon.Count_deer = deer.Typical();
  recon.Count_goats = goats.Typical();
  recon.Count_goatRep = goatRep.Typical();
}

}  // namespace tarvo::farm
