#pragma once
// The input vocabulary of the farm model: constant caption lists, one per input, each with its first
// caption at index 0. Where a code starts at 1 (nutrient, block type, animal type, region, town) code k
// has its caption at index k - 1; lists that begin with "Use default", "Default", "None", "Unknown" or
// a blank caption hold the caption of code 0 at index 0.
#include <span>
#include <string_view>

namespace tarvo::farm {

using OptionList = std::span<const std::string_view>;

inline constexpr int OptionListCount = 144;
inline constexpr int OptionCaptionCount = 819;

// Lists 1..144 in order of declaration; entry 0 is an empty list.
extern const std::span<const OptionList> OptionLists;

// Numbers of the lists the model reads or names.
enum OptionListNumber : int {
  NutrientNameList = 1,     // "N" .. "H", nutrient 1..8
  AnimalTypeNameList = 2,   // lower case, animal type 1..8
  AnimalTypeLabelList = 3,  // capitalised, animal type 1..8
  OtherStockNameList = 4,
  PLossRiskCategoryList = 5,  // index 0 "n/a"
  RegionList = 10,            // region 1..17
  TownList = 11,              // nearest town 1..30
  BlockTypeNameList = 12,     // block type 1..11
  SoilGroupList = 15,         // soil group 1..7
  SoilOrderList = 16,         // index 0 "Unknown", soil order 1..14
  TopsoilTextureList = 17,    // index 0 "Unknown", texture 1..21
  TopographyList = 24,        // topography class 1..4
  ProfileDrainageClassList = 28,
  ConcentrationUnitList = 55,
  IrrigationSystemList = 56,  // index 0 "None"
  SupplementKindList = 62,
  DailyRainCategoryList = 72,  // index 0 "Default", categories 1..15
  PETSeasonClassList = 73,
  RainSeasonClassList = 74,
  AnnualPETClassList = 75,
  DairyBreedList = 98,       // breed 1..4
  CropManagementList = 117,  // index 0 blank, management 1..6
  PigClassList = 129,
  PigFeedClassList = 142,
  PigFeedGroupList = 143,
  PigStageList = 144,
};

// Named lists (spans over the lists above).
extern const OptionList RegionCode;           // list 10
extern const OptionList SoilGroupNames;       // list 15
extern const OptionList SoilOrderCode;        // list 16
extern const OptionList TopsoilTextureNames;  // list 17

// The two lists by climate region, region 1..17 at index 0..16.
extern const OptionList RegionDefaultCalvingDate;
extern const OptionList RegionPLossRiskMonths;

// Caption at an index of a list; empty for a list or index outside the lists.
std::string_view OptionCaption(int list, int index);
// Caption of a code that counts from 1 (code k at index k - 1); empty outside the list.
std::string_view OptionCodeCaption(int list, int code);
// Number of captions of a list; 0 for a list number outside 1..144.
int OptionListLength(int list);

}  // namespace tarvo::farm
