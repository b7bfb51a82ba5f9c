#include "farm/blocks/block_state.h"

namespace tarvo::farm {

PastoralBlockState& PastoralState() {
  static PastoralBlockState state;
  return state;
}

}  // namespace tarvo::farm
