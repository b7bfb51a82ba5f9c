/*
 * Supplies standard values for farm inputs left blank: stock dates, weights and milk yields, soil
 * properties and tests, climate classes, and pasture and irrigation figures. The recurring pattern
 * is that an entered value wins, then a table is read by code, then a fallback or 0 applies. Codes
 * from the caller are checked before they index a table, and element 0 of those tables is a filler
 * so that codes start at 1. Nothing is kept between calls; results go back as return values or
 * through reference parameters, some of which also carry the entered value in.
 */
#include "farm/inputs/input_defaults.h"

#include <algorithm>

#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/science/climate.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {

namespace {

constexpr int kSoilGroups = 7;
constexpr int kDairy = 1, kSheep = 3, kBeef = 4, kDeer = 5, kDairyGoats = 6;

// Day of year in the middle and at the start of each month [1..12].
constexpr int32_t kMidMonthDay[] = {0, 15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};
// Days of a 365-day year, so 1 March is day 60.
constexpr int32_t kMonthFirstDay[] = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// By climate region 1..17.
constexpr int32_t kDairyCalvingDay[] = {0,   195, 201, 201, 201, 201, 201, 207, 209,
                                        209, 209, 218, 218, 218, 218, 218, 218, 218};
constexpr int32_t kDairyLactationDays[] = {0,   264, 268, 268, 264, 264, 268, 266, 270,
                                           270, 270, 268, 268, 268, 268, 268, 268, 268};
constexpr int32_t kSeasonalRainfallCategory[] = {0, 3, 3, 3, 2, 2, 3, 3, 2, 3, 3, 2, 2, 2, 2, 3, 2, 1};
constexpr int32_t kSeasonalPETCategory[] = {0, 1, 1, 1, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr int32_t kAnnualPETCategory[] = {0, 4, 5, 4, 4, 3, 3, 4, 4, 4, 4, 3, 4, 4, 4, 3, 3, 2};

// Dairy breeds 1..4: Friesian, F x J cross, Jersey, Ayrshire.
struct DairyBreed {
  double fatPercent;
  double proteinPercent;
  double litresPerKgMilksolids;
  int32_t matureWeight;  // kg
  int32_t herdAverageWeight;
};
constexpr DairyBreed kDairyBreedTable[] = {{0, 0, 0, 0, 0},
                                           {4.44, 3.6, 12.52, 525, 462},
                                           {5.06, 3.86, 11.32, 495, 439},
                                           {5.8, 4.14, 10.1, 405, 374},
                                           {4.45, 3.61, 12.46, 415, 380}};
constexpr double kMilkKgPerLitre = 1.032;

// Topsoil clay % by topsoil texture 1..24.
constexpr int32_t kTopsoilClayByTexture[] = {0,  51, 38, 22, 20, 16, 5,  8,  6, 8,  9,  11, 40,
                                             30, 14, 20, 20, 25, 50, 46, 15, 5, 30, 30, 45};
constexpr int kTextureCount = 24;
constexpr int32_t kSubsoilClayByClass[] = {0, 12, 25, 38};
// Soil carbon % of the textures that have one.
struct TextureCarbon {
  int32_t texture;
  double carbon;
};
constexpr TextureCarbon kSoilCarbonByTexture[] = {{4, 21},   {6, 31.37},  {7, 24.31}, {8, 9.1},
                                                  {9, 13.1}, {10, 23.69}, {20, 20}};
constexpr int kSoilCarbonParam = 24;
constexpr int kClayParam = 25;

// Organic S test by soil group 1..7.
constexpr int32_t kOrganicSTest[] = {0, 8, 11, 6, 13, 13, 13, 8};
constexpr int32_t kNoGroupOrganicSTest = 10;

// Soil tests [test 1..8][soil group 1..7] of land uses 1, 5 and 6.
using SoilTestTable = int32_t[9][8];
// Row 4 is not the final test value: DefaultSoilTestValues passes it through EstimatePESoTest, so
// the 8 of soil group 1 becomes 9.
constexpr SoilTestTable kSoilTestsKind1 = {{},
                                           {0, 0, 0, 0, 0, 0, 0, 0},
                                           {0, 30, 32, 38, 30, 30, 36, 30},
                                           {0, 7, 7, 5, 7, 7, 5, 7},
                                           {0, 8, 11, 6, 8, 8, 13, 8},
                                           {0, 9, 8, 6, 9, 9, 10, 9},
                                           {0, 21, 20, 16, 23, 23, 23, 21},
                                           {0, 8, 7, 5, 8, 8, 8, 8},
                                           {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr SoilTestTable kSoilTestsOtherKinds = {{},
                                                {0, 0, 0, 0, 0, 0, 0, 0},
                                                {0, 16, 16, 17, 16, 16, 18, 16},
                                                {0, 7, 7, 5, 7, 7, 5, 7},
                                                {0, 6, 8, 4, 6, 6, 9, 6},
                                                {0, 7, 6, 5, 7, 7, 8, 7},
                                                {0, 21, 20, 16, 23, 23, 23, 21},
                                                {0, 8, 7, 5, 8, 8, 8, 8},
                                                {0, 0, 0, 0, 0, 0, 0, 0}};
// Land use 4: tests 1..8 by kind, and its Na test by soil group.
constexpr int32_t kLandUse4Kind2Tests[] = {0, 0, 57, 12, 0, 12, 35, 0, 0};
constexpr int32_t kLandUse4OtherTests[] = {0, 0, 53, 12, 0, 10, 29, 0, 0};
constexpr int32_t kLandUse4NaTest[] = {0, 8, 7, 5, 8, 8, 8, 8};

// Clover fraction [nutrient 1..8][clover level 1..5].
constexpr double kCloverFraction[9][6] = {{},
                                          {0, 0.05, 0.1, 0.17, 0.25, 0.35},
                                          {0, 0.05, 0.1, 0.17, 0.25, 0.35},
                                          {0, 0.03, 0.08, 0.12, 0.2, 0.3},
                                          {0, 0.04, 0.09, 0.145, 0.225, 0.325},
                                          {0, 0.03, 0.08, 0.12, 0.2, 0.3},
                                          {0, 0.03, 0.08, 0.12, 0.2, 0.3},
                                          {0, 0.03, 0.08, 0.12, 0.2, 0.3},
                                          {0, 0.03, 0.08, 0.12, 0.2, 0.3}};

// Pasture utilisation factor by animal type 1..8.
constexpr double kUtilisationFactor[] = {0, 0.85, 0.75, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7};
constexpr double kFinishingUtilisationGain = 1.15;
constexpr double kMerinoUtilisationLoss = 0.95;
// A percent that is returned as it stands, unlike the fractions above, which are weighted by
// animal share and multiplied by 100 at the end.
constexpr double kPigBlockUtilisation = 85;

// Irrigation water concentrations by nutrient 1..8, g/m3.
constexpr double kIrrigationSource1[] = {0, 2.5, 0.1, 1.6, 2.5, 9.3, 2.2, 9.5, 0};
constexpr double kIrrigationSources4And5[] = {0, 11.0, 2.1, 13.1, 10.0, 26.9, 9.5, 37.5, 0};

bool InRange(int32_t i, int32_t first, int32_t last) { return i >= first && i <= last; }

}  // namespace

int32_t DefaultReplacementRate(int32_t c) {
  switch (c) {
    case kDairy:
      return 23;
    case kSheep:
      return 20;
    case kBeef:
      return 15;
    case kDeer:
    case kDairyGoats:
      return 18;
    default:
      return 0;
  }
}

// Dairy gets 0 here because its date depends on the climate region and comes from
// DefaultCalvingDayOfRegion.
int32_t DefaultBirthDay(int32_t c) {
  switch (c) {
    case kSheep:
      return kMidMonthDay[9];  // mid September
    case kBeef:
      return kMidMonthDay[10];  // mid October
    case kDeer:
      // The first day of December in kMonthFirstDay, where the other classes use a mid-month day.
      return 335;
    case kDairyGoats:
      return kMidMonthDay[7];  // mid July
    default:
      return 0;
  }
}

int32_t DefaultCalvingDayOfRegion(int32_t region) {
  return InRange(region, 1, kClimateRegions) ? kDairyCalvingDay[region] : 0;
}

int32_t DefaultDeerBirthDay(int32_t kind) { return kind == 1 ? 1 : DefaultBirthDay(kDeer); }

// Ages are in days, since DefaultWeaningDay adds them to a day of year.
int32_t DefaultWeaningAge(int32_t c) {
  switch (c) {
    case kDairy:
    case kDairyGoats:
      return 4;
    case kSheep:
      return 84;
    case kBeef:
      return 168;
    case kDeer:
      return 100;
    default:
      return 0;
  }
}

int32_t DefaultWeaningDay(int32_t c, int32_t birthDay) {
  const int32_t day = birthDay + DefaultWeaningAge(c);
  // Wraps into the next year: beef born on day 288 reach 456 and are weaned on day 91. A sum of
  // exactly 365 stays 365, so the wrap never yields day 0. One subtraction is enough because the
  // longest age is 168 days.
  return day >= 366 ? day - 365 : day;
}

int32_t DefaultBirthPercent(int32_t c) {
  switch (c) {
    case kDairy:
    case kDairyGoats:
      return 100;
    case kSheep:
      return 125;
    case kBeef:
      return 83;
    case kDeer:
      return 72;
    default:
      return 0;
  }
}

namespace {

// Mature weight of males and castrates as a linear form of the breed's (female) mature weight, kg.
struct WeightForm {
  double slope, offset;
  // The guard keeps a missing weight from turning into the bare offset, which would be 9.8131 kg
  // for male cattle. A 500 kg cow gives 1.3902 * 500 + 9.8131 = 704.9 kg.
  double Of(double female) const { return female <= 0 ? 0 : slope * female + offset; }
  // The female weight the form gives `weight` from; 0 where no positive one does.
  double FemaleOf(double weight) const {
    // The inverse of Of, so 704.9131 kg for a bull leads back to 500 kg. Testing the slope first
    // avoids a division by zero for kNoWeightForm, and the max catches weights below the offset.
    return (weight <= 0 || slope <= 0) ? 0 : std::max(0.0, (weight - offset) / slope);
  }
};
// Stands for classes without a relation; both directions then give 0, which callers receive in
// place of a weight.
constexpr WeightForm kNoWeightForm{0, 0};
constexpr WeightForm kMaleCattle{1.3902, 9.8131}, kRam{1.3, 0}, kBuck{1.33, 0}, kElkStag{1.33, 0},
    kStag{3.0442, -61.253}, kWether{1.1464, 0.2115}, kSteer{1.1121, 7.8505};
constexpr int32_t kElkBreed = 4;

// Deer are absent because their form depends on the breed; asking for them here gives 0, and
// DeerMaleForm must be used instead.
const WeightForm& MaleForm(int32_t c) {
  switch (c) {
    case kDairy:
    case kBeef:
      return kMaleCattle;
    case kSheep:
      return kRam;
    case kDairyGoats:
      return kBuck;
    default:
      return kNoWeightForm;
  }
}

// Any breed other than 4, including an unset 0, takes the stag form. For a 100 kg female that is
// 243.2 kg, against 133 kg for breed 4.
const WeightForm& DeerMaleForm(int32_t breed) { return breed == kElkBreed ? kElkStag : kStag; }

// Only sheep and beef have a form, so dairy gives 0 here although it has one in MaleForm.
const WeightForm& Class7Form(int32_t c) {
  if (c == kSheep) return kWether;
  if (c == kBeef) return kSteer;
  return kNoWeightForm;
}

}  // namespace

// Each function here and its FemaleOf counterpart pick the form through the same selector, so a
// changed coefficient keeps the two directions consistent.
double MaleMatureWeight(int32_t c, double w) { return MaleForm(c).Of(w); }
double DeerMaleMatureWeight(int32_t breed, double w) { return DeerMaleForm(breed).Of(w); }
double GetClass7MatureWeight(int32_t c, double w) { return Class7Form(c).Of(w); }
double FemaleOfMaleMatureWeight(int32_t c, double w) { return MaleForm(c).FemaleOf(w); }
double FemaleOfDeerMaleMatureWeight(int32_t breed, double w) { return DeerMaleForm(breed).FemaleOf(w); }
double FemaleOfClass7MatureWeight(int32_t c, double w) { return Class7Form(c).FemaleOf(w); }

// An entered yield is used even when the breed is unknown; the breed matters only for the
// estimate. For breed 1, 350 kg of milksolids gives 350 * 12.52 = 4382 litres.
int32_t MilkYieldFromSolids(double milkSolids, double milkYield, int32_t breed) {
  if (IsNonZero(milkYield)) return RoundToInt(milkYield);
  if (!InRange(breed, 1, kDairyBreeds)) return 0;
  return RoundToInt(milkSolids * kDairyBreedTable[breed].litresPerKgMilksolids);
}

void GetGoatLactationDates(int32_t milkingSystem, int32_t lactationLength, int32_t kiddingMonth,
                           int32_t& kiddingDay, int32_t& lactationDays, int32_t kiddingDayOfMonth) {
  constexpr int32_t kYearRound = 2;
  constexpr int32_t kStandardLactation = 270;
  // Year-round milking takes the full 365 days and ignores an entered lactation length.
  lactationDays =
      milkingSystem == kYearRound ? 365 : (lactationLength > 0 ? lactationLength : kStandardLactation);
  // The table already holds day 1 of the month, hence the minus 1: the 10th of August is 10 + 213
  // - 1 = 222. A month outside 1..12 drops the day of month too and gives mid July.
  kiddingDay = InRange(kiddingMonth, 1, 12) ? kiddingDayOfMonth + kMonthFirstDay[kiddingMonth] - 1
                                            : DefaultBirthDay(kDairyGoats);
}

double DefaultSoilCarbon(int32_t texture, int32_t soilOrder, int32_t soilGroup, double entered,
                         double sibling, double typical) {
  if (entered > 0) return entered;
  // The texture list comes before the soil order, group, sibling and typical values, so texture 6
  // gives 31.37 whatever those say. Textures not listed go on to SoilParameter.
  for (const TextureCarbon& t : kSoilCarbonByTexture)
    if (t.texture == texture) return t.carbon;
  return SoilParameter(kSoilCarbonParam, soilOrder, soilGroup, typical, sibling, entered,
                       texture == SandTopsoilTexture);
}

int32_t DefaultTopsoilClay(int32_t texture, int32_t soilOrder, int32_t soilGroup, double entered,
                           double sibling, double typical) {
  if (entered > 0) return RoundToInt(entered);
  // Only an entry of zero takes the texture's clay; a negative one passes on to SoilParameter,
  // together with textures outside the table.
  if (InRange(texture, 1, kTextureCount) && IsZero(entered)) return kTopsoilClayByTexture[texture];
  return RoundToInt(SoilParameter(kClayParam, soilOrder, soilGroup, typical, sibling, entered,
                                  texture == SandTopsoilTexture));
}

// A known soil order decides alone whether the class table applies, and the group is consulted
// only when the order is 0 or less. Order 2 with class 2 gives 25, while order 5 goes to
// SoilParameter even in group 1.
int32_t DefaultSubsoilClay(int32_t subsoilClass, int32_t soilOrder, int32_t soilGroup, double entered,
                           double sibling, double typical) {
  if (entered > 0) return RoundToInt(entered);
  // The class table stands only for the soils whose subsoil the class describes.
  const bool classSoil =
      soilOrder > 0 ? (soilOrder == 2 || soilOrder == 12) : (soilGroup == 1 || soilGroup == 7);
  if (InRange(subsoilClass, 1, 3) && classSoil) return kSubsoilClayByClass[subsoilClass];
  // The last argument is fixed to false here, where the topsoil functions pass whether the texture
  // is sand.
  return RoundToInt(SoilParameter(kClayParam, soilOrder, soilGroup, typical, sibling, entered, false));
}

double DefaultSoilPH(bool flag, int32_t blockType, double entered) {
  if (IsNonZero(entered)) return entered;
  constexpr int32_t kOutdoorPigs = 6;
  // The higher value needs both the flag and a block other than outdoor pigs, so a pig block gets
  // 5.7 either way.
  return flag && blockType != kOutdoorPigs ? 5.8 : 5.7;
}

// Takes the first usable source in the order entered test, total S, sulphate test, group default.
// Inputs below 1 count as not given, so callers pass 0 to skip a source.
int32_t EstimatePESoTest(int32_t soilGroup, double entered, double totalS, double sulphateTest) {
  if (entered >= 1) return RoundToInt(entered);
  double test;
  if (totalS >= 1) {
    // For soil group 3 a total S of 600 gives x = 0.06 and a test of 99.2 * 0.06 + 2.61 = 8.56,
    // rounded to 9.
    const double x = totalS / 10000.0;
    switch (soilGroup) {
      case 3:
        test = 99.2 * x + 2.61;
        break;
      case 6:
        test = 36.3 * x + 9.2;
        break;
      case 2:
        test = 97.5 * x + 5.21;
        break;
      default:
        test = 104.6 * x + 4.84;
    }
    // Limits the straight lines at high total S: 2000 in group 1 would give 25.76 and is held at
    // 25.
    test = std::min(test, 25.0);
  } else if (sulphateTest >= 1) {
    // Solves sulphate = 0.884 * test - 0.012 for the test. With the sulphate test capped at 20 the
    // result cannot exceed 22.6, which rounds to 23.
    test = (std::min(sulphateTest, 20.0) + 0.012) / 0.884;
  } else {
    test = InRange(soilGroup, 1, kSoilGroups) ? kOrganicSTest[soilGroup] : kNoGroupOrganicSTest;
  }
  return RoundToInt(test);
}

// Tests start at zero and stay so when the land use or soil group matches no table, apart from
// test 4, which the last step fills in every case.
void DefaultSoilTestValues(int32_t kind, int32_t landUse, int32_t soilGroup, PerNutrient& tests) {
  tests.Fill(0.0);
  const bool knownGroup = InRange(soilGroup, 1, kSoilGroups);
  if (knownGroup && (landUse == 1 || landUse == 5 || landUse == 6)) {
    const SoilTestTable& table = kind == 1 ? kSoilTestsKind1 : kSoilTestsOtherKinds;
    for (int t = 1; t <= kNutrients; ++t) tests(t) = table[t][soilGroup];
  } else if (knownGroup && landUse == 3) {
    // A mixed land use takes the mean of the two tables.
    for (int t = 1; t <= kNutrients; ++t)
      tests(t) = RoundToInt((kSoilTestsKind1[t][soilGroup] + kSoilTestsOtherKinds[t][soilGroup]) / 2.0);
  } else if (landUse == 4) {
    const int32_t* row = kind == 2 ? kLandUse4Kind2Tests : kLandUse4OtherTests;
    for (int t = 1; t <= kNutrients; ++t) tests(t) = row[t];
    if (knownGroup) {
      // The land use rows hold 0 for tests 4 and 7, because these two depend on the soil group.
      // Without a known group test 7 stays 0 and test 4 ends up as kNoGroupOrganicSTest.
      tests(4) = kOrganicSTest[soilGroup];
      tests(7) = kLandUse4NaTest[soilGroup];
    }
  }
  // Must come after the table steps, since it treats their test 4 as a sulphate test and converts
  // it. Where they left 0, it returns the group's organic S default instead.
  tests(4) = EstimatePESoTest(soilGroup, 0, 0, tests(4));
}

double DefaultSoilValue27(int32_t soilOrder, int32_t soilGroup, double entered, double carbon, double clay,
                          double anionStorage, double typical) {
  constexpr int kStructuralIntegrityParam = 27;
  if (entered > 0) return entered;
  // One of carbon and clay is enough to calculate the value; the soil order and group matter only
  // when both are missing.
  if (carbon > 0 || clay > 0) return CalcBoundedSqrtIndex(anionStorage, carbon, clay);
  return SoilParameter(kStructuralIntegrityParam, soilOrder, soilGroup, typical, 0, 0, false);
}

// The three category parameters carry the entered values in and the defaults out. A region outside
// the table leaves them all untouched, even when an annual PET is given.
void ClimateClassDefaults(int32_t region, int32_t topography, double annualPET, int32_t& petSeason,
                          int32_t& annualPETCategory, int32_t& rainSeason, double coast) {
  if (!InRange(region, 1, kClimateRegions)) return;
  constexpr double kNearCoastKm = 30;
  if (rainSeason < 1) {
    rainSeason = kSeasonalRainfallCategory[region];
    // These adjustments run only on a default, never on an entered category. The regional value is
    // set first because they override it.
    if (region == 10 && topography > 2) rainSeason = 2;
    // Near the coast region 12 moves from 2 to 3 and region 15 from 3 to 2. A distance of 0 counts
    // as near.
    if (coast < kNearCoastKm) {
      if (region == 7 || region == 12) rainSeason = 3;
      if (region == 15) rainSeason = 2;
    }
  }
  // A PET amount overrides even an entered category, unlike the rainfall and seasonal PET
  // categories, where the entry wins.
  if (annualPET > 0) {
    // Upper bounds are inclusive: 650 mm is category 2, 650.5 mm is category 3, and anything above
    // 950 mm keeps the 5 set beforehand.
    constexpr double kUpperBounds[] = {499, 650, 800, 950};  // mm of categories 1..4
    annualPETCategory = 5;
    for (int k = 0; k < 4; ++k)
      if (annualPET <= kUpperBounds[k]) {
        annualPETCategory = k + 1;
        break;
      }
  } else if (annualPETCategory < 1) {
    // Region 14 drops from its table value of 4 to 3 when the topography is above 1.
    annualPETCategory = (region == 14 && topography > 1) ? 3 : kAnnualPETCategory[region];
  }
  if (petSeason <= 0) petSeason = kSeasonalPETCategory[region];
}

int32_t DefaultHydrophobicCondition(int32_t region, int32_t topography, double rainfall, int32_t entered) {
  if (entered > 0) return entered;
  constexpr int32_t kNever = 1, kOccasionally = 2, kFrequently = 3;
  // Region 10 cannot get this result by default, however wet it is; elsewhere exactly 1000 mm is
  // enough.
  if (region != 10 && rainfall >= 1000) return kNever;
  return (topography <= 2) ? kOccasionally : kFrequently;  // topography 0 counts as 1
}

int32_t RegionOfTown(int32_t region, int32_t nearestTown) {
  // A known town takes precedence over the given region. Otherwise the region is handed back
  // unchecked, so users of the result still need their own range check.
  if (InRange(nearestTown, 1, kNearestTowns)) return TownRegion[nearestTown];
  return region;
}

double SumNutrientsByCloverLevel(int32_t cloverLevel, const PerNutrient& values) {
  if (!InRange(cloverLevel, 1, 5)) return 0.0;
  double sum = 0.0;
  // Each value is weighted by its nutrient's clover fraction and scaled to a hundredth: a value of
  // 400 for nutrient 1 at level 3 adds 0.17 * 400 / 100 = 0.68.
  for (int n = 1; n <= kNutrients; ++n) sum += kCloverFraction[n][cloverLevel] * values(n) / 100.0;
  return sum;
}

void DefaultMonthlyPastureDigestibility(int32_t zone, int32_t pastureType, PerMonth& me,
                                        Table<int32_t, kMonthDim>& digestibility) {
  const int32_t type = pastureType == 0 ? 1 : pastureType;
  for (int m = 1; m <= 12; ++m) {
    // Reset each month so that nothing left in it by one call can reach the next.
    double notEntered = 0.0;
    me(m) = GetDefaultPastureME(m, zone, type, notEntered);
    // The cast drops the decimals and does not round, so 72.9 becomes 72. It uses the ME just
    // stored, which replaces whatever the caller had in me.
    digestibility(m) = static_cast<int32_t>(METoDigestibility(me(m)));
  }
}

double DefaultPastureUtilisation(bool finishingBeef, bool finishingDeer, bool merino, double entered,
                                 const PerType<double>& shares, bool pigBlock) {
  if (entered > 0) return entered;
  if (pigBlock) return kPigBlockUtilisation;
  double sum = 0.0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double factor = kUtilisationFactor[t];
    // Finishing raises the beef or deer factor from 0.7 to 0.805; the merino step below lowers
    // that of sheep to 0.665.
    if ((t == kBeef && finishingBeef) || (t == kDeer && finishingDeer)) factor *= kFinishingUtilisationGain;
    if (t == kSheep && merino) factor *= kMerinoUtilisationLoss;
    sum += shares(t) / 100.0 * factor;
  }
  return 100.0 * sum;
}

void DefaultIrrigationConcentrations(int32_t source, PerNutrient& concentrations) {
  const double* row = source == 1                    ? kIrrigationSource1
                      : (source == 4 || source == 5) ? kIrrigationSources4And5
                                                     : nullptr;
  if (!row) return;  // other sources keep the caller's values
  for (int n = 1; n <= kNutrients; ++n) concentrations(n) = row[n];
}

// Reads nitrogen from the same tables as DefaultIrrigationConcentrations, so the two agree. An
// unlisted source gives 0 here, whereas that function leaves the caller's figure in place.
double DefaultIrrigationN(int32_t source) {
  if (source == 1) return kIrrigationSource1[1];
  if (source == 4 || source == 5) return kIrrigationSources4And5[1];
  return 0.0;
}

void DefaultDairyWeights(int32_t breed, int32_t matureWeight, int32_t herdAverageWeight, int32_t& herdAverage,
                         int32_t& mature) {
  herdAverage = herdAverageWeight;
  mature = matureWeight;
  if (!InRange(breed, 1, kDairyBreeds)) return;
  const DairyBreed& b = kDairyBreedTable[breed];
  // A missing weight is scaled from the other by the breed's ratio: 550 kg mature in breed 1 gives
  // 550 / 525 * 462 = 484 kg. The cast matters because integer division would make the ratio 1.
  if (herdAverageWeight == 0)
    herdAverage = matureWeight != 0
                      ? RoundToInt(static_cast<double>(matureWeight) / b.matureWeight * b.herdAverageWeight)
                      : b.herdAverageWeight;
  // Works from the entered average and not from the one just derived, so with both weights missing
  // the two come straight from the breed table.
  if (matureWeight == 0)
    mature = herdAverageWeight != 0
                 ? RoundToInt(static_cast<double>(herdAverageWeight) / b.herdAverageWeight * b.matureWeight)
                 : b.matureWeight;
}

DairyHerdDefaults CalcDairyHerdDefaults(int32_t region, double milkSolids, double milkYield, int32_t breed,
                                        double fat, int32_t lactationLength, int32_t herdAverageWeight,
                                        int32_t matureWeight) {
  DairyHerdDefaults d;
  if (InRange(breed, 1, kDairyBreeds)) {
    const DairyBreed& b = kDairyBreedTable[breed];
    d.MilkYield = MilkYieldFromSolids(milkSolids, milkYield, breed);
    // Tests the entered yield, not the estimate in d.MilkYield, so an estimated yield leads to the
    // breed's percentages. With 350 kg of solids in breed 1, fat is 4.44 / 8.04 * 350, rounded to
    // 193 kg.
    if (fat <= 0 || milkYield <= 0) {
      d.FatPercent = b.fatPercent;
      d.ProteinPercent = b.proteinPercent;
      d.FatYield = RoundToInt(b.fatPercent / (b.fatPercent + b.proteinPercent) * milkSolids);
    } else {
      // Litres become kilograms so that the percentages are by weight: 4000 litres are 4128 kg,
      // and 200 kg of fat is then 4.84 percent.
      const double milkKg = milkYield * kMilkKgPerLitre;
      d.FatPercent = fat / milkKg * 100.0;
      d.ProteinPercent = (milkSolids - fat) / milkKg * 100.0;
      d.FatYield = fat;
    }
    // Taking protein as the remainder makes fat and protein add up to the milk solids despite the
    // rounding of fat.
    d.ProteinYield = milkSolids - d.FatYield;
    DefaultDairyWeights(breed, matureWeight, herdAverageWeight, d.HerdAverageWeight, d.MatureWeight);
  }
  // Independent of the breed part: an unknown breed still gets dates. An unknown region leaves
  // both fields as DairyHerdDefaults initialises them, even if a lactation length was entered.
  if (InRange(region, 1, kClimateRegions)) {
    d.LactationLength = lactationLength != 0 ? lactationLength : kDairyLactationDays[region];
    d.CalvingDay = DefaultCalvingDayOfRegion(region);
  }
  return d;
}

}  // namespace tarvo::farm
