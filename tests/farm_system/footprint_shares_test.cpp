#include "farm/system/footprint_shares.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-9;

// Two blocks: block 1 all dairy, block 2 split between sheep and beef.
struct RaceSeedFarm {
  BlockGHGRows shares{};
  GHGRow mean{};
  PerBlock<double> area{}, seedRate{};
  PerType<double> pastoralArea{};
  GHGRow emission{}, energy{};

  RaceSeedFarm() {
    shares(1, 1) = 1.0;
    shares(2, 3) = 0.6;
    shares(2, 4) = 0.4;
    area(1) = 10;
    area(2) = 20;
    mean(1) = 0.5;
    mean(3) = 0.3;
    mean(4) = 0.2;
    // Stale values the calculator must clear.
    emission.Fill(99);
    energy.Fill(99);
  }
  void Run(int32_t race, int32_t seed, int blocks = 2) {
    CalcRaceAndSeedEnergy(race, seed, blocks, shares, mean, area, pastoralArea, seedRate, emission, energy);
  }
};

TEST(RaceAndSeed, NoRaceAggregateOnFarmWithoutDairyAreaGivesZeroRows) {
  RaceSeedFarm f;
  f.Run(0, 0);
  for (int k = 1; k <= kGHGCategories; ++k) {
    EXPECT_EQ(f.emission(k), 0.0) << k;
    EXPECT_EQ(f.energy(k), 0.0) << k;
  }
}

TEST(RaceAndSeed, RaceAggregateDefaultsToDairyAreaOrSpreadsEnteredWeight) {
  RaceSeedFarm f;
  f.pastoralArea(1) = 100;
  f.pastoralArea(3) = 40;  // only the dairy area carries a default race
  f.Run(0, 0);
  EXPECT_NEAR(f.emission(1), 100 * 0.5 * 12.12, kTol);
  EXPECT_NEAR(f.energy(1), 100 * 0.5 * 150, kTol);
  for (int k = 2; k <= kGHGCategories; ++k) EXPECT_EQ(f.emission(k) + f.energy(k), 0.0) << k;

  f.Run(8, 0);  // entered tonnes follow the farm's mean shares, the dairy area is ignored
  for (int k = 1; k <= kGHGCategories; ++k) {
    EXPECT_NEAR(f.emission(k), 8 * 12.12 * f.mean(k), kTol) << k;
    EXPECT_NEAR(f.energy(k), 8 * 150 * f.mean(k), kTol) << k;
  }
}

TEST(RaceAndSeed, SeedFromBlockRatesWithoutEnteredWeight) {
  RaceSeedFarm f;
  f.seedRate(1) = 20;  // 200 kg dairy
  f.seedRate(2) = 5;   // 100 kg: 60 sheep, 40 beef
  f.Run(0, 0);
  EXPECT_NEAR(f.emission(1), 200 * 0.6, kTol);
  EXPECT_NEAR(f.energy(1), 200 * 10, kTol);
  EXPECT_NEAR(f.emission(3), 60 * 0.6, kTol);
  EXPECT_NEAR(f.energy(4), 40 * 10, kTol);
  EXPECT_EQ(f.emission(2), 0.0);

  f.Run(0, 0, 1);  // only the first block counts
  EXPECT_NEAR(f.emission(1), 200 * 0.6, kTol);
  EXPECT_EQ(f.emission(3), 0.0);
}

TEST(RaceAndSeed, EnteredSeedWeightFollowsBlockSowingElseMeanShares) {
  RaceSeedFarm f;
  f.seedRate(1) = 20;
  f.seedRate(2) = 5;
  f.Run(0, 600);  // blocks sow 200 : 60 : 40 of 300
  EXPECT_NEAR(f.emission(1), 600 * 0.6 * 200 / 300, kTol);
  EXPECT_NEAR(f.emission(3), 600 * 0.6 * 60 / 300, kTol);
  EXPECT_NEAR(f.energy(4), 600 * 10 * 40.0 / 300, kTol);

  f.seedRate.Fill(0);
  f.Run(0, 600);
  for (int k = 1; k <= kGHGCategories; ++k) {
    EXPECT_NEAR(f.emission(k), 600 * 0.6 * f.mean(k), kTol) << k;
    EXPECT_NEAR(f.energy(k), 600 * 10 * f.mean(k), kTol) << k;
  }
}

TEST(RaceAndSeed, RaceAndSeedAddUp) {
  RaceSeedFarm f;
  f.pastoralArea(1) = 10;
  f.seedRate(1) = 20;
  f.Run(0, 0);
  EXPECT_NEAR(f.emission(1), 10 * 0.5 * 12.12 + 200 * 0.6, kTol);
  EXPECT_NEAR(f.energy(1), 10 * 0.5 * 150 + 200 * 10, kTol);
}

// Meat that brings the computed milk fraction to F for the given milk solids.
double MeatFor(double f, double fat, double protein, double milk) {
  return (1 - f) * milk * (fat * 0.1226 + protein * 0.0776 * 0.93 + 0.2534) / 5.7717;
}

TEST(MilkAllocation, ComputedFractionIsLimitedEnteredIsNot) {
  struct Case {
    const char* what;
    double target;
    int32_t entered;
    double expected;
  };
  const Case cases[] = {
      {"within limits", 0.8, 0, 0.8},
      {"low computes to 0.3", 0.3, 0, 0.5},
      {"high computes to 0.99", 0.99, 0, 0.95},
      {"entered percent", 0.3, 85, 0.85},
      {"entered beyond the limits", 0.8, 30, 0.3},
  };
  const double fat = 4.8, protein = 3.7, milk = 4000;
  for (const Case& c : cases) {
    const double meat = MeatFor(c.target, fat, protein, milk);
    EXPECT_NEAR(CalcMilkAllocationFactor(fat, protein, milk, meat * 0.25, meat * 0.75, c.entered), c.expected,
                kTol)
        << c.what;
  }
}

TEST(MilkAllocation, NoMilkGivesLowerLimitNotNaN) {
  EXPECT_EQ(CalcMilkAllocationFactor(0, 0, 0, 0, 0, 0), 0.5);
  EXPECT_EQ(CalcMilkAllocationFactor(4.5, 3.5, 0, 120, 80, 0), 0.5);
}

TEST(ShareOfIntake, BreedersAgainstReplacements) {
  // 100 head of 500 kg, 20 % replaced by 450 kg animals: 40000 / (40000 + 9000).
  EXPECT_NEAR(CalcShareOfIntake(100, 500, 450, 20), 40000.0 / 49000.0, kTol);
  EXPECT_NEAR(CalcShareOfIntake(100, 500, 450, 0), 1.0, kTol);
  EXPECT_NEAR(CalcShareOfIntake(100, 500, 450, 100), 0.0, kTol);
  EXPECT_EQ(CalcShareOfIntake(0, 500, 450, 20), 0.0);  // no stock: no NaN
  EXPECT_EQ(CalcShareOfIntake(0, 0, 0, 0), 0.0);
}

TEST(DeerProductShare, PricesEnteredOnlyCountWithPriceUse) {
  struct Case {
    const char* what;
    bool priceUse;
    double venison, antler, velvet, pVenison, pVelvet;
    int32_t entered;
    double expected;
  };
  const double o70 = (2 + 1) * 70.0, w45 = 100 * 4.5;
  const Case cases[] = {
      {"price use off ignores prices", false, 100, 1, 2, 9, 150, 0, o70 / (o70 + w45)},
      {"price use on takes prices", true, 100, 1, 2, 9, 150, 0, 450.0 / (450 + 900)},
      {"price use on, zero prices take defaults", true, 100, 1, 2, 0, 0, 0, o70 / (o70 + w45)},
      {"no venison", false, 0, 1, 2, 0, 0, 0, 1.0},
      {"no products", true, 0, 0, 0, 9, 150, 0, 0.0},
      {"entered allocation", true, 100, 1, 2, 9, 150, 40, 0.4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(
        CalcDeerProductShare(c.priceUse, c.venison, c.antler, c.velvet, c.pVenison, c.pVelvet, c.entered),
        c.expected, kTol)
        << c.what;
}

TEST(SheepProductShare, WoolValueAgainstMeat) {
  const double f1 = 0.5, f2 = 0.3, f3 = 0.2;
  const double wool = f1 * 4.83 + f2 * 4.46 + f3 * 5.1;
  const double wo = f1 * 3.2 + f2 * 6.78 + f3 * 2.3;
  const double q1 = 100, q2 = 300, lamb = 2000, other = 1500;

  const double vDefault = q1 * wool * wo * 0.8 + wool * q2 * wo;
  const double tDefault = vDefault + lamb * 3.77 + other * 2.3;
  // PriceUse off: entered prices are ignored.
  EXPECT_NEAR(CalcSheepProductShare(false, lamb, other, q1, q2, f1, f2, f3, 9, 9, 9, 9, 0),
              vDefault / tDefault, kTol);

  // PriceUse on: other meat 2.5, lamb 6, other wool 4, lamb wool left 0 so it follows other wool.
  const double vPriced = q1 * wool * 4 * 0.8 + wool * q2 * 4;
  const double tPriced = vPriced + lamb * 6 + other * 2.5;
  EXPECT_NEAR(CalcSheepProductShare(true, lamb, other, q1, q2, f1, f2, f3, 2.5, 6, 4, 0, 0),
              vPriced / tPriced, kTol);

  EXPECT_NEAR(CalcSheepProductShare(true, lamb, other, q1, q2, f1, f2, f3, 2.5, 6, 4, 0, 50), 0.5, kTol);
  // No wool and no meat.
  EXPECT_NEAR(CalcSheepProductShare(false, 0, 0, 0, 0, f1, f2, f3, 0, 0, 0, 0, 0), 0.21, kTol);
  EXPECT_NEAR(CalcSheepProductShare(false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0.21, kTol);
}

TEST(SplitProductEmissions, SplitsBothTotalsAndKeepsTheirSum) {
  ProductSplit e, f;
  const double E = 1000, F = 400, g = 0.7, h = 0.2, l = 0.6;
  SplitProductEmissions(E, F, g, h, l, 30, 120, e, f);  // t = 0.25
  const double t = 0.25;
  EXPECT_NEAR(f(1), l * F * t + h * F * (1 - t), kTol);
  EXPECT_NEAR(f(2), g * (1 - l) * F * t, kTol);
  EXPECT_NEAR(f(3), (1 - g) * (1 - l) * F * t, kTol);
  EXPECT_NEAR(f(4), (1 - h) * F * (1 - t), kTol);
  EXPECT_NEAR(e(1), l * E * t + h * E * (1 - t), kTol);
  EXPECT_NEAR(e(1) + e(2) + e(3) + e(4), E, kTol);
  EXPECT_NEAR(f(1) + f(2) + f(3) + f(4), F, kTol);

  SplitProductEmissions(E, F, g, h, l, 300, 120, e, f);  // the first group's share stops at 1
  EXPECT_NEAR(f(1), l * F, kTol);
  EXPECT_NEAR(f(4), 0.0, kTol);
}

TEST(SplitProductEmissions, NoStockLeavesOutputsAsTheyWere) {
  for (double o : {0.0, -5.0}) {
    ProductSplit e, f;
    e.Fill(3);
    f.Fill(4);
    SplitProductEmissions(1000, 400, 0.5, 0.5, 0.5, 10, o, e, f);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(e(i), 3.0) << o;
      EXPECT_EQ(f(i), 4.0) << o;
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
