#include "farm/system/farm_effluent.h"

namespace tarvo::farm {

TEffluentBudgetTerms EffluentBudgetTerms;

void CalcFarmEffluent(TFarmDataV6& Farm) {}

void ResetEffluentResults() { EffluentBudgetTerms = TEffluentBudgetTerms{}; }

double SumLiquidEffluentArea(TFarmDataV6& Farm) { return 0.0; }

double SumPadEffluentArea(TFarmDataV6& Farm) { return 0.0; }

double SumVillageEffluentArea(TFarmDataV6& Farm) { return 0.0; }

}  // namespace tarvo::farm
