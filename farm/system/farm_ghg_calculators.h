#pragma once
// Farm greenhouse-gas and energy calculators: each turns farm inputs and the category shares of the
// footprint step into rows of the 11 allocation categories (1..8 animal types, 9 fruit crops,
// 10 vegetable and arable crops, 11 exported supplements). Every calculator starts its rows at 0.
#include <array>
#include <vector>

#include "farm/data/UdataFarm.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataSupplement.h"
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
                                  const PerBlock<double>& RemovedSilage,
                                  const BlockGHGRows& BlockRemovedSuppRows);
GHGRowPair CalcDairyQuantityItems(int DairyCount, int GoatCount);
GHGRowPair CalcRegrassing(int BlockCount, const PerBlock<double>& RegrassedArea,
                          const GHGRow& AnimalTypeShares);
GHGRowPair CalcMineralManufacture(const TypeByNutrient& MineralNutrients);

// ---- Fuel, fertiliser application, transport and feeding out ------------------------------------

// Lubricating oil burnt with a and b litres of fuel.
double LubricantFromFuel(double a, double b);

// The blocks as the fuel and spreading calculators see them.
struct FarmBlockInputs {
  int BlockCount = 0;
  PerBlock<int> BlockTypes;     // BlockTypeCode
  PerBlock<double> BlockAreas;  // ha
  PerBlock<int> Topography;     // 1 flat, 2 rolling, 3 easy hill, 4 steep hill
  BlockGHGRows Shares;          // the block category shares
};

struct FuelEstimateInputs {
  int Region = 1;
  PerBlock<bool> FruitLoadFlag;      // set by the fruit block model's load pass
  PerBlock<double> CropDieselPerHa;  // fodder-crop and crop blocks
  int Cows = 0;
  PerType<double> SU;
  std::array<bool, 2> DairyFlags{};  // the two flags of the dairy stock reconciliation
};

struct FarmFuelEstimate {
  GHGRow Diesel;
  GHGRow Petrol;
};

FarmFuelEstimate EstimateFarmFuel(const FarmBlockInputs& Blocks, const FuelEstimateInputs& In);
// Litres of diesel of the contracted activities, crop contracts and user contracts.
double SumContractingFuel(const TFarmDataV6& Farm);
// EnteredDiesel: the farm's diesel plus the contracting fuel.
GHGRowPair CalcFarmFuelEnergy(const FarmFuelEstimate& Estimate, double Petrol, double EnteredDiesel,
                              double Aviation, const TGHGEmissionFactorsV6& EF);

// The fertiliser application rows of one kind each.
struct FertApplicationRows {
  GHGRowPair N, Fert, Lime, Organic;
};

// Per block: applications a year of each kind and the product amounts (kg per ha).
struct FertApplicationInputs {
  PerBlock<double> NApplications, FertApplications, LimeApplications, OrganicApplications;
  PerBlock<double> NFertProduct, FertProduct, LimeProduct, OrganicProduct;
};

// 1 ground, 2 aerial for nitrogen fertiliser, other fertiliser and lime.
std::array<int, 3> GetFertApplicationMethods(const TFarmDataV6& Farm, int Topography);
FertApplicationRows CalcFertApplicationEnergy(const TFarmDataV6& Farm, const FarmBlockInputs& Blocks,
                                              const FertApplicationInputs& In,
                                              const TGHGEmissionFactorsV6& EF);

struct SpreadingDistances {
  double Fert = 0.0, Lime = 0.0, Organic = 0.0;  // km
};
struct FarmAreaShares {
  double EasyHill = 0.0, SteepHill = 0.0, Other = 0.0;
};
SpreadingDistances GetSpreadingDistances(const TFarmDataV6& Farm, int Region, const FarmAreaShares& Shares);
FertApplicationRows CalcSpreadingEnergy(const TFarmDataV6& Farm, int Region, const FarmAreaShares& AreaShares,
                                        const FarmBlockInputs& Blocks, const FertApplicationInputs& In);

struct AnimalTransportDistances {
  double Store = 0.0, Works = 0.0, Brought = 0.0, WinterOff = 0.0, Replacements = 0.0;  // km
};
AnimalTransportDistances GetAnimalTransportDistances(const TFarmDataV6& Farm, int Region);
// A stock class's own store, works, brought-in and wintered-off distances where positive.
AnimalTransportDistances ChooseClassDistances(const AnimalTransportDistances& Farm,
                                              const std::array<double, 4>& ClassDistances);
// Tonne-kilometres by animal type into road freight rows.
GHGRowPair AddFarmEnergyTotal(const PerType<double>& TonneKm);
GHGRowPair AddFarmEnergyTotal2(const PerType<double>& TonneKm);
// Tonne-kilometres of dairy replacements into category 2.
GHGRowPair CombineEnergyRecords2(double TonneKm);

GHGRowPair CalcWeightedInputEnergy(const TFarmDataV6& Farm, const GHGRow& FarmMeanShares);

inline constexpr int kFeedOutPlain = 10, kFeedOutWeighted = 4;
// Feed fed out by type (kg DM): ten amounts counted once, four counted with the handling weight.
struct FeedOutAmounts {
  Table<double, kAnimalDim, kFeedOutPlain + 1> Plain;        // [type][1..10]
  Table<double, kAnimalDim, kFeedOutWeighted + 1> Weighted;  // [type][1..4]
};
GHGRowPair CalcAnimalTypeEnergy(const FeedOutAmounts& Feed, const TGHGEmissionFactorsV6& EF);

// Supplement making: RemovedFed by type, the farm's total put into storage, the stored supplement
// by type and the supplement exported from blocks.
GHGRowPair CalcBlockEnergyTerms(const PerType<double>& RemovedFed, double StoredTotal,
                                const PerType<double>& StoredByType, const GHGRow& AnimalTypeShares,
                                double ExportedFromBlocks, const TGHGEmissionFactorsV6& EF);

// Fuel already counted in the entered amounts.
struct FuelCountedElsewhere {
  GHGRowPair SupplementMaking, FeedingOut;
  FertApplicationRows Application;
  std::array<GHGRowPair, 3> AnimalTransport;
};
// LowerBound: the least an emission may fall to (never above 0).
void AllocateFarmFuel(const TFarmDataV6& Farm, const FuelCountedElsewhere& Counted, double LowerBound,
                      GHGRowPair& Fuel);

// Imported supplements: wet weight transport by the type shares of the five feeding tables.
struct SupplementDistances {
  double Silage = 0.0, Other = 0.0;  // km
};
SupplementDistances GetSupplementDistances(const TFarmDataV6& Farm);
GHGRowPair CalcFarmSupplementEnergy2(const TFarmDataV6& Farm,
                                     const std::vector<const TFarmSuppItemV6*>& Items,
                                     const std::array<PerType<double>, 4>& AnnualFeeding,
                                     const TypeByMonth<double>& MonthlyFeeding);

// Imported supplements: processing emissions placed by where the supplement was fed. AnimalBlocks
// marks the blocks that carry farm animals; ClassShares are their stock-unit percentages by type.
GHGRowPair CalcFarmSupplementEnergy(const std::vector<const TFarmSuppItemV6*>& Items,
                                    const FarmBlockInputs& Blocks, const PerBlock<bool>& AnimalBlocks,
                                    const BlockByType<double>& ClassShares);

}  // namespace tarvo::farm
