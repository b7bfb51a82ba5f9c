#pragma once
// Read-only look-ups of the farm-level checks: the checks leave the farm tree as they found it, so
// a wintering pad or a month of a mob that is not there reads as an empty one instead of being
// added.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// A name without the blanks and control characters at either end.
std::string_view TrimmedName(std::string_view Name);
// A name that is empty once trimmed.
bool IsBlankName(std::string_view Name);

// Block at position 1..n of the farm's blocks.
TBlockV6& BlockAt(const TFarmDataV6& Farm, int Position);
int FarmBlockCount(const TFarmDataV6& Farm);

// The wintering pad of animal type 1..8, or an empty pad (all values 0) when the farm has none.
const TWinterPadV6& FindWinterPad(const TFarmDataV6& Farm, int32_t AnimalType);
// FindWinterPad of every animal type 1..8 (slot 0 unused), in one walk over the farm's pads.
using WinterPadsByType = std::array<const TWinterPadV6*, kAnimalTypes + 1>;
WinterPadsByType FindWinterPads(const TFarmDataV6& Farm);
// The month row of a mob (animal type, mob 1..30, month index 1..12), or an empty row.
const TMonthStockReconcilV6& FindMonthReconcil(const TStockReconV6& Recon, int32_t AnimalType, int32_t Mob,
                                               int32_t Month);

// The single child of class T, or an empty one (never part of a tree) when there is none.
template <class T>
const T& ChildOrEmpty(const TDefinedStream* Parent) {
  if (ChildCountOfClass<T>(Parent) >= 1) return *ChildOfClass<T>(Parent, 0);
  static const std::unique_ptr<T> empty = std::make_unique<T>(nullptr);
  return *empty;
}

}  // namespace tarvo::farm
