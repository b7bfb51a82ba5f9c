#pragma once
// Block greenhouse-gas and energy calculators: the leaf routines the block models call while they
// run. They write the accumulators of farm/system/ghg_accounts.h; nothing here reports or fails.
#include "farm/data/model_state.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

inline constexpr int kNFertForms = 5;  // form 1 is urea
inline constexpr int kOtherFertRows = 4;
inline constexpr int kOtherFertExtras = 2;
inline constexpr int kMinorInputs = 4;

using NFertFormMonths = Table<double, kNFertForms + 1, kMonthDim>;     // [form 1..5][month 1..12]
using OtherFertMonths = Table<double, kOtherFertRows + 1, kMonthDim>;  // [row 1..4][month 1..12]
using OtherFertExtraAmounts = Table<double, kOtherFertExtras + 1>;     // [1..2]
using MinorInputAmounts = Table<double, kMinorInputs + 1>;             // [1..4]

// Residue emissions of one crop: code 1 left in place, 3 burnt; others emit nothing.
void CalcResidueBurningGHG(int CropGroup, int ResidueManagement, double ResidueDM, double ResidueN,
                           double& N2O, double& CH4);

// Urea and lime CO2 and the manufacturing emissions and energy of the block's fertiliser; the
// inputs are per ha, the block's slots are assigned whole-block amounts.
void CalcBlockFertiliserGHG(int Block, const NFertFormMonths& NFertByForm,
                            const OtherFertMonths& OtherFertByForm,
                            const OtherFertExtraAmounts& OtherFertExtra, const MinorInputAmounts& MinorInputs,
                            const PerNutrient& NutrientInputs, double LimeCa, double LimeMg, double Area);

// Irrigation pumping energy, the category quantities and the capital of the irrigation and
// effluent application systems. FruitSystem is the block's HortSystem for fruit blocks, else 0.
void CalcBlockInputEnergy(int Block, int BlockType, int FruitSystem, const PerType<double>& ClassShares,
                          double IrrigationMethod1, double IrrigationMethod2, double IrrigationMethod3to5,
                          double IrrigationAmount, bool FloodIrrigated, bool ReceivesLiquidEffluent,
                          double Area);

// Direct N2O of one animal type's excreta on a block in one month.
void CalcBlockEmission(int AnimalType, double Area, double ReductionPct, double UrineN, double DungN,
                       double EFUrine, double EFDung, double& Reduction, double& Net);

// Direct N2O of a block's fertiliser nitrogen in one month.
void CalcBlockN2O(int Block, double Area, double Forms123N, double Deduction, double Form4N, double Form5N,
                  double EFFert, double ReductionPct, double& Reduction, double& Net);

// Indirect N2O of a block from its volatilised and leached nitrogen (assigned, not added).
void CalcBlockIndirectN2O(int Block, double Area, double VolatExcreta, double LeachExcreta,
                          double VolatBackground1, double VolatBackground2, double LeachBackground,
                          double EFExcrVolat, double EFExcrLeach, double EFBkgdVolat, double EFBkgdLeach);

// A crop's N2O term into the farm's vegetable and arable crop total.
void AddBlockFertN2O(bool UseFarmN2O, double W, double B, double A);

// A crop block's row into the farm crop totals.
void AddBlockGHGRow(int Block, const BlockGHGRows& Rows, double Weight);
void AddBlockGHGRows(int Block, const BlockGHGRows& Rows, double B, double C);

}  // namespace tarvo::farm
