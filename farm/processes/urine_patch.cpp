/*
 * Works out what becomes of the nitrogen in a urine patch: losses at deposition, then up to 24
 * monthly steps of nitrification, fertiliser, plant uptake, immobilisation and leaching from three
 * nitrate pools. RunPatch does this for a patch load and leaves a run record; ApplyUrinePatchRun
 * then turns the record into results for the urine load asked, so that one run serves several
 * loads. UrinePatchRunCache finds earlier runs by comparing whole inputs, UrinePatchSiteRuns by
 * start month and loss reduction within one site. Their Calc leaves the shared result tables
 * alone; StoreLast, called afterwards, writes the run used last. CalcMonthlySoilNTransformation
 * keeps no runs and writes the tables at once.
 */
#include "farm/processes/urine_patch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/processes/pasture_concentrations.h"
#include "farm/science/kept_math.h"
#include "farm/science/soil_nutrients.h"
#include "platform/number_format.h"

namespace tarvo::farm {

// [row 1..2][month 1..12]; row and month 0 unused.
const double LeachShapeA[3][13] = {
    {},
    {0, 0.033739, -0.28399, 0.264638, 0.124437, 0.299038, -0.45568, -0.4116, 0.152421, -0.11432, 0.339188,
     0.241588, 0.037365},
    {0, -0.23402, -0.73035, -0.08988, -0.12541, -0.05237, -0.65071, -0.54218, -0.09513, -0.43191, -0.20257,
     -0.35045, -0.49951},
};
// Read by the start month of the patch, not by the month a step has reached. Every entry is
// negative and is divided by Mid, so a larger Mid gives a larger K.
const double LeachShapeB[3][13] = {
    {},
    {0, -1.42475, -1.11651, -1.23959, -1.28851, -1.34237, -1.14309, -1.20279, -1.42692, -1.40918, -1.32793,
     -1.2549, -1.15839},
    {0, -0.7767, -0.54319, -0.56532, -0.56259, -0.6098, -0.7895, -0.90025, -0.74947, -0.82402, -0.50982,
     -0.53884, -0.59416},
};

namespace {

// Also the last index of the step tables that StoreUrinePatchRun copies.
constexpr int kSteps = 24;
constexpr std::size_t kRunsReserved = 12;  // a pass has a patch a start month
constexpr char kBreakpointPicture[] = "0.0";

// Pore volume of the water contents and the breakpoints of the leaching curve.
constexpr double kPoreVolumeScale = 75.0 / 60.0;
constexpr double kLowerA = -0.772070139, kLowerB = 1464.036794, kLowerC = 0.0662649949, kLowerD = 27.81002974,
                 kLowerE = 25.26255652, kLowerMin = 0.02;
constexpr double kUpperA = 3.85111, kUpperB = 0.003552, kUpperC = 0.013112, kUpperD = 0.107572,
                 kUpperMin = 1.0;
constexpr double kMidA = 0.06177702, kMidB = 0.5380788, kMidMaxShare = 0.8, kEnteredK = 0.5;
constexpr double kKMin = 0.05, kKMax = 1.0, kScaleBelow = 0.6;
constexpr int kSeriesMonths = 6;

// Nitrification: daily rate 0.0071 T - 0.0007 over 30 k - 15 days.
constexpr double kNitrifyA = 0.0071, kNitrifyB = 0.0007, kNitrifiedFull = 0.999;

constexpr double kDefaultPatchLoad = 750;  // kg N/ha
// Default immobilisation at deposition and by month, by NImmobPotential 3, 2 and any other.
constexpr double kInitialImmob3 = 0.05, kInitialImmob2 = 0.3, kInitialImmobOther = 0.2;
constexpr double kMonthImmob3 = 0.0, kMonthImmob2 = 0.07, kMonthImmobOther = 0.025;
// Volatilisation at deposition: 0.2 x 0.991 (1 - e^(-0.282 (T - 6.23))), at least 0.1.
constexpr double kVolatA = 0.2 * 0.991, kVolatB = 0.282, kVolatC = 6.23, kVolatMin = 0.1;
constexpr double kVolatReductionShare = 0.2;
// Denitrification at deposition.
constexpr double kDenitHigh = 0.7, kDenitCap = 0.35, kDenitImmobRaise = 1.5, kDenitReductionScale = 1.1;
// Base uptake of the patch (kg N/ha) and the lysimeter block type.
constexpr double kLysimeterUptake = 40, kOtherUptake = 90, kZoneUptakeDivisor = 3.8;
constexpr int kLysimeterBlockType = 11;
constexpr double kFertImmobShare = 0.05;

// A month outside 1..12 falls back to January, which keeps the indexing of the month series and
// shape tables in range.
int MonthOf(int month) { return month >= 1 && month <= 12 ? month : 1; }
void AdvanceMonth(int& m) { m = m >= 12 ? 1 : m + 1; }

// CompareFloat(a, b) > 0, with the tolerant test only where a is above b at all.
bool Above(double a, double b) { return a > b && CompareFloat(a, b) > 0; }

// Returns 0 for "nothing entered", both without a parameter record and for a field that is not
// positive. Callers test for > 0, so an override of exactly 0 cannot be expressed.
double Override(const TUrineParametersV6* p, double TUrineParametersV6::*field) {
  if (p == nullptr) return 0.0;
  return IsPositive(p->*field) ? p->*field : 0.0;
}

}  // namespace

namespace {

LeachingPoreVolumes PoreVolumesOf(const TUrineParametersV6* params, int startMonth,
                                  const MonthValues& sixMonthSeries, double lowerBreakpointDriver,
                                  const MonthValues& monthTemperature, double waterContentUpper,
                                  double waterContentLower, double waterContentMid, bool altShapeRow,
                                  double breakpointScale) {
  LeachingPoreVolumes pv;
  const int start = MonthOf(startMonth);
  // Callers supply distinct water contents; equal ones surface as a floating-point error of the run.
  const double span = waterContentUpper - waterContentLower;
  // The water content span times 1.25: a span of 40 gives 50. StepLeachCurve applies the same
  // scale to the drainage, so the two cancel there, but the regression for Upper reads D as scaled
  // here.
  pv.D = span * kPoreVolumeScale;
  // Position of the middle water content within the span: 0 at the lower content, 1 at the upper.
  const double r = (waterContentMid - waterContentLower) / span;
  double sum = 0, temp = 0;
  // Six months from the start month on, wrapping at the year's end: a start in October takes
  // months 10, 11, 12, 1, 2 and 3. The series is summed, the temperature averaged.
  for (int i = 0, m = start; i < kSeriesMonths; ++i, AdvanceMonth(m)) {
    sum += sixMonthSeries[m];
    temp += monthTemperature[m];
  }
  temp /= kSeriesMonths;

  const double npv1 = Override(params, &TUrineParametersV6::NPV1);
  const double npv2 = Override(params, &TUrineParametersV6::NPV2);
  const double npv3 = Override(params, &TUrineParametersV6::NPV3);
  // The patches of a site, and sites of one drainage, ask the same exponentials start month after
  // start month.
  static KeptExp<8> lowerExp;
  static KeptExp<32> shapeExp;
  // An entered value wins. A driver of 0 is caught before the regression because that divides by
  // it; the resulting 0 is then raised to the minimum below.
  if (npv1 > 0)
    pv.Lower = npv1;
  else if (lowerBreakpointDriver == 0)
    pv.Lower = 0;
  else
    pv.Lower = lowerExp(kLowerA - kLowerB / lowerBreakpointDriver) + kLowerC + 1 / (kLowerD - kLowerE * r);
  pv.Lower = std::max(pv.Lower, kLowerMin);
  // The minimum also holds for an entered value, so before any scaling Upper is at least 1.
  pv.Upper = npv3 > 0 ? npv3 : kUpperA + kUpperB * sum - kUpperC * pv.D - kUpperD * temp;
  pv.Upper = std::max(pv.Upper, kUpperMin);
  // An entered midpoint is taken as it is, without being checked against Lower and Upper, and goes
  // with the fixed K.
  if (npv2 > 0) {
    pv.Mid = npv2;
    pv.K = kEnteredK;
  } else if (npv1 > 0 || npv3 > 0) {
    // With only an end of the curve entered, the fitted midpoint and shape no longer belong to it,
    // so Mid goes halfway: Lower 0.2 and Upper 1.0 give 0.6.
    pv.Mid = pv.Lower + (pv.Upper - pv.Lower) / 2;
    pv.K = kEnteredK;
  } else {
    // Upper 2 gives a Mid of about 1.138. A Mid that falls below Lower is moved halfway between
    // Lower and Upper, which keeps the first stretch of the curve from running backwards.
    pv.Mid = kMidA + kMidB * pv.Upper;
    if (pv.Mid > kMidMaxShare * pv.Upper)
      pv.Mid = kMidMaxShare * pv.Upper;
    else if (pv.Mid < pv.Lower)
      pv.Mid = pv.Lower + (pv.Upper - pv.Lower) * 0.5;
    const int row = altShapeRow ? 2 : 1;
    // K is the fraction leached once drainage reaches Mid. For a January start in row 1 with Mid
    // 0.6 the exponent is -1.42475 / 0.6 + 0.033739 = -2.341, so K is about 0.096. The clamp keeps
    // it a usable fraction.
    pv.K = std::clamp(shapeExp(LeachShapeB[row][start] / pv.Mid + LeachShapeA[row][start]), kKMin, kKMax);
  }
  // A scale of 0.3 halves all three breakpoints, so the same drainage leaches more. A scale that
  // is not positive, or is 0.6 and above, changes nothing. This comes last so that entered
  // breakpoints are scaled too; K and D are left as they are.
  if (IsPositive(breakpointScale) && breakpointScale < kScaleBelow) {
    const double f = breakpointScale / kScaleBelow;
    pv.Lower *= f;
    pv.Mid *= f;
    pv.Upper *= f;
  }
  return pv;
}

// The order is Lower, Mid, K, Upper, with K ahead of Upper. The texts are shared, so they show
// whichever run was stored last.
void StoreBreakpoints(const LeachingPoreVolumes& pv) {
  auto& texts = RunResultTables.UrineBreakpointTexts;
  texts[0] = platform::FormatFloat(kBreakpointPicture, pv.Lower);
  texts[1] = platform::FormatFloat(kBreakpointPicture, pv.Mid);
  texts[2] = platform::FormatFloat(kBreakpointPicture, pv.K);
  texts[3] = platform::FormatFloat(kBreakpointPicture, pv.Upper);
}

// Compares representations, not values: a NaN matches itself, while 0.0 and -0.0 differ. A reused
// run therefore had exactly these bits as input.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool SameBits(const MonthValues& a, const MonthValues& b) {
  return std::memcmp(a.data(), b.data(), sizeof(MonthValues)) == 0;
}

}  // namespace

// Unlike PoreVolumesOf, this also writes the breakpoint texts. RunPatch calls PoreVolumesOf
// directly so that working out a run leaves the shared texts untouched.
LeachingPoreVolumes CalcLeachingPoreVolumes(const TUrineParametersV6* params, int startMonth,
                                            const MonthValues& sixMonthSeries, double lowerBreakpointDriver,
                                            const MonthValues& monthTemperature, double waterContentUpper,
                                            double waterContentLower, double waterContentMid,
                                            bool altShapeRow, double breakpointScale) {
  const LeachingPoreVolumes pv =
      PoreVolumesOf(params, startMonth, sixMonthSeries, lowerBreakpointDriver, monthTemperature,
                    waterContentUpper, waterContentLower, waterContentMid, altShapeRow, breakpointScale);
  StoreBreakpoints(pv);
  return pv;
}

// Cumulative fraction nitrified since deposition, not that of month k alone. The days run to
// mid-month: 15 for k = 1, 45 for k = 2. At 10 degrees d is 0.0703, giving 1 - 0.9297^15, about
// 0.67, and about 0.96 for k = 2.
double CalcNitrifiedFraction(int k, double t) {
  double d = kNitrifyA * t - kNitrifyB;
  // Near and below freezing the line goes negative; without the floor the power would exceed 1 and
  // the fraction would turn negative.
  if (!IsPositive(d)) d = 0;
  // A region's months ask the same few temperatures block after block.
  static KeptPow<64> nitrifiedPow;
  const double f = 1 - nitrifiedPow(1 - d, 30 * k - 15);
  return f > kNitrifiedFull ? 1.0 : f;
}

namespace {

// AddFertiliserN with the month's one-month nitrified fraction already known.
double AddFertiliserNAt(double b, double c, double firstNitrified, double a, double& ammonium,
                        NitratePools& pools) {
  // An entered share a replaces the default of 5 % times the month's factor c. With b = 50, c = 1
  // and no override, 47.5 is mineral and 2.5 is immobilised.
  const double mineral = IsPositive(a) ? b * (1 - a) : b * (1 - kFertImmobShare * c);
  const double nitrified = mineral * firstNitrified;
  // With all pools empty there are no proportions to follow, and dividing by the sum would fail,
  // so the nitrate goes to the first pool.
  const double sum = pools.N[0] + pools.N[1] + pools.N[2];
  if (sum == 0) {
    pools.N[0] += nitrified;
  } else {
    // Adds in proportion to the contents: 20 into pools of 10, 30 and 0 has a scale of 0.5 and
    // gives 15, 45 and 0. An empty pool stays empty, so fertiliser never opens the second or third
    // pool.
    const double scale = nitrified / sum;
    for (double& n : pools.N) n += n * scale;
  }
  // What has not nitrified joins the patch's ammonium and follows its path from the next step on.
  // The immobilised part is returned for the caller's total.
  ammonium += mineral - nitrified;
  return b - mineral;
}

}  // namespace

double AddFertiliserN(double b, double c, double t, double a, double& ammonium, NitratePools& pools) {
  return AddFertiliserNAt(b, c, CalcNitrifiedFraction(1, t), a, ammonium, pools);
}

// Divides the month's demand among the nitrate pools by their contents. A demand of 30 on pools of
// 10, 30 and 0 takes 7.5, 22.5 and 0. A demand of 50 takes all 40 and leaves a shortfall of 10,
// which the caller draws from ammonium. The computed demand is halved in step 1, as is the
// drainage in RunPatch; a direct demand is not.
UptakeSplit SplitPlantUptake(int step, bool directUptake, double u, double c1, double c2,
                             const NitratePools& pools) {
  UptakeSplit split;
  split.Demand = directUptake ? u : u * c2 * c1;
  if (!directUptake && step == 1) split.Demand /= 2;
  // A demand given as it stands may be a net series below 0; a plant never hands N to the patch.
  split.Demand = std::max(0.0, split.Demand);
  const double sum = pools.N[0] + pools.N[1] + pools.N[2];
  const double taken = Above(split.Demand, sum) ? sum : split.Demand;
  split.Shortfall = split.Demand - taken;
  if (IsPositive(sum))
    for (int i = 0; i < 3; ++i) split.Shares[i] = taken * pools.N[i] / sum;
  return split;
}

double PoreVolumeLeachFraction(double x, double lower, double mid, double upper, double k) {
  if (Above(x, mid)) return k + (x - mid) / (upper - mid) * (1 - k);
  if (Above(x, lower)) return k * (x - lower) / (mid - lower);
  return 0.0;
}

namespace {

// Where a step's drainage stands on the leaching curve: the same for every pool of the step, so
// worked out once, when the first pool that still holds N after its losses asks.
class StepLeachCurve {
 public:
  // Keeps a reference to the pore volumes, which must outlive the curve.
  StepLeachCurve(double cumulativeDrainage, const LeachingPoreVolumes& pv)
      : drainage_(cumulativeDrainage), pv_(pv) {}
  const LeachingPoreVolumes& PoreVolumes() const { return pv_; }
  void Get(double& x, double& o) {
    if (!known_) {
      // The scale cancels against the one in D, so x is drainage over the water content span: 20
      // mm over a span of 40 is 0.5 pore volumes.
      x_ = drainage_ * kPoreVolumeScale / pv_.D;
      o_ = PoreVolumeLeachFraction(x_, pv_.Lower, pv_.Mid, pv_.Upper, pv_.K);
      known_ = true;
    }
    x = x_;
    o = o_;
  }

 private:
  const double drainage_;
  const LeachingPoreVolumes& pv_;
  bool known_ = false;
  double x_ = 0, o_ = 0;
};

void LeachPoolOnCurve(double& pool, double& leachedFraction, double uptakeShare, StepLeachCurve& curve,
                      double a, double monthlyImmobilisation, double& immobilised, double& leached) {
  // Immobilisation is worked out on the pool before uptake is taken, and both come off before
  // leaching.
  immobilised = pool * monthlyImmobilisation * a;
  leached = 0;
  pool -= immobilised + uptakeShare;
  // When the two together overdraw the pool, uptake goes first and immobilisation gives way. A
  // pool of 10 with 2 immobilised and 9 taken up ends at -1, so immobilisation drops to 1 and the
  // pool to 0.
  if (IsNegative(pool)) {
    immobilised += pool;
    if (IsZeroOrNegative(immobilised)) immobilised = 0;
    pool = 0;
    return;
  }
  if (IsZeroOrNegative(pool)) {
    pool = 0;
    return;
  }
  double x = 0, o = 0;
  curve.Get(x, o);
  const LeachingPoreVolumes& pv = curve.PoreVolumes();
  if (Above(o, 1)) {
    leached = pool;
    pool = 0;
  } else {
    // The curve is cumulative, so only the rise since the pool's last leaching counts: from 0.25
    // to 0.75, half of a pool of 40 leaves.
    leached = (o - leachedFraction) * pool;
    pool -= leached;
    // A fraction above 1 by no more than the comparison's tolerance gets here and can take
    // slightly too much; the excess is handed back so that no nitrogen is created.
    if (IsNegative(pool)) {
      leached += pool;
      pool = 0;
    }
  }
  leachedFraction = o;
  // Needed when K is 1: the curve then stays at 1 past Mid, the test for o above 1 never holds,
  // and only this empties the pool beyond Upper.
  if (Above(x, pv.Upper)) {
    leached += pool;
    pool = 0;
  }
}

}  // namespace

// Single-pool form with a curve of its own. RunPatch shares one curve among the three pools of a
// step instead.
void LeachNitratePool(double& pool, double& leachedFraction, double cumulativeDrainage, double uptakeShare,
                      const LeachingPoreVolumes& pv, double a, double monthlyImmobilisation,
                      double& immobilised, double& leached) {
  StepLeachCurve curve(cumulativeDrainage, pv);
  LeachPoolOnCurve(pool, leachedFraction, uptakeShare, curve, a, monthlyImmobilisation, immobilised, leached);
}

// Gives x in every month for type 4, in May to August for type 3, and otherwise the neutral 1, so
// the caller can always multiply by it.
double SelectDenitrificationFactor(int month, bool flag, int type, double x) {
  if (flag && (type == 4 || (type == 3 && month >= 5 && month <= 8))) return x;
  return 1.0;
}

void CalcPercentIncreaseFactor(bool flag, double x, double& cell) { cell = flag ? 1 + 0.06 * x / 100 : 1.0; }

// Kind 4 mixes 0.675 and 0.8 by the percentage x: 40 % gives 0.27 + 0.48 = 0.75.
double GetResidueKindFactor(int kind, double x) {
  if (kind == 1 || kind == 2) return 1.0;
  if (kind == 4) return 0.675 * x / 100 + 0.8 * (1 - x / 100);
  return 0.55;
}

namespace {

// The patch run into a fresh record; `months`, when given, holds the month terms of the inputs' own
// series.
void RunPatch(const UrinePatchNInputs& in, UrinePatchRun& run, UrinePatchSiteRuns::MonthTerms* months) {
  // The record must come in fresh: PlantUptake is added to, and steps after an early stop are not
  // written at all.
  const TUrineParametersV6* params = in.UrineParameters;
  const int start = MonthOf(in.StartMonth);
  run.PoreVolumes = PoreVolumesOf(params, start, in.SixMonthSeries, in.LowerBreakpointDriver,
                                  in.MonthTemperature, in.WaterContentUpper, in.WaterContentLower,
                                  in.WaterContentMid, in.AltShapeRow, in.BreakpointScale);
  const LeachingPoreVolumes& pv = run.PoreVolumes;

  const double paddock = Override(params, &TUrineParametersV6::PaddockFactor);
  const double pf = paddock > 0 ? paddock : 1.0;
  const double immobInitial = Override(params, &TUrineParametersV6::ImmobInitial);
  const double immobMonth = Override(params, &TUrineParametersV6::ImmobMonth);
  const double ii = immobInitial > 0          ? immobInitial
                    : in.NImmobPotential == 3 ? kInitialImmob3
                    : in.NImmobPotential == 2 ? kInitialImmob2
                                              : kInitialImmobOther;
  double im = immobMonth > 0            ? immobMonth
              : in.NImmobPotential == 3 ? kMonthImmob3
              : in.NImmobPotential == 2 ? kMonthImmob2
                                        : kMonthImmobOther;
  const double df = SelectDenitrificationFactor(start, in.DenitrificationFactorOn, in.PugOccurrence,
                                                in.DenitrificationFactor);
  const double fertOverride = Override(params, &TUrineParametersV6::ImmobFert);

  // Volatilisation at deposition. What the reduction takes off is avoided; the rest volatilises.
  const double volatOverride = Override(params, &TUrineParametersV6::Volatilisation);
  static KeptExp<32> volatExp;  // of the start month's temperature
  // At 20 degrees the share is about 0.194. At 6.23 degrees and below the curve is 0 or negative,
  // so the minimum of 0.1 applies; an entered share bypasses it.
  double v =
      volatOverride > 0
          ? volatOverride
          : std::max(kVolatMin, kVolatA * (1 - volatExp(-kVolatB * (in.MonthTemperature[start] - kVolatC))));
  if (IsPositive(in.LossReductionPercent)) {
    // A loss reduction of 50 % takes a tenth off: 0.2 becomes 0.18. The unreduced share is
    // recorded so that ApplyUrinePatchRun can report the avoided part for its own load.
    const double t = kVolatReductionShare * in.LossReductionPercent / 100;
    run.VolatilisationReduced = true;
    run.UnreducedVolatilisedShare = v;
    run.VolatilisationReduction = t;
    v *= 1 - t;
  }
  run.VolatilisedShare = v;

  // Denitrification at deposition.
  double dn = in.DenitrificationFraction * df;
  // The higher limit has to be tested first. A fraction of 0.8 becomes 0.35 and raises monthly
  // immobilisation by half; 0.5 becomes 0.35 with immobilisation unchanged.
  if (dn > kDenitHigh) {
    dn = kDenitCap;
    im *= kDenitImmobRaise;
  } else if (dn > kDenitCap) {
    dn = kDenitCap;
  }
  const double denitOverride = Override(params, &TUrineParametersV6::Denitrification);
  const double dn0 = denitOverride > 0 ? denitOverride : dn;
  if (IsPositive(in.DenitrificationReductionPercent)) {
    // A 50 % reduction gives 0.55, so a share of 0.2 falls to 0.09. The cap holds from about 91 %
    // upwards, where the scaled value would pass 1 and make the share negative.
    const double s = std::min(1.0, kDenitReductionScale * in.DenitrificationReductionPercent / 100);
    run.DenitrificationReduced = true;
    run.UnreducedDenitrifiedShare = dn0;
    run.DenitrificationReduction = s;
    dn = (1 - s) * dn0;
  } else {
    dn = dn0;
  }
  run.DenitrifiedShare = dn;

  const double uptakeOverride = Override(params, &TUrineParametersV6::BaseUptake);
  double u = uptakeOverride > 0 ? uptakeOverride
                                : (RegionZoneOffset(in.ClimateIndex) / kZoneUptakeDivisor + 1) *
                                      (in.BlockType == kLysimeterBlockType ? kLysimeterUptake : kOtherUptake);

  // The patch.
  const double np = in.PatchLoad > 0 ? in.PatchLoad : kDefaultPatchLoad;
  // Ammonium left after the losses at deposition. With a load of 750 and shares of 0.1, 0.05 and
  // 0.2 it is 487.5. It stays fixed as the base of the cumulative nitrified fractions, while
  // ammonium itself runs down.
  const double a0 = np * (1 - v - dn - ii);
  double ammonium = a0;
  run.InitialImmobilised = np * ii;
  double immobTotal = np * ii, leachTotal = 0, nitrified = 0;
  NitratePools pools;
  // Every pool has drained the same since deposition.
  double drainage = 0;
  std::array<double, 3> leachedFraction{};
  // Scales only the reported leaching; the pools lose the unscaled amount.
  const double leachScale = pf * in.LeachScaleA * in.LeachScaleB;

  int m = start;
  for (int s = 1; s <= kSteps; ++s, AdvanceMonth(m)) {
    // Nitrification into the three nitrate pools over the first three months.
    if (s <= 2) {
      const double f =
          months == nullptr ? CalcNitrifiedFraction(s, in.MonthTemperature[m]) : months->Nitrified(s, m);
      double n = 0;
      // Only the rise in the cumulative fraction is new nitrate. With a0 = 400, fractions of 0.3
      // and 0.45 release 120 and then 60. A colder second month can give a lower fraction than the
      // first, and then nothing is released.
      if (f > nitrified) {
        n = (f - nitrified) * a0;
        nitrified = f;
      }
      if (s == 1)
        pools.N[0] = n;
      else
        pools.N[1] += n;
      ammonium -= n;
      if (IsZeroOrNegative(ammonium)) ammonium = 0;
    } else if (s == 3 || IsPositive(ammonium)) {
      // From the third step on, remaining ammonium counts as nitrified at once. Later this picks
      // up the ammonium that fertiliser left in the step before.
      pools.N[2] += ammonium;
      ammonium = 0;
    }
    // Comes after nitrification and before uptake: the nitrified part can be taken up or leached
    // this month, while the rest waits as ammonium for the next step.
    if (IsPositive(in.MonthFertiliserN[m]))
      immobTotal += AddFertiliserNAt(
          in.MonthFertiliserN[m], in.MonthImmobilisationFactor[m],
          months == nullptr ? CalcNitrifiedFraction(1, in.MonthTemperature[m]) : months->Nitrified(1, m),
          fertOverride, ammonium, pools);

    double c1 = 1, c2 = 1;
    if (in.DirectUptake) {
      u = in.MonthUptakeDemand[m];
    } else {
      c1 = months == nullptr ? CalcLimitedRatio(s == 1, in.MonthWaterDemand[m], in.MonthWaterSupply[m])
                             : months->LimitedRatio(s == 1, m);
      c2 = in.MonthUptakeShare[m];
    }
    const UptakeSplit split = SplitPlantUptake(s, in.DirectUptake, u, c1, c2, pools);
    // Ammonium may go below 0 here, and the uncovered part is taken off the uptake: demand 50,
    // pools 40 and ammonium 6 give -4 and an uptake of 46. A shortfall arises only when uptake
    // takes the pools whole, so a negative ammonium leads to the stop at the end of this step.
    ammonium -= split.Shortfall;
    const double uptake = split.Demand - std::max(0.0, -ammonium);

    // The deposition month counts for half its drainage, in line with the 15 days used for
    // nitrification.
    drainage += s == 1 ? in.MonthDrainage[m] / 2 : in.MonthDrainage[m];
    StepLeachCurve curve(drainage, pv);
    for (int i = 0; i < 3; ++i) {
      // A pool filled later still has a leached fraction of 0, so its first leaching takes the
      // whole curve value reached since deposition, not just that month's rise.
      if (!IsPositive(pools.N[i])) continue;
      double immobilised = 0, leached = 0;
      LeachPoolOnCurve(pools.N[i], leachedFraction[i], split.Shares[i], curve,
                       in.MonthImmobilisationFactor[m], im, immobilised, leached);
      immobTotal += immobilised;
      leachTotal += leached;
    }
    // Leaching is stored as a running total, uptake as the amount of each step.
    run.LeachSteps[s] = leachTotal * leachScale;
    run.UptakeSteps[s] = uptake;
    run.PlantUptake += uptake;
    if (IsZeroOrNegative(ammonium + pools.N[0] + pools.N[1] + pools.N[2])) break;
  }

  // Kept per unit of patch load so that it can be applied to any urine load.
  run.LeachedShare = leachTotal / np;
  run.LeachScale = leachScale;
  // Includes the fertiliser nitrogen immobilised along the way, not only that of the urine.
  run.LaterImmobilised = immobTotal - run.InitialImmobilised;
}

}  // namespace

void RunUrinePatch(const UrinePatchNInputs& in, UrinePatchRun& run) {
  run = UrinePatchRun{};
  RunPatch(in, run, nullptr);
}

// Multiplies the recorded shares by the load in `in`, which may differ from the load of the call
// that made the run. Initial and later immobilisation and plant uptake are passed on as worked out
// for the patch load.
void ApplyUrinePatchRun(const UrinePatchNInputs& in, const UrinePatchRun& run, UrinePatchNResults& out) {
  out = UrinePatchNResults{};
  if (run.VolatilisationReduced)
    out.AvoidedVolatilisation = in.UrineNLoad * run.UnreducedVolatilisedShare * run.VolatilisationReduction;
  out.Volatilised = in.UrineNLoad * run.VolatilisedShare;
  if (run.DenitrificationReduced)
    out.AvoidedDenitrification = in.UrineNLoad * run.UnreducedDenitrifiedShare * run.DenitrificationReduction;
  out.Denitrified = in.UrineNLoad * run.DenitrifiedShare;
  out.InitialImmobilised = run.InitialImmobilised;
  out.PlantUptake = run.PlantUptake;

  out.Leached = in.UrineNLoad * run.LeachedShare * run.LeachScale;
  out.LaterImmobilised = run.LaterImmobilised;
  if (IsPositive(in.LossReductionPercent)) {
    // Must come before the reduction of Leached: at 20 leached and 25 %, 5 is avoided and 15
    // remains.
    out.AvoidedLeaching = out.Leached * in.LossReductionPercent / 100;
    out.Leached *= 1 - in.LossReductionPercent / 100;
  }
}

// Copies every step from 0, so that after a run that stopped early no values of a longer one stay
// behind.
void StoreUrinePatchRun(const UrinePatchRun& run) {
  StoreBreakpoints(run.PoreVolumes);
  for (int s = 0; s <= kSteps; ++s) {
    RunResultTables.UrineLeachSteps(s) = run.LeachSteps[s];
    RunResultTables.UrineUptakeSteps(s) = run.UptakeSteps[s];
  }
}

// Without a positive load the results are zeroed and the shared tables keep the previous run.
void CalcMonthlySoilNTransformation(const UrinePatchNInputs& in, UrinePatchNResults& out) {
  out = UrinePatchNResults{};
  if (!IsPositive(in.UrineNLoad)) return;
  UrinePatchRun run;
  RunUrinePatch(in, run);
  StoreUrinePatchRun(run);
  ApplyUrinePatchRun(in, run, out);
}

// An input added to the record must be compared below too.
static_assert(sizeof(UrinePatchNInputs) == 1088, "compare every urine patch input in SameUrinePatch");

// UrineNLoad is left out because RunPatch does not read it, so patches differing only in load
// share a run. The parameter record is compared by address, so its contents have to stay unchanged
// while runs are kept.
bool SameUrinePatch(const UrinePatchNInputs& a, const UrinePatchNInputs& b) {
  return a.UrineParameters == b.UrineParameters && a.ClimateIndex == b.ClimateIndex &&
         a.BlockType == b.BlockType && a.PatchLoad == b.PatchLoad && a.StartMonth == b.StartMonth &&
         a.NImmobPotential == b.NImmobPotential && SameBits(a.LossReductionPercent, b.LossReductionPercent) &&
         SameBits(a.LowerBreakpointDriver, b.LowerBreakpointDriver) &&
         SameBits(a.WaterContentUpper, b.WaterContentUpper) &&
         SameBits(a.WaterContentLower, b.WaterContentLower) &&
         SameBits(a.WaterContentMid, b.WaterContentMid) && SameBits(a.BreakpointScale, b.BreakpointScale) &&
         a.AltShapeRow == b.AltShapeRow && SameBits(a.LeachScaleA, b.LeachScaleA) &&
         SameBits(a.LeachScaleB, b.LeachScaleB) &&
         SameBits(a.DenitrificationReductionPercent, b.DenitrificationReductionPercent) &&
         SameBits(a.DenitrificationFraction, b.DenitrificationFraction) && a.DirectUptake == b.DirectUptake &&
         a.DenitrificationFactorOn == b.DenitrificationFactorOn && a.PugOccurrence == b.PugOccurrence &&
         SameBits(a.DenitrificationFactor, b.DenitrificationFactor) &&
         SameBits(a.SixMonthSeries, b.SixMonthSeries) && SameBits(a.MonthTemperature, b.MonthTemperature) &&
         SameBits(a.MonthDrainage, b.MonthDrainage) &&
         SameBits(a.MonthImmobilisationFactor, b.MonthImmobilisationFactor) &&
         SameBits(a.MonthUptakeShare, b.MonthUptakeShare) &&
         SameBits(a.MonthWaterDemand, b.MonthWaterDemand) &&
         SameBits(a.MonthWaterSupply, b.MonthWaterSupply) &&
         SameBits(a.MonthFertiliserN, b.MonthFertiliserN) &&
         SameBits(a.MonthUptakeDemand, b.MonthUptakeDemand);
}

// A call without a positive load returns zeroed results and leaves last_ alone, so StoreLast still
// refers to the last patch that had a load.
void UrinePatchRunCache::Calc(const UrinePatchNInputs& in, UrinePatchNResults& out) {
  out = UrinePatchNResults{};
  if (!IsPositive(in.UrineNLoad)) return;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (SameUrinePatch(entries_[i].In, in)) {
      last_ = static_cast<int>(i);
      ApplyUrinePatchRun(in, entries_[i].Run, out);
      return;
    }
  if (entries_.empty()) entries_.reserve(kRunsReserved);
  Entry& e = entries_.emplace_back();
  e.In = in;
  RunUrinePatch(in, e.Run);
  // An index rather than a pointer, since the entries may move when the list grows.
  last_ = static_cast<int>(entries_.size()) - 1;
  ApplyUrinePatchRun(in, e.Run, out);
}

void UrinePatchRunCache::StoreLast() const {
  // A negative index means no run has been used yet, and the tables are left as they are.
  if (last_ >= 0) StoreUrinePatchRun(entries_[static_cast<std::size_t>(last_)].Run);
}

// Worked out on first request, then kept by calendar month. Only steps 1 and 2 may be asked: any
// other step would share the slot of step 2.
double UrinePatchSiteRuns::MonthTerms::Nitrified(int step, int month) {
  const Term term = step == 1 ? kFirstNitrified : kSecondNitrified;
  if (!known_[term][month]) {
    values_[term][month] = CalcNitrifiedFraction(step, site_.MonthTemperature[month]);
    known_[term][month] = true;
  }
  return values_[term][month];
}

// Kept apart for the first step and later ones, because CalcLimitedRatio takes that distinction as
// an argument.
double UrinePatchSiteRuns::MonthTerms::LimitedRatio(bool first, int month) {
  const Term term = first ? kFirstRatio : kLaterRatio;
  if (!known_[term][month]) {
    values_[term][month] =
        CalcLimitedRatio(first, site_.MonthWaterDemand[month], site_.MonthWaterSupply[month]);
    known_[term][month] = true;
  }
  return values_[term][month];
}

// The month terms are built on the object's own copy of the inputs, not on the caller's record.
UrinePatchSiteRuns::UrinePatchSiteRuns(const UrinePatchNInputs& Site) : in_(Site), months_(in_) {}

void UrinePatchSiteRuns::Calc(int StartMonth, double UrineNLoad, double LossReductionPercent,
                              UrinePatchNResults& out) {
  out = UrinePatchNResults{};
  if (!IsPositive(UrineNLoad)) return;
  // Only these three inputs change between calls. The month terms depend on none of them, since
  // they read the monthly series alone, and so stay valid for every patch of the site.
  in_.StartMonth = StartMonth;
  in_.UrineNLoad = UrineNLoad;
  in_.LossReductionPercent = LossReductionPercent;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // Start month and loss reduction suffice as the key: the other inputs are fixed at
    // construction, and the load enters only in ApplyUrinePatchRun.
    if (e.StartMonth == StartMonth && SameBits(e.LossReductionPercent, LossReductionPercent)) {
      last_ = static_cast<int>(i);
      ApplyUrinePatchRun(in_, e.Run, out);
      return;
    }
  }
  if (entries_.empty()) entries_.reserve(kRunsReserved);
  Entry& e = entries_.emplace_back();  // a fresh run record
  e.StartMonth = StartMonth;
  e.LossReductionPercent = LossReductionPercent;
  RunPatch(in_, e.Run, &months_);
  last_ = static_cast<int>(entries_.size()) - 1;
  ApplyUrinePatchRun(in_, e.Run, out);
}

void UrinePatchSiteRuns::StoreLast() const {
  if (last_ >= 0) StoreUrinePatchRun(entries_[static_cast<std::size_t>(last_)].Run);
}

}  // namespace tarvo::farm
