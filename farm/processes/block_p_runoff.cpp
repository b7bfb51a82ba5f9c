/*
 * Works out the phosphorus one block loses in runoff in a year: it settles the block's soil, slope
 * and drainage values, marks the wet and the irrigated months, and hands these to the runoff
 * equations. Trees-and-scrub and house blocks leave early with a fixed soil loss. For other blocks
 * the soil equation has to run before the monthly one, because it fills the soil P and rainfall
 * factor the monthly one takes. The effluent and applied series then reuse the same slope, risk
 * and drainage values.
 */
#include "farm/processes/block_p_runoff.h"

#include <algorithm>

#include "farm/data/UdataMonthlyData.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/data/model_state.h"
#include "farm/science/runoff_growth.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {

namespace {

// Inputs read from the block: soil order and group, texture, typical-profile values, drainage
// entries, deer flags, effluent flags and application rate, irrigation method and month settings.
// From the model working state: topography class, subsoil clay, the drainage classes and the four
// class shares that the drainage fraction takes.

constexpr int kTreesScrub = 7, kHouse = 10;
constexpr double kFixedSoilPRunoff = 0.1;  // kg P/ha/yr of trees and scrub or a house block
constexpr int kAnionStorageParam = 23, kBulkDensityParam = 9;
constexpr int kFloodIrrigation = 6, kBorderDyke = 7;
constexpr int kDrainedMethod = 1;
// Class shares of these animal types stand for the four soil fractions of the drainage fraction.
constexpr int kDrainageShareTypes[4] = {3, 5, 6, 8};

// The index is checked against the number of children, so a block with fewer months than expected
// gives null and the caller leaves that month unirrigated. The pointer is borrowed and must not be
// deleted.
template <class T>
const TIrrManagementMonV6* SettingsOf(TBlockV6& block, int index) {
  if (index < 0 || index >= ChildCountOfClass<T>(&block)) return nullptr;
  return &ChildOfClass<T>(&block, index)->ReadIrrManagement();
}

}  // namespace

void MarkIrrigatedMonths(TBlockV6& block, MonthFlags& irrigated) {
  // Cleared first because the loop sets a month only when it has settings; other block types end
  // with no irrigated month.
  irrigated.fill(false);
  const int type = block.BlockType;
  for (int m = 1; m <= MonthsPerYear; ++m) {
    const TIrrManagementMonV6* settings = nullptr;
    int month = m;
    if (type == 1 || type == 3) {
      settings = SettingsOf<TBlockMonthV6>(block, m - 1);
    } else if (type == 2 || type == 5) {
      // Indices 12 to 23 are the second twelve months of the crop calendar.
      settings = SettingsOf<TCropBlockMonthV6>(block, 12 + m - 1);
      const int final = block.FinalMonth >= 1 && block.FinalMonth <= MonthsPerYear ? block.FinalMonth : 12;
      // The assessment year starts in the month after the final one. With final month 6, m = 1
      // gives 6 % 12 + 1 = 7 and m = 12 gives 17 % 12 + 1 = 6. A final month outside 1..12 counts
      // as 12, so m and month then agree.
      month = (final + m - 1) % MonthsPerYear + 1;
    } else if (type == 4) {
      settings = SettingsOf<THortBlockMonthV6>(block, m - 1);
    }
    if (settings != nullptr) irrigated[month] = HasIrrigationMonthData(*settings);
  }
}

void CalcBlockPRunoffLoss(TBlockV6& block, int blockNo, const BlockPRunoffInputs& in, BlockPRunoffLoss& out) {
  // The reset matters for the early return and for effluent kinds that are skipped below: their
  // amounts stay 0 and do not keep an earlier block's figures.
  out = BlockPRunoffLoss{};
  if (block.BlockType == kTreesScrub || block.BlockType == kHouse) {
    out.SoilP = kFixedSoilPRunoff;
    return;
  }
  const TModelWorkingArrays& w = ModelWorkingArrays;
  // The working arrays are read only for a block number in range; otherwise topography, shares,
  // subsoil clay and drainage classes are taken as 0.
  const bool known = blockNo >= 1 && blockNo <= kMaxBlocks;
  int32_t order = 0, group = 0;
  GetBlockSoilOrderAndGroup(block, order, group);
  const TSmapSiblingV6& d = *block.GetSmapSibling();
  const double asc = SoilParameter(kAnionStorageParam, order, group, block.typASC, d.AEC, block.AEC, false);
  const int32_t clay =
      DefaultTopsoilClay(block.Topsoiltexture, order, group, block.clay, d.clay, block.typclay);
  const double bd = SoilParameter(kBulkDensityParam, order, group, block.typBD, d.BD, block.BD, false);
  const double carbon =
      DefaultSoilCarbon(block.Topsoiltexture, order, group, block.carbon, d.carbon, block.typcarbon);
  // Needs the anion storage, clay and carbon found above, so it comes after them.
  const double si = DefaultSoilValue27(order, group, block.structinteg, carbon, clay, asc, block.typStruct);
  const int topography = known ? w.BlockTopographyClass(blockNo) : 0;
  // A topography class of 0 is raised to 1 for the slope factor only; the wet months and the soil
  // equation get the class as it stands.
  const double s = CalcSlopeFactor(std::max(1, topography), 0);
  double shares[4] = {};
  for (int k = 0; k < 4; ++k) shares[k] = known ? w.BlockAnimalTypeShare(blockNo, kDrainageShareTypes[k]) : 0;
  const double soilValue = known ? w.BlockSubsoilClay(blockNo) : 0;
  const double a =
      CalcArtificialDrainageFraction(block.DrainageMethod, block.PropDrained, block.DepthToDrain, shares[0],
                                     shares[1], shares[2], shares[3], soilValue, block.DrainSpace);
  const int classJ = known ? w.BlockDrainageSelect(blockNo) : 0;
  const int classI = known ? w.BlockDrainageClass(blockNo) : 0;
  const double r =
      CalcSoilRunoffRiskFactor(block.Soilorder, block.Soilgroup, block.Topsoiltexture, block.typhydroclass, a,
                               asc, clay, classJ, classI, block.DrainageMethod, classI);
  const bool drained = block.DrainageMethod == kDrainedMethod;

  MonthFlags wet{}, irrigated{};
  const int rain = RoundToInt(in.AnnualRainfall);
  MarkWetMonths(in.RegionClass, rain, topography, wet, in.WaterValues);
  MarkIrrigatedMonths(block, irrigated);
  const bool flood = block.IrrAppMethod == kFloodIrrigation || block.IrrAppMethod == kBorderDyke;

  double soilP = 0, rainfallFactor = 0;
  // Fills out.SoilDrainage, soilP and rainfallFactor besides returning the loss. The last two are
  // still 0 before this call.
  out.SoilP = CalcSoilPRunoff(rain, in.AnnualIrrigation, in.AnimalsPresent, out.SoilDrainage, soilP,
                              rainfallFactor, topography, s, r, si, block.DeerPace, block.DeerWallow, bd, asc,
                              in.SoilPTest, a, block.DrainageMethod);
  MonthValues p{}, q{};
  for (int m = 1; m <= MonthsPerYear; ++m) {
    p[m] = in.Sources[1][m] + in.Sources[2][m] + in.Sources[4][m];
    q[m] = in.Sources[5][m];
  }
  out.IrrigationAndSourceP = CalcMonthlyPRunoff(p, q, flood, soilP, s, rainfallFactor, r, wet, irrigated);

  // The order must match the indices of in.EffluentP and of the result arrays, or one kind would
  // be switched on by another kind's flag.
  const bool effluentFlags[PRunoffEffluentKinds] = {block.LiquidEffluentBlock, block.BlockEffWPliquid,
                                                    block.EffImportDairy, block.EffImportPig,
                                                    block.EffVillage};
  for (int k = 0; k < PRunoffEffluentKinds; ++k) {
    if (!effluentFlags[k]) continue;
    out.EffluentP[k] =
        CalcEffluentPRunoff(in.EffluentP[k], wet, drained, out.EffluentDrainedP[k], in.EffluentBlockType,
                            block.effapprate, a, block.EffActiveManagement, s, r);
  }
  // The applied series have no flag and are worked out for every block that gets this far.
  for (int k = 0; k < PRunoffAppliedSeries; ++k)
    out.AppliedP[k] = CalcAppliedPRunoff(in.AppliedP[k], wet, drained, out.AppliedDrainedP[k], a, s, r);
}

}  // namespace tarvo::farm
