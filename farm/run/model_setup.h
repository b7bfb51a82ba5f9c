#pragma once
// Model set-up: the farm tree's inputs copied into the shared model state before the stages run,
// with the defaults of missing inputs and the farm totals derived from the blocks.
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataFarmStructure.h"

namespace tarvo::farm {

// Farm scalars, input flags, stocking, wintering pads, supplement defaults, block input flags and
// the block cells of the case.
void SetupFarmModelVariables(TFarmDataV6& Farm, int Case);
// Per-block tables: names, types, model areas, soil classes, pasture quality and stocking entries.
void SetupBlockModelVariables(TFarmDataV6& Farm);
// Farm and effluent areas, site means and the animal product factors.
void ResetFarmTotals(TFarmDataV6& Farm, bool DairyPresent, bool ReplacementsPresent);

// ha; the entered total, else the blocks (fodder crops excluded) with an allowance for lanes and races.
double CalcTotalFarmArea(TFarmDataV6& Farm, bool DairyPresent, bool ReplacementsPresent, int AnimalTypeCount,
                         int BlockCount);
// ha of the entered total not covered by blocks (fodder crops excluded).
double CalcEffectiveFarmArea(TFarmDataV6& Farm);
double SumPastoralBlockArea(TFarmDataV6& Farm);  // ha

// Site data of a temporary copy of a fodder-crop block, from the pastoral blocks it rotates through.
void SetFodderBlockSiteFromPastoralBlocks(TFarmDataV6& Farm, TBlockV6& Block, int BlockNumber);

// Fertiliser cost of the blocks from budget row 1 of the case: all blocks, or the grazed ones only.
double SumFarmFertiliserCost(const TReportSettingsV6& ReportSettings, int Case);
double SumGrazedBlockFertiliserCost(const TReportSettingsV6& ReportSettings, int Case);

}  // namespace tarvo::farm
