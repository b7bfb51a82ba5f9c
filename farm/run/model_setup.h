#pragma once
// Model set-up: the farm tree's inputs copied into the shared model state before the stages run.
#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void SetupFarmModelVariables(TFarmDataV6& Farm, int Case);
void SetupBlockModelVariables(TFarmDataV6& Farm);
void ResetFarmTotals(TFarmDataV6& Farm, bool DairyPresent, bool ReplacementsPresent);
// Site data of a temporary copy of a fodder-crop block, from the pastoral blocks it rotates through.
void SetFodderBlockSiteFromPastoralBlocks(TFarmDataV6& Farm, TBlockV6& Block, int BlockNumber);

}  // namespace tarvo::farm
