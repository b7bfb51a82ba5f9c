/*
 * Holds the inputs and results of a stock-unit calculator as plain published fields, with no
 * arithmetic of its own. Sheep, cattle and deer entries share one flat list, which feeds both the
 * class here and its definition in the .cpp.
 */
#pragma once
// Stock-unit calculator.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TSUCalcV6_PROPS(PROP_) \
  PROP_(Text, SSUNumber, 0, 0) \
  PROP_(Text, SSUsttype, 0, 0) \
  PROP_(Text, SSUweight1, 0, 0) \
  PROP_(Text, SSUweight2, 0, 0) \
  PROP_(Text, SSUaction1, 0, 0) \
  PROP_(Text, SSUaction2, 0, 0) \
  PROP_(Int32, SUewenumber, 0, 0) \
  PROP_(Int32, SUeweweight, 0, 0) \
  PROP_(Int32, SUsheeplambingmonth, 0, 0) \
  PROP_(Int32, SUsheepweaningmonth, 0, 0) \
  PROP_(Int32, SUlambsweaned, 0, 0) \
  PROP_(Int32, SUweaningwt, 0, 0) \
  PROP_(Int32, SUhoggetreplacement, 0, 0) \
  PROP_(Bool, SUhoggetlambed, 0, 0) \
  PROP_(Int32, SUrams, 0, 0) \
  PROP_(Int32, SUcownumber, 0, 0) \
  PROP_(Int32, SUcowweight, 0, 0) \
  PROP_(Int32, SUcowweaningmonth, 0, 0) \
  PROP_(Int32, SUR1heifers, 0, 0) \
  PROP_(Int32, SUR2Heifers, 0, 0) \
  PROP_(Bool, SUheifercalved, 0, 0) \
  PROP_(Int32, SUbulls, 0, 0) \
  PROP_(Int32, SUdeernumber, 0, 0) \
  PROP_(Int32, SUdeerweight, 0, 0) \
  PROP_(Int32, SUdeerweaningmonth, 0, 0) \
  PROP_(Int32, SUR1hinds, 0, 0) \
  PROP_(Int32, SUR2hinds, 0, 0) \
  PROP_(Int32, SUstags, 0, 0) \
  PROP_(Int32, SUsheepbreed, 0, 0) \
  PROP_(Int32, SUbeefbreed, 0, 0) \
  PROP_(Int32, SUdeerbreed, 0, 0) \
  PROP_(Double, SUCalcSheep, 0, 0) \
  PROP_(Double, SUCalcBeef, 0, 0) \
  PROP_(Double, SUCalcDeer, 0, 0)

// clang-format on

namespace tarvo::farm {

class TSUCalcV6;

// A pure data record: whoever fills the inputs must also set SUCalcSheep, SUCalcBeef and
// SUCalcDeer, since nothing in the class updates them when an input changes.
class TSUCalcV6 : public TDefinedStream {
  TARVO_CLASS(TSUCalcV6)
 public:
  explicit TSUCalcV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // The first six entries are Text, the three SUCalc results are Double, and the others are Int32
  // or Bool.
  TARVO_FIELDS(TSUCalcV6_PROPS)
};

}  // namespace tarvo::farm
