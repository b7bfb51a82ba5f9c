#pragma once
// Base of the current farm root class: client and property details and the data version stamp.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TFarmV6_PROPS(PROP_) \
  PROP_(DateTime, DateLastSaved, 0, 0) \
  PROP_(Text, ClientName, 0, 0) \
  PROP_(Text, PropertyName, 0, 0) \
  PROP_(Text, Address1, 0, 0) \
  PROP_(Text, Address2, 0, 0) \
  PROP_(Text, Address3, 0, 0) \
  PROP_(Text, Ref_Number, 0, 0) \
  PROP_(Text, PropertyTitles, 0, 0) \
  PROP_(Text, Consultant, 0, 0) \
  PROP_(Text, Company1, 0, 0) \
  PROP_(Text, Company2, 0, 0) \
  PROP_(Text, Notes, 0, 0) \
  PROP_(Text, NotesAnalysis, 0, 0) \
  PROP_(Int32, versioncode, 0, 0) \
  PROP_(Int32, ReleaseYear, 0, 0) \
  PROP_(Text, VersionNumber, 0, 0) \
  PROP_(Bool, ExpressMode, 0, 0)

// clang-format on

namespace tarvo::farm {

class TFarmV6;

// Abstract base of the farm root: never registered, usable as a class argument of the look-ups.
class TFarmV6 : public TDefinedStream {
  TARVO_CLASS(TFarmV6)
 public:
  explicit TFarmV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmV6_PROPS)

  virtual void SetDefaults() = 0;
};

}  // namespace tarvo::farm
