#pragma once
// Animal nutrient intake, products and excreta.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Note of the intake model that the farm note of the case shows.
extern std::string AnimalIntakeNote;

void ResetAnimalIntake();
void CalcAnimalNutrientIntake(TFarmDataV6& Farm, const PerType<double>& AnnualME, std::string& Message);
// The year's nutrient intake and products of a type as the last intake pass counted them, kg.
double AnnualNutrientIntakeOf(int AnimalType, int Nutrient);
double AnnualProductNutrientsOf(int AnimalType, int Nutrient);
// The text of a DM intake report cell ("0.000") of `value`, and the value it reads back as.
std::string IntakeCellText(double value);
double IntakeCellValue(double value);

}  // namespace tarvo::farm
