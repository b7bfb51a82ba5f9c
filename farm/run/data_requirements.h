#pragma once
// The data-requirement table of a case: for the farm (slot 0) and each block (slot = its position),
// the inputs the model will default, each with the basis of the default, its unit and the value the
// model will use, or "Data req'd" when no default can be formed. Report output only: no model stage
// reads it. Rows of a slot are filled from row 1 without gaps; a block column ends with "Finished".
#include <cstdint>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

void FillDataRequirements(TFarmDataV6& farm, int32_t caseIndex);
void FillFarmDataRequirements(TFarmDataV6& farm, int32_t caseIndex);
// The milk rows of one dairy breed; row is the last filled row of the farm column.
void FillDairyBreedRows(const TFarmDataV6& farm, int32_t& row, int32_t breed, double proteinPercent,
                        double fatPercent, int32_t herdAverageWeight, double proteinYield, double fatYield,
                        int32_t milkYield, int32_t caseIndex);
void FillDairyHerdRows(int32_t& row, int32_t caseIndex, bool lactationRow, int32_t replacementRate,
                       int32_t enteredReplacementRate, int32_t lactationLength, int32_t calvingDay,
                       bool calvingDatesEntered);
void FillBlockDataRequirements(TBlockV6& block, int32_t caseIndex, int32_t slot, int32_t nearestTown,
                               int32_t region);

}  // namespace tarvo::farm
