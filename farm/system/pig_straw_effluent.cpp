/*
 * Works out the straw bedding of an outdoor pig herd and sends its nutrients, together with barn
 * and village effluent, to spreading, export, discharge or sludge. CalcPigStraw and
 * CalcPigBarnStraw fill separate fields of one TPigStraw, in either order, but both must run
 * before RoutePigStrawAndBarn reads it. The router clears its result object, takes stored straw
 * through StorageLoss and collected effluent through RouteCollectedEffluent, then adds the
 * finished results to EffluentDestinations. Nutrient indexes run from 1 to 8 with nitrogen at 1,
 * the only one given stage losses and a split by month.
 */
#include "farm/system/pig_straw_effluent.h"

#include <algorithm>
#include <array>

#include "farm/data/product_tables.h"
#include "farm/science/climate.h"
#include "farm/system/effluent_steps.h"

namespace tarvo::farm {

// The functions below work on the objects passed to them and do not reach for these three globals,
// so a caller may also pass objects of its own.
TPigStraw PigStraw;
TPigInsideExcreta PigInsideExcreta;
TPigEffluentResults PigEffluentResults;

namespace {

constexpr int kTimeOffLists = 5;
constexpr int kStrawCategory = 3, kStrawItem = 2;  // wheat straw of the feed table
constexpr double kDefaultStrawPerSow = 140.0;      // kg per sow and year
constexpr double kGrowingStrawPerHead = 10.0;
constexpr double kBarnStrawPerHead = 10.0;
constexpr double kDaysInYear = 365.0;

// Shares of the sows' straw by group 5..10 and the time-off list each group reads.
struct TSowStrawShare {
  int Group, List;
  double Share;
};
// The shares add up to 1 (0.1 + 0.05 + 0.15 + 0.7), so the sows' straw is fully handed out before
// time off is deducted; keep that sum when changing a row.
constexpr std::array<TSowStrawShare, 4> kSowStrawShares = {
    {{5, 4, 0.1}, {6, 1, 0.05}, {7, 2, 0.15}, {10, 3, 0.7}}};
constexpr int kGrowingList = 5;

// Effluent management codes of barn and village effluent.
constexpr int kTwoPonds = 1, kSpray = 2, kExported = 6;
// Liquid code of the pond split by management code 1..7.
constexpr std::array<int, 8> kPondLiquidCode = {0, -2, -1, 1, 2, 3, 4, 0};
constexpr int kStoredSpread = 3, kStoredExported = 4;  // paddock straw disposal codes
constexpr int kBarnSpread = 1, kBarnExported = 2;      // barn straw disposal codes
constexpr int kSludgeExported = 2;

// Index 0 gives the dry matter percentage and 1 to 8 the nutrient percentages in the order listed;
// callers divide by 100 themselves.
double StrawValue(int n) {
  const TSupplement_rec& s = SupplementFeedTable[kStrawCategory][kStrawItem];
  const std::array<double, 9> pct = {0, s.N, s.P, s.K, s.S, s.Ca, s.Mg, s.Na, s.Cl};
  return n == 0 ? s.DryMatter : pct[n];
}

bool AnyTimeOff(const TOutDoorPigNumbersV6& Pigs) {
  for (int k = 1; k <= kTimeOffLists; ++k)
    for (int m = 1; m <= 12; ++m)
      if (Pigs.GetMonthOff(k, m) > 0) return true;
  return false;
}

// Export is spread by days, not evenly by month: of 365 kg, a month of 31 days receives 31 kg.
void SplitExportedByMonth(double n, TPigEffluentResults& Results) {
  for (int m = 1; m <= 12; ++m) Results.ExportedNByMonth(m) += n * MonthLength[m] / kDaysInYear;
}

// One nutrient of barn or village effluent through its management system.
void RouteCollectedEffluent(int n, double amount, int code, int sludgeCode, TPigEffluentResults& Results) {
  if (code == kSpray) {
    if (n == 1) StageLoss(kPigAnimalType, 2, amount);
    Results.Liquid(n) += amount;
  } else if (code == kTwoPonds) {
    if (n == 1) StageLoss(kPigAnimalType, 3, amount);
    double sludge = amount * PondSludgeFractionHigh(n);
    // The discharge is fixed before the sludge goes through its own stage, so a loss from the
    // sludge does not change what is discharged.
    Results.Discharged(n) += amount - sludge;
    if (n == 1) StageLoss(kPigAnimalType, 5, sludge);
    (sludgeCode == kSludgeExported ? Results.SludgeExported : Results.SludgeSpread)(n) += sludge;
  } else if (code == kExported) {
    Results.LiquidExported(n) += amount;
    if (n == 1) SplitExportedByMonth(amount, Results);
  } else {
    // Codes 1, 2 and 6 were handled above, so only 3, 4, 5 and 7 read their table entry here;
    // anything outside 1 to 7 takes liquid code 0 instead of indexing past the array.
    const int liquidCode = code >= 1 && code <= 7 ? kPondLiquidCode[code] : 0;
    const TPondSplit split = PondSludgeSplit(kPigAnimalType, n, amount, liquidCode, sludgeCode);
    Results.Liquid(n) += split.Liquid;
    Results.LiquidExported(n) += split.LiquidExported;
    if (n == 1) SplitExportedByMonth(split.LiquidExported, Results);
    Results.SludgeSpread(n) += split.SludgeSpread;
    Results.SludgeExported(n) += split.SludgeExported;
  }
}

}  // namespace

double PigTimeOffTotal(const TOutDoorPigNumbersV6& Pigs, int list) {
  double total = 0.0;
  for (int m = 1; m <= 12; ++m) total += Pigs.GetMonthOff(list, m);
  return total;
}

void CalcPigStraw(const TOutDoorPigNumbersV6& Pigs, const TPigStrawHerd& Herd, TPigStraw& Straw) {
  // Groups 1, 8 and 10 aside, later lines overwrite most of these zeros; groups 1, 8 and 9 get no
  // straw and rely on the fill, as do the running nutrient totals.
  Straw.ByGroup.Fill(0.0);
  Straw.NutrientsByGroup.Fill(0.0);
  Straw.Nutrients.Fill(0.0);
  // Zero means no rate was entered and selects the default, so a herd without straw cannot be
  // expressed by a rate of 0.
  const double perSow = Pigs.StrawperSow == 0 ? kDefaultStrawPerSow : Pigs.StrawperSow;
  const double sowStraw = perSow * Pigs.NumberSows * StrawValue(0) / 100.0;
  // Twelve months at 100 percent make 1200. Being 50 percent off for six months totals 300, which
  // leaves 1 - 300/1200 = 0.75 of the straw.
  auto onShare = [&](int list) { return 1.0 - PigTimeOffTotal(Pigs, list) / 1200.0; };

  const double growing = Herd.GrowingHerd * kGrowingStrawPerHead * onShare(kGrowingList);
  Straw.ByGroup(2) = growing * Herd.WeanerShare;
  Straw.ByGroup(3) = growing * Herd.GrowerShare;
  Straw.ByGroup(4) = growing * Herd.FinisherShare;
  for (const TSowStrawShare& s : kSowStrawShares)
    Straw.ByGroup(s.Group) = sowStraw * s.Share * onShare(s.List);

  for (int g = 1; g <= kPigGroups; ++g)
    for (int n = 1; n <= 8; ++n) {
      Straw.NutrientsByGroup(g, n) = Straw.ByGroup(g) * StrawValue(n) / 100.0;
      Straw.Nutrients(n) += Straw.NutrientsByGroup(g, n);
    }
}

void CalcPigBarnStraw(const TOutDoorPigNumbersV6& Pigs, const TPigStrawHerd& Herd, TPigStraw& Straw) {
  Straw.BarnDryMatter = 0.0;
  Straw.BarnNutrients.Fill(0.0);
  if (!Pigs.BeddingInBarn) return;
  // Positions 1 to 5 must match the time-off lists, since the same k picks the months and the
  // headcount; position 0 is padding.
  const std::array<double, kTimeOffLists + 1> headcount = {0.0,
                                                           Herd.DrySows + Herd.BoarsReplaced,
                                                           Herd.Gestating,
                                                           Herd.Lactating,
                                                           Herd.DevelopingGilts,
                                                           Herd.PigletsPerWeek};
  double bedding = 0.0;
  for (int k = 1; k <= kTimeOffLists; ++k) {
    // Bedding follows the fullest month rather than the yearly sum. With months at 20 and 60
    // percent and 50 head, it is 0.6 * 50 * 10 = 300 kg.
    int highest = 0;
    for (int m = 1; m <= 12; ++m) highest = std::max(highest, Pigs.GetMonthOff(k, m));
    if (highest > 0) bedding += highest / 100.0 * headcount[k] * kBarnStrawPerHead;
  }
  if (bedding <= 0.0) return;
  Straw.BarnDryMatter = bedding * StrawValue(0) / 100.0;
  for (int n = 1; n <= 8; ++n) Straw.BarnNutrients(n) = Straw.BarnDryMatter * StrawValue(n) / 100.0;
}

// The two shares always add up to 1: with a second option at 30 percent they are 0.7 and 0.3, and
// without one the first option takes everything.
void StrawOptionShares(const TOutDoorPigNumbersV6& Pigs, double& Option1, double& Option2) {
  Option2 = Pigs.Has2StrawOptions ? Pigs.PropOption2 / 100.0 : 0.0;
  Option1 = 1.0 - Option2;
}

// Gives the fraction of paddock straw that goes through storage. With shares of 0.7 and 0.3 and
// only the first option on a stored code, the result is 0.7.
double StoredStrawShare(const TOutDoorPigNumbersV6& Pigs) {
  double option1 = 0.0, option2 = 0.0;
  StrawOptionShares(Pigs, option1, option2);
  auto stored = [](int code) { return code == kStoredSpread || code == kStoredExported; };
  return (stored(Pigs.StrawDisposal) ? option1 : 0.0) + (stored(Pigs.StrawDisposal2) ? option2 : 0.0);
}

// Adds to Results without clearing them, so they must be initialised beforehand.
void RouteVillageEffluent(const TOutDoorPigNumbersV6& Pigs, const PerNutrient& Village,
                          TPigEffluentResults& Results) {
  for (int n = 1; n <= 8; ++n)
    if (Village(n) > 0.0)
      RouteCollectedEffluent(n, Village(n), Pigs.VillageEffluent, Pigs.VillagePondSlurry, Results);
}

void RoutePigStrawAndBarn(const TOutDoorPigNumbersV6& Pigs, const TPigStraw& Straw,
                          const TPigInsideExcreta& Inside, TPigEffluentResults& Results) {
  // Clearing comes first because nearly everything below accumulates; a repeated call would
  // otherwise carry over the previous routing.
  Results = TPigEffluentResults{};
  double option1 = 0.0, option2 = 0.0;
  StrawOptionShares(Pigs, option1, option2);
  const bool barn = AnyTimeOff(Pigs);
  for (int n = 1; n <= 8; ++n) {
    double first = Straw.Nutrients(n) * option1;
    // Straw under any other disposal code adds nothing to the results. This branch assigns, so it
    // has to stay ahead of the second option, which adds to the same cells.
    if (Pigs.StrawDisposal == kStoredSpread || Pigs.StrawDisposal == kStoredExported) {
      StorageLoss(kPigAnimalType, n, Pigs.TimeStorage, Pigs.StrawStorage, first);
      (Pigs.StrawDisposal == kStoredSpread ? Results.StrawSolidsSpread : Results.StrawExported)(n) = first;
    }
    if (option2 > 0.0 && (Pigs.StrawDisposal2 == kStoredSpread || Pigs.StrawDisposal2 == kStoredExported)) {
      double second = Straw.Nutrients(n) * option2;
      StorageLoss(kPigAnimalType, n, Pigs.TimeStorage2, Pigs.StrawStorage2, second);
      (Pigs.StrawDisposal2 == kStoredSpread ? Results.StrawSolidsSpread : Results.StrawExported)(n) += second;
    }
    // Without any month off the blocks, barn material is skipped, but village effluent is still
    // routed after the loop.
    if (!barn) continue;
    if (Pigs.BeddingInBarn) {
      // The bedding carries the dung and urine of the housed pigs with it.
      double bedding = Straw.BarnNutrients(n) + Inside.Barn(n);
      if (Pigs.StrawDisposalBarn == kBarnSpread || Pigs.StrawDisposalBarn == kBarnExported) {
        StorageLoss(kPigAnimalType, n, Pigs.TimeStorageBarn, Pigs.StrawStorageBarn, bedding);
        (Pigs.StrawDisposalBarn == kBarnSpread ? Results.StrawSolidsSpread : Results.StrawExported)(n) +=
            bedding;
      }
    } else if (Inside.Barn(n) != 0.0) {
      RouteCollectedEffluent(n, Inside.Barn(n), Pigs.BarnEffManagement, Pigs.BarnSludge, Results);
    }
  }
  RouteVillageEffluent(Pigs, Inside.Village, Results);

  // These tables are added to, not replaced, so calling this twice without clearing them counts
  // the pig amounts twice.
  TEffluentDestinations& d = EffluentDestinations;
  for (int n = 1; n <= 8; ++n) {
    d.LiquidToBlocks(kPigAnimalType, n) += Results.Liquid(n);
    d.LiquidExported(kPigAnimalType, n) += Results.LiquidExported(n);
    d.Discharged(kPigAnimalType, n) += Results.Discharged(n);
    d.SludgeSpread(kPigAnimalType, n) += Results.SludgeSpread(n);
    d.SludgeExported(kPigAnimalType, n) += Results.SludgeExported(n);
    d.SolidsSpread(kPigAnimalType, n) += Results.StrawSolidsSpread(n);
    d.SolidsExported(kPigAnimalType, n) += Results.StrawExported(n);
  }
  for (int m = 1; m <= 12; ++m) d.ExportedNByMonth(kPigAnimalType, m) += Results.ExportedNByMonth(m);
}

}  // namespace tarvo::farm
