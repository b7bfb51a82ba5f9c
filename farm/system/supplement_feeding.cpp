/*
 * Works out how much dry matter (DM) and energy (ME) each animal type eats from one supplement
 * item and adds it to the shared working arrays by place, block and month. A Calc function clears
 * its two result vectors, a Setup function turns the entry into a SupplementItemSetup, and
 * FirstPass sends that to a structure, the paddocks, off the farm or to storage. For paddocks
 * without month items, SpreadPaddockSupplement decides who eats where. Leftovers of dairy goats
 * are then offered to other types. The animal presence, share and ME arrays must be filled
 * beforehand, and running an item twice counts it twice.
 */
#include "farm/system/supplement_feeding.h"

#include <string>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"

// Reads: ModelBlockCount, ModelBlockTypes, ModelBlockAreas, BlockAnimalTypeShare,
// BlockMonthlyAnimalPresence, BlockCropGrazingPresence, AnimalGrazingOnBlocks, AnimalMonthlyME,
// AnimalAnnualME, DefaultStorageLossClass, DefaultPaddockUtilisationClass,
// DefaultFeederUtilisationClass, and the goats' row of PadMonthShare, PaddockMonthShare,
// RemovedPaddockMonthShare and MEMonthShare.
// Writes: the Imported/Stored/Removed feed tables, the removed-supplement tables, the goat leftover
// tables, RemovedSuppToStorageTotal and FeedRerunFlag (supplement is fed on paddocks).
namespace tarvo::farm {
namespace {

// Both are 5 because the last general type also takes numbers outside 1 to 5; see GeneralTypeOf.
constexpr int kGeneralTypes = 5;
constexpr int kOtherGeneralType = 5;
// Row counts leave out the empty row 0, so an entered class indexes its table directly from 1.
constexpr int kStorageRows = 4, kPaddockRows = 3, kStructureRows = 2;
constexpr int kConservedTypes = 4;
constexpr int kHay = 1, kSilage = 3;
constexpr int kWiltedSilage = 2;
constexpr int kLucernePasture = 6;
constexpr int kPastoralBlock = 1, kFodderCropBlock = 2, kCropBlock = 5;
// The order carries meaning: 2 to 4 are tested as one range for structures, and 5 and 6 lie beyond
// the last destination that imported and stored items may use. Renumbering breaks those range
// tests.
constexpr int kPaddocks = 1, kWinteringPad = 2, kFeedPad = 3, kMilkingShed = 4, kOffFarm = 5, kToStorage = 6;
// Value of LeftOverFate; with any other fate the pad leftovers feed nobody.
constexpr int kFedToAnimals = 3;
// Value of LeftOverPlace; any other place counts as paddock feeding.
constexpr int kPadOrBarn = 2;
constexpr double kKgPerTonne = 1000.0;
constexpr double kNoRateGoatShare = 0.6;  // eaten by goats when no leftover rate is entered
constexpr double kFixedStructure = 0.85, kFixedPaddock = 0.75;
constexpr double kDefaultGoatDigest = 0.7;  // goats that have eaten nothing yet
constexpr double kOffPastureWeight = 1.3;   // month weight of a type that is not grazing blocks

// Storage loss, % of DM [condition 1..4][general type 1..5]: no storage, excellent, average, poor.
constexpr double kStorageLoss[kStorageRows + 1][kGeneralTypes + 1] = {
    {}, {0, 0, 0, 0, 0, 0}, {0, 5, 6, 0, 0, 0}, {0, 12, 12, 5, 5, 12}, {0, 30, 30, 15, 15, 20}};
// Wastage in paddocks, % [utilisation 1..3][general type]: excellent, average, poor.
constexpr double kPaddockWastage[kPaddockRows + 1][kGeneralTypes + 1] = {
    {}, {0, 10, 15, 40, 25, 25}, {0, 20, 22, 40, 30, 30}, {0, 40, 40, 40, 50, 50}};
// Wastage on structures, % [utilisation 1..2][general type]: very good, poor.
constexpr double kStructureWastage[kStructureRows + 1][kGeneralTypes + 1] = {
    {}, {0, 7, 7, 5, 5, 10}, {0, 25, 25, 25, 25, 25}};
// Conserved feed by SuppType 1..4 (hay, balage, silage, direct feeding).
constexpr double kConservedDMFraction[kConservedTypes + 1] = {0, 0.85, 0.35, 0.25, 0.25};
constexpr double kWiltedSilageDMFraction = 0.35;
constexpr double kConservedME[kConservedTypes + 1] = {0, 8.5, 10.0, 10.0, 10.0};  // MJ/kg DM
constexpr double kLucerneHayME = 9.0;

// The one shared set of arrays. Amounts are added with +=, except RemovedSuppItemDM, which is
// assigned, and the flags are only ever raised here. Nothing below resets them, so they need a
// clean start before the first item.
TModelWorkingArrays& W() { return ModelWorkingArrays; }

bool Within(int value, int first, int last) { return value >= first && value <= last; }
int GeneralTypeOf(int g) { return Within(g, 1, kGeneralTypes) ? g : kOtherGeneralType; }
// An unknown type becomes hay. This also keeps callers off entry 0 of the DM fractions, which is 0
// and is used as a divisor for the fresh weight.
int ConservedTypeOf(int type) { return Within(type, 1, kConservedTypes) ? type : kHay; }
// A default class of the set-up that lies outside its table takes the nearest row.
int DefaultRow(int cls, int rows) { return cls < 1 ? 1 : (cls > rows ? rows : cls); }
// An item's own class: 0 when it is not entered or not a row of its table.
int OwnRow(int cls, int rows) { return Within(cls, 1, rows) ? cls : 0; }

// The item's own storage condition wins; otherwise the default class of its general type applies.
// Condition 3 with general type 1 gives 12 %, so 0.12. The type must already be 1 to 5, since it
// indexes the table unchecked.
double StorageLossFraction(int storage, int g) {
  const int row = OwnRow(storage, kStorageRows);
  const int used = row > 0 ? row : DefaultRow(W().DefaultStorageLossClass(g), kStorageRows);
  return kStorageLoss[used][g] / 100.0;
}

// Overloaded so that both leftover classes are read the same way. The rate is the percentage the
// goats leave; below 1 it counts as not entered.
int LeftoverRate(const TleftOverV6& pad) { return pad.LeftOverRate; }
int LeftoverRate(const TPastleftOverV6& pasture) { return pasture.LeftOverRate; }

template <class T>
std::vector<const TSupplementMonthV6*> MonthItemsOf(const T& item) {
  // These are plain pointers to the item's children, not copies, so the item has to outlive any
  // setup that holds them.
  std::vector<const TSupplementMonthV6*> months;
  for (int k = 0; k < ChildCountOfClass<TSupplementMonthV6>(&item); ++k)
    months.push_back(ChildOfClass<TSupplementMonthV6>(&item, k));
  return months;
}
// The optional children are read where they exist; a missing one means nothing was entered.
template <class T>
const T* OptionalChild(const TDefinedStream& item) {
  return ChildCountOfClass<T>(&item) > 0 ? ChildOfClass<T>(&item, 0) : nullptr;
}

// The eating types of goat leftovers and their shares (fraction), types 6 and 7 never eat them.
template <class Leftovers>
PerType<double> LeftoverEaterShares(const Leftovers& l) {
  // Relies on a new PerType being zero, because types without an assignment must read as eating
  // nothing. The shares are not scaled to add up to 1: entries of 50 and 30 leave a fifth of the
  // leftovers uneaten.
  PerType<double> e;
  e(1) = l.LeftOverDairy / 100.0;
  e(2) = l.LeftOverDairyRep / 100.0;
  e(3) = l.LeftOverSheep / 100.0;
  e(4) = l.LeftOverBeef / 100.0;
  e(5) = l.LeftOverDeer / 100.0;
  e(8) = l.LeftOverOther / 100.0;
  return e;
}

// Utilisation 0 forces the branch that fills both fractions from the default classes; with an own
// class only one of them would be set. The goat fractions are not needed here and are dropped.
void DefaultFractions(int g, double& structure, double& paddock) {
  double goatPasture = 0.0, goatPad = 0.0;
  GetSupplementUtilisation(g, 0, 0, 0, 0, false, goatPasture, goatPad, paddock, structure);
}

// The tables of one supplement kind.
struct KindTables {
  // References into the working arrays, so adding through this struct changes the arrays
  // themselves. TablesOf fills the members by position: a new one has to go in at the same place
  // in each of the three lists, and a swap of two tables of the same type would compile.
  PerType<double>&ShedDM, &ShedME, &FeedPadDM, &FeedPadME, &PadDM, &PadME, &PaddockDM, &PaddockME;
  TypeByMonth<double>&PaddockMonthDM, &PaddockMonthME;
  PerType<double>&ShedFresh, &FeedPadFresh, &PadFresh, &PaddockFresh;
  PerBlock<double>& PaddockBlockDM;
  double& PaddockFedDM;
};

KindTables TablesOf(SupplementKind kind) {
  TModelWorkingArrays& w = W();
  switch (kind) {
    case SupplementKind::Imported:
      return {w.ImportedShedDM,         w.ImportedShedME,       w.ImportedFeedPadDM,
              w.ImportedFeedPadME,      w.ImportedPadDM,        w.ImportedPadME,
              w.ImportedPaddockDM,      w.ImportedPaddockME,    w.ImportedPaddockMonthDM,
              w.ImportedPaddockMonthME, w.ImportedShedFresh,    w.ImportedFeedPadFresh,
              w.ImportedPadFresh,       w.ImportedPaddockFresh, w.ImportedPaddockBlockDM,
              w.ImportedPaddockFedDM};
    case SupplementKind::Stored:
      return {w.StoredShedDM,         w.StoredShedME,         w.StoredFeedPadDM,     w.StoredFeedPadME,
              w.StoredPadDM,          w.StoredPadME,          w.StoredPaddockDM,     w.StoredPaddockME,
              w.StoredPaddockMonthDM, w.StoredPaddockMonthME, w.StoredShedFresh,     w.StoredFeedPadFresh,
              w.StoredPadFresh,       w.StoredPaddockFresh,   w.StoredPaddockBlockDM,
              w.StoredPaddockFedDM};
    case SupplementKind::Removed:
    default:
      return {w.RemovedShedDM,         w.RemovedShedME,         w.RemovedFeedPadDM,     w.RemovedFeedPadME,
              w.RemovedPadDM,          w.RemovedPadME,          w.RemovedPaddockDM,     w.RemovedPaddockME,
              w.RemovedPaddockMonthDM, w.RemovedPaddockMonthME, w.RemovedShedFresh,     w.RemovedFeedPadFresh,
              w.RemovedPadFresh,       w.RemovedPaddockFresh,   w.RemovedPaddockBlockDM,
              w.RemovedPaddockFedDM};
  }
}

// Block numbers entered by the user pass this test before they index an array: they must lie
// within the model's blocks and within the array capacity.
bool ValidBlock(int b) { return Within(b, 1, W().ModelBlockCount) && Within(b, 1, kMaxBlocks); }
// On these two block types crop grazing counts as presence too, and one of them among the chosen
// blocks changes how an item is spread.
bool IsCropBlock(int b) {
  const int type = W().ModelBlockTypes(b);
  return type == kFodderCropBlock || type == kCropBlock;
}
bool IsPastoral(int b) { return W().ModelBlockTypes(b) == kPastoralBlock; }

// Goat leftovers of one item, kept while its paddock road runs.
struct GoatLeftovers {
  // Roads without month items fill the two totals; the month-item road fills only the two month
  // rows. An imported item with month items therefore reaches the closing call in Run with zero
  // totals, and its leftovers are not fed twice.
  double DM = 0.0, ME = 0.0;
  PerMonth MonthDM, MonthME;
};

// Mean digestibility of what the goats have eaten of this item so far: 200 kg eaten with a
// weighted sum of 150 gives 0.75. It has to be called after the goats' own feeding is booked,
// otherwise it returns the default.
double GoatDigestibility(const PerType<double>& fedDM, const PerType<double>& fedDigestDM) {
  const int g = kSupplementDairyGoats;
  return IsPositive(fedDM(g)) ? fedDigestDM(g) / fedDM(g) : kDefaultGoatDigest;
}

// Mind the argument order: the digestibility-weighted vector comes before the plain DM vector
// here, the reverse of the pasture versions, and ME comes before DM. The types are equal, so the
// compiler accepts a swap. With 400 kg left, an eater share of 50 % and a fraction of 0.93, the
// type eats 186 kg.
void FeedGoatPadLeftovers(const TleftOverV6& pad, int g, PerType<double>& fedDigestDM, PerType<double>& fedDM,
                          double digestibility, double leftoverME, double leftoverDM) {
  if (pad.LeftOverFate != kFedToAnimals) return;
  double structure = 0.0, paddock = 0.0;
  DefaultFractions(g, structure, paddock);
  const PerType<double> e = LeftoverEaterShares(pad);
  TModelWorkingArrays& w = W();
  const bool onPad = pad.LeftOverPlace == kPadOrBarn;
  // What the other types waste depends on where they get the leftovers, so the place picks both
  // the fraction and the tables written below.
  const double fraction = onPad ? structure : paddock;
  for (int i = 1; i <= kAnimalTypes; ++i) {
    if (!(e(i) > 0.0)) continue;
    w.FeedRerunFlag = true;
    const double eatenDM = e(i) * leftoverDM * fraction;
    const double eatenME = e(i) * leftoverME * fraction;
    for (int m = 1; m <= 12; ++m) {
      // The goats' pad months date the leftovers even when they are carried to a paddock, because
      // they arise when the goats are on the pad.
      const double share = w.PadMonthShare(kSupplementDairyGoats, m);
      (onPad ? w.LeftoverPadDM : w.LeftoverPaddockDM)(i, m) += eatenDM * share;
      (onPad ? w.LeftoverPadME : w.LeftoverPaddockME)(i, m) += eatenME * share;
    }
    // Booked once per type outside the month loop, as these vectors hold totals for the whole
    // item.
    fedDigestDM(i) += digestibility * eatenDM;
    fedDM(i) += eatenDM;
  }
}

// The caller picks the month shares by kind: PaddockMonthShare for imported,
// RemovedPaddockMonthShare for removed and MEMonthShare for stored items; only the goats' row is
// read. Callers pass general type 1 whatever the item is. With 100 kg left, an eater share of 40 %
// and the average wastage of 20 %, the type eats 32 kg.
void FeedGoatPastureLeftovers(const TPastleftOverV6& pasture, int g, const TypeByMonth<double>& monthShare,
                              PerType<double>& fedDM, PerType<double>& fedDigestDM, double digestibility,
                              double leftoverME, double leftoverDM) {
  double structure = 0.0, paddock = 0.0;
  DefaultFractions(g, structure, paddock);
  const PerType<double> e = LeftoverEaterShares(pasture);
  TModelWorkingArrays& w = W();
  for (int i = 1; i <= kAnimalTypes; ++i) {
    if (!(e(i) > 0.0)) continue;
    w.FeedRerunFlag = true;
    const double eatenDM = e(i) * paddock * leftoverDM;
    const double eatenME = e(i) * leftoverME * paddock;
    for (int m = 1; m <= 12; ++m) {
      w.LeftoverPaddockDM(i, m) += eatenDM * monthShare(kSupplementDairyGoats, m);
      w.LeftoverPaddockME(i, m) += eatenME * monthShare(kSupplementDairyGoats, m);
    }
    fedDigestDM(i) += eatenDM * digestibility;
    fedDM(i) += eatenDM;
  }
}

// The leftovers come dated by month, so no month shares are needed. FeedRerunFlag is not set here
// because Paddocks, the only way in, has already raised it.
void FeedGoatPastureLeftoversByMonth(const TPastleftOverV6& pasture, int g, const PerMonth& leftoverDM,
                                     const PerMonth& leftoverME, PerType<double>& fedDM,
                                     PerType<double>& fedDigestDM, double digestibility) {
  double structure = 0.0, paddock = 0.0;
  DefaultFractions(g, structure, paddock);
  const PerType<double> e = LeftoverEaterShares(pasture);
  TModelWorkingArrays& w = W();
  for (int i = 1; i <= kAnimalTypes; ++i) {
    if (!(e(i) > 0.0)) continue;
    double offered = 0.0;  // the month leftovers offered to the type, before its paddock fraction
    for (int m = 1; m <= 12; ++m) {
      w.LeftoverPaddockDM(i, m) += e(i) * leftoverDM(m) * paddock;
      w.LeftoverPaddockME(i, m) += e(i) * leftoverME(m) * paddock;
      offered += e(i) * leftoverDM(m);
    }
    fedDigestDM(i) += offered * digestibility;
    fedDM(i) += offered;
  }
}

// ---------------------------------------------------------------------------------------------
// The first pass of one item.

class FirstPass {
 public:
  // Keeps references to the arguments, so they must outlive the pass. Run it only for an item
  // whose Feeds is true: the roads index arrays with its animal type and source block without
  // testing them again.
  FirstPass(const SupplementItemSetup& item, const TleftOverV6& pad, const TPastleftOverV6& pasture,
            const BlockByType<double>& shares, bool goatsPresent, const PerBlock<bool>& carries,
            PerType<double>& fedDM, PerType<double>& fedDigestDM)
      : item_(item),
        pad_(pad),
        pasture_(pasture),
        shares_(shares),
        goatsPresent_(goatsPresent),
        carries_(carries),
        fedDM_(fedDM),
        fedDigestDM_(fedDigestDM),
        t_(TablesOf(item.Kind)) {}

  // ForageME (imported items) follows the roads: the whole ME with month items, 0 on the month-
  // weighted block road.
  void Run(double* forageME);

 private:
  bool Removed() const { return item_.Kind == SupplementKind::Removed; }
  bool Imported() const { return item_.Kind == SupplementKind::Imported; }
  // General types 1 and 2 are the ones counted as forage. CalcImportedSupplement makes the same
  // test for ForageME, so change both together.
  bool ForageType() const { return Imported() && (item_.GeneralType == 1 || item_.GeneralType == 2); }
  // Takes the eaten part, not the part offered. Dividing the first vector by the second gives a
  // mean digestibility: 300 kg at 0.7 and 100 kg at 0.8 give 290 / 400 = 0.725.
  void Eat(int type, double dm) {
    fedDigestDM_(type) += dm * item_.Digestibility;
    fedDM_(type) += dm;
  }
  void Structures();
  void Paddocks(double* forageME);
  void ByAnimalType(const PaddockSpread& spread);
  void ByBlocks(const PaddockSpread& spread);
  // The by-month partners of the three kinds' first-pass operations: one spread of the month items
  // over the kind's tables; imported forage also fills the forage table.
  void DistributeImportedSupplementByMonth() {
    DistributeSupplementByMonth(ForageType() ? &W().ImportedPaddockMonthForageME : nullptr);
  }
  void DistributeStoredSupplementByMonth() { DistributeSupplementByMonth(nullptr); }
  void DistributeRemovedSupplementByMonth() { DistributeSupplementByMonth(nullptr); }
  void DistributeSupplementByMonth(TypeByMonth<double>* forageME);
  void MarkRemovedFeeding(const PaddockSpread& spread);

  const SupplementItemSetup& item_;
  const TleftOverV6& pad_;
  const TPastleftOverV6& pasture_;
  const BlockByType<double>& shares_;
  const bool goatsPresent_;
  const PerBlock<bool>& carries_;
  PerType<double>& fedDM_;
  PerType<double>& fedDigestDM_;
  KindTables t_;
  GoatLeftovers left_;
};

// Expects a pointer for imported items and null for the other kinds, which have no forage figure.
void FirstPass::Run(double* forageME) {
  TModelWorkingArrays& w = W();
  switch (item_.Destination) {
    case kMilkingShed:
    case kFeedPad:
    case kWinteringPad:
      Structures();
      break;
    // Only removed items get here or to storage, since FinishSetup stops the other kinds after the
    // milking shed. That is why SourceBlock can be used as an index without a test of the kind.
    case kOffFarm:
      w.RemovedSuppOffFarmDM(item_.SourceBlock) += item_.DMBeforeLoss;
      break;
    case kToStorage:
      // The block's table takes the DM after storage loss and the farm total the DM before it:
      // 1000 kg at 12 % loss adds 880 and 1000.
      w.RemovedSuppToStorageDM(item_.SourceBlock) += item_.DM;
      w.RemovedSuppToStorageTotal += item_.DMBeforeLoss;
      break;
    case kPaddocks:
      Paddocks(forageME);
      break;
    default:
      break;
  }
  // Imported items pass the goats' paddock leftovers on at the end of every road.
  if (Imported() && goatsPresent_ && LeftoverRate(pasture_) > 0)
    FeedGoatPastureLeftovers(pasture_, 1, w.PaddockMonthShare, fedDM_, fedDigestDM_,
                             GoatDigestibility(fedDM_, fedDigestDM_), left_.ME, left_.DM);
}

// Feeds one named type on the pad, the feed pad or in the shed. Month items and block category are
// not read on this road. The fresh weight is booked whole, but DM and ME only as far as they are
// eaten: 1000 kg DM at a fraction of 0.93 books 930 kg.
void FirstPass::Structures() {
  const int t = item_.AnimalType;
  const double s = item_.StructureFraction();
  // The shed is the starting choice, which the next two lines replace for the feed pad and the
  // wintering pad.
  PerType<double>*fresh = &t_.ShedFresh, *dm = &t_.ShedDM, *me = &t_.ShedME;
  if (item_.Destination == kFeedPad) fresh = &t_.FeedPadFresh, dm = &t_.FeedPadDM, me = &t_.FeedPadME;
  if (item_.Destination == kWinteringPad) fresh = &t_.PadFresh, dm = &t_.PadDM, me = &t_.PadME;
  (*fresh)(t) += item_.Fresh;
  (*dm)(t) += item_.DM * s;
  (*me)(t) += item_.METotal * s;
  Eat(t, item_.DM * s);
  // Only removed items have a source block to index with. The table by source and type takes DM
  // after storage loss, the one by type DM before it; both include what is wasted.
  if (Removed()) {
    W().RemovedSuppSourceTypeDM(item_.SourceBlock, t) += item_.DM;
    W().RemovedSuppTypeDM(t) += item_.DMBeforeLoss;
  }
  // The part 1 - s that the goats leave goes to the other types only when a leftover rate was
  // entered. Without one the goats still eat just 0.6, but the remainder is not passed on.
  if (item_.Destination == kWinteringPad && t == kSupplementDairyGoats && LeftoverRate(pad_) > 0)
    FeedGoatPadLeftovers(pad_, item_.GeneralType, fedDigestDM_, fedDM_, item_.Digestibility,
                         (1.0 - s) * item_.METotal, (1.0 - s) * item_.DM);
}

// Raises FeedRerunFlag before anything is spread, so it is set even when the item turns out to
// feed nobody.
void FirstPass::Paddocks(double* forageME) {
  W().FeedRerunFlag = true;
  // Month items outrank the item's block category and animal type: they name the block or type
  // themselves, so the spread further down is skipped.
  if (!item_.Months.empty()) {
    if (forageME) *forageME = item_.METotal;
    switch (item_.Kind) {
      case SupplementKind::Imported:
        DistributeImportedSupplementByMonth();
        break;
      case SupplementKind::Stored:
        DistributeStoredSupplementByMonth();
        break;
      case SupplementKind::Removed:
        DistributeRemovedSupplementByMonth();
        break;
    }
    return;
  }
  // For removed items a block counts only if the type is present there in some month; for the
  // other kinds its share of the block is enough.
  const PaddockSpread spread = SpreadPaddockSupplement(item_, shares_, carries_, Removed());
  // A type with no share on any pastoral block has nowhere to eat it: the item spreads nothing.
  if (spread.Road == PaddockRoad::ByAnimalType && !spread.Entries.empty()) ByAnimalType(spread);
  // A removed item whose type is on none of its blocks in any month feeds nobody, but its nutrients
  // are still laid over every pastoral block the type has a share of.
  if (spread.Road == PaddockRoad::ByAnimalType && spread.Entries.empty() && Removed() &&
      !SpreadPaddockSupplement(item_, shares_, carries_, false).Entries.empty())
    t_.PaddockFedDM += item_.DM;
  if (spread.Road == PaddockRoad::ByBlockArea || spread.Road == PaddockRoad::ByBlockMonth) {
    if (spread.Road == PaddockRoad::ByBlockMonth && forageME) *forageME = 0.0;
    // Spread by area, the whole item lies on the candidate blocks, whoever eats there.
    if (spread.Road == PaddockRoad::ByBlockArea && IsPositive(spread.CandidateArea))
      t_.PaddockFedDM += item_.DM;
    ByBlocks(spread);
  }
  // Imported items leave here because Run passes their leftovers on after every road; going on
  // would feed them twice.
  if (!goatsPresent_ || LeftoverRate(pasture_) <= 0 || Imported()) return;
  const TypeByMonth<double>& share = Removed() ? W().RemovedPaddockMonthShare : W().MEMonthShare;
  FeedGoatPastureLeftovers(pasture_, 1, share, fedDM_, fedDigestDM_, item_.Digestibility, left_.ME, left_.DM);
}

// The named type's intake goes to the yearly tables; the spread only lays it over the blocks. With
// 1000 kg DM, p 0.8 and a fraction of 0.25 on a block of area 10, that block gets 20 per unit of
// area. The entries hold only blocks with a positive area, so the division has a valid divisor.
void FirstPass::ByAnimalType(const PaddockSpread& spread) {
  const int t = item_.AnimalType;
  const double p = item_.PaddockFraction();
  t_.PaddockFresh(t) += item_.Fresh;
  t_.PaddockDM(t) += item_.DM * p;
  t_.PaddockME(t) += item_.METotal * p;
  Eat(t, item_.DM * p);
  for (const PaddockShare& e : spread.Entries)
    t_.PaddockBlockDM(e.Block) += p * item_.DM * e.Fraction / W().ModelBlockAreas(e.Block);
  // Counts the whole DM laid on paddocks, wasted part included, unlike the eaten amounts above.
  t_.PaddockFedDM += item_.DM;
  if (t == kSupplementDairyGoats) {
    left_.DM += (1.0 - p) * item_.DM;
    left_.ME += (1.0 - p) * item_.METotal;
  }
  if (Removed()) {
    TModelWorkingArrays& w = W();
    w.RemovedSuppTypeDM(t) += item_.DMBeforeLoss;
    w.RemovedSuppSourceTypeDM(item_.SourceBlock, t) += item_.DM;
    // Goes over the pastoral blocks again rather than the entries, so a block where the type is
    // present is marked even if its share there is zero.
    for (int j = 1; j <= w.ModelBlockCount; ++j)
      if (IsPastoral(j))
        for (int m = 1; m <= 12; ++m)
          if (w.BlockMonthlyAnimalPresence(j, t, m)) w.BlockRemovedSuppFeeding(j, t, m) = true;
  }
}

// Works on the candidate blocks, not on the entries, so types present without a share are marked
// too, and the marks are set even when nothing could be spread.
void FirstPass::MarkRemovedFeeding(const PaddockSpread& spread) {
  TModelWorkingArrays& w = W();
  for (int j : spread.Candidates)
    for (int k = 1; k <= kAnimalTypes; ++k)
      for (int m = 1; m <= 12; ++m)
        if (w.BlockMonthlyAnimalPresence(j, k, m) || w.BlockCropGrazingPresence(j, k, m))
          w.BlockRemovedSuppFeeding(j, k, m) = true;
}

// Serves both block roads. Spread by area, entries carry no month and fill the yearly tables;
// spread by month, they fill the month tables instead. Writing both would count the intake twice.
void FirstPass::ByBlocks(const PaddockSpread& spread) {
  TModelWorkingArrays& w = W();
  if (Removed()) MarkRemovedFeeding(spread);
  const bool byMonth = spread.Road == PaddockRoad::ByBlockMonth;
  for (const PaddockShare& e : spread.Entries) {
    const int j = e.Block, k = e.Type;
    // x is the entry's part of the whole item and p the part of it that its type eats, which is
    // why p is looked up per entry.
    const double x = e.Fraction, p = item_.PaddockOf(k);
    t_.PaddockBlockDM(j) += item_.DM * x * p / w.ModelBlockAreas(j);
    // Only the month road adds here: its fractions sum to 1, so the loop books the whole item. On
    // the area road Paddocks has already added it in one step.
    if (byMonth) t_.PaddockFedDM += item_.DM * x;
    t_.PaddockFresh(k) += item_.Fresh * x;
    if (byMonth) {
      t_.PaddockMonthDM(k, e.Month) += item_.DM * x * p;
      t_.PaddockMonthME(k, e.Month) += item_.METotal * x * p;
      if (ForageType()) w.ImportedPaddockMonthForageME(k, e.Month) += item_.METotal * x * p;
    } else {
      t_.PaddockDM(k) += item_.DM * x * p;
      t_.PaddockME(k) += item_.METotal * x * p;
    }
    Eat(k, item_.DM * x * p);
    if (k == kSupplementDairyGoats) {
      left_.DM += item_.DM * x * (1.0 - p);
      left_.ME += item_.METotal * x * (1.0 - p);
    }
    if (Removed()) {
      w.RemovedSuppSourceTypeDM(item_.SourceBlock, k) += item_.DM * x;
      if (!byMonth) w.RemovedSuppTypeDM(k) += item_.DMBeforeLoss * x;
    }
  }
}

// Spreads the entered month percentages, which are parts of the whole item. ItemNumber has two
// readings: a block when MonSupForBlock is set, otherwise an animal type. In the first case the
// block's types share the feed, in the second the type's blocks do.
void FirstPass::DistributeSupplementByMonth(TypeByMonth<double>* forageME) {
  TModelWorkingArrays& w = W();
  for (const TSupplementMonthV6* month : item_.Months) {
    if (item_.MonSupForBlock) {
      const int b = month->ItemNumber;
      // A month item for an unknown block, one that carries no animals or one without area is
      // skipped whole; its percentage is not moved to other blocks.
      if (!ValidBlock(b) || !carries_(b) || !IsPositive(w.ModelBlockAreas(b))) continue;
      TypeByMonth<double> split;
      double splitTotal = 0.0, monthTotal = 0.0;
      SplitSupplementByAnimalClass(*month, b, shares_, split, splitTotal, monthTotal);
      if (!(monthTotal > 0.0) || !(splitTotal > 0.0)) continue;
      for (int k = 1; k <= kAnimalTypes; ++k)
        for (int m = 1; m <= 12; ++m) {
          if (!(split(k, m) > 0.0)) continue;
          const double p = item_.PaddockOf(k);
          // Scaling to the month total hands the feed of months without animals to the months that
          // have them. If 30 % falls in a month with one type and 20 % in a month with none, the
          // split adds up to 0.3, and the type gets 0.3 / 0.3 * 0.5 = 0.5 of the item.
          const double y = split(k, m) / splitTotal * monthTotal;
          // y is the part laid out for the type and x the part it eats. PaddockFedDM takes y, the
          // intake tables x.
          const double x = y * p;
          t_.PaddockBlockDM(b) += item_.DM * x / w.ModelBlockAreas(b);
          t_.PaddockFedDM += item_.DM * y;
          t_.PaddockMonthDM(k, m) += item_.DM * x;
          t_.PaddockMonthME(k, m) += item_.METotal * x;
          if (forageME) (*forageME)(k, m) += item_.METotal * x;
          Eat(k, item_.DM * x);
          t_.PaddockFresh(k) += item_.Fresh * y;
          if (k == kSupplementDairyGoats) {
            left_.MonthDM(m) += item_.DM * y * (1.0 - p);
            left_.MonthME(m) += item_.METotal * y * (1.0 - p);
          }
        }
    } else {
      const int t = month->ItemNumber;
      // The type comes from the input and indexes arrays, so a number outside the range is
      // skipped.
      if (!Within(t, 1, kAnimalTypes)) continue;
      const double p = item_.PaddockOf(t);
      double monthSum = 0.0, fedShare = 0.0;
      for (int m = 1; m <= 12; ++m) {
        // With 25 % in a month, p 0.8 and 2000 kg DM, x is 0.2 and the type eats 400 kg in that
        // month.
        const double pct = month->GetMonthValue(m);
        if (pct > 0.0) fedShare += pct / 100.0;
        const double x = pct * p / 100.0;
        if (!(x > 0.0)) continue;
        monthSum += pct / 100.0;
        t_.PaddockMonthDM(t, m) += item_.DM * x;
        t_.PaddockMonthME(t, m) += item_.METotal * x;
        if (forageME) (*forageME)(t, m) += item_.METotal * x;
        t_.PaddockFresh(t) += item_.Fresh * x;
        Eat(t, item_.DM * x);
        if (t == kSupplementDairyGoats) {
          left_.MonthDM(m) += item_.DM * pct * (1.0 - p) / 100.0;
          left_.MonthME(m) += item_.METotal * pct * (1.0 - p) / 100.0;
        }
      }
      // The area held by the type, needed to divide its feed over blocks. When it is zero the
      // intake above stays booked for the type, but no block receives any DM.
      const double area = TypeShareArea(t, shares_);
      // The months' share of the item lies on the type's blocks even where it eats none of it.
      if (fedShare > 0.0 && IsPositive(area)) t_.PaddockFedDM += item_.DM * fedShare;
      if (!(monthSum > 0.0) || !IsPositive(area)) continue;
      for (int j = 1; j <= w.ModelBlockCount; ++j) {
        if (!IsPositive(w.ModelBlockAreas(j))) continue;
        // The block's part of the type's area. Blocks of 10 and 30 with shares of 100 % and 50 %
        // hold 10 and 15 of 25, so they get 0.4 and 0.6.
        const double weight = w.ModelBlockAreas(j) * shares_(j, t) / 100.0 / area;
        // monthSum is taken before wastage, so p has to be applied here.
        t_.PaddockBlockDM(j) += item_.DM * monthSum * weight * p / w.ModelBlockAreas(j);
      }
    }
  }
  // Runs once after the loop because several month items may add to the same month rows; inside
  // the loop, the leftovers of earlier ones would be fed again.
  if (goatsPresent_ && LeftoverRate(pasture_) >= 1)
    FeedGoatPastureLeftoversByMonth(pasture_, 1, left_.MonthDM, left_.MonthME, fedDM_, fedDigestDM_,
                                    GoatDigestibility(fedDM_, fedDigestDM_));
}

// The Calc functions call this before any early return, so a skipped item reports zeros and not
// the figures of the item before it.
void ClearResults(PerType<double>& fedDM, PerType<double>& fedDigestDM) {
  fedDM.Fill(0.0);
  fedDigestDM.Fill(0.0);
}

}  // namespace

// Goats have a fraction of their own only on the wintering pad, the one structure where their
// leftovers are passed on; in the shed and on the feed pad they use the table like other types.
double SupplementItemSetup::StructureFraction() const {
  return AnimalType == kSupplementDairyGoats && Destination == kWinteringPad ? GoatPad : Structure;
}
double SupplementItemSetup::PaddockFraction() const {
  return AnimalType == kSupplementDairyGoats && Destination == kPaddocks ? GoatPasture : Paddock;
}

// The goat fractions are always set: a rate of 25 gives 0.75, a rate below 1 gives 0.6. With an
// own utilisation class only the fraction of the item's destination is written and the other keeps
// the caller's value, so callers must not rely on both. In paddocks, class 1 with general type 3
// wastes 40 %, which gives 0.6.
void GetSupplementUtilisation(int GeneralType, int PadLeftoverRate, int PastureLeftoverRate, int Destination,
                              int Utilisation, bool Fixed, double& GoatPasture, double& GoatPad,
                              double& Paddock, double& Structure) {
  GoatPad = PadLeftoverRate < 1 ? kNoRateGoatShare : 1.0 - PadLeftoverRate / 100.0;
  GoatPasture = PastureLeftoverRate < 1 ? kNoRateGoatShare : 1.0 - PastureLeftoverRate / 100.0;
  if (Fixed) {
    Structure = kFixedStructure;
    Paddock = kFixedPaddock;
    return;
  }
  const int g = GeneralTypeOf(GeneralType);
  const bool structure = Destination >= kWinteringPad && Destination <= kMilkingShed;
  // The class is checked against the table of the destination: 3 is a row for paddocks but not for
  // structures, where it counts as not entered and the default applies.
  const int own = OwnRow(Utilisation, structure ? kStructureRows : kPaddockRows);
  if (own < 1) {
    TModelWorkingArrays& w = W();
    Paddock = 1.0 - kPaddockWastage[DefaultRow(w.DefaultPaddockUtilisationClass(g), kPaddockRows)][g] / 100.0;
    Structure =
        1.0 - kStructureWastage[DefaultRow(w.DefaultFeederUtilisationClass(g), kStructureRows)][g] / 100.0;
  } else if (structure) {
    Structure = 1.0 - kStructureWastage[own][g] / 100.0;
  } else {
    Paddock = 1.0 - kPaddockWastage[own][g] / 100.0;
  }
}

// Divides each month's percentage of a block among the types counting there, in proportion to
// their shares. For a month of 40 % with shares of 60 and 20, d is 80 and the types get 0.3 and
// 0.1. All three outputs are reset first, so an invalid block returns zeros.
void SplitSupplementByAnimalClass(const TSupplementMonthV6& Month, int Block,
                                  const BlockByType<double>& Shares, TypeByMonth<double>& Split,
                                  double& SplitTotal, double& MonthTotal) {
  Split.Fill(0.0);
  SplitTotal = 0.0;
  MonthTotal = 0.0;
  if (!ValidBlock(Block)) return;
  const TModelWorkingArrays& w = W();
  const bool crop = IsCropBlock(Block);
  for (int m = 1; m <= 12; ++m) {
    const double b = Month.GetMonthValue(m) / 100.0;
    // Added before the tests below, so MonthTotal also holds months that cannot be split. The
    // caller compares it with SplitTotal to give that feed to the other months.
    MonthTotal += b;
    if (!(b > 0.0)) continue;
    auto counts = [&](int k) {
      return w.BlockMonthlyAnimalPresence(Block, k, m) || (crop && w.BlockCropGrazingPresence(Block, k, m));
    };
    double d = 0.0;
    for (int k = 1; k <= kAnimalTypes; ++k)
      if (counts(k)) d += Shares(Block, k);
    if (!IsPositive(d)) continue;  // no counting type has a share: the month is not spread
    for (int k = 1; k <= kAnimalTypes; ++k) {
      if (!counts(k)) continue;
      const double part = b * Shares(Block, k) / d;
      Split(k, m) += part;
      SplitTotal += part;
    }
  }
}

// Area of the blocks weighted by the type's percentage share of each: 10 at 100 % and 30 at 50 %
// give 25. Callers test for zero before dividing by it.
double TypeShareArea(int Type, const BlockByType<double>& Shares) {
  const TModelWorkingArrays& w = W();
  double area = 0.0;
  for (int j = 1; j <= w.ModelBlockCount; ++j) area += w.ModelBlockAreas(j) * Shares(j, Type) / 100.0;
  return area;
}

// ---------------------------------------------------------------------------------------------
// Item set-up.

namespace {

// Last step of each Setup function; it needs DMBeforeLoss, StorageLoss, ME, GeneralType,
// Destination and AnimalType in place. With 1000 kg at a loss of 0.12 and 10 MJ/kg, DM is 880 kg
// and METotal 8800 MJ.
void FinishSetup(SupplementItemSetup& s, int utilisation, const TleftOverV6& pad,
                 const TPastleftOverV6& pasture, int lastDestination) {
  // 0 stands for no named type. It must be settled before Feeds is worked out, because later code
  // indexes arrays with any type of 1 or more.
  if (!Within(s.AnimalType, 1, kAnimalTypes)) s.AnimalType = 0;
  s.DM = (1.0 - s.StorageLoss) * s.DMBeforeLoss;
  s.METotal = s.DM * s.ME;
  GetSupplementUtilisation(s.GeneralType, LeftoverRate(pad), LeftoverRate(pasture), s.Destination,
                           utilisation, false, s.GoatPasture, s.GoatPad, s.Paddock, s.Structure);
  const bool structure = s.Destination >= kWinteringPad && s.Destination <= kMilkingShed;
  // A structure feeds one named type; a destination the kind does not have feeds nobody.
  s.Feeds = IsPositive(s.DMBeforeLoss) && Within(s.Destination, 1, lastDestination) &&
            !(structure && s.AnimalType == 0);
}

}  // namespace

// The amount is in tonnes, either as DM or as fresh weight. 10 t fresh at 35 % DM gives 3500 kg DM
// and, divided back, 10000 kg fresh. A zero or negative amount leaves the starting DM untouched.
SupplementItemSetup SetupImportedSupplement(TFarmSuppItemV6& Item, const TleftOverV6& PadLeftovers,
                                            const TPastleftOverV6& PastureLeftovers) {
  SupplementItemSetup s;
  s.Kind = SupplementKind::Imported;
  s.GeneralType = GeneralTypeOf(Item.GeneralType);
  const double dmShare = Item.SupDM / 100.0;
  if (Item.Amount > 0.0) s.DMBeforeLoss = Item.Amount * kKgPerTonne * (Item.DryWeight ? 1.0 : dmShare);
  // Without a DM content the amount entered as DM is also taken as the fresh weight.
  s.Fresh = dmShare > 0.0 ? s.DMBeforeLoss / dmShare : s.DMBeforeLoss;
  s.StorageLoss = StorageLossFraction(Item.Storage, s.GeneralType);
  s.ME = Item.SupME;
  s.Digestibility = Item.SupDigest;
  s.Destination = Item.suppindestin;
  s.AnimalType = Item.AnimalType;
  s.BlockCategory = Item.BlockCategory;
  s.MonSupForBlock = Item.MonSupForBlock;
  s.Months = MonthItemsOf(Item);
  s.Applied = OptionalChild<TBlockAppliedV6>(Item);
  if (const TSuppCalcItemV6* calc = OptionalChild<TSuppCalcItemV6>(Item)) {
    s.SilageStack = calc->SilageStack;
    s.StackContained = calc->StackContained;
  }
  FinishSetup(s, Item.Utilisation, PadLeftovers, PastureLeftovers, kMilkingShed);
  return s;
}

// The amount is taken as tonnes of DM, and StorageLoss and GeneralType are not set here, so they
// keep the struct's own starting values. One tonne of hay is 1000 / 0.85, about 1176 kg fresh.
SupplementItemSetup SetupStoredSupplement(TSupStoredV6& Item, const TleftOverV6& PadLeftovers,
                                          const TPastleftOverV6& PastureLeftovers) {
  SupplementItemSetup s;
  s.Kind = SupplementKind::Stored;
  const int type = ConservedTypeOf(Item.SupType);
  if (Item.Amount > 0) s.DMBeforeLoss = Item.Amount * kKgPerTonne;
  s.Fresh = s.DMBeforeLoss / kConservedDMFraction[type];
  s.ME = kConservedME[type];
  s.Digestibility = METoDigestibility(s.ME);
  s.Destination = Item.Destination;
  s.AnimalType = Item.Animal;
  s.BlockCategory = Item.BlockCategory;
  s.MonSupForBlock = Item.MonSupForBlock;
  s.Months = MonthItemsOf(Item);
  s.Applied = OptionalChild<TBlockAppliedV6>(Item);
  FinishSetup(s, Item.Utilisation, PadLeftovers, PastureLeftovers, kMilkingShed);
  return s;
}

// A DMBeforeLoss of zero or more is used as given; a negative one asks for an estimate from the
// item's calculation entry. Without that entry the feed is treated as hay.
SupplementItemSetup SetupRemovedSupplement(TBlockSuppRemovedV6& Item, const TleftOverV6& PadLeftovers,
                                           const TPastleftOverV6& PastureLeftovers, bool NoStorageLoss,
                                           int SourcePastureType, int SourceBlock, double DMBeforeLoss) {
  SupplementItemSetup s;
  s.Kind = SupplementKind::Removed;
  s.SourceBlock = SourceBlock;
  const TSuppCalcItemV6* calc = OptionalChild<TSuppCalcItemV6>(Item);
  const int type = ConservedTypeOf(calc ? calc->SuppType : 0);
  if (DMBeforeLoss >= 0.0) {
    s.DMBeforeLoss = DMBeforeLoss;
  } else if (calc) {
    std::string message;
    // The estimate is in tonnes. Its message is dropped, and a weight that is not positive becomes
    // 0 just below, which makes the item feed nobody.
    s.DMBeforeLoss = EstimateSupplementWeight(*calc, message) * kKgPerTonne;
  }
  if (!IsPositive(s.DMBeforeLoss)) s.DMBeforeLoss = 0.0;
  // Wilting matters for silage only: 3500 kg DM is 10000 kg fresh when wilted and 14000 kg
  // otherwise.
  const double dmFraction = type == kSilage && calc && calc->Wilted == kWiltedSilage
                                ? kWiltedSilageDMFraction
                                : kConservedDMFraction[type];
  s.Fresh = s.DMBeforeLoss / dmFraction;
  s.Destination = Item.Destination;
  // Feed sold or sent off the farm takes no storage loss here. The others use the column of
  // general type 1, whatever the conserved type.
  if (!NoStorageLoss && s.Destination != kOffFarm) s.StorageLoss = StorageLossFraction(Item.Storage, 1);
  s.ME = type == kHay && SourcePastureType == kLucernePasture ? kLucerneHayME : kConservedME[type];
  s.Digestibility = METoDigestibility(s.ME);
  s.AnimalType = Item.AnimalType;
  s.BlockCategory = Item.BlockCategory;
  s.MonSupForBlock = Item.MonSupForBlock;
  s.Months = MonthItemsOf(Item);
  s.Applied = OptionalChild<TBlockAppliedV6>(Item);
  if (calc) {
    s.SilageStack = calc->SilageStack;
    s.StackContained = calc->StackContained;
  }
  FinishSetup(s, Item.Utilisation, PadLeftovers, PastureLeftovers, kToStorage);
  // Has to follow FinishSetup, which assigns Feeds and would overwrite this. The source block
  // indexes several tables later, so an invalid one must stop the item.
  if (!ValidBlock(SourceBlock)) s.Feeds = false;
  return s;
}

// Only describes the spread and changes no working array, so Paddocks can call it twice with
// different PresentOnly. A named type without block category goes by animal type; otherwise the
// item goes by block area, or by month when category 2 includes a crop block. Each Fraction is a
// part of the whole item.
PaddockSpread SpreadPaddockSupplement(const SupplementItemSetup& Item, const BlockByType<double>& Shares,
                                      const PerBlock<bool>& Carries, bool PresentOnly) {
  const TModelWorkingArrays& w = W();
  PaddockSpread spread;
  const int c = Item.BlockCategory, t = Item.AnimalType;
  const bool removed = Item.Kind == SupplementKind::Removed;
  auto area = [&](int j) { return w.ModelBlockAreas(j); };

  if (c < 1 && t >= 1) {
    spread.Road = PaddockRoad::ByAnimalType;
    // A type that is never on a block in any month still counts there unless PresentOnly is set.
    auto counted = [&](int j) {
      if (!IsPastoral(j) || !IsPositive(area(j))) return false;
      if (!PresentOnly) return true;
      for (int m = 1; m <= 12; ++m)
        if (w.BlockMonthlyAnimalPresence(j, t, m)) return true;
      return false;
    };
    double total = 0.0;
    for (int j = 1; j <= w.ModelBlockCount; ++j)
      if (counted(j)) total += area(j) * w.BlockAnimalTypeShare(j, t) / 100.0;
    // Empty entries are a signal to the caller, which then spreads nothing or, for removed items,
    // tries again without the presence test.
    if (!IsPositive(total)) return spread;
    for (int j = 1; j <= w.ModelBlockCount; ++j) {
      if (!counted(j)) continue;
      const double x = area(j) * w.BlockAnimalTypeShare(j, t) / 100.0 / total;
      if (x > 0.0) spread.Entries.push_back({j, t, 0, x});
    }
    return spread;
  }

  for (int j = 1; j <= w.ModelBlockCount; ++j) {
    // Category 2 takes the ticked blocks that carry animals. Categories 3 and 4 are relative to
    // the source block, other pastoral blocks or the source itself, and so need a removed item.
    // For the other kinds they fall through to the pastoral blocks.
    bool candidate;
    if (c == 2)
      candidate = Item.Applied && Item.Applied->GetApplied(j) && Carries(j);
    else if (c == 3 && removed)
      candidate = IsPastoral(j) && j != Item.SourceBlock;
    else if (c == 4 && removed)
      candidate = j == Item.SourceBlock;
    else
      candidate = IsPastoral(j);
    if (candidate) spread.Candidates.push_back(j);
  }
  bool anyCrop = false;
  for (int j : spread.Candidates) anyCrop = anyCrop || IsCropBlock(j);

  // A single crop block among the ticked ones moves the whole item to the month road, pastoral
  // blocks included, as crop grazing is known by month.
  if (c != 2 || !anyCrop) {
    spread.Road = PaddockRoad::ByBlockArea;
    for (int j : spread.Candidates) spread.CandidateArea += area(j);
    if (!IsPositive(spread.CandidateArea)) return spread;
    for (int j : spread.Candidates)
      for (int k = 1; k <= kAnimalTypes; ++k) {
        // For areas of 10 and 30 and a share of 50 % on the first block, x is 10 / 40 * 0.5 =
        // 0.125. Where the shares of a block add up to less than 100, the fractions sum to less
        // than 1 and the remainder is eaten by nobody.
        const double x = area(j) / spread.CandidateArea * Shares(j, k) / 100.0;
        if (x > 0.0 && IsPositive(area(j))) spread.Entries.push_back({j, k, 0, x});
      }
    return spread;
  }

  spread.Road = PaddockRoad::ByBlockMonth;
  // Weights are collected first because a fraction needs the total over all blocks, types and
  // months.
  std::vector<PaddockShare> weights;
  double total = 0.0;
  for (int j : spread.Candidates) {
    if (!IsPositive(area(j))) continue;
    const bool crop = IsCropBlock(j);
    for (int k = 1; k <= kAnimalTypes; ++k)
      for (int m = 1; m <= 12; ++m) {
        const bool counts =
            w.BlockMonthlyAnimalPresence(j, k, m) || (crop && w.BlockCropGrazingPresence(j, k, m));
        if (!counts) continue;
        // The weight follows the type's energy need in the month, its share and the block area:
        // 5000 * 50 % * 10 = 25000, or 32500 when the type is not grazing blocks that month. A
        // type without annual ME is weighted by area alone, so it is not dropped for want of an ME
        // figure.
        double weight = IsPositive(w.AnimalAnnualME(k))
                            ? w.AnimalMonthlyME(k, m) * Shares(j, k) / 100.0 * area(j)
                            : area(j);
        if (!w.AnimalGrazingOnBlocks(k, m)) weight *= kOffPastureWeight;
        if (weight > 0.0) {
          weights.push_back({j, k, m, weight});
          total += weight;
        }
      }
  }
  if (!IsPositive(total)) return spread;
  // Iterates over copies, so the division leaves weights as it was. The resulting fractions sum to
  // 1.
  for (PaddockShare e : weights) {
    e.Fraction /= total;
    spread.Entries.push_back(e);
  }
  return spread;
}

// ---------------------------------------------------------------------------------------------
// First-pass operations.

void CalcImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& PadLeftovers,
                            TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                            bool GoatsPresent, const PerBlock<bool>& Carries, double& ItemME,
                            double& ForageME, PerType<double>& FedDM, PerType<double>& FedDigestDM) {
  ClearResults(FedDM, FedDigestDM);
  ItemME = 0.0;
  ForageME = 0.0;
  const SupplementItemSetup item = SetupImportedSupplement(Item, PadLeftovers, PastureLeftovers);
  if (!item.Feeds) return;
  ItemME = item.METotal;
  // The value that holds for structures and for spreads by type or area. Run replaces it for month
  // items and for the month-weighted block road, so it has to be set before Run.
  ForageME = item.GeneralType == 1 || item.GeneralType == 2 ? item.METotal : 0.0;
  FirstPass pass(item, PadLeftovers, PastureLeftovers, Shares, GoatsPresent, Carries, FedDM, FedDigestDM);
  pass.Run(&ForageME);
}

void CalcStoredSupplement(TSupStoredV6& Item, TleftOverV6& PadLeftovers, TPastleftOverV6& PastureLeftovers,
                          const BlockByType<double>& Shares, bool GoatsPresent, const PerBlock<bool>& Carries,
                          PerType<double>& FedDM, PerType<double>& FedDigestDM) {
  ClearResults(FedDM, FedDigestDM);
  const SupplementItemSetup item = SetupStoredSupplement(Item, PadLeftovers, PastureLeftovers);
  if (!item.Feeds) return;
  FirstPass(item, PadLeftovers, PastureLeftovers, Shares, GoatsPresent, Carries, FedDM, FedDigestDM)
      .Run(nullptr);
}

// Books the harvest on the source block first and only then feeds the item, so cut feed with no
// valid eater or destination still counts as harvested.
void CalcBlockRemovedSupplement(TBlockSuppRemovedV6& Item, TleftOverV6& PadLeftovers,
                                TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                bool GoatsPresent, const PerBlock<bool>& Carries, bool NoStorageLoss,
                                int SourcePastureType, int SourceBlock, int ItemIndex, PerType<double>& FedDM,
                                PerType<double>& FedDigestDM) {
  ClearResults(FedDM, FedDigestDM);
  // An item beyond the block's sixteen item slots has no place for its DM, which the nutrient pass
  // reads back: it is left out of both passes.
  if (!Within(ItemIndex, 1, kMaxRemovedSupplementItems) || !ValidBlock(SourceBlock)) return;
  // The -1.0 asks for the weight to be estimated from the item itself.
  const SupplementItemSetup item = SetupRemovedSupplement(Item, PadLeftovers, PastureLeftovers, NoStorageLoss,
                                                          SourcePastureType, SourceBlock, -1.0);
  // Tests the weight and not Feeds, because the harvest tables below need items that feed nobody
  // as well.
  if (!IsPositive(item.DMBeforeLoss)) return;
  TModelWorkingArrays& w = W();
  if (IsPositive(w.ModelBlockAreas(SourceBlock)))
    w.RemovedSuppBlockHarvest(SourceBlock) += item.DMBeforeLoss / w.ModelBlockAreas(SourceBlock);
  // Assigned, not added: each item has its own slot, so a shared ItemIndex would overwrite the
  // other item's DM.
  w.RemovedSuppItemDM(SourceBlock, ItemIndex) = item.DMBeforeLoss;
  const TSuppCalcItemV6* calc = OptionalChild<TSuppCalcItemV6>(Item);
  // A wrapped silage stack counts a third of its DM as wrapped, other wrapped feed all of it: 3000
  // kg gives 1000 or 3000.
  if (calc && calc->PlasticWrapped)
    w.SuppWrappedDM(SourceBlock) += calc->SilageStack ? item.DMBeforeLoss / 3.0 : item.DMBeforeLoss;
  if (!item.Feeds) return;
  FirstPass(item, PadLeftovers, PastureLeftovers, Shares, GoatsPresent, Carries, FedDM, FedDigestDM)
      .Run(nullptr);
}

}  // namespace tarvo::farm
