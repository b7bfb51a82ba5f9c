#pragma once
// The farm's greenhouse-gas and energy footprint of a case: runs the calculators in their fixed
// order over what the run left in the model state and writes the case's report rows, category
// totals, enteric methane by animal type and the footprints per product.
#include <string>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/system/farm_ghg_allocation.h"

namespace tarvo::farm {

inline constexpr int kGHGReportRows = 43;
using GHGRowLabels = Table<std::string, kGHGReportRows + 1>;
using GHGProductLabels = Table<std::string, kGHGCategoryDim>;
using CaseGHGRowTable = Table<double, kCaseDim, kGHGReportRows + 1>;
using CaseGHGCategoryTable = Table<double, kCaseDim, kGHGCategoryDim>;
using CaseEntericTable = Table<double, kCaseDim, kAnimalDim>;

void FillGHGRowLabels(GHGRowLabels& Labels);
void FillEnergyRowLabels(GHGRowLabels& Labels);
void FillProductColumnLabels(GHGProductLabels& Labels);

// The methane and nitrous-oxide potentials of the farm's factors: the New Zealand inventory values
// under option 1, the farm's own values under any other option.
struct GlobalWarmingPotentials {
  double Methane = 0.0, N2O = 0.0;
};
bool UsesInventoryPotentials(const TGHGEmissionFactorsV6& EF);
GlobalWarmingPotentials ChooseGlobalWarmingPotentials(const TGHGEmissionFactorsV6& EF);

// What the footprint step reads of the model state, gathered once per case.
TGHGAllocationInputs GatherGHGAllocationInputs();

void CalcFarmGHGAndEnergy(int Case, TFarmDataV6& Farm, double& DirectN2ON, CaseGHGRowTable& GHGRows,
                          GHGRowLabels& GHGLabels, CaseEntericTable& EntericByType, CaseGHGRowTable& EnergyRows,
                          GHGRowLabels& EnergyLabels, CaseGHGCategoryTable& GHGTotals,
                          CaseGHGCategoryTable& EnergyTotals, GHGProductLabels& ProductLabels);

// The footprint of a case into the report tables, then the footprints per product.
void CalcCaseGHGAndEnergy(TFarmDataV6& Farm, int Case);

}  // namespace tarvo::farm
