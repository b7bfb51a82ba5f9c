#pragma once
// Crops of the crop and fodder-crop blocks: the built-in table of 66 crops with their names, the root
// concentration factors, and the pure functions over them (crop ME, harvest-index lines, growth-stage
// fractions, the two-year crop calendar pass, the yield partition with its nutrient contents and the
// seed-harvest months).
#include <array>
#include <string_view>

#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

// Months of the two-year crop calendar (the crop variant of the water balance runs over them too).
inline constexpr int CropCalendarMonths = 24;
inline constexpr int CropCount = 66;          // crop codes 1..66
inline constexpr int CropColumnCount = 42;    // columns 1..42
inline constexpr int CropCategoryCount = 10;  // categories 1..10

// [crop 1..66][column 1..42]; row and column 0 unused so that codes and columns index directly.
extern const double CropParameterTable[CropCount + 1][CropColumnCount + 1];

struct CropNameRow {
  std::string_view Name, Category, YieldBasis;
};
extern const CropNameRow CropNameTable[CropCount + 1];                   // row 0 empty
extern const std::string_view CropCategoryNames[CropCategoryCount + 1];  // 1..10, 0 empty

// Root concentration factors N..H by root factor group (grain, legume, root, seed, other).
extern const double RootConcentrationFactors[5][NutrientCount + 1];
// Share of each nutrient of burnt crop residue that is lost, nutrients 1..8.
extern const double BurntResidueFractions[NutrientCount + 1];

// Management entries of a crop calendar month (`Cropmanagement`).
enum CropManagementCode : int {
  CropNoManagement = 0,
  CropSown = 1,
  CropHarvest = 2,
  CropCultivation = 3,
  CropDefoliation = 4,
  CropEnd = 5,
  CropEndUptake = 6,
};

// Crop codes that the functions treat specially.
inline constexpr int CloverSeedCrop = 30, RyegrassSeedCrop = 31, AnnualRyegrassCrop = 41;
inline constexpr int CultivatedFallowCrop = 50, GrazedPastureCrop = 51, BareGroundCrop = 55, PastureCrop = 64;

// A column of a crop's row; 0 for a crop or column outside the table.
double CropParameter(int crop, int column);

// Calendar months 0..24 (0 the month before the calendar where a series has it).
using CropMonthValues = std::array<double, CropCalendarMonths + 1>;
using CropMonthCodes = std::array<int, CropCalendarMonths + 1>;
using CropMonthFlags = std::array<bool, CropCalendarMonths + 1>;

double GetCropME(int crop, int climateIndex, int month);
double GetCropLinearPercent(int crop, int entered, double yield);
double CalcCropStageFraction(int kind, int crop, double stage, double offset, double age);
double CalcCropLogisticFraction(int crop, bool flag, double age);
double CalcCropScaledLogisticFraction(int crop, double age, double scale);
double AddOrReplace(bool flag, double first, double second);
void CalcCropCalendarRatios(const CropMonthCodes& codes, const CropMonthFlags& active, CropMonthValues& value,
                            CropMonthValues& ratio, CropMonthValues& complement);
void RampCropFraction(int from, int to, int span, CropMonthValues& series);
// monthsSown and cropCodes are completed in place (months after a mature crop become bare ground).
void CalcCropCalendarMonths(const CropMonthCodes& codes, const CropMonthValues& age,
                            const CropMonthValues& season, const CropMonthValues& scale,
                            const CropMonthFlags& normalise, CropMonthCodes& monthsSown,
                            CropMonthCodes& cropCodes, CropMonthValues& fraction, CropMonthFlags& mature,
                            CropMonthFlags& active);

// Dry matter (kg/ha) of the parts of a crop's yield and their nutrient amounts (kg/ha).
struct CropYieldParts {
  double ProductDM = 0, ResidueDM = 0, RootDM = 0, RemovedDM = 0, FreshYield = 0;
  NutrientValues Product{}, Residue{}, Roots{}, Removed{};
};
// Yield types: 1 and 2 dry matter (2 removed as forage), 3 fresh weight, 4 the whole crop left in the
// soil. The entered yield is in t/ha (0 = the crop's default); scale and divisor as the crop model
// passes them.
void CalcCropYieldPartition(int crop, int type, bool flag, CropYieldParts& parts, double enteredYield,
                            double scale, double divisor);
void CalcCropNutrientContents(int type, int crop, NutrientValues& removed, NutrientValues& roots,
                              NutrientValues& residue, NutrientValues& product, double productDM,
                              double residueDM, double rootDM, double removedDM);
int MarkCropCalendarMonths(int startMonth, const CropMonthCodes& codes, const CropMonthCodes& cropCodes,
                           CropMonthFlags& flags, const CropMonthCodes& seedHarvestMonth,
                           int priorSeedHarvestMonth);

}  // namespace tarvo::farm
