#include "farm/system/animal_production_setup.h"

namespace tarvo::farm {

void SetupFarmAnimalProduction(TFarmDataV6& Farm) {}

void LoadMonthlyAnimalPlacement(TFarmDataV6& Farm) {
  TModelWorkingArrays& w = ModelWorkingArrays;
  for (auto* table :
       {&w.MonthlyGrazeOffPercent, &w.MonthlyPadPercent, &w.MonthlyPadHours, &w.MonthlyInShedPercent,
        &w.MonthlyFeedPadPercent, &w.MonthlyFeedPadHours, &w.MonthlyStandOffPercent, &w.MonthlyStandOffHours})
    table->Fill(0.0);
  w.FeedPadAnimalTime = 0.0;
}

void CalcWinterPadAnimalTime(TFarmDataV6& Farm) {}

void CalcAnimalProductNutrients(TFarmDataV6& Farm, double WoolProduction) {}

}  // namespace tarvo::farm
