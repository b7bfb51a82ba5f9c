#pragma once
// Rules of a crop-calendar month: the crop sown, how it is defoliated, and the animals that eat it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "farm/data/UdataBlock.h"
#include "farm/science/crop_table.h"

namespace tarvo::farm {

// Percent of the crop eaten by dairy, dairy replacements, sheep, beef, deer, dairy goats, outdoor
// pigs and other stock (FCSUdairy .. FCSUother), in that order.
using CropEatenShares = std::array<int32_t, 8>;
// Percent of a cut crop by animal type 1..8 and place 1..4: element [type - 1][place - 1].
using CropPlaceGrid = std::array<std::array<int32_t, 4>, 8>;

// The crop code and the full-development flag of calendar months 1..24 of a crop or fodder-crop
// block, from the crop block model's calendar (index 0 unused).
void LookupBlockCrop(TBlockV6& Block, int Region, int NearestTown, CropMonthCodes& CropCodes,
                     CropMonthFlags& MonthFlags);

// Month is the calendar index 1..24. With CropNumber 0 the crop is known by Category, CropType and
// CropName.
bool CheckCropIdentity(bool IsFodderBlock, int32_t Month, int32_t CropNumber, int32_t Category,
                       int32_t CropType, std::string_view CropName, double ProductYld, int32_t CultPractice,
                       int32_t ResidTreatment, int32_t NumberHarvests, int32_t MonthSeedharvest,
                       int32_t DefolMan, int32_t FCAnimalSource, int32_t FCAnimalType, bool FCStockRatio,
                       const CropEatenShares& FCSU, std::string& Msg);
// Leaves the message as found; months 24 and later are not tested.
bool CheckAnimalSource(bool IsFodderBlock, int32_t Month, int32_t FCAnimalSource, int32_t FCAnimalType,
                       bool FCStockRatio, const CropEatenShares& FCSU, std::string& Msg);
// FarmHasAnimals: any animal class of the farm is present.
bool CheckCropDefoliation(bool IsFodderBlock, int32_t CropCode, int32_t Month, bool FinalHarvest,
                          int32_t Defolmethod, int32_t NumAddDefol, int32_t DefolDestin,
                          int32_t FCAnimalSource, int32_t FCAnimalType, const CropEatenShares& FCSU,
                          int32_t FCExported, int32_t FCGrazingTime, bool UseSpecificDefol,
                          int32_t ContDefolMonth, int32_t ContDefolYear, const CropPlaceGrid& PlaceGrid,
                          bool FarmHasAnimals, std::string& Msg);

}  // namespace tarvo::farm
