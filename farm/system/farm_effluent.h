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
  // [animal class 1..8][stream 1..4][term 1..3][nutrient]: rows 27, 31 and 32.
  Table<double, kAnimalDim, 5, 4, kNutrientDim> StreamTerms;
  // Nitrogen [animal class 1..8][loss 1..16][element 1..2]: rows 37 and 36.
  Table<double, kAnimalDim, 17, 3> GaseousN;
};
extern TEffluentBudgetTerms EffluentBudgetTerms;

void CalcFarmEffluent(TFarmDataV6& Farm);
void ResetEffluentResults();
double SumLiquidEffluentArea(TFarmDataV6& Farm);
double SumPadEffluentArea(TFarmDataV6& Farm);
double SumVillageEffluentArea(TFarmDataV6& Farm);

}  // namespace tarvo::farm
