/*
 * Declares the record of other stock as one flat property list plus three getters that address it
 * by kind and item. The list is the single source of the fields: TARVO_FIELDS uses it in the class
 * here, and TARVO_DEFINE_CLASS uses it again in the .cpp. It runs kind by kind, with ten head
 * counts, ten stock units and ten names for each, making 120 entries. The getters do not depend on
 * that order, because their tables point to members by name.
 */
#pragma once
// Other stock: goats, horses, camelids and others, ten items each.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TOtherStockV6_PROPS(PROP_) \
  PROP_(Int32, goat1, 0, 0) \
  PROP_(Int32, goat2, 0, 0) \
  PROP_(Int32, goat3, 0, 0) \
  PROP_(Int32, goat4, 0, 0) \
  PROP_(Int32, goat5, 0, 0) \
  PROP_(Int32, goat6, 0, 0) \
  PROP_(Int32, goat7, 0, 0) \
  PROP_(Int32, goat8, 0, 0) \
  PROP_(Int32, goat9, 0, 0) \
  PROP_(Int32, goat10, 0, 0) \
  PROP_(Double, SUgoat1, 0, 0) \
  PROP_(Double, SUgoat2, 0, 0) \
  PROP_(Double, SUgoat3, 0, 0) \
  PROP_(Double, SUgoat4, 0, 0) \
  PROP_(Double, SUgoat5, 0, 0) \
  PROP_(Double, SUgoat6, 0, 0) \
  PROP_(Double, SUgoat7, 0, 0) \
  PROP_(Double, SUgoat8, 0, 0) \
  PROP_(Double, SUgoat9, 0, 0) \
  PROP_(Double, SUgoat10, 0, 0) \
  PROP_(Text, Namegoat1, 0, 0) \
  PROP_(Text, Namegoat2, 0, 0) \
  PROP_(Text, Namegoat3, 0, 0) \
  PROP_(Text, Namegoat4, 0, 0) \
  PROP_(Text, Namegoat5, 0, 0) \
  PROP_(Text, Namegoat6, 0, 0) \
  PROP_(Text, Namegoat7, 0, 0) \
  PROP_(Text, Namegoat8, 0, 0) \
  PROP_(Text, Namegoat9, 0, 0) \
  PROP_(Text, Namegoat10, 0, 0) \
  PROP_(Int32, horses1, 0, 0) \
  PROP_(Int32, horses2, 0, 0) \
  PROP_(Int32, horses3, 0, 0) \
  PROP_(Int32, horses4, 0, 0) \
  PROP_(Int32, horses5, 0, 0) \
  PROP_(Int32, horses6, 0, 0) \
  PROP_(Int32, horses7, 0, 0) \
  PROP_(Int32, horses8, 0, 0) \
  PROP_(Int32, horses9, 0, 0) \
  PROP_(Int32, horses10, 0, 0) \
  PROP_(Double, SUhorses1, 0, 0) \
  PROP_(Double, SUhorses2, 0, 0) \
  PROP_(Double, SUhorses3, 0, 0) \
  PROP_(Double, SUhorses4, 0, 0) \
  PROP_(Double, SUhorses5, 0, 0) \
  PROP_(Double, SUhorses6, 0, 0) \
  PROP_(Double, SUhorses7, 0, 0) \
  PROP_(Double, SUhorses8, 0, 0) \
  PROP_(Double, SUhorses9, 0, 0) \
  PROP_(Double, SUhorses10, 0, 0) \
  PROP_(Text, Namehorses1, 0, 0) \
  PROP_(Text, Namehorses2, 0, 0) \
  PROP_(Text, Namehorses3, 0, 0) \
  PROP_(Text, Namehorses4, 0, 0) \
  PROP_(Text, Namehorses5, 0, 0) \
  PROP_(Text, Namehorses6, 0, 0) \
  PROP_(Text, Namehorses7, 0, 0) \
  PROP_(Text, Namehorses8, 0, 0) \
  PROP_(Text, Namehorses9, 0, 0) \
  PROP_(Text, Namehorses10, 0, 0) \
  PROP_(Int32, camelids1, 0, 0) \
  PROP_(Int32, camelids2, 0, 0) \
  PROP_(Int32, camelids3, 0, 0) \
  PROP_(Int32, camelids4, 0, 0) \
  PROP_(Int32, camelids5, 0, 0) \
  PROP_(Int32, camelids6, 0, 0) \
  PROP_(Int32, camelids7, 0, 0) \
  PROP_(Int32, camelids8, 0, 0) \
  PROP_(Int32, camelids9, 0, 0) \
  PROP_(Int32, camelids10, 0, 0) \
  PROP_(Double, SUcamelids1, 0, 0) \
  PROP_(Double, SUcamelids2, 0, 0) \
  PROP_(Double, SUcamelids3, 0, 0) \
  PROP_(Double, SUcamelids4, 0, 0) \
  PROP_(Double, SUcamelids5, 0, 0) \
  PROP_(Double, SUcamelids6, 0, 0) \
  PROP_(Double, SUcamelids7, 0, 0) \
  PROP_(Double, SUcamelids8, 0, 0) \
  PROP_(Double, SUcamelids9, 0, 0) \
  PROP_(Double, SUcamelids10, 0, 0) \
  PROP_(Text, Namecamelids1, 0, 0) \
  PROP_(Text, Namecamelids2, 0, 0) \
  PROP_(Text, Namecamelids3, 0, 0) \
  PROP_(Text, Namecamelids4, 0, 0) \
  PROP_(Text, Namecamelids5, 0, 0) \
  PROP_(Text, Namecamelids6, 0, 0) \
  PROP_(Text, Namecamelids7, 0, 0) \
  PROP_(Text, Namecamelids8, 0, 0) \
  PROP_(Text, Namecamelids9, 0, 0) \
  PROP_(Text, Namecamelids10, 0, 0) \
  PROP_(Int32, others1, 0, 0) \
  PROP_(Int32, others2, 0, 0) \
  PROP_(Int32, others3, 0, 0) \
  PROP_(Int32, others4, 0, 0) \
  PROP_(Int32, others5, 0, 0) \
  PROP_(Int32, others6, 0, 0) \
  PROP_(Int32, others7, 0, 0) \
  PROP_(Int32, others8, 0, 0) \
  PROP_(Int32, others9, 0, 0) \
  PROP_(Int32, others10, 0, 0) \
  PROP_(Double, SUothers1, 0, 0) \
  PROP_(Double, SUothers2, 0, 0) \
  PROP_(Double, SUothers3, 0, 0) \
  PROP_(Double, SUothers4, 0, 0) \
  PROP_(Double, SUothers5, 0, 0) \
  PROP_(Double, SUothers6, 0, 0) \
  PROP_(Double, SUothers7, 0, 0) \
  PROP_(Double, SUothers8, 0, 0) \
  PROP_(Double, SUothers9, 0, 0) \
  PROP_(Double, SUothers10, 0, 0) \
  PROP_(Text, NameOthers1, 0, 0) \
  PROP_(Text, NameOthers2, 0, 0) \
  PROP_(Text, NameOthers3, 0, 0) \
  PROP_(Text, NameOthers4, 0, 0) \
  PROP_(Text, NameOthers5, 0, 0) \
  PROP_(Text, NameOthers6, 0, 0) \
  PROP_(Text, NameOthers7, 0, 0) \
  PROP_(Text, NameOthers8, 0, 0) \
  PROP_(Text, NameOthers9, 0, 0) \
  PROP_(Text, NameOthers10, 0, 0)

// clang-format on

namespace tarvo::farm {

// A name added to or changed in the property list must also be changed in the member-pointer
// tables of the .cpp, which do not follow the list by themselves.
class TOtherStockV6;

// Other stock: kind 1 goats, 2 horses, 3 camelids, 4 others; items 1..10.
class TOtherStockV6 : public TDefinedStream {
  // The class name given here must match the one in TARVO_DEFINE_CLASS in the .cpp.
  TARVO_CLASS(TOtherStockV6)
 public:
  // Being explicit, it keeps a bare component pointer from turning into a stock record by
  // accident. The owner goes straight to the base class.
  explicit TOtherStockV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // Int32, Double and Text entries become int32_t, double and std::string members. The lookup
  // tables rely on those exact types, so changing the kind of an entry stops them from compiling.
  TARVO_FIELDS(TOtherStockV6_PROPS)

  int32_t GetNumber(int32_t kind, int32_t item) const;
  // Reads the SU field with the same numbers as the head count of GetNumber, so (1, 4) gives
  // SUgoat4 where GetNumber gives goat4. The two are stored separately and neither is worked out
  // from the other here. A kind outside 1..4 or an item outside 1..10 gives 0.
  double GetStockUnits(int32_t kind, int32_t item) const;
  // No copy is made: a later change to the name field shows through the reference. Copy the text
  // if it has to outlast this object. Numbers out of range give an empty text, the same as an item
  // whose name was left blank, so the result alone does not tell the two apart.
  const std::string& GetName(int32_t kind, int32_t item) const;
};

}  // namespace tarvo::farm
