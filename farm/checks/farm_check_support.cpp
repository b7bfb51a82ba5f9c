/*
 * Reads the farm tree for the checks without adding to it: a missing pad or month row comes back
 * as a shared empty record, so callers never handle a null. The look-ups walk the children of one
 * class in order and stop at the first match.
 */
#include "farm/checks/farm_check_support.h"

#include <memory>

namespace tarvo::farm {

namespace {

// Empty records read in place of missing ones; never owned by a tree and never written.
const TWinterPadV6& EmptyWinterPad() {
  static const std::unique_ptr<TWinterPadV6> pad = std::make_unique<TWinterPadV6>(nullptr);
  return *pad;
}
const TMonthStockReconcilV6& EmptyMonthReconcil() {
  static const std::unique_ptr<TMonthStockReconcilV6> row = std::make_unique<TMonthStockReconcilV6>(nullptr);
  return *row;
}

}  // namespace

// The result views the caller's own characters, so it is valid only while they are.
std::string_view TrimmedName(std::string_view Name) {
  // Without the cast, bytes above 127 would be negative where char is signed and would be trimmed
  // as blanks.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!Name.empty() && blank(Name.front())) Name.remove_prefix(1);
  while (!Name.empty() && blank(Name.back())) Name.remove_suffix(1);
  return Name;
}

bool IsBlankName(std::string_view Name) { return TrimmedName(Name).empty(); }

// Position 1 is child 0. The result is dereferenced untested, so keep Position within
// 1..FarmBlockCount.
TBlockV6& BlockAt(const TFarmDataV6& Farm, int Position) {
  return *ChildOfClass<TBlockV6>(&Farm, Position - 1);
}
int FarmBlockCount(const TFarmDataV6& Farm) { return ChildCountOfClass<TBlockV6>(&Farm); }

const TWinterPadV6& FindWinterPad(const TFarmDataV6& Farm, int32_t AnimalType) {
  const int n = ChildCountOfClass<TWinterPadV6>(&Farm);
  for (int i = 0; i < n; ++i) {
    const TWinterPadV6& pad = *ChildOfClass<TWinterPadV6>(&Farm, i);
    if (pad.animaltype == AnimalType) return pad;
  }
  return EmptyWinterPad();
}

WinterPadsByType FindWinterPads(const TFarmDataV6& Farm) {
  WinterPadsByType pads{};
  const int n = ChildCountOfClass<TWinterPadV6>(&Farm);
  for (int i = 0; i < n; ++i) {
    const TWinterPadV6* pad = ChildOfClass<TWinterPadV6>(&Farm, i);
    const int32_t type = pad->animaltype;
    // The range test also guards the array index, so pads of other types are skipped.
    if (type >= 1 && type <= kAnimalTypes && pads[static_cast<size_t>(type)] == nullptr)
      pads[static_cast<size_t>(type)] = pad;  // the first pad of a type is the one looked up
  }
  // After this loop slots 1..8 are never null; slot 0 stays null.
  for (int t = 1; t <= kAnimalTypes; ++t)
    if (pads[static_cast<size_t>(t)] == nullptr) pads[static_cast<size_t>(t)] = &EmptyWinterPad();
  return pads;
}

const TMonthStockReconcilV6& FindMonthReconcil(const TStockReconV6& Recon, int32_t AnimalType, int32_t Mob,
                                               int32_t Month) {
  const int n = ChildCountOfClass<TMonthStockReconcilV6>(&Recon);
  for (int i = 0; i < n; ++i) {
    const TMonthStockReconcilV6& row = *ChildOfClass<TMonthStockReconcilV6>(&Recon, i);
    if (row.Ansys == AnimalType && row.ColumnNumber == Mob && row.Month == Month) return row;
  }
  return EmptyMonthReconcil();
}

}  // namespace tarvo::farm
