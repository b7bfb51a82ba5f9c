#pragma once
// The farm model's tolerant comparisons under the short names some science units use.
#include "farm/data/float_compare.h"

namespace tarvo::farm::tolerance {

using tarvo::farm::IsNonZero;
using tarvo::farm::IsPositive;
using tarvo::farm::IsZero;
using tarvo::farm::RoundToInt;
using tarvo::farm::SameValue;

}  // namespace tarvo::farm::tolerance
