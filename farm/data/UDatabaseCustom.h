/*
 * Declares one database class without properties of its own and four kinds of user-defined
 * product, each a TDefinedStream whose fields come from a property table. The tables share the
 * nutrient order N, P, K, S, Ca, Mg, Na, and the class definitions in UDatabaseCustom.cpp use the
 * same tables again.
 */
#pragma once
// Custom product database: user-defined fertilisers, supplements, limes and whey or effluent products.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TCustFertItem_PROPS(PROP_) \
  PROP_(Text, FertName, 0, 0) \
  PROP_(Double, NValue, 0, 0) \
  PROP_(Double, PValue, 0, 0) \
  PROP_(Double, KValue, 0, 0) \
  PROP_(Double, SValue, 0, 0) \
  PROP_(Double, CaValue, 0, 0) \
  PROP_(Double, MgValue, 0, 0) \
  PROP_(Double, NaValue, 0, 0) \
  PROP_(Int32, NTypeValue, 0, 0) \
  PROP_(Int32, PTypeValue, 0, 0) \
  PROP_(Int32, STypeValue, 0, 0) \
  PROP_(Int32, MgTypeValue, 0, 0)

// Cl follows Na here and in the lime and whey tables; TCustFertItem has no Cl entry. The type code
// closes the list as a whole number.
#define TCustSuppItem_PROPS(PROP_) \
  PROP_(Text, SuppName, 0, 0) \
  PROP_(Double, DMValue, 0, 0) \
  PROP_(Double, MEValue, 0, 0) \
  PROP_(Double, DigestValue, 0, 0) \
  PROP_(Double, NValue, 0, 0) \
  PROP_(Double, PValue, 0, 0) \
  PROP_(Double, KValue, 0, 0) \
  PROP_(Double, SValue, 0, 0) \
  PROP_(Double, CaValue, 0, 0) \
  PROP_(Double, MgValue, 0, 0) \
  PROP_(Double, NaValue, 0, 0) \
  PROP_(Double, ClValue, 0, 0) \
  PROP_(Double, EFCO2Value, 0, 0) \
  PROP_(Double, EFEnergyValue, 0, 0) \
  PROP_(Int32, GeneralTypeValue, 0, 0)

// Expands to nothing, yet it has to exist because both TARVO_FIELDS and TARVO_DEFINE_CLASS are
// given this name for TCustDB.
#define TCustDB_PROPS(PROP_)

#define TUserLimeItem_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Double, NValue, 0, 0) \
  PROP_(Double, PValue, 0, 0) \
  PROP_(Double, KValue, 0, 0) \
  PROP_(Double, SValue, 0, 0) \
  PROP_(Double, CaValue, 0, 0) \
  PROP_(Double, MgValue, 0, 0) \
  PROP_(Double, NaValue, 0, 0) \
  PROP_(Double, ClValue, 0, 0)

// The nine entries of TUserLimeItem in the same order, followed by UnitValue as a tenth.
#define TUserWheyEffluentItem_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Double, NValue, 0, 0) \
  PROP_(Double, PValue, 0, 0) \
  PROP_(Double, KValue, 0, 0) \
  PROP_(Double, SValue, 0, 0) \
  PROP_(Double, CaValue, 0, 0) \
  PROP_(Double, MgValue, 0, 0) \
  PROP_(Double, NaValue, 0, 0) \
  PROP_(Double, ClValue, 0, 0) \
  PROP_(Int32, UnitValue, 0, 0)

// clang-format on

namespace tarvo::farm {

class TCustFertItem;
class TCustSuppItem;
class TCustDB;
class TUserLimeItem;
class TUserWheyEffluentItem;

class TCustFertItem : public TDefinedStream {
  TARVO_CLASS(TCustFertItem)
 public:
  explicit TCustFertItem(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCustFertItem_PROPS)
};

class TCustSuppItem : public TDefinedStream {
  TARVO_CLASS(TCustSuppItem)
 public:
  explicit TCustSuppItem(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCustSuppItem_PROPS)
};

// Has no published values of its own, so whatever distinguishes one database from another has to
// sit in its child components.
class TCustDB : public TDefinedStream {
  TARVO_CLASS(TCustDB)
 public:
  explicit TCustDB(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCustDB_PROPS)
};

class TUserLimeItem : public TDefinedStream {
  TARVO_CLASS(TUserLimeItem)
 public:
  explicit TUserLimeItem(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TUserLimeItem_PROPS)
};

class TUserWheyEffluentItem : public TDefinedStream {
  TARVO_CLASS(TUserWheyEffluentItem)
 public:
  explicit TUserWheyEffluentItem(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TUserWheyEffluentItem_PROPS)
};

}  // namespace tarvo::farm
