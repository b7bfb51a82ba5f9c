/*
 * Takes the nutrients and dung dry matter collected in the shed, yard and pads through losses,
 * separation and storage to land, export or discharge. CalcFarmEffluentFrom clears the tables,
 * runs the pad routines and then routes the farm dairy effluent; the order matters because pad
 * liquid can join Work.Fde. Waste carried in Work.PadTotals is set to 0 by the pad routine that
 * takes it, so no later step counts it again. Kinds gathers what the blocks receive, and
 * StoreFarmEffluentOutputs copies it out, adds the pig streams, sums the receiving areas and books
 * the budget terms.
 */
#include "farm/system/farm_effluent.h"

// Reads: the excreta the animal intake model leaves in the shed, on the yard, feed pad, stand-off
// pad and wintering pad (nutrients, monthly N, dung dry matter), the supplement and leftover waste
// of the supplement passes, the pad, feed-pad and stand-off flags of the farm input flags, the
// monthly pad, feed-pad and stand-off placement, the block areas and effluent-month flags, the
// solid effluent areas, the outdoor pig streams (animal type 7 of the destination tables), and the
// pond partition flag with the pond inputs of each type.
// Writes: the destination, gaseous-loss and loss tables, EffluentModelResults, FarmEffluentOutputs,
// the effluent budget terms and the effluent dry-matter quantities of GHGModelState.

#include <algorithm>
#include <array>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/float_compare.h"
#include "farm/science/climate.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/effluent_steps.h"
#include "farm/system/ghg_accounts.h"
#include "farm/system/outdoor_pigs.h"

namespace tarvo::farm {

TEffluentBudgetTerms EffluentBudgetTerms;
// Indexed by type, stage or row, then 1 volatilised, 2 denitrified and 3 N2O. In the losses worked
// out in this file column 3 is not taken off the nitrogen again beside column 2, so adding all
// three columns would overstate the loss.
Table<double, kAnimalDim, 17, 4> EffluentGaseousN;
Table<double, kAnimalDim, 5, 4, kNutrientDim> EffluentLossN;

namespace {

constexpr int kTypes = 8, kNutrientCount = 8;
constexpr int kDairy = 1, kPigs = 7;
constexpr int kN = 1, kP = 2;
constexpr double kDaysInYear = 365.0;

using NutrientRow = std::array<double, 9>;  // index 1..8
// Share of each nutrient that a solids separator sends to the solids; the rest stays in the
// liquid. Of 100 kg N, 30 kg go with the solids, but of 100 kg P, 95 kg do.
constexpr NutrientRow kSeparationFraction = {0, 0.3, 0.95, 0.1, 0.5, 0.95, 0.85, 0.35, 0.63};
// The pad percentages are indexed by nutrient like the separation fractions. Kept and drained
// apply to the same amount and never add up to more than 100, so the remainder can't turn
// negative: for N it is 100 - 30 - 18 = 52.
constexpr NutrientRow kPadKeptPct = {0, 30, 80, 10, 50, 95, 85, 35, 62};
constexpr NutrientRow kPadDrainedPct = {0, 18, 0.2, 40, 15, 0, 0, 45, 14};
// Applied only to an unscraped wintering pad, and taken off before the kept and drained shares are
// worked out.
constexpr NutrientRow kPadLeachPct = {0, 5, 0, 10, 5, 0, 0, 10, 13};

// Effluent system codes of the farm dairy effluent.
constexpr int kSprayFromSump = 1, kTwoPond = 2, kHoldingPond = 3;
constexpr int kExportedCode = 2;  // sludge and solid disposal: exported
// Collected pad liquid: treatment codes, and the pond-split liquid code of each.
constexpr int kTreatTwoPonds = 1, kTreatSpray = 2, kTreatExported = 6;
// Indexed by treatment code. RouteCollectedLiquid deals with treatments 1, 2 and 6 before it looks
// here; treatments 3, 4 and 5 become liquid codes 1, 2 and 3.
constexpr std::array<int, 8> kPondLiquidCode = {0, -2, -1, 1, 2, 3, 4, 0};
constexpr int kWinteringPad = 2;  // PadConstruction; any other value is an animal shelter
constexpr int kSurfaceUndrained = 2;
constexpr int kOpenStorage = 3;
constexpr int kYearOfStorage = 12;  // months an unscraped stand-off pad holds its manure

// Stages of the gaseous N table. Stages 1..5 and 8 carry their loss rates in the shared steps;
// the rows below record losses whose rates are worked out here.
constexpr int kStageYard = 1, kStageSpray = 2, kStageTwoPond = 3, kStageSludge = 5, kStageStandOff = 8;
constexpr int kRowWinteringPad = 9, kRowHardSurface = 10, kRowShelterBunker = 11;

constexpr int kRowPondPartition = 7;

// Items of the loss table.
constexpr int kItemPondPartition = 1, kItemStandOff = 2, kItemWinteringPad = 4;
constexpr int kRowLeached = 1;
// What is neither kept nor drained is booked in row 2 for nutrients 1, 2 and 4 and in row 3 for
// the others.
int RemainderRow(int n) { return n == 1 || n == 2 || n == 4 ? 2 : 3; }

// The further N terms of the pad routines: the supplement and leftover waste N that the wintering
// pad or shelter, the feed pad and the farm dairy effluent take in, and what none of them took.
constexpr int kFurtherWinteringPad = 1, kFurtherFeedPad = 2, kFurtherFarmDairy = 3, kFurtherNotTaken = 4;

// Pond partition: shares of the pond inputs by nutrient.
constexpr double kPondVolatilised = 0.02, kPondDenitrified = 0.0002, kPondN2O = 0.0001;
constexpr double kPondNLeachShare = 0.15;                      // x the rain deposition curve
constexpr double kPondPShare = 0.3;                            // first row
constexpr double kPondKShare = 0.0081 * 6.0;                   // first row
constexpr double kPondSShare = 0.3;                            // second row
constexpr double kPondCaMgNaShare = 0.2;                       // first row
constexpr double kPondHPerN = 0.02492 + 0.05705;               // element 8 of the first row per kg N there
constexpr double kPondRainBase = 680.0, kPondRainScale = 0.8;  // mm

// Solid effluent kinds the blocks receive.
constexpr int kKindPondSludge = 1, kKindSeparated = 2, kKindPadSludge = 3, kKindPadSolids = 4,
              kKindFeedPadSolids = 5, kKindStandOffSolids = 6, kKindPigStraw = 10, kKindPigSlurry = 11;
constexpr int kSolidKinds = 11;

// Dry-matter quantity tables Q1..Q5: anaerobic pond, pond sludge, regularly sprayed pond, sump and
// stored solids, storage-duration weighted.
constexpr int kQPond = 1, kQSludge = 2, kQSprayedPond = 3, kQSolids = 4, kQDuration = 5;

// The four farm dairy effluent sources of a type: shed and yard, feed pad, stand-off drain, pad.
constexpr int kSrcYard = 1, kSrcFeedPad = 2, kSrcStandOff = 3, kSrcPad = 4, kSources = 4;

// Working state of one call.
struct TEffluentWork {
  Table<double, kAnimalDim, kSources + 1, kNutrientDim> Fde;  // [type][source][nutrient]
  Table<double, kAnimalDim, kSources + 1> FdeDM;
  // Supplement and leftover waste still to be taken: [0] shed, [1] feed pad, [2] wintering pad. It
  // is a working copy that the pad routines change.
  std::array<TypeByNutrient, 3> PadTotals;
  // Shed and yard N before any loss; it sets the size of the hard-surface losses, also for the
  // pads.
  PerType<double> HardSurfaceN;
};

// Outputs that are not the pigs' (the pig streams are added when the outputs are stored).
struct TFarmEffluentKinds {
  PerNutrient FarmDairyLiquid, PadLiquid;
  Table<double, kSolidEffluentKindDim, kNutrientDim> Solids;
  // A holds the farm dairy liquid spread over the months of shed N, B the feed-pad and stand-off
  // liquid spread over the months of their own use.
  PerMonth FarmDairyMonthsA, FarmDairyMonthsB;
  TypeByMonth<double> PadMonths;
};
// Both keep their contents between calls. CalcFarmEffluentFrom clears them through
// ClearFarmEffluentTables, and StoreFarmEffluentOutputs reads whatever Kinds holds at that time.
TFarmEffluentKinds Kinds;
TEffluentWork Work;

// Table numbers count from 1 while the array counts from 0. The result is a reference, so callers
// add straight into GHGModelState.
double& Q(int table, int type) { return GHGModelState.EffluentQuantityByType[table - 1](type); }

double Ratio(double part, double whole) { return IsPositive(whole) ? part / whole : 0.0; }

// Only records the loss. The caller has to take the volatilised and denitrified parts off its own
// amount, or the nitrogen would be counted both as lost and as routed.
void Gaseous(int type, int row, double volatilised, double denitrified, double n2o) {
  EffluentGaseousN(type, row, 1) += volatilised;
  EffluentGaseousN(type, row, 2) += denitrified;
  EffluentGaseousN(type, row, 3) += n2o;
}

// Shares of the 12 months from a monthly series, else from a second series, else none.
std::array<double, 13> MonthShares(const TypeByMonth<double>& first, const TypeByMonth<double>& second,
                                   const TypeByMonth<double>* weight, int type) {
  // The second series is used only when the first has no positive total. A weight needs no
  // particular scale, since the sum divides it out: hours 100 and 300 at equal weight give shares
  // of 0.25 and 0.75. Without a positive total in either series all shares stay 0.
  std::array<double, 13> s{};
  double a = 0.0, b = 0.0;
  for (int m = 1; m <= 12; ++m) {
    a += first(type, m);
    b += second(type, m) * (weight ? (*weight)(type, m) : 1.0);
  }
  for (int m = 1; m <= 12; ++m) {
    if (IsPositive(a))
      s[m] = first(type, m) / a;
    else if (IsPositive(b))
      s[m] = second(type, m) * (weight ? (*weight)(type, m) : 1.0) / b;
  }
  return s;
}

// Exported liquid N by month: the farm's monthly effluent pattern, else days of the month.
void SplitExportedN(int type, double n, const std::array<double, 13>* shares = nullptr) {
  // Shares that sum to 0 are treated like absent ones, so exported N is never dropped for want of
  // a pattern; a 31-day month then takes 31/365, about 8.5 %. Dividing by the sum also keeps the
  // year's total right when the shares don't add up to 1.
  double sum = 0.0;
  if (shares)
    for (int m = 1; m <= 12; ++m) sum += (*shares)[m];
  for (int m = 1; m <= 12; ++m)
    EffluentDestinations.ExportedNByMonth(type, m) +=
        IsPositive(sum) ? n * (*shares)[m] / sum : n * MonthLength[m] / kDaysInYear;
}

// Exported solids are kept out of Kinds, which holds only what the blocks receive. Spread solids
// are booked twice on purpose, by animal type in the destinations and by kind in Kinds.
void SolidsOut(int type, int kind, int n, double amount, bool exported) {
  if (exported) {
    EffluentDestinations.SolidsExported(type, n) += amount;
  } else {
    EffluentDestinations.SolidsSpread(type, n) += amount;
    Kinds.Solids(kind, n) += amount;
  }
}

void SludgeOut(int type, int kind, int n, double amount, bool exported) {
  if (exported) {
    EffluentDestinations.SludgeExported(type, n) += amount;
  } else {
    EffluentDestinations.SludgeSpread(type, n) += amount;
    Kinds.Solids(kind, n) += amount;
  }
}

// The flag pad chooses which of the two liquid pools is filled. They stay apart because different
// blocks can receive them.
void LiquidOut(int type, int n, double amount, bool pad) {
  EffluentDestinations.LiquidToBlocks(type, n) += amount;
  (pad ? Kinds.PadLiquid : Kinds.FarmDairyLiquid)(n) += amount;
}

// N lost on concrete and other hard surfaces, from the type's N on hard surfaces; reduces `h`.
void HardSurfaceLoss(int type, double hardN, double& h) {
  // The rates apply to hardN, while the loss comes off h. With hardN 100 and h 50, 0.2 kg
  // volatilises and 0.013 kg denitrifies, of which 0.0065 kg is N2O, so h falls to 49.787.
  const double n2o = hardN * 0.000065;
  double volatilised = hardN * 0.002;
  if (volatilised + n2o > 0.4 * h) volatilised = 0.6 * h;
  double denitrified = 2.0 * n2o;
  // The losses never take more than the surface holds.
  const double scale = volatilised + denitrified > h && IsPositive(volatilised + denitrified)
                           ? std::max(h, 0.0) / (volatilised + denitrified)
                           : 1.0;
  // N2O is scaled with the other two, so its share of the denitrified N stays the same when the
  // loss is capped.
  Gaseous(type, kRowHardSurface, volatilised * scale, denitrified * scale, n2o * scale);
  h -= (volatilised + denitrified) * scale;
}

// Collected pad liquid of one nutrient by its treatment: spray, two ponds, export or a pond.
void RouteCollectedLiquid(int type, int n, double amount, int treatment, int slurry,
                          const std::array<double, 13>& shares) {
  if (treatment == kTreatSpray) {
    // Gaseous stages apply to nitrogen only, and they run before the amount is booked so that the
    // blocks receive what is left.
    if (n == kN) StageLoss(type, kStageSpray, amount);
    LiquidOut(type, n, amount, true);
  } else if (treatment == kTreatTwoPonds) {
    if (n == kN) StageLoss(type, kStageTwoPond, amount);
    double sludge = amount * PondSludgeFractionHigh(n);
    // Discharge is worked out before the sludge has its own loss; the other way round, the N lost
    // from the sludge would be booked as discharged.
    EffluentDestinations.Discharged(type, n) += amount - sludge;
    if (n == kN) StageLoss(type, kStageSludge, sludge);
    SludgeOut(type, kKindPadSludge, n, sludge, slurry == kExportedCode);
  } else if (treatment == kTreatExported) {
    EffluentDestinations.LiquidExported(type, n) += amount;
    if (n == kN) SplitExportedN(type, amount, &shares);
  } else {
    // The range check keeps an unexpected treatment code from reading outside the table; such a
    // code is passed on as 0.
    const int code = treatment >= 1 && treatment <= 7 ? kPondLiquidCode[treatment] : 0;
    const TPondSplit split = PondSludgeSplit(type, n, amount, code, slurry);
    LiquidOut(type, n, split.Liquid, true);
    EffluentDestinations.LiquidExported(type, n) += split.LiquidExported;
    // The monthly split has to get the same amount as the yearly export above, so that the twelve
    // months add up to it.
    if (n == kN) SplitExportedN(type, split.LiquidExported, &shares);
    SludgeOut(type, kKindPadSludge, n, split.SludgeSpread, false);
    EffluentDestinations.SludgeExported(type, n) += split.SludgeExported;
  }
}

// Dry matter follows the treatment codes of RouteCollectedLiquid. Treatment 5, the infrequently
// sprayed pond, counts with the anaerobic ponds, while 3 and 4 count as regularly sprayed.
// Exported liquid, code 6, adds nothing.
void CollectedLiquidDM(int type, double dm, int treatment) {
  if (treatment == kTreatSpray)
    Q(kQSolids, type) += dm;
  else if (treatment == kTreatTwoPonds || treatment == 5)
    Q(kQPond, type) += dm;
  else if (treatment == 0 || treatment == 3 || treatment == 4)
    Q(kQSprayedPond, type) += dm;
}

// Split of one wintering-pad amount (a nutrient, or the dry matter with record false).
struct TPadSplit {
  double Solids = 0.0, Liquid = 0.0, UnderPad = 0.0, Drained = 0.0;
};
// Divides the amount by the hours a day spent on concrete: with 6 hours, 100 kg become 25 kg on
// the hard surface and 75 kg on the pad. The nutrient number picks the percentages even for dry
// matter, and record false leaves out all gaseous losses.
TPadSplit WinterPadSplit(const TWinterPadV6& pad, int type, int n, double c, double& carry, bool record) {
  TPadSplit out;
  // Hours outside 0 to 24 would make one of the two parts negative, hence the clamp.
  const double h = std::clamp(static_cast<double>(pad.Concrete), 0.0, 24.0);
  double hard = c * h / 24.0, l = c * (1.0 - h / 24.0);
  if (h == 0.0)
    l += carry;
  else
    hard += carry;
  // The carried waste has now joined one of the two parts. The reference points into
  // Work.PadTotals, so clearing it marks the waste as taken.
  carry = 0.0;
  const bool nitrogen = record && n == kN;
  if (nitrogen) {
    Gaseous(type, kRowWinteringPad, l * 0.02, l * 0.0002, l * 0.0001);
    // 0.9798 is 1 - 0.02 - 0.0002, the volatilised and denitrified shares recorded just above; the
    // two lines must change together.
    l *= 0.9798;
  }
  double leached = 0.0;
  // Leaching and gaseous losses are all worked out from the amount at the start, l0, not from one
  // another's remainder. Of 100 kg N, 5 leach and 41 are lost as gas, which leaves 54.
  if (!pad.Scraped) {
    const double l0 = l;
    leached = l0 * kPadLeachPct[n] / 100.0;
    l -= leached;
    if (nitrogen) {
      Gaseous(type, kRowWinteringPad, l0 * 0.30, l0 * 0.11, l0 * 0.01);
      l -= l0 * 0.41;
    }
    l = std::max(l, 0.0);
  }
  // With those 54 kg of N, 16.2 are kept. An undrained surface then passes 5 + 37.8 = 42.8 under
  // the pad; any other surface passes 5 + 9.72 = 14.72 and leaves 28.08 as the remainder in
  // Drained.
  double kept = l * kPadKeptPct[n] / 100.0, under = 0.0;
  if (pad.surface == kSurfaceUndrained) {
    under = leached + (l - kept);
  } else {
    const double drained = l * kPadDrainedPct[n] / 100.0;
    under = leached + drained;
    out.Drained = l - drained - kept;
  }
  // Runs after the pad part is settled, and only on the concrete part, because the pad surface has
  // had its own losses above.
  if (nitrogen) HardSurfaceLoss(type, Work.HardSurfaceN(type), hard);
  double solids = 0.0, liquid = 0.0;
  const bool separate = pad.SolidSeparation;
  // Three cases for manure from the concrete: scraped and stacked is all solids, separated is
  // split by nutrient, and anything else is all liquid. Separation wins over stacking when both
  // are set.
  if (pad.manure == 2 && !separate && pad.ScrapedStack)
    solids = hard;
  else if (separate)
    solids = hard * kSeparationFraction[n];
  liquid = hard - solids;
  out.Solids = kept + solids;
  // A lined pad catches what passes under it and adds it to the collected liquid. Without a lining
  // it leaves the system, and the caller books it as leached.
  if (pad.Lined)
    liquid += under;
  else
    out.UnderPad = under;
  out.Liquid = liquid;
  return out;
}

// Split of one animal-shelter amount into solids and liquid (bunker and apron).
struct TShelterSplit {
  double BunkerSolids = 0.0, Solids = 0.0, Liquid = 0.0;
};
// Splits the amount by the hours a day on the apron, the rest falling in the bunker. As in
// WinterPadSplit, carry is cleared once taken, and record false gives a split without gaseous
// losses, as the dry matter needs.
TShelterSplit ShelterSplit(const TWinterPadV6& pad, int type, int n, double c, double& carry, bool record) {
  TShelterSplit out;
  const double h = std::clamp(static_cast<double>(pad.ASTimeApron), 0.0, 24.0);
  double bunker = c * (1.0 - h / 24.0), apron = c * h / 24.0;
  // Waste carried to the apron is held apart from the excreta, so the hard-surface loss and the
  // separation don't act on it. Waste carried to the bunker does share the losses there.
  double apronCarry = 0.0;
  if (h == 0.0)
    bunker += carry;
  else
    apronCarry = carry;
  carry = 0.0;
  const int lining = pad.ASBunkerLining;
  if (record && n == kN) {
    static constexpr std::array<double, 5> kVolatilisedPct = {0, 7, 8, 9, 0};
    const double pct = lining >= 1 && lining <= 4 ? kVolatilisedPct[lining] : 0.0;
    // The loss that grows with time in the bunker. For lining 1, 100 kg and 6 months it is 6 x 60
    // / 12 / 2 = 15 kg; with the fixed 7 % the volatilised N comes to 22 kg.
    const double time = pad.ASTimeBunker * (bunker * (lining == 1 ? 60.0 : 30.0) / 100.0) / 12.0 / 2.0;
    double volatilised = bunker * pct / 100.0 + time;
    const double n2o = bunker * (lining == 1 ? 0.02 : 0.10);
    // N2O is included in the denitrified N here, so the loss below doesn't add it separately. In
    // the same example 0.1 + 2 = 2.1 kg, for a total loss of 24.1 kg and 75.9 kg left.
    double denitrified = bunker * (lining == 1 ? 0.001 : 0.01) + n2o;
    const double loss = volatilised + denitrified;
    // A long stay could push the rates above the amount present. Scaling all parts by the same
    // factor stops the bunker at 0 instead of going negative.
    const double scale = loss > bunker && IsPositive(loss) ? bunker / loss : 1.0;
    Gaseous(type, kRowShelterBunker, volatilised * scale, denitrified * scale, n2o * scale);
    bunker -= loss * scale;
  }
  double bunkerSolids = 0.0;
  // Which setting decides the split depends on the lining: solid separation for lining 1, drained
  // liquid for the others. Without a split, lining 1 gives solids only when it is scraped and
  // stacked, while the others keep everything as solids.
  const bool split = lining == 1 ? pad.ASSolidSeparation : pad.ASLiquidDrained;
  if (split)
    bunkerSolids = bunker * kSeparationFraction[n];
  else if (lining == 1)
    bunkerSolids = pad.ASUnlineCleaning == 2 && pad.ASScrapedStack ? bunker : 0.0;
  else
    bunkerSolids = bunker;
  double liquid = bunker - bunkerSolids;
  double apronSolids = 0.0;
  if (IsPositive(apron) || IsPositive(apronCarry)) {
    if (record && n == kN) HardSurfaceLoss(type, Work.HardSurfaceN(type), apron);
    bool toSolids = false;
    if (pad.ASSolidSepApron) {
      apronSolids = apron * kSeparationFraction[n];
      toSolids = true;
    } else if (pad.ASManureApron == 2 && pad.ASStackApron) {
      apronSolids = apron;
      toSolids = true;
    }
    // The carried apron waste goes whole to one side: to the solids when the apron separates or
    // stacks its manure, otherwise to the liquid.
    liquid += apron - apronSolids;
    (toSolids ? apronSolids : liquid) += apronCarry;
  }
  // BunkerSolids is also part of Solids, so the two must not be added together. It is reported
  // separately because the dry matter of the bunker is stored for a different time.
  out.BunkerSolids = bunkerSolids;
  out.Solids = bunkerSolids + apronSolids;
  out.Liquid = liquid;
  return out;
}

// Runs each nutrient through the pad or shelter split, then storage and routing, and repeats the
// split for the dry matter. The liquid either joins the farm dairy effluent through Work.Fde or is
// treated here as pad liquid, never both.
void CalcWinterPadManure(const TWinterPadV6& pad, int type, const TEffluentSources& src,
                         const std::array<double, 13>& shares) {
  const bool wintering = pad.PadConstruction == kWinteringPad;
  double padLiquidN = 0.0;
  for (int n = 1; n <= kNutrientCount; ++n) {
    const double c = src.Pad(type, n);
    double& carry = Work.PadTotals[2](type, n);
    // Has to stand before the split, which sets carry to 0.
    if (n == kN) EffluentModelResults.FurtherPadNTerms(kFurtherWinteringPad) += carry;
    double solids = 0.0, liquid = 0.0;
    int months = 0, method = 0, treatment = 0, slurry = 0;
    bool exported = false, addedFde = false;
    if (wintering) {
      const TPadSplit s = WinterPadSplit(pad, type, n, c, carry, true);
      EffluentLossN(type, kItemWinteringPad, kRowLeached, n) += s.UnderPad;
      EffluentLossN(type, kItemWinteringPad, RemainderRow(n), n) += s.Drained;
      solids = s.Solids, liquid = s.Liquid;
      months = pad.TimeStorage, method = pad.solidstorage, exported = pad.soliddisposal == kExportedCode;
      addedFde = pad.AddedFDE, treatment = pad.LiquidTreatment, slurry = pad.pondslurry;
    } else {
      const TShelterSplit s = ShelterSplit(pad, type, n, c, carry, true);
      solids = s.Solids, liquid = s.Liquid;
      months = pad.ASTimeStorage, method = pad.ASsolidstorage,
      exported = pad.ASsoliddisposal == kExportedCode;
      addedFde = pad.ASAddedFDE, treatment = pad.ASLiquidTreatment, slurry = pad.ASPondslurry;
    }
    // Storage loss comes off before the solids are booked, so spread and exported amounts are both
    // what is left at the end of storage.
    StorageLoss(type, n, months, method, solids);
    SolidsOut(type, kKindPadSolids, n, solids, exported);
    if (addedFde) {
      Work.Fde(type, kSrcPad, n) += liquid;
    } else {
      // The difference in Kinds.PadLiquid gives the N that really reached the blocks, after stage
      // losses and without export, discharge or sludge. Only this part is spread over the months.
      const double before = Kinds.PadLiquid(n);
      RouteCollectedLiquid(type, n, liquid, treatment, slurry, shares);
      if (n == kN) padLiquidN += Kinds.PadLiquid(n) - before;
    }
  }
  // Dry matter, split like phosphorus.
  double none = 0.0;
  // Uses the percentages of P and a carry of 0, as the waste nutrients have no dry matter here.
  // The split runs with record false, otherwise the nitrogen losses would be recorded a second
  // time.
  const double dm = src.DMPad(type);
  if (wintering) {
    const TPadSplit s = WinterPadSplit(pad, type, kP, dm, none, false);
    AddStorageDuration(type, pad.solidstorage, pad.TimeStorage, s.Solids + s.Drained);
    // The drained remainder always counts as stored solids, while the kept solids count only when
    // they are not exported.
    Q(kQSolids, type) += s.Drained + (pad.soliddisposal == kExportedCode ? 0.0 : s.Solids);
    if (pad.AddedFDE)
      Work.FdeDM(type, kSrcPad) += s.Liquid;
    else
      CollectedLiquidDM(type, s.Liquid, pad.LiquidTreatment);
  } else {
    const TShelterSplit s = ShelterSplit(pad, type, kP, dm, none, false);
    if (pad.ASBunkerLining == 1) {
      AddStorageDuration(type, pad.ASsolidstorage, pad.ASTimeStorage, s.Solids);
    } else {
      // Solids build up in the bunker over the whole period, so they count for half of it: 6
      // months in the bunker weigh as 3. Solids from the apron take the storage time instead.
      AddStorageDuration(type, pad.ASsolidstorage, RoundToInt(pad.ASTimeBunker / 2.0), s.BunkerSolids);
      AddStorageDuration(type, pad.ASsolidstorage, pad.ASTimeStorage, s.Solids - s.BunkerSolids);
    }
    if (pad.ASsoliddisposal != kExportedCode) Q(kQSolids, type) += s.Solids;
    if (pad.ASAddedFDE)
      Work.FdeDM(type, kSrcPad) += s.Liquid;
    else
      CollectedLiquidDM(type, s.Liquid, pad.ASLiquidTreatment);
  }
  for (int m = 1; m <= 12; ++m) Kinds.PadMonths(type, m) += padLiquidN * shares[m];
}

// Serves dairy only. Splits the feed-pad manure into solids, which are stored and then spread or
// exported, and liquid, which is left in Work.Fde for RouteEffluentNutrients, so it has to run
// before that routine.
void CalcFeedPadManure(const TFarmDataV6& farm, const TEffluentSources& src) {
  const int t = kDairy;
  const double sf2 = kSeparationFraction[kP];
  double solidsP = 0.0, liquidP = 0.0, liquidN = 0.0;
  for (int n = 1; n <= kNutrientCount; ++n) {
    double c = src.FeedPad(t, n);
    if (n == kN) {
      const double hn = Work.HardSurfaceN(t);
      const double volatilised = hn * 0.002, n2o = hn * 0.000065, denitrified = 2.0 * n2o;
      // The loss is sized by the shed and yard N but can't exceed the N on the feed pad. With 1000
      // kg on the shed and yard it is 2 + 0.13 = 2.13 kg.
      const double loss = std::min(volatilised + denitrified, std::max(c, 0.0));
      const double scale = IsPositive(volatilised + denitrified) ? loss / (volatilised + denitrified) : 0.0;
      Gaseous(t, kRowHardSurface, volatilised * scale, denitrified * scale, n2o * scale);
      c -= loss;
    }
    double& carried = Work.PadTotals[1](t, n);
    double solids = 0.0, liquid = c;
    const int method = farm.FeedPadManureMethod_dairy;
    // When neither case holds, the carried waste stays in Work.PadTotals, and
    // RouteEffluentNutrients adds it to the farm dairy effluent.
    const bool takesCarried =
        farm.FeedPadSolidSeparation_dairy || (method == 2 && !farm.FeedPadScrapToFDE_dairy);
    if (n == kN && takesCarried) EffluentModelResults.FurtherPadNTerms(kFurtherFeedPad) += carried;
    if (farm.FeedPadSolidSeparation_dairy) {
      // Only the excreta pass the separator; the carried waste goes whole to the solids. For N
      // with c 100 and 10 carried, solids are 40 and liquid 70.
      solids = c * kSeparationFraction[n] + carried;
      liquid = c - c * kSeparationFraction[n];
      carried = 0.0;
    } else if (method == 2 && !farm.FeedPadScrapToFDE_dairy) {
      solids = c + carried;
      liquid = 0.0;
      carried = 0.0;
    }
    // Read before StorageLoss reduces solids, so the dry matter is divided by the split itself and
    // not by what storage leaves.
    if (n == kP) solidsP = solids, liquidP = liquid;
    if (solids > 0.0) {
      StorageLoss(t, n, farm.FeedPadTimeStorage_dairy, farm.FeedPadSolidStorageMethod_dairy, solids);
      SolidsOut(t, kKindFeedPadSolids, n, solids, farm.FeedPadSolidDisposalMethod_dairy == kExportedCode);
    }
    Work.Fde(t, kSrcFeedPad, n) += liquid;
    if (n == kN) liquidN = liquid;
  }
  // Dry matter is divided like P. Without any P the separation fraction 0.95 stands in, which also
  // avoids a division by 0.
  const double o = IsPositive(solidsP + liquidP) ? solidsP / (solidsP + liquidP) : sf2;
  const double x = src.DMFeedPad(t);
  if (farm.FeedPadTimeStorage_dairy > 0)
    AddStorageDuration(t, farm.FeedPadSolidStorageMethod_dairy, farm.FeedPadTimeStorage_dairy, x * o);
  if (farm.FeedPadSolidDisposalMethod_dairy != kExportedCode) Q(kQSolids, t) += x * o;
  Work.FdeDM(t, kSrcFeedPad) += x * (1.0 - o);
  const std::array<double, 13> shares = MonthShares(src.FeedPadN, ModelWorkingArrays.MonthlyFeedPadHours,
                                                    &ModelWorkingArrays.MonthlyFeedPadPercent, t);
  for (int m = 1; m <= 12; ++m) Kinds.FarmDairyMonthsB(m) += liquidN * shares[m];
}

// Serves dairy only. Takes the stand-off manure through its losses, then splits it into kept
// solids, drained liquid and a remainder. For N on a drained surface, 100 kg after the losses give
// 30 kept, 18 drained and 52 as remainder.
void CalcStandOffPadManure(const TFarmDataV6& farm, const TEffluentSources& src) {
  const int t = kDairy;
  std::array<double, 4> partsP{};  // kept, drained, remainder of P
  double drainN = 0.0;
  for (int n = 1; n <= kNutrientCount; ++n) {
    double c = src.Standoff(t, n);
    if (n == kN) StageLoss(t, kStageStandOff, c);
    // An unscraped pad is itself the store, so its manure first takes a year of open-storage loss.
    // The kept solids still take the loss of their own store further down.
    if (!farm.StandoffScraped_dairy) StorageLoss(t, n, kYearOfStorage, kOpenStorage, c);
    double kept = c * kPadKeptPct[n] / 100.0, drained = 0.0, remainder = 0.0;
    if (farm.StandoffPadSurface_dairy == kSurfaceUndrained) {
      drained = c - kept;
    } else {
      drained = c * kPadDrainedPct[n] / 100.0;
      remainder = c - kept - drained;
      EffluentLossN(t, kItemStandOff, RemainderRow(n), n) += remainder;
    }
    // Noted before the storage loss of the kept part, because the dry matter below needs the
    // shares of the split.
    if (n == kP) partsP = {0.0, kept, drained, remainder};
    // Only a lined pad can collect its drainage for the farm dairy effluent; from an unlined one
    // it counts as leached.
    if (farm.Standofflined_dairy)
      Work.Fde(t, kSrcStandOff, n) += drained;
    else
      EffluentLossN(t, kItemStandOff, kRowLeached, n) += drained;
    if (n == kN && farm.Standofflined_dairy) drainN = drained;
    StorageLoss(t, n, farm.StandoffTimeStore_dairy, farm.StandoffSolidStore_dairy, kept);
    SolidsOut(t, kKindStandOffSolids, n, kept, farm.StandoffSawdust_dairy == kExportedCode);
  }
  double total = partsP[1] + partsP[2] + partsP[3];
  if (!IsPositive(total)) {
    // Without P the dry matter takes the pad's own shares of P.
    const bool undrained = farm.StandoffPadSurface_dairy == kSurfaceUndrained;
    // The percentages serve as parts, with 100 as their total: 80, 20 and 0 on an undrained
    // surface, 80, 0.2 and 19.8 otherwise.
    partsP = {0.0, kPadKeptPct[kP], undrained ? 100.0 - kPadKeptPct[kP] : kPadDrainedPct[kP],
              undrained ? 0.0 : 100.0 - kPadKeptPct[kP] - kPadDrainedPct[kP]};
    total = 100.0;
  }
  const double x = src.DMStandoff(t);
  const double kept = x * partsP[1] / total, drained = x * partsP[2] / total, rest = x * partsP[3] / total;
  if (farm.Standofflined_dairy) {
    // Drained dry matter follows the drained nutrients into the effluent only when the pad is
    // lined; otherwise it counts with the stored solids.
    Work.FdeDM(t, kSrcStandOff) += drained;
    Q(kQSolids, t) += rest;
  } else {
    Q(kQSolids, t) += drained + rest;
  }
  int months = farm.StandoffTimeStore_dairy;
  // Manure left on an unscraped pad counts as stored for at least 12 months, even when a shorter
  // time is entered.
  if (!farm.StandoffScraped_dairy && months < kYearOfStorage) months = kYearOfStorage;
  AddStorageDuration(t, kOpenStorage, months, kept);
  if (farm.StandoffSawdust_dairy != kExportedCode) Q(kQSolids, t) += kept;
  const std::array<double, 13> shares = MonthShares(src.StandoffN, ModelWorkingArrays.MonthlyStandOffHours,
                                                    &ModelWorkingArrays.MonthlyStandOffPercent, t);
  for (int m = 1; m <= 12; ++m) Kinds.FarmDairyMonthsB(m) += drainN * shares[m];
}

// Area-weighted mean Rain of the pastoral and crop blocks, mm/yr; 0 without such blocks.
double MeanPastoralCropRain(const TFarmDataV6& farm) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // The count is limited by the blocks present, the blocks the model holds and 30, so no index
  // runs past the shorter list. Blocks count from 0 and their areas from 1.
  const int count = std::min({ChildCountOfClass<TBlockV6>(&farm), w.ModelBlockCount, 30});
  double area = 0.0, rain = 0.0;
  for (int i = 0; i < count; ++i) {
    const TBlockV6& b = *ChildOfClass<TBlockV6>(&farm, i);
    if (b.BlockType != 1 && b.BlockType != 5) continue;
    area += w.ModelBlockAreas(i + 1);
    rain += w.ModelBlockAreas(i + 1) * b.Rain;
  }
  // 60 ha at 1000 mm and 40 ha at 1500 mm give 120000 / 100 = 1200 mm.
  return Ratio(rain, area);
}

// Counts the four sources only, not the waste in Work.PadTotals. It decides whether a type is
// routed at all, so it must be read after the pad routines have added their liquid.
double SourcesN(int t) {
  double sourcesN = 0.0;
  for (int s = 1; s <= kSources; ++s) sourcesN += Work.Fde(t, s, kN);
  return sourcesN;
}

// Sends the four sources of one type, with the waste still carried for the shed and feed pad,
// through the farm's effluent system. Nutrients go first, because the sludge share of P found
// there then divides the dry matter.
void RouteEffluentNutrients(const TFarmDataV6& farm, int t, const TEffluentSources& src,
                            const std::array<double, 13>& fdeShares) {
  if (!(SourcesN(t) > 0.0)) return;
  const int system = farm.FDEeffmethod;
  const int liquidCode = farm.FDELiquidDisposal;
  const bool sludgeExported = farm.FDEpondsludge == kExportedCode;
  const bool solidsExported = farm.FDEsoliddisposal == kExportedCode;
  double sludgeShare = 0.0;  // sludge / pond input of P, for the dry matter
  double fdeN = 0.0;
  for (int n = 1; n <= kNutrientCount; ++n) {
    // The yard loss applies to the shed and yard source alone, and it comes before the sum because
    // the other sources have had their losses in the pad routines.
    if (n == kN) StageLoss(t, kStageYard, Work.Fde(t, kSrcYard, n));
    double m = 0.0;
    for (int s = 1; s <= kSources; ++s) m += Work.Fde(t, s, n);
    // Feed-pad waste already taken by CalcFeedPadManure is 0 by now. Wintering-pad waste, index 2,
    // is not part of this sum.
    double x = Work.PadTotals[0](t, n) + Work.PadTotals[1](t, n);
    if (n == kN) EffluentModelResults.FurtherPadNTerms(kFurtherFarmDairy) += x;
    if (system == kSprayFromSump) {
      double w = m + x;
      if (n == kN) StageLoss(t, kStageSpray, w);
      LiquidOut(t, n, w, false);
      if (n == kN) fdeN += w;
    } else if (system == kTwoPond) {
      double w = m + x;
      if (n == kN) StageLoss(t, kStageTwoPond, w);
      double sludge = w * PondSludgeFractionHigh(n);
      EffluentDestinations.Discharged(t, n) += w - sludge;
      if (n == kP) sludgeShare = Ratio(sludge, w);
      if (n == kN) StageLoss(t, kStageSludge, sludge);
      SludgeOut(t, kKindPondSludge, n, sludge, sludgeExported);
    } else if (system == kHoldingPond) {
      if (farm.FDESolidSeparation) {
        // Only the collected effluent passes the separator, while the waste x goes whole to the
        // solids. For N with m 100 and x 10, the solids are 40 and the pond gets 70; x is then
        // cleared so that it doesn't enter the pond too.
        double a = m * kSeparationFraction[n];
        m -= a;
        a += x;
        StorageLoss(t, n, farm.FDESepSolidStorageTime, farm.FDESepSolidStorage, a);
        SolidsOut(t, kKindSeparated, n, a, solidsExported);
        x = 0.0;
      }
      const double l = m + x;
      const TPondSplit split = PondSludgeSplit(t, n, l, liquidCode, farm.FDEpondsludge);
      if (n == kP) sludgeShare = Ratio(split.SludgeSpread + split.SludgeExported, l);
      LiquidOut(t, n, split.Liquid, false);
      EffluentDestinations.LiquidExported(t, n) += split.LiquidExported;
      if (n == kN) SplitExportedN(t, split.LiquidExported, &fdeShares);
      // Only liquid that reaches the blocks counts towards the monthly pattern, not exports or
      // sludge.
      if (n == kN) fdeN += split.Liquid;
      SludgeOut(t, kKindPondSludge, n, split.SludgeSpread, false);
      EffluentDestinations.SludgeExported(t, n) += split.SludgeExported;
    } else {
      // Any other system code exports everything, with no treatment loss and no share for the
      // blocks.
      EffluentDestinations.LiquidExported(t, n) += m + x;
      if (n == kN) SplitExportedN(t, m + x, &fdeShares);
    }
  }
  for (int mo = 1; mo <= 12; ++mo) Kinds.FarmDairyMonthsA(mo) += fdeN * fdeShares[mo];

  double a = 0.0;
  for (int s = 1; s <= kSources; ++s) a += Work.FdeDM(t, s);
  if (system == kSprayFromSump) {
    Q(kQSolids, t) += a;
  } else if (system == kTwoPond) {
    Q(kQPond, t) += a;
    if (!sludgeExported) Q(kQSludge, t) += a * sludgeShare;
  } else if (system == kHoldingPond) {
    double separated = 0.0;
    if (farm.FDESolidSeparation) {
      // The same 0.95 as the separation fraction of P, in keeping with the rule that dry matter is
      // split like P.
      separated = a * 0.95;
      AddStorageDuration(t, farm.FDESepSolidStorage, farm.FDESepSolidStorageTime, separated);
    }
    const double sludge = a * sludgeShare;
    const double rest = a - separated - sludge;
    // Liquid codes up to 2 empty the pond regularly and count as a sprayed pond; the higher codes
    // leave it standing and count as anaerobic.
    if (rest > 0.0) Q(liquidCode <= 2 ? kQSprayedPond : kQPond, t) += rest;
    if (!sludgeExported) Q(kQSludge, t) += sludge;
    if (!solidsExported) Q(kQSolids, t) += separated;
  }
}

// Gathered where it stands: every cell of types 1..8 is written each time, the spare cells stay 0.
const TEffluentSources& GatherSources() {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // The buffer is static and handed out by reference, so the next call overwrites what an earlier
  // caller still refers to.
  static TEffluentSources s;
  for (int t = 1; t <= kTypes; ++t) {
    for (int m = 1; m <= 12; ++m) {
      s.ShedN(t, m) = w.ExcretaShedNMonthly(t, m);
      s.FeedPadN(t, m) = w.ExcretaFeedPadNMonthly(t, m);
      s.StandoffN(t, m) = w.ExcretaStandoffNMonthly(t, m);
      s.PadN(t, m) = w.ExcretaPadNMonthly(t, m);
    }
    s.DMShed(t) = w.DungDMShed(t);
    s.DMYard(t) = w.DungDMYard(t);
    s.DMFeedPad(t) = w.DungDMFeedPad(t);
    s.DMStandoff(t) = w.DungDMStandoff(t);
    s.DMPad(t) = w.DungDMPad(t);
    for (int n = 1; n <= kNutrientCount; ++n) {
      s.Shed(t, n) = w.ExcretaShedNutrients(t, n);
      s.Yard(t, n) = w.ExcretaYardNutrients(t, n);
      s.FeedPad(t, n) = w.ExcretaFeedPadNutrients(t, n);
      s.Standoff(t, n) = w.ExcretaStandoffNutrients(t, n);
      s.Pad(t, n) = w.ExcretaPadNutrients(t, n);
      // The three waste sets match the places that may take them: shed, feed pad and wintering
      // pad. Leftovers from the pad itself are counted with the wintering pad.
      s.PadTotals[0](t, n) = w.SuppShedWaste(t, n) + w.RemovedSuppShedWaste(t, n);
      s.PadTotals[1](t, n) = w.SuppFeedPadWaste(t, n) + w.RemovedSuppFeedPadWaste(t, n);
      s.PadTotals[2](t, n) = w.SuppWinteringPadWaste(t, n) + w.RemovedSuppWinteringPadWaste(t, n) +
                             w.LeftoverPadWaste(t, n) + w.RemovedLeftoverPadWaste(t, n);
    }
  }
  return s;
}

// Prepares a new calculation without touching PondPartitionInputs, which are input to it.
// ResetEffluentResults goes further and clears those inputs and the pig results as well.
void ClearFarmEffluentTables() {
  // The outdoor pig streams (animal type 7) belong to the pig model, which runs first.
  TEffluentDestinations& d = EffluentDestinations;
  for (int t = 1; t <= kTypes; ++t) {
    if (t == kPigs) continue;
    for (int n = 1; n <= kNutrientCount; ++n)
      for (TypeByNutrient* table : {&d.LiquidToBlocks, &d.LiquidExported, &d.Discharged, &d.SludgeSpread,
                                    &d.SludgeExported, &d.SolidsSpread, &d.SolidsExported})
        (*table)(t, n) = 0.0;
    for (int m = 1; m <= 12; ++m) d.ExportedNByMonth(t, m) = 0.0;
    for (int s = 1; s <= 16; ++s)
      for (int c = 1; c <= 3; ++c) EffluentGaseousN(t, s, c) = 0.0;
    for (int i = 1; i <= 4; ++i)
      for (int r = 1; r <= 3; ++r)
        for (int n = 1; n <= kNutrientCount; ++n) EffluentLossN(t, i, r, n) = 0.0;
  }
  for (auto& q : GHGModelState.EffluentQuantityByType)
    for (int t = 1; t <= kTypes; ++t)
      if (t != kPigs) q(t) = 0.0;
  ResetInPlace(Kinds);
  ResetInPlace(Work);
  ResetInPlace(EffluentModelResults);
}

// AreaEffluent is a percentage that counts only for block type 1; any other block takes effluent
// on its whole area.
double BlockShare(const TBlockV6& b) { return b.BlockType == 1 ? b.AreaEffluent / 100.0 : 1.0; }

// Ha x months of the blocks with `flag`; a month counts by the block's own months when given,
// else by `modelMonth`.
template <class Flag, class ModelMonth>
double SumEffluentArea(TFarmDataV6& farm, Flag flag, ModelMonth modelMonth) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  const int count = std::min({ChildCountOfClass<TBlockV6>(&farm), w.ModelBlockCount, 30});
  double total = 0.0;
  for (int i = 0; i < count; ++i) {
    const TBlockV6& b = *ChildOfClass<TBlockV6>(&farm, i);
    if (!flag(b)) continue;
    const int no = i + 1;
    // A block with its own effluent months ignores the months of the model entirely, even where
    // the two don't overlap.
    const bool own = w.BlockInputFlags.EffluentMonths(no);
    int months = 0;
    for (int m = 1; m <= 12; ++m)
      if (own ? b.GetMonEffApp(m) : modelMonth(m)) ++months;
    // A type 1 block of 50 ha with 40 % effluent area and 3 months adds 50 x 0.4 x 3 = 60
    // ha-months.
    total += w.ModelBlockAreas(no) * BlockShare(b) * months;
  }
  return total;
}

}  // namespace

// Adds an amount weighted by its time in storage. For method 2 the weight is twice the months, and
// 14 from the seventh month on: 6 months weigh 12, and both 7 and 10 weigh 14. Other methods weigh
// the months up to 7. A time of 0 adds nothing.
void AddStorageDuration(int type, int method, int months, double amount) {
  if (months <= 0 || type < 1 || type > kTypes) return;
  double weight = method == 2 ? 2.0 * months : std::min(months, 7);
  if (method == 2 && weight > 12) weight = 14;
  Q(kQDuration, type) += weight * amount;
}

// Divides the pond inputs of one type between gaseous loss and the rows of the loss table. It adds
// to the tables, so a second call for the same type without clearing them would double its
// amounts.
void CalcPondNutrientPartition(const TFarmDataV6& Farm, int t) {
  if (t < 1 || t > kTypes) return;
  const TPondPartitionInputs& in = PondPartitionInputs;
  const double r = MeanPastoralCropRain(Farm);
  // Rain up to 680 mm gives the curve an input of 0. At 1000 mm it is (1000 - 680) x 0.8 = 256 mm.
  const double curve = CalcRainNDeposition(std::max(0.0, (r - kPondRainBase) * kPondRainScale));
  auto loss = [t](int row, int n) -> double& { return EffluentLossN(t, kItemPondPartition, row, n); };
  auto rest = [](double v) { return std::max(v, 0.0); };
  const double n = in.PondNutrients(t, kN);
  const double volatilised = n * kPondVolatilised, denitrified = n * kPondDenitrified;
  Gaseous(t, kRowPondPartition, volatilised, denitrified, n * kPondN2O);
  loss(1, kN) += n * kPondNLeachShare * curve;
  // Row 2 takes whatever N the other paths leave, so the parts add up to the pond input; the floor
  // of 0 matters if the curve makes the leached part very large.
  loss(2, kN) += rest(n - volatilised - denitrified - n * kPondNLeachShare * curve);
  const double p = in.PondNutrients(t, kP);
  loss(1, kP) += p * kPondPShare;
  loss(2, kP) += rest(p - p * kPondPShare);
  const double k = in.PondNutrients(t, 3);
  loss(1, 3) += k * kPondKShare;
  loss(3, 3) += rest(k - k * kPondKShare);
  const double sulphur = in.PondNutrients(t, 4);
  // Sulphur is the other way round from the other elements: its fixed share goes to row 2 and the
  // rest to row 1.
  loss(2, 4) += sulphur * kPondSShare;
  loss(1, 4) += rest(sulphur - sulphur * kPondSShare);
  for (int e = 5; e <= 7; ++e) {
    const double v = in.PondNutrients(t, e);
    loss(1, e) += v * kPondCaMgNaShare;
    loss(3, e) += rest(v - v * kPondCaMgNaShare);
  }
  // Element 8 has no share of its own but follows the N of row 1 at 0.08197 kg per kg, so 10 kg of
  // leached N take 0.82 kg with them.
  const double h = kPondHPerN * n * kPondNLeachShare * curve;
  loss(1, 8) += h;
  loss(3, 8) += rest(in.PondNutrients(t, 8) - h);
  Q(kQSolids, t) += in.PondDryMatter(t);
}

// Cleared where they stand, every run: no temporary of each table set is built and copied in.
void ResetEffluentResults() {
  // The pond inputs and the pig results are cleared too, so this has to run before either of them
  // is filled for the new run.
  ResetInPlace(PondPartitionInputs);
  ResetInPlace(EffluentBudgetTerms);
  EffluentGaseousN.Fill(0.0);
  EffluentLossN.Fill(0.0);
  ResetInPlace(EffluentDestinations);
  ResetInPlace(EffluentModelResults);
  ResetInPlace(FarmEffluentOutputs);
  ResetInPlace(Kinds);
  ResetInPlace(Work);
  // The pig model runs only on farms with pigs; what an earlier run left must not reach this one.
  ResetOutdoorPigResults();
}

// Uses the excreta and waste in ModelWorkingArrays. The variant below does the same work on
// sources given by the caller, but still reads flags, hours and areas from the model.
void CalcFarmEffluent(TFarmDataV6& Farm) { CalcFarmEffluentFrom(Farm, GatherSources()); }

// Works in stages: clear, copy the sources, run the pads for every type, route the farm dairy
// effluent, settle the waste terms and store the outputs. Type 7 is left out of each stage until
// the storing.
void CalcFarmEffluentFrom(TFarmDataV6& Farm, const TEffluentSources& Sources) {
  ClearFarmEffluentTables();
  const TModelWorkingArrays& w = ModelWorkingArrays;
  TEffluentModelResults& r = EffluentModelResults;
  // A copy, because the pad routines clear what they take. Sources keeps the full waste, which the
  // balance at the end needs.
  Work.PadTotals = Sources.PadTotals;
  for (int t = 1; t <= kTypes; ++t) {
    if (t == kPigs) continue;
    for (int n = 1; n <= kNutrientCount; ++n) {
      r.ShedYardExcreta(t, n) = Sources.Shed(t, n) + Sources.Yard(t, n);
      r.FeedPadManure(t, n) = Sources.FeedPad(t, n);
      r.WinteringPadManure(t, n) = Sources.Pad(t, n);
      r.StandOffPadManure(t, n) = Sources.Standoff(t, n);
      for (int k = 0; k < 3; ++k) r.PadManureComponents[k](t, n) = Sources.PadTotals[k](t, n);
      Work.Fde(t, kSrcYard, n) = Sources.Shed(t, n) + Sources.Yard(t, n);
    }
    // Taken here so that the pads see the N before the yard loss, which comes later in
    // RouteEffluentNutrients.
    Work.HardSurfaceN(t) = r.ShedYardExcreta(t, kN);
    Work.FdeDM(t, kSrcYard) = Sources.DMShed(t) + Sources.DMYard(t);
  }

  for (int t = 1; t <= kTypes; ++t) {
    if (t == kPigs) continue;
    if (w.FarmInputFlags.WinterPadData(t)) {
      const std::array<double, 13> shares =
          MonthShares(Sources.PadN, w.MonthlyPadHours, &w.MonthlyPadPercent, t);
      CalcWinterPadManure(*Farm.GetWinterPad(t), t, Sources, shares);
    }
    if (t == kDairy && w.FarmInputFlags.FeedPadData(t)) CalcFeedPadManure(Farm, Sources);
    if (t == kDairy && w.FarmInputFlags.StandOffPadData(t)) CalcStandOffPadManure(Farm, Sources);
    if (PondPartitionInputs.PondPartition) CalcPondNutrientPartition(Farm, t);
  }
  // Passed as the second series, so a type without monthly shed N gets shares of 0.
  // StoreFarmEffluentOutputs then fills in an even pattern if the whole farm is left without one.
  const TypeByMonth<double> none{};
  for (int t = 1; t <= kTypes; ++t) {
    // A type without N at the farm dairy effluent sources routes nothing: its shares are not needed.
    if (t == kPigs || !(SourcesN(t) > 0.0)) continue;
    const std::array<double, 13> shares = MonthShares(Sources.ShedN, none, nullptr, t);
    RouteEffluentNutrients(Farm, t, Sources, shares);
  }
  double wasteN = 0.0;
  for (int t = 1; t <= kTypes; ++t)
    if (t != kPigs)
      for (int k = 0; k < 3; ++k) wasteN += Sources.PadTotals[k](t, kN);
  // With 20 kg of waste N, of which the wintering pad took 5, the feed pad 3 and the farm dairy
  // effluent 10, 2 kg were not taken. The floor of 0 also absorbs small rounding differences.
  r.FurtherPadNTerms(kFurtherNotTaken) =
      std::max(0.0, wasteN - r.FurtherPadNTerms(kFurtherWinteringPad) - r.FurtherPadNTerms(kFurtherFeedPad) -
                        r.FurtherPadNTerms(kFurtherFarmDairy));
  StoreFarmEffluentOutputs(Farm);
}

// Publishes the results of the last calculation from Kinds and the destinations. It starts by
// clearing the outputs and budget terms, so calling it again on the same state doesn't add
// anything twice.
void StoreFarmEffluentOutputs(TFarmDataV6& Farm) {
  TFarmEffluentOutputs& o = FarmEffluentOutputs;
  const TEffluentDestinations& d = EffluentDestinations;
  ResetInPlace(o);
  double fdeN = 0.0, padN = 0.0;
  for (int n = 1; n <= kNutrientCount; ++n) {
    o.FarmDairyLiquid(n) = Kinds.FarmDairyLiquid(n);
    o.PadLiquid(n) = Kinds.PadLiquid(n);
    // The pig streams come straight from the destination tables, because Kinds holds none of them.
    o.VillageLiquid(n) = d.LiquidToBlocks(kPigs, n);
    for (int k = 1; k <= kSolidKinds; ++k) o.SolidsByKind(k, n) = Kinds.Solids(k, n);
    o.SolidsByKind(kKindPigStraw, n) += d.SolidsSpread(kPigs, n);
    o.SolidsByKind(kKindPigSlurry, n) += d.SludgeSpread(kPigs, n);
  }
  for (int m = 1; m <= 12; ++m) {
    o.FarmDairyMonthsA(m) = Kinds.FarmDairyMonthsA(m);
    o.FarmDairyMonthsB(m) = Kinds.FarmDairyMonthsB(m);
    fdeN += o.FarmDairyMonthsA(m) + o.FarmDairyMonthsB(m);
    for (int t = 1; t <= kTypes; ++t) {
      o.PadMonths(t, m) = Kinds.PadMonths(t, m);
      padN += o.PadMonths(t, m);
    }
  }
  // Liquid with no monthly pattern is applied evenly over the year rather than never.
  if (!IsPositive(fdeN) && IsPositive(o.FarmDairyLiquid(kN)))
    for (int m = 1; m <= 12; ++m) o.FarmDairyMonthsA(m) = o.FarmDairyLiquid(kN) / 12.0;
  // PadLiquid isn't split by animal type, so the even pattern is put under dairy.
  // SumPadEffluentArea adds up all types, so its choice of months doesn't depend on this.
  if (!IsPositive(padN) && IsPositive(o.PadLiquid(kN)))
    for (int m = 1; m <= 12; ++m) o.PadMonths(kDairy, m) += o.PadLiquid(kN) / 12.0;

  // The areas must follow the monthly patterns, which decide the months that count, and come
  // before the budget terms, which test the areas for 0.
  SumLiquidEffluentArea(Farm);
  SumPadEffluentArea(Farm);
  SumVillageEffluentArea(Farm);

  // Budget terms. What is meant for land but finds no receiving area stays in store.
  TEffluentBudgetTerms& b = EffluentBudgetTerms;
  ResetInPlace(b);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // Exports and discharge are added up over all types, pigs included. Liquid and sludge share one
  // export term, while solids have their own.
  for (int n = 1; n <= kNutrientCount; ++n) {
    for (int t = 1; t <= kTypes; ++t) {
      b.PondLoss(n) += d.Discharged(t, n);
      b.ExportedA(n) += d.LiquidExported(t, n) + d.SludgeExported(t, n);
      b.ExportedB(n) += d.SolidsExported(t, n);
    }
    // Without receiving area the whole yearly amount goes to store; with 50 kg of liquid N and 0
    // ha-months the store grows by 50. It is all or nothing: even a small area keeps the term at
    // 0.
    if (!IsPositive(o.LiquidAreaMonths)) b.SolidStoreChange(n) += o.FarmDairyLiquid(n);
    if (!IsPositive(o.PadAreaMonths)) b.SolidStoreChange(n) += o.PadLiquid(n);
    if (!IsPositive(o.VillageAreaMonths)) b.SolidStoreChange(n) += o.VillageLiquid(n);
    for (int k = 1; k <= kSolidKinds; ++k)
      if (!IsPositive(w.ModelSolidEffluentArea(k))) b.SolidStoreChange(n) += o.SolidsByKind(k, n);
  }
}

// A month counts when either farm dairy series has a value in it. The total is also written to
// FarmEffluentOutputs, so calling this changes stored results.
double SumLiquidEffluentArea(TFarmDataV6& Farm) {
  const TFarmEffluentOutputs& o = FarmEffluentOutputs;
  const double total = SumEffluentArea(
      Farm, [](const TBlockV6& b) { return b.LiquidEffluentBlock; },
      [&](int m) { return !IsZero(o.FarmDairyMonthsA(m)) || !IsZero(o.FarmDairyMonthsB(m)); });
  FarmEffluentOutputs.LiquidAreaMonths = total;
  return total;
}

// A month counts when pad liquid of all types together is above 0, so one type with pad liquid is
// enough.
double SumPadEffluentArea(TFarmDataV6& Farm) {
  const TFarmEffluentOutputs& o = FarmEffluentOutputs;
  const double total = SumEffluentArea(
      Farm, [](const TBlockV6& b) { return b.BlockEffWPliquid; },
      [&](int m) {
        double sum = 0.0;
        for (int t = 1; t <= kTypes; ++t) sum += o.PadMonths(t, m);
        return sum > 0.0;
      });
  FarmEffluentOutputs.PadAreaMonths = total;
  return total;
}

// This liquid has no monthly series, so all 12 months count unless the block gives its own.
double SumVillageEffluentArea(TFarmDataV6& Farm) {
  const double total = SumEffluentArea(
      Farm, [](const TBlockV6& b) { return b.EffVillage; }, [](int) { return true; });
  FarmEffluentOutputs.VillageAreaMonths = total;
  return total;
}

}  // namespace tarvo::farm
