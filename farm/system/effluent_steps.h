#pragma once
// Loss and split steps of the effluent system that more than one effluent stream uses.

#include "farm/data/model_state.h"

namespace tarvo::farm {

// Where effluent nutrients end up [animal type][nutrient], kg for the farm.
struct TEffluentDestinations {
  TypeByNutrient LiquidToBlocks, LiquidExported, Discharged, SludgeSpread, SludgeExported, SolidsSpread,
      SolidsExported;
  TypeByMonth<double> ExportedNByMonth;  // exported liquid N by month of year
};
extern TEffluentDestinations EffluentDestinations;

// Share to sludge in a 2-pond system and an infrequently sprayed pond, by nutrient 1..8.
double PondSludgeFractionHigh(int n);

// Gaseous N lost at a stage of the effluent system; reduces `amount`.
void StageLoss(int type, int stage, double& amount);
// Losses of stored solids held `months` by storage `method`; reduces `amount`.
void StorageLoss(int type, int n, int months, int method, double& amount);

// The destinations of a holding pond: liquid to the blocks or exported, sludge spread or exported.
struct TPondSplit {
  double Liquid = 0.0, LiquidExported = 0.0, SludgeSpread = 0.0, SludgeExported = 0.0;
};
// Holding pond of nutrient n: liquid code 1 or below sprays regularly, 2 stirs first, 3 sprays
// infrequently, 4 exports the liquid; sludge code 2 exports the sludge.
TPondSplit PondSludgeSplit(int type, int n, double amount, int liquidCode, int sludgeCode);

}  // namespace tarvo::farm
