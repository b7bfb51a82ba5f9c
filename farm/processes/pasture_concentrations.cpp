/*
 * Turns nutrient supplies, soil terms and clover share into pasture concentrations, and soil tests
 * into relative yield. Each nutrient has its own response curve, and the fixed-concentration type
 * leaves each curve early. CalcPastureNutrientConc fills the whole record, while
 * CalcPastureNutrientConcOf repeats the same choices for one nutrient, so a change to one must be
 * made in the other. N is built month by month and then averaged; the other nutrients come from
 * annual supplies, except that entered monthly P replaces its curve.
 */
#include "farm/processes/pasture_concentrations.h"

#include <algorithm>
#include <cmath>

#include "farm/science/kept_math.h"
#include "farm/science/tolerance.h"

namespace tarvo::farm {

namespace {

// Inputs: nutrient records in the order N, P, K, S, Ca, Mg, Na, H (kg/ha/yr), percentages, shares 0..1.
constexpr int kN = 1, kP = 2, kK = 3, kS = 4, kCa = 5, kMg = 6, kNa = 7, kH = 8;

// Fixed concentrations of pasture type 6 (percent of DM).
constexpr double kFixedN = 3.5, kFixedP = 0.25, kFixedK = 1.8, kFixedS = 0.23, kFixedCa = 0.8, kFixedMg = 1.5,
                 kFixedNa = 0.04;

// Region zone of climate regions 1..17 and the zone offsets (percent N).
constexpr int kRegionZone[18] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
constexpr double kZoneOffset[4] = {0, 0, 0.12, 0.23};

// Monthly N factors, January..December.
constexpr double kMonthlyNFactor[13] = {0,    1.05, 1.1,  1.05, 0.91, 0.9, 0.93,
                                        0.98, 0.95, 1.06, 0.99, 1.01, 1.06};
// Reduction of the N concentration by class 1..4.
constexpr double kNReduction[5] = {0, 0, -0.16, -0.24, -1.1};

// Base N concentration by the animal type that holds more than half of the block.
constexpr double kMajorityPercent = 50;
constexpr double kBaseDairy = 3.8, kBaseReplacements = 3.7, kBaseBeef = 3.6, kBaseOther = 3.3,
                 kBaseLowering = 0.4;
constexpr double kSeasonalDip = -0.4;
// The rate times the threshold, 0.022 * 10, equals the cap of 0.22, so the carry-over has no jump
// at 10.
constexpr double kCarryHigh = 0.22, kCarryFrom = 10, kCarryRate = 0.022;
constexpr double kGrowthFrom = 100, kGrowthRate = 0.001;

constexpr double kOtherTypeScale = 0.9;  // P..Na of pasture types other than 1 and 6

// Seasonal dip of pasture types 2..5 by month.
bool HasSeasonalDip(int type, int month) {
  switch (type) {
    case 2:
    case 3:
      return true;
    case 4:
      return month <= 3 || month == 12;
    case 5:
      return month <= 4 || month >= 11;
    default:
      return false;
  }
}

// Only January is tested: a series with 0 in January counts as not entered, whatever its later
// months hold.
bool Entered(const MonthValues& v) { return v[1] > 0; }

double MeanOf(const MonthValues& v) {
  double s = 0;
  for (int m = 1; m <= MonthsPerYear; ++m) s += v[m];
  return s / MonthsPerYear;
}

double NaturalLog(double x) { return std::log(x); }

// A supply below 0 has no concentration response of its own; the power would not be real.
// The Ca supply is the soil's, the same pass after pass.
double PowOfSupply(double x, double e) {
  static KeptPow<8> supplyPow;
  return supplyPow(std::max(0.0, x), e);
}

}  // namespace

double RegionZoneOffset(int region) {
  // The range check also guards the table lookup. Region 10 is in zone 3 and gets 0.23.
  if (region < 1 || region > ClimateRegionCount) return 0.0;
  return kZoneOffset[kRegionZone[region]];
}

double CalcPasturePConc(int pastureType, double pSupply) {
  if (pastureType == FixedConcPastureType) return kFixedP;
  static KeptExp<16> pExp;  // a block's supply is the same pass after pass
  // Rises from 0 towards a ceiling of 0.5 percent; a supply of 100 gives about 0.16.
  return 0.5 * (1 - pExp(-0.004 * pSupply));
}

double CalcPastureKConc(int pastureType, double kSupply) {
  if (pastureType == FixedConcPastureType) return kFixedK;
  static KeptExp<16> kExp;
  // Runs from 1 percent at no supply towards 3.5; a supply of 120 gives about 2.25, half the rise.
  return 1 + 2.5 * (1 - kExp(-0.005756463 * kSupply));
}

double CalcPastureSConc(int pastureType, double u, double e, int soilGroup, int v, double sSupply,
                        int sClass) {
  if (pastureType == FixedConcPastureType) return kFixedS;
  // The floor of the S concentration, set by class alone: class 3 gives 0.0872 for soil group 6
  // and 0.1212 for the others.
  const double h = soilGroup == 6 ? 0.0076 * sClass + 0.0644 : 0.0106 * sClass + 0.0894;
  const double m = CalcSDrainageClassValue(v, u, e);
  static KeptFunction<&NaturalLog, 8> drainageLog;  // of the block's drainage class value, trial after trial
  // The logarithm needs m above 0. The slope turns negative once m passes about 42.5, and the max
  // then holds the result at the floor for a positive supply.
  if (m > 0) return std::max(h, (0.0015 - 0.0004 * drainageLog(m)) * sSupply + h);
  return h;
}

double CalcPastureCaConc(int pastureType, double caSupply, double cloverShare) {
  if (pastureType == FixedConcPastureType) return kFixedCa;
  const double c = cloverShare;
  // Two power curves weighted by clover share. A supply of 1000 gives about 0.47 without clover
  // and 0.94 for pure clover, so a share of 0.2 gives about 0.57.
  return (1 - c) * 0.0643 * PowOfSupply(caSupply, 0.2884) + c * 0.1065 * PowOfSupply(caSupply, 0.3157);
}

double CalcPastureMgConc(int pastureType, double b, int soilGroup, double mgSupply, double kSupply, double s,
                         double g) {
  if (pastureType == FixedConcPastureType) return kFixedMg;
  double h = 1;
  // The soil factor applies only for b up to 5; above that h stays 1. The scaling reduces to q * g
  // / 400, so g = 400 gives 1.112 for soil group 3, 1.04 for the others, and 0.997 when s is 10 or
  // less.
  if (b <= 5) {
    const double q = s / 100 <= 0.1 ? -0.003 : (soilGroup == 3 ? 0.112 : 0.04);
    h = 1 + q * g / 1000 * 100 / 40;
  }
  static KeptExp<16> mgExp, kExp;
  // Mg supply lifts the value from 0.05 towards 0.33 percent, and K supply then lowers it: 130 of
  // K takes off about a tenth.
  return ((1 - mgExp(-0.01 * mgSupply)) * 0.28 + 0.05) * kExp(-8.4e-4 * kSupply) * h;
}

double CalcPastureNaConc(int pastureType, int soilGroup, double naSupply, double kSupply) {
  if (pastureType == FixedConcPastureType) return kFixedNa;
  const double base = soilGroup == 6 ? 0.0009 * naSupply + 0.0245 : 0.0018 * naSupply + 0.038;
  // K supply lowers Na linearly to 0.6 at 130 and no further; 65 gives 0.8.
  const double f = kSupply > 130 ? 0.6 : 1 - 0.4 * kSupply / 130;
  return base * f;
}

double CalcPastureHConc(int pastureType, double cloverShare, double nSupply) {
  // The fixed-concentration type uses this clover term alone, whatever the clover share, so its H
  // still varies with N supply. The result is a fraction, which the callers multiply by 100.
  const double clover = 1.35 - 1e-4 * nSupply;
  if (pastureType == FixedConcPastureType) return clover / 1000;
  return (cloverShare * clover + (1 - cloverShare) * (3e-4 * nSupply + 0.5)) / 1000;
}

void CalcPastureMonthlyN(const PastureMonthlyNInputs& in, MonthValues& monthlyN) {
  // Entered values are taken as they stand, before any type, region or water adjustment.
  if (Entered(in.EnteredN)) {
    monthlyN = in.EnteredN;
    return;
  }
  monthlyN.fill(0);
  if (in.PastureType == FixedConcPastureType) {
    for (int m = 1; m <= MonthsPerYear; ++m) monthlyN[m] = kFixedN;
    return;
  }
  double base = kBaseOther;
  // The majority must be strict: a block split 50/50 between two types falls back to the general
  // base.
  if (in.AnimalPercent[1] > kMajorityPercent)
    base = kBaseDairy;
  else if (in.AnimalPercent[2] > kMajorityPercent)
    base = kBaseReplacements;
  else if (in.AnimalPercent[4] > kMajorityPercent)
    base = kBaseBeef;
  if (in.LowerBase) base -= kBaseLowering;
  const double c = RegionZoneOffset(in.Region) + base;
  double total = 0;
  for (int m = 1; m <= MonthsPerYear; ++m) total += in.PastureValues[m];
  const double growthTerm = total > kGrowthFrom ? kGrowthRate * (total - kGrowthFrom) : 0.0;
  // A class outside 1..4 is treated as class 1, which has no reduction.
  const double reduction =
      in.ReductionClass >= 1 && in.ReductionClass <= 4 ? kNReduction[in.ReductionClass] : kNReduction[1];
  for (int m = 1; m <= MonthsPerYear; ++m) {
    const double d = HasSeasonalDip(in.PastureType, m) ? kSeasonalDip : 0.0;
    // The positive check prevents a division by zero. Soil water of 30 mm against a field capacity
    // of 40 mm gives 0.25, which is taken off the month's percent N.
    const double shortfall =
        tolerance::IsPositive(in.ReferenceValue) ? 1 - in.WaterValues[m] / in.ReferenceValue : 0.0;
    const double g = std::max(d, shortfall);
    // January takes its carry-over from December of the same series.
    const double h = in.PastureValues[m == 1 ? 12 : m - 1];
    const double l = h > kCarryFrom ? kCarryHigh : kCarryRate * h;
    // For type 1 in region 5 with a dairy majority, c is 3.8 + 0.12 = 3.92. January with no water
    // shortfall and class 1 gives 1.05 * 3.92 = 4.116; a December value of 5 adds 0.11 and an
    // annual total of 150 adds 0.05, so 4.276.
    monthlyN[m] = l + (kMonthlyNFactor[m] * c - std::max(reduction, g)) + growthTerm;
  }
}

void CalcPastureNutrientConc(const PastureConcInputs& in, PastureConcResults& out) {
  const int t = in.Monthly.PastureType;
  out.Conc.fill(0);
  if (Entered(in.EnteredP)) {
    out.MonthlyP = in.EnteredP;
    // Element 0 is cleared because the copy brings in whatever the caller left there.
    out.MonthlyP[0] = 0;
    out.Conc[kP] = MeanOf(out.MonthlyP);
  } else {
    const double p = CalcPasturePConc(t, in.R1[kP] + in.R3[kP]);
    out.MonthlyP.fill(0);
    for (int m = 1; m <= MonthsPerYear; ++m) out.MonthlyP[m] = p;
    out.Conc[kP] = p;
  }
  // Summed once because K supply drives not only K but also the Mg and Na curves.
  const double kSupply = in.R1[kK] + in.R2[kK] + in.R3[kK];
  out.Conc[kK] = CalcPastureKConc(t, kSupply);
  out.Conc[kS] = CalcPastureSConc(t, in.SDrainageA, in.SDrainageB, in.SoilGroup, in.SDrainageType, in.R3[kS],
                                  in.SClass + (in.RaiseSClass ? 3 : 0));
  out.Conc[kCa] = CalcPastureCaConc(t, in.R1[kCa], in.CloverShare);
  out.Conc[kMg] = CalcPastureMgConc(t, in.MgB, in.SoilGroup, in.R1[kMg] + in.R2[kMg] + in.R3[kMg], kSupply,
                                    in.MgS, in.MgG);
  out.Conc[kNa] = CalcPastureNaConc(t, in.SoilGroup, in.R1[kNa], kSupply);
  out.Conc[kH] = 100 * CalcPastureHConc(t, in.CloverShare, in.R3[kN]);
  CalcPastureMonthlyN(in.Monthly, out.MonthlyN);
  out.MonthlyN[0] = 0;
  out.Conc[kN] = MeanOf(out.MonthlyN);
  // Runs last, when P to Na are all set; N and H lie outside the loop and keep their values.
  // MonthlyP is not scaled either, so for these types Conc[kP] is 0.9 of its mean.
  if (t != 1 && t != FixedConcPastureType)
    for (int k = kP; k <= kNa; ++k) out.Conc[k] *= kOtherTypeScale;
}

double CalcPastureNutrientConcOf(const PastureConcInputs& in, int nutrient) {
  const int t = in.Monthly.PastureType;
  // A lambda, so the K sum is worked out only in the cases that use it.
  auto kSupply = [&] { return in.R1[kK] + in.R2[kK] + in.R3[kK]; };
  double conc = 0.0;
  switch (nutrient) {
    case kN: {
      MonthValues monthlyN{};
      CalcPastureMonthlyN(in.Monthly, monthlyN);
      // N and H return directly and so skip the 0.9 scale at the end, as in the full calculation.
      return MeanOf(monthlyN);
    }
    case kP:
      conc = Entered(in.EnteredP) ? MeanOf(in.EnteredP) : CalcPasturePConc(t, in.R1[kP] + in.R3[kP]);
      break;
    case kK:
      conc = CalcPastureKConc(t, kSupply());
      break;
    case kS:
      conc = CalcPastureSConc(t, in.SDrainageA, in.SDrainageB, in.SoilGroup, in.SDrainageType, in.R3[kS],
                              in.SClass + (in.RaiseSClass ? 3 : 0));
      break;
    case kCa:
      conc = CalcPastureCaConc(t, in.R1[kCa], in.CloverShare);
      break;
    case kMg:
      conc = CalcPastureMgConc(t, in.MgB, in.SoilGroup, in.R1[kMg] + in.R2[kMg] + in.R3[kMg], kSupply(), in.MgS,
                               in.MgG);
      break;
    case kNa:
      conc = CalcPastureNaConc(t, in.SoilGroup, in.R1[kNa], kSupply());
      break;
    case kH:
      return 100 * CalcPastureHConc(t, in.CloverShare, in.R3[kN]);
    default:
      return 0.0;
  }
  if (t != 1 && t != FixedConcPastureType) conc *= kOtherTypeScale;
  return conc;
}

// A fraction that approaches 1 as the level rises: 0.9 is reached at a level of 240 for P and 110
// for K. S adds a second source to the level, s when it is positive and z otherwise. Nutrients
// without a curve return 1 and leave the product of yields unchanged.
double NutrientResponse(int nutrient, double level, double s, double z) {
  switch (nutrient) {
    case kP:
      return 1 - std::exp(-0.0095941046 * level);
    case kK:
      return 1 - std::exp(-0.020932592 * level);
    case kS:
      return s > 0 ? 1 - std::exp(-0.003583 * s - 0.06 * level) : 1 - std::exp(-0.19 * z - 0.06 * level);
    case kMg:
      return 1 - std::exp(-0.077 * level);
    default:
      return 1.0;
  }
}

void CalcRelativeYield(int blockType, int soilOrder, int soilGroup, NutrientValues& yields,
                       const NutrientValues& amounts, double s, double z, double olsenP, double qtK,
                       double qtCa, double qtMg, double qtNa) {
  NutrientValues levels{};
  CalcSoilTestLevels(soilOrder, soilGroup, levels, olsenP, qtK, qtCa, qtMg, qtNa);
  const bool noYield = blockType == 2 || blockType == 7 || blockType == 8 || blockType == 10;
  // Starts at 1 because the loop multiplies into it. Responses of 0.9 for P and K with the rest at
  // 1 give 0.81; a block type without yield makes it 0.
  yields[0] = 1;
  for (int i = 1; i <= NutrientCount; ++i) {
    yields[i] = noYield ? 0.0 : NutrientResponse(i, levels[i] + amounts[i], s, z);
    yields[0] *= yields[i];
  }
}

}  // namespace tarvo::farm
