/*
 * Cuts, grazes and caps the DM and nutrient pools of a crop, partitions pasture-like crops into
 * reference pools, and makes or restores defoliation plans. The pool routines change the caller's
 * pool in place and report what left it, so DM and nutrients have to be passed as a matching pair.
 * PlanCropDefoliations saves a plan in CropDefoliationStore by block and sowing month, and a later
 * pass with Restore set reads the same plan back.
 */
#include "farm/blocks/crop_pool.h"

#include <algorithm>

#include "farm/blocks/crop_pasture_phase.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/system/animal_production_setup.h"

namespace tarvo::farm {

TCropDefoliationStore CropDefoliationStore;

double CropDefoliationPlan::NextShare() const {
  if (Next < 1) return 1.0;
  if (Next > Planned || Next > kMaxDefoliations) return 0.0;
  return Share[Next];
}

const PerType<double>& CropDefoliationPlan::NextAnimalShares(const PerType<double>& fallback) const {
  if (Next < 1 || Next > Planned || Next > kMaxDefoliations) return fallback;
  return AnimalShares[Next];
}

// Percent divides the cut, not the pool: half of a pool of 40 at 75 % gives 15 removed, 5 kept and
// 20 left in the pool. The caller has to place Kept, since it leaves the pool too.
void SplitCropResidueRemoval(double& PoolDM, double& CutDM, CropVector& Pool, CropVector& Removed,
                             CropVector& Kept, double Percent, double Share) {
  CutDM = PoolDM * Share;
  PoolDM = (1.0 - Share) * PoolDM;
  Removed = CropVector{};
  Kept = CropVector{};
  for (int k = 1; k <= NutrientCount; ++k) {
    const double d = Share * Pool[k];
    Kept[k] = (1.0 - Percent / 100.0) * d;
    Removed[k] = Percent / 100.0 * d;
    Pool[k] -= Kept[k] + Removed[k];
    if (Pool[k] < 0 && k != kCropH) Pool[k] = 0.0;
  }
}

// At 80 % digestibility, 100 kg eaten gives 5 to products, 20 indigestible and 75 shared between
// urine and dung.
void GrazeCropPool(double& PoolDM, CropVector& Pool, CropGrazing& g, double Digestibility, double MEperKg,
                   double Share) {
  g = CropGrazing{};
  const double e = std::clamp(Digestibility / 100.0, 0.0, 1.0);
  // Products keep 5 % of what is eaten, but never more than its digestible part.
  const double productShare = std::min(0.05, e);
  const double excreted = e - productShare;
  for (int k = 1; k <= NutrientCount; ++k) {
    if (!(Pool[k] > 0) && k != kCropH) continue;
    const double eaten = Pool[k] * Share;
    g.Eaten[k] = eaten;
    g.Indigestible[k] = eaten * (1.0 - e);
    g.Digestible[k] = e * eaten;
    // The urine share depends on the concentration before grazing, so PoolDM may shrink only after
    // this loop.
    const double u = PoolDM > 0 ? GetUrineFraction(k, Pool[k] / PoolDM) : 0.0;
    g.Urine[k] = eaten * excreted * u;
    g.Dung[k] = eaten * excreted * (1.0 - u);
    g.ToProduct[k] = eaten * productShare;
    Pool[k] -= eaten;
    if (Pool[k] < 0 && k != kCropH) Pool[k] = 0.0;
  }
  g.DigestibleDM = e * Share * PoolDM;
  PoolDM = (1.0 - Share) * PoolDM;
  g.ME = g.DigestibleDM * MEperKg;
}

// The utilisation routine takes percentages, hence the factor 100. A result of zero is replaced by
// 85 %.
double CropFeedDigestibility(const PerType<double>& AnimalShares) {
  PerType<double> percent;
  for (int t = 1; t <= 8; ++t) percent(t) = AnimalShares(t) * 100.0;
  const double u = DefaultPastureUtilisation(false, false, false, 0.0, percent, false) / 100.0;
  return IsZero(u) ? 85.0 : u * 100.0;
}

// Applies two separate caps: DM above MaxDM takes the same fraction out of Pool2, and nutrients
// above Limit come out of Pool. Excess is not dropped but handed to out under the crop code and
// month. With 12000 kg against 9000, f is 0.25.
void CapCropPool(CropModelOutputs& out, int Code, int Month, const CropVector& Limit, CropVector& Pool,
                 CropVector& Pool2, double& PoolDM, double MaxDM) {
  if (PoolDM > MaxDM) {
    const double f = (PoolDM - MaxDM) / PoolDM;
    CropVector excess{};
    for (int k = 1; k <= NutrientCount; ++k) {
      excess[k] = f * Pool2[k];
      Pool2[k] -= excess[k];
    }
    GetCropCodeFactor(out, Code, Month, excess);
    PoolDM = MaxDM;
  }
  CropVector over{};
  bool any = false;
  for (int k = 1; k <= NutrientCount; ++k)
    if (Pool[k] > Limit[k]) {
      over[k] = Pool[k] - Limit[k];
      Pool[k] = Limit[k];
      any = true;
    }
  if (any) AddCropNutrientRow(out, Code, Month, over);
}

// Takes the area-weighted mean of pasture grown on the rotation's type 1 blocks over this block's
// annual growth: 10 ha at 8000 and 30 ha at 12000 average 11000, which against 10000 gives 1.1.
double RotationPastureMean(int BlockNo) {
  const auto& w = ModelWorkingArrays;
  double area = 0.0, sum = 0.0;
  for (int b = 1; b <= w.ModelBlockCount && b < static_cast<int>(kBlockDim); ++b) {
    if (w.ModelBlockTypes(b) != 1 || !w.BlockInFodderRotation(b)) continue;
    area += w.ModelBlockAreas(b);
    sum += w.ModelBlockAreas(b) * w.BlockPastureGrown(b);
  }
  const double growth = BlockNo >= 1 && BlockNo <= 30 ? w.BlockAnnualGrowth(BlockNo) : 0.0;
  // Without rotation pasture or pasture growth the crop yields as the block's pasture would.
  if (!(area > 0) || !(growth > 0)) return 1.0;
  return sum / area / growth;
}

void PartitionPastureCrop(int Code, const CropVector& Concentrations, PastureCropPartition& p,
                          double SeedYield, double Value, double Value2) {
  static constexpr double kBase[9] = {0, 1.0, 0.8, 1.0, 1.0, 0.4, 0.9, 1.2, 0.0};
  p = PastureCropPartition{};
  p.DM = 5000.0;
  const bool seed = Code == CloverSeedCrop || Code == RyegrassSeedCrop;
  const double dmShare = CropParameter(Code, 3);
  if (seed) {
    const double yield = IsZero(SeedYield) ? GetDefaultCropYield(Code, false) : SeedYield;
    p.SeedDM = yield * 1000.0 * dmShare;
  }
  // SeedDM already carries the DM share. Where parameter 21 is 2, dividing by that share cancels
  // it, so the concentrations apply to the whole yield rather than to its DM.
  const double g = CropParameter(Code, 21) == 2 && dmShare > 0 ? 0.01 / dmShare : 0.01;
  for (int k = 1; k <= NutrientCount; ++k) {
    const double f = k == kCropN ? 0.03 : Concentrations[k] / 100.0;
    p.First[k] = Value2 * f;
    p.ContentAt5000[k] = f * 5000.0;
    p.Pool[k] = 6000.0 * f * kBase[k];
    p.Ratio[k] = f * Value;
  }
  if (seed) {
    p.Seed[kCropN] = p.SeedDM * CropParameter(Code, 11) / 100.0;
    for (int k = 2; k <= 7; ++k) p.Seed[k] = p.SeedDM * CropParameter(Code, 20 + k) * g;
    const double cl = p.SeedDM * CropParameter(Code, 28) * g;
    // H is worked out from nutrients 2 to 7, so it has to follow the loop that sets them.
    p.Seed[kCropH] =
        IonicBalance(cl, p.Seed[7], p.Seed[6], p.Seed[5], p.Seed[4], p.Seed[3], p.Seed[2]) / 1000.0;
  }
  p.SeedCount = 0;
}

// Restoring leaves Digestibility and the stored nutrients untouched, so the caller must still hold
// the digestibility from the planning pass.
void PlanCropDefoliations(const TBlockV6& Block, int BlockNo, const CropPlanRequest& r,
                          CropDefoliationPlan& plan, double& Digestibility, const CropVector& Content) {
  auto& store = CropDefoliationStore;
  const int b = std::clamp(BlockNo, 0, 30);
  const int m = std::clamp(r.Month, 0, CropCalendarMonths);
  // A repeat reads back the plan an earlier pass saved for this sowing; without one it plans.
  if (r.Restore && store.Planned(b, m) > 0) {
    plan.Planned = std::clamp(store.Planned(b, m), 0, kMaxDefoliations);
    for (int i = 1; i <= kMaxDefoliations; ++i) {
      plan.Share[i] = store.Shares(b, m, i);
      for (int t = 1; t <= 8; ++t) plan.AnimalShares[i](t) = store.AnimalShares(b, m, i, t);
    }
  } else {
    plan = CropDefoliationPlan{};
    PlanForageDefoliations(Block, BlockNo, r.Month, r.MonthOfYear, plan);
    const double dm = r.Category == 2 ? r.ForageDM : r.HarvestDM;
    Digestibility = GetCropLinearPercent(r.Code, 0, dm);
    // Starts from the shares PlanForageDefoliations has just written, so the two calls cannot be
    // swapped.
    if (r.Specified)
      PlanSpecifiedDefoliations(Block, BlockNo, r.Month, r.MonthOfYear, r.SpecifiedDM, r.ME, plan);
    store.Planned(b, m) = plan.Planned;
    for (int i = 1; i <= kMaxDefoliations; ++i) {
      store.Shares(b, m, i) = plan.Share[i];
      for (int t = 1; t <= 8; ++t) store.AnimalShares(b, m, i, t) = plan.AnimalShares[i](t);
    }
    for (int k = 1; k <= NutrientCount; ++k)
      for (int j = 0; j <= CropCalendarMonths; ++j) store.Nutrients(b, k, j) = 0.0;
    int i = 1;
    for (int j = std::max(r.Month, 1); j <= CropCalendarMonths && i <= plan.Planned; ++j) {
      const auto* c = ChildOfClass<TCropBlockMonthV6>(&Block, j - 1);
      if (!c || c->Cropmanagement != CropDefoliation) continue;
      // Planned defoliation i goes with the i-th Defoliation month found from the sowing month on.
      for (int k = 1; k <= NutrientCount; ++k) store.Nutrients(b, k, j) = Content[k] * plan.Share[i];
      ++i;
    }
  }
  // Set on both paths, because a restored plan is not reset and may still point past its last
  // defoliation.
  plan.Next = 1;
}

}  // namespace tarvo::farm
