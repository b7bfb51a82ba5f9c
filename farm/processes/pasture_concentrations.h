#pragma once
// Nutrient concentrations of the pasture that animals eat on a block (percent of dry matter, with the
// monthly N and P series) and the relative yield of the pasture at its soil tests. Stateless: every
// function reads only its arguments and the constant tables beside it. Pasture type 6 has fixed
// concentrations.
#include <array>

#include "farm/science/climate.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

inline constexpr int FixedConcPastureType = 6;

// Offset of the region zone of a climate region 1..17 (zones 1..3); 0 outside the table.
double RegionZoneOffset(int region);

double CalcPasturePConc(int pastureType, double pSupply);
double CalcPastureKConc(int pastureType, double kSupply);
// sClass is the caller's class, already raised by 3 where its flag asks for it.
double CalcPastureSConc(int pastureType, double u, double e, int soilGroup, int v, double sSupply,
                        int sClass);
double CalcPastureCaConc(int pastureType, double caSupply, double cloverShare);
double CalcPastureMgConc(int pastureType, double b, int soilGroup, double mgSupply, double kSupply, double s,
                         double g);
double CalcPastureNaConc(int pastureType, int soilGroup, double naSupply, double kSupply);
double CalcPastureHConc(int pastureType, double cloverShare, double nSupply);

// Animal-type percentages 1..8 of the block; element 0 unused.
using AnimalPercentages = std::array<double, 9>;

struct PastureMonthlyNInputs {
  int PastureType = 1;
  int Region = 0;
  int ReductionClass = 1;       // 1..4
  bool LowerBase = false;       // lowers the base concentration by 0.4
  MonthValues EnteredN{};       // a first month above 0 means entered
  MonthValues PastureValues{};  // monthly fertiliser N, kg N/ha: the carry-over and the annual term
  // The month's soil water and the field capacity it is measured against (mm): a month below field
  // capacity has pasture of lower N. Without a field capacity no month falls short.
  MonthValues WaterValues{};
  double ReferenceValue = 0;
  AnimalPercentages AnimalPercent{};
};
void CalcPastureMonthlyN(const PastureMonthlyNInputs& in, MonthValues& monthlyN);

struct PastureConcInputs {
  PastureMonthlyNInputs Monthly;  // pasture type, region, N reduction class and series
  int SoilGroup = 0;
  int SClass = 0;                   // class of the S concentration
  bool RaiseSClass = false;         // adds 3 to SClass
  NutrientValues R1{}, R2{}, R3{};  // nutrient input records, kg/ha/yr
  MonthValues EnteredP{};           // a first month above 0 means entered
  double CloverShare = 0;           // 0..1
  // Terms of the S drainage-class value: CalcSDrainageClassValue(SDrainageType, SDrainageA, SDrainageB).
  int SDrainageType = 0;
  double SDrainageA = 0, SDrainageB = 0;
  // Terms of the Mg soil factor.
  double MgB = 0, MgS = 0, MgG = 0;
};
struct PastureConcResults {
  NutrientValues Conc{};  // percent of DM, nutrients 1..8
  MonthValues MonthlyN{}, MonthlyP{};
};
void CalcPastureNutrientConc(const PastureConcInputs& in, PastureConcResults& out);
// out.Conc[nutrient] of CalcPastureNutrientConc without the other nutrients or the monthly series
// (only N works out its monthly series); 0 outside 1..8.
double CalcPastureNutrientConcOf(const PastureConcInputs& in, int nutrient);

// Relative yield of nutrient 1..8 at soil level a.
double NutrientResponse(int nutrient, double level, double s, double z);
// yields[1..8]: the response of each nutrient at its soil test plus the amount (0 for block types 2, 7,
// 8 and 10); yields[0] their product.
void CalcRelativeYield(int blockType, int soilOrder, int soilGroup, NutrientValues& yields,
                       const NutrientValues& amounts, double s, double z, double olsenP, double qtK,
                       double qtCa, double qtMg, double qtNa);

}  // namespace tarvo::farm
