#include "farm/blocks/crop_soil_pass.h"

#include <algorithm>
#include <cmath>

#include "farm/data/UdataMonthlyData.h"
#include "farm/data/defstream.h"
#include "farm/data/float_compare.h"
#include "farm/data/model_state.h"
#include "farm/science/crop_table.h"
#include "farm/science/runoff_growth.h"

// Reads: the unit's calendar and site, the block's crop months, PreCrop and YIP,
// ModelFodderCropArea, ModelFodderRotationArea, BlockAnnualGrowth.
// Writes: the unit's monthly root-zone, stage-fraction and N uptake demand series and its
// row-18, 26, 32, 41 and 42 terms.
namespace tarvo::farm {

namespace {

constexpr double kPrepassRootDepth = 0.6;  // m
constexpr double kRootDepthPerDegreeMonth = 0.015;
constexpr double kFirstMonthRootDepth = 0.18, kSecondMonthRootDepth = 0.42, kGrownRootDepth = 0.6;
constexpr int kMaxPastureYears = 10;
constexpr int kPastureYearsWithoutRotation = 8;
constexpr double kFertiliserNCredit = 0.2;
// Share of the year's pasture growth by month of year, January..December.
constexpr double kPastureGrowthShare[13] = {0, 0.06, 0.05, 0.09, 0.09, 0.05, 0.04, 0.04, 0.1, 0.15, 0.13, 0.12, 0.08};
constexpr double kPastureUptakeFactor = 0.15 * 0.065;

bool PastureLike(int crop) {
  return crop == CloverSeedCrop || crop == RyegrassSeedCrop || crop == AnnualRyegrassCrop ||
         crop == GrazedPastureCrop || crop == PastureCrop;
}

const TCropBlockMonthV6* MonthOf(TBlockV6& b, int m) {
  if (m < 1 || m > std::min(ChildCountOfClass<TCropBlockMonthV6>(&b), CropCalendarMonths)) return nullptr;
  return ChildOfClass<TCropBlockMonthV6>(&b, m - 1);
}

}  // namespace

double CropRootDepth(const CropCalendar& c, int m, bool prepass) {
  if (prepass) return kPrepassRootDepth;
  const int crop = c.CropCode[m];
  if (PastureLike(crop)) {
    if (c.CropAge[m] == 1) return kFirstMonthRootDepth;
    if (c.CropAge[m] == 2) return kSecondMonthRootDepth;
    return kGrownRootDepth;
  }
  const double maxDepth = CropParameter(crop, 13);
  if (!(maxDepth > 0)) return 0.0;
  // The crop roots 0.015 m deeper per degree-month until it reaches its own maximum depth.
  return std::clamp(kRootDepthPerDegreeMonth * c.ThermalTime[m], 0.0, maxDepth);
}

double RootZoneAvailableWater(const BlockSoilWater& water, double depth) {
  const double layers = RoundToDigits(depth / SoilLayerDepth, -6);
  double sum = 0.0;
  for (int j = 1; j <= SoilLayerCount; ++j) {
    const double awc = water.FC[j] - water.WP[j];
    if (j <= layers) {
      sum += awc;
    } else {
      sum += std::max(0.0, layers - (j - 1)) * awc;
      break;
    }
  }
  return sum;
}

void CalcCropBlockRootZoneWater(CropBlockState& s, TBlockV6& Block, bool Prepass) {
  const CropCalendar& c = s.Calendar;
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    const TCropBlockMonthV6* month = MonthOf(Block, m);
    const int management = month != nullptr ? month->Cropmanagement : 0;
    s.StageFraction[m] = Prepass ? 1.0
                                 : CalcCropStageFraction(management, c.CropCode[m], c.CropAge[m], c.ThermalTime[m],
                                                         c.RegrowthThermalTime[m]);
    double depth = TruncateToDecimals(6, CropRootDepth(c, m, Prepass));
    if (s.Site.ImpededLayerDepth > 0 && s.Site.ImpededLayerDepth < depth) depth = s.Site.ImpededLayerDepth;
    if (s.Site.MaxRootDepth > 0 && s.Site.MaxRootDepth < depth) depth = s.Site.MaxRootDepth;
    s.RootDepth[m] = depth;
    s.RootZoneWater[m] = RootZoneAvailableWater(s.Water, depth);
  }
}

double CropNUptakeDemand(int Code, int MonthOfYear, double PastureGrowth, double StageIncrement,
                         double IrrigationN, double FertiliserN) {
  double u = 0.0;
  if (Code == GrazedPastureCrop) {
    if (MonthOfYear >= 1 && MonthOfYear <= 12)
      u = PastureGrowth * kPastureUptakeFactor * kPastureGrowthShare[MonthOfYear];
  } else if (StageIncrement > 0 && StageIncrement < 1) {
    u = StageIncrement * CropParameter(Code, 20);
  }
  return std::max(0.0, u - kFertiliserNCredit * (FertiliserN + IrrigationN));
}

int CropPastureYears(const TBlockV6& Block, bool FodderCrop) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  if (FodderCrop) {
    if (!(w.ModelFodderRotationArea > 0.0)) return kPastureYearsWithoutRotation;
    const double years =
        RoundToDigits(kMaxPastureYears * (1.0 - w.ModelFodderCropArea / w.ModelFodderRotationArea), -8);
    // A fodder area larger than the rotation leaves no pasture years, never a negative count.
    return std::clamp(RoundToInt(years), 0, kMaxPastureYears);
  }
  if (Block.PreCrop == 7) return kMaxPastureYears;
  return std::clamp(static_cast<int>(Block.YIP), 0, kMaxPastureYears);
}

double CropPreCropConstant(bool FodderCrop, int CropCodeBefore) {
  if (FodderCrop || CropCodeBefore == RyegrassSeedCrop || CropCodeBefore == GrazedPastureCrop) return 10.0;
  if (CropCodeBefore == 53) return 30.0;
  if (CropCodeBefore == 52) return 20.0;
  return 15.0;
}

void CalcCropBlockSoilMonths(CropBlockState& s, TBlockV6& Block, int RunIndex, int BlockNo) {
  (void)RunIndex;
  CalcCropBlockRootZoneWater(s, Block, false);
  const CropCalendar& c = s.Calendar;
  const double growth =
      BlockNo >= 1 && BlockNo <= kMaxBlocks ? ModelWorkingArrays.BlockAnnualGrowth(BlockNo) : 0.0;
  for (int m = 1; m <= CropCalendarMonths; ++m) {
    const int crop = c.CropCode[m];
    const int moy = c.MonthOfYear[m];
    const double uptakeN = s.CropUptake[m][1];
    double demand = 0.0;
    if (crop == GrazedPastureCrop)
      demand = CropNUptakeDemand(crop, moy, growth, 0.0, 0.0, s.FertiliserN[m]);
    else if (crop == CloverSeedCrop)
      demand = 0.8 * uptakeN;
    else
      demand = CropNUptakeDemand(crop, moy, 0.0, c.DevelopmentFraction[m] - c.DevelopmentFraction[m - 1], 0.0,
                                 s.FertiliserN[m]);
    if (demand > 0) demand = std::min(demand, uptakeN);
    s.CropNUptakeDemand[m] = demand;
  }
}

void SplitCropBlockStartValue(CropBlockState& s) {
  const double n = s.Terms(18, kNutN);
  s.Terms(18, kNutP) = n / 10.0;
  s.Terms(18, kNutS) = n / 10.0;
  for (int k : {kNutK, kNutCa, kNutMg, kNutNa}) s.Terms(18, k) = 0.0;
}

void SumCropBlockAnnualTerms(CropBlockState& s) {
  for (int n = 1; n <= kNutrients; ++n) {
    for (int m = kCropReportFirstMonth; m <= CropCalendarMonths; ++m) s.Terms(26, n) += s.HarvestedProduct[m][n];
    s.Terms(41, n) = s.StandingCropAt24[n] - s.StandingCropAt12[n] + s.CropUptake[12][n];
    s.Terms(42, n) = s.RootResiduesEnd[n] - s.RootResiduesStart[n];
    if (n >= kNutP) s.Terms(32, n) = 0.0;
  }
}

}  // namespace tarvo::farm
