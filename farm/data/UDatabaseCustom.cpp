/*
 * Expands the header's property tables into the definitions of the five custom-product classes,
 * each based directly on TDefinedStream.
 */
#include "farm/data/UDatabaseCustom.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TCustFertItem, TDefinedStream, TCustFertItem_PROPS)
TARVO_DEFINE_CLASS(TCustSuppItem, TDefinedStream, TCustSuppItem_PROPS)
TARVO_DEFINE_CLASS(TCustDB, TDefinedStream, TCustDB_PROPS)
TARVO_DEFINE_CLASS(TUserLimeItem, TDefinedStream, TUserLimeItem_PROPS)
TARVO_DEFINE_CLASS(TUserWheyEffluentItem, TDefinedStream, TUserWheyEffluentItem_PROPS)

}  // namespace tarvo::farm
