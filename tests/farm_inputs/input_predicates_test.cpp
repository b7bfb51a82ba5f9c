/*
 * Checks the predicates that tell whether the user has entered anything in a part of the farm, and
 * the head counts derived from the stock reconciliation. Most predicate cases are rows of one
 * table: a new farm gets its defaults, one small change is made, and the predicate is compared
 * with the expected answer. Other tests walk through member tables or property lists and compare a
 * predicate with the getters that read the same data. List inputs are comma-separated text with a
 * fixed number of entries, and the cases with a wrong count expect such a list to be treated as
 * empty.
 */
#include "farm/inputs/input_predicates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "farm/inputs/other_stock_items.h"

namespace tarvo::farm {
namespace {

// Builds a list of exactly count entries, filling up with zeros and dropping values beyond count:
// List({1, 1}, 4) gives "1,1,0,0". Passing a count that is one too small is how the tests make a
// list that readers ignore.
std::string List(const std::vector<int>& values, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ',';
    s += std::to_string(i < static_cast<int>(values.size()) ? values[i] : 0);
  }
  return s;
}

// Dereferences the child without a check, so the farm must already have a block. The table cases
// get theirs from SetDefaults.
TBlockV6& FirstBlock(TFarmDataV6& farm) { return *ChildOfClass<TBlockV6>(&farm, 0); }

// The index is zero-based, so 5 is the sixth month. The reference points into the farm's own child
// object and ends with the farm.
template <class Month>
Month& MonthOf(TBlockV6& block, int index) {
  return *ChildOfClass<Month>(&block, index);
}

// One predicate on a new farm after a small change: what the predicate should say.
struct PredicateCase {
  // Also becomes the last part of the test name, so it must be unique and use only letters, digits
  // and underscores.
  const char* name;
  // Runs on a farm that already has its defaults and may add children the predicate will look up.
  std::function<void(TFarmDataV6&)> change;
  std::function<bool(TFarmDataV6&)> predicate;
  bool expected;
};

// GoogleTest finds this through the argument's namespace and prints the name when a case fails;
// without it the message would show the raw bytes of the struct.
void PrintTo(const PredicateCase& c, std::ostream* os) { *os << c.name; }

class Predicates : public testing::TestWithParam<PredicateCase> {};

TEST_P(Predicates, OnANewFarm) {
  TFarmDataV6 farm(nullptr);
  // Must come before the change: it supplies the block the cases edit, and run afterwards it could
  // overwrite the value under test.
  farm.SetDefaults();
  GetParam().change(farm);
  EXPECT_EQ(GetParam().predicate(farm), GetParam().expected);
}

// For cases that ask whether the defaults alone already count as data.
auto Nothing = [](TFarmDataV6&) {};
// Source 0 is a real choice and counts as entered, while a new block does not count. The predicate
// therefore cannot use 0 to mean that no source was given.
auto IrrigationWater = [](TFarmDataV6& f) { return HasIrrigationWaterData(FirstBlock(f)); };
auto IrrigationMonth = [](TFarmDataV6& f) {
  return HasIrrigationMonthData(*MonthOf<TBlockMonthV6>(FirstBlock(f), 0).GetIrrManagement());
};
// Clover level 3 is the standard and counts as nothing entered; level 1 counts.
auto Pasture = [](TFarmDataV6& f) { return HasPastureData(FirstBlock(f)); };
auto Storage = [](TFarmDataV6& f) { return HasSupplementStorageData(f); };
auto Chemicals = [](TFarmDataV6& f) { return HasChemicalsData(f); };
auto Snow = [](TFarmDataV6& f) { return HasSnowData(FirstBlock(f)); };
// Needs a stored supplement on the farm, so each case that uses it adds one in its change.
auto StoredEntry = [](TFarmDataV6& f) { return HasSupplementEntry(*ChildOfClass<TSupStoredV6>(&f, 0)); };
auto OrganicMatter = [](TFarmDataV6& f) { return HasSoilOrganicMatterData(FirstBlock(f)); };
// A long-term value of 100 does not count as data even though it is not zero.
auto Dcd = [](TFarmDataV6& f) { return HasDCDData(*f.GetDCD()); };
auto FeedPad = [](TFarmDataV6& f) { return HasFeedPadData(f); };
auto Recon = [](TFarmDataV6& f) { return HasStockReconInputs(*f.GetStockRecon()); };
auto Capital = [](TFarmDataV6& f) { return HasCapitalData(*f.GetCapitalInputs()); };
auto OtherStock = [](TFarmDataV6& f) { return HasOtherStockData(*f.GetOtherStock()); };
auto WinterPad = [](TFarmDataV6& f) { return HasWinterPadData(*f.GetWinterPad(1)); };
auto SoilDescription = [](TFarmDataV6& f) { return HasSoilDescriptionData(*FirstBlock(f).GetSmapSibling()); };
// The flag says whether stock reconciliation is in use. With it, a herd percentage does not count
// as calving data, but a drying-off month still does; the pair of lambdas lets one change be tried
// both ways.
auto CalvingWithRecon = [](TFarmDataV6& f) { return HasCalvingDates(f, true); };
auto CalvingWithoutRecon = [](TFarmDataV6& f) { return HasCalvingDates(f, false); };

// Adds a supplement with a month child and its first two blocks ticked but no amount. That
// combination is not an entry, whereas ticked blocks without any month child are.
void AddStoredWithMonths(TFarmDataV6& f) {
  TSupStoredV6* s = f.AddNewChild<TSupStoredV6>();
  s->AddNewChild<TSupplementMonthV6>();
  s->GetBlockApplied()->BlockAppliedst = List({1, 1}, 30);
}

// Each row runs as its own test, named like EnteredOrNot/Predicates.OnANewFarm/NoCapital. The
// lambdas used in the rows are defined above in the same file, so they are initialised before the
// table is built.
INSTANTIATE_TEST_SUITE_P(
    EnteredOrNot, Predicates,
    testing::Values(
        PredicateCase{"NewBlockHasNoIrrigationWater", Nothing, IrrigationWater, false},
        PredicateCase{"IrrigationSourceZeroCounts", [](TFarmDataV6& f) { FirstBlock(f).irrsource = 0; },
                      IrrigationWater, true},
        PredicateCase{"IrrigationConcentrationCounts", [](TFarmDataV6& f) { FirstBlock(f).irrconcNa = 0.5; },
                      IrrigationWater, true},
        PredicateCase{"IrrigationInputMethodOneIsDefault",
                      [](TFarmDataV6& f) {
                        // Method 1 reads as nothing entered and method 2, in the next case, as
                        // data, so a plain test for nonzero would be wrong here.
                        MonthOf<TBlockMonthV6>(FirstBlock(f), 0).GetIrrManagement()->Inputmethod = 1;
                      },
                      IrrigationMonth, false},
        PredicateCase{"IrrigationInputMethodTwoCounts",
                      [](TFarmDataV6& f) {
                        MonthOf<TBlockMonthV6>(FirstBlock(f), 0).GetIrrManagement()->Inputmethod = 2;
                      },
                      IrrigationMonth, true},
        PredicateCase{"IrrigationFrostDegreeCounts",
                      [](TFarmDataV6& f) {
                        // A fraction below 1 counts, so the value must not be cut to a whole
                        // number before the test.
                        MonthOf<TBlockMonthV6>(FirstBlock(f), 0).GetIrrManagement()->FrostDegree = 0.5;
                      },
                      IrrigationMonth, true},
        PredicateCase{"CloverLevelThreeIsStandard", [](TFarmDataV6& f) { FirstBlock(f).Cloverlevel = 3; },
                      Pasture, false},
        PredicateCase{"CloverLevelOneCounts", [](TFarmDataV6& f) { FirstBlock(f).Cloverlevel = 1; }, Pasture,
                      true},
        PredicateCase{"StorageDefaultsAreNotData", Nothing, Storage, false},
        PredicateCase{"PaddockUtilisationFourChanged", [](TFarmDataV6& f) { f.UtilInPaddock4 = 2; }, Storage,
                      true},
        PredicateCase{"ChemicalsSummingToZero",
                      [](TFarmDataV6& f) {
                        // The amounts are added before the test: 5 - 5 = 0 reads as no data
                        // although two fields are filled.
                        f.AcidAlkali = 5;
                        f.OtherChem = -5;
                      },
                      Chemicals, false},
        PredicateCase{"ChemicalsEntered", [](TFarmDataV6& f) { f.SeedWeight = 2; }, Chemicals, true},
        PredicateCase{"CropBlockNeverHasSnow",
                      [](TFarmDataV6& f) {
                        // The block type decides first: on type 5 the snow value in the month is
                        // not considered.
                        FirstBlock(f).BlockType = 5;
                        MonthOf<TBlockMonthV6>(FirstBlock(f), 0).Snow = 2;
                      },
                      Snow, false},
        PredicateCase{"CutAndCarrySnow",
                      [](TFarmDataV6& f) {
                        FirstBlock(f).BlockType = 3;
                        // The snow type is enough without an amount, and it sits in the sixth
                        // month, so the search has to go past the first.
                        MonthOf<TBlockMonthV6>(FirstBlock(f), 5).SnowType = 1;
                      },
                      Snow, true},
        PredicateCase{"StoredTimingOnlyIsNoEntry", AddStoredWithMonths, StoredEntry, false},
        PredicateCase{"StoredBlocksWithoutTimingAreAnEntry",
                      [](TFarmDataV6& f) {
                        // Only the second block is ticked and there is no month child; the block
                        // choice alone makes this an entry.
                        f.AddNewChild<TSupStoredV6>()->GetBlockApplied()->BlockAppliedst = List({0, 1}, 30);
                      },
                      StoredEntry, true},
        PredicateCase{"StoredAmountWithTimingIsAnEntry",
                      [](TFarmDataV6& f) {
                        AddStoredWithMonths(f);
                        // The amount is the only difference from the timing-only case above, and
                        // it turns the answer to true.
                        ChildOfClass<TSupStoredV6>(&f, 0)->Amount = 4;
                      },
                      StoredEntry, true},
        PredicateCase{"OrganicMatterDefaults",
                      [](TFarmDataV6& f) {
                        // Potential 1 and status 3 are the neutral settings, so these nonzero
                        // values must not count. The next case sets them again to leave the pH as
                        // the only candidate.
                        FirstBlock(f).NImmobPotential = 1;
                        FirstBlock(f).OMstatus = 3;
                      },
                      OrganicMatter, false},
        PredicateCase{"OrganicMatterTinyPHIsZero",
                      [](TFarmDataV6& f) {
                        FirstBlock(f).NImmobPotential = 1;
                        FirstBlock(f).OMstatus = 3;
                        // The pH is compared with zero within a tolerance, so a rounding residue
                        // of this size is not an entry.
                        FirstBlock(f).pH = 1e-13;
                      },
                      OrganicMatter, false},
        PredicateCase{"DcdLongTermOneHundredIsNotData", [](TFarmDataV6& f) { f.GetDCD()->DCDLongterm = 100; },
                      Dcd, false},
        PredicateCase{"DcdAllStockFlagIsNotLookedAt",
                      [](TFarmDataV6& f) {
                        // Flags are numbered from 0. Flag 0 is skipped, so a list with only that
                        // one set gives no data.
                        f.GetDCD()->DCDstockst = "True,False,False,False,False,False,False,False,False";
                      },
                      Dcd, false},
        PredicateCase{"DcdStockFlagEight",
                      [](TFarmDataV6& f) {
                        // The ninth entry is flag 8, the last one, which checks the upper end of
                        // the search.
                        f.GetDCD()->DCDstockst = "False,False,False,False,False,False,False,False,True";
                      },
                      Dcd, true},
        PredicateCase{"FeedPadMonthGrid",
                      [](TFarmDataV6& f) {
                        // The 4 is in slot 14 of 24, so the search must go beyond the first twelve
                        // slots.
                        f.spadmonFeedPadDairy = List({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 24);
                      },
                      FeedPad, true},
        PredicateCase{"FeedPadGridOfWrongCount",
                      [](TFarmDataV6& f) { f.spadmonFeedPadDairy = List({5}, 23); }, FeedPad, false},
        PredicateCase{"NoCapital", Nothing, Capital, false},
        PredicateCase{"LastCapitalItem",
                      [](TFarmDataV6& f) {
                        f.GetCapitalInputs()->SCapital =
                            List({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, 18);
                      },
                      Capital, true},
        PredicateCase{"CapitalListOfWrongCount",
                      [](TFarmDataV6& f) { f.GetCapitalInputs()->SCapital = List({9}, 17); }, Capital, false},
        PredicateCase{"CapitalImprovement",
                      [](TFarmDataV6& f) {
                        f.GetCapitalInputs()->SCapitalImp = List({0, 0, 4}, 18);
                      },
                      Capital, true},
        PredicateCase{"CapitalImprovementBelowOneTruncatesToNothing",
                      [](TFarmDataV6& f) { f.GetCapitalInputs()->SCapitalImp = "0.5," + List({}, 17); },
                      Capital, false},
        PredicateCase{"EmptyStockReconciliation", Nothing, Recon, false},
        PredicateCase{
            "StockReconciliationPigNumbers",
            [](TFarmDataV6& f) { f.GetStockRecon()->GetOutDoorPigNumbers()->AverageGrowerSoldAge = 150; },
            Recon, true},
        PredicateCase{"StockReconciliationGoatAge",
                      [](TFarmDataV6& f) {
                        // Fifteen zeros, fourteen more and the 3 put the value in row 30, the last
                        // of the grid.
                        f.GetStockRecon()->stAgeStart_goat =
                            List({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
                                 30);
                      },
                      Recon, true},
        PredicateCase{"StockReconciliationSystemIsNotLookedAt",
                      [](TFarmDataV6& f) { f.GetStockRecon()->stSystem_dairy = List({2}, 30); }, Recon,
                      false},
        PredicateCase{"OtherStockNamedGoatItem",
                      [](TFarmDataV6& f) { f.GetOtherStock()->Namegoat10 = "Angora"; }, OtherStock, true},
        PredicateCase{"WinterPadMonthTime",
                      [](TFarmDataV6& f) { f.GetWinterPad(1)->sPadmonTime = "0,0,0,0,0,0,0,0,0,0,0,2.5"; },
                      WinterPad, true},
        PredicateCase{"WinterPadMonthProportion",
                      [](TFarmDataV6& f) { f.GetWinterPad(1)->sPadmonProp = "40,0,0,0,0,0,0,0,0,0,0,0"; },
                      WinterPad, true},
        PredicateCase{"WinterPadAnimalTypeIsNotData", Nothing, WinterPad, false},
        PredicateCase{"SoilDescriptionName",
                      [](TFarmDataV6& f) { FirstBlock(f).GetSmapSibling()->Siblingname = "Horotiu"; },
                      SoilDescription, true},
        PredicateCase{"SoilDescriptionCarbon",
                      [](TFarmDataV6& f) { FirstBlock(f).GetSmapSibling()->carbon = 0.4; }, SoilDescription,
                      true},
        PredicateCase{"HerdPercentWithReconciliation", [](TFarmDataV6& f) { f.CalvingHerdPercent2 = 40; },
                      CalvingWithRecon, false},
        PredicateCase{"HerdPercentWithoutReconciliation", [](TFarmDataV6& f) { f.CalvingHerdPercent2 = 40; },
                      CalvingWithoutRecon, true},
        PredicateCase{"DryingOffMonth", [](TFarmDataV6& f) { f.drymonth3 = 5; }, CalvingWithRecon, true}),
    [](const testing::TestParamInfo<PredicateCase>& info) { return std::string(info.param.name); });

// A plain TEST may share the name Predicates with the parameterised fixture because the
// instantiated suite carries the prefix EnteredOrNot/ and so counts as a different suite.
TEST(Predicates, ValueTables) {
  // The braces set the entries to zero, so the first check really sees an empty grid.
  MonthGrid grid{};
  EXPECT_FALSE(AnyMonthValue(grid));
  // The last month of the second row, with a value below 1: the search must cover both rows and
  // must not truncate.
  grid[1][11] = 0.1;
  EXPECT_TRUE(AnyMonthValue(grid));
  // The flag alone is enough, even with an empty grid.
  EXPECT_TRUE(HasGrazeOffData(true, MonthGrid{}));
  std::array<int32_t, 31> shares{};
  EXPECT_FALSE(AnyFlowContribution(shares, 0));
  // The second argument counts by itself while the shares are still zero.
  EXPECT_TRUE(AnyFlowContribution(shares, 2));
  shares[0] = 10;  // slot 0 is looked at too
  EXPECT_TRUE(AnyBlockContribution(shares));
  std::array<int32_t, 12> digest{};
  std::array<double, 12> me{};
  EXPECT_FALSE(HasMonthlyPastureQuality(digest, me));
  // Either list is enough: the digestibilities stay at zero here.
  me[6] = 11.0;
  EXPECT_TRUE(HasMonthlyPastureQuality(digest, me));
}

TEST(Predicates, FarmWetlandOutsideItsRangeIsNotDefined) {
  TFarmDataV6 farm(nullptr);
  farm.WetTypest = List({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 12);
  EXPECT_TRUE(IsWetlandDefined(farm, 12));
  EXPECT_FALSE(IsWetlandDefined(farm, 1));
  // Wetlands are numbered 1 to 12. The numbers on either side, 0 and 13, must answer false instead
  // of reading outside the list.
  EXPECT_FALSE(IsWetlandDefined(farm, 0));
  EXPECT_FALSE(IsWetlandDefined(farm, 13));
}

// Each of the five lists that define a farm wetland defines it on its own, at the wetland it names.
TEST(Predicates, EachWetlandListAloneDefinesTheWetland) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop body fill a different list of the farm in each round.
    std::string TFarmDataV6::*list;
  };
  const Case cases[] = {{"Condition", &TFarmDataV6::WetConditionst},
                        {"Type", &TFarmDataV6::WetTypest},
                        {"CatchArea", &TFarmDataV6::WetCatchAreast},
                        {"Convergence", &TFarmDataV6::WetConvergencest},
                        {"EffArea", &TFarmDataV6::WetEffAreast}};
  for (const Case& c : cases) {
    // A new farm each round leaves the other four lists untouched, so only the list under test can
    // define the wetland.
    TFarmDataV6 farm(nullptr);
    EXPECT_FALSE(IsWetlandDefined(farm, 5)) << c.name;
    // The fifth entry belongs to wetland 5. Wetland 4 must stay undefined, which would catch an
    // index that is off by one.
    farm.*c.list = List({0, 0, 0, 0, 2}, 12);
    EXPECT_TRUE(IsWetlandDefined(farm, 5)) << c.name;
    EXPECT_FALSE(IsWetlandDefined(farm, 4)) << c.name;
    farm.*c.list = List({0, 0, 0, 0, 2}, 11);  // a list of the wrong count reads 0 everywhere
    EXPECT_FALSE(IsWetlandDefined(farm, 5)) << c.name;
  }
}

TEST(Predicates, WetlandContributionsFromRatiosOrOffFarmTypes) {
  struct Case {
    const char* name;
    std::string ratios, offFarmTypes;
    bool expected;
  };
  // The ratio list needs 372 entries: 371 zeros plus ",7" fill just the last slot. With 371
  // entries the leading 7 is ignored, and the same holds for 11 off-farm types instead of 12.
  const Case cases[] = {
      {"NothingEntered", "", "", false},
      {"RatioOfLastSlot", List({}, 371) + ",7", "", true},
      {"RatiosOfTheWrongCount", List({7}, 371), "", false},
      {"OffFarmTypeOfLastWetland", "", List({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 12), true},
      {"OffFarmTypesOfTheWrongCount", "", List({1}, 11), false},
      {"ZeroRatiosAndZeroTypes", List({}, 372), List({}, 12), false},
  };
  for (const Case& c : cases) {
    TFarmDataV6 farm(nullptr);
    farm.WetBlockRatiost = c.ratios;
    farm.WetoffFarmTypest = c.offFarmTypes;
    EXPECT_EQ(HasWetlandContributionData(farm), c.expected) << c.name;
  }
}

// The mineral supplement inputs as the farm's getters of a kind give them.
bool MineralDataByGetters(const TFarmDataV6& f, int kind) {
  // These 18 inputs and the three rates below make up the 21 inputs of a kind that the next test
  // counts.
  const int32_t entries[] = {
      f.GetTotalSalt(kind),        f.GetTotalLimeFlour(kind),   f.GetTotalP(kind),
      f.GetTotalN(kind),           f.GetMgSource(kind),         f.GetMgWeek(kind),
      f.GetNaWeek(kind),           f.GetCaWeek(kind),           f.GetMgDustRate(kind),
      f.GetNaDustRate(kind),       f.GetCaDustRate(kind),       f.GetSaltBlockType(kind, 1),
      f.GetSaltBlockRate(kind, 1), f.GetSaltBlockType(kind, 2), f.GetSaltBlockRate(kind, 2),
      f.GetTotalMgCl(kind),        f.GetTotalMgSO4(kind),       f.GetTotalMgO(kind)};
  // The whole-number inputs count from 1 upwards, so -1 is no data here.
  for (int32_t v : entries)
    if (v >= 1) return true;
  // The rates count when they differ from 0, so -1 does count. This difference is why the next
  // test tries both 1 and -1.
  return f.GetMgRate(kind) != 0 || f.GetNaRate(kind) != 0 || f.GetCaRate(kind) != 0;
}

// Every integer property of the farm set alone, to 1 and to -1: the predicate of each kind says
// what the getters of that kind say.
TEST(Predicates, MineralSupplementDataAsTheGettersOfItsKind) {
  // Used only to list the properties; its list must be built before the count is read. The values
  // are written to other farms through each property's address function.
  TFarmDataV6 probe(nullptr);
  probe.BuildPropertyList();
  int countedOnce = 0;
  for (int i = 0; i < probe.PropertyCount(); ++i) {
    const platform::PropInfo& info = probe.PropertyInfo(i);
    // The value is written through an int32_t pointer below, so properties of another kind must be
    // skipped.
    if (info.kind != platform::PropKind::Int32) continue;
    for (int32_t value : {1, -1}) {
      TFarmDataV6 farm(nullptr);
      *static_cast<int32_t*>(info.address(&farm)) = value;
      for (int kind : {1, 2}) {
        EXPECT_EQ(HasMineralSupplementData(farm, kind), MineralDataByGetters(farm, kind))
            << info.name << " = " << value << ", kind " << kind;
        // Counting only at value 1 takes each input once; at -1 the three rates would be added a
        // second time.
        if (value == 1 && MineralDataByGetters(farm, kind)) ++countedOnce;
      }
    }
  }
  // Without this total the test would also pass if the property list were empty or both sides
  // overlooked the same input.
  EXPECT_EQ(countedOnce, 2 * 21);  // 21 inputs of each kind
}

// The member tables name every item of every kind in the getters' order.
TEST(Predicates, OtherStockItemTablesMatchTheGetters) {
  TOtherStockV6 o(nullptr);
  using namespace other_stock;
  auto nameOf = [](int n) { return std::to_string(n) + " head"; };
  for (int kind = 0; kind < kKinds; ++kind)
    for (int item = 0; item < kItems; ++item) {
      // The tables count from 0 and the getters from 1, so both loops must arrive at the same
      // number: kind 0, item 0 gives 100 + 0 + 1 = 101, which the second loop reads as kind 1,
      // item 1. All entries are written before any is read, so two table slots naming the same
      // member would show up as a wrong value.
      const int n = 100 * (kind + 1) + item + 1;
      o.*kNumbers[kind][item] = n;
      o.*kStockUnits[kind][item] = n + 0.5;
      o.*kNames[kind][item] = nameOf(n);
    }
  for (int kind = 1; kind <= kKinds; ++kind)
    for (int item = 1; item <= kItems; ++item) {
      const int n = 100 * kind + item;
      EXPECT_EQ(o.GetNumber(kind, item), n);
      EXPECT_EQ(o.GetStockUnits(kind, item), n + 0.5);
      EXPECT_EQ(o.GetName(kind, item), nameOf(n));
    }
}

// Any number counts; a name or stock units count only for the items the user names.
TEST(Predicates, OtherStockDataByItem) {
  using namespace other_stock;
  // One-based number of the first item the user names, for each kind. In the first kind item 4,
  // index 3, is not named by the user and item 5, index 4, is.
  constexpr int kFirstNamedItem[kKinds] = {5, 8, 3, 1};
  for (int kind = 0; kind < kKinds; ++kind)
    for (int item = 0; item < kItems; ++item) {
      const bool named = item + 1 >= kFirstNamedItem[kind];
      // Three separate objects, so that the number, the units and the name are each tested alone.
      TOtherStockV6 number(nullptr), units(nullptr), name(nullptr);
      number.*kNumbers[kind][item] = 1;
      units.*kStockUnits[kind][item] = 0.5;
      (name.*kNames[kind][item]).push_back('x');  // a one-letter name
      EXPECT_TRUE(HasOtherStockData(number)) << kind << " " << item;
      EXPECT_EQ(HasOtherStockData(units), named) << kind << " " << item;
      EXPECT_EQ(HasOtherStockData(name), named) << kind << " " << item;
    }
  EXPECT_FALSE(HasOtherStockData(TOtherStockV6(nullptr)));
}

// Months July..June are fields 3..14 of a grid row.
void SetRow(TStockReconV6& r, std::string TStockReconV6::*classList, int cls, int row,
            std::string TStockReconV6::*const (&months)[12], const std::vector<int>& numbers) {
  // Changes one row of a 30-entry text list and keeps the others, so repeated SetRow calls build
  // up a grid. An empty list first becomes 30 zeros; any other list must already hold 30 whole
  // numbers.
  auto put = [row](std::string& list, int value) {
    std::vector<int> v(30);
    if (list.empty()) list = List({}, 30);
    size_t start = 0;
    for (int i = 0; i < 30; ++i) {
      // For the last entry find returns npos, and substr then simply takes the rest of the text.
      // Adding 1 to npos wraps start to 0, which does no harm because the loop ends there.
      size_t end = list.find(',', start);
      v[i] = std::stoi(list.substr(start, end - start));
      start = end + 1;
    }
    // Rows are numbered from 1 and the vector from 0.
    v[row - 1] = value;
    list = List(v, 30);
  };
  put(r.*classList, cls);
  // Months beyond the given numbers are written as 0, so a second call for the same row replaces
  // all of its months.
  for (int m = 0; m < 12; ++m) put(r.*months[m], m < static_cast<int>(numbers.size()) ? numbers[m] : 0);
}

// July comes first because SetRow pairs the first number with the first member. The order of this
// table decides which month a test fills.
std::string TStockReconV6::*const kDairyMonths[12] = {
    &TStockReconV6::stNumberJuly_dairy,  &TStockReconV6::stNumberAug_dairy,
    &TStockReconV6::stNumberSept_dairy,  &TStockReconV6::stNumberOct_dairy,
    &TStockReconV6::stNumberNov_dairy,   &TStockReconV6::stNumberDec_dairy,
    &TStockReconV6::stNumberJan_dairy,   &TStockReconV6::stNumberFeb_dairy,
    &TStockReconV6::stNumberMarch_dairy, &TStockReconV6::stNumberApril_dairy,
    &TStockReconV6::stNumberMay_dairy,   &TStockReconV6::stNumberJune_dairy};
std::string TStockReconV6::*const kGoatMonths[12] = {
    &TStockReconV6::stNumberJuly_goat,  &TStockReconV6::stNumberAug_goat, &TStockReconV6::stNumberSept_goat,
    &TStockReconV6::stNumberOct_goat,   &TStockReconV6::stNumberNov_goat, &TStockReconV6::stNumberDec_goat,
    &TStockReconV6::stNumberJan_goat,   &TStockReconV6::stNumberFeb_goat, &TStockReconV6::stNumberMarch_goat,
    &TStockReconV6::stNumberApril_goat, &TStockReconV6::stNumberMay_goat, &TStockReconV6::stNumberJune_goat};

// Each text list of the reconciliation in turn holds one number in its last row, or a list of the
// wrong count: the predicate must say what the grid readers of the entered fields 1..19 say.
TEST(Predicates, StockReconInputsAgreeWithTheGridReaders) {
  using Reader = int32_t (TStockReconV6::*)(int32_t, int32_t) const;
  // The readers take the field first and then the row, both starting at 1.
  constexpr Reader kReaders[] = {&TStockReconV6::GetDairyValue, &TStockReconV6::GetSheepValue,
                                 &TStockReconV6::GetBeefValue, &TStockReconV6::GetDeerValue,
                                 &TStockReconV6::GetGoatValue};
  auto readersSeeANumber = [&](const TStockReconV6& r) {
    for (Reader read : kReaders)
      for (int field = 1; field <= 19; ++field)
        for (int row = 1; row <= 30; ++row)
          if ((r.*read)(field, row) > 0) return true;
    return false;
  };
  // Row 30 is the end of the grid, so a loop that stops one row early would miss the 7.
  std::vector<int> lastRow(30, 0);
  lastRow[29] = 7;
  int listsLookedAt = 0, listsSeen = 0;
  for (const PropInfo& prop : TStockReconV6::StaticClass().own) {
    // The address is cast to a string pointer below, so only text properties may get that far.
    if (prop.kind != PropKind::Text) continue;
    for (const std::string& text : {List(lastRow, 30), List({7}, 29), std::string("0,$1F")}) {
      TFarmDataV6 farm(nullptr);
      farm.SetDefaults();
      TStockReconV6& recon = *farm.GetStockRecon();
      *static_cast<std::string*>(prop.address(&recon)) = text;
      const bool expected = readersSeeANumber(recon);
      EXPECT_EQ(HasStockReconInputs(recon), expected) << prop.name << " = " << text;
      listsSeen += expected;
    }
    ++listsLookedAt;
  }
  // Confirms that the loop really went over all 115 lists, 23 for each of the five kinds of stock.
  // Four lists of each kind lie outside the fields 1 to 19 and must not count.
  EXPECT_EQ(listsLookedAt, 5 * 23);
  EXPECT_EQ(listsSeen, 5 * 19);  // only the full list of each entered field counts
}

TEST(StockReconCounts, MeanOfNonZeroMonthsTimesRows) {
  TFarmDataV6 farm(nullptr);
  TStockReconV6& r = *farm.GetStockRecon();
  r.Count_Dairy = 55;  // a stale count is replaced
  CalcStockReconCounts(r);
  EXPECT_EQ(r.Count_Dairy, 0.0);
  EXPECT_EQ(r.Count_goatRep, 0.0);

  const std::vector<int> halfYear = {100, 100, 100, 100, 100, 100};
  // Class 1 in row 1 with six months of 100. Only months above zero enter the mean; over the whole
  // year it would be 50.
  SetRow(r, &TStockReconV6::stClass_dairy, 1, 1, kDairyMonths, halfYear);
  CalcStockReconCounts(r);
  EXPECT_EQ(r.Count_Dairy, 100.0);  // 600 / 6 x 1
  // Row 1 stays in the list and class 5 counts with class 1. The mean is taken over the months of
  // both rows and then multiplied by the two rows.
  SetRow(r, &TStockReconV6::stClass_dairy, 5, 2, kDairyMonths, halfYear);
  CalcStockReconCounts(r);
  EXPECT_EQ(r.Count_Dairy, 200.0);  // 1200 / 12 x 2

  // Class 6 goes to the replacements: (30 + 30) / 2 x 1 = 30, with the zero months between them
  // left out.
  SetRow(r, &TStockReconV6::stClass_dairy, 6, 3, kDairyMonths, {30, 0, 0, 30});
  // Only June is filled, so the divisor is 1 and the mean is the 12 itself.
  SetRow(r, &TStockReconV6::stClass_goat, 2, 4, kGoatMonths, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12});
  SetRow(r, &TStockReconV6::stClass_goat, 3, 5, kGoatMonths, {8, 8});
  CalcStockReconCounts(r);
  EXPECT_EQ(r.Count_Dairyrepl, 30.0);
  EXPECT_EQ(r.Count_goats, 12.0);
  EXPECT_EQ(r.Count_goatRep, 8.0);
}

TEST(StockReconCounts, RowsWithoutAClassAddNothing) {
  // A row with numbers but no class belongs to no kind, so the averages of the kinds stay those
  // of their own rows.
  TFarmDataV6 farm(nullptr);
  TStockReconV6& r = *farm.GetStockRecon();
  SetRow(r, &TStockReconV6::stClass_dairy, 4, 1, kDairyMonths, {50, 50});
  // If this row were added to the replacements, the count would become 600 / 3 x 2 = 400 instead
  // of 50.
  SetRow(r, &TStockReconV6::stClass_dairy, 0, 2, kDairyMonths, {500});
  SetRow(r, &TStockReconV6::stClass_goat, 1, 1, kGoatMonths, {20});
  SetRow(r, &TStockReconV6::stClass_goat, 0, 2, kGoatMonths, {900, 900});
  CalcStockReconCounts(r);
  EXPECT_EQ(r.Count_Dairyrepl, 50.0);
  EXPECT_EQ(r.Count_goats, 20.0);
  // Shows that a goat row with class 0 does not end up among the replacements either.
  EXPECT_EQ(r.Count_goatRep, 0.0);
}

TEST(StockReconCounts, FirstAndLastMonthListsAloneCount) {
  TFarmDataV6 farm(nullptr);
  TStockReconV6& r = *farm.GetStockRecon();
  std::vector<int> lastRow(30, 0);
  lastRow[29] = 40;
  // Sheep and beef get a count from the numbers alone, with no class set, unlike the dairy and
  // goat rows above.
  r.stNumberJune_sheep = List(lastRow, 30);
  r.stNumberJuly_beef = List({10}, 30);
  // Two classed rows have no month above zero to divide by, so the count has to be 0; a quotient
  // of 0 / 0 would not compare equal to it.
  r.stClass_deer = List({1, 1}, 30);  // classes without numbers
  CalcStockReconCounts(r);
  EXPECT_EQ(r.Count_sheep, 40.0);
  EXPECT_EQ(r.Count_beef, 10.0);
  EXPECT_EQ(r.Count_deer, 0.0);
}

}  // namespace
}  // namespace tarvo::farm
