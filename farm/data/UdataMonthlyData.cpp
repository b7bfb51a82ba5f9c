#include "farm/data/UdataMonthlyData.h"

#include "farm/data/comma_list.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TIrrManagementMonV6, TDefinedStream, TIrrManagementMonV6_PROPS)
TARVO_DEFINE_CLASS(THortBlockMonthV6, TDefinedStream, THortBlockMonthV6_PROPS)
TARVO_DEFINE_CLASS(TCropBlockMonthV6, TDefinedStream, TCropBlockMonthV6_PROPS)
TARVO_DEFINE_CLASS(TBlockMonthV6, TDefinedStream, TBlockMonthV6_PROPS)

TIrrManagementMonV6* TBlockMonthV6::GetIrrManagement() { return GetOrCreate<TIrrManagementMonV6>(this); }
TIrrManagementMonV6* THortBlockMonthV6::GetIrrManagement() { return GetOrCreate<TIrrManagementMonV6>(this); }
TIrrManagementMonV6* TCropBlockMonthV6::GetIrrManagement() { return GetOrCreate<TIrrManagementMonV6>(this); }

namespace {
// What a month without an irrigation month of its own reads: the declared defaults, as a month
// made by GetIrrManagement holds them. Made on first use and freed with the library.
const TIrrManagementMonV6& DefaultIrrManagement() {
  static const TIrrManagementMonV6 defaults(nullptr);
  return defaults;
}

const TIrrManagementMonV6& OwnOrDefaultIrrManagement(const TDefinedStream* month) {
  if (ChildCountOfClass<TIrrManagementMonV6>(month) >= 1) return *ChildOfClass<TIrrManagementMonV6>(month, 0);
  return DefaultIrrManagement();
}
}  // namespace

const TIrrManagementMonV6& TBlockMonthV6::ReadIrrManagement() const {
  return OwnOrDefaultIrrManagement(this);
}
const TIrrManagementMonV6& THortBlockMonthV6::ReadIrrManagement() const {
  return OwnOrDefaultIrrManagement(this);
}
const TIrrManagementMonV6& TCropBlockMonthV6::ReadIrrManagement() const {
  return OwnOrDefaultIrrManagement(this);
}

TMonthFertInputV6* TCropBlockMonthV6::GetFertInput() { return GetOrCreate<TMonthFertInputV6>(this); }

TMonthFertInputV6* TCropBlockMonthV6::GetFertInput2() {
  while (ChildCountOfClass<TMonthFertInputV6>(this) < 2) AddNewChild<TMonthFertInputV6>();
  return ChildOfClass<TMonthFertInputV6>(this, 1);
}

namespace {
// Lists written for seven feeding groups, before the eighth was added, are read with their own
// stride; the eighth group then reads as 0.
constexpr int kOldCropGroups = 7;

int GroupsOfList(std::string_view list, int itemsPerGroup) {
  const int n = CommaCount(list);
  if (n == TCropBlockMonthV6::kCropGroups * itemsPerGroup) return TCropBlockMonthV6::kCropGroups;
  if (n == kOldCropGroups * itemsPerGroup) return kOldCropGroups;
  return 0;
}
}  // namespace

int32_t TCropBlockMonthV6::GetCropMonPlace(int32_t group, int32_t place) const {
  if (place < 1 || place > kCropPlaces) return 0;
  const int groups = GroupsOfList(CropMonPlaceSt, kCropPlaces);
  if (group < 1 || group > groups) return 0;
  return CommaInt(CropMonPlaceSt, groups * kCropPlaces, (place - 1) * groups + (group - 1));
}

int32_t TCropBlockMonthV6::GetCropMonStorage(int32_t group, int32_t month, int32_t place) const {
  if (month < 1 || month > kStorageMonths || place < 1 || place > kCropPlaces) return 0;
  const int groups = GroupsOfList(CropMonStorageSt, kStorageMonths * kCropPlaces);
  if (group < 1 || group > groups) return 0;
  const int pos = ((place - 1) * kStorageMonths + (month - 1)) * groups + (group - 1);
  return CommaInt(CropMonStorageSt, groups * kStorageMonths * kCropPlaces, pos);
}

}  // namespace tarvo::farm
