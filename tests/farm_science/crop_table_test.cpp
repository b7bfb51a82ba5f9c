#include "farm/science/crop_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "farm/science/option_lists.h"
#include "farm/science/runoff_growth.h"

namespace tarvo::farm {
namespace {

TEST(CropTable, RowsNamesAndCategories) {
  for (int crop = 1; crop <= CropCount; ++crop) {
    EXPECT_EQ(CropParameter(crop, 1), crop);
    EXPECT_FALSE(CropNameTable[crop].Name.empty()) << crop;
    EXPECT_FALSE(CropNameTable[crop].YieldBasis.empty()) << crop;
    const std::string_view category = CropNameTable[crop].Category;
    bool known = category == "Internal" || category == "Blank";
    for (int c = 1; c <= CropCategoryCount; ++c) known = known || category == CropCategoryNames[c];
    EXPECT_TRUE(known) << crop;
    EXPECT_GE(CropParameter(crop, 3), 0);
    EXPECT_LE(CropParameter(crop, 3), 1);
  }
  EXPECT_EQ(CropNameTable[1].Name, "Barley (spring)");
  EXPECT_EQ(CropNameTable[15].Name, "Cauliflower(summer)");
  EXPECT_EQ(CropNameTable[19].YieldBasis, "grain");
  EXPECT_EQ(CropNameTable[33].YieldBasis, "cob fresh weight");
  EXPECT_EQ(CropNameTable[57].Category, "Internal");
  EXPECT_EQ(CropNameTable[66].Name, "Cut/grazed");
  // Given rows, first and last columns.
  const double spot[][3] = {{1, 42, 130},  {24, 2, 53},     {24, 41, 147}, {45, 19, 0.85}, {51, 19, 80},
                            {51, 41, 0.5}, {59, 16, 10000}, {59, 28, 1.5}, {64, 14, 46.6}, {64, 42, 18}};
  for (const auto& s : spot)
    EXPECT_DOUBLE_EQ(CropParameter(static_cast<int>(s[0]), static_cast<int>(s[1])), s[2])
        << s[0] << "/" << s[1];
  for (auto [crop, column] : {std::pair{0, 2}, {67, 2}, {1, 0}, {1, 43}, {-1, 1}})
    EXPECT_EQ(CropParameter(crop, column), 0);
  EXPECT_EQ(BurntResidueFractions[1], 0.6);
  EXPECT_EQ(BurntResidueFractions[8], 0);
}

TEST(CropTable, MEAndLinearPercent) {
  EXPECT_DOUBLE_EQ(GetCropME(1, 3, 5), 10.5);
  EXPECT_DOUBLE_EQ(GetCropME(45, 3, 5), 12.5);
  EXPECT_DOUBLE_EQ(GetCropME(51, 3, 5), PastureMEOfZone(5, 3));
  EXPECT_DOUBLE_EQ(GetCropME(41, 12, 1), 10.78);  // zone 3, without the pasture bounds
  EXPECT_DOUBLE_EQ(GetCropME(51, 0, 1), 10.65);
  EXPECT_EQ(GetCropME(99, 3, 5), 0);

  EXPECT_NEAR(GetCropLinearPercent(1, 0, 1000), 30, 1e-9);
  EXPECT_NEAR(GetCropLinearPercent(1, 0, 10000), (0.143 + 0.4) * 100, 1e-9);
  EXPECT_EQ(GetCropLinearPercent(1, 45, 1000), 45);
}

TEST(CropTable, StageAndLogisticFractions) {
  for (double age : {0.0, 10.0, 100.0}) EXPECT_EQ(CalcCropStageFraction(1, 41, 1, 0, age), 0.3);
  EXPECT_EQ(CalcCropStageFraction(1, 30, 2, 0, 5), 0.7);
  EXPECT_EQ(CalcCropStageFraction(4, 31, 3, 0, 5), 0.7);
  EXPECT_EQ(CalcCropStageFraction(1, 31, 3, 0, 5), 1.0);
  EXPECT_EQ(CalcCropStageFraction(1, 51, 1, 0, 5), 1.0);
  EXPECT_EQ(CalcCropStageFraction(1, 64, 1.5, 0, 5), 1.0);  // stage compared exactly
  // Barley: c15 50, c16 60, c17 18, c18 4, c19 1.
  EXPECT_NEAR(CalcCropStageFraction(1, 1, 0, 0, 20), 1 / (1 + std::exp(-(20 - 4.5) / 4)), 1e-12);
  EXPECT_NEAR(CalcCropStageFraction(1, 1, 0, 0, 55), 1 - 5.0 / 10, 1e-12);
  EXPECT_EQ(CalcCropStageFraction(1, 1, 0, 0, 65), 0);
  EXPECT_NEAR(CalcCropStageFraction(1, 1, 0, 18, 0), 0.5, 1e-12);
  EXPECT_NEAR(CalcCropStageFraction(1, 1, 0, 52, -1), 1 - 0.2, 1e-12);
  EXPECT_EQ(CalcCropStageFraction(1, 1, 0, 70, 0), 0);

  EXPECT_EQ(CalcCropLogisticFraction(55, true, 100), 0);
  EXPECT_EQ(CalcCropLogisticFraction(0, false, 100), 0);
  EXPECT_EQ(CalcCropLogisticFraction(1, true, 0), 1);
  EXPECT_NEAR(CalcCropLogisticFraction(1, false, 36), 0.5, 1e-12);
  EXPECT_NEAR(CalcCropScaledLogisticFraction(1, 27, 1), 0.5, 1e-12);
  EXPECT_NEAR(CalcCropScaledLogisticFraction(1, 54, 2), 0.5, 1e-12);
  EXPECT_EQ(CalcCropScaledLogisticFraction(1, 0, 1), 0);
  EXPECT_EQ(CalcCropLogisticFraction(1, false, -10000), 0);  // far below the midpoint, no overflow
  EXPECT_EQ(CalcCropScaledLogisticFraction(1, 1, 0), 1);     // no scale: a step
  EXPECT_EQ(AddOrReplace(true, 3, 4), 3);
  EXPECT_EQ(AddOrReplace(false, 3, 4), 7);
}

TEST(CropCalendar, Ramps) {
  CropMonthValues s{};
  s[3] = 0.4;
  s[4] = 0.6;
  s[5] = 0.8;
  CropMonthValues r = s;
  RampCropFraction(5, 5, 3, r);
  EXPECT_NEAR(r[3], 0.5, 1e-12);
  EXPECT_NEAR(r[4], 0.75, 1e-12);
  EXPECT_NEAR(r[5], 1.0, 1e-12);
  r = s;
  r[5] = 1.0;
  CropMonthValues unchanged = r;
  RampCropFraction(5, 5, 3, r);
  EXPECT_EQ(r, unchanged);

  r = s;  // one month ahead: s = 4 .. 6
  RampCropFraction(5, 6, 2, r);
  EXPECT_NEAR(r[4], 0.3, 1e-12);
  EXPECT_NEAR(r[5], (0.8 + 0.6) / 2, 1e-12);
  EXPECT_EQ(r[6], 1.0);
  EXPECT_EQ(r[3], 0.4);

  r = s;  // two months ahead: s = 3 .. 7
  RampCropFraction(5, 7, 3, r);
  EXPECT_NEAR(r[3], 0.4 / 3, 1e-12);
  EXPECT_NEAR(r[4], (0.6 + 0.4) / 3, 1e-12);
  EXPECT_NEAR(r[5], (0.8 + 0.6 + 0.4) / 3, 1e-12);
  EXPECT_NEAR(r[6], (0.8 + 0.6) / 2, 1e-12);
  EXPECT_EQ(r[7], 1.0);

  r = s;
  RampCropFraction(2, 2, 3, r);  // would start before the calendar
  EXPECT_EQ(r, s);
  RampCropFraction(25, 26, 1, r);
  EXPECT_EQ(r, s);
}

TEST(CropCalendar, RatiosCarryTheActiveValue) {
  CropMonthCodes codes{};
  CropMonthFlags active{};
  CropMonthValues value{}, ratio{}, complement{};
  for (int m = 5; m <= 8; ++m) codes[m] = 7;
  active[6] = true;
  value[6] = 0.5;
  CalcCropCalendarRatios(codes, active, value, ratio, complement);
  // Month 6 carries its value back to month 5, which then counts as fully set.
  EXPECT_EQ(value[5], 1.0);
  EXPECT_NEAR(ratio[5], (2 - 0.5) / 1.0, 1e-12);
  EXPECT_NEAR(complement[5], 1.0, 1e-12);
  EXPECT_NEAR(ratio[6], 1.0, 1e-12);
  EXPECT_NEAR(complement[6], 1.5, 1e-12);
  EXPECT_EQ(value[4], 0);  // a change of code stops the carry
  EXPECT_EQ(ratio[3], 0);
  EXPECT_EQ(complement[9], 0);
}

struct Calendar {
  CropMonthCodes codes{}, monthsSown{}, cropCodes{};
  CropMonthValues age{}, season{}, scale{}, fraction{};
  CropMonthFlags normalise{}, mature{}, active{};
  void Run() {
    CalcCropCalendarMonths(codes, age, season, scale, normalise, monthsSown, cropCodes, fraction, mature,
                           active);
  }
};

TEST(CropCalendar, SownGrownAndHarvested) {
  Calendar c;
  // Barley sown in month 14, harvested in month 20.
  c.codes[14] = CropSown;
  c.codes[20] = CropHarvest;
  for (int m = 14; m <= 20; ++m) {
    c.cropCodes[m] = 1;
    c.monthsSown[m] = m - 13;
    c.age[m] = 20.0 * (m - 13);
  }
  c.Run();
  for (int m = 1; m <= 13; ++m) EXPECT_EQ(c.fraction[m], 0) << m;
  EXPECT_NEAR(c.fraction[14], CalcCropLogisticFraction(1, false, 20), 1e-12);
  EXPECT_NEAR(c.fraction[15], CalcCropLogisticFraction(1, false, 40), 1e-12);
  EXPECT_EQ(c.fraction[16], 1.0);  // above 0.95
  EXPECT_EQ(c.fraction[17], 1.0);
  EXPECT_TRUE(c.active[17]);
  EXPECT_TRUE(c.active[20]);
  // The month after the harvest starts clear.
  EXPECT_EQ(c.fraction[21], 0);
  EXPECT_FALSE(c.active[21]);
  // Past maturity age from month 17, but harvested in month 20: the months before the harvest are not
  // mature; the harvest month itself is, and the months after it are bare ground.
  for (int m = 1; m <= 24; ++m) EXPECT_EQ(c.mature[m], m == 20) << m;
  for (int m = 21; m <= 24; ++m) {
    EXPECT_EQ(c.cropCodes[m], BareGroundCrop) << m;
    EXPECT_EQ(c.monthsSown[m], 0) << m;
    EXPECT_EQ(c.fraction[m], 0) << m;
  }
}

TEST(CropCalendar, MatureCropLeavesBareGround) {
  Calendar c;
  c.codes[3] = CropSown;
  for (int m = 3; m <= 24; ++m) {
    c.cropCodes[m] = 1;
    c.monthsSown[m] = m - 2;
    c.age[m] = 15.0 * (m - 2);
  }
  c.Run();
  // Age passes column 16 (60) at month 7 (age 75) with full cover: mature, then bare ground.
  int matureAt = 0;
  for (int m = 1; m <= 24; ++m)
    if (c.mature[m] && matureAt == 0) matureAt = m;
  ASSERT_GT(matureAt, 0);
  EXPECT_GT(c.age[matureAt], 60);
  for (int m = matureAt + 1; m <= 24; ++m) {
    EXPECT_EQ(c.cropCodes[m], BareGroundCrop) << m;
    EXPECT_EQ(c.monthsSown[m], 0) << m;
    EXPECT_TRUE(c.active[m]) << m;
    EXPECT_EQ(c.fraction[m], 0) << m;
  }
}

TEST(CropCalendar, EndCropRampsDown) {
  Calendar c;
  c.codes[3] = CropSown;
  c.codes[5] = CropEnd;
  for (int m = 3; m <= 5; ++m) {
    c.cropCodes[m] = 59;  // kale does not mature
    c.monthsSown[m] = m - 2;
    c.age[m] = 20.0 * (m - 2);
  }
  c.Run();
  // "End crop" in month 5 ramps months 3..5 so that month 5 is full.
  EXPECT_NEAR(c.fraction[5], 1.0, 1e-12);
  EXPECT_NEAR(c.fraction[3],
              CalcCropLogisticFraction(59, false, 20) / CalcCropLogisticFraction(59, false, 60), 1e-12);
  EXPECT_EQ(c.fraction[6], 0);  // cleared after the end
}

TEST(CropCalendar, EndUptakeAheadRampsOverTheCrop) {
  Calendar c;
  c.codes[3] = CropSown;
  c.codes[9] = CropEndUptake;
  for (int m = 3; m <= 9; ++m) {
    c.cropCodes[m] = 59;
    c.monthsSown[m] = m - 2;
    c.age[m] = 40.0 * (m - 2);
  }
  c.Run();
  const double f3 = CalcCropLogisticFraction(59, false, 40), f4 = CalcCropLogisticFraction(59, false, 80);
  ASSERT_LT(f4, 0.95);
  // Months 6 and 7 are full; month 7 sees "End uptake" two months ahead and ramps months 3..9.
  EXPECT_NEAR(c.fraction[3], f3 / 3, 1e-12);
  EXPECT_NEAR(c.fraction[4], (f4 + f3) / 3, 1e-12);
  EXPECT_NEAR(c.fraction[8], 1.0, 1e-12);
  EXPECT_NEAR(c.fraction[9], 1.0, 1e-12);
}

TEST(CropYield, PartitionAndNutrients) {
  CropYieldParts parts;
  CalcCropYieldPartition(1, 1, false, parts, 0, 0, 0);  // barley, default 8 t DM, harvest index 0.95
  EXPECT_DOUBLE_EQ(parts.ProductDM, 8000);
  EXPECT_NEAR(parts.ResidueDM, 8000 / 0.95 - 8000, 1e-9);
  EXPECT_NEAR(parts.RootDM, (8000 + parts.ResidueDM) * 0.1, 1e-9);
  EXPECT_NEAR(parts.FreshYield, 8000 / 0.87, 1e-9);
  EXPECT_NEAR(parts.Product[1], 96, 1e-9);
  EXPECT_NEAR(parts.Residue[1], parts.ResidueDM * 0.005, 1e-9);
  EXPECT_NEAR(parts.Roots[1], parts.RootDM * 0.009, 1e-9);
  EXPECT_NEAR(parts.Product[2], 8000 * 0.004, 1e-9);
  EXPECT_NEAR(parts.Residue[3], parts.ResidueDM * 0.014, 1e-9);
  // Roots take the residue concentration with the grain factors.
  EXPECT_NEAR(parts.Roots[3], 0.9 * 0.014 * parts.RootDM, 1e-9);
  EXPECT_NEAR(parts.Product[8], IonicBalance(0, 0.06, 0.12, 0.09, 0.17, 0.47, 0.4) / 1000 * 8000, 1e-9);

  // Fresh-weight potato: 53 t fresh, DM share 0.226, harvest index 0.84 + 1e-6 DM.
  CalcCropYieldPartition(24, 3, false, parts, 0, 0, 0);
  const double dm = 53000 * 0.226, hi = 0.84 + 0.000001 * dm;
  EXPECT_NEAR(parts.ProductDM, dm, 1e-9);
  EXPECT_NEAR(parts.ResidueDM, dm / hi - dm, 1e-9);

  // Forage: the product is removed, and an entered yield is scaled.
  CalcCropYieldPartition(45, 2, false, parts, 20, 0.5, 0);
  EXPECT_EQ(parts.ProductDM, 0);
  EXPECT_NEAR(parts.RemovedDM, 10000, 1e-9);
  EXPECT_NEAR(parts.Removed[1], 10000 * 0.014, 1e-9);
  EXPECT_NEAR(parts.Roots[3], 1.0 * 0.006 * parts.RootDM, 1e-9);  // removed: product concentration
  EXPECT_NEAR(parts.Roots[2], 0.8 * 0.0033 * parts.RootDM, 1e-9);
  // Without an entered yield the residues are divided instead.
  CropYieldParts divided;
  CalcCropYieldPartition(45, 2, false, divided, 0, 0.5, 4);
  CropYieldParts plain;
  CalcCropYieldPartition(45, 2, false, plain, 0, 0, 0);
  EXPECT_NEAR(divided.ResidueDM, plain.ResidueDM / 4, 1e-9);

  // A harvest index above 1 is limited to 1: no residues.
  CalcCropYieldPartition(1, 3, false, parts, 30, 0, 0);
  EXPECT_NEAR(parts.ProductDM, 30000 * 0.87, 1e-9);
  EXPECT_EQ(parts.ResidueDM, 0);

  // Green manure: the whole default yield goes into the soil as residue, with product concentrations.
  CalcCropYieldPartition(37, 4, false, parts, 0, 0, 0);
  EXPECT_EQ(parts.ProductDM + parts.RemovedDM, 0);
  EXPECT_NEAR(parts.ResidueDM, CropParameter(37, 2) * 1000, 1e-9);
  EXPECT_NEAR(parts.Residue[1], parts.ResidueDM * CropParameter(37, 11) / 100, 1e-9);
  EXPECT_NEAR(parts.Residue[2], parts.ResidueDM * CropParameter(37, 22) / 100, 1e-9);

  // A row without a harvest-index line leaves no residues rather than failing.
  CalcCropYieldPartition(64, 3, false, parts, 5, 0, 0);
  EXPECT_EQ(parts.ResidueDM, 0);
  EXPECT_TRUE(std::isfinite(parts.RootDM));
}

TEST(CropYield, FreshBasisConcentrations) {
  // Lettuce concentrations are on the fresh weight; dividing by the DM share gives DM concentrations.
  ASSERT_EQ(CropParameter(16, 21), 2);
  NutrientValues removed{}, roots{}, residue{}, product{};
  CalcCropNutrientContents(3, 16, removed, roots, residue, product, 1000, 0, 0, 0);
  EXPECT_NEAR(product[2], 1000 * CropParameter(16, 22) * 0.01 / CropParameter(16, 3), 1e-9);
}

TEST(CropCalendar, SeedHarvestMonths) {
  CropMonthCodes codes{}, crops{}, harvest{};
  CropMonthFlags flags{};
  // Clover seed sown in calendar month 4 of a calendar starting in July, no harvest month given.
  codes[4] = CropSown;
  for (int m = 4; m <= 24; ++m) crops[m] = CloverSeedCrop;
  const int after = MarkCropCalendarMonths(7, codes, crops, flags, harvest, 0);
  EXPECT_EQ(after, 7);
  int first = 0;
  for (int m = 1; m <= 24; ++m)
    if (flags[m] && first == 0) first = m;
  EXPECT_EQ(first, 7);  // July + 6 = January
  EXPECT_TRUE(flags[19]);
  EXPECT_FALSE(flags[8]);

  // A given harvest month wins; "End crop" ends the run.
  harvest[4] = 3;
  codes[12] = CropEnd;
  MarkCropCalendarMonths(7, codes, crops, flags, harvest, 0);
  for (int m = 1; m <= 24; ++m) EXPECT_EQ(flags[m], m == 9) << m;

  // Ryegrass seed before the calendar, harvested in December by default.
  CropMonthCodes prior{}, none{};
  for (int m = 0; m <= 24; ++m) prior[m] = RyegrassSeedCrop;
  none[10] = CropCultivation;
  for (int m = 10; m <= 24; ++m) prior[m] = 1;
  MarkCropCalendarMonths(7, none, prior, flags, harvest, 0);
  for (int m = 1; m <= 24; ++m) EXPECT_EQ(flags[m], m == 6) << m;
  MarkCropCalendarMonths(7, none, prior, flags, harvest, 2);
  for (int m = 1; m <= 24; ++m) EXPECT_EQ(flags[m], m == 8) << m;
}

TEST(CropTable, ManagementCodesMatchTheirCaptions) {
  EXPECT_EQ(OptionCaption(CropManagementList, CropSown), "Crop sown");
  EXPECT_EQ(OptionCaption(CropManagementList, CropHarvest), "Crop harvest");
  EXPECT_EQ(OptionCaption(CropManagementList, CropCultivation), "Cultivation");
  EXPECT_EQ(OptionCaption(CropManagementList, CropDefoliation), "Defoliation");
  EXPECT_EQ(OptionCaption(CropManagementList, CropEnd), "End crop");
  EXPECT_EQ(OptionCaption(CropManagementList, CropEndUptake), "End uptake");
}

}  // namespace
}  // namespace tarvo::farm
