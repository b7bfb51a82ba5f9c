#pragma once
// Farms the catchment builder does not make, for the whole-run tests: the frame of a drystock farm
// without animals and the outdoor-pig herd and block that turn it into a pig farm.
#include <memory>
#include <string>
#include <vector>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/run/catchment_farm.h"
#include "farm/run/farm_entry.h"

namespace tarvo::farm::testing {

// A 30-row grid column with the given values in its first rows.
inline std::string Column(const std::vector<int>& top) {
  std::string s;
  for (int row = 0; row < 30; ++row) {
    if (row > 0) s += ',';
    s += std::to_string(row < static_cast<int>(top.size()) ? top[row] : 0);
  }
  return s;
}

// The catchment sheep farm of region 4 with its sheep and beef taken away, as the frame of a farm.
inline std::unique_ptr<TFarmDataV6> DrystockFrame() {
  auto farm = std::make_unique<TFarmDataV6>(nullptr);
  farm->SetDefaults();
  SetCatchmentEmissionFactors(*farm);
  SetCatchmentReportSettings(*farm);
  BuildCatchmentFarm(*farm, 2, 4, 1, 1, 1200, 1, 0, 8, 1.5, 0, 0, 0, 2, 0);
  farm->SRSheep = farm->SRBeef = 0;
  farm->WoolIn = 0;
  return farm;
}

// `v` `count` times, comma separated.
inline std::string Repeat(const std::string& v, int count) {
  std::string s = v;
  for (int i = 1; i < count; ++i) s += "," + v;
  return s;
}

// The frame's block as an outdoor-pig block, and a herd of 100 sows with their growers.
inline void AddPigs(TFarmDataV6& farm) {
  TBlockV6& block = *ChildOfClass<TBlockV6>(&farm, 0);
  block.Name = "Pigs";
  block.BlockType = 6;
  block.RelProduct = 0;
  TBlockOutDoorPigsV6& a = *block.GetOutDoorPigs();
  a.areaSowslactating = a.areaSowsmating = a.areaSowsdry = a.areaGilts = a.areaGrowers = 19;
  a.areaLanes = 5;
  for (int32_t TBlockOutDoorPigsV6::*cover :
       {&TBlockOutDoorPigsV6::CoverSpringSowsdry, &TBlockOutDoorPigsV6::CoverSummerSowsdry,
        &TBlockOutDoorPigsV6::CoverAutumnSowsdry, &TBlockOutDoorPigsV6::CoverWinterSowsdry,
        &TBlockOutDoorPigsV6::CoverSpringGrowers, &TBlockOutDoorPigsV6::CoverWinterGrowers})
    a.*cover = 60;
  TOutDoorPigNumbersV6& p = *farm.GetStockRecon()->GetOutDoorPigNumbers();
  p.NumberSows = 100;
  p.LittersPerYear = 2.2;
  p.AvLitterSize = 10;
  p.WeaningAge = 28;
  p.WeaningWeight = 8;
  p.Replacementrate = 40;
  p.DaysGrowingGilts = 80;
  p.NumberBoars = 5;
  p.BoarReplacement = 40;
  p.WeightCulling = 150;
  p.WeanersFromOutdoor = 20;
  p.AverageGrowerSoldWeight = 75;
  p.AverageGrowerSoldAge = 160;
  p.FinisherAge = 110;
  p.GrowerAge = 70;
  p.StrawperSow = 150;  // kg, left in the paddocks
  p.StrawDisposal = 1;
  p.FeedMethLactSows = p.FeedMethDryGestating = p.FeedMethDryMating = p.FeedMethGilts = p.FeedMethGrowers = 3;
  // DM 880 g/kg, volatile solids 250, 14 MJ, CP 180 and ileal 150, P 6 and digestible 3, K to element 8.
  const std::string feed = "880,250,14,180,150,6,3,7,2,8,1.5,1.5,0.5";
  for (std::string* f : {&p.CreepFeed, &p.WeanerFeed, &p.GrowerFeed, &p.FinisherFeed, &p.GiltDeveloperFeed,
                         &p.SowGeneralFeed, &p.LateGestatingFeed, &p.LacatingSowFeed})
    *f = feed;
  for (std::string* amount : {&p.CreepAmount, &p.WeanerAmount, &p.GrowerAmount, &p.FinisherAmount,
                              &p.GiltDeveloperAmount, &p.SowGeneralAmount, &p.SowEarlyGestAmount,
                              &p.SowMidGestAmount, &p.SowLateGestAmount, &p.LacatingSowAmount})
    *amount = Repeat("2", 12);
}

}  // namespace tarvo::farm::testing
