/*
 * Holds the one InputCheckState record that the input checks share.
 */
#include "farm/checks/input_check_state.h"

namespace tarvo::farm {

TInputCheckState InputCheckState;

}  // namespace tarvo::farm
