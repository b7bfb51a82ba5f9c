#pragma once
// Crop pool, feed and defoliation routines of the crop model: cutting and grazing a pool, the
// digestibility of crop feed, capping a pool, the pasture partition and pasture concentrations of
// pasture-like crops, the rotation pasture factor of a fodder-crop block and the defoliation plan
// of a fodder crop or forage.
#include "farm/blocks/crop_disposal.h"

namespace tarvo::farm {

// A plan holds at most this many defoliations. Defoliation months past them are not planned: such a
// defoliation takes nothing, and what the crop still holds leaves with it when it ends.
inline constexpr int kMaxDefoliations = 15;

struct CropDefoliationPlan {
  std::array<double, kMaxDefoliations + 1> Share{};                  // [1..15]
  std::array<PerType<double>, kMaxDefoliations + 1> AnimalShares{};  // [1..15][type 1..8]
  int Planned = 0;
  int Next = 0;
  // The share and animal shares of the next defoliation: the whole crop before a plan starts,
  // nothing past the planned ones.
  double NextShare() const;
  const PerType<double>& NextAnimalShares(const PerType<double>& fallback) const;
};

void SplitCropResidueRemoval(double& PoolDM, double& CutDM, CropVector& Pool, CropVector& Removed,
                             CropVector& Kept, double Percent, double Share);

struct CropGrazing {
  CropVector Eaten{}, Digestible{}, ToProduct{}, Dung{}, Urine{}, Indigestible{};
  double DigestibleDM = 0, ME = 0;
};
// Grazes Share of the pool. What goes to products, dung, urine and the indigestible part together
// is exactly what was eaten, at any digestibility.
void GrazeCropPool(double& PoolDM, CropVector& Pool, CropGrazing& g, double Digestibility, double MEperKg,
                   double Share);

double CropFeedDigestibility(const PerType<double>& AnimalShares);  // percent; fractions in

void CapCropPool(CropModelOutputs& out, int Code, int Month, const CropVector& Limit, CropVector& Pool,
                 CropVector& Pool2, double& PoolDM, double MaxDM);

double RotationPastureMean(int BlockNo);

struct PastureCropPartition {
  double DM = 0, SeedDM = 0;
  CropVector First{}, ContentAt5000{}, Pool{}, Ratio{}, Seed{};
  int SeedCount = 0;
};
void PartitionPastureCrop(int Code, const CropVector& Concentrations, PastureCropPartition& p,
                          double SeedYield, double Value, double Value2);

// Plans the defoliations of a crop sown in Month; NextDefoliation becomes 1.
struct CropPlanRequest {
  int Month = 1, MonthOfYear = 1, Code = 0, Category = 0, Type = 1;
  bool Restore = false;    // the final pass: read back the plan the pre-pass saved
  bool Specified = false;  // "Specify Defoliation": spread SpecifiedDM by the animals' needs
  double ME = 0, ForageDM = 0, HarvestDM = 0, FreshYield = 0, SpecifiedDM = 0;
};
// Saved plans of the blocks, for a repeat of the pass.
struct TCropDefoliationStore {
  Table<int, kBlockDim, CropCalendarMonths + 1> Planned;
  Table<double, kBlockDim, CropCalendarMonths + 1, kMaxDefoliations + 1> Shares;
  Table<double, kBlockDim, CropCalendarMonths + 1, kMaxDefoliations + 1, kAnimalDim> AnimalShares;
  Table<double, kBlockDim, kNutrientDim, CropCalendarMonths + 1> Nutrients;  // taken at each defoliation
};
extern TCropDefoliationStore CropDefoliationStore;
// Content is the nutrient content the defoliations take from; the nutrients of each planned
// defoliation are kept per block and calendar month.
void PlanCropDefoliations(const TBlockV6& Block, int BlockNo, const CropPlanRequest& r,
                          CropDefoliationPlan& plan, double& Digestibility, const CropVector& Content);

}  // namespace tarvo::farm
