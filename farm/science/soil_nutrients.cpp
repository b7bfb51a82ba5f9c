/*
 * Turns soil tests, soil class, rain and climate into nutrient figures: soil levels and test
 * changes, release from the soil, leaching, input in rain, and shares and calendar helpers for
 * other calculations. Soil-dependent figures are looked up by key through SoilParameter and then
 * combined with the caller's amounts. The Ca, Mg and Na leaching functions share one drainage
 * factor, and the K functions share the reserve test and its release curve. Nothing is remembered
 * between calls; results leave as return values or through reference cells. Nutrient arrays count
 * from 1, with 2 for P, 3 for K and 5 to 7 for Ca, Mg and Na.
 */
#include "farm/science/soil_nutrients.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "farm/data/float_compare.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {

namespace {

// Soil keys read here.
constexpr int kSoilPRelease = 1;
constexpr int kKLeachRainCoef = 3, kKLeachScale = 4;
constexpr int kOlsenScale = 5, kOlsenExponent = 6;
constexpr int kOlsenPPerUnit = 7, kQtKPerUnit = 8;
constexpr int kCaRate = 10, kMgRate = 11, kNaRate = 12;
constexpr int kReleaseMultiplier = 13, kReleaseRainTerm = 14, kReleaseTempTerm = 15, kReleaseDivisor = 16;
constexpr int kCaLeachTerm = 17, kMgLeachTerm = 18, kNaLeachTerm = 19;
constexpr int kCaTestFactor = 20, kMgTestFactor = 21, kNaTestFactor = 22;
constexpr int kKReserveConstant = 28;
constexpr int kRateClass = 32;

// Reads a key by order and group alone, with -1 in place of the typical and S-map values that the
// K reserve lookups pass.
double Soil(int param, int soilOrder, int soilGroup) {
  return SoilParameter(param, soilOrder, soilGroup, -1, -1, 0, false);
}

// Top 7.5 cm of soil, kg soil/ha per kg/m3 of bulk density.
constexpr double kTopsoilM3PerHa = 1e4 * 0.075;
constexpr double kTopsoilDepthCm = 7.5;

// Share of a K input that has already moved the K reserve test.
constexpr double kKInputOnReserveTest = 0.07;

// Class defaults of GetThousandthOrClassDefault, classes 1..9.
constexpr double kThousandthClassDefault[10] = {
    0, 0.50806805, 0.260980057, 0.170196597, 0.103336453, 0.037898076, 0.0484, 0.0484, 0.2644, 0.6077};

// K release curves of the K reserve classes 1..5: A e^(-B x) + C.
constexpr double kKClassA[6] = {0, 300, 150, 90, 40, 10};
constexpr double kKClassB[6] = {0, 0.005923, 0.005281, 0.004808, 0.004057, 0.002774};
constexpr double kKClassC[6] = {0, 10, 10, 10, 10, 0};
constexpr int kPodzolGroup = 4;

// Drainage class multipliers: D by drainage class 1..3, E by class 1..6.
constexpr double kDrainageClassSlope[4] = {0, 1.26, 1.4, 0.7};
constexpr double kDrainageClassMultiplier[7] = {0, 1.13, 1.25, 1.05, 0.5, 0.5, 1.0};
constexpr double kFreeDrainingFraction = 0.6;

// Without the flag, or for a class outside 1..6, the result is the neutral 1.0, so callers
// multiply by it without checking the class themselves.
double ClassMultiplier(bool flag, int classIndex) {
  if (!flag || classIndex < 1 || classIndex > 6) return 1.0;
  return kDrainageClassMultiplier[classIndex];
}

// Rain: (k, q) of Ca, Mg and Na (nutrients 5..7).
constexpr double kRainCationK[3] = {0.438, 1.0461, 6.6551};
constexpr double kRainCationQ[3] = {0.0165, 0.0197, 0.031};
constexpr double kRainN = 2.0;  // kg N/ha/yr

// Shares of a nutrient kept by a kind of transfer (percent): kinds 5..8 by nutrient 1..5; the other
// nutrients keep none.
constexpr double kKeptShare[9][4] = {{0, 0, 0, 0},
                                     {0.02, 0.086, 0.1, 0.16},
                                     {0.05, 0.15, 0.25, 0.5},
                                     {0.05, 0.15, 0.25, 0.5},
                                     {0.05, 0.15, 0.24, 0.48},
                                     {0.05, 0.15, 0.25, 0.5},
                                     {0, 0, 0, 0},
                                     {0, 0, 0, 0},
                                     {0, 0, 0, 0}};
constexpr int kFirstKeptKind = 5;
constexpr double kKeptShareOfKFlagged = 0.15;  // percent
// Transferred shares (percent) by kind 1..4, and the extra share with the flag.
constexpr double kTransferredShare[5] = {0, 0, 0, 0.005, 0.01};
constexpr double kTransferredExtra[5] = {0, 0.01, 0.011, 0.012, 0.016};

// Rate of the soil class rate factor by rate index 1..5.
constexpr double kClassRate[6] = {0, 0.04, 0.08, 0.12, 0.16, 0.2};

// Factors of SplitInputByKind, rows 12..16 (type 1 kinds 1, 2; type 2 kinds 1, 2, 3).
constexpr double kSplitFactor[5][3] = {{0.02, 0, 0}, {0, 0, 0}, {0.04, 0, 0}, {0.02, 0, 0}, {0, 0, 0}};

constexpr double kLimitedRatioFloor = 0.1;

// The depth is rounded to tenths first, and the whole-number test runs on those tenths: 7.5 gives
// 75 and "7.5", while 10.04 gives 100 and "10", not "10.0".
std::string FormatDepth(double depthCm) {
  // Picture "0.#": one decimal at most, halves away from zero, no trailing zero.
  const double tenths = std::round(depthCm * 10.0);
  char buf[64];
  if (std::fmod(tenths, 10.0) == 0.0)
    std::snprintf(buf, sizeof buf, "%.0f", tenths / 10.0);
  else
    std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
  return buf;
}

// Largest 32-bit signed integer; a double holds it exactly, so the cap in AppendTestLine adds no
// rounding of its own.
constexpr double kLargestCount = 2147483647.0;

// Changes from -0.5 to 0.5, both ends included, give null, which AppendTestLine writes as no
// change. NaN fails both comparisons and ends there too.
const char* ChangeWord(double change) {
  if (change < -0.5) return " Decrease ";
  if (change > 0.5) return " Increase ";
  return nullptr;
}

// The word carries the direction and the number is the magnitude: a change of -3.2 for Olsen P
// gives "- Decrease in Olsen P test of 3 units."
void AppendTestLine(std::string& text, double change, const char* testName) {
  if (const char* word = ChangeWord(change)) {
    text += "-";
    text += word;
    text += "in ";
    text += testName;
    text += " test of ";
    // A change past the integer range is written saturated.
    text += std::to_string(RoundToInt(std::min(std::fabs(change), kLargestCount)));
    text += " units.\r\n";
  } else {
    text += "- No change in ";
    text += testName;
    text += " test.\r\n";
  }
}

// A zero divisor gives 0 instead of infinity or NaN; the leaching formulas rely on this when all
// parts of a share are zero.
double SafeRatio(double a, double b) { return IsZero(b) ? 0.0 : a / b; }

}  // namespace

// Soil tests and soil levels -----------------------------------------------------------------------

double ConvertOlsenPBySoil(int soilOrder, int soilGroup, double olsenP) {
  const double scale = Soil(kOlsenScale, soilOrder, soilGroup);
  const double exponent = Soil(kOlsenExponent, soilOrder, soilGroup);
  // A soil without group or order has no conversion; a test below 0 is no test.
  if (IsZero(exponent) || olsenP <= 0) return 0.0;
  // Solves test = level^exponent * 200^(1 - exponent) / scale for the level. With scale 1,
  // exponent 0.5 and a test of 20: 20 / 14.14 = 1.414, squared gives 2. The zero check above also
  // protects the division by exponent.
  return std::pow(olsenP * scale / std::pow(200.0, 1.0 - exponent), 1.0 / exponent);
}

double MultiplyBy27(double x) { return 27.0 * x; }

double CalcSoilCaLevel(int soilOrder, int soilGroup, double qtCa) {
  return Soil(kCaTestFactor, soilOrder, soilGroup) * qtCa;
}
double CalcSoilMgLevel(int soilOrder, int soilGroup, double qtMg) {
  return Soil(kMgTestFactor, soilOrder, soilGroup) * qtMg;
}
double CalcSoilNaLevel(int soilOrder, int soilGroup, double qtNa) {
  return Soil(kNaTestFactor, soilOrder, soilGroup) * qtNa;
}

void CalcSoilTestLevels(int soilOrder, int soilGroup, NutrientValues& levels, double olsenP, double qtK,
                        double qtCa, double qtMg, double qtNa) {
  // Clearing first matters because slots without a test here, such as 1 and 4, are not written
  // below and would keep the caller's old values.
  levels.fill(0.0);
  levels[2] = ConvertOlsenPBySoil(soilOrder, soilGroup, olsenP);
  levels[3] = MultiplyBy27(qtK);
  levels[5] = CalcSoilCaLevel(soilOrder, soilGroup, qtCa);
  levels[6] = CalcSoilMgLevel(soilOrder, soilGroup, qtMg);
  levels[7] = CalcSoilNaLevel(soilOrder, soilGroup, qtNa);
}

// Yearly change in the topsoil mass, positive when u exceeds v. Kind 1 applies the change to the
// mass directly, kind 2 reads it as a percentage, and other kinds also scale it by a factor chosen
// by soil group.
double CalcSoilNChangeFromTests(int soilGroup, int kind, double bulkDensity, double years, double u,
                                double v) {
  if (years <= 0) return 0.0;
  // At bulk density 1000 the mass is 750,000 kg/ha; for kind 2, going from 0.50 to 0.52 in 2 years
  // is 0.01 percent a year, or 75 kg/ha.
  const double mass = kTopsoilM3PerHa * bulkDensity;
  const double change = (u - v) / years;
  if (kind == 1) return mass * change;
  if (kind == 2) return mass * change / 100.0;
  double c = 0.0027;
  if (soilGroup == 2)
    c = 0.0021;
  else if (soilGroup == 3 || soilGroup == 5 || soilGroup == 7)
    c = 0.00135;
  return mass * change * c / 100.0;
}

// The guard is needed because a negative base with a fractional exponent gives NaN. A constant of
// 0.5 gives about 2.15.
double KReserveTestFromConstant(double x) { return x > 0 ? 10.993 * std::pow(x, 2.3555) : 0.0; }

// The first source present decides: entered test, typical value, given class, then the soil's
// constant. Only the entered test is lowered for K input: a test of 1.2 with an input of 5 becomes
// 0.85, which is class 3.
int GetKReserveStatus(int givenClass, int soilOrder, int soilGroup, double kInput, double enteredTest,
                      double smapValue, double typicalValue) {
  double r = 0.0;
  if (enteredTest > 0)
    r = enteredTest - kKInputOnReserveTest * kInput;
  else if (typicalValue > 0)
    r = typicalValue;
  else if (givenClass != 0)
    r = 0.0;
  else
    r = KReserveTestFromConstant(
        SoilParameter(kKReserveConstant, soilOrder, soilGroup, typicalValue, smapValue, 0, false));
  // The given-class branch above sets r to 0 to arrive here. An entered test that the K input
  // brings to 0 or below also falls back to the given class, which may be 0. Class 5 can only come
  // out this way, as the thresholds below yield 1 to 4.
  if (r <= 0) return givenClass;
  if (r >= 2.5) return 1;
  if (r >= 1) return 2;
  if (r < 0.2) return 4;
  return 3;
}

double GetThousandthOrClassDefault(int entered, int classIndex) {
  // An entered number counts thousandths, so 250 means 0.25; 0 or less means nothing was entered
  // and the class default applies.
  if (entered >= 1) return entered / 1000.0;
  if (classIndex < 1 || classIndex > 9) return 0.0;  // no such class
  return kThousandthClassDefault[classIndex];
}

// Soil test change text ----------------------------------------------------------------------------

void SoilTestChangeText(int soilOrder, int soilGroup, double acidityChange, double mgChange, double kChange,
                        double pChange, double depthCm, double& olsenPChange, double& qtKChange,
                        double& qtMgChange, std::string& text) {
  // The same nutrient change spread through a deeper sample moves the test less: at 15 cm, m is 2
  // and the change is halved. Samples shallower than 7.5 cm are treated as 7.5 cm.
  const double m = depthCm > kTopsoilDepthCm ? depthCm / kTopsoilDepthCm : 1.0;
  // Without a soil group the changes and the text are left exactly as the caller passed them.
  if (soilGroup <= 0) return;
  // A soil whose factor is 0 yields a change of 0 here and for K, which is then reported as no
  // change.
  olsenPChange = SafeRatio(pChange, Soil(kOlsenPPerUnit, soilOrder, soilGroup) * m);
  qtKChange = SafeRatio(kChange, Soil(kQtKPerUnit, soilOrder, soilGroup) * m);
  qtMgChange = mgChange / (9.0 * m);

  // Assignment, not appending: text from an earlier call is dropped here, and the later lines
  // build on this heading.
  text = "The estimated change in sampled soil test values are:\r\n";
  AppendTestLine(text, olsenPChange, "Olsen P");
  AppendTestLine(text, qtKChange, "QT K");
  AppendTestLine(text, qtMgChange, "QT Mg");
  // An acidity change of exactly 0 adds no line.
  if (acidityChange < 0)
    text += "- Gain in acidity indicates that soil pH will slowly decrease over time\r\n";
  else if (acidityChange > 0)
    text +=
        "- Gain in alkalinity (loss in acidity) indicates that soil pH will slowly increase over time\r\n";
  text += "for samples taken to " + FormatDepth(depthCm) + " cm.";
}

// Gives the text alone and discards the three numeric changes. The result is an empty string when
// the soil group is 0 or less, since the text starts empty and is then never written.
std::string GetSoilTestChangeText(int soilOrder, int soilGroup, double acidityChange, double mgChange,
                                  double kChange, double pChange, double depthCm) {
  double p = 0, k = 0, mg = 0;
  std::string text;
  SoilTestChangeText(soilOrder, soilGroup, acidityChange, mgChange, kChange, pChange, depthCm, p, k, mg,
                     text);
  return text;
}

// Soil nutrient release ----------------------------------------------------------------------------

namespace {

// The release common to Ca, Mg and Na with the rate of key rateParam, per month.
double MonthlyCationRelease(int rateParam, int soilOrder, int soilGroup, double meanTemp, double annualRain,
                            double coastKm) {
  const double divisor = Soil(kReleaseDivisor, soilOrder, soilGroup);
  if (IsZero(divisor)) return 0.0;  // no soil, no release
  const double rate = Soil(rateParam, soilOrder, soilGroup) / divisor;
  // Release grows with distance from the coast up to 100 km, where the factor levels off at
  // exp(1.65), about 5.2.
  const double coast = std::exp(0.0165 * std::min(coastKm, 100.0));
  // The clamp makes rain count only between 500 and 1000 mm: 800 mm gives 4^0.78, about 2.95. It
  // also keeps the base of the power at 1 or more in dry places.
  const double rain = Soil(kReleaseRainTerm, soilOrder, soilGroup) / divisor *
                      std::pow(std::max(1.0, std::min(6.0, annualRain / 100.0 - 4.0)), 0.78);
  const double temp = Soil(kReleaseTempTerm, soilOrder, soilGroup) / divisor * std::exp(0.084 * meanTemp);
  return Soil(kReleaseMultiplier, soilOrder, soilGroup) * rate * coast * rain * temp;
}

}  // namespace

double CalcSoilCaRelease(int soilOrder, int soilGroup, double meanTemp, double annualRain, double coastKm) {
  return MonthlyCationRelease(kCaRate, soilOrder, soilGroup, meanTemp, annualRain, coastKm) * 12.0;
}

double CalcSoilMgRelease(int soilOrder, int soilGroup, double meanTemp, double annualRain, double coastKm) {
  return MonthlyCationRelease(kMgRate, soilOrder, soilGroup, meanTemp, annualRain, coastKm) * 12.0;
}

double CalcSoilNaRelease(int soilOrder, int soilGroup, double meanTemp, double annualRain, double coastKm) {
  return MonthlyCationRelease(kNaRate, soilOrder, soilGroup, meanTemp, annualRain, coastKm) * 23.0;
}

// Sets A, B and C for the curve that CalcSoilKRelease evaluates. A negative test leaves them
// untouched, so the caller must initialise them.
void KReleaseCurve(int soilGroup, double test, double& a, double& b, double& c) {
  if (test < 0) return;
  // Zero is handled apart because the logarithm below has no finite value there; the release
  // becomes a constant 10.
  if (test == 0.0) {
    a = 0.0;
    b = 0.0;
    c = 10.0;
    return;
  }
  // Tests above 4 use the curve for 4. A test of 1 gives A near 110 and B = 0.0051146, since ln 1
  // is 0. At 0.6 the straight line and the quadratic both give about 90.
  const double t = std::min(test, 4.0);
  if (t <= 0.1)
    a = 33.33 * t + 6.6667;
  else if (t <= 0.6)
    a = 100.0 * t + 30.0;
  else
    a = 2.9088 * t * t + 45.338 * t + 61.75;
  b = 5.0203e-4 * std::log(t) + 0.0051146;
  c = soilGroup == kPodzolGroup ? 0.0 : 10.0;
}

// An entered test comes first, then the class curve, the typical value and the soil's constant. A
// class therefore outranks the typical value here, unlike in GetKReserveStatus. Class 3 at x = 100
// gives 90 * exp(-0.4808) + 10, about 65.6.
double CalcSoilKRelease(int kReserveClass, int soilOrder, int soilGroup, double typicalValue,
                        double smapValue, double enteredTest, double x, double kInput) {
  double a = 0, b = 0, c = 0;
  if (enteredTest > 0) {
    // Stopping at 0 keeps the constant release of 10 when the input outweighs the test; a negative
    // test would leave all three coefficients at 0 and give no release.
    KReleaseCurve(soilGroup, std::max(0.0, enteredTest - kKInputOnReserveTest * kInput), a, b, c);
  } else if (kReserveClass >= 1 && kReserveClass <= 5) {
    a = kKClassA[kReserveClass];
    b = kKClassB[kReserveClass];
    c = kKClassC[kReserveClass];
  } else if (typicalValue > 0) {
    // A class past 5 names no curve; the soil's own curve stands in for it.
    KReleaseCurve(soilGroup, std::max(typicalValue - kKInputOnReserveTest * kInput, 0.0), a, b, c);
  } else {
    const double constant =
        SoilParameter(kKReserveConstant, soilOrder, soilGroup, typicalValue, smapValue, 0, false);
    KReleaseCurve(soilGroup, KReserveTestFromConstant(constant), a, b, c);
  }
  return a * std::exp(-b * x) + c;
}

// Leaching -----------------------------------------------------------------------------------------

double CalcDrainageClassFactor(int classIndex, bool flag, double drainageFraction) {
  // Only fractions strictly between 0 and 0.6 in classes 1..3 raise the factor. Class 2 at 0.4
  // gives 1 + 0.2 * 1.4 = 1.28, and 1.6 with the flag. The result does not fall below 0.5, so
  // CalcCaLeaching can divide by it.
  double f = 1.0;
  if (drainageFraction > 0 && drainageFraction < kFreeDrainingFraction && classIndex >= 1 && classIndex <= 3)
    f = 1.0 + (kFreeDrainingFraction - drainageFraction) * kDrainageClassSlope[classIndex];
  return f * ClassMultiplier(flag, classIndex);
}

double CalcLeachingCoefficient(bool flag, int classIndex, double a, double b) {
  return (5e-5 * a + 0.0075) * b * ClassMultiplier(flag, classIndex);
}

double CalcKLeachingPotential(double annualRain, int soilOrder, int soilGroup, double entered,
                              double drainageFraction, int classIndex) {
  // An entered potential is returned as it is, without the limit of 6 that applies to the
  // calculated one.
  if (entered > 0) return entered;
  if (annualRain <= 400 || soilGroup <= 0) return 0.0;
  const double p3 = Soil(kKLeachRainCoef, soilOrder, soilGroup);
  const double p4 = Soil(kKLeachScale, soilOrder, soilGroup);
  // The flag is passed as false, so the drainage fraction acts here but the class multiplier does
  // not.
  return std::min(6.0, (1.0 - std::exp(-p3 * annualRain)) * p4 *
                           CalcDrainageClassFactor(classIndex, false, drainageFraction));
}

double CalcKLeaching(bool flag, int classIndex, double kAmount, double b) {
  // The K amount also serves as the coefficient's first term, so leaching rises faster than the
  // amount: with b = 1 and no flag, 100 leaches 1.25 but 200 leaches 3.5.
  return kAmount * CalcLeachingCoefficient(flag, classIndex, kAmount, b);
}

double CalcCaLeaching(int soilOrder, int soilGroup, bool flag, double drainageFraction, int classIndex,
                      double caInput, double g, double h, double l) {
  const double m = CalcDrainageClassFactor(classIndex, flag, drainageFraction);
  const double p17 = Soil(kCaLeachTerm, soilOrder, soilGroup);
  // Dividing the input term by m inside the bracket cancels the outer m, so an input of 100 adds
  // 78.6 whatever the drainage; only the other terms are scaled.
  const double leached = m * (7.68 * h - 33.7 - p17 + 0.786 * caInput / m + 112.8 * SafeRatio(g, g + h + l));
  // The input's own share is the floor, so a negative sum of the soil terms cannot reduce it.
  return std::max(leached, 0.786 * caInput);
}

double CalcNaLeaching(int soilOrder, int soilGroup, bool flag, double drainageFraction, int classIndex,
                      double naInput, double g, double h, double l) {
  const double p19 = Soil(kNaLeachTerm, soilOrder, soilGroup);
  const double r = std::max(1.0, 0.3 - p19 + 0.06 * naInput + 118.6 * SafeRatio(g, g + h + l));
  const double t = CalcDrainageClassFactor(classIndex, flag, drainageFraction);
  // Drainage above 1 enlarges the input part alone, and a factor below 1 does not lower the
  // result. An input of 50 with t = 1.28 adds 0.06 * 50 * 0.28 = 0.84.
  return t > 1 ? r + 0.06 * naInput * (t - 1) : r;
}

double CalcMgLeaching(int soilOrder, int soilGroup, bool flag, double drainageFraction, int classIndex,
                      double mgInput, double appliedMgTerm, double h, double l, double m) {
  const double p18 = Soil(kMgLeachTerm, soilOrder, soilGroup);
  // A larger share of m in the three-way sum lowers Mg leaching, down to the floor of 1. The
  // applied term is added before that floor and is not scaled by drainage below.
  const double r =
      std::max(1.0, 41.3 - 39.8 * SafeRatio(m, m + l + h) - p18 + 0.02 * mgInput + appliedMgTerm);
  const double t = CalcDrainageClassFactor(classIndex, flag, drainageFraction);
  return t > 1 ? r + 0.02 * mgInput * (t - 1) : r;
}

double CalcAppliedMgLeachingTerm(int soilValue, int productAmount, int formType, double c, double d,
                                 double& rateCell) {
  // Cleared before the first return so that no earlier rate survives. Once a rate is calculated it
  // stays in the cell even if the returned term is 0.
  rateCell = 0.0;
  if (productAmount <= 0) return 0.0;
  double q = productAmount;
  if (formType == 2)
    q = SafeRatio(productAmount, c);
  else if (formType == 1)
    q = SafeRatio(1000.0 * productAmount, c);
  // The rate is capped at 25,000 and expressed in thousands, so r is at most 25.
  const double r = std::min(q, 25000.0) / 1000.0;
  rateCell = r;
  if (soilValue > 7.5) return 0.0;
  // With r = 5 and a soil value of 6, d = 0.5 gives 1.2 * 5 = 6, since 6 is within 7.5; with d = 0
  // the stricter limit of 5 is exceeded and the term is 0.
  if (soilValue <= 1.5 * r && d > 0.1) return 1.2 * r;
  if (soilValue <= r && d < 0.1) return 0.8 * r;
  return 0.0;
}

double CalcSDrainageClassValue(int type, double a, double b) {
  double k = 5.2051;
  if (type == 2)
    k = 4.6151;
  else if (type >= 3)
    k = 4.0251;
  return std::max(0.0, 1.3 + 0.002 * a - 0.0498 * b + k);
}

double CalcSLeaching(bool sFertiliser, bool secondFlag, double a, double b, bool c, int type, double d, int e,
                     double sInput) {
  // The class used here is e, not type; type only selects t below. The argument d takes the place
  // of b in the called function.
  const double m = CalcSDrainageClassValue(e, a, d);
  double t = 0.0, r = 0.0;
  // r scales the base loss and t the loss from the input. The fertiliser flag overrides
  // secondFlag; with neither set, t stays 0 and sInput has no effect.
  if (sFertiliser) {
    t = (type == 3 || type == 4) ? 0.5 : 0.7;
    r = 8.0;
  } else {
    r = 2.0;
    if (secondFlag) {
      r = 4.0;
      // Here t itself rises with the input, so this part of the loss grows with the square of
      // sInput.
      if (type == 4)
        t = 0.02 * sInput + 0.4;
      else if (c || type == 3)
        t = 0.01 * sInput + 0.65;
      else
        t = 0.8;
    }
  }
  // The cubic peaks near m = 5.8 and would then fall, so the value is held at 6 beyond m = 6.
  const double u = m > 6 ? 6.0 : -0.1111 * m * m * m + 1.119 * m * m - 1.7222 * m + 0.1905;
  // Both forms give about 0.545 at m = 7.6, so the straight line takes over without a jump just
  // before the cubic turns down.
  const double v = m <= 7.6 ? -0.0038 * m * m * m + 0.0517 * m * m - 0.1042 * m + 0.0189 : 0.038 * m + 0.2565;
  const double w = b * std::max(v, 0.0);
  const double leached = m > 0 ? m * r / 6.0 + std::max(u, 0.0) + w : w + 2.0;
  // Input adds to the loss only when m exceeds 2: with t = 0.8 an sInput of 40 adds 0.25 * 0.8 *
  // 40 = 8.
  return m > 2 ? leached + 0.25 * t * sInput : leached;
}

// Nutrients in rain --------------------------------------------------------------------------------

double CalcRainCoastTerm(double annualRain, double coastKm) {
  if (annualRain <= 2900)
    return std::exp(1.4 - 0.015 * coastKm + 6.9e-4 * annualRain - 1.2e-7 * annualRain * annualRain);
  // 2.001 and 1.0092 are the two rain terms evaluated at 2900 mm. Beyond that, rain has no further
  // effect, and the quadratic cannot bend the result downward.
  return std::exp(1.4 - 0.015 * coastKm + 2.001 - 1.0092);
}

double CalcRainNutrientInput(int nutrient, double annualRain, double coastKm) {
  switch (nutrient) {
    case 1:
      return kRainN;
    case 3:
      return CalcRainCoastTerm(annualRain, coastKm) / 2.0;
    case 4:
      return CalcRainCoastTerm(annualRain, coastKm);
    case 5:
    case 6:
    case 7:
      // Input is proportional to rain and decays with distance from the coast: for nutrient 7 at
      // 1000 mm it is about 66.6 at the coast and 14.1 at 50 km.
      return annualRain * kRainCationK[nutrient - 5] * std::exp(-kRainCationQ[nutrient - 5] * coastKm) /
             100.0;
    default:
      return 0.0;
  }
}

double CalcRainNDeposition(double annualRain) {
  // The two curves meet at 550 mm, where both exponents are about -0.99; a change to one needs a
  // matching change to the other. The result levels off at 1.6.
  if (annualRain <= 550) return std::max(0.05, 1.6 - 1.6 * std::exp(-0.0018 * annualRain));
  return std::max(0.05, 1.6 - 1.6 * std::exp(-8.05e-4 * (annualRain + 680.0)));
}

double CalcRainfallFactor(double annualRain) {
  // Near 1500 mm both branches give about 2.73, so the factor has no visible step. The line
  // reaches its floor of 0.1 at 711 mm, and the curve stays below 4.6.
  if (annualRain > 1500) return std::max(0.1, 4.6 - 4.6 * std::exp(-6.03e-4 * annualRain));
  return std::max(0.1, (annualRain - 681.0) / 300.0);
}

// Small functions ----------------------------------------------------------------------------------

void DrawDownPool(double& pool, double x) {
  if (x <= 0) return;
  // Removes x or a share of the pool, whichever is smaller. The share stays below 75 percent, so a
  // positive pool is never emptied: a pool of 10 with x = 20 loses about 3.4.
  pool -= std::min(x, (0.75 - 0.75 * std::exp(-0.03 * x)) * pool);
}

double CalcWeightedNetInput(double SulphateTest, double Fraction, double PastureProduction, double Input1,
                            double Input2, double a) {
  // Input1 is weighted by (1 - Fraction) + 0.3, which is 0.9 for a Fraction of 0.4. The result has
  // no floor, so a large a makes it negative.
  constexpr double kOrganicSPerInput = 0.03 * 0.75 / 0.012;  // 1.875
  // Fraction, a share, splits the first input; the second input is an amount (S / 0.03, hundreds
  // of kg) with the plain weight: as the split it would drain the pool by hundreds of times the first.
  return 0.00228 * SulphateTest + 0.00114 * Input2 + 0.00228 * PastureProduction +
         0.00114 * (1.0 - Fraction) * Input1 + 0.3 * 0.00114 * Input1 - kOrganicSPerInput * a;
}

double CalcTypeIncreaseFactor(int type, int kind, double x) {
  // The increase stops growing at x = 40. For kind 3, type 2 and x = 20, b is 5 and the factor 1 +
  // 5 * 0.25 = 2.25. In kinds 3 and 4, types outside the tables take the full weight of 1.
  const double b = std::min(x / 4.0, 10.0);
  if (kind == 4) {
    constexpr double k4[4] = {0, 0.25, 0.5, 0.75};
    return 1.0 + b * (type >= 1 && type <= 3 ? k4[type] : 1.0);
  }
  if (kind == 3) {
    constexpr double k3[5] = {0, 0.15, 0.25, 0.5, 0.75};
    return 1.0 + b * (type >= 1 && type <= 4 ? k3[type] : 1.0);
  }
  if (type == 4) return 1.0 + 0.4 * b;
  if (type == 3) return 1.0 + 0.2 * b;
  return 1.0;
}

double IonicBalance(double cl, double na, double mg, double ca, double s, double k, double p) {
  constexpr double kDefaultCl = 1.1;  // g/kg when no chloride is given
  // Zero chloride means not given; the default takes 10 * 1.1 / 35.453, about 0.31, off the
  // balance.
  if (IsZero(cl)) cl = kDefaultCl;
  return 10.0 * (2.0 * mg / 24.305 + 2.0 * ca / 40.08 + na / 22.9898 + s / 32.064 - p / 30.9738 -
                 2.0 * k / 39.102 - cl / 35.453);
}

double CalcNUptakeEstimate(int type, double yield, double c, double d) {
  // Type 6 ignores yield and works with a fixed 25 * 1.7 / 1000 per unit of d. Either way the
  // estimate cannot drop below 8.
  const double uptake = type == 6 ? d * 25.0 / 1000.0 * 1.7 : d * yield * 0.065;
  return std::max(8.0, uptake - 0.4 * c);
}

void MarkMonthsWithAnyFlag(int entry, std::span<const KindMonthFlags> flags, MonthFlags& months) {
  months.fill(false);
  // Entries count from 1 here, so 0 is rejected; an unknown entry leaves all months cleared.
  if (entry < 1 || static_cast<std::size_t>(entry) >= flags.size()) return;
  for (int m = 1; m <= MonthsPerYear; ++m)
    for (int kind = 1; kind <= NutrientCount; ++kind)
      if (flags[entry][kind][m]) months[m] = true;
}

double GetTransferredNutrientShare(int entry, int nutrient, int kind, bool flag,
                                   std::span<const NutrientValues> values, int method) {
  if (method != 1 || !(nutrient == 1 || nutrient == 2 || nutrient == 4)) return 0.0;
  if (kind < 1 || kind > 4 || entry < 0 || static_cast<std::size_t>(entry) >= values.size()) return 0.0;
  // Kinds 1 and 2 transfer something only with the flag. Kind 3 with it takes 0.005 + 0.012 =
  // 0.017 percent, or 0.17 of an amount of 1000.
  double percent = kTransferredShare[kind];
  if (flag) percent += kTransferredExtra[kind];
  return PercentOf(values[entry][nutrient], percent);
}

double SumPositiveNutrientExcess(int entry, int kind, int method, bool flag, std::span<const bool> entryFlags,
                                 std::span<const NutrientValues> values) {
  if (method != 1 || entry < 0 || static_cast<std::size_t>(entry) >= values.size()) return 0.0;
  const int column = kind - kFirstKeptKind;
  if (column < 0 || column > 3) return 0.0;
  // An entry beyond the end of entryFlags counts as unflagged. This flag affects the transferred
  // share, while the parameter flag changes only the kept share of K.
  const bool entryFlag = static_cast<std::size_t>(entry) < entryFlags.size() && entryFlags[entry];
  double sum = 0.0;
  // Each nutrient's excess is floored at 0 before summing, so a deficit in one cannot offset
  // another. For 1000 of nutrient 1, kind 7 and no entry flag: 1.0 kept less 0.05 transferred
  // gives 0.95. The table has rows 0..8, which n must not exceed.
  for (int n = 1; n <= NutrientCount; ++n) {
    const double percent = (n == 3 && flag) ? kKeptShareOfKFlagged : kKeptShare[n][column];
    const double share = PercentOf(values[entry][n], percent);
    // Kinds 5..8 pair with the transfer kinds 1..4.
    sum +=
        std::max(0.0, share - GetTransferredNutrientShare(entry, n, column + 1, entryFlag, values, method));
  }
  return sum;
}

double GetSoilClassRateFactor(int soilOrder, int soilGroup, double& cell, int rateIndex) {
  // The parameter is rounded to a class number. Rate index 3 with class 4 gives 0.12 * 4 = 0.48;
  // if either is outside 1..5, the result is 0.04.
  const int soilClass = RoundToInt(SoilParameter(kRateClass, soilOrder, soilGroup, -1, -1, -1, false));
  if (rateIndex < 1 || rateIndex > 5 || soilClass < 1 || soilClass > 5)
    cell = kClassRate[1] * 1.0;
  else
    cell = kClassRate[rateIndex] * soilClass;
  return cell;
}

int SelectBoundedValue(int a, int b, int c, int d) {
  if (c <= 0) return a;
  const int m = std::max(a, c);
  // c is below m only when a is larger, so this lets the smaller c win. With a = 5 and c = 3, b =
  // 1 and d = 60 give 3; at d = 50 the result stays 5.
  if (b > 0 && d > 50 && c < m) return c;
  return m;
}

double GetTypeWeightingFactor(int type, double percent) {
  switch (type) {
    case 1:
      return 1.0;
    case 2:
      return 0.85;
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
      return 0.75;
    case 4:
      // Blends the weights 0.85 and 0.75 by percent: 40 percent gives 0.51 + 0.30 = 0.81.
      return 0.85 * (1.0 - percent / 100.0) + 0.75 * percent / 100.0;
    default:
      return 0.0;
  }
}

void SplitInputByKind(int type, int kind, double& cell1, double& cell2, double& cell3, double x) {
  // Type 1 uses rows 0 and 1, type 2 rows 2 to 4. Other combinations keep -1 and clear all three
  // cells, so no path leaves an old value behind.
  int row = -1;
  if (type == 1 && (kind == 1 || kind == 2)) row = kind - 1;
  if (type == 2 && kind >= 1 && kind <= 3) row = 2 + kind - 1;
  if (row < 0) {
    cell1 = cell2 = cell3 = 0.0;
    return;
  }
  cell1 = x * kSplitFactor[row][0];
  cell2 = x * kSplitFactor[row][1];
  cell3 = x * kSplitFactor[row][2];
}

// The flag halves the shortfall: a supply of 40 against a demand of 100 gives 0.4 without it and
// 0.7 with it. Zero supply with zero demand counts as no supply and returns the floor, because
// supply is tested before demand.
double CalcLimitedRatio(bool flag, double demand, double supply) {
  double ratio = 0.0;
  if (supply > demand)
    ratio = 1.0;
  else if (IsZero(supply))
    ratio = 0.0;
  else if (IsZero(demand))
    ratio = 1.0;
  else
    ratio = flag ? 1.0 - (1.0 - supply / demand) / 2.0 : supply / demand;
  return std::max(ratio, kLimitedRatioFloor);
}

double PercentOf(double a, double b) { return a * b / 100.0; }

int DayToMonth(int day) {
  // Accepts days of three consecutive years and folds them into one; anything else gives 0, which
  // callers must not use as a month.
  if (day < 1 || day > 3 * DaysPerYear) return 0;
  if (day > 2 * DaysPerYear)
    day -= 2 * DaysPerYear;
  else if (day > DaysPerYear)
    day -= DaysPerYear;
  // Searching backwards makes the first start day not after the given day the right month.
  for (int m = MonthsPerYear; m >= 1; --m)
    if (day >= MonthStartDay[m]) return m;
  return 0;
}

int DayOfMonth(int day) {
  // Folds back by one year at most, where DayToMonth goes back up to two. The clamp below keeps
  // the result within the month's length.
  if (day > DaysPerYear + 1) day -= DaysPerYear;
  int month = 0;
  for (int m = MonthsPerYear; m >= 1 && month == 0; --m)
    if (day >= MonthStartDay[m]) month = m;
  if (month == 0) return 1;
  return std::clamp(day - MonthStartDay[month] + 1, 1, MonthLength[month]);
}

double SumSeriesAndDifference(int n, std::span<const double> a, std::span<const double> b,
                              std::span<const double> c, double& sumA, double& sumB, double& sumC) {
  // Adds the first n elements, element 0 included, and stops at the end of a shorter series; n of
  // 0 or less gives 0.
  auto sum = [n](std::span<const double> v) {
    double s = 0.0;
    const std::size_t count = n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), v.size()) : 0;
    for (std::size_t i = 0; i < count; ++i) s += v[i];
    return s;
  };
  sumA = sum(a);
  sumB = sum(b);
  sumC = sum(c);
  // The difference is the second sum less the first; the third is only handed back through its
  // cell.
  return sumB - sumA;
}

}  // namespace tarvo::farm
