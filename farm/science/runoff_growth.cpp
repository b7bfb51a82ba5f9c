/*
 * Works out phosphorus and nutrient losses in runoff, monthly pasture growth and nitrogen uptake,
 * and water limits by soil layer. Runoff starts from a slope factor, a soil risk factor and
 * wet-month flags; the caller passes these into the phosphorus terms, some of which also add to a
 * drainage cell the caller owns. Growth combines a temperature response with a water supply
 * factor, and two growth calculations keep recent results in static stores, keyed by the bytes of
 * their arguments. Month, nutrient and layer arrays are used from index 1.
 */
#include "farm/science/runoff_growth.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "farm/data/float_compare.h"
#include "farm/science/kept_results.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {

namespace {

// Soil keys read here.
constexpr int kRunoffRiskFallback = 29, kRunoffRiskMultiplier = 30;
constexpr int kFieldCapacity = 35, kWiltingPoint = 36, kSaturation = 37;
constexpr int kFirstRunoffNutrientTerm = 38;  // keys 38..44, nutrients 1..7

constexpr int kSandGroup = 5, kPodzolGroup = 4, kPeatGroup = 6;
constexpr int kRecentOrder = 12;
constexpr int kSandTexture = 11;

// Reached when propDrained is 100 and the spacing ratio in CalcArtificialDrainageFraction does not
// reduce it.
constexpr double kMaxDrainedShare = 0.8;
// Depth to drain (m) by class 1..7.
constexpr double kDrainDepth[8] = {0, 0.15, 0.3, 0.5, 0.7, 0.9, 1.15, 1.5};

// Runoff risk of topsoil textures 1..21.
constexpr double kTextureRisk[22] = {0,   1.0, 0.8, 0.4, 0.4, 0.2, 0.6, 0.6, 0.6, 0.6, 0.6,
                                     0.2, 0.8, 0.6, 0.4, 0.4, 0.4, 0.6, 1.0, 0.8, 0.4, 0.4};
// The clamp in CalcSoilRunoffRiskFraction holds the product between 0.2 and 1.0, so clay matters
// only from about 10.2 to 51 percent; 30 percent gives 0.588.
constexpr double kClayRiskPerPercent = 0.0196;

// Slope factor by topography class 0..7 when no slope is entered.
constexpr double kTopographySlopeFactor[8] = {0.15, 0.5, 0.75, 1.0, 3.0, 1.0, 0.75, 0.5};
constexpr double kSlopeFactorPerDegree = 0.0372, kMaxSlopeFactor = 1.5;

// Wet months by climate region 1..17 (January..December).
constexpr bool kWetMonths[18][13] = {
    {},
    {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},  // 1: Mar-Oct
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0},  // 2: Jun-Sep
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0},  // 3: May-Oct
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0},  // 4: Apr-Oct
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0},  // 5: Jun-Oct
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0},  // 6: May-Oct
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 7: Apr-Dec
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0},  // 8: Jun-Sep
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0},  // 9: May-Sep
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0},  // 10: May-Sep (a dry, seasonal site adds Feb and Mar)
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 11: all months
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0},  // 12: May-Oct
    {},                                       // 13: none
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},  // 14: Jul, Aug
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 15: Aug
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0},  // 16: May-Sep
    {},                                       // 17: none
};
constexpr int kSeasonalWetRegion = 10;
constexpr double kWetMonthValue = 10;  // a month above this is wet whatever the region
constexpr double kWetMonthWeight = 7;

// Effluent runoff: application-rate class 1..4.
constexpr double kEffluentRateFactor[5] = {0, 0.2, 0.4, 0.7, 1.0};

// Base runoff terms of nutrients 1..7.
constexpr double kRunoffNutrientBase[8] = {0, 0.00197, 0, 0.00947, 0.00338, 0.00476, 0.00275, 0.00079};

// Pasture ME (MJ ME/kg DM): row 0 without a region, rows 1..3 the climate zones.
constexpr double kPastureME[4][13] = {
    {0, 10.65, 10.52, 10.43, 10.93, 10.9, 10.91, 10.95, 11.04, 11.31, 11.31, 11.14, 11.06},
    {0, 10.89, 10.5, 10.39, 10.72, 10.61, 10.89, 11.17, 11.17, 11.67, 11.56, 11.47, 10.83},
    {0, 10.28, 10.44, 10.33, 10.92, 10.94, 11.0, 10.94, 11.33, 11.28, 11.22, 11.44, 11.56},
    {0, 10.78, 10.61, 10.56, 11.14, 11.14, 10.83, 10.75, 10.61, 11.0, 11.17, 10.5, 10.78},
};
// Pasture-type factor of types 1..6; type 4 only in months 1..4.
constexpr double kPastureTypeMEFactor[7] = {0, 1.0, 0.95, 0.92, 0.9, 0.85, 1.0};
constexpr double kLucerneME = 10.6;
constexpr double kMinPastureME = 5.8, kMaxPastureME = 14.8;
constexpr int kLucerneType = 6, kGrassOnlyType = 7;

// Subsoil water limits (FC, WP, Sat) by texture group 1..3 and underlying material 1..3.
constexpr double kSubsoilLimits[4][3] = {{0, 0, 0}, {11, 5, 43}, {31, 15, 50}, {39, 25, 58}};
constexpr double kMaterialLimits[4][3] = {{0, 0, 0}, {13.3, 5, 43.3}, {7, 3, 8}, {23, 10, 30}};

double Soil(int param, int soilOrder, int soilGroup) {
  return SoilParameter(param, soilOrder, soilGroup, -1, -1, 0, false);
}

// Region 0 or any number outside the table gives row 0 of kPastureME, so the result can always be
// used as a row index.
int ZoneOfRegion(int region) {
  if (region >= 1 && region <= 4) return 1;
  if (region >= 5 && region <= 9) return 2;
  if (region >= 10 && region <= ClimateRegionCount) return 3;
  return 0;
}

// The share is a fraction here: 0.8 gives 0.9, and 0.08 or less gives 0 because the line would go
// negative.
double RunoffDrainShare(bool drained, double drainedShare) {
  return drained ? std::max(0.0, 1.25 * drainedShare - 0.1) : 0.0;
}

// The weighted monthly sum shared by the effluent and applied P runoff terms.
double WeightedPRunoff(const MonthValues& pAmounts, const MonthFlags& wet, double factor, double resultShare,
                       bool drained, double drainedShare, double& drainageCell) {
  // The drained amount is added to drainageCell on top of the returned result, not taken out of
  // it. The cell is never reset here, so the caller must set it before the first term that adds to
  // it.
  const double drainShare = RunoffDrainShare(drained, drainedShare);
  double result = 0.0;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    if (pAmounts[m] <= 0) continue;
    const double g = pAmounts[m] * factor * (wet[m] ? kWetMonthWeight : 1.0);
    result += resultShare * g;
    drainageCell += drainShare * g;
  }
  return result;
}

// Bottom of layer i in m, as i tenths (so that 0.3 is the bottom of layer 3, not 3 x 0.1).
double LayerBottom(int i) { return i / 10.0; }

// Length shared by the ranges lo..hi and a..b; ranges that lie apart would give a negative length,
// hence the floor at 0.
double Overlap(double lo, double hi, double a, double b) {
  return std::max(0.0, std::min(hi, b) - std::max(lo, a));
}

}  // namespace

// Artificial drainage ------------------------------------------------------------------------------

double CalcArtificialDrainageFraction(int drainageMethod, double propDrained, int depthToDrain, double s1,
                                      double s2, double s3, double s4, double soilValue, double drainSpace) {
  if (drainageMethod < 1) return 0.0;
  // Method 1 ignores drain depth and spacing: propDrained of 50 gives 0.4.
  if (drainageMethod == 1) return kMaxDrainedShare * propDrained / 100.0;
  double q = 1.0;
  // A spacing below 1 counts as not entered and leaves q at 1, which also keeps the division below
  // away from zero.
  if (drainSpace >= 1) {
    double reference = 0.0;
    if (depthToDrain < 1 || depthToDrain > 7) {
      // No depth class (or one past the table): the reference spacing comes from the soil fractions.
      const double sigma = s1 + s2 + s3 + s4;
      // Moves from 20 when the fractions sum to 0 up to 60 when they sum to 100; a sum of 50 gives
      // 30 + 10 = 40.
      reference = 0.6 * sigma + 20.0 * (1.0 - sigma / 100.0);
    } else if (kDrainDepth[depthToDrain] < 0.9) {
      // Depth classes 1 to 4 come here and 5 to 7 take the next branch. With soilValue 20 the
      // reference is about 25.3, so drains 50 apart give q of about 0.51 and, at propDrained 100,
      // a fraction of about 0.40.
      reference = 2.0 * 26.168 * std::exp(-0.0364 * soilValue);
    } else {
      reference = 2.0 * 41.143 * std::exp(-0.0421 * soilValue);
    }
    q = reference / drainSpace;
  }
  // Drains closer than the reference spacing push q above 1, so the product is capped before it is
  // scaled.
  return kMaxDrainedShare * std::min(1.0, propDrained / 100.0 * q);
}

// Soil runoff risk ---------------------------------------------------------------------------------

double CalcSoilRunoffRiskFraction(int soilOrder, int soilGroup, int topsoilTexture, double hydrologicalValue,
                                  double drainedShare, double asc, double clay, int classJ, int classI,
                                  int drainageMethod) {
  double f = 0.0;
  // Either the group or the texture makes a soil sandy. As a soil has one group, the peat and
  // podzol cases below are reached only through the sand texture.
  const bool sandy = soilGroup == kSandGroup || topsoilTexture == kSandTexture;
  if (sandy && asc < 20) {
    if (soilGroup == kPeatGroup)
      f = 0.4;
    else if (soilGroup == kPodzolGroup)
      f = 0.6;
    else if (soilGroup != kSandGroup && soilOrder != kRecentOrder)
      f = 0.0;
    else if (classJ < 3)
      f = 1.0;
    else if (drainageMethod < 1)
      f = 0.5;
    else
      f = 0.5 + 0.5 * (1.0 - drainedShare / 100.0);
  }
  // A zero here means either that the soil is not sandy or that the sandy branch found no value,
  // and both take the general route: texture first, then clay, then the soil parameter.
  if (IsZero(f)) {
    if (topsoilTexture >= 1 && topsoilTexture <= 21)
      f = kTextureRisk[topsoilTexture];
    else if (clay > 0)
      f = std::clamp(clay * kClayRiskPerPercent, 0.2, 1.0);
    else
      f = SoilParameter(kRunoffRiskFallback, soilOrder, soilGroup, hydrologicalValue, -1, 0, false);
    // Each class by which classJ exceeds classI closes a tenth of the gap to 1. Risk 0.4 with
    // classes 4 and 2 becomes 0.4 + 0.2 x 0.6 = 0.52. Values set by the sandy branch do not get
    // this rise.
    if (classJ - classI > 0) f = std::min(1.0, f + 0.1 * (classJ - classI) * (1.0 - f));
  }
  return f;
}

// The class rate acts as a floor: the scaled risk fraction counts only where it is larger. The
// cell that GetSoilClassRateFactor needs is local and its content is dropped.
double CalcSoilRunoffRiskFactor(int soilOrder, int soilGroup, int topsoilTexture, double hydrologicalValue,
                                double drainedShare, double asc, double clay, int classJ, int classI,
                                int drainageMethod, int rateIndex) {
  double cell = 0.0;
  const double rate = GetSoilClassRateFactor(soilOrder, soilGroup, cell, rateIndex);
  const double risk = CalcSoilRunoffRiskFraction(soilOrder, soilGroup, topsoilTexture, hydrologicalValue,
                                                 drainedShare, asc, clay, classJ, classI, drainageMethod);
  return std::max(rate, risk * Soil(kRunoffRiskMultiplier, soilOrder, soilGroup));
}

double CalcSlopeFactor(int topography, double slope) {
  // An entered slope takes precedence over the topography class. Ten degrees gives 0.372, and the
  // cap takes over just above 40 degrees; a slope of 0 or less counts as not entered.
  if (slope > 0) return std::min(kMaxSlopeFactor, kSlopeFactorPerDegree * slope);
  if (topography < 0 || topography > 7) return kTopographySlopeFactor[0];  // no class: as none entered
  return kTopographySlopeFactor[topography];
}

// Updates flags in place. With an unknown region, a month at or below the threshold keeps the flag
// the caller passed in, so wet must be initialised before the call.
void MarkWetMonths(int region, double annualRain, int rainClass, MonthFlags& wet, const MonthValues& values) {
  const bool known = region >= 1 && region <= ClimateRegionCount;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    if (values[m] > kWetMonthValue) {
      wet[m] = true;
    } else if (known) {
      bool flag = kWetMonths[region][m];
      if (region == kSeasonalWetRegion && annualRain < 1000 && rainClass > 1 && (m == 2 || m == 3))
        flag = true;
      wet[m] = flag;
    }
  }
}

// Phosphorus runoff terms --------------------------------------------------------------------------

double CalcEffluentPRunoff(const MonthValues& pAmounts, const MonthFlags& wet, bool drained,
                           double& drainageCell, int blockType, int appRateClass, double drainedShare,
                           bool activeManagement, double slopeFactor, double riskFactor) {
  // A rate class outside 1..4 names no rate and carries no effluent P off.
  const double rate = appRateClass >= 1 && appRateClass <= 4 ? kEffluentRateFactor[appRateClass] : 0.0;
  // The reductions multiply. Slope factor 1, risk 0.5, rate class 3, block type 2 and active
  // management give 0.5 x 0.7 x 0.7 x 0.4 = 0.098.
  const double factor = slopeFactor * riskFactor * rate * (blockType == 2 || blockType == 3 ? 0.7 : 1.0) *
                        (activeManagement ? 0.4 : 1.0);
  // Only a tenth of each weighted amount is returned as runoff. With the factor 0.098, 10 units of
  // P in a wet month weigh 6.86, so 0.686 runs off; a drained share of 0.8 adds 0.9 x 6.86 to
  // drainageCell.
  return WeightedPRunoff(pAmounts, wet, factor, 0.1, drained, drainedShare, drainageCell);
}

double CalcAppliedPRunoff(const MonthValues& pAmounts, const MonthFlags& wet, bool drained,
                          double& drainageCell, double drainedShare, double slopeFactor, double riskFactor) {
  // The whole weighted amount counts as runoff here. With slope factor 1 and risk 0.5, 20 units of
  // P lose 0.1 in a dry month and 0.7 in a wet one.
  return WeightedPRunoff(pAmounts, wet, 0.01 * slopeFactor * riskFactor, 1.0, drained, drainedShare,
                         drainageCell);
}

double CalcMonthlyPRunoff(const MonthValues& p, const MonthValues& q, bool irrigationMethod, double soilP,
                          double slopeFactor, double rainfallFactor, double riskFactor, const MonthFlags& wet,
                          const MonthFlags& irrigated) {
  const double f = riskFactor * slopeFactor * soilP / 5.0;
  double result = 0.0;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    if (IsZero(p[m] + q[m])) continue;
    // In this branch an irrigated month is tested before a wet one, so a month that is both uses
    // the rainfall factor and not soil P.
    if (irrigationMethod) {
      double h = 0.0;
      if (irrigated[m])
        h = rainfallFactor * riskFactor * p[m] / 12.0;
      else if (wet[m])
        h = f * 0.3 * p[m];
      else
        h = rainfallFactor * riskFactor * p[m] / 50.0;
      // At most 80 percent of p can leave: f = 4 in a wet month gives 1.2 p, which is held to 0.8
      // p. The q part has the same limit, reached once f passes 80.
      h = std::min(h, 0.8 * p[m]);
      result += h + (f * 0.01 <= 0.8 ? f * 0.01 * q[m] : 0.8 * q[m]);
    } else {
      result += f * 0.01 * q[m] + f * (wet[m] ? 0.3 : 0.1) * p[m];
    }
  }
  return result;
}

// Sets its three cells instead of adding to them. If the caller shares one drainage cell with
// CalcEffluentPRunoff or CalcAppliedPRunoff, this call has to come first or it wipes out their
// amounts.
double CalcSoilPRunoff(double rainfall, double irrigation, bool animals, double& drainageCell,
                       double& soilPCell, double& rainfallFactorCell, int classD, double slopeFactor,
                       double riskFactor, double structuralIntegrity, bool deerPace, bool deerWallow,
                       double bulkDensity, double asc, double soilPTest, double drainedShare,
                       int drainageMethod) {
  const double F = CalcRainfallFactor(rainfall + irrigation);
  rainfallFactorCell = F;
  drainageCell = drainageMethod == 1 ? 0.3125 * drainedShare : 0.0;
  // Without a soil P test (or an anion storage capacity) there is no soil P to carry off.
  const double w =
      soilPTest > 0
          ? std::exp((std::log(soilPTest) + 1.69 - 0.0057 * asc - 0.895 * bulkDensity / 1000.0) / 1.13)
          : 0.0;
  // The constant 0.022 keeps o at about 0.73 F even when w is 0, so the result is not zero for a
  // soil without a P test. The asc test guards the division.
  const double o = ((asc > 0 ? 0.022 * w / asc : 0.0) + 0.022) / 0.03 * F;
  soilPCell = o;
  // F is already inside o and multiplies the sum again, so doubling F doubles the w part of g and
  // quadruples the o part.
  const double g = ((w * structuralIntegrity / 2.0 + o) / 2.0 * riskFactor * slopeFactor) * F;
  // A wallow adds a flat 1.0 that risk and slope do not scale, while pacing raises g by 6 percent;
  // both need animals on the block.
  const double wallow = animals && deerWallow && classD > 1 ? 1.0 : 0.0;
  return wallow + (animals && deerPace ? 1.06 * g : g);
}

// Nutrients moved with runoff ----------------------------------------------------------------------

void AddNutrientsScaledByP(const NutrientValues& c1, const NutrientValues& c2, const NutrientValues& c3,
                           const NutrientValues& c4, NutrientValues& u, NutrientValues& v,
                           const std::array<double, 3>& c1First, const std::array<double, 3>& c1Second,
                           const std::array<double, 2>& c2First, const std::array<double, 2>& c2Second,
                           double c3First, double c3Second, double c4First, double c4Second) {
  // The outputs are cleared first, so earlier contents are lost and the four sources add up only
  // within one call.
  u.fill(0.0);
  v.fill(0.0);
  auto add = [&](const NutrientValues& c, double first, double second) {
    // Element 2 is phosphorus. Each source is scaled until its P matches the amount moved: a
    // content of 4 P and 20 N with 2 P moved gives a scale of 0.5, hence 10 N. A source without P
    // adds nothing, since it offers no scale.
    const double pContent = c[2];
    if (pContent <= 0) return;
    const double su = first / pContent, sv = second / pContent;
    for (int n = 1; n <= NutrientCount; ++n) {
      if (su > 0) u[n] += c[n] * su;
      if (sv > 0) v[n] += c[n] * sv;
    }
  };
  add(c1, c1First[0] + c1First[1] + c1First[2], c1Second[0] + c1Second[1] + c1Second[2]);
  add(c2, c2First[0] + c2First[1], c2Second[0] + c2Second[1]);
  add(c3, c3First, c3Second);
  add(c4, c4First, c4Second);
}

void CalcSoilParameterNutrientTerms(int soilOrder, int soilGroup, int topsoilTexture, NutrientValues& result,
                                    bool f1, bool f2, double a, bool f3, double b, double c, double s1,
                                    double s2, double s3, int slopeClass, double runoff) {
  result.fill(0.0);
  // Runoff of 10 or less leaves all terms at zero, including the flat addition that f2 would
  // bring.
  if (runoff <= 10) return;
  double u = 1.5;
  if (!f3) {
    const double w = s3 / 100.0, x = s2 / 100.0, y = s1 / 100.0;
    double slopeWeight = 1.0;
    if (slopeClass == 2) slopeWeight = 1.1;
    if (slopeClass == 3) slopeWeight = 1.25;
    if (slopeClass == 4) slopeWeight = 1.4;
    // The share s1 + s2 + s3 gets the slope weight and the rest counts as 1. Shares totalling 40
    // percent in slope class 3 give 0.6 + 0.4 x 1.25 = 1.1. With f3 set, u stays at 1.5.
    u = 1.0 - w - x - y + (w + x + y) * slopeWeight;
  }
  constexpr double kSlopeShare[5] = {1.0, 0.7, 0.6, 0.4, 0.25};
  const double z = slopeClass >= 1 && slopeClass <= 4 ? kSlopeShare[slopeClass] : 1.0;
  // Rises in proportion to a and reaches its limit of 1 near a = 8571, where the base term e is
  // doubled.
  const double k = f3 ? 1.0 : std::min(1.0, a * 10.5 / 6000.0 / 15.0);
  const bool sand = topsoilTexture == kSandTexture;
  for (int i = 1; i <= 7; ++i) {
    double e = kRunoffNutrientBase[i];
    // Only nitrogen responds to b and c, with b at half weight; the cap of 400 limits the rise to
    // a factor of 1.8.
    if (i == 1) e *= 1.0 + 0.002 * std::min(400.0, 0.5 * b + c);
    const double soilTerm =
        SoilParameter(kFirstRunoffNutrientTerm + i - 1, soilOrder, soilGroup, -1, -1, 0, sand) / 10.0 / 2.0;
    // The soil part is kept apart from the base part so that f2 with f1 can add 1.06 times it
    // again: h = 2 adds 5 + 2.12 before the slope share z is applied.
    const double h = runoff * soilTerm;
    result[i] = (runoff * (e + e * k) * u + h) * z;
    if (f2) result[i] += z * (5.0 + (f1 ? 0.98 * h + 0.08 * h : 0.0));
  }
}

// Growth and uptake --------------------------------------------------------------------------------

double TemperatureGrowthResponse(double meanTemp) {
  // The response starts where a passes 0, at about 0.87 degrees. Both exponentials are equal at a
  // = 0, so the curve leaves zero without a jump; at 15 degrees it is about 1.70.
  const double a = 1.0972 * meanTemp - 0.9499;
  if (a <= 0) return 0.0;
  return std::exp(0.57 - 0.024 * a + 0.002 * a * a) - std::exp(0.57 - 0.042 * a - 0.0051 * a * a);
}

double CalcWaterSupplyFactor(double a, double b, double c, double demand, double supply) {
  if (supply > demand) return 1.0;
  // Stored water and supply each give up to about half of the factor. With a = 100, b = 20, c =
  // 80, supply 30 and demand 60 the result is 0.3 + 0.25 = 0.55. An a of zero means no store, not
  // a division by zero.
  const double stored = IsZero(a) ? 0.0 : 0.5 * (c - b) / a;
  if (IsZero(supply) || IsZero(demand)) return stored;
  return stored + 0.5 * supply / demand;
}

double CalcMonthlyGrowthRate(int month, int type, double rainTypeValue, double meanTemp) {
  const double T = meanTemp;
  // Lucerne uses the legume curve of WorkOutMonthlyPastureGrowth without the water factor, divided
  // by 30; rainfall and month play no part.
  if (type == kLucerneType)
    return std::min(1.2, std::max(0.0, TemperatureGrowthResponse(T) - 0.7)) * 1.9 * 1000.0 / 30.0;
  double g = 1.0;
  // Lifts growth from July to February in cool conditions, except for type 5. At 10 degrees the
  // factor is about 1.93, and it never falls below 1.
  if (type != 5 && (month > 6 || month <= 2) && T <= 18)
    g = std::max(1.0, 1.3 * (-0.0367 * T * T + 0.794 * T - 2.787));
  const double h = std::min(80.0, rainTypeValue >= 100 && T >= 5 ? 0.6594 * rainTypeValue - 54.248 : 2.0 * T);
  // The curve peaks at 1 at 20 degrees. The test for T below 2 keeps pow from a negative base,
  // which would give NaN. Above 32 degrees the curve turns negative, but the maximum below then
  // picks h.
  const double l = T < 2 ? 0.0 : std::pow(T - 2.0, 1.5) * (32.0 - T) / (12.0 * std::pow(18.0, 1.5));
  return g * std::max(h, 80.0 * l);
}

namespace {

// Every argument of one set of growth factors, compared by its bytes.
struct GrowthFactorArgs {
  // Anything that can change the factors must be a field of this struct; an input left out would
  // let a kept set be returned for a different site.
  int Type = 0;
  int Rounding = 0;  // the floating-point rounding mode
  MonthValues Temps{};
  MonthIntegers Rates{};
  double Percent = 0, MeanAnnualTemp = 0;
};

struct KeptGrowthFactors {
  GrowthFactorArgs Args;
  MonthValues Factors{};
};

// The factors of the last few sites: a block's growth stage asks for the same site's factors in
// the block prepasses and the block model, and the next call of a farm asks again. Most recent first.
KeptResults<KeptGrowthFactors, 8>& KeptFactors() {
  static KeptResults<KeptGrowthFactors, 8> kept;
  return kept;
}

void WorkOutMonthlyGrowthFactors(const GrowthFactorArgs& a, MonthValues& factors) {
  const double cold = std::clamp(6.35 - 0.5 * a.MeanAnnualTemp, 0.0, 1.0);  // 1 below 10.7, 0 above 12.7
  // A percent below 1 stands for none given and uses 0.2. This is added after the cap at 1, so a
  // factor can exceed 1: mean 11.7 and percent 30 add 0.5 x 0.3 = 0.15.
  const double extra = cold * (a.Percent < 1 ? 0.2 : a.Percent / 100.0);
  for (int m = 1; m <= MonthsPerYear; ++m)
    factors[m] = std::min(1.0, CalcMonthlyGrowthRate(m, a.Type, a.Rates[m], a.Temps[m]) / 80.0) + extra;
}

}  // namespace

void CalcMonthlyGrowthFactors(int type, const MonthValues& temps, const MonthIntegers& rainTypeValues,
                              MonthValues& factors, double percent, double meanAnnualTemp) {
  GrowthFactorArgs args;
  // The rounding mode is part of the key because the same inputs can differ in their last bits
  // under another mode.
  args.Type = type, args.Rounding = std::fegetround();
  args.Temps = temps, args.Rates = rainTypeValues;
  args.Percent = percent, args.MeanAnnualTemp = meanAnnualTemp;
  // Padding has to be cleared after the fields are set and before the lookup, or equal arguments
  // could differ in their unused bytes and miss the kept set.
  ClearPadding(args);
  KeptGrowthFactors fresh;
  const KeptGrowthFactors* set = KeptFactors().Find(args);
  if (set == nullptr) {
    KeptFactors().WorkOut(args, fresh, [&](KeptGrowthFactors& e) { WorkOutMonthlyGrowthFactors(args, e.Factors); });
    set = &fresh;
  }
  // Copies out of the store or out of fresh, so the caller holds no pointer to either. Element 0
  // of factors is not written.
  for (int m = 1; m <= MonthsPerYear; ++m) factors[m] = set->Factors[m];
}

namespace {

void WorkOutMonthlyPastureGrowth(int pastureType, const MonthValues& temps, const MonthValues& supply,
                                 MonthValues& growth, const MonthValues& grazingTerm, double cloverShare,
                                 double availableWater, double wiltingPoint, const MonthValues& demand,
                                 const MonthValues& thirdTerm) {
  for (int m = 1; m <= MonthsPerYear; ++m) {
    const double W = CalcWaterSupplyFactor(availableWater, wiltingPoint, thirdTerm[m], demand[m], supply[m]);
    const double R = TemperatureGrowthResponse(temps[m]);
    // Legume growth needs a response above 0.7 and grass one above 0.2, so grass starts at lower
    // temperatures. At 15 degrees with full water, legume gives about 1.90 and grass its ceiling
    // of 1.68; a clover share of 0.2 mixes them to about 1.72, or 1720 after scaling.
    const double legume = 1.9 * std::min(1.2, std::max(0.0, R - 0.7) * W);
    const double grass = 1.2 * std::min(1.4, std::max(0.0, R - 0.2) * W);
    double g = 0.0;
    if (pastureType == kLucerneType)
      g = legume;
    else if (pastureType == kGrassOnlyType)
      g = grass;
    else
      g = cloverShare * legume + (1.0 - cloverShare) * grass;
    growth[m] = g * 1000.0;
    // Added after the species ceilings, so it can lift growth beyond them. A term of 10 at 12
    // degrees with full water adds 10 x 15 x 0.5 = 75.
    if (grazingTerm[m] > 0) growth[m] += grazingTerm[m] * 15.0 * (temps[m] - 2.0) / 20.0 * W;
  }
}

// Every argument of one pasture growth series, compared by its bytes.
struct PastureGrowthArgs {
  // Must list every input of WorkOutMonthlyPastureGrowth, for the same reason as GrowthFactorArgs.
  int PastureType = 0;
  int Rounding = 0;  // the floating-point rounding mode
  MonthValues Temps{}, Supply{}, GrazingTerm{}, Demand{}, ThirdTerm{};
  double CloverShare = 0, AvailableWater = 0, WiltingPoint = 0;
};

struct KeptPastureGrowth {
  PastureGrowthArgs Args;
  MonthValues Growth{};
};

// The series of the last few blocks: a block's growth stage asks for its series in the block
// prepasses and the block model, often with the same water, temperatures and N. Most recent first.
KeptResults<KeptPastureGrowth, 8>& KeptGrowth() {
  static KeptResults<KeptPastureGrowth, 8> kept;
  return kept;
}

// Comparing addresses is enough, as two MonthValues objects are either the same one or fully
// apart.
bool Overlaps(const MonthValues& a, const MonthValues& b) { return &a == &b; }

}  // namespace

void CalcMonthlyPastureGrowth(int pastureType, const MonthValues& temps, const MonthValues& supply,
                              MonthValues& growth, const MonthValues& grazingTerm, double cloverShare,
                              double availableWater, double wiltingPoint, const MonthValues& demand,
                              const MonthValues& thirdTerm) {
  // A series written over one of its own inputs reads what it wrote: worked out as it stands.
  if (Overlaps(growth, temps) || Overlaps(growth, supply) || Overlaps(growth, grazingTerm) ||
      Overlaps(growth, demand) || Overlaps(growth, thirdTerm)) {
    // The kept path writes to a separate array and would give other numbers here: with growth and
    // temps the same object, the grazing step reads temps[m] after growth[m] has replaced it.
    WorkOutMonthlyPastureGrowth(pastureType, temps, supply, growth, grazingTerm, cloverShare, availableWater,
                                wiltingPoint, demand, thirdTerm);
    return;
  }
  PastureGrowthArgs args;
  args.PastureType = pastureType, args.Rounding = std::fegetround();
  args.Temps = temps, args.Supply = supply, args.GrazingTerm = grazingTerm, args.Demand = demand;
  args.ThirdTerm = thirdTerm;
  args.CloverShare = cloverShare, args.AvailableWater = availableWater, args.WiltingPoint = wiltingPoint;
  ClearPadding(args);
  KeptPastureGrowth fresh;
  const KeptPastureGrowth* series = KeptGrowth().Find(args);
  if (series == nullptr) {
    KeptGrowth().WorkOut(args, fresh, [&](KeptPastureGrowth& e) {
      WorkOutMonthlyPastureGrowth(pastureType, temps, supply, e.Growth, grazingTerm, cloverShare, availableWater,
                                  wiltingPoint, demand, thirdTerm);
    });
    series = &fresh;
  }
  for (int m = 1; m <= MonthsPerYear; ++m) growth[m] = series->Growth[m];
}

void CalcMonthlyPlantNUptake(int pastureType, const MonthValues& temps, const MonthValues& supply,
                             MonthValues& uptake, double& annualUptake, double b, double c, double d,
                             double availableWater, double wiltingPoint, const MonthValues& demand,
                             const MonthValues& thirdTerm) {
  // Pasture without legumes has no uptake, and this is the one case that clears the outputs.
  if (pastureType == kGrassOnlyType) {
    uptake.fill(0.0);
    annualUptake = 0.0;
    return;
  }
  MonthValues n{};
  double sum = 0.0;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    const double W = CalcWaterSupplyFactor(availableWater, wiltingPoint, thirdTerm[m], demand[m], supply[m]);
    const double R = TemperatureGrowthResponse(temps[m]);
    const double growth = 1.9 * std::min(1.2, std::max(0.0, R - 0.7) * W) * d * 1000.0;
    n[m] = 0.065 * growth;
    sum += n[m];
  }
  // The year's total comes from c and is reduced by b, but never below 8. For other pastures c =
  // 10000, d = 0.2 and b = 100 give 130 - 40 = 90; lucerne gives 275 - 80 = 195.
  const double total = pastureType == kLucerneType ? std::max(8.0, c * 25.0 / 1000.0 * 1.1 - 0.8 * b)
                                                   : std::max(8.0, 0.065 * c * d - 0.4 * b);
  // Without growth in any month there is nothing to share out by, and dividing would fail. Both
  // outputs keep the caller's values, so set them beforehand.
  if (sum <= 0) return;
  // The monthly growth only sets the pattern, so the months add up to total whatever the size of
  // n.
  for (int m = 1; m <= MonthsPerYear; ++m) uptake[m] = total * n[m] / sum;
  annualUptake = total;
}

double PastureMEOfZone(int month, int region) {
  if (month < 1 || month > MonthsPerYear) return 0.0;
  return kPastureME[ZoneOfRegion(region)][month];
}

double GetDefaultPastureME(int month, int region, int pastureType, double& value) {
  // A value already present is returned as it is, without the limits below. Defaults are stored in
  // the same cell, so a cell reused for another month must first be set to zero or it returns the
  // earlier month's figure.
  if (IsNonZero(value)) return value;
  if (pastureType == kLucerneType) {
    value = kLucerneME;
    return value;
  }
  if (month < 1 || month > MonthsPerYear) return value;  // no month, no default
  double factor = pastureType >= 1 && pastureType <= 6 ? kPastureTypeMEFactor[pastureType] : 1.0;
  if (pastureType == 4 && month > 4) factor = 1.0;
  // Type 5 in January in region 12 gives 10.78 x 0.85 = 9.16, well inside the limits.
  value = std::clamp(PastureMEOfZone(month, region) * factor, kMinPastureME, kMaxPastureME);
  return value;
}

void MonthlyWeightingCurve(MonthValues& weights) {
  double sum = 0.0;
  for (int i = 1; i <= MonthsPerYear; ++i) {
    weights[i] = -0.0049658 * i * i * i + 0.059658 * i * i - 0.020409 * i + 0.37657;
    sum += weights[i];
  }
  const double mean = sum / MonthsPerYear;
  // Dividing by the mean makes the twelve weights average 1, so weighting an even monthly amount
  // keeps its yearly total. Month 1 gets about 0.43 and month 8 about 1.55.
  for (int i = 1; i <= MonthsPerYear; ++i) weights[i] /= mean;
}

// Soil water limits --------------------------------------------------------------------------------

void SplitLayerByDepths(bool& passedFirst, bool& passedSecond, double& upper, double& middle, double& lower,
                        double c, double d, double layerBottom) {
  // A depth of 0 is not given: without c the soil reaches down without end, without d the material does.
  constexpr double kNoDepth = 1e9;
  const double first = c > 0 ? c : kNoDepth;
  // The second depth never lies above the first, so the three shares always cover the layer once.
  // Without c, first is endless and d has no effect.
  const double second = d > 0 ? std::max(d, first) : kNoDepth;
  const double top = layerBottom - SoilLayerDepth;
  const double width = layerBottom - top;  // 0.1 m as the layer bounds round it
  // With c = 0.25 and no d, layer 3 (0.2 to 0.3 m) is half upper and half middle.
  upper = Overlap(top, layerBottom, -kNoDepth, first) / width;
  middle = Overlap(top, layerBottom, first, second) / width;
  lower = Overlap(top, layerBottom, second, kNoDepth) / width;
  // The flags are only ever set, so they keep their state from layer to layer until the caller
  // clears them.
  if (layerBottom > first) passedFirst = true;
  if (layerBottom > second) passedSecond = true;
}

void CalcSoilLayerWaterLimits(int soilOrder, int soilGroup, int textureGroup, SoilLayerValues& sat,
                              SoilLayerValues& fc, SoilLayerValues& wp, double c, double d, int materialType,
                              double organicMatter, double sand, double clay, double bulkDensity,
                              bool compacted, bool stony) {
  sat.fill(0.0);
  fc.fill(0.0);
  wp.fill(0.0);
  // Top layer.
  double topFC = 0, topWP = 0, topSat = 0;
  if (soilGroup == kPeatGroup) {
    topFC = Soil(kFieldCapacity, soilOrder, soilGroup);
    topWP = Soil(kWiltingPoint, soilOrder, soilGroup);
    topSat = Soil(kSaturation, soilOrder, soilGroup);
  } else {
    const double m = std::max(clay, 5.0);
    // What clay and sand leave over, held to at least 5 like clay, so the regressions below never
    // see a smaller share.
    const double v = std::max(100.0 - clay - sand, 5.0);
    const double t = compacted ? 1.1 * bulkDensity : bulkDensity;
    topSat = 0.35 * organicMatter + 59.204 - 22.661 * t / 1000.0 + 0.145 * v + 0.263 * m - 0.0021 * m * v;
    topFC = 0.35 * organicMatter + 30.0 - 12.0 * t / 1000.0 + 0.23 * v + 0.373 * m - 0.0013 * m * v;
    topWP = std::max(5.0, 0.05 * v + 0.5 * m);
    // Field capacity is settled first because saturation is then held above it. This keeps wilting
    // point, field capacity and saturation in rising order for extreme textures.
    topFC = std::max(topFC, topWP + 8.0);
    topSat = std::max(topSat, topFC + 1.0);
  }
  // Wilting point stays as it is. For soils outside the peat group the 8-point gap set above still
  // leaves field capacity at least 3 above it. Stones scale afterwards, so the 5 points shrink to
  // 3.25 in a stony soil.
  if (compacted) {
    topFC -= 5.0;
    topSat -= 5.0;
  }
  if (stony) {
    topFC *= 0.65;
    topWP *= 0.65;
    topSat *= 0.65;
  }
  // Subsoil and underlying material.
  double sub[3];
  if (textureGroup >= 1 && textureGroup <= 3) {
    for (int j = 0; j < 3; ++j) sub[j] = kSubsoilLimits[textureGroup][j];
  } else {
    sub[0] = Soil(kFieldCapacity, soilOrder, soilGroup);
    sub[1] = Soil(kWiltingPoint, soilOrder, soilGroup);
    sub[2] = Soil(kSaturation, soilOrder, soilGroup);
  }
  double material[3];
  for (int j = 0; j < 3; ++j)
    material[j] = materialType >= 1 && materialType <= 3 ? kMaterialLimits[materialType][j] : sub[j];

  bool passedFirst = false, passedSecond = false;
  for (int i = 1; i <= SoilLayerCount; ++i) {
    double o = 0, u = 0, x = 0;
    SplitLayerByDepths(passedFirst, passedSecond, o, u, x, c, d, LayerBottom(i));
    if (i == 1) {
      // The share below the second depth holds no water: c = 0.02 and d = 0.05 keep 0.2 + 0.3 =
      // 0.5 of the top layer. A depth of 0 also passes this test, but then o + u is 1.
      const double keep = (c < SoilLayerDepth || d < SoilLayerDepth) ? o + u : 1.0;
      fc[1] = topFC * keep;
      wp[1] = topWP * keep;
      sat[1] = topSat * keep;
    } else {
      // Deeper layers mix subsoil and material by their shares. Texture group 2 over material 1,
      // split half and half, gives 31 x 0.5 + 13.3 x 0.5 = 22.15; the share x adds nothing.
      fc[i] = sub[0] * o + material[0] * u;
      wp[i] = sub[1] * o + material[1] * u;
      sat[i] = sub[2] * o + material[2] * u;
    }
  }
}

void FillSoilLayersByDepthBand(bool flag, SoilLayerValues& r1, SoilLayerValues& r2, SoilLayerValues& r3,
                               double rootDepth, const std::array<double, 9>& bands) {
  for (int i = 1; i <= SoilLayerCount; ++i) {
    // Layers 1 to 3, 4 to 6 and the rest each take three consecutive values of bands, one for each
    // output array.
    const int band = i <= 3 ? 0 : i <= 6 ? 1 : 2;
    r1[i] = bands[3 * band];
    r2[i] = bands[3 * band + 1];
    r3[i] = bands[3 * band + 2];
  }
  if (rootDepth > 0) {
    for (int i = 1; i <= SoilLayerCount; ++i) {
      const double top = LayerBottom(i - 1), bottom = LayerBottom(i);
      double keep = 1.0;
      if (top >= rootDepth) {
        keep = 0.0;  // wholly below the roots
      } else if (bottom > rootDepth) {
        // A root depth of 0.45 keeps half of layer 5 and nothing from layer 6 down; a depth of 0
        // or less skips the cut.
        keep = (rootDepth - top) / (bottom - top);  // the part of the layer above the roots' depth
      }
      r1[i] *= keep;
      r2[i] *= keep;
      r3[i] *= keep;
    }
  }
  // Taken off after the root cut, so the 5 points are not scaled by keep.
  if (flag) {
    r2[1] -= 5.0;
    r3[1] -= 5.0;
  }
}

double CalcBoundedSqrtIndex(double asc, double carbon, double clay) {
  // Carbon 4, clay 20 and asc 36 give 1 - 0.606 / 2.3, about 0.74. Negative carbon or asc counts
  // as 0, because a square root of it would give NaN.
  const double index = 1.0 - (std::sqrt(std::max(0.0, carbon)) / 5.0 + clay / 100.0 +
                              std::sqrt(std::max(0.0, asc)) / 8.5 - 0.7) /
                                 2.3;
  if (index < 0) return 0.01;
  return std::min(1.0, index);
}

}  // namespace tarvo::farm
