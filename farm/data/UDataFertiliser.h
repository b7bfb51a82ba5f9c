/*
 * Declares nine record classes for what is spread on a block, each built the same way: a property
 * table written once as a macro, then a class derived from TDefinedStream that passes the table to
 * TARVO_FIELDS. TMonthFertInputV6 stands for one dressing and hands out its separate inputs
 * through getters, while TBlockV6 hands out a TFertListV6 and a TLimeV6 directly. The nutrient
 * columns do not follow one order in every table, so values have to be moved by name and not by
 * position.
 */
#pragma once
// Fertiliser dressings, their products and nutrient forms, the block fertiliser list and lime.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TOtherFertV6_PROPS(PROP_) \
  PROP_(Text, Description, 0, 0) \
  PROP_(Int32, othertype, 0, 0) \
  PROP_(Int32, rate, 0, 0) \
  PROP_(Int32, units, 0, 0) \
  PROP_(Int32, source, 0, 0) \
  PROP_(Int32, DMcontent, 0, 0) \
  PROP_(Double, N, 0, 0) \
  PROP_(Double, P, 0, 0) \
  PROP_(Double, S, 0, 0) \
  PROP_(Double, K, 0, 0) \
  PROP_(Double, Ca, 0, 0) \
  PROP_(Double, Mg, 0, 0) \
  PROP_(Double, Na, 0, 0) \
  PROP_(Double, Neffluent, 0, 0) \
  PROP_(Double, Peffluent, 0, 0) \
  PROP_(Double, Seffluent, 0, 0) \
  PROP_(Double, Keffluent, 0, 0) \
  PROP_(Double, Caeffluent, 0, 0) \
  PROP_(Double, Mgeffluent, 0, 0) \
  PROP_(Double, Naeffluent, 0, 0) \
  PROP_(Int32, EffForm, 0, 0) \
  PROP_(Int32, InorganicN, 0, 0)

// Sulphur comes before potassium here, as in TOtherFertV6, whereas the soluble, item and list-item
// tables put K before S. Units has a capital while TOtherFertV6 has units, and C++ treats those as
// two different names.
#define TLimeV6_PROPS(PROP_) \
  PROP_(Int32, limematerial, 0, 0) \
  PROP_(Int32, limerate, 0, 0) \
  PROP_(Int32, Units, 0, 0) \
  PROP_(Bool, DissolvesYear, 0, 0) \
  PROP_(Int32, LimeCapitalYears, 0, 0) \
  PROP_(Double, limeN, 0, 0) \
  PROP_(Double, limeP, 0, 0) \
  PROP_(Double, limeS, 0, 0) \
  PROP_(Double, limeK, 0, 0) \
  PROP_(Double, limeCa, 0, 0) \
  PROP_(Double, limeMg, 0, 0) \
  PROP_(Double, limeNa, 0, 0)

// Splits the nutrients by form: four N entries, four P, two S, four Mg, and one each for K, Ca and
// Na, which makes 17. They are whole numbers, so a fractional amount assigned to one loses its
// fraction: 12.7 is stored as 12.
#define TFertFormV6_PROPS(PROP_) \
  PROP_(Int32, Nurea, 0, 0) \
  PROP_(Int32, NDAP, 0, 0) \
  PROP_(Int32, NotherNH4, 0, 0) \
  PROP_(Int32, NNO3, 0, 0) \
  PROP_(Int32, PSuper, 0, 0) \
  PROP_(Int32, PDAP, 0, 0) \
  PROP_(Int32, Prock, 0, 0) \
  PROP_(Int32, Pother, 0, 0) \
  PROP_(Int32, Ssulphate, 0, 0) \
  PROP_(Int32, Selemental, 0, 0) \
  PROP_(Int32, K, 0, 0) \
  PROP_(Int32, Ca, 0, 0) \
  PROP_(Int32, MgSerp, 0, 0) \
  PROP_(Int32, MgOxide, 0, 0) \
  PROP_(Int32, MgDolomite, 0, 0) \
  PROP_(Int32, MgOther, 0, 0) \
  PROP_(Int32, Na, 0, 0)

// Unlike the Double nutrients of TOtherFertV6, these seven are whole numbers.
#define TSolubleFertV6_PROPS(PROP_) \
  PROP_(Int32, N, 0, 0) \
  PROP_(Int32, P, 0, 0) \
  PROP_(Int32, K, 0, 0) \
  PROP_(Int32, S, 0, 0) \
  PROP_(Int32, Ca, 0, 0) \
  PROP_(Int32, Mg, 0, 0) \
  PROP_(Int32, Na, 0, 0)

#define TFertV6_PROPS(PROP_) \
  PROP_(Int32, Units, 0, 0)

// The same 17 entries, in the same order, reappear in TFertListItemV6 with Month added. A change
// to one table usually has to be weighed against the other.
#define TFertItemV6_PROPS(PROP_) \
  PROP_(Text, Category, 0, 0) \
  PROP_(Text, FertName, 0, 0) \
  PROP_(Int32, Amount, 0, 0) \
  PROP_(Int32, Units, 0, 0) \
  PROP_(Int32, CatIndex, 0, 0) \
  PROP_(Int32, FertIndex, 0, 0) \
  PROP_(Double, FertN, 0, 0) \
  PROP_(Double, FertP, 0, 0) \
  PROP_(Double, FertK, 0, 0) \
  PROP_(Double, FertS, 0, 0) \
  PROP_(Double, FertCa, 0, 0) \
  PROP_(Double, FertMg, 0, 0) \
  PROP_(Double, FertNa, 0, 0) \
  PROP_(Int32, FertNtype, 0, 0) \
  PROP_(Int32, FertPtype, 0, 0) \
  PROP_(Int32, FertElemS, 0, 0) \
  PROP_(Int32, FertMgtype, 0, 0)

// The month belongs to the dressing as a whole, which is why TFertItemV6 has no Month of its own.
#define TMonthFertInputV6_PROPS(PROP_) \
  PROP_(Int32, Incorporated, 0, 0) \
  PROP_(Int32, Month, 0, 0)

// WinterN and HighRiskP are Int32, so they can hold more than the two states that ImportData can.
#define TFertListV6_PROPS(PROP_) \
  PROP_(Int32, WinterN, 0, 0) \
  PROP_(Int32, HighRiskP, 0, 0) \
  PROP_(Bool, ImportData, 0, 0)

// Month sits fourth, between Amount and Units, so from there on each entry is one place later than
// in TFertItemV6: Units is fourth there and fifth here.
#define TFertListItemV6_PROPS(PROP_) \
  PROP_(Text, Category, 0, 0) \
  PROP_(Text, FertName, 0, 0) \
  PROP_(Int32, Amount, 0, 0) \
  PROP_(Int32, Month, 0, 0) \
  PROP_(Int32, Units, 0, 0) \
  PROP_(Int32, CatIndex, 0, 0) \
  PROP_(Int32, FertIndex, 0, 0) \
  PROP_(Double, FertN, 0, 0) \
  PROP_(Double, FertP, 0, 0) \
  PROP_(Double, FertK, 0, 0) \
  PROP_(Double, FertS, 0, 0) \
  PROP_(Double, FertCa, 0, 0) \
  PROP_(Double, FertMg, 0, 0) \
  PROP_(Double, FertNa, 0, 0) \
  PROP_(Int32, FertNtype, 0, 0) \
  PROP_(Int32, FertPtype, 0, 0) \
  PROP_(Int32, FertElemS, 0, 0) \
  PROP_(Int32, FertMgtype, 0, 0)

// clang-format on

namespace tarvo::farm {

class TOtherFertV6;
class TLimeV6;
class TFertFormV6;
class TSolubleFertV6;
class TFertV6;
class TFertItemV6;
class TMonthFertInputV6;
class TFertListV6;
class TFertListItemV6;

class TOtherFertV6 : public TDefinedStream {
  TARVO_CLASS(TOtherFertV6)
 public:
  explicit TOtherFertV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TOtherFertV6_PROPS)
};

class TLimeV6 : public TDefinedStream {
  TARVO_CLASS(TLimeV6)
 public:
  explicit TLimeV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TLimeV6_PROPS)
};

class TFertFormV6 : public TDefinedStream {
  TARVO_CLASS(TFertFormV6)
 public:
  explicit TFertFormV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFertFormV6_PROPS)
};

class TSolubleFertV6 : public TDefinedStream {
  TARVO_CLASS(TSolubleFertV6)
 public:
  explicit TSolubleFertV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSolubleFertV6_PROPS)
};

class TFertV6 : public TDefinedStream {
  TARVO_CLASS(TFertV6)
 public:
  explicit TFertV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFertV6_PROPS)
};

class TFertItemV6 : public TDefinedStream {
  TARVO_CLASS(TFertItemV6)
 public:
  explicit TFertItemV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFertItemV6_PROPS)
};

// One fertiliser dressing with at most one child of each kind of input.
class TMonthFertInputV6 : public TDefinedStream {
  TARVO_CLASS(TMonthFertInputV6)
 public:
  explicit TMonthFertInputV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TMonthFertInputV6_PROPS)

  TFertV6* GetFert();
  TFertFormV6* GetFertForm();
  TOtherFertV6* GetOtherFert();
  TLimeV6* GetLime();
  TSolubleFertV6* GetSolubleFert();
};

// TBlockV6::GetFertList returns the block's list and creates it when there is none;
// SetBlockDefaults then resets it.
class TFertListV6 : public TDefinedStream {
  TARVO_CLASS(TFertListV6)
 public:
  explicit TFertListV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFertListV6_PROPS)
};

// Carries its own month, so items for different months can be told apart without a
// TMonthFertInputV6 around them.
class TFertListItemV6 : public TDefinedStream {
  TARVO_CLASS(TFertListItemV6)
 public:
  explicit TFertListItemV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFertListItemV6_PROPS)
};

}  // namespace tarvo::farm
