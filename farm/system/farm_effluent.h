#pragma once
// The farm effluent system and the areas that receive each kind of effluent.

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// The effluent terms of the farm budget, kg for the farm.
struct TEffluentBudgetTerms {
  PerNutrient PondLoss;              // row 44
  PerNutrient SolidStoreChange;      // row 43, before the pond-cleaning share
  PerNutrient ExportedA, ExportedB;  // two of the terms of row 50
};
extern TEffluentBudgetTerms EffluentBudgetTerms;
// Nitrogen lost at each stage [animal type 1..8][stage 1..16][1 volatilised, 2 denitrified, 3 N2O].
extern Table<double, kAnimalDim, 17, 4> EffluentGaseousN;
// Nutrients lost on the way [animal type][item 1..4][row 1..3][nutrient].
extern Table<double, kAnimalDim, 5, 4, kNutrientDim> EffluentLossN;

void CalcFarmEffluent(TFarmDataV6& Farm);
void ResetEffluentResults();
double SumLiquidEffluentArea(TFarmDataV6& Farm);
double SumPadEffluentArea(TFarmDataV6& Farm);
double SumVillageEffluentArea(TFarmDataV6& Farm);

}  // namespace tarvo::farm
