#include "farm/system/feed_allocation.h"

#include <algorithm>
#include <array>

#include "farm/data/float_compare.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1;
constexpr double kAllOffPercent = 100.0;  // percent of a type off the paddocks
constexpr double kHoursPerDay = 24.0;

// Removed supplement without any ME requirement: winter months take most of it.
constexpr double kWinterMonthShare = 0.2;        // months 5, 6 and 7
constexpr double kOtherMonthShare = 2.0 / 45.0;  // the nine other months: 0.0444...
// Placement of removed supplement month by month: winter first, then outwards.
constexpr std::array<int, 12> kPlacementOrder = {6, 5, 7, 4, 8, 3, 9, 2, 10, 1, 11, 12};
constexpr int kFirstPassMonths = 4;
constexpr double kPlacementStep = 0.2;  // share added to a month in each pass
constexpr double kPlacementCap = 0.8;   // most of the removed supplement one month can take
constexpr int kPlacementRounds = 3;

using Months = std::array<double, 13>;  // 1..12

TModelWorkingArrays& W() { return ModelWorkingArrays; }

bool IsWinterMonth(int m) { return m >= 5 && m <= 7; }

// Shares of the weights in a type's row; a row whose weights do not sum above 0 keeps what it held.
void WriteShares(TypeByMonth<double>& table, int t, const Months& weight) {
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += weight[m];
  if (!IsPositive(sum)) return;
  for (int m = 1; m <= 12; ++m) table(t, m) = weight[m] / sum;
}

double ShedSources(int t) {
  const auto& w = W();
  return w.ImportedShedME(t) + w.RemovedShedME(t) + w.StoredShedME(t);
}
double FeedPadSources(int t) {
  const auto& w = W();
  return w.ImportedFeedPadME(t) + w.RemovedFeedPadME(t) + w.StoredFeedPadME(t);
}
double PadSources(int t) {
  const auto& w = W();
  return w.ImportedPadME(t) + w.RemovedPadME(t) + w.StoredPadME(t);
}
double AllCrop(int t, int m) {
  const auto& w = W();
  return w.CropShedME(t, m) + w.CropFeedPadME(t, m) + w.CropPadME(t, m) + w.CropPaddockME(t, m) +
         w.CropInSituME(t, m);
}
// Paddock feed placed with its own monthly pattern.
double MonthlyPaddockFeed(int t, int m) {
  const auto& w = W();
  return w.ImportedPaddockMonthME(t, m) + w.LeftoverPaddockME(t, m) + w.StoredPaddockMonthME(t, m) +
         w.RemovedPaddockMonthME(t, m);
}
double AnnualMESum(int t) {
  double s = 0.0;
  for (int m = 1; m <= 12; ++m) s += W().AnimalMonthlyME(t, m);
  return s;
}

// Wintering-pad weights: full-time pad months are fed first, part-time months share the rest.
void PadWeights(int t, double padME, bool noDemand, const Months& crop, const Months& shed,
                const Months& feedpad, Months& weight) {
  const auto& w = W();
  weight.fill(0.0);
  if (noDemand) {
    for (int m = 1; m <= 12; ++m) weight[m] = std::max(0.0, w.MonthlyPadPercent(t, m));
    return;
  }
  Months full{}, part{};
  double fullSum = 0.0, partSum = 0.0;
  for (int m = 1; m <= 12; ++m) {
    if (!(w.MonthlyPadPercent(t, m) > 0.0)) continue;
    const double demand = std::max(
        0.0, (w.AnimalMonthlyME(t, m) - crop[m] - shed[m] - feedpad[m]) * w.MonthlyPadPercent(t, m) / 100.0);
    if (w.MonthlyPadHours(t, m) == 0.0) {
      full[m] = demand, fullSum += demand;
    } else {
      part[m] = demand, partSum += demand;
    }
  }
  if (IsZero(fullSum + partSum)) return;
  if (FloatGreaterOrEqual(fullSum, padME)) {
    weight = full;
    return;
  }
  const double rest = padME - fullSum;
  for (int m = 1; m <= 12; ++m) {
    if (w.MonthlyPadPercent(t, m) > 0.0 && w.MonthlyPadHours(t, m) == 0.0)
      weight[m] = full[m];
    else
      weight[m] = partSum > 0.0 ? std::max(0.0, part[m] * rest / partSum) : 0.0;
  }
}

// Imported paddock supplement goes to the months left short after every other feed; dairy is kept
// off it in April to June and every type in months it is wholly off the paddocks, unless the other
// months cannot take it all.
void PaddockShares(int t, double annualME, const Months& crop, const Months& shed, const Months& feedpad) {
  auto& w = W();
  const double imported = w.ImportedPaddockME(t);
  if (!(imported > 0.0)) return;
  Months pad{};
  for (int m = 1; m <= 12; ++m) pad[m] = w.LeftoverPadME(t, m) + PadSources(t) * w.PadMonthShare(t, m);
  auto weights = [&](bool zeroRules, Months& weight) {
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m) {
      const bool offPaddock =
          zeroRules &&
          ((t == kDairy && m >= 4 && m <= 6) ||
           SameValue(w.MonthlyGrazeOffPercent(t, m) + w.MonthlyPadPercent(t, m), kAllOffPercent));
      weight[m] = offPaddock ? 0.0
                             : std::max(0.0, w.AnimalMonthlyME(t, m) - crop[m] - shed[m] - feedpad[m] -
                                                 pad[m] - MonthlyPaddockFeed(t, m));
      sum += weight[m];
    }
    return sum;
  };
  Months weight{};
  double sum = weights(true, weight);
  if (sum > 0.0 && sum < imported) sum = weights(false, weight);
  if (IsPositive(sum)) {
    for (int m = 1; m <= 12; ++m) w.PaddockMonthShare(t, m) = weight[m] / sum;
    return;
  }
  int months = 0;
  if (IsPositive(annualME))
    for (int m = 1; m <= 12; ++m) months += IsPositive(w.AnimalMonthlyME(t, m)) ? 1 : 0;
  for (int m = 1; m <= 12; ++m) {
    if (months > 0)
      w.PaddockMonthShare(t, m) = IsPositive(w.AnimalMonthlyME(t, m)) ? 1.0 / months : 0.0;
    else
      w.PaddockMonthShare(t, m) = 1.0 / 12.0;
  }
}

// What CalcMonthlySupplementShares works with for one type.
struct RemovedFeedState {
  int t = 0;
  double annualME = 0.0;   // A
  double removed = 0.0;    // R, RemovedPaddockME
  double placedSum = 0.0;  // Qsum
  std::array<bool, 13> fed{};
  Months me{}, placed{}, demand{}, off{}, day{};  // ME, Q, D, off-paddock percent, day fraction
};

// Removed supplement in proportion to the ME not yet met by paddock feed (or to ME).
void ProportionalShares(const RemovedFeedState& s, Months& share) {
  share.fill(0.0);
  if (!(s.annualME > 0.0)) return;
  const double left = s.annualME - s.placedSum;
  for (int m = 1; m <= 12; ++m)
    if (s.fed[m]) share[m] = left > 0.0 ? (s.me[m] - s.placed[m]) / left : s.me[m] / s.annualME;
}

double SumOf(const Months& v) {
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += v[m];
  return sum;
}
double MEWeightedSum(const RemovedFeedState& s, const Months& share) {
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += s.me[m] * share[m];
  return sum;
}

// Removed supplement placed month by month, winter first, each month up to its remaining demand.
void PlaceRemovedSupplement(const RemovedFeedState& s, Months& share) {
  const double R = s.removed;
  Months& sh = share;
  sh.fill(0.0);
  std::array<bool, 13> capped{};
  double placed = 0.0;
  for (int pass = 1; pass <= 12; ++pass) {
    if (FloatGreaterOrEqual(placed, R)) break;
    placed = 0.0;
    const int visits = pass == 1 ? kFirstPassMonths : pass;
    for (int i = 0; i < visits; ++i) {
      const int m = kPlacementOrder[i];
      if (!s.fed[m]) continue;
      if (pass == 1) {
        if (SameValue(s.off[m], kAllOffPercent) || IsZero(s.me[m]))
          sh[m] = 0.0;
        else if (IsWinterMonth(m))
          sh[m] = kPlacementStep * s.day[m];
      } else if (!capped[m]) {
        if (SameValue(s.off[m], kAllOffPercent) || IsZero(s.me[m]) || IsZero(s.demand[m]))
          sh[m] = 0.0;
        else
          sh[m] = std::min(sh[m] + kPlacementStep * s.day[m], kPlacementCap);
      }
    }
    for (int m = 1; m <= 12; ++m) {
      if (CompareFloat(R * sh[m], s.demand[m]) > 0 && s.demand[m] != 0.0) {
        sh[m] = s.demand[m] / R;
        capped[m] = true;
      }
      placed += R * sh[m];
    }
  }
  if (IsZero(placed)) {
    ProportionalShares(s, share);
    return;
  }
  for (int round = 1; round <= kPlacementRounds; ++round) {
    // Nothing placed at all gives nothing to scale by: the shares stand as they are.
    if (CompareFloat(placed, R) < 0 && IsPositive(placed)) {
      const double scale = R / placed;
      for (int m = 1; m <= 12; ++m)
        if (!capped[m]) sh[m] *= scale;
      placed = MEWeightedSum(s, sh);
    }
    for (int m = 1; m <= 12; ++m)
      if (CompareFloat(R * sh[m], s.demand[m]) > 0) sh[m] = s.demand[m] / R;
    placed = MEWeightedSum(s, sh);
    if (IsZero(placed)) {
      // Spread by the remaining demand of the months it is fed in; with no demand left anywhere the
      // supplement is still fed, in proportion to ME.
      Months fedDemand{};
      for (int m = 1; m <= 12; ++m) fedDemand[m] = s.fed[m] ? s.demand[m] : 0.0;
      const double total = SumOf(fedDemand);
      if (!IsPositive(total)) {
        ProportionalShares(s, share);
        return;
      }
      for (int m = 1; m <= 12; ++m) sh[m] = fedDemand[m] / total;
    }
  }
}

}  // namespace

void CalcMonthlyFeedShares(int t) {
  auto& w = W();
  const bool noDemand = IsZero(AnnualMESum(t));
  Months crop{}, shed{}, feedpad{}, weight{};
  for (int m = 1; m <= 12; ++m) crop[m] = AllCrop(t, m);

  for (int m = 1; m <= 12; ++m) {
    const double pct = w.MonthlyInShedPercent(t, m);
    weight[m] = std::max(0.0, noDemand ? pct : (w.AnimalMonthlyME(t, m) - crop[m]) * pct);
  }
  WriteShares(w.ShedMonthShare, t, weight);

  for (int m = 1; m <= 12; ++m) {
    shed[m] = ShedSources(t) * w.ShedMonthShare(t, m);
    const double pct = w.MonthlyFeedPadPercent(t, m);
    weight[m] = std::max(0.0, noDemand ? pct : (w.AnimalMonthlyME(t, m) - shed[m] - crop[m]) * pct);
  }
  WriteShares(w.FeedPadMonthShare, t, weight);

  const double padME = PadSources(t);
  if (padME > 0.0) {
    // Feed-pad feed counts against the paddock months only when there is pad feed as well.
    for (int m = 1; m <= 12; ++m) feedpad[m] = FeedPadSources(t) * w.FeedPadMonthShare(t, m);
    PadWeights(t, padME, noDemand, crop, shed, feedpad, weight);
    WriteShares(w.PadMonthShare, t, weight);
  }

  PaddockShares(t, AnnualMESum(t), crop, shed, feedpad);
}

void CalcMonthlySupplementShares(int t, bool UseRemainingDemand, double AnnualME) {
  auto& w = W();
  if (!w.AnimalTypePresent(t)) return;
  for (int m = 1; m <= 12; ++m) w.RemovedPaddockMonthShare(t, m) = 0.0;

  RemovedFeedState s;
  s.t = t;
  s.annualME = AnnualME;
  s.removed = w.RemovedPaddockME(t);
  const int blocks = std::clamp(w.ModelBlockCount, 0, kMaxBlocks);
  for (int m = 1; m <= 12; ++m)
    for (int b = 1; b <= blocks; ++b) s.fed[m] = s.fed[m] || w.BlockRemovedSuppFeeding(b, t, m);

  // Every feed of the type off pasture but the removed paddock supplement itself.
  double offPasture =
      ShedSources(t) + FeedPadSources(t) + PadSources(t) + w.ImportedPaddockME(t) + w.StoredPaddockME(t);
  for (int m = 1; m <= 12; ++m) {
    offPasture += AllCrop(t, m) + MonthlyPaddockFeed(t, m);
    s.me[m] = w.AnimalMonthlyME(t, m);
    // MEMonthShare of the type is written after this routine, so stored paddock feed counts 0 here.
    s.placed[m] = w.StoredPaddockME(t) * w.MEMonthShare(t, m) +
                  w.ImportedPaddockME(t) * w.PaddockMonthShare(t, m) + MonthlyPaddockFeed(t, m);
    s.placedSum += s.placed[m];
  }

  Months share{};
  if (AnnualME == 0.0) {
    for (int m = 1; m <= 12; ++m)
      if (s.fed[m]) share[m] = IsWinterMonth(m) ? kWinterMonthShare : kOtherMonthShare;
  } else if (offPasture > AnnualME) {
    ProportionalShares(s, share);
  } else {
    double offSum = 0.0;
    for (int m = 1; m <= 12; ++m) {
      const double shed = ShedSources(t) * w.ShedMonthShare(t, m) + w.CropShedME(t, m);
      const double feedpad = FeedPadSources(t) * w.FeedPadMonthShare(t, m) + w.CropFeedPadME(t, m);
      const double pad = PadSources(t) * w.PadMonthShare(t, m) + w.CropPadME(t, m);
      s.demand[m] = std::max(
          0.0, s.me[m] - shed - feedpad - pad - w.CropInSituME(t, m) - w.CropPaddockME(t, m) - s.placed[m]);
      const double hours = w.MonthlyPadHours(t, m);
      s.off[m] = w.MonthlyGrazeOffPercent(t, m) + (hours == 0.0 ? w.MonthlyPadPercent(t, m) : 0.0);
      s.day[m] = 1.0 - hours / kHoursPerDay;
      offSum += s.off[m];
    }
    if (!(s.removed > 0.0)) return;
    if (UseRemainingDemand) {
      for (int m = 1; m <= 12; ++m)
        if (s.fed[m]) share[m] = s.demand[m];
    } else if (SameValue(offSum, kAllOffPercent)) {
      ProportionalShares(s, share);
    } else {
      PlaceRemovedSupplement(s, share);
    }
  }
  const double sum = SumOf(share);
  for (int m = 1; m <= 12; ++m) w.RemovedPaddockMonthShare(t, m) = sum > 0.0 ? share[m] / sum : share[m];
}

void AllocateMonthlyFeed(const PerType<double>& AnnualME, bool UseRemainingDemand, TFarmDataV6& Farm) {
  auto& w = W();
  w.PaddockMonthShare.Fill(0.0);
  w.RemovedPaddockMonthShare.Fill(0.0);
  w.MEMonthShare.Fill(0.0);
  for (int t = 1; t <= kAnimalTypes; ++t) {
    AnimalFeedReportTables.ReportAnimalTypePresent(t) = w.AnimalTypePresent(t);
    if (!w.AnimalTypePresent(t)) continue;
    CalcMonthlyFeedShares(t);
    CalcMonthlySupplementShares(t, UseRemainingDemand, AnnualME(t));
    for (int m = 1; m <= 12; ++m)
      w.MEMonthShare(t, m) = IsPositive(AnnualME(t)) ? w.AnimalMonthlyME(t, m) / AnnualME(t) : 1.0 / 12.0;
  }
}

// The months on pasture take the whole year's leftovers between them, in proportion to what they
// held, so that no leftover feed and none of its nutrients is lost on the way. A type that is never
// on pasture has nowhere to take them and keeps them where they are.
void ShiftFeedToPresentMonths() {
  auto& w = W();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double sum = 0.0, off = 0.0;
    for (int m = 1; m <= 12; ++m) {
      sum += w.LeftoverPaddockME(t, m);
      if (!w.AnimalGrazingOnBlocks(t, m)) off += w.LeftoverPaddockME(t, m);
    }
    const double onPasture = sum - off;
    if (!(sum > 0.0) || !IsPositive(onPasture)) continue;
    const double factor = sum / onPasture;
    for (int m = 1; m <= 12; ++m) {
      const double f = w.AnimalGrazingOnBlocks(t, m) ? factor : 0.0;
      w.LeftoverPaddockME(t, m) *= f;
      w.LeftoverPaddockDM(t, m) *= f;
      for (int n = 1; n <= kNutrients; ++n) w.LeftoverPaddockNutrients(t, n, m) *= f;
    }
  }
}

}  // namespace tarvo::farm
