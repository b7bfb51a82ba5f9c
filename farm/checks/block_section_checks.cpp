/*
 * Finds a block type's caption by its code in BlockTypeNameList.
 */
#include "farm/checks/block_section_checks.h"

#include "farm/science/option_lists.h"

namespace tarvo::farm {

std::string_view BlockTypeName(int blockType) { return OptionCodeCaption(BlockTypeNameList, blockType); }

}  // namespace tarvo::farm
