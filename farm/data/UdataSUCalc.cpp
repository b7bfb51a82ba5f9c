/*
 * Ties the stock-unit calculator class to its published property list.
 */
#include "farm/data/UdataSUCalc.h"

namespace tarvo::farm {

TARVO_DEFINE_CLASS(TSUCalcV6, TDefinedStream, TSUCalcV6_PROPS)

}  // namespace tarvo::farm
