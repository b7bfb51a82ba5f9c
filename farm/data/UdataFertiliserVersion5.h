/*
 * Declares the old fertiliser records as property tables plus thin stream classes. Three of the
 * tables declare defaults, and exactly those three classes have constructors defined in the .cpp,
 * which set the same values; a default changed in a table must be changed there as well.
 */
#pragma once
// Version-5 and 5.1 fertiliser classes, kept so that streams of those versions load.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TCompostV5_PROPS(PROP_) \
  PROP_(Text, Compostname, 0, 0) \
  PROP_(Int32, CompostAmount, 0, 0) \
  PROP_(Int32, CompostDMcontent, 0, 0) \
  PROP_(Double, CompostN, 0, 0) \
  PROP_(Double, CompostP, 0, 0) \
  PROP_(Double, CompostK, 0, 0) \
  PROP_(Double, CompostS, 0, 0) \
  PROP_(Double, CompostCa, 0, 0) \
  PROP_(Double, CompostMg, 0, 0) \
  PROP_(Double, CompostNa, 0, 0)

#define TFertItemV5_PROPS(PROP_) \
  PROP_(Text, Category, 0, 0) \
  PROP_(Text, FertName, 0, 0) \
  PROP_(Double, Amount, 0, 0) \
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
  PROP_(Int32, FertElemS, 0, 0)

// PerHa defaults to true, so a saved true is left out of the stream and only false is written.
// Without the constructor's assignment, a record saved as true could load as false.
#define TFertV5_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Bool, PerHa, 1, 1)

// fodderfertUseCal declares false as a real default: hasDefault is 1 and the value 0, unlike the
// 0, 0 rows, which declare none.
#define TFodderFertItemV51_PROPS(PROP_) \
  PROP_(Double, fodderfertN, 0, 0) \
  PROP_(Double, fodderfertP, 0, 0) \
  PROP_(Double, fodderfertK, 0, 0) \
  PROP_(Double, fodderfertS, 0, 0) \
  PROP_(Double, fodderfertCa, 0, 0) \
  PROP_(Double, fodderfertMg, 0, 0) \
  PROP_(Double, fodderfertNa, 0, 0) \
  PROP_(Int32, fodderfertMonth, 0, 0) \
  PROP_(Int32, fodderfertNtype, 1, 1) \
  PROP_(Bool, fodderfertUseCal, 1, 0) \
  PROP_(Int32, fodderfertGridPo, 1, -1)

// Deliberately empty, as the class has no published properties of its own. The macro must still
// exist and take PROP_, because TARVO_FIELDS and TARVO_DEFINE_CLASS are given a table for this
// class too.
#define TFodderFertV51_PROPS(PROP_)

// NType and Incorporated default to -1, so 0 is an ordinary value for them: it differs from the
// default and is written out.
#define TMonthFertInputV5_PROPS(PROP_) \
  PROP_(Int32, NType, 1, -1) \
  PROP_(Int32, Incorporated, 1, -1) \
  PROP_(Int32, N, 0, 0) \
  PROP_(Int32, P, 0, 0) \
  PROP_(Int32, K, 0, 0) \
  PROP_(Int32, S, 0, 0) \
  PROP_(Int32, Ca, 0, 0) \
  PROP_(Int32, Mg, 0, 0) \
  PROP_(Int32, Na, 0, 0) \
  PROP_(Int32, limematerial, 0, 0) \
  PROP_(Double, limerate, 0, 0) \
  PROP_(Bool, UseFertCalc, 0, 0) \
  PROP_(Bool, AddFert, 0, 0)

// clang-format on

namespace tarvo::farm {

class TCompostV5;
class TFertItemV5;
class TFertV5;
class TFodderFertItemV51;
class TFodderFertV51;
class TMonthFertInputV5;

class TCompostV5 : public TDefinedStream {
  TARVO_CLASS(TCompostV5)
 public:
  explicit TCompostV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCompostV5_PROPS)
};

class TFertItemV5 : public TDefinedStream {
  TARVO_CLASS(TFertItemV5)
 public:
  explicit TFertItemV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFertItemV5_PROPS)
};

class TFertV5 : public TDefinedStream {
  TARVO_CLASS(TFertV5)
 public:
  explicit TFertV5(platform::TComponent* owner);

  TARVO_FIELDS(TFertV5_PROPS)
};

class TFodderFertItemV51 : public TDefinedStream {
  TARVO_CLASS(TFodderFertItemV51)
 public:
  explicit TFodderFertItemV51(platform::TComponent* owner);

  TARVO_FIELDS(TFodderFertItemV51_PROPS)
};

class TFodderFertV51 : public TDefinedStream {
  TARVO_CLASS(TFodderFertV51)
 public:
  explicit TFodderFertV51(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFodderFertV51_PROPS)
};

class TMonthFertInputV5 : public TDefinedStream {
  TARVO_CLASS(TMonthFertInputV5)
 public:
  // Sets NType and Incorporated to -1, the defaults their rows declare.
  explicit TMonthFertInputV5(platform::TComponent* owner);

  TARVO_FIELDS(TMonthFertInputV5_PROPS)
};

}  // namespace tarvo::farm
