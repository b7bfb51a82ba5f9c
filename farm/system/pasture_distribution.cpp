/*
 * Spreads each animal type's yearly pasture demand over the blocks that carry it, and derives what
 * each block must grow to supply it. DistributeAnimalsToBlocks resets the shared state g, sets the
 * utilisations, rates each block's relative productivity, turns the ratings into weights and
 * shares the demand by them, then iterates the weights for most methods. Results go to the global
 * working arrays, which the iteration also reads back as its own input, so the order of calls
 * matters. RebalanceBlockIntakes works the other way: it starts from monthly intakes per block and
 * rebuilds the yearly figures and animal shares from them. Both finish by writing the report
 * cells.
 */
#include "farm/system/pasture_distribution.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"

// Inputs: ModelBlockCount, ModelBlockTypes, ModelBlockAreas, ModelAnimalTypeCount, BlockCarriesAnimals,
// AnimalTypePresent, BlockAnimalTypeShare, BlockMonthlyAnimalPresence, BlockMerino,
// BlockFinishingBeef, BlockFinishingDeer, BlockRelativeYield, BlockMonthlyGrowthShare,
// BlockAnnualGrowth, BlockUnderstoreyFactor, AnnualPastureDemand, MonthlyPastureDemand,
// RemovedSuppBlockHarvest, BlockPastureIntake; the blocks' RelProduct, PastureBlockType,
// utilisation, FinalMonth, PreCrop and crop months; the farm's RelProdMethod and BlockStockRatios.
// Writes: BlockPastureUtilisation, BlockPastureEaten, BlockAnimalPastureEaten, BlockPastureGrown,
// BlockPastureReportCells; RebalanceBlockIntakes also BlockAnimalTypeShare and BlockPastureIntake.

namespace tarvo::farm {
namespace {

constexpr int kPastoral = 1, kFodderCrop = 2, kFruit = 4, kCrop = 5, kPigBlock = 6;
constexpr int kOutdoorPigs = 7;
constexpr int kCalendarMonths = 24;
// Crop months 1..12 only carry the grazing state forward; months from 13 on add to a block's
// productivity.
constexpr int kFirstReportMonth = 13;
constexpr double kMinCropProductivity = 0.04;  // a grazed crop or fruit block never counts for less
constexpr int kBalanceRounds = 10;
constexpr int kFixedYieldRounds = 10;
constexpr double kFirstCoefficient = 0.5, kSecondCoefficient = 0.7;
constexpr double kResidualStep = 1e-5;
constexpr double kLowCoefficientScale = 0.8, kHighCoefficientScale = 0.9;
constexpr double kMinHarvestFactor = 0.001;
constexpr double kKgPerTonne = 1000.0;
// Crop codes a defoliation grazes; 41 "Annual ryegrass" may carry a fixed product yield.
constexpr int kGrazedDefoliationCrops[] = {30, 31, 41, 51, 64};
constexpr int kAnnualRyegrass = 41;
constexpr int kGrazedPasture = 64, kRyegrassSeed = 31;

TModelWorkingArrays& W() { return ModelWorkingArrays; }

// Private working state, rebuilt by every distribution.
struct BlockDistributionState {
  PerBlock<double> BlockFixedCropYield;  // kg DM/ha of a crop block whose yield is fixed
  PerBlock<double> RP;                   // relative productivity
  PerBlock<double> Eaten;                // eaten pasture after the first distribution, kg DM/ha
  double A = 0.0;                        // ha of the blocks carrying animals
  int Blocks = 0;
  int Method = 0;
};
// One instance serves all the helpers below, so two distributions must not overlap.
// DistributeAnimalsToBlocks resets it before any helper reads it; RebalanceBlockIntakes does not
// use it.
BlockDistributionState g;

// Clamped so that loops over 1..Blocks() stay inside the block tables.
int Blocks() { return std::clamp(W().ModelBlockCount, 0, kMaxBlocks); }
double Area(int b) { return W().ModelBlockAreas(b); }
bool Carries(int b) { return W().BlockCarriesAnimals(b); }
bool PastoralLike(int b) { return W().ModelBlockTypes(b) == kPastoral || W().ModelBlockTypes(b) == kPigBlock; }
double Share(int b, int t) { return W().BlockAnimalTypeShare(b, t); }
double PerUtilisation(int b, double eaten) {
  const double u = W().BlockPastureUtilisation(b);
  return u > 0.0 ? eaten / u : eaten;  // a block without utilisation grows what is eaten
}

using TypeWeights = BlockByType<double>;

// Clears the distribution of blocks 1..rows.
void ZeroDistribution(int rows = kMaxBlocks) {
  // Rows above g.Blocks are cleared only by the default argument, which DistributeAnimalsToBlocks
  // uses at the start of a run.
  TModelWorkingArrays& w = W();
  for (int b = 1; b <= rows; ++b) {
    w.BlockPastureGrown(b) = w.BlockPastureEaten(b) = 0.0;
    for (int t = 1; t <= kAnimalTypes; ++t) w.BlockAnimalPastureEaten(b, t) = 0.0;
  }
}

// Shares every type's annual pasture demand between the blocks by the weights; returns the pasture
// grown on the farm (kg DM). Per type, M collects harvest shares and grown pasture, N productivity.
double Redistribute(const TypeWeights& weight, PerType<double>* M = nullptr, PerType<double>* N = nullptr) {
  TModelWorkingArrays& w = W();
  // The distribution cleared every block before it started and writes only its own blocks since.
  ZeroDistribution(g.Blocks);
  // Only the ratio of weight to total matters, so a type's weights need no common scale. Blocks
  // skipped below must have weight 0, or their part of the demand would be placed nowhere.
  PerType<double> total{};
  for (int b = 1; b <= g.Blocks; ++b)
    for (int t = 1; t <= kAnimalTypes; ++t) total(t) += weight(b, t);
  for (int b = 1; b <= g.Blocks; ++b) {
    if (!Carries(b) || !(Area(b) > 0.0)) continue;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      if (!w.AnimalTypePresent(t) || !(total(t) > 0.0) || !(w.AnnualPastureDemand(t) > 0.0)) continue;
      // Demand is in kg for the farm, the result in kg DM/ha. With a demand of 100000 kg, weights
      // 0.3 and 0.1, and areas of 10 and 5 ha, the blocks get 100000 * 0.75 / 10 = 7500 and 100000
      // * 0.25 / 5 = 5000 kg DM/ha.
      const double e = w.AnnualPastureDemand(t) * weight(b, t) / total(t) / Area(b);
      w.BlockPastureEaten(b) += e;
      w.BlockAnimalPastureEaten(b, t) += e;
      w.BlockPastureGrown(b) += PerUtilisation(b, e);
      if (M) (*M)(t) += w.RemovedSuppBlockHarvest(b) * Share(b, t) / 100.0 + PerUtilisation(b, e);
      if (N) (*N)(t) += g.RP(b);
    }
  }
  double grown = 0.0;
  for (int b = 1; b <= g.Blocks; ++b) {
    // Harvested supplement is grown as well as eaten pasture, but belongs to no single type, so it
    // is added once per block after the type loop. Blocks without animals get it too.
    w.BlockPastureGrown(b) += w.RemovedSuppBlockHarvest(b);
    grown += w.BlockPastureGrown(b) * Area(b);
  }
  return grown;
}

// A block's weight for a type is its productivity times the type's share times its part of the
// grazed area. Blocks without productivity or animals keep weight 0. Needs g.A above 0, which the
// early return in DistributeAnimalsToBlocks ensures.
TypeWeights ProductivityWeights() {
  TypeWeights weight{};
  for (int b = 1; b <= g.Blocks; ++b) {
    if (!(g.RP(b) > 0.0) || !Carries(b)) continue;
    for (int t = 1; t <= kAnimalTypes; ++t)
      if (W().AnimalTypePresent(t)) weight(b, t) = g.RP(b) * Share(b, t) / 100.0 * Area(b) / g.A;
  }
  return weight;
}

// A crop block whose yield is fixed must grow just that yield: its productivity is scaled to it.
double AdjustForFixedCropYield(double grown) {
  // Without a fixed yield the current distribution stays as it is; otherwise it is replaced by one
  // made from the scaled productivities.
  bool any = false;
  for (int b = 1; b <= g.Blocks; ++b) any = any || g.BlockFixedCropYield(b) > 0.0;
  if (!any) return grown;
  // One scaling is not enough: the total demand is unchanged, so lowering one block's weight
  // raises the growth of the others and shifts the block's own share again. A block fixed at 6000
  // that grew 8000 kg DM/ha has its productivity multiplied by 0.75, and the next round corrects
  // what is left.
  for (int round = 0; round < kFixedYieldRounds; ++round) {
    for (int b = 1; b <= g.Blocks; ++b)
      if (g.BlockFixedCropYield(b) > 0.0 && W().BlockPastureGrown(b) > 0.0)
        g.RP(b) *= g.BlockFixedCropYield(b) / W().BlockPastureGrown(b);
    grown = Redistribute(ProductivityWeights());
  }
  return grown;
}

// Calendar month of crop month i (1..24): the calendar starts the month after FinalMonth.
int CalendarMonth(const TBlockV6& b, int i) { return ((b.FinalMonth + i - 1) % 12 + 12) % 12 + 1; }

// Walks the crop months in order as a small state machine: the current crop, whether it is grazed,
// and the month grazing ends. The value is the sum of the block's monthly growth shares over the
// grazed months of the reported year. It also records a fixed yield in g.BlockFixedCropYield,
// which AdjustForFixedCropYield needs later.
double CalcCropBlockRelativeProductivity(const TBlockV6& block, int b) {
  const TModelWorkingArrays& w = W();
  const bool fodder = w.ModelBlockTypes(b) == kFodderCrop;
  // The state before the first month comes from the preceding crop; a fodder crop block starts as
  // grazed whatever that crop was.
  bool grazing = fodder || block.PreCrop == 1 || block.PreCrop == 5 || block.PreCrop == 6;
  int crop = block.PreCrop == 1 ? kGrazedPasture : (block.PreCrop == 5 || block.PreCrop == 6) ? kRyegrassSeed : 0;
  double d = 1.0, value = 0.0;
  bool counted = false;
  int end = 0;
  const int months = std::min(ChildCountOfClass<TCropBlockMonthV6>(&block), kCalendarMonths);
  for (int i = 1; i <= months; ++i) {
    const TCropBlockMonthV6& m = *ChildOfClass<TCropBlockMonthV6>(&block, i - 1);
    const int c = CalendarMonth(block, i);
    bool thisMonthOnly = false;
    if (m.Cropmanagement == 1) {
      grazing = m.DefolMan == 1 || m.DefolMan == 3;
      crop = m.CropSeqNumber;
      // A new crop drops the end month and the scale d of the one before, so neither carries over.
      end = 0;
      d = 1.0;
      if (crop == kAnnualRyegrass && m.ProductYld > 0.0) {
        g.BlockFixedCropYield(b) = m.ProductYld * kKgPerTonne;
        // The growth shares refer to the block's annual growth, so a fixed yield scales them. A
        // yield of 6 t is 6000 kg DM/ha; against a growth of 12000, d is 0.5 and each grazed month
        // counts half until the next crop is set.
        if (w.BlockAnnualGrowth(b) > 0.0) d = g.BlockFixedCropYield(b) / w.BlockAnnualGrowth(b);
      }
    } else if (m.Cropmanagement == 3 || m.Cropmanagement == 5) {
      grazing = false;
      end = 0;
    } else if (m.Cropmanagement == 4 &&
               std::find(std::begin(kGrazedDefoliationCrops), std::end(kGrazedDefoliationCrops), crop) !=
                   std::end(kGrazedDefoliationCrops)) {
      grazing = true;
      end = 0;
      if (m.ContDefolMonth > 0) MonthsToDefoliationMonth(m, i, c, grazing, end);
      // With no end month set, the defoliation grazes this month alone.
      thisMonthOnly = end == 0;
    }
    if (i >= kFirstReportMonth && grazing) {
      value += w.BlockMonthlyGrowthShare(b, c) * d;
      counted = true;
    }
    // Tested after the month has been counted, so the end month itself is still grazed.
    if (thisMonthOnly || (end > 0 && i >= end)) {
      grazing = false;
      end = 0;
    }
  }
  // The floor applies only where some month was grazed; a block never grazed stays at 0 and so
  // receives no demand.
  return counted && value < kMinCropProductivity ? kMinCropProductivity : value;
}

// Sums the growth shares of the months in which at least one animal type is on the block; several
// types in one month count it once.
double CalcFruitBlockRelativeProductivity(int b) {
  const TModelWorkingArrays& w = W();
  double value = 0.0;
  bool counted = false;
  for (int m = 1; m <= 12; ++m) {
    bool present = false;
    for (int t = 1; t <= kAnimalTypes; ++t) present = present || w.BlockMonthlyAnimalPresence(b, t, m);
    if (!present) continue;
    value += w.BlockMonthlyGrowthShare(b, m);
    counted = true;
  }
  return counted && value < kMinCropProductivity ? kMinCropProductivity : value;
}

// Puts all blocks on one scale, with the best pastoral block at 1. Crop and fruit blocks are rated
// first by their grazed months and then tied to the pastoral average, so the pastoral pass must be
// complete before the factors t and u are formed.
void CalcBlockRelativeProductivity(TFarmDataV6& farm) {
  const TModelWorkingArrays& w = W();
  g.RP.Fill(0.0);
  double rmax = 0.0, allSum = 0.0, allArea = 0.0, fcSum = 0.0, fcArea = 0.0;
  for (int b = 1; b <= g.Blocks; ++b) {
    const TBlockV6& block = *ChildOfClass<TBlockV6>(&farm, b - 1);
    const int type = w.ModelBlockTypes(b);
    if (PastoralLike(b)) {
      g.RP(b) = g.Method == 2 ? w.BlockRelativeYield(b) : g.Method == 1 ? 1.0 : block.RelProduct;
      rmax = std::max(rmax, g.RP(b));
      allSum += g.RP(b) * Area(b);
      allArea += Area(b);
      if (block.PastureBlockType == 2) {
        fcSum += g.RP(b) * Area(b);
        fcArea += Area(b);
      }
    } else if (type == kFodderCrop || type == kCrop) {
      g.RP(b) = CalcCropBlockRelativeProductivity(block, b);
    } else if (type == kFruit) {
      g.RP(b) = CalcFruitBlockRelativeProductivity(b);
    }
  }
  // Pastoral blocks that all have no productivity (nothing entered) count as equal rather than
  // dividing by a zero maximum.
  if (allArea > 0.0 && !(rmax > 0.0)) {
    for (int b = 1; b <= g.Blocks; ++b)
      if (PastoralLike(b)) g.RP(b) = 1.0;
    rmax = 1.0;
    allSum = allArea;
    fcSum = fcArea;
  }
  // The area-weighted mean of the pastoral blocks as a fraction of the best one. Blocks of 10 ha
  // each at 100 and 50 have a mean of 75, so t is 0.75. Without pastoral area it is 1.
  const double t = allArea > 0.0 && rmax > 0.0 ? allSum / allArea / rmax : 1.0;
  // The same mean over the blocks with PastureBlockType 2 alone, used for fodder crop blocks; it
  // falls back to t when there are none.
  const double u = fcArea > 0.0 && rmax > 0.0 ? fcSum / fcArea / rmax : t;
  if (rmax > 0.0)
    for (int b = 1; b <= g.Blocks; ++b) g.RP(b) /= rmax;
  // With this setting crop and fodder blocks take the farm factor itself, and their own grazed
  // months no longer count.
  const bool farmRatios = farm.BlockStockRatios == 2;
  for (int b = 1; b <= g.Blocks; ++b) {
    const int type = w.ModelBlockTypes(b);
    if (type == kFodderCrop) g.RP(b) = farmRatios ? u : g.RP(b) * u;
    if (type == kFruit) g.RP(b) = t * (farmRatios ? 1.0 : g.RP(b)) * w.BlockUnderstoreyFactor(b);
    if (type == kCrop) g.RP(b) = farmRatios ? t : t * g.RP(b);
  }
}

// Iterates the weights so that each block grows in line with its productivity; a block from which
// supplement is harvested carries fewer animals. Returns the residual of each type.
PerType<double> BalanceBlockPastureGrowth(const PerType<double>& k, PerBlock<double>& P) {
  const TModelWorkingArrays& w = W();
  // Q gathers the corrections of all rounds, starting from the relative growth in P. A block that
  // grows nothing is multiplied by 0 and stays out for the rest of the call.
  PerBlock<double> Q = P;
  double rsum = 0.0, demand = 0.0;
  for (int b = 1; b <= g.Blocks; ++b) rsum += g.RP(b);
  for (int t = 1; t <= kAnimalTypes; ++t) demand += w.AnnualPastureDemand(t);
  PerType<double> M{}, N{};
  // Every round writes the same cells (blocks carrying animals, types present); the rest stay 0.
  TypeWeights weight{};
  for (int round = 0; round < kBalanceRounds; ++round) {
    double s = 0.0;
    for (int b = 1; b <= g.Blocks; ++b)
      if (g.RP(b) > 0.0) s += w.BlockPastureGrown(b);
    for (int b = 1; b <= g.Blocks; ++b) {
      double U = 1.0;
      if (IsZero(w.BlockPastureGrown(b)))
        U = 0.0;
      else if (Carries(b))
        U = rsum > 0.0 && s > 0.0 ? (g.RP(b) / rsum) / (w.BlockPastureGrown(b) / s) : 1.0;
      Q(b) *= U;
    }
    for (int b = 1; b <= g.Blocks; ++b) {
      if (!Carries(b)) continue;
      const double harvest = w.RemovedSuppBlockHarvest(b);
      const double util = w.BlockPastureUtilisation(b);
      for (int t = 1; t <= kAnimalTypes; ++t) {
        if (!w.AnimalTypePresent(t)) continue;
        double x = Q(b) * Share(b, t) / 100.0 * Area(b) / g.A;
        if (harvest > 0.0) {
          // Harvest lowers the weight in proportion to k. With harvest 2000, share 50, utilisation
          // 0.8, 4000 eaten and k 0.5: 2000 * 0.5 * 0.8 / 4000 * 0.5 = 0.1, so f is 0.9. It uses
          // the eaten pasture of the first distribution, so f does not drift between rounds. With
          // k 0, f is 1.
          double f = g.Eaten(b) > 0.0 ? 1.0 - (harvest * Share(b, t) / 100.0 * util) / g.Eaten(b) * k(t) : 1.0;
          // A large harvest could make f zero or negative, and a negative weight would place
          // negative demand on the block.
          f = std::max(f, kMinHarvestFactor);
          x *= util * f;
        }
        weight(b, t) = x;
      }
    }
    // Redistribute adds to M and N, so they must start each round at 0; after the loop they hold
    // the last round.
    M.Fill(0.0);
    N.Fill(0.0);
    Redistribute(weight, &M, &N);
  }
  PerType<double> residual{};
  if (demand > 0.0)
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int b = 1; b <= g.Blocks; ++b)
        if (Carries(b) && Share(b, t) > 0.0 && M(t) > 0.0)
          residual(t) += w.AnnualPastureDemand(t) / demand - w.BlockPastureGrown(b) * Share(b, t) / 100.0 / M(t);
  double grown = 0.0;
  for (int b = 1; b <= g.Blocks; ++b) grown += w.BlockPastureGrown(b) * Area(b);
  const double mean = g.A > 0.0 ? grown / g.A : 0.0;
  // P returns the growth relative to the area-weighted mean, so a following call continues from
  // this result.
  for (int b = 1; b <= g.Blocks; ++b) P(b) = mean > 0.0 ? w.BlockPastureGrown(b) / mean : 0.0;
  return residual;
}

void DistributePastureDemand() {
  const TModelWorkingArrays& w = W();
  double G = Redistribute(ProductivityWeights());
  // Kept before any fixed-yield adjustment overwrites the working arrays; the harvest reduction in
  // BalanceBlockPastureGrowth reads it.
  for (int b = 1; b <= kMaxBlocks; ++b) g.Eaten(b) = w.BlockPastureEaten(b);
  double R = 0.0;
  for (int b = 1; b <= g.Blocks; ++b) R += w.RemovedSuppBlockHarvest(b);
  G = AdjustForFixedCropYield(G) / g.A;
  if (!(G > 0.0)) return;
  PerBlock<double> P{};
  for (int b = 1; b <= g.Blocks; ++b) P(b) = w.BlockPastureGrown(b) / G;
  // Other methods keep the distribution made from the productivities alone.
  if (g.Method != 1 && g.Method != 2 && g.Method != 3 && g.Method != 5) return;
  PerType<double> a{}, bb{};
  if (w.ModelAnimalTypeCount == 1 || !(R > 0.0)) {
    // The coefficients are all 0 here, so harvest does not reduce the weights through f.
    BalanceBlockPastureGrowth(a, P);
  } else {
    // Outdoor pigs keep coefficient 0.
    for (int t = 1; t <= kAnimalTypes; ++t)
      if (t != kOutdoorPigs) {
        a(t) = kFirstCoefficient;
        bb(t) = kSecondCoefficient;
      }
    const PerType<double> r1 = BalanceBlockPastureGrowth(a, P);
    const PerType<double> r2 = BalanceBlockPastureGrowth(bb, P);
    for (int t = 1; t <= kAnimalTypes; ++t) {
      if (t == kOutdoorPigs) continue;
      // The second coefficient is kept only if its residual exceeds the first by at least the
      // step. Then bb is 0.7 and the last two runs use 0.56 and 0.63; otherwise bb is 0.5 and they
      // use 0.40 and 0.45. a must be set before bb is scaled.
      if (r2(t) - r1(t) < kResidualStep) bb(t) = a(t);
      a(t) = kLowCoefficientScale * bb(t);
      bb(t) = kHighCoefficientScale * bb(t);
    }
    BalanceBlockPastureGrowth(a, P);
    // The runs are cumulative: each starts from the P and the grown pasture of the one before, and
    // the arrays keep the result of this last one.
    BalanceBlockPastureGrowth(bb, P);
  }
  double grown = 0.0;
  for (int b = 1; b <= g.Blocks; ++b) grown += w.BlockPastureGrown(b) * Area(b);
  AdjustForFixedCropYield(grown);
}

// The cell's text of x rounded to a whole number, written into the cell's own storage.
void SetWhole(std::string& cell, double x) {
  char text[16];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, RoundToInt(x));
  // to_chars writes no terminating zero, so the length comes from its end pointer.
  cell.assign(text, end.ptr);
}

}  // namespace

void DistributeAnimalsToBlocks(TFarmDataV6& Farm, int Case) {
  TModelWorkingArrays& w = W();
  // Clearing comes before the early return, so a farm without grazed blocks ends with zeros rather
  // than the figures of an earlier run.
  ZeroDistribution();
  for (int b = 1; b <= kMaxBlocks; ++b) w.BlockPastureUtilisation(b) = 0.0;
  g = BlockDistributionState{};
  g.Blocks = std::min(Blocks(), ChildCountOfClass<TBlockV6>(&Farm));
  g.Method = Farm.RelProdMethod;
  for (int b = 1; b <= g.Blocks; ++b)
    if (Carries(b)) g.A += Area(b);
  if (!HasGrazedBlocks(Farm) || IsZero(g.A)) return;
  for (int b = 1; b <= g.Blocks; ++b) {
    if (!Carries(b)) continue;
    const TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, b - 1);
    PerType<double> shares{};
    for (int t = 1; t <= kAnimalTypes; ++t) shares(t) = Share(b, t);
    // Stored as a fraction. It must be set before the demand is distributed, because
    // PerUtilisation divides by it.
    w.BlockPastureUtilisation(b) =
        DefaultPastureUtilisation(w.BlockFinishingBeef(b), w.BlockFinishingDeer(b), w.BlockMerino(b),
                                  block.utilisation, shares, w.ModelBlockTypes(b) == kPigBlock) /
        100.0;
  }
  CalcBlockRelativeProductivity(Farm);
  DistributePastureDemand();
  StoreBlockPastureReportCells(Case, w.BlockPastureUtilisation);
}

void StoreBlockPastureReportCells(int Case, const PerBlock<double>& Utilisation) {
  const TModelWorkingArrays& w = W();
  TReportStringTables& r = ReportStringTables;
  for (int b = 1; b <= Blocks(); ++b) {
    const double u = Utilisation(b);
    const double harvest = w.RemovedSuppBlockHarvest(b);
    SetWhole(r.BlockPastureReportCells(Case, b, 1), w.BlockPastureEaten(b));
    SetWhole(r.BlockPastureReportCells(Case, b, 2), u * 100.0);
    SetWhole(r.BlockPastureReportCells(Case, b, 3), harvest);
    // Pasture grown is worked out again from the utilisation passed in: 8000 eaten at 0.8 with
    // 1000 harvested gives 8000 / 0.8 + 1000 = 11000.
    SetWhole(r.BlockPastureReportCells(Case, b, 4), u > 0.0 ? w.BlockPastureEaten(b) / u + harvest : harvest);
  }
}

void RebalanceBlockIntakes(TFarmDataV6& Farm, int Case, PerBlock<double>& Utilisation) {
  TModelWorkingArrays& w = W();
  const int blocks = std::min(Blocks(), ChildCountOfClass<TBlockV6>(&Farm));
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int m = 1; m <= 12; ++m) {
      double M = 0.0;
      for (int b = 1; b <= blocks; ++b) M += w.BlockPastureIntake(b, t, m) * Area(b);
      if (!(M > 0.0)) continue;
      // Scales a type's intakes in a month so that over the farm they add up to its demand,
      // keeping the proportions between blocks. An intake of 200 kg DM/ha on 10 ha against a
      // demand of 3000 kg gives f = 1.5, so 300 kg DM/ha.
      const double f = w.MonthlyPastureDemand(t, m) / M;
      for (int b = 1; b <= blocks; ++b) w.BlockPastureIntake(b, t, m) *= f;
    }
  for (int b = 1; b <= blocks; ++b) {
    w.BlockPastureEaten(b) = w.BlockPastureGrown(b) = 0.0;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      w.BlockAnimalPastureEaten(b, t) = w.BlockAnimalTypeShare(b, t) = 0.0;
      for (int m = 1; m <= 12; ++m) w.BlockAnimalPastureEaten(b, t) += w.BlockPastureIntake(b, t, m);
      w.BlockPastureEaten(b) += w.BlockAnimalPastureEaten(b, t);
    }
    w.BlockPastureGrown(b) = w.BlockPastureEaten(b);
    // Nothing eaten leaves the shares at 0 and avoids dividing by zero below.
    if (!IsPositive(w.BlockPastureEaten(b))) continue;
    PerType<double> shares{};
    for (int t = 1; t <= kAnimalTypes; ++t)
      shares(t) = w.BlockAnimalTypeShare(b, t) = w.BlockAnimalPastureEaten(b, t) / w.BlockPastureEaten(b) * 100.0;
    // The default utilisation depends on the animal shares, so pastoral blocks get it again from
    // the new ones before growth is divided by it. Other block types keep the caller's value.
    if (w.ModelBlockTypes(b) == kPastoral) {
      const TBlockV6& block = *ChildOfClass<TBlockV6>(&Farm, b - 1);
      Utilisation(b) = DefaultPastureUtilisation(w.BlockFinishingBeef(b), w.BlockFinishingDeer(b),
                                                 w.BlockMerino(b), block.utilisation, shares, false) /
                       100.0;
    }
    w.BlockPastureGrown(b) =
        (Utilisation(b) > 0.0 ? w.BlockPastureGrown(b) / Utilisation(b) : w.BlockPastureGrown(b)) +
        w.RemovedSuppBlockHarvest(b);
  }
  StoreBlockPastureReportCells(Case, Utilisation);
}

}  // namespace tarvo::farm
