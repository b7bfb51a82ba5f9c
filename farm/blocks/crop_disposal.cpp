/*
 * Splits crop material that leaves the standing crop into its parts and adds each part to the crop
 * model outputs, the farm feed tables or the model's working arrays. DisposeCropPool empties a
 * whole pool by its residue treatment, while DefoliateCrop takes a share by grazing or cutting and
 * hands cuts to CalcCropSupplementsMade, which turns the shares planned by
 * PlanCropSupplementShares into feed. The feed tables are shared by the blocks and only add up, so
 * ClearCropFeedTables has to run before a new pass. Months 1 to 12 are a warm-up year; feed,
 * excreta and supplements are booked from month 13 on.
 */
#include "farm/blocks/crop_disposal.h"

#include <algorithm>

#include "farm/blocks/crop_pool.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"

namespace tarvo::farm {

TCropFeedTables CropFeedTables;

namespace {
TBlockRowReach CropFeedBlockRows;
}  // namespace

// Cleared where they stand (three times a run): the block tables only as far as a run can have
// written them, the farm tables whole.
void ClearCropFeedTables() {
  TCropFeedTables& f = CropFeedTables;
  // Asked once and used for both block tables, so that they are cleared to the same depth.
  const int rows = CropFeedBlockRows.RowsToClear();
  ZeroBlockRows<0>(f.BlockCropFeedDM, rows);
  ZeroBlockRows<0>(f.BlockCropFeedNutrients, rows);
  for (auto* t : {&f.CropFeedDM, &f.CropFeedME}) t->Fill(0.0);
  f.CropFeedNutrients.Fill(0.0);
  f.SuppFedDM.Fill(0.0);
  f.SuppFedME.Fill(0.0);
  f.SuppFedNutrients.Fill(0.0);
  f.SuppFeedingLoss.Fill(0.0);
  f.DigestibleFeedTotal = 0;
  f.ExportedSupplementNutrients.Fill(0.0);
  // A member added to the struct changes its size, and the check below then stops the build until
  // the member is cleared here and counted there.
  for (auto* t : {&f.NonFarmGrazedDM, &f.NonFarmGrazedIndigestibleDM, &f.FedCropFreshA, &f.FedCropFreshB,
                  &f.FedDMTotal, &f.FedDigestDMTotal})
    t->Fill(0.0);
  // Every member is cleared above.
  static_assert(sizeof(TCropFeedTables) ==
                sizeof f.BlockCropFeedDM + 2 * sizeof f.CropFeedDM + sizeof f.CropFeedNutrients +
                    2 * sizeof f.SuppFedDM + sizeof f.SuppFedNutrients + sizeof f.SuppFeedingLoss +
                    sizeof f.DigestibleFeedTotal + sizeof f.ExportedSupplementNutrients +
                    6 * sizeof f.NonFarmGrazedDM + sizeof f.BlockCropFeedNutrients);
  // These tables belong to the model state, so the size check above does not cover them.
  auto& w = ModelWorkingArrays;
  for (auto* t : {&w.CropShedME, &w.CropFeedPadME, &w.CropPadME, &w.CropPaddockME, &w.CropInSituME})
    t->Fill(0.0);
}

namespace {

// Guards the lookups below, which answer 0 for a place, type or month outside the tables. The
// month is a month of the year: calendar month 13 is refused, not taken as month 1.
bool InFeedTable(int place, int t, int m) {
  return place >= PlaceMilkingShed && place <= PlaceInSitu && t >= 1 && t <= 8 && m >= 1 && m <= 12;
}

// Crop fed to farm animals: the weights of the crop's mean digestibility, and the flag that feed
// is placed on the paddocks, which asks the driver for a second feed pass.
void AddFedCrop(int t, double dm, double digestibility, bool onPaddocks) {
  CropFeedTables.FedDMTotal(t) += dm;
  // Digestibility is a percentage, so this is kg times %. 1000 kg at 80 % and 500 kg at 50 % give
  // 105000, which over the 1500 kg of FedDMTotal is a mean of 70 %.
  CropFeedTables.FedDigestDMTotal(t) += dm * digestibility;
  if (onPaddocks && dm > 0) ModelWorkingArrays.FeedRerunFlag = true;
}

}  // namespace

// The in situ crop has its own table without a place. The supplement tables end at place 4, so
// place 5 must be turned aside before they are indexed.
double CropFedDM(int Place, int Type, int Month) {
  if (!InFeedTable(Place, Type, Month)) return 0.0;
  const auto& f = CropFeedTables;
  return Place == PlaceInSitu ? f.CropFeedDM(Type, Month) : f.SuppFedDM(Place, Type, Month);
}

double CropFedME(int Place, int Type, int Month) {
  if (!InFeedTable(Place, Type, Month)) return 0.0;
  const auto& f = CropFeedTables;
  return Place == PlaceInSitu ? f.CropFeedME(Type, Month) : f.SuppFedME(Place, Type, Month);
}

double CropFedNutrient(int Place, int Type, int Nutrient, int Month) {
  if (!InFeedTable(Place, Type, Month) || Nutrient < 1 || Nutrient > NutrientCount) return 0.0;
  const auto& f = CropFeedTables;
  // The two tables order their indexes differently: nutrient before month in situ, month before
  // nutrient for the supplements.
  return Place == PlaceInSitu ? f.CropFeedNutrients(Type, Nutrient, Month)
                              : f.SuppFedNutrients(Place, Type, Month, Nutrient);
}

double BlockCropFeedDMPerHa(int Block, int Type, int Month) {
  // PlaceInSitu is passed only to reuse the range check on type and month; the place itself plays
  // no part here.
  if (Block < 1 || Block > kMaxBlocks || !InFeedTable(PlaceInSitu, Type, Month)) return 0.0;
  return CropFeedTables.BlockCropFeedDM(Block, Type, Month);
}

double BlockCropFeedNutrientPerHa(int Block, int Nutrient) {
  if (Block < 1 || Block > kMaxBlocks || Nutrient < 1 || Nutrient > NutrientCount) return 0.0;
  return CropFeedTables.BlockCropFeedNutrients(Block, Nutrient);
}

void ClearCropModelOutputs(CropModelOutputs& out) {
  // The assignment below resets the whole struct, so this row is set aside and put back.
  const auto ghg = out.CropGHGCategoryRow;
  out = CropModelOutputs{};
  out.CropGHGCategoryRow = ghg;
}

// The result is the step between two development fractions, with anything above 0.95 counted as 1.
// Development 0.97 after 0.80 gives 1 - 0.80 = 0.20, and 0.99 in the month after gives 1 - 1 = 0,
// so the steps of a crop that passes 0.95 add up to 1.
double GetCropFraction(int Code, int CropAge, bool FullyDeveloped, double Development,
                       double PreviousDevelopment) {
  if (Code == CultivatedFallowCrop || Code == BareGroundCrop || FullyDeveloped) return 0.0;
  // Comes after the test above, so a pasture marked fully developed returns 0, not 1.
  if (Code == GrazedPastureCrop) return 1.0;
  const double d = Development > 0.95 ? 1.0 : Development;
  const double p = PreviousDevelopment > 0.95 ? 1.0 : PreviousDevelopment;
  // In the first month the previous value is ignored and the whole development counts as growth.
  const double f = CropAge == 1 ? d : d - p;
  return std::max(f, 0.0);
}

namespace {

// Share of each nutrient of burnt residues that goes up in smoke; the rest is ash.
double BurntOfftakeShare(int k) { return BurntResidueFractions[k]; }

}  // namespace

// The grazed case returns early and leaves PoolDM and Pool as GrazeCropPool hands them back. The
// other cases reach the end, where both are set to 0.
void SplitCropPoolByTreatment(int Treatment, double& PoolDM, CropVector& Pool, CropPoolSplit& split,
                              double Digestibility, double ME) {
  // Parts that a treatment does not fill stay 0, so DisposeCropPool can file the parts without
  // asking which treatment applied.
  split = CropPoolSplit{};
  switch (Treatment) {
    case 2: {
      // What the animals eat leaves the pool through its parts (products, dung, urine and the
      // indigestible part returned as residue): it is no offtake as well.
      CropGrazing g;
      GrazeCropPool(PoolDM, Pool, g, Digestibility, ME, 1.0);
      split.Digestible = g.Digestible;
      split.AnimalProduct = g.ToProduct;
      split.Dung = g.Dung;
      split.Urine = g.Urine;
      split.ToSoil = g.Indigestible;
      split.EatenDM = g.DigestibleDM;
      split.EatenME = g.ME;
      return;
    }
    // A pool of 50 kg N gives 45 kg of offtake and returns 5 kg to the soil.
    case 4:
      for (int k = 1; k <= NutrientCount; ++k) {
        split.Offtake[k] = 0.9 * Pool[k];
        split.ToSoil[k] = 0.1 * Pool[k];
      }
      break;
    case 3:
      for (int k = 1; k <= NutrientCount; ++k) {
        split.Offtake[k] = BurntOfftakeShare(k) * Pool[k];
        // Taken as the remainder, so that offtake and ash add up to the pool.
        split.Ash[k] = Pool[k] - split.Offtake[k];
      }
      break;
    // Treatments 0 and 1 end here too. CropWalk sets 0 once a crop is finished, so a later
    // disposal returns its pool to the soil.
    default:
      split.ToSoil = Pool;
      break;
  }
  Pool = CropVector{};
  PoolDM = 0.0;
}

void DisposeCropPool(CropDisposalContext& ctx, int Code, int Month, int Treatment, CropVector& Pool,
                     double& PoolDM, double Digestibility, double ME, const PerType<double>& AnimalShares,
                     int MonthOfYear) {
  CropPoolSplit s;
  SplitCropPoolByTreatment(Treatment, PoolDM, Pool, s, Digestibility, ME);
  // Files the residue under the following month and empties s.ToSoil, which must not be read after
  // this call.
  GetCropCodeFactor(ctx.Out, Code, Month, s.ToSoil);
  AddCropNutrientsCurrentYear(ctx.Out, Month, s.AnimalProduct);
  // The sum of the shares filed on the block. It is 0 in the warm-up year or when results are not
  // stored, and then all dung and urine count as offtake below.
  const double placed = DistributeCropNutrients(Month, MonthOfYear, ctx.BlockNo, s.Dung, s.Urine,
                                                AnimalShares, ctx.StoreResults);
  // Dung and urine that no animal type leaves on the block go with the animals.
  const double away = std::max(0.0, 1.0 - placed);
  // With shares adding up to 0.7, 30 % of the dung and urine joins the offtake. Treatments without
  // grazing have neither, so their offtake is unchanged.
  for (int k = 1; k <= NutrientCount; ++k) s.Offtake[k] += away * (s.Dung[k] + s.Urine[k]);
  AddCropNutrientsB(ctx.Out, Month, s.Offtake);
  // Needed for the grazed case, in which the split does not empty the pool itself.
  Pool = CropVector{};
  PoolDM = 0.0;
}

void DefoliateCrop(CropDisposalContext& ctx, const TBlockV6& Block, const CropDefoliationCall& d,
                   const PerType<double>& AnimalShares, CropVector& Removed, CropVector& Material,
                   double& MaterialDM, int PreviousMonthCrop) {
  // Cleared first, so that a method other than 1 or 2 reports that nothing was taken.
  Removed = CropVector{};
  CropVector taken{};  // what leaves and does not come back as residue
  // Under these managements the defoliation still changes the crop's own balance, but no grazed
  // feed is spread over the feed tables and no supplement is made from a cut.
  const bool managed = d.DefolMan >= 1 && d.DefolMan <= 3;
  if (d.Defolmethod == 2) {
    CropGrazing g;
    GrazeCropPool(MaterialDM, Material, g, d.Digestibility, d.ME, d.Share);
    Removed = g.Eaten;
    // Removed is the full amount eaten, which the caller can subtract from its pool; taken leaves
    // out what returns as residue. With 10 kg N eaten and 2 kg indigestible, Removed is 10 and
    // taken is 8.
    for (int k = 1; k <= NutrientCount; ++k) taken[k] = g.Eaten[k] - g.Indigestible[k];
    // GetCropCodeFactor empties the vector it files, so it is given a copy.
    CropVector indigestible = g.Indigestible;
    GetCropCodeFactor(ctx.Out, d.Code, d.Month, indigestible);
    AddCropValue(ctx.Out, d.Month, g.Dung[kCropN]);
    if (d.FarmAnimals) {
      if (d.Month > 12) {
        if (!managed && ctx.BlockNo >= 1 && ctx.BlockNo <= 30) {
          SpreadCropAmounts(ctx.BlockNo, d.Month, d.MonthOfYear, g.Digestible, AnimalShares, g.ME,
                            g.DigestibleDM);
          // SpreadCropAmounts applies the block area itself, while AddFedCrop expects kg for the
          // block. 2000 kg/ha at a share of 0.5 on 10 ha is 10000 kg.
          const double area = ModelWorkingArrays.ModelBlockAreas(ctx.BlockNo);
          for (int t = 1; t <= 8; ++t)
            if (!IsZero(AnimalShares(t)))
              AddFedCrop(t, g.DigestibleDM * AnimalShares(t) * area, d.Digestibility, true);
        }
        AddWeightedNutrients(ctx.Out, AnimalShares, g.DigestibleDM);
      }
    } else {
      const bool pastureBefore = PreviousMonthCrop == GrazedPastureCrop || PreviousMonthCrop == PastureCrop;
      // The accumulator uses the month only to tell the reporting year, so the step back matters
      // in month 13 alone: after pasture it becomes 12 and the product is not counted.
      AddCropNutrientsCurrentYear(ctx.Out, d.Month > 1 && pastureBefore ? d.Month - 1 : d.Month, g.ToProduct);
      DistributeCropNutrients(d.Month, d.MonthOfYear, ctx.BlockNo, g.Dung, g.Urine, AnimalShares,
                              ctx.StoreResults);
      if (d.Month > 12) {
        const double indigestibleShare = 1.0 - METoDigestibility(d.ME) / 100.0;
        // The grazing hands on kg DM/ha; the greenhouse-gas accounts take the farm's kg DM.
        const bool block = ctx.BlockNo >= 1 && ctx.BlockNo <= 30;
        // An area of 0 for a block number outside 1 to 30 keeps such a block out of both farm
        // sums.
        const double area = block ? ModelWorkingArrays.ModelBlockAreas(ctx.BlockNo) : 0.0;
        for (int t = 1; t <= 8; ++t) {
          CropFeedTables.NonFarmGrazedDM(t) += g.DigestibleDM * AnimalShares(t) * area;
          CropFeedTables.NonFarmGrazedIndigestibleDM(t) +=
              indigestibleShare * g.DigestibleDM * AnimalShares(t) * area;
        }
        AddCropTotal(ctx.Out, g.DigestibleDM);
      }
    }
  } else if (d.Defolmethod == 1) {
    double cutDM = 0.0;
    CropVector kept{};
    SplitCropResidueRemoval(MaterialDM, cutDM, Material, Removed, kept, 100.0, d.Share);
    // A cut has no indigestible part to give back, so all that is removed counts as taken; the
    // part kept on the block goes to the soil as residue.
    taken = Removed;
    GetCropCodeFactor(ctx.Out, d.Code, d.Month, kept);
    if (!managed && d.Month >= 1 && d.Month <= CropCalendarMonths) {
      // The month children count from 0, so month 13 is child 12. Without a child for the month no
      // supplement is made.
      const auto* month = ChildOfClass<TCropBlockMonthV6>(&Block, d.Month - 1);
      if (month)
        CalcCropSupplementsMade(ctx.Out, *month, ctx.BlockNo, d.Month, AnimalShares, d.Flag,
                                ModelWorkingArrays.ModelBlockAreas(ctx.BlockNo), Removed,
                                METoDigestibility(d.ME), d.FreshYield, cutDM * d.ME, cutDM, d.DefolDestin,
                                Block.BlockType, d.MonthOfYear);
    }
  }
  if (d.Month >= 1 && d.Month <= CropCalendarMonths)
    for (int k = 1; k <= NutrientCount; ++k) ctx.Out.Defoliated[d.Month][k] += taken[k];
}

namespace {

int NextMonthOfYear(int m) { return m >= 12 ? 1 : m + 1; }

// The animal-type shares of a cut crop for destinations 1..4 and 7.
PerType<double> CutAnimalShares(const TCropBlockMonthV6& c, int BlockNo, int BlockType) {
  // The shares come from one of three sources: the percentages entered for the cut, the block's
  // own animal shares on a fodder block with a rotation area, or else the farm's stock units.
  PerType<double> s;
  if (!c.FCStockRatio) {
    // The order must follow the animal types 1 to 8; entry 0 only fills the unused index.
    const int32_t su[9] = {0,          c.FCSUdairy,      c.FCSUdairyrep,    c.FCSUsheep, c.FCSUbeef,
                           c.FCSUdeer, c.FCSUDairyGoats, c.FCSUOutdoorPigs, c.FCSUother};
    for (int t = 1; t <= 8; ++t) s(t) = su[t] / 100.0;
  } else if (BlockType == 2 && ModelWorkingArrays.ModelFodderRotationArea > 0) {
    for (int t = 1; t <= 8; ++t) s(t) = ModelWorkingArrays.BlockAnimalTypeShare(BlockNo, t) / 100.0;
  } else {
    double sum = 0.0;
    for (int t = 1; t <= 8; ++t) sum += ModelWorkingArrays.AnimalTypeStockUnits(t);
    // A farm without stock units gets shares of 0 instead of a division by 0.
    for (int t = 1; t <= 8; ++t) s(t) = sum > 0 ? ModelWorkingArrays.AnimalTypeStockUnits(t) / sum : 0.0;
  }
  return s;
}

// Unmet requirement of a type in a month at a destination: its ME requirement less the crop
// supplement ME it already gets there.
double FeedGap(int t, int month, int dest) {
  const auto& w = ModelWorkingArrays;
  // A type that is not on the blocks in the month cannot be fed there, so it has no gap.
  if (dest == DestPastoralBlocks && !w.AnimalOnBlocks(t, month)) return 0.0;
  // SuppFedME already holds the cuts booked earlier, so the order in which cuts are handled
  // affects where the next one goes. A need of 5000 MJ with 1200 supplied leaves 3800; with 6000
  // supplied it leaves 0.
  return std::max(w.AnimalMonthlyME(t, month) - CropFeedTables.SuppFedME(dest, t, month), 0.0);
}

}  // namespace

// Fills the fraction of the cut fed in each month of the year, to each type, at each place. In the
// warm-up year the table and the exported fraction both stay 0.
void PlanCropSupplementShares(const TCropBlockMonthV6& CropMonth, int BlockNo, int Month,
                              CropSupplementShares& Shares, double& ExportedFraction,
                              const PerType<double>& AnimalShares, bool Flag, int DefolDestin, int BlockType,
                              int MonthOfYear) {
  Shares.Fill(0.0);
  ExportedFraction = 0.0;
  if (Month < 13) return;
  const int moy = std::clamp(MonthOfYear, 1, 12);
  if (DefolDestin >= DestMilkingShed && DefolDestin <= DestPastoralBlocks) {
    const PerType<double> s = Flag ? AnimalShares : CutAnimalShares(CropMonth, BlockNo, BlockType);
    if (!CropMonth.CropStored) {
      // A cut that is not stored is fed whole in the month it is made.
      for (int t = 1; t <= 8; ++t) Shares(moy, t, DefolDestin) = s(t);
      return;
    }
    for (int t = 1; t <= 8; ++t) {
      double gaps = 0.0;
      for (int m = 1; m <= 12; ++m) gaps += FeedGap(t, m, DefolDestin);
      // A stored cut follows the gaps. For a share of 0.6 and gaps of 100 and 300 MJ, the two
      // months get 0.15 and 0.45; without any gap each month gets 0.6 / 12 = 0.05.
      for (int m = 1; m <= 12; ++m)
        Shares(m, t, DefolDestin) = gaps > 0 ? s(t) * FeedGap(t, m, DefolDestin) / gaps : s(t) / 12.0;
    }
  } else if (DefolDestin == DestMultiplePlaces) {
    ExportedFraction = std::min(CropMonth.FCExported / 100.0, 1.0);
    // The entered percentages apply to what stays on the farm: with 20 % exported, a place given
    // 50 % receives 0.5 * 0.8 = 0.4 of the cut.
    const double kept = 1.0 - ExportedFraction;
    if (kept > 0)
      for (int t = 1; t <= 7; ++t)
        for (int d = 1; d <= 4; ++d) Shares(moy, t, d) = CropMonth.GetCropMonPlace(t, d) * kept / 100.0;
  } else if (DefolDestin == DestStoredThenFed) {
    ExportedFraction = std::min(CropMonth.FCExported / 100.0, 1.0);
    const double kept = 1.0 - ExportedFraction;
    if (kept > 0) {
      const PerType<double> s = CutAnimalShares(CropMonth, BlockNo, BlockType);
      // Storage month 1 is the first month of the year on a fodder block and the month of the cut
      // elsewhere. A cut in month 11 fills months 11, 12, 1 and so on.
      int m = BlockType == 2 ? 1 : moy;
      for (int i = 1; i <= 12; ++i, m = NextMonthOfYear(m))
        for (int t = 1; t <= 8; ++t)
          for (int d = 1; d <= 4; ++d)
            Shares(m, t, d) = CropMonth.GetCropMonStorage(t, i, d) * kept * s(t) / 100.0;
    }
  } else {
    // Export, and any destination not named above, sends the whole cut off the farm.
    ExportedFraction = 1.0;
  }
}

// Turns the planned fractions into kg for the farm, adds them to the feed tables and then books
// the nutrients of the cut as kept or exported. Cut, CutDM and CutME are per ha, so each is
// multiplied by Area.
void CalcCropSupplementsMade(CropModelOutputs& Out, const TCropBlockMonthV6& CropMonth, int BlockNo,
                             int Month, const PerType<double>& AnimalShares, bool Flag, double Area,
                             const CropVector& Cut, double Digestibility, double FreshYield, double CutME,
                             double CutDM, int DefolDestin, int BlockType, int MonthOfYear) {
  auto& w = ModelWorkingArrays;
  auto& f = CropFeedTables;
  CropSupplementShares shares;
  double x = 0.0;
  PlanCropSupplementShares(CropMonth, BlockNo, Month, shares, x, AnimalShares, Flag, DefolDestin, BlockType,
                           MonthOfYear);
  if (Month < 13) return;
  const bool spread = DefolDestin == DestPastoralBlocks || DefolDestin == DestMultiplePlaces ||
                      DefolDestin == DestStoredThenFed;
  // Area of the blocks that carry each type in each month and receive the fed crop.
  TypeByMonth<double> area;
  if (spread)
    for (int b = 1; b <= w.ModelBlockCount && b < static_cast<int>(kBlockDim); ++b) {
      // The same test of block type and presence is repeated where the feed is spread. The two
      // must agree, or the amounts per ha no longer add up to the feed given out.
      if (w.ModelBlockTypes(b) != 1 && w.ModelBlockTypes(b) != 6) continue;
      for (int t = 1; t <= 8; ++t)
        for (int m = 1; m <= 12; ++m)
          if (w.BlockMonthlyAnimalPresence(b, t, m)) area(t, m) += w.ModelBlockAreas(b);
    }
  if (x < 1) {
    for (int t = 1; t <= 8; ++t)
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 4; ++d) {
          const double s = shares(m, t, d);
          if (!(s > 0)) continue;
          // The part of the offered feed that is eaten. A share of 0.5 of 4000 kg/ha from 2 ha,
          // fed off the blocks, gives 0.5 * 0.85 * 4000 * 2 = 3400 kg.
          const double use = d == DestPastoralBlocks ? 0.75 : 0.85;
          const double fed = s * use * CutDM * Area;
          f.SuppFedDM(d, t, m) += fed;
          f.SuppFedME(d, t, m) += s * use * CutME * Area;
          for (int k = 1; k <= NutrientCount; ++k) f.SuppFedNutrients(d, t, m, k) += s * use * Cut[k] * Area;
          f.DigestibleFeedTotal += fed * Digestibility;
          AddFedCrop(t, fed, Digestibility, d == DestPastoralBlocks);
          if (d < DestPastoralBlocks) {
            // The 0.15 is the rest of the 0.85 above and has to change with it. This table has no
            // row for place 4.
            for (int k = 1; k <= NutrientCount; ++k) f.SuppFeedingLoss(d, k) += s * 0.15 * Cut[k] * Area;
          } else if (area(t, m) > 0) {  // no receiving block: nothing to spread it over
            for (int b = 1; b <= w.ModelBlockCount && b < static_cast<int>(kBlockDim); ++b) {
              if ((w.ModelBlockTypes(b) != 1 && w.ModelBlockTypes(b) != 6) ||
                  !w.BlockMonthlyAnimalPresence(b, t, m))
                continue;
              // 6000 kg over receiving blocks of 20 and 10 ha is 200 kg/ha on each, so 4000 and
              // 2000 kg.
              f.BlockCropFeedDM(b, t, m) += fed / area(t, m);
              // The use factor is left out here, so the nutrients of feed that is not eaten count
              // on the block as well.
              for (int k = 1; k <= NutrientCount; ++k)
                f.BlockCropFeedNutrients(b, k) += s * Cut[k] * Area / area(t, m);
            }
          }
        }
  }
  // The type's share of the cut: its shares summed over the months and places the cut is fed in
  // (net of the exported part), so that a stored cut and the two destinations that name no single
  // place count whole, and nothing is read beyond the four places.
  for (int t = 1; t <= 8; ++t) {
    double st = 0.0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 4; ++d) st += shares(m, t, d);
    if (CutDM * Area > 0) {
      Out.CropGHGCategoryRow[t] += CutDM * Area * st;
      if (spread) {
        f.FedCropFreshA(t) += FreshYield * Area * st;
        f.FedCropFreshB(t) += FreshYield * Area * st;
      }
    }
  }
  Out.CropGHGCategoryRow[11] += CutDM * Area * x;
  // The cut is kg/ha of the block; the budget rows and the farm table take kg for the block.
  for (int k = 1; k <= NutrientCount; ++k) {
    // With 50 kg/ha on 4 ha and a quarter exported, 50 of the 200 kg are exported and 150 stay.
    const double cut = Cut[k] * Area;
    f.ExportedSupplementNutrients(k) += cut * x;
    Out.CropExportedNutrients[k] += cut * x;
    Out.CropCutSupplementNutrients[k] += cut * (1.0 - x);
  }
}

void AddCropNutrients(CropModelOutputs& out, int Month, CropVector& v) {
  if (Month >= 1 && Month <= CropCalendarMonths)
    for (int k = 1; k <= NutrientCount; ++k) out.HarvestedProduct[Month][k] += v[k];
  // Emptied even when the month lies outside the calendar, so the caller cannot file the same
  // nutrients twice.
  v = CropVector{};
}

void AddCropNutrientRow(CropModelOutputs& out, int Code, int Month, CropVector& v) {
  // Roots count in the month after the event, so months 0 to 23 fill rows 1 to 24. A return from
  // month 24 has no row, but its vector is emptied all the same.
  if (Month >= 0 && Month < CropCalendarMonths) {
    for (int k = 1; k <= NutrientCount; ++k) out.RootReturn[Month + 1][k] += v[k];
    // Set, not summed: the last crop filed for a month decides the factor.
    out.RootReturnNFactor[Month + 1] =
        (Code == CloverSeedCrop || Code == RyegrassSeedCrop || Code == PastureCrop)
            ? 0.3
            : CropParameter(Code, 9) * 10.0 / 100.0;
  }
  v = CropVector{};
}

void GetCropCodeFactor(CropModelOutputs& out, int Code, int Month, CropVector& v) {
  if (Month >= 0 && Month < CropCalendarMonths) {
    for (int k = 1; k <= NutrientCount; ++k) out.ResidueReturn[Month + 1][k] += v[k];
    double f = CropParameter(Code, 10);
    if (Code == CloverSeedCrop || Code == RyegrassSeedCrop || Code == GrazedPastureCrop ||
        Code == PastureCrop)
      f = 2.5;
    else if (Code == AnnualRyegrassCrop)
      f = 2.8;
    // Summed as factor times N and divided by the month's N in ScaleResidueNFactors. 20 kg N at
    // 0.25 and 10 kg at 0.10 sum to 6, which over 30 kg is a factor of 0.2. It must be read before
    // v is emptied.
    out.ResidueReturnNFactor[Month + 1] += f * 10.0 / 100.0 * v[kCropN];
  }
  v = CropVector{};
}

void AddCropNutrientsB(CropModelOutputs& out, int Month, const CropVector& v) {
  if (Month >= 1 && Month <= CropCalendarMonths)
    for (int k = 1; k <= NutrientCount; ++k) out.ResidueOfftake[Month][k] += v[k];
}

void AddCropNutrientsCurrentYear(CropModelOutputs& out, int Month, const CropVector& v) {
  // This total has no months; the month only decides whether the amount falls in the reporting
  // year.
  if (Month > 12)
    for (int k = 1; k <= NutrientCount; ++k) out.GrazedAnimalProduct[k] += v[k];
}

void AddCropValue(CropModelOutputs& out, int Month, double x) {
  if (Month >= 1 && Month <= CropCalendarMonths) out.GrazedDungN[Month] += x;
}

// What is added is dry matter, split by type, and the part that no type accounts for goes to entry
// 10. With shares adding up to 0.7, 300 of 1000 kg land there.
void AddWeightedNutrients(CropModelOutputs& out, const PerType<double>& shares, double x) {
  double sum = 0.0;
  for (int t = 1; t <= 8; ++t) {
    out.CropGHGCategoryRow[t] += x * shares(t);
    sum += shares(t);
  }
  out.CropGHGCategoryRow[10] += x * (1.0 - sum);
}

void AddCropTotal(CropModelOutputs& out, double x) { out.CropGHGCategoryRow[10] += x; }

double DistributeCropNutrients(int Month, int MonthOfYear, int BlockNo, const CropVector& Dung,
                               const CropVector& Urine, const PerType<double>& Shares, bool StoreResults) {
  // Returning 0 tells DisposeCropPool that nothing stayed on the block.
  if (Month <= 12 || !StoreResults || BlockNo < 1 || BlockNo > 30) return 0.0;
  const int moy = std::clamp(MonthOfYear, 1, 12);
  auto& w = ModelWorkingArrays;
  double placed = 0.0;
  for (int t = 1; t <= 8; ++t) {
    if (IsZero(Shares(t))) continue;
    placed += Shares(t);
    for (int k = 1; k <= NutrientCount; ++k) {
      w.BlockDungExcreta(BlockNo, t, moy, k) += Dung[k] * Shares(t);
      w.BlockUrineExcreta(BlockNo, t, moy, k) += Urine[k] * Shares(t);
    }
  }
  return placed;
}

void SpreadCropAmounts(int BlockNo, int Month, int MonthOfYear, const CropVector& Digestible,
                       const PerType<double>& Shares, double ME, double DM) {
  if (Month <= 12 || BlockNo < 1 || BlockNo > 30) return;
  const int moy = std::clamp(MonthOfYear, 1, 12);
  auto& f = CropFeedTables;
  const double area = ModelWorkingArrays.ModelBlockAreas(BlockNo);
  for (int t = 1; t <= 8; ++t) {
    const double s = Shares(t);
    if (IsZero(s)) continue;
    // The block table stays per ha while the farm tables take the area. 1500 kg/ha at a share of
    // 0.4 on 5 ha is 600 kg/ha here and 3000 kg below.
    f.BlockCropFeedDM(BlockNo, t, moy) += DM * s;
    f.CropFeedDM(t, moy) += DM * s * area;
    f.CropFeedME(t, moy) += ME * s * area;
    for (int k = 1; k <= NutrientCount; ++k) f.CropFeedNutrients(t, k, moy) += Digestible[k] * s * area;
  }
}

// Has to run once, after the last residue is filed, because a second call would divide again. It
// starts at month 1, since the factor of month 0 is set ready-made, and a month without residue N
// keeps its value.
void ScaleResidueNFactors(CropModelOutputs& out) {
  for (int m = 1; m <= CropCalendarMonths; ++m)
    if (out.ResidueReturn[m][kCropN] > 0)
      out.ResidueReturnNFactor[m] = out.ResidueReturnNFactor[m] / out.ResidueReturn[m][kCropN];
}

}  // namespace tarvo::farm
