#pragma once
// Nitrogen of a urine patch followed month by month for up to 24 steps: volatilisation, denitrification
// and immobilisation at deposition, nitrification of the ammonium into three nitrate pools, fertiliser N
// reaching the patch, plant uptake, and immobilisation and leaching of each nitrate pool as drainage
// accumulates in pore volumes of the soil. Patch amounts are kg N/ha at the patch loading; block amounts
// are scaled to the block's urine N. Also two small factors the same block models use.
#include <array>
#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/science/climate.h"

namespace tarvo::farm {

struct UrinePatchNInputs {
  // Values above 0 override the built-in defaults; none when absent.
  const TUrineParametersV6* UrineParameters = nullptr;
  int ClimateIndex = 0;
  int BlockType = 1;
  int PatchLoad = 0;  // kg N/ha; 0 or less means 750
  int StartMonth = 1;
  int NImmobPotential = 0;
  double LowerBreakpointDriver = 0;
  MonthValues SixMonthSeries{};
  MonthValues MonthTemperature{};  // deg C
  double WaterContentUpper = 0, WaterContentLower = 0, WaterContentMid = 0;
  double BreakpointScale = 0;
  bool AltShapeRow = false;
  MonthValues MonthDrainage{};              // mm
  MonthValues MonthImmobilisationFactor{};  // monthly, e.g. the temperature response of the month
  // Multiplies the base uptake (kg N/ha a month) in its month: a monthly rate such as the pasture's
  // growth factor, not a share of the year that sums to 1.
  MonthValues MonthUptakeShare{};
  MonthValues MonthWaterDemand{};
  MonthValues MonthWaterSupply{};
  double UrineNLoad = 0;  // kg N/ha of the block; 0 or less: nothing is computed
  double LeachScaleA = 1, LeachScaleB = 1;
  double LossReductionPercent = 0;
  double DenitrificationReductionPercent = 0;
  double DenitrificationFraction = 0;  // of the patch N, e.g. the soil class rate factor; capped at 0.35
  MonthValues MonthFertiliserN{};
  bool DirectUptake = false;
  MonthValues MonthUptakeDemand{};
  bool DenitrificationFactorOn = false;
  int PugOccurrence = 0;
  double DenitrificationFactor = 1;
};

struct UrinePatchNResults {
  double Volatilised = 0;         // block
  double Denitrified = 0;         // block
  double Leached = 0;             // block
  double InitialImmobilised = 0;  // patch
  double LaterImmobilised = 0;    // patch
  double PlantUptake = 0;         // patch
  double AvoidedVolatilisation = 0;
  double AvoidedDenitrification = 0;
  double AvoidedLeaching = 0;
};

// Pore-volume terms of the leaching curve.
struct LeachingPoreVolumes {
  double D = 0;  // pore volume term
  double Lower = 0, Mid = 0, Upper = 0, K = 0;
};

extern const double LeachShapeA[3][13];
extern const double LeachShapeB[3][13];

void CalcMonthlySoilNTransformation(const UrinePatchNInputs& in, UrinePatchNResults& out);

// What a patch does at its own loading, before it is scaled to the block's urine N: it reads every
// input but UrineNLoad, so one run serves every load of the same patch.
struct UrinePatchRun {
  LeachingPoreVolumes PoreVolumes;
  double VolatilisedShare = 0;  // of the urine N, after the loss reduction
  double UnreducedVolatilisedShare = 0;
  double VolatilisationReduction = 0;  // share of the volatilisation avoided
  double DenitrifiedShare = 0;         // after the denitrification reduction
  double UnreducedDenitrifiedShare = 0;
  double DenitrificationReduction = 0;
  bool VolatilisationReduced = false, DenitrificationReduced = false;
  double LeachedShare = 0;  // leached over the patch load
  double LeachScale = 1;
  double InitialImmobilised = 0, LaterImmobilised = 0, PlantUptake = 0;  // patch
  std::array<double, 25> LeachSteps{}, UptakeSteps{};                    // steps 1..24
};
// The patch of a block with urine N (UrineNLoad is not read); writes no shared table.
void RunUrinePatch(const UrinePatchNInputs& in, UrinePatchRun& run);
// Scales a run to the block's urine N.
void ApplyUrinePatchRun(const UrinePatchNInputs& in, const UrinePatchRun& run, UrinePatchNResults& out);
// Stores the step tables and the four breakpoint texts of a run, as the transformation does.
void StoreUrinePatchRun(const UrinePatchRun& run);

// The transformation over the animal classes and start months of one pass: a patch run is kept and
// reused for a later call whose inputs, all but the urine N load, are the same bit for bit. The urine
// parameters are compared by address, so a cache lives no longer than a pass that does not edit them.
class UrinePatchRunCache {
 public:
  // As CalcMonthlySoilNTransformation, but the step tables and breakpoint texts wait for StoreLast.
  void Calc(const UrinePatchNInputs& in, UrinePatchNResults& out);
  // Stores the tables of the patch of the last call with urine N, as the transformation of each
  // call in turn would have left them; nothing when no call had urine N.
  void StoreLast() const;

 private:
  struct Entry {
    UrinePatchNInputs In;
    UrinePatchRun Run;
  };
  std::vector<Entry> entries_;
  int last_ = -1;
};
// Every input but the urine N load the same bit for bit (the urine parameters by address).
bool SameUrinePatch(const UrinePatchNInputs& a, const UrinePatchNInputs& b);

// The patches of one block site over a pass: every input but the start month, the urine N load and
// the loss reduction is fixed when the runs are made, so a run is found by its start month and loss
// reduction alone, and the terms that depend only on the month of the year are worked out once.
// Gives what CalcMonthlySoilNTransformation gives for the site with those three set, call by call.
class UrinePatchSiteRuns {
 public:
  explicit UrinePatchSiteRuns(const UrinePatchNInputs& Site);
  UrinePatchSiteRuns(const UrinePatchSiteRuns&) = delete;  // the month terms read the kept site
  UrinePatchSiteRuns& operator=(const UrinePatchSiteRuns&) = delete;
  // The step tables and breakpoint texts wait for StoreLast.
  void Calc(int StartMonth, double UrineNLoad, double LossReductionPercent, UrinePatchNResults& out);
  // As UrinePatchRunCache::StoreLast.
  void StoreLast() const;

  // What a patch reads by month of the year alone, each worked out when a run first asks for it:
  // CalcNitrifiedFraction(1 and 2, the month's temperature) and CalcLimitedRatio of the month's
  // water in a first and a later step.
  class MonthTerms {
   public:
    explicit MonthTerms(const UrinePatchNInputs& site) : site_(site) {}
    double Nitrified(int step, int month);  // step 1 or 2
    double LimitedRatio(bool first, int month);

   private:
    enum Term { kFirstNitrified, kSecondNitrified, kFirstRatio, kLaterRatio, kTerms };
    const UrinePatchNInputs& site_;
    std::array<MonthValues, kTerms> values_{};
    std::array<std::array<bool, 13>, kTerms> known_{};
  };

 private:
  struct Entry {
    int StartMonth = 0;
    double LossReductionPercent = 0;
    UrinePatchRun Run;
  };
  UrinePatchNInputs in_;
  MonthTerms months_;
  std::vector<Entry> entries_;
  int last_ = -1;
};

// Also writes the four breakpoint texts of the run (lower, mid, K, upper).
LeachingPoreVolumes CalcLeachingPoreVolumes(const TUrineParametersV6* params, int startMonth,
                                            const MonthValues& sixMonthSeries, double lowerBreakpointDriver,
                                            const MonthValues& monthTemperature, double waterContentUpper,
                                            double waterContentLower, double waterContentMid,
                                            bool altShapeRow, double breakpointScale);
// Fraction of ammonium nitrified after 30 k - 15 days at temperature t.
double CalcNitrifiedFraction(int k, double t);

struct NitratePools {
  std::array<double, 3> N{};  // pools 1..3 at 0..2
};
// Adds fertiliser N b to the patch; returns the immobilised part.
double AddFertiliserN(double b, double c, double t, double a, double& ammonium, NitratePools& pools);

struct UptakeSplit {
  double Demand = 0, Shortfall = 0;
  std::array<double, 3> Shares{};
};
UptakeSplit SplitPlantUptake(int step, bool directUptake, double u, double c1, double c2,
                             const NitratePools& pools);

// One pool in one step: immobilised and leached N; lowers the pool and raises its leached fraction.
void LeachNitratePool(double& pool, double& leachedFraction, double cumulativeDrainage, double uptakeShare,
                      const LeachingPoreVolumes& pv, double a, double monthlyImmobilisation,
                      double& immobilised, double& leached);
double PoreVolumeLeachFraction(double x, double lower, double mid, double upper, double k);
double SelectDenitrificationFactor(int month, bool flag, int type, double x);
void CalcPercentIncreaseFactor(bool flag, double x, double& cell);
double GetResidueKindFactor(int kind, double x);

}  // namespace tarvo::farm
