#include "farm/system/footprint_shares.h"

#include <algorithm>

#include "farm/data/float_compare.h"

// Reads only its arguments; writes only its outputs.

namespace tarvo::farm {
namespace {

// Race aggregate: emission (kg CO2e) and energy (MJ) per tonne; without an entered weight,
// half a tonne per ha of dairy pastoral area.
constexpr double kRaceCO2PerTonne = 12.12;
constexpr double kRaceEnergyPerTonne = 150.0;
constexpr double kDefaultRaceTonnesPerHa = 0.5;
// Seed: per kg.
constexpr double kSeedCO2PerKg = 0.6;
constexpr double kSeedEnergyPerKg = 10.0;

// Milk against meat: milk energy per kg by fat and protein percent, and the meat weight factor.
constexpr double kMilkFatFactor = 0.1226;
constexpr double kMilkProteinFactor = 0.0776 * 0.93;
constexpr double kMilkBaseFactor = 0.2534;
constexpr double kMeatFactor = 5.7717;
constexpr double kMilkShareMin = 0.5;
constexpr double kMilkShareMax = 0.95;

// Deer prices ($/kg) when none is entered.
constexpr double kDefaultVelvetPrice = 70.0;
constexpr double kDefaultVenisonPrice = 4.5;

// Sheep: per wool class 1..3, the default price of other wool and the wool grown per head.
constexpr double kWoolPrice[] = {3.2, 6.78, 2.3};
constexpr double kWoolWeight[] = {4.83, 4.46, 5.1};
constexpr double kLambWoolPriceRatio = 0.8;
constexpr double kDefaultLambMeatPrice = 3.77;
constexpr double kDefaultOtherMeatPrice = 2.3;
constexpr double kSheepShareWithoutProducts = 0.21;

double EnteredShare(int32_t EnteredAllocation) { return EnteredAllocation / 100.0; }

double PriceOr(bool PriceUse, double Price, double Default) {
  return PriceUse && IsNonZero(Price) ? Price : Default;
}

int ClampBlockCount(int BlockCount) { return std::clamp(BlockCount, 0, static_cast<int>(kBlockDim) - 1); }

}  // namespace

void CalcRaceAndSeedEnergy(int32_t RaceAggre, int32_t SeedWeight, int BlockCount,
                           const BlockGHGRows& BlockGHGShares, const GHGRow& FarmMeanShares,
                           const PerBlock<double>& BlockArea, const PerType<double>& PastoralTypeArea,
                           const PerBlock<double>& BlockSeedRate, GHGRow& Emission, GHGRow& Energy) {
  Emission.Fill(0.0);
  Energy.Fill(0.0);
  const int blocks = ClampBlockCount(BlockCount);

  if (RaceAggre <= 0) {
    const double tonnes = PastoralTypeArea(1) * kDefaultRaceTonnesPerHa;
    Emission(1) = tonnes * kRaceCO2PerTonne;
    Energy(1) = tonnes * kRaceEnergyPerTonne;
  } else {
    for (int k = 1; k <= kGHGCategories; ++k) {
      Emission(k) = RaceAggre * kRaceCO2PerTonne * FarmMeanShares(k);
      Energy(k) = RaceAggre * kRaceEnergyPerTonne * FarmMeanShares(k);
    }
  }

  // Seed sown on each block, spread over the block's categories.
  GHGRow seed;
  double total = 0.0;
  for (int b = 1; b <= blocks; ++b) {
    for (int k = 1; k <= kGHGCategories; ++k) {
      const double h = BlockSeedRate(b) * BlockArea(b) * BlockGHGShares(b, k);
      seed(k) += h;
      total += h;
    }
  }
  if (SeedWeight <= 0) {
    for (int k = 1; k <= kGHGCategories; ++k) {
      Emission(k) += seed(k) * kSeedCO2PerKg;
      Energy(k) += seed(k) * kSeedEnergyPerKg;
    }
    return;
  }
  // An entered seed weight follows the blocks' sowing, or the farm's mean shares without any.
  for (int k = 1; k <= kGHGCategories; ++k) {
    const double s = IsPositive(total) ? seed(k) / total : FarmMeanShares(k);
    if (s > 0.0) {
      Emission(k) += s * SeedWeight * kSeedCO2PerKg;
      Energy(k) += SeedWeight * kSeedEnergyPerKg * s;
    }
  }
}

double CalcMilkAllocationFactor(double FatPercent, double ProteinPercent, double MilkMass, double Meat1,
                                double Meat2, int32_t EnteredAllocation) {
  if (EnteredAllocation != 0) return EnteredShare(EnteredAllocation);
  const double milk =
      MilkMass * (FatPercent * kMilkFatFactor + ProteinPercent * kMilkProteinFactor + kMilkBaseFactor);
  // Without milk the meat takes all it can: the lower limit.
  if (!IsPositive(milk)) return kMilkShareMin;
  const double f = 1.0 - ((Meat1 + Meat2) / milk) * kMeatFactor;
  return std::clamp(f, kMilkShareMin, kMilkShareMax);
}

double CalcShareOfIntake(int32_t N, double X, double Y, double P) {
  const double e = N * X * (1.0 - P / 100.0);
  const double whole = e + P * (N * Y) / 100.0;
  // No stock and no replacements: nothing to share.
  if (IsZero(whole)) return 0.0;
  return e / whole;
}

double CalcDeerProductShare(bool PriceUse, double Venison, double Antler, double Velvet, double PriceVenison,
                            double PriceVelvet, int32_t EnteredAllocation) {
  if (EnteredAllocation != 0) return EnteredShare(EnteredAllocation);
  const double pv = PriceOr(PriceUse, PriceVelvet, kDefaultVelvetPrice);
  const double pm = PriceOr(PriceUse, PriceVenison, kDefaultVenisonPrice);
  const double o = (Velvet + Antler) * pv;
  const double w = IsNonZero(Venison) ? Venison * pm : 0.0;
  if (IsZero(o + w)) return 0.0;
  return o / (o + w);
}

double CalcSheepProductShare(bool PriceUse, double LambMeat, double OtherMeat, double WoolQ1, double WoolQ2,
                             double WoolF1, double WoolF2, double WoolF3, double PriceMeatOther,
                             double PriceMeatLamb, double PriceWoolOther, double PriceWoolLamb,
                             int32_t EnteredAllocation) {
  if (EnteredAllocation != 0) return EnteredShare(EnteredAllocation);
  const double wo = PriceOr(PriceUse, PriceWoolOther,
                            WoolF1 * kWoolPrice[0] + WoolF2 * kWoolPrice[1] + WoolF3 * kWoolPrice[2]);
  const double wool = WoolF1 * kWoolWeight[0] + WoolF2 * kWoolWeight[1] + WoolF3 * kWoolWeight[2];
  const double value =
      WoolQ1 * wool * PriceOr(PriceUse, PriceWoolLamb, wo * kLambWoolPriceRatio) + wool * WoolQ2 * wo;
  const double total = value + LambMeat * PriceOr(PriceUse, PriceMeatLamb, kDefaultLambMeatPrice) +
                       OtherMeat * PriceOr(PriceUse, PriceMeatOther, kDefaultOtherMeatPrice);
  if (IsZero(total)) return kSheepShareWithoutProducts;
  return value / total;
}

void SplitProductEmissions(double E, double F, double G, double H, double L, double M, double O,
                           ProductSplit& EOut, ProductSplit& FOut) {
  if (!IsPositive(O)) return;
  const double t = std::min(1.0, M / O);
  auto split = [&](double total, ProductSplit& out) {
    out(1) = L * total * t + H * total * (1.0 - t);
    out(2) = G * (1.0 - L) * total * t;
    out(3) = (1.0 - G) * (1.0 - L) * total * t;
    out(4) = (1.0 - H) * total * (1.0 - t);
  };
  split(F, FOut);
  split(E, EOut);
}

}  // namespace tarvo::farm
