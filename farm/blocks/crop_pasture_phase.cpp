/*
 * Grows pasture-like crops month by month and turns a calendar's defoliation months into shares of
 * the crop. PlanForageDefoliations finds the months after a sowing and weighs them by the animals'
 * ME needs. PlanSpecifiedDefoliations appends the added ones and hands over to
 * PlanDefoliationShares, which starts from the shares and animal shares already in the plan, so
 * the forage plan has to come first. The code reads farm-wide figures from ModelWorkingArrays and
 * writes its results to the plan, pools and totals passed in.
 */
#include "farm/blocks/crop_pasture_phase.h"

#include <algorithm>

#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

namespace {

int NextMoy(int m) { return m >= 12 ? 1 : m + 1; }

// The allotments of a defoliation plan: the smallest share of the crop DM a type is allotted, the
// reserve of its requirement (kg DM) left for its other feed, and the revision of an allotment that
// eats into the reserve.
constexpr double kMinAllotmentShare = 0.001;
constexpr double kReserveDM = 200.0;
constexpr int kRevisionPasses = 6;
constexpr double kRevisionDown = 0.8, kRevisionUp = 1.1, kRevisionCeiling = 0.9;

// ME a type is fed in a month as supplements (imported, stored, removed and left over, at every
// place), as the feed allocation last worked it out.
double SupplementFedME(int t, int m) {
  const auto& w = ModelWorkingArrays;
  return w.AnimalImportedFeedMEReport(t, m) + w.AnimalOtherImportedMEReport(t, m) +
         w.AnimalFarmSupplementME(t, m);
}

const TCropBlockMonthV6* CropMonthOf(const TBlockV6& b, int m) {
  if (m < 1 || m > CropCalendarMonths) return nullptr;
  return ChildOfClass<TCropBlockMonthV6>(&b, m - 1);
}

// A type 2 block with a rotation area takes its own percentages over 100, which are not rescaled
// to sum to 1. Otherwise a type's share is its part of the stock units of types 1 to 8, or 0 when
// there are none.
PerType<double> StockRatioShares(int BlockNo, int BlockType) {
  const auto& w = ModelWorkingArrays;
  PerType<double> s;
  if (BlockType == 2 && w.ModelFodderRotationArea > 0) {
    for (int t = 1; t <= 8; ++t) s(t) = w.BlockAnimalTypeShare(std::clamp(BlockNo, 0, 30), t) / 100.0;
    return s;
  }
  double sum = 0.0;
  for (int t = 1; t <= 8; ++t) sum += w.AnimalTypeStockUnits(t);
  for (int t = 1; t <= 8; ++t) s(t) = sum > 0 ? w.AnimalTypeStockUnits(t) / sum : 0.0;
  return s;
}

// The table su follows the order of animal types 1 to 8, with a leading 0 so that index equals
// type. Entered percentages are used as they stand: a lone 60 gives 0.6, not 1.
PerType<double> MonthStockShares(const TCropBlockMonthV6& c, int BlockNo, int BlockType) {
  if (c.FCStockRatio) return StockRatioShares(BlockNo, BlockType);
  const int32_t su[9] = {0,          c.FCSUdairy,      c.FCSUdairyrep,    c.FCSUsheep, c.FCSUbeef,
                         c.FCSUdeer, c.FCSUDairyGoats, c.FCSUOutdoorPigs, c.FCSUother};
  PerType<double> s;
  for (int t = 1; t <= 8; ++t) s(t) = su[t] / 100.0;
  return s;
}

double MEWeight(const PerType<double>& s, int moy) {
  double w = 0.0;
  for (int t = 1; t <= 8; ++t) w += s(t) * ModelWorkingArrays.AnimalMonthlyME(t, moy);
  return w;
}

// Tells a defoliation that takes a planned part of the crop from one sized by what animals need.
// Destination 5 counts whatever the method; method 1 counts only on a farm where no animal class
// is flagged.
bool IsRemoval(const TCropBlockMonthV6& c) {
  return c.DefolDestin == 5 ||
         (c.Defolmethod == 1 && !AnyAnimalClassFlag(ModelWorkingArrays.AnimalTypePresent));
}

// The Defoliation months after the sowing month, up to the next sowing, harvest, cultivation or
// end of crop; at most the plan's table.
int DefoliationMonths(const TBlockV6& b, int sowing, std::array<int, kMaxDefoliations + 1>& months) {
  months.fill(0);
  int n = 0;
  for (int j = sowing + 1; j <= CropCalendarMonths; ++j) {
    const auto* c = CropMonthOf(b, j);
    if (!c) break;
    const int e = c->Cropmanagement;
    if (e == CropSown || e == CropHarvest || e == CropCultivation || e == CropEnd) break;
    // A month beyond the table is passed over, so n stays within kMaxDefoliations and the entries
    // after n remain 0.
    if (e == CropDefoliation && n < kMaxDefoliations) months[++n] = j;
  }
  return n;
}

}  // namespace

// A FinalMonth outside 1 to 12 counts as January. With FinalMonth 6, calendar month 1 gives (6 + 1
// - 1) % 12 + 1 = 7 and month 12 gives 6 again; adding 12 before the second modulo keeps negative
// months in range.
int CropMonthOfYear(const TBlockV6& Block, int CalendarMonth) {
  int fm = Block.FinalMonth;
  if (fm > 12 || fm < 1) fm = 1;
  return ((fm + CalendarMonth - 1) % 12 + 12) % 12 + 1;
}

// ForageDM and the three pools accumulate over calls, while Uptake and ProductDM are overwritten,
// so the caller must use those two before growing the next month.
double GrowPastureCrop(int Code, int CropAge, CropVector& ResiduePool, CropVector& RootPool,
                       CropVector& ForagePool, CropVector& Uptake, double& ProductDM, double& ForageDM,
                       const CropVector& RootContent, const CropVector& ResidueContent,
                       const PastureCropGrowth& w) {
  const double T = w.TemperatureResponse, W = w.WaterFactor;
  double o = 0.0, e = 1.0;
  if (Code == AnnualRyegrassCrop) {
    o = W * std::min(std::max(T, 0.0), 1.6) * 1.1;
    e = CropAge == 1 ? 0.3 : CropAge == 2 ? 0.7 : 1.0;
  } else {
    // Here c blends two growth curves: clover seed follows k alone, ryegrass seed g alone, and the
    // other crops take 15 % of k and 85 % of g.
    const double c = Code == CloverSeedCrop ? 1.0 : Code == RyegrassSeedCrop ? 0.0 : 0.15;
    double g = std::min(std::max(T - 0.2, 0.0) * W, 1.4) * 1.2 +
               W * T * (0.5 * w.SoilWater + 0.5 * w.SoilWaterPrevious) * 0.015;
    g = std::min(g, 2.0);
    const double k = std::min(W * std::max(T - 0.7, 0.0), 1.2) * 1.9;
    o = c * k + (1.0 - c) * g;
    e = CropAge == 1 ? 0.25 : CropAge == 2 ? 0.5 : CropAge == 3 ? 0.75 : 1.0;
  }
  double G = e * w.YieldRatio * std::max(o, 0.0) * 1000.0;
  if (e < 1 && G < 10) G = 10.0;
  ForageDM += G;
  ProductDM = e * 1000.0;
  const double f = GetCropFraction(Code, CropAge, w.FullyDeveloped, w.Development, w.PreviousDevelopment);
  Uptake = CropVector{};
  for (int k = 1; k <= NutrientCount; ++k) {
    const double D = G * (k == kCropN ? w.PastureNPercent : w.PastureConc[k]) / 100.0;
    double dr = 0.0, dt = 0.0;
    if (f > 0) {
      dr = std::max(std::min(e * ResidueContent[k], ResidueContent[k] - ResiduePool[k]), 0.0);
      // Roots gain the larger of f times their target and a fifth of the forage's uptake, but no
      // more than the room left. With target 20, pool 18, f 0.3 and D 15, max(6, 3) = 6 is cut to
      // 2.
      dt = std::max(std::min(std::max(f * RootContent[k], 0.2 * D), RootContent[k] - RootPool[k]), 0.0);
      ResiduePool[k] += dr;
      RootPool[k] += dt;
    }
    Uptake[k] = D + dr + dt;
    ForagePool[k] += D;
  }
  return G;
}

// Pasture grown is scaled up by the growth share of the months with animals present, then set
// against the annual growth: 6000 grown, shares of 0.5 and 10000 a year give 1.2. Missing data
// give the neutral 1; the 0.6 to 2 limits do not apply to type 2 blocks.
double CalcCropStockFactor(int BlockNo, int BlockType) {
  if (BlockType == 2) {
    const double f = RotationPastureMean(BlockNo);
    return f == 0.0 ? 1.0 : f;
  }
  const auto& w = ModelWorkingArrays;
  if (BlockNo < 1 || BlockNo > 30 || !(w.BlockPastureGrown(BlockNo) > 0)) return 1.0;
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) {
    bool present = false;
    for (int t = 1; t <= 8; ++t) present = present || w.BlockMonthlyAnimalPresence(BlockNo, t, m);
    if (present) sum += w.BlockMonthlyGrowthShare(BlockNo, m);
  }
  if (!(sum > 0) || !(w.BlockAnnualGrowth(BlockNo) > 0)) return 1.0;
  const double f =
      std::clamp(w.BlockPastureGrown(BlockNo) / sum / w.BlockAnnualGrowth(BlockNo), 0.6, 2.0);
  return f == 0.0 ? 1.0 : f;
}

// Without any annual ME the months weigh the same, and with a zero total they get 1 / n each. Only
// plan.Share is written; Planned and Next are left to the caller, who gets the month count back.
int ContinueCropDefoliation(int StartMonth, int EndMonth, int MonthOfYear,
                            const PerType<double>& AnimalShares, CropDefoliationPlan& plan) {
  double annual = 0.0;
  for (int t = 1; t <= 8; ++t) annual += ModelWorkingArrays.AnimalAnnualME(t);
  double shareSum = 0.0;
  for (int t = 1; t <= 8; ++t) shareSum += AnimalShares(t);
  std::array<double, kMaxDefoliations + 1> weight{};
  int n = 0;
  double total = 0.0;
  int moy = std::clamp(MonthOfYear, 1, 12);
  for (int j = StartMonth; j <= std::min(EndMonth, CropCalendarMonths) && n < kMaxDefoliations; ++j) {
    weight[++n] = annual > 0 ? MEWeight(AnimalShares, moy) : shareSum;
    total += weight[n];
    moy = NextMoy(moy);
  }
  for (int i = 1; i <= kMaxDefoliations; ++i)
    plan.Share[i] = i <= n ? (total > 0 ? weight[i] / total : 1.0 / n) : 0.0;
  return n;
}

double EstimateContinuedGrazingDM(const TBlockV6& Block, int BlockNo, int StartMonth, double ProductYld,
                                  int MonthOfYear) {
  if (ProductYld > 0) return ProductYld * 1000.0;
  const auto& w = ModelWorkingArrays;
  const int b = std::clamp(BlockNo, 0, 30);
  double sum = 0.0;
  int moy = std::clamp(MonthOfYear, 1, 12);
  for (int j = StartMonth; j <= CropCalendarMonths; ++j, moy = NextMoy(moy)) {
    const auto* c = CropMonthOf(Block, j);
    // A new sowing or cultivation is tested before its month's growth is added and so does not
    // count, while a crop end or final harvest is tested afterwards and does. StartMonth may
    // itself be a sowing, hence the first condition.
    if (j > StartMonth && c && (c->Cropmanagement == CropSown || c->Cropmanagement == CropCultivation)) break;
    sum += w.BlockMonthlyGrowthShare(b, moy);
    if (c && (c->Cropmanagement == CropEnd || c->FinalHarvest)) break;
  }
  return 0.66 * w.BlockAnnualGrowth(b) * sum;
}

void PlanForageDefoliations(const TBlockV6& Block, int BlockNo, int SowingMonth, int MonthOfYear,
                            CropDefoliationPlan& plan) {
  (void)MonthOfYear;
  std::array<int, kMaxDefoliations + 1> months{};
  const int n = DefoliationMonths(Block, SowingMonth, months);
  for (int i = 1; i <= kMaxDefoliations; ++i) {
    plan.Share[i] = 0.0;
    plan.AnimalShares[i] = PerType<double>{};
  }
  if (n == 0) {
    plan.Planned = 1;
    plan.Share[1] = 1.0;
    return;
  }
  const auto* last = CropMonthOf(Block, CropCalendarMonths);
  // Added defoliations get no share here, but dividing by n + A below keeps room for them: three
  // equal defoliations and one added get 3 * (1/3) / 4 = 0.25 each, leaving 0.25 unplanned.
  const int A = last ? std::max(last->NumAddDefol, 0) : 0;
  std::array<double, kMaxDefoliations + 1> w{};
  std::array<bool, kMaxDefoliations + 1> removal{};
  int r = 0;
  double W = 0.0;
  for (int i = 1; i <= n; ++i) {
    const auto& c = *CropMonthOf(Block, months[i]);
    plan.AnimalShares[i] = MonthStockShares(c, BlockNo, Block.BlockType);
    w[i] = MEWeight(plan.AnimalShares[i], CropMonthOfYear(Block, months[i]));
    W += w[i];
    removal[i] = IsRemoval(c);
    if (removal[i]) ++r;
  }
  std::array<double, kMaxDefoliations + 1> s{};
  for (int i = 1; i <= n; ++i) {
    // W also holds the removals' own weights, so these raw values need not sum to 1; the division
    // by S below settles that.
    if (r > 0)
      s[i] = IsZero(W) ? 1.0 / n : removal[i] ? double(r) / n : double(n - r) / n * w[i] / W;
    else
      s[i] = w[i];
  }
  double S = 0.0;
  for (int i = 1; i <= n; ++i) S += s[i];
  for (int i = 1; i <= n; ++i) plan.Share[i] = IsZero(S) ? 1.0 / (n + A) : n * s[i] / S / (n + A);
  plan.Planned = n;
}

void PlanSpecifiedDefoliations(const TBlockV6& Block, int BlockNo, int SowingMonth, int MonthOfYear,
                               double CropDM, double CropME, CropDefoliationPlan& plan) {
  (void)BlockNo;
  (void)MonthOfYear;
  std::array<int, kMaxDefoliations + 1> months{};
  int n = DefoliationMonths(Block, SowingMonth, months);
  if (n == 0) return;
  std::array<bool, kMaxDefoliations + 1> removal{};
  for (int i = 1; i <= n; ++i) removal[i] = IsRemoval(*CropMonthOf(Block, months[i]));
  // Added defoliations are removals, as far as the table goes.
  const auto* last = CropMonthOf(Block, CropCalendarMonths);
  const int A = last ? std::max(last->NumAddDefol, 0) : 0;
  for (int a = 0; a < A && n < kMaxDefoliations; ++a) {
    removal[++n] = true;
    // Month 0 marks a defoliation without a calendar month. Its removal flag keeps
    // PlanDefoliationShares from looking the month up.
    months[n] = 0;
  }
  PlanDefoliationShares(Block, CropDM, CropME, n, months, removal, plan);
}

// Grazings are allotted in calendar order, because what one eats lowers the unmet need that a
// later one in the same month of year finds.
void PlanDefoliationShares(const TBlockV6& Block, double CropDM, double CropME, int Count,
                           const std::array<int, kMaxDefoliations + 1>& Months,
                           const std::array<bool, kMaxDefoliations + 1>& Removal, CropDefoliationPlan& plan) {
  const auto& w = ModelWorkingArrays;
  const int n = std::clamp(Count, 0, kMaxDefoliations);
  if (n == 0) return;
  std::array<double, kMaxDefoliations + 1> allot{};
  // Requirement of each type and month not yet met by its other feed (the supplements the feed
  // allocation gives it) nor by earlier defoliations, kg DM of the crop.
  TypeByMonth<double> unmet;
  for (int t = 1; t <= 8; ++t)
    for (int m = 1; m <= 12; ++m)
      unmet(t, m) =
          CropME > 0 ? std::max(w.AnimalMonthlyME(t, m) - SupplementFedME(t, m), 0.0) / CropME : 0.0;
  for (int i = 1; i <= n; ++i) {
    if (Removal[i]) {
      allot[i] = CropDM * plan.Share[i];
      continue;
    }
    const auto* c = CropMonthOf(Block, Months[i]);
    if (!c) continue;
    const int moy = CropMonthOfYear(Block, Months[i]);
    // The part of the allotted DM that is eaten. The need is divided by it, so 850 kg at 0.85
    // takes 1000 kg of crop.
    double use = 1.0;
    if (c->Defolmethod == 2)
      use = CropFeedDigestibility(plan.AnimalShares[i]) / 100.0;
    else if (c->DefolDestin == 4 || c->DefolDestin == 7)
      use = 0.75;
    else if (c->DefolDestin != 5)
      use = 0.85;
    for (int t = 1; t <= 8; ++t) {
      const double s = plan.AnimalShares[i](t);
      if (!(s > 0) || !(w.AnimalMonthlyME(t, moy) > 0)) continue;
      const double R = unmet(t, moy);
      double a = std::max(R * s / use, kMinAllotmentShare * CropDM);
      // A reserve of the requirement stays for the type's other feed: an allotment that eats into it
      // is revised, down while it does and back up while 1.1 times it stays below 0.9 of the
      // requirement.
      const auto remainder = [&] { return R - a * use - kReserveDM; };
      // With R 2000, s 1 and use 0.85, a starts at 2353 and leaves -200. One cut to 1882 feeds
      // 1600 and leaves 200; 1.1 * 1882 is not below 1800, so the passes stop there.
      if (remainder() < 0)
        for (int pass = 0; pass < kRevisionPasses; ++pass) {
          if (remainder() < 0)
            a *= kRevisionDown;
          else if (kRevisionUp * a < kRevisionCeiling * R)
            a *= kRevisionUp;
          else
            break;
        }
      unmet(t, moy) = std::max(R - a * use, 0.0);
      allot[i] += a;
    }
  }
  double fed = 0.0, removed = 0.0, all = 0.0;
  for (int i = 1; i <= n; ++i) all += allot[i];
  // An added defoliation arrives with share 0, which no scaling could raise, so it starts from 2 %
  // of everything allotted.
  for (int i = 1; i <= n; ++i)
    if (Removal[i] && IsZero(allot[i])) allot[i] = 0.02 * all;
  for (int i = 1; i <= n; ++i) (Removal[i] ? removed : fed) += allot[i];
  // Removals are scaled to fill what the grazings leave: of a 10000 kg crop with 6000 fed,
  // removals of 1000 and 1000 are doubled.
  if (removed > 0 && CropDM - fed > 0)
    for (int i = 1; i <= n; ++i)
      if (Removal[i]) allot[i] *= (CropDM - fed) / removed;
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {
    allot[i] = std::max(allot[i], 0.1 * CropDM / n);
    sum += allot[i];
  }
  for (int i = 1; i <= kMaxDefoliations; ++i)
    plan.Share[i] = i <= n ? (sum > 0 ? allot[i] / sum : 1.0 / n) : 0.0;
  plan.Planned = n;
}

}  // namespace tarvo::farm
