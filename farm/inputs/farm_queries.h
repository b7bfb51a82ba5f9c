#pragma once
// Questions the set-up, the checks, the block models and the reports ask of the farm tree: which
// blocks carry animals, which animal classes are present, what a crop calendar allows, which input
// sections hold data, a block's soil order and group, risk words, digestibility from ME, the estimated
// weight of a supplement and the spreading of an amount over months. They read the tree only, except
// that get-or-create accessors may add a missing single child.
#include <cstdint>
#include <string>
#include <string_view>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataOtherStock.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Animal class flags [1..8] in the shared animal-type order; block flags and month values from 1.
using AnimalClassFlags = PerType<bool>;
using BlockPositionFlags = PerBlock<bool>;
using MonthAmounts = Table<int32_t, kMonthDim>;

// Standard methane factors: per kg DM intake of dairy, dairy replacements, sheep, beef, deer, goats,
// camelids, horses, user-defined stock and young sheep, and dung methane of dairy, dairy
// replacements, sheep, beef, deer, dairy goats and other stock.
inline constexpr int kMethanePerDMIKinds = 10;
inline constexpr int kDungMethaneKinds = 7;
struct TEmissionDefaultTables {
  double MethanePerDMI[kMethanePerDMIKinds];
  double DungMethane[kDungMethaneKinds];
};
extern const TEmissionDefaultTables EmissionDefaultTables;

// A standard emission factor and the difference within which an entered value still counts as it.
struct EmissionFactorDefault {
  double TGHGEmissionFactorsV6::*factor;
  double value;
  double tolerance;
};
inline constexpr int kNitrousOxideFactorKinds = 10;
inline constexpr int kFuelFactorKinds = 6;
extern const EmissionFactorDefault NitrousOxideFactorDefaults[kNitrousOxideFactorKinds];
extern const EmissionFactorDefault FuelFactorDefaults[kFuelFactorKinds];
inline constexpr double kGWPMethaneNZDefault = 25, kGWPN2ONZDefault = 298;
// The farm's methane factors in the order of EmissionDefaultTables.
extern double TGHGEmissionFactorsV6::*const MethanePerDMIFactors[kMethanePerDMIKinds];
extern double TGHGEmissionFactorsV6::*const DungMethaneFactors[kDungMethaneKinds];

// Position i (1..30): block i exists and is not a fodder-crop, riparian or wetland block.
void GetAnimalBlockFlags(TFarmDataV6& farm, BlockPositionFlags& flags);
double SumAreaExceptFodderCrop(const TFarmDataV6& farm);  // ha
bool AnyAnimalClassFlag(const AnimalClassFlags& flags);
// Classes present among all but outdoor pigs.
int CountAnimalClasses(const AnimalClassFlags& flags);
bool IsPigsOnlyFarm(const AnimalClassFlags& flags);
bool StockReconHasSheepBreed8(const TStockReconV6& recon, bool fromStockRecon);
// Peak cows of a milking herd (dairy class 1..3): the largest monthly number of the herd, its grid
// rows added month by month, so that a herd entered on several rows counts all its cows.
int32_t DairyHerdPeakNumber(const TStockReconV6& recon, int32_t herd);
double CalcOtherStockUnits(const TOtherStockV6& otherStock);
bool AnyPigMonthOff(const TOutDoorPigNumbersV6& pigs);
std::string RiskCategoryWord(double value);
// Digestibility percent of an ME in MJ/kg DM; 0 for an ME of 0 or less.
double METoDigestibility(double me);

// Crops of the crop table (codes 1..66); a code outside the table has no category, yield or name.
int CropCategory(int32_t crop);
double GetDefaultCropYield(int32_t crop, bool flag);  // t/ha on the crop's yield basis
int32_t CropNumberOfName(std::string_view name);
// Calendar month 1..24 of the block; a month outside the calendar is not defoliable.
bool IsCropDefoliable(const TBlockV6& block, int32_t crop, int32_t month);
bool IsCropEventAllowed(int32_t crop, int32_t management);
// Calendar month 1..24 in which the continued defoliation of CropMonth that starts at StartMonth
// (month of year MonthOfYear) ends: the month ContDefolMonth in the year ContDefolYear names (1 the
// first twelve months, otherwise months 13..24); 25 when none lies ahead, StartMonth itself when it
// is past 24. Defoliating is set.
void MonthsToDefoliationMonth(const TCropBlockMonthV6& CropMonth, int StartMonth, int MonthOfYear,
                              bool& Defoliating, int& Month);

// Fills the eight flags and returns flag 2 (dairy replacements).
bool GetAnimalClassFlags(TFarmDataV6& farm, bool fromStockRecon, AnimalClassFlags& flags);
int CountGrazedBlocks(TFarmDataV6& farm);
bool HasGrazedBlocks(TFarmDataV6& farm);
bool CropBlockGrazedByFarmAnimals(const TBlockV6& block);
bool CropBlockUsesFarmAnimalsFirstYear(const TBlockV6& block);
bool CropBlockAllowsSuppRemoval(const TBlockV6& block);
bool CropBlockNeedsSuppRemoval(const TBlockV6& block);
void GetBlockSoilOrderAndGroup(TBlockV6& block, int32_t& soilOrder, int32_t& soilGroup);
TBlockDataFlags GetBlockDataFlags(TBlockV6& block);
void GetFarmDataFlags(TFarmDataV6& farm, TFarmInputFlags& flags);
bool BlockHasEffluentSource(TFarmDataV6& farm, const TBlockV6& block);

// Tonnes of dry matter; the message is cleared and set when a cut area is needed.
double EstimateSupplementWeight(const TSuppCalcItemV6& item, std::string& message);
double DefaultBaleDensity(int32_t suppType, int32_t packaging);  // kg DM/m3
double DefaultCutYield(int32_t suppType, int32_t packaging, int32_t pastureType,
                       bool autumn);  // kg DM/ha a cut

// Integer monthly amounts [1..12] of an amount A from day of year Day and start month S: kind 1
// spreads over 4 months, kind 2 over 10, kind 3 fills all 12; any other kind gives zeros.
void DistributeOverMonths(int32_t day, int32_t startMonth, int32_t kind, MonthAmounts& values, double amount);

}  // namespace tarvo::farm
