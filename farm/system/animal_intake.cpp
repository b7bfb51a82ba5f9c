#include "farm/system/animal_intake.h"

namespace tarvo::farm {

std::string AnimalIntakeNote;

void ResetAnimalIntake() { AnimalIntakeNote.clear(); }

void CalcAnimalNutrientIntake(TFarmDataV6& Farm, const PerType<double>& AnnualME, std::string& Message) {}

}  // namespace tarvo::farm
