/*
 * Models the feed, growth, excreta and methane of the outdoor pig herd and places them on the
 * outdoor-pig blocks. RunOutdoorPigModel derives the herd, stages and liveweights first, then
 * walks ten pig groups through twelve months, adding each month's feed and excreta balance to
 * shared tables. Block excreta are gathered as kg per block and only divided by area after that
 * loop. The pasture demand and grazing share in OutdoorPigBlockTables must be set before the run.
 * Straw and effluent routing come last because they need the finished inside excreta.
 */
#include "farm/system/outdoor_pigs.h"

// Reads: the farm's TOutDoorPigNumbersV6, its outdoor-pig blocks (type 6) with their
// TBlockOutDoorPigsV6 areas and ground covers, the block areas and pasture concentrations, the
// pigs' pasture demand and grazing share of each block (OutdoorPigBlockTables), the block growth.
// Writes: type 7 of BlockPastureIntake, BlockDungExcreta and BlockUrineExcreta on the outdoor-pig
// blocks, BlockSowsPerHa, the pig entries of the liveweight flows, OutdoorPigBlockTables, the
// pig straw, barn and village streams, the pig rows of the effluent tables, and OutdoorPigResults
// (herd, liveweight gain, out and in by group, methane, the pig report lines and block cells).

#include <algorithm>
#include <cmath>

#include "farm/data/float_compare.h"
#include "farm/science/climate.h"
#include "farm/system/effluent_steps.h"
#include "farm/system/farm_effluent.h"
#include "farm/system/ghg_accounts.h"
#include "farm/system/pig_straw_effluent.h"
#include "platform/number_format.h"

namespace tarvo::farm {

// Nutrients in the feed offered, before waste and bird losses, plus those in the straw and the
// barn bedding.
PerNutrient OutdoorPigNutrientTotals;
TOutdoorPigResults OutdoorPigResults;

namespace {

constexpr int kPigs = kPigAnimalType;
constexpr int kOutdoorPigBlock = 6;
constexpr int kNutrientCount = 8;
constexpr double kDaysInYear = 365.0;
constexpr double kGestationDays = 115.0;  // 40 early, 50 mid, 25 late

// Liveweight composition of a pig, % of N, P, K, S, Ca, Mg, Na, element 8.
constexpr std::array<double, 9> kPigComposition = {0, 2.2, 0.43, 0.09, 0.1, 0.74, 0.02, 0.06, 0};
// Digestible share of K, S, Ca, Mg, Na and element 8 in pig feed, %.
constexpr std::array<double, 9> kDigestiblePct = {0, 0, 0, 82.33, 80.0, 50.82, 28.02, 80.37, 0};
// CalcPigGroupExcreta holds urine N at no less than this share of N intake and takes the
// difference from growth.
constexpr double kUrineNMinimumShare = 0.15;

// Feed waste and bird losses by feeding method 1..7, %.
constexpr std::array<double, 8> kWastePelleted = {0, 10, 5, 5, 5, 5, 5, 2};
constexpr std::array<double, 8> kWasteMeal = {0, 20, 12, 12, 12, 10, 5, 2};
constexpr std::array<double, 8> kBirdsPelleted = {0, 7, 7, 3, 3, 3, 1, 0};
constexpr std::array<double, 8> kBirdsMeal = {0, 5, 5, 5, 3, 3, 0, 0};

// Area and cover classes of the blocks: 1 lactating, 2 mating, 3 dry, 4 gilts, 5 growers.
enum AreaClass { kNoArea = 0, kLactating, kMating, kDry, kGilts, kGrowers };

// Feed picks the analysis read by GetFeedValue, AmountList the row of GetFeedAmount and
// TimeOffList the list of GetMonthOff. A TimeOffList of 0 means the group has no such list.
struct TPigGroup {
  int Feed, AmountList, TimeOffList, AreaClass;
  double AreaShare;  // of the class area (gestation by its days; growing stages set at run time)
};
// The row index is the group number; row 0 only fills the gap. Groups 2 to 4 are the weaner,
// grower and finisher stages, 6 also holds the boars, and 7 to 9 are gestation, whose 40, 50 and
// 25 days of 115 share out the dry-sow area in full.
constexpr std::array<TPigGroup, 11> kGroups = {{{0, 0, 0, kNoArea, 0},
                                                {1, 1, 3, kNoArea, 0},
                                                {2, 2, 5, kGrowers, 1},
                                                {3, 3, 5, kGrowers, 1},
                                                {4, 4, 5, kGrowers, 1},
                                                {5, 5, 4, kGilts, 1},
                                                {6, 6, 1, kMating, 1},
                                                {6, 7, 2, kDry, 40.0 / kGestationDays},
                                                {6, 8, 2, kDry, 50.0 / kGestationDays},
                                                {7, 9, 2, kDry, 25.0 / kGestationDays},
                                                {8, 10, 3, kLactating, 1}}};

// Group 1 shares the lactating sows' settings and must be tested before the g <= 4 case, which
// would give it those of the growers. Groups 7 to 9 fall through to the gestating settings.
int FeedMethod(const TOutDoorPigNumbersV6& p, int g, bool& pelleted) {
  if (g == 1 || g == 10) {
    pelleted = p.FeedPelletLactSows;
    return p.FeedMethLactSows;
  }
  if (g <= 4) {
    pelleted = p.FeedPelletGrowers;
    return p.FeedMethGrowers;
  }
  if (g == 5) {
    pelleted = p.FeedPelletGilts;
    return p.FeedMethGilts;
  }
  if (g == 6) {
    pelleted = p.FeedPelletDryMating;
    return p.FeedMethDryMating;
  }
  pelleted = p.FeedPelletSowsGestating;
  return p.FeedMethDryGestating;
}

// Share of the group's time in the farrowing village.
double VillageShare(const TOutDoorPigNumbersV6& p, int g) {
  // The days before farrowing fill the last 25 days of gestation first and then spill into the 50
  // before them. With 35 days, group 9 gets 1.0 and group 8 gets 10 / 50 = 0.2. After farrowing,
  // 14 days with weaning at 28 give group 10 a share of 0.5.
  if (!p.SowVillage) return 0.0;
  if (g == 10)
    return p.WeaningAge > 0 ? std::min(1.0, static_cast<double>(p.VillagePostFarrow) / p.WeaningAge) : 1.0;
  if (g == 9) return std::min(1.0, p.VillagePreFarrow / 25.0);
  if (g == 8 && p.VillagePreFarrow > 25) return std::min(1.0, (p.VillagePreFarrow - 25) / 50.0);
  return 0.0;
}

// The areas are percentages of the block, so callers divide by 100 before using them with
// hectares.
double ClassArea(const TBlockOutDoorPigsV6& b, int cls) {
  switch (cls) {
    case kLactating:
      return b.areaSowslactating;
    case kMating:
      return b.areaSowsmating;
    case kDry:
      return b.areaSowsdry;
    case kGilts:
      return b.areaGilts;
    case kGrowers:
      return b.areaGrowers;
    default:
      return 0.0;
  }
}

// Ground cover % of a class in the season of a month.
double ClassCover(const TBlockOutDoorPigsV6& b, int cls, int month) {
  // Seasons are southern: September to November is spring (0), then summer, autumn and winter.
  // January and February are caught by the summer test, so month <= 5 means March to May only.
  const int season = month >= 9 && month <= 11 ? 0 : (month == 12 || month <= 2) ? 1 : month <= 5 ? 2 : 3;
  const std::array<std::array<int32_t, 4>, 6> c = {
      {{0, 0, 0, 0},
       {b.CoverSpringSowslactating, b.CoverSummerSowslactating, b.CoverAutumnSowslactating,
        b.CoverWinterSowslactating},
       {b.CoverSpringSowsmating, b.CoverSummerSowsmating, b.CoverAutumnSowsmating, b.CoverWinterSowsmating},
       {b.CoverSpringSowsdry, b.CoverSummerSowsdry, b.CoverAutumnSowsdry, b.CoverWinterSowsdry},
       {b.CoverSpringGilts, b.CoverSummerGilts, b.CoverAutumnGilts, b.CoverWinterGilts},
       {b.CoverSpringGrowers, b.CoverSummerGrowers, b.CoverAutumnGrowers, b.CoverWinterGrowers}}};
  // Class 0 has no cover, which makes the pasture intake of the creep-fed piglets zero.
  return cls >= 1 && cls <= 5 ? c[cls][season] : 0.0;
}

// Looks only at the first stock record and its first pig record. A null result means the farm has
// no pig input and the model stops early.
const TOutDoorPigNumbersV6* FindPigs(const TFarmDataV6& farm) {
  if (ChildCountOfClass<TStockReconV6>(&farm) < 1) return nullptr;
  const TStockReconV6* recon = ChildOfClass<TStockReconV6>(&farm, 0);
  if (ChildCountOfClass<TOutDoorPigNumbersV6>(recon) < 1) return nullptr;
  return ChildOfClass<TOutDoorPigNumbersV6>(recon, 0);
}

// Null when the block has no pig settings, so callers have to test it before use.
const TBlockOutDoorPigsV6* PigSettings(const TBlockV6& b) {
  return ChildCountOfClass<TBlockOutDoorPigsV6>(&b) > 0 ? ChildOfClass<TBlockOutDoorPigsV6>(&b, 0) : nullptr;
}

// Runs before the pigs are looked up, so a farm without them ends with zeros and not with the last
// run's figures. PigPastureDemand and PigGrazingShare are inputs of this model and are not
// cleared.
void ClearPigTables(TFarmDataV6& farm) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (int b = 1; b <= 30; ++b) {
    if (w.ModelBlockTypes(b) != kOutdoorPigBlock) continue;
    for (int m = 1; m <= 12; ++m) {
      w.BlockPastureIntake(b, kPigs, m) = 0.0;
      OutdoorPigBlockTables.PigPastureEaten(b, m) = 0.0;
      for (int n = 1; n <= kNutrientCount; ++n)
        w.BlockDungExcreta(b, kPigs, m, n) = w.BlockUrineExcreta(b, kPigs, m, n) = 0.0;
    }
    w.BlockSowsPerHa(b) = 0.0;
    OutdoorPigBlockTables.PigAreaFraction(b) = 0.0;
  }
  // These tables are shared with the other animal types, so only the pig row may be cleared.
  TEffluentDestinations& d = EffluentDestinations;
  for (int n = 1; n <= kNutrientCount; ++n)
    for (TypeByNutrient* t : {&d.LiquidToBlocks, &d.LiquidExported, &d.Discharged, &d.SludgeSpread,
                              &d.SludgeExported, &d.SolidsSpread, &d.SolidsExported})
      (*t)(kPigs, n) = 0.0;
  for (int m = 1; m <= 12; ++m) d.ExportedNByMonth(kPigs, m) = 0.0;
  for (int s = 1; s <= 16; ++s)
    for (int c = 1; c <= 3; ++c) EffluentGaseousN(kPigs, s, c) = 0.0;
  for (int i = 1; i <= 4; ++i)
    for (int r = 1; r <= 3; ++r)
      for (int n = 1; n <= kNutrientCount; ++n) EffluentLossN(kPigs, i, r, n) = 0.0;
  for (auto& q : GHGModelState.EffluentQuantityByType) q(kPigs) = 0.0;
  OutdoorPigNutrientTotals.Fill(0.0);
  OutdoorPigResults = TOutdoorPigResults{};
  PigInsideExcreta = TPigInsideExcreta{};
  PigEffluentResults = TPigEffluentResults{};
  (void)farm;
}

}  // namespace

// Every run starts here, pigs or not: the results are cleared where they stand and the report texts
// emptied in place, rather than built anew and moved in.
void ResetOutdoorPigResults() {
  OutdoorPigNutrientTotals.Fill(0.0);
  TOutdoorPigResults& r = OutdoorPigResults;
  r.Herd = TPigHerd{};
  r.Stages = TPigStageShares{};
  for (PigGroupValues* v :
       {&r.Numbers, &r.DaysFactor, &r.Gain, &r.LiveweightOut, &r.LiveweightIn, &r.GroupArea})
    v->fill(0.0);
  for (PerMonth* v : {&r.FeedOffered, &r.FeedEaten, &r.FeedEnergy}) v->Fill(0.0);
  for (PerNutrient* v : {&r.Intake, &r.Dung, &r.Urine, &r.Growth, &r.OffBlocks}) v->Fill(0.0);
  r.DungMethane = r.EffluentMethane = r.EntericMethane = r.FarmStocking = 0;
  r.BlockPastureEaten.Fill(0.0);
  for (auto* v : {&r.BlockFeedIn, &r.BlockGrowth, &r.BlockToBarn, &r.BlockToVillage}) v->Fill(0.0);
  r.SowDMIntake = r.GrowerDMIntake = 0;
  TPigReport& report = r.Report;
  for (PigGroupMonths* v : {&report.Feed, &report.Eaten, &report.Energy})
    for (auto& group : *v) group.fill(0.0);
  for (auto& group : report.Lines)
    for (auto& line : group)
      for (std::string& text : line) text.clear();
  // The texts are emptied one by one to reuse the strings. A member added to the results breaks
  // the size sum below at compile time, as a reminder to clear it here too.
  for (std::size_t b = 0; b < PerBlock<std::string>::size(); ++b) report.BlockCells.data()[b].clear();
  // Every member is cleared above.
  static_assert(sizeof(TOutdoorPigResults) ==
                sizeof r.Herd + sizeof r.Stages + 6 * sizeof r.Numbers + 3 * sizeof r.FeedOffered +
                    5 * sizeof r.Intake + 4 * sizeof r.DungMethane + sizeof r.BlockPastureEaten +
                    4 * sizeof r.BlockFeedIn + 2 * sizeof r.SowDMIntake + 3 * sizeof report.Feed +
                    sizeof report.Lines + sizeof report.BlockCells);
}

// Derives the average herd from yearly rates. With 100 sows, 2.2 litters and weaning at 28 days
// the cycle is 365 / 2.2, rounded to 166 days. That gives 115 / 166 * 100 = 69 gestating, 28 / 166
// * 100 = 17 lactating and 14 dry sows.
TPigHerd CalcPigHerd(const TOutDoorPigNumbersV6& p) {
  TPigHerd h;
  const double s = p.NumberSows;
  if (s > 0) {
    // A herd without litters has no breeding cycle to divide by.
    const int cycle = p.LittersPerYear > 0 ? RoundToInt(kDaysInYear / p.LittersPerYear) : 0;
    if (cycle > 0) {
      h.Gestating = RoundToInt(kGestationDays / cycle * s);
      h.Lactating = std::min<double>(RoundToInt(static_cast<double>(p.WeaningAge) / cycle * s), s);
    }
    // A short cycle can make the gestating and lactating numbers add up to more than the herd; the
    // floor keeps dry sows from going negative.
    h.DrySows = std::max(0.0, s - h.Gestating - h.Lactating);
    const double replaced = s * p.Replacementrate / 100.0;
    // Number and days present are tied by the yearly replacements, so one gives the other. With 40
    // sows replaced a year, 10 entered gilts mean 10 * 365 / 40 = 91 days, while 73 entered days
    // mean 40 * 73 / 365 = 8 gilts.
    if (p.NumberGilts > 0) {
      h.DevelopingGilts = p.NumberGilts;
      h.GiltDays = replaced > 0 ? RoundToInt(p.NumberGilts * kDaysInYear / replaced) : 0;
    } else {
      h.DevelopingGilts = RoundToInt(replaced * p.DaysGrowingGilts / kDaysInYear);
      h.GiltDays = p.DaysGrowingGilts;
    }
    h.PigletsPerYear = RoundToInt(s * p.LittersPerYear * p.AvLitterSize);
    h.BoarsReplaced = RoundToInt(p.NumberBoars * p.BoarReplacement / 100.0);
    // Replacement boars are taken to stay as long as the gilts, so GiltDays has to be known first.
    h.ReplacementBoarsPresent = h.BoarsReplaced / kDaysInYear * h.GiltDays;
  }
  const double weekly = p.WeanersFromOutdoor + p.WeanersBrought;
  h.WeanersPerYear = weekly / 7.0 * kDaysInYear;
  if (h.WeanersPerYear > 0) {
    // Mean entry age weighted by source: 30 a week weaned at 28 days and 10 bought at 40 days give
    // (840 + 400) / 40 = 31. The enclosing test keeps weekly above zero.
    h.EntryAge = RoundToInt((static_cast<double>(p.WeanersFromOutdoor) * p.WeaningAge +
                             static_cast<double>(p.WeanersBrought) * p.AveragePurchaseAge) /
                            weekly);
    // Counts the days in each stage back from the selling age. Sold at 150 with stages starting at
    // 70 and 110 and entry at 31, the finisher and grower stages last 40 days each and the weaner
    // stage 39. Stages that start at or after the selling age keep no days.
    const double a = p.AverageGrowerSoldAge, af = p.FinisherAge, ag = p.GrowerAge, entry = h.EntryAge;
    if (af < a) {
      h.FinisherDays = a - af;
      h.GrowerDays = af - ag;
      if (entry < ag) h.WeanerDays = ag - entry;
    } else if (ag < a) {
      h.GrowerDays = a - ag;
      if (entry < ag) h.WeanerDays = ag - entry;
    } else if (entry < a) {
      h.WeanerDays = a - entry;
    }
  }
  return h;
}

// Splits the time from weaning to sale into shares by days. Weaning at 30, stages from 70 and 110
// and sale at 150 give 40 / 120, a third for each stage.
TPigStageShares SplitGrowingStages(const TOutDoorPigNumbersV6& p) {
  TPigStageShares s;
  const double a1 = p.AverageGrowerSoldAge, af = p.FinisherAge, ag = p.GrowerAge;
  // With no weaning age, or one beyond the grower age, counting starts at the grower age, so the
  // weaner share is zero and not negative.
  const double b = p.WeaningAge == 0 || p.WeaningAge > ag ? ag : p.WeaningAge;
  if (a1 <= 0) return s;
  // Pigs sold before either later stage begins are weaners throughout.
  if (af >= a1 && ag >= a1) {
    s.Weaner = 1.0;
    return s;
  }
  const double n = a1 - b;
  if (n <= 0) return s;  // no growing days after weaning: no shares to divide
  if (af < a1) {
    s.Finisher = (a1 - af) / n;
    s.Grower = (af - ag) / n;
  } else {
    s.Grower = (a1 - ag) / n;
  }
  s.Weaner = (ag - b) / n;
  return s;
}

// Fills the pig entries of the liveweight flows, returns the yearly gain by group and hands back
// weight leaving and entering when the pointers are not null. Groups are indexed as in kGroups,
// and entries with no flow stay at zero.
PigGroupValues CalcPigLiveweights(const TOutDoorPigNumbersV6& p, const TPigHerd& h, PigGroupValues* outTable,
                                  PigGroupValues* inTable) {
  PigGroupValues gain{}, out{}, in{};
  TModelWorkingArrays& w = ModelWorkingArrays;
  const double s = p.NumberSows, a1 = p.AverageGrowerSoldAge, wa = p.WeaningAge, ww = p.WeaningWeight;
  const double af = p.FinisherAge, ag = p.GrowerAge;
  const double m = p.NumberBoars * p.BoarReplacement / 100.0;
  // Weekly weaner numbers become yearly ones: o from the farm's outdoor herd, t brought in, u both
  // together.
  const double o = p.WeanersFromOutdoor / 7.0 * kDaysInYear, t = p.WeanersBrought / 7.0 * kDaysInYear,
               u = o + t;
  const double rr = p.Replacementrate / 100.0, rp = rr * s;
  // The culling weight is scaled up to the liveweight used in the sums below, so 150 becomes 250.
  // The sold weight f is treated the same way with 0.75, so 75 becomes 100.
  const double cullB = p.WeightCulling / 0.6;
  double c = 0.0;
  // Takes 10 kg off the culling liveweight for each litter of a sow's life. At 2.2 litters a year
  // and 40 % replacement she has 5.5 litters, so 250 becomes 195. Without replacement there is no
  // lifetime to divide by, and the culling weight stands.
  if (s >= 1) c = p.Replacementrate > 0 ? cullB - p.LittersPerYear * 10.0 * 100.0 / p.Replacementrate : cullB;
  const double giltDays = h.GiltDays;
  const double d = giltDays <= 230 ? std::max((230.0 - giltDays) * c / 230.0, ww) : c;
  const double f = p.AverageGrowerSoldWeight / 0.75;
  double e = ww, g = wa;
  if (p.AveragePurchaseWeight != 0 && f > 0) {
    // A purchase weight above the sold weight is capped, and the age follows in proportion. Pigs
    // bought at 30 and sold at 100 after 150 days are taken to be 45 days old. With no purchase
    // weight they count as newly weaned.
    e = std::min(p.AveragePurchaseWeight, f);
    g = RoundToInt(e / f * a1);
  }
  // Leaves at least one growing day, so the division by n2 below holds when pigs are bought close
  // to their selling weight.
  g = std::min(g, a1 - 1);
  const double piglets = h.PigletsPerYear;
  // Purchases are the weaners brought in plus replacement gilts and boars, both at their entry
  // weight d.
  w.AnimalLiveweightBought(kPigs) = e * t + d * rp + d * m;
  w.AnimalLiveweightSoldWorks(kPigs) = cullB * rp + cullB * m * 1.2 + f * u;
  // Piglets that the farm doesn't grow on leave as store stock at weaning weight.
  w.AnimalLiveweightSoldStore(kPigs) = ww * (piglets - o);
  const double breeding = piglets * ww + rp * (cullB - d) + m * (cullB * 1.2 - d);
  w.AnimalBreedingStandingLiveweight(kPigs) = breeding;
  w.AnimalStandingLiveweight(kPigs) = t * (f - e) + breeding + o * (f - ww);
  w.AnimalBoughtTransport(kPigs) = w.AnimalLiveweightBought(kPigs) * 50.0;

  if (a1 > 0) {
    const double n = a1 - wa;
    // Spreads the gain from weaning to sale over the stages by days, on the same age limits as
    // SplitGrowingStages.
    if (o > 0 && n > 0) {
      const double total = (f - ww) * o;
      if (af < a1) {
        gain[4] += total * (a1 - af) / n;
        gain[3] += total * (af - ag) / n;
        gain[2] += total * (ag - wa) / n;
      } else if (ag < a1) {
        gain[3] += total * (a1 - ag) / n;
        gain[2] += total * (ag - wa) / n;
      } else {
        gain[2] += total;
      }
    }
    // Bought pigs gain only from their own starting age, so stages already passed get nothing.
    // Bought at 80 days, with stages from 70 and 110 and sale at 150, they put 40 / 70 of the gain
    // in the finisher group and 30 / 70 in the grower group.
    const double n2 = a1 - g;
    if (t > 0 && n2 > 0) {
      const double total = t * (f - e);
      if (af < a1) {
        if (g > af) {
          gain[4] += total;
        } else {
          gain[4] += total * (a1 - af) / n2;
          if (g > ag) {
            gain[3] += total * (af - g) / n2;
          } else {
            gain[3] += total * (af - ag) / n2;
            gain[2] += total * (ag - g) / n2;
          }
        }
      } else if (ag < a1) {
        if (g > ag) {
          gain[3] += total * (a1 - g) / n2;
        } else {
          gain[3] += total * (a1 - ag) / n2;
          gain[2] += total * (ag - g) / n2;
        }
      } else {
        gain[2] += total;
      }
    }
  }
  // Young breeding stock grows from entry weight d to breeding weight c; the factor 1.2 makes
  // boars a fifth heavier than sows.
  gain[5] = (c - d) * rp + (c * 1.2 - d) * m;
  // Group 2 carries the sold weight of all three growing stages, and their entry weight in in[2];
  // groups 3 and 4 stay at zero in both tables.
  out[2] = f * u;
  out[5] = c * rp + c * m * 1.2;
  in[2] = e * t + ww * o;
  in[5] = d * rp + d * m;
  if (s > 0) {
    // The rise from c to the culling weight is spread over a sow's years in the herd by the
    // replacement rate and shared among the sow groups by their average numbers.
    const double v = cullB - c, wr = rr * v;
    gain[6] = h.DrySows * wr + m * v * 1.2;
    gain[7] = h.Gestating * wr * 40.0 / kGestationDays;
    gain[8] = h.Gestating * wr * 50.0 / kGestationDays;
    gain[9] = h.Gestating * wr * 25.0 / kGestationDays;
    // Piglet growth up to weaning is credited to the lactating sows, which leaves the gain of
    // group 1 at zero.
    gain[10] = piglets * ww + h.Lactating * wr;
    // Sows leave at their culling weight and enter the breeding groups at first service.
    const double leaving = cullB * rr, entering = c * rr;
    out[6] = cullB * m * 1.2 + h.DrySows * leaving;
    in[6] = c * m * 1.2 + h.DrySows * entering;
    for (int g = 7; g <= 9; ++g) {
      const double share = kGroups[g].AreaShare;  // the gestation days of the group
      out[g] = h.Gestating * leaving * share;
      in[g] = h.Gestating * entering * share;
    }
    out[10] = piglets * ww + h.Lactating * leaving;
    in[10] = h.Lactating * entering;
  }
  if (outTable) *outTable = out;
  if (inTable) *inTable = in;
  return gain;
}

double CalcPigGroupMonthsOn(const TOutDoorPigNumbersV6& p, int g, int month) {
  if (g < 1 || g > 10) return 0.0;
  const double village = VillageShare(p, g);
  const int list = kGroups[g].TimeOffList;
  const double off = list >= 1 ? p.GetMonthOff(list, month) * (1.0 - village) / 100.0 : 0.0;
  return std::clamp(village + off, 0.0, 1.0);
}

// A method outside 1..7 means no losses. Meal fed by method 1 loses 20 % to waste and 5 % to
// birds; noBirdLoss removes only the second part.
void CalcPigFeedLosses(int method, bool pelleted, bool noBirdLoss, double& waste, double& birds) {
  waste = birds = 0.0;
  if (method < 1 || method > 7) return;
  waste = (pelleted ? kWastePelleted : kWasteMeal)[method] / 100.0;
  birds = noBirdLoss ? 0.0 : (pelleted ? kBirdsPelleted : kBirdsMeal)[method] / 100.0;
}

// Balances one group's month: dung is the indigestible part of intake, growth is the month's part
// of the yearly gain, and urine is what remains. N takes its content from feed values 4 and 5, P
// from 6 and 7, and nutrient n from 3 on from value n + 5.
TPigExcreta CalcPigGroupExcreta(const TOutDoorPigNumbersV6& p, int feed, double e, const PerNutrient& pasture,
                                double yearlyGain, int days) {
  TPigExcreta x;
  const double w = days * yearlyGain / kDaysInYear;
  for (int n = 1; n <= kNutrientCount; ++n) {
    double c = 0.0, indigestible = 0.0;
    if (n == 1) {
      c = 0.16 * p.GetFeedValue(feed, 4) / 1000.0;
      indigestible = (c - 0.16 * p.GetFeedValue(feed, 5) / 1000.0) * e;
    } else if (n == 2) {
      c = p.GetFeedValue(feed, 6) / 1000.0;
      indigestible = (c - p.GetFeedValue(feed, 7) / 1000.0) * e;
    } else {
      c = p.GetFeedValue(feed, n + 5) / 1000.0;
      indigestible = (1.0 - kDigestiblePct[n] / 100.0) * (e * c + pasture(n));
    }
    const double intake = e * c + pasture(n);
    const double further = 0.0;  // monthly inputs of the crop models: none reach the pigs yet
    const double total = intake + further;
    double growth = w * kPigComposition[n] / 100.0;
    const double dung = indigestible + 0.5 * further;
    double urine = total - dung - growth;
    // With an N intake of 10, dung 2 and growth 7, urine would be 1, below the minimum of 1.5.
    // Growth gives up the missing 0.5 and becomes 6.5. A positive growth is never cut by more than
    // half.
    if (n == 1 && urine < kUrineNMinimumShare * total) {
      const double shortfall = kUrineNMinimumShare * total - urine;
      growth = std::max(growth - shortfall, growth / 2.0);
      urine = kUrineNMinimumShare * total;
    } else if (n >= 2 && n <= 7 && urine < 0.0) {
      growth = std::max(growth + urine, growth / 2.0);
      urine = 0.0;
    }
    x.Intake(n) = intake;
    x.Dung(n) = dung;
    x.Urine(n) = urine;
    x.Growth(n) = growth;
  }
  return x;
}

// Adds to both totals, as it is called for each group and month, so the caller has to start from
// cleared results. The undigested feed is divided by time: with off at 0.25, three quarters count
// as dung on the blocks and a quarter as effluent.
void CalcPigDungMethane(const TOutDoorPigNumbersV6& p, int feed, double off, double eaten,
                        double& dungMethane, double& effluentMethane) {
  const double v1 = p.GetFeedValue(feed, 1), v2 = p.GetFeedValue(feed, 2);
  // Feed without an analysis has a zero first value; it gives no methane instead of a division by
  // zero.
  const double v = v1 > 0 ? (1.0 - v2 / v1) * eaten : 0.0;
  dungMethane += (1.0 - off) * v * 0.34 * 0.67 * 1.5 / 100.0;
  effluentMethane += off * v * 0.34 * 0.67 * 1.0 / 100.0;
}

double CalcPigEntericMethane(const TOutDoorPigNumbersV6& p, const TPigHerd& h) {
  double base = h.Gestating * 1.58 + h.DrySows * 1.58 + h.Lactating * 5.21 + p.NumberBoars * 1.58 +
                h.PigletsPerYear * 0.18;
  // The rate for growing pigs goes by selling age in three steps, up to 70 days, 71 to 112, and
  // above 112. An age of zero adds nothing for them.
  const int age = p.AverageGrowerSoldAge;
  if (age > 112)
    base += h.WeanersPerYear * 1.55;
  else if (age >= 71)
    base += h.WeanersPerYear * 1.15;
  else if (age >= 1)
    base += h.WeanersPerYear * 0.62;
  return base;
}

// Scales monthly values down where pasture growth can't meet the pigs' demand. Growth of 150 on a
// block with half the pig area counts as 300, so a demand of 600 halves the value. Values are
// never raised, months without demand keep theirs, and element 0 is unused.
void ScaleByMonthlyRatio(int b, std::array<double, 13>& values) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const double fb = OutdoorPigBlockTables.PigAreaFraction(b);
  if (!IsPositive(fb)) return;  // a block with no pig area has no pig demand to meet
  for (int m = 1; m <= 12; ++m) {
    const double d = OutdoorPigBlockTables.PigGrazingShare(b) * OutdoorPigBlockTables.PigPastureDemand(b, m);
    if (!(d > 0)) continue;
    const double supply = w.BlockAnnualGrowth(b) * w.BlockMonthlyGrowthShare(b, m);
    values[m] *= std::min(1.0, supply / fb / d);
  }
}

// Raises x on bare ground: full cover keeps it as it is, half cover makes it 1.5 times and no
// cover doubles it. The rain term is then added, 0.2 at 1200. A block without pig settings counts
// as bare.
double AdjustForPigGroundCover(TBlockV6& block, double x) {
  const TBlockOutDoorPigsV6* pig = PigSettings(block);
  double f = 0.0;
  if (pig)
    for (int cls = kLactating; cls <= kGrowers; ++cls) {
      double cover = 0.0;
      // One month from each season stands for that season, so dividing by 4 gives the yearly mean
      // cover.
      for (int month : {10, 1, 4, 7}) cover += ClassCover(*pig, cls, month);
      f += ClassArea(*pig, cls) / 100.0 * cover / 4.0 / 100.0;
    }
  f = std::min(f, 1.0);
  return (2.0 - f) * x + block.Rain * 0.2 / 1200.0;
}

// Uses 52 weeks a year: 100 sows with 2.6 litters of 10 make 50 piglets a week.
double PigletsPerWeek(const TOutDoorPigNumbersV6& p) {
  return p.NumberSows * p.LittersPerYear * p.AvLitterSize / 52.0;
}

void RunOutdoorPigModel(TFarmDataV6& Farm) {
  // Clearing has to come first, since the return below ends the run with whatever the pig tables
  // then hold.
  ClearPigTables(Farm);
  const TOutDoorPigNumbersV6* found = FindPigs(Farm);
  if (!found) {
    // The farm effluent outputs are stored on this path too, after the pig rows have been zeroed.
    StoreFarmEffluentOutputs(Farm);
    return;
  }
  const TOutDoorPigNumbersV6& pigs = *found;
  TModelWorkingArrays& w = ModelWorkingArrays;
  TOutdoorPigResults& r = OutdoorPigResults;

  // The outdoor-pig blocks and their settings.
  struct TPigBlock {
    int No = 0;
    double Area = 0;
    const TBlockOutDoorPigsV6* Pig = nullptr;
    TBlockV6* Block = nullptr;
  };
  std::array<TPigBlock, 31> blocks{};
  int count = 0;
  // Keeps the block number within the 1..30 of the tables and within the blocks the model has set
  // up.
  const int n = std::min({ChildCountOfClass<TBlockV6>(&Farm), w.ModelBlockCount, 30});
  double pigArea = 0.0;
  for (int i = 0; i < n; ++i) {
    TBlockV6* b = ChildOfClass<TBlockV6>(&Farm, i);
    // Blocks are chosen here by their own type, while ClearPigTables goes by ModelBlockTypes. The
    // two have to agree, or a block would add to uncleared figures.
    if (b->BlockType != kOutdoorPigBlock) continue;
    TPigBlock& pb = blocks[count++];
    // The block number is the position among all farm blocks, not among the pig blocks; k runs
    // over the latter.
    pb.No = i + 1;
    pb.Area = w.ModelBlockAreas(pb.No);
    pb.Pig = PigSettings(*b);
    pb.Block = b;
    pigArea += pb.Area;
  }
  for (int k = 0; k < count; ++k)
    OutdoorPigBlockTables.PigAreaFraction(blocks[k].No) =
        IsPositive(pigArea) ? blocks[k].Area / pigArea : 0.0;

  // The order matters: the liveweights use the herd's gilt days and sow numbers, and the straw
  // herd takes the stage shares as well.
  r.Herd = CalcPigHerd(pigs);
  r.Stages = SplitGrowingStages(pigs);
  r.Gain = CalcPigLiveweights(pigs, r.Herd, &r.LiveweightOut, &r.LiveweightIn);
  const TPigHerd& h = r.Herd;
  TPigStrawHerd strawHerd;
  strawHerd.GrowingHerd = h.WeanersPerYear;
  strawHerd.WeanerShare = r.Stages.Weaner;
  strawHerd.GrowerShare = r.Stages.Grower;
  strawHerd.FinisherShare = r.Stages.Finisher;
  strawHerd.DrySows = h.DrySows;
  strawHerd.BoarsReplaced = h.BoarsReplaced;
  strawHerd.Gestating = h.Gestating;
  strawHerd.Lactating = h.Lactating;
  strawHerd.DevelopingGilts = h.DevelopingGilts;
  strawHerd.PigletsPerWeek = PigletsPerWeek(pigs);
  // Straw is worked out before the group loop but joins the totals and block lines only after it.
  CalcPigStraw(pigs, strawHerd, PigStraw);
  CalcPigBarnStraw(pigs, strawHerd, PigStraw);

  const std::array<double, 5> stageShare = {0, 0, r.Stages.Weaner, r.Stages.Grower, r.Stages.Finisher};
  // Groups 2 to 4 hold the yearly number passing through, while groups 5 to 10 hold average head.
  // Piglets count only when creep fed; otherwise group 1 is skipped below.
  r.Numbers = {0,
               pigs.CreepFed ? h.PigletsPerYear : 0.0,
               h.WeanersPerYear,
               h.WeanersPerYear,
               h.WeanersPerYear,
               h.DevelopingGilts + h.ReplacementBoarsPresent,
               h.DrySows + pigs.NumberBoars,
               h.Gestating * 40.0 / kGestationDays,
               h.Gestating * 50.0 / kGestationDays,
               h.Gestating * 25.0 / kGestationDays,
               h.Lactating};
  // Days spent in the stage for groups 1 to 4, used with a division by 365 to get average head:
  // 1000 weaners a year staying 40 days are about 110 pigs. The others are averages already and
  // take 1.
  r.DaysFactor = {0, 14, h.WeanerDays, h.GrowerDays, h.FinisherDays, 1, 1, 1, 1, 1, 1};
  BlockByMonth<double> pigDays;  // pig-days on each block by month

  for (int g = 1; g <= 10; ++g) {
    const TPigGroup& grp = kGroups[g];
    // Hectares of the group on each block, and the share of the group's area on it.
    std::array<double, 31> hectares{}, areaFactor{};
    double groupHa = 0.0;
    for (int k = 0; k < count; ++k) {
      const TPigBlock& pb = blocks[k];
      if (!pb.Pig) continue;
      if (grp.AreaClass == kNoArea) {
        // Piglets at foot are where their lactating sows are; they graze no area of their own.
        hectares[k] = pb.Area * ClassArea(*pb.Pig, kLactating) / 100.0;
        groupHa += hectares[k];
        continue;
      }
      // The growing stages share one area class, split by the time spent in each; the breeding
      // groups use the fixed share of their row.
      const double share = g <= 4 ? stageShare[g] : grp.AreaShare;
      const double pct = ClassArea(*pb.Pig, grp.AreaClass) * share;
      hectares[k] = pb.Area * pct / 100.0;
      // Lanes take no pigs; a block that is all lanes has no area for them.
      areaFactor[k] = pb.Pig->areaLanes < 100 ? pct / (100.0 - pb.Pig->areaLanes) : 0.0;
      groupHa += hectares[k];
    }
    r.GroupArea[g] = groupHa;
    bool pelleted = false;
    const int method = FeedMethod(pigs, g, pelleted);
    double waste = 0.0, birds = 0.0;
    CalcPigFeedLosses(method, pelleted, pigs.NoBirdLoss, waste, birds);
    const double ng = r.Numbers[g], xg = r.DaysFactor[g];
    // A group without animals or days adds nothing, not even pasture intake. Its area has already
    // been stored above.
    if (!(ng > 0) || !(xg > 0)) continue;
    for (int m = 1; m <= 12; ++m) {
      const double off = CalcPigGroupMonthsOn(pigs, g, m);
      const double days = MonthLength[m];
      const double amount = pigs.GetFeedAmount(grp.AmountList, m);
      // Amounts are per head and day. The yearly numbers of groups 1 to 4 are turned into average
      // head here: 2 a day for 1000 pigs staying 40 days comes to about 6575 in a month of 30
      // days.
      const double offered = g >= 5 ? amount * ng * days : amount * ng * xg * days / kDaysInYear;
      const double dm = offered * pigs.GetFeedValue(grp.Feed, 1) / 1000.0;
      // The floor at zero matters if waste and bird losses together ever reach the whole offer.
      const double eaten = dm * std::max(0.0, 1.0 - waste - birds);
      const double energy = eaten * pigs.GetFeedValue(grp.Feed, 3);
      r.FeedOffered(m) += offered;
      r.FeedEaten(m) += eaten;
      r.FeedEnergy(m) += energy;
      // Column 13 gathers the year's total next to the months 1 to 12.
      for (int col : {m, 13}) {
        r.Report.Feed[g][col] += offered;
        r.Report.Eaten[g][col] += eaten;
        r.Report.Energy[g][col] += energy;
      }
      // Pasture the group eats on each block (kg DM/ha) and its nutrients.
      std::array<double, 31> eatenHa{};
      double pastureDM = 0.0;
      PerNutrient pasture;
      for (int k = 0; k < count; ++k) {
        const TPigBlock& pb = blocks[k];
        if (!pb.Pig) continue;
        const int no = pb.No;
        // Pasture eaten per hectare of the whole block: the block's demand is cut down by its part
        // of the pig area, the group's part of the block and the ground cover. One zero factor is
        // enough to stop grazing.
        const double u = OutdoorPigBlockTables.PigAreaFraction(no) * areaFactor[k] *
                         OutdoorPigBlockTables.PigGrazingShare(no) *
                         OutdoorPigBlockTables.PigPastureDemand(no, m) *
                         ClassCover(*pb.Pig, grp.AreaClass, m) / 100.0;
        if (!(u > 0)) continue;
        eatenHa[k] = u;
        OutdoorPigBlockTables.PigPastureEaten(no, m) += u;
        w.BlockPastureIntake(no, kPigs, m) += u;
        // Intake is per hectare, so it is multiplied by the block area before it joins the group's
        // totals.
        pastureDM += u * pb.Area;
        for (int k2 = 1; k2 <= kNutrientCount; ++k2)
          pasture(k2) += u * pb.Area * w.BlockPastureConc(no, k2) / 100.0;
      }
      // Gilts and creep-fed piglets belong to neither intake total; boars are counted with the
      // sows through group 6.
      if (g >= 6) r.SowDMIntake += eaten + pastureDM;
      if (g >= 2 && g <= 4) r.GrowerDMIntake += eaten + pastureDM;
      if (!(offered > 0) && !(pastureDM > 0)) continue;
      PerNutrient fed;
      if (offered > 0) {
        CalcPigDungMethane(pigs, grp.Feed, off, eaten, r.DungMethane, r.EffluentMethane);
        // Uses dry matter offered, not eaten, because the nutrients in wasted feed also reach the
        // farm. The choice of feed values must stay in step with CalcPigGroupExcreta.
        for (int k2 = 1; k2 <= kNutrientCount; ++k2) {
          const int value = k2 == 1 ? 4 : k2 == 2 ? 6 : k2 + 5;
          const double c = (k2 == 1 ? 0.16 : 1.0) * pigs.GetFeedValue(grp.Feed, value) / 1000.0;
          OutdoorPigNutrientTotals(k2) += dm * c;
          fed(k2) = dm * c;
        }
      }
      const TPigExcreta x = CalcPigGroupExcreta(pigs, grp.Feed, eaten, pasture, r.Gain[g], MonthLength[m]);
      // Outdoor excreta land on the blocks by the group's pasture intake there, else by its area.
      std::array<double, 31> share{};
      double sum = 0.0;
      // Intake per hectare is weighted by area: 200 on 10 ha and 100 on 20 ha both come to 2000,
      // so each block gets half of the excreta.
      for (int k = 0; k < count; ++k) sum += eatenHa[k] * blocks[k].Area;
      for (int k = 0; k < count; ++k)
        share[k] = IsPositive(sum)       ? eatenHa[k] * blocks[k].Area / sum
                   : IsPositive(groupHa) ? hectares[k] / groupHa
                                         : 0.0;
      const double village = VillageShare(pigs, g);
      for (int k2 = 1; k2 <= kNutrientCount; ++k2) {
        r.Intake(k2) += x.Intake(k2);
        r.Dung(k2) += x.Dung(k2);
        r.Urine(k2) += x.Urine(k2);
        r.Growth(k2) += x.Growth(k2);
        // Time off the blocks includes the village, so the village takes its part first and the
        // barn gets the rest. Of 10 excreted with village 0.5 and off 0.7, 5 go to the village, 2
        // to the barn and 3 to the blocks.
        const double excreted = x.Dung(k2) + x.Urine(k2);
        const double inside = excreted * off;
        PigInsideExcreta.Village(k2) += excreted * std::min(village, off);
        PigInsideExcreta.Barn(k2) += inside - excreted * std::min(village, off);
        double placed = 0.0;
        for (int k = 0; k < count; ++k) {
          if (!(share[k] > 0)) continue;
          const int no = blocks[k].No;
          r.BlockFeedIn(no, k2) += fed(k2) * share[k];
          r.BlockGrowth(no, k2) += x.Growth(k2) * share[k];
          r.BlockToVillage(no, k2) += excreted * std::min(village, off) * share[k];
          r.BlockToBarn(no, k2) += (inside - excreted * std::min(village, off)) * share[k];
          w.BlockDungExcreta(blocks[k].No, kPigs, m, k2) += x.Dung(k2) * (1.0 - off) * share[k];
          w.BlockUrineExcreta(blocks[k].No, kPigs, m, k2) += x.Urine(k2) * (1.0 - off) * share[k];
          placed += share[k];
        }
        // If no block has pig area, the shares are all zero and the outdoor excreta are booked
        // here, which keeps the balance closed.
        r.OffBlocks(k2) += excreted * (1.0 - off) * (1.0 - placed);
      }
      // Only time on the blocks counts towards stocking, with the growing groups again turned into
      // average head.
      const double headDays = (g <= 4 ? ng * xg / kDaysInYear : ng) * days * (1.0 - off);
      for (int k = 0; k < count; ++k) pigDays(blocks[k].No, m) += headDays * share[k];
    }
  }

  // Stocking, then the block tables per ha of block.
  double totalDays = 0.0;
  for (int k = 0; k < count; ++k) {
    const TPigBlock& pb = blocks[k];
    double d = 0.0;
    for (int m = 1; m <= 12; ++m) d += pigDays(pb.No, m);
    totalDays += d;
    const bool hasArea = IsPositive(pb.Area);
    // Despite its name this holds the average head of all pig groups per hectare, from the
    // pig-days gathered above.
    w.BlockSowsPerHa(pb.No) = hasArea ? d / kDaysInYear / pb.Area : 0.0;
    for (int m = 1; m <= 12; ++m)
      for (int k2 = 1; k2 <= kNutrientCount; ++k2) {
        double& dung = w.BlockDungExcreta(pb.No, kPigs, m, k2);
        double& urine = w.BlockUrineExcreta(pb.No, kPigs, m, k2);
        // Until here the excreta are kg for the whole block. The division must happen once and
        // after the last group, and a block without area is set to zero.
        dung = hasArea ? dung / pb.Area : 0.0;
        urine = hasArea ? urine / pb.Area : 0.0;
      }
  }
  r.FarmStocking = IsPositive(pigArea) ? totalDays / kDaysInYear / pigArea : 0.0;
  r.EntericMethane = CalcPigEntericMethane(pigs, h);
  for (int k2 = 1; k2 <= kNutrientCount; ++k2)
    OutdoorPigNutrientTotals(k2) += PigStraw.Nutrients(k2) + PigStraw.BarnNutrients(k2);
  // The straw comes onto the pig blocks by their area; what is stored and the barn's bedding leave
  // them again for the barn. The block lines go per ha of block.
  const double stored = StoredStrawShare(pigs);
  for (int k = 0; k < count; ++k) {
    const TPigBlock& pb = blocks[k];
    const double f = OutdoorPigBlockTables.PigAreaFraction(pb.No);
    const bool hasArea = IsPositive(pb.Area);
    for (int k2 = 1; k2 <= kNutrientCount; ++k2) {
      // Straw is still in kg per block, so it has to be added before the division by area that
      // follows for the same nutrient.
      r.BlockFeedIn(pb.No, k2) += (PigStraw.Nutrients(k2) + PigStraw.BarnNutrients(k2)) * f;
      r.BlockToBarn(pb.No, k2) += (PigStraw.Nutrients(k2) * stored + PigStraw.BarnNutrients(k2)) * f;
      for (auto* t : {&r.BlockFeedIn, &r.BlockGrowth, &r.BlockToBarn, &r.BlockToVillage}) {
        double& v = (*t)(pb.No, k2);
        v = hasArea ? v / pb.Area : 0.0;
      }
    }
  }

  // The block sums read the finished pasture intake. The routing needs the complete village and
  // barn excreta, and the farm outputs are stored last so that they come after the routing.
  SumPigBlockResults(r);
  RoutePigStrawAndBarn(pigs, PigStraw, PigInsideExcreta, PigEffluentResults);
  StoreFarmEffluentOutputs(Farm);
}

void SumPigBlockResults(TOutdoorPigResults& r) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  for (int b = 1; b <= 30; ++b) {
    // Reset for each block before the type test, so blocks without pigs show zero and an empty
    // cell.
    r.BlockPastureEaten(b) = 0.0;
    r.Report.BlockCells(b).clear();
    if (w.ModelBlockTypes(b) != kOutdoorPigBlock) continue;
    double eaten = 0.0;
    for (int m = 1; m <= 12; ++m) eaten += w.BlockPastureIntake(b, kPigs, m);
    r.BlockPastureEaten(b) = eaten;
    r.Report.BlockCells(b) = platform::FormatFloat("0", RoundToInt(eaten));
  }
  for (int g = 1; g <= 10; ++g)
    for (int col = 1; col <= 13; ++col) {
      r.Report.Lines[g][1][col] = platform::FormatFloat("0.000", r.Report.Feed[g][col]);
      r.Report.Lines[g][2][col] = platform::FormatFloat("0.000", r.Report.Eaten[g][col]);
      r.Report.Lines[g][3][col] = platform::FormatFloat("0.000", r.Report.Energy[g][col]);
    }
}

// Divides by 1000 to go from kg to tonnes per sow. The intake includes pasture and what the boars
// ate; a farm without sows gives zero.
double SowDMIntakePerSow(const TOutDoorPigNumbersV6& p, const TOutdoorPigResults& r) {
  return p.NumberSows > 0 ? r.SowDMIntake / p.NumberSows / 1000.0 : 0.0;
}

// Dry matter eaten per kg of gain over the three growing stages: 30,000 kg for 10,000 kg of gain
// is 3. Without a positive gain the result is zero.
double PigGrowerEfficiency(const TOutdoorPigResults& r) {
  const double gain = r.Gain[2] + r.Gain[3] + r.Gain[4];
  return IsPositive(gain) ? r.GrowerDMIntake / gain : 0.0;
}

}  // namespace tarvo::farm
