#pragma once
// Soil mineral nitrogen balance of one block over 24 monthly steps (two years; steps 13..24 are the
// reported year): mineralisation of the soil organic pool, decay of two sets of eight-nutrient cohorts
// and of nine nitrogen-only pools, direct inputs, removals, a wet-soil loss and leaching, then a check
// of the annual leaching. Every input is a field of the input record and every result a field of the
// result record: the routine reads no model state and keeps none. Amounts kg/ha, rates per month.
#include <array>

#include "farm/science/climate.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

// Per step 1..24, or per cohort 0..24 where a field says so (element 0 then is what is present at
// the start; a step-indexed field leaves element 0 unread).
using SoilNSteps = std::array<double, 25>;
using SoilNStepCodes = std::array<int, 25>;
// Cohorts 0..24 by nutrient 1..8.
using SoilNCohorts = std::array<NutrientValues, 25>;

inline constexpr int SoilNStepCount = 24;

struct SoilNPoolInputs {
  int StartMonth = 12;  // month counter before step 1; 12 makes step 1 January
  bool LowNMinPasture = false;
  int MineralisationClass = 1;  // clamped to 1..10
  double InitialMineralN = 0;
  double PastureMineralisationFactor = 1;
  double WithdrawalWeight = 0;      // 0..1
  SoilNStepCodes DisturbanceAge{};  // months since disturbance, per step
  SoilNSteps WaterIndex{};          // per step
  SoilNSteps LeachIndex{};          // per step, not negative
  double LeachCheckAmount = 0;      // annual amount of the leaching check
  double WaterIndexFull = 1;        // divisor of WaterIndex, positive
  double LeachIndexReference = 1;   // divisor of LeachIndex, positive
  MonthValues MonthTemperature{};   // deg C by month of the year
  bool PastureMode = false;
  double AnnualSpreadInput = 0;  // one twelfth enters every step
  SoilNSteps MineralInputA{};
  SoilNSteps RemovalA{};
  SoilNSteps RemovalB{};
  SoilNSteps SuppressibleInput{};
  SoilNSteps FixedRatePoolInput{};  // also cohort 0, which starts as step 1's value
  SoilNSteps DirectReleaseInput{};
  SoilNSteps ImmediateInput{};
  SoilNSteps ImmediateShare{};
  SoilNSteps GrossInput{};
  SoilNSteps NPoolInput1{};
  SoilNSteps MineralInputB{};
  SoilNSteps NPoolInput2{}, NPoolInput3{}, NPoolInput4{}, NPoolInput5{}, NPoolInput6{}, NPoolInput7{},
      NPoolInput8{};
  SoilNSteps AgedCohortRates{};   // per cohort 0..24
  SoilNSteps PlainCohortRates{};  // per cohort 0..24
  SoilNSteps GrossPoolRates{};
  double RatePool1 = 0, RatePool2 = 0, RatePool6 = 0, RatePools3to5 = 0, RatePools7and8 = 0;
  SoilNStepCodes CultivationKind{};  // per step 0..24, code 1..3
  SoilNCohorts AgedCohorts{};
  SoilNCohorts PlainCohorts{};
  MonthValues LossReductionPercent{};  // by month of the year
};

struct SoilNPoolResults {
  // Annual: sums over steps 13..24.
  double AnnualSuppressedInput = 0;
  double AnnualRemovalA = 0;
  double AnnualWetLoss = 0;
  double AnnualLeached = 0;
  double AnnualWithdrawn = 0;
  double AnnualMineralisedAndDeficit = 0;
  double MineralNChange = 0;  // after step 24 less after step 12
  double AnnualDeficit = 0;
  NutrientValues PoolsAtStep12{};
  NutrientValues PoolsAtStep24{};
  MonthValues MonthNetInput{};
  SoilNSteps StepImmediateAndGross{};
  SoilNSteps StepPoolRelease{};
  SoilNSteps StepSuppressedAndSpread{};
  SoilNSteps StepMineralised{};
  SoilNSteps StepCohortRelease{};
  SoilNSteps StepRemovalB{};
  SoilNSteps StepRemovalA{};
  SoilNSteps StepWetLoss{};
  SoilNSteps StepLeached{};
  SoilNSteps StepDeficit{};
  SoilNSteps StepMineralN{};
  SoilNSteps StepMineralInputA{};
  SoilNSteps PlainCohortN{};
  SoilNSteps AgedCohortN{};
  double AvoidedWetLoss = 0;   // all 24 steps
  double AvoidedLeaching = 0;  // steps 13..24, as the annual leaching
};

// Age factors of cultivation codes 1..3.
extern const double CultivationAgeFactors[4];

void CalcBlockSoilNPools(const SoilNPoolInputs& in, SoilNPoolResults& out);

// Organic pool size (kg N/ha) and base mineralisation rate of a class 1..10.
void CalcSoilNPoolSizeAndRate(int mineralisationClass, bool lowNMinPasture, double& poolSize,
                              double& baseRate);

// Releases from one pool of nutrient 1..8 and lowers it; a remainder below 0.1 is released too.
double ReleaseFromPool(int nutrient, double& pool, double rate, double waterFactor, double temperatureFactor,
                       double ageFactor);

// The annual check of the leaching. When the annual figure is lowered, every step's leaching (and its
// mineralisation by the same amount) is lowered in proportion, so that the reported steps add up to
// the new annual figure.
void AdjustAnnualNLeaching(bool pastureMode, double& annualLeached, SoilNSteps& stepLeached,
                           SoilNSteps& stepMineralised, double leachCheckAmount, double initialMineralN);

}  // namespace tarvo::farm
