/*
 * Runs the routines that book supplement feed and checks the kilograms of dry matter (DM), the
 * energy and the fresh weights they leave in the global ModelWorkingArrays. The fixture rebuilds
 * that global as a small three-block farm and wraps the routines for imported, stored and
 * block-removed items in overloads of one Feed helper. Each test builds an item, feeds it and
 * compares the tables with hand-worked figures, following the feed through storage loss,
 * destination and feeding waste. Tests that work through several cases call SetUp again between
 * them, since a Feed call leaves its bookings in the global. The last test runs the whole feed
 * pass twice on a farm object.
 */
#include "farm/system/supplement_feeding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/feed_pass_tables.h"
#include "farm/data/model_state.h"
#include "farm/data/product_tables.h"
#include "farm/run/block_passes.h"

namespace tarvo::farm {
namespace {

constexpr int kDairy = 1, kBeef = 4, kGoats = 6, kSheep = 3;
// Destinations are plain ints from 1, as are the animal types above, so the compiler cannot catch
// the two being swapped in a call such as Imported(10, kShed, kDairy).
constexpr int kPaddocks = 1, kPad = 2, kFeedPad = 3, kShed = 4, kOffFarm = 5, kToStorage = 6;

// Three blocks: two pastoral ones of 10 and 30 ha (dairy on both, beef sharing the second) and a
// 5 ha crop block grazed by dairy cows in winter.
class SupplementFeeding : public ::testing::Test {
 protected:
  // Also called by hand inside tests to start a new case. It renews the working arrays and
  // carries_ but leaves pad_, pasture_, goats_ and the fed totals as they are, so leftover
  // settings last over such a call within one test.
  void SetUp() override {
    // One untouched instance is made on the first call and copied over the global each time, which
    // clears every table without building another large object.
    static const auto blank = std::make_unique<TModelWorkingArrays>();
    ModelWorkingArrays = *blank;
    TModelWorkingArrays& w = ModelWorkingArrays;
    w.ModelBlockCount = 3;
    // Blocks count from 1, so element 0 of both lists is only padding.
    const int types[] = {0, 1, 1, 5};
    const double areas[] = {0, 10, 30, 5};
    for (int j = 1; j <= 3; ++j) {
      w.ModelBlockTypes(j) = types[j];
      w.ModelBlockAreas(j) = areas[j];
      carries_(j) = true;
    }
    SetShare(1, kDairy, 100);
    SetShare(2, kDairy, 50);
    SetShare(2, kBeef, 50);
    // The crop block gets a feeding share only. Its entry in BlockAnimalTypeShare stays unset, and
    // the winter presence comes from BlockCropGrazingPresence below.
    shares_(3, kDairy) = 100;
    for (int m = 1; m <= 12; ++m) {
      w.AnimalMonthlyME(kDairy, m) = 1000;
      w.AnimalMonthlyME(kBeef, m) = 500;
      // Dairy cows are off the blocks in July. The monthly test relies on this for the 1.3 ratio
      // between July and June.
      w.AnimalGrazingOnBlocks(kDairy, m) = m != 7;
      w.AnimalGrazingOnBlocks(kBeef, m) = true;
      for (int t = 1; t <= kAnimalTypes; ++t) {
        // Even twelfths sum to one, so a yearly amount spread over the months must add up to
        // itself again.
        w.PadMonthShare(t, m) = w.PaddockMonthShare(t, m) = w.RemovedPaddockMonthShare(t, m) =
            w.MEMonthShare(t, m) = 1.0 / 12.0;
      }
    }
    // The annual figures must agree with the monthly ones set above: 12 x 1000 and 12 x 500.
    w.AnimalAnnualME(kDairy) = 12000;
    w.AnimalAnnualME(kBeef) = 6000;
    for (int m = 6; m <= 8; ++m) w.BlockCropGrazingPresence(3, kDairy, m) = true;
    // These classes apply when an item enters none. For hay they mean 12 % storage loss, 80 %
    // eaten in the paddock and 93 % eaten in a structure, and many expected values below depend on
    // them.
    for (int g = 1; g <= 5; ++g) {
      w.DefaultStorageLossClass(g) = 3;
      w.DefaultPaddockUtilisationClass(g) = 2;
      w.DefaultFeederUtilisationClass(g) = 1;
    }
  }
  // Stock share and feeding share of a type on a block, present every month.
  void SetShare(int block, int type, double percent) {
    // The share goes both into the model's own table and into the table passed to the routines. A
    // test that needs the two to differ writes one of them directly.
    ModelWorkingArrays.BlockAnimalTypeShare(block, type) = percent;
    shares_(block, type) = percent;
    for (int m = 1; m <= 12; ++m) ModelWorkingArrays.BlockMonthlyAnimalPresence(block, type, m) = percent > 0;
  }
  // Storage and Utilisation are left unset, so the default classes apply unless a test fills them
  // in. The amount counts as dry matter, so 1 t is 1,000 kg DM, and at 10 MJ/kg it holds 10,000 MJ
  // before any loss.
  std::unique_ptr<TFarmSuppItemV6> Imported(double tonnes, int destination, int type) {
    auto item = std::make_unique<TFarmSuppItemV6>(nullptr);
    item->Amount = tonnes;
    item->DryWeight = true;
    item->SupDM = 85;
    item->SupME = 10;
    item->SupDigest = 70;
    item->GeneralType = 1;
    item->suppindestin = destination;
    item->AnimalType = type;
    return item;
  }
  void Feed(TFarmSuppItemV6& item, double* itemME = nullptr, double* forageME = nullptr) {
    // Both results start from zero here, so what a test reads back belongs to this one item.
    double me = 0.0, forage = 0.0;
    CalcImportedSupplement(item, pad_, pasture_, shares_, goats_, carries_, me, forage, fedDM_, fedDigestDM_);
    if (itemME) *itemME = me;
    if (forageME) *forageME = forage;
  }
  void Feed(TSupStoredV6& item) {
    CalcStoredSupplement(item, pad_, pasture_, shares_, goats_, carries_, fedDM_, fedDigestDM_);
  }
  void Feed(TBlockSuppRemovedV6& item, int sourceBlock, int itemIndex = 1, bool noStorageLoss = false,
            int pastureType = 1) {
    CalcBlockRemovedSupplement(item, pad_, pasture_, shares_, goats_, carries_, noStorageLoss, pastureType,
                               sourceBlock, itemIndex, fedDM_, fedDigestDM_);
  }
  // A removed item of a given DM (kg) entered by weight on a dry-matter basis.
  std::unique_ptr<TBlockSuppRemovedV6> Removed(double kgDM, int suppType, int destination, int type) {
    auto item = std::make_unique<TBlockSuppRemovedV6>(nullptr);
    TSuppCalcItemV6* calc = item->GetSuppCalcItem();
    calc->SuppType = suppType;
    // The weight is held in whole tonnes and the cast drops any fraction: 4000 gives 4, but 1500
    // would give 1. Callers must pass multiples of 1,000 kg.
    calc->Weight = static_cast<int32_t>(kgDM / 1000.0);
    calc->DryWeightBasis = true;
    item->Destination = destination;
    item->AnimalType = type;
    return item;
  }
  // Turns a table of kg per hectare back into total kg, to check that the feed spread over the
  // blocks adds up to the feed given.
  static double AreaWeighted(const PerBlock<double>& perHa) {
    double sum = 0.0;
    for (int j = 1; j <= ModelWorkingArrays.ModelBlockCount; ++j)
      sum += perHa(j) * ModelWorkingArrays.ModelBlockAreas(j);
    return sum;
  }

  TleftOverV6 pad_{nullptr};
  TPastleftOverV6 pasture_{nullptr};
  BlockByType<double> shares_;
  PerBlock<bool> carries_;
  bool goats_ = false;
  PerType<double> fedDM_, fedDigestDM_;
};

TEST_F(SupplementFeeding, ImportedWorkedCaseLosesStorageOnceAndReachesTheShed) {
  auto item = Imported(10, kShed, kDairy);
  // With a wet weight the 85 % dry matter comes in: 10,000 kg fresh is 8,500 kg DM, and the 30 %
  // loss leaves 5,950 kg.
  item->DryWeight = false;
  item->Storage = 4;  // "Poor": 30 % for hay and silage
  item->Utilisation = 1;
  double itemME = 0.0, forageME = 0.0;
  Feed(*item, &itemME, &forageME);
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // The fresh weight is the amount as entered, reduced by neither the storage loss nor the feeding
  // waste.
  EXPECT_DOUBLE_EQ(w.ImportedShedFresh(kDairy), 10000.0);
  EXPECT_DOUBLE_EQ(itemME, 5950.0 * 10);                      // 8,500 kg DM before the loss
  EXPECT_DOUBLE_EQ(forageME, itemME);                         // hay and silage are forage
  EXPECT_DOUBLE_EQ(w.ImportedShedDM(kDairy), 5950.0 * 0.93);  // "Very good" structure: 7 % waste
  EXPECT_DOUBLE_EQ(w.ImportedShedME(kDairy), 59500.0 * 0.93);
  EXPECT_DOUBLE_EQ(fedDM_(kDairy), 5950.0 * 0.93);
  // The digestibility total is DM times the percentage, so dividing it by the fed DM gives back
  // 70.
  EXPECT_DOUBLE_EQ(fedDigestDM_(kDairy), 5950.0 * 0.93 * 70);
}

TEST_F(SupplementFeeding, StorageLossByConditionGeneralTypeAndDefaults) {
  struct Case {
    const char* name;
    // Storage 0 means nothing was entered and defaultClass decides. In the row with class 7,
    // default class 3 is used and concentrates lose 5 %.
    int storage, generalType, defaultClass;
    double loss;  // fraction
  };
  const Case cases[] = {
      {"poor hay", 4, 1, 3, 0.30},
      {"excellent maize silage", 2, 2, 3, 0.06},
      {"no storage", 1, 1, 3, 0.0},
      {"concentrates take their default class", 0, 3, 4, 0.15},
      {"a class outside the table is read as not entered", 7, 3, 3, 0.05},
      {"a negative class is not entered", -2, 1, 2, 0.05},
      {"a default class outside the table takes the nearest row", 0, 1, 9, 0.30},
      {"a general type outside 1..5 counts as other", 4, 0, 3, 0.20},
      {"a general type above 5 counts as other", 3, 12, 3, 0.12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Has to follow SetUp, which sets each of these classes to 3.
    for (int g = 1; g <= 5; ++g) ModelWorkingArrays.DefaultStorageLossClass(g) = c.defaultClass;
    auto item = Imported(1, kShed, kDairy);
    item->Storage = c.storage;
    item->GeneralType = c.generalType;
    double itemME = 0.0;
    Feed(*item, &itemME);
    // The item's ME is taken after storage loss but before shed waste, so dividing by its 10 MJ/kg
    // gives the DM kept. Poor hay gives 7,000 / 10 = 700 kg.
    EXPECT_NEAR(itemME / 10.0, 1000.0 * (1.0 - c.loss), 1e-9);
  }
}

TEST_F(SupplementFeeding, EatenFractionsByDestinationUtilisationAndDefaults) {
  struct Case {
    const char* name;
    int generalType, destination, utilisation, defaultPaddock, defaultFeeder;
    bool fixed;
    // With a valid class entered, only the fraction for the item's destination is written. With
    // none entered, or with fixed fractions, both are.
    double paddock, structure;  // -1: left as the caller's value
  };
  const Case cases[] = {
      {"poor paddock feeding of concentrates wastes 40 %", 3, kPaddocks, 3, 2, 1, false, 0.60, -1},
      {"very good shed feeding of hay wastes 7 %", 1, kShed, 1, 2, 1, false, -1, 0.93},
      {"poor feed-pad feeding wastes 25 %", 4, kFeedPad, 2, 2, 1, false, -1, 0.75},
      {"not entered: both defaults of the general type", 2, kShed, 0, 1, 2, false, 0.85, 0.75},
      {"structure class 3 has no row: read as not entered", 1, kShed, 3, 3, 1, false, 0.60, 0.93},
      {"paddock class 4 has no row: read as not entered", 5, kPaddocks, 4, 1, 1, false, 0.75, 0.90},
      {"bin condition 3 takes the structure row Poor", 1, kPad, 0, 2, 3, false, 0.80, 0.75},
      {"a default class below 1 takes row 1", 1, kShed, 0, 0, 0, false, 0.90, 0.93},
      {"general type outside the table counts as other", 9, kShed, 1, 2, 1, false, -1, 0.90},
      {"fixed fractions", 3, kShed, 2, 2, 1, true, 0.75, 0.85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int g = 1; g <= 5; ++g) {
      ModelWorkingArrays.DefaultPaddockUtilisationClass(g) = c.defaultPaddock;
      ModelWorkingArrays.DefaultFeederUtilisationClass(g) = c.defaultFeeder;
    }
    // The value -1 cannot be a real fraction, so finding it afterwards proves that the routine
    // left that output alone.
    double goatPasture = 0, goatPad = 0, paddock = -1, structure = -1;
    GetSupplementUtilisation(c.generalType, 0, 0, c.destination, c.utilisation, c.fixed, goatPasture, goatPad,
                             paddock, structure);
    EXPECT_DOUBLE_EQ(paddock, c.paddock);
    EXPECT_DOUBLE_EQ(structure, c.structure);
  }
  // Goats eat 60 % without a leftover rate, else what the rate leaves.
  double goatPasture = 0, goatPad = 0, paddock = 0, structure = 0;
  // The first rate is for the pad and the second for the pasture: 30 leaves the goats 1 - 0.30 =
  // 0.7 on the pad, while 0 falls back to 0.6 on pasture.
  GetSupplementUtilisation(1, 30, 0, kPad, 1, false, goatPasture, goatPad, paddock, structure);
  EXPECT_DOUBLE_EQ(goatPad, 0.7);
  EXPECT_DOUBLE_EQ(goatPasture, 0.6);
}

TEST_F(SupplementFeeding, StoredItemsHaveNoStorageLossAndConservedTypeValues) {
  struct Case {
    int supType;
    double dmFraction, me;
  };
  const Case cases[] = {{1, 0.85, 8.5}, {2, 0.35, 10.0}, {3, 0.25, 10.0}, {4, 0.25, 10.0},
                        {0, 0.85, 8.5}, {7, 0.85, 8.5}};  // codes outside 1..4 are taken as hay
  for (const Case& c : cases) {
    SCOPED_TRACE(c.supType);
    SetUp();
    TSupStoredV6 item(nullptr);
    item.SupType = c.supType;
    // The amount of a stored item is already dry matter. Silage of type 3 thus weighs 2,000 / 0.25
    // = 8,000 kg fresh and gives 2,000 x 10 x 0.93 = 18,600 MJ. The default storage class set by
    // SetUp must not reduce it.
    item.Amount = 2;
    item.Destination = kFeedPad;
    item.Animal = kBeef;
    item.Utilisation = 1;
    Feed(item);
    const TModelWorkingArrays& w = ModelWorkingArrays;
    // The same fraction is expected for all the conserved types, silages included.
    const double s = 0.93;  // hay row of "Very good"
    EXPECT_DOUBLE_EQ(w.StoredFeedPadFresh(kBeef), 2000.0 / c.dmFraction);
    EXPECT_DOUBLE_EQ(w.StoredFeedPadDM(kBeef), 2000.0 * s);
    EXPECT_DOUBLE_EQ(w.StoredFeedPadME(kBeef), 2000.0 * c.me * s);
  }
}

TEST_F(SupplementFeeding, RemovedItemsMeWeightsAndWhereTheyGo) {
  // The reference stays valid over the SetUp calls below because they assign into the global in
  // place.
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // Lucerne hay carries 9.0 MJ, other hay 8.5; excellent storage loses 5 %.
  for (int pasture : {6, 1}) {
    SetUp();
    auto hay = Removed(4000, 1, kShed, kDairy);
    hay->Storage = 2;
    hay->Utilisation = 1;
    Feed(*hay, 1, 1, false, pasture);
    // Energy counts what is left after both reductions: 4,000 kg loses 5 % to give 3,800, and
    // 3,800 x 9.0 x 0.93 = 31,806 MJ for lucerne.
    EXPECT_DOUBLE_EQ(w.RemovedShedME(kDairy), 3800.0 * (pasture == 6 ? 9.0 : 8.5) * 0.93);
    EXPECT_DOUBLE_EQ(w.RemovedShedFresh(kDairy), 4000.0 / 0.85);
    // The tables differ in the stage they record. DM by source block and type is taken after
    // storage loss, while DM by type, by item and per hectare harvested (4,000 kg / 10 ha = 400)
    // is taken before it.
    EXPECT_DOUBLE_EQ(w.RemovedSuppSourceTypeDM(1, kDairy), 3800.0);
    EXPECT_DOUBLE_EQ(w.RemovedSuppTypeDM(kDairy), 4000.0);
    EXPECT_DOUBLE_EQ(w.RemovedSuppBlockHarvest(1), 400.0);
    EXPECT_DOUBLE_EQ(w.RemovedSuppItemDM(1, 1), 4000.0);
  }
  // Wilted silage weighs DM / 0.35 fresh, unwilted DM / 0.25.
  SetUp();
  auto wilted = Removed(1000, 3, kShed, kDairy);
  wilted->GetSuppCalcItem()->Wilted = 2;
  Feed(*wilted, 2);
  EXPECT_DOUBLE_EQ(w.RemovedShedFresh(kDairy), 1000.0 / 0.35);
  // A different animal type keeps this fresh weight in its own cell, apart from the wilted silage
  // booked just before.
  auto wet = Removed(1000, 3, kShed, kBeef);
  Feed(*wet, 2, 2);
  EXPECT_DOUBLE_EQ(w.RemovedShedFresh(kBeef), 1000.0 / 0.25);

  // Off farm: no storage loss; to the store: after the loss, its total before.
  SetUp();
  auto off = Removed(3000, 1, kOffFarm, 0);
  off->Storage = 4;
  Feed(*off, 2, 1);
  auto store = Removed(2000, 1, kToStorage, 0);
  store->Storage = 4;
  Feed(*store, 2, 2);
  // The poor storage class would take 30 % of the 3,000 kg if it applied off the farm. For the
  // store it does apply: 2,000 x 0.7 = 1,400 kg.
  EXPECT_DOUBLE_EQ(w.RemovedSuppOffFarmDM(2), 3000.0);
  EXPECT_DOUBLE_EQ(w.RemovedSuppToStorageDM(2), 1400.0);
  EXPECT_DOUBLE_EQ(w.RemovedSuppToStorageTotal, 2000.0);
  for (int t = 1; t <= kAnimalTypes; ++t) EXPECT_EQ(fedDM_(t), 0.0);

  // A cut-and-carry block has no storage loss; wrapped stacks count a third.
  SetUp();
  auto cut = Removed(1000, 3, kFeedPad, kDairy);
  // Poor storage is entered on purpose: the noStorageLoss argument has to override it, leaving
  // 1,000 x 0.93 = 930 kg eaten.
  cut->Storage = 4;
  cut->Utilisation = 1;
  cut->GetSuppCalcItem()->PlasticWrapped = true;
  cut->GetSuppCalcItem()->SilageStack = true;
  Feed(*cut, 1, 1, true);
  EXPECT_DOUBLE_EQ(w.RemovedFeedPadDM(kDairy), 930.0);
  EXPECT_DOUBLE_EQ(w.SuppWrappedDM(1), 1000.0 / 3.0);
}

TEST_F(SupplementFeeding, ItemsWithoutDmOrPlaceChangeNothingButTheirResults) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // A leftover value here must vanish even when the item fed has no amount, or one item's total
  // would run into the next.
  fedDM_(kDairy) = 5;  // cleared at entry
  auto none = Imported(0, kShed, kDairy);
  Feed(*none);
  EXPECT_EQ(fedDM_(kDairy), 0.0);
  auto noType = Imported(1, kShed, 0);  // a structure needs an eater
  Feed(*noType);
  auto badType = Imported(1, kFeedPad, 9);
  Feed(*badType);
  auto seventeenth = Removed(1000, 1, kShed, kDairy);
  // Item index 17 has no place in the per-item table. The whole item is dropped, its shed feed and
  // block harvest included, as the checks below show.
  Feed(*seventeenth, 1, 17);
  auto nowhere = Imported(1, kPaddocks, kSheep);  // sheep have no share on any pastoral block
  Feed(*nowhere);
  // The farm total stays zero too, so no feed is counted as eaten that reached no block.
  EXPECT_EQ(w.ImportedPaddockDM(kSheep), 0.0);
  EXPECT_EQ(w.ImportedPaddockBlockDM(1) + w.ImportedPaddockBlockDM(2), 0.0);
  for (int t = 1; t <= kAnimalTypes; ++t) {
    EXPECT_EQ(w.ImportedShedDM(t), 0.0);
    EXPECT_EQ(w.ImportedFeedPadDM(t), 0.0);
    EXPECT_EQ(w.RemovedShedDM(t), 0.0);
  }
  EXPECT_EQ(w.RemovedSuppBlockHarvest(1), 0.0);
}

TEST_F(SupplementFeeding, PaddockByAnimalTypeSpreadsOverPastoralBlocksByAreaAndShare) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  auto item = Imported(4, kPaddocks, kDairy);  // 4,000 kg DM, 12 % loss, average paddock feeding 80 %
  Feed(*item);
  const double dm = 3520.0, eaten = dm * 0.8;
  EXPECT_DOUBLE_EQ(w.ImportedPaddockDM(kDairy), eaten);
  EXPECT_DOUBLE_EQ(w.ImportedPaddockFresh(kDairy), 4000.0 / 0.85);
  // Dairy weight: 10 ha x 100 % and 30 ha x 50 %: 10 / 25 and 15 / 25 of the feed.
  EXPECT_NEAR(w.ImportedPaddockBlockDM(1), eaten * 0.4 / 10, 1e-9);
  // Shares are turned into kg per hectare: of the 2,816 kg eaten, block 1 gets 1,126.4 kg, or
  // 112.64 per ha, and block 2 gets 1,689.6 kg, or 56.32 per ha.
  EXPECT_NEAR(w.ImportedPaddockBlockDM(2), eaten * 0.6 / 30, 1e-9);
  // Block 3 has a dairy feeding share of 100 but is not pastoral, so it takes none of this feed.
  EXPECT_EQ(w.ImportedPaddockBlockDM(3), 0.0);
  EXPECT_TRUE(w.FeedRerunFlag);

  // Removed items count and spread only the blocks where the type is: all of the feed lands.
  SetUp();
  ModelWorkingArrays.BlockAnimalTypeShare(3, kBeef) = 100;  // a crop block is never on this road
  ModelWorkingArrays.BlockAnimalTypeShare(1, kBeef) = 20;   // a share without presence
  auto removed = Removed(1000, 1, kPaddocks, kBeef);
  removed->Storage = 1;
  // Block 1 is where the feed was cut, not where it is eaten. Beef is present only on block 2,
  // which therefore receives all 800 kg.
  Feed(*removed, 1);
  EXPECT_DOUBLE_EQ(w.RemovedPaddockDM(kBeef), 800.0);
  EXPECT_NEAR(AreaWeighted(w.RemovedPaddockBlockDM), 800.0, 1e-9);
  EXPECT_EQ(w.RemovedPaddockBlockDM(1), 0.0);
  EXPECT_TRUE(w.BlockRemovedSuppFeeding(2, kBeef, 5));
  EXPECT_FALSE(w.BlockRemovedSuppFeeding(1, kBeef, 5));
  EXPECT_DOUBLE_EQ(w.RemovedSuppTypeDM(kBeef), 1000.0);
}

TEST_F(SupplementFeeding, PaddockByBlocksAnnualAndByMonthWithCropBlocks) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  auto item = Imported(4, kPaddocks, 0);
  item->Storage = 1;
  // Category 2 restricts the feed to the blocks marked 1 in the list, where position k stands for
  // block k.
  item->BlockCategory = 2;
  TBlockAppliedV6* applied = item->GetBlockApplied();
  std::string list = "0,1";  // block 2 only, in a 30-slot list
  for (int k = 3; k <= 30; ++k) list += ",0";
  applied->BlockAppliedst = list;
  double forage = 0.0;
  Feed(*item, nullptr, &forage);
  // Block 2 alone: half to dairy, half to beef, each eating 80 % of their share.
  EXPECT_DOUBLE_EQ(w.ImportedPaddockDM(kDairy), 2000.0 * 0.8);
  EXPECT_DOUBLE_EQ(w.ImportedPaddockDM(kBeef), 2000.0 * 0.8);
  EXPECT_NEAR(w.ImportedPaddockBlockDM(2), 3200.0 / 30, 1e-9);
  EXPECT_DOUBLE_EQ(forage, 40000.0);

  // With the crop block selected the feed goes by month weights and is no forage.
  SetUp();
  list = "0,1,1";
  for (int k = 4; k <= 30; ++k) list += ",0";
  // The item keeps its other settings because SetUp does not touch it. Only the block list
  // changes.
  item->GetBlockApplied()->BlockAppliedst = list;
  Feed(*item, nullptr, &forage);
  EXPECT_EQ(forage, 0.0);
  double monthly = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    // On this road the feed is booked by month, so the annual paddock table must stay empty or the
    // same feed would be counted twice.
    EXPECT_EQ(w.ImportedPaddockDM(t), 0.0);
    for (int m = 1; m <= 12; ++m) monthly += w.ImportedPaddockMonthDM(t, m);
  }
  EXPECT_NEAR(monthly, 3200.0, 1e-9);
  EXPECT_NEAR(AreaWeighted(w.ImportedPaddockBlockDM), 3200.0, 1e-9);
  // Dairy on the crop block in June: 1000 MJ x 100 % x 5 ha; in July also x 1.3 off pasture.
  EXPECT_NEAR(w.ImportedPaddockMonthDM(kDairy, 7) / w.ImportedPaddockMonthDM(kDairy, 6), 1.3, 1e-12);
}

TEST_F(SupplementFeeding, RemovedItemsOnThisBlockOnlyOrTheOtherBlocks) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  struct Case {
    const char* name;
    int category, source, fedBlock;
  };
  // Category 4 feeds the source block itself and category 3 the other blocks. Both cases are set
  // up so that the 800 kg eaten lands on block 2.
  const Case cases[] = {{"this block only", 4, 2, 2}, {"not this block", 3, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto item = Removed(1000, 1, kPaddocks, 0);
    item->Storage = 1;
    item->BlockCategory = c.category;
    Feed(*item, c.source);
    EXPECT_NEAR(w.RemovedPaddockBlockDM(c.fedBlock) * 30, 800.0, 1e-9);
    EXPECT_EQ(w.RemovedPaddockBlockDM(1), 0.0);
    // This table is indexed by the block the feed was cut from, even when it is eaten elsewhere,
    // and holds the DM before feeding waste.
    EXPECT_NEAR(w.RemovedSuppSourceTypeDM(c.source, kDairy) + w.RemovedSuppSourceTypeDM(c.source, kBeef),
                1000.0, 1e-9);
    EXPECT_TRUE(w.BlockRemovedSuppFeeding(2, kBeef, 1));
  }
}

TEST_F(SupplementFeeding, MonthItemsByBlockAndByAnimalType) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // Per block: a block that carries no animals is skipped; twelve percentages summing to 50 spread
  // half the feed. Fresh weight is not reduced by utilisation.
  auto item = Imported(1.2, kPaddocks, 0);
  item->Storage = 1;
  // Decides what ItemNumber means in the month records: a block number when true, an animal type
  // when false.
  item->MonSupForBlock = true;
  TSupplementMonthV6* first = item->AddNewChild<TSupplementMonthV6>();
  first->ItemNumber = 1;
  // Ten months of 5 % feed 600 of the 1,200 kg, of which 480 kg is eaten. The percentages are not
  // scaled up to 100.
  first->StSupplementMonth = "5,5,5,5,5,5,5,5,5,5,0,0";
  TSupplementMonthV6* skipped = item->AddNewChild<TSupplementMonthV6>();
  skipped->ItemNumber = 2;
  skipped->StSupplementMonth = "50,0,0,0,0,0,0,0,0,0,0,0";
  carries_(2) = false;
  double forage = 0.0;
  Feed(*item, nullptr, &forage);
  // Forage energy covers the whole item, 1,200 x 10 MJ, including the half that is never spread.
  EXPECT_DOUBLE_EQ(forage, 12000.0);
  double dm = 0.0;
  for (int m = 1; m <= 12; ++m) dm += w.ImportedPaddockMonthDM(kDairy, m);
  EXPECT_NEAR(dm, 600.0 * 0.8, 1e-9);
  EXPECT_NEAR(w.ImportedPaddockBlockDM(1), 480.0 / 10, 1e-9);
  EXPECT_EQ(w.ImportedPaddockBlockDM(2), 0.0);
  EXPECT_NEAR(w.ImportedPaddockFresh(kDairy), 600.0 / 0.85, 1e-9);

  // Per animal type: the fresh weight carries the utilisation.
  SetUp();
  auto byType = Imported(1.2, kPaddocks, 0);
  byType->Storage = 1;
  TSupplementMonthV6* beef = byType->AddNewChild<TSupplementMonthV6>();
  // MonSupForBlock is not set on this item, so the number is read as an animal type. SetUp has
  // also put back carries_(2), which beef needs, as it has a share only there.
  beef->ItemNumber = kBeef;
  beef->StSupplementMonth = "50,50,0,0,0,0,0,0,0,0,0,0";
  Feed(*byType);
  EXPECT_NEAR(w.ImportedPaddockMonthDM(kBeef, 1), 600.0 * 0.8, 1e-9);
  // Here the fresh weight is 1,200 / 0.85 x 0.8, about 1,129 kg, unlike the block case above,
  // where it is not multiplied by 0.8.
  EXPECT_NEAR(w.ImportedPaddockFresh(kBeef), 1200.0 / 0.85 * 0.8, 1e-9);
  EXPECT_NEAR(AreaWeighted(w.ImportedPaddockBlockDM), 960.0, 1e-9);  // beef only on block 2
  EXPECT_NEAR(w.ImportedPaddockBlockDM(2), 960.0 / 30, 1e-9);
}

TEST_F(SupplementFeeding, GoatPadLeftoversPassToOtherTypes) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  goats_ = true;
  // 1,000 kg DM on the wintering pad: 600 kg eaten without a leftover rate.
  auto item = Imported(1, kPad, kGoats);
  item->Storage = 1;
  Feed(*item);
  EXPECT_DOUBLE_EQ(w.ImportedPadDM(kGoats), 600.0);

  SetUp();
  goats_ = true;
  // With a rate of 30 the goats eat 700 kg and pass on 300 kg, of which sheep eat 93 %, or 279 kg.
  // These settings are written after SetUp but would outlast it.
  pad_.LeftOverRate = 30;
  pad_.LeftOverFate = 3;
  pad_.LeftOverPlace = 2;
  pad_.LeftOverSheep = 100;
  Feed(*item);
  EXPECT_DOUBLE_EQ(w.ImportedPadDM(kGoats), 700.0);
  double sheep = 0.0;
  for (int m = 1; m <= 12; ++m) sheep += w.LeftoverPadDM(kSheep, m);
  EXPECT_NEAR(sheep, 300.0 * 0.93, 1e-9);  // sheep eat at the default structure fraction of hay
  EXPECT_NEAR(fedDM_(kSheep), 300.0 * 0.93, 1e-9);

  // Paddock leftovers without a rate: goats eat 60 % and nobody eats the rest.
  SetUp();
  goats_ = true;
  // Goats need a share and presence on a pastoral block, or their paddock feed would land nowhere.
  // SetUp wipes both from the working arrays, so the call is repeated after the next one.
  SetShare(1, kGoats, 50);
  auto paddock = Imported(1, kPaddocks, kGoats);
  paddock->Storage = 1;
  pasture_.LeftOverSheep = 100;
  Feed(*paddock);
  EXPECT_DOUBLE_EQ(w.ImportedPaddockDM(kGoats), 600.0);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(w.LeftoverPaddockDM(kSheep, m), 0.0);
  // With a rate of 25 the other 25 % go to sheep at the default paddock fraction, by the goats' months.
  pasture_.LeftOverRate = 25;
  SetUp();
  goats_ = true;
  SetShare(1, kGoats, 50);
  Feed(*paddock);
  EXPECT_DOUBLE_EQ(w.ImportedPaddockDM(kGoats), 750.0);
  double eaten = 0.0;
  for (int m = 1; m <= 12; ++m) eaten += w.LeftoverPaddockDM(kSheep, m);
  EXPECT_NEAR(eaten, 250.0 * 0.8, 1e-9);
}

// The feed pass clears and refills every table: run twice, the tables are the same.
TEST_F(SupplementFeeding, FeedPassRunTwiceGivesIdenticalTables) {
  FillSupplementFeedTable();
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  // The pass reads its items from a farm object, so the farm is given imported, stored and
  // block-removed feed to fill the tables of all three kinds.
  farm->AddNewChild<TBlockV6>();
  farm->AddNewChild<TBlockV6>();
  TFarmSuppV6* list = farm->GetFarmSupp();
  TFarmSuppItemV6* hay = list->AddNewChild<TFarmSuppItemV6>();
  hay->Amount = 3, hay->DryWeight = true, hay->SupME = 9, hay->SupDigest = 65, hay->GeneralType = 1;
  hay->suppindestin = kPaddocks, hay->AnimalType = kDairy;
  TFarmSuppItemV6* meal = list->AddNewChild<TFarmSuppItemV6>();
  meal->Amount = 2, meal->DryWeight = true, meal->SupME = 12, meal->SupDigest = 80, meal->GeneralType = 3;
  meal->suppindestin = kShed, meal->AnimalType = kDairy;
  TSupStoredV6* stored = farm->AddNewChild<TSupStoredV6>();
  stored->SupType = 3, stored->Amount = 4, stored->Destination = kPaddocks, stored->BlockCategory = 1;
  TBlockV6* block = ChildOfClass<TBlockV6>(farm.get(), 1);
  TBlockSuppRemovedV6* cut = block->AddNewChild<TBlockSuppRemovedV6>();
  cut->Destination = kToStorage;
  cut->GetSuppCalcItem()->SuppType = 1;
  cut->GetSuppCalcItem()->Weight = 5;
  cut->GetSuppCalcItem()->DryWeightBasis = true;
  TBlockSuppRemovedV6* fed = block->AddNewChild<TBlockSuppRemovedV6>();
  fed->Destination = kPaddocks, fed->AnimalType = kBeef;
  fed->GetSuppCalcItem()->SuppType = 2;
  fed->GetSuppCalcItem()->Weight = 2;
  fed->GetSuppCalcItem()->DryWeightBasis = true;

  TModelWorkingArrays& w = ModelWorkingArrays;
  w.ModelBlockCount = ChildCountOfClass<TBlockV6>(farm.get());
  // Only blocks 1 to 3 have areas and shares from the fixture, so a farm with more blocks would
  // bring in some that are not set up.
  ASSERT_LE(w.ModelBlockCount, 3);
  for (int j = 1; j <= 3; ++j) w.ModelBlockTypes(j) = 1;
  RunFarmFeedPass(*farm, 1, 1, carries_, shares_, false);
  // The arrays are copied to the heap because the second run overwrites the global that w refers
  // to.
  const auto first = std::make_unique<TModelWorkingArrays>(w);
  const TFeedPassResults firstResults = FeedPassResults;
  RunFarmFeedPass(*farm, 1, 1, carries_, shares_, false);
  // Without this check two empty runs would also compare equal. A total that was added to but not
  // cleared would double on the second run.
  EXPECT_GT(w.RemovedSuppToStorageTotal, 0.0);
  EXPECT_EQ(first->RemovedSuppToStorageTotal, w.RemovedSuppToStorageTotal);
  // Compares raw bytes, so values must match bit for bit with no tolerance. It counts on a table
  // holding its elements inside itself, since sizeof(a) is used as the length of the data.
  auto same = [](const auto& a, const auto& b) { return std::memcmp(a.data(), b.data(), sizeof(a)) == 0; };
  EXPECT_TRUE(same(first->ImportedPaddockDM, w.ImportedPaddockDM));
  EXPECT_TRUE(same(first->ImportedShedDM, w.ImportedShedDM));
  EXPECT_TRUE(same(first->ImportedPaddockBlockDM, w.ImportedPaddockBlockDM));
  EXPECT_TRUE(same(first->StoredPaddockBlockDM, w.StoredPaddockBlockDM));
  EXPECT_TRUE(same(first->StoredPaddockDM, w.StoredPaddockDM));
  EXPECT_TRUE(same(first->RemovedPaddockDM, w.RemovedPaddockDM));
  EXPECT_TRUE(same(first->RemovedSuppItemDM, w.RemovedSuppItemDM));
  EXPECT_TRUE(same(first->RemovedSuppBlockHarvest, w.RemovedSuppBlockHarvest));
  EXPECT_TRUE(same(first->RemovedSuppToStorageDM, w.RemovedSuppToStorageDM));
  EXPECT_TRUE(same(first->RemovedSuppTypeDM, w.RemovedSuppTypeDM));
  EXPECT_TRUE(same(first->BlockRemovedSuppFeeding, w.BlockRemovedSuppFeeding));
  EXPECT_TRUE(same(firstResults.ImportedSupplementDigest, FeedPassResults.ImportedSupplementDigest));
  EXPECT_EQ(firstResults.ImportedForageFactor, FeedPassResults.ImportedForageFactor);
  EXPECT_GT(w.ImportedPaddockDM(kDairy), 0.0);
  EXPECT_GT(w.RemovedPaddockDM(kBeef), 0.0);
}

}  // namespace
}  // namespace tarvo::farm
