#pragma once
// A block's fertiliser, lime and other-input entries, and the animals that graze it, as the per-hectare
// quantities the block models put into their nutrient budgets: one month's fertiliser with its N, P, S
// and Mg forms and product masses, the fertiliser list by month (imported annual totals spread over
// months), lime and the share of it that acts this year, other organic inputs, the water depth of
// dairy-factory effluent, the animal shares of a crop month and the N uptake limit of a month.
// Nutrients N, P, K, S, Ca, Mg, Na, H at 1..8 (kg/ha); animal types 1..8 in the shared order.
#include <array>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/model_state.h"
#include "farm/science/climate.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

inline constexpr int NFormCount = 5;   // urea, DAP, other ammonium, nitrate, fifth slot
inline constexpr int PFormCount = 4;   // superphosphate, DAP, reactive rock, other
inline constexpr int SFormCount = 2;   // sulphate, elemental
inline constexpr int MgFormCount = 4;  // serpentine, oxide, dolomite, other

// Forms 1..n; element 0 unused.
struct FertiliserForms {
  std::array<double, NFormCount + 1> N{};
  std::array<double, PFormCount + 1> P{};
  std::array<double, SFormCount + 1> S{};
  std::array<double, MgFormCount + 1> Mg{};
};

// One month's fertiliser. For fertiliser items the urea mass is the urea product amount and the
// product mass the other-product amount.
struct FertiliserInput {
  NutrientValues Nutrients{};
  FertiliserForms Forms;
  double ProductMass = 0;  // kg/ha
  double UreaMass = 0;     // kg/ha
};

FertiliserInput CalcSolubleFertNutrients(const TSolubleFertV6& fert);
FertiliserInput CalcFertFormNutrients(const TFertFormV6& form);
FertiliserInput CalcFertItemNutrients(TFertV6& fert, double area);
// The month's soluble fertiliser, forms and items (fetched with get-or-create) summed.
void SumBlockNutrientInputs(TMonthFertInputV6& month, FertiliserInput& total, double area);

struct BlockFertiliserList {
  NutrientValues Nutrients{};
  std::array<MonthValues, NFormCount + 1> NFormMonths{};
  std::array<MonthValues, PFormCount + 1> PFormMonths{};
  std::array<double, SFormCount + 1> SForms{};
  std::array<double, MgFormCount + 1> MgForms{};
  double UreaProduct = 0, OtherProduct = 0;  // kg/ha
  MonthFlags UreaMonths{}, OtherMonths{};
  bool OtherNutrients = false;
};
void CalcBlockFertiliserItems(TFertListV6& list, double area, BlockFertiliserList& out);

// Lime: the nutrients applied this year and carried, and the rate (kg/ha).
double LimeCapitalShare(int capitalYears);
double LimeRateFactor(double rate);
void CalcBlockLimeInputs(const TLimeV6& lime, double area, NutrientValues& applied, NutrientValues& carried,
                         double& rate);

struct OtherInputNutrients {
  NutrientValues Nutrients{};
  double Rate = 0;  // kg/ha
  double MaterialFactor = 0;
  double AvailableN = 0;
  int EffluentForm = 0;
  bool Piggery = false;
  bool ImportedDairy = false;
};
OtherInputNutrients CalcOtherInputNutrients(const TOtherFertV6& other, double area);
double CalcDairyFactoryWaterDepth(const TOtherFertV6& other, double area);  // mm

using AnimalShares = std::array<double, 9>;  // types 1..8
// Crop month 1..24, or 0 for the block's prior land use; month is that of the farm ratio.
void GetGrazingAnimalShares(TBlockV6& block, int blockNo, int cropMonth, int month, AnimalShares& shares);
// Month 0 (or the fodder flag): the block's own percentages; kind 1: stock units; otherwise the
// animals' ME of the month (1..12) or year (-1).
void GetFarmAnimalShares(int month, int blockNo, int kind, AnimalShares& shares, bool fodder);
// Area-weighted shares of the blocks a fodder crop rotates through.
void GetRotationAnimalShares(AnimalShares& shares);

double CalcPlantNUptakeLimit(bool flag, double n1, double n2, double n3, double n4, double n5, double t,
                             double y, double wa, double wb, double z, double f);

}  // namespace tarvo::farm
