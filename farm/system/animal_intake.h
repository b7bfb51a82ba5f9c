#pragma once
// Animal nutrient intake, products and excreta.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Note of the intake model that the farm note of the case shows.
extern std::string AnimalIntakeNote;

void ResetAnimalIntake();
// One run of the farm model: it resets the intake tables, and since no stage writes them before
// the run's first intake pass, that pass leaves out its own reset. Every other pass, and every
// pass outside a run, resets them first.
struct TIntakeRunReset {
  TIntakeRunReset();
  ~TIntakeRunReset();
  TIntakeRunReset(const TIntakeRunReset&) = delete;
  TIntakeRunReset& operator=(const TIntakeRunReset&) = delete;
};
// Writes the DM intake report of case `Case`.
void CalcAnimalNutrientIntake(TFarmDataV6& Farm, int Case, const PerType<double>& AnnualME,
                              std::string& Message);
// The year's nutrient intake and products of a type as the last intake pass counted them, kg.
double AnnualNutrientIntakeOf(int AnimalType, int Nutrient);
double AnnualProductNutrientsOf(int AnimalType, int Nutrient);
// The text of a DM intake report cell ("0.000") of `value`, and the value it reads back as.
std::string IntakeCellText(double value);
double IntakeCellValue(double value);

}  // namespace tarvo::farm
