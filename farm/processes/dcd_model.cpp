/*
 * Works out the share of urine N leaching avoided by inhibitor applications and keeps the larger
 * value wherever several reach the same cell. CalcDCDEffect picks the farm settings or the
 * block's, and both paths end in DCDEfficacy, which multiplies persistence, drainage and the
 * long-term percentage. Animal-class cells are only raised and nothing here clears them, so values
 * already in the tables survive a call.
 */
#include "farm/processes/dcd_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "farm/data/float_compare.h"
#include "farm/inputs/input_predicates.h"

namespace tarvo::farm {

namespace {

constexpr double kHalfLifeA = 168, kHalfLifeB = 0.084;  // days, per deg C
constexpr double kDrainageRate = 300;
constexpr double kSeriesDivisor = 600;
constexpr double kEfficacyScale = 0.8;
constexpr double kLongTermScale = 70;
constexpr int kMaxRotationMonths = 12;

// December wraps to January, so a rotation begun late in the year writes into the early months of
// the same tables.
int NextMonthOf(int m) { return m >= 12 ? 1 : m + 1; }
bool IsMonth(int m) { return m >= 1 && m <= 12; }

struct Application {
  int Month, RotationDays;
};
std::array<Application, 3> ApplicationsOf(const TDCDV6& dcd) {
  return {
      {{dcd.DCDApp1, dcd.DCDRotlength1}, {dcd.DCDApp2, dcd.DCDRotlength2}, {dcd.DCDApp3, dcd.DCDRotlength3}}};
}

void Raise(double& cell, double value) { cell = std::max(cell, value); }

}  // namespace

// Persistence falls with warmth: at 10 deg C it is 168 * exp(-0.84), about 73 days.
double DCDHalfLifeDays(double t) { return kHalfLifeA * std::exp(-kHalfLifeB * t); }

double DCDDrainageTerm(double w, double s) {
  // Zero w returns the full term before the division. Otherwise s = 0.5 and w = 150 give 1 -
  // exp(-1), about 0.63.
  if (IsZero(w)) return 1.0;
  return 1 - std::exp(-kDrainageRate * s / w);
}

double DCDEfficacy(double longTermPercent, double w, double s, double t) {
  // The product is the percentage of urine N leaching avoided, 0.8 % for each day the inhibitor
  // persists; as a share it stays below 1 in soils above about 3.5 deg C and is held at 1 below.
  const double percent = DCDHalfLifeDays(t) * DCDDrainageTerm(w, s) * kEfficacyScale * longTermPercent / 100;
  return std::clamp(percent / 100, 0.0, 1.0);
}

double DCDLongTermEffect(double longTermPercent) { return longTermPercent * kLongTermScale / 100; }

void CalcDCDRotationEffect(TDCDV6& farmDCD, int startMonth, int rotationDays, const DCDBlockInputs& in,
                           DCDEffectTables& tables) {
  if (!IsMonth(startMonth)) return;
  // The rotation lasts at least the starting month, so the first pass always has share 1.
  const double rotation = std::max(rotationDays, MonthLength[startMonth]);
  const int b = in.BlockNo;
  const bool allClasses = farmDCD.GetDCDStock(0);
  std::array<bool, 9> selected{};
  for (int i = 1; i <= 8; ++i)
    selected[i] = in.AnimalPresence(i) > 0 && (allClasses || farmDCD.GetDCDStock(i));
  double days = 0, carried = 1, share = 1;
  int m = startMonth;
  for (int k = 0; k < kMaxRotationMonths; ++k) {
    const double g = MonthLength[m];
    const double h = days + g;
    // Share is 1 for months wholly inside the rotation, a fraction in the month it ends, then 0.
    // For 45 days from January the shares are 1, (45 - 31) / 28 = 0.5, then 0. The share != 1 test
    // keeps later months from getting a negative fraction.
    if (rotation >= h || share != 1)
      share = rotation >= h ? 1 : 0;
    else
      share = (rotation - days) / g;  // the month in which the rotation ends
    const double s = in.S[m] / kSeriesDivisor;
    const double w = in.W[NextMonthOf(m)];
    const double t = in.Temperature[m];
    // Carry-over starts to decay only once the rotation no longer fills the month, and compounds
    // from month to month. A 31-day month with a 73-day half-life keeps about 0.79 before the
    // drainage term.
    if (share < 1) carried = DCDDrainageTerm(w, s) * carried * (1 - g / (2 * DCDHalfLifeDays(t)));
    const double e = DCDEfficacy(farmDCD.DCDLongterm, w, s, t);
    const double u = share * e + (1 - share) * carried * e;
    const double l = DCDLongTermEffect(farmDCD.DCDLongterm);
    const double lk = share * l + carried * (1 - share) * l;
    for (int i = 1; i <= 8; ++i) {
      if (!selected[i]) continue;
      Raise(tables.Efficacy(b, i, m), u);
      Raise(tables.LongTerm(b, i, m), lk);
    }
    if (farmDCD.DCDNfertTime) Raise(tables.MonthEfficacy(b, m), u);
    // The linear decay goes below 0 when a month is longer than two half-lives; nothing is left to
    // carry, so the walk ends.
    if (carried < 0) break;
    days = h;
    m = NextMonthOf(m);
  }
}

void CalcDCDEffect(TDCDV6& farmDCD, TDCDV6& blockDCD, const DCDBlockInputs& in, DCDEffectTables& tables,
                   int& count) {
  count = 0;
  // Farm data wins outright: the block's own settings are then not read, even if no farm
  // application has a month.
  if (HasDCDData(farmDCD)) {
    for (const Application& app : ApplicationsOf(farmDCD)) {
      if (app.Month <= 0) continue;
      CalcDCDRotationEffect(farmDCD, app.Month, app.RotationDays, in, tables);
      ++count;
    }
    return;
  }
  if (!HasDCDData(blockDCD)) return;
  const int b = in.BlockNo;
  for (const Application& app : ApplicationsOf(blockDCD)) {
    const int a = app.Month;
    if (!IsMonth(a)) continue;
    const double s = in.S[a] / kSeriesDivisor;
    const double w = in.W[NextMonthOf(a)];
    const double e = DCDEfficacy(blockDCD.DCDLongterm, w, s, in.Temperature[a]);
    const double l = DCDLongTermEffect(blockDCD.DCDLongterm);
    for (int i = 1; i <= 8; ++i) {
      if (!(in.AnimalPresence(i) > 0)) continue;
      Raise(tables.Efficacy(b, i, a), e);
      Raise(tables.LongTerm(b, i, a), l);
    }
    // Assigned, not raised as in the rotation form; two applications in the same month give the
    // same e, so their order does not matter.
    if (blockDCD.DCDNfertTime) tables.MonthEfficacy(b, a) = e;
    ++count;
  }
}

}  // namespace tarvo::farm
