#include "farm/system/imported_effluent.h"

namespace tarvo::farm {

void SetupImportedDairyEffluent(TFarmDataV6& Farm) {
  ModelWorkingArrays.ImportedDairyLiquid.Fill(0.0);
  ModelWorkingArrays.ImportedDairySolid.Fill(0.0);
}

void SetupPiggeryEffluent(TFarmDataV6& Farm) {
  ModelWorkingArrays.ImportedPigLiquid.Fill(0.0);
  ModelWorkingArrays.ImportedPigScreenSolids.Fill(0.0);
  ModelWorkingArrays.ImportedPigPondSolids.Fill(0.0);
}

}  // namespace tarvo::farm
