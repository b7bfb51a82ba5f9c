/*
 * Defines TFarmV6 as abstract, since SetDefaults is left to derived classes.
 */
#include "farm/data/UdataFarvelinFarm.h"

namespace tarvo::farm {

TARVO_DEFINE_ABSTRACT_CLASS(TFarmV6, TDefinedStream, TFarmV6_PROPS)

}  // namespace tarvo::farm
