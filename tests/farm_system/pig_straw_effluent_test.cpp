/*
 * Checks how straw and indoor excreta of outdoor pigs are quantified and where they end up.
 * CalcPigStraw and CalcPigBarnStraw fill a TPigStraw, which RoutePigStrawAndBarn combines with the
 * barn and village excreta and divides among spreading, liquid, sludge, discharge and export. The
 * outcome is read from the results object and from the global effluent tables, which the fixture
 * resets before each test. Many checks use nutrient 2 (P), which has no gaseous loss, so that the
 * split itself is visible.
 */
#include "farm/system/pig_straw_effluent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "farm/data/product_tables.h"
#include "farm/system/effluent_steps.h"
#include "farm/system/farm_effluent.h"

namespace tarvo::farm {
namespace {

std::string Months(int pct) {
  std::string s = std::to_string(pct);
  for (int m = 1; m < 12; ++m) {
    s.push_back(',');
    s.append(std::to_string(pct));
  }
  return s;
}

// Wheat straw: 85 % dry matter, 0.64 % N, 0.07 % P.
constexpr double kDm = 0.85, kN = 0.0064, kP = 0.0007;

// The growing herd is 200 pigs at 10 kg DM of straw each, so the shares of 0.5, 0.3 and 0.2 give
// 1000, 600 and 400 kg.
class PigStrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillSupplementFeedTable(); }
  void SetUp() override {
    EffluentDestinations = TEffluentDestinations{};
    EffluentGaseousN.Fill(0.0);
    EffluentLossN.Fill(0.0);
    pigs.NumberSows = 100;
    herd.GrowingHerd = 200;
    herd.WeanerShare = 0.5;
    herd.GrowerShare = 0.3;
    herd.FinisherShare = 0.2;
  }
  TOutDoorPigNumbersV6 pigs{nullptr};
  TPigStrawHerd herd;
  TPigStraw straw;
  TPigEffluentResults results;
};

TEST_F(PigStrawTest, StrawByGroupWithDefaultAndEnteredRates) {
  struct Case {
    int perSow;
    double sowStraw;  // kg DM
  };
  // An entry of 0 stands for the default of 140 kg per sow, taken as fresh weight: 100 x 140 x
  // 0.85 = 11900 kg DM. An entered 200 gives 17000.
  for (const Case c : {Case{0, 100 * 140 * kDm}, Case{200, 100 * 200 * kDm}}) {
    pigs.StrawperSow = c.perSow;
    CalcPigStraw(pigs, herd, straw);
    // Slot 0 is padding so that the index is the group. The sow straw goes 10, 5, 15 and 70 % to
    // groups 5, 6, 7 and 10, which uses it up; the growing groups do not depend on the rate per
    // sow.
    const double expected[11] = {
        0, 0, 1000, 600, 400, c.sowStraw * 0.1, c.sowStraw * 0.05, c.sowStraw * 0.15, 0, 0, c.sowStraw * 0.7};
    double total = 0.0;
    for (int g = 1; g <= kPigGroups; ++g) {
      EXPECT_NEAR(straw.ByGroup(g), expected[g], 1e-9) << c.perSow << " group " << g;
      total += expected[g];
    }
    EXPECT_NEAR(straw.Nutrients(1), total * kN, 1e-9);
    EXPECT_NEAR(straw.NutrientsByGroup(10, 2), expected[10] * kP, 1e-9);
  }
}

TEST_F(PigStrawTest, TimeOffReducesStrawOfTheGroupsReadingTheList) {
  pigs.WeanersOffst = Months(10);  // growing herd, 120 %-months off
  pigs.BoarsOffst = Months(50);    // read by the gilts
  pigs.LactatingSowsOffst = Months(100);
  CalcPigStraw(pigs, herd, straw);
  const double sow = 100 * 140 * kDm;
  // Half the time off halves the group's straw: 11900 x 0.1 x 0.5 = 595 kg.
  EXPECT_NEAR(straw.ByGroup(2), 1000 * 0.9, 1e-9);
  EXPECT_NEAR(straw.ByGroup(5), sow * 0.1 * 0.5, 1e-9);
  EXPECT_NEAR(straw.ByGroup(6), 0.0, 1e-9);  // list 1 is read by the dry sows and boars
  EXPECT_NEAR(straw.ByGroup(10), sow * 0.7, 1e-9);
}

TEST_F(PigStrawTest, EmptyHerdGivesZerosWithoutNaN) {
  TOutDoorPigNumbersV6 none(nullptr);
  // Bedding and a time-off list are switched on so that the barn calculations have work to do
  // although there are no pigs.
  none.BeddingInBarn = true;
  none.GiltsOffst = Months(30);
  CalcPigStraw(none, TPigStrawHerd{}, straw);
  CalcPigBarnStraw(none, TPigStrawHerd{}, straw);
  TPigInsideExcreta inside;
  RoutePigStrawAndBarn(none, straw, inside, results);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(straw.Nutrients(n), 0.0);
    EXPECT_EQ(straw.BarnNutrients(n), 0.0);
    // NaN carries through addition, so one check on the sum covers the three amounts.
    EXPECT_FALSE(std::isnan(results.StrawSolidsSpread(n) + results.Liquid(n) + results.SludgeSpread(n)));
  }
}

TEST_F(PigStrawTest, BarnBeddingFromHighestMonthOfEachList) {
  herd.Lactating = 20;
  herd.PigletsPerWeek = 50;
  pigs.GiltsOffst = "0,40,10,0,0,0,0,0,0,0,0,0";  // list 3: lactating sows
  pigs.WeanersOffst = "10,0,0,0,0,0,0,0,0,0,0,0";
  CalcPigBarnStraw(pigs, herd, straw);
  EXPECT_EQ(straw.BarnDryMatter, 0.0);  // no bedding in the barn
  pigs.BeddingInBarn = true;
  CalcPigBarnStraw(pigs, herd, straw);
  // The peak month counts, not the sum or the mean: 40 % of 20 sows and 10 % of 50 piglets, at 10
  // kg each, make 130 kg of straw or 110.5 kg DM.
  const double dm = (0.4 * 20 * 10 + 0.1 * 50 * 10) * kDm;
  EXPECT_NEAR(straw.BarnDryMatter, dm, 1e-9);
  EXPECT_NEAR(straw.BarnNutrients(1), dm * kN, 1e-9);
}

TEST_F(PigStrawTest, StrawOptionsAndStoredShare) {
  struct Case {
    bool two;
    int prop, disposal1, disposal2;
    double option2, stored;
  };
  // Disposal codes 3 and 4 pass through storage, 1 and 2 do not. With 30 % in option 2, codes 4
  // and 1 store the 70 % of option 1, while codes 2 and 3 store the other 30 %. The first case
  // shows that the percentage is ignored when there is only one option.
  const Case cases[] = {{false, 50, 3, 3, 0.0, 1.0}, {true, 100, 3, 1, 1.0, 0.0}, {true, 100, 1, 4, 1.0, 1.0},
                        {true, 30, 4, 1, 0.3, 0.7},  {true, 30, 2, 3, 0.3, 0.3},  {true, 30, 1, 2, 0.3, 0.0}};
  for (const Case& c : cases) {
    pigs.Has2StrawOptions = c.two;
    pigs.PropOption2 = c.prop;
    pigs.StrawDisposal = c.disposal1;
    pigs.StrawDisposal2 = c.disposal2;
    // Starting at -1 reveals an output that is not written.
    double o1 = -1, o2 = -1;
    StrawOptionShares(pigs, o1, o2);
    EXPECT_NEAR(o2, c.option2, 1e-12) << c.prop;
    EXPECT_NEAR(o1 + o2, 1.0, 1e-12);
    EXPECT_NEAR(StoredStrawShare(pigs), c.stored, 1e-12) << c.prop << " " << c.disposal1 << c.disposal2;
  }
}

TEST_F(PigStrawTest, AllStrawThroughOptionTwo) {
  pigs.Has2StrawOptions = true;
  pigs.PropOption2 = 100;
  pigs.StrawDisposal = 4;  // would export option 1
  pigs.StrawDisposal2 = 3;
  CalcPigStraw(pigs, herd, straw);
  RoutePigStrawAndBarn(pigs, straw, TPigInsideExcreta{}, results);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_NEAR(results.StrawSolidsSpread(n), straw.Nutrients(n), 1e-9) << n;
    EXPECT_EQ(results.StrawExported(n), 0.0);
    EXPECT_NEAR(EffluentDestinations.SolidsSpread(kPigAnimalType, n), straw.Nutrients(n), 1e-9);
  }
}

TEST_F(PigStrawTest, StoredStrawLosesNInStorage) {
  pigs.StrawDisposal = 4;
  pigs.TimeStorage = 1;
  pigs.StrawStorage = 3;  // open storage
  CalcPigStraw(pigs, herd, straw);
  RoutePigStrawAndBarn(pigs, straw, TPigInsideExcreta{}, results);
  const double n = straw.Nutrients(1);
  // One month of storage volatilises 15 % and loses small denitrified and N2O parts. Leaching of
  // 0.05 / 12 is also taken on the starting amount, so about 84.2 % of the N is exported.
  const double gaseous = n * (0.15 + 1.0 / 300 + 1.0 / 3000);
  EXPECT_NEAR(results.StrawExported(1), n - gaseous - n * 0.05 / 12, 1e-9);
  EXPECT_NEAR(results.StrawExported(3), straw.Nutrients(3) * (1 - 0.1 / 12), 1e-9);
  EXPECT_NEAR(results.StrawExported(2), straw.Nutrients(2), 1e-12);  // P does not leach
  EXPECT_EQ(results.StrawSolidsSpread(1), 0.0);
}

TEST_F(PigStrawTest, NoTimeOffMeansNoBarnRouting) {
  TPigInsideExcreta inside;
  inside.Barn.Fill(5.0);
  pigs.BarnEffManagement = 2;
  RoutePigStrawAndBarn(pigs, straw, inside, results);
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(results.Liquid(n) + results.Discharged(n) + results.LiquidExported(n), 0.0);
  pigs.DrySowsOffst = Months(5);
  // The list works as a switch: 5 % of time off still routes the whole 5 kg, because inside.Barn
  // already holds the indoor amount. P arrives in full, while N loses 2 %.
  RoutePigStrawAndBarn(pigs, straw, inside, results);
  EXPECT_NEAR(results.Liquid(2), 5.0, 1e-12);
  EXPECT_NEAR(results.Liquid(1), 5.0 * 0.98, 1e-12);
}

TEST_F(PigStrawTest, BarnEffluentByManagementCode) {
  // P of 1 kg, sludge exported.
  struct Case {
    int code;
    double liquid, discharged, exported, sludge;
  };
  // Each row adds up to the 1 kg put in, so nothing vanishes on the way. The same results object
  // is used for every code, so each call must replace the amounts of the one before.
  const Case cases[] = {{2, 1.0, 0, 0, 0},   {1, 0, 0.3, 0, 0.7}, {3, 0.7, 0, 0, 0.3}, {4, 0.97, 0, 0, 0.03},
                        {5, 0.3, 0, 0, 0.7}, {6, 0, 0, 1.0, 0},   {7, 0.7, 0, 0, 0.3}};
  pigs.DrySowsOffst = Months(5);
  pigs.BarnSludge = 2;
  TPigInsideExcreta inside;
  inside.Barn(2) = 1.0;
  for (const Case& c : cases) {
    pigs.BarnEffManagement = c.code;
    RoutePigStrawAndBarn(pigs, straw, inside, results);
    EXPECT_NEAR(results.Liquid(2), c.liquid, 1e-12) << c.code;
    EXPECT_NEAR(results.Discharged(2), c.discharged, 1e-12) << c.code;
    EXPECT_NEAR(results.LiquidExported(2), c.exported, 1e-12) << c.code;
    EXPECT_NEAR(results.SludgeExported(2), c.sludge, 1e-12) << c.code;
    EXPECT_EQ(results.SludgeSpread(2), 0.0);
  }
}

TEST_F(PigStrawTest, TwoPondBarnNLosesAtPondAndSludgeStages) {
  pigs.DrySowsOffst = Months(5);
  pigs.BarnEffManagement = 1;
  TPigInsideExcreta inside;
  inside.Barn(1) = 1.0;
  RoutePigStrawAndBarn(pigs, straw, inside, results);
  // The ponds lose 0.3 and then 0.3 of the remaining 0.7, or 0.21, which makes 0.51. Of the 0.49
  // left, 0.343 is discharged and 0.147 becomes sludge, which loses another 35 % before spreading.
  const double afterPond = 1.0 - 0.51;
  EXPECT_NEAR(results.Discharged(1), afterPond * 0.7, 1e-12);
  EXPECT_NEAR(results.SludgeSpread(1), afterPond * 0.3 * 0.65, 1e-12);
  EXPECT_NEAR(EffluentGaseousN(kPigAnimalType, 3, 1), 0.3, 1e-12);
  EXPECT_NEAR(EffluentGaseousN(kPigAnimalType, 3, 2), 0.21, 1e-12);
  EXPECT_NEAR(EffluentGaseousN(kPigAnimalType, 5, 1), afterPond * 0.3 * 0.35, 1e-12);
}

TEST_F(PigStrawTest, BeddedBarnSendsBeddingAndExcretaToSolids) {
  pigs.DrySowsOffst = Months(5);
  pigs.BeddingInBarn = true;
  pigs.StrawDisposalBarn = 1;
  TPigStraw bedded;
  bedded.BarnNutrients(2) = 2.0;
  TPigInsideExcreta inside;
  inside.Barn(2) = 1.0;
  RoutePigStrawAndBarn(pigs, bedded, inside, results);
  // With bedding, the 1 kg of excreta joins the 2 kg in the straw and leaves as solids, so no
  // liquid remains.
  EXPECT_NEAR(results.StrawSolidsSpread(2), 3.0, 1e-12);
  EXPECT_EQ(results.Liquid(2), 0.0);
  pigs.StrawDisposalBarn = 2;
  RoutePigStrawAndBarn(pigs, bedded, inside, results);
  EXPECT_NEAR(results.StrawExported(2), 3.0, 1e-12);
}

TEST_F(PigStrawTest, ExportedVillageEffluentIsSplitByMonth) {
  pigs.VillageEffluent = 6;
  TPigInsideExcreta inside;
  // 365 kg makes 1 kg a day, so each month's share equals its number of days: 31 in January, 28 in
  // February. No time-off list is needed for the village.
  inside.Village(1) = 365.0;
  inside.Village(2) = 10.0;
  RoutePigStrawAndBarn(pigs, straw, inside, results);
  EXPECT_NEAR(results.LiquidExported(1), 365.0, 1e-9);
  EXPECT_NEAR(results.LiquidExported(2), 10.0, 1e-9);
  double sum = 0.0;
  for (int m = 1; m <= 12; ++m) sum += results.ExportedNByMonth(m);
  EXPECT_NEAR(sum, 365.0, 1e-9);
  EXPECT_NEAR(results.ExportedNByMonth(2), 28.0, 1e-9);
  EXPECT_NEAR(EffluentDestinations.ExportedNByMonth(kPigAnimalType, 1), 31.0, 1e-9);
  EXPECT_NEAR(EffluentDestinations.LiquidExported(kPigAnimalType, 2), 10.0, 1e-9);
}

TEST_F(PigStrawTest, VillageTwoPondsSludgeFollowsPondSlurryCode) {
  pigs.VillageEffluent = 1;
  TPigInsideExcreta inside;
  inside.Village(2) = 1.0;
  for (int slurry : {1, 2}) {
    pigs.VillagePondSlurry = slurry;
    RoutePigStrawAndBarn(pigs, straw, inside, results);
    EXPECT_NEAR((slurry == 2 ? results.SludgeExported : results.SludgeSpread)(2), 0.7, 1e-12);
    EXPECT_NEAR(results.Discharged(2), 0.3, 1e-12);
  }
}

TEST(EffluentStepsTest, StorageNLossesByMonths) {
  EffluentGaseousN.Fill(0.0);
  struct Case {
    int months;
    double volatilised, denitrified, n2o;
  };
  // The losses are fractions of the starting amount. After 24 months 0.32 is volatilised; six more
  // months add 0.01 to that, 0.005 to denitrification and 0.00005 to N2O.
  const Case cases[] = {
      {0, 0, 0, 0},
      {1, 0.15, 1.0 / 300, 1.0 / 3000},
      {24, 0.15 + 0.09 + 0.045 + 21 * 0.015 / 9, 1.0 / 300 + 2.0 / 600 + 0.09 + 0.05,
       1.0 / 3000 + 2.0 / 6000 + 0.009 * 9 / 11 + 0.005},
      {30, 0.15 + 0.09 + 0.045 + 27 * 0.015 / 9, 1.0 / 300 + 2.0 / 600 + 0.09 + 0.05 + 0.005,
       1.0 / 3000 + 2.0 / 6000 + 0.009 * 9 / 11 + 0.005 + 0.00005}};
  for (const Case& c : cases) {
    // StorageLoss reduces the amount in place, so each case starts again from 1.
    double amount = 1.0;
    StorageLoss(kPigAnimalType, 1, c.months, 1, amount);
    EXPECT_NEAR(amount, 1.0 - c.volatilised - c.denitrified - c.n2o, 1e-12) << c.months;
  }
}

}  // namespace
}  // namespace tarvo::farm
