/*
 * Checks, in kilograms of nutrient and dry matter, how imported, stored and removed supplements
 * are divided between animal intake, feeding waste, blocks, leftovers, storage loss, stack leakage
 * and places off the farm. The fixture resets the global ModelWorkingArrays to one small farm,
 * helpers build an item and run the partition on it, and the tests then read the results back from
 * the same global arrays. Successive partitions add to those arrays, so tests that go through
 * several cases call SetUp again between them. The last two tests tie the parts together: one
 * balances what was brought against what was placed, and the other compares the feed pass's dry
 * matter with the partition's nutrients.
 */
#include "farm/system/supplement_partition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"
#include "farm/data/product_tables.h"
#include "farm/run/block_passes.h"
#include "farm/science/soil_nutrients.h"
#include "farm/system/supplement_feeding.h"

namespace tarvo::farm {
namespace {

// Nutrients, animal types and blocks are numbered from 1, so these constants serve directly as
// subscripts of the working arrays.
constexpr int kN = 1, kK = 3, kH = 8;
constexpr int kDairy = 1, kSheep = 3, kBeef = 4, kGoats = 6;
// Destination codes shared by the three kinds of item; the last two are used here with removed
// items only.
constexpr int kPaddocks = 1, kPad = 2, kFeedPad = 3, kShed = 4, kOffFarm = 5, kToStorage = 6;

// Builds the comma-separated string of 30 flags that names blocks by position: BlockList({2, 3})
// gives "0,1,1,0,..." with no trailing comma. A number outside 1 to 30 matches no position and
// leaves no mark.
std::string BlockList(std::initializer_list<int> blocks) {
  std::string list;
  for (int j = 1; j <= 30; ++j) {
    bool on = false;
    for (int b : blocks) on = on || b == j;
    if (j > 1) list.push_back(',');
    list.push_back(on ? '1' : '0');
  }
  return list;
}

// Two pastoral blocks of 10 and 30 ha (dairy on both, beef and goats sharing the second) and a 5 ha
// crop block grazed by dairy cows in winter; the goats' month shares are even.
class SupplementPartition : public ::testing::Test {
 public:
  // The feed table is filled once for the suite because SetUp does not refill it; stored items
  // take their nutrient contents from it.
  static void SetUpTestSuite() { FillSupplementFeedTable(); }
  void SetUp() override {
    // One untouched copy of the arrays is kept and assigned over the global on each call, so
    // totals left by an earlier test or case cannot add to the next.
    static const auto blank = std::make_unique<TModelWorkingArrays>();
    ModelWorkingArrays = *blank;
    // The leftover settings are reset by hand because a test may call SetUp again on the same
    // fixture object, where a rate or fate from the previous case would otherwise still apply.
    pad_.LeftOverRate = pad_.LeftOverFate = pad_.LeftOverPlace = 0;
    pad_.LeftOverDairy = pad_.LeftOverDairyRep = pad_.LeftOverSheep = pad_.LeftOverBeef = pad_.LeftOverDeer =
        pad_.LeftOverOther = 0;
    pasture_.LeftOverRate = 0;
    pasture_.LeftOverDairy = pasture_.LeftOverDairyRep = pasture_.LeftOverSheep = pasture_.LeftOverBeef =
        pasture_.LeftOverDeer = pasture_.LeftOverOther = 0;
    carries_.Fill(false);
    goats_ = false;
    shares_.Fill(0.0);
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 3;
    // The leading 0 in both arrays is a filler that lets block numbers starting at 1 index them
    // directly.
    const int types[] = {0, 1, 1, 5};
    const double areas[] = {0, 10, 30, 5};
    for (int j = 1; j <= 3; ++j) {
      w.ModelBlockTypes(j) = types[j];
      w.ModelBlockAreas(j) = areas[j];
      carries_(j) = true;
    }
    // Weighted by area these shares give dairy 10 + 12 = 22 ha, beef 12 ha and goats 6 ha on the
    // pastoral blocks. Sheep have no share until a test adds one.
    SetShare(1, kDairy, 100);
    SetShare(2, kDairy, 40);
    SetShare(2, kBeef, 40);
    SetShare(2, kGoats, 20);
    // Written to shares_ alone, not through SetShare, so the crop block gets no global share or
    // monthly presence here. Its cows are marked by the crop grazing presence set below for months
    // 6 to 8.
    shares_(3, kDairy) = 100;
    for (int m = 1; m <= 12; ++m) {
      w.AnimalMonthlyME(kDairy, m) = 1000;
      w.AnimalMonthlyME(kBeef, m) = 500;
      w.AnimalMonthlyME(kGoats, m) = 200;
      for (int t = 1; t <= kAnimalTypes; ++t) {
        w.AnimalGrazingOnBlocks(t, m) = true;
        w.PadMonthShare(t, m) = w.PaddockMonthShare(t, m) = w.RemovedPaddockMonthShare(t, m) =
            w.MEMonthShare(t, m) = 1.0 / 12.0;
      }
    }
    // The annual figures must stay twelve times the monthly ones above, for example 12 x 1000 =
    // 12000 for dairy.
    w.AnimalAnnualME(kDairy) = 12000;
    w.AnimalAnnualME(kBeef) = 6000;
    w.AnimalAnnualME(kGoats) = 2400;
    for (int m = 6; m <= 8; ++m) w.BlockCropGrazingPresence(3, kDairy, m) = true;
    // Items that leave their classes unset fall back on these: storage class 3 gives the 12 % loss
    // and paddock class 2 the 20 % waste that later expectations rely on.
    for (int g = 1; g <= 5; ++g) {
      w.DefaultStorageLossClass(g) = 3;
      w.DefaultPaddockUtilisationClass(g) = 2;
      w.DefaultFeederUtilisationClass(g) = 1;
    }
  }
  // Keeps the global share, the table handed to the partition and the monthly presence in step.
  // The percentage runs from 0 to 100, and any value above zero makes the type present in all
  // twelve months, while zero takes it off the block.
  void SetShare(int block, int type, double percent) {
    ModelWorkingArrays.BlockAnimalTypeShare(block, type) = percent;
    shares_(block, type) = percent;
    for (int m = 1; m <= 12; ++m) ModelWorkingArrays.BlockMonthlyAnimalPresence(block, type, m) = percent > 0;
  }
  // An imported item of `tonnes` t DM with 2 % N and a full nutrient row.
  static std::unique_ptr<TFarmSuppItemV6> Imported(double tonnes, int destination, int type) {
    auto item = std::make_unique<TFarmSuppItemV6>(nullptr);
    item->Amount = tonnes;
    // With this flag the amount is already dry matter and SupDM does not scale it: 10 t is 10,000
    // kg DM and brings 200 kg N.
    item->DryWeight = true;
    item->SupDM = 85;
    item->SupME = 10;
    item->GeneralType = 1;
    item->suppindestin = destination;
    item->AnimalType = type;
    item->SupN = 2, item->SupP = 0.3, item->SupK = 2.0, item->SupS = 0.25, item->SupCa = 0.5,
    item->SupMg = 0.2, item->SupNa = 0.1, item->SupCl = 0.6;
    return item;
  }
  // A removed item carries neither amount nor contents of its own here; the kilograms of DM and
  // the nutrient row come with the Partition call.
  static std::unique_ptr<TBlockSuppRemovedV6> Removed(int suppType, int destination, int type) {
    auto item = std::make_unique<TBlockSuppRemovedV6>(nullptr);
    item->GetSuppCalcItem()->SuppType = suppType;
    item->Destination = destination;
    item->AnimalType = type;
    return item;
  }
  void Partition(TFarmSuppItemV6& item) {
    PartitionImportedSupplement(item, pad_, pasture_, shares_, carries_, goats_);
  }
  void Partition(TSupStoredV6& item) {
    PartitionStoredSupplement(item, pad_, pasture_, shares_, carries_, goats_);
  }
  // The feed pass and then the partition of one item, as the driver runs them.
  void FeedAndPartition(TFarmSuppItemV6& item) {
    // The totals returned by the feed pass are dropped; what matters is the paddock-fed DM it
    // leaves in the working arrays for comparison with the partition's block nutrients.
    PerType<double> fedDM, fedDigestDM;
    double me = 0.0, forage = 0.0;
    CalcImportedSupplement(item, pad_, pasture_, shares_, goats_, carries_, me, forage, fedDM, fedDigestDM);
    Partition(item);
  }
  void FeedAndPartition(TSupStoredV6& item) {
    PerType<double> fedDM, fedDigestDM;
    CalcStoredSupplement(item, pad_, pasture_, shares_, goats_, carries_, fedDM, fedDigestDM);
    Partition(item);
  }
  // The dm argument is the whole harvest of the block in kg, not kg per ha, and block names the
  // block it was cut from.
  void Partition(TBlockSuppRemovedV6& item, int block, double dm, const PerNutrient& row,
                 bool noLoss = false) {
    CalcRemovedSupplementNutrients(item, pad_, pasture_, shares_, carries_, goats_, row, noLoss, block, dm);
  }
  static PerNutrient Row(double n) {
    // Contents are percentages of DM except the eighth value, the ionic balance. Only N varies
    // between calls. The eighth is negative, so sums for that nutrient can fall below zero.
    PerNutrient row;
    const double values[] = {0, n, 0.3, 2.2, 0.3, 1.4, 0.3, 0.15, -5.0};
    for (int k = 1; k <= 8; ++k) row(k) = values[k];
    return row;
  }
  static double Area(int j) { return ModelWorkingArrays.ModelBlockAreas(j); }
  static double SumTypes(const TypeByNutrient& t, int n) {
    double s = 0.0;
    for (int k = 1; k <= kAnimalTypes; ++k) s += t(k, n);
    return s;
  }
  static double SumBlocks(const BlockByNutrient& t, int n) {
    // Block tables hold kg per ha, so each row is multiplied by its block's area before adding:
    // 14.4 kg per ha on the 10 ha block counts as 144 kg.
    double s = 0.0;
    for (int j = 1; j <= kMaxBlocks; ++j) s += t(j, n) * Area(j);
    return s;
  }
  static double SumMonths(const TypeByNutrientByMonth& t, int n) {
    double s = 0.0;
    for (int k = 1; k <= kAnimalTypes; ++k)
      for (int m = 1; m <= 12; ++m) s += t(k, n, m);
    return s;
  }
  // What the farm's supplements brought, and where each kilogram of it went. Paddock-fed nutrients
  // are counted on the blocks (eaten and wasted together, goat leftovers eaten by others included).
  static double Brought(int n) {
    // Imported and stored totals are farm kilograms before any storage loss, which is why the loss
    // is counted among the places. Removed feed is recorded per ha on the block it was cut from
    // and needs the area sum.
    const TModelWorkingArrays& w = ModelWorkingArrays;
    return w.ImportedSuppNutrient(n) + w.StoredSuppNutrient(n) +
           SumBlocks(w.RemovedSuppBlockHarvestNutrient, n);
  }
  static double Placed(int n) {
    // Each table listed here is a separate final place. A new place for nutrients has to be added
    // to this sum, or the mass balance comes out short by the amount sent there.
    const TModelWorkingArrays& w = ModelWorkingArrays;
    double s = 0.0;
    for (const TypeByNutrient* t :
         {&w.ImportedSuppShedIntake, &w.ImportedSuppFeedPadIntake, &w.ImportedSuppWinteringPadIntake,
          &w.StoredSuppShedIntake, &w.StoredSuppFeedPadIntake, &w.StoredSuppWinteringPadIntake,
          &w.RemovedSuppShedIntake, &w.RemovedSuppFeedPadIntake, &w.RemovedSuppWinteringPadIntake,
          &w.SuppShedWaste, &w.SuppFeedPadWaste, &w.SuppWinteringPadWaste, &w.RemovedSuppShedWaste,
          &w.RemovedSuppFeedPadWaste, &w.RemovedSuppWinteringPadWaste, &w.LeftoverPadWaste,
          &w.RemovedLeftoverPadWaste})
      s += SumTypes(*t, n);
    // Residues and the leftovers eaten on paddocks are left out on purpose of the sum: both are
    // already within these block tables, and adding them would count the same kilograms twice.
    for (const BlockByNutrient* t :
         {&w.ImportedSuppBlockNutrient, &w.StoredSuppBlockNutrient, &w.RemovedSuppBlockNutrient,
          &w.LeftoverBlockNutrient, &w.RemovedLeftoverBlockNutrient})
      s += SumBlocks(*t, n);
    s += SumMonths(w.LeftoverPadNutrients, n) + SumMonths(w.RemovedLeftoverPadNutrients, n);
    // Leakage is split off from the storage loss, so both belong in the sum: a 24 kg loss from an
    // uncontained stack shows as 21.6 kg of loss and 2.4 kg of leakage.
    s += w.ImportedSuppStorageLoss(n) + w.RemovedSuppStorageLoss(n) + w.SuppStackLeakage(n);
    s += w.RemovedSuppOffFarmNutrient(n) + w.RemovedSuppToStorageNutrient(n);
    s += w.LeftoverCompostedNutrient(n) + w.RemovedLeftoverCompostedNutrient(n) +
         w.LeftoverExportedNutrient(n) + w.RemovedLeftoverExportedNutrient(n);
    return s;
  }

  TleftOverV6 pad_{nullptr};
  TPastleftOverV6 pasture_{nullptr};
  BlockByType<double> shares_;
  PerBlock<bool> carries_;
  bool goats_ = false;
};

// The storage loss of imported feed is taken once, as from its DM: 10 t DM with 2 % N brings 200 kg N,
// 12 % of it (24 kg) is lost in storage and the 176 kg N of the 8,800 kg DM left reach the shed.
TEST_F(SupplementPartition, ImportedStorageLossIsCountedOnce) {
  auto item = Imported(10, kShed, kDairy);
  item->Storage = 3;  // "Average": 12 %
  item->Utilisation = 1;
  Partition(*item);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  EXPECT_DOUBLE_EQ(w.ImportedSuppNutrient(kN), 200.0);
  EXPECT_DOUBLE_EQ(w.ImportedSuppStorageLoss(kN), 24.0);
  EXPECT_DOUBLE_EQ(w.ImportedSuppShedIntake(kDairy, kN) + w.SuppShedWaste(kDairy, kN), 176.0);
  // Feeder class 1 wastes 7 %, taken from what is left after storage and not from the 200 kg
  // brought: 163.68 kg is eaten and 12.32 kg wasted.
  EXPECT_DOUBLE_EQ(w.ImportedSuppShedIntake(kDairy, kN), 176.0 * 0.93);
  EXPECT_NEAR(w.SuppShedWaste(kDairy, kN), 176.0 * 0.07, 1e-12);
  // The eighth value is the ionic balance of the item's contents with its own chloride.
  EXPECT_DOUBLE_EQ(w.ImportedSuppNutrient(kH),
                   10000.0 * IonicBalance(0.6, 0.1, 0.2, 0.5, 0.25, 2.0, 0.3) / 1000);
}

TEST_F(SupplementPartition, RemovedItemHarvestStorageLossAndFeed) {
  // The reference stays valid across the SetUp calls below because they assign into the same
  // global object rather than replace it.
  const TModelWorkingArrays& w = ModelWorkingArrays;
  struct Case {
    const char* name;
    bool noStorageLoss;
    double loss, fed;
  };
  // Both cases bring 5,000 kg x 2.88 % = 144 kg N. At 5 % the loss is 7.2 kg and 136.8 kg reaches
  // the feed pad; with the no-loss flag the item's storage class is ignored and all 144 kg does.
  const Case cases[] = {{"pastoral block, excellent storage", false, 7.2, 136.8},
                        {"cut-and-carry or crop block", true, 0.0, 144.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto item = Removed(1, kFeedPad, kBeef);
    item->Storage = 2;  // "Excellent": 5 % for hay
    Partition(*item, 1, 5000, Row(2.88), c.noStorageLoss);
    EXPECT_DOUBLE_EQ(w.RemovedSuppBlockHarvestNutrient(1, kN) * Area(1), 144.0);
    EXPECT_NEAR(w.RemovedSuppStorageLoss(kN), c.loss, 1e-12);
    EXPECT_NEAR(w.RemovedSuppFeedPadIntake(kBeef, kN) + w.RemovedSuppFeedPadWaste(kBeef, kN), c.fed, 1e-12);
  }
  // Off the farm and to the store: the whole amount, nothing on the blocks.
  SetUp();
  auto off = Removed(1, kOffFarm, 0);
  // Feed leaving the farm takes no storage loss even with the poor class set: the full 1,000 kg x
  // 3 % = 30 kg goes out, so the 9 kg loss checked below comes from the stored item alone.
  off->Storage = 4;
  Partition(*off, 2, 1000, Row(3));
  auto store = Removed(1, kToStorage, 0);
  store->Storage = 4;  // poor: 30 %
  Partition(*store, 2, 1000, Row(3));
  EXPECT_DOUBLE_EQ(w.RemovedSuppOffFarmNutrient(kN), 30.0);
  EXPECT_NEAR(w.RemovedSuppToStorageNutrient(kN), 21.0, 1e-12);
  EXPECT_NEAR(w.RemovedSuppStorageLoss(kN), 9.0, 1e-12);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(w.RemovedSuppBlockNutrient(j, kN), 0.0);
}

TEST_F(SupplementPartition, StackLeakageOnlyFromUncontainedStacks) {
  struct Case {
    bool stack, contained;
    double leak;
  };
  // A tenth of the 24 kg storage loss leaks, and it is taken out of the loss rather than added to
  // it. Only a stack that is not contained leaks.
  const Case cases[] = {{true, false, 2.4}, {true, true, 0.0}, {false, false, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stack) + std::to_string(c.contained));
    SetUp();
    auto item = Imported(10, kShed, kDairy);
    item->Storage = 3;
    item->GetSuppCalcItem()->SilageStack = c.stack;
    item->GetSuppCalcItem()->StackContained = c.contained;
    Partition(*item);
    EXPECT_NEAR(ModelWorkingArrays.SuppStackLeakage(kN), c.leak, 1e-12);
    EXPECT_NEAR(ModelWorkingArrays.ImportedSuppStorageLoss(kN), 24.0 - c.leak, 1e-12);
  }
}

TEST_F(SupplementPartition, StoredItemsTakeBuiltInRecords) {
  struct Case {
    int supType, category, item;
  };
  // A stored item gives only its SupType; the category and item columns name the feed table row it
  // must resolve to, so SupType 3 has to read row [2][2].
  const Case cases[] = {{2, 2, 4}, {3, 2, 2}, {1, 1, 2}, {4, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.supType);
    SetUp();
    TSupStoredV6 item(nullptr);
    item.SupType = c.supType;
    item.Amount = 3;
    item.Destination = kPad;
    item.Animal = kBeef;
    item.Utilisation = 2;  // poor: a quarter wasted
    Partition(item);
    const TSupplement_rec& r = SupplementFeedTable[c.category][c.item];
    const TModelWorkingArrays& w = ModelWorkingArrays;
    EXPECT_DOUBLE_EQ(w.StoredSuppNutrient(kK), 3000.0 * r.K / 100);
    // The balance of stored feed is taken with zero chloride, unlike that of an imported item,
    // which uses its own.
    EXPECT_DOUBLE_EQ(w.StoredSuppNutrient(kH),
                     3000.0 * IonicBalance(0.0, r.Na, r.Mg, r.Ca, r.S, r.K, r.P) / 1000);
    // Stored feed has no storage loss at this point, so intake and waste together make up the
    // whole 3,000 kg of DM: three quarters and one quarter of its N.
    EXPECT_DOUBLE_EQ(w.StoredSuppWinteringPadIntake(kBeef, kN), 3000.0 * r.N / 100 * 0.75);
    EXPECT_DOUBLE_EQ(w.SuppWinteringPadWaste(kBeef, kN), 3000.0 * r.N / 100 * 0.25);
  }
}

TEST_F(SupplementPartition, GoatPadLeftoversFollowTheirFate) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  goats_ = true;
  pad_.LeftOverRate = 30;
  pad_.LeftOverFate = 2;
  auto item = Imported(1, kPad, kGoats);
  // Storage class 1 loses nothing, so the full 20 kg N reaches the pad: 30 % of it, 6 kg, is left
  // over and composted under fate 2, and 14 kg is eaten.
  item->Storage = 1;
  Partition(*item);
  EXPECT_DOUBLE_EQ(w.ImportedSuppWinteringPadIntake(kGoats, kN), 14.0);
  EXPECT_DOUBLE_EQ(w.LeftoverCompostedNutrient(kN), 6.0);
  // For goats the leftover rate stands in for the usual feeder waste, so nothing may be booked
  // there as well.
  EXPECT_EQ(w.SuppWinteringPadWaste(kGoats, kN), 0.0);

  // Fed to sheep and beef on pastoral blocks: laid where each type is; for removed items the part
  // of each eater's share that is not eaten becomes residue.
  SetUp();
  goats_ = true;
  // Sheep are put on block 1 alone, while beef is already on block 2 alone, so each type's half of
  // the leftovers lands on one known block.
  SetShare(1, kSheep, 50);
  pad_.LeftOverRate = 30;
  // Fate 3 feeds the leftovers to other animal types, and place 1 does so on the blocks instead of
  // at the pad.
  pad_.LeftOverFate = 3;
  pad_.LeftOverPlace = 1;
  pad_.LeftOverSheep = 50;
  pad_.LeftOverBeef = 50;
  auto removed = Removed(1, kPad, kGoats);
  removed->Storage = 1;
  Partition(*removed, 1, 1000, Row(2));
  const double q = 20.0 * 0.3;                                              // 20 kg N, 30 % left over
  EXPECT_NEAR(w.RemovedLeftoverBlockNutrient(1, kN) * 10, q * 0.5, 1e-12);  // sheep only on block 1
  EXPECT_NEAR(w.RemovedLeftoverBlockNutrient(2, kN) * 30, q * 0.5, 1e-12);  // beef only on block 2
  // Of the 6 kg N left over, the other types eat 80 % (4.8 kg) and 1.2 kg becomes residue; of the
  // 300 kg DM, 60 kg does. The block tables above hold both parts together.
  EXPECT_NEAR(SumMonths(w.RemovedLeftoverPaddockNutrients, kN), q * 0.8, 1e-12);
  EXPECT_NEAR(w.RemovedSuppResidueN(1) * 10 + w.RemovedSuppResidueN(2) * 30, q * 0.2, 1e-12);
  EXPECT_NEAR(w.RemovedSuppResidueDM(1) * 10 + w.RemovedSuppResidueDM(2) * 30, 300.0 * 0.2, 1e-9);
  // Residues of removed feed must stay out of this table, which belongs to imported and stored
  // feed, because the two are cleared by different passes.
  EXPECT_EQ(w.SuppResidueN(1), 0.0);

  // A fate that was not entered leaves the leftovers in the pad's effluent rather than nowhere.
  SetUp();
  goats_ = true;
  pad_.LeftOverRate = 30;
  pad_.LeftOverFate = 0;
  // This is the item from the first part of the test; SetUp resets the arrays and the fixture's
  // members but not items, so it still has storage class 1.
  Partition(*item);
  EXPECT_DOUBLE_EQ(w.SuppWinteringPadWaste(kGoats, kN), 6.0);
}

TEST_F(SupplementPartition, PaddockResiduesOncePerItemTypeAndBlock) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // Road by animal type: dairy on block 1 (10 ha x 100 %) and block 2 (30 ha x 40 %).
  auto item = Imported(2.2, kPaddocks, kDairy);
  item->Storage = 1;
  Partition(*item);
  const double n = 44.0;
  // Block 1 takes 44 x 10 / 22 = 20 kg and block 2 takes 24 kg. Together that is the whole 44 kg,
  // so the crop block receives none although its dairy share is 100.
  EXPECT_NEAR(w.ImportedSuppBlockNutrient(1, kN) * 10, n * 10 / 22, 1e-12);
  EXPECT_NEAR(w.ImportedSuppBlockNutrient(2, kN) * 30, n * 12 / 22, 1e-12);
  // The residue is a part of the 44 kg already laid on the blocks, 8.8 kg of it, and not an amount
  // on top.
  EXPECT_NEAR(w.SuppResidueN(1) * 10 + w.SuppResidueN(2) * 30, n * 0.2, 1e-12);  // average: 20 % wasted
  EXPECT_NEAR(w.SuppResidueDM(1) * 10 + w.SuppResidueDM(2) * 30, 2200.0 * 0.2, 1e-9);
}

// The block pre-pass and the partition pass each clear only their own kind's residues and leakage.
TEST_F(SupplementPartition, EachPassKeepsTheOtherKindsResiduesAndLeakage) {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  auto item = Removed(1, kPaddocks, kBeef);
  item->Storage = 1;
  Partition(*item, 2, 3000, Row(2));
  auto stack = Removed(3, kToStorage, 0);
  stack->Storage = 4;
  stack->GetSuppCalcItem()->SilageStack = true;
  Partition(*stack, 2, 1000, Row(2));  // 20 kg N, 6 kg lost, 0.6 kg leaks
  const TModelWorkingArrays& w = ModelWorkingArrays;
  EXPECT_NEAR(w.SuppStackLeakage(kN), 0.6, 1e-12);
  // Copied by value before the pass runs, so the exact comparisons below detect any change to the
  // removed feed's tables.
  const double residue = w.RemovedSuppResidueN(2), block = w.RemovedSuppBlockNutrient(2, kN);
  EXPECT_NEAR(residue * 30, 60.0 * 0.2, 1e-12);
  ModelWorkingArrays.ModelBlockCount = 0;  // the farm tree has no supplements of its own
  RunSupplementPartitionPass(*farm, carries_, shares_);
  EXPECT_EQ(w.RemovedSuppResidueN(2), residue);
  EXPECT_EQ(w.RemovedSuppBlockNutrient(2, kN), block);
  EXPECT_NEAR(w.SuppStackLeakage(kN), 0.6, 1e-12);
  // An imported stack's leakage adds to the total and outlives the next block pre-pass.
  auto imported = Imported(10, kShed, kDairy);
  imported->Storage = 3;
  imported->GetSuppCalcItem()->SilageStack = true;
  Partition(*imported);
  EXPECT_NEAR(w.SuppStackLeakage(kN), 0.6 + 2.4, 1e-12);
  // Leakage has to be cleared by kind: only the removed stack's 0.6 kg goes, and the total falls
  // from 3.0 to the imported 2.4 kg.
  ClearRemovedSupplementNutrients();
  EXPECT_EQ(w.RemovedSuppResidueN(2), 0.0);
  EXPECT_NEAR(w.SuppStackLeakage(kN), 2.4, 1e-12);
  // Just the imported leakage is left by now, so the other clearing step must bring the total to
  // zero.
  ClearSupplementPartitionTables();
  EXPECT_EQ(w.SuppStackLeakage(kN), 0.0);
}

// Every nutrient of every item ends in exactly one place, on each road of the partition.
TEST_F(SupplementPartition, MassBalanceOfEveryNutrientOnATableOfSupplementFarms) {
  struct Farm {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so each farm reaches the
    // fixture through f.
    void (*build)(SupplementPartition& f);
  };
  const Farm farms[] = {
      {"structures of every kind",
       [](SupplementPartition& f) {
         auto a = Imported(3, kShed, kDairy);
         a->Storage = 4;
         a->GetSuppCalcItem()->SilageStack = true;
         f.Partition(*a);
         auto b = Imported(2, kFeedPad, kBeef);
         b->GeneralType = 3;
         f.Partition(*b);
         TSupStoredV6 s(nullptr);
         s.SupType = 2, s.Amount = 4, s.Destination = kPad, s.Animal = kDairy;
         f.Partition(s);
         auto r = Removed(3, kShed, kDairy);
         r->Storage = 3;
         f.Partition(*r, 1, 2500, Row(3.1));
       }},
      {"paddocks by animal type, by blocks and by month weights",
       [](SupplementPartition& f) {
         auto a = Imported(4, kPaddocks, kDairy);
         f.Partition(*a);
         // With animal type 0 the item is spread by BlockCategory instead: 1 goes by block area,
         // and 2 goes to the blocks flagged in the item's list.
         auto b = Imported(2, kPaddocks, 0);
         b->BlockCategory = 1;
         f.Partition(*b);
         auto c = Imported(1.5, kPaddocks, 0);
         c->BlockCategory = 2;
         c->GetBlockApplied()->BlockAppliedst = BlockList({2, 3});
         f.Partition(*c);
         TSupStoredV6 s(nullptr);
         s.SupType = 3, s.Amount = 2, s.Destination = kPaddocks, s.Animal = kBeef;
         f.Partition(s);
         auto r = Removed(2, kPaddocks, 0);
         r->BlockCategory = 3;
         f.Partition(*r, 1, 1800, Row(2.5));
         auto own = Removed(1, kPaddocks, 0);
         own->BlockCategory = 4;
         f.Partition(*own, 2, 900, Row(2.2));
       }},
      {"month items per block and per animal type",
       [](SupplementPartition& f) {
         auto a = Imported(1.2, kPaddocks, 0);
         // With this flag the ItemNumber of a month child is a block number; without it, as in the
         // stored item below, it is an animal type.
         a->MonSupForBlock = true;
         TSupplementMonthV6* m1 = a->AddNewChild<TSupplementMonthV6>();
         // Month values are percentages of the whole item. Block 1 gets 5 x 10 = 50 and block 3
         // gets 20 + 20 + 10 = 50 in the months its crop is grazed, so the item is fully used and
         // the balance can close.
         m1->ItemNumber = 1, m1->StSupplementMonth = "10,10,10,10,10,0,0,0,0,0,0,0";
         TSupplementMonthV6* m2 = a->AddNewChild<TSupplementMonthV6>();
         m2->ItemNumber = 3, m2->StSupplementMonth = "0,0,0,0,0,20,20,10,0,0,0,0";
         f.Partition(*a);
         TSupStoredV6 s(nullptr);
         s.SupType = 1, s.Amount = 2, s.Destination = kPaddocks;
         TSupplementMonthV6* m3 = s.AddNewChild<TSupplementMonthV6>();
         m3->ItemNumber = kBeef, m3->StSupplementMonth = "25,25,25,25,0,0,0,0,0,0,0,0";
         f.Partition(s);
       }},
      {"goats with pasture and pad leftovers",
       [](SupplementPartition& f) {
         f.goats_ = true;
         // The pasture leftovers below go partly to sheep, which have no ground on the base farm,
         // so they are given a block first.
         f.SetShare(1, kSheep, 30);
         f.pasture_.LeftOverRate = 20;
         f.pasture_.LeftOverSheep = 60;
         f.pasture_.LeftOverBeef = 40;
         f.pad_.LeftOverRate = 25;
         f.pad_.LeftOverFate = 3;
         // Place 2 feeds the pad leftovers at the pad itself, here all to dairy, so they are
         // booked by type and month and not on blocks.
         f.pad_.LeftOverPlace = 2;
         f.pad_.LeftOverDairy = 100;
         auto a = Imported(2, kPaddocks, kGoats);
         f.Partition(*a);
         auto b = Imported(2, kPad, kGoats);
         f.Partition(*b);
         auto c = Imported(1, kPaddocks, 0);
         c->BlockCategory = 1;
         f.Partition(*c);
         auto r = Removed(1, kPad, kGoats);
         f.Partition(*r, 2, 1000, Row(2));
       }},
      {"goat pad leftovers laid on blocks, exported and composted",
       [](SupplementPartition& f) {
         f.goats_ = true;
         f.SetShare(1, kSheep, 30);
         f.pad_.LeftOverRate = 40;
         f.pad_.LeftOverFate = 3;
         f.pad_.LeftOverPlace = 1;
         f.pad_.LeftOverSheep = 70;
         f.pad_.LeftOverBeef = 30;
         auto r = Removed(1, kPad, kGoats);
         f.Partition(*r, 1, 2000, Row(2.4));
         // The fate is read when an item is partitioned, so the order of these lines matters: the
         // removed item above goes to blocks, this imported one is exported under fate 4, and the
         // stored one is composted under fate 2.
         f.pad_.LeftOverFate = 4;
         auto a = Imported(1, kPad, kGoats);
         f.Partition(*a);
         f.pad_.LeftOverFate = 2;
         TSupStoredV6 s(nullptr);
         s.SupType = 2, s.Amount = 1, s.Destination = kPad, s.Animal = kGoats;
         f.Partition(s);
       }},
      {"off farm and to the store",
       [](SupplementPartition& f) {
         auto off = Removed(2, kOffFarm, 0);
         f.Partition(*off, 2, 1500, Row(2.1));
         auto store = Removed(3, kToStorage, 0);
         store->GetSuppCalcItem()->SilageStack = true;
         f.Partition(*store, 2, 4000, Row(1.9));
       }},
  };
  for (const Farm& farm : farms) {
    SCOPED_TRACE(farm.name);
    SetUp();
    farm.build(*this);
    for (int n = 1; n <= kNutrients; ++n) {
      SCOPED_TRACE(n);
      // Keeps the balance from passing emptily as 0 against 0 when a farm brings nothing of a
      // nutrient.
      EXPECT_NE(Brought(n), 0.0);
      // The tolerance is relative, and it needs the absolute value because the ionic balance can
      // be negative and would otherwise give a negative tolerance.
      EXPECT_NEAR(Placed(n), Brought(n), 1e-9 * std::abs(Brought(n)));
    }
  }
}

// The feed pass keeps, per kind, the DM the partition lays its paddock nutrients with, eaten and
// wasted together, so the nutrients over that DM are the feed's own concentration on every road: the
// animals' intake takes the nutrients of what they eat and no more.
TEST_F(SupplementPartition, PaddockFedDmCarriesTheBlockNutrientsAtTheFeedsConcentration) {
  struct Case {
    const char* name;
    // Selects which kind's fed DM, nutrient total and block table are compared, since the two
    // kinds are kept apart.
    bool stored;
    double brought, fedDM;  // kg DM before storage loss, and laid on the blocks after it
    void (*feed)(SupplementPartition& f);
  };
  const Case cases[] = {
      {"by animal type", false, 4000.0, 3520.0,
       [](SupplementPartition& f) {
         auto a = Imported(4, kPaddocks, kDairy);
         f.FeedAndPartition(*a);
       }},
      {"goats with pasture leftovers eaten by other types", false, 2000.0, 1760.0,
       [](SupplementPartition& f) {
         f.goats_ = true;
         f.SetShare(1, kSheep, 30);
         f.pasture_.LeftOverRate = 20;
         f.pasture_.LeftOverSheep = 60;
         f.pasture_.LeftOverBeef = 40;
         auto a = Imported(2, kPaddocks, kGoats);
         f.FeedAndPartition(*a);
       }},
      {"by block area, one block without eaters", false, 2000.0, 1760.0,
       [](SupplementPartition& f) {
         // Only the table passed to the two passes is changed, which leaves block 1 without dairy.
         // The full 2,000 x 0.88 = 1,760 kg is still expected on the blocks.
         f.shares_(1, kDairy) = 0.0;
         auto b = Imported(2, kPaddocks, 0);
         b->BlockCategory = 1;
         f.FeedAndPartition(*b);
       }},
      {"by month weights with a crop block", false, 1500.0, 1320.0,
       [](SupplementPartition& f) {
         auto c = Imported(1.5, kPaddocks, 0);
         c->BlockCategory = 2;
         c->GetBlockApplied()->BlockAppliedst = BlockList({2, 3});
         f.FeedAndPartition(*c);
       }},
      {"month items per block, half the item", false, 1200.0, 0.5 * 1056.0,
       [](SupplementPartition& f) {
         auto a = Imported(1.2, kPaddocks, 0);
         a->MonSupForBlock = true;
         TSupplementMonthV6* m1 = a->AddNewChild<TSupplementMonthV6>();
         // These months add to 20 % and those of block 3 to 30 %, so only half of the 1,056 kg
         // left after storage is laid. DM and nutrients must shrink together for the concentration
         // to hold.
         m1->ItemNumber = 1, m1->StSupplementMonth = "10,10,0,0,0,0,0,0,0,0,0,0";
         TSupplementMonthV6* m2 = a->AddNewChild<TSupplementMonthV6>();
         m2->ItemNumber = 3, m2->StSupplementMonth = "0,0,0,0,0,10,10,10,0,0,0,0";
         f.FeedAndPartition(*a);
       }},
      {"stored month items per animal type", true, 2000.0, 2000.0,
       [](SupplementPartition& f) {
         TSupStoredV6 s(nullptr);
         s.SupType = 1, s.Amount = 2, s.Destination = kPaddocks;
         TSupplementMonthV6* m = s.AddNewChild<TSupplementMonthV6>();
         m->ItemNumber = kBeef, m->StSupplementMonth = "25,25,25,25,0,0,0,0,0,0,0,0";
         f.FeedAndPartition(s);
       }},
  };
  const TModelWorkingArrays& w = ModelWorkingArrays;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.feed(*this);
    const double fedDM = c.stored ? w.StoredPaddockFedDM : w.ImportedPaddockFedDM;
    EXPECT_NEAR(fedDM, c.fedDM, 1e-9);
    for (int n : {kN, kK}) {
      SCOPED_TRACE(n);
      // Imported hay loses 12 % in storage, DM and nutrients alike; stored feed loses nothing.
      const double conc = (c.stored ? w.StoredSuppNutrient(n) : w.ImportedSuppNutrient(n)) / c.brought;
      const BlockByNutrient& blocks = c.stored ? w.StoredSuppBlockNutrient : w.ImportedSuppBlockNutrient;
      const double onBlocks = SumBlocks(blocks, n);
      EXPECT_GT(onBlocks, 0.0);
      EXPECT_NEAR(onBlocks / fedDM, conc, 1e-12);
    }
  }
}

}  // namespace
}  // namespace tarvo::farm
