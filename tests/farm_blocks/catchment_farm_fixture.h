#pragma once
// The block tests' whole farm: the dairy farm of the catchment builder (region 4, 1,200 mm, 2.8
// cows/ha) with a third block of another kind copied from its main block, so that the new block
// shares the main block's site and only its own entries differ.
#include <memory>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/run/catchment_farm.h"

namespace tarvo::farm::testing {

struct FarmWithBlock {
  std::unique_ptr<TFarmDataV6> farm;
  TBlockV6* block = nullptr;
};

// The added block carries no stock units, receives no effluent and has no entered relative
// productivity (that is for pastoral blocks); the farm's total area grows by its area.
inline FarmWithBlock CatchmentDairyFarmWithBlock(int blockType, const std::string& name, double area) {
  FarmWithBlock f{std::make_unique<TFarmDataV6>(nullptr)};
  f.farm->SetDefaults();
  BuildCatchmentFarm(*f.farm, 1, 4, 1, 1, 1200, 1, 2.8, 0, 0, 0, 0, 1, 2, 0);
  TBlockV6& main = *ChildOfClass<TBlockV6>(f.farm.get(), 0);
  TBlockV6& block = *f.farm->AddNewChild<TBlockV6>();
  block.Assign(main);
  block.BlockType = blockType;
  block.Name = name;
  block.Area = area;
  block.RelProduct = 0;
  f.farm->TotalFarmArea += area;
  block.LiquidEffluentBlock = block.BlockEffWPliquid = false;
  block.StockUnitDairy = block.StockUnitDairyRep = block.StockUnitSheep = block.StockUnitBeef = 0;
  f.block = &block;
  return f;
}

}  // namespace tarvo::farm::testing
