/*
 * Compares feed supply, stocking, feeding months and pasture growth of a run with each other,
 * using results that earlier stages left in the global working arrays, so those must be filled
 * before a check is called. Small helpers total the ME by source and place, and the ME balance
 * takes each tested animal type through excess supplements, unfed places, pad supply and excess
 * crops in that order. The checks with a Message return true when they found nothing and otherwise
 * leave one text for the user. NotePastureAllocationRelaxed works differently: it leaves its text
 * in the model state, and false means that a note was made.
 */
#include "farm/checks/feed_production_checks.h"

#include <string_view>

#include "farm/checks/check_messages.h"
#include "farm/data/float_compare.h"
#include "platform/number_format.h"

// Reads (model state): AnimalTypeStockUnits, AnimalAnnualME, AnimalMonthlyME, MonthlyPastureDemand,
// BlockPastureIntake, ModelBlockAreas, ModelBlockTypes, ModelBlockNames, ModelBlockCount,
// ModelTotalFarmArea, ModelPastoralArea, ModelFodderCropArea, MonthlyPadPercent, MonthlyPadHours,
// WinterPadGrazingMethod, AnimalUsesWinterPad, FarmInputFlags (InShedData, FeedPadData),
// MonthlyStockPresence, AnimalOnBlocks, BlockMonthlyAnimalPresence, the supplement ME by source and
// place (Imported/Removed/Stored x Paddock/Shed/FeedPad/Pad, and the monthly paddock ME), the crop
// ME by place (CropShedME, CropFeedPadME, CropPadME, CropPaddockME, CropInSituME), ShedMonthShare,
// LeftoverPadDM, LeftoverPaddockDM, BlockPastureGrown, RemovedSuppBlockHarvest,
// BlockHighSupplementRemoval, and the annual paddock DM of imported and farm-grown supplements with
// their month shares (PaddockMonthShare, RemovedPaddockMonthShare). Writes ModelRunNote (the run's
// note of the case).
namespace tarvo::farm {
namespace {

// These codes index the one-based tables by animal type. Type 7 is left out of the grazing stock
// units and the ME balance, while the distribution, timing, left-over and allocation loops still
// include it.
constexpr int kOutdoorPigs = 7, kSheep = 3, kDairyGoats = 6;
constexpr int kPastoral = 1;
constexpr int kPadOnlyRegime = 1;
constexpr double kMinStockingRate = 0.1;    // RSU/ha of grazed area
constexpr double kMaxWoolPerSU = 15.0;      // kg per sheep stock unit
// One supplement source may pass the annual requirement by 5% and the crops by 10% before a
// message is due. With a requirement of 1000 MJ, 1040 MJ from one source passes and 1100 MJ does
// not.
constexpr double kSupplementExcess = 1.05;  // of the annual ME requirement
constexpr double kCropExcess = 1.1;         // of the annual ME requirement
// Supply on the pad as a ratio of the need there. The marks themselves still pass, as the tests
// look for values below the low one or above the high one.
constexpr double kPadSupplyLow = 0.8, kPadSupplyHigh = 1.2;
constexpr double kPastureAllocationLow = 0.95, kPastureAllocationHigh = 1.05;
constexpr double kMaxPastureProduction = 35000.0;   // kg DM/ha/yr
constexpr double kMinPastoralProduction = 200.0;    // kg DM/ha/yr
constexpr double kHighStockingRate = 40.0;          // RSU/ha
constexpr double kHighSupplementRemoval = 20000.0;  // kg DM/ha/yr
constexpr double kMaxPastureShareOfYield = 0.5;
constexpr double kKgPerTonne = 1000.0;
// Twelve fractional shares can miss 1 through rounding alone, so a sum within one percent of it
// counts as whole.
constexpr double kDistributionLow = 0.99, kDistributionHigh = 1.01;  // sum of the month shares

constexpr std::string_view kMsgLowStocking =
    "Total SU must be greater than or equal to 0.1 RSU/ha on grazed area of farm";
constexpr std::string_view kMsgWool = "Total wool production must be less than 15 kg/RSU sheep";
// The parts from here on are joined as they stand, so their leading and trailing blanks and their
// punctuation belong to the finished sentence.
constexpr std::string_view kMsgDistribution = "Distribution of supplements are: ";
constexpr std::string_view kMsgOnPasture = " % on pasture; ";
constexpr std::string_view kMsgInShed = " % in milking shed; ";
constexpr std::string_view kMsgOnFeedPad = " % on feed pad; ";
constexpr std::string_view kMsgOnPad = " % on wintering pad/animal shelter";
constexpr std::string_view kMsgPadNoteA =
    ".  Note that supplements directed to the wintering pad/animal shelter supplied ";
constexpr std::string_view kMsgPadNoteB =
    "% of animal requirements required while on the wintering pad/animal shelter.";
constexpr std::string_view kMsgShedNotUsedA = "Feeding in the milking shed has been defined for ";
constexpr std::string_view kMsgShedNotUsedB = " but no supplements have been directed to it";
constexpr std::string_view kMsgA = "A ";
constexpr std::string_view kMsgFeedPadNotUsed =
    " feed pad has been defined but no supplements are being fed on it";
constexpr std::string_view kMsgPadNotUsed =
    " wintering pad/animal shelter has been defined but no supplements are being fed on it";
// The two short-supply openings, with and without shed feed, share the rest of their sentence:
// type name, place, regime, percentage and tail.
constexpr std::string_view kMsgPadShortShedA =
    "Insufficient feed supplied, including that from in shed feeding, to ";
constexpr std::string_view kMsgPadShortA = "Insufficient feed supplied to ";
constexpr std::string_view kMsgPadShortB = " on wintering pad/animal shelter when ";
constexpr std::string_view kMsgPadShortC = "the 'Pad/shelter only' feeding regime is selected.  Only ";
constexpr std::string_view kMsgPadShortD =
    "% were supplied.  Supplements need to be diverted to the wintering pad/animal shelter.";
constexpr std::string_view kMsgPadExcessA =
    "More supplement have been fed on the wintering pad/animal shelter to ";
constexpr std::string_view kMsgPadExcessB = " animals than required to meet their intake requirements.  ";
constexpr std::string_view kMsgPadExcessC = "About ";
constexpr std::string_view kMsgPadExcessD = "% extra was fed.  ";
constexpr std::string_view kMsgPadExcessE =
    "This could indicate that utilisation is lower than the current setting.  Please check";
constexpr std::string_view kMsgCropExcessA = "ME content of crops fed is ";
constexpr std::string_view kMsgCropExcessB = "% greater than estimated ME requirements for ";
constexpr std::string_view kMsgCropExcessC =
    ".  Please either decrease crop yield or area, or increase stocking rate to get a valid nutrient "
    "budget. ";
constexpr std::string_view kMsgTimingTail = " enterprise in ";
constexpr std::string_view kMsgTimingNoAnimals = ". However, no animals are recorded on farm that month. ";
constexpr std::string_view kMsgTimingSupplements =
    " Please check animals are on farm that month and the timing of supplements fed out.";
constexpr std::string_view kMsgTimingCrops =
    " Please check animals are on farm that month and the timing of crop defoliations.";
constexpr std::string_view kMsgTimingImported =
    "Supplements brought in are described as having been fed to the ";
constexpr std::string_view kMsgTimingFarmGrown =
    "Supplements made on farm are described as having been fed to the ";
constexpr std::string_view kMsgTimingStored =
    "Supplements fed from store are described as having been fed to the ";
constexpr std::string_view kMsgTimingCrop = "Crops are described as having been fed to the ";
constexpr std::string_view kMsgBlockImportedA = "Brought in supplements are declared as been fed to ";
constexpr std::string_view kMsgBlockImportedB =
    " on blocks through the supplement block feeding or timing options but";
constexpr std::string_view kMsgBlockImportedC =
    " these animals are not present on block as indicated in the Monthly grazing option on 'Animals on "
    "Block' data pane";
constexpr std::string_view kMsgBlockFarmGrownA = "Farm-grown supplements are declared as been fed to ";
constexpr std::string_view kMsgBlockStoredA = "Stored supplements are declared as been fed to ";
constexpr std::string_view kMsgBlockPaddockB =
    " in paddocks in in supplement block feeding or timing options but";
constexpr std::string_view kMsgBlockPaddockC =
    " these animals are not present on any block as indicated in the Monthly grazing option on 'Animals on "
    "Block' data pane";
constexpr std::string_view kMsgBlockFor = " for ";
constexpr std::string_view kMsgBlockCheckSupplements =
    ".  Please check supplement feeding timings and Monthly grazing options.";
constexpr std::string_view kMsgBlockCropA = "Crop has been fed to ";
constexpr std::string_view kMsgBlockCropB =
    " but these animals are not present on any block in Monthly grazing option on 'Animals on Block' data "
    "pane";
constexpr std::string_view kMsgBlockCheckCrops =
    ".  Please check Crop defoliation timings and Monthly grazing options.";
constexpr std::string_view kMsgRelaxedA =
    "Initially, pasture DM could not be allocated to blocks as the model could not find a solution given the "
    "entered block relative productivity, animal distribution between blocks, and monthly distribution of "
    "animals on blocks for ";
constexpr std::string_view kMsgRelaxedB =
    ".  A solution based on relaxing the block relativity has been adopted to enable nutrient budgets to be "
    "produced.";
constexpr std::string_view kMsgGoatLeftoverA =
    "Dairy goat leftovers from the wintering pad/animal shelter are been left to  ";
constexpr std::string_view kMsgGoatLeftoverPad = " are not on a wintering pad/animal shelter at this time";
constexpr std::string_view kMsgGoatLeftoverBlocks = " are not on blocks at this time";
constexpr std::string_view kMsgImportedNoDistribution =
    "Supplements have been brought in and fed on the block but no monthly distribution has been entered in "
    "the animal supplement options for ";
constexpr std::string_view kMsgFarmGrownNoDistribution =
    "Farm-grown supplements have been fed on the block but no monthly distribution has been entered in the "
    "animal supplement options for ";
constexpr std::string_view kMsgFarmGrownNotWhole =
    "The distribution for farm-grown supplements does not add up to 100% for ";
constexpr std::string_view kMsgHighProductionA = "High pasture production (estimated to be ";
constexpr std::string_view kMsgHighProductionB = "T/ha/year)) from block ";
constexpr std::string_view kMsgHighProductionC =
    " is outside the model calibration range (35 T DM/ha/year). ";
constexpr std::string_view kMsgHighStocking =
    "Total RSU excced 40 SU and if not fed brought in supplements can lead to high pasture production. Also "
    "check  stock distribution between blocks, relative block productivity and block areas";
constexpr std::string_view kMsgHighRemoval =
    " Supplement removal exceeds 20 T/ha/year Also check stock numbers,  stock distribution between blocks, "
    "relative block productivity and block areas";
constexpr std::string_view kMsgCheckStock =
    " Check stock numbers,  stock distribution between blocks, relative block productivity, supplements made "
    "and block areas";
constexpr std::string_view kMsgLowProductionA =
    "Minimum pasture production on a pastoral block is 200 kg DM/ha/year for ";
constexpr std::string_view kMsgLowProductionB =
    ".  Check animal numbers, block area or the amount of supplements or crops fed ";
constexpr std::string_view kMsgRemovalBlockA =
    "On a high supplement removal block that uses number of grazings (block ";
constexpr std::string_view kMsgRemovalBlockB =
    "), pasture production must be less than 50% of the block pasture yield";

// The three supplement sources in their order, with their texts.
struct SourceTexts {
  // Filled by position in kSources, so the order of the fields must stay. The percentage goes
  // between lead and requirement, the type name between requirement and advice.
  std::string_view lead, requirement, advice;
};
constexpr SourceTexts kSources[3] = {
    {"ME content of imported supplements is ", "% greater than estimated ME requirements for ",
     ".  Please either decrease supplements brought on, or increase stocking rate to get a valid nutrient "
     "budget. "},
    {"ME content of farm-grown supplements is ", "% greater than ME intake for ",
     ".  Please either decrease supplements made, or increase stocking rate to get a valid nutrient "
     "budget. "},
    {"ME content of stored supplements is ", "% greater than ME intake for ",
     ".  Please either decrease supplements made, or increase stocking rate to get a valid nutrient "
     "budget. "},
};
// The values index kSources and the loops run from kImported to kStored, so they must stay
// consecutive and in the order of the table rows. SourceME treats anything but the first two as
// stored, so a further source needs its own case there.
enum Source { kImported = 0, kFarmGrown = 1, kStored = 2 };

// Returns the global arrays by reference, so the helpers see the current state of the run and a
// write through it is seen by whatever reads the arrays next.
TModelWorkingArrays& W() { return ModelWorkingArrays; }
std::string Name(int t) { return std::string(AnimalTypeName(t)); }
std::string Month(int m) { return std::string(MonthName(m)); }
// Each share is rounded on its own, so the printed figures need not add up to 100: three equal
// places print 33, 33 and 33.
std::string Percent(double fraction) { return WholeText(RoundToInt(fraction * 100.0)); }

// ME of one source fed to the type at each place over the year (MJ).
struct PlaceME {
  // SourceME fills these by position, so a changed field order would move ME to another place
  // without a compile error.
  double paddock = 0, shed = 0, feedPad = 0, pad = 0;
  double Total() const { return paddock + shed + feedPad + pad; }
};
PlaceME SourceME(int source, int t) {
  const auto& w = W();
  switch (source) {
    case kImported:
      return {w.ImportedPaddockME(t), w.ImportedShedME(t), w.ImportedFeedPadME(t), w.ImportedPadME(t)};
    case kFarmGrown:
      return {w.RemovedPaddockME(t), w.RemovedShedME(t), w.RemovedFeedPadME(t), w.RemovedPadME(t)};
    default:
      return {w.StoredPaddockME(t), w.StoredShedME(t), w.StoredFeedPadME(t), w.StoredPadME(t)};
  }
}
double YearSum(const TypeByMonth<double>& table, int t) {
  double s = 0.0;
  for (int m = 1; m <= 12; ++m) s += table(t, m);
  return s;
}
// Crops have a fifth way of being fed, in situ, which PlaceME does not know, so their total is
// built here month by month.
double CropMonthME(int t, int m) {
  const auto& w = W();
  return w.CropShedME(t, m) + w.CropFeedPadME(t, m) + w.CropPadME(t, m) + w.CropPaddockME(t, m) +
         w.CropInSituME(t, m);
}
// Both conditions are needed: a type can have the regime code set without using a pad at all.
bool PadOnly(int t) { return W().AnimalUsesWinterPad(t) && W().WinterPadGrazingMethod(t) == kPadOnlyRegime; }

// The pad supply: ME fed on the pad (every source and the pad crops), the ME the type needs while
// on the pad, and the shed feed eaten in the pad months.
struct PadSupply {
  double fed = 0, needed = 0, shedInPadMonths = 0;
  // Fed over needed; a type that needs nothing on the pad has no ratio to test (0).
  double Ratio() const { return IsPositive(needed) ? fed / needed : 0.0; }
};
// Adds up the feed placed on the pad over the whole year and sets it against the need of the
// months on the pad. Both callers ask PadOnly first, so they use the result just for types on that
// regime.
PadSupply PadSupplyOf(int t) {
  const auto& w = W();
  PadSupply s;
  for (int src = kImported; src <= kStored; ++src) s.fed += SourceME(src, t).pad;
  s.fed += YearSum(w.CropPadME, t);
  // Year total of shed feed from crops and all three sources. It is spread over the months below,
  // because the source figures exist here only as year totals.
  double shedSupply = YearSum(w.CropShedME, t);
  for (int src = kImported; src <= kStored; ++src) shedSupply += SourceME(src, t).shed;
  const bool padOnly = PadOnly(t);
  for (int m = 1; m <= 12; ++m) {
    // A month without an ME requirement adds neither need nor shed feed. On the pad-only regime
    // the pad hours are not consulted, so each month with a requirement counts by its pad
    // percentage.
    if (!(w.AnimalMonthlyME(t, m) > 0) || (!padOnly && IsNonZero(w.MonthlyPadHours(t, m)))) continue;
    // The pad percentage splits the month's requirement: 3000 MJ with 50% on the pad adds 1500 MJ
    // of need.
    s.needed += w.AnimalMonthlyME(t, m) * w.MonthlyPadPercent(t, m) / 100.0;
    // In-shed feed of a month with animals on the pad feeds them too, by the month's shed share.
    if (w.MonthlyPadPercent(t, m) > 0) s.shedInPadMonths += w.ShedMonthShare(t, m) * shedSupply;
  }
  return s;
}

// Sum over the types other than outdoor pigs. It serves both the low-stocking and the
// high-stocking test, which divide it by different areas.
double GrazingStockUnits() {
  double su = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (t != kOutdoorPigs) su += W().AnimalTypeStockUnits(t);
  return su;
}

// Step 1 of the ME balance: the first source whose ME exceeds the requirement.
std::string SupplementExcess(int t, double E) {
  // Each source is held against the whole requirement by itself; the sources are not added
  // together. With E at 1000 MJ, 600 MJ imported plus 600 MJ farm-grown gives no message here,
  // while 1100 MJ imported alone does.
  for (int src = kImported; src <= kStored; ++src) {
    const PlaceME z = SourceME(src, t);
    const double Z = z.Total();
    if (!(CompareFloat(Z, kSupplementExcess * E) > 0)) continue;
    const SourceTexts& text = kSources[src];
    // E must be positive, which the caller ensures, or the division has no meaning. With Z at 1100
    // MJ and E at 1000 MJ the text reads 10%.
    std::string m = std::string(text.lead) + WholeText(RoundToInt((Z / E - 1.0) * 100.0)) +
                    std::string(text.requirement) + Name(t) + std::string(text.advice) +
                    std::string(kMsgDistribution);
    const std::pair<double, std::string_view> places[] = {
        {z.paddock, kMsgOnPasture}, {z.shed, kMsgInShed}, {z.feedPad, kMsgOnFeedPad}, {z.pad, kMsgOnPad}};
    // Places that received nothing are left out of the text. Z is positive here, as it exceeded a
    // positive limit, so the shares can be formed: 660 of 1100 MJ on the paddock prints 60.
    for (const auto& [me, label] : places)
      if (me > 0) m += Percent(me / Z) + std::string(label);
    // For pad-only types the pad share of the feed is not enough to judge the excess, so the note
    // adds how much of the need on the pad was met.
    if (PadOnly(t))
      m += std::string(kMsgPadNoteA) + platform::FormatFloat("0", PadSupplyOf(t).Ratio() * 100.0) +
           std::string(kMsgPadNoteB);
    return m;
  }
  return {};
}

// Looks for a feeding place that is switched on in the farm inputs but got no ME from any
// supplement source or crop over the year. The shed is tested first, so a type with both places
// unfed gets the shed text. The wintering pad is left to PadSupplyShort.
std::string PlacesNotFed(int t) {
  const auto& w = W();
  double shed = YearSum(w.CropShedME, t), feedPad = YearSum(w.CropFeedPadME, t);
  for (int src = kImported; src <= kStored; ++src) {
    shed += SourceME(src, t).shed;
    feedPad += SourceME(src, t).feedPad;
  }
  if (w.FarmInputFlags.InShedData(t) && IsZero(shed))
    return std::string(kMsgShedNotUsedA) + Name(t) + std::string(kMsgShedNotUsedB);
  if (w.FarmInputFlags.FeedPadData(t) && IsZero(feedPad))
    return std::string(kMsgA) + Name(t) + std::string(kMsgFeedPadNotUsed);
  return {};
}

// Applies to pad-only types alone, since these depend on the pad for their feed while they are
// there. An empty result means that the supply lies within the marks or cannot be compared.
std::string PadSupplyShort(int t) {
  if (!PadOnly(t)) return {};
  const PadSupply s = PadSupplyOf(t);
  // No feed at all gets its own text before any ratio is formed; otherwise a ratio of 0 would slip
  // past the later tests, which ask for a value above 0.
  if (!(s.fed > 0)) return std::string(kMsgA) + Name(t) + std::string(kMsgPadNotUsed);
  // Without ME needed on the pad there is no share to compare.
  if (!IsPositive(s.needed)) return {};
  const std::string middle = Name(t) + std::string(kMsgPadShortB) + std::string(kMsgPadShortC);
  const std::string tail = std::string(kMsgPadShortD);
  // One ladder: shed feed that lifts the supply past the low mark still leaves the pad's own supply
  // to be tested.
  if (s.shedInPadMonths > 0) {
    // With a need of 1000 MJ, 500 MJ on the pad and 200 MJ from the shed give 0.7, so the shed
    // wording is used with 70%. With 400 MJ from the shed X is 0.9 and passes, and the pad's own
    // 0.5 is then reported below.
    const double X = (s.shedInPadMonths + s.fed) / s.needed;
    if (X > 0 && X < kPadSupplyLow)
      return std::string(kMsgPadShortShedA) + middle + platform::FormatFloat("0", X * 100.0) + tail;
  }
  const double V = s.Ratio();
  if (V > 0 && V < kPadSupplyLow)
    return std::string(kMsgPadShortA) + middle + platform::FormatFloat("0", V * 100.0) + tail;
  // The excess looks at pad feed alone, without the shed: 1300 MJ fed for a need of 1000 MJ gives
  // 1.3 and prints about 30% extra.
  if (V > kPadSupplyHigh)
    return std::string(kMsgPadExcessA) + Name(t) + std::string(kMsgPadExcessB) + std::string(kMsgPadExcessC) +
           platform::FormatFloat("0", (V - 1.0) * 100.0) + std::string(kMsgPadExcessD) +
           std::string(kMsgPadExcessE);
  return {};
}

// Compares the crop ME of all five ways of feeding with the annual requirement, which must be
// positive because it is the divisor. For E at 1000 MJ, a total of 1200 MJ is over the 1100 MJ
// limit and prints 20%.
std::string CropExcess(int t, double E) {
  double C = 0.0;
  for (int m = 1; m <= 12; ++m) C += CropMonthME(t, m);
  if (!(C > kCropExcess * E)) return {};
  return std::string(kMsgCropExcessA) + WholeText(RoundToInt((C / E - 1.0) * 100.0)) +
         std::string(kMsgCropExcessB) + Name(t) + std::string(kMsgCropExcessC);
}

bool OnPastoralBlock(int t, int m) {
  const auto& w = W();
  // The second bound keeps the index inside the block tables if the count is larger than they are.
  // Animals on other block types do not count.
  for (int b = 1; b <= w.ModelBlockCount && b <= kMaxBlocks; ++b)
    if (w.ModelBlockTypes(b) == kPastoral && w.BlockMonthlyAnimalPresence(b, t, m)) return true;
  return false;
}
// The twelve months form a ring, so month 1 and month 12 are neighbours and the left-over test
// works across the turn of the year.
int MonthBefore(int m) { return m == 1 ? 12 : m - 1; }
int MonthAfter(int m) { return m == 12 ? 1 : m + 1; }

}  // namespace

// Tests stocking against the grazed area, pastoral plus fodder crop, and wool against sheep stock
// units. Without stock or without grazed area neither test is made, so such a farm passes whatever
// its wool figure.
bool CheckStockUnitsAndWool(int WoolIn, std::string& Message) {
  CheckChain chain(Message);
  const auto& w = W();
  const double su = GrazingStockUnits();
  const double area = w.ModelPastoralArea + w.ModelFodderCropArea;
  if (su > 0 && area > 0) {
    const double sheepSU = w.AnimalTypeStockUnits(kSheep);
    // 50 stock units on 1000 ha give 0.05 and fail the first rule; 16000 kg of wool from 1000
    // sheep units give 16 and fail the second. The test on sheepSU must stay in front of the
    // division to keep a farm without sheep from dividing by zero.
    chain.Fail(su / area < kMinStockingRate, kMsgLowStocking)
        .Fail(sheepSU > 0 && WoolIn / sheepSU > kMaxWoolPerSU, kMsgWool);
  }
  return chain.Ok();
}

// AnnualME is the yearly requirement by type, passed in rather than read from the arrays. The loop
// ends at the first type that leaves a message, so the user sees one problem at a time.
bool CheckFeedMEBalance(const PerType<double>& AnnualME, std::string& Message) {
  Message.clear();
  for (int t = 1; t <= kAnimalTypes && Message.empty(); ++t) {
    if (t == kOutdoorPigs) continue;
    const double E = AnnualME(t);
    CheckChain chain(Message);
    // Shares of a requirement of nothing mean nothing: the ME comparisons need a requirement.
    if (IsPositive(E)) chain.FailWith(true, [&] { return SupplementExcess(t, E); });
    // These two do not divide by the annual requirement, so they are also asked for a type whose
    // requirement is zero. The helpers return an empty text when they have nothing to report.
    chain.FailWith(true, [&] { return PlacesNotFed(t); }).FailWith(true, [&] { return PadSupplyShort(t); });
    if (IsPositive(E)) chain.FailWith(true, [&] { return CropExcess(t, E); });
  }
  return Message.empty();
}

// Imported feed on the paddock needs some monthly distribution, whatever its sum, while the
// farm-grown shares must also add up to a whole year.
bool CheckSupplementMonthlyDistribution(std::string& Message) {
  Message.clear();
  const auto& w = W();
  for (int t = 1; t <= kAnimalTypes && Message.empty(); ++t) {
    const double imported = YearSum(w.PaddockMonthShare, t),
                 farmGrown = YearSum(w.RemovedPaddockMonthShare, t);
    // The order matters: a farm-grown sum of zero with feed present is reported as missing, and
    // just a nonzero sum is judged for wholeness. A sum of 0.995 passes and 0.9 does not. The last
    // test applies even if no farm-grown feed went to the paddock.
    if (w.ImportedPaddockDM(t) > 0 && imported == 0.0)
      Message = std::string(kMsgImportedNoDistribution) + Name(t);
    else if (IsNonZero(w.RemovedPaddockDM(t)) && IsZero(farmGrown))
      Message = std::string(kMsgFarmGrownNoDistribution) + Name(t);
    else if (!IsZero(farmGrown) && !(FloatGreaterOrEqual(farmGrown, kDistributionLow) &&
                                     FloatLessOrEqual(farmGrown, kDistributionHigh)))
      Message = std::string(kMsgFarmGrownNotWhole) + Name(t);
  }
  return Message.empty();
}

// Checks every type and month at two levels: feed given while the type is not on the farm, and
// paddock feed given while it is on the farm but not on a block.
bool CheckFeedTiming(std::string& Message) {
  Message.clear();
  const auto& w = W();
  for (int t = 1; t <= kAnimalTypes; ++t) {
    for (int m = 1; m <= 12; ++m) {
      if (!w.MonthlyStockPresence(t, m)) {
        std::string_view lead;
        bool crop = false;
        // One month names one cause, in the order imported, farm-grown, stored, crop. The crop
        // test takes in every place, as absent animals cannot eat in the shed or on a pad either.
        if (w.ImportedPaddockMonthME(t, m) > 0)
          lead = kMsgTimingImported;
        else if (w.RemovedPaddockMonthME(t, m) > 0)
          lead = kMsgTimingFarmGrown;
        else if (w.StoredPaddockMonthME(t, m) > 0)
          lead = kMsgTimingStored;
        else if (CropMonthME(t, m) > 0)
          lead = kMsgTimingCrop, crop = true;
        if (!lead.empty()) {
          // This text replaces an earlier one, so with several such months the last one found
          // stands, and it also displaces a block message. That is why the loops run on after a
          // message is set.
          Message = std::string(lead) + Name(t) + std::string(kMsgTimingTail) + Month(m) +
                    std::string(kMsgTimingNoAnimals) +
                    std::string(crop ? kMsgTimingCrops : kMsgTimingSupplements);
          continue;
        }
      }
      // Block messages are set just while no message stands, so the first of them is kept until an
      // absence from the farm replaces it.
      if (!Message.empty() || w.AnimalOnBlocks(t, m)) continue;
      // Built only for a message: most months without animals on the blocks have no feed either.
      auto supplementTail = [&] {
        return std::string(kMsgBlockFor) + Month(m) + std::string(kMsgBlockCheckSupplements);
      };
      // Here just feed that is eaten on the land matters: paddock supplements and crops grazed in
      // situ. Feed in the shed or on a pad does not need animals on a block.
      if (w.ImportedPaddockMonthME(t, m) > 0)
        Message = std::string(kMsgBlockImportedA) + Name(t) + std::string(kMsgBlockImportedB) +
                  std::string(kMsgBlockImportedC) + supplementTail();
      else if (w.RemovedPaddockMonthME(t, m) > 0)
        Message = std::string(kMsgBlockFarmGrownA) + Name(t) + std::string(kMsgBlockPaddockB) +
                  std::string(kMsgBlockPaddockC) + supplementTail();
      else if (w.StoredPaddockMonthME(t, m) > 0)
        Message = std::string(kMsgBlockStoredA) + Name(t) + std::string(kMsgBlockPaddockB) +
                  std::string(kMsgBlockPaddockC) + supplementTail();
      else if (w.CropInSituME(t, m) > 0)
        Message = std::string(kMsgBlockCropA) + Name(t) + std::string(kMsgBlockCropB) +
                  std::string(kMsgBlockFor) + Month(m) + std::string(kMsgBlockCheckCrops);
    }
  }
  return Message.empty();
}

// Compares each type's monthly pasture demand with the intake allocated over the blocks and lists
// the types that miss it by more than 5% in some month. It does not stop a run by itself; the
// caller gets false and the note holds the text.
bool NotePastureAllocationRelaxed() {
  auto& w = W();
  std::string list;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    for (int m = 1; m <= 12; ++m) {
      const double D = w.MonthlyPastureDemand(t, m);
      if (!(D > 0)) continue;
      double S = 0.0;
      // Intake times area gives the block's total, to be comparable with the demand of the type.
      // The sum covers the full table rather than ModelBlockCount, so a slot past the count stays
      // neutral only with a zero intake or area.
      for (int b = 1; b <= kMaxBlocks; ++b) S += w.BlockPastureIntake(b, t, m) * w.ModelBlockAreas(b);
      // Without any allocated intake there is no ratio to form, and the month is passed over.
      if (IsZero(S)) continue;
      const double ratio = D / S;
      // A demand of 9000 against an allocation of 10000 gives 0.9, which puts the type on the
      // list.
      if (ratio >= kPastureAllocationLow && ratio <= kPastureAllocationHigh) continue;
      if (!list.empty()) list += ", ";
      list += Name(t);
      // One month outside the range is enough; leaving the month loop keeps the type from being
      // listed twice.
      break;
    }
  }
  // Clearing matters as much as writing: a note from an earlier call would otherwise stay in the
  // model state.
  if (list.empty()) {
    w.ModelRunNote.clear();
    return true;
  }
  w.ModelRunNote = std::string(kMsgRelaxedA) + list + std::string(kMsgRelaxedB);
  return false;
}

bool CheckGoatLeftovers(std::string& Message) {
  Message.clear();
  const auto& w = W();
  // The text is built only for a failure: most calls find none.
  const std::string_view lead = kMsgGoatLeftoverA;
  for (int t = 1; t <= kAnimalTypes && Message.empty(); ++t) {
    // Pad left-overs need animals on the pad in the very same month.
    for (int m = 1; m <= 12 && Message.empty(); ++m)
      if (w.LeftoverPadDM(t, m) > 0 && IsZero(w.MonthlyPadPercent(t, m)))
        Message = std::string(lead) + Name(t) + " in " + Month(m) + " but " + Name(t) +
                  std::string(kMsgGoatLeftoverPad);
    // Paddock left-overs are allowed a month either side: those of month 5 pass if the type is on
    // a pastoral block in month 4, 5 or 6, and those of month 12 may rely on month 1.
    for (int m = 1; m <= 12 && Message.empty(); ++m)
      if (w.LeftoverPaddockDM(t, m) > 0 && !OnPastoralBlock(t, m) && !OnPastoralBlock(t, MonthBefore(m)) &&
          !OnPastoralBlock(t, MonthAfter(m)))
        Message = std::string(lead) + Name(t) + " in " + Month(m) + " but " + Name(t) +
                  std::string(kMsgGoatLeftoverBlocks);
  }
  (void)kDairyGoats;
  return Message.empty();
}

// Goes through the blocks in order and stops at the first with a message, so the text names that
// block. Growth and harvested supplements are judged per hectare.
bool CheckPastureProduction(std::string& Message) {
  Message.clear();
  const auto& w = W();
  const double su = GrazingStockUnits();
  // A farm of no area has no stocking rate to call high.
  const bool highStocking = IsPositive(w.ModelTotalFarmArea) && su / w.ModelTotalFarmArea > kHighStockingRate;
  for (int b = 1; b <= w.ModelBlockCount && b <= kMaxBlocks; ++b) {
    const double P = w.BlockPastureGrown(b), R = w.RemovedSuppBlockHarvest(b);
    const std::string& name = w.ModelBlockNames(b);
    // The upper limit holds for every block type, the lower one for pastoral blocks alone. Growth
    // of 36500 kg is printed as 36.5 T, and the advice names farm stocking first, then heavy
    // removal, then a general check of the inputs.
    if (P > kMaxPastureProduction) {
      Message = std::string(kMsgHighProductionA) + platform::FormatFloat("0.0", P / kKgPerTonne) +
                std::string(kMsgHighProductionB) + name + std::string(kMsgHighProductionC) +
                std::string(highStocking ? kMsgHighStocking
                                         : (R > kHighSupplementRemoval ? kMsgHighRemoval : kMsgCheckStock));
    } else if (w.ModelBlockTypes(b) == kPastoral && P < kMinPastoralProduction) {
      Message = std::string(kMsgLowProductionA) + name + std::string(kMsgLowProductionB);
    }
    // A block that grew and was cut nothing has no pasture share of its yield.
    const double share = IsPositive(P + R) ? P / (P + R) : 0.0;
    // This assignment replaces a production text set just above for the same block. Growth of
    // 12000 with a removal of 8000 gives a share of 0.6 and fails; exactly half passes.
    if (w.BlockHighSupplementRemoval(b) && share > kMaxPastureShareOfYield)
      Message = std::string(kMsgRemovalBlockA) + name + std::string(kMsgRemovalBlockB);
    if (!Message.empty()) return false;
  }
  return true;
}

}  // namespace tarvo::farm
