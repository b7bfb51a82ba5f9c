/*
 * Defines the three soil-test classes from the property tables in their header.
 */
#include "farm/data/UDatabaseSoilTest.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TYearItem, TDefinedStream, TYearItem_PROPS)
TARVO_DEFINE_CLASS(TBlockItem, TDefinedStream, TBlockItem_PROPS)
TARVO_DEFINE_CLASS(TSoilTestDB, TDefinedStream, TSoilTestDB_PROPS)

}  // namespace tarvo::farm
