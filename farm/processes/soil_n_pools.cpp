#include "farm/processes/soil_n_pools.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "farm/data/float_compare.h"
#include "farm/science/kept_math.h"
#include "farm/science/runoff_growth.h"

namespace tarvo::farm {

const double CultivationAgeFactors[4] = {1.0, 0.5, 0.5, 1.0};

namespace {

constexpr int kNutrientN = 1, kNutrientP = 2, kNutrientS = 4;
constexpr int kMinClass = 1, kMaxClass = 10;

// Organic pool: size 4000 + 100 per class (kg N/ha), base rate 0.00045 per class a month.
constexpr double kPoolSizeBase = 4000, kPoolSizePerClass = 100;
constexpr double kRatePerClass = 45.0 / 100000.0;

constexpr double kPoolRemainderFloor = 0.1;  // kg/ha; less is released at once
constexpr double kFixedPoolRate = 0.0835;    // per month
constexpr double kPastureDisturbanceAge = 24;
constexpr double kDisturbanceDecay = 0.2;
constexpr double kRateOffset = 0.5;

// Suppression of the suppressible input by carried mineral N (kg N/ha).
constexpr double kSuppressAbove = 150, kSuppressFrom = 50, kSuppressSpan = 100;
// Mineral-N factor of pasture mode: 1.18 - 0.018 Nc above 10, at least 0.1.
constexpr double kMineralFactorFrom = 10, kMineralFactorA = 1.18, kMineralFactorB = 0.018,
                 kMineralFactorMin = 0.1;

// Pasture-mode withdrawal weights.
constexpr double kRemovalBWeight = 0.102, kPoolWeightBase = 0.35, kPoolWeightExtra = 0.15,
                 kFixedPoolWeight = 0.3, kRepeatImmediateWeight = 0.05, kFirstImmediateBase = 0.25,
                 kFirstImmediateExtra = 0.1;

// Wet-soil loss above a water factor of 0.8.
constexpr double kWetLossRate = 0.05 * 0.5, kWetFrom = 0.8, kWetSpan = 0.2, kWetReductionScale = 1.1;

// Leaching fraction 0.131696 q^e, e by whether q is above 1; never below 0.1 of the net input's share.
constexpr double kLeachCoefficient = 0.131696, kLeachExponentLow = 0.941, kLeachExponentHigh = 0.6;
constexpr double kNetInputLeachShare = 0.1;

constexpr double kRemainderFloor = 0.001;  // a remainder below this is not carried

// Annual leaching check.
constexpr double kLowInitialN = 6.66, kLowNBase = 3, kLowNSpan = 2, kPastureMinLeach = 5, kPlainMinLeach = 5;
constexpr double kCheckNone = 40, kCheckRatioBelow = 200, kCheckRatio = 0.025, kCheckNoneLeach = 1.0;

double AgeFactorOf(int kind) { return kind >= 1 && kind <= 3 ? CultivationAgeFactors[kind] : 1.0; }

void AdvanceMonth(int& m) { m = m >= 12 ? 1 : m + 1; }

// Whether a pool holds anything other than zero in any cohort.
bool HoldsAny(const SoilNSteps& pool) {
  return std::any_of(pool.begin(), pool.end(), [](double v) { return v != 0; });
}
bool HoldsAny(const SoilNCohorts& cohorts, int nutrient) {
  return std::any_of(cohorts.begin(), cohorts.end(),
                     [nutrient](const NutrientValues& c) { return c[nutrient] != 0; });
}

}  // namespace

void CalcSoilNPoolSizeAndRate(int mineralisationClass, bool lowNMinPasture, double& poolSize,
                              double& baseRate) {
  const int c = std::clamp(mineralisationClass, kMinClass, kMaxClass);
  poolSize = kPoolSizeBase + kPoolSizePerClass * c;
  baseRate = kRatePerClass * c;
  if (lowNMinPasture) baseRate /= 2;
}

double ReleaseFromPool(int nutrient, double& pool, double rate, double waterFactor, double temperatureFactor,
                       double ageFactor) {
  if (pool <= 0) return 0.0;
  double released = (nutrient == kNutrientN || nutrient == kNutrientP || nutrient == kNutrientS)
                        ? pool * rate * waterFactor * temperatureFactor * ageFactor
                        : pool / 2;
  pool -= released;
  if (pool < kPoolRemainderFloor) {
    released += pool;
    pool = 0;
  }
  return released;
}

void AdjustAnnualNLeaching(bool pastureMode, double& annualLeached, SoilNSteps& stepLeached,
                           SoilNSteps& stepMineralised, double leachCheckAmount, double initialMineralN) {
  const double before = annualLeached;
  double t = annualLeached;
  if (pastureMode) {
    if (CompareFloat(initialMineralN, kLowInitialN) < 0) {
      if (CompareFloat(t, kLowNBase) > 0) t = kLowNBase + kLowNSpan * initialMineralN / kLowInitialN;
    } else if (CompareFloat(t, kPastureMinLeach) < 0) {
      t = kPastureMinLeach;
    }
  } else if (t < kPlainMinLeach) {
    t = kPlainMinLeach;
  }
  if (CompareFloat(leachCheckAmount, kCheckNone) < 0)
    t = kCheckNoneLeach;
  else if (CompareFloat(leachCheckAmount, kCheckRatioBelow) < 0 &&
           CompareFloat(t / leachCheckAmount, kCheckRatio) < 0)
    t = kCheckRatio * leachCheckAmount;
  // Months of net removal can leave the year below 0; a year leaches nothing less than nothing.
  t = std::max(t, 0.0);
  annualLeached = t;
  if (CompareFloat(before, t) <= 0) return;
  // Each step keeps the share t / before of its leaching, so the reported steps add up to the new
  // annual figure; the mineralisation gives up the same amount, which keeps the balance closed. A
  // step below 0 keeps its share as well and takes back what it gives up.
  const double share = (before - t) / before;
  for (int s = 1; s <= SoilNStepCount; ++s) {
    const double cut = stepLeached[s] * share;
    stepLeached[s] -= cut;
    stepMineralised[s] = std::max(0.0, stepMineralised[s] - cut);
  }
}

void CalcBlockSoilNPools(const SoilNPoolInputs& in, SoilNPoolResults& out) {
  out.AnnualSuppressedInput = out.AnnualRemovalA = out.AnnualWetLoss = out.AnnualLeached = 0;
  out.AnnualWithdrawn = out.AnnualMineralisedAndDeficit = out.AnnualDeficit = 0;
  out.MineralNChange = out.AvoidedWetLoss = out.AvoidedLeaching = 0;
  out.PoolsAtStep12.fill(0);
  out.PoolsAtStep24.fill(0);

  double poolSize = 0, baseRate = 0;
  CalcSoilNPoolSizeAndRate(in.MineralisationClass, in.LowNMinPasture, poolSize, baseRate);

  // Working copies: the caller's arrays stay as they are.
  SoilNCohorts aged = in.AgedCohorts, plain = in.PlainCohorts;
  SoilNSteps gross{}, fixedPool = in.FixedRatePoolInput;
  fixedPool[0] = in.FixedRatePoolInput[1];
  SoilNSteps pool1 = in.NPoolInput1, pool2 = in.NPoolInput2, pool3 = in.NPoolInput3, pool4 = in.NPoolInput4,
             pool5 = in.NPoolInput5, pool6 = in.NPoolInput6, pool7 = in.NPoolInput7, pool8 = in.NPoolInput8;
  for (int s = 1; s <= SoilNStepCount; ++s) gross[s] = std::max(0.0, in.GrossInput[s] - in.ImmediateShare[s]);
  SoilNSteps age{};
  age[0] = age[1] = AgeFactorOf(in.CultivationKind[1]);

  // A pool that starts with nothing in it releases nothing at any step (a release leaves a pool at
  // or below zero as it is), so only the pools that hold something are followed.
  // Nutrient N always runs: its step carries the fixed-rate pool and the cohort N of the step.
  std::array<int, NutrientCount> heldNutrients{};
  int heldNutrientCount = 0;
  for (int k = 1; k <= NutrientCount; ++k)
    if (k == kNutrientN || HoldsAny(aged, k) || HoldsAny(plain, k)) heldNutrients[heldNutrientCount++] = k;
  const bool grossHeld = HoldsAny(gross), pool1Held = HoldsAny(pool1);
  // The pools whose release is the step's pool release, in the order they add up; the first two
  // age with their cohort.
  struct ReleasePool {
    SoilNSteps* Pool;
    double Rate;
    bool Aged;
  };
  const ReleasePool releasePools[] = {{&pool2, in.RatePool2, true},      {&pool6, in.RatePool6, true},
                                      {&pool3, in.RatePools3to5, false}, {&pool4, in.RatePools3to5, false},
                                      {&pool5, in.RatePools3to5, false}, {&pool7, in.RatePools7and8, false},
                                      {&pool8, in.RatePools7and8, false}};
  std::array<ReleasePool, std::size(releasePools)> heldPools{};
  std::size_t heldPoolCount = 0;
  for (const ReleasePool& r : releasePools)
    if (HoldsAny(*r.Pool)) heldPools[heldPoolCount++] = r;

  // The temperature response and the leaching fraction are pure functions of the month's
  // temperature and of the step's drainage index: each is worked out the first time it is asked.
  MonthValues monthResponse{};
  std::array<bool, 13> responseKnown{};
  SoilNSteps leachFraction{};

  double carried = in.InitialMineralN, deficit = 0, previousImmediate = 0;
  double rateFactor = (std::exp(-kPastureDisturbanceAge) + kRateOffset) * baseRate;
  const double spread = in.AnnualSpreadInput / 12;
  const double w = in.WithdrawalWeight;
  int m = in.StartMonth;

  for (int s = 1; s <= SoilNStepCount; ++s) {
    AdvanceMonth(m);
    // Rates first.
    const double immediate = in.ImmediateInput[s] + in.ImmediateShare[s];
    double suppressed = in.SuppressibleInput[s];
    if (carried > kSuppressAbove)
      suppressed = 0;
    else if (carried > kSuppressFrom)
      suppressed *= 1 - (carried - kSuppressFrom) / kSuppressSpan;
    out.PlainCohortN[s] = out.AgedCohortN[s] = 0;

    // Callers pass positive divisors; a zero one surfaces as a floating-point error of the run.
    const double water = std::min(1.0, in.WaterIndex[s] / in.WaterIndexFull);
    if (!responseKnown[m]) {
      // A region's months have the same temperatures block after block.
      static KeptFunction<&TemperatureGrowthResponse, 16> response;
      monthResponse[m] = response(in.MonthTemperature[m]);
      responseKnown[m] = true;
    }
    const double temp = monthResponse[m];
    double mineralFactor = 1.0;
    if (in.PastureMode) {
      if (carried > kMineralFactorFrom)
        mineralFactor = std::max(kMineralFactorMin, kMineralFactorA - kMineralFactorB * carried);
      suppressed *= mineralFactor;
      mineralFactor *= in.PastureMineralisationFactor;
    } else {
      rateFactor = (std::exp(-kDisturbanceDecay * in.DisturbanceAge[s]) + kRateOffset) * baseRate;
    }
    const double mineralised = poolSize * rateFactor * water * temp * mineralFactor;
    if (s < SoilNStepCount) age[s + 1] = AgeFactorOf(in.CultivationKind[s]);

    double cohortRelease = 0;
    const double disturbedAge = AgeFactorOf(in.CultivationKind[s]);
    const bool disturbed = in.DisturbanceAge[s] == 1;
    // N first, with the fixed-rate pool of the cohort; the youngest cohort releases at half the
    // temperature response.
    double plainN = 0, agedN = 0;
    for (int j = 0; j <= s; ++j) {
      const double t = j == s ? temp / 2 : temp;
      if (disturbed && disturbedAge > age[j]) age[j] = disturbedAge;
      const double a =
          ReleaseFromPool(kNutrientN, aged[j][kNutrientN], in.AgedCohortRates[j], water, t, age[j]);
      const double p =
          ReleaseFromPool(kNutrientN, plain[j][kNutrientN], in.PlainCohortRates[j], water, t, 1.0);
      cohortRelease += a + p;
      cohortRelease += ReleaseFromPool(kNutrientN, fixedPool[j], kFixedPoolRate, water, t, 2 * age[j]);
      plainN += plain[j][kNutrientN];
      agedN += aged[j][kNutrientN];
    }
    out.PlainCohortN[s] = plainN;
    out.AgedCohortN[s] = agedN;
    // Then the other nutrients held: each cohort's pools are its own, so they release apart from N.
    for (int n = 0; n < heldNutrientCount; ++n) {
      const int k = heldNutrients[n];
      if (k == kNutrientN) continue;
      for (int j = 0; j <= s; ++j) {
        const double t = j == s ? temp / 2 : temp;
        ReleaseFromPool(k, aged[j][k], in.AgedCohortRates[j], water, t, age[j]);
        ReleaseFromPool(k, plain[j][k], in.PlainCohortRates[j], water, t, 1.0);
      }
    }
    if (s == 12 || s == SoilNStepCount) {
      NutrientValues& pools = s == 12 ? out.PoolsAtStep12 : out.PoolsAtStep24;
      for (int n = 0; n < heldNutrientCount; ++n) {
        const int k = heldNutrients[n];
        for (int j = 0; j <= s; ++j) pools[k] += aged[j][k] + plain[j][k];
      }
    }
    cohortRelease += in.DirectReleaseInput[s];

    double grossRelease = 0, poolRelease = 0;
    for (int j = 1; j <= s; ++j) {
      if (grossHeld)
        grossRelease += ReleaseFromPool(kNutrientN, gross[j], in.GrossPoolRates[j], water, temp, age[j]);
      if (pool1Held)
        cohortRelease += ReleaseFromPool(kNutrientN, pool1[j], in.RatePool1, water, temp, age[j]);
      for (std::size_t i = 0; i < heldPoolCount; ++i) {
        const ReleasePool& r = heldPools[i];
        poolRelease += ReleaseFromPool(kNutrientN, (*r.Pool)[j], r.Rate, water, temp, r.Aged ? age[j] : 1.0);
      }
    }

    double withdrawn = 0;
    if (in.PastureMode) {
      const double a = previousImmediate > 0
                           ? kRepeatImmediateWeight * immediate
                           : (kFirstImmediateBase + kFirstImmediateExtra * (1 - w)) * immediate;
      withdrawn = kRemovalBWeight * in.RemovalB[s] * w +
                  (kPoolWeightBase + kPoolWeightExtra * (1 - w)) * poolRelease +
                  kFixedPoolWeight * in.FixedRatePoolInput[s] + a;
    }
    previousImmediate = immediate;

    double wetLoss = kWetLossRate * carried * temp * std::max(0.0, (water - kWetFrom) / kWetSpan);
    const double reduction = in.LossReductionPercent[m];
    if (reduction > 0) {
      const double x = kWetReductionScale * wetLoss * reduction / 100;
      out.AvoidedWetLoss += x;
      wetLoss = std::max(0.0, wetLoss - x);
    }

    // A step of the second year with the drainage index of its month a year before leaches at the
    // same fraction.
    if (s > 12 && std::bit_cast<std::uint64_t>(in.LeachIndex[s]) ==
                      std::bit_cast<std::uint64_t>(in.LeachIndex[s - 12])) {
      leachFraction[s] = leachFraction[s - 12];
    } else {
      // Blocks of one site drain alike month by month.
      static KeptPow<32> leachPow;
      const double q = in.LeachIndex[s] / in.LeachIndexReference;
      leachFraction[s] = kLeachCoefficient * leachPow(q, q <= 1 ? kLeachExponentLow : kLeachExponentHigh);
    }
    const double f = leachFraction[s];
    const double netInput = immediate + grossRelease + in.MineralInputA[s] + spread + poolRelease +
                            in.MineralInputB[s] - in.RemovalA[s];

    // Then integrate.
    const double available = carried + spread + in.MineralInputA[s] + suppressed + immediate + grossRelease +
                             cohortRelease + mineralised + poolRelease + in.MineralInputB[s] -
                             in.RemovalA[s] - wetLoss - in.RemovalB[s] - withdrawn;
    // A soil in deficit with a net removal leaches its share of the net input, which is below 0: the
    // deficit carried is smaller by as much, so the step closes, and the annual check keeps the
    // year's figure from falling below 0.
    double leached = std::max(available * f, kNetInputLeachShare * netInput * f);
    double avoided = 0;
    if (reduction > 0) {
      avoided = leached * reduction / 100;
      leached -= avoided;
    }
    const double remainder = available - leached;
    if (remainder >= kRemainderFloor) {
      deficit = 0;
      carried = remainder;
    } else if (remainder >= 0) {
      deficit -= remainder;
      carried = 0;
    } else {
      deficit = -remainder;
      carried = 0;
    }
    if (s == 12) out.MineralNChange = -carried;
    if (s == SoilNStepCount) out.MineralNChange += carried;

    // Then report.
    out.StepImmediateAndGross[s] = immediate + grossRelease;
    out.StepPoolRelease[s] = poolRelease + in.MineralInputB[s];
    out.StepSuppressedAndSpread[s] = suppressed + spread;
    out.StepMineralised[s] = mineralised;
    out.StepCohortRelease[s] = cohortRelease;
    out.StepRemovalB[s] = in.RemovalB[s];
    out.StepRemovalA[s] = in.RemovalA[s];
    out.StepMineralInputA[s] = in.MineralInputA[s];
    out.StepWetLoss[s] = wetLoss;
    out.StepLeached[s] = leached;
    out.StepDeficit[s] = deficit;
    out.StepMineralN[s] = carried;
    if (s > 12) {
      out.AnnualSuppressedInput += suppressed;
      out.AnnualRemovalA += in.RemovalA[s];
      out.AnnualWetLoss += wetLoss;
      out.AnnualLeached += leached;
      // Held back in the year whose leaching it is set against, as the leaching itself.
      out.AvoidedLeaching += avoided;
      out.AnnualWithdrawn += withdrawn;
      out.AnnualMineralisedAndDeficit += mineralised + deficit;
      out.AnnualDeficit += deficit;
      out.MonthNetInput[m] = netInput;
    }
  }
  AdjustAnnualNLeaching(in.PastureMode, out.AnnualLeached, out.StepLeached, out.StepMineralised,
                        in.LeachCheckAmount, in.InitialMineralN);
}

}  // namespace tarvo::farm
