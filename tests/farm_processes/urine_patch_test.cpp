#include "farm/processes/urine_patch.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "farm/data/model_state.h"

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-9;

// A block in region 1 with a warm, draining soil and no overrides.
UrinePatchNInputs WarmBlock() {
  UrinePatchNInputs in;
  in.ClimateIndex = 1;
  in.StartMonth = 5;
  in.NImmobPotential = 1;
  in.LowerBreakpointDriver = 900;
  in.WaterContentUpper = 40;
  in.WaterContentLower = 15;
  in.WaterContentMid = 30;
  in.UrineNLoad = 100;
  for (int m = 1; m <= 12; ++m) {
    in.SixMonthSeries[m] = 60;
    in.MonthTemperature[m] = 12;
    in.MonthDrainage[m] = 25;
    in.MonthImmobilisationFactor[m] = 1;
    in.MonthUptakeShare[m] = 0.1;
    in.MonthWaterDemand[m] = 60;
    in.MonthWaterSupply[m] = 40;
  }
  return in;
}

TEST(UrinePatch, NoUrineNComputesNothingAndKeepsTheStepTables) {
  RunResultTables.UrineLeachSteps(3) = 7;
  RunResultTables.UrineBreakpointTexts[0] = "kept";
  UrinePatchNInputs in = WarmBlock();
  in.UrineNLoad = 0;
  UrinePatchNResults out;
  out.Leached = 5;
  CalcMonthlySoilNTransformation(in, out);
  EXPECT_EQ(out.Leached, 0);
  EXPECT_EQ(out.Volatilised, 0);
  EXPECT_EQ(out.PlantUptake, 0);
  EXPECT_EQ(RunResultTables.UrineLeachSteps(3), 7);
  EXPECT_EQ(RunResultTables.UrineBreakpointTexts[0], "kept");
}

TEST(UrinePatch, DefaultsOfLoadingImmobilisationAndVolatilisation) {
  struct Case {
    double temp, volatilised;
  };
  // 5 deg C is below the formula's floor; 20 deg C gives 0.2 x 0.991 (1 - e^-3.88314).
  const Case cases[] = {{5, 10}, {20, 100 * 0.2 * 0.991 * (1 - std::exp(-3.88314))}};
  for (const Case& c : cases) {
    UrinePatchNInputs in = WarmBlock();
    in.MonthTemperature[in.StartMonth] = c.temp;
    UrinePatchNResults out;
    CalcMonthlySoilNTransformation(in, out);
    EXPECT_NEAR(out.Volatilised, c.volatilised, 1e-9) << c.temp;
    EXPECT_NEAR(out.InitialImmobilised, 150, kTol);  // 750 x 0.2
  }
  EXPECT_NEAR(0.2 * 0.991 * (1 - std::exp(-3.88314)), 0.194, 0.0005);
}

TEST(UrinePatch, DenitrificationCapsAndReduction) {
  struct Case {
    double fraction, reductionPercent, denitrified, avoided;
  };
  const Case cases[] = {
      {0.8, 0, 35, 0}, {0.5, 0, 35, 0}, {0.3, 0, 30, 0}, {0.3, 95, 0, 30}, {0.3, 50, 13.5, 16.5}};
  for (const Case& c : cases) {
    UrinePatchNInputs in = WarmBlock();
    in.DenitrificationFraction = c.fraction;
    in.DenitrificationReductionPercent = c.reductionPercent;
    UrinePatchNResults out;
    CalcMonthlySoilNTransformation(in, out);
    EXPECT_NEAR(out.Denitrified, c.denitrified, kTol) << c.fraction << " " << c.reductionPercent;
    EXPECT_NEAR(out.AvoidedDenitrification, c.avoided, kTol) << c.fraction << " " << c.reductionPercent;
  }
  // Above 0.7 the monthly immobilisation is raised by half; between 0.35 and 0.7 it is not.
  UrinePatchNInputs high = WarmBlock(), mid = WarmBlock();
  high.DenitrificationFraction = 0.8;
  mid.DenitrificationFraction = 0.5;
  UrinePatchNResults a, b;
  CalcMonthlySoilNTransformation(high, a);
  CalcMonthlySoilNTransformation(mid, b);
  EXPECT_GT(a.LaterImmobilised, b.LaterImmobilised);
}

TEST(UrinePatch, LossReductionSplitsVolatilisationAndLeaching) {
  UrinePatchNInputs in = WarmBlock();
  in.MonthTemperature[in.StartMonth] = 20;
  in.LossReductionPercent = 50;
  UrinePatchNResults out;
  CalcMonthlySoilNTransformation(in, out);
  const double v0 = 0.2 * 0.991 * (1 - std::exp(-0.282 * (20 - 6.23)));
  // A tenth of the volatilisation is avoided; what volatilises and what is avoided add up to the whole.
  EXPECT_NEAR(out.AvoidedVolatilisation, 100 * v0 * 0.1, kTol);
  EXPECT_NEAR(out.Volatilised + out.AvoidedVolatilisation, 100 * v0, kTol);
  EXPECT_GT(out.AvoidedLeaching, 0);
  EXPECT_NEAR(out.AvoidedLeaching, out.Leached, kTol);  // half kept, half leached
}

TEST(UrinePatch, PatchNitrogenIsAccountedFor) {
  // Heavy drainage carries every nitrate pool past the upper breakpoint, so the patch empties and
  // every kg of it has a fate.
  struct Case {
    const char* name;
    double fertiliser;
    bool direct;
    double demand;  // of a direct uptake
  };
  // A direct demand may be a net series that falls below 0: the plant then takes nothing, it does
  // not put N into the patch.
  const Case cases[] = {{"urine only", 0, false, 30},
                        {"with fertiliser", 40, false, 30},
                        {"direct uptake", 0, true, 30},
                        {"direct demand below 0", 0, true, -30}};
  for (const Case& c : cases) {
    UrinePatchNInputs in = WarmBlock();
    in.DenitrificationFraction = 0.1;
    for (int m = 1; m <= 12; ++m) {
      in.MonthDrainage[m] = 400;
      in.MonthUptakeDemand[m] = c.demand;
    }
    in.MonthFertiliserN[in.StartMonth + 1] = c.fertiliser;
    in.DirectUptake = c.direct;
    UrinePatchNResults out;
    CalcMonthlySoilNTransformation(in, out);
    const double np = 750;
    const double v = out.Volatilised / in.UrineNLoad, dn = out.Denitrified / in.UrineNLoad;
    const double leached = out.Leached / in.UrineNLoad * np;
    EXPECT_NEAR(np + c.fertiliser,
                np * (v + dn) + out.InitialImmobilised + out.LaterImmobilised + out.PlantUptake + leached,
                1e-8)
        << c.name;
    EXPECT_EQ(RunResultTables.UrineUptakeSteps(24), 0) << c.name;  // the patch emptied early
    for (int k = 1; k <= 24; ++k)
      EXPECT_GE(RunResultTables.UrineUptakeSteps(k), 0) << c.name << " step " << k;
    EXPECT_NEAR(RunResultTables.UrineLeachSteps(3), leached, 1e-8) << c.name;
  }
}

TEST(UrinePatch, NitrifiedFraction) {
  struct Case {
    int k;
    double temp, expected;
  };
  const Case cases[] = {{1, 0.05, 0},
                        {2, 0.0985, 0},
                        {1, 10, 1 - std::pow(1 - 0.0703, 15)},
                        {2, 10, 1 - std::pow(1 - 0.0703, 45)},
                        {2, 40, 1.0}};
  for (const Case& c : cases) EXPECT_NEAR(CalcNitrifiedFraction(c.k, c.temp), c.expected, 1e-12) << c.temp;
  EXPECT_NEAR(CalcNitrifiedFraction(1, 10), 0.665, 0.001);
}

TEST(UrinePatch, PoreVolumeCurvePoints) {
  const double lower = 0.3, mid = 1.2, upper = 2.5, k = 0.4;
  EXPECT_EQ(PoreVolumeLeachFraction(0.1, lower, mid, upper, k), 0);
  EXPECT_NEAR(PoreVolumeLeachFraction(lower, lower, mid, upper, k), 0, kTol);
  EXPECT_NEAR(PoreVolumeLeachFraction(mid, lower, mid, upper, k), k, kTol);
  EXPECT_NEAR(PoreVolumeLeachFraction(upper, lower, mid, upper, k), 1, kTol);
}

TEST(UrinePatch, PoolLeftAtZeroLeachesNothing) {
  LeachingPoreVolumes pv{10, 0.1, 0.5, 1.0, 0.5};
  struct Case {
    double pool, uptake, immobRate, immobilised;
  };
  const Case cases[] = {{10, 5, 0.5, 5}, {10, 12, 0, 0}, {10, 8, 0.5, 2}};
  for (const Case& c : cases) {
    double pool = c.pool, fraction = 0, immobilised = -1, leached = -1;
    LeachNitratePool(pool, fraction, 1000, c.uptake, pv, 1, c.immobRate, immobilised, leached);
    EXPECT_EQ(pool, 0);
    EXPECT_EQ(leached, 0);
    EXPECT_NEAR(immobilised, c.immobilised, kTol);
  }
}

TEST(UrinePatch, BreakpointsFromOverridesAndScale) {
  TUrineParametersV6 params(nullptr);
  params.NPV1 = 0.4;
  params.NPV3 = 2.0;
  MonthValues series{}, temps{};
  LeachingPoreVolumes pv = CalcLeachingPoreVolumes(&params, 1, series, 0, temps, 40, 15, 30, false, 0);
  EXPECT_DOUBLE_EQ(pv.Lower, 0.4);
  EXPECT_DOUBLE_EQ(pv.Upper, 2.0);
  EXPECT_DOUBLE_EQ(pv.Mid, 1.2);
  EXPECT_DOUBLE_EQ(pv.K, 0.5);
  EXPECT_DOUBLE_EQ(pv.D, 25 * 75.0 / 60.0);
  EXPECT_EQ(RunResultTables.UrineBreakpointTexts[1], "1.2");
  pv = CalcLeachingPoreVolumes(&params, 1, series, 0, temps, 40, 15, 30, false, 0.3);
  EXPECT_DOUBLE_EQ(pv.Upper, 1.0);
  EXPECT_DOUBLE_EQ(pv.K, 0.5);
  // Without overrides and without a driver the lower breakpoint takes its floor.
  pv = CalcLeachingPoreVolumes(nullptr, 1, series, 0, temps, 40, 15, 30, false, 0);
  EXPECT_DOUBLE_EQ(pv.Lower, 0.02);
  EXPECT_GE(pv.K, 0.05);
  EXPECT_LE(pv.K, 1.0);
}

TEST(UrinePatch, SmallFactors) {
  EXPECT_EQ(SelectDenitrificationFactor(2, true, 4, 1.7), 1.7);
  EXPECT_EQ(SelectDenitrificationFactor(6, true, 3, 1.7), 1.7);
  EXPECT_EQ(SelectDenitrificationFactor(9, true, 3, 1.7), 1.0);
  EXPECT_EQ(SelectDenitrificationFactor(6, false, 4, 1.7), 1.0);
  double cell = 0;
  CalcPercentIncreaseFactor(true, 50, cell);
  EXPECT_DOUBLE_EQ(cell, 1.03);
  CalcPercentIncreaseFactor(false, 50, cell);
  EXPECT_EQ(cell, 1.0);
  EXPECT_EQ(GetResidueKindFactor(2, 40), 1.0);
  EXPECT_DOUBLE_EQ(GetResidueKindFactor(4, 40), 0.675 * 0.4 + 0.8 * 0.6);
  EXPECT_EQ(GetResidueKindFactor(3, 40), 0.55);
}

// Every field of the two results and the tables a call leaves, bit for bit.
void ExpectSameResults(const UrinePatchNResults& a, const UrinePatchNResults& b, const std::string& what) {
  const double UrinePatchNResults::*fields[] = {&UrinePatchNResults::Volatilised,
                                                &UrinePatchNResults::Denitrified,
                                                &UrinePatchNResults::Leached,
                                                &UrinePatchNResults::InitialImmobilised,
                                                &UrinePatchNResults::LaterImmobilised,
                                                &UrinePatchNResults::PlantUptake,
                                                &UrinePatchNResults::AvoidedVolatilisation,
                                                &UrinePatchNResults::AvoidedDenitrification,
                                                &UrinePatchNResults::AvoidedLeaching};
  for (auto f : fields)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.*f), std::bit_cast<std::uint64_t>(b.*f)) << what;
}

struct StoredTables {
  std::array<double, 25> leach{}, uptake{};
  std::array<std::string, 4> texts;
};
StoredTables Stored() {
  StoredTables t;
  for (int k = 0; k <= 24; ++k) {
    t.leach[k] = RunResultTables.UrineLeachSteps(k);
    t.uptake[k] = RunResultTables.UrineUptakeSteps(k);
  }
  t.texts = RunResultTables.UrineBreakpointTexts;
  return t;
}
void ExpectSameTables(const StoredTables& a, const StoredTables& b) {
  EXPECT_EQ(a.leach, b.leach);
  EXPECT_EQ(a.uptake, b.uptake);
  EXPECT_EQ(a.texts, b.texts);
}

// One patch of a pass: start month, urine N load and loss reduction.
struct PatchCall {
  int start;
  double load, reduction;
};

// Each call worked out on its own; the step tables are then marked, so that a test sees what the
// runs under test store.
template <std::size_t N>
std::vector<UrinePatchNResults> DirectRuns(const UrinePatchNInputs& site, const PatchCall (&calls)[N],
                                           StoredTables& left) {
  std::vector<UrinePatchNResults> direct;
  for (const PatchCall& c : calls) {
    UrinePatchNInputs in = site;
    in.StartMonth = c.start;
    in.UrineNLoad = c.load;
    in.LossReductionPercent = c.reduction;
    UrinePatchNResults r;
    CalcMonthlySoilNTransformation(in, r);
    direct.push_back(r);
  }
  left = Stored();
  RunResultTables.UrineLeachSteps.Fill(-1);
  RunResultTables.UrineUptakeSteps.Fill(-1);
  RunResultTables.UrineBreakpointTexts.fill("none");
  return direct;
}

TEST(UrinePatchRunCache, GivesTheTransformationOfEveryCallAndItsLastTables) {
  // Loads, start months and loss reductions in the order of a pass: classes, then reference patches,
  // with repeats that the cache serves from a kept run.
  const PatchCall calls[] = {{5, 40, 0},  {6, 35, 0},  {5, 12.5, 0}, {5, 40, 30}, {6, 0, 0},
                        {5, 100, 0}, {6, 100, 0}, {5, 40, 30},  {7, 100, 0}, {6, 100, 0}};
  UrinePatchNInputs in = WarmBlock();
  in.DenitrificationFraction = 0.2;
  in.MonthFertiliserN[6] = 30;
  for (int m = 1; m <= 12; ++m) in.MonthDrainage[m] = 10.0 * m;
  UrinePatchRunCache cache;
  StoredTables left;
  const std::vector<UrinePatchNResults> direct = DirectRuns(in, calls, left);
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    in.StartMonth = calls[i].start;
    in.UrineNLoad = calls[i].load;
    in.LossReductionPercent = calls[i].reduction;
    UrinePatchNResults r;
    r.Leached = 9;
    cache.Calc(in, r);
    ExpectSameResults(r, direct[i], "call " + std::to_string(i));
  }
  EXPECT_EQ(RunResultTables.UrineLeachSteps(3), -1);  // the tables wait for the last call
  cache.StoreLast();
  ExpectSameTables(Stored(), left);

  // A cache that met no urine N stores nothing.
  UrinePatchRunCache unused;
  in.UrineNLoad = 0;
  UrinePatchNResults r;
  unused.Calc(in, r);
  unused.StoreLast();
  ExpectSameTables(Stored(), left);
}

TEST(UrinePatchRunCache, ReusesARunOnlyWhenEveryOtherInputIsTheSame) {
  // One input changes at a time, and the cache keeps every earlier patch: a call that differs from
  // the one before it in a single input must still get its own transformation.
  TUrineParametersV6 params(nullptr);
  params.Volatilisation = 0.15;
  using Change = void (*)(UrinePatchNInputs&, TUrineParametersV6*);
  const std::pair<const char*, Change> changes[] = {
      {"urine parameters", [](UrinePatchNInputs& in, TUrineParametersV6* p) { in.UrineParameters = p; }},
      {"climate", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.ClimateIndex = 9; }},
      {"block type", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.BlockType = 11; }},
      {"patch load", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.PatchLoad = 500; }},
      {"start month", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.StartMonth = 8; }},
      {"immobilisation", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.NImmobPotential = 2; }},
      {"lower driver", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.LowerBreakpointDriver = 400; }},
      {"six months", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.SixMonthSeries[9] = 300; }},
      {"temperature", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthTemperature[8] = 18; }},
      {"upper water", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.WaterContentUpper = 45; }},
      {"lower water", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.WaterContentLower = 12; }},
      {"mid water", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.WaterContentMid = 25; }},
      {"breakpoint scale", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.BreakpointScale = 0.3; }},
      {"shape row", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.AltShapeRow = true; }},
      {"drainage", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthDrainage[9] = 90; }},
      {"immobilisation factor",
       [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthImmobilisationFactor[9] = 2; }},
      {"uptake share", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthUptakeShare[9] = 0.5; }},
      {"water demand", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthWaterDemand[9] = 20; }},
      {"water supply", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthWaterSupply[9] = 10; }},
      {"leach scale a", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.LeachScaleA = 0.5; }},
      {"leach scale b", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.LeachScaleB = 0.5; }},
      {"loss reduction", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.LossReductionPercent = 40; }},
      {"denitrification reduction",
       [](UrinePatchNInputs& in, TUrineParametersV6*) { in.DenitrificationReductionPercent = 40; }},
      {"denitrification",
       [](UrinePatchNInputs& in, TUrineParametersV6*) { in.DenitrificationFraction = 0.3; }},
      {"denitrification factor",
       [](UrinePatchNInputs& in, TUrineParametersV6*) { in.DenitrificationFactor = 1.5; }},
      {"pugging", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.PugOccurrence = 2; }},
      {"factor off", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.DenitrificationFactorOn = false; }},
      {"fertiliser", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthFertiliserN[9] = 50; }},
      {"zero of the other sign",
       [](UrinePatchNInputs& in, TUrineParametersV6*) { in.SixMonthSeries[2] = -0.0; }},
      {"direct uptake", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.DirectUptake = true; }},
      {"uptake demand", [](UrinePatchNInputs& in, TUrineParametersV6*) { in.MonthUptakeDemand[9] = 25; }},
  };
  UrinePatchNInputs in = WarmBlock();
  in.StartMonth = 6;
  in.DenitrificationFraction = 0.2;
  in.DenitrificationFactorOn = true;
  in.DenitrificationFactor = 1.2;
  in.PugOccurrence = 4;
  UrinePatchRunCache cache;
  UrinePatchNResults first;
  cache.Calc(in, first);
  for (const auto& [name, change] : changes) {
    const UrinePatchNInputs before = in;
    change(in, &params);
    EXPECT_FALSE(SameUrinePatch(before, in)) << name;
    UrinePatchNResults cached, direct;
    cache.Calc(in, cached);
    CalcMonthlySoilNTransformation(in, direct);
    ExpectSameResults(cached, direct, name);
  }
  // The urine N load alone leaves the run as it was.
  UrinePatchNInputs other = in;
  other.UrineNLoad = 3;
  EXPECT_TRUE(SameUrinePatch(in, other));
}

TEST(UrinePatchSiteRuns, GivesTheTransformationOfEveryCallAndItsLastTables) {
  // A site whose months differ in temperature, water, drainage and fertiliser, so that every month
  // term a run reads (both nitrified fractions, the first- and later-step water ratios, the
  // fertiliser's nitrification) is its own; start months that wrap past December, repeats, loss
  // reductions and a call without urine N that leaves the last run's tables standing.
  UrinePatchNInputs site = WarmBlock();
  site.DenitrificationFraction = 0.2;
  for (int m = 1; m <= 12; ++m) {
    site.MonthTemperature[m] = 4.0 + 1.5 * m;
    site.MonthDrainage[m] = m <= 6 ? 8.0 * m : 60.0 - 5.0 * m;
    site.MonthWaterDemand[m] = 20.0 + 7.0 * m;
    site.MonthWaterSupply[m] = m % 4 == 0 ? 0.0 : 120.0 - 9.0 * m;
    site.MonthFertiliserN[m] = m % 3 == 1 ? 25.0 : 0.0;
  }
  const PatchCall calls[] = {{11, 40, 0},  {12, 35, 0},  {11, 12.5, 0}, {11, 40, 30}, {4, 60, 0},
                        {12, 100, 0}, {11, 40, 30}, {1, 100, 0},   {4, 100, 0},  {2, 0, 0}};
  StoredTables left;
  const std::vector<UrinePatchNResults> direct = DirectRuns(site, calls, left);
  UrinePatchSiteRuns runs(site);
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    UrinePatchNResults r;
    r.Leached = 9;
    runs.Calc(calls[i].start, calls[i].load, calls[i].reduction, r);
    ExpectSameResults(r, direct[i], "call " + std::to_string(i));
  }
  EXPECT_EQ(RunResultTables.UrineLeachSteps(3), -1);  // the tables wait for the last call
  runs.StoreLast();
  ExpectSameTables(Stored(), left);

  // Runs that met no urine N store nothing.
  UrinePatchSiteRuns unused(site);
  UrinePatchNResults r;
  unused.Calc(5, 0, 0, r);
  unused.StoreLast();
  ExpectSameTables(Stored(), left);
}

}  // namespace
}  // namespace tarvo::farm
