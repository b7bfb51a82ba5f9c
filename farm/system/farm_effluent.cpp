#include "farm/system/farm_effluent.h"

namespace tarvo::farm {

TEffluentBudgetTerms EffluentBudgetTerms;
Table<double, kAnimalDim, 17, 4> EffluentGaseousN;
Table<double, kAnimalDim, 5, 4, kNutrientDim> EffluentLossN;

void CalcFarmEffluent(TFarmDataV6& Farm) {}

void ResetEffluentResults() {
  EffluentBudgetTerms = TEffluentBudgetTerms{};
  EffluentGaseousN.Fill(0.0);
  EffluentLossN.Fill(0.0);
}

double SumLiquidEffluentArea(TFarmDataV6& Farm) { return 0.0; }

double SumPadEffluentArea(TFarmDataV6& Farm) { return 0.0; }

double SumVillageEffluentArea(TFarmDataV6& Farm) { return 0.0; }

}  // namespace tarvo::farm
