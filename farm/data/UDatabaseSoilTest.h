/*
 * Declares three TDefinedStream classes for soil tests, with fields generated from the tables
 * below. A year's results and a block's settings cover the same nine measurements in the same
 * order, the block holding each of them twice.
 */
#pragma once
// Soil-test database: the root, per-block settings and yearly results.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TYearItem_PROPS(PROP_) \
  PROP_(Int32, Year, 0, 0) \
  PROP_(Double, OlsenP, 0, 0) \
  PROP_(Double, QTK, 0, 0) \
  PROP_(Double, QTCa, 0, 0) \
  PROP_(Double, QTMg, 0, 0) \
  PROP_(Double, QTNa, 0, 0) \
  PROP_(Double, QTSO4, 0, 0) \
  PROP_(Double, pH, 0, 0) \
  PROP_(Double, PESo, 0, 0) \
  PROP_(Double, Kc, 0, 0)

// Five general settings come first, then nine measurements prefixed L and the same nine prefixed
// U. OlsenP in TYearItem therefore pairs with LOlsenP and UOlsenP, but Kc pairs with Lkc and Ukc,
// where the k is lower case.
#define TBlockItem_PROPS(PROP_) \
  PROP_(Text, BlockName, 0, 0) \
  PROP_(Bool, UseDefault, 0, 0) \
  PROP_(Int32, SoilGroup, 0, 0) \
  PROP_(Bool, HighProducing, 0, 0) \
  PROP_(Bool, animal, 0, 0) \
  PROP_(Double, LOlsenP, 0, 0) \
  PROP_(Double, LQTK, 0, 0) \
  PROP_(Double, LQTCa, 0, 0) \
  PROP_(Double, LQTMg, 0, 0) \
  PROP_(Double, LQTNa, 0, 0) \
  PROP_(Double, LQTSO4, 0, 0) \
  PROP_(Double, LpH, 0, 0) \
  PROP_(Double, LPESo, 0, 0) \
  PROP_(Double, Lkc, 0, 0) \
  PROP_(Double, UOlsenP, 0, 0) \
  PROP_(Double, UQTK, 0, 0) \
  PROP_(Double, UQTCa, 0, 0) \
  PROP_(Double, UQTMg, 0, 0) \
  PROP_(Double, UQTNa, 0, 0) \
  PROP_(Double, UQTSO4, 0, 0) \
  PROP_(Double, UpH, 0, 0) \
  PROP_(Double, UPESo, 0, 0) \
  PROP_(Double, Ukc, 0, 0)

// Deliberately empty: the class macros still need a table name to expand for TSoilTestDB.
#define TSoilTestDB_PROPS(PROP_)

// clang-format on

namespace tarvo::farm {

class TYearItem;
class TBlockItem;
class TSoilTestDB;

class TYearItem : public TDefinedStream {
  TARVO_CLASS(TYearItem)
 public:
  explicit TYearItem(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TYearItem_PROPS)
};

class TBlockItem : public TDefinedStream {
  TARVO_CLASS(TBlockItem)
 public:
  explicit TBlockItem(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlockItem_PROPS)
};

class TSoilTestDB : public TDefinedStream {
  TARVO_CLASS(TSoilTestDB)
 public:
  explicit TSoilTestDB(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSoilTestDB_PROPS)
};

}  // namespace tarvo::farm
