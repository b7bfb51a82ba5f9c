#pragma once
// The stages that close a pastoral block's nutrient budget: soil test levels, the release of
// nutrients from soil minerals, the soil organic-matter change, the pool change of each nutrient,
// the adjustment for cultivation in a fodder-crop rotation, the acidity (H) terms that follow the N
// flows, the balance of one nutrient, and the settlement that puts what is left of each balance into
// a pool so that the block's budget line closes. All work on the pastoral working state.
#include "farm/data/UdataBlock.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

void CalcPastoralBlockSoilTestLevels(TBlockV6& Block);
// The soil release term (budget row 9) of one nutrient.
void CalcPastoralBlockLossCoefficient(TBlockV6& Block, int Nutrient);
// The release of every nutrient at the block's current K input, as the release term takes it; only
// K's depends on the terms.
void PastoralBlockSoilRelease(TBlockV6& Block, NutrientValues& Release);
void CalcPastoralBlockOrganicMatterChange(TBlockV6& Block);
void CalcPastoralBlockPoolChange(TBlockV6& Block, int BlockNo, int Nutrient);
void AdjustPastoralBlockForCultivation(int BlockNo, int Nutrient, int PastureType, bool PastureCultivated);
// The H terms; run after the soil N stage.
void CalcPastoralBlockBalances(TBlockV6& Block, int BlockNo);
// Inputs less outputs of one nutrient, kg/ha/yr.
double PastoralBlockBalance(int BlockNo, int Nutrient);
void SettlePastoralBlockPools(int BlockNo, int Nutrient, int NImmobPotential);
void SettlePastoralBlockNPools(int BlockNo);

}  // namespace tarvo::farm
