#pragma once
// One block's soil, irrigation, pasture and effluent entries turned into the values the block models
// and the water balance work with: soil profile values (the block's own entry, else its soil-map
// description), soil water contents stored into that description, the defaults of a month's missing
// irrigation settings, monthly pasture N and P, the soil release of each nutrient, the effluent the
// block receives by kind and month, and the spread of a block value over the farm's animal pattern.
#include <array>
#include <cstdint>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/model_state.h"
#include "farm/science/climate.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

// Soil getters: depths in m.
double GetBlockSoilDepth(TBlockV6& block);
double GetBlockImpededLayerDepth(TBlockV6& block);
double GetBlockMaxRootDepth(TBlockV6& block);
void GetBlockSoilTexture(TBlockV6& block, int32_t& textureGroup, bool& topStony, int32_t& parentMaterial);
// 1 soil-map water contents, 2 the block's own, 3 none.
int GetBlockSoilWaterSource(TBlockV6& block);

// Layer arrays hold layers 1..15 (element 0 unused); depths in m.
void StoreBlockSmapValues(TBlockV6& block, int32_t soilOrder, const SoilLayerValues& wiltingPoint,
                          double impededLayerDepth, double maxRootDepth, const SoilLayerValues& fieldCapacity,
                          const SoilLayerValues& saturation);

// The block's 15 layers of saturation, field capacity and wilting point (volume %): from the
// soil-map water contents, else the block's own, else worked out layer by layer from its soil.
void CalcBlockSoilLayers(TBlockV6& block, int soilOrder, int soilGroup, int topsoilClay, SoilLayerValues& sat,
                         SoilLayerValues& fc, SoilLayerValues& wp);
// The topsoil carbon, sand and bulk density the layer routine and the water balance take.
struct BlockSoilConstants {
  double Carbon = 0, Sand = 0, BulkDensity = 0;
};
BlockSoilConstants GetBlockSoilConstants(TBlockV6& block, int soilOrder, int soilGroup);

void GetBlockMonthlyPastureNP(TBlockV6& block, MonthValues& n, MonthValues& p);

// N, P, K, Ca, Mg, Na soil release (kg/ha/yr); S = 0, H left as it was. x is the K curve argument,
// kInput the K input, meanTemp deg C, annualRain mm.
void CalcBlockSoilNutrientRelease(TBlockV6& block, NutrientValues& release, double x, double kInput,
                                  double meanTemp, double annualRain);
// One nutrient's entry of CalcBlockSoilNutrientRelease (1..7), the others not worked out; 0 for
// any other nutrient.
double CalcBlockSoilNutrientReleaseOf(TBlockV6& block, int nutrient, double x, double kInput, double meanTemp,
                                      double annualRain);

// Defaults of a month's irrigation settings (mm, days, percent); all 0 when the month needs none.
struct IrrigationDefaults {
  int Depth = 0;
  int ReturnPeriod = 0;
  int MinimumDepth = 0;
  int MaximumDepth = 0;
  int MinimumReturnPeriod = 0;
  int TargetPoint = 0;
  int TriggerPoint = 0;
  int CriticalMethod = 0;
};
void GetIrrigationDefaults(const TIrrManagementMonV6& month, int system, int& depth, double awc,
                           int& returnPeriod, int& minimumDepth, int& maximumDepth, int& minimumReturnPeriod,
                           int& targetPoint, int& triggerPoint, int& criticalMethod);
IrrigationDefaults GetIrrigationDefaults(const TIrrManagementMonV6& month, int system, double awc);
bool IsIrrigationTypeValid(int system, int defaultOption);

// What the farm effluent model has for the block to receive. Amounts are kg a year for the kind (per
// application for the liquid kinds) and areas ha.
struct LiquidEffluentSource {
  NutrientValues Amounts{};
  double Area = 0;
};
inline constexpr int SolidEffluentKinds = 11;
struct EffluentSources {
  LiquidEffluentSource FarmDairy, Pad, Village, ImportDairy, ImportPig;
  MonthValues FarmDairyMonthsA{}, FarmDairyMonthsB{};  // the two monthly liquid tables
  TypeByMonth<double> PadMonths;                       // the pad's monthly tables by animal type
  MonthValues ImportDairyMonthlyN{};
  std::array<NutrientValues, SolidEffluentKinds + 1> SolidAmounts{};  // kinds 1..11
  std::array<double, SolidEffluentKinds + 1> SolidAreas{};
  double PondSolidsFraction = 0;
};
// Effluent kinds of the monthly series.
enum EffluentKind {
  FarmDairyLiquid = 0,
  PadLiquid,
  ImportedDairy,
  ImportedPig,
  VillageLiquid,
  FarmSolids,
  ImportedSolids,
  EffluentKindCount
};
struct BlockEffluentInputs {
  NutrientValues Liquid{}, Imported{}, FarmSolidsRecord{}, ImportedSolidsRecord{};  // kg/ha
  std::array<MonthValues, EffluentKindCount> MonthlyN{}, MonthlyP{};
  MonthValues LiquidNLost{};  // kg N/ha lost from the liquid kinds by month
  std::array<double, 4> WaterDepths{};
};
void CalcBlockEffluentInputs(TBlockV6& block, int blockNo, const EffluentSources& sources,
                             BlockEffluentInputs& out);

// Per-type terms of the animal and feed models by which a block value is spread over months.
struct BlockMonthPattern {
  PerType<double> A, D, F;
  TypeByMonth<double> B, C, E, G;
  TypeByMonth<double> FeedShare1, FeedShare2, FeedShare3;
  PerBlock<double> FirstValues, SecondValues;  // the two farm values of each block
};
using BlockMonth24 = std::array<double, 25>;  // positions 1..24
void DistributeBlockValueByMonth(int blockNo, int blockKind, int startMonth, const BlockMonthPattern& pattern,
                                 BlockMonth24& values, double& ratio);

}  // namespace tarvo::farm
