/*
 * Checks the functions that supply farm inputs left empty by the user, comparing them with fixed
 * numbers. An argument that may be entered is 0 when it is not, so many checks come in pairs: 0
 * brings out the default, and a value is expected to win over it. Results come back as return
 * values, through reference arguments or in a struct. The tests share no state, but inside a test
 * an output variable is often reused, so a later call must overwrite what an earlier one left.
 */
#include "farm/inputs/input_defaults.h"

#include <gtest/gtest.h>

#include "farm/science/runoff_growth.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {
namespace {

TEST(InputDefaults, AnimalDatesAndRates) {
  EXPECT_EQ(DefaultWeaningDay(4, 288), 91);  // 288 + 168 - 365
  // The default birth day feeds the weaning default: 258 + 84 = 342, which needs no wrap at the
  // year end.
  EXPECT_EQ(DefaultWeaningDay(3, DefaultBirthDay(3)), 342);
  EXPECT_EQ(DefaultWeaningDay(5, 265), 365);  // 365 itself stays in the year
  EXPECT_EQ(DefaultBirthDay(3), 258);
  EXPECT_EQ(DefaultBirthDay(4), 288);
  EXPECT_EQ(DefaultBirthDay(6), 196);
  EXPECT_EQ(DefaultDeerBirthDay(1), 1);
  EXPECT_EQ(DefaultDeerBirthDay(2), 335);
  EXPECT_EQ(DefaultReplacementRate(1), 23);
  EXPECT_EQ(DefaultBirthPercent(4), 83);
  EXPECT_DOUBLE_EQ(MaleMatureWeight(4, 500), 1.3902 * 500 + 9.8131);
  EXPECT_DOUBLE_EQ(DeerMaleMatureWeight(4, 100), 133);
  EXPECT_DOUBLE_EQ(DeerMaleMatureWeight(1, 100), 3.0442 * 100 - 61.253);
  EXPECT_EQ(GetClass7MatureWeight(5, 100), 0);
  int32_t day = 0, length = 0;
  // Month 8 and day 10 set the start here: 212 days lie before August, and 212 + 10 = 222.
  GetGoatLactationDates(1, 0, 8, day, length, 10);
  EXPECT_EQ(day, 222);  // 10 August
  EXPECT_EQ(length, 270);
  GetGoatLactationDates(2, 250, 0, day, length, 10);
  EXPECT_EQ(day, 196);
  EXPECT_EQ(length, 365);
}

TEST(InputDefaults, IndexesOutsideTheirTablesGiveFallbacks) {
  EXPECT_EQ(DefaultReplacementRate(7), 0);
  EXPECT_EQ(DefaultBirthDay(0), 0);
  EXPECT_EQ(DefaultCalvingDayOfRegion(0), 0);
  EXPECT_EQ(DefaultCalvingDayOfRegion(18), 0);
  EXPECT_EQ(MilkYieldFromSolids(400, 0, 5), 0);
  EXPECT_EQ(MilkYieldFromSolids(400, 4500, 0), 4500);  // an entered yield needs no breed
  // A town outside 1..30 leaves the region that was passed in, so the fallback is 6 and not 0.
  EXPECT_EQ(RegionOfTown(6, 31), 6);
  EXPECT_EQ(RegionOfTown(6, -1), 6);
  EXPECT_EQ(SumNutrientsByCloverLevel(6, PerNutrient{}), 0.0);
  // The fallback for an unlisted soil group is 10, unlike the zeros that most lookups here give.
  EXPECT_EQ(EstimatePESoTest(9, 0, 0, 0), 10);
  EXPECT_EQ(DefaultTopsoilClay(25, 0, 0, 0, 0, 0), 0);
  int32_t pet = 0, annual = 0, rain = 0;
  ClimateClassDefaults(18, 1, 0, pet, annual, rain, 100);
  EXPECT_EQ(pet + annual + rain, 0);
  PerNutrient tests;
  DefaultSoilTestValues(1, 1, 0, tests);  // no soil group: only the sulphate estimate
  EXPECT_EQ(tests(2), 0.0);
  EXPECT_EQ(tests(4), 10.0);
  DairyHerdDefaults none = CalcDairyHerdDefaults(0, 400, 0, 9, 0, 0, 0, 0);
  EXPECT_EQ(none.MilkYield, 0);
  EXPECT_EQ(none.CalvingDay, 0);
}

TEST(InputDefaults, TownsBelongToTheirRegions) {
  // Town n reads entry n - 1. The region passed in is 3, so a town that fell through to the
  // fallback would fail everywhere except at town 5, whose region really is 3.
  const int32_t region[] = {1,  1,  2,  4,  3,  4,  10, 5,  7,  10, 8,  8,  10, 9,  12,
                            13, 11, 14, 11, 14, 17, 17, 14, 15, 17, 15, 15, 15, 16, 14};
  for (int town = 1; town <= 30; ++town)
    EXPECT_EQ(RegionOfTown(3, town), region[town - 1]) << "town " << town;
  EXPECT_EQ(RegionOfTown(3, 0), 3);
}

TEST(InputDefaults, OrganicSulphurTest) {
  EXPECT_EQ(EstimatePESoTest(6, 0, 3000, 0), 20);    // 36.3 x 0.3 + 9.2 = 20.09
  // The test value of 30 enters the formula as 20, so the result stops at 23 instead of following
  // the input up.
  EXPECT_EQ(EstimatePESoTest(2, 0, 0, 30), 23);      // (20 + 0.012) / 0.884 = 22.6
  EXPECT_EQ(EstimatePESoTest(1, 0, 300000, 0), 25);  // capped
  EXPECT_EQ(EstimatePESoTest(4, 7, 3000, 30), 7);    // entered
  EXPECT_EQ(EstimatePESoTest(4, 0, 0, 0), 13);
}

TEST(InputDefaults, ClimateCategories) {
  struct Case {
    int32_t region, topography;
    double pet, coast;
    int32_t petSeason, annual, rain;  // after the call, all entered as 0
  };
  // A PET above 0 picks the annual category by its limits, as 650 and 651 show. A PET of 0 leaves
  // the choice to region, topography and distance from the coast.
  const Case cases[] = {
      {1, 1, 650, 100, 1, 2, 3},  // 650 mm is still category 2
      {1, 1, 651, 100, 1, 3, 3}, {1, 1, 951, 100, 1, 5, 3},
      {14, 2, 0, 100, 2, 3, 2},                             // region 14 on rolling land
      {14, 1, 0, 100, 2, 4, 2},  {10, 3, 0, 100, 2, 4, 2},  // region 10 on steep land
      {12, 1, 0, 10, 2, 4, 3},                              // near the coast
      {15, 1, 0, 10, 2, 3, 2},
  };
  for (const Case& c : cases) {
    // The three categories are both input and output. They must start at 0 for each case, because
    // a nonzero value would be taken as entered.
    int32_t pet = 0, annual = 0, rain = 0;
    ClimateClassDefaults(c.region, c.topography, c.pet, pet, annual, rain, c.coast);
    EXPECT_EQ(pet, c.petSeason) << c.region << " " << c.pet;
    EXPECT_EQ(annual, c.annual) << c.region << " " << c.pet;
    EXPECT_EQ(rain, c.rain) << c.region << " " << c.pet;
  }
  int32_t pet = 3, annual = 1, rain = 1;  // entered categories stay, except a classed PET
  ClimateClassDefaults(2, 1, 700, pet, annual, rain, 5);
  EXPECT_EQ(pet, 3);
  // A PET of 700 lies above the 650 limit, so category 3 replaces the entered 1.
  EXPECT_EQ(annual, 3);
  EXPECT_EQ(rain, 1);
  EXPECT_EQ(DefaultHydrophobicCondition(5, 1, 1200, 0), 1);
  EXPECT_EQ(DefaultHydrophobicCondition(10, 0, 1200, 0), 2);
  EXPECT_EQ(DefaultHydrophobicCondition(5, 3, 800, 0), 3);
  // The last argument is the entered condition: 2 wins over the 3 that the same site gives by
  // default.
  EXPECT_EQ(DefaultHydrophobicCondition(5, 3, 800, 2), 2);
}

TEST(InputDefaults, SoilValues) {
  // Exact comparison suits these doubles because the literal should come back unchanged; computed
  // results use EXPECT_DOUBLE_EQ, which allows rounding in the last bits.
  EXPECT_EQ(DefaultSoilPH(true, 6, 0), 5.7);
  EXPECT_EQ(DefaultSoilPH(false, 6, 0), 5.7);
  EXPECT_EQ(DefaultSoilPH(true, 1, 0), 5.8);
  EXPECT_EQ(DefaultSoilPH(true, 1, 6.1), 6.1);
  EXPECT_EQ(DefaultSoilCarbon(6, 0, 0, 0, 0, 0), 31.37);
  EXPECT_EQ(DefaultSoilCarbon(6, 0, 0, 4.2, 0, 0), 4.2);
  EXPECT_EQ(DefaultTopsoilClay(2, 0, 0, 0, 0, 0), 38);
  EXPECT_EQ(DefaultTopsoilClay(2, 0, 0, 17, 0, 0), 17);
  EXPECT_EQ(DefaultSubsoilClay(3, 2, 0, 0, 0, 0), 38);
  EXPECT_EQ(DefaultSubsoilClay(1, 0, 7, 0, 0, 0), 12);
  // Not a class soil: the soil table (here its typical value) stands instead.
  EXPECT_EQ(DefaultSubsoilClay(1, 0, 3, 0, 0, 27), 27);
}

TEST(InputDefaults, PastureQualityAndStructure) {
  PerMonth me;
  Table<int32_t, kMonthDim> digest;
  DefaultMonthlyPastureDigestibility(0, 0, me, digest);  // no zone, pasture type 1
  EXPECT_DOUBLE_EQ(me(1), 10.65);
  EXPECT_EQ(digest(1), 72);  // 10.65 x 100 / 18.45 / 0.8 = 72.2
  // The arrays still hold the first result, with 10.65 in month 1, so the loop also shows that the
  // call rewrites the months.
  DefaultMonthlyPastureDigestibility(12, 6, me, digest);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(me(m), 10.6) << m;
  EXPECT_EQ(DefaultSoilValue27(0, 2, 0.6, 4, 20, 50, 0), 0.6);
  // An entered value comes first, then the index from the bounds 4 and 20, then the soil parameter
  // when both bounds are 0. Calling the helpers for the expected values pins which source is
  // chosen, not its numbers.
  EXPECT_DOUBLE_EQ(DefaultSoilValue27(0, 2, 0, 4, 20, 50, 0), CalcBoundedSqrtIndex(50, 4, 20));
  EXPECT_DOUBLE_EQ(DefaultSoilValue27(0, 2, 0, 0, 0, 50, 0), SoilParameter(27, 0, 2, 0, 0, 0, false));
}

TEST(InputDefaults, SoilTests) {
  PerNutrient t;
  DefaultSoilTestValues(1, 1, 2, t);
  EXPECT_EQ(t(2), 32);
  EXPECT_EQ(t(4), 12);  // 11 taken as a sulphate test: 11.012 / 0.884
  EXPECT_EQ(t(6), 20);
  DefaultSoilTestValues(2, 5, 2, t);
  EXPECT_EQ(t(2), 16);
  EXPECT_EQ(t(5), 6);
  // Land use 3 is the mean of the two tables: equal entries stay as they are.
  DefaultSoilTestValues(1, 3, 2, t);
  // The 32 and 16 are the values asserted above for land uses 1 and 5.
  EXPECT_EQ(t(2), 24);  // (32 + 16) / 2
  EXPECT_EQ(t(3), 7);
  EXPECT_EQ(t(5), 7);  // (8 + 6) / 2
  EXPECT_EQ(t(7), 7);
  DefaultSoilTestValues(2, 4, 3, t);
  EXPECT_EQ(t(2), 57);
  EXPECT_EQ(t(4), 7);  // organic S 6 as a sulphate test: 6.012 / 0.884 = 6.8
  EXPECT_EQ(t(7), 5);
  DefaultSoilTestValues(1, 2, 3, t);
  // The previous call left 57 here, so this 0 shows that old values are cleared.
  EXPECT_EQ(t(2), 0);
  EXPECT_EQ(t(4), 6);  // no tests: the group's organic S
}

TEST(InputDefaults, PastureAndIrrigation) {
  PerType<double> shares;
  shares(1) = 100;
  EXPECT_DOUBLE_EQ(DefaultPastureUtilisation(false, false, false, 0, shares, false), 85);
  EXPECT_EQ(DefaultPastureUtilisation(false, false, false, 72, shares, true), 72);
  EXPECT_EQ(DefaultPastureUtilisation(false, false, false, 0, shares, true), 85);
  PerType<double> mixed;
  mixed(3) = 50;
  mixed(4) = 50;
  // Shares are percentages and the factors fractions, so the result is a percentage again: 33.25 +
  // 40.25 = 73.5.
  EXPECT_DOUBLE_EQ(DefaultPastureUtilisation(true, true, true, 0, mixed, false),
                   0.7 * 0.95 * 50 + 0.7 * 1.15 * 50);

  PerNutrient c;
  c.Fill(4.0);
  DefaultIrrigationConcentrations(2, c);
  EXPECT_EQ(c(1), 4.0);
  DefaultIrrigationConcentrations(5, c);
  EXPECT_EQ(c(7), 37.5);
  // The array held 4.0 before, so source 5 writes its zeros too, while source 2 above leaves the
  // array alone.
  EXPECT_EQ(c(8), 0.0);
  EXPECT_EQ(DefaultIrrigationN(4), 11.0);
  EXPECT_EQ(DefaultIrrigationN(3), 0.0);

  PerNutrient v;
  v.Fill(100.0);
  EXPECT_DOUBLE_EQ(SumNutrientsByCloverLevel(3, v), 0.17 * 2 + 0.12 + 0.145 + 0.12 * 4);
}

TEST(InputDefaults, DairyHerd) {
  DairyHerdDefaults d = CalcDairyHerdDefaults(2, 400, 0, 1, 0, 0, 0, 0);
  // Nothing but the solids of 400 is given, and the default fat and protein split them: 221 + 179
  // = 400.
  EXPECT_EQ(d.MilkYield, 5008);
  EXPECT_EQ(d.FatYield, 221);
  EXPECT_EQ(d.ProteinYield, 179);
  EXPECT_EQ(d.FatPercent, 4.44);
  EXPECT_EQ(d.HerdAverageWeight, 462);
  EXPECT_EQ(d.MatureWeight, 525);
  EXPECT_EQ(d.LactationLength, 268);
  EXPECT_EQ(d.CalvingDay, 201);

  d = CalcDairyHerdDefaults(1, 400, 4000, 3, 220, 250, 0, 450);
  EXPECT_DOUBLE_EQ(d.FatPercent, 220 / (4000 * 1.032) * 100);
  // Protein is what the entered fat leaves of the solids: 400 - 220 = 180.
  EXPECT_DOUBLE_EQ(d.ProteinPercent, 180 / (4000 * 1.032) * 100);
  EXPECT_EQ(d.FatYield, 220);
  EXPECT_EQ(d.MilkYield, 4000);
  EXPECT_EQ(d.LactationLength, 250);
  EXPECT_EQ(d.HerdAverageWeight, 416);  // 450 / 405 x 374 = 415.6
  EXPECT_EQ(d.MatureWeight, 450);
}

}  // namespace
}  // namespace tarvo::farm
