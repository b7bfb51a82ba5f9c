#pragma once
// Nutrient rows (% of DM, the eighth the ionic-balance term) of supplements made on a block.

#include "farm/data/model_state.h"

namespace tarvo::farm {

// A lucerne block: the built-in lucerne hay (SuppType 1) or lucerne silage (any other) record.
// K is the block's potassium fertiliser input (kg K/ha a year).
void GetSupplementNutrientRow(int SuppType, double K, PerNutrient& Row);

// Other blocks: the block's pasture concentrations scaled per conserved supplement type (1..4).
void GetSupplementNutrientRowByType(int SuppType, const PerNutrient& Pasture, double K, PerNutrient& Row);

// One pasture concentration X of nutrient 1..8 scaled for the supplement type 1..4; a type outside
// 1..4 is taken as hay, a nutrient outside 1..8 gives X unchanged.
double GetSupplementTypeNutrient(int SuppType, int Nutrient, double X);

}  // namespace tarvo::farm
