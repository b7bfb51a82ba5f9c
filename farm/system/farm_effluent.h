#pragma once
// The farm effluent system and the areas that receive each kind of effluent.

#include <array>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// The effluent terms of the farm budget, kg for the farm.
struct TEffluentBudgetTerms {
  PerNutrient PondLoss;              // row 44: discharged from ponds
  PerNutrient SolidStoreChange;      // row 43, before the pond-cleaning share
  PerNutrient ExportedA, ExportedB;  // two of the terms of row 50: liquid and sludge, solids
};
extern TEffluentBudgetTerms EffluentBudgetTerms;
// Nitrogen lost at each stage [animal type 1..8][stage 1..16][1 volatilised, 2 denitrified, 3 N2O].
extern Table<double, kAnimalDim, 17, 4> EffluentGaseousN;
// Nutrients lost on the way [animal type][item 1..4][row 1..3][nutrient].
extern Table<double, kAnimalDim, 5, 4, kNutrientDim> EffluentLossN;

// What the animals and the feeding places leave for the effluent system, kg a year by animal type.
struct TEffluentSources {
  TypeByNutrient Shed, Yard, FeedPad, Standoff, Pad;             // excreta by place
  TypeByMonth<double> ShedN, FeedPadN, StandoffN, PadN;          // their monthly N
  PerType<double> DMShed, DMYard, DMFeedPad, DMStandoff, DMPad;  // dung dry matter
  // Supplement and leftover waste: in the shed, on the feed pad, on the wintering pad.
  std::array<TypeByNutrient, 3> PadTotals;
};

void CalcFarmEffluent(TFarmDataV6& Farm);
// The whole effluent model on given sources; CalcFarmEffluent gathers them from the model state.
void CalcFarmEffluentFrom(TFarmDataV6& Farm, const TEffluentSources& Sources);
void ResetEffluentResults();
double SumLiquidEffluentArea(TFarmDataV6& Farm);
double SumPadEffluentArea(TFarmDataV6& Farm);
double SumVillageEffluentArea(TFarmDataV6& Farm);
// Refreshes what the blocks receive and the budget terms after the outdoor pig streams changed.
void StoreFarmEffluentOutputs(TFarmDataV6& Farm);

// Pond partition of animal type t: the type's pond inputs (PondPartitionInputs) shared between
// gaseous N, what leaches and the pond remainders, and its pond dry matter to the stored solids.
void CalcPondNutrientPartition(const TFarmDataV6& Farm, int t);

// Storage-duration weight of stored solids, added to the fifth effluent quantity table.
void AddStorageDuration(int type, int method, int months, double amount);

}  // namespace tarvo::farm
