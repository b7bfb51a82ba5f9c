#pragma once
// The fruit-crop block model: an orchard or vineyard with or without a pasture understorey. The
// understorey pass runs inside the feed pass, the pre-pass before and after the farm effluent model,
// and the final pass once a run. The unit keeps one working state, overwritten for every block.
#include <array>

#include "farm/blocks/block_state.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Code lists of the block's fruit entries.
inline constexpr int kFruitSystems = 5;  // HortSystem 1 Kiwifruit, 2 Apples, 3 Grapes, 4 Avocados, 5 Peaches
inline constexpr int kKiwifruit = 1;
inline constexpr int kNoPasture = 1, kHerbicideStrip = 2, kFullPasture = 3;  // Understorey
inline constexpr int kPruningsMulched = 1, kPruningsRemoved = 2;             // Prunings

// One row of 39 values per fruit system (index 1..39, 0 unused): 1 kg per yield unit, 2 typical
// yield (units/ha), 3 prunings and 4 leaf fall at full size (kg DM/ha/yr), 5 framework at full size
// (kg DM/ha), 6 years to full size, 7 dry-matter fraction of fruit; then % of DM by nutrient of fruit
// (8..15), framework (16..23), prunings (24..31) and leaves (32..39).
using FruitCropRow = std::array<double, 40>;
extern const FruitCropRow FruitCropTable[kFruitSystems + 1];
// Share of light the full canopy intercepts, [system][month 1..12].
extern const double FruitCanopyCoverTable[kFruitSystems + 1][13];
extern const double PruningsRemovedFraction[3];
extern const double UnderstoreyPastureShare[4];
extern const double UnderstoreyFertNShare[4];

// The fruit unit's working state: the shared frame plus the fruit's own terms.
struct FruitBlockState : BlockWorkState {
  // Crop terms, kg DM/ha/yr (the framework growth kg DM/ha/yr, mulched-prunings N kg N/ha/yr).
  double FruitDM = 0, AgeRatio = 0, PruningsDM = 0, RemovedPruningsDM = 0, LeafFallDM = 0,
         FrameworkGrowthDM = 0, MulchedPruningsN = 0;
  double CropNUptake = 0;              // annual crop N uptake of the soil pass, kg N/ha
  double Cover = 0;                    // canopy cover of the block's age, 0..1
  double UnderstoreyFixation = 0;      // kg N/ha/yr of the understorey
  std::array<double, 25> CropNHeld{};  // crop N held after each step of the soil pass (0 before step 1)
  // N-only results of the inter-row run, kg N/ha of block.
  double InterRowToAir1 = 0, InterRowToAir2 = 0, InterRowLeached = 0, InterRowOrganicPool = 0,
         InterRowFixation = 0;
  // The pool model's monthly net input of the last pool run, x its area share: the series the
  // urine patches are handed.
  MonthValues PoolSeries{};
  // The urine patches' losses by month of deposition, kg N/ha of block.
  MonthValues PatchVolatilised{}, PatchDenitrified{}, PatchLeached{};
  double SoilPassNLeaching = 0;
  NutrientValues PlantAvailablePool{};  // row 32 after the closure
  double NInDrainage = 0;               // mg N/L
};

FruitBlockState& FruitState();

double CanopyCoverFraction(int HortSystem, int FruitAge);
double UnderstoreyShare(int Understorey, double Cover);

// The final pass, the understorey pass of the feed pass and the pre-pass.
void CalcFruitBlock(TBlockV6& Block, int Case, int BlockIndex, int ClimateIndex, int NearestTown,
                    int LiquidDisposal, TReportSettingsV6& ReportSettings, TGHGEmissionFactorsV6& GHGFactors);
void CalcFruitBlockUnderstorey(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown);
void PrepassFruitBlock(TBlockV6& Block, int BlockIndex, int ClimateIndex, int NearestTown, bool Prepass);

// Grazing months of the understorey by animal type (Class 0 or less: every type the set-up put on
// the block) for a canopy cover.
using TypeMonthFlags = Table<bool, kAnimalDim, kMonthDim>;
using TypeMonthFactors = Table<double, kAnimalDim, kMonthDim>;
void MarkUnderstoreyGrazingMonths(int BlockNo, int HortSystem, int Class, TypeMonthFlags& Flags,
                                  TypeMonthFactors& Factors, double Cover);
// The months the grower's own animals graze the understorey.
void MarkOwnAnimalGrazingMonths(TBlockV6& Block, int BlockNo, MonthFlags& MonthFlags);

// Stages of the final pass, on the unit's state.
void SetupFruitBlockSite(TBlockV6& Block, int BlockNo, int ClimateRegion, int NearestTown);
// finalPass: the water balance sees the canopy's monthly cover, else full cover.
void LoadFruitBlockSoilAndMonths(TBlockV6& Block, int BlockNo, int ClimateRegion, bool FinalPass);
void CalcFruitCropTerms(TBlockV6& Block);
void CalcFruitBlockSoilTestLevels(TBlockV6& Block);
void CalcFruitBlockFertiliser(TBlockV6& Block, int BlockNo, bool FinalPass);
void CalcFruitBlockSoilRelease(TBlockV6& Block);
void CalcFruitBlockFoliarSprays(TBlockV6& Block);
void CalcFruitRemoval(TBlockV6& Block);
void CalcFruitPrunings(TBlockV6& Block);
void CalcFruitFrameworkGrowth(TBlockV6& Block);
void CalcFruitEstablishmentN(TBlockV6& Block);
void CalcFruitBlockPoolChange(TBlockV6& Block, int BlockNo);
void CalcFruitBlockLeaching(TBlockV6& Block, int BlockNo);

}  // namespace tarvo::farm
