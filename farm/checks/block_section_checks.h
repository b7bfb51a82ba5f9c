#pragma once
// What the block sections share: reading a single child or the n-th month of a block without adding
// one (the checks leave the farm tree as they found it), and the block-type names of messages.
#include <string_view>

#include "farm/data/defstream.h"

namespace tarvo::farm {

// The first child of class T, or null when there is none.
template <class T>
T* FindChild(const TDefinedStream* parent) {
  return ChildCountOfClass<T>(parent) >= 1 ? ChildOfClass<T>(parent, 0) : nullptr;
}

// The n-th (1-based) child of class T, or null when the parent holds fewer.
template <class T>
T* NthChild(const TDefinedStream* parent, int n) {
  return n >= 1 && n <= ChildCountOfClass<T>(parent) ? ChildOfClass<T>(parent, n - 1) : nullptr;
}

// "Pastoral", "Fodder crop", ... for block types 1..11; empty for any other.
std::string_view BlockTypeName(int blockType);

}  // namespace tarvo::farm
