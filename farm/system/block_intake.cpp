#include "farm/system/block_intake.h"

#include <algorithm>
#include <array>

#include "farm/blocks/crop_disposal.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/float_compare.h"
#include "farm/processes/block_nutrient_inputs.h"

// Inputs: ModelBlockCount, ModelBlockTypes, ModelBlockAreas, BlockAnimalTypeShare,
// BlockMonthlyAnimalPresence, BlockCropGrazingPresence, BlockRemovedSuppFeeding, BlockMerino,
// BlockFinishingBeef, BlockFinishingDeer, BlockTopographyClass, AnimalMonthlyME, AnimalTypePresent,
// MonthlyPastureDemand, BlockAnimalPastureEaten, the month shares and feed tables of the feed
// allocation, ImportedPaddockBlockDM, StoredPaddockBlockDM, RemovedPaddockBlockDM,
// AnimalDungExcreta, AnimalUrineExcreta, AnimalProductNutrients, AnimalNetProductNutrients,
// AnimalProductNutrientsFromPad, AnimalMineralNutrientsOnPad, MineralSupplementNutrient; crop
// blocks' FinalMonth, PriorAnimalSource and crop months; the crop DM farm animals eat on each block
// (BlockCropFeedDM of the crop feed tables, left by the crop pre-pass of the last feed pass).
// Writes: BlockPastureIntake, BlockDungExcreta, BlockUrineExcreta, BlockProductRemovalPerHa,
// BlockMineralBalancePerHa and the driver's block feeding shares.

namespace tarvo::farm {
namespace {

constexpr int kPastoral = 1, kFodderCrop = 2, kFruit = 4, kCrop = 5, kPigBlock = 6;
constexpr int kSheep = 3, kBeef = 4, kDeer = 5, kOutdoorPigs = 7;
constexpr int kNutN = 1;
constexpr int kBalancingPasses = 3;
constexpr int kCalendarMonths = 24;
constexpr int kFirstReportMonth = 13;
constexpr int kSteepTopography = 4;
constexpr double kMerinoBase = 0.66, kMerinoShare = 0.34;  // sheep on Merino blocks count less
constexpr double kSteepBase = 0.88, kSteepShare = 0.12;    // and on steep blocks
constexpr double kAbsentDemandWeight = 0.01;               // share of ME when no demand remains
constexpr double kHoursPerDay = 24.0;

TModelWorkingArrays& W() { return ModelWorkingArrays; }
BlockDistributionTotals g;
int gBlockRows = kMaxBlocks;  // block rows of g that may hold figures; the rest are zero
TBlockRowReach PastureIntakeRows;  // block rows of BlockPastureIntake a run can have written

int Blocks() { return std::clamp(W().ModelBlockCount, 0, kMaxBlocks); }
double Area(int b) { return W().ModelBlockAreas(b); }
bool PastoralLike(int b) { return W().ModelBlockTypes(b) == kPastoral || W().ModelBlockTypes(b) == kPigBlock; }
bool CropLike(int b) { return W().ModelBlockTypes(b) == kFodderCrop || W().ModelBlockTypes(b) == kCrop; }
// The pig model owns the pigs' excreta on outdoor-pig blocks.
bool PigModelCell(int b, int t) { return t == kOutdoorPigs && W().ModelBlockTypes(b) == kPigBlock; }
int NextCalendarMonth(int c) { return c >= 12 ? 1 : c + 1; }
int FirstCalendarMonth(const TBlockV6& block) { return NextCalendarMonth(block.FinalMonth); }
bool FedOrPresent(int b, int t, int c) {
  return W().BlockCropGrazingPresence(b, t, c) || W().BlockMonthlyAnimalPresence(b, t, c);
}
TBlockV6& BlockOf(TFarmDataV6& farm, int b) { return *ChildOfClass<TBlockV6>(&farm, b - 1); }
int CropMonthCount(const TBlockV6& block) {
  return std::min(ChildCountOfClass<TCropBlockMonthV6>(&block), kCalendarMonths);
}
const TCropBlockMonthV6& CropMonth(const TBlockV6& block, int j) {
  return *ChildOfClass<TCropBlockMonthV6>(&block, j - 1);
}
int BlocksOf(TFarmDataV6& farm) { return std::min(Blocks(), ChildCountOfClass<TBlockV6>(&farm)); }

void ScaleRowToPercent(BlockByType<double>& shares, int b) {
  double sum = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) sum += shares(b, t);
  if (sum > 0.0)
    for (int t = 1; t <= kAnimalTypes; ++t) shares(b, t) = shares(b, t) / sum * 100.0;
}

// Feed of a type and month that needs no pasture, MJ ME: the places off the paddocks, the crops and
// the supplements fed on paddocks.
double FeedOffPastureME(int t, int m) {
  const TModelWorkingArrays& w = W();
  const double shed = (w.ImportedShedME(t) + w.StoredShedME(t) + w.RemovedShedME(t)) * w.ShedMonthShare(t, m) +
                      w.CropShedME(t, m);
  const double feedPad =
      (w.ImportedFeedPadME(t) + w.StoredFeedPadME(t) + w.RemovedFeedPadME(t)) * w.FeedPadMonthShare(t, m) +
      w.CropFeedPadME(t, m);
  const double pad = (w.ImportedPadME(t) + w.StoredPadME(t) + w.RemovedPadME(t)) * w.PadMonthShare(t, m) +
                     w.CropPadME(t, m) + w.LeftoverPadME(t, m);
  const double crop = w.CropInSituME(t, m) + w.CropPaddockME(t, m);
  const double imported =
      w.ImportedPaddockME(t) * w.PaddockMonthShare(t, m) + w.ImportedPaddockMonthME(t, m) + w.LeftoverPaddockME(t, m);
  const double stored = w.StoredPaddockME(t) * w.MEMonthShare(t, m) + w.StoredPaddockMonthME(t, m);
  return shed + feedPad + pad + crop + imported + stored + w.RemovedPaddockMonthME(t, m);
}

}  // namespace

const BlockDistributionTotals& BlockIntakeTotals() { return g; }

void CalcBlockFeedingShares(TFarmDataV6& Farm, bool OnlyPastoral, BlockByType<double>& Shares) {
  const TModelWorkingArrays& w = W();
  const int blocks = BlocksOf(Farm);
  if (OnlyPastoral) {
    for (int b = 1; b <= blocks; ++b)
      if (w.ModelBlockTypes(b) == kPastoral)
        for (int t = 1; t <= kAnimalTypes; ++t) Shares(b, t) = w.BlockAnimalTypeShare(b, t);
    return;
  }
  Shares.Fill(0.0);
  const auto L = [&](int t, int m) { return w.AnimalMonthlyME(t, m) > 0.0 ? w.AnimalMonthlyME(t, m) : 1.0; };
  for (int b = 1; b <= blocks; ++b) {
    const int type = w.ModelBlockTypes(b);
    if (type == kPastoral || type == kFruit) {
      for (int t = 1; t <= kAnimalTypes; ++t) Shares(b, t) = w.BlockAnimalTypeShare(b, t);
      continue;
    }
    if (!CropLike(b)) continue;
    TBlockV6& block = BlockOf(Farm, b);
    int c = FirstCalendarMonth(block);
    AnimalShares V{};
    if (block.PriorAnimalSource == 1) GetGrazingAnimalShares(block, b, 0, c, V);
    for (int j = 1; j <= CropMonthCount(block); ++j) {
      const TCropBlockMonthV6& month = CropMonth(block, j);
      if (month.FCAnimalSource == 1) {
        if (month.Cropmanagement == 1 || month.Cropmanagement == 4) GetGrazingAnimalShares(block, b, j, c, V);
        if (month.Cropmanagement == 3 || month.Cropmanagement == 5) V.fill(0.0);
      }
      if (j >= kFirstReportMonth)
        for (int t = 1; t <= kAnimalTypes; ++t)
          if (FedOrPresent(b, t, c)) Shares(b, t) += L(t, c) * V[t];
      c = NextCalendarMonth(c);
    }
    ScaleRowToPercent(Shares, b);
  }
}

void SetBlockFeedingSharesIteration(TFarmDataV6& Farm, BlockByType<double>& Shares) {
  const TModelWorkingArrays& w = W();
  TypeByMonth<double> D{};
  double S = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    if (!w.AnimalTypePresent(t)) continue;
    for (int m = 1; m <= 12; ++m) {
      D(t, m) = std::max(0.0, w.AnimalMonthlyME(t, m) - FeedOffPastureME(t, m));
      S += D(t, m);
    }
  }
  if (!(S > 0.0)) return;
  const auto weight = [&](int t, int m) {
    return D(t, m) > 0.0 ? D(t, m) / S : kAbsentDemandWeight * w.AnimalMonthlyME(t, m);
  };
  const int blocks = BlocksOf(Farm);
  for (int b = 1; b <= blocks; ++b) {
    const int type = w.ModelBlockTypes(b);
    PerType<double> sum{};
    double total = 0.0;
    if (type == kPastoral || type == kFruit) {
      for (int m = 1; m <= 12; ++m)
        for (int t = 1; t <= kAnimalTypes; ++t)
          if (w.BlockRemovedSuppFeeding(b, t, m)) {
            sum(t) += weight(t, m);
            total += weight(t, m);
          }
      if (total > 0.0)
        for (int t = 1; t <= kAnimalTypes; ++t) Shares(b, t) = sum(t) / total * 100.0;
      continue;
    }
    if (!CropLike(b)) continue;
    const TBlockV6& block = BlockOf(Farm, b);
    PerType<bool> fed{};
    int c = FirstCalendarMonth(block);
    for (int j = 1; j <= kCalendarMonths; ++j) {
      if (j >= kFirstReportMonth)
        for (int t = 1; t <= kAnimalTypes; ++t)
          if (Shares(b, t) > 0.0 && FedOrPresent(b, t, c)) {
            fed(t) = true;
            sum(t) += weight(t, c);
            total += weight(t, c);
          }
      c = NextCalendarMonth(c);
    }
    if (total > 0.0) {
      for (int t = 1; t <= kAnimalTypes; ++t) Shares(b, t) = sum(t) / total * 100.0;
      continue;
    }
    // No demand left anywhere on the crop: the row follows the animals' ME in the months they are
    // fed there, as percent of the whole ME of the farm (which holds for the blocks after it).
    S = 0.0;
    for (int t = 1; t <= kAnimalTypes; ++t)
      for (int m = 1; m <= 12; ++m) S += w.AnimalMonthlyME(t, m);
    for (int t = 1; t <= kAnimalTypes; ++t) {
      double me = 0.0;
      c = FirstCalendarMonth(block);
      for (int j = 1; j <= kCalendarMonths; ++j) {
        if (j >= kFirstReportMonth && FedOrPresent(b, t, c)) me += w.AnimalMonthlyME(t, c);
        c = NextCalendarMonth(c);
      }
      Shares(b, t) = S > 0.0 ? me / S * 100.0 : 0.0;
    }
  }
}

void AllocateIntakeToBlocks() {
  TModelWorkingArrays& w = W();
  const int blocks = Blocks();
  const int rows = PastureIntakeRows.RowsToClear();
  for (int b = 1; b <= rows; ++b)
    for (int t = 1; t <= kAnimalTypes; ++t)
      if (!PigModelCell(b, t))
        for (int m = 1; m <= 12; ++m) w.BlockPastureIntake(b, t, m) = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double eaten = 0.0;
    for (int b = 1; b <= blocks; ++b) eaten += w.BlockAnimalPastureEaten(b, t);
    if (IsZero(eaten)) continue;
    const auto present = [&](int b, int m) { return w.BlockMonthlyAnimalPresence(b, t, m); };
    const auto target = [&](int b) { return w.BlockAnimalPastureEaten(b, t) * Area(b); };
    // Only the rows of the run's blocks are read: only they are cleared.
    std::array<std::array<double, 13>, kMaxBlocks + 1> X;
    for (int b = 1; b <= blocks; ++b) X[b].fill(0.0);
    for (int b = 1; b <= blocks; ++b) {
      double c = 0.0;
      for (int m = 1; m <= 12; ++m)
        if (present(b, m)) c += w.MonthlyPastureDemand(t, m);
      if (!(c > 0.0)) continue;
      for (int m = 1; m <= 12; ++m)
        if (present(b, m)) X[b][m] = target(b) * w.MonthlyPastureDemand(t, m) / c;
    }
    for (int pass = 0; pass < kBalancingPasses; ++pass) {
      for (int m = 1; m <= 12; ++m) {
        double C = 0.0;
        for (int b = 1; b <= blocks; ++b) C += X[b][m];
        const double f = C > 0.0 ? w.MonthlyPastureDemand(t, m) / C : 0.0;
        for (int b = 1; b <= blocks; ++b) X[b][m] = present(b, m) ? X[b][m] * f : 0.0;
      }
      for (int b = 1; b <= blocks; ++b) {
        double N = 0.0;
        for (int m = 1; m <= 12; ++m) N += X[b][m];
        const double f = N > 0.0 ? target(b) / N : 0.0;
        for (int m = 1; m <= 12; ++m) X[b][m] = present(b, m) ? X[b][m] * f : 0.0;
      }
    }
    for (int b = 1; b <= blocks; ++b)
      if (Area(b) > 0.0 && !PigModelCell(b, t))
        for (int m = 1; m <= 12; ++m)
          if (present(b, m)) w.BlockPastureIntake(b, t, m) = X[b][m] / Area(b);
  }
}

void SumBlockIntakes() {
  const TModelWorkingArrays& w = W();
  const int blocks = Blocks();
  // Only the rows of the blocks of a run are written: the rows cleared are those and any an earlier
  // run wrote.
  for (int b = 1; b <= std::max(gBlockRows, blocks); ++b) {
    g.BlockTypeMonthIntake.FillFirst(b, 0.0);
    g.BlockTypeMonthPastoralArea.FillFirst(b, 0.0);
  }
  gBlockRows = blocks;
  g.TypeMonthIntakeTotal.Fill(0.0);
  g.TypeMonthPastoralArea.Fill(0.0);
  g.TypeAnnualIntakeTotal.Fill(0.0);
  // What each block brings, read once; the sums run in locals, in the same order, from 0.
  std::array<double, kMaxBlocks + 1> area, imported, removed, stored;
  std::array<bool, kMaxBlocks + 1> pastoral;
  for (int b = 1; b <= blocks; ++b) {
    area[b] = Area(b);
    pastoral[b] = PastoralLike(b);
    imported[b] = w.ImportedPaddockBlockDM(b);
    removed[b] = w.RemovedPaddockBlockDM(b);
    stored[b] = w.StoredPaddockBlockDM(b);
  }
  const TCropFeedTables& crop = CropFeedTables;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double annual = g.TypeAnnualIntakeTotal(t);
    for (int m = 1; m <= 12; ++m) {
      const double paddockShare = w.PaddockMonthShare(t, m), removedShare = w.RemovedPaddockMonthShare(t, m),
                   meShare = w.MEMonthShare(t, m);
      double pastoralArea = g.TypeMonthPastoralArea(t, m), intake = g.TypeMonthIntakeTotal(t, m);
      for (int b = 1; b <= blocks; ++b) {
        if (pastoral[b] && w.BlockMonthlyAnimalPresence(b, t, m)) {
          g.BlockTypeMonthPastoralArea(b, t, m) = area[b];
          pastoralArea += area[b];
        }
        const double paddock = imported[b] * paddockShare + removed[b] * removedShare + stored[b] * meShare;
        const double x = (paddock * w.BlockAnimalTypeShare(b, t) / 100.0 + w.BlockPastureIntake(b, t, m) +
                          crop.BlockCropFeedDM(b, t, m)) *
                         area[b];
        g.BlockTypeMonthIntake(b, t, m) = x;
        intake += x;
        annual += x;
      }
      g.TypeMonthPastoralArea(t, m) = pastoralArea;
      g.TypeMonthIntakeTotal(t, m) = intake;
    }
    g.TypeAnnualIntakeTotal(t) = annual;
  }
}

void DistributeExcretaToBlocks() {
  TModelWorkingArrays& w = W();
  const int blocks = Blocks();
  // Excreta follow what the type ate on each block; in a month it ate nothing on the blocks they go
  // to the pastoral blocks it is on, so that none is lost.
  TypeByMonth<double> total{};
  TypeByMonth<bool> byIntake{};
  for (int t = 1; t <= kAnimalTypes; ++t)
    for (int m = 1; m <= 12; ++m) {
      byIntake(t, m) = g.TypeMonthIntakeTotal(t, m) > 0.0;
      total(t, m) = byIntake(t, m) ? g.TypeMonthIntakeTotal(t, m) : g.TypeMonthPastoralArea(t, m);
    }
  // Each cell is written once, as 0 plus its one share (the cleared cell the share was added to).
  // The type's excreta are read by month, nutrients side by side, so that the nutrients of a cell
  // are worked out together.
  std::array<std::array<double, kNutrients>, 13> dung, urine;  // months 1..12
  for (int t = 1; t <= kAnimalTypes; ++t) {
    bool any = false;  // a type with nothing to share out only clears its cells
    for (int m = 1; m <= 12; ++m) any = any || total(t, m) > 0.0;
    for (int m = 1; m <= 12 && any; ++m)
      for (int n = 1; n <= kNutrients; ++n) {
        dung[m][n - 1] = w.AnimalDungExcreta(t, n, m);
        urine[m][n - 1] = w.AnimalUrineExcreta(t, n, m);
      }
    for (int b = 1; b <= blocks; ++b) {
      if (PigModelCell(b, t)) continue;
      const double area = Area(b);
      for (int m = 1; m <= 12; ++m) {
        double f = 0.0;
        if (total(t, m) > 0.0 && area > 0.0)
          f = (byIntake(t, m) ? g.BlockTypeMonthIntake(b, t, m) : g.BlockTypeMonthPastoralArea(b, t, m)) /
              total(t, m);
        double* dungCell = &w.BlockDungExcreta(b, t, m, 1);
        double* urineCell = &w.BlockUrineExcreta(b, t, m, 1);
        if (f == 0.0) {
          std::fill_n(dungCell, kNutrients, 0.0);
          std::fill_n(urineCell, kNutrients, 0.0);
          continue;
        }
        for (int k = 0; k < kNutrients; ++k) dungCell[k] = 0.0 + dung[m][k] * f / area;
        for (int k = 0; k < kNutrients; ++k) urineCell[k] = 0.0 + urine[m][k] * f / area;
      }
    }
  }
}

void TransferCropGrazingExcreta(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = W();
  const int blocks = BlocksOf(Farm);
  for (int b = 1; b <= blocks; ++b) {
    if (!CropLike(b)) continue;
    const TBlockV6& block = BlockOf(Farm, b);
    for (int j = kFirstReportMonth; j <= CropMonthCount(block); ++j) {
      const double h = CropMonth(block, j).FCGrazingTime;
      if (!(h > 0.0)) continue;
      int c = block.FinalMonth + j - 12;
      if (c > 12) c -= 12;
      if (c < 1 || c > 12) continue;
      const double moved = 1.0 - std::min(h, kHoursPerDay) / kHoursPerDay;
      for (int t = 1; t <= kAnimalTypes; ++t) {
        if (!(w.AnimalMonthlyME(t, c) > 0.0)) continue;
        PerBlock<double> weight{};
        double total = 0.0;
        for (int p = 1; p <= blocks; ++p)
          if (PastoralLike(p) && Area(p) > 0.0) {
            weight(p) = w.BlockUrineExcreta(p, t, c, kNutN) * Area(p);
            total += weight(p);
          }
        if (!(total > 0.0)) continue;
        for (int n = 1; n <= kNutrients; ++n) {
          const double u = moved * w.BlockUrineExcreta(b, t, c, n);
          const double v = moved * w.BlockDungExcreta(b, t, c, n);
          w.BlockUrineExcreta(b, t, c, n) -= u;
          w.BlockDungExcreta(b, t, c, n) -= v;
          for (int p = 1; p <= blocks; ++p) {
            if (!(weight(p) > 0.0)) continue;
            const double share = Area(b) / Area(p) * weight(p) / total;
            w.BlockUrineExcreta(p, t, c, n) += u * share;
            w.BlockDungExcreta(p, t, c, n) += v * share;
          }
        }
      }
    }
  }
}

void CalcBlockAnimalProductRemoval() {
  TModelWorkingArrays& w = W();
  w.BlockProductRemovalPerHa.Fill(0.0);
  w.BlockMineralBalancePerHa.Fill(0.0);
  const int blocks = Blocks();
  BlockByType<double> I{};
  PerType<double> Y{};
  for (int b = 1; b <= blocks; ++b)
    for (int t = 1; t <= kAnimalTypes; ++t) {
      for (int m = 1; m <= 12; ++m) I(b, t) += g.BlockTypeMonthIntake(b, t, m);
      if (!(I(b, t) > 0.0)) continue;
      double f = 1.0;
      const double share = w.BlockAnimalTypeShare(b, t) / 100.0;
      if (t == kSheep && w.BlockMerino(b))
        f = kMerinoBase + kMerinoShare * (1.0 - share);
      else if (t == kSheep && w.BlockTopographyClass(b) == kSteepTopography)
        f = kSteepBase + kSteepShare * (1.0 - share);
      if (t == kBeef && w.BlockFinishingBeef(b)) f *= 1.0 + share;
      if (t == kDeer && w.BlockFinishingDeer(b)) f *= 1.0 + share;
      I(b, t) *= f;
      Y(t) += I(b, t);
    }
  for (int b = 1; b <= blocks; ++b) {
    for (int t = 1; t <= kAnimalTypes; ++t) {
      if (!(Y(t) > 0.0)) continue;
      const double r = I(b, t) / Y(t);
      for (int n = 1; n <= kNutrients; ++n) {
        const double product = w.AnimalProductNutrients(t, n);
        if (product > 0.0)
          w.BlockProductRemovalPerHa(b, n) +=
              w.AnimalNetProductNutrients(t, n) * (product - w.AnimalProductNutrientsFromPad(t, n)) / product * r;
        w.BlockMineralBalancePerHa(b, n) +=
            (w.MineralSupplementNutrient(t, n) - w.AnimalMineralNutrientsOnPad(t, n)) * r;
      }
    }
    // A block of no area (a fodder-crop copy) has nothing per ha.
    for (int n = 1; n <= kNutrients; ++n) {
      const double a = Area(b);
      w.BlockProductRemovalPerHa(b, n) = a > 0.0 ? w.BlockProductRemovalPerHa(b, n) / a : 0.0;
      w.BlockMineralBalancePerHa(b, n) = a > 0.0 ? w.BlockMineralBalancePerHa(b, n) / a : 0.0;
    }
  }
}

}  // namespace tarvo::farm
