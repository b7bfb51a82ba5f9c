#pragma once
// Farm greenhouse-gas and energy calculators: each turns farm inputs and the category shares of the
// footprint step into rows of the 11 allocation categories (1..8 animal types, 9 fruit crops,
// 10 vegetable and arable crops, 11 exported supplements). Every calculator starts its rows at 0.
#include <array>

#include "farm/data/UdataFarmStructure.h"
#include "farm/data/model_state.h"
#include "farm/system/ghg_accounts.h"

namespace tarvo::farm {

struct GHGRowPair {
  GHGRow Emission;
  GHGRow Energy;
};

using Month24Values = Table<double, kMonth24Dim>;

// ---- Methane --------------------------------------------------------------------------------

struct EntericIntakes {
  TypeByMonth<double> MonthlyDMIntake;  // kg DM by animal type and month
  PerMonth YoungSheepIntake;
  PerType<double> FurtherIntake;
  // Other stock eating like goats, camelids, horses and the user-defined kind.
  std::array<double, 4> OtherStockIntake{};
  double OutdoorPigMethane = 0.0;
};
GHGRow CalcEntericMethane(const EntericIntakes& Intake, const TGHGEmissionFactorsV6& EF);

// Dung methane factor of an animal type; outdoor pigs (7) and types outside 1..8 have none.
double GetMethaneDungFactor(int Type, const TGHGEmissionFactorsV6& EF);
GHGRow CalcDungMethane(const TGHGEmissionFactorsV6& EF, const PerType<double>& DungA,
                       const PerType<double>& DungB, double OutdoorPigDungMethane);
// Q: the five effluent dry-matter tables by route; P1, P2: imported piggery effluent amounts.
GHGRow CalcEffluentMethane(const TGHGEmissionFactorsV6& EF, int PondFrequency,
                           const std::array<PerType<double>, kEffluentQuantityTables>& Q, double P1,
                           double P2, double OutdoorPigEffluentMethane);

// ---- Electricity ----------------------------------------------------------------------------

GHGRow EstimateElectricityUse(int BlockCount, const BlockGHGRows& Shares,
                              const PerBlock<double>& IrrigationEnergy, const PerType<double>& SU, int Cows,
                              int Goats);
// Entered use; unit 2 means the whole-property meter, from which the house share comes off.
double ElectricityForFarm(double Electricity, int UnitElectricity, const GHGRow& FarmMeanShares);
GHGRowPair CalcElectricityEnergy(int BlockCount, const BlockGHGRows& Shares,
                                 const PerBlock<double>& IrrigationEnergy, const PerType<double>& SU,
                                 int Cows, int Goats, double Electricity, int UnitElectricity,
                                 const GHGRow& FarmMeanShares, const TGHGEmissionFactorsV6& EF);

// ---- Capital --------------------------------------------------------------------------------

struct FarmCapitalInputs {
  int Region = 1;                    // 1..17
  PerType<double> PastoralTypeArea;  // ha
  int EffluentMethod = 0;            // 2 two ponds and discharge, 3 holding pond
  PerType<bool> WinterPadOrShelter, FeedPad, StandOffPad;
  int Cows = 0, Goats = 0;
  PerType<double> SU;
  double Area = 0.0;
};

struct CapitalInputTotals {
  double Energy = 0.0;
  double Emission = 0.0;
};

double DefaultCapitalItem9(double Paddocks, double Area);
double DefaultCapitalItem10(double Area);
double DefaultCapitalItem11(double Paddocks, double Area, double L9);

GHGRowPair CalcStructureCapital(const PerType<double>& PastoralTypeArea);
// The paddock count of the capital inputs feeds the defaults of items 9 and 11.
CapitalInputTotals CalcCapitalInputs(const TCapitalInputsV6& Capital, const PerType<double>& SU, double Area);
GHGRowPair CalcPadCapital(const FarmCapitalInputs& Farm);
GHGRowPair CalcPondCapital(int Region, int EffluentMethod, int Cows);
// BlockCapital: the irrigation and effluent system capital rows of the blocks, built beforehand
// from the block shares.
GHGRowPair CalcFarmCapital(const FarmCapitalInputs& Farm, const TCapitalInputsV6& Capital,
                           const GHGRowPair& BlockCapital);

// ---- Chemicals and per-head items -------------------------------------------------------------

GHGRowPair CalcChemicalEnergy(double AcidAlkali, double AnRemedies, double OtherChem,
                              const GHGRow& FarmMeanShares, const GHGRow& AnimalTypeShares, int Cows,
                              int Goats);
GHGRowPair SumWithFactors(const PerType<double>& SU);

// ---- Milk -----------------------------------------------------------------------------------

// Monthly divisor of the region's group (month 1..12; later months wrap).
double MilkMonthDivisor(int Region, int Month);
GHGRowPair CalcMilkCooling(int Region, const Month24Values& DairyMonthly);
GHGRowPair CalcMilkByType(int Region, const TypeByMonth<double>& Monthly);

// ---- Area, silage, dairy, regrassing and minerals ---------------------------------------------

// AreaWeightedSums: the area-weighted category sums of the farm mean shares; RemovedSilage: the
// silage removed from each block.
GHGRowPair CalcAreaAndSilageItems(const GHGRow& AreaWeightedSums, int BlockCount,
                                  const PerBlock<int>& BlockTypes, const BlockGHGRows& Shares,
                                  const PerBlock<double>& RemovedSilage, const BlockGHGRows& RemovedSuppRows);
GHGRowPair CalcDairyQuantityItems(int DairyCount, int GoatCount);
GHGRowPair CalcRegrassing(int BlockCount, const PerBlock<double>& RegrassedArea,
                          const GHGRow& AnimalTypeShares);
GHGRowPair CalcMineralManufacture(const TypeByNutrient& MineralNutrients);

}  // namespace tarvo::farm
