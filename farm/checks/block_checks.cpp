#include "farm/checks/block_checks.h"

namespace tarvo::farm {

bool CheckBlockInputs(TBlockV6& Block, const BlockCheckFarmFacts& Farm, bool BlockHasEffluentSource,
                      std::string& Message) {
  (void)Farm;
  (void)BlockHasEffluentSource;
  Message.clear();
  if (Block.BlockType < 0 || Block.BlockType > 11) Message = "Illegal block type";
  return Message.empty();
}

bool CheckLysimeterBlockInputs(TBlockV6& Block, int ClimateIndex, int NearestTown, std::string& Message) {
  (void)Block;
  (void)ClimateIndex;
  (void)NearestTown;
  return Message.empty();
}

}  // namespace tarvo::farm
