/*
 * Calculates the greenhouse-gas emissions and energy use of single blocks from amounts the callers
 * pass in, and stores them in GHGModelState. Per-hectare figures are multiplied by the block's
 * area on the way into the state. Fertiliser CO2, input energy and indirect N2O are assigned, so
 * repeating a call is harmless there. Excreta N2O, fertiliser N2O and the farm's crop rows are
 * added to what is already there; they need clearing before a run and one call per contribution.
 * Residue burning touches no state and returns its results by reference.
 */
#include "farm/system/block_ghg.h"

#include <algorithm>
#include <array>

namespace tarvo::farm {

namespace {

// Inputs: the accumulators of GHGModelState; the block models pass every other figure.

// Residues.
constexpr int kResidueLeftInPlace = 1, kResidueBurnt = 3;
constexpr double kResidueN2OFactor = 0.01;  // of residue N, left or unburnt
constexpr double kBurntFraction = 0.9;      // of the residue that burns
constexpr double kBurnN2OFactor = 0.007;    // of burnt residue N
constexpr double kBurnCH4Factor = 0.005;    // of burnt carbon
constexpr double kCH4PerC = 1.333;          // CH4-C to CH4
constexpr double kCarbonCereal = 0.4567, kCarbonGroup7or8 = 0.4853, kCarbonOther = 0.4662;

// Urea and lime CO2.
constexpr double kUreaCO2PerN = 0.733 / 0.46;
// Calcium carbonate is 40 % Ca and releases 44 % of its weight as CO2, hence 1.1 kg of CO2 per kg
// of Ca.
constexpr double kLimeCO2PerCa = 0.44 / 0.4;
constexpr double kDolomiteCO2PerMg = 0.477 / 0.277;
constexpr int kDolomiteInput = 3;  // the minor input that is dolomite

// Manufacturing, per kg applied: emissions | energy.
constexpr std::array<double, kNFertForms> kNFertCO2 = {2.3, 0, 7.15, 7.15, 7.15};
// These tables start at index 0 while forms and rows count from 1, hence the "- 1" where they are
// read. Form 2 has 0 in both nitrogen tables and adds nothing to the manufacturing figures.
constexpr std::array<double, kNFertForms> kNFertEnergy = {64.1, 0, 54.7, 54.7, 54.7};
constexpr std::array<double, kOtherFertRows> kOtherFertCO2 = {2.37, 5.57, 2.52, 5.57};
constexpr std::array<double, kOtherFertRows> kOtherFertEnergy = {28.4, 82.1, 31.9, 82.1};
constexpr std::array<double, kOtherFertExtras> kExtraCO2 = {0, 2.33};
constexpr std::array<double, kOtherFertExtras> kExtraEnergy = {0, 3.24};
constexpr std::array<double, kMinorInputs> kMinorCO2 = {0.11, 3.08, 0.004, 6.05};
constexpr std::array<double, kMinorInputs> kMinorEnergy = {1.7, 14.5, 0.091, 25.5};
constexpr int kNutrientK = 3, kNutrientNa = 7;
constexpr double kKCO2 = 1.16, kKEnergy = 17.8, kNaCO2 = 0.02, kNaEnergy = 0.5;

// Irrigation pumping, per mm and ha.
constexpr double kMmToM3PerHa = 10.0;
constexpr double kPumpCentrePivot = 0.202, kPumpTravelling = 0.444, kPumpSprayline = 0.166;
constexpr double kFixedEnergyPerHa = 10.0;  // cut-and-carry, fruit and crop blocks

// Category quantities per ha.
constexpr int kPastoralBlock = 1, kCutCarryBlock = 3, kFruitBlock = 4, kCropBlock = 5;
constexpr double kDairyQuantity = 1.9, kOtherAnimalQuantity = 0.5;
constexpr int kOutdoorPigType = 7;
constexpr int kFruitCategory = 9;
constexpr std::array<double, 5> kFruitQuantity = {179, 267, 82, 232, 339};  // HortSystem 1..5

// Capital per ha, spread over a 30-year life.
constexpr double kCapitalLifeYears = 30.0;
// Turns capital energy into CO2, for irrigation and effluent systems alike.
constexpr double kCapitalCO2PerEnergy = 0.06;
constexpr double kFloodIrrigationEnergy = 25000.0, kOtherIrrigationEnergy = 12500.0;
constexpr double kEffluentSystemEnergy = 12500.0;

// Fertiliser N2O multipliers of forms 4 and 5.
constexpr double kForm4N2O = 1.5, kForm5N2O = 1.2;

// Crop N2O.
constexpr int kCropCategory = 10;
constexpr double kHarvestNFraction = 0.03, kCropN2OFactor = 0.01;
constexpr double kCropRowsPerBlockRow = 8.0;

// A percentage of 0 or less means no reduction; 25 % of 2.0 gives 0.5.
double ReductionOf(double V, double ReductionPct) { return ReductionPct > 0 ? V * ReductionPct / 100 : 0.0; }

// Groups not listed, including invalid ones, take the general carbon content.
double CarbonFraction(int CropGroup) {
  switch (CropGroup) {
    case 1:
    case 5:
    case 6:
      return kCarbonCereal;
    case 7:
    case 8:
      return kCarbonGroup7or8;
    default:
      return kCarbonOther;
  }
}

}  // namespace

// Any management code other than left in place or burnt returns 0 for both gases, because the
// outputs are cleared first.
void CalcResidueBurningGHG(int CropGroup, int ResidueManagement, double ResidueDM, double ResidueN,
                           double& N2O, double& CH4) {
  N2O = 0.0;
  CH4 = 0.0;
  if (ResidueManagement == kResidueLeftInPlace) {
    N2O = ResidueN * kResidueN2OFactor;
  } else if (ResidueManagement == kResidueBurnt) {
    // 1000 kg of dry matter of crop group 1 gives 1000 x 0.4567 x 0.9 x 0.005 x 1.333 = 2.74 kg of
    // CH4.
    CH4 = ResidueDM * CarbonFraction(CropGroup) * kBurntFraction * kBurnCH4Factor * kCH4PerC;
    // The unburnt tenth is treated like residue left in place. For 10 kg of N: 10 x 0.9 x 0.007 +
    // 10 x 0.1 x 0.01 = 0.073.
    N2O = ResidueN * kBurntFraction * kBurnN2OFactor + ResidueN * (1 - kBurntFraction) * kResidueN2OFactor;
  }
}

// All amounts are per hectare and yearly sums are formed before the area is applied. Urea appears
// twice on purpose of the accounts: its own CO2 after spreading and, as form 1, its manufacture.
void CalcBlockFertiliserGHG(int Block, const NFertFormMonths& NFertByForm,
                            const OtherFertMonths& OtherFertByForm,
                            const OtherFertExtraAmounts& OtherFertExtra, const MinorInputAmounts& MinorInputs,
                            const PerNutrient& NutrientInputs, double LimeCa, double LimeMg, double Area) {
  TGHGModelState& s = GHGModelState;

  double urea = 0.0, nCO2 = 0.0, nEnergy = 0.0;
  for (int form = 1; form <= kNFertForms; ++form)
    for (int m = 1; m <= 12; ++m) {
      const double amount = NFertByForm(form, m);
      if (form == 1) urea += amount;
      nCO2 += kNFertCO2[form - 1] * amount;
      nEnergy += kNFertEnergy[form - 1] * amount;
    }
  // 100 kg of N per hectare as form 1 gives 100 x 0.733 / 0.46 = 159.3 kg of CO2 per hectare.
  s.BlockUreaCO2(Block) = urea * kUreaCO2PerN * Area;

  const double dolomiteCO2 = MinorInputs(kDolomiteInput) * kDolomiteCO2PerMg;
  s.BlockLimeCO2(Block) = (LimeCa * kLimeCO2PerCa + LimeMg * kDolomiteCO2PerMg + dolomiteCO2) * Area;

  s.BlockNFertCO2(Block) = nCO2 * Area;
  s.BlockNFertEnergy(Block) = nEnergy * Area;

  // Four groups share these sums: fertiliser rows by month, the extras, the minor inputs and the K
  // and Na amounts. All must be added before the sums are stored.
  double oCO2 = 0.0, oEnergy = 0.0;
  for (int row = 1; row <= kOtherFertRows; ++row)
    for (int m = 1; m <= 12; ++m) {
      oCO2 += OtherFertByForm(row, m) * kOtherFertCO2[row - 1];
      oEnergy += OtherFertByForm(row, m) * kOtherFertEnergy[row - 1];
    }
  for (int k = 1; k <= kOtherFertExtras; ++k) {
    oCO2 += OtherFertExtra(k) * kExtraCO2[k - 1];
    oEnergy += OtherFertExtra(k) * kExtraEnergy[k - 1];
  }
  for (int k = 1; k <= kMinorInputs; ++k) {
    oCO2 += MinorInputs(k) * kMinorCO2[k - 1];
    oEnergy += MinorInputs(k) * kMinorEnergy[k - 1];
  }
  oCO2 += NutrientInputs(kNutrientK) * kKCO2 + NutrientInputs(kNutrientNa) * kNaCO2;
  oEnergy += NutrientInputs(kNutrientK) * kKEnergy + NutrientInputs(kNutrientNa) * kNaEnergy;
  // Dolomite CO2 is counted again among the manufacturing emissions, beside its lime CO2.
  oCO2 += dolomiteCO2;
  s.BlockOtherFertCO2(Block) = oCO2 * Area;
  s.BlockOtherFertEnergy(Block) = oEnergy * Area;
}

// Stores pumping energy, the quantities by category, and the yearly portion of irrigation and
// effluent equipment. Both capital figures depend on the area, not on how much water or effluent
// is applied.
void CalcBlockInputEnergy(int Block, int BlockType, int FruitSystem, const PerType<double>& ClassShares,
                          double IrrigationMethod1, double IrrigationMethod2, double IrrigationMethod3to5,
                          double IrrigationAmount, bool FloodIrrigated, bool ReceivesLiquidEffluent,
                          double Area) {
  TGHGModelState& s = GHGModelState;

  // The fixed term does not depend on irrigation: a dry 5 ha crop block still gets 10 x 5 = 50.
  const bool fixedTerm = BlockType == kCutCarryBlock || BlockType == kFruitBlock || BlockType == kCropBlock;
  s.BlockIrrigationEnergy(Block) = (fixedTerm ? kFixedEnergyPerHa * Area : 0.0) +
                                   kMmToM3PerHa * IrrigationMethod1 * Area * kPumpCentrePivot +
                                   kMmToM3PerHa * IrrigationMethod2 * Area * kPumpTravelling +
                                   kMmToM3PerHa * IrrigationMethod3to5 * Area * kPumpSprayline;

  // Categories that neither branch sets keep the value a new GHGRow starts with. The whole row is
  // copied below, so entries from an earlier block type are overwritten.
  GHGRow row;
  if (BlockType == kPastoralBlock) {
    for (int k = 1; k <= kAnimalTypes; ++k) {
      if (k == kOutdoorPigType) continue;  // pigs on a pastoral block carry no quantity
      // Shares are percentages: 10 ha with 60 % dairy and 40 % sheep give 10 x 1.9 x 0.6 = 11.4
      // and 10 x 0.5 x 0.4 = 2.
      const double perHa = k == 1 ? kDairyQuantity : kOtherAnimalQuantity;
      row(k) = Area * perHa * ClassShares(k) / 100;
    }
  } else if (BlockType == kFruitBlock && FruitSystem >= 1 &&
             FruitSystem <= static_cast<int>(kFruitQuantity.size())) {
    row(kFruitCategory) = Area * kFruitQuantity[FruitSystem - 1];
  }
  for (int k = 1; k <= kGHGCategories; ++k) s.BlockCategoryQuantity(Block, k) = row(k);

  double irrEnergy = 0.0;
  // 30 ha under flood irrigation give 25000 x 30 / 30 = 25000 a year, and 1500 of CO2 at 0.06.
  // Without any irrigation both are 0.
  if (IrrigationAmount > 0)
    irrEnergy = (FloodIrrigated ? kFloodIrrigationEnergy : kOtherIrrigationEnergy) * Area / kCapitalLifeYears;
  s.BlockIrrigationCapitalEnergy(Block) = irrEnergy;
  s.BlockIrrigationCapitalCO2(Block) = irrEnergy * kCapitalCO2PerEnergy;

  const double effEnergy = ReceivesLiquidEffluent ? kEffluentSystemEnergy * Area / kCapitalLifeYears : 0.0;
  s.BlockEffluentCapitalEnergy(Block) = effEnergy;
  s.BlockEffluentCapitalCO2(Block) =
      ReceivesLiquidEffluent ? kEffluentSystemEnergy * Area * kCapitalCO2PerEnergy / kCapitalLifeYears : 0.0;
}

// The reduction applies to urine alone. Terms of 2 for urine and 1 for dung with 25 % give a
// Reduction of 0.5 and a Net of 2.5. Both outputs are per hectare, while the total by type grows
// by Net x Area.
void CalcBlockEmission(int AnimalType, double Area, double ReductionPct, double UrineN, double DungN,
                       double EFUrine, double EFDung, double& Reduction, double& Net) {
  const double urineTerm = UrineN * EFUrine;
  const double dungTerm = DungN * EFDung;
  Reduction = ReductionOf(urineTerm, ReductionPct);
  Net = urineTerm + dungTerm - Reduction;
  GHGModelState.ExcretaN2OByType(AnimalType) += Net * Area;
}

void CalcBlockN2O(int Block, double Area, double Forms123N, double Deduction, double Form4N, double Form5N,
                  double EFFert, double ReductionPct, double& Reduction, double& Net) {
  // The deduction comes off forms 1 to 3 and stops at 0, so an excess does not reduce forms 4 and
  // 5. With 100 less 20, 10 of form 4 and a factor of 0.01: 0.8 + 0.15 = 0.95.
  const double v = std::max(0.0, Forms123N - Deduction) * EFFert + Form4N * EFFert * kForm4N2O +
                   Form5N * EFFert * kForm5N2O;
  Reduction = ReductionOf(v, ReductionPct);
  Net = v - Reduction;
  // Added, not assigned, so several applications on one block can be passed in separate calls.
  GHGModelState.BlockFertiliserN2O(Block) += Net * Area;
}

void CalcBlockIndirectN2O(int Block, double Area, double VolatExcreta, double LeachExcreta,
                          double VolatBackground1, double VolatBackground2, double LeachBackground,
                          double EFExcrVolat, double EFExcrLeach, double EFBkgdVolat, double EFBkgdLeach) {
  // Assigned, so one call must carry all losses of the block. Both background volatilisation
  // amounts use the same factor.
  GHGModelState.BlockIndirectN2O(Block) =
      (VolatExcreta * EFExcrVolat + LeachExcreta * EFExcrLeach + VolatBackground1 * EFBkgdVolat +
       VolatBackground2 * EFBkgdVolat + LeachBackground * EFBkgdLeach) *
      Area;
}

// The check on B ends the function even when the A branch would be used. With W = 1, B = 100 adds
// 1.0, and A = 100 adds 0.03.
void AddBlockFertN2O(bool UseFarmN2O, double W, double B, double A) {
  if (B <= 0) return;
  GHGModelState.FarmCropGHG(kCropCategory) +=
      W * (UseFarmN2O ? B * kCropN2OFactor : A * kHarvestNFraction * kCropN2OFactor);
}

// Each category of the block's row is scaled by Weight x 8, so a weight of 0.5 adds the row four
// times.
void AddBlockGHGRow(int Block, const BlockGHGRows& Rows, double Weight) {
  for (int k = 1; k <= kGHGCategories; ++k)
    GHGModelState.FarmCropGHG(k) += Weight * kCropRowsPerBlockRow * Rows(Block, k);
}

// Differs from AddBlockGHGRow in its scale: the product of B and C applies, without the factor of
// 8.
void AddBlockGHGRows(int Block, const BlockGHGRows& Rows, double B, double C) {
  for (int k = 1; k <= kGHGCategories; ++k) GHGModelState.FarmCropGHG(k) += B * C * Rows(Block, k);
}

}  // namespace tarvo::farm
