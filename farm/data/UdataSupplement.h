/*
 * Declares the V6 supplement records as property lists with a small class on top of each. A list
 * is used twice, by TARVO_FIELDS in the class and by TARVO_DEFINE_CLASS in the source file, so
 * members and registration cannot drift apart. Supplement items keep block flags, block names and
 * calculation inputs in child objects reached through getters, not in their own lists. The month
 * and block classes store a whole list as one text and offer a getter that reads a single slot.
 */
#pragma once
// Supplement classes: imported, removed and stored supplements, their calculation, blocks and months.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TSupplementMonthV6_PROPS(PROP_) \
  PROP_(Text, StSupplementMonth, 0, 0) \
  PROP_(Int32, ItemNumber, 0, 0)

// One Text property carries the flags of all the slots, so a single flag is read through
// GetApplied and not from the text itself.
#define TBlockAppliedV6_PROPS(PROP_) \
  PROP_(Text, BlockAppliedst, 0, 0)

#define TBlockNamesV6_PROPS(PROP_) \
  PROP_(Text, BlockNamesst, 0, 0)

// Weight, Volume, Bales and the three dimensions are Int32 and cannot hold fractions, while
// BaleEquivalents and AreaCut are Double and can.
#define TSuppCalcItemV6_PROPS(PROP_) \
  PROP_(Int32, PastureType, 0, 0) \
  PROP_(Int32, SuppType, 0, 0) \
  PROP_(Int32, EstimationMethod, 0, 0) \
  PROP_(Int32, Wilted, 0, 0) \
  PROP_(Bool, PlasticWrapped, 0, 0) \
  PROP_(Bool, SilageStack, 0, 0) \
  PROP_(Bool, StackContained, 0, 0) \
  PROP_(Int32, Weight, 0, 0) \
  PROP_(Bool, DryWeightBasis, 0, 0) \
  PROP_(Int32, Volume, 0, 0) \
  PROP_(Int32, Packaging, 0, 0) \
  PROP_(Int32, Dimension1, 0, 0) \
  PROP_(Int32, Dimension2, 0, 0) \
  PROP_(Int32, Dimension3, 0, 0) \
  PROP_(Int32, Bales, 0, 0) \
  PROP_(Double, BaleEquivalents, 0, 0) \
  PROP_(Int32, NumberCuts, 0, 0) \
  PROP_(Int32, NumberCutsAut, 0, 0) \
  PROP_(Double, AreaCut, 0, 0)

// The names differ from TFarmSuppItemV6, which has SuppType and AnimalType where this list has
// SupType and Animal. Amount is Int32 here and Double there, so an amount of 2.5 copied into this
// record would be cut to 2.
#define TSupStoredV6_PROPS(PROP_) \
  PROP_(Int32, SupType, 0, 0) \
  PROP_(Int32, Amount, 0, 0) \
  PROP_(Int32, Destination, 0, 0) \
  PROP_(Int32, Animal, 0, 0) \
  PROP_(Int32, BlockCategory, 0, 0) \
  PROP_(Bool, MonSupForBlock, 0, 0) \
  PROP_(Int32, Storage, 0, 0) \
  PROP_(Int32, Utilisation, 0, 0)

// Has no supplement type or amount of its own; SuppType and the weight, volume and bale figures
// belong to the TSuppCalcItemV6 child.
#define TBlockSuppRemovedV6_PROPS(PROP_) \
  PROP_(Int32, Destination, 0, 0) \
  PROP_(Int32, AnimalType, 0, 0) \
  PROP_(Int32, BlockCategory, 0, 0) \
  PROP_(Bool, MonSupForBlock, 0, 0) \
  PROP_(Int32, Storage, 0, 0) \
  PROP_(Int32, Utilisation, 0, 0)

// The eleven Double entries from SupDM to SupCl have the same names, kinds and order as in
// TFarmSuppItemV5, so they can be carried over field by field.
#define TFarmSuppItemV6_PROPS(PROP_) \
  PROP_(Int32, SuppCat, 0, 0) \
  PROP_(Int32, SuppType, 0, 0) \
  PROP_(Text, SuppTypeName, 0, 0) \
  PROP_(Int32, BlockCategory, 0, 0) \
  PROP_(Bool, MonSupForBlock, 0, 0) \
  PROP_(Double, Amount, 0, 0) \
  PROP_(Bool, DryWeight, 0, 0) \
  PROP_(Int32, AnimalType, 0, 0) \
  PROP_(Int32, suppindestin, 0, 0) \
  PROP_(Double, SupDM, 0, 0) \
  PROP_(Double, SupME, 0, 0) \
  PROP_(Double, SupDigest, 0, 0) \
  PROP_(Double, SupN, 0, 0) \
  PROP_(Double, SupP, 0, 0) \
  PROP_(Double, SupK, 0, 0) \
  PROP_(Double, SupS, 0, 0) \
  PROP_(Double, SupCa, 0, 0) \
  PROP_(Double, SupMg, 0, 0) \
  PROP_(Double, SupNa, 0, 0) \
  PROP_(Double, SupCl, 0, 0) \
  PROP_(Double, EFCO2, 0, 0) \
  PROP_(Double, EFEnergy, 0, 0) \
  PROP_(Int32, GeneralType, 0, 0) \
  PROP_(Int32, Storage, 0, 0) \
  PROP_(Int32, Utilisation, 0, 0)

// Empty on purpose of form: the class adds no properties, yet TARVO_FIELDS and TARVO_DEFINE_CLASS
// still need a list to be handed to them.
#define TFarmSuppV6_PROPS(PROP_)

// clang-format on

namespace tarvo::farm {

class TSupplementMonthV6;
class TBlockAppliedV6;
class TBlockNamesV6;
class TSuppCalcItemV6;
class TSupStoredV6;
class TBlockSuppRemovedV6;
class TFarmSuppItemV6;
class TFarmSuppV6;

// Monthly amounts of a supplement.
class TSupplementMonthV6 : public TDefinedStream {
  TARVO_CLASS(TSupplementMonthV6)
 public:
  explicit TSupplementMonthV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSupplementMonthV6_PROPS)

  int32_t GetMonthValue(int32_t month) const;
};

// Which of the 30 block slots a supplement was fed on.
class TBlockAppliedV6 : public TDefinedStream {
  TARVO_CLASS(TBlockAppliedV6)
 public:
  explicit TBlockAppliedV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlockAppliedV6_PROPS)

  bool GetApplied(int32_t block) const;
};

// Names of the 30 block slots when a supplement was entered.
class TBlockNamesV6 : public TDefinedStream {
  TARVO_CLASS(TBlockNamesV6)
 public:
  explicit TBlockNamesV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlockNamesV6_PROPS)

  // Empty text when the list does not hold 30 names.
  std::string GetBlockName(int32_t block) const;
};

// Inputs of a supplement calculation, held as plain data; no method here computes a result.
// TFarmSuppItemV6 and TBlockSuppRemovedV6 give access to such a child, and TSupStoredV6 does not.
class TSuppCalcItemV6 : public TDefinedStream {
  TARVO_CLASS(TSuppCalcItemV6)
 public:
  explicit TSuppCalcItemV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSuppCalcItemV6_PROPS)
};

// A supplement stored on the farm.
class TSupStoredV6 : public TDefinedStream {
  TARVO_CLASS(TSupStoredV6)
 public:
  explicit TSupStoredV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSupStoredV6_PROPS)

  TBlockAppliedV6* GetBlockApplied();
  // The child getters are not const, so they cannot be called through a const item.
  TBlockNamesV6* GetBlockNames();
};

// A supplement made on a block and removed from it.
class TBlockSuppRemovedV6 : public TDefinedStream {
  TARVO_CLASS(TBlockSuppRemovedV6)
 public:
  explicit TBlockSuppRemovedV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlockSuppRemovedV6_PROPS)

  TSuppCalcItemV6* GetSuppCalcItem();
  TBlockAppliedV6* GetBlockApplied();
  TBlockNamesV6* GetBlockNames();
};

// One imported supplement fed on the farm.
class TFarmSuppItemV6 : public TDefinedStream {
  TARVO_CLASS(TFarmSuppItemV6)
 public:
  explicit TFarmSuppItemV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmSuppItemV6_PROPS)

  TSuppCalcItemV6* GetSuppCalcItem();
  TBlockAppliedV6* GetBlockApplied();
  TBlockNamesV6* GetBlockNames();
};

// Container of the farm's imported supplements.
class TFarmSuppV6 : public TDefinedStream {
  TARVO_CLASS(TFarmSuppV6)
 public:
  explicit TFarmSuppV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmSuppV6_PROPS)
};

}  // namespace tarvo::farm
