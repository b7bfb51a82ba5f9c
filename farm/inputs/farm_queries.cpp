/*
 * Answers questions about an entered farm without running the model: which animal classes, blocks
 * and optional inputs are present, what a crop calendar implies, and which default yields,
 * densities and weights apply. The calendar functions replay a block's months from the first one,
 * carrying a small state forward, because a month's record holds only the event entered there. The
 * flag functions gather many single checks into one structure for their callers. Default emission
 * factors sit in tables of member pointers, so one loop can compare a farm's factors with them.
 */
#include "farm/inputs/farm_queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"
#include "farm/inputs/other_stock_items.h"
#include "farm/science/crop_table.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {

namespace {

constexpr int kMaxBlocks30 = 30;
constexpr int kCalendarMonths = 24;
// The calendar walks start at month 1 all the same, since what stands on the block in month 13
// depends on the entries of the twelve months before it.
constexpr int kFirstReportMonth = 13;  // months 13..24 of the crop calendar are the reporting year
constexpr int kFarmWetlands = 12;

// Crop calendar entries and crop codes the calendar rules name.
constexpr int kCropSown = 1;
constexpr int kCropHarvest = 2;
constexpr int kCultivation = 3;
constexpr int kDefoliation = 4;
constexpr int kEndCrop = 5;
constexpr int kClover = 30, kRyegrassSeed = 31, kAnnualRyegrass = 41, kPasture = 64;

bool IsGrazingCrop(int32_t crop) {
  return crop == kClover || crop == kRyegrassSeed || crop == kAnnualRyegrass || crop == kPasture;
}

// Calendar month i (1..24) of a crop block, or null when the block holds fewer months.
const TCropBlockMonthV6* CropMonth(const TBlockV6& block, int i) {
  // Months are numbered from 1 but children from 0. The null result is what ends the calendar
  // walks early on a block with an incomplete calendar.
  if (i < 1 || i > ChildCountOfClass<TCropBlockMonthV6>(&block)) return nullptr;
  return ChildOfClass<TCropBlockMonthV6>(&block, i - 1);
}

// Risk words and their upper bounds.
struct RiskBand {
  double below;
  const char* word;
};
// Must stay in ascending order, as RiskCategoryWord takes the first bound that lies above the
// value.
constexpr RiskBand kRiskBands[] = {{0.1, "Nil"},    {0.6, "Very low"}, {1.2, "Low"},
                                   {1.9, "Medium"}, {2.6, "High"},     {4.1, "Very high"}};
constexpr const char* kTopRiskWord = "Extremely high";

constexpr double kMEOfDigestibleDM = 18.45;  // MJ/kg of digestible DM
constexpr double kDigestibleShare = 0.8;

// Dry-matter factor of an entered fresh weight, by supplement type 1..6.
constexpr double kDryMatterFactor[] = {0, 0.85, 0.35, 0.25, 0.25, 8.5, 10.0};
constexpr double kWiltedSilageFactor = 0.35;  // type 3 wilted (Wilted 2)
constexpr double kBaleEquivalentKg = 20.0;    // kg DM a bale equivalent
constexpr int kRectangularPackaging = 1;
constexpr int kFixedPastureType = 6;

constexpr int kMonthDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kMonthFirstDay[] = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// Steps back from December to the first month that does not begin after the day: day 59 gives 2
// and day 60 gives 3, because March starts on day 60. The tables describe a year without a leap
// day.
int MonthOfDay(int day) {  // day 1..365
  int m = 12;
  while (m > 1 && day < kMonthFirstDay[m]) --m;
  return m;
}

constexpr double kFactorTolerance = 1e-4;
constexpr int kUserGWPOption = 2;

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// Tells whether the farm departs from the standard factors. Values are compared within a
// tolerance, so a factor that differs only by floating-point rounding does not count as an edit.
bool EmissionFactorsEdited(TGHGEmissionFactorsV6& f) {
  if (!f.UseFarmN2O) return true;
  if (f.UseAnnualN2O) return true;
  // A farm whose factors all match the standard ones has not edited them.
  for (const EmissionFactorDefault& d : NitrousOxideFactorDefaults)
    if (!Near(f.*d.factor, d.value, d.tolerance)) return true;
  for (const EmissionFactorDefault& d : FuelFactorDefaults)
    if (!Near(f.*d.factor, d.value, d.tolerance)) return true;
  if (!Near(f.GWPmethaneNZ, kGWPMethaneNZDefault, kFactorTolerance) ||
      !Near(f.GWPN2ONZ, kGWPN2ONZDefault, kFactorTolerance))
    return true;
  for (int i = 0; i < kMethanePerDMIKinds; ++i)
    if (!Near(f.*MethanePerDMIFactors[i], EmissionDefaultTables.MethanePerDMI[i], kFactorTolerance))
      return true;
  for (int i = 0; i < kDungMethaneKinds; ++i)
    if (!Near(f.*DungMethaneFactors[i], EmissionDefaultTables.DungMethane[i], kFactorTolerance)) return true;
  if (f.AllocationDairy != 0 || f.AllocationSheep != 0 || f.AllocationDeer != 0 || f.AllocationGoats != 0)
    return true;
  // The farm's own warming potentials count only while the user option is selected; under another
  // option, values left in these two fields are ignored.
  if (f.GWPoption == kUserGWPOption &&
      (!Near(f.GWPmethane, 0, kFactorTolerance) || !Near(f.GWPN2O, 0, kFactorTolerance)))
    return true;
  return false;
}

}  // namespace

// Positional: each row must keep the order of MethanePerDMIFactors or DungMethaneFactors below,
// since the comparison pairs value i with member pointer i. For instance 16.8, the last of the
// first row, belongs to methaneDMIyoungsheep.
const TEmissionDefaultTables EmissionDefaultTables = {
    {21.6, 21.6, 20.9, 21.6, 21.25, 20.9, 20.9, 1.8, 1.5, 16.8},
    {0.98198, 0.98198, 0.691, 0.98198, 0.915, 0.691, 0.69},
};

// Each entry carries its own tolerance because the factors differ in size: with 1e-4 the dung
// factor of 0.0025 could drift between 0.0024 and 0.0026 unnoticed.
const EmissionFactorDefault NitrousOxideFactorDefaults[kNitrousOxideFactorKinds] = {
    {&TGHGEmissionFactorsV6::EFN2OUrine, 0.01, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2ODung, 0.0025, 1e-6},  // an order smaller than the others
    {&TGHGEmissionFactorsV6::EFN2OFert, 0.01, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2OEffSpary, 0.01, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2OEff2pond, 0.001, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2OEffOther, 0.02, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2OIndirectExcrLeach, 0.025, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2OIndirectExcrVolat, 0.01, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2OIndirectBkgdLeach, 0.0075, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFN2OIndirectBkgdVolat, 0.01, kFactorTolerance},
};
const EmissionFactorDefault FuelFactorDefaults[kFuelFactorKinds] = {
    {&TGHGEmissionFactorsV6::EFCO2Diesel, 2.989, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFCO2Petrol, 2.773, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFCO2Electricity, 0.271, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFEnergyDiesel, 42.24, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFEnergyPetrol, 42.4, kFactorTolerance},
    {&TGHGEmissionFactorsV6::EFEnergyElectricity, 8.21, kFactorTolerance},
};
double TGHGEmissionFactorsV6::*const MethanePerDMIFactors[kMethanePerDMIKinds] = {
    &TGHGEmissionFactorsV6::methaneDMIDairy,       &TGHGEmissionFactorsV6::methaneDMIDairyrep,
    &TGHGEmissionFactorsV6::methaneDMISheep,       &TGHGEmissionFactorsV6::methaneDMIBeef,
    &TGHGEmissionFactorsV6::methaneDMIDeer,        &TGHGEmissionFactorsV6::methaneDMIGoats,
    &TGHGEmissionFactorsV6::methaneDMICamelids,    &TGHGEmissionFactorsV6::methaneDMIHorses,
    &TGHGEmissionFactorsV6::methaneDMIUserDefined, &TGHGEmissionFactorsV6::methaneDMIyoungsheep};
double TGHGEmissionFactorsV6::*const DungMethaneFactors[kDungMethaneKinds] = {
    &TGHGEmissionFactorsV6::methaneDungDairy, &TGHGEmissionFactorsV6::methaneDungDairyrep,
    &TGHGEmissionFactorsV6::methaneDungSheep, &TGHGEmissionFactorsV6::methaneDungBeef,
    &TGHGEmissionFactorsV6::methaneDungDeer,  &TGHGEmissionFactorsV6::methaneDungDairyGoats,
    &TGHGEmissionFactorsV6::methaneDungOther};

// Flags are set by block position, from 1. Positions past the farm's last block stay false, and
// blocks after the 30th are not looked at.
void GetAnimalBlockFlags(TFarmDataV6& farm, BlockPositionFlags& flags) {
  flags.Fill(false);
  const int n = ChildCountOfClass<TBlockV6>(&farm);
  for (int i = 1; i <= kMaxBlocks30 && i <= n; ++i) {
    const int32_t type = ChildOfClass<TBlockV6>(&farm, i - 1)->BlockType;
    flags(i) = type != 2 && type != 8 && type != 9;
  }
}

double SumAreaExceptFodderCrop(const TFarmDataV6& farm) {
  double sum = 0.0;
  const int n = ChildCountOfClass<TBlockV6>(&farm);
  for (int i = 0; i < n; ++i) {
    const TBlockV6& b = *ChildOfClass<TBlockV6>(&farm, i);
    if (b.BlockType != 2) sum += b.Area;
  }
  return sum;
}

bool AnyAnimalClassFlag(const AnimalClassFlags& flags) {
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (flags(t)) return true;
  return false;
}

// Goes with IsPigsOnlyFarm: a farm whose only class is outdoor pigs gives a count of 0 here,
// although AnyAnimalClassFlag is true for it.
int CountAnimalClasses(const AnimalClassFlags& flags) {
  int count = 0;
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (t != 7 && flags(t)) ++count;  // outdoor pigs are not counted
  return count;
}

// Only classes 1 to 6 rule a farm out. Other stock, class 8, does not, so a farm with pigs and
// other stock still passes.
bool IsPigsOnlyFarm(const AnimalClassFlags& flags) {
  if (!flags(7)) return false;
  for (int t = 1; t <= 6; ++t)
    if (flags(t)) return false;
  return true;
}

// Without the stock reconciliation there are no rows to search, and the answer is then true rather
// than false.
bool StockReconHasSheepBreed8(const TStockReconV6& recon, bool fromStockRecon) {
  if (!fromStockRecon) return true;
  for (int row = 1; row <= 30; ++row)
    if (recon.GetSheepValue(2, row) == 8) return true;
  return false;
}

// Adds up the rows of the herd month by month before taking the maximum, because several rows may
// share a herd. Rows of 100 and 50 in July and 120 and 20 in August give 150 and 140, so the peak
// is 150, not the 220 that adding each row's own peak would give. A herd without rows gives 0.
int32_t DairyHerdPeakNumber(const TStockReconV6& recon, int32_t herd) {
  // Sized so that the grid field number is the index; elements 0 to 2 stay zero and cannot raise
  // the peak.
  std::array<int32_t, 15> months{};  // by grid field 3..14, July to June
  for (int row = 1; row <= 30; ++row) {
    if (recon.GetDairyValue(1, row) != herd) continue;
    for (std::size_t f = 3; f <= 14; ++f) months[f] += recon.GetDairyValue(static_cast<int32_t>(f), row);
  }
  int32_t peak = 0;
  for (const int32_t n : months) peak = std::max(peak, n);
  return peak;
}

// Numbers and stock units are paired through two member-pointer tables with the same kind and item
// indexes, so the tables must stay aligned.
double CalcOtherStockUnits(const TOtherStockV6& o) {
  using namespace other_stock;
  double units = 0.0;
  for (int kind = 0; kind < kKinds; ++kind)
    for (int item = 0; item < kItems; ++item) units += o.*kNumbers[kind][item] * (o.*kStockUnits[kind][item]);
  return units;
}

bool AnyPigMonthOff(const TOutDoorPigNumbersV6& pigs) {
  for (int pigClass = 1; pigClass <= 5; ++pigClass)
    for (int m = 1; m <= 12; ++m)
      if (pigs.GetMonthOff(pigClass, m) > 0) return true;
  return false;
}

// A bound belongs to the band above it: 0.59 is "Very low", while 0.6 is already "Low". Values
// from 4.1 up match no band and get the top word.
std::string RiskCategoryWord(double value) {
  for (const RiskBand& band : kRiskBands)
    if (value < band.below) return band.word;
  return kTopRiskWord;
}

// Reads the energy content as 18.45 MJ per kg of digestible dry matter, times 0.8, and solves for
// the percentage: 11 MJ gives 1100 / 18.45 / 0.8 = 74.5, rounded to 75.
double METoDigestibility(double me) {
  // Written as a negated comparison so that a NaN also gives 0.
  if (!(me > 0)) return 0.0;
  return std::nearbyint(me * 100.0 / kMEOfDigestibleDM / kDigestibleShare);
}

int CropCategory(int32_t crop) {
  if (crop < 1 || crop > CropCount) return 0;
  for (int c = 1; c <= CropCategoryCount; ++c)
    if (CropNameTable[crop].Category == CropCategoryNames[c]) return c;
  return 0;  // "Internal" and "Blank" rows
}

// The flag doubles the yield of crops 9 and 10 only; for other crops it has no effect.
double GetDefaultCropYield(int32_t crop, bool flag) {
  constexpr int kDefaultYieldColumn = 2;
  const double yield = CropParameter(crop, kDefaultYieldColumn);
  return flag && (crop == 9 || crop == 10) ? 2 * yield : yield;
}

// The result is the number held in the crop's first parameter column, not the row where the name
// was found. The match is exact, including case, and an unknown name gives 0.
int32_t CropNumberOfName(std::string_view name) {
  for (int crop = 1; crop <= CropCount; ++crop)
    if (CropNameTable[crop].Name == name) return RoundToInt(CropParameter(crop, 1));
  return 0;
}

// For most crops this is a fixed property of the crop. For the four grazing crops it depends on
// the calendar: a month with the defoliation use switches the state on, and it holds until a
// sowing, cultivation or end of crop without that use. If the use is entered in month 3 and the
// crop ends in month 10, months 3 to 9 give true and month 10 gives false.
bool IsCropDefoliable(const TBlockV6& block, int32_t crop, int32_t month) {
  constexpr int kDefoliableColumn = 40;
  constexpr int kDefoliationUse = 5;  // DefolMan of a crop kept for defoliation
  if (crop == GrazedPastureCrop) return false;
  if (!IsGrazingCrop(crop)) return CropParameter(crop, kDefoliableColumn) == 1;
  if (month < 1 || month > kCalendarMonths) return false;
  bool state = false;
  for (int i = 1; i <= month; ++i) {
    const TCropBlockMonthV6* m = CropMonth(block, i);
    // Every month up to the one asked for must exist; a gap gives false even when the state was
    // already on.
    if (!m) return false;
    // Tested before the calendar entry, so a crop sown in this same month with the defoliation use
    // switches the state on instead of off.
    if (m->DefolMan == kDefoliationUse)
      state = true;
    else if (m->Cropmanagement == kCropSown || m->Cropmanagement == kCultivation ||
             m->Cropmanagement == kEndCrop)
      state = false;
  }
  return state;
}

// Works by exclusion: each line turns away a set of crops or entries, and what is left is allowed.
// Clover and ryegrass seed get past their line only with an end-of-crop entry, and then still face
// the category test.
bool IsCropEventAllowed(int32_t crop, int32_t management) {
  constexpr int32_t kMaizeSilage = 45;
  if (crop == kMaizeSilage) return false;
  if (management == kCropSown || management == kCropHarvest || management == kCultivation) return false;
  if ((crop == kClover || crop == kRyegrassSeed) && management != kEndCrop) return false;
  const int category = CropCategory(crop);
  if (category == 1 || category == 2 || category == 4 || category == 5) return false;
  if (crop == CultivatedFallowCrop || crop == GrazedPastureCrop || crop == BareGroundCrop) return false;
  return true;
}

// Despite its name, Month returns a position in the 24-month calendar, not a number of months to
// wait. Starting at month 5 in November with February as the target, a first-year defoliation
// gives 8 and a second-year one gives 20. When no month matches, Month ends at 25, which callers
// must not use as a calendar index.
void MonthsToDefoliationMonth(const TCropBlockMonthV6& CropMonth, int StartMonth, int MonthOfYear,
                              bool& Defoliating, int& Month) {
  Defoliating = true;
  Month = StartMonth;
  int moy = MonthOfYear;
  const bool firstYear = CropMonth.ContDefolYear == 1;
  while (Month <= kCalendarMonths) {
    const bool inYear = firstYear ? Month < kFirstReportMonth : Month >= kFirstReportMonth;
    if (inYear && moy == CropMonth.ContDefolMonth) return;
    ++Month;
    moy = moy >= 12 ? 1 : moy + 1;
  }
}

// Fills the flags from stock numbers or, without a reconciliation, from the farm's stocking rates;
// the latter leave goats (6) and outdoor pigs (7) false. Other stock (8) is set the same way in
// both cases. The return value repeats the flag of class 2, dairy replacements.
bool GetAnimalClassFlags(TFarmDataV6& farm, bool fromStockRecon, AnimalClassFlags& flags) {
  flags.Fill(false);
  const double otherUnits = CalcOtherStockUnits(*farm.GetOtherStock());
  if (fromStockRecon) {
    TStockReconV6& r = *farm.GetStockRecon();
    const TOutDoorPigNumbersV6& p = *r.GetOutDoorPigNumbers();
    flags(1) = r.Count_Dairy > 0;
    flags(2) = r.Count_Dairyrepl > 0;
    flags(3) = r.Count_sheep > 0;
    flags(4) = r.Count_beef > 0;
    flags(5) = r.Count_deer > 0;
    flags(6) = r.Count_goats > 0 || r.Count_goatRep > 0;
    flags(7) = p.NumberSows > 0 || p.NumberBoars > 0 || p.NumberGilts > 0 || p.WeanersFromOutdoor > 0 ||
               p.WeanersBrought > 0;
  } else {
    flags(1) = farm.SRDairy > 0;
    flags(2) = farm.DairyReplaceFate >= 1 && farm.DairyReplaceFate != 4;  // fate 4: reared off the farm
    flags(3) = farm.SRSheep > 0;
    flags(4) = farm.SRBeef > 0;
    flags(5) = farm.SRDeer > 0;
  }
  flags(8) = otherUnits > 0;
  return flags(2);
}

namespace {
// Shared by the two functions below, so that counting and testing use the same rule. Only type 5
// needs its crop calendar replayed; type 2 passes on its type alone.
bool ReceivesFarmAnimals(const TBlockV6& b) {
  switch (b.BlockType) {
    case 1:
    case 2:
      return true;
    case 4:
      return b.HortAnimalSource == 1;
    case 5:
      return CropBlockGrazedByFarmAnimals(b);
    default:
      return false;
  }
}
}  // namespace

int CountGrazedBlocks(TFarmDataV6& farm) {
  int count = 0;
  const int n = ChildCountOfClass<TBlockV6>(&farm);
  for (int i = 0; i < n; ++i)
    if (ReceivesFarmAnimals(*ChildOfClass<TBlockV6>(&farm, i))) ++count;
  return count;
}

// Not the same as CountGrazedBlocks(farm) > 0: block type 6 counts here but not there, farm types
// 4 to 6 are turned away at once, and only the first 30 blocks are examined.
bool HasGrazedBlocks(TFarmDataV6& farm) {
  if (farm.FarmType >= 4 && farm.FarmType <= 6) return false;
  const int n = ChildCountOfClass<TBlockV6>(&farm);
  for (int i = 0; i < n && i < kMaxBlocks30; ++i) {
    const TBlockV6& b = *ChildOfClass<TBlockV6>(&farm, i);
    if (b.BlockType == 6 || ReceivesFarmAnimals(b)) return true;
  }
  return false;
}

// Replays the calendar with two states: the sown crop being grazed by farm animals, and the cover
// from before the calendar still standing. Each month's entry is applied before the month is
// judged, and only months from 13 on can give true. A grazed crop sown in month 10 and cultivated
// in month 13 therefore gives false; cultivated in month 14 it gives true, through month 13.
bool CropBlockGrazedByFarmAnimals(const TBlockV6& block) {
  if (block.BlockType != 2 && block.BlockType != 5) return false;
  // Earlier cover of kinds 5 and 6 is treated as ryegrass seed, so a harvest before the first
  // sowing does not end its grazing.
  int32_t crop = (block.PreCrop == 5 || block.PreCrop == 6) ? kRyegrassSeed : 0;
  bool grazed = false, farmAnimals = false;
  bool prior = block.BlockType == 2 || block.PreCrop == 5 || block.PreCrop == 6 || block.PreCrop == 51;
  for (int i = 1; i <= kCalendarMonths; ++i) {
    const TCropBlockMonthV6* m = CropMonth(block, i);
    if (!m) break;
    const int32_t entry = m->Cropmanagement;
    if (entry == kCropSown) {
      grazed = m->DefolMan == 1 || m->DefolMan == 3;
      farmAnimals = grazed && m->FCAnimalSource == 1;
      crop = m->CropSeqNumber;
      prior = false;
    } else if (entry == kCultivation || entry == kEndCrop ||
               (entry == kCropHarvest && crop != kClover && crop != kRyegrassSeed)) {
      grazed = farmAnimals = prior = false;
    } else if (entry == kDefoliation && m->Defolmethod == 2 && m->FCAnimalSource == 1) {
      // A defoliation by farm animals starts grazing even when the crop was not sown for it. A
      // defoliation that fails the test leaves the state as it was.
      farmAnimals = grazed = true;
    }
    if (i >= kFirstReportMonth && ((grazed && farmAnimals) || (prior && block.PriorAnimalSource == 1)))
      return true;
  }
  return false;
}

// Looks for the farm-animal source in months 1 to 12, whatever the calendar entry is. A missing
// month is skipped.
bool CropBlockUsesFarmAnimalsFirstYear(const TBlockV6& block) {
  if ((block.PreCrop == 5 || block.PreCrop == 6 || block.PreCrop == 51) && block.PriorAnimalSource == 1)
    return true;
  for (int i = 1; i <= 12; ++i) {
    const TCropBlockMonthV6* m = CropMonth(block, i);
    if (m && m->FCAnimalSource == 1) return true;
  }
  return false;
}

namespace {
// The two supplement-removal walks differ in the starting flag and in the sowings that set it: the
// allowance is set only by a sowing of a grazed crop before the last month, the need by every sowing.
bool SuppRemovalWalk(const TBlockV6& block, bool allows) {
  // Example of the difference: the prior cover shows supplements, PreCrop is 1, and a crop outside
  // the grazing set is sown in month 12 with no entry in month 13. The allowance keeps its flag
  // and gives true at month 13; the need is cleared by the sowing.
  if (block.BlockType != 2 && block.BlockType != 5) return false;
  bool flag = block.PriorShowSupplements;
  if (allows && !(block.PreCrop == 1 || block.PreCrop == 5 || block.PreCrop == 6)) flag = false;
  for (int i = 1; i <= kCalendarMonths; ++i) {
    const TCropBlockMonthV6* m = CropMonth(block, i);
    if (!m) break;
    if (m->Cropmanagement == kCropSown) {
      const bool cutDefoliation = m->DefolMan == 2 || m->DefolMan == 3;
      if (!allows)
        flag = IsGrazingCrop(m->CropSeqNumber) && cutDefoliation;
      else if (IsGrazingCrop(m->CropSeqNumber) && i < kCalendarMonths)
        flag = cutDefoliation;  // a sowing of any other crop leaves the allowance as it was
    } else if (m->Cropmanagement > 0) {
      // Any entry other than a sowing ends the removal, defoliation and harvest included; a month
      // without an entry keeps the flag.
      flag = false;
    }
    if (i >= kFirstReportMonth && flag) return true;
  }
  return false;
}
}  // namespace

bool CropBlockAllowsSuppRemoval(const TBlockV6& block) { return SuppRemovalWalk(block, true); }
bool CropBlockNeedsSuppRemoval(const TBlockV6& block) { return SuppRemovalWalk(block, false); }

// An order given by the soil sibling takes precedence over the block's own. The group is then
// looked up from the chosen order, with the block's entered group as a further argument, so the
// order has to be settled first.
void GetBlockSoilOrderAndGroup(TBlockV6& block, int32_t& soilOrder, int32_t& soilGroup) {
  const int32_t siblingOrder = block.GetSmapSibling()->Soilorder;
  soilOrder = siblingOrder > 0 ? siblingOrder : block.Soilorder;
  soilGroup = RoundToInt(SoilParameter(SoilGroupOfOrderParam, soilOrder, block.Soilgroup, 0, 0, 0, false));
}

// Takes a non-const block because the sub-objects are reached through its getters. Flags whose
// condition does not fit the block type keep their default.
TBlockDataFlags GetBlockDataFlags(TBlockV6& b) {
  TBlockDataFlags f;
  const bool pastureBlock = b.BlockType == 1 || b.BlockType == 3;
  // Snow is read for pasture blocks only (HasSnowData), in the same walk over the months as the
  // pasture quality.
  f.SoilTypeChosen = b.typIndex > 0;
  f.WetlandData = HasWetlandBlockData(b);
  f.PastoralRiparianData = b.BlockType == 1 && HasRiparianData(b);
  f.SoilDescriptionData = HasSoilDescriptionData(*b.GetSmapSibling());
  f.SoilPropertyData = HasSoilPropertyData(b) || HasSoilWaterContents(*b.GetSoilwatercontents());
  f.OrganicMatterData = HasSoilOrganicMatterData(b);
  if (pastureBlock) {
    std::array<int32_t, 12> digest{};
    std::array<double, 12> me{}, n{}, p{};
    const int months = ChildCountOfClass<TBlockMonthV6>(&b);
    for (int i = 0; i < months; ++i) {
      const TBlockMonthV6& m = *ChildOfClass<TBlockMonthV6>(&b, i);
      if (m.Snow > 0 || m.SnowType > 0) f.Snow = true;
      // Snow is looked for in every month record, but the quality arrays hold twelve values, so
      // later records must not reach the assignments below.
      if (i >= 12) continue;
      digest[i] = m.PastureDigest;
      me[i] = m.PastureME;
      n[i] = m.PastureN;
      p[i] = m.PastureP;
    }
    f.MonthlyPastureQuality = HasMonthlyPastureQuality(digest, me);
    f.MonthlyPastureN = AnyMonthPositive(n);
    f.MonthlyPastureP = AnyMonthPositive(p);
  }
  f.PastureData = HasPastureData(b);
  f.IrrigationWaterData = HasIrrigationWaterData(b);
  f.MonthGrazing = b.HasMonthGrazing();
  f.RiparianBlockData = b.BlockType == 8 && HasRiparianData(b);
  if (b.BlockType == 9) {
    std::array<int32_t, 31> ratios{};
    for (int slot = 0; slot <= 30; ++slot) ratios[slot] = b.GetWetBlockRatio(slot);
    f.WetlandContributions = AnyFlowContribution(ratios, b.WetOffFarmType);
  }
  f.LimeData = HasLimeData(*b.GetLime());
  f.PriorAnimalData = HasPriorAnimalData(b);
  std::array<bool, 12> effluentMonths{};
  for (int m = 1; m <= 12; ++m) effluentMonths[m - 1] = b.GetMonEffApp(m);
  f.EffluentMonths = AnyOf12Flags(effluentMonths);
  return f;
}

// Starts from a cleared structure, so nothing from an earlier farm or call survives. The entries
// with an index are per animal class; only the classes assigned here can become true.
void GetFarmDataFlags(TFarmDataV6& farm, TFarmInputFlags& f) {
  f = TFarmInputFlags{};
  f.StockReconEntered = HasStockReconInputs(*farm.GetStockRecon());
  f.FuelData = HasFuelData(farm);
  f.TransportApplicationData =
      HasOtherTransportFuel(farm) || HasFertApplicationData(farm) || HasTransportDistanceData(farm);
  f.ElectricityData = HasElectricityData(farm);
  f.ChemicalsData = HasChemicalsData(farm);
  f.OtherStockData = HasOtherStockData(*farm.GetOtherStock());
  // Uses the flag set a few lines above, so the stock reconciliation has to be checked first.
  f.CalvingDatesEntered = HasCalvingDates(farm, f.StockReconEntered);
  if (ChildCountOfClass<TSupStoredV6>(&farm) > 0)
    f.StoredSupplementData = HasSupplementEntry(*ChildOfClass<TSupStoredV6>(&farm, 0));
  f.SupplementStorageEntered = HasSupplementStorageData(farm);
  f.WetlandContributionData = HasWetlandContributionData(farm);
  for (int w = 1; w <= kFarmWetlands && !f.FarmWetlandDefined; ++w)
    f.FarmWetlandDefined = IsWetlandDefined(farm, w);
  f.CapitalData = HasCapitalData(*farm.GetCapitalInputs());
  f.EmissionFactorsEdited = EmissionFactorsEdited(*farm.GetGHGEmissionFactors());
  f.PastureLeftOverData = HasPastLeftOverData(*farm.GetPastleftOver());

  f.InShedData(1) = AnyMonthGridValue(farm.spadmonInShedDairy);
  f.InShedData(6) = AnyMonthGridValue(farm.spadmonInShedDairygoats);
  f.FeedPadData(1) = HasFeedPadData(farm);
  const int pads = ChildCountOfClass<TWinterPadV6>(&farm);
  for (int i = 0; i < pads; ++i) {
    const TWinterPadV6& pad = *ChildOfClass<TWinterPadV6>(&farm, i);
    // The range test on the pad's animal type comes first because that type is used as the index
    // of the flag. One pad with data is enough for its class.
    if (pad.animaltype >= 1 && pad.animaltype <= kAnimalTypes && HasWinterPadData(pad))
      f.WinterPadData(pad.animaltype) = true;
  }
  f.StandOffPadData(1) = HasStandOffPadData(farm);
  f.GrazeOffData(1) = farm.GrazeoffAutumnHard_dairy || AnyMonthGridValue(farm.spadmongrazeoffDairy);
  f.GrazeOffData(3) = farm.GrazeoffAutumnHard_sheep || AnyMonthGridValue(farm.spadmongrazeoffSheep);
  f.GrazeOffData(4) = farm.GrazeoffAutumnHard_beef || AnyMonthGridValue(farm.spadmongrazeoffBeef);
  f.GrazeOffData(5) = farm.GrazeoffAutumnHard_deer || AnyMonthGridValue(farm.spadmongrazeoffDeer);
  f.MineralSupplementData(1) = HasMineralSupplementData(farm, 1);
  f.MineralSupplementData(2) = HasMineralSupplementData(farm, 2);
}

// A block needs at least one of the three effluent marks. For types 2 and 5 the mark alone is
// enough; for other types the system behind the mark must also spray, either the farm's, the pig
// village's or that of a pad.
bool BlockHasEffluentSource(TFarmDataV6& farm, const TBlockV6& block) {
  if (!block.LiquidEffluentBlock && !block.BlockEffWPliquid && !block.EffVillage) return false;
  if (block.BlockType == 2 || block.BlockType == 5) return true;
  constexpr int kSpraying = 3;     // FDELiquidDisposal of a spraying system
  constexpr int kPadSpraying = 5;  // liquid treatment of pads and village effluent
  bool received = block.LiquidEffluentBlock && farm.FDELiquidDisposal == kSpraying;
  if (!block.LiquidEffluentBlock && block.EffVillage)
    received = farm.GetStockRecon()->GetOutDoorPigNumbers()->VillageEffluent == kPadSpraying;
  if (!received && block.BlockEffWPliquid) {
    bool padSpraying = false;
    // The pads of all animal classes are checked, as the block's mark does not say which pad its
    // liquid comes from.
    for (int t = 1; t <= kAnimalTypes; ++t) {
      const TWinterPadV6& pad = *farm.GetWinterPad(t);
      if (pad.ASLiquidTreatment == kPadSpraying || pad.LiquidTreatment == kPadSpraying) padSpraying = true;
    }
    return padSpraying;
  }
  return received;
}

// In kg per cubic metre: EstimateSupplementWeight multiplies it by a volume and divides by 1000 to
// get tonnes. Unknown types give 0, and so a weight of 0.
double DefaultBaleDensity(int32_t suppType, int32_t packaging) {
  switch (suppType) {
    case 1:
      return packaging == kRectangularPackaging ? 186 : 156;
    case 2:
      return packaging == kRectangularPackaging ? 155 : 133;
    case 3:
    case 4:
      return 210;
    default:
      return 0;
  }
}

// In kg per unit of cut area. The season matters only for pasture type 6, which also overrides the
// supplement type and packaging.
double DefaultCutYield(int32_t suppType, int32_t packaging, int32_t pastureType, bool autumn) {
  if (pastureType == kFixedPastureType) return autumn ? 3000 : 1500;
  switch (suppType) {
    case 1:
      return packaging == kRectangularPackaging ? 3300 : 5100;
    case 2:
      return packaging == kRectangularPackaging ? 2300 : 3600;
    case 3:
    case 4:
      return 3300;
    default:
      return 0;
  }
}

// Uses the first entry that allows an estimate, in this order: weight, bale equivalents, volume,
// bale dimensions, cuts. Later entries are ignored once an earlier one is filled in, so the order
// of the tests is part of the result. The message stays empty except when cuts are given without
// an area.
double EstimateSupplementWeight(const TSuppCalcItemV6& c, std::string& message) {
  message.clear();
  const int32_t type = c.SuppType;
  if (c.Weight > 0) {
    if (c.DryWeightBasis) return c.Weight;
    double factor = (type >= 1 && type <= 6) ? kDryMatterFactor[type] : 0.0;
    // Overrides the table factor for this one type: an entered fresh weight of 10 counts as 3.5
    // when wilted and as 2.5 otherwise.
    if (type == 3 && c.Wilted == 2) factor = kWiltedSilageFactor;
    return c.Weight * factor;
  }
  if (c.Bales > 0 && c.BaleEquivalents > 0) return c.BaleEquivalents * c.Bales * kBaleEquivalentKg / 1000.0;
  const double density = DefaultBaleDensity(type, c.Packaging);
  if (c.Volume > 0) return c.Volume * density / 1000.0;
  double unitVolume;  // m3
  if (c.Packaging == kRectangularPackaging) {
    // Dimensions are in centimetres. A bale of 100 by 80 by 120 has 0.96 cubic metres, so ten of
    // supplement type 1 weigh 186 * 10 * 0.96 / 1000 = 1.79 tonnes.
    unitVolume = c.Dimension1 / 100.0 * c.Dimension2 / 100.0 * c.Dimension3 / 100.0;
  } else {
    const double radius = c.Dimension2 / 100.0 / 2.0;
    // A round bale is a cylinder with Dimension2 as its diameter and Dimension1 as its length;
    // Dimension3 is not used.
    unitVolume = std::numbers::pi * radius * radius * (c.Dimension1 / 100.0);
  }
  if (c.Bales > 0) return density * c.Bales * unitVolume / 1000.0;
  if (c.NumberCuts <= 0) return 0.0;
  if (c.AreaCut > 0) {
    return (DefaultCutYield(type, c.Packaging, c.PastureType, false) * c.AreaCut * c.NumberCuts +
            DefaultCutYield(type, c.Packaging, c.PastureType, true) * c.AreaCut * c.NumberCutsAut) /
           1000.0;
  }
  message = "Area needed to display estimated weight";
  return 0.0;
}

// Kind 3 puts the full amount in each month. Kinds 1 and 2 cover three and nine months' worth,
// spread over four and ten calendar months because the first is shortened by the days already gone
// and the last makes up for them. Day 46 is 15 February, so kind 1 from month 2 with an amount of
// 100 has f = 14 / 28 and gives 50, 100, 100 and 50.
void DistributeOverMonths(int32_t day, int32_t startMonth, int32_t kind, MonthAmounts& values,
                          double amount) {
  values.Fill(0);
  if (kind == 3) {
    for (int m = 1; m <= 12; ++m) values(m) = RoundToInt(amount);
    return;
  }
  if (kind != 1 && kind != 2) return;
  if (startMonth < 1 || startMonth > 12) return;  // no month to start from
  const int months = kind == 1 ? 4 : 10;
  // Brings any day into 1 to 365, negative ones too: 366 becomes 1 and 0 becomes 365. The second
  // addition is needed because % keeps the sign of a negative operand.
  const int dayOfYear = ((day - 1) % 365 + 365) % 365 + 1;
  const int dayOfMonth = dayOfYear - kMonthFirstDay[MonthOfDay(dayOfYear)] + 1;
  const double f = (dayOfMonth - 1) / static_cast<double>(kMonthDays[startMonth]);
  for (int k = 1; k <= months; ++k) {
    // Wraps past December, so a start in month 11 runs on into months 12, 1 and 2. At most ten
    // months are written, so none is overwritten.
    const int m = (startMonth - 1 + k - 1) % 12 + 1;
    const double share = k == 1 ? 1.0 - f : (k == months ? f : 1.0);
    values(m) = RoundToInt(amount * share);
  }
}

}  // namespace tarvo::farm
