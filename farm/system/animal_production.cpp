/*
 * Fills the shared working arrays with the year's animal energy, stock numbers and liveweight
 * flows. CalcAnimalProduction clears the results, then takes one of two roads. With a stock
 * reconciliation entered, the monthly ME comes from there; otherwise the dairy herd is built from
 * its milk inputs and sheep, beef and deer from their stocking rates. Dairy works from ME to stock
 * units, drystock from stock units to ME, both at 6000 MJ a unit. Other stock and wool follow on
 * both roads and need the monthly ME to be complete. Much of the code adds to arrays with +=, so
 * the reset has to come first.
 */
#include "farm/system/animal_production.h"

#include <algorithm>
#include <array>

#include "farm/data/UdataFarmStructure.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/animal_class_energy.h"
#include "farm/system/animal_production_setup.h"
#include "farm/system/farm_ghg_calculators.h"
#include "farm/system/footprint_shares.h"
#include "farm/system/stock_recon_helpers.h"
#include "farm/system/stock_reconciliation.h"

// Reads: ModelClimateIndex, FarmInputFlags.StockReconEntered, AnimalTypePresent, AnimalOnBlocks,
// AnimalGrazedOff, MonthlyGrazeOffPercent, MonthlyPadPercent, MonthlyPadHours, WinterPadGrazingMethod,
// ModelDairyCowNumber, ModelBlockCount, ModelBlockAreas, BlockTopographyClass, BlockAnimalTypePresent,
// BlockAnimalTypeShare, BlockMerino, BlockFinishingBeef, BlockFinishingDeer, AnimalTerrainFactor, and
// what the stock reconciliation leaves on its road.
// Writes: AnimalMonthlyME, AnimalAnnualME, AnimalTypeStockUnits, AnimalOffFarmME, BreedingStockME,
// SheepTradingME, ReplacementOffFarmME, DairyMonthlyProductionRatio, DairyMonthlyProductionShare,
// KeptBreedingNumbers, ProductShareOfKeptStock, the liveweight flows of the year, BeefMalePercent,
// VelvetAntlerProduced, WoolProduced and the greenhouse-gas figures of the animal model.

namespace tarvo::farm {
namespace {

// The values are subscripts into the per-type arrays and the tables below, so a changed number
// must be changed in those tables as well.
enum AnimalType : int {
  kDairy = 1,
  kReplacements = 2,
  kSheep = 3,
  kBeef = 4,
  kDeer = 5,
  kGoats = 6,
  kPigs = 7,
  kOtherStock = 8
};

// Used in both directions: 60,000 MJ in a year count as 10 stock units, and 10 stock units are
// given 60,000 MJ.
constexpr double kMEPerStockUnit = 6000.0;  // MJ a year
// Subscripted by AnimalType, with slot 0 as filler. It turns stock units into head: 1000 beef
// units at 5.0 are 200 head.
constexpr std::array<double, 9> kStockUnitsPerHead = {0, 7.0, 4.0, 1.2, 5.0, 2.0, 1.2, 1.0, 1.4};

// Monthly ME profiles, fractions of the annual ME by month 1..12.
using Profile = std::array<double, 13>;
// Slot 0 is filler so that the month is the subscript. The twelve fractions add up to 1, so annual
// ME times a fraction needs no further scaling. Other stock uses this profile too.
constexpr Profile kSheepProfile = {0,           0.082543869, 0.091709693, 0.092105515, 0.086270707,
                                   0.074617302, 0.083115836, 0.062899683, 0.090541699, 0.097717512,
                                   0.085458972, 0.075690136, 0.077329075};
constexpr Profile kBeefProfile = {0,           0.098678666, 0.097303304, 0.087617663, 0.07981017,
                                  0.074020299, 0.073672426, 0.04598804,  0.044432888, 0.094480725,
                                  0.100495464, 0.100050225, 0.10345013};
constexpr Profile kDeerProfile = {0,           0.109682967, 0.103030523, 0.083390515, 0.079288587,
                                  0.075757661, 0.070765134, 0.069705819, 0.067866098, 0.075973905,
                                  0.081100985, 0.075370641, 0.108067167};

// Fraction of mature liveweight by month of age 0..36.
constexpr std::array<double, 37> kGrowthCurve = {
    0.08,  0.1,   0.12, 0.16,  0.225, 0.27, 0.31, 0.34, 0.36,  0.38,  0.4,  0.42, 0.43,
    0.435, 0.465, 0.5,  0.555, 0.61,  0.66, 0.7,  0.73, 0.755, 0.785, 0.82, 0.88, 0.9,
    0.92,  0.94,  0.96, 0.98,  1.0,   1.0,  1.0,  1.0,  1.0,   1.0,   1.0};

// By CowBreed 1..4; an empty or unknown breed reads the first row.
constexpr std::array<double, 5> kStandardLiveweight = {0, 525, 495, 405, 415};  // kg
// Milk composition for the replacements. The milking cows take theirs from the herd defaults,
// which may rest on the farm's own fat figure.
constexpr std::array<double, 5> kBreedFatPercent = {0, 4.44, 5.06, 5.8, 4.45};
constexpr std::array<double, 5> kBreedProteinPercent = {0, 3.6, 3.86, 4.14, 3.61};

// Drystock reference liveweight (kg), its factor for the kept stock and the replacement rate (%).
struct DrystockReference {
  double liveweight, factor, ratePercent;
};
// Rows 0 to 2 are filler, so the table may be read for sheep, beef and deer, and the subscript
// must not go past kDeer.
constexpr std::array<DrystockReference, 6> kDrystock = {
    {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {66, 0.41, 28}, {640, 0.27, 20}, {100, 0.525, 24}}};

// Liveweight gain rates (kg per stock unit on the block) of the drystock liveweight flows.
constexpr double kSheepMerinoRate = 18.26923076923077, kSheepMerinoExtra = 0.7;
// The extra is a fraction on top of the rate: steep country gives 24.42 kg plus half of that,
// 36.63 kg per stock unit in all, against 27.5 * 1.3 = 35.75 kg for other sheep blocks.
constexpr double kSheepSteepRate = 24.423076923076923, kSheepSteepExtra = 0.5;
constexpr double kSheepRate = 27.5, kSheepExtra = 0.3;
// Finishing blocks have the higher rate but get no extra; the 0.3 extra applies to the blocks that
// are not finishing.
constexpr double kBeefFinishingRate = 57.142857142857143, kBeefRate = 27.321428571428571;
constexpr double kDeerFinishingRate = 70.37037037037037, kDeerRate = 31.481481481481481;
constexpr double kCattleDeerExtra = 0.3;
constexpr int kSteepTopography = 4;

// For sheep the remaining 0.2 is booked as trading ME, so this share and kSheepTradingShare must
// add up to 1.
constexpr double kBreedingShareOfDrystockME = 0.8;
constexpr double kSheepTradingShare = 0.2;
constexpr double kVelvetAntlerTransportKm = 5.0;

// Dairy herd.
constexpr double kCullWeightShare = 0.88;  // replacements enter the herd at 0.88 of mature weight
constexpr double kCalfOffsetDays = 4.0;    // day offset from calving of the calf weight L
constexpr double kCalfDailyGain = 0.5;     // kg a day
constexpr double kPeakYieldFactor = 1.02;
constexpr double kMilkKgPerLitre = 1.032;
constexpr double kFirstYearBirthWeight = 0.12;
constexpr double kSecondYearStart = 0.435, kSecondYearEnd = 0.88;
constexpr double kYoungstockSoldShare = 0.1;
// Replacement weight by DairyReplaceFate (1 sold at weaning, 2 sold as yearlings, 4 sold as calves).
double ReplacementWeightShare(int fate) {
  // The shares match the growth curve at 4, 9 and 0 months of age. Fate 3 and unknown codes fall
  // to the default, the weight at which replacements join the herd.
  switch (fate) {
    case 1:
      return 0.225;
    case 2:
      return 0.38;
    case 4:
      return 0.08;
    default:
      return 0.88;
  }
}
constexpr int kFateGrazedOut = 1, kFateYearlings = 2, kFateOnFarm = 3, kFateNoReplacements = 4;

// Returns a reference to the one global set of arrays, so what one step writes the next can read.
// Bind the result to a reference; a copy would lose the writes.
TModelWorkingArrays& W() { return ModelWorkingArrays; }

// Keeps the subscript within the breed tables: 0 or 7 gives row 1 and not the filler row or a read
// past the end.
int DairyBreedRow(int32_t breed) { return breed >= 1 && breed <= 4 ? breed : 1; }

// Wraps past December: start 8 with k = 5 gives (7 + 5) % 12 + 1 = 1, January.
int MonthFrom(int start, int k) { return (start - 1 + k) % 12 + 1; }  // k = 0..11

const Profile& ProfileOf(int type) {
  switch (type) {
    case kBeef:
      return kBeefProfile;
    case kDeer:
      return kDeerProfile;
    default:
      return kSheepProfile;
  }
}

// Either the flag of the type or a single month with a percentage above zero is enough.
bool GrazedOff(int type) {
  const TModelWorkingArrays& w = W();
  if (w.AnimalGrazedOff(type)) return true;
  for (int m = 1; m <= 12; ++m)
    if (w.MonthlyGrazeOffPercent(type, m) > 0.0) return true;
  return false;
}

// The peak month, not the sum, sets the size of the mob sent away: 50% off in both June and July
// is the same 50% and is counted once.
double LargestGrazeOffPercent(int type) {
  double m = 0.0;
  for (int month = 1; month <= 12; ++month) m = std::max(m, W().MonthlyGrazeOffPercent(type, month));
  return m;
}

// Share of the pad in a month for a type whose pad keeps its animals off the paddock.
double PadShare(int type, int month) {
  // Method 1 takes the monthly percentage as it is. Method 2 takes it only in months without pad
  // hours, and other methods give 0. The result is a fraction, so 40% becomes 0.4.
  const TModelWorkingArrays& w = W();
  const int method = RoundToInt(w.WinterPadGrazingMethod(type));
  if (method == 1 || (method == 2 && IsZero(w.MonthlyPadHours(type, month))))
    return w.MonthlyPadPercent(type, month) / 100.0;
  return 0.0;
}

// Overwrites the annual figure and does not add to it, so it may be called again once more months
// are filled.
void SumAnnual(int type) {
  TModelWorkingArrays& w = W();
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += w.AnimalMonthlyME(type, m);
  w.AnimalAnnualME(type) = sum;
}

// ---------------------------------------------------------------------------------------------
// Dairy herd from the milk inputs.

struct DairyHerd {
  double R = 0.0;            // replacement rate, %
  double W = 0.0, W1 = 0.0;  // mature cow liveweight; herd average liveweight
  double L = 0.0;            // calf weight a few days from calving
  int32_t N = 0;             // peak cows
  int32_t breed = 1;         // breed table row
  DairyHerdDefaults defaults;
  // The cow diet feeds the milking groups; the other feeds both years of replacements.
  PerMonth dietCows{}, dietYoung{};
};

// Replacements of one calving group, first year (class 2).
void FirstYearReplacements(const TFarmDataV6& farm, const DairyHerd& herd, double p, int calvingDay,
                           int calvingMonth) {
  // Works out the ME of one replacement by month and multiplies it by the head count of the group.
  // The count is rounded per group: 22% of 400 cows at a share of 0.6 is 52.8, so 53 head.
  TModelWorkingArrays& w = W();
  const double n = RoundToInt(herd.R * herd.N / 100.0 * p);
  AnimalClassInput in;
  in.Type = kReplacements;
  in.Breed = herd.breed;
  in.BirthDay = calvingDay;
  in.DietME = herd.dietYoung;
  in.MilkFat = kBreedFatPercent[herd.breed];
  in.MilkProtein = kBreedProteinPercent[herd.breed];
  // The herd's milk per cow raised to a peak yield. The test on the cow number avoids a division
  // by zero.
  in.AnnualMilk =
      herd.N > 0 ? RoundToInt(herd.defaults.MilkYield / static_cast<double>(herd.N) * kPeakYieldFactor) : 0;
  in.WalkHorizontal = InterpolateTableA(w.AnimalTerrainFactor(kReplacements));
  in.WalkVertical = InterpolateTableB(w.AnimalTerrainFactor(kReplacements));
  in.TerrainFactor = w.AnimalTerrainFactor(kReplacements);
  in.Liveweight = herd.W;
  in.MatureWeight = kStandardLiveweight[herd.breed];
  in.FirstWeight = kFirstYearBirthWeight * herd.W;
  in.FirstMonth = calvingMonth;
  in.Age = 1;  // calves start their first month of age
  in.OADmilk = farm.OADmilk;
  in.BirthFigure = 100.0;
  // k is the month of age and m the calendar month it falls in. The gain is the step of the growth
  // curve from k to k + 1, scaled to this herd's mature weight, so the curve is read up to entry
  // 13.
  for (int k = 1; k <= 12; ++k) {
    const int m = MonthFrom(calvingMonth, k - 1);
    in.Gain(m) = herd.W * (kGrowthCurve[k + 1] - kGrowthCurve[k]);
    in.PadFraction(m) = PadShare(kReplacements, m);
  }
  AnimalClassMonths out;
  CalcAnimalClassMonths(in, out);
  // With this option set the whole group is charged to the farm in each month, and the replacement
  // fate is not consulted.
  if (farm.Expressyearlings) {
    for (int m = 1; m <= 12; ++m) w.AnimalMonthlyME(kReplacements, m) += n * out.ME(m);
    return;
  }
  MonthAmounts onFarm{};
  // Gives the head still on the farm in each month. A month with less than one animal charges the
  // whole group to the off-farm ME of year 1 instead.
  DistributeOverMonths(calvingDay, calvingMonth, farm.DairyReplaceFate, onFarm, n);
  for (int m = 1; m <= 12; ++m) {
    if (onFarm(m) < 1) {
      w.ReplacementOffFarmME(1, m) += n * out.ME(m);
    } else {
      w.AnimalMonthlyME(kReplacements, m) += onFarm(m) * out.ME(m);
      w.BreedingStockME(kReplacements) += n * out.ME(m);
    }
  }
}

// Replacements of one calving group, second year.
void SecondYearReplacements(const TFarmDataV6& farm, const DairyHerd& herd, double p, int calvingDay,
                            int calvingMonth) {
  // Like the first year, but the location is decided once for the whole year, so no spread over
  // months is needed.
  TModelWorkingArrays& w = W();
  const double n = RoundToInt(herd.R * herd.N / 100.0 * p);
  AnimalClassInput in;
  in.Type = kReplacements;
  in.Breed = herd.breed;
  in.BirthDay = calvingDay;
  in.DietME = herd.dietYoung;
  in.MilkFat = kBreedFatPercent[herd.breed];
  in.MilkProtein = kBreedProteinPercent[herd.breed];
  in.WalkHorizontal = InterpolateTableA(w.AnimalTerrainFactor(kReplacements));
  in.WalkVertical = InterpolateTableB(w.AnimalTerrainFactor(kReplacements));
  in.TerrainFactor = w.AnimalTerrainFactor(kReplacements);
  in.Liveweight = herd.W;
  in.MatureWeight = kStandardLiveweight[herd.breed];
  in.FirstWeight = kSecondYearStart * herd.W;
  in.FirstMonth = calvingMonth;
  in.Age = 13;  // yearlings start their second year of age
  in.OADmilk = farm.OADmilk;
  in.BirthFigure = 100.0;
  // Dividing by the curve's own rise (0.9 - 0.435 = 0.465) makes the twelve gains add up to 0.445
  // of mature weight. At 500 kg the animals start at 217.5 kg, gain 222.5 kg and end at 440 kg,
  // the 0.88 at which they enter the herd. Changing the curve between months 13 and 25 shifts gain
  // between months but keeps that end weight.
  const double span = kGrowthCurve[25] - kSecondYearStart;
  for (int k = 13; k <= 24; ++k) {
    const int m = MonthFrom(calvingMonth, k - 13);
    in.Gain(m) =
        (kSecondYearEnd - kSecondYearStart) * herd.W * (kGrowthCurve[k + 1] - kGrowthCurve[k]) / span;
    in.PadFraction(m) = PadShare(kReplacements, m);
  }
  AnimalClassMonths out;
  CalcAnimalClassMonths(in, out);
  // Otherwise the whole second year goes to the off-farm ME of year 2, and none of it counts as ME
  // of the farm's stock.
  const bool onFarm = farm.Expressyearlings || farm.DairyReplaceFate == kFateOnFarm;
  for (int m = 1; m <= 12; ++m) {
    if (onFarm) {
      w.AnimalMonthlyME(kReplacements, m) += n * out.ME(m);
      w.BreedingStockME(kReplacements) += n * out.ME(m);
    } else {
      w.ReplacementOffFarmME(2, m) += n * out.ME(m);
    }
  }
}

// One calving group of the milking herd; p is its share of the herd (0..1).
void DairyCalvingGroup(TFarmDataV6& farm, const DairyHerd& herd, int percent, int calvingDay,
                       int lactationLength) {
  // Runs one group through the class energy model and adds its result to the herd totals. Because
  // it adds, DairyHerdModel has to zero the monthly arrays before the first group.
  TModelWorkingArrays& w = W();
  const double p = percent / 100.0;
  // Months are counted from 1, so a lower result is raised to January before it is used as a start
  // month.
  const int calvingMonth = std::max(1, DayToMonth(calvingDay));
  PerMonth lactation{};
  for (int m = 1; m <= 12; ++m) lactation(m) = farm.GetLactationPropDairy(m);
  CalcLactationCurve(kDairy, lactationLength, calvingDay, lactation);

  const int32_t groupCows = RoundToInt(herd.N * p);
  MonthCounts cows{};
  // Unless a constant peak is asked for, the cow count may differ between months; with it, each
  // month holds the full group.
  if (!farm.ConstantPeak)
    CheckAnimalMonthHelper(kDairy, calvingMonth, groupCows, herd.R, 0, cows);
  else
    cows.Fill(groupCows);

  AnimalClassInput in;
  in.Type = kDairy;
  in.Breed = herd.breed;
  in.BirthDay = calvingDay;
  in.DietME = herd.dietCows;
  in.LactationCurve = lactation;
  in.LactationLength = lactationLength;
  in.MilkFat = herd.defaults.FatPercent;
  in.MilkProtein = herd.defaults.ProteinPercent;
  in.WalkHorizontal = InterpolateTableA(w.AnimalTerrainFactor(kDairy));
  in.WalkVertical = InterpolateTableB(w.AnimalTerrainFactor(kDairy));
  in.TerrainFactor = w.AnimalTerrainFactor(kDairy);
  in.Liveweight = herd.W;
  in.FirstWeight = herd.W1;
  in.ReferenceWeight = herd.L;
  in.MatureWeight = kStandardLiveweight[herd.breed];
  in.OADmilk = farm.OADmilk;
  in.Breeding = true;
  in.Adult = true;
  in.BirthFigure = 100.0;
  // Replacements join at 0.88 of mature weight, and the missing 0.12 is spread over the year and
  // all cows. At 500 kg and 20% replacement this is 60 / 12 * 0.2 = 1 kg per cow a month. Months
  // without cows get no gain.
  for (int m = 1; m <= 12; ++m) {
    if (cows(m) > 0) in.Gain(m) = (1.0 - kCullWeightShare) * herd.W / 12.0 * herd.R / 100.0;
    in.PadFraction(m) = PadShare(kDairy, m);
  }

  // Milk of the group and the peak yield per cow that gives it over the lactation.
  const double groupSolids = RoundToInt(farm.MilkSolids * percent / 100.0);
  // An entered milk yield has priority; without one the yield is derived from the milk solids and
  // the breed.
  const double groupMilk = farm.MilkYield != 0 ? RoundToInt(farm.MilkYield * percent / 100.0)
                                               : MilkYieldFromSolids(groupSolids, 0, herd.breed);
  // k weights each month's lactation proportion by the cows present. Solids and herd size cancel
  // in the quotient, leaving group milk * 1.02 / sum(cows * proportion). With 1,600,000 of milk,
  // 400 cows in each month and proportions adding up to 1, that is 4000 * 1.02 = 4080 per cow.
  double k = 0.0;
  if (herd.N > 0)
    for (int m = 1; m <= 12; ++m) k += groupSolids / herd.N * cows(m) * lactation(m);
  // Without cows or without milk in any month the group has no peak yield.
  in.AnnualMilk =
      (herd.N > 0 && IsPositive(k)) ? RoundToInt(groupMilk / herd.N * kPeakYieldFactor * groupSolids / k) : 0;

  AnimalClassMonths out;
  CalcAnimalClassMonths(in, out);
  for (int m = 1; m <= 12; ++m) {
    // Splits the same ME between the farm and the grazing elsewhere: at 25% off, three quarters go
    // to the farm and one quarter to the off-farm array.
    const double off = w.MonthlyGrazeOffPercent(kDairy, m) / 100.0;
    const double on = cows(m) * out.ME(m) * (1.0 - off);
    w.AnimalMonthlyME(kDairy, m) += on;
    w.AnimalOffFarmME(kDairy, m) += cows(m) * out.ME(m) * off;
    w.BreedingStockME(kDairy) += on;
    // Holds ME, not yet a ratio, so that the groups can be added up; DairyHerdModel divides it
    // after the last group.
    w.DairyMonthlyProductionRatio(m) += on * out.LactationShare(m);
  }
  if (farm.DairyReplaceFate != kFateNoReplacements) {
    FirstYearReplacements(farm, herd, p, calvingDay, calvingMonth);
    SecondYearReplacements(farm, herd, p, calvingDay, calvingMonth);
  }
}

void DairyLiveweightFlows(TFarmDataV6& farm, const DairyHerd& herd, const AnimalTransportDistances& d) {
  TModelWorkingArrays& w = W();
  const int fate = farm.DairyReplaceFate;
  const double N = herd.N, R = herd.R, Wt = herd.W;
  w.LiveweightBrought(kDairy) = 0.0;
  w.LiveweightSoldYoung(kDairy) = 0.0;
  // With 400 cows of 500 kg and 20% replacement, culls leave with 40,000 kg. The replacements come
  // in with 0.88 of that, 35,200 kg, and the difference of 4800 kg is what the herd itself put on.
  w.LiveweightSoldCull(kDairy) = Wt * R / 100.0 * N;
  const double t = Wt * kCullWeightShare * N * R / 100.0;
  w.LiveweightReared(kDairy) = std::max(0.0, w.LiveweightSoldCull(kDairy) - t);
  w.LiveweightGrown(kDairy) = w.LiveweightReared(kDairy);
  w.LiveweightGrazedOff(kDairy) = LargestGrazeOffPercent(kDairy) * N * herd.W1 / 100.0;
  w.GrazeOffTransport(kDairy) = w.LiveweightGrazedOff(kDairy) * d.WinterOff;
  // Weight of the replacements at the age their fate implies: for fate 2 in the same herd, 80 head
  // * 500 kg * 0.38 = 15,200 kg.
  const double a = N * R / 100.0 * Wt * ReplacementWeightShare(fate);
  // Under fates 1 and 2 the replacements count twice: sold as young stock at weight a, and brought
  // back in at herd entry weight t.
  const bool reared = fate == kFateGrazedOut || fate == kFateYearlings;
  w.LiveweightBrought(kReplacements) = reared ? t : 0.0;
  w.LiveweightSoldYoung(kReplacements) =
      (reared ? a : 0.0) + N * kYoungstockSoldShare * Wt * (1.0 - R / 100.0);
  if (fate != kFateOnFarm) {
    w.ReplacementTransportA = d.Replacements * a;
    w.ReplacementTransportB = t * d.Replacements;
  }
  w.LiveweightSoldCull(kReplacements) = 0.0;
  // Has to stay below the plain assignment to LiveweightGrown(kDairy) above, which would wipe it
  // out.
  w.LiveweightGrown(kDairy) += a;
  w.LiveweightReared(kReplacements) = 0.0;
}

void DairyHerdModel(TFarmDataV6& farm, const AnimalTransportDistances& d) {
  TModelWorkingArrays& w = W();
  DairyHerd herd;
  FillAnimalClassTable(kDairy, w.ModelClimateIndex, herd.dietCows);
  FillAnimalClassTable(kReplacements, w.ModelClimateIndex, herd.dietYoung);
  // ResetAnimalModelResults leaves the monthly ME and the production share alone, so they are
  // zeroed here, ahead of the early return. A farm without dairy cows would otherwise keep the
  // figures of the run before.
  for (int m = 1; m <= 12; ++m) {
    w.AnimalMonthlyME(kDairy, m) = w.AnimalMonthlyME(kReplacements, m) = 0.0;
    w.DairyMonthlyProductionRatio(m) = w.DairyMonthlyProductionShare(m) = 0.0;
  }
  if (!w.AnimalTypePresent(kDairy)) return;

  // A replacement rate of 0 counts as not entered and takes the default.
  herd.R = farm.DairyReplacement != 0 ? farm.DairyReplacement : DefaultReplacementRate(kDairy);
  herd.breed = DairyBreedRow(farm.CowBreed);
  herd.defaults = CalcDairyHerdDefaults(w.ModelClimateIndex, farm.MilkSolids, farm.MilkYield, herd.breed,
                                        farm.Fat, farm.LactLen, 0, farm.DairyWeight);
  herd.W = herd.defaults.MatureWeight;
  herd.W1 = herd.defaults.HerdAverageWeight;
  // Comes to 0.1 * W - 8: a mature weight of 500 kg gives a calf weight of 42 kg.
  herd.L = 0.1 * herd.W - 10.0 + kCalfDailyGain * kCalfOffsetDays;
  herd.N = w.ModelDairyCowNumber;

  std::array<int32_t, 3> percent{}, calvingDay{}, lactation{};
  GetCalvingPattern(farm, percent, calvingDay, lactation);
  // Up to three calving groups; those with a zero percentage are skipped.
  for (int g = 0; g < 3; ++g)
    if (percent[g] > 0) DairyCalvingGroup(farm, herd, percent[g], calvingDay[g], lactation[g]);

  // The share needs the raw production ME, so it is copied and totalled before the ratio is
  // divided.
  double total = 0.0;
  for (int m = 1; m <= 12; ++m) {
    w.DairyMonthlyProductionShare(m) = w.DairyMonthlyProductionRatio(m);
    total += w.DairyMonthlyProductionShare(m);
  }
  // The ratio is production ME over the month's own ME, the share is production ME over the
  // year's. A month with 600 MJ for production out of 1000, in a year with 4000 for production,
  // gets a ratio of 0.6 and a share of 0.15.
  for (int m = 1; m <= 12; ++m) {
    const double me = w.AnimalMonthlyME(kDairy, m);
    w.DairyMonthlyProductionRatio(m) = me > 0.0 ? w.DairyMonthlyProductionRatio(m) / me : 0.0;
    // Without production in any month no month has a share of it.
    w.DairyMonthlyProductionShare(m) = total > 0.0 ? w.DairyMonthlyProductionShare(m) / total : 0.0;
  }
  w.KeptBreedingNumbers(kDairy) = RoundToInt((1.0 - herd.R / 100.0) * herd.N);
  DairyLiveweightFlows(farm, herd, d);
  w.ProductShareOfKeptStock(kDairy) = CalcShareOfIntake(herd.N, herd.L, herd.W, herd.R);
  // Reads the liveweight sold of cows and replacements, so DairyLiveweightFlows must run first.
  // The factor 1.032 turns litres of milk into kilograms.
  w.MilkGHGAllocation = CalcMilkAllocationFactor(
      herd.defaults.FatPercent, herd.defaults.ProteinPercent, herd.defaults.MilkYield * kMilkKgPerLitre,
      w.LiveweightSoldYoung(kReplacements) + w.LiveweightSoldCull(kReplacements),
      w.LiveweightSoldYoung(kDairy) + w.LiveweightSoldCull(kDairy),
      farm.GetGHGEmissionFactors()->AllocationDairy);
}

// ---------------------------------------------------------------------------------------------
// Drystock from the stocking rates.

void DrystockME() {
  // Spreads stock units * 6000 MJ over the months in which the type is somewhere: on blocks, on a
  // pad or grazed off. The stock units must be set beforehand.
  TModelWorkingArrays& w = W();
  for (int t : {kSheep, kBeef, kDeer}) {
    const double units = w.AnimalTypeStockUnits(t);
    if (!(units > 0.0)) continue;
    const Profile& profile = ProfileOf(t);
    double annual = units * kMEPerStockUnit;
    PerMonth share{};
    double masked = 0.0;
    for (int m = 1; m <= 12; ++m) {
      // Months without the animals drop out and the rest is scaled back up to 1: if the kept
      // months hold 0.5 of the profile, a month of 0.08 becomes 0.16. If no month is kept, the
      // plain profile is used, which also avoids dividing by zero.
      const bool keep = IsNonZero(w.MonthlyGrazeOffPercent(t, m)) || IsNonZero(w.MonthlyPadPercent(t, m)) ||
                        w.AnimalOnBlocks(t, m);
      share(m) = keep ? profile[m] : 0.0;
      masked += share(m);
    }
    for (int m = 1; m <= 12; ++m) share(m) = IsZero(masked) ? profile[m] : share(m) / masked;
    // The stock units describe what is eaten on the farm, so the annual ME is raised to cover the
    // time away. Two units are 12,000 MJ; with a quarter of the profile grazed off this becomes
    // 16,000, of which 12,000 remain on the farm when all months are kept.
    if (GrazedOff(t)) {
      double whole = 0.0, onFarm = 0.0;
      for (int m = 1; m <= 12; ++m) {
        whole += profile[m];
        onFarm += profile[m] * (1.0 - w.MonthlyGrazeOffPercent(t, m) / 100.0);
      }
      // A type grazed off all year keeps its ME as it is: none of it is eaten on the farm.
      if (IsPositive(onFarm)) annual *= whole / onFarm;
    }
    for (int m = 1; m <= 12; ++m) {
      const double off = w.MonthlyGrazeOffPercent(t, m) / 100.0;
      const double on = (1.0 - off) * annual * share(m);
      w.AnimalMonthlyME(t, m) = on;
      w.AnimalOffFarmME(t, m) = on * off;
      w.BreedingStockME(t) += kBreedingShareOfDrystockME * on;
      if (t == kSheep) w.SheepTradingME(m) = kSheepTradingShare * on;
    }
  }
  // Without a reconciliation the whole flock counts as class A; B and C stay at the zero of the
  // reset.
  w.SheepClassWoolA = 1.0;
}

void DrystockLiveweights(const TFarmDataV6& farm, double storeDistance) {
  // First sums gain (G), extra (E) and area (A) over the blocks, each weighted by the type's
  // percentage share of the block. It then applies the area-weighted mean rates to the stock units
  // of the whole farm.
  TModelWorkingArrays& w = W();
  PerType<double> G{}, E{}, A{};
  // Keeps the block number within the arrays whatever count is stored.
  const int blocks = std::clamp(w.ModelBlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= blocks; ++b) {
    const double a = w.ModelBlockAreas(b);
    for (int t : {kSheep, kBeef, kDeer}) {
      if (!w.BlockAnimalTypePresent(b, t)) continue;
      const double s = w.BlockAnimalTypeShare(b, t);
      if (t == kSheep) {
        // Merino is tested before topography, so merino sheep on a steep block get the merino
        // rate.
        double r = kSheepRate, x = kSheepExtra;
        if (w.BlockMerino(b)) {
          r = kSheepMerinoRate, x = kSheepMerinoExtra;
        } else if (w.BlockTopographyClass(b) == kSteepTopography) {
          r = kSheepSteepRate, x = kSheepSteepExtra;
        }
        G(t) += s * a * r / 100.0;
        E(t) += r * a * s / 100.0 * x;
      } else {
        const bool finishing = t == kBeef ? w.BlockFinishingBeef(b) : w.BlockFinishingDeer(b);
        const double finishRate = t == kBeef ? kBeefFinishingRate : kDeerFinishingRate;
        const double rate = t == kBeef ? kBeefRate : kDeerRate;
        if (finishing) {
          G(t) += s * a * finishRate / 100.0;
        } else {
          const double g = a * rate * s / 100.0;
          G(t) += g;
          E(t) += g * kCattleDeerExtra;
        }
      }
      A(t) += a * s / 100.0;
    }
  }
  for (int t : {kSheep, kBeef, kDeer}) {
    const double u = w.AnimalTypeStockUnits(t);
    if (!(u > 0.0)) continue;
    // A type with stock units but on no block has no area to average over; its flows stay at zero.
    if (!IsZero(A(t))) {
      // Two all-sheep blocks of 10 ha, one steep and one not, give G = 244.2 + 275 = 519.2 over A
      // = 20, or about 26 kg per stock unit. That gain is sold, half as culls and half as young
      // stock, while the extra stays as growth. Reared weight is therefore the sum of sold and
      // grown.
      w.LiveweightReared(t) += u * (G(t) + E(t)) / A(t);
      w.LiveweightGrown(t) += u * E(t) / A(t);
      const double h = u * G(t) / A(t) * 0.5;
      w.LiveweightSoldCull(t) += h;
      w.LiveweightSoldYoung(t) += h;
      if (t == kSheep) w.SheepSoldLiveweightA = w.SheepSoldLiveweightB = h;
    }
    if (GrazedOff(t)) {
      // 1000 beef units are 200 head; with 50% away in the peak month, 0.5 * 200 * 640 kg = 64,000
      // kg are moved.
      const int n = RoundToInt(u / kStockUnitsPerHead[t]);
      const double lw = LargestGrazeOffPercent(t) * n * kDrystock[t].liveweight / 100.0;
      w.LiveweightGrazedOff(t) += lw;
      w.GrazeOffTransport(t) += lw * storeDistance;
    }
    if (t == kDeer && farm.VelvetIn + farm.AntlerIn > 0)
      w.VelvetAntlerTransport +=
          kVelvetAntlerTransportKm * farm.AntlerIn + kVelvetAntlerTransportKm * farm.VelvetIn;
  }
}

void DrystockKeptNumbers() {
  // 1000 deer units are 500 head; at 24% replacement, 380 are kept. A type whose units round to no
  // head at all is skipped and keeps the zeros of the reset.
  TModelWorkingArrays& w = W();
  for (int t : {kSheep, kBeef, kDeer}) {
    const double u = w.AnimalTypeStockUnits(t);
    if (!(u > 0.0)) continue;
    const int c = RoundToInt(u / kStockUnitsPerHead[t]);
    if (c <= 0) continue;
    const DrystockReference& ref = kDrystock[t];
    w.KeptBreedingNumbers(t) = RoundToInt((1.0 - ref.ratePercent / 100.0) * c);
    w.ProductShareOfKeptStock(t) =
        CalcShareOfIntake(c, ref.liveweight * ref.factor, ref.liveweight, ref.ratePercent);
  }
}

}  // namespace

// The model adds to many of these arrays, so a second run without this reset would count the first
// one again. A new result filled with += belongs in this list.
void ResetAnimalModelResults() {
  TModelWorkingArrays& w = W();
  w.AnimalAnnualME.Fill(0.0);
  w.AnimalOffFarmME.Fill(0.0);
  w.BreedingStockME.Fill(0.0);
  w.SheepTradingME.Fill(0.0);
  w.ReplacementOffFarmME.Fill(0.0);
  w.DairyMonthlyProductionRatio.Fill(0.0);
  w.KeptBreedingNumbers.Fill(0);
  w.ProductShareOfKeptStock.Fill(0.0);
  for (auto* t : {&w.LiveweightBrought, &w.LiveweightReared, &w.LiveweightGrown, &w.LiveweightSoldYoung,
                  &w.LiveweightSoldCull, &w.LiveweightGrazedOff, &w.GrazeOffTransport})
    t->Fill(0.0);
  w.GoatMonthlyProductionRatio.Fill(0.0);
  w.WoolProduced = 0.0;
  for (double* x : {&w.VelvetAntlerTransport, &w.ReplacementTransportA, &w.ReplacementTransportB,
                    &w.SheepSoldLiveweightA, &w.SheepSoldLiveweightB, &w.MilkGHGAllocation,
                    &w.WoolGHGAllocationBreeding, &w.WoolGHGAllocationTrading, &w.VelvetGHGAllocation,
                    &w.SheepClassWoolA, &w.SheepClassWoolB, &w.SheepClassWoolC})
    *x = 0.0;
  // The fuel estimate reads these two; a farm run before must not set them for this one.
  w.AnimalsOffFarmFlag = w.ReplacementsOffFarmFlag = false;
}

// Returns false when the stock reconciliation is rejected. The reset has been done by then and
// later steps have not run, so the caller must not use the results. Message is emptied at the
// start, so text in it belongs to this call.
bool CalcAnimalProduction(TFarmDataV6& Farm, std::string& Message) {
  TModelWorkingArrays& w = W();
  Message.clear();
  ResetAnimalModelResults();
  SetupAnimalHelper();
  const AnimalTransportDistances d = GetAnimalTransportDistances(Farm, w.ModelClimateIndex);

  if (w.FarmInputFlags.StockReconEntered) {
    bool velvetAntler = false;
    double beefMale = 0.0;
    if (!CheckStockReconciliation(Farm, RoundToInt(d.Brought), RoundToInt(d.WinterOff), Message, velvetAntler,
                                  beefMale, RoundToInt(d.Replacements)))
      return false;
    // The reconciliation supplies the ME, and the stock units are derived from it: the annual sum
    // has to come before the division.
    for (int t = 1; t <= kAnimalTypes; ++t) {
      SumAnnual(t);
      // The reconciliation holds no outdoor pigs: their stock units stay those of the pig numbers.
      if (t != kPigs) w.AnimalTypeStockUnits(t) = w.AnimalAnnualME(t) / kMEPerStockUnit;
    }
    w.BeefMalePercent = beefMale;
    w.VelvetAntlerProduced = velvetAntler;
    // Wool classes of the flock by their wool weights: A strong (5.1 kg a stock unit), B fine (4.46),
    // C mid micron (4.83).
    w.SheepClassWoolA = w.SheepStrongWoolMEShare;
    w.SheepClassWoolB = w.SheepFineWoolMEShare;
    w.SheepClassWoolC = w.SheepMidWoolMEShare;
  } else {
    DairyHerdModel(Farm, d);
    for (int t : {kDairy, kReplacements}) {
      SumAnnual(t);
      w.AnimalTypeStockUnits(t) = w.AnimalAnnualME(t) / kMEPerStockUnit;
    }
    // The drystock steps below read these units, so they must be set first. Unlike dairy, the
    // entered units lead here and the ME follows from them.
    w.AnimalTypeStockUnits(kSheep) = Farm.SRSheep;
    w.AnimalTypeStockUnits(kBeef) = Farm.SRBeef;
    w.AnimalTypeStockUnits(kDeer) = Farm.SRDeer;
    w.BeefMalePercent = Farm.propmale;
    w.VelvetAntlerProduced = Farm.AntlerIn + Farm.VelvetIn > 0;
    DrystockME();
    DrystockLiveweights(Farm, d.Store);
    DrystockKeptNumbers();
  }

  // Done on both roads. Two stock units give 12,000 MJ, of which January gets 12,000 * 0.0825,
  // about 990 MJ; without units the months are set to zero.
  w.AnimalTypeStockUnits(kOtherStock) = CalcOtherStockUnits(*Farm.GetOtherStock());
  const double otherUnits = w.AnimalTypeStockUnits(kOtherStock);
  for (int m = 1; m <= 12; ++m)
    w.AnimalMonthlyME(kOtherStock, m) =
        otherUnits > 0.0 ? otherUnits * kMEPerStockUnit * kSheepProfile[m] : 0.0;

  // Sums again because drystock and other stock have had their months filled since the first sums;
  // the wool step needs the sheep total.
  for (int t = 1; t <= kAnimalTypes; ++t) SumAnnual(t);
  const double sheepME = w.AnimalAnnualME(kSheep), sheepUnits = w.AnimalTypeStockUnits(kSheep);
  // The trading share is a quotient of sheep ME, so no ME means no division, and WoolProduced
  // keeps its zero. The wool classes are passed in the order C, B, A.
  if (sheepME > 0.0 && sheepUnits > 0.0) {
    double trading = 0.0;
    for (int m = 1; m <= 12; ++m) trading += w.SheepTradingME(m);
    w.WoolProduced = CalcWoolProduction(Farm.WoolIn, w.SheepClassWoolC, w.SheepClassWoolB, w.SheepClassWoolA,
                                        trading / sheepME, sheepUnits);
  }
  return true;
}

}  // namespace tarvo::farm
