/*
 * Books the nutrients of one supplement item into the farm's running tables of intake, waste,
 * block rates, residues and goat leftovers. Each entry point builds the same item set-up as the
 * first pass, turns the feed's analysis into fractions of DM and hands both to Partition, which
 * repeats one road per nutrient. On that road storage loss comes off first, then the destination
 * splits the rest into eaten and wasted parts, and goats' leftovers may go on to other animals.
 * The tables are added to, not reset, so an item passed twice counts twice.
 */
#include "farm/system/supplement_partition.h"

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/float_compare.h"
#include "farm/data/product_tables.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/supplement_feeding.h"

// Reads: the item set-up, eaten fractions and paddock roads of the first pass (supplement_feeding),
// ModelBlockCount, ModelBlockTypes, ModelBlockAreas, BlockAnimalTypeShare, the goats' row of
// PadMonthShare, PaddockMonthShare, RemovedPaddockMonthShare and MEMonthShare, and the built-in
// supplement feed table (stored items).
// Writes: the nutrient tables of each kind, the waste, block, residue and goat leftover tables.
namespace tarvo::farm {
namespace {

// Nutrients run N, P, K, S, Ca, Mg, Na from 1 to 7, and 8 holds the ionic balance; the
// concentration rows and the tables share this order.
constexpr int kN = 1;
constexpr int kGoats = kSupplementDairyGoats;
constexpr int kPaddocks = 1, kWinteringPad = 2, kFeedPad = 3, kMilkingShed = 4, kOffFarm = 5, kToStorage = 6;
// Fates of the goats' pad leftovers, as read from LeftOverFate.
constexpr int kToEffluent = 1, kComposted = 2, kFedToAnimals = 3, kExported = 4;
constexpr int kPadOrBarn = 2;
constexpr int kPastoralBlock = 1;
constexpr double kStackLeakShare = 0.1;  // of the storage loss of an uncontained silage stack
constexpr int kBalage = 2, kSilage = 3;
// Built-in records of stored feed: pasture hay, baleage, pasture silage (category, item).
constexpr int kHayCategory = 1, kHayItem = 2, kSilageCategory = 2, kBaleageItem = 4, kSilageItem = 2;

TModelWorkingArrays& W() { return ModelWorkingArrays; }

// The nutrient tables one kind writes; imported and stored items share the waste, leftover and
// residue tables.
struct NutrientTables {
  // TablesOf fills these references by position. Many neighbours have the same type, so a change
  // of order here must be made in all its lists too, or nutrients land in the wrong table without
  // a compile error.
  TypeByNutrient &ShedIntake, &FeedPadIntake, &PadIntake, &ShedWaste, &FeedPadWaste, &PadWaste;
  BlockByNutrient& Block;
  PerNutrient& StorageLoss;
  PerBlock<double>&ResidueN, &ResidueDM;
  PerNutrient &Composted, &Exported;
  TypeByNutrientByMonth& LeftoverPad;
  TypeByNutrient& LeftoverPadWaste;
  TypeByNutrientByMonth& LeftoverPaddock;
  BlockByNutrient& LeftoverBlock;
};

NutrientTables TablesOf(SupplementKind kind) {
  TModelWorkingArrays& w = W();
  switch (kind) {
    case SupplementKind::Imported:
      return {w.ImportedSuppShedIntake,
              w.ImportedSuppFeedPadIntake,
              w.ImportedSuppWinteringPadIntake,
              w.SuppShedWaste,
              w.SuppFeedPadWaste,
              w.SuppWinteringPadWaste,
              w.ImportedSuppBlockNutrient,
              w.ImportedSuppStorageLoss,
              w.SuppResidueN,
              w.SuppResidueDM,
              w.LeftoverCompostedNutrient,
              w.LeftoverExportedNutrient,
              w.LeftoverPadNutrients,
              w.LeftoverPadWaste,
              w.LeftoverPaddockNutrients,
              w.LeftoverBlockNutrient};
    case SupplementKind::Stored:
      // Stored feed has no storage loss here; the table is named for completeness only.
      return {w.StoredSuppShedIntake,    w.StoredSuppFeedPadIntake,   w.StoredSuppWinteringPadIntake,
              w.SuppShedWaste,           w.SuppFeedPadWaste,          w.SuppWinteringPadWaste,
              w.StoredSuppBlockNutrient, w.ImportedSuppStorageLoss,   w.SuppResidueN,
              w.SuppResidueDM,           w.LeftoverCompostedNutrient, w.LeftoverExportedNutrient,
              w.LeftoverPadNutrients,    w.LeftoverPadWaste,          w.LeftoverPaddockNutrients,
              w.LeftoverBlockNutrient};
    case SupplementKind::Removed:
    default:
      return {w.RemovedSuppShedIntake,
              w.RemovedSuppFeedPadIntake,
              w.RemovedSuppWinteringPadIntake,
              w.RemovedSuppShedWaste,
              w.RemovedSuppFeedPadWaste,
              w.RemovedSuppWinteringPadWaste,
              w.RemovedSuppBlockNutrient,
              w.RemovedSuppStorageLoss,
              w.RemovedSuppResidueN,
              w.RemovedSuppResidueDM,
              w.RemovedLeftoverCompostedNutrient,
              w.RemovedLeftoverExportedNutrient,
              w.RemovedLeftoverPadNutrients,
              w.RemovedLeftoverPadWaste,
              w.RemovedLeftoverPaddockNutrients,
              w.RemovedLeftoverBlockNutrient};
  }
}

// Turns percentages into fractions by animal type. Types 6 (the goats that left the feed) and 7
// are not set, which relies on PerType starting at zero. The shares are not rescaled to add up to
// 1.
PerType<double> EaterShares(int dairy, int dairyRep, int sheep, int beef, int deer, int other) {
  PerType<double> e;
  e(1) = dairy / 100.0;
  e(2) = dairyRep / 100.0;
  e(3) = sheep / 100.0;
  e(4) = beef / 100.0;
  e(5) = deer / 100.0;
  e(8) = other / 100.0;
  return e;
}
PerType<double> EaterShares(const TleftOverV6& l) {
  return EaterShares(l.LeftOverDairy, l.LeftOverDairyRep, l.LeftOverSheep, l.LeftOverBeef, l.LeftOverDeer,
                     l.LeftOverOther);
}
PerType<double> EaterShares(const TPastleftOverV6& l) {
  return EaterShares(l.LeftOverDairy, l.LeftOverDairyRep, l.LeftOverSheep, l.LeftOverBeef, l.LeftOverDeer,
                     l.LeftOverOther);
}

// Eaten fractions of a general type when nothing is entered: the zero classes ask for the
// defaults. Both outputs are cleared first because the call leaves an output it does not set as it
// was; the goat outputs are dropped.
void DefaultFractions(int g, double& structure, double& paddock) {
  double goatPasture = 0.0, goatPad = 0.0;
  structure = paddock = 0.0;
  GetSupplementUtilisation(g, 0, 0, 0, 0, false, goatPasture, goatPad, paddock, structure);
}

// Concentrations as fractions of DM [nutrient 1..8].
PerNutrient ImportedConcentrations(const TFarmSuppItemV6& item) {
  PerNutrient c;
  const double pct[8] = {item.SupN, item.SupP, item.SupK, item.SupS, item.SupCa, item.SupMg, item.SupNa, 0.0};
  for (int n = 1; n <= 7; ++n) c(n) = pct[n - 1] / 100.0;
  // The ionic balance is not a percentage, so it is scaled by 1000 where the seven nutrients are
  // divided by 100 (2.5 % N becomes 0.025).
  c(8) =
      IonicBalance(item.SupCl, item.SupNa, item.SupMg, item.SupCa, item.SupS, item.SupK, item.SupP) / 1000.0;
  return c;
}

// Stored items carry no analysis of their own here, so a built-in record stands for them; a type
// that is neither baleage nor silage is read as hay.
PerNutrient StoredConcentrations(int supType) {
  const TSupplement_rec& r = supType == kBalage   ? SupplementFeedTable[kSilageCategory][kBaleageItem]
                             : supType == kSilage ? SupplementFeedTable[kSilageCategory][kSilageItem]
                                                  : SupplementFeedTable[kHayCategory][kHayItem];
  PerNutrient c;
  const double pct[7] = {r.N, r.P, r.K, r.S, r.Ca, r.Mg, r.Na};
  for (int n = 1; n <= 7; ++n) c(n) = pct[n - 1] / 100.0;
  // No chloride is taken from the record, so it enters the balance as 0.
  c(8) = IonicBalance(0.0, r.Na, r.Mg, r.Ca, r.S, r.K, r.P) / 1000.0;
  return c;
}

// Lives for one item and one Run. It keeps references to its arguments, so the set-up and the
// concentrations must outlive it, as the locals of the entry points do.
class Partition {
 public:
  Partition(const SupplementItemSetup& item, const PerNutrient& conc, const TleftOverV6& pad,
            const TPastleftOverV6& pasture, const BlockByType<double>& shares, const PerBlock<bool>& carries,
            bool goatsPresent)
      : item_(item),
        c_(conc),
        pad_(pad),
        pasture_(pasture),
        shares_(shares),
        carries_(carries),
        goatsPresent_(goatsPresent),
        t_(TablesOf(item.Kind)) {}

  void Run() {
    // The spread depends on the item's DM shares and not on the nutrient, so it is worked out once
    // for all of them. Other destinations and items with months leave it empty. PresentOnly is
    // false here for removed items too.
    if (item_.Destination == kPaddocks && item_.Months.empty())
      spread_ = SpreadPaddockSupplement(item_, shares_, carries_, false);
    for (int n = 1; n <= kNutrients; ++n) Nutrient(n);
  }

 private:
  bool Removed() const { return item_.Kind == SupplementKind::Removed; }
  // General type of the goat leftover routines: the item's own for imported items, hay otherwise.
  int LeftoverGeneralType() const { return item_.Kind == SupplementKind::Imported ? item_.GeneralType : 1; }
  // Yearly pattern for goat pasture leftovers of items without months; each kind follows its own
  // month table, which must be filled before this pass.
  const TypeByMonth<double>& PastureMonthShare() const {
    switch (item_.Kind) {
      case SupplementKind::Imported:
        return W().PaddockMonthShare;
      case SupplementKind::Stored:
        return W().MEMonthShare;
      case SupplementKind::Removed:
      default:
        return W().RemovedPaddockMonthShare;
    }
  }
  void Nutrient(int n);
  void Structure(int n, double x, TypeByNutrient& intake, TypeByNutrient& waste);
  void Paddocks(int n, double x);
  void ByMonth(int n, double x);
  void Residue(int n, int j, int k, double y, double x);
  void PartitionGoatPadLeftoverNutrients(int n, double leftoverDM, double q);
  void PartitionGoatPastureLeftoverNutrients(int n, double q);
  void PartitionGoatPastureLeftoverNutrientsByMonth(int n, const PerMonth& q);

  const SupplementItemSetup& item_;
  const PerNutrient& c_;
  const TleftOverV6& pad_;
  const TPastleftOverV6& pasture_;
  const BlockByType<double>& shares_;
  const PerBlock<bool>& carries_;
  const bool goatsPresent_;
  NutrientTables t_;
  PaddockSpread spread_;
};

void Partition::Nutrient(int n) {
  TModelWorkingArrays& w = W();
  // What the item brings, before storage loss; the loss is taken once, as from its DM.
  const double brought = item_.DMBeforeLoss * c_(n);
  if (item_.Kind == SupplementKind::Imported) w.ImportedSuppNutrient(n) += brought;
  if (item_.Kind == SupplementKind::Stored) w.StoredSuppNutrient(n) += brought;
  double x = brought;
  if (IsPositive(item_.StorageLoss)) {
    const double loss = brought * item_.StorageLoss;
    x = brought - loss;
    if (item_.SilageStack && !item_.StackContained) {
      (Removed() ? w.RemovedSuppStackLeakage : w.ImportedSuppStackLeakage)(n) += kStackLeakShare * loss;
      // A total rebuilt from its two parts, not added to, so it holds whichever kind of item comes
      // first.
      w.SuppStackLeakage(n) = w.ImportedSuppStackLeakage(n) + w.RemovedSuppStackLeakage(n);
      t_.StorageLoss(n) += (1.0 - kStackLeakShare) * loss;
    } else {
      t_.StorageLoss(n) += loss;
    }
  }
  const int t = item_.AnimalType;
  switch (item_.Destination) {
    case kMilkingShed:
      Structure(n, x, t_.ShedIntake, t_.ShedWaste);
      break;
    case kFeedPad:
      Structure(n, x, t_.FeedPadIntake, t_.FeedPadWaste);
      break;
    case kWinteringPad: {
      const double s = item_.StructureFraction();
      t_.PadIntake(t, n) += x * s;
      // With a leftover rate entered, what goats refuse on the pad is not yet waste: with x = 22.5
      // and s = 0.8, 18 is eaten and 4.5 moves on to the leftover routine. The DM passed along is
      // after storage loss, to match x.
      if (t == kGoats && pad_.LeftOverRate > 0)
        PartitionGoatPadLeftoverNutrients(n, (1.0 - s) * item_.DM, x * (1.0 - s));
      else
        t_.PadWaste(t, n) += x * (1.0 - s);
      break;
    }
    // No animal eats on these two roads, so the whole of x is booked without an eaten fraction.
    case kOffFarm:
      w.RemovedSuppOffFarmNutrient(n) += x;
      break;
    case kToStorage:
      w.RemovedSuppToStorageNutrient(n) += x;
      break;
    case kPaddocks:
      // Must stay the same test as in Run, since Paddocks depends on the spread made there.
      if (item_.Months.empty())
        Paddocks(n, x);
      else
        ByMonth(n, x);
      break;
    default:
      break;
  }
}

// Intake and waste together always make up x. Goats' refusals in the shed or on the feed pad are
// plain waste; the leftover routines serve the wintering pad and paddocks.
void Partition::Structure(int n, double x, TypeByNutrient& intake, TypeByNutrient& waste) {
  const int t = item_.AnimalType;
  const double s = item_.StructureFraction();
  intake(t, n) += x * s;
  waste(t, n) += x * (1.0 - s);
}

// N and DM of the wasted paddock feed of type k on block j, weight y in kg/ha per kg fed.
void Partition::Residue(int n, int j, int k, double y, double x) {
  // Nutrient calls this for each nutrient, but the DM below must be added just once, so both sums
  // are tied to the N round.
  if (n != kN) return;
  // For goats with leftovers, fractions of 0.7 for goats and 0.8 for the item leave 0.3 * 0.2 =
  // 0.06 on the ground.
  double uneaten = 1.0 - item_.PaddockOf(k);
  // Goats' leftovers are partly eaten by other types: only the share nobody eats stays behind.
  if (k == kGoats && pasture_.LeftOverRate > 0) uneaten *= 1.0 - item_.Paddock;
  t_.ResidueN(j) += x * y * uneaten;
  t_.ResidueDM(j) += item_.DM * y * uneaten;
}

void Partition::Paddocks(int n, double x) {
  const TModelWorkingArrays& w = W();
  double goatLeftover = 0.0;
  // On this road each candidate block gets the same rate: 100 kg over 50 ha is 2 kg/ha, whatever
  // the block's size or animals.
  if (spread_.Road == PaddockRoad::ByBlockArea && IsPositive(spread_.CandidateArea))
    for (int j : spread_.Candidates)
      if (IsPositive(w.ModelBlockAreas(j))) t_.Block(j, n) += x / spread_.CandidateArea;
  for (const PaddockShare& e : spread_.Entries) {
    const double y = e.Fraction / w.ModelBlockAreas(e.Block);  // entries are on blocks with area
    // The block-area road has already booked its rates above, so its entries serve only the
    // residues and the goat leftovers; adding them here would count the feed twice.
    if (spread_.Road != PaddockRoad::ByBlockArea) t_.Block(e.Block, n) += x * y;
    Residue(n, e.Block, e.Type, y, x);
    // Kept in kg and summed over blocks, because the table it ends in is by type and month, not by
    // block.
    if (e.Type == kGoats) goatLeftover += x * e.Fraction * (1.0 - item_.PaddockOf(kGoats));
  }
  if (goatsPresent_ && pasture_.LeftOverRate > 0) PartitionGoatPastureLeftoverNutrients(n, goatLeftover);
}

void Partition::ByMonth(int n, double x) {
  const TModelWorkingArrays& w = W();
  PerMonth goatLeftover;
  const double p6 = item_.PaddockOf(kGoats);
  for (const TSupplementMonthV6* month : item_.Months) {
    if (item_.MonSupForBlock) {
      const int b = month->ItemNumber;
      // The range tests come first so that the carries and area lookups are not made with a block
      // number outside the tables.
      if (b < 1 || b > w.ModelBlockCount || b > kMaxBlocks || !carries_(b) ||
          !IsPositive(w.ModelBlockAreas(b)))
        continue;
      TypeByMonth<double> split;
      double splitTotal = 0.0, monthTotal = 0.0;
      SplitSupplementByAnimalClass(*month, b, shares_, split, splitTotal, monthTotal);
      if (!(monthTotal > 0.0) || !(splitTotal > 0.0)) continue;
      for (int k = 1; k <= kAnimalTypes; ++k)
        for (int m = 1; m <= 12; ++m) {
          if (!(split(k, m) > 0.0)) continue;
          // Scales the split so that its parts carry the month item's full total: a part of 0.2 in
          // a split total of 0.8, with a month total of 1, becomes 0.25 of the item. On 10 ha that
          // is 0.025 kg/ha per kg fed.
          const double share = split(k, m) / splitTotal * monthTotal;
          const double y = share / w.ModelBlockAreas(b);
          t_.Block(b, n) += x * y;
          Residue(n, b, k, y, x);
          if (k == kGoats) goatLeftover(m) += x * share * (1.0 - p6);
        }
    } else {
      // Without MonSupForBlock the same ItemNumber field names an animal type, not a block.
      const int t = month->ItemNumber;
      if (t < 1 || t > kAnimalTypes) continue;
      // Block rates carry no month, so the months are summed (10 % and 15 % give 0.25), while the
      // goats' leftovers keep theirs.
      double monthSum = 0.0;
      for (int m = 1; m <= 12; ++m) {
        const double pct = month->GetMonthValue(m);
        if (!(pct > 0.0)) continue;
        monthSum += pct / 100.0;
        if (t == kGoats) goatLeftover(m) += x * (1.0 - p6) * pct / 100.0;
      }
      const double area = TypeShareArea(t, shares_);
      if (!(monthSum > 0.0) || !IsPositive(area)) continue;
      for (int j = 1; j <= w.ModelBlockCount; ++j) {
        // One rate per hectare of the type's weighted area. With 0.25 to spread on 10 ha at 100 %
        // and 20 ha at 50 %, the area is 20 ha and the rates are 0.0125 and 0.00625; each block
        // then receives 0.125 of the item.
        const double y = monthSum * shares_(j, t) / 100.0 / area;
        if (!(y > 0.0)) continue;
        t_.Block(j, n) += x * y;
        Residue(n, j, t, y, x);
      }
    }
  }
  if (goatsPresent_ && pasture_.LeftOverRate > 0)
    PartitionGoatPastureLeftoverNutrientsByMonth(n, goatLeftover);
}

// q is the refused nutrient in kg, and leftoverDM the matching DM, needed only for the residues.
// Composted, exported and effluent leftovers end at once; only those fed to animals are split by
// eater.
void Partition::PartitionGoatPadLeftoverNutrients(int n, double leftoverDM, double q) {
  TModelWorkingArrays& w = W();
  switch (pad_.LeftOverFate) {
    case kComposted:
      t_.Composted(n) += q;
      return;
    case kExported:
      t_.Exported(n) += q;
      return;
    case kFedToAnimals:
      break;
    case kToEffluent:
    default:  // a fate not entered leaves the leftovers where they fell, in the pad's effluent
      t_.PadWaste(kGoats, n) += q;
      return;
  }
  // The second eaters use the default fractions, not those entered for the item.
  double structure = 0.0, paddock = 0.0;
  DefaultFractions(LeftoverGeneralType(), structure, paddock);
  const PerType<double> e = EaterShares(pad_);
  const bool onPad = pad_.LeftOverPlace == kPadOrBarn;
  for (int i = 1; i <= kAnimalTypes; ++i) {
    if (!(e(i) > 0.0)) continue;
    // Despite the name, this is what type i is offered; the structure or paddock fraction is
    // applied to it afterwards.
    const double eaten = e(i) * q;
    if (onPad) {
      // The months are those of the goats' row, not of type i, because the feed becomes available
      // when the goats leave it.
      for (int m = 1; m <= 12; ++m) t_.LeftoverPad(i, n, m) += eaten * structure * w.PadMonthShare(kGoats, m);
      t_.LeftoverPadWaste(i, n) += eaten * (1.0 - structure);
      continue;
    }
    for (int m = 1; m <= 12; ++m) t_.LeftoverPaddock(i, n, m) += eaten * paddock * w.PadMonthShare(kGoats, m);
    // Hectares of pastoral blocks weighted by the share of type i, the divisor that turns kg into
    // a rate per ha; with none, no block rate can be formed.
    double z = 0.0;
    for (int j = 1; j <= w.ModelBlockCount; ++j)
      if (w.ModelBlockTypes(j) == kPastoralBlock)
        z += w.ModelBlockAreas(j) * w.BlockAnimalTypeShare(j, i) / 100.0;
    if (!IsPositive(z)) continue;
    for (int j = 1; j <= w.ModelBlockCount; ++j) {
      if (w.ModelBlockTypes(j) != kPastoralBlock) continue;
      const double y = w.BlockAnimalTypeShare(j, i) / 100.0 / z;
      if (!(y > 0.0)) continue;
      // The block receives all that is offered, eaten or not; the uneaten part is recorded again
      // as residue below, for removed items only.
      t_.LeftoverBlock(j, n) += eaten * y;
      if (Removed() && n == kN) {
        t_.ResidueN(j) += eaten * y * (1.0 - paddock);
        t_.ResidueDM(j) += e(i) * leftoverDM * y * (1.0 - paddock);
      }
    }
  }
}

// The paddock fraction of the goats' leftovers' general type (hay).
double PastureLeftoverPaddockFraction() {
  double structure = 0.0, paddock = 0.0;
  // General type 1 is used for every kind, whereas the pad routine takes an imported item's own
  // type.
  DefaultFractions(1, structure, paddock);
  return paddock;
}

// Books only the eaten part: 10 kg with an eater share of 0.5 and a fraction of 0.8 gives 4 kg
// over the year. The full feed is already in the block rates, and its uneaten N in Residue.
void Partition::PartitionGoatPastureLeftoverNutrients(int n, double q) {
  const double paddock = PastureLeftoverPaddockFraction();
  const PerType<double> e = EaterShares(pasture_);
  const TypeByMonth<double>& share = PastureMonthShare();
  for (int i = 1; i <= kAnimalTypes; ++i)
    if (e(i) > 0.0)
      for (int m = 1; m <= 12; ++m) t_.LeftoverPaddock(i, n, m) += e(i) * q * paddock * share(kGoats, m);
}

// q already carries its months, so a month share here would spread it a second time.
void Partition::PartitionGoatPastureLeftoverNutrientsByMonth(int n, const PerMonth& q) {
  const double paddock = PastureLeftoverPaddockFraction();
  const PerType<double> e = EaterShares(pasture_);
  for (int i = 1; i <= kAnimalTypes; ++i)
    if (e(i) > 0.0)
      for (int m = 1; m <= 12; ++m) t_.LeftoverPaddock(i, n, m) += e(i) * q(m) * paddock;
}

}  // namespace

void PartitionImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& PadLeftovers,
                                 TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                 const PerBlock<bool>& Carries, bool GoatsPresent) {
  const SupplementItemSetup item = SetupImportedSupplement(Item, PadLeftovers, PastureLeftovers);
  // Returns before anything is booked, so an item that does not feed is missing from the
  // brought-in totals as well.
  if (!item.Feeds) return;
  const PerNutrient conc = ImportedConcentrations(Item);
  Partition(item, conc, PadLeftovers, PastureLeftovers, Shares, Carries, GoatsPresent).Run();
}

void PartitionStoredSupplement(TSupStoredV6& Item, TleftOverV6& PadLeftovers,
                               TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                               const PerBlock<bool>& Carries, bool GoatsPresent) {
  const SupplementItemSetup item = SetupStoredSupplement(Item, PadLeftovers, PastureLeftovers);
  if (!item.Feeds) return;
  const PerNutrient conc = StoredConcentrations(Item.SupType);
  Partition(item, conc, PadLeftovers, PastureLeftovers, Shares, Carries, GoatsPresent).Run();
}

void CalcRemovedSupplementNutrients(TBlockSuppRemovedV6& Item, TleftOverV6& PadLeftovers,
                                    TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                    const PerBlock<bool>& Carries, bool GoatsPresent, const PerNutrient& Row,
                                    bool NoStorageLoss, int SourceBlock, double ItemDM) {
  // A negative DM would ask the set-up for an estimate, so anything not positive goes in as 0 and
  // the item ends at the next check.
  const SupplementItemSetup item = SetupRemovedSupplement(Item, PadLeftovers, PastureLeftovers, NoStorageLoss,
                                                          0, SourceBlock, IsPositive(ItemDM) ? ItemDM : 0.0);
  if (SourceBlock < 1 || SourceBlock > kMaxBlocks || !IsPositive(item.DMBeforeLoss)) return;
  PerNutrient conc;
  for (int n = 1; n <= kNutrients; ++n) conc(n) = Row(n) / 100.0;
  // Taken from the block whatever becomes of it, as its DM is in the first pass.
  TModelWorkingArrays& w = W();
  // Booked in kg/ha of the source block and before the Feeds test, so a harvest that feeds nobody
  // still counts as removed. DM before loss is used, since storage losses happen after the crop
  // has left: 5000 kg at 0.03 from 10 ha is 15 kg/ha.
  if (IsPositive(w.ModelBlockAreas(SourceBlock)))
    for (int n = 1; n <= kNutrients; ++n)
      w.RemovedSuppBlockHarvestNutrient(SourceBlock, n) +=
          item.DMBeforeLoss * conc(n) / w.ModelBlockAreas(SourceBlock);
  if (!item.Feeds) return;
  Partition(item, conc, PadLeftovers, PastureLeftovers, Shares, Carries, GoatsPresent).Run();
}

}  // namespace tarvo::farm
