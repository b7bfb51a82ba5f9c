#pragma once
// Month classes of a block: pastoral, crop-calendar and fruit-crop months and their irrigation management.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TIrrManagementMonV6_PROPS(PROP_) \
  PROP_(Int32, Inputmethod, 0, 0) \
  PROP_(Int32, SMassessment, 0, 0) \
  PROP_(Int32, SMuse, 0, 0) \
  PROP_(Int32, DefaultOption, 0, 0) \
  PROP_(Int32, SpecifiedDepth, 0, 0) \
  PROP_(Int32, MaximumDepth, 0, 0) \
  PROP_(Int32, ReturnPeriod, 0, 0) \
  PROP_(Int32, CriticalMethod, 0, 0) \
  PROP_(Int32, TriggerPoint, 0, 0) \
  PROP_(Int32, TargetPoint, 0, 0) \
  PROP_(Int32, UseOutwash, 0, 0) \
  PROP_(Int32, ApplicationDepth, 0, 0) \
  PROP_(Double, FrostDegree, 0, 0) \
  PROP_(Int32, FrostHours, 0, 0) \
  PROP_(Int32, FrostDays, 0, 0)

#define THortBlockMonthV6_PROPS(PROP_) \
  PROP_(Int32, Snow, 0, 0) \
  PROP_(Int32, SnowType, 0, 0) \
  PROP_(Int32, IrrMethod, 0, 0) \
  PROP_(Int32, IrrigationRate, 0, 0) \
  PROP_(Double, FrostDegree, 0, 0) \
  PROP_(Int32, FrostHours, 0, 0) \
  PROP_(Int32, FrostDays, 0, 0) \
  PROP_(Bool, Monthgrazed, 0, 0) \
  PROP_(Bool, MonthgrazedDairy, 0, 0) \
  PROP_(Bool, MonthgrazedDairyRep, 0, 0) \
  PROP_(Bool, MonthgrazedSheep, 0, 0) \
  PROP_(Bool, MonthgrazedBeef, 0, 0) \
  PROP_(Bool, MonthgrazedDeer, 0, 0) \
  PROP_(Bool, MonthgrazedDairyGoats, 0, 0) \
  PROP_(Bool, MonthgrazedOther, 0, 0)

#define TCropBlockMonthV6_PROPS(PROP_) \
  PROP_(Int32, Snow, 0, 0) \
  PROP_(Int32, SnowType, 0, 0) \
  PROP_(Int32, Cropmanagement, 0, 0) \
  PROP_(Int32, CropSeqNumber, 0, 0) \
  PROP_(Double, ProductYld, 0, 0) \
  PROP_(Bool, ChineseCut, 0, 0) \
  PROP_(Int32, CultPractice, 0, 0) \
  PROP_(Int32, ResidTreatment, 0, 0) \
  PROP_(Int32, NumberHarvests, 0, 0) \
  PROP_(Int32, MonthSeedharvest, 0, 0) \
  PROP_(Int32, DefolMan, 0, 0) \
  PROP_(Int32, Defolmethod, 0, 0) \
  PROP_(Int32, DefolDestin, 0, 0) \
  PROP_(Bool, FinalHarvest, 0, 0) \
  PROP_(Int32, OlsenP, 0, 0) \
  PROP_(Int32, QTK, 0, 0) \
  PROP_(Int32, QTCa, 0, 0) \
  PROP_(Int32, QTMg, 0, 0) \
  PROP_(Int32, QTNa, 0, 0) \
  PROP_(Int32, FCAnimalSource, 0, 0) \
  PROP_(Int32, FCAnimalType, 0, 0) \
  PROP_(Bool, FCStockRatio, 0, 0) \
  PROP_(Int32, FCSUdairy, 0, 0) \
  PROP_(Int32, FCSUdairyrep, 0, 0) \
  PROP_(Int32, FCSUsheep, 0, 0) \
  PROP_(Int32, FCSUbeef, 0, 0) \
  PROP_(Int32, FCSUdeer, 0, 0) \
  PROP_(Int32, FCSUDairyGoats, 0, 0) \
  PROP_(Int32, FCSUOutdoorPigs, 0, 0) \
  PROP_(Int32, FCSUother, 0, 0) \
  PROP_(Int32, FCExported, 0, 0) \
  PROP_(Int32, FCGrazingTime, 0, 0) \
  PROP_(Bool, UseSpecificDefol, 0, 0) \
  PROP_(Int32, ContDefolMonth, 0, 0) \
  PROP_(Int32, ContDefolYear, 0, 0) \
  PROP_(Bool, CropStored, 0, 0) \
  PROP_(Int32, NumAddDefol, 0, 0) \
  PROP_(Int32, CropMonStorageCondition, 0, 0) \
  PROP_(Bool, CropMonSupWrap, 0, 0) \
  PROP_(Bool, CropMonSilageStack, 0, 0) \
  PROP_(Bool, CropStackEffluent, 0, 0) \
  PROP_(Text, CropMonPlaceSt, 0, 0) \
  PROP_(Text, CropMonStorageSt, 0, 0) \
  PROP_(Int32, IrrMethod, 0, 0) \
  PROP_(Int32, IrrigationRate, 0, 0)

#define TBlockMonthV6_PROPS(PROP_) \
  PROP_(Int32, Snow, 0, 0) \
  PROP_(Int32, SnowType, 0, 0) \
  PROP_(Int32, IrrMethod, 0, 0) \
  PROP_(Int32, IrrigationRate, 0, 0) \
  PROP_(Int32, PastureDigest, 0, 0) \
  PROP_(Double, PastureME, 0, 0) \
  PROP_(Double, PastureN, 0, 0) \
  PROP_(Double, PastureP, 0, 0) \
  PROP_(Bool, Monthgrazed, 0, 0) \
  PROP_(Bool, MonthgrazedDairy, 0, 0) \
  PROP_(Bool, MonthgrazedDairyRep, 0, 0) \
  PROP_(Bool, MonthgrazedSheep, 0, 0) \
  PROP_(Bool, MonthgrazedBeef, 0, 0) \
  PROP_(Bool, MonthgrazedDeer, 0, 0) \
  PROP_(Bool, MonthgrazedDairyGoats, 0, 0) \
  PROP_(Bool, MonthgrazedOther, 0, 0)

// clang-format on

namespace tarvo::farm {

class TIrrManagementMonV6;
class THortBlockMonthV6;
class TCropBlockMonthV6;
class TBlockMonthV6;

class TIrrManagementMonV6 : public TDefinedStream {
  TARVO_CLASS(TIrrManagementMonV6)
 public:
  explicit TIrrManagementMonV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TIrrManagementMonV6_PROPS)
};

// A fruit-crop month; owns one irrigation-management month.
class THortBlockMonthV6 : public TDefinedStream {
  TARVO_CLASS(THortBlockMonthV6)
 public:
  explicit THortBlockMonthV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(THortBlockMonthV6_PROPS)

  TIrrManagementMonV6* GetIrrManagement();
  // The irrigation month to read: its own, or one of the declared defaults when it has none. A read
  // adds nothing to the tree, so the model passes leave the months as the farm gave them.
  const TIrrManagementMonV6& ReadIrrManagement() const;
};

// A month of the two-year crop calendar; owns one irrigation-management month and up to two
// fertiliser dressings.
class TCropBlockMonthV6 : public TDefinedStream {
  TARVO_CLASS(TCropBlockMonthV6)
 public:
  explicit TCropBlockMonthV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCropBlockMonthV6_PROPS)

  TIrrManagementMonV6* GetIrrManagement();
  // The irrigation month to read: its own, or one of the declared defaults when it has none. A read
  // adds nothing to the tree, so the model passes leave the months as the farm gave them.
  const TIrrManagementMonV6& ReadIrrManagement() const;
  TMonthFertInputV6* GetFertInput();
  // The second dressing, adding dressings until there are two.
  TMonthFertInputV6* GetFertInput2();

  // Feeding shares of a cut crop, percent: group 1..8 that eats it, place 1..4 (and storage month 1..12).
  // Each (group, place) and (group, month, place) has an element of its own, group fastest: the place
  // list holds 8 x 4 items, item (place - 1) x 8 + group - 1; the storage list 8 x 12 x 4 items, item
  // ((place - 1) x 12 + month - 1) x 8 + group - 1. Lists of seven groups (7 x 4 and 7 x 12 x 4 items)
  // are read the same way with 7 in place of 8, their group 8 reading 0. Arguments outside the
  // ranges, and lists of any other count, read as 0.
  static constexpr int kCropGroups = 8;
  static constexpr int kCropPlaces = 4;
  static constexpr int kStorageMonths = 12;
  static constexpr int kCropMonPlaceCount = kCropGroups * kCropPlaces;
  static constexpr int kCropMonStorageCount = kCropGroups * kStorageMonths * kCropPlaces;
  int32_t GetCropMonPlace(int32_t group, int32_t place) const;
  int32_t GetCropMonStorage(int32_t group, int32_t month, int32_t place) const;
};

// A pastoral or cut-and-carry month; owns one irrigation-management month.
class TBlockMonthV6 : public TDefinedStream {
  TARVO_CLASS(TBlockMonthV6)
 public:
  explicit TBlockMonthV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlockMonthV6_PROPS)

  TIrrManagementMonV6* GetIrrManagement();
  // The irrigation month to read: its own, or one of the declared defaults when it has none. A read
  // adds nothing to the tree, so the model passes leave the months as the farm gave them.
  const TIrrManagementMonV6& ReadIrrManagement() const;
};

}  // namespace tarvo::farm
