/*
 * Takes effluent amounts through treatment stages, solids storage and pond settling, taking the
 * losses off the amount and booking them by animal type. StageLoss and StorageLoss reduce the
 * caller's amount in place and add to the shared EffluentGaseousN and EffluentLossN tables, which
 * are not cleared here, so a repeated call books its loss again. PondSludgeSplit works on its own
 * copy, runs nitrogen through StageLoss before and after the split, and returns the parts by
 * destination.
 */
#include "farm/system/effluent_steps.h"

#include <algorithm>
#include <array>

#include "farm/system/farm_effluent.h"

namespace tarvo::farm {

TEffluentDestinations EffluentDestinations;

namespace {

// Indexed by nutrient from 1, so slot 0 is only padding.
constexpr std::array<double, 9> kPondSludgeFraction = {0, 0.1, 0.3, 0.033, 0.165, 0.31, 0.28, 0.12, 0.23};
constexpr std::array<double, 9> kPondSludgeFractionHigh = {0, 0.3, 0.7, 0.1, 0.5, 0.95, 0.85, 0.35, 0.56};
// Percent of the stored amount lost over twelve months in the open.
constexpr std::array<double, 9> kPadLeachPct = {0, 5, 0, 10, 5, 0, 0, 10, 13};

struct TStageRates {
  // Fractions of the nitrogen entering the stage; N2O comes on top of Denitrified, not out of it.
  double Volatilised, Denitrified, N2O;
};
// Stages without losses hold zeros.
constexpr std::array<TStageRates, 17> kStageRates = {{{0, 0, 0},
                                                      {0.06, 0, 0},
                                                      {0.02, 0, 0},
                                                      {0.3, 0.2, 0.01},
                                                      {0.15, 0.05, 0.001},
                                                      {0.35, 0, 0},
                                                      {0, 0, 0},
                                                      {0, 0, 0},
                                                      {0, 0, 0},
                                                      {0, 0, 0},
                                                      {0, 0, 0},
                                                      {0, 0, 0},
                                                      {0.02, 0, 0},
                                                      {0, 0, 0},
                                                      {0.04, 0, 0},
                                                      {0.02, 0, 0},
                                                      {0, 0, 0}}};

constexpr int kStorageRow = 6;       // row of `EffluentGaseousN` for solids in storage
constexpr int kOpenStorage = 3;      // storage method of solids kept in the open
constexpr int kOpenStorageItem = 3;  // item of `EffluentLossN` for solids in open storage

bool ValidType(int type) { return type >= 1 && type <= 8; }
bool ValidNutrient(int n) { return n >= 1 && n <= 8; }

}  // namespace

double PondSludgeFractionHigh(int n) { return ValidNutrient(n) ? kPondSludgeFractionHigh[n] : 0.0; }

// An unknown type or stage leaves the amount whole and books nothing.
void StageLoss(int type, int stage, double& amount) {
  if (!ValidType(type) || stage < 1 || stage > 16) return;
  const TStageRates& r = kStageRates[stage];
  EffluentGaseousN(type, stage, 1) += amount * r.Volatilised;
  // Column 2 includes the N2O that column 3 repeats, so adding all three columns would count it
  // twice. At stage 3, 100 books 30, 21 and 1 and leaves 49.
  EffluentGaseousN(type, stage, 2) += amount * (r.Denitrified + r.N2O);
  EffluentGaseousN(type, stage, 3) += amount * r.N2O;
  amount -= amount * (r.Volatilised + r.Denitrified + r.N2O);
}

void StorageLoss(int type, int n, int months, int method, double& amount) {
  if (months < 1 || !ValidType(type) || !ValidNutrient(n)) return;
  const double b = months;
  double open = 0.0;
  if (method == kOpenStorage) {
    // Scales with time: 100 of nutrient 1 kept 6 months loses 100 * 5% * 6/12 = 2.5.
    open = amount * kPadLeachPct[n] / 100.0 * b / 12.0;
    EffluentLossN(type, kOpenStorageItem, 1, n) += open;
  }
  double volatilised = 0.0, denitrified = 0.0, n2o = 0.0;
  // Only nitrogen has gaseous losses. Each rate is cumulative over the months and applies to the
  // opening amount: 3 months volatilise 0.15 + 0.09 + 0.045 = 0.285 of it.
  if (n == 1) {
    volatilised = amount * (0.15 + (b >= 2 ? 0.09 : 0.0) + (b >= 3 ? 0.045 : 0.0) +
                            (b >= 4 ? (b - 3) * 0.015 / 9.0 : 0.0));
    // The min caps close each band of months before the next adds to it, so nothing more accrues
    // after month 36.
    denitrified = amount * (1.0 / 300 + (b >= 2 ? std::min(b - 1, 2.0) * 1.0 / 300 * 0.5 : 0.0) +
                            (b >= 4 ? std::min(b - 3, 9.0) * 0.09 / 9.0 : 0.0) +
                            (b >= 13 ? std::min(b - 12, 12.0) * 0.05 / 12.0 : 0.0) +
                            (b >= 25 ? std::min(b - 24, 12.0) * 0.01 / 12.0 : 0.0));
    n2o = amount * (1.0 / 3000 + (b >= 2 ? std::min(b - 1, 2.0) * 1.0 / 3000 * 0.5 : 0.0) +
                    (b >= 4 ? std::min(b - 3, 9.0) * 0.009 / 11.0 : 0.0) +
                    (b >= 13 ? std::min(b - 12, 12.0) * 0.005 / 12.0 : 0.0) +
                    (b >= 25 ? std::min(b - 24, 12.0) * 0.0001 / 12.0 : 0.0));
    EffluentGaseousN(type, kStorageRow, 1) += volatilised;
    EffluentGaseousN(type, kStorageRow, 2) += denitrified + n2o;
    EffluentGaseousN(type, kStorageRow, 3) += n2o;
  }
  // Subtracted once at the end, so that every loss above is based on the same opening amount.
  amount -= volatilised + denitrified + n2o + open;
}

TPondSplit PondSludgeSplit(int type, int n, double amount, int liquidCode, int sludgeCode) {
  TPondSplit out;
  if (!ValidNutrient(n)) return out;
  // Comes before the split so liquid and sludge share this loss: 100 becomes 79.9, of which liquid
  // code 1 settles 7.99 as sludge.
  if (n == 1) StageLoss(type, 4, amount);
  double sludge = 0.0;
  if (liquidCode <= 1)
    sludge = amount * kPondSludgeFraction[n];
  else if (liquidCode == 2)
    sludge = amount * kPondSludgeFraction[n] * 0.1;
  else
    sludge = amount * kPondSludgeFractionHigh[n];
  const double liquid = amount - sludge;
  // The liquid is already fixed, so this loss falls on the sludge alone: 7.99 becomes about 5.19
  // while the liquid stays 71.91.
  if (n == 1) StageLoss(type, 5, sludge);
  (liquidCode == 4 ? out.LiquidExported : out.Liquid) = liquid;
  (sludgeCode == 2 ? out.SludgeExported : out.SludgeSpread) = sludge;
  return out;
}

}  // namespace tarvo::farm
