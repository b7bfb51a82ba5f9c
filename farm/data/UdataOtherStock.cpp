/*
 * Gives numbered access to the flat fields of other stock, which are stored as separate members
 * such as goat1 or SUhorses3. Three tables of member pointers, for head count, stock units and
 * name, share one layout of kind by item. A getter checks both numbers with InRange, takes one off
 * each, and reads the member that the table entry points to. Nothing is cached, so a changed field
 * shows at the next read.
 */
#include "farm/data/UdataOtherStock.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TOtherStockV6, TDefinedStream, TOtherStockV6_PROPS)

namespace {
// Kinds 1..4 (goats, horses, camelids, others) by item 1..10.
constexpr int kKinds = 4;
constexpr int kItems = 10;
// The row order sets the kind numbers and must be the same in all three tables. Each row needs all
// ten entries: a short row would still compile, and its last entries would be null member
// pointers. Kind 2, item 3 is kNumbers[1][2], which is horses3.
constexpr int32_t TOtherStockV6::*kNumbers[kKinds][kItems] = {
    {&TOtherStockV6::goat1, &TOtherStockV6::goat2, &TOtherStockV6::goat3, &TOtherStockV6::goat4,
     &TOtherStockV6::goat5, &TOtherStockV6::goat6, &TOtherStockV6::goat7, &TOtherStockV6::goat8,
     &TOtherStockV6::goat9, &TOtherStockV6::goat10},
    {&TOtherStockV6::horses1, &TOtherStockV6::horses2, &TOtherStockV6::horses3, &TOtherStockV6::horses4,
     &TOtherStockV6::horses5, &TOtherStockV6::horses6, &TOtherStockV6::horses7, &TOtherStockV6::horses8,
     &TOtherStockV6::horses9, &TOtherStockV6::horses10},
    {&TOtherStockV6::camelids1, &TOtherStockV6::camelids2, &TOtherStockV6::camelids3,
     &TOtherStockV6::camelids4, &TOtherStockV6::camelids5, &TOtherStockV6::camelids6,
     &TOtherStockV6::camelids7, &TOtherStockV6::camelids8, &TOtherStockV6::camelids9,
     &TOtherStockV6::camelids10},
    {&TOtherStockV6::others1, &TOtherStockV6::others2, &TOtherStockV6::others3, &TOtherStockV6::others4,
     &TOtherStockV6::others5, &TOtherStockV6::others6, &TOtherStockV6::others7, &TOtherStockV6::others8,
     &TOtherStockV6::others9, &TOtherStockV6::others10},
};
// Stock units are doubles while head counts are int32_t, so they need a table of their own type.
// Kind 3, item 10 is entry [2][9], SUcamelids10.
constexpr double TOtherStockV6::*kStockUnits[kKinds][kItems] = {
    {&TOtherStockV6::SUgoat1, &TOtherStockV6::SUgoat2, &TOtherStockV6::SUgoat3, &TOtherStockV6::SUgoat4,
     &TOtherStockV6::SUgoat5, &TOtherStockV6::SUgoat6, &TOtherStockV6::SUgoat7, &TOtherStockV6::SUgoat8,
     &TOtherStockV6::SUgoat9, &TOtherStockV6::SUgoat10},
    {&TOtherStockV6::SUhorses1, &TOtherStockV6::SUhorses2, &TOtherStockV6::SUhorses3,
     &TOtherStockV6::SUhorses4, &TOtherStockV6::SUhorses5, &TOtherStockV6::SUhorses6,
     &TOtherStockV6::SUhorses7, &TOtherStockV6::SUhorses8, &TOtherStockV6::SUhorses9,
     &TOtherStockV6::SUhorses10},
    {&TOtherStockV6::SUcamelids1, &TOtherStockV6::SUcamelids2, &TOtherStockV6::SUcamelids3,
     &TOtherStockV6::SUcamelids4, &TOtherStockV6::SUcamelids5, &TOtherStockV6::SUcamelids6,
     &TOtherStockV6::SUcamelids7, &TOtherStockV6::SUcamelids8, &TOtherStockV6::SUcamelids9,
     &TOtherStockV6::SUcamelids10},
    {&TOtherStockV6::SUothers1, &TOtherStockV6::SUothers2, &TOtherStockV6::SUothers3,
     &TOtherStockV6::SUothers4, &TOtherStockV6::SUothers5, &TOtherStockV6::SUothers6,
     &TOtherStockV6::SUothers7, &TOtherStockV6::SUothers8, &TOtherStockV6::SUothers9,
     &TOtherStockV6::SUothers10},
};
// The fourth row uses NameOthers with a capital O, unlike others1 and SUothers1; these are the
// declared property names.
constexpr std::string TOtherStockV6::*kNames[kKinds][kItems] = {
    {&TOtherStockV6::Namegoat1, &TOtherStockV6::Namegoat2, &TOtherStockV6::Namegoat3,
     &TOtherStockV6::Namegoat4, &TOtherStockV6::Namegoat5, &TOtherStockV6::Namegoat6,
     &TOtherStockV6::Namegoat7, &TOtherStockV6::Namegoat8, &TOtherStockV6::Namegoat9,
     &TOtherStockV6::Namegoat10},
    {&TOtherStockV6::Namehorses1, &TOtherStockV6::Namehorses2, &TOtherStockV6::Namehorses3,
     &TOtherStockV6::Namehorses4, &TOtherStockV6::Namehorses5, &TOtherStockV6::Namehorses6,
     &TOtherStockV6::Namehorses7, &TOtherStockV6::Namehorses8, &TOtherStockV6::Namehorses9,
     &TOtherStockV6::Namehorses10},
    {&TOtherStockV6::Namecamelids1, &TOtherStockV6::Namecamelids2, &TOtherStockV6::Namecamelids3,
     &TOtherStockV6::Namecamelids4, &TOtherStockV6::Namecamelids5, &TOtherStockV6::Namecamelids6,
     &TOtherStockV6::Namecamelids7, &TOtherStockV6::Namecamelids8, &TOtherStockV6::Namecamelids9,
     &TOtherStockV6::Namecamelids10},
    {&TOtherStockV6::NameOthers1, &TOtherStockV6::NameOthers2, &TOtherStockV6::NameOthers3,
     &TOtherStockV6::NameOthers4, &TOtherStockV6::NameOthers5, &TOtherStockV6::NameOthers6,
     &TOtherStockV6::NameOthers7, &TOtherStockV6::NameOthers8, &TOtherStockV6::NameOthers9,
     &TOtherStockV6::NameOthers10},
};

// Both numbers start at 1, so 0 is out of range for either. Each getter must ask this before it
// indexes, as the tables have no bounds check.
bool InRange(int32_t kind, int32_t item) {
  return kind >= 1 && kind <= kKinds && item >= 1 && item <= kItems;
}
}  // namespace

int32_t TOtherStockV6::GetNumber(int32_t kind, int32_t item) const {
  // The conditional evaluates just the chosen arm, so a bad pair never reaches the table.
  return InRange(kind, item) ? this->*kNumbers[kind - 1][item - 1] : 0;
}

double TOtherStockV6::GetStockUnits(int32_t kind, int32_t item) const {
  return InRange(kind, item) ? this->*kStockUnits[kind - 1][item - 1] : 0.0;
}

// Returns a reference into this object, which must outlive its use; for a pair out of range it
// refers to the shared static text.
const std::string& TOtherStockV6::GetName(int32_t kind, int32_t item) const {
  static const std::string kNoName;
  // Both arms are const std::string lvalues, so the result is the stored text itself. A literal in
  // the second arm would create a temporary and leave the returned reference dangling.
  return InRange(kind, item) ? this->*kNames[kind - 1][item - 1] : kNoName;
}

}  // namespace tarvo::farm
